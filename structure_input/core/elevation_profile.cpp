#include "structure_input/core/elevation_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

#include "runtime/text/numbers.h"
#include "structure_input/core/stroke_font.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

struct Layout {
    double W, H, scale, x0, y0;
};

forms::Pt pt(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// How far the drawing rises above the girder's top: the node marks (twice their gap g =
// H / 20) and, but for a solid slab, the diaphragms' node numbers (their minus sign and
// digits, a text height th = H / 22 each, from 1.5 th above the top).
double rise_above_girder(double H) {
    const StructureData& d = data();
    double rise = 0.1 * H;
    if (section_is("PLA")) return rise;
    int digits = 1;
    for (int k = 1; k <= d.NHG; ++k)
        digits = std::max(digits, static_cast<int>(std::to_string(std::abs(static_cast<int>(d.NODEHG(k)))).size()));
    return std::max(rise, (2.18 + digits) * H / 22);
}

// The foot of the lines the box holds in its print (the count of the section types and the
// nodes of the one on show), with a tenth to spare for a desktop whose lines are taller.
double printed_foot(const forms::PictureBox& box) {
    double foot = 0;
    for (const forms::DrawItem& item : box.display_list())
        if (const auto* text = std::get_if<forms::TextItem>(&item))
            foot = std::max(foot, text->y + static_cast<double>(box.text_height(text->text)));
    return 1.1 * foot;
}

// Rebuilds XNODE, forms the scale and scales XNODE; nullopt when no scale can be formed. The
// girder's top lies at 0.3 H, or lower where the lines printed in the box need more room
// above what the drawing puts over the girder (a long list of nodes); the scale then keeps
// the marks below the girder inside the box.
std::optional<Layout> layout(const forms::PictureBox& box) {
    StructureData& d = data();
    if (d.M < 1) return std::nullopt;
    if (!d.XNODE.holds(d.M + 1)) d.XNODE.redim(1, d.M + 1);
    d.XNODE(1) = 0;
    for (int i = 1; i <= d.M; ++i) d.XNODE(i + 1) = d.XNODE(i) + d.LL(i);
    const double length = d.XNODE(d.M + 1);
    double hmax = 0;
    for (int t = 1; t <= d.NTS; ++t)
        if (d.HHS(t) > hmax) hmax = d.HHS(t);
    if (!(length > 0) || !(hmax > 0)) return std::nullopt;
    Layout l{box.width(), box.height(), 0, 0, 0};
    l.x0 = 0.05 * l.W;
    l.y0 = std::max(0.3 * l.H, printed_foot(box) + rise_above_girder(l.H) + 0.02 * l.H);
    l.scale = std::min({0.9 * l.W / length, 0.4 * l.H / hmax, (0.85 * l.H - l.y0) / hmax});
    for (int i = 1; i <= d.M + 1; ++i) d.XNODE(i) *= l.scale;
    return l;
}

// The value of an array of section-type values at node i, in drawing units.
double at_node(const RealArray& per_type, int node, double scale) {
    const StructureData& d = data();
    return scale * per_type(d.KTS(node));
}

long round_even(double v) { return static_cast<long>(std::nearbyint(v)); }

}  // namespace

void draw_hatched_band(double x1, double y1, double t1, double x2, double y2, double t2, forms::PictureBox& box,
                       forms::Color colour) {
    auto segment = [&](double ax, double ay, double bx, double by) { box.line(pt(ax, ay), pt(bx, by), colour); };
    segment(x1, y1, x1, y1 - t1);
    segment(x2, y2, x2, y2 - t2);
    const long c1 = round_even(t1 / 10);
    const long c2 = round_even(t2 / 10);
    for (long k = 1; k <= std::min(c1, c2); ++k) {
        const double g = 10.0 * static_cast<double>(k - 1);
        segment(x1, y1 - g, x2, y2 - g);
    }
    if (c1 <= c2) {
        for (long k = c1; k <= c2; ++k)
            segment(x1, y1 - t1, x2, y2 - t1 - 10.0 * static_cast<double>(k - c1));
    } else {
        for (long k = c2; k <= c1; ++k)
            segment(x1, y1 - t2 - 10.0 * static_cast<double>(k - c2), x2, y2 - t2);
    }
}

void draw_elevation_profile(forms::PictureBox& box) {
    const std::optional<Layout> l = layout(box);
    if (!l) return;
    const StructureData& d = data();
    const forms::Color green = forms::QBColor(2);
    const bool slab = section_is("PLA");
    const bool two_slabs = section_is("BOX") || section_is("QAR");
    for (int i = 1; i <= d.M; ++i) {
        const double xL = l->x0 + d.XNODE(i), xR = l->x0 + d.XNODE(i + 1);
        const double dL = at_node(d.HHS, i, l->scale), dR = at_node(d.HHS, i + 1, l->scale);
        if (slab) {
            box.line(pt(xL, l->y0), pt(xR, l->y0), green);
            box.line(pt(xL, l->y0 + dL), pt(xR, l->y0 + dR), green);
            continue;
        }
        const double tL = at_node(d.DHTS, i, l->scale), tR = at_node(d.DHTS, i + 1, l->scale);
        draw_hatched_band(xL, l->y0 + tL, tL, xR, l->y0 + tR, tR, box, green);
        if (two_slabs) {
            const double bL = at_node(d.DHBS, i, l->scale), bR = at_node(d.DHBS, i + 1, l->scale);
            draw_hatched_band(xL, l->y0 + dL, bL, xR, l->y0 + dR, bR, box, green);
            continue;
        }
        box.line(pt(xL, l->y0 + dL), pt(xR, l->y0 + dR), green);
        if (section_is("TTT")) {
            const double mL = at_node(d.HMTS, i, l->scale), mR = at_node(d.HMTS, i + 1, l->scale);
            box.line(pt(xL, l->y0 + dL - mL), pt(xR, l->y0 + dR - mR), green);
        }
    }
    if (!slab) {
        const double th = l->H / 22;
        for (int k = 1; k <= d.NHG; ++k) {
            const int n = d.NODEHG(k);
            const double xn = l->x0 + d.XNODE(n);
            const double dn = at_node(d.HHS, n, l->scale);
            draw_number(box, xn - th / 2, l->y0 - 1.5 * th, th, -n, 90, -1);
            const double e = l->scale * d.BHG(k);
            const double xa = n == 1 ? l->x0 : xn - e / 2;
            const double xb = n == d.M + 1 ? xn : n == 1 ? l->x0 + e / 2 : xn + e / 2;
            box.line(pt(xa, l->y0), pt(xb, l->y0 + dn), green, forms::LineShape::BoxFill);
        }
    }
    for (int i = 1; i <= d.M + 1; ++i) {
        const double x = l->x0 + d.XNODE(i);
        box.line(pt(x, l->y0), pt(x, l->y0 + at_node(d.HHS, i, l->scale)), forms::QBColor(12));
    }
}

void show_section_type_use(forms::PictureBox& box) {
    const StructureData& d = data();
    box.cls();
    box.print(" 共有" + vb::Format(static_cast<int32_t>(d.NTS), " ###") + " 种截面类型， 其中类型 " +
              vb::print_number(static_cast<int32_t>(d.KS)) + " 所属截面号为：");
    int printed = 0;
    for (int i = 1; i <= d.M + 1; ++i) {
        if (d.KTS(i) != d.KS) continue;
        box.print(vb::Format(static_cast<int32_t>(i), " ###"), false);
        if (++printed % 30 == 0) box.print("");
    }
    const std::optional<Layout> l = layout(box);
    if (l) {
        const double g = 0.05 * l->H;
        const double depth = d.HHS.holds(d.KS) ? l->scale * d.HHS(d.KS) : 0;
        box.set_draw_width(3);
        for (int i = 1; i <= d.M + 1; ++i) {
            if (d.KTS(i) != d.KS) continue;
            const double x = l->x0 + d.XNODE(i);
            box.line(pt(x, l->y0 - 2 * g), pt(x, l->y0 - g), forms::QBColor(12));
            box.line(pt(x, l->y0 + depth + g), pt(x, l->y0 + depth + 2 * g), forms::QBColor(12));
        }
    }
    box.set_draw_width(1);
}

}  // namespace qorvi
