# The fuzz targets as a smoke test of the ordinary build: fuzz_build builds them (fuzz/run 0,
# into build-fuzz), then fuzz_smoke runs each for 10 seconds from its seeds, four at a time.
# Left out when clang-14 is not installed.
find_program(SUITE_CLANG clang++-14)
if(SUITE_CLANG)
  add_test(NAME fuzz_build COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run 0)
  set_tests_properties(fuzz_build PROPERTIES FIXTURES_SETUP fuzz_build)
  add_test(NAME fuzz_smoke COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run --no-build -j 4 10)
  set_tests_properties(fuzz_smoke PROPERTIES FIXTURES_REQUIRED fuzz_build)
endif()
