// The live loads of the transverse distribution file .CB1 and of the pier result file .555: the
// arrangement rows of each load, their extremes, mirror girders alike, and the pier-top torques.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "examples/envelope_checks.h"

namespace examples {

// How far the live-load tables of mirror girders are apart in the distribution file .CB1 (its
// lines), as mirror_girders measures the envelopes (envelope_checks.h): girder i against
// girder n + 1 - i at each computing section, every load's six arrangements, the largest and the
// least torque exchanged (the mirror image turns the torque over): moment and shear, and the
// companions, the torque turned over, the left shear flow against the right one turned over and
// the right against the left; relative to the largest magnitude of the columns compared in the
// two tables. `row` is the arrangement.
MirrorGirders mirror_girder_rows(const std::vector<std::string>& cb1);

// The six rows of the live-load table of `load` ("汽车", "人群", ...) of a girder at a section of
// .CB1 (its lines), each the numbers after its label; empty where the table is missing.
std::vector<std::vector<double>> live_rows(const std::vector<std::string>& cb1, const std::string& load, int girder,
                                           int section);

// The first labelled row of a live-load table of .CB1 (its lines) that is not the extreme of its
// table: the largest and least moment and shear, and in the torque layout the largest and least
// torque, against every row of the table; empty when every one is.
std::string false_extremes(const std::vector<std::string>& cb1);

// The moment factors MMX of the vehicle tables of .CB1 (its lines) at a computing section, by
// girder: the six arrangements in order.
std::map<int, std::vector<double>> vehicle_moment_factors(const std::vector<std::string>& cb1, int section);
// How far the least pier-top torque of each load of the first pier result file .555 (its
// lines) is from its largest turned over, relative to the largest; 0 when no load turns the
// pier tops.
double pier_torque_asymmetry(const std::vector<std::string>& pier_results);

// The largest vehicle torque of each pier top of .555 (its lines), by pier number: row 3 of
// its vehicle block.
std::map<int, double> vehicle_pier_torques(const std::vector<std::string>& pier_results);

}  // namespace examples
