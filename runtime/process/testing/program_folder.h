// Runs a program of the suite as a user runs it, for tests: in a temporary program folder that
// holds a copy of the program (it finds its folder through its own executable) and the files
// the test puts there, with the program folder as its current directory; an interactive
// program is driven by a script of the script desktop (FORMS_SCRIPT).
//
//     process::testing::ProgramFolder folder;
//     const std::string program = folder.copy_program("editor");       // a program of the build
//     folder.write_text("project/data.txt", " 0   示例\n");  // UTF-8 in, code page 936 + CR LF on disk
//     const auto run = folder.run(program, {.script = "click main.Command1\n"});
//     EXPECT_EQ(run.status, 0);
//     EXPECT_EQ(run.out, "SHOW main\nUNLOAD main\n");        // the transcript
//
// Names of files are relative to the program folder. "$PROG" in a script stands for the
// program folder; expand() does the same for an expected transcript.
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/files/temp_folder.h"

namespace process::testing {

// A program in the build's program folder ($SUITE_BIN_DIR).
std::string built_program(const std::string& name);

struct RunOptions {
    std::optional<std::string> script{};  // the script's text, given to the program as FORMS_SCRIPT;
                                          // none: FORMS_SCRIPT is not set
    std::string working_folder{};         // the program's current directory; empty: the program folder
    std::chrono::milliseconds time_limit = std::chrono::seconds(60);
};

struct RunResult {
    int status = -1;        // exit status, 128 plus the signal number when a signal ended the
                            // program; -1 when the time limit ended it
    bool timed_out = false;
    std::string out, err;   // standard output (the transcript under a script) and standard error
};

class ProgramFolder {
public:
    ProgramFolder();   // an empty program folder, removed with everything in it at the end
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::string& path() const { return program_folder_; }
    std::string operator/(const std::string& name) const { return program_folder_ + "/" + name; }
    // The project folder "project" in the program folder, made when first asked for.
    std::string project() const;
    // The folder of a run's script, outside the program folder: file names in the script
    // (pictures) are taken from here.
    const std::string& script_folder() const { return root_.path(); }
    // The text with every "$PROG" replaced by the program folder.
    std::string expand(std::string text) const;

    // Copies built_program(name) into the program folder; returns the copy's path.
    std::string copy_program(const std::string& name) const;

    // Writes the bytes as the file's content; missing folders on the way are made.
    void write(const std::string& name, std::string_view bytes) const;
    // Writes UTF-8 text stored as code page 936 with CR LF record ends.
    void write_text(const std::string& name, std::string_view utf8) const;
    // The file's bytes (its name matched without regard to case); empty when it is missing.
    std::string read(const std::string& name) const;
    // The file read as code page 936 text: UTF-8 lines without record ends (CR LF or LF).
    // Empty when it is missing.
    std::vector<std::string> read_lines(const std::string& name) const;
    // The names in the program folder.
    std::set<std::string> names() const;

    // Runs the program (a full path) and waits for its end; standard input is empty.
    RunResult run(const std::string& program, const RunOptions& options = {}) const;

private:
    files::TempFolder root_;       // the program folder and the run's files
    std::string program_folder_;
};

}  // namespace process::testing
