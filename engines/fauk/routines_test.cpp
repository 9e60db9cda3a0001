// The routines of the stress checks: the stresses at a check point against hand values and
// Mohr's circle, the running extremes, the section data and the readers on small files in the
// layouts that hob, the prestress input, gelt and yelmat write.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/fauk/fauk.h"
#include "engines/shared/testing/stage_force_file.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace fauk {
namespace {

constexpr int kUnit = 12;

// A project "FK" in a program folder, and the log the readers may write to.
struct Scratch {
    process::testing::ProgramFolder folder;
    engine::Project project;
    Scratch() {
        project.path = folder.project() + "/FK";
        project.LEN = static_cast<int32_t>(project.path.size());
        ftn::open(engine::kLogUnit, folder.project() + "/FAUK.DAT", ftn::Status::Replace);
    }
    ~Scratch() { ftn::close_all(); }
    void write(const std::string& extension, const std::string& text) const {
        folder.write_text("project/FK" + extension, text);
    }
};

std::string values(const char* format, const std::vector<float>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); i += 6) {
        for (std::size_t j = i; j < std::min(v.size(), i + 6); ++j) out += ftn::write_text(format, v[j]);
        out += "\n";
    }
    return out;
}

Vec five(std::vector<float> v) {
    Vec out{"T", 5};
    for (int k = 1; k <= 5; ++k) out(k) = v[static_cast<std::size_t>(k - 1)];
    return out;
}

TEST(Stresses, AtTheCheckPoints) {
    const Vec zeros = five({0, 0, 0, 0, 0});
    struct Case {
        const char* what;
        int32_t K;
        SectionValues s;
        float SBI3, B;
        SideForces f;
        Vec T1, T2;
        PointStress expected;
    };
    const Case cases[] = {
        // (10000/5 - 2000 * (-1) / 2) / 1000
        {"top fibre by hand", 1, {-1, 1, 5, 2, 0, kNoBars}, 0, 0.4f, {10000, 0, 2000}, zeros, zeros, {3, 3, 3, 3}},
        // sigma 2.0, sigma_y 1.0 (1000 / (1 * 1) / 1000), tau 1.5: 1.5 -+ sqrt(0.25 + 2.25)
        {"Mohr's circle", 3, {-1, 1, 5, 2, 1000, 1}, 1, 1, {10000, 1500, 0}, zeros, zeros,
         {-0.0811388f, 3.0811388f, 2, 2}},
        // no vertical bars: sigma / 2 -+ sqrt(sigma^2 / 4 + tau^2)
        {"centroid without bars", 3, {-1, 1, 5, 2, 1000, kNoBars}, 1, 1, {10000, 1500, 0}, zeros, zeros,
         {-0.8027756f, 2.8027756f, 2, 2}},
        // sigma 1.0 at the bottom, self-stresses +0.5 and -0.3
        {"bottom with self-stress", 5, {-1, 1, 5, 2, 0, kNoBars}, 0, 1, {10000, 800, 2000},
         five({0, 0, 0, 0, 0.5f}), five({0, 0, 0, 0, -0.3f}), {0.7f, 1.5f, 1.5f, 0.7f}},
        // the worse of the two modes: sigma_x 3 (mode 1) and 2 (mode 2), no shear
        {"centroid with self-stress", 3, {-1, 1, 5, 2, 0, kNoBars}, 1, 1, {10000, 0, 0}, five({0, 0, 1, 0, 0}),
         zeros, {0, 3, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CheckPoints points;
        points.SBI(3) = c.SBI3;
        points.B = c.B;
        const PointStress p = SZLSZA(c.K, c.s, points, c.f, c.T1, c.T2);
        EXPECT_NEAR(p.SZL, c.expected.SZL, 1e-5);
        EXPECT_NEAR(p.SZA, c.expected.SZA, 1e-5);
        EXPECT_NEAR(p.largest, c.expected.largest, 1e-5);
        EXPECT_NEAR(p.smallest, c.expected.smallest, 1e-5);
    }
}

TEST(Stresses, ExtremesKeepTheFirstRowOfEqualValues) {
    Extremes x;
    x.reset();
    EXPECT_EQ(x.SZL(3), 10000.0f);
    EXPECT_EQ(x.largest(5), -10000.0f);
    ZLZA(x, 3, 100, {-1, 2, 2, -1}, 1);
    ZLZA(x, 3, 200, {-1, 2, 2, -1}, 2);   // equal: row 1 stays
    ZLZA(x, 3, 300, {-2, 1, 2.5f, 0}, 3);  // smaller principal and larger normal stress
    EXPECT_EQ(x.SZL(3), -2.0f);
    EXPECT_EQ(x.N_SZL(3), 300.0f);
    EXPECT_EQ(x.row_SZL(3), 3);
    EXPECT_EQ(x.SZA(3), 2.0f);
    EXPECT_EQ(x.N_SZA(3), 100.0f);
    EXPECT_EQ(x.row_SZA(3), 1);
    EXPECT_EQ(x.row_largest(3), 3);
    EXPECT_EQ(x.smallest(3), -1.0f);
    EXPECT_EQ(x.row_smallest(3), 1);
    EXPECT_EQ(x.row_SZL(1), 0);  // another point untouched
}

TEST(Allowable, StressesOfTheOldEditionByGradeAndClass) {
    struct Case {
        int32_t MC, Partial_p;
        float Ra, Rl;
        float SIGTA = 0;  // the project's allowable tension
        bool stated = false;
    };
    for (const Case& c : {Case{40, 1, 14.0f, -2.08f},   // class A, none stated: -0.8 * 2.6
                          Case{40, 1, 14.0f, 0.0f, 0.0f, true},        // class A, 0 stated: no tension
                          Case{50, 1, 17.5f, -2.10f, -2.10f, true},  // class A: the project's value, not -2.40
                          Case{50, 1, 17.5f, -2.10f, 2.10f, true},   // stated without its sign
                          Case{40, 0, 14.0f, 0.0f, -2.10f, true},    // full prestress allows no tension
                          Case{45, 2, 15.75f, -4.55f, -2.10f, true}, // class B keeps its own law
                          Case{40, 0, 14.0f, 0.0f},     // full prestress
                          Case{45, 2, 15.75f, -4.55f},  // class B: -(4.1 + 0.09 * 5)
                          Case{55, 2, 19.25f, -5.0f},
                          Case{25, 2, 8.75f, 0.0f},
                          Case{35, 1, 12.25f, -1.88f},  // -0.8 * 2.35 between the table's points
                          Case{15, 1, 5.25f, -1.04f},
                          Case{60, 1, 21.0f, -2.72f}}) {
        SCOPED_TRACE(c.MC);
        const Allowable a = allowable_stresses(c.MC, c.Partial_p, c.SIGTA, c.stated);
        EXPECT_NEAR(a.Ra, c.Ra, 1e-5);
        EXPECT_NEAR(a.Rl, c.Rl, 1e-5);
        EXPECT_EQ(a.standard_tension, c.Partial_p == 1 && !c.stated);
    }
    for (int32_t MC : {14, 61}) EXPECT_FALSE(RAB(MC).known || RLB(MC).known) << MC;
}

TEST(SectionData, BarSpacingCheckPointDepthsAndRotation) {
    VerticalPrestress v;
    v.zones = 2;
    v.first(1) = 1, v.last(1) = 3, v.spacing(1) = 0.5f;
    v.first(2) = 3, v.last(2) = 4, v.spacing(2) = 0.8f;
    EXPECT_EQ(ZDD(v, 1), 0.5f);
    EXPECT_EQ(ZDD(v, 3), 0.8f);  // the later zone wins
    EXPECT_EQ(ZDD(v, 5), kNoBars);
    const float depths[5] = {0, 0.5f, 1, 2.05f, 2.5f};
    for (int K = 1; K <= 5; ++K) EXPECT_NEAR(YHY1Y2(K, -1, 1.5f), depths[K - 1], 1e-6) << K;
    float X = 2, Y = 1;
    ROT(1, 1, X, Y, static_cast<float>(M_PI / 2));
    EXPECT_NEAR(X, 1, 1e-6);
    EXPECT_NEAR(Y, 0, 1e-6);
}

// .SE3 of two girders at nodes 1..3 (one block more than the two nodes read): girder j at node
// i has the inertia 10 i + j and the area i + 0.1 j.
std::string section_properties() {
    std::string o;
    for (int i = 1; i <= 3; ++i) {
        o += " PH,EPH,SIUU FOR EACH SECTION, CUT0(包桥面,不包横隔)(KN/M)\n" + values("(E13.6)", {1, 2, 3, 4});
        o += " (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG) OF ALL SECT.\n";
        for (int j = 1; j <= 2; ++j)
            o += values("(E13.6)", {10.0f * i + j, 9, static_cast<float>(i) + 0.1f * j, 9});
        o += " (T1.T2(J).J=1.NG-1)\n" + values("(E13.6)", {0.2f}) + values("(E13.6)", {0.2f});
    }
    return o;
}

// .PDA of two girders at nodes 1 and 2: HVI 2 + i, VCI 1 + 0.1 j, slab thicknesses 0.2 and 0.4.
std::string girder_data() {
    std::string o;
    for (int i = 1; i <= 2; ++i) {
        const float HVI = 2.0f + static_cast<float>(i);
        o += " (UUG7(I),I=1,NG)\n" + values("(E13.6)", {-1, 1});
        o += " THETA--主座标轴U相对于初座标轴X的转角(顺时针为正)\n" + values("(E13.6)", {0});
        o += " (YCI(I),I=1,NG)---从顶板顶面沿 Y 方向往下量\n" + values("(E13.6)", {9, 9});
        o += " (ALPHA(I),I=1,NG)---腹板相对Y轴的转角(顺时针为正)\n" + values("(E13.6)", {0, 0});
        o += " (HVI(I),I=1,NG)---顶板中面至底板中面 V 向高度\n" + values("(E13.6)", {HVI, HVI});
        o += " (VCI(I),I=1,NG)---从顶板顶面沿 V 方向往下量\n" + values("(E13.6)", {1.1f, 1.2f});
        o += " ((T1T2(I,J),J=1,2),I=1,NG)---顶板、底板厚度\n" + values("(E13.6)", {0.2f, 0.4f, 0.2f, 0.4f});
        o += " USC(IKTS),VSC(IKTS)\n" + values("(E13.6)", {0, 0});
        o += " KT---从顶面向下量起, 上核心的位置\n" + values("(E13.6)", {0, 0});
        o += " KB---从顶面向下量起, 下核心的位置\n" + values("(E13.6)", {0, 0});
    }
    return o;
}

TEST(Readers, SectionDataOfOneGirder) {
    Scratch s;
    s.write(".SE3", section_properties());
    s.write(".PDA", girder_data());
    s.write(".HA4", " 梁高\n 3.5 3.6\n 3.7 3.8\n");
    s.write(".0A3", " 3   HOLE\nHHS of the girder depth law\nNTS:\n 2 \nKTS:\n 1  2 \nHHS:\n3.0000  \n3.6000  \n");
    GirderSections g;
    IAVC(s.project, kUnit, 1, 2, 2, g);
    EXPECT_FLOAT_EQ(g.GIU(1), 12);
    EXPECT_FLOAT_EQ(g.GIU(2), 22);
    EXPECT_FLOAT_EQ(g.GAA(2), 2.2f);
    // Node 2, girder 2: the centroid 1.2 below the top face, slabs 0.2 and 0.4 thick, 4.0
    // between the slab mid-planes (the arc-bottom box: 3.8, the height of .HA4), so the bottom
    // face 4.3 (4.1) below the top face. The hollow slab, whose .PDA holds no slab mid-planes,
    // has its bottom face at the depth of its section type (type 2 of .0A3, 3.6), not on top.
    struct Case {
        const char* kind;
        float bottom;
    };
    for (const Case c : {Case{"BOX", 4.3f}, Case{"QAR", 4.1f}, Case{"HOL", 3.6f}}) {
        SCOPED_TRACE(c.kind);
        Y1Y2(s.project, kUnit, c.kind, 1, 2, 2, g);
        EXPECT_FLOAT_EQ(g.Y1(2), -1.2f);
        EXPECT_FLOAT_EQ(g.Y2(2), c.bottom - 1.2f);
        EXPECT_FLOAT_EQ(YHY1Y2(3, g.Y1(2), g.Y2(2)), 1.2f);  // the centroid row at the centroid
        EXPECT_FLOAT_EQ(YHY1Y2(5, g.Y1(2), g.Y2(2)), c.bottom);
    }
    EXPECT_FLOAT_EQ(g.Y2(1), 3.0f - 1.2f);  // node 1: the 3.0 m deep section type 1
    EXPECT_FALSE(ftn::is_open(kUnit));
}

TEST(Readers, CheckPointDataNodeByNode) {
    Scratch s;
    std::string o;
    for (int i = 1; i <= 2; ++i) {
        o += ftn::write_text("(I5,A)", i, "   --- 计算截面号, 下为沿梁高5个点的 S/B/I") + "\n";
        for (int j = 1; j <= 2; ++j)
            o += ftn::write_text("(' 主梁 J=',I2,' 梁顶,顶板下沿,形心,底板上沿,梁底5点的 S/B/I, B')", j) + "\n" +
                 values("(E13.6)", {0, 0.1f * i, 0.5f * j, 0.1f, 0, 0.4f * j});
        for (int m = 1; m <= 2; ++m) {
            o += ftn::write_text("('      计算截面号:',I3,'  竖温度模式',I1,'  正截面温度自应力')", i, m) + "\n";
            for (int j = 1; j <= 2; ++j)
                o += ftn::write_text("(' 主梁 J=',I2,' 梁顶,顶面下0.5M,形心,底面上0.45M,梁底5点的自应力(KN/M**2):')", j) +
                     "\n" + values("(E13.6)", {1000.0f * m * j, 0, -500, 0, 100.0f * i});
        }
    }
    s.write(".SE4", o);
    ftn::open(kUnit, s.project.file(".SE4"), ftn::Status::Old);
    CheckPoints c;
    SBII(kUnit, 2, 2, c);
    SBII(kUnit, 2, 2, c);  // node 2
    EXPECT_FLOAT_EQ(c.SBI(2), 0.2f);
    EXPECT_FLOAT_EQ(c.SBI(3), 1.0f);
    EXPECT_FLOAT_EQ(c.B, 0.8f);
    EXPECT_FLOAT_EQ(c.STR1(1), 2.0f);  // kN/m2 to MPa
    EXPECT_FLOAT_EQ(c.STR2(1), 4.0f);
    EXPECT_FLOAT_EQ(c.STR2(3), -0.5f);
    EXPECT_FLOAT_EQ(c.STR2(5), 0.2f);
}

TEST(Readers, PrestressClassStagesAndVerticalBars) {
    Scratch s;
    s.write(".0P1", " 1\n 0.8 0.6\n 16 -1.5\n 0.25 0.0015\n 6\n 0.3\n 1.0\n 0.0002\n 1.0\n 0\n 2\n 1\n 0\n");
    s.write(".0P5", " 计算阶段\n 5 5 3   总阶段数\n");
    const PrestressClass p = READ1(s.project, kUnit);
    EXPECT_EQ(p.Partial_p, 2);
    EXPECT_EQ(p.PreCast, 1);
    EXPECT_EQ(p.SIGTA, -1.5f);
    EXPECT_TRUE(p.SIGTA_stated);
    // Record 3 with the compressive stress alone (or a 0): the records after it keep their places.
    for (const char* record3 : {" 16  许可压应力", " 16 , 0  许可压应力、许可拉应力"}) {
        s.write(".0P1", std::string(" 1\n 0.8 0.6\n") + record3 +
                            "\n 0.25 0.0015\n 6\n 0.3\n 1.0\n 0.0002\n 1.0\n 0\n 1\n 1\n 0\n");
        const PrestressClass q = READ1(s.project, kUnit);
        EXPECT_EQ(q.Partial_p, 1) << record3;
        EXPECT_EQ(q.SIGTA, 0.0f) << record3;
        EXPECT_EQ(q.SIGTA_stated, std::string(record3).find('0') != std::string::npos) << record3;
    }
    const StageCounts c = READ3_NSTAGE(s.project, kUnit);
    EXPECT_EQ(c.NSTAGE, 5);
    EXPECT_EQ(c.NSTD2, 3);

    const std::string head = " 钢筋\n 2\n 16\n 4\n 4\n 1\n 10\n 3\n 2\n 16\n 1260 1260 1860 1.95E5\n 0.4\n";
    s.write(".0P9", head + std::string(40, '%') + "\n 0.0   一道竖向预应力筋拉力\n 0\n");
    VerticalPrestress none = READ5(s.project, kUnit);
    EXPECT_EQ(none.zones, 0);
    EXPECT_EQ(ZDD(none, 1), kNoBars);
    s.write(".0P9", head + std::string(40, '%') + "\n 500.0\n 2  分区数\n 1 3 0.5\n 3 4 0.8\n 0\n");
    VerticalPrestress bars = READ5(s.project, kUnit);
    EXPECT_EQ(bars.Fy, 500.0f);
    EXPECT_EQ(bars.zones, 2);
    EXPECT_EQ(bars.last(2), 4);
    EXPECT_EQ(ZDD(bars, 2), 0.5f);
}

// .GEL for M = 2 and two girders in two stages: at stage t and list position q every value of a
// block is 1000 t + 100 q + the block number, but the moments of element 1 run 1, 2 and those
// of element 2 run 3, 4 (times the block number).
std::string stage_forces() {
    return engine::testing::stage_force_file({1, 2}, 2, [](int32_t q, int32_t t, int32_t b) {
        const float v = 1000.0f * t + 100.0f * q + b, f = static_cast<float>(b);
        if (b == 3 || b == 7) return std::vector<float>{f, 2 * f, 3 * f, 4 * f};
        return std::vector<float>(b == 4 || b == 8 ? 2 : 4, v);
    });
}

TEST(Readers, StageForcesOfOneStageAndGirder) {
    Scratch s;
    s.write(".GEL", stage_forces());
    for (int anchored : {0, 1}) {
        SCOPED_TRACE(anchored);
        Ints flags{"flags", kMaxNodes};
        flags(2) = anchored;
        StageForces f;
        MXMX(s.project, kUnit, {2, 2, 2}, 2, 2, flags, f);
        EXPECT_FLOAT_EQ(f.Qyd(4), 2201);
        EXPECT_FLOAT_EQ(f.Fxd(2), 2204);
        EXPECT_FLOAT_EQ(f.Qyp(1), 2205);
        EXPECT_FLOAT_EQ(f.Fxp(1), 2208);
        // Node 2 (ends 2 and 3) smoothed unless anchored; the end nodes never.
        EXPECT_FLOAT_EQ(f.Mxd(1), 3);
        EXPECT_FLOAT_EQ(f.Mxd(2), anchored ? 6 : 7.5f);
        EXPECT_FLOAT_EQ(f.Mxp(3), anchored ? 21 : 17.5f);
        EXPECT_FLOAT_EQ(f.Mxp(4), 28);
    }
}

TEST(Readers, CombinationBlockByStageGirderAndSection) {
    Scratch s;
    // 18 heading records, then for the service stages 2 and 3, two girder positions and two
    // sections a block of 27 records numbered t = 1..8 in that order.
    std::vector<std::string> records(18, "heading");
    for (int t = 1; t <= 8; ++t) {
        records.push_back("");
        records.push_back(ftn::write_text("('  主梁号=',I3,'  计算截面号 =',I3)", t, t));
        for (int r = 3; r <= 14; ++r) records.push_back("");
        records.push_back(ftn::write_text("('    Fmax=',F12.4,'  (KN)')", 100.0f * t));
        records.push_back(ftn::write_text("('    Fmin=',F12.4,'  (KN)')", -100.0f * t));
        records.push_back("");
        records.push_back(" 情况 组合    弯矩(KN*M)    剪力(KN)");
        for (int r = 1; r <= 8; ++r)
            records.push_back(ftn::write_text("(I4,I4,2X,3E14.6)", r, r % 4 + 1, 10.0f * t + r, -1.0f * r, 0.0f));
        records.push_back(std::string(80, '*'));
    }
    ftn::open(kUnit, s.project.file(".664"), ftn::Status::Replace, {ftn::Access::Direct, ftn::Form::Formatted, 80});
    for (std::size_t i = 0; i < records.size(); ++i)
        ftn::write_rec(kUnit, static_cast<int32_t>(i + 1), "(A)", records[i]);
    ftn::close(kUnit);

    ftn::open(kUnit, s.project.file(".664"), ftn::Status::Old, {ftn::Access::Direct, ftn::Form::Formatted, 80});
    const CombinationRows c = MAXMIN(kUnit, {1, 2, 2}, 3, 2, 1);  // block t = ((3-1-1)*2 + 1)*2 + 1 = 7
    EXPECT_FLOAT_EQ(c.Fmax, 700);
    EXPECT_FLOAT_EQ(c.Fmin, -700);
    EXPECT_EQ(c.combination(1), 2);
    EXPECT_EQ(c.combination(4), 1);
    EXPECT_FLOAT_EQ(c.M(8), 78);
    EXPECT_FLOAT_EQ(c.Q(3), -3);
}

}  // namespace
}  // namespace fauk
