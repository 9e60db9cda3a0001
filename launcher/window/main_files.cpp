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
using project::leading_numbers;
using project::starts_number;

double first_number(std::string_view record) { return leading_numbers(record, 1)[0]; }

std::string record_at(const std::vector<std::string>& records, size_t index) {
    return index < records.size() ? records[index] : std::string();
}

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

// ---- .0P1 ----

namespace {

// Record 11 of the layout with the prestress degree and form traveller records, trimmed: a
// one-digit value, its blank and the 50 characters of the legend.
constexpr int32_t kLongLayoutRecord11 = 52;

// Record 2 holds either the concrete grade and one ratio (the older layout) or the allowable
// compressive and tensile stress ratios (the current layout, whose legend names both). The
// engines read the current layout as two ratios, so its values are written back as they are.
std::string strength_ratio_record(const std::string& old) {
    const auto n = leading_numbers(old, 2);
    if (old.find("许可拉应力") != std::string::npos)
        return vb::Format(n[0], "#.000    ") + vb::Format(n[1], "#.000") +
               " 许可压应力、许可拉应力与标准强度之比";
    return printed_integer(n[0]) + vb::Format(n[1], "#.000") +
           "           混凝土标号，许可应力与标准强度之比";
}

std::string pair_record(const std::string& old, const char* first, const char* second, const char* legend) {
    const auto n = leading_numbers(old, 2);
    return vb::Format(n[0], first) + vb::Format(n[1], second) + legend;
}

std::string value_record(double value, const char* pattern, const char* legend) {
    return vb::Format(value, pattern) + legend;
}

}  // namespace

std::optional<std::vector<std::string>> rewrite_design_data(const std::vector<std::string>& r) {
    if (r.size() < 10) return std::nullopt;
    std::vector<std::string> out;
    out.push_back(vb::Left(r[0], 1));
    out.push_back(strength_ratio_record(r[1]));
    out.push_back(pair_record(r[2], "##.00    ", "##.00", "  混凝土的许可压应力和许可拉应力( Mpa )"));
    out.push_back(pair_record(r[3], ".0000   ", ".0000", "  预应力钢筋与管道壁间摩擦系数  管道局部偏差影响系数"));
    out.push_back(value_record(first_number(r[4]), "##.00", "         单个张拉端锚具变形、钢筋回缩和接缝压缩值之和 (MM)"));
    out.push_back(value_record(first_number(r[5]), "#.0000", "         预应力钢筋的松弛系数"));
    out.push_back(value_record(first_number(r[6]), "#.0000", "         预应力钢筋的超张拉系数"));
    out.push_back(value_record(first_number(r[7]), "#.00000", "         混凝土收缩应变的终极值"));
    out.push_back(value_record(first_number(r[8]), "#.0000",
                               "         由于水泥品种、减水剂、早强剂等因素对徐变的综合修正系数"));
    out.push_back(printed_integer(first_number(r[9])) + "    ------支架的拆除顺序对结构内力:  0 = 无影响  1 = 有影响");

    // Records 11 to 19 exist only in the longer layout; the older one takes 0 for them.
    const std::string record11 = vb::Trim(record_at(r, 10));
    const bool long_layout = vb::Len(record11) == kLongLayoutRecord11;
    auto later = [&](size_t index) { return long_layout ? first_number(record_at(r, index)) : 0.0; };
    const double degree = long_layout ? vb::Val(vb::Left(record11, 1)) : 0.0;

    out.push_back(printed_integer(degree) +
                  "    ------ 0 = 全预应力   1 = 部分预应力 A 类  2 = 部分预应力 B 类");
    out.push_back(printed_integer(later(11)) + "    ------ 0 = 现浇或砂浆接缝的纵向分块构件   1 = 预制构件");
    out.push_back(printed(later(12)) + "    ------是否采用挂蓝施工  0 = 未采用  1 = 采用");
    out.push_back(value_record(later(13), "####.0##", "      挂蓝前支点重(kn)"));
    out.push_back(value_record(later(14), "####.0##", "      挂蓝后支点重(kn)"));
    out.push_back(value_record(later(15), "####.0##", "      挂蓝前支点到悬臂端距离(m)"));
    out.push_back(value_record(later(16), "####.0##", "      挂蓝前、后支点距离(m)"));
    out.push_back(vb::Format(int32_t{vb::CInt(later(17))}, "##0") + "        左行挂篮总数");
    out.push_back(vb::Format(int32_t{vb::CInt(later(18))}, "##0") + "        右行挂篮总数");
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
