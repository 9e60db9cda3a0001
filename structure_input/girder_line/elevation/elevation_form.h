// The elevation form c_桥梁立面 ("桥梁立面数据"), the first input step of qorvi. Its panels
// (Frame1(0..8)) take, one after the other, the spans, the girder depth law and its data, the
// support diaphragms, the element division of each span and the mid-span diaphragms; "返回"
// writes the elevation file .0A1, rewrites the bundle, closes the form and opens step 2. The
// sketch of what has been entered is drawn on the step menu's Picture1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "runtime/forms/forms.h"
#include "runtime/text/number_list.h"
#include "structure_input/girder_line/elevation/elevation_data.h"

namespace qorvi {

// The messages of this form's refusals.
inline std::string span_count_message() {
    return " 本桥跨数必须在 " + std::to_string(kMinSpans) + " 至 " + std::to_string(kMaxSpans) + " 之间！ 请重新输入！";
}
inline std::string turning_point_message() {
    return " 折线转点个数不得超过 " + std::to_string(kMaxTurningPoints) + " ！ 请重新输入！";
}
// 返回 or going on to the mid-span diaphragms while the last span's division or the diaphragm on
// show was typed and not confirmed: 是 drops what was typed.
inline constexpr const char* kUnconfirmedTypingQuestion =
    "输入或修改的数据尚未确定（尚未按[确定]或回车）。\r\n继续将放弃这些数据\r\n是否放弃这些数据并继续？";

class c_桥梁立面 : public forms::Form {
public:
    c_桥梁立面();

    // The form's own data; it outlives the closing of the window.
    ElevationData e;

private:
    using Button = forms::CommandButton;
    using Text = forms::TextBox;
    using Label = forms::Label;
    using Option = forms::OptionButton;

    void on_load() override;
    void on_activate() override;

    // Panel 0: spans.
    void Command4_Click();
    void Command9_Click();
    // Panel 1: depth law choice.
    void Option1_Click(int16_t index);
    void Command15_Click();
    // Panels 2, 3, 4: the laws.
    void Text3_Enter();
    void Command8_Click();
    void Command10_Click();
    void Text4_Enter();
    void Command6_Click();
    void Command11_Click();
    void Command7_Click();
    void Command12_Click();
    // Panel 6: support diaphragms.
    void Command5_Click();
    void Command13_Click();
    // Panel 5: element division.
    void Text10_Enter();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Panels 7 and 8: mid-span diaphragms.
    void Command21_Click();
    void Text12_Enter();
    void Option3_Click(int16_t index);
    void Command16_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();
    void Command17_Click();

    // Helpers.
    int16_t parse(const Text& box, bool v_wording);  // the count; 0 when refused
    // A list of exactly `count` values from a box into into(1..count); else the count message.
    bool take_list(Text& box, int count, RealArray& into, const char* count_message, const vb::NumberBounds& bounds);
    // Cancel of a law panel: its sketch erased, its boxes emptied, back to the law choice.
    void cancel_law(int panel, std::initializer_list<Text*> boxes, Button& ok);
    // A single count typed into a box and confirmed with Enter, rounded; nullopt (after the
    // message) when the box is empty or holds more than one number.
    std::optional<int> typed_count(Text& box, const char* empty_message, const char* many_message);
    void show_panel(int panel, bool shown);
    void withdraw_diaphragm_question();
    forms::PictureBox& sketch();
    void fill_law_panel();
    std::string spacings_text();
    void clear_law_options();
    void clear_position_options();
    void select_position(int16_t option);
    void show_span_division(bool last_caption_blank);
    std::optional<int> span_diaphragm_count();
    void diaphragm_label(int i);
    int law_panel() const;
    Button& law_ok();
    bool all_diaphragms_stored();
    // What was typed and not confirmed beside the mid-span diaphragm question (the last span's
    // division) or on the diaphragm page (the count or thickness on show).
    bool division_typed() const;
    bool diaphragm_typed() const;
    // Asks before typed values are dropped; false keeps the panel. A division dropped is shown
    // again as it was confirmed.
    bool typed_values_dropped(bool typed);
    // The element division of the last span as its confirmation took it.
    std::string confirmed_count_text_, confirmed_lengths_text_;

    bool TurnsAreAbscissae = false;  // XTURN holds abscissae (after the polyline's OK)

    Button& button(const char* name, const char* caption, int panel, float left, float top, float width, float height);
    Label& label(const char* name, const char* caption, int panel, float left, float top, float width, float height);
    Text& text(const char* name, int panel, float left, float top, float width, float height);
    forms::Frame& frame(int16_t index, float width, float height);

    forms::ControlArray<forms::Frame>& Frame1 = array<forms::Frame>("Frame1");
    forms::Frame& Frame1_0 = frame(0, 11565, 1800);
    forms::Frame& Frame1_1 = frame(1, 11565, 1800);
    forms::Frame& Frame1_2 = frame(2, 11565, 1800);
    forms::Frame& Frame1_3 = frame(3, 11565, 1800);
    forms::Frame& Frame1_4 = frame(4, 11565, 1800);
    forms::Frame& Frame1_5 = frame(5, 11565, 2160);
    forms::Frame& Frame1_6 = frame(6, 11565, 960);
    forms::Frame& Frame1_7 = frame(7, 3855, 795);
    forms::Frame& Frame1_8 = frame(8, 11565, 2115);

    // Panel 0.
    Label& Label1 = label("Label1", "本桥跨数", 0, 240, 300, 1095, 255);
    Text& Text1 = text("Text1", 0, 1440, 240, 855, 330);
    Label& Label2 = label("Label2", "沿线路前进方向，输入各跨跨长", 0, 240, 780, 2895, 255);
    Text& Text2 = text("Text2", 0, 240, 1080, 9015, 330);
    Button& Command4 = button("Command4", "确定", 0, 9600, 240, 1215, 375);
    Button& Command9 = button("Command9", "取消", 0, 9600, 840, 1215, 375);
    // Panel 1.
    Label& Label3 = label("Label3", "桥梁高度沿跨径变化情况", 1, 240, 240, 3375, 255);
    forms::ControlArray<Option>& Option1 = array<Option>("Option1");
    Option& Option1_0 = option1(0, "等高度梁", 600);
    Option& Option1_1 = option1(1, "变高度梁，梁底为折线型", 960);
    Option& Option1_2 = option1(2, "变高度梁，梁底为抛物线", 1320);
    Button& Command15 = button("Command15", "取消", 1, 9600, 240, 1215, 375);
    // Panel 2.
    Label& Label4 = label("Label4", "等高度梁  请输入桥梁中线下的梁高（M)", 2, 240, 300, 4455, 255);
    Text& Text3 = text("Text3", 2, 4800, 240, 1215, 330);
    Button& Command8 = button("Command8", "确定", 2, 9600, 240, 1215, 375);
    Button& Command10 = button("Command10", "取消", 2, 9600, 840, 1215, 375);
    // Panel 3.
    Label& Label5 = label("Label5", "梁底为折线型  请输入折线转点个数（包括起点和终点，≥2）", 3, 240, 300, 6135, 255);
    Text& Text4 = text("Text4", 3, 6480, 240, 855, 330);
    Label& Label6 = label("Label6", "", 3, 240, 780, 2895, 255);
    Text& Text5 = text("Text5", 3, 3240, 720, 6015, 330);
    Label& Label7 = label("Label7", "", 3, 240, 1260, 2895, 255);
    Text& Text6 = text("Text6", 3, 3240, 1200, 6015, 330);
    Button& Command6 = button("Command6", "确定", 3, 9600, 240, 1215, 375);
    Button& Command11 = button("Command11", "取消", 3, 9600, 840, 1215, 375);
    // Panel 4.
    Label& Label8 = label("Label8", "", 4, 240, 300, 4095, 255);
    Text& Text7 = text("Text7", 4, 4440, 240, 4815, 330);
    Label& Label9 = label("Label9", "", 4, 240, 660, 4095, 255);
    Text& Text8 = text("Text8", 4, 4440, 600, 4815, 330);
    Label& Label10 = label("Label10", "", 4, 240, 1020, 4095, 255);
    Text& Text9 = text("Text9", 4, 4440, 960, 4815, 330);
    Label& Label22 = label("Label22", "", 4, 240, 1380, 4095, 255);
    Text& Text15 = text("Text15", 4, 4440, 1320, 1215, 330);
    Button& Command7 = button("Command7", "确定", 4, 9600, 240, 1215, 375);
    Button& Command12 = button("Command12", "取消", 4, 9600, 840, 1215, 375);
    // Panel 6.
    Label& Label14 = label("Label14", "", 6, 240, 120, 6015, 255);
    Text& Text13 = text("Text13", 6, 240, 480, 9015, 330);
    Button& Command5 = button("Command5", "确定", 6, 9600, 120, 1215, 375);
    Button& Command13 = button("Command13", "取消", 6, 9600, 540, 1215, 375);
    // Panel 5.
    Label& Label12 = label("Label12", " 划分单元数   (输入后回车)", 5, 240, 300, 2655, 255);
    Text& Text10 = text("Text10", 5, 2880, 240, 855, 330);
    Label& Label13 = label("Label13", " 单元长度  默认或修改  应按[确定]", 5, 240, 720, 3495, 255);
    Text& Text11 = text("Text11", 5, 240, 1020, 9015, 1035);  // several lines, vertical scroll bar
    Button& Command1 = button("Command1", "确定", 5, 9600, 240, 1215, 375);
    Button& Command2 = button("Command2", "上一跨", 5, 9600, 720, 1215, 375);
    Button& Command3 = button("Command3", "取消", 5, 9600, 1200, 1215, 375);
    // Panel 7.
    Label& Label23 = label("Label23", "跨间有无横隔板？", 7, 240, 360, 2055, 255);
    forms::ControlArray<Option>& Option2 = array<Option>("Option2");
    Option& Option2_0 = add<Option>({.name = "Option2", .index = 0, .caption = "有", .left = 2160, .top = 240,
                                     .width = 615, .height = 255, .container = &Frame1_7});
    Option& Option2_1 = add<Option>({.name = "Option2", .index = 1, .caption = "无", .left = 2160, .top = 480,
                                     .width = 615, .height = 255, .container = &Frame1_7});
    Button& Command21 = button("Command21", "确定", 7, 2880, 240, 855, 495);
    // Panel 8.
    Label& Label11 = label("Label11", " 跨间横隔板      个数", 8, 240, 720, 1335, 495);
    Text& Text12 = text("Text12", 8, 480, 1200, 855, 375);
    Label& Label15 = label("Label15", "", 8, 1680, 240, 3375, 255);
    Text& Text14 = text("Text14", 8, 5280, 240, 855, 270);
    Label& Label16 = label("Label16", "横隔板在跨间的位置：", 8, 1680, 480, 2775, 255);
    Label& Label17 = label("Label17", "8 分点", 8, 1680, 720, 735, 255);
    Label& Label18 = label("Label18", "6 分点", 8, 1680, 960, 735, 255);
    Label& Label19 = label("Label19", "5 分点", 8, 1680, 1200, 735, 255);
    Label& Label20 = label("Label20", "4 分点", 8, 1680, 1440, 735, 255);
    Label& Label21 = label("Label21", "3 分点", 8, 1680, 1680, 735, 255);
    forms::ControlArray<Option>& Option3 = array<Option>("Option3");  // 0..20, made by the constructor
    Button& Command16 = button("Command16", "确定", 8, 5880, 1560, 1215, 375);
    Button& Command18 = button("Command18", "上一横隔板", 8, 7200, 1560, 1410, 375);
    Button& Command19 = button("Command19", "下一跨", 8, 9240, 240, 975, 1245);
    Button& Command20 = button("Command20", "上一跨", 8, 10260, 240, 975, 1245);
    Button& Command17 = button("Command17", "返回", 8, 9240, 1560, 1995, 405);

    Option& option1(int16_t index, const char* caption, float top);
    void make_position_options();
};

}  // namespace qorvi
