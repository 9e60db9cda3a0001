// The Qt desktop under Qt's offscreen platform: the test program of the form runtime shown
// on screen, driven through its widgets, and photographed.
#include "runtime/qt/qt_desktop.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <functional>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "runtime/forms/app.h"
#include "runtime/forms/testdata/test_form.h"
#include "runtime/forms/user.h"
#include "runtime/qt/caption_text.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/display_list.h"
#include "runtime/qt/fit_check.h"
#include "runtime/qt/fit_walk.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/offscreen_testing.h"

namespace {

using forms::instance;
using forms_test::TestDialog;
using forms_test::TestForm;
using forms_test::TestNested;

const bool offscreen = forms::qt::testing::use_offscreen_platform();

template <class W = QWidget>
W* widget(const forms::Control& c) {
    W* w = qobject_cast<W*>(forms::qt::object_of(c));
    EXPECT_NE(w, nullptr) << c.ref();
    return w;
}

QAction* action(const forms::Control& c) { return qobject_cast<QAction*>(forms::qt::object_of(c)); }

std::string log_text() {
    std::string joined;
    for (auto& e : forms_test::event_log()) joined += (joined.empty() ? "" : ";") + e;
    return joined;
}

// The message box on screen, answered with one of its buttons.
void answer_message_box(QMessageBox::StandardButton button, const QString& expected_text) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(box->text(), expected_text);
    ASSERT_NE(box->button(button), nullptr);
    box->button(button)->click();
}

// One step of a test run: its action runs from the event loop once `ready` holds (checked
// every few milliseconds) and once the events that the step before caused have been handled
// (the event loop is idle), so that a step may block in a modal loop while the next one acts
// on the modal window. No step waits for a time to pass.
struct Step {
    template <class Action>
    Step(Action a) : action(std::move(a)) {}
    template <class Ready, class Action>
    Step(Ready r, Action a) : ready(std::move(r)), action(std::move(a)) {}
    std::function<bool()> ready = [] { return true; };
    std::function<void()> action;
};
using Steps = std::vector<Step>;

Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs `action` once the event loop has handled every event pending now and the window
// system's events they cause (two passes through an idle loop).
void when_idle(QObject& scope, std::function<void()> action) {
    QTimer::singleShot(0, &scope, [&scope, action] {
        QCoreApplication::sendPostedEvents();
        QTimer::singleShot(0, &scope, action);
    });
}

// Runs the test program on a Qt desktop through the steps. The program must end by itself;
// a watchdog ends it otherwise.
int run_steps(const Steps& steps) {
    auto desktop = forms::make_qt_desktop();
    QObject scope;   // ends the steps still scheduled when the run is over
    std::function<void(size_t)> next = [&](size_t i) {
        if (i >= steps.size()) return;
        if (!steps[i].ready()) {
            QTimer::singleShot(10, &scope, [&, i] { next(i); });
            return;
        }
        when_idle(scope, [&, i] { next(i + 1); });
        steps[i].action();
    };
    bool timed_out = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timed_out = true;
        while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        desktop->quit();
    });
    watchdog.start(20000);
    int status = forms::run_with_desktop(*desktop, [&] {
        forms_test::start();
        when_idle(scope, [&] { next(0); });
    });
    EXPECT_FALSE(timed_out) << "the program did not end";
    forms::unload_all();
    forms::set_desktop(nullptr);
    return status;
}

// Counts the Click events of a control while it lives; the form's own handler still runs.
class ClickCounter {
public:
    explicit ClickCounter(forms::Control& c) : control_(c), handler_(c.Click) {
        c.Click = [this] {
            ++count;
            if (handler_) handler_();
        };
    }
    ~ClickCounter() { control_.Click = handler_; }
    int count = 0;

private:
    forms::Control& control_;
    std::function<void()> handler_;
};

bool message_box_shown() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }

// The answer Yes to "退出测试？" ends the program from testform's close box.
Steps close_test_form() {
    return {Step([] { forms::qt::window_of(instance<TestForm>())->close(); }),
            Step(message_box_shown, [] { answer_message_box(QMessageBox::Yes, "退出测试？"); })};
}

int count_pixels(const QImage& image, QRect area, QColor colour) {
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

// Pixels of antialiased black text.
int count_dark_pixels(const QImage& image, QRect area) {
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor c = image.pixelColor(x, y); c.red() < 100 && c.green() < 100 && c.blue() < 100) ++n;
    return n;
}

// Pixels of the image whose every channel is below the level: the strokes of text, grey or
// black, with their antialiased edges (the face is the button face, 192 in every channel).
int count_pixels_darker(const QImage& image, int level) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor c = image.pixelColor(x, y); std::max({c.red(), c.green(), c.blue()}) < level) ++n;
    return n;
}

// A point of Picture1 in twips -> its pixel in the box's image (inside the border).
QPoint picture_pixel(double x, double y) { return QPoint(2 + static_cast<int>(x / 15), 2 + static_cast<int>(y / 15)); }

TEST(QtDesktop, DrawsEveryControlAndThePictureBoxesAndSavesAScreenshot) {
    TestForm& f = instance<TestForm>();
    QImage window_shot, picture_shot, scaled_shot;
    int status = run_steps(Steps{
                               [&] { QTest::mouseClick(widget(f.Command3), Qt::LeftButton); },   // 画图
                               [&] {
                                   // The mouse over Picture2 in its user scale: 600 twips right of
                                   // and 300 below the inner corner (after the 2-pixel border).
                                   QTest::mouseMove(widget(f.Picture2), QPoint(2 + 40, 2 + 20));
                                   EXPECT_EQ(f.Label2.caption(), "500,700");   // Scale (-100, 1000)-(1900, -400)
                               },
                               [&] {
                                   window_shot = forms::qt::screenshot(f);
                                   picture_shot = widget(f.Picture1)->grab().toImage();
                                   scaled_shot = widget(f.Picture2)->grab().toImage();
                               },
                           } +
                           close_test_form());
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(window_shot.isNull());
    const files::TempFolder shots("qt_shots");
    EXPECT_TRUE(window_shot.save(QString::fromStdString(shots / "qt_desktop_testform.png")));

    // The window: the form's inner size in pixels below a menu bar, in many colours.
    EXPECT_EQ(window_shot.width(), static_cast<int>(f.scale_width() / forms::kTwipsPerPixel));
    EXPECT_GT(window_shot.height(), static_cast<int>(f.scale_height() / forms::kTwipsPerPixel));
    QSet<QRgb> colours;
    for (int y = 0; y < window_shot.height(); y += 3)
        for (int x = 0; x < window_shot.width(); x += 3) colours.insert(window_shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8);

    // Picture1, at the places the drawing calls gave in twips.
    QImage& p = picture_shot;
    ASSERT_EQ(p.size(), QSize(5060 / 15, 2460 / 15));
    EXPECT_EQ(p.pixelColor(picture_pixel(500, 100)), QColor(0, 128, 0)) << "line in QBColor(2), DrawWidth 2";
    EXPECT_EQ(p.pixelColor(picture_pixel(1000, 400)), QColor(255, 0, 0)) << "Step line in QBColor(12)";
    EXPECT_EQ(p.pixelColor(picture_pixel(1200, 350)), QColor(0, 0, 128)) << "box B in QBColor(1)";
    QColor back(192, 192, 192);   // a picture box's BackColor is the button face
    EXPECT_EQ(p.pixelColor(picture_pixel(1500, 350)), back) << "inside box B: not filled";
    EXPECT_EQ(p.pixelColor(picture_pixel(2200, 200)), QColor(0, 0, 255)) << "box BF filled with its colour";
    EXPECT_EQ(p.pixelColor(picture_pixel(2800, 400)), QColor(255, 255, 0)) << "circle filled with FillColor";
    EXPECT_EQ(p.pixelColor(picture_pixel(2800, 100)), QColor(128, 0, 0)) << "circle outline in QBColor(4)";
    EXPECT_GT(count_pixels(p, QRect(picture_pixel(3600, 80), picture_pixel(3950, 420)), QColor(128, 0, 128)), 10)
        << "arc of a quarter circle";
    EXPECT_EQ(count_pixels(p, QRect(picture_pixel(3280, 420), picture_pixel(3920, 730)), QColor(128, 0, 128)), 0)
        << "the lower half of the quarter arc is not drawn";
    EXPECT_EQ(count_pixels(p, QRect(picture_pixel(800, 850), picture_pixel(800, 970)), QColor(0, 0, 255)), 0)
        << "ellipse of aspect 0.5 is flat: nothing at 0.9 of its width radius above the centre";
    EXPECT_GT(count_pixels(p, QRect(picture_pixel(380, 1180), picture_pixel(420, 1220)), QColor(0, 0, 255)), 0)
        << "ellipse reaches its full radius sideways";
    EXPECT_EQ(p.pixelColor(picture_pixel(2000, 1200)), QColor(255, 0, 0)) << "PSet";
    EXPECT_EQ(p.pixelColor(picture_pixel(700, 1800)), QColor(63, 63, 63)) << "xor pen: white xor the button face";
    int dots = count_pixels(p, QRect(picture_pixel(100, 1700), picture_pixel(1500, 1700)), QColor(0, 0, 0));
    EXPECT_GT(dots, 20);
    EXPECT_LT(dots, 90) << "dotted line has gaps";
    EXPECT_GT(count_dark_pixels(p, QRect(picture_pixel(2000, 1400), picture_pixel(2540, 1650))), 30)
        << "printed text";
    EXPECT_EQ(count_dark_pixels(p, QRect(picture_pixel(2560, 1400), picture_pixel(3000, 1650))), 0)
        << "three characters of 12 pixels";

    // Picture2 in a user scale with y upwards: the axis line at y = 0 lies 1000 of 1400
    // units down from the top.
    int axis_row = 2 + static_cast<int>(1000.0 / 1400 * f.Picture2.inner_height() / 15);
    EXPECT_GT(count_pixels(scaled_shot, QRect(0, axis_row - 1, scaled_shot.width(), 3), QColor(255, 0, 0)), 50);
}

TEST(QtDesktop, ADisabledControlShowsItsTextGreyWhateverItsForeColor) {
    TestForm& f = instance<TestForm>();
    int status = run_steps(Steps{
                               [&] {
                                   f.Text1_1.set_text("1234");
                                   for (forms::Control* c : std::initializer_list<forms::Control*>{
                                            &f.Command4, &f.Label1, &f.Text1_1}) {
                                       c->set_enabled(true);
                                       QImage shot = widget(*c)->grab().toImage();
                                       EXPECT_GT(count_pixels_darker(shot, 160), 10) << c->ref();
                                       c->set_enabled(false);
                                       shot = widget(*c)->grab().toImage();
                                       EXPECT_EQ(count_dark_pixels(shot, shot.rect()), 0)
                                           << c->ref() << ": black text on a disabled control";
                                       EXPECT_GT(count_pixels_darker(shot, 185), 5) << c->ref() << ": grey text";
                                       c->set_enabled(true);
                                   }
                               },
                           } +
                           close_test_form());
    EXPECT_EQ(status, 0);
}

TEST(QtDesktop, AFrameIsEtchedRoundItsControlsOnItsOwnColour) {
    TestForm& f = instance<TestForm>();
    QImage shot;
    int status = run_steps(Steps{[&] { shot = widget(f.Frame1)->grab().toImage(); }} + close_test_form());
    EXPECT_EQ(status, 0);
    ASSERT_EQ(shot.size(), QSize(100, 67));   // 1500 x 1000 twips
    QColor back(192, 192, 192), shadow(128, 128, 128);
    // Inside, beside the option buttons and below them: the frame's colour, unshaded.
    for (QPoint inside : {QPoint(94, 30), QPoint(50, 62), QPoint(4, 40)})
        EXPECT_EQ(shot.pixelColor(inside), back) << inside.x() << "," << inside.y();
    // The top line runs through the middle of the caption, right of it; nothing above it.
    int line_row = -1;
    for (int y = 0; y < 20 && line_row < 0; ++y)
        if (count_pixels(shot, QRect(60, y, 35, 1), shadow) > 30) line_row = y;
    EXPECT_GE(line_row, 5);
    EXPECT_LE(line_row, 12);
    EXPECT_EQ(count_pixels(shot, QRect(60, 0, 35, std::max(line_row, 0)), shadow), 0);
    EXPECT_GT(count_dark_pixels(shot, QRect(0, 0, 40, 2 * std::max(line_row, 1))), 10) << "the caption";
    EXPECT_GT(count_pixels(shot, QRect(0, 66, 100, 1), QColor(255, 255, 255)), 90) << "etched bottom edge";
}

TEST(QtDesktop, UserActionsOnTheWidgetsReachTheHandlersAndComeBackMirrored) {
    TestForm& f = instance<TestForm>();
    ClickCounter list_clicks(f.List1);
    int status = run_steps(Steps{
                               [&] {
                                   // Typing into a text box: Change mirrored in Label2.
                                   QTest::keyClicks(widget(f.Text1_0), "ab");
                                   EXPECT_EQ(f.Text1_0.text(), "ab");
                                   EXPECT_EQ(widget<QLabel>(f.Label2)->text(), "ab");
                                   // Enter (key code 13) moves on to Text1(1), as the handler says.
                                   QTest::keyClick(widget(f.Text1_0), Qt::Key_Return);
                                   EXPECT_EQ(f.active_control(), &f.Text1_1);
                                   // Typing in the middle keeps the caret where it was.
                                   QTest::keyClicks(widget(f.Text1_1), "xz");
                                   QTest::keyClick(widget(f.Text1_1), Qt::Key_Left);
                                   QTest::keyClicks(widget(f.Text1_1), "y");
                                   EXPECT_EQ(f.Text1_1.text(), "xyz");
                                   QTest::keyClick(widget(f.Text1_1), Qt::Key_Return);
                                   EXPECT_EQ(f.Label1.caption(), "ab+xyz");
                                   EXPECT_EQ(widget<QLabel>(f.Label1)->text(), "ab+xyz");
                               },
                               [&] {
                                   // A button's handler marks an option button of another frame.
                                   QTest::mouseClick(widget(f.Command2), Qt::LeftButton);
                                   EXPECT_TRUE(widget<QRadioButton>(f.Option1_1)->isChecked());
                                   EXPECT_FALSE(widget<QRadioButton>(f.Option1_0)->isChecked());
                                   // Clicking the marked option button again leaves it marked.
                                   QTest::mouseClick(widget(f.Option1_1), Qt::LeftButton);
                                   EXPECT_TRUE(widget<QRadioButton>(f.Option1_1)->isChecked());
                                   QTest::mouseClick(widget(f.Option2), Qt::LeftButton);
                                   EXPECT_TRUE(widget<QRadioButton>(f.Option1_1)->isChecked()) << "another container";
                                   f.Option1_1.set_value(false);   // by the program: none marked
                                   EXPECT_FALSE(widget<QRadioButton>(f.Option1_1)->isChecked());
                               },
                               [&] {
                                   // A list item chosen with the mouse: one Click.
                                   auto* list = widget<QListWidget>(f.List1);
                                   QRect item = list->visualItemRect(list->item(1));
                                   QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
                                   EXPECT_EQ(f.List1.list_index(), 1);
                                   EXPECT_EQ(f.Label2.caption(), "二");
                                   EXPECT_EQ(list_clicks.count, 1);
                                   // Chosen by the program: one Click, and the list shows it.
                                   f.List1.set_list_index(2);
                                   EXPECT_EQ(list_clicks.count, 2);
                                   EXPECT_EQ(list->currentRow(), 2);
                                   // A scroll bar step.
                                   widget<QScrollBar>(f.HScroll1)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                                   EXPECT_EQ(f.HScroll1.value(), 1);
                                   EXPECT_EQ(f.Label2.caption(), "H 1");
                                   // A menu item checks itself; its action shows it.
                                   action(f.mnuViewGrid)->trigger();
                                   EXPECT_TRUE(f.mnuViewGrid.checked());
                                   EXPECT_TRUE(action(f.mnuViewGrid)->isChecked());
                                   EXPECT_FALSE(action(f.mnuViewMoreHidden)->isVisible());
                               },
                               // The check box starts the timer; on its third tick it stops and
                               // shows a message box.
                               [&] { QTest::mouseClick(widget(f.Check1), Qt::LeftButton); },
                               [&] { EXPECT_EQ(widget<QCheckBox>(f.Check1)->checkState(), Qt::Checked); },
                               {message_box_shown, [&] {
                                   answer_message_box(QMessageBox::Ok, "计时 3 次");
                                   EXPECT_EQ(f.ticks, 3);
                                   EXPECT_EQ(widget<QProgressBar>(f.ProgressBar1)->value(), 3000);
                               }},
                           } +
                           close_test_form());
    EXPECT_EQ(status, 0);
    EXPECT_NE(log_text().find("Option1_Click 1;Option2_Click"), std::string::npos) << log_text();
    EXPECT_EQ(log_text().find("Option1_Click 1;Option1_Click 1"), std::string::npos) << "no second Click";
}

TEST(QtDesktop, ModalFormsBlockTheirCallerUntilHidden) {
    TestForm& f = instance<TestForm>();
    TestDialog& d = instance<TestDialog>();
    int status = run_steps(Steps{
                               [&] { QTest::mouseClick(widget(f.Command1_0), Qt::LeftButton); },   // blocks
                               [&] {
                                   QWidget* w = forms::qt::window_of(d);
                                   ASSERT_NE(w, nullptr);
                                   EXPECT_TRUE(w->isVisible());
                                   EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
                                   // A dialog owned by its caller, which the window manager keeps above it.
                                   EXPECT_EQ(w->windowType(), Qt::Dialog);
                                   ASSERT_NE(w->windowHandle(), nullptr);
                                   EXPECT_EQ(w->windowHandle()->transientParent(),
                                             forms::qt::window_of(f)->windowHandle());
                                   EXPECT_EQ(f.Label2.caption(), "") << "the caller still waits";
                                   QTest::keyClicks(widget(d.Text1), "42");
                                   QTest::mouseClick(widget(d.Command4), Qt::LeftButton);   // nested, blocks
                               },
                               [&] {
                                   ASSERT_NE(forms::qt::window_of(instance<TestNested>()), nullptr);
                                   EXPECT_EQ(log_text().find("nested closed"), std::string::npos);
                                   QTest::mouseClick(widget(instance<TestNested>().Command1), Qt::LeftButton);
                               },
                               [&] {
                                   EXPECT_NE(log_text().find("nested closed"), std::string::npos);
                                   EXPECT_EQ(forms::qt::window_of(instance<TestNested>()), nullptr) << "unloaded";
                                   QTest::mouseClick(widget(d.Command1), Qt::LeftButton);   // hides with 42
                               },
                               [&] {
                                   EXPECT_EQ(f.Label2.caption(), "对话结果 42");
                                   EXPECT_FALSE(forms::qt::window_of(d)->isVisible());
                                   // A Yes/No/Cancel message box from the dialog, then an input box.
                                   QTest::mouseClick(widget(f.Command1_0), Qt::LeftButton);
                               },
                               [&] {
                                   // No window is active for a moment (a menu has just closed): the
                                   // box still belongs to the dialog, not to the middle of the screen.
                                   QApplication::setActiveWindow(nullptr);
                                   QTest::mouseClick(widget(d.Command3), Qt::LeftButton);
                               },
                               [&] {
                                   auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                                   ASSERT_NE(box, nullptr);
                                   EXPECT_EQ(box->parentWidget(), forms::qt::window_of(d));
                                   EXPECT_EQ(box->buttons().size(), 3);
                                   EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
                                   // The buttons speak the language of the text, with the access
                                   // keys of a Chinese desktop.
                                   EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8("是(&Y)"));
                                   EXPECT_EQ(box->button(QMessageBox::No)->text(), QString::fromUtf8("否(&N)"));
                                   EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QString::fromUtf8("取消"));
                                   EXPECT_EQ(box->icon(), QMessageBox::Question);
                                   answer_message_box(QMessageBox::Yes, "继续？\n第二行");
                               },
                               [&] {
                                   QWidget* input = QApplication::activeModalWidget();
                                   ASSERT_NE(input, nullptr);
                                   EXPECT_EQ(input->windowTitle(), "数值");
                                   auto* edit = input->findChild<QLineEdit*>();
                                   ASSERT_NE(edit, nullptr);
                                   EXPECT_EQ(edit->text(), "5");
                                   edit->setText("7");
                                   QTest::keyClick(edit, Qt::Key_Return);
                               },
                               [&] {
                                   EXPECT_EQ(d.Text1.text(), "7");
                                   EXPECT_EQ(widget<QLineEdit>(d.Text1)->text(), "7");
                                   // The dialog's close box: unloaded, the caller gets 0.
                                   forms::qt::window_of(d)->close();
                               },
                               [&] {
                                   EXPECT_EQ(f.Label2.caption(), "对话结果 0");
                                   EXPECT_EQ(forms::qt::window_of(d), nullptr);
                               },
                           } +
                           close_test_form());
    EXPECT_EQ(status, 0);
}

// A key with a character the keyboard has no key code for (typed on a Chinese layout).
void type_character(QWidget* w, const QString& ch) {
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, ch, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, ch, Qt::NoModifier);
}

// An input method commits its composed text.
void commit_input(QWidget* w, const QString& text) {
    QInputMethodEvent composing("zhong", {});
    QCoreApplication::sendEvent(w, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(w, &commit);
}

TEST(QtDesktop, KeysAreTypedByTheRuntimeAtTheCaretTheWidgetShows) {
    TestForm& f = instance<TestForm>();
    TestDialog& d = instance<TestDialog>();
    int status = run_steps(Steps{
                               [&] {
                                   auto* edit = widget<QLineEdit>(f.Text1_0);
                                   QTest::keyClicks(edit, "12345");
                                   QTest::keyClick(edit, Qt::Key_Left);
                                   QTest::keyClick(edit, Qt::Key_Left);
                                   QTest::keyClick(edit, Qt::Key_Backspace);   // before the caret
                                   EXPECT_EQ(f.Text1_0.text(), "1245");
                                   EXPECT_EQ(f.Text1_0.sel_start(), 2);
                                   EXPECT_EQ(edit->cursorPosition(), 2);
                                   QTest::keyClick(edit, Qt::Key_Delete);      // after it
                                   EXPECT_EQ(f.Text1_0.text(), "125");
                                   edit->setSelection(0, 2);                   // the user selects "12"
                                   EXPECT_EQ(f.Text1_0.sel_length(), 2);
                                   type_character(edit, "中");                  // replaces the selection
                                   EXPECT_EQ(f.Text1_0.text(), "中5");
                                   EXPECT_EQ(edit->text(), "中5");
                                   EXPECT_EQ(edit->cursorPosition(), 1);
                                   commit_input(edit, "文字");                  // an input method's word
                                   EXPECT_EQ(f.Text1_0.text(), "中文字5");
                                   EXPECT_EQ(widget<QLabel>(f.Label2)->text(), "中文字5") << "Change ran";
                                   EXPECT_EQ(edit->cursorPosition(), 3);
                                   // An editable combo box types at its caret too.
                                   auto* combo = widget<QComboBox>(f.Combo1);
                                   QTest::keyClicks(combo, "ac");
                                   QTest::keyClick(combo, Qt::Key_Left);
                                   QTest::keyClicks(combo, "b");
                                   EXPECT_EQ(f.Combo1.text(), "abc");
                                   EXPECT_EQ(combo->currentText(), "abc");
                                   EXPECT_EQ(f.Combo1.sel_start(), 2);
                                   // A multi-line box: Enter breaks the line at the caret.
                                   auto* text2 = widget<QPlainTextEdit>(f.Text2);
                                   QTest::keyClicks(text2, "ab");
                                   QTest::keyClick(text2, Qt::Key_Left);
                                   QTest::keyClick(text2, Qt::Key_Return);
                                   EXPECT_EQ(f.Text2.text(), "a\r\nb");
                                   EXPECT_EQ(f.Text2.sel_start(), 3) << "CR LF counts two";
                                   EXPECT_EQ(text2->textCursor().position(), 2);
                                   QTest::mouseClick(widget(f.Command1_0), Qt::LeftButton);   // the dialog
                               },
                               [&] {
                                   // The dialog's number box: its KeyPress cancels letters and
                                   // Chinese and turns the full-width point into a point.
                                   auto* edit = widget<QLineEdit>(d.Text1);
                                   QTest::keyClicks(edit, "1x");
                                   type_character(edit, "。");
                                   commit_input(edit, "五");
                                   QTest::keyClicks(edit, "5");
                                   EXPECT_EQ(d.Text1.text(), "1.5");
                                   EXPECT_EQ(edit->text(), "1.5");
                                   QTest::mouseClick(widget(d.Command2), Qt::LeftButton);
                               },
                           } +
                           close_test_form());
    EXPECT_EQ(status, 0);
}

TEST(QtDesktop, DoubleClicksClickOnceAndTheFormTakesTheMouseOnItsOwnArea) {
    TestForm& f = instance<TestForm>();
    ClickCounter list_clicks(f.List1);
    int status = run_steps(Steps{
                               [&] {
                                   auto* list = widget<QListWidget>(f.List1);
                                   QPoint item = list->visualItemRect(list->item(1)).center();
                                   QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
                                   QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
                                   EXPECT_EQ(list_clicks.count, 1);
                                   EXPECT_NE(log_text().find("List1_DblClick 二"), std::string::npos) << log_text();
                               },
                               [&] {
                                   // (600, 20) pixels of the inner area hold no control.
                                   QWidget* client = forms::qt::window_of(f)->findChild<QWidget*>("testform.client");
                                   ASSERT_NE(client, nullptr);
                                   QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(600, 20));
                                   QTest::mouseMove(client, QPoint(610, 30));
                                   EXPECT_EQ(f.Label2.caption(), "Form 9150,450");
                                   QTest::mouseClick(widget(f.Label1), Qt::LeftButton);   // not the form's
                               },
                           } +
                           close_test_form());
    EXPECT_EQ(status, 0);
    EXPECT_NE(log_text().find("List1_DblClick 二;Form_MouseDown 1 9000,300;Form_Click;QueryUnload 0"),
              std::string::npos)
        << log_text();
}

TEST(QtDesktop, TheFolderListShowsTheFoldersAboveAndGoesUp) {
    TestForm& f = instance<TestForm>();
    const files::TempFolder folder("qt_dirs");
    const std::filesystem::path root = folder.path();
    std::filesystem::create_directories(root / "sub" / "deep");
    int depth = 0;
    for (auto p = root / "sub"; p != p.parent_path(); p = p.parent_path()) ++depth;
    int status = run_steps(Steps{
                               [&] {
                                   f.Dir1.set_path((root / "sub").string());
                                   auto* list = widget<QListWidget>(f.Dir1);
                                   ASSERT_EQ(list->count(), depth + 2) << "the root, the folders down to sub, deep";
                                   EXPECT_EQ(list->item(depth)->text().trimmed(), "sub");
                                   EXPECT_EQ(list->item(depth + 1)->text().trimmed(), "deep");
                                   EXPECT_EQ(list->currentRow(), depth) << "the folder itself";
                                   QPoint parent = list->visualItemRect(list->item(depth - 1)).center();
                                   QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, parent);
                                   QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, parent);
                                   EXPECT_EQ(f.Dir1.path(), root.string());
                                   EXPECT_EQ(f.File1.path(), root.string()) << "Change ran";
                                   EXPECT_EQ(list->item(depth)->text().trimmed(), "sub") << "now a subfolder";
                               },
                           } +
                           close_test_form());
    EXPECT_EQ(status, 0);
}

TEST(QtDesktop, AClosingMessageBoxDoesNotActivateTheFormAgain) {
    TestForm& f = instance<TestForm>();
    TestDialog& d = instance<TestDialog>();
    auto activations = [] {
        size_t n = 0;
        for (auto& e : forms_test::event_log()) n += e == "Dialog_Activate";
        return n;
    };
    int status = run_steps(Steps{
                               [&] { QTest::mouseClick(widget(f.Command1_0), Qt::LeftButton); },
                               [&] { QTest::mouseClick(widget(d.Command3), Qt::LeftButton); },
                               {message_box_shown, [&] { answer_message_box(QMessageBox::No, "继续？\n第二行"); }},
                               // The window system gives the focus back to the dialog.
                               [&] { forms::qt::window_of(d)->activateWindow(); },
                               {[&] { return QApplication::activeWindow() == forms::qt::window_of(d); },
                                [&] {
                                    EXPECT_EQ(activations(), 1u) << log_text();
                                    QTest::mouseClick(widget(d.Command2), Qt::LeftButton);
                                }},
                           } +
                           close_test_form());
    EXPECT_EQ(status, 0);
}

TEST(QtDesktop, AMessageBoxIsWideEnoughForItsTitle) {
    const QString title = "梁式桥设计计算程序 VYM_6.2    文件另存";
    int status = run_steps(Steps{
                               [] { forms::MsgBox("完成", forms::vbOKOnly, "梁式桥设计计算程序 VYM_6.2    文件另存"); },
                               {message_box_shown,
                                [&] {
                                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                                    EXPECT_EQ(box->windowTitle(), title);
                                    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(title) + 100);
                                    answer_message_box(QMessageBox::Ok, "完成");
                                }},
                           } +
                           close_test_form());
    EXPECT_EQ(status, 0);
}

TEST(QtDesktop, AProgramStartedHiddenKeepsItsFirstFormOffTheScreen) {
    TestForm& f = instance<TestForm>();
    setenv("SUITE_WINDOW", "hidden", 1);
    int status = run_steps(Steps{
        [&] {
            EXPECT_TRUE(f.visible());
            EXPECT_FALSE(forms::qt::window_of(f)->isVisible());
            EXPECT_EQ(forms::active_form(), &f);
            forms::user::click(f.Command1_0);   // the program goes on: its dialog shows
        },
        [&] {
            EXPECT_TRUE(forms::qt::window_of(instance<TestDialog>())->isVisible());
            QTest::mouseClick(widget(instance<TestDialog>().Command2), Qt::LeftButton);
        },
        [&] {
            f.hide();
            f.show();   // a later show is an ordinary one
            EXPECT_TRUE(forms::qt::window_of(f)->isVisible());
        },
    } + close_test_form());
    unsetenv("SUITE_WINDOW");
    EXPECT_EQ(status, 0);
}

TEST(QtDesktop, TextIsPrintedFromItsTopLeftCornerAndTurnsCounterClockwise) {
    auto desktop = forms::make_qt_desktop();   // the application object
    forms::Font font;
    font.size = 12;
    struct Case {
        float angle;
        QRect inside;    // in pixels: where the text must lie
    } cases[] = {
        {0, QRect(100, 100, 99, 30)},    // to the right of and below (1500, 1500)
        {90, QRect(100, 1, 30, 99)},     // upwards, to the right of the corner
    };
    for (const Case& c : cases) {
        font.angle = c.angle;
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        forms::qt::paint_display_list(painter, {forms::TextItem{1500, 1500, "MMMM", font, forms::vbBlack}});
        painter.end();
        int all = count_dark_pixels(image, image.rect());
        EXPECT_GT(all, 30) << c.angle;
        EXPECT_EQ(count_dark_pixels(image, c.inside), all) << c.angle;
    }
}

TEST(QtDesktop, TextMetricsComeFromTheCjkFontAndTheScreenIsInTwips) {
    auto desktop = forms::make_qt_desktop();
    forms::Font song;   // 宋体 9 points: one em is 12 pixels
    EXPECT_EQ(desktop->text_width(song, "中文"), 2 * 12 * 15);
    // The Chinese system faces give Latin characters, digits and blanks half the width of a
    // Chinese one, so that columns lined up with blanks stay lined up; other faces are
    // proportional.
    for (const char* name : {"宋体", "黑体", "仿宋_GB2312", "楷体"}) {
        forms::Font chinese{.name = name};
        for (const char* half_width : {"ab", "  ", "12", "i.", "MW"})
            EXPECT_EQ(desktop->text_width(chinese, half_width), 12 * 15) << name << " '" << half_width << "'";
        EXPECT_EQ(desktop->text_width(chinese, "WK    单箱"), desktop->text_width(chinese, "CU01  实桥")) << name;
    }
    forms::Font times{.name = "Times New Roman"};
    EXPECT_LT(desktop->text_width(times, "ii"), desktop->text_width(times, "MW"));
    EXPECT_EQ(desktop->text_width(song, "中文\r\n中"), 2 * 12 * 15) << "the widest line";
    EXPECT_GE(desktop->text_height(song), 12 * 15);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Less what a window manager's frame takes beyond a fixed form's own: 1 pixel each side, 7
    // more for the caption bar.
    EXPECT_EQ(desktop->screen_width(), (screen->geometry().width() - 2) * 15);
    EXPECT_EQ(desktop->screen_height(), (screen->geometry().height() - 9) * 15);
}

// A text box of many lines that scrolls (the result viewer's) keeps the widths of the system
// face, half an em for a digit, but has room between its lines: a line of the Ming face is one
// em high, and its Chinese lines would touch.
TEST(QtDesktop, ATextBoxOfManyLinesHasRoomBetweenItsLines) {
    auto desktop = forms::make_qt_desktop();
    const QFont song = forms::qt::to_qfont(forms::Font{});
    const QFont roomy = forms::qt::with_line_room(song);
    const QFontMetrics metrics(roomy);
    EXPECT_GE(metrics.lineSpacing() * 10, roomy.pixelSize() * 12);
    EXPECT_EQ(metrics.horizontalAdvance("0") * 2, metrics.horizontalAdvance(QString::fromUtf8("梁")));
    EXPECT_EQ(roomy.pixelSize(), song.pixelSize());
    EXPECT_EQ(forms::qt::with_line_room(roomy), roomy) << "a face with room stays";
}

// The forms set their texts on a line about one em high, as the system faces do: the Ming face
// on its own line; a CJK sans or serif face, whose own line is nearly one and a half ems, on
// the em of its ideographs, their ink whole on the line and a caption of two lines in the room
// of two lines of the Ming face.
TEST(QtDesktop, TextIsSetOnALineOneEmHighInEveryFace) {
    auto desktop = forms::make_qt_desktop();
    const QString two_lines = QString::fromUtf8("截面最小值\n截面最大值");
    for (const char* family : {"AR PL UMing CN", "Noto Sans Mono CJK SC", "Noto Sans CJK SC", "Noto Serif CJK SC"})
        for (int px : {12, 16, 19}) {
            QFont font;
            font.setFamilies({family});
            font.setPixelSize(px);
            const QFontMetricsF own(font);
            const forms::qt::FaceLine line = forms::qt::face_line(font);
            const std::string what = std::string(family) + " " + std::to_string(px);
            EXPECT_EQ(line.own, own.height() < px * 1.2) << what;
            if (line.own) {
                EXPECT_EQ(line.ascent, own.ascent()) << what;
                EXPECT_EQ(line.height(), own.height()) << what;
            }
            EXPECT_LE(line.height(), px * 1.1 + 1) << what;
            EXPECT_GE(line.height(), px) << what;
            // The glyphs' ink below the line's top, and below its bottom no more than the
            // antialiased rows of a hinted glyph.
            const QRectF ink = own.tightBoundingRect(two_lines.section('\n', 0, 0)).translated(0, line.ascent);
            EXPECT_GE(ink.top(), 0) << what;
            EXPECT_LE(ink.bottom(), line.height() + 2) << what;
            const QRect room(0, 0, 10 * px, 1000);
            const QRect bounds = forms::qt::caption_bounds(font, room, Qt::AlignLeft | Qt::AlignTop, two_lines);
            EXPECT_EQ(bounds.height(), std::ceil(line.height() + line.leading) + line.height()) << what;
            EXPECT_EQ(bounds.width(), 5 * px) << what;
        }
}

// A picture box with labels drawn at a dimension line, on it, beside it and inside a box.
class Sketched : public forms::Form {
public:
    Sketched() : Form("sketched", "草图") {
        move(0, 0, 4200, 2400);
        add<forms::PictureBox>({.name = "Picture1", .left = 120, .top = 120, .width = 3600, .height = 1800});
    }
};

// The fit check names each text that a line or a box edge of its own drawing runs through, and
// none that a line only passes beside.
TEST(QtDesktop, TheFitCheckNamesTheTextsALineCrosses) {
    auto& form = instance<Sketched>();
    const auto text = [](forms::PictureBox& p, float x, float y, const std::string& t) {
        p.set_current_x(x);
        p.set_current_y(y);
        p.print(t);
    };
    const auto walked = forms::qt::testing::walk(
        {{"sketched",
          [&form]() -> forms::Form& {
              form.show();
              return form;
          },
          [&text](forms::Form& f) {
              auto& p = *static_cast<forms::PictureBox*>(f.find("Picture1"));
              text(p, 300, 150, "6.250");                    // a dimension line through its digits
              p.line({100, 240}, {1500, 240}, forms::QBColor(12));
              text(p, 300, 600, "B/2");                      // its line 15 twips above it
              p.line({100, 585}, {1500, 585}, forms::QBColor(12));
              text(p, 2000, 600, "B2/2");                    // a tick ending 30 twips short of it
              p.line({1970, 300}, {1970, 900}, forms::QBColor(12));
              text(p, 2000, 1200, "水平横轴 X");               // the end of a box through its middle
              p.line({1000, 1100}, {2300, 1500}, forms::QBColor(2), forms::LineShape::Box);
          }}});
    ASSERT_EQ(walked.crossings.size(), 2u) << ::testing::PrintToString(walked.crossings);
    EXPECT_EQ(walked.crossings[0].rfind("sketched: sketched.Picture1 draws \"6.250\" at ", 0), 0u) << walked.crossings[0];
    EXPECT_NE(walked.crossings[0].find("crossed by the line 6.7,16.0-100.0,16.0"), std::string::npos)
        << walked.crossings[0];
    EXPECT_EQ(walked.crossings[1].rfind("sketched: sketched.Picture1 draws \"水平横轴 X\" at ", 0), 0u)
        << walked.crossings[1];
}

// A form with a label and an option button of the size the forms give one line of 宋体 9
// points, one label too small for its caption at any size and one put away off the form.
class Crowded : public forms::Form {
public:
    Crowded() : Form("crowded", "拥挤") {
        move(0, 0, 3600, 3000);
        add<forms::Label>({.name = "Label1", .caption = "315.191", .left = 120, .top = 120, .width = 900, .height = 195});
        add<forms::OptionButton>({.name = "Option1", .caption = "圆板式橡胶支座", .left = 120, .top = 480,
                                  .width = 1200, .height = 420});
        add<forms::Label>({.name = "Label2", .caption = "盆式橡胶支座", .left = 120, .top = 1080, .width = 600,
                           .height = 195});
        add<forms::Label>({.name = "Label3", .caption = "收起的", .left = -6000, .top = 120, .width = 90, .height = 90});
        // Three characters of 12 pixels in 36: whole, but with nothing to spare: drawn a pixel
        // smaller, with its room to spare.
        add<forms::Label>({.name = "Label4", .caption = "最小值", .left = 120, .top = 1440, .width = 540, .height = 255});
        // Too wide at its own size: drawn smaller, with its room to spare.
        add<forms::Label>({.name = "Label5", .caption = "最大值", .left = 120, .top = 1800, .width = 510, .height = 255});
        // A frame whose top, and the caption's band there, lies 4 pixels above the form's top;
        // one at the form's top keeps its caption whole in its band.
        add<forms::Frame>({.name = "Frame1", .caption = "左悬臂板", .left = 1800, .top = -60, .width = 1500, .height = 600});
        add<forms::Frame>({.name = "Frame2", .caption = "右悬臂板", .left = 1800, .top = 900, .width = 1500, .height = 600});
    }
};

TEST(QtDesktop, TheFitCheckNamesTheCaptionsThatAreCut) {
    auto& form = instance<Crowded>();
    std::vector<int> drawn_px;
    const auto walked = forms::qt::testing::walk({{"crowded",
                                                   [&form]() -> forms::Form& {
                                                       form.show();
                                                       return form;
                                                   },
                                                   [&drawn_px](forms::Form& f) {
                                                       for (const char* name : {"Label1", "Label4", "Label5"})
                                                           drawn_px.push_back(qobject_cast<QWidget*>(
                                                               forms::qt::object_of(*f.find(name)))->font().pixelSize());
                                                   }}});
    // The option's caption wraps beside its mark; Label2 would need two lines of 12 pixels in
    // its 13 (no smaller size makes it one); the label put away off the form is not looked at;
    // Frame1's caption is cut by the form's top.
    ASSERT_EQ(walked.misfits.size(), 2u) << ::testing::PrintToString(walked.misfits);
    EXPECT_EQ(walked.misfits[0].rfind("crowded: crowded.Label2 \"盆式橡胶支座\" needs 39x26 in 40x13 (its longest line 78 wide)", 0), 0u)
        << walked.misfits[0];
    EXPECT_EQ(walked.misfits[1], "crowded: crowded.Frame1 \"左悬臂板\" caption cut by its container's top (4 pixels above it)");
    EXPECT_EQ(walked.looked_at, std::vector<std::string>{"crowded"});
    // Label1 fits with room to spare at its own size; Label4 fits at its own size but only one
    // a pixel smaller keeps it room to spare; Label5 is too wide at its own.
    EXPECT_EQ(drawn_px, (std::vector<int>{12, 11, 10}));
}

// A form the program places on the screen as Screen.Width and Screen.Height allow.
class Placed : public forms::Form {
public:
    Placed() : Form("placed", "位置") {}
    std::function<void(Placed&)> place;

protected:
    void on_load() override { place(*this); }
};

// The screen the forms are told of leaves room for a window manager's caption bar and border
// round a form that fills it; a form that takes the whole real screen does not keep its frame
// on it.
TEST(QtDesktop, TheFitCheckKeepsAWindowManagersFrameOnTheScreen) {
    // The real screen, asked once the walk has made the application.
    const auto screen = [] { return QGuiApplication::primaryScreen()->geometry(); };
    struct Case {
        const char* what;
        std::function<void(Placed&)> place;
        bool fits;
    };
    for (const Case& c : std::vector<Case>{
             {"the screen it is told of", [](Placed& f) { f.move(0, 0, forms::Screen::Width(), forms::Screen::Height()); }, true},
             {"its lower part",
              [](Placed& f) { f.move(0, 0.7f * forms::Screen::Height(), forms::Screen::Width(), 0.3f * forms::Screen::Height()); },
              true},
             {"the whole screen",
              [&](Placed& f) { f.move(0, 0, screen().width() * 15.0f, screen().height() * 15.0f); }, false}}) {
        auto& form = instance<Placed>();
        form.place = c.place;
        const auto walked = forms::qt::testing::walk({{"placed", [&form]() -> forms::Form& {
                                                           form.show();
                                                           return form;
                                                       }}});
        const bool outside = walked.misfits.size() == 1 && walked.misfits[0].find("window frame at 0,0") != std::string::npos;
        EXPECT_EQ(walked.misfits.empty(), c.fits) << c.what << ::testing::PrintToString(walked.misfits);
        EXPECT_EQ(outside, !c.fits) << c.what << ::testing::PrintToString(walked.misfits);
    }
}

}  // namespace
