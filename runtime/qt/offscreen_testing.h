// For tests of the Qt desktop: Qt's offscreen platform, with Qt's runtime folder in a temporary
// folder of the test program's own that goes away when the program ends. Qt reads both when
// the application object is made, so a test file calls this while its statics are initialised:
//     const bool offscreen = forms::qt::testing::use_offscreen_platform();
#pragma once

#include <sys/stat.h>

#include <cstdlib>

#include "runtime/files/temp_folder.h"

namespace forms::qt::testing {

inline bool use_offscreen_platform() {
    static const files::TempFolder runtime_folder("qt_runtime");
    ::chmod(runtime_folder.path().c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime_folder.path().c_str(), 1);
    return setenv("QT_QPA_PLATFORM", "offscreen", 1) == 0;
}

}  // namespace forms::qt::testing
