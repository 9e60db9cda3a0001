// Reading the element force tables of the stage report .JX6 as an engineer adds them up: the
// axial force of every element accumulated over the stages, under dead load or under prestress.
// Used by the tests of jx and by the checks of the examples.
#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace jx::stage_report {

inline const std::string kDeadLoadForces = "  本期恒载下各主梁单元的内力增量: ";
inline const std::string kPrestressForces = "  预应力作用力下各主梁单元的内力增量: ";

// Per girder (from 1) and element (from 1, up to the largest element listed), the axial force at
// the left end (compression positive) summed over the tables that follow the title `forces`,
// each table read up to the next stage heading or title.
inline std::vector<std::vector<double>> accumulated_axial_forces(const std::vector<std::string>& stage_report,
                                                                 const std::string& forces) {
    std::vector<std::vector<double>> sum(1);
    bool reading = false;
    std::size_t girder = 0;
    for (const std::string& line : stage_report) {
        if (line == kDeadLoadForces || line == kPrestressForces || line.starts_with("########")) {
            reading = line == forces;
            continue;
        }
        if (!reading) continue;
        if (line.starts_with(" 主梁") && line.find("内力:") != std::string::npos) {
            girder = static_cast<std::size_t>(std::stoi(line.substr(std::string(" 主梁").size())));
            if (sum.size() <= girder) sum.resize(girder + 1);
            continue;
        }
        // An element's first record: its number in the first three columns, then shear,
        // torque, moment and axial force at its left end.
        if (girder == 0 || line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
        std::istringstream in(line);
        std::size_t element = 0;
        double shear = 0, torque = 0, moment = 0, axial = 0;
        if (!(in >> element >> shear >> torque >> moment >> axial) || element == 0) continue;
        std::vector<double>& g = sum[girder];
        if (g.size() < element) g.resize(element, 0.0);
        g[element - 1] += axial;
    }
    return sum;
}

}  // namespace jx::stage_report
