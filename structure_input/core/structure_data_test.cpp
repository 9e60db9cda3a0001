#include "structure_input/core/structure_data.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

TEST(StructureData, SectionKindTests) {
    StructureData& d = data();
    struct Case {
        std::string section;
        std::string matches;  // the one kind that matches, or empty
    };
    const Case cases[] = {{"", ""},         {"BOX ", "BOX"}, {"BOX", "BOX"}, {"TTTT", "TTT"}, {"PLA", "PLA"},
                          {"HOLE", "HOL"}, {"QARC", "QAR"}, {"XYZW", ""},   {"BO", ""}};
    for (const Case& c : cases) {
        d.SECTION = c.section;
        for (const char* kind : {"BOX", "TTT", "PLA", "HOL", "QAR"})
            EXPECT_EQ(section_is(kind), c.matches == kind) << c.section << " " << kind;
        EXPECT_FALSE(section_is(""));
    }
}

TEST(StructureData, ExtensionTableAndProjectFiles) {
    StructureData& d = data();
    EXPECT_EQ(d.EXT.lbound(), 1);
    EXPECT_EQ(d.EXT.ubound(), 19);
    EXPECT_EQ(d.EXT(1), ".0A1");
    EXPECT_EQ(d.EXT(10), ".03A");
    EXPECT_EQ(d.EXT(18), ".HUL");
    EXPECT_EQ(d.EXT(19), ".BM4");

    files::TempFolder dir("data");
    d.ProjectFolder = dir.path();
    d.MainName = "A01";
    EXPECT_EQ(project_file(".0A1"), dir.path() + "/A01.0A1");
    test::write_file(dir / "A01.Bm4", "");
    EXPECT_TRUE(file_found(project_file(".BM4")));
    EXPECT_EQ(d.DirResult, "A01.Bm4");
    EXPECT_FALSE(file_found(project_file(".0A1")));
    EXPECT_EQ(d.DirResult, "");
}

TEST(StructureData, FixedSizeArraysHaveTheirBoundsFromTheStart) {
    // The arrays that the forms use without dimensioning them first.
    const StructureData d;
    struct Bounds {
        const char* name;
        int lower, upper, actual_lower, actual_upper;
    };
    const Bounds one_dimensional[] = {
        {"InputValues", 1, 200, d.InputValues.lbound(), d.InputValues.ubound()},
        {"NODEHG", 0, 100, d.NODEHG.lbound(), d.NODEHG.ubound()},
        {"BHG", 0, 100, d.BHG.lbound(), d.BHG.ubound()},
        {"WagonAxleSpacing", 0, 80, d.WagonAxleSpacing.lbound(), d.WagonAxleSpacing.ubound()},
        {"WagonAxleLoad", 0, 80, d.WagonAxleLoad.lbound(), d.WagonAxleLoad.ubound()},
        {"WagonWheelSpacing", 0, 16, d.WagonWheelSpacing.lbound(), d.WagonWheelSpacing.ubound()},
        {"TempCurvePoints", 0, 2, d.TempCurvePoints.lbound(), d.TempCurvePoints.ubound()},
        {"TempLowerPoints", 0, 2, d.TempLowerPoints.lbound(), d.TempLowerPoints.ubound()},
    };
    for (const Bounds& b : one_dimensional) {
        EXPECT_EQ(b.actual_lower, b.lower) << b.name;
        EXPECT_EQ(b.actual_upper, b.upper) << b.name;
    }
    for (const RealTable* t : {&d.TempCurveSpacing, &d.TempCurveValue, &d.TempLowerSpacing, &d.TempLowerValue}) {
        EXPECT_EQ(t->lbound(1), 0);
        EXPECT_EQ(t->ubound(1), 20);
        EXPECT_EQ(t->lbound(2), 0);
        EXPECT_EQ(t->ubound(2), 2);
    }
    EXPECT_EQ(d.subside.ubound(1), 26);
    EXPECT_EQ(d.subside.ubound(2), 30);
    EXPECT_EQ(d.subside(0, 0), 0);
}

TEST(StructureData, CantileverWidthOfZeroIsStoredAsOneCentimetre) {
    EXPECT_EQ(stored_cantilever_width(0), 0.01);
    EXPECT_EQ(stored_cantilever_width(1.25), 1.25);
}

TEST(StructureData, ArraysCheckTheirBounds) {
    Array<double, 2> table;
    table.redim(1, 3, 0, 2);
    table(3, 0) = 5;
    EXPECT_EQ(table(3, 0), 5);
    EXPECT_THROW(table(4, 0), std::out_of_range);
    EXPECT_THROW(table(1, -1), std::out_of_range);
    RealArray values;
    EXPECT_THROW(values(1), std::out_of_range);  // not dimensioned yet
    values.redim(1, 3);
    values(3) = 7;
    values.redim_preserve(1, 5);
    EXPECT_EQ(values(3), 7);
    EXPECT_EQ(values(5), 0);
    values.redim(1, 2);
    EXPECT_EQ(values(1), 0);
}

}  // namespace
}  // namespace qorvi
