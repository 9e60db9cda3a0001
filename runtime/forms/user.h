// The user's actions, as a desktop reports them. Every event of the program runs through
// these functions, so both desktops raise events in the same order with the same effects.
// Each function catches the end of the program (forms::End) and run-time errors of the
// handlers, so a desktop's event loop never sees an exception.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/forms/control.h"
#include "runtime/forms/form.h"

namespace forms::user {

// False, with the reason, when the user cannot act on the control now: its form is not
// shown, it or one of its containers is hidden or disabled, or a modal form other than its
// own is showing. The action functions below do nothing in that case.
bool can_act(const Control& c, std::string& why);
bool can_act(const Form& f, std::string& why);

// Click: command button (Click), option button (marks it: Click when it was not marked),
// check box (toggles 0 <-> 1, then Click), label, frame, picture box, image (Click),
// menu item (Click; a menu with items only opens). Disabled or hidden controls do nothing.
void click(Control& c);
void dblclick(Control& c);    // Click first for lists/option buttons as a real double click does, then DblClick
// Replace the text of a text box or combo box as typed (Change when it differs).
void type_text(Control& c, const std::string& text);
// A key: KeyDown, KeyPress (when the key has a character), KeyUp. key_code is the key code
// (13 Enter, 9 Tab, 27 Escape, 38 Up, 40 Down, 'A'..'Z', '0'..'9'); ch is the character
// (0 for none). A KeyPress that is not cancelled types ch into a text box or combo box
// (Enter adds a line break only in a multi-line box; Backspace deletes the last character);
// Tab moves the focus by TabIndex; Enter on a control that does not use it clicks the
// form's default button, Escape its cancel button. The control gets the focus first.
void key(Control& c, int16_t key_code, char32_t ch, int16_t shift = 0);
// Choose item i of a list, combo, file, folder or drive list.
void choose(Control& c, int32_t index);
// Move a scroll bar to a value (Change).
void scroll(Control& c, int32_t value);
// Mouse events in the control's scale (twips, or a picture box's user scale).
void mouse_down(Control& c, int16_t button, int16_t shift, float x, float y);
void mouse_move(Control& c, int16_t button, int16_t shift, float x, float y);
void mouse_up(Control& c, int16_t button, int16_t shift, float x, float y);
// The user moved the focus to a control (LostFocus / GotFocus).
void focus(Control& c);
// The user activated a window (Activate when it was not the active form).
void activate(Form& f);
// The user closed a window with its close box: QueryUnload (UnloadMode Form), Unload.
void close(Form& f);
// The user resized a window (outer size in twips): Resize.
void resize(Form& f, float width, float height);
// The user moved a window.
void moved(Form& f, float left, float top);
// A timer tick.
void tick(Timer& t);

}  // namespace forms::user
