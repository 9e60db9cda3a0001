// The readers of jx: prestress design data, construction stages with their supports looked up
// in .PM3, the support directory of .SUD, the tendon actions of .NAG; and the stage loads on
// the grid nodes (dead load, deck forces, concentrated loads).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engines/jx/test_support.h"
#include "engines/nagi/actions.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"

namespace jx {
namespace {

// The stage file PS.0P5: two stages of a two-girder grid of four elements, with form
// travellers and scaffolding; stage 2 is the deck stage.
struct Stages : Scratch {
    Stages() {
        folder.write("project/PS.0P5", files::read_file(std::string(JX_TESTDATA) + "/PS.0P5"));
        c.M = 4, c.NG = 2;
        for (int32_t i = 1; i <= c.M + 1; ++i) c.SX(i) = 10.0f * static_cast<float>(i - 1);  // a girder 40 m long
        c.KGUALAN = 1, c.KSCAFFOLD = 1;
        c.VLOAD = Mat{"VLOAD", 2, 3}, c.TLOAD = Mat{"TLOAD", 8, 3}, c.HLOAD = Mat{"HLOAD", 2, 5};
    }
};

std::vector<int32_t> list(const Ints& a) {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= a(0); ++i) v.push_back(a(i));
    return v;
}

// Two section types of two girders: hob writes their points on, five to a record, so the second
// type begins in the record of the first.
TEST(Readers, TransversePointsOfEveryTypeReadAsOneList) {
    Scratch s;
    s.c.NTS = 2, s.c.NG = 2;
    s.file(".SE1", " (IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)\n 1 2 0.3 4 5 6 1 2 -0.2 4 5 6\n"
                   " ((EPS0(I,J),J=1,2),(RU(I,J),J=1,2),I=1,NTS)\n 1 2 30 40 1 2 31 41\n"
                   " (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)\n 10 5 5 0 0.8 0.9 10 5 5 0 0.7 0.9\n"
                   " ((SC0(K,J),J=1,NG+2),K=1,NTS)\n"
                   "  -0.5000000E+01 -0.1000000E+01  0.1000000E+01  0.5000000E+01 -0.6000000E+01\n"
                   "  -0.2000000E+01  0.2000000E+01  0.6000000E+01\n");
    read_section_values(s.c);
    const float first[] = {-5, -1, 1, 5}, second[] = {-6, -2, 2, 6};
    for (int32_t j = 1; j <= 4; ++j) {
        EXPECT_FLOAT_EQ(s.c.SC0(1, j), first[j - 1]) << j;
        EXPECT_FLOAT_EQ(s.c.SC0(2, j), second[j - 1]) << j;
    }
    EXPECT_FLOAT_EQ(s.c.XSC(2), -0.2f);
    EXPECT_FLOAT_EQ(s.c.RU(2, 2), 41.0f);
    EXPECT_FLOAT_EQ(s.c.YCC(2), 0.7f);
}

TEST(Readers, DesignDataWithCreepFlagAndTravellers) {
    Scratch s;
    s.c.NG = 2;
    s.file(".0P1", "N    ---------- 是否考虑混凝土收缩徐变? (Y=考虑 / N=不考虑)\n0.5 0.7\n16.1 -1.2\n0.25 0.0015\n6\n0.3\n1.05\n"
                   "0.0002\n1.1\n1\n0\n0\n1\n600\n400\n5\n3.5\n2\n1\n");
    READ1(s.c);
    EXPECT_EQ(s.c.CREEPYN, "N");
    EXPECT_FLOAT_EQ(s.c.EPSSH, 0.0002f);
    EXPECT_FLOAT_EQ(s.c.CREEPFAC, 1.1f);
    EXPECT_EQ(s.c.KSCAFFOLD, 1);
    EXPECT_EQ(s.c.KGUALAN, 1);
    EXPECT_FLOAT_EQ(s.c.GL_Z2, 3.5f);
    EXPECT_EQ(s.c.NLbsk, 2);
    EXPECT_EQ(s.c.NRbsk, 1);
    EXPECT_EQ(s.c.NTRAV4, 24);
}

TEST(Readers, StagesSizeTheLoadTablesAndLeaveTheLastStage) {
    Stages s;
    int32_t NVMAX = -1, NHMAX = -1;
    READ3_LOAD12(s.c, NVMAX, NHMAX);
    EXPECT_EQ(NVMAX, 1);
    EXPECT_EQ(NHMAX, 1);
    EXPECT_EQ(s.c.NSTAGE, 2);
    EXPECT_EQ(s.c.KDECK, 2);
    EXPECT_EQ(s.c.DAY(1), 30);
    EXPECT_EQ(s.c.DAY(2), 60);
    EXPECT_EQ((std::vector<int32_t>{s.c.AGE0(1), s.c.AGE0(2), s.c.AGE0(3), s.c.AGE0(4)}),
              (std::vector<int32_t>{7, 3, 14, 10}));
    EXPECT_EQ(list(s.c.NEW), (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(deck_stage(s.c));
}

// Supports found within 0.02 m of .PM3 (lurko2 merges supports closer than that), the nearest
// row where two qualify; the removed supports of a pier (its last ones) go to REMSUP.
TEST(Readers, StageSupportsTakeTheNearestNodeWithinTwoCentimetres) {
    Stages s;
    write_pm3(s.c, {{{3, 0.5f}, {{3, -0.8f, 11}, {3, 0.815f, 12}}},
           {{5, 0.0f}, {{5, -2.519f, 30}, {5, -2.485f, 31}, {5, 0.0f, 32}, {5, 2.49f, 33}, {5, 2.5f, 34}}}});
    READ3(s.c, 2);
    EXPECT_EQ(list(s.c.NEWSUP), (std::vector<int32_t>{12, 31, 32, 34}));
    EXPECT_EQ(list(s.c.REMSUP), (std::vector<int32_t>{11}));
    EXPECT_EQ(s.c.NHLOAD, 1);
    EXPECT_EQ((std::vector<float>{s.c.HLOAD(1, 1), s.c.HLOAD(1, 2), s.c.HLOAD(1, 3), s.c.HLOAD(1, 4), s.c.HLOAD(1, 5)}),
              (std::vector<float>{3, 1, 0.5f, 10, 20}));
    EXPECT_EQ(s.c.NVLOAD, 0);
    EXPECT_EQ(s.c.NTLOAD, 8);
    EXPECT_FLOAT_EQ(s.c.TLOAD(8, 3), -200.0f);
    EXPECT_EQ(list(s.c.REMSEC), (std::vector<int32_t>{2, 3}));

    // Stage 1: its loads, and for precast T-girders the support sections of stage 1.
    s.c.kind = "TTT", s.c.OPT4 = 0;
    READ3(s.c, 1);
    EXPECT_EQ(list(s.c.NEWSUP), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(list(s.c.REMSUP), std::vector<int32_t>{});
    EXPECT_EQ(s.c.NVLOAD, 1);
    EXPECT_EQ((std::vector<float>{s.c.VLOAD(1, 1), s.c.VLOAD(1, 2), s.c.VLOAD(1, 3)}), (std::vector<float>{12.5f, 2, -50}));
    EXPECT_EQ(s.c.NTSEC, 1);
    EXPECT_EQ(s.c.TSEC(1), 3);
    EXPECT_FALSE(deck_stage(s.c));
}

TEST(Readers, ASupportWithoutANodeEndsTheRunNamingIt) {
    Stages s;
    write_pm3(s.c, {{{3, 0.5f}, {{3, -0.8f, 11}, {3, 0.825f, 12}}}});
    EXPECT_EQ(stop_code([&] { READ3(s.c, 1); }), 1);
    const auto log = s.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "  墩台中心截面           3 偏心      0.5000000 的支座(截面           3 偏心      0.8000000)"
                      "在平面网格中找不到 0.02m 以内的节点");
    // The support's record of .0P5.
    EXPECT_EQ(log[1], " 文件 " + s.c.project.file(".0P5") + " 第 21 行: 请检查施工阶段墩台数据, 并重新运行 LURKO2");
}

TEST(Readers, ScaffoldSectionsAndSupportPlaces) {
    Common c;
    c.M = 5;
    Ints remove{"REMSEC", {0, 5}};
    remove(1) = 0;
    ALL(c, 1, remove);  // the single entry 0 removes nothing
    EXPECT_EQ(c.NSECREM, 0);
    remove(1) = 2, remove(2) = 5;
    ALL(c, 2, remove);
    remove(1) = 3;
    ALL(c, 1, remove);
    EXPECT_EQ(c.NSECREM, 3);
    EXPECT_EQ((std::vector<int32_t>{c.SECREM(1), c.SECREM(2), c.SECREM(3), c.SECREM(5)}), (std::vector<int32_t>{0, 2, 3, 5}));

    c.MNS = 3;
    c.SNODE(1) = 7, c.SNODE(2) = 9, c.SNODE(3) = 9;
    int32_t pos = -1;
    B_SEQ(c, 9, pos);
    EXPECT_EQ(pos, 2);
    B_SEQ(c, 4, pos);
    EXPECT_EQ(pos, 2);  // not in the list: left as it was

    c.NEW(0) = 3, c.NEW(1) = 2, c.NEW(2) = 5, c.NEW(3) = 7;
    c.M = 8;
    NMAM(c);
    for (int32_t e = 1; e <= 8; ++e) EXPECT_EQ(c.NEW(e), e == 2 || e == 5 || e == 7 ? e : 0) << e;
    EXPECT_EQ(c.WORK(0), 3);
    EXPECT_EQ(c.WORK(5), 5);

    c.M = 2, c.NTN(1) = 2, c.NTN(2) = 3, c.NTN(3) = 3;
    EXPECT_EQ(NL1(c, 1), 1);
    EXPECT_EQ(NL1(c, 3), 6);
    EXPECT_EQ(NLR(c, 3), 8);
    EXPECT_EQ(NLN(c, 3), 8);
}

// The directory keeps, per pier (section and exact eccentricity), its latest row valid in the
// stage.
TEST(Supports, DirectoryOfAStage) {
    Scratch s;
    ftn::open(kSUD, s.c.project.file(".SUD"), ftn::Status::Replace, {.access = ftn::Access::Direct});
    const int32_t rows[][3] = {{1, 1, 20}, {9, 1, 60}, {1, 3, 100}, {9, 5, 140}};  // section, stage, K0
    ftn::write_rec(kSUD, 1, "(1I6)", 5);
    ftn::write_rec(kSUD, 2, "(A1)", std::string(" "));
    for (int q = 1; q <= 4; ++q)
        ftn::write_rec(kSUD, 2 + q, "(1I6,1F8.4,4I6)", rows[q - 1][0], 0.0f, 1, 1, rows[q - 1][1], rows[q - 1][2]);
    ftn::write_rec(kSUD, 7, "(1I6,1F8.4,4I6)", 9, 0.25f, 1, 1, 2, 180);
    ftn::write_rec(kSUD, 189, "(A1)", std::string(" "));  // the last record of the blocks
    auto directory = [&](int32_t stage) {
        I0E0K0(s.c, stage);
        std::vector<int32_t> bases;
        for (int32_t k = 1; k <= s.c.NSUD; ++k) bases.push_back(s.c.KSUD(k));
        return bases;
    };
    EXPECT_EQ(directory(1), (std::vector<int32_t>{60, 20}));
    EXPECT_EQ(directory(2), (std::vector<int32_t>{180, 60, 20}));
    EXPECT_EQ(directory(4), (std::vector<int32_t>{180, 100, 60}));
    EXPECT_EQ(directory(5), (std::vector<int32_t>{180, 140, 100}));
}

// .NAG written by nagi's own block writer: per stage its heading and anchorage list, then the
// action block of every girder.
TEST(TendonActions, TheBlockOfTheStageAddsToThePrestressColumn) {
    Scratch s;
    Common& c = s.c;
    c.M = 1, c.NG = 2, c.NEQ = 24;
    c.NL(1, 1) = 1, c.NL(2, 1) = 3, c.NL(1, 2) = 2, c.NL(2, 2) = 4;
    c.pp = Mat{"pp", 24, 2};
    ftn::open(kNAG, c.project.file(".NAG"), ftn::Status::Replace);
    for (int32_t stage = 1; stage <= 2; ++stage) {
        ftn::write(kNAG, "(/,'#########  施工阶段',1I6,'  #####################','#######################')", stage);
        ftn::write_list(kNAG, "ANCHORAGE POINT:");
        ftn::write(kNAG, "(10I5)", std::vector<int32_t>{1, 2});
        for (int32_t g = 1; g <= 2; ++g) {
            Vec actions{"GACT", 10};
            for (int32_t j = 1; j <= 2; ++j) {
                const float base = 100.0f * static_cast<float>(stage) + 10.0f * static_cast<float>(g) + static_cast<float>(j);
                const float row[5] = {base, 0.5f, 0.25f, -base, 2};
                for (int32_t k = 1; k <= 5; ++k) actions(5 * (j - 1) + k) = row[k - 1];
            }
            nagi::WACT(kNAG, g, c.M, actions);
        }
    }
    ftn::close(kNAG);
    NAGI(c, 2);
    // Node 3: girder 1 at section 2; node 2: girder 2 at section 1.
    EXPECT_EQ((std::vector<float>{c.pp(13, 2), c.pp(14, 2), c.pp(15, 2), c.pp(16, 2), c.pp(17, 2), c.pp(18, 2)}),
              (std::vector<float>{212, 0.5f, 0.25f, 0, -212, 2}));
    EXPECT_FLOAT_EQ(c.pp(7, 2), 221);
    for (int32_t r = 1; r <= 24; ++r) EXPECT_EQ(c.pp(r, 1), 0.0f);
}

// A row of grid nodes across each section, girders on nodes 1 and 3 of the three on a section.
struct Deck : Scratch {
    Deck() {
        c.M = 2, c.NG = 2, c.NTS = 1, c.kind = "BOX";
        c.DG = 25;
        int32_t n = 0;
        for (int32_t j = 1; j <= 3; ++j) {
            c.NTN(j) = 3, c.KTS(j) = 1, c.RR0(j) = 1.0e8f;
            c.NL(j, 1) = n + 1, c.NL(j, 2) = n + 3;
            for (float y : {0.0f, 1.0f, 4.0f}) {
                ++n;
                c.X(n) = 10.0f * static_cast<float>(j - 1), c.Y(n) = y, c.XSS(n) = y - 2, c.R(n) = 1.0e8f;
            }
        }
        c.NNODE = n, c.NEQ = 6 * n;
        c.LL(1) = c.LL(2) = 10;
        c.SX(1) = 0, c.SX(2) = 10, c.SX(3) = 20;
        c.pp = Mat{"pp", c.NEQ, 2};
        std::string se3;
        for (int32_t j = 1; j <= 3; ++j) se3 += " (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG)\n 1 1 " + std::to_string(j) + " 1\n 1 1 2 1\n";
        file(".SE3", se3);
        file(".PDA", " THETA--主座标轴\n  HENG GE BAN   \n 1\n 2\n 90 1 1 1\n");
    }
    float load(int32_t node) const { return c.pp(6 * node - 5, 1); }
};

TEST(DeadLoad, NewSegmentsAndTheDiaphragmsNextToThem) {
    Deck d;
    d.c.NEW(2) = 2;  // element 2 is new: the diaphragm at section 2 counts
    DEADLOAD(d.c, 1);
    // Girder 1: element 2 averages areas 2 and 3, 2.5 m2 x 10 m x 25 kN/m3.
    EXPECT_FLOAT_EQ(d.load(7), 312.5f);
    EXPECT_FLOAT_EQ(d.load(4), 312.5f + 90.0f * 0.5f * 0.25f);
    // The diaphragm piece of 90 kN over the nodes 4, 5, 6 (1 m and 3 m apart).
    EXPECT_FLOAT_EQ(d.load(5), 90.0f * 0.5f);
    EXPECT_FLOAT_EQ(d.load(6), 250.0f + 90.0f * 0.5f * 0.75f);
    EXPECT_FLOAT_EQ(d.load(1), 0.0f);
    EXPECT_FLOAT_EQ(d.c.TOTAL, 312.5f * 2 + 250.0f * 2 + 90.0f);

    d.c.NEW(2) = 0;
    DEADLOAD(d.c, 1);  // nothing new: nothing weighs
    EXPECT_EQ(d.c.TOTAL, 0.0f);
    for (int32_t r = 1; r <= d.c.NEQ; ++r) EXPECT_EQ(d.c.pp(r, 1), 0.0f);
}

TEST(DeadLoad, DeckLoadAndDeckForces) {
    Deck d;
    std::string pda;
    for (int32_t j = 1; j <= 3; ++j) pda += "  SECOND DEAD LOAD PV,PVT FOR EACH GIRGER(KN/M)\n 12 1.5\n 8 -1\n";
    d.file(".PDA", pda);
    // Section 2: a force between nodes 4 and 5, one left of the section, one on the last node.
    d.file(".IN1", " NFL************\n     3\n((FLOAD(I,J),J=1,3),I=1,NFL)\n 2 -1.25 100 2 -3 40 3 2 60\n");
    d.c.NEW(1) = 1;  // no self weight in the deck stage
    DEADLOAD(d.c, 2);
    EXPECT_FLOAT_EQ(d.load(1), 5 * 12.0f);
    EXPECT_FLOAT_EQ(d.c.pp(6 * 1 - 4, 1), 5 * 1.5f);
    EXPECT_FLOAT_EQ(d.load(6), 10 * 8.0f);
    EXPECT_FLOAT_EQ(d.load(4), 10 * 12.0f + 25 + 40);
    EXPECT_FLOAT_EQ(d.load(5), 75);
    EXPECT_FLOAT_EQ(d.load(9), 5 * 8.0f + 60);
    EXPECT_FLOAT_EQ(d.c.TOTAL, (5 + 10 + 5) * 20.0f + 200);
}

// A load off the girder (a traveller's, whose abscissa the stage reader leaves unchecked) is
// refused naming the records of its stage's loads, the stage, the load and its abscissa.
TEST(StageLoads, ConcentratedLoadsOnTheirElementAndOffTheGirder) {
    Deck d;
    d.c.pp.fill(0);
    d.c.ISTG = 2;
    const engine::ReadPlace at{std::make_shared<const std::string>("BX.0P5"), 92, 99};
    distribute_load(d.c, at, "挂篮荷载", 1, 10.0f, 1, 100);  // at a node: wholly to it
    distribute_load(d.c, at, "挂篮荷载", 2, 12.5f, 2, 100);  // a quarter into element 2
    distribute_load(d.c, at, "挂篮荷载", 3, 20.0f, 1, 30);   // the end of the girder
    EXPECT_FLOAT_EQ(d.load(4), 100);
    EXPECT_FLOAT_EQ(d.load(6), 75);
    EXPECT_FLOAT_EQ(d.load(9), 25);
    EXPECT_FLOAT_EQ(d.load(7), 30);
    EXPECT_EQ(stop_code([&] { distribute_load(d.c, at, "挂篮荷载", 8, 20.5f, 1, 10); }), 1);
    const auto log = d.log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], " 文件 BX.0P5 第 92-99 行: 第 2 施工阶段的第 8 个挂篮荷载到起点的距离=20.5 不在主梁范围 0-20 M 之内, 程序无法计算");
}

}  // namespace
}  // namespace jx

namespace jx {
namespace {

// Three girders with a cantilever node on either side and a node between girders 2 and 3:
// the cross beams take the deck values of their gap over a strip of half the 8 m element, and
// the diaphragm of section 1 stiffens every gap it spans.
TEST(SectionValues, CrossBeamsTakeTheValuesOfTheirGap) {
    Scratch s;
    Common& c = s.c;
    c.M = 1, c.NG = 3, c.NTS = 1, c.kind = "BOX";
    int32_t n = 0;
    for (int32_t j = 1; j <= 2; ++j) {
        c.NTN(j) = 6, c.KTS(j) = 1;
        for (float y : {-1.0f, 0.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
            ++n;
            c.X(n) = 8.0f * static_cast<float>(j - 1), c.Y(n) = y;
        }
        c.NL(j, 1) = n - 4, c.NL(j, 2) = n - 3, c.NL(j, 3) = n - 1;
    }
    s.file(".SE1", " ((SIR,SIRC,SARY(I,J),J=1,NG+1),I=1,NTS)\n 9 9 9 1 2 3 4 5 6 9 9 9\n");
    s.file(".SE3", " (T1.T2(J).J=1.NG-1)\n 0.1 0.2\n 0.3 0.5\n (T1.T2(J).J=1.NG-1)\n 1 1\n 1 1\n");
    s.file(".PDA", "  HENG GE BAN   \n 1\n 1\n 50 10 20 30\n 60 40 50 60\n");
    SIXDA(c, 1);
    SIYSA(c, 1);
    const float strip = 4;  // a quarter of the two 8 m girder elements beside the gap
    const std::vector<float> gap_of = {1, 1, 2, 2, 2};
    for (int32_t e = 1; e <= 5; ++e) {
        const bool first = gap_of[e - 1] == 1;
        EXPECT_FLOAT_EQ(c.SIX(e), (first ? 1 : 4) * strip + (first ? 10 : 40)) << e;
        EXPECT_FLOAT_EQ(c.SID(e), (first ? 2 : 5) * strip + (first ? 20 : 50)) << e;
        EXPECT_FLOAT_EQ(c.SAS(e), (first ? 3 : 6) * strip + (first ? 30 : 60)) << e;
        const float plates = first ? 0.1f + 0.3f : 0.2f + 0.5f;
        EXPECT_FLOAT_EQ(c.SIY(e), plates * (strip * strip * strip) / 12) << e;
        EXPECT_FLOAT_EQ(c.SAA(e), plates * strip + (first ? 30 : 60)) << e;
    }
}

// With form travellers the sunshine modes load every girder element with its end moments.
TEST(StageLoads, SunshineModesOfTheGirderElements) {
    Deck d;
    d.c.KGUALAN = 1;
    d.c.E = 3.0e7f;
    d.c.RU(1, 1) = 100, d.c.RU(1, 2) = -50;
    std::string se1 = " ((SIR,SIRC,SARY(I,J),J=1,NG+1),I=1,NTS)\n 0 0 0 0 0 0 0 0 0\n";
    d.file(".SE1", se1);
    std::string se3 = d.folder.read("project/PS.SE3");
    for (int32_t j = 1; j <= 3; ++j) se3 += " (T1.T2(J).J=1.NG-1)\n 0\n 0\n";
    d.file(".SE3", se3);
    d.c.IAD = Ints{"IAD", d.c.NEQ};
    d.c.MNS = 0;
    ADAD(d.c);
    d.c.PSUN = Mat{"PSUN", d.c.NEQ, 2};
    d.c.WORK(1) = 1, d.c.WORK(2) = 2;
    d.c.NEW(1) = 1, d.c.NEW(2) = 2;  // cast in this stage: no creep yet
    FORMKK(d.c, 1);
    // Girder 1 (nodes 1, 4, 7), I = 1: the moment E I / (RU + RU) at each end of each element,
    // balanced at the inner node.
    for (int32_t m = 1; m <= 2; ++m) {
        const float q = d.c.E * 1.0f / (2 * d.c.RU(1, m));
        EXPECT_FLOAT_EQ(d.c.PSUN(6 * 1 - 3, m), -q) << m;
        EXPECT_NEAR(d.c.PSUN(6 * 4 - 3, m), 0.0f, 1e-3f * std::fabs(q)) << m;
        EXPECT_FLOAT_EQ(d.c.PSUN(6 * 7 - 3, m), q) << m;
    }
}

}  // namespace
}  // namespace jx
