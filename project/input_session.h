// The marks by which the programs that write a project keep out of each other's way.
//
// A launcher's chain holds the chain mark, stem + ".RUN", for its whole length. An input
// program (qorvi, dalmetorn) holds the input mark, stem + ".INP", which names it, for as long
// as it is open on the project: while it is held no chain starts on the project, no project
// bundle is split into it and no other input program opens on it, from any launcher. Each
// side takes its own mark first and then looks at the other's, so that of two starting at the
// same moment at least one sees the other.
//
// A command of the launcher that writes the project outside a chain (confirming the project,
// the save-as copy, deleting its files) holds the input mark too, naming the launcher and the
// command, from before it looks at the others through its last write, also while it asks the
// user: meanwhile the others keep out as from an input program, and are told what it does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/naming.h"

namespace project {

std::string chain_mark_path(std::string_view stem);

// The launcher's name as its marks give it.
inline constexpr std::string_view kLauncherName = "VYM_6.2";

// An input program open on a project in another process, or a launcher's command that holds it.
struct OpenInput {
    std::string program;  // as its mark names it ("qorvi", "VYM_6.2")
    int process = 0;      // 0 when it cannot be told
    std::string command;  // the launcher's command ("确定"); empty for an input program
};

// The input program that holds the project of `stem` in another process; nothing when none
// does (a mark left by an input program that has ended is held no more).
std::optional<OpenInput> input_open_elsewhere(std::string_view stem);

// Opens the session of the input program `program` ("qorvi") on the project of `stem`: the
// input mark is held until the program ends, and removed then when it ends in order. The
// refusal when another input program holds the project, the mark cannot be made (a link or a
// folder under its name: the refusal names the file) or a launcher runs a chain on it; the
// project is then not held.
std::optional<std::string> open_input_session(std::string_view stem, std::string_view program);

// The hold of a project by one command of the launcher (the input mark, held by this process
// alone), let go and removed when the hold ends.
class CommandHold {
public:
    CommandHold() = default;
    ~CommandHold() { release(); }
    CommandHold(const CommandHold&) = delete;
    CommandHold& operator=(const CommandHold&) = delete;

    // Holds the project of `stem` for the command; false when another process holds its input
    // mark. A mark that cannot be made (no folder yet) leaves the project unheld, and the
    // answer is true: taken again once the folder is made, it holds.
    bool take(std::string_view stem, std::string_view command);
    void release();
    // Why the last take could not make the mark (a link or a folder under its name), when that
    // refused it rather than another holder.
    const std::optional<std::string>& not_made() const { return not_made_; }

private:
    bool taken_ = false;
    std::optional<std::string> not_made_;
};

// "进程 4711", or "进程号不明" for 0.
std::string process_named(int process);

}  // namespace project
