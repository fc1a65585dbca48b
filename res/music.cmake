# The background music "MidiSong": our own piece (scripts/make-music writes it as MIDI), played by
# fluidsynth with the General MIDI sound font MuseScore General Lite (Debian's
# musescore-general-soundfont-small, MIT; a GPL-2-only font would not suit our GPL-3+ program) and
# kept as Ogg Vorbis. It is compiled into the program; the player streams it from the resource.
find_program(FLUIDSYNTH fluidsynth REQUIRED)
set(font_dirs)
foreach(prefix IN LISTS CMAKE_SYSTEM_PREFIX_PATH)
  list(APPEND font_dirs ${prefix}/share/sounds/sf3)
endforeach()
find_file(KIRRA_MUSIC_FONT MuseScore_General_Lite.sf3 PATHS ${font_dirs} NO_DEFAULT_PATH REQUIRED)

set(make_music ${CMAKE_CURRENT_SOURCE_DIR}/../scripts/make-music)
set(music_dir ${CMAKE_CURRENT_BINARY_DIR}/music)
set(music_file ${music_dir}/MidiSong.ogg)
# The reverb's tail and the synthesiser's offset are cut, so the loop restarts promptly.
add_custom_command(OUTPUT ${music_file}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${music_dir}
  COMMAND ${Python3_EXECUTABLE} ${make_music} ${music_dir}/MidiSong.mid
  COMMAND ${FLUIDSYNTH} -ni -q -g 0.5 -r 44100 -F ${music_dir}/MidiSong.wav ${KIRRA_MUSIC_FONT}
          ${music_dir}/MidiSong.mid
  COMMAND ${SOX} -V1 ${music_dir}/MidiSong.wav -C 3 ${music_file}
          highpass 20 reverse silence 1 0.05 0.1% reverse norm -6
  DEPENDS ${make_music} ${KIRRA_MUSIC_FONT}
  COMMENT "Composing and playing the background music"
  VERBATIM)
qt_add_resources(kirra_res kirra_music PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${music_file})
