#include "prestress_input/core/design_data.h"

#include <map>

#include "prestress_input/core/prestress_data.h"
#include "project/design_data_values.h"
#include "project/records.h"
#include "runtime/forms/app.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {
namespace {

std::string integer_item(int16_t value) { return vb::print_number(int32_t{value}); }

struct Strength {
    int16_t grade;
    double rba, rbl;
};

constexpr Strength kOldEdition[] = {{15, 10.5, 1.3}, {20, 14.0, 1.4}, {25, 17.5, 1.9}, {30, 21.0, 2.1},
                                    {40, 28.0, 2.6}, {50, 35.0, 3.0}, {60, 42.0, 3.4}};
constexpr Strength kNewEdition[] = {{15, 10.0, 1.27}, {20, 13.4, 1.54}, {25, 16.7, 1.78}, {30, 20.1, 2.01},
                                    {35, 23.4, 2.20}, {40, 26.8, 2.40}, {45, 29.6, 2.51}, {50, 32.4, 2.65},
                                    {55, 35.5, 2.74}, {60, 38.5, 2.85}, {65, 41.5, 2.93}, {70, 44.5, 3.00},
                                    {75, 47.4, 3.05}, {80, 50.2, 3.10}};

template <size_t N>
bool look_up(const Strength (&table)[N], int16_t grade, double& Rba, double& Rbl) {
    for (const Strength& s : table) {
        if (s.grade != grade) continue;
        Rba = s.rba;
        Rbl = s.rbl;
        return true;
    }
    return false;
}

double ratio(double stress, double strength) { return strength != 0 ? stress / strength : 0.0; }

}  // namespace

std::vector<std::string> design_data_records(const DesignData& d) {
    return {
        d.KCREEP,
        vb::Format(d.RATIO_C, "#.000    ") + vb::Format(d.RATIO_T, "#.000") + " 许可压应力、许可拉应力与标准强度之比",
        vb::Format(d.SIGMA_C, "##.00    ") + vb::Format(d.SIGMA_T, "##.00") + "  混凝土的许可压应力和许可拉应力( Mpa )",
        vb::Format(d.FMU, ".0000   ") + vb::Format(d.FKAPPA, ".0000") +
            "  预应力钢筋与管道壁间摩擦系数  管道局部偏差影响系数",
        vb::Format(d.DELTA_A, "##.00") + "         单个张拉端锚具变形、钢筋回缩和接缝压缩值之和 (MM)",
        vb::Format(d.RELAX, "#.0000") + "         预应力钢筋的松弛系数",
        vb::Format(d.OVERTEN, "#.0000") + "         预应力钢筋的超张拉系数",
        vb::Format(d.EPS_SH, "#.00000") + "         混凝土收缩应变的终极值",
        vb::Format(d.CREEP_K, "#.0000") + "         由于水泥品种、减水剂、早强剂等因素对徐变的综合修正系数",
        integer_item(d.KSCAFFOLD) + "    ------支架的拆除顺序对结构内力:  0 = 无影响  1 = 有影响",
        integer_item(d.KPARTIAL) + "    ------ 0 = 全预应力   1 = 部分预应力 A 类  2 = 部分预应力 B 类",
        integer_item(d.KPRECAST) + "    ------ 0 = 现浇或砂浆接缝的纵向分块构件   1 = 预制构件",
        integer_item(d.KGUALAN) + "    ------是否采用挂蓝施工  0 = 未采用  1 = 采用",
        vb::Format(d.GL_P1, "####.0##") + "      挂蓝前支点重(kn)",
        vb::Format(d.GL_P2, "####.0##") + "      挂蓝后支点重(kn)",
        vb::Format(d.GL_Z1, "####.0##") + "      挂蓝前支点到悬臂端距离(m)",
        vb::Format(d.GL_Z2, "####.0##") + "      挂蓝前、后支点距离(m)",
        vb::Format(int32_t{d.NLbsk}, "##0") + "        左行挂篮总数",
        vb::Format(int32_t{d.NRbsk}, "##0") + "        右行挂篮总数",
    };
}

void RbaRbl(int16_t code, int16_t grade, double& Rba, double& Rbl) {
    if (code == 0 && !look_up(kOldEdition, grade, Rba, Rbl))
        forms::MsgBox("混凝土标号应选择 15、20、25、30、40、50 或 60");
    if (code == 1 && !look_up(kNewEdition, grade, Rba, Rbl))
        forms::MsgBox("混凝土标号应选择 15、20、25、30、35、40、45、50、55、60、65、70、75 或 80");
}

const vb::NumberBounds kAllowableCompression{.low = 0, .high = kLargestStrength, .name = "混凝土的许可压应力(Mpa)"};
const vb::NumberBounds kAllowableTension{.low = -kLargestTensileStrength, .high = kLargestTensileStrength,
                                         .name = "混凝土的许可拉应力(Mpa)"};

const vb::NumberBounds& design_range(int box) {
    static const std::map<int, vb::NumberBounds> ranges = {
        {1, {.low = 0.1, .high = 1, .name = "许可压应力与设计强度之比"}},
        {2, {.low = 0, .high = 1, .name = "许可拉应力与设计强度之比"}},
        {4, {.low = 0, .high = 1, .name = "预应力钢筋与管道壁间摩擦系数"}},
        {5, {.low = 0, .high = 0.1, .name = "预应力管道局部偏差对摩擦的影响系数"}},
        {6, {.low = 0, .high = 50, .name = "单个张拉端锚具变形、钢筋回缩和接缝压缩值之和(mm)"}},
        {7, {.low = 0, .high = 0.5, .name = "预应力钢筋的松弛系数"}},
        {8, {.low = 1, .high = 1.2, .name = "预应力钢筋的超张拉系数"}},
        {9, {.low = 0, .high = 0.002, .name = "混凝土收缩应变的终极值"}},
        {10, {.low = 0.1, .high = 5, .name = "徐变的综合修正系数"}},
    };
    return ranges.at(box);
}

const vb::NumberBounds& traveller_range(int box) {
    static const vb::NumberBounds ranges[] = {
        {.low = 0, .high = kLargestTravellerLoad, .name = "挂蓝前支点重(kn)"},
        {.low = 0, .high = kLargestTravellerLoad, .name = "挂蓝后支点重(kn)"},
        {.low = 0, .high = kLargestTravellerDistance, .name = "挂蓝前支点到悬臂端距离(m)"},
        {.low = 0, .high = kLargestTravellerDistance, .name = "挂蓝前、后支点距离(m)"},
    };
    return ranges[box];
}

std::optional<std::string> design_data_fault(const std::vector<std::string>& records) {
    constexpr size_t kOlderRecords = 10, kRecords = 19;
    // A record 11 that is there is the first of the later records: an older file ends at
    // record 10 (or has an empty record 11).
    const bool long_layout = records.size() > 10 && !vb::Trim(records[10]).empty();
    const size_t needed = long_layout ? kRecords : kOlderRecords;
    if (records.size() < needed)
        return "文件只有 " + std::to_string(records.size()) + " 行，应有 " + std::to_string(needed) + " 行";
    // Records 1 and 2 are left out: the launcher writes record 1 without its legend and record 2
    // with a legend of its own.
    if (std::optional<std::string> misplaced = misplaced_record(records, design_data_records(DesignData{}), 3, needed))
        return misplaced;
    if (long_layout && vb::Len(vb::Trim(records[10])) != kLongLayoutRecord11)
        return "第 11 行应是预应力度一行：\r\n " + records[10];
    // Every value as it is written: a comma or a blank within a number is refused, not read as
    // the part before it.
    if (std::optional<std::string> unreadable = project::design_data_unreadable(records)) return unreadable;
    // The flags and counts the forms choose from: scaffold order, prestress degree, construction
    // kind, form travellers and their numbers.
    struct Choice {
        size_t line;
        int low, high;
        const char* name;
    };
    const Choice choices[] = {{10, 0, 1, "支架的拆除顺序对结构内力"}, {11, 0, 2, "全预应力、部分预应力"},
                              {12, 0, 1, "现浇或预制"},              {13, 0, 1, "是否采用挂蓝施工"},
                              {18, 0, kMaxTravellers, "左行挂篮总数"}, {19, 0, kMaxTravellers, "右行挂篮总数"}};
    for (const Choice& c : choices)
        if (c.line <= needed)
            if (auto fault = choice_outside(records, c.line, c.name, c.low, c.high)) return fault;
    // Record 1: whether creep and shrinkage count, as the form's option writes it.
    const std::string creep = vb::Left(records[0], 1);
    if (creep != "Y" && creep != "y" && creep != "N" && creep != "n")
        return "第 1 行应以 Y 或 N 开始（是否考虑混凝土收缩徐变）：\r\n " + records[0];
    // The values the form's boxes take, held to the ranges the boxes hold them to: the allowable
    // stresses of record 3, which the engines read (the form's ratios of the strengths of the
    // concrete grades), and records 4 to 9, the friction, slip, relaxation, overtension,
    // shrinkage and creep values (the ratios of record 2 may come from the launcher, and the
    // allowable stresses are built from them).
    struct Value {
        size_t line, item;
        const vb::NumberBounds& range;
    };
    const Value values[] = {{3, 0, kAllowableCompression}, {3, 1, kAllowableTension}, {4, 0, design_range(4)},
                            {4, 1, design_range(5)},       {5, 0, design_range(6)},   {6, 0, design_range(7)},
                            {7, 0, design_range(8)},       {8, 0, design_range(9)},   {9, 0, design_range(10)}};
    for (const Value& v : values)
        if (std::optional<std::string> fault = value_outside(records, v.line, v.item, v.range)) return fault;
    // The form traveller's weights and distances, which the stage loads are built from, held to
    // the ranges of the traveller dialog's boxes.
    if (long_layout)
        for (int box = 0; box < 4; ++box)
            if (std::optional<std::string> fault = value_outside(records, 14 + box, 0, traveller_range(box))) return fault;
    return std::nullopt;
}

void read_design_data(const std::vector<std::string>& records, int16_t grade, DesignData& d) {
    auto record = [&](size_t line) { return line <= records.size() ? records[line - 1] : std::string(); };
    auto value = [&](size_t line) { return project::leading_numbers(record(line), 1)[0]; };
    auto integer = [&](size_t line) { return vb::CInt(value(line)); };

    d.KCREEP = vb::Left(record(1), 1);
    const auto stresses = project::leading_numbers(record(3), 2);
    d.SIGMA_C = stresses[0];
    d.SIGMA_T = stresses[1];
    double Rba = 0, Rbl = 0;
    RbaRbl(0, grade, Rba, Rbl);
    d.RATIO_C = ratio(d.SIGMA_C, Rba);
    d.RATIO_T = ratio(d.SIGMA_T, Rbl);
    if (d.RATIO_T < 0) d.RATIO_T = -d.RATIO_T;
    const auto friction = project::leading_numbers(record(4), 2);
    d.FMU = friction[0];
    d.FKAPPA = friction[1];
    d.DELTA_A = value(5);
    d.RELAX = value(6);
    d.OVERTEN = value(7);
    d.EPS_SH = value(8);
    d.CREEP_K = value(9);
    d.KSCAFFOLD = integer(10);

    const std::string record11 = vb::Trim(record(11));
    const bool long_layout = vb::Len(record11) == kLongLayoutRecord11;
    d.P1_LAYOUT = long_layout ? 1 : 0;
    d.KPARTIAL = long_layout ? vb::CInt(vb::Val(vb::Left(record11, 1))) : 0;
    d.KPRECAST = long_layout ? integer(12) : 0;
    d.KGUALAN = long_layout ? integer(13) : 0;
    d.GL_P1 = long_layout ? value(14) : 0;
    d.GL_P2 = long_layout ? value(15) : 0;
    d.GL_Z1 = long_layout ? value(16) : 0;
    d.GL_Z2 = long_layout ? value(17) : 0;
    d.NLbsk = long_layout ? integer(18) : 0;
    d.NRbsk = long_layout ? integer(19) : 0;
}

}  // namespace dalmetorn
