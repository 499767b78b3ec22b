# Whole-program checks: every scene and template resolves, and the game runs headless.
add_test(NAME scenecheck COMMAND scenecheck)
add_test(NAME boat_headless_smoke COMMAND boat --headless --frames 120 --data-dir ${CMAKE_BINARY_DIR}/smoke-data)
set_tests_properties(boat_headless_smoke PROPERTIES
  PASS_REGULAR_EXPRESSION "App: manager MgrActivities created.*ran 120 frames")
