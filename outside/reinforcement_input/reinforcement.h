// fimbrulotsan: the reinforcement input .HUL of the reinforced-concrete check. Writes the
// designer's reinforcement choices with defaults that suit the section kind of the project;
// an existing .HUL is the designer's own and is kept, or carried over to the layout of the
// current section kind when it was written for the other one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fim {

// The values of .HUL in their order. The torsion bars (KST, DT) are records of the file only
// for open sections (T-beams and solid slabs).
struct Reinforcement {
    int32_t KSV = 0;    // steel grade of the stirrups (1..5)
    float DSV = 0;      // stirrup diameter, mm
    float CSV = 0;      // clear cover of the stirrups, cm
    int32_t KSM = 0;    // steel grade of the longitudinal bending bars (1..5)
    float DM = 0;       // bending bar diameter, mm
    float AT = 0;       // centroid of the top bending bars below the top face, cm
    float AB = 0;       // centroid of the bottom bending bars above the bottom face, cm
    int32_t KST = 0;    // steel grade of the longitudinal torsion bars (1..5)
    float DT = 0;       // torsion bar diameter, mm
    int32_t KSURF = 0;  // bar surface of the crack-width formula: 0 plain, 1 ribbed
    float WLIM = 0;     // allowed crack width, mm
    float DCR = 0;      // diameter of the additional crack-control bars, mm
};

// True for the section kinds "TTT" and "PLA", whose .HUL carries the torsion bars.
bool open_section(const std::string& kind);
// The number of records of .HUL for a section kind: 14 for an open section, 12 otherwise.
int hul_records(const std::string& kind);
// The section kinds the check knows: "TTT", "PLA", "BOX", "HOL", "QAR".
bool known_kind(const std::string& kind);

// Defaults for a section kind: plain R235 stirrups and ribbed HRB335 bars, slimmer bars in the
// slabs, the bar centroids one cover, one stirrup and half a bar from the faces.
Reinforcement default_reinforcement(const std::string& kind);

// The records of .HUL (UTF-8, without record ends): two head records, then one value a
// record, each followed by its explanation.
std::vector<std::string> hul_records_text(const std::string& kind, const Reinforcement& r);

// What is wrong with a set of values for the section kind, in words for the log; nothing
// when every grade lies in 1..5, KSURF is 0 or 1, WLIM and every diameter are above 0.
std::optional<std::string> reinforcement_problem(const std::string& kind, const Reinforcement& r);

// The run: reads the section kind of .0A4, keeps or carries over an existing .HUL or writes
// the defaults, and ends the log FIM.DAT with the stop line; a project it cannot serve gets
// the reason in the log and no stop line.
void run();

}  // namespace fim
