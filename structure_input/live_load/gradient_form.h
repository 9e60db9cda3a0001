// The vertical temperature gradient window j_竖向温度 ("输入竖向温度梯度"): the positive and the
// negative temperature difference over the girder depth, as the model chosen in the live load
// window asks for them - the top-face temperature, one polyline, or an upper and a lower
// polyline per curve. "确定" checks every box and only then stores the counts and lists in
// the shared curve tables; "返回" is open after a confirmation that passed. Below the boxes of
// the positive curve a note says what the boxes take, below those of the negative curve the
// curve of the general code for the deck (which the live load window offers for a curve not
// entered yet).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/forms.h"
#include "runtime/text/number_list.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/live_load/live_load_file.h"

namespace qorvi {

// Curves of one point (no spacing) and curves beyond the tables are refused.
inline std::string curve_point_message() {
    return " 温度曲线点数必须在 " + std::to_string(live_load::kMinCurvePoints) + " 至 " + std::to_string(live_load::kMaxCurvePoints) + " 之间！请重新输入";
}

class j_竖向温度 : public forms::Form {
public:
    j_竖向温度();

    forms::ControlArray<forms::Frame>& Frame6 = array<forms::Frame>("Frame6");
    forms::ControlArray<forms::TextBox>& Text4 = array<forms::TextBox>("Text4");
    forms::ControlArray<forms::Label>& Label5 = array<forms::Label>("Label5");
    forms::ControlArray<forms::Label>& Label6 = array<forms::Label>("Label6");   // the notes
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_activate() override;

    void show_model_boxes(int16_t model);
    void show_notes(int16_t model);
    void fill_boxes(int16_t model);
    void show_values(int q, const RealTable& table, int k, int count, std::string_view pattern,
                     std::string_view later_pattern);
    void enter_in_box(int16_t q);
    void confirm();
    void leave();

    // A count box of 2 to 20 points; nothing after the message.
    std::optional<int16_t> point_count(int q);
    // The list of box q when it holds `count` values; nothing after the message.
    // The list of box q when it holds `count` values within the bounds.
    std::optional<std::vector<double>> list_of(int q, int count, std::string_view message,
                                               const vb::NumberBounds& bounds = {});

    ShownValues shown_;
};

}  // namespace qorvi
