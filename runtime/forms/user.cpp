#include "runtime/forms/user.h"

#include <cstdint>

#include "runtime/forms/picture.h"
#include "runtime/forms/state.h"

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
        static_cast<OptionButton&>(c).set_value(true);
        break;
    case Kind::CheckBox: {
        auto& box = static_cast<CheckBox&>(c);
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

// The text of a text box or combo box as the user leaves it, the caret at its end.
void replace_text(Control& c, const std::string& text) {
    if (c.kind() == Kind::ComboBox) {
        static_cast<ComboBox&>(c).set_text(text);
        return;
    }
    auto& box = static_cast<TextBox&>(c);
    box.set_text(text);
    box.set_sel_start(INT32_MAX);
}

// What an accepted KeyPress does to a text box or combo box.
void type_char(Control& c, int16_t ascii, char32_t ch) {
    if (!is_text_kind(c) || c.state().locked) return;
    std::string text = c.state().text;
    if (ascii == 8) {
        if (text.empty()) return;
        size_t i = text.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
        text.erase(i);
    } else if (ascii == 13) {
        if (!c.state().multi_line) return;
        text += "\r\n";
    } else if (ch >= 32) {
        // The character as UTF-8.
        char32_t u = ch;
        if (u < 0x80) text += static_cast<char>(u);
        else if (u < 0x800) {
            text += static_cast<char>(0xC0 | (u >> 6));
            text += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            text += static_cast<char>(0xE0 | (u >> 12));
            text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (u >> 18));
            text += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (u & 0x3F));
        }
    } else {
        return;
    }
    replace_text(c, text);
}

}  // namespace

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

void type_text(Control& c, const std::string& text) {
    std::string why;
    if (!can_act(c, why) || !is_text_kind(c) || c.state().locked) return;
    act([&c, &text] {
        take_focus(c);
        replace_text(c, text);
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
        if (form.key_preview) form.on_key_down(code, shift);
        if (c.KeyDown) c.KeyDown(code, shift);
        if (state().ending) return;
        int16_t ascii = ch > 0 && ch < 0x80 ? static_cast<int16_t>(ch) : 0;
        bool typed = false;
        if (ascii != 0) {
            if (form.key_preview) form.on_key_press(ascii);
            if (c.KeyPress) c.KeyPress(ascii);
            if (state().ending) return;
            if (ascii != 0) {
                type_char(c, ascii, ascii == static_cast<int16_t>(ch) ? ch : static_cast<char32_t>(ascii));
                typed = is_text_kind(c) && (ascii != 13 || c.state().multi_line);
            }
        } else if (ch >= 0x80) {
            type_char(c, 0, ch);
            typed = true;
        }
        if (c.KeyUp) c.KeyUp(code, shift);
        if (state().ending || typed) return;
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
