#include "structure_input/arc_box/arc_drawings.h"

#include <algorithm>
#include <cmath>

#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "structure_input/arc_box/arc_polyline.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

using forms::Color;
using forms::PictureBox;

Color green() { return forms::QBColor(2); }
Color red() { return forms::QBColor(12); }
Color black() { return forms::QBColor(0); }

void segment(PictureBox& p, double x1, double y1, double x2, double y2, Color c) {
    p.line({static_cast<float>(x1), static_cast<float>(y1)}, {static_cast<float>(x2), static_cast<float>(y2)}, c);
}

void text_at(PictureBox& p, double x, double y, const std::string& text) {
    p.set_current_x(static_cast<float>(x));
    p.set_current_y(static_cast<float>(y));
    p.print(text);
}

// A text in the colour given, the foreground colour back to black after it.
void coloured_text(PictureBox& p, double x, double y, const std::string& text, Color c) {
    p.set_fore_color(c);
    text_at(p, x, y, text);
    p.set_fore_color(black());
}

void circle(PictureBox& p, double x, double y, double r, Color c) {
    p.circle({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(r), c);
}

// A polyline that starts with a point in the foreground colour and goes on in green.
template <class AtX, class AtY>
void polyline(PictureBox& p, int n, AtX x, AtY y) {
    p.pset({static_cast<float>(x(1)), static_cast<float>(y(1))});
    for (int i = 2; i <= n; ++i) p.line_to({static_cast<float>(x(i)), static_cast<float>(y(i))}, green());
}

// An arc of the bottom with its corner, fillet points and centre.
struct Arc {
    ArcPoints x{}, y{};
    double xc = 0, yc = 0, T = 0;
    bool has_centre = false;  // a real fillet: its middle lies at the radius from its centre
};

// The fillet of radius R at b between the legs a-b and b-c; none (every point the corner a)
// when `present` is false.
Arc fillet(bool present, double ax, double ay, double bx, double by, double cx, double cy, double R) {
    Arc a;
    if (!present) {
        a.x.fill(ax);
        a.y.fill(ay);
        a.xc = ax, a.yc = ay;
        return a;
    }
    a.T = corner_arc({0, ax, bx, cx}, {0, ay, by, cy}, R, a.x, a.y, a.xc, a.yc);
    const double r5 = std::hypot(a.x[5] - a.xc, a.y[5] - a.yc);
    a.has_centre = R > 0 && std::abs(r5 - R) <= 1e-6 * std::max(1.0, R);
    return a;
}

// The point at height yr on the line through the centre (xc, yc) and the arc's middle (x5, y5).
double leader_x(double xc, double yc, double x5, double y5, double yr) {
    return xc + (x5 - xc) * (yr - yc) / (y5 - yc);
}

}  // namespace

// ---- The section on show ---------------------------------------------------------------

void draw_arc_box_section(PictureBox& p, double s, ArcBoxLayout& L) {
    const StructureData& d = data();
    const int16_t k = d.KS;
    const double W = p.width(), H = p.height();
    // 0.15 of the height above the section keeps the deck width and its texts; the rest below
    // it holds the cell widths, the overall bottom dimension and the sum of the cells.
    const double X0 = W * 0.5 - (d.BIRS(k) - d.BILS(k)) * 0.5 * s, Y0 = H * 0.15;
    const auto X = [&](double x) { return X0 + x * s; };
    const auto Y = [&](double y) { return Y0 + y * s; };
    p.cls();
    compute_section_geometry(k, L);
    p.set_draw_style(forms::vbSolid);
    for (int i = 1; i <= kArcPoints - 1; ++i)
        segment(p, X(d.XXarc(i, k)), Y(d.YYarc(i, k)), X(d.XXarc(i + 1, k)), Y(d.YYarc(i + 1, k)), green());
    const double Yb = Y0 + d.HHS(k) * s, xL = -d.BILS(k), xT = xL + d.B1arc;
    // The deck width above the section and the axis.
    segment(p, X(xL), 100, X(xL), Y0 - 40, red());
    segment(p, X(-xL), 100, X(-xL), Y0 - 40, red());
    segment(p, X(xL), Y0 - 150, X(-xL), Y0 - 150, red());
    // The axis ends above the row of the cell widths, which a middle cell centres on it.
    segment(p, X0, 100, X0, Yb + 200, red());
    // The deck widths over its line, with room for digits a pixel taller than the Ming face's.
    text_at(p, X0 + xL * 0.5 * s - 200, Y0 - 360, vb::Format(d.BILS(k), "#.000"));
    text_at(p, X0 - xL * 0.5 * s - 200, Y0 - 360, vb::Format(d.BIRS(k), "#.000"));
    // The cell widths from turning point 1.
    segment(p, X(xT), Yb + 400, X(-xT), Yb + 400, red());
    segment(p, X(xT), Yb - 500, X(xT), Yb + 500, red());
    double xw = xT, sum = 0;
    for (int j = 1; j <= L.NG - 1; ++j) {
        const double w = d.XWW(j, k);
        xw += w;
        sum += w;
        segment(p, X(xw), Yb - 500, X(xw), Yb + 500, red());
        text_at(p, X0 + (xw - w * 0.5) * s - 200, d.TBJY1 + d.TBJY2 > w ? Yb + 500 : Yb + 200, vb::Format(w, "##.000"));
    }
    // The overall bottom with the cantilevers up to turning point 1.
    for (double x : {xL, xT, -xT, -xL}) segment(p, X(x), Yb - 300, X(x), Yb + 800, red());
    segment(p, X(xL), Yb + 750, X(-xL), Yb + 750, red());
    // Its texts stand on its line, a line of the font (195 twips) above it and below the
    // ends of the cells' ticks.
    if (d.B1arc > 0.001) {
        text_at(p, X0 + xL * s + 50, Yb + 540, vb::Format(d.B1arc, "##.000"));
        text_at(p, X0 - xT * s + 50, Yb + 540, vb::Format(d.B1arc, "##.000"));
    }
    text_at(p, X0 - 1000, Yb + 540, "各室宽度之和 " + vb::Format(sum, "##.000"));
    // The cells.
    for (int j = 1; j <= L.NG - 1; ++j) {
        polyline(p, 10, [&](int i) { return X(d.xbox(i, j, k)); }, [&](int i) { return Y(d.ybox(i, j, k)); });
        polyline(p, d.N_XY_qarc(j, k), [&](int i) { return X(d.X_qarc(i, j, k)); },
                 [&](int i) { return Y(d.Y_qarc(i, j, k)); });
    }
}

// ---- The sketch of the bottom-curve data -----------------------------------------------

void pic1_drawing(PictureBox& p) {
    const double W = p.width(), H = p.height();
    const double s = W * 0.8 / 6;
    const auto X = [&](double x) { return s * x + 0.95 * W; };
    const auto Y = [&](double y) { return s * y + 0.05 * H; };
    // Centre top, cantilever end top and bottom, turning points 1 and 2, centre bottom.
    const double xpo[7] = {0, 0, -6, -6, -4, -2, 0};
    const double ypo[7] = {0, 0, 0.1, 0.3, 0.55, 2.35, 2.35};
    const Arc a1 = fillet(true, xpo[3], ypo[3], xpo[4], ypo[4], xpo[5], ypo[5], 2);
    const Arc a2 = fillet(true, xpo[4], ypo[4], xpo[5], ypo[5], xpo[6], ypo[6], 3);
    const auto line = [&](double x1, double y1, double x2, double y2, Color c) { segment(p, X(x1), Y(y1), X(x2), Y(y2), c); };

    const Color magenta = forms::QBColor(13);
    p.set_draw_width(2);
    line(xpo[1], ypo[1], xpo[2], ypo[2], magenta);
    line(xpo[2], ypo[2], xpo[3], ypo[3], magenta);
    line(xpo[3], ypo[3], a1.x[1], a1.y[1], magenta);
    for (int i = 1; i <= 8; ++i) line(a1.x[i], a1.y[i], a1.x[i + 1], a1.y[i + 1], magenta);
    line(a1.x[9], a1.y[9], a2.x[1], a2.y[1], magenta);
    for (int i = 1; i <= 8; ++i) line(a2.x[i], a2.y[i], a2.x[i + 1], a2.y[i + 1], magenta);
    line(a2.x[9], a2.y[9], xpo[6], ypo[6], magenta);

    p.set_draw_width(1);
    const Color fore = p.fore_color();
    p.set_fore_color(green());
    line(a1.x[1], a1.y[1], xpo[4], ypo[4], green());
    line(a1.x[9], a1.y[9], xpo[4], ypo[4], green());
    line(a2.x[1], a2.y[1], xpo[5], ypo[5], green());
    line(a2.x[9], a2.y[9], xpo[5], ypo[5], green());
    for (int i = 2; i <= 5; ++i) circle(p, X(xpo[i]), Y(ypo[i]), 0.04 * s, green());
    // Turning point 1's name a little above the point, clear of the leg that runs down to the
    // right of it.
    text_at(p, X(xpo[4]) + 200, Y(ypo[4]) - 45, "转点1");
    text_at(p, X(xpo[5]) + 200, Y(ypo[5]), "转点2");
    // Heights at the left.
    for (int i = 2; i <= 5; ++i) segment(p, 0.05 * W, Y(ypo[i]), 0.09 * W, Y(ypo[i]), green());
    segment(p, 0.07 * W, Y(ypo[2]), 0.07 * W, Y(ypo[5]), green());
    text_at(p, 0.02 * W, Y(ypo[2]), "H0");
    text_at(p, 0.02 * W, Y(ypo[3]), "H1");
    text_at(p, 0.02 * W, 0.05 * H + s * (ypo[5] + ypo[4]) / 2, "H2");
    // Widths below the bottom.
    const double Yb = Y(ypo[5]);
    for (int i = 3; i <= 5; ++i) segment(p, X(xpo[i]), Yb + 0.01 * W, X(xpo[i]), Yb + 0.04 * W, green());
    segment(p, X(xpo[3]), Yb + 0.03 * W, X(xpo[5]), Yb + 0.03 * W, green());
    text_at(p, s * (xpo[4] + xpo[3]) / 2 + 0.9 * W, Yb + 0.04 * W, "悬臂宽度B1");
    text_at(p, s * (xpo[5] + xpo[4]) / 2 + 0.95 * W, Yb + 0.04 * W, "B2");
    // The radii, from halfway to the centre; the tick of R1 down, the one of R2 up.
    const auto radius = [&](const Arc& a, double tick, const char* name) {
        const double hx = (a.xc + a.x[5]) / 2, hy = (a.yc + a.y[5]) / 2;
        line(hx, hy, a.x[5], a.y[5], green());
        segment(p, X(a.x[5]), Y(a.y[5]), X(a.x[5]), Y(a.y[5]) + tick * W, green());
        text_at(p, X(hx), Y(hy), name);
    };
    radius(a1, 0.04, "R1");
    radius(a2, -0.04, "R2");
    p.set_fore_color(fore);
}

// ---- The bottom curve to true scale ----------------------------------------------------

ArcBottomDrawing pic11_drawing(PictureBox& p, int16_t ks) {
    const StructureData& d = data();
    ArcBottomDrawing out;
    p.cls();
    const double W = p.width(), H = p.height();
    const double Hcant = d.BILS(ks) * d.IILS(ks) + d.HHS(ks);
    double x[7], y[7];
    x[1] = 0, y[1] = 0;
    x[2] = x[1] - d.BILS(ks), y[2] = y[1] - d.BILS(ks) * d.IILS(ks);
    x[3] = x[2], y[3] = y[2] + d.H0arc;
    x[4] = x[3] + d.B1arc, y[4] = y[3] + d.H1arc;
    x[5] = x[4] + d.B2arc_ks, y[5] = y[2] + Hcant;
    x[6] = x[1], y[6] = y[5];
    const bool first_arc = d.B1arc > 0.01;
    Arc a1 = fillet(first_arc, x[3], y[3], x[4], y[4], x[5], y[5], d.r1arc);
    Arc a2 = fillet(true, x[4], y[4], x[5], y[5], x[6], y[6], d.r2arc);
    out.t2 = a2.T;
    // The drawing ends half a tangent length right of arc 2, on the flat bottom.
    const double right = a2.x[9] + a2.T / 2;
    out.right_end = right;
    x[1] = right, y[1] = d.IILS(ks) * right;
    x[6] = right;
    for (int i = 1; i <= 6; ++i) x[i] -= right;
    for (int i = 1; i <= 9; ++i) a1.x[i] -= right, a2.x[i] -= right;
    const double xc1 = a1.xc - right, xc2 = a2.xc - right;

    if (!(x[1] - x[2] > 0) || !(y[6] - y[1] > 0)) return out;
    double s = 0.8 * W / (x[1] - x[2]);
    if (0.6 * H / (y[6] - y[1]) < s) s = 0.6 * H / (y[6] - y[1]);
    out.drawn = true;
    out.scale = s;
    const auto X = [&](double v) { return s * v + 0.95 * W; };
    const auto Y = [&](double v) { return s * v + 0.05 * H; };
    const auto line = [&](double x1, double y1, double x2, double y2, Color c) { segment(p, X(x1), Y(y1), X(x2), Y(y2), c); };
    const auto number = [](double v) { return vb::Format(v, "#.###"); };

    // The outline.
    const Color magenta = forms::QBColor(13);
    p.set_draw_width(2);
    line(x[1], y[1], x[2], y[2], magenta);
    line(x[2], y[2], x[3], y[3], magenta);
    if (first_arc) {
        line(x[3], y[3], a1.x[1], a1.y[1], magenta);
        for (int i = 1; i <= 8; ++i) line(a1.x[i], a1.y[i], a1.x[i + 1], a1.y[i + 1], magenta);
        line(a1.x[9], a1.y[9], a2.x[1], a2.y[1], magenta);
    } else {
        line(x[3], y[3], a2.x[1], a2.y[1], magenta);
    }
    for (int i = 1; i <= 8; ++i) line(a2.x[i], a2.y[i], a2.x[i + 1], a2.y[i + 1], magenta);
    line(a2.x[9], a2.y[9], x[6], y[6], magenta);
    p.set_draw_width(1);
    // The tangent points.
    if (first_arc)
        for (int i : {1, 9}) circle(p, X(a1.x[i]), Y(a1.y[i]), 0.04 * s, green());
    for (int i : {1, 9}) circle(p, X(a2.x[i]), Y(a2.y[i]), 0.04 * s, green());

    // Heights at the left.
    std::vector<double> levels = {y[2], y[3]};
    if (first_arc) levels.insert(levels.end(), {a1.y[1], a1.y[9]});
    levels.insert(levels.end(), {a2.y[1], a2.y[9]});
    for (double v : levels) segment(p, 0.10 * W, Y(v), 0.14 * W, Y(v), green());
    segment(p, 0.12 * W, Y(y[2]), 0.12 * W, Y(y[5]), green());
    text_at(p, 0.06 * W, Y(y[2]), number(d.H0arc));
    if (first_arc) {
        if (a1.y[1] - y[3] > 0.001) text_at(p, 0.02 * W, Y(y[3]), number(a1.y[1] - y[3]));
        text_at(p, 0.06 * W, Y((a1.y[1] + a1.y[9]) / 2) - 100, number(a1.y[9] - a1.y[1]));
        coloured_text(p, 0.06 * W, Y((a1.y[9] + a2.y[1]) / 2) - 100, number(a2.y[1] - a1.y[9]), red());
    } else {
        coloured_text(p, 0.06 * W, Y((y[3] + a2.y[1]) / 2) - 100, number(a2.y[1] - y[3]), red());
    }
    text_at(p, 0.06 * W, Y((a2.y[1] + a2.y[9]) / 2), number(a2.y[9] - a2.y[1]));

    // Widths below the bottom.
    const double B = Y(y[5]);
    std::vector<double> stations = {x[3]};
    if (first_arc) stations.insert(stations.end(), {a1.x[1], a1.x[9]});
    stations.insert(stations.end(), {a2.x[1], a2.x[9]});
    for (double v : stations) segment(p, X(v), B + 0.01 * W, X(v), B + 0.04 * W, green());
    segment(p, X(x[3]), B + 0.03 * W, X(a2.x[9]), B + 0.03 * W, green());
    const double top = B + 0.04 * W;
    if (first_arc) {
        text_at(p, X((x[3] + a1.x[1]) / 2) - 100, top, number(a1.x[1] - x[3]));
        text_at(p, X((a1.x[1] + a1.x[9]) / 2), top, number(a1.x[9] - a1.x[1]));
        coloured_text(p, X((a1.x[9] + a2.x[1]) / 2), top, number(a2.x[1] - a1.x[9]), red());
    } else {
        coloured_text(p, X((x[3] + a2.x[1]) / 2), top, number(a2.x[1] - x[3]), red());
    }
    text_at(p, X((a2.x[1] + a2.x[9]) / 2), top, number(a2.x[9] - a2.x[1]));

    // The radii: a leader from the label to the arc's middle and a stroke from there.
    const auto radius = [&](const Arc& a, double xc, double yr, double stroke, const std::string& name, double R) {
        if (!a.has_centre || a.y[5] == a.yc) return;
        const double xr = leader_x(xc, a.yc, a.x[5], a.y[5], yr);
        line(xr, yr, a.x[5], a.y[5], green());
        segment(p, X(a.x[5]), Y(a.y[5]), X(a.x[5]), Y(a.y[5]) + stroke, green());
        text_at(p, X(xr), Y(yr), name + vb::Format(R, "##.###"));
    };
    if (first_arc) radius(a1, xc1, std::min(a1.yc, 0.9 * y[5]), 0.1 * d.r1arc * s, "R1=", d.r1arc);
    radius(a2, xc2, std::max(a2.yc, y[3]), -0.1 * d.r2arc * s, "R2=", d.r2arc);

    // Arc 2 must end before the axis.
    if (a2.x[9] - x[2] > d.BILS(ks)) {
        out.past_axis = true;
        coloured_text(p, 0, H - 400,
                      " 出错：转点 2 的一个切点越过了桥梁横截面的对称中心线。"
                      "解决办法:减小 B2 或 R2",
                      red());
    }
    return out;
}

// ---- The detail drawing ----------------------------------------------------------------

DetailScale detail_drawing(PictureBox& p, int16_t NG) {
    const StructureData& d = data();
    const int16_t k = d.KS;
    DetailScale out;
    p.cls();
    p.set_draw_style(forms::vbSolid);
    const auto XX = [&](int i) { return d.XXarc(i, k); };
    const auto YY = [&](int i) { return d.YYarc(i, k); };
    const double W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    if (NG < 3 || !(XX(21) - XX(3) > 0) || !(d.HHS(k) > 0)) return out;
    double S = 0.7 * W / (XX(21) - XX(3));
    const double t = 0.4 * H / d.HHS(k);
    if (t < S) S = t;
    const double X0 = S * d.BIRS(k) + 0.15 * W, Y0 = 0.3 * H;
    out = {S, X0, Y0};
    const auto X = [&](double x) { return S * x + X0; };
    const auto Y = [&](double y) { return S * y + Y0; };
    const auto xbox = [&](int i, int j) { return d.xbox(i, j, k); };
    const double B1 = d.B1arc;
    const bool first_arc = B1 > 0.01;
    const auto number = [](double v, const char* pattern) { return vb::Format(v, pattern); };

    // Outline and cells.
    for (int i = 1; i <= kArcPoints - 1; ++i) segment(p, X(XX(i)), Y(YY(i)), X(XX(i + 1)), Y(YY(i + 1)), green());
    for (int j = 1; j <= NG - 1; ++j) {
        polyline(p, 10, [&](int i) { return X(d.xbox(i, j, k)); }, [&](int i) { return Y(d.ybox(i, j, k)); });
        polyline(p, d.N_XY_qarc(j, k), [&](int i) { return X(d.X_qarc(i, j, k)); },
                 [&](int i) { return Y(d.Y_qarc(i, j, k)); });
    }
    if (first_arc) circle(p, X(XX(3) + B1), Y(YY(3) + d.H1arc), 0.04 * S, red());

    const double yt = Y(YY(1)), yb = Y(YY(21));
    const double turning = first_arc ? XX(3) + B1 : XX(3);
    const Color turning_colour = first_arc ? red() : green();
    // Upper row: the cantilever to turning point 1 and the cell widths.
    const auto upper_tick = [&](double x, Color c) { segment(p, X(x), yt - 0.07 * W, X(x), yt - 0.1 * W, c); };
    upper_tick(XX(2), green());
    upper_tick(turning, turning_colour);
    if (NG >= 3) upper_tick(XX(3) + B1 + d.XWW(1, k), green());
    if (NG >= 4) upper_tick(xbox(9, 2) + d.TW(2, k) / 2, green());
    segment(p, X(XX(3)), yt - 0.075 * W, X(XX(40)), yt - 0.075 * W, green());
    const double upper_text = yt - 0.095 * W;
    if (first_arc) text_at(p, S * (XX(2) + 0.3 * B1) + X0, upper_text, number(B1, "#.0##"));
    text_at(p, S * (XX(2) + B1 + d.XWW(1, k) / 2) + X0 - 0.03 * W, upper_text, number(d.XWW(1, k), "#.0##"));
    if (NG >= 3)
        text_at(p, S * (XX(2) + B1 + d.XWW(1, k) + d.XWW(2, k) / 2) + X0 - 0.03 * W, upper_text,
                number(d.XWW(2, k), "#.0##"));
    // Second row: the webs and the clear cell widths.
    const auto web_tick = [&](double x, Color c) { segment(p, X(x), yt - 0.01 * W, X(x), yt - 0.04 * W, c); };
    web_tick(turning, turning_colour);
    for (int j = 1; j <= std::min(3, NG - 1); ++j) {
        web_tick(xbox(2, j), green());
        web_tick(xbox(9, j), green());
    }
    if (first_arc)
        segment(p, X(XX(3) + B1), yt - 0.02 * W, X(XX(40) - B1), yt - 0.02 * W, green());
    else
        segment(p, X(XX(2)), yt - 0.02 * W, X(XX(40)), yt - 0.02 * W, green());
    text_at(p, S * (XX(2) + B1 + d.TW(1, k) / 2) + X0 - 0.01 * W, yt - 0.06 * W, number(d.TW(1, k), "#.0##"));
    text_at(p, S * (xbox(9, 1) + d.TW(2, k) / 2) + X0 - 0.01 * W, yt - 0.06 * W, number(d.TW(2, k), "#.0##"));
    if (NG >= 3)
        text_at(p, S * (xbox(9, 2) + d.TW(3, k) / 2) + X0 - 0.01 * W, yt - 0.06 * W, number(d.TW(3, k), "#.0##"));
    text_at(p, S * (xbox(2, 1) + xbox(9, 1)) / 2 + X0 - 0.02 * W, yt - 0.04 * W, number(xbox(9, 1) - xbox(2, 1), "#.0##"));
    if (NG >= 5)
        text_at(p, S * (xbox(2, 2) + xbox(9, 2)) / 2 + X0 - 0.02 * W, yt - 0.04 * W,
                number(xbox(9, 2) - xbox(2, 2), "#.0##"));
    // The ends of the arcs.
    const std::vector<int> arc_ends = first_arc ? std::vector<int>{4, 12, 13, 21} : std::vector<int>{13, 21};
    for (int i : arc_ends) circle(p, X(XX(i)), Y(YY(i)), 0.04 * S, green());
    // Heights at the left.
    std::vector<int> levels = {2, 3};
    if (first_arc) levels.insert(levels.end(), {4, 12});
    levels.insert(levels.end(), {13, 21});
    for (int i : levels) segment(p, 0.1 * W, Y(YY(i)), 0.14 * W, Y(YY(i)), green());
    segment(p, 0.12 * W, Y(YY(2)), 0.12 * W, Y(YY(21)), green());
    const auto height = [&](double v) { return number(v, "#.###"); };
    text_at(p, 0.06 * W, Y(YY(2)), height(d.H0arc));
    if (first_arc) {
        if (YY(4) - YY(3) > 0.001) text_at(p, 0.02 * W, Y(YY(3)), height(YY(4) - YY(3)));
        text_at(p, 0.06 * W, S * (YY(4) + YY(12)) / 2 + Y0 - 100, height(YY(12) - YY(4)));
        coloured_text(p, 0.06 * W, S * (YY(12) + YY(13)) / 2 + Y0 - 100, height(YY(13) - YY(12)), red());
    } else {
        coloured_text(p, 0.06 * W, S * (YY(3) + YY(13)) / 2 + Y0 - 100, height(YY(13) - YY(3)), red());
    }
    text_at(p, 0.06 * W, S * (YY(13) + YY(21)) / 2 + Y0, height(YY(21) - YY(13)));
    // Widths below the bottom.
    std::vector<int> stations = {3};
    if (first_arc) stations.insert(stations.end(), {4, 12});
    stations.insert(stations.end(), {13, 21});
    for (int i : stations) segment(p, X(XX(i)), yb + 0.01 * W, X(XX(i)), yb + 0.04 * W, green());
    segment(p, X(XX(3)), yb + 0.03 * W, X(XX(21)), yb + 0.03 * W, green());
    const double bottom_text = yb + 0.04 * W;
    if (first_arc) {
        text_at(p, S * (XX(3) + XX(4)) / 2 + X0 - 100, bottom_text, height(XX(4) - XX(3)));
        text_at(p, S * (XX(4) + XX(12)) / 2 + X0, bottom_text, height(XX(12) - XX(4)));
        coloured_text(p, S * (XX(12) + XX(13)) / 2 + X0, bottom_text, height(XX(13) - XX(12)), red());
    } else {
        coloured_text(p, S * (XX(3) + XX(13)) / 2 + X0, bottom_text, height(XX(13) - XX(3)), red());
    }
    text_at(p, S * (XX(13) + XX(21)) / 2 + X0, bottom_text, height(XX(21) - XX(13)));
    // The radii, each from its label on the line through the centre and the arc's middle.
    const auto radius = [&](double xc, double yc, int middle, double yr, double stroke, const std::string& name,
                            double R) {
        if (YY(middle) == yc) return;
        const double xr = leader_x(xc, yc, XX(middle), YY(middle), yr);
        segment(p, X(xr), Y(yr), X(XX(middle)), Y(YY(middle)), green());
        segment(p, X(XX(middle)), Y(YY(middle)), X(XX(middle)), Y(YY(middle) + stroke), green());
        text_at(p, X(xr), Y(yr), name + vb::Format(R, "##.###"));
    };
    if (first_arc)
        radius(d.x01arc(k), d.y01arc(k), 8, std::min(d.y01arc(k), 0.9 * YY(21)), 0.05 * d.r1arc, "R1=", d.r1arc);
    radius(d.x02arc(k), d.y02arc(k), 17, std::max(d.y02arc(k), YY(3)), -0.05 * d.r2arc, "R2=", d.r2arc);
    return out;
}

std::string section_nodes_header(int16_t ks) {
    const StructureData& d = data();
    std::string text = "  代表截面号：";
    int count = 0;
    for (int i = 1; i <= d.M + 1; ++i) {
        if (d.KTS(i) != ks) continue;
        text += " " + vb::Str(static_cast<int32_t>(i));
        if (++count % 20 == 0) text += "\r\n" + std::string(14, ' ');
    }
    return text;
}

}  // namespace qorvi
