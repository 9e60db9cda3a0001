// The failures the reports of the checks tell: the verdicts of the stress reports, the unmet
// requirements of the reinforcement reports, the closest stirrups, and all the failures of the
// stresses-and-strength chain of a prestressed project.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/process/testing/program_folder.h"

namespace examples {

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

}  // namespace examples
