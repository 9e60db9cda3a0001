#include "engines/sklo/clauses.h"

#include <algorithm>
#include <cmath>

#include "runtime/fortran/io.h"

namespace sklo {

namespace {

const float kRootOnePointTwo = 1.0954451f;
const float kOneOverOnePointTwo = 0.8333333f;
const float kTwoThirds = 0.6666667f;

std::string panel_name(int32_t K) {
    std::string name(6, ' ');
    zonx::PLATE(K, name);
    return name;
}

// A panel whose torsion core has no area cannot hold torsion stirrups: it carries the mark
// instead of a division by the empty core.
bool core_missing(const zonx::Core& core, PanelSteel& s) {
    if (core.Acor > 0.0f) return false;
    s.ATS = kFailed;
    s.ATL = kFailed;
    return true;
}

// The longitudinal torsion bars that go with the torsion stirrups ATS; none can be designed
// without a torsion steel (strength 0).
float torsion_bars(float ATS, float FSV, float Ucor, float FYL) {
    return FYL > 0.0f ? ATS / FYL * Ucor * FSV * 1.2f : 0.0f;
}

// The prestress stress of a panel, NP0 over its area A0 (none on a panel without area).
float axial_stress(float NP0, float A0) { return A0 != 0.0f ? NP0 / A0 : 0.0f; }

}  // namespace

float HBOX(const float VS[7], const float TS[5], bool arc_bottom) {
    const auto present = [](float t) { return t > 1.0e-5f; };
    const float TTOP = std::min(TS[0], TS[1]);
    float TBOT = std::min(TS[2], TS[3]);
    float bottom = VS[4];
    if (arc_bottom) {
        bottom = std::max({VS[3], VS[4], VS[5]});
        if (present(TS[2]) && present(TS[3])) {
            if (VS[3] == bottom) TBOT = TS[2];
            if (VS[5] == bottom) TBOT = TS[3];
        }
    }
    if (present(TS[2]) && present(TS[3])) return bottom - VS[1] + 0.5f * TBOT + 0.5f * TTOP;
    if (present(TS[2])) return bottom - VS[1] + 0.5f * TS[0] + 0.5f * TS[2];
    return bottom - VS[1] + 0.5f * TS[1] + 0.5f * TS[3];
}

void SECT5(int32_t ICASE, int32_t K, float H, float B) {
    ftn::write(kReportUnit,
               "('剪扭构件的高厚比大于 6，H=',1F8.2,' B=',1F8.2,' H0/B=',1F8.2,/,'截面承载力应符合专门规定',"
               "'(混规第 4.3.1 条注)')",
               H, B, H / B);
    // The design goes on with the shear alone: the torsion clauses are not met, and the report
    // counts it so.
    ftn::write(kReportUnit, "(1A6,1I2,1X,1A6,'不满足剪扭构件的截面要求, 剪扭钢筋未计算, 仅按受剪配置箍筋, 需加厚腹板')",
               "  情况", ICASE, panel_name(K));
}

namespace new_edition {

float V529(int32_t GRADE, float B, float H0, float GAMA0) { return zonx::new_edition::V529(GRADE, B, H0, GAMA0); }

float VV5271(float V, int32_t GRADE, float B, float H0, float GAMA0, float FPD, float APBSIN, float FSV,
             int32_t IALPHA, float P) {
    // γ0·Vd ≤ Vcs + Vpb: the stirrups take what the bent tendons leave, and nothing where they
    // carry the whole shear.
    const float left = std::max(GAMA0 * V - 0.75f * FPD * std::max(APBSIN, 0.0f), 0.0f);
    return zonx::new_edition::VV5271(left, GRADE, B, H0, 1.0f, FSV, IALPHA, P);
}

void SECT10(int32_t ICASE, int32_t K, float GAMA0, float V, float B, float H0, int32_t GRADE) {
    ftn::write(kReportUnit,
               "(1A6,1I2,1X,1A6,'不满足 γ0*V < 0.51*SQRT(FCU_K)*b*h0','(N)(新公规第 5.2.9 条)',/,"
               "'GAMA0,V(N),FCU_K,B(mm),H0(mm):',/,1F6.2,1E15.6,1I4,2F10.3)",
               "  情况", ICASE, panel_name(K), GAMA0, V, GRADE, B, H0);
}

void SECT12(int32_t ICASE, int32_t K, float T, float V, float GAMA0, float B, float H0, float WT, int32_t GRADE) {
    ftn::write(kReportUnit,
               "(1A6,1I2,1X,1A6,'不满足 GAMA0*(V/B/H0+T/WT) <=',' 0.25*SQRT(fcu_k)',' (新公规公式 5.5.3-1)',/,"
               "'GAMA0,V,B,H0,T,WT,fcu_k,:',/,1F4.1,1E14.6,2F10.0,2E14.6,1I3)",
               "  情况", ICASE, panel_name(K), GAMA0, V, B, H0, T, WT, GRADE);
}

float shear_stirrups(int32_t ICASE, int32_t K, float V, float GAMA0, float B, float H0, int32_t GRADE, float ftd,
                     float FPD, float APBSIN, float FSV, int32_t IALPHA, float P) {
    const float limit = V529(GRADE, B, H0, GAMA0);
    if (zonx::new_edition::V5210(ftd, B, H0, GAMA0) >= V) return 0.0f;
    if (limit >= V) return VV5271(V, GRADE, B, H0, GAMA0, FPD, APBSIN, FSV, IALPHA, P);
    SECT10(ICASE, K, GAMA0, V, B, H0, GRADE);
    if (1.05f * limit >= V) return VV5271(V, GRADE, B, H0, GAMA0, FPD, APBSIN, FSV, IALPHA, P);
    return kFailed;
}

PanelSteel TVACT(int32_t ICASE, int32_t K, float T, float V, float GAMA0, float B, float H0, float H, float WT,
                 int32_t GRADE, float C, float fcd, float ftd, float FPD, float APBSIN, float FSV, float FSDL,
                 int32_t IALPHA, float P) {
    namespace z = zonx::new_edition;
    PanelSteel s;
    const zonx::Core core = zonx::torsion_core(B, H, C);
    if (z::V4381(fcd, B, H0, GAMA0) >= V) {
        if (z::T4382(ftd, WT, GAMA0) >= T) return s;  // neither shear nor torque asks for steel
        // The section limit of formula 5.5.3-1 holds for a torque alone as well.
        if (z::VT553(V, T, B, H0, WT, GAMA0) > 0.51f * std::sqrt(static_cast<float>(GRADE))) {
            s = {kFailed, kFailed, kFailed};
            SECT12(ICASE, K, T, V, GAMA0, B, H0, WT, GRADE);
            return s;
        }
        z::TT5511(T, ftd, FSV, FSDL, WT, core, GAMA0, s);
    } else if (z::T4382(ftd, WT, GAMA0) >= T) {
        s.AVS = shear_stirrups(ICASE, K, V, GAMA0, B, H0, GRADE, ftd, FPD, APBSIN, FSV, IALPHA, P);
    } else if (B / H0 < 0.15f) {
        // Too slender a web for the rules of shear with torsion: the web gets at least the
        // stirrups its shear asks for.
        SECT5(ICASE, K, H0, B);
        s.AVS = shear_stirrups(ICASE, K, V, GAMA0, B, H0, GRADE, ftd, FPD, APBSIN, FSV, IALPHA, P);
    } else {
        const float SVT = z::VT553(V, T, B, H0, WT, GAMA0);
        if (SVT <= 0.5f * ftd) return s;  // within the concrete's own share
        if (SVT > 0.51f * std::sqrt(static_cast<float>(GRADE))) {
            s = {kFailed, kFailed, kFailed};
            SECT12(ICASE, K, T, V, GAMA0, B, H0, WT, GRADE);
        } else {
            z::TV554(T, V, GAMA0, B, H0, GRADE, FSV, IALPHA, WT, core, ftd, FSDL, P, s);
        }
    }
    return s;
}

}  // namespace new_edition

namespace old_edition {

float V421(float Ra, float B, float H0, float KGC) { return zonx::old_edition::V421(Ra, B, H0, KGC); }

float VV4231(float V, float Ra, float B, float H0, float FSV, float NP0, float KGC, float KGS) {
    const float ASV_S = (V - 0.07f * KGC * Ra * B * H0 - 0.05f * NP0) / (KGS * FSV * H0) * kTwoThirds;
    return ASV_S < 0.0f ? 0.0f : ASV_S;
}

void TT4331(float T, float Rl, float FSV, float FYL, float WT, const zonx::Core& core, float KGC, float KGS,
            float NP0, float A0, PanelSteel& s) {
    if (core_missing(core, s)) return;
    s.ATS = (T - (0.35f * Rl * KGC + 0.05f * axial_stress(NP0, A0)) * WT) / (kRootOnePointTwo * FSV * KGS * core.Acor) *
            kOneOverOnePointTwo;
    if (s.ATS < 0.0f) s.ATS = 0.0f;
    s.ATL = torsion_bars(s.ATS, FSV, core.Ucor, FYL);
}

void TV436(float T, float V, float B, float H0, float WT, const zonx::Core& core, float Ra, float Rl, float FSV,
           float FYL, float NP0, float A0, float KGC, float KGS, PanelSteel& s) {
    float beta = 1.5f / (1.0f + 0.5f * V * WT / (T * B * H0));
    beta = std::clamp(beta, 0.5f, 1.0f);
    s.AVS = (V - 0.07f * (1.5f - beta) * KGC * Ra * B * H0 - 0.05f * NP0) / (KGS * FSV * H0) * kTwoThirds;
    if (!core_missing(core, s)) {
        s.ATS = (T - (0.35f * KGC * Rl * beta + 0.05f * axial_stress(NP0, A0)) * WT) /
                (KGS * kRootOnePointTwo * FSV * core.Acor) * kOneOverOnePointTwo;
        s.ATL = torsion_bars(s.ATS, FSV, core.Ucor, FYL);
    }
    s.AVS = std::max(s.AVS, 0.0f);
    s.ATS = std::max(s.ATS, 0.0f);
    s.ATL = std::max(s.ATL, 0.0f);
}

void SECT10(int32_t ICASE, int32_t K, float V, float Ra, float B, float H0, float KGC) {
    ftn::write(kReportUnit,
               "(1A6,1I2,1X,1A6,'不满足 V < ',F4.2,'fc*b*h0*GAMAB/GAMAC','(混规第 4.2.1 条)',/,"
               "'V,FC,B,H0,GAMAB/GAMAC:',/,1E15.6,1F6.2,2F6.0,1F6.3)",
               "  情况", ICASE, panel_name(K), zonx::old_edition::HWB(H0, B), V, Ra, B, H0, KGC);
}

void SECT12(int32_t ICASE, int32_t K, float T, float V, float B, float H0, float WT, float Ra, float KGC) {
    ftn::write(kReportUnit,
               "(1A6,1I2,1X,1A6,'不满足 V/B/H0+T/WT < 0.25*fc*GAMAB/','GAMABC (混规公式 4.3.1-1)',/,"
               "'V,B,H0,T,WT,FC,GAMAB/GAMAC:',/,1E14.6,2F6.0,2E14.6,1F6.2,F7.4)",
               "  情况", ICASE, panel_name(K), V, B, H0, T, WT, Ra, KGC);
}

float shear_stirrups(int32_t ICASE, int32_t K, float V, float B, float H0, float Ra, float FSV, float NP0, float KGC,
                     float KGS) {
    if (V421(Ra, B, H0, KGC) >= V) return VV4231(V, Ra, B, H0, FSV, NP0, KGC, KGS);
    SECT10(ICASE, K, V, Ra, B, H0, KGC);
    return kFailed;
}

PanelSteel TVACT(int32_t ICASE, int32_t K, float T, float V, float B, float H0, float H, float WT, float C,
                 float Ra, float Rl, float FSV, float FYL, float NP0, float A0, float KGC, float KGS) {
    namespace z = zonx::old_edition;
    PanelSteel s;
    const zonx::Core core = zonx::torsion_core(B, H, C);
    if (z::V4381(Ra, B, H0, KGC) >= V) {
        if (z::T4382(Rl, WT, KGC) >= T) return s;
        // The section limit of formula 4.3.1-1 holds for a torque alone as well.
        if (z::VT431(V, T, B, H0, WT) > 0.25f * Ra * KGC) {
            s = {kFailed, kFailed, kFailed};
            SECT12(ICASE, K, T, V, B, H0, WT, Ra, KGC);
            return s;
        }
        TT4331(T, Rl, FSV, FYL, WT, core, KGC, KGS, NP0, A0, s);
    } else if (z::T4382(Rl, WT, KGC) >= T) {
        s.AVS = shear_stirrups(ICASE, K, V, B, H0, Ra, FSV, NP0, KGC, KGS);
    } else if (H0 / B >= 6.0f) {
        // Too slender a web for the rules of shear with torsion: the web gets at least the
        // stirrups its shear asks for.
        SECT5(ICASE, K, H0, B);
        s.AVS = shear_stirrups(ICASE, K, V, B, H0, Ra, FSV, NP0, KGC, KGS);
    } else {
        const float SVT = z::VT431(V, T, B, H0, WT);
        if (SVT <= 0.7f * Rl * KGC) return s;
        if (SVT > 0.25f * Ra * KGC) {
            s = {kFailed, kFailed, kFailed};
            SECT12(ICASE, K, T, V, B, H0, WT, Ra, KGC);
        } else {
            TV436(T, V, B, H0, WT, core, Ra, Rl, FSV, FYL, NP0, A0, KGC, KGS, s);
        }
    }
    return s;
}

}  // namespace old_edition

}  // namespace sklo
