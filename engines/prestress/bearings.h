// The bearings of the construction stages, one model for every program that needs them: the
// grillage pass files the piers of the stage file .0P5 into the pier blocks of .PM3 and places
// their support points on the grid, the stage analysis installs and removes them stage by
// stage, and the live loading finds the bearings of the last stage from the same rules.
//
//   - Filing: a pier entered for the first time (KPILE 1) opens a block with all its support
//     points; a pier that comes again (KPILE 2) adds to its block (the last one at its section
//     within 0.03 m of its eccentricity) the points it lacks (a point at the same section within
//     0.02 m is the same point). Blocks are kept in order of section and eccentricity, their
//     points likewise, as .PM3 holds them (eccentricities to the digits of .PM3).
//   - A support point of a stage pier is the point of the blocks at the pier's section within
//     0.1 m of its eccentricity that lies nearest to it, within 0.02 m.
//   - Placing: a support within kOnLine of a girder line (0.05 mm, half the last digit of the
//     eccentricities in .PM3) stands on the line's node, and so does one beyond an outer line
//     (on the outer line's, there being no cross beam beyond it); any other gets a node of its
//     own on the cross beam between the two lines around it, however near it is to one of them,
//     so the grid models the cross beam exactly at every distance. A support standing on a
//     line's node beyond it is tied to the node by a rigid arm across the section: its place,
//     not the line's, carries it, and the results follow it continuously as it passes the
//     outer line. The stage analysis keeps the short piece of cross beam between a support's
//     node and its neighbour from spoiling the factorization by solving the node's
//     displacements relative to the neighbour's (engines/jx/carried.cpp): the results follow a
//     support continuously as it comes near a line as well.
//   - A stage removes the last NREM support points of each of its piers and installs the others.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace prestress {

struct StagePier;

// The distance within which two support points of one section are the same point, m.
inline constexpr float kSamePoint = 0.02f;

// A support point: its section and its eccentricity from the pier centre (m).
struct SupportPoint {
    int32_t section = 0;
    float EY = 0;
};

// A pier of one stage as the bearings take it.
struct PierEntry {
    int32_t I0P = 0, KPILE = 0, NREM = 0;
    float E0P = 0;
    std::vector<SupportPoint> supports;
};
PierEntry pier_entry(const StagePier& p);

// A point of a pier block: where it was entered first (stage and pier of the stage, from 0,
// and its number in the pier, from 1) and the grid node it stands on (0 until numbered).
struct FiledPoint {
    SupportPoint point;
    int32_t stage = 0, pier = 0, j = 0;
    int32_t node = 0;
};
// A pier block: the pier as entered first (stage and pier, from 0) and its points.
struct PierBlock {
    int32_t I0P = 0;
    float E0P = 0;
    int32_t stage = 0, pier = 0;
    std::vector<FiledPoint> points;
};

// Files the piers of stage `stage` (from 0) into the blocks. A pier that comes again without
// a block of its own is left out; the first such pier is returned (its place in the stage).
std::optional<std::size_t> file_stage(std::vector<PierBlock>& blocks, std::span<const PierEntry> stage,
                                      int32_t stage_number);

// The point of the blocks that a support point of a stage pier stands on.
struct PointAt {
    std::size_t block = 0, point = 0;
};
std::optional<PointAt> find_point(std::span<const PierBlock> blocks, int32_t I0P, float E0P, SupportPoint s);

// The pier blocks of the direct-access .PM3 open on `unit`, with the nodes of their points. A
// block count beyond the blocks the file holds, a point count beyond a block's records and,
// when `support_nodes` (the grid's support nodes) are given, a point on no support node are
// refused, naming .PM3, the record and the value.
std::vector<PierBlock> read_pier_blocks(int unit, std::span<const int32_t> support_nodes = {});

// Where a support stands across its cross beam: on girder line GL (GL == GR), or between the
// lines GL and GR at `distance` from line GL. `lines`: the offsets of the girder lines at the
// support's section, increasing, in the frame of the eccentricity E.
inline constexpr float kOnLine = 0.00005f;
struct Place {
    int32_t GL = 1, GR = 1;
    float distance = 0;
};
Place place_support(std::span<const float> lines, float E);

// The supports of the support table placed in order: support k on section `section`, whose
// girder lines are `lines`, at E, each where place_support puts it. Supports of one section
// share a node only where each stands on it: within kOnLine of its line or beyond an outer one.
struct SupportAt {
    int32_t section = 0;
    std::span<const float> lines;
    float E = 0;
};
std::vector<Place> place_supports(std::span<const SupportAt> supports);

// The rigid arm of a support from the node it stands on (its eccentricity less the node's, m):
// one shorter than kOnLine is none.
float support_arm(float support, float node);

// The restraint matrix S of two support points (rows of the one at arm `row`, columns of the
// one at arm `column`), in the order vertical, rotations about the longitudinal, transverse and
// vertical axes, longitudinal and transverse displacement, carried from the support points to
// their nodes: S becomes Tr' S Tc, where a point at arm e moves vertically by w + e θl and
// longitudinally by u - e θv with its node, as the pier top carries its bearings.
void carry_to_nodes(double S[6][6], float row, float column);

// The node numbers of the grid of `sections` cross beams with NG girder lines and the supports
// placed on them (sections from 1, in the order of the support table): nodes on each cross
// beam from girder line 1 on, a support between two lines after the line on its left (several
// between the same lines in order of distance, at one distance in table order). NTN[i − 1]
// nodes on section i, NL[i − 1][l − 1] the node of girder line l there, node[k] that of
// support k.
struct PlacedSupport {
    int32_t section = 0;
    Place place;
};
struct GridNodes {
    std::vector<int32_t> NTN;
    std::vector<std::vector<int32_t>> NL;
    std::vector<int32_t> node;
};
GridNodes number_nodes(std::span<const PlacedSupport> supports, int32_t sections, int32_t NG);

// A stage's change to the supports present: the nodes it removes leave (each once), those it
// installs join unless present; the list is kept in increasing order.
void install_and_remove(std::vector<int32_t>& present, std::span<const int32_t> installed,
                        std::span<const int32_t> removed);

}  // namespace prestress
