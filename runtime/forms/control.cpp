#include "runtime/forms/control.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/forms/desktop.h"
#include "runtime/forms/form.h"
#include "runtime/forms/state.h"
#include "runtime/text/chars.h"
#include "runtime/text/numbers.h"

namespace forms {

const char* kind_name(Kind kind) {
    switch (kind) {
    case Kind::Label: return "Label";
    case Kind::TextBox: return "TextBox";
    case Kind::CommandButton: return "CommandButton";
    case Kind::Frame: return "Frame";
    case Kind::OptionButton: return "OptionButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::ComboBox: return "ComboBox";
    case Kind::ListBox: return "ListBox";
    case Kind::PictureBox: return "PictureBox";
    case Kind::HScrollBar: return "HScrollBar";
    case Kind::VScrollBar: return "VScrollBar";
    case Kind::Timer: return "Timer";
    case Kind::FileListBox: return "FileListBox";
    case Kind::DirListBox: return "DirListBox";
    case Kind::DriveListBox: return "DriveListBox";
    case Kind::Menu: return "Menu";
    case Kind::ProgressBar: return "ProgressBar";
    case Kind::Image: return "Image";
    case Kind::CommonDialog: return "CommonDialog";
    }
    return "?";
}

// ---- Control ----------------------------------------------------------------------------

Control::Control(Form& form, Kind kind, std::string name, int16_t index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

std::string Control::ref() const {
    std::string r = form_->name() + "." + name_;
    if (index_ >= 0) r += "(" + std::to_string(index_) + ")";
    return r;
}

void Control::changed(Property p) {
    if (form_->loaded() && has_desktop()) desktop().control_changed(*this, p);
}

void Control::raise(const std::function<void()>& handler) {
    if (handler) handler();
}

void Control::set_enabled(bool on) {
    if (s_.enabled == on) return;
    s_.enabled = on;
    changed(Property::Enabled);
    if (kind_ == Kind::Timer && form_->loaded() && has_desktop())
        desktop().timer_changed(static_cast<forms::Timer&>(*this));
}

void Control::set_visible(bool on) { update(&ControlState::visible, on, Property::Visible); }

void Control::set_left(float v) { move(v, s_.top, s_.width, s_.height); }
void Control::set_top(float v) { move(s_.left, v, s_.width, s_.height); }
void Control::set_width(float v) { move(s_.left, s_.top, v, s_.height); }
void Control::set_height(float v) { move(s_.left, s_.top, s_.width, v); }
void Control::move(float left, float top) { move(left, top, s_.width, s_.height); }

void Control::move(float left, float top, float width, float height) {
    if (width < 0 || height < 0) throw std::invalid_argument("Invalid property value");
    if (left == s_.left && top == s_.top && width == s_.width && height == s_.height) return;
    s_.left = left;
    s_.top = top;
    s_.width = width;
    s_.height = height;
    geometry_changed();
    changed(Property::Geometry);
}

void Control::set_back_color(Color c) { update(&ControlState::back_color, c, Property::Colors); }

void Control::set_fore_color(Color c) { update(&ControlState::fore_color, c, Property::Colors); }

void Control::set_font(const Font& f) { update(&ControlState::font, f, Property::Font); }

void Control::set_font_name(const std::string& name) {
    Font f = s_.font;
    f.name = name;
    set_font(f);
}

void Control::set_font_size(float points) {
    Font f = s_.font;
    f.size = points;
    set_font(f);
}

void Control::set_font_bold(bool on) {
    Font f = s_.font;
    f.bold = on;
    set_font(f);
}

void Control::set_tab_index(int16_t i) {
    form_->set_tab_order(*this, i);
}

namespace {

bool focusable(Kind k) {
    switch (k) {
    case Kind::TextBox: case Kind::CommandButton: case Kind::OptionButton: case Kind::CheckBox:
    case Kind::ComboBox: case Kind::ListBox: case Kind::PictureBox: case Kind::HScrollBar:
    case Kind::VScrollBar: case Kind::FileListBox: case Kind::DirListBox: case Kind::DriveListBox:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool Control::can_focus() const {
    if (!focusable(kind_) || !form_->loaded() || !form_->visible() || !form_->enabled()) return false;
    for (const Control* c = this; c; c = c->container())
        if (!c->s_.visible || !c->s_.enabled) return false;
    return true;
}

void Control::set_focus() {
    // Asking for the focus where none can be had is ignored rather than ending the program.
    if (!can_focus()) return;
    Control* old = form_->active_control();
    if (old == this) return;
    form_->set_focus_control(this);
    if (has_desktop()) desktop().focus_changed(*this);
    if (old) raise(old->LostFocus);
    raise(GotFocus);
}

bool Control::has_focus() const {
    return form_->active_control() == this && active_form() == form_;
}

namespace {

std::string yes_no(bool b) { return b ? "True" : "False"; }
std::string num(float v) { return vb::CStr(v); }
std::string num(int32_t v) { return vb::CStr(v); }

}  // namespace

std::vector<std::pair<std::string, std::string>> Control::properties() const {
    std::vector<std::pair<std::string, std::string>> p;
    auto add = [&p](const char* n, std::string v) { p.emplace_back(n, std::move(v)); };
    switch (kind_) {
    case Kind::Label: case Kind::CommandButton: case Kind::Frame: case Kind::Menu:
        add("Caption", s_.caption);
        break;
    case Kind::OptionButton:
        add("Caption", s_.caption);
        add("Value", yes_no(s_.value != 0));
        break;
    case Kind::CheckBox:
        add("Caption", s_.caption);
        add("Value", num(s_.value));
        break;
    case Kind::TextBox:
        add("Text", s_.text);
        break;
    case Kind::ComboBox:
        add("Text", s_.text);
        [[fallthrough]];
    case Kind::ListBox: case Kind::FileListBox: case Kind::DirListBox: case Kind::DriveListBox:
        add("ListIndex", num(s_.list_index));
        add("ListCount", num(static_cast<int32_t>(s_.list.size())));
        if (kind_ == Kind::FileListBox || kind_ == Kind::DirListBox) add("Path", s_.path);
        if (kind_ == Kind::FileListBox) {
            add("Pattern", s_.pattern);
            add("FileName", s_.list_index >= 0 && s_.list_index < static_cast<int32_t>(s_.list.size())
                                ? s_.list[s_.list_index] : "");
        }
        if (kind_ == Kind::DriveListBox) add("Drive", s_.path);
        break;
    case Kind::HScrollBar: case Kind::VScrollBar:
        add("Value", num(s_.value));
        add("Min", num(s_.min));
        add("Max", num(s_.max));
        break;
    case Kind::Timer:
        add("Interval", num(s_.interval));
        break;
    case Kind::ProgressBar:
        add("Value", num(s_.fvalue));
        add("Min", num(s_.fmin));
        add("Max", num(s_.fmax));
        break;
    case Kind::Image:
        add("Picture", s_.path);
        break;
    case Kind::PictureBox: case Kind::CommonDialog:
        break;
    }
    add("Enabled", yes_no(s_.enabled));
    if (kind_ == Kind::Menu) add("Checked", yes_no(s_.checked));
    if (kind_ == Kind::Timer || kind_ == Kind::CommonDialog) return p;
    add("Visible", yes_no(s_.visible));
    if (kind_ == Kind::Menu) return p;
    add("Left", num(s_.left));
    add("Top", num(s_.top));
    add("Width", num(s_.width));
    add("Height", num(s_.height));
    if (focusable(kind_)) add("TabIndex", num(static_cast<int32_t>(s_.tab_index)));
    return p;
}

bool Control::property_text(const std::string& name, std::string& out) const {
    // List(i) of list kinds.
    if (name.size() > 5 && detail::same_name(name.substr(0, 5), "List(") && name.back() == ')') {
        try {
            size_t used = 0;
            std::string digits = name.substr(5, name.size() - 6);
            int32_t i = std::stoi(digits, &used);
            if (used != digits.size()) return false;
            auto* list = dynamic_cast<const ListControl*>(this);
            out = list ? list->list(i) : "";
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    std::vector<std::pair<std::string, std::string>> extra;
    for (auto& [n, v] : properties())
        if (detail::same_name(n, name)) {
            out = v;
            return true;
        }
    auto yes = [](bool b) { return std::string(b ? "True" : "False"); };
    const std::pair<const char*, std::string> more[] = {
        {"BackColor", num(static_cast<int32_t>(s_.back_color))},
        {"ForeColor", num(static_cast<int32_t>(s_.fore_color))},
        {"FontName", s_.font.name},
        {"FontSize", num(s_.font.size)},
        {"FontBold", yes(s_.font.bold)},
        {"MultiLine", yes(s_.multi_line)},
        {"ScrollBars", num(static_cast<int32_t>(s_.scroll_bars))},
        {"Locked", yes(s_.locked)},
        {"SelStart", num(s_.sel_start)},
        {"SelLength", num(s_.sel_length)},
        {"Tag", s_.tag},
        {"HasFocus", yes(has_focus())},
    };
    for (auto& [n, v] : more)
        if (detail::same_name(n, name)) {
            out = v;
            return true;
        }
    return false;
}

void Control::restore_design() { s_ = design_; }

// ---- Kinds ------------------------------------------------------------------------------

Label::Label(Form& f, std::string name, int16_t index) : Control(f, Kind::Label, std::move(name), index) {
    s_.tab_stop = false;
}
void Label::set_caption(const std::string& c) { update(&ControlState::caption, c, Property::Caption); }
void Label::set_alignment(int16_t a) { update(&ControlState::alignment, a, Property::Style); }
void Label::set_border_style(int16_t b) { update(&ControlState::border_style, b, Property::Style); }

TextBox::TextBox(Form& f, std::string name, int16_t index) : Control(f, Kind::TextBox, std::move(name), index) {
    s_.back_color = vbWindowBackground;
    s_.fore_color = vbWindowText;
    s_.border_style = 1;
}

namespace {

// Characters of a UTF-8 text, and the byte where a character begins.
int32_t char_count(const std::string& t) { return static_cast<int32_t>(text::char_count(t)); }
size_t byte_offset(const std::string& t, int32_t chars) {
    return text::byte_offset(t, static_cast<size_t>(std::max(chars, 0)));
}

}  // namespace

void Control::set_text_value(const std::string& t) {
    if (t == s_.text) return;
    s_.text = t;
    s_.sel_start = std::min(s_.sel_start, char_count(t));
    s_.sel_length = 0;
    changed(Property::Text);
    raise(Change);
}

void Control::set_sel_start(int32_t v) {
    s_.sel_start = std::clamp(v, 0, char_count(s_.text));
    s_.sel_length = 0;
    changed(Property::Selection);
}

void Control::set_sel_length(int32_t v) {
    s_.sel_length = std::clamp(v, 0, char_count(s_.text) - s_.sel_start);
    changed(Property::Selection);
}

std::string Control::sel_text() const {
    size_t from = byte_offset(s_.text, s_.sel_start);
    size_t to = byte_offset(s_.text, s_.sel_start + s_.sel_length);
    return s_.text.substr(from, to - from);
}

void Control::set_sel_text(const std::string& t) {
    int32_t start = std::min(s_.sel_start, char_count(s_.text));
    size_t from = byte_offset(s_.text, start);
    size_t to = byte_offset(s_.text, start + s_.sel_length);
    std::string text = s_.text.substr(0, from) + t + s_.text.substr(to);
    bool differs = text != s_.text;
    s_.text = std::move(text);
    s_.sel_start = start + char_count(t);
    s_.sel_length = 0;
    if (differs) changed(Property::Text);
    changed(Property::Selection);
    if (differs) raise(Change);
}

// A text set by the program puts the caret before its first character, as the edit control
// does: a new text opens at its first line, wherever the caret stood in the text before.
void TextBox::set_text(const std::string& t) {
    if (t == s_.text) return;
    s_.sel_start = 0;
    s_.sel_length = 0;
    changed(Property::Selection);
    set_text_value(t);
}
void TextBox::set_multi_line(bool on) { update(&ControlState::multi_line, on, Property::Style); }
void TextBox::set_scroll_bars(int16_t s) { update(&ControlState::scroll_bars, s, Property::Style); }
void TextBox::set_locked(bool on) { update(&ControlState::locked, on, Property::Style); }
void TextBox::set_alignment(int16_t a) { update(&ControlState::alignment, a, Property::Style); }

CommandButton::CommandButton(Form& f, std::string name, int16_t index)
    : Control(f, Kind::CommandButton, std::move(name), index) {}
void CommandButton::set_caption(const std::string& c) { update(&ControlState::caption, c, Property::Caption); }

Frame::Frame(Form& f, std::string name, int16_t index) : Control(f, Kind::Frame, std::move(name), index) {
    s_.tab_stop = false;
}
void Frame::set_caption(const std::string& c) { update(&ControlState::caption, c, Property::Caption); }

OptionButton::OptionButton(Form& f, std::string name, int16_t index)
    : Control(f, Kind::OptionButton, std::move(name), index) {}
void OptionButton::set_caption(const std::string& c) { update(&ControlState::caption, c, Property::Caption); }
void OptionButton::set_value(bool on) {
    if (!on) {
        if (s_.value == 0) return;
        s_.value = 0;
        changed(Property::Value);
        return;
    }
    if (s_.value != 0) return;
    // The buttons of one container form one group.
    for (auto& c : form().controls()) {
        if (c.get() == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
        auto* other = static_cast<OptionButton*>(c.get());
        if (other->s_.value == 0) continue;
        other->s_.value = 0;
        other->changed(Property::Value);
    }
    s_.value = 1;
    changed(Property::Value);
    raise(Click);
}

CheckBox::CheckBox(Form& f, std::string name, int16_t index)
    : Control(f, Kind::CheckBox, std::move(name), index) {}
void CheckBox::set_caption(const std::string& c) { update(&ControlState::caption, c, Property::Caption); }
void CheckBox::set_value(int16_t v) {
    if (v < 0 || v > 2) throw std::invalid_argument("Invalid property value");
    if (v == s_.value) return;
    s_.value = v;
    changed(Property::Value);
    raise(Click);
}

ScrollBar::ScrollBar(Form& f, Kind kind, std::string name, int16_t index)
    : Control(f, kind, std::move(name), index) {}
void ScrollBar::set_value(int16_t v) {
    int32_t lo = std::min(s_.min, s_.max), hi = std::max(s_.min, s_.max);
    int32_t value = std::clamp<int32_t>(v, lo, hi);
    if (value == s_.value) return;
    s_.value = value;
    changed(Property::Value);
    raise(Change);
}
void ScrollBar::set_min(int16_t v) { update(&ControlState::min, static_cast<int32_t>(v), Property::Range); }
void ScrollBar::set_max(int16_t v) { update(&ControlState::max, static_cast<int32_t>(v), Property::Range); }
void ScrollBar::set_small_change(int16_t v) { update(&ControlState::small_change, static_cast<int32_t>(v), Property::Range); }
void ScrollBar::set_large_change(int16_t v) { update(&ControlState::large_change, static_cast<int32_t>(v), Property::Range); }
HScrollBar::HScrollBar(Form& f, std::string name, int16_t index)
    : ScrollBar(f, Kind::HScrollBar, std::move(name), index) {}
VScrollBar::VScrollBar(Form& f, std::string name, int16_t index)
    : ScrollBar(f, Kind::VScrollBar, std::move(name), index) {}

Timer::Timer(Form& f, std::string name, int16_t index) : Control(f, Kind::Timer, std::move(name), index) {
    s_.tab_stop = false;
}
void Timer::set_interval(int32_t ms) {
    if (ms < 0) throw std::invalid_argument("Invalid property value");
    if (ms == s_.interval) return;
    s_.interval = ms;
    changed(Property::Interval);
    if (form().loaded() && has_desktop()) desktop().timer_changed(*this);
}
bool Timer::running() const { return s_.enabled && s_.interval > 0 && form().loaded(); }

Menu::Menu(Form& f, std::string name, int16_t index) : Control(f, Kind::Menu, std::move(name), index) {
    s_.tab_stop = false;
}
void Menu::set_caption(const std::string& c) { update(&ControlState::caption, c, Property::Caption); }
void Menu::set_checked(bool on) { update(&ControlState::checked, on, Property::Checked); }
std::vector<Menu*> Menu::items() const {
    std::vector<Menu*> out;
    for (auto& c : form().controls())
        if (c->kind() == Kind::Menu && c->container() == this) out.push_back(static_cast<Menu*>(c.get()));
    return out;
}

ProgressBar::ProgressBar(Form& f, std::string name, int16_t index)
    : Control(f, Kind::ProgressBar, std::move(name), index) {
    s_.tab_stop = false;
}
void ProgressBar::set_value(float v) {
    if (v < s_.fmin || v > s_.fmax) throw std::invalid_argument("Invalid property value");
    s_.fvalue = v;
    changed(Property::Value);
}
void ProgressBar::set_min(float v) { update(&ControlState::fmin, v, Property::Range); }
void ProgressBar::set_max(float v) { update(&ControlState::fmax, v, Property::Range); }

Image::Image(Form& f, std::string name, int16_t index) : Control(f, Kind::Image, std::move(name), index) {
    s_.tab_stop = false;
}
void Image::set_picture(const std::string& file) { update(&ControlState::path, file, Property::Picture); }
void Image::set_stretch(bool on) { update(&ControlState::stretch, on, Property::Picture); }

CommonDialog::CommonDialog(Form& f, std::string name, int16_t index)
    : Control(f, Kind::CommonDialog, std::move(name), index) {
    s_.tab_stop = false;
}
bool CommonDialog::show(DialogKind kind) {
    bool ok = desktop().common_dialog(*this, kind);
    if (!ok && cancel_error) throw DialogCancelled();
    return ok;
}

// ---- Control arrays ---------------------------------------------------------------------

int16_t ControlArrayBase::lbound() const {
    if (members_.empty()) throw std::out_of_range("Control array element does not exist: " + name_);
    return members_.begin()->first;
}

int16_t ControlArrayBase::ubound() const {
    if (members_.empty()) throw std::out_of_range("Control array element does not exist: " + name_);
    return members_.rbegin()->first;
}

std::vector<int16_t> ControlArrayBase::indexes() const {
    std::vector<int16_t> out;
    for (auto& [i, c] : members_) out.push_back(i);
    return out;
}

Control& ControlArrayBase::at(int16_t index) const {
    auto it = members_.find(index);
    if (it == members_.end())
        throw std::out_of_range("Control array element '" + std::to_string(index) +
                                "' doesn't exist: " + form_->name() + "." + name_);
    return *it->second;
}

void ControlArrayBase::bind(Control& c) {
    int16_t i = c.index();
    if (click_) c.Click = [f = click_, i] { f(i); };
    if (dblclick_) c.DblClick = [f = dblclick_, i] { f(i); };
    if (change_) c.Change = [f = change_, i] { f(i); };
    if (gotfocus_) c.GotFocus = [f = gotfocus_, i] { f(i); };
    if (lostfocus_) c.LostFocus = [f = lostfocus_, i] { f(i); };
    if (timer_) c.Tick = [f = timer_, i] { f(i); };
    if (keydown_) c.KeyDown = [f = keydown_, i](int16_t& k, int16_t s) { f(i, k, s); };
    if (keyup_) c.KeyUp = [f = keyup_, i](int16_t& k, int16_t s) { f(i, k, s); };
    if (keypress_) c.KeyPress = [f = keypress_, i](int16_t& k) { f(i, k); };
    if (mousedown_) c.MouseDown = [f = mousedown_, i](int16_t b, int16_t s, float x, float y) { f(i, b, s, x, y); };
    if (mousemove_) c.MouseMove = [f = mousemove_, i](int16_t b, int16_t s, float x, float y) { f(i, b, s, x, y); };
    if (mouseup_) c.MouseUp = [f = mouseup_, i](int16_t b, int16_t s, float x, float y) { f(i, b, s, x, y); };
}

#define FORMS_ARRAY_HANDLER(method, member, type)   \
    void ControlArrayBase::method(type f) {          \
        member = std::move(f);                       \
        for (auto& [i, c] : members_) bind(*c);      \
    }
FORMS_ARRAY_HANDLER(on_click, click_, std::function<void(int16_t)>)
FORMS_ARRAY_HANDLER(on_dblclick, dblclick_, std::function<void(int16_t)>)
FORMS_ARRAY_HANDLER(on_change, change_, std::function<void(int16_t)>)
FORMS_ARRAY_HANDLER(on_gotfocus, gotfocus_, std::function<void(int16_t)>)
FORMS_ARRAY_HANDLER(on_lostfocus, lostfocus_, std::function<void(int16_t)>)
FORMS_ARRAY_HANDLER(on_timer, timer_, std::function<void(int16_t)>)
FORMS_ARRAY_HANDLER(on_keydown, keydown_, std::function<void(int16_t, int16_t&, int16_t)>)
FORMS_ARRAY_HANDLER(on_keyup, keyup_, std::function<void(int16_t, int16_t&, int16_t)>)
FORMS_ARRAY_HANDLER(on_keypress, keypress_, std::function<void(int16_t, int16_t&)>)
FORMS_ARRAY_HANDLER(on_mousedown, mousedown_, std::function<void(int16_t, int16_t, int16_t, float, float)>)
FORMS_ARRAY_HANDLER(on_mousemove, mousemove_, std::function<void(int16_t, int16_t, int16_t, float, float)>)
FORMS_ARRAY_HANDLER(on_mouseup, mouseup_, std::function<void(int16_t, int16_t, int16_t, float, float)>)
#undef FORMS_ARRAY_HANDLER

void ControlArrayBase::adopt(Control& c) {
    if (members_.count(c.index()))
        throw std::logic_error("control array element exists twice: " + c.ref());
    members_[c.index()] = &c;
    bind(c);
}

void ControlArrayBase::remove(int16_t index) { members_.erase(index); }

Control& ControlArrayBase::load(int16_t index) {
    if (members_.empty()) throw std::logic_error("no control array " + name_);
    if (members_.count(index)) throw std::invalid_argument("Object already loaded: " + name_);
    Control& model = *members_.begin()->second;
    return form_->add_loaded(make(index), model);
}

void ControlArrayBase::unload(int16_t index) { form_->unload_control(at(index)); }

}  // namespace forms
