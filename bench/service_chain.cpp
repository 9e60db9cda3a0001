// The service-load chain measured: hob, tuz, wul, mef, ry5 and aub run in turn as processes on
// a project, as the launcher's chain runs them (the logs deleted first, every program started
// hidden in the program folder, a step taken as done when its log has the stop line) but
// without its polling. The chain runs five times on the largest project the suite accepts
// (bench/MX25.script) and on the smallest example; for each engine the median wall time and
// the peak memory are printed, then the chain's totals and the ratio of the two projects.
//
// Every run must end each engine with its stop line, and every run must leave the same result
// files; otherwise the benchmark says what differs and ends with status 1.
//
// `--smoke`: the chain once on the smallest example only (CI runs this; no time is judged).
// `--keep FOLDER`: the chain once on the largest project and on every example, each project
// folder then copied to FOLDER/NAME, so that a change to an engine can be checked to leave
// every result file the same (compare two such folders with `diff -r`).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "examples/built_examples.h"
#include "launcher/core/chain_table.h"
#include "launcher/core/run_chains.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/process.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/codepage.h"

namespace {

namespace fs = std::filesystem;
using process::testing::ProgramFolder;

struct Project {
    std::string name;    // main name
    std::string script;  // the qorvi script that makes it
};

struct EngineFigures {
    std::string program;
    double median_s = 0;
    double peak_mb = 0;
};

struct ChainFigures {
    std::vector<EngineFigures> engines;
    double total_s = 0;  // the engines' medians added up
    double peak_mb = 0;  // the largest peak of any engine
};

const launcher::ChainSpec& chain() { return launcher::chain_spec(launcher::ChainId::ServiceLoadRun); }

std::string program_name(const launcher::StepSpec& step) {
    return fs::path(launcher::program_path("", step.program.pick(0))).filename().string();
}

// Makes the project in the program folder's BENCH folder by running qorvi on its script.
std::string make_project(const ProgramFolder& program, const Project& project) {
    const std::string folder = program / "BENCH";
    fs::create_directories(folder);
    program.write("GuestTitle", project::project_list_bytes({project::make_entry(project.name, project.name, folder)}));
    const auto run = program.run(program / "qorvi", {.script = files::read_file(project.script),
                                                     .time_limit = std::chrono::minutes(10)});
    if (run.status != 0 || run.out.find("FAIL") != std::string::npos)
        throw std::runtime_error("qorvi could not make " + project.name + " from " + project.script + ":\n" + run.out +
                                 run.err);
    return folder;
}

bool log_has_stop_line(const std::string& log) {
    const auto found = files::find_file(log);
    if (!found) return false;
    const std::string text = cp936::decode(files::read_file(*found));
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (launcher::is_stop_line(std::string_view(text).substr(at, end - at))) return true;
        at = end + 1;
    }
    return false;
}

// The project folder's files, name and a hash of the bytes. Only hashes are kept: a started
// engine begins as a copy of this process, whose memory would count in the engine's peak.
std::map<std::string, std::size_t> snapshot(const std::string& folder) {
    std::map<std::string, std::size_t> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = std::hash<std::string>{}(files::read_file(entry.path().string()));
    return files;
}

// The names that are missing on one side or differ.
std::vector<std::string> differences(const std::map<std::string, std::size_t>& a,
                                     const std::map<std::string, std::size_t>& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        if (other == b.end() || other->second != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) names.push_back(name);
    return names;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the chain `runs` times on the project; throws when a step fails or a run's results differ.
// With `keep` set, the project folder is copied there afterwards.
ChainFigures measure(const Project& project, int runs, const std::string& keep = "") {
    ProgramFolder program;
    program.copy_program("qorvi");
    for (const launcher::StepSpec& step : chain().steps) program.copy_program(program_name(step));
    const std::string folder = make_project(program, project);
    const std::string output = program.script_folder() + "/engine.out";

    std::vector<std::vector<double>> seconds(chain().steps.size());
    std::vector<long> peak_kib(chain().steps.size());
    std::map<std::string, std::size_t> first;
    for (int run = 1; run <= runs; ++run) {
        for (const launcher::StepSpec& step : chain().steps) files::delete_matching(folder + "/" + step.log);
        for (size_t i = 0; i < chain().steps.size(); ++i) {
            const launcher::StepSpec& step = chain().steps[i];
            const auto found = files::find_file(launcher::program_path(program.path(), step.program.pick(0)));
            if (!found) throw std::runtime_error("no program " + program_name(step));
            const process::Measured m = process::run_measured(
                {.program = *found, .working_folder = program.path(), .window = process::Window::Hidden,
                 .unset_env = {}, .set_env = {},
                 .output_file = output});
            if (m.status != 0 || !log_has_stop_line(folder + "/" + step.log))
                throw std::runtime_error(project.name + ": " + program_name(step) + " ended with status " +
                                         std::to_string(m.status) + " and no stop line in " + step.log + "\n" +
                                         files::read_file(output));
            seconds[i].push_back(std::chrono::duration<double>(m.wall).count());
            peak_kib[i] = std::max(peak_kib[i], m.peak_kib);
        }
        std::map<std::string, std::size_t> results = snapshot(folder);
        if (run == 1) {
            first = std::move(results);
            continue;
        }
        const std::vector<std::string> changed = differences(first, results);
        if (!changed.empty()) {
            std::string names;
            for (const std::string& name : changed) names += " " + name;
            throw std::runtime_error(project.name + ": run " + std::to_string(run) +
                                     " left other results than run 1:" + names);
        }
    }

    if (!keep.empty()) {
        fs::create_directories(keep);
        fs::copy(folder, keep, fs::copy_options::recursive);
    }

    ChainFigures figures;
    for (size_t i = 0; i < chain().steps.size(); ++i) {
        const EngineFigures e{program_name(chain().steps[i]), median(seconds[i]), peak_kib[i] / 1024.0};
        figures.total_s += e.median_s;
        figures.peak_mb = std::max(figures.peak_mb, e.peak_mb);
        figures.engines.push_back(e);
    }
    return figures;
}

void print(const std::string& title, const ChainFigures& figures, int runs) {
    std::printf("%s (median of %d runs)\n", title.c_str(), runs);
    std::printf("  %-8s %10s %10s\n", "engine", "time ms", "peak MB");
    for (const EngineFigures& e : figures.engines)
        std::printf("  %-8s %10.1f %10.1f\n", e.program.c_str(), e.median_s * 1000, e.peak_mb);
    std::printf("  %-8s %10.1f %10.1f\n", "chain", figures.total_s * 1000, figures.peak_mb);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const bool smoke = argc > 1 && std::string(argv[1]) == "--smoke";
    setenv("SUITE_BIN_DIR", SUITE_BIN_DIR, 0);  // where the programs are copied from
    const Project smallest{examples::built.front(), examples::folder + examples::built.front() + ".script"};
    const Project largest{"MX25", std::string(SUITE_SOURCE_DIR) + "/bench/MX25.script"};
    try {
        if (argc > 2 && std::string(argv[1]) == "--keep") {
            const std::string keep = argv[2];
            std::vector<Project> projects{largest};
            for (const std::string& name : examples::built)
                projects.push_back({name, examples::folder + name + ".script"});
            for (const Project& project : projects) {
                std::printf("%s\n", project.name.c_str());
                std::fflush(stdout);
                measure(project, 1, keep + "/" + project.name);
            }
            return 0;
        }
        if (smoke) {
            print("smallest example " + smallest.name, measure(smallest, 1), 1);
            return 0;
        }
        constexpr int kRuns = 5;
        const ChainFigures large = measure(largest, kRuns);
        print("largest project " + largest.name, large, kRuns);
        const ChainFigures small = measure(smallest, kRuns);
        print("smallest example " + smallest.name, small, kRuns);
        std::printf("largest project: total %.3f s, peak %.1f MB; smallest example: total %.3f s; ratio %.1f\n",
                    large.total_s, large.peak_mb, small.total_s, large.total_s / small.total_s);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "service_chain: %s\n", e.what());
        return 1;
    }
}
