# Extra test wiring for the engine services: local HTTP servers (cpp-httplib) for the io tests,
# the packer for the archive round trip, the Vorbis encoder for the Ogg test, and a bounded fuzz run
# when clang is installed.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
if(TARGET test_engine_io)
  target_link_libraries(test_engine_io PRIVATE PkgConfig::HTTPLIB PkgConfig::WEBP PkgConfig::SDL2)
  add_dependencies(test_engine_io packer)
endif()

pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
if(TARGET test_engine_audio)
  target_link_libraries(test_engine_audio PRIVATE PkgConfig::VORBISENC)
  add_dependencies(test_engine_audio packer)
endif()

find_program(BOAT_CLANGXX NAMES clang++-14 clang++)
if(BOAT_CLANGXX)
  # A few seconds per target: finds regressions in the decoders and the document loader, not depth.
  add_test(NAME fuzz_short COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/run --seconds 4 --build-dir ${CMAKE_BINARY_DIR}/fuzz)
  set_tests_properties(fuzz_short PROPERTIES TIMEOUT 900 ENVIRONMENT "CXX=${BOAT_CLANGXX}")
else()
  message(STATUS "clang++ not found: the short fuzz run is skipped")
endif()
