#include "runtime/fortran/text.h"

#include <gtest/gtest.h>

namespace ftn {
namespace {

TEST(CharacterFields, WidthsCountBytesOfCodePage936) {
    EXPECT_EQ(width("墩台 "), 5u);
    EXPECT_EQ(width("ZELMAT  运行结果"), 16u);
    struct Case { const char* text; std::size_t n; const char* out; };
    for (const Case& c : std::vector<Case>{
             {"WK", 4, "WK  "}, {"ABCDE", 4, "ABCD"}, {"墩台", 3, "墩 "}, {"墩台", 4, "墩台"}, {"", 2, "  "}}) {
        EXPECT_EQ(pad(c.text, c.n), c.out) << c.text << " " << c.n;
    }
    EXPECT_EQ(bytes("ZELMAT  运行结果", 1, 6), "ZELMAT");
    EXPECT_EQ(bytes("ZELMAT  运行结果", 9, 12), "运行");
    EXPECT_EQ(bytes("ZELMAT  运行结果", 10, 11), "  ");  // a trail and a lead byte: blanks
    EXPECT_EQ(bytes("ZELMAT  运行结果", 10, 12), " 行");
    EXPECT_EQ(bytes("AB", 2, 4), "B  ");
    EXPECT_EQ(trim("WK  "), "WK");
}

}  // namespace
}  // namespace ftn
