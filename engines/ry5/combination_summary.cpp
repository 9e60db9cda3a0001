// FORMCB2: the combination marker file .CB2 rewritten behind its marker and girder list with,
// for every stage, girder and computing section, the extreme moment, shear and third component
// of the limit-state combinations (.666) with their combination numbers, the extreme axial
// forces and the permanent-action moment and shear.
#include <cstdio>
#include <string>

#include "engines/ry5/ry5.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace ry5 {

namespace {

constexpr const char* kPrestressMarker = "YELMAT  运行结果";

// The records of .666 that the summary takes, by their number within a 27-record block.
constexpr int kDeadLoad = 5, kPermanent = 6, kAxialMax = 15, kAxialMin = 16;
constexpr int kCaseMXMax = 19, kCaseMXMin = 20, kCaseQYMax = 23, kCaseQYMin = 24, kCaseThirdMax = 25,
              kCaseThirdMin = 26;

// One combination row of .666: the combination number and the values MX, QY, third, fourth.
struct CaseRow {
    int32_t number = 0;
    float v[4] = {};
};

class Combinations {
public:
    Combinations(const Common& c, int32_t h, int g, int s)
        : shear_flow_(c.shear_flow()),
          first_(18 + 27 * (((h - c.ISTAGE1) * c.NG_TRUE + (g - 1)) * c.NI + s - 1)) {}

    // A single-action row: MX, QY, third (and fourth) component, F.
    // Each value is refused beyond any action: the envelopes write it into fixed fields.
    void actions(int r, float (&D)[5]) const {
        std::string label;
        if (shear_flow_) ftn::read_rec(k666, first_ + r, "(1A10,5E13.6)", label, D[0], D[1], D[2], D[3], D[4]);
        else ftn::read_rec(k666, first_ + r, "(1A10,4E13.6)", label, D[0], D[1], D[2], D[3]);
        engine::refuse_record_actions(k666, first_ + r, {D[0], D[1], D[2], D[3], D[4]});
    }
    float axial(int r) const {
        float F = 0;
        ftn::read_rec(k666, first_ + r, "(9X,1F12.4)", F);
        engine::refuse_record_actions(k666, first_ + r, {F});
        return F;
    }
    CaseRow row(int r) const {
        CaseRow row;
        int32_t number = 0;
        if (shear_flow_)
            ftn::read_rec(k666, first_ + r, "(I4,I4,2X,4E14.6)", number, row.number, row.v[0], row.v[1], row.v[2], row.v[3]);
        else ftn::read_rec(k666, first_ + r, "(I4,I4,2X,3E14.6)", number, row.number, row.v[0], row.v[1], row.v[2]);
        engine::refuse_record_actions(k666, first_ + r, {row.v[0], row.v[1], row.v[2], row.v[3]});
        return row;
    }

private:
    bool shear_flow_;
    int32_t first_;  // the record before the block
};

void write_heading(int unit, Common& c) {
    ftn::write(unit, "(1A16)", c.marker);
    ftn::write_list(unit);
    ftn::write(unit, "(I6,F10.0)", c.NG_TRUE, c.BOX_NUMBER);
    ftn::write_list(unit);
    ftn::write(unit, "(10I6)", c.G_NUMBER.section(1, c.NG_TRUE));
    if (c.prestress()) {
        ftn::write_list(unit, c.ISTAGE1, c.ISTAGE2);
        ftn::write(unit, "(10I6)", c.DAY.section(c.ISTAGE1, c.ISTAGE2));
    }
}

// The seven records of computing section s.
void write_section(int unit, const Common& c, const Combinations& block, int s) {
    float D[5] = {}, E[5] = {};
    if (c.prestress()) {
        block.actions(kPermanent, D);
    } else {
        block.actions(kDeadLoad, D);
        block.actions(kPermanent, E);
        for (int i = 0; i < 5; ++i) D[i] = D[i] + E[i];
    }
    const float FFMAX = block.axial(kAxialMax), FFMIN = block.axial(kAxialMin);
    const CaseRow mx_max = block.row(kCaseMXMax), mx_min = block.row(kCaseMXMin);
    const CaseRow qy_max = block.row(kCaseQYMax), qy_min = block.row(kCaseQYMin);
    const CaseRow third_max = block.row(kCaseThirdMax), third_min = block.row(kCaseThirdMin);

    ftn::write_list(unit, " II=", s, "  INF(II,1)=", c.INF(s, 1));
    ftn::write_list(unit, "MXMAX,FFMAX,IMXMAX,MXMIN,FFMIN,IMXMIN,MXD");
    ftn::write(unit, "(1E15.7,1E12.4,I4,1E15.7,1E12.4,I4,1E15.7)", mx_max.v[0], FFMAX, mx_max.number, mx_min.v[0],
               FFMIN, mx_min.number, D[0]);
    ftn::write_list(unit, "QYMAX,IQYMAX,QYMIN,IQYMIN,QYDEAD");
    ftn::write(unit, "(1E15.7,I4,E15.7,I4,1E15.7)", qy_max.v[1], qy_max.number, qy_min.v[1], qy_min.number, D[1]);
    if (c.shear_flow()) {
        ftn::write_list(unit, "QLMAX,QRMAX,ITZMAX,QLMIN,QRMIN.ITZMIN");
        ftn::write(unit, "(2E15.7,I4,2E15.7,I4)", third_max.v[2], third_max.v[3], third_max.number, third_min.v[2],
                   third_min.v[3], third_min.number);
    } else {
        ftn::write_list(unit, "TZMAX,ITZMAX,TZMIN,ITZMIN");
        ftn::write(unit, "(1E15.7,I4,1E15.7,I4)", third_max.v[2], third_max.number, third_min.v[2], third_min.number);
    }
}

void write_summary(int unit, Common& c) {
    write_heading(unit, c);
    for (int32_t h = c.ISTAGE1; h <= c.ISTAGE2; ++h) {
        for (int g = 1; g <= c.NG_TRUE; ++g) {
            ftn::write(unit, "(I6)", c.G_NUMBER(g));
            for (int s = 1; s <= c.NI; ++s) write_section(unit, c, Combinations(c, h, g, s), s);
        }
    }
}

}  // namespace

void read_cb2_heading(int unit, Common& c) {
    const engine::ReadPlace at = engine::next_read(unit);
    ftn::read(unit, "(1A16)", c.marker);
    c.marker6 = ftn::bytes(c.marker, 1, 6);
    // The stages are read after the whole marker, the rest of the run goes by its first six
    // characters: a marker that begins as yelmat's and is not all of it would be read both ways.
    if (c.prestress() && c.marker != kPrestressMarker)
        engine::refuse_value(at, "组合标志", "\"" + ftn::trim(c.marker) + "\"",
                             std::string("不是 yelmat 写的 \"") + kPrestressMarker + "\"");
    const engine::CombinedGirders girders = engine::read_combined_girders(unit, c.G_NUMBER);
    c.NG_TRUE = girders.NG_TRUE;
    c.BOX_NUMBER = girders.BOX_NUMBER;
    if (c.marker == kPrestressMarker) {
        const std::vector<int32_t> days = engine::read_combined_stages(unit, c.ISTAGE1, c.ISTAGE2);
        for (int32_t s = c.ISTAGE1; s <= c.ISTAGE2; ++s) c.DAY(s) = days[static_cast<std::size_t>(s - c.ISTAGE1)];
    } else {
        c.ISTAGE1 = 0;
        c.ISTAGE2 = 0;
        c.DAY(1) = 300;
    }
}

// The engine frame holds the new .CB2 back until the stop line, so a run that fails on the way
// leaves the marker file of the combination engine as it was.
void FORMCB2(Common& c) {
    const std::string name = c.project.file(".CB2");
    ftn::open(k666, c.project.file(".666"), ftn::Status::Old, {.access = ftn::Access::Direct, .recl = 80});
    ftn::open(kCB2, name, ftn::Status::Old);
    read_cb2_heading(kCB2, c);
    ftn::close(kCB2);

    ftn::open(kCB2, name, ftn::Status::Replace);
    write_summary(kCB2, c);
    ftn::close(kCB2);
    ftn::close(k666);
}

}  // namespace ry5
