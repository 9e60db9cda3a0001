#include "structure_input/hollow_slab/hollow_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"

namespace qorvi {
namespace {

constexpr double kPi = 3.14159265, kTwoPi = 6.2831853, kHalfPi = 1.570796325, kThreeHalvesPi = 4.712388975;

// Drawing in twips on one box at one scale.
struct Pen {
    forms::PictureBox& box;
    double s;
    double m(double metres) const { return metres * s; }
    void line(double x1, double y1, double x2, double y2, int colour) const {
        box.line({static_cast<float>(x1), static_cast<float>(y1)}, {static_cast<float>(x2), static_cast<float>(y2)},
                 forms::QBColor(colour));
    }
    void mark(double x1, double y1, double x2, double y2) const { line(x1, y1, x2, y2, 12); }
    void to(double x, double y, int colour) const {
        box.line_to({static_cast<float>(x), static_cast<float>(y)}, forms::QBColor(colour));
    }
    void text(double x, double y, const std::string& t) const {
        box.set_current_x(static_cast<float>(x));
        box.set_current_y(static_cast<float>(y));
        box.print(t);
    }
    void polygon(const double* x, const double* y, int n) const {
        box.set_current_x(static_cast<float>(x[n - 1]));
        box.set_current_y(static_cast<float>(y[n - 1]));
        for (int i = 0; i < n; ++i) to(x[i], y[i], 2);
    }
    void circle(double cx, double cy, double r) const {
        box.circle({static_cast<float>(cx), static_cast<float>(cy)}, static_cast<float>(r), forms::QBColor(2));
    }
    void arc(double cx, double cy, double r, double from, double to_angle) const {
        box.circle({static_cast<float>(cx), static_cast<float>(cy)}, static_cast<float>(r), forms::QBColor(2),
                   static_cast<float>(from), static_cast<float>(to_angle));
    }
};

// The eight points of a hole from xl to xr with chamfered top (bt x ht) and bottom (bb x hb)
// corners, top at yt and height h00, all in twips.
void chamfered_polygon(const Pen& p, double xl, double xr, double yt, double h00, double ht, double bt, double hb,
                       double bb, bool with_top = true) {
    const double x[8] = {xl + bt, xl, xl, xl + bb, xr - bb, xr, xr, xr - bt};
    const double y[8] = {yt, yt + ht, yt + h00 - hb, yt + h00, yt + h00, yt + h00 - hb, yt + ht, yt};
    if (with_top) {
        p.polygon(x, y, 8);
        return;
    }
    // Points 2 to 7 only: the top is an arch.
    p.box.set_current_x(static_cast<float>(x[1]));
    p.box.set_current_y(static_cast<float>(y[1]));
    for (int i = 2; i <= 6; ++i) p.to(x[i], y[i], 2);
}

// The mark of the top plate thickness from the slab top down to depth `to_depth`, with its
// text; with `cross`, a short cross line of 0.8 hol_gap at the top of the holes.
void top_plate_mark(const Pen& p, double x0, double y0, const HollowSlab& sl, double to_depth, const char* text,
                    bool cross) {
    p.mark(x0, y0, x0, y0 + p.m(to_depth));
    if (cross) p.mark(x0 - p.m(0.4 * sl.hol_gap), y0 + p.m(sl.hol_T1), x0 + p.m(0.4 * sl.hol_gap), y0 + p.m(sl.hol_T1));
    p.text(x0, y0 + p.m(0.1 * sl.hol_T1), text);
}

// Width B00 under a hole from xa to xa + B00 and the hole height H00 at the right.
void hole_size_marks(const Pen& p, double x0, double y0, const HollowSlab& sl, double xa, double b00_text_x,
                     double h00_from, double h00_text_x) {
    const double T = sl.hol_T1, H = sl.H, T2 = H - sl.H00 - T, F = sl.B2 / 2 - sl.B00 / 2;
    const double xb = xa + p.m(sl.B00);
    p.mark(xa, y0 + p.m(H - 0.2 * T2), xb, y0 + p.m(H - 0.2 * T2));
    for (double x : {xa, xb}) p.mark(x, y0 + p.m(H - 1.2 * T2), x, y0 + p.m(H - 0.1 * T2));
    p.text(b00_text_x, y0 + p.m(T + sl.H00 + 0.1 * T2), " B00");
    const double xh = x0 + p.m(sl.B1 / 2 + 0.2 * F);
    p.mark(xh, y0 + p.m(T), xh, y0 + p.m(T + sl.H00));
    for (double y : {T, T + sl.H00}) p.mark(h00_from, y0 + p.m(y), x0 + p.m(sl.B1 / 2 + 0.4 * F), y0 + p.m(y));
    p.text(h00_text_x, y0 + p.m(T + 0.4 * sl.H00), "H00");
}

// The bottom chamfer BB x HB at the hole's bottom left corner.
void bottom_chamfer_marks(const Pen& p, double x0, double y0, const HollowSlab& sl) {
    const double T = sl.hol_T1, T2 = sl.H - sl.H00 - T;
    const double xl = x0 - p.m(sl.B00 / 2);
    p.mark(xl, y0 + p.m(T + sl.H00 - sl.HB), xl + p.m(sl.BB), y0 + p.m(T + sl.H00 - sl.HB));
    p.box.line_to({static_cast<float>(xl + p.m(sl.BB)), static_cast<float>(y0 + p.m(T + sl.H00))}, forms::QBColor(12));
    p.text(xl + p.m(0.3 * sl.BB), y0 + p.m(T + sl.H00 - sl.HB - 0.5 * T2), "BB");
    p.text(xl + p.m(1.1 * sl.BB), y0 + p.m(T + sl.H00 - 0.5 * T2), "HB");
}

void hole_marks(const Pen& p, double x0, double y0, const HollowSlab& sl) {
    const double T = sl.hol_T1, H = sl.H, B00 = sl.B00, H00 = sl.H00, R = sl.R, gap = sl.hol_gap;
    const double F = sl.B2 / 2 - B00 / 2;
    switch (sl.hol_type) {
    case 1:
        top_plate_mark(p, x0, y0, sl, T, " T1", false);
        p.mark(x0, y0 + p.m(H / 2), x0 + p.m(R), y0 + p.m(H / 2));
        p.text(x0 + p.m(0.2 * H), y0 + p.m(0.4 * H), " R");
        break;
    case 2: {
        top_plate_mark(p, x0, y0, sl, T, " T11", false);
        const double xh = x0 + p.m(0.7 * sl.B2);
        p.mark(xh, y0 + p.m(T), xh, y0 + p.m(T + H00));
        for (double y : {T, T + H00}) p.mark(x0 + p.m(0.55 * sl.B2), y0 + p.m(y), x0 + p.m(0.75 * sl.B2), y0 + p.m(y));
        p.text(x0 + p.m(0.6 * sl.B2), y0 + p.m(T + 0.5 * H00), "H00");
        p.mark(x0 - p.m(B00 / 2), y0 + p.m(H - 0.5 * T), x0 + p.m(B00 / 2), y0 + p.m(H - 0.5 * T));
        for (double x : {x0 - p.m(B00 / 2), x0 + p.m(B00 / 2)}) p.mark(x, y0 + p.m(H) - 10, x, y0 + p.m(H - T));
        p.text(x0, y0 + p.m(H - T), "B00");
        p.mark(x0 - p.m(sl.D / 2), y0 + p.m(H - 1.5 * T), x0 + p.m(sl.D / 2), y0 + p.m(H - 1.5 * T));
        for (double x : {x0 - p.m(sl.D / 2), x0 + p.m(sl.D / 2)}) p.mark(x, y0 + p.m(H - T) - 10, x, y0 + p.m(H - 2 * T));
        p.text(x0, y0 + p.m(H - 2 * T), "D");
        break;
    }
    case 3:
    case 4: {
        top_plate_mark(p, x0, y0, sl, H / 2 - H00 / 2, " T11", false);
        hole_size_marks(p, x0, y0, sl, x0 - p.m(B00 / 2), x0, x0 + p.m(B00 / 2 + 0.2 * F), x0 + p.m(sl.B1 / 2 + 0.5 * F));
        const double xl = x0 - p.m(B00 / 2);
        if (sl.hol_type == 3) {
            p.mark(xl, y0 + p.m(T + sl.HT), xl + p.m(sl.BT), y0 + p.m(T + sl.HT));
            p.box.line_to({static_cast<float>(xl + p.m(sl.BT)), static_cast<float>(y0 + p.m(T))}, forms::QBColor(12));
            p.text(xl + p.m(0.3 * sl.BT), y0 + p.m(T + 1.1 * sl.HT), "BT");
            p.text(xl + p.m(1.1 * sl.BT), y0 + p.m(T + 0.1 * sl.HT), "HT");
        } else {
            const double xh = x0 + p.m(B00 / 2 + 0.3 * F);
            p.mark(xh, y0 + p.m(T), xh, y0 + p.m(T + sl.HT));
            p.mark(x0 + p.m(B00 / 2 + 0.2 * F), y0 + p.m(T + sl.HT), x0 + p.m(B00 / 2 + 0.4 * F), y0 + p.m(T + sl.HT));
            p.text(x0 + p.m(B00 / 2 + 0.4 * F), y0 + p.m(T + 0.1 * sl.HT), "HT");
        }
        bottom_chamfer_marks(p, x0, y0, sl);
        break;
    }
    case 5:
        p.mark(x0 - p.m(gap / 2), y0 + p.m(T + R), x0 - p.m(gap / 2 + R), y0 + p.m(T + R));
        p.text(x0 - p.m(gap / 2 + 0.8 * R), y0 + p.m(T + 0.5 * R), "R");
        break;
    case 6:
    case 7: {
        top_plate_mark(p, x0, y0, sl, T, " T11", true);
        const double h00_text_x = sl.hol_type == 6 ? x0 + p.m(sl.B1 / 2 + 0.2 * F) + 50 : x0 + p.m(sl.B1 / 2 + 0.5 * F);
        hole_size_marks(p, x0, y0, sl, x0 + p.m(gap / 2), x0 + p.m(gap / 2 + 0.3 * B00), x0 + p.m(gap / 2 + 1.25 * B00),
                        h00_text_x);
        if (sl.hol_type == 6) {
            const double d = (H00 - sl.D22) / 2, xd = x0 + p.m(sl.B1 / 2);
            p.mark(xd, y0 + p.m(T + d), xd, y0 + p.m(T + H00 - d));
            for (double y : {T + d, T + H00 - d}) p.mark(x0 + p.m(gap / 2 + B00) + 100, y0 + p.m(y), xd + 100, y0 + p.m(y));
            p.text(xd - 150, y0 + p.m(T + 0.4 * H00), "D");
        } else {
            const double xl = x0 - p.m(gap / 2 + B00);
            p.mark(xl, y0 + p.m(0.8 * T), xl + p.m(sl.BT), y0 + p.m(0.8 * T));
            for (double x : {xl, xl + p.m(sl.BT)}) p.mark(x, y0 - p.m(0.2 * T), x, y0 + p.m(T));
            p.text(xl + 30, y0, "BT");
            p.mark(xl - 100, y0 + p.m(T), xl - 100, y0 + p.m(T + sl.HT));
            for (double y : {T, T + sl.HT}) p.mark(xl - 200, y0 + p.m(y), xl, y0 + p.m(y));
            p.text(xl - 300, y0 + p.m(T) + 50, "HT");
        }
        break;
    }
    case 8:
        p.mark(x0, y0 + p.m(H / 2), x0 + p.m(R), y0 + p.m(H / 2));
        p.text(x0 + p.m(0.2 * R), y0 + p.m(0.4 * H), " R");
        break;
    default:
        break;
    }
}

}  // namespace

void sketch_plate_detail(forms::PictureBox& box, double s, double x0, double y0, const HollowSlab& sl, bool labelled) {
    const Pen p{box, s};
    RealArray X, Y;
    X.redim(0, 10);
    Y.redim(0, 10);
    middle_plate_outline(sl.B1, sl.B2, sl.H, sl.DH, sl.DW, X, Y);
    double x[9], y[9];
    for (int k = 1; k <= 8; ++k) x[k] = x0 + X(k) * s, y[k] = y0 + Y(k) * s;
    p.polygon(x + 1, y + 1, 8);
    if (!labelled) return;
    const double H = p.m(sl.H), DH = p.m(sl.DH);
    p.mark(x[1], y0 - 0.1 * H, x[8], y0 - 0.1 * H);
    for (double xi : {x[1], x[8]}) p.mark(xi, y0 - 0.05 * H, xi, y0 - 0.2 * H);
    p.text(x0, y0 - 0.2 * H, "B1");
    p.mark(x[4], y0 + 1.2 * H, x[5], y0 + 1.2 * H);
    for (double xi : {x[4], x[5]}) p.mark(xi, y0 + 1.05 * H, xi, y0 + 1.3 * H);
    p.text(x0 - 0.2 * H, y0 + 1.05 * H, "预制宽度 B2");
    p.mark(x[4], y0 + 1.35 * H, x[5], y0 + 1.35 * H);
    for (double xi : {x[4] - p.m(0.01), x[5] + p.m(0.01)}) p.mark(xi, y0 + 1.15 * H, xi, y0 + 1.4 * H);
    // Midway between the two width lines, so that ideographs a pixel taller than the Ming
    // face's stay clear of both.
    p.text(x0 - 0.2 * H, y0 + 1.22 * H, "安装宽度 B");
    p.mark(x[1] - 0.3 * H, y0, x[1] - 0.3 * H, y0 + H);
    for (double yi : {y0, y0 + H}) p.mark(x[1] - 0.35 * H, yi, x[1] - 0.05 * H, yi);
    p.text(x[1] - 0.6 * H, y0 + 0.45 * H, "H=" + vb::Format(sl.H, "#0.###"));
    p.mark(x[1] - 0.18 * H, y[3], x[1] - 0.05 * H, y[3]);
    p.mark(x[1] - 0.1 * H, y[3], x[1] - 0.1 * H, y[4]);
    p.text(x[1] - 0.24 * H, y[3] + 0.2 * DH, "DH");
    p.mark(x[3], y[2] - DH, x[2], y[2] - DH);
    p.mark(x[3], y[2] - 1.5 * DH, x[3], y[3] - 0.2 * DH);
    p.mark(x[2], y[2] - 1.5 * DH, x[2], y[2] - 0.2 * DH);
    p.text(x[3] - 0.14 * H, y[2] - 1.5 * DH, "DW");
}

void draw_holes(forms::PictureBox& box, double s, double x0, double y0, const HollowSlab& sl) {
    const Pen p{box, s};
    const double T = y0 + p.m(sl.hol_T1), R = p.m(sl.R), gap = p.m(sl.hol_gap);
    const double B00 = p.m(sl.B00), H00 = p.m(sl.H00);
    switch (sl.hol_type) {
    case 1:
        p.circle(x0, T + R, R);
        break;
    case 2: {
        const double h = (sl.B00 - sl.D) / 2;
        const double Ra = sl.H00 * sl.H00 / (8 * h) + h / 2;
        const double alpha = std::atan((sl.H00 / 2) / (Ra - h));
        const double yc = T + H00 / 2, D = p.m(sl.D);
        p.arc(x0 - B00 / 2 + p.m(Ra), yc, p.m(Ra), kPi - alpha, kPi + alpha);
        p.arc(x0 + B00 / 2 - p.m(Ra), yc, p.m(Ra), kTwoPi - alpha, alpha);
        p.line(x0 - D / 2, T, x0 + D / 2, T, 2);
        p.line(x0 - D / 2, T + H00, x0 + D / 2, T + H00, 2);
        break;
    }
    case 3:
        chamfered_polygon(p, x0 - B00 / 2, x0 + B00 / 2, T, H00, p.m(sl.HT), p.m(sl.BT), p.m(sl.HB), p.m(sl.BB));
        break;
    case 4: {
        const double Ra = ((sl.B00 / 2) * (sl.B00 / 2) + sl.HT * sl.HT) / (2 * sl.HT);
        const double alpha = std::atan((sl.B00 / 2) / (Ra - sl.HT));
        p.arc(x0, T + p.m(sl.HT + Ra * std::cos(alpha)), p.m(Ra), kHalfPi - alpha, kHalfPi + alpha);
        chamfered_polygon(p, x0 - B00 / 2, x0 + B00 / 2, T, H00, p.m(sl.HT), 0, p.m(sl.HB), p.m(sl.BB), false);
        break;
    }
    case 5:
        p.circle(x0 - gap / 2 - R, T + R, R);
        p.circle(x0 + gap / 2 + R, T + R, R);
        break;
    case 6: {
        const double d = (sl.H00 - sl.D22) / 2;
        const double Ra = sl.B00 * sl.B00 / (8 * d) + d / 2;
        const double alpha = std::atan((sl.B00 / 2) / (Ra - d));
        const double cl = x0 - gap / 2 - B00 / 2, cr = x0 + gap / 2 + B00 / 2, r = p.m(Ra);
        p.arc(cl, T + r, r, kHalfPi - alpha, kHalfPi + alpha);
        p.arc(cr, T + r, r, kHalfPi - alpha, kHalfPi + alpha);
        p.arc(cl, T + H00 - r, r, kThreeHalvesPi - alpha, kThreeHalvesPi + alpha);
        p.arc(cr, T + H00 - r, r, kThreeHalvesPi - alpha, kThreeHalvesPi + alpha);
        for (double x : {x0 - gap / 2 - B00, x0 - gap / 2, x0 + gap / 2, x0 + gap / 2 + B00})
            p.line(x, T + p.m(d), x, T + H00 - p.m(d), 2);
        break;
    }
    case 7: {
        const double ht = p.m(sl.HT), bt = p.m(sl.BT);
        chamfered_polygon(p, x0 - gap / 2 - B00, x0 - gap / 2, T, H00, ht, bt, ht, bt);
        chamfered_polygon(p, x0 + gap / 2, x0 + gap / 2 + B00, T, H00, ht, bt, ht, bt);
        break;
    }
    case 8:
        for (double x : {x0 - gap - 2 * R, x0, x0 + gap + 2 * R}) p.circle(x, T + R, R);
        break;
    default:
        break;
    }
}

void sketch_hole_type(forms::PictureBox& box, double s, double x0, double y0, HollowSlab& sl, bool labelled) {
    sketch_values(sl);
    sketch_plate_detail(box, s, x0, y0, sl, labelled);
    draw_holes(box, s, x0, y0, sl);
    if (labelled) hole_marks(Pen{box, s}, x0, y0, sl);
}

Cantilevers draw_edge_plates(forms::PictureBox& box, double s, double x0, double yL, double yR, const HollowSlab& sl,
                             double XBL, double XBR) {
    const Pen p{box, s};
    box.cls();
    Cantilevers has{.left = XBL > 0.02, .right = XBR > 0.02};
    const double H = p.m(sl.H), B2 = p.m(sl.B2);
    RealArray X, Y;
    X.redim(0, 8);
    Y.redim(0, 8);
    double x[9], y[9];
    const auto outline = [&](double top) {
        for (int k = 1; k <= 8; ++k) x[k] = x0 + X(k) * s, y[k] = top + Y(k) * s;
        p.polygon(x + 1, y + 1, 8);
        draw_holes(box, s, x0, top, sl);
    };
    // The widths' line a tenth of the depth under the slab, or lower where the row of their
    // texts, 20 twips under the slab, needs a line of the font and 20 twips more; its ticks
    // reach 0.02 of the depth past it.
    const double under = std::max(0.1 * H, 40 + static_cast<double>(box.text_height()));
    const auto ticks = [&](double top, std::initializer_list<double> xs) {
        for (double xi : xs) p.mark(xi, top + 1.05 * H, xi, top + H + under + 0.02 * H);
    };

    left_plate_outline(sl.B1, sl.B2, sl.H, sl.DH, sl.DW, XBL, sl.HL1, sl.HL2, X, Y);
    outline(yL);
    p.mark(x[1], yL + H + under, x[5], yL + H + under);
    ticks(yL, {x0, x[1], x[4], x[5]});
    if (has.left) p.text(x[1] + 0.05 * H, yL + H + 20, vb::Format(XBL, "0.0###"));
    p.text(x[4] + 0.2 * B2, yL + H + 20, "B/2");
    p.text(x0 + 0.2 * B2, yL + H + 20, "B2/2");
    if (has.left) {
        p.mark(x[1] - 80, y[1], x[1] - 80, y[2]);
        for (double yi : {y[1], y[2]}) p.mark(x[1] - 150, yi, x[1] - 20, yi);
        // The names end 20 twips short of their dimension line, whatever the font's width.
        p.text(x[1] - 100 - p.box.text_width("HL1"), yL + 20, "HL1");
        p.mark(x[3] - 80, y[1], x[3] - 80, y[3]);
        p.mark(x[3] - 150, y[3], x[3] - 20, y[3]);
        p.text(x[3] - 100 - p.box.text_width("HL2"), yL + 40, "HL2");
    }

    right_plate_outline(sl.B1, sl.B2, sl.H, sl.DH, sl.DW, XBR, sl.HR1, sl.HR2, X, Y);
    outline(yR);
    p.mark(x[4], yR + H + under, x[8], yR + H + under);
    ticks(yR, {x0, x[8], x[4], x[5]});
    if (has.right) p.text(x[5] + 0.05 * H, yR + H + 20, vb::Format(XBR, "0.0###"));
    p.text(x[4] + 0.2 * B2, yR + H + 20, "B2/2");
    p.text(x0 + 0.2 * B2, yR + H + 20, "B/2");
    if (has.right) {
        p.mark(x[8] + 80, y[8], x[8] + 80, y[7]);
        for (double yi : {y[8], y[7]}) p.mark(x[8] + 150, yi, x[8] + 20, yi);
        p.text(x[8] + 120, yR + 20, "HR1");
        p.mark(x[6] + 80, y[8], x[6] + 80, y[6]);
        p.mark(x[6] + 150, y[6], x[6] + 20, y[6]);
        p.text(x[6] + 120, yR + 40, "HR2");
    }
    return has;
}

}  // namespace qorvi
