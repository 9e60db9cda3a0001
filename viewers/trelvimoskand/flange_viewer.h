// trelvimoskand's window: the computing sections of the girder one after another ("开始", then
// "下一个"), each with its outline, the bridge design centre line, the principal axes through
// its centroid, its shear centre and the equivalent I-section of every girder with its
// effective flange widths.
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"
#include "viewers/common/viewer.h"
#include "viewers/trelvimoskand/flange_files.h"

namespace trelvimoskand {

class FlangeViewer : public forms::Form {
public:
    FlangeViewer();

    // The shear-centre mark at the section point (Xsc, Ysc), in metres.
    void Shear_center(double Xsc, double Ysc);

protected:
    // The project the window opens: entry 1 of GuestTitle in the program folder, with the
    // trace file opened in its folder (viewers::common_start).
    virtual viewers::ViewerProject open_project();

private:
    void on_load() override;
    void Command1_Click();
    void Command2_Click();
    bool read_section();
    void draw_section();
    void stop_stepping();
    forms::Pt at(float x, float y) const;
    void polyline(const Points& p, size_t first, size_t last, forms::Color color);

    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .left = 360, .top = 360, .width = 10935, .height = 4695});
    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .caption = "文件主名：", .left = 480, .top = 5040, .width = 975, .height = 255});
    forms::Label& Label2 = add<forms::Label>({.name = "Label2", .caption = "工程名：", .left = 480, .top = 5400, .width = 975, .height = 255});
    forms::Label& Label3 = add<forms::Label>({.name = "Label3", .caption = "存放位置：", .left = 480, .top = 5760, .width = 975, .height = 255});
    forms::TextBox& Text1 = add<forms::TextBox>({.name = "Text1", .left = 1560, .top = 5040, .width = 1095, .height = 270});
    forms::TextBox& Text2 = add<forms::TextBox>({.name = "Text2", .left = 1560, .top = 5400, .width = 4935, .height = 270});
    forms::TextBox& Text3 = add<forms::TextBox>({.name = "Text3", .left = 1560, .top = 5760, .width = 4935, .height = 270});
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "开始", .left = 6720, .top = 5040, .width = 1335, .height = 975});
    forms::CommandButton& Command2 = add<forms::CommandButton>({.name = "Command2", .caption = "下一个", .left = 8220, .top = 5040, .width = 1335, .height = 975});
    forms::CommandButton& Command3 = add<forms::CommandButton>({.name = "Command3", .caption = "退出", .left = 9720, .top = 5040, .width = 1335, .height = 975});

    viewers::ViewerProject project_;
    FlangeProject data_;
    float SCALE = 0;
    SectionGroup section_;
    SectionOutline outline_;
    ArcBottom arcs_;
    float X0 = 0, Y0 = 0;
};

}  // namespace trelvimoskand
