// The scratch project of the routine tests of jx.
#pragma once

#include <string>
#include <vector>

#include "engines/jx/jx.h"
#include "engines/shared/testing/scratch_project.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace jx {

// A project PS in a temporary folder, with the log and the stage report open.
struct Scratch : engine::testing::ScratchProject {
    Common c;
    Scratch() : ScratchProject("PS", "JXJX.DAT", kLog) {
        c.project = project();
        ftn::open(kJX6, folder.project() + "/PS.JX6", ftn::Status::Replace);
    }
};

// .PM3 with pier blocks of (section, eccentricity) and support rows (section, eccentricity, node).
struct PM3Row {
    int32_t section;
    float EY;
    int32_t node;
};
inline void write_pm3(const Common& c, const std::vector<std::pair<std::pair<int32_t, float>, std::vector<PM3Row>>>& piers) {
    ftn::open(kPM3, c.project.file(".PM3"), ftn::Status::Replace, {.access = ftn::Access::Direct});
    const auto blocks = static_cast<int32_t>(piers.size());
    ftn::write_rec(kPM3, 1, "(10I4)", 0);
    ftn::write_rec(kPM3, 2, "(10I4)", blocks);
    for (int32_t r = 3; r <= 2 + 120 * blocks; ++r) ftn::write_rec(kPM3, r, "(A1)", std::string(" "));
    for (int32_t i = 1; i <= blocks; ++i) {
        const int32_t B = (i - 1) * 120 + 2;
        const auto& [pier, rows] = piers[i - 1];
        ftn::write_rec(kPM3, B + 1, "(1I4,1F8.3,2I4)", pier.first, pier.second, 1, 1);
        ftn::write_rec(kPM3, B + 15, "(10I4)", static_cast<int32_t>(rows.size()), 2);
        for (std::size_t j = 0; j < rows.size(); ++j)
            ftn::write_rec(kPM3, B + 16 + static_cast<int32_t>(j), "(1I4,1F9.4,1I6,3E13.6,3F4.0)", rows[j].section,
                           rows[j].EY, rows[j].node, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    ftn::close(kPM3);
}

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
