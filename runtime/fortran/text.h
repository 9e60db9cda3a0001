// Character fields of the engines: widths count bytes of code page 936.
//
// Strings in memory are UTF-8; a CHARACTER*n variable is a UTF-8 string whose code-page-936
// form is n bytes long, blank-padded on the right ("墩台 " is a 5-byte field).
//
// Cut rule: a field boundary that falls between the two bytes of a double-byte character
// never yields half a character. The half that lies inside the field becomes a blank, so the
// field keeps its width in bytes ("墩台" cut to 3 bytes is "墩 "; the 3 bytes from byte 2 on
// are " 台"). The same rule serves A fields on input and output, pad() and bytes().
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

namespace detail {
// The number of bytes of the whole characters of code-page-936 bytes that fit in n bytes.
std::size_t whole_chars(std::string_view bytes, std::size_t n);
// Bytes [from, from+n) of a code-page-936 record, blank-padded past its end, with the cut
// rule applied at both ends. Returns code-page-936 bytes.
std::string cut_field(std::string_view record, std::size_t from, std::size_t n);
// UTF-8 -> code page 936 and back; failures are run-time errors naming the text.
std::string to_cp936(std::string_view utf8);
// The same bytes without a copy, valid until the next conversion (cp936::encode_view).
std::string_view to_cp936_view(std::string_view utf8);
std::string from_cp936(std::string_view bytes);
}  // namespace detail

}  // namespace ftn
