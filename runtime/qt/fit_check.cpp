#include "runtime/qt/fit_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "runtime/qt/control_widgets.h"
#include "runtime/qt/convert.h"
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

// Labels, buttons and frames with no caption have nothing to cut.
QString text_misfit(QWidget* w) {
    bool line_box = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
    if (!line_box && shown_text(w).isEmpty()) return {};
    return text_fits(*w) ? QString() : cut(text_needs(*w), text_room(*w));
}

// A control the program put away outside its container, or hidden, is not the user's to read.
bool on_view(QWidget* w) {
    QWidget* parent = w->parentWidget();
    return w->isVisibleTo(w->window()) && parent && parent->rect().intersects(w->geometry());
}

}  // namespace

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
    QSize inner(px(form.scale_width()), px(form.scale_height()));
    if (form.window_state() == vbNormal && window->client()->size() != inner)
        say("inner area " + size_text(window->client()->size()) + " instead of " + size_text(inner));

    for (const auto& c : form.controls()) {
        auto* w = qobject_cast<QWidget*>(object_of(*c));
        if (!w || !on_view(w)) continue;
        QString misfit = text_misfit(w);
        if (!misfit.isEmpty())
            say(QString::fromStdString(c->ref()) + " \"" + shown_text(w) + "\" " + misfit);
    }
    return out;
}

}  // namespace forms::qt
