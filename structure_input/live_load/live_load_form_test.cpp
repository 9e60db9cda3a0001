// The live load window and the windows it opens as the user meets them: qorvi run under the
// script desktop on a project whose earlier steps are done (the live load step is open).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/text/vb_array.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/test_support.h"
#include "structure_input/live_load/gradient_form.h"
#include "structure_input/live_load/live_load_file.h"
#include "structure_input/live_load/live_load_form.h"
#include "structure_input/live_load/vehicle_form.h"
#include "structure_input/loads/loads_test_support.h"

namespace qorvi {
namespace {

using test::click;
using test::enter;
using test::expect;
using test::type;

const std::string W = "j_可变荷载.";
const std::string G = "j_竖向温度.";
const std::string P1 = "j_集中力.";
const std::string P2 = "j_集中力1.";
const std::string V = "j_特种车辆.";
const std::string kOpen = click("b_menu.Command7");
const std::string kMagenta = "16711935", kYellow = "65535", kBlack = "0";

const std::string kTitle = "0A7 File " + std::string(53, '@');
const std::string kHeader = "LD1, Importance, KQI, Vel, LD2, QREN, LD3, LD1_zd";
const std::string kCodeRecord = "    --- =0 依据老公路规范 JTJ 023_85    =1 依据新公路规范 JTG D62-2004";

std::string msgbox(const std::string& text) { return test::msgbox(text, "qorvi"); }
std::string run(int ms) { return "run " + std::to_string(ms) + "\n"; }

class LiveLoadWindow : public ::testing::Test {
protected:
    using Run = test::QorviProgram::Run;

    LiveLoadWindow() {
        qorvi.guest_title(project);
        test::write_file(project + "/A01.0A1",
                         test::read_file(std::string(SUITE_SOURCE_DIR) +
                                         "/structure_input/girder_line/elevation/testdata/constant.0A1"));
        for (const char* ext : {".0A2", ".0A4", ".0A5", ".0A6"}) test::write_file(project + "/A01" + ext, "x\r\n");
        section_kind("BOX ");
    }
    void section_kind(const std::string& code) { test::write_file(project + "/A01.0A3", " 0   " + code + "\r\n"); }
    Run run_script(const std::string& script) { return qorvi.run(script); }
    std::string file(const std::string& ext) const { return test::read_file(project + "/A01" + ext); }
    void write_0A7(const std::vector<std::string>& lines) { test::write_file(project + "/A01.0A7", test::records(lines)); }
    static void no_failures(const Run& r) {
        EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
        EXPECT_EQ(r.status, 0);
    }

    test::QorviProgram qorvi;
    std::string project = qorvi.project;
};

TEST_F(LiveLoadWindow, FirstEntryFlashesUntilChosenAndWritesTheModel2Defaults) {
    const std::string script =
        kOpen + expect(W + "Command2.Enabled", "False") + expect(W + "Command1.Visible", "False") +
        expect(W + "Text8.Text", "60") + expect(W + "Text3.Text", "-20") + expect(W + "Text6.Text", "") +
        // The vehicle frame flashes from the start, magenta and yellow in turn, every 100 ms.
        expect(W + "Frame1.ForeColor", kMagenta) + run(100) + expect(W + "Frame1.ForeColor", kYellow) + run(100) +
        expect(W + "Frame1.ForeColor", kMagenta) + click(W + "Option2(2)") + expect(W + "Frame1.ForeColor", kBlack) +
        expect(W + "Timer1.Enabled", "False") + expect(W + "Text10.HasFocus", "True") + run(300) +
        expect(W + "Frame1.ForeColor", kBlack) + expect(W + "Frame4.Visible", "False") +
        expect(W + "Frame2.Visible", "True") + enter(W + "Text10") + expect(W + "Text8.HasFocus", "True") +
        // Enter in the speed box with a vehicle class that has trailers: the trailer frame flashes.
        enter(W + "Text8") + expect(W + "Text8.HasFocus", "True") + expect(W + "Frame2.ForeColor", kMagenta) + run(100) +
        expect(W + "Frame2.ForeColor", kYellow) + click(W + "Option3(2)") + expect(W + "Frame2.ForeColor", kBlack) +
        click(W + "Option6(1)") + type(W + "Text6", "1.15") + enter(W + "Text4") +
        expect(W + "Frame3.ForeColor", kMagenta) +
        // Choosing model 2 fills the default curves and opens the gradient window.
        click(W + "Option1(2)") + expect(W + "Frame3.ForeColor", kBlack) + expect(G + "Text4(0).Text", "3") +
        expect(G + "Text4(2).Text", ".1  .3  ") + expect(G + "Text4(4).Text", "14.0  5.5  .0  ") +
        expect(G + "Text4(10).Text", "-7.0  -2.75  .0  ") + expect(G + "Text4(1).Visible", "False") +
        expect(G + "Command2.Enabled", "False") + expect(W + "Command2.Enabled", "False") + click(G + "Command1") +
        expect(G + "Command2.Enabled", "True") + expect(W + "Command2.Enabled", "False") + click(G + "Command2") +
        expect(W + "Command2.Enabled", "True") + click(W + "Command2") + expect("b_menu.Command8.Enabled", "True");
    const Run r = run_script(script);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(r.starting("UNLOAD j_可变荷载").size(), 1u);
    const std::vector<std::string> expected = {
        kTitle, "Live Load", kHeader, " 20  1  1  60  100  3.5  0  1.15 ", "WIND, AH, NP, THEIGHT, TLOW, TCON",
        " 0  1  0  25 -20 -10 ", "Vertical temperature grade", " 2 ", " 3 ", " .1  .3 ", " 14  5.5  0 ", " 3 ",
        " .1  .3 ", "-7 -2.75  0 ", "依据规范:", "1" + kCodeRecord};
    EXPECT_EQ(file(".0A7"), test::records(expected));
    EXPECT_NE(file(".000").find(file(".0A7")), std::string::npos);
}

TEST_F(LiveLoadWindow, ConfirmationRefusalsWriteNothing) {
    struct Case {
        const char* what;
        std::string steps, message;
    };
    const std::string ready = click(W + "Option1(0)") + click(G + "Command1") + click(G + "Command2");
    const Case cases[] = {
        {"speed", ready + type(W + "Text6", "1") + type(W + "Text8", "") + click(W + "Option6(0)"), "设计车速未输入！"},
        {"crowd", ready + type(W + "Text1", ""), "人群荷载密度未输入！"},
        // The boxes without a design text name themselves and their range.
        {"increase factor", ready, "汽车荷载增大系数未输入！请输入 0 至 5 之间的数（汽车荷载不增大时输入 1）"},
        {"shrinkage", ready + type(W + "Text6", "1") + type(W + "Text4", ""),
         "混凝土收缩折算温降未输入！请输入 -100 至 0 之间的数"},
        // Every box within its range, counts whole.
        {"half a lane", ready + type(W + "Text6", "1") + click(W + "Option6(0)") + type(W + "Text10", "2.5"),
         " 此处应输入整数，请检查、修改输入： 2.5"},
        {"a falling rise", ready + type(W + "Text6", "1") + click(W + "Option6(0)") + type(W + "Text2", "-5"),
         " 输入的数超出范围（0 至 100），请重新输入！"},
        {"a rising fall", ready + type(W + "Text6", "1") + click(W + "Option6(0)") + type(W + "Text3", "20"),
         " 输入的数超出范围（-100 至 0），请重新输入！"},
        {"an emptied barrier", ready + type(W + "Text6", "1") + click(W + "Option6(0)") + type(W + "Text5", ""),
         " 未输入数据！请输入一个数！"},
        {"a speed of nothing", ready + type(W + "Text6", "1") + click(W + "Option6(0)") + type(W + "Text8", "0"),
         " 输入的数超出范围（10 至 200），请重新输入！"},
        {"code edition", ready + type(W + "Text6", "1") + click(W + "Option2(2)"), "内力计算依据的规范必须选择！"},
        // 公路-II shows the importance frame and asks for a factor.
        {"importance", ready + type(W + "Text6", "1") + click(W + "Option6(1)") + click(W + "Option2(8)") +
                           expect(W + "Frame4.Visible", "True") + expect(W + "Frame2.Visible", "False"),
         "采用 公路-I 或者 公路-II 荷载，必须对结构重要性系数进行选择!"},
        // A factor chosen for 公路-I does not survive a class without the frame.
        {"importance reset", ready + type(W + "Text6", "1") + click(W + "Option6(1)") + click(W + "Option2(7)") +
                                 click(W + "Option4(0)") + click(W + "Option2(0)") + click(W + "Option2(7)") +
                                 expect(W + "Option4(0).Value", "False"),
         "采用 公路-I 或者 公路-II 荷载，必须对结构重要性系数进行选择!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Run r = run_script(kOpen + c.steps + click(W + "Command2"));
        no_failures(r);
        EXPECT_EQ(r.messages(), std::vector<std::string>{msgbox(c.message)});
        EXPECT_FALSE(std::filesystem::exists(project + "/A01.0A7"));
    }
    // Without the increase factor the focus goes to its box after the message.
    const Run r = run_script(kOpen + ready + click(W + "Command2") + expect(W + "Text6.HasFocus", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages().size(), 1u);

    // Solid slabs refuse the top slab models.
    section_kind("PLAT");
    const Run slab = run_script(kOpen + click(W + "Option1(1)") + expect(W + "Option1(1).Value", "True") +
                                click(W + "Option1(3)") + expect(G + "Text4(11).Visible", "True"));
    no_failures(slab);
    EXPECT_EQ(slab.messages(),
              std::vector<std::string>{msgbox("实心板桥不能采用此竖向温度曲线模式，请选择第 3、4 温度曲线模式")});
}

// A stored file: 公路-I with importance 1.1 under the new edition, a special vehicle of three
// axles, 31 deck forces and gradient model 3.
std::vector<std::string> stored_file() {
    std::vector<std::string> lines = {kTitle, "Live Load", kHeader, " 3  1.1  2  80  0  3.5  1  1 ",
                                      "WIND, AH, NP, THEIGHT, TLOW, TCON", " 0  1  31  25 -20 -10 ",
                                      "特种车辆的顺桥向轴数", " 3 ", "轴距", "1.4000  6.0000  ", "轴重",
                                      "300.0000  300.0000  450.0000  ", "特种车辆的横桥向轮数", " 2 ", "轮距",
                                      "1.8000  ", "PLOAD"};
    for (int i = 1; i <= 31; ++i) lines.push_back(" " + std::to_string(i) + "  0  100 ");
    const std::vector<std::string> rest = {"Vertical temperature grade", " 3 ", " 3 ", " .1  .3 ", " 14  5.5  0 ",
                                           " 2 ", " .2 ", " 1  0 ", " 2 ", " .1 ", "-7  0 ", " 2 ", " .2 ",
                                           "-1  0 ", "依据规范:", "1" + kCodeRecord};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

TEST_F(LiveLoadWindow, ReopeningCascadesThroughTheStoredChoicesAndKeepsTheForces) {
    write_0A7(stored_file());
    const std::string forces_page2 = type(P2 + "Text1(1)", "32") + type(P2 + "Text2(1)", "0") +
                                     type(P2 + "Text3(1)", "100") + type(P2 + "Text1(2)", "33") +
                                     type(P2 + "Text2(2)", "-1") + type(P2 + "Text3(2)", "80");
    const std::string script =
        // The special vehicle option opens its window at once, filled from the file.
        kOpen + expect(V + "Text1.Text", "3") + expect(V + "Text2.Text", "1.4  6.  ") +
        expect(V + "Text3.Text", " 2*300.  450.  ") + expect(V + "Text5.Text", "1.8  ") + click(V + "Command2") +
        // Then the gradient window of model 3.
        expect(G + "Text4(1).Text", "2") + expect(G + "Text4(3).Text", ".2  ") +
        expect(G + "Text4(4).Text", "14.0  5.5  .0  ") + expect(W + "Option1(3).Value", "True") +
        expect(W + "Option4(0).Value", "True") + expect(W + "Frame4.Visible", "True") +
        expect(W + "Frame2.Visible", "False") + expect(W + "Option6(1).Value", "True") +
        expect(W + "Option5(1).Value", "True") + expect(W + "Text12.Text", "31") + expect(W + "Text8.Text", "80") +
        expect(W + "Command2.Enabled", "True") + expect(W + "Frame1.ForeColor", kBlack) + run(300) +
        expect(W + "Frame1.ForeColor", kBlack) +
        // Two more forces: the 31 stored ones stay, the pages show them, the new rows are empty.
        type(W + "Text12", "33") + enter(W + "Text12") + expect(P1 + "Text1(29).Text", "30") +
        expect(P1 + "Command1.Enabled", "True") + expect(P1 + "Command2.Enabled", "False") + click(P1 + "Command1") +
        click(P1 + "Command2") + expect(P2 + "Label1(1).Caption", "   31") + expect(P2 + "Text1(0).Text", "31") +
        expect(P2 + "Text1(1).Text", "") + expect(P2 + "Label1(4).Visible", "False") +
        expect(P2 + "Command1.Enabled", "False") + enter(P2 + "Text1(0)") + expect(P2 + "Text1(1).HasFocus", "True") +
        type(P2 + "Text1(1)", "32") + enter(P2 + "Text1(1)") + enter(P2 + "Text1(2)") +
        type(P2 + "Text1(2)", "33") + enter(P2 + "Text1(2)") + expect(P2 + "Text2(0).HasFocus", "True") +
        click(P2 + "Text1(0)") + type(P2 + "Text3(2)", "") +
        // The button is only enabled by Enter in the last force box.
        type(P2 + "Text3(2)", "80") + enter(P2 + "Text3(2)") + expect(P2 + "Command1.Enabled", "True") +
        click(P2 + "Command1") + forces_page2 + click(P2 + "Command1") + click(P2 + "Command2") +
        expect(W + "Text2.HasFocus", "True") + click(W + "Command2");
    const Run r = run_script(script);
    no_failures(r);
    EXPECT_EQ(r.messages(), std::vector<std::string>{msgbox("第 32 个集中力相对桥梁中线偏心未输入！")});
    const std::vector<std::string> shows = r.starting("SHOW");
    const std::vector<std::string> expected_shows = {"SHOW b_menu", "SHOW j_特种车辆 modal", "SHOW j_竖向温度",
                                                     "SHOW j_可变荷载", "SHOW j_集中力 modal", "SHOW j_集中力1"};
    EXPECT_EQ(shows, expected_shows);

    std::vector<std::string> expected = stored_file();
    expected[5] = " 0  1  33  25 -20 -10 ";
    // Each force in 14-column zones.
    auto zoned = [](const std::string& a, const std::string& b, const std::string& c) {
        return a + std::string(14 - a.size(), ' ') + b + std::string(14 - b.size(), ' ') + c;
    };
    for (int i = 1; i <= 31; ++i) expected[16 + i] = zoned(" " + std::to_string(i) + " ", " 0 ", " 100 ");
    expected.insert(expected.begin() + 48, {zoned(" 32 ", " 0 ", " 100 "), zoned(" 33 ", "-1 ", " 80 ")});
    EXPECT_EQ(file(".0A7"), test::records(expected));
}

// A curve not entered yet comes up as JTG D60-2004 4.3.10 gives it for this deck: 80 mm of
// asphalt (20 kN/m³) lies between the table's 50 mm (T1 20, T2 6.7) and 100 mm (14, 5.5) rows:
// T1 = 20 - 0.6 × 6 = 16.4, T2 = 6.7 - 0.6 × 1.2 = 5.98; the girder is 2 m deep, so A = 300 mm;
// the negative curve is -0.5 times the positive one. The notes say what the boxes take.
TEST_F(LiveLoadWindow, CurvesNotEnteredYetComeUpAsTheCodeGivesThemForTheDeck) {
    test::write_file(project + "/A01.0A6", test::records(test::twenty_element_dead_load()));
    const std::string note =
        "JTG D60-2004 第 4.3.10 条（80 mm 沥青混凝土铺装）：梁顶 T1 = 16.4°Ｃ，梁顶以下 100 mm 处 T2 = 5.98°Ｃ，"
        "再向下 A = 300 mm 处为 0；负温差为正温差乘以 -0.5";
    // Two segments: the upper one the code's curve, the lower one 0 °C up to the girder bottom.
    const Run segments = run_script(
        kOpen + click(W + "Option1(3)") + expect(G + "Text4(0).Text", "3") + expect(G + "Text4(2).Text", ".1  .3  ") +
        expect(G + "Text4(4).Text", "16.4  5.98  .0  ") + expect(G + "Text4(1).Text", "2") +
        expect(G + "Text4(3).Text", ".1  ") + expect(G + "Text4(5).Text", ".0  .0  ") +
        expect(G + "Text4(10).Text", "-8.2  -2.99  .0  ") +
        expect(G + "Label6(0).Caption",
               "上段、下段各为一条折线：点数 2 至 20；间距为由上而下相邻两点的距离(m)，共 点数-1 个；温度为由上而下各点的温度(°Ｃ)，"
               "共 点数 个。下段的最后一点在梁底，两段之间直线内插。") +
        expect(G + "Label6(1).Caption", note) + click(G + "Command1") + click(G + "Command2") +
        click(W + "Option2(2)") + click(W + "Option3(2)") + click(W + "Option6(0)") + type(W + "Text6", "1") +
        click(W + "Command2"));
    no_failures(segments);
    EXPECT_TRUE(segments.messages().empty()) << testing::PrintToString(segments.messages());
    const std::vector<std::string> curves = {"Vertical temperature grade", " 3 ", " 3 ", " .1  .3 ", " 16.4  5.98  0 ",
                                             " 2 ", " .1 ", " 0  0 ", " 3 ", " .1  .3 ", "-8.2 -2.99  0 ", " 2 ",
                                             " .1 ", " 0  0 ", "依据规范:"};
    EXPECT_NE(file(".0A7").find(test::records(curves)), std::string::npos) << file(".0A7");

    // A file of the top face model: choosing one curve offers the code's curve, where the
    // window showed counts of 0.
    test::write_file(project + "/A01.0A7",
                     test::records({kTitle, "Live Load", kHeader, " 20  1  2  60  100  3.5  0  1 ",
                                    "WIND, AH, NP, THEIGHT, TLOW, TCON", " 0  1  0  25 -20 -10 ",
                                    "Vertical temperature grade", " 0 ", " 20           -10 ", "依据规范:",
                                    "0" + kCodeRecord}));
    const Run one = run_script(kOpen + expect(G + "Label6(0).Caption", "输入顶板顶面的温度(°Ｃ)，一个数。") +
                               expect(G + "Label6(1).Visible", "False") + "close j_竖向温度\n" + click(W + "Option1(2)") +
                               expect(G + "Text4(0).Text", "3") + expect(G + "Text4(4).Text", "16.4  5.98  .0  ") +
                               expect(G + "Text4(6).Text", "3") + expect(G + "Text4(10).Text", "-8.2  -2.99  .0  ") +
                               expect(G + "Label6(1).Visible", "True") + expect(G + "Label6(1).Caption", note));
    no_failures(one);

    // Curves entered are kept: the stored upper segments stand as one curve.
    write_0A7(stored_file());
    const Run kept = run_script(kOpen + click(V + "Command2") + "close j_竖向温度\n" + click(W + "Option1(2)") +
                                expect(G + "Text4(4).Text", "14.0  5.5  .0  ") +
                                expect(G + "Text4(10).Text", "-7.0  .0  "));
    no_failures(kept);
}

TEST_F(LiveLoadWindow, OlderFileIsReadAndWrittenBackInTheCurrentLayout) {
    // Written before the increase factor and the code edition, under a lower-case extension;
    // 汽-20 has no importance factor, whatever the file holds.
    test::write_file(project + "/A01.0a7",
                     test::records({"old", "Live Load", "LD1, Importance, KQI, Vel, LD2, QREN, LD3",
                                    " 20  1.1  2  60  100  3.5  0 ", "WIND", " 0  1  0  25 -20 -10 ",
                                    "Vertical temperature grade", " 0 ", " 20            -10 "}));
    const Run r = run_script(kOpen + expect(G + "Text4(0).Text", "20") + expect(G + "Text4(6).Text", "-10") +
                             expect(G + "Text4(2).Visible", "False") + expect(W + "Frame4.Visible", "False") +
                             expect(W + "Option2(2).Value", "True") + expect(W + "Option3(2).Value", "True") +
                             expect(W + "Option6(0).Value", "True") + expect(W + "Text6.Text", "1") +
                             click(W + "Command2"));
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_FALSE(std::filesystem::exists(project + "/A01.0a7"));
    const std::vector<std::string> expected = {
        kTitle, "Live Load", kHeader, " 20  1  2  60  100  3.5  0  1 ", "WIND, AH, NP, THEIGHT, TLOW, TCON",
        " 0  1  0  25 -20 -10 ", "Vertical temperature grade", " 0 ", " 20           -10 ", "依据规范:",
        "0" + kCodeRecord};
    EXPECT_EQ(file(".0A7"), test::records(expected));
}

TEST_F(LiveLoadWindow, ForceCountsBeyondTheTableAreRefused) {
    const Run r = run_script(kOpen + type(W + "Text12", "61") + enter(W + "Text12") + type(W + "Text12", "-1") +
                             enter(W + "Text12") + type(W + "Text12", "2") + enter(W + "Text12") +
                             expect(P1 + "Label1(3).Visible", "False") + expect(P1 + "Text1(0).Text", "") +
                             type(P1 + "Text1(0)", "1") + type(P1 + "Text3(1)", "5") + enter(P1 + "Text3(1)") +
                             click(P1 + "Command1") + type(P1 + "Text2(0)", "0") + type(P1 + "Text3(0)", "60") +
                             type(P1 + "Text1(1)", "-2.5") + type(P1 + "Text2(1)", "0") + click(P1 + "Command1") +
                             expect(P1 + "Text1(1).HasFocus", "True") + type(P1 + "Text1(1)", "100.5") +
                             click(P1 + "Command1") + type(P1 + "Text1(1)", "100") +
                             type(P1 + "Text2(1)", "-60") + click(P1 + "Command1") +
                             expect(P1 + "Text2(1).HasFocus", "True") + expect(P1 + "Command2.Enabled", "False"));
    no_failures(r);
    const std::vector<std::string> expected = {msgbox(std::string(" 桥面永久性集中力的个数必须在 0 至 60 之间！请重新输入")),
                                               msgbox(std::string(" 桥面永久性集中力的个数必须在 0 至 60 之间！请重新输入")),
                                               msgbox("第 1 个集中力相对桥梁中线偏心未输入！"),
                                               msgbox("第 2 个集中力的纵坐标 输入的数超出范围（0 至 100），请重新输入！"),
                                               msgbox("第 2 个集中力的纵坐标 输入的数超出范围（0 至 100），请重新输入！"),
                                               msgbox(" 输入的数超出范围（-50 至 50），请重新输入！")};
    EXPECT_EQ(r.messages(), expected);
}

// A deck force beyond the 100 m girder in the file (5000 m typed for 50.00) is refused with the
// file, its record and the girder's range when the window opens, which then takes nothing of the
// file; the window writes nothing unasked. At the girder's end (100 m) the file is read.
TEST_F(LiveLoadWindow, AForceBeyondTheGirderInTheFileIsRefused) {
    struct Case {
        const char* coordinate;
        bool refused;
    };
    const std::string refusal = "MSGBOX qorvi |  文件 " + project + "/A01.0A7 的数据不完整或有误，无法读入：\\n 活载文件第 19 个记录有误：集中力纵坐标 5000 不在 0 至 100 之间\\n 请重新输入可变荷载数据！ | 确定";
    // A file that is read opens the special vehicle and the gradient windows first.
    const std::string read_windows = click(V + "Command2") + "close j_竖向温度\n";
    for (const Case& c : {Case{"5000", true}, Case{"100", false}}) {
        std::vector<std::string> lines = stored_file();
        lines[18] = std::string(" ") + c.coordinate + "  0  100 ";
        write_0A7(lines);
        const Run r = run_script(kOpen + (c.refused ? "" : read_windows) + "close j_可变荷载\n");
        std::vector<std::string> named;
        for (const std::string& m : r.starting("MSGBOX"))
            if (m.find("A01.0A7") != std::string::npos) named.push_back(m);
        EXPECT_EQ(named, c.refused ? std::vector<std::string>{refusal} : std::vector<std::string>{}) << c.coordinate;
        EXPECT_EQ(file(".0A7"), test::records(lines)) << c.coordinate;
    }
}

TEST_F(LiveLoadWindow, GradientIsStoredOnlyWhenEveryBoxPasses) {
    const std::string model3 = click(W + "Option1(3)");
    auto fill = [](const std::vector<std::string>& texts) {
        std::string s;
        for (size_t q = 0; q < texts.size(); ++q) s += type(G + "Text4(" + std::to_string(q) + ")", texts[q]);
        return s;
    };
    const std::vector<std::string> good = {"4", "2", ".1 .1 .1", ".2", "14 8 4 0", "1 0",
                                           "3", "2", ".1 .2", ".15", "-7 -2 0", "-1 0"};
    struct Case {
        const char* what;
        std::vector<std::string> boxes;
        std::string message;
    };
    std::vector<Case> cases = {
        {"one point", good, std::string(" 温度曲线点数必须在 2 至 20 之间！请重新输入")},
        {"21 points", good, std::string(" 温度曲线点数必须在 2 至 20 之间！请重新输入")},
        {"lower spacings", good, " 输入的下段曲线点间距个数应为：曲线点数 - 1 ！请重新输入"},
        {"empty spacing", good, " 温度曲线点间距未输入！"},
        {"negative temperatures", good, " 输入的下段曲线温度个数应等于曲线点数 ！请重新输入"},
        {"51 values", good, " 输入数据个数超过 50 个，请检查、修改输入"},
        {"a fraction of a point", good, " 此处应输入整数，请检查、修改输入： 3.5"},
        {"an upper temperature beyond any deck", good, " 输入的数超出范围（-60 至 60），请重新输入！"},
        {"a lower temperature beyond any deck", good, " 输入的数超出范围（-60 至 60），请重新输入！"},
    };
    cases[0].boxes[7] = "1";
    cases[0].boxes[9] = " ";
    cases[1].boxes[0] = "21";
    cases[2].boxes[3] = ".2 .3";
    cases[3].boxes[3] = "";
    cases[4].boxes[11] = "-1 0 0";
    cases[5].boxes[4] = "51*1";
    cases[6].boxes[6] = "3.5";
    cases[7].boxes[4] = "14 8 4 1e30";
    cases[8].boxes[11] = "-61 0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refused: nothing stored, so the reopened window shows the counts of before (the code's
        // curve offered when the model was chosen); the close box asks before it drops what was
        // typed.
        const Run r = run_script(kOpen + model3 + fill(c.boxes) + click(G + "Command1") +
                                 expect(G + "Command2.Enabled", "False") + "close j_竖向温度\n" + click(W + "Command3") +
                                 expect(G + "Text4(0).Text", "3") + expect(G + "Text4(7).Text", "2"));
        no_failures(r);
        EXPECT_EQ(r.messages(), (std::vector<std::string>{
                                    msgbox(c.message), test::msgbox(std::string(kDropEditsQuestion), "输入竖向温度梯度", "yes")}));
    }
    // Accepted: the counts and lists together; four lower points store three spacings.
    const Run r = run_script(kOpen + model3 + fill(good) + click(G + "Command1") + expect(G + "Command2.Enabled", "True") +
                             "close j_竖向温度\n" + click(W + "Command3") + expect(G + "Text4(0).Text", "4") +
                             expect(G + "Text4(2).Text", ".1  .1  .1  ") + expect(G + "Text4(9).Text", ".15  ") +
                             expect(G + "Text4(4).Text", "14.0  8.0  4.0  .0  "));
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
}

TEST_F(LiveLoadWindow, SpecialVehicleIsStoredOnlyWhenEveryBoxPasses) {
    auto vehicle = [](const std::string& axles, const std::string& spacing, const std::string& loads,
                      const std::string& wheels, const std::string& wheel_spacing) {
        return type(V + "Text1", axles) + type(V + "Text2", spacing) + type(V + "Text3", loads) +
               type(V + "Text4", wheels) + type(V + "Text5", wheel_spacing) + click(V + "Command1");
    };
    const std::string script =
        kOpen + click(W + "Option5(1)") + vehicle("3", "1.4 6", "300 300 450", "2", "1.8") +
        vehicle("2.5", "1.4 6", "300 300 450", "2", "1.8") + vehicle("3", "1.4 0", "300 300 450", "2", "1.8") +
        vehicle("3", "1.4 6", "300 300 -450", "2", "1.8") + vehicle("1", " ", "300", "2", "1.8") + vehicle("81", "80*1", "81*1", "2", "1.8") +
        vehicle("4", "1 2 3", "1 1 1 1", "18", "17*1") + vehicle("2", "1", "100 100", "1", " ") +
        vehicle("4", "1 2 3 4", "1 1 1 1", "2", "1.8") + vehicle("4", "1 2 3", "1 1 1", "2", "1.8") +
        vehicle("4", "1 2 3", "1 1 1 1", "2", "1 2") + vehicle("4", "", "1 1 1 1", "2", "1 2") + click(V + "Command2") +
        click(W + "Option6(0)") + type(W + "Text6", "1") + click(W + "Option1(0)") + click(G + "Command1") +
        click(G + "Command2") + click(W + "Command2");
    const Run r = run_script(script);
    no_failures(r);
    const std::vector<std::string> expected = {
        msgbox(" 此处应输入整数，请检查、修改输入： 2.5"), msgbox(" 输入的数超出范围（.1 至 30），请重新输入！"),
        msgbox(" 输入的数超出范围（0 至 2000），请重新输入！"),
        msgbox(std::string(" 特种车辆的轴数必须在 2 至 80 之间！请重新输入")), msgbox(std::string(" 特种车辆的轴数必须在 2 至 80 之间！请重新输入")),
        msgbox(std::string(" 特种车辆的轮数必须在 2 至 17 之间！请重新输入")), msgbox(std::string(" 特种车辆的轮数必须在 2 至 17 之间！请重新输入")),
        msgbox("输入的轴距个数 不等于 轴数-1 ！"), msgbox("输入的轴重个数 不等于 轴数 ！"),
        msgbox("输入的轮距个数 不等于 轮数-1 ！")};
    EXPECT_EQ(r.messages(), expected);
    // The vehicle accepted first, whole; none of the refused counts.
    const std::string written = file(".0A7");
    const std::string vehicle_records = test::records({"特种车辆的顺桥向轴数", " 3 ", "轴距", "1.4000  6.0000  ", "轴重",
                                                       "300.0000  300.0000  450.0000  ", "特种车辆的横桥向轮数", " 2 ",
                                                       "轮距", "1.8000  "});
    EXPECT_NE(written.find(vehicle_records), std::string::npos);
}

}  // namespace
}  // namespace qorvi
