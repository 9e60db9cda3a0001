#include "prestress_input/stage_piers/stage_piers.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/numbers.h"
#include "structure_input/core/number_list.h"
#include "runtime/text/strings.h"

namespace dalmetorn::stage_piers {
namespace {

std::string plain(int v) { return vb::CStr(int32_t{v}); }

// The zones of the columns of pier kp of stage ks, from the left: the bearings (1-based) each
// column claims among the first `count`, whose eccentricities `ecc` gives (0-based).
std::vector<std::vector<int16_t>> column_zones(const StageData& s, int16_t kp, int16_t ks, int16_t count,
                                               const double* ecc) {
    const int16_t N = column_count(s.KPILEDATA(kp, 1, ks));
    const double D = s.KPILEDATA(kp, 2, ks);
    double S = 0;
    for (int c = 1; c <= N - 1 && c <= stages::kMaxColumns; ++c) S += s.COLDIST(kp, c, ks);
    double left = -S / 2 - D / 2, right = left + D;
    std::vector<std::vector<int16_t>> zones;
    for (int c = 1; c <= N; ++c) {
        zones.emplace_back();
        for (int16_t b = 1; b <= count; ++b)
            if (left <= ecc[b - 1] && ecc[b - 1] <= right) zones.back().push_back(b);
        if (c < N && c <= stages::kMaxColumns) {
            left += s.COLDIST(kp, c, ks);
            right = left + D;
        }
    }
    return zones;
}

std::vector<double> stored_eccentricities(const StageData& s, int16_t kp, int16_t ks) {
    std::vector<double> e;
    for (int16_t b = 1; b <= std::min<int16_t>(s.KBERINGNUMBER(kp, ks), stages::kMaxBearings); ++b)
        e.push_back(s.KBERINGECCENT(kp, b, ks));
    return e;
}

std::string zone_message(int16_t section, size_t column, size_t count) {
    return "截面" + vb::Str(int32_t{section}) + " 处墩台的第" + vb::Str(static_cast<int32_t>(column)) + " 根柱上有" +
           vb::Str(static_cast<int32_t>(count)) + " 个支座，每根柱上的支座不能多于 4 个！\r\n请修改支座的横向偏心。";
}

std::optional<std::string> zone_refusal(const StageData& s, int16_t kp, int16_t ks,
                                        const std::vector<std::vector<int16_t>>& zones) {
    for (size_t c = 0; c < zones.size(); ++c)
        if (zones[c].size() > static_cast<size_t>(kZoneBearings)) return zone_message(s.KPILESECT(kp, ks), c + 1, zones[c].size());
    return std::nullopt;
}

}  // namespace

int16_t support_at(const StructurePiers& p, int16_t section) {
    for (int16_t j = 1; j <= p.count(); ++j)
        if (p.PILESECT(j) == section) return j;
    return 0;
}

int16_t column_count(double value) { return vb::CInt(vb::round_half_even(value)); }

void pile_load(StageData& s, const StructurePiers& p, int16_t kp, int16_t section, int16_t ks, bool bearings) {
    const int16_t j = support_at(p, section);
    if (j == 0) return;
    s.KPILETYPE(kp, ks) = p.PILETYPE(j);
    s.KPILESECT(kp, ks) = p.PILESECT(j);
    s.KPILEECCENT(kp, ks) = p.PILEECCENT(j);
    for (int n = 1; n <= 10; ++n) s.KPILEDATA(kp, n, ks) = p.PILEDATA(j, n);
    if (stages::multi_column(p.PILETYPE(j)))
        for (int c = 1; c <= column_count(p.PILEDATA(j, 1)) - 1 && c <= stages::kMaxColumns; ++c)
            s.COLDIST(kp, c, ks) = p.PILE78CC(j, c);
    if (!bearings) return;
    s.KBERINGTYPE(kp, ks) = p.BERINGTYPE(j);
    s.KBERINGNUMBER(kp, ks) = p.BERINGNUMBER(j);
    for (int b = 1; b <= p.BERINGNUMBER(j) && b <= stages::kMaxBearings; ++b) {
        s.KBERINGECCENT(kp, b, ks) = p.BERINGECCENT(j, b);
        s.KBERINGSECTION(kp, b, ks) = p.BERINGSECTION(j, b);
        s.KBERINGSLIDE(kp, b, 1, ks) = p.BERINGSLIDE(j, b, 1);
        s.KBERINGSLIDE(kp, b, 2, ks) = p.BERINGSLIDE(j, b, 2);
    }
    for (int c = 1; c <= 3; ++c) s.KBERINGABH(kp, c, ks) = p.BERINGABH(j, c);
}

std::optional<std::string> section_list_refusal(const StageData& s, const StructurePiers& p, int16_t ks,
                                                int16_t count, const IntArray& list) {
    if (count != s.NDT(ks))
        return std::string("输入的截面个数不等于本阶段新增加或约束条件改变了的墩台个数\r\n请修改输入数据!");
    for (int16_t i = 1; i <= count; ++i) {
        const int16_t j = support_at(p, list(i));
        if (j == 0) return "截面" + vb::Str(int32_t{list(i)}) + " 处没有墩台，请修改输入数据!";
        if (stages::multi_column(p.PILETYPE(j)) && column_count(p.PILEDATA(j, 1)) > stages::kMaxColumns)
            return "截面" + vb::Str(int32_t{list(i)}) + " 处墩台的独立柱多于 12 根，无法输入其支座!";
    }
    return std::nullopt;
}

std::optional<std::string> bearing_count_refusal(int16_t count) {
    if (count >= 1 && count <= stages::kMaxBearings) return std::nullopt;
    return "支座个数" + vb::Str(int32_t{count}) + " 不在 1 至 " + std::to_string(stages::kMaxBearings) + " 之间，请重新输入！";
}

vb::NumberBounds bearing_section_range(int16_t M) { return {.low = 1, .high = M + 1.0, .name = "支座所在截面"}; }

std::optional<std::string> bearing_section_refusal(int16_t j, int16_t section, int16_t M) {
    if (section >= 1 && section <= M + 1) return std::nullopt;
    return "第" + vb::Str(int32_t{j}) + " 个支座所在截面" + vb::Str(int32_t{section}) + " 不在主梁截面 1 至 " +
           plain(M + 1) + " 之内，请修改！";
}

std::optional<std::string> rubber_size_refusal(int16_t kind, double length, double width, double thickness) {
    const bool bad = kind == stages::kPlateRubber ? !(length > 0 && width > 0 && thickness > 0)
                     : kind == stages::kCircularRubber ? !(length > 0 && thickness > 0)
                                                       : false;
    if (!bad) return std::nullopt;
    return std::string("橡胶支座的尺寸必须大于 0，请重新输入！");
}

void removed_bearings(StageData& s, int16_t kp, int16_t ks) {
    const stages::EarlierPier e = stages::find_removed_bearings(s, kp, ks);
    if (e.stage == 0 || s.KCBERINGNUMBER(kp, ks) == 0) return;
    s.KCBERINGTYPE(kp, ks) = s.KBERINGTYPE(e.pier, e.stage);
    if (s.KCBERINGTYPE(kp, ks) == stages::kPlateRubber || s.KCBERINGTYPE(kp, ks) == stages::kCircularRubber)
        for (int c = 1; c <= 3; ++c) s.KCBERINGABH(kp, c, ks) = s.KBERINGABH(e.pier, c, e.stage);
}

std::optional<std::string> column_zone_refusal(const StageData& s, int16_t kp, int16_t ks, int16_t count,
                                               const double* eccentricities) {
    if (!stages::multi_column(s.KPILETYPE(kp, ks))) return std::nullopt;
    return zone_refusal(s, kp, ks, column_zones(s, kp, ks, count, eccentricities));
}

std::optional<std::string> derive_column_bearings(StageData& s, int16_t ks) {
    struct Relation {
        int16_t kp;
        std::vector<std::vector<int16_t>> zones;
    };
    std::vector<Relation> relations;
    for (int16_t i = 1; i <= s.NDT(ks); ++i) {
        if (!stages::multi_column(s.KPILETYPE(i, ks))) continue;
        const std::vector<double> ecc = stored_eccentricities(s, i, ks);
        Relation r{i, column_zones(s, i, ks, static_cast<int16_t>(ecc.size()), ecc.data())};
        if (r.zones.size() > static_cast<size_t>(stages::kMaxColumns))
            return "截面" + vb::Str(int32_t{s.KPILESECT(i, ks)}) + " 处墩台的独立柱多于 12 根，无法确定柱与支座的关系!";
        if (auto refusal = zone_refusal(s, i, ks, r.zones)) return refusal;
        relations.push_back(std::move(r));
    }
    for (const Relation& r : relations)
        for (size_t c = 0; c < r.zones.size(); ++c) {
            const int col = static_cast<int>(c + 1);
            for (int m = 1; m <= kZoneBearings; ++m) s.COLBEAR(r.kp, col, m, ks) = 0;
            for (size_t m = 0; m < r.zones[c].size(); ++m) s.COLBEAR(r.kp, col, static_cast<int>(m + 1), ks) = r.zones[c][m];
        }
    return std::nullopt;
}

std::optional<double> deck_width(const std::vector<std::string>& records) {
    for (size_t n = 0; n < records.size(); ++n)
        if (vb::Left(records[n], 5) == "DKMAX") {
            // The value stands on the first record after the key that holds anything.
            for (size_t v = n + 1; v < records.size(); ++v)
                if (!vb::Trim(records[v]).empty()) return vb::Val(records[v]);
            return std::nullopt;
        }
    return std::nullopt;
}

double eccentricity_proposal(double a, double b, double v) { return 2 * b - a == v ? 2 * v - b : b + v - a; }

std::string sign_form(double value) { return vb::Str(value); }

std::optional<std::string> eccentricity_proposal_text(std::string_view a, std::string_view b, std::string_view v) {
    const std::optional<double> x = qorvi::typed_number(a), y = qorvi::typed_number(b), z = qorvi::typed_number(v);
    if (!x || !y || !z) return std::nullopt;
    return sign_form(eccentricity_proposal(*x, *y, *z));
}
std::string eccent_text(double value) { return vb::Format(value, "##.0##"); }
std::string section_text(int16_t value) { return vb::Format(int32_t{value}, "###"); }
std::string distance_text(double value) { return vb::Format(value, "##0.0##  "); }
std::string wall_text(double value) { return vb::Format(value, "#.0#"); }

}  // namespace dalmetorn::stage_piers
