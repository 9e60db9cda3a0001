// The normal-section strength of a prestressed girder by the force balance of the code, one rule
// for both code editions: the concrete of the compression zone (the web and each flange overhang
// with its own thickness, compressed to the smaller of x and that thickness), and every tendon
// and the bending bars at the stress the plane section gives their layer: strained
// εcu·(β·hi/x − 1) from their state of zero concrete stress (hi the layer's depth below the
// compression face), a tendon within fp and −(f'p − σp0i), the bars within ±fs. A tendon deep
// below the zone reaches fp; one just below it does not; one within the zone keeps the stress it
// has when the concrete around it is shortened, down to σp0i − f'p. The zone's depth x is the one
// at which these forces balance; the moment the section carries is that of the couple they make.
// N, mm, N·mm, MPa.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/shared/compression_zone.h"

namespace sklo {

using engine::CompressionZone;
using engine::zone_area;
using engine::zone_moment;

// A tendon at the section: depth below the top face (mm), area (mm²) and effective tension (N).
struct BalanceTendon {
    float Y = 0, area = 0, P = 0;
};
template <class Tendon>
std::vector<BalanceTendon> balance_tendons(const std::vector<Tendon>& group) {
    std::vector<BalanceTendon> out;
    out.reserve(group.size());
    for (const Tendon& t : group) out.push_back({t.Y, t.area, t.P});
    return out;
}

// The prestressed section the tendons of the compression zone act in: girder area A (mm²),
// moment of inertia I (mm⁴), centroid yc below the top (mm), the prestress axial force N (N,
// compression positive) and moment Mp (N·mm) of the side, and αEp = Ep/Ec. σ'p0 = σ'pe + αEp·σ'pc
// with σ'pc the concrete stress at the tendons' centroid under the prestress.
struct PrestressedSection {
    float A = 0, I = 0, yc = 0, N = 0, Mp = 0, alpha = 0;
};

// The plane section of the layers' strains: the concrete's ultimate strain eps_cu, the ratio beta
// of the zone's depth x to the neutral axis's, and the moduli Ep of the tendons and Es of the bars.
struct PlaneSection {
    float eps_cu = 0, beta = 0, Ep = 0, Es = 0;
};
// JTG D62-2004 5.2.1: εcu 0.0033 and β 0.80 up to C50, 0.0030 and 0.74 at C80, linear between;
// Ep of the tendons, Es of the bars.
PlaneSection new_edition_plane_section(int32_t grade, float Ep, float Es);
// JTJ 023-85: the ultimate strain 0.003 and the zone 0.9 of the neutral axis's depth, the pair
// its depth limits of the ordinary steels stand on (ξjg = 0.9/(1 + Rg/(0.003·Eg))).
PlaneSection old_edition_plane_section(float Ey, float Eg);

// The design strengths of the balance: concrete fc, tendons in tension fp, tendons in compression
// f'p, bars fs (in tension and in compression); the moment carried is `factor` times the couple
// (1 in the new edition, 1/γc in the old one, whose strengths stand on both sides of the balance).
// Without a strain in `plane` (eps_cu 0) every tendon below the zone and the bars stand at their
// design strength and every tendon within it at σp0i − f'p.
struct Strengths {
    float fc = 0, fp = 0, fp_c = 0, fs = 0, factor = 1;
    PlaneSection plane;
};

// The stress a layer at depth `depth` below the compression face takes with the zone x (tension
// positive): a tendon whose stress at zero concrete stress is sigma0, or the bars.
double tendon_stress(const Strengths& f, double depth, double x, double sigma0);
double bar_stress(const Strengths& f, double depth, double x);

// One side of a section under one design moment: the compression zone, the depth h, whether the
// bottom face is compressed (a hogging moment), and the depth of the bending bars of the tension
// face from the compression face.
struct FlexuralSection {
    CompressionZone zone;
    float h = 0;
    bool hogging = false;
    float bars_depth = 0;
};

// What the balance gives: the zone's depth x, the bars As (mm²) of the tension face, the effective
// depth h0 to the resultant of the tension forces of the layers below the zone (the bars' depth
// without any), the moment Mu the section carries with those bars, and the moment the clause
// allows with x = xi·h0. Bars that the plane section leaves without tension at the zone found
// cannot balance it: As is then infinite, and that zone lies beyond any depth limit.
struct Balance {
    float x = 0, As = 0, h0 = 0, Mu = 0;
    // The tendons within the zone: their force (compression positive) and its depth (the
    // centroid of their area where the force is nil).
    float compression_force = 0, compression_depth = 0;
    // The moment the section carries with its depth taken as xi·h0 (where the balance gives a
    // deeper zone than the clause admits).
    float limited_moment(float xi) const;

    CompressionZone zone;  // the zone and the strengths it was found with
    Strengths f;
};

// The balance with the bars As given.
Balance balance(const FlexuralSection& s, const std::vector<BalanceTendon>& tendons, const PrestressedSection& ps,
                const Strengths& f, float As);
// The least bars with which the section carries the moment M (N·mm, not negative); a moment the
// zone cannot carry down to the bars' depth gives the zone that deep.
Balance design(const FlexuralSection& s, const std::vector<BalanceTendon>& tendons, const PrestressedSection& ps,
               const Strengths& f, float M);

// The message of a zone deeper than the clause admits (x > ξ·h0) on `unit`: the load case `row`
// (1, 2), the face named by `side`, the depth and its limit, and the moment the section carries
// with x = ξ·h0 beside the design moment M (N·mm; γ0·Md in the new edition, Mj in the old one).
void write_zone_too_deep(int unit, bool new_edition, int32_t row, const std::string& side, const Balance& b, float xi,
                         float M);

}  // namespace sklo
