// Shear and torsion check of one panel of a prestressed girder section (a flange, the web, the
// whole solid slab) and the stirrup and torsion reinforcement formulas, once per code edition.
// N, mm, N·mm, MPa. A panel too small for its forces gets kFailed in the results concerned and
// a message in the reinforcement report .SKL (unit kReportUnit); the run goes on.
//
// The pieces that are the same as in the reinforced-concrete check (limits, core, the torsion
// formulas of the new edition) are those of engines/zonx; the shear formulas here carry the
// bent tendons (new edition) or the prestress axial force of the panel (old edition).
#pragma once

#include <cstdint>
#include <string>

#include "engines/zonx/clauses.h"

namespace sklo {

inline constexpr int kReportUnit = 20;      // .SKL
inline constexpr float kFailed = 999999.0f;  // a section too small for its shear

// Stirrups and bars of one panel: AVS shear stirrups per mm, both legs (mm²/mm); ATS one leg of
// a torsion stirrup per mm (mm²/mm); ATL longitudinal torsion bars (mm²).
using PanelSteel = zonx::PieceSteel;

// The message of a panel too thin for shear with torsion (H its depth, B its width) in load
// case ICASE, with the line of the unmet clause.
void SECT5(int32_t ICASE, int32_t K, float H, float B);

// The web depth of a box panel between the mid-planes of the top and the bottom flanges: VS the
// vertical coordinates of the seven outline points, TS the five panel thicknesses; `arc_bottom`
// for the arc-bottom box (section-kind code "QAR"), whose bottom is its deepest point.
float HBOX(const float VS[7], const float TS[5], bool arc_bottom);

// "JTG D62-2004".
namespace new_edition {
// The upper shear limit 0.51·√fcu,k·b·h0/γ0.
float V529(int32_t GRADE, float B, float H0, float GAMA0);
// Stirrups of a panel under shear alone, with the bent tendons' share 0.75·fpd·ΣApb·sinθp:
// APBSIN is that sum taken in the sense that opposes the shear (a bent tendon helps only where
// its vertical component acts against the shear; a sum that goes with it counts 0). P = 100·ρ
// of the longitudinal tension steel (tendons and bars), capped at 2.5.
float VV5271(float V, int32_t GRADE, float B, float H0, float GAMA0, float FPD, float APBSIN, float FSV,
             int32_t IALPHA, float P);
void SECT10(int32_t ICASE, int32_t K, float GAMA0, float V, float B, float H0, int32_t GRADE);
void SECT12(int32_t ICASE, int32_t K, float T, float V, float GAMA0, float B, float H0, float WT, int32_t GRADE);
// The stirrups of a panel under shear alone: none where the concrete carries the shear
// (formula 5.2.10), VV5271 up to the limit of 5.2.9 and, with its message, up to 1.05 times
// it; beyond, the failure mark.
float shear_stirrups(int32_t ICASE, int32_t K, float V, float GAMA0, float B, float H0, int32_t GRADE, float ftd,
                     float FPD, float APBSIN, float FSV, int32_t IALPHA, float P);
// The check of one panel for load case ICASE; IALPHA 1 gives α1 = 1.0, any other 0.9.
PanelSteel TVACT(int32_t ICASE, int32_t K, float T, float V, float GAMA0, float B, float H0, float H, float WT,
                 int32_t GRADE, float C, float fcd, float ftd, float FPD, float APBSIN, float FSV, float FSDL,
                 int32_t IALPHA, float P);
}  // namespace new_edition

// "JTJ 023-85" with the shear and torsion clauses of "GBJ 10-89"; KGC = γb/γc, KGS = γb/γs.
namespace old_edition {
inline constexpr float KGC = 0.76f, KGS = 0.76f;
// The upper shear limit HWB(H0, B)·Ra·B·H0·KGC.
float V421(float Ra, float B, float H0, float KGC);
float VV4231(float V, float Ra, float B, float H0, float FSV, float NP0, float KGC, float KGS);
void TT4331(float T, float Rl, float FSV, float FYL, float WT, const zonx::Core& core, float KGC, float KGS,
            float NP0, float A0, PanelSteel& s);
void TV436(float T, float V, float B, float H0, float WT, const zonx::Core& core, float Ra, float Rl, float FSV,
           float FYL, float NP0, float A0, float KGC, float KGS, PanelSteel& s);
void SECT10(int32_t ICASE, int32_t K, float V, float Ra, float B, float H0, float KGC);
void SECT12(int32_t ICASE, int32_t K, float T, float V, float B, float H0, float WT, float Ra, float KGC);
// The stirrups of a panel under shear alone: VV4231 up to the limit of 4.2.1, beyond it the
// failure mark and the message.
float shear_stirrups(int32_t ICASE, int32_t K, float V, float B, float H0, float Ra, float FSV, float NP0, float KGC,
                     float KGS);
// The check of one panel for load case ICASE; NP0 the panel's prestress axial force (N) on
// the area A0 (mm²).
PanelSteel TVACT(int32_t ICASE, int32_t K, float T, float V, float B, float H0, float H, float WT, float C,
                 float Ra, float Rl, float FSV, float FYL, float NP0, float A0, float KGC, float KGS);
}  // namespace old_edition

}  // namespace sklo
