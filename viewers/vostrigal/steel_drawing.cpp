#include "viewers/vostrigal/steel_drawing.h"

#include <vector>

#include "runtime/text/numbers.h"

namespace vostrigal {
namespace {

using forms::QBColor;
using viewers::trace;

// One row of a display: its base line as a fraction of the height, its text, its values, the
// twips per unit (0: the display's YSCALE, 1: TZSCALE), the depth of its failure box as a
// fraction of the height and its direction (+1 down, −1 up).
struct RowSpec {
    double y;
    const char* text;
    const vb::Array<double> StrengthModel::*values;
    bool torsion_scale;
    double failure_depth;
    int direction;
};

std::vector<RowSpec> bending_rows(const StrengthModel& m) {
    std::vector<RowSpec> rows = {{0.4, "梁顶抗弯钢筋面积", &StrengthModel::Ms1, false, 0.1, 1},
                                 {0.9, "梁底抗弯钢筋面积", &StrengthModel::Ms2, false, 0.1, -1}};
    if (m.NSTAGE == 0) {
        rows.push_back({0.51, "梁顶抗裂钢筋面积", &StrengthModel::Mc1, false, 0.1, 1});
        rows.push_back({0.79, "梁底抗裂钢筋面积", &StrengthModel::Mc2, false, 0.1, -1});
    }
    return rows;
}

std::vector<RowSpec> shear_rows(const StrengthModel& m) {
    switch (layout_of(m.SectionKind)) {
    case Layout::TBeam:
        return {{0.40, "腹板剪扭箍筋配箍率", &StrengthModel::Qs1, false, 0.15, 1},
                {0.52, "腹板抗扭纵筋面积", &StrengthModel::Qs2, true, 0.05, 1},
                {0.68, "顶板抗扭箍筋配箍率", &StrengthModel::Qs3, false, 0.05, 1},
                {0.80, "顶板抗扭纵筋面积", &StrengthModel::Qs4, true, 0.05, 1}};
    case Layout::Slab:
        return {{0.40, "剪扭箍筋配箍率", &StrengthModel::Qs1, false, 0.15, 1},
                {0.70, "抗扭纵筋面积", &StrengthModel::Qs2, true, 0.05, 1}};
    default:
        return {{0.40, "腹板箍筋配箍率", &StrengthModel::Qs1, false, 0.15, 1},
                {0.56, "左上翼箍筋配箍率", &StrengthModel::Qs2, false, 0.05, 1},
                {0.64, "右上翼箍筋配箍率", &StrengthModel::Qs3, false, 0.05, 1},
                {0.72, "左下翼箍筋配箍率", &StrengthModel::Qs4, false, 0.05, 1},
                {0.80, "右下翼箍筋配箍率", &StrengthModel::Qs5, false, 0.05, 1}};
    }
}

double scale_for(double maximum, double H) { return maximum > 0 ? 0.1 * H / maximum : 1; }

void print_at(forms::PictureBox& p, double x, double y, const std::string& text) {
    p.set_current_x(static_cast<float>(x));
    p.set_current_y(static_cast<float>(y));
    p.print(text);
}

class Drawing {
public:
    Drawing(StrengthModel& m, forms::PictureBox& p) : m_(m), p_(p), W_(p.width()), H_(p.height()) {}

    void draw() {
        common_part();
        if (m_.ShowKind == "MX") display(bending_rows(m_), true);
        else if (m_.ShowKind == "QY") display(shear_rows(m_), false);
    }

private:
    void common_part() {
        const double length = m_.XNODE(m_.M + 1);
        // A girder without length has no scale along it: everything stands at its left end.
        m_.XSCALE = length > 0 ? 0.8 * W_ / length : 0;
        if (m_.ShowKind == "MX") {
            m_.YSCALE = scale_for(m_.MXmax, H_);
        } else if (m_.ShowKind == "QY") {
            m_.YSCALE = scale_for(m_.QYmax, H_);
            if (m_.SectionKind == "PLA" || m_.SectionKind == "TTT") m_.TZSCALE = scale_for(m_.TZmax, H_);
        }
        p_.cls();
        p_.set_fore_color(QBColor(12));
        print_at(p_, 0, 0.1 * H_, " 图中若出现红色\r\n 实心矩形，\r\n 表示所在位置的\r\n 梁截面\r\n 不满足强度要求");
        p_.set_fore_color(QBColor(0));
        for (int i = 1; i <= m_.M + 1; ++i) {
            const double x = at(m_.XNODE(i));
            line(x, 0.1 * H_, x, 0.9 * H_, QBColor(14));
        }
    }

    void display(const std::vector<RowSpec>& rows, bool bending) {
        for (const RowSpec& r : rows) line(m_.XLeft, r.y * H_, 0.95 * W_, r.y * H_, QBColor(12));
        for (const RowSpec& r : rows) print_at(p_, 0, r.y * H_ - 100, r.text);
        for (int k = 1; k <= m_.NI; ++k) {
            const int inf1 = m_.INF(k, 1);
            // A section without its row in the result is not drawn.
            const int i = m_.entry_of(inf1);
            if (i == 0) continue;
            const double left = mid(inf1 - 1, inf1), right = mid(inf1, inf1 + 1), node = at(m_.XNODE(inf1));
            if (m_.IAN(inf1) == 0) {
                if (bending) trace({"If Ms1(i) >= 999990    NI=", m_.NI, "  i=", static_cast<int16_t>(i)});
                block(rows, left, right, i);
                continue;
            }
            const bool second = i + 1 <= m_.IANN;   // the right side's row
            if (!bending && layout_of(m_.SectionKind) == Layout::Box) {
                trace({"inf1=", static_cast<int16_t>(inf1), "  IAN(inf1)=", m_.IAN(inf1), "  i=",
                       static_cast<int16_t>(i)});
                trace({"Qs1(i)=", m_.Qs1(i)});
                if (second) trace({"Qs1(i+1)=", m_.Qs1(i + 1)});
            }
            block(rows, left, node, i);
            if (second) block(rows, node, right, i + 1);
        }
    }

    void block(const std::vector<RowSpec>& rows, double xL, double xR, int i) {
        for (const RowSpec& r : rows) {
            const double y = r.y * H_, v = (m_.*r.values)(i);
            if (v >= kFailure) {
                p_.line({static_cast<float>(xL), static_cast<float>(y)},
                         {static_cast<float>(xR), static_cast<float>(y + r.direction * r.failure_depth * H_)}, QBColor(12),
                         forms::LineShape::BoxFill);
                continue;
            }
            const double yt = y + r.direction * v * (r.torsion_scale ? m_.TZSCALE : m_.YSCALE);
            line(xL, y, xL, yt, QBColor(5));
            line(xL, yt, xR, yt, QBColor(5));
            line(xR, yt, xR, y, QBColor(5));
        }
    }

    double at(double x) const { return x * m_.XSCALE + m_.XLeft; }
    // The middle between two nodes; the node after the last is the last itself, as the node
    // before the first is the first, so the end sections' blocks end at the girder's ends.
    double mid(int a, int b) const {
        auto station = [&](int n) { return m_.XNODE(n > m_.M + 1 ? m_.M + 1 : n); };
        return at((station(a) + station(b)) * 0.5);
    }
    void line(double x1, double y1, double x2, double y2, forms::Color c) {
        p_.line({static_cast<float>(x1), static_cast<float>(y1)}, {static_cast<float>(x2), static_cast<float>(y2)}, c);
    }

    StrengthModel& m_;
    forms::PictureBox& p_;
    double W_, H_;
};

std::string value_text(int32_t v) { return vb::Format(v, "  #####0"); }
std::string spacing_text(int32_t v) { return value_text(v) + " mm"; }

// The spacing of a face's bending bars, or, when the face has none (a count of 0: no bars
// needed), the words that say so in place of the spacing the engines write then (9999, 0 or
// the whole placing range).
std::string bar_spacing_text(int32_t count, int32_t spacing) { return count == 0 ? "  不需钢筋" : spacing_text(spacing); }

// A stirrup spacing, or the words for the engines' mark of no stirrups needed.
constexpr int32_t kNoStirrups = 9999;
std::string stirrup_spacing_text(int32_t spacing) { return spacing == kNoStirrups ? "  不需箍筋" : value_text(spacing); }

}  // namespace

void STEEL_DRAWING(StrengthModel& m, forms::PictureBox& Picture1) { Drawing(m, Picture1).draw(); }

void read_out(const StrengthModel& m, float X, const ReadoutLabels& labels) {
    auto& L6 = labels.Label6;
    auto& L7 = labels.Label7;
    for (int k = 1; k <= m.NI; ++k) {
        const int node = m.INF(k, 1);
        const float x = static_cast<float>(m.XNODE(node));
        const float half_before = m.LL(node == 1 ? 1 : node - 1) / 2;
        const float half_after = m.LL(node == m.M + 1 ? m.M : node) / 2;
        const float a = x - half_before, b = x + half_after;
        // A section without its row in the result is not read out.
        const int f = m.entry_of(node);
        if (f == 0) continue;
        const float pa = static_cast<float>(a * m.XSCALE + m.XLeft), pb = static_cast<float>(b * m.XSCALE + m.XLeft);
        if (!(pa <= X && X <= pb)) continue;
        L6[5]->set_caption(vb::Str(static_cast<int32_t>(node)) + "  ");
        if (m.ShowKind == "MX") {
            L6[0]->set_caption(value_text(m.TopBar(f, 1)));
            L6[1]->set_caption(bar_spacing_text(m.TopBar(f, 1), m.TopBar(f, 2)));
            L7[0]->set_caption(value_text(m.BotBar(f, 1)));
            L7[1]->set_caption(bar_spacing_text(m.BotBar(f, 1), m.BotBar(f, 2)));
            if (m.NSTAGE == 0) {
                L6[2]->set_caption(value_text(m.Nc1(f)));
                L7[2]->set_caption(value_text(m.Nc2(f)));
            } else {
                const int g = m.IAN(node) != 0 ? f + 1 : f;
                if (g <= m.IANN) {   // the right side's row is in the result
                    L6[2]->set_caption(value_text(m.TopBar(g, 1)));
                    L6[3]->set_caption(bar_spacing_text(m.TopBar(g, 1), m.TopBar(g, 2)));
                    L7[2]->set_caption(value_text(m.BotBar(g, 1)));
                    L7[3]->set_caption(bar_spacing_text(m.BotBar(g, 1), m.BotBar(g, 2)));
                }
            }
        } else if (m.ShowKind == "QY") {
            const vb::Array<int32_t>* values[] = {&m.Sp1, &m.Sp2, &m.Sp3, &m.Sp4, &m.Sp5};
            const Layout layout = layout_of(m.SectionKind);
            const int shown = layout == Layout::Box ? 5 : layout == Layout::TBeam ? 4 : layout == Layout::Slab ? 2 : 0;
            // A T-beam and a slab alternate spacings (columns 0, 2) with torsion bar counts.
            for (int c = 0; c < shown; ++c) {
                const int32_t v = (*values[c])(f);
                const bool spacing = layout == Layout::Box || c % 2 == 0;
                L6[static_cast<size_t>(c)]->set_caption(spacing ? stirrup_spacing_text(v) : value_text(v));
            }
        }
    }
}

}  // namespace vostrigal
