// The widgets of the controls: one widget per control, made for its kind, mirroring the
// control's state, and reporting what the user does to it.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "runtime/forms/control.h"
#include "runtime/forms/form.h"

namespace forms::qt {

// Where the widgets report the user's actions. The desktop runs the action on the control
// of the widget, unless it is mirroring the runtime onto the widgets at that moment or the
// control is gone.
class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void report(QObject* widget, const std::function<void(Control&)>& action) = 0;
    // The user edited the text of a text box or combo box in place, other than by a key the
    // runtime edits with (pasting, cutting, undoing): the new text, while the caret stays
    // where the user's editing left it.
    virtual void report_typing(QObject* widget, const std::string& text) = 0;
    // The user moved the caret or the selection of a text box or combo box (characters as
    // the runtime counts them): the runtime's SelStart and SelLength follow, and the widget
    // is left as it is.
    virtual void report_selection(QObject* widget, int32_t start, int32_t length) = 0;
    // The user acted on the window of a form.
    virtual void report_form(QObject* window, const std::function<void(Form&)>& action) = 0;
};

// The widget of a control, a child of parent; nullptr for the kinds without one (timer,
// menu, common dialog). The widget's object name is the control's reference ("form.Name(3)").
QWidget* make_widget(Control& control, QWidget* parent, Reporter& reporter);

// Mirrors the control's state onto its widget without reporting anything. The selection of
// a text box is mirrored only when `selection` is set: otherwise the caret stays where the
// user put it. A caption that does not fit its control in the control's font is drawn a
// little smaller where that makes it fit.
void sync_widget(const Control& control, QWidget* widget, bool selection = false);

// The room a widget gives its caption (a label, command button, option button, check box or
// frame) or, in a single-line text or combo box, a line of its font; and the room that caption
// or line takes in the widget's font, laid out as the widget draws it (a label's or command
// button's caption wrapped at its width). Pixels; both empty for other widgets. With `larger`,
// the room the caption or line would take in the widget's font that many pixels larger.
QSize text_room(const QWidget& widget);
QSize text_needs(const QWidget& widget, int larger = 0);
bool text_fits(const QWidget& widget, int larger = 0);
// The room a text in a font of `font_px` pixels keeps to spare for a desktop that draws it a
// little larger (hinting rounds every glyph and the line to whole pixels, another build of a
// face is wider here and there): it fits in its font that many pixels larger, a tenth of its
// size (at least a pixel).
int text_spare_px(int font_px);
// Where in the widget its caption is drawn (empty for a text or combo box).
QRect text_drawn(const QWidget& widget);

// Where the children of a container start inside its widget, in pixels (the border of a
// picture box).
int container_offset(const Control& container);

}  // namespace forms::qt
