// plexorvandigutem's window: the stresses of the prestressed girder per stage and girder along
// the girder, the envelopes of a service stage, the crack and compression checks of
// "JTG D62-2004" against their limits, the edge stresses of construction stages (and of every
// stage under "JTJ 023-85") against theirs, and the values of the section under the mouse.
#pragma once

#include <initializer_list>
#include <vector>
#include <string>
#include <utility>

#include "runtime/forms/forms.h"
#include "viewers/plexorvandigutem/check_items.h"
#include "viewers/common/viewer.h"
#include "viewers/plexorvandigutem/stress_data.h"

namespace plexorvandigutem {

class StressForm : public forms::Form {
public:
    StressForm();

    // The drawings, public as the other procedures of the window call them.
    void STRESS_ENV_maxmin(int32_t IANN, const vb::Array<double>& STmax, const vb::Array<double>& STmin);
    void STRESS_ENV_DRAWING(int32_t IANN, const vb::Array<double>& STmax, const vb::Array<double>& ST0,
                            const vb::Array<double>& STmin);
    void CONSTRU_STRESS(int32_t IANN1, const vb::Array<double>& SS1, const vb::Array<double>& SS2,
                        const vb::Array<double>& SS3, const vb::Array<double>& SS4);

private:
    void on_load() override;
    void on_unload(bool& cancel) override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click(int16_t Index);
    void Picture1_MouseMove(float X);

    bool load_project();
    void read_strengths();
    void write_items_trace();
    void read_stage();
    void take_report_rows(const ReportRows& rows, int32_t level, bool service);
    void show_service_check();
    void report_cut(const ReportRows& rows);

    // Drawing helpers: the common first steps, a horizontal limit line, a text at the left edge,
    // the node marks and one curve between joined check sections.
    void common_steps();
    void limit_line(double y, int colour);
    void text_at(double y, const std::string& text);
    double limit_text_y(double text_y, double zero_text_y, double limit) const;
    void node_marks(std::initializer_list<std::pair<double, double>> bands);
    void curve(int32_t count, const vb::Array<double>& values, double base, double scale, int colour);
    void curve_segment(int32_t i, const vb::Array<double>& values, double base, double scale, int colour);
    bool joined(int32_t i) const;
    double x_of(int32_t i) const;

    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .caption = "计算阶段", .left = 720, .top = 120, .width = 795, .height = 255});
    forms::ComboBox& Combo1 = add<forms::ComboBox>({.name = "Combo1", .left = 720, .top = 480, .width = 735, .height = 300});
    forms::Label& Label2 = add<forms::Label>({.name = "Label2", .caption = " 主梁", .left = 1560, .top = 120, .width = 495, .height = 255});
    forms::ComboBox& Combo2 = add<forms::ComboBox>({.name = "Combo2", .left = 1440, .top = 480, .width = 735, .height = 300});
    forms::Frame& Frame1 = add<forms::Frame>({.name = "Frame1", .caption = "显示选择", .left = 2280, .top = 0, .width = 6495, .height = 1215});
    forms::Label& Label8 = add<forms::Label>({.name = "Label8", .caption = "使用荷载弹性组合和预加力效应下，  应力包络图", .left = 120, .top = 240, .width = 1575, .height = 735, .container = &Frame1});
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::Label& Label10 = add<forms::Label>({.name = "Label10", .left = 3120, .top = 120, .width = 15, .height = 1095, .container = &Frame1});
    forms::Label& Label9 = add<forms::Label>({.name = "Label9", .caption = "依照新公路规范  JTG D62-2004 进行抗裂验算、压应力验算", .left = 3360, .top = 180, .width = 1335, .height = 990, .container = &Frame1});
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "确定", .left = 8880, .top = 120, .width = 975, .height = 1095});
    forms::CommandButton& Command2 = add<forms::CommandButton>({.name = "Command2", .caption = "退出", .left = 9960, .top = 120, .width = 975, .height = 1095});
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .left = 600, .top = 1320, .width = 11415, .height = 5055});
    forms::ControlArray<forms::Label>& Label5 = array<forms::Label>("Label5");
    forms::ControlArray<forms::Label>& Label6 = array<forms::Label>("Label6");
    forms::ControlArray<forms::Label>& Label7 = array<forms::Label>("Label7");
    forms::Label& Label3 = add<forms::Label>({.name = "Label3", .caption = " 截面左应力值", .left = 2760, .top = 6600, .width = 1335, .height = 255});
    forms::Label& Label4 = add<forms::Label>({.name = "Label4", .caption = " 截面右应力值", .left = 4200, .top = 6600, .width = 1335, .height = 255});
    forms::Label& Label13 = add<forms::Label>({.name = "Label13", .left = 5760, .top = 6600, .width = 1575, .height = 255});
    forms::Label& Label14 = add<forms::Label>({.name = "Label14", .left = 7320, .top = 6600, .width = 1500, .height = 255});
    // The clause notes, one under the other, each with room for its lines wrapped once more
    // than the Ming face wraps them (a wider face of a desktop).
    forms::Label& Label11 = add<forms::Label>({.name = "Label11", .left = 5640, .top = 6480, .width = 5775, .height = 1215});
    forms::Label& Label12 = add<forms::Label>({.name = "Label12", .left = 5640, .top = 7740, .width = 5775, .height = 900});

    // The project as loaded; empty after a refusal.
    viewers::ViewerProject project_;
    std::string stem_;
    StressProject P;
    double fck = 0, ftk = 0, ra = 0, rl = 0;
    double SLscale = 0, STscale = 0;
    std::vector<int16_t> ITEM;   // entries 1..N_ITEM
    int32_t N_ITEM = 0;
    CheckLimits limits_;

    // The last request and drawing.
    int16_t MODE = 0;
    int16_t ISTAGE = 0, GirderIndex = 0;
    double TPFACTOR_ = 0;
    double X0 = 0, XSCALE = 0, Y1 = 0, Y2 = 0, Y3 = 0;
    vb::Array<int16_t> SECNODE;   // (0 To NSUPSEC+IANN)
    vb::Array<double> SS1, SS2, SS3, SS4;
    int32_t drawn_ = 0;   // check sections of the last drawing
};

}  // namespace plexorvandigutem
