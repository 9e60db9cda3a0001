// Starting the suite's programs.
//
// A program is started by its full path, without arguments, in an explicit working folder. A
// start that fails (no such file, not executable, a working folder that does not exist) is
// reported at once by StartError; what happens after the program is running is its own affair.
//
// Shown or hidden: the programs here have no window of their own to hide, so the choice is
// handed to the new process as the environment variable SUITE_WINDOW, "normal" or "hidden"; an
// interactive program of the suite reads it at start and keeps its windows hidden for "hidden".
//
// The new process gets this process's environment less the names to remove, plus the names to
// set; it inherits standard input, output and error (unless files are given for them) and no
// other open file.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace process {

enum class Window { Normal, Hidden };

// Why a program could not start: its message names the program and the system's reason; the
// cause and the error number let a program tell the user in its own words.
class StartError : public std::runtime_error {
public:
    enum class Cause {
        Program,        // the file could not be run (error: ENOENT, EACCES, ENOEXEC, ...)
        WorkingFolder,  // the working folder could not be made current
        NewProcess,     // no new process could be made
        StreamFile,     // a file given for a standard stream could not be opened
    };
    StartError(const std::string& what, Cause cause, int error)
        : std::runtime_error(what), cause_(cause), error_(error) {}
    Cause cause() const { return cause_; }
    int error() const { return error_; }

private:
    Cause cause_;
    int error_;
};

struct Launch {
    std::string program;                                      // full path of the executable
    std::string working_folder;                               // current directory of the new process
    Window window = Window::Normal;                           // passed on as SUITE_WINDOW
    std::vector<std::string> unset_env;                       // names removed from the environment
    std::vector<std::pair<std::string, std::string>> set_env; // names set (replacing any value)
    std::string output_file;  // when not empty: standard output and error go to this file,
                              // emptied first (a relative path is taken from our current folder)
    std::string error_file{}; // when not empty: standard error goes to this file instead,
                              // emptied first
    std::string input_file{}; // when not empty: standard input is read from this file
};

// Starts the program and returns without waiting for it; nothing of the new process is kept,
// and it never becomes a zombie of this process. Throws StartError when it cannot start.
void start(const Launch& launch);

// A program started by start_followed. It stays a child of this process until it has ended,
// so that running() can tell; running() collects it once it has ended. A handle dropped while
// its program still runs leaves the ended program a zombie until this process ends, so keep
// it until running() has said false.
class Followed {
public:
    Followed() = default;
    explicit Followed(int pid) : pid_(pid) {}
    Followed(Followed&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
    Followed& operator=(Followed&& other) noexcept;
    Followed(const Followed&) = delete;
    Followed& operator=(const Followed&) = delete;

    // True while the program runs; false once it has ended.
    bool running();
    // Ends the program at once (SIGKILL) and returns when it has gone.
    void end();

private:
    int pid_ = -1;  // -1: ended and collected
};

// Starts the program without waiting for it, as start does, and follows it. Like a program
// started by start it lives apart from this process's terminal and its signals. Throws
// StartError when it cannot start.
Followed start_followed(const Launch& launch);

// Starts the program and waits for its end. Returns its exit status, or 128 plus the signal
// number when a signal ended it. Throws StartError when it cannot start.
int run_and_wait(const Launch& launch);

// The same with a time limit: a program still running when it has passed is ended (SIGKILL),
// and nothing is returned.
std::optional<int> run_and_wait(const Launch& launch, std::chrono::milliseconds time_limit);

// What a measured run of a program cost.
struct Measured {
    int status = 0;                     // as run_and_wait returns it
    std::chrono::nanoseconds wall{};    // from the start to the end of the program
    long peak_kib = 0;                  // the program's largest resident memory (KiB)
};

// Starts the program, waits for its end and measures it. Throws StartError when it cannot start.
Measured run_measured(const Launch& launch);

}  // namespace process
