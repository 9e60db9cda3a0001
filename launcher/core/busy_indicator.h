// The busy indicator of the main window: a dot turning on a ring of twelve positions with the
// elapsed seconds of the run beside it, advanced by Timer4 every 100 ms.
//
// BusyTicks counts the ticks since a chain command set it to 1; 0 or less means the indicator
// stands still. It is a 32-bit counter: a 16-bit one would stop at 32767 ticks (54.6 minutes),
// and a long run, or a chain waiting for a program that never writes its log, must still show
// the true elapsed time. At the largest value it stays there (after some 6.8 years).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace launcher {

struct BusyFrame {
    int position;         // ring position to fill, 0 to 11 (angle position × 2π/12)
    int previous;         // ring position to restore, 0 to 11
    std::string caption;  // Label2: two blanks, the seconds as "####0.0", " 秒"
};

// One tick of Timer4: nothing while `busy_ticks` is 0 or less; otherwise counts the tick and
// gives what to draw.
std::optional<BusyFrame> busy_tick(int32_t& busy_ticks);

}  // namespace launcher
