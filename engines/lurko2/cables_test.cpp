// The pieces of the tendon drawings that stand on their own: the lanes of the detail drawing,
// the drawing stems of the girder positions and the arrow that marks an arc end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "engines/lurko2/test_support.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"

namespace lurko2 {
namespace {

TEST(TendonDrawings, LanesFirstFitInTendonOrder) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> sections;  // M1, M2 of each tendon
        std::vector<int32_t> lanes;
        int32_t NLANE;
    };
    for (const Case& c : std::vector<Case>{
             {{{1, 20}, {20, 40}, {41, 60}}, {1, 2, 1}, 2},  // one shared section keeps two tendons apart
             {{}, {}, 1},                                      // a girder without tendons has one lane
             {{{1, 10}, {1, 10}, {1, 10}}, {1, 2, 3}, 3},
             {{{5, 5}, {6, 6}, {1, 251}}, {1, 1, 2}, 2},
         }) {
        const auto n = static_cast<int32_t>(c.sections.size());
        ftn::Array<int32_t, 2> table{"TABLE", std::max(n, 1), 4};
        Ints LANE{"LANE", std::max(n, 1)};
        for (int32_t k = 1; k <= n; ++k) table(k, 1) = c.sections[k - 1].first, table(k, 2) = c.sections[k - 1].second;
        EXPECT_EQ(pack_lanes(table, n, LANE), c.NLANE);
        std::vector<int32_t> lanes;
        for (int32_t k = 1; k <= n; ++k) lanes.push_back(LANE(k));
        EXPECT_EQ(lanes, c.lanes);
    }
}

TEST(TendonDrawings, DrawingStemsOfTheGirderPositions) {
    struct Case {
        int32_t p;
        const char *fig, *cab;
    };
    for (const Case& c : std::vector<Case>{{1, "Fig1", "CAB1"}, {9, "Fig9", "CAB9"}, {10, "Fi10", "CA10"},
                                           {12, "Fi12", "CA12"}, {16, "Fi16", "CA16"}, {17, "FI17", "CA17"},
                                           {20, "FI20", "CA20"}, {48, "FI48", "CA48"}}) {
        EXPECT_EQ(FIGSTEM(c.p), c.fig) << c.p;
        EXPECT_EQ(CABSTEM(c.p), c.cab) << c.p;
    }
}

TEST(TendonDrawings, ArrowWithAClosedHeadAtItsTip) {
    Scratch s;
    const std::string name = s.folder.project() + "/ARROW.SCR";
    ftn::open(kSCR, name, ftn::Status::Replace);
    ARROWH(kSCR, 0, 5, 10, 5, 1);  // along x: barbs one unit back, 0.15 either side
    ARROWH(kSCR, 2, 2, 2, 2, 1);   // no length: the head collapses onto the tip
    ftn::close(kSCR);
    EXPECT_EQ(s.folder.read_lines("project/ARROW.SCR"),
              (std::vector<std::string>{"LINE", ".00000E+00,.50000E+01", ".10000E+02,.50000E+01", ".90000E+01,.51500E+01",
                                        ".90000E+01,.48500E+01", ".10000E+02,.50000E+01 ", "LINE",
                                        ".20000E+01,.20000E+01", ".20000E+01,.20000E+01", ".20000E+01,.20000E+01",
                                        ".20000E+01,.20000E+01", ".20000E+01,.20000E+01 "}));
}

// A hollow-slab bridge of four slabs of one hole: eight girder lines, the girder list
// (1, 2, 3, 4, 7, 8) of the first, the middle and the last slab. The tendon files .YYY and .ATR
// hold one block per girder of the bridge, the middle slabs repeating the middle slab's data:
// every girder of the list reads its own blocks, labelled with its position, files its arcs in
// .ATL in the order of the list and is drawn under its position's stems.
TEST(TendonExamination, HollowSlabGirdersReadTheirOwnBlocks) {
    Scratch s;
    std::string general = files::read_file(std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/hollow/HL.0AA");
    general.replace(general.find("\n1\n1\n\n"), 6, "\n1\n4\n\n");  // NTS 1, NG 4 slabs
    s.file(".0AA", general);
    s.file(".0A4", "HOLLOW_P SECTION TYPE\n          -- ng  nhol hol_mid(1)\n 4  1  2\n G_NUMBER(i) i=1 to 3*(nhol+1)\n"
                   " 1  2  3  4  7  8\n");
    auto values = [](int n, const char* v) {
        std::string line;
        for (int i = 0; i < n; ++i) line += std::string(" ") + v;
        return line + "\n";
    };
    s.file(".002", "HOLLOW\n####################\n 1  截面类型号\n 4  截面外轮廓节点数\nX\n0 1 1 0\nY\n0 0 1 1\n"
                   "腹板中心线与顶面线交点YL1:\n" + values(8, "0") + "腹板中心线与底面线交点XL2:\n" + values(8, "0") + "顶板中心线 XT\n" + values(10, "0") +
                       "顶板中心线 YT\n" + values(10, ".1") + "底板中心线 XB\n" + values(8, "0") + "底板中心线 YB\n" +
                       values(8, ".7") + "*================*\n-1.0\n1.0\n1.0\n t\n" + values(9, ".5") + " t\n" + values(9, ".1") +
                       " t\n" + values(7, ".1") + " t\n" + values(8, ".6") + " t\n" + values(8, "0") + " t\n" +
                       values(8, ".2") + " 个梁全高：\n" + values(8, ".8"));
    s.folder.write("project/PS.0P1", files::read_file(std::string(LURKO2_TESTDATA) + "/box/BX.0P1"));
    std::string p2 = "banner\n 3       钢索输入方式\n8.0    最小半径\n 1      最大钢索数\n", p5 = "banner\n 1  1  1\n#########  计算时段   1\n 28\n 0\n 4\n 节段号\n 1 2 3 4\n 龄期\n 28 28 28 28\n 0\n 0\n";
    std::string yyy, suo, atr;
    const int data_of[8] = {1, 2, 3, 4, 3, 4, 5, 6};
    const std::string sep(88, '%');
    for (int g = 1; g <= 8; ++g) {
        p2 += "主梁\n1    钢索数\n 1        索号\n1  5  1  1\n1000.0  1000.0  9.8\n1    ---- 转点\n1  12.0  .6  30.0\n.2  .2\n";
        // The turn of the arc tells the data it belongs to.
        const std::string data = std::to_string(data_of[g - 1]);
        atr += sep + "\n1    ------ 主梁 钢索数\nJg  K  NNT(k, jg)  ================\n " + data + "  1  1\n转点  ii = 2\n"
               "AA R  T  E  Z00  Y00\n-" + data + "  30.  1.  0.01  12.  0.6\n(ZARC(J),J=1,9)\n" + values(9, "12.") +
               "(YARC(J),J=1,9)\n" + values(9, ".6");
        yyy += sep + "\n1    ------ 主梁 钢索数\nJg  K  M1  M2  ================\n " + std::to_string(data_of[g - 1]) +
               "  1  1  5\n0.2  0.2  0.2  0.2  0.2\n";
    }
    for (const int g : {1, 2, 3, 4, 7, 8}) {
        suo += sep + "\n1    ------ 主梁 钢索数\n" + std::string(88, '=') + "\n " + std::to_string(g) + "  1  25\n";
        for (int group = 0; group < 3; ++group) {
            std::string z = "Z =";
            for (int i = 10 * group; i < std::min(25, 10 * group + 10); ++i) z += ftn::write_text("(F9.3)", float(i));
            std::string y2 = "Y2=", hh = "HH=";
            for (int i = 0; i < 10; ++i) y2 += ftn::write_text("(F9.3)", 0.6f), hh += ftn::write_text("(F9.3)", 0.8f);
            suo += z + "\nY1=\n" + y2 + "\n" + hh + "\n\n";
        }
    }
    for (int g = 1; g <= 8; ++g) p5 += " 1\n 1\n";  // each girder tensions its tendon
    for (int g = 1; g <= 8; ++g) p5 += " 0\n";       // and removes none
    p5 += "********************\n";
    s.file(".0P2", p2);
    s.file(".0P5", p5);
    s.file(".YYY", yyy);
    s.file(".SUO", suo);
    s.file(".ATR", atr);
    s.file(".PMG", " 各计算时段的墩台位置:  \n 计算时段号=     1   ####\n     0   --- 本时段墩台数\n\n");

    CABLEDATA(s.c);
    EXPECT_EQ(s.c.NG, 8);
    std::vector<std::string> drawn;
    for (const std::string& line : s.log())
        if (line.find("分阶段施工图文件") != std::string::npos) drawn.push_back(line);
    EXPECT_EQ(drawn, (std::vector<std::string>{
                         " 主梁  1 分阶段施工图文件 *FIG1.SCR", " 主梁  2 分阶段施工图文件 *FIG2.SCR",
                         " 主梁  3 分阶段施工图文件 *FIG3.SCR", " 主梁  4 分阶段施工图文件 *FIG4.SCR",
                         " 主梁  7 分阶段施工图文件 *FIG5.SCR", " 主梁  8 分阶段施工图文件 *FIG6.SCR"}));
    EXPECT_FALSE(s.folder.read("project/PSCAB6.SCR").empty());
    const std::vector<std::string> atl = s.folder.read_lines("project/PS.ATL");
    ASSERT_EQ(atl.size(), 18u);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(atl[3 * (p - 1)].substr(0, 8), "  -" + std::to_string(p) + ".000") << p;
}

}  // namespace
}  // namespace lurko2
