// The six run chains of the launcher as data: every step with its program, its log, its
// position values and what it does at launch, while it polls, at success and at failure.
//
// A chain position is a signed 16-bit integer. For one step it means:
//   launch          the step's program is to be started at the next handling of the chain;
//   first..last     the program was started; the value minus first is the number of counted polls;
//   last + 1        the step has ended and is decided in the same tick;
//   anything else   the chain is idle.
// The values are the sequencer's own and appear in the run log ("sta(5)=-20 "), so
// they are kept exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/core/unmet_checks.h"

namespace launcher {

// The six chains, in the order the timers handle them: Timer2 handles ServiceLoadRun, Timer3
// the other five in this order.
enum class ChainId : uint8_t {
    ServiceLoadRun,
    RcReinforcementRun,
    TendonEstimateRun,
    PressureLineRun,
    PressureLineRerun,
    StressStrengthRun,
};

// Where a step keeps its position: one of the chain position members of the main window.
enum class Slot : uint8_t {
    ServiceLoadFirstPos,
    ServiceLoadPos,
    RcPos,
    TendonPos,
    Sta2,  // sta(2): first step of PressureLineRun
    Sta3,  // sta(3): its later steps
    Sta5,  // sta(5): PressureLineRerun
    Sta6,  // sta(6): StressStrengthRun
};
inline constexpr size_t kSlotCount = static_cast<size_t>(Slot::Sta6) + 1;

// A text that may depend on the code edition: `old_code` for DesignCode 0, `new_code` (when
// given) for DesignCode 1. A step with one program leaves `new_code` empty.
struct ByEdition {
    const char* old_code = nullptr;
    const char* new_code = nullptr;

    const char* pick(int16_t design_code) const {
        return design_code == 1 && new_code != nullptr ? new_code : old_code;
    }
    bool chooses_by_edition() const { return new_code != nullptr; }
};

enum class BarAtLaunch : uint8_t { Keep, Show, Hide };

// What a counted poll does to the progress bar.
enum class BarWhilePolling : uint8_t {
    Keep,
    PollCount,  // the bar shows the number of polls counted so far
    Add20,      // every counted poll adds 20 (refused beyond 100)
};

// A line written to the run log just before the program is started.
enum class RunLogAtLaunch : uint8_t {
    None,
    ProgramName,  // the program file name as spelled
    DesignCode,   // "Code=" and DesignCode printed as a number
};

struct StepSpec {
    Slot slot;
    ByEdition program;            // program file in the program folder, as spelled ("hob.exe")
    const char* log;              // log file in the project folder ("hob.dat")
    int16_t launch;
    int16_t first;
    int16_t last;
    int16_t bar_at_success = 0;   // amount added to the bar at success; 0: no advance
    ByEdition failure_message{};  // no message box when empty
    const char* second_failure_message = nullptr;
    const char* failure_kind = "ERROR";  // kind code under which the failing log is shown

    BarAtLaunch bar_at_launch = BarAtLaunch::Keep;
    int16_t bar_value_at_launch = -1;  // -1: the value is left alone
    bool delete_log_at_launch = false;
    // A project file (by its extension) removed before the program starts, so that the program
    // does not take the result of an earlier run for this run's.
    const char* remove_before_start = nullptr;
    RunLogAtLaunch run_log_at_launch = RunLogAtLaunch::None;
    ByEdition run_log_after_start{};

    BarWhilePolling bar_while_polling = BarWhilePolling::Keep;

    bool keep_log_at_success = false;
    ByEdition run_log_at_success{};
};

// A report whose unmet checks the chain's end message counts, with the menu item that shows it.
struct CheckedReport {
    ByEdition extension;  // ".773"; by the code edition where it names two
    CheckMarks marks;
    const char* menu;     // "[普通配筋]\\[配筋计算结果]"
};

struct ChainSpec {
    ChainId id;
    std::span<const StepSpec> steps;
    int16_t failed = 0;           // position of the failing step's slot after a failure
    int16_t closing = 0;          // position after the last step's success
    int16_t first_step_done = 0;  // a first step with a slot of its own leaves it at this value
    bool last_failure_closes = false;        // a failed last step leaves `closing`, not `failed`
    bool failure_clears_every_slot = false;  // a failure makes every slot of the chain `failed`
    bool hides_bar_at_failure = false;
    bool stops_busy_indicator = true;        // the chain sets BusyTicks to 0 when it ends
    bool bar_from_zero = false;              // the command sets the bar to 0 as the chain starts
    const char* end_message = nullptr;       // shown when the last step succeeds
    const char* end_message_recalculation = nullptr;  // ServiceLoadRun started by "再次计算"
    const char* result_extension = nullptr;  // shown in the text viewer after the end message
    const char* result_kind = nullptr;
    const char* position_run_log = nullptr;  // after every success: this text and the position
    std::span<const CheckedReport> reports{};  // the end message counts their unmet checks
};

const ChainSpec& chain_spec(ChainId id);

// The programs a chain starts, in order, as the program folder names them ("hob", "yelmat",
// "zonx_2"): where a step chooses by the code edition, the program of `design_code`. The one
// list of the chains' orders that the tests and the fuzz targets take theirs from.
std::vector<std::string> chain_programs(ChainId id, int16_t design_code = 0);

// A program as the program folder and the messages name it: the spelling of a table in lower
// case, without ".exe" ("YELMAT" and "hob.exe" are "yelmat" and "hob").
std::string program_name(std::string_view spelled);

}  // namespace launcher
