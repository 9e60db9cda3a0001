#include "structure_input/box_section/box_drawing.h"

#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

constexpr int16_t kSolid = 0, kDashDot = 3;

void text_at(forms::PictureBox& p, double x, double y, const std::string& text) {
    p.set_current_x(static_cast<float>(x));
    p.set_current_y(static_cast<float>(y));
    p.print(text, false);
}

void segment(forms::PictureBox& p, double x1, double y1, double x2, double y2, forms::Color c) {
    p.line({static_cast<float>(x1), static_cast<float>(y1)}, {static_cast<float>(x2), static_cast<float>(y2)}, c);
}

}  // namespace

void DRAWBOX(forms::PictureBox& p, const BoxLayout& box, double s) {
    const StructureData& d = data();
    const int16_t k = d.KS;
    const int N = box.NOUT;
    const forms::Color red = forms::QBColor(12), green = forms::QBColor(2);
    const double W = p.width(), H = p.height();
    const double ox = W * 0.5 - (d.BIRS(k) - d.BILS(k)) * 0.5 * s;
    const double oy = H * 0.2;
    auto px = [&](int i) { return ox + s * box.XOUT(i); };
    auto py = [&](int i) { return oy + s * box.YOUT(i); };
    const double b = py(6);
    const double bR = py(N - 4);

    p.cls();
    // Overall width.
    segment(p, px(2), 100, px(2), oy - 40, red);
    segment(p, px(N), 100, px(N), oy - 40, red);
    segment(p, px(2), oy - 150, px(N), oy - 150, red);
    // Road centre line and the two deck widths, which stand over the overall width's line with
    // room for digits a pixel taller than the Ming face draws them.
    p.set_draw_style(kDashDot);
    segment(p, ox, 100, ox, oy + s * d.HHS(k) + 300, red);
    text_at(p, ox + s * box.XOUT(2) * 0.5 - 200, oy - 360, vb::Format(d.BILS(k), "#.000"));
    text_at(p, ox + s * box.XOUT(N) * 0.5 - 200, oy - 360, vb::Format(d.BIRS(k), "#.000"));
    p.set_draw_style(kSolid);
    // Outer contour.
    p.pset({static_cast<float>(ox), static_cast<float>(oy)});
    for (int i = 1; i <= N + 1; ++i) p.line_to({static_cast<float>(px(i)), static_cast<float>(py(i))}, green);
    // Left cantilever chain.
    segment(p, px(3), b, px(6), b, red);
    segment(p, px(3), b - 200, px(3), b + 100, red);
    segment(p, px(4), b - 200, px(4), b + 100, red);
    if (d.BHXF > 0) segment(p, px(5), b - 200, px(5), b + 100, red);
    segment(p, px(6), b, px(6), b + 100, red);
    text_at(p, (px(3) + px(4)) / 2 - 200, b - 350, vb::Format(d.LXB(1, k), "#.000"));
    text_at(p, (px(4) + px(5)) / 2 - 200, b - 200, vb::Format(d.LXB(2, k), "#.000"));
    if (d.BHXF > 0) text_at(p, px(5) - 100, b + 100, vb::Format(box.XOUT(6) - box.XOUT(5), "#.000"));
    // Right cantilever chain.
    segment(p, px(N - 4), bR, px(N), bR, red);
    segment(p, px(N - 4), bR, px(N - 4), bR + 100, red);
    if (d.BHXF > 0) segment(p, px(N - 3), bR - 200, px(N - 3), bR + 100, red);
    segment(p, px(N - 2), bR - 200, px(N - 2), bR + 100, red);
    segment(p, px(N - 1), bR - 200, px(N - 1), bR + 100, red);
    text_at(p, (px(N - 3) + px(N - 2)) / 2 - 200, b - 200, vb::Format(d.RXB(2, k), "#.000"));
    text_at(p, (px(N - 2) + px(N - 1)) / 2 - 200, b - 350, vb::Format(d.RXB(1, k), "#.000"));
    if (d.BHXF > 0) text_at(p, px(N - 4) - 100, b + 100, vb::Format(box.XOUT(N - 3) - box.XOUT(N - 4), "#.000"));
    // Bottom-slab widths.
    segment(p, px(6), b + 400, px(N - 4), bR + 400, red);
    segment(p, px(6), b + 200, px(6), b + 500, red);
    double a = box.XOUT(6);
    for (int i = 1; i <= box.ng - 1; ++i) {
        a += d.XWW(i, k);
        segment(p, ox + s * a, b + 200, ox + s * a, b + 500, red);
        const double below = d.TBJY1 + d.TBJY2 > d.XWW(i, k) ? 500 : 200;
        text_at(p, ox + s * (a - d.XWW(i, k) * 0.5) - 200, b + below, vb::Format(d.XWW(i, k), "##.0000"));
    }
    // Cells.
    for (int c = 1; c <= box.cells(); ++c) {
        p.pset({static_cast<float>(ox + s * box.XIN(10, c)), static_cast<float>(oy + s * box.YIN(10, c))});
        for (int i = 1; i <= 10; ++i)
            p.line_to({static_cast<float>(ox + s * box.XIN(i, c)), static_cast<float>(oy + s * box.YIN(i, c))}, green);
    }
}

}  // namespace qorvi
