# Icons and stickers compiled into the ui library. Artwork from Debian's
# bootstrap-icons package is read from the installed package at build time.
file(GLOB_RECURSE ICON_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/resources
  ${CMAKE_SOURCE_DIR}/resources/icons/* ${CMAKE_SOURCE_DIR}/resources/stickers/*)
if(ICON_FILES)
  qt_add_resources(corvantis_ui "artwork" PREFIX "/" BASE ${CMAKE_SOURCE_DIR}/resources FILES ${ICON_FILES})
endif()
