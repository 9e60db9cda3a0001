// Character fields of the engines: widths count bytes of code page 936.
//
// Strings in memory are UTF-8; a CHARACTER*n variable is a UTF-8 string whose code-page-936
// form is n bytes long, blank-padded on the right ("墩台 " is a 5-byte field).
//
// Half characters: a field boundary that falls between the two bytes of a double-byte
// character cuts it as Fortran cuts bytes, each side keeping its half. A value holds such a
// half as one code point, U+DC00 + the byte for the first half and U+DD00 + the byte for the
// second (code points that no text decodes to), so that it keeps its width and gives its byte
// back when written: a title read as (2A16) and written as (2A16) comes out whole. In a record
// written, a half stays only where the other half of its character stands right beside it;
// a half left alone (or a pair that makes no character) is written as a blank. The same rule
// serves A fields on input and output, pad() and bytes(): "墩台" cut to 3 bytes is "墩" and
// the first half of 台, which written with A3 gives "墩 ".
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ftn {

// The UTF-8 text of n blanks.
std::string blanks(std::size_t n);

// CHARACTER*n assignment: the text cut or blank-padded to n bytes of code page 936.
std::string pad(std::string_view utf8, std::size_t n);

// Fortran substring TEXT(first:last), 1-based byte positions of the code-page-936 form;
// positions beyond the text read as blanks.
std::string bytes(std::string_view utf8, std::size_t first, std::size_t last);

// The text without trailing blanks (Fortran TRIM).
std::string trim(std::string_view utf8);

// Width in bytes of code page 936 (Fortran LEN of a field).
std::size_t width(std::string_view utf8);

// The text as one record writes it: two halves of one character side by side are that
// character again, and a half left alone (a character cut by the end of its field) is a
// blank. "墩台" cut to 3 bytes gives "墩 ".
std::string whole_characters(std::string_view utf8);

namespace detail {

// A half character among code-page-936 bytes: where it stands and which half it is.
struct Half {
    std::size_t at = 0;
    bool first = false;  // the lead byte of its character, else the trail byte
};

// Code-page-936 bytes and the half characters among them, in the order of their places.
struct Cp936Text {
    std::string bytes;
    std::vector<Half> halves;
};

// The bytes of a value: each half character gives its byte back.
Cp936Text encode_text(std::string_view utf8);
// The value of bytes whose half characters are the ones given.
std::string decode_text(std::string_view bytes, std::span<const Half> halves);
// Bytes [from, from+n) of code-page-936 bytes, blank-padded past their end. The characters
// are found by walking from the first byte; `halves` are the half characters among the bytes
// (none in a record read from a file), and two halves of one character side by side are that
// character again. A character cut by either end of the field leaves the half inside it as a
// half character.
Cp936Text cut_field(std::string_view bytes, std::span<const Half> halves, std::size_t from, std::size_t n);
// The halves of one written record (places in `bytes`, in any order): a first half followed
// right after by a second half, the two making one character, stay; every other half becomes
// a blank. `halves` is emptied.
void join_halves(std::string& bytes, std::vector<Half>& halves);

// UTF-8 -> code page 936 and back; failures are run-time errors naming the text. Half
// characters give their bytes.
std::string to_cp936(std::string_view utf8);
// The same bytes without a copy, valid until the next conversion (cp936::encode_view).
std::string_view to_cp936_view(std::string_view utf8);
std::string from_cp936(std::string_view bytes);

}  // namespace detail

}  // namespace ftn
