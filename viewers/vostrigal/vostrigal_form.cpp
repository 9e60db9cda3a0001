#include "viewers/vostrigal/vostrigal_form.h"

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace vostrigal {
namespace {

constexpr forms::Color kReadoutBack = 0x0080FF80;   // &H0080FF80&
constexpr float kColumns[] = {3960, 5520, 7080, 8640, 10200};

}  // namespace

vostrigal::vostrigal() : Form("vostrigal", "图示强度验算结果") {
    for (int16_t c = 0; c < 5; ++c) {
        const float x = kColumns[c];
        Label5[c] = &add<forms::Label>({.name = "Label5", .index = c, .left = x, .top = 6120, .width = 1455, .height = 255});
        Label6[c] = &add<forms::Label>({.name = "Label6", .index = c, .left = x, .top = 6480, .width = 1455, .height = 255});
        Label7[c] = &add<forms::Label>({.name = "Label7", .index = c, .left = x, .top = 6840, .width = 1455, .height = 255});
    }
    Label5[5] = &add<forms::Label>({.name = "Label5", .index = 5, .caption = "截面号：", .left = 960, .top = 6120, .width = 795, .height = 255});
    Label6[5] = &add<forms::Label>({.name = "Label6", .index = 5, .left = 1755, .top = 6120, .width = 855, .height = 255});
    Label5[5]->set_back_color(kReadoutBack);
    Label6[5]->set_back_color(kReadoutBack);
    for (forms::Label* l : {&Label3, &Label4, &Label1, &Label8, Label6[5]}) l->set_border_style(1);
    for (int c = 0; c < 5; ++c)
        for (forms::Label* l : {Label5[c], Label6[c], Label7[c]}) l->set_border_style(1);
    Picture1.set_auto_redraw(true);
    Option1_0.Click = [this] { Option1_Click(0); };
    Option1_1.Click = [this] { Option1_Click(1); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Picture1.MouseMove = [this](int16_t, int16_t, float X, float) { Picture1_MouseMove(X); };
}

void vostrigal::on_load() {
    m_ = StrengthModel{};
    m_.project = viewers::common_start(*this);
    m_.XLeft = 0.15 * Picture1.width();
    const bool loaded = viewers::report_failure([&] { load_strength_model(m_); });
    set_caption(m_.caption());
    for (int g = 1; g <= m_.GirderCount; ++g) Combo2.add_item(vb::Trim(vb::Str(static_cast<int32_t>(m_.GirderList(g)))));
    Label_Vis_F();
    // Without the project's data nothing can be chosen or drawn.
    if (!loaded) forms::End();
}

void vostrigal::Option1_Click(int16_t Index) { m_.ShowKind = Index == 0 ? "MX" : "QY"; }

void vostrigal::Command1_Click() {
    if (Combo2.list_index() < 0) {
        forms::MsgBox("主梁号必须选择！");
        return;
    }
    const int16_t girder = vb::CInt(vb::Val(Combo2.text()));
    int16_t index = girder;
    for (int16_t g = 1; g <= m_.GirderCount; ++g)
        if (m_.GirderList(g) == girder) {
            index = g;
            break;
        }
    if (!viewers::file_exists(m_.result_file())) {
        forms::MsgBox("强度计算结果文件尚未生成！");
        return;
    }
    if (!viewers::report_failure([&] { read_girder(m_, index); })) return;
    show_labels();
    STEEL_DRAWING(m_, Picture1);
}

void vostrigal::Command2_Click() { unload(); }

void vostrigal::Picture1_MouseMove(float X) { read_out(m_, X, {Label6, Label7}); }

void vostrigal::Label_Vis_F() {
    Label1.set_visible(false);
    Label8.set_visible(false);
    for (int c = 0; c < 5; ++c) Label5[c]->set_visible(false);
    for (int c = 0; c < 5; ++c) Label6[c]->set_visible(false);
    for (int c = 0; c < 5; ++c) Label7[c]->set_visible(false);
    Label5[5]->set_visible(false);
    Label6[5]->set_visible(false);
    Label3.set_visible(false);
    Label4.set_visible(false);
}

void vostrigal::show_labels() {
    Label_Vis_F();
    auto show = [](std::initializer_list<forms::Label*> labels) {
        for (forms::Label* l : labels) l->set_visible(true);
    };
    auto columns = [&](int last) {
        for (int c = 0; c <= last; ++c) show({Label5[c], Label6[c]});
    };
    const Layout layout = layout_of(m_.SectionKind);
    if (m_.ShowKind != "QY") {
        const bool skl = m_.prestressed_result();
        const int last = skl ? 3 : 2;
        show({&Label1, &Label8});
        columns(last);
        for (int c = 0; c <= last; ++c) show({Label7[c]});
        show({&Label3, &Label4, Label5[5], Label6[5]});
        Label1.set_caption("梁顶钢筋");
        Label8.set_caption("梁底钢筋");
        Label3.set_caption(m_.grade_text("抗弯钢筋", m_.BendGrade, m_.BendDia));
        if (skl) {
            Label4.set_visible(false);
            if (layout == Layout::TBeam) Label7[1]->set_visible(false), Label7[3]->set_visible(false);
            Label5[0]->set_caption("截面左钢筋根数");
            Label5[1]->set_caption("   钢筋间距");
            Label5[2]->set_caption("截面右钢筋根数");
            Label5[3]->set_caption("   钢筋间距");
        } else {
            if (layout == Layout::TBeam) Label7[1]->set_visible(false);
            Label5[0]->set_caption("   钢筋根数");
            Label5[1]->set_caption("   钢筋间距");
            Label5[2]->set_caption("抗裂钢筋根数");
            Label4.set_caption(m_.grade_text("抗裂钢筋", m_.StirGrade, m_.CrackDia));
        }
        return;
    }
    const int last = layout == Layout::Box ? 4 : layout == Layout::TBeam ? 3 : layout == Layout::Slab ? 1 : -1;
    if (last < 0) return;
    show({Label5[5], Label6[5]});
    columns(last);
    show({&Label3, &Label4});
    switch (layout) {
    case Layout::Box: {
        const char* captions[] = {"腹板剪箍间距", "左上剪箍间距", "右上剪箍间距", "左下剪箍间距", "右下剪箍间距"};
        for (int c = 0; c < 5; ++c) Label5[c]->set_caption(captions[c]);
        Label3.set_caption(m_.grade_text("抗剪箍筋", m_.StirGrade, m_.StirDia));
        break;
    }
    case Layout::TBeam: {
        const char* captions[] = {"腹板箍筋间距mm", "腹板扭纵根数", "顶板箍筋间距mm", "顶板扭纵根数"};
        for (int c = 0; c < 4; ++c) Label5[c]->set_caption(captions[c]);
        Label3.set_caption(m_.grade_text("抗剪箍筋", m_.StirGrade, m_.StirDia));
        Label4.set_caption(m_.grade_text("抗扭纵筋", m_.TorGrade, m_.TorDia));
        break;
    }
    default:
        Label5[0]->set_caption("  箍筋间距mm");
        Label5[1]->set_caption("抗扭纵筋根数");
        Label3.set_caption(m_.grade_text("抗剪扭箍筋", m_.StirGrade, m_.StirDia));
        Label4.set_caption(m_.grade_text("抗扭纵筋  ", m_.TorGrade, m_.TorDia));
    }
}

}  // namespace vostrigal
