#include "prestress_input/stage_editor/traveller_dialogs.h"

#include <cctype>
#include <string>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/design_data/design_form.h"
#include "prestress_input/stage_editor/p5_stage.h"
#include "prestress_input/stage_editor/travellers.h"
#include "prestress_input/stages/stage_data.h"
#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"

namespace dalmetorn {
namespace {

const std::string nl = "\r\n";
constexpr int16_t kRows = stages::kMaxTravellers;
constexpr float kRowHeight = 1560;

stages::StageData& S() { return stages::stage_data(); }
DesignData& G() { return data().design; }

std::string plain(int v) { return std::to_string(v); }

void focus_if_shown(forms::TextBox& box) {
    if (box.can_focus()) box.set_focus();
}

}  // namespace

// ---- the traveller description ----

P11_guanlan::P11_guanlan()
    : Form("P11_guanlan", "挂篮描述"),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 120, 240, 6615, 3495))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 7080, 2640, 1575, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 7080, 3240, 1575, 495))),
      Label1(add<forms::Label>(at("Label1", -1, "", 120, 3960, 8655, 1935))) {
    const char* labels[] = {"P1 (kn)", "P2 (kn)", "Z1 (m)", "Z2 (m)", "左行挂篮总数：", "右行挂篮总数："};
    for (int16_t j = 0; j < 6; ++j) {
        const float top = 360 + 360.0f * j;
        add<forms::Label>(at("Label2", j, labels[j], 6960, top, 1215, 315));
        add<forms::TextBox>(at("Text1", j, "", j < 4 ? 7800 : 8280, top, j < 4 ? 975 : 495, 315));
    }
    Picture1.set_auto_redraw(true);
    Label1.set_fore_color(forms::QBColor(9));
    Text1.on_keydown([this](int16_t j, int16_t& key, int16_t) {
        if (key != forms::vbKeyReturn) return;
        const bool taken = j < 4 ? typed_number(Text1(j), traveller_range(j), true).has_value() : typed_number(Text1(j)).has_value();
        if (taken && j < 5) Text1(static_cast<int16_t>(j + 1)).set_focus();
    });
    Command1.Click = [this] { confirm(); };
    Command2.Click = [this] {
        if (leaving_allowed(*this)) unload();
    };
    watch_number_boxes(*this);
}

// What was typed and not taken by "确定" is dropped only when the engineer agrees.
void P11_guanlan::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode == forms::UnloadMode::Form) cancel = !leaving_allowed(*this);
}

void P11_guanlan::on_load() {
    const float W = forms::Screen::Width(), H = forms::Screen::Height();
    move(0.1f * W, 0.15f * H, 0.8f * W, 0.72f * H);
    Label1.set_caption("说明：" + nl +
                       "    1。在纵向立面上，挂蓝自重应被简化为P1、P2两个集中力，P1到采用本挂蓝新安装悬臂端面的距离为Z1,P1、P2的距离为Z2（均沿桥梁设计中线量取） " +
                       nl + nl + "    2。若主梁数为n,P1将被程序化为n个相等的集中力P1/n，它们位于同一条水平弯曲半径上。P2也被同样处理。" + nl + nl +
                       "    3。应用挂篮新安装的梁段 I, 也用于挂篮的定位，称为挂篮的到达位置");
    if (forms::instance<P1_data>().P_DATA) {
        const double values[] = {G().GL_P1, G().GL_P2, G().GL_Z1, G().GL_Z2};
        for (int16_t j = 0; j < 4; ++j) show_number(Text1(j), values[j], "####.0##");
        show_number(Text1(4), G().NLbsk, "#0");
        show_number(Text1(5), G().NRbsk, "#0");
    }
    keep_entries(*this);
}

void P11_guanlan::on_activate() {
    gualanPZ();
    Text1(0).set_focus();
}

void P11_guanlan::gualanPZ() {
    const float W = Picture1.width(), H = Picture1.height();
    auto P = [&](double x, double y) { return forms::Pt{static_cast<float>(x * W), static_cast<float>(y * H)}; };
    auto line = [&](double x1, double y1, double x2, double y2) { Picture1.line(P(x1, y1), P(x2, y2)); };
    auto text = [&](const char* t, double x, double y) {
        Picture1.set_current_x(static_cast<float>(x * W));
        Picture1.set_current_y(static_cast<float>(y * H));
        Picture1.print(t);
    };
    Picture1.set_draw_width(1);
    line(0.29, 0.4, 0.89, 0.4);
    const double xs[] = {0.29, 0.39, 0.49, 0.59, 0.69, 0.79, 0.89};
    const double ys[] = {0.5246, 0.5246, 0.54, 0.5646, 0.6, 0.65, 0.72};
    for (int i = 0; i + 1 < 7; ++i) line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    for (int i = 0; i < 7; ++i) line(xs[i], 0.4, xs[i], ys[i]);
    text("梁段 I", 0.30, 0.4623);
    Picture1.set_draw_width(5);
    line(0.42, 0.2, 0.42, 0.39);
    line(0.65, 0.38, 0.65, 0.39);
    line(0.28, 0.37, 0.67, 0.37);
    line(0.3, 0.37, 0.42, 0.2);
    line(0.65, 0.37, 0.42, 0.2);
    Picture1.set_draw_width(1);
    line(0.42, 0.05, 0.42, 0.18);
    line(0.65, 0.05, 0.65, 0.18);
    line(0.415, 0.12, 0.42, 0.18);
    line(0.425, 0.12, 0.42, 0.18);
    line(0.645, 0.12, 0.65, 0.18);
    line(0.655, 0.12, 0.65, 0.18);
    text("P1", 0.43, 0.1);
    text("P2", 0.66, 0.1);
    line(0.29, 0.8, 0.65, 0.8);
    for (double x : {0.29, 0.42, 0.65}) line(x, 0.6246, x, 0.85);
    text("Z1", 0.35, 0.72);
    text("Z2", 0.52, 0.72);
}

void P11_guanlan::confirm() {
    int16_t left = 0, right = 0;
    const vb::NumberBounds range{.low = 0, .high = stages::kMaxTravellers, .name = "挂篮总数"};
    if (!typed_whole(Text1(4), left, range) || !typed_whole(Text1(5), right, range)) return;
    for (const auto& [count, box] : {std::pair{left, 4}, std::pair{right, 5}})
        if (count < 0 || count > stages::kMaxTravellers) {
            forms::MsgBox("每个方向的挂篮总数应当在 0 至 " + std::to_string(stages::kMaxTravellers) + " 之间，请重新输入！");
            Text1(static_cast<int16_t>(box)).set_focus();
            return;
        }
    double loads[4];
    for (int16_t j = 0; j < 4; ++j) {
        const std::optional<double> typed = typed_number(Text1(j), traveller_range(j), true);
        if (!typed) return;
        loads[j] = *typed;
    }
    DesignData& g = G();
    g.GL_P1 = loads[0];
    g.GL_P2 = loads[1];
    g.GL_Z1 = loads[2];
    g.GL_Z2 = loads[3];
    g.NLbsk = left, g.NRbsk = right;
    S().LBsk_first.redim(1, std::max<int>(left, 1));
    S().RBsk_first.redim(1, std::max<int>(right, 1));
    g.KGUALAN = 1;
    keep_entries(*this);
    if (g.GL_P1 == 0 && g.GL_P2 == 0) {
        forms::MsgBox("P1=0 且 P2=0 等同于没有采用挂蓝");
        g.KGUALAN = 0;
    } else if (g.GL_P1 == 0 || g.GL_P2 == 0 || g.GL_Z1 == 0 || g.GL_Z2 == 0) {
        forms::MsgBox("个别输入数据为 0， 请检查是否有误");
    }
}

// ---- the travellers of a stage ----

P70_gualan::P70_gualan()
    : Form("P70_gualan", "挂篮的安装、移动、拆除"),
      Command1(add<forms::CommandButton>(at("Command1", -1, " 确定", 1800, 7900, 1575, 495))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "返回", 5400, 7900, 1575, 495))),
      Label13(add<forms::Label>(at("Label13", -1, "", 600, 8740, 7935, 1380))) {
    struct Column {
        const char* frame;
        const char* caption;
        float left;
        const char* names[7];   // first label, first box, first shown, previous label, previous shown, reached label, reached box
        const char* reached;
    };
    const Column columns[] = {
        {"Frame1", "左行挂篮", 600, {"Label3", "Text2", "Label5", "Label4", "Label8", "Label11", "Text5"}, "本阶段左行到达梁段号："},
        {"Frame2", "右行挂篮", 4680, {"Label7", "Text3", "Label6", "Label9", "Label10", "Label12", "Text6"}, "本阶段右行到达梁段号："},
    };
    for (const Column& col : columns)
        for (int16_t j = 0; j < kRows; ++j) {
            auto& frame = add<forms::Frame>(at(col.frame, j, col.caption, col.left, 120 + kRowHeight * j, 3855, 1455));
            add<forms::Label>(at(col.names[0], j, "用本挂篮首次安装的梁段号：", 120, 240, 2775, 315, &frame));
            add<forms::TextBox>(at(col.names[1], j, "", 2160, 240, 615, 315, &frame));
            add<forms::Label>(at(col.names[2], j, col.names[2], 3000, 240, 615, 315, &frame)).set_border_style(1);
            add<forms::Label>(at(col.names[3], j, "本阶段以前挂篮所在梁段号：", 120, 600, 2775, 315, &frame));
            add<forms::Label>(at(col.names[4], j, col.names[4], 3000, 600, 615, 315, &frame)).set_border_style(1);
            add<forms::Label>(at(col.names[5], j, col.reached, 120, 960, 2775, 315, &frame));
            add<forms::TextBox>(at(col.names[6], j, "", 3000, 960, 615, 315, &frame)).set_back_color(forms::QBColor(11));
        }
    Label13.set_back_color(forms::QBColor(10));
    for (auto [boxes, left_column] : {std::pair{&Text2, true}, std::pair{&Text5, true}, std::pair{&Text3, false},
                                      std::pair{&Text6, false}}) {
        const bool lc = left_column;
        auto* array = boxes;
        boxes->on_keydown([this, lc, array](int16_t j, int16_t& key, int16_t) {
            if (key == forms::vbKeyReturn) enter((*array)(j), lc, j);
        });
    }
    Command1.Click = [this] { confirm(); };
    Command3.Click = [this] {
        if (leaving_allowed(*this)) unload();
    };
    watch_number_boxes(*this);
}

// What was typed and not taken by "确定" is dropped only when the engineer agrees.
void P70_gualan::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode == forms::UnloadMode::Form) cancel = !leaving_allowed(*this);
}

void P70_gualan::on_load() {
    const int16_t rows = std::max(G().NLbsk, G().NRbsk);
    const float width = 9160, height = static_cast<float>(rows + 2) * kRowHeight;
    move((forms::Screen::Width() - width) / 2, (forms::Screen::Height() - height) / 2, width, height);
    Command1.set_top(static_cast<float>(rows) * kRowHeight + 100);
    Command3.set_top(static_cast<float>(rows) * kRowHeight + 100);
    Label13.set_top(static_cast<float>(rows) * kRowHeight + 940);
    Label13.set_caption("说明：" + nl + "1、“用本挂篮首次安装的梁段号”为 0 ，表示本施工阶段不安装挂篮；" + nl +
                        "2、“本阶段左（或右）行到达梁段号”为 0，表示在本阶段把以前位置的挂篮拆除" + nl +
                        "3、“本阶段左（或右）行到达梁段号”> 0，且不等于“以前挂篮所在梁段号”，表示本施工阶段挂篮移动到了新位置" + nl +
                        "4、“本阶段左（或右）行到达梁段号”与“以前挂篮所在梁段号”相同，表示本施工阶段挂篮未移动");
    for (int16_t j = 1; j < kRows; ++j) {
        Frame1(j).set_visible(false);
        Frame2(j).set_visible(false);
    }
    const vb::Array<int16_t>& IMEM = forms::instance<P5_stage>().IMEM;
    trace("(IMEM(I),I=1,M)");
    for (int i = 1; i <= data().M && i <= IMEM.ubound(); ++i)
        trace("i=" + vb::Str(int32_t{i}) + " " + "  IMEM(I)=" + vb::Str(int32_t{IMEM(i)}) + " ");
    for (int16_t i = 1; i <= std::min<int16_t>(G().NLbsk, kRows); ++i) show_traveller(true, i);
    for (int16_t i = 1; i <= std::min<int16_t>(G().NRbsk, kRows); ++i) show_traveller(false, i);
    keep_entries(*this);
}

// Row i - 1 of a column: an installed traveller shows where it was and where it goes; another
// one offers its first installation.
void P70_gualan::show_traveller(bool leftwards, int16_t i) {
    stages::StageData& s = S();
    const int16_t j = static_cast<int16_t>(i - 1), k = s.Kstage;
    const std::string side = leftwards ? "Frame1" : "Frame2";
    auto label = [&](const char* left_name, const char* right_name) -> forms::Label& {
        return static_cast<forms::Label&>(*find(leftwards ? left_name : right_name, j));
    };
    forms::TextBox& first_box = (leftwards ? Text2 : Text3)(j);
    forms::TextBox& reached_box = (leftwards ? Text5 : Text6)(j);
    forms::Label& first_shown = label("Label5", "Label6");
    forms::Label& previous_label = label("Label4", "Label9");
    forms::Label& previous_shown = label("Label8", "Label10");
    forms::Label& reached_label = label("Label11", "Label12");
    (leftwards ? Frame1 : Frame2)(j).set_visible(true);
    (leftwards ? Frame1 : Frame2)(j).set_caption((leftwards ? "左行挂篮 " : "右行挂篮 ") + plain(i));
    const auto& first = leftwards ? s.LBsk_first : s.RBsk_first;
    const auto& at = leftwards ? s.LBSK : s.RBSK;
    const auto& set = leftwards ? s.LBSK_SET : s.RBSK_SET;
    const int16_t f = i <= first.ubound() ? first(i) : 0;
    const bool installed = f > 0 && f < k && i <= at.ubound(2);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&first_shown, &previous_label, &previous_shown,
                                                                      &reached_label, &reached_box})
        c->set_visible(installed);
    first_box.set_visible(!installed);
    if (installed) {
        const int16_t p = at(k - 1, i);
        first_shown.set_caption(vb::Str(int32_t{at(f, i)}));
        previous_shown.set_caption(vb::Str(int32_t{p}));
        // The stored or proposed segment stands as the box's own entry: a proposal taken as
        // shown is no edit.
        if ((s.HAS_05P && k <= s.NSTAGE_DONE) || set(k, i) != 0) {
            show_number(reached_box, vb::Str(int32_t{at(k, i)}), at(k, i));
        } else {
            const int16_t J = proposed_segment(leftwards, p, forms::instance<P5_stage>().IMEM, data().M);
            show_number(reached_box, J > 0 ? vb::Str(int32_t{J}) : "", J);
        }
        return;
    }
    first_box.set_left(first_shown.left());
    const bool first_on_file = f == k && s.HAS_05P && i <= at.ubound(2);
    show_number(first_box, first_on_file ? vb::Str(int32_t{at(k, i)}) : "", first_on_file ? at(k, i) : 0);
}

// Enter passes the focus across the row, then down to the next row, to the box shown there.
void P70_gualan::enter(forms::TextBox& box, bool left_column, int16_t j) {
    auto shown = [](forms::TextBox& a, forms::TextBox& b) -> forms::TextBox* {
        if (a.can_focus()) return &a;
        if (b.can_focus()) return &b;
        return nullptr;
    };
    if (box.text().empty()) return focus_if_shown(box);
    if (!typed_number(box)) return;
    forms::TextBox* next = nullptr;
    if (left_column) {
        next = shown(Text3(j), Text6(j));
    } else if (j + 2 <= G().NLbsk && j + 1 < kRows) {
        next = shown(Text2(static_cast<int16_t>(j + 1)), Text5(static_cast<int16_t>(j + 1)));
    }
    if (next) next->set_focus();
}

void P70_gualan::confirm() {
    if (confirm_direction(true) && confirm_direction(false)) keep_entries(*this);
}

bool P70_gualan::confirm_direction(bool leftwards) {
    stages::StageData& s = S();
    const int16_t k = s.Kstage, count = std::min<int16_t>(leftwards ? G().NLbsk : G().NRbsk, kRows);
    auto& first = leftwards ? s.LBsk_first : s.RBsk_first;
    auto& at = leftwards ? s.LBSK : s.RBSK;
    auto& set = leftwards ? s.LBSK_SET : s.RBSK_SET;
    for (int16_t i = 1; i <= count && i <= first.ubound() && i <= at.ubound(2); ++i) {
        const int16_t j = static_cast<int16_t>(i - 1), f = first(i);
        forms::TextBox& first_box = (leftwards ? Text2 : Text3)(j);
        forms::TextBox& reached_box = (leftwards ? Text5 : Text6)(j);
        if (!(f > 0 && f < k)) {
            if (first_box.text().empty()) {
                first(i) = 0;
            } else {
                int16_t segment = 0;
                if (!typed_integer(first_box, segment, {.low = 1, .high = static_cast<double>(data().M), .name = "挂篮所在梁段号"}))
                    return false;
                first(i) = k;
                at(k, i) = segment;
                set(k, i) = 1;
            }
            continue;
        }
        const int16_t p = at(k - 1, i);
        const std::string text = reached_box.text();
        if (text.empty()) {
            at(k, i) = p, set(k, i) = 1;
            continue;
        }
        const size_t digit = text.find_first_not_of(' ');
        if (!leftwards && (digit == std::string::npos || !(std::isdigit(static_cast<unsigned char>(text[digit])) ||
                                                           text[digit] == '.' || text[digit] == '-' || text[digit] == '+'))) {
            forms::MsgBox("第 " + plain(i) + " 个右行挂篮的到达梁段号不是数字，请重新输入！");
            focus_if_shown(reached_box);
            return false;
        }
        int16_t v = 0;
        if (!typed_integer(reached_box, v, {.low = 0, .high = static_cast<double>(data().M), .name = "挂篮到达梁段号"}))
            return false;
        if (v != 0) {
            at(k, i) = v, set(k, i) = 1;
            continue;
        }
        if (p == 0) continue;
        std::string question = "第 " + plain(i) + (leftwards ? " 个左行挂篮（位于梁段" : " 个右行挂篮（位于梁段") + plain(p) +
                               " ）要被拆除吗？" + nl + nl + " Yes = 拆除  No = 不拆除";
        if (leftwards) question += nl + nl + "如果选择不拆除，请输入本阶段左行到达梁段号";
        if (forms::MsgBox(question, forms::vbYesNo, "拆除挂篮?") != forms::vbYes) return false;
        at(k, i) = 0, set(k, i) = 1;
    }
    return true;
}

}  // namespace dalmetorn
