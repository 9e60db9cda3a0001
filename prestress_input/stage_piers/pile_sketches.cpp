#include "prestress_input/stage_piers/pile_sketches.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "prestress_input/stage_piers/stage_piers.h"
#include "runtime/forms/color.h"

namespace dalmetorn::stage_piers {
namespace {

constexpr int kGreen = 2, kCyan = 11, kRed = 12;
constexpr double kTop = 20;   // the pier top in both views

using Point = std::pair<double, double>;

// Drawing in units of the box width / 200.
struct Pen {
    explicit Pen(const PileSketch& k) : box(k.box), u(k.box.width() / 200.0), s(k.s) {}
    forms::PictureBox& box;
    double u, s;

    forms::Pt pt(double x, double y) const { return {static_cast<float>(x * u), static_cast<float>(y * u)}; }
    void line(double x1, double y1, double x2, double y2, forms::Color colour) const { box.line(pt(x1, y1), pt(x2, y2), colour); }
    void line(double x1, double y1, double x2, double y2, int colour) const { line(x1, y1, x2, y2, forms::QBColor(colour)); }
    // A line from the first point and on from the current point to each further point.
    void path(std::initializer_list<Point> points, int colour) const {
        const Point* p = points.begin();
        box.line(pt(p[0].first, p[0].second), pt(p[1].first, p[1].second), forms::QBColor(colour));
        for (p += 2; p != points.end(); ++p) box.line_to(pt(p->first, p->second), forms::QBColor(colour));
    }
    void label(double x, double y, const std::string& text) const {
        box.set_current_x(static_cast<float>(x * u));
        box.set_current_y(static_cast<float>(y * u));
        box.print(text);
    }
    // A text standing on the level y, its foot half a unit above it: the five units above an
    // axis are less than a line of the box's font.
    void label_on(double x, double y, const std::string& text) const {
        label(x, std::max(0.0, y - 0.5 - box.text_height(text) / u), text);
    }
    // Extension lines at x = a and x = b from y1 to y2, then the dimension line at yd.
    void dimension(double a, double b, double y1, double y2, double yd) const {
        line(a, y1, a, y2, kRed);
        line(b, y1, b, y2, kRed);
        line(a, yd, b, yd, kRed);
    }
    // A member from a to b whose foot is at f: its width below it.
    void width_below(double a, double b, double f) const { dimension(a, b, f + 2, f + 8, f + 5); }
    // Two column centres above the pier, labelled "B".
    void spacing(double c1, double c2) const {
        dimension(c1, c2, 12, 18, 15);
        label((c1 + c2) / 2 - 1, 11, "B");
    }
    // From the pier top down to f beside a member, reference x = r.
    void height(double r, double f, const std::string& text) const {
        line(r, kTop, r + 8, kTop, kRed);
        line(r + 5, kTop, r + 5, f, kRed);
        line(r, f, r + 8, f, kRed);
        label(r + 5, (kTop + f) / 2, text);
    }
};

// One view of a single column about the centre line c: top width a1 and body width a2 (drawn,
// halves), the top part down to yM, the body down to yB; labels of the top, the body and the
// height reference left to the caller's texts.
void single_view(const Pen& p, double c, double top, double body, double yM, double yB, bool body_height,
                 const char* top_label, const char* body_label) {
    const double a1 = top / 2, a2 = body / 2;
    p.path({{c - a2, yM}, {c + a2, yM}, {c + a2, yB}, {c - a2, yB}, {c - a2, yM}, {c - a1, kTop}, {c + a1, kTop},
            {c + a2, yM}},
           kGreen);
    p.dimension(c - a1, c + a1, 12, 18, 15);
    p.label(c + a1 + 2, 13, top_label);
    p.width_below(c - a2, c + a2, yB);
    p.label(c + a2 + 2, yB + 3, body_label);
    const double xh = c + a1 + 10;
    for (double y : {kTop, yB, yM}) p.line(xh, y, xh + 8, y, kRed);
    p.line(xh + 5, kTop, xh + 5, yB, kRed);
    // The labels beyond the ends of the ticks (xh + 8), so that a short top part's ticks,
    // which the label spans, stay clear of it.
    p.label(xh + 9, (kTop + yM) / 2 - 2, "H1≥0");
    if (body_height) p.label(xh + 9, (yM + yB) / 2 - 2, "H2>0");
}

// The common sketch of the single columns; the longitudinal body is `long_body` wide.
void single_column(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1,
                   double long_body, const char* long_label) {
    const Pen p(k);
    const double s = p.s, cx = 40 + s * e, yM = kTop + s * H1, yB = yM + s * H2;
    single_view(p, cx, s * D1, s * D2, yM, yB, H2 > 0, "D1", "D2");
    single_view(p, 130, s * T1, s * long_body, yM, yB, H2 > 0, "T1", long_label);
    p.line(130, kTop, 130, yB + 5, kCyan);
}

// The inner edge lines of the round-ended and pointed-ended columns.
void inner_edges(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1, double T2) {
    const Pen p(k);
    const double s = p.s, cx = 40 + s * e, yM = kTop + s * H1, yB = yM + s * H2;
    for (double side : {-1.0, 1.0}) {
        const double top = cx + side * s * (D1 - T1) / 2, low = cx + side * s * (D2 - T2) / 2;
        p.path({{top, kTop}, {low, yM}, {low, yB}}, kGreen);
    }
}

// The side view of a column w wide from the pier top down to yb (types 5 to 8).
void column_side(const Pen& p, double w, double yb, const char* width_label) {
    const double h = p.s * w / 2;
    p.path({{130 - h, yb}, {130 + h, yb}, {130 + h, kTop}, {130 - h, kTop}, {130 - h, yb}}, kGreen);
    p.width_below(130 - h, 130 + h, yb);
    p.label(130 - h + 1, yb + 4, width_label);
    p.height(130 + h + 10, yb, "H1");
}

// The side view of columns under a cap beam (types 9 and 10).
void cap_side(const PileSketch& k, double w, double H1, double Ht, const char* width_label) {
    const Pen p(k);
    const double s = p.s, h = s * w / 2, kk = s * (w / 2 + 0.1), yb = kTop + s * H1, ys = kTop + s * Ht;
    p.path({{130 - kk, ys}, {130 + kk, ys}, {130 + kk, kTop}, {130 - kk, kTop}, {130 - kk, ys}}, kGreen);
    p.path({{130 - h, ys}, {130 - h, yb}, {130 + h, yb}, {130 + h, ys}}, kGreen);
    p.width_below(130 - h, 130 + h, yb);
    p.label(130 - h + 1, yb + 4, width_label);
    p.height(130 + h + 10, yb, "H1");
    p.height(130 + h + 2, ys, "Ht");
}

// A column of the transverse view of types 7 to 10 with its width; its sides run from the
// base line yb up to `top`, and across the top when `closed`.
void column_front(const Pen& p, double x, double w, double top, double yb, bool closed) {
    if (closed) {
        p.path({{x, yb}, {x, top}, {x + w, top}, {x + w, yb}}, kGreen);
    } else {
        p.line(x, yb, x, top, kGreen);
        p.line(x + w, top, x + w, yb, kGreen);
    }
    p.width_below(x, x + w, yb);
    p.label(x + w / 2 - 1, yb + 1, "D");
}

}  // namespace

void draw_pile_axes(const PileSketch& k) {
    const Pen p(k);
    k.box.cls();
    p.line(10, 10, 90, 10, kCyan);
    p.path({{90, 10}, {85, 9}, {85, 11}, {90, 10}}, kCyan);
    // The axis names stand on the arrowheads' top, a unit above the axes.
    p.label_on(40, 9, "横桥向 X");
    for (double x : {40.0, 130.0}) {
        p.line(x, 10, x, 90, kCyan);
        p.path({{x, 90}, {x + 1, 85}, {x - 1, 85}, {x, 90}}, kCyan);
        p.label(x + 1.5, 85, "Y");
    }
    p.line(120, 10, 180, 10, kCyan);
    p.path({{180, 10}, {177, 9}, {177, 11}, {180, 10}}, kCyan);
    p.label_on(125, 9, "顺桥向，线路前进方向 Z");
}

void draw_pile_type0(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1) {
    single_column(k, e, D1, D2, H1, H2, T1, D2, "D2");
}

void draw_pile_type1(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1, double T2) {
    single_column(k, e, D1, D2, H1, H2, T1, T2, "T2");
}

void draw_pile_type2(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1, double T2) {
    draw_pile_type1(k, e, D1, D2, H1, H2, T1, T2);
    inner_edges(k, e, D1, D2, H1, H2, T1, T2);
}

void draw_pile_type3(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1, double T2) {
    draw_pile_type2(k, e, D1, D2, H1, H2, T1, T2);
    const Pen p(k);
    p.line(130, kTop, 130, kTop + p.s * (H1 + H2), kGreen);
}

void draw_pile_type4(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double VB, double VH,
                     double T1, double T2) {
    draw_pile_type1(k, e, D1, D2, H1, H2, T1, T2);
    const Pen p(k);
    const double cx = 40 + p.s * e, vb = p.s * VB / 2, vh = p.s * VH;
    p.path({{cx - vb, kTop}, {cx, kTop + vh}, {cx + vb, kTop}}, kGreen);
    p.line(cx + vb, kTop, cx - vb, kTop, k.box.back_color());
    p.dimension(cx - vb, cx + vb, kTop + 2, kTop + 6, kTop + 4);
    p.label(cx - 2, kTop - 2, "VB");
    p.line(cx - vb - 3, kTop, cx - vb - 3, kTop + vh, kRed);
    p.line(cx - vb - 6, kTop + vh, cx - 3, kTop + vh, kRed);
    p.label(cx - vb - 6, kTop + vh / 2 - 2, "VH");
}

void draw_pile_transverse_5_6(const PileSketch& k, double E, double D, double B, double H1, double H2) {
    const Pen p(k);
    const double s = p.s, xc = 40 + s * E, a = s * (B + D) / 2, b = s * (B - D) / 2, yb = kTop + s * H1,
                 yh = kTop + s * H2;
    p.line(xc - a - 10, yb, xc + a + 10, yb, kGreen);
    p.path({{xc - a, yb}, {xc - a, kTop}, {xc - b, kTop}, {xc - b, yb}}, kGreen);
    p.width_below(xc - a, xc - b, yb);
    p.label(xc - s * B / 2 - 1, yb + 4, "D");
    p.path({{xc + b, yb}, {xc + b, kTop}, {xc + a, kTop}, {xc + a, yb}}, kGreen);
    p.width_below(xc + b, xc + a, yb);
    p.label(xc + s * B / 2 - 1, yb + 4, "D");
    p.spacing(xc - s * B / 2, xc + s * B / 2);
    p.line(xc - b, yh, xc + b, yh, kGreen);
    p.line(xc - b, yh + s * D, xc + b, yh + s * D, kGreen);
    p.line(xc + a + 1, kTop, xc + a + 11, kTop, kRed);
    p.line(xc + a + 1, yb, xc + a + 11, yb, kRed);
    p.line(xc + a + 9, kTop, xc + a + 9, yb, kRed);
    p.label(xc + a + 10, (kTop + yb) / 2, "H1");
    p.line(xc + a + 1, kTop, xc + a + 11, kTop, kRed);
    p.line(xc + a + 1, yh, xc + a + 6, yh, kRed);
    p.line(xc + a + 4, kTop, xc + a + 4, yh, kRed);
    p.label(xc + a + 5, (kTop + yh) / 2, "H2");
}

void draw_pile_longitudinal_5(const PileSketch& k, double D, double H1) {
    const Pen p(k);
    column_side(p, D, kTop + p.s * H1, "D");
}

void draw_pile_longitudinal_6(const PileSketch& k, double T, double H1) {
    const Pen p(k);
    column_side(p, T, kTop + p.s * H1, "T");
}

void draw_pile_transverse_7_8(const PileSketch& k, double E, int16_t N, double D, const ColumnDistances& L, double H1) {
    const Pen p(k);
    const double s = p.s, xc = 40 + s * E, yb = kTop + s * H1, w = s * D;
    double sum = 0;
    for (int i = 1; i <= N - 1 && i < static_cast<int>(L.size()); ++i) sum += L[static_cast<size_t>(i)];
    const double half = s * (sum + D) / 2;
    p.line(xc - half - 10, yb, xc + half + 10, yb, kGreen);
    double x = xc - half;
    for (int i = 1; i <= N && i < static_cast<int>(L.size()); ++i) {
        column_front(p, x, w, kTop, yb, true);
        const double step = i < N ? s * L[static_cast<size_t>(i)] : 0;
        if (i < N) p.spacing(x + w / 2, x + w / 2 + step);
        x += step;
    }
}

void draw_pile_longitudinal_7(const PileSketch& k, double D, double H1) { draw_pile_longitudinal_5(k, D, H1); }
void draw_pile_longitudinal_8(const PileSketch& k, double T, double H1) { draw_pile_longitudinal_6(k, T, H1); }

void draw_pile_transverse_9_10(const PileSketch& k, double E, int16_t N, double D, double B, double H1, double Ht) {
    const Pen p(k);
    const double s = p.s, xc = 40 + s * E, yb = kTop + s * H1, ys = kTop + s * Ht, W = s * ((N - 1) * B + D);
    const double c = s * ((N - 1) * B / 2 + D), ye = kTop + 0.6 * s * Ht;
    p.line(xc - W / 2 - 10, yb, xc + W / 2 + 10, yb, kGreen);
    p.path({{xc - c, kTop}, {xc + c, kTop}, {xc + c, ye}, {xc + W / 2, ys}, {xc - W / 2, ys}, {xc - c, ye}, {xc - c, kTop}},
           kGreen);
    for (int i = 1; i <= N; ++i) {
        const double x = xc - W / 2 + (i - 1) * s * B;
        column_front(p, x, s * D, ys, yb, false);
        if (i < N) p.spacing(x + s * D / 2, x + s * D / 2 + s * B);
    }
}

void draw_pile_longitudinal_9(const PileSketch& k, double D, double H1, double Ht) { cap_side(k, D, H1, Ht, "D"); }
void draw_pile_longitudinal_10(const PileSketch& k, double T, double H1, double Ht) { cap_side(k, T, H1, Ht, "T"); }

void draw_pile_sketch(const PileSketch& k, int16_t type, double e, const std::array<double, 11>& J,
                      const ColumnDistances& L) {
    if (type == 11) {
        k.box.cls();
        return;
    }
    if (type < 0 || type > 10) return;
    draw_pile_axes(k);
    const int16_t N = type >= 7 ? column_count(J[1]) : 0;
    switch (type) {
        case 0: draw_pile_type0(k, e, J[1], J[2], J[3], J[4], J[7]); break;
        case 1: draw_pile_type1(k, e, J[1], J[2], J[3], J[4], J[7], J[8]); break;
        case 2: draw_pile_type2(k, e, J[1], J[2], J[3], J[4], J[7], J[8]); break;
        case 3: draw_pile_type3(k, e, J[1], J[2], J[3], J[4], J[7], J[8]); break;
        case 4: draw_pile_type4(k, e, J[1], J[2], J[3], J[4], J[5], J[6], J[7], J[8]); break;
        case 5:
            draw_pile_transverse_5_6(k, e, J[1], J[2], J[3], J[4]);
            draw_pile_longitudinal_5(k, J[1], J[3]);
            break;
        case 6:
            draw_pile_transverse_5_6(k, e, J[1], J[2], J[3], J[4]);
            draw_pile_longitudinal_6(k, J[7], J[3]);
            break;
        case 7:
            draw_pile_transverse_7_8(k, e, N, J[2], L, J[4]);
            draw_pile_longitudinal_7(k, J[2], J[4]);
            break;
        case 8:
            draw_pile_transverse_7_8(k, e, N, J[2], L, J[4]);
            draw_pile_longitudinal_8(k, J[7], J[4]);
            break;
        case 9:
            draw_pile_transverse_9_10(k, e, N, J[2], J[3], J[4], J[7]);
            draw_pile_longitudinal_9(k, J[2], J[4], J[7]);
            break;
        default:
            draw_pile_transverse_9_10(k, e, N, J[2], J[3], J[4], J[7]);
            draw_pile_longitudinal_10(k, J[8], J[4], J[7]);
            break;
    }
}

}  // namespace dalmetorn::stage_piers
