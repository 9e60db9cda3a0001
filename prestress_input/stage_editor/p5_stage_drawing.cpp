#include "prestress_input/stage_editor/p5_stage.h"

#include <algorithm>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/number_list.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/start_form.h"
#include "prestress_input/core/tendon_geometry.h"
#include "prestress_input/stage_editor/stage_form_parts.h"
#include "prestress_input/stage_editor/stage_moves.h"
#include "prestress_input/stage_editor/travellers.h"
#include "prestress_input/stages/stage_files.h"
#include "prestress_input/stages/stage_project.h"
#include "prestress_input/stages/stage_save.h"
#include "prestress_input/tendons/editor.h"
#include "runtime/files/files.h"
#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace dalmetorn {

using namespace stage_form;

// ---- drawing ----

void P5_stage::draw_current() {
    if (!store_girder(Lists::installed, Text8, Text9, NGIN, K(),
                      count_message("输入的钢索编号", "新安装钢索根数", " ，请重新输入！")) ||
        !store_girder(Lists::removed, Text12, Text13, NGIN, K(),
                      count_message("输入的拆除钢索编号", "拆除钢索根数", " ，请重新输入！")))
        return;
    pic_kstage(K(), NGIN);
}

void P5_stage::draw_previous() {
    Picture2.cls();
    if (K() > 1) pic_kstage(static_cast<int16_t>(K() - 1), NGIN);
}

void P5_stage::pic_kstage(int16_t k, int16_t jg) {
    StageData& s = S();
    const PrestressData& d = D();
    Picture2.cls();
    if (k < 1 || k > s.capacity() || jg < 1 || jg > d.G_NUMBER.ubound()) return;
    Picture2.print("主梁 " + vb::Str(int32_t{d.G_NUMBER(jg)}) + " ");
    auto X = [&](double z) { return static_cast<float>(z * XSCALE + XORIGIN); };
    auto Y = [&](double y) { return static_cast<float>(y * YSCALE + YTOP); };
    const forms::Color green = forms::QBColor(kGreen);
    const int girder = std::min<int>(jg, d.HGIRDER.ubound(2));
    for (int st = 1; st <= k; ++st)
        for (int n = 1; n <= s.NSEG(st); ++n) {
            const int p = s.KSEG(n, st);
            if (p < 1 || p > d.M) continue;
            const float x1 = X(d.XNODE(p)), x2 = X(d.XNODE(p + 1)), top = Y(0);
            const float h1 = Y(d.HGIRDER(d.KTS(p), girder)), h2 = Y(d.HGIRDER(d.KTS(p + 1), girder));
            Picture2.line({x1, top}, {x1, h1}, green);
            Picture2.line({x1, h1}, {x2, h2}, green);
            Picture2.line({x2, h2}, {x2, top}, green);
            Picture2.line({x2, top}, {x1, top}, green);
        }
    const bool on_file_stage = s.HAS_05P && k <= s.NSTAGE_DONE;
    if (k > 1 && d.design.KGUALAN == 1 && !on_file_stage)
        advance_travellers(s, k, d.M, d.design.NLbsk, d.design.NRbsk);
    if (jg <= s.tendon_girders()) {
        for (int st = 1; st <= k; ++st) {
            const int16_t color = st < k ? kYellow : kRed;
            for (int n = 1; n <= s.NCIN(jg, st); ++n) draw_tendon(s.KCIN(n, jg, st), jg, color);
            if (s.NCOUT(jg, st) > 0) {
                Picture2.set_draw_style(forms::vbDot);
                for (int n = 1; n <= s.NCOUT(jg, st); ++n) draw_tendon(s.KCOUT(n, jg, st), jg, color);
                Picture2.set_draw_style(forms::vbSolid);
            }
        }
    }
    for (int t = 1; t <= d.design.NLbsk && t <= s.LBSK.ubound(2); ++t)
        if (s.LBSK(k, t) > 0) draw_traveller(s.LBSK(k, t), true);
    for (int t = 1; t <= d.design.NRbsk && t <= s.RBSK.ubound(2); ++t)
        if (s.RBSK(k, t) > 0) draw_traveller(s.RBSK(k, t), false);
}

// One tendon of girder jg: its curve and, at a tensioned end, a jack; at an anchored end one
// stroke. A tendon number that names no tendon of the girder is skipped.
void P5_stage::draw_tendon(int16_t k, int16_t jg, int16_t color) {
    TendonData& t = D().tendons;
    const PrestressData& d = D();
    if (jg > t.girders() || k < 1 || k > t.slots() || k > t.NTEN(jg)) return;
    std::vector<double> cz, cy;
    if (t.KMETHOD == kSpline) {
        const int16_t n = t.NNT(k, jg);
        if (n < 2) return;
        RealArray x, y, y2, X, Yc;
        for (auto* a : {&x, &y, &y2}) a->redim(1, n);
        X.redim(1, 101), Yc.redim(1, 101);
        for (int j = 1; j <= n; ++j) {
            const int node = t.KSECT(k, j, jg);
            if (node < 1 || node > d.M + 1) return;
            x(j) = d.XNODE(node), y(j) = t.YY(k, j, jg);
        }
        const double step = (x(n) - x(1)) / 100;
        X(1) = x(1);
        for (int j = 2; j <= 101; ++j) X(j) = X(j - 1) + step;
        X(101) = x(n);
        if (!spline_evaluate(n, x, y, y2, 101, X, Yc)) return;
        for (int j = 1; j <= 101; ++j) cz.push_back(X(j)), cy.push_back(Yc(j));
    } else if (t.KMETHOD == kPolyline) {
        const int16_t n = t.NNT(k, jg);
        std::vector<double> pz(static_cast<size_t>(n) + 3), py(static_cast<size_t>(n) + 3);
        pz[1] = t.ZANCHO(k, 1, jg), pz[static_cast<size_t>(n) + 2] = t.ZANCHO(k, 2, jg);
        for (int j = 2; j <= n + 1; ++j) pz[static_cast<size_t>(j)] = t.ZZ(k, j, jg);
        for (int j = 1; j <= n + 2; ++j) py[static_cast<size_t>(j)] = t.YY(k, j, jg);
        cz.push_back(pz[1]), cy.push_back(py[1]);
        for (int i = 2; i <= n + 1; ++i) {
            const size_t u = static_cast<size_t>(i);
            Three Z{0, pz[u - 1], pz[u], pz[u + 1]}, Yp{0, py[u - 1], py[u], py[u + 1]};
            Bend bend;
            polyline_arc_points(Z, Yp, t.RRT(k, i, jg), bend);
            t.TT(k, i, jg) = bend.T;
            for (int a = 1; a <= 9; ++a) cz.push_back(bend.ZARC[static_cast<size_t>(a)]), cy.push_back(bend.YARC[static_cast<size_t>(a)]);
        }
        cz.push_back(pz[static_cast<size_t>(n) + 2]), cy.push_back(py[static_cast<size_t>(n) + 2]);
    } else {
        return;
    }
    const forms::Color c = forms::QBColor(color);
    auto X = [&](double z) { return static_cast<float>(z * XSCALE + XORIGIN); };
    auto Y = [&](double y) { return static_cast<float>(y * YSCALE + YTOP); };
    for (size_t i = 1; i < cz.size(); ++i) Picture2.line({X(cz[i - 1]), Y(cy[i - 1])}, {X(cz[i]), Y(cy[i])}, c);
    const int16_t style = Picture2.draw_style();
    Picture2.set_draw_style(forms::vbSolid);
    const float top = static_cast<float>(YTOP);
    auto mark = [&](double z, double y, int16_t code, bool first) {
        const float x = X(z), yy = Y(y);
        if (code != 0) {
            Picture2.set_draw_width(3);
            const float inner = first ? 0.1f * top : 0.2f * top, outer = first ? 0.2f * top : 0.1f * top;
            Picture2.line({x - 10, yy - inner}, {x - 10, yy + inner}, c);
            Picture2.line({x + 10, yy - outer}, {x + 10, yy + outer}, c);
        } else {
            Picture2.set_draw_width(2);
            Picture2.line({x, yy - 0.2f * top}, {x, yy + 0.2f * top}, c);
        }
    };
    mark(cz.front(), cy.front(), t.ANCHO(k, 3, jg), true);
    mark(cz.back(), cy.back(), t.ANCHO(k, 4, jg), false);
    Picture2.set_draw_width(1);
    Picture2.set_draw_style(style);
}

// A form traveller on segment s: its base over the girder top, the post over the front support
// and the two diagonals.
void P5_stage::draw_traveller(int16_t segment, bool leftwards) {
    const PrestressData& d = D();
    if (segment < 1 || segment > d.M) return;
    const forms::Color green = forms::QBColor(kGreen);
    const float yb = static_cast<float>(YTOP - 20), ya = 0.1f * Picture2.height();
    const double sign = leftwards ? 1 : -1;
    const double x0 = d.XNODE(leftwards ? segment : segment + 1) * XSCALE + XORIGIN;
    const double x1 = x0 + sign * d.design.GL_Z1 * XSCALE, x2 = x1 + sign * d.design.GL_Z2 * XSCALE;
    auto f = [](double v) { return static_cast<float>(v); };
    Picture2.line({f(x0), yb}, {f(x2), yb}, green);
    Picture2.line({f(x0), yb}, {f(x1), ya}, green);
    Picture2.line({f(x1), yb}, {f(x1), ya}, green);
    Picture2.line({f(x2), yb}, {f(x1), ya}, green);
}

}  // namespace dalmetorn
