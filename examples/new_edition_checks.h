// The stress checks of the new code edition recomputed by hand from the project's own files, as
// a checking engineer would, against the reports of the stress engine.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "runtime/process/testing/program_folder.h"

namespace examples {

// Recomputed from the stage forces .GEL, the short-term, standard and long-term
// combinations .663, .664, .665, the section data (.SE3, .PDA, .HA4 for an arc-bottom box), the
// check-point data with the temperature self-stresses .SE4, the computing sections .IN1, the
// anchorages .NAG, the working elements of the construction stages .JX6, the concrete grade .0A6,
// the member type .0P1, the stages .0P5 and the vertical prestressing .0P9.
//
// One point of one check block: a construction-stage block of a computing section (the mean of
// its two sides, or each side by itself at an anchorage or an end of the built part) or a
// service-stage slot (a section, or each side of an anchored one).
struct CheckedPoint {
    int stage = 0, girder = 0, node = 0;
    int block = 0;  // the block of the node in its stage and girder, from 1 (2: the right side)
    int point = 0;  // 1 top, 3 centroid, 5 bottom
    bool service = false;
    double depth = 0;  // below the girder top, m
    // Construction stages: the smallest and largest normal and principal stress; service stages:
    // σst, σlt, σpt, σpc, σtps, σcps, σcpk, σkc (MPa, compression positive).
    std::vector<double> stresses;
    // Service stages: the values the checks compare with their limits, as the report prints them
    // (σst + k·σpc, k only where σpc compresses; σlt + σpc for partial prestress; σtps, σkc + σpt,
    // σcpk).
    std::vector<double> values;
    // Per check item, the value less its limit (construction stages: 11 the compression, 12 the
    // tension limit), so negative fails; what decides the verdict at a limit.
    std::map<int, double> margins;
};
// The sections that fail each check, as the report lists them: by stage, girder and item (as
// above), the node numbers in report order.
using FailureLists = std::map<std::array<int, 3>, std::vector<int>>;
struct StressChecks {
    std::vector<CheckedPoint> points;
    FailureLists failures;
};
// `project` is the project's folder in the program folder, a slash and its main name.
StressChecks recompute_new_edition_checks(const process::testing::ProgramFolder& prog, const std::string& project);
// The same quantities and lists as the reports .AU1 and .AU2 print them (no margins).
StressChecks reported_new_edition_checks(const process::testing::ProgramFolder& prog, const std::string& project);
// Every printed stress and value of .AU1 and .AU2 against the recomputation, within half a unit
// of the last printed digit and 0.0001 MPa for the engine's single precision, and every list of
// failing sections; a section whose value lies within 0.001 MPa of its limit may be listed
// either way. Returns the recomputation.
StressChecks expect_new_edition_checks_agree(const process::testing::ProgramFolder& prog, const std::string& project);

}  // namespace examples
