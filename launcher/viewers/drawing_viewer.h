// The drawing-script viewer Form3: draws a drawing script of the project fitted to the window,
// enlarges, reduces and restores it, scrolls, and switches to the project's other scripts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "project/drawing_script.h"
#include "launcher/viewers/viewer_inputs.h"
#include "runtime/forms/forms.h"

class Form3 : public forms::Form {
public:
    Form3();

    launcher::ViewerInputs inputs;         // set before the window is shown
    std::function<void()> show_main_window;  // "返回主菜单"

private:
    void on_load() override;
    void on_activate() override;
    void on_resize() override;

    void Timer2_Timer();
    void File1_Click();
    void Restore_Click();
    void Enlarge_Click();
    void Reduce_Click();
    void Return_Click();
    void scroll_to_start();
    void set_scroll_ranges();
    void set_drawing_scale();
    // Reads the current script; false when it cannot be read.
    bool read_script();
    void extents_pass();
    void drawing_pass();

    forms::Menu& menu(const char* name, const char* caption, forms::Control* parent = nullptr, bool enabled = true);

    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .left = 0, .top = 30, .width = 66196, .height = 41000});
    forms::HScrollBar& HScroll1 = add<forms::HScrollBar>({.name = "HScroll1"});
    forms::VScrollBar& VScroll1 = add<forms::VScrollBar>({.name = "VScroll1"});
    forms::FileListBox& File1 = add<forms::FileListBox>({.name = "File1", .index = 1, .left = 5400, .top = 0, .width = 1815, .height = 3690});
    forms::Timer& Timer2 = add<forms::Timer>({.name = "Timer2"});

    std::string current_;                 // the script shown
    std::vector<std::string> lines_;
    project::ScriptCheck check_;
    project::Extents extents_;            // Xmax and Ymax of the extents pass
    double fit_ = 1;                      // the fit factor f
    int32_t text_offset_ = 0;             // k, added to the text sizes
    bool first_draw_ = false;
};
