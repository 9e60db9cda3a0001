#include "prestress_input/tendons/p2_cable.h"

#include <cmath>
#include <filesystem>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/start_form.h"
#include "prestress_input/core/tendon_file.h"
#include "prestress_input/core/tendon_geometry.h"
#include "prestress_input/tendons/cable_form_parts.h"
#include "prestress_input/tendons/editor.h"
#include "prestress_input/tendons/engine_files.h"
#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {

using namespace cable_form;

// ---- display ----

void p2_cable::CABLE_PANEL_SHOW(int16_t k, int16_t jg) {
    Frame3.set_caption("钢索" + vb::Format(int32_t{k}, " ###"));
    Frame4.set_visible(true);
    if (k == 0) return;
    OPT2_SHOW(T().KTEN(k, jg));
    Frame5.set_visible(true);
    ANCHO_DATA_SHOW(k, jg);
    Frame6.set_visible(true);
    NTEXT72_DATA_SHOW(k, jg);
}

void p2_cable::OPT2_SHOW(int16_t i) {
    displaying_ = true;
    Option2(i).set_visible(true);
    Option2(i).set_value(false);
    Option2(i).set_value(true);
    displaying_ = false;
    Picture1(2).set_visible(true);
    Picture1(0).set_visible(related(i));
    Picture1(1).set_visible(related(i));
}

void p2_cable::ANCHO_DATA_SHOW(int16_t k, int16_t jg) {
    TendonData& t = T();
    Label5(0).set_visible(true);
    Text4(0).set_visible(true);
    Text4(0).set_text(vb::Format(int32_t{t.ANCHO(k, 1, jg)}, "###0"));
    const bool right = !related(t.KTEN(k, jg));
    Label5(1).set_visible(right);
    Text4(1).set_visible(right);
    if (right) Text4(1).set_text(vb::Format(int32_t{t.ANCHO(k, 2, jg)}, "###0"));
    const double force = t.FANCHO(k, 1, jg) > 0.1 ? t.FANCHO(k, 1, jg) : t.FANCHO(k, 2, jg) > 0.1 ? t.FANCHO(k, 2, jg) : t.FANCHO(k, 1, jg);
    Text5.set_text(vb::Format(force, "####0.0#"));
    Text6.set_text(vb::Format(t.AY(k, jg), "####0.0#"));
    const int16_t a3 = t.ANCHO(k, 3, jg), a4 = t.ANCHO(k, 4, jg);
    Check1.set_value(a3);
    Check2.set_value(a4);
}

void p2_cable::TEXT7_LABEL_SHOW(int16_t k, int16_t jg) {
    const TendonData& t = T();
    const bool spline = t.KMETHOD == kSpline;
    Label10.set_visible(true);
    Label10.set_caption(spline ? "样条法" : "导线法");
    Label9.set_visible(true);
    Text7.set_visible(true);
    switch (t.KTEN(k, jg)) {
    case kSymmetric: Label9.set_caption("本钢索与已输入的参照钢索形状对称，输入参照钢索号："); break;
    case kSame: Label9.set_caption("本钢索与已输入的参照钢索形状相同，输入参照钢索号："); break;
    case kSelfSymmetric:
        Label9.set_caption(spline ? "本钢索自身形状对称，输入全部控制点的个数：" : "本钢索自身形状对称，输入全部中间导线转点的个数 (不包括左、右端点)：");
        break;
    default: Label9.set_caption(spline ? "输入钢索全部控制点的个数：" : "输入钢索全部中间导线转点的个数(不包括左、右端点)：");
    }
}

void p2_cable::NTEXT72_DATA_SHOW(int16_t k, int16_t jg) {
    TEXT7_LABEL_SHOW(k, jg);
    Text7.set_text(S(T().Ntext7(k, jg)));
    Command7.set_enabled(k != 1);
    if (k == T().NTEN(jg)) Command5.set_enabled(false);
}

// ---- drawing ----

void p2_cable::OPT2_SKETCH_DRAW() {
    auto wave = [](forms::PictureBox& p, double x0, double length, double period, int steps, double sign, int16_t color) {
        const double W = p.inner_width(), H = p.inner_height();
        auto y = [&](double x) { return 0.5 * H - sign * 0.4 * H * std::sin(2 * M_PI * x / period); };
        p.pset({f(x0 * W), f(y(0))}, forms::QBColor(color));
        for (int i = 1; i <= steps; ++i) {
            const double x = length * W * i / steps;
            p.line_to({f(x0 * W + x), f(y(x / W))}, forms::QBColor(color));
        }
    };
    for (int16_t i = 0; i < 3; ++i) {
        forms::PictureBox& p = Picture1(i);
        p.set_auto_redraw(true);
        p.cls();
        const double W = p.inner_width(), H = p.inner_height();
        if (i == 2) {
            wave(p, 0.05, 0.9, 0.6, 30, 1, kCurrent);
            continue;
        }
        wave(p, 0.05, 0.4, 0.4, 20, 1, kReference);
        wave(p, 0.55, 0.4, 0.4, 20, i == 0 ? -1 : 1, kCurrent);
        p.circle({f(0.55 * W), f(0.5 * H)}, f(0.1 * H), forms::QBColor(2));
        if (i == 0) p.line({f(0.5 * W), f(0.05 * H)}, {f(0.5 * W), f(0.95 * H)}, forms::QBColor(2));
    }
}

void p2_cable::All_Cable_drawing(int16_t k1, int16_t jg, int16_t color) {
    Picture2.cls();
    scale_ = draw_girder_elevation(jg, Picture2);
    for (int16_t k = 1; k <= k1; ++k) A_cable_drawing(k, jg, color);
}

void p2_cable::A_cable_drawing(int16_t k, int16_t jg, int16_t color) { draw_tendon(k, jg, color, false); }

// A tendon over the elevation. For the re-entry of a tendon (`reentry`) the tendons before it
// are drawn whatever their checks found, and polyline bends always from their radius.
void p2_cable::draw_tendon(int16_t k, int16_t jg, int16_t color, bool reentry) {
    PrestressData& d = data();
    TendonData& t = T();
    if (k < 1 || k > t.slots() || (!reentry && t.N_C_Error2(k, jg) > 0)) return;
    const int n = t.NNT(k, jg);
    std::vector<double> zp, yp, zc, yc;
    if (t.KMETHOD == kSpline) {
        if (!spline_points_fault(k, jg).empty()) return;   // no curve through points not entered
        RealArray x, y, work, X, Y;
        x.redim(1, n), y.redim(1, n), work.redim(1, n), X.redim(1, 101), Y.redim(1, 101);
        for (int j = 1; j <= n; ++j) {
            x(j) = d.XNODE(t.KSECT(k, j, jg));
            y(j) = t.YY(k, j, jg);
            zp.push_back(x(j));
            yp.push_back(y(j));
        }
        const double step = (x(n) - x(1)) / 100;
        X(1) = x(1);
        for (int j = 2; j <= 101; ++j) X(j) = X(j - 1) + step;
        if (!spline_evaluate(static_cast<int16_t>(n), x, y, work, 101, X, Y)) return;
        for (int j = 1; j <= 101; ++j) zc.push_back(X(j)), yc.push_back(Y(j));
        draw_curve(t.ANCHO(k, 3, jg), t.ANCHO(k, 4, jg), zp, yp, zc, yc, color, false);
        return;
    }
    if (t.KMETHOD != kPolyline) return;
    for (int j = 1; j <= n + 2; ++j) {
        zp.push_back(j == 1 ? t.ZANCHO(k, 1, jg) : j == n + 2 ? t.ZANCHO(k, 2, jg) : t.ZZ(k, j, jg));
        yp.push_back(t.YY(k, j, jg));
    }
    zc.push_back(zp.front());
    yc.push_back(yp.front());
    for (int j = 2; j <= n + 1; ++j) {
        const Three Z = {0, zp[j - 2], zp[j - 1], zp[j]}, Y = {0, yp[j - 2], yp[j - 1], yp[j]};
        Bend bend;
        if (t.TR_flag(k, jg) == "T" && !reentry) {
            polyline_leg_geometry(Z, Y, t.TT(k, j, jg), bend);
            t.RRT(k, j, jg) = bend.R;
        } else {
            polyline_arc_points(Z, Y, t.RRT(k, j, jg), bend);
            t.TT(k, j, jg) = bend.T;
        }
        for (int i = 1; i <= 9; ++i) zc.push_back(bend.ZARC[i]), yc.push_back(bend.YARC[i]);
    }
    zc.push_back(zp.back());
    yc.push_back(yp.back());
    draw_curve(t.ANCHO(k, 3, jg), t.ANCHO(k, 4, jg), zp, yp, zc, yc, color, true);
}

// The curve of a tendon and the marks of its points: a jack at a tensioned end, a long stroke
// at an anchored end, a tick at each point between. A polyline (marks_first) draws its marks
// before the curve, a spline after it.
void p2_cable::draw_curve(int16_t A3, int16_t A4, const std::vector<double>& Z, const std::vector<double>& Y,
                          const std::vector<double>& fz, const std::vector<double>& fy, int16_t color, bool marks_first) {
    const ElevationScale& s = scale_;
    const forms::Color c = forms::QBColor(color);
    auto stroke = [&](double x, double y, double from, double to) {
        Picture2.line({f(x), f(y + from * s.Y0)}, {f(x), f(y + to * s.Y0)}, c);
    };
    auto marks = [&] {
        const size_t n = Z.size();
        for (size_t i = 0; i < n; ++i) {
            const double px = s.X0 + s.SZ * Z[i], py = s.SY * Y[i];
            if (i == 0 || i == n - 1) {
                const bool tensioned = (i == 0 ? A3 : A4) != 0;
                Picture2.set_draw_width(tensioned ? 3 : 2);
                if (!tensioned) {
                    stroke(px, py, 0.8, 1.2);
                } else if (i == 0) {
                    stroke(px - 10, py, 0.9, 1.1);
                    stroke(px + 10, py, 0.8, 1.2);
                } else {
                    stroke(px - 10, py, 0.8, 1.2);
                    stroke(px + 10, py, 0.9, 1.1);
                }
            } else {
                stroke(px, py, 0.95, 1.05);
            }
        }
    };
    auto curve = [&] {
        if (fz.empty()) return;
        Picture2.pset({f(s.X0 + s.SZ * fz[0]), f(s.Y0 + s.SY * fy[0])}, c);
        for (size_t i = 1; i < fz.size(); ++i) Picture2.line_to({f(s.X0 + s.SZ * fz[i]), f(s.Y0 + s.SY * fy[i])}, c);
    };
    if (marks_first) {
        Picture2.set_draw_width(3);
        marks();
        Picture2.set_draw_width(1);
        curve();
    } else {
        curve();
        marks();
        Picture2.set_draw_width(1);
    }
}

}  // namespace dalmetorn
