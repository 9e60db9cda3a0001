// Run-time errors and STOP of the Fortran-style runtime.
//
// A run-time error (index out of bounds, read error, end of file, missing OLD file, a
// floating-point trap) ends the engine at once: the runtime throws RuntimeError, the engine
// main wrapper (engines/shared) prints its message on standard error and in the engine's log
// and exits with kRuntimeErrorStatus, without the stop line. STOP n throws Stop, which ends the
// engine with status n.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ftn {

// Exit status of an engine ended by a run-time error.
inline constexpr int kRuntimeErrorStatus = 2;

class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// STOP n. Carries the status; the wrapper exits with it.
class Stop {
public:
    explicit Stop(int code) : code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// Ends the engine with a run-time error naming what failed.
[[noreturn]] void fail(const std::string& what);

// STOP n: ends the engine with status n (STOP alone is stop(0)).
[[noreturn]] void stop(int code = 0);

// Floating-point traps are held while the runtime itself converts numbers (a value in a file
// that overflows is a read error, not a trap). Restores the caller's trap mask on exit.
namespace detail {
// Writes the records that the units still hold to their files, at a trap (units.cpp); not
// those of held result files, which the trap discards.
void write_pending_records() noexcept;
// Removes the part files of held results at a trap, unless they are to be kept (held.cpp).
void discard_held_results_at_trap() noexcept;
// Writes records (code page 936) after the last one of a sequential formatted unit, at a trap;
// only calls that are safe in a signal handler (units.cpp).
void write_last_records(int unit, std::string_view first, const std::vector<std::string>& more) noexcept;
}  // namespace detail

class QuietFloatingPoint {
public:
    QuietFloatingPoint();
    ~QuietFloatingPoint();
    QuietFloatingPoint(const QuietFloatingPoint&) = delete;
    QuietFloatingPoint& operator=(const QuietFloatingPoint&) = delete;

private:
    int saved_mask_;
};

// Turns on the traps for division by zero, overflow and invalid operations and installs a
// SIGFPE handler that ends the program as a run-time error naming the trap (integer division
// by zero included). The records the units still hold reach their files; held results are
// discarded. With a log unit, the trap is told there too, as the record " run-time error: ...",
// as other run-time errors are, followed by the records given to add_trap_record.
void enable_floating_point_traps(int log_unit = -1);

// A list-directed record (a blank, then the text) that a trap writes to the log after its own,
// in the order given: what the run's failure left undone or removed.
void add_trap_record(std::string_view text);

}  // namespace ftn
