#include "runtime/qt/fit_walk.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <exception>

#include "runtime/forms/app.h"
#include "runtime/qt/fit_check.h"
#include "runtime/qt/qt_desktop.h"

namespace forms::qt::testing {

namespace {

// Lets the window system and the forms' events settle.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void look_at(const Form& form, Walked& walked) {
    walked.looked_at.push_back(form.name());
    for (std::string& m : misfits(form)) walked.misfits.push_back(std::move(m));
    for (std::string& m : crossings(form)) walked.crossings.push_back(std::move(m));
}

// What the walk does while a modal window waits: a message box is answered, a modal form is
// looked at and hidden.
void answer_modal(Walked& walked) {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        walked.message_boxes.push_back(box->text().toStdString());
        if (QPushButton* b = box->defaultButton()) b->click();
        else box->reject();
        return;
    }
    for (Form* f : loaded_forms())
        if (f->modal() && window_of(*f) == modal) {
            look_at(*f, walked);
            f->hide();
            return;
        }
}

}  // namespace

Walked walk(const std::vector<Visit>& visits) {
    Walked walked;
    auto desktop = make_qt_desktop();
    set_desktop(desktop.get());
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] { answer_modal(walked); });
    answering.start(20);
    for (const Visit& v : visits) {
        begin_run();
        try {
            Form& form = v.open();
            settle();
            if (v.then) v.then(form);
            settle();
            if (form.loaded() && form.visible()) look_at(form, walked);
        } catch (const EndProgram&) {
            walked.misfits.push_back(v.what + ": the program ended");
        } catch (const std::exception& e) {
            walked.misfits.push_back(v.what + ": " + e.what());
        }
    }
    answering.stop();
    unload_all();
    settle();
    set_desktop(nullptr);
    return walked;
}

}  // namespace forms::qt::testing
