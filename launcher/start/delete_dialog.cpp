#include "launcher/start/delete_dialog.h"

Form1_1::Form1_1() : Form("Form1_1", "文件部分或全部删除") {
    set_border_style(forms::vbFixedDialog);
    Option1.on_click([this](int16_t index) { Option1_Click(index); });
    Command1.Click = [this] { Command1_Click(); };
}

forms::OptionButton& Form1_1::option(int16_t index, const char* caption) {
    return add<forms::OptionButton>({.name = "Option1", .index = index, .caption = caption, .left = 480,
                                     .top = 480.0f + 540.0f * index, .width = 9000, .height = 375,
                                     .container = &Frame1});
}

void Form1_1::on_load() {
    const float w = forms::Screen::Width() * 0.7f;
    const float h = forms::Screen::Height() * 0.4f;
    move((forms::Screen::Width() - w) / 2, (forms::Screen::Height() - h) / 2, w, h);
    delet = 0;
}

void Form1_1::Option1_Click(int16_t index) {
    delet = index;
    if (index == 0) unload();
}

void Form1_1::Command1_Click() { unload(); }
