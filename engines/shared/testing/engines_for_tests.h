// The engines built for the tests (suite_engines_for_tests in engines/shared/CMakeLists.txt):
// the programs of the suite, each taking a failure plan from its environment
// (switches_from_environment.cpp), for the tests of how a run that fails part-way, or is ended
// by a signal, leaves the project's files. The programs of the suite read no such switch.
#pragma once

#include <filesystem>
#include <string>

#include "runtime/process/testing/program_folder.h"

namespace engine::testing {

// Copies the engine built for the tests into the program folder under the program's name (in
// place of the program, when the folder holds it); returns the copy's path.
inline std::string copy_engine_for_tests(const process::testing::ProgramFolder& folder, const std::string& name) {
    const std::string copy = folder / name;
    std::filesystem::copy_file(std::string(SUITE_ENGINES_FOR_TESTS) + "/" + name, copy,
                               std::filesystem::copy_options::overwrite_existing);
    return copy;
}

}  // namespace engine::testing
