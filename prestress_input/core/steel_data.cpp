#include "prestress_input/core/steel_data.h"

#include <algorithm>
#include <map>
#include <string>

#include "prestress_input/core/prestress_data.h"
#include "project/records.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {
namespace {

std::string formatted(double value, const char* pattern) { return vb::Format(value, pattern); }
std::string formatted(int16_t value, const char* pattern) { return vb::Format(int32_t{value}, pattern); }

// A diameter of 0 is written as the digit 0 ("###" would write nothing, and the engines' list
// reads of the record would then take its label for the value).
constexpr const char* kDiameterPattern = "##0";

}  // namespace

const vb::NumberBounds& steel_range(int box) {
    static const std::map<int, vb::NumberBounds> ranges = {
        {1, {.low = 6, .high = 40, .whole = true, .name = "箍筋直径(mm)"}},
        {2, {.low = 1, .high = 10, .name = "箍筋保护层厚度(cm)"}},
        {3, {.low = 6, .high = 50, .whole = true, .name = "抗弯钢筋直径(mm)"}},
        {4, {.low = 1, .high = 50, .name = "上缘抗弯钢筋重心到上表面的距离(CM)"}},
        {5, {.low = 1, .high = 50, .name = "下缘抗弯钢筋重心到下表面的距离(CM)"}},
        {12, {.low = 6, .high = 50, .whole = true, .name = "抗扭钢筋直径(mm)"}},
        {6, {.low = 100, .high = 3000, .name = "预应力钢筋抗拉设计强度(MPa)"}},
        {7, {.low = 0, .high = 3000, .name = "预应力钢筋抗压设计强度(MPa)"}},
        {8, {.low = 100, .high = 3000, .name = "预应力钢筋标准强度(MPa)"}},
        {9, {.low = 100000, .high = 300000, .name = "预应力钢筋弹性模量(MPa)"}},
        {13, {.low = 0.1, .high = 0.9, .name = "预应力混凝土截面受压高度界限系数 ξjy"}},
        {10, {.low = 0, .high = 5000, .name = "每根竖向预应力钢筋的张拉力(KN)"}},
    };
    return ranges.at(box);
}

std::vector<std::string> steel_data_records(const SteelData& s) {
    std::vector<std::string> r = {
        "&&&&&&&&&&&&&&&&&&&&&&&&&&&  普通钢筋计算数据  &&&&&&&&&&&&&&&&&&&&&&&&&&&&",
        formatted(s.bending_grade, "###") + "           -- 纵向抗弯钢筋的级号 ----------------------",
        formatted(s.bending_diameter, kDiameterPattern) + "          -- 纵向抗弯钢筋直径(mm)",
        formatted(s.top_distance, "###.0#") + "         -- 上缘纵向抗弯钢筋重心到混凝土上表面的距离(CM)",
        formatted(s.bottom_distance, "###.0#") + "         -- 下缘纵向抗弯钢筋重心到混凝土下表面的距离(CM)",
        formatted(s.stirrup_grade, "###") + "             -- 箍筋的级号 ------------------------------",
        formatted(s.stirrup_diameter, kDiameterPattern) + "           -- 箍筋直径(mm)",
        formatted(s.stirrup_cover, "###.0#") + "        -- 箍筋保护层厚度(cm)",
        formatted(s.torsion_grade, "##0") + "           -- 抗扭钢筋的级号 --------------------------",
        formatted(s.torsion_diameter, "##0") + "           -- 抗扭钢筋直径(mm)",
        formatted(s.tensile_strength, "#####.0#") + "           -- 预应力钢筋抗拉设计强度(MPa) ------------",
        formatted(s.compressive_strength, "#####.0#") + "             -- 预应力钢筋抗压设计强度(MPa)",
        formatted(s.standard_strength, "#####.0#") + "           -- 预应力钢筋标准强度 Ryb (Mpa)",
        formatted(s.modulus, "#########.0#") + "          -- 预应力钢筋(钢丝)的弹性模量     Ey  (Mpa)",
        formatted(s.xi_jy, "###.0#") + "                -- 预应力混凝土截面受压高度界限系数 ξjy",
        "",
        "%%%%%%%%%%%%%%%%%%%%%%%%%%%  竖向预应力钢筋数据  %%%%%%%%%%%%%%%%%%%%%%%%%%%",
        formatted(s.VBAR_FORCE, "#####.0#") + "        -- 每根竖向预应力钢筋的张拉力(KN) ------------------",
        formatted(s.NVZONE, "##0") + "        -- 按竖向预应力钢筋的布置密度划分的区段数",
    };
    for (int i = 1; i <= s.NVZONE && i <= kMaxVerticalZones; ++i)
        r.push_back(formatted(s.VZ_START[i], "###  ") + formatted(s.VZ_END[i], "###  ") +
                    formatted(s.VZ_SPACING[i], "####.0#") + "    -- 起点截面 终止截面 钢筋间距(m)");
    r.push_back(formatted(s.KSTEEL, "0") + "        -- 0 = 钢绞线、钢丝   1 = 精轧螺纹钢筋");
    return r;
}

std::optional<std::string> steel_data_fault(const std::vector<std::string>& records) {
    auto short_of = [&](size_t needed) {
        return "文件只有 " + std::to_string(records.size()) + " 行，应有 " + std::to_string(needed) + " 行";
    };
    constexpr size_t kZoneCountRecord = 19;
    if (records.size() < kZoneCountRecord) return short_of(kZoneCountRecord);
    try {
        for (size_t line : {size_t{2}, size_t{3}, size_t{6}, size_t{7}, size_t{9}, size_t{10}})
            (void)vb::CInt(project::leading_numbers(records[line - 1], 1)[0]);
        const int16_t zones = vb::CInt(project::leading_numbers(records[kZoneCountRecord - 1], 1)[0]);
        if (zones > kMaxVerticalZones) return kTooManyZonesMessage;
        // The records as the form writes them for as many zones: every legend in its place.
        SteelData layout;
        layout.NVZONE = std::max<int16_t>(zones, 0);
        const std::vector<std::string> written = steel_data_records(layout);
        const size_t kind = written.size();   // the steel kind's record, which may be empty or missing
        if (auto misplaced = misplaced_record(records, written, 1, kind - 1)) return misplaced;
        if (records.size() >= kind && !vb::Trim(records[kind - 1]).empty())
            if (auto misplaced = misplaced_record(records, written, kind, kind)) return misplaced;
        if (auto fault = choice_outside(records, 2, "纵向抗弯钢筋的级号", 1, 4)) return fault;
        if (auto fault = choice_outside(records, 6, "箍筋的级号", 1, 4)) return fault;
        if (auto fault = choice_outside(records, 9, "抗扭钢筋的级号", 0, 4)) return fault;
        if (auto fault = choice_outside(records, kZoneCountRecord, "竖向预应力钢筋的区段数", 0, kMaxVerticalZones)) return fault;
        // The values of the form's boxes by record: box numbers of steel_range.
        const std::pair<size_t, int> boxes[] = {{3, 3},  {4, 4},  {5, 5},  {7, 1},  {8, 2},  {11, 6},
                                                {12, 7}, {13, 8}, {14, 9}, {15, 13}, {18, 10}};
        for (const auto& [line, box] : boxes)
            if (auto fault = value_outside(records, line, 0, steel_range(box))) return fault;
        // Torsion bars without a grade have no diameter.
        const bool torsion = project::leading_numbers(records[8], 1)[0] != 0;
        const vb::NumberBounds none{.low = 0, .high = 0, .whole = true, .name = "抗扭钢筋直径(mm)"};
        if (auto fault = value_outside(records, 10, 0, torsion ? steel_range(12) : none)) return fault;
        const size_t needed = kZoneCountRecord + static_cast<size_t>(layout.NVZONE);
        if (records.size() < needed) return short_of(needed);
        const vb::NumberBounds sections{.low = 1, .high = 32767, .whole = true, .name = "区段起点、终止截面号"};
        for (size_t line = kZoneCountRecord + 1; line <= needed; ++line)
            for (size_t item = 0; item < 2; ++item)
                if (auto fault = value_outside(records, line, item, sections)) return fault;
        std::vector<double> spacing;
        for (size_t line = kZoneCountRecord + 1; line <= needed; ++line)
            if (auto fault = record_values(records, line, 3, spacing)) return fault;
        if (records.size() > needed && !vb::Trim(records[needed]).empty())
            if (auto fault = choice_outside(records, needed + 1, "预应力钢筋种类", 0, 1)) return fault;
    } catch (const vb::OverflowError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::optional<std::string> read_steel_data(const std::vector<std::string>& records, SteelData& s) {
    if (std::optional<std::string> fault = steel_data_fault(records)) return fault;
    auto record = [&](size_t line) { return line <= records.size() ? records[line - 1] : std::string(); };
    auto value = [&](size_t line) { return project::leading_numbers(record(line), 1)[0]; };
    auto integer = [&](size_t line) { return vb::CInt(value(line)); };

    const int16_t zones = integer(19);
    s.bending_grade = integer(2);
    s.bending_diameter = value(3);
    s.top_distance = value(4);
    s.bottom_distance = value(5);
    s.stirrup_grade = integer(6);
    s.stirrup_diameter = value(7);
    s.stirrup_cover = value(8);
    s.torsion_grade = integer(9);
    s.torsion_diameter = value(10);
    s.tensile_strength = value(11);
    s.compressive_strength = value(12);
    s.standard_strength = value(13);
    s.modulus = value(14);
    s.xi_jy = value(15);
    s.VBAR_FORCE = value(18);
    s.NVZONE = zones < 0 ? int16_t{0} : zones;
    for (int i = 1; i <= s.NVZONE; ++i) {
        const auto zone = project::leading_numbers(record(19 + static_cast<size_t>(i)), 3);
        s.VZ_START[i] = vb::CInt(zone[0]);
        s.VZ_END[i] = vb::CInt(zone[1]);
        s.VZ_SPACING[i] = zone[2];
    }
    const size_t kind_line = 20 + static_cast<size_t>(s.NVZONE);
    if (kind_line <= records.size()) {
        const std::string kind = vb::Trim(records[kind_line - 1]);
        s.KSTEEL = kind.empty() ? int16_t{0} : vb::CInt(vb::Val(vb::Left(kind, 1)));
    }
    return std::nullopt;
}

}  // namespace dalmetorn
