#include "structure_input/live_load/live_load_form.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/live_load/code_gradient.h"
#include "structure_input/live_load/deck_force_pages.h"
#include "structure_input/live_load/gradient_form.h"
#include "structure_input/live_load/load_data.h"
#include "structure_input/live_load/vehicle_form.h"

namespace qorvi {
namespace {

constexpr int kOutputFile = 22;  // .0A7 while it is written

struct Choice {
    const char* caption;
    double value;
};
const Choice kVehicles[9] = {{"汽-10", 10},  {"汽-15", 15}, {"汽-20", 20},      {"汽超-20", 25}, {"城市-A", 1},
                             {"城市-B", 2}, {"无汽车荷载", 0}, {"公路-I", 3}, {"公路-II", 4}};
const Choice kTrailers[5] = {{"履-50", 50}, {"挂-80", 80}, {"挂-100", 100}, {"挂-120", 120}, {"无挂车荷载", 0}};
const Choice kImportance[3] = {{"1.1", live_load::kImportanceFactors[0]},
                               {"1.0", live_load::kImportanceFactors[1]},
                               {"0.9", live_load::kImportanceFactors[2]}};
const char* const kModelCaptions[4] = {" 顶板升温为常数", "顶板上部1/2升温为常数  顶板下部1/2渐变为 0",
                                       "   从桥面向下      任意温度曲线", "上下两段温度曲线中段直线自动内插 "};
const char* const kDesignNote =
    "说明：若选择了“汽车荷载”与“依据新公路规范 JTG D62-2004”进行内力计算，则挂车荷载效应将被忽略，因为新公路规范里没有挂车荷载。"
    "特种车辆（如果有的话）作为偶然荷载将参与内力组合。";
const char* const kLoadedNote =
    "说明：若选择了“汽_荷载”与“依据新公路规范 JTG D62-2004”进行内力计算，则挂车荷载效应将被忽略，因为新公路规范里没有挂车荷载。"
    "特种车辆（如果有的话）作为偶然荷载将参与内力组合。\r\n"
    "      反之，若选择了“城市荷载”或“公路荷载”与“依据老公路规范 JTJ 023-85”进行内力计算，则结构重要性系数被自动取 1";
const char* const kSolidSlabModelMessage = "实心板桥不能采用此竖向温度曲线模式，请选择第 3、4 温度曲线模式";

// The boxes in the order of entry, with their labels and design texts.
struct BoxDesign {
    const char* name;
    const char* label;
    const char* text;
};
// What a designer can mean in the boxes (live_load_file.h); the force count a whole number
// whose range has its own message.
using live_load::kBarrierHeight, live_load::kLanes, live_load::kLoadDensity, live_load::kSpeed,
    live_load::kTemperatureFall, live_load::kTemperatureRise, live_load::kVehicleFactor;
const vb::NumberBounds kForceCount{-1.0e9, 1.0e9, true};

const std::string kForceCountLabel = " 桥面永久性集中力的个数       ( 不得多于 " + std::to_string(live_load::kMaxForces) + " 个 )";

const BoxDesign kBoxes[10] = {
    {"Text10", "车道数", "1"},
    {"Text8", "设计车速(km/h)", "60"},
    {"Text1", " 人群荷载密度(kn/m**2)", "3.5"},
    {"Text9", "横桥向风力(kn/M**2)", "0"},
    {"Text5", "护栏的阻风高度折算值(m)", "1"},
    {"Text12", kForceCountLabel.c_str(), "0"},
    {"Text2", " 相对合拢温度的最大温升( >=0，°Ｃ)", "25"},
    {"Text3", " 相对合拢温度的最大温降( =<0, °Ｃ)", "-20"},
    {"Text4", "混凝土收缩折算温降( =<0, °Ｃ)", "-10"},
    {"Text6", "  汽车荷载增大系数", ""},
};

// An empty box that has no design text to fall back on: its name and the range it takes.
std::string missing_with_range(const char* name, const vb::NumberBounds& bounds) {
    return std::string(name) + "未输入！请输入 " + vb::CStr(bounds.low) + " 至 " + vb::CStr(bounds.high) + " 之间的数";
}
const char* const kVehicleFactorExample = "（汽车荷载不增大时输入 1）";

forms::Design box_design(int i) {
    return at(kBoxes[i].name, -1, kBoxes[i].text, 12600, 240 + 420.0f * i, 1500, 330);
}

// The option index whose value is the given one; nothing when none is.
template <size_t N>
std::optional<int16_t> index_of(const Choice (&choices)[N], double value) {
    for (size_t i = 0; i < N; ++i)
        if (choices[i].value == value) return static_cast<int16_t>(i);
    return std::nullopt;
}

bool any_chosen(const forms::ControlArray<forms::OptionButton>& options) {
    for (int16_t i : options.indexes())
        if (options(i).value()) return true;
    return false;
}

bool city_or_highway(int16_t LD1) { return LD1 >= 1 && LD1 <= 4; }

// The caption colour of a flashing frame: palette 13 and 14 in turn.
void flash(forms::Frame& frame, int16_t& counter) {
    ++counter;
    frame.set_fore_color(forms::QBColor(12 + counter));
    if (counter > 1) counter = 0;
}

// Segments through the points (a, b) of a sketch, x in 1/x_parts of the box's width and y in
// hundredths of its height; closed draws the last one back to the first point.
void polyline(forms::PictureBox& box, std::initializer_list<std::pair<float, float>> points, int colour,
              bool closed = false, float x_parts = 100) {
    const float w = box.width() / x_parts, h = box.height() / 100;
    const std::vector<std::pair<float, float>> p(points);
    const size_t n = closed ? p.size() : p.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        box.line({a.first * w, a.second * h}, {b.first * w, b.second * h}, forms::QBColor(colour));
    }
}

}  // namespace

j_可变荷载::j_可变荷载()
    : Form("j_可变荷载", "活载、温度"),
      Frame6(add<forms::Frame>(at("Frame6", -1, "内力计算依据规范", 120, 120, 5400, 1020))),
      Frame1(add<forms::Frame>(at("Frame1", -1, "汽车", 120, 1260, 5400, 1500))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "挂车", 120, 2880, 5400, 1140))),
      Frame4(add<forms::Frame>(at("Frame4", -1, "", 5640, 1260, 2400, 1500))),
      Label9(add<forms::Label>(at("Label9", -1, "结构重要性系数", 120, 240, 2160, 255, &Frame4))),
      Frame5(add<forms::Frame>(at("Frame5", -1, "特种车辆荷载", 5640, 2880, 2400, 1140))),
      Text10(add<forms::TextBox>(box_design(0))),
      Text8(add<forms::TextBox>(box_design(1))),
      Text1(add<forms::TextBox>(box_design(2))),
      Text9(add<forms::TextBox>(box_design(3))),
      Text5(add<forms::TextBox>(box_design(4))),
      Text12(add<forms::TextBox>(box_design(5))),
      Text2(add<forms::TextBox>(box_design(6))),
      Text3(add<forms::TextBox>(box_design(7))),
      Text4(add<forms::TextBox>(box_design(8))),
      Text6(add<forms::TextBox>(box_design(9))),
      Frame3(add<forms::Frame>(at("Frame3", -1, "日照产生的竖向温度曲线选择", 120, 4680, 14880, 3240))),
      Label10(add<forms::Label>(at("Label10", -1, kDesignNote, 120, 8040, 11880, 1200))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "查看或输入竖向温度数据", 12240, 8040, 2760, 495))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "查看或输入桥面永久性集中力数据", 12240, 8640, 2760, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 12240, 9240, 2760, 495))),
      Timer1(add<forms::Timer>(at("Timer1", -1, "", 0, 0, 0, 0))),
      Timer2(add<forms::Timer>(at("Timer2", -1, "", 0, 0, 0, 0))),
      Timer3(add<forms::Timer>(at("Timer3", -1, "", 0, 0, 0, 0))) {
    add<forms::OptionButton>(at("Option6", 0, "依据老公路规范 JTJ 023_85", 240, 300, 5000, 300, &Frame6));
    add<forms::OptionButton>(at("Option6", 1, "依据新公路规范 JTG D62-2004", 240, 620, 5000, 300, &Frame6));
    for (int16_t i = 0; i < 9; ++i)
        add<forms::OptionButton>(at("Option2", i, kVehicles[i].caption, 240 + 1700.0f * (i % 3), 300 + 380.0f * (i / 3),
                                    1600, 300, &Frame1));
    for (int16_t i = 0; i < 5; ++i)
        add<forms::OptionButton>(at("Option3", i, kTrailers[i].caption, 240 + 1700.0f * (i % 3), 300 + 380.0f * (i / 3),
                                    1600, 300, &Frame2));
    for (int16_t i = 0; i < 3; ++i)
        add<forms::OptionButton>(at("Option4", i, kImportance[i].caption, 240, 560 + 300.0f * i, 1800, 280, &Frame4));
    add<forms::OptionButton>(at("Option5", 0, "无", 240, 360, 1800, 300, &Frame5));
    add<forms::OptionButton>(at("Option5", 1, "有", 240, 700, 1800, 300, &Frame5));
    for (int16_t i = 0; i < 10; ++i)
        add<forms::Label>(at("Label1", i, kBoxes[i].label, 8280, 270 + 420.0f * i, 4200, 300));
    add<forms::Label>(at("Label1", 10, "(例：若汽车重量提高 15%，则输入 1.15)", 8280, 4400, 6720, 255));
    add<forms::PictureBox>(at("Picture1", 0, "", 120, 300, 3960, 2040, &Frame3));
    for (int16_t i = 0; i < 4; ++i) {
        const float left = 4200 + 2640.0f * i;
        add<forms::PictureBox>(at("Picture1", static_cast<int16_t>(i + 1), "", left, 300, 2520, 2040, &Frame3));
        add<forms::OptionButton>(at("Option1", i, "", left, 2400, 255, 255, &Frame3));
        add<forms::Label>(at("Label7", i, kModelCaptions[i], left + 300, 2400, 2220, 720, &Frame3));
    }
    for (forms::Timer* t : {&Timer1, &Timer2, &Timer3}) t->set_interval(100);
    Frame4.set_visible(false);  // shown for the city and highway classes

    Option6.on_click([](int16_t i) { data().DesignCode = i; });
    Option2.on_click([this](int16_t i) { choose_vehicle(i); });
    Option3.on_click([this](int16_t i) { choose_trailer(i); });
    Option4.on_click([](int16_t i) { data().Importance = kImportance[i].value; });
    Option5.on_click([this](int16_t i) { choose_special_vehicle(i); });
    Option1.on_click([this](int16_t i) { choose_temperature_model(i); });
    for (forms::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text8, &Text9, &Text10, &Text12})
        box->KeyDown = [this, box](int16_t& key, int16_t) {
            if (key == forms::vbKeyReturn) enter_in_box(*box);
        };
    Timer1.Tick = [this] { flash_vehicle_frame(); };
    Timer2.Tick = [this] { flash_trailer_frame(); };
    Timer3.Tick = [this] { flash_curve_frame(); };
    Command3.Click = [] { forms::instance<j_竖向温度>().show(); };
    Command2.Click = [this] { confirm(); };
}

// ---- Opening ---------------------------------------------------------------------------------

void j_可变荷载::on_load() {
    StructureData& d = data();
    KQI = 0;
    VEL = QREN = WIND = THEIGHT = TLOW = TCON = 0;
    Timer1.set_enabled(true);
    Timer2.set_enabled(false);
    Timer3.set_enabled(false);
    try {
        d.SECTION = read_section_code(3);
    } catch (const vb::FileError& e) {
        forms::MsgBox(e.what());
    }
    read_girder_length();
    if (file_found(project_file(".0A7"))) read_live_load_file();
    if (!d.LiveLoadFileRead) {
        flash_vehicle_frame();
        Command2.set_enabled(false);
    }
    Command1.set_visible(false);
    Label10.set_caption(kLoadedNote);
}

// The girder line's length, against which the deck forces are held.
void j_可变荷载::read_girder_length() {
    GirderLength.reset();
    try {
        GirderLength = open_elevation_counts(3);
    } catch (const std::exception& e) {
        forms::MsgBox(elevation_unusable(e.what()));
    }
    vb::program_files().close(3);
}

// Reads .0A7 and sets the window as the file has it; the option buttons run their clicks.
void j_可变荷载::read_live_load_file() {
    StructureData& d = data();
    const std::string path = *files::find_file(project_file(".0A7"));
    live_load::LiveLoad load;
    try {
        // Without a readable girder line (the user was told) the forces are held to the file's
        // own bounds here; the end of input holds them to the girder line.
        load = live_load::read_live_load_file(path, GirderLength);
    } catch (const std::exception& e) {
        forms::MsgBox(" 文件 " + path + " 的数据不完整或有误，无法读入：\r\n " + e.what() + "\r\n 请重新输入可变荷载数据！");
        return;
    }
    d.LiveLoadFileRead = true;
    take_live_load(load, d);
    KQI = load.KQI;
    VEL = load.VEL;
    QREN = load.QREN;
    WIND = load.WIND;
    THEIGHT = load.THEIGHT;
    TLOW = load.TLOW;
    TCON = load.TCON;
    ForcesHeld = d.NP;

    Option5(d.LD3 == 0 ? 0 : 1).set_value(true);
    if (auto i = index_of(kVehicles, d.LD1)) Option2(*i).set_value(true);
    if (d.LD1 == 0 || d.LD1 >= 10) {
        Frame2.set_visible(true);
        if (auto i = index_of(kTrailers, d.LD2)) Option3(*i).set_value(true);
    } else {
        Frame2.set_visible(false);
    }
    if (city_or_highway(d.LD1)) {
        Frame4.set_visible(true);
        if (auto i = index_of(kImportance, d.Importance)) Option4(*i).set_value(true);
    } else {
        d.Importance = 1.0;
        Frame4.set_visible(false);
    }
    const double values[10] = {static_cast<double>(KQI), VEL, QREN, WIND, d.AH, static_cast<double>(d.NP),
                               THEIGHT, TLOW, TCON, d.LD1_zd};
    forms::TextBox* boxes[10] = {&Text10, &Text8, &Text1, &Text9, &Text5, &Text12, &Text2, &Text3, &Text4, &Text6};
    for (int i = 0; i < 10; ++i) boxes[i]->set_text(vb::CStr(values[i]));
    if (d.TempModel >= 0 && d.TempModel <= 3) Option1(d.TempModel).set_value(true);
    if (d.DesignCode == 0 || d.DesignCode == 1) Option6(d.DesignCode).set_value(true);
}

void j_可变荷载::on_activate() {
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    pic1();
}

// ---- Options -----------------------------------------------------------------------------------

void j_可变荷载::choose_vehicle(int16_t i) {
    StructureData& d = data();
    d.LD1 = static_cast<int16_t>(kVehicles[i].value);
    const bool importance = city_or_highway(d.LD1);
    Frame4.set_visible(importance);
    if (!importance) {
        // A class without the importance frame has no importance factor to keep.
        d.Importance = 1.0;
        for (int16_t k : Option4.indexes()) Option4(k).set_value(false);
    }
    Timer1.set_enabled(false);
    Frame1.set_fore_color(forms::QBColor(0));
    Frame2.set_visible(!importance);
    if (!d.LiveLoadFileRead) Text10.set_focus();
}

void j_可变荷载::choose_trailer(int16_t i) {
    data().LD2 = static_cast<int16_t>(kTrailers[i].value);
    Timer2.set_enabled(false);
    Frame2.set_fore_color(forms::QBColor(0));
}

void j_可变荷载::choose_special_vehicle(int16_t i) {
    data().LD3 = i;
    if (i == 1) forms::instance<j_特种车辆>().show_modal();
}

void j_可变荷载::choose_temperature_model(int16_t i) {
    StructureData& d = data();
    if (section_is("PLA") && i <= 1) {
        forms::MsgBox(kSolidSlabModelMessage);
        return;
    }
    d.TempModel = i;
    // A curve not entered yet is offered as the general code gives it for this deck.
    propose_code_curves(d, i, project_code_gradient());
    Timer3.set_enabled(false);
    Frame3.set_fore_color(forms::QBColor(0));
    forms::instance<j_竖向温度>().show();
}

// ---- Entry -------------------------------------------------------------------------------------

void j_可变荷载::enter_in_box(forms::TextBox& box) {
    if (&box == &Text10) {
        Text8.set_focus();
    } else if (&box == &Text8) {
        if (city_or_highway(data().LD1)) {
            Text1.set_focus();
        } else {
            Timer2.set_enabled(true);
            flash_trailer_frame();
        }
    } else if (&box == &Text1) {
        Text9.set_focus();
    } else if (&box == &Text9) {
        Text5.set_focus();
    } else if (&box == &Text5) {
        Text12.set_focus();
    } else if (&box == &Text12) {
        enter_force_count();
    } else if (&box == &Text2) {
        Text3.set_focus();
    } else if (&box == &Text3) {
        Text4.set_focus();
    } else if (&box == &Text4) {
        Timer3.set_enabled(true);
        flash_curve_frame();
    }
}

void j_可变荷载::enter_force_count() {
    StructureData& d = data();
    const std::optional<double> typed = box_number(Text12, kForceCount);
    if (!typed) return;
    const double count = *typed;
    const int16_t whole = static_cast<int16_t>(std::clamp(count, -1.0, live_load::kMaxForces + 1.0));
    if (whole < 0 || whole > live_load::kMaxForces) {
        forms::MsgBox(force_count_message());
        return;
    }
    // More forces than before: room for them, the forces entered so far kept.
    if (count > d.NP) grow_force_table(d, whole + 50);
    d.NP = whole;
    if (d.NP >= 1) forms::instance<j_集中力>().show_modal();
}

// ---- Flashing ----------------------------------------------------------------------------------

void j_可变荷载::flash_vehicle_frame() { flash(Frame1, vehicle_flashes_); }
void j_可变荷载::flash_trailer_frame() { flash(Frame2, trailer_flashes_); }
void j_可变荷载::flash_curve_frame() { flash(Frame3, curve_flashes_); }

// ---- Sketches ----------------------------------------------------------------------------------

void j_可变荷载::pic1() {
    polyline(Picture1(0), {{10, 20}, {190, 20}, {190, 28}, {160, 28}, {160, 90}, {40, 90}, {40, 28}, {10, 28}}, 2,
             true, 200);
    polyline(Picture1(0), {{55, 28}, {145, 28}, {145, 82}, {55, 82}}, 2, true, 200);
    polyline(Picture1(1), {{30, 90}, {30, 20}}, 12);
    polyline(Picture1(1), {{30, 20}, {70, 20}, {70, 28}, {30, 28}}, 12);
    polyline(Picture1(2), {{30, 90}, {30, 20}}, 12);
    polyline(Picture1(2), {{30, 20}, {70, 20}, {70, 24}, {30, 28}}, 12);
    forms::PictureBox& p3 = Picture1(3);
    polyline(p3, {{30, 20}, {30, 90}}, 12);
    polyline(p3, {{30, 20}, {70, 20}}, 12);
    polyline(p3, {{30, 26}, {45, 26}}, 12);
    polyline(p3, {{70, 20}, {45, 26}}, 12);
    polyline(p3, {{30, 44}, {45, 26}}, 12);
    forms::PictureBox& p4 = Picture1(4);
    p4.set_draw_style(0);
    const float depths[8] = {20, 24, 28, 32, 72, 82, 86, 90};
    const float ends[8] = {70, 67, 50, 37, 31, 32, 33, 36};
    for (int k = 0; k < 8; ++k) polyline(p4, {{30, depths[k]}, {ends[k], depths[k]}}, 12);
    polyline(p4, {{30, 20}, {30, 90}}, 12);
    polyline(p4, {{70, 20}, {67, 24}, {50, 28}, {37, 32}}, 12);
    polyline(p4, {{31, 72}, {32, 82}, {33, 86}, {36, 90}}, 12);
    p4.set_draw_style(2);
    polyline(p4, {{37, 32}, {31, 72}}, 12);
}

// ---- Confirmation ------------------------------------------------------------------------------

void j_可变荷载::confirm() {
    StructureData& d = data();
    struct Required {
        forms::TextBox& box;
        std::string message;  // for the box left empty
        double* value;        // nullptr: the lanes, taken as a count
        vb::NumberBounds bounds;
    };
    Required required[] = {
        {Text1, "人群荷载密度未输入！", &QREN, kLoadDensity},
        {Text10, "车道数未输入！", nullptr, kLanes},
        {Text2, "相对合拢温度的最大温升未输入！", &THEIGHT, kTemperatureRise},
        {Text3, "相对合拢温度的最大温降未输入！", &TLOW, kTemperatureFall},
        {Text4, missing_with_range("混凝土收缩折算温降", kTemperatureFall), &TCON, kTemperatureFall},
        {Text6, missing_with_range("汽车荷载增大系数", kVehicleFactor) + kVehicleFactorExample, &d.LD1_zd,
         kVehicleFactor},
        {Text8, "设计车速未输入！", &VEL, kSpeed},
    };
    for (Required& r : required) {
        if (r.box.text().empty()) {
            forms::MsgBox(r.message);
            r.box.set_focus();
            return;
        }
        const std::optional<double> value = box_number(r.box, r.bounds);
        if (!value) return;
        if (r.value) *r.value = *value;
        if (&r.box == &Text10) {
            const std::optional<double> wind = box_number(Text9, kLoadDensity);
            if (!wind) return;
            const std::optional<double> height = box_number(Text5, kBarrierHeight);
            if (!height) return;
            KQI = static_cast<int16_t>(*value);
            WIND = *wind;
            d.AH = *height;
        }
    }
    if (!any_chosen(Option6)) {
        forms::MsgBox("内力计算依据的规范必须选择！");
        return;
    }
    if ((Option2(7).value() || Option2(8).value()) && !any_chosen(Option4)) {
        forms::MsgBox("采用 公路-I 或者 公路-II 荷载，必须对结构重要性系数进行选择!");
        return;
    }
    if (!write_live_load_file()) return;
    write_000();
    unload();
    forms::instance<b_menu>().Command8.set_enabled(true);
}

// Writes .0A7 from the shared data and the window's values, which take the values the file
// forces; a failure is reported and leaves the former file as it was.
bool j_可变荷载::write_live_load_file() {
    StructureData& d = data();
    live_load::LiveLoad load = live_load_of(d);
    load.KQI = KQI;
    load.VEL = VEL;
    load.QREN = QREN;
    load.WIND = WIND;
    load.THEIGHT = THEIGHT;
    load.TLOW = TLOW;
    load.TCON = TCON;
    live_load::force_written_values(load);
    d.LD2 = load.LD2;
    d.Importance = load.Importance;
    d.LD1_zd = load.LD1_zd;
    const std::string target = project_file(".0A7");
    const std::optional<std::string> former = files::find_file(target);
    const std::optional<std::string> failure = write_replacing(
        target, kOutputFile, [&] { live_load::write_0A7(vb::program_files(), kOutputFile, load); });
    if (failure) {
        forms::MsgBox(" 文件 " + target + " 无法写入：\r\n " + *failure);
        return false;
    }
    // A former file whose name differs in case would stand beside the new one.
    if (former && files::native_path(*former) != files::native_path(target)) {
        std::error_code ignored;
        std::filesystem::remove(*former, ignored);
    }
    return true;
}

}  // namespace qorvi
