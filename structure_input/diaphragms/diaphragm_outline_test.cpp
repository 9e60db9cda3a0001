// The red closed lines of the diaphragms in the outlines that the section forms stored: the
// gaps between the webs of a box (one of them open), T-beams, the holes and joints of a
// hollow deck and arc-bottom cells.
#include "structure_input/diaphragms/diaphragm_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure_input/core/section_inputs.h"
#include "structure_input/diaphragms/diaphragm_files.h"
#include "structure_input/diaphragms/diaphragm_test_support.h"

namespace qorvi {
namespace {

constexpr int kFile = 9;

// The outline of section type 1 of the project as the diaphragm step reads it, with every
// diaphragm given the thickness in each gap.
SectionOutline load(const std::string& project, const std::string& kind, double thickness) {
    StructureData& d = data();
    d.ProjectFolder = project;
    d.MainName = "A01";
    d.SECTION = kind;
    build_diaphragm_list(kFile);
    read_section_laws_for_sections(kFile, 14);
    test::reading(project + "/A01.0A4", kFile, [] { read_section_head(kFile); });
    size_diaphragm_data();
    for (int16_t j = 1; j <= d.NHG; ++j)
        for (int i = 1; i <= gap_count(); ++i) d.THG(i, j) = thickness, d.HHG(i, j) = 0.3;
    SectionOutline outline;
    sect_read(1, kFile, outline);
    if (kind == "QAR") QARC_read(1, kFile, outline);
    return outline;
}

Polyline closed(const Contour& points, bool start_in_line_colour) {
    Polyline line{{points.back()}, start_in_line_colour};
    line.points.insert(line.points.end(), points.begin(), points.end());
    return line;
}
Contour outer(const SectionOutline& o, int from, int to) {
    Contour points;
    for (int k = from; k <= to; ++k) points.push_back(o.outer_point(k));
    return points;
}
Contour first_ten(const Contour& c) { return Contour(c.begin(), c.begin() + 10); }

class BoxOutline : public test::DiaphragmTest {
public:
    BoxOutline() : DiaphragmTest(test::box_kind()) {}
};

// Four webs, the middle gap open: the cells are filled; the open gap's diaphragm is the outer
// contour from point 7 to 14 above the level of point 10 of the left cell. A gap thinner than
// 0.01 shows no diaphragm.
TEST_F(BoxOutline, CellsAndAnOpenGap) {
    const SectionOutline o = load(project, "BOX", 0.4);
    ASSERT_EQ(o.inner.size(), 2u);
    const std::vector<Polyline> lines = diaphragm_lines(o, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], closed(o.inner[0], true));
    EXPECT_EQ(lines[2], closed(o.inner[1], true));
    const double level = o.inner[0][9].y;
    const Contour& gap = lines[1].points;
    ASSERT_EQ(gap.size(), 9u);
    EXPECT_EQ(Contour(gap.begin() + 2, gap.end() - 1), outer(o, 8, 13));
    EXPECT_EQ(gap.front(), gap.back());
    EXPECT_FALSE(lines[1].start_in_line_colour);
    // The inner faces of the webs run from (∓1.5, 2) up to (∓1.0323, 0.55); the cell bottom
    // lies at 2 - 0.22.
    EXPECT_DOUBLE_EQ(level, 1.78);
    EXPECT_NEAR(gap[1].x, -1.5 + 0.22 / 1.45 * 0.4677, 1e-9);
    EXPECT_NEAR(gap[8].x, 1.5 - 0.22 / 1.45 * 0.4677, 1e-9);
    for (const OutlinePoint& cut : {gap[1], gap[8]}) EXPECT_DOUBLE_EQ(cut.y, level);
    data().THG(2, 1) = 0.005;
    EXPECT_EQ(diaphragm_lines(o, 1).size(), 2u);
    // The section itself: the outer contour and the two cells, closed.
    const std::vector<Polyline> section = section_lines(o);
    ASSERT_EQ(section.size(), 3u);
    EXPECT_EQ(section[1], closed(o.inner[0], false));
}

class TOutline : public test::DiaphragmTest {
public:
    TOutline() : DiaphragmTest(test::t_kind()) {}
};

// Gap d between T-beams: outer-contour points 12d - 2 .. 12d + 7, closed by a lower edge HHG
// above the level of point 12d - 3; thinner than 0.001 shows nothing, 0.005 is drawn.
TEST_F(TOutline, GapsBetweenGirders) {
    const SectionOutline o = load(project, "TTT", 0.005);
    data().HHG(2, 1) = 0;
    data().THG(3, 1) = 0.0005;
    const std::vector<Polyline> lines = diaphragm_lines(o, 1);
    ASSERT_EQ(lines.size(), 2u);
    for (int d = 1; d <= 2; ++d) {
        const Contour& gap = lines[static_cast<size_t>(d - 1)].points;
        const int e = 12 * d - 3;
        const double lower = o.outer_point(e).y - (d == 1 ? 0.3 : 0);
        ASSERT_EQ(gap.size(), 13u);
        EXPECT_EQ(Contour(gap.begin() + 2, gap.end() - 1), outer(o, e + 1, e + 10));
        EXPECT_EQ(gap[1], (OutlinePoint{o.outer_point(e + 1).x, lower}));
        EXPECT_EQ(gap[12], (OutlinePoint{o.outer_point(e + 10).x, lower}));
        EXPECT_EQ(gap[0], gap[12]);
    }
    EXPECT_EQ(section_lines(o).size(), 1u);
}

class HollowOutline : public test::DiaphragmTest {
public:
    HollowOutline() : DiaphragmTest(test::hollow_kind("3", "2")) {}
};

// Three slabs of two holes: eight gaps, the holes 1, 2, 4, 5, 7, 8 and the joints 3 and 6.
// A hole's diaphragm fills the hole; a joint's is the eight points of the two slab sides that
// meet there: the right side of one slab down from its bottom corner and the left side of the
// next up to its bottom corner, both notched 0.2 by 0.06 and 0.05 below the deck top where
// they meet. A gap thinner than 0.01 shows nothing.
TEST_F(HollowOutline, HolesAndJoints) {
    const SectionOutline o = load(project, "HOL", 0.4);
    data().THG(5, 1) = 0.005;
    ASSERT_EQ(o.inner.size(), 6u);
    ASSERT_EQ(o.outer.size(), 26u);
    // Slab centres at -0.645, 0.265, 1.175: the first joint lies between -0.195 and -0.185.
    const Contour joints[2] = {{{-0.195, 0.6}, {-0.195, 0.4}, {-0.265, 0.34}, {-0.205, 0.05},
                                {-0.175, 0.05}, {-0.115, 0.34}, {-0.185, 0.4}, {-0.185, 0.6}},
                               {{0.715, 0.6}, {0.715, 0.4}, {0.645, 0.34}, {0.705, 0.05},
                                {0.735, 0.05}, {0.795, 0.34}, {0.725, 0.4}, {0.725, 0.6}}};
    const std::vector<Polyline> lines = diaphragm_lines(o, 1);
    ASSERT_EQ(lines.size(), 7u);
    const size_t holes[5] = {0, 1, 3, 5, 6};  // lines of the holes 1, 2, 3, 5, 6
    const size_t hole_contours[5] = {0, 1, 2, 4, 5};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines[holes[i]], closed(o.inner[hole_contours[i]], true)) << "hole " << hole_contours[i] + 1;
    for (size_t k = 0; k < 2; ++k) {
        const Polyline& joint = lines[k == 0 ? 2 : 4];
        EXPECT_FALSE(joint.start_in_line_colour);
        ASSERT_EQ(joint.points.size(), 9u);
        EXPECT_EQ(joint.points.front(), joint.points.back());
        for (size_t p = 0; p < 8; ++p) {
            EXPECT_NEAR(joint.points[p + 1].x, joints[k][p].x, 1e-9) << "joint " << k + 1 << " point " << p + 1;
            EXPECT_NEAR(joint.points[p + 1].y, joints[k][p].y, 1e-9) << "joint " << k + 1 << " point " << p + 1;
        }
    }
    // The holes of the next slab are those of the first, 0.91 further right.
    for (size_t p = 0; p < 10; ++p) {
        EXPECT_NEAR(o.inner[2][p].x, o.inner[0][p].x + 0.91, 1e-9);
        EXPECT_NEAR(o.inner[2][p].y, o.inner[0][p].y, 1e-9);
    }
    // The section: the outer contour and the six holes, closed.
    const std::vector<Polyline> section = section_lines(o);
    ASSERT_EQ(section.size(), 7u);
    EXPECT_EQ(section[0].points.size(), 27u);
    EXPECT_EQ(section[6], closed(o.inner[5], false));
}

class ArcOutline : public test::DiaphragmTest {
public:
    ArcOutline() : DiaphragmTest(test::arc_kind()) {}
};

// Three arc-bottom cells: each diaphragm is the cell's first ten contour points and its bottom
// line; the section is drawn from the 42 points of .04A.
TEST_F(ArcOutline, CellsWithTheirBottomLines) {
    const SectionOutline o = load(project, "QAR", 0.4);
    ASSERT_EQ(o.inner.size(), 3u);
    ASSERT_EQ(o.cell_bottoms.size(), 3u);
    ASSERT_EQ(o.arc_outer.size(), 42u);
    const std::vector<Polyline> lines = diaphragm_lines(o, 1);
    ASSERT_EQ(lines.size(), 6u);
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(lines[2 * c], (Polyline{first_ten(o.inner[c]), false}));
        EXPECT_EQ(lines[2 * c + 1], (Polyline{o.cell_bottoms[c], false}));
        EXPECT_GE(o.cell_bottoms[c].size(), 2u);
    }
    const std::vector<Polyline> section = section_lines(o);
    ASSERT_EQ(section.size(), 7u);
    EXPECT_EQ(section[0].points.size(), 43u);
    EXPECT_EQ(section[0].points[1], o.arc_outer[0]);
}

}  // namespace
}  // namespace qorvi
