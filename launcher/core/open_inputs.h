// The input programs the main window has started, followed while they run: an input program
// still open on the project is not started a second time, since both would rewrite the same
// project files.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace launcher {

class OpenInputs {
public:
    // Whether the program (its file name as the menu spells it, "qorvi.exe") is an input program.
    static bool is_input(const std::string& program);
    // True when `program` was started on the project `stem` and still runs.
    bool open(const std::string& program, const std::string& stem);
    // A start of `program` on the project `stem`; `running` tells whether it still runs.
    void started(const std::string& program, const std::string& stem, std::function<bool()> running);
    // The message that refuses a second start.
    static std::string refusal(const std::string& program);

private:
    struct Entry {
        std::string program, stem;
        std::function<bool()> running;
    };
    std::vector<Entry> entries_;
};

}  // namespace launcher
