// The node radii that the plan segments give, as the engineer checks them by hand.
#include <gtest/gtest.h>

#include <vector>

#include "structure_input/girder_line/plan/plan_curve.h"

namespace qorvi {
namespace {

struct Segment {
    int16_t kind;
    double R, S, Ls;
};

struct Case {
    const char* name;
    std::vector<double> stations;   // XNODE(1..M + 1)
    std::vector<Segment> segments;  // in order, SegS as the form hands it over
    std::vector<double> radii;      // expected RR0(1..M + 1)
    double end;                     // expected SegEnd
    int16_t last_node;              // expected LastNode
};

TEST(PlanCurve, SegmentsGiveTheNodeRadii) {
    const double straight = kStraightRadius;
    const Case cases[] = {
        {"one straight over the bridge", {0, 40, 80, 120}, {{kStraight, 0, 120, 0}}, {straight, straight, straight, straight}, 120, 4},
        {"one circle of -300", {0, 25, 50}, {{kCircle, -300, 50, 0}}, {-300, -300, -300}, 50, 3},
        {"circle-to-straight spiral from the start, then a straight",
         {0, 10, 20, 30, 40, 50, 60},
         {{kCircleToStraight, 500, 40, 60}, {kStraight, 0, 20, 0}},
         {750, 1000, 1500, 3000, straight, straight, straight}, 60, 7},
        {"straight-to-circle spiral beginning before the bridge",
         {0, 10, 20, 30},
         {{kStraightToCircle, 400, -20, 50}},
         {1000, 400.0 * 50 / 30, 500, 400}, 30, 4},
        {"a later straight-to-circle spiral starts at the end of the straight",
         {0, 10, 20, 30, 60},
         {{kStraight, 0, 20, 0}, {kStraightToCircle, 200, 0, 40}},
         {straight, straight, straight, 800, 200}, 60, 5},
        {"a segment ending between two nodes sets none; the next goes on from there",
         {0, 10, 20},
         {{kCircle, 100, 5, 0}, {kCircle, 150, 3, 0}, {kCircle, 200, 7, 0}, {kCircle, 300, 5, 0}},
         {100, 200, 300}, 20, 3},
        {"segments beyond the end of the bridge set nothing",
         {0, 10},
         {{kStraight, 0, 10, 0}, {kCircle, 50, 30, 0}},
         {straight, straight}, 40, 2},
        {"a node 0.000005 m beyond the end of a circle takes its radius",
         {0, 10.000005},
         {{kCircle, 250, 10, 0}},
         {250, 250}, 10, 2},
        {"a node 0.000005 m beyond the end of a straight does not take 999970",
         {0, 10.000005},
         {{kStraight, 0, 10, 0}, {kCircle, 250, 1, 0}},
         {straight, 250}, 11, 2},
    };
    for (const Case& c : cases) {
        StructureData d;
        d.M = static_cast<int16_t>(c.stations.size() - 1);
        d.XNODE.redim(1, d.M + 2);
        d.RR0.redim(1, d.M + 1);
        for (size_t i = 0; i < c.stations.size(); ++i) d.XNODE(static_cast<int>(i + 1)) = c.stations[i];
        PlanWalk w;
        for (const Segment& s : c.segments) {
            w.SegR = s.R;
            w.SegS = s.S;
            w.SegLs = s.Ls;
            apply_segment_radii(s.kind, w, d);
        }
        for (size_t i = 0; i < c.radii.size(); ++i)
            EXPECT_DOUBLE_EQ(d.RR0(static_cast<int>(i + 1)), c.radii[i]) << c.name << ", node " << i + 1;
        EXPECT_DOUBLE_EQ(w.SegEnd, c.end) << c.name;
        EXPECT_DOUBLE_EQ(w.SegStart, c.end) << c.name;
        EXPECT_EQ(w.LastNode, c.last_node) << c.name;
    }
}

}  // namespace
}  // namespace qorvi
