#include "examples/pressure_line_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>

namespace examples {

std::vector<PressureLineRow> pressure_line_rows(const std::vector<std::string>& report) {
    std::vector<PressureLineRow> rows;
    const std::regex head(R"(^\s*主梁\s+(\d+)\s+\(在第\s*(\d+)\s*施工阶段末\)\s*$)");
    const std::regex allowable(R"(容许拉应力\s*(-?[0-9.]+)\))");
    int girder = 0, stage = 0, section = 0;
    double tension = 0;
    bool table = false;
    for (const std::string& line : report) {
        std::smatch m;
        if (std::regex_search(line, m, allowable)) tension = std::stod(m[1]);
        if (std::regex_search(line, m, head)) {
            girder = std::stoi(m[1]), stage = std::stoi(m[2]), section = 0, table = false;
            continue;
        }
        if (girder == 0) continue;
        if (line.find("上限 2") != std::string::npos) {
            table = true;
            continue;
        }
        if (!table) continue;
        // The leading numbers, then the note.
        std::vector<double> v;
        std::size_t at = 0;
        while (true) {
            const std::size_t from = line.find_first_not_of(' ', at);
            if (from == std::string::npos) {
                at = line.size();
                break;
            }
            const std::size_t to = std::min(line.find(' ', from), line.size());
            char* end = nullptr;
            const std::string token = line.substr(from, to - from);
            const double x = std::strtod(token.c_str(), &end);
            if (end != token.c_str() + token.size()) {
                at = from;
                break;
            }
            v.push_back(x);
            at = to;
        }
        PressureLineRow row;
        row.girder = girder, row.stage = stage, row.section = section, row.right_end = true;
        if (v.size() == 6 || v.size() == 9) row.section = section = static_cast<int>(v[0]), row.right_end = false, v.erase(v.begin());
        if (v.size() != 5 && v.size() != 8) {
            table = false, girder = 0;
            continue;
        }
        std::copy_n(v.begin(), 5, row.depths.begin());
        if (v.size() == 8) {
            row.worked = true, row.bottom = v[5], row.top_stress = v[6], row.bottom_stress = v[7], row.allowable = tension;
            row.note = line.substr(at);
        }
        rows.push_back(row);
    }
    return rows;
}

namespace {

// Where a row says a limit stands, and what it says a fibre carries.
enum class Said { Nothing, HeldAtTop, HeldAtBottom, AboveTop, BelowBottom, Within, Beyond, Outside };

// The notes of a row: per limit (U2, U1, L1, L2) where it is said to stand, per fibre (top,
// bottom) what it is said to carry, whether the line is said to lie outside its zone; and what
// could not be read.
struct RowSays {
    std::array<Said, 4> limits{};
    std::array<Said, 2> fibres{};
    bool outside = false;
    std::string unread;
};

RowSays read_note(const std::string& note) {
    RowSays says;
    const std::regex limit(R"(^(上限|下限)(1、2|1|2)(取顶面|取底面|在顶面以上|在底面以下), (上缘|下缘)(不控制|控制)$)");
    const std::regex fibre(R"(^(上缘|下缘)(受拉, 未超过容许值|拉应力超过容许值)$)");
    std::size_t from = 0;
    while (from < note.size()) {
        std::size_t to = note.find("; ", from);
        if (to == std::string::npos) to = note.size();
        const std::string item = note.substr(from, to - from);
        from = to + 2;
        std::smatch m;
        if (std::regex_match(item, m, limit)) {
            const bool upper = m[1] == "上限";
            const std::string where = m[3];
            const Said said = where == "取顶面" ? Said::HeldAtTop
                              : where == "取底面" ? Said::HeldAtBottom
                              : where == "在顶面以上" ? Said::AboveTop
                                                     : Said::BelowBottom;
            // The fibre named is the one the limit guards; a held limit's does not govern.
            const bool held = said == Said::HeldAtTop || said == Said::HeldAtBottom;
            if (m[4] != (upper ? "下缘" : "上缘") || (m[5] == "不控制") != held) says.unread += "[" + item + "]";
            for (const char n : std::string(m[2])) {
                if (n != '1' && n != '2') continue;
                says.limits[upper ? (n == '2' ? 0 : 1) : (n == '1' ? 2 : 3)] = said;
            }
        } else if (std::regex_match(item, m, fibre)) {
            says.fibres[m[1] == "上缘" ? 0 : 1] = m[2] == "拉应力超过容许值" ? Said::Beyond : Said::Within;
        } else if (item == "压力线在限制区外, 两缘无拉应力") {
            says.outside = true;
        } else {
            says.unread += "[" + item + "]";
        }
    }
    return says;
}

// The half unit of the last printed digit of the depths (F10.4) and of the stresses (F10.3),
// with room for the single-precision arithmetic behind them.
constexpr double kDepthDigit = 6e-5, kStressDigit = 6e-4;

// Where the row's numbers put a limit of a compressed section: an upper limit (guarding the
// bottom fibre) is held on the top face and may stand below the bottom, a lower limit is held on
// the bottom face and may stand above the top. Next to a face either reading may be printed.
std::set<Said> limit_places(bool upper, double depth, double bottom) {
    const bool on_top = std::fabs(depth) <= kDepthDigit, on_bottom = std::fabs(depth - bottom) <= kDepthDigit;
    if (upper) {
        if (on_top) return {Said::HeldAtTop, Said::Nothing};
        if (on_bottom) return {Said::Nothing, Said::BelowBottom};
        if (depth > bottom) return {Said::BelowBottom};
        return depth > 0 ? std::set<Said>{Said::Nothing} : std::set<Said>{};  // above the top: not held
    }
    if (on_bottom) return {Said::HeldAtBottom, Said::Nothing};
    if (on_top) return {Said::Nothing, Said::AboveTop};
    if (depth < 0) return {Said::AboveTop};
    return depth < bottom ? std::set<Said>{Said::Nothing} : std::set<Said>{};  // below the bottom: not held
}

// What a fibre stress is: none, a tension within the allowable, one beyond it.
std::set<Said> fibre_states(double stress, double allowable) {
    std::set<Said> states;
    if (stress >= -kStressDigit) states.insert(Said::Nothing);
    if (stress < kStressDigit && stress >= allowable - kStressDigit) states.insert(Said::Within);
    if (stress < allowable + kStressDigit) states.insert(Said::Beyond);
    return states;
}

}  // namespace

std::vector<std::string> zone_row_mismatches(const std::vector<PressureLineRow>& rows, const std::vector<bool>& anchored) {
    std::vector<std::string> mismatches;
    int last_node = 0;
    for (const PressureLineRow& r : rows) last_node = std::max(last_node, r.section + 1);
    for (const PressureLineRow& r : rows) {
        if (!r.worked) continue;
        const std::string where = "girder " + std::to_string(r.girder) + " stage " + std::to_string(r.stage) +
                                  " element " + std::to_string(r.section) + (r.right_end ? " right" : " left") + ": ";
        const auto& [U2, U1, PL, L1, L2] = r.depths;
        const RowSays says = read_note(r.note);
        if (!says.unread.empty()) mismatches.push_back(where + "unread " + says.unread);
        const char* const names[4] = {"U2", "U1", "L1", "L2"};
        for (std::size_t i = 0; i < 4; ++i)
            if (limit_places(i < 2, r.depths[i == 0 ? 0 : i == 1 ? 1 : i + 1], r.bottom).count(says.limits[i]) == 0)
                mismatches.push_back(where + names[i] + " " + r.note);
        const double stresses[2] = {r.top_stress, r.bottom_stress};
        for (std::size_t f = 0; f < 2; ++f)
            if (fibre_states(stresses[f], r.allowable).count(says.fibres[f]) == 0)
                mismatches.push_back(where + (f == 0 ? "top fibre " : "bottom fibre ") + r.note);
        // Outside the zone of limit 1 with both fibres pressed; next to a limit or at no stress
        // either reading may be printed.
        const double least = std::min(r.top_stress, r.bottom_stress);
        const bool clearly_outside = PL < U1 - kDepthDigit || PL > L1 + kDepthDigit;
        const bool clearly_inside = PL > U1 + kDepthDigit && PL < L1 - kDepthDigit;
        if ((least < -kStressDigit || clearly_inside) ? says.outside : (least > kStressDigit && clearly_outside && !says.outside))
            mismatches.push_back(where + "outside " + r.note);
        // The stresses on the zone, where no smoothing moved the line and limits 1 apart.
        const int node = r.section + (r.right_end ? 1 : 0);
        const bool unsmoothed = node == 1 || node == last_node ||
                                (node < static_cast<int>(anchored.size()) && anchored[static_cast<std::size_t>(node)]);
        if (!unsmoothed) continue;
        const double a = std::fabs(r.allowable);
        // A limit that may be held on its face (an upper one on the top, a lower one on the
        // bottom) no longer tells where its stress lies; any other stands where its stress is.
        const auto on_zone = [&](const char* fibre, double stress, double zero, double limit2, double from_zero, double face) {
            const double width = std::fabs(limit2 - zero);
            if (std::fabs(zero - face) <= kDepthDigit || std::fabs(limit2 - face) <= kDepthDigit || width < 1e-3) return;
            const double expected = r.allowable * from_zero / width;
            const double room = kStressDigit + a * 2 * kDepthDigit / width + a * std::fabs(from_zero) * 2 * kDepthDigit / (width * width);
            if (std::fabs(stress - expected) > room)
                mismatches.push_back(where + fibre + " stress " + std::to_string(stress) + " against " + std::to_string(expected));
        };
        on_zone("bottom fibre", r.bottom_stress, U1, U2, U1 - PL, 0.0);
        on_zone("top fibre", r.top_stress, L1, L2, PL - L1, r.bottom);
    }
    return mismatches;
}

}  // namespace examples
