// The start window form1 of the launcher: the project list, a new or existing project, its
// folder, the save-as copy of the bundles, the deletion of project files and the confirmation
// that makes the project current and splits its bundles.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "project/input_session.h"
#include "project/project_list.h"
#include "runtime/forms/forms.h"

class form1 : public forms::Form {
public:
    form1();

    // Shows the main window; set by the program before the start window is shown.
    std::function<void()> show_main_window;
    // True when no calculation runs, none on the project of the folder and stem given (another
    // launcher's, or an engine a launcher that ended left at work there); otherwise tells the
    // user and gives false. Confirming a project and deleting project files ask it before they
    // write anything. Set by the program.
    std::function<bool(const std::string& folder, const std::string& stem)> calculation_idle;

private:
    using Button = forms::CommandButton;
    using Label = forms::Label;
    using Text = forms::TextBox;

    void on_load() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Command9_Click();
    void Text1_KeyDown(int16_t key_code);
    void Text2_KeyDown(int16_t key_code);
    void show_folder_choice(float left, const char* mode);
    void set_folder_mode(const std::string& mode);
    void Drive1_Change();
    void Dir1_Change();
    void Command2_Click();
    void Combo1_Click();
    void Command8_Click();
    void Command5_Click();
    void Command6_Click();
    void Command1_Click(int16_t index);

    // Steps of the OK command; each returns false after telling the user why it stopped.
    bool accept_title_and_folder();
    bool create_new_folder();
    bool copy_bundles();
    bool make_project_current();
    void split_bundles();
    void complete_input_writes();

    bool may_write_project();  // the project the boxes name
    bool hold_project(project::CommandHold& hold, const char* command);
    void fill_project_list();
    void show_list_count();
    bool boxes_confirmed() const;
    void show_entry_1();
    void show_messages(const std::vector<std::string>& messages);

    Label& label(const char* name, const char* caption, float left, float top, float width, float height);
    Button& button(const char* name, int16_t index, const char* caption, float left, float top, float width,
                   float height = 495);
    Text& text_box(const char* name, float top, float width);

    Label& Label3 = label("Label3", "曲线梁桥设计计算程序", 3600, 360, 8160, 720);
    Label& Label1 = label("Label1", "", 11520, 120, 3480, 300);
    Label& Label4 = label("Label4", "", 960, 480, 1800, 480);
    Label& Label6 = label("Label6", "      文件主名", 960, 1560, 1800, 300);
    Text& Text1 = text_box("Text1", 1500, 1200);
    Label& Label7 = label("Label7", "      工程全称", 960, 2040, 1800, 300);
    Text& Text2 = text_box("Text2", 1980, 9000);
    Label& Label8 = label("Label8", "       存放位置", 960, 2520, 1800, 300);
    Text& Text3 = text_box("Text3", 2460, 9000);
    Button& Command9 = button("Command9", -1, "新建文件", 12240, 1440, 2160);
    Button& Command2 = button("Command2", -1, "已建文件", 12240, 2040, 2160);
    // Below the folder box and above the drive list, so that they cover nothing the user types.
    Button& Command4 = button("Command4", -1, "存放于新建文件夹", 960, 2880, 2640, 360);
    Button& Command3 = button("Command3", -1, "存放于已有文件夹", 3840, 2880, 2640, 360);
    forms::DriveListBox& Drive1 = add<forms::DriveListBox>(
        {.name = "Drive1", .left = 3840, .top = 3240, .width = 2640, .height = 300});
    forms::DirListBox& Dir1 = add<forms::DirListBox>(
        {.name = "Dir1", .left = 3840, .top = 3600, .width = 2640, .height = 2760});
    // Beside the folder list of a new folder (where the list of an existing one stands).
    Label& Label11 = label("Label11", "请在存放位置框中路径的末尾输入“/”和新建文件夹名，点击[确定]时建立该文件夹", 3840,
                           3360, 3240, 900);
    Label& Label9 = label("Label9", "  已建文件列表", 7200, 3480, 6000, 300);
    Label& Label10 = label("Label10", "文件主名                 工程全称  ", 7200, 3840, 6000, 300);
    forms::ComboBox& Combo1 = add<forms::ComboBox>(
        {.name = "Combo1", .left = 7200, .top = 4200, .width = 7200, .height = 300});
    forms::ControlArray<Button>& Command1 = array<Button>("Command1");
    // Below the project list opened at its full height, so that it covers none of them.
    Button& Command8 = button("Command8", -1, "另外存放", 960, 8880, 2160);
    Button& Command6 = button("Command6", -1, "将当前文件部分或全部删除", 3360, 8880, 3600);
    Button& Command5 = button("Command5", -1, "确定", 7200, 8880, 2160);
    Button& Command1_0 = button("Command1", 0, "下页", 9600, 8880, 2160);
    Button& Command1_2 = button("Command1", 2, "退 出", 12000, 8880, 2160);
    forms::Timer& Timer1 = add<forms::Timer>({.name = "Timer1"});
    forms::Timer& Timer2 = add<forms::Timer>({.name = "Timer2"});

    // State of the window, reset when it loads.
    std::vector<project::ProjectEntry> list_;
    std::string FolderMode;     // "", "OLD" or "NEW"
    bool SaveAsFlag = false;
    std::string SaveAsName, SaveAsFolder;
    int greeting_phase_ = 0;
};
