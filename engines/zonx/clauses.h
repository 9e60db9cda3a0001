// Shear and torsion check of one rectangular piece of a girder section (a slab, a web, a
// flange, a box plate): which clause applies, and the stirrups and longitudinal torsion bars it
// asks for. N, mm, N·mm, MPa. A piece too small for its forces gets the mark kFailed in the
// results concerned and a message in the reinforcement report (unit 22).
#pragma once

#include <cstdint>
#include <string>

namespace zonx {

// Stirrups and bars of one piece: AVS shear stirrups per mm, both legs (mm²/mm); ATS one leg
// of a torsion stirrup per mm (mm²/mm); ATL longitudinal torsion bars (mm²).
struct PieceSteel {
    float AVS = 0, ATS = 0, ATL = 0;
};

// The name of panel K (1 left top flange .. 4 right bottom flange, 5 web); NAME stays for
// any other K.
void PLATE(int32_t K, std::string& NAME);

// The torsion core of a piece whose surface lies AS_CORE outside the core's edge.
struct Core {
    float Acor = 0, Ucor = 0;
};
Core torsion_core(float b, float h, float AS_CORE);

// "JTG D62-2004".
namespace new_edition {
float V4381(float F, float b, float h0, float GAMA0);
float T4382(float F, float Wt, float GAMA0);
float V5210(float F, float b, float h0, float GAMA0);
float V529(int32_t MC, float b, float h0, float GAMA0);
float VT553(float V, float T, float b, float h0, float Wt, float GAMA0);
float VV5271(float V, int32_t MC, float b, float h0, float GAMA0, float FSV, int32_t ISIGN);
void TT5511(float T, float FTD, float FSV, float FST, float Wt, const Core& core, float GAMA0, PieceSteel& s);
void TV554(float T, float V, float GAMA0, float b, float h0, int32_t MC, float FSV, int32_t ISIGN, float Wt,
           const Core& core, float FTD, float FST, PieceSteel& s);
void SECT5(int32_t IPANEL);
void SECT10(int32_t IC, int32_t IPANEL, float V, float GAMA0, int32_t MC, float b, float h0);
void SECT12(int32_t IC, int32_t IPANEL, float T, float V, float GAMA0, float b, float h0, float Wt, int32_t MC);
PieceSteel TVACT(int32_t IC, int32_t IPANEL, float T, float V, float GAMA0, float b, float h0, float h, float Wt,
                 int32_t MC, float AS_CORE, float FCD, float FTD, float FSV, float FST, int32_t ISIGN);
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
PieceSteel TVACT(int32_t IC, int32_t IPANEL, float T, float V, float b, float h0, float h, float Wt, float AS_CORE,
                 float RA, float RL, float RGK, float RGT, float GAMABC, float GAMABS);
}  // namespace old_edition

}  // namespace zonx
