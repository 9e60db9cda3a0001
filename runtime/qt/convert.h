// The one mapping between the form runtime's units and Qt's: twips <-> pixels, colours,
// fonts and texts.
//
// A pixel is 15 twips, as on a 96-dpi screen. Qt's pixels are device-independent, so a
// screen with a higher resolution scales the whole desktop (fonts included) by its device
// pixel ratio and the programs keep their layout in twips.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "runtime/forms/color.h"
#include "runtime/forms/control.h"

namespace forms::qt {

int px(double twips);          // whole pixels, rounded
double pxf(double twips);      // pixels with fractions (drawing)
float twips(double pixels);

QColor to_qcolor(Color c);     // system colours resolved as the runtime resolves them
Color from_qcolor(const QColor& c);

// The font as Qt draws it: the size in points becomes whole pixels (points x 20 / 15), and
// a family the machine lacks (the Chinese system fonts the programs name) falls back to
// the CJK fonts that are installed: the Chinese system faces to the Ming face, whose line
// is one em high as theirs is, the others to the Noto CJK faces.
QFont to_qfont(const Font& font);
// The font of a text box of many lines that scrolls: the same font, where its face sets its
// lines one em apart (the Ming face, whose Chinese glyphs fill their em, so that the lines
// touch) in the monospaced CJK face, which keeps the widths and has room between lines.
QFont with_line_room(const QFont& font);

// The line on which the forms' texts are set in a font, in pixels: the baseline `ascent` below
// the line's top, the line `descent` below the baseline, and `leading` more between two lines.
// The Chinese system faces set a line about one em high, and so does the Ming face: the forms
// give a line of text just that room, and place their texts by that measure (TextHeight). The
// CJK sans and serif faces (on a desktop without the Ming face, the Chinese system faces are
// drawn in them) keep room for Latin accents above and below the em of their ideographs, nearly
// half an em more: on their own line a text would stand lower and wrap to taller lines than the
// forms allow for. In such a face the forms' texts are set on the em of its ideographs (its
// typographic ascender and descender), as in the system faces. `own` tells that the line is
// the face's own, as Qt sets text on it.
struct FaceLine {
    qreal ascent = 0;
    qreal descent = 0;
    qreal leading = 0;
    bool own = true;
    qreal height() const { return ascent + descent; }
};
FaceLine face_line(const QFont& font);

// UTF-8 text of the runtime <-> Qt text. Line breaks are "\r\n" in the runtime and "\n" in Qt.
QString to_qtext(const std::string& text);
std::string from_qtext(const QString& text, bool crlf = false);

// A caret position in a Qt text (UTF-16 units, "\n" line breaks) as the runtime counts it
// (characters, a line break "\r\n" two), and back.
int32_t runtime_position(const QString& text, int qt_position);
int qt_position(const QString& text, int32_t runtime_position);

// VB key codes and shift state of a Qt key event's key and modifiers.
int16_t key_code(int qt_key, Qt::KeyboardModifiers modifiers);
int16_t shift_state(Qt::KeyboardModifiers modifiers);
int16_t mouse_button(Qt::MouseButtons buttons);

}  // namespace forms::qt
