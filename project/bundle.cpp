#include "project/bundle.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "project/naming.h"
#include "project/records.h"
#include "project/stage_agreement.h"
#include "runtime/files/files.h"
#include "runtime/text/chars.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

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

std::string bundle_extension(BundleKind kind) { return kind == BundleKind::structure ? "000" : "PRE"; }

// Whether a marker's three characters name a member of the kind, without regard to case.
bool is_member(BundleKind kind, std::string_view tag) {
    const std::vector<std::string>& members = bundle_members(kind);
    return std::any_of(members.begin(), members.end(),
                       [&](const std::string& m) { return text::equal_ignoring_case(std::string_view(m).substr(1), tag); });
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

// A bundle read as its members, or the faults that keep it from being read: a member is put in
// place only when every member of the bundle reads.
struct ParsedBundle {
    std::vector<Member> members;
    std::vector<std::string> faults;
};

bool ends_with_extension(std::string_view path, std::string_view tag) {
    const std::string trimmed = vb::RTrim(path);
    if (trimmed.size() < tag.size() + 1 || trimmed[trimmed.size() - tag.size() - 1] != '.') return false;
    return files::name_matches(tag, std::string_view(trimmed).substr(trimmed.size() - tag.size()));
}

// A text of code page 936, every marker with its extension and its path record, and the end
// marker. The records before the first marker belong to no member and are skipped.
ParsedBundle parse_bundle(const RecordFile& bundle, BundleKind kind) {
    const std::string_view marker = marker_head(kind);
    const std::vector<std::string>& records = bundle.records;
    ParsedBundle parsed;
    auto fault = [&](size_t i, const std::string& what) {
        parsed.faults.push_back("文件 " + bundle.path + " 第 " + vb::CStr(static_cast<int32_t>(i + 1)) + " 行" + what);
    };
    if (const std::string text = vb::text_fault(join_records(records), kLongestRecord); !text.empty())
        parsed.faults.push_back("文件 " + bundle.path + " 无法使用：" + text);
    Member* current = nullptr;   // nullptr: the records belong to no member and are skipped
    std::set<std::string> seen;  // the members so far, in capitals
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
        } else if (valid_extension(tag) && !is_member(kind, tag)) {
            // A member of another kind (the bundles themselves, the other bundle's files, any
            // other file) would replace a file the bundle does not stand for.
            fault(i, "的分隔标记所标明的 ." + tag + " 文件不是 " + bundle_extension(kind) + " 文件所含的数据文件");
            current = nullptr;
        } else if (valid_extension(tag) && !seen.insert(text::ascii_upper(tag)).second) {
            fault(i, "的分隔标记所标明的 ." + tag + " 文件在该文件中重复出现");
            current = nullptr;
        } else if (valid_extension(tag)) {
            // The path record names the member's file: without it the member's first record
            // would be taken for its path and lost.
            if (i + 1 >= records.size() || is_marker(records[i + 1], marker) || !ends_with_extension(records[i + 1], tag))
                fault(i + 1, "应是 ." + tag + " 文件的路径，该文件的数据不完整");
            parsed.members.push_back({tag, {}});
            current = &parsed.members.back();
            ++i;   // the member's path as packed
        } else {
            fault(i, "的分隔标记没有三个字母或数字组成的扩展名");
            current = nullptr;
        }
    }
    if (!ended) parsed.faults.push_back("文件 " + bundle.path + " 没有结束标记，可能不完整。");
    return parsed;
}

const std::string kNotSplit = "\r\n没有分解该文件";

// Puts every file of the bundle in place, or none (files::replace_files); the refusal says
// which file could not be written and what the project holds.
std::optional<std::string> put_in_place(const std::vector<std::pair<std::string, std::string>>& files_of_bundle) {
    try {
        files::replace_files(files_of_bundle);
    } catch (const files::ReplaceError& e) {
        return files_not_replaced(e, "没有分解该文件");
    }
    return std::nullopt;
}

// Only the structure bundle must begin with a marker to be one (a prestress bundle may begin with
// the empty record before .02P).
bool needs_marker_first(BundleKind kind) { return kind == BundleKind::structure; }

std::string bundle_path(const std::string& folder, const std::string& main_name, BundleKind kind) {
    return join_path(folder, main_name + "." + bundle_extension(kind));
}

// The bundle read whole, when it is one: nothing for a missing file, a file that is not a
// bundle, or one that cannot be read (the message added).
std::optional<RecordFile> read_bundle(const std::string& path, BundleKind kind, std::vector<std::string>& messages) {
    std::optional<RecordFile> bundle = read_record_file(path, messages);
    if (bundle && needs_marker_first(kind) && (bundle->records.empty() || !is_marker(bundle->records[0], marker_head(kind))))
        return std::nullopt;
    return bundle;
}

// Splits the bundle, all members or none, except the members whose extensions (in capitals)
// `keep` names: their files stay as they stand.
std::vector<std::string> split_bundle(const std::string& folder, const std::string& main_name, BundleKind kind,
                                      const std::string& missing_message, const std::set<std::string>& keep) {
    std::vector<std::string> messages;
    const std::string path = bundle_path(folder, main_name, kind);
    if (!files::path_exists(path)) return {missing_message};
    const std::optional<RecordFile> bundle = read_bundle(path, kind, messages);
    if (!bundle) return messages;
    const ParsedBundle parsed = parse_bundle(*bundle, kind);
    if (!parsed.faults.empty()) {
        for (const std::string& f : parsed.faults) messages.push_back(f);
        messages.back() += kNotSplit;
        return messages;
    }
    std::vector<std::pair<std::string, std::string>> files_of_bundle;   // target, bytes
    for (const Member& m : parsed.members)
        if (!keep.contains(text::ascii_upper(m.extension)))
            files_of_bundle.push_back({join_path(folder, main_name + "." + m.extension), join_records(m.records)});
    if (std::optional<std::string> refusal = put_in_place(files_of_bundle)) messages.push_back(*refusal);
    return messages;
}

std::string missing_bundle_message(const std::string& folder, const std::string& main_name, BundleKind kind) {
    if (kind == BundleKind::structure) return "以 " + main_name + " 为主名的 000 文件不在文件夹 " + folder + " 内";
    return "以 " + main_name + " 为主名的 pre 文件不在当前文件夹内";
}

// A file's time of last change; nothing when it cannot be had.
std::optional<std::filesystem::file_time_type> changed_at(const std::string& path) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(files::native_path(path), ec);
    if (ec) return std::nullopt;
    return time;
}

// A time as local time, "2026-03-05 14:07:09".
std::string local_time_text(std::filesystem::file_time_type time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time)));
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

std::string files_not_replaced(const files::ReplaceError& e, const std::string& not_done) {
    std::string text = "文件 " + e.failed() + " 不能写入，" + not_done + "，";
    if (e.not_restored().empty()) return text + "项目中的文件都未改变。\r\n" + e.what();
    text += "以下文件未能恢复原样：";
    for (const std::string& name : e.not_restored()) text += "\r\n" + name;
    return text + "\r\n" + e.what();
}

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
    return split_bundle(folder, main_name, BundleKind::structure, missing_bundle_message(folder, main_name, BundleKind::structure), {});
}

std::vector<std::string> split_pre_bundle(const std::string& folder, const std::string& main_name) {
    return split_bundle(folder, main_name, BundleKind::prestress, missing_bundle_message(folder, main_name, BundleKind::prestress), {});
}

BundleAge newer_than_bundle(const std::string& folder, const std::string& main_name, BundleKind kind,
                            const MemberAsOpened& as_opened) {
    BundleAge age;
    std::vector<std::string> unread;
    const std::optional<RecordFile> bundle = read_bundle(bundle_path(folder, main_name, kind), kind, unread);
    if (!bundle) return age;
    const std::optional<std::filesystem::file_time_type> bundle_time = changed_at(bundle->path);
    const ParsedBundle parsed = parse_bundle(*bundle, kind);
    if (!bundle_time || !parsed.faults.empty()) return age;   // the split reports what it cannot read
    age.path = bundle->path;
    age.time = local_time_text(*bundle_time);
    for (const Member& m : parsed.members) {
        const std::optional<std::string> found = files::find_file(join_path(folder, main_name + "." + m.extension));
        if (!found) continue;
        const std::optional<std::filesystem::file_time_type> time = changed_at(*found);
        if (!time || *time <= *bundle_time) continue;
        try {
            const std::string saved = files::read_file(*found);
            const std::string packed = join_records(m.records);
            if (saved == packed) continue;
            const std::string extension = text::ascii_upper(m.extension);
            if (as_opened && as_opened(extension, saved) == as_opened(extension, packed)) continue;
        } catch (const files::FileError&) {
            // A file that cannot be read is no newer data to keep: the split replaces it.
            continue;
        }
        age.newer.push_back({*found, text::ascii_upper(m.extension), local_time_text(*time)});
    }
    return age;
}

std::string newer_files_question(const BundleAge& age) {
    std::string text = "以下数据文件是在数据文件 " + age.path + "（保存于 " + age.time + "）之后保存的，内容与其中的不同：";
    for (const NewerFile& f : age.newer) text += "\r\n    " + f.path + "（保存于 " + f.time + "）";
    return text + "\r\n\r\n选择[是]，保留这些文件，并用它们更新 " + age.path + "\r\n选择[否]，用 " + age.path +
           " 中较早的内容覆盖这些文件";
}

std::vector<std::string> split_keeping_newer(const std::string& folder, const std::string& main_name, BundleKind kind,
                                             const BundleAge& age) {
    std::set<std::string> keep;
    for (const NewerFile& f : age.newer) keep.insert(f.extension);
    std::vector<std::string> messages =
        split_bundle(folder, main_name, kind, missing_bundle_message(folder, main_name, kind), keep);
    if (!messages.empty()) return messages;
    // Tendon or stage files that no longer hold the same tendons or stages are not packed
    // together: the bundle stays as it was until that input is saved again.
    if (kind == BundleKind::prestress)
        if (std::optional<std::string> differ = engine_files_disagree(folder, main_name))
            return {*differ + "\r\n 数据文件 " + main_name + "." + bundle_extension(kind) + " 未更新！"};
    return write_bundle(folder, main_name, kind, bundle_members(kind)).messages;
}

BundleWrite write_bundle(const std::string& folder, const std::string& main_name, BundleKind kind,
                         const std::vector<std::string>& extensions) {
    const std::string name = main_name + "." + bundle_extension(kind);
    BundleWrite result;
    std::vector<BundleMember> members;
    for (const std::string& ext : extensions) {
        const std::string path = project_file(folder, main_name, ext);
        const std::optional<std::string> found = files::find_file(path);
        if (!found) continue;
        try {
            members.push_back({ext, path, files::read_file(*found)});
            cp936::encode(path);
        } catch (const files::FileError&) {
            result.messages.push_back(" 文件 " + path + " 无法读取，数据文件 " + name + " 未更新！");
            return result;
        } catch (const cp936::CodepageError&) {
            result.messages.push_back(" 文件名 " + path + " 含有无法保存的字符，数据文件 " + name + " 未更新！");
            return result;
        }
    }
    const std::string target = join_path(folder, name);
    try {
        // A bundle that cannot be read is kept under a name of its own: what it still holds
        // may be all there is of the project.
        std::vector<std::string> unread;
        const std::optional<RecordFile> old = read_record_file(target, unread);
        std::vector<std::string> faults = unread;
        if (old) faults = parse_bundle(*old, kind).faults;
        if (!faults.empty()) {
            const std::string found = old ? old->path : *files::find_file(target);
            const std::string aside = keep_damaged_copy(found);
            result.messages.push_back(" 数据文件 " + found + " 无法读出：\r\n " + faults.front() + "\r\n 原文件已另存为 " + aside);
        }
        files::replace_file(target, pack_bundle(kind, members));
    } catch (const files::FileError& e) {
        result.messages.push_back(" 数据文件 " + name + " 无法写入：\r\n" + e.what() + "\r\n 下次打开该工程时，将询问是否用已经保存的较新数据文件更新 " +
                                  name + "。");
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace project
