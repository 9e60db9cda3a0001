// The live load window j_可变荷载 ("活载、温度"), the seventh input step of qorvi: code
// edition, vehicle and trailer classes, importance factor, special vehicle, crowd, lanes,
// speed, increase factor, wind, the number of permanent deck forces, temperatures and the
// model of the vertical temperature gradient. It reads the live load file .0A7 when it opens
// and, confirmed with "返回", writes it, rewrites the bundle, closes and opens the settlement
// step. Three timers flash the frames the user still has to choose in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/forms/forms.h"
#include "structure_input/live_load/live_load_file.h"

namespace qorvi {

// Refusals of counts the shared arrays cannot hold.
inline std::string force_count_message() {
    return " 桥面永久性集中力的个数必须在 0 至 " + std::to_string(live_load::kMaxForces) + " 之间！请重新输入";
}

class j_可变荷载 : public forms::Form {
public:
    j_可变荷载();

    // Flashing of the vehicle, trailer and temperature model frames.
    void flash_vehicle_frame();
    void flash_trailer_frame();
    void flash_curve_frame();
    // Draws the five sketches of the section and the gradient models.
    void pic1();

    // The window's own values (they reach the shared data only through .0A7).
    int16_t KQI = 0;
    double VEL = 0, QREN = 0, WIND = 0, THEIGHT = 0, TLOW = 0, TCON = 0;
    // Rows of PLOAD that hold forces read from .0A7 or stored by a force page.
    int16_t ForcesHeld = 0;
    // The length of the girder line (.0A1), on which every deck force lies; nothing when .0A1
    // could not be read.
    std::optional<double> GirderLength;

    forms::Frame& Frame6;
    forms::ControlArray<forms::OptionButton>& Option6 = array<forms::OptionButton>("Option6");
    forms::Frame& Frame1;
    forms::ControlArray<forms::OptionButton>& Option2 = array<forms::OptionButton>("Option2");
    forms::Frame& Frame2;
    forms::ControlArray<forms::OptionButton>& Option3 = array<forms::OptionButton>("Option3");
    forms::Frame& Frame4;
    forms::Label& Label9;
    forms::ControlArray<forms::OptionButton>& Option4 = array<forms::OptionButton>("Option4");
    forms::Frame& Frame5;
    forms::ControlArray<forms::OptionButton>& Option5 = array<forms::OptionButton>("Option5");
    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");  // labels of the boxes
    forms::TextBox& Text10;
    forms::TextBox& Text8;
    forms::TextBox& Text1;
    forms::TextBox& Text9;
    forms::TextBox& Text5;
    forms::TextBox& Text12;
    forms::TextBox& Text2;
    forms::TextBox& Text3;
    forms::TextBox& Text4;
    forms::TextBox& Text6;
    forms::Frame& Frame3;
    forms::ControlArray<forms::PictureBox>& Picture1 = array<forms::PictureBox>("Picture1");
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::ControlArray<forms::Label>& Label7 = array<forms::Label>("Label7");
    forms::Label& Label10;
    forms::CommandButton& Command3;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::Timer& Timer1;
    forms::Timer& Timer2;
    forms::Timer& Timer3;

private:
    void on_load() override;
    void on_activate() override;

    void read_girder_length();
    void read_live_load_file();
    void choose_vehicle(int16_t i);
    void choose_trailer(int16_t i);
    void choose_special_vehicle(int16_t i);
    void choose_temperature_model(int16_t i);
    void enter_in_box(forms::TextBox& box);
    void enter_force_count();
    void confirm();
    bool write_live_load_file();

    int16_t vehicle_flashes_ = 0, trailer_flashes_ = 0, curve_flashes_ = 0;
};

}  // namespace qorvi
