# Hostile runs of the game binary: nested and non-finite scene documents, degenerate physics
# values, hostile preference files, links and FIFOs planted in the data folder and bad flags end in
# a clean refusal with a message, never a crash.
foreach(case prefs_nested prefs_fifo prefs_devzero prefs_tmp_link closing_tmp_link closing_tmp_fifo cache_link scene_nested scene_nonfinite scene_degenerate args loading_scene)
  add_test(NAME hostile_${case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/hostile/run.sh $<TARGET_FILE:boat> ${CMAKE_CURRENT_SOURCE_DIR}/hostile/assets
                   ${CMAKE_BINARY_DIR}/hostile ${case})
  set_tests_properties(hostile_${case} PROPERTIES TIMEOUT 120 PASS_REGULAR_EXPRESSION "hostile run ${case}: ok")
endforeach()
