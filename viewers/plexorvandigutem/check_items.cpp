#include "viewers/plexorvandigutem/check_items.h"

namespace plexorvandigutem {

namespace {

struct StrengthRow {
    int16_t grade;
    double Ra, Rl;
};

// "JTG D62-2004": fck and ftk of the grades C15 to C80.
constexpr StrengthRow kNewEdition[] = {
    {15, 10.0, -1.27}, {20, 13.4, -1.54}, {25, 16.7, -1.78}, {30, 20.1, -2.01}, {35, 23.4, -2.20},
    {40, 26.8, -2.40}, {45, 29.6, -2.51}, {50, 32.4, -2.65}, {55, 35.5, -2.74}, {60, 38.5, -2.85},
    {65, 41.5, -2.93}, {70, 44.5, -3.00}, {75, 47.4, -3.05}, {80, 50.2, -3.10},
};
// "JTJ 023-85": Rab and Rlb.
constexpr StrengthRow kOldEdition[] = {
    {15, 10.5, -1.3}, {20, 14.0, -1.6}, {25, 17.5, -1.9}, {30, 21.0, -2.1},
    {40, 28.0, -2.6}, {50, 35.0, -3.0}, {60, 42.0, -3.4},
};

void interpolate(const StrengthRow& lower, const StrengthRow& upper, int16_t MC, double& Ra, double& Rl) {
    const double divisor = upper.grade - lower.grade;
    Ra = lower.Ra + (upper.Ra - lower.Ra) * (MC - lower.grade) / divisor;
    Rl = lower.Rl + (upper.Rl - lower.Rl) * (MC - lower.grade) / divisor;
}

}  // namespace

void CONCRETE(int16_t CODE, int16_t MC, double& Ra, double& Rl) {
    if (CODE == 1) {
        if (MC == 15) {
            Ra = kNewEdition[0].Ra;
            Rl = kNewEdition[0].Rl;
        }
        for (size_t k = 0; k + 1 < std::size(kNewEdition); ++k)
            if (kNewEdition[k].grade < MC && MC <= kNewEdition[k + 1].grade)
                interpolate(kNewEdition[k], kNewEdition[k + 1], MC, Ra, Rl);
        return;
    }
    if (MC == 15) {
        Ra = kOldEdition[0].Ra;
        Rl = kOldEdition[0].Rl;
        return;
    }
    if (MC > kOldEdition[std::size(kOldEdition) - 1].grade) return;
    // Grades up to 20, those below 15 included, lie on the line through the rows 15 and 20.
    size_t k = 0;
    while (MC > kOldEdition[k + 1].grade) ++k;
    interpolate(kOldEdition[k], kOldEdition[k + 1], MC, Ra, Rl);
}

std::vector<int16_t> ITEM_EXA(int16_t Partial_p, int16_t PreCast) {
    const bool precast = PreCast == 1;
    std::vector<int16_t> items;
    if (Partial_p == 0) items.push_back(precast ? 1 : 2);
    if (Partial_p == 1) items.insert(items.end(), {3, 4});
    if (Partial_p == 0)
        items.push_back(precast ? 5 : 6);
    else
        items.push_back(precast ? 7 : 8);
    items.insert(items.end(), {9, 10});
    return items;
}

CheckLimits check_limits(double fck, double ftk) {
    CheckLimits l;
    l.STANDARD = {0, 0, 0, 0.7 * ftk, 0, 0.6 * ftk, 0.4 * ftk, 0.7 * ftk, 0.5 * ftk, 0.5 * fck, 0.6 * fck};
    l.STANDARD_NAME = {"", "0", "0", ".7ftk", "0", ".6ftk", ".4ftk", ".7ftk", ".5ftk", ".5fck", ".6fck"};
    return l;
}

double TPFACTOR(int16_t Partial_p, int16_t PreCast) {
    if (Partial_p == 0) return PreCast == 1 ? 0.6 : 0.4;
    return PreCast == 1 ? 0.7 : 0.5;
}

double crack_value(int16_t Partial_p, int16_t PreCast, double SST, double SLT, double SPC, double ftk) {
    // The factor of a full-prestress member reduces a precompression only: a tension the
    // prestress gives the fibre counts whole, as the stress check counts it.
    if (Partial_p == 0) return SST + (SPC > 0 ? (PreCast == 1 ? 0.85 : 0.80) * SPC : SPC);
    const double a = SST + SPC - 0.7 * ftk;
    const double b = SLT + SPC;
    return b < a ? b : a;
}

std::string crack_normal_text(int16_t item) {
    switch (item) {
    case 1:
        return "全预应力、预制构件，在荷载短期效应组合和预应力作用下，法向应力应满足"
               "  σst + 0.85σpc ≧ 0    新规范 (6.3.1.-1)  ";
    case 2:
        return "全预应力、现浇构件，在荷载短期效应组合和预应力作用下，法向应力应满足"
               "  σst + 0.80σpc ≧ 0    新规范 (6.3.1.-2)";
    case 3:
        return "A类预应力构件，在荷载短期效应组合和预应力作用下的法向应力，及荷载长期效应组合下的法向应力，应满足"
               "\r\n   {σst + σpc - 0.7ftk ,σlt + σpc }min ≧ 0   ；  \r\n"
               "    上式为新规范 (6.3.1.-3) 、(6.3.1.-4) 的合并表达";
    default:
        return "";
    }
}

std::string principal_tension_text(int16_t item) {
    switch (item) {
    case 5:
        return "全预应力、预制构件，在荷载短期效应组合和预应力作用下，最小主应力应满足\r\n"
               "   σtp ≧  0.6ftk          新规范 (6.3.1.-5)  ";
    case 6:
        return "全预应力、现浇构件，在荷载短期效应组合和预应力作用下，最小主应力应满足\r\n"
               "   σtp ≧  0.4ftk          新规范 (6.3.1.-6)";
    case 7:
        return "A、B类预应力、预制构件，在荷载短期效应组合和预应力作用下，最小主应力应满足\r\n"
               "   σtp ≧  0.7ftk          新规范 (6.3.1.-7)";
    case 8:
        return "A、B类预应力、现浇构件，在荷载短期效应组合和预应力作用下，最小主应力应满足\r\n"
               "   σtp ≧  0.5ftk          新规范 (6.3.1.-8)";
    default:
        return "";
    }
}

const char* const kCompressionNormalText =
    "在荷载标准组合和预应力作用下,受压区混凝土的最大法向压应力应满足\r\n"
    "   σkc + σpt ≤ 0.5fck     新规范 (7.1.5.-1)";
const char* const kCompressionPrincipalText =
    "在荷载标准组合和预应力作用下,混凝土的最大主压应力应满足\r\n"
    "   σcp ≤ 0.6fck            新规范 (7.1.6.-1)";

}  // namespace plexorvandigutem
