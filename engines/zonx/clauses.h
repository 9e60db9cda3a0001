// Shear and torsion check of one rectangular piece of a girder section (a slab, a web, a
// flange, a box plate): which clause applies, and the stirrups and longitudinal torsion bars it
// asks for. N, mm, N·mm, MPa. A piece too small for its forces gets the mark kFailed in the
// results concerned and a message in the reinforcement report (unit 22).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zonx {

// Stirrups and bars of one piece: AVS shear stirrups per mm, both legs (mm²/mm); ATS one leg
// of a torsion stirrup per mm (mm²/mm); ATL longitudinal torsion bars (mm²).
struct PieceSteel {
    float AVS = 0, ATS = 0, ATL = 0;
};

// The two top-flange halves of a T girder in one column: the mean of their torsion stirrups and
// the sum of their torsion bars; a half that failed marks both as failing.
PieceSteel flange_halves(const PieceSteel& left, const PieceSteel& right);

// The name of panel K (1 left top flange .. 4 right bottom flange, 5 web); NAME stays for
// any other K.
void PLATE(int32_t K, std::string& NAME);

// The torsion core of a piece whose surface lies AS_CORE outside the core's edge.
struct Core {
    float Acor = 0, Ucor = 0;
};
Core torsion_core(float b, float h, float AS_CORE);

// The torsion moduli of a T girder's pieces that share its torque: the web, h deep and `web`
// thick, and the two top-flange overhangs (thicknesses t1, t2; widths b1, b2: the effective
// overhangs Bm1, Bm2 from the web's face, at most three times the thickness, so that the whole
// flange is at most b + 6·hf wide). Each is the rectangle's b²(3h − b)/6 with b its shorter side.
struct TBeamModuli {
    float web = 0, flange1 = 0, flange2 = 0;
    float b1 = 0, b2 = 0;
    float total() const { return web + flange1 + flange2; }
};
float rectangle_modulus(float b, float h);
TBeamModuli t_beam_moduli(float h, float web, float t1, float t2, float Bm1, float Bm2);

// The reports design the computing sections only: a support node that is none of them gets a
// line where it stands in the report, after the section at node `after` and before the one at
// node `upto` (each support n with after < n < upto, or n = upto when that is the girder's end
// node M + 1 and `upto_is_end`), so that no reader takes the support for designed.
void write_supports_left_out(int unit, int32_t girder, const std::vector<int32_t>& supports, int32_t after,
                             int32_t upto, bool upto_is_end = false);

// "JTG D62-2004".
namespace new_edition {
float V4381(float F, float b, float h0, float GAMA0);
float T4382(float F, float Wt, float GAMA0);
float V5210(float F, float b, float h0, float GAMA0);
float V529(int32_t MC, float b, float h0, float GAMA0);
float VT553(float V, float T, float b, float h0, float Wt, float GAMA0);
// The stirrups per mm (both legs) for the shear V by formula 5.2.7-1; P = 100·ρ, the section's
// longitudinal tension steel ratio in per cent (taken at 2.5 when larger).
float VV5271(float V, int32_t MC, float b, float h0, float GAMA0, float FSV, int32_t ISIGN, float P);
// The same under shear with torsion (formula 5.5.4-1): the concrete's share reduced by the
// torsion factor βt (0.5 … 1.0), (10 − 2βt)/9 of the shear-alone share.
float VV5541(float V, float beta_t, int32_t MC, float b, float h0, float GAMA0, float FSV, int32_t ISIGN, float P);
// The longitudinal steel ratio P = 100·As/(b·h0) of formula 5.2.7-1, capped at 2.5; none
// without a section.
float steel_percentage(float As, float b, float h0);
void TT5511(float T, float FTD, float FSV, float FST, float Wt, const Core& core, float GAMA0, PieceSteel& s);
void TV554(float T, float V, float GAMA0, float b, float h0, int32_t MC, float FSV, int32_t ISIGN, float Wt,
           const Core& core, float FTD, float FST, float P, PieceSteel& s);
void SECT5(int32_t IPANEL);
void SECT10(int32_t IC, int32_t IPANEL, float V, float GAMA0, int32_t MC, float b, float h0);
void SECT12(int32_t IC, int32_t IPANEL, float T, float V, float GAMA0, float b, float h0, float Wt, int32_t MC);
// The stirrups of a piece under shear alone: none where the concrete carries the shear
// (formula 5.2.10), formula 5.2.7-1 up to the limit of 5.2.9, beyond it the failure mark and
// the message of 5.2.9.
float shear_stirrups(int32_t IC, int32_t IPANEL, float V, float GAMA0, float b, float h0, int32_t MC, float FTD,
                     float FSV, int32_t ISIGN, float P);
PieceSteel TVACT(int32_t IC, int32_t IPANEL, float T, float V, float GAMA0, float b, float h0, float h, float Wt,
                 int32_t MC, float AS_CORE, float FCD, float FTD, float FSV, float FST, int32_t ISIGN, float P);
}  // namespace new_edition

// "JTJ 023-85" with the shear and torsion clauses of "GBJ 10-89"; G is GAMABC.
namespace old_edition {
float V4381(float F, float b, float h0, float G);
float T4382(float F, float Wt, float G);
float HWB(float HW, float B);
float V421(float F, float b, float h0, float G);
float VT431(float V, float T, float b, float h0, float Wt);
float VV4231(float V, float RA, float b, float h0, float RGK, float GAMABC, float GAMABS);
void TT4331(float T, float RL, float RGK, float RGT, float Wt, const Core& core, float GAMABC, float GAMABS,
            PieceSteel& s);
void TV436(float T, float V, float b, float h0, float Wt, const Core& core, float RA, float RL, float RGK, float RGT,
           float GAMABC, float GAMABS, PieceSteel& s);
void SECT10(int32_t IC, int32_t IPANEL, float V, float RA, float b, float h0, float GAMABC);
void SECT12(int32_t IC, int32_t IPANEL, float T, float V, float b, float h0, float Wt, float RA, float GAMABC);
// The message of a web too slender for the rules of shear with torsion (h0/b ≥ 6).
void SECT5(int32_t IC, int32_t IPANEL, float b, float h0);
// The stirrups of a piece under shear alone: formula 4.2.3-1 up to the limit of 4.2.1, beyond
// it the failure mark and the message of 4.2.1.
float shear_stirrups(int32_t IC, int32_t IPANEL, float V, float b, float h0, float RA, float RGK, float GAMABC,
                     float GAMABS);
PieceSteel TVACT(int32_t IC, int32_t IPANEL, float T, float V, float b, float h0, float h, float Wt, float AS_CORE,
                 float RA, float RL, float RGK, float RGT, float GAMABC, float GAMABS);
}  // namespace old_edition

}  // namespace zonx
