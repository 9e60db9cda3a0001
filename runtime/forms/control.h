// Controls of a form: model objects that hold the properties of one control and the
// handlers of its events. The desktop mirrors them on screen; it is told of every change
// through Desktop::control_changed and raises events only through the functions of
// runtime/forms/user.h.
//
// Setting a property from code behaves as it does in VB:
// setting Text runs Change, setting ListIndex of a list or combo box runs Click,
// setting Value of a check box runs Click, setting Value of an option button to True
// runs its Click (and clears the other buttons of its container), setting Value of a
// scroll bar runs Change, setting Path of a folder or file list runs Change.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/forms/color.h"

namespace forms {

class Form;

enum class Kind {
    Label, TextBox, CommandButton, Frame, OptionButton, CheckBox, ComboBox, ListBox,
    PictureBox, HScrollBar, VScrollBar, Timer, FileListBox, DirListBox, DriveListBox,
    Menu, ProgressBar, Image, CommonDialog
};
const char* kind_name(Kind kind);  // "Label", "TextBox", ...

// What changed, so that a desktop updates only that.
enum class Property {
    Caption, Text, Value, List, ListIndex, Enabled, Visible, Geometry, Colors, Font,
    TabIndex, Style,       // MultiLine, ScrollBars, Alignment, BorderStyle, Locked, Sorted...
    Range,                 // Min, Max, SmallChange, LargeChange of scroll and progress bars
    Interval,              // timers: Interval or Enabled changed
    Path,                  // folder, file and drive lists: Path, Pattern, Drive
    Checked,               // menu items
    Selection,             // SelStart / SelLength of a text box
    Picture                // Image: the picture file
};

// A pixel is 15 twips, as on a 96-dpi screen: the one scale between twips and pixels.
constexpr float kTwipsPerPixel = 15;

// Key codes of the keys the programs test.
constexpr int16_t vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyEscape = 27,
                  vbKeySpace = 32, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39,
                  vbKeyDown = 40, vbKeyDelete = 46;
// Shift states and mouse buttons.
constexpr int16_t vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;
constexpr int16_t vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4;

struct Font {
    std::string name = "宋体";
    float size = 9;            // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    float angle = 0;           // rotation of printed text, degrees counter-clockwise
    bool operator==(const Font&) const = default;
};

// Everything a control of any kind holds. Kept in one record so that the design state of a
// form can be restored when it is loaded again and so that every kind dumps the same way.
struct ControlState {
    std::string caption;
    std::string text;
    int32_t value = 0;                 // check box 0/1/2, option button 0/1, scroll bar value
    float fvalue = 0;                  // progress bar value
    std::vector<std::string> list;     // list, combo, file and folder list items
    std::vector<int32_t> item_data;
    int32_t list_index = -1;
    bool enabled = true;
    bool visible = true;
    float left = 0, top = 0, width = 0, height = 0;
    Color back_color = vbButtonFace;
    Color fore_color = vbButtonText;
    Font font;
    int16_t tab_index = 0;
    bool tab_stop = true;
    bool multi_line = false;
    int16_t scroll_bars = 0;           // 0 none, 1 horizontal, 2 vertical, 3 both
    int16_t alignment = 0;             // 0 left, 1 right, 2 centre
    int16_t border_style = 0;          // 0 none, 1 fixed single
    int16_t style = 0;                 // combo box style 0 drop-down combo, 2 drop-down list
    bool locked = false;
    bool sorted = false;
    int32_t sel_start = 0, sel_length = 0;
    int32_t min = 0, max = 32767, small_change = 1, large_change = 1;
    float fmin = 0, fmax = 100;        // progress bar range
    int32_t interval = 0;              // timer, milliseconds
    bool checked = false;              // menu item
    std::string path;                  // folder/file list folder, drive of a drive list, image file
    std::string pattern = "*.*";       // file list pattern, several joined by ';'
    bool stretch = false;              // image
    std::string tag;
};

// One control. Kind-specific methods are in the subclasses below; the generic accessors
// here cover what every kind has.
class Control {
public:
    Control(Form& form, Kind kind, std::string name, int16_t index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return *form_; }
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int16_t index() const { return index_; }   // -1 when not part of a control array
    bool in_array() const { return index_ >= 0; }
    std::string ref() const;                   // "form.Name" or "form.Name(3)"

    // Frame, picture box or parent menu holding this control; nullptr for the form itself.
    Control* container() const { return container_; }
    void set_container(Control* c) { container_ = c; }

    // Common properties.
    bool enabled() const { return s_.enabled; }
    void set_enabled(bool on);
    bool visible() const { return s_.visible; }
    void set_visible(bool on);
    float left() const { return s_.left; }
    float top() const { return s_.top; }
    float width() const { return s_.width; }
    float height() const { return s_.height; }
    void set_left(float v);
    void set_top(float v);
    void set_width(float v);
    void set_height(float v);
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    Color back_color() const { return s_.back_color; }
    void set_back_color(Color c);
    Color fore_color() const { return s_.fore_color; }
    void set_fore_color(Color c);
    const Font& font() const { return s_.font; }
    void set_font(const Font& f);
    void set_font_name(const std::string& name);
    void set_font_size(float points);
    void set_font_bold(bool on);
    int16_t tab_index() const { return s_.tab_index; }
    void set_tab_index(int16_t i);
    bool tab_stop() const { return s_.tab_stop; }
    void set_tab_stop(bool on) { s_.tab_stop = on; }
    const std::string& tag() const { return s_.tag; }
    void set_tag(const std::string& t) { s_.tag = t; }

    // Give this control the focus (LostFocus of the old one, GotFocus of this one).
    void set_focus();
    bool has_focus() const;
    // True when the control can take the focus: a focusable kind, enabled and visible
    // with its containers and the form.
    bool can_focus() const;

    // Whole state, read-only: for desktops and dumps.
    const ControlState& state() const { return s_; }

    // Properties by their VB names ("Caption", "Text", "Value", "ListIndex", "List(2)",
    // "ListCount", "Enabled", "Visible", "Left", ...) as text: booleans "True"/"False",
    // numbers as Str prints them without the leading blank. properties() lists what a dump
    // shows; property_text also knows "List(i)", BackColor, ForeColor, FontName, FontSize,
    // FontBold, MultiLine, ScrollBars, Locked, SelStart, SelLength, Tag and HasFocus (the
    // control has the focus and its form is active), and is false for an unknown name
    // (names compared without regard to case).
    virtual std::vector<std::pair<std::string, std::string>> properties() const;
    bool property_text(const std::string& name, std::string& out) const;

    // Events. Handlers are set by the form; an unset handler does nothing.
    std::function<void()> Click, DblClick, Change, GotFocus, LostFocus, Scroll;
    std::function<void()> Tick;   // the Timer event of a timer
    std::function<void(int16_t& key_code, int16_t shift)> KeyDown, KeyUp;
    std::function<void(int16_t& key_ascii)> KeyPress;
    std::function<void(int16_t button, int16_t shift, float x, float y)> MouseDown, MouseMove,
        MouseUp;

    // The design state is what the form constructor set up; Unload restores it so that
    // the next Load starts from the design.
    virtual void save_design() { design_ = s_; }
    virtual void restore_design();

protected:
    friend class Form;
    friend class ControlArrayBase;
    ControlState s_;
    // Text, SelStart, SelLength and SelText of a text box or combo box (made public by those
    // kinds). Positions count characters; a line break CR LF is two.
    void set_text_value(const std::string& t);   // runs Change when the text differs
    int32_t sel_start() const { return s_.sel_start; }
    int32_t sel_length() const { return s_.sel_length; }
    void set_sel_start(int32_t v);               // also sets SelLength to 0
    void set_sel_length(int32_t v);
    std::string sel_text() const;
    // Replaces the selection with t and puts the caret after it; Change when the text
    // changed. What typing a character does, and what assigning SelText did.
    void set_sel_text(const std::string& t);
    void changed(Property p);   // tells the desktop when the form is loaded
    // Sets one field of the state and tells the desktop when it changed.
    template <class T, class V>
    void update(T ControlState::*field, V&& value, Property p) {
        if (s_.*field == value) return;
        s_.*field = std::forward<V>(value);
        changed(p);
    }
    static void raise(const std::function<void()>& handler);
    virtual void geometry_changed() {}

private:
    Form* form_;
    Kind kind_;
    std::string name_;
    int16_t index_;
    Control* container_ = nullptr;
    ControlState design_;
};

class Label : public Control {
public:
    Label(Form& f, std::string name, int16_t index);
    const std::string& caption() const { return s_.caption; }
    void set_caption(const std::string& c);
    int16_t alignment() const { return s_.alignment; }
    void set_alignment(int16_t a);
    void set_border_style(int16_t b);
};

class TextBox : public Control {
public:
    TextBox(Form& f, std::string name, int16_t index);
    const std::string& text() const { return s_.text; }
    void set_text(const std::string& t);     // runs Change when the text differs
    bool multi_line() const { return s_.multi_line; }
    void set_multi_line(bool on);             // design time
    int16_t scroll_bars() const { return s_.scroll_bars; }
    void set_scroll_bars(int16_t s);          // design time
    bool locked() const { return s_.locked; }
    void set_locked(bool on);
    int16_t alignment() const { return s_.alignment; }
    void set_alignment(int16_t a);
    // SelStart, SelLength, SelText in characters (see Control).
    using Control::sel_start;
    using Control::sel_length;
    using Control::set_sel_start;
    using Control::set_sel_length;
    using Control::sel_text;
    using Control::set_sel_text;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, int16_t index);
    const std::string& caption() const { return s_.caption; }
    void set_caption(const std::string& c);
    bool is_default = false;   // Enter anywhere on the form clicks it (design time)
    bool is_cancel = false;    // Escape anywhere on the form clicks it (design time)
};

class Frame : public Control {
public:
    Frame(Form& f, std::string name, int16_t index);
    const std::string& caption() const { return s_.caption; }
    void set_caption(const std::string& c);
};

class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, int16_t index);
    const std::string& caption() const { return s_.caption; }
    void set_caption(const std::string& c);
    bool value() const { return s_.value != 0; }
    // True: clears the other option buttons of the same container and, when the button
    // was not marked, runs its Click. False: unmarks without running anything.
    void set_value(bool on);
};

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, int16_t index);
    const std::string& caption() const { return s_.caption; }
    void set_caption(const std::string& c);
    int16_t value() const { return static_cast<int16_t>(s_.value); }  // 0, 1 checked, 2 grey
    void set_value(int16_t v);   // runs Click when the value changes
};

// Item lists shared by list boxes, combo boxes, file and folder lists.
class ListControl : public Control {
public:
    ListControl(Form& form, Kind kind, std::string name, int16_t index);   // window colours
    int32_t list_count() const { return static_cast<int32_t>(s_.list.size()); }
    virtual std::string list(int32_t i) const;   // "" outside the list
    int32_t list_index() const { return s_.list_index; }
    // The lowest ListIndex: -1 (nothing chosen); a folder list goes further (its ancestors).
    virtual int32_t first_index() const { return -1; }
    // -1 clears the choice. Runs Click when the index changes (combo box and list box also
    // take the item as Text; file list also as FileName).
    void set_list_index(int32_t i);
    void add_item(const std::string& item);
    void add_item(const std::string& item, int32_t at);
    void remove_item(int32_t at);
    void clear();
    int32_t item_data(int32_t i) const;
    void set_item_data(int32_t i, int32_t v);

protected:
    virtual void on_chosen();   // what the kind does beyond Click when ListIndex changes
};

class ListBox : public ListControl {
public:
    ListBox(Form& f, std::string name, int16_t index);
    std::string text() const { return list(s_.list_index); }
    void set_sorted(bool on) { s_.sorted = on; }
};

class ComboBox : public ListControl {
public:
    ComboBox(Form& f, std::string name, int16_t index);
    const std::string& text() const { return s_.text; }
    void set_text(const std::string& t);   // runs Change when the text differs
    int16_t style() const { return s_.style; }
    void set_style(int16_t s) { s_.style = s; }   // design time
    void set_sorted(bool on) { s_.sorted = on; }
    // SelStart, SelLength, SelText of the edit part, in characters (see Control).
    using Control::sel_start;
    using Control::sel_length;
    using Control::set_sel_start;
    using Control::set_sel_length;
    using Control::sel_text;
    using Control::set_sel_text;

protected:
    void on_chosen() override;
};

class ScrollBar : public Control {
public:
    ScrollBar(Form& f, Kind kind, std::string name, int16_t index);
    int16_t value() const { return static_cast<int16_t>(s_.value); }
    void set_value(int16_t v);   // clamped to Min..Max; runs Change when it changes
    int16_t min() const { return static_cast<int16_t>(s_.min); }
    int16_t max() const { return static_cast<int16_t>(s_.max); }
    void set_min(int16_t v);
    void set_max(int16_t v);
    int16_t small_change() const { return static_cast<int16_t>(s_.small_change); }
    int16_t large_change() const { return static_cast<int16_t>(s_.large_change); }
    void set_small_change(int16_t v);
    void set_large_change(int16_t v);
};
class HScrollBar : public ScrollBar {
public:
    HScrollBar(Form& f, std::string name, int16_t index);
};
class VScrollBar : public ScrollBar {
public:
    VScrollBar(Form& f, std::string name, int16_t index);
};

// A timer ticks every Interval milliseconds while Enabled and Interval > 0 and its form is
// loaded; the desktop schedules the ticks (Desktop::timer_changed) and runs them through
// user::tick.
class Timer : public Control {
public:
    Timer(Form& f, std::string name, int16_t index);
    int32_t interval() const { return s_.interval; }
    void set_interval(int32_t ms);
    bool running() const;   // enabled, interval > 0, form loaded
};

// Files of the folder Path that match Pattern (wildcards * and ?, several patterns joined
// by ';', without regard to case), sorted without regard to case.
class FileListBox : public ListControl {
public:
    FileListBox(Form& f, std::string name, int16_t index);
    const std::string& path() const { return s_.path; }
    void set_path(const std::string& folder);     // rereads the folder; runs PathChange
    const std::string& pattern() const { return s_.pattern; }
    void set_pattern(const std::string& p);       // rereads the folder; runs PatternChange
    std::string file_name() const { return list(s_.list_index); }
    void refresh();
    std::function<void()> PathChange, PatternChange;
};

// A folder list shows the folders from the root down to Path, then the subfolders of Path.
// List(0) .. List(ListCount - 1) are the subfolders, full paths, sorted without regard to
// case; the negative indexes are Path and its ancestors: List(-1) is Path, List(-2) its
// parent, ... up to the root (first_index()). ListCount counts the subfolders only.
// Choosing an item by the user (user::choose) makes that folder the Path, going down or up;
// setting ListIndex from code only marks it (Click).
class DirListBox : public ListControl {
public:
    DirListBox(Form& f, std::string name, int16_t index);
    const std::string& path() const { return s_.path; }
    void set_path(const std::string& folder);     // rereads, runs Change when it differs
    void refresh();
    std::string list(int32_t i) const override;
    int32_t first_index() const override;
    // The folders from the root down to Path itself (List(first_index()) .. List(-1)).
    std::vector<std::string> ancestors() const;
};

// There are no drives: the list offers the file-system root only.
class DriveListBox : public ListControl {
public:
    DriveListBox(Form& f, std::string name, int16_t index);
    const std::string& drive() const { return s_.path; }
    void set_drive(const std::string& d);         // every drive is the root: nothing changes
};

// A menu item; its container is the parent menu (nullptr for a top-level menu).
class Menu : public Control {
public:
    Menu(Form& f, std::string name, int16_t index);
    const std::string& caption() const { return s_.caption; }
    void set_caption(const std::string& c);
    bool checked() const { return s_.checked; }
    void set_checked(bool on);
    std::vector<Menu*> items() const;   // submenu items in creation order
};

class ProgressBar : public Control {
public:
    ProgressBar(Form& f, std::string name, int16_t index);
    float value() const { return s_.fvalue; }
    void set_value(float v);
    float min() const { return s_.fmin; }
    float max() const { return s_.fmax; }
    void set_min(float v);
    void set_max(float v);
};

class Image : public Control {
public:
    Image(Form& f, std::string name, int16_t index);
    const std::string& picture() const { return s_.path; }
    void set_picture(const std::string& file);
    bool stretch() const { return s_.stretch; }
    void set_stretch(bool on);
};

enum class DialogKind { Open, Save, Color, Font, Print, Printer };

// The common dialog: the desktop shows it; CancelError makes a cancel throw DialogCancelled.
class CommonDialog : public Control {
public:
    CommonDialog(Form& f, std::string name, int16_t index);
    std::string dialog_title, file_name, filter, init_dir;
    int32_t flags = 0;
    bool cancel_error = false;
    Color color = 0;
    Font chosen_font;
    int16_t copies = 1;
    // True when the user confirmed.
    bool show(DialogKind kind);
    bool show_open() { return show(DialogKind::Open); }
    bool show_save() { return show(DialogKind::Save); }
    bool show_color() { return show(DialogKind::Color); }
    bool show_font() { return show(DialogKind::Font); }
    bool show_printer() { return show(DialogKind::Printer); }
};

struct DialogCancelled : std::exception {
    const char* what() const noexcept override { return "cancel"; }
};

// A control array: the controls of one name, by index. Handlers set on the array apply to
// every member, present or loaded later, and receive the member's index, as the event
// procedures of a control array do.
class ControlArrayBase {
public:
    ControlArrayBase(Form& form, std::string name) : form_(&form), name_(std::move(name)) {}
    virtual ~ControlArrayBase() = default;
    const std::string& name() const { return name_; }
    Form& form() const { return *form_; }
    bool exists(int16_t index) const { return members_.count(index) != 0; }
    int16_t lbound() const;
    int16_t ubound() const;
    int32_t count() const { return static_cast<int32_t>(members_.size()); }
    std::vector<int16_t> indexes() const;
    Control& at(int16_t index) const;   // std::out_of_range when missing

    void on_click(std::function<void(int16_t)> f);
    void on_dblclick(std::function<void(int16_t)> f);
    void on_change(std::function<void(int16_t)> f);
    void on_gotfocus(std::function<void(int16_t)> f);
    void on_lostfocus(std::function<void(int16_t)> f);
    void on_keydown(std::function<void(int16_t index, int16_t& key_code, int16_t shift)> f);
    void on_keyup(std::function<void(int16_t index, int16_t& key_code, int16_t shift)> f);
    void on_keypress(std::function<void(int16_t index, int16_t& key_ascii)> f);
    void on_mousedown(std::function<void(int16_t, int16_t, int16_t, float, float)> f);
    void on_mousemove(std::function<void(int16_t, int16_t, int16_t, float, float)> f);
    void on_mouseup(std::function<void(int16_t, int16_t, int16_t, float, float)> f);
    void on_timer(std::function<void(int16_t)> f);

    // Load Name(index) at run time: a copy of the lowest member's design state, hidden,
    // with the array's handlers. Members loaded so are removed again when the form unloads.
    Control& load(int16_t index);
    void unload(int16_t index);   // only members loaded at run time

    // Used by Form when it creates a member.
    void adopt(Control& c);
    void remove(int16_t index);

protected:
    virtual std::unique_ptr<Control> make(int16_t index) = 0;

private:
    void bind(Control& c);
    Form* form_;
    std::string name_;
    std::map<int16_t, Control*> members_;
    std::function<void(int16_t)> click_, dblclick_, change_, gotfocus_, lostfocus_, timer_;
    std::function<void(int16_t, int16_t&, int16_t)> keydown_, keyup_;
    std::function<void(int16_t, int16_t&)> keypress_;
    std::function<void(int16_t, int16_t, int16_t, float, float)> mousedown_, mousemove_, mouseup_;
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    using ControlArrayBase::ControlArrayBase;
    T& operator()(int16_t index) const { return static_cast<T&>(at(index)); }
    T& load(int16_t index) { return static_cast<T&>(ControlArrayBase::load(index)); }

protected:
    std::unique_ptr<Control> make(int16_t index) override;
};

}  // namespace forms

namespace forms {
template <class T>
std::unique_ptr<Control> ControlArray<T>::make(int16_t index) {
    return std::make_unique<T>(form(), name(), index);
}
}  // namespace forms
