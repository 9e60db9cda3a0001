// The records that the section outline file .002 and the section parameter file .0A4 share
// across the section kinds: the head of .0A4, the cantilever records of a section type in
// .0A4, and in a .002 block the outer contour, the slab centre lines and the road edges.
//
// The writers print to a file the caller has opened by its number in vb::program_files();
// the readers read from one it has opened and positioned. None opens or closes a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// ---- .0A4 ------------------------------------------------------------------------------

// The head of .0A4: the kind record, NTS and the number of girders.
void write_0A4_head(const std::string& kind_record, int16_t NTS, int16_t girders, int file);
// The first four records of the block of section type k: its "KTS=" record, the label
// "LXB,RXB" and the left and right cantilever values LXH(1..3), LXB(1..2), RXH, RXB.
void write_0A4_cantilevers(int16_t k, int file);
// Reads those four records back into LXH, LXB, RXH, RXB of type k, each as written: the "KTS="
// record of type k, the label and five numbers to each side, the thicknesses within
// kSlabThickness and the widths within kSectionWidth (section_bounds.h); vb::FileError names
// the record that is not.
void read_0A4_cantilevers(int16_t k, int file);
// The message for a .0A4 that ends early or holds text where numbers belong.
std::string parameter_file_unusable(const std::string& reason);
// The same for the section arrays .04A of a box.
std::string array_file_unusable(const std::string& reason);

// ---- .002 ------------------------------------------------------------------------------

// A count as the labels of .002 show it: the digits behind a sign place.
std::string count_text(int n);
// A count right-aligned in three columns, as the list labels of the section forms show it.
std::string count_in_three_columns(int n);
// The first records of the block of section type k: the line of "#", the type, the number of
// contour points and the x and y values of the outer contour (1..points).
void write_002_contour(int16_t k, int points, const RealArray& XOUT, const RealArray& YOUT, int file);
// One contour of an outline block: its x and its y values.
struct OutlineContour {
    std::vector<double> x, y;
};
// The contours of the block of section type t in .002 (open for input at its start, or after
// the blocks before it), record by record as the section forms write them: from the t-th
// record that begins with ten "#" on, the type number t, the point count of the outer contour
// and the contour (the x and the y values, each list behind its label); then, when
// `inner_points` is above 0, the count of inner contours and each of them of `inner_points`
// points (its x and its y values each on one record). The outer contour comes first. Counts are whole (at most 1000 points, 1000 inner
// contours), coordinates within kOutlineReach (section_bounds.h). Throws vb::FileError naming
// the record, or when the file holds fewer blocks.
std::vector<OutlineContour> read_outline_block(int16_t t, int inner_points, int file);

// The top and bottom slab centre lines XT, YT (1..ng+2) and XB, YB (1..ng) of the structure
// data, each behind its label.
void write_002_slab_lines(int ng, int file);
// The separator and the records of the left deck edge XBBL and the carriageway widths BL, BR
// of type k.
void write_002_road_edges(int16_t k, double XBBL, int file);

}  // namespace qorvi
