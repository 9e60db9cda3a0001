#include "structure_input/piers/bearing_position_form.h"

#include <optional>
#include <string>
#include <vector>
#include <tuple>

#include "runtime/text/numbers.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/bearing_form.h"
#include "structure_input/piers/pier_file.h"

namespace qorvi {
namespace {

constexpr int16_t kRows = kMaxBearings;
constexpr int16_t kRowsPerBand = 12;
// A section number is whole; its range, which depends on the support, has its own message.
const vb::NumberBounds kSection{-1.0e9, 1.0e9, true};
constexpr const char* kOrderMessage = "支座相对墩台中心的横向偏心距的输入顺序，应当由左向右、由负到正";
const char* const kRowLabels[5][2] = {{"Label11", "支座编号:"},
                                      {"Label3", "各支座所在截面号"},
                                      {"Label13", "支座相对墩台中心的横向偏心 (m)"},
                                      {"Label15", "横桥向可以自由滑动的支座"},
                                      {"Label16", "顺桥向可以自由滑动的支座"}};

float band_top(int band) { return 600.0f + 2040.0f * static_cast<float>(band); }
float line_top(int band, int line) { return band_top(band) + 360.0f * static_cast<float>(line); }
float column_left(int16_t row) { return 3000.0f + 1020.0f * static_cast<float>(row % kRowsPerBand); }

}  // namespace

L_支座1::L_支座1()
    : Form("L_支座1", "支座位置及自由滑动方向"),
      Label2(add<forms::Label>(at("Label2", -1, "", 2040, 120, 735, 285))) {
    add<forms::Label>(at("Label1", -1, "   墩台顶支座个数", 120, 120, 1815, 285));
    forms::CommandButton& confirm = add<forms::CommandButton>(at("Command1", -1, "确定", 9000, 60, 1335, 435));
    forms::CommandButton& back = add<forms::CommandButton>(at("Command2", -1, "返回", 10560, 60, 1335, 435));
    for (int16_t band = 0; band < 4; ++band)
        for (int line = 0; line < 5; ++line)
            add<forms::Label>(at(kRowLabels[line][0], band, kRowLabels[line][1], 45, line_top(band, line), 2940, 285));
    for (int16_t i = 0; i < kRows; ++i) {
        const int band = i / kRowsPerBand;
        const float left = column_left(i);
        add<forms::Label>(at("Label12", i, vb::Format(static_cast<int32_t>(i + 1), "  ##"), left, line_top(band, 0), 900, 285));
        add<forms::TextBox>(at("Text6", i, "", left, line_top(band, 1) - 30, 900, 330));
        add<forms::TextBox>(at("Text2", i, "", left, line_top(band, 2) - 30, 900, 330));
        add<forms::CheckBox>(at("Check1", i, "", left + 300, line_top(band, 3), 300, 285));
        add<forms::CheckBox>(at("Check2", i, "", left + 300, line_top(band, 4), 300, 285));
    }
    Text6.on_keydown([this](int16_t i, int16_t& key, int16_t) { Text6_KeyDown(i, key); });
    Text2.on_keydown([this](int16_t i, int16_t& key, int16_t) { Text2_KeyDown(i, key); });
    Check2.on_click([this](int16_t i) { Check2_Click(i); });
    confirm.Click = [this] { Command1_Click(); };
    back.Click = [this] { unload(); };
}

void L_支座1::on_load() {
    const StructureData& d = data();
    const L_支座& bearings = forms::instance<L_支座>();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    n = bearings.BearingCount;
    k = bearings.CurrentPier;
    Label2.set_caption(vb::Str(static_cast<int32_t>(n)));
    const bool stored = L_支座::stored(k);
    for (int16_t i = 0; i < kRows; ++i) {
        const bool shown = i < n;
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label12(i), &Text6(i), &Text2(i), &Check1(i),
                                                                         &Check2(i)})
            c->set_visible(shown);
        if (!shown) continue;
        const int j = i + 1;
        Text2(i).set_text(stored ? vb::Str(d.BERINGECCENT(k, j)) : "");
        Text6(i).set_text(stored ? vb::Str(static_cast<int32_t>(d.BERINGSECTION(k, j))) : "");
        Check1(i).set_value(stored ? d.BERINGSLIDE(k, j, 1) : 0);
        Check2(i).set_value(stored ? d.BERINGSLIDE(k, j, 2) : 0);
    }
    // Only the bands in use keep their row labels; the form is as high as they need.
    const float screen = forms::Screen::Height();
    for (const auto& [rows, band, height] : {std::tuple{36, 3, 0.77f}, {24, 2, 0.53f}, {12, 1, 0.3f}}) {
        if (n > rows) continue;
        for (const auto& label : kRowLabels)
            find(label[0], static_cast<int16_t>(band))->set_visible(false);
        set_height(height * screen);
    }
    if (stored)
        order_check("请仔细检查支座相对墩台中心的横向偏心距，并修改输入数据！");
}

void L_支座1::on_activate() { Text6(0).set_focus(); }

void L_支座1::Text6_KeyDown(int16_t i, int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    (i + 1 < n ? Text6(static_cast<int16_t>(i + 1)) : Text2(0)).set_focus();
    // The section of a row is taken for every row after it, until one of those is changed; a
    // malformed text is not spread (确定 refuses it in its own row).
    if (!typed_number(Text6(i).text())) return;
    for (int16_t j = static_cast<int16_t>(i + 1); j < n; ++j) Text6(j).set_text(Text6(i).text());
}

void L_支座1::Text2_KeyDown(int16_t i, int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    if (i + 1 < n) Text2(static_cast<int16_t>(i + 1)).set_focus();
    if (i < 2 || i > n - 2) return;
    for (int16_t j = static_cast<int16_t>(i - 2); j <= i; ++j)
        if (Text2(j).text().empty()) return;
    // The next eccentricity proposed: the spacing of equally spaced bearings, else the first
    // spacing repeated.
    // Only from three numbers: a malformed text proposes nothing.
    const std::optional<double> typed[3] = {typed_number(Text2(static_cast<int16_t>(i - 2)).text()),
                                            typed_number(Text2(static_cast<int16_t>(i - 1)).text()), typed_number(Text2(i).text())};
    if (!typed[0] || !typed[1] || !typed[2]) return;
    const double a = *typed[0], b = *typed[1], c = *typed[2];
    const double next = 2 * b - a == c ? 2 * c - b : b + c - a;
    Text2(static_cast<int16_t>(i + 1)).set_text(vb::Format(next, "##.0##"));
}

void L_支座1::Check2_Click(int16_t i) {
    for (int16_t j = static_cast<int16_t>(i + 1); j < n; ++j) Check2(j).set_value(Check2(i).value());
}

void L_支座1::order_check(const std::string& second_line) {
    const StructureData& d = data();
    for (int j = 1; j < n; ++j) {
        if (d.BERINGSECTION(k, j) != d.BERINGSECTION(k, j + 1) || d.BERINGECCENT(k, j) <= d.BERINGECCENT(k, j + 1))
            continue;
        forms::MsgBox(std::string(kOrderMessage) + "\r\n" + second_line);
    }
}

void L_支座1::Command1_Click() {
    StructureData& d = data();
    const std::string sections = " 1 至" + vb::Str(static_cast<int32_t>(d.M + 1));
    // Every row is checked before any is stored.
    std::vector<double> typed_sections, offsets;
    for (int16_t i = 0; i < n; ++i) {
        const std::optional<double> typed = box_number(Text6(i), kSection);
        if (!typed) return;
        const double section = *typed;
        typed_sections.push_back(section);
        std::string refusal;
        if (k == 1 && section > 1)
            refusal = "墩台 1 的支座必须位于截面 1，否则程序运算将出错";
        else if (k == d.NSPAN + 1 && section < d.M + 1)
            refusal = "墩台 " + vb::Str(static_cast<int32_t>(d.NSPAN + 1)) + " 的支座必须位于截面 " +
                      vb::Str(static_cast<int32_t>(d.M + 1)) + "，否则程序运算将出错";
        else if (vb::round_half_even(section) < 1 || vb::round_half_even(section) > d.M + 1)
            refusal = "支座所在截面号应在" + sections + " 之间";
        if (refusal.empty()) continue;
        forms::MsgBox(refusal + "\r\n请修改输入数据！");
        return;
    }
    // An offset left empty is a bearing on the support centre, as the form has always taken it.
    for (int16_t i = 0; i < n; ++i) {
        const std::optional<double> offset = Text2(i).text().empty() ? 0.0 : box_number(Text2(i), kBearingEccentricity);
        if (!offset) return;
        offsets.push_back(*offset);
    }
    for (int16_t i = 0; i < n; ++i) {
        const int j = i + 1;
        d.BERINGECCENT(k, j) = offsets[i];
        d.BERINGSECTION(k, j) = static_cast<int16_t>(typed_sections[i]);
        d.BERINGSLIDE(k, j, 1) = Check1(i).value();
        d.BERINGSLIDE(k, j, 2) = Check2(i).value();
    }
    // Bearings of one section are numbered from left to right.
    for (int j = 1; j < n; ++j)
        if (d.BERINGSECTION(k, j) == d.BERINGSECTION(k, j + 1) && d.BERINGECCENT(k, j) > d.BERINGECCENT(k, j + 1)) {
            forms::MsgBox(std::string(kOrderMessage) + "\r\n请修改输入数据！");
            break;
        }
}

}  // namespace qorvi
