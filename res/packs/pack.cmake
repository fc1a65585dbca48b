# kirra_pack(<stem> <alias> <file> [<alias> <file> ...]): the asset pack <stem>.rcc beside the
# program (and installed in the share folder), a Qt binary resource with its files under
# ":/packs/<stem>/", never compiled in. Its target, pack_<stem>, joins the global list
# KIRRA_PACK_TARGETS that the program depends on.
function(kirra_pack stem)
  set(entries "")
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args alias file)
    string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
  endwhile()
  # Written only when it changes, so a new configuration does not rebuild the pack.
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${stem}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<RCC>\n  <qresource prefix=\"/packs/${stem}\">\n${entries}  </qresource>\n</RCC>\n")
  qt_add_binary_resources(pack_${stem} ${qrc} DESTINATION ${KIRRA_PACK_DIR}/${stem}.rcc)
  install(FILES ${KIRRA_PACK_DIR}/${stem}.rcc DESTINATION ${KIRRA_INSTALL_PACK_DIR})
  set_property(GLOBAL APPEND PROPERTY KIRRA_PACK_TARGETS pack_${stem})
endfunction()

# kirra_pack_of_pictures(<stem> <folder>): a pack of the committed SVG pictures in a folder.
function(kirra_pack_of_pictures stem folder)
  file(GLOB pictures CONFIGURE_DEPENDS ${folder}/*.svg)
  set(entries)
  foreach(picture IN LISTS pictures)
    get_filename_component(name ${picture} NAME)
    list(APPEND entries ${name} ${picture})
  endforeach()
  kirra_pack(${stem} ${entries})
endfunction()
