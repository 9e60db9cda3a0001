// The files of the arc-bottom box section step: the section outline file .002 (head and the
// block of each section type), the section parameter file .0A4 (the head every section kind
// shares, the haunch and bottom-curve data, the plates of every type and the cut table) and
// the section type array file .04A (the section laws, the same data and, per type, the bottom
// polyline, the arc centres and the contour and bottom line of every cell).
//
// The writers print to a file the caller has opened by its number in vb::program_files();
// the readers read from one it has opened and positioned.
#pragma once

#include <array>
#include <vector>

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/text/number_list.h"
#include "structure_input/arc_box/arc_geometry.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

// ---- .002 ------------------------------------------------------------------------------

// The working lists of the block of one section type.
struct ArcBoxBlock {
    ArcBoxBlock();
    RealArray XL1, YL1, XL2, YL2;   // web centre lines at the top and at the outer bottom (1..20)
    RealArray XT, YT;               // top slab centre line (1..22)
    RealArray XB, YB;               // bottom slab centre line (1..20)
    RealArray top_slab_width;       // (1..21)
    RealArray top_slab_thickness;   // (1..21): 1 and NG + 1 the cantilevers, 2..NG the cells
    RealArray bottom_slab_thickness;  // (1..19)
    RealArray web_vertical_height, web_horizontal_projection;  // (1..21)
    RealArray girder_full_height;   // (1..20)
    double profile_height[8] = {}, profile_width[8] = {};  // the width along the height
    int16_t arc_web_points = 0;     // the centre line of an outer web down and along the bottom
    RealArray arc_web_depth, arc_web_length;  // (1..21)
};

// Computes the block of section type ks from the geometry just computed for it. False when
// the top slab centre line cannot meet a cantilever end (the intersection routine has shown
// its message) or a cell has no clear width between its webs at its haunches.
bool arc_box_block(int16_t ks, ArcBoxLayout& L, ArcBoxBlock& b);
// The head of .002: the kind record and the cells without bottom slab.
void write_arc_box_002_head(const ArcBoxLayout& L, int file);
void write_arc_box_outline_block(int16_t ks, const ArcBoxLayout& L, const ArcBoxBlock& b, int file);

// What a designer can mean in the bottom curve's boxes (1..7: H0, H1, B1, R1, H2, B2, R2), in
// metres: heights and widths within a girder's depth and width, radii up to a nearly straight
// bottom.
inline const vb::NumberBounds kArcBounds[8] = {{}, {0, 20}, {0, 20}, {0, 30}, {0, 1000}, {0, 20}, {0, 30}, {0, 1000}};

// ---- .0A4 ------------------------------------------------------------------------------

// The whole .0A4 of the arc-bottom kind, from the geometry of every type (the cut table).
void write_arc_box_0A4(const ArcBoxLayout& L, int file);
// The per-type blocks and the cut table.
void write_arc_box_parameters(const ArcBoxLayout& L, int file);
// Reads .0A4 from its record 3 on (the caller has read the kind and NTS) into the layout and
// the shared data, whose arrays size_arc_box_data has sized, record by record to its end (the
// cut table into the layout's cut tables). Throws vb::FileError for a file that is not as
// write_arc_box_0A4 writes it (a record missing, added or out of place, text where numbers
// belong), a number of webs outside 3..20, an H2 of 0, which leaves the ratio B2/H2
// undefined, or a value the arc-bottom box forms do not take (haunches and plates beyond
// kSlabThickness, the bottom curve beyond kArcBounds, widths beyond kSectionWidth, a cut
// beyond kOutlineReach; section_bounds.h).
void read_arc_box_parameters(ArcBoxLayout& L, int file);

// ---- .04A ------------------------------------------------------------------------------

void write_arc_box_04A(const ArcBoxLayout& L, int file);
// Whether .04A (open at its start) records the section laws now in the structure data; only
// then are its haunch and bottom-curve values taken, into the haunch data and H0arc, H1arc,
// B1arc, r1arc, H2arc_ks, B2arc_ks, r2arc. The file is read whole, record by record, the
// blocks of the types as well; one that is not as write_arc_box_04A writes it (the values held
// to the bounds of read_arc_box_parameters and of the section laws, the worked-out points to
// kOutlineReach) throws vb::FileError naming the record. `centres`, when given, receives the centre of the bottom arc
// of each type in turn (x02arc, y02arc), as the file holds them.
bool read_arc_box_04A_head(int file, std::vector<std::array<double, 2>>* centres = nullptr);

// ---- Saving ----------------------------------------------------------------------------

// Computes every section type and writes .002, .0A4 and .04A of the project, each through a
// temporary file. A type whose block cannot be computed stops the save before any file is
// touched. Returns the message to show when the files were not written.
std::optional<std::string> save_arc_box_files(ArcBoxLayout& L);

}  // namespace qorvi
