// The plan sketch: the bridge centre line in plan, drawn from the node radii RR0 and the
// element lengths LL, as a polyline through the nodes with a 1 m tick across the line at every
// node, an arrow "X" across the line at its start and an arrow "Z" along it beyond its end.
// It is drawn over what the picture shows, without clearing it; drawing it again in the
// picture's background colour paints it over.
#pragma once

#include "runtime/forms/forms.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

// The working data of the sketch.
struct PlanSketch {
    double PlanScale = 0;   // picture units (twips) per metre
    // Per node 1..M + 1: across the line, along the start direction, tangent direction (radians
    // from +Z towards +X). Metres while the plan is built, picture units once it is placed.
    RealArray PlanX, PlanZ, PlanAngle;
};

// Node coordinates in metres: node 1 at the origin with its tangent along +Z, each element a
// circular arc of the mean radius of its two nodes (999970 when their signs differ), a
// positive radius turning towards +X.
void build_plan(PlanSketch& sketch, const StructureData& d);

// Builds the plan, turns its chord along +Z, centres it and draws it in `color` on the
// picture; the ticks are red when `color` is green (QBColor(2)), otherwise in the picture's
// background colour.
void draw_plan_sketch(forms::PictureBox& picture, PlanSketch& sketch, const StructureData& d, forms::Color color);

// An arrow from (x0, y0) to its tip (x1, y1) with an open triangular head of length `size`.
void draw_arrow(forms::PictureBox& picture, double x0, double y0, double x1, double y1, double size,
                forms::Color color);

}  // namespace qorvi
