// Maximum crack width of a girder edge and the crack-control steel that keeps it within the
// allowed width: the new edition by a damped fixed-point search of the additional area, the
// old edition by the area at which the formula reaches the limit. N, mm, N·mm, MPa.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zonx {

// The plates of the girder at the section: thickness and effective width of the left and
// right top plate, the left and right bottom plate and the web (1..5 as indexes 0..4).
struct Plates {
    float T[5] = {};
    float Bm[5] = {};
};

// C1 from the bar surface flag (0 ribbed-less 1.4, 1 ribbed 1.0); C3 from the section kind.
float surface_coefficient(int32_t KSURF);
float member_coefficient(const std::string& GKIND);

// The effective depth of a solid-slab strip's bars `a` from their face (mm): the bars lie at an
// even spacing over the whole strip, node 1 to node 3, over its two parts of widths Bm[0], Bm[1]
// and depths T[0], T[1] with the top flush; each bar has the depth of the part it lies over (an
// edge strip's bars over the wing the wing's), and h0 runs to their resultant:
// Σ Bm·(T − a) / Σ Bm. A strip of one depth gives T − a.
float slab_bar_depth(const Plates& p, float a);

// Effective depth and concrete area of the tensioned edge.
struct Edge {
    bool top = false;
    float h0 = 0;
    float A = 0;
};
Edge edge(bool top, float H, float AT, float AB, const Plates& p, const std::string& GKIND);

// Reinforcement ratio as computed and as adopted (within 0.006..0.02).
struct Ratio {
    float computed = 0, adopted = 0;
};
Ratio ratio(float As_used, float A);

// Stress of the tension steel under the moment size M (an area below 0.001 counts as 0.001).
float steel_stress(float M, float As_used, float h0);

// The crack width of the formula.
float crack_width(float C1, float C2, float C3, float sigma, float ES, float d, float rho);

// New edition: one pass of the search with its quantities.
struct CrackPass {
    int32_t NITER = 0;
    float sigma = 0, DAS = 0, d = 0, W = 0, DASREQ = 0;
    Ratio rho;
};

// The search of the additional area of one edge, new edition: As the strength steel (bars of
// DM), Ms/Ml the short- and long-term moments, M their size on the edge, C2 its coefficient.
struct CrackSearch {
    std::vector<CrackPass> passes;
    float additional = 0;  // the crack-control area the edge needs
    bool settled = true;   // false when the pass limit ended the search
};
inline constexpr int32_t kCrackPassLimit = 200;
CrackSearch search_crack_steel(float As, float M, float C1, float C2, float C3, const Edge& e, float ES, float DM,
                               float DCR, float WLIM, int32_t pass_limit = kCrackPassLimit);

// C2 of the new edition: row 1 (bottom edge) and row 2 (top edge).
float long_term_coefficient_bottom(float Ms, float Ml);
float long_term_coefficient_top(float Ms, float Ml);

// Old edition: C2 from the permanent part M0 of the moment M, 1 to 1.5.
float long_term_coefficient_old(float M0, float M);
// Old edition: the total edge area at which the formula gives the allowed width (the ratio
// unlimited); 0 for a moment size below 0.1.
float required_area_old(float M, float C1, float C2, float C3, const Edge& e, float ES, float DM, float WLIM);

}  // namespace zonx
