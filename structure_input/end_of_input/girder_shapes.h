// The girder I-shapes of a cross-section and the girder slab-line file MainName.GRD.
//
// Every node's section (the block of its section type in the section outline file .002) is
// split into one I-shaped outline per girder: the girder's web with its share of the top slab
// and, where there is one, of the bottom slab, neighbouring girders being separated by split
// lines. The slab-line file holds, per node and girder, three points on the mid-line of the
// girder's top slab, three on that of its bottom slab, and the I-shape outline; the
// section-property engine hob and the writers of .Bm4 and .HA4 read it.
//
// Section kinds by the first three letters of SECTION: "BOX" box, "QAR" arc-bottom box,
// "PLA" solid slab, "TTT" T girders, "HOL" hollow slab (whose outlines come ready-made in
// .002). Coordinates in metres, x across the bridge from the design centre line, y as the
// outline file gives it.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// The end of input cannot go on; the reason has been shown in a message box.
struct EndStopped : std::runtime_error {
    EndStopped() : std::runtime_error("end of input stopped") {}
};

inline constexpr int kMaxOutlinePoints = 200;
inline constexpr int kMaxShapePoints = 20;

// The girder I-shapes of one node: N(g) points of girder g (1..NG), X(p, g), Y(p, g), p = 1..20.
struct GirderShapes {
    explicit GirderShapes(int16_t NG = 0);
    IntArray N;
    RealTable X, Y;
};

// The block of one section type in .002.
struct SectionBlock {
    SectionBlock();
    int16_t OutlineCount = 0;
    RealArray OutlineX, OutlineY;  // 0..200, the last point repeating the first
    int16_t InnerCount = 0;
    RealTable InnerX, InnerY;      // (point 1..12, cell 1..)
    RealArray XL1, YL1, XL2, YL2;  // web centre lines meeting the top and the bottom face, 1..NG
    RealArray XT, YT;              // top slab mid-line, 1..NG+2
    RealArray XB, YB;              // bottom slab mid-line, 1..NG
    GirderShapes hollow;           // hollow slab: the I-girder outlines of the file
};

// The section outline file as the end of input needs it.
struct SectionFile {
    std::string kind;                     // "BOX", "QAR", "PLA", "TTT", "HOL"
    int16_t NG = 0;                       // girders (webs; I-girders of a hollow slab)
    IntArray OpenCell;                    // 1..NG-1: 1 no bottom slab between webs k and k+1
    std::map<int16_t, SectionBlock> types;  // by section type number

    const SectionBlock& type(int16_t t) const;
};

// Reads .002 (open for input under the file number, at its start) record by record as the
// section form of the kind writes it: for "BOX", "QAR" and "HOL" the flags of its second
// record (OpenCell), then the blocks of the section types 1..NTS in order, each to its last
// record, the trailer of "TTT", and nothing after. Throws vb::FileError naming the record for
// a file that ends early, a record missing, added or out of place, text where numbers belong,
// counts beyond the arrays, or a coordinate or length beyond kOutlineReach (section_bounds.h).
SectionFile read_002(const std::string& kind, int16_t NG, int16_t NTS, int file);

// The split lines of the arc-bottom box, given per section type by its input (.0A4, .04A).
struct ArcSplits {
    RealTable X1_cut, Y1_cut, X2_cut, Y2_cut, X3_cut, Y3_cut, X4_cut, Y4_cut;  // (split, type)
    RealArray T2;             // first bottom slab thickness of each type
    double r2arc = 0;         // radius of the bottom arc
    RealArray x02arc, y02arc; // centre of the bottom arc of each type
};
// Reads the arc data of .0A4 (open for input at its start) and of .04A (another file number).
ArcSplits read_arc_splits(int16_t NTS, int16_t NG, int file_0A4, int file_04A);

// The refusals of a box section whose open spaces the box input would not take.
inline constexpr const char* kOpenEndSpaceMessage = "箱形梁截面左边第 1 个底板及右边第 1 个底板的厚度均不得小于等于 0！";
inline constexpr const char* kAdjacentOpenSpacesMessage = "箱形梁截面相邻两个底板的厚度均不得同时等于 0！";
// Shows the refusal and throws EndStopped when the first or last space of a box section is
// open or two adjacent spaces are.
void check_box_spaces(const SectionFile& f);

// The I-shapes of a node of section type W. The deck ordinate of a split comes from the
// outline's deck line; a vertical deck segment there is refused by its message and EndStopped.
GirderShapes split_section(const SectionFile& f, int16_t W, const ArcSplits* arc);

// One three-point line: x1, x2, x3, y1, y2 as "##.0###  ", y3 as "##.0###", then the label.
void print_3points(double x1, double x2, double x3, double y1, double y2, double y3, const std::string& label, int file);

// The record of node `node` (section type W) in .GRD: the two header lines, then per girder its
// top and bottom three-point lines, its point count and its x and y values. Not for "HOL".
void I_Shape_print(int file, int16_t node, int16_t W, const SectionFile& f, const GirderShapes& shapes);

// The header lines of a node record in .GRD.
void print_GRD_node_header(int file, int16_t node, int16_t W);
// The point count and the values of an outline (1..n).
void print_outline(int file, int16_t n, const RealArray& x, const RealArray& y);

// Ordinate at x on the line through two points (y_at_x_on_segment); a vertical segment shows its
// message and throws EndStopped.
double y_on_line(double x, double x1, double y1, double x2, double y2);

}  // namespace qorvi
