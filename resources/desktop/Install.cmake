# What `cmake --install` puts under the prefix: the program, its desktop
# entry, the MIME types of its documents and themes, and its icon.
include(GNUInstallDirs)

set(CORVANTIS_DESKTOP_ID "org.corvantis.Corvantis")
install(TARGETS corvantis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${CORVANTIS_DESKTOP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${CORVANTIS_DESKTOP_ID}.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/app/AppIcon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${CORVANTIS_DESKTOP_ID}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/app/AppIcon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${CORVANTIS_DESKTOP_ID}.png)
