// The special vehicle window j_特种车辆 ("特种车辆"): axles with their spacings and loads along
// the bridge, wheels with their spacings across, and a drawing of the vehicle - a fixed
// schematic until a vehicle is stored, then the vehicle to scale. "确定" stores the vehicle
// in the shared data only when every box passed its check.
#pragma once

#include <string>
#include <string_view>

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/live_load/live_load_file.h"

namespace qorvi {

inline std::string axle_count_message() {
    return " 特种车辆的轴数必须在 " + std::to_string(live_load::kMinAxles) + " 至 " + std::to_string(live_load::kMaxAxles) + " 之间！请重新输入";
}
inline std::string wheel_count_message() {
    return " 特种车辆的轮数必须在 " + std::to_string(live_load::kMinWheels) + " 至 " + std::to_string(live_load::kMaxWheels) + " 之间！请重新输入";
}

// The fixed schematic of a vehicle, side and end view (the picture is not cleared first).
void draw_special_wagon(forms::PictureBox& box);
// The vehicle of the shared data to scale: clears the picture first.
void draw_true_special_wagon(forms::PictureBox& box, const StructureData& d);

class j_特种车辆 : public forms::Form {
public:
    j_特种车辆();

    void SpecialWagon() { draw_special_wagon(Picture1); }
    void TrueSpecialWagon() { draw_true_special_wagon(Picture1, data()); }

    forms::TextBox& Text1;
    forms::TextBox& Text2;
    forms::TextBox& Text3;
    forms::TextBox& Text4;
    forms::TextBox& Text5;
    forms::PictureBox& Picture1;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_activate() override;
    void store_vehicle();

    ShownValues shown_;
};

}  // namespace qorvi
