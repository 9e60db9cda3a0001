#include "launcher/start/bundle_split.h"

#include <optional>
#include <string_view>

#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace launcher {

namespace {

constexpr size_t kMaxSupports = 50;

// Blanks removed at both ends. A blank byte is never part of a double-byte character of code
// page 936, so records are trimmed as bytes.
std::string_view trimmed(std::string_view record) {
    const size_t first = record.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return record.substr(first, record.find_last_not_of(' ') - first + 1);
}

bool is_marker(std::string_view record, std::string_view marker) { return record.starts_with(marker); }

// The eccentricity text of a pier record: at least one integer digit, one to four decimals.
std::string eccentricity_text(double value) { return vb::Format(value, "##0.0###"); }

// An old pier record (section number followed directly by "----") with the eccentricity put
// in after the section number; nullopt when the record already holds it.
std::optional<std::string> upgraded_pier_record(const std::string& record, double eccentricity) {
    std::string text;
    try {
        text = cp936::decode(record);
    } catch (const cp936::CodepageError&) {
        return std::nullopt;
    }
    const std::string t = vb::Trim(text);
    const std::string rest = vb::Mid(t, 4);
    if (!vb::LTrim(rest).starts_with("----")) return std::nullopt;
    return cp936::encode(" " + vb::Left(t, 3) + eccentricity_text(eccentricity) + "  " + rest);
}

bool is_support_header(std::string_view record) {
    static const std::string pier = cp936::encode("墩台");
    if (!trimmed(record).starts_with(pier) || record.size() < 20) return false;
    return record.substr(record.size() - 20).find_first_not_of('=') == std::string_view::npos;
}

}  // namespace

std::vector<std::string> upgrade_pile_section(const std::string& stem) {
    const std::string path = stem + ".000";
    if (!files::path_exists(path)) {
        return {"文件 " + path + " 不存在\r\n请检查文件夹或文件名是否有错"};
    }
    std::vector<std::string> messages;
    const std::optional<project::RecordFile> bundle = project::read_record_file(path, messages);
    if (!bundle) return messages;
    std::vector<std::string> records = bundle->records;
    const auto unchanged = [&](const std::string& why) {
        messages.push_back("文件 " + bundle->path + " " + why + "\r\n没有补充墩台中心偏心，该文件保持原样");
        return messages;
    };

    // The pier data: the path record of the .0A9 member, its title, the span count S, then
    // per support a "(PILEDATA" record and two value records, the 11th value on the second.
    size_t at = 0;
    while (at < records.size() && !trimmed(records[at]).ends_with(".0A9")) ++at;
    if (at == records.size()) return messages;   // no pier data: nothing to upgrade
    if (at + 2 >= records.size()) return unchanged("的墩台支座数据不完整");
    int32_t spans = 0;
    try {
        spans = vb::CLng(vb::Val(records[at + 2]));
    } catch (const vb::OverflowError&) {
        return unchanged("的跨数有误");
    }
    if (spans < 0) return unchanged("的跨数有误");
    const size_t supports = static_cast<size_t>(spans) + 1;
    if (supports > kMaxSupports) return unchanged("的墩台多于 50 个");

    std::vector<double> eccentricity;
    for (size_t i = at + 3; i < records.size() && eccentricity.size() < supports; ++i) {
        if (is_marker(records[i], "===000")) break;   // end of the .0A9 member
        if (!trimmed(records[i]).starts_with("(PILEDATA")) continue;
        if (i + 2 >= records.size()) break;
        try {
            eccentricity.push_back(vb::Val(trimmed(records[i + 2])));
        } catch (const vb::OverflowError&) {
            return unchanged("的桩基数据有误");
        }
        i += 2;
    }
    if (eccentricity.size() < supports) return unchanged("的桩基数据 (PILEDATA) 少于墩台数");

    // The pier records of the .001 member.
    size_t i = 0;
    while (i < records.size() && !trimmed(records[i]).starts_with("===000===001")) ++i;
    if (i == records.size()) return messages;   // no pier elements: nothing to fill in
    size_t support = 0;
    for (++i; i < records.size() && support < supports; ++i) {
        if (is_marker(records[i], "===000")) break;   // end of the .001 member
        if (!is_support_header(records[i])) continue;
        ++support;
        if (i + 1 >= records.size()) break;
        if (auto record = upgraded_pier_record(records[i + 1], eccentricity[support - 1])) {
            records[i + 1] = *record;
        }
        ++i;
    }
    if (support < supports) return unchanged("的 001 数据中墩台少于墩台数");

    const std::string bytes = project::join_records(records);
    if (bytes == project::join_records(bundle->records)) return messages;
    try {
        files::replace_file(bundle->path, bytes);
    } catch (const files::FileError& e) {
        messages.push_back("文件 " + bundle->path + " 不能改写：\r\n" + e.what());
    }
    return messages;
}

}  // namespace launcher
