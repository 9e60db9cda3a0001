// Diaphragms: the transverse walls between the webs at given nodes. HENG_GE reads them from
// .0AA, reports the panel heights and thicknesses, and writes their count, nodes and weights,
// their stiffness smeared over each span, and the properties of every panel.
#include <algorithm>
#include <string>
#include <vector>

#include "engines/hob/hob.h"
#include "runtime/fortran/io.h"

namespace hob {

float panel_height(const Common& c, int KT, int j, float DIST) {
    return (c.HSW(KT, j) + c.HSW(KT, j + 1) - c.T1(KT, j + 1) - c.T2(KT, j)) * 0.5f - DIST;
}

float bay_width(const Common& c, int KT, int j) {
    return (c.S1(KT, j + 1) + c.S2(KT, j) - c.TW(KT, j) - c.TW(KT, j + 1)) * 0.5f;
}

void HENG_GE(Common& c) {
    const int NG = c.NG;
    Vec DIST{"DIST", 47};

    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    ftn::scan_key(k0AA, 36, "   =======沿跨径方向, 横隔板的数据==");
    int32_t NHG = 0;
    ftn::read_list(k0AA, NHG);
    skip(k0AA);
    // The per-diaphragm arrays hold every diaphragm the structure input accepts (up to 100);
    // BI, TI and SA also hold the values of every span first.
    const int diaphragms = std::max(NHG, 1);
    Ints NODEHG{"NODEHG", std::max(diaphragms, 80)};
    Mat DHG{"DHG", std::max(diaphragms, 26), NG - 1}, HHG{"HHG", std::max(diaphragms, 26), NG - 1};
    const int rows = std::max(diaphragms, 25);
    Mat BI{"BI", rows, NG - 1}, TI{"TI", rows, NG - 1}, SA{"SA", rows, NG - 1};
    ftn::write(kReport, "(/,'  NHG=',I3,/,'     * NHG ---------- 沿跨径方向, 横隔板的道数')", NHG);

    for (int m = 1; m <= NHG; ++m) {
        ftn::read_list(k0AA, NODEHG(m));
        // The node's section type gives the panels' heights and widths.
        if (NODEHG(m) < 1 || NODEHG(m) > c.M + 1)
            engine::refuse_value(k0AA, "NODEHG(" + std::to_string(m) + ")", NODEHG(m),
                                 "不是主梁的节点 (1-" + std::to_string(c.M + 1) + ")");
        skip(k0AA);
        const std::string diaphragm = "第" + std::to_string(m) + "道横隔板的";
        engine::ReadPlace at = engine::next_read(k0AA);
        ftn::read_list(k0AA, row(DHG, m, 1, NG - 1));
        std::vector<float> panels;
        for (int j = 1; j <= NG - 1; ++j) panels.push_back(DHG(m, j));
        check_reach(at.ended(k0AA), diaphragm + "净厚度 DHG", panels, 0);
        skip(k0AA);
        at = engine::next_read(k0AA);
        ftn::read_list(k0AA, DIST.section(1, NG - 1));
        check_reach(at.ended(k0AA), diaphragm + "下沿距离 DIST", DIST.section(1, NG - 1), -kSectionReach);
        skip(k0AA);
        const int KT = c.KTS(NODEHG(m));
        for (int j = 1; j <= NG - 1; ++j) HHG(m, j) = panel_height(c, KT, j, DIST(j));
        ftn::write(kReport, "(/,'  NODEHG:',I6)", NODEHG(m));
        ftn::write(kReport, "(/,'     * NODEHG ------- 横隔板所在的节点号')");
        ftn::write(kReport, "(/,'  第',I3,' 道横隔处 NG-1 个横隔板的高度与厚度:')", m);
        ftn::write(kReport, "('        * 高度 HHG=',5F10.4)", row(HHG, m, 1, NG - 1));
        ftn::write(kReport, "('        * 厚度 DHG=',5F10.4)", row(DHG, m, 1, NG - 1));
    }
    ftn::close(k0AA);

    // The diaphragm header of .PDA, written with no diaphragms too: its readers look for it
    // whatever the count.
    ftn::write_list(kPDA, " HENG GE BAN");
    ftn::write(kPDA, "(10I6)", NHG);
    ftn::write(kPDA, "(10I6)", NODEHG.section(1, NHG));

    // Stiffness of the diaphragms inside each span, smeared over the span.
    for (int L = 1; L <= c.NS_2 - 1; ++L) {
        int n = 0;
        Vec HAV{"HAV", NG - 1}, TAV{"TAV", NG - 1};
        for (int m = 1; m <= NHG; ++m) {
            if (c.ISUP_2(L) < NODEHG(m) && NODEHG(m) < c.ISUP_2(L + 1)) {
                ++n;
                for (int j = 1; j <= NG - 1; ++j) HAV(j) += HHG(m, j), TAV(j) += DHG(m, j);
            }
        }
        for (int j = 1; j <= NG - 1; ++j) {
            if (n == 0) {
                BI(L, j) = TI(L, j) = SA(L, j) = 0;
                continue;
            }
            const float h = HAV(j) / static_cast<float>(n), t = TAV(j) / static_cast<float>(n);
            const float s = c.SPAN_2(L) / static_cast<float>(n + 1);
            BI(L, j) = h * h * h * t / s * 0.083333336f;
            TI(L, j) = t * t * t * h / s * 0.33333334f;
            SA(L, j) = t * h / s * 0.83f;
        }
    }

    Vec W{"W", std::max(diaphragms, 80)};
    for (int m = 1; m <= NHG; ++m) {
        const int KT = c.KTS(NODEHG(m));
        for (int j = 1; j <= NG - 1; ++j) W(m) += DHG(m, j) * HHG(m, j) * bay_width(c, KT, j) * c.DG;
    }

    ftn::write_list(kSE1, " HENG GE BAN");
    ftn::write(kSE1, "(10I6)", NHG);
    ftn::write(kSE1, "(10I6)", NODEHG.section(1, NHG));
    ftn::write(kSE1, "(5E16.8)", W.section(1, NHG));
    for (Mat* a : {&BI, &TI, &SA}) {
        ftn::ItemList spans;
        for (int L = 1; L <= c.NSPAN_2; ++L)
            for (int j = 1; j <= NG - 1; ++j) spans.add((*a)(L, j));
        ftn::write(kSE1, "(5E16.8)", spans);
    }

    // One record for every panel: weight, bending, torsion and shear values.
    for (int m = 1; m <= NHG; ++m) {
        const int KT = c.KTS(NODEHG(m));
        for (int j = 1; j <= NG - 1; ++j) {
            const float h = HHG(m, j), t = DHG(m, j);
            BI(m, j) = h * h * h * t * 0.083333336f;
            TI(m, j) = t * t * t * h * 0.33333334f;
            SA(m, j) = t * h;
            const float WP = t * h * bay_width(c, KT, j) * c.DG;
            ftn::write(kPDA, "(5E16.8)", WP, BI(m, j), TI(m, j), SA(m, j));
        }
    }
}

}  // namespace hob
