#include "structure_input/section_layout/section_law_form.h"

#include <cmath>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/section_layout/kind_sketches.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;    // .0A1 and .03A while they are read
constexpr int kOutputFile = 22;  // .03A and .0A3 while they are written
constexpr double kSpacingAllowance = 0.00001;

const char* const kSpacingCountMessage = " 输入的变化点间距个数，应等于变化点数-1 ！请重新输入！";
const char* const kValueCountMessage = " 输入的数据个数，应等于变化点数 ！请检查、修改输入";
// The spacings of change points (m).
const char* const kSlopeMessage =
    "横坡应输入为小数，比如 -5% 横坡应输入为 -.05，5% 横坡应输入为 .05\r\n请检查是否输入错误\r\n"
    "如果输入错误，请“上翻”到该数据，予以修改";
const char* const kKindChangeMessage =
    "你现在选择的截面类型与已经建立的截面类型不同。\r\n改变截面类型将使已经建立的截面类型数据消失\r\n是否坚持新的选择？";
const char* const kWidthReminder =
    "对于下圆弧箱，目前程序要求桥面右宽度的变化规律与桥面左宽度相同\r\n"
    "请重新输入桥面右左宽度，或者上翻到桥面左宽度重新输入。";
const char* const kSlopeReminder =
    "对于下圆弧箱，目前程序要求顶板顶面右横坡的变化规律与顶板顶面左横坡相同\r\n"
    "请重新输入右横坡，或者上翻到左横坡重新输入。";

// A number as the page's boxes show it: the print form without its trailing blank.
std::string shown(double v) { return vb::Str(v); }

std::string shown_list(const RealTable& table, int q, int count) {
    std::string text;
    for (int k = 1; k <= count; ++k) text += (k > 1 ? " " : "") + shown(table(q, k));
    return text;
}

b_menu& step_menu() { return forms::instance<b_menu>(); }

}  // namespace

e_截面沿纵向变化规律::e_截面沿纵向变化规律()
    : Form("e_截面沿纵向变化规律", "截面沿纵向变化规律"),
      Frame2(add<forms::Frame>(at("Frame2", -1, "", 120, 60, 6600, 1500, nullptr))),
      Label1(add<forms::Label>(at("Label1", -1, "选择截面类型", 240, 240, 1800, 255, &Frame2))),
      Frame3(add<forms::Frame>(at("Frame3", -1, "", 6840, 60, 3600, 1500, nullptr))),
      Label8(add<forms::Label>(at("Label8", -1, "采用什么施工方法？", 240, 240, 2400, 255, &Frame3))),
      Frame1(add<forms::Frame>(at("Frame1", -1, "", 120, 1620, 14880, 5700, nullptr))),
      Picture3(add<forms::PictureBox>(at("Picture3", -1, "", 120, 300, 3255, 2685, &Frame1))),
      Picture4(add<forms::PictureBox>(at("Picture4", -1, "", 3495, 300, 11325, 2685, &Frame1))),
      Option1(add<forms::OptionButton>(at("Option1", -1, "", 240, 3240, 255, 255, &Frame1))),
      Label2(add<forms::Label>(at("Label2", -1, "", 600, 3240, 1095, 255, &Frame1))),
      Label3(add<forms::Label>(at("Label3", -1, "", 1800, 3240, 3600, 255, &Frame1))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 5520, 3180, 1815, 330, &Frame1))),
      Option2(add<forms::OptionButton>(at("Option2", -1, "", 240, 3840, 255, 255, &Frame1))),
      Label4(add<forms::Label>(at("Label4", -1, "", 600, 3840, 1095, 255, &Frame1))),
      Label5(add<forms::Label>(at("Label5", -1, "", 1800, 3840, 5055, 255, &Frame1))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 6960, 3780, 855, 330, &Frame1))),
      Label6(add<forms::Label>(at("Label6", -1, "", 600, 4440, 2655, 255, &Frame1))),
      Text3(add<forms::TextBox>(at("Text3", -1, "", 3360, 4380, 8175, 330, &Frame1))),
      Label7(add<forms::Label>(at("Label7", -1, "", 600, 5040, 2655, 255, &Frame1))),
      Text4(add<forms::TextBox>(at("Text4", -1, "", 3360, 4980, 8175, 330, &Frame1))),
      Command6(add<forms::CommandButton>(at("Command6", -1, "上翻", 12000, 3180, 1455, 495, &Frame1))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 12000, 3840, 1455, 495, &Frame1))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 12000, 4500, 1455, 495, &Frame1))),
      Label9(add<forms::Label>(at("Label9", -1, "各页截面变化规律已确定，请点击[返回]结束本步输入", 12000, 5100, 2760, 540,
                                  &Frame1))) {
    for (int16_t i = 0; i < kKindCount; ++i)
        add<forms::OptionButton>(at("Option3", i, std::string(section_kind_of(i).caption), 240 + 2100 * (i % 3),
                                    600 + 360 * (i / 3), 2040, 255, &Frame2));
    add<forms::OptionButton>(at("Option4", 0, "单片预制、拼装", 240, 600, 2400, 255, &Frame3));
    add<forms::OptionButton>(at("Option4", 1, "整体现浇", 240, 960, 2400, 255, &Frame3));

    Option3.on_click([this](int16_t i) { choose_kind(i); });
    Option4.on_click([this](int16_t i) { choose_method(i); });
    Option1.Click = [this] { choose_constant(); };
    Option2.Click = [this] { choose_varying(); };
    forms::TextBox* boxes[4] = {&Text1, &Text2, &Text3, &Text4};
    for (int b = 0; b < 4; ++b)
        boxes[b]->KeyPress = [this, b](int16_t& key) {
            if (key != forms::vbKeyReturn) return;
            key = 0;
            enter_in_box(b + 1);
        };
    Command6.Click = [this] { previous_page(); };
    Command1.Click = [this] { accept_page(); };
    Command2.Click = [this] { finish_section_laws(); };
}

// ---- Opening and activation --------------------------------------------------------------

void e_截面沿纵向变化规律::on_load() {
    StructureData& d = data();
    const float screen_height = forms::Screen::Height();
    move(0, 0.2f * screen_height, forms::Screen::Width(), 0.74f * screen_height);
    Frame1.set_visible(false);
    Frame3.set_visible(false);
    Laws = SectionLaws();
    ProgressLoaded = false;
    d.ISUBJECT = 1;
    elevation_read_ = false;
    accepted_since_opened_ = false;
    show_step_end();

    // The girder line first: without it no page can be accepted or evaluated.
    if (const std::optional<std::string> refusal = read_elevation()) {
        forms::MsgBox(*refusal);
        return;
    }
    elevation_read_ = true;
    read_section_types();
    if (file_found(project_file(".03A"))) {
        ProgressLoaded = true;
        Frame1.set_visible(true);
        if (read_progress()) Option3(Laws.KindIndex).set_value(true);
    }
    if ((Laws.KindIndex == 1 && Laws.MethodIndex == 0) || Laws.KindIndex == 3) forms::MsgBox(std::string(kPrecastAdvice));
    PrecastNotes = Laws.MethodIndex == 0;
    Command6.set_enabled(false);
}

// Reads element count, element lengths and node depths from .0A1; the reason when the file
// cannot serve.
std::optional<std::string> e_截面沿纵向变化规律::read_elevation() {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    try {
        open_elevation_counts(kInputFile);
        d.LL.redim(1, d.M);
        d.XNODE.redim(1, d.M + 1);
        d.HH.redim(1, d.M + 1);
        d.KTS.redim(1, d.M + 1);
        Nodes.reset(d.M + 1);
        d.InputValues.redim(1, kMaxLawPoints);
        while (vb::Left(in.line_input(kInputFile), 10) != "(ll(i),i=1") {
        }
        read_double10(d.M, d.LL, kInputFile);
        while (vb::Left(in.line_input(kInputFile), 10) != "(HH(i),i=1") {
        }
        read_double10(static_cast<int16_t>(d.M + 1), d.HH, kInputFile);
        in.close(kInputFile);
    } catch (const std::exception& e) {
        in.close(kInputFile);
        return elevation_unusable(e.what());
    }
    TotalLength = 0;
    d.XNODE(1) = 0;
    for (int i = 1; i <= d.M; ++i) {
        TotalLength += d.LL(i);
        d.XNODE(i + 1) = d.XNODE(i) + d.LL(i);
    }
    return std::nullopt;
}

// Reads .03A into the laws; a file that cannot be read is reported and the form starts as for
// a new entry.
bool e_截面沿纵向变化规律::read_progress() {
    const std::string path = project_file(".03A");
    vb::TextFiles& in = vb::program_files();
    try {
        const std::optional<std::string> found = files::find_file(path);
        if (!found) throw vb::FileError("文件未找到：" + path);
        in.open(files::native_path(*found), vb::OpenMode::Input, kInputFile);
        read_03A(Laws, data().SECTION, kInputFile);
        in.close(kInputFile);
        return true;
    } catch (const std::exception& e) {
        in.close(kInputFile);
        Laws = SectionLaws();
        ProgressLoaded = false;
        Frame1.set_visible(false);
        forms::MsgBox(" 截面变化规律文件 " + path + " 不完整或已损坏：\r\n " + e.what() + "\r\n 请重新选择截面类型并输入");
        return false;
    }
}

// Reads an existing .0A3 whole for the girder line. A damaged one is named; the section types
// are then made anew once every page is accepted, as for a project without them.
void e_截面沿纵向变化规律::read_section_types() {
    const std::string path = project_file(".0A3");
    vb::TextFiles& in = vb::program_files();
    types_read_ = false;
    try {
        if (!open_if_exists(path, kInputFile)) return;
        check_0A3(kInputFile, data().M);
        types_read_ = true;
    } catch (const std::exception& e) {
        forms::MsgBox(" 截面变化规律文件 " + path + " 不完整或已损坏：\r\n " + e.what() +
                      "\r\n 请逐页确定截面变化规律，[返回]时将重新生成各截面类型");
    }
    in.close(kInputFile);
}

void e_截面沿纵向变化规律::on_activate() {
    StructureData& d = data();
    if (!elevation_read_) {
        unload();
        return;
    }
    if (!ProgressLoaded) {
        bool marked = false;
        for (int16_t i = 0; i < kKindCount; ++i) marked = marked || Option3(i).value();
        if (d.ISUBJECT > 1 && marked) return;
        for (int16_t i = 0; i < kKindCount; ++i) Option3(i).set_value(false);
        Frame1.set_visible(false);
        return;
    }
    Frame1.set_visible(true);
    if (!read_progress()) {
        on_activate();
        return;
    }
    Picture4.cls();
    Option3(Laws.KindIndex).set_value(true);
    if (Laws.KindIndex == 1) {
        Frame3.set_visible(true);
        Option4(Laws.MethodIndex).set_value(true);
    } else {
        Frame3.set_visible(false);
    }
    draw_kind_sketch(Picture3, Laws.KindIndex, d.ISUBJECT);
    print_note();
    if (Laws.VaryFlag(d.ISUBJECT) == 1) draw_variation_example(Picture4);
    page_setup();
}

// ---- Kind and method -----------------------------------------------------------------------

void e_截面沿纵向变化规律::choose_kind(int16_t i) {
    if (!ProgressLoaded) {
        start_kind(i);
        return;
    }
    if (i == Laws.KindIndex) {
        Option3(Laws.KindIndex).set_value(true);
        Option4(Laws.MethodIndex).set_value(true);
        page_setup();
        return;
    }
    if (forms::MsgBox(kKindChangeMessage, forms::vbYesNo, "选择截面类型") != forms::vbYes) {
        // The stored kind stays, and so does its mark.
        Option3(Laws.KindIndex).set_value(true);
        return;
    }
    // The new kind starts at once on its page 1, so that no page of the former kind can be
    // stored under it.
    ProgressLoaded = false;
    Option4(0).set_value(false);
    Option4(1).set_value(false);
    start_kind(i);
}

void e_截面沿纵向变化规律::start_kind(int16_t i) {
    StructureData& d = data();
    Laws.KindIndex = i;
    d.SECTION = std::string(section_kind_of(i).code);
    Laws.NSUBJECT = section_kind_of(i).NSUBJECT;
    if (i == 3) forms::MsgBox(std::string(kHollowSlabLimits));
    if (i == 1) {
        Frame3.set_visible(true);
        Option4(0).set_value(false);
        Option4(1).set_value(false);
    } else {
        Frame3.set_visible(false);
    }
    Laws.kmax = 0;
    d.ISUBJECT = 1;
    Frame1.set_visible(true);
    Command6.set_enabled(false);
    page_setup();
    Picture4.cls();
    if (i != 1) {
        draw_kind_sketch(Picture3, i, 1);
        print_note();
    } else {
        Picture3.cls();
    }
    if (Laws.VaryFlag(1) == 1) draw_variation_example(Picture4);
}

void e_截面沿纵向变化规律::choose_method(int16_t i) {
    StructureData& d = data();
    Laws.kmax = 0;
    Laws.MethodIndex = i;
    d.ISUBJECT = 1;
    Frame1.set_visible(true);
    Command6.set_enabled(false);
    // Page 1 of the T-beam is shown whole: sketch, note and set-up.
    page_setup();
    Picture4.cls();
    draw_kind_sketch_TTTT(Picture3, 1);
    print_note();
    if (Laws.VaryFlag(1) == 1) draw_variation_example(Picture4);
}

// ---- The law of the page -----------------------------------------------------------------

void e_截面沿纵向变化规律::choose_constant() {
    StructureData& d = data();
    Laws.VaryFlag(d.ISUBJECT) = 0;
    Command1.set_enabled(true);
    st1_6();
    Label3.set_caption(current_.value_prompt);
    Label3.set_visible(true);
    Text1.set_visible(true);
    // A page not accepted yet starts empty; an accepted one keeps its value.
    if (d.ISUBJECT > 1 && !ProgressLoaded && new_page()) Text1.set_text("");
    Text1.set_focus();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label5, &Label6, &Label7, &Text2, &Text3, &Text4})
        c->set_visible(false);
}

void e_截面沿纵向变化规律::choose_varying() {
    StructureData& d = data();
    const std::string_view restriction = precast_restriction(d.ISUBJECT);
    if (Laws.KindIndex == 1 && Laws.MethodIndex == 0 && !restriction.empty()) {
        Option1.set_value(true);
        Option2.set_value(false);
        forms::MsgBox(std::string(restriction));
        return;
    }
    Laws.VaryFlag(d.ISUBJECT) = 1;
    Command1.set_enabled(true);
    draw_variation_example(Picture4);
    Label3.set_visible(false);
    Text1.set_visible(false);
    Label4.set_visible(true);
    Label5.set_visible(true);
    Text2.set_visible(true);
    Text2.set_focus();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label6, &Label7, &Text3, &Text4})
        c->set_visible(true);
    st1_6();
    Label4.set_caption(current_.vary_caption);
    Label5.set_caption(current_.count_prompt);
    build_point_prompts(typed_count(Text2.text()));
    if (new_page()) {
        Text2.set_text("");
        Text3.set_text("");
        Text4.set_text("");
    }
}

void e_截面沿纵向变化规律::enter_in_box(int box) {
    StructureData& d = data();
    if (d.ISUBJECT > Laws.NSUBJECT) return;
    forms::TextBox* boxes[5] = {nullptr, &Text1, &Text2, &Text3, &Text4};
    static const char* const kEmpty[5] = {"", " 请按提示输入数据！", " 请输入变化点个数！", " 请按提示输入变化点间距！",
                                          " 请按提示输入各变化点数值！"};
    forms::TextBox& text = *boxes[box];
    if (text.text().empty()) {
        forms::MsgBox(kEmpty[box]);
        text.set_focus();
        return;
    }
    switch (box) {
        case 1:
            Command1.set_enabled(true);
            accept_page();
            break;
        case 2: {
            const std::optional<int16_t> n = point_count();
            if (!n) return;
            build_point_prompts(*n);
            if (*n != Laws.PointCount(d.ISUBJECT) || new_page()) {
                Text3.set_text("");
                Text4.set_text("");
            }
            Text3.set_focus();
            break;
        }
        case 3: Text4.set_focus(); break;
        default:
            accept_page();
            Command1.set_enabled(true);
            break;
    }
}

// The count of change points: a whole number, whose range has its own message.
std::optional<int16_t> e_截面沿纵向变化规律::point_count() {
    const std::optional<double> typed = box_number(Text2, {-1.0e9, 1.0e9, true});
    if (!typed) return std::nullopt;
    if (*typed < kMinLawPoints || *typed > kMaxLawPoints) {
        forms::MsgBox(point_count_message());
        Text2.set_focus();
        return std::nullopt;
    }
    return static_cast<int16_t>(*typed);
}

// ---- Paging ------------------------------------------------------------------------------

void e_截面沿纵向变化规律::previous_page() {
    StructureData& d = data();
    d.ISUBJECT = Laws.KindIndex == 4 && d.ISUBJECT == 7 ? 4 : d.ISUBJECT - 1;
    Command1.set_enabled(true);
    if (d.ISUBJECT == 1) Command6.set_enabled(false);
    if (!read_progress()) return;
    page_setup();
    page_display();
}

void e_截面沿纵向变化规律::slope_warning(double value, int i, bool traced) {
    if (data().SECTION == "HOLE" || std::abs(value) <= 0.1) return;
    if (traced) trace({"横坡 i=", i, "    Abs(s(i))=", std::abs(value)});
    forms::MsgBox(kSlopeMessage);
}

void e_截面沿纵向变化规律::accept_page() {
    StructureData& d = data();
    const int16_t q = d.ISUBJECT;
    if (q > Laws.NSUBJECT) {
        Command1.set_enabled(false);
        return;
    }
    // A page without a chosen law has no visible input to accept.
    if (!Option1.value() && !Option2.value()) {
        forms::MsgBox(std::string(kNoLawChosenMessage));
        return;
    }
    if (q > 1) Command6.set_enabled(true);
    const bool slope = q == 3 || q == 4;
    if (Laws.VaryFlag(q) == 1) {
        // Nothing of the page is stored until the whole law has passed.
        const std::optional<int16_t> count = point_count();
        if (!count) return;
        const int16_t n = *count;
        int16_t spacings = 0;
        if (!input_real(Text3.text(), spacings, d.InputValues)) {
            Text3.set_focus();
            return;
        }
        if (spacings != n - 1) {
            forms::MsgBox(kSpacingCountMessage);
            Text3.set_focus();
            return;
        }
        // Each spacing is a length along the bridge: a negative one would put the points out of order.
        if (!values_within(d.InputValues, n - 1, kLawSpacingBounds, Text3)) return;
        const RealArray spacing = d.InputValues;
        double sum = 0;
        for (int k = 1; k < n; ++k) sum += spacing(k) + (k == n - 1 ? kSpacingAllowance : 0);
        if (sum < TotalLength) {
            forms::MsgBox(" 输入的变化点间距之和为" + vb::Format(sum, " ####.0####") + " 不等于跨径之和 " +
                          vb::Format(TotalLength, " ####.0####") + "！请检查、修改输入！");
            Text3.set_focus();
            return;
        }
        int16_t values = 0;
        if (!input_real(Text4.text(), values, d.InputValues)) {
            Text4.set_focus();
            return;
        }
        if (values != n) {
            forms::MsgBox(kValueCountMessage);
            Text4.set_focus();
            return;
        }
        if (!values_within(d.InputValues, n, page_bounds(Laws.KindIndex, q), Text4)) return;
        Laws.PointCount(q) = n;
        for (int k = 1; k < n; ++k) Laws.PointSpacing(q, k) = spacing(k);
        for (int k = 1; k <= n; ++k) Laws.PointValue(q, k) = d.InputValues(k);
        if (slope)
            for (int k = 1; k <= n; ++k) slope_warning(Laws.PointValue(q, k), k, true);
        Laws.ConstValue(q) = 0;
    } else {
        const std::optional<double> typed = box_number(Text1, page_bounds(Laws.KindIndex, q));
        if (!typed) return;
        const double v = *typed;
        Laws.PointCount(q) = 1;
        if (slope) slope_warning(v, 1, false);
        Laws.ConstValue(q) = v;
    }
    const int16_t kmax_before = Laws.kmax;
    if (q > Laws.kmax) Laws.kmax = q;
    if (const std::optional<std::string> failure = write_progress()) {
        Laws.kmax = kmax_before;
        forms::MsgBox(*failure);
        return;
    }
    accepted_since_opened_ = true;
    d.ISUBJECT = Laws.KindIndex == 4 && q == 4 ? 7 : q + 1;
    Command6.set_enabled(true);
    if (d.ISUBJECT > Laws.NSUBJECT) {
        if (!ProgressLoaded) Command1.set_enabled(false);
        show_step_end();
        return;
    }
    page_setup();
    page_display();
    if (!ProgressLoaded) Command1.set_enabled(true);
    right_side_reminder();
}

// For the arc-bottom box the right deck width and right slope must follow the left ones.
void e_截面沿纵向变化规律::right_side_reminder() {
    const int16_t p = data().ISUBJECT;
    if (Laws.KindIndex != 4 || (p != 2 && p != 4)) return;
    const int16_t q = p - 1;
    const double sign = p == 4 ? -1 : 1;
    bool differs = Laws.VaryFlag(p) != Laws.VaryFlag(q);
    if (!differs && Laws.VaryFlag(p) != 1) {
        differs = Laws.ConstValue(p) != sign * Laws.ConstValue(q);
    } else if (!differs) {
        const int16_t n = Laws.PointCount(p);
        differs = n != Laws.PointCount(q);
        for (int k = 1; !differs && k < n; ++k) differs = Laws.PointSpacing(p, k) != Laws.PointSpacing(q, k);
        for (int k = 1; !differs && k <= n; ++k) differs = Laws.PointValue(p, k) != sign * Laws.PointValue(q, k);
    }
    if (differs) forms::MsgBox(p == 2 ? kWidthReminder : kSlopeReminder);
}

// What "返回" must ask before it closes the window; false when the user stays. A law typed on
// the page shown is accepted first (refused, the window stays); section types that the accepted
// laws no longer give are made anew, or kept with the user's consent when the laws are unfinished.
bool e_截面沿纵向变化规律::confirm_return() {
    StructureData& d = data();
    auto yes = [](std::string_view question) {
        return forms::MsgBox(std::string(question), forms::vbYesNo, std::string(kReturnTitle)) == forms::vbYes;
    };
    bool asked = false;
    if (d.ISUBJECT <= Laws.NSUBJECT && page_inputs() != page_as_set_up_) {
        if (!yes(kPageNotAcceptedQuestion)) return false;
        const int16_t page = d.ISUBJECT;
        accept_page();
        if (d.ISUBJECT == page) return false;
        asked = true;
    }
    if (!accepted_since_opened_ || asked) return true;
    if (Laws.kmax >= Laws.NSUBJECT) return d.ISUBJECT >= Laws.NSUBJECT || yes(kLawsChangedQuestion);
    return !file_found(project_file(".0A3")) || yes(kLawsUnfinishedQuestion);
}

void e_截面沿纵向变化规律::finish_section_laws() {
    if (leave()) unload();
}

// The close box leaves the window as "返回" does, with its questions; a refusal keeps it open.
void e_截面沿纵向变化规律::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode == forms::UnloadMode::Form && elevation_read_ && !leave()) cancel = true;
}

bool e_截面沿纵向变化规律::leave() {
    StructureData& d = data();
    if (!confirm_return()) return false;
    // The section types come only from laws accepted on every page of a chosen kind; a window
    // that holds no laws (a new project, or a law file it could not read) writes nothing, nor
    // does one opened and left without a page accepted, unless the types were never made.
    const bool make_types = Laws.NSUBJECT > 0 && Laws.kmax >= Laws.NSUBJECT &&
                            (accepted_since_opened_ || (d.ISUBJECT >= Laws.NSUBJECT && !types_read_));
    if (make_types) {
        if (d.ISUBJECT > Laws.NSUBJECT) d.ISUBJECT = Laws.NSUBJECT;
        if (const std::optional<std::string> failure = write_progress()) {
            forms::MsgBox(*failure);
            return false;
        }
        Nodes.reset(d.M + 1);
        evaluate_laws(Laws, d, Nodes);
        form_section_types(d, Nodes);
        if (const std::optional<std::string> failure = write_section_laws()) {
            forms::MsgBox(*failure);
            return false;
        }
        write_000();
    }
    // The section step reads .0A3: it opens only once the file is there.
    if (file_found(project_file(".0A3"))) step_menu().Command4.set_enabled(true);
    clear_user_edited();   // everything is saved
    return true;
}

std::optional<std::string> e_截面沿纵向变化规律::write_progress() {
    const std::string path = project_file(".03A");
    const std::optional<std::string> failure =
        write_replacing(path, kOutputFile, [&] { write_03A(Laws, data().M, kOutputFile); });
    if (failure) return " 截面变化规律文件 " + path + " 无法写入：\r\n " + *failure;
    return std::nullopt;
}

std::optional<std::string> e_截面沿纵向变化规律::write_section_laws() {
    const std::string path = project_file(".0A3");
    const std::optional<std::string> failure =
        write_replacing(path, kOutputFile, [&] { write_0A3(Laws, data(), kOutputFile); });
    if (failure) return " 截面变化规律文件 " + path + " 无法写入：\r\n " + *failure;
    return std::nullopt;
}

// ---- Page set-up and display -------------------------------------------------------------

bool e_截面沿纵向变化规律::new_page() const { return data().ISUBJECT > Laws.kmax; }

void e_截面沿纵向变化规律::st1_6() { current_ = page_texts(Laws.KindIndex, data().ISUBJECT, PrecastNotes); }

void e_截面沿纵向变化规律::restore_page_inputs() {
    const int16_t q = data().ISUBJECT;
    Frame1.set_visible(true);
    if (new_page()) {
        for (forms::TextBox* t : {&Text1, &Text2, &Text3, &Text4}) t->set_visible(false);
    } else if (Laws.VaryFlag(q) == 1) {
        const int16_t n = Laws.PointCount(q);
        Text1.set_visible(false);
        for (forms::TextBox* t : {&Text2, &Text3, &Text4}) t->set_visible(true);
        Text2.set_text(vb::Str(static_cast<int32_t>(n)));
        Text3.set_text(shown_list(Laws.PointSpacing, q, n - 1));
        Text4.set_text(shown_list(Laws.PointValue, q, n));
    } else {
        Text1.set_text(shown(Laws.ConstValue(q)));
        for (forms::TextBox* t : {&Text2, &Text3, &Text4}) t->set_visible(false);
    }
}

void e_截面沿纵向变化规律::show_page() {
    const int16_t q = data().ISUBJECT;
    st1_6();
    Frame1.set_caption(current_.title);
    Label2.set_caption(current_.const_caption);
    Label4.set_caption(current_.vary_caption);
    if (new_page()) {
        Option1.set_value(false);
        Option2.set_value(false);
        for (forms::Label* l : {&Label3, &Label5, &Label6, &Label7}) l->set_visible(false);
    } else if (Laws.VaryFlag(q) != 1) {
        Option1.set_value(true);
        Label3.set_caption(current_.value_prompt);
        Option2.set_value(false);
        Label4.set_visible(true);
        for (forms::Label* l : {&Label5, &Label6, &Label7}) l->set_visible(false);
    } else {
        Option1.set_value(false);
        Label3.set_visible(false);
        Text1.set_visible(false);
        Option2.set_value(true);
        for (forms::Label* l : {&Label5, &Label6, &Label7}) l->set_visible(true);
        build_point_prompts(Laws.PointCount(q));
        Label5.set_caption(current_.count_prompt);
        Label6.set_caption(SpacingPrompt);
        Label7.set_caption(PointPrompt);
    }
}

void e_截面沿纵向变化规律::page_setup() {
    restore_page_inputs();
    show_page();
    page_as_set_up_ = page_inputs();
    show_step_end();
}

void e_截面沿纵向变化规律::show_step_end() { Label9.set_visible(Laws.NSUBJECT > 0 && data().ISUBJECT > Laws.NSUBJECT); }

// The law chosen on the page and the boxes of that law, as one text to compare.
std::string e_截面沿纵向变化规律::page_inputs() const {
    if (Option1.value()) return "1|" + Text1.text();
    if (Option2.value()) return "2|" + Text2.text() + "|" + Text3.text() + "|" + Text4.text();
    return "0";
}

void e_截面沿纵向变化规律::print_note() {
    st1_6();
    Picture4.set_current_x(0);
    Picture4.set_current_y(0);
    Picture4.print(current_.note);
}

void e_截面沿纵向变化规律::page_display() {
    const int16_t q = data().ISUBJECT;
    Picture4.cls();
    draw_kind_sketch(Picture3, Laws.KindIndex, q);
    print_note();
    if (Laws.VaryFlag(q) == 1) draw_variation_example(Picture4);
}

void e_截面沿纵向变化规律::build_point_prompts(int16_t n) {
    SpacingPrompt = spacing_prompt(n);
    const std::string prompt = point_prompt(Laws.KindIndex, data().ISUBJECT, n);
    if (!prompt.empty()) PointPrompt = prompt;
    Label6.set_caption(SpacingPrompt);
    Label7.set_caption(PointPrompt);
}

}  // namespace qorvi
