// The prestress readers and the tendon coordinate readers on small files in the layouts the
// prestress input writes: packed positions, the design data, the tendons of both input modes
// with their ordinates, the construction stages, the arc and coordinate tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "runtime/files/files.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "engines/lurko2/test_support.h"

namespace lurko2 {
namespace {

TEST(PackedStores, IddAndIst) {
    Ints count{"NPT", 3};
    count(1) = 5, count(2) = 7, count(3) = 4;
    EXPECT_EQ(IDD(count, 1, 4), 4);
    EXPECT_EQ(IDD(count, 3, 1), 13);
    ftn::Array<int32_t, 2> table{"TABLE", 3, 4};
    table(1, 1) = 3, table(1, 2) = 9, table(2, 1) = 1, table(2, 2) = 4, table(3, 1) = 7, table(3, 2) = 7;
    EXPECT_EQ(IST(table, 1, 5), 3);
    EXPECT_EQ(IST(table, 2, 1), 8);
    EXPECT_EQ(IST(table, 3, 7), 12);  // a tendon over one section
}

TEST(PrestressReaders, DesignData) {
    Scratch s;
    s.file(".0P1", "预应力设计数据\n\n12.5  -1.0\n.25  .0015\n6.0\n.3\n1.05\n.0002\n1.2\n1\n0\n0\n1\n");
    READ1(s.c);
    EXPECT_FLOAT_EQ(s.c.SIGCA, 12.5f);
    EXPECT_FLOAT_EQ(s.c.SIGTA, -1.0f);
    EXPECT_FLOAT_EQ(s.c.AKAPPA, 0.0015f);
    EXPECT_FLOAT_EQ(s.c.DELTAL, 0.006f);  // mm in the file, m in the engine
    EXPECT_FLOAT_EQ(s.c.CREEPFAC, 1.2f);
    EXPECT_EQ(s.c.KSCAFFOLD, 1);
    EXPECT_EQ(s.c.KGUALAN, 1);
}

// .0P2 of the two girders in polyline mode (as the tendon input writes it) and the matching .YYY.
const char* kPolyline0P2 =
    "@@@@@@@@@@@@@@  全部钢索的位置、形状、张力、截面积  @@@@@@@@@@@@@@@\n"
    "3       钢索输入方式   1 --- 样条法   3 --- 导线法\n"
    "6.0         允许的钢索竖向弯曲最小半径(m) \n"
    "1     一片主梁内计划布置的最大钢索数\n"
    "主梁 1 =========================================\n"
    "2    钢索数\n"
    "1       索号 ---------------------------------\n"
    "1  5  1  1         索的左右端节点号、张拉端代码\n"
    "1000.0  1000.0  10.0         左右端点初始张拉力(Kn)和钢索面积(CM**2)\n"
    "1    ----导线转点的个数 (不包括起点和终点)\n"
    "1  20.0000  .8000  15.0000   导线转点的 ZL, Y, R(M)\n"
    ".2000  .3000           导线起点和终点的竖座标 Y\n"
    "2       索号 ---------------------------------\n"
    "2  4  1  0         索的左右端节点号、张拉端代码\n"
    "800.0  .0  8.0         左右端点初始张拉力(Kn)和钢索面积(CM**2)\n"
    "0    ----导线转点的个数 (不包括起点和终点)\n"
    ".1000  .2000           导线起点和终点的竖座标 Y\n"
    "主梁 2 =========================================\n"
    "1    钢索数\n"
    "1       索号 ---------------------------------\n"
    "1  5  1  1         索的左右端节点号、张拉端代码\n"
    "1000.0  1000.0  10.0         左右端点初始张拉力(Kn)和钢索面积(CM**2)\n"
    "2    ----导线转点的个数 (不包括起点和终点)\n"
    "1  10.0000  .5000  10.0000   导线转点的 ZL, Y, R(M)\n"
    "2  15.0000  .6000  10.0000   导线转点的 ZL, Y, R(M)\n"
    ".1000  .1500           导线起点和终点的竖座标 Y\n"
    "\nCable Comparing   各主梁钢索比较：\n     1     2\n";

std::string yyy(int second_girder_number) {
    const std::string bar(88, '%');
    return bar + "\n2    ------ 主梁   1 钢索数\n"
                 "Jg  K  M1  M2  ================\n 1  1  1  5\n .2  .3  .8  .5  .3\n"
                 "Jg  K  M1  M2  ================\n 1  2  2  4\n .1  .15  .2\n" +
           bar + "\n1    ------ 主梁   2 钢索数\n"
                 "Jg  K  M1  M2  ================\n " +
           std::to_string(second_girder_number) + "  1  1  5\n .1  .5  .55  .6  .15\n";
}

TEST(PrestressReaders, PolylineTendonsWithTheirOrdinates) {
    Scratch s;
    s.file(".0P2", kPolyline0P2);
    s.file(".YYY", yyy(2));
    int32_t KCMODE = 0, MAXNT = 0, M1M2 = 0, MAXDD = 0;
    M1M2READ2(s.c, KCMODE, MAXNT, M1M2, MAXDD);
    EXPECT_EQ(KCMODE, 3);
    EXPECT_EQ(MAXNT, 2);  // more than the planned 1
    EXPECT_EQ(M1M2, 8);   // girder 1: 5 + 3 sections
    EXPECT_EQ(MAXDD, 5);  // girder 1: 3 + 2 points

    ftn::open(kYYY, s.c.project.file(".YYY"), ftn::Status::Old);
    TendonStore first(MAXNT, MAXDD, M1M2), second(MAXNT, MAXDD, M1M2);
    READ2(s.c, 1, first);
    READ2(s.c, 2, second);
    EXPECT_EQ(s.c.NTEN(1), 2);
    EXPECT_EQ(s.c.NTEN(2), 1);
    EXPECT_EQ(s.c.MAXNT, 1);  // the file's planned count
    // Girder 1: a turning point 20 m from the start; a tendon without turning points has its ends only.
    EXPECT_EQ(first.NPT(1), 3);
    EXPECT_EQ(first.NPT(2), 2);
    EXPECT_EQ(first.TABLE(2, 1), 2);
    EXPECT_EQ(first.TABLE(2, 3), 1);
    const std::vector<float> x1 = {0, 20, 40, 10, 30}, y1 = {.2f, .8f, .3f, .1f, .2f};
    for (int q = 1; q <= 5; ++q) {
        EXPECT_FLOAT_EQ(first.XP(q), x1[q - 1]) << q;
        EXPECT_FLOAT_EQ(first.YP(q), y1[q - 1]) << q;
    }
    EXPECT_FLOAT_EQ(first.RP(2), 15);
    EXPECT_FLOAT_EQ(first.Y(IST(first.TABLE, 1, 3)), .8f);
    EXPECT_FLOAT_EQ(first.Y(IST(first.TABLE, 2, 3)), .15f);
    // Girder 2: the turning points at their stations along the design centre line.
    EXPECT_FLOAT_EQ(second.XP(2), 10);
    EXPECT_FLOAT_EQ(second.XP(3), 15);
    EXPECT_FLOAT_EQ(second.XP(4), 40);
    EXPECT_FLOAT_EQ(second.YP(4), .15f);
    EXPECT_FLOAT_EQ(second.Y(IST(second.TABLE, 1, 4)), .6f);
}

TEST(PrestressReaders, OrdinatesOfAnotherTendonEndTheRun) {
    Scratch s;
    s.file(".0P2", kPolyline0P2);
    s.file(".YYY", yyy(3));
    ftn::open(kYYY, s.c.project.file(".YYY"), ftn::Status::Old);
    TendonStore first(2, 5, 8), second(2, 5, 8);
    READ2(s.c, 1, first);
    int code = 0;
    try {
        READ2(s.c, 2, second);
    } catch (const ftn::Stop& stop) {
        code = stop.code();
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(s.log(), (std::vector<std::string>{" 主梁    2 钢索    1 节点坐标读入错误"}));
}

// A tendon whose last node is not after its first has no element: both readers of .0P2 refuse
// it, naming the tendon and its nodes, before anything is sized or drawn from it.
TEST(PrestressReaders, ATendonWithoutAnElementIsRefused) {
    const std::string intact = kPolyline0P2;
    const std::string tendon = "1  5  1  1         索的左右端节点号、张拉端代码\n1000.0";  // girder 1's first
    ASSERT_NE(intact.find(tendon), std::string::npos);
    for (const char* nodes : {"5  1", "3  3", "0  4"}) {
        SCOPED_TRACE(nodes);
        std::string data = intact;
        data.replace(data.find(tendon), 4, nodes);
        Scratch s;
        s.file(".0P2", data);
        s.file(".YYY", yyy(2));
        const auto code = [](const std::function<void()>& read) {
            try {
                read();
            } catch (const ftn::Stop& stop) {
                return stop.code();
            }
            return 0;
        };
        int32_t KCMODE = 0, MAXNT = 0, M1M2 = 0, MAXDD = 0;
        EXPECT_EQ(code([&] { M1M2READ2(s.c, KCMODE, MAXNT, M1M2, MAXDD); }), 1);
        ftn::open(kYYY, s.c.project.file(".YYY"), ftn::Status::Old);
        TendonStore second(2, 5, 8);
        EXPECT_EQ(code([&] { READ2(s.c, 2, second); }), 1);
        const std::vector<std::string> log = s.log();
        ASSERT_EQ(log.size(), 4u);
        EXPECT_NE(log[0].find("钢索"), std::string::npos);
        EXPECT_NE(log[0].find("不能构成钢索"), std::string::npos);
        EXPECT_EQ(log[1], " 文件 " + s.c.project.file(".0P2") + " 第 8 行: 请检查钢索数据");  // the record of M1 and M2
        EXPECT_EQ(log[2], log[0]);
    }
}

TEST(PrestressReaders, SplineTendonsSizeTheStores) {
    Scratch s;
    std::string text = "@@@@\n1       钢索输入方式\n4     最大钢索数\n";
    auto tendon = [&](int M1, int M2, int points) {
        text += "1       索号 ---\n" + std::to_string(M1) + "  " + std::to_string(M2) + "  1  1\n1000.0  1000.0  10.0\n" +
                std::to_string(points) + "    ----控制点的个数 \n";
        for (int i = 1; i <= points; ++i) text += std::to_string(M1 + (i - 1) % (M2 - M1 + 1)) + "  .4000 控制点\n";
    };
    text += "主梁 1 ===\n2    钢索数\n";
    tendon(1, 5, 5);
    tendon(2, 4, 7);
    text += "主梁 2 ===\n1    钢索数\n";
    tendon(1, 5, 10);
    s.file(".0P2", text);
    int32_t KCMODE = 0, MAXNT = 0, M1M2 = 0, MAXDD = 0;
    M1M2READ2(s.c, KCMODE, MAXNT, M1M2, MAXDD);
    EXPECT_EQ(KCMODE, 1);
    EXPECT_EQ(MAXNT, 4);
    EXPECT_EQ(M1M2, 8);
    EXPECT_EQ(MAXDD, 16);  // 7 + 9; the second girder gives 12
    s.c.G_NUMBER(1) = 7, s.c.G_NUMBER(2) = 8;  // no tendon ordinates for these girders: .YYY is not read
    TendonStore t(MAXNT, MAXDD, M1M2);
    READ2(s.c, 1, t);
    EXPECT_EQ(t.NPT(2), 7);
    EXPECT_EQ(s.c.ICP(3), 4);  // the last tendon read: sections 2, 3, 4, 2, ...
    EXPECT_FLOAT_EQ(s.c.XCP(3), 30);
    EXPECT_FLOAT_EQ(s.c.YCP(7), .4f);
}

TEST(PrestressReaders, ConstructionStages) {
    Scratch s;
    s.folder.write("project/PS.0P5", files::read_file(std::string(PRESTRESS_TESTDATA) + "/PS.0P5"));
    s.c.KGUALAN = 1, s.c.KSCAFFOLD = 1;
    StageTendons t(4, 2);
    int32_t NSTAGE = 0;
    READ3(s.c, 1, NSTAGE, t);
    READ3(s.c, 2, NSTAGE, t);
    EXPECT_EQ(NSTAGE, 2);
    EXPECT_EQ(s.c.DAY(1), 30);
    EXPECT_EQ(s.c.DAY(2), 60);
    EXPECT_EQ(s.c.NEWSEG, 4);
    EXPECT_EQ((std::vector<int32_t>{s.c.SEG(1), s.c.SEG(2), s.c.SEG(3), s.c.SEG(4)}), (std::vector<int32_t>{3, 4, 0, 0}));
    EXPECT_EQ((std::vector<int32_t>{s.c.AGE0(1), s.c.AGE0(2), s.c.AGE0(3), s.c.AGE0(4)}),
              (std::vector<int32_t>{7, 3, 14, 10}));
    EXPECT_EQ(s.c.NPV, 0);
    EXPECT_EQ(s.c.NGL, 8);
    EXPECT_EQ(s.c.NPH, 1);
    EXPECT_EQ(s.c.NNEW(1), 1);
    EXPECT_EQ(t.KNEW(1, 1), 3);
    EXPECT_EQ(s.c.NNEW(2), 0);  // KNEW(., 2) still holds stage 1's tendons, not part of the result
    EXPECT_EQ(s.c.NDEL(1), 1);
    EXPECT_EQ(t.KDEL(1, 1), 1);
    EXPECT_EQ(s.c.NSCAF, 2);
    EXPECT_FLOAT_EQ(s.c.SCAF(2), 3);
}

// A .SUO table of girder blocks 1 and 2 (girder 2 with tendons 1 and 2, the second of 23 points).
std::string suo() {
    std::string text = "  钢  索  坐  标  表\n";
    auto row = [](const char* label, const std::vector<float>& v) {
        char field[16];
        std::string r = label;
        for (float x : v) {
            std::snprintf(field, sizeof field, "%9.3f", x);
            r += field;
        }
        return r + "\n";
    };
    auto tendon = [&](int g, int k, int n, float shift) {
        text += "==========  主梁 钢索\n  " + std::to_string(g) + "  " + std::to_string(k) + "  " + std::to_string(n) + "\n";
        for (int i = 1; i <= (n + 9) / 10; ++i) {
            std::vector<float> z, y1, y2, hh;
            for (int j = 10 * i - 9; j <= std::min(10 * i, n); ++j) {
                z.push_back(shift + static_cast<float>(j)), y1.push_back(.5f), y2.push_back(.25f * static_cast<float>(j));
                hh.push_back(2);
            }
            text += row(" Z ", z) + row("Y1 ", y1) + row("Y2 ", y2) + row("HH ", hh) + "\n";
        }
    };
    text += "%%%%%%%%%%%%%%%%%%%%\n 1\n";
    tendon(1, 1, 3, 100);
    text += "%%%%%%%%%%%%%%%%%%%%\n 2\n";
    tendon(2, 1, 4, 200);
    tendon(2, 2, 23, 0);
    return text;
}

TEST(CoordinateReaders, SuoTableAndArcRecords) {
    Scratch s;
    s.file(".SUO", suo());
    ftn::open(kSUO, s.c.project.file(".SUO"), ftn::Status::Old);
    Vec Z{"Z", kMaxSuoPoints}, Y2{"Y2", kMaxSuoPoints}, HH{"HH", kMaxSuoPoints};
    int32_t N = 0;
    Z2_Y2_HH(s.c, kSUO, 2, 2, N, Z, Y2, HH);
    EXPECT_EQ(N, 23);
    EXPECT_FLOAT_EQ(Z(23), 23);
    EXPECT_FLOAT_EQ(Y2(21), 5.25f);
    EXPECT_FLOAT_EQ(HH(23), 2);
    EXPECT_FLOAT_EQ(Z(24), 0);  // the rest of the last group reads as zero
    Z2_Y2_HH(s.c, kSUO, 1, 1, N, Z, Y2, HH);  // the table is searched from the start again
    EXPECT_EQ(N, 3);
    EXPECT_FLOAT_EQ(Z(1), 101);

    Vec close{"Z", 4};
    close(1) = 1, close(2) = 2.0004f, close(3) = 2.0006f, close(4) = 3;
    int32_t IX = -1;
    Z_Y2_HH(2.0002f, 4, close, IX);
    EXPECT_EQ(IX, 2);
    Z_Y2_HH(5, 4, close, IX);  // not found: IX keeps its value
    EXPECT_EQ(IX, 2);

    ftn::open(kATL, s.c.project.file(".ATL"), ftn::Status::Unknown, {.access = ftn::Access::Direct});
    for (int r = 1; r <= 7; ++r) ftn::write_rec(kATL, r, "(10F8.3)", 1.0f * r, 2.0f * r, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f);
    ftn::Array<int32_t, 2> IATL{"IATL", 2, 2};
    IATL(2, 1) = 1;
    Arc arc;
    ART_READ(2, 1, 2, arc, IATL);  // records 5, 6, 7
    EXPECT_FLOAT_EQ(arc.AA, 5);
    EXPECT_FLOAT_EQ(arc.R, 10);
    EXPECT_FLOAT_EQ(arc.ZARC(1), 6);
    EXPECT_FLOAT_EQ(arc.YARC(2), 14);
    EXPECT_FLOAT_EQ(arc.YARC(9), 9);
}

}  // namespace
}  // namespace lurko2
