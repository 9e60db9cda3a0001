#include "examples/live_load_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <span>
#include <sstream>
#include <utility>

namespace examples {

namespace {

// The numbers of a record after its label, which ends with "时" (the arrangement labels).
std::vector<double> after_label(const std::string& line) {
    const std::string end = "时";
    const std::size_t at = line.find(end);
    std::istringstream in(at == std::string::npos ? std::string() : line.substr(at + end.size()));
    std::vector<double> v;
    for (double x = 0; in >> x;) v.push_back(x);
    return v;
}


// The live-load tables of .CB1: [girder, section][load heading] -> the six arrangement rows,
// each the numbers after its label (moment, shear, then the shear flows or the torque), and
// whether the table is in the torque layout.
struct LiveTable {
    std::vector<std::vector<double>> rows;
    bool torque = false;
};
using LiveTables = std::map<std::pair<int, int>, std::map<std::string, LiveTable>>;

LiveTables live_tables(const std::vector<std::string>& cb1, int& highest) {
    LiveTables blocks;
    std::map<std::string, LiveTable>* block = nullptr;
    LiveTable* table = nullptr;
    highest = 0;
    for (const std::string& line : cb1) {
        if (line.rfind(std::string(20, '='), 0) == 0) {
            std::istringstream in(line.substr(std::min(line.size(), line.find_first_not_of('='))));
            int girder = 0, section = 0;
            block = in >> girder >> section ? &blocks[{girder, section}] : nullptr;
            highest = std::max(highest, girder);
            table = nullptr;
        } else if (block && line.rfind(" 荷载: ", 0) == 0) {
            std::istringstream in(line.substr(std::string(" 荷载: ").size()));
            std::string load;
            in >> load;
            table = &(*block)[load];
            table->torque = line.find("扭矩") != std::string::npos;
        } else if (table && line.find("为最") != std::string::npos) {
            table->rows.push_back(after_label(line));
        }
    }
    return blocks;
}

}  // namespace

std::map<int, std::vector<double>> vehicle_moment_factors(const std::vector<std::string>& cb1, int section) {
    std::map<int, std::vector<double>> factors;
    int girder = 0, at = 0;
    bool in_table = false;
    for (const std::string& line : cb1) {
        if (line.rfind(std::string(20, '='), 0) == 0) {
            std::istringstream in(line.substr(std::min(line.size(), line.find_first_not_of('='))));
            if (!(in >> girder >> at)) girder = 0;
            in_table = false;
        } else if (line.find("汽车荷载下") != std::string::npos) {
            in_table = girder > 0 && at == section;
        } else if (in_table && line.rfind("   MMX=", 0) == 0) {
            factors[girder].push_back(std::atof(line.c_str() + 7));
        } else {
            in_table = in_table && line.rfind("   MMX=", 0) == 0;
        }
    }
    return factors;
}

std::vector<std::vector<double>> live_rows(const std::vector<std::string>& cb1, const std::string& load, int girder,
                                           int section) {
    int highest = 0;
    const LiveTables tables = live_tables(cb1, highest);
    const auto block = tables.find({girder, section});
    if (block == tables.end()) return {};
    const auto table = block->second.find(load);
    return table == block->second.end() ? std::vector<std::vector<double>>{} : table->second.rows;
}

std::string false_extremes(const std::vector<std::string>& cb1) {
    int highest = 0;
    // Row J (1 to 6) holds the largest (1) or least (-1) value of its column.
    struct Label {
        std::size_t row, column;
        double sense;
    };
    static const Label labels[] = {{0, 0, 1}, {1, 1, 1}, {3, 0, -1}, {4, 1, -1}};
    for (const auto& [key, tables] : live_tables(cb1, highest))
        for (const auto& [load, t] : tables) {
            if (t.rows.size() != 6) continue;
            std::vector<Label> checked(std::begin(labels), std::end(labels));
            if (t.torque) checked.insert(checked.end(), {{2, 2, 1}, {5, 2, -1}});
            for (const Label& l : checked) {
                double largest = 0;
                for (const auto& r : t.rows)
                    if (r.size() > l.column) largest = std::max(largest, std::fabs(r[l.column]));
                for (std::size_t J = 0; J < 6; ++J) {
                    if (t.rows[J].size() <= l.column || t.rows[l.row].size() <= l.column) continue;
                    // The printed values hold seven digits.
                    if (l.sense * (t.rows[J][l.column] - t.rows[l.row][l.column]) > 1e-6 * largest)
                        return load + ", girder " + std::to_string(key.first) + ", section " +
                               std::to_string(key.second) + ": row " + std::to_string(J + 1) + " beyond row " +
                               std::to_string(l.row + 1) + " in column " + std::to_string(l.column + 1);
                }
            }
        }
    return {};
}

MirrorGirders mirror_girder_rows(const std::vector<std::string>& cb1) {
    // [girder, section][load heading] -> the table
    std::map<std::pair<int, int>, std::map<std::string, LiveTable>> blocks;
    int highest = 0;
    for (const auto& [key, tables] : live_tables(cb1, highest))
        for (const auto& [load, t] : tables)
            if (t.rows.size() == 6) blocks[key][load] = t;
    // The columns compared, each against a column of the mirror girder with its sign: moment and
    // shear against their own; the torque against the torque turned over; the left shear flow
    // against the right one turned over, and the right against the left.
    struct Column {
        std::size_t own, mirrored;
        double sign;
        const char* name;
    };
    static const Column kTorqueLayout[] = {{0, 0, 1, " moment"}, {1, 1, 1, " shear"}, {2, 2, -1, " torque"}};
    static const Column kShearFlowLayout[] = {
        {0, 0, 1, " moment"}, {1, 1, 1, " shear"}, {2, 3, -1, " left shear flow"}, {3, 2, -1, " right shear flow"}};
    MirrorGirders worst;
    for (const auto& [key, tables] : blocks) {
        const auto other = blocks.find({highest + 1 - key.first, key.second});
        if (key.first >= highest + 1 - key.first || other == blocks.end()) continue;
        for (const auto& [load, t] : tables) {
            const auto found = other->second.find(load);
            if (found == other->second.end()) continue;
            const std::vector<std::vector<double>>& rows = t.rows;
            const std::vector<std::vector<double>>& mirrored = found->second.rows;
            const std::span<const Column> columns = t.torque ? std::span<const Column>(kTorqueLayout)
                                                             : std::span<const Column>(kShearFlowLayout);
            for (const Column& c : columns) {
                double largest = 0;
                for (const auto* table : {&rows, &mirrored})
                    for (const auto& r : *table)
                        for (std::size_t k : {c.own, c.mirrored})
                            if (r.size() > k) largest = std::max(largest, std::fabs(r[k]));
                for (std::size_t J = 0; J < 6; ++J) {
                    const std::size_t M = J == 2 ? 5 : J == 5 ? 2 : J;
                    if (rows[J].size() <= c.own || mirrored[M].size() <= c.mirrored) continue;
                    const double d = std::fabs(rows[J][c.own] - c.sign * mirrored[M][c.mirrored]);
                    const double relative = largest > 0 ? d / largest : d;
                    if (relative > worst.difference || std::isnan(relative))
                        worst = {relative,
                                 load + c.name + ", girders " + std::to_string(key.first) + " and " +
                                     std::to_string(highest + 1 - key.first) + ", section " + std::to_string(key.second),
                                 static_cast<int>(J) + 1};
                }
            }
        }
    }
    return worst;
}

double pier_torque_asymmetry(const std::vector<std::string>& pier_results) {
    double worst = 0;
    for (std::size_t i = 0; i < pier_results.size(); ++i) {
        if (pier_results[i].find("对墩顶") == std::string::npos) continue;
        std::vector<double> TZ;
        for (std::size_t k = i + 1; k < pier_results.size() && TZ.size() < 8; ++k)
            if (pier_results[k].find("为最") != std::string::npos) {
                const std::vector<double> v = after_label(pier_results[k]);
                TZ.push_back(v.size() >= 2 ? v[1] : 0.0);
            }
        if (TZ.size() == 8 && TZ[2] != 0) worst = std::max(worst, std::fabs(TZ[2] + TZ[6]) / std::fabs(TZ[2]));
    }
    return worst;
}

std::map<int, double> vehicle_pier_torques(const std::vector<std::string>& pier_results) {
    const std::string title = "(5-1) 汽车对墩顶";
    std::map<int, double> torques;
    for (std::size_t i = 0; i < pier_results.size(); ++i) {
        if (pier_results[i].rfind(title, 0) != 0) continue;
        const int pier = std::atoi(pier_results[i].c_str() + title.size());
        int row = 0;
        for (std::size_t k = i + 1; k < pier_results.size() && row < 3; ++k)
            if (pier_results[k].find("为最") != std::string::npos && ++row == 3) {
                const std::vector<double> v = after_label(pier_results[k]);
                if (v.size() >= 2) torques[pier] = v[1];
            }
    }
    return torques;
}

}  // namespace examples
