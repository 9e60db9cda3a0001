// An example project run through engines in-process, as the launcher's chains run them: the
// fixture of the engine targets (the engines before the one fuzzed) and of the viewer targets
// that read the engines' result files.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"

namespace fuzz {

// A program folder holding GuestTitle and the project folder "project" that entry 1 names
// (relative to the program folder: a temporary folder may lie deeper than the 71 columns the
// engines take).
struct ChainProject {
    files::TempFolder folder{"fuzz_chain"};
    std::string project;                        // the project folder's full path
    std::map<std::string, std::string> files;   // the project's files after the engines: name -> bytes
};

// Lays the example's files out in a fresh project folder and runs the engines on it one after
// another; ends the process, naming the logs, when one of them fails.
void make_chain_project(ChainProject& chain, const std::string& example,
                        const std::vector<std::function<void()>>& engines);

// Runs an engine's body as its main does, with the program folder as the current directory;
// returns the exit status. `trapped` tells whether it ended in a floating-point trap. The
// current directory, the traps and the SIGFPE handler are as before when it returns.
int run_engine(const ChainProject& chain, const std::function<void()>& body, bool& trapped);

// Ends the process with the fault's description.
[[noreturn]] void fail(const std::string& what);

}  // namespace fuzz
