// A small program of three forms that uses every control kind and event of the form
// runtime. The runtime's own tests drive it through the script desktop; the desktop tests
// show it on screen.
//
//   testform    the main window: every control kind, menus, two picture boxes, a timer
//   testdialog  a modal dialog that hands a number back and can open testnested; its
//               number box takes only what a number is typed with
//   testnested  a modal form opened from the modal dialog
//
// Every event the forms see is appended to testform's event log (the caption of
// testform.LabelLog, entries joined by ";").
#pragma once

#include <string>
#include <vector>

#include "runtime/forms/forms.h"

namespace forms_test {

// Appends an entry to the event log.
void log_event(const std::string& entry);
const std::vector<std::string>& event_log();
void clear_event_log();

class TestForm : public forms::Form {
public:
    TestForm();
    void draw_primitives();   // every picture-box primitive on Picture1
    void draw_scaled();       // Picture2 in a user scale with y upward

    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .caption = "标签", .left = 120, .top = 120, .width = 3000, .height = 300});
    forms::Label& Label2 = add<forms::Label>({.name = "Label2", .left = 120, .top = 480, .width = 3000, .height = 300});
    forms::Label& LabelLog = add<forms::Label>({.name = "LabelLog", .left = 120, .top = 6600, .width = 11000, .height = 300});
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::TextBox& Text1_0 = add<forms::TextBox>({.name = "Text1", .index = 0, .left = 120, .top = 840, .width = 1500, .height = 300});
    forms::TextBox& Text1_1 = add<forms::TextBox>({.name = "Text1", .index = 1, .left = 1740, .top = 840, .width = 1500, .height = 300});
    forms::TextBox& Text2 = add<forms::TextBox>({.name = "Text2", .left = 120, .top = 1200, .width = 3120, .height = 900});
    forms::ControlArray<forms::CommandButton>& Command1 = array<forms::CommandButton>("Command1");
    forms::CommandButton& Command1_0 = add<forms::CommandButton>({.name = "Command1", .index = 0, .caption = "对话", .left = 120, .top = 2200, .width = 1000, .height = 400});
    forms::CommandButton& Command1_1 = add<forms::CommandButton>({.name = "Command1", .index = 1, .caption = "退 出", .left = 1200, .top = 2200, .width = 1000, .height = 400});
    forms::CommandButton& Command2 = add<forms::CommandButton>({.name = "Command2", .caption = "选项", .left = 2280, .top = 2200, .width = 1000, .height = 400});
    forms::CommandButton& Command3 = add<forms::CommandButton>({.name = "Command3", .caption = "画图", .left = 120, .top = 2700, .width = 1000, .height = 400});
    forms::CommandButton& Command4 = add<forms::CommandButton>({.name = "Command4", .caption = "启动", .left = 1200, .top = 2700, .width = 1000, .height = 400});
    forms::Frame& Frame1 = add<forms::Frame>({.name = "Frame1", .caption = "甲组", .left = 120, .top = 3200, .width = 1500, .height = 1000});
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::OptionButton& Option1_0 = add<forms::OptionButton>({.name = "Option1", .index = 0, .caption = "一", .left = 120, .top = 240, .width = 1200, .height = 300, .container = &Frame1});
    forms::OptionButton& Option1_1 = add<forms::OptionButton>({.name = "Option1", .index = 1, .caption = "二", .left = 120, .top = 600, .width = 1200, .height = 300, .container = &Frame1});
    forms::Frame& Frame2 = add<forms::Frame>({.name = "Frame2", .caption = "乙组", .left = 1740, .top = 3200, .width = 1500, .height = 1000});
    forms::OptionButton& Option2 = add<forms::OptionButton>({.name = "Option2", .caption = "三", .left = 120, .top = 240, .width = 1200, .height = 300, .container = &Frame2});
    forms::CheckBox& Check1 = add<forms::CheckBox>({.name = "Check1", .caption = "计时", .left = 120, .top = 4300, .width = 1500, .height = 300});
    forms::ComboBox& Combo1 = add<forms::ComboBox>({.name = "Combo1", .left = 1740, .top = 4300, .width = 1500, .height = 300});
    forms::ListBox& List1 = add<forms::ListBox>({.name = "List1", .left = 120, .top = 4700, .width = 1500, .height = 900});
    forms::HScrollBar& HScroll1 = add<forms::HScrollBar>({.name = "HScroll1", .left = 1740, .top = 4700, .width = 1500, .height = 255});
    forms::VScrollBar& VScroll1 = add<forms::VScrollBar>({.name = "VScroll1", .left = 3000, .top = 5000, .width = 255, .height = 900});
    forms::DriveListBox& Drive1 = add<forms::DriveListBox>({.name = "Drive1", .left = 3500, .top = 4300, .width = 2000, .height = 300});
    forms::DirListBox& Dir1 = add<forms::DirListBox>({.name = "Dir1", .left = 3500, .top = 4700, .width = 2000, .height = 1000});
    forms::FileListBox& File1 = add<forms::FileListBox>({.name = "File1", .left = 5600, .top = 4700, .width = 2000, .height = 1000});
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .left = 3500, .top = 120, .width = 5060, .height = 2460});
    forms::PictureBox& Picture2 = add<forms::PictureBox>({.name = "Picture2", .left = 3500, .top = 2700, .width = 2060, .height = 1460});
    forms::Timer& Timer1 = add<forms::Timer>({.name = "Timer1"});
    forms::ProgressBar& ProgressBar1 = add<forms::ProgressBar>({.name = "ProgressBar1", .left = 5600, .top = 2700, .width = 2000, .height = 300});
    forms::Image& Image1 = add<forms::Image>({.name = "Image1", .left = 5600, .top = 3100, .width = 480, .height = 480});
    forms::Menu& mnuFile = add<forms::Menu>({.name = "mnuFile", .caption = "文件"});
    forms::Menu& mnuFileDialog = add<forms::Menu>({.name = "mnuFileDialog", .caption = "对话", .container = &mnuFile});
    forms::Menu& mnuFileExit = add<forms::Menu>({.name = "mnuFileExit", .caption = "结束", .container = &mnuFile});
    forms::Menu& mnuView = add<forms::Menu>({.name = "mnuView", .caption = "查看"});
    forms::Menu& mnuViewGrid = add<forms::Menu>({.name = "mnuViewGrid", .caption = "网格", .container = &mnuView});
    forms::Menu& mnuViewMore = add<forms::Menu>({.name = "mnuViewMore", .caption = "更多", .container = &mnuView});
    forms::Menu& mnuViewMoreHidden = add<forms::Menu>({.name = "mnuViewMoreHidden", .caption = "隐藏", .container = &mnuViewMore});

    int ticks = 0;      // the form's own data: kept over Hide and Unload
    int loads = 0;

    void on_load() override;
    void on_activate() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void on_unload(bool& cancel) override;
    void on_resize() override;
    void on_click() override;
    void on_mouse_down(int16_t button, int16_t shift, float x, float y) override;
    void on_mouse_move(int16_t button, int16_t shift, float x, float y) override;

private:
    void Command1_Click(int16_t index);
    void Text1_KeyDown(int16_t index, int16_t& key_code, int16_t shift);
};

class TestDialog : public forms::Form {
public:
    TestDialog();
    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .caption = "数值", .left = 120, .top = 120, .width = 1000, .height = 300});
    forms::TextBox& Text1 = add<forms::TextBox>({.name = "Text1", .left = 1200, .top = 120, .width = 1500, .height = 300});
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "确定", .left = 120, .top = 600, .width = 1000, .height = 400});
    forms::CommandButton& Command2 = add<forms::CommandButton>({.name = "Command2", .caption = "取消", .left = 1200, .top = 600, .width = 1000, .height = 400});
    forms::CommandButton& Command3 = add<forms::CommandButton>({.name = "Command3", .caption = "询问", .left = 120, .top = 1100, .width = 1000, .height = 400});
    forms::CommandButton& Command4 = add<forms::CommandButton>({.name = "Command4", .caption = "再开", .left = 1200, .top = 1100, .width = 1000, .height = 400});
    void on_load() override;
    void on_activate() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
};

class TestNested : public forms::Form {
public:
    TestNested();
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "关闭", .left = 120, .top = 120, .width = 1000, .height = 400});
    void on_activate() override;
};

// Loads and shows testform (the start of the test program).
void start();

}  // namespace forms_test
