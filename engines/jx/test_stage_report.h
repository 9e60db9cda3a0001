// Reading the element force tables of jx as an engineer adds them up: those of the stage report
// .JX6 accumulated over the stages, under dead load or under prestress, and the secondary forces
// of .JX2 stage by stage. Used by the tests of jx and by the checks of the examples.
#pragma once

#include <array>
#include <cctype>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace jx::stage_report {

inline const std::string kDeadLoadForces = "  本期恒载下各主梁单元的内力增量: ";
inline const std::string kPrestressForces = "  预应力作用力下各主梁单元的内力增量: ";

// The listed forces of an element: shear, torque, moment and axial force (compression positive)
// at its left end, then at its right end.
using ElementForces = std::array<double, 8>;
// Per girder (from 1; entry 0 unused) and element (from 1, entry e - 1), up to the largest
// element listed.
using GirderForces = std::vector<std::vector<ElementForces>>;

// Adds the element rows of the force tables in lines [from, to) to `sum`: each girder title
// (" 主梁" with the girder, ending in "内力:") starts the table of its girder, whose elements
// take two records each, the first with the element number in its first three columns.
inline void add_tables(const std::vector<std::string>& lines, std::size_t from, std::size_t to, GirderForces& sum) {
    if (sum.empty()) sum.resize(1);
    std::size_t girder = 0;
    for (std::size_t i = from; i < to; ++i) {
        const std::string& line = lines[i];
        if (line.starts_with(" 主梁") && line.find("内力:") != std::string::npos) {
            girder = static_cast<std::size_t>(std::stoi(line.substr(std::string(" 主梁").size())));
            if (sum.size() <= girder) sum.resize(girder + 1);
            continue;
        }
        if (girder == 0 || i + 1 >= to || line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
        std::istringstream in(line + " " + lines[i + 1]);
        std::size_t element = 0;
        ElementForces f{};
        if (!(in >> element) || element == 0) continue;
        bool read = true;
        for (double& v : f) read = read && static_cast<bool>(in >> v);
        if (!read) continue;
        std::vector<ElementForces>& g = sum[girder];
        if (g.size() < element) g.resize(element, ElementForces{});
        for (std::size_t k = 0; k < f.size(); ++k) g[element - 1][k] += f[k];
        ++i;
    }
}

// The forces of the tables that follow the title `forces` (kDeadLoadForces or
// kPrestressForces) in the stage report, each table read up to the next stage heading or title,
// added up over the stages.
inline GirderForces accumulated_forces(const std::vector<std::string>& stage_report, const std::string& forces) {
    GirderForces sum(1);
    for (std::size_t i = 0; i < stage_report.size(); ++i) {
        if (stage_report[i] != forces) continue;
        std::size_t end = i + 1;
        while (end < stage_report.size() && stage_report[end] != kDeadLoadForces &&
               stage_report[end] != kPrestressForces && !stage_report[end].starts_with("########"))
            ++end;
        add_tables(stage_report, i + 1, end, sum);
        i = end - 1;
    }
    return sum;
}

// Per girder and element the axial force at the left end of the tables of `forces`, added up
// over the stages.
inline std::vector<std::vector<double>> accumulated_axial_forces(const std::vector<std::string>& stage_report,
                                                                 const std::string& forces) {
    const GirderForces sum = accumulated_forces(stage_report, forces);
    std::vector<std::vector<double>> axial(sum.size());
    for (std::size_t g = 0; g < sum.size(); ++g)
        for (const ElementForces& f : sum[g]) axial[g].push_back(f[3]);
    return axial;
}

// The secondary forces of .JX2: one entry per stage block ("@@@@@@@@" heading), in file order.
inline std::vector<GirderForces> secondary_forces(const std::vector<std::string>& jx2) {
    std::vector<GirderForces> blocks;
    std::size_t start = jx2.size();
    for (std::size_t i = 0; i <= jx2.size(); ++i) {
        if (i < jx2.size() && !jx2[i].starts_with("@@@@@@@@")) continue;
        if (start < i) add_tables(jx2, start, i, blocks.emplace_back());
        start = i + 1;
    }
    return blocks;
}

}  // namespace jx::stage_report
