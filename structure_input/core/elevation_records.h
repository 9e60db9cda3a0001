// The elevation file .0A1 read record by record: the one reader through which every form that
// reads the girder line and the end of input take the file, so that a file the elevation form
// would not have written is refused before any of its numbers is used.
#pragma once

#include "runtime/text/number_list.h"

namespace qorvi {

// Capacities of the elevation input.
constexpr int kMinSpans = 1;
constexpr int kMaxSpans = 25;
constexpr int kMaxTurningPoints = 60;
constexpr int kMaxSpanElements = 150;
constexpr int kMaxElements = 250;
constexpr int kMaxSpanDiaphragms = 10;
constexpr int kMaxDiaphragmEntries = 100;  // the diaphragm list NODEHG / BHG holds 0..100

// Girder depths (m) and the horizontal stretches of the girder bottom at the supports and the
// diaphragm thicknesses (m).
inline const vb::NumberBounds kDepthBounds{0.1, 20}, kFlatBounds{0, 1000};
// The power of the parabola: above 1 (which has its own message) and within what a girder
// bottom can follow.
inline const vb::NumberBounds kPowerBounds{1, 10};

// Reads the open .0A1 from its first record to its end mark as the elevation form writes it:
// every label, every record with exactly its numbers, the counts whole and within the
// capacities (the element counts of the spans adding up to M), the spans and element lengths
// above 0 (the lengths of a span adding up to it), the depths, stretches, diaphragm
// thicknesses and the power within the bounds the form holds them to, the diaphragm nodes on
// the girder, and nothing after the end mark. vb::FileError names the first record that is not
// as written. Returns the length of the girder line, the sum of its spans (m).
double check_0A1(int file);

}  // namespace qorvi
