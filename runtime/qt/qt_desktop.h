// The Qt desktop: the form runtime drawn with Qt Widgets.
//
//   int main() { return forms::run_program(forms::make_qt_desktop, [] { ... }); }
//
// make_qt_desktop creates the application object when the process has none (once; it lives
// until the process ends). Twips map to pixels at 15 a pixel; Qt scales its pixels to the
// screen. Every window, control widget and menu action is named after the runtime's
// reference ("form", "form.Name", "form.Name(3)"), so tests and tools can find them.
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
