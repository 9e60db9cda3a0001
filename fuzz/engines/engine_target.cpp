#include "fuzz/engines/engine_target.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "fuzz/engines/chain.h"
#include "fuzz/harness.h"
#include "project/records.h"
#include "runtime/files/files.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

const std::string kStopLine = " Stop - Program terminated";
// How a run-time error of an array index reads in the log: the value that led there was not refused.
const std::string kOutOfBounds = "index out of bounds";

// The program folder with the project as the engines before left it, and the names of the files
// the input stands for (one, or those its first byte chooses from).
std::unique_ptr<ChainProject> session;
std::vector<std::string> fuzzed;

// How the runs ended, told at the end of the fuzzing.
struct Endings {
    long stopped = 0, refused = 0, trapped = 0, out_of_bounds = 0;
    ~Endings() {
        std::fprintf(stderr,
                     "engine runs: %ld ended with the stop line, %ld refused the input, %ld in a trap, %ld on an index "
                     "out of its array's bounds\n",
                     stopped, refused, trapped, out_of_bounds);
    }
} endings;

// The log's records; none when it is missing.
std::vector<std::string> log_records(const std::string& name) {
    const std::string path = session->project + "/" + name;
    return files::path_exists(path) ? project::records_of(files::read_file(path)) : std::vector<std::string>{};
}

// The project's files as they were after the engines before, and the fuzzed one.
void restore_project(const uint8_t* data, size_t size) {
    for (const auto& entry : fs::directory_iterator(session->project)) fs::remove_all(entry.path());
    std::string chosen = fuzzed.front();
    if (fuzzed.size() > 1 && size > 0) {
        chosen = fuzzed[data[0] % fuzzed.size()];
        ++data, --size;
    }
    for (const auto& [name, bytes] : session->files) {
        if (name == chosen) continue;
        files::replace_file(session->project + "/" + name, bytes);
    }
    files::replace_file(session->project + "/" + chosen, std::string(reinterpret_cast<const char*>(data), size));
}

// Runs the engines before on the example and keeps the project's files.
void prepare(const EngineTarget& t) {
    session = std::make_unique<ChainProject>();
    make_chain_project(*session, t.example, t.before);
    for (const std::string& extension : t.choices.empty() ? std::vector<std::string>{t.extension} : t.choices) {
        std::string name = t.example + extension;
        for (const auto& [file, bytes] : session->files)
            if (files::name_matches(name, file)) name = file;
        fuzzed.push_back(name);
    }
}

// The example's own file is a seed (harness.h says where it goes).
void write_seeds(int argc, char** argv) {
    for (std::size_t i = 0; i < fuzzed.size(); ++i) {
        const auto seed = session->files.find(fuzzed[i]);
        if (seed == session->files.end()) fail("the example has no " + fuzzed[i]);
        const std::string choice = fuzzed.size() > 1 ? std::string(1, static_cast<char>(i)) : "";
        write_seed(argc, argv, fuzzed[i], choice + seed->second);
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
    fuzz::write_seeds(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz;
    const EngineTarget& t = engine_target();
    restore_project(data, size);
    bool trapped = false;
    const int status = run_engine(*session, t.engine, trapped);
    const std::vector<std::string> log = log_records(t.log);
    bool stopped = false, out_of_bounds = false;
    for (const std::string& record : log) {
        stopped = stopped || record == kStopLine;
        out_of_bounds = out_of_bounds || record.find(kOutOfBounds) != std::string::npos;
    }
    ++(status == 0 ? endings.stopped
       : trapped   ? endings.trapped
       : out_of_bounds ? endings.out_of_bounds
                       : endings.refused);
    if (status == 0 && !stopped) fail("a run that succeeded wrote no stop line");
    if (status != 0 && stopped) fail("a run that failed wrote the stop line");
    if (status != 0 && log.empty()) fail("a run that failed left no reason in its log");
    // A value the engine's arithmetic cannot take is refused where it is read, with its message.
    if (trapped) fail("a run ended in a floating-point trap");
    if (out_of_bounds) fail("a run ended on an index out of its array's bounds");
    return 0;
}
