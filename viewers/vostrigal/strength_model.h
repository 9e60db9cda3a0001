// What the strength-check viewer knows of a project: the girder model and its computing
// sections, the code edition, the section kind and combination marker, the anchorage nodes
// and stage counts of a prestressed girder, the scales of the whole strength-check result,
// the steel grades and diameters, and the tables of the girder last chosen.
//
// The strength-check result is .773 (the reinforced-concrete check) or .SKL (the
// reinforcement of the prestressed girder): per girder, table A of required areas and stirrup
// amounts, table B of bending bars, table C of stirrup spacings and torsion bar counts, and
// for .773 table D of the crack-control bars; one row per computing section, two rows (left
// side first) at a section on a tendon anchorage node. A quantity of a failing section is
// written as 999999.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/text/vb_array.h"
#include "viewers/common/viewer.h"

namespace vostrigal {

// A value of this or more marks a section that fails the strength check.
inline constexpr double kFailure = 999990;

enum class Layout { Box, TBeam, Slab, Unknown };
// The table layout of a section kind: "BOX", "QAR", "HOL" box, "TTT" T-beam, "PLA" slab.
Layout layout_of(const std::string& SectionKind);

struct StrengthModel {
    viewers::ViewerProject project;

    int16_t M = 0, NG = 0;
    vb::Array<float> LL;        // (0 To M)
    vb::Array<double> XNODE;    // (0 To M+1)
    int16_t NI = 0;
    vb::Array<int16_t, 2> INF;  // (0 To NI, 0 To 2)
    int16_t DesignCode = 0;
    std::string SectionKind, CombMarker;
    vb::Array<int16_t> IAN;     // (0 To M+1)
    int16_t IANN = 0;
    vb::Array<int16_t> IIII;    // (0 To IANN)
    int16_t NSTAGE = 0, KDECK = 0;
    double MXmax = 0, QYmax = 0, TZmax = 0;
    vb::Array<int16_t> GirderList;
    int16_t GirderCount = 0;
    int16_t StirGrade = 0, BendGrade = 0, TorGrade = 0;
    float StirDia = 0, BendDia = 0, TorDia = 0, CrackDia = 0;
    std::array<std::string, 6> GradeName;

    // The tables of the chosen girder, entries 1..IANN.
    int16_t GirderIndex = 0;
    vb::Array<double> Ms1, Ms2, Mc1, Mc2, Qs1, Qs2, Qs3, Qs4, Qs5;
    // (i,1) bar count, (i,2) spacing in mm. Long, as the spacings of table C: a failing
    // section's count is 999999, beyond an Integer.
    vb::Array<int32_t, 2> TopBar, BotBar;
    vb::Array<int32_t> Nc1, Nc2;
    vb::Array<int32_t> Sp1, Sp2, Sp3, Sp4, Sp5;

    // The display and the mapping of the last drawing: picture x = girder x × XSCALE + XLeft.
    std::string ShowKind;       // "MX" bending, "QY" stirrups and torsion, empty until chosen
    double XLeft = 0, XSCALE = 0, YSCALE = 0, TZSCALE = 0;

    // The result file of the chosen girders: .SKL for a prestressed girder, else .773.
    bool prestressed_result() const { return NSTAGE != 0 || KDECK != 0; }
    std::string result_file() const { return project.file(prestressed_result() ? ".SKL" : ".773"); }
    // The caption of the window once loaded.
    std::string caption() const;
    // The grade text of a steel: name, grade name, " D=", diameter, "mm".
    std::string grade_text(const std::string& name, int16_t grade, float diameter) const;
    // The first entry 1..IANN whose node is `node`; 0 when there is none.
    int entry_of(int node) const;
};

// The load of the window after the common start: project data, computing sections, scales
// of the result file, girder list and steel data. Writes its trace lines. Throws
// vb::FileError when a file it needs is missing or ends too early.
void load_strength_model(StrengthModel& m);

// Reads the group of tables of the girder at position GirderIndex of the girder list into
// the per-girder arrays (the last group read when the file holds fewer) and writes the trace
// lines of the choice. Throws vb::FileError on a short file.
void read_girder(StrengthModel& m, int16_t GirderIndex);

}  // namespace vostrigal
