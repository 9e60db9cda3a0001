// The stage-end moment envelope of one listed girder: the largest and smallest combined moments
// and the smallest axial force of the allowable-stress combinations (.664) at the computing
// sections, carried onto the nodes of every span by a natural cubic spline, and the support
// nodes given the smaller neighbouring value less a peak allowance from the support reaction.
#include <algorithm>

#include "engines/hirtel/hirtel.h"
#include "engines/shared/curves.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace hirtel {

namespace {

// The combination values of every computing section of girder IGP at the end of stage ISTAGE:
// its block of 27 records in .664 holds Fmin in record 16 and the rows of the largest and the
// smallest moment in records 19 and 20.
struct SectionValues {
    Vec FMIN{"FMIN", kMaxSections}, MMAX{"MMAX", kMaxSections}, MMIN{"MMIN", kMaxSections};
};

SectionValues read_sections(const Hirtel& h, int32_t ISTAGE, int32_t IGP, GirderState& g) {
    const int32_t NI = h.supports.NI;
    SectionValues v;
    ftn::open(k664, h.project.file(".664"), ftn::Status::Old, {.access = ftn::Access::Direct, .recl = 80});
    for (int32_t i = 1; i <= NI; ++i) {
        const int32_t REC = 27 * ((ISTAGE - h.NSTD2 - 1) * h.girders.NG_TRUE * NI + (IGP - 1) * NI + (i - 1)) + 36;
        int32_t row = 0;
        ftn::read_rec(k664, REC - 2, "(9X,F12.4)", v.FMIN(i));
        engine::refuse_record_actions(k664, REC - 2, {v.FMIN(i)});
        ftn::read_rec(k664, REC + 1, "(2I4,2X,1E14.6)", row, g.KMAX(i), v.MMAX(i));
        engine::refuse_record_actions(k664, REC + 1, {v.MMAX(i)});
        ftn::read_rec(k664, REC + 2, "(2I4,2X,1E14.6)", row, g.KMIN(i), v.MMIN(i));
        engine::refuse_record_actions(k664, REC + 2, {v.MMIN(i)});
    }
    ftn::close(k664);
    return v;
}

// The values of the NSP sections from `first` on, carried onto the nodes lo + 1 .. hi - 1
// between the span's supports: the first and the last of these nodes take the first and the
// last section's value, the nodes between the spline's. A single section gives its value to
// every node of the span.
void onto_nodes(const Hirtel& h, int32_t first, int32_t NSP, int32_t lo, int32_t hi, const Vec& values,
                Vec& at_nodes) {
    Vec X{"X", kMaxSections}, Y{"Y", kMaxSections}, D2{"D2", kMaxSections};
    Vec XOUT{"XOUT", kMaxElements + 1}, YOUT{"YOUT", kMaxElements + 1};
    const int32_t NOUT = hi - lo - 1;
    for (int32_t k = 1; k <= NSP; ++k) {
        X(k) = h.XN(h.supports.ISEC(first + k - 1));
        Y(k) = values(first + k - 1);
    }
    for (int32_t l = 1; l <= NOUT; ++l) XOUT(l) = h.XN(lo + l);
    if (NSP == 1) {
        for (int32_t l = 1; l <= NOUT; ++l) YOUT(l) = Y(1);
    } else {
        engine::SPRI(NSP, X, Y, D2, NOUT, XOUT, YOUT);
    }
    for (int32_t l = 1; l <= NOUT; ++l) at_nodes(lo + l) = YOUT(l);
}

bool is_support(const Hirtel& h, int32_t n) {
    for (int32_t j = 1; j <= h.NS_2; ++j)
        if (h.isup_2(j) == n) return true;
    return false;
}

// The first computing section at node n, 0 when there is none.
int32_t section_at(const Hirtel& h, int32_t n) {
    for (int32_t i = 1; i <= h.supports.NI; ++i)
        if (h.supports.ISEC(i) == n) return i;
    return 0;
}

void write_envelope(const Hirtel& h, int32_t ISTAGE, int32_t IGP, const GirderState& g) {
    ftn::write(kHIR,
               "(/,/,4X,' 第',I3,' 施工阶段末主梁',I2,' 的弯矩包络值',/,'截面 组合      MXmax    组合      MXmin       ',/,"
               "'              (KN*M)              (KN*M)       ')",
               ISTAGE, h.girders.G_NUMBER(IGP));
    for (int32_t n = 1; n <= h.M + 1; ++n) {
        const int32_t i = section_at(h, n);
        if (is_support(h, n)) {
            if (i != 0) ftn::write(kHIR, "('支座',I4,1X,F12.2,I6,F12.2)", g.KMAX(i), g.EMAX(n), g.KMIN(i), g.EMIN(n));
            else ftn::write(kHIR, "('支座',4X,1X,F12.2,6X,F12.2)", g.EMAX(n), g.EMIN(n));
        } else {
            if (i != 0) ftn::write(kHIR, "(I4,I4,1X,F12.2,I6,F12.2)", n, g.KMAX(i), g.EMAX(n), g.KMIN(i), g.EMIN(n));
            else ftn::write(kHIR, "(I4,4X,1X,F12.2,6X,F12.2)", n, g.EMAX(n), g.EMIN(n));
        }
    }
}

}  // namespace

void MAXMIN(const Hirtel& h, int32_t ISTAGE, int32_t IGP, GirderState& g) {
    const Supports& s = h.supports;
    const SectionValues v = read_sections(h, ISTAGE, IGP, g);

    for (int32_t j = 1; j <= h.NS_2 - 1; ++j) {
        const int32_t lo = h.isup_2(j), hi = h.isup_2(j + 1);
        int32_t first = 0, NSP = 0;
        for (int32_t i = 1; i <= s.NI; ++i) {
            if (s.ISEC(i) <= lo || s.ISEC(i) >= hi) continue;
            if (NSP++ == 0) first = i;
        }
        if (NSP == 0) continue;
        onto_nodes(h, first, NSP, lo, hi, v.MMAX, g.EMAX);
        onto_nodes(h, first, NSP, lo, hi, v.MMIN, g.EMIN);
        onto_nodes(h, first, NSP, lo, hi, v.FMIN, g.FN);
        for (int32_t n = lo + 1; n < hi; ++n) g.FN_SET(n) = 1;
    }

    const float NG = static_cast<float>(h.NG);
    for (int32_t j = 1; j <= h.NS_2; ++j) {
        if (s.INS(j, 2) == 1 || s.INS(j, 2) == h.NS_2) continue;
        const int32_t n = s.INS(j, 1);
        const float dM = engine::peak_allowance(s.VSH(j) / NG, h.LL(n - 1), h.LL(n));
        g.EMAX(n) = std::min(g.EMAX(n - 1), g.EMAX(n + 1)) - dM;
        g.EMIN(n) = std::min(g.EMIN(n - 1), g.EMIN(n + 1)) - dM;
    }
    // The end supports: restrained against rotation about the transverse axis, the value next to
    // them less the peak allowance of the end element on both sides; otherwise free, no moment.
    const auto end = [&](int32_t row, int32_t n, int32_t next, float length) {
        if (s.ROT(row) != 0) {
            const float dM = engine::peak_allowance(s.VSH(row) / NG, length, length);
            g.EMAX(n) = g.EMAX(next) - dM;
            g.EMIN(n) = g.EMIN(next) - dM;
        } else {
            g.EMAX(n) = 0;
            g.EMIN(n) = 0;
        }
    };
    end(1, 1, 2, h.LL(1));
    end(h.NS_2, h.M + 1, h.M, h.LL(h.M));

    write_envelope(h, ISTAGE, IGP, g);
}

}  // namespace hirtel
