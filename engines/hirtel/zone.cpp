// The pressure line of the accumulated prestress and its limit zone at both ends of every element
// through which a tendon of the girder runs. Depths are measured down from the top of the girder
// (m); axial forces are compression positive (kN); SIGT is the allowable tension (kN/m2, negative).
#include "engines/hirtel/hirtel.h"
#include "engines/shared/general_data.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/io.h"

namespace hirtel {

namespace {

// The block of one stage after its "第" record: accumulated dead-load shear, torque and moment
// (element ends), dead-load axial force (elements), prestress shear, torque and moment, prestress
// axial force, each after its title. FF takes the sum of the two axial forces.
void read_stage_block(int32_t M, GirderState& g) {
    Vec values{"values", 2 * kMaxElements};
    for (int b = 0; b < 3; ++b) engine::titled(kGEL, values.section(1, 2 * M));
    engine::titled(kGEL, g.FD.section(1, M));
    for (int b = 0; b < 2; ++b) engine::titled(kGEL, values.section(1, 2 * M));
    engine::titled(kGEL, g.MX.section(1, 2 * M));
    engine::titled(kGEL, g.FP.section(1, M));
    for (int32_t k = 1; k <= M; ++k) g.FF(k) = g.FP(k) + g.FD(k);
}

}  // namespace

void MXPFF(const Hirtel& h, int32_t ISTAGE, int32_t IGP, GirderState& g) {
    const int32_t M = h.M;
    ftn::open(kGEL, h.project.file(".GEL"), ftn::Status::Old);
    // The girder blocks follow the girder list; each stage block opens with a record "第".
    for (int32_t p = 1; p <= IGP; ++p) {
        for (int32_t count = 0; count < h.NSTAGE;) {
            std::string head;
            ftn::read(kGEL, "(1A2)", head);
            if (head != "第") continue;
            if (++count != ISTAGE || p != IGP) continue;
            read_stage_block(M, g);
            ftn::close(kGEL);
            engine::SMOOTH(g.MX, M, h.anchorage);
            return;
        }
    }
    ftn::close(kGEL);
}

float end_axial_force(const GirderState& g, int32_t k, int32_t n) {
    return g.FN_SET(n) != 0 ? g.FP(k) + g.FN(n) : g.FF(k);
}

Limits limit_lines(float YCI, float YB, float GIU, float A, float EMAX, float EMIN, float N, float SIGT) {
    const float yt = YCI, yb = YB;
    Limits z;
    z.U1 = yt - GIU / (A * yb) + EMAX / N;
    z.L1 = yt + GIU / (A * yt) + EMIN / N;
    z.U2 = z.U1 + GIU * SIGT / (N * yb);
    z.L2 = z.L1 - GIU * SIGT / (N * yt);
    return z;
}

namespace {

// A limit line whose condition holds for the lines deeper than it (`holds_below`) or for those
// above it, placed against the faces of the section.
Face place(float& line, float bottom, bool holds_below) {
    if (line < 0) {
        if (!holds_below) return Face::AboveTop;
        line = 0;
        return Face::HeldAtTop;
    }
    if (line > bottom) {
        if (holds_below) return Face::BelowBottom;
        line = bottom;
        return Face::HeldAtBottom;
    }
    return Face::Inside;
}

}  // namespace

ZoneFaces held_to_section(Limits& z, float bottom, float N) {
    const bool compressed = N > 0;
    ZoneFaces f;
    f.U2 = place(z.U2, bottom, compressed);
    f.U1 = place(z.U1, bottom, compressed);
    f.L1 = place(z.L1, bottom, !compressed);
    f.L2 = place(z.L2, bottom, !compressed);
    return f;
}

FibreStresses fibre_stresses(float YCI, float YB, float GIU, float A, float EMAX, float EMIN, float N, float PL) {
    // The prestress moment about the centroid of a line at depth PL is N (YCI - PL), sagging
    // positive, which presses the top fibre.
    const float MX = N * (YCI - PL);
    return {N / A + (MX + EMIN) * YCI / GIU, N / A - (MX + EMAX) * YB / GIU};
}

namespace {

// Calls `end`(l, n, N) for both ends of every element of the girder at list position IGP that
// a tendon runs through: the end l, its node n and its axial force N, which is not 0. An end
// whose axial force is 0 is told in the log (when `tell`) and left at zero.
template <class End>
void ends_with_tendons(const Hirtel& h, int32_t ISTAGE, int32_t IGP, const GirderState& g, bool tell, End end) {
    for (int32_t k = 1; k <= h.M; ++k) {
        if (h.CMEM(k, IGP) == 0) continue;
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t l = 2 * k - 1 + side, n = k + side;
            const float N = end_axial_force(g, k, n);
            if (N != 0) {
                end(l, n, N);
            } else if (tell) {
                ftn::write(kLog, "(' 主梁',I3,' 第',I3,' 施工阶段末 单元',I4,A,'的轴力为 0, 该端的压力线及其限制区无法计算')",
                           h.girders.G_NUMBER(IGP), ISTAGE, k, side == 0 ? "左端" : "右端");
            }
        }
    }
}

}  // namespace

void ZTZB(const Hirtel& h, int32_t ISTAGE, int32_t IGP, GirderState& g) {
    const int32_t girder = h.girders.G_NUMBER(IGP);
    const Geometry& x = h.geometry;
    for (int32_t n = 1; n <= h.M + 1; ++n) {
        g.YCI(n) = x.YCI(n, girder);
        g.GIU(n) = x.GIU(n, girder);
        g.GAA(n) = x.GAA(n, girder);
        g.YB(n) = x.YB(n, girder);
    }
    ends_with_tendons(h, ISTAGE, IGP, g, true, [&](int32_t l, int32_t n, float N) {
        const Limits z = limit_lines(g.YCI(n), g.YB(n), g.GIU(n), g.GAA(n), g.EMAX(n), g.EMIN(n), N, h.SIGT);
        g.U1(l) = z.U1, g.L1(l) = z.L1, g.U2(l) = z.U2, g.L2(l) = z.L2;
    });
    engine::SMOOTH(g.U1, h.M, h.anchorage);
    engine::SMOOTH(g.L1, h.M, h.anchorage);
    // Over a pier the hogging moments lift the upper limits above the top face, and a small
    // axial force can carry a limit beyond either face: the zone is held to the section where
    // the face bounds it.
    ends_with_tendons(h, ISTAGE, IGP, g, false, [&](int32_t l, int32_t n, float N) {
        Limits z{g.U1(l), g.L1(l), g.U2(l), g.L2(l)};
        const ZoneFaces f = held_to_section(z, g.YCI(n) + g.YB(n), N);
        g.U1(l) = z.U1, g.L1(l) = z.L1, g.U2(l) = z.U2, g.L2(l) = z.L2;
        g.WORKED(l) = 1;
        const Face faces[4] = {f.U2, f.U1, f.L1, f.L2};
        for (int32_t i = 1; i <= 4; ++i) g.FACE(l, i) = static_cast<int32_t>(faces[i - 1]);
    });
}

void CLINE(const Hirtel& h, int32_t ISTAGE, int32_t IGP, GirderState& g) {
    ends_with_tendons(h, ISTAGE, IGP, g, false, [&](int32_t l, int32_t n, float N) { g.PL(l) = g.YCI(n) - g.MX(l) / N; });
    engine::SMOOTH(g.PL, h.M, h.anchorage);
    // What the fibres carry with the line where it now lies.
    ends_with_tendons(h, ISTAGE, IGP, g, false, [&](int32_t l, int32_t n, float N) {
        const FibreStresses s = fibre_stresses(g.YCI(n), g.YB(n), g.GIU(n), g.GAA(n), g.EMAX(n), g.EMIN(n), N, g.PL(l));
        g.STOP(l) = s.top, g.SBOT(l) = s.bottom;
    });
}

}  // namespace hirtel
