// The compression zone of a girder's I-section in the flexural design, one rule for the
// reinforced-concrete check and the reinforcement engines of prestressed girders, both code
// editions: the web across the deck and each flange overhang on the compression side with its own
// thickness, compressed to the smaller of the zone's depth and that thickness. mm.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/shared/girder_section.h"

namespace engine {

// A stretch of a zone whose width changes with depth: from the depth `from` below the compressed
// face down to `to` its width runs straight from `w_from` to `w_to`.
struct ZoneStretch {
    float from = 0, to = 0, w_from = 0, w_to = 0;
};

// The compression side of a section for one moment: the web's width b, the flange overhangs left
// and right of the web (bf1, bf2) and their thicknesses (hf1, hf2). An overhang that is not there
// has neither width nor thickness. A zone whose width changes with its depth is its `shape`
// instead, stretch after stretch from the compressed face on (b and the overhangs then nil):
// beyond its last stretch there is no more concrete.
struct CompressionZone {
    float b = 0;
    float bf1 = 0, bf2 = 0;
    float hf1 = 0, hf2 = 0;
    std::vector<ZoneStretch> shape = {};
};

// Where a girder stands across the deck: whether the section is an arc-bottom box (`arc_bottom`),
// whether the girder is the first or the last one (an outer girder of an arc-bottom box, an
// edge strip of a slab), and whether it is a strip of a hollow slab (`hollow`).
struct GirderPlace {
    bool arc_bottom = false, first = false, last = false, hollow = false;
    // The girder as the section drawing shows it, where the engine has the drawing: the bottom
    // of an arc-bottom box's inner girder is the drawing's.
    const DrawnGirder* drawn = nullptr;
};
// The place of girder `girder` of NG in a deck of the section-kind code of .0A4 ("QAR" the
// arc-bottom box, "HOL" the hollow slab).
GirderPlace girder_place(const std::string& code, int32_t girder, int32_t NG);

// The web of an arc-bottom box's outer girder: the width of a horizontal cut through its arc slab
// from point 5 (arc_slab_width): girder 1 (`first`) the right bottom slab to point 6, the last
// girder (`last`) the left one to point 4; a box of one girder takes the last girder's. An inner
// girder, or an arc slab without thickness or length, keeps the web width b.
float arc_outer_web(const ISection& s, bool first, bool last, float b);

// The hogging zone of an arc-bottom box's outer girder: the girder's own concrete from its
// compressed face up. The girder is its web (the line from point 2 to point 5, T5 thick) and its
// arc slab (from point 5 to point 6 with T4 for girder 1, to point 4 with T3 for the last girder;
// a box of one girder takes the last girder's), each a band of its thickness square to its line.
// Its bottom face lies at the level of the arc slab's far end (point 6, point 4), where it meets
// the next girder: the girder owns what lies on its own side of the vertical through that point.
// The zone is, at each height above that face, the width of the bands' concrete there on the
// girder's side, stretch by stretch.
CompressionZone arc_outer_zone(const ISection& s, bool first, bool last);

// The hogging zone of an inner girder of an arc-bottom box, its bottom plates following the arc
// as the section drawing lays it: `left` and `right` the rise of the drawing's bottom per mm
// from the web's line out to point 4 and to point 6: the bottom face rises or falls from the web's line (point 5, at
// the compressed face) along each plate's line to point 4 and point 6, and the zone is the
// concrete above it at each height: the web's half on either side where the bottom lies below,
// and each plate (its overhang Bm beyond the web's face, its thickness square to its slope)
// between its bottom and top faces. Level plates make it the web and the two overhangs whole.
CompressionZone sloped_bottom_zone(const ISection& s, float left, float right);

// The compression zone of a girder's I-section (.111) under a sagging or a hogging moment: the
// concrete at the compressed face within the girder's own width, and below it the web. The
// effective widths Bm of .111 are the flanges' overhangs beyond the web's faces, so the zone is
// the web (web_width) and the two overhangs of that face whole, each with its own thickness: under
// a sagging moment the top flanges, under a hogging one the bottom flanges. A slab strip (no web)
// is its two parts under a sagging moment, and under a hogging one its bottom (slab_bottom_width).
// An outer girder of an arc-bottom box has its arc slab at the bottom and nothing beside it: its
// hogging zone is its own concrete there (arc_outer_zone), the top overhangs and the cantilever
// staying at the top. An inner girder of an arc-bottom box has its hogging zone above its bottom
// as the drawing shows it (sloped_bottom_zone): .111's points do not tell a bottom slab that
// thickens towards the arc from one that follows it. A strip of a hollow slab is the face from its
// outline point to its outline point (hollow_strip_face).
CompressionZone compression_zone(const ISection& s, bool hogging, const GirderPlace& place = {});

// The bottom of a slab strip: the strips divide the slab's bottom into equal widths and each
// strip's two parts meet over the middle of its own, so an inner strip's bottom is both parts and
// an edge strip's twice its inner part, its outer part reaching on over the side face and the
// cantilever, which do not come down to the bottom (the first strip twice its right part, the last
// twice its left one; a deck of one strip both parts).
float slab_bottom_width(const ISection& s, const GirderPlace& place);

// The face of a hollow slab's strip: its web and beside it, up to the strip's outline points on
// that face (points 1 and 3 at the top, 4 and 6 at the bottom), each side's plate with its own
// thickness, cut back where Bm is less than B. The web's thickness in .111 is the strip's webs'
// concrete between the holes, and the plates' widths the holes' halves, so that web and plates
// need not reach the outline points: the face is the outline's. A side without a plate (an edge
// strip's outer side) is the web's concrete there.
CompressionZone hollow_strip_face(const ISection& s, bool hogging);

// The concrete of the zone at depth x: its area and its first moment about the compression face.
float zone_area(const CompressionZone& z, float x);
float zone_moment(const CompressionZone& z, float x);

// The depth down to which the zone is its whole width b + bf1 + bf2: the thinner overhang's
// thickness; a zone without overhangs is its whole width at every depth (a large number). Not for
// a zone of a shape.
float whole_width_depth(const CompressionZone& z);

}  // namespace engine
