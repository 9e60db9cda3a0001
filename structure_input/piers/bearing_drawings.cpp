#include "structure_input/piers/bearing_drawings.h"

#include <algorithm>
#include <vector>

#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/pier_shapes.h"

namespace qorvi {
namespace {

constexpr forms::Color kMagenta = forms::RGB(255, 0, 255);
constexpr forms::Color kGreen = forms::RGB(0, 128, 0);
constexpr forms::Color kRed = forms::RGB(255, 0, 0);

forms::Pt pt(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The box's size, centre and scale (twips a metre).
struct Plan {
    explicit Plan(forms::PictureBox& b) : box(b) {
        W = box.width();
        H = box.height();
        cx = W / 2;
        cy = H / 2;
        s = W / (data().DKMAX + 2);
    }
    forms::PictureBox& box;
    double W, H, cx, cy, s;

    void line(double x1, double y1, double x2, double y2, forms::Color colour) const {
        box.line(pt(x1, y1), pt(x2, y2), colour);
    }
    // Lines through the points from the first to the last.
    void path(std::initializer_list<std::pair<double, double>> points, forms::Color colour) const {
        const auto* p = points.begin();
        box.set_current_x(static_cast<float>(p->first));
        box.set_current_y(static_cast<float>(p->second));
        for (++p; p != points.end(); ++p) box.line_to(pt(p->first, p->second), colour);
    }
    void text(double x, double y, const std::string& t) const {
        box.set_current_x(static_cast<float>(x));
        box.set_current_y(static_cast<float>(y));
        box.print(t);
    }
    // A box `across` by `along` metres centred on (x, y).
    void rectangle(double x, double y, double across, double along, forms::Color colour) const {
        box.line(pt(x - across * s / 2, y - along * s / 2), pt(x + across * s / 2, y + along * s / 2), colour,
                 forms::LineShape::Box);
    }
    void circle(double x, double y, double diameter, forms::Color colour) const {
        box.circle(pt(x, y), static_cast<float>(diameter * s / 2), colour);
    }
    // The y of a node's section relative to the section of the support centre.
    double section_y(int16_t k, int16_t node) const {
        const StructureData& d = data();
        return cy - (d.XNODE(node) - d.XNODE(d.isup(k))) * s;
    }
};

std::string section_label(int32_t node) { return "横截面" + vb::Format(node, " ###"); }

double P(int16_t k, int j) { return data().PILEDATA(k, j); }

// The centres of the columns of a shape 7 or 8 support, from the left.
std::vector<double> column_centres(const Plan& p, int16_t k, int16_t N) {
    const StructureData& d = data();
    double S = 0;
    for (int c = 1; c <= N - 1; ++c) S += d.PILE78CC(k, c);
    std::vector<double> x{p.cx - S / 2 * p.s};
    for (int c = 2; c <= N; ++c) x.push_back(x.back() + d.PILE78CC(k, c - 1) * p.s);
    return x;
}

// How deep along the bridge (m) the cap drawn the whole deck wide is: capped columns and an
// abutment in its embankment have one, the other shapes none (0).
double cap_along(int16_t k) {
    switch (data().PILETYPE(k)) {
        case MULTI_CAP_CIRCLE: return P(k, 2) + 0.4;
        case MULTI_CAP_RECT: return P(k, 8) + 0.2;
        case EMBANKMENT_ABUTMENT: return 1.0;
        default: return 0;
    }
}

void draw_outline(const Plan& p, int16_t k) {
    const StructureData& d = data();
    const double s = p.s, cx = p.cx, cy = p.cy;
    const int16_t N = vb::CInt(P(k, 1));
    switch (d.PILETYPE(k)) {
        case SINGLE_VAR_CIRCLE:
        case SINGLE_VAR_SEMICIRCLE_END: {
            const double D1 = P(k, 1), T1 = P(k, 7);
            const double half = (D1 - T1) / 2 * s, r = T1 / 2 * s;
            p.box.circle(pt(cx - half, cy), static_cast<float>(r), kGreen, 1.5708f, 4.7124f);
            p.box.circle(pt(cx + half, cy), static_cast<float>(r), kGreen, 4.7124f, 1.5708f);
            p.line(cx - half, cy - r, cx + half, cy - r, kGreen);
            p.line(cx - half, cy + r, cx + half, cy + r, kGreen);
            break;
        }
        case SINGLE_VAR_RECT: p.rectangle(cx, cy, P(k, 1), P(k, 7), kGreen); break;
        case SINGLE_VAR_POINTED: {
            const double D1 = P(k, 1) * s, T1 = P(k, 7) * s;
            const double half = (D1 - T1) / 2;
            p.path({{cx - D1 / 2, cy}, {cx - half, cy + T1 / 2}, {cx + half, cy + T1 / 2}, {cx + D1 / 2, cy},
                    {cx + half, cy - T1 / 2}, {cx - half, cy - T1 / 2}, {cx - D1 / 2, cy}},
                   kGreen);
            break;
        }
        case SINGLE_VY_RECT: {
            const double D1 = P(k, 1), VB = P(k, 5), leg = (D1 - VB) / 2;
            p.rectangle(cx - (VB + leg) / 2 * s, cy, leg, P(k, 7), kGreen);
            p.rectangle(cx + (VB + leg) / 2 * s, cy, leg, P(k, 7), kGreen);
            break;
        }
        case H_TWIN_CIRCLE:
        case H_TWIN_RECT: {
            const double B = P(k, 2);
            for (double x : {cx - B / 2 * s, cx + B / 2 * s}) {
                if (d.PILETYPE(k) == H_TWIN_CIRCLE)
                    p.circle(x, cy, P(k, 1), kGreen);
                else
                    p.rectangle(x, cy, P(k, 1), P(k, 7), kGreen);
            }
            break;
        }
        case MULTI_CIRCLE:
        case MULTI_RECT:
            for (double x : column_centres(p, k, std::max<int16_t>(N, 1))) {
                if (d.PILETYPE(k) == MULTI_CIRCLE)
                    p.circle(x, cy, P(k, 2), kGreen);
                else
                    p.rectangle(x, cy, P(k, 2), P(k, 7), kGreen);
            }
            break;
        case MULTI_CAP_CIRCLE:
        case MULTI_CAP_RECT: {
            const bool round = d.PILETYPE(k) == MULTI_CAP_CIRCLE;
            const double D = P(k, 2), B = P(k, 3), T = P(k, 8);
            p.rectangle(cx, cy, d.DKMAX, cap_along(k), kGreen);
            p.box.set_draw_style(forms::vbDot);
            for (int i = 1; i <= N; ++i) {
                const double x = cx + (-(N - 1) * B / 2 + (i - 1) * B) * s;
                if (round)
                    p.circle(x, cy, D, kGreen);
                else
                    p.rectangle(x, cy, D, T, kGreen);
            }
            p.box.set_draw_style(forms::vbSolid);
            break;
        }
        case EMBANKMENT_ABUTMENT: p.rectangle(cx, cy, d.DKMAX, cap_along(k), kGreen); break;
        default: break;
    }
}

}  // namespace

std::string bearing_header(int16_t k) {
    return "  墩台序号：" + vb::Format(static_cast<int32_t>(k), " ###") + "   墩台中心截面：" +
           vb::Str(static_cast<int32_t>(data().isup(k)));
}

void draw_pier_top_plan(forms::PictureBox& box, int16_t k) {
    const StructureData& d = data();
    const Plan p(box);
    const double W = p.W, H = p.H, cx = p.cx, cy = p.cy;
    const double e = p.s * d.Edun(k);
    const double a = 0.03 * d.DKMAX * p.s;
    box.set_draw_width(1);
    p.text(0.1 * W, cy, section_label(d.isup(k)));
    // The axis's name hangs from its tip. A cap drawn the deck wide reaches past the tip when the
    // deck is wider than 8 m, and its end would run through the name, and the picture ends too
    // soon for the name to stand beyond it: there the name hangs from the cap's lower corner.
    const double cap = cap_along(k);
    const bool cap_past_tip = cap > 0 && cx + d.DKMAX * p.s / 2 > 0.9 * W;
    p.text(0.9 * W, cap_past_tip ? cy + cap * p.s / 2 + 30 : cy, "水平横轴 X");
    p.path({{0.1 * W, cy}, {0.9 * W, cy}, {0.9 * W - a, cy - a / 4}, {0.9 * W - a, cy + a / 4}, {0.9 * W, cy}},
           kMagenta);
    const double x0 = cx - e;
    p.text(x0 + 200, 0.15 * H, "桥梁设计中线 Z");
    p.path({{x0, 0.15 * H}, {x0 - a / 4, 0.15 * H + a}, {x0 + a / 4, 0.15 * H + a}, {x0, 0.15 * H}, {x0, 0.9 * H}},
           kMagenta);
    draw_outline(p, k);
    box.set_draw_width(1);
    box.set_draw_style(forms::vbSolid);
}

void draw_bearing_plan(forms::PictureBox& box, int16_t k) {
    const StructureData& d = data();
    const Plan p(box);
    const int16_t b = d.BERINGNUMBER(k);
    auto on_girder = [&d](int16_t node) { return node >= 1 && node <= d.M + 1; };
    std::vector<int16_t> sections;
    for (int j = 1; j <= b; ++j)
        if (sections.empty() || d.BERINGSECTION(k, j) != sections.back()) sections.push_back(d.BERINGSECTION(k, j));
    trace({"  N_BSECT=", static_cast<int32_t>(sections.size())});
    for (int16_t node : sections) {
        if (!on_girder(node)) continue;
        const double y = p.section_y(k, node);
        box.set_draw_width(1);
        p.line(0.1 * p.W, y, 0.9 * p.W, y, kMagenta);
        p.text(0.1 * p.W, y, section_label(node));
    }
    const double A = d.BERINGABH(k, 1), Bw = d.BERINGABH(k, 2);
    for (int j = 1; j <= b; ++j) {
        if (!on_girder(d.BERINGSECTION(k, j))) continue;
        const double x = p.cx + d.BERINGECCENT(k, j) * p.s;
        const double y = p.section_y(k, d.BERINGSECTION(k, j));
        box.set_draw_width(2);
        double across = 0, along = 0, size = 0;  // half lengths of the arrows (m) and the sizes
        switch (d.BERINGTYPE(k)) {
            case 0:
                p.rectangle(x, y, Bw, A, kGreen);
                across = Bw / 2, along = A / 2, size = A;
                break;
            case 1:
                p.circle(x, y, A, kGreen);
                across = along = A / 2, size = A;
                break;
            case 2:
                p.rectangle(x, y, 0.8, 0.8, kGreen);
                p.circle(x, y, 0.7, kGreen);
                across = along = 0.4, size = 0.8;
                break;
            default: continue;
        }
        if (d.BERINGSLIDE(k, j, 1) == 1)
            draw_slide_arrow(box, x - across * p.s, y, x + across * p.s, y, size, size, p.s);
        if (d.BERINGSLIDE(k, j, 2) == 1)
            draw_slide_arrow(box, x, y - along * p.s, x, y + along * p.s, size, size, p.s);
    }
    box.set_draw_width(1);
}

void draw_slide_arrow(forms::PictureBox& box, double x1, double y1, double x2, double y2, double size1,
                      double size2, double s) {
    const double h = 0.2 * s * std::min(size1, size2);
    box.set_draw_width(1);
    auto line = [&box](double a, double b, double c, double e) { box.line(pt(a, b), pt(c, e), kRed); };
    if (y1 == y2) {
        line(x1, y1, x2, y2);
        line(x1 + h, y1 + h / 2, x1, y1);
        line(x1, y1, x1 + h, y1 - h / 2);
        line(x2 - h, y2 + h / 2, x2, y2);
        line(x2, y2, x2 - h, y2 - h / 2);
    }
    if (x1 == x2) {
        line(x1, y1, x2, y2);
        line(x1 - h / 2, y1 + h, x1, y1);
        line(x1, y1, x1 + h / 2, y1 + h);
        line(x2 - h / 2, y2 - h, x2, y2);
        line(x2, y2, x2 + h / 2, y2 - h);
    }
}

}  // namespace qorvi
