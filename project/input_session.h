// The marks by which the programs that write a project keep out of each other's way.
//
// A launcher's chain holds the chain mark, stem + ".RUN", for its whole length. An input
// program (qorvi, dalmetorn) holds the input mark, stem + ".INP", which names it, for as long
// as it is open on the project: while it is held no chain starts on the project, no project
// bundle is split into it and no other input program opens on it, from any launcher. Each
// side takes its own mark first and then looks at the other's, so that of two starting at the
// same moment at least one sees the other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/naming.h"

namespace project {

std::string chain_mark_path(std::string_view stem);

// An input program open on a project in another process.
struct OpenInput {
    std::string program;  // as its mark names it ("qorvi")
    int process = 0;      // 0 when it cannot be told
};

// The input program that holds the project of `stem` in another process; nothing when none
// does (a mark left by an input program that has ended is held no more).
std::optional<OpenInput> input_open_elsewhere(std::string_view stem);

// Opens the session of the input program `program` ("qorvi") on the project of `stem`: the
// input mark is held until the program ends, and removed then when it ends in order. The
// refusal when another input program holds the project or a launcher runs a chain on it; the
// project is then not held. A mark that cannot be made leaves the project unheld, as before.
std::optional<std::string> open_input_session(std::string_view stem, std::string_view program);

// "进程 4711", or "进程号不明" for 0.
std::string process_named(int process);

}  // namespace project
