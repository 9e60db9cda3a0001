// The elevation form's own data: the depth law, the support diaphragms, the element division
// of each span and the state of the mid-span diaphragm page. The shared girder line data
// (NSPAN, M, Span, LL, HH, the diaphragm list and the mid-span diaphragm tables) lives in the
// structure data; this is what only the elevation form keeps.
//
// Kinds: integer = int16_t, real = double.
#pragma once

#include <cstdint>
#include <string>

#include "structure_input/core/elevation_records.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

// The depth laws by BottomShape, and their names as the later steps branch on them.
inline constexpr const char* kConstantLaw = "等高度";
inline constexpr const char* kPolylineLaw = "折线型";
inline constexpr const char* kParabolaLaw = "抛物线";

struct ElevationData {
    ElevationData();
    // What opening the form does to the form's data: the per-support and per-span arrays
    // are sized anew with zeros and FileLoaded is cleared; counts, the power, the law name,
    // the turning points and the parabola parameters keep their values.
    void reset_for_opening();

    bool FileLoaded = false;
    double LTOTAL = 0;           // total length of the bridge (m)
    int16_t BottomShape = 0;     // 0 constant, 1 polyline, 2 parabola
    std::string BottomShapeName; // kConstantLaw, kPolylineLaw or kParabolaLaw

    RealArray HSUP;              // depth at each support 1..26
    int16_t NTURN = 0;           // polyline: turning points (2..60)
    RealArray XTURN;             // polyline: spacings after reading the file, abscissae once confirmed
    RealArray HTURN;             // polyline: depth at each turning point
    RealArray LFLAT;             // parabola: horizontal bottom at each support 1..26
    RealArray HMIN;              // parabola: smallest depth in each span 1..25
    double XI = 2;               // parabola: power of the curve
    RealArray Lpa, Ppa, Apa, X0pa, Y0pa;  // parabola parameters per span 1..25

    RealArray TransPlatWidth;    // diaphragm thickness at each support 1..26
    IntArray mk;                 // elements of each span 1..25
    int16_t KSPAN = 0;           // span shown by the element division
    RealTable LLSPAN;            // element lengths (element 1..150, span 1..25)
    RealTable HHSPAN;            // node depths (node 1..151, span 1..25)

    // The mid-span diaphragm page.
    int16_t MhgAnswer = 0;       // 0 "有", 1 "无"
    int16_t jmhg = 0, jmhgmax = 0, kmhg = 0, imhg = 0, imhgmax = 0;
    double rmhg = 0;
    // Whether mid-span diaphragm (span, i) has been stored (or read from the file).
    IntTable StoredDiaphragm;    // 1 when stored

    // The sketch frame: twips per metre, x of the first support, y of the deck line.
    double SCALE = 0, XORG = 0, YORG = 0;
};

// Opening the form: the form's data reset (ElevationData::reset_for_opening) and the shared
// girder line arrays sized to the capacities of the elevation input, all zero.
void open_elevation_data(ElevationData& e);

// The abscissa of support p from the bridge start: Span(1) + ... + Span(p-1).
double Z_PRESENT(int p);
// a(1) + ... + a(n-1).
double M_LAST(int n, const RealArray& a);

}  // namespace qorvi
