// The window of a form: a main window whose central widget is the form's inner area, in
// which the controls stand at their places in twips, with the form's menus in its menu bar.
#pragma once

#include <QMainWindow>
#include <utility>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/qt/control_widgets.h"

class QAction;
class QWindow;

namespace forms::qt {

// A usual window manager's frame round a window: a caption bar of 30 pixels and a border of 4
// on each side, none round a form without border. It is larger than a form's own allowance
// for its caption and border (frame_px, caption_px).
constexpr int kManagedCaption = 30;
constexpr int kManagedBorder = 4;
// The size of that frame round a form's window of `size` (its menu bar and inner area).
QSize managed_frame(const Form& form, QSize size);

class FormWindow : public QMainWindow {
public:
    FormWindow(Form& form, Reporter& reporter);

    Form& form() const { return form_; }
    QWidget* client() const { return client_; }

    // Mirror the form's properties. Style takes effect on the window's frame and so hides
    // the window while it changes; the caller shows it again.
    void sync_caption();
    void sync_geometry();
    void sync_style();
    void sync_colors();
    void sync_window_state();
    // Modality changes only while the window is hidden. A modal window is a dialog owned by
    // `owner` (the window that shows it; none when nullptr).
    void set_modal(bool modal, QWidget* owner);
    // Builds the menu bar from the form's menus; returns the action of every menu item.
    std::vector<std::pair<Menu*, QAction*>> build_menus();
    void sync_menu(const Menu& menu, QAction* action);
    void sync_menu_bar();

protected:
    void closeEvent(QCloseEvent* ev) override;
    void changeEvent(QEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    void moveEvent(QMoveEvent* ev) override;
    // The mouse on the form's inner area itself (controls do not pass theirs on).
    bool eventFilter(QObject* watched, QEvent* ev) override;

private:
    int menu_bar_height() const;
    void set_owner(QWindow* owner);
    void add_menu(QWidget* parent, Menu& menu, std::vector<std::pair<Menu*, QAction*>>& actions);

    Form& form_;
    Reporter& reporter_;
    QWidget* client_;
    bool pressed_ = false;   // a press on the inner area that a release makes a click
};

}  // namespace forms::qt
