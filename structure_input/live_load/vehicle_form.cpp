#include "structure_input/live_load/vehicle_form.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "runtime/text/numbers.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/stroke_font.h"
#include "structure_input/live_load/live_load_file.h"

namespace qorvi {
namespace {

const char* const kSideCaption = "顺桥向：轴数、轴距、轴重";
const char* const kEndCaption = "横桥向：轮数、轮距";
const forms::Color kBlue = forms::QBColor(9);

void caption(forms::PictureBox& box, double x, double y, const char* text) {
    box.set_current_x(static_cast<float>(x));
    box.set_current_y(static_cast<float>(y));
    box.print(text);
}

void line(forms::PictureBox& box, double x1, double y1, double x2, double y2, forms::Color c = forms::kForeColor) {
    box.line({static_cast<float>(x1), static_cast<float>(y1)}, {static_cast<float>(x2), static_cast<float>(y2)}, c);
}

// A body outline: the two ends up `rise` from the body line y0, from x to x + length.
void body(forms::PictureBox& box, double x, double y0, double length, double rise) {
    line(box, x, y0 - rise, x, y0);
    line(box, x, y0, x + length, y0);
    line(box, x + length, y0, x + length, y0 - rise);
}

// An axle at xa of a side view whose unit is u: its line, arrow head and wheel.
void axle(forms::PictureBox& box, double xa, double y0, double u, double H) {
    line(box, xa, 0.2 * H, xa, 0.6 * H, kBlue);
    line(box, xa - 0.2 * u, y0 - u, xa, y0, kBlue);
    line(box, xa + 0.2 * u, y0 - u, xa, y0, kBlue);
    box.circle({static_cast<float>(xa), static_cast<float>(y0 + 0.5 * u)}, static_cast<float>(0.5 * u));
}

// A wheel at xw of an end view whose unit is u.
void wheel(forms::PictureBox& box, double xw, double y0, double u, double H) {
    box.line({static_cast<float>(xw - 0.3 * u), static_cast<float>(y0)},
             {static_cast<float>(xw + 0.3 * u), static_cast<float>(y0 + u)}, forms::kForeColor, forms::LineShape::Box);
    line(box, xw, y0 + 1.2 * u, xw, 0.6 * H, kBlue);
}

}  // namespace

void draw_special_wagon(forms::PictureBox& box) {
    const double W = box.width(), H = box.height();
    const double u = 0.8 * W / 40, x0 = 0.1 * W, y0 = 0.4 * H;
    body(box, x0, y0, 24 * u, u);
    for (int a : {1, 3, 4, 9, 10, 11, 12, 20, 21, 22, 23}) axle(box, x0 + u * a, y0, u, H);
    line(box, x0, 0.6 * H - 0.5 * u, x0 + 24 * u, 0.6 * H - 0.5 * u, kBlue);
    caption(box, 0.2 * W, 0.85 * H, kSideCaption);
    body(box, x0 + 28 * u, y0, 12 * u, u);
    for (int w : {29, 30, 31, 32, 36, 37, 38, 39}) wheel(box, x0 + u * w, y0, u, H);
    line(box, x0 + 28 * u, y0 + 0.5 * u, x0 + 40 * u, y0 + 0.5 * u);
    line(box, x0 + 28 * u, 0.6 * H - 0.5 * u, x0 + 40 * u, 0.6 * H - 0.5 * u, kBlue);
    caption(box, x0 + 28 * u, 0.85 * H, kEndCaption);
}

void draw_true_special_wagon(forms::PictureBox& box, const StructureData& d) {
    box.cls();
    const double W = box.width(), H = box.height();
    double s = 5, axle_length = 0, wheel_width = 0;
    for (int i = 1; i < d.WagonAxles; ++i) {
        s = std::min(s, d.WagonAxleSpacing(i));
        axle_length += d.WagonAxleSpacing(i);
    }
    for (int j = 1; j < d.WagonWheels; ++j) wheel_width += d.WagonWheelSpacing(j);
    if (s > 1.2) s = 1.2;
    const double r = 0.8 * s, L = axle_length + 2 * r;
    // Spacings all zero leave no length to scale to: the drawing stays empty.
    if (!(L > 0)) return;
    const double k = 0.48 * W / L, u = r * k;
    const double x0 = 0.1 * W, y0 = 0.4 * H;

    body(box, x0, y0, k * L, u);
    double xa = x0 + u;
    for (int i = 1; i <= d.WagonAxles; ++i) {
        if (i > 1) xa += k * d.WagonAxleSpacing(i - 1);
        axle(box, xa, y0, u, H);
        draw_number(box, xa - 0.25 * u, 0.2 * H, 0.5 * u, -d.WagonAxleLoad(i), 90, -1);
    }
    line(box, x0, 0.57 * H, x0 + k * L, 0.57 * H, kBlue);
    caption(box, 0.2 * W, 0.85 * H, kSideCaption);

    const double x1 = 0.66 * W, B = k * (wheel_width + 2 * r);
    body(box, x1, y0, B, u);
    double xw = x1 + u;
    for (int j = 1; j <= d.WagonWheels; ++j) {
        if (j > 1) xw += k * d.WagonWheelSpacing(j - 1);
        wheel(box, xw, y0, u, H);
    }
    line(box, x1, y0 + 0.5 * u, x1 + B, y0 + 0.5 * u);
    line(box, x1, 0.57 * H, x1 + B, 0.57 * H, kBlue);
    caption(box, x1, 0.85 * H, kEndCaption);
}

j_特种车辆::j_特种车辆()
    : Form("j_特种车辆", "特种车辆"),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 1560, 1020, 1200, 330))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 1560, 1440, 5400, 330))),
      Text3(add<forms::TextBox>(at("Text3", -1, "", 1560, 1860, 5400, 330))),
      Text4(add<forms::TextBox>(at("Text4", -1, "", 8760, 1020, 1200, 330))),
      Text5(add<forms::TextBox>(at("Text5", -1, "", 8760, 1440, 4200, 330))),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 120, 2400, 13200, 4200))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 13440, 1020, 1200, 495))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 13440, 1620, 1200, 495))) {
    add<forms::Label>(at("Label1", -1, "说明：假定只有一辆特种车辆上桥。如果有多个特种车辆，在规定它们间距后，作为一辆特种车辆输入",
                         120, 120, 13200, 300));
    add<forms::Label>(at("Label2", -1, "输入特种车辆的顺桥向数据：", 120, 600, 4800, 300));
    add<forms::Label>(at("Label3", -1, "输入特种车辆的横桥向数据：", 7200, 600, 4800, 300));
    add<forms::Label>(at("Label4", -1, "轴数", 120, 1060, 1400, 255));
    add<forms::Label>(at("Label5", -1, "轴距(个数等于轴数-1)", 120, 1420, 1400, 390));
    add<forms::Label>(at("Label6", -1, "轴重(个数等于轴数)", 120, 1840, 1400, 390));
    add<forms::Label>(at("Label7", -1, "轮数", 7200, 1060, 1500, 255));
    add<forms::Label>(at("Label8", -1, "轮距(个数    等于轮数-1)", 7200, 1420, 1500, 390));
    Picture1.set_auto_redraw(true);
    forms::TextBox* order[5] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    for (int i = 0; i < 4; ++i)
        order[i]->KeyDown = [next = order[i + 1]](int16_t& key, int16_t) {
            if (key == forms::vbKeyReturn) next->set_focus();
        };
    Command1.Click = [this] { store_vehicle(); };
    Command2.Click = [this] { unload(); };
}

void j_特种车辆::on_load() {
    const float screen_width = forms::Screen::Width(), screen_height = forms::Screen::Height();
    move(0.05f * screen_width, 0.2f * screen_height, 0.9f * screen_width, 0.7f * screen_height);
}

void j_特种车辆::on_activate() {
    const StructureData& d = data();
    if (!d.LiveLoadFileRead || d.LD3 <= 0 || d.WagonAxles <= 0) {
        SpecialWagon();
        Text1.set_focus();
        return;
    }
    const int16_t axles = d.WagonAxles, wheels = std::min<int16_t>(d.WagonWheels, live_load::kMaxWheels);
    auto show_list = [this](forms::TextBox& box, const RealArray& values, int count) {
        std::vector<double> kept;
        for (int i = 1; i <= count; ++i) kept.push_back(values(i));
        shown_.show(box, format_value_list(static_cast<int16_t>(count), values), kept);
    };
    shown_.show(Text1, vb::CStr(static_cast<int32_t>(axles)), {static_cast<double>(axles)});
    show_list(Text2, d.WagonAxleSpacing, axles - 1);
    show_list(Text3, d.WagonAxleLoad, axles);
    shown_.show(Text4, vb::CStr(static_cast<int32_t>(wheels)), {static_cast<double>(wheels)});
    show_list(Text5, d.WagonWheelSpacing, wheels - 1);
    TrueSpecialWagon();
}

void j_特种车辆::store_vehicle() {
    StructureData& d = data();
    for (forms::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5})
        if (box->text().empty()) return;
    d.InputValues.redim(0, live_load::kMaxAxles);
    // A list of exactly `count` values, or nothing after its message.
    auto list = [this](forms::TextBox& box, int count, const char* message,
                       const vb::NumberBounds& bounds) -> std::optional<std::vector<double>> {
        int16_t c = 0;
        std::vector<double> values;
        if (!shown_.list(box, c, values)) return std::nullopt;
        if (c != count) {
            forms::MsgBox(message);
            return std::nullopt;
        }
        if (!values_within(values, bounds, box)) return std::nullopt;
        return values;
    };
    // A whole count; its range has its own message.
    auto count = [this](forms::TextBox& box) -> std::optional<int16_t> {
        const std::optional<double> n = box_number(box, {-1.0e9, 1.0e9, true}, shown_);
        if (!n) return std::nullopt;
        return static_cast<int16_t>(std::clamp(*n, -1.0, 1000.0));
    };
    const std::optional<int16_t> typed_axles = count(Text1);
    if (!typed_axles) return;
    const int16_t axles = *typed_axles;
    if (axles < live_load::kMinAxles || axles > live_load::kMaxAxles) {
        forms::MsgBox(axle_count_message());
        Text1.set_focus();
        return;
    }
    const auto spacing = list(Text2, axles - 1, "输入的轴距个数 不等于 轴数-1 ！", live_load::kAxleSpacing);
    if (!spacing) return;
    const auto loads = list(Text3, axles, "输入的轴重个数 不等于 轴数 ！", live_load::kAxleLoad);
    if (!loads) return;
    const std::optional<int16_t> typed_wheels = count(Text4);
    if (!typed_wheels) return;
    const int16_t wheels = *typed_wheels;
    if (wheels < live_load::kMinWheels || wheels > live_load::kMaxWheels) {
        forms::MsgBox(wheel_count_message());
        Text4.set_focus();
        return;
    }
    const auto wheel_spacing = list(Text5, wheels - 1, "输入的轮距个数 不等于 轮数-1 ！", live_load::kWheelSpacing);
    if (!wheel_spacing) return;

    // Every box passed: the counts are stored together with their lists.
    d.WagonAxles = axles;
    d.WagonWheels = wheels;
    for (int i = 1; i < axles; ++i) d.WagonAxleSpacing(i) = (*spacing)[static_cast<size_t>(i - 1)];
    for (int i = 1; i <= axles; ++i) d.WagonAxleLoad(i) = (*loads)[static_cast<size_t>(i - 1)];
    for (int j = 1; j < wheels; ++j) d.WagonWheelSpacing(j) = (*wheel_spacing)[static_cast<size_t>(j - 1)];
    TrueSpecialWagon();
}

}  // namespace qorvi
