#include "structure_input/solid_slab/slab_drawing.h"

#include <algorithm>

#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

constexpr int16_t kSolid = 0, kDot = 2, kDashDot = 3;

forms::Pt at(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

void text_at(forms::PictureBox& p, double x, double y, const std::string& text) {
    p.set_current_x(static_cast<float>(x));
    p.set_current_y(static_cast<float>(y));
    p.print(text, false);
}

}  // namespace

void DRAWPLAT(forms::PictureBox& p, const SlabOutline& o, double s, RealArray& XDIV) {
    const StructureData& d = data();
    const int16_t k = d.KS;
    const int ng = d.NG;
    const forms::Color red = forms::QBColor(12), green = forms::QBColor(2);
    const double cx = p.width() * 0.5;
    const double oy = s;
    auto px = [&](int i) { return cx + s * o.XOUT(i); };
    auto py = [&](int i) { return oy + s * o.YOUT(i); };

    p.cls();
    p.pset(at(cx, oy));
    for (int i = 1; i <= 12; ++i) p.line_to(at(px(i), py(i)), green);
    // Girder strips between the cantilever roots.
    const double b = (o.XOUT(8) - o.XOUT(5)) / ng;
    for (int i = 1; i <= ng - 1; ++i) XDIV(i) = (i == 1 ? o.XOUT(5) : XDIV(i - 1)) + b;
    // The road centre line ends above the row of the widths under the slab, whose middle text
    // is centred on it. The row stands in the 250 twips between the slab and the dimension
    // line, near enough to the slab to leave digits a pixel taller than the Ming face's clear
    // of the line.
    const double yt = py(6) + 40;
    p.set_draw_style(kDashDot);
    p.line(at(cx, 100), at(cx, std::min(oy + s * d.HHS(k) + 600, yt)), red);
    p.set_draw_style(kDot);
    for (int i = 1; i <= ng - 1; ++i) {
        const double x = cx + s * XDIV(i);
        const double slope = XDIV(i) <= 0 ? d.IILS(k) : d.IIRS(k);
        p.line(at(x, oy + s * slope * XDIV(i)), at(x, oy + s * d.HHS(k)), green);
    }
    p.set_draw_style(kSolid);
    // The dimension line under the slab.
    const double yd = py(6) + 250;
    p.line(at(px(2), yd), at(px(11), yd), red);
    for (int i : {2, 5, 8, 11}) p.line(at(px(i), yd - 150), at(px(i), yd + 100), red);
    text_at(p, cx + s * (o.XOUT(3) + o.XOUT(4)) * 0.5 - 150, yt, vb::Format(d.XBLS(k), "#.000"));
    text_at(p, cx + s * (o.XOUT(8) + o.XOUT(10)) * 0.5 - 150, yt, vb::Format(d.XBRS(k), "#.000"));
    text_at(p, cx + s * (o.XOUT(5) + o.XOUT(8)) * 0.5 - 250, yt,
            vb::Str(static_cast<int32_t>(ng)) + " X " + vb::Format(b, "#.000"));
}

}  // namespace qorvi
