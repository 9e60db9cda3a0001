// The readers of the reinforcement engines on small files in the layouts their writers use: the
// right block of .GEL, .JX2, .111, .ACT and .666 for a girder addressed by its list position,
// the sides of the end nodes, and the installed tendons of a stage file.
#include <gtest/gtest.h>

#include <string>

#include "engines/sklo/readers.h"
#include "runtime/files/temp_folder.h"
#include "runtime/fortran/io.h"
#include "runtime/text/codepage.h"

namespace sklo {
namespace {

// A project "P" in a temporary folder; the girder list G_NUMBER of its girders.
struct Fixture {
    files::TempFolder folder{"sklo"};
    engine::Project project;
    engine::RepresentedGirders girders;
    explicit Fixture(std::vector<int32_t> list, int32_t NG) {
        project.path = folder / "P";
        project.LEN = static_cast<int32_t>(project.path.size());
        girders.NG = NG;
        girders.NG_TRUE = static_cast<int32_t>(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) girders.G_NUMBER(static_cast<int32_t>(i + 1)) = list[i];
    }
    void write(const std::string& extension, const std::string& utf8) const {
        folder.write("P" + extension, cp936::encode(utf8));
    }
};

std::string values(std::initializer_list<float> v) {
    std::string out;
    for (float x : v) out += ftn::write_text("(E15.6)", x);
    return out + "\n";
}

TEST(SkloReaders, StagePrestressOfAListedGirder) {
    // Two listed girders (numbers 4 and 7), two stages, two elements: block 7 holds the prestress
    // moments, block 8 the prestress axial forces; the value tells girder position and stage.
    Fixture f({4, 7}, 8);
    std::string gel = "@@@@\n name\n@@@@\n\n";
    for (int p = 1; p <= 2; ++p) {
        gel += " \n########  主梁   " + std::to_string(p) + "\n";
        for (int s = 1; s <= 2; ++s) {
            const float k = static_cast<float>(10 * p + s);
            gel += " \n stage\n title\n";
            for (int block = 1; block <= 8; ++block) {
                if (block > 1) gel += " title\n";
                if (block == 4 || block == 8) gel += values({block * k, -block * k});
                else gel += values({block * k, 1, 2, 3});
            }
        }
    }
    f.write(".GEL", gel);
    StagePrestress p;
    MXFC(f.project, f.girders, 2, 2, 7, 2, p);
    EXPECT_FLOAT_EQ(p.moment(1), 7 * 22.0f);
    EXPECT_FLOAT_EQ(p.moment(4), 3.0f);
    EXPECT_FLOAT_EQ(p.axial(1), 8 * 22.0f);
    EXPECT_FLOAT_EQ(p.axial(2), -8 * 22.0f);
    MXFC(f.project, f.girders, 2, 2, 4, 1, p);
    EXPECT_FLOAT_EQ(p.moment(1), 7 * 11.0f);
}

TEST(SkloReaders, SidesOfANode) {
    Vec ends{"ends", 6}, elements{"elements", 3};
    for (int i = 1; i <= 6; ++i) ends(i) = static_cast<float>(10 * i);
    for (int i = 1; i <= 3; ++i) elements(i) = static_cast<float>(100 * i);
    struct Case {
        int32_t node;
        float left, right, axial_left, axial_right;
    };
    // Node 1 has no element on its left, node M + 1 none on its right: the existing side serves.
    const Case cases[] = {{1, 10, 10, 100, 100}, {2, 20, 30, 100, 200}, {4, 60, 60, 300, 300}};
    for (const Case& c : cases) {
        const Sides s = node_sides(ends, c.node, 3), a = element_sides(elements, c.node, 3);
        EXPECT_EQ(s.left, c.left) << c.node;
        EXPECT_EQ(s.right, c.right) << c.node;
        EXPECT_EQ(a.left, c.axial_left) << c.node;
        EXPECT_EQ(a.right, c.axial_right) << c.node;
    }
}

TEST(SkloReaders, SecondaryForcesAtTheNodes) {
    // Service stages 3 and 4 after the deck stage 2; two girders of two elements each. The
    // moment at an element end is 1000·stage + 100·girder + 10·element + (1 left, 2 right).
    Fixture f({1, 2}, 2);
    std::string jx2;
    for (int s = 3; s <= 4; ++s) {
        jx2 += "@@@@@@@@  计算阶段(使用阶段)" + std::to_string(s) + "\n";
        for (int g = 1; g <= 2; ++g) {
            jx2 += ftn::write_text("(' 主梁',I4,'  预应力作用下各单元的次内力:')", g) + "\n 单元\n 右端\n";
            for (int e = 1; e <= 2; ++e) {
                const float m = static_cast<float>(1000 * s + 100 * g + 10 * e);
                jx2 += ftn::write_text("(1I3,2X,4E15.6)", e, 1.5f, 0.5f, m + 1, 20.0f) + "\n" +
                       ftn::write_text("(5X,4E15.6)", -1.5f, 0.5f, m + 2, 20.0f) + "\n";
            }
        }
    }
    f.write(".JX2", jx2);
    ftn::open(kUnitJX2, f.project.file(".JX2"), ftn::Status::Old);
    struct Case {
        int32_t node;
        float left, right;
    };
    const Case cases[] = {{1, 4211, 4211}, {2, 4212, 4221}, {3, 4222, 4222}};
    for (const Case& c : cases) {
        const SecondaryForces p = PFORCE_2(4, 2, 2, c.node, 2);
        EXPECT_FLOAT_EQ(p.left.moment, c.left * 1.0e6f) << c.node;
        EXPECT_FLOAT_EQ(p.right.moment, c.right * 1.0e6f) << c.node;
    }
    const SecondaryForces first = PFORCE_2(3, 2, 1, 2, 2);
    EXPECT_FLOAT_EQ(first.left.moment, 3112.0e6f);
    EXPECT_FLOAT_EQ(first.left.shear, -1500.0f);
    EXPECT_FLOAT_EQ(first.right.shear, 1500.0f);
    EXPECT_FLOAT_EQ(first.right.torque, 0.5e6f);
    EXPECT_FLOAT_EQ(first.right.axial, 20000.0f);
    ftn::close(kUnitJX2);
}

TEST(SkloReaders, ISectionOfAGirderAtASection) {
    Fixture f({1, 2}, 2);
    std::string s111;
    for (int i = 1; i <= 2; ++i) {
        s111 += "\n\n\n" + ftn::write_text("('  截面号 =',I3,'  截面类型号 =',I2)", i + 1, 1) + "\n=====\n";
        for (int g = 1; g <= 2; ++g) {
            const float k = static_cast<float>(i * 10 + g);
            s111 += "\n" + ftn::write_text("('    主梁 ',I2,' 工型截面各节点座标 U, V')", g) + "\n" +
                    ftn::write_text("(' U  ( M )=',7F9.3)", k, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f) + "\n" +
                    ftn::write_text("(' V  ( M )=',7F9.3)", -0.1f, -0.2f, 0.f, 0.f, 1.f, 0.f, 0.f) + "\n" +
                    ftn::write_text("(' B  ( M )=',5F9.3)", 1.f, 1.f, 0.f, 0.f, 0.3f) + "\n" +
                    ftn::write_text("(' Bm ( M )=',5F9.3)", 0.9f, 0.9f, 0.f, 0.f, 0.3f) + "\n" +
                    ftn::write_text("(' T  ( M )=',5F9.3)", 0.2f, 0.2f, 0.f, 0.f, k / 100) + "\n";
        }
        s111 += "\n    考虑有效翼板宽度后各主梁几何特性\n      Iu(M**4)\n";
        for (int g = 1; g <= 2; ++g) s111 += ftn::write_text("(I3,6F10.5)", g, 0.1f * static_cast<float>(i + g), 0.f, 0.f, 0.f, 0.f, 0.f) + "\n";
    }
    f.write(".111", s111);
    ftn::open(kUnit111, f.project.file(".111"), ftn::Status::Old);
    const ISection s = UVSBTG(2, 2);
    EXPECT_FLOAT_EQ(s.U[0], 22000.0f);
    EXPECT_FLOAT_EQ(s.V[4], 1000.0f);
    EXPECT_FLOAT_EQ(s.Bm[1], 900.0f);
    EXPECT_FLOAT_EQ(s.T[4], 220.0f);
    EXPECT_NEAR(s.Iu, 0.4e12f, 1.0e6f);
    EXPECT_EQ(section_kind(s), "TTTT");
    const ISection first = UVSBTG(1, 1);
    EXPECT_FLOAT_EQ(first.U[0], 11000.0f);
    EXPECT_NEAR(first.Iu, 0.2e12f, 1.0e6f);
    ftn::close(kUnit111);

    struct Kind {
        float T3, T4, T5;
        const char* kind;
        const char* table;
    };
    const Kind kinds[] = {{0, 0, 0, "PLAT", "PLAT"}, {200, 0, 300, "BOX1", "BOX2"}, {0, 200, 300, "BOX1", "BOX1"},
                          {200, 200, 300, "BOX2", "BOX0"}, {0, 0, 300, "TTTT", "TTTT"}};
    for (const Kind& k : kinds) {
        ISection x;
        x.T[2] = k.T3, x.T[3] = k.T4, x.T[4] = k.T5;
        EXPECT_EQ(section_kind(x), k.kind);
        EXPECT_EQ(table_kind(x), k.table);
    }
}

TEST(SkloReaders, InstalledTendonsAndTheirData) {
    // Girder 1: tendons 1, 2 tensioned in stage 1, tendon 1 removed in stage 2. Girder 2: tendon 1.
    Fixture f({1, 2}, 2);
    f.write(".0P5",
            "$$$$\n 3 3 2\n"
            "#########  计算时段 1\n 10\n 0\n 0\n 0\n 0\n 2\n 1 2\n 1\n 1\n 0\n 0\n****\n"
            "#########  计算时段 2\n 20\n 0\n 0\n 0\n 0\n 0\n 0\n 1\n 1\n 0\n本阶段施加二期恒载\n"
            "#########  计算时段 3\n 30\n 0\n 0\n 0\n 0\n 0\n 0\n 0\n 0\n****\n");
    const StageScan stages = scan_stages(f.project, prestress::DesignData{}, 4, 2, 2);
    EXPECT_EQ(stages.NSTAGE, 3);
    EXPECT_EQ(stages.NSTD2, 2);
    EXPECT_EQ(stages.installed[0], std::vector<int32_t>{2});
    EXPECT_EQ(stages.installed[1], std::vector<int32_t>{1});

    // .ACT of the girder list {1, 2}: girder 1's block first.
    std::string act = " 钢索报告\n";
    for (int g = 1; g <= 2; ++g) {
        act += "  主梁号=   " + std::to_string(g) + "\n 2\n";
        for (int t = 1; t <= 2; ++t)
            act += "     @@@@@@@\n " + std::to_string(t) + "\n 2 4\n 10.0\n 0.1\n " + std::to_string(10 * g + t) +
                   ".0\n 钢索竖座标 \n 0.3 1.1 0.4\n\n 钢索对水平座标轴的倾角 \n 0.1 0.0 -0.1\n";
    }
    f.write(".ACT", act);
    std::vector<Tendon> table(2);
    for (Tendon& t : table) t.M1 = 2, t.M2 = 4;
    const std::vector<Tendon> first = YYAYCITA(f.project, f.girders, stages, 1, table);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].area, 0.0f);  // removed again: not installed
    EXPECT_EQ(first[1].area, 12.0f);
    EXPECT_EQ(first[1].M1, 2);
    EXPECT_FLOAT_EQ(first[1].ordinate(3), 1.1f);
    EXPECT_FLOAT_EQ(first[1].inclination(4), -0.1f);
    const std::vector<Tendon> second = YYAYCITA(f.project, f.girders, stages, 2, table);
    EXPECT_EQ(second[0].area, 21.0f);
    EXPECT_EQ(second[1].area, 0.0f);  // never tensioned
}

TEST(SkloReaders, CombinationRowsOfABlock) {
    // Stage 4 after the deck stage 2, girder position 2 of 2, section 3 of 3: block
    // ((4 - 2 - 1)·2 + 1)·3 + 2 = 11 from 0, its rows in records 27·11 + 18 + 19 ...
    EXPECT_EQ(block_base(4, 2, 2, 3, 2, 3), 27 * 11 + 18);
    Fixture f({1}, 1);
    std::string file;
    for (int r = 1; r <= 18 + 27; ++r) {
        std::string record;
        if (r >= 37 && r <= 44)
            record = ftn::write_text("(I4,I4,2X,4E14.6)", r - 36, 1, -100.0f * (r - 36), 20.0f, 3.0f, 4.0f);
        record.resize(80, ' ');
        file += record + "\r\n";
    }
    f.write(".666", file);
    ftn::open(kUnit666, f.project.file(".666"), ftn::Status::Old, {ftn::Access::Direct, ftn::Form::Formatted, 80});
    const CombinationRows box = read_rows(18, true);
    EXPECT_FLOAT_EQ(box.moment[1], -200.0e6f);
    EXPECT_FLOAT_EQ(box.shear[7], 20000.0f);
    EXPECT_FLOAT_EQ(box.left_flow[4], 3.0f);
    EXPECT_FLOAT_EQ(box.right_flow[4], 4.0f);
    const CombinationRows open = read_rows(18, false);
    EXPECT_FLOAT_EQ(open.torque[0], 3.0e6f);
    EXPECT_FLOAT_EQ(row2_moment(18), -200.0f);
    ftn::close(kUnit666);
}

}  // namespace
}  // namespace sklo
