// drosinkalvet's window: the precast widths of the current project's T girders, per section
// type and girder, in a read-only table, with "返回" to close it.
#pragma once

#include "runtime/forms/forms.h"

namespace precast {

class T_precast : public forms::Form {
public:
    T_precast();

private:
    void on_load() override;
    void Command1_Click();

    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .left = 120, .top = 120, .width = 8400, .height = 300});
    forms::TextBox& Text1 = add<forms::TextBox>({.name = "Text1", .left = 120, .top = 540, .width = 8400, .height = 4800});
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "返回", .left = 3720, .top = 5520, .width = 1200, .height = 420});
};

}  // namespace precast
