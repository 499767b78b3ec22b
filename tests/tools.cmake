# Whole-program checks: every scene and template resolves, and the game runs headless.
add_test(NAME scenecheck COMMAND scenecheck)
add_test(NAME boat_headless_smoke COMMAND boat --headless --frames 120 --data-dir ${CMAKE_BINARY_DIR}/smoke-data)
set_tests_properties(boat_headless_smoke PROPERTIES
  PASS_REGULAR_EXPRESSION "App: manager MgrActivities created.*ran 120 frames")

# The scene generators: every committed generated document is what its script writes, and the enum
# numbers the scripts store are the code's.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME scenegen_replay COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/scenegen/replay.py)
add_test(NAME scenegen_replay_catches_edit
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/scenegen/replay.py --self-test)
add_test(NAME scenecheck_enums
         COMMAND sh -c "\"$0\" \"$1\" --enums \"$3\" && \"$2\" --enums \"$3\""
                 ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/scenegen/scenelib.py $<TARGET_FILE:scenecheck>
                 ${CMAKE_BINARY_DIR}/scenegen-enums.json)
