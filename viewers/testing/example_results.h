// The viewers' tests on the results of the example projects: the launcher, started in a fresh
// program folder, chooses an example from the list it writes at its first start, confirms it
// and runs its chains with the real engines, so that the viewer then reads the files the
// engines write. The drawings a viewer saves are compared with the expected SVG of testdata.
#pragma once

#include <string>

#include "runtime/process/testing/program_folder.h"

namespace viewers::testing {

// The service-load chain on the example, with `prestress` also the first pressure-line chain
// and with `stresses` after it the stress and strength chain; the example is then entry 1 of
// GuestTitle. Returns the launcher's transcript.
std::string run_example_chains(const process::testing::ProgramFolder& prog, const std::string& name, bool prestress,
                               bool stresses = false);

// What a viewer gave (a transcript, a saved drawing) compared with the expected file at the
// path. With VIEWERS_REGENERATE set in the environment the expected file is written anew
// instead (maintainers only: check the difference before committing). Empty when they agree,
// else the first line that differs.
std::string compare_with_expected(const std::string& actual, const std::string& expected);

// The text with the program folder written as "$PROG", so that it does not depend on where
// the test ran.
std::string without_folder(const process::testing::ProgramFolder& prog, std::string text);

// A drawing the script saved under `file` in the script folder.
std::string saved_drawing(const process::testing::ProgramFolder& prog, const std::string& file);

}  // namespace viewers::testing
