#include "structure_input/girder_line/plan/plan_sketch.h"

#include <algorithm>
#include <cmath>

#include "structure_input/girder_line/plan/plan_curve.h"

namespace qorvi {
namespace {

constexpr double kPi = 3.14159265;

forms::Pt point(double x, double y) { return forms::Pt{static_cast<float>(x), static_cast<float>(y)}; }

// Turns the plan about node 1 so that its end lies on +Z, centres it across and places it in
// the picture: the along-range centred in the width, the across-range at 60 % of the height.
void place_plan(forms::PictureBox& picture, PlanSketch& s, int nodes) {
    const double ze = s.PlanZ(nodes), xe = s.PlanX(nodes);
    // A plan that ends where it starts has no chord and is not turned.
    double rho = ze == 0 && xe == 0 ? 0 : std::atan(xe / ze);
    if (ze < 0) rho += kPi;
    const double c = std::cos(rho), sn = std::sin(rho);
    double zmin = 0, zmax = 0, xmin = 0, xmax = 0;
    for (int i = 1; i <= nodes; ++i) {
        const double z = s.PlanZ(i), x = s.PlanX(i);
        s.PlanZ(i) = sn * x + c * z;
        s.PlanX(i) = -sn * z + c * x;
        s.PlanAngle(i) -= rho;
        if (i == 1) {
            zmin = zmax = s.PlanZ(i);
            xmin = xmax = s.PlanX(i);
        }
        zmin = std::min(zmin, s.PlanZ(i));
        zmax = std::max(zmax, s.PlanZ(i));
        xmin = std::min(xmin, s.PlanX(i));
        xmax = std::max(xmax, s.PlanX(i));
    }
    const float width = picture.width(), height = picture.height();
    const double oz = width / 2 - 0.5 * s.PlanScale * (zmax - zmin);
    const double ox = 0.6 * height;
    for (int i = 1; i <= nodes; ++i) {
        s.PlanX(i) = (s.PlanX(i) - (xmin + xmax) / 2) * s.PlanScale + ox;
        s.PlanZ(i) = s.PlanZ(i) * s.PlanScale + oz;
    }
}

}  // namespace

void build_plan(PlanSketch& s, const StructureData& d) {
    s.PlanX(1) = s.PlanZ(1) = s.PlanAngle(1) = 0;
    for (int i = 1; i <= d.M; ++i) {
        double rm = 0.5 * d.RR0(i + 1) + 0.5 * d.RR0(i);
        // Radii of opposite signs, or no radius at all, give a straight element.
        if (d.RR0(i + 1) * d.RR0(i) < 0 || rm == 0) rm = kStraightRadius;
        const double phi = d.LL(i) / rm;
        const double a = rm * std::sin(phi), b = rm * (1 - std::cos(phi));
        const double theta = s.PlanAngle(i);
        s.PlanZ(i + 1) = s.PlanZ(i) + a * std::cos(theta) - b * std::sin(theta);
        s.PlanX(i + 1) = s.PlanX(i) + a * std::sin(theta) + b * std::cos(theta);
        s.PlanAngle(i + 1) = s.PlanAngle(i) + phi;
    }
}

void draw_plan_sketch(forms::PictureBox& picture, PlanSketch& s, const StructureData& d, forms::Color color) {
    const forms::Color tick = color == forms::QBColor(2) ? forms::QBColor(12) : picture.back_color();
    const int nodes = d.M + 1;
    build_plan(s, d);
    place_plan(picture, s, nodes);

    picture.pset(point(s.PlanZ(1), s.PlanX(1)));
    for (int i = 2; i <= nodes; ++i) picture.line_to(point(s.PlanZ(i), s.PlanX(i)), color);

    const double g = s.PlanScale;
    const double head = 0.3 * 12 * g;
    for (int i = 1; i <= nodes; ++i) {
        const double sn = std::sin(s.PlanAngle(i)), c = std::cos(s.PlanAngle(i));
        const double z = s.PlanZ(i), x = s.PlanX(i);
        picture.line(point(z - 0.5 * g * sn, x + 0.5 * g * c), point(z + 0.5 * g * sn, x - 0.5 * g * c), tick);
        if (i == 1) {
            const double tz = z - 10 * g * sn, tx = x + 10 * g * c;
            draw_arrow(picture, z + 2 * g * sn, x - 2 * g * c, tz, tx, head, color);
            picture.pset(point(tz, tx), color);
            picture.print("X");
        }
        if (i == nodes) {
            const double tz = z + 5 * g * c, tx = x + 5 * g * sn;
            draw_arrow(picture, z + g * c, x + g * sn, tz, tx, head, color);
            picture.pset(point(tz, tx));
            picture.print("Z");
        }
    }
}

void draw_arrow(forms::PictureBox& picture, double x0, double y0, double x1, double y1, double size,
                forms::Color color) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ca = dx / length, sa = dy / length;
    const double ax = x1 - size * ca - 0.15 * size * sa, ay = y1 - size * sa + 0.15 * size * ca;
    const double bx = x1 - size * ca + 0.15 * size * sa, by = y1 - size * sa - 0.15 * size * ca;
    picture.pset(point(x0, y0));
    picture.line_to(point(x1, y1), color);
    picture.line_to(point(ax, ay), color);
    picture.line_to(point(bx, by), color);
    picture.line_to(point(x1, y1), color);
}

}  // namespace qorvi
