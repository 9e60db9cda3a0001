// Test support for the engines' routine tests: a project in a temporary folder with the
// engine's log open, its files written from text and its log read back.
#pragma once

#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace engine::testing {

class ScratchProject {
public:
    // The project `name` with the log `log_name` open on `log_unit`.
    ScratchProject(std::string name, std::string log_name, int log_unit)
        : name_(std::move(name)), log_name_(std::move(log_name)), log_unit_(log_unit) {
        ftn::open(log_unit_, folder.project() + "/" + log_name_, ftn::Status::Replace);
    }
    ~ScratchProject() { ftn::close_all(); }
    ScratchProject(const ScratchProject&) = delete;
    ScratchProject& operator=(const ScratchProject&) = delete;

    Project project() const {
        Project p;
        p.path = folder.project() + "/" + name_;
        p.LEN = static_cast<int32_t>(p.path.size());
        return p;
    }
    // Writes the project file of that extension (UTF-8 text, stored in code page 936).
    void file(const std::string& extension, const std::string& text) {
        folder.write_text("project/" + name_ + extension, text);
    }
    // The log's lines; the log is closed.
    std::vector<std::string> log() {
        ftn::close(log_unit_);
        return folder.read_lines("project/" + log_name_);
    }

    process::testing::ProgramFolder folder;

private:
    std::string name_, log_name_;
    int log_unit_;
};

}  // namespace engine::testing
