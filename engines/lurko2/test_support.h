// The scratch project of the routine tests of lurko2.
#pragma once

#include <string>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "engines/shared/testing/scratch_project.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace lurko2 {

// A project PS of four 10 m elements and two girders in a temporary folder, with the log open.
struct Scratch : engine::testing::ScratchProject {
    Common c;
    Scratch() : ScratchProject("PS", "LUR2.DAT", kLog) {
        c.project = project();
        c.M = 4;
        c.NG = c.NG_TRUE = 2;
        c.G_NUMBER(1) = 1, c.G_NUMBER(2) = 2;
        for (int i = 1; i <= 4; ++i) c.LL(i) = 10;
        section_abscissae(c);
    }
};

}  // namespace lurko2
