// The drawings of the arc-bottom box section step: the section type on show in the section
// form, the fixed sketch that explains the bottom-curve data, the true-scale drawing of the
// bottom curve of one section type with its dimension chains, and the detail drawing of a
// section type with its cells, webs, arcs and radii.
//
// Every drawing works in the picture's own units (twips, y downward) from the structure data
// at the moment of the call; lengths of the section are metres.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/forms/picture.h"
#include "structure_input/arc_box/arc_geometry.h"

namespace qorvi {

// Section type KS at `scale` twips per metre: the bottom polyline, the cells, the widths and
// their red dimension lines. Clears the picture and computes the geometry of KS first.
void draw_arc_box_section(forms::PictureBox& p, double scale, ArcBoxLayout& L);

// The sketch of half a section with the names of the seven bottom-curve data, in fixed
// proportions, drawn over whatever the picture shows.
void pic1_drawing(forms::PictureBox& p);

// What the true-scale drawing of the bottom curve worked out.
struct ArcBottomDrawing {
    bool drawn = false;      // false: the data span no height or width to scale (picture left clear)
    double scale = 0;        // twips per metre
    double t2 = 0;           // tangent length of the arc at turning point 2
    double right_end = 0;    // abscissa of the right end of the drawing, from the axis
    bool past_axis = false;  // the arc at turning point 2 reaches past the axis: the warning is printed
};

// The left half of the bottom of section type ks to true scale, from the bottom-curve data and
// B2arc_ks; clears the picture.
ArcBottomDrawing pic11_drawing(forms::PictureBox& p, int16_t ks);

// Scale and origin of the detail drawing.
struct DetailScale {
    double S = 0, X0 = 0, Y0 = 0;
};

// Section type KS with its detail dimensions, from the geometry computed for it and NG webs.
// Clears the picture; draws nothing more (and returns S = 0) when the type has no extent to
// scale or fewer than two cells.
DetailScale detail_drawing(forms::PictureBox& p, int16_t NG);

// "  代表截面号：" and the nodes of section type ks, twenty to a line.
std::string section_nodes_header(int16_t ks);

}  // namespace qorvi
