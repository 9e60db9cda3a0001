// The plan alignment form d_平面线型 ("桥梁中线平面线型"), the second input step of qorvi.
// The user describes the plan of the bridge centre line as a chain of up to ten segments
// (circles, spirals and straights): first their number, then one page per segment with its
// kind and values. Each confirmed segment sets the plan radius RR0 of the nodes it covers;
// once the segments reach the end of the bridge the plan is drawn on the step menu's
// picture, and "返回" writes the plan alignment file .0A2, rewrites the bundle and opens the
// next step. An existing .0A2 pre-fills the pages when the form opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/forms/forms.h"
#include "structure_input/girder_line/plan/plan_curve.h"
#include "structure_input/girder_line/plan/plan_file.h"
#include "structure_input/girder_line/plan/plan_sketch.h"

namespace qorvi {

// The messages of this form's refusals.
inline std::string segment_count_message() {
    return "'平面曲线分段数'框内，必须输入 " + std::to_string(kMinPlanSegments) + " 至 " + std::to_string(kMaxPlanSegments) + " 之间的整数！请重新输入，然后回车";
}
inline constexpr std::string_view kRadiusZeroMessage = "'半径'框内，不能输入 0！请重新输入，然后回车";
inline constexpr std::string_view kPlanNotSavedMessage = "平面线型文件未写入，请重新输入平面线型";
// 返回 before the last segment is confirmed, after the user typed or chose something: 是 leaves
// without writing, 否 stays.
inline constexpr std::string_view kPlanUnfinishedQuestion =
    "平面线型尚未输入完毕，本窗口中输入或修改的数据尚未保存。\r\n返回将放弃这些数据，已经保存的平面线型保持不变\r\n"
    "是否现在返回？";

class d_平面线型 : public forms::Form {
public:
    d_平面线型();

    PlanSegments Segments;      // NQX, QX, Rsk, Lsk, Skk
    int16_t NQX1 = 0;           // the count just typed
    int16_t SegNo = 1;          // segment whose page is open; NQX + 1 once the last is confirmed
    bool FromFile = false;      // the segments came from .0A2: pages are pre-filled
    PlanWalk Walk;              // SegR, SegS, SegLs and the running state of the radii
    double BridgeLength = 0;    // XNODE(M + 1)
    PlanSketch Sketch;          // PlanScale, PlanX, PlanZ, PlanAngle

private:
    void on_load() override;
    void on_activate() override;

    std::optional<std::string> read_elevation();
    void read_plan_file();
    void confirm_count();
    void withdraw_count();
    void choose_kind(int16_t kind);
    void confirm_segment();
    void enter_in_box(int16_t box);
    void cancel_segments();
    void leave();

    int page_segment() const;
    void set_page_caption(int k);
    void show_options(int k);
    void hide_boxes(bool empty_them);
    void fill_boxes(int k, bool first_page_format);
    std::optional<double> checked_value(int16_t box, bool first_page);
    void restart_entry();
    std::string shortfall() const;
    void show_shortfall();
    std::optional<std::string> write_plan_file();
    // With the plan complete "确定" has nothing left to take: the label beside "返回" says that
    // it ends the step.
    void show_step_end();

    bool elevation_read_ = false;
    bool plan_drawn_ = false;
    PlanWalk before_last_;      // the running state before the segment last confirmed
    IntArray span_elements_;    // the element count of every span of the girder line

    forms::ControlArray<forms::Frame>& Frame1 = array<forms::Frame>("Frame1");
    forms::Frame& count_frame_;
    forms::Frame& page_frame_;
    forms::Label& Label1;
    forms::TextBox& Text1;
    forms::CommandButton& Command4;
    forms::CommandButton& Command5;
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::Label& Label3;   // beside "返回" once the plan is complete
};

}  // namespace qorvi
