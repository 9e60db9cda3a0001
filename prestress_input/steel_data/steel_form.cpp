#include "prestress_input/steel_data/steel_form.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/pre_bundle.h"
#include "prestress_input/core/prestress_data.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace dalmetorn {
namespace {

const char* const kGrades[4] = {"R235(I级钢筋)", "HRB335(II级钢筋)", "HRB400(III级钢筋)", "KL400"};

}  // namespace

P9_data::P9_data()
    : Form("P9_data", "预应力梁中普通钢筋和预应力钢筋数据"),
      Frame1(add<forms::Frame>(at("Frame1", -1, "箍筋", 240, 120, 5400, 2295))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "普通抗弯钢筋", 5880, 120, 5400, 2895))),
      Frame3(add<forms::Frame>(at("Frame3", -1, "普通抗扭钢筋", 240, 2520, 5400, 1695))),
      Frame4(add<forms::Frame>(at("Frame4", -1, "纵向预应力钢筋", 240, 4320, 11040, 2295))),
      Frame5(add<forms::Frame>(at("Frame5", -1, "竖向预应力钢筋", 240, 6720, 7440, 1095))),
      Frame6(add<forms::Frame>(at("Frame6", -1, "预应力钢筋种类", 7800, 6720, 3480, 1095))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 3600, 1200, 1215, 375, &Frame1))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 3600, 1740, 1215, 375, &Frame1))),
      Text3(add<forms::TextBox>(at("Text3", -1, "", 3840, 1200, 1215, 375, &Frame2))),
      Text4(add<forms::TextBox>(at("Text4", -1, "", 3840, 1740, 1215, 375, &Frame2))),
      Text5(add<forms::TextBox>(at("Text5", -1, "", 3840, 2280, 1215, 375, &Frame2))),
      Text6(add<forms::TextBox>(at("Text6", -1, "", 3600, 300, 1215, 375, &Frame4))),
      Text7(add<forms::TextBox>(at("Text7", -1, "", 3600, 780, 1215, 375, &Frame4))),
      Text8(add<forms::TextBox>(at("Text8", -1, "", 3600, 1260, 1215, 375, &Frame4))),
      Text9(add<forms::TextBox>(at("Text9", -1, "", 9000, 300, 1575, 375, &Frame4))),
      Text10(add<forms::TextBox>(at("Text10", -1, "", 3600, 240, 1215, 375, &Frame5))),
      Text11(add<forms::TextBox>(at("Text11", -1, "", 3600, 660, 1215, 375, &Frame5))),
      Text12(add<forms::TextBox>(at("Text12", -1, "", 3600, 1200, 1215, 375, &Frame3))),
      Text13(add<forms::TextBox>(at("Text13", -1, "0.45", 9000, 780, 1575, 375, &Frame4))),
      Label14(add<forms::Label>(at("Label14", -1, "按竖向预应力钢筋的布置密度划分的区段数", 120, 720, 3375, 405, &Frame5))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 3600, 8040, 1575, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 6000, 8040, 1575, 495))) {
    forms::Frame* grade_frames[3] = {&Frame1, &Frame2, &Frame3};
    const char* grade_arrays[3] = {"Option1", "Option2", "Option3"};
    for (int g = 0; g < 3; ++g) {
        add<forms::Label>(at(g == 0 ? "Label1" : g == 1 ? "Label4" : "Label6", -1, g == 0 ? "选择箍筋种类" : "选择钢筋钢号", 120,
                             300, 1575, 375, grade_frames[g]));
        for (int16_t i = 0; i < 4; ++i)
            add<forms::OptionButton>(at(grade_arrays[g], i, kGrades[i], 120 + 1300.0f * i, 720, 1290, 405, grade_frames[g]));
    }
    add<forms::Label>(at("Label2", -1, "箍筋直径(mm)", 120, 1260, 3375, 375, &Frame1));
    add<forms::Label>(at("Label3", -1, "箍筋保护层厚度(cm)", 120, 1800, 3375, 375, &Frame1));
    add<forms::Label>(at("Label5", -1, "抗弯钢筋直径(mm)", 120, 1260, 3615, 375, &Frame2));
    add<forms::Label>(at("Label7", -1, "上缘抗弯钢筋重心到上表面的距离(CM)", 120, 1800, 3615, 375, &Frame2));
    add<forms::Label>(at("Label8", -1, "下缘抗弯钢筋重心到下表面的距离(CM)", 120, 2340, 3615, 375, &Frame2));
    add<forms::Label>(at("Label15", -1, "抗扭钢筋直径(mm)", 120, 1260, 3375, 375, &Frame3));
    add<forms::Label>(at("Label9", -1, "预应力钢筋抗拉设计强度(MPa)", 120, 360, 3375, 375, &Frame4));
    add<forms::Label>(at("Label10", -1, "预应力钢筋抗压设计强度(MPa)", 120, 840, 3375, 375, &Frame4));
    add<forms::Label>(at("Label11", -1, "预应力钢筋标准强度(MPa)", 120, 1320, 3375, 375, &Frame4));
    add<forms::Label>(at("Label12", -1, "预应力钢筋弹性模量(MPa)", 5160, 360, 3735, 375, &Frame4));
    add<forms::Label>(at("Label16", -1, "预应力混凝土截面受压高度界限系数 ξjy", 5160, 840, 3735, 375, &Frame4));
    add<forms::Label>(at("Label13", -1, "每根竖向预应力钢筋的张拉力(KN)", 120, 300, 3375, 375, &Frame5));
    add<forms::OptionButton>(at("Option4", 0, "钢绞线、钢丝", 120, 300, 3135, 315, &Frame6));
    add<forms::OptionButton>(at("Option4", 1, "精轧螺纹钢筋", 120, 660, 3135, 315, &Frame6));

    forms::ControlArray<forms::OptionButton>* groups[3] = {&Option1, &Option2, &Option3};
    forms::TextBox* focus_after[3] = {&Text1, &Text3, &Text12};
    for (int g = 0; g < 3; ++g) {
        groups[g]->on_click([this, g, focus_after](int16_t index) {
            SteelData& s = data().steel;
            int16_t* grades[3] = {&s.stirrup_grade, &s.bending_grade, &s.torsion_grade};
            *grades[g] = static_cast<int16_t>(index + 1);
            grade_chosen_[g] = true;
            if (!data().P9_READ) focus_after[g]->set_focus();
        });
    }
    Option4.on_click([](int16_t index) { data().steel.KSTEEL = index; });
    for (int i = 1; i <= 13; ++i) {
        box(i).KeyPress = [this, i](int16_t& key) {
            if (key != forms::vbKeyReturn) return;
            key = 0;
            enter(i);
        };
    }
    Command1.Click = [this] { confirm(); };
    Command2.Click = [this] { leave(); };
    watch_number_boxes(*this);
}

forms::TextBox& P9_data::box(int i) {
    forms::TextBox* boxes[13] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7,
                                 &Text8, &Text9, &Text10, &Text11, &Text12, &Text13};
    return *boxes[i - 1];
}

void P9_data::on_load() {
    PrestressData& d = data();
    SteelData& s = d.steel;
    const float w = 0.8f * forms::Screen::Width(), h = 0.85f * forms::Screen::Height();
    move((forms::Screen::Width() - w) / 2, (forms::Screen::Height() - h) / 2, w, h);
    for (auto* group : {&Option1, &Option2, &Option3})
        for (int16_t i = 0; i < 4; ++i) (*group)(i).set_value(false);
    for (bool& chosen : grade_chosen_) chosen = false;
    s.VZ_START.fill(0);
    s.VZ_END.fill(0);
    s.VZ_SPACING.fill(0);

    SectionKind.clear();
    // The files as this form reads them, before any of them is read.
    read_ = structure_stamp(d, {".0A4"});
    if (auto section = project_records(".0A4"); section && !section->empty()) SectionKind = vb::Left((*section)[0], 3);
    if (SectionKind == "HOL" || SectionKind == "BOX" || SectionKind == "QAR") Frame3.set_visible(false);

    // A file that cannot be used is named, and the data are entered anew: the file stays until
    // 返回 writes the new ones.
    std::optional<std::vector<std::string>> stored;
    try {
        stored = step_file_records(d, ".0P9");
    } catch (const vb::FileError& e) {
        forms::MsgBox(e.what());
    }
    if (stored)
        if (std::optional<std::string> refusal = read_steel_data(*stored, s)) {
            forms::MsgBox(damaged_file_message(".0P9", *refusal));
            stored.reset();
        }
    if (stored) {
        d.P9_READ = -1;
        auto choose = [](forms::ControlArray<forms::OptionButton>& group, int16_t grade) {
            if (grade >= 1 && grade <= 4) group(static_cast<int16_t>(grade - 1)).set_value(true);
        };
        choose(Option1, s.stirrup_grade);
        choose(Option2, s.bending_grade);
        show_number(Text1, s.stirrup_diameter, "###.#");
        show_number(Text2, s.stirrup_cover, "###.#");
        show_number(Text3, s.bending_diameter, "###.#");
        show_number(Text4, s.top_distance, "###.#");
        show_number(Text5, s.bottom_distance, "###.#");
        if (SectionKind != "QAR" && SectionKind != "BOX" && SectionKind != "HOL") {
            choose(Option3, s.torsion_grade);
            show_number(Text12, s.torsion_diameter, "###.#");
        }
        show_number(Text6, s.tensile_strength, "#####.#");
        show_number(Text7, s.compressive_strength, "#####.#");
        show_number(Text8, s.standard_strength, "#####.#");
        show_number(Text9, s.modulus, "#######.#");
        show_number(Text13, s.xi_jy, "##0.##");
        show_number(Text10, s.VBAR_FORCE, "####0.#");
        if (s.VBAR_FORCE >= 0.0001) {
            show_number(Text11, vb::Format(int32_t{s.NVZONE}, "##0"), s.NVZONE);
        } else {
            Text11.set_visible(false);
            Label14.set_visible(false);
        }
        if (s.KSTEEL == 0 || s.KSTEEL == 1) Option4(s.KSTEEL).set_value(true);
    }
    Command2.set_enabled(false);
}


void P9_data::enter(int i) {
    forms::TextBox& b = box(i);
    if (b.text().empty()) return;
    SteelData& s = data().steel;
    if (i == 11) {
        enter_zone_count();
        return;
    }
    const std::optional<double> typed = typed_number(b, steel_range(i));
    if (!typed) return;
    const double v = *typed;
    switch (i) {
    case 1: s.stirrup_diameter = v; Text2.set_focus(); break;
    case 2: s.stirrup_cover = v; break;
    case 3: s.bending_diameter = v; Text4.set_focus(); break;
    case 4: s.top_distance = v; Text5.set_focus(); break;
    case 5: s.bottom_distance = v; break;
    case 12: s.torsion_diameter = v; Text6.set_focus(); break;
    case 6: s.tensile_strength = v; Text7.set_focus(); break;
    case 7: s.compressive_strength = v; Text8.set_focus(); break;
    case 8: s.standard_strength = v; Text9.set_focus(); break;
    case 9: s.modulus = v; Text13.set_focus(); break;
    case 13: s.xi_jy = v; Text10.set_focus(); break;
    case 10:
        s.VBAR_FORCE = v;
        Label14.set_visible(s.VBAR_FORCE >= 0.0001);
        Text11.set_visible(s.VBAR_FORCE >= 0.0001);
        if (s.VBAR_FORCE >= 0.0001) Text11.set_focus();
        break;
    }
}

bool P9_data::zone_count(int16_t& zones) {
    const vb::NumberBounds range{.low = 0, .high = kMaxVerticalZones, .name = "竖向预应力钢筋区段数"};
    if (!typed_whole(Text11, zones, range)) return false;
    if (zones > kMaxVerticalZones) {
        forms::MsgBox(kTooManyZonesEntered);
        return false;
    }
    return within(Text11, zones, range);
}

void P9_data::enter_zone_count() {
    SteelData& s = data().steel;
    int16_t zones = 0;
    if (!zone_count(zones)) return;
    s.NVZONE = zones;
    if (s.NVZONE > 0) forms::instance<P91_data>().show(forms::vbModal);
}

void P9_data::confirm() {
    SteelData& s = data().steel;
    if (!grade_chosen_[0]) {
        forms::MsgBox("箍筋的级号未选择！");
        return;
    }
    if (!grade_chosen_[1]) {
        forms::MsgBox("纵向抗弯钢筋的级号未选择！");
        return;
    }
    if (torsion_needed()) {
        if (!grade_chosen_[2]) {
            forms::MsgBox("纵向抗扭钢筋的级号未选择！");
            return;
        }
        if (Text12.text().empty()) {
            Text12.set_focus();
            return;
        }
    } else {
        s.torsion_grade = 0;
        s.torsion_diameter = 0;
    }
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        if (box(i).text().empty()) {
            box(i).set_focus();
            return;
        }
    }
    std::vector<double> v;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 10}) {
        const std::optional<double> typed = typed_number(box(i), steel_range(i));
        if (!typed) return;
        v.push_back(*typed);
    }
    double torsion_diameter = 0;
    if (torsion_needed()) {
        const std::optional<double> diameter = typed_number(Text12, steel_range(12));
        if (!diameter) return;
        torsion_diameter = *diameter;
    }
    if (v[10] > 1.1 && Text11.text().empty()) {
        Text11.set_focus();
        return;
    }
    if (Text13.text().empty()) {
        Text13.set_focus();
        return;
    }
    if (!Option4(0).value() && !Option4(1).value()) {
        forms::MsgBox("预应力钢筋种类， 必须作出选择！");
        return;
    }
    // Without vertical bars the zone box may stay empty: no zones.
    int16_t zones = 0;
    if (!(v[10] <= 1.1 && Text11.text().empty()) && !zone_count(zones)) {
        Text11.set_focus();
        return;
    }
    s.stirrup_diameter = v[0];
    s.stirrup_cover = v[1];
    s.bending_diameter = v[2];
    s.top_distance = v[3];
    s.bottom_distance = v[4];
    if (torsion_needed()) s.torsion_diameter = torsion_diameter;
    s.tensile_strength = v[5];
    s.compressive_strength = v[6];
    s.standard_strength = v[7];
    s.modulus = v[8];
    s.xi_jy = v[9];
    s.VBAR_FORCE = v[10];
    s.NVZONE = zones;
    Command2.set_enabled(true);
}

// The close box: steel data taken in the form but not written by 返回, or an entry not yet
// taken, are dropped only when the engineer agrees.
void P9_data::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode != forms::UnloadMode::Form) return;
    const std::optional<std::vector<std::string>> stored = project_records(".0P9");
    const bool taken = stored ? *stored != steel_data_records(data().steel) : Command2.enabled();
    if (taken || entries_pending(boxes())) cancel = !drop_changes_asked();
}

std::vector<forms::TextBox*> P9_data::boxes() {
    return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text13};
}

// 返回 writes what the form took; a text typed and not yet taken is dropped only when the
// engineer agrees.
void P9_data::leave() {
    if (entries_pending(boxes()) && !drop_changes_asked()) return;
    const SteelData& s = data().steel;
    trace("MTM=" + vb::print_number(int32_t{s.torsion_grade}) + "   DT=" + vb::print_number(s.torsion_diameter));
    // Another run on the project may have saved its data since this form read them.
    if (!save_allowed(data(), read_, "钢筋材料数据", "钢筋材料数据文件", "钢筋材料数据输入")) return;
    std::string bytes;
    try {
        for (const std::string& r : steel_data_records(s)) bytes += cp936::encode(r) + "\r\n";
        files::replace_file(project_file(".0P9"), bytes);
    } catch (const std::exception& e) {
        forms::MsgBox(" 数据文件 " + project_file(".0P9") + " 无法写入：\r\n" + e.what());
        return;
    }
    assemble_pre_file(data().ProjectFolder, data().MainName);
    unload();
}

P91_data::P91_data()
    : Form("P91_data", "竖向预应力钢筋"),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 1560, 1400, 1215, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 2900, 1400, 1215, 495))) {
    add<forms::Label>(at("Label2", -1, "起点截面", 1200, 120, 1215, 375));
    add<forms::Label>(at("Label3", -1, "终止截面", 2520, 120, 1215, 375));
    add<forms::Label>(at("Label4", -1, "   沿桥梁设计中线   竖向预应力钢筋间距(m)", 3840, 120, 2655, 495));
    for (int16_t i = 0; i < kMaxVerticalZones; ++i) {
        const float top = 660 + 360.0f * i;
        add<forms::Label>(at("Label1", i, "区段 " + std::to_string(i + 1), 120, top, 975, 315));
        add<forms::TextBox>(at("Text1", i, "", 1200, top, 1215, 315));
        add<forms::TextBox>(at("Text2", i, "", 2520, top, 1215, 315));
        add<forms::TextBox>(at("Text3", i, "", 3840, top, 1215, 315));
    }
    Text1.on_keypress([this](int16_t row, int16_t& key) { if (key == forms::vbKeyReturn) key = 0, enter(1, row); });
    Text2.on_keypress([this](int16_t row, int16_t& key) { if (key == forms::vbKeyReturn) key = 0, enter(2, row); });
    Text3.on_keypress([this](int16_t row, int16_t& key) { if (key == forms::vbKeyReturn) key = 0, enter(3, row); });
    Command1.Click = [this] { confirm(); };
    Command2.Click = [this] {
        if (leaving_allowed(*this)) unload();
    };
    watch_number_boxes(*this);
}

// Zones typed and not taken by "确定" are dropped only when the engineer agrees.
void P91_data::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode == forms::UnloadMode::Form) cancel = !leaving_allowed(*this);
}

void P91_data::confirm() {
    SteelData& s = data().steel;
    // Every row first: a refused box leaves the zones as they were.
    const auto zones = static_cast<size_t>(std::max<int16_t>(s.NVZONE, 0));
    std::vector<int16_t> starts(zones), ends(zones);
    std::vector<double> spacings(zones);
    for (int16_t row = 0; row < s.NVZONE; ++row) {
        const auto z = static_cast<size_t>(row);
        const vb::NumberBounds sections{.low = 1, .high = 32767, .name = "区段起点、终止截面号"};
        if (!typed_integer(Text1(row), starts[z], sections) || !typed_integer(Text2(row), ends[z], sections)) return;
        const std::optional<double> spacing = typed_number(Text3(row));
        if (!spacing) return;
        spacings[z] = *spacing;
    }
    for (size_t i = 1; i <= zones; ++i) {
        s.VZ_START[i] = starts[i - 1];
        s.VZ_END[i] = ends[i - 1];
        s.VZ_SPACING[i] = spacings[i - 1];
    }
    keep_entries(*this);
}

void P91_data::on_load() {
    const PrestressData& d = data();
    const int16_t n = d.steel.NVZONE;
    const float w = 0.45f * forms::Screen::Width(), h = n * 360.0f + 1500;
    move((forms::Screen::Width() - w) / 2, (forms::Screen::Height() - h) / 2, w, h);
    for (int16_t i = 0; i < kMaxVerticalZones; ++i) {
        const bool shown = i < n;
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label1(i), &Text1(i), &Text2(i), &Text3(i)})
            c->set_visible(shown);
        if (!shown) continue;
        // The stored zones, each value kept behind its rounded text until the box is edited.
        const bool stored = d.P9_READ != 0;
        show_number(Text1(i), stored ? vb::Format(int32_t{d.steel.VZ_START[i + 1]}, "###") : "", stored ? d.steel.VZ_START[i + 1] : 0);
        show_number(Text2(i), stored ? vb::Format(int32_t{d.steel.VZ_END[i + 1]}, "###") : "", stored ? d.steel.VZ_END[i + 1] : 0);
        show_number(Text3(i), stored ? vb::Format(d.steel.VZ_SPACING[i + 1], "###.0#") : "", stored ? d.steel.VZ_SPACING[i + 1] : 0);
    }
    Command1.move(1560, n * 360.0f + 680);
    Command2.move(2900, n * 360.0f + 680);
    keep_entries(*this);
}

void P91_data::enter(int column, int16_t row) {
    forms::ControlArray<forms::TextBox>* columns[3] = {&Text1, &Text2, &Text3};
    forms::TextBox& box = (*columns[column - 1])(row);
    if (box.text().empty() || !typed_number(box)) return;
    if (column < 3) {
        (*columns[column])(row).set_focus();
        return;
    }
    if (row + 1 < data().steel.NVZONE) Text1(static_cast<int16_t>(row + 1)).set_focus();
}

}  // namespace dalmetorn
