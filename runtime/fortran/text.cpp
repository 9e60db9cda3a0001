#include "runtime/fortran/text.h"

#include <algorithm>

#include "runtime/fortran/error.h"
#include "runtime/text/codepage.h"

namespace ftn {
namespace detail {
namespace {

bool is_lead(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x81 && b <= 0xFE;
}

// A half character in UTF-8 is the three bytes of its code point U+DC00 + byte (first half) or
// U+DD00 + byte (second half): 0xED, then 0xB0-0xB3 or 0xB4-0xB7 with the byte's top two bits,
// then 0x80 with its low six bits.
std::string half_character(char byte, bool first) {
    const auto b = static_cast<unsigned char>(byte);
    return {'\xED', static_cast<char>((first ? 0xB0 : 0xB4) | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
}

// Where the next half character begins from byte `from` on, or npos.
std::size_t find_half(std::string_view utf8, std::size_t from) {
    for (std::size_t at = utf8.find('\xED', from); at != std::string_view::npos; at = utf8.find('\xED', at + 1)) {
        const auto second = at + 2 < utf8.size() ? static_cast<unsigned char>(utf8[at + 1]) : 0u;
        if (second >= 0xB0 && second <= 0xB7) return at;
    }
    return std::string_view::npos;
}

// The code-page-936 bytes of a text without half characters.
std::string_view whole_cp936_view(std::string_view utf8) {
    try {
        return cp936::encode_view(utf8);
    } catch (const cp936::CodepageError& e) {
        fail(std::string("text \"") + std::string(utf8) + "\" cannot be written in code page 936 (" + e.what() + ")");
    }
}

// Whether the half characters a and b, b right after a, are the two halves of one character.
bool rejoin(const Half& a, const Half& b, std::string_view bytes) {
    if (!a.first || b.first || b.at != a.at + 1) return false;
    try {
        cp936::decode(bytes.substr(a.at, 2));
        return true;
    } catch (const cp936::CodepageError&) {
        return false;
    }
}

}  // namespace

Cp936Text encode_text(std::string_view utf8) {
    Cp936Text text;
    std::size_t at = 0;
    for (std::size_t h = find_half(utf8, 0); h != std::string_view::npos; h = find_half(utf8, at)) {
        text.bytes += whole_cp936_view(utf8.substr(at, h - at));
        const auto second = static_cast<unsigned char>(utf8[h + 1]), third = static_cast<unsigned char>(utf8[h + 2]);
        text.halves.push_back({text.bytes.size(), second < 0xB4});
        text.bytes += static_cast<char>(((second & 0x03) << 6) | (third & 0x3F));
        at = h + 3;
    }
    text.bytes += whole_cp936_view(utf8.substr(at));
    return text;
}

std::string decode_text(std::string_view bytes, std::span<const Half> halves) {
    std::string text;
    std::size_t at = 0;
    for (const Half& h : halves) {
        text += from_cp936(bytes.substr(at, h.at - at));
        text += half_character(bytes[h.at], h.first);
        at = h.at + 1;
    }
    return text + from_cp936(bytes.substr(at));
}

Cp936Text cut_field(std::string_view bytes, std::span<const Half> halves, std::size_t from, std::size_t n) {
    Cp936Text out{std::string(n, ' '), {}};
    const std::size_t end = from + n;
    // Walk from the first byte: a trail byte can only be told from a single byte by knowing
    // where the characters begin.
    // A half held at i, or at i + 1 after it; two halves of one character are that character.
    std::size_t h = 0;
    auto half_at = [&](std::size_t k, std::size_t at) { return k < halves.size() && halves[k].at == at ? &halves[k] : nullptr; };
    for (std::size_t i = 0; i < bytes.size() && i < end;) {
        while (h < halves.size() && halves[h].at < i) ++h;
        const Half* held = half_at(h, i);
        const Half* next = half_at(held ? h + 1 : h, i + 1);
        const bool pair = held ? next && rejoin(*held, *next, bytes)
                               : is_lead(bytes[i]) && i + 1 < bytes.size() && !next;
        const std::size_t len = pair ? 2 : 1;
        const bool cut = pair && (i < from || i + len > end);
        for (std::size_t k = std::max(i, from); k < std::min(i + len, end); ++k) {
            out.bytes[k - from] = bytes[k];
            if (held && !pair) out.halves.push_back({k - from, held->first});
            if (cut) out.halves.push_back({k - from, k == i});
        }
        i += len;
    }
    return out;
}

void join_halves(std::string& bytes, std::vector<Half>& halves) {
    std::sort(halves.begin(), halves.end(), [](const Half& a, const Half& b) { return a.at < b.at; });
    for (std::size_t k = 0; k < halves.size(); ++k) {
        if (k + 1 < halves.size() && rejoin(halves[k], halves[k + 1], bytes)) {
            ++k;
            continue;
        }
        bytes[halves[k].at] = ' ';
    }
    halves.clear();
}

std::string to_cp936(std::string_view utf8) { return std::string(to_cp936_view(utf8)); }

std::string_view to_cp936_view(std::string_view utf8) {
    if (find_half(utf8, 0) == std::string_view::npos) return whole_cp936_view(utf8);
    thread_local std::string bytes;
    bytes = encode_text(utf8).bytes;
    return bytes;
}

std::string from_cp936(std::string_view bytes) {
    try {
        return cp936::decode(bytes);
    } catch (const cp936::CodepageError& e) {
        fail(std::string("bytes that are not code page 936 text: ") + e.what());
    }
}

}  // namespace detail

std::string blanks(std::size_t n) { return std::string(n, ' '); }

std::string pad(std::string_view utf8, std::size_t n) { return bytes(utf8, 1, n); }

std::string bytes(std::string_view utf8, std::size_t first, std::size_t last) {
    if (first < 1 || last < first) return std::string();
    const detail::Cp936Text text = detail::encode_text(utf8);
    const detail::Cp936Text field = detail::cut_field(text.bytes, text.halves, first - 1, last - first + 1);
    return detail::decode_text(field.bytes, field.halves);
}

std::string trim(std::string_view utf8) {
    std::size_t n = utf8.size();
    while (n > 0 && utf8[n - 1] == ' ') --n;
    return std::string(utf8.substr(0, n));
}

std::size_t width(std::string_view utf8) { return detail::to_cp936_view(utf8).size(); }

std::string whole_characters(std::string_view utf8) {
    detail::Cp936Text text = detail::encode_text(utf8);
    detail::join_halves(text.bytes, text.halves);
    return detail::from_cp936(text.bytes);
}

}  // namespace ftn
