// Characters of the suite's texts: ASCII case folding and the walk over UTF-8 characters.
//
// Case is folded for the letters A-Z / a-z only, as VB's UCase/LCase and the file lookup do;
// every other byte (the bytes of Chinese characters) stays as it is. A UTF-8 character is a
// lead byte and its continuation bytes; a byte that does not start a well-formed sequence is
// taken as a character of its own, so a text that is not UTF-8 is still walked byte by byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string ascii_upper(std::string_view s);
std::string ascii_lower(std::string_view s);
// Whether two texts are equal when A-Z and a-z are taken as the same letters.
bool equal_ignoring_case(std::string_view a, std::string_view b);

constexpr bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One character of a UTF-8 text.
struct Utf8Char {
    char32_t code = 0;      // the code point; for a stray byte, the byte itself
    std::size_t length = 0; // bytes it takes (1 for a stray byte)
    bool well_formed = false;
};

// The character that begins at byte `at` (at < s.size()).
Utf8Char char_at(std::string_view s, std::size_t at);
// The number of characters of a text.
std::size_t char_count(std::string_view s);
// The byte offset of character `index` (0-based); s.size() when the text is shorter.
std::size_t byte_offset(std::string_view s, std::size_t index);
// One code point as UTF-8.
std::string utf8(char32_t code);

}  // namespace text
