// The scratch project of the routine tests of lurko2.
#pragma once

#include <string>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace lurko2 {

// A project PS of four 10 m elements and two girders in a temporary folder, with the log open.
struct Scratch {
    process::testing::ProgramFolder folder;
    Common c;
    Scratch() {
        c.project.path = folder.project() + "/PS";
        c.project.LEN = static_cast<int32_t>(c.project.path.size());
        c.M = 4;
        c.NG = c.NG_TRUE = 2;
        c.G_NUMBER(1) = 1, c.G_NUMBER(2) = 2;
        for (int i = 1; i <= 4; ++i) c.LL(i) = 10;
        section_abscissae(c);
        ftn::open(kLog, folder.project() + "/LUR2.DAT", ftn::Status::Replace);
    }
    ~Scratch() { ftn::close_all(); }
    void file(const std::string& extension, const std::string& text) { folder.write_text("project/PS" + extension, text); }
    std::vector<std::string> log() {
        ftn::close(kLog);
        return folder.read_lines("project/LUR2.DAT");
    }
};

}  // namespace lurko2
