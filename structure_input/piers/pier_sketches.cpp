#include "structure_input/piers/pier_sketches.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <string>
#include <utility>

#include "runtime/forms/color.h"

namespace qorvi {
namespace {

constexpr int kGreen = 2, kCyan = 11, kRed = 12;

using Point = std::pair<double, double>;

// The drawing values of one routine: the unit, a metre and the reference lines.
struct Frame {
    explicit Frame(PierPicture& p) : p(p), box(p.box) {
        u = p.sketch_unit = box.width() / 200.0;
        m = p.sketch_scale * u;
        Y0 = 10 * u;
        Yt = Y0 + p.pier_top_depth * m;
        Xc = 40 * u + p.deck_centre_offset * m;
        Xp = Xc + p.eccentricity * m;
        Zc = 130 * u;
    }
    PierPicture& p;
    forms::PictureBox& box;
    double u, m, Y0, Yt, Xc, Xp, Zc;

    static forms::Pt pt(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }
    void segment(double x1, double y1, double x2, double y2, forms::Color colour) const {
        box.line(pt(x1, y1), pt(x2, y2), colour);
    }
    void segment(double x1, double y1, double x2, double y2, int colour) const {
        segment(x1, y1, x2, y2, forms::QBColor(colour));
    }
    void polyline(std::initializer_list<Point> points, int colour) const {
        const Point* first = points.begin();
        box.line(pt(first[0].first, first[0].second), pt(first[1].first, first[1].second), forms::QBColor(colour));
        for (const Point* q = first + 2; q != points.end(); ++q) box.line_to(pt(q->first, q->second), forms::QBColor(colour));
    }
    void label(double x, double y, const std::string& text) const {
        box.set_current_x(static_cast<float>(x));
        box.set_current_y(static_cast<float>(y));
        box.print(text);
    }
    // A closed rectangle: bottom edge left to right, right edge up, top edge to the left, left
    // edge down.
    void rectangle(double xl, double xr, double yt, double yb, int colour) const {
        polyline({{xl, yb}, {xr, yb}, {xr, yt}, {xl, yt}, {xl, yb}}, colour);
    }
    // Extension lines at x1 and x2 from y1 to y2 and the dimension line at yd.
    void dimension(double x1, double x2, double y1, double y2, double yd) const {
        segment(x1, y1, x1, y2, kRed);
        segment(x2, y1, x2, y2, kRed);
        segment(x1, yd, x2, yd, kRed);
    }
    // Width dimension under x1..x2 at the bottom yb.
    void width_under(double x1, double x2, double yb) const { dimension(x1, x2, yb + 2 * u, yb + 8 * u, yb + 5 * u); }
    // Centre distance over two column centres, labelled "B".
    void centre_distance(double x1, double x2) const {
        dimension(x1, x2, Yt - 8 * u, Yt - 2 * u, Yt - 6 * u);
        label((x1 + x2) / 2 - u, Yt - 11 * u, "B");
    }
    // Height dimension at x0 between the levels ya and yb.
    void height_at(double x0, double ya, double yb, const std::string& text) const {
        segment(x0, ya, x0 + 8 * u, ya, kRed);
        segment(x0, yb, x0 + 8 * u, yb, kRed);
        segment(x0 + 5 * u, ya, x0 + 5 * u, yb, kRed);
        label(x0 + 5 * u, (ya + yb) / 2, text);
    }
};

// ---- Single columns --------------------------------------------------------------------

struct Levels {
    double Yh, Yb;
};

Levels single_levels(const Frame& f, double H1, double H2) {
    return {f.Yt + H1 * f.m, f.Yt + (H1 + H2) * f.m};
}

void column_outline(const Frame& f, double C, double a1, double a2, const Levels& y) {
    f.polyline({{C - a2, y.Yh}, {C + a2, y.Yh}, {C + a2, y.Yb}, {C - a2, y.Yb}, {C - a2, y.Yh}, {C - a1, f.Yt},
                {C + a1, f.Yt}, {C + a2, y.Yh}},
               kGreen);
}

void top_width(const Frame& f, double C, double a, double Yd, double delta, const std::string& text) {
    f.dimension(C - a, C + a, f.Yt - 8 * f.u, f.Yt - 2 * f.u, Yd);
    f.label(C + a + 2 * f.u, Yd - delta, text);
}

void bottom_width(const Frame& f, double C, double a, double Yb, const std::string& text) {
    f.width_under(C - a, C + a, Yb);
    f.label(C + a + 2 * f.u, Yb + 3 * f.u, text);
}

void single_height(const Frame& f, double C, double a1, const Levels& y, double H2) {
    const double Xs = C + a1 + 10 * f.u;
    for (double level : {f.Yt, y.Yb, y.Yh}) f.segment(Xs, level, Xs + 8 * f.u, level, kRed);
    f.segment(Xs + 5 * f.u, f.Yt, Xs + 5 * f.u, y.Yb, kRed);
    f.label(Xs + 7 * f.u, (f.Yt + y.Yh) / 2 - 2 * f.u, "H1>0");
    if (H2 > 0) f.label(Xs + 7 * f.u, (y.Yh + y.Yb) / 2 - 2 * f.u, "H2≥0");
}

// The base sketch of a single column; the lower part of the longitudinal view is `lower_long`
// wide and its dimension labelled `lower_label`.
void single_column(PierPicture& p, double D1, double D2, double H1, double H2, double T1, double lower_long,
                   const std::string& lower_label) {
    const Frame f(p);
    const Levels y = single_levels(f, H1, H2);
    const double a1 = D1 * f.m / 2, a2 = D2 * f.m / 2;
    column_outline(f, f.Xp, a1, a2, y);
    top_width(f, f.Xp, a1, f.Yt - 6 * f.u, 3 * f.u, "D1");
    bottom_width(f, f.Xp, a2, y.Yb, "D2");
    single_height(f, f.Xp, a1, y, H2);
    const double t1 = T1 * f.m / 2, t2 = lower_long * f.m / 2;
    column_outline(f, f.Zc, t1, t2, y);
    top_width(f, f.Zc, t1, f.Yt - 5 * f.u, 2 * f.u, "T1");
    bottom_width(f, f.Zc, t2, y.Yb, lower_label);
    single_height(f, f.Zc, t1, y, H2);
    f.segment(f.Zc, f.Yt, f.Zc, y.Yb + 5 * f.u, kCyan);
}

// Where the rounded or pointed ends meet the flat faces.
void end_lines(PierPicture& p, double D1, double D2, double H1, double H2, double T1, double T2) {
    const Frame f(p);
    const Levels y = single_levels(f, H1, H2);
    for (double side : {-1.0, 1.0}) {
        const double top = f.Xp + side * (D1 - T1) * f.m / 2, low = f.Xp + side * (D2 - T2) * f.m / 2;
        f.polyline({{top, f.Yt}, {low, y.Yh}, {low, y.Yb}}, kGreen);
    }
}

// The grid of an icon box: x across 160 units, y up 100 units from the bottom edge.
struct Icon {
    explicit Icon(forms::PictureBox& b) : box(b), w(b.width()), h(b.height()) {}
    forms::PictureBox& box;
    double w, h;
    forms::Pt pt(double x, double y) const {
        return {static_cast<float>(x * w / 160), static_cast<float>(h - y * h / 100)};
    }
    void line(double x1, double y1, double x2, double y2, int colour = kGreen) const {
        box.line(pt(x1, y1), pt(x2, y2), forms::QBColor(colour));
    }
    void chain(std::initializer_list<Point> points, int colour = kGreen) const {
        const Point* q = points.begin();
        box.line(pt(q[0].first, q[0].second), pt(q[1].first, q[1].second), forms::QBColor(colour));
        for (q += 2; q != points.end(); ++q) box.line_to(pt(q->first, q->second), forms::QBColor(colour));
    }
    void rect(double x1, double y1, double x2, double y2) const {
        box.line(pt(x1, y1), pt(x2, y2), forms::QBColor(kGreen), forms::LineShape::Box);
    }
    // A circle whose radius is in vertical grid units, or horizontal ones.
    void circle(double x, double y, double r, bool horizontal = false) const {
        box.circle(pt(x, y), static_cast<float>(horizontal ? r * w / 160 : r * h / 100), forms::QBColor(kGreen));
    }
    // Three column boxes from y = bottom to y = top and the cyan axes with the column symbols.
    void columns(double top) const {
        line(10, 10, 65, 10);
        for (double x : {19.0, 34.0, 49.0}) rect(x, top, x + 7, 10);
        line(90, 60, 150, 60, kCyan);
        line(90, 40, 150, 40, kCyan);
        line(120, 80, 120, 20, kCyan);
        for (double x : {105.0, 120.0, 135.0}) circle(x, 60, 5);
        for (double x : {101.0, 116.0, 131.0}) rect(x, 45, x + 8, 35);
    }
};

}  // namespace

double sketch_scale_for(double DKMAX, double depth) {
    double scale = 0;
    for (double extent : {DKMAX, depth})
        if (extent > 0 && (scale == 0 || 60 / extent < scale)) scale = 60 / extent;
    return scale;
}

void draw_pier_frame(PierPicture& p) {
    const Frame f(p);
    const double u = f.u;
    p.box.cls();
    f.segment(3 * u, 10 * u, 90 * u, 10 * u, kCyan);
    f.polyline({{90 * u, 10 * u}, {85 * u, 11 * u}, {85 * u, 9 * u}, {90 * u, 10 * u}}, kCyan);
    f.label(f.Xp + 40 * u, 3 * u, "横桥向 X");
    draw_support_outline(p, f.Xc, f.Y0);
    for (double x : {f.Xc, f.Zc}) {
        f.segment(x, f.Yt - 10 * u, x, f.Yt + 70 * u, kCyan);
        f.polyline({{x, f.Yt + 70 * u}, {x + u, f.Yt + 65 * u}, {x - u, f.Yt + 65 * u}, {x, f.Yt + 70 * u}}, kCyan);
        f.label(x + 1.5 * u, f.Yt + 65 * u, "Y");
    }
    f.segment(120 * u, 10 * u, 180 * u, 10 * u, kCyan);
    f.polyline({{180 * u, 10 * u}, {177 * u, 11 * u}, {177 * u, 9 * u}, {180 * u, 10 * u}}, kCyan);
    f.label(130 * u, 3 * u, "顺桥向，线路前进方向 Z");
}

void draw_support_outline(PierPicture& p, double x0, double y0) {
    const double m = p.sketch_scale * p.sketch_unit;
    p.box.pset(Frame::pt(x0, y0));
    const size_t count = std::min(p.outline_x.size(), p.outline_y.size());
    for (size_t i = 0; i < count; ++i)
        p.box.line_to(Frame::pt(x0 + p.outline_x[i] * m, y0 + p.outline_y[i] * m), forms::QBColor(kGreen));
}

void sketch_circular_column(PierPicture& p, double D1, double D2, double H1, double H2, double T1) {
    single_column(p, D1, D2, H1, H2, T1, D2, "D2");
}

void sketch_rect_column(PierPicture& p, double D1, double D2, double H1, double H2, double T1, double T2) {
    single_column(p, D1, D2, H1, H2, T1, T2, "T2");
}

void sketch_semicircle_end_column(PierPicture& p, double D1, double D2, double H1, double H2, double T1,
                                  double T2) {
    sketch_rect_column(p, D1, D2, H1, H2, T1, T2);
    end_lines(p, D1, D2, H1, H2, T1, T2);
}

void sketch_pointed_column(PierPicture& p, double D1, double D2, double H1, double H2, double T1, double T2) {
    sketch_semicircle_end_column(p, D1, D2, H1, H2, T1, T2);
    const Frame f(p);
    f.segment(f.Zc, f.Yt, f.Zc, single_levels(f, H1, H2).Yb, kGreen);
}

void sketch_v_column(PierPicture& p, double D1, double D2, double H1, double H2, double VB, double VH, double T1,
                     double T2) {
    sketch_rect_column(p, D1, D2, H1, H2, T1, T2);
    const Frame f(p);
    const double u = f.u, xl = f.Xp - VB * f.m / 2, xr = f.Xp + VB * f.m / 2, Yv = f.Yt + VH * f.m;
    f.polyline({{xl, f.Yt}, {f.Xp, Yv}, {xr, f.Yt}}, kGreen);
    f.segment(xr, f.Yt, xl, f.Yt, p.box.back_color());
    f.dimension(xl, xr, f.Yt + 2 * u, f.Yt + 6 * u, f.Yt + 4 * u);
    f.label(f.Xp - 2 * u, f.Yt - 2 * u, "VB");
    f.segment(xl - 3 * u, f.Yt, xl - 3 * u, Yv, kRed);
    f.segment(xl - 6 * u, Yv, f.Xp - 3 * u, Yv, kRed);
    f.label(xl - 6 * u, (f.Yt + Yv) / 2 - 2 * u, "VH");
}

void sketch_h_transverse(PierPicture& p, double D, double B, double H, double H1) {
    const Frame f(p);
    const double u = f.u, m = f.m, Xp = f.Xp, Yt = f.Yt, Yb = Yt + H * m;
    const double L = (D + B) / 2 * m, I = (B - D) / 2 * m;
    f.segment(Xp - L - 10 * u, Yb, Xp + L + 10 * u, Yb, kGreen);
    f.polyline({{Xp - L, Yb}, {Xp - L, Yt}, {Xp - I, Yt}, {Xp - I, Yb}}, kGreen);
    f.width_under(Xp - L, Xp - I, Yb);
    f.label(Xp - B / 2 * m - u, Yb + 4 * u, "D");
    f.polyline({{Xp + I, Yb}, {Xp + I, Yt}, {Xp + L, Yt}, {Xp + L, Yb}}, kGreen);
    f.width_under(Xp + I, Xp + L, Yb);
    f.label(Xp + B / 2 * m - u, Yb + 4 * u, "D");
    f.centre_distance(Xp - B / 2 * m, Xp + B / 2 * m);
    f.segment(Xp - I, Yt + H1 * m, Xp + I, Yt + H1 * m, kGreen);
    f.segment(Xp - I, Yt + (H1 + D) * m, Xp + I, Yt + (H1 + D) * m, kGreen);
    const double x0 = Xp + L + u;
    f.segment(x0, Yt, x0 + 10 * u, Yt, kRed);
    f.segment(x0, Yb, x0 + 10 * u, Yb, kRed);
    f.segment(x0 + 8 * u, Yt, x0 + 8 * u, Yb, kRed);
    f.label(x0 + 9 * u, (Yt + Yb) / 2, "H");
    f.segment(x0, Yt, x0 + 10 * u, Yt, kRed);
    f.segment(x0, Yt + H1 * m, x0 + 5 * u, Yt + H1 * m, kRed);
    f.segment(x0 + 3 * u, Yt, x0 + 3 * u, Yt + H1 * m, kRed);
    f.label(x0 + 4 * u, Yt + H1 / 2 * m, "H1 > 0");
}

namespace {

// The side view of an H pier: the column w wide, its height dimension right of the column's
// diameter D; the label "H" stands at label_y.
void h_longitudinal(PierPicture& p, double D, double H, double w, const std::string& width_label, bool circular) {
    const Frame f(p);
    const double u = f.u, m = f.m, c = f.Zc, yt = f.Yt, yb = yt + H * m;
    const double xl = c - w / 2 * m, xr = c + w / 2 * m, xd = c + D / 2 * m + 10 * u;
    f.rectangle(xl, xr, yt, yb, kGreen);
    f.width_under(xl, xr, yb);
    f.label(xl + u, yb + 4 * u, width_label);
    f.segment(xd, yt, xd + 8 * u, yt, kRed);
    f.segment(xd + 5 * u, yt, xd + 5 * u, yb, kRed);
    f.segment(xd, yb, xd + 8 * u, yb, kRed);
    f.label(xd + 5 * u, (circular ? 20 * u : yt) + H / 2 * m, "H");
}

// The side view of free-standing columns, w wide.
void multi_longitudinal(PierPicture& p, double w, double H, const std::string& width_label) {
    const Frame f(p);
    const double u = f.u, m = f.m, Yb = f.Yt + H * m, xl = f.Zc - w / 2 * m, xr = f.Zc + w / 2 * m;
    f.rectangle(xl, xr, f.Yt, Yb, kGreen);
    f.width_under(xl, xr, Yb);
    f.label(xl + u, Yb + 4 * u, width_label);
    f.height_at(xr + 10 * u, f.Yt, Yb, "H");
}

// The side view of columns under a cap beam that overhangs the column by e on each side.
void cap_longitudinal(PierPicture& p, double w, double e, double H, double Ht, const std::string& width_label) {
    const Frame f(p);
    const double u = f.u, m = f.m, Yt = f.Yt, Yb = Yt + H * m, Yc = Yt + Ht * m;
    const double xl = f.Zc - w / 2 * m, xr = f.Zc + w / 2 * m;
    f.rectangle(f.Zc - (w / 2 + e) * m, f.Zc + (w / 2 + e) * m, Yt, Yc, kGreen);
    f.polyline({{xl, Yc}, {xl, Yb}, {xr, Yb}, {xr, Yc}}, kGreen);
    f.width_under(xl, xr, Yb);
    f.label(xl + u, Yb + 4 * u, width_label);
    f.height_at(xr + 10 * u, Yt, Yb, "H");
    f.height_at(xr + 2 * u, Yt, Yc, "Ht");
}

}  // namespace

void sketch_h_round_longitudinal(PierPicture& p, double D, double H) { h_longitudinal(p, D, H, D, "D", true); }

void sketch_h_rect_longitudinal(PierPicture& p, double D, double H, double T) {
    h_longitudinal(p, D, H, T, "T", false);
}

void sketch_multi_transverse(PierPicture& p, int16_t N, double D, const std::vector<double>& spacing, double H) {
    const Frame f(p);
    const double u = f.u, m = f.m, Yt = f.Yt, Yb = Yt + H * m;
    auto distance = [&spacing](int i) { return i >= 1 && i <= static_cast<int>(spacing.size()) ? spacing[i - 1] : 0.0; };
    double S = 0;
    for (int i = 1; i <= N - 1; ++i) S += distance(i);
    const double half = (S + D) / 2 * m;
    f.segment(f.Xp - half - 10 * u, Yb, f.Xp + half + 10 * u, Yb, kGreen);
    double x = f.Xp - half;
    for (int i = 1; i <= N; ++i) {
        f.polyline({{x, Yb}, {x, Yt}, {x + D * m, Yt}, {x + D * m, Yb}}, kGreen);
        f.width_under(x, x + D * m, Yb);
        f.label(x + D / 2 * m - u, Yb + u, "D");
        if (i < N) f.centre_distance(x + D / 2 * m, x + D / 2 * m + distance(i) * m);
        x += distance(i) * m;
    }
}

void sketch_multi_round_longitudinal(PierPicture& p, double D, double H) { multi_longitudinal(p, D, H, "D"); }
void sketch_multi_rect_longitudinal(PierPicture& p, double T, double H) { multi_longitudinal(p, T, H, "T"); }

void sketch_multi_cap_transverse(PierPicture& p, int16_t N, double D, double B, double H, double Ht) {
    const Frame f(p);
    const double u = f.u, m = f.m, Xp = f.Xp, Yt = f.Yt, Yb = Yt + H * m, Yc = Yt + Ht * m;
    const double W = ((N - 1) * B + D) * m, L = ((N - 1) / 2.0 * B + D) * m;
    f.segment(Xp - W / 2 - 10 * u, Yb, Xp + W / 2 + 10 * u, Yb, kGreen);
    f.polyline({{Xp - L, Yt}, {Xp + L, Yt}, {Xp + L, Yt + 0.6 * Ht * m}, {Xp + W / 2, Yc}, {Xp - W / 2, Yc},
                {Xp - L, Yt + 0.6 * Ht * m}, {Xp - L, Yt}},
               kGreen);
    double x = Xp - W / 2;
    for (int i = 1; i <= N; ++i) {
        f.segment(x, Yb, x, Yc, kGreen);
        f.segment(x + D * m, Yc, x + D * m, Yb, kGreen);
        f.width_under(x, x + D * m, Yb);
        f.label(x + D / 2 * m - u, Yb + u, "D");
        if (i < N) f.centre_distance(x + D / 2 * m, x + (D / 2 + B) * m);
        x += B * m;
    }
}

void sketch_multi_cap_round_longitudinal(PierPicture& p, double D, double H, double Ht) {
    cap_longitudinal(p, D, 0.1, H, Ht, "D");
}

void sketch_multi_cap_rect_longitudinal(PierPicture& p, double T, double H, double Ht) {
    cap_longitudinal(p, T, 0.2, H, Ht, "T");
}

void sketch_embankment_abutment(PierPicture& p, double DKMAX) {
    const Frame f(p);
    const double u = f.u, m = f.m, Xp = f.Xp, Yt = f.Yt, K = DKMAX, yB = Yt + 4 * m;
    p.box.line(Frame::pt(Xp - K / 2 * m, Yt), Frame::pt(Xp + K / 2 * m, Yt + m), forms::QBColor(kGreen),
               forms::LineShape::Box);
    for (double side : {-1.0, 1.0}) {
        const double x = Xp + side * (K - 0.5) / 2 * m;
        f.segment(x, Yt + m, x, Yt + 4 * m, kGreen);
    }
    f.polyline({{Xp - K / 2 * m - 8 * u, yB}, {Xp - 5 * u, yB}, {Xp - 5 * u, yB + 5 * u}, {Xp + 5 * u, yB - 5 * u},
                {Xp + 5 * u, yB}, {Xp + K / 2 * m + 8 * u, yB}},
               kGreen);
}

void sketch_support(PierPicture& p, int16_t shape, const SketchDims& s, double DKMAX) {
    draw_pier_frame(p);
    const auto& P = s.P;
    switch (shape) {
        case SINGLE_VAR_CIRCLE: sketch_circular_column(p, P[1], P[2], P[3], P[4], P[7]); break;
        case SINGLE_VAR_RECT: sketch_rect_column(p, P[1], P[2], P[3], P[4], P[7], P[8]); break;
        case SINGLE_VAR_SEMICIRCLE_END: sketch_semicircle_end_column(p, P[1], P[2], P[3], P[4], P[7], P[8]); break;
        case SINGLE_VAR_POINTED: sketch_pointed_column(p, P[1], P[2], P[3], P[4], P[7], P[8]); break;
        case SINGLE_VY_RECT: sketch_v_column(p, P[1], P[2], P[3], P[4], P[5], P[6], P[7], P[8]); break;
        case H_TWIN_CIRCLE:
            sketch_h_transverse(p, P[1], P[2], P[3], P[4]);
            sketch_h_round_longitudinal(p, P[1], P[3]);
            break;
        case H_TWIN_RECT:
            sketch_h_transverse(p, P[1], P[2], P[3], P[4]);
            sketch_h_rect_longitudinal(p, P[1], P[3], P[7]);
            break;
        case MULTI_CIRCLE:
            sketch_multi_transverse(p, s.N, P[2], s.spacing, P[4]);
            sketch_multi_round_longitudinal(p, P[2], P[4]);
            break;
        case MULTI_RECT:
            sketch_multi_transverse(p, s.N, P[2], s.spacing, P[4]);
            sketch_multi_rect_longitudinal(p, P[7], P[4]);
            break;
        case MULTI_CAP_CIRCLE:
            sketch_multi_cap_transverse(p, s.N, P[2], P[3], P[4], P[7]);
            sketch_multi_cap_round_longitudinal(p, P[2], P[4], P[7]);
            break;
        case MULTI_CAP_RECT:
            sketch_multi_cap_transverse(p, s.N, P[2], P[3], P[4], P[7]);
            sketch_multi_cap_rect_longitudinal(p, P[8], P[4], P[7]);
            break;
        case EMBANKMENT_ABUTMENT: sketch_embankment_abutment(p, DKMAX); break;
        default: break;
    }
}

// ---- Icons -------------------------------------------------------------------------------

void draw_icon_single_columns(forms::PictureBox& box) {
    const Icon g(box);
    g.line(10, 10, 110, 10);
    g.chain({{20, 10}, {17, 90}, {38, 90}, {35, 10}});
    g.chain({{50, 10}, {53, 90}, {65, 90}, {68, 10}});
    g.chain({{80, 10}, {80, 60}, {75, 90}, {100, 90}, {95, 60}, {95, 10}});
    for (double y : {80.0, 60.0, 40.0, 20.0}) g.line(100, y, 140, y, kCyan);
    g.line(120, 95, 120, 10, kCyan);
    g.circle(120, 80, 10);
    g.rect(112.5, 65, 127.5, 55);
    // The rounded ends: half circles of radius 5 about (115, 40) and (125, 40), ten pieces each.
    for (double start : {90.0, -90.0}) {
        const double cx = start > 0 ? 115 : 125;
        for (int k = 0; k < 10; ++k) {
            const double a1 = (start + 18 * k) * 3.14159 / 180, a2 = (start + 18 * (k + 1)) * 3.14159 / 180;
            g.line(cx + 5 * std::cos(a1), 40 + 5 * std::sin(a1), cx + 5 * std::cos(a2), 40 + 5 * std::sin(a2));
        }
    }
    g.line(115, 45, 125, 45);
    g.line(115, 35, 125, 35);
    g.chain({{113, 15}, {127, 15}, {130, 20}, {127, 25}, {113, 25}, {110, 20}, {113, 15}});
}

void draw_icon_vy_column(forms::PictureBox& box) {
    const Icon g(box);
    g.line(10, 10, 110, 10);
    g.chain({{30, 10}, {30, 60}, {25, 90}, {32.5, 90}, {37.5, 60}, {42.5, 90}, {50, 90}, {45, 60}, {45, 10}});
    g.rect(112.5, 65, 127.5, 55);
}

void draw_icon_h_twin(forms::PictureBox& box) {
    const Icon g(box);
    g.line(10, 10, 65, 10);
    g.chain({{25, 10}, {25, 90}, {35, 90}, {35, 10}});
    g.chain({{40, 10}, {40, 90}, {50, 90}, {50, 10}});
    g.line(35, 70, 40, 70);
    g.line(35, 80, 40, 80);
    g.line(100, 40, 140, 40, kCyan);
    g.line(100, 60, 140, 60, kCyan);
    g.line(120, 80, 120, 20, kCyan);
    g.circle(112.5, 60, 5, true);
    g.circle(127.5, 60, 5, true);
    g.line(117.5, 63, 122.5, 63);
    g.line(117.5, 57, 122.5, 57);
    g.rect(107.5, 45, 117.5, 35);
    g.rect(122.5, 45, 132.5, 35);
    g.line(117.5, 43, 122.5, 43);
    g.line(117.5, 37, 122.5, 37);
}

void draw_icon_columns(forms::PictureBox& box) { Icon(box).columns(90); }

void draw_icon_cap_beam(forms::PictureBox& box) {
    const Icon g(box);
    g.columns(80);
    g.chain({{15, 90}, {60, 90}, {60, 82}, {56, 80}, {19, 80}, {15, 82}});
    box.line(g.pt(15, 82), g.pt(15, 90));
}

void draw_icon_abutment(forms::PictureBox& box) {
    const Icon g(box);
    g.line(10, 40, 140, 40);
    g.chain({{15, 40}, {40, 60}, {100, 60}, {125, 40}});
    g.rect(40, 55, 100, 50);
    g.line(45, 50, 45, 40);
    g.line(95, 50, 95, 40);
}

void ROTXY(double X0, double Y0, double& X, double& Y, double Angle) {
    const double a = Angle * 3.14159 / 180;
    const double dx = X - X0, dy = Y - Y0;
    X = X0 + dx * std::cos(a) + dy * std::sin(a);
    Y = Y0 - dx * std::sin(a) + dy * std::cos(a);
}

}  // namespace qorvi
