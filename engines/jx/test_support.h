// The scratch project of the routine tests of jx.
#pragma once

#include <string>
#include <vector>

#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace jx {

// A project PS in a temporary folder, with the log and the stage report open.
struct Scratch {
    process::testing::ProgramFolder folder;
    Common c;
    Scratch() {
        c.project.path = folder.project() + "/PS";
        c.project.LEN = static_cast<int32_t>(c.project.path.size());
        ftn::open(kLog, folder.project() + "/JXJX.DAT", ftn::Status::Replace);
        ftn::open(kJX6, folder.project() + "/PS.JX6", ftn::Status::Replace);
    }
    ~Scratch() { ftn::close_all(); }
    void file(const std::string& extension, const std::string& text) { folder.write_text("project/PS" + extension, text); }
    std::vector<std::string> log() {
        ftn::close(kLog);
        return folder.read_lines("project/JXJX.DAT");
    }
};

// Runs `body` and returns the status of the STOP that ends it (-1 when it returns).
template <class F>
int stop_code(F body) {
    try {
        body();
    } catch (const ftn::Stop& stop) {
        return stop.code();
    }
    return -1;
}

}  // namespace jx
