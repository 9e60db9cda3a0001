// What balnutrekos reads of the combination result files and how it scales them: the extremes
// of .666 that fix the vertical scale of every girder and stage, the records passed over to
// reach a girder's block, the eight combination rows of a section, and the mapping of the
// drawing (twips per metre along the girder, twips per force unit, the node under the mouse).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/text/vb_array.h"

namespace balnutrekos {

// Box-like kinds ("QAR", "BOX", "HOL") carry the left and right shear flows in their
// combination rows; "TTT" and "PLA" carry the torque.
bool box_like(const std::string& SectionKind);

// The largest and smallest moment, shear, left shear flow (or torque) and right shear flow of
// a whole combination file.
struct Extremes {
    double MXmax = -1000000, MXmin = 1000000, QYmax = -1000000, QYmin = 1000000;
    double QLmax = -1000000, QLmin = 1000000, QRmax = -1000000, QRmin = 1000000;
};

// Reads every record of the file (open for input under `file`); after each heading whose
// text, blanks removed, begins with "情况 组合" its eight combination rows count: rows 1 and 2
// the moment, 5 and 6 the shear, 7 and 8 the flows (or the torque).
Extremes scan_extremes(int file, bool box_like);

// The curves of one combination file: largest (…61) and smallest (…62) moment, shear, left
// shear flow or torque, right shear flow. Entries 1..NI hold section values as read, then
// 1..M+1 node values once smoothed.
struct CurveSet {
    vb::Array<double> Ms61, Ms62, Qs61, Qs62, QLs61, QLs62, QRs61, QRs62;
    void redim(int upper);
    // The largest and smallest curve of a force kind: 0 moment, 1 shear, 2 left flow or
    // torque, 3 right flow.
    const vb::Array<double>& largest(int16_t In_Force) const;
    const vb::Array<double>& smallest(int16_t In_Force) const;
};

// Records before row 1 of the chosen girder's first section: the 18 heading records, the
// 27-record blocks of the girders (and stages) before it, and the first 18 records of its
// own first block. `staged`: the files hold the stages KDECK+1 .. NSTAGE one after another.
int32_t skip_count(int32_t NI, int32_t GirderPos, int32_t GirderCount, bool staged, int32_t stage, int32_t KDECK);

// An open combination file and the curve set it fills.
struct OpenCombination {
    int file;
    CurveSet* set;
};

// Reads the eight rows of every section 1..NI of the chosen girder from each file in turn,
// after `skip` records; `last_block`: the girder's block ends the files, so nothing is read
// after its last row.
void read_girder_rows(const std::vector<OpenCombination>& files, int32_t NI, bool box_like, int32_t skip,
                      bool last_block);

// Twips per metre: 0.8 W over the girder length. Twips per force unit: 0.3 H over the larger
// of max and |min| (|min| on a tie). A divisor of 0 (a girder of no length, a force that is
// zero everywhere, such as the torque of a straight bridge) counts as one unit.
double horizontal_scale(double W, double length);
double vertical_scale(double H, double max, double min);

// The node whose window holds the pointer's x, or 0: node i spans from half the element
// before it to half the element after it (the end nodes use their one element on both sides),
// each edge taken as a Single; the first node found wins.
int node_under(float X, const vb::Array<double>& Z, const vb::Array<float>& LL, int M, double XSCALE, double X0);

// A value of the read-out: "########.0##" (".0", "-12.346").
std::string readout(double value);

}  // namespace balnutrekos
