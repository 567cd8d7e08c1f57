# The game finds its data, texts and fonts in assets/ beside the binary.
set(LANISTA_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${LANISTA_ASSETS}/fonts)
foreach(folder data text)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${LANISTA_ASSETS}/${folder} SYMBOLIC)
endforeach()

add_custom_target(lanista_assets)
