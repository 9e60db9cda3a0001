#include "prestress_input/design_data/design_form.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "prestress_input/core/design_data.h"
#include "prestress_input/core/number_box.h"
#include "prestress_input/core/pre_bundle.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/start_form.h"
#include "prestress_input/stages/stage_project.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace dalmetorn {

P1_data::P1_data()
    : Form("P1_data", "预应力设计的若干基本数据"),
      Frame1(add<forms::Frame>(at("Frame1", -1, "", 240, 120, 5400, 1095))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "", 240, 1320, 11400, 1335))),
      Frame3(add<forms::Frame>(at("Frame3", -1, "全预应力、部分预应力？", 5880, 120, 5760, 1095))),
      Frame4(add<forms::Frame>(at("Frame4", -1, "现浇、预制？", 240, 7560, 5400, 1095))),
      Frame5(add<forms::Frame>(at("Frame5", -1, "", 5880, 7560, 5760, 1935))),
      Frame6(add<forms::Frame>(at("Frame6", -1, "是否采用挂蓝施工？", 240, 8760, 5400, 735))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 3000, 240, 975, 375, &Frame2))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 3000, 780, 975, 375, &Frame2))),
      Text4(add<forms::TextBox>(at("Text4", -1, "", 9000, 2880, 1455, 375))),
      Text5(add<forms::TextBox>(at("Text5", -1, "", 9000, 3480, 1455, 375))),
      Text6(add<forms::TextBox>(at("Text6", -1, "6", 9000, 4080, 1455, 375))),
      Text7(add<forms::TextBox>(at("Text7", -1, "0.025", 9000, 4680, 1455, 375))),
      Text8(add<forms::TextBox>(at("Text8", -1, "  1", 9000, 5520, 1455, 375))),
      Text9(add<forms::TextBox>(at("Text9", -1, "0.0003", 9000, 6120, 1455, 375))),
      Text10(add<forms::TextBox>(at("Text10", -1, "  1", 9000, 6960, 1455, 375))),
      Label4(add<forms::Label>(at("Label4", -1, "预应力钢筋与管道壁间摩擦系数：", 240, 2940, 8535, 375))),
      Label5(add<forms::Label>(at("Label5", -1, "预应力管道局部偏差对摩擦的影响系数：", 240, 3540, 8535, 375))),
      Label6(add<forms::Label>(at("Label6", -1, "单个张拉端锚具变形、钢筋回缩和接缝压缩值之和（mm）：（一般为 6 mm）", 240, 4140, 8535, 375))),
      Label7(add<forms::Label>(at("Label7", -1, "预应力钢筋的松弛系数：", 240, 4740, 8535, 375))),
      Label8(add<forms::Label>(at("Label8", -1, "预应力钢筋的超张拉系数：", 240, 5580, 8535, 375))),
      Label9(add<forms::Label>(at("Label9", -1, "混凝土收缩应变的终极值：", 240, 6180, 8535, 375))),
      Label10(add<forms::Label>(at("Label10", -1, "由于水泥品种、减水剂、早强剂等因素对徐变的综合修正系数（不知道则输 1）：", 240, 7020, 8535, 375))),
      Label12(add<forms::Label>(at("Label12", -1, "满堂支架现浇、逐孔施工为有影响；悬臂施工、顶推施工等为无影响", 240, 1200, 5280, 615, &Frame5))),
      Label15(add<forms::Label>(at("Label15", -1, "钢绞线、钢丝一般取 0.025 ～ 0.05", 240, 5040, 8535, 375))),
      Label16(add<forms::Label>(at("Label16", -1, "此值一般在 .00023～.0003 之间, 参见公路桥规附表4.2", 240, 6480, 8535, 375))),
      Label17(add<forms::Label>(at("Label17", -1, "精轧螺纹钢筋取 0.05", 240, 5280, 8535, 255))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 6600, 9720, 1575, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 8640, 9720, 1575, 495))) {
    add<forms::Label>(at("Label1", -1, "是否考虑混凝土收缩徐变?", 240, 240, 4800, 375, &Frame1));
    add<forms::OptionButton>(at("Option1", 0, "考虑", 240, 600, 1455, 375, &Frame1));
    add<forms::OptionButton>(at("Option1", 1, "不考虑", 1920, 600, 1455, 375, &Frame1));
    add<forms::Label>(at("Label2", -1, "许可压应力取为设计强度的", 240, 300, 2655, 375, &Frame2));
    add<forms::Label>(at("Label11", -1, "倍", 4080, 300, 375, 375, &Frame2));
    add<forms::Label>(at("Label3", 0, "许可压应力(Mpa)", 4800, 300, 1935, 375, &Frame2));
    add<forms::Label>(at("Label13", 0, "", 6840, 300, 1215, 375, &Frame2));
    add<forms::Label>(at("Label14", -1, "许可拉应力取为设计强度的", 240, 840, 2655, 375, &Frame2));
    add<forms::Label>(at("Label18", -1, "倍", 4080, 840, 375, 375, &Frame2));
    add<forms::Label>(at("Label3", 1, "许可拉应力(Mpa)", 4800, 840, 1935, 375, &Frame2));
    add<forms::Label>(at("Label13", 1, "", 6840, 840, 1215, 375, &Frame2));
    const char* partial[] = {"全预应力", "部分预应力 A 类", "部分预应力 B 类"};
    for (int16_t i = 0; i < 3; ++i) add<forms::OptionButton>(at("Option2", i, partial[i], 240 + 1800.0f * i, 480, 1785, 375, &Frame3));
    add<forms::OptionButton>(at("Option4", 0, "现浇或砂浆接缝的纵向分块构件", 240, 480, 3135, 375, &Frame4));
    add<forms::OptionButton>(at("Option4", 1, "预制构件", 3480, 480, 1695, 375, &Frame4));
    add<forms::Label>(at("Label21", -1, "支架的拆除顺序对结构内力： ", 240, 300, 2895, 375, &Frame5));
    add<forms::OptionButton>(at("Option3", 0, "无影响", 3240, 300, 1095, 375, &Frame5));
    add<forms::OptionButton>(at("Option3", 1, "有影响", 4440, 300, 1095, 375, &Frame5));
    add<forms::OptionButton>(at("Option5", 0, "不采用", 240, 300, 1455, 375, &Frame6));
    add<forms::OptionButton>(at("Option5", 1, "采用", 1920, 300, 1455, 375, &Frame6));

    forms::TextBox* boxes[] = {&Text1, &Text2, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10};
    const int numbers[] = {1, 2, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 9; ++i) {
        const int box = numbers[i];
        boxes[i]->KeyPress = [this, box, text = boxes[i]](int16_t& key) {
            if (key != forms::vbKeyReturn) return;
            key = 0;
            enter(box, *text);
        };
    }
    watch_number_boxes(*this);
    Option1.on_click([this](int16_t index) {
        data().design.KCREEP = index == 0 ? "Y" : "N";
        Frame2.set_visible(true);
        if (P_DATA) show_number(Text1, vb::Str(data().design.RATIO_C), data().design.RATIO_C);
    });
    Option2.on_click([](int16_t index) { data().design.KPARTIAL = index; });
    Option4.on_click([](int16_t index) { data().design.KPRECAST = index; });
    Option3.on_click([this](int16_t index) {
        data().design.KSCAFFOLD = index;
        Command1.set_enabled(true);
        Frame6.set_visible(index == 0);
    });
    Option5.on_click([this](int16_t index) {
        PrestressData& d = data();
        d.design.KGUALAN = index;
        if (index != 1) return;
        traveller_form_().show(forms::vbModal);
        if (files::find_file(project_file(".05P")) && P_DATA && d.design.P1_LAYOUT == 0) {
            const std::string file = d.ProjectFolder + "\\" + d.MainName + ".05P";
            const std::string gap = "\r\n\r\n";
            forms::MsgBox("本桥由不采用挂蓝改为采用挂蓝，为避免读入错误，原来建立的分阶段施工数据文件 " + file + " 必须删除" + gap +
                          "删除方法：" + gap + "  1。选择[确定]、[返回]、[输入结束]，退出 pre 文件" + gap + "  2。退出本程序" + gap +
                          "  2。点击[我的电脑]，进入本桥数据文件所在文件夹，找到 " + file +
                          " 文件(注意，不是 .0P5 文件)，将其删除" + gap +
                          "然后再进入本程序，选择[新建或已建 pre 文件]，重新建立分阶段施工数据文件" + gap +
                          "若不想删除原来建立的分阶段施工数据文件，请重新选择“不采用挂蓝施工”，然后选择[确定]、[返回]" + gap);
        }
    });
    Command1.Click = [this] { confirm(); };
    Command2.Click = [this] { leave(); };
}

namespace {

// The values of the design data that the engine stage file depends on: the scaffold lists and
// the form traveller loads.
bool stage_data_changed(const DesignData& a, const DesignData& b) {
    return a.KSCAFFOLD != b.KSCAFFOLD || a.KGUALAN != b.KGUALAN || a.GL_P1 != b.GL_P1 || a.GL_P2 != b.GL_P2 ||
           a.GL_Z1 != b.GL_Z1 || a.GL_Z2 != b.GL_Z2 || a.NLbsk != b.NLbsk || a.NRbsk != b.NRbsk;
}

}  // namespace

void P1_data::strengths() { RbaRbl(Code, data().MBCG, Rba, Rbl); }

void P1_data::on_load() {
    PrestressData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    // The files as this form reads them, before any of them is read.
    read_ = structure_stamp(d, {".0AA", ".0A6"});
    trace("FilePath=" + d.ProjectFolder);
    trace("FileName=" + d.MainName);
    trace(project_file(".0AA"));
    if (auto general = project_records(".0AA")) {
        d.M = vb::CInt(project::leading_numbers(general->size() > 1 ? (*general)[1] : "", 1)[0]);
        d.NG = vb::CInt(project::leading_numbers(general->size() > 7 ? (*general)[7] : "", 1)[0]);
    }
    if (auto loads = project_records(".0A6")) {
        for (size_t i = 0; i + 1 < loads->size(); ++i)
            if (vb::Left(vb::Trim((*loads)[i]), 10) == "DP      DG")
                d.MBCG = vb::CInt(project::leading_numbers((*loads)[i + 1], 3)[2]);
    }
    P_DATA = false;
    // A damaged file is reported and the data are entered anew; the file stays until a
    // confirmation replaces it.
    std::optional<std::vector<std::string>> stored;
    try {
        stored = step_file_records(d, ".0P1");
    } catch (const vb::FileError& e) {
        forms::MsgBox(e.what());
    }
    if (stored) {
        if (std::optional<std::string> fault = design_data_fault(*stored)) {
            forms::MsgBox(damaged_file_message(".0P1", *fault));
        } else {
            P_DATA = true;
            read_design_data(*stored, d.MBCG, d.design);
        }
    }
    loaded_ = d.design;
    confirmed_ = design_data_records(loaded_);
    shown_ = false;
    written_ = false;
    for (int16_t i = 0; i < 2; ++i) Option1(i).set_value(false);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                                                                   &Label10, &Label12, &Label15, &Label16, &Text4, &Text5,
                                                                   &Text6, &Text7, &Text8, &Text9, &Text10, &Frame5, &Frame6})
        c->set_visible(false);
    Command1.set_enabled(false);
    Command2.set_enabled(false);
}

void P1_data::on_activate() {
    if (P_DATA)
        P1_show();
    else
        Text1.set_focus();
}

void P1_data::enter(int box, forms::TextBox& text) {
    DesignData& g = data().design;
    auto reveal = [this](std::initializer_list<forms::Control*> controls) {
        for (forms::Control* c : controls) c->set_visible(true);
    };
    if (box == 10 && text.text().empty()) return;
    const std::optional<double> typed = typed_number(text, design_range(box));
    if (!typed) return;
    switch (box) {
    case 1:
        g.RATIO_C = *typed;
        strengths();
        Label13(0).set_caption(vb::Str(g.RATIO_C * Rba));
        Text2.set_focus();
        break;
    case 2:
        g.RATIO_T = *typed;
        strengths();
        g.SIGMA_T = g.RATIO_T * Rbl;
        Label13(1).set_caption(vb::Format(-g.SIGMA_T, "##.00"));
        reveal({&Label4, &Text4});
        if (P_DATA) show_number(Text4, g.FMU, "#.0000");
        Text4.set_focus();
        break;
    case 4:
        g.FMU = *typed;
        reveal({&Label5, &Text5});
        if (P_DATA) show_number(Text5, g.FKAPPA, "#.0000");
        Text5.set_focus();
        break;
    case 5:
        g.FKAPPA = *typed;
        reveal({&Label6, &Text6});
        if (P_DATA) show_number(Text6, g.DELTA_A, "##.0");
        Text6.set_focus();
        break;
    case 6:
        g.DELTA_A = *typed;
        reveal({&Label7, &Label15, &Text7});
        if (P_DATA) show_number(Text7, g.RELAX, "#.0000");
        Text7.set_focus();
        break;
    case 7:
        g.RELAX = *typed;
        reveal({&Label8, &Text8});
        if (P_DATA) show_number(Text8, g.OVERTEN, "#.0000");
        Text8.set_focus();
        break;
    case 8:
        g.OVERTEN = *typed;
        reveal({&Label9, &Label16, &Text9});
        if (P_DATA) show_number(Text9, g.EPS_SH, "#.0000");
        Text9.set_focus();
        break;
    case 9:
        g.EPS_SH = *typed;
        reveal({&Label10, &Text10});
        if (P_DATA) show_number(Text10, g.CREEP_K, "#.0000");
        Text10.set_focus();
        break;
    case 10:
        g.CREEP_K = *typed;
        reveal({&Frame5, &Label12});
        break;
    }
}

void P1_data::P1_show() {
    DesignData& g = data().design;
    Option1(g.KCREEP == "y" || g.KCREEP == "Y" ? 0 : 1).set_value(true);
    Frame2.set_visible(true);
    show_number(Text1, g.RATIO_C, "##.00");
    show_number(Text2, g.RATIO_T, "##.00");
    strengths();
    g.SIGMA_C = g.RATIO_C * Rba;
    g.SIGMA_T = g.RATIO_T * Rbl;
    Label13(0).set_caption(vb::Format(g.SIGMA_C, "##.00"));
    Label13(1).set_caption(vb::Format(-g.SIGMA_T, "##.00"));
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                                                                   &Label10, &Label15, &Label16, &Text4, &Text5, &Text6,
                                                                   &Text7, &Text8, &Text9, &Text10, &Frame5, &Label12})
        c->set_visible(true);
    show_number(Text4, g.FMU, "#.0000");
    show_number(Text5, g.FKAPPA, "#.0000");
    show_number(Text6, g.DELTA_A, "##.0");
    show_number(Text7, g.RELAX, "#.0000");
    show_number(Text8, g.OVERTEN, "#.0##");
    show_number(Text9, g.EPS_SH, "#.0000");
    show_number(Text10, g.CREEP_K, "#.0##");
    Option3(g.KSCAFFOLD == 1 ? 1 : 0).set_value(true);
    if (g.KSCAFFOLD == 0) {
        Frame6.set_visible(true);
        Option5(g.KGUALAN == 1 ? 1 : 0).set_value(true);
    }
    if (g.KPARTIAL >= 0 && g.KPARTIAL <= 2) Option2(g.KPARTIAL).set_value(true);
    if (g.KPRECAST >= 0 && g.KPRECAST <= 1) Option4(g.KPRECAST).set_value(true);
    Command1.set_enabled(true);
    Command2.set_enabled(true);
    // The stored data as the form shows them first are what an edit is measured against.
    if (!shown_) confirmed_ = design_data_records(g);
    shown_ = true;
}

void P1_data::confirm() {
    DesignData& g = data().design;
    // Every box first: a refused one ends the confirmation before anything is taken.
    std::vector<double> v;
    const std::pair<int, forms::TextBox*> boxes[] = {{1, &Text1}, {2, &Text2}, {4, &Text4},  {5, &Text5}, {6, &Text6},
                                                     {7, &Text7}, {8, &Text8}, {9, &Text9}, {10, &Text10}};
    for (const auto& [number, box] : boxes) {
        const std::optional<double> typed = typed_number(*box, design_range(number));
        if (!typed) return;
        v.push_back(*typed);
    }
    if (Option1(0).value()) g.KCREEP = kCreepYes;
    if (Option1(1).value()) g.KCREEP = kCreepNo;
    g.RATIO_C = v[0];
    g.RATIO_T = v[1];
    strengths();
    g.SIGMA_C = g.RATIO_C * Rba;
    g.SIGMA_T = g.RATIO_T * Rbl;
    if (g.SIGMA_T > 0) g.SIGMA_T = -g.SIGMA_T;
    g.FMU = v[2];
    g.FKAPPA = v[3];
    g.DELTA_A = v[4];
    g.RELAX = v[5];
    g.OVERTEN = v[6];
    g.EPS_SH = v[7];
    g.CREEP_K = v[8];
    g.KSCAFFOLD = Option3(0).value() ? 0 : 1;
    if (!Option2(0).value() && !Option2(1).value() && !Option2(2).value()) {
        forms::MsgBox("全预应力、部分预应力? 必须作出选择！");
        return;
    }
    if (!Option4(0).value() && !Option4(1).value()) {
        forms::MsgBox("现浇、预制？ 必须作出选择！");
        return;
    }
    // Another run on the project may have saved its data since this form read them.
    if (!save_allowed(data(), read_, "预应力计算基本数据", "预应力计算基本数据文件", "预应力计算基本数据输入")) return;
    std::string bytes;
    try {
        for (const std::string& r : design_data_records(g)) bytes += cp936::encode(r) + "\r\n";
        files::replace_file(project_file(".0P1"), bytes);
    } catch (const std::exception& e) {
        forms::MsgBox(" 数据文件 " + project_file(".0P1") + " 无法写入：\r\n" + e.what());
        return;
    }
    restamp(data(), read_, ".0P1");
    if (stage_data_changed(loaded_, g) && stages::rewrite_stage_files(data())) restamp(data(), read_, ".05P");
    loaded_ = g;
    confirmed_ = design_data_records(g);
    written_ = true;
    Command2.set_enabled(true);
}

// Values entered or chosen since the last confirmation, or typed and not yet entered.
bool P1_data::changes_pending() {
    return design_data_records(data().design) != confirmed_ ||
           entries_pending({&Text1, &Text2, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10});
}

// 返回 leaves what 确定 wrote; changes not confirmed are dropped only when the engineer agrees.
void P1_data::leave() {
    if (changes_pending() && !drop_changes_asked()) return;
    unload();
}

// The close box takes the way 返回 takes.
void P1_data::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode == forms::UnloadMode::Form && changes_pending()) cancel = !drop_changes_asked();
}

// Leaving by 返回 or the close box: the bundle takes the design data confirmed here; without a
// confirmation nothing was written and the bundle stays as it is.
void P1_data::on_unload(bool&) {
    if (written_) assemble_pre_file(data().ProjectFolder, data().MainName);
}

}  // namespace dalmetorn
