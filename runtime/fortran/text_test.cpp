#include "runtime/fortran/text.h"

#include <gtest/gtest.h>

namespace ftn {
namespace {

TEST(CharacterFields, WidthsCountBytesOfCodePage936) {
    EXPECT_EQ(width("墩台 "), 5u);
    EXPECT_EQ(width("ZELMAT  运行结果"), 16u);
    struct Case { const char* text; std::size_t n; const char* out; };
    for (const Case& c : std::vector<Case>{
             {"WK", 4, "WK  "}, {"ABCDE", 4, "ABCD"}, {"墩台", 4, "墩台"}, {"", 2, "  "}}) {
        EXPECT_EQ(pad(c.text, c.n), c.out) << c.text << " " << c.n;
    }
    EXPECT_EQ(bytes("ZELMAT  运行结果", 1, 6), "ZELMAT");
    EXPECT_EQ(bytes("ZELMAT  运行结果", 9, 12), "运行");
    EXPECT_EQ(bytes("AB", 2, 4), "B  ");
    EXPECT_EQ(trim("WK  "), "WK");
}

// A cut inside a double-byte character leaves each side its half: the widths stay, and the
// halves put side by side again are the character.
TEST(CharacterFields, HalvesOfACutCharacterComeTogetherAgain) {
    const std::string first = pad("墩台", 3), second = bytes("墩台号", 4, 6);
    EXPECT_EQ(width(first), 3u);
    EXPECT_EQ(width(second), 3u);
    EXPECT_EQ(detail::to_cp936(first + second), detail::to_cp936("墩台号"));
    EXPECT_EQ(pad(first + second, 7), "墩台号 ");
    EXPECT_EQ(bytes(first + second, 3, 4), "台");
    const std::string halves = bytes("ZELMAT  运行结果", 10, 11);  // a trail and a lead byte
    EXPECT_EQ(width(halves), 2u);
    EXPECT_EQ(bytes(halves + bytes("ZELMAT  运行结果", 12, 13), 2, 3), "行");
}

// A value as one record writes it: halves side by side are their character, a half alone is a
// blank (never half a character).
TEST(CharacterFields, WholeCharactersOfAValue) {
    const std::string first = pad("墩台", 3), second = bytes("墩台号", 4, 6);
    struct Case { std::string text, out; };
    for (const Case& c : std::vector<Case>{{first + second, "墩台号"},
                                           {first, "墩 "},
                                           {second, " 号"},
                                           {second + first, " 号墩 "},
                                           {"NB2   两跨", "NB2   两跨"}}) {
        EXPECT_EQ(whole_characters(c.text), c.out) << c.out;
        EXPECT_EQ(width(whole_characters(c.text)), width(c.text)) << c.out;
    }
}

}  // namespace
}  // namespace ftn
