// What the stress viewer reads: the project's girder model, code edition, stages, girder list,
// prestress degree, anchorage points and concrete strengths at load, and per request the
// stress rows of one stage and girder from the stress check results.
//
// Files are read as file 5 (.0A4 as file 1) through the program's file table. A file that is
// missing or ends before what it must hold throws vb::FileError with a message that can be
// shown as it stands (viewers::report_failure); nothing is read past a file or a table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/text/vb_array.h"

namespace plexorvandigutem {

// The girder model and its check sections, tables sized by the project's own counts.
struct StressProject {
    int16_t M = 0, NSPAN = 0, NSPAN_2 = 0, NS_2 = 0, NG = 0, MC = 0;
    vb::Array<int16_t> isup_2;     // (0 To NSPAN_2+1): node of each support
    vb::Array<double> LL;          // (0 To M): element arc lengths (m)
    vb::Array<double> XNODE;       // (0 To M+1): node abscissae (m)
    int16_t NI = 0;
    vb::Array<int16_t, 2> INF;     // (0 To NI, 0 To 2): node and span of each influence-line section
    int16_t DesignCode = 0;        // 1 "JTG D62-2004", else "JTJ 023-85"
    int16_t NSTAGE = 0, NSTAGE_DONE = 0, KDECK = 0;
    std::string SectionKind;
    int16_t GirderCount = 0;
    vb::Array<int16_t> GirderList;   // (0 To GirderCount)
    int16_t Partial_p = 0, PreCast = 0;
    vb::Array<int16_t> IAN;        // (0 To M+1): anchorage point of each node, else 0
    int16_t IANN = 0;              // check sections of a girder
    int16_t NSUPSEC = 0;           // room for the two sides of supports
    // The rows a girder block of the stress check report can hold.
    int32_t section_rows() const { return NSUPSEC + IANN; }
};

// The stretch of the girder (m) whose points belong to node n in the read-out: half the element
// on either side, the girder's first and last node ending at the node itself.
struct Zone {
    double from = 0, to = 0;
};
Zone node_zone(const StressProject& p, int16_t n);

// The check sections at node n among entries 1..count of SECNODE: the first (left side) and,
// when the next is at the same node, that one (right side), else the first again. {0, 0} when
// no check section is at the node.
struct SidesAtNode {
    int32_t left = 0, right = 0;
};
SidesAtNode sides_at_node(const vb::Array<int16_t>& SECNODE, int32_t count, int16_t n);

// The combination marker ".cb2" says that the prestress combination has run.
bool prestress_combined(const std::string& stem);

// Reads .0AA, .LD1, .0A7, .0P5 (when present), .0A4, .0P1 and .NAG and counts the check
// sections.
StressProject read_stress_project(const std::string& stem);

// The two strengths of the stress check report: fck and ftk from .AU2 (new edition) or the
// allowable stresses Ra and Rl from .AUK, with the pieces of the record as read (for the
// trace); both 0 when the record is missing.
struct ReportStrengths {
    double compression = 0, tension = 0;
    bool found = false;
    std::string head, last16, first10;
};
ReportStrengths read_report_strengths(const std::string& path, bool new_edition);

// One check section row of a stress result, its three levels (1 top edge, 2 centroid,
// 3 bottom edge) with the meanings of the file read.
struct LevelStresses {
    double SST = 0, SLT = 0, SPT = 0, SPC = 0, STP = 0, SCP = 0, SCPK = 0, SKC = 0;
};
struct SectionRow {
    int16_t node = 0;
    std::array<LevelStresses, 4> level{};   // 1..3
};
struct ReportRows {
    std::vector<SectionRow> rows;
    bool cut = false;   // the block held more rows than there was room for
};

// The section blocks of a stage and girder of .AU2 (construction stage) or .AUK (any stage of
// the old edition; `service` for a service stage block), as long as section headings follow
// and at most `capacity` of them. A stage or girder beyond the file gives no rows.
ReportRows read_report_rows(const std::string& path, int16_t ISTAGE, int16_t GirderIndex, bool service,
                            int32_t capacity);

// The stress envelopes of a service stage and girder from .AU3: the node of each check section
// and its extremes STMAX, STMIN, SZMAX, SZMIN, SBMAX, SBMIN, as many as the block's own count.
struct Extremes {
    std::vector<int16_t> SECNODE;
    std::vector<std::array<double, 6>> rows;
};
Extremes read_extremes(const std::string& path, int16_t ISTAGE, int16_t KDECK, int16_t GirderIndex,
                       int32_t capacity);

// The service check table of a stage and girder from .AU1: at most IANN section blocks.
ReportRows read_service_table(const std::string& path, int16_t ISTAGE, int16_t KDECK, int16_t GirderIndex,
                              int16_t IANN);

}  // namespace plexorvandigutem
