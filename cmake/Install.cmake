# The installed game finds its assets in ../share/lanista, so the whole prefix can be moved.
install(TARGETS lanista DESTINATION bin)
install(DIRECTORY assets/data assets/text ${LANISTA_ASSETS}/fonts DESTINATION share/lanista)
install(FILES packaging/lanista.desktop DESTINATION share/applications)
install(FILES packaging/lanista.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(package fonts-linuxlibertine fonts-wqy-microhei)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/lanista RENAME ${package}.copyright)
endforeach()
