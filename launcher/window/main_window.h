// The main window Form2 of the launcher: the menus of every command of the suite, the progress
// bar and the busy indicator of the run chains. It is loaded once per run of the launcher, at
// the start window's first next-page. The facts of the project that the menus need (precast
// T-beam item, stage marker, code edition) are taken when it loads and again for every project
// confirmed in the start window since, and the files it brings up to date (.DA7, .0P1) written
// at the first activation after that when no other program holds the project; every
// activation rereads the project's code edition, offers the result items of that edition and
// resets the run chains.
//
// The window is the run chains' host: programs are started by full path (the name looked up
// in the program folder without regard to case) with the program folder as their working
// folder, where the engines find GuestTitle.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launcher/core/chain_host.h"
#include "launcher/core/open_inputs.h"
#include "launcher/core/run_chains.h"
#include "launcher/results/result_commands.h"
#include "runtime/files/held_file.h"
#include "runtime/forms/forms.h"

class Form2 : public forms::Form, public launcher::ChainHost, private launcher::ResultFiles {
public:
    Form2();

    // Shows the start window again ("返回"); set by the program.
    std::function<void()> show_start_window;
    // Shows the text viewer on MYFILE25 with FileKind, without waiting; set by the program.
    std::function<void()> show_text_viewer_form;
    // Shows the drawing viewer on MYPICT: with the main window hidden and the text appended
    // to the viewer's caption, or over the main window (hide false) with its caption as it is.
    std::function<void(bool hide, const std::string& caption)> show_drawing_viewer_form;
    // Shows the transverse-distribution view modally.
    std::function<void()> show_distribution_form;

    // Launcher state kept by the main window and read by the viewers.
    int16_t DesignCode = 0;    // the code edition of the project: 0 JTJ 023-85, 1 JTG D62-2004
    std::string StageMarker;   // "ZELMAT", "YELMAT" or empty
    std::string MYFILE25;      // the file the text viewer shows
    std::string FileKind;      // the kind of extract the text viewer shows
    std::string MYPICT;        // the drawing script the drawing viewer shows first
    bool ShowsFailedLog = false;  // MYFILE25 is the log of a failed run-chain step
    int32_t BusyTicks = 0;     // the busy indicator's count of 100 ms ticks; 0: standing still

    // Hides the elapsed-time label.
    void nodisp();

    launcher::RunChains& chains() { return chains_; }

    // ChainHost
    std::string program_folder() const override;
    std::string project_folder() const override;
    std::string project_stem() const override;
    int16_t design_code() const override { return DesignCode; }
    void reread_design_code() override { read_design_code(); }
    bool path_exists(const std::string& path) override;
    std::optional<std::vector<std::string>> read_lines(const std::string& path) override;
    bool delete_file(const std::string& path) override;
    bool hold_mark(const std::string& path, const std::vector<std::string>& lines) override;
    std::optional<std::string> mark_not_made() override;
    void add_to_mark(const std::string& line) override;
    void release_mark(bool remove) override;
    std::optional<launcher::ProcessId> mark_held_elsewhere(const std::string& path) override;
    std::optional<std::vector<launcher::ProcessId>> engines_at_work(const std::string& folder) override;
    bool end_process(launcher::ProcessId process, const std::string& stem) override;
    std::optional<OpenInput> input_program_open(const std::string& stem) override;
    bool end_input_program(launcher::ProcessId process, const std::string& stem) override;
    bool results_being_committed() override;
    std::vector<std::string> commit_lists_left() override;
    bool rename_file(const std::string& from, const std::string& to) override;
    std::string project_inputs_digest() override;
    std::optional<std::string> prestress_files_disagree() override;
    std::optional<launcher::ProgramId> start_hidden(const std::string& program_path, const std::string& working_folder,
                                                    std::string& why_not) override;
    bool program_running(launcher::ProgramId program) override;
    void end_program(launcher::ProgramId program) override;
    void message(const std::string& text) override;
    bool ask(const std::string& text, Default default_button) override;
    void show_text_viewer(const std::string& path, const std::string& kind) override;
    int progress_value() override;
    void set_progress_value(int value) override;
    void set_progress_visible(bool visible) override;
    void set_elapsed_label_visible(bool visible) override;
    int32_t busy_ticks() override { return BusyTicks; }
    void set_busy_ticks(int32_t ticks) override { BusyTicks = ticks; }
    std::string refresh_stage_marker() override;
    void run_log(const std::string& line) override;

private:
    void on_load() override;
    void on_activate() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;

    void create_menus();
    forms::Menu& menu(const char* name) const;
    void on_menu(const char* name, std::function<void()> handler);

    // Load steps.
    void place_busy_indicator();
    void take_project_state();
    void enable_precast_item();
    void write_opening_files();
    void write_live_load_parameters();
    void rewrite_design_data();
    // Activation steps.
    void read_design_code();
    void enable_edition_items();

    // The busy indicator.
    void Timer4_Timer();
    void draw_ring();

    void Return_Click();
    // A result, drawing or program command of the menus, on the launcher state it reads and sets.
    launcher::ResultState result_state();
    void result_command(const char* name);
    void start_program(const std::string& path, bool hidden);

    // ResultFiles
    std::string first_record(const std::string& path) override;

    std::string project_file(const char* extension) const;

    forms::ProgressBar& prb = add<forms::ProgressBar>(
        {.name = "prb", .left = 240, .top = 9480, .width = 14760, .height = 300});
    forms::PictureBox& Ring = add<forms::PictureBox>({.name = "Ring"});
    forms::Label& Label2 = add<forms::Label>({.name = "Label2", .width = 1500, .height = 300});
    forms::Timer& Timer2 = add<forms::Timer>({.name = "Timer2"});
    forms::Timer& Timer3 = add<forms::Timer>({.name = "Timer3"});
    forms::Timer& Timer4 = add<forms::Timer>({.name = "Timer4"});

    launcher::RunChains chains_{*this};
    // The programs the chains started, until they have ended.
    std::map<launcher::ProgramId, std::unique_ptr<forms::RunningProgram>> programs_;
    launcher::OpenInputs open_inputs_;
    // The chain mark of the chain in progress, held for the chain's whole length.
    files::HeldFile mark_;
    launcher::ProgramId next_program_ = 0;
    // The confirmation of a project in the start window whose state the menus hold.
    int32_t state_confirmation_ = -1;
    // The next activation tells of a chain the project's mark names as cut short.
    bool report_cut_chain_ = false;
    // .DA7 and .0P1 of the project confirmed are still to be written.
    bool opening_files_due_ = false;

    // Busy ring geometry, in the window's twips, set at load.
    float ring_x_ = 0, ring_y_ = 0, ring_radius_ = 0, dot_radius_ = 0;
    // How each ring position is filled (nullopt: outline only), and the fill that the next
    // activation draws every position with: the fill the last drawing left set.
    std::array<std::optional<forms::Color>, 12> ring_fill_{};
    std::optional<forms::Color> current_fill_;
};
