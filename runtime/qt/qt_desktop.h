// The Qt desktop: the form runtime drawn with Qt Widgets.
//
//   int main() { return forms::run_program(forms::make_qt_desktop, [] { ... }); }
//
// make_qt_desktop creates the application object when the process has none (once; it lives
// until the process ends). Twips map to pixels at 15 a pixel; Qt scales its pixels to the
// screen. Every window, control widget and menu action is named after the runtime's
// reference ("form", "form.Name", "form.Name(3)"), so tests and tools can find them.
//
// A program started with a hidden window (runtime/process hands it SUITE_WINDOW=hidden, as
// the launcher does for some interactive programs) keeps the first form it shows off the
// screen, as the operating system did with a hidden program's start-up window: the form is
// loaded, shown and active for the runtime (Visible is True, its events run), only its
// window is not shown. Every later Show, of that form or another, shows its window. The
// desktop reads SUITE_WINDOW when it is made.
//
// Keys typed into a text box or editable combo box go through the runtime (user::key):
// KeyDown, KeyPress, the edit at the caret, Change, KeyUp; the widget then shows the
// runtime's text and caret. The widget itself keeps the caret movement and selection (which
// it reports as SelStart/SelLength), the clipboard and undo shortcuts (reported as typing)
// and an input method's composition; the text an input method commits is typed through the
// runtime character by character.
#pragma once

#include <memory>

#include "runtime/forms/desktop.h"

class QImage;
class QObject;
class QWidget;

namespace forms {

std::unique_ptr<Desktop> make_qt_desktop();

namespace qt {

// The window of a loaded form and the widget (or menu action) of a control, while the Qt
// desktop is the desktop in use; nullptr otherwise.
QWidget* window_of(const Form& form);
QObject* object_of(const Control& control);

// The window of a form as it stands on screen, menu bar and controls included.
QImage screenshot(const Form& form);

}  // namespace qt
}  // namespace forms
