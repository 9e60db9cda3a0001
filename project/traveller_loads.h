// The loads of the form travellers in one stage, as the engines' stage file .0P5 lists them:
// each traveller's front and rear support loads, split equally over the girders, act where the
// traveller arrives (positive) and, with the opposite sign, where it leaves (negative). The
// support distances from the cantilever end are scaled on each girder by the ratio of its web
// radius to the centre-line radius. The stage editor writes the loads by this rule, and the
// comparison of the stage files checks the loads of .0P5 against what the rule gives from the
// files they come from now.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/text/vb_array.h"

namespace project {

// Girders whose web offsets are read from one block of .002.
constexpr int16_t kMaxWebGirders = 50;

// The caption before the web offsets of a section type in .002.
inline constexpr const char* kWebOffsetCaption = "腹板中心线与顶面线交点XL1:";

// The plan radius of a girder's web at a node: the centre-line radius less the web offset
// XL1 of the node's section type, from .002. RRj keeps its last value where .002 has no
// offsets for a girder (0 before the first reading); every such case is noted once in
// `reports`.
class WebRadius {
public:
    // `records`: those of .002, nothing when the file is missing; `path` names it in reports.
    WebRadius(std::optional<std::vector<std::string>> records, std::string path, int16_t ng);

    // The radius of girder jg at a node of section type `type` and centre-line radius `RR0`.
    double read_RRj(int16_t jg, int16_t type, double RR0);

    double RRj = 0;
    std::vector<std::string> reports;

private:
    void report(const std::string& text);

    bool found_;
    std::string path_;
    std::vector<std::vector<double>> XL1_;   // per section type, the offsets of the girders
    std::set<std::string> reported_;
};

// The girder the loads stand on: the girders they are shared over and, per node 1..M+1, its
// station along the design centre line (m), the centre line's plan radius and its section type.
struct TravellerGirder {
    int16_t NG;
    const vb::Array<double>& XNODE;
    const vb::Array<double>& RR0;
    const vb::Array<int16_t>& KTS;
};

// The form traveller of the design data .0P1 (records 14 to 17): the front and rear support
// weights (kN), the front support's distance behind the cantilever end and the rear support's
// behind the front one (m).
struct Traveller {
    double P1, P2, Z1, Z2;
};

// The travellers of one direction: how many the design data has, the first stage of each and
// its segment in every stage (stage, traveller), as the stages hold them.
struct TravellerSide {
    int16_t count;
    const vb::Array<int16_t>& first;
    const vb::Array<int16_t, 2>& at;
};

// A load row: position along the design centre line (m), girder (as a real), force (kN).
using LoadRow = std::array<double, 3>;

// The rows of stage k: the left-moving travellers, then the right-moving ones; per traveller
// the arrivals of all girders, then the departures; per girder the front, then the rear support.
std::vector<LoadRow> traveller_loads(int16_t k, const TravellerGirder& girder, const Traveller& traveller,
                                     const TravellerSide& left, const TravellerSide& right, WebRadius& web);

// The girder as the structure files of the project give it: the girders of .0AA (for hollow
// slabs, of .0A4 each slab's girders counted one by one) and per node of .0AA its section type,
// centre-line radius and station. Nothing when a file is missing or does not hold them.
struct GirderNodes {
    int16_t NG = 0;
    vb::Array<double> XNODE, RR0;
    vb::Array<int16_t> KTS;

    TravellerGirder girder() const { return {NG, XNODE, RR0, KTS}; }
};
std::optional<GirderNodes> read_girder_nodes(const std::string& folder, const std::string& main_name);

}  // namespace project
