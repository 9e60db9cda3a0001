#include "prestress_input/stage_piers/pier_top_plans.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "prestress_input/stage_piers/stage_piers.h"
#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "structure_input/piers/bearing_drawings.h"

namespace dalmetorn::stage_piers {
namespace {

constexpr int kGreen = 2, kRed = 12, kMagenta = 13, kYellow = 14;

forms::Pt pt(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The frame of the plan: box size, scale, centre.
struct Plan {
    explicit Plan(const PlanView& v)
        : v(v), box(v.box), W(v.box.width()), H(v.box.height()), s(W / (std::max(v.DKMAX, 0.0) + 2)) {}
    const PlanView& v;
    forms::PictureBox& box;
    double W, H, s;

    // The point x metres across and z metres along the bridge from the pier centre.
    double X(double x) const { return W / 2 + s * x; }
    double Z(double z) const { return H / 2 - s * z; }
    void label(double x, double y, const std::string& text) const {
        box.set_current_x(static_cast<float>(x));
        box.set_current_y(static_cast<float>(y));
        box.print(text);
    }
    // A box a across by b along about the plan point (x, z).
    void rectangle(double x, double z, double a, double b, int colour) const {
        box.line(pt(X(x - a / 2), Z(z + b / 2)), pt(X(x + a / 2), Z(z - b / 2)), forms::QBColor(colour), forms::LineShape::Box);
    }
    void circle(double x, double z, double diameter, int colour) const {
        box.circle(pt(X(x), Z(z)), static_cast<float>(s * diameter / 2), forms::QBColor(colour));
    }
    // The level of section k on the plan, nothing for a section outside the girder.
    std::optional<double> level(int16_t k) const {
        const int16_t own = v.s.KPILESECT(v.kp, v.ks);
        if (!v.d.XNODE.holds(k) || !v.d.XNODE.holds(own)) return std::nullopt;
        return H / 2 - s * (v.d.XNODE(k) - v.d.XNODE(own));
    }
};

// The round-ended outline D1 across by T1 along.
void round_ended(const Plan& p, double D1, double T1) {
    const double c = (D1 - T1) / 2, r = p.s * T1 / 2;
    p.box.circle(pt(p.X(-c), p.Z(0)), static_cast<float>(r), forms::QBColor(kGreen), 1.5708f, 4.7124f);
    p.box.circle(pt(p.X(c), p.Z(0)), static_cast<float>(r), forms::QBColor(kGreen), 4.7124f, 1.5708f);
    for (double z : {T1 / 2, -T1 / 2}) p.box.line(pt(p.X(-c), p.Z(z)), pt(p.X(c), p.Z(z)), forms::QBColor(kGreen));
}

// Column centres of a multi-column pier: individual distances (types 7, 8) or equal ones.
std::vector<double> column_centres(const stages::StageData& s, int16_t kp, int16_t ks, int16_t type) {
    const int16_t N = std::min<int16_t>(column_count(s.KPILEDATA(kp, 1, ks)), stages::kMaxColumns);
    std::vector<double> x;
    if (N <= 0) return x;
    if (stages::multi_column(type)) {
        double sum = 0;
        for (int c = 1; c <= N - 1; ++c) sum += s.COLDIST(kp, c, ks);
        x.push_back(-sum / 2);
        for (int c = 2; c <= N; ++c) x.push_back(x.back() + s.COLDIST(kp, c - 1, ks));
    } else {
        const double B = s.KPILEDATA(kp, 3, ks);
        for (int c = 1; c <= N; ++c) x.push_back((c - 1) * B - (N - 1) * B / 2);
    }
    return x;
}

void pier_outline(const Plan& p) {
    const stages::StageData& s = p.v.s;
    const int16_t kp = p.v.kp, ks = p.v.ks, type = s.KPILETYPE(kp, ks);
    auto J = [&](int n) { return s.KPILEDATA(kp, n, ks); };
    switch (type) {
        case 0:
        case 2: round_ended(p, J(1), J(7)); break;
        case 1: p.rectangle(0, 0, J(1), J(7), kGreen); break;
        case 3: {
            const double a = J(1) / 2, b = (J(1) - J(7)) / 2, t = J(7) / 2;
            p.box.line(pt(p.X(-a), p.Z(0)), pt(p.X(-b), p.Z(t)), forms::QBColor(kGreen));
            for (auto [x, z] : {std::pair{b, t}, {a, 0.0}, {b, -t}, {-b, -t}, {-a, 0.0}})
                p.box.line_to(pt(p.X(x), p.Z(z)), forms::QBColor(kGreen));
            break;
        }
        case 4:
            for (double side : {-1.0, 1.0}) p.rectangle(side * (J(1) + J(5)) / 4, 0, (J(1) - J(5)) / 2, J(7), kGreen);
            break;
        case 5:
            for (double side : {-1.0, 1.0}) p.circle(side * J(2) / 2, 0, J(1), kGreen);
            break;
        case 6:
            for (double side : {-1.0, 1.0}) p.rectangle(side * J(2) / 2, 0, J(1), J(7), kGreen);
            break;
        case 7:
            for (double x : column_centres(s, kp, ks, type)) p.circle(x, 0, J(2), kGreen);
            break;
        case 8:
            for (double x : column_centres(s, kp, ks, type)) p.rectangle(x, 0, J(2), J(7), kGreen);
            break;
        case 9:
        case 10: {
            const double thick = type == 9 ? J(2) + 0.4 : J(8) + 0.2;
            p.rectangle(0, 0, p.v.DKMAX, thick, kGreen);
            p.box.set_draw_style(forms::vbDot);
            for (double x : column_centres(s, kp, ks, type))
                type == 9 ? p.circle(x, 0, J(2), kGreen) : p.rectangle(x, 0, J(2), J(8), kGreen);
            p.box.set_draw_style(forms::vbSolid);
            break;
        }
        case 11: p.rectangle(0, 0, p.v.DKMAX, 1.0, kGreen); break;
        default: break;
    }
}

// The sections of the bearings in bearing order, a section repeated only after another one,
// each a yellow line with its number at the left edge.
void section_lines(const Plan& p, const vb::Array<int16_t, 3>& sections, int16_t count) {
    std::vector<int16_t> list;
    for (int16_t j = 1; j <= count; ++j) {
        const int16_t k = sections(p.v.kp, j, p.v.ks);
        if (list.empty() || list.back() != k) list.push_back(k);
    }
    for (int16_t k : list) {
        const std::optional<double> y = p.level(k);
        if (!y) continue;
        p.box.line(pt(0.05 * p.W, *y), pt(0.95 * p.W, *y), forms::QBColor(kYellow));
        p.label(0, *y - 50, vb::Str(int32_t{k}));
    }
}

// The outline of one bearing of the kind, centred at (x, y) in twips; sizes in metres.
void bearing_outline(const Plan& p, int16_t kind, double x, double y, double length, double width) {
    switch (kind) {
        case stages::kPlateRubber:
            p.box.line(pt(x - p.s * width / 2, y - p.s * length / 2), pt(x + p.s * width / 2, y + p.s * length / 2),
                       forms::QBColor(kGreen), forms::LineShape::Box);
            break;
        case stages::kCircularRubber: p.box.circle(pt(x, y), static_cast<float>(p.s * length / 2), forms::QBColor(kGreen)); break;
        case stages::kPot:
            p.box.line(pt(x - 0.4 * p.s, y - 0.4 * p.s), pt(x + 0.4 * p.s, y + 0.4 * p.s), forms::QBColor(kGreen),
                       forms::LineShape::Box);
            p.box.circle(pt(x, y), static_cast<float>(0.35 * p.s), forms::QBColor(kGreen));
            break;
        default: break;
    }
}

}  // namespace

void draw_pier_top_section(const PlanView& v) {
    const Plan p(v);
    const int16_t sect = v.s.KPILESECT(v.kp, v.ks);
    trace("kp, kstage=" + vb::print_number(int32_t{v.kp}) + vb::print_number(int32_t{v.ks}) +
          "  KPILEECCENT(kp, kstage)=" + vb::print_number(v.s.KPILEECCENT(v.kp, v.ks)));
    v.box.set_draw_width(1);
    v.box.set_draw_style(forms::vbSolid);
    const double a = 0.03 * v.DKMAX * p.s, W = p.W, H = p.H;
    const forms::Color magenta = forms::QBColor(kMagenta);
    p.label(0.02 * W, H / 2, "横截面" + vb::Format(int32_t{sect}, " ###"));
    v.box.line(pt(0.02 * W, H / 2), pt(0.98 * W, H / 2), magenta);
    for (auto [x, y] : {std::pair{0.98 * W - a, H / 2 - a / 4}, {0.98 * W - a, H / 2 + a / 4}, {0.98 * W, H / 2}})
        v.box.line_to(pt(x, y), magenta);
    const double xc = W / 2 - p.s * v.s.KPILEECCENT(v.kp, v.ks);
    // The label beside the arrowhead, on its right where the box has room for it, else on its
    // left (above it the box has no room for a line of its font); where neither side has room,
    // across the line.
    const std::string centre_line = "桥梁设计中线 Z";
    const double beside = a / 4 + 60, wide = v.box.text_width(centre_line);
    const double left = xc + beside + wide <= W ? xc + beside : xc - beside - wide >= 0 ? xc - beside - wide : xc - 600;
    p.label(left, 0.1 * H - 150, centre_line);
    v.box.line(pt(xc, 0.1 * H), pt(xc - a / 4, 0.1 * H + a), magenta);
    for (auto [x, y] : {std::pair{xc + a / 4, 0.1 * H + a}, {xc, 0.1 * H}, {xc, 0.95 * H}}) v.box.line_to(pt(x, y), magenta);
    pier_outline(p);
}

int16_t draw_bearing_plan(const PlanView& v) {
    const Plan p(v);
    const stages::StageData& s = v.s;
    const int16_t kp = v.kp, ks = v.ks;
    const double x0 = p.W / 2;
    if (const int16_t removed = s.KCBERINGNUMBER(kp, ks); removed != 0) {
        p.label(0.2 * p.W, p.H - 250, "绿色虚线框为上阶段已有、但在本阶段撤消的支座");
        section_lines(p, s.KCBERINGSECTION, removed);
        v.box.set_draw_style(forms::vbDot);
        v.box.set_draw_width(1);
        for (int16_t j = 1; j <= removed && j <= stages::kMaxBearings; ++j)
            if (const auto y = p.level(s.KCBERINGSECTION(kp, j, ks)))
                bearing_outline(p, s.KCBERINGTYPE(kp, ks), x0 + p.s * s.KCBERINGECCENT(kp, j, ks), *y,
                                s.KCBERINGABH(kp, 1, ks), s.KCBERINGABH(kp, 2, ks));
        v.box.set_draw_style(forms::vbSolid);
    }
    const int16_t NB = s.KBERINGNUMBER(kp, ks);
    section_lines(p, s.KBERINGSECTION, std::min<int16_t>(NB, stages::kMaxBearings));
    v.box.set_draw_width(2);
    const int16_t kind = s.KBERINGTYPE(kp, ks);
    const double L = s.KBERINGABH(kp, 1, ks), B = s.KBERINGABH(kp, 2, ks);
    for (int16_t j = 1; j <= NB && j <= stages::kMaxBearings; ++j) {
        const std::optional<double> y = p.level(s.KBERINGSECTION(kp, j, ks));
        if (!y || kind > stages::kPot) continue;
        const double xc = x0 + p.s * s.KBERINGECCENT(kp, j, ks), yc = *y;
        v.box.set_draw_width(2);
        bearing_outline(p, kind, xc, yc, L, B);
        const double d = kind == stages::kPot ? 0.8 : L;
        if (s.KBERINGSLIDE(kp, j, 1, ks) == 1) qorvi::draw_slide_arrow(v.box, xc - p.s * d / 2, yc, xc + p.s * d / 2, yc, d, d, p.s);
        if (s.KBERINGSLIDE(kp, j, 2, ks) == 1) qorvi::draw_slide_arrow(v.box, xc, yc - p.s * d / 2, xc, yc + p.s * d / 2, d, d, p.s);
    }
    v.box.set_draw_width(1);
    return NB;
}

}  // namespace dalmetorn::stage_piers
