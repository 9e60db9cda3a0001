// balnutrekos's window: for the girder (and, after the prestress combination, the stage) the
// user chooses, the largest and smallest curve of one force kind along the girder for every
// combination ticked, each combination in its colour, with the values at the node under the
// pointer read out below the drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/forms/forms.h"
#include "runtime/text/vb_array.h"
#include "viewers/balnutrekos/forces.h"
#include "viewers/balnutrekos/spline.h"
#include "viewers/common/viewer.h"

namespace balnutrekos {

class ForceViewer : public forms::Form {
public:
    ForceViewer();

    // Draws the chosen force kind of the curve sets as they stand.
    void In_Force_DRAWING();

protected:
    // The project the window opens: entry 1 of GuestTitle in the program folder, with the
    // trace file opened in its folder (viewers::common_start).
    virtual viewers::ViewerProject open_project();

private:
    void on_load() override;
    void Form_Load();
    void Command1_Click();
    void Option1_Click(int16_t index);
    void Picture1_MouseMove(float X);
    void spring_all(CurveSet& set);
    void set_column(int c, bool shown, forms::Color color);
    bool column_drawn(int c) const;

    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .left = 120, .top = 120, .width = 11415, .height = 5055});
    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .caption = "计算阶段", .left = 1680, .top = 5280, .width = 855, .height = 255});
    forms::ComboBox& Combo1 = add<forms::ComboBox>({.name = "Combo1", .left = 1560, .top = 5520, .width = 1095, .height = 300});
    forms::Label& Label2 = add<forms::Label>({.name = "Label2", .caption = "   主梁", .left = 2760, .top = 5280, .width = 855, .height = 255});
    forms::ComboBox& Combo2 = add<forms::ComboBox>({.name = "Combo2", .left = 2760, .top = 5520, .width = 1095, .height = 300});
    forms::Frame& Frame1 = add<forms::Frame>({.name = "Frame1", .caption = "内力选择", .left = 4080, .top = 5280, .width = 4935, .height = 615});
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::ControlArray<forms::CheckBox>& Check1 = array<forms::CheckBox>("Check1");
    forms::ControlArray<forms::Label>& Label5 = array<forms::Label>("Label5");
    forms::ControlArray<forms::Label>& Label6 = array<forms::Label>("Label6");
    forms::ControlArray<forms::Label>& Label7 = array<forms::Label>("Label7");
    forms::Label& Label8 = add<forms::Label>({.name = "Label8", .caption = "请选择要显示的图形", .left = 750, .top = 6000, .width = 1770, .height = 255});
    forms::Label& Label3 = add<forms::Label>({.name = "Label3", .caption = " 最小值", .left = 360, .top = 6720, .width = 810, .height = 255});
    forms::Label& Label4 = add<forms::Label>({.name = "Label4", .caption = " 最大值", .left = 360, .top = 7080, .width = 810, .height = 255});
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "确定", .left = 9960, .top = 6120, .width = 1455, .height = 615});
    forms::CommandButton& Command2 = add<forms::CommandButton>({.name = "Command2", .caption = "退出", .left = 9960, .top = 6840, .width = 1455, .height = 495});

    viewers::ViewerProject project_;
    bool loaded_ = false;
    Stations stations_;                 // M, Z, NI, ZI, NS_2, isup_2
    vb::Array<float> LL;                // (0 To M)
    int16_t NSPAN_2 = 0, NG = 0;
    vb::Array<int16_t, 2> INF;          // (0 To NI, 0 To 2)
    int16_t DesignCode = 0, LD3 = 0, NSTAGE = 0, KDECK = 0;
    std::string SectionKind;
    int16_t GirderCount = 0;
    vb::Array<int16_t> GirderList;
    Extremes extremes_;
    // The curve sets of the legend columns: 0 .666, 1 .664, 2 .665, 3 .663, 4 .667.
    std::array<CurveSet, 5> sets_;
    int16_t In_Force = 0;
    double XSCALE = 0, X0 = 0, Y0 = 0, YSCALE = 0;
};

}  // namespace balnutrekos
