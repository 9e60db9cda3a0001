// The run sequencer of the main window: the six run chains, their commands and the step
// machine that follows every started engine through its log.
//
// Each engine started by a chain creates its log (stem + ".DAT") in the project folder and ends
// it with the stop line " Stop - Program terminated". The sequencer polls the log on every
// timer tick: once it exists each poll counts and looks for the stop line; while it is absent
// the polls are counted apart, from the program's start, so that a program that never makes
// its log uses up a window as well. Found: the log is deleted, the bar advances and the next program
// starts in the same tick. Not found within the step's window of counted polls: the step's
// failure message, and the log is shown in the text viewer. The stop line marks an orderly end,
// not success: an engine that declines to run writes its reason and the stop line, and the
// chain goes on.
//
// The sequencer also follows the programs it starts as processes:
//   - a step whose program has ended is decided at the first poll after the end: the log, read
//     after the end, holds all the program wrote, so without the stop line the step fails
//     there, with its failure message and its log, instead of waiting out its window; a log
//     that never came fails the step too. A program that cannot be started stops its chain at
//     once with a message naming it and the reason.
//   - a step whose window is used up while its program still runs asks the user whether to
//     wait longer (a new window) or to end the program (the step then fails with a message
//     saying what the project holds, and its log when it wrote one). An engine commits its
//     results only with its stop line, so ending it leaves its results as they were, unless it
//     was in the middle of its commit, which is then completed.
//   - a chain leaves the mark stem + ".RUN" in the project while it runs: the chain's name, the
//     code edition, then the program of every step that has committed its results, one a line.
//     The launcher holds the mark for the chain's whole length, also between its steps, so that
//     another launcher on the project refuses every command that writes the project, naming the
//     chain and the launcher's process; a chain whose mark cannot be made (a link or a folder
//     under its name) does not start, and the refusal names the file. The mark goes when the last step succeeds, and when a
//     step fails or is ended (the messages then tell what the project holds). A chain cut short
//     otherwise (the launcher ended, or activation abandoned the chain) leaves it, held no more
//     once no program of the chain works, and the next start of the launcher on the project names the chain and the results that
//     do not belong together. With the mark in the project and an engine at work in the project
//     folder (whoever started it: every engine holds the folder while it works), that engine
//     belongs to the marked chain: every command that writes the project names it with its
//     process and offers to end it, and is refused while it works. A step whose engine
//     refused to start on a commit list it cannot complete offers to set the list aside (its
//     name with ".refused" added), so that the engines start again; the results the list would
//     have completed then do not belong together, and the chain mark stays to say so, naming
//     the list, until a chain runs again. The same chain, started again under the same code
//     edition on the same inputs, runs from the refused step (from the first of the turns of
//     nagi and jx), keeping the results of the steps before it, which are whole.
//   - the code edition is read from the project's files when a chain command starts its chain
//     (an input program may have changed it), and chooses the programs of its steps. An engine
//     that declines to run under the project's edition (its log says "本程序不运行") fails its
//     step with its reason; an engine that ended without its log fails its step saying so.
//   - an input program open on the project (whoever started it: every input program holds its
//     project while it is open) keeps every command that writes the project from going on and
//     a chain from starting; it is named with its process and the user is offered to end it. A
//     chain looks once more when it has taken its mark, since an input program takes its own
//     mark before it looks at the chain's.
//   - one calculation at a time: while a chain is in progress, or a program a chain started
//     still runs (also when activating the main window abandoned its chain), every chain
//     command, and every other command that writes the project (ensure_idle), is refused with
//     a message. A program whose step found its stop line has done its work and counts no more.
//     The programs of abandoned chains have no step whose window could end them, so the
//     refusal they cause first offers to end them: ended, their steps have failed (their logs
//     stay) and the command goes on.
// A DesignCode other than 0 or 1 makes the commands and steps that choose a program by it
// refuse with a message naming the code edition record of .0A7 (instead of repeating the
// launch on every tick).
//
// The main window owns one RunChains, calls timer2_tick from Timer2 and timer3_tick from
// Timer3 (500 ms each), the start functions from its menu commands and reset_on_activate from
// its Activate event. Everything runs on the window thread.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/core/chain_host.h"
#include "launcher/core/chain_table.h"

namespace launcher {

// The stop text, compared without regard to case anywhere in a log line.
inline constexpr std::string_view kStopText = "Stop - Program terminated";

bool is_stop_line(std::string_view line);

// The full path of a program of the suite in the program folder, from its name as the tables
// spell it: the programs have no ".exe" ("RY4.exe" is the folder's RY4, found without regard
// to case when it is started).
std::string program_path(const std::string& program_folder, std::string_view spelled);

class RunChains {
public:
    explicit RunChains(ChainHost& host);

    // Timer2: ServiceLoadRun. Timer3: RcReinforcementRun, TendonEstimateRun, PressureLineRun,
    // PressureLineRerun and StressStrengthRun, in this order. A tick that comes while a message
    // box of an earlier tick of the same timer is still open does nothing.
    void timer2_tick();
    void timer3_tick();

    // The chain commands of the menu. Each refuses while a calculation runs (ensure_idle),
    // checks its preconditions (refusing with a message box and changing nothing), deletes the
    // logs an earlier run may have left, and sets the launch value of the chain's first step;
    // the next tick starts its program. True when the chain was started.
    bool start_tendon_estimate();        // "估计钢索根数"
    bool start_service_load(bool first); // "首次计算" (first) and "再次计算"
    bool start_rc_reinforcement();       // "按强度及抗裂性配筋"
    bool start_pressure_line();          // "首次计算压力线"
    bool start_pressure_line_rerun();    // "再次计算压力线"
    bool start_stress_strength();        // "应力计算、强度计算"

    // Activation of the main window: every chain but RcReinforcementRun is abandoned (its
    // program keeps running), StopLineFound is cleared, the progress bar and the elapsed-time
    // label are hidden. RcPos and BusyTicks are left alone.
    void reset_on_activate();

    // True when no chain is in progress and no program a chain started is still at work;
    // otherwise tells the user which calculation runs and returns false. When only programs of
    // abandoned chains are at work, the user is first asked whether to end them; ended, the
    // answer is true. Every command that writes the project asks it first.
    bool ensure_idle();
    // The same for confirming or deleting the project of another folder and stem, before the
    // launcher works on it: the cut chain of an engine ended here is named when the main window
    // opens on the project.
    bool ensure_project_idle(const std::string& folder, const std::string& stem);

    // At the start of the launcher on a project (and when another project is confirmed): a
    // chain mark left in the project by a chain that did not end in order names that chain and
    // the results that do not belong together; when an engine is still at work in the project
    // folder, the message says so instead.
    void report_cut_chain();
    // When the project was confirmed and its files are not written at the main window's opening
    // because an input program or another launcher's command holds the project: the holder, so
    // that the user knows why, as report_cut_chain names another launcher's chain.
    void report_input_hold();

    // The message for a DesignCode other than 0 or 1, naming the code edition record of .0A7.
    std::string bad_design_code_message(int16_t design_code) const;

    // Chain positions, as the main window's members of the same names.
    int16_t ServiceLoadFirstPos = 0;
    int16_t ServiceLoadPos = 0;
    int16_t RcPos = 400;
    int16_t TendonPos = 0;
    std::array<int16_t, 8> sta{};  // sta(1) .. sta(7); element 0 is not used
    bool StopLineFound = false;
    bool FirstRun = false;  // chooses the end message of ServiceLoadRun

private:
    // A program a chain started, until its process has ended.
    struct Started {
        ProgramId id;
        std::string name;           // as the messages name it ("hob")
        bool done = false;          // its step found the stop line
    };

    int16_t& position(Slot slot);
    std::optional<ProgramId>& step_program(Slot slot);
    int16_t& polls_without_log(Slot slot);
    bool step_program_ended(Slot slot);
    void forget_ended_programs();
    void let_cut_chain_go();
    bool in_progress(const ChainSpec& chain);
    bool any_chain_in_progress();
    void handle_chain(const ChainSpec& chain);
    void launch(const ChainSpec& chain, size_t step);
    void poll(const StepSpec& step);
    void end_step(const ChainSpec& chain, size_t step);
    void program_done(const StepSpec& step);
    std::optional<std::string> declined(const StepSpec& step);
    void decline(const ChainSpec& chain, size_t step, const std::string& reason);
    std::string no_log_message(const ChainSpec& chain, size_t step) const;
    // How a step failed: its window or its program ended without the stop line, or the user
    // ended the program (which may have been in the middle of its commit, then completed).
    enum class Ending { Failed, ByUser, ByUserResultsCompleted };
    // The chain mark: the chain, the code edition it ran under and the number of its steps that
    // have committed their results. Commit lists set aside (their names, not their new ones) are
    // named after those steps, with the digest of the project's inputs as they were then; the
    // steps done are then those before the step the chain runs again from.
    struct ChainMark {
        ChainId id;
        int16_t code;
        size_t steps_done;
        std::vector<std::string> set_aside;
        std::string inputs;
    };

    std::string still_running_question(const ChainSpec& chain, size_t step) const;
    bool end_abandoned_programs(const std::string& names);
    void succeed(const ChainSpec& chain, size_t step);
    void fail(const ChainSpec& chain, size_t step, Ending ending = Ending::Failed);
    std::string ended_message(const ChainSpec& chain, size_t step, bool results_completed) const;
    std::string results_held(const ChainSpec& chain, size_t steps_done) const;
    std::string unmet_checks_told(const ChainSpec& chain);
    std::string results_held(const ChainSpec& chain, size_t steps_done, int16_t design_code,
                             const std::string& what) const;
    std::string mark_path() const;
    static std::string mark_path(const std::string& stem);
    std::optional<ChainMark> read_mark(const std::string& stem);
    void mark_step_done(const ChainSpec& chain, size_t step);
    static std::string program_at_work(const ChainMark& mark);
    std::string engine_at_work_message(const ChainMark& mark, const std::vector<ProcessId>& processes) const;
    std::string other_launcher_message(const ChainMark& mark, ProcessId launcher) const;
    std::string cut_chain_message(const ChainMark& mark) const;
    std::string mark_not_made_message(const std::string& why) const;
    bool ensure_idle(const std::string& folder, const std::string& stem, bool tell_cut_chain);
    bool project_free(const std::string& folder, const std::string& stem, bool tell_cut_chain);
    bool input_closed(const std::string& stem);
    static std::string input_holder_named(const ChainHost::OpenInput& open);
    void offer_to_set_aside_lists(const ChainSpec& chain, size_t step);
    std::string set_aside_told(const ChainMark& mark) const;
    size_t step_to_run_again(ChainId id);
    std::vector<std::string> mark_lines(ChainId id, size_t steps_done) const;
    void stop_chain(const ChainSpec& chain, size_t step);
    void advance_bar(int amount);

    bool design_code_valid();
    bool refuse(const std::string& message);
    bool prestress_files_agree();
    bool delete_logs(std::initializer_list<const char*> logs);
    void begin_busy();
    bool begin_command();
    bool arm(ChainId id, std::initializer_list<const char*> logs);
    void put_mark_back(const std::optional<std::vector<std::string>>& before);

    std::string log_path(const StepSpec& step) const;
    std::string project_file(std::string_view extension) const;

    ChainHost& host_;
    std::vector<Started> started_;
    std::array<std::optional<ProgramId>, kSlotCount> step_programs_{};  // by Slot: the waiting step's program
    std::array<int16_t, kSlotCount> polls_without_log_{};              // by Slot: since its program started
    bool in_timer2_ = false;
    bool in_timer3_ = false;
};

}  // namespace launcher
