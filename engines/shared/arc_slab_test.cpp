#include "engines/shared/arc_slab.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A slab 250 thick. Sloped 400 across and 300 down (L = 500): a horizontal cut runs
// 250 · 500 / 300 = 416.67 through it, shorter than the 500² / 400 = 625 between its ends.
// Standing upright the cut is the thickness; nearly level (1 mm down over 1,500 across) the cut
// would be 250 · 1,500 / 1 = 375,000 long and is held to the slab's reach, 1,500.0007, and a level
// slab gives its extent 1,500: the width goes over to level without a jump. At 200 down over
// 1,500 across the cut, 250 · 1,513.3 / 200 = 1,891.6, would leave the slab: 1,513.3² / 1,500.
TEST(ArcSlab, WidthOfAHorizontalCut) {
    struct Case {
        const char* what;
        float du, dv, T, width;
    };
    const Case cases[] = {
        {"sloped", 400, 300, 250, 250.0f * 500 / 300},
        {"sloped the other way round", -400, -300, 250, 250.0f * 500 / 300},
        {"standing", 0, 500, 250, 250},
        {"one millimetre from level", 1500, 1, 250, 1500.0007f},
        {"level", -1500, 0, 250, 1500},
        {"flat: the cut would leave the slab", 1500, 200, 250, (1500.0f * 1500 + 200 * 200) / 1500},
        {"no thickness", 400, 300, 0, 0},
        {"no length", 0, 0, 250, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(arc_slab_width(c.du, c.dv, c.T), c.width, 0.01f) << c.what;
}

}  // namespace
}  // namespace engine
