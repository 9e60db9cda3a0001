#include "structure_input/girder_line/plan/plan_curve.h"

namespace qorvi {
namespace {

constexpr double kCircleTolerance = 0.00001;
constexpr double kTolerance = 0.0000001;

// Ends the segment at `end`: every node from LastNode + 1 up to `end` (within the tolerance)
// gets the radius the rule gives for its station; the next segment starts at `end`.
template <class Rule>
void walk_to(double end, double tolerance, PlanWalk& w, StructureData& d, Rule radius_at) {
    w.SegEnd = end;
    for (int i = w.LastNode + 1; i <= d.M + 1 && d.XNODE(i) <= w.SegEnd + tolerance; ++i) {
        d.RR0(i) = radius_at(d.XNODE(i));
        w.LastNode = static_cast<int16_t>(i);
    }
    w.SegStart = w.SegEnd;
}

// The radius of a clothoid at distance d from its point of zero curvature, where the radius
// reaches R after the length Ls.
double spiral_radius(double R, double Ls, double distance) {
    return distance < kTolerance ? kStraightRadius : Ls * R / distance;
}

}  // namespace

void set_node_stations(StructureData& d, const IntArray& elements) {
    d.XNODE(1) = 0;
    double span_total = 0;
    int n = 0;
    for (int j = 1; j <= d.NSPAN; ++j) {
        span_total += d.Span(j);
        for (int e = 1; e <= elements(j); ++e, ++n) d.XNODE(n + 2) = d.XNODE(n + 1) + d.LL(n + 1);
        if (d.XNODE(n + 1) != span_total) d.XNODE(n + 1) = span_total;
    }
}

double segment_end(int16_t kind, double start, double S, double Ls) {
    return start + S + (kind == kStraightToCircle ? Ls : 0);
}

void radius_circle(PlanWalk& w, StructureData& d) {
    walk_to(segment_end(kCircle, w.SegStart, w.SegS, w.SegLs), kCircleTolerance, w, d, [&](double) { return w.SegR; });
}

void radius_circle_to_straight(PlanWalk& w, StructureData& d) {
    const double hz = segment_end(kCircleToStraight, w.SegStart, w.SegS, w.SegLs);
    walk_to(hz, kTolerance, w, d, [&](double x) { return spiral_radius(w.SegR, w.SegLs, hz - x); });
}

void radius_straight_to_circle(PlanWalk& w, StructureData& d) {
    const double zh = w.SegStart + w.SegS;
    walk_to(segment_end(kStraightToCircle, w.SegStart, w.SegS, w.SegLs), kTolerance, w, d,
            [&](double x) { return spiral_radius(w.SegR, w.SegLs, x - zh); });
}

void radius_straight(PlanWalk& w, StructureData& d) {
    walk_to(segment_end(kStraight, w.SegStart, w.SegS, w.SegLs), kTolerance, w, d,
            [](double) { return kStraightRadius; });
}

void apply_segment_radii(int16_t kind, PlanWalk& w, StructureData& d) {
    switch (kind) {
        case kCircle: radius_circle(w, d); break;
        case kCircleToStraight: radius_circle_to_straight(w, d); break;
        case kStraightToCircle: radius_straight_to_circle(w, d); break;
        case kStraight: radius_straight(w, d); break;
        default: break;
    }
}

}  // namespace qorvi
