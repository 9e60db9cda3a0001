// The tendon editor's data work, apart from its window: the structure files it loads, the
// required tendon counts, the examination and deletion of tendons, the comparison and copy of
// girder layouts, the checks of a tendon, inserting a tendon and deriving one from its
// reference. The window (p2_cable.h) calls these and shows what they report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/tendon_file.h"

namespace dalmetorn {

// The editor's own state beside the shared prestress data.
struct EditorState {
    int16_t KFILE = 0;           // 0 new input, 1 tendon file loaded in part, 2 loaded complete
    int16_t NGLAST = 0;          // girder last left forward
    int16_t NGFILE = 0, NTENFILE = 0;  // girder blocks and last block's tendon count of the loaded file
    // The tendons the editable tendon file holds, loaded or saved since: girders 1..kept_girders
    // - 1 whole and tendons 1..kept_last of girder kept_girders. A save never writes less.
    int16_t kept_girders = 0, kept_last = 0;
    int16_t IHH_M = 0;           // integer-metre stations along the design centre line
    double HMAX = 0;             // largest full girder depth
    std::vector<double> stations;  // 1..IHH_M: 0, 1, 2, ..., IHH_M - 2 and the girder end
    int16_t capacity = 0;        // tendon slots per girder
    StructureStamp structure;    // the structure files as read
    bool CMD5_OK = false;

    // Results of the checks of the current tendon.
    int16_t CABLE_ERR1 = 0, CABLE_ERR2 = 0, CABLE_ERR3 = 0;
    std::array<int16_t, 4> CABLE_FLAG1{};   // 1..3
    std::array<int16_t, 6> CABLE_FLAG2{};   // 1..5
    std::array<std::array<int16_t, 7>, 7> CABLE_FLAG3{};  // (1..6, 1..6)
};

EditorState& editor();

// True for the rest of the program's run once a tendon has been inserted.
extern bool KADDED;

// Reads .0AA, .0A4, .0A1 and .002 into the shared data and the station list; throws
// vb::FileError naming the file that is missing or too short.
void read_structure_files();

// Why a tendon file whose head is `state` was not entered for the structure of the project (its
// element count, or more girders with tendons than the structure has), in words that name
// both; empty when it fits.
std::string tendon_file_misfit(const TendonFileState& state);
// The elements whose lengths changed since the tendons of the tendon file `path` were entered on
// them, in a report for the engineer that names the file (the first five elements named); empty
// when none did.
std::vector<std::string> changed_element_lengths(const TendonFileHead& head, const std::string& path);

// The message of a tendon file that could not be written: the file named, the project said to
// keep it as it was last saved, then the reason the system gave.
std::string unwritten_tendon_file(const std::string& path, const std::string& reason);

// Throws vb::FileError when a structure file is no longer what the editor read (the structure
// input ended meanwhile): the editor's view of the girder is stale
// and must not be written over the files of the new one.
void require_structure_unchanged();

// Reads the editable tendon file into the shared data, with the tendon arrays sized for it;
// sets KFILE, NGFILE, NTENFILE and the tendon capacity. Returns the reports of elements whose
// lengths changed and of girder blocks that end early; throws vb::FileError when the file
// cannot be read or does not belong to the structure.
std::vector<std::string> read_editor_tendon_file();
// A new input without a tendon file: the arrays for NG_TRUE girders, KFILE 0.
void start_new_tendon_input();
// The editor at the first tendon of girder 1, as loading leaves it.
void start_at_first_girder();

// The message shown when a hollow-slab project with a tendon file is loaded.
std::string hollow_slab_message();

// The required tendon counts of .MIN, reduced to one value per element; zero without .MIN.
void read_required_counts();

// The head of the editable tendon file as the editor writes it.
TendonFileHead tendon_file_head();

// The save on the way through the editor, at tendon `count` of girder jg (count NTEN(jg): the
// whole girder): the file holds what it held before and the tendons up to this place, so
// tendons and girders further on, loaded or entered earlier, are never dropped. The engine
// files are written with it from the same tendons, all or none (put_tendon_files). Rejected
// tendons of the whole girders are listed and removed only when the engineer agrees; false
// (nothing removed, nothing written) when he keeps them. Throws vb::FileError.
bool save_tendons_on_the_way(int16_t jg, int16_t count);

// Every tendon in memory as the editable tendon file would hold it complete, unexamined: two
// states are the same tendon data when these are equal.
std::string tendon_state();

// A tendon as the messages name it: "主梁 ", the bridge girder number, " 钢索 " and k.
std::string tendon_name(int16_t jg, int16_t k);

// Examination: whether tendon k of girder jg is complete enough to be written; each reason of
// a rejection goes to the trace.
bool A_Cable_Exam(int16_t k, int16_t jg);
// Removes tendon k of girder jg; the tendons behind it move down and the references follow.
void Cable_Delete(int16_t k, int16_t jg);
// Examination and deletion as the writers of the tendon file use them.
TendonExam tendon_exam();
// Examines girders first..last; the tendons rejected are listed to the engineer in one
// question and removed only when he agrees (the default keeps them). True when no tendon is
// rejected or the rejected ones were removed: the caller may then write the girders.
bool rejected_tendons_dropped(int16_t first, int16_t last);

// Whether girders jg_1 and jg have the same tendon layout.
bool Cable_compare(int16_t jg_1, int16_t jg);
// Copies the tendons of girder `from` to girder `to`; leaves the current tendon k at NTEN(to) + 1.
void copy_girder_tendons(int16_t from, int16_t to);

// Inserts an empty place behind tendon k of girder jg, moving the following tendons up and
// their references with them. False (and nothing changed) beyond the tendon capacity.
bool insert_tendon_after(int16_t k, int16_t jg);
// The shape of tendon k of girder jg confirmed in its point dialog without faults: the girder's
// tendons entered reach k, and an inserted tendon counts as entered (as does one derived from
// its reference).
void confirm_tendon_shape(int16_t k, int16_t jg);
// The inserted tendons of girders first..last whose data were never entered, as (girder,
// tendon): their places still hold what the tendon behind them held, so they must not be left
// or written as tendons of their own.
std::vector<std::pair<int16_t, int16_t>> unentered_tendons(int16_t first, int16_t last);
// The message that names them.
std::string unentered_tendons_message(const std::vector<std::pair<int16_t, int16_t>>& tendons);

// The stored end nodes of tendon k (the first part of the end check): sets CABLE_ERR1 and
// CABLE_FLAG1.
void check_tendon_ends(int16_t k, int16_t jg);
// The polyline check, which counts the faults of a polyline tendon and flags them by kind
// (1 a point out of range, 2 points or end nodes out of order, 3 the last turning point not
// before the right end, 4 a radius or tangent length too small); and the relation check.
void CABLE_TEST2(int16_t k, int16_t jg);
void CABLE_TEST3(int16_t k, int16_t jg);

// A spline tendon whose control points cannot carry a spline: fewer than two, the first not
// at the left end node, the last not at the right end node, or nodes not strictly rising.
// Returns the reason, empty when the points are usable (always empty for polyline input).
std::string spline_points_fault(int16_t k, int16_t jg);

// The derivation of a symmetric or same tendon from its reference (the part of entering the
// reference number that needs no dialog): places the tendon, checks the element lengths and
// applies the symmetry rule. Returns the message of a refusal, empty when derived.
std::string derive_from_reference(int16_t k, int16_t jg, int16_t reference, int16_t left_node);

// An integer typed into a box: its leading number to the nearest whole number; false when it
// is beyond the 16-bit range.
bool integer_of(const std::string& text, int16_t& value);

}  // namespace dalmetorn
