#include "launcher/window/main_files.h"

#include <array>

#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/codepage.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace launcher {
namespace {

constexpr std::string_view kCodeEditionRecord = "依据规范:";

using project::items_of;
using project::first_number;
using project::leading_numbers;
using project::record_at;
using project::starts_number;

std::string printed(double value) { return vb::print_number(value); }
std::string printed_integer(double value) { return vb::print_number(int32_t{vb::CInt(value)}); }

}  // namespace

NumberLine parse_number_line(std::string_view text) {
    vb::NumberList list = vb::parse_number_list(text, {.wording = vb::IllegalWording::without_code, .empty_first_item = false});
    return {std::move(list.values), std::move(list.error)};
}

std::optional<std::vector<std::string>> read_project_records(const std::string& path) {
    const auto found = files::find_file(path);
    if (!found) return std::nullopt;
    try {
        std::vector<std::string> records = project::records_of(files::read_file(*found));
        for (std::string& r : records) r = cp936::decode(r);
        return records;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string encode_records(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += cp936::encode(r) + "\r\n";
    return bytes;
}

// ---- .DA7 ----

namespace {

// Where each value of the .DA7 value record comes from, by the header of .0A7: a position
// (1-based) in the value list, or a constant.
struct Source {
    int position = 0;     // 0: the constant
    double constant = 0;
};
struct HeaderLayout {
    const char* header;   // nullptr: any other header
    std::array<Source, 7> fields;  // LD1, Importance, KQI, Vel, LD2, QREN, LD3
    bool writes_vel = true;
};

constexpr Source at(int position) { return Source{position, 0}; }
constexpr Source constant(double value) { return Source{0, value}; }

const HeaderLayout kHeaderLayouts[] = {
    {"LD1, KQI, Vel, LD2, QREN", {at(1), constant(1), at(2), at(3), at(4), at(5), constant(0)}},
    {"LD1, KQI, Vel, LD2, QREN, LD3", {at(1), constant(1), at(2), at(3), at(4), at(5), at(6)}},
    {"LD1, Importance, KQI, Vel, LD2, QREN, LD3", {at(1), at(2), at(3), at(4), at(5), at(6), at(7)}},
    {"LD1, Importance, KQI, Vel, LD2, QREN, LD3, LD1_zd",
     {at(1), at(2), at(3), at(4), at(5), at(6), at(7)}},
    {nullptr,
     {constant(0), constant(0), constant(0), constant(0), constant(0), constant(0), constant(0)},
     false},
};

const HeaderLayout& layout_of(const std::string& header) {
    for (const HeaderLayout& layout : kHeaderLayouts)
        if (layout.header == nullptr || header == layout.header) return layout;
    return kHeaderLayouts[std::size(kHeaderLayouts) - 1];
}

// The value record: LD1, KQI, LD2 and LD3 as integers, Importance, Vel and QREN as numbers.
std::string value_record(const HeaderLayout& layout, const std::vector<double>& values) {
    constexpr std::array<bool, 7> integer = {true, false, true, false, true, false, true};
    std::string record;
    for (size_t f = 0; f < layout.fields.size(); ++f) {
        if (f == 3 && !layout.writes_vel) continue;
        const Source& s = layout.fields[f];
        double value = s.constant;
        if (s.position > 0)
            value = static_cast<size_t>(s.position) <= values.size() ? values[s.position - 1] : 0.0;
        record += integer[f] ? printed_integer(value) : printed(value);
    }
    return record;
}

}  // namespace

std::vector<std::string> live_load_parameters(const std::vector<std::string>& r,
                                              std::vector<std::string>& messages) {
    std::vector<std::string> out = {record_at(r, 0), record_at(r, 1),
                                    "LD1, Importance, KQI, Vel, LD2, QREN, LD3"};
    NumberLine numbers = parse_number_line(record_at(r, 3));
    if (!numbers.error.empty()) messages.push_back(numbers.error);
    out.push_back(value_record(layout_of(vb::Trim(record_at(r, 2))), numbers.values));

    for (size_t i = 4; i < r.size(); ++i) {
        const std::string record = vb::Trim(r[i]);
        if (record.empty()) break;
        out.push_back(record);
        if (record == kCodeEditionRecord) {
            if (i + 1 < r.size()) out.push_back(r[i + 1]);
            break;
        }
    }
    return out;
}

// ---- Facts read at load and activation ----

std::optional<int16_t> design_code_of(const std::vector<std::string>& records) {
    std::optional<int16_t> code;
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        if (vb::Trim(records[i]) != kCodeEditionRecord) continue;
        const auto items = items_of(records[i + 1]);
        if (items.empty() || !starts_number(items[0])) continue;
        try {
            code = vb::CInt(vb::Val(items[0]));
        } catch (const vb::OverflowError&) {
            // a value no Integer holds is no code edition: the pair is passed over
        }
    }
    return code;
}

bool precast_t_beam(const std::vector<std::string>& records) {
    try {
        return first_number(record_at(records, 0)) == 1 && first_number(record_at(records, 1)) == 0;
    } catch (const vb::OverflowError&) {
        return false;   // a number no Double holds names no section kind or method
    }
}

}  // namespace launcher
