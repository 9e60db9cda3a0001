#include "structure_input/hollow_slab/hollow_geometry.h"

#include <cmath>

namespace qorvi {
namespace {

// The angle constants of the contours: three quarters, a quarter and a tenth of a turn.
constexpr double kThreeQuarters = 4.712388975;
constexpr double kQuarter = 1.570796325;
constexpr double kTenth = 0.62831853;
// Side of the square whose area is that of a circle of radius 1.
const double kSquareOfCircle = std::sqrt(3.14159265);

void node(HollowSlab& s, int k, int hole, double x, double y) {
    s.HoleX(k, hole) = x;
    s.HoleY(k, hole) = y;
}

// A hole of vertical sides xl and xr and centre line c with circular arcs of radius Ra and rise
// a on top and bottom, half angle of each arc 2 beta.
void arched_both_ends(HollowSlab& s, int hole, double xl, double c, double xr, double Ra, double a, double beta) {
    const double T = s.hol_T1, H00 = s.H00;
    const double l1 = kThreeQuarters - beta, l2 = beta + kThreeQuarters;
    const double m1 = beta + kQuarter, m2 = kQuarter - beta;
    node(s, 1, hole, c, T + H00);
    node(s, 2, hole, c + Ra * std::cos(l1), T + H00 - Ra - Ra * std::sin(l1));
    node(s, 3, hole, xl, T + H00 - a);
    node(s, 4, hole, xl, a + T);
    node(s, 5, hole, c + Ra * std::cos(m1), Ra + T - Ra * std::sin(m1));
    node(s, 6, hole, c, T);
    node(s, 7, hole, c + Ra * std::cos(m2), Ra + T - Ra * std::sin(m2));
    node(s, 8, hole, xr, a + T);
    node(s, 9, hole, xr, T + H00 - a);
    node(s, 10, hole, c + Ra * std::cos(l2), T + H00 - Ra - Ra * std::sin(l2));
}

// A rectangle from xl to xr, centre line c, with its top corners chamfered bt x ht and its bottom corners
// bb x hb.
void chamfered(HollowSlab& s, int hole, double xl, double c, double xr, double ht, double bt, double hb, double bb) {
    const double T = s.hol_T1, H00 = s.H00;
    node(s, 1, hole, c, H00 + T);
    node(s, 2, hole, xl + bb, H00 + T);
    node(s, 3, hole, xl, H00 + T - hb);
    node(s, 4, hole, xl, ht + T);
    node(s, 5, hole, xl + bt, T);
    node(s, 6, hole, c, T);
    node(s, 7, hole, xr - bt, T);
    node(s, 8, hole, xr, ht + T);
    node(s, 9, hole, xr, H00 + T - hb);
    node(s, 10, hole, xr - bb, H00 + T);
}

}  // namespace

HollowSlab::HollowSlab() {
    HoleX.redim(0, 10, 0, 3);
    HoleY.redim(0, 10, 0, 3);
    for (RealArray* a : {&MidPlateX, &MidPlateY, &LeftPlateX, &LeftPlateY, &RightPlateX, &RightPlateY})
        a->redim(0, 10);
    PlateTopWidth.redim(0, 5, 0, 3);
    PlateTopThick.redim(0, 5, 0, 3);
    PlateWebThick.redim(0, 4, 0, 3);
    PlateBottomThick.redim(0, 3, 0, 3);
}

HollowSlab& hollow() {
    static HollowSlab slab;
    return slab;
}

int16_t hole_count(int16_t hol_type) {
    if (hol_type >= 1 && hol_type <= 4) return 1;
    if (hol_type >= 5 && hol_type <= 7) return 2;
    return hol_type == 8 ? 3 : 0;
}

void sketch_values(HollowSlab& s) {
    switch (s.hol_type) {
    case 2: {
        const double h = (s.B00 - s.D) / 2;
        s.R = s.H00 * s.H00 / (8 * h) + h / 2;
        break;
    }
    case 5:
        s.hol_gap = (s.B2 - 2 * s.DW - 4 * s.R) / 3;
        s.hol_T1 = s.H / 2 - s.R;
        break;
    case 6: {
        s.hol_gap = (s.B2 - 2 * s.DW - 2 * s.B00) / 3;
        const double d = (s.H00 - s.D22) / 2;
        s.R = s.B00 * s.B00 / (8 * d) + d / 2;
        break;
    }
    case 7:
        s.hol_gap = (s.B2 - 2 * s.DW - 2 * s.B00) / 3;
        break;
    case 8:
        s.hol_gap = (s.B2 - 2 * s.DW - 6 * s.R) / 4;
        s.hol_T1 = s.H / 2 - s.R;
        break;
    default:
        break;
    }
}

std::optional<std::string> hole_shape_problem(const HollowSlab& s) {
    const std::string again = "\r\n请检查、修改输入";
    const int16_t t = s.hol_type;
    if ((t == 2 || t == 3 || t == 4 || t == 6 || t == 7) && !(s.B00 > 0 && s.H00 > 0))
        return "孔洞宽度 B00 和高度 H00 都必须大于 0" + again;
    if (t == 2 && !(s.B00 - s.D > 0 && s.B00 - s.D < s.H00))
        return "侧边圆弧的矢高 (B00-D)/2 必须大于 0、且小于 H00/2" + again;
    if (t == 4 && !(s.HT > 0 && s.HT < s.B00 / 2))
        return "顶部圆弧的矢高 HT 必须大于 0、且小于 B00/2" + again;
    if (t == 6 && !(s.H00 - s.D22 > 0 && s.H00 - s.D22 < s.B00))
        return "上、下圆弧的矢高 (H00-D)/2 必须大于 0、且小于 B00/2" + again;
    return std::nullopt;
}

void Insidexy_10(HollowSlab& s) {
    const double R = s.R;
    for (int k = 1; k <= 10; ++k)
        node(s, k, 1, R * std::cos(kThreeQuarters - k * kTenth + kTenth),
             s.hol_T1 + R - R * std::sin(k * kTenth + kThreeQuarters - kTenth));
}

void Insidexy_11(HollowSlab& s) {
    const double H00 = s.H00, B00 = s.B00, T = s.hol_T1, D = s.D;
    const double a = B00 * 0.5 - D * 0.5;
    s.R = H00 * H00 / 8 / a + a * 0.5;
    const double R = s.R;
    const double psi = std::atan(H00 * 0.5 / (R - a)) / 3;
    const double x2 = D * (-0.5), x3 = B00 * (-0.5) + R - R * std::cos(psi);
    const double y3 = H00 * 0.5 + T + R * std::sin(psi), y4 = H00 * 0.5 + T - R * std::sin(psi);
    node(s, 1, 1, 0, H00 + T);
    node(s, 2, 1, x2, H00 + T);
    node(s, 3, 1, x3, y3);
    node(s, 4, 1, x3, y4);
    node(s, 5, 1, x2, T);
    node(s, 6, 1, 0, T);
    node(s, 7, 1, -x2, T);
    node(s, 8, 1, -x3, y4);
    node(s, 9, 1, -x3, y3);
    node(s, 10, 1, -x2, H00 + T);
}

void Insidexy_12(HollowSlab& s) { chamfered(s, 1, s.B00 * (-0.5), 0, s.B00 * 0.5, s.HT, s.BT, s.HB, s.BB); }

void Insidexy_13(HollowSlab& s) {
    const double B00 = s.B00, HT = s.HT, T = s.hol_T1;
    chamfered(s, 1, B00 * (-0.5), 0, B00 * 0.5, HT, 0, s.HB, s.BB);
    const double Ra = (B00 * B00 * 0.25 + HT * HT) * 0.5 / HT;
    const double beta = std::atan(B00 * 0.5 / (Ra - HT)) * 0.5;
    const double y5 = Ra + T - Ra * std::sin(kQuarter - beta);
    node(s, 5, 1, Ra * std::cos(beta + kQuarter), y5);
    node(s, 7, 1, Ra * std::cos(kQuarter - beta), y5);
}

void two_circular_holes_contour(HollowSlab& s) {
    const double R = s.R;
    const double c = (s.B2 - s.DW - s.DW - R * 4) / 3;
    for (int k = 1; k <= 10; ++k) {
        const double alpha = kThreeQuarters - (k - 1) * kTenth;
        const double y = s.hol_T1 + R - R * std::sin(alpha);
        node(s, k, 1, c * (-0.5) - R + R * std::cos(alpha), y);
        node(s, k, 2, c * 0.5 + R + R * std::cos(alpha), y);
    }
}

void Insidexy_22(HollowSlab& s) {
    const double B00 = s.B00;
    const double a = s.H00 * 0.5 - s.D22 * 0.5;
    const double Ra = B00 * B00 / 8 / a + a * 0.5;
    const double beta = std::atan(B00 * 0.5 / (Ra - a)) * 0.5;
    const double w = (s.B2 - s.DW - s.DW - B00 - B00) / 3;
    const double e = w * (-0.5), g = w * 0.5;
    arched_both_ends(s, 1, e - B00, e - B00 * 0.5, e, Ra, a, beta);
    arched_both_ends(s, 2, g, B00 * 0.5 + g, g + B00, Ra, a, beta);
}

void Insidexy_23(HollowSlab& s) {
    const double B00 = s.B00;
    const double w = (s.B2 - s.DW - s.DW - B00 * 2) / 3;
    const double e = w * (-0.5), g = w * 0.5;
    chamfered(s, 1, e - B00, e - B00 * 0.5, e, s.HT, s.BT, s.HT, s.BT);
    chamfered(s, 2, g, B00 * 0.5 + g, g + B00, s.HT, s.BT, s.HT, s.BT);
}

void Insidexy_31(HollowSlab& s) {
    const double R = s.R;
    s.hol_T1 = s.H * 0.5 - R;
    const double c = (s.B2 - s.DW - s.DW - R * 6) / 4;
    for (int k = 1; k <= 10; ++k) {
        const double alpha = kThreeQuarters - k * kTenth + kTenth;
        const double y = s.hol_T1 + R - R * std::sin(alpha);
        node(s, k, 1, -c - R - R + R * std::cos(alpha), y);
        node(s, k, 2, R * std::cos(alpha), y);
        node(s, k, 3, R + (c + R) + R * std::cos(alpha), y);
    }
}

void hole_contour(HollowSlab& s) {
    switch (s.hol_type) {
    case 1: Insidexy_10(s); break;
    case 2: Insidexy_11(s); break;
    case 3: Insidexy_12(s); break;
    case 4: Insidexy_13(s); break;
    case 5: two_circular_holes_contour(s); break;
    case 6: Insidexy_22(s); break;
    case 7: Insidexy_23(s); break;
    case 8: Insidexy_31(s); break;
    default: break;
    }
}

void middle_plate_outline(double B1, double B2, double H, double DH, double DW, RealArray& X, RealArray& Y) {
    X(1) = B1 * (-0.5), Y(1) = 0;
    X(2) = X(1) + DW, Y(2) = H - DH - DW;
    X(3) = B2 * (-0.5), Y(3) = H - DH;
    X(4) = X(3), Y(4) = H;
    X(5) = B2 * 0.5, Y(5) = H;
    X(6) = X(5), Y(6) = H - DH;
    X(8) = B1 * 0.5, Y(8) = 0;
    X(7) = X(8) - DW, Y(7) = H - DH - DW;
}

void left_plate_outline(double B1, double B2, double H, double DH, double DW, double XBL, double HL1, double HL2,
                        RealArray& X, RealArray& Y) {
    middle_plate_outline(B1, B2, H, DH, DW, X, Y);
    X(1) = B2 * (-0.5) - 0.01 - XBL, Y(1) = 0;
    X(2) = X(1), Y(2) = HL1;
    X(3) = B2 * (-0.5) - 0.01, Y(3) = HL2;
    X(4) = X(3), Y(4) = H;
}

void right_plate_outline(double B1, double B2, double H, double DH, double DW, double XBR, double HR1, double HR2,
                         RealArray& X, RealArray& Y) {
    middle_plate_outline(B1, B2, H, DH, DW, X, Y);
    X(5) = B2 * 0.5 + 0.01, Y(5) = H;
    X(6) = X(5), Y(6) = HR2;
    X(8) = X(5) + XBR, Y(8) = 0;
    X(7) = X(8), Y(7) = HR1;
}

void plate_dimensions(HollowSlab& s, double XBL, double XBR) {
    const int n = s.nhol;
    auto web = [&s](int j) -> double& { return s.PlateWebThick(j, 2); };
    auto width = [&s](int j) -> double& { return s.PlateTopWidth(j, 2); };
    auto top = [&s](int j) -> double& { return s.PlateTopThick(j, 2); };
    auto bottom = [&s](int j) -> double& { return s.PlateBottomThick(j, 2); };
    const double B = s.B, H = s.H, DW = s.DW, B00 = s.B00, H00 = s.H00, T = s.hol_T1;
    const double a = kSquareOfCircle * s.R;
    double e = 0, w = 0, m = 0;  // strip of a segment, web, web between squares
    top(1) = 0.05;
    top(n + 2) = 0.05;
    switch (s.hol_type) {
    case 1:
        w = s.B1 * 0.5 - DW * 0.5 - a * 0.5;
        web(1) = web(2) = w;
        top(2) = T + s.R - a * 0.5;
        width(1) = B * 0.5 - a * 0.5 - w * 0.5;
        width(2) = w + a;
        width(3) = width(1);
        bottom(1) = H - a - top(2);
        break;
    case 2: {
        const double R = s.R, D = s.D;
        const double phi = std::atan(H00 / (R + R - B00 + D));
        e = phi * R * R / H00 - (R * 0.5 - B00 * 0.25 + D * 0.25);
        w = s.B1 * 0.5 - DW * 0.5 - (D * 0.5 + e);
        web(1) = web(2) = w;
        top(2) = T;
        width(2) = e + (D + e) + w;
        width(1) = (B - width(2)) * 0.5;
        width(3) = width(1);
        bottom(1) = H - T - H00;
        break;
    }
    case 3:
    case 4: {
        double t = s.BT * s.HT / B00;
        if (s.hol_type == 4) {
            s.R = (B00 * B00 * 0.25 + s.HT * s.HT) * 0.5 / s.HT;
            const double R = s.R;
            const double phi = std::atan(B00 * 0.5 / (R - s.HT));
            t = R * (phi * R) / B00 - (R - s.HT) * 0.5;
        }
        const double b = s.BB * s.HB / B00;
        w = s.B2 * 0.5 - DW * 0.5 - B00 * 0.5;
        web(1) = web(2) = w;
        top(2) = s.hol_type == 4 ? s.HT + T - t : T + t;
        width(2) = B00 + w;
        width(1) = s.hol_type == 4 ? (B - width(2)) * 0.5 : B * 0.5 - width(2) * 0.5;
        width(3) = width(1);
        bottom(1) = H - T - H00 + b;
        break;
    }
    case 5: {
        const double c = (s.B2 - DW - s.R * 4) / 3;
        m = s.R + s.R + c - a;
        web(1) = c + s.R - a * 0.5;
        web(2) = m;
        web(3) = c + s.R - a * 0.5;
        top(2) = top(3) = H * 0.5 - a * 0.5;
        width(2) = web(1) * 0.5 + a + web(2) * 0.5;
        width(3) = width(2);
        width(1) = B * 0.5 - width(2);
        width(4) = width(1);
        bottom(1) = bottom(2) = top(2);
        break;
    }
    case 6:
    case 7: {
        double t = s.BT * s.HT / B00;
        if (s.hol_type == 6) {
            const double R = s.R, f = (H00 - s.D22) * 0.5;
            const double phi = std::atan(B00 * 0.5 / (R - f));
            e = R * (phi * R) / B00 - (R - f) * 0.5;
        }
        w = (s.B2 - DW - B00 - B00) / 3;
        web(1) = web(2) = web(3) = w;
        top(2) = top(3) = s.hol_type == 6 ? H00 * 0.5 + T - s.D22 * 0.5 - e : T + t;
        width(2) = width(3) = B00 + w;
        width(1) = B * 0.5 - width(2);
        width(4) = width(1);
        bottom(1) = bottom(2) = s.hol_type == 6 ? H - T - H00 + H00 * 0.5 - s.D22 * 0.5 - e : H - T - H00 + t;
        break;
    }
    case 8: {
        const double c = (s.B2 - DW - s.R * 6) / 4;
        m = s.R + s.R + c - a;
        web(1) = c + s.R - a * 0.5;
        web(2) = web(3) = m;
        web(4) = c + s.R - a * 0.5;
        top(2) = top(3) = top(4) = H * 0.5 - a * 0.5;
        width(2) = width(3) = width(4) = a + m;
        width(1) = B * 0.5 - width(2) - width(3) * 0.5;
        width(5) = width(1);
        bottom(1) = bottom(2) = bottom(3) = top(2);
        break;
    }
    default:
        return;
    }

    // The edge slabs start as middle slabs.
    for (int j = 1; j <= n + 2; ++j)
        for (int p : {1, 3}) {
            s.PlateTopThick(j, p) = top(j);
            s.PlateTopWidth(j, p) = width(j);
        }
    for (int j = 1; j <= n + 1; ++j) s.PlateWebThick(j, 1) = s.PlateWebThick(j, 3) = web(j);
    for (int j = 1; j <= n; ++j) s.PlateBottomThick(j, 1) = s.PlateBottomThick(j, 3) = bottom(j);

    // On its outer side an edge slab's web reaches to half the installed width and its top
    // segment is the cantilever.
    double W1 = 0;
    switch (s.hol_type) {
    case 1: W1 = B * 0.5 - a * 0.5; break;
    case 2: W1 = B * 0.5 - s.D * 0.5 - e; break;
    case 3:
    case 4: W1 = B * 0.5 - B00 * 0.5; break;
    case 5: W1 = B * 0.5 - m * 0.5 - a; break;
    case 6:
    case 7: W1 = B * 0.5 - B00 - w * 0.5; break;
    default: W1 = B * 0.5 - a * 1.5 - m; break;
    }
    const auto next_segment = [&](int p, int j, double inner_web) {
        const double TW = s.PlateTopWidth(j, p);
        switch (s.hol_type) {
        case 1: return W1 * 0.5 + a + inner_web * 0.5;
        case 2:
        case 3:
        case 4: return W1 * 0.5 + TW - inner_web * 0.5;
        case 5: return B * 0.5 - W1 * 0.5;
        case 6:
        case 7: return W1 * 0.5 + B00 + w * 0.5;
        default: return W1 * 0.5 + TW - m * 0.5;
        }
    };
    s.PlateWebThick(1, 1) = W1;
    s.PlateTopWidth(1, 1) = W1 * 0.5 + XBL;
    s.PlateTopWidth(2, 1) = next_segment(1, 2, s.PlateWebThick(2, 1));
    s.PlateTopThick(1, 1) = s.HL2 * 0.5 + s.HL1 * 0.5;
    s.PlateWebThick(n + 1, 3) = W1;
    s.PlateTopWidth(n + 2, 3) = W1 * 0.5 + XBR;
    s.PlateTopWidth(n + 1, 3) = next_segment(3, n + 1, s.PlateWebThick(1, 3));
    s.PlateTopThick(n + 2, 3) = s.HR2 * 0.5 + s.HR1 * 0.5;
}

void work_out_slab(HollowSlab& s, double XBL, double XBR) {
    hole_contour(s);
    plate_dimensions(s, XBL, XBR);
    left_plate_outline(s.B1, s.B2, s.H, s.DH, s.DW, XBL, s.HL1, s.HL2, s.LeftPlateX, s.LeftPlateY);
    right_plate_outline(s.B1, s.B2, s.H, s.DH, s.DW, XBR, s.HR1, s.HR2, s.RightPlateX, s.RightPlateY);
    middle_plate_outline(s.B1, s.B2, s.H, s.DH, s.DW, s.MidPlateX, s.MidPlateY);
}

}  // namespace qorvi
