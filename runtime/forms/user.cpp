#include "runtime/forms/user.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/forms/picture.h"
#include "runtime/forms/state.h"
#include "runtime/text/chars.h"
#include "runtime/text/codepage.h"

namespace forms::user {

using detail::state;

namespace {

// Runs one user action: handlers' End and run-time errors are caught, and a form that became
// active because another was hidden gets its Activate when the action has finished.
template <class Fn>
void act(Fn&& fn) {
    detail::guarded(fn);
    detail::guarded(detail::run_pending_activation);
}

bool is_text_kind(const Control& c) {
    return c.kind() == Kind::TextBox || (c.kind() == Kind::ComboBox && c.state().style != 2);
}

CommandButton* button_with(Form& f, bool CommandButton::*which) {
    for (auto& c : f.controls())
        if (c->kind() == Kind::CommandButton && static_cast<CommandButton&>(*c).*which && c->can_focus())
            return static_cast<CommandButton*>(c.get());
    return nullptr;
}

void raise_click(Control& c) {
    switch (c.kind()) {
    case Kind::OptionButton:
        if (!static_cast<OptionButton&>(c).value()) c.form().note_user_edit();
        static_cast<OptionButton&>(c).set_value(true);
        break;
    case Kind::CheckBox: {
        auto& box = static_cast<CheckBox&>(c);
        c.form().note_user_edit();
        box.set_value(box.value() == 1 ? 0 : 1);
        break;
    }
    default:
        if (c.Click) c.Click();
    }
}

void take_focus(Control& c) {
    if (c.can_focus()) c.set_focus();
}

// Runs fn on a text box or combo box as the kind that makes its text editing public.
template <class Fn>
void with_text(Control& c, Fn&& fn) {
    if (c.kind() == Kind::ComboBox) fn(static_cast<ComboBox&>(c));
    else fn(static_cast<TextBox&>(c));
}

// KeyAscii of a character: its code below 128, else its two-byte code-page-936 code as a
// (negative) Integer; 0 when the code page has no such character.
int16_t key_ascii(char32_t ch) {
    if (ch < 0x80) return static_cast<int16_t>(ch);
    try {
        std::string bytes = cp936::encode(text::utf8(ch));
        if (bytes.size() != 2) return 0;
        return static_cast<int16_t>((static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]));
    } catch (const cp936::CodepageError&) {
        return 0;
    }
}

// The character of a KeyAscii a handler set ("" when it stands for none).
std::string char_of_key_ascii(int16_t ascii) {
    if (ascii > 0 && ascii < 0x80) return std::string(1, static_cast<char>(ascii));
    auto code = static_cast<uint16_t>(ascii);
    std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    try {
        return cp936::decode(bytes);
    } catch (const cp936::CodepageError&) {
        return "";
    }
}

// Backspace and Delete in a text box or combo box: the selection, else the character before
// (or after) the caret.
template <class Box>
void delete_char(Box& box, bool before) {
    if (box.sel_length() == 0) {
        auto select = [&box](int32_t from, int32_t length) {
            box.set_sel_start(from);
            box.set_sel_length(length);
        };
        int32_t caret = box.sel_start();
        if (before && caret == 0) return;
        // A line break CR LF goes whole.
        if (before && caret >= 2) select(caret - 2, 2);
        if (!before) select(caret, 2);
        if (box.sel_text() != "\r\n") select(before ? caret - 1 : caret, 1);
        if (box.sel_length() == 0) return;   // the caret is at the end
    }
    box.set_sel_text("");
}

// What a text box or combo box does with a character it was given (after KeyPress) or with
// Delete: true when the box took the key.
bool edit(Control& c, int16_t key_code, int16_t ascii, const std::string& typed) {
    if (!is_text_kind(c)) return false;
    bool takes = ascii == 8 || (ascii == 13 && c.state().multi_line) || (ascii == 0 && key_code == vbKeyDelete) ||
                 !typed.empty();
    if (!takes || c.state().locked) return takes;
    c.form().note_user_edit();
    with_text(c, [&](auto& box) {
        if (ascii == 8) delete_char(box, true);
        else if (ascii == 0 && key_code == vbKeyDelete) delete_char(box, false);
        else if (ascii == 13) box.set_sel_text("\r\n");
        else box.set_sel_text(typed);
    });
    return true;
}

}  // namespace

int16_t key_code_of(char32_t ch) {
    if (ch >= 'a' && ch <= 'z') return static_cast<int16_t>(ch - 'a' + 'A');
    if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return static_cast<int16_t>(ch);
    if (ch == vbKeyBack || ch == vbKeyTab || ch == vbKeyReturn || ch == vbKeyEscape || ch == vbKeySpace)
        return static_cast<int16_t>(ch);
    static constexpr std::string_view shifted_digits = ")!@#$%^&*(";
    static constexpr std::pair<std::string_view, int16_t> punctuation[] = {
        {";:", 186}, {"=+", 187}, {",<", 188}, {"-_", 189}, {".>", 190}, {"/?", 191},
        {"`~", 192}, {"[{", 219}, {"\\|", 220}, {"]}", 221}, {"'\"", 222}};
    if (ch >= 0x80) return 0;
    const char c = static_cast<char>(ch);
    if (const size_t at = shifted_digits.find(c); at != std::string_view::npos) return static_cast<int16_t>('0' + at);
    for (const auto& [chars, code] : punctuation)
        if (chars.find(c) != std::string_view::npos) return code;
    return 0;
}

bool can_act(const Form& f, std::string& why) {
    if (state().ending) {
        why = "the program has ended";
        return false;
    }
    if (!f.loaded() || !f.visible()) {
        why = "form " + f.name() + " is not shown";
        return false;
    }
    if (!f.enabled()) {
        why = "form " + f.name() + " is disabled";
        return false;
    }
    auto& modal = state().modal;
    if (!modal.empty() && modal.back() != &f) {
        why = "form " + f.name() + " is behind the modal form " + modal.back()->name();
        return false;
    }
    return true;
}

bool can_act(const Control& c, std::string& why) {
    if (!can_act(c.form(), why)) return false;
    for (const Control* p = &c; p; p = p->container()) {
        if (!p->visible()) {
            why = p->ref() + " is hidden";
            return false;
        }
        if (!p->enabled()) {
            why = p->ref() + " is disabled";
            return false;
        }
    }
    return true;
}

void click(Control& c) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&c] {
        take_focus(c);
        raise_click(c);
    });
}

void dblclick(Control& c) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&c] {
        take_focus(c);
        raise_click(c);
        if (c.DblClick) c.DblClick();
    });
}

void dblclick_after_click(Control& c) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&c] {
        take_focus(c);
        if (c.DblClick) c.DblClick();
    });
}

void type_text(Control& c, const std::string& text) {
    std::string why;
    if (!can_act(c, why) || !is_text_kind(c) || c.state().locked) return;
    act([&c, &text] {
        take_focus(c);
        with_text(c, [&c, &text](auto& box) {
            if (box.text() != text) c.form().note_user_edit();
            box.set_text(text);
            box.set_sel_start(INT32_MAX);
        });
    });
}

void select(Control& c, int32_t start, int32_t length) {
    std::string why;
    if (!can_act(c, why) || !is_text_kind(c)) return;
    act([&] {
        with_text(c, [&](auto& box) {
            box.set_sel_start(start);
            box.set_sel_length(length);
        });
    });
}

void key(Control& c, int16_t key_code, char32_t ch, int16_t shift) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&c, key_code, ch, shift] {
        take_focus(c);
        Form& form = c.form();
        if (key_code == vbKeyTab) {
            // Tab moves the focus; the controls do not see the key.
            if (Control* next = form.next_in_tab_order(&c)) next->set_focus();
            return;
        }
        int16_t code = key_code;
        if (key_code != 0) {
            if (form.key_preview) form.on_key_down(code, shift);
            if (c.KeyDown) c.KeyDown(code, shift);
            if (state().ending) return;
        }
        int16_t ascii = ch != 0 ? key_ascii(ch) : 0;
        std::string typed = ch >= 32 && ch != 127 ? text::utf8(ch) : "";
        if (ascii != 0) {
            int16_t given = ascii;
            if (form.key_preview) form.on_key_press(ascii);
            if (c.KeyPress) c.KeyPress(ascii);
            if (state().ending) return;
            if (ascii != given) typed = ascii >= 32 || ascii < 0 ? char_of_key_ascii(ascii) : "";
        }
        bool typed_in = edit(c, code, ascii, typed);
        if (state().ending) return;
        if (key_code == 0) return;
        if (c.KeyUp) c.KeyUp(code, shift);
        if (state().ending || typed_in) return;
        // Keys the control itself acts on.
        if (c.kind() == Kind::CommandButton && (key_code == vbKeyReturn || key_code == vbKeySpace)) {
            raise_click(c);
        } else if ((c.kind() == Kind::OptionButton || c.kind() == Kind::CheckBox) && key_code == vbKeySpace) {
            raise_click(c);
        } else if ((key_code == vbKeyUp || key_code == vbKeyDown) &&
                   (c.kind() == Kind::ListBox || c.kind() == Kind::ComboBox || c.kind() == Kind::FileListBox)) {
            auto& list = static_cast<ListControl&>(c);
            int32_t i = list.list_index() + (key_code == vbKeyUp ? -1 : 1);
            if (i >= 0 && i < list.list_count()) list.set_list_index(i);
        } else if (key_code == vbKeyReturn) {
            if (CommandButton* b = button_with(form, &CommandButton::is_default)) raise_click(*b);
        } else if (key_code == vbKeyEscape) {
            if (CommandButton* b = button_with(form, &CommandButton::is_cancel)) raise_click(*b);
        }
    });
}

void choose(Control& c, int32_t index) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&c, index] {
        take_focus(c);
        switch (c.kind()) {
        case Kind::DirListBox: {
            auto& dir = static_cast<DirListBox&>(c);
            dir.set_path(dir.list(index));
            break;
        }
        case Kind::DriveListBox: {
            auto& drive = static_cast<DriveListBox&>(c);
            drive.set_drive(drive.list(index));
            break;
        }
        default: {
            auto& list = static_cast<ListControl&>(c);
            // Choosing the item already chosen is a click all the same.
            if (list.list_index() == index) {
                if (list.Click) list.Click();
            } else {
                c.form().note_user_edit();
                list.set_list_index(index);
            }
        }
        }
    });
}

void scroll(Control& c, int32_t value) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&c, value] {
        take_focus(c);
        static_cast<ScrollBar&>(c).set_value(static_cast<int16_t>(value));
    });
}

void mouse_down(Control& c, int16_t button, int16_t shift, float x, float y) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&] {
        take_focus(c);
        if (c.MouseDown) c.MouseDown(button, shift, x, y);
    });
}

void mouse_move(Control& c, int16_t button, int16_t shift, float x, float y) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&] {
        if (c.MouseMove) c.MouseMove(button, shift, x, y);
    });
}

void mouse_up(Control& c, int16_t button, int16_t shift, float x, float y) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&] {
        if (c.MouseUp) c.MouseUp(button, shift, x, y);
    });
}

void click(Form& f) {
    std::string why;
    if (!can_act(f, why)) return;
    act([&f] { f.on_click(); });
}

void mouse_down(Form& f, int16_t button, int16_t shift, float x, float y) {
    std::string why;
    if (!can_act(f, why)) return;
    act([&] { f.on_mouse_down(button, shift, x, y); });
}

void mouse_move(Form& f, int16_t button, int16_t shift, float x, float y) {
    std::string why;
    if (!can_act(f, why)) return;
    act([&] { f.on_mouse_move(button, shift, x, y); });
}

void focus(Control& c) {
    std::string why;
    if (!can_act(c, why)) return;
    act([&c] { take_focus(c); });
}

void activate(Form& f) {
    std::string why;
    if (!can_act(f, why)) return;
    act([&f] { detail::activate(f); });
}

void close(Form& f) {
    std::string why;
    if (!can_act(f, why)) return;
    act([&f] { f.unload(UnloadMode::Form); });
}

void resize(Form& f, float width, float height) {
    if (!f.loaded()) return;
    act([&] { f.user_resized(width, height); });
}

void moved(Form& f, float left, float top) {
    if (!f.loaded()) return;
    act([&] { f.user_moved(left, top); });
}

void tick(Timer& t) {
    if (!t.running() || state().ending) return;
    act([&t] {
        if (t.Tick) t.Tick();
    });
}

}  // namespace forms::user
