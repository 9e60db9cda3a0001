// vostrigal run as a user runs it, headless, in a temporary program folder.
//
// The example fixtures in testdata/ are the files the viewer reads, as the suite's own engines
// wrote them for the example projects: the service-load chain and the reinforced-concrete
// chain for T01 (T-beam), PLAT (solid slab) and WK3 (arc-bottom box), the prestress chains for
// T02 (precast T girders) and Ho1 (hollow slabs), each run from the launcher in a scratch
// program folder. Their drawings are compared with the SVG files beside them (written anew
// with VIEWERS_REGENERATE set, for maintainers).
//
// A small hand-made project shows the failure marker: a value of 999990 draws the filled
// light red box, 999989.9 a magenta bar to scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"
#include "viewers/testing/example_results.h"

namespace {

namespace fs = std::filesystem;
using process::testing::ProgramFolder;

const std::string kTestdata = VOSTRIGAL_TESTDATA;

class Vostrigal : public ::testing::Test {
protected:
    // The project `name` in the folder "p", holding every fixture that begins with its name.
    void fixture_project(const std::string& name) {
        for (const auto& e : fs::directory_iterator(kTestdata)) {
            const std::string file = e.path().filename().string();
            if (file.starts_with(name + ".")) prog.write("p/" + file, files::read_file(e.path().string()));
        }
        current(name);
    }
    void current(const std::string& name) {
        prog.write("GuestTitle", project::project_list_bytes({project::make_entry(name, "测试桥", prog / "p")}));
    }
    // Runs the viewer on the script; the transcript with the program folder as $PROG.
    std::string run(const std::string& script) {
        const auto r = prog.run(program, {.script = script});
        status = r.status;
        return r.out + r.err;
    }
    std::string svg(const std::string& name) const { return viewers::testing::saved_drawing(prog, name); }
    // Empty when the drawing saved under `name` is the expected one of testdata/.
    std::string compared(const std::string& name) const {
        return viewers::testing::compare_with_expected(svg(name), kTestdata + "/" + name);
    }

    ProgramFolder prog;
    const std::string program = prog.copy_program("vostrigal");
    int status = -1;
};

// ---- A hand-made box girder of two elements, reinforced concrete (.773) ----

// Section 2's top bending steel fails (999990); its bottom bending steel 999989.9 is just
// below the marker and is drawn to scale.
void hand_project(const ProgramFolder& prog, const std::string& rows_a) {
    prog.write_text("p/H.0AA", "手算桥\n 2   M\n 3\n 2\n 3\n 2\n 1\n 1   NG\n各单元弧长 (LL(I),I=1,M):\n  10.0000    10.0000\n");
    prog.write_text("p/H.LD1", "  H 活载影响线加载结果\n (M,NS,NS_2,NI),(NSPAN,NSPAN_2,NTS,NG)\n     2     3     3     3\n"
                               "     2     2     1     1\n ((INF(I,J),J=1,2),I=1,NI)\n     1     1     2     1     3     2\n");
    prog.write_text("p/H.0A7", "a\nb\nLD1, Importance, KQI, Vel, LD2, QREN, LD3, LD1_zd\n 1 1 0 0 0 0 0 0\n依据规范:\n 1  JTG D62-2004\n");
    prog.write_text("p/H.0A3", " 1  BOX \n 0\n 2\n");
    prog.write_text("p/H.CB2", "ZELMAT  运行结果\n");
    prog.write_text("p/H.0A4", "BOX SECTION TYPE\n");
    prog.write_text("p/H.HUL", "h\nh\n 1  箍筋级号\n 10  箍筋直径\n x\n 2  抗弯钢筋级号\n 25  抗弯钢筋直径\n x\n x\n x\n x\n 16  抗裂钢筋直径\n");
    std::string t = "主梁 1\n截面  顶板抗弯    底板抗弯\n(mm2)\n" + rows_a + "\n\n\n由受弯构件正截面和斜截面强度要求决定的钢筋数量\n  主梁 1\n====\nh1\nh2\n";
    t += "  1  5 100 0 500 6 120 0 500\n  2  7 90 0 500 8 110 0 500\n  3  4 150 0 500 3 200 0 500\n";
    t += "\n由受弯构件正截面和斜截面强度要求决定的钢筋数量\n   主梁 1\n====\nh1\nh2\n";
    t += "  1  100 110 120 130 140\n  2  200 210 220 230 240\n  3  300 310 320 330 340\n";
    t += "\n裂缝\n截面  顶板另加纵向钢筋  根数  底板另加纵向钢筋  根数\n(mm2)\n  1 100 2 200 3\n  2 0 0 0 0\n  3 50 1 60 2\n";
    prog.write_text("p/H.773", t);
}

const std::string kHandRows = "  1  500  600  1 2 3 4 5\n  2  999990  999989.9  1 2 3 4 5\n  3  400  300  1 2 3 4 5";

TEST_F(Vostrigal, FailureMarkerDrawsTheBoxAndAValueJustBelowItABar) {
    hand_project(prog, kHandRows);
    current("H");
    const std::string out = run(R"(
expect vostrigal.Caption "图示强度验算结果     文件：$PROG/p/H.773"
expect vostrigal.Combo2.List(0) "1"
click vostrigal.Option1(0)
choose vostrigal.Combo2 0
click vostrigal.Command1
picture vostrigal.Picture1 hand.svg
expect vostrigal.Label3.Caption "抗弯钢筋HRB335 D=25mm"
expect vostrigal.Label4.Caption "抗裂钢筋R235 D=16mm"
mouse vostrigal.Picture1 6000 100
expect vostrigal.Label6(5).Caption " 2  "
expect vostrigal.Label6(0).Caption "  7"
expect vostrigal.Label6(1).Caption "  90 mm"
expect vostrigal.Label7(1).Caption "  110 mm"
expect vostrigal.Label7(2).Caption "  0"
click vostrigal.Command2
)");
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "SHOW vostrigal\nUNLOAD vostrigal\n");
    EXPECT_EQ(compared("hand.svg"), "");
    // Section 2 stands for 5 m to 15 m of the girder: x = 0.15 W + 0.8 W / 20 m × (5 .. 15) with
    // W = 11415. Its top bending steel fills the band of 0.1 H below 0.4 H (H = 5295) with light
    // red; its bottom steel, 999989.9 with MXmax 999990, is a magenta bar 529.5 deep on 0.9 H.
    const std::string drawing = svg("hand.svg");
    EXPECT_NE(drawing.find("<rect x=\"3995.25\" y=\"2118\" width=\"4566\" height=\"529.5\" stroke=\"#ff0000\" "
                           "stroke-width=\"15\" fill=\"#ff0000\"/>"),
              std::string::npos);
    EXPECT_NE(drawing.find("<line x1=\"3995.25\" y1=\"4236\" x2=\"8561.25\" y2=\"4236\" stroke=\"#800080\""),
              std::string::npos);
    // Section 3 stands on the last node: its block ends at the girder's end, 0.95 W.
    EXPECT_NE(drawing.find("<line x1=\"8561.25\" y1=\"2118.21\" x2=\"10844.25\" y2=\"2118.21\""), std::string::npos);
}

// A face without bending bars (a count of 0, its spacing written as 9999 or 0) and stirrups
// not needed (the spacing 9999) read out in words, not as a spacing.
TEST_F(Vostrigal, NoBarsNeededReadsOutInWords) {
    hand_project(prog, kHandRows);
    current("H");
    std::string result = prog.read("p/H.773");
    for (const auto& [row, without] : {std::pair<std::string, std::string>{"  3  4 150 0 500 3 200 0 500", "  3  0 9999 0 500 0 0 0 500"},
                                       {"  3  300 310 320 330 340", "  3  9999 310 320 330 9999"}})
        result.replace(result.find(row), row.size(), without);
    prog.write("p/H.773", result);
    const std::string out = run(R"(
choose vostrigal.Combo2 0
click vostrigal.Option1(0)
click vostrigal.Command1
mouse vostrigal.Picture1 10000 100
expect vostrigal.Label6(5).Caption " 3  "
expect vostrigal.Label6(0).Caption "  0"
expect vostrigal.Label6(1).Caption "  不需钢筋"
expect vostrigal.Label7(0).Caption "  0"
expect vostrigal.Label7(1).Caption "  不需钢筋"
mouse vostrigal.Picture1 6000 100
expect vostrigal.Label6(1).Caption "  90 mm"
click vostrigal.Option1(1)
click vostrigal.Command1
mouse vostrigal.Picture1 10000 100
expect vostrigal.Label6(0).Caption "  不需箍筋"
expect vostrigal.Label6(1).Caption "  310"
expect vostrigal.Label6(4).Caption "  不需箍筋"
)");
    EXPECT_EQ(out, "SHOW vostrigal\nUNLOAD vostrigal\n");
}

// A section whose node has no row in the result is neither drawn nor read out: the labels keep
// what the last section under the mouse wrote.
TEST_F(Vostrigal, SectionWithoutItsRowIsSkipped) {
    hand_project(prog, "  1  500  600  1 2 3 4 5\n  2  700  800  1 2 3 4 5\n  2  400  300  1 2 3 4 5");
    current("H");
    const std::string out = run(R"(
choose vostrigal.Combo2 0
click vostrigal.Option1(0)
click vostrigal.Command1
picture vostrigal.Picture1 skipped.svg
mouse vostrigal.Picture1 2000 100
expect vostrigal.Label6(5).Caption " 1  "
mouse vostrigal.Picture1 10000 100
expect vostrigal.Label6(5).Caption " 1  "
)");
    EXPECT_EQ(out, "SHOW vostrigal\nUNLOAD vostrigal\n");
    // Section 2's block ends at 8561.25; none begins there.
    const std::string drawing = svg("skipped.svg");
    EXPECT_NE(drawing.find("x2=\"8561.25\" y2=\"2118\" stroke=\"#800080\""), std::string::npos);
    EXPECT_EQ(drawing.find("<line x1=\"8561.25\" y1=\"2118\" x2=\"8561.25\""), std::string::npos);
}

TEST_F(Vostrigal, RefusalsAndShortFilesGiveTheirMessages) {
    hand_project(prog, kHandRows);
    current("H");
    std::string out = run("click vostrigal.Command1\nclick vostrigal.Command2\n");
    EXPECT_EQ(out, "SHOW vostrigal\nMSGBOX vostrigal | 主梁号必须选择！ | 确定\nUNLOAD vostrigal\n");

    fs::remove(prog / "p/H.773");
    out = run("choose vostrigal.Combo2 0\nclick vostrigal.Command1\n");
    EXPECT_EQ(out, "SHOW vostrigal\nMSGBOX vostrigal | 强度计算结果文件尚未生成！ | 确定\nUNLOAD vostrigal\n");

    // A result file cut within the stirrup table, which only the girder's reading reaches: the
    // message of the short file, no drawing.
    hand_project(prog, kHandRows);
    const std::string whole = prog.read("p/H.773");
    prog.write("p/H.773", whole.substr(0, whole.find("  2  200 210")));
    out = run("choose vostrigal.Combo2 0\nclick vostrigal.Command1\npicture vostrigal.Picture1 short.svg\n");
    EXPECT_EQ(out, prog.expand("SHOW vostrigal\nMSGBOX vostrigal | 输入超出文件尾：$PROG/p/H.773 | 确定\nUNLOAD vostrigal\n"));
    EXPECT_EQ(svg("short.svg").find("<line"), std::string::npos);

    // Without the live-load file the viewer cannot place a section: it says so and ends.
    fs::remove(prog / "p/H.LD1");
    out = run("");
    EXPECT_EQ(out, prog.expand("MSGBOX vostrigal | 文件未找到：$PROG/p/H.LD1 | 确定\n"));

    // Without a current project.
    fs::remove(prog / "GuestTitle");
    out = run("");
    EXPECT_EQ(out, prog.expand("MSGBOX vostrigal |  找不到项目列表文件 $PROG/GuestTitle，\\n 请先在主控程序中建立或选择项目！ | 确定\n"));
}

// ---- The examples' results ----

struct DisplayCase {
    std::string project;
    int girder;                 // entry of the girder list
    int option;                 // 0 bending, 1 stirrups and torsion
    std::string picture;        // compared with testdata/<picture>
    float mouse_x;              // over a section
    std::vector<std::pair<std::string, std::string>> expected;   // property, value
};

// Every display path: the bending steel with crack-control rows (.773) and without (.SKL, an
// anchorage node in two halves), the stirrup rows of T-beams, slabs and box-like sections, a
// reinforced-concrete box girder with its bending bars beside a pier, and the girder list of
// hollow slabs; each with the read-out of one section.
TEST_F(Vostrigal, DrawsAndReadsOutEveryDisplayOfTheExamples) {
    const DisplayCase cases[] = {
        {"T01", 1, 0, "t01_mx.svg", 6278,
         {{"Label6(5).Caption", " 13  "}, {"Label6(0).Caption", "  2"}, {"Label6(1).Caption", "  881 mm"},
          {"Label7(0).Caption", "  9"}, {"Label7(1).Visible", "False"}, {"Label5(2).Caption", "抗裂钢筋根数"},
          {"Label3.Caption", "抗弯钢筋HRB335 D=25mm"}, {"Label4.Caption", "抗裂钢筋R235 D=12mm"}}},
        {"T01", 0, 1, "t01_qy.svg", 6278,
         {{"Label6(5).Caption", " 13  "}, {"Label5(0).Caption", "腹板箍筋间距mm"}, {"Label6(0).Caption", "  不需箍筋"},
          {"Label4.Caption", "抗扭纵筋HRB335 D=16mm"}, {"Label5(4).Visible", "False"}}},
        {"PLAT", 0, 1, "plat_qy.svg", 6278,
         {{"Label6(5).Caption", " 13  "}, {"Label5(0).Caption", "  箍筋间距mm"}, {"Label5(1).Caption", "抗扭纵筋根数"},
          {"Label3.Caption", "抗剪扭箍筋  I级 D=8mm"}, {"Label4.Caption", "抗扭纵筋   II级 D=12mm"}}},
        {"PLAT", 0, 0, "plat_mx.svg", 6278, {{"Label6(5).Caption", " 13  "}}},
        // Node 8, beside the first pier: the bending bars of the box, 16 at 81 mm.
        {"WK3", 0, 0, "wk3_mx.svg", 4360,
         {{"Label6(5).Caption", " 8  "}, {"Label6(0).Caption", "  16"}, {"Label6(1).Caption", "  81 mm"}}},
        {"WK3", 0, 1, "wk3_qy.svg", 4360,
         {{"Label5(4).Caption", "右下剪箍间距"}, {"Label6(0).Caption", "  不需箍筋"}, {"Label6(4).Caption", "  不需箍筋"},
          {"Label4.Visible", "True"}, {"Label4.Caption", ""}}},
        {"T02", 0, 0, "t02_mx.svg", 4181,
         {{"Label6(5).Caption", " 7  "}, {"Label5(0).Caption", "截面左钢筋根数"}, {"Label5(2).Caption", "截面右钢筋根数"},
          // No top bars on either side of the node: the words, not the placing range's width.
          {"Label6(0).Caption", "  0"}, {"Label6(1).Caption", "  不需钢筋"}, {"Label6(3).Caption", "  不需钢筋"},
          {"Label4.Visible", "False"}, {"Label7(1).Visible", "False"}, {"Label7(3).Visible", "False"}}},
        {"Ho1", 1, 1, "ho1_qy.svg", 4203, {{"Label6(5).Caption", " 7  "}}},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.picture);
        fs::remove_all(prog / "p");
        fixture_project(c.project);
        std::string script = "choose vostrigal.Combo2 " + std::to_string(c.girder) + "\nclick vostrigal.Option1(" +
                             std::to_string(c.option) + ")\nclick vostrigal.Command1\npicture vostrigal.Picture1 " +
                             c.picture + "\nmouse vostrigal.Picture1 " + std::to_string(c.mouse_x) + " 100\n";
        for (const auto& [property, value] : c.expected)
            script += "expect vostrigal." + property + " \"" + value + "\"\n";
        const std::string out = run(script);
        EXPECT_EQ(out, "SHOW vostrigal\nUNLOAD vostrigal\n");
        EXPECT_EQ(compared(c.picture), "");
    }
}

// Hollow slabs offer the girders of G_NUMBER; the second is the second block of the result.
// At an anchorage node of a box-like girder the stirrup display traces the two rows it draws.
TEST_F(Vostrigal, HollowSlabsOfferTheirGirderListAndTraceAnchorageRows) {
    fixture_project("Ho1");
    const std::string out = run(R"(
expect vostrigal.Combo2.ListCount "6"
expect vostrigal.Combo2.List(2) "11"
expect vostrigal.Combo2.List(5) "24"
choose vostrigal.Combo2 1
click vostrigal.Option1(1)
click vostrigal.Command1
)");
    EXPECT_EQ(out, "SHOW vostrigal\nUNLOAD vostrigal\n");
    const std::vector<std::string> trace = prog.read_lines("p/a.dat");
    const auto anchorage = std::find_if(trace.begin(), trace.end(), [](const std::string& l) { return l.starts_with("inf1="); });
    ASSERT_NE(anchorage, trace.end());
    EXPECT_TRUE(anchorage[1].starts_with("Qs1(i)=")) << anchorage[1];
    EXPECT_TRUE(anchorage[2].starts_with("Qs1(i+1)=")) << anchorage[2];
}

// The launcher's menu items start the viewer on the examples' results, or say which menu
// serves the project.
TEST_F(Vostrigal, LauncherMenuItemsStartItOrRefuse) {
    const std::string launcher = prog.copy_program("VYM_6.2");
    struct Case {
        std::string project, item, answer;
    };
    const Case cases[] = {
        {"T01", "form2_m33", "START $PROG/vostrigal normal"},
        {"T01", "form2_m71", "MSGBOX VYM_6.2 | 这是一个钢筋混凝土梁，\\n请选择菜单 [普通配筋]\\[配筋计算结果图示] | 确定"},
        {"T02", "form2_m71", "START $PROG/vostrigal normal"},
        {"T02", "form2_m33", "MSGBOX VYM_6.2 | 这是一个预应力梁，\\n请选择菜单 [预应力生成图形]\\[强度验算结果图] | 确定"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project + " " + c.item);
        fs::remove_all(prog / "p");
        fixture_project(c.project);
        const auto r = prog.run(launcher, {.script = "click form1.Command5\nclick form1.Command1(0)\nclick Form2." + c.item +
                                                     "\n"});
        EXPECT_EQ(r.out, prog.expand("SHOW form1\nHIDE form1\nSHOW Form2\n" + c.answer + "\nUNLOAD Form2\nUNLOAD form1\n"))
            << r.err;
    }
    // Without its strength result the prestressed girder's item names the missing file.
    fs::remove(prog / "p/T02.SKL");
    const auto r = prog.run(launcher, {.script = "click form1.Command5\nclick form1.Command1(0)\nclick Form2.form2_m71\n"});
    EXPECT_NE(r.out.find(prog.expand("预应力梁的强度检算结果文件 $PROG/p/T02.SKL 尚未生成！")), std::string::npos) << r.out;
}

// The trace file of the last start in the project folder.
TEST_F(Vostrigal, WritesItsTraceFile) {
    hand_project(prog, kHandRows);
    current("H");
    run("choose vostrigal.Combo2 0\nclick vostrigal.Command1\n");
    const std::vector<std::string> trace = prog.read_lines("p/a.dat");
    const std::vector<std::string> head(trace.begin(), trace.begin() + std::min<size_t>(trace.size(), 12));
    EXPECT_EQ(head, (std::vector<std::string>{
                        " vostrig.FRm", "", "GuestHouse=" + prog / "p", "FileName=H", "SECTION=BOX",
                        "form ----- IANN= 3 ", "CB2CB2=ZELMAT", "IANN= 3 ", "MXmax= 999990 ", "QYmax= 5 ",
                        "TZmax= 0 ", "NI= 3 "}));
}

}  // namespace
