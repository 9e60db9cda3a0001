// jasko as a user runs it: in a temporary program folder on a project of fixture files,
// driven by a script of the script desktop.
//
// The fixture is the example Ho1 (precast hollow slabs of one hole, girder list 1 2 11 12 23
// 24; stages 4 and 5 after the deck stage 3) as the service-load and the first pressure-line
// chains leave it: .0AA, .0A4, .GEL and .JX2 as the engines wrote them, .CB2 and .0P5 cut
// after the records the viewer reads, and of .NAG its first record and its anchorage block.
// The pictures are compared with the expected ones of testdata, which the same chains run
// afresh must give too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"
#include "viewers/testing/example_results.h"

namespace {

namespace fs = std::filesystem;

const std::string kData = JASKO_TESTDATA;

class Jasko : public ::testing::Test {
protected:
    Jasko() {
        for (const char* ext : {".0AA", ".0A4", ".CB2", ".0P5", ".NAG", ".GEL", ".JX2"})
            prog.write("project/Ho1" + std::string(ext), files::read_file(kData + "/Ho1" + ext));
        prog.write("GuestTitle", project::project_list_bytes({project::make_entry("Ho1", "空心板", prog.project())}));
    }
    std::string run(const std::string& script) {
        const auto r = prog.run(program, {.script = script});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        return prog.expand(r.out);
    }
    // The picture a script saved, compared with the expected one.
    void expect_picture(const std::string& name) const {
        EXPECT_EQ(viewers::testing::compare_with_expected(viewers::testing::saved_drawing(prog, name), kData + "/" + name), "");
    }
    std::string trace() const {
        std::string text;
        for (const std::string& line : prog.read_lines("project/a.dat")) text += line + "\n";
        return text;
    }

    process::testing::ProgramFolder prog;
    const std::string program = prog.copy_program("jasko");
};

// The read-out of the section under the pointer: the section and the moment, shear and torque
// left and right of it.
std::string read_out(const std::string& left, const std::string& right) {
    std::string script;
    const auto row = [&](const char* label, const std::string& values) {
        size_t at = 0;
        for (const char* index : {"5", "0", "1", "2"}) {
            const size_t end = values.find('|', at);
            script += std::string("expect jasko.") + label + "(" + index + ").Caption \"" + values.substr(at, end - at) + "\"\n";
            at = end == std::string::npos ? values.size() : end + 1;
        }
    };
    row("Label6", left);
    row("Label7", right);
    return script;
}

TEST_F(Jasko, OffersTheStagesAfterTheDeckAndTheListedGirdersAndRefusesUntilAllIsChosen) {
    const std::string transcript = run(R"(expect jasko.Caption "预应力引起的总内力、次内力图     文件：$PROG/project/Ho1"
expect jasko.Label1.Visible "True"
expect jasko.Combo1.ListCount "2"
expect jasko.Combo1.List(0) " 4"
expect jasko.Combo1.List(1) " 5"
expect jasko.Combo2.ListCount "6"
expect jasko.Combo2.List(2) " 11"
expect jasko.Combo2.List(5) " 24"
expect jasko.Option1(0).Value "False"
expect jasko.Option1(1).Value "False"
click jasko.Command1
choose jasko.Combo1 0
click jasko.Command1
choose jasko.Combo2 0
click jasko.Command1
expect jasko.Picture1.Items "0"
mouse jasko.Picture1 1730 100
expect jasko.Label6(5).Caption "3"
expect jasko.Label6(0).Caption ""
)");
    EXPECT_EQ(transcript, "SHOW jasko\n"
                          "MSGBOX jasko | 计算阶段必须选择！ | 确定\n"
                          "MSGBOX jasko | 主梁号必须选择！ | 确定\n"
                          "MSGBOX jasko | 必须选择显示总预内力或者次预内力！ | 确定\n"
                          "UNLOAD jasko\n");
    // The scales cover both kinds of every listed girder at stages 4 and 5.
    const std::string t = trace();
    EXPECT_EQ(t.substr(0, t.find(" 主梁  1")), "FilePath=" + prog.project() + "\nFileName=Ho1\n");
    EXPECT_NE(t.find(" 主梁 24 每单元累计恒载轴力(KN)   共计  24 个值\nMXmax="), std::string::npos) << t;
    EXPECT_EQ(t.find("GEL0"), std::string::npos) << t;
}

// Girder 11 is the third of the list: its block of .GEL is the third, its block of .JX2 the one
// of girder 11. At node 3 the ends are made one (the mean of the two shears), at node 8, a
// support, they stay apart. A click on the other kind changes the read-out at once and the
// picture at the next 确定.
TEST_F(Jasko, DrawsTheChosenGirderAndStageAndReadsOutTheSectionUnderThePointer) {
    const std::string transcript = run("choose jasko.Combo1 1\nchoose jasko.Combo2 2\nclick jasko.Option1(0)\n"
                                       "click jasko.Command1\npicture jasko.Picture1 total.svg\n"
                                       "mouse jasko.Picture1 1730 100\n" +
                                       read_out("3|-190.361|-55.165|.835", "3|-190.361|-55.165|.835") +
                                       "mouse jasko.Picture1 4250 5000\n" +
                                       read_out("8|321.378|75.384|1.167", "8|321.378|9.94|.653") +
                                       "mouse jasko.Picture1 100 100\n" +
                                       read_out("8|321.378|75.384|1.167", "8|321.378|9.94|.653") +
                                       "mouse jasko.Picture1 1141.5 100\n" +
                                       read_out("|||", "1|54.558|-65.511|.126") +
                                       "mouse jasko.Picture1 10844.25 100\n" +
                                       read_out("25|54.559|65.51|-.125", "|||") +
                                       "click jasko.Option1(1)\nmouse jasko.Picture1 4250 100\n" +
                                       read_out("8|-73.947|-6.633|1.167", "8|-73.947|-5.498|.653") +
                                       "picture jasko.Picture1 unchanged.svg\n"
                                       "click jasko.Command1\npicture jasko.Picture1 secondary.svg\n"
                                       "click jasko.Command2\n");
    EXPECT_EQ(transcript, "SHOW jasko\n");
    expect_picture("total.svg");
    expect_picture("secondary.svg");
    EXPECT_EQ(viewers::testing::saved_drawing(prog, "unchanged.svg"), files::read_file(kData + "/total.svg"));
    const std::string t = trace();
    const size_t chosen = t.find("GEL0    j= 1 \nGEL0    j= 2 \nGEL0    j= 3 \nGEL1     nst0= 1 \n");
    ASSERT_NE(chosen, std::string::npos) << t;
    EXPECT_NE(t.find("GEL1     nst0= 5 \n 主梁 11 每单元左右截面累计恒载剪力(KN)   共计  48 个值\n", chosen), std::string::npos);
    EXPECT_NE(t.find("nst= 5      JJ= 3 \nQY1         TZ1         MX1\n-65.5111  .12589  54.558 \n", chosen),
              std::string::npos) << t;
    EXPECT_NE(t.find("QY2        TZ2         MX2\n-.619931  .12589  .102503 \n", chosen), std::string::npos) << t;
}

// After the service-load combinations the stage list is hidden; without the stage file, or
// with the deck installed in the last stage, it is shown empty. Either way no stage can be
// chosen: the stage refusal, and nothing is drawn.
TEST_F(Jasko, WithoutStagesNothingIsDrawn) {
    struct Case {
        const char* cb2;
        const char* stages;   // the stage file's second record; nullptr: no stage file
        const char* shown;
    } cases[] = {
        {"ZELMAT  运行结果", " 5    5    3", "False"},
        {"YELMAT  运行结果", nullptr, "True"},
        {"YELMAT  运行结果", " 5    5    5", "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cb2) + (c.stages ? c.stages : " -"));
        prog.write_text("project/Ho1.CB2", std::string(c.cb2) + "\n");
        if (c.stages)
            prog.write_text("project/Ho1.0P5", std::string("$$ 分阶段施工数据 $$\n") + c.stages + "   --- 计算阶段数\n");
        else
            fs::remove(prog.project() + "/Ho1.0P5");
        const std::string transcript =
            run(std::string("expect jasko.Combo1.Visible \"") + c.shown + "\"\nexpect jasko.Label1.Visible \"" + c.shown +
                "\"\nexpect jasko.Combo1.ListCount \"0\"\nchoose jasko.Combo2 0\nclick jasko.Option1(1)\n"
                "click jasko.Command1\nexpect jasko.Picture1.Items \"0\"\n");
        EXPECT_EQ(transcript, "SHOW jasko\nMSGBOX jasko | 计算阶段必须选择！ | 确定\nUNLOAD jasko\n");
    }
}

// A result file that is missing or ends early is named in a message as the window loads and
// again at 确定, which then draws nothing and keeps the forces it had (zeros before the first drawing).
TEST_F(Jasko, AMissingOrShortResultFileIsReportedAndNothingIsDrawn) {
    const auto choose = [](const char* girder) {
        return std::string("choose jasko.Combo1 0\nchoose jasko.Combo2 ") + girder +
               "\nclick jasko.Option1(0)\nclick jasko.Command1\nexpect jasko.Picture1.Items \"0\"\n"
               "mouse jasko.Picture1 1730 100\nexpect jasko.Label6(0).Caption \".0\"\n";
    };
    fs::remove(prog.project() + "/Ho1.JX2");
    const std::string missing = "MSGBOX jasko | 文件未找到：" + prog.project() + "/Ho1.JX2 | 确定\n";
    EXPECT_EQ(run(choose("0")), missing + "SHOW jasko\n" + missing + "UNLOAD jasko\n");

    // Half of .GEL: the load ends in a block of the fourth girder, the last one is not there.
    prog.write("project/Ho1.JX2", files::read_file(kData + "/Ho1.JX2"));
    const std::string gel = files::read_file(kData + "/Ho1.GEL");
    prog.write("project/Ho1.GEL", gel.substr(0, gel.size() / 2));
    const std::string transcript = run(choose("5"));
    EXPECT_EQ(transcript, "MSGBOX jasko | 输入超出文件尾：" + prog.project() + "/Ho1.GEL | 确定\nSHOW jasko\n" +
                              "MSGBOX jasko | 文件 " + prog.project() + "/Ho1.GEL 中找不到主梁记录“########  主梁” | 确定\n" +
                              "UNLOAD jasko\n");
}

// The example's chains run afresh give the fixture's results and drawings: the fixture is what
// the engines write today (rewritten with VIEWERS_REGENERATE set).
TEST(JaskoOnTheExample, DrawsWhatTheChainsOfHo1Write) {
    process::testing::ProgramFolder prog;
    const std::string program = prog.copy_program("jasko");
    ASSERT_NE(viewers::testing::run_example_chains(prog, "Ho1", true).find("首次计算压力线结束"), std::string::npos);
    for (const char* ext : {".GEL", ".JX2"})
        EXPECT_EQ(viewers::testing::compare_with_expected(prog.read(std::string("EXAMPLE/Ho1") + ext), kData + "/Ho1" + ext),
                  "");
    const auto r = prog.run(program, {.script = "choose jasko.Combo1 1\nchoose jasko.Combo2 2\nclick jasko.Option1(0)\n"
                                                "click jasko.Command1\npicture jasko.Picture1 total.svg\n"
                                                "click jasko.Option1(1)\nclick jasko.Command1\n"
                                                "picture jasko.Picture1 secondary.svg\n"});
    EXPECT_EQ(r.out, "SHOW jasko\nUNLOAD jasko\n") << r.err;
    for (const char* picture : {"total.svg", "secondary.svg"})
        EXPECT_EQ(viewers::testing::compare_with_expected(viewers::testing::saved_drawing(prog, picture), kData + "/" + picture), "");
}

TEST_F(Jasko, TheLaunchersMenuItemStartsIt) {
    const std::string launcher = prog.copy_program("VYM_6.2");
    const auto r = prog.run(launcher, {.script = "click form1.Command5\nclick form1.Command1(0)\n"
                                                 "click Form2.form2_m80\n"});
    EXPECT_EQ(r.out, prog.expand("SHOW form1\nHIDE form1\nSHOW Form2\nSTART $PROG/jasko normal\nUNLOAD Form2\nUNLOAD form1\n"))
        << r.err;
}

}  // namespace
