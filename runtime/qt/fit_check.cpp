#include "runtime/qt/fit_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "runtime/forms/picture.h"
#include "runtime/qt/control_widgets.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/display_list.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/qt_desktop.h"

namespace forms::qt {

namespace {

QString size_text(QSize s) { return QString("%1x%2").arg(s.width()).arg(s.height()); }

QString cut(QSize needed, QSize room) { return "needs " + size_text(needed) + " in " + size_text(room); }

QString shown_text(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title();
    return {};
}

// Labels, buttons and frames with no caption have nothing to cut; an option button or check
// box with no room beside its mark is meant to show the mark alone. A caption must fit with
// its spare room (text_spare_px), as a desktop with a window manager may draw it that much
// larger; a single-line text or combo box needs one line of its font as it is: its text is
// the user's to scroll through.
QString text_misfit(QWidget* w) {
    bool line_box = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
    if (!line_box && shown_text(w).isEmpty()) return {};
    bool mark = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w);
    if (mark && text_room(*w).width() <= 0) return {};
    const int spare = line_box ? 0 : text_spare_px(w->font().pixelSize());
    if (text_fits(*w, spare)) return {};
    if (line_box) return cut(text_needs(*w), text_room(*w));
    // How wide its longest line is unwrapped, in the larger font: the room that keeps its lines.
    QFont larger = w->font();
    larger.setPixelSize(larger.pixelSize() + spare);
    int widest = 0;
    for (const QString& line : shown_text(w).split('\n'))
        widest = std::max(widest, QFontMetrics(larger).horizontalAdvance(QString(line).remove(QChar(u'\r'))));
    return cut(text_needs(*w, spare), text_room(*w)) + QString(" (its longest line %1 wide)").arg(widest);
}

// A control the program put away outside its container, or hidden, is not the user's to read.
bool on_view(QWidget* w) {
    QWidget* parent = w->parentWidget();
    return w->isVisibleTo(w->window()) && parent && parent->rect().intersects(w->geometry());
}

// The control above `w` (a later child of its container) that hides part of its caption.
QString covered_by(const QWidget* w, const std::map<const QWidget*, QString>& refs) {
    if (shown_text(const_cast<QWidget*>(w)).isEmpty()) return {};
    QRect drawn = text_drawn(*w).translated(w->pos()).intersected(w->geometry());
    const QObjectList& siblings = w->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
        auto above = refs.find(qobject_cast<QWidget*>(siblings[i]));
        if (above != refs.end() && above->first->geometry().intersects(drawn)) return "covered by " + above->second;
    }
    return {};
}

// A frame whose caption, drawn in the band at its top, rises above its container's top.
QString above_its_container(const QWidget* w) {
    const auto* frame = qobject_cast<const QGroupBox*>(w);
    if (!frame || frame->title().isEmpty() || frame->y() >= 0) return {};
    return QString("caption cut by its container's top (%1 pixels above it)").arg(-frame->y());
}

// A command button that another one touches or overlaps: the user cannot tell where one ends.
QString touched_by(const QWidget* w, const std::map<const QWidget*, QString>& refs) {
    if (!qobject_cast<const QPushButton*>(w)) return {};
    for (const auto& [other, ref] : refs)
        if (other != w && other->parentWidget() == w->parentWidget() && qobject_cast<const QPushButton*>(other) &&
            other->geometry().intersects(w->geometry()))
            return "touched by " + ref;
    return {};
}

QString rect_text(const QRectF& r) {
    return QString("%1,%2 %3x%4").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}

// Whether the segment from a to b passes through the inside of the rectangle (Liang-Barsky).
bool crosses(QPointF a, QPointF b, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

// The lines of a display list in pixels: its lines and the edges of its boxes.
std::vector<std::pair<QPointF, QPointF>> drawn_lines(const PictureBox& picture) {
    std::vector<std::pair<QPointF, QPointF>> out;
    const auto at = [](double x, double y) { return QPointF(pxf(x), pxf(y)); };
    for (const DrawItem& item : picture.display_list())
        if (const auto* line = std::get_if<LineItem>(&item)) {
            out.emplace_back(at(line->x1, line->y1), at(line->x2, line->y2));
        } else if (const auto* box = std::get_if<BoxItem>(&item); box && !box->filled_with_pen) {
            const QPointF a = at(box->x1, box->y1), b = at(box->x2, box->y1), c = at(box->x2, box->y2),
                          d = at(box->x1, box->y2);
            out.insert(out.end(), {{a, b}, {b, c}, {c, d}, {d, a}});
        }
    return out;
}

// The texts drawn on a picture box that are cut by its edge, with their spare room, or drawn
// over one another. Texts printed one after another move apart with the face's measure
// (CurrentX and CurrentY advance by it), the edge does not: so the spare room counts at the
// edge only. Ink that only touches (the glyphs' antialiased edges, up to a pixel) is not an
// overlap.
std::vector<QString> drawn_text_misfits(const PictureBox& picture) {
    struct Drawn {
        QString text;
        QRectF ink;
        QRectF spare;   // the ink in the font a tenth larger
    };
    std::vector<Drawn> drawn;
    for (const DrawItem& item : picture.display_list())
        if (const auto* text = std::get_if<TextItem>(&item)) {
            QRectF ink = text_ink(*text);
            if (!ink.isEmpty())
                drawn.push_back({QString::fromStdString(text->text).trimmed(), ink,
                                 text_ink(*text, text_spare_px(to_qfont(text->font).pixelSize()))});
        }
    std::vector<QString> out;
    const QRectF inner(0, 0, px(picture.inner_width()), px(picture.inner_height()));
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& a = drawn[i];
        if (!inner.contains(a.spare))
            out.push_back("draws \"" + a.text + "\" at " + rect_text(a.spare) + " cut by its edge " + rect_text(inner));
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const QRectF both = a.ink.intersected(drawn[j].ink);
            if (both.width() > 1 && both.height() > 1 && !(a.text == drawn[j].text && a.ink == drawn[j].ink))
                out.push_back("draws \"" + a.text + "\" over \"" + drawn[j].text + "\" at " + rect_text(both));
        }
    }
    return out;
}

// The texts drawn on a picture box that a line of its drawing crosses: through their ink, more
// than the glyphs' antialiased edge.
std::vector<QString> crossed_texts(const PictureBox& picture) {
    std::vector<QString> out;
    const auto lines = drawn_lines(picture);
    for (const DrawItem& item : picture.display_list()) {
        const auto* text = std::get_if<TextItem>(&item);
        if (!text) continue;
        const QRectF ink = text_ink(*text), glyphs = ink.adjusted(1, 1, -1, -1);
        if (!glyphs.isValid()) continue;
        for (const auto& [from, to] : lines)
            if (crosses(from, to, glyphs)) {
                out.push_back("draws \"" + QString::fromStdString(text->text).trimmed() + "\" at " + rect_text(ink) +
                              " crossed by the line " +
                              QString("%1,%2-%3,%4").arg(from.x(), 0, 'f', 1).arg(from.y(), 0, 'f', 1)
                                  .arg(to.x(), 0, 'f', 1).arg(to.y(), 0, 'f', 1));
                break;
            }
    }
    return out;
}

}  // namespace

std::vector<std::string> crossings(const Form& form) {
    std::vector<std::string> out;
    for (const auto& c : form.controls())
        if (const auto* picture = dynamic_cast<const PictureBox*>(c.get())) {
            auto* w = qobject_cast<QWidget*>(object_of(*c));
            if (!w || !on_view(w)) continue;
            for (const QString& m : crossed_texts(*picture))
                out.push_back(form.name() + ": " + c->ref() + " " + m.toStdString());
        }
    return out;
}

std::vector<std::string> misfits(const Form& form) {
    std::vector<std::string> out;
    auto* window = dynamic_cast<FormWindow*>(window_of(form));
    if (!window) return out;
    auto say = [&](const QString& what) { out.push_back(form.name() + ": " + what.toStdString()); };

    QScreen* screen = window->screen();
    QRect frame = window->frameGeometry();
    if (screen && !screen->geometry().contains(frame))
        say("window at " + QString("%1,%2 ").arg(frame.x()).arg(frame.y()) + size_text(frame.size()) +
            " outside the screen " + size_text(screen->geometry().size()));
    // The whole window as a window manager frames it at the place the form gives its frame.
    QRect outer(QPoint(px(form.left()), px(form.top())), managed_frame(form, window->size()));
    if (screen && form.window_state() == vbNormal && !screen->geometry().contains(outer))
        say("window frame at " + QString("%1,%2 ").arg(outer.x()).arg(outer.y()) + size_text(outer.size()) +
            " outside the screen " + size_text(screen->geometry().size()));
    QSize inner(px(form.scale_width()), px(form.scale_height()));
    if (form.window_state() == vbNormal && window->client()->size() != inner)
        say("inner area " + size_text(window->client()->size()) + " instead of " + size_text(inner));
    // Nothing of the window's own (a status bar, a size grip, a layout's margin) below or
    // beside the inner area takes room of the form.
    const QRect client_at = window->client()->geometry();
    if (form.window_state() == vbNormal &&
        (client_at.bottom() + 1 != window->height() || client_at.right() + 1 != window->width()))
        say("window " + size_text(window->size()) + " round an inner area at " +
            QString("%1,%2 ").arg(client_at.x()).arg(client_at.y()) + size_text(client_at.size()));

    // The controls on view, looked at and reported in the order of the form.
    std::map<const QWidget*, QString> refs;
    std::vector<std::pair<const QWidget*, QString>> in_order;
    for (const auto& c : form.controls())
        if (auto* w = qobject_cast<QWidget*>(object_of(*c)); w && on_view(w)) {
            refs[w] = QString::fromStdString(c->ref());
            in_order.emplace_back(w, refs[w]);
        }
    for (const auto& [w, ref] : in_order) {
        QString misfit = text_misfit(const_cast<QWidget*>(w));
        if (misfit.isEmpty()) misfit = above_its_container(w);
        if (misfit.isEmpty()) misfit = covered_by(w, refs);
        if (misfit.isEmpty()) misfit = touched_by(w, refs);
        if (!misfit.isEmpty()) say(ref + " \"" + shown_text(const_cast<QWidget*>(w)) + "\" " + misfit);
    }
    for (const auto& c : form.controls())
        if (const auto* picture = dynamic_cast<const PictureBox*>(c.get());
            picture && refs.contains(qobject_cast<QWidget*>(object_of(*c))))
            for (const QString& m : drawn_text_misfits(*picture)) say(QString::fromStdString(c->ref()) + " " + m);
    return out;
}

}  // namespace forms::qt
