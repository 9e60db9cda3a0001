// The launcher's viewers on the Qt desktop, under Qt's offscreen platform: each is shown on a
// fixture project, photographed, and closed by its own command.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>
#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "launcher/viewers/distribution_view.h"
#include "launcher/viewers/drawing_viewer.h"
#include "launcher/viewers/text_viewer.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"
#include "runtime/forms/app.h"
#include "runtime/forms/user.h"
#include "runtime/qt/offscreen_testing.h"
#include "runtime/qt/qt_desktop.h"

namespace {

const bool offscreen = forms::qt::testing::use_offscreen_platform();

const std::string kData = LAUNCHER_VIEWERS_TESTDATA;

launcher::ViewerInputs fixture_project() {
    launcher::ViewerInputs inputs;
    inputs.MYPICT = kData + "/D01MX01.SCR";
    inputs.ProjectFolder = kData + "/";
    inputs.ProjectStem = kData + "/D01";
    inputs.MainName = "D01";
    return inputs;
}

// The box that the pixels of a shot span which pass a test.
struct Span {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};
Span span_of(const QImage& image, const std::function<bool(int x, int y, QRgb pixel)>& is) {
    Span s;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (is(x, y, image.pixel(x, y))) {
                s = {std::min(s.left, x), std::min(s.top, y), std::max(s.right, x), std::max(s.bottom, y)};
            }
    return s;
}
bool text_green(QRgb p) { return qRed(p) < 64 && qGreen(p) > 96 && qBlue(p) < 64; }
bool yellow(QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 64; }
bool cyan(QRgb p) { return qRed(p) < 64 && qGreen(p) > 200 && qBlue(p) > 200; }

// The row (or column) of a shot that holds the most pixels of a colour.
int fullest_line(const QImage& image, bool (*colour)(QRgb), bool rows) {
    std::vector<int> count(rows ? image.height() : image.width());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count[rows ? y : x] += colour(image.pixel(x, y));
    return static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
}

int pixels_of(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

// Runs `start` on a Qt desktop; `check` runs from the event loop once `ready` holds (or after
// ten seconds) and then ends the run.
void run_on_qt(const std::function<void()>& start, const std::function<bool()>& ready,
               const std::function<void()>& check) {
    auto desktop = forms::make_qt_desktop();
    QObject scope;
    int waited = 0;
    std::function<void()> poll = [&] {
        if (!ready() && ++waited < 1000) {
            QTimer::singleShot(10, &scope, poll);
            return;
        }
        check();
        desktop->quit();
    };
    forms::run_with_desktop(*desktop, [&] {
        start();
        QTimer::singleShot(10, &scope, poll);
    });
    forms::unload_all();
    forms::set_desktop(nullptr);
}

TEST(ViewersOnQt, DrawingViewerDrawsItsScriptOnScreen) {
    auto& viewer = forms::instance<Form3>();
    run_on_qt(
        [&] {
            viewer.inputs = fixture_project();
            viewer.show();
        },
        [&] { return !static_cast<forms::PictureBox*>(viewer.find("Picture1"))->display_list().empty(); },
        [&] {
            const QImage shot = forms::qt::screenshot(viewer);
            EXPECT_GT(pixels_of(shot, qRgb(255, 255, 255)), 500);   // the frame
            EXPECT_GT(pixels_of(shot, qRgb(255, 255, 0)), 100);     // the yellow layer's line
            forms::user::click(*viewer.find("mymenu38"));
            EXPECT_FALSE(viewer.loaded());
        });
}

// D02TX01.SCR: yellow guides along the baselines of two texts, "MAX.=" at (4, 30) beside the
// stroke number 1 (cyan) at (20, 30), and "MIN.=" turned a quarter turn at (60, 10). A text
// stands on its insertion point as the stroke numbers do: its baseline starts there and runs
// in the text's direction, so a label and a value placed at one height read as one line.
TEST(ViewersOnQt, DrawingViewerStandsTextsOnTheirInsertionPoints) {
    auto& viewer = forms::instance<Form3>();
    run_on_qt(
        [&] {
            viewer.inputs = fixture_project();
            viewer.inputs.MYPICT = kData + "/D02TX01.SCR";
            viewer.show();
        },
        [&] { return !static_cast<forms::PictureBox*>(viewer.find("Picture1"))->display_list().empty(); },
        [&] {
            const QImage shot = forms::qt::screenshot(viewer);
            const int baseline = fullest_line(shot, yellow, true);
            const int turned_baseline = fullest_line(shot, yellow, false);
            const Span guide = span_of(shot, [&](int x, int y, QRgb p) {
                return y == baseline && x < turned_baseline - 2 && yellow(p);   // not where the guides cross
            });
            const Span turned_guide = span_of(shot, [&](int x, int, QRgb p) { return x == turned_baseline && yellow(p); });
            const int split = (guide.right + turned_baseline) / 2;
            const Span label = span_of(shot, [&](int x, int, QRgb p) { return x < split && text_green(p); });
            const Span turned = span_of(shot, [&](int x, int, QRgb p) { return x > split && text_green(p); });
            const Span value = span_of(shot, [](int, int, QRgb p) { return cyan(p); });

            EXPECT_NEAR(label.bottom, baseline, 1);
            EXPECT_NEAR(label.bottom, value.bottom, 1);
            EXPECT_LT(label.top, baseline - 5);          // the label stands above its point
            EXPECT_NEAR(label.left, guide.left, 2);      // and starts at it

            EXPECT_NEAR(turned.right, turned_baseline, 2);   // turned: left of its baseline (the turned
                                                             // glyphs are rounded to pixels apart)
            EXPECT_LT(turned.left, turned_baseline - 5);
            EXPECT_NEAR(turned.bottom, turned_guide.bottom, 2);   // and running up from its point
            EXPECT_LT(turned.top, turned.bottom - 20);
            forms::user::click(*viewer.find("mymenu38"));
        });
}

// The scroll bars reach over the drawing as it is drawn: nothing to scroll while the window shows
// it whole; once enlarged, the far end of each bar shows the drawing's edge at the window's edge,
// its margin beyond it and no more.
TEST(ViewersOnQt, DrawingViewerScrollsOverTheDrawingOnly) {
    auto& viewer = forms::instance<Form3>();
    auto& picture = *static_cast<forms::PictureBox*>(viewer.find("Picture1"));
    auto& across = *static_cast<forms::ScrollBar*>(viewer.find("HScroll1"));
    auto& down = *static_cast<forms::ScrollBar*>(viewer.find("VScroll1"));
    run_on_qt(
        [&] {
            viewer.inputs = fixture_project();
            viewer.show();
        },
        [&] { return !picture.display_list().empty(); },
        [&] {
            EXPECT_EQ(across.max(), 0);
            EXPECT_EQ(down.min(), down.max());
            for (int i = 0; i < 40 && down.min() == down.max(); ++i) forms::user::click(*viewer.find("mymenu33"));
            ASSERT_LT(down.min(), down.max());
            ASSERT_GT(across.max(), 0);
            // The drawing's right and top edges on the box, in twips.
            double right = 0, top = picture.height();
            for (const auto& item : picture.display_list())
                if (const auto* line = std::get_if<forms::LineItem>(&item)) {
                    right = std::max({right, line->x1, line->x2});
                    top = std::min({top, line->y1, line->y2});
                }
            const double margin = 100 * 1.25;   // the origin's distance from the box's left edge
            forms::user::scroll(across, across.max());
            EXPECT_LE(picture.left() + right, down.left());
            EXPECT_GE(picture.left() + right, down.left() - 2 * margin);
            forms::user::scroll(down, down.min());
            EXPECT_GE(picture.top() + top, 0);
            EXPECT_LE(picture.top() + top, 2 * margin);
            forms::user::click(*viewer.find("mymenu38"));
        });
}

TEST(ViewersOnQt, TextViewerAndDistributionViewShowTheirResults) {
    auto& text = forms::instance<Form4>();
    auto& view = forms::instance<L_Distribution>();
    run_on_qt(
        [&] {
            text.inputs = fixture_project();
            text.inputs.MYFILE25 = kData + "/D01.TR2";
            text.inputs.FileKind = "ERROR";
            text.show();
            view.inputs = fixture_project();
            view.show();
        },
        [] { return true; },
        [&] {
            EXPECT_TRUE(static_cast<forms::TextBox*>(text.find("Text2"))->text().starts_with(" 支座负反力"));
            forms::user::choose(*view.find("Combo1"), 1);
            forms::user::choose(*view.find("Combo2"), 0);
            forms::user::click(*view.find("Command1"));
            const QImage shot = forms::qt::screenshot(view);
            EXPECT_GT(pixels_of(shot, qRgb(255, 0, 0)), 100);   // the chosen girder in red
            forms::user::click(*text.find("Command2"));
            EXPECT_FALSE(text.loaded());
        });
}

// An extract longer than its box opens at its first line, the caret and the scroll thumb at
// the top: also when the user had gone to the end of the extract before.
TEST(ViewersOnQt, TextViewerOpensAnExtractAtItsFirstLine) {
    const files::TempFolder folder("text_viewer");
    const auto write_log = [&folder](const std::string& word) {
        std::string log;
        for (int k = 1; k <= 300; ++k) log += " " + word + " " + std::to_string(k) + " 行\r\n";
        folder.write("D01.DAT", cp936::encode(log));
    };
    write_log("第");
    auto& text = forms::instance<Form4>();
    auto& extract = *static_cast<forms::TextBox*>(text.find("Text2"));
    const auto at_first_line = [&](const std::string& first) {
        QCoreApplication::processEvents();
        auto* lines = qobject_cast<QPlainTextEdit*>(forms::qt::object_of(extract));
        ASSERT_NE(lines, nullptr);
        EXPECT_TRUE(extract.text().starts_with(first)) << extract.text().substr(0, 40);
        EXPECT_EQ(extract.sel_start(), 0);
        const QScrollBar* thumb = lines->verticalScrollBar();
        EXPECT_LT(thumb->minimum(), thumb->maximum());
        EXPECT_EQ(thumb->value(), thumb->minimum());
        EXPECT_EQ(lines->textCursor().position(), 0);
    };
    run_on_qt(
        [&] {
            text.inputs = fixture_project();
            text.inputs.MYFILE25 = folder / "D01.DAT";
            text.inputs.FileKind = "ERROR";
            text.show();
        },
        [&] { return !extract.text().empty(); },
        [&] {
            at_first_line(" 第 1 行\r\n");
            auto* lines = qobject_cast<QPlainTextEdit*>(forms::qt::object_of(extract));
            lines->moveCursor(QTextCursor::End);   // the user goes to the end (Ctrl+End)
            QCoreApplication::processEvents();
            EXPECT_GT(extract.sel_start(), 0);
            write_log("第二");
            forms::user::click(*text.find("Command1"));
            at_first_line(" 第二 1 行\r\n");
            forms::user::click(*text.find("Command2"));
        });
}

}  // namespace
