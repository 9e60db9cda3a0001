// The launcher's result commands and viewers run as a user runs them: VYM_6.2 in a temporary
// program folder on a project of fixture result files, driven by a script of the script
// desktop. "$PROG" in a script or an expected transcript stands for the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "examples/built_examples.h"
#include "project/project_list.h"
#include "project/text_extract.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Viewers : public ::testing::Test {
protected:
    // The project `name` in the folder `folder`, holding every fixture of the data folder that
    // begins with its name.
    void project(const std::string& name, const std::string& folder, const std::string& data) {
        fs::create_directories(prog / folder);
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string file = e.path().filename().string();
            if (file.starts_with(name)) prog.write(folder + "/" + file, read_bytes(e.path().string()));
        }
        prog.write("GuestTitle", project::project_list_bytes({project::make_entry(name, "测试桥", prog / folder)}));
    }
    std::string run(const std::string& script) {
        const auto r = prog.run(program, {.script = "click form1.Command5\nclick form1.Command1(0)\n" + script});
        exit_status = r.status;
        return r.out + r.err;
    }
    std::string expected(const std::string& transcript) const { return prog.expand(transcript); }
    std::string svg(const std::string& name) const { return read_bytes(prog.script_folder() + "/" + name); }

    process::testing::ProgramFolder prog;
    const std::string program = prog.copy_program("VYM_6.2");
    int exit_status = -1;
};

const std::string kOpened = "SHOW form1\nHIDE form1\nSHOW Form2\n";
const std::string kEnd = "UNLOAD Form2\nUNLOAD form1\n";

TEST_F(Viewers, ProgramCommandsStartFromTheProgramFolder) {
    project("T01", "p", LAUNCHER_RESULTS_TESTDATA);
    prog.write("qorvi", "");
    const std::string transcript = run("click Form2.form2_m11\nclick Form2.form2_m22\nclick Form2.form2_m12\n");
    EXPECT_EQ(transcript, expected(kOpened + "START $PROG/qorvi normal\nSTART $PROG/qorvi hidden\n"
                                             "MSGBOX VYM_6.2 | 程序 $PROG/dalmetorn 无法启动！\\n程序文件不存在 | 确定\n" + kEnd));
    EXPECT_EQ(exit_status, 0);
}

// The text viewer lists the project's girders and sections; "确定" without a choice names the
// list still to be chosen from and shows nothing; "返回" keeps a result file even when its path
// holds ".dat".
TEST_F(Viewers, TextViewerShowsTheChosenBlockAndKeepsResultFiles) {
    project("T01", "r.dat", LAUNCHER_RESULTS_TESTDATA);
    const std::string transcript = run(R"script(
click Form2.form2_m263
expect Form4.Text1.Text "$PROG/r.dat/T01.CB1"
expect Form4.Text3.Text "组合前各计算截面的单项内力"
expect Form4.Label3.Caption "主梁"
expect Form4.Label4.Caption "截面"
expect Form4.Combo1.Visible "False"
expect Form4.Combo3.List(1) "9"
click Form4.Command1
choose Form4.Combo2 1
click Form4.Command1
expect Form4.Text2.Text ""
choose Form4.Combo3 0
click Form4.Command1
expect Form4.Text2.Text " \n              主梁号=   2       计算截面号 =   5\n 单项 2-5 a\n 单项 2-5 b\n"
click Form4.Command2
click Form2.form2_m265
expect Form4.Text2.Text " AUB 1\n AUB 2\n"
click Form4.Command2
)script");
    EXPECT_EQ(transcript, expected(kOpened + "SHOW Form4\n"
                                             "MSGBOX VYM_6.2 | 请先在“主梁”中选择，再按[确定]！ | 确定\n"
                                             "MSGBOX VYM_6.2 | 请先在“截面”中选择，再按[确定]！ | 确定\n"
                                             "UNLOAD Form4\nSHOW Form4\nUNLOAD Form4\n" + kEnd));
    EXPECT_EQ(exit_status, 0);
    EXPECT_FALSE(prog.read("r.dat/T01.CB1").empty());
}

// A failing step shows its log after its message boxes; closing the viewer deletes the log.
TEST_F(Viewers, FailedChainStepShowsItsLogAndItsViewerDeletesIt) {
    project("T01", "p", LAUNCHER_RESULTS_TESTDATA);
    prog.write("hob", "#!/bin/sh\nfolder=$(sed -n 4p GuestTitle | tr -d '\\r')\n"
                      "printf ' section 3: bad data\\r\\n' > \"$folder/HOB.DAT\"\n");
    fs::permissions(prog / "hob", fs::perms::owner_all);
    const std::string transcript = run(R"script(
click Form2.form2_m21
wait show Form4
expect Form4.Text3.Text "程序运行错误信息"
expect Form4.Text2.Text " section 3: bad data\n"
click Form4.Command2
)script");
    EXPECT_EQ(transcript, expected(kOpened + "START $PROG/hob hidden\n"
                                             "MSGBOX VYM_6.2 | HOB.EXE运行出错！\\n再见！ | 确定\n"
                                             "MSGBOX VYM_6.2 | 首次计算出错 | 确定\n"
                                             "SHOW Form4\nUNLOAD Form4\n" + kEnd));
    EXPECT_EQ(prog.read("p/HOB.DAT"), "");
}

// The drawing viewer draws the script fitted to the window, lists the project's drawings and
// switches to another; a line it cannot read (a coordinate of asterisks) is named in a message and
// left out, and the lines after it are drawn.
TEST_F(Viewers, DrawingViewerDrawsSwitchesAndLeavesOutAnUnreadableLine) {
    project("D01", "p", LAUNCHER_VIEWERS_TESTDATA);
    const std::string transcript = run(R"script(
click Form2.form2_m23
run 300
expect Form3.Caption "梁式桥设计计算程序 VYM_6.2                         当前图形文件名： D01MX01.SCR"
expect Form3.File1(1).List(0) "D01MX01.SCR"
expect Form3.File1(1).List(1) "D01QY01.SCR"
picture Form3.Picture1 mx01.svg
click Form3.mymenu36
expect Form3.File1(1).Visible "True"
choose Form3.File1(1) 1
expect Form3.Caption "梁式桥设计计算程序 VYM_6.2                   当前图形文件名： D01QY01.SCR"
picture Form3.Picture1 qy01.svg
click Form3.mymenu38
)script");
    EXPECT_EQ(transcript, expected(kOpened + "HIDE Form2\nSHOW Form3\n"
                                             "MSGBOX VYM_6.2 | 图形文件 $PROG/p/D01QY01.SCR 的第 15 行不能识别，"
                                             "图中未画，其余各行照常画出。 | 确定\n"
                                             "UNLOAD Form3\nSHOW Form2\n" + kEnd));
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(svg("mx01.svg"), read_bytes(std::string(LAUNCHER_VIEWERS_TESTDATA) + "/mx01.svg"));
    EXPECT_EQ(svg("qy01.svg"), read_bytes(std::string(LAUNCHER_VIEWERS_TESTDATA) + "/qy01.svg"));
}

TEST_F(Viewers, DistributionViewDrawsTheInfluenceLinesOfASpan) {
    project("D01", "p", LAUNCHER_VIEWERS_TESTDATA);
    const std::string transcript = run(R"script(
click Form2.L_distri
expect L_Distribution.Caption "梁式桥设计计算程序 VYM_5.3"
expect L_Distribution.Combo1.List(1) "2"
choose L_Distribution.Combo1 0
choose L_Distribution.Combo2 1
click L_Distribution.Command1
picture L_Distribution.Picture1 moment.svg
picture L_Distribution.Picture2 shear.svg
click L_Distribution.Command2
)script");
    EXPECT_EQ(transcript, expected(kOpened + "SHOW L_Distribution modal\nUNLOAD L_Distribution\n" + kEnd));
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(svg("moment.svg"), read_bytes(std::string(LAUNCHER_VIEWERS_TESTDATA) + "/moment.svg"));
    EXPECT_EQ(svg("shear.svg"), read_bytes(std::string(LAUNCHER_VIEWERS_TESTDATA) + "/shear.svg"));
}

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The view on the files that the service-load chain writes for each example: the launcher
// confirms the example (its bundle splits into the step files), the section properties, the
// girder analysis and the live loading run on it, and the view draws the section and the lines
// of every span without a message.
class DistributionViewOfExamples : public Viewers, public ::testing::WithParamInterface<std::string> {};

TEST_P(DistributionViewOfExamples, DrawsEverySpan) {
    const std::string& name = GetParam();
    prog.write("EXAMPLE/" + name + ".000", files::read_file(examples::folder + name + ".000"));
    prog.write("GuestTitle", project::project_list_bytes({project::make_entry(name, name, prog / "EXAMPLE")}));
    ASSERT_EQ(run(""), expected(kOpened + kEnd));
    for (const char* engine : {"hob", "tuz", "wul"}) {
        const auto r = prog.run(prog.copy_program(engine), {.time_limit = std::chrono::seconds(120)});
        ASSERT_EQ(r.status, 0) << engine << "\n" << r.err;
    }
    const int16_t spans = project::read_general_counts(prog / ("EXAMPLE/" + name + ".0AA")).NSPAN_2;
    ASSERT_GT(spans, 0);
    std::string script = "click Form2.L_distri\n";
    for (int16_t t = 0; t < spans; ++t)
        script += "choose L_Distribution.Combo1 " + std::to_string(t) + "\nchoose L_Distribution.Combo2 0\n"
                  "click L_Distribution.Command1\npicture L_Distribution.Picture1 m" + std::to_string(t) +
                  ".svg\npicture L_Distribution.Picture2 q" + std::to_string(t) + ".svg\n";
    EXPECT_EQ(run(script + "click L_Distribution.Command2\n"),
              expected(kOpened + "SHOW L_Distribution modal\nUNLOAD L_Distribution\n" + kEnd));
    // The section drawn is the span's middle node, the first number of its record in .IN1.
    const std::vector<std::string> in1 = prog.read_lines("EXAMPLE/" + name + ".IN1");
    const auto mid = std::find_if(in1.begin(), in1.end(), [](const std::string& l) { return l.find("(MID(I)") != std::string::npos; });
    ASSERT_LT(mid + spans, in1.end());
    for (int16_t t = 0; t < spans; ++t)
        for (const char* box : {"m", "q"}) {
            SCOPED_TRACE(box + std::to_string(t));
            const std::string drawn = svg(box + std::to_string(t) + ".svg");
            EXPECT_EQ(count_of(drawn, "代表截面：" + std::to_string(std::stoi(mid[t + 1])) + "<"), 1u);
            EXPECT_GT(count_of(drawn, "stroke=\"#ffff00\""), 13u);   // the grid (and the outline)
            EXPECT_GE(count_of(drawn, "stroke=\"#00ff00\""), 100u);  // every girder's curve
            EXPECT_GE(count_of(drawn, "stroke=\"#ff0000\""), 100u);  // the chosen girder's curve
        }
}

std::string example_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Examples, DistributionViewOfExamples, ::testing::ValuesIn(examples::built), example_name);

}  // namespace
}  // namespace launcher
