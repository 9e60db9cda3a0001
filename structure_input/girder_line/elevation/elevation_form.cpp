#include "structure_input/girder_line/elevation/elevation_form.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/girder_line/elevation/element_division.h"
#include "structure_input/girder_line/elevation/elevation_file.h"
#include "structure_input/core/elevation_records.h"
#include "structure_input/girder_line/elevation/elevation_sketch.h"
#include "structure_input/girder_line/elevation/girder_depth.h"

namespace qorvi {
namespace {

constexpr const char* kTitle = "桥梁立面数据";
const forms::Color kGreen = forms::QBColor(2);
const forms::Color kLightRed = forms::QBColor(12);
const forms::Color kErase = forms::vbWhite;  // the form's background

void message(const std::string& text, const std::string& title = "") { forms::MsgBox(text, forms::vbOKOnly, title); }

// A number with its sign place, as a box shows a stored value.
std::string shown(double v) { return vb::Str(v); }
std::string shown(int v) { return vb::Str(static_cast<int32_t>(v)); }
std::string digits(int v) { return vb::CStr(static_cast<int32_t>(v)); }

// Each value of a(1..n) in a pattern, one after the other.
std::string patterned(const RealArray& a, int n, const char* pattern) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += vb::Format(a(i), pattern);
    return s;
}

// The nearest Integer of a value typed as a count; beyond the Integer range the nearest end
// of it, which every limit of the form then refuses.
int rounded(double v) {
    try {
        return vb::CInt(v);
    } catch (const vb::OverflowError&) {
        return v > 0 ? 32767 : -32768;
    }
}

// Element lengths of span k as a list of their own.
RealArray span_lengths(const ElevationData& e, int k) {
    RealArray a;
    a.redim(1, kMaxSpanElements);
    for (int j = 1; j <= kMaxSpanElements; ++j) a(j) = e.LLSPAN(j, k);
    return a;
}

}  // namespace

c_桥梁立面::c_桥梁立面() : Form("c_桥梁立面", kTitle) {
    make_position_options();
    Text11.set_multi_line(true);
    Text11.set_scroll_bars(2);

    auto on_enter = [](Text& box, std::function<void()> action) {
        box.KeyDown = [action](int16_t& key, int16_t) {
            if (key == forms::vbKeyReturn) action();
        };
    };
    on_enter(Text1, [this] { Text2.set_focus(); });
    on_enter(Text2, [this] { Command4_Click(); });
    on_enter(Text3, [this] { Text3_Enter(); });
    on_enter(Text4, [this] { Text4_Enter(); });
    on_enter(Text5, [this] { Text6.set_focus(); });
    on_enter(Text6, [this] { Command6_Click(); });
    on_enter(Text7, [this] { Text8.set_focus(); });
    on_enter(Text8, [this] { Text9.set_focus(); });
    on_enter(Text9, [this] { Text15.set_focus(); });
    on_enter(Text15, [this] { Command7_Click(); });
    on_enter(Text13, [this] { Command5_Click(); });
    on_enter(Text10, [this] { Text10_Enter(); });
    on_enter(Text12, [this] { Text12_Enter(); });

    Command4.Click = [this] { Command4_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Option1.on_click([this](int16_t i) { Option1_Click(i); });
    Command15.Click = [this] { Command15_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command13.Click = [this] { Command13_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Option2.on_click([this](int16_t i) { e.MhgAnswer = i; });
    Command21.Click = [this] { Command21_Click(); };
    Option3.on_click([this](int16_t i) { Option3_Click(i); });
    Command16.Click = [this] { Command16_Click(); };
    Command18.Click = [this] { Command18_Click(); };
    Command19.Click = [this] { Command19_Click(); };
    Command20.Click = [this] { Command20_Click(); };
    Command17.Click = [this] { Command17_Click(); };
}

// ---- Building the controls -------------------------------------------------------------

forms::Frame& c_桥梁立面::frame(int16_t index, float width, float height) {
    return add<forms::Frame>({.name = "Frame1", .index = index, .width = width, .height = height});
}

c_桥梁立面::Button& c_桥梁立面::button(const char* name, const char* caption, int panel, float left, float top,
                                      float width, float height) {
    return add<Button>({.name = name, .caption = caption, .left = left, .top = top, .width = width, .height = height,
                        .container = &Frame1(static_cast<int16_t>(panel))});
}

c_桥梁立面::Label& c_桥梁立面::label(const char* name, const char* caption, int panel, float left, float top,
                                    float width, float height) {
    return add<Label>({.name = name, .caption = caption, .left = left, .top = top, .width = width, .height = height,
                       .container = &Frame1(static_cast<int16_t>(panel))});
}

c_桥梁立面::Text& c_桥梁立面::text(const char* name, int panel, float left, float top, float width, float height) {
    return add<Text>({.name = name, .left = left, .top = top, .width = width, .height = height,
                      .container = &Frame1(static_cast<int16_t>(panel))});
}

c_桥梁立面::Option& c_桥梁立面::option1(int16_t index, const char* caption, float top) {
    return add<Option>({.name = "Option1", .index = index, .caption = caption, .left = 480, .top = top,
                        .width = 3855, .height = 255, .container = &Frame1_1});
}

void c_桥梁立面::make_position_options() {
    struct Row {
        float top;
        std::vector<const char*> captions;
    };
    const Row rows[] = {{720, {"L/8", "2L/8", "3L/8", "L/2", "5L/8", "6L/8", "7L/8"}},
                        {960, {"L/6", "2L/6", "L/2", "4L/6", "5L/6"}},
                        {1200, {"L/5", "2L/5", "3L/5", "4L/5"}},
                        {1440, {"L/4", "L/2", "3L/4"}},
                        {1680, {"L/3", "2L/3"}}};
    const float columns[] = {2520, 3480, 4320, 5160, 6000, 6840, 7680};
    int16_t index = 0;
    for (const Row& row : rows)
        for (size_t c = 0; c < row.captions.size(); ++c)
            add<Option>({.name = "Option3", .index = index++, .caption = row.captions[c], .left = columns[c],
                         .top = row.top, .width = 855, .height = 255, .container = &Frame1_8});
}

// ---- Helpers ---------------------------------------------------------------------------

// A count typed into a box: a whole number; its range has its own messages.
const vb::NumberBounds kWholeCount{-1.0e9, 1.0e9, true};

int16_t c_桥梁立面::parse(const Text& box, bool v_wording) {
    int16_t count = 0;
    RealArray& values = data().InputValues;
    v_wording ? input_real_v(box.text(), count, values) : input_real(box.text(), count, values);
    return count;
}

bool c_桥梁立面::take_list(Text& box, int count, RealArray& into, const char* count_message,
                           const vb::NumberBounds& bounds) {
    if (parse(box, false) != count) {
        message(count_message, kTitle);
        return false;
    }
    if (!values_within(data().InputValues, count, bounds, box)) return false;
    for (int i = 1; i <= count; ++i) into(i) = data().InputValues(i);
    return true;
}

// The mid-span diaphragm question (panel 7) leads to "返回", which writes M, LL and HH as the
// last confirmed division of the last span set them. It is withdrawn as soon as a count or
// lengths are taken again, another span is shown or the division is left, and comes back when
// the last span is confirmed again, so the file never mixes an old division with new counts.
void c_桥梁立面::withdraw_diaphragm_question() { show_panel(7, false); }

void c_桥梁立面::show_panel(int panel, bool shown_now) { Frame1(static_cast<int16_t>(panel)).set_visible(shown_now); }

forms::PictureBox& c_桥梁立面::sketch() { return forms::instance<b_menu>().Picture1; }

void c_桥梁立面::clear_law_options() {
    for (int16_t i = 0; i <= 2; ++i) Option1(i).set_value(false);
}

void c_桥梁立面::clear_position_options() {
    for (int16_t i = 0; i <= 20; ++i) Option3(i).set_value(false);
}

void c_桥梁立面::select_position(int16_t option) {
    if (option >= 0 && option <= 20) Option3(option).set_value(true);
}

void c_桥梁立面::diaphragm_label(int i) { Label15.set_caption("第 " + digits(i) + " 个跨间横隔板的厚度(m)："); }

int c_桥梁立面::law_panel() const {
    if (e.BottomShapeName == kPolylineLaw) return 3;
    if (e.BottomShapeName == kParabolaLaw) return 4;
    return 2;
}

c_桥梁立面::Button& c_桥梁立面::law_ok() {
    const int panel = law_panel();
    return panel == 3 ? Command6 : panel == 4 ? Command7 : Command8;
}

std::string c_桥梁立面::spacings_text() {
    std::string s;
    for (int i = 1; i < e.NTURN; ++i)
        s += vb::Format(TurnsAreAbscissae ? e.XTURN(i + 1) - e.XTURN(i) : e.XTURN(i), "###.0## ");
    return s;
}

// ---- Opening ---------------------------------------------------------------------------

void c_桥梁立面::on_load() {
    // Along the lower part of the screen, so the step menu's picture with the elevation
    // sketch above it stays in view while the user types.
    move(0, 0.7f * forms::Screen::Height(), forms::Screen::Width(), 0.3f * forms::Screen::Height());
    set_back_color(forms::vbWhite);
    try {
        vb::program_files().print(kTraceFile, {"c_桥梁立面.Form"});
    } catch (const vb::FileError&) {
        // No trace file: the form runs outside the step menu.
    }
    open_elevation_data(e);
    for (int16_t i = 0; i <= 8; ++i) {
        Frame1(i).move(0, i == 7 ? 2.3f * Frame1_6.height() : 0);
        show_panel(i, i == 0);
    }
    const StructureData& d = data();
    if (!file_found(project_file(".0A1"))) return;
    const std::optional<std::string> path = files::find_file(project_file(".0A1"));
    if (!path || !read_elevation_file(e, *path)) {
        open_elevation_data(e);
        return;
    }
    e.FileLoaded = true;
    TurnsAreAbscissae = false;
    Text1.set_text(digits(d.NSPAN));
    Text2.set_text(patterned(d.Span, d.NSPAN, "###.0## "));
}

void c_桥梁立面::on_activate() {
    if (!e.FileLoaded) Text1.set_focus();
}

// ---- Spans and depth law ---------------------------------------------------------------

void c_桥梁立面::Command4_Click() {
    StructureData& d = data();
    if (Text1.text().empty()) {
        message("'本桥跨数'框内，必须输入一个正整数！");
        Text1.set_focus();
        return;
    }
    if (parse(Text1, true) != 1) {
        message("'本桥跨数'框内，必须输入一个、并且只能输入一个正整数！请重新输入，然后回车");
        Text1.set_focus();
        return;
    }
    const int spans = rounded(d.InputValues(1));
    if (spans < kMinSpans || spans > kMaxSpans) {
        message(span_count_message(), kTitle);
        Text1.set_focus();
        return;
    }
    d.NSPAN = static_cast<int16_t>(spans);
    if (Text2.text().empty()) {
        message("必须输入各跨跨长！");
        Text2.set_focus();
        return;
    }
    if (parse(Text2, false) != d.NSPAN) {
        message(" 输入的跨长个数不等于跨数！ 请重新输入！", kTitle);
        return;
    }
    for (int k = 1; k <= d.NSPAN; ++k) {
        if (!(d.InputValues(k) > 0)) {
            message(" 第" + shown(k) + " 跨跨长必须大于 0 ！ 请重新输入！", kTitle);
            return;
        }
    }
    e.LTOTAL = 0;
    for (int k = 1; k <= d.NSPAN; ++k) {
        d.Span(k) = d.InputValues(k);
        e.LTOTAL += d.Span(k);
    }
    draw1(sketch(), e, kGreen);
    show_panel(0, false);
    Label14.set_caption("沿线路前进方向，输入" + shown(d.NSPAN + 1) + "个墩台截面横隔板厚度");
    show_panel(1, true);
    show_panel(2, false);
    Command4.set_enabled(false);
    if (e.FileLoaded) {
        show_panel(1, true);
        Option1(e.BottomShape).set_value(false);
        Option1(e.BottomShape).set_value(true);
        fill_law_panel();
    }
}

void c_桥梁立面::fill_law_panel() {
    const StructureData& d = data();
    if (e.BottomShape == 0) {
        Text3.set_text(vb::CStr(e.HSUP(1)));
    } else if (e.BottomShape == 1) {
        Label6.set_caption("输入" + shown(e.NTURN - 1) + "个转折点间距");
        Label7.set_caption("输入" + shown(e.NTURN) + "个转折点处梁高");
        Text4.set_text(vb::Format(static_cast<int32_t>(e.NTURN), "##"));
        Text5.set_text(spacings_text());
        Text6.set_text(patterned(e.HTURN, e.NTURN, "###.0## "));
    } else {
        Text7.set_text(patterned(e.LFLAT, d.NSPAN + 1, "###.0## "));
        Text8.set_text(patterned(e.HSUP, d.NSPAN + 1, "###.0## "));
        Text9.set_text(patterned(e.HMIN, d.NSPAN, "###.0## "));
        Text15.set_text(vb::CStr(e.XI));
    }
}

void c_桥梁立面::Command9_Click() {
    Command4.set_enabled(true);
    sketch().cls();
    Text1.set_text("");
    Text2.set_text("");
    Label14.set_caption("");
    Text1.set_focus();
    e.SCALE = 0;
    for (int i = 1; i <= 6; ++i) show_panel(i, false);
    clear_law_options();
}

void c_桥梁立面::Option1_Click(int16_t index) {
    const StructureData& d = data();
    static const char* const names[3] = {kConstantLaw, kPolylineLaw, kParabolaLaw};
    for (int panel = 2; panel <= 4; ++panel) show_panel(panel, panel == index + 2);
    e.BottomShapeName = names[index];
    if (index == 0) {
        Text3.set_focus();
    } else if (index == 1) {
        Text4.set_focus();
    } else {
        Label8.set_caption("输入" + shown(d.NSPAN + 1) + " 个墩台处梁底纵向水平线段长度");
        Label9.set_caption("输入" + shown(d.NSPAN + 1) + " 个墩台处梁高");
        Label10.set_caption("输入" + shown(d.NSPAN) + " 个跨间最小梁高");
        Label22.set_caption("输入抛物线的方次（幂指数）ξ (ξ≥1.0)");
        Text7.set_focus();
    }
    show_panel(1, false);
    e.BottomShape = index;
}

void c_桥梁立面::Command15_Click() {
    show_panel(1, false);
    show_panel(0, true);
    Command4.set_enabled(true);
}

void c_桥梁立面::Text3_Enter() {
    if (Text3.text().empty()) {
        message("梁高未输入！");
        Text3.set_focus();
        return;
    }
    Command8_Click();
}

void c_桥梁立面::Command8_Click() {
    const StructureData& d = data();
    if (parse(Text3, false) != 1) {
        message("'等高度梁的梁高'框内，必须输入一个、并且只能输入一个正实数！请重新输入，然后回车");
        Text3.set_focus();
        return;
    }
    if (!values_within(d.InputValues, 1, kDepthBounds, Text3)) return;
    for (int i = 1; i <= d.NSPAN + 1; ++i) e.HSUP(i) = d.InputValues(1);
    draw2(sketch(), e, kGreen);
    show_panel(6, true);
    show_panel(2, false);
    show_panel(4, false);
    Command8.set_enabled(false);
    Text13.set_focus();
    if (e.FileLoaded) Text13.set_text(patterned(e.TransPlatWidth, d.NSPAN + 1, "#.0#  "));
}

void c_桥梁立面::Command10_Click() { cancel_law(2, {}, Command8); }

void c_桥梁立面::cancel_law(int panel, std::initializer_list<Text*> boxes, Button& ok) {
    draw2(sketch(), e, kErase);
    for (Text* box : boxes) box->set_text("");
    show_panel(panel, false);
    show_panel(1, true);
    clear_law_options();
    ok.set_enabled(true);
}

std::optional<int> c_桥梁立面::typed_count(Text& box, const char* empty_message, const char* many_message) {
    if (box.text().empty()) {
        message(empty_message);
        box.set_focus();
        return std::nullopt;
    }
    const int16_t count = parse(box, true);
    if (count == 0) return std::nullopt;
    if (count >= 2) {
        message(many_message);
        box.set_focus();
        return std::nullopt;
    }
    return rounded(data().InputValues(1));
}

void c_桥梁立面::Text4_Enter() {
    const std::optional<int> n = typed_count(Text4, "折线转点个数未输入！", "‘折线转点个数’框里只能输入一个整数！");
    if (!n) return;
    if (*n > kMaxTurningPoints) {
        message(turning_point_message(), kTitle);
        Text4.set_focus();
        return;
    }
    e.NTURN = static_cast<int16_t>(*n);
    if (e.NTURN > 1) {
        Label6.set_caption("输入" + shown(e.NTURN - 1) + "个转折点间距");
        Label7.set_caption("输入" + shown(e.NTURN) + "个转折点处梁高");
        Text5.set_focus();
    } else {
        message("输入的折线转点个数必须≥2，请重新输入！");
        Text4.set_focus();
    }
}

void c_桥梁立面::Command6_Click() {
    const StructureData& d = data();
    if (parse(Text5, false) != e.NTURN - 1) {
        message(" 输入的转折点间距个数不对！ 请重新输入！", kTitle);
        return;
    }
    RealArray x;
    x.redim(1, kMaxTurningPoints);
    for (int i = 1; i < e.NTURN; ++i) {
        if (!(d.InputValues(i) > 0)) {
            message(" 第" + shown(i) + " 个转折点间距必须大于 0 ！ 请重新输入！", kTitle);
            return;
        }
        x(i + 1) = x(i) + d.InputValues(i);
    }
    if (std::fabs(x(e.NTURN) - e.LTOTAL) > 0.01) {
        message(" 输入的各转折点间距之和不等于桥梁总长！ 请重新输入！", kTitle);
        return;
    }
    if (parse(Text6, false) != e.NTURN) {
        message(" 输入的梁高个数不对！ 请重新输入！", kTitle);
        return;
    }
    if (!values_within(d.InputValues, e.NTURN, kDepthBounds, Text6)) return;
    for (int i = 1; i <= e.NTURN; ++i) {
        e.XTURN(i) = x(i);
        e.HTURN(i) = d.InputValues(i);
    }
    TurnsAreAbscissae = true;
    polyline_support_depths(e);
    if (e.FileLoaded) {
        show_panel(6, true);
        Text13.set_text(patterned(e.TransPlatWidth, d.NSPAN + 1, "#.0# "));
    }
    draw2(sketch(), e, kGreen);
    show_panel(6, true);
    show_panel(3, false);
    Command6.set_enabled(false);
    Text13.set_focus();
}

void c_桥梁立面::Command11_Click() { cancel_law(3, {&Text4, &Text5, &Text6}, Command6); }

void c_桥梁立面::Command7_Click() {
    const StructureData& d = data();
    const int N = d.NSPAN;
    if (!take_list(Text7, N + 1, e.LFLAT, " 输入的墩台处梁底纵向水平线段长度个数不对！ 请重新输入！", kFlatBounds))
        return;
    if (!take_list(Text8, N + 1, e.HSUP, " 输入的墩台处梁高个数不对！ 请重新输入！", kDepthBounds)) return;
    RealArray smallest;
    smallest.redim(1, kMaxSpans);
    if (!take_list(Text9, N, smallest, " 输入的跨间最小梁高个数不对！ 请重新输入！", kDepthBounds)) return;
    const std::optional<double> power = box_number(Text15, kPowerBounds);
    if (!power) return;
    e.XI = *power;
    if (!(e.XI > 1)) {
        message(" 输入的抛物线的方次必须大于 1 ！ 请重新输入！", kTitle);
        return;
    }
    for (int k = 1; k <= N; ++k) e.HMIN(k) = smallest(k);
    for (int k = 1; k <= N; ++k) {
        if (e.HMIN(k) > e.HSUP(k) || e.HMIN(k) > e.HSUP(k + 1)) {
            message("与第" + shown(k) + " 和第" + shown(k + 1) + " 个墩台处梁高相比，第" + shown(k) +
                    " 个跨间最小梁高不是最小的。\r\n显然是输入错误。请修改后再[回车]或[确定]。");
            return;
        }
    }
    // Each span needs a curved part: horizontal stretches that fill the span leave the
    // parabola without length.
    for (int k = 1; k <= N; ++k) {
        if (!(curved_length(e, k) > 0)) {
            message(" 第" + shown(k) + " 跨两端梁底水平线段长度之和不小于跨长，抛物线段长度为 0 ！ 请重新输入！", kTitle);
            return;
        }
    }
    // A power other than 2 needs equal depths at the inner piers; the depths would otherwise
    // come from parameters of no span.
    if (!parabola_parameters(e)) return;
    draw2(sketch(), e, kGreen);
    show_panel(6, true);
    show_panel(4, false);
    Command7.set_enabled(false);
    Text13.set_focus();
    if (e.FileLoaded) Text13.set_text(patterned(e.TransPlatWidth, N + 1, "#.0## "));
}

void c_桥梁立面::Command12_Click() { cancel_law(4, {&Text7, &Text8, &Text9, &Text15}, Command7); }

// ---- Support diaphragms and element division -------------------------------------------

void c_桥梁立面::Command5_Click() {
    const StructureData& d = data();
    if (!take_list(Text13, d.NSPAN + 1, e.TransPlatWidth, " 输入的墩台截面横隔板个数不对！ 请重新输入！", kFlatBounds))
        return;
    draw3(sketch(), e, kGreen);
    e.KSPAN = 1;
    Frame1_5.set_caption(" 第" + digits(1) + " 跨");
    show_panel(5, true);
    show_panel(6, false);
    Command5.set_enabled(false);
    Command2.set_enabled(false);
    Text10.set_focus();
    if (e.FileLoaded) {
        Text10.set_text(digits(e.mk(1)));
        Text11.set_text(format_value_list(e.mk(1), span_lengths(e, 1)));
        e.jmhgmax = d.NSPAN;
        Command1.set_enabled(true);
    }
}

void c_桥梁立面::Command13_Click() {
    const StructureData& d = data();
    draw3(sketch(), e, kErase);
    Text13.set_text("");
    for (int i = 1; i <= d.NSPAN + 1; ++i) e.TransPlatWidth(i) = 0;
    show_panel(6, false);
    show_panel(law_panel(), true);
    law_ok().set_enabled(true);
    Command5.set_enabled(true);
}

void c_桥梁立面::Text10_Enter() {
    const std::optional<int> n = typed_count(Text10, "本跨内划分的单元数未输入！！！", "‘单元数’框里只能输入一个整数！");
    if (!n) return;
    const std::string refusal = element_count_refusal(e, e.KSPAN, *n);
    if (!refusal.empty()) {
        message(refusal, kTitle);
        Text10.set_focus();
        return;
    }
    withdraw_diaphragm_question();
    e.mk(e.KSPAN) = static_cast<int16_t>(*n);
    if (*n == 0) {
        message(" 单元数不得为 0 ！！！", kTitle);
        return;
    }
    if (*n == 1) {
        message("本程序规定：一跨内划分的单元数至少是 2 ！\r\n请重新输入");
        Text10.set_text("");
        Text10.set_focus();
        return;
    }
    if (*n == 2 &&
        forms::MsgBox("本跨内只划分 2 个单元吗 ？\r\n提示：仅对于顺桥向的双柱墩或双薄臂墩的双墩之间，可只划分 2 个单元",
                      forms::vbYesNo + forms::vbQuestion, "请确认此数据是否正确") == forms::vbNo) {
        Text10.set_text("");
        Text10.set_focus();
        return;
    }
    default_element_lengths(e, e.KSPAN);
    Text11.set_text(format_value_list(e.mk(e.KSPAN), span_lengths(e, e.KSPAN)));
    Text11.set_focus();
}

void c_桥梁立面::Command1_Click() {
    StructureData& d = data();
    const int K = e.KSPAN;
    if (parse(Text10, false) != 1) {
        message("'划分单元数'框内，必须输入一个、并且只能输入一个正整数！请重新输入，然后回车");
        Text10.set_focus();
        return;
    }
    const int n = rounded(d.InputValues(1));
    std::string refusal = element_count_refusal(e, K, n);
    if (refusal.empty()) refusal = stranded_diaphragm_refusal(e, K, n);
    if (!refusal.empty()) {
        message(refusal, kTitle);
        Text10.set_focus();
        return;
    }
    withdraw_diaphragm_question();
    e.mk(K) = static_cast<int16_t>(n);
    if (parse(Text11, false) != e.mk(K)) {
        message("修改后的单元长度个数，不对于本跨单元数！请更正后再[回车]或按[确定]");
        return;
    }
    for (int j = 1; j <= e.mk(K); ++j) e.LLSPAN(j, K) = d.InputValues(j);
    double sum = 0;
    const std::string lengths_refusal = element_lengths_refusal(d.InputValues, e.mk(K), d.Span(K), sum);
    if (!lengths_refusal.empty()) {
        message(lengths_refusal);
        Text11.set_focus();
        return;
    }
    e.LLSPAN(1, K) += d.Span(K) - sum;
    span_node_depths(e, K);
    draw1(sketch(), e, kGreen);
    draw2(sketch(), e, kGreen);
    draw3(sketch(), e, kGreen);
    draw4(sketch(), e, kLightRed);
    if (K == d.NSPAN) {
        show_panel(7, true);
        confirmed_count_text_ = Text10.text();
        confirmed_lengths_text_ = Text11.text();
        if (e.FileLoaded) {
            int total = 0;
            for (int j = 1; j <= d.NSPAN; ++j) total += d.nmhg(j);
            Option2(total < 1 ? 1 : 0).set_value(false);
            Option2(total < 1 ? 1 : 0).set_value(true);
        }
        bridge_totals(e);
    } else {
        e.KSPAN = static_cast<int16_t>(K + 1);
        Frame1_5.set_caption(" 第" + digits(e.KSPAN) + "跨");
        if (e.mk(e.KSPAN) != 0) {
            Text10.set_text(digits(e.mk(e.KSPAN)));
            Text11.set_text(format_value_list(e.mk(e.KSPAN), span_lengths(e, e.KSPAN)));
        } else {
            Text10.set_text("");
            Text11.set_text("");
            Text10.set_focus();
        }
    }
    Command2.set_enabled(true);
}

void c_桥梁立面::Command2_Click() {
    withdraw_diaphragm_question();
    e.KSPAN = static_cast<int16_t>(e.KSPAN - 1);
    Frame1_5.set_caption(" 第" + digits(e.KSPAN) + "跨");
    Text10.set_text(digits(e.mk(e.KSPAN)));
    std::string lengths;
    for (int j = 1; j <= e.mk(e.KSPAN); ++j) lengths += vb::Format(e.LLSPAN(j, e.KSPAN), "##.0## ") + "  ";
    Text11.set_text(lengths);
    if (e.KSPAN == 1) {
        Command2.set_enabled(false);
        Command1.set_enabled(true);
    }
}

void c_桥梁立面::Command3_Click() {
    withdraw_diaphragm_question();
    show_panel(5, false);
    show_panel(6, true);
    Command5.set_enabled(true);
}

// ---- Mid-span diaphragms ---------------------------------------------------------------

void c_桥梁立面::Command21_Click() {
    StructureData& d = data();
    if (!typed_values_dropped(division_typed())) return;
    if (e.MhgAnswer == 1) {
        for (int j = 1; j <= d.NSPAN; ++j) d.nmhg(j) = 0;
        Command17_Click();
        return;
    }
    for (int i = 5; i <= 7; ++i) show_panel(i, false);
    show_panel(8, true);
    for (Button* b : {&Command16, &Command18, &Command19, &Command20}) b->set_enabled(false);
    e.jmhg = 1;
    Frame1_8.set_caption("第" + digits(1) + " 跨");
    clear_position_options();
    Text12.set_focus();
    if (!e.FileLoaded) {
        e.jmhgmax = 0;
        return;
    }
    e.jmhgmax = d.NSPAN;
    Text12.set_text(shown(d.nmhg(1)));
    e.imhg = 1;
    e.imhgmax = 1;
    Text14.set_text(shown(d.bmhg(1, 1)));
    select_position(d.smhg(1, 1));
    Command16.set_enabled(true);
    if (d.NSPAN > 1) Command19.set_enabled(true);
}

// The number of diaphragms typed for the span shown: one whole number within what the span can
// take; nothing after a refusal.
std::optional<int> c_桥梁立面::span_diaphragm_count() {
    const std::optional<double> typed = box_number(Text12, kWholeCount);
    if (!typed) return std::nullopt;
    const int n = static_cast<int>(std::clamp(*typed, -1.0, kMaxSpanDiaphragms + 1.0));
    const std::string refusal = n < 0 ? std::string("跨间横隔板个数不得小于 0 ！") : span_diaphragm_count_refusal(e, e.jmhg, n);
    if (refusal.empty()) return n;
    message(refusal);
    Text12.set_text("");
    Text12.set_focus();
    return std::nullopt;
}

void c_桥梁立面::Text12_Enter() {
    StructureData& d = data();
    const std::optional<int> count = span_diaphragm_count();
    if (!count) return;
    const int n = *count;
    e.kmhg = static_cast<int16_t>(n);
    if (n > 0) {
        d.nmhg(e.jmhg) = static_cast<int16_t>(n);
        e.imhg = 1;
        e.imhgmax = 1;
        diaphragm_label(1);
        Text14.set_focus();
    } else {
        if (e.jmhg < d.NSPAN) Command19.set_enabled(true);
        d.nmhg(e.jmhg) = 0;
    }
}

void c_桥梁立面::Option3_Click(int16_t index) {
    e.rmhg = position_fraction(index);
    if (e.imhg >= 1 && e.imhg <= kMaxSpanDiaphragms) data().smhg(e.jmhg, e.imhg) = index;
    Command16.set_enabled(true);
}

void c_桥梁立面::Command16_Click() {
    StructureData& d = data();
    const int j = e.jmhg;
    if (e.imhg < 1 || e.imhg > kMaxSpanDiaphragms) {
        // No diaphragm announced yet: the count comes first.
        Text12.set_focus();
        return;
    }
    // Count and thickness are both checked before either is stored.
    std::optional<int> count;
    if (e.imhg == 1 && !(count = span_diaphragm_count())) return;
    if (Text14.text().empty()) {
        Text14.set_focus();
        return;
    }
    const std::optional<double> t = box_number(Text14, kFlatBounds);
    if (!t) return;
    if (count) d.nmhg(j) = static_cast<int16_t>(*count);
    d.bmhg(j, e.imhg) = *t;
    e.StoredDiaphragm(j, e.imhg) = 1;
    const int16_t o = diaphragm_node(e, j, position_fraction(d.smhg(j, e.imhg)));
    d.nodemhg(j, e.imhg) = static_cast<int16_t>(nodes_before(e, j) + o);
    rebuild_diaphragm_list(e);
    if (o > 0) drawmhg(sketch(), e, o, *t);
    if (e.imhgmax < e.imhg) e.imhgmax = static_cast<int16_t>(e.imhgmax + 1);
    if (e.imhg == e.kmhg) {
        Command19.set_enabled(j < d.NSPAN);
        Command16.set_enabled(false);
        return;
    }
    e.imhg = static_cast<int16_t>(e.imhg + 1);
    if (e.imhg > d.nmhg(j)) {
        Command16.set_enabled(false);
        return;
    }
    clear_position_options();
    diaphragm_label(e.imhg);
    if (e.imhg <= e.imhgmax) {
        Text14.set_text(shown(d.bmhg(j, e.imhg)));
        select_position(d.smhg(j, e.imhg));
        Command16.set_enabled(true);
    } else if (e.FileLoaded) {
        Text12.set_text(shown(d.nmhg(j)));
        if (d.nmhg(j) > 0) {
            Text14.set_text(shown(d.bmhg(j, e.imhg)));
            select_position(d.smhg(j, e.imhg));
            Command16.set_enabled(true);
        }
        if (j < d.NSPAN) Command19.set_enabled(true);
    } else {
        Text14.set_text("");
        Text14.set_focus();
        Command16.set_enabled(false);
    }
    if (e.imhg > 1) Command18.set_enabled(true);
}

void c_桥梁立面::Command18_Click() {
    const StructureData& d = data();
    const int j = e.jmhg;
    e.imhg = static_cast<int16_t>(e.imhg - 1);
    clear_position_options();
    diaphragm_label(e.imhg);
    if (d.nmhg(j) > 1) {
        Text14.set_text(shown(d.bmhg(j, e.imhg)));
        select_position(d.smhg(j, e.imhg));
        Command19.set_enabled(false);
    } else {
        if (d.nmhg(j) == 1) {
            Text14.set_text(shown(d.bmhg(j, e.imhg)));
            select_position(d.smhg(j, e.imhg));
        }
        Command19.set_enabled(true);
    }
    if (e.imhg == 1) Command18.set_enabled(false);
}

void c_桥梁立面::Command19_Click() {
    const StructureData& d = data();
    if (e.FileLoaded) Command16_Click();
    // There is no span after the last one: the page stays on it.
    if (e.jmhg + 1 > d.NSPAN) {
        Command19.set_enabled(false);
        return;
    }
    e.jmhg = static_cast<int16_t>(e.jmhg + 1);
    const int j = e.jmhg;
    if (j > 1) Command20.set_enabled(true);
    Frame1_8.set_caption("第" + digits(j) + " 跨");
    e.imhg = 1;
    diaphragm_label(1);
    clear_position_options();
    if (j == e.jmhgmax + 1) {
        e.jmhgmax = static_cast<int16_t>(e.jmhgmax + 1);
        Text12.set_text("");
        Text14.set_text("");
        Text12.set_focus();
        Command19.set_enabled(false);
    } else {
        Text12.set_text(shown(d.nmhg(j)));
        Text12.set_focus();
        Text14.set_text("");
        if (d.nmhg(j) >= 1) {
            Text14.set_text(shown(d.bmhg(j, 1)));
            select_position(d.smhg(j, 1));
            Command19.set_enabled(d.nmhg(j) == 1);
        } else {
            Command19.set_enabled(true);
            Command16.set_enabled(false);
        }
    }
    if (e.FileLoaded) {
        e.kmhg = d.nmhg(j);
        e.imhgmax = d.nmhg(j);
    }
}

void c_桥梁立面::Command20_Click() {
    const StructureData& d = data();
    e.jmhg = static_cast<int16_t>(e.jmhg - 1);
    const int j = e.jmhg;
    if (j == 1) Command20.set_enabled(false);
    Frame1_8.set_caption("第" + digits(j) + " 跨");
    Text12.set_text(shown(d.nmhg(j)));
    if (d.nmhg(j) == 0) {
        Command19.set_enabled(true);
        return;
    }
    e.imhg = 1;
    e.kmhg = d.nmhg(j);
    e.imhgmax = d.nmhg(j);
    diaphragm_label(1);
    Text14.set_text(shown(d.bmhg(j, 1)));
    select_position(d.smhg(j, 1));
    Command16.set_enabled(true);
    Command18.set_enabled(false);
}

bool c_桥梁立面::all_diaphragms_stored() {
    const StructureData& d = data();
    for (int j = 1; j <= d.NSPAN; ++j) {
        for (int i = 1; i <= d.nmhg(j); ++i) {
            if (e.StoredDiaphragm(j, i)) continue;
            message("第" + digits(j) + " 跨的第 " + digits(i) +
                    " 个跨间横隔板尚未存储，请输入其厚度、选择其位置后按[确定]，然后再返回！", kTitle);
            return false;
        }
    }
    return true;
}

bool c_桥梁立面::division_typed() const {
    return Frame1_7.visible() && Frame1_5.visible() &&
           (Text10.text() != confirmed_count_text_ || Text11.text() != confirmed_lengths_text_);
}

bool c_桥梁立面::diaphragm_typed() const {
    if (!Frame1_8.visible()) return false;
    const StructureData& d = data();
    const int j = e.jmhg;
    // A box differs from what is stored when its text is not one number or not the stored one.
    auto differs = [](const Text& box, double stored) {
        if (box.text().empty()) return false;
        const vb::SingleNumber n = vb::parse_single_number(box.text());
        return !n.error.empty() || n.value != stored;
    };
    if (j < 1 || j > d.NSPAN) return false;
    if (differs(Text12, d.nmhg(j))) return true;
    const int i = e.imhg;
    if (i < 1 || i > d.nmhg(j) || i > kMaxSpanDiaphragms) return false;
    return differs(Text14, d.bmhg(j, i)) || (!Text14.text().empty() && !e.StoredDiaphragm(j, i));
}

bool c_桥梁立面::typed_values_dropped(bool typed) {
    if (!typed) return true;
    if (forms::MsgBox(kUnconfirmedTypingQuestion, forms::vbYesNo, kTitle) != forms::vbYes) return false;
    if (division_typed()) {
        Text10.set_text(confirmed_count_text_);
        Text11.set_text(confirmed_lengths_text_);
    }
    return true;
}

void c_桥梁立面::Command17_Click() {
    if (!all_diaphragms_stored()) return;
    if (!typed_values_dropped(division_typed() || diaphragm_typed())) return;
    rebuild_diaphragm_list(e);
    if (!write_elevation_file(e)) return;
    write_000();
    unload();
    forms::instance<b_menu>().Command2.set_enabled(true);
}

}  // namespace qorvi
