// What the launcher hands its viewers when it shows them: the file or drawing to show and the
// current project.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace launcher {

struct ViewerInputs {
    std::string MYFILE25;      // the file the text viewer shows
    std::string FileKind;      // its kind of extract
    std::string MYPICT;        // the drawing script the drawing viewer draws first
    int16_t DesignCode = 0;
    std::string ProjectFolder;
    std::string ProjectStem;
    std::string MainName;
    // The text viewer shows the log of a failed run-chain step: "返回" deletes it.
    bool shows_failed_log = false;
};

}  // namespace launcher
