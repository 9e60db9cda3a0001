#include "examples/mirror_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

#include "examples/report_lines.h"

namespace examples {

std::vector<std::string> companion_mirror_mismatches(const std::vector<std::string>& combination) {
    // girder, section, stage: the eight rows of moment and shear.
    std::map<std::array<int, 3>, std::vector<std::array<double, 2>>> blocks;
    const std::regex head(R"(主梁号=\s*(\d+)\s+计算截面号 =\s*(\d+)\s+计算阶段=\s*(\d+))");
    std::array<int, 3> key{};
    for (std::size_t at = 0; at < combination.size(); ++at) {
        std::smatch m;
        if (std::regex_search(combination[at], m, head)) key = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
        if (key[0] == 0 || combination[at].find("情况") == std::string::npos) continue;
        std::vector<std::array<double, 2>> rows;
        for (std::size_t r = 1; r <= 8 && at + r < combination.size(); ++r) {
            std::istringstream in(combination[at + r]);
            double number = 0, kind = 0, M = 0, Q = 0;
            if (in >> number >> kind >> M >> Q) rows.push_back({M, Q});
        }
        if (rows.size() == 8) blocks[key] = rows;
        key = {};
    }
    std::map<int, std::pair<int, int>> ends;  // by girder: the lowest and highest section
    std::map<int, std::array<double, 2>> largest;  // by girder: the largest moment and shear
    for (const auto& [k, rows] : blocks) {
        auto& e = ends.try_emplace(k[0], k[1], k[1]).first->second;
        e.first = std::min(e.first, k[1]), e.second = std::max(e.second, k[1]);
        for (const auto& r : rows)
            for (std::size_t c = 0; c < 2; ++c) largest[k[0]][c] = std::max(largest[k[0]][c], std::fabs(r[c]));
    }
    std::vector<std::string> mismatches;
    // Row pairs: the largest and the least moment with themselves, the largest and the least
    // shear with each other.
    const std::array<std::array<int, 2>, 4> pairs = {{{1, 1}, {2, 2}, {5, 6}, {6, 5}}};
    for (const auto& [k, rows] : blocks) {
        const int mirrored = ends[k[0]].first + ends[k[0]].second - k[1];
        const auto other = blocks.find({k[0], mirrored, k[2]});
        if (other == blocks.end()) continue;
        for (const auto& [a, b] : pairs) {
            const auto& r = rows[static_cast<std::size_t>(a - 1)];
            const auto& o = other->second[static_cast<std::size_t>(b - 1)];
            const bool moment = std::fabs(r[0] - o[0]) > 0.01 * largest[k[0]][0];
            // The shear of a moment row at the middle section has no mirror but itself.
            const bool shear = a >= 5 && std::fabs(r[1] + o[1]) > 0.01 * largest[k[0]][1];
            if (moment || shear)
                mismatches.push_back("girder " + std::to_string(k[0]) + " stage " + std::to_string(k[2]) + " section " +
                                     std::to_string(k[1]) + " row " + std::to_string(a) + ": M " + std::to_string(r[0]) +
                                     " Q " + std::to_string(r[1]) + ", section " + std::to_string(mirrored) + " row " +
                                     std::to_string(b) + ": M " + std::to_string(o[0]) + " Q " + std::to_string(o[1]));
        }
    }
    return mismatches;
}

std::vector<std::string> stress_mirror_mismatches(const std::vector<std::string>& report, long& points) {
    // stage, girder, section, side (0, or 1 for the second of a section given twice), point
    // down the depth: the stresses of the row.
    using Key = std::array<int, 5>;
    std::map<Key, std::vector<double>> rows;
    std::map<std::array<int, 3>, int> sides;
    const auto numbers = [](const std::string& line) {
        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string w; in >> w;) words.push_back(w);
        std::vector<double> v;
        for (const std::string& w : words) {
            char* end = nullptr;
            const double x = std::strtod(w.c_str(), &end);
            if (end == w.c_str() || *end != '\0') return std::vector<double>{};
            v.push_back(x);
        }
        return v;
    };
    int stage = 0, girder = 0, section = 0, side = 0, point = 0;
    std::size_t heading = 0;  // the values of a section's first row: its number, depth, stresses
    const std::regex girder_line(R"(^\s*主梁\s+(\d+)\s+=+)");
    for (const std::string& line : report) {
        std::smatch m;
        if (line.find("计算时段") != std::string::npos && line.find("应力检算") != std::string::npos)
            stage = number_after(line, "计算时段"), girder = 0, section = 0;
        if (std::regex_search(line, m, girder_line)) girder = std::stoi(m[1]), section = 0;
        const std::vector<double> v = numbers(line);
        // Rows of stresses give the depth and the stresses with decimals; lists of section
        // numbers do not.
        if (girder == 0 || v.size() < 5 || line.find('.') == std::string::npos) continue;
        if (heading == 0) heading = v.size();
        if (v.size() == heading && v[0] == std::floor(v[0])) {
            section = static_cast<int>(v[0]);
            side = sides[{stage, girder, section}]++;
            point = 0;
            rows[{stage, girder, section, side, point}] = std::vector(v.begin() + 2, v.end());
        } else if (v.size() + 1 == heading && section != 0) {
            rows[{stage, girder, section, side, ++point}] = std::vector(v.begin() + 1, v.end());
        }
    }
    std::map<int, std::pair<int, int>> ends;  // by stage: the lowest and highest section
    int low_girder = 1 << 30, high_girder = 0;
    for (const auto& [k, v] : rows) {
        auto& e = ends.try_emplace(k[0], k[2], k[2]).first->second;
        e.first = std::min(e.first, k[2]), e.second = std::max(e.second, k[2]);
        low_girder = std::min(low_girder, k[1]), high_girder = std::max(high_girder, k[1]);
    }
    std::vector<std::string> mismatches;
    points = 0;
    const auto name = [](const Key& k) {
        return "stage " + std::to_string(k[0]) + " girder " + std::to_string(k[1]) + " section " +
               std::to_string(k[2]) + (k[3] ? " right" : "") + " point " + std::to_string(k[4]);
    };
    for (const auto& [k, v] : rows) {
        const int mirror_section = ends[k[0]].first + ends[k[0]].second - k[2];
        const int twice = sides[{k[0], k[1], mirror_section}];
        const Key end_for_end{k[0], k[1], mirror_section, twice == 2 ? 1 - k[3] : 0, k[4]};
        const Key across{k[0], low_girder + high_girder - k[1], k[2], k[3], k[4]};
        for (const Key& mk : {end_for_end, across}) {
            const auto found = rows.find(mk);
            if (found == rows.end()) continue;  // a girder of the list whose mirror is not listed
            for (std::size_t i = 0; i < v.size() && i < found->second.size(); ++i) {
                ++points;
                const double a = v[i], b = found->second[i];
                if (std::fabs(a - b) > 0.01 * std::max(std::fabs(a), std::fabs(b)) + 0.01)
                    mismatches.push_back(name(k) + " stress " + std::to_string(i + 1) + ": " + std::to_string(a) +
                                         " against " + std::to_string(b) + " at " + name(mk));
            }
        }
    }
    return mismatches;
}

}  // namespace examples
