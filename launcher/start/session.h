// The launcher's project state, shared by the start window, the main window and the run
// chains: the program folder, the project last confirmed and its stem, and the run log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace files {
class NewFile;
}

namespace launcher {

struct Session {
    std::string ProgramFolder;   // the launcher's folder, ending in the platform separator
    std::string MainName;        // main name of the project last confirmed
    std::string ProjectTitle;
    std::string ProjectFolder;
    std::string ProjectStem;     // ProjectFolder joined with MainName
    std::string ProjectMode;     // "", "NEW" or "OLD": how the start window chose the project
    int32_t ConfirmCount = 0;    // how many times a project was confirmed with OK
};

Session& session();

// The run log kel.dat in the program folder: made new when the launcher starts (a new file
// takes the name, so a link of that name is replaced, never written through) and kept open
// until it ends. Each line is written in code page 936 with CR LF at once.
class RunLog {
public:
    RunLog();
    ~RunLog();
    // Starts the log anew; false when it cannot be made.
    bool open(const std::string& path);
    void line(std::string_view text);
    bool is_open() const;

private:
    std::unique_ptr<files::NewFile> out_;
};

RunLog& run_log();

}  // namespace launcher
