// The result commands of the main window: the menu items that show a result file in the text
// viewer, a drawing script in the drawing viewer, open the transverse-distribution view or
// start another program. Each command tests its files and the calculation stage, sets the
// viewer inputs (MYFILE25, FileKind, MYPICT) and tells the window what to do; the window
// carries that out. Nothing here touches a window, so the commands can be tested on their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace launcher {

// What the commands read of the project files.
class ResultFiles {
public:
    virtual ~ResultFiles() = default;
    virtual bool path_exists(const std::string& path) = 0;
    // The first record of a file, decoded, without its line end ("" for an empty file).
    // Throws std::runtime_error, whose message describes the failure, when it cannot be read.
    virtual std::string first_record(const std::string& path) = 0;
};

// The launcher state the commands read and set.
struct ResultState {
    std::string& StageMarker;  // "ZELMAT", "YELMAT" or empty; refreshed from .cb2
    std::string& MYFILE25;     // the file the text viewer shows
    std::string& FileKind;     // its kind of extract
    std::string& MYPICT;       // the drawing script the drawing viewer shows first
    int16_t DesignCode;        // 0 "JTJ 023-85", 1 "JTG D62-2004"
    std::string ProjectStem;   // project folder joined with the main name
    std::string MainName;
    std::string ProgramFolder;
};

// What the window does after a command.
struct CommandAction {
    enum class Kind {
        Nothing,
        Message,          // a message box with an OK button and no icon: text
        TextViewer,       // show the text viewer on MYFILE25 and FileKind, without waiting
        Drawing,          // hide the main window, show the drawing viewer, append `text` to its caption
        InfluenceDrawing, // show the drawing viewer over the main window, caption unchanged
        Distribution,     // show the transverse-distribution view modally
        StartProgram,     // start `program` (full path), hidden or with a normal window
    };
    Kind kind = Kind::Nothing;
    std::string text{};
    std::string program{};
    bool hidden = false;
};

// Whether the menu item of that control name is a result command.
bool is_result_command(std::string_view control);

// Whether the menu item starts a program that writes the project (the input programs, the
// influence-line drawings, the precast-width program), which must not run beside a calculation.
// The viewers only read.
bool writes_project(std::string_view control);

// Runs the command of a menu item (a control name for which is_result_command holds).
CommandAction run_result_command(std::string_view control, ResultState& state, ResultFiles& files);

// Refreshes StageMarker from the first record of .cb2 (trimmed, first six characters); keeps it
// when there is no .cb2. A .cb2 that cannot be read empties it: the marker of an earlier
// project must never stand for this one.
void refresh_stage_marker(ResultState& state, ResultFiles& files);

}  // namespace launcher
