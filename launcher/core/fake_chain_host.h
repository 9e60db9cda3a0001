// A host for the run chains in tests: a simulated project folder and clock, and fake programs
// that behave as the suite's engines do towards the launcher: each creates its log (upper-case
// name) some ticks after it was started, writes a message to it and, when it ends in order, the
// stop line as its last act.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "launcher/core/run_chains.h"
#include "project/naming.h"
#include "runtime/text/chars.h"

namespace launcher::testing {

inline std::string lower(const std::string& s) { return text::ascii_lower(s); }

inline const std::string kProgramFolder = "/suite/bin/";
inline const std::string kProjectFolder = "/work/proj/";
inline const std::string kStem = "/work/proj/T01";
inline const std::string kCannotStart = "Permission denied";
inline const std::string kMarkNotMade = "是链接";

// How one start of a program behaves.
struct ProgramRun {
    bool starts = true;                 // false: the start fails
    std::optional<int> log_after = 1;   // ticks after the start until the log exists; none: never
    std::optional<int> stop_at_poll = 1;  // stop line present from this counted poll on; none: never
    std::string stop_line = " Stop - Program terminated";
    std::string log_line = " 计算开始";  // what it writes in its log first (bytes as stored)
    // Ticks after the start until the process ends; none: as it writes its stop line, and
    // never when it writes none.
    std::optional<int> ends_after = std::nullopt;
};

class FakeHost : public ChainHost {
public:
    // Log stems of the programs (the programs' side of the protocol).
    static std::string log_of(const std::string& program) {
        static const std::map<std::string, std::string> logs = {
            {"hob", "HOB"},    {"tuz", "TUZ"},     {"wul", "WUL"},       {"mef", "MEF"},
            {"ry5", "RY5"},    {"aub", "AUB"},     {"fimbrulotsan", "FIM"}, {"zonx", "HUL"},
            {"zonx_2", "HUL"}, {"z_tresk1", "TRS1"}, {"tresk", "TRSK"},  {"lurko2", "LUR2"},
            {"nagi", "NAGI"},  {"jx", "JXJX"},     {"gelt", "GELT"},     {"yelmat", "YMAT"},
            {"hirtel", "HRTL"}, {"fauk", "FAUK"},  {"fauk_2", "FAUK"},   {"moyx", "MOYX"},
            {"sklo", "SKLO"},  {"sklo_2", "SKLO"},
        };
        return kProjectFolder + logs.at(program) + ".DAT";
    }

    RunChains chains{*this};

    // The world.
    int now = 0;
    int16_t code = 0;
    std::optional<int16_t> code_in_files;  // the code edition .0A7 holds now; none: as `code`
    std::map<std::string, std::deque<ProgramRun>> runs;     // by program, consumed start by start
    std::map<std::string, std::vector<std::string>> files;  // by lower-case path
    std::set<std::string> unreadable, undeletable, unwritable;   // lower-case paths
    bool engine_elsewhere = false;  // an engine no chain of this host started works in the folder
    std::vector<ProcessId> elsewhere_processes = {4711};  // its processes, as far as they are told
    bool elsewhere_survives = false;  // it cannot be ended
    std::optional<ProcessId> other_launcher;  // another launcher holding the chain mark
    std::optional<OpenInput> input_open;  // an input program open on the project
    std::optional<std::string> prestress_disagreement;  // what prestress_files_disagree says
    int input_unseen_looks = 0;           // the looks before it opened, which do not see it
    bool input_survives = false;          // it cannot be ended
    std::string held_mark;            // the mark this launcher holds
    bool committing = false;        // a program ended now has its commit completed
    std::set<ProgramId> running;                      // the programs whose process runs
    std::string marker;                               // StageMarker
    int bar = 0;
    bool bar_visible = false;
    bool label_visible = false;
    int32_t busy = 0;

    // What the chains did.
    struct Start { std::string program; std::string working_folder; int tick; };
    std::vector<Start> starts;
    std::vector<std::string> messages, kel, viewers;  // viewers: "path kind"
    std::vector<std::string> questions;
    std::vector<Default> defaults;  // the default button of each question
    std::deque<bool> answers;      // to the questions in turn; No when none is left
    std::function<void()> while_asking;  // what happens while a question is open
    std::vector<ProgramId> ended;  // the programs the chains ended
    std::vector<ProcessId> ended_processes;  // the processes of others ended (engines, input programs)
    std::vector<int> bar_values;
    int viewer_tick = -1;

    void put_file(const std::string& path, std::vector<std::string> lines = {}) {
        files[lower(path)] = std::move(lines);
    }
    bool has_file(const std::string& path) const { return files.count(lower(path)) != 0; }

    // One 500 ms period: what the programs did meanwhile, then Timer2 and Timer3.
    void tick() {
        ++now;
        for (auto it = events_.begin(); it != events_.end() && it->first <= now;) {
            it->second();
            it = events_.erase(it);
        }
        chains.timer2_tick();
        chains.timer3_tick();
    }
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) tick();
    }

    std::vector<std::string> started() const {
        std::vector<std::string> names;
        for (const Start& s : starts) names.push_back(s.program.substr(kProgramFolder.size()));
        return names;
    }
    int start_tick(size_t n) const { return starts.at(n).tick; }

    // ChainHost
    std::string program_folder() const override { return kProgramFolder; }
    std::string project_folder() const override { return kProjectFolder; }
    std::string project_stem() const override { return kStem; }
    int16_t design_code() const override { return code; }
    void reread_design_code() override { code = code_in_files.value_or(code); }
    bool path_exists(const std::string& path) override { return has_file(path); }
    std::optional<std::vector<std::string>> read_lines(const std::string& path) override {
        if (unreadable.count(lower(path)) || !has_file(path)) return std::nullopt;
        return files.at(lower(path));
    }
    bool delete_file(const std::string& path) override {
        if (undeletable.count(lower(path))) return false;
        return files.erase(lower(path)) != 0;
    }
    bool hold_mark(const std::string& path, const std::vector<std::string>& lines) override {
        if (other_launcher) return false;
        if (unwritable.count(lower(path))) return false;
        held_mark = path;
        put_file(path, lines);
        return true;
    }
    std::optional<std::string> mark_not_made() override {
        if (other_launcher) return std::nullopt;
        return kMarkNotMade;
    }
    void add_to_mark(const std::string& line) override {
        if (!held_mark.empty() && has_file(held_mark)) files[lower(held_mark)].push_back(line);
    }
    void release_mark(bool remove) override {
        if (remove && !held_mark.empty()) files.erase(lower(held_mark));
        held_mark.clear();
    }
    std::optional<ProcessId> mark_held_elsewhere(const std::string&) override { return other_launcher; }
    std::optional<std::vector<ProcessId>> engines_at_work(const std::string& folder) override {
        EXPECT_EQ(folder, kProjectFolder);
        if (!engine_elsewhere && running.empty()) return std::nullopt;
        return engine_elsewhere ? elsewhere_processes : std::vector<ProcessId>{};
    }
    bool end_process(ProcessId process, const std::string& stem) override {
        EXPECT_EQ(stem, kStem);
        ended_processes.push_back(process);
        if (!elsewhere_survives) engine_elsewhere = false;
        return !elsewhere_survives;
    }
    std::optional<OpenInput> input_program_open(const std::string& stem) override {
        EXPECT_EQ(stem, kStem);
        if (input_unseen_looks > 0) {
            --input_unseen_looks;
            return std::nullopt;
        }
        return input_open;
    }
    bool end_input_program(ProcessId process, const std::string& stem) override {
        EXPECT_EQ(stem, kStem);
        ended_processes.push_back(process);
        if (!input_survives) input_open.reset();
        return !input_survives;
    }
    bool results_being_committed() override { return committing; }
    std::vector<std::string> commit_lists_left() override {
        std::vector<std::string> lists;
        if (engine_elsewhere || !running.empty()) return lists;
        for (const auto& [path, lines] : files)
            if (path.ends_with(".commit")) lists.push_back(path);
        return lists;
    }
    bool rename_file(const std::string& from, const std::string& to) override {
        if (undeletable.count(lower(from)) || !has_file(from)) return false;
        files[lower(to)] = files.at(lower(from));
        files.erase(lower(from));
        return true;
    }
    std::optional<std::string> prestress_files_disagree() override { return prestress_disagreement; }
    // The inputs' names and lines, joined: any change of them changes it.
    std::string project_inputs_digest() override {
        std::string digest;
        for (const auto& [path, lines] : files) {
            const size_t dot = path.find('.', lower(kStem).size());
            if (!path.starts_with(lower(kStem) + ".") || !project::input_file(path.substr(dot))) continue;
            digest += path + "\n";
            for (const std::string& line : lines) digest += line + "\n";
        }
        return std::to_string(std::hash<std::string>{}(digest));
    }
    std::optional<ProgramId> start_hidden(const std::string& program, const std::string& working_folder,
                                          std::string& why_not) override {
        starts.push_back({program, working_folder, now});
        const std::string name = lower(program.substr(program.rfind('/') + 1));
        ProgramRun run;
        if (auto it = runs.find(name); it != runs.end() && !it->second.empty()) {
            run = it->second.front();
            it->second.pop_front();
        }
        if (!run.starts) {
            why_not = kCannotStart;
            return std::nullopt;
        }
        const ProgramId id = static_cast<ProgramId>(starts.size());
        running.insert(id);
        std::optional<int> end = run.ends_after;
        if (run.log_after) {
            const std::string log = log_of(name);
            const std::string first = run.log_line;
            schedule(now + *run.log_after, [this, log, first] { put_file(log, {first}); });
            if (run.stop_at_poll) {
                const std::string stop = run.stop_line;
                const int at = *run.log_after + *run.stop_at_poll - 1;
                schedule(now + at, [this, log, stop] { files[lower(log)].push_back(stop); });
                if (!end) end = at;
            }
        }
        if (end) schedule(now + *end, [this, id] { running.erase(id); });
        return id;
    }
    bool program_running(ProgramId program) override { return running.count(program) != 0; }
    void end_program(ProgramId program) override {
        ended.push_back(program);
        running.erase(program);
    }
    void message(const std::string& text) override { messages.push_back(text); }
    bool ask(const std::string& text, Default default_button) override {
        questions.push_back(text);
        defaults.push_back(default_button);
        if (while_asking) while_asking();
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void show_text_viewer(const std::string& path, const std::string& kind) override {
        viewers.push_back(path + " " + kind);
        viewer_tick = now;
    }
    int progress_value() override { return bar; }
    void set_progress_value(int value) override {
        EXPECT_TRUE(value >= 0 && value <= 100) << "the bar refuses " << value;
        bar = value;
        bar_values.push_back(value);
    }
    void set_progress_visible(bool visible) override { bar_visible = visible; }
    void set_elapsed_label_visible(bool visible) override { label_visible = visible; }
    int32_t busy_ticks() override { return busy; }
    void set_busy_ticks(int32_t ticks) override { busy = ticks; }
    std::string refresh_stage_marker() override { return marker; }
    void run_log(const std::string& line) override { kel.push_back(line); }

private:
    // An event at the current tick happens at once (a program that creates its log as it starts).
    template <class F>
    void schedule(int tick, F f) {
        if (tick <= now)
            f();
        else
            events_.emplace(tick, f);
    }
    std::multimap<int, std::function<void()>> events_;
};

}  // namespace launcher::testing
