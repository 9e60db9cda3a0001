// The deletion dialog Form1_1: which kind of deletion the user wants for the project shown in
// the start window. Shown modally; `delet` holds the option clicked while it was shown.
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"

class Form1_1 : public forms::Form {
public:
    Form1_1();

    // Index of the option clicked while the dialog was shown; 0 when "确定" closed it first.
    int16_t delet = 0;

private:
    void on_load() override;
    void Option1_Click(int16_t index);
    void Command1_Click();

    forms::Frame& Frame1 = add<forms::Frame>({.name = "Frame1", .caption = "将当前文件部分或全部删除",
                                              .left = 360, .top = 240, .width = 9960, .height = 2760});
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::OptionButton& Option1_0 = option(0, "不作任何删除，退出");
    forms::OptionButton& Option1_1 = option(1, "全部删除，并且在已建文件列表中删除该文件名");
    forms::OptionButton& Option1_2 =
        option(2, "保留原始数据，删除全部计算生成文件，在已建文件列表中保留该文件名");
    forms::OptionButton& Option1_3 = option(3, "只删除全部预应力原始数据和生成数据文件");
    forms::CommandButton& Command1 = add<forms::CommandButton>(
        {.name = "Command1", .caption = "确定", .left = 4560, .top = 3240, .width = 1560, .height = 495});

    forms::OptionButton& option(int16_t index, const char* caption);
};
