// The frame every calculation engine shares: the current project from entry 1 of
// GuestTitle, the project file names (MAIN_NAME, FNAME), the log with its stop line.
//
//     int main() {
//         return engine::run([] {
//             engine::Project project = engine::start("TUZ ");   // log TUZ.DAT on unit 40
//             ftn::open(5, project.file(".0AA"), ftn::Status::Old);
//             ...
//             engine::write_stop_line();                          // the very last act
//         });
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The unit of the engine log.
inline constexpr int kLogUnit = 40;

// Entry 1 of GuestTitle as the engines read it: record 2 as a 4-byte field, record 3 as a
// 6-byte name and a 32-byte title field, record 4 as an 80-byte field (code page 936 widths;
// the fields are blank-padded UTF-8 texts).
struct GuestEntry {
    std::string main_name;  // 4 bytes
    std::string name6;      // 6 bytes
    std::string title32;    // 32 bytes
    std::string folder;     // 80 bytes
};

// Reads entry 1 of "GuestTitle" in the current directory (a run-time error when it is missing).
GuestEntry read_guest_title();

// MAIN_NAME: the project folder (80-byte field), "/" and the name (4-byte field) without its
// leading and trailing blanks; LEN is its length in bytes. A folder whose last non-blank byte
// lies beyond column 71, or a blank folder, writes four lines to the log (to the console
// while the log is not open yet) and ends the engine with status 1 without the stop line.
// A blank name writes two lines to the log and goes on. Backslashes count as separators.
void MAIN_NAME(const std::string& folder, const std::string& name, std::string& path, int32_t& LEN);

// FNAME: the first LEN bytes of the path followed by the 4-byte extension (".0AA").
void FNAME(const std::string& path, int32_t LEN, const std::string& extension, std::string& full);

// The current project as an engine uses it.
struct Project {
    GuestEntry entry;
    std::string path;  // folder, "/" and main name (MAIN_NAME)
    int32_t LEN = 0;
    std::string log_name;

    // The full name of a project file: file(".0AA").
    std::string file(const std::string& extension) const;
};

// What every engine does first: reads GuestTitle, opens the log (the stem, 1 to 4 characters
// in a 4-byte field, with ".DAT", new or replaced) on unit 40, then MAIN_NAME for the project.
// A folder too deep for MAIN_NAME still gets its log, so that the refusal reaches the launcher,
// which waits for the log; only a blank folder leaves the refusal on the console. From here on
// the files the engine writes are held back until the stop line (ftn::hold_results); a commit
// that a run of the project ended by a signal or a kill cut short is completed (its results
// only, never an input file of the project) and named in the log, and the part files of the
// project's own files (its main name and an extension) such a run left are removed; a list that
// cannot be completed ends the run (refuse_commit_list). A run planned to fail
// (plan_failure) fails here on.
Project start(std::string_view stem);

// How a run is made to fail part-way, for tests: at the n-th record of its results
// (ftn::fail_after_records) or at the n-th point of its commit (ftn::fail_at_commit), ended by
// the signal given when there is one, and whether a failed run's results stay beside their
// files as NAME.part. Zeros: the run fails nowhere. The programs of the suite never plan a
// failure; the engines built for the tests take theirs from the environment
// (engines/shared/testing/switches_from_environment.cpp).
struct FailurePlan {
    long after_records = 0;
    long at_commit = 0;
    int signal = 0;
    bool keep_failed_results = false;
};
void plan_failure(const FailurePlan& plan);

// Marks a result file as an end mark of the run (ftn::drop_on_failure): the file of the run
// before is removed at once, so that however this run stops early no later program takes it
// for this run's; a run that fails (a run-time error, STOP or a floating-point trap) names
// it in the log, " 计算未正常结束，已删除文件 " and the path.
void drop_on_failure(const std::string& file);

// Ends the run on a commit list in the project folder that cannot be completed (why: the
// reason, naming it): the log and the console say what the list is and what to do, and the
// program stops with status 1 without the stop line.
[[noreturn]] void refuse_commit_list(const std::string& why);

// Ends the run of a project the program cannot serve: the reason goes to the log, and the
// program stops with status 1 without the stop line.
[[noreturn]] void refuse(const std::string& reason);

// Gives the result files their names, all of them as one piece, then writes the log's stop
// line " Stop - Program terminated" (a list-directed record) and closes the log, or leaves it open for the lines an
// engine writes after the stop line.
void write_stop_line(bool keep_log_open = false);

// The engine main wrapper: runs the body inside the runtime with floating-point traps on.
// Returns the exit status: 0 when the body returns, n for STOP n (the system keeps n mod 256;
// "STOP n" goes to standard error for n != 0), 2 after a run-time error, whose message goes to
// standard error and, when the log is open, to the end of the log (a floating-point trap only
// to standard error). Every unit is closed before it returns, and results the stop line did not
// give their names are removed: the files are as the run before left them, its end marks
// aside. A run planned to keep them (plan_failure) leaves them as NAME.part beside the files,
// for tests that look at how far a failed run got.
int run(const std::function<void()>& body);

}  // namespace engine
