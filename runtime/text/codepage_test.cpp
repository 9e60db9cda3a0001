#include "runtime/text/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, RoundTripsChineseAndAscii) {
    struct Case { const char* utf8; const char* bytes; };
    const Case cases[] = {
        {"", ""},
        {"ABC 1.5", "ABC 1.5"},
        {"墩台 ", "\xB6\xD5\xCC\xA8 "},
        {"ZELMAT  运行结果", "ZELMAT  \xD4\xCB\xD0\xD0\xBD\xE1\xB9\xFB"},
        {"€", "\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp936::encode(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(cp936::decode(c.bytes), c.utf8) << c.utf8;
    }
    EXPECT_EQ(cp936::byte_length("墩台 "), 5u);
    EXPECT_EQ(cp936::byte_length("ZELMAT  运行结果"), 16u);
}

TEST(Codepage, RefusesWhatHasNoCounterpart) {
    // A lead byte cut off at the end, a byte that is no character, invalid UTF-8,
    // and a character outside code page 936 (a Korean syllable and an emoji).
    EXPECT_THROW(cp936::decode("AB\xB6"), cp936::CodepageError);
    EXPECT_THROW(cp936::decode("\xFF"), cp936::CodepageError);
    EXPECT_THROW(cp936::encode("\xC3"), cp936::CodepageError);
    EXPECT_THROW(cp936::encode("한"), cp936::CodepageError);
    EXPECT_THROW(cp936::encode("\xF0\x9F\x98\x80"), cp936::CodepageError);
}

// Conversions are remembered: repeating a text, passing the table's bound and a refused text
// asked for again must all give what a fresh conversion gives.
TEST(Codepage, RepeatedTextsConvertAsTheFirstTime) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5000; ++i) {
            const std::string text = "墩台" + std::to_string(i);
            ASSERT_EQ(cp936::encode(text), "\xB6\xD5\xCC\xA8" + std::to_string(i));
        }
        EXPECT_THROW(cp936::encode("墩한"), cp936::CodepageError);
    }
}

// The view gives encode's bytes: plain ASCII as the text itself, a short text from the table,
// a long one kept until the next conversion; a refused text throws as encode does.
TEST(Codepage, ViewsGiveTheBytesOfEncode) {
    const std::string ascii = "ABC 1.5";
    EXPECT_EQ(cp936::encode_view(ascii).data(), ascii.data());
    std::string long_text;
    for (int i = 0; i < 200; ++i) long_text += "墩";
    for (const std::string& text : {std::string("墩台 "), long_text, std::string("墩台 ")}) {
        const std::string viewed(cp936::encode_view(text));
        EXPECT_EQ(viewed, cp936::encode(text));
    }
    EXPECT_EQ(cp936::encode_view(long_text).size(), 400u);
    EXPECT_THROW(cp936::encode_view("墩한"), cp936::CodepageError);
}

}  // namespace
