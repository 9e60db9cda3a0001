# The fuzz targets as smoke tests of the ordinary build: one test builds them (fuzz/run 0, into
# build-fuzz), then each runs 10 seconds from its seeds. The targets are found by their
# suite_fuzz_target lines in fuzz/. Left out when clang-14 is not installed.
find_program(SUITE_CLANG clang++-14)
if(SUITE_CLANG)
  add_test(NAME fuzz_build COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run 0)
  set_tests_properties(fuzz_build PROPERTIES FIXTURES_SETUP fuzz_build)
  file(GLOB_RECURSE fuzz_lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/CMakeLists.txt)
  foreach(list IN LISTS fuzz_lists)
    file(STRINGS ${list} lines REGEX "^ *suite_fuzz_target\\([A-Za-z0-9_]+")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^ *suite_fuzz_target\\(([A-Za-z0-9_]+).*" "\\1" target "${line}")
      add_test(NAME fuzz.${target} COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run --no-build 10 ${target})
      set_tests_properties(fuzz.${target} PROPERTIES FIXTURES_REQUIRED fuzz_build)
    endforeach()
  endforeach()
endif()
