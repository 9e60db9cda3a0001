// The files of the arc-bottom box section step: .002, .0A4 and .04A of three cells and two
// section types byte for byte, the mean slab thicknesses against the areas of the outlines,
// the reading back of .0A4 and of the head of .04A, a cell bottom line longer than thirty
// points, and a save that stops at the section type whose block cannot be computed.
#include "structure_input/arc_box/arc_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/arc_box/arc_polyline.h"
#include "structure_input/arc_box/arc_test_support.h"
#include "runtime/files/temp_folder.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

constexpr int kFile = 41;

std::string fixture(const std::string& name) {
    return test::read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/arc_box/testdata/" + name);
}

// The area inside a closed polygon.
double polygon_area(const std::vector<std::array<double, 2>>& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        s += a[0] * b[1] - b[0] * a[1];
    }
    return std::abs(s) / 2;
}

class ArcBoxFiles : public ::testing::Test {
protected:
    void SetUp() override {
        d.ProjectFolder = folder.path();
        d.MainName = "A01";
    }
    // Three cells, the middle one without bottom slab in type 1; type 2 deeper with a thicker
    // top slab.
    void three_cells() {
        test::set_arc_types({{.NG = 4, .T2 = {0.2, 0, 0.2}}, {.NG = 4, .HHS = 2.6, .T1 = {0.3, 0.3, 0.3}}}, L);
    }
    std::string project(const std::string& extension) const { return test::read_file(project_file(extension)); }
    template <class Read>
    void reading(const std::string& bytes, Read read) {
        const std::string path = folder / "read";
        test::write_file(path, bytes);
        test::reading(path, kFile, read);
    }

    StructureData& d = data();
    ArcBoxLayout L;
    test::MessageCapture messages;
    files::TempFolder folder{"arc_box_files"};
};

TEST_F(ArcBoxFiles, ThreeCellsOfTwoTypesByteForByte) {
    three_cells();
    ASSERT_EQ(save_arc_box_files(L), std::nullopt);
    EXPECT_EQ(project(".002"), fixture("three_cells.002"));
    EXPECT_EQ(project(".0A4"), fixture("three_cells.0A4"));
    EXPECT_EQ(project(".04A"), fixture("three_cells.04A"));
    EXPECT_TRUE(messages.take().empty());
    // Records checked by hand: the heads, the cell flags and the data records.
    const std::string A4 = cp936::decode(project(".0A4"));
    EXPECT_EQ(A4.substr(0, A4.find("TBJY1")), "QARC SECTION TYPE\r\n 2               --NTS\r\n 4           -- ng\r\n 0  1  0 \r\n");
    EXPECT_NE(A4.find("H0arc, H1arc, B1arc, r1arc, H2arc, B2arc, r2arc\r\n .2  .3  1.5  2  1.59  1.59  3 \r\nKTS= 1 "),
              std::string::npos);
    const std::string A02 = cp936::decode(project(".002"));
    EXPECT_EQ(A02.substr(0, 100).substr(0, A02.find("\r\n###")), "QARC SECTION TYPE \r\n 0  1  0 ");
    EXPECT_NE(A02.find(" 1       ---- 截面类型号 \r\n 20       ---- 截面外轮廓节点数\r\n"), std::string::npos);
    EXPECT_NE(A02.find("\r\n.0            12.0\r\n"), std::string::npos);  // width row 1
    const std::string A04 = cp936::decode(project(".04A"));
    EXPECT_EQ(A04.substr(0, A04.find("\r\n")), " 2             4                --- NTS   NG");
    EXPECT_EQ(A04.find("XBLS"), std::string::npos);
}

TEST_F(ArcBoxFiles, MeanSlabThicknessesAreOutlineAreas) {
    struct Case {
        const char* what;
        double outer, inner;  // web thicknesses; the web lines are 3 m apart
    };
    // Clear widths of 2.4 and 2.6, 1.15 and 1.15, 0.4 and 0.4 against haunches 0.9 wide on
    // each side.
    const Case cases[] = {{"haunches apart", 0.4, 0.4},
                          {"haunch tips overlapping", 0.925, 1.85},
                          {"haunches overlapping past their tips", 1.3, 2.6}};
    for (const Case& c : cases) {
        // A level deck: the haunches hang from a level soffit.
        test::set_arc_types({{.NG = 4, .IILS = 0, .TW = {c.outer, c.inner, c.inner, c.outer}}}, L);
        compute_section_geometry(1, L);
        ArcBoxBlock b;
        ASSERT_TRUE(arc_box_block(1, L, b)) << c.what;
        for (int v = 1; v <= 3; ++v) {
            const auto P = [&](int k) { return std::array<double, 2>{d.xbox(k, v, 1), d.ybox(k, v, 1)}; };
            // The top slab over the clear width, from the deck top down to the cell's haunch line.
            std::vector<std::array<double, 2>> slab{{P(3)[0], 0}, {P(8)[0], 0}};
            for (int k = 8; k >= 3; --k) slab.push_back(P(k));
            const double Wt = P(8)[0] - P(3)[0];
            EXPECT_NEAR(b.top_slab_thickness(v + 1), polygon_area(slab) / Wt, 1e-9) << c.what << " cell " << v;
        }
        // The middle cell's bottom slab over the level bottom (depth 2).
        const auto Q = [&](int k) { return std::array<double, 2>{d.xbox(k, 2, 1), d.ybox(k, 2, 1)}; };
        const double Wb = Q(9)[0] - Q(2)[0];
        const double area = polygon_area({{Q(2)[0], 2}, Q(2), Q(1), Q(10), Q(9), {Q(9)[0], 2}});
        EXPECT_NEAR(b.bottom_slab_thickness(2), area / Wb, 1e-4) << c.what;  // arc 2's centre is R/9999 off
    }
}

TEST_F(ArcBoxFiles, CantileverThickness) {
    struct Case {
        const char* what;
        double H1arc, B1arc, r1arc, want;
    };
    const Case cases[] = {
        // A sharp turning point 1: the trapezoid between the sloped top and the underside.
        {"no arc at turning point 1", 0.3, 1.5, 0, 0.2 + (0.3 - 1.5 * 0.015) / 2},
        {"no drop to turning point 1", 0, 1.5, 2, 0.2},
        {"no width to turning point 1", 0.3, 0, 2, 0},
    };
    for (const Case& c : cases) {
        test::set_arc_types({{.NG = 4}}, L);
        d.H1arc = c.H1arc, d.B1arc = c.B1arc, d.r1arc = c.r1arc;
        for (int j = 1; j <= 3; ++j) d.XWW(j, 1) = 2 * (6 - c.B1arc) / 3;
        compute_section_geometry(1, L);
        ArcBoxBlock b;
        ASSERT_TRUE(arc_box_block(1, L, b)) << c.what;
        EXPECT_NEAR(b.top_slab_thickness(1), c.want, 1e-12) << c.what;
        EXPECT_EQ(b.top_slab_thickness(5), b.top_slab_thickness(1)) << c.what;
    }
}

TEST_F(ArcBoxFiles, ParameterFileReadBack) {
    three_cells();
    ASSERT_EQ(save_arc_box_files(L), std::nullopt);
    const std::string bytes = project(".0A4");
    const StructureData kept = d;
    const ArcBoxLayout saved = L;
    // Clear what the file restores.
    three_cells();
    for (int16_t k = 1; k <= 2; ++k)
        for (int j = 1; j <= 4; ++j) d.T1(j, k) = d.T2(j, k) = d.TW(j, k) = d.XWW(j, k) = 0;
    d.TBJY1 = d.BHJY = d.H0arc = d.r2arc = d.B2H2arc = 0;
    L = ArcBoxLayout();
    reading(bytes, [&] {
        vb::program_files().line_input(kFile);
        vb::program_files().line_input(kFile);
        read_arc_box_parameters(L, kFile);
    });
    EXPECT_EQ(L.NG, 4);
    EXPECT_EQ(L.no_bottom_slab(2), 1);
    EXPECT_EQ(L.xout.ubound(), 20);
    for (int16_t k = 1; k <= 2; ++k)
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(d.TW(j, k), kept.TW(j, k));
            if (j == 4) continue;
            EXPECT_EQ(d.T1(j, k), kept.T1(j, k));
            EXPECT_EQ(d.T2(j, k), kept.T2(j, k));
            EXPECT_EQ(d.XWW(j, k), kept.XWW(j, k));
        }
    EXPECT_EQ(d.TBJY1, 0.6);
    EXPECT_EQ(d.BHJY, 0.1);
    EXPECT_EQ(d.H0arc, 0.2);
    EXPECT_EQ(d.r2arc, 3);
    EXPECT_EQ(d.B2H2arc, 1);
    // The cut table comes back as written, to four decimals.
    for (int16_t k = 1; k <= 2; ++k)
        for (int j = 1; j <= 3; ++j)
            for (RealTable ArcBoxLayout::*cut : {&ArcBoxLayout::X1_cut, &ArcBoxLayout::Y1_cut, &ArcBoxLayout::X3_cut, &ArcBoxLayout::Y4_cut})
                EXPECT_NEAR((L.*cut)(j, k), (saved.*cut)(j, k), 0.00005) << j << " " << k;

    // Files that cannot serve are refused with the reason.
    struct Bad {
        const char* what;
        std::string from, to;
        std::string reason;
    };
    const Bad bad[] = {
        {"a single cell", " 4           -- ng", " 2           -- ng", "截面参数文件第 3 个记录有误：腹板个数 2 不在 3 至 20 之间"},
        {"too many webs", " 4           -- ng", " 21           -- ng",
         "截面参数文件第 3 个记录有误：腹板个数 21 不在 3 至 20 之间"},
        {"H2 of 0", " .2  .3  1.5  2  1.59  1.59  3 ", " .2  .3  1.5  2  0  1.59  3 ",
         " 下圆弧数据 H2 为 0，无法求出 B2/H2"},
        // Values the arc-bottom box forms refuse.
        {"a radius of -9999999", " .2  .3  1.5  2  1.59  1.59  3 ", " .2  .3  1.5  -9999999  1.59  1.59  3 ",
         "截面参数文件第 8 个记录有误：梁底圆弧数据 -9999999 不在 0 至 1000 之间"},
        {"an open-cell flag of 2", " 0  1  0 ", " 0  2  0 ", "截面参数文件第 4 个记录有误：无底板标志 2 不在 0 至 1 之间"},
    };
    for (const Bad& b : bad) {
        std::string text = cp936::decode(bytes);
        const size_t at = text.find(b.from);
        ASSERT_NE(at, std::string::npos) << b.what;
        text.replace(at, b.from.size(), b.to);
        try {
            reading(cp936::encode(text), [&] {
                vb::program_files().line_input(kFile);
                vb::program_files().line_input(kFile);
                read_arc_box_parameters(L, kFile);
            });
            ADD_FAILURE() << b.what << " was read";
        } catch (const vb::FileError& e) {
            EXPECT_EQ(std::string(e.what()), b.reason) << b.what;
        }
    }
}

TEST_F(ArcBoxFiles, ArrayFileHeadAgainstTheSectionLaws) {
    three_cells();
    ASSERT_EQ(save_arc_box_files(L), std::nullopt);
    const std::string bytes = project(".04A");
    struct Case {
        const char* what;
        double shift;  // added to BILS(2) after the file was written
        bool matches;
    };
    const Case cases[] = {{"the same laws", 0, true}, {"within 0.001", 0.0009, true}, {"a law changed", 0.002, false}};
    const StructureData kept = d;
    for (const Case& c : cases) {
        three_cells();
        d.BILS(2) += c.shift;
        d.TBJY1 = d.H2arc_ks = d.r2arc = -1;
        bool matches = false;
        std::vector<std::array<double, 2>> centres;
        reading(bytes, [&] { matches = read_arc_box_04A_head(kFile, &centres); });
        // The centres of the bottom arcs, as written to three decimals, whether the laws match or not.
        ASSERT_EQ(centres.size(), 2u) << c.what;
        for (int16_t k = 1; k <= 2; ++k) {
            EXPECT_NEAR(centres[static_cast<size_t>(k - 1)][0], kept.x02arc(k), 0.0005) << c.what;
            EXPECT_NEAR(centres[static_cast<size_t>(k - 1)][1], kept.y02arc(k), 0.0005) << c.what;
        }
        EXPECT_EQ(matches, c.matches) << c.what;
        EXPECT_EQ(d.TBJY1, c.matches ? 0.6 : -1) << c.what;
        EXPECT_EQ(d.H2arc_ks, c.matches ? 1.59 : -1) << c.what;  // the entered H2
        EXPECT_EQ(d.r2arc, c.matches ? 3 : -1) << c.what;
    }
}

// More section types than 42: every type's laws are compared, the last one's too.
TEST_F(ArcBoxFiles, ArrayFileHeadOfManyTypes) {
    const std::vector<test::ArcCase> types(43);
    test::set_arc_types(types, L);
    ASSERT_EQ(save_arc_box_files(L), std::nullopt);
    const std::string bytes = project(".04A");
    for (const double shift : {0.0, 0.002}) {
        test::set_arc_types(types, L);
        d.HHS(43) += shift;
        bool matches = false;
        reading(bytes, [&] { matches = read_arc_box_04A_head(kFile); });
        EXPECT_EQ(matches, shift == 0) << shift;
    }
}

TEST_F(ArcBoxFiles, CellBottomLineLongerThanThirtyPoints) {
    three_cells();
    for (int16_t k = 1; k <= 2; ++k) compute_section_geometry(k, L);
    d.N_XY_qarc(1, 1) = 35;
    for (int i = 1; i <= 35; ++i) d.X_qarc(i, 1, 1) = i;
    const std::string path = folder / "arrays";
    vb::program_files().open(path, vb::OpenMode::Output, kFile);
    write_arc_box_04A(L, kFile);
    vb::program_files().close(kFile);
    const std::string text = cp936::decode(test::read_file(path));
    const std::string label = "(X_qarc(k, j, ks),  k = 1 To N_XY_qarc(j, ks)) ------------------\r\n";
    const size_t from = text.find(label) + label.size();
    const size_t to = text.find("(Y_qarc", from);
    std::string expected;
    for (int i = 1; i <= 35; ++i) {
        expected += vb::Format(static_cast<double>(i), "####.0000  ");
        if (i % 10 == 0 || i == 35) expected += "\r\n";
    }
    EXPECT_EQ(text.substr(from, to - from), expected);
    EXPECT_NE(text.find("N_XY_qarc(j, ks) ------------------\r\n 35 \r\n"), std::string::npos);
}

TEST_F(ArcBoxFiles, SaveStopsAtTheTypeWithoutBlock) {
    struct Case {
        const char* what;
        double IILS, web;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        // The cantilever end face is vertical: a cross slope over 1000 cannot meet it.
        {"top slab centre line without end", 2000, 0.4, {"箱型截面 |  求两直线交点坐标出错！"}},
        {"cells without clear width", 0.015, 3.5, {}},
    };
    for (const Case& c : cases) {
        three_cells();
        d.IILS(2) = c.IILS, d.IIRS(2) = -c.IILS;
        for (int i = 1; i <= 4; ++i) d.TW(i, 2) = c.web;
        for (const char* e : {".002", ".0A4", ".04A"}) test::write_file(project_file(e), "kept");
        EXPECT_EQ(save_arc_box_files(L), " 截面类型 2 的截面轮廓求不出来！\r\n 请检查、修改该截面类型的数据") << c.what;
        EXPECT_EQ(messages.take(), c.shown) << c.what;
        for (const char* e : {".002", ".0A4", ".04A"}) EXPECT_EQ(project(e), "kept") << c.what << e;
    }
}

}  // namespace
}  // namespace qorvi
