#include "structure_input/section_layout/kind_sketches.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "runtime/forms/color.h"
#include "structure_input/core/geometry.h"

namespace qorvi {
namespace {

using forms::PictureBox;
using P = std::pair<double, double>;  // a point in sketch units

const forms::Color kGreen = forms::QBColor(2);
const forms::Color kRed = forms::QBColor(12);
const forms::Color kLightGreen = forms::QBColor(10);
const forms::Color kMagenta = forms::QBColor(13);

// The placement of a sketch in its box.
class Sketch {
public:
    // The section 0..1600 at 10 % margin, Y = 500 at 30 % of the height.
    static Sketch plain(PictureBox& box) { return Sketch(box, 1600, 0.1, 0.3, 500); }
    // The arc-bottom box -4500..4500 centred, Y = 0 at 20 % of the height.
    static Sketch arc(PictureBox& box) { return Sketch(box, 9000, 0.5, 0.2, 0); }

    forms::Pt at(P p) const {
        return {static_cast<float>(off_x_ + p.first * s_), static_cast<float>(off_y_ + (level_ - p.second) * s_)};
    }
    double scale() const { return s_; }

    void line(P a, P b, forms::Color c) const { box_.line(at(a), at(b), c); }
    // A line from a to the first point, then on from each end to the next point.
    void path(std::initializer_list<P> points, forms::Color c) const {
        const P* p = points.begin();
        box_.line(at(p[0]), at(p[1]), c);
        for (size_t i = 2; i < points.size(); ++i) box_.line_to(at(p[i]), c);
    }
    // The first point plotted in the box's foreground colour, then lines from it.
    void plotted(std::initializer_list<P> points, forms::Color c, bool zero_length_first) const {
        box_.pset(at(*points.begin()));
        for (const P* p = points.begin() + (zero_length_first ? 0 : 1); p != points.end(); ++p) box_.line_to(at(*p), c);
    }
    // A polyline as outlines and surface lines are drawn: a zero-length first line.
    void polyline(std::initializer_list<P> points, forms::Color c = kGreen) const { plotted(points, c, true); }

    void width_dimension(double a, double b, double y0, double y1, double yd, double d) const {
        line({a, y0}, {a, y1}, kRed);
        line({b, y0}, {b, y1}, kRed);
        path({{a + d, yd + 10}, {a, yd}, {b, yd}, {b - d, yd - 10}}, kRed);
    }
    void thickness_mark(double x, double y0, double y1, double yu, double yl) const {
        line({x, y0}, {x, y1}, kRed);
        line({x, yu}, {x - 7, yu + 20}, kRed);
        line({x, yl}, {x + 7, yl - 20}, kRed);
    }
    void slope_arrow(P p, P q, P r, P t) const {
        line(p, q, kRed);
        path({q, r, t}, kRed);
    }
    PictureBox& box() const { return box_; }

private:
    Sketch(PictureBox& box, double extent, double fx, double fy, double level) : box_(box), level_(level) {
        box.cls();
        const float W = box.width(), H = box.height();
        s_ = 0.8 * W / extent;
        off_x_ = fx * W;
        off_y_ = fy * H;
    }
    PictureBox& box_;
    double level_;
    double s_ = 0, off_x_ = 0, off_y_ = 0;
};

// The deck surface line of the box and solid-slab sketches.
void box_deck_line(const Sketch& k) {
    k.polyline({{0, 640}, {0, 540}, {150.6, 535.95}, {150.6, 505.95}, {800, 488.45}, {1450.5, 452.77},
                {1450.5, 482.77}, {1600, 474.61}, {1600, 534.61}});
}

// The extension lines at the edges of the left or right half of the deck, then a slope arrow.
void slope_mark(const Sketch& k, bool left, P p, P q, P r, P t) {
    const double a = left ? 0 : 800, b = left ? 800 : 1600;
    k.line({a, 550}, {a, 750}, kRed);
    k.line({b, 550}, {b, 750}, kRed);
    k.slope_arrow(p, q, r, t);
}

// The marks that the box, solid-slab and hollow-slab sketches share, by the box's numbers:
// widths 1 and 2, slopes 3 and 4, cantilevers 5 and 6, carriageways 10 and 11 (without their
// deck surface line).
void box_mark(const Sketch& k, int q) {
    switch (q) {
        case 1: k.width_dimension(0, 800, 550, 750, 670, 40); break;
        case 2: k.width_dimension(800, 1600, 550, 750, 670, 40); break;
        case 3: slope_mark(k, true, {276, 521.6}, {523, 515.4}, {480.65, 523.83}, {485.5, 516.6}); break;
        case 4: slope_mark(k, false, {1097.2, 494.7}, {1310.3, 480.7}, {1266.7, 489.8}, {1274.2, 482.9}); break;
        case 5: k.width_dimension(0, 202.4, 250, 440, 300, 30); break;
        case 6: k.width_dimension(1395, 1600, 250, 390, 300, 30); break;
        case 10: k.width_dimension(150.6, 800, 550, 750, 670, 40); break;
        case 11: k.width_dimension(800, 1450.5, 550, 750, 670, 40); break;
        default: break;
    }
}

}  // namespace

void draw_kind_sketch_BOX(PictureBox& box, int16_t q) {
    const Sketch k = Sketch::plain(box);
    k.polyline({{800, 478.45}, {0, 500}, {0, 479.98}, {202.34, 453.26}, {270, 100}, {530, 100}, {597.01, 440.17},
                {677.94, 457.49}, {922.53, 447.32}, {1003.79, 423.25}, {1070, 100}, {1330, 100}, {1395.19, 403.76},
                {1600, 412.62}, {1600, 432.67}, {800, 478.65}});
    k.polyline({{239.12, 452.04}, {301.07, 471.11}, {478.06, 468.12}, {557.02, 441.49}, {502.95, 160}, {461.9, 140},
                {334.77, 140}, {293.72, 160}, {239.12, 452.04}});
    k.polyline({{1043.99, 421.25}, {1123.28, 437.33}, {1276.34, 429.71}, {1355.24, 405.75}, {1302.95, 160},
                {1261.9, 140}, {1138.1, 140}, {1097.05, 160}, {1043.99, 421.25}});
    switch (q) {
        case 7: k.thickness_mark(401.5, 436, 516, 490.37, 466.64); break;
        case 8: k.thickness_mark(401.5, 70, 170, 140, 100); break;
        case 9:
            k.line({493.36, 286.9}, {606.87, 269.9}, kRed);
            k.line({530, 282.54}, {504.71, 274.63}, kRed);
            k.line({569.49, 276.3}, {594.58, 280.3}, kRed);
            break;
        case 10:
        case 11:
            box_deck_line(k);
            box_mark(k, q);
            break;
        default: box_mark(k, q); break;
    }
}

void draw_kind_sketch_PLAT(PictureBox& box, int16_t q) {
    const Sketch k = Sketch::plain(box);
    k.polyline({{800, 478.45}, {0, 500}, {0, 479.98}, {202.34, 453.26}, {270, 300}, {1330, 300}, {1395.19, 403.76},
                {1600, 412.62}, {1600, 432.67}, {800, 478.65}});
    if (q == 7 || q == 8) {
        box_deck_line(k);
        box_mark(k, q + 3);
    } else if (q >= 1 && q <= 6) {
        box_mark(k, q);
    }
}

void draw_kind_sketch_HOLE(PictureBox& box, int16_t q) {
    const Sketch k = Sketch::plain(box);
    k.polyline({{800, 500}, {0, 500}, {0, 479.98}, {202.34, 453.26}, {202.34, 300}, {1395.19, 300},
                {1395.19, 453.26}, {1600, 479.98}, {1600, 500}, {800, 500}});
    static const int kBoxNumber[7] = {0, 1, 2, 5, 6, 10, 11};
    if (q < 1 || q > 6) return;
    if (q >= 5)
        k.polyline({{0, 640}, {0, 540}, {150.6, 535.95}, {150.6, 505.95}, {800, 515}, {1450.5, 505.95},
                    {1450.5, 535.95}, {1600, 540}, {1600, 640}});
    box_mark(k, kBoxNumber[q]);
}

void draw_kind_sketch_TTTT(PictureBox& box, int16_t q) {
    const Sketch k = Sketch::plain(box);
    k.plotted({{1600, 485}, {1600, 500}, {0, 500}, {0, 485}}, kGreen, false);
    static const P kGirder[10] = {{0, 480},   {180, 465}, {180, 210}, {140, 180}, {140, 100},
                                  {260, 100}, {260, 180}, {220, 210}, {220, 465}, {400, 480}};
    for (int g = 0; g < 4; ++g)
        for (int i = 1; i < 10; ++i) box.line_to(k.at({kGirder[i].first + 400 * g, kGirder[i].second}), kGreen);
    switch (q) {
        case 3: slope_mark(k, true, {276, 520}, {523, 520}, {480, 530}, {480, 520}); break;
        case 4: slope_mark(k, false, {1097.2, 520}, {1310.3, 520}, {1266.7, 530}, {1274.2, 520}); break;
        case 7: k.thickness_mark(401.5, 436, 516, 490.37, 466.64); break;
        case 8:
            k.line({500, 300}, {700, 300}, kRed);
            k.line({580, 300}, {530, 280}, kRed);
            k.line({620, 300}, {670, 320}, kRed);
            break;
        case 9:
            k.line({700, 180}, {880, 180}, kRed);
            k.line({700, 100}, {880, 100}, kRed);
            k.plotted({{820, 150}, {850, 180}, {850, 100}, {880, 130}}, kRed, false);
            break;
        case 10:
            k.line({540, 30}, {540, 90}, kRed);
            k.line({660, 30}, {660, 90}, kRed);
            k.plotted({{570, 80}, {540, 50}, {660, 50}, {630, 20}}, kRed, false);
            break;
        case 11:
        case 12:
            k.polyline({{0, 640}, {0, 540}, {150, 540}, {150, 510}, {800, 520}, {1450, 510}, {1450, 540}, {1600, 540},
                        {1600, 640}});
            box_mark(k, q - 1);
            break;
        default: box_mark(k, q); break;  // 1, 2, 5, 6 as the box; others none
    }
}

void draw_kind_sketch_QARC(PictureBox& box, int16_t q) {
    const Sketch k = Sketch::arc(box);
    const double s = k.scale();
    // An arc of the circle with centre depth yc (the sketch's Y is minus the depth).
    auto arc = [&](double R, double xc, double yc, double from, double to) {
        box.circle(k.at({xc, -yc}), static_cast<float>(R * s), kGreen, static_cast<float>(from),
                   static_cast<float>(to));
    };

    box.set_draw_style(forms::vbDot);
    k.line({0, 1500}, {0, -5000}, kMagenta);
    const forms::Pt label = k.at({300, -3000});
    box.set_current_x(label.x);
    box.set_current_y(label.y);
    box.print("横截面左右对称轴");
    box.set_draw_style(forms::vbSolid);
    k.line({0, -3800}, {6000, -3800}, kMagenta);

    double R = 0, xc = 0, yc = 0, a1 = 0, a2 = 0;
    arc_from_chord(-3500, 400, 1600, R, xc, yc, a1, a2);
    arc(R, xc, yc, a1, a2);
    k.line({-4500, 0}, {4500, 0}, kGreen);
    for (double side : {1.0, -1.0}) {
        const P tip[5] = {{-4500, 0}, {-4500, -200}, {-4100, -240}, {-3750, -260}, {-3500, -400}};
        for (int i = 0; i < 4; ++i)
            k.line({side * tip[i].first, tip[i].second}, {side * tip[i + 1].first, tip[i + 1].second}, kGreen);
    }

    // Depths of the inner circle (radius 200 less) at the cell corners.
    const double Ri = R - 200;
    double d1 = 0, d2 = 0, d3 = 0;
    y_on_circle(Ri, xc, yc, -2950, d1);
    y_on_circle(Ri, xc, yc, -1350, d2);
    auto side_cell = [&](double side) {
        k.plotted({{side * -2950, -d1}, {side * -2950, -400}, {side * -2550, -200}, {side * -1550, -200},
                   {side * -1150, -400}, {side * -1150, -(d2 - 200)}, {side * -1350, -d2}},
                  kGreen, false);
    };
    side_cell(1);
    double alpha1 = 0, beta1 = 0, alpha2 = 0, beta2 = 0;
    arc_from_chord(-2950, d1, 1400, R, xc, yc, alpha1, beta1);
    arc_from_chord(-1350, d2, 1400, R, xc, yc, alpha2, beta2);
    arc(R, xc, yc, alpha1, alpha2);
    arc(R, xc, yc, beta2, beta1);
    side_cell(-1);
    y_on_circle(Ri, xc, yc, -650, d3);
    k.plotted({{-650, -d3}, {-850, -(d3 - 200)}, {-850, -400}, {-450, -200}, {450, -200}, {850, -400},
               {850, -(d3 - 200)}, {650, -d3}},
              kGreen, false);
    double alpha3 = 0, beta3 = 0;
    arc_from_chord(-650, d3, 1400, R, xc, yc, alpha3, beta3);
    arc(R, xc, yc, alpha3, beta3);

    // A line across the arc bottom along the ray from the centre at angle theta.
    auto radial = [&](double theta) {
        auto on = [&](double r) { return P{xc + r * std::cos(theta), -yc + r * std::sin(theta)}; };
        k.line(on(R - 300), on(R + 500), kRed);
    };
    auto lane_line = [&] {
        k.polyline({{-4500, 1200}, {-4500, 400}, {-3500, 400}, {-3500, 50}, {0, 150}, {3500, 50}, {3500, 400},
                    {4500, 400}, {4500, 1200}},
                   kLightGreen);
    };
    switch (q) {
        case 1:
        case 2:
        case 3:
        case 4: {
            const double side = q % 2 == 1 ? -1 : 1;
            k.line({0, 650}, {0, 250}, kRed);
            k.line({side * 4500, 650}, {side * 4500, 250}, kRed);
            if (q <= 2)
                k.path({{side * 200, 350}, {0, 450}, {side * 4500, 450}, {side * 4300, 550}}, kRed);
            else
                k.path({{side == -1 ? -2550.0 : 1550.0, 450}, {side == -1 ? -1550.0 : 2550.0, 450},
                        {side == -1 ? -1750.0 : 2350.0, 550}, {side == -1 ? -1750.0 : 2350.0, 450}},
                       kRed);
            break;
        }
        case 7:
            k.line({-2050, 300}, {-2050, -500}, kRed);
            k.line({-1950, 100}, {-2050, 0}, kRed);
            k.line({-2050, -200}, {-2150, -400}, kRed);
            break;
        case 8:
            radial((alpha1 + alpha2) / 2);
            radial((beta1 + beta2) / 2);
            break;
        case 9:
            k.line({-1450, -800}, {-550, -800}, kRed);
            k.line({-1350, -900}, {-1150, -800}, kRed);
            k.line({-850, -800}, {-650, -700}, kRed);
            break;
        case 10:
            lane_line();
            k.line({-3500, 400}, {-3500, 800}, kRed);
            k.line({0, 400}, {0, 800}, kRed);
            k.line({-3500, 600}, {0, 600}, kRed);
            k.line({-3500, 600}, {-3300, 700}, kRed);
            k.line({0, 600}, {-200, 500}, kRed);
            break;
        case 11:
            lane_line();
            k.line({3500, 400}, {3500, 800}, kRed);
            k.line({0, 400}, {0, 800}, kRed);
            k.line({0, 600}, {3500, 600}, kRed);
            k.line({0, 600}, {200, 700}, kRed);
            k.line({3500, 600}, {3300, 500}, kRed);
            break;
        default: break;
    }
}

void draw_kind_sketch(PictureBox& box, int16_t KindIndex, int16_t q) {
    switch (KindIndex) {
        case 0: draw_kind_sketch_BOX(box, q); break;
        case 1: draw_kind_sketch_TTTT(box, q); break;
        case 2: draw_kind_sketch_PLAT(box, q); break;
        case 3: draw_kind_sketch_HOLE(box, q); break;
        case 4: draw_kind_sketch_QARC(box, q); break;
        default: break;
    }
}

void draw_variation_example(PictureBox& box) {
    const float H = box.height(), W = box.width();
    const double e = 0.025 * W, a = 0.95 * W, L = a / 3;
    auto pt = [](double x, double y) { return forms::Pt{static_cast<float>(x), static_cast<float>(y)}; };
    box.line(pt(e, 0.7 * H), pt(e, 0.85 * H), kGreen);
    box.line_to(pt(e + a, 0.85 * H), kGreen);
    box.line_to(pt(e + a, 0.7 * H), kGreen);
    for (int i = 1; i <= 3; ++i) {
        const double x = e + (i - 1) * L;
        const double cx[6] = {x + 0.05 * L, x + 0.05 * L, x + 0.2 * L, x + 0.8 * L, x + 0.95 * L, x + 0.95 * L};
        const double cy[6] = {0.7 * H, 0.79 * H, 0.825 * H, 0.825 * H, 0.79 * H, 0.7 * H};
        box.line(pt(cx[0], cy[0]), pt(cx[1], cy[1]), kGreen);
        for (int j = 2; j < 6; ++j) box.line_to(pt(cx[j], cy[j]), kGreen);
        box.set_fill_style(forms::vbFSSolid);
        box.set_fill_color(kRed);
        for (int j = 1; j <= 4; ++j) box.circle(pt(cx[j], cy[j]), 20, kRed);
    }
    box.circle(pt(e, 0.79 * H), 20, kRed);
    box.circle(pt(e + a, 0.79 * H), 20, kRed);
    box.set_current_x(static_cast<float>(0.05 * W));
    box.set_current_y(static_cast<float>(0.87 * H));
    box.print(kVariationCaption);
}

}  // namespace qorvi
