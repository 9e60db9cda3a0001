#include "runtime/qt/form_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWindow>

#include "runtime/forms/user.h"
#include "runtime/qt/convert.h"

namespace forms::qt {

namespace {

bool sizable(const Form& f) { return f.border_style() == vbSizable || f.border_style() == vbSizableToolWindow; }

// A form shown modally is a dialog of the window that showed it, so that the window manager
// keeps it above that window and the user cannot lose it behind it.
Qt::WindowFlags window_flags(const Form& f, bool modal) {
    int16_t border = f.border_style();
    Qt::WindowFlags type = modal ? Qt::Dialog : Qt::Window;
    if (border == vbBSNone) return type | Qt::FramelessWindowHint;
    bool tool = border == vbFixedToolWindow || border == vbSizableToolWindow;
    Qt::WindowFlags flags = (tool ? Qt::Tool : type) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (f.control_box) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        bool boxes = !tool && border != vbFixedDialog;
        if (boxes && f.min_button) flags |= Qt::WindowMinimizeButtonHint;
        if (boxes && f.max_button) flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

}  // namespace

QSize managed_frame(const Form& form, QSize size) {
    if (form.border_style() == vbBSNone) return size;
    return size + QSize(2 * kManagedBorder, kManagedCaption + 2 * kManagedBorder);
}

FormWindow::FormWindow(Form& form, Reporter& reporter)
    : QMainWindow(nullptr), form_(form), reporter_(reporter), client_(new QWidget(this)) {
    setObjectName(QString::fromStdString(form.name()));
    setCentralWidget(client_);
    client_->setObjectName(QString::fromStdString(form.name() + ".client"));
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    setWindowFlags(window_flags(form, false));
    sync_caption();
    sync_colors();
}

void FormWindow::sync_caption() { setWindowTitle(to_qtext(form_.caption())); }

void FormWindow::sync_colors() {
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, to_qcolor(form_.back_color()));
    p.setColor(QPalette::WindowText, to_qcolor(form_.fore_color()));
    client_->setPalette(p);
    client_->setAutoFillBackground(true);
    client_->setFont(to_qfont(form_.font()));
    client_->setEnabled(form_.enabled());
}

int FormWindow::menu_bar_height() const {
    QMenuBar* bar = qobject_cast<QMenuBar*>(menuWidget());
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

void FormWindow::sync_geometry() {
    if (isMaximized() || isMinimized()) return;   // the window manager holds the size
    QSize outer(px(form_.scale_width()), px(form_.scale_height()) + menu_bar_height());
    if (sizable(form_)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(outer);
    } else {
        setFixedSize(outer);
    }
    // Left and Top place the window's frame. A window that exists on the window system already
    // (a modal one) would otherwise be placed by its inner area while its frame is not known
    // yet, and the window manager would put the title bar above that point: off the screen
    // for a form at the top.
    QPoint at(px(form_.left()), px(form_.top()));
    if (testAttribute(Qt::WA_WState_Created) && windowHandle()) windowHandle()->setFramePosition(at);
    else move(at);
}

void FormWindow::sync_style() {
    bool was_visible = isVisible();
    QWindow* owner = windowHandle() ? windowHandle()->transientParent() : nullptr;
    setWindowFlags(window_flags(form_, windowModality() != Qt::NonModal));   // hides the window
    set_owner(owner);
    sync_geometry();
    if (was_visible) show();
}

void FormWindow::set_modal(bool modal, QWidget* owner) {
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    setWindowFlags(window_flags(form_, modal));
    set_owner(modal && owner ? owner->windowHandle() : nullptr);
}

void FormWindow::set_owner(QWindow* owner) {
    if (!owner && !windowHandle()) return;
    winId();   // the native window, which carries its owner to the window manager
    windowHandle()->setTransientParent(owner);
}

void FormWindow::sync_window_state() {
    if (!isVisible()) return;
    switch (form_.window_state()) {
        case vbMinimized: showMinimized(); break;
        case vbMaximized: showMaximized(); break;
        default: showNormal(); break;
    }
}

void FormWindow::add_menu(QWidget* parent, Menu& menu, std::vector<std::pair<Menu*, QAction*>>& actions) {
    std::vector<Menu*> items = menu.items();
    QAction* action;
    if (items.empty()) {
        action = new QAction(parent);
        QObject::connect(action, &QAction::triggered,
                         [this, action] { reporter_.report(action, [](Control& c) { user::click(c); }); });
    } else {
        // A menu with items opens them; its Click runs as it opens, so that it can set them up.
        auto* sub = new QMenu(parent);
        action = sub->menuAction();
        QObject::connect(sub, &QMenu::aboutToShow,
                         [this, action] { reporter_.report(action, [](Control& c) { user::click(c); }); });
        for (Menu* item : items) add_menu(sub, *item, actions);
    }
    action->setObjectName(QString::fromStdString(menu.ref()));
    parent->addAction(action);
    actions.emplace_back(&menu, action);
    sync_menu(menu, action);
}

std::vector<std::pair<Menu*, QAction*>> FormWindow::build_menus() {
    std::vector<std::pair<Menu*, QAction*>> actions;
    std::vector<Menu*> menus = form_.menus();
    if (menus.empty() && !qobject_cast<QMenuBar*>(menuWidget())) return actions;
    QMenuBar* bar = menuBar();
    bar->clear();
    for (Menu* m : menus) add_menu(bar, *m, actions);
    sync_menu_bar();
    return actions;
}

void FormWindow::sync_menu(const Menu& menu, QAction* action) {
    const ControlState& s = menu.state();
    action->setSeparator(s.caption == "-");
    action->setText(to_qtext(s.caption));
    action->setEnabled(s.enabled);
    action->setVisible(s.visible);
    action->setCheckable(s.checked);
    action->setChecked(s.checked);
}

void FormWindow::sync_menu_bar() {
    QMenuBar* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar) return;
    bool any = false;
    for (Menu* m : form_.menus()) any = any || m->visible();
    if (bar->isHidden() == !any) return;
    bar->setVisible(any);
    sync_geometry();
}

void FormWindow::closeEvent(QCloseEvent* ev) {
    // The runtime decides (QueryUnload, Unload) and removes the window when the form unloads.
    ev->ignore();
    reporter_.report_form(this, [](Form& f) { user::close(f); });
}

void FormWindow::changeEvent(QEvent* ev) {
    QMainWindow::changeEvent(ev);
    if (ev->type() == QEvent::ActivationChange && isActiveWindow())
        reporter_.report_form(this, [](Form& f) { user::activate(f); });
}

void FormWindow::resizeEvent(QResizeEvent* ev) {
    QMainWindow::resizeEvent(ev);
    if (!isVisible() || isMinimized()) return;
    QSize client(ev->size().width(), ev->size().height() - menu_bar_height());
    if (client == QSize(px(form_.scale_width()), px(form_.scale_height()))) return;
    // The outer size keeps the runtime's own allowance for the frame, caption and menu bar,
    // so that the inner size the program sees is the window's.
    float width = twips(client.width()) + (form_.width() - form_.scale_width());
    float height = twips(client.height()) + (form_.height() - form_.scale_height());
    reporter_.report_form(this, [width, height](Form& f) { user::resize(f, width, height); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* ev) {
    QEvent::Type type = ev->type();
    if (watched != client_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
                               type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick))
        return QMainWindow::eventFilter(watched, ev);
    auto& mouse = static_cast<QMouseEvent&>(*ev);
    QPointF at = mouse.position();
    float x = twips(at.x()), y = twips(at.y());
    int16_t shift = shift_state(mouse.modifiers());
    switch (type) {
        case QEvent::MouseButtonPress: {
            pressed_ = mouse.button() == Qt::LeftButton;
            int16_t button = mouse_button(mouse.button());
            reporter_.report_form(this, [=](Form& f) { user::mouse_down(f, button, shift, x, y); });
            break;
        }
        case QEvent::MouseMove: {
            int16_t buttons = mouse_button(mouse.buttons());
            reporter_.report_form(this, [=](Form& f) { user::mouse_move(f, buttons, shift, x, y); });
            break;
        }
        case QEvent::MouseButtonRelease:
            // A release over the form after a press on it is a click; the release that ends a
            // double click is not another one.
            if (pressed_ && mouse.button() == Qt::LeftButton && client_->rect().contains(at.toPoint()))
                reporter_.report_form(this, [](Form& f) { user::click(f); });
            pressed_ = false;
            break;
        default:   // the second press of a double click
            pressed_ = false;
            break;
    }
    return false;
}

void FormWindow::moveEvent(QMoveEvent* ev) {
    QMainWindow::moveEvent(ev);
    QPoint at = pos();
    if (!isVisible() || at == QPoint(px(form_.left()), px(form_.top()))) return;
    float left = twips(at.x()), top = twips(at.y());
    reporter_.report_form(this, [left, top](Form& f) { user::moved(f, left, top); });
}

}  // namespace forms::qt
