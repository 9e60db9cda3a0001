// The strength-check viewer's loading and girder reading on small hand-made projects: which
// values make the scales, how many rows a prestressed girder's result has, and what a T-beam
// row gives.
#include <gtest/gtest.h>

#include "runtime/process/testing/program_folder.h"
#include "runtime/text/textfile.h"
#include "viewers/vostrigal/strength_model.h"

namespace vostrigal {
namespace {

class StrengthModelTest : public ::testing::Test {
protected:
    StrengthModelTest() {
        m.project.MainName = "T";
        m.project.ProjectFolder = folder.path();
        vb::program_files().open(folder / "a.dat", vb::OpenMode::Output, viewers::kTraceFile);
        write("T.0AA", "t\n 2\n 3\n 2\n 3\n 2\n 1\n 1\n各单元弧长 (LL(I),I=1,M):\n 10 10\n");
        write("T.LD1", "t\nt\n 2 3 3 3 2 2 1 1\n ((INF(I,J),J=1,2),I=1,NI)\n 1 1 2 1 3 2\n");
        write("T.0A7", "a\nb\nc\n 1 1 0 0 0 0 0\n依据规范:\n 0\n");
        write("T.0A3", " 3  TTTT\n");
        write("T.0A4", "TTT SECTION TYPE\n");
        write("T.HUL", "h\nh\n 1\n 10\n x\n 2\n 25\n x\n x\n 2\n 16\n x\n x\n 12\n");
        write("T.0P9", "&&&\n 3\n 20\n x\n x\n 1\n 8\n x\n 4\n 14\n");
        write("T.0P5", "$$$\n 5 5 3   --- 计算阶段数\n");
    }
    ~StrengthModelTest() override { vb::program_files().close(viewers::kTraceFile); }

    void write(const std::string& name, const std::string& utf8) { folder.write_text(name, utf8); }
    // One T-beam group with the rows of table A given and plain rows of tables B, C and D.
    static std::string group(const std::string& rows_a, int rows, bool crack) {
        std::string t = "截面  上沿抗弯  下沿抗弯  腹板剪箍\nMM**2\n" + rows_a + "\n\n\n由受弯\n  主梁 1\n===\nh\nh\n";
        for (int i = 1; i <= rows; ++i) t += " " + std::to_string(i) + " 3 100 0 900 4\n";
        t += "\n由受弯\n 主梁 1\n===\nh\nh\n";
        for (int i = 1; i <= rows; ++i) t += " " + std::to_string(i) + " 150 2 9999 0\n";
        if (crack) {
            t += "\n截面  顶板另加纵向钢筋  根数  底板另加纵向钢筋  根数\nMM**2\n";
            for (int i = 1; i <= rows; ++i) t += " " + std::to_string(i) + " 700 3 20 1\n";
        }
        return t;
    }

    process::testing::ProgramFolder folder;
    StrengthModel m;
};

// A failing section's 999999 never makes a scale, 999990 does; a T-beam's web stirrups make one
// candidate of shear plus torsion; the crack-control areas count for the bending scale.
TEST_F(StrengthModelTest, ScalesComeFromEveryBlockButTheFailingValues) {
    write("T.CB2", "ZELMAT  运行结果\n");
    write("T.773", group(" 1  999999  300  1.5  0.5  40  1.8  50\n 2  999990  200  0.1  0.1  30  0.2  70\n"
                         " 3  500  999999  0  0  0  0  0",
                         3, true) +
                       group(" 1  100  300  0.5  0.5  80  0.2  10\n 2  100  200  0  0  0  0  0\n 3  0  0  0  0  0  0  0",
                             3, true));
    load_strength_model(m);
    EXPECT_EQ(m.IANN, 3);
    EXPECT_EQ(m.NSTAGE, 0);
    EXPECT_EQ(m.MXmax, 999990);
    EXPECT_EQ(m.QYmax, 2.0);
    EXPECT_EQ(m.TZmax, 80);
    EXPECT_EQ(m.GirderCount, 1);
    EXPECT_EQ(m.result_file(), folder / "T.773");
    EXPECT_EQ(m.grade_text("抗弯钢筋", m.BendGrade, m.BendDia), "抗弯钢筋 II级 D=25mm");
    EXPECT_EQ(m.TorDia, 16.0f);
    EXPECT_EQ(m.CrackDia, 12.0f);

    read_girder(m, 1);
    EXPECT_EQ(m.Qs1(1), 2.0);
    EXPECT_EQ(m.Qs2(1), 40);
    EXPECT_EQ(m.Qs4(2), 70);
    EXPECT_EQ(m.Ms1(1), 999999);
    EXPECT_EQ(m.TopBar(3, 2), 100);
    EXPECT_EQ(m.BotBar(3, 1), 4);
    EXPECT_EQ(m.Sp3(2), 9999);
    EXPECT_EQ(m.Mc1(1), 700);
    EXPECT_EQ(m.Nc2(3), 1);
}

// A prestressed girder's result holds a second row at every section on a tendon anchorage node;
// without the anchorage file no row is read, and the girders are still offered.
TEST_F(StrengthModelTest, PrestressedRowsCountTheAnchorageSections) {
    write("T.CB2", "YELMAT  运行结果\n");
    write("T.SKL", group(" 1  10  20  0  0  0  0  0\n 2  30  40  0  0  0  0  0\n 2  50  60  0  0  0  0  0\n"
                         " 3  70  80  0  0  0  0  0",
                         4, false));
    load_strength_model(m);
    EXPECT_EQ(m.IANN, 0);
    EXPECT_EQ(m.MXmax, 0);
    EXPECT_EQ(m.GirderCount, 1);
    EXPECT_EQ(m.NSTAGE, 5);
    EXPECT_EQ(m.KDECK, 3);

    write("T.NAG", " ANCHORAGE POINT:\n    0    2    0\n");
    const viewers::ViewerProject project = m.project;
    m = StrengthModel{};
    m.project = project;
    load_strength_model(m);
    EXPECT_EQ(m.IANN, 4);
    EXPECT_EQ(m.MXmax, 80);
    EXPECT_EQ(m.IIII(3), 2);
    EXPECT_EQ(m.grade_text("抗弯钢筋", m.BendGrade, m.BendDia), "抗弯钢筋III级 D=20mm");
    EXPECT_EQ(m.grade_text("抗扭纵筋", m.TorGrade, m.TorDia), "抗扭纵筋 IV级 D=14mm");
    read_girder(m, 1);
    EXPECT_EQ(m.Ms2(3), 60);
}

}  // namespace
}  // namespace vostrigal
