// The loads of the form travellers in one stage: each traveller's front and rear support
// loads, split equally over the girders, act where the traveller arrives (positive) and, with
// the opposite sign, where it leaves (negative). The support distances from the cantilever end
// are scaled on each girder by the ratio of its web radius to the centre-line radius.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stages/stage_data.h"

namespace dalmetorn::stages {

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

    // The radius of girder jg at the node: RR0(node) - XL1(jg) of section type KTS(node).
    double read_RRj(const PrestressData& d, int16_t jg, int16_t node);

    double RRj = 0;
    std::vector<std::string> reports;

private:
    void report(const std::string& text);

    bool found_;
    std::string path_;
    std::vector<std::vector<double>> XL1_;   // per section type, the offsets of the girders
    std::set<std::string> reported_;
};

// A load row: position along the design centre line (m), girder (as a real), force (kN).
using LoadRow = std::array<double, 3>;

// The rows of stage k: the left-moving travellers, then the right-moving ones; per traveller
// the arrivals of all girders, then the departures; per girder the front, then the rear support.
std::vector<LoadRow> gualan_load(int16_t k, const PrestressData& d, const StageData& s, WebRadius& web);

}  // namespace dalmetorn::stages
