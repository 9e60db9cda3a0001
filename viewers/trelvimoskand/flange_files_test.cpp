// What trelvimoskand reads at load and of the arc-bottom outlines, on small files laid out as
// their writers lay them out.
#include <gtest/gtest.h>

#include <string>

#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"
#include "viewers/trelvimoskand/flange_files.h"

namespace trelvimoskand {
namespace {

// Values 1..n + offset, ten to a record.
std::string values(int n, double offset = 0) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
        s += " " + std::to_string(i + offset);
        if (i % 10 == 0 || i == n) s += "\r\n";
    }
    return s;
}

// A project of two elements and two section types, of the kind the .0A3 word names.
void write_project(const files::TempFolder& folder, const std::string& kind_word) {
    const auto write = [&folder](const char* name, const std::string& text) { folder.write(name, cp936::encode(text)); };
    write("A.0AA", "标题\r\n 2   M\r\n 2   NS\r\n 1   NSPAN\r\n 2   NS_2\r\n 1   NSPAN_2\r\n 5   NTS\r\n 3   NG\r\n");
    write("A.0A3", " 1  " + kind_word + "\r\n 0\r\n 2\r\n其它\r\nNTS:\r\n 2\r\nKTS:\r\n 1 2 1\r\n"
                          "DKMAX   ---  最大桥宽 :\r\n 14.0\r\n");
    write("A.0A4", "HOLLOW_P SECTION TYPE\r\n 2              --NTS\r\n 2 3 1          -- ng  nhol hol_mid(1)\r\n");
    // Two copies of the second table: the centroids of the last one count.
    folder.write("A.SE1", " (IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)\r\n" + values(12) + " (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)\r\n" +
                              values(12, 100) + " (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)\r\n" + values(12, 200));
}

TEST(FlangeProject, KindCountsAndSectionTypes) {
    struct Case {
        const char* word;
        const char* kind;
        int16_t NG;
    } cases[] = {{"QARC", "QAR", 3}, {"TTTT", "TTT", 3}, {"BOX ", "BOX", 3}, {"HOLE", "HOL", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        files::TempFolder folder("trelvimoskand");
        write_project(folder, c.word);
        const FlangeProject p = read_flange_project({.MainName = "A", .ProjectFolder = folder.path(), .ProjectTitle = "", .ProgramFolder = ""}, 5);
        EXPECT_EQ(p.SectionKind, c.kind);
        EXPECT_EQ(p.NG, c.NG);
        EXPECT_EQ(p.NTS, 2);   // .0A3's count, not .0AA's
        EXPECT_EQ(p.KTS, (std::vector<int16_t>{0, 1, 2, 1}));
        EXPECT_FLOAT_EQ(p.DKMAX, 14);
        EXPECT_DOUBLE_EQ(p.xsc[2], 9);
        EXPECT_DOUBLE_EQ(p.ysc[1], 106);
        EXPECT_DOUBLE_EQ(p.XCC[2], 210);
    }
}

TEST(FlangeProject, MoreSectionTypesThanTheOldBufferHeld) {
    files::TempFolder folder("trelvimoskand");
    write_project(folder, "BOX ");
    folder.write("A.0A3", cp936::encode(" 1  BOX \r\n 0\r\n 2\r\nNTS:\r\n 40\r\nKTS:\r\n 1 40 1\r\nDKMAX   ---  最大桥宽 :\r\n 14.0\r\n"));
    folder.write("A.SE1", " (IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)\r\n" + values(240) + " (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)\r\n" +
                              values(240, 1000));
    const FlangeProject p = read_flange_project({.MainName = "A", .ProjectFolder = folder.path(), .ProjectTitle = "", .ProgramFolder = ""}, 5);
    EXPECT_DOUBLE_EQ(p.xsc[40], 237);
    EXPECT_DOUBLE_EQ(p.ysc[40], 1240);
    EXPECT_DOUBLE_EQ(p.XCC[40], 1238);
}

TEST(FlangeProject, TheScaleSpansSevenTenthsOfTheDrawing) {
    EXPECT_FLOAT_EQ(drawing_scale(10935, 14), 546.75f);
    EXPECT_FLOAT_EQ(drawing_scale(10935, 0), 10935 * 0.7f);
}

// A .04A block for a section type: the arc values offset by the type, then per cell its twelve
// x and y values and an outline of `points` points.
std::string arc_block(int ks_written, double offset, int cells, int points) {
    std::string s = "XXarc,YYarc,x01arc,y01arc,x02arc,y02arc,XBOX,YBOX,\r\nKS= " + std::to_string(ks_written) +
                    "    ==========================\r\nx01arc,y01arc,x02arc,y02arc\r\n 1 2 3 4\r\n"
                    "(XXarc(i,ks),i=1,42)----\r\n" +
                    values(42, offset) + "(YYarc(i,ks),i=1,42)----\r\n" + values(42, offset + 50);
    for (int j = 1; j <= cells; ++j) {
        s += "j= " + std::to_string(j) + " ----\r\n(xbox(k, j, ks),  k = 1 To 12)\r\n" + values(12, -99) +
             "(ybox(k, j, ks),  k = 1 To 12)\r\n" + values(12, -99) + "N_XY_qarc(j, ks)\r\n " + std::to_string(points) +
             "\r\n(X_qarc(k, j, ks),  k = 1 To N_XY_qarc(j, ks))----\r\n" + values(points, offset + 10 * j) +
             "(Y_qarc(k, j, ks),  k = 1 To N_XY_qarc(j, ks))----\r\n" + values(points, offset + 10 * j + 0.5);
    }
    return s;
}

TEST(ArcBottom, TheBlockOfTheTypeByItsPlaceInTheFile) {
    files::TempFolder folder("trelvimoskand");
    // The second block says 7 behind "KS=": its place counts.
    folder.write("A.04A", arc_block(1, 0, 1, 3) + arc_block(7, 1000, 1, 40));
    const ArcBottom a = QARC_read(folder / "A.04A", 6, 2, 2);
    ASSERT_EQ(a.arc.x.size(), 42u);
    EXPECT_FLOAT_EQ(a.arc.x[0], 1001);
    EXPECT_FLOAT_EQ(a.arc.y[41], 1092);
    ASSERT_EQ(a.cells.size(), 1u);
    ASSERT_EQ(a.cells[0].x.size(), 40u);
    EXPECT_FLOAT_EQ(a.cells[0].x[39], 1050);
    EXPECT_FLOAT_EQ(a.cells[0].y[0], 1011.5);

    // One girder: the bottom arc only.
    const ArcBottom single = QARC_read(folder / "A.04A", 6, 1, 1);
    EXPECT_FLOAT_EQ(single.arc.x[41], 42);
    EXPECT_TRUE(single.cells.empty());
}

}  // namespace
}  // namespace trelvimoskand
