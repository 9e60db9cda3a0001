#include "viewers/jasko/jasko_form.h"

#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"

namespace jasko {

namespace {

// The read-out columns: section, moment, shear, torque, by their label index.
constexpr int16_t kColumns[4] = {5, 0, 1, 2};

}  // namespace

jasko::jasko() : Form("jasko", "各种组合下计算内力比较") {
    add<forms::OptionButton>({.name = "Option1", .index = 0, .caption = "总预内力", .left = 120, .top = 240, .width = 1095, .height = 255, .container = &Frame1});
    add<forms::OptionButton>({.name = "Option1", .index = 1, .caption = "次预内力", .left = 1200, .top = 240, .width = 1095, .height = 255, .container = &Frame1});
    const char* titles[4] = {" 截面", " 弯矩(KNM)", "   剪力(KN)", " 扭矩(KNM)"};
    const float lefts[4] = {5160, 6000, 7560, 9120};
    for (int c = 0; c < 4; ++c) {
        const int16_t index = kColumns[c];
        const float width = index == 5 ? 735 : 1335;
        add<forms::Label>({.name = "Label5", .index = index, .caption = titles[c], .left = lefts[c], .top = 6360, .width = width, .height = 255});
        add<forms::Label>({.name = "Label6", .index = index, .left = lefts[c], .top = 6720, .width = width, .height = 255});
        add<forms::Label>({.name = "Label7", .index = index, .left = lefts[c], .top = 7080, .width = width, .height = 255});
        for (auto* row : {&Label5, &Label6, &Label7}) (*row)(index).set_border_style(1);
    }
    Label3.set_border_style(1);
    Label4.set_border_style(1);
    Picture1.set_auto_redraw(true);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Option1.on_click([this](int16_t index) { Option1_Click(index); });
    Picture1.MouseMove = [this](int16_t, int16_t, float x, float) { Picture1_MouseMove(x); };
}

void jasko::on_load() {
    m_ = Model{};
    m_.project = viewers::common_start(*this);
    set_caption("预应力引起的总内力、次内力图     文件：" + m_.project.file(""));
    viewers::trace({"FilePath=", m_.project.ProjectFolder});
    viewers::trace({"FileName=", m_.project.MainName});
    viewers::report_failure([this] { load_project(); });
    const int colors[3] = {5, 10, 13};
    for (int16_t r = 0; r < 3; ++r)
        for (auto* row : {&Label5, &Label6, &Label7}) (*row)(r).set_fore_color(forms::QBColor(colors[r]));
    scales_ = make_scales(m_.extremes, Picture1.width(), Picture1.height(), m_.M > 0 ? m_.XNODE(m_.M + 1) : 0);
}

void jasko::load_project() {
    read_girder_model(m_);
    read_stages(m_);
    Combo1.set_visible(m_.stage_list_shown);
    Label1.set_visible(m_.stage_list_shown);
    for (int16_t s : m_.stage_list()) Combo1.add_item(vb::Str(int32_t{s}));
    read_girders(m_);
    for (int16_t j = 1; j <= m_.GirderCount; ++j) Combo2.add_item(vb::Str(int32_t{m_.GirderList(j)}));
    read_anchorages(m_);
    scan_stage_forces(m_);
    scan_secondary_forces(m_);
    trace_extremes(m_);
}

void jasko::Command1_Click() {
    // A project without stage data offers no stage either: the same refusal, nothing drawn.
    if (Combo1.list_index() < 0) {
        forms::MsgBox("计算阶段必须选择！");
        return;
    }
    const int16_t stage = vb::CInt(vb::Val(Combo1.list(Combo1.list_index())));
    if (Combo2.list_index() < 0) {
        forms::MsgBox("主梁号必须选择！");
        return;
    }
    const int16_t girder = vb::CInt(vb::Val(Combo2.list(Combo2.list_index())));
    if (!Option1(0).value() && !Option1(1).value()) {
        forms::MsgBox("必须选择显示总预内力或者次预内力！");
        return;
    }
    nst = stage;
    JJ = m_.girder_position(girder);
    if (!viewers::report_failure([this] { read_chosen_forces(m_, nst, JJ); })) return;
    P_Force_DRAWING(Picture1, m_, scales_, SHOW_KIND);
}

void jasko::Command2_Click() { forms::End(); }

void jasko::Option1_Click(int16_t index) { SHOW_KIND = static_cast<int16_t>(index + 1); }

void jasko::Picture1_MouseMove(float x) {
    const std::optional<ReadOut> r = read_out(m_, scales_, SHOW_KIND, x);
    if (!r) return;
    for (int c = 0; c < 4; ++c) {
        if (c > 0 && !r->values) break;
        Label6(kColumns[c]).set_caption(r->left[c]);
        Label7(kColumns[c]).set_caption(r->right[c]);
    }
}

}  // namespace jasko
