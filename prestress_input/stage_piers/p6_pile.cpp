#include "prestress_input/stage_piers/p6_pile.h"

#include <algorithm>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/pre_bundle.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stage_piers/p61_pile.h"
#include "prestress_input/stage_piers/pier_top_plans.h"
#include "prestress_input/stage_piers/pile_sketches.h"
#include "prestress_input/stage_piers/stage_piers.h"
#include "prestress_input/stages/stage_data.h"
#include "runtime/forms/app.h"
#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/number_list.h"
#include "structure_input/piers/pier_sketches.h"

namespace dalmetorn {
namespace {

using namespace stage_piers;
using stages::stage_data;
using stages::structure_piers;

constexpr int16_t kEnter = 13;
constexpr int16_t kListCapacity = 250;

const char* const kNotice =
    "   墩台结构形式、尺寸、墩台中心相对桥梁设计中线的初始偏心，是从原始数据文件000读来的，在此处不能修改。         "
    "支座个数、类型、位置，可以修改，但作为永久支座保留下来的，其个数、类型必须与000文件一致，支座重心位置，必须与使用"
    "荷载计算时输入的预设偏心值一致。";
const char* const kPlateLength = "矩形橡胶支座的顺桥长(m)";
const char* const kDiameter = "圆板式橡胶支座的直径(m)";

// The bearing count typed so far, for moving through the bearing boxes.
int16_t typed_bearing_count(const forms::TextBox& box) { return qorvi::typed_count(box.text()); }

// Captions of the dimension labels 0..7 per pier type 0..10 (empty: hidden).
const char* const kCaptions[11][8] = {
    {"D1", "D2", "H1", "H2", "", "", "T1", ""},   {"D1", "D2", "H1", "H2", "", "", "T1", "T2"},
    {"D1", "D2", "H1", "H2", "", "", "T1", "T2"}, {"D1", "D2", "H1", "H2", "", "", "T1", "T2"},
    {"D1", "D2", "H1", "H2", "VB", "VH", "T1", "T2"}, {"D", "B", "H1", "H2", "", "", "", ""},
    {"D", "B", "H1", "H2", "", "", "T", ""},      {"N", "D", "", "H1", "", "", "", ""},
    {"N", "D", "", "H1", "", "", "T", ""},        {"N", "D", "B", "H1", "", "", "Ht", ""},
    {"N", "D", "B", "H1", "", "", "Ht", "T"},
};

}  // namespace

P6_pile::P6_pile()
    : Form("P6_pile", "墩台与支座"),
      Picture2(add<forms::PictureBox>(at("Picture2", -1, "", 240, 240, 6375, 3255))),
      Label2(add<forms::Label>(at("Label2", -1, "Label2", 1440, 2880, 3735, 255, &Picture2))),
      Label1(add<forms::Label>(at("Label1", -1, "输入本阶段内新增加或约束条件改变了的墩台所在的截面号：", 6720, 240, 5100, 255))),
      Text1(add<forms::TextBox>(at("Text1", -1, "Text1", 6720, 480, 4575, 270))),
      Label3(add<forms::Label>(at("Label3", -1, kNotice, 6720, 810, 5055, 990))),
      Label4(add<forms::Label>(at("Label4", -1, "墩台中心相对桥梁设计中线的初始偏心：", 6720, 1800, 3540, 255))),
      Label5(add<forms::Label>(at("Label5", -1, "", 10290, 1800, 1365, 255))),
      Label8(add<forms::Label>(at("Label8", -1, "支座个数：", 240, 3600, 975, 255))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 1200, 3600, 495, 270))),
      Label18(add<forms::Label>(at("Label18", -1, "(回车)", 1680, 3600, 615, 255))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "支座位置及自由滑动方向", 2640, 3600, 9015, 2055))),
      Label10(add<forms::Label>(at("Label10", -1, "支座顺号", 120, 240, 2400, 255, &Frame2))),
      Label17(add<forms::Label>(at("Label17", -1, "各支座所在截面", 120, 600, 2400, 255, &Frame2))),
      Label9(add<forms::Label>(at("Label9", -1, "各支座相对墩中心的偏心(m)", 120, 960, 2400, 255, &Frame2))),
      Label11(add<forms::Label>(at("Label11", -1, "横桥向自由滑动", 120, 1320, 2400, 255, &Frame2))),
      Label12(add<forms::Label>(at("Label12", -1, "顺桥向自由滑动", 120, 1680, 2400, 255, &Frame2))),
      Frame1(add<forms::Frame>(at("Frame1", -1, "支座类型", 240, 4080, 2340, 2235))),
      Label14(add<forms::Label>(at("Label14", -1, "单个橡胶支座的：  顺桥长(m)", 2640, 5760, 2415, 255))),
      Text4(add<forms::TextBox>(at("Text4", -1, "", 5040, 5760, 615, 270))),
      Label15(add<forms::Label>(at("Label15", -1, "横桥宽(m)", 5760, 5760, 975, 255))),
      Text5(add<forms::TextBox>(at("Text5", -1, "", 6720, 5760, 615, 270))),
      Label16(add<forms::Label>(at("Label16", -1, "厚度(m)", 7440, 5760, 855, 255))),
      Text6(add<forms::TextBox>(at("Text6", -1, "", 8280, 5760, 615, 270))),
      PICTURE1(add<forms::PictureBox>(at("PICTURE1", -1, "", 120, 6120, 6375, 1575))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "对支座数据的确定", 6600, 6240, 2055, 375))),
      Command5(add<forms::CommandButton>(at("Command5", -1, "画墩台顶支座平面图", 6600, 6720, 2055, 375))),
      Command6(add<forms::CommandButton>(at("Command6", -1, "取消，重新布置支座", 6600, 7320, 2055, 375))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "上一墩台", 9360, 6360, 975, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "下一墩台", 9360, 7200, 975, 495))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "返回", 10560, 6600, 975, 495))) {
    Picture2.set_back_color(forms::vbHighlightText);
    Picture2.set_auto_redraw(true);
    PICTURE1.set_back_color(forms::vbHighlightText);
    Label2.set_back_color(forms::RGB(0, 255, 255));
    Label4.set_back_color(forms::RGB(0, 255, 0));
    Label18.set_back_color(forms::RGB(255, 192, 192));
    for (int16_t i = 0; i <= 9; ++i) {
        const float top = 2160 + 360.0f * static_cast<float>(i < 8 ? i / 4 : i - 6);
        const float left = i < 8 ? 6720 + 1200.0f * static_cast<float>(i % 4) : 6720;
        const float width = i < 8 ? 495 : 2655;
        add<forms::Label>(at("Label6", i, i == 9 ? "   各独立柱中心距(m):" : "", left, top, width, 255));
        add<forms::Label>(at("Label7", i, "", left + width, top, i < 8 ? 615 : 2160, 255));
    }
    for (int16_t c = 0; c < kFormBearings; ++c) {
        const float left = 2640 + 525.0f * static_cast<float>(c);
        add<forms::Label>(at("Label13", c, vb::CStr(int32_t{c + 1}), left, 240, 495, 255, &Frame2));
        add<forms::TextBox>(at("Text7", c, "", left, 600, 495, 270, &Frame2));
        add<forms::TextBox>(at("Text3", c, "", left, 960, 495, 270, &Frame2));
        add<forms::CheckBox>(at("Check1", c, "", left + 120, 1320, 255, 255, &Frame2));
        add<forms::CheckBox>(at("Check2", c, "", left + 120, 1680, 255, 255, &Frame2));
    }
    const char* kinds[] = {"板式橡胶支座", "圆板式及球冠圆板式橡胶支座", "盆式橡胶支座", "墩梁固接", "墩梁脱空"};
    for (int16_t i = 0; i < 5; ++i) add<forms::OptionButton>(at("Option1", i, kinds[i], 120, 150 + 405.0f * i, 2175, 405, &Frame1));

    Text1.KeyDown = [this](int16_t& k, int16_t) { Text1_KeyDown(k); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Check2.on_click([this](int16_t i) { Check2_Click(i); });
    Option1.on_click([this](int16_t i) { Option1_Click(i); });
    Text2.KeyDown = [this](int16_t& k, int16_t) { Text2_KeyDown(k); };
    Text7.on_keydown([this](int16_t i, int16_t& k, int16_t) { Text7_KeyDown(i, k); });
    Text3.on_keydown([this](int16_t i, int16_t& k, int16_t) { Text3_KeyDown(i, k); });
    Text4.KeyDown = [this](int16_t& k, int16_t) { Text4_KeyDown(k); };
    Text5.KeyDown = [this](int16_t& k, int16_t) { Text5_KeyDown(k); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    KLIST.redim(1, kListCapacity);
    watch_number_boxes(*this);
}

// ---- Window, list and navigation ---------------------------------------------------------

void P6_pile::on_load() {
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    const stages::StageData& s = stage_data();
    kstage = s.Kstage;
    KSTAGEFILE = s.HAS_05P;
    set_caption("第 " + vb::CStr(int32_t{kstage}) + " 计算阶段新增墩台与支座");
    Label1.set_caption("输入 " + sign_form(s.NDT(kstage)) + " 个新增加或约束条件改变了的墩台所在的截面号：");
    Text1.set_text("");
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label2, &Label3, &Text2, &Frame1, &Frame2, &Label16,
                                                                    &Text4, &Text5, &Text6})
        c->set_visible(false);
    for (int16_t i = 0; i <= 8; ++i) Label6(i).set_visible(false), Label7(i).set_visible(false);
    Command1.set_enabled(true);
    Command2.set_enabled(true);
    // The maximum deck width of the section layout and the tallest pier set the sketch scale.
    const std::optional<std::vector<std::string>> records = project_records(".0A3");
    const std::optional<double> width = records ? deck_width(*records) : std::nullopt;
    DKMAX = width.value_or(0);
    const double PILEHMAX = structure_piers().PILEHMAX;
    if (!width)
        forms::MsgBox("截面布置数据文件 " + project_file(".0A3") + " 中没有最大桥宽 DKMAX 的记录，\r\n墩台与支座的图形无法按比例绘制。请先完成截面布置数据的输入！");
    else if (!(DKMAX > 0) || !(PILEHMAX > 0))
        forms::MsgBox("最大桥宽 DKMAX =" + sign_form(DKMAX) + "，最大墩高 PILEHMAX =" + sign_form(PILEHMAX) +
                      "\r\n两者都必须大于 0，墩台与支座的图形无法按比例绘制。");
    pile_scale = qorvi::sketch_scale_for(DKMAX, PILEHMAX);
    kp = 1;
    list_accepted_ = false;
    finished_ = false;
    bearings_taken_.assign(static_cast<size_t>(s.KPILESECT.ubound(1)) + 1, false);
}

void P6_pile::on_activate() {
    Text1.set_focus();
    if (!KSTAGEFILE || kp != 1) return;
    const stages::StageData& s = stage_data();
    const int16_t n = std::min<int16_t>(s.NDT(kstage), kListCapacity);
    for (int16_t i = 1; i <= n; ++i) KLIST(i) = s.KPILESECT(i, kstage);
    Text1.set_text(format_int_list(n, KLIST));
    list_accepted_ = true;
    pile_show(1, s.KPILESECT(1, kstage), kstage);
    bering_show(1, kstage);
}

void P6_pile::Text1_KeyDown(int16_t& key) {
    if (key != kEnter) return;
    if (Text1.text().empty()) {
        Text1.set_focus();
        return;
    }
    stages::StageData& s = stage_data();
    const stages::StructurePiers& piers = structure_piers();
    int16_t count = 0;
    input_int_list(Text1.text(), count, KLIST);
    if (auto refusal = section_list_refusal(s, piers, kstage, count, KLIST)) {
        forms::MsgBox(*refusal);
        Text1.set_focus();
        return;
    }
    for (int16_t i = 1; i <= count; ++i) {
        s.KPILESECT(i, kstage) = KLIST(i);
        if (const int16_t j = support_at(piers, KLIST(i))) s.KPILEECCENT(i, kstage) = piers.PILEECCENT(j);
    }
    std::fill(bearings_taken_.begin(), bearings_taken_.end(), false);
    list_accepted_ = true;
    kp = 1;
    kpsect_ = s.KPILESECT(1, kstage);
    pile_load(s, piers, kp, kpsect_, kstage, !KSTAGEFILE);
    bearings_taken_[1] = true;
    pile_show(kp, kpsect_, kstage);
    bering_show(kp, kstage);
}

void P6_pile::Command2_Click() {
    stages::StageData& s = stage_data();
    if (kp < s.NDT(kstage)) {
        const int16_t next = static_cast<int16_t>(kp + 1), section = s.KPILESECT(next, kstage);
        if (!list_accepted_) {
            forms::MsgBox("请先输入本阶段新增墩台所在的截面号，并回车确认！");
            Text1.set_focus();
            return;
        }
        if (support_at(structure_piers(), section) == 0) {
            forms::MsgBox("截面" + sign_form(section) + " 处没有墩台，请修改输入数据!");
            Text1.set_focus();
            return;
        }
        kp = next;
        kpsect_ = section;
        // A pier's bearings are taken from its support once per showing of the window, so the
        // bearings the user laid out are kept when the pier is reached again.
        const bool first = !bearings_taken_[static_cast<size_t>(kp)];
        pile_load(s, structure_piers(), kp, kpsect_, kstage, !KSTAGEFILE && first);
        bearings_taken_[static_cast<size_t>(kp)] = true;
        show_pier();
    }
    if (kp == s.NDT(kstage)) Command2.set_enabled(false);
    if (kp > 1) Command1.set_enabled(true);
}

void P6_pile::Command1_Click() {
    const stages::StageData& s = stage_data();
    if (kp > 1) {
        --kp;
        kpsect_ = s.KPILESECT(kp, kstage);
        show_pier();
    }
    if (kp == 1) Command1.set_enabled(false);
    if (kp < s.NDT(kstage)) Command2.set_enabled(true);
}

void P6_pile::show_pier() {
    const stages::StageData& s = stage_data();
    pile_show(kp, kpsect_, kstage);
    NB = s.KBERINGNUMBER(kp, kstage);
    if (NB <= kFormBearings) {
        bering_show(kp, kstage);
        return;
    }
    Text2.set_text(sign_form(NB));
    Frame2.set_visible(false);
    forms::instance<p61_Pile>().show_modal();
    PICTURE1.cls();
    draw_pier_top_section();
}

void P6_pile::Check2_Click(int16_t index) {
    for (int16_t i = static_cast<int16_t>(index + 1); i <= NB - 1 && i < kFormBearings; ++i)
        Check2(i).set_value(Check2(index).value());
}

bool P6_pile::finish() {
    if (auto refusal = derive_column_bearings(stage_data(), kstage)) {
        forms::MsgBox(*refusal);
        return false;
    }
    const PrestressData& d = data();
    assemble_pre_file(d.ProjectFolder, d.MainName);
    return finished_ = true;
}

void P6_pile::Command3_Click() {
    if (finish()) unload();
}

void P6_pile::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    // Closed by its frame, the window returns as by "返回".
    if (mode == forms::UnloadMode::Form && !finished_ && !finish()) cancel = true;
}

void P6_pile::on_unload(bool&) {
    if (finished_ && return_step_) return_step_();
}

// ---- Pier display ------------------------------------------------------------------------

void P6_pile::pile_captions_show(int16_t type) {
    for (int16_t i = 0; i < 8; ++i) {
        const char* caption = type >= 0 && type <= 10 ? kCaptions[type][i] : "";
        Label6(i).set_visible(*caption != 0);
        if (*caption) Label6(i).set_caption(caption);
    }
    if (type >= 9) Label6(8).set_visible(false);
    Label6(9).set_visible(stages::multi_column(type));
}

void P6_pile::pile_values_show(int16_t type) {
    for (int16_t i = 0; i < 8; ++i) Label7(i).set_visible(type >= 0 && type <= 10 && *kCaptions[type][i] != 0);
    Label7(9).set_visible(stages::multi_column(type));
}

void P6_pile::pile_show(int16_t pier, int16_t section, int16_t ks) {
    const stages::StageData& s = stage_data();
    Label2.set_visible(true);
    Label2.set_back_color(pier % 2 == 1 ? forms::RGB(255, 255, 0) : forms::RGB(0, 255, 255));
    Label2.set_caption("  新墩台 " + sign_form(pier) + " 位于截面 " + sign_form(section) + "  是永久性墩台");
    Label3.set_visible(true);
    pile_eccentricity_ = s.KPILEECCENT(pier, ks);
    Label5.set_caption(sign_form(pile_eccentricity_));
    std::array<double, 11> J{};
    for (int n = 1; n <= 10; ++n) J[static_cast<size_t>(n)] = s.KPILEDATA(pier, n, ks);
    const bool hollow = vb::round_half_even(J[9]) != 0;
    Label6(8).set_visible(hollow);
    Label7(8).set_visible(hollow);
    if (hollow) Label7(8).set_caption(sign_form(J[10]));
    const int16_t type = s.KPILETYPE(pier, ks);
    const PileSketch sketch{Picture2, pile_scale};
    ColumnDistances L{};
    if (type >= 0 && type <= 10) {
        pile_captions_show(type);
        pile_values_show(type);
        for (int16_t i = 0; i < 8; ++i)
            if (*kCaptions[type][i]) Label7(i).set_caption(sign_form(J[static_cast<size_t>(i + 1)]));
        if (stages::multi_column(type)) {
            std::string list;
            const int16_t N = column_count(J[1]);
            for (int c = 1; c <= N - 1 && c <= stages::kMaxColumns; ++c) {
                L[static_cast<size_t>(c)] = s.COLDIST(pier, c, ks);
                list += distance_text(L[static_cast<size_t>(c)]);
            }
            Label7(9).set_caption(list);
        }
        draw_pile_sketch(sketch, type, pile_eccentricity_, J, L);
    } else if (type == 11) {
        pile_captions_show(11);
        pile_values_show(11);
        draw_pile_sketch(sketch, type, pile_eccentricity_, J, L);
    }
    if (type == 4 || type == 11) {
        Label6(8).set_visible(false);
        Label7(8).set_visible(false);
    } else if (J[9] == 1) {
        Label6(8).set_visible(true);
        Label6(8).set_caption("这是薄壁空心墩     壁厚为");
        Label7(8).set_visible(true);
        Label7(8).set_caption(wall_text(J[10]));
    }
}

void P6_pile::draw_pier_top_section() {
    stage_piers::draw_pier_top_section({PICTURE1, stage_data(), data(), kp, kstage, DKMAX});
}

// ---- Bearings ----------------------------------------------------------------------------

void P6_pile::show_size_boxes(int16_t kind, bool caption) {
    const bool rubber = kind == stages::kPlateRubber || kind == stages::kCircularRubber;
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label14, &Label16, &Text4, &Text6}) c->set_visible(rubber);
    if (kind == stages::kPlateRubber || !rubber) {
        Label15.set_visible(kind == stages::kPlateRubber);
        Text5.set_visible(kind == stages::kPlateRubber);
    }
    if (caption && rubber) Label14.set_caption(kind == stages::kPlateRubber ? kPlateLength : kDiameter);
}

void P6_pile::show_columns(int16_t count) {
    for (int16_t c = 0; c < kFormBearings; ++c) {
        const bool on = c < count;
        for (forms::Control* ctl : std::initializer_list<forms::Control*>{&Label13(c), &Check1(c), &Check2(c), &Text3(c), &Text7(c)})
            ctl->set_visible(on);
    }
}

void P6_pile::bering_show(int16_t pier, int16_t ks) {
    const stages::StageData& s = stage_data();
    PICTURE1.cls();
    draw_pier_top_section();
    Frame1.set_visible(true);
    for (int16_t i = 0; i < 5; ++i) Option1(i).set_value(false);
    const int16_t kind = s.KBERINGTYPE(pier, ks);
    if (kind >= 0 && kind <= 4) Option1(kind).set_value(true);
    if (kind <= stages::kPot) {
        Text2.set_visible(true);
        NB = s.KBERINGNUMBER(pier, ks);
        Text2.set_text(sign_form(NB));
        if (NB > kFormBearings) {
            Frame2.set_visible(false);
        } else if (NB >= 1) {
            Frame2.set_visible(true);
            show_columns(NB);
            for (int16_t c = 0; c < NB; ++c) {
                const int16_t j = static_cast<int16_t>(c + 1);
                // The box shows the eccentricity rounded to three decimals and keeps the value.
                const double e = s.KBERINGECCENT(pier, j, ks);
                show_number(Text3(c), eccent_text(e), e);
                Text7(c).set_text(section_text(s.KBERINGSECTION(pier, j, ks)));
                Check1(c).set_value(s.KBERINGSLIDE(pier, j, 1, ks) == 1 ? 1 : 0);
                Check2(c).set_value(s.KBERINGSLIDE(pier, j, 2, ks) == 1 ? 1 : 0);
            }
        }
    }
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label14, &Label15, &Label16, &Text4, &Text5, &Text6})
        c->set_visible(false);
    if (kind == stages::kPlateRubber) {
        show_size_boxes(kind, true);
        Text4.set_text(sign_form(s.KBERINGABH(pier, 1, ks)));
        Text5.set_text(sign_form(s.KBERINGABH(pier, 2, ks)));
        Text6.set_text(sign_form(s.KBERINGABH(pier, 3, ks)));
    } else if (kind == stages::kCircularRubber) {
        show_size_boxes(kind, true);
        Text4.set_text(sign_form(s.KBERINGABH(pier, 1, ks)));
        Text6.set_text(sign_form(s.KBERINGABH(pier, 3, ks)));
    } else if (kind == stages::kRigidJoint || kind == stages::kLiftedOff) {
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label8, &Label18, &Frame2})
            c->set_visible(false);
    }
}

void P6_pile::Option1_Click(int16_t index) {
    kind_ = index;
    stage_data().KBERINGTYPE(kp, kstage) = index;
    const bool counted = index <= stages::kPot;
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label8, &Text2, &Label18}) c->set_visible(counted);
    if (!counted) Frame2.set_visible(false);
    else if (NB <= kFormBearings) Frame2.set_visible(true);
    show_size_boxes(index, false);
}

void P6_pile::Text2_KeyDown(int16_t& key) {
    if (key != kEnter) return;
    if (Text2.text().empty()) {
        Text2.set_focus();
        return;
    }
    int16_t count = 0;
    if (!typed_whole(Text2, count, kBearingCountRange)) return;
    if (auto refusal = bearing_count_refusal(count)) {
        forms::MsgBox(*refusal);
        Text2.set_focus();
        return;
    }
    stages::StageData& s = stage_data();
    NB = s.KBERINGNUMBER(kp, kstage) = count;
    if (NB > kFormBearings) {
        Frame2.set_visible(false);
        forms::instance<p61_Pile>().show_modal();
        return;
    }
    Frame2.set_visible(true);
    show_columns(NB);
    for (int16_t c = 0; c < NB; ++c) Check1(c).set_value(0), Check2(c).set_value(0);
    show_size_boxes(s.KBERINGTYPE(kp, kstage), true);
}

void P6_pile::Text7_KeyDown(int16_t index, int16_t& key) {
    if (key != kEnter || Text7(index).text().empty() || !typed_number(Text7(index))) return;
    const int16_t n = std::min<int16_t>(typed_bearing_count(Text2), kFormBearings);
    if (index < n - 1) Text7(static_cast<int16_t>(index + 1)).set_focus();
    else Text3(0).set_focus();
    for (int16_t c = static_cast<int16_t>(index + 1); c <= n - 1; ++c) Text7(c).set_text(Text7(index).text());
}

void P6_pile::Text3_KeyDown(int16_t index, int16_t& key) {
    if (key != kEnter || Text3(index).text().empty() || !typed_number(Text3(index))) return;
    const int16_t m = static_cast<int16_t>(std::min<int16_t>(typed_bearing_count(Text2), kFormBearings) - 1);
    if (index >= m) return;
    Text3(static_cast<int16_t>(index + 1)).set_focus();
    if (index < 2) return;
    const std::string& a = Text3(static_cast<int16_t>(index - 2)).text();
    const std::string& b = Text3(static_cast<int16_t>(index - 1)).text();
    if (a.empty() || b.empty()) return;
    if (const auto proposal = eccentricity_proposal_text(a, b, Text3(index).text()))
        Text3(static_cast<int16_t>(index + 1)).set_text(*proposal);
}

void P6_pile::Text4_KeyDown(int16_t& key) {
    if (key != kEnter || Text4.text().empty() || !typed_number(Text4)) return;
    if (kind_ == stages::kPlateRubber) Text5.set_focus();
    else if (kind_ == stages::kCircularRubber) Text6.set_focus();
}

void P6_pile::Text5_KeyDown(int16_t& key) {
    if (key == kEnter && !Text5.text().empty() && typed_number(Text5)) Text6.set_focus();
}

std::optional<P6_pile::BearingEntries> P6_pile::bearing_entries(int16_t kind) {
    auto refuse = [](const std::string& text, forms::Control& box) -> std::optional<BearingEntries> {
        forms::MsgBox(text);
        if (box.can_focus()) box.set_focus();
        return std::nullopt;
    };
    BearingEntries e;
    if (kind > stages::kPot) return e;
    const std::optional<double> typed_count = typed_number(Text2);
    if (!typed_count) return std::nullopt;
    if (*typed_count == 0) {
        forms::MsgBox("支座个数必须输入！");
        return std::nullopt;
    }
    if (!typed_whole(Text2, e.count, kBearingCountRange)) return std::nullopt;
    if (auto refusal = bearing_count_refusal(e.count)) return refuse(*refusal, Text2);
    if (e.count <= kFormBearings) {
        for (int16_t c = 0; c < e.count; ++c) {
            int16_t section = 0;
            if (!typed_whole(Text7(c), section, bearing_section_range(data().M))) return std::nullopt;
            if (auto refusal = bearing_section_refusal(static_cast<int16_t>(c + 1), section, data().M))
                return refuse(*refusal, Text7(c));
            const std::optional<double> eccentricity = typed_number(Text3(c));
            if (!eccentricity) return std::nullopt;
            e.sections.push_back(section);
            e.eccentricities.push_back(*eccentricity);
        }
        if (auto refusal = column_zone_refusal(stage_data(), kp, kstage, e.count, e.eccentricities.data()))
            return refuse(*refusal, Text3(0));
    }
    if (kind == stages::kPot) return e;
    // The width box is the plate bearing's only.
    const bool plate = kind == stages::kPlateRubber;
    const std::optional<std::vector<double>> sizes = plate ? typed_numbers({&Text4, &Text5, &Text6}) : typed_numbers({&Text4, &Text6});
    if (!sizes) return std::nullopt;
    e.sizes = plate ? std::array{(*sizes)[0], (*sizes)[1], (*sizes)[2]} : std::array{(*sizes)[0], 0.0, (*sizes)[1]};
    if (auto refusal = rubber_size_refusal(kind, e.sizes[0], e.sizes[1], e.sizes[2])) return refuse(*refusal, Text4);
    return e;
}

void P6_pile::Command4_Click() {
    stages::StageData& s = stage_data();
    s.KBERINGTYPE(kp, kstage) = kind_;
    const std::optional<BearingEntries> e = bearing_entries(kind_);
    if (!e) return;
    if (kind_ <= stages::kPot) {
        NB = s.KBERINGNUMBER(kp, kstage) = e->count;
        for (int16_t j = 1; j <= NB && NB <= kFormBearings; ++j) {
            const int16_t c = static_cast<int16_t>(j - 1);
            s.KBERINGECCENT(kp, j, kstage) = e->eccentricities[static_cast<size_t>(c)];
            s.KBERINGSECTION(kp, j, kstage) = e->sections[static_cast<size_t>(c)];
            s.KBERINGSLIDE(kp, j, 1, kstage) = Check1(c).value() == 1 ? 1 : 0;
            s.KBERINGSLIDE(kp, j, 2, kstage) = Check2(c).value() == 1 ? 1 : 0;
        }
    }
    if (kind_ == stages::kRigidJoint && NB <= kFormBearings)
        for (int16_t j = 1; j <= NB; ++j) s.KBERINGSECTION(kp, j, kstage) = s.KPILESECT(kp, kstage);
    removed_bearings(s, kp, kstage);
    if (kind_ == stages::kPlateRubber || kind_ == stages::kCircularRubber) {
        s.KBERINGABH(kp, 1, kstage) = e->sizes[0];
        if (kind_ == stages::kPlateRubber) s.KBERINGABH(kp, 2, kstage) = e->sizes[1];
        s.KBERINGABH(kp, 3, kstage) = e->sizes[2];
    }
    if (kind_ == stages::kLiftedOff) s.KBERINGNUMBER(kp, kstage) = 0;
}

void P6_pile::Command5_Click() { NB = draw_bearing_plan({PICTURE1, stage_data(), data(), kp, kstage, DKMAX}); }

void P6_pile::Command6_Click() {
    PICTURE1.cls();
    draw_pier_top_section();
    if (Text2.can_focus()) Text2.set_focus();
}

}  // namespace dalmetorn
