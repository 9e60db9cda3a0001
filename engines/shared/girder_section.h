// A girder's I-section at a computing section as the section properties report .111 gives it,
// and what the engines that design with it make of it: its kind, the slope of its web, and its
// depth, centroid and web width. mm.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The girder's I-section at a computing section, in mm (Iu in mm⁴): points 1..7 (U across,
// V downward), plates 1 left top flange, 2 right top flange, 3 left bottom flange, 4 right
// bottom flange, 5 web (unreduced width B, effective width Bm, thickness T).
struct ISection {
    float U[7] = {}, V[7] = {};
    float B[5] = {}, Bm[5] = {}, T[5] = {};
    float Iu = 0;
};

// The points and plates of girder `girder`'s block of .111, from the record after its key
// "    主梁" on: the section's U, V, B, Bm and T (Iu is left as it is), each checked as
// check_plate_reach checks it.
void read_girder_plates(int unit, int32_t girder, ISection& s);

// The metres of a record of a girder's points (U, V: from -kSectionReach, `from_zero` false) or
// plates (B, Bm, T: from 0) just read on `unit` keep within the section's reach: one beyond
// overflows the millimetres the design computes in, and ends the run naming the file, the
// record, the girder and the value.
void check_plate_reach(int unit, int32_t girder, const char* name, const float* values, int n, bool from_zero);

// The kind of a girder at a section: "PLAT" without a web, "TTTT" without bottom flanges,
// "BOX2" with both, "BOX1" with one.
std::string section_kind(const ISection& s);

// The slope factor of the web line from point 2 to point 5: its length over its rise (1 for a
// section without depth).
float web_slope(const ISection& s);
// The web's width across the section: its thickness T5 along the slope of the web line (the
// thickness itself for a vertical web or a section without depth).
float web_width(const ISection& s);

// A girder of a section type as the section drawing .002 shows it at its web's centre line, mm:
// its full depth, and how far its top face lies above the top slab's centre line and its bottom
// face below the bottom slab's. .111's plate thicknesses spread a cell's haunches over its slab,
// so half of them is not where the drawn faces are; the centre lines are the drawing's.
// The girder's bottom across the deck is the drawing's outline: its points (mm, Y down) and the
// web's centre line's bottom point, web_x across.
struct DrawnGirder {
    float full = 0, top = 0, bottom = 0;
    float web_x = 0;
    std::vector<float> outline_x = {}, outline_y = {};
};
// How far the drawing's bottom at `across` mm from the web's bottom point (left negative) lies
// above the bottom at that point, mm: the outline's lowest edge at each of the two places.
float drawn_bottom_rise(const DrawnGirder& d, float across);
// The girders 1..NG of the section types 1..NTS of .002 (opened on `unit`), drawn[T - 1][g - 1]:
// from each type's block its outline, its webs' top points (YL1) and bottom points across (XL2), the top and bottom slab centre lines at the
// webs (the top line's points 2..NG+1, the bottom line's 1..NG) and the full depths (" 个梁全高：").
using DrawnGirders = std::vector<std::vector<DrawnGirder>>;
// The most points an outline of the drawing may have.
inline constexpr int32_t kMaxOutlinePoints = 1000;
DrawnGirders read_drawn_girders(int unit, const std::string& path, int32_t NTS, int32_t NG);
// The same where the drawing is there; a project without it (an engine's own tests) has none,
// and its sections keep the faces of .111.
DrawnGirders drawn_girders_if_any(int unit, const std::string& path, int32_t NTS, int32_t NG);
// Girder `girder` of section type `type` in the drawing; none where the drawing does not have it.
const DrawnGirder* drawn_girder(const DrawnGirders& drawn, int32_t type, int32_t girder);
// The section type of a computing section's block of .111, from its head record
// ("  截面号 =  6  截面类型号 = 1 ..."); 0 where the record names none.
int32_t head_section_type(const std::string& head);

// The distance from an arc-bottom box's outer girder's bottom face (the level of its arc slab's
// far end, point 6 for girder 1, point 4 for the last girder and a box of one girder) to the
// resultant of its bottom bending bars: the bars lie `cover` above the arc slab's outer face,
// spread evenly from the web's outer face across the slab's effective width (as the bar tables
// place them), and so follow the slab up towards the web. Any other girder's bars lie `cover`
// above its bottom face.
float arc_bar_cover(const ISection& s, bool first, bool last, float cover);

// Depth h, centroid distance yc from the top and hb from the bottom, and the web width b of the
// section of girder `girder` (of NG) of the kind (section_kind) and the section-kind code of
// .0A4 ("QAR" the arc-bottom box, whose outer girders reach down to their arc slab's low end).
// With the girder as the section drawing shows it (`drawn`), its faces are the drawing's: the top
// face drawn.top above point 2, the bottom face drawn.bottom below point 5; without it (or for a
// slab strip and an arc-bottom box's outer girder, whose depths are their own) half the slabs'
// thicknesses of .111.
struct Geometry {
    float h = 0, yc = 0, hb = 0, b = 0;
};
Geometry section_geometry(const ISection& s, const std::string& kind, const std::string& code, int32_t girder,
                          int32_t NG, const DrawnGirder* drawn = nullptr);

}  // namespace engine
