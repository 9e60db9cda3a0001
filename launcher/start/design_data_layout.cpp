#include "launcher/start/design_data_layout.h"

#include <algorithm>
#include <cmath>

#include "project/design_data_values.h"
#include "project/records.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace launcher {
namespace {

using project::first_number;
using project::leading_numbers;
using project::record_at;

std::string printed(double value) { return vb::print_number(value); }
std::string printed_integer(double value) { return vb::print_number(int32_t{vb::CInt(value)}); }

// Record 11 of the layout with the prestress degree and form traveller records, trimmed: a
// one-digit value, its blank and the 50 characters of the legend.
constexpr int32_t kLongLayoutRecord11 = 52;

// Record 2 holds either the concrete grade and one ratio (the older layout) or the allowable
// compressive and tensile stress ratios (the current layout, whose legend names both). The
// engines read the current layout as two ratios, so its values are written back as they are.
bool current_ratios(const std::string& record2) { return record2.find("许可拉应力") != std::string::npos; }

std::string strength_ratio_record(const std::string& old) {
    const auto n = leading_numbers(old, 2);
    if (current_ratios(old))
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

// The records the rewrite writes as whole numbers (1-based): the concrete grade of the older
// layout's record 2, the scaffold order, the prestress degree, the precast flag and the
// traveller counts.
constexpr size_t kWholeRecords[] = {2, 10, 11, 12, 18, 19};
constexpr double kLargestWhole = 32767;

std::string record_name(size_t line) { return "第 " + std::to_string(line) + " 行"; }

std::string printed_values(const std::vector<double>& values) {
    std::string text;
    for (double v : values) text += (text.empty() ? "" : " ") + vb::Trim(vb::print_number(v));
    return text;
}

}  // namespace

std::optional<std::string> design_data_rewrite_refusal(const std::vector<std::string>& r) {
    if (std::optional<std::string> unreadable = project::design_data_unreadable(r)) return unreadable;
    if (r.size() < 10) return std::nullopt;
    if (std::string fault = project::design_record_values(r, 2).fault; !fault.empty()) return fault;
    for (size_t line : kWholeRecords) {
        if (line > r.size() || (line == 2 && current_ratios(r[1]))) continue;
        const std::vector<double> values = project::design_record_values(r, line).values;
        if (values.empty() || (values[0] == std::floor(values[0]) && std::fabs(values[0]) <= kLargestWhole)) continue;
        return record_name(line) + "的数 " + printed_values(values) + " 应是整数：\r\n " + r[line - 1];
    }
    // Record 2's ratio, which no program reads, is written to the three decimals of its layout.
    const std::vector<std::string> rewritten = *rewrite_design_data(r);
    for (size_t line = 3; line <= std::min(r.size(), rewritten.size()); ++line) {
        const std::vector<double> before = project::design_record_values(r, line).values;
        const std::vector<double> after = project::design_record_values(rewritten, line).values;
        if (before.empty() || before == after) continue;
        return record_name(line) + "的数 " + printed_values(before) + " 改写后将成为 " + printed_values(after) + "：\r\n " +
               r[line - 1];
    }
    return std::nullopt;
}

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

std::string design_data_as_opened(const std::string& bytes) {
    try {
        std::vector<std::string> records = project::records_of(bytes);
        for (std::string& r : records) r = cp936::decode(r);
        if (design_data_rewrite_refusal(records)) return bytes;
        const auto rewritten = rewrite_design_data(records);
        if (!rewritten) return bytes;
        std::string opened;
        for (const std::string& r : *rewritten) opened += cp936::encode(r) + "\r\n";
        return opened;
    } catch (const std::exception&) {
        return bytes;
    }
}

}  // namespace launcher
