// Code page 936 (GBK) <-> UTF-8.
//
// Every text file of the suite is stored in code page 936; every string in memory is UTF-8.
// Conversion happens only at file I/O. Bytes or characters that have no counterpart are
// never dropped or replaced: the conversion throws CodepageError naming the offending place.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cp936 {

class CodepageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether the text is plain ASCII, which code page 936 and UTF-8 both keep as it is.
bool ascii(std::string_view text);

// UTF-8 text to its code-page-936 bytes. Throws CodepageError for invalid UTF-8 or a
// character that code page 936 cannot represent.
std::string encode(std::string_view utf8);
// The same bytes without a copy: the text itself when it is plain ASCII, else bytes kept by
// the converter, valid until its next conversion on this thread.
std::string_view encode_view(std::string_view utf8);

// Code-page-936 bytes to UTF-8. Throws CodepageError for a byte sequence that is not
// valid code page 936 (including a lead byte cut off at the end).
std::string decode(std::string_view bytes);

// Number of bytes the UTF-8 text takes in code page 936 ("墩台 " is 5).
std::size_t byte_length(std::string_view utf8);

}  // namespace cp936
