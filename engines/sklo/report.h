// The per-girder tables of the reinforcement report .SKL, the same in both editions: the largest
// design areas, the bending bars with their spacings and placing ranges, and the stirrup spacings
// and torsion bar counts. At an anchorage node two rows, the left side's and the right side's; at
// any other node one row with the larger of what the two sides need, as a note above the tables
// says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/sklo/readers.h"

namespace sklo {

// The design values of one side of a section (mm², stirrups mm²/mm): top and bottom bending
// steel, the web's shear stirrups, torsion stirrups and torsion bars, and the four flange values
// (box: shear stirrups of plates 1-4; T-beam: 1 torsion stirrups, 2 torsion bars of the top flange).
struct SideDesign {
    float top = 0, bottom = 0, web_shear = 0, web_torsion = 0, web_bars = 0;
    float flange[4] = {};
    // Each value raised to the other's where that is larger.
    void raise(const SideDesign& other);
};
struct SectionDesign {
    SideDesign left, right;
};

// What the tables of one girder need.
struct GirderTables {
    int32_t girder = 0;
    std::string held_kind;                 // the kind of the girder's last section ("PLAT", "TTTT", "BOX1", "BOX2")
    std::vector<int32_t> nodes;            // node of each computing section
    std::vector<bool> anchored;            // anchorage at each computing section's node
    std::vector<SectionDesign> design;     // per computing section
    std::vector<ISection> sections;        // the girder's I-section at each computing section
    std::vector<ISection> first_girder;    // girder 1's I-section at each computing section: the deck's left edge
    float bar_area = 0, stirrup_area = 0, torsion_area = 0;  // one bar each, mm²
    float bar_diameter = 0;                                  // of the bending bars, mm
    float stirrup_diameter = 0;                              // of the stirrups, mm
};
// The three tables of the girder. Bending bars that do not fit their placing range in one layer
// show the failure count 999999 with spacing 0 in the bar table, and a line after the tables
// names each of them; so does a line each stirrup spacing below the least that can be built.

void write_girder_tables(const GirderTables& t);

}  // namespace sklo
