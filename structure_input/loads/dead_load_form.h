// The deck dead load form i_桥面恒载 ("桥面恒载、材料容重"), the sixth input step of qorvi:
// railings and sidewalks, two line loads along the bridge with their eccentricities at every
// node, the pavement thickness at the left edge, the centre and the right edge of every node,
// the unit weights, the girder's concrete grade and the stiffness case of the deflections.
// "确定" checks every box, writes .0A6, rewrites the bundle, closes and opens the live load
// step of the step menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/forms/forms.h"
#include "structure_input/loads/load_files.h"

namespace qorvi {

inline constexpr std::string_view kDeadLoadThicknessWarning = "桥面铺装层的厚度单位是 m, 请检查输入是否错误 ！";
// Refusal of an empty weight of line load 2 on Enter, worded as that of line load 1.
inline constexpr std::string_view kLineLoad2Missing = "任意纵向线分布荷载 2 每延米重未输入！";

class i_桥面恒载 : public forms::Form {
public:
    i_桥面恒载();

    DeadLoad Load;               // the window's values; reset at each opening
    bool StiffnessChosen = false;

private:
    void on_load() override;
    void on_activate() override;

    bool read_stored_load();
    void show_stored_load();
    void Option1_Click(int16_t index);
    void Text6_KeyDown(int16_t index, int16_t& key);
    void Command1_Click();
    // Takes a nil line load's eccentricities as zeros, else the list of its box; false after
    // a refusal.
    bool take_eccentricities(double weight, int box, RealArray& eccentricities, std::string_view message);
    // Takes the list of a box of M + 1 values into `values`; false after a refusal.
    bool take_node_list(int box, RealArray& values, std::string_view message);
    bool refuse_empty(int box);
    // The number of single box 0..15 within its bounds; nothing after a refusal.
    std::optional<double> single_value(int box);
    // The railing and sidewalk value of box 0..5.
    double& edge_value(int box);

    bool elevation_read_ = false;
    RealArray buffer_;           // the parse buffer, nodes 1..max(M, M of the file) + 1

    forms::Frame& Frame1;
    forms::Label& Label3;        // the pavement heading
    forms::Label& Label4;        // the girder grade
    forms::Frame& Frame2;
    forms::Label& Label1;
    forms::CommandButton& Command1;
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::ControlArray<forms::Label>& Label6 = array<forms::Label>("Label6");
    forms::ControlArray<forms::TextBox>& Text6 = array<forms::TextBox>("Text6");
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
};

}  // namespace qorvi
