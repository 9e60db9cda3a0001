#include "structure_input/core/bundle.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "runtime/files/files.h"
#include "runtime/forms/app.h"
#include "runtime/text/codepage.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

const std::string kCrLf = "\r\n";

// The bytes of a file, or nullopt when it cannot be opened or a read fails.
std::optional<std::string> read_bytes(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(files::native_path(path).c_str(), "rb"), &std::fclose);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) bytes.append(buffer, n);
    if (std::ferror(in.get())) return std::nullopt;
    return bytes;
}

// Appends the records of a member, each ended by CR LF (a record may end in LF alone; a last
// record without an end gets one; an empty member adds nothing).
void append_records(std::string& out, const std::string& member) {
    size_t at = 0;
    while (at < member.size()) {
        size_t end = member.find('\n', at);
        std::string_view record = std::string_view(member).substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
        out.append(record);
        out += kCrLf;
        if (end == std::string::npos) break;
        at = end + 1;
    }
}

}  // namespace

std::string bundle_marker(std::string_view extension) {
    const std::string tag(extension.substr(extension.size() >= 3 ? extension.size() - 3 : 0));
    std::string marker;
    for (int i = 0; i < 5; ++i) marker += "===000===" + tag;
    return marker + "===V5.0==";
}

bool write_000() {
    StructureData& d = data();
    std::string bundle;
    for (int i = 1; i <= d.EXT.ubound(); ++i) {
        const std::string path = project_file(d.EXT(i));
        const std::optional<std::string> found = files::find_file(path);
        if (!found) continue;
        const std::optional<std::string> member = read_bytes(*found);
        if (!member) {
            forms::MsgBox(" 文件 " + path + " 无法读取，数据文件 " + d.MainName + ".000 未更新！");
            return false;
        }
        bundle += bundle_marker(d.EXT(i)) + kCrLf;
        try {
            bundle += cp936::encode(path) + kCrLf;
        } catch (const cp936::CodepageError&) {
            forms::MsgBox(" 文件名 " + path + " 含有无法保存的字符，数据文件 " + d.MainName + ".000 未更新！");
            return false;
        }
        append_records(bundle, *member);
    }
    bundle += std::string(kBundleEnd) + kCrLf;
    try {
        files::replace_file(project_file(".000"), bundle);
    } catch (const files::FileError& e) {
        forms::MsgBox(" 数据文件 " + d.MainName + ".000 无法写入：\r\n" + e.what());
        return false;
    }
    return true;
}

}  // namespace qorvi
