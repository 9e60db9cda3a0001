#include "runtime/forms/form.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/forms/desktop.h"
#include "runtime/forms/state.h"
#include "runtime/text/numbers.h"

namespace forms {

using detail::state;

namespace {

template <class T>
void erase_value(std::vector<T*>& v, const T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

bool has_tab_index(Kind k) { return k != Kind::Timer && k != Kind::Menu && k != Kind::CommonDialog; }

}  // namespace

Form::Form(std::string name, std::string caption) : name_(std::move(name)) {
    f_.caption = std::move(caption);
    state().forms.push_back(this);
}

Form::~Form() {
    auto& st = state();
    erase_value(st.forms, this);
    erase_value(st.loaded, this);
    erase_value(st.zorder, this);
    erase_value(st.modal, this);
    if (st.active == this) st.active = nullptr;
}

void Form::changed(FormProperty p) {
    if (loaded_ && has_desktop()) desktop().form_changed(*this, p);
}

// ---- Lifecycle --------------------------------------------------------------------------

void Form::load() {
    if (loaded_) return;
    if (!design_saved_) {
        for (auto& c : controls_) c->save_design();
        design_ = f_;
        design_saved_ = true;
    }
    loaded_ = true;
    user_edited_ = false;
    shown_since_load_ = false;
    state().loaded.push_back(this);
    if (has_desktop()) {
        desktop().form_loaded(*this);
        for (auto& c : controls_)
            if (c->kind() == Kind::Timer) desktop().timer_changed(static_cast<Timer&>(*c));
    }
    on_load();
}

int Form::show(int16_t modal) {
    load();
    auto& st = state();
    bool is_modal = modal == vbModal;
    visible_ = true;
    if (is_modal) {
        modal_ = true;
        result_ = 0;
        erase_value(st.modal, this);
        st.modal.push_back(this);
    }
    if (has_desktop()) desktop().form_shown(*this, is_modal);
    if (!shown_since_load_) {
        shown_since_load_ = true;
        on_resize();
    }
    detail::activate(*this);
    if (!is_modal) return 0;
    if (modal_) desktop().run_modal(*this);
    modal_ = false;
    erase_value(st.modal, this);
    if (st.ending) throw EndProgram{};
    return result_;
}

void Form::become_invisible() {
    auto& st = state();
    visible_ = false;
    modal_ = false;
    erase_value(st.modal, this);
    erase_value(st.zorder, this);
    if (st.active == this) {
        st.active = nullptr;
        st.activation_pending = true;
    }
}

void Form::hide() {
    if (!visible_) return;
    become_invisible();
    if (has_desktop()) desktop().form_hidden(*this);
}

bool Form::unload(UnloadMode mode, bool ignore_cancel) {
    if (!loaded_) return true;
    bool cancel = false;
    on_query_unload(cancel, mode);
    if (cancel && !ignore_cancel) return false;
    // The close box of a window the user edited: the program's guard may keep it open.
    if (mode == UnloadMode::Form && !ignore_cancel && state().close_box_guard && !state().close_box_guard(*this))
        return false;
    cancel = false;
    on_unload(cancel);
    if (cancel && !ignore_cancel) return false;
    if (!loaded_) return true;   // unloaded again by its own handlers
    become_invisible();
    loaded_ = false;
    auto& st = state();
    erase_value(st.loaded, this);
    if (has_desktop()) {
        for (auto& c : controls_)
            if (c->kind() == Kind::Timer) desktop().timer_changed(static_cast<Timer&>(*c));
        desktop().form_unloaded(*this);
    }
    while (!loaded_at_run_time_.empty()) remove_control(*loaded_at_run_time_.back());
    restore_design();
    if (st.loaded.empty()) detail::request_end();
    return true;
}

void Form::restore_design() {
    f_ = design_;
    active_ = nullptr;
    for (auto& c : controls_) c->restore_design();
}

// ---- Properties -------------------------------------------------------------------------

void Form::set_caption(const std::string& c) {
    if (c == f_.caption) return;
    f_.caption = c;
    changed(FormProperty::Caption);
}

void Form::set_border_style(int16_t b) {
    f_.border_style = b;
    changed(FormProperty::Style);
}

void Form::set_geometry(float left, float top, float width, float height, bool notify) {
    if (width < 0 || height < 0) throw std::invalid_argument("Invalid property value");
    bool resized = width != f_.width || height != f_.height;
    if (!resized && left == f_.left && top == f_.top) return;
    f_.left = left;
    f_.top = top;
    f_.width = width;
    f_.height = height;
    if (notify) changed(FormProperty::Geometry);
    if (resized && loaded_) on_resize();
}

void Form::set_left(float v) { set_geometry(v, f_.top, f_.width, f_.height, true); }
void Form::set_top(float v) { set_geometry(f_.left, v, f_.width, f_.height, true); }
void Form::set_width(float v) { set_geometry(f_.left, f_.top, v, f_.height, true); }
void Form::set_height(float v) { set_geometry(f_.left, f_.top, f_.width, v, true); }
void Form::move(float left, float top) { set_geometry(left, top, f_.width, f_.height, true); }
void Form::move(float left, float top, float width, float height) {
    set_geometry(left, top, width, height, true);
}
void Form::user_resized(float width, float height) { set_geometry(f_.left, f_.top, width, height, false); }
void Form::user_moved(float left, float top) { set_geometry(left, top, f_.width, f_.height, false); }

// Frame and caption bar of a form in pixels.
int frame_px(int16_t border) {
    switch (border) {
    case vbBSNone: return 0;
    case vbSizable: case vbSizableToolWindow: return 4;
    default: return 3;
    }
}
int caption_px(int16_t border) {
    switch (border) {
    case vbBSNone: return 0;
    case vbFixedToolWindow: case vbSizableToolWindow: return 18;
    default: return 23;
    }
}

float Form::scale_width() const { return std::max(0.0f, f_.width - 2 * frame_px(f_.border_style) * kTwipsPerPixel); }

float Form::scale_height() const {
    bool menu_bar = false;
    for (Menu* m : menus()) menu_bar = menu_bar || m->visible();
    int px = 2 * frame_px(f_.border_style) + caption_px(f_.border_style) + (menu_bar ? 20 : 0);
    return std::max(0.0f, f_.height - px * kTwipsPerPixel);
}

std::vector<std::pair<std::string, std::string>> Form::properties() const {
    auto yes = [](bool b) { return std::string(b ? "True" : "False"); };
    auto num = [](float v) { return vb::CStr(v); };
    return {{"Caption", f_.caption},     {"Visible", yes(visible_)},
            {"Enabled", yes(enabled_)},  {"Left", num(f_.left)},
            {"Top", num(f_.top)},        {"Width", num(f_.width)},
            {"Height", num(f_.height)},  {"ScaleWidth", num(scale_width())},
            {"ScaleHeight", num(scale_height())},
            {"WindowState", vb::CStr(static_cast<int32_t>(f_.window_state))}};
}

void Form::set_window_state(int16_t s) {
    f_.window_state = s;
    changed(FormProperty::WindowState);
}
void Form::set_back_color(Color c) {
    back_color_ = c;
    changed(FormProperty::Colors);
}
void Form::set_fore_color(Color c) {
    fore_color_ = c;
    changed(FormProperty::Colors);
}
void Form::set_font(const Font& f) {
    font_ = f;
    changed(FormProperty::Font);
}
void Form::set_enabled(bool on) {
    enabled_ = on;
    changed(FormProperty::Style);
}

// ---- Controls ---------------------------------------------------------------------------

Control* Form::find(const std::string& name, int16_t index) const {
    for (auto& c : controls_)
        if (c->index() == index && detail::same_name(c->name(), name)) return c.get();
    return nullptr;
}

ControlArrayBase* Form::find_array(const std::string& name) const {
    for (auto& a : arrays_)
        if (detail::same_name(a->name(), name)) return a.get();
    return nullptr;
}

std::vector<Menu*> Form::menus() const {
    std::vector<Menu*> out;
    for (auto& c : controls_)
        if (c->kind() == Kind::Menu && !c->container()) out.push_back(static_cast<Menu*>(c.get()));
    return out;
}

void Form::adopt(std::unique_ptr<Control> owned, const Design& d) {
    if (find(d.name, d.index)) throw std::logic_error("control created twice: " + name_ + "." + d.name);
    Control& c = *owned;
    if (c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox) c.s_.text = d.caption;
    else c.s_.caption = d.caption;
    c.s_.left = d.left;
    c.s_.top = d.top;
    c.s_.width = d.width;
    c.s_.height = d.height;
    c.set_container(d.container);
    c.geometry_changed();
    controls_.push_back(std::move(owned));
    if (has_tab_index(c.kind())) {
        tab_order_.push_back(&c);
        c.s_.tab_index = static_cast<int16_t>(tab_order_.size() - 1);
    }
    if (d.index >= 0) find_array(d.name)->adopt(c);
}

Control& Form::add_loaded(std::unique_ptr<Control> owned, const Control& model) {
    Control& c = *owned;
    c.s_ = model.s_;
    c.s_.visible = false;
    c.design_ = model.design_;
    c.set_container(model.container());
    c.geometry_changed();
    controls_.push_back(std::move(owned));
    loaded_at_run_time_.push_back(&c);
    if (has_tab_index(c.kind())) {
        tab_order_.push_back(&c);
        c.s_.tab_index = static_cast<int16_t>(tab_order_.size() - 1);
    }
    find_array(c.name())->adopt(c);
    if (loaded_ && has_desktop()) desktop().control_added(c);
    return c;
}

void Form::unload_control(Control& c) {
    if (std::find(loaded_at_run_time_.begin(), loaded_at_run_time_.end(), &c) == loaded_at_run_time_.end())
        throw std::invalid_argument("Can't unload controls created at design time: " + c.ref());
    if (loaded_ && has_desktop()) desktop().control_removed(c);
    remove_control(c);
}

void Form::remove_control(Control& c) {
    if (active_ == &c) active_ = nullptr;
    erase_value(loaded_at_run_time_, &c);
    erase_value(tab_order_, &c);
    renumber_tab_order();
    if (auto* a = find_array(c.name())) a->remove(c.index());
    controls_.erase(std::find_if(controls_.begin(), controls_.end(),
                                 [&c](const std::unique_ptr<Control>& p) { return p.get() == &c; }));
}

void Form::renumber_tab_order() {
    for (size_t i = 0; i < tab_order_.size(); ++i) {
        if (tab_order_[i]->s_.tab_index == static_cast<int16_t>(i)) continue;
        tab_order_[i]->s_.tab_index = static_cast<int16_t>(i);
        tab_order_[i]->changed(Property::TabIndex);
    }
}

void Form::set_tab_order(Control& c, int16_t index) {
    auto it = std::find(tab_order_.begin(), tab_order_.end(), &c);
    if (it == tab_order_.end()) return;
    tab_order_.erase(it);
    size_t at = std::min<size_t>(index < 0 ? 0 : index, tab_order_.size());
    tab_order_.insert(tab_order_.begin() + static_cast<std::ptrdiff_t>(at), &c);
    renumber_tab_order();
}

Control* Form::next_in_tab_order(const Control* from) const {
    if (tab_order_.empty()) return nullptr;
    auto it = std::find(tab_order_.begin(), tab_order_.end(), from);
    size_t start = it == tab_order_.end() ? tab_order_.size() - 1 : it - tab_order_.begin();
    for (size_t step = 1; step <= tab_order_.size(); ++step) {
        Control* c = tab_order_[(start + step) % tab_order_.size()];
        if (c->tab_stop() && c->can_focus()) return c;
    }
    return nullptr;
}

// ---- The forms of the program -----------------------------------------------------------

const std::vector<Form*>& all_forms() { return state().forms; }

Form* find_form(const std::string& name) {
    for (Form* f : state().forms)
        if (detail::same_name(f->name(), name)) return f;
    return nullptr;
}

std::vector<Form*> loaded_forms() { return state().loaded; }

Form* active_form() { return state().active; }

namespace detail {

void activate(Form& f) {
    auto& st = state();
    st.activation_pending = false;
    erase_value(st.zorder, &f);
    st.zorder.push_back(&f);
    if (st.active == &f) return;
    Form* previous = st.active;
    st.active = &f;
    if (previous && previous->loaded()) previous->on_deactivate();
    f.on_activate();
}

void run_pending_activation() {
    auto& st = state();
    if (!st.activation_pending || st.ending) return;
    st.activation_pending = false;
    if (st.active) return;
    for (auto it = st.zorder.rbegin(); it != st.zorder.rend(); ++it)
        if ((*it)->visible()) {
            activate(**it);
            return;
        }
}

}  // namespace detail

Form& FormOpener::operator()() const {
    if (!open_) throw std::logic_error("no " + what_ + " is registered with the program");
    return open_();
}

}  // namespace forms
