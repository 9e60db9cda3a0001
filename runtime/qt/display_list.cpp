#include "runtime/qt/display_list.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <cmath>
#include <numbers>
#include <qdrawutil.h>

#include "runtime/qt/convert.h"

namespace forms::qt {

namespace {

QColor rgb(Color c) { return QColor(red_of(c), green_of(c), blue_of(c)); }

// How a draw mode combines the pen with what is already drawn.
struct ModeEffect {
    bool skip = false;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    std::optional<QColor> color;   // the mode draws in a fixed colour
};

ModeEffect mode_effect(int16_t mode) {
    using M = QPainter::CompositionMode;
    switch (mode) {
        case vbBlackness: return {false, M::CompositionMode_SourceOver, QColor(Qt::black)};
        case 2: return {false, M::RasterOp_NotSourceAndNotDestination, {}};   // not merge pen
        case 3: return {false, M::RasterOp_NotSourceAndDestination, {}};      // mask not pen
        case 4: return {false, M::RasterOp_NotSource, {}};                    // not copy pen
        case 5: return {false, M::RasterOp_SourceAndNotDestination, {}};      // mask pen not
        case vbInvert: return {false, M::RasterOp_NotDestination, {}};
        case vbXorPen: return {false, M::RasterOp_SourceXorDestination, {}};
        case 8: return {false, M::RasterOp_NotSourceOrNotDestination, {}};    // not mask pen
        case 9: return {false, M::RasterOp_SourceAndDestination, {}};         // mask pen
        case 10: return {false, M::RasterOp_NotSourceXorDestination, {}};     // not xor pen
        case vbNop: return {true, M::CompositionMode_SourceOver, {}};
        case 12: return {false, M::RasterOp_NotSourceOrDestination, {}};      // merge not pen
        case 14: return {false, M::RasterOp_SourceOrNotDestination, {}};      // merge pen not
        case 15: return {false, M::RasterOp_SourceOrDestination, {}};         // merge pen
        case vbWhiteness: return {false, M::CompositionMode_SourceOver, QColor(Qt::white)};
        default: return {};
    }
}

// Sets up the painter for an item drawn with pen p; false when the mode draws nothing.
bool use_pen(QPainter& painter, const Pen& p, QColor& colour) {
    ModeEffect effect = mode_effect(p.mode);
    if (effect.skip) return false;
    painter.setCompositionMode(effect.composition);
    colour = effect.color.value_or(rgb(p.color));
    if (p.style == vbInvisible) {
        painter.setPen(Qt::NoPen);
        return true;
    }
    QPen pen(colour);
    pen.setWidth(std::max<int16_t>(1, p.width));
    // Dashed and dotted styles apply to lines one pixel wide only.
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    if (p.width <= 1 && p.style >= vbDash && p.style <= vbDashDotDot) {
        pen.setStyle(styles[p.style]);
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter.setPen(pen);
    return true;
}

QBrush fill_brush(const Fill& f) {
    static const Qt::BrushStyle patterns[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                              Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern,
                                              Qt::DiagCrossPattern};
    if (f.style < 0 || f.style > vbDiagonalCross || f.style == vbFSTransparent) return Qt::NoBrush;
    return QBrush(rgb(f.color), patterns[f.style]);
}

QPointF at(double x, double y) { return {pxf(x), pxf(y)}; }

QRectF corners(double x1, double y1, double x2, double y2) {
    return QRectF(at(x1, y1), at(x2, y2)).normalized();
}

// Qt's arc angles: sixteenths of a degree, counter-clockwise as seen on screen.
int sixteenths(double radians) { return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16)); }

void draw(QPainter& p, const LineItem& item) {
    QColor c;
    if (use_pen(p, item.pen, c)) p.drawLine(at(item.x1, item.y1), at(item.x2, item.y2));
}

void draw(QPainter& p, const BoxItem& item) {
    QColor c;
    if (!use_pen(p, item.pen, c)) return;
    p.setBrush(item.filled_with_pen ? QBrush(c) : fill_brush(item.fill));
    p.drawRect(corners(item.x1, item.y1, item.x2, item.y2));
    p.setBrush(Qt::NoBrush);
}

void draw(QPainter& p, const PointItem& item) {
    QColor c;
    if (!use_pen(p, item.pen, c)) return;
    double w = std::max<int16_t>(1, item.pen.width);
    QPointF centre = at(item.x, item.y);
    p.fillRect(QRectF(std::floor(centre.x() - (w - 1) / 2), std::floor(centre.y() - (w - 1) / 2), w, w), c);
}

void draw(QPainter& p, const CircleItem& item) {
    QColor c;
    if (!use_pen(p, item.pen, c)) return;
    QRectF box(at(item.cx - item.rx, item.cy - item.ry), at(item.cx + item.rx, item.cy + item.ry));
    if (!item.start || !item.end) {
        p.setBrush(fill_brush(item.fill));
        p.drawEllipse(box);
        p.setBrush(Qt::NoBrush);
        return;
    }
    double start = *item.start;
    double span = *item.end - start;
    while (span < 0) span += 2 * std::numbers::pi;
    if (item.pie_start && item.pie_end) {
        p.setBrush(fill_brush(item.fill));
        p.drawPie(box, sixteenths(start), sixteenths(span));
        p.setBrush(Qt::NoBrush);
        return;
    }
    p.drawArc(box, sixteenths(start), sixteenths(span));
    auto radius_to = [&](double angle) {
        p.drawLine(at(item.cx, item.cy),
                   at(item.cx + item.rx * std::cos(angle), item.cy - item.ry * std::sin(angle)));
    };
    if (item.pie_start) radius_to(start);
    if (item.pie_end) radius_to(*item.end);
}

// A text stands with the top-left corner of its line at its point, turned about that point by
// its angle.
QTransform text_placement(const TextItem& item) {
    const QPointF corner = at(item.x, item.y);
    QTransform placement;
    placement.translate(corner.x(), corner.y());
    if (item.font.angle != 0) placement.rotate(-item.font.angle);
    return placement;
}

void draw(QPainter& p, const TextItem& item) {
    Pen pen{item.color, 1, vbSolid, vbCopyPen};
    QColor c;
    use_pen(p, pen, c);
    QFont font = to_qfont(item.font);
    p.setFont(font);
    p.save();
    p.setTransform(text_placement(item), true);
    p.drawText(QPointF(0, face_line(font).ascent), to_qtext(item.text));
    p.restore();
}

}  // namespace

QRectF text_ink(const TextItem& item, int larger) {
    QFont font = to_qfont(item.font);
    QFontMetricsF metrics(font);
    QRectF ink = metrics.tightBoundingRect(to_qtext(item.text)).translated(0, face_line(font).ascent);
    if (ink.isEmpty()) return {};
    if (larger > 0) {
        font.setPixelSize(font.pixelSize() + larger);
        ink.setSize(QFontMetricsF(font).tightBoundingRect(to_qtext(item.text)).size());
    }
    return text_placement(item).mapRect(ink);
}

int picture_border(const PictureBox& picture) { return picture.state().border_style == 1 ? 2 : 0; }

void paint_display_list(QPainter& painter, const std::vector<DrawItem>& items) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const DrawItem& item : items) std::visit([&](const auto& i) { draw(painter, i); }, item);
    painter.restore();
}

void paint_picture(QPainter& painter, const PictureBox& picture, QSize size) {
    int border = picture_border(picture);
    QRect inner(border, border, size.width() - 2 * border, size.height() - 2 * border);
    painter.fillRect(inner, to_qcolor(picture.back_color()));
    if (border > 0) qDrawWinPanel(&painter, QRect(QPoint(0, 0), size), QApplication::palette(), true);
    painter.save();
    painter.setClipRect(inner);
    painter.translate(border, border);
    paint_display_list(painter, picture.display_list());
    painter.restore();
}

}  // namespace forms::qt
