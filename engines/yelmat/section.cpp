// One computing section of one girder in one stage: the stage dead load of .GEL, the section's
// block of .CB1, the axial totals and the combinations.
#include <algorithm>
#include <string>

#include "engines/shared/read_value.h"
#include "engines/yelmat/yelmat.h"
#include "runtime/fortran/io.h"

namespace yelmat {

using engine::skip;

void JXDEAD(Yelmat& y, int32_t s, int32_t position, int32_t girder) {
    const int32_t M = y.M;
    ftn::open(kGEL, y.project.file(".GEL"), ftn::Status::Old);
    // The girder blocks follow the girder list, each with NSTAGE stage titles beginning "第":
    // the block of a girder is found by its position in the list, not by its number.
    const int32_t wanted = (position - 1) * y.stages.NSTAGE + s;
    std::string head;
    for (int32_t titles = 0; titles < wanted;) {
        ftn::read(kGEL, "(1A2)", head);
        if (head == "第") ++titles;
    }
    Vec shear{"shear", 2 * kMaxElements}, torque{"torque", 2 * kMaxElements}, moment{"moment", 2 * kMaxElements};
    Vec axial{"axial", kMaxElements};
    for (Vec* v : {&shear, &torque, &moment}) {
        skip(kGEL);
        ftn::read_list(kGEL, v->section(1, 2 * M));
    }
    skip(kGEL);
    ftn::read_list(kGEL, axial.section(1, M));
    ftn::close(kGEL);

    // At a node the mean of the right end of the element before and the left end of the element
    // after; the end nodes take the end element's value.
    const auto at_node = [M](const Vec& W, int32_t b) {
        if (b == 1) return W(1);
        if (b == M + 1) return W(2 * M);
        return 0.5f * W(2 * b - 2) + 0.5f * W(2 * b - 1);
    };
    for (int32_t i = 1; i <= y.NI; ++i) {
        const int32_t b = y.ISEC(i);
        y.dead.shear(i) = at_node(shear, b);
        y.dead.torque(i) = at_node(torque, b);
        y.dead.moment(i) = at_node(moment, b);
        y.dead.FFD(i) = b == 1 ? axial(1) : b == M + 1 ? axial(M) : 0.5f * axial(b - 1) + 0.5f * axial(b);
    }
    ftn::write_list(kLog, " CALL JXDEAD  JJ=", girder);
    ftn::write_list(kLog, " FFD(I),I=1,NI");
    ftn::write(kLog, "(5E13.6)", y.dead.FFD.section(1, y.NI));
}

namespace {

// The keys and row layouts of the live-load tables.
struct Table {
    const char* key;
    const char* box;
    const char* open;
};
const Table kTables[4] = {
    {" 荷载: 汽车     ", "(12X,4E15.7,1I3)", "(12X,3E15.7,1I3)"},
    {" 荷载: 挂车     ", "(12X,4E16.8)", "(12X,3E16.8)"},
    {" 荷载: 特种挂车 ", "(12X,4E16.8)", "(12X,3E16.8)"},
    {" 荷载: 人群     ", "(12X,4E16.8)", "(12X,3E16.8)"},
};

// The dead-load rows of the block: the two service-stage rows of the service-load form, or the
// rows labelled "恒载集中力" that an earlier run wrote, however many there are.
void skip_dead_rows(const Yelmat& y) {
    if (y.start_marker != "YELMAT") {
        skip(kCB1, 2);
        return;
    }
    std::string label;
    for (;;) {
        ftn::read(kCB1, "(1A10)", label);
        if (label != "恒载集中力") break;
    }
    ftn::backspace(kCB1);
}

// The vehicle rows without impact of the section's block of .CB3, written by the service-load
// combination beside .CB1 and in its order; a block of another girder or section means a .CB3
// that is not of this .CB1.
engine::girder::LiveForces read_static_vehicle_rows(const Yelmat& y, int32_t section, bool box) {
    const std::string head = ftn::scan_key(kCB3, 74, std::string(74, '='));
    int32_t girder = 0, node = 0;
    ftn::read_text(head, "(74X,2I4)", girder, node);
    if (girder != y.girder || node != y.ISEC(section))
        engine::refuse_value(engine::last_read(kCB3), "主梁号,截面节点号",
                             std::to_string(girder) + "," + std::to_string(node),
                             "不是 .CB1 此处的主梁 " + std::to_string(y.girder) + " 截面节点 " +
                                 std::to_string(y.ISEC(section)));
    skip(kCB3);
    engine::girder::LiveForces rows{};
    for (auto& e : rows) {
        if (box) ftn::read(kCB3, "(12X,4E15.7)", e[0], e[1], e[2], e[3]);
        else ftn::read(kCB3, "(12X,3E15.7)", e[0], e[1], e[2]);
    }
    return rows;
}

}  // namespace

SectionBlock read_section_block(const Yelmat& y, int32_t section) {
    SectionBlock b;
    const bool box = y.box(section);
    ftn::scan_key(kCB1, 18, "             弯矩 ");
    skip_dead_rows(y);
    for (auto& row : b.single) {
        if (box) ftn::read(kCB1, "(10X,5E13.6)", row[0], row[1], row[2], row[3], row[4]);
        else ftn::read(kCB1, "(10X,4E13.6)", row[0], row[1], row[2], row[4]);
    }
    skip(kCB1, 2);
    float F = 0;
    ftn::read(kCB1, "(9X,1F12.4)", F);
    ftn::read(kCB1, "(9X,1F12.4)", F);
    for (int load = kVehicle; load <= kCrowd; ++load) {
        if (!y.present(static_cast<Load>(load))) continue;
        const Table& t = kTables[load];
        ftn::scan_key(kCB1, 16, t.key);
        for (auto& e : b.live[static_cast<std::size_t>(load)]) {
            int32_t fleet = 0;
            if (load == kVehicle) {
                if (box) ftn::read(kCB1, t.box, e[0], e[1], e[2], e[3], fleet);
                else ftn::read(kCB1, t.open, e[0], e[1], e[2], fleet);
            } else {
                if (box) ftn::read(kCB1, t.box, e[0], e[1], e[2], e[3]);
                else ftn::read(kCB1, t.open, e[0], e[1], e[2]);
            }
        }
    }
    if (y.static_vehicle()) b.vehicle_static = read_static_vehicle_rows(y, section, box);
    return b;
}

std::array<float, 5> dead_row(const Yelmat& y, int32_t section) {
    const float TD = y.dead.torque(section);
    return {y.dead.moment(section), y.dead.shear(section), y.W(y.girder) * TD * 0.5f, y.W(y.girder + 1) * TD * 0.5f,
            y.dead.FFD(section)};
}

std::array<float, 2> axial_totals(const Yelmat& y, const std::array<float, 5>& dead, const SectionBlock& b) {
    const auto F = [&b](int row) { return b.single[static_cast<std::size_t>(row)][4]; };
    const float X = y.r2 != 0 && y.r3 != 0 ? F(0) * y.r2 / y.r3 : 0.0f;
    const float Fmax = dead[4] + X + std::max({0.0f, F(0), F(1)}) + std::max({0.0f, F(2), F(3)}) +
                       std::max({0.0f, F(4), F(5)});
    const float Fmin = dead[4] + X + std::min({0.0f, F(0), F(1)}) + std::min({0.0f, F(2), F(3)}) +
                       std::min({0.0f, F(4), F(5)});
    return {Fmax, Fmin};
}

engine::girder::CaseRows combine(const Yelmat& y, const std::array<float, 5>& dead, const SectionBlock& b) {
    engine::girder::CombinationInput in;
    const auto four = [](const std::array<float, 5>& v) { return engine::girder::Effects{v[0], v[1], v[2], v[3]}; };
    in.actions.dead = four(dead);
    in.actions.rise = four(b.single[0]);
    in.actions.fall = four(b.single[1]);
    in.actions.sun_max = four(b.single[2]);
    in.actions.sun_min = four(b.single[3]);
    in.actions.settle_max = four(b.single[4]);
    in.actions.settle_min = four(b.single[5]);
    in.vehicle = b.live[kVehicle];
    in.trailer = b.live[kTrailer];
    in.special = b.live[kSpecialTrailer];
    in.crowd = b.live[kCrowd];
    in.cL = y.W(y.girder);
    in.cR = y.W(y.girder + 1);
    in.code_edition = y.CODE_EDITION;
    in.LD3 = y.LD3;
    in.IMPORTANCE = y.IMPORTANCE;
    in.VF = 1.0f;
    in.vehicle_static = b.vehicle_static;
    in.limits = kSenseLimits;
    in.settlement_by_sense = true;
    return engine::girder::combine_cases(in);
}

}  // namespace yelmat
