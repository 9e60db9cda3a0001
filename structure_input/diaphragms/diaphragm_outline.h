// The cross-section of a section type as the diaphragm step shows it: the outline of the type
// read from the section outline file .002 (and, for the arc-bottom box, from the section type
// array file .04A), the green lines of the section and the red closed line of every gap in
// which a diaphragm has a thickness. Section coordinates: metres, x to the right of the road
// centre line, y downward from the deck top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/forms/forms.h"

namespace qorvi {

struct OutlinePoint {
    double x = 0, y = 0;
    bool operator==(const OutlinePoint&) const = default;
};
using Contour = std::vector<OutlinePoint>;

// A line through the points in order; the first point is set in the line's colour or in the
// picture's foreground colour.
struct Polyline {
    Contour points;
    bool start_in_line_colour = false;
    bool operator==(const Polyline&) const = default;
};

// The outline of one section type. Stores grow with each block read, so every type fits.
struct SectionOutline {
    Contour outer;               // the outer contour, points 1..n at 0..n-1
    std::vector<Contour> inner;  // closed cells and holes, in gap order
    // Arc-bottom box: the outer outline of 42 points and the bottom line of every cell.
    Contour arc_outer;
    std::vector<Contour> cell_bottoms;

    // Point k (from 1) of the outer contour and of inner contour c; vb::FileError when the
    // outline has no such point.
    const OutlinePoint& outer_point(int k) const;
    const OutlinePoint& inner_point(int k, int c) const;
};

// Reads the block of section type t from .002 into `outline` (opens and closes the file under
// the number), record by record as read_outline_block reads it. Throws vb::FileError when the
// file has no block t or the block is not as the section forms write it.
void sect_read(int16_t t, int file, SectionOutline& outline);
// Reads the "KS=" block ks of .04A into the arc-bottom part of `outline` (opens and closes the
// file), record by record, its counts whole and its coordinates within kOutlineReach. Throws
// vb::FileError when the file has no block ks or the block is not as the arc-bottom box form
// writes it.
void QARC_read(int16_t ks, int file, SectionOutline& outline);
// The number of blocks of .002 (open at its start) after its kind record, which must name the
// kind of SECTION. Throws vb::FileError for a file of another kind.
int16_t count_002_blocks(int file);

// The green lines of the section of the kind in SECTION.
std::vector<Polyline> section_lines(const SectionOutline& outline);
// The red closed lines of diaphragm j: one for every gap in which it is thick enough.
std::vector<Polyline> diaphragm_lines(const SectionOutline& outline, int16_t j);

// Draws the section (clearing the picture) and the diaphragm j with its legend, at the scale
// in picture units per metre; the road centre line stands where section type 1 puts it.
void transdrawing(forms::PictureBox& picture, const SectionOutline& outline, double scale);
void hgb_drawing(forms::PictureBox& picture, const SectionOutline& outline, int16_t j, double scale);

}  // namespace qorvi
