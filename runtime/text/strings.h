// String functions of the interactive programs. Strings are UTF-8; every count and position
// is in characters (code points), 1-based as in VB: Len("墩台 ") is 3.
// Blanks are ASCII blanks; UCase and LCase change the ASCII letters only.
// A negative length or a start below 1 is an invalid call: std::invalid_argument.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

int32_t Len(std::string_view s);
std::string Left(std::string_view s, int32_t length);
std::string Right(std::string_view s, int32_t length);
// Mid(s, start) is the rest from character `start`; empty when start lies past the end.
std::string Mid(std::string_view s, int32_t start);
std::string Mid(std::string_view s, int32_t start, int32_t length);

std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Position of the first occurrence of `find` in `s` at or after character `start`; 0 when
// there is none. An empty `find` gives `start` (when start is not past the end).
int32_t InStr(std::string_view s, std::string_view find);
int32_t InStr(int32_t start, std::string_view s, std::string_view find);

std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

std::string Space(int32_t count);
// `count` copies of the first character of `ch`.
std::string String(int32_t count, std::string_view ch);

// Code of the first character in code page 936 as a signed 16-bit number: an ASCII character
// gives its code ("+" is 43), a double-byte character (lead byte x 256 + trail byte) is
// negative ("墩" is -18731). Throws std::invalid_argument for an empty text and
// cp936::CodepageError for a character that code page 936 does not have.
int16_t Asc(std::string_view s);

}  // namespace vb
