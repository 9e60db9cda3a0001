#include "runtime/text/codepage.h"

#include <cerrno>
#include <iconv.h>

namespace cp936 {
namespace {

// One conversion with iconv, without transliteration or skipping: any failure throws.
std::string convert(std::string_view in, const char* to, const char* from, const char* what) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw CodepageError(std::string("code page conversion ") + from + " -> " + to + " is not available");
    }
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
        iconv_close(cd);
        const char* reason = errno == EINVAL ? "incomplete character at the end" : "no counterpart";
        throw CodepageError(std::string(what) + ": " + reason + " at byte " + std::to_string(offset));
    }
    iconv_close(cd);
    out.resize(out.size() - dst_left);
    return out;
}

}  // namespace

std::string encode(std::string_view utf8) {
    return convert(utf8, "CP936", "UTF-8", "text cannot be written in code page 936");
}

std::string decode(std::string_view bytes) {
    return convert(bytes, "UTF-8", "CP936", "bytes are not code page 936");
}

std::size_t byte_length(std::string_view utf8) { return encode(utf8).size(); }

}  // namespace cp936
