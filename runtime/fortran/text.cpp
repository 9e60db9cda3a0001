#include "runtime/fortran/text.h"

#include "runtime/fortran/error.h"
#include "runtime/text/codepage.h"

namespace ftn {
namespace detail {

std::string to_cp936(std::string_view utf8) { return std::string(to_cp936_view(utf8)); }

std::string_view to_cp936_view(std::string_view utf8) {
    try {
        return cp936::encode_view(utf8);
    } catch (const cp936::CodepageError& e) {
        fail(std::string("text \"") + std::string(utf8) + "\" cannot be written in code page 936 (" + e.what() + ")");
    }
}

std::string from_cp936(std::string_view bytes) {
    try {
        return cp936::decode(bytes);
    } catch (const cp936::CodepageError& e) {
        fail(std::string("bytes that are not code page 936 text: ") + e.what());
    }
}

namespace {
bool is_lead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
}  // namespace

std::size_t whole_chars(std::string_view bytes, std::size_t n) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t len = (is_lead(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size()) ? 2 : 1;
        if (i + len > n) break;
        i += len;
    }
    return i;
}

std::string cut_field(std::string_view record, std::size_t from, std::size_t n) {
    std::string out(n, ' ');
    // Walk the record from its start: a trail byte can only be told from a single byte by
    // knowing where the characters begin.
    std::size_t i = 0;
    const std::size_t end = from + n;
    while (i < record.size() && i < end) {
        std::size_t len = (is_lead(static_cast<unsigned char>(record[i])) && i + 1 < record.size()) ? 2 : 1;
        if (i >= from && i + len <= end) {
            out.replace(i - from, len, record.substr(i, len));
        }
        // A character straddling either boundary leaves its inside half as the blank already there.
        i += len;
    }
    return out;
}

}  // namespace detail

std::string blanks(std::size_t n) { return std::string(n, ' '); }

std::string pad(std::string_view utf8, std::size_t n) {
    return detail::from_cp936(detail::cut_field(detail::to_cp936(utf8), 0, n));
}

std::string bytes(std::string_view utf8, std::size_t first, std::size_t last) {
    if (first < 1 || last < first) return std::string();
    return detail::from_cp936(detail::cut_field(detail::to_cp936(utf8), first - 1, last - first + 1));
}

std::string trim(std::string_view utf8) {
    std::size_t n = utf8.size();
    while (n > 0 && utf8[n - 1] == ' ') --n;
    return std::string(utf8.substr(0, n));
}

std::size_t width(std::string_view utf8) { return detail::to_cp936_view(utf8).size(); }

}  // namespace ftn
