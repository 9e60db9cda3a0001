// The sketches of the pier form: the frame with the axes of the transverse and the longitudinal
// view and the girder outline above the pier, and the dimensioned sketch of each of the twelve
// shapes, drawn in the picture box's own units (x to the right, y downward). Every routine
// first sets the sketch unit u = box width / 200; a metre is m = sketch_scale × u units.
// Outlines are green (palette 2), dimension lines light red (12), axes light cyan (11), labels
// in the box's fore colour and font. No routine clears the box but draw_pier_frame.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/forms/picture.h"
#include "structure_input/piers/pier_shapes.h"

namespace qorvi {

// What the sketches of one support are drawn from.
struct PierPicture {
    explicit PierPicture(forms::PictureBox& b) : box(b) {}
    forms::PictureBox& box;
    double sketch_scale = 0;        // sketch units per metre
    double sketch_unit = 0;         // u, set by every routine
    double pier_top_depth = 0;      // m: depth of the pier top below the deck top
    double deck_centre_offset = 0;  // m: (BILS - BIRS) / 2 of the support's section type
    double eccentricity = 0;        // m: Edun of the support, positive to the right
    std::vector<double> outline_x, outline_y;  // girder outline of the support's section type (m)
};

// The largest scale at which the widest deck and the deepest girder over the tallest pier
// (`depth`) each span at most 60 sketch units. A width or depth that is not positive sets no
// limit; 0 when neither does.
double sketch_scale_for(double DKMAX, double depth);

// Clears the box and draws the axes of both views and the girder outline.
void draw_pier_frame(PierPicture& p);
// The girder outline from the origin (x0, y0) in box units: the origin as a point, then green
// segments through the outline points.
void draw_support_outline(PierPicture& p, double x0, double y0);

void sketch_circular_column(PierPicture& p, double D1, double D2, double H1, double H2, double T1);
void sketch_rect_column(PierPicture& p, double D1, double D2, double H1, double H2, double T1, double T2);
void sketch_semicircle_end_column(PierPicture& p, double D1, double D2, double H1, double H2, double T1,
                                  double T2);
void sketch_pointed_column(PierPicture& p, double D1, double D2, double H1, double H2, double T1, double T2);
void sketch_v_column(PierPicture& p, double D1, double D2, double H1, double H2, double VB, double VH, double T1,
                     double T2);
void sketch_h_transverse(PierPicture& p, double D, double B, double H, double H1);
void sketch_h_round_longitudinal(PierPicture& p, double D, double H);
void sketch_h_rect_longitudinal(PierPicture& p, double D, double H, double T);
void sketch_multi_transverse(PierPicture& p, int16_t N, double D, const std::vector<double>& spacing, double H);
void sketch_multi_round_longitudinal(PierPicture& p, double D, double H);
void sketch_multi_rect_longitudinal(PierPicture& p, double T, double H);
void sketch_multi_cap_transverse(PierPicture& p, int16_t N, double D, double B, double H, double Ht);
void sketch_multi_cap_round_longitudinal(PierPicture& p, double D, double H, double Ht);
void sketch_multi_cap_rect_longitudinal(PierPicture& p, double T, double H, double Ht);
void sketch_embankment_abutment(PierPicture& p, double DKMAX);

// The frame and the sketch of the shape with the dimensions given (the abutment with DKMAX).
void sketch_support(PierPicture& p, int16_t shape, const SketchDims& dims, double DKMAX);

// The six shape icons, one per box: single columns, V/Y column, H twin columns, columns, columns
// under a cap beam and the abutment.
void draw_icon_single_columns(forms::PictureBox& box);
void draw_icon_vy_column(forms::PictureBox& box);
void draw_icon_h_twin(forms::PictureBox& box);
void draw_icon_columns(forms::PictureBox& box);
void draw_icon_cap_beam(forms::PictureBox& box);
void draw_icon_abutment(forms::PictureBox& box);

// Turns the point (X, Y) about (X0, Y0) by Angle degrees (counter-clockwise on screen, where y
// grows downward), with the circle constant taken as 3.14159.
void ROTXY(double X0, double Y0, double& X, double& Y, double Angle);

}  // namespace qorvi
