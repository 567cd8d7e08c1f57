# The game finds its data, texts and fonts in assets/ beside the binary.
set(LANISTA_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${LANISTA_ASSETS}/fonts)
foreach(folder data text)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${LANISTA_ASSETS}/${folder} SYMBOLIC)
endforeach()

set(fonts)
foreach(font LinBiolinum_R.otf LinBiolinum_RB.otf LinLibertine_RB.otf wqy-microhei.ttc)
  find_file(FONT_${font} ${font} REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/share/fonts
            PATH_SUFFIXES opentype/linux-libertine truetype/wqy)
  add_custom_command(OUTPUT ${LANISTA_ASSETS}/fonts/${font} DEPENDS ${FONT_${font}}
                     COMMAND ${CMAKE_COMMAND} -E copy ${FONT_${font}} ${LANISTA_ASSETS}/fonts)
  list(APPEND fonts ${LANISTA_ASSETS}/fonts/${font})
endforeach()

add_custom_target(lanista_assets DEPENDS ${fonts})
