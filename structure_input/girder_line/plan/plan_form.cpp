#include "structure_input/girder_line/plan/plan_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "runtime/files/files.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/step_menu.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 7;     // .0A1 and .0A2 while they are read
constexpr int kOutputFile = 22;   // .0A2 while it is written
constexpr double kResetValue = 1.0E8;

const char* const kKindCaptions[4] = {"圆曲线", "圆直缓和曲线", "直圆缓和曲线", "直线"};
const char* const kBoxLabels[9] = {"输入：半径 R", "长度 S", "输入：半径 R", "缓和曲线全长 Ls",
                                   "HZ点相对桥梁中线起点的纵坐标Z(≥0)", "输入：缓和曲线全长 Ls", "半径 R",
                                   "ZH点相对桥梁中线起点的纵坐标Z(≤0)", "输入：长度 S"};
// Row of each box on the page: the boxes of one kind stand one under the other.
const int kBoxRow[9] = {0, 1, 0, 1, 2, 0, 1, 2, 0};

const char* const kEmptyCountMessage =
    "'平面曲线分段数'框内，必须输入一个、并且只能输入一个正整数！请重新输入，然后回车";
const char* const kNoKindMessage = "平面曲线的类型尚未选择！";
const char* const kRadiusMessage = "'半径'框内，必须输入一个、并且只能输入一个实数！请重新输入，然后回车";
const char* const kLengthMessage = "'长度'框内，必须输入一个、并且只能输入一个正实数！请重新输入，然后回车";
const char* const kLengthNegativeMessage = "长度不能小于 0，请重新输入";
const char* const kCircleLengthMessage =
    "'圆曲线长度'框内，必须输入一个、并且只能输入一个正实数！请重新输入，然后回车";
const char* const kCircleLengthNegativeMessage = "'圆曲线长度'框内，必须输入正实数！请重新输入，然后回车";
const char* const kSpiralMessage = "'缓和曲线长度'框内，必须输入一个、并且只能输入一个正实数！请重新输入，然后回车";
const char* const kSpiralNegativeMessage = "'缓和曲线长度'框内，必须输入正实数！请重新输入，然后回车";
const char* const kHzMessage =
    "'缓直点相对桥梁起点的纵坐标'框内，必须输入一个、并且只能输入一个实数！请重新输入，然后回车";
const char* const kZhMessage =
    "'直缓点相对桥梁起点的纵坐标'框内，必须输入一个、并且只能输入一个实数！请重新输入，然后回车";
const char* const kStraightMessage = "'直线长度'框内，必须输入一个、并且只能输入一个正实数！请重新输入，然后回车";
const char* const kStraightNegativeMessage = "'直线长度'框内，必须输入正实数！请重新输入，然后回车";

// The messages of a value box. empty: for an empty box ("" = focus only); not_one: for a text
// that is not exactly one number; negative / zero: for a value below 0 / of 0 where the box
// refuses it (refuses_negative, refuses_zero), the box emptied when clear_* is set.
struct BoxRule {
    const char* empty;
    const char* not_one;
    const char* negative = nullptr;
    bool clear_negative = false;
    const char* zero = nullptr;
    bool clear_zero = false;
};

BoxRule box_rule(int16_t box, bool first_page) {
    switch (box) {
        case 0:
        case 2:
        case 6: return {kRadiusMessage, kRadiusMessage, nullptr, false, kRadiusZeroMessage.data(), false};
        case 1:
            if (first_page) return {kLengthMessage, kLengthMessage, kLengthNegativeMessage, false};
            return {kCircleLengthMessage, kCircleLengthMessage, kCircleLengthNegativeMessage, true};
        case 3:
        case 5:
            return {first_page ? "" : kSpiralMessage, kSpiralMessage, kSpiralNegativeMessage, true,
                    kSpiralNegativeMessage, true};
        case 4: return {kHzMessage, kHzMessage};
        case 7: return {kZhMessage, kZhMessage};
        default: return {first_page ? "" : kStraightMessage, kStraightMessage, kStraightNegativeMessage, true};
    }
}

b_menu& step_menu() { return forms::instance<b_menu>(); }

}  // namespace

d_平面线型::d_平面线型()
    : Form("d_平面线型", "桥梁中线平面线型"),
      count_frame_(add<forms::Frame>(at("Frame1", 0, "", 360, 240, 11400, 1935, nullptr))),
      page_frame_(add<forms::Frame>(at("Frame1", 1, "", 360, 2400, 11400, 5400, nullptr))),
      Label1(add<forms::Label>(at("Label1", -1, "", 240, 360, 10800, 495, &count_frame_))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 240, 1080, 2400, 375, &count_frame_))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "确定", 3000, 1020, 1215, 495, &count_frame_))),
      Command5(add<forms::CommandButton>(at("Command5", -1, "取消", 4440, 1020, 1215, 495, &count_frame_))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 2400, 4440, 1455, 615, &page_frame_))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "取消", 4800, 4440, 1455, 615, &page_frame_))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "返回", 7200, 4440, 1455, 615, &page_frame_))),
      Label3(add<forms::Label>(at("Label3", -1, "各段平面线型已输入完毕，请点击[返回]结束本步输入", 8880, 4440, 2400, 615,
                                  &page_frame_))) {
    for (int16_t i = 0; i < 4; ++i)
        add<forms::OptionButton>(at("Option1", i, kKindCaptions[i], 240 + 2760 * i, 480, 2520, 375, &page_frame_));
    for (int16_t i = 0; i < 9; ++i) {
        const float top = 1440 + 720 * kBoxRow[i];
        add<forms::Label>(at("Label2", i, kBoxLabels[i], 480, top, 5400, 375, &page_frame_));
        add<forms::TextBox>(at("Text2", i, "", 6120, top - 60, 2400, 375, &page_frame_));
    }

    Command4.Click = [this] { confirm_count(); };
    Command5.Click = [this] { withdraw_count(); };
    Text1.KeyPress = [this](int16_t& key) {
        if (key != forms::vbKeyReturn) return;
        key = 0;
        if (Text1.text().empty())
            Text1.set_focus();
        else
            confirm_count();
    };
    Option1.on_click([this](int16_t index) { choose_kind(index); });
    Text2.on_keypress([this](int16_t index, int16_t& key) {
        if (key != forms::vbKeyReturn) return;
        key = 0;
        enter_in_box(index);
    });
    Command1.Click = [this] { confirm_segment(); };
    Command2.Click = [this] { cancel_segments(); };
    Command3.Click = [this] { leave(); };
}

// ---- Opening -----------------------------------------------------------------------------

void d_平面线型::on_load() {
    trace({"d_平面线型.Form"});
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    Label1.set_caption("桥梁设计中线前进方向的平面线型，按照圆曲线、圆直缓和曲线、直圆缓和曲线、直线，共分为几段？");
    page_frame_.set_visible(false);
    plan_drawn_ = false;
    show_step_end();

    const std::optional<std::string> refusal = read_elevation();
    elevation_read_ = !refusal;
    if (refusal) {
        forms::MsgBox(*refusal);
        return;
    }
    // The plan, centred, leaves room at its end for the Z arrow (5 m) and its letter (1 m) on
    // each side: the arrow stays inside the picture however short the bridge.
    Sketch.PlanScale = 0.9 * step_menu().Picture1.width() / (BridgeLength + 12);
    read_plan_file();
}

// Reads spans, element counts and element lengths from .0A1, sizes the arrays of the girder
// line and sets the node stations; the reason when the file cannot serve.
std::optional<std::string> d_平面线型::read_elevation() {
    StructureData& d = data();
    vb::TextFiles& in = vb::program_files();
    try {
        open_elevation_counts(kInputFile);
        d.LL.redim(1, d.M);
        d.XNODE.redim(1, d.M + 2);
        d.RR0.redim(1, d.M + 1);
        d.Span.redim(1, d.NSPAN);
        IntArray& elements = span_elements_;
        elements.redim(1, d.NSPAN);
        for (RealArray* a : {&Sketch.PlanX, &Sketch.PlanZ, &Sketch.PlanAngle}) a->redim(1, d.M + 1);
        in.line_input(kInputFile);
        read_double10(d.NSPAN, d.Span, kInputFile);
        while (vb::Left(in.line_input(kInputFile), 10) != "(mk(j),j=1") {
        }
        read_int10(d.NSPAN, elements, kInputFile);
        in.line_input(kInputFile);
        read_double10(d.M, d.LL, kInputFile);
        in.close(kInputFile);

        int total_elements = 0;
        for (int j = 1; j <= d.NSPAN; ++j) total_elements += elements(j);
        if (total_elements != d.M) throw vb::FileError("各跨单元数之和不等于单元总数");
        set_node_stations(d, elements);
        BridgeLength = d.XNODE(d.M + 1);
        if (!(BridgeLength > 0)) throw vb::FileError("桥梁总长不大于 0");
    } catch (const std::exception& e) {
        in.close(kInputFile);
        return elevation_unusable(e.what());
    }
    return std::nullopt;
}

// Reads an existing .0A2 into the segments. A file that cannot be read whole is reported and
// the form starts as for a new plan.
void d_平面线型::read_plan_file() {
    FromFile = false;
    Segments.NQX = 0;
    const std::string path = project_file(".0A2");
    const std::optional<std::string> found = files::find_file(path);
    if (!found) return;
    vb::TextFiles& in = vb::program_files();
    try {
        in.open(files::native_path(*found), vb::OpenMode::Input, kInputFile);
        read_0A2(Segments, kInputFile);
        // The radii are worked out again as the segments are confirmed, but a file damaged in
        // them is no plan to start from: radii of this girder line that the segments do not give
        // are not what the form wrote.
        const std::vector<double> radii = read_0A2_radii(kInputFile, *found);
        if (radii.size() == static_cast<size_t>(data().M + 1)) check_0A2_radii(Segments, radii, data(), span_elements_);
        FromFile = true;
    } catch (const std::exception& e) {
        Segments = PlanSegments();
        forms::MsgBox(" 平面线型文件 " + path + " 不完整或已损坏：\r\n " + e.what() +
                      "\r\n 请重新输入平面线型");
    }
    in.close(kInputFile);
}

void d_平面线型::on_activate() {
    if (!elevation_read_) {
        unload();
        return;
    }
    data().InputValues.redim(1, 150);
    Walk = PlanWalk();
    SegNo = 1;
    set_page_caption(1);
    if (!FromFile) return;
    Text1.set_text(vb::CStr(static_cast<int32_t>(Segments.NQX)));
    page_frame_.set_visible(true);
    show_options(1);
    Option1(Segments.QX(1)).set_value(true);
    fill_boxes(1, true);
}

// ---- The number of segments --------------------------------------------------------------

void d_平面线型::confirm_count() {
    if (Text1.text().empty()) {
        forms::MsgBox(kEmptyCountMessage);
        Text1.set_focus();
        return;
    }
    // A count is a whole number: a fraction is refused, not rounded; its range has its own message.
    const vb::SingleNumber typed =
        vb::parse_single_number(Text1.text(), {-1.0e9, 1.0e9, true}, vb::IllegalWording::compact_without_code);
    if (!typed.error.empty()) {
        forms::MsgBox(typed.error);
        Text1.set_focus();
        return;
    }
    NQX1 = static_cast<int16_t>(std::clamp(typed.value, -1.0, kMaxPlanSegments + 1.0));
    trace({"NQX=", Segments.NQX});
    trace({"NQX1=", NQX1});
    if (NQX1 < kMinPlanSegments || NQX1 > kMaxPlanSegments) {
        forms::MsgBox(segment_count_message());
        Text1.set_focus();
        return;
    }
    if (NQX1 == Segments.NQX) return;
    // Fewer segments than the page already open: the entry starts again at segment 1.
    if (NQX1 < SegNo) restart_entry();
    Segments.NQX = NQX1;
    FromFile = false;
    page_frame_.set_visible(true);
    show_options(SegNo);
    hide_boxes(false);
    show_step_end();
}

void d_平面线型::withdraw_count() {
    Segments.NQX = 0;
    page_frame_.set_visible(false);
    Text1.set_focus();
}

// ---- A segment's page --------------------------------------------------------------------

// The segment the open page stands for: after the last one is confirmed, the last one.
int d_平面线型::page_segment() const { return std::min<int>(SegNo, Segments.NQX); }

void d_平面线型::set_page_caption(int k) {
    page_frame_.set_caption(" 第  " + vb::Str(static_cast<int32_t>(k)) + "  段平面线型");
}

// Shows, unmarked and available, the kinds that may stand as segment k.
void d_平面线型::show_options(int k) {
    for (int16_t i = 0; i < 4; ++i) {
        forms::OptionButton& option = Option1(i);
        option.set_value(false);
        option.set_enabled(true);
        option.set_visible(k == 1 || kind_may_follow(Segments.QX(k - 1), i));
    }
}

void d_平面线型::hide_boxes(bool empty_them) {
    for (int16_t i = 0; i < 9; ++i) {
        Text2(i).set_visible(false);
        Label2(i).set_visible(false);
        if (empty_them) Text2(i).set_text("");
    }
}

// The stored values of segment k in its boxes: on the first page with at most three decimals,
// on later pages in full.
void d_平面线型::fill_boxes(int k, bool first_page_format) {
    for (const TypedValue& t : typed_values(k == 1, k == 1 ? 0 : Segments.QX(k - 1), Segments.QX(k))) {
        const double v = (Segments.*segment_list(t.value))(k);
        std::string text = first_page_format ? vb::Format(v, "#######.0##") : vb::Str(v);
        if (first_page_format && t.box == 7 && v == 0) text = "0.0";
        Text2(t.box).set_text(text);
    }
}

void d_平面线型::choose_kind(int16_t kind) {
    const int k = page_segment();
    Command1.set_enabled(true);
    Command2.set_enabled(true);
    Segments.QX(k) = kind;
    hide_boxes(false);
    const std::vector<TypedValue> boxes = typed_values(k == 1, k == 1 ? 0 : Segments.QX(k - 1), kind);
    for (const TypedValue& t : boxes) {
        Text2(t.box).set_visible(true);
        Label2(t.box).set_visible(true);
    }
    if (!boxes.empty()) Text2(boxes.front().box).set_focus();
}

// The value of a box when it passes its checks; otherwise its message is shown and it gets the
// focus.
std::optional<double> d_平面线型::checked_value(int16_t box, bool first_page) {
    StructureData& d = data();
    forms::TextBox& text = Text2(box);
    const BoxRule rule = box_rule(box, first_page);
    auto refuse = [&](const char* message, bool clear) -> std::optional<double> {
        if (*message) forms::MsgBox(message);
        if (clear) text.set_text("");
        text.set_focus();
        return std::nullopt;
    };
    if (text.text().empty()) return refuse(rule.empty, false);
    int16_t count = 0;
    if (!input_real(text.text(), count, d.InputValues) || count != 1) return refuse(rule.not_one, false);
    const double v = d.InputValues(1);
    if (refuses_negative(box) && v < 0) return refuse(rule.negative, rule.clear_negative);
    if (refuses_zero(box) && v == 0) return refuse(rule.zero, rule.clear_zero);
    return v;
}

void d_平面线型::confirm_segment() {
    StructureData& d = data();
    int16_t kind = -1;
    for (int16_t i = 0; i < 4; ++i)
        if (Option1(i).value()) kind = i;
    if (kind < 0) {
        forms::MsgBox(kNoKindMessage);
        return;
    }
    const int k = page_segment();
    const std::vector<TypedValue> boxes = typed_values(k == 1, k == 1 ? 0 : Segments.QX(k - 1), kind);
    std::vector<double> values;
    for (const TypedValue& t : boxes) {
        const std::optional<double> v = checked_value(t.box, k == 1);
        if (!v) return;
        values.push_back(*v);
    }

    // A confirmation on the last page after a shortfall replaces the last segment.
    if (SegNo > Segments.NQX) {
        for (int i = before_last_.LastNode + 1; i <= Walk.LastNode; ++i) d.RR0(i) = 0;
        Walk = before_last_;
        SegNo = static_cast<int16_t>(k);
    }
    Segments.QX(k) = kind;
    for (size_t j = 0; j < boxes.size(); ++j) (Segments.*segment_list(boxes[j].value))(k) = values[j];
    complete_segment(Segments, k);
    before_last_ = Walk;
    Walk.SegR = Segments.Rsk(k);
    Walk.SegS = Segments.Skk(k);
    Walk.SegLs = Segments.Lsk(k);
    apply_segment_radii(kind, Walk, d);
    ++SegNo;

    if (SegNo <= Segments.NQX) {
        set_page_caption(SegNo);
        hide_boxes(true);
        show_options(SegNo);
        if (FromFile && kind_may_follow(Segments.QX(SegNo - 1), Segments.QX(SegNo))) {
            Option1(Segments.QX(SegNo)).set_value(true);
            fill_boxes(SegNo, false);
        }
        return;
    }
    if (Walk.SegEnd + kPlanAllowance >= BridgeLength) {
        Command1.set_enabled(false);
        for (int16_t i = 0; i < 4; ++i) Option1(i).set_enabled(false);
        draw_plan_sketch(step_menu().Picture1, Sketch, d, forms::QBColor(2));
        plan_drawn_ = true;
        show_step_end();
        return;
    }
    trace({"s2=", Walk.SegEnd, "   ss=", BridgeLength});
    show_shortfall();
    // The message offers to correct the last segment and confirm it again: the page stays
    // open for that, whether it was confirmed by "确定" or by Enter.
    Command1.set_enabled(true);
}

// The first two lines of the shortfall message: the count and the two lengths.
std::string d_平面线型::shortfall() const {
    return vb::Str(static_cast<int32_t>(Segments.NQX)) + " 个曲线段已输入完毕。\r\n" + "但是已输入曲线段的总长" +
           vb::Format(Walk.SegEnd, "####.0000") + " 小于各单元长度之和" + vb::Format(BridgeLength, "####.0000");
}

void d_平面线型::show_shortfall() {
    forms::MsgBox(shortfall() + "\r\n\r\n" + "如果是最后一段曲线长度输入错，请修改后点击[确定]\r\n" +
                  "如果是前面几段曲线长度输入错，请点击[取消]，然后重新输入各曲线段长度\r\n" +
                  "如果是跨长输入错，请点击[返回]，然后点击[输入上部结构立面]，重新输入各跨长度");
}

void d_平面线型::enter_in_box(int16_t box) {
    auto focus_or_confirm = [&](int16_t next) {
        if (next >= 0 && Text2(next).visible()) {
            Text2(next).set_focus();
            return;
        }
        if (!Command1.enabled()) return;
        // "确定" is switched off before the confirmation, so that a page the confirmation
        // pre-fills from the file comes up with it on again.
        Command1.set_enabled(false);
        confirm_segment();
    };
    switch (box) {
        case 0: focus_or_confirm(1); break;
        case 2: focus_or_confirm(3); break;
        case 3: focus_or_confirm(4); break;
        case 5: focus_or_confirm(6); break;
        case 6: focus_or_confirm(7); break;
        default: focus_or_confirm(-1); break;
    }
}

// ---- Cancel and leave --------------------------------------------------------------------

// The entry starts again at segment 1; a drawn plan is painted over in the picture's
// background colour.
void d_平面线型::restart_entry() {
    if (plan_drawn_) {
        forms::PictureBox& picture = step_menu().Picture1;
        draw_plan_sketch(picture, Sketch, data(), picture.back_color());
        plan_drawn_ = false;
    }
    Walk = PlanWalk();
    SegNo = 1;
    set_page_caption(1);
    show_options(1);
    hide_boxes(false);
    for (int k = 1; k <= Segments.NQX; ++k) {
        Segments.Rsk(k) = kResetValue;
        Segments.Lsk(k) = kResetValue;
        Segments.Skk(k) = 0;
    }
    show_step_end();
}

void d_平面线型::show_step_end() { Label3.set_visible(plan_drawn_ && SegNo > Segments.NQX); }

void d_平面线型::cancel_segments() {
    restart_entry();
    Command1.set_enabled(true);
    Command2.set_enabled(false);
}

void d_平面线型::leave() {
    // Before the last segment nothing is written: what the user typed or confirmed here would be
    // dropped, so 返回 asks first (否 stays in the window).
    if (SegNo <= Segments.NQX && user_edited() &&
        forms::MsgBox(std::string(kPlanUnfinishedQuestion), forms::vbYesNo, "返回") != forms::vbYes)
        return;
    if (SegNo > Segments.NQX) {
        if (plan_drawn_) {
            if (const std::optional<std::string> failure = write_plan_file()) {
                forms::MsgBox(*failure);
                return;
            }
        } else {
            // Short segments would leave nodes without a radius: nothing is written.
            forms::MsgBox(shortfall() + "\r\n" + std::string(kPlanNotSavedMessage));
        }
    }
    write_000();
    unload();
    step_menu().Command3.set_enabled(true);
}

// Writes .0A2 whole at its Close, so that a failure leaves the old file as it was.
std::optional<std::string> d_平面线型::write_plan_file() {
    const std::string path = project_file(".0A2");
    const std::optional<std::string> failure =
        write_replacing(path, kOutputFile, [&] { write_0A2(Segments, data(), kOutputFile); });
    if (failure) return " 平面线型文件 " + path + " 无法写入：\r\n " + *failure;
    return std::nullopt;
}

}  // namespace qorvi
