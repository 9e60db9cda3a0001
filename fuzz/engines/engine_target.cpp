#include "fuzz/engines/engine_target.h"

#include <cfenv>
#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engines/shared/frame.h"
#include "fuzz/harness.h"
#include "project/project_list.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/fortran/error.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

const std::string kStopLine = " Stop - Program terminated";

// The program folder with the project and the project's files as the engines before left them.
struct Session {
    files::TempFolder folder{"fuzz_engine"};
    std::string project;
    std::map<std::string, std::string> files;  // file name -> bytes
    std::string fuzzed;                          // the name of the file the input stands for
};
std::unique_ptr<Session> session;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::abort();
}

// A floating-point trap returns to the run that caught it (the engine's own handler ends the
// process, which would end the fuzzer too).
sigjmp_buf trap_return;
void on_trap(int) { siglongjmp(trap_return, 1); }

// How the runs ended, told at the end of the fuzzing.
struct Endings {
    long stopped = 0, refused = 0, trapped = 0;
    ~Endings() {
        std::fprintf(stderr, "engine runs: %ld ended with the stop line, %ld refused the input, %ld in a trap\n",
                     stopped, refused, trapped);
    }
} endings;
bool trapped = false;

// Runs an engine's body as its main does, in the program folder; returns the exit status. The
// current directory, the traps and the SIGFPE handler are as before when it returns.
int run_engine(const std::function<void()>& body) {
    const fs::path started = fs::current_path();
    fs::current_path(session->folder.path());
    struct sigaction before {};
    sigaction(SIGFPE, nullptr, &before);
    const int status = engine::run([&body] {
        struct sigaction trap {};
        trap.sa_handler = on_trap;
        sigemptyset(&trap.sa_mask);
        sigaction(SIGFPE, &trap, nullptr);
        if (sigsetjmp(trap_return, 1) != 0) {
            trapped = true;
            ftn::fail("floating-point trap");
        }
        body();
    });
    fedisableexcept(FE_ALL_EXCEPT);
    feclearexcept(FE_ALL_EXCEPT);
    sigaction(SIGFPE, &before, nullptr);
    fs::current_path(started);
    return status;
}

// The log's records; none when it is missing.
std::vector<std::string> log_records(const std::string& name) {
    const std::string path = session->project + "/" + name;
    return files::path_exists(path) ? project::records_of(files::read_file(path)) : std::vector<std::string>{};
}

// The project's files as they were after the engines before, and the fuzzed one.
void restore_project(const uint8_t* data, size_t size) {
    for (const auto& entry : fs::directory_iterator(session->project)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : session->files) {
        if (name == session->fuzzed) continue;
        files::replace_file(session->project + "/" + name, bytes);
    }
    files::replace_file(session->project + "/" + session->fuzzed,
                        std::string(reinterpret_cast<const char*>(data), size));
}

// Lays out the example's bundles, runs the engines before and keeps the project's files.
void prepare(const EngineTarget& t) {
    session = std::make_unique<Session>();
    session->project = session->folder / "project";
    files::create_folder(session->project);
    for (const auto& entry : fs::directory_iterator(fs::path(example_files()) / t.example))
        files::copy_file(entry.path().string(), session->project + "/" + entry.path().filename().string());
    // The project folder is named relative to the program folder, the engines' current
    // directory: a temporary folder may lie deeper than the 71 columns the engines take.
    session->folder.write("GuestTitle", project::project_list_bytes(
                                            {project::make_entry(t.example, "示例", "project")}));
    for (std::size_t i = 0; i < t.before.size(); ++i) {
        if (run_engine(t.before[i]) == 0) continue;
        // The logs say which engine stopped and why.
        for (const auto& entry : fs::directory_iterator(session->project))
            if (files::name_matches("*.DAT", entry.path().filename().string())) {
                const std::vector<std::string> log = log_records(entry.path().filename().string());
                std::fprintf(stderr, "%s: %s\n", entry.path().filename().string().c_str(),
                             log.empty() ? "" : log.back().c_str());
            }
        fail("engine " + std::to_string(i + 1) + " before the target does not run on " + t.example);
    }
    for (const auto& entry : fs::directory_iterator(session->project))
        session->files[entry.path().filename().string()] = files::read_file(entry.path().string());
    session->fuzzed = t.example + t.extension;
    for (const auto& [name, bytes] : session->files)
        if (files::name_matches(session->fuzzed, name)) session->fuzzed = name;
}

// The first corpus folder named on the command line gets the example's own file as a seed.
void write_seed(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        const fs::path folder = fs::absolute(argv[i]);
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) return;
        const auto seed = session->files.find(session->fuzzed);
        if (seed == session->files.end()) fail("the example has no " + session->fuzzed);
        files::replace_file((folder / ("seed-" + session->fuzzed)).string(), seed->second);
        return;
    }
}

}  // namespace
}  // namespace fuzz

// A trap leaves the memory of the engine's run behind, as the process that ends there would:
// the engines are not searched for leaks.
extern "C" int __lsan_is_turned_off() { return 1; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The engines' console output would bury the fuzzer's own (on standard error).
    if (std::freopen("/dev/null", "w", stdout) == nullptr) fuzz::fail("cannot silence the console");
    fuzz::prepare(fuzz::engine_target());
    fuzz::write_seed(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz;
    const EngineTarget& t = engine_target();
    restore_project(data, size);
    trapped = false;
    const int status = run_engine(t.engine);
    ++(status == 0 ? endings.stopped : trapped ? endings.trapped : endings.refused);
    const std::vector<std::string> log = log_records(t.log);
    bool stopped = false;
    for (const std::string& record : log) stopped = stopped || record == kStopLine;
    if (status == 0 && (log.empty() || log.back() != kStopLine)) fail("a run that succeeded has no stop line at its end");
    if (status != 0 && stopped) fail("a run that failed wrote the stop line");
    if (status != 0 && log.empty()) fail("a run that failed left no reason in its log");
    // A value the engine's arithmetic cannot take is refused where it is read, with its message.
    if (trapped) fail("a run ended in a floating-point trap");
    return 0;
}
