// What the run chains need of the world around them: the launcher's project state, the file
// system, process starts and the main window. The main window implements it with the runtime's
// files, process and forms; the tests with a simulated program folder and clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace launcher {

// A program started by the chains, as the host knows it.
using ProgramId = int32_t;
// A process of the system (one this launcher did not start), by its process number.
using ProcessId = int32_t;

class ChainHost {
public:
    virtual ~ChainHost() = default;

    // Launcher state. The folders may or may not end with a separator; the project stem is the
    // project folder joined with the main name (every project file is the stem, ".", extension).
    virtual std::string program_folder() const = 0;
    virtual std::string project_folder() const = 0;
    virtual std::string project_stem() const = 0;
    virtual int16_t design_code() const = 0;  // DesignCode, as last read from .0A7
    // Reads DesignCode afresh from the project's .0A7 (kept when the file has no code edition),
    // so that a chain runs the programs of the edition the project has when it starts.
    virtual void reread_design_code() = 0;

    // Files. Every path is matched without regard to the case of its name ("hob.dat" finds
    // "HOB.DAT"). read_lines gives the lines of the file without their line ends, as stored
    // (the chains look only for ASCII text), or nothing when the file cannot be opened or read.
    virtual bool path_exists(const std::string& path) = 0;
    virtual std::optional<std::vector<std::string>> read_lines(const std::string& path) = 0;
    virtual bool delete_file(const std::string& path) = 0;  // false when it could not be deleted
    // The chain mark, held by this launcher for the whole length of a chain, across the gaps
    // between its steps, so that another launcher sees the chain running. hold_mark writes the
    // mark anew with the lines and holds it; false when another launcher holds it or the mark
    // cannot be made, which mark_not_made then tells. add_to_mark adds a line to the mark held;
    // release_mark lets it go, removing it when `remove`.
    virtual bool hold_mark(const std::string& path, const std::vector<std::string>& lines) = 0;
    // Why the last hold_mark could not make the mark (a link under its name, ...); nothing when
    // it made it or another launcher holds it.
    virtual std::optional<std::string> mark_not_made() = 0;
    virtual void add_to_mark(const std::string& line) = 0;
    virtual void release_mark(bool remove) = 0;
    // The process of another launcher that holds the mark at `path` (0 when its number cannot
    // be told); nothing when no other launcher holds it.
    virtual std::optional<ProcessId> mark_held_elsewhere(const std::string& path) = 0;
    // The engines at work in a project folder, whoever started them: every engine holds the
    // folder while it works on a project's results (until its commit is done). Nothing when
    // none is at work; otherwise their processes, as far as they can be told.
    virtual std::optional<std::vector<ProcessId>> engines_at_work(const std::string& folder) = 0;
    // Ends a process at work in the folder of the project `stem` that this launcher did not
    // start, and completes a commit it cut short; true when it has gone.
    virtual bool end_process(ProcessId process, const std::string& stem) = 0;
    // The input program open on the project `stem` in another process (every input program
    // holds its project while it is open): its name and process (0 when it cannot be told). Or
    // another launcher whose command holds the project as an input program does: its command.
    struct OpenInput {
        std::string program;
        ProcessId process = 0;
        std::string command;  // empty for an input program
    };
    virtual std::optional<OpenInput> input_program_open(const std::string& stem) = 0;
    // Ends that input program while it holds the project, and completes the writes of its
    // input files it cut short; true when it has gone.
    virtual bool end_input_program(ProcessId process, const std::string& stem) = 0;
    // Whether an engine of the project is giving its results their names (a commit list of
    // the project is on the disk): ended now, its results are completed, not left as before.
    virtual bool results_being_committed() = 0;
    // The commit lists of the project left in its folder once those that can be completed
    // were (only while no engine is at work there: none otherwise): lists that every engine
    // refuses to start on, not the project's own or with a step that cannot be made.
    virtual std::vector<std::string> commit_lists_left() = 0;
    // Gives a file another name in its folder (replacing a file of that name); false when it
    // could not.
    virtual bool rename_file(const std::string& from, const std::string& to) = 0;
    // A digest of the project's input files (the bundles and the step files the input programs
    // write), by their names and contents: another digest means that an input has changed.
    virtual std::string project_inputs_digest() = 0;
    // Why the prestress files the engines compute with do not hold what the prestress input
    // and the structure show (a value not written as one number, a copy that disagrees with its
    // source), in the words of the opening of a project; nothing when they do.
    virtual std::optional<std::string> prestress_files_disagree() = 0;

    // Starts the program at `program_path` (name matched without regard to case) with a hidden
    // window, no arguments and `working_folder` as its current directory; does not wait.
    // Nothing when it could not be started, and `why_not` tells the reason.
    virtual std::optional<ProgramId> start_hidden(const std::string& program_path, const std::string& working_folder,
                                                  std::string& why_not) = 0;
    // Whether a program started by start_hidden still runs; false once it has ended, and the
    // host then forgets it.
    virtual bool program_running(ProgramId program) = 0;
    // Ends a program started by start_hidden that still runs, and returns when it has gone. An
    // engine commits its results only with its stop line, so one ended before leaves the
    // project as it was; one ended in the middle of its commit has the commit completed.
    virtual void end_program(ProgramId program) = 0;

    // Main window.
    virtual void message(const std::string& text) = 0;  // modal box with an OK button
    // A modal box with Yes and No, the default button as given: true for Yes. No is the default
    // where Yes would lose the user's work.
    enum class Default { Yes, No };
    virtual bool ask(const std::string& text, Default default_button) = 0;
    // The text viewer on a file: sets MYFILE25 and FileKind and shows Form4 without waiting.
    virtual void show_text_viewer(const std::string& path, const std::string& kind) = 0;
    virtual int progress_value() = 0;             // the progress bar prb, 0 to 100
    virtual void set_progress_value(int value) = 0;
    virtual void set_progress_visible(bool visible) = 0;
    virtual void set_elapsed_label_visible(bool visible) = 0;  // Label2 of the busy indicator
    virtual int32_t busy_ticks() = 0;              // BusyTicks of the busy indicator
    virtual void set_busy_ticks(int32_t ticks) = 0;
    // Refreshes StageMarker from the first record of the project's .cb2 (kept when there is
    // none, empty when it cannot be read) and returns it.
    virtual std::string refresh_stage_marker() = 0;

    // One line added to the run log kel.dat.
    virtual void run_log(const std::string& line) = 0;
};

}  // namespace launcher
