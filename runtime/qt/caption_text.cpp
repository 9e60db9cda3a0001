#include "runtime/qt/caption_text.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "runtime/qt/convert.h"

namespace forms::qt {

namespace {

// A caption set in lines one face line apart: its lines broken and aligned across the room as
// QPainter::drawText does, each line's baseline the face line's ascent below the line's top.
class CaptionLines {
public:
    CaptionLines(const QFont& font, const QRect& room, int flags, const QString& caption) : layout_({}, font) {
        QString text = caption;
        // "&x" shows x underlined, "&&" shows "&".
        int marked = -1;
        if (flags & Qt::TextShowMnemonic)
            for (qsizetype i = 0; i < text.size(); ++i)
                if (text[i] == u'&' && i + 1 < text.size()) {
                    text.remove(i, 1);
                    if (text[i] != u'&' && marked < 0) marked = static_cast<int>(i);
                }
        text.replace(u'\n', QChar::LineSeparator);
        layout_.setText(text);
        QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
        option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout_.setTextOption(option);
        if (marked >= 0) {
            QTextLayout::FormatRange underline{marked, 1, {}};
            underline.format.setFontUnderline(true);
            layout_.setFormats({underline});
        }
        const FaceLine line = face_line(font);
        qreal top = 0, left = room.width(), right = 0;
        layout_.beginLayout();
        for (QTextLine l = layout_.createLine(); l.isValid(); l = layout_.createLine()) {
            l.setLineWidth(std::max(0, room.width()));
            l.setPosition(QPointF(0, top + line.ascent - l.ascent()));
            left = std::min(left, l.naturalTextRect().left());
            right = std::max(right, l.naturalTextRect().right());
            height_ = top + line.height();
            top = std::ceil(height_ + line.leading);
        }
        layout_.endLayout();
        qreal y = 0;
        if (flags & Qt::AlignBottom) y = room.height() - height_;
        else if (flags & Qt::AlignVCenter) y = (room.height() - height_) / 2;
        origin_ = QPointF(room.left(), room.top() + y);
        bounds_ = QRectF(origin_.x() + left, origin_.y(), std::max<qreal>(0, right - left), height_);
    }

    QRect bounds() const { return bounds_.toAlignedRect(); }
    void draw(QPainter& painter) const { layout_.draw(&painter, origin_); }

private:
    QTextLayout layout_;
    qreal height_ = 0;
    QPointF origin_;
    QRectF bounds_;
};

}  // namespace

QRect caption_bounds(const QFont& font, const QRect& room, int flags, const QString& text) {
    if (face_line(font).own) return QFontMetrics(font).boundingRect(room, flags, text);
    return CaptionLines(font, room, flags, text).bounds();
}

void draw_caption(QPainter& painter, const QRect& room, int flags, const QString& text) {
    if (face_line(painter.font()).own) return painter.drawText(room, flags, text);
    CaptionLines(painter.font(), room, flags, text).draw(painter);
}

}  // namespace forms::qt
