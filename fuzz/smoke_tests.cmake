# The fuzz targets as a smoke test of the ordinary build: fuzz_build builds them (fuzz/run 0,
# into build-fuzz), then fuzz_smoke runs each on its seeds and a fixed count of inputs made from
# them (fuzz/run --inputs), four at a time. Left out when clang-14 is not installed.
find_program(SUITE_CLANG clang++-14)
if(SUITE_CLANG)
  add_test(NAME fuzz_build COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run 0)
  set_tests_properties(fuzz_build PROPERTIES FIXTURES_SETUP fuzz_build)
  add_test(NAME fuzz_smoke COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run --no-build -j 4 --inputs)
  # Each run makes the same inputs in the same order from the same seed, however fast the machine:
  # its verdict is the same everywhere. An input of a chain target takes seconds under the
  # sanitizers, and many times that on a machine busy with the other tests: the smoke run counts
  # an input as a hang only after five minutes.
  set_tests_properties(fuzz_smoke PROPERTIES FIXTURES_REQUIRED fuzz_build
                       ENVIRONMENT "FUZZ_TIMEOUT=300;FUZZ_SEED=1")
endif()
