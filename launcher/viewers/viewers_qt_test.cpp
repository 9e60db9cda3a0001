// The launcher's viewers on the Qt desktop, under Qt's offscreen platform: each is shown on a
// fixture project, photographed, and closed by its own command.
#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "launcher/viewers/distribution_view.h"
#include "launcher/viewers/drawing_viewer.h"
#include "launcher/viewers/text_viewer.h"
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

}  // namespace
