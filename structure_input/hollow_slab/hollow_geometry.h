// One precast hollow slab: the detail data the user enters (hole type, slab widths, joint
// notch, hole dimensions, cantilever thicknesses of the edge slabs) and what is worked out
// from them: the ten-node contour of every hole, the eight-point outlines of a middle, a left
// edge and a right edge slab, and the equivalent plate dimensions of the three slabs.
//
// Coordinates in metres: x from the slab's centre line, positive to the right; y downward
// from the slab's top face. The hole types:
//   1 one circle R            5 two circles R
//   2 one hole, arc sides     6 two holes, arched top and bottom
//   3 one chamfered hole      7 two chamfered holes
//   4 one hole, arched top    8 three circles R
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "structure_input/core/structure_data.h"

namespace qorvi {

struct HollowSlab {
    HollowSlab();

    int16_t hol_type = 0;  // 1..8, 0 until a shape is chosen
    int16_t nhol = 0;      // holes per slab, 1..3
    double DH = 0, DW = 0;            // joint notch of the slab sides
    double B1 = 0, B2 = 0, B = 0;     // upper and lower precast width, installed width
    double H = 0;                     // slab depth (HHS(1))
    double hol_T1 = 0;                // depth of the top of the hole(s) below the slab top
    double R = 0;                     // radius of circular holes; arc radius of types 2, 4, 6
    double H00 = 0, B00 = 0;          // hole height and width
    double D = 0;                     // type 2: flat width of the top and bottom
    double D22 = 0;                   // type 6: height of the straight sides
    double HT = 0, BT = 0;            // top chamfer (type 4: HT is the rise of the arch)
    double HB = 0, BB = 0;            // bottom chamfer
    double hol_gap = 0;               // web between the holes of two- and three-hole slabs
    double HL1 = 0, HL2 = 0;          // left cantilever thickness at its tip and at its root
    double HR1 = 0, HR2 = 0;          // the same of the right cantilever

    RealTable HoleX, HoleY;           // (node 0..10, hole 0..3)
    RealArray MidPlateX, MidPlateY;   // points 1..8 (0..10)
    RealArray LeftPlateX, LeftPlateY;
    RealArray RightPlateX, RightPlateY;
    RealTable PlateTopWidth, PlateTopThick;  // (segment 0..5, slab 0..3): 1 left, 2 middle, 3 right
    RealTable PlateWebThick;                 // (web 0..4, slab 0..3)
    RealTable PlateBottomThick;              // (hole 0..3, slab 0..3)
};

// The hollow-slab data of the program: the detail form fills it, the section list form and
// its files read it.
HollowSlab& hollow();

// Holes of a hole type: 1 for 1..4, 2 for 5..7, 3 for 8, 0 otherwise.
int16_t hole_count(int16_t hol_type);

// The values the sketch of the hole type works out before it draws: hol_gap (types 5..8),
// hol_T1 = H / 2 - R (types 5 and 8) and the arc radius into R (types 2 and 6).
void sketch_values(HollowSlab& s);

// Why the hole dimensions cannot form the shape of the hole type (an arc whose rise is not
// above 0 and below half its chord, a hole of no width or height); nothing when they can.
std::optional<std::string> hole_shape_problem(const HollowSlab& s);

// The hole contours of the hole type (nodes 1..10 of holes 1..nhol); a type outside 1..8
// changes nothing.
void hole_contour(HollowSlab& s);
void Insidexy_10(HollowSlab& s);
void Insidexy_11(HollowSlab& s);  // stores the side-arc radius into R
void Insidexy_12(HollowSlab& s);
void Insidexy_13(HollowSlab& s);
void two_circular_holes_contour(HollowSlab& s);
void Insidexy_22(HollowSlab& s);
void Insidexy_23(HollowSlab& s);
void Insidexy_31(HollowSlab& s);  // sets hol_T1 = H / 2 - R first

// Points 1..8 of the outlines; XBL and XBR are the cantilever net widths XBLS(1), XBRS(1).
void middle_plate_outline(double B1, double B2, double H, double DH, double DW, RealArray& X, RealArray& Y);
void left_plate_outline(double B1, double B2, double H, double DH, double DW, double XBL, double HL1, double HL2,
                        RealArray& X, RealArray& Y);
void right_plate_outline(double B1, double B2, double H, double DH, double DW, double XBR, double HR1, double HR2,
                         RealArray& X, RealArray& Y);

// The equivalent plate dimensions of the three slabs (each hole replaced by a rectangle of
// equal area); stores the arch radius into R for type 4.
void plate_dimensions(HollowSlab& s, double XBL, double XBR);

// Everything "返回" works out: the contours, the three outlines, the plate dimensions.
void work_out_slab(HollowSlab& s, double XBL, double XBR);

}  // namespace qorvi
