// The general data file MainName.0AA: everything the calculation engines and result viewers
// need to know of the bridge as a whole, gathered from the input files when structure input
// ends. Almost every engine reads it record by record from the top, so its record order,
// labels and number layouts are fixed.
//
// Also here: the supports as the analysis treats them ("program supports"), one per distinct
// node on which the girder is carried, derived from the bearings of the pier file.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"
#include "structure_input/live_load/live_load_file.h"
#include "structure_input/loads/load_files.h"

namespace qorvi {

// The analysis handles at most this many program supports.
constexpr int16_t kMaxProgramSupports = 26;

inline constexpr const char* kTooManyProgramSupportsMessage =
    "各墩台支座所在的截面合计多于 26 个（程序认为的墩台数不能超过 26），无法生成计算所需的数据文件。"
    "\r\n请修改墩台支座数据！";

struct ProgramSupports {
    int16_t NS_2 = 0;
    IntArray isup_2;  // node of program support k (1..NS_2)
    IntArray isup_1;  // input support (1..NSPAN+1) of program support k
    RealArray Span_2; // program span lengths along the design centre line (1..NS_2-1)
    int16_t NSPAN_2() const { return static_cast<int16_t>(NS_2 - 1); }
};

// The program supports of the bridge in the structure data: support 1 at node 1, then for each
// support t the nodes of its bearings (each bearing on a node other than the last one listed
// adds an entry), or, for a later support without bearings, its own node isup(t). XCL holds
// the node abscissae along the design centre line (1..M+1). Throws vb::FileError with
// kTooManyProgramSupportsMessage when the list would hold more than 26 entries.
ProgramSupports derive_program_supports(const StructureData& d, const RealArray& XCL);

// XCL(1..M+1): node abscissae along the design centre line from the element lengths LL.
RealArray centre_line_abscissae(const StructureData& d);

// What the general data file takes from the inputs besides the structure data.
struct GeneralInputs {
    DeadLoad dead;                   // .0A6 (its MC is the girder grade)
    live_load::LiveLoad live;        // .0A7
    int16_t ksubside = 0;            // .0A8: settlement cases
    RealTable subside;               // (input support, case), m
    ProgramSupports supports;
};

// Prints the whole .0AA to the open output file `file`: the title and counts, the loads,
// temperatures and wind, the special vehicle, the support, node and span lists, the settlement
// cases, the girder concrete, the deck dead load, the diaphragms, the temperature curves and
// the permanent deck forces. Values of the structure data: ProjectTitle, M, NSPAN, NTS, NG,
// isup, KTS, RR0, LL, Span, NHG, NODEHG, THG, HHG (T sections), HL, H0, HR, XP5, XP6, SECTION,
// nhol.
void write_0AA(const GeneralInputs& in, int file);

}  // namespace qorvi
