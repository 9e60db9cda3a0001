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
// A whole double click: Click first (as the first click of it), then DblClick.
void dblclick(Control& c);
// Only the DblClick of a double click, for a desktop that has already delivered its first
// click (Click, a list's choice) as the user pressed the button the first time.
void dblclick_after_click(Control& c);
// Replace the whole text of a text box or combo box as typed (Change when it differs); the
// caret goes to the end. For edits that are not single keys (pasting, cutting, undoing).
void type_text(Control& c, const std::string& text);
// The user put the caret (start, length 0) or selected text in a text box or combo box:
// SelStart and SelLength, in characters (a line break CR LF counts two). No event runs.
void select(Control& c, int32_t start, int32_t length);
// A key: KeyDown, KeyPress (when the key has a character), the edit, KeyUp. key_code is the
// key code (8 Backspace, 13 Enter, 9 Tab, 27 Escape, 38 Up, 40 Down, 46 Delete, 'A'..'Z',
// '0'..'9'); 0 for a character that came without a key of its own (an input method's
// text): then only KeyPress and the edit run. ch is the character (0 for none). KeyPress
// gets KeyAscii: the character's code, for a character beyond ASCII its code-page-936 code
// (negative, as an Integer); the handler may change it or cancel it with 0. In a text box
// or editable combo box the character then replaces the selection (SelStart, SelLength)
// and the caret follows it; Backspace deletes the selection or the character before the
// caret, Delete (no KeyPress) the selection or the character after it; Enter adds a line
// break only in a multi-line box; each edit runs Change. Tab moves the focus by TabIndex;
// Enter on a control that does not use it clicks the form's default button, Escape its
// cancel button. The control gets the focus first.
void key(Control& c, int16_t key_code, char32_t ch, int16_t shift = 0);
// The key code (KeyDown) of the key that types a character on a US keyboard: a letter gives
// its capital's code, a digit and the character on that digit's shifted key the digit's code
// ("%" is '5'), a blank 32, the punctuation keys their own codes with or without shift
// (";" 186, "=" 187, "," 188, "-" 189, "." 190, "/" 191, "`" 192, "[" 219, "\\" 220,
// "]" 221, "'" 222); a control character (Enter 13, Tab 9, Escape 27, Backspace 8) its own
// code; 0 for a character no key types alone (a Chinese character).
int16_t key_code_of(char32_t ch);
// Choose item i of a list, combo, file, folder or drive list.
void choose(Control& c, int32_t index);
// Move a scroll bar to a value (Change).
void scroll(Control& c, int32_t value);
// Mouse events in the control's scale (twips, or a picture box's user scale).
void mouse_down(Control& c, int16_t button, int16_t shift, float x, float y);
void mouse_move(Control& c, int16_t button, int16_t shift, float x, float y);
void mouse_up(Control& c, int16_t button, int16_t shift, float x, float y);
// The mouse on a form itself, not on a control: Form_Click, Form_MouseDown, Form_MouseMove,
// in the form's scale (twips from the top-left corner of its inner area).
void click(Form& f);
void mouse_down(Form& f, int16_t button, int16_t shift, float x, float y);
void mouse_move(Form& f, int16_t button, int16_t shift, float x, float y);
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
