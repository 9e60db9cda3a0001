#include "structure_input/t_section/t_outline.h"

#include <algorithm>
#include <cmath>

namespace qorvi {
namespace {

// The slope of the deck top at abscissa x: the right one from the road centre on.
double slope_at(int16_t k, double x) {
    const StructureData& d = data();
    return x >= 0 ? d.IIRS(k) : d.IILS(k);
}

// Width over height of a segment part: a segment of no width contributes no height.
double part_of(double width, double full_width, double full_height) {
    return full_width != 0 ? width / full_width * full_height : 0;
}

struct Haunch {
    double w1 = 0, h1 = 0, w2 = 0, h2 = 0;  // outer segment, segment next to the web
};

// What is left of the top haunch beside a web of thickness t: the part of the web beyond the
// reference thickness TWMIN eats the haunch from the web outward.
Haunch haunch_beside(double t) {
    const StructureData& d = data();
    const double e = (t - d.TWMIN) / 2;
    Haunch h;
    if (e > d.TBJY2) {
        h.w1 = d.TBJY1 + d.TBJY2 - e;
        h.h1 = part_of(h.w1, d.TBJY1, d.THJY1);
    } else {
        h.w2 = d.TBJY2 - e;
        h.h2 = part_of(h.w2, d.TBJY2, d.THJY2);
        h.w1 = d.TBJY1;
        h.h1 = d.THJY1;
    }
    return h;
}

void web_centres(int16_t k, TLayout& t) {
    const StructureData& d = data();
    t.x(1) = d.XBLS(k) - d.BILS(k);
    for (int j = 2; j <= t.NG; ++j) t.x(j) = t.x(j - 1) + d.XWW(j - 1, k);
}

void deck_edges(int16_t k, TLayout& t) {
    const StructureData& d = data();
    const int N = t.NOUT;
    t.XOUT(1) = 0, t.YOUT(1) = 0;
    t.XOUT(2) = -d.BILS(k), t.YOUT(2) = -d.BILS(k) * d.IILS(k);
    t.XOUT(N) = d.BIRS(k), t.YOUT(N) = d.IIRS(k) * d.BIRS(k);
}

// The bulb of girder w and the web faces down to its chamfer; the web faces at the slab
// underside (points 12w−7 and 12w) are already placed.
void bulb(int16_t k, int w, double chamfer_threshold, TLayout& t) {
    const StructureData& d = data();
    const int i = 12 * w;
    const double c = t.x(w), B = d.BMTJ(w, k), H = d.HMTJ(w, k), HHS = d.HHS(k);
    t.XOUT(i - 6) = t.XOUT(i - 7);
    t.XOUT(i - 1) = t.XOUT(i);
    t.XOUT(i - 5) = t.XOUT(i - 4) = c - B / 2;
    t.XOUT(i - 3) = t.XOUT(i - 2) = c + B / 2;
    t.YOUT(i - 4) = t.YOUT(i - 3) = HHS;
    t.YOUT(i - 5) = t.YOUT(i - 2) = HHS - H;
    t.YOUT(i - 6) = d.BBJY >= chamfer_threshold ? t.YOUT(i - 5) - (B - d.TW(w, k)) / 2 / d.BBJY * d.BHJY : t.YOUT(i - 5);
    t.YOUT(i - 1) = t.YOUT(i - 6);
}

void close_contour(TLayout& t) {
    t.XOUT(t.NOUT + 1) = t.XOUT(1);
    t.YOUT(t.NOUT + 1) = t.YOUT(1);
}

// One flange side of a precast girder: depths at the tip, the end of the outer segment and
// the inner end of the inner segment; widths of the outer and the inner segment.
struct Flange {
    double H1, H2, H3, Bo, Bi;
};

// The flange sets of girder M (left, right).
void flanges_of(int M, int NG, Flange& left, Flange& right) {
    const StructureData& d = data();
    const Flange g1L{d.HL11, d.HL21, d.HL31, d.BL11, d.BL21}, g1R{d.HR11, d.HR21, d.HR31, d.BR11, d.BR21};
    const Flange gnL{d.HL12, d.HL22, d.HL32, d.BL12, d.BL22}, gnR{d.HR12, d.HR22, d.HR32, d.BR12, d.BR22};
    const Flange mid{d.H10, d.H20, d.H30, d.B10, d.B20};
    if (M == 1) {
        left = g1L, right = g1R;
    } else if (M == NG) {
        left = gnL, right = gnR;
    } else {
        left = right = mid;
    }
}

// The depth at the web face of a flange whose underside runs `length` from the tip; `beyond`
// is the run from the end of the outer segment to the web face. Zero-width segments carry the
// depth of their far end.
double web_face_depth(const Flange& f, double length, double beyond) {
    if (length - 0.0001 >= f.Bo) return f.Bi != 0 ? f.H2 + (f.H3 - f.H2) / f.Bi * beyond : f.H3;
    return f.Bo != 0 ? f.H1 + (f.H2 - f.H1) / f.Bo * length : f.H1;
}

}  // namespace

TLayout::TLayout() {
    x.redim(1, 25);
    y.redim(1, 25);
    size_for(1);
}

void TLayout::size_for(int16_t ng) {
    NG = ng;
    NOUT = static_cast<int16_t>(12 * ng + 3);
    XOUT.redim(1, NOUT + 1);
    YOUT.redim(1, NOUT + 1);
}

void size_t_plates(int16_t NTS) {
    StructureData& d = data();
    const int n = std::max<int>(NTS, 1);
    d.T1.redim(1, 25, 1, n);
    d.HMTJ.redim(1, 25, 1, n);
    for (RealTable* a : {&d.TW, &d.BMTJ, &d.HWW}) a->redim(1, 24, 1, n);
    for (RealTable* a : {&d.XWW, &d.T2}) a->redim(1, 23, 1, n);
    d.LXH.redim(1, 3, 1, n);
    d.RXH.redim(1, 3, 1, n);
    d.LXB.redim(1, 2, 1, n);
    d.RXB.redim(1, 2, 1, n);
}

void XWWHWW(int16_t KS, bool keep_spacings, TLayout& t) {
    StructureData& d = data();
    const int ng = t.NG;
    if (!keep_spacings)
        for (int j = 1; j <= ng - 1; ++j)
            d.XWW(j, KS) = (d.BILS(KS) + d.BIRS(KS) - d.XBLS(KS) - d.XBRS(KS)) / (ng - 1);
    web_centres(KS, t);
    for (int j = 1; j <= ng; ++j) d.HWW(j, KS) = d.HHS(KS) - t.x(j) * slope_at(KS, t.x(j));
}

void XYTTTT(int16_t KS, TLayout& t) {
    const StructureData& d = data();
    const int N = t.NOUT;
    deck_edges(KS, t);
    // Left cantilever.
    t.XOUT(3) = t.XOUT(2), t.YOUT(3) = t.YOUT(2) + d.LXH(1, KS);
    t.XOUT(4) = t.XOUT(3) + d.LXB(1, KS), t.YOUT(4) = d.IILS(KS) * t.XOUT(4) + d.LXH(2, KS);
    t.XOUT(5) = t.XOUT(4) + d.LXB(2, KS), t.YOUT(5) = d.IILS(KS) * t.XOUT(5) + d.LXH(3, KS);
    // Right cantilever, from the edge inward.
    t.XOUT(N - 1) = t.XOUT(N), t.YOUT(N - 1) = t.YOUT(N) + d.RXH(1, KS);
    t.XOUT(N - 2) = t.XOUT(N - 1) - d.RXB(1, KS), t.YOUT(N - 2) = d.IIRS(KS) * t.XOUT(N - 2) + d.RXH(2, KS);
    t.XOUT(N - 3) = t.XOUT(N - 2) - d.RXB(2, KS), t.YOUT(N - 3) = d.IIRS(KS) * t.XOUT(N - 3) + d.RXH(3, KS);
    web_centres(KS, t);
    for (int v = 1; v <= t.NG - 1; ++v) {
        const int a = 12 * v;
        // The slab underside: T1 is measured normal to the deck top.
        const auto u = [&](double x) {
            const double s = slope_at(KS, x);
            return s * x + d.T1(v, KS) / std::cos(std::atan(s));
        };
        t.XOUT(a) = t.x(v) + d.TW(v, KS) / 2;
        t.XOUT(a + 5) = t.x(v + 1) - d.TW(v + 1, KS) / 2;
        const Haunch L = haunch_beside(d.TW(v, KS)), R = haunch_beside(d.TW(v + 1, KS));
        t.YOUT(a) = u(t.XOUT(a)) + L.h1 + L.h2;
        t.XOUT(a + 1) = t.XOUT(a) + L.w2, t.YOUT(a + 1) = u(t.XOUT(a + 1)) + L.h1;
        t.XOUT(a + 2) = t.XOUT(a + 1) + L.w1, t.YOUT(a + 2) = u(t.XOUT(a + 2));
        t.YOUT(a + 5) = u(t.XOUT(a + 5)) + R.h1 + R.h2;
        t.XOUT(a + 4) = t.XOUT(a + 5) - R.w2, t.YOUT(a + 4) = u(t.XOUT(a + 4)) + R.h1;
        t.XOUT(a + 3) = t.XOUT(a + 4) - R.w1, t.YOUT(a + 3) = u(t.XOUT(a + 3));
        // Haunches that overlap in a narrow gap meet in x; their heights stay.
        if (t.XOUT(a + 2) > t.XOUT(a + 3)) t.XOUT(a + 2) = t.XOUT(a + 3) = (t.XOUT(a + 2) + t.XOUT(a + 3)) / 2;
        if (t.XOUT(a + 1) > t.XOUT(a + 4)) t.XOUT(a + 1) = t.XOUT(a + 4) = (t.XOUT(a + 1) + t.XOUT(a + 4)) / 2;
    }
    for (int w = 1; w <= t.NG; ++w) bulb(KS, w, 0.01, t);
    close_contour(t);
}

void XYTTTT0(int16_t KS, TLayout& t) {
    const StructureData& d = data();
    const int ng = t.NG;
    deck_edges(KS, t);
    web_centres(KS, t);
    for (int M = 1; M <= ng; ++M) {
        const int i = 12 * (M - 1);
        const double c = t.x(M);
        Flange left{}, right{};
        flanges_of(M, ng, left, right);
        t.XOUT(i + 3) = M == 1 ? c - d.XBLS(KS) : c - d.TWMIN / 2 - left.Bo - left.Bi;
        t.XOUT(i + 14) = M == ng && ng > 1 ? c + d.XBRS(KS) : c + d.TWMIN / 2 + right.Bi + right.Bo;
        t.XOUT(i + 5) = t.XOUT(i + 6) = c - d.TW(M, KS) / 2;
        t.XOUT(i + 11) = t.XOUT(i + 12) = c + d.TW(M, KS) / 2;
        // Left flange.
        const double L = t.XOUT(i + 5) - t.XOUT(i + 3);
        t.XOUT(i + 4) = L - 0.0001 >= left.Bo ? t.XOUT(i + 3) + left.Bo : t.XOUT(i + 5);
        double Dw = web_face_depth(left, L, t.XOUT(i + 5) - t.XOUT(i + 4));
        double D4 = L - 0.0001 >= left.Bo ? left.H2 : Dw;
        // Right flange, mirrored.
        const double Lr = t.XOUT(i + 14) - t.XOUT(i + 12);
        t.XOUT(i + 13) = Lr - 0.0001 >= right.Bo ? t.XOUT(i + 14) - right.Bo : t.XOUT(i + 12);
        const double Dwr = web_face_depth(right, Lr, t.XOUT(i + 13) - t.XOUT(i + 12));
        const double D13 = Lr - 0.0001 >= right.Bo ? right.H2 : Dwr;
        // A middle girder is symmetric: its left depths are those of its right flange.
        if (M > 1 && M < ng) D4 = D13, Dw = Dwr;
        const auto on_deck = [&](int p, double depth) { t.YOUT(p) = slope_at(KS, t.XOUT(p)) * t.XOUT(p) + depth; };
        on_deck(i + 3, left.H1);
        on_deck(i + 4, D4);
        on_deck(i + 5, Dw);
        on_deck(i + 12, Dwr);
        on_deck(i + 13, D13);
        on_deck(i + 14, right.H1);
        bulb(KS, M, 0.001, t);
    }
    close_contour(t);
}

}  // namespace qorvi
