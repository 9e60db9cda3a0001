// What an engineer reads first in the results of the chains: the force envelopes of the girder
// envelope report .RY5 and of the torque envelope .AUB, read by column as their rows are laid
// out, with every row's largest value at least its least and, on a bridge that is its own
// mirror image end for end, each envelope its own mirror image; and the dead load on the pier
// tops of the pier summary .555 against the total of the support reactions of the stage
// analysis .JX5.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/process/testing/program_folder.h"

namespace examples {

// One envelope: its rows in file order (span positions for moments, nodes for the others, the
// points of the spans for the torque of .AUB), each the largest and the least value.
struct Envelope {
    std::string what;  // "stage 4 girder 2 moment"
    // Seen from the other end the quantity changes sign (shears, torques, shear flows), so
    // the largest at one row mirrors minus the least at the mirrored row.
    bool turns = false;
    std::vector<std::array<double, 2>> rows;
};

// The envelopes of a girder envelope report (its lines): per stage and girder the moment, the
// shear and the torque, or the left and the right shear flow.
std::vector<Envelope> report_envelopes(const std::vector<std::string>& lines);
// The envelope of the bridge's total torque of a torque envelope file.
Envelope torque_envelope(const std::vector<std::string>& lines);

// The rows whose largest value lies below their least, by number from 1.
std::vector<int> rows_out_of_order(const Envelope& e);

// How far the envelope is from its mirror image: the largest difference between a row and its
// mirrored row (row i against row n + 1 − i), relative to the largest magnitude of the envelope.
struct Mirror {
    double difference = 0;
    int row = 0;
};
Mirror mirror(const Envelope& e);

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

// How far the envelopes of mirror girders are apart on a deck that is its own mirror image
// across: girder i against girder n + 1 - i (n the highest girder number of the report) of the
// same stage, row by row, moments and shears alike, torques turned (the largest of one the least
// of the other, the sign turned); the largest difference relative to the largest magnitude of
// the pair, with the pair and the row. Shear flows, whose left and right change places, are
// left out.
struct MirrorGirders {
    double difference = 0;
    std::string what;
    int row = 0;
};
MirrorGirders mirror_girders(const std::vector<Envelope>& envelopes);

// The same for the live-load tables of the distribution file .CB1 (its lines): girder i against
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

// The checks on the results of a project (`project` its folder in the program folder, a slash
// and its main name: "EXAMPLE/T01"): every row of every envelope of .RY5 and .AUB in order;
// when `mirrored`, every envelope within 1 % of its mirror image end for end; when `across`,
// the envelopes of mirror girders within 0.5 % of each other.
void expect_sound_envelopes(const process::testing::ProgramFolder& prog, const std::string& project, bool mirrored,
                            bool across = false);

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

// The pressure-line drawings of a project (`drawing` the lines of HIR1.SCR or HIR2.SCR): in each
// girder's band (from the label "Z" of its axis on) the pressure line (layer 1) is drawn whole,
// one polyline through the 2M element ends, and the limit lines (layers 2 and 3) whole within a
// band's spacing above and below the axis, cut only where they leave that room, every band alike
// (the first too), the upper limit of each layer never above the girder's top (the axis) and the
// lower limit never below its bottom line (each held on that face where the stresses carry it
// beyond); and no line of any band reaches the title rows of the head.
void expect_whole_pressure_lines(const std::vector<std::string>& drawing, const std::string& what);

// Every drawing script of the project `name` in the program folder's `folder` (the main name, a
// drawing name and ".SCR"): each of a family of engines/shared/testing/drawing_frames.h, within
// its family's frame and without a field of asterisks. Gives the drawing names, upper case.
std::set<std::string> expect_drawings_within_frames(const process::testing::ProgramFolder& prog,
                                                    const std::string& folder, const std::string& name);

// The headline results of an example as the README's table of the examples states them, by
// column: "span" and "support" (girder 1's largest and least moment of the service-load
// envelopes, kN·m, as .RY5 prints them), "pier" (the largest vehicle force on a pier top of .555,
// kN to one decimal) and "check" (the summary of the example's checks). Empty when the table has
// no row for the example.
std::map<std::string, std::string> readme_headlines(const std::string& name);
// The closest stirrups of an example as the README's table of the smallest margins states them
// (column "stirrups", in mm, "—" for none), with the other columns of the row ("flexure", "zone",
// "web", "stresses") as they stand. Empty when the table has no row for the example.
std::map<std::string, std::string> readme_margins(const std::string& name);
// The first three of those columns, from the results of the service-load chain of a project.
std::map<std::string, std::string> service_headlines(const process::testing::ProgramFolder& prog,
                                                     const std::string& project);
// The check summary of the table: "passes", or the number of failures ("3 failures").
std::string check_summary(long failures);
// The verdicts of a stress report (.AUK or .AU2) by stage and girder number: true when the
// girder passes every check of the stage, false when a list of sections beyond the allowable
// stresses or a requirement not met is reported; and the number of those lists. A girder of a
// service stage of the new code edition passes when every check item listed in the heading of
// the service stages is met.
struct StressVerdicts {
    std::map<std::pair<int, int>, bool> verdicts;
    long failure_lists = 0;
};
StressVerdicts stress_verdicts(const std::vector<std::string>& report);
// The failures of a reinforcement report (.773 of the reinforced-concrete check, .SKL of the
// reinforcement of prestressed girders), counted by the marks its lines carry: every
// requirement not met (a clause's limit on the section, a compression zone deeper than its
// limit, bars that cannot be placed), every root of a negative number, every value beyond its
// allowable, and every line with the failure value 999999 (a row of a design that fails, a note
// of bars that cannot be placed); a line with two marks counts twice.
long reinforcement_failures(const std::vector<std::string>& report);
// The closest spacing (mm) of the stirrups a reinforcement report (.773, .SKL) gives: the least
// value of every column headed as a spacing in its tables of stirrup spacings, of every girder and
// section; 9999 (the report's own mark of stirrups not needed) when no table asks for any.
double closest_stirrups(const std::vector<std::string>& report);
// The failures of the checks of the stresses-and-strength chain of a prestressed project: the
// lists of sections beyond the allowable stresses in the stress report (.AUK under the old code
// edition, .AU2 under the new one), the requirements sections do not meet, and the tendons
// stressed beyond the allowable stress of .MOY; every girder of every stage of the stage
// forces (.GEL) that has no verdict in the report (an empty or cut report), and one more when
// .GEL names no girder or stage; and the failures of the reinforcement of the prestressed
// girders (.SKL), or one when that report is missing or empty.
long prestress_check_failures(const process::testing::ProgramFolder& prog, const std::string& project);

// The rows of the pressure-line tables of .HIR: per girder and stage every element end (the left
// end of element `section`, or its right end) with its upper limit 2, upper limit 1, pressure
// line, lower limit 1 and lower limit 2 (m below the top); where its zone was worked, the depth
// of its bottom face, its least top- and bottom-fibre stresses (MPa, compression positive), the
// note at the end of the row, and the allowable tension named above the table (MPa).
struct PressureLineRow {
    int girder = 0, stage = 0, section = 0;
    bool right_end = false;
    std::array<double, 5> depths{};
    bool worked = false;
    double bottom = 0, top_stress = 0, bottom_stress = 0, allowable = 0;
    std::string note;
};
std::vector<PressureLineRow> pressure_line_rows(const std::vector<std::string>& report);

// The worked rows of the zone tables of .HIR checked as an engineer reads a row of a compressed
// section, from the row's own numbers: an upper limit guards the bottom fibre, a lower limit the
// top fibre; a limit on a face is held there and its fibre does not govern, one beyond a face
// governs; a fibre stress below 0 is a tension, below the allowable one beyond it; a line
// outside the zone of limit 1 with both fibres pressed is said to be so; and the row says just
// that. At the ends that no smoothing touches (the girder's end nodes and the nodes flagged in
// `anchored`, indexed by node from 1) the stresses lie on the zone: the bottom fibre carries the
// allowable tension times (U1 - PL)/(U1 - U2), the top fibre times (PL - L1)/(L2 - L1), within
// what the printed digits allow. One description per row that differs.
std::vector<std::string> zone_row_mismatches(const std::vector<PressureLineRow>& rows, const std::vector<bool>& anchored);

// The combination rows of a prestress combination file (.663-.667: per girder, section and
// stage the eight case rows of moment, shear and torque) on a bridge that is its own mirror
// image end for end, against the rows of the mirrored section (the lowest and the highest
// computing section of the file exchanged): the largest and the least moment rows carry the same
// moment, the largest shear row the moment of the mirror's least shear row with the shear
// turned. The rows that differ by more than 1 % of the girder's largest moment (or shear), one
// description each.
std::vector<std::string> companion_mirror_mismatches(const std::vector<std::string>& combination);

// The stresses of a stress report by points (.AUK, or .AU1 under the new code edition) that
// differ from those of their mirror point by more than 1 % and 0.01 MPa: end for end, section
// j against section first + last - j (a section given twice, its left side against the right
// side of its mirror); across, girder g against girder lowest + highest - g. Each names the
// stage, girder, section, point and value of both. `points` counts the stresses compared.
std::vector<std::string> stress_mirror_mismatches(const std::vector<std::string>& report, long& points);

}  // namespace examples
