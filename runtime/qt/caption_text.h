// The captions of the controls, laid out and drawn on the line the forms set text on in their
// face (face_line): as QPainter::drawText lays a text out in a rectangle with Qt's text flags
// (alignment, word wrap, mnemonic), in a face whose own line is taller than the em with its
// lines one em apart.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace forms::qt {

// Where the caption's lines lie when it is drawn in `room` with `flags` in `font`.
QRect caption_bounds(const QFont& font, const QRect& room, int flags, const QString& text);

// Draws the caption in `room` with the painter's font and pen.
void draw_caption(QPainter& painter, const QRect& room, int flags, const QString& text);

}  // namespace forms::qt
