// The start-up inputs of yelmat. Every count is checked against its table as soon as it is read:
// one beyond it is named in the log and ends the run without the stop line.
#include <string>
#include <vector>

#include "engines/shared/general_data.h"
#include "engines/prestress/prestress.h"
#include "engines/yelmat/yelmat.h"
#include "runtime/fortran/io.h"

namespace yelmat {

using prestress::check_limit;
using engine::pass_over;
using engine::skip;
using engine::titled;
using engine::titled_pass_over;

bool Yelmat::present(Load load) const {
    switch (load) {
    case kVehicle: return LD1 != 0;
    // The service-load combination tabulates the trailer only with the vehicle train.
    case kTrailer: return LD1 != 0 && LD2 != 0;
    case kSpecialTrailer: return LD3 != 0;
    case kCrowd: break;
    }
    return QREN != 0.0f;
}

namespace {

void read_LD1(Yelmat& y) {
    ftn::open(kInput, y.project.file(".LD1"), ftn::Status::Old);
    skip(kInput);
    titled(kInput, y.M, y.NS, y.NS_2, y.NI, y.NSPAN, y.NSPAN_2, y.NTS, y.NG);
    check_limit("M", y.M, kMaxElements);
    check_limit("NS_2", y.NS_2, kMaxProgramSupports);
    check_limit("NI", y.NI, kMaxSections);
    check_limit("NSPAN", y.NSPAN, kMaxSupports);
    check_limit("NG", y.NG, kMaxGirders);
    int32_t unused = 0;
    titled(kInput, y.LD1, y.IMPORTANCE, y.LD2, unused, y.QREN, y.LD3);
    float T[10] = {};
    titled(kInput, T[0], T[1], T[2], T[3], T[4], T[5], T[6], T[7], T[8], T[9]);
    y.r2 = T[1], y.r3 = T[2];
    if (y.LD3 == 1) {
        int32_t axles = 0, wheels = 0;
        titled(kInput, axles);
        check_limit("NAXLE", axles, kMaxAxles);
        titled_pass_over(kInput, axles - 1);
        titled_pass_over(kInput, axles);
        titled(kInput, wheels);
        check_limit("NWH", wheels, kMaxWheels);
        titled_pass_over(kInput, wheels - 1);
    }
    titled_pass_over(kInput, y.NS);
    titled_pass_over(kInput, y.NS_2);
    titled_pass_over(kInput, y.NS_2);
    titled_pass_over(kInput, y.NS);
    titled_pass_over(kInput, 5 * y.NS_2);
    titled(kInput, y.KTS.section(1, y.M + 1));
    titled_pass_over(kInput, 2 * y.NS_2);
    std::vector<int32_t> sections(static_cast<std::size_t>(2 * y.NI));
    titled(kInput, sections);
    for (int32_t i = 1; i <= y.NI; ++i) y.ISEC(i) = sections[static_cast<std::size_t>(2 * i - 2)];
    ftn::close(kInput);
}

// .IN1 up to and including the support list, whose values enter no result.
void read_IN1(const Yelmat& y) {
    ftn::open(kInput, y.project.file(".IN1"), ftn::Status::Old);
    ftn::scan_key(kInput, 16, "  (MID(I),ISTAN(");
    pass_over(kInput, 3 * y.NSPAN);
    ftn::close(kInput);
}

void read_code_edition(Yelmat& y) {
    ftn::open(kInput, y.project.file(".0A7"), ftn::Status::Old);
    ftn::scan_key(kInput, 6, "依据规");
    ftn::read_list(kInput, y.CODE_EDITION);
    ftn::close(kInput);
    engine::checked_code_edition(y.project, y.CODE_EDITION);
}

// BO of every section type: the first of the six values per type after its title.
void read_box_numbers(Yelmat& y) {
    y.BO = Vec{"BO", y.NTS};
    ftn::open(kSE1, y.project.file(".SE1"), ftn::Status::Old);
    ftn::scan_key(kSE1, 24, " (BO,BL,BR,XCC,YCC,YSC(I");
    std::vector<float> cells(static_cast<std::size_t>(6 * y.NTS));
    const engine::ReadPlace at = engine::next_read(kSE1);
    ftn::read_list(kSE1, cells);
    for (int32_t t = 1; t <= y.NTS; ++t)
        engine::check_box_number(at.ended(kSE1), t, cells[static_cast<std::size_t>(6 * (t - 1))], y.NG);
    ftn::close(kSE1);
    y.BOX_NUMBER = 0;
    for (int32_t t = 1; t <= y.NTS; ++t) {
        y.BO(t) = cells[static_cast<std::size_t>(6 * (t - 1))];
        y.BOX_NUMBER += y.BO(t);
    }
}

void read_start_marker(Yelmat& y) {
    ftn::open(kCB2, y.project.file(".CB2"), ftn::Status::Old);
    ftn::read(kCB2, "(1A6)", y.start_marker);
    ftn::close(kCB2);
}

}  // namespace

void read_inputs(Yelmat& y) {
    read_LD1(y);
    read_IN1(y);
    // The girder list; NG of .LD1 already counts every girder of a hollow slab.
    y.girders = engine::represented_girders(y.project, kInput, y.NG);
    read_code_edition(y);
    read_box_numbers(y);
    read_start_marker(y);
    prestress::DesignData design;
    prestress::READ1(k0P, y.project.file(".0P1"), design);
    y.stages = engine::read_stages(y.project);
    check_limit("NSTAGE", y.stages.NSTAGE, kMaxStages);
}

}  // namespace yelmat
