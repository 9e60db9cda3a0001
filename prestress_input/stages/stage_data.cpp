#include "prestress_input/stages/stage_data.h"

#include <algorithm>

namespace dalmetorn::stages {

void StructurePiers::size(int16_t ns) {
    for (auto* a : {&PILETYPE, &PILESECT, &BERINGTYPE, &BERINGNUMBER, &NCOL}) a->redim(1, ns);
    PILEECCENT.redim(1, ns);
    PILEDATA.redim(1, ns, 1, kPierData);
    PILE78CC.redim(1, ns, 1, kMaxColumns);
    PILE_BERING_78.redim(1, ns, 1, kMaxColumns, 1, 4);
    BERINGSECTION.redim(1, ns, 1, kMaxBearings);
    BERINGECCENT.redim(1, ns, 1, kMaxBearings);
    BERINGSLIDE.redim(1, ns, 1, kMaxBearings, 1, 2);
    BERINGABH.redim(1, ns, 1, 3);
    COLECCENT.redim(1, ns, 1, kMaxColumns);
}

void StageData::size(const StageExtents& e) {
    const int S = e.stages, M = std::max<int>(e.elements, 1), NS = std::max<int>(e.piers, 1);
    const int G = e.girders, T = std::max<int>(e.tendons, 1);
    for (auto* a : {&DAY, &NDT, &NSEG, &NSEGSUM, &NVLOAD, &NHLOAD, &NSCAFOUT}) a->redim(1, S);
    KSEG.redim(1, M, 1, S);
    AGE.redim(1, M, 1, S);
    VLOAD.redim(1, S, 1, kMaxLoads, 1, 3);
    HLOAD.redim(1, S, 1, kMaxLoads, 1, 5);
    KSCAFOUT.redim(1, M + 1, 1, S);
    NCIN.redim(1, G, 1, S);
    NCOUT.redim(1, G, 1, S);
    KCIN.redim(1, T, 1, G, 1, S);
    KCOUT.redim(1, T, 1, G, 1, S);
    LBsk_first.redim(1, std::max<int>(e.left, 1));
    RBsk_first.redim(1, std::max<int>(e.right, 1));
    LBSK.redim(1, S, 1, std::max<int>(e.left, 1));
    RBSK.redim(1, S, 1, std::max<int>(e.right, 1));
    LBSK_SET.redim(1, S, 1, std::max<int>(e.left, 1));
    RBSK_SET.redim(1, S, 1, std::max<int>(e.right, 1));
    KPILESECT.redim(1, NS, 1, S);
    KPILETYPE.redim(1, NS, 1, S);
    KPILEECCENT.redim(1, NS, 1, S);
    KPILEDATA.redim(1, NS, 1, kPierData, 1, S);
    COLDIST.redim(1, NS, 1, kMaxColumns, 1, S);
    COLBEAR_.redim(1, NS, 1, kMaxColumns * 4, 1, S);
    for (auto* a : {&KBERINGNUMBER, &KBERINGTYPE, &KCBERINGNUMBER, &KCBERINGTYPE}) a->redim(1, NS, 1, S);
    KBERINGSECTION.redim(1, NS, 1, kMaxBearings, 1, S);
    KCBERINGSECTION.redim(1, NS, 1, kMaxBearings, 1, S);
    KBERINGECCENT.redim(1, NS, 1, kMaxBearings, 1, S);
    KCBERINGECCENT.redim(1, NS, 1, kMaxBearings, 1, S);
    KBERINGSLIDE_.redim(1, NS, 1, kMaxBearings * 2, 1, S);
    KBERINGABH.redim(1, NS, 1, 3, 1, S);
    KCBERINGABH.redim(1, NS, 1, 3, 1, S);
}

EarlierPier earlier_pier(const StageData& s, int16_t i, int16_t ks) {
    for (int16_t m = static_cast<int16_t>(ks - 1); m >= 1; --m)
        for (int16_t j = 1; j <= s.NDT(m); ++j)
            if (s.KPILESECT(j, m) == s.KPILESECT(i, ks)) return {j, m};
    return {};
}

EarlierPier find_removed_bearings(StageData& s, int16_t i, int16_t ks) {
    s.KCBERINGNUMBER(i, ks) = 0;
    const EarlierPier e = earlier_pier(s, i, ks);
    if (e.stage == 0) return e;
    for (int l = 1; l <= s.KBERINGNUMBER(e.pier, e.stage); ++l) {
        bool kept = false;
        for (int c = 1; c <= s.KBERINGNUMBER(i, ks) && !kept; ++c)
            kept = s.KBERINGSECTION(i, c, ks) == s.KBERINGSECTION(e.pier, l, e.stage) &&
                   s.KBERINGECCENT(i, c, ks) == s.KBERINGECCENT(e.pier, l, e.stage);
        if (kept) continue;
        const int16_t at = ++s.KCBERINGNUMBER(i, ks);
        s.KCBERINGSECTION(i, at, ks) = s.KBERINGSECTION(e.pier, l, e.stage);
        s.KCBERINGECCENT(i, at, ks) = s.KBERINGECCENT(e.pier, l, e.stage);
    }
    return e;
}

StageData& stage_data() {
    static StageData s;
    return s;
}

StructurePiers& structure_piers() {
    static StructurePiers p;
    return p;
}

}  // namespace dalmetorn::stages
