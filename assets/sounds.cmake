# Generated sounds: one WAV per name in sounds.txt, into build/assets/Resources/Audios/.
set(BOAT_SOUND_DIR ${CMAKE_BINARY_DIR}/assets/Resources/Audios)
set(BOAT_SOUND_STAMP ${CMAKE_BINARY_DIR}/assets/sounds.stamp)
add_custom_command(
  OUTPUT ${BOAT_SOUND_STAMP}
  COMMAND soundgen ${CMAKE_CURRENT_LIST_DIR}/sounds.txt ${BOAT_SOUND_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${BOAT_SOUND_STAMP}
  DEPENDS soundgen ${CMAKE_CURRENT_LIST_DIR}/sounds.txt
  COMMENT "Generating sounds"
  VERBATIM)
add_custom_target(sounds DEPENDS ${BOAT_SOUND_STAMP})
add_dependencies(assets sounds)
