// Shared by the tests of the structure input core: message boxes captured through the script
// desktop, temporary folders, whole files as bytes, and qorvi run as a program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/forms/desktop.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/script/script_desktop.h"
#include "runtime/text/textfile.h"

namespace qorvi::test {

// While it lives, message boxes go to a script desktop and are collected here; each answers
// with its default button.
class MessageCapture {
public:
    MessageCapture() : desktop_("", ".", out_) { forms::set_desktop(&desktop_); }
    ~MessageCapture() { forms::set_desktop(nullptr); }
    // The texts of the message boxes shown so far ("title | text"), line breaks as \n.
    std::vector<std::string> take() {
        std::vector<std::string> texts;
        std::istringstream lines(out_.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("MSGBOX ", 0) != 0) continue;
            line = line.substr(7);
            texts.push_back(line.substr(0, line.rfind(" | ")));
        }
        out_.str("");
        return texts;
    }

private:
    std::ostringstream out_;
    forms::ScriptDesktop desktop_;
};

// The whole file; a missing file fails the test through files::FileError.
inline std::string read_file(const std::string& path) { return files::read_file(path); }

inline void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Opens the file for input under the number of vb::program_files(), runs `read` and closes the
// file again, also when `read` throws.
template <class Read>
void reading(const std::string& path, int number, Read read) {
    vb::program_files().open(path, vb::OpenMode::Input, number);
    try {
        read();
    } catch (...) {
        vb::program_files().close(number);
        throw;
    }
    vb::program_files().close(number);
}


// qorvi as the user runs it: a copy of the program in a temporary program folder, with the
// project folder "project" inside it, run under the script desktop.
class QorviProgram {
public:
    struct Run {
        std::vector<std::string> lines;  // the transcript, then anything on standard error
        int status = -1;
        std::vector<std::string> starting(const std::string& prefix) const {
            std::vector<std::string> out;
            for (const std::string& l : lines)
                if (l.rfind(prefix, 0) == 0) out.push_back(l);
            return out;
        }
        // The message boxes other than the step menu's incomplete-data message at start.
        std::vector<std::string> messages() const {
            std::vector<std::string> out;
            for (const std::string& l : starting("MSGBOX"))
                if (l.find("数据不完整") == std::string::npos) out.push_back(l);
            return out;
        }
    };

    // GuestTitle as the launcher writes it, with the one project A01 in the folder given.
    void guest_title(const std::string& folder) const {
        program.write("GuestTitle", project::project_list_bytes({project::make_entry("A01", "示例", folder)}));
    }

    Run run(const std::string& script) const {
        const process::testing::RunResult result = program.run(executable, {.script = script});
        Run r;
        r.status = result.status;
        std::istringstream lines(result.out + result.err);
        for (std::string line; std::getline(lines, line);) r.lines.push_back(line);
        return r;
    }

    process::testing::ProgramFolder program;
    std::string executable = program.copy_program("qorvi");
    std::string project = program.project();
};

}  // namespace qorvi::test
