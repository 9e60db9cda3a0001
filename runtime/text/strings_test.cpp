#include "runtime/text/strings.h"

#include "runtime/text/codepage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Strings, CountCharactersNotBytes) {
    EXPECT_EQ(vb::Len(""), 0);
    EXPECT_EQ(vb::Len("墩台 "), 3);
    EXPECT_EQ(vb::Len("A01   示例：40+60+40m"), 18);

    struct Case { std::string actual; const char* expected; };
    const Case cases[] = {
        {vb::Left("墩台 12", 2), "墩台"},
        {vb::Left("墩台", 5), "墩台"},
        {vb::Left("墩台", 0), ""},
        {vb::Right("截面类型号", 3), "类型号"},
        {vb::Right("ab", 5), "ab"},
        {vb::Mid("===000===0A1", 10, 3), "0A1"},
        {vb::Mid("墩台中心截面", 3), "中心截面"},
        {vb::Mid("墩台中心截面", 3, 2), "中心"},
        {vb::Mid("墩台", 5), ""},
        {vb::Mid("墩台", 2, 9), "台"},
        {vb::Trim("  示例 T01  "), "示例 T01"},
        {vb::LTrim("  a b  "), "a b  "},
        {vb::RTrim("  a b  "), "  a b"},
        {vb::Trim("   "), ""},
        {vb::Trim("\t a\t"), "\t a\t"},  // only blanks are trimmed
        {vb::UCase("ab.0a9 墩z"), "AB.0A9 墩Z"},
        {vb::LCase("GuestTitle.DAT"), "guesttitle.dat"},
        {vb::Space(3), "   "},
        {vb::Space(0), ""},
        {vb::String(4, "="), "===="},
        {vb::String(2, "墩台"), "墩墩"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Strings, InStrGivesCharacterPositions) {
    struct Case { int32_t start; const char* s; const char* find; int32_t pos; };
    const Case cases[] = {
        {1, "依据规范:1", ":", 5},
        {1, "墩台 12  ====", "====", 8},
        {1, "abc", "x", 0},
        {2, "a,b,c", ",", 2},
        {3, "a,b,c", ",", 4},
        {1, "abc", "", 1},
        {3, "abc", "", 3},
        {4, "abc", "", 4},
        {5, "abc", "", 0},
        {9, "abc", "a", 0},
        {2, "台台台", "台", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::InStr(c.start, c.s, c.find), c.pos) << c.s << " " << c.find;
    EXPECT_EQ(vb::InStr("ZELMAT  运行结果", "结果"), 11);
}

TEST(Strings, AscGivesTheCodePageCodeSigned) {
    EXPECT_EQ(vb::Asc("+"), 43);
    EXPECT_EQ(vb::Asc("A1"), 65);
    EXPECT_EQ(vb::Asc("墩台"), -18731);   // 0xB6D5
    EXPECT_EQ(vb::Asc("，"), -23636);     // full-width comma 0xA3AC
    EXPECT_THROW(vb::Asc("한"), cp936::CodepageError);
}

TEST(Strings, InvalidCallsAreRefused) {
    EXPECT_THROW(vb::Left("ab", -1), std::invalid_argument);
    EXPECT_THROW(vb::Right("ab", -1), std::invalid_argument);
    EXPECT_THROW(vb::Mid("ab", 0), std::invalid_argument);
    EXPECT_THROW(vb::Mid("ab", 1, -1), std::invalid_argument);
    EXPECT_THROW(vb::InStr(0, "ab", "a"), std::invalid_argument);
    EXPECT_THROW(vb::Space(-1), std::invalid_argument);
    EXPECT_THROW(vb::String(2, ""), std::invalid_argument);
    EXPECT_THROW(vb::Asc(""), std::invalid_argument);
}

}  // namespace
