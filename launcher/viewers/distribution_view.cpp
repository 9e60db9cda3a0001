#include "launcher/viewers/distribution_view.h"

#include <cmath>

#include "runtime/text/numbers.h"

using forms::MsgBox;

namespace {

const forms::Color kGreen = forms::QBColor(2), kBrightGreen = forms::QBColor(10), kBrightRed = forms::QBColor(12),
                   kBrightMagenta = forms::QBColor(13), kYellow = forms::QBColor(14);

}  // namespace

L_Distribution::L_Distribution() : Form("L_Distribution", "梁式桥设计计算程序 VYM_5.3") {
    Combo1.set_style(2);
    Combo2.set_style(2);
    for (forms::PictureBox* box : {&Picture1, &Picture2}) box->set_back_color(forms::vbHighlightText);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { unload(); };
}

void L_Distribution::on_load() {
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    Combo1.clear();
    Combo2.clear();
    try {
        project_ = launcher::read_distribution_project(inputs.ProjectStem);
        loaded_ = true;
    } catch (const std::exception& e) {
        loaded_ = false;
        MsgBox(std::string("各跨内力横向分配影响线所需的文件不能读入：\r\n") + e.what());
        return;
    }
    for (int16_t t = 1; t <= project_.counts.NSPAN_2; ++t) Combo1.add_item(std::to_string(t));
    for (int16_t g = 1; g <= project_.NG; ++g) Combo2.add_item(std::to_string(g));
    W_ = Picture1.inner_width();
    H_ = Picture1.inner_height();
    s_ = 0.75f * W_ / project_.DKMAX;
    v_ = 0.3f * H_;
    x0_ = W_ / 2;
    y0_ = 0.05f * H_;
}

// "确定": the section of the span's middle node and both families of lines.
void L_Distribution::Command1_Click() {
    if (!loaded_ || Combo1.list_index() < 0 || Combo2.list_index() < 0) return;
    const int32_t t = static_cast<int32_t>(vb::Val(Combo1.text()));
    const int32_t g = Combo2.list_index() + 1;
    try {
        const launcher::SpanSection section = launcher::read_span_section(inputs.ProjectStem, project_, t);
        draw_section(section, g);
        const launcher::SpanOrdinates o = launcher::read_span_ordinates(inputs.ProjectStem + ".TR2", t, project_.NG);
        draw_lines(o, project_.KTS.at(static_cast<size_t>(section.node - 1)), g);
    } catch (const std::exception& e) {
        MsgBox(std::string("第 ") + std::to_string(t) + " 跨的横向分配影响线不能读入：\r\n" + e.what());
    }
}

void L_Distribution::draw_section(const launcher::SpanSection& s, int32_t girder) {
    const float xs0 = x0_ - s.Xc * s_;
    auto at = [&](float x, float y) { return forms::Pt{x * s_ + xs0, y * s_ + y0_}; };
    auto polyline = [&](forms::PictureBox& box, const launcher::Outline& o, size_t first, forms::Color color) {
        if (o.x.empty()) return;
        forms::Pt from = at(o.x[first], o.y[first]);
        for (size_t i = 0; i < o.x.size(); ++i) {
            const forms::Pt to = at(o.x[i], o.y[i]);
            box.line(from, to, color);
            from = to;
        }
    };
    for (forms::PictureBox* box : {&Picture1, &Picture2}) {
        box->cls();
        box->set_draw_width(1);
        box->print("代表截面：" + vb::CStr(int32_t{s.node}));
    }
    // The outer outline from its first point, each cell from its last point round.
    if (!s.outer.x.empty()) {
        forms::Pt from = at(s.outer.x[0], s.outer.y[0]);
        for (size_t i = 1; i < s.outer.x.size(); ++i) {
            const forms::Pt to = at(s.outer.x[i], s.outer.y[i]);
            Picture1.line(from, to, kYellow);
            from = to;
        }
    }
    for (const launcher::Outline& cell : s.cells) polyline(Picture1, cell, cell.x.size() - 1, kYellow);

    const float d = 0.6f * project_.DKMAX, tan_theta = std::tan(s.theta);
    for (forms::PictureBox* box : {&Picture1, &Picture2}) {
        box->line(at(s.Xc - d, s.Yc - d * tan_theta), at(s.Xc + d, s.Yc + d * tan_theta), kBrightMagenta);
        box->set_fore_color(kBrightMagenta);
        box->print("U +");
        const forms::Pt v_end{x0_ + s.Xc - 0.35f * H_ * tan_theta, y0_ + s.Yc + 0.15f * H_};
        box->line({x0_ + s.Xc + 0.15f * H_ * tan_theta, y0_ + s.Yc - 0.15f * H_}, v_end, kBrightMagenta);
        box->print("V +");
        box->set_draw_width(2);
        for (size_t g = 0; g < s.girders.size(); ++g)
            polyline(*box, s.girders[g], s.girders[g].x.size() - 1,
                     static_cast<int32_t>(g + 1) == girder ? kBrightRed : kGreen);
        box->set_draw_width(1);
    }
}

void L_Distribution::draw_lines(const launcher::SpanOrdinates& o, int16_t type, int32_t girder) {
    const std::vector<float>& sc0 = project_.SC0.at(static_cast<size_t>(type - 1));
    std::vector<float> X;
    for (const float c : sc0) X.push_back(c * s_ + x0_);
    const float zero = 0.65f * H_;
    for (forms::PictureBox* box : {&Picture1, &Picture2}) {
        for (const float x : X) box->line({x, 0.3f * H_}, {x, 0.95f * H_}, kYellow);
        for (int32_t i = 0; i <= 10; ++i) {
            const float y = 0.35f * H_ + 0.06f * H_ * static_cast<float>(i);
            const float value = -1.0f + 0.2f * static_cast<float>(i);
            box->line({X.front(), y}, {X.back(), y}, kYellow);
            box->set_fore_color(kYellow);
            box->set_current_x(5);
            box->set_current_y(y - 70);
            box->print(vb::Format(value, "0.000"), false);
            if (run_log && box == &Picture1)
                run_log("i=" + vb::print_number(i) + "   s=" + vb::print_number(value));
        }
        box->line({X.front(), zero}, {X.back(), zero}, kBrightMagenta);
    }
    const float dx = (X.back() - X.front()) / 100;
    auto curve = [&](forms::PictureBox& box, const std::vector<float>& ordinates, forms::Color color) {
        std::vector<float> y;
        for (const float value : ordinates) y.push_back(value * v_ + zero);
        const std::vector<float> fy = launcher::SPRI(X, y, 101, dx);
        for (size_t c = 1; c < fy.size(); ++c)
            box.line({X.front() + dx * static_cast<float>(c - 1), fy[c - 1]},
                     {X.front() + dx * static_cast<float>(c), fy[c]}, color);
    };
    for (size_t i = 0; i < o.MX.size(); ++i) {
        curve(Picture1, o.MX[i], kBrightGreen);
        if (run_log)
            for (size_t j = 0; j < o.QY[i].size(); ++j)
                run_log("YY(j)  J=" + vb::print_number(static_cast<int32_t>(j + 1)) + "   QY(i, j)  I=" +
                        vb::print_number(static_cast<int32_t>(i + 1)));
        curve(Picture2, o.QY[i], kBrightGreen);
    }
    const size_t chosen = static_cast<size_t>(girder - 1);
    if (chosen < o.MX.size()) {
        curve(Picture1, o.MX[chosen], kBrightRed);
        curve(Picture2, o.QY[chosen], kBrightRed);
    }
}
