#include "runtime/text/strings.h"

#include "runtime/text/chars.h"
#include "runtime/text/codepage.h"

#include <algorithm>

#include <stdexcept>

namespace vb {
namespace {

// Byte offset of character `index` (0-based), or s.size() when the text is shorter.
std::size_t byte_offset(std::string_view s, int32_t index) {
    return text::byte_offset(s, static_cast<std::size_t>(std::max(index, 0)));
}

void require(bool ok, const char* function) {
    if (!ok) throw std::invalid_argument(std::string("无效的过程调用或参数：") + function);
}

}  // namespace

int32_t Len(std::string_view s) {
    return static_cast<int32_t>(text::char_count(s));
}

std::string Left(std::string_view s, int32_t length) {
    require(length >= 0, "Left");
    return std::string(s.substr(0, byte_offset(s, length)));
}

std::string Right(std::string_view s, int32_t length) {
    require(length >= 0, "Right");
    const int32_t total = Len(s);
    return length >= total ? std::string(s) : std::string(s.substr(byte_offset(s, total - length)));
}

std::string Mid(std::string_view s, int32_t start) {
    require(start >= 1, "Mid");
    return std::string(s.substr(byte_offset(s, start - 1)));
}

std::string Mid(std::string_view s, int32_t start, int32_t length) {
    require(length >= 0, "Mid");
    return Left(Mid(s, start), length);
}

std::string LTrim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

int32_t InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

int32_t InStr(int32_t start, std::string_view s, std::string_view find) {
    require(start >= 1, "InStr");
    const std::size_t from = byte_offset(s, start - 1);
    if (start - 1 > Len(s)) return 0;
    const std::size_t at = s.find(find, from);
    return at == std::string_view::npos ? 0 : Len(s.substr(0, at)) + 1;
}

std::string UCase(std::string_view s) { return text::ascii_upper(s); }

std::string LCase(std::string_view s) { return text::ascii_lower(s); }

std::string Space(int32_t count) { return String(count, " "); }

std::string String(int32_t count, std::string_view ch) {
    require(count >= 0 && !ch.empty(), "String");
    const std::string_view first = ch.substr(0, byte_offset(ch, 1));
    std::string out;
    out.reserve(first.size() * static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) out += first;
    return out;
}

int16_t Asc(std::string_view s) {
    require(!s.empty(), "Asc");
    const std::string bytes = cp936::encode(s.substr(0, byte_offset(s, 1)));
    const unsigned lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return static_cast<int16_t>(lead);
    const unsigned code = lead * 256 + static_cast<unsigned char>(bytes[1]);
    return static_cast<int16_t>(static_cast<int32_t>(code) - 65536);
}

}  // namespace vb
