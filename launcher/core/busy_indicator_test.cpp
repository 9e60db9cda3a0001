#include "launcher/core/busy_indicator.h"

#include <gtest/gtest.h>

#include <limits>

namespace launcher {
namespace {

TEST(BusyIndicator, StandsStillAtZeroOrLess) {
    for (int32_t ticks : {0, -5}) {
        int32_t t = ticks;
        EXPECT_FALSE(busy_tick(t).has_value());
        EXPECT_EQ(t, ticks);
    }
}

TEST(BusyIndicator, TurnsAndCountsTenthsOfSeconds) {
    struct Case { int32_t before; int position; int previous; const char* caption; };
    const Case cases[] = {
        {1, 2, 1, "  0.2 秒"},           // the first tick after a command
        {12, 1, 0, "  1.3 秒"},          // 12 -> 13 fills position 1, restores 0
        {23, 0, 11, "  2.4 秒"},         // 23 -> 24 fills position 0, restores 11
        {122, 3, 2, "  12.3 秒"},
        {32766, 7, 6, "  3276.7 秒"},    // the largest value of a 16-bit counter
        {32767, 8, 7, "  3276.8 秒"},    // and beyond it: still the true elapsed time
        {360000, 1, 0, "  36000.1 秒"},  // ten hours
    };
    for (const Case& c : cases) {
        int32_t t = c.before;
        const auto frame = busy_tick(t);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(t, c.before + 1);
        EXPECT_EQ(frame->position, c.position) << c.before;
        EXPECT_EQ(frame->previous, c.previous) << c.before;
        EXPECT_EQ(frame->caption, c.caption);
    }
}

TEST(BusyIndicator, StaysAtTheLargestValue) {
    int32_t t = std::numeric_limits<int32_t>::max();
    const auto frame = busy_tick(t);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(t, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace launcher
