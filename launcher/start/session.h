// The launcher's project state, shared by the start window, the main window and the run
// chains: the program folder, the project last confirmed and its stem, and the run log.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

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

// The run log kel.dat in the program folder: emptied when the launcher starts and kept open
// until it ends. Each line is written in code page 936 with CR LF and flushed at once.
class RunLog {
public:
    // Empties (or creates) the log; false when it cannot be opened.
    bool open(const std::string& path);
    void line(std::string_view text);
    bool is_open() const { return out_.is_open(); }

private:
    std::ofstream out_;
};

RunLog& run_log();

}  // namespace launcher
