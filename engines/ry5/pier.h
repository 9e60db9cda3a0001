// The pier forces of the pier summary: the pier-body forces of the permanent and temperature
// actions (.334), the settlement forces (.331), the stage reactions and deflections (.JX5,
// .JX6) and the pier forces formed from the stage reactions.
//
// Two component orders: the pier body order of the .334 rows and of the force tables of .555
// (vertical axial force, longitudinal shear, transverse shear, torque about the vertical axis,
// moment about the longitudinal axis, moment about the transverse axis), and the pier force
// order of the combination tables (VY, MZ, MX, QZ, QX, TY).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/ry5/ry5.h"
#include "engines/shared/pier_combination.h"

namespace ry5 {

using Forces = engine::pier::Forces;  // pier force order
using BodyForces = std::array<float, 6>;  // pier body order

// (p1 .. p6) in pier body order is (p1, p5, p6, p2, p3, p4) in pier force order.
Forces force_order(const BodyForces& p);

// The pier-top and pier-bottom forces of one pier, pier body order, in the sign convention of
// the pier summary (the .334 values negated).
struct PierBodyForces {
    BodyForces UTT{}, UTB{};  // uniform temperature rise of 1 deg C
    BodyForces DLT{}, DLB{};  // permanent load
    BodyForces M1T{}, M1B{};  // sunshine, vertical temperature mode one
    BodyForces M2T{}, M2B{};  // mode two
};
// PILEF: the forces of pier IP from .334, open on `unit`.
void PILEF(int unit, int IP, PierBodyForces& f);

// FSUSL331: F(i, 1..3) the forces at pier IP when support i settles by 1 m (.331: NP rows a
// case, NC cases), F(i, 4) = 0.
void FSUSL331(const std::string& file, int NP, int NC, int IP, ftn::Array<float, 2>& F);
// FSUSLMAX: R(1, m) the largest and R(2, m) the least of sum over l of F(l, m)·C(l, j) over the
// settlement combinations j = 1..count (C as Common holds it: support, combination); all zero
// without a combination.
void FSUSLMAX(int NC, int32_t count, const ftn::Array<float, 2>& C, const ftn::Array<float, 2>& F,
              ftn::Array<float, 2>& R);

// The support list of .JX5 and the reactions of one stage, pier body order.
// Indices from 0 (support i of the list is element i - 1).
struct StageReactions {
    int32_t NB = 0;
    std::vector<int32_t> section, node, pier;
    std::vector<float> ecc;
    std::array<std::vector<float>, 6> D, P;  // permanent load, prestress
    explicit StageReactions(int32_t nb);
};
// The supports of the grillage the stage analysis lists at most.
inline constexpr int32_t kMaxStageSupports = 592;
// The support count NB of .JX5 (its second record), refused outside 1 to kMaxStageSupports.
int32_t support_count_JX5(const std::string& file);
// What a support list of .JX5 may name: a section (girder node) 1..nodes, a pier 1..piers.
struct SupportRange {
    int32_t nodes = 0, piers = 0;
};
// READ_JX5: the support list and the accumulated reactions of stage IST (the first for IST <= 1).
// A support on no section or pier of the range, a reaction row whose number is no node number
// and a reaction beyond any load are refused.
void READ_JX5(const std::string& file, int IST, const SupportRange& range, StageReactions& r);
// READ_JX6: the deflections (mean of the first and last girder) and rotations under permanent
// load and prestress summed over the first NST stages, at the nodes of `nodes`. A row count
// beyond the nodes and a row of no node are refused, naming .JX6, the record and the value.
void READ_JX6(const std::string& file, int NST, int M, int NG, const Ints& nodes, int N, Vec& DD, Vec& DP,
              Vec& RTD, Vec& RTP);

// What PILE_PD needs of the girder and the supports.
struct PierGeometry {
    const Vec& X;         // node abscissae (m)
    const Ints& isup;     // node of the centre of each pier
    const Ints& isup_1;   // pier of each analysis support
    const Vec& ED_C;      // eccentricity of the pier centre to the design centre, per support
    int NS_2;
};
// PILE_PD: the permanent-load (RD top, A base) and prestress (RP top, B base) forces of pier P
// of height H from the stage reactions of its supports.
void PILE_PD(const StageReactions& r, int P, const PierGeometry& g, float H, BodyForces& RD, BodyForces& A,
             BodyForces& RP, BodyForces& B);

// The one of the two dead-load vectors whose element k is larger (smaller); a tie keeps S.
const Forces& MAX_DEAD_SL(const Forces& S, const Forces& L, int k);
const Forces& MIN_DEAD_SL(const Forces& S, const Forces& L, int k);

}  // namespace ry5
