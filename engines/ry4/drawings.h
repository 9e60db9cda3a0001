// The three drawing families of ry4 and the common way they are drawn: two items a script,
// every item a panel of rows, every row one influence line over an axis that stands for the
// developed girder, with the supports marked, the curve hatched to its axis and its extremes
// written beside it.
#pragma once

#include <cstdint>
#include <string>

#include "engines/ry4/ry4.h"

namespace ry4 {

// One block of .IN1: its title record passed over, then n ordinates into v(1..n).
void read_block(int unit, int n, Vec& v);

// ---- The records of ry4's drawings, in layout units (x stretched into script units).

// The pen: 3 moves, 2 draws a line from the current point, 999 does nothing.
void plot(float x, float y, int32_t pen);
// A text of n bytes at angle 0.
void symbol(float x, float y, float height, const std::string& text, int32_t n);
// The frame, 100 by 60 script units, with the title: the drawing's file name (main name,
// tag and ".SCR", blank-padded to 12 bytes).
void BOUND(const std::string& title);

// ---- The families: the supports and the sections read their blocks of .IN1 (open on kIN1)
// in turn; the spans draw the lines of their middle nodes that the first pass kept.
void pier_family(Common& c);
void section_family(Common& c);
void span_family(Common& c);

}  // namespace ry4
