#include "launcher/core/busy_indicator.h"

#include <limits>

namespace launcher {

std::optional<BusyFrame> busy_tick(int32_t& busy_ticks) {
    if (busy_ticks <= 0) return std::nullopt;
    if (busy_ticks < std::numeric_limits<int32_t>::max()) ++busy_ticks;
    const int position = busy_ticks % 12;
    // Tenths of a second are whole ticks, so the seconds are written from the integer count:
    // the same text as formatting ticks / 10 with "####0.0", without rounding questions.
    std::string caption = "  " + std::to_string(busy_ticks / 10) + "." +
                          std::to_string(busy_ticks % 10) + " 秒";
    return BusyFrame{position, (position + 11) % 12, std::move(caption)};
}

}  // namespace launcher
