#include "runtime/qt/qt_desktop.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <map>
#include <set>

#include "runtime/forms/app.h"
#include "runtime/forms/picture.h"
#include "runtime/forms/user.h"
#include "runtime/qt/control_widgets.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/form_window.h"

namespace forms {

namespace qt {

namespace {

// The application object: the one the process has, or one made here that lives until the
// process ends.
void ensure_application() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    static std::string name = App::exe_name().empty() ? "forms" : App::exe_name();
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    auto* app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);   // the runtime decides when the program ends
    QApplication::setStyle("Fusion");
    QApplication::setFont(to_qfont(Font{}));
}

QMessageBox::StandardButton standard_button(int16_t answer) {
    switch (answer) {
        case vbOK: return QMessageBox::Ok;
        case vbCancel: return QMessageBox::Cancel;
        case vbAbort: return QMessageBox::Abort;
        case vbRetry: return QMessageBox::Retry;
        case vbIgnore: return QMessageBox::Ignore;
        case vbYes: return QMessageBox::Yes;
        default: return QMessageBox::No;
    }
}

// The access key that a Chinese desktop gives a message box button beside its caption: "是(Y)"
// and "否(N)" answer to the keys Y and N, as some texts name them ("选择[Yes],...").
QString access_key(int16_t answer) {
    switch (answer) {
        case vbYes: return "(&Y)";
        case vbNo: return "(&N)";
        case vbAbort: return "(&A)";
        case vbRetry: return "(&R)";
        case vbIgnore: return "(&I)";
        default: return {};
    }
}

QMessageBox::Icon message_icon(int16_t style) {
    switch (style & 0x70) {
        case vbCritical: return QMessageBox::Critical;
        case vbQuestion: return QMessageBox::Question;
        case vbExclamation: return QMessageBox::Warning;
        case vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// "Text files|*.txt;*.lst|All|*.*" -> "Text files (*.txt *.lst);;All (*.*)"
QString file_filter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ') + ")";
    return out.join(";;");
}

// Controls whose widgets change by themselves when the user acts (typing, marking, choosing,
// scrolling): after the runtime ran the action, the widget shows again what the runtime holds.
bool widget_changes_itself(Kind k) {
    switch (k) {
        case Kind::Label:
        case Kind::CommandButton:
        case Kind::Frame:
        case Kind::PictureBox:
        case Kind::ProgressBar:
        case Kind::Image:
        case Kind::Timer:
        case Kind::CommonDialog: return false;
        default: return true;
    }
}

}  // namespace

class QtDesktop final : public Desktop, public Reporter {
public:
    QtDesktop() {
        ensure_application();
        const char* window = std::getenv("SUITE_WINDOW");
        hide_first_show_ = window && std::string(window) == "hidden";
    }

    ~QtDesktop() override {
        ++quiet_;
        for (auto& [form, window] : windows_) delete window;
        // Windows and widgets whose deletion was left to the event loop go now, while
        // this desktop still answers their last signals.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- Loops ---------------------------------------------------------------------------

    int run() override {
        if (!quit_ && !ending()) {
            QEventLoop loop;
            main_loop_ = &loop;
            loop.exec();
            main_loop_ = nullptr;
        }
        return exit_status();
    }

    // The loops are left by hand (not by QCoreApplication::exit, which would also stop
    // every event loop started later in the process).
    void quit() override {
        quit_ = true;
        end_finished_loops();
        if (main_loop_) main_loop_->exit();
    }

    void run_modal(Form& form) override {
        if (!form.modal() || quit_ || ending()) return;
        QEventLoop loop;
        loops_.push_back({&form, &loop});
        loop.exec(QEventLoop::DialogExec);
        loops_.erase(std::find_if(loops_.begin(), loops_.end(), [&](const ModalLoop& l) { return l.loop == &loop; }));
    }

    void do_events() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    // ---- Forms and controls -------------------------------------------------------------

    void form_loaded(Form& form) override {
        Quiet q(quiet_);
        auto* window = new FormWindow(form, *this);
        windows_[&form] = window;
        for (auto& c : form.controls()) {
            if (c->kind() == Kind::Menu) continue;
            if (QWidget* w = make_widget(*c, window->client(), *this)) remember(*c, w);
        }
        // Containers exist now: the controls in frames and picture boxes move into them.
        for (auto& c : form.controls())
            if (QWidget* w = widget(*c); w && c->container())
                if (QWidget* container = widget(*c->container())) w->setParent(container);
        for (auto& c : form.controls())
            if (QWidget* w = widget(*c)) sync_widget(*c, w, true);
        build_menus(form);
        window->sync_geometry();
    }

    void form_shown(Form& form, bool modal) override {
        FormWindow* w = window(form);
        if (!w) return;
        Quiet q(quiet_);
        if (modal || w->windowModality() != Qt::NonModal) {
            w->hide();
            w->set_modal(modal, owner_window(w));
        }
        w->sync_geometry();
        // The focus goes where the runtime has it, else to the first control in TabIndex
        // order that can take it; the window reports it when it becomes active.
        Control* focus = form.active_control();
        for (Control* c : form.tab_order())
            if (!focus && c->can_focus() && widget(*c)) focus = c;
        if (QWidget* f = focus ? widget(*focus) : nullptr) f->setFocus(Qt::OtherFocusReason);
        // Started with a hidden window: the program's first form stays off the screen.
        bool first_show = !shown_once_;
        shown_once_ = true;
        if (first_show && hide_first_show_) return;
        w->show();
        w->sync_window_state();
        w->raise();
        w->activateWindow();
    }

    void form_hidden(Form& form) override {
        if (FormWindow* w = window(form)) {
            Quiet q(quiet_);
            w->hide();
        }
        end_finished_loops();
    }

    void form_unloaded(Form& form) override {
        auto it = windows_.find(&form);
        if (it != windows_.end()) {
            FormWindow* w = it->second;
            for (auto& c : form.controls()) forget(*c);
            windows_.erase(it);
            Quiet q(quiet_);
            w->hide();
            w->deleteLater();   // an event of this window may be running
        }
        end_finished_loops();
    }

    void form_changed(Form& form, FormProperty what) override {
        FormWindow* w = window(form);
        if (!w) return;
        Quiet q(quiet_);
        switch (what) {
            case FormProperty::Caption: w->sync_caption(); break;
            case FormProperty::Geometry: w->sync_geometry(); break;
            case FormProperty::Style: w->sync_style(); break;
            case FormProperty::Colors:
            case FormProperty::Font: w->sync_colors(); break;
            case FormProperty::WindowState: w->sync_window_state(); break;
            case FormProperty::Menus: build_menus(form); break;
        }
    }

    void control_added(Control& c) override {
        FormWindow* w = window(c.form());
        if (!w) return;
        Quiet q(quiet_);
        if (c.kind() == Kind::Menu) {
            build_menus(c.form());
            return;
        }
        QWidget* parent = c.container() && widget(*c.container()) ? widget(*c.container()) : w->client();
        if (QWidget* widget = make_widget(c, parent, *this)) {
            remember(c, widget);
            sync_widget(c, widget, true);
        }
    }

    void control_removed(Control& c) override {
        QObject* o = object(c);
        forget(c);
        if (c.kind() == Kind::Timer) {
            if (auto it = timers_.find(&static_cast<const Timer&>(c)); it != timers_.end()) {
                it->second->stop();
                it->second->deleteLater();   // its tick may be running
                timers_.erase(it);
            }
        }
        if (!o) return;
        Quiet q(quiet_);
        if (auto* w = qobject_cast<QWidget*>(o)) w->hide();
        if (auto* a = qobject_cast<QAction*>(o)) a->setVisible(false);
        o->deleteLater();
    }

    void control_changed(Control& c, Property what) override {
        if (what == Property::Selection && typing_ == &c) return;   // the caret stays where the user typed
        Quiet q(quiet_);
        mirror(c, what == Property::Selection);
    }

    void focus_changed(Control& c) override {
        if (QWidget* w = widget(c)) {
            Quiet q(quiet_);
            w->setFocus(Qt::OtherFocusReason);
        }
    }

    void picture_changed(PictureBox& picture) override {
        if (QWidget* w = widget(picture)) w->update();
    }

    void timer_changed(Timer& timer) override {
        auto it = timers_.find(&timer);
        if (!timer.running()) {
            if (it != timers_.end()) it->second->stop();
            return;
        }
        if (it == timers_.end()) {
            auto* q = new QTimer(&context_);
            QObject::connect(q, &QTimer::timeout, [this, &timer] { tick(timer); });
            it = timers_.emplace(&timer, q).first;
        }
        it->second->start(std::max<int32_t>(1, timer.interval()));   // a change starts the count anew
    }

    // ---- Dialogs ------------------------------------------------------------------------

    int16_t message_box(const std::string& text, int16_t style, const std::string& title) override {
        QMessageBox box(message_icon(style), to_qtext(title), to_qtext(text), QMessageBox::NoButton,
                        owner_window());
        std::map<QAbstractButton*, int16_t> answers;
        std::vector<int16_t> buttons = msgbox_buttons(style);
        for (int16_t answer : buttons) {
            QAbstractButton* button = box.addButton(standard_button(answer));
            button->setText(to_qtext(button_caption(answer)) + access_key(answer));
            answers[button] = answer;
        }
        box.setDefaultButton(standard_button(msgbox_default(style)));
        // Escape and the close box answer Cancel where there is one; a box without Cancel
        // (OK only excepted) has to be answered with its buttons.
        bool has_cancel = std::count(buttons.begin(), buttons.end(), vbCancel) > 0;
        if (has_cancel) box.setEscapeButton(standard_button(vbCancel));
        else if (buttons.size() == 1) box.setEscapeButton(standard_button(buttons[0]));
        fit_title(box);
        box.exec();
        auto it = answers.find(box.clickedButton());
        if (it != answers.end()) return it->second;
        return has_cancel ? vbCancel : msgbox_default(style);
    }

    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override {
        QInputDialog dialog(owner_window());
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(to_qtext(title));
        dialog.setLabelText(to_qtext(prompt));
        dialog.setTextValue(to_qtext(default_text));
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return from_qtext(dialog.textValue());
    }

    bool common_dialog(CommonDialog& d, DialogKind kind) override {
        QWidget* parent = owner_window();
        QString title = QString::fromStdString(d.dialog_title);
        switch (kind) {
            case DialogKind::Open:
            case DialogKind::Save: {
                QString start = QString::fromStdString(d.init_dir.empty() ? d.file_name : d.init_dir);
                QString file = kind == DialogKind::Open
                                   ? QFileDialog::getOpenFileName(parent, title, start, file_filter(d.filter))
                                   : QFileDialog::getSaveFileName(parent, title, start, file_filter(d.filter));
                if (file.isEmpty()) return false;
                d.file_name = file.toStdString();
                return true;
            }
            case DialogKind::Color: {
                QColor c = QColorDialog::getColor(to_qcolor(d.color), parent, title);
                if (!c.isValid()) return false;
                d.color = from_qcolor(c);
                return true;
            }
            case DialogKind::Font: {
                bool ok = false;
                QFont f = QFontDialog::getFont(&ok, to_qfont(d.chosen_font), parent, title);
                if (!ok) return false;
                d.chosen_font.name = f.family().toStdString();
                d.chosen_font.size = static_cast<float>(f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75);
                d.chosen_font.bold = f.bold();
                d.chosen_font.italic = f.italic();
                d.chosen_font.underline = f.underline();
                return true;
            }
            case DialogKind::Print:
            case DialogKind::Printer:
                // There is no printing: the dialog is cancelled.
                return false;
        }
        return false;
    }

    // ---- Screen and text ----------------------------------------------------------------

    // The screen as the forms may fill it: a window manager frames a window more broadly than
    // a form with a fixed border allows for, and a form that fills the screen keeps that
    // much room so that its frame stays whole on the screen.
    float screen_width() const override {
        return twips(screen().width() - 2 * (kManagedBorder - frame_px(vbFixedSingle)));
    }
    float screen_height() const override {
        return twips(screen().height() - (kManagedCaption + 2 * kManagedBorder) +
                     (caption_px(vbFixedSingle) + 2 * frame_px(vbFixedSingle)));
    }

    float text_width(const Font& font, const std::string& text) const override {
        QFontMetricsF metrics(to_qfont(font));
        qreal widest = 0;
        for (const QString& line : to_qtext(text).split('\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return twips(widest);
    }

    // The line the forms' texts are set on in the face.
    float text_height(const Font& font) const override { return twips(face_line(to_qfont(font)).height()); }
    float text_descent(const Font& font) const override { return twips(face_line(to_qfont(font)).descent); }

    void run_time_error(const std::string& what) override {
        Desktop::run_time_error(what);
        Quiet q(quiet_);   // the program is ending: no more events
        QMessageBox::critical(owner_window(), to_qtext(App::title()), to_qtext(what));
    }

    // ---- What the widgets report --------------------------------------------------------

    void report(QObject* o, const std::function<void(Control&)>& action) override {
        if (quiet_) return;
        auto it = controls_.find(o);
        if (it == controls_.end()) return;
        Control& c = *it->second;
        action(c);
        // The runtime may have refused or changed what the widget did by itself.
        auto again = controls_.find(o);
        if (again != controls_.end() && again->second == &c && widget_changes_itself(c.kind())) {
            Quiet q(quiet_);
            mirror(c, false);
        }
    }

    void report_typing(QObject* o, const std::string& text) override {
        auto it = controls_.find(o);
        if (quiet_ || it == controls_.end()) return;
        const Control* before = typing_;
        typing_ = it->second;
        report(o, [&text](Control& c) { user::type_text(c, text); });
        typing_ = before;
    }

    void report_selection(QObject* o, int32_t start, int32_t length) override {
        auto it = controls_.find(o);
        if (quiet_ || it == controls_.end()) return;
        // The widget already shows this selection: it is not mirrored back.
        const Control* before = typing_;
        typing_ = it->second;
        user::select(*it->second, start, length);
        typing_ = before;
    }

    void report_form(QObject* window, const std::function<void(Form&)>& action) override {
        if (quiet_) return;
        for (auto& [form, w] : windows_)
            if (w == window) {
                action(w->form());
                return;
            }
    }

    FormWindow* window(const Form& f) const {
        auto it = windows_.find(&f);
        return it == windows_.end() ? nullptr : it->second;
    }

    QObject* object(const Control& c) const {
        auto it = objects_.find(&c);
        return it == objects_.end() ? nullptr : it->second;
    }

private:
    // While the desktop mirrors the runtime onto the widgets (or the program is ending with
    // an error), the widgets' signals are not the user's actions.
    struct Quiet {
        explicit Quiet(int& n) : n_(n) { ++n_; }
        ~Quiet() { --n_; }
        int& n_;
    };

    struct ModalLoop {
        Form* form;
        QEventLoop* loop;
    };

    // The system makes a message box wide enough for its whole title (beside the title bar's
    // icon and buttons); Qt sizes it by its text alone, and the window manager cuts the title.
    static void fit_title(QMessageBox& box) {
        constexpr int kTitleBarAllowance = 120;   // pixels: the title bar's icon and buttons
        auto* grid = qobject_cast<QGridLayout*>(box.layout());
        if (!grid) return;
        int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }

    static QRect screen() {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->geometry() : QRect(0, 0, 1024, 768);
    }

    QWidget* widget(const Control& c) const { return qobject_cast<QWidget*>(object(c)); }

    // The window that owns a dialog or a modal form (other than `except`): the active window;
    // when the window system has none active at that moment (a menu has just closed), the
    // window of the runtime's active form, else of the last loaded form on screen.
    QWidget* owner_window(const QWidget* except = nullptr) const {
        QWidget* active = QApplication::activeWindow();
        if (active && active != except) return active;
        std::vector<Form*> candidates = loaded_forms();
        if (Form* f = active_form()) candidates.push_back(f);
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
            if (FormWindow* w = window(**it); w && w != except && w->isVisible()) return w;
        return nullptr;
    }

    void remember(Control& c, QObject* o) {
        objects_[&c] = o;
        controls_[o] = &c;
    }

    void forget(const Control& c) {
        auto it = objects_.find(&c);
        if (it == objects_.end()) return;
        controls_.erase(it->second);
        objects_.erase(it);
    }

    void mirror(const Control& c, bool selection) {
        QObject* o = object(c);
        if (!o) return;
        if (c.kind() == Kind::Menu) {
            FormWindow* w = window(c.form());
            w->sync_menu(static_cast<const Menu&>(c), static_cast<QAction*>(o));
            w->sync_menu_bar();
            return;
        }
        sync_widget(c, static_cast<QWidget*>(o), selection);
    }

    void build_menus(Form& form) {
        FormWindow* w = window(form);
        for (auto& c : form.controls())
            if (c->kind() == Kind::Menu) forget(*c);
        for (auto& [menu, action] : w->build_menus()) remember(*menu, action);
    }

    // A tick does not run again while its handler is still running (a message box in it).
    void tick(Timer& timer) {
        if (quiet_ || ticking_.count(&timer)) return;
        ticking_.insert(&timer);
        user::tick(timer);
        ticking_.erase(&timer);
    }

    // Leaves the modal loops whose form is no longer modal; at the end of the program, all.
    void end_finished_loops() {
        for (ModalLoop& l : loops_)
            if (!l.form->modal() || quit_ || ending()) l.loop->exit();
    }

    std::map<const Form*, FormWindow*> windows_;
    std::map<const Control*, QObject*> objects_;
    std::map<const QObject*, Control*> controls_;
    std::map<const Timer*, QTimer*> timers_;
    std::set<const Timer*> ticking_;
    std::vector<ModalLoop> loops_;
    QEventLoop* main_loop_ = nullptr;
    QObject context_;
    int quiet_ = 0;
    const Control* typing_ = nullptr;
    bool quit_ = false;
    bool hide_first_show_ = false;   // SUITE_WINDOW=hidden
    bool shown_once_ = false;
};

namespace {

QtDesktop* qt_desktop() { return has_desktop() ? dynamic_cast<QtDesktop*>(&desktop()) : nullptr; }

}  // namespace

QWidget* window_of(const Form& form) {
    QtDesktop* d = qt_desktop();
    return d ? d->window(form) : nullptr;
}

QObject* object_of(const Control& control) {
    QtDesktop* d = qt_desktop();
    return d ? d->object(control) : nullptr;
}

QImage screenshot(const Form& form) {
    QWidget* w = window_of(form);
    return w ? w->grab().toImage() : QImage();
}

}  // namespace qt

std::unique_ptr<Desktop> make_qt_desktop() { return std::make_unique<qt::QtDesktop>(); }

}  // namespace forms
