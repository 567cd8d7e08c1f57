find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 sqlite3)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# Only the engine sees these.
add_library(lanista_platform_libraries INTERFACE)
target_include_directories(lanista_platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(lanista_platform_libraries INTERFACE PkgConfig::PLATFORM ${RECAST} ${DETOUR} Threads::Threads)
