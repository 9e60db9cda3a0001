#include "engines/zonx/clauses.h"

#include <algorithm>
#include <cmath>

#include "engines/zonx/units.h"
#include "runtime/fortran/io.h"

namespace zonx {

void PLATE(int32_t K, std::string& NAME) {
    static const char* names[5] = {"左上翼", "右上翼", "左下翼", "右下翼", "  腹板"};
    if (K >= 1 && K <= 5) NAME = names[K - 1];
}

Core torsion_core(float b, float h, float AS_CORE) {
    const float bcor = b - 2.0f * AS_CORE;
    const float hcor = h - 2.0f * AS_CORE;
    return {bcor * hcor, 2.0f * (bcor + hcor)};
}

void write_supports_left_out(int unit, int32_t girder, const std::vector<int32_t>& supports, int32_t after,
                             int32_t upto, bool upto_is_end) {
    for (int32_t node : supports)
        if (node > after && (node < upto || (upto_is_end && node == upto)))
            ftn::write(unit, "(10X,'主  梁  号  =',I2,5X,'支点节点号 =',I4,'  支点截面不是计算截面, 本程序未对其配筋')",
                       girder, node);
}

PieceSteel flange_halves(const PieceSteel& left, const PieceSteel& right) {
    PieceSteel s;
    s.ATS = left.ATS >= kFailed || right.ATS >= kFailed ? kFailed : (left.ATS + right.ATS) / 2.0f;
    s.ATL = left.ATL >= kFailed || right.ATL >= kFailed ? kFailed : left.ATL + right.ATL;
    return s;
}

float rectangle_modulus(float b, float h) {
    const float shorter = b < h ? b : h, longer = b < h ? h : b;
    return shorter * shorter * (3.0f * longer - shorter) / 6.0f;
}

TBeamModuli t_beam_moduli(float h, float web, float t1, float t2, float Bm1, float Bm2) {
    TBeamModuli m;
    // The whole flange counts at most b + 6·hf wide (JTG D62-2004 5.5.4, GB 50010 7.6.3): three
    // thicknesses on either side of the web, the overhangs Bm being measured from the web's face.
    m.b1 = Bm1 < 3.0f * t1 ? Bm1 : 3.0f * t1;
    m.b2 = Bm2 < 3.0f * t2 ? Bm2 : 3.0f * t2;
    m.web = rectangle_modulus(web, h);
    m.flange1 = rectangle_modulus(t1, m.b1);
    m.flange2 = rectangle_modulus(t2, m.b2);
    return m;
}

namespace {

const float kOneOverOnePointTwo = 0.8333333f;
const float kTwoThirds = 0.6666667f;

std::string panel_name(int32_t IPANEL) {
    std::string name(6, ' ');
    PLATE(IPANEL, name);
    return name;
}

float clamp_beta(float beta) {
    if (beta < 0.5f) beta = 0.5f;
    if (beta > 1.0f) beta = 1.0f;
    return beta;
}

// A piece whose torsion core has no area cannot hold torsion stirrups: it carries the mark
// instead of a division by the empty core.
bool core_missing(const Core& core, PieceSteel& s) {
    if (core.Acor > 0.0f) return false;
    s.ATS = kFailed;
    s.ATL = kFailed;
    return true;
}

}  // namespace

namespace new_edition {

float V4381(float F, float b, float h0, float GAMA0) { return 0.035f * F * b * h0 / GAMA0; }
float T4382(float F, float Wt, float GAMA0) { return 0.175f * F * Wt / GAMA0; }
float V5210(float F, float b, float h0, float GAMA0) { return 0.5f * F * b * h0 / GAMA0; }
float V529(int32_t MC, float b, float h0, float GAMA0) {
    return 0.51f * std::sqrt(static_cast<float>(MC)) * b * h0 / GAMA0;
}
float VT553(float V, float T, float b, float h0, float Wt, float GAMA0) { return GAMA0 * (V / (b * h0) + T / Wt); }

float steel_percentage(float As, float b, float h0) {
    if (!(b > 0.0f && h0 > 0.0f) || !(As > 0.0f)) return 0.0f;
    return std::min(100.0f * As / (b * h0), 2.5f);
}

namespace {

// The stirrups per mm (both legs) that give the concrete and the stirrups together
// Vcs = α1·k·b·h0·√((2 + 0.6P)·√fcu,k·ρsv·fsv) ≥ γ0·V (N, mm), k the clause's coefficient with
// α3 = 1.1: 1.1·0.45 (×10⁻³ kN) under shear alone (formula 5.2.7-2), 1.1·0.05·(10 − 2βt) under
// shear with torsion (formula 5.5.4-1).
float stirrups_for_shear(float k, float V, int32_t MC, float b, float h0, float GAMA0, float FSV, int32_t ISIGN,
                         float P) {
    const float alpha1 = ISIGN == 1 ? 1.0f : 0.9f;
    const float R = GAMA0 * V / (k * alpha1 * b * h0);
    const float ratio = std::clamp(P, 0.0f, 2.5f);
    return b * R * R / ((2.0f + 0.6f * ratio) * std::sqrt(static_cast<float>(MC)) * FSV);
}

}  // namespace

float VV5271(float V, int32_t MC, float b, float h0, float GAMA0, float FSV, int32_t ISIGN, float P) {
    return stirrups_for_shear(0.495f, V, MC, b, h0, GAMA0, FSV, ISIGN, P);
}

float VV5541(float V, float beta_t, int32_t MC, float b, float h0, float GAMA0, float FSV, int32_t ISIGN, float P) {
    return stirrups_for_shear(0.055f * (10.0f - 2.0f * beta_t), V, MC, b, h0, GAMA0, FSV, ISIGN, P);
}

void TT5511(float T, float FTD, float FSV, float FST, float Wt, const Core& core, float GAMA0, PieceSteel& s) {
    if (core_missing(core, s)) return;
    s.ATS = (GAMA0 * T - 0.35f * FTD * Wt) / (std::sqrt(1.2f) * FSV * core.Acor) * kOneOverOnePointTwo;
    if (s.ATS < 0.0f) s.ATS = 0.0f;
    s.ATL = 1.2f * FSV * s.ATS * core.Ucor / FST;
}

void TV554(float T, float V, float GAMA0, float b, float h0, int32_t MC, float FSV, int32_t ISIGN, float Wt,
           const Core& core, float FTD, float FST, float P, PieceSteel& s) {
    const float beta = clamp_beta(1.5f / (1.0f + 0.5f * V * Wt / (T * b * h0)));
    const float alphah = (b >= 0.1f * h0 && b <= 0.25f * h0) ? 4.0f * b / h0 : 1.0f;
    s.AVS = VV5541(V, beta, MC, b, h0, GAMA0, FSV, ISIGN, P);
    if (!core_missing(core, s)) {
        s.ATS = (GAMA0 * T - 0.35f * beta * alphah * FTD * Wt) / (std::sqrt(1.2f) * FSV * core.Acor) *
                kOneOverOnePointTwo;
        s.ATL = 1.2f * FSV * s.ATS * core.Ucor / FST;
    }
    if (s.AVS < 0.0f) s.AVS = 0.0f;
    if (s.ATS < 0.0f) s.ATS = 0.0f;
    if (s.ATL < 0.0f) s.ATL = 0.0f;
}

void SECT5(int32_t) { ftn::write_list(kReportUnit, " 腹板的厚度与高度之比<0.15,不满足新公规第5.5.5条注"); }

void SECT10(int32_t IC, int32_t IPANEL, float V, float GAMA0, int32_t MC, float b, float h0) {
    ftn::write(kReportUnit,
               "(1A6,1I2,1X,1A6,'不满足 γ0*V < 0.51*SQRT(fcu,k)*b*h0','(公规第 5.2.9 条)',/,"
               "'   γ0          V(N)         MBC      b(mm)       h0(mm)',/,1F8.3,1E15.6,1I6,2F12.3)",
               "  情况", IC, panel_name(IPANEL), GAMA0, V, MC, b, h0);
}

void SECT12(int32_t IC, int32_t IPANEL, float T, float V, float, float b, float h0, float Wt, int32_t MC) {
    ftn::write(kReportUnit,
               "(1A6,1I2,1X,1A6,'不满足 γ0*(V/b/h0+T/Wt)<0.51*sqrt(fcu,k)','(公规公式 5.5.3-1)',/,"
               "'          V(N),b(mm),h0(mm),T(Nmm),Wt(mm**3),fcu_k:',/,1E14.6,2F6.0,2E14.6,1I6)",
               "  情况", IC, panel_name(IPANEL), V, b, h0, T, Wt, MC);
}

float shear_stirrups(int32_t IC, int32_t IPANEL, float V, float GAMA0, float b, float h0, int32_t MC, float FTD,
                     float FSV, int32_t ISIGN, float P) {
    if (V5210(FTD, b, h0, GAMA0) >= V) return 0.0f;
    if (V529(MC, b, h0, GAMA0) >= V) return VV5271(V, MC, b, h0, GAMA0, FSV, ISIGN, P);
    SECT10(IC, IPANEL, V, GAMA0, MC, b, h0);
    return kFailed;
}

PieceSteel TVACT(int32_t IC, int32_t IPANEL, float T, float V, float GAMA0, float b, float h0, float h, float Wt,
                 int32_t MC, float AS_CORE, float FCD, float FTD, float FSV, float FST, int32_t ISIGN, float P) {
    PieceSteel s;
    const Core core = torsion_core(b, h, AS_CORE);
    if (V4381(FCD, b, h0, GAMA0) >= V) {
        if (T4382(FTD, Wt, GAMA0) >= T) return s;  // neither shear nor torque asks for steel
        // The section limit of formula 5.5.3-1 holds for a torque alone as well.
        if (VT553(V, T, b, h0, Wt, GAMA0) > 0.51f * std::sqrt(static_cast<float>(MC))) {
            s = {kFailed, kFailed, kFailed};
            SECT12(IC, IPANEL, T, V, GAMA0, b, h0, Wt, MC);
            return s;
        }
        TT5511(T, FTD, FSV, FST, Wt, core, GAMA0, s);
    } else if (T4382(FTD, Wt, GAMA0) >= T) {
        s.AVS = shear_stirrups(IC, IPANEL, V, GAMA0, b, h0, MC, FTD, FSV, ISIGN, P);
    } else if (b / h0 < 0.15f) {
        // Too slender a web for the rules of shear with torsion: the clause is not met, and the
        // web gets at least the stirrups its shear asks for.
        SECT5(IPANEL);
        s.AVS = shear_stirrups(IC, IPANEL, V, GAMA0, b, h0, MC, FTD, FSV, ISIGN, P);
    } else {
        const float S = VT553(V, T, b, h0, Wt, GAMA0);
        if (S <= 0.5f * FTD) return s;  // within the concrete's own share
        if (S <= 0.51f * std::sqrt(static_cast<float>(MC))) {
            TV554(T, V, GAMA0, b, h0, MC, FSV, ISIGN, Wt, core, FTD, FST, P, s);
        } else {
            s = {kFailed, kFailed, kFailed};
            SECT12(IC, IPANEL, T, V, GAMA0, b, h0, Wt, MC);
        }
    }
    return s;
}

}  // namespace new_edition

namespace old_edition {

float V4381(float F, float b, float h0, float G) { return 0.035f * F * b * h0 * G; }
float T4382(float F, float Wt, float G) { return 0.175f * F * Wt * G; }

float HWB(float HW, float B) {
    const float r = HW / B;
    if (r <= 4.0f) return 0.25f;
    if (r >= 6.0f) return 0.2f;
    return 0.2f + 0.025f * (6.0f - r);
}

float V421(float F, float b, float h0, float G) { return HWB(h0, b) * F * b * h0 * G; }
float VT431(float V, float T, float b, float h0, float Wt) { return V / (b * h0) + T / Wt; }

float VV4231(float V, float RA, float b, float h0, float RGK, float GAMABC, float GAMABS) {
    const float AVS = (V - 0.07f * RA * b * h0 * GAMABC) / (GAMABS * RGK * h0) * kTwoThirds;
    return AVS < 0.0f ? 0.0f : AVS;
}

void TT4331(float T, float RL, float RGK, float RGT, float Wt, const Core& core, float GAMABC, float GAMABS,
            PieceSteel& s) {
    if (core_missing(core, s)) return;
    s.ATS = (T - 0.35f * RL * Wt * GAMABC) / (std::sqrt(1.2f) * GAMABS * RGK * core.Acor) * kOneOverOnePointTwo;
    if (s.ATS < 0.0f) s.ATS = 0.0f;
    s.ATL = 1.2f * RGK * s.ATS * core.Ucor / RGT;
}

void TV436(float T, float V, float b, float h0, float Wt, const Core& core, float RA, float RL, float RGK, float RGT,
           float GAMABC, float GAMABS, PieceSteel& s) {
    const float beta = clamp_beta(1.5f / (1.0f + 0.5f * V * Wt / (T * b * h0)));
    s.AVS = (V - 0.07f * (1.5f - beta) * GAMABC * RA * b * h0) / (GAMABS * RGK * h0) * kTwoThirds;
    if (!core_missing(core, s)) {
        s.ATS = (T - 0.35f * beta * GAMABC * RL * Wt) / (std::sqrt(1.2f) * GAMABS * RGK * core.Acor) *
                kOneOverOnePointTwo;
        s.ATL = 1.2f * RGK * s.ATS * core.Ucor / RGT;
    }
    if (s.AVS < 0.0f) s.AVS = 0.0f;
    if (s.ATS < 0.0f) s.ATS = 0.0f;
    if (s.ATL < 0.0f) s.ATL = 0.0f;
}

void SECT10(int32_t IC, int32_t IPANEL, float V, float RA, float b, float h0, float GAMABC) {
    ftn::write(kReportUnit,
               "(1A6,1I2,1X,1A6,'不满足 V < ',F4.2,'fc*b*h0*γb/γc','(混规第 4.2.1 条)',/,"
               "'          V(N)      fc      b(mm)   h0(mm) γb/γc',/,1E15.6,1F8.2,2F8.0,1F8.3)",
               "  情况", IC, panel_name(IPANEL), HWB(h0, b), V, RA, b, h0, GAMABC);
}

void SECT12(int32_t IC, int32_t IPANEL, float T, float V, float b, float h0, float Wt, float RA, float GAMABC) {
    ftn::write(kReportUnit,
               "(1A6,1I2,1X,1A6,'不满足 V/b/h0+T/Wt < 0.25*fc*γb/','γc (混规公式 4.3.1-1)',/,"
               "'        V(N),b(mm),h0(mm),T(Nmm),Wt(mm**3),fc(Mpa),γb/γc:',/,1E14.6,2F6.0,2E14.6,1F6.2,F7.4)",
               "  情况", IC, panel_name(IPANEL), V, b, h0, T, Wt, RA, GAMABC);
}

void SECT5(int32_t IC, int32_t IPANEL, float b, float h0) {
    ftn::write(kReportUnit,
               "(1A6,1I2,1X,1A6,'不满足 h0/b < 6 (混规第 4.3.1 条注), h0/b=',F6.2,"
               "', 剪扭钢筋未计算, 仅按受剪配置箍筋, 需加厚腹板')",
               "  情况", IC, panel_name(IPANEL), h0 / b);
}

float shear_stirrups(int32_t IC, int32_t IPANEL, float V, float b, float h0, float RA, float RGK, float GAMABC,
                     float GAMABS) {
    if (V421(RA, b, h0, GAMABC) >= V) return VV4231(V, RA, b, h0, RGK, GAMABC, GAMABS);
    SECT10(IC, IPANEL, V, RA, b, h0, GAMABC);
    return kFailed;
}

PieceSteel TVACT(int32_t IC, int32_t IPANEL, float T, float V, float b, float h0, float h, float Wt, float AS_CORE,
                 float RA, float RL, float RGK, float RGT, float GAMABC, float GAMABS) {
    PieceSteel s;
    const Core core = torsion_core(b, h, AS_CORE);
    if (V4381(RA, b, h0, GAMABC) >= V) {
        if (T4382(RL, Wt, GAMABC) >= T) return s;
        // The section limit of formula 4.3.1-1 holds for a torque alone as well.
        if (VT431(V, T, b, h0, Wt) > 0.25f * GAMABC * RA) {
            s = {kFailed, kFailed, kFailed};
            SECT12(IC, IPANEL, T, V, b, h0, Wt, RA, GAMABC);
            return s;
        }
        TT4331(T, RL, RGK, RGT, Wt, core, GAMABC, GAMABS, s);
    } else if (T4382(RL, Wt, GAMABC) >= T) {
        s.AVS = shear_stirrups(IC, IPANEL, V, b, h0, RA, RGK, GAMABC, GAMABS);
    } else if (h0 / b >= 6.0f) {
        // Too slender a web for the rules of shear with torsion: the clause is not met, and the
        // web gets at least the stirrups its shear asks for.
        SECT5(IC, IPANEL, b, h0);
        s.AVS = shear_stirrups(IC, IPANEL, V, b, h0, RA, RGK, GAMABC, GAMABS);
    } else {
        const float S = VT431(V, T, b, h0, Wt);
        if (S <= 0.7f * GAMABC * RL) return s;
        if (S <= 0.25f * GAMABC * RA) {
            TV436(T, V, b, h0, Wt, core, RA, RL, RGK, RGT, GAMABC, GAMABS, s);
        } else {
            s = {kFailed, kFailed, kFailed};
            SECT12(IC, IPANEL, T, V, b, h0, Wt, RA, GAMABC);
        }
    }
    return s;
}

}  // namespace old_edition

}  // namespace zonx
