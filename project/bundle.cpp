#include "project/bundle.h"

#include <optional>
#include <string_view>

#include "project/naming.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"

namespace project {

namespace {

const std::string kCrLf = "\r\n";

std::string_view marker_head(BundleKind kind) { return kind == BundleKind::structure ? "===000" : "===pre"; }

bool is_marker(std::string_view record, std::string_view marker) { return record.starts_with(marker); }

// Characters 10 to 12 of a marker record.
std::string marker_tag(std::string_view record) {
    return record.size() >= 12 ? std::string(record.substr(9, 3)) : std::string();
}

bool valid_extension(std::string_view tag) {
    if (tag.size() != 3) return false;
    for (char c : tag) {
        const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

// Whether the packer writes an empty record before the member's marker (prestress bundles:
// .02P, .P2P and .05P).
bool empty_record_before(BundleKind kind, std::string_view tag) {
    return kind == BundleKind::prestress && (tag == "02P" || tag == "P2P" || tag == "05P");
}

struct Member {
    std::string extension;
    std::vector<std::string> records;
};

std::vector<std::string> split_bundle(const std::string& folder, const std::string& main_name, BundleKind kind,
                                      std::string_view extension, const std::string& missing_message,
                                      bool needs_marker_first) {
    const std::string_view marker = marker_head(kind);
    std::vector<std::string> messages;
    const std::string path = join_path(folder, main_name + "." + std::string(extension));
    if (!files::path_exists(path)) return {missing_message};
    const std::optional<RecordFile> bundle = read_record_file(path, messages);
    if (!bundle) return messages;
    const std::vector<std::string>& records = bundle->records;
    if (needs_marker_first && (records.empty() || !is_marker(records[0], marker))) return messages;

    std::vector<Member> members;
    Member* current = nullptr;   // nullptr: the records belong to no member and are skipped
    bool ended = false;
    for (size_t i = 0; i < records.size() && !ended; ++i) {
        if (!is_marker(records[i], marker)) {
            if (current) current->records.push_back(records[i]);
            continue;
        }
        const std::string tag = marker_tag(records[i]);
        // The empty record the packer put before this marker is not part of the member before
        // it: taking it along would add an empty record to that member at every split.
        if (current && empty_record_before(kind, tag) && !current->records.empty() && current->records.back().empty())
            current->records.pop_back();
        if (tag == "END") {
            ended = true;
        } else if (valid_extension(tag)) {
            members.push_back({tag, {}});
            current = &members.back();
            ++i;   // the member's path as packed
        } else {
            messages.push_back("文件 " + bundle->path + " 第 " + vb::CStr(static_cast<int32_t>(i + 1)) +
                               " 行的分隔标记没有三个字母或数字组成的扩展名，\r\n其后的数据没有分解");
            current = nullptr;
        }
    }
    if (!ended) {
        messages.push_back("文件 " + bundle->path + " 没有结束标记，可能不完整。\r\n没有分解该文件");
        return messages;
    }
    for (const Member& m : members) {
        const std::string target = join_path(folder, main_name + "." + m.extension);
        try {
            files::replace_file(target, join_records(m.records));
        } catch (const files::FileError& e) {
            messages.push_back("文件 " + target + " 不能写入：\r\n" + e.what());
            break;
        }
    }
    return messages;
}

}  // namespace

std::string bundle_marker(BundleKind kind, std::string_view extension) {
    const std::string tag(extension.substr(extension.size() >= 3 ? extension.size() - 3 : 0));
    const std::string head = std::string(marker_head(kind)) + "===";
    std::string marker;
    for (int i = 0; i < 5; ++i) marker += head + tag;
    return marker + (kind == BundleKind::structure ? "===V5.0==" : "===pre");
}

std::string bundle_end(BundleKind kind) {
    const std::string head(marker_head(kind));
    std::string marker;
    for (int i = 0; i < 5; ++i) marker += head + "===END";
    return marker + (kind == BundleKind::structure ? "===000===END===000" : "===pre");
}

std::string pack_bundle(BundleKind kind, const std::vector<BundleMember>& members) {
    std::string bundle;
    for (const BundleMember& m : members) {
        const std::string tag = m.extension.substr(m.extension.size() >= 3 ? m.extension.size() - 3 : 0);
        if (empty_record_before(kind, tag)) bundle += kCrLf;
        bundle += bundle_marker(kind, m.extension) + kCrLf;
        bundle += cp936::encode(m.path) + kCrLf;
        for (const std::string& record : records_of(m.bytes)) bundle += record + kCrLf;
    }
    return bundle + bundle_end(kind) + kCrLf;
}

std::vector<std::string> split_000_bundle(const std::string& folder, const std::string& main_name) {
    return split_bundle(folder, main_name, BundleKind::structure, "000",
                        "以 " + main_name + " 为主名的 000 文件不在文件夹 " + folder + " 内", true);
}

std::vector<std::string> split_pre_bundle(const std::string& folder, const std::string& main_name) {
    return split_bundle(folder, main_name, BundleKind::prestress, "pre",
                        "以 " + main_name + " 为主名的 pre 文件不在当前文件夹内", false);
}

}  // namespace project
