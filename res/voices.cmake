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
  list(APPEND voice_entries ${name}.wav ${CMAKE_CURRENT_BINARY_DIR}/voices/${name}.wav)
endforeach()
add_custom_command(OUTPUT ${voice_files}
  COMMAND ${Python3_EXECUTABLE} ${make_voices} ${CMAKE_CURRENT_BINARY_DIR}/voices
  DEPENDS ${make_voices}
  COMMENT "Speaking the card names"
  VERBATIM)
kirra_pack(QivCVoice3 ${voice_entries})
