#include "runtime/fortran/error.h"

#include <unistd.h>

#include <cfenv>
#include <csignal>
#include <cstring>

#include "runtime/fortran/text.h"

namespace ftn {

void fail(const std::string& what) { throw RuntimeError(what); }

void stop(int code) { throw Stop(code); }

namespace {
constexpr int kTraps = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// The unit the trap is told in, when there is one, and the records it writes there after its own.
int trap_log_unit = -1;
std::vector<std::string> trap_records;

void write_stderr(const char* text) {
    ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Only async-signal-safe calls: write, pwrite (the records the units still hold), unlink (the
// results held back) and _exit.
void on_sigfpe(int, siginfo_t* info, void*) {
    detail::write_pending_records();
    detail::discard_held_results_at_trap();
    const char* what = "floating-point exception";
    switch (info->si_code) {
        case FPE_FLTDIV: what = "floating-point division by zero"; break;
        case FPE_FLTOVF: what = "floating-point overflow"; break;
        case FPE_FLTINV: what = "floating-point invalid operation"; break;
        case FPE_INTDIV: what = "integer division by zero"; break;
        case FPE_INTOVF: what = "integer overflow"; break;
        default: break;
    }
    write_stderr("run-time error: ");
    write_stderr(what);
    write_stderr("\n");
    if (trap_log_unit >= 0) {
        // A list-directed record: a blank before the text.
        char record[64] = " run-time error: ";
        std::strncat(record, what, sizeof record - std::strlen(record) - 1);
        detail::write_last_records(trap_log_unit, record, trap_records);
    }
    _exit(kRuntimeErrorStatus);
}
}  // namespace

QuietFloatingPoint::QuietFloatingPoint() : saved_mask_(fegetexcept()) {
    fedisableexcept(FE_ALL_EXCEPT);
}

QuietFloatingPoint::~QuietFloatingPoint() {
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(saved_mask_);
}

void add_trap_record(std::string_view text) { trap_records.push_back(" " + detail::to_cp936(text)); }

void enable_floating_point_traps(int log_unit) {
    trap_log_unit = log_unit;
    trap_records.clear();
    struct sigaction action {};
    action.sa_sigaction = on_sigfpe;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGFPE, &action, nullptr);
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(kTraps);
}

}  // namespace ftn
