# The voice pack QivCVoice3.rcc: the 24 card names spoken in the ten languages by espeak-ng
# (scripts/make-voices), a Qt binary resource built beside the program and never compiled into it.
set(make_voices ${CMAKE_CURRENT_SOURCE_DIR}/../scripts/make-voices)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${make_voices})
execute_process(COMMAND ${Python3_EXECUTABLE} ${make_voices} --list OUTPUT_VARIABLE voice_names
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" voice_names "${voice_names}")

set(voice_files)
set(voice_entries)
foreach(name IN LISTS voice_names)
  list(APPEND voice_files ${CMAKE_CURRENT_BINARY_DIR}/voices/${name}.wav)
  string(APPEND voice_entries "    <file alias=\"${name}.wav\">voices/${name}.wav</file>\n")
endforeach()
add_custom_command(OUTPUT ${voice_files}
  COMMAND ${Python3_EXECUTABLE} ${make_voices} ${CMAKE_CURRENT_BINARY_DIR}/voices
  DEPENDS ${make_voices}
  COMMENT "Speaking the card names"
  VERBATIM)

# Written only when it changes, so a new configuration does not rebuild the pack.
set(voice_qrc ${CMAKE_CURRENT_BINARY_DIR}/QivCVoice3.qrc)
file(CONFIGURE OUTPUT ${voice_qrc} CONTENT
  "<RCC>\n  <qresource prefix=\"/packs/QivCVoice3\">\n${voice_entries}  </qresource>\n</RCC>\n")
qt_add_binary_resources(kirra_voice_pack ${voice_qrc} DESTINATION ${KIRRA_PACK_DIR}/QivCVoice3.rcc)
