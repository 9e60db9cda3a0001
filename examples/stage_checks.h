// The stage analysis checked by statics: the dead load on the pier tops of the pier summary .555
// against the support reactions of the stage analysis, its service-stage reactions and bearings,
// the secondary prestress forces against the total less the primary ones, and the balance of the
// reactions under prestress.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "runtime/process/testing/program_folder.h"

namespace examples {

// The dead load on the tops of all piers and abutments of the pier summary, by stage.
std::map<int, double> pier_top_dead_loads(const std::vector<std::string>& pier_summary);
// The total of the support reactions under dead load of each stage of the stage analysis.
std::map<int, double> dead_load_reactions(const std::vector<std::string>& stage_reactions);
// The whole dead load the stage analysis puts on the girder: the total weight of each stage of
// its report .JX6 ("本期恒载总重"), added up over the stages.
double stage_dead_load(const std::vector<std::string>& stage_report);

// The vertical reactions of the service stages of the stage analysis .JX4: per service stage
// the number of supports it counts and, per bearing it names, the largest and least reaction
// of each row by its label ("汽    车", "合计", ...); and the number of service stages that
// report a support count or bearings other than those of the live loading instead of their table.
// A bearing as a report names it: its pier (the support number of the service-load analysis)
// and its eccentricity from the design centre line (m).
struct NamedBearing {
    int pier = 0;
    double ecc = 0;
};
struct ServiceStage {
    int stage = 0, count = 0;
    std::vector<std::map<std::string, std::array<double, 2>>> bearings;
    std::vector<NamedBearing> named;  // the bearings in the same order
};
struct ServiceReactions {
    std::vector<ServiceStage> stages;
    int mismatches = 0;
};
ServiceReactions service_reactions(const std::vector<std::string>& stage_reactions);
// The bearings of the live loading's reactions .TR2 of a project with stages, one per block,
// as the block headings name them.
std::vector<NamedBearing> live_load_bearings(const std::vector<std::string>& live_load_reactions);

// The secondary prestress forces of the last stage of the stage analysis (.JX2) against the
// total prestress forces of that stage (.GEL) less the primary forces of the girder's own
// tendons: the statics, from the girder's first node, of the tendon actions of .NAG added up
// over the stages, along the girder's line of the grid (.PMG) laid out straight. Per girder of
// .GEL: at every node the moment (the mean of the two element ends there, as .GEL smooths it),
// and at every element end the shear, each from .JX2 and as total less primary.
struct SecondaryForces {
    int girder = 0;
    std::vector<double> x;  // the nodes' distances along the girder line, m
    std::vector<double> moment, moment_reference, shear, shear_reference;
};
std::vector<SecondaryForces> secondary_forces(const process::testing::ProgramFolder& prog, const std::string& project);

// The balance of the reactions under prestress of each stage of the stage reaction file (.JX5):
// the support forces and the scaffold reactions of the stage, turned from their node frames
// into the plan by the grid's node positions (.PMG), against the tendon actions, which are a
// closed set and balance on their own. Force: the largest of the three sums (kN); moment: the
// largest of the three sums about the middle of the bridge (kN·m); the largest reaction force
// of the stage under dead load and prestress together, supports and scaffolding; the least
// force a scaffold prop carries under both (0 without scaffolding). `length` is twice the largest
// distance of a node of the grid from their mean point in plan.
struct StageBalance {
    int stage = 0;
    double force = 0, moment = 0, largest = 0, least_prop = 0;
};
std::vector<StageBalance> prestress_balance(const process::testing::ProgramFolder& prog, const std::string& project,
                                            double& length);

}  // namespace examples
