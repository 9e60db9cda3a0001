// Forms. A form is a class deriving from forms::Form. Its constructor creates the controls
// as designed (kind, name, index, caption or text, place and size in twips) and sets their
// handlers; the virtual on_* functions are the form's own events.
//
//   class Greeting : public forms::Form {
//   public:
//       Greeting() : Form("form1", "问候") {
//           Command1.on_click([this](int16_t i) { Command1_Click(i); });
//           Text1.KeyDown = [this](int16_t& k, int16_t) { if (k == 13) Label1.set_caption(Text1.text()); };
//       }
//   private:
//       forms::ControlArray<forms::CommandButton>& Command1 = array<forms::CommandButton>("Command1");
//       forms::CommandButton& ok = add<forms::CommandButton>({.name = "Command1", .index = 0,
//           .caption = "确定", .left = 120, .top = 600, .width = 1200, .height = 400});
//       forms::TextBox& Text1 = add<forms::TextBox>({.name = "Text1", .left = 120, .top = 120,
//           .width = 2400, .height = 300});
//       forms::Label& Label1 = add<forms::Label>({.name = "Label1", .top = 1200, .width = 2400, .height = 300});
//       void on_load() override { Text1.set_text(""); }
//       void Command1_Click(int16_t) { hide(); }
//   };
//
// The form object lives for the whole run of the program (forms::instance<T>() gives the
// one instance of a form class, as VB's implicit form variables do). Unload
// destroys the window and returns the controls to their design state, the form's own data
// members keep their values, and the next Show or Load runs on_load again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/forms/control.h"
#include "runtime/forms/picture.h"

namespace forms {

// How a control is created: its design-time identity, caption or text, place and size.
struct Design {
    std::string name{};
    int16_t index = -1;          // -1: not a member of a control array
    std::string caption{};       // Caption, or Text of a text box / combo box
    float left = 0, top = 0, width = 0, height = 0;
    Control* container = nullptr;  // frame, picture box or parent menu
};

// Why a form is being unloaded (QueryUnload's UnloadMode).
enum class UnloadMode : int16_t { Form = 0, Code = 1, Windows = 2, TaskManager = 3, Owner = 5 };

constexpr int16_t vbModeless = 0, vbModal = 1;

// BorderStyle of a form.
constexpr int16_t vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3,
                  vbFixedToolWindow = 4, vbSizableToolWindow = 5;
// WindowState
constexpr int16_t vbNormal = 0, vbMinimized = 1, vbMaximized = 2;

// The room a form of a BorderStyle keeps, in pixels, for its border on each side and for its
// caption bar: Width and Height less ScaleWidth and ScaleHeight.
int frame_px(int16_t border);
int caption_px(int16_t border);

// Property changes of a form, for the desktop.
enum class FormProperty { Caption, Geometry, Style, Colors, Font, WindowState, Menus };

class Form {
public:
    Form(std::string name, std::string caption);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    // Lifecycle.
    void load();                    // no-op when loaded; else restores design, runs on_load
    // Loads when needed and shows. Modal: blocks until the form hides or unloads and returns
    // the integer the form handed back with set_result (0 when none); modeless returns 0 at once.
    int show(int16_t modal = vbModeless);
    int show_modal() { return show(vbModal); }
    void hide();
    // Runs QueryUnload and Unload; either may cancel (unless ignore_cancel). True when unloaded.
    bool unload(UnloadMode mode = UnloadMode::Code, bool ignore_cancel = false);
    bool loaded() const { return loaded_; }
    // Whether the user has typed in a box or chosen an option, a check or a list item of the
    // form since it was loaded (or since the form cleared the mark, having saved what it holds).
    bool user_edited() const { return user_edited_; }
    void note_user_edit() { user_edited_ = true; }
    void clear_user_edited() { user_edited_ = false; }
    bool visible() const { return visible_; }
    bool modal() const { return modal_; }          // shown modally and not yet hidden
    void set_result(int value) { result_ = value; }
    int result() const { return result_; }

    // Properties.
    const std::string& caption() const { return f_.caption; }
    void set_caption(const std::string& c);
    int16_t border_style() const { return f_.border_style; }
    void set_border_style(int16_t b);
    bool control_box = true, min_button = true, max_button = true;   // design time
    bool key_preview = false;                                        // design time
    float left() const { return f_.left; }
    float top() const { return f_.top; }
    float width() const { return f_.width; }
    float height() const { return f_.height; }
    void set_left(float v);
    void set_top(float v);
    void set_width(float v);
    void set_height(float v);
    void move(float left, float top);
    void move(float left, float top, float width, float height);   // runs Resize when the size changes
    // Inner (client) size in twips: Width/Height less the frame (4 pixels each side for a
    // sizable form, 3 for a fixed one, none without border: frame_px), the caption bar (23
    // pixels; 18 for a tool window: caption_px) and the menu bar (20 pixels when a top-level
    // menu is visible).
    float scale_width() const;
    float scale_height() const;
    int16_t window_state() const { return f_.window_state; }
    void set_window_state(int16_t s);
    Color back_color() const { return back_color_; }
    void set_back_color(Color c);
    Color fore_color() const { return fore_color_; }
    void set_fore_color(Color c);
    const Font& font() const { return font_; }
    void set_font(const Font& f);
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);

    // The form's own properties as text, as Control::properties gives a control's
    // (Caption, Visible, Enabled, Left, Top, Width, Height, ScaleWidth, ScaleHeight, WindowState).
    std::vector<std::pair<std::string, std::string>> properties() const;

    // Controls.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const std::string& name, int16_t index = -1) const;   // case-insensitive
    ControlArrayBase* find_array(const std::string& name) const;
    std::vector<Menu*> menus() const;   // top-level menus in creation order
    Control* active_control() const { return active_; }

    // Events of the form itself.
    virtual void on_load() {}
    virtual void on_activate() {}
    virtual void on_deactivate() {}
    virtual void on_query_unload(bool& cancel, UnloadMode mode) { (void)cancel; (void)mode; }
    virtual void on_unload(bool& cancel) { (void)cancel; }
    virtual void on_resize() {}
    virtual void on_click() {}
    // The mouse on the form itself (not on a control), in the form's scale (twips from the
    // top-left corner of its inner area).
    virtual void on_mouse_down(int16_t button, int16_t shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void on_mouse_move(int16_t button, int16_t shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    // With key_preview set, the form sees a key before the control with the focus.
    virtual void on_key_down(int16_t& key_code, int16_t shift) { (void)key_code; (void)shift; }
    virtual void on_key_press(int16_t& key_ascii) { (void)key_ascii; }

    // Controls that take part in the tab order, by TabIndex.
    const std::vector<Control*>& tab_order() const { return tab_order_; }
    // The next control after `from` in tab order that can take the focus (wrapping round).
    Control* next_in_tab_order(const Control* from) const;

    // Runtime bookkeeping (used by the runtime and the desktops).
    void set_focus_control(Control* c) { active_ = c; }
    void set_tab_order(Control& c, int16_t index);
    void unload_control(Control& c);   // a control-array member loaded at run time
    // Size set by the user (user::resize): no notification to the desktop, then Resize.
    void user_resized(float width, float height);
    void user_moved(float left, float top);

protected:
    // Creates a control of kind T as designed. When d.index >= 0 it joins the control array
    // of its name (created on first use).
    template <class T>
    T& add(const Design& d) {
        if (d.index >= 0) array<T>(d.name);
        auto owned = std::make_unique<T>(*this, d.name, d.index);
        T& c = *owned;
        adopt(std::move(owned), d);
        return c;
    }
    // The control array of a name, created empty when missing.
    template <class T>
    ControlArray<T>& array(const std::string& name) {
        if (auto* a = find_array(name)) return static_cast<ControlArray<T>&>(*a);
        auto owned = std::make_unique<ControlArray<T>>(*this, name);
        auto& a = *owned;
        arrays_.push_back(std::move(owned));
        return a;
    }

private:
    friend class ControlArrayBase;
    void adopt(std::unique_ptr<Control> c, const Design& d);
    Control& add_loaded(std::unique_ptr<Control> c, const Control& model);
    void remove_control(Control& c);
    void renumber_tab_order();
    void restore_design();
    void changed(FormProperty p);
    void set_geometry(float left, float top, float width, float height, bool notify);
    void become_invisible();

    // What Unload returns to the design.
    struct FormState {
        std::string caption;
        int16_t border_style = vbSizable;
        float left = 0, top = 0, width = 4800, height = 3600;
        int16_t window_state = vbNormal;
    };
    std::string name_;
    FormState f_, design_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<ControlArrayBase>> arrays_;
    std::vector<Control*> loaded_at_run_time_;
    std::vector<Control*> tab_order_;
    Control* active_ = nullptr;
    bool loaded_ = false, visible_ = false, modal_ = false, user_edited_ = false;
    int result_ = 0;
    Color back_color_ = vbButtonFace, fore_color_ = vbButtonText;
    Font font_;
    bool enabled_ = true;
    bool design_saved_ = false;
    bool shown_since_load_ = false;
};

// Every form object in creation order (a form registers itself when constructed).
const std::vector<Form*>& all_forms();
Form* find_form(const std::string& name);   // case-insensitive
// Forms that are loaded, in the order they were loaded.
std::vector<Form*> loaded_forms();
// The active form: the one last shown or activated that is still visible.
Form* active_form();

// The one instance of a form class, created on first use.
template <class F>
F& instance() {
    static F form;
    return form;
}

// How one form opens another that its library cannot name (the program registers the form at
// its start, since the libraries of two forms that open each other cannot depend on each
// other). Every opener a form calls must be registered: calling one that never was is a fault
// of the program, not of the user, and throws std::logic_error naming the opener.
class FormOpener {
public:
    // What the program registers: the function that gives the form.
    using Open = std::function<Form&()>;

    explicit FormOpener(std::string what = "form") : what_(std::move(what)) {}
    FormOpener& operator=(Open open) {
        open_ = std::move(open);
        return *this;
    }
    Form& operator()() const;

private:
    std::string what_;
    Open open_;
};

}  // namespace forms
