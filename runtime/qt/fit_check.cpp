#include "runtime/qt/fit_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <map>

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
// box with no room beside its mark is meant to show the mark alone.
QString text_misfit(QWidget* w) {
    bool line_box = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
    if (!line_box && shown_text(w).isEmpty()) return {};
    bool mark = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w);
    if (mark && text_room(*w).width() <= 0) return {};
    return text_fits(*w) ? QString() : cut(text_needs(*w), text_room(*w));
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

// The texts drawn on a picture box that are cut by its edge or drawn over one another. Ink
// that only touches (the glyphs' antialiased edges, up to a pixel) is not an overlap.
std::vector<QString> drawn_text_misfits(const PictureBox& picture) {
    struct Drawn {
        QString text;
        QRectF ink;
    };
    std::vector<Drawn> drawn;
    for (const DrawItem& item : picture.display_list())
        if (const auto* text = std::get_if<TextItem>(&item)) {
            QRectF ink = text_ink(*text);
            if (!ink.isEmpty()) drawn.push_back({QString::fromStdString(text->text).trimmed(), ink});
        }
    std::vector<QString> out;
    const QRectF inner(0, 0, px(picture.inner_width()), px(picture.inner_height()));
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& a = drawn[i];
        if (!inner.contains(a.ink))
            out.push_back("draws \"" + a.text + "\" at " + rect_text(a.ink) + " cut by its edge " + rect_text(inner));
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const QRectF both = a.ink.intersected(drawn[j].ink);
            if (both.width() > 1 && both.height() > 1 && !(a.text == drawn[j].text && a.ink == drawn[j].ink))
                out.push_back("draws \"" + a.text + "\" over \"" + drawn[j].text + "\" at " + rect_text(both));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> misfits(const Form& form, bool drawn_texts) {
    std::vector<std::string> out;
    auto* window = dynamic_cast<FormWindow*>(window_of(form));
    if (!window) return out;
    auto say = [&](const QString& what) { out.push_back(form.name() + ": " + what.toStdString()); };

    QScreen* screen = window->screen();
    QRect frame = window->frameGeometry();
    if (screen && !screen->geometry().contains(frame))
        say("window at " + QString("%1,%2 ").arg(frame.x()).arg(frame.y()) + size_text(frame.size()) +
            " outside the screen " + size_text(screen->geometry().size()));
    // The whole window as the form places it, frame and caption bar included.
    QRect outer(px(form.left()), px(form.top()), px(form.width()), px(form.height()));
    if (screen && form.window_state() == vbNormal && !screen->geometry().contains(outer))
        say("window frame at " + QString("%1,%2 ").arg(outer.x()).arg(outer.y()) + size_text(outer.size()) +
            " outside the screen " + size_text(screen->geometry().size()));
    QSize inner(px(form.scale_width()), px(form.scale_height()));
    if (form.window_state() == vbNormal && window->client()->size() != inner)
        say("inner area " + size_text(window->client()->size()) + " instead of " + size_text(inner));

    std::map<const QWidget*, QString> refs;
    for (const auto& c : form.controls())
        if (auto* w = qobject_cast<QWidget*>(object_of(*c)); w && on_view(w)) refs[w] = QString::fromStdString(c->ref());
    for (const auto& [w, ref] : refs) {
        QString misfit = text_misfit(const_cast<QWidget*>(w));
        if (misfit.isEmpty()) misfit = covered_by(w, refs);
        if (misfit.isEmpty()) misfit = touched_by(w, refs);
        if (!misfit.isEmpty()) say(ref + " \"" + shown_text(const_cast<QWidget*>(w)) + "\" " + misfit);
    }
    if (!drawn_texts) return out;
    for (const auto& c : form.controls())
        if (const auto* picture = dynamic_cast<const PictureBox*>(c.get());
            picture && refs.contains(qobject_cast<QWidget*>(object_of(*c))))
            for (const QString& m : drawn_text_misfits(*picture)) say(QString::fromStdString(c->ref()) + " " + m);
    return out;
}

}  // namespace forms::qt
