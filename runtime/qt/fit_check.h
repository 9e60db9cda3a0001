// Whether a form on the Qt desktop shows all it holds: every control's caption or text whole
// in its box, in the font it is drawn in, the texts drawn on its pictures whole and apart, and
// the window inside the screen.
#pragma once

#include <string>
#include <vector>

#include "runtime/forms/form.h"

namespace forms::qt {

// One line for each thing of the form's window that does not fit, naming the control (its
// reference), its text and the room it needs against the room it has, in pixels; empty when
// all fits. Looked at: the captions of labels, command buttons, option buttons, check boxes
// and frames, each with a tenth of its size to spare, and one line of the font in a
// single-line text or combo box (its text is the user's to scroll through); a control above a
// caption (a later one in the same container) that hides part of it; command buttons that
// touch each other; and the texts drawn on the picture boxes, each with a tenth of its size to
// spare whole inside its box and clear of the others. The window's frame as the window system
// reports it must lie inside the screen, and so must the frame a usual window manager puts
// round it (a caption bar of 30 pixels, a border of 4) at the form's Left and Top; its inner
// area must have the form's ScaleWidth and ScaleHeight and fill the window below its menu bar. Hidden controls, and controls that lie
// outside the inner area of their container (put away by the program), are not looked at.
std::vector<std::string> misfits(const Form& form);

// One line for each text drawn on a picture box of the form on view that a line of the same
// drawing crosses (a dimension line through a label, a curve through a value), naming the
// box, the text, its ink and the line, in pixels.
std::vector<std::string> crossings(const Form& form);

}  // namespace forms::qt
