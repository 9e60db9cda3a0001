// For tests of the Qt desktop: Qt's offscreen platform, with Qt's runtime folder in a temporary
// folder of the test program's own that goes away when the program ends. Qt reads both when
// the application object is made, so a test file calls this while its statics are initialised:
//     const bool offscreen = forms::qt::testing::use_offscreen_platform();
// With a size, the offscreen screen has that many pixels (else Qt's 800 x 600).
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "runtime/files/temp_folder.h"

namespace forms::qt::testing {

inline bool use_offscreen_platform(int screen_width = 0, int screen_height = 0) {
    static const files::TempFolder runtime_folder("qt_runtime");
    ::chmod(runtime_folder.path().c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime_folder.path().c_str(), 1);
    std::string platform = "offscreen";
    if (screen_width > 0 && screen_height > 0) {
        const std::string config = runtime_folder / "screen.json";
        std::ofstream(config) << "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " << screen_width
                              << ", \"height\": " << screen_height << ", \"logicalDpi\": 96}]}\n";
        platform += ":configfile=" + config;
    }
    return setenv("QT_QPA_PLATFORM", platform.c_str(), 1) == 0;
}

}  // namespace forms::qt::testing
