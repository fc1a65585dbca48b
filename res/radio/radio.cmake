# The club server's radio and music: our station list and a few seconds of generated music per
# station and per track (scripts/make-radio-media, encoded as MP3 by sox with Debian's
# libsox-fmt-mp3), put beside kirra-service in KIRRA_MEDIA_DIR; and the disk copy of the station
# list, QivRadio.rad, among the packs, its streams at the club server we ship.
set(stations ${CMAKE_CURRENT_SOURCE_DIR}/radio/stations.txt)
set(make_media ${CMAKE_SOURCE_DIR}/scripts/make-radio-media)
set(make_list ${CMAKE_SOURCE_DIR}/scripts/make-station-list)

execute_process(COMMAND ${Python3_EXECUTABLE} ${make_media} --list ${stations}
  OUTPUT_VARIABLE media_names OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" media_names "${media_names}")
list(TRANSFORM media_names PREPEND ${KIRRA_MEDIA_DIR}/ OUTPUT_VARIABLE media_files)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stations} ${make_media})

add_custom_command(OUTPUT ${media_files}
  COMMAND ${Python3_EXECUTABLE} ${make_media} ${stations} ${KIRRA_MEDIA_DIR} ${SOX}
  DEPENDS ${make_media} ${stations}
  COMMENT "Composing the club server's radio and music"
  VERBATIM)
add_custom_command(OUTPUT ${KIRRA_MEDIA_DIR}/radio/stations.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${stations} ${KIRRA_MEDIA_DIR}/radio/stations.txt
  DEPENDS ${stations}
  VERBATIM)
add_custom_target(kirra_media DEPENDS ${media_files} ${KIRRA_MEDIA_DIR}/radio/stations.txt)

add_custom_command(OUTPUT ${KIRRA_PACK_DIR}/QivRadio.rad
  COMMAND ${Python3_EXECUTABLE} ${make_list} ${stations} ${KIRRA_DEFAULT_SERVICE} ${KIRRA_PACK_DIR}/QivRadio.rad
  DEPENDS ${make_list} ${stations}
  VERBATIM)
add_custom_target(pack_QivRadio_rad DEPENDS ${KIRRA_PACK_DIR}/QivRadio.rad)
set_property(GLOBAL APPEND PROPERTY KIRRA_PACK_TARGETS pack_QivRadio_rad)
