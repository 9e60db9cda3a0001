#include "structure_input/loads/dead_load_form.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/step_menu.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;    // .0A1 and .0A6 while they are read
constexpr int kOutputFile = 22;  // .0A6 while it is written

constexpr int kBoxCount = 16;
constexpr double kNilLoad = 0.001;      // a line load at most this heavy is nil
constexpr double kThickestPavement = 0.25;

// Box index, its label (array and index; Label4 for the girder grade) and caption. The
// captions of the eccentricity labels are set at load.
struct BoxDesign {
    const char* label;
    int16_t label_index;
    const char* caption;
};
const BoxDesign kBoxes[kBoxCount] = {
    {"Label2", 0, "左栏杆每延米重(kn/m)"},
    {"Label2", 1, "右栏杆每延米重(kn/m)"},
    {"Label6", 0, "左人行道每延米重(kn/m)"},
    {"Label6", 1, "右人行道每延米重(kn/m)"},
    {"Label6", 2, "左人行道宽(m)"},
    {"Label6", 3, "右人行道宽(m)"},
    {"Label6", 4, "任意纵向线分布荷载 1 每延米重(kn/m) (回车)"},
    {"Label6", 5, ""},
    {"Label6", 6, "任意纵向线分布荷载 2 每延米重(kn/m) (回车)"},
    {"Label6", 7, ""},
    {"Label6", 8, "桥面铺装层容重(kn/m**3)"},
    {"Label6", 9, " 左厚度(m)"},
    {"Label6", 10, " 中厚度(m)"},
    {"Label6", 11, " 右厚度(m)"},
    {"Label6", 12, "梁体材料容重(kn/m**3)"},
    {"Label4", -1, "         梁体混凝土标号             (≥15，≤60)"},
};
// What each box takes (load_files.h).
const vb::NumberBounds kBounds[kBoxCount] = {
    kEdgeWeight, kEdgeWeight,       kEdgeWeight, kEdgeWeight,        kSidewalkWidth,     kSidewalkWidth,
    kLineLoad,   kLoadEccentricity, kLineLoad,   kLoadEccentricity,  kUnitWeight,        kPavementThickness,
    kPavementThickness, kPavementThickness, kUnitWeight, kGirderGrade};

// Rows of the boxes inside the load frame (0..13) and below it (14, 15); the pavement
// heading stands on row 11.
const int kRow[kBoxCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17};
bool is_list_box(int box) { return box == 7 || box == 9 || (box >= 11 && box <= 13); }
float row_top(int row) { return row < 16 ? 360.0f + 420.0f * static_cast<float>(row) : 7080.0f + 420.0f * static_cast<float>(row - 16); }

const char* const kEmptyMessages[6] = {"左栏杆每延米重未输入！",   "右栏杆每延米重未输入！",
                                       "左人行道每延米重未输入！", "右人行道每延米重未输入！",
                                       "左人行道宽度未输入！",     "右人行道宽度未输入！"};
const char* const kLineLoad1Missing = "任意纵向线分布荷载 1 每延米重未输入！";
const char* const kGradeMissing = "梁体混凝土标号未输入！";
const char* const kStiffnessMissing = "计算梁变形时刚度折减系数未选定！";
const char* const kEccentricity1Count = "线分布荷载 1 相对桥梁中线的偏心距(m),应当输入 ";
const char* const kEccentricity2Count = "线分布荷载 2 相对桥梁中线的偏心距(m),应当输入 ";
const char* const kCountSuffix = " 个！";
const char* const kStiffnessCaptions[3] = {"钢筋混凝土静定结构,    FC=0.85", "钢筋混凝土超静定结构,  FC=0.67",
                                           "预应力混凝土梁,        FC=0.85"};

// The count of nodes as the captions and messages write it, with its sign place.
std::string node_count_text() { return vb::Str(static_cast<int32_t>(data().M + 1)); }

// A value of a single box as the window shows it: at most three decimals.
std::string shown_value(double v) { return vb::Str(std::round(v * 1000) / 1000); }

}  // namespace

i_桥面恒载::i_桥面恒载()
    : Form("i_桥面恒载", "桥面恒载、材料容重"),
      Frame1(add<forms::Frame>(at("Frame1", -1, "桥面荷载", 120, 120, 11160, 6840))),
      Label3(add<forms::Label>(at("Label3", -1, "各截面桥面铺装层的左、中、右厚度(m)", 240, row_top(11), 8000, 255, &Frame1))),
      Label4(add<forms::Label>(at("Label4", -1, kBoxes[15].caption, 360, row_top(17), 4200, 255))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "计算梁变形时刚度折减系数", 120, row_top(18) + 120, 5400, 1440))),
      Label1(add<forms::Label>(at("Label1", -1, "对数据修改后，请点击[确定]", 5760, row_top(18) + 360, 3600, 255))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 5760, row_top(18) + 840, 1455, 495))) {
    for (int box = 0; box < kBoxCount; ++box) {
        const BoxDesign& b = kBoxes[box];
        const float top = row_top(kRow[box]);
        forms::Control* frame = box <= 13 ? &Frame1 : nullptr;
        const float left = box <= 13 ? 240.0f : 360.0f;
        const float box_left = is_list_box(box) ? 6240.0f : 4560.0f;
        const float box_width = is_list_box(box) ? 4800.0f : 1200.0f;
        if (b.label_index >= 0)
            add<forms::Label>(at(b.label, b.label_index, b.caption, left, top + 60, box_left - left - 120, 255, frame));
        add<forms::TextBox>(at("Text6", static_cast<int16_t>(box), "", box_left, top, box_width, 330, frame));
    }
    Text6(10).set_text("20");
    Text6(14).set_text("26");
    for (int16_t i = 0; i < 3; ++i)
        add<forms::OptionButton>(at("Option1", i, kStiffnessCaptions[i], 240, 360.0f + 330 * i, 4920, 255, &Frame2));

    Option1.on_click([this](int16_t index) { Option1_Click(index); });
    Text6.on_keydown([this](int16_t index, int16_t& key, int16_t) { Text6_KeyDown(index, key); });
    Command1.Click = [this] { Command1_Click(); };
}

// ---- Opening -----------------------------------------------------------------------------

void i_桥面恒载::on_load() {
    StructureData& d = data();
    Load = DeadLoad();
    StiffnessChosen = false;
    elevation_read_ = false;
    vb::TextFiles& in = vb::program_files();
    try {
        open_elevation_counts(kInputFile);
        in.close(kInputFile);
    } catch (const std::exception& e) {
        in.close(kInputFile);
        forms::MsgBox(elevation_unusable(e.what()));
        return;
    }
    elevation_read_ = true;

    const std::string count = node_count_text();
    Label3.set_caption("输入 " + count + " 个截面处桥面铺装层的左、中、右厚度(m)");
    Label6(5).set_caption("输入 " + count + " 个截面处线分布荷载 1 相对桥梁中线的偏心距(m)");
    Label6(7).set_caption("输入 " + count + " 个截面处线分布荷载 2 相对桥梁中线的偏心距(m)");
    for (forms::Control* c : {static_cast<forms::Control*>(&Label6(5)), static_cast<forms::Control*>(&Label6(7)),
                              static_cast<forms::Control*>(&Text6(7)), static_cast<forms::Control*>(&Text6(9))})
        c->set_visible(false);

    if (!read_stored_load()) {
        size_dead_load_arrays(d.M + 1);
        buffer_.redim(1, d.M + 1);
        return;
    }
    show_stored_load();
    forms::instance<b_menu>().Command7.set_enabled(true);
    Option1(Load.StiffnessCase).set_value(true);
}

// Reads .0A6 when the project has one; a file that cannot be read is reported and the window
// starts as for a new entry.
bool i_桥面恒载::read_stored_load() {
    const std::string path = project_file(".0A6");
    const std::optional<std::string> found = files::find_file(path);
    if (!found) return false;
    vb::TextFiles& in = vb::program_files();
    try {
        in.open(files::native_path(*found), vb::OpenMode::Input, kInputFile);
        const int16_t file_M = read_dead_load(kInputFile, Load, data());
        in.close(kInputFile);
        buffer_.redim(1, std::max(data().M, file_M) + 1);
        return true;
    } catch (const std::exception& e) {
        in.close(kInputFile);
        Load = DeadLoad();
        forms::MsgBox(" 桥面恒载文件 " + path + " 不完整或已损坏：\r\n " + e.what() + "\r\n 请重新输入桥面恒载");
        return false;
    }
}

void i_桥面恒载::show_stored_load() {
    StructureData& d = data();
    const auto sections = static_cast<int16_t>(d.M + 1);
    const double singles[7] = {Load.PGL, Load.PGR, Load.PDL, Load.PDR, Load.DL, Load.DR, Load.P5};
    for (int16_t box = 0; box < 7; ++box) Text6(box).set_text(shown_value(singles[box]));
    Text6(8).set_text(shown_value(Load.P6));
    const struct {
        double weight;
        int16_t box;
        const RealArray& values;
    } line_loads[2] = {{Load.P5, 7, d.XP5}, {Load.P6, 9, d.XP6}};
    for (const auto& l : line_loads) {
        if (std::abs(l.weight) <= kNilLoad) continue;
        Label6(static_cast<int16_t>(l.box - 2)).set_visible(true);
        Text6(l.box).set_visible(true);
        Text6(l.box).set_text(format_value_list(sections, l.values));
    }
    Text6(10).set_text(shown_value(Load.DP));
    Text6(11).set_text(format_value_list(sections, d.HL));
    Text6(12).set_text(format_value_list(sections, d.H0));
    Text6(13).set_text(format_value_list(sections, d.HR));
    Text6(14).set_text(shown_value(Load.DG));
    Text6(15).set_text(vb::Str(static_cast<int32_t>(Load.MC)));
}

void i_桥面恒载::on_activate() {
    if (!elevation_read_) {
        unload();
        return;
    }
    const float width = 0.7f * forms::Screen::Width();
    move((forms::Screen::Width() - width) / 2, 0, width, forms::Screen::Height());
}

// ---- Entry -------------------------------------------------------------------------------

void i_桥面恒载::Option1_Click(int16_t index) {
    Load.StiffnessCase = index;
    Load.FC = stiffness_factor(index);
    StiffnessChosen = true;
}

bool i_桥面恒载::refuse_empty(int box) {
    if (!Text6(static_cast<int16_t>(box)).text().empty()) return false;
    const char* message = box < 6 ? kEmptyMessages[box] : box == 6 ? kLineLoad1Missing : kLineLoad2Missing.data();
    forms::MsgBox(message);
    Text6(static_cast<int16_t>(box)).set_focus();
    return true;
}

double& i_桥面恒载::edge_value(int box) {
    double* const values[6] = {&Load.PGL, &Load.PGR, &Load.PDL, &Load.PDR, &Load.DL, &Load.DR};
    return *values[box];
}

void i_桥面恒载::Text6_KeyDown(int16_t index, int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    if (index <= 6 || index == 8) {
        if (refuse_empty(index)) return;
        const std::optional<double> typed = single_value(index);
        if (!typed) return;
        const double value = *typed;
        if (index < 6) {
            edge_value(index) = value;
        } else {
            // A line load that is not nil asks for its eccentricities in the box after it.
            (index == 6 ? Load.P5 : Load.P6) = value;
            const auto next = static_cast<int16_t>(std::abs(value) <= kNilLoad ? index + 2 : index + 1);
            if (next == index + 1) {
                Label6(static_cast<int16_t>(index - 1)).set_visible(true);
                Text6(next).set_visible(true);
            }
            Text6(next).set_focus();
            return;
        }
    }
    if (index + 1 < kBoxCount) Text6(static_cast<int16_t>(index + 1)).set_focus();
}

// ---- Confirmation ------------------------------------------------------------------------

std::optional<double> i_桥面恒载::single_value(int box) {
    return box_number(Text6(static_cast<int16_t>(box)), kBounds[box]);
}

bool i_桥面恒载::take_node_list(int box, RealArray& values, std::string_view message) {
    StructureData& d = data();
    forms::TextBox& text = Text6(static_cast<int16_t>(box));
    int16_t count = 0;
    if (!input_real(text.text(), count, buffer_)) {
        if (text.visible()) text.set_focus();
        return false;
    }
    if (!values_within(buffer_, count, kBounds[box], text)) return false;
    if (count != d.M + 1) {
        forms::MsgBox(std::string(message) + node_count_text() + kCountSuffix);
        // The pavement boxes take the focus; an eccentricity refusal leaves it where it is.
        if (box > 9) text.set_focus();
        return false;
    }
    for (int i = 1; i <= d.M + 1; ++i) values(i) = buffer_(i);
    return true;
}

bool i_桥面恒载::take_eccentricities(double weight, int box, RealArray& eccentricities, std::string_view message) {
    if (std::abs(weight) > kNilLoad) return take_node_list(box, eccentricities, message);
    for (int i = 1; i <= data().M + 1; ++i) eccentricities(i) = 0;
    return true;
}

void i_桥面恒载::Command1_Click() {
    StructureData& d = data();
    for (int box = 0; box < 6; ++box) {
        if (refuse_empty(box)) return;
        const std::optional<double> value = single_value(box);
        if (!value) return;
        edge_value(box) = *value;
    }
    const std::optional<double> P5 = single_value(6);
    if (!P5) return;
    Load.P5 = *P5;
    if (!take_eccentricities(Load.P5, 7, d.XP5, kEccentricity1Count)) return;
    const std::optional<double> P6 = single_value(8);
    if (!P6) return;
    Load.P6 = *P6;
    if (!take_eccentricities(Load.P6, 9, d.XP6, kEccentricity2Count)) return;
    const std::optional<double> DP = single_value(10);
    if (!DP) return;
    Load.DP = *DP;
    if (!take_node_list(11, d.HL, "桥面铺装层的左厚度,应当输入 ")) return;
    if (!take_node_list(12, d.H0, "桥面铺装层的中厚度,应当输入 ")) return;
    if (!take_node_list(13, d.HR, "桥面铺装层的右厚度,应当输入 ")) return;

    double thickest = 0;
    for (int i = 1; i <= d.M + 1; ++i) thickest = std::max({thickest, d.HL(i), d.H0(i), d.HR(i)});
    if (thickest > kThickestPavement) forms::MsgBox(std::string(kDeadLoadThicknessWarning));

    const std::optional<double> DG = single_value(14);
    if (!DG) return;
    Load.DG = *DG;
    if (Text6(15).text().empty()) {
        forms::MsgBox(kGradeMissing);
        Text6(15).set_focus();
        return;
    }
    const std::optional<double> MC = single_value(15);
    if (!MC) return;
    Load.MC = static_cast<int16_t>(*MC);
    if (!StiffnessChosen) {
        forms::MsgBox(kStiffnessMissing);
        return;
    }

    const std::string path = project_file(".0A6");
    if (const std::optional<std::string> failure =
            write_replacing(path, kOutputFile, [&] { write_dead_load(Load, d.M, d, kOutputFile); })) {
        forms::MsgBox(" 桥面恒载文件 " + path + " 无法写入：\r\n " + *failure);
        return;
    }
    write_000();
    unload();
    forms::instance<b_menu>().Command7.set_enabled(true);
}

}  // namespace qorvi
