#include "launcher/core/run_chains.h"

#include <algorithm>
#include <initializer_list>

#include "project/input_session.h"
#include "project/naming.h"
#include "runtime/files/commit.h"
#include "runtime/text/chars.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace launcher {
namespace {

constexpr ChainId kTimer3Chains[] = {
    ChainId::RcReinforcementRun, ChainId::TendonEstimateRun, ChainId::PressureLineRun,
    ChainId::PressureLineRerun,  ChainId::StressStrengthRun,
};

std::string join(const std::string& folder, std::string_view name) {
    return folder.empty() ? std::string(name) : project::join_path(folder, name);
}

bool ends_with_exe(std::string_view name) {
    constexpr std::string_view exe = ".exe";
    return name.size() > exe.size() &&
           std::equal(exe.begin(), exe.end(), name.end() - exe.size(),
                      [](char a, char b) { return a == text::ascii_lower(b); });
}


// The names of the first `count` programs, each once, in order, as a message lists them.
std::string program_list(const std::vector<std::string>& programs, size_t count) {
    std::string list;
    for (size_t i = 0; i < count && i < programs.size(); ++i)
        if (std::find(programs.begin(), programs.begin() + static_cast<std::ptrdiff_t>(i), programs[i]) ==
            programs.begin() + static_cast<std::ptrdiff_t>(i))
            list += (list.empty() ? "" : "、") + programs[i];
    return list;
}

// The chain mark's line of a commit list set aside: this, then the list's name.
constexpr std::string_view kSetAsideMark = "SET ASIDE ";
// The chain mark's line, beside the lists set aside, of the project's inputs as they were then:
// this, then their digest.
constexpr std::string_view kInputsMark = "INPUTS ";

// Whether a program runs at more than one step of the chain.
bool runs_in_turns(const std::vector<std::string>& programs, size_t step) {
    return std::count(programs.begin(), programs.end(), programs[step]) > 1;
}

// The step a chain runs again from once a commit list was set aside at step `refused`: that
// step's engine starts again, and the results of the steps before it, committed whole by this
// run, are kept. Programs that a chain runs in turns (nagi and jx of the first pressure-line
// calculation) take the results of the turn before, and their first turn starts from the
// project's data alone: a list set aside at any turn leaves the results of the turns mixed, so
// the turns run again from the first.
size_t restart_step(const std::vector<std::string>& programs, size_t refused) {
    if (!runs_in_turns(programs, refused)) return refused;
    for (size_t i = 0; i < refused; ++i)
        if (runs_in_turns(programs, i)) return i;
    return refused;
}

// The chains as the chain mark names them, with the menu item that starts each.
struct ChainName {
    ChainId id;
    const char* key;
    const char* item;
};
constexpr ChainName kChainNames[] = {
    {ChainId::ServiceLoadRun, "ServiceLoadRun", "使用荷载计算"},
    {ChainId::RcReinforcementRun, "RcReinforcementRun", "按强度及抗裂性配筋"},
    {ChainId::TendonEstimateRun, "TendonEstimateRun", "估计钢索根数"},
    {ChainId::PressureLineRun, "PressureLineRun", "首次计算压力线"},
    {ChainId::PressureLineRerun, "PressureLineRerun", "再次计算压力线"},
    {ChainId::StressStrengthRun, "StressStrengthRun", "应力计算、强度计算"},
};

const ChainName& chain_name(ChainId id) {
    for (const ChainName& n : kChainNames)
        if (n.id == id) return n;
    return kChainNames[0];  // not reached: every chain is listed
}

// The logs of both pressure-line chains, deleted by their commands.
const std::initializer_list<const char*> kPressureLineLogs = {
    "lur2.dat", "nagi.dat", "jxjx.dat", "gelt.dat", "ymat.dat", "hrtl.dat", "ry5.dat", "aub.dat"};

// What an engine writes in its log when it declines to run under the project's code edition:
// it ends in order, with its stop line, having computed nothing.
constexpr std::string_view kDeclineText = "本程序不运行";

// The refusal of a command while a calculation runs, after what runs.
constexpr const char* kNotEnded = "前一项计算尚未结束！\r\n请等待计算结束之后再进行本项操作";

// The question that offers to end programs whose chain no longer follows them.
constexpr const char* kEndQuestion = "是否结束该程序？\r\n\r\n"
                                     "是：结束该程序，该项计算失败；已写入的结果保留，\r\n"
                                     "该程序的结果文件保持它运行之前的状态\r\n"
                                     "（它若已在写入它的结果，这些结果会写完整）；\r\n"
                                     "否：等待该程序自行结束";

std::string process_list(const std::vector<ProcessId>& processes) {
    std::string list;
    for (ProcessId p : processes) list += (list.empty() ? "" : "、") + std::to_string(p);
    return list.empty() ? "进程号不明" : "进程 " + list;
}

bool in_waiting_range(int16_t position, const StepSpec& step) {
    return position >= step.first && position <= step.last;
}

int16_t end_value(const StepSpec& step) { return static_cast<int16_t>(step.last + 1); }

// Clears a flag when the scope ends, also by an exception from the host.
class TickGuard {
public:
    explicit TickGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~TickGuard() { flag_ = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

std::string program_path(const std::string& program_folder, std::string_view spelled) {
    if (ends_with_exe(spelled)) spelled.remove_suffix(4);
    return join(program_folder, spelled);
}

bool is_stop_line(std::string_view line) {
    auto hit = std::search(line.begin(), line.end(), kStopText.begin(), kStopText.end(),
                           [](char a, char b) { return text::ascii_lower(a) == text::ascii_lower(b); });
    return hit != line.end();
}

RunChains::RunChains(ChainHost& host) : host_(host) {}

int16_t& RunChains::position(Slot slot) {
    switch (slot) {
    case Slot::ServiceLoadFirstPos: return ServiceLoadFirstPos;
    case Slot::ServiceLoadPos: return ServiceLoadPos;
    case Slot::RcPos: return RcPos;
    case Slot::TendonPos: return TendonPos;
    case Slot::Sta2: return sta[2];
    case Slot::Sta3: return sta[3];
    case Slot::Sta5: return sta[5];
    case Slot::Sta6: return sta[6];
    }
    return sta[0];  // not reached: every slot is listed above
}

void RunChains::timer2_tick() {
    if (in_timer2_) return;
    TickGuard guard(in_timer2_);
    handle_chain(chain_spec(ChainId::ServiceLoadRun));
}

void RunChains::timer3_tick() {
    if (in_timer3_) return;
    TickGuard guard(in_timer3_);
    forget_ended_programs();
    let_cut_chain_go();
    for (ChainId id : kTimer3Chains) handle_chain(chain_spec(id));
}

// The step blocks in chain order, each testing its own position, so that a step that succeeds
// sets the next step's launch value and the next block starts that program in the same tick.
void RunChains::handle_chain(const ChainSpec& chain) {
    for (size_t i = 0; i < chain.steps.size(); ++i) {
        const StepSpec& step = chain.steps[i];
        if (position(step.slot) == step.launch) launch(chain, i);
        if (in_waiting_range(position(step.slot), step)) poll(step);
        if (position(step.slot) == end_value(step)) end_step(chain, i);
    }
}

void RunChains::launch(const ChainSpec& chain, size_t index) {
    const StepSpec& step = chain.steps[index];
    const int16_t code = host_.design_code();
    if (step.program.chooses_by_edition() && code != 0 && code != 1) {
        stop_chain(chain, index);
        host_.message(bad_design_code_message(code));
        return;
    }

    if (step.bar_at_launch != BarAtLaunch::Keep)
        host_.set_progress_visible(step.bar_at_launch == BarAtLaunch::Show);
    if (step.bar_value_at_launch >= 0) host_.set_progress_value(step.bar_value_at_launch);
    if (step.delete_log_at_launch && host_.path_exists(log_path(step)))
        host_.delete_file(log_path(step));
    if (step.remove_before_start != nullptr) {
        const std::string file = project_file(step.remove_before_start);
        if (host_.path_exists(file) && !host_.delete_file(file)) {
            stop_chain(chain, index);
            host_.message("文件 " + file + " 无法删除！\r\n本项计算必须从项目的原始数据开始，请关闭使用该文件的程序后再试。");
            return;
        }
    }
    if (step.run_log_at_launch == RunLogAtLaunch::ProgramName)
        host_.run_log(step.program.pick(code));
    else if (step.run_log_at_launch == RunLogAtLaunch::DesignCode)
        host_.run_log("Code=" + vb::print_number(int32_t{code}));

    // A program that cannot be started stops its chain at once and says why; it has no log.
    const char* name = step.program.pick(code);
    const std::string path = program_path(host_.program_folder(), name);
    std::string why_not;
    const auto started = host_.start_hidden(path, host_.program_folder(), why_not);
    if (!started) {
        stop_chain(chain, index);
        host_.message("程序 " + path + " 无法启动！\r\n" + why_not);
        return;
    }
    started_.push_back({*started, program_name(name)});
    step_program(step.slot) = *started;
    polls_without_log(step.slot) = 0;
    if (step.run_log_after_start.old_code != nullptr)
        host_.run_log(step.run_log_after_start.pick(code));
    position(step.slot) = step.first;
}

// One poll: counted only when the log exists; the count is raised before the log is read, so
// the poll that uses up the window still finds a stop line written just in time. Whether the
// program has ended is asked before the log is read: a log read after the end holds all the
// program wrote, so without the stop line (or without a log) the step has failed. A log that
// cannot be read counts as a poll without the stop line and leaves the verdict to the window.
// While the log is absent and the program runs, the polls are counted apart, from the
// program's start: a program that hangs before its log exists uses up a window too, and is
// asked about as one that works on.
void RunChains::poll(const StepSpec& step) {
    const bool ended = step_program_ended(step.slot);
    const std::string log = log_path(step);
    int16_t& pos = position(step.slot);
    if (!host_.path_exists(log)) {
        int16_t& without_log = polls_without_log(step.slot);
        if (ended || (step_program(step.slot) && ++without_log >= step.last - step.first + 1)) {
            StopLineFound = false;
            pos = end_value(step);
        }
        return;
    }

    pos = static_cast<int16_t>(pos + 1);
    if (step.bar_while_polling == BarWhilePolling::PollCount)
        host_.set_progress_value(pos - step.first);
    else if (step.bar_while_polling == BarWhilePolling::Add20)
        advance_bar(20);

    StopLineFound = false;
    const auto lines = host_.read_lines(log);
    if (!lines) return;
    for (const std::string& line : *lines) {
        if (is_stop_line(line)) {
            StopLineFound = true;
            pos = end_value(step);
        }
    }
    if (ended) pos = end_value(step);
}

// The window used up while the program still runs: the user chooses between a new window and
// the end of the program, which fails the step. A program that ends while the question is open
// has its log read once more.
void RunChains::end_step(const ChainSpec& chain, size_t index) {
    if (StopLineFound) {
        if (const auto reason = declined(chain.steps[index])) {
            decline(chain, index, *reason);
            return;
        }
        succeed(chain, index);
        return;
    }
    const StepSpec& step = chain.steps[index];
    if (const auto program = step_program(step.slot); program && host_.program_running(*program)) {
        const bool wait = host_.ask(still_running_question(chain, index), ChainHost::Default::Yes);
        if (!host_.program_running(*program)) {
            position(step.slot) = step.last;
            return;
        }
        if (wait) {
            position(step.slot) = step.first;
            polls_without_log(step.slot) = 0;
            return;
        }
        const bool committed = host_.results_being_committed();
        host_.end_program(*program);
        fail(chain, index, committed ? Ending::ByUserResultsCompleted : Ending::ByUser);
        return;
    }
    fail(chain, index);
}

std::string RunChains::still_running_question(const ChainSpec& chain, size_t index) const {
    return "程序 " + program_name(chain.steps[index].program.pick(host_.design_code())) +
           " 在预定的时间内尚未结束，仍在计算。\r\n"
           "是否继续等待？\r\n\r\n"
           "是：再等待一段时间；\r\n"
           "否：结束该程序，本项计算失败。结束之后：\r\n" +
           results_held(chain, index) + "\r\n（该程序若已在写入它的结果，这些结果会写完整。）";
}

void RunChains::succeed(const ChainSpec& chain, size_t index) {
    const StepSpec& step = chain.steps[index];
    const int16_t code = host_.design_code();
    const bool last = index + 1 == chain.steps.size();

    program_done(step);
    if (last) host_.release_mark(true);
    else mark_step_done(chain, index);
    if (!step.keep_log_at_success) host_.delete_file(log_path(step));  // may fail: log stays
    if (step.bar_at_success != 0) advance_bar(step.bar_at_success);
    if (step.run_log_at_success.old_code != nullptr)
        host_.run_log(step.run_log_at_success.pick(code));

    if (last) {
        position(step.slot) = chain.closing;
    } else {
        const StepSpec& next = chain.steps[index + 1];
        if (next.slot != step.slot) position(step.slot) = chain.first_step_done;
        position(next.slot) = next.launch;
    }
    if (chain.position_run_log != nullptr)
        host_.run_log(chain.position_run_log + vb::print_number(int32_t{position(step.slot)}));
    if (!last) return;

    // A chain that shows its progress ends with a full bar, whatever its advances added up to
    // (those of the first pressure-line calculation reach 96 only).
    const bool shows_bar = std::any_of(chain.steps.begin(), chain.steps.end(),
                                       [](const StepSpec& s) { return s.bar_at_launch == BarAtLaunch::Show; });
    if (shows_bar) host_.set_progress_value(100);
    if (chain.stops_busy_indicator) host_.set_busy_ticks(0);
    const bool recalculation = chain.end_message_recalculation != nullptr && !FirstRun;
    host_.message((recalculation ? chain.end_message_recalculation : chain.end_message) + unmet_checks_told(chain));
    if (chain.result_extension != nullptr)
        host_.show_text_viewer(project_file(chain.result_extension), chain.result_kind);
}

// How many unmet checks the chain's reports hold, report by report, with where to look: the
// closing lines of its end message. A report that is missing counts as one.
std::string RunChains::unmet_checks_told(const ChainSpec& chain) {
    if (chain.reports.empty()) return {};
    const std::string name = host_.project_stem().substr(host_.project_stem().find_last_of("/\\") + 1);
    long total = 0;
    std::string lines;
    for (const CheckedReport& report : chain.reports) {
        const std::string extension = report.extension.pick(host_.design_code());
        const auto read = host_.read_lines(project_file(extension));
        const long unmet = read ? unmet_checks(*read, report.marks) : 1;
        total += unmet;
        if (!read)
            lines += "\r\n文件 " + name + extension + " 没有生成（计为 1 项）";
        else if (unmet > 0)
            lines += "\r\n文件 " + name + extension + "：" + std::to_string(unmet) + " 项，见菜单 " + report.menu;
    }
    if (total == 0) return "\r\n报告中没有未满足的检算。";
    return "\r\n报告中有 " + std::to_string(total) + " 项检算未满足：" + lines;
}

// The window was used up without a stop line, or the user ended the program. The failing log
// is not deleted: the text viewer deletes it when the user closes it. A program the user ended
// may have written no log: there is nothing to show then. The chain has stopped, so the bar and
// the elapsed time go.
void RunChains::fail(const ChainSpec& chain, size_t index, Ending ending) {
    const StepSpec& step = chain.steps[index];
    stop_chain(chain, index);
    if (ending != Ending::Failed) {
        host_.set_progress_visible(false);
        host_.set_elapsed_label_visible(false);
        host_.message(ended_message(chain, index, ending == Ending::ByUserResultsCompleted));
        if (!host_.path_exists(log_path(step))) return;
    } else {
        if (step.failure_message.old_code != nullptr)
            host_.message(step.failure_message.pick(host_.design_code()));
        if (step.second_failure_message != nullptr) host_.message(step.second_failure_message);
        offer_to_set_aside_lists(chain, index);
        if (!host_.path_exists(log_path(step))) {
            host_.message(no_log_message(chain, index));
            return;
        }
    }
    host_.show_text_viewer(log_path(step), step.failure_kind);
}

// A commit list that no engine completes (one not of the project's own engines, or with a step
// that cannot be made) keeps every engine from starting: the user may set it aside, under its
// name with ".refused" added. The results it would have completed may then be half new and half
// old: the chain mark stays, as a cut chain's, with the lists set aside, the project's inputs as
// they are now, and as steps done those before the step the chain is to run again from
// (restart_step), whose results are whole; the next start of the chain begins there.
void RunChains::offer_to_set_aside_lists(const ChainSpec& chain, size_t index) {
    const std::vector<std::string> lists = host_.commit_lists_left();
    if (lists.empty()) return;
    std::string names;
    for (const std::string& list : lists) names += "\r\n" + list;
    const std::string item = std::string("“") + chain_name(chain.id).item + "”";
    const bool set_aside = host_.ask(
        "项目文件夹中留有不能完成的提交清单：" + names +
        "\r\n提交清单是计算程序写入结果时留下的，程序在写入中途结束时，下一个计算程序按它把结果写完整；\r\n"
        "上面的清单不是本项目的计算程序留下的，或者它的步骤不能完成，\r\n"
        "它留在项目中时，所有计算程序都不会开始计算。\r\n\r\n"
        "是否把它另存为 .refused 文件？\r\n"
        "是：另存之后，它本应写完整的结果视为互不配套，请重新运行" + item + "；\r\n"
        "否：保留该清单，请自行检查项目文件夹",
        ChainHost::Default::Yes);
    if (!set_aside) return;
    std::vector<std::string> done;
    for (const std::string& list : lists) {
        if (!host_.rename_file(list, list + files::kSetAsideSuffix)) {
            host_.message("提交清单 " + list + " 无法改名为 " + list + files::kSetAsideSuffix + "！");
            break;
        }
        done.push_back(list);
    }
    if (done.empty()) return;
    const int16_t code = host_.design_code();
    const size_t from = restart_step(chain_programs(chain.id, code), index);
    std::vector<std::string> mark = mark_lines(chain.id, from);
    mark.push_back(std::string(kInputsMark) + host_.project_inputs_digest());
    for (const std::string& list : done) mark.push_back(std::string(kSetAsideMark) + list);
    // The mark written anew, and left in the project as a cut chain's.
    if (host_.hold_mark(mark_path(), mark)) host_.release_mark(false);
    host_.message(set_aside_told(ChainMark{chain.id, code, from, done, {}}));
}

// The lists set aside, what the project holds and where the chain runs again from.
std::string RunChains::set_aside_told(const ChainMark& mark) const {
    std::string names;
    for (const std::string& list : mark.set_aside) names += "\r\n" + list + files::kSetAsideSuffix;
    const std::string what = std::string("“") + chain_name(mark.id).item + "”";
    const std::string told = "提交清单已另存为：" + names +
                             "\r\n它本应写完整的结果文件可能只写了一部分，项目中的结果因此互不配套。\r\n";
    if (mark.steps_done == 0) return told + "请重新运行" + what + "，然后再查看或使用这些结果。";
    const std::vector<std::string> programs = chain_programs(mark.id, mark.code);
    return told + "请重新运行" + what + "，然后再查看或使用这些结果：\r\n它将从程序 " + programs[mark.steps_done] +
           " 开始，程序 " + program_list(programs, mark.steps_done) + " 已写入的结果是完整的，予以保留\r\n"
           "（原始数据若在此之间有改动，则从第一个程序开始）。";
}

// A step fails without a log only when its program has ended before it made one: every engine
// makes its log first and ends an orderly run with the stop line there.
std::string RunChains::no_log_message(const ChainSpec& chain, size_t index) const {
    return "程序 " + chain_programs(chain.id, host_.design_code())[index] + " 已经结束，但没有写出它的记录文件 " +
           log_path(chain.steps[index]) + "。\r\n计算程序正常结束时在记录文件的末尾写出结束行，"
           "没有记录文件也就没有结束行，\r\n因此本项计算失败。";
}

// The program of the step has written its stop line, its last act: its work on the project is
// done, and it counts no more as a calculation at work.
void RunChains::program_done(const StepSpec& step) {
    if (auto& program = step_program(step.slot)) {
        for (Started& s : started_)
            if (s.id == *program) s.done = true;
        program.reset();
    }
}

// The reason the log of a step gives for declining to run, when it declines.
std::optional<std::string> RunChains::declined(const StepSpec& step) {
    const auto lines = host_.read_lines(log_path(step));
    if (!lines) return std::nullopt;
    for (const std::string& bytes : *lines) {
        std::string line;
        try {
            line = cp936::decode(bytes);
        } catch (const cp936::CodepageError&) {
            continue;
        }
        if (line.find(kDeclineText) != std::string::npos) return vb::Trim(line);
    }
    return std::nullopt;
}

// A program that declined has computed nothing: its step fails with its reason, and its log
// (which holds the reason) is shown. The reports it would have written are not counted.
void RunChains::decline(const ChainSpec& chain, size_t index, const std::string& reason) {
    const StepSpec& step = chain.steps[index];
    program_done(step);
    stop_chain(chain, index);
    host_.message("程序 " + chain_programs(chain.id, host_.design_code())[index] + " 没有进行计算：\r\n" + reason +
                  "\r\n本项计算因此失败。\r\n" + results_held(chain, index));
    host_.show_text_viewer(log_path(step), step.failure_kind);
}

// What the project holds after the user ended the program of a step: the programs before it in
// the chain have committed this run's results, and so has the program itself when it was ended
// in the middle of its commit (which is then completed); the other results are as they were.
std::string RunChains::ended_message(const ChainSpec& chain, size_t index, bool results_completed) const {
    const std::vector<std::string> programs = chain_programs(chain.id, host_.design_code());
    std::string text = "程序 " + programs[index] + " 已按您的选择结束，本项计算没有完成。\r\n";
    if (results_completed) text += "它被结束时正在写入它的结果，这些结果已写完整。\r\n";
    return text + results_held(chain, results_completed ? index + 1 : index);
}

// What the project holds when the chain stops after its first `steps_done` steps have committed
// their results, told in lines short enough for a message box.
std::string RunChains::results_held(const ChainSpec& chain, size_t steps_done, int16_t design_code,
                                    const std::string& what) const {
    if (steps_done == 0) return "项目中的结果文件保持" + what + "之前的状态。";
    const std::vector<std::string> programs = chain_programs(chain.id, design_code);
    if (steps_done >= programs.size()) return what + "的结果已全部写入项目。";
    return "程序 " + program_list(programs, steps_done) + " 已写入这次计算的结果，\r\n"
           "其余结果文件仍是以前计算的（以前没有算过的则尚未生成），\r\n"
           "项目中的结果因此互不配套。\r\n"
           "请重新运行" + what + "，然后再查看或使用这些结果。";
}

std::string RunChains::results_held(const ChainSpec& chain, size_t steps_done) const {
    return results_held(chain, steps_done, host_.design_code(), "本项计算");
}

// The state a failing step leaves behind; set before any message box is shown. The messages
// that follow tell what the chain mark would.
void RunChains::stop_chain(const ChainSpec& chain, size_t index) {
    const StepSpec& step = chain.steps[index];
    host_.release_mark(true);
    const bool last = index + 1 == chain.steps.size();
    const int16_t idle = last && chain.last_failure_closes ? chain.closing : chain.failed;
    if (chain.failure_clears_every_slot) {
        for (const StepSpec& s : chain.steps) position(s.slot) = idle;
    } else {
        position(step.slot) = idle;
    }
    if (chain.stops_busy_indicator) host_.set_busy_ticks(0);
    if (chain.hides_bar_at_failure) host_.set_progress_visible(false);
}

// The bar runs from 0 to 100; a value beyond 100 is refused and the bar keeps the value it had.
void RunChains::advance_bar(int amount) {
    const int value = host_.progress_value() + amount;
    if (value <= 100) host_.set_progress_value(value);
}

std::optional<ProgramId>& RunChains::step_program(Slot slot) {
    return step_programs_[static_cast<size_t>(slot)];
}

int16_t& RunChains::polls_without_log(Slot slot) { return polls_without_log_[static_cast<size_t>(slot)]; }

// A step without a program recorded (none is started without) waits as the log alone would
// have it.
bool RunChains::step_program_ended(Slot slot) {
    const auto& program = step_program(slot);
    return program && !host_.program_running(*program);
}

// Asked on every tick of Timer3, so that the host learns of every end soon.
void RunChains::forget_ended_programs() {
    std::erase_if(started_, [this](const Started& s) { return !host_.program_running(s.id); });
}

bool RunChains::in_progress(const ChainSpec& chain) {
    return std::any_of(chain.steps.begin(), chain.steps.end(), [&](const StepSpec& step) {
        const int16_t pos = position(step.slot);
        return pos == step.launch || (pos >= step.first && pos <= end_value(step));
    });
}

bool RunChains::any_chain_in_progress() {
    return in_progress(chain_spec(ChainId::ServiceLoadRun)) ||
           std::any_of(std::begin(kTimer3Chains), std::end(kTimer3Chains),
                       [this](ChainId id) { return in_progress(chain_spec(id)); });
}

bool RunChains::ensure_idle() { return ensure_idle(host_.project_folder(), host_.project_stem(), true); }

bool RunChains::ensure_project_idle(const std::string& folder, const std::string& stem) {
    return ensure_idle(folder, stem, false);
}

bool RunChains::ensure_idle(const std::string& folder, const std::string& stem, bool tell_cut_chain) {
    forget_ended_programs();
    let_cut_chain_go();
    std::string running;
    for (const Started& s : started_)
        if (!s.done) running += (running.empty() ? "" : "、") + s.name;
    const bool chain_running = any_chain_in_progress();
    if (running.empty() && !chain_running) return project_free(folder, stem, tell_cut_chain);
    if (!chain_running && end_abandoned_programs(running)) {
        let_cut_chain_go();
        return project_free(folder, stem, tell_cut_chain);
    }
    return refuse((running.empty() ? std::string() : "程序 " + running + " 正在运行，") + kNotEnded);
}

// Whether no other launcher runs a chain on the project, and no engine of a chain cut short
// still works in its folder. An engine whose launcher has ended is named with its process, and
// the user may end it; the command then goes on, the cut chain named first when asked.
bool RunChains::project_free(const std::string& folder, const std::string& stem, bool tell_cut_chain) {
    if (!input_closed(stem)) return false;
    const std::optional<ChainMark> mark = read_mark(stem);
    if (!mark) return true;
    if (const auto holder = host_.mark_held_elsewhere(mark_path(stem)))
        return refuse(other_launcher_message(*mark, *holder) + kNotEnded);
    const auto engines = host_.engines_at_work(folder);
    if (!engines) return true;
    const std::string at_work = engine_at_work_message(*mark, *engines);
    if (engines->empty()) return refuse(at_work + "请等待它结束之后再进行本项操作");
    if (!host_.ask(at_work + kEndQuestion, ChainHost::Default::Yes)) return false;
    for (ProcessId process : *engines)
        if (!host_.end_process(process, stem))
            return refuse("程序 " + program_at_work(*mark) + "（进程 " + std::to_string(process) +
                          "）无法结束！\r\n请等待它结束之后再进行本项操作");
    if (tell_cut_chain) host_.message(cut_chain_message(*mark));
    return true;
}

// Whether no input program is open on the project: one that is, whoever started it, is named
// with its process, and the user may end it (its input not yet written to the project is lost);
// the command then goes on. Another launcher's command that holds the project is named with
// its process and waited for.
bool RunChains::input_closed(const std::string& stem) {
    const auto open = host_.input_program_open(stem);
    if (!open) return true;
    if (!open->command.empty()) return refuse(input_holder_named(*open) + "\r\n请等待它结束之后再进行本项操作");
    const std::string named = "程序 " + open->program + "（" + project::process_named(open->process) + "）";
    const std::string close = "请在它的窗口中结束输入并将它关闭，然后再进行本项操作";
    const std::string at_work = input_holder_named(*open) + "在它关闭之前不能进行本项操作。\r\n";
    if (open->process <= 0) return refuse(at_work + close);
    if (!host_.ask(at_work + "是否结束该程序？\r\n\r\n是：结束该程序，它尚未写入项目的输入将丢失；\r\n否：" + close,
                   ChainHost::Default::No))
        return false;
    if (!host_.end_input_program(open->process, stem)) return refuse(named + "无法结束！\r\n" + close);
    return true;
}

// The holder of the input mark as the messages name it: an input program at work, or another
// launcher's command.
std::string RunChains::input_holder_named(const ChainHost::OpenInput& open) {
    const std::string process = "（" + project::process_named(open.process) + "）";
    if (!open.command.empty()) return "另一个 " + open.program + process + "正在对本项目进行“" + open.command + "”，";
    return "程序 " + open.program + process + "正在本项目上输入数据，";
}

void RunChains::report_input_hold() {
    const auto open = host_.input_program_open(host_.project_stem());
    if (!open) return;
    host_.message(input_holder_named(*open) + "\r\n" +
                  (open->command.empty() ? "请在它的窗口中结束输入并将它关闭，然后再进行计算或修改数据。"
                                         : "请等待它结束之后再进行计算或修改数据。"));
}

// The programs still at work, `names`, belong to chains that activation abandoned: no window
// of theirs ends any more. Ending them is safe, as at the end of a step's window; their logs
// stay. True when the user chose to end them and they have gone.
bool RunChains::end_abandoned_programs(const std::string& names) {
    const bool end =
        host_.ask("程序 " + names + " 仍在运行，但它所属的计算已经中断。\r\n" + kEndQuestion, ChainHost::Default::Yes);
    if (!end) return false;
    for (const Started& s : started_)
        if (!s.done && host_.program_running(s.id)) host_.end_program(s.id);
    forget_ended_programs();
    return std::none_of(started_.begin(), started_.end(), [](const Started& s) { return !s.done; });
}

void RunChains::reset_on_activate() {
    ServiceLoadFirstPos = 0;
    ServiceLoadPos = 0;
    TendonPos = 0;
    sta.fill(0);
    StopLineFound = false;
    host_.set_progress_visible(false);
    host_.set_elapsed_label_visible(false);
    let_cut_chain_go();
}

// A chain abandoned by activation is cut short: once no program of it works any more, its mark
// stays in the project, held no more, for the next start on the project to tell.
void RunChains::let_cut_chain_go() {
    const bool working = std::any_of(started_.begin(), started_.end(), [](const Started& s) { return !s.done; });
    if (!working && !any_chain_in_progress()) host_.release_mark(false);
}

// ---- chain commands ----

std::string RunChains::bad_design_code_message(int16_t design_code) const {
    return "文件 " + project_file(".0A7") + " 中“依据规范:”下一行的规范代码为 " +
           vb::CStr(int32_t{design_code}) +
           "，\r\n只能是 0 (JTJ 023-85) 或 1 (JTG D62-2004)！\r\n"
           "请点选菜单项:原始数据\\新建或已建 000 文件，在可变荷载中重新选择内力计算依据规范";
}

bool RunChains::design_code_valid() {
    const int16_t code = host_.design_code();
    return code == 0 || code == 1 || refuse(bad_design_code_message(code));
}

bool RunChains::refuse(const std::string& message) {
    host_.message(message);
    return false;
}

// The prestress chains compute with the tendon, stage and design data files as they are: files
// that do not hold what the prestress input and the structure show are named, and nothing runs.
bool RunChains::prestress_files_agree() {
    const std::optional<std::string> differ = host_.prestress_files_disagree();
    return !differ || refuse(*differ + "\r\n 本项计算没有进行");
}

// Deletes the logs an earlier run may have left. A log that exists but cannot be deleted is
// most likely still held by a program of that run; starting the chain then could take its old
// stop line for the new run's, so the command refuses.
bool RunChains::delete_logs(std::initializer_list<const char*> logs) {
    for (const char* log : logs) {
        const std::string path = join(host_.project_folder(), log);
        if (host_.path_exists(path) && !host_.delete_file(path))
            return refuse("文件 " + path + " 无法删除！\r\n前一次运行的程序可能尚未结束，请稍后再试。");
    }
    return true;
}

void RunChains::begin_busy() {
    host_.set_busy_ticks(1);
    host_.set_elapsed_label_visible(true);
}

// The chain holds the project from here to its end: another launcher's command is refused. Only
// then are the logs an earlier run left deleted: a command that looked at the project and found
// it free never deletes the logs of a chain another launcher started since. The chain starts at
// its first step, or where a commit list set aside left it to run again from; the steps before
// are counted as done, and the bar stands as they would have left it. An input program that
// opened on the project after the command looked is found once the mark is held (it took its
// own mark before it looked at this one); let work, it keeps the project, and the mark is as it
// was before, as it is when a log cannot be deleted.
bool RunChains::arm(ChainId id, std::initializer_list<const char*> logs) {
    const auto before = host_.read_lines(mark_path());
    const size_t from = step_to_run_again(id);
    if (!host_.hold_mark(mark_path(), mark_lines(id, from))) {
        if (const auto why = host_.mark_not_made()) return refuse(mark_not_made_message(*why));
        const auto mark = read_mark(host_.project_stem());
        const auto holder = host_.mark_held_elsewhere(mark_path());
        return refuse(other_launcher_message(mark.value_or(ChainMark{id, 0, 0, {}, {}}), holder.value_or(0)) +
                      kNotEnded);
    }
    if (!input_closed(host_.project_stem()) || !delete_logs(logs)) {
        put_mark_back(before);
        return false;
    }
    const ChainSpec& chain = chain_spec(id);
    if (chain.bar_from_zero) host_.set_progress_value(0);
    for (size_t i = 0; i < from; ++i) {
        const StepSpec& done = chain.steps[i];
        if (done.bar_at_launch != BarAtLaunch::Keep) host_.set_progress_visible(done.bar_at_launch == BarAtLaunch::Show);
        if (done.bar_value_at_launch >= 0) host_.set_progress_value(done.bar_value_at_launch);
        if (done.bar_at_success != 0) advance_bar(done.bar_at_success);
    }
    const StepSpec& first = chain.steps[from];
    position(first.slot) = first.launch;
    return true;
}

// A command that held the project and then did not start leaves the mark as it found it: the
// earlier chain's, held no more, or none.
void RunChains::put_mark_back(const std::optional<std::vector<std::string>>& before) {
    if (before) host_.hold_mark(mark_path(), *before);
    host_.release_mark(!before);
}

// The step where a commit list set aside left the chain to run again from, when the project's
// mark tells of that chain under the project's code edition and the project's inputs are as
// they were then; the first step otherwise (inputs changed since would make the results kept
// those of other data).
size_t RunChains::step_to_run_again(ChainId id) {
    const std::optional<ChainMark> mark = read_mark(host_.project_stem());
    if (!mark || mark->set_aside.empty() || mark->id != id || mark->code != host_.design_code() ||
        mark->steps_done >= chain_spec(id).steps.size() || mark->inputs != host_.project_inputs_digest())
        return 0;
    return mark->steps_done;
}

// The chain mark of a chain whose first `steps_done` steps have committed their results.
std::vector<std::string> RunChains::mark_lines(ChainId id, size_t steps_done) const {
    const int16_t code = host_.design_code();
    const std::vector<std::string> programs = chain_programs(id, code);
    std::vector<std::string> lines = {chain_name(id).key, std::to_string(code)};
    lines.insert(lines.end(), programs.begin(), programs.begin() + static_cast<std::ptrdiff_t>(steps_done));
    return lines;
}

// The code edition the chain runs under is the project's when it starts: an input program may
// have changed it since the main window was activated.
bool RunChains::begin_command() {
    if (!ensure_idle()) return false;
    host_.reread_design_code();
    return true;
}

// ---- the chain mark ----

std::string RunChains::mark_path() const { return mark_path(host_.project_stem()); }

std::string RunChains::mark_path(const std::string& stem) { return project::chain_mark_path(stem); }

std::optional<RunChains::ChainMark> RunChains::read_mark(const std::string& stem) {
    const auto lines = host_.read_lines(mark_path(stem));
    if (!lines || lines->size() < 2) return std::nullopt;
    for (const ChainName& n : kChainNames)
        if (vb::Trim((*lines)[0]) == n.key) {
            ChainMark mark{n.id, vb::Trim((*lines)[1]) == "1" ? int16_t{1} : int16_t{0}, 0, {}, {}};
            for (size_t i = 2; i < lines->size(); ++i) {
                const std::string& line = (*lines)[i];
                if (line.starts_with(kSetAsideMark)) mark.set_aside.push_back(line.substr(kSetAsideMark.size()));
                else if (line.starts_with(kInputsMark)) mark.inputs = line.substr(kInputsMark.size());
                else ++mark.steps_done;
            }
            return mark;
        }
    return std::nullopt;
}

// A step of the chain the mark names has committed its results: the mark lists its program.
void RunChains::mark_step_done(const ChainSpec& chain, size_t index) {
    host_.add_to_mark(program_name(chain.steps[index].program.pick(host_.design_code())));
}

// The program of the marked chain at work: the one after the steps done.
std::string RunChains::program_at_work(const ChainMark& mark) {
    const std::vector<std::string> programs = chain_programs(mark.id, mark.code);
    return programs[std::min(mark.steps_done, programs.size() - 1)];
}

std::string RunChains::engine_at_work_message(const ChainMark& mark, const std::vector<ProcessId>& processes) const {
    return std::string("上次对本项目进行的计算“") + chain_name(mark.id).item + "”仍有程序在运行：\r\n程序 " +
           program_at_work(mark) + "（" + process_list(processes) + "）。\r\n"
           "它不是由这次启动的本程序启动的，启动它的本程序已经结束。\r\n";
}

std::string RunChains::other_launcher_message(const ChainMark& mark, ProcessId launcher) const {
    return std::string("另一个 VYM_6.2（") + project::process_named(launcher) +
           "）正在对本项目进行计算“" + chain_name(mark.id).item + "”，\r\n";
}

// The chain mark could not be made: without it another launcher would not see the chain.
std::string RunChains::mark_not_made_message(const std::string& why) const {
    return "文件 " + mark_path() + " 无法写入（" + why + "）！\r\n"
           "计算进行时本程序在这个文件中标明本项目正在计算，不能写入它就不能进行计算；\r\n"
           "请删除该文件或将它改名之后再试。";
}

std::string RunChains::cut_chain_message(const ChainMark& mark) const {
    const ChainSpec& chain = chain_spec(mark.id);
    const std::string item = std::string("“") + chain_name(mark.id).item + "”";
    if (!mark.set_aside.empty()) return "上次对本项目进行的计算" + item + "没有完成：\r\n" + set_aside_told(mark);
    return "上次对本项目进行的计算" + item + "没有完成：\r\n" + "它的 " + std::to_string(chain.steps.size()) +
           " 步中完成了 " + std::to_string(mark.steps_done) + " 步。\r\n" +
           results_held(chain, mark.steps_done, mark.code, item);
}

void RunChains::report_cut_chain() {
    forget_ended_programs();
    if (!started_.empty() || any_chain_in_progress()) return;
    const std::optional<ChainMark> mark = read_mark(host_.project_stem());
    if (!mark) return;
    if (const auto holder = host_.mark_held_elsewhere(mark_path())) {
        host_.message(other_launcher_message(*mark, *holder) + "请等待它结束之后再进行计算或修改数据。");
        return;
    }
    if (const auto engines = host_.engines_at_work(host_.project_folder())) {
        host_.message(engine_at_work_message(*mark, *engines) + "请等待它结束之后再进行计算或修改数据。");
        return;
    }
    host_.message(cut_chain_message(*mark));
}

bool RunChains::start_tendon_estimate() {
    if (!begin_command()) return false;
    if (!host_.path_exists(project_file(".CB2")))
        return refuse("必须在[使用荷载计算]\\[首次计算]或[调整中墩偏心]之后运行[估计钢索根数]");
    return arm(ChainId::TendonEstimateRun, {"trs1.dat", "trsk.dat"});
}

bool RunChains::start_service_load(bool first) {
    if (!begin_command()) return false;
    if (!arm(ChainId::ServiceLoadRun, {"hob.dat", "tuz.dat", "wul.dat", "mef.dat", "ry5.dat", "aub.dat"}))
        return false;
    FirstRun = first;
    begin_busy();
    return true;
}

bool RunChains::start_rc_reinforcement() {
    if (!begin_command()) return false;
    const std::string marker = host_.refresh_stage_marker();
    if (!host_.path_exists(project_file(".cb2")))
        return refuse("必须在完成了使用荷载计算之后，才能进行本项计算。\r\n\r\n"
                      "请选择菜单 [使用荷载计算]\\[首次计算]");
    if (marker == "YELMAT")
        return refuse("这是一个预应力梁，\r\n请选择菜单 [预应力计算]\\[强度计算]");
    if (!design_code_valid() || !arm(ChainId::RcReinforcementRun, {"fim.dat", "hul.dat"})) return false;
    begin_busy();
    return true;
}

bool RunChains::start_pressure_line() {
    if (!begin_command()) return false;
    for (const char* ext : {".0p1", ".0p2", ".0p5", ".0p9"}) {
        if (!host_.path_exists(project_file(ext)))
            return refuse("预应力计算的原始数据文件尚未生成！\r\n"
                          "请点选菜单项:原始数据\\新建或已建 PRE 文件");
    }
    if (!prestress_files_agree() || !arm(ChainId::PressureLineRun, kPressureLineLogs)) return false;
    begin_busy();
    return true;
}

bool RunChains::start_pressure_line_rerun() {
    if (!begin_command()) return false;
    if (!host_.path_exists(project_file(".act")))
        return refuse("尚未进行首次压力线计算！\r\n请点选菜单项:预应力计算\\首次计算压力线");
    if (!prestress_files_agree() || !arm(ChainId::PressureLineRerun, kPressureLineLogs)) return false;
    begin_busy();
    return true;
}

bool RunChains::start_stress_strength() {
    if (!begin_command()) return false;
    if (!host_.path_exists(project_file(".GEL")) || !host_.path_exists(project_file(".JX5")))
        return refuse("尚未计算压力线！\r\n请点选菜单项:预应力计算\\首次或再次计算压力线");
    if (!design_code_valid() || !prestress_files_agree() || !arm(ChainId::StressStrengthRun, {"fauk.dat"})) return false;
    begin_busy();
    return true;
}

std::string RunChains::log_path(const StepSpec& step) const {
    return join(host_.project_folder(), step.log);
}

std::string RunChains::project_file(std::string_view extension) const {
    return host_.project_stem() + std::string(extension);
}

}  // namespace launcher
