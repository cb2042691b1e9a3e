# Icons and stickers compiled into the ui library.
#
# Every system-symbol and template-image name the views show is one resource
# ":/icons/<name>.svg" (see platform/widgets/Icons.h). Most of them are artwork
# of Debian's bootstrap-icons package, read from the installed package at build
# time and listed below; the others are our own drawings in resources/icons/,
# named after the symbol or template image they stand for.

set(CORVANTIS_BOOTSTRAP_ICONS_DIR "/usr/share/bootstrap-icons/svg" CACHE PATH
  "Folder of the SVG files of the bootstrap-icons package")

# Symbol name = bootstrap-icons file name (without ".svg").
set(CORVANTIS_BOOTSTRAP_SYMBOLS
  "align.horizontal.center=align-center"
  "align.horizontal.left=align-start"
  "align.horizontal.right=align-end"
  "align.vertical.bottom=align-bottom"
  "align.vertical.center=align-middle"
  "align.vertical.top=align-top"
  "arrow.uturn.backward=arrow-counterclockwise"
  "arrow.uturn.backward.circle=arrow-counterclockwise"
  "arrow.uturn.forward=arrow-clockwise"
  "arrowshape.turn.up.forward.circle=arrow-up-right-circle"
  "bold=type-bold"
  "character.textbox=textarea-t"
  "checkmark=check-lg"
  "chevron.down=chevron-down"
  "chevron.left=chevron-left"
  "chevron.right=chevron-right"
  "circlebadge.2=circle-half"
  "doc.on.clipboard=clipboard"
  "doc.on.doc=files"
  "dot.viewfinder=bullseye"
  "face.smiling=emoji-smile"
  "gauge=speedometer2"
  "gear=gear"
  "globe=globe"
  "info.circle=info-circle"
  "italic=type-italic"
  "keyboard.chevron.compact.down=keyboard"
  "lifepreserver=life-preserver"
  "link=link-45deg"
  "list.bullet.rectangle=card-list"
  "magnifyingglass=search"
  "minus=dash-lg"
  "paintbrush=brush"
  "paintbrush.pointed=palette"
  "pencil=pencil"
  "photo.on.rectangle=images"
  "plus=plus-lg"
  "plus.circle=plus-circle"
  "plus.circle.fill=plus-circle-fill"
  "printer=printer"
  "rays=stars"
  "rectangle.3.offgrid=layout-wtf"
  "rectangle.and.arrow.up.right.and.arrow.down.left=arrows-angle-expand"
  "scissors=scissors"
  "square.and.arrow.down=box-arrow-in-down"
  "square.and.arrow.up=box-arrow-up"
  "square.grid.2x2=grid"
  "star=star"
  "strikethrough=type-strikethrough"
  "text.aligncenter=text-center"
  "text.alignleft=text-left"
  "text.alignright=text-right"
  "text.bubble=chat-left-text"
  "text.justify=justify"
  "text.justifyleft=justify-left"
  "trash=trash"
  "underline=type-underline"
  "xmark.circle.fill=x-circle-fill"
  "AddRelationshipTemplate=bezier2"
)

if(NOT IS_DIRECTORY "${CORVANTIS_BOOTSTRAP_ICONS_DIR}")
  message(FATAL_ERROR
    "The icon artwork of the bootstrap-icons package was not found in "
    "${CORVANTIS_BOOTSTRAP_ICONS_DIR}. Install it (apt-get install bootstrap-icons) "
    "or set CORVANTIS_BOOTSTRAP_ICONS_DIR to the folder that holds its SVG files.")
endif()

# For every "name=drawing" entry, copies <source_dir>/<drawing>.svg into
# <out_dir> as <prefix><name><suffix>.svg, and lists the copies in `out_files`.
# Each name gets its own copy, so that two names may share one drawing;
# configure_file re-runs the configure when the source changes. A drawing
# that is missing, or that our own artwork in <own_dir> provides too, stops
# the configure. Files are given with absolute paths: qt_add_resources
# resolves relative ones against the including folder, whatever BASE says.
function(corvantis_copy_drawings out_files out_dir source_dir own_dir prefix suffix)
  set(files)
  foreach(entry ${ARGN})
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 drawing)
    set(resource "${prefix}${name}${suffix}")
    set(source "${source_dir}/${drawing}.svg")
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "There is no ${drawing}.svg for \"${resource}\" (looked in ${source_dir}).")
    endif()
    if(EXISTS "${own_dir}/${resource}.svg")
      message(FATAL_ERROR "\"${resource}\" has both ${source} and ${own_dir}/${resource}.svg: keep one.")
    endif()
    configure_file("${source}" "${out_dir}/${resource}.svg" COPYONLY)
    list(APPEND files "${out_dir}/${resource}.svg")
  endforeach()
  set(${out_files} ${files} PARENT_SCOPE)
endfunction()

set(SYMBOLS_DIR ${CMAKE_CURRENT_BINARY_DIR}/symbols)
corvantis_copy_drawings(SYMBOL_FILES ${SYMBOLS_DIR} ${CORVANTIS_BOOTSTRAP_ICONS_DIR}
  ${CMAKE_SOURCE_DIR}/resources/icons "" "" ${CORVANTIS_BOOTSTRAP_SYMBOLS})
qt_add_resources(corvantis_ui "symbols" PREFIX "/icons" BASE ${SYMBOLS_DIR}
  FILES ${SYMBOL_FILES})

file(GLOB_RECURSE ICON_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/resources/icons/* ${CMAKE_SOURCE_DIR}/resources/stickers/*)
if(ICON_FILES)
  qt_add_resources(corvantis_ui "artwork" PREFIX "/" BASE ${CMAKE_SOURCE_DIR}/resources FILES ${ICON_FILES})
endif()
