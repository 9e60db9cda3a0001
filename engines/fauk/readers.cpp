// The readers of the stress checks: the prestress class of .0P1, the stage counts of .0P5, the
// vertical prestressing of .0P9 and the accumulated stage forces of .GEL.
#include "engines/fauk/stress.h"
#include "engines/prestress/prestress.h"
#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/io.h"

namespace fauk {

using engine::skip;

PrestressClass READ1(const engine::Project& project, int unit) {
    prestress::DesignData d;
    prestress::READ1(unit, project.file(".0P1"), d, 0.001f);
    return {d.Partial_p, d.PreCast, d.SIGTA, d.SIGTA_stated};
}

void check_girder_list(const engine::RepresentedGirders& girders) {
    for (int32_t IG = 1; IG <= girders.NG_TRUE; ++IG)
        if (girders.G_NUMBER(IG) < 1 || girders.G_NUMBER(IG) > girders.NG)
            engine::refuse("主梁表中的主梁号 " + std::to_string(girders.G_NUMBER(IG)) + " 不在截面数据的主梁 1 - " +
                           std::to_string(girders.NG) + " 之中，计算终止");
}

std::vector<int32_t> read_sections(const engine::Project& project, int unit, int32_t M) {
    return prestress::read_computing_sections(unit, project.file(".IN1"), M, kMaxSections);
}

void read_construction_method(const engine::Project& project, int unit, int32_t& OPT4) {
    prestress::read_OPT4(unit, project.file(".002"), OPT4);
}

void read_working_elements(int unit, int32_t M, Ints& working) {
    ftn::scan_key(unit, 16, "########  施工阶");
    skip(unit);
    ftn::read(unit, "(10I6)", working.section(1, M));
    skip(unit);
    ftn::read(unit, "(10I6)", working.section(1, M));
}

StageCounts READ3_NSTAGE(const engine::Project& project, int unit) {
    ftn::open(unit, project.file(".0P5"), ftn::Status::Old);
    skip(unit);
    StageCounts c;
    int32_t complete = 0;
    ftn::read_list(unit, c.NSTAGE, complete, c.NSTD2);
    ftn::close(unit);
    return c;
}

namespace {

// The vertical stress of a node divides a bar's tension by the web's width and the bars' spacing,
// and the principal stresses square it: a tension beyond any bar's, or bars closer than their
// own thickness, carry it past what single precision holds.
constexpr float kMaxBarTension = 10000;  // kN
constexpr float kMinBarSpacing = 0.01f;  // m

}  // namespace

VerticalPrestress READ5(const engine::Project& project, int unit) {
    ftn::open(unit, project.file(".0P9"), ftn::Status::Old);
    ftn::scan_key(unit, 12, "%%%%%%%%%%%%");
    VerticalPrestress v;
    ftn::read_list(unit, v.Fy);
    if (!(v.Fy <= kMaxBarTension))
        engine::refuse_value(unit, "每根竖向预应力钢筋的张拉力", v.Fy,
                             "应不大于 " + engine::value_text(kMaxBarTension) + " KN");
    if (v.Fy > 0.001f) {
        ftn::read_list(unit, v.zones);
        prestress::check_limit("竖向预应力筋分区数", v.zones, kMaxZones);
        for (int32_t k = 1; k <= v.zones; ++k) {
            ftn::read_list(unit, v.first(k), v.last(k), v.spacing(k));
            if (!(v.spacing(k) >= kMinBarSpacing))
                engine::refuse_value(unit, "竖向预应力筋分区 " + std::to_string(k) + " 的钢筋间距", v.spacing(k),
                                     "应不小于 " + engine::value_text(kMinBarSpacing) + " M");
        }
    }
    ftn::close(unit);
    return v;
}

void MXMX(const engine::Project& project, int unit, const StageForceLayout& layout, int32_t s, int32_t IG,
          const Ints& flags, StageForces& f) {
    const int32_t M = layout.M, ends = 2 * M;
    if (IG < 1 || IG > layout.NG_TRUE || s < 1 || s > layout.NSTAGE)
        ftn::fail(".GEL holds no stage " + std::to_string(s) + " of girder position " + std::to_string(IG));
    ftn::open(unit, project.file(".GEL"), ftn::Status::Old);
    skip(unit, 4);
    Vec torque{"torque", 2 * kMaxElements};
    StageForces passed;
    for (int32_t g = 1; g <= IG; ++g) {
        skip(unit, 2);
        for (int32_t t = 1; t <= layout.NSTAGE; ++t) {
            skip(unit, 2);
            // The eight blocks of a stage: a heading record and the values, torques read past;
            // the forces of the stage wanted held to the largest section force.
            const bool wanted = g == IG && t == s;
            StageForces& into = wanted ? f : passed;
            Vec* const blocks[8] = {&into.Qyd, &torque, &into.Mxd, &into.Fxd, &into.Qyp, &torque, &into.Mxp, &into.Fxp};
            for (int b = 0; b < 8; ++b) {
                const int32_t n = b % 4 == 3 ? M : ends;
                const engine::ReadPlace at = engine::titled(unit, blocks[b]->section(1, n));
                if (wanted && blocks[b] != &torque) engine::check_stage_forces(at, b, *blocks[b], n);
            }
            if (wanted) break;
        }
    }
    ftn::close(unit);
    engine::SMOOTH(f.Mxd, M, flags);
    engine::SMOOTH(f.Mxp, M, flags);
}

}  // namespace fauk
