#include "structure_input/live_load/gradient_form.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "runtime/text/numbers.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/live_load/code_gradient.h"
#include "structure_input/live_load/live_load_file.h"
#include "structure_input/live_load/live_load_form.h"

namespace qorvi {
namespace {

const char* const kTopFaceMissing = " 顶板顶面温度未输入！";
const char* const kPointsMissing = " 温度曲线点数未输入！";
const char* const kUpperPointsMissing = " 上面温度曲线点数未输入！";
const char* const kLowerPointsMissing = " 下面温度曲线点数未输入！";
const char* const kSpacingMissing = " 温度曲线点间距未输入！";
const char* const kSpacingCount = " 输入的各曲线点间距个数应等于曲线点数-1 ！请重新输入";
const char* const kTemperaturesMissing = " 温度曲线各点温度未输入！";
const char* const kTemperatureCount = " 输入的温度个数应等于曲线点数 ！请重新输入";
const char* const kUpperSpacingCount = " 输入的上段曲线点间距个数应为：曲线点数 - 1 ！请重新输入";
const char* const kLowerSpacingCount = " 输入的下段曲线点间距个数应为：曲线点数 - 1 ！请重新输入";
const char* const kPointTemperaturesMissing = " 温度曲线点的温度未输入！";
const char* const kUpperTemperatureCount = " 输入的上段曲线温度个数应等于曲线点数 ！请重新输入";
const char* const kLowerTemperatureCount = " 输入的下段曲线温度个数应等于曲线点数 ！请重新输入";

// What the boxes of a model take.
const char* const kTopFaceNote = "输入顶板顶面的温度(°Ｃ)，一个数。";
// The range of a curve's point count, as the notes give it.
const std::string kPointCounts = std::to_string(live_load::kMinCurvePoints) + " 至 " + std::to_string(live_load::kMaxCurvePoints);
const std::string kOneCurveNote = "点数：曲线的点数，" + kPointCounts +
                                  "；间距：由上而下相邻两点的距离(m)，共 点数-1 个；温度：由上而下各点的温度(°Ｃ)，共 点数 个；各数之间用空格分开。";
const std::string kTwoSegmentsNote = "上段、下段各为一条折线：点数 " + kPointCounts +
                                     "；间距为由上而下相邻两点的距离(m)，共 点数-1 个；温度为由上而下各点的温度(°Ｃ)，"
                                     "共 点数 个。下段的最后一点在梁底，两段之间直线内插。";

// Boxes of curve k (1 or 2): the upper row count, spacings, temperatures, then the lower row.
int count_box(int k, bool lower) { return 6 * (k - 1) + (lower ? 1 : 0); }
int spacing_box(int k, bool lower) { return count_box(k, lower) + 2; }
int value_box(int k, bool lower) { return count_box(k, lower) + 4; }

// The model whose option the live load window has selected; nothing when none is.
std::optional<int16_t> chosen_model() {
    j_可变荷载& window = forms::instance<j_可变荷载>();
    for (int16_t i = 0; i <= 3; ++i)
        if (window.Option1(i).value()) return i;
    return std::nullopt;
}

// The layout of a model: 0 and 1 the top face, 2 one polyline, anything else two segments.
int16_t layout_of(int16_t model) { return model == 0 || model == 1 || model == 2 ? model : 3; }

// One curve (or segment) as entered: its points, spacings and temperatures.
struct EnteredCurve {
    int16_t points = 0;
    std::vector<double> spacing, values;
};

void store(const EnteredCurve& c, IntArray& points, RealTable& spacing, RealTable& value, int k) {
    points(k) = c.points;
    for (size_t i = 0; i < c.spacing.size(); ++i) spacing(static_cast<int>(i + 1), k) = c.spacing[i];
    for (size_t i = 0; i < c.values.size(); ++i) value(static_cast<int>(i + 1), k) = c.values[i];
}

}  // namespace

j_竖向温度::j_竖向温度()
    : Form("j_竖向温度", "输入竖向温度梯度"),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 3600, 4920, 1800, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 6000, 4920, 1800, 495))) {
    const char* captions[2] = {"竖向日照正温差曲线", "竖向日照负温差曲线"};
    for (int16_t f = 0; f < 2; ++f) {
        forms::Frame& frame = add<forms::Frame>(at("Frame6", f, captions[f], 120, 120 + 2400.0f * f, 14880, 2280));
        for (int16_t column = 0; column < 3; ++column)
            for (int16_t row = 0; row < 2; ++row) {
                const int16_t q = static_cast<int16_t>(6 * f + 2 * column + row);
                const float left = 120 + 4920.0f * column, top = 480 + 900.0f * row;
                add<forms::Label>(at("Label5", q, "", left, top + 40, 1920, 255, &frame));
                add<forms::TextBox>(at("Text4", q, "", left + 2040, top, column == 0 ? 900 : 2700, 330, &frame));
            }
        add<forms::Label>(at("Label6", f, "", 120, 1740, 14640, 495, &frame));
    }
    Text4.on_keydown([this](int16_t q, int16_t& key, int16_t) {
        if (key == forms::vbKeyReturn) enter_in_box(q);
    });
    Command1.Click = [this] { confirm(); };
    Command2.Click = [this] { leave(); };
}

void j_竖向温度::on_load() {
    const float screen_height = forms::Screen::Height();
    move(0, 0.4f * screen_height, forms::Screen::Width(), 0.55f * screen_height);
    Command2.set_enabled(false);
    for (int16_t q = 0; q < 12; ++q) {
        Text4(q).set_visible(false);
        Label5(q).set_visible(false);
    }
    const int16_t model = layout_of(data().TempModel);
    show_model_boxes(model);
    show_notes(model);
    fill_boxes(model);
}

void j_竖向温度::show_notes(int16_t model) {
    Label6(0).set_caption(model <= 1   ? kTopFaceNote
                          : model == 2 ? kOneCurveNote
                                       : kTwoSegmentsNote);
    Label6(1).set_visible(model >= 2);
    if (model >= 2) Label6(1).set_caption(code_gradient_note(project_code_gradient()));
}

void j_竖向温度::on_activate() {
    if (Text4(0).can_focus()) Text4(0).set_focus();
}

void j_竖向温度::show_model_boxes(int16_t model) {
    auto show = [this](int q, const char* caption) {
        Text4(static_cast<int16_t>(q)).set_visible(true);
        Label5(static_cast<int16_t>(q)).set_visible(true);
        Label5(static_cast<int16_t>(q)).set_caption(caption);
    };
    for (int k = 1; k <= 2; ++k) {
        if (model <= 1) {
            show(count_box(k, false), " 顶板顶面温度");
            continue;
        }
        show(count_box(k, false), model == 2 ? " 竖向温度曲线点数" : " 上段温度曲线点数");
        show(spacing_box(k, false), " 由上而下各点间距");
        show(value_box(k, false), " 由上而下各点温度");
        if (model == 2) continue;
        show(count_box(k, true), " 下段温度曲线点数");
        show(spacing_box(k, true), " 由上而下各点间距");
        show(value_box(k, true), " 由上而下各点温度");
    }
}

void j_竖向温度::fill_boxes(int16_t model) {
    const StructureData& d = data();
    for (int k = 1; k <= 2; ++k) {
        if (model <= 1) {
            const double top = d.TempCurveValue(1, k);
            shown_.show(Text4(static_cast<int16_t>(count_box(k, false))), vb::CStr(top), {top});
            continue;
        }
        for (bool lower : {false, true}) {
            if (lower && model == 2) continue;
            const int16_t points = lower ? d.TempLowerPoints(k) : d.TempCurvePoints(k);
            const RealTable& spacing = lower ? d.TempLowerSpacing : d.TempCurveSpacing;
            const RealTable& value = lower ? d.TempLowerValue : d.TempCurveValue;
            shown_.show(Text4(static_cast<int16_t>(count_box(k, lower))), vb::CStr(static_cast<int32_t>(points)),
                        {static_cast<double>(points)});
            const bool finer_spacing = model == 3 && lower && k == 2;
            const bool finer_values = model == 3 && !lower && k == 1;
            show_values(spacing_box(k, lower), spacing, k, points - 1, "##.0####", finer_spacing ? "##.0#####" : "##.0####");
            show_values(value_box(k, lower), value, k, points, "###.0####", finer_values ? "###.0#####" : "###.0####");
        }
    }
}

// Values 1..count of curve k in box q, the first in `pattern`, the others in `later_pattern`,
// each followed by two blanks.
void j_竖向温度::show_values(int q, const RealTable& table, int k, int count, std::string_view pattern,
                            std::string_view later_pattern) {
    std::string text;
    std::vector<double> values;
    for (int i = 1; i <= std::min(count, live_load::kMaxCurvePoints); ++i) {
        values.push_back(table(i, k));
        text += vb::Format(table(i, k), i == 1 ? pattern : later_pattern) + "  ";
    }
    shown_.show(Text4(static_cast<int16_t>(q)), text, values);
}

void j_竖向温度::enter_in_box(int16_t q) {
    static const std::array<int16_t, 6> kOneCurve = {0, 2, 4, 6, 8, 10};
    static const std::array<int16_t, 12> kTwoSegments = {0, 2, 4, 1, 3, 5, 6, 8, 10, 7, 9, 11};
    const int16_t model = layout_of(data().TempModel);
    if (model <= 1) {
        if (q == 0 && !Text4(0).text().empty()) Text4(6).set_focus();
        return;
    }
    auto next = [&](const auto& order) {
        for (size_t i = 0; i + 1 < order.size(); ++i)
            if (order[i] == q) Text4(order[i + 1]).set_focus();
    };
    if (model == 2)
        next(kOneCurve);
    else
        next(kTwoSegments);
}

std::optional<int16_t> j_竖向温度::point_count(int q) {
    forms::TextBox& box = Text4(static_cast<int16_t>(q));
    // A whole count; its range has its own message.
    const std::optional<double> typed = box_number(box, {-1.0e9, 1.0e9, true}, shown_);
    if (!typed) return std::nullopt;
    const auto points = static_cast<int16_t>(std::clamp(*typed, -1.0, live_load::kMaxCurvePoints + 1.0));
    if (points < live_load::kMinCurvePoints || points > live_load::kMaxCurvePoints) {
        forms::MsgBox(curve_point_message());
        box.set_focus();
        return std::nullopt;
    }
    return points;
}

std::optional<std::vector<double>> j_竖向温度::list_of(int q, int count, std::string_view message,
                                                   const vb::NumberBounds& bounds) {
    int16_t c = 0;
    std::vector<double> values;
    forms::TextBox& box = Text4(static_cast<int16_t>(q));
    if (!shown_.list(box, c, values)) return std::nullopt;
    if (c != count) {
        forms::MsgBox(std::string(message));
        return std::nullopt;
    }
    values.resize(static_cast<size_t>(count));
    if (!values_within(values, bounds, box)) return std::nullopt;
    return values;
}

void j_竖向温度::confirm() {
    StructureData& d = data();
    d.InputValues.redim(0, 50);
    const std::optional<int16_t> chosen = chosen_model();
    if (!chosen) {
        Command2.set_enabled(true);
        return;
    }
    const int16_t model = layout_of(*chosen);
    auto empty = [this](int q) { return Text4(static_cast<int16_t>(q)).text().empty(); };
    // The first empty box of the list: its message, and the focus when `focus`.
    auto refuse_empty = [&](std::initializer_list<int> boxes, const char* message, bool focus) {
        for (int q : boxes)
            if (empty(q)) {
                forms::MsgBox(message);
                if (focus) Text4(static_cast<int16_t>(q)).set_focus();
                return true;
            }
        return false;
    };

    if (model <= 1) {
        if (refuse_empty({0, 6}, kTopFaceMissing, true)) return;
        if (!take_numbers({{Text4(0), d.TempCurveValue(1, 1)}, {Text4(6), d.TempCurveValue(1, 2)}}, live_load::kGradientTemperature, shown_))
            return;
        Command2.set_enabled(true);
        return;
    }

    // Every box is checked before anything is stored, so counts and lists stay together.
    EnteredCurve upper[3], lower[3];
    if (model == 2) {
        if (refuse_empty({0, 6}, kPointsMissing, true)) return;
        for (int k = 1; k <= 2; ++k) {
            const std::optional<int16_t> points = point_count(count_box(k, false));
            if (!points) return;
            upper[k].points = *points;
        }
        for (int k = 1; k <= 2; ++k) {
            if (refuse_empty({spacing_box(k, false)}, kSpacingMissing, true)) return;
            auto spacing = list_of(spacing_box(k, false), upper[k].points - 1, kSpacingCount, live_load::kGradientSpacing);
            if (!spacing) return;
            upper[k].spacing = *spacing;
        }
        for (int k = 1; k <= 2; ++k) {
            if (refuse_empty({value_box(k, false)}, kTemperaturesMissing, true)) return;
            auto values = list_of(value_box(k, false), upper[k].points, kTemperatureCount, live_load::kGradientTemperature);
            if (!values) return;
            upper[k].values = *values;
        }
    } else {
        for (int k = 1; k <= 2; ++k) {
            if (refuse_empty({count_box(k, false)}, kUpperPointsMissing, true)) return;
            if (refuse_empty({count_box(k, true)}, kLowerPointsMissing, true)) return;
            const std::optional<int16_t> up = point_count(count_box(k, false));
            if (!up) return;
            const std::optional<int16_t> low = point_count(count_box(k, true));
            if (!low) return;
            upper[k].points = *up;
            lower[k].points = *low;
        }
        for (int k = 1; k <= 2; ++k) {
            if (refuse_empty({spacing_box(k, false), spacing_box(k, true)}, kSpacingMissing, false)) return;
            auto up = list_of(spacing_box(k, false), upper[k].points - 1, kUpperSpacingCount, live_load::kGradientSpacing);
            if (!up) return;
            auto low = list_of(spacing_box(k, true), lower[k].points - 1, kLowerSpacingCount, live_load::kGradientSpacing);
            if (!low) return;
            upper[k].spacing = *up;
            lower[k].spacing = *low;
        }
        for (int k = 1; k <= 2; ++k) {
            if (refuse_empty({value_box(k, false), value_box(k, true)}, kPointTemperaturesMissing, true)) return;
            auto up = list_of(value_box(k, false), upper[k].points, kUpperTemperatureCount, live_load::kGradientTemperature);
            if (!up) return;
            auto low = list_of(value_box(k, true), lower[k].points, kLowerTemperatureCount, live_load::kGradientTemperature);
            if (!low) return;
            upper[k].values = *up;
            lower[k].values = *low;
        }
    }
    for (int k = 1; k <= 2; ++k) {
        store(upper[k], d.TempCurvePoints, d.TempCurveSpacing, d.TempCurveValue, k);
        if (model == 3) store(lower[k], d.TempLowerPoints, d.TempLowerSpacing, d.TempLowerValue, k);
    }
    // Taken into the live load window's data, which that window saves.
    clear_user_edited();
    Command2.set_enabled(true);
}

void j_竖向温度::leave() {
    unload();
    j_可变荷载& window = forms::instance<j_可变荷载>();
    window.Timer1.set_enabled(false);
    window.Command2.set_enabled(true);
}

}  // namespace qorvi
