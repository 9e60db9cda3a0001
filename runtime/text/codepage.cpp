#include "runtime/text/codepage.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <unordered_map>
#include <iconv.h>

namespace cp936 {
namespace {

// A conversion descriptor, opened once per direction and thread (opening one costs more than
// converting a record), set back to its initial state for every conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)), to_(to), from_(from) {}
    ~Converter() {
        if (available()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t ready() {
        if (!available())
            throw CodepageError(std::string("code page conversion ") + from_ + " -> " + to_ + " is not available");
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

private:
    bool available() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
    const char* to_;
    const char* from_;
};

// One conversion with iconv, without transliteration or skipping: any failure throws.
std::string convert(std::string_view in, Converter& converter, const char* what) {
    if (ascii(in)) return std::string(in);
    iconv_t cd = converter.ready();
    std::string out;
    out.resize(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    while (src_left > 0) {
        std::size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
        if (rc != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            std::size_t used = out.size() - dst_left;
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dst_left = out.size() - used;
            continue;
        }
        std::size_t offset = in.size() - src_left;
        const char* reason = errno == EINVAL ? "incomplete character at the end" : "no counterpart";
        throw CodepageError(std::string(what) + ": " + reason + " at byte " + std::to_string(offset));
    }
    out.resize(out.size() - dst_left);
    return out;
}

}  // namespace

bool ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string encode(std::string_view utf8) { return std::string(encode_view(utf8)); }

std::string_view encode_view(std::string_view utf8) {
    thread_local Converter to_cp936("CP936", "UTF-8");
    if (ascii(utf8)) return utf8;
    // The engines write the same labels and headings over and over: short texts are converted
    // once and remembered (a bounded table, emptied when full); a long text is kept until the
    // next conversion.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    thread_local std::unordered_map<std::string, std::string, Hash, std::equal_to<>> remembered;
    thread_local std::string long_text;
    constexpr std::size_t kShort = 256, kRemembered = 4096;
    if (utf8.size() > kShort) return long_text = convert(utf8, to_cp936, "text cannot be written in code page 936");
    if (auto found = remembered.find(utf8); found != remembered.end()) return found->second;
    std::string bytes = convert(utf8, to_cp936, "text cannot be written in code page 936");
    if (remembered.size() >= kRemembered) remembered.clear();
    return remembered.emplace(std::string(utf8), std::move(bytes)).first->second;
}

std::string decode(std::string_view bytes) {
    thread_local Converter from_cp936("UTF-8", "CP936");
    return convert(bytes, from_cp936, "bytes are not code page 936");
}

std::size_t byte_length(std::string_view utf8) { return encode_view(utf8).size(); }

}  // namespace cp936
