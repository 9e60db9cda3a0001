// Plan curve geometry: turning the plan segments of the bridge centre line into the plan radius
// RR0 at every node. The plan alignment form calls one radius operation per confirmed segment,
// in the order of the segments; each sets RR0 for the nodes the segment covers and moves the
// running position to the segment's end. The operations check nothing: the form refuses bad
// values before it calls them.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// Kind codes of the plan segments (the index of the form's option button).
enum PlanKind : int16_t {
    kCircle = 0,             // "圆曲线"
    kCircleToStraight = 1,   // "圆直缓和曲线": curvature falls from 1/R to 0 at the HZ point
    kStraightToCircle = 2,   // "直圆缓和曲线": curvature rises from 0 at the ZH point to 1/R
    kStraight = 3,           // "直线"
};

// The radius that stands for a straight.
constexpr double kStraightRadius = 999970;

// The stations XNODE of the nodes 1..M+1 along the girder: each element's length LL after the
// one before, the last node of every span (elements(j) elements in span j) put exactly at the
// sum of the spans Span so far.
void set_node_stations(StructureData& d, const IntArray& elements);

// The values of the segment being processed and the running state of the walk along the nodes.
struct PlanWalk {
    double SegR = 0;      // radius, signed (m)
    double SegS = 0;      // S value: length of a circle or straight; for a spiral see the form
    double SegLs = 0;     // full length of a spiral (m)
    double SegStart = 0;  // station where the segment starts
    double SegEnd = 0;    // station where the segments processed so far end
    int16_t LastNode = 0; // highest node whose radius has been set
};

// RR0 of the nodes a circle of radius SegR and length SegS covers.
void radius_circle(PlanWalk& w, StructureData& d);
// A spiral from the circle of radius SegR to a straight; the HZ point lies SegS beyond SegStart.
void radius_circle_to_straight(PlanWalk& w, StructureData& d);
// A spiral from a straight to the circle of radius SegR; the ZH point lies SegS beyond SegStart.
void radius_straight_to_circle(PlanWalk& w, StructureData& d);
// A straight of length SegS.
void radius_straight(PlanWalk& w, StructureData& d);

// The radius operation of a kind code.
void apply_segment_radii(int16_t kind, PlanWalk& w, StructureData& d);

// The station where a segment of the kind that starts at `start` ends: S beyond its start, a
// straight-to-circle spiral its length Ls further (its ZH point lies S beyond the start).
double segment_end(int16_t kind, double start, double S, double Ls);

}  // namespace qorvi
