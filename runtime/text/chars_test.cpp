#include "runtime/text/chars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text {
namespace {

TEST(Chars, CaseFoldsOnlyAsciiLetters) {
    EXPECT_EQ(ascii_upper("a01.bm4 墩台z"), "A01.BM4 墩台Z");
    EXPECT_EQ(ascii_lower("A01.BM4 墩台Z[@"), "a01.bm4 墩台z[@");
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    for (const Case& c : std::vector<Case>{{"qorvi", "QORVI", true},
                                           {"Vym_6.2", "vym_6.2", true},
                                           {"墩台a", "墩台A", true},
                                           {"ab", "abc", false},
                                           {"[", "{", false},   // '[' + 32 is '{': not a letter
                                           {"@", "`", false},
                                           {"", "", true}}) {
        EXPECT_EQ(equal_ignoring_case(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

TEST(Chars, WalksUtf8Characters) {
    struct Case {
        std::string text;
        std::vector<char32_t> codes;
        std::vector<size_t> lengths;
    };
    const std::vector<Case> cases = {
        {"a墩", {U'a', U'墩'}, {1, 3}},
        {"é€𝄞", {0xE9, 0x20AC, 0x1D11E}, {2, 3, 4}},
        {"\xE5\xA2", {0xE5, 0xA2}, {1, 1}},          // a cut-off sequence: stray bytes
        {"\x80z", {0x80, U'z'}, {1, 1}},             // a continuation byte alone
        {"\xFF", {0xFF}, {1}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> codes;
        std::vector<size_t> lengths;
        for (size_t at = 0; at < c.text.size();) {
            const Utf8Char ch = char_at(c.text, at);
            codes.push_back(ch.code);
            lengths.push_back(ch.length);
            at += ch.length;
        }
        EXPECT_EQ(codes, c.codes) << c.text;
        EXPECT_EQ(lengths, c.lengths) << c.text;
        EXPECT_EQ(char_count(c.text), c.codes.size()) << c.text;
    }
    EXPECT_EQ(byte_offset("墩台 12", 2), 6u);
    EXPECT_EQ(byte_offset("墩台", 5), 6u);
    for (char32_t code : {U'a', char32_t{0xE9}, U'墩', char32_t{0x1D11E}}) {
        const std::string s = utf8(code);
        EXPECT_EQ(char_at(s, 0).code, code);
        EXPECT_EQ(char_at(s, 0).length, s.size());
        EXPECT_TRUE(char_at(s, 0).well_formed);
    }
}

}  // namespace
}  // namespace text
