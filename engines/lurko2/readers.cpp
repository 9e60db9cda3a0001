// The prestress readers on lurko2's units and common data.
#include "engines/lurko2/lurko2.h"

namespace lurko2 {

void section_abscissae(Common& c) {
    c.XSEC(1) = 0;
    for (int32_t i = 1; i <= c.M; ++i) c.XSEC(i + 1) = c.XSEC(i) + c.LL(i);
}

void READ1(Common& c) { prestress::READ1(k0P1, c.project.file(".0P1"), c, 0.001f); }

void M1M2READ2(Common& c, int32_t& KCMODE, int32_t& MAXNT, int32_t& M1M2, int32_t& MAXDD) {
    prestress::M1M2READ2(k0P2, c.project.file(".0P2"), c.NG, c.M + 1, KCMODE, MAXNT, M1M2, MAXDD);
}

void READ2(Common& c, int32_t JG, TendonStore& t) {
    prestress::READ2({k0P2, c.project.file(".0P2"), kYYY}, c.NG, JG,
                     prestress::represented_position(c.G_NUMBER, c.NG_TRUE, JG), c.XSEC, c, t);
}

void READ3(Common& c, int32_t ISTG, int32_t& NSTAGE, StageTendons& s) {
    prestress::READ3(k0P5, c.project.file(".0P5"), c, c.M, c.NG, ISTG, c, s);
    NSTAGE = c.NSTAGE;
}

}  // namespace lurko2
