// The plan segments of the bridge centre line and the plan alignment file .0A2 that keeps them
// together with the plan radius RR0 of every node.
//
// A segment k holds a radius Rsk(k), a spiral length Lsk(k) and an S value Skk(k) (the length
// of a circle or straight; for a spiral on the first page the station Z of its HZ or ZH point;
// for a later circle-to-straight spiral its length; 0 for a later straight-to-circle spiral).
// Which of them are typed depends on the segment's kind and, after the first, on the kind of
// the segment before it; the others follow from the segment before (complete_segment).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// The plan alignment form handles at most this many segments.
constexpr int16_t kMinPlanSegments = 1;
constexpr int16_t kMaxPlanSegments = 10;
// A plan counts as reaching the end of the bridge when it ends at most this far before it (m).
constexpr double kPlanAllowance = 0.0000001;

struct PlanSegments {
    PlanSegments();             // QX 1..10, Rsk, Lsk, Skk 1..30, all zero
    int16_t NQX = 0;            // number of segments
    IntArray QX;                // kind code of each segment (PlanKind)
    RealArray Rsk, Lsk, Skk;    // radius, spiral length, S value of each segment
};

// Whether a segment of `kind` may follow one of `previous`:
//   circle -> circle, circle-to-straight spiral, straight
//   circle-to-straight spiral -> straight-to-circle spiral, straight
//   straight-to-circle spiral -> circle, circle-to-straight spiral
//   straight -> circle, straight-to-circle spiral, straight
bool kind_may_follow(int16_t previous, int16_t kind);

enum class SegmentValue { R, Ls, S };  // in the order of a segment record of .0A2

// One typed value of a segment: the form's value box (Text2 index) that takes it.
struct TypedValue {
    int16_t box;
    SegmentValue value;
};

// The typed values of a segment in the focus order of the form's boxes: for the first segment
// (first = true) by its kind alone, for a later one by the kind before it too. Empty for a
// kind that may not follow the previous one.
std::vector<TypedValue> typed_values(bool first, int16_t previous, int16_t kind);

// The list of PlanSegments that holds a value: Rsk, Lsk or Skk.
RealArray PlanSegments::*segment_list(SegmentValue v);

// Fills the values of segment k (k >= 2) that follow from segment k - 1: a circle-to-straight
// spiral takes the radius before it and its length as S; a straight-to-circle spiral has S = 0;
// a circle after a straight-to-circle spiral takes that spiral's radius.
void complete_segment(PlanSegments& s, int k);

// The length of the plan: the station where the last of the segments 1..NQX ends.
double plan_length(const PlanSegments& s);

// Writes the whole .0A2 to a file open for output under the number: the segments 1..NQX of s,
// then RR0(1..M + 1) of d.
void write_0A2(const PlanSegments& s, const StructureData& d, int file);

// What a value box of the plan form takes (the form's messages say so, and a file holding
// another value is no file the form wrote): no negative length of a circle, straight or spiral
// (boxes 1, 3, 5, 8); no radius of 0 and no spiral of length 0 (boxes 0, 2, 6, 3, 5). The
// stations of the HZ and ZH points take any value.
bool refuses_negative(int16_t box);
bool refuses_zero(int16_t box);

// Reads NQX, the kinds and the segment values from a .0A2 open for input under the number,
// record by record as write_0A2 writes them, and the radius title after the last segment. A
// file that is short, holds a label out of place, an item that is not a number, a record with
// other numbers than the segment's, a count or kind that is no whole number within 1..10 and
// 0..3, a kind that may not follow its predecessor or a value its box refuses throws
// vb::FileError and leaves s as it was.
void read_0A2(PlanSegments& s, int file);

// The radius of every node 1..M+1 that the segments give, worked out as the plan form works
// it out segment by segment, at the node stations set_node_stations gives for the element
// counts of the spans (1..NSPAN). XNODE and RR0 of d are left as they were.
std::vector<double> segment_radii(const PlanSegments& s, StructureData& d, const IntArray& elements);
// Throws vb::FileError, naming the node, when a radius of the file (node 1 first) is not the
// one the segments give (to the four decimals the file keeps).
void check_0A2_radii(const PlanSegments& s, const std::vector<double>& radii, StructureData& d, const IntArray& elements);

// Reads the radii that follow the segments (read_0A2 first) to the end of the file at `path`:
// records of ten values, the last of one to ten, the file ending with its record end (empty
// records may follow). How many there are is the file's: the caller compares them with the
// nodes of the girder. Throws vb::FileError, naming the record, for a record of anything but
// numbers, a short record before the last, or a file cut inside its last record.
std::vector<double> read_0A2_radii(int file, const std::string& path);

}  // namespace qorvi
