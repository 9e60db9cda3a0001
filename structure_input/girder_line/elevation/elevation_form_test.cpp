// The elevation form as the user meets it: qorvi run under the script desktop in a temporary
// program folder with GuestTitle and a project, the form opened from the step menu's first
// button. The elevation files expected in testdata/ were derived by hand from the file layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "structure_input/core/test_support.h"
#include "structure_input/girder_line/elevation/elevation_form.h"

namespace qorvi {
namespace {

namespace fs = std::filesystem;

const std::string F = "c_桥梁立面.";

// Script lines of the user's actions on the elevation form.
struct Script {
    std::string s;
    Script& type(const std::string& box, const std::string& text) {
        s += "text " + F + box + " \"" + text + "\"\n";
        return *this;
    }
    Script& enter(const std::string& box, const std::string& text) {
        type(box, text);
        s += "key " + F + box + " Enter\n";
        return *this;
    }
    Script& click(const std::string& control) {
        s += "click " + F + control + "\n";
        return *this;
    }
    Script& expect(const std::string& property, const std::string& value) {
        s += "expect " + F + property + " \"" + value + "\"\n";
        return *this;
    }
    Script& answer(const std::string& a) {
        s += "answer " + a + "\n";
        return *this;
    }
    Script& line(const std::string& l) {
        s += l + "\n";
        return *this;
    }
    // Spans, the law panel is then shown.
    Script& spans(const std::string& count, const std::string& lengths) {
        return line("click b_menu.Command1").enter("Text1", count).enter("Text2", lengths);
    }
    // Every span divided into the same number of elements with the proposed lengths.
    Script& divide(int spans, const std::string& elements) {
        for (int k = 1; k <= spans; ++k) enter("Text10", elements).click("Command1");
        return *this;
    }
};

class ElevationForm : public ::testing::Test {
protected:
    using Run = test::QorviProgram::Run;

    ElevationForm() { qorvi.guest_title(project); }
    Run run(const Script& script) { return qorvi.run(script.s); }
    static std::string expected(const std::string& name) {
        return test::read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/girder_line/elevation/testdata/" + name);
    }
    std::string elevation_file() const { return test::read_file(project + "/A01.0A1"); }
    static void expect_clean(const Run& r) {
        EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
        EXPECT_EQ(r.status, 0);
    }

    // The three laws as a user enters them (the expected files in testdata/).
    static Script constant_bridge() {
        Script s;
        s.spans("3", "30 40 30").click("Option1(0)").enter("Text3", "2").enter("Text13", "1.5 2*2 1.5");
        s.enter("Text10", "6").expect("Text11.Text", "1.   4*7.  1.  ").click("Command1");
        s.enter("Text10", "8").expect("Text11.Text", "1.   6*6.3333  1.  ").click("Command1");
        s.enter("Text10", "6").click("Command1");
        s.click("Option2(0)").click("Command21");
        s.enter("Text12", "0").click("Command19");
        s.enter("Text12", "1").type("Text14", "0.3").click("Option3(3)").click("Command16").click("Command19");
        s.enter("Text12", "2").type("Text14", ".25").click("Option3(19)").click("Command16");
        s.type("Text14", ".25").click("Option3(20)").click("Command16");
        return s.click("Command17");
    }
    static Script polyline_bridge() {
        Script s;
        s.spans("11", "11*20").click("Option1(1)").enter("Text4", "12").enter("Text5", "11*20");
        s.enter("Text6", "1.5 10*2.5 1.5").enter("Text13", "1.2 10*2 1.2").divide(11, "4");
        return s.click("Option2(1)").click("Command21");
    }
    static Script parabola_bridge() {
        Script s;
        s.spans("12", "12*10").click("Option1(2)").enter("Text7", "13*1").enter("Text8", "1.2 11*2 1.2");
        s.enter("Text9", "12*1").enter("Text15", "2").enter("Text13", "13*0").divide(12, "4");
        s.click("Option2(0)").click("Command21");
        s.enter("Text12", "1").type("Text14", ".2").click("Option3(3)").click("Command16").click("Command19");
        return s.enter("Text12", "0").click("Command17");
    }

    // Two turning points, non-integer spans and spacing, support diaphragms of 0, 0.01 and
    // 0.02 m (only the last counts).
    static Script two_point_bridge() {
        Script s;
        s.spans("2", "12.5 10.25").click("Option1(1)").enter("Text4", "2").enter("Text5", "22.75");
        s.enter("Text6", ".8 1.25").enter("Text13", "0 .01 .02").divide(2, "4");
        s.click("Option2(0)").click("Command21");
        s.enter("Text12", "1").type("Text14", ".25").click("Option3(3)").click("Command16").click("Command19");
        return s.enter("Text12", "0").click("Command17");
    }

    test::QorviProgram qorvi;
    std::string project = qorvi.project;
};

TEST_F(ElevationForm, EachDepthLawWritesTheElevationFileAndOpensTheNextStep) {
    struct Case {
        const char* name;
        Script script;
        const char* file;
    };
    const Case cases[] = {{"constant", constant_bridge(), "constant.0A1"},
                          {"polyline", polyline_bridge(), "polyline.0A1"},
                          {"parabola", parabola_bridge(), "parabola.0A1"},
                          {"two turning points", two_point_bridge(), "two_points.0A1"}};
    for (const Case& c : cases) {
        fs::remove_all(project);
        fs::create_directory(project);
        Script script = c.script;
        script.line("expect b_menu.Command2.Enabled \"True\"");
        const Run r = run(script);
        expect_clean(r);
        EXPECT_EQ(r.messages(), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(elevation_file(), expected(c.file)) << c.name;
        EXPECT_EQ(r.starting("UNLOAD c_桥梁立面").size(), 1u) << c.name;
        const std::string bundle = test::read_file(project + "/A01.000");
        EXPECT_EQ(bundle.rfind("===000===0A1", 0), 0u) << c.name;
        EXPECT_NE(bundle.find(expected(c.file)), std::string::npos) << c.name;
        EXPECT_FALSE(fs::exists(project + "/A01.0A1.tmp")) << c.name;
        EXPECT_NE(test::read_file(project + "/a.dat").find(cp936::encode("c_桥梁立面.Form\r\n")), std::string::npos);
    }
}

TEST_F(ElevationForm, ASpanWithAStoredDiaphragmKeepsAtLeastTwoElements) {
    // Span 2 of the file holds a diaphragm at 3L/8: one element would leave it without a node.
    test::write_file(project + "/A01.0A1", expected("constant.0A1"));
    Script s;
    s.line("click b_menu.Command1").click("Command4").click("Command8").click("Command5").click("Command1");
    s.type("Text10", "1").type("Text11", "40").click("Command1").expect("Text10.HasFocus", "True");
    s.expect("Frame1(7).Visible", "False");
    s.type("Text10", "8").type("Text11", "1.0002   6*6.3333  1.  ").click("Command1").click("Command1");
    s.click("Command21").click("Command17");
    const Run r = run(s);
    expect_clean(r);
    EXPECT_EQ(r.messages(),
              std::vector<std::string>{"MSGBOX 桥梁立面数据 | 本跨有跨间横隔板，一跨内划分的单元数至少是 2 ！\\n"
                                       "请重新输入，或先把本跨的跨间横隔板个数改为 0 | 确定"});
    EXPECT_EQ(elevation_file(), expected("constant.0A1"));
}

TEST_F(ElevationForm, ReopeningRestoresEveryPanelAndConfirmingRewritesTheSameFile) {
    {
        test::write_file(project + "/A01.0A1", expected("constant.0A1"));
        Script s;
        s.line("click b_menu.Command1").expect("Text1.Text", "3").expect("Text2.Text", "30.0 40.0 30.0 ");
        s.click("Command4").expect("Frame1(2).Visible", "True").expect("Text3.Text", "2").click("Command8");
        s.expect("Text13.Text", "1.5  2.0  2.0  1.5  ").click("Command5");
        s.expect("Text10.Text", "6").expect("Text11.Text", "1.   4*7.  1.  ").click("Command1");
        s.expect("Text11.Text", "1.0002   6*6.3333  1.  ").click("Command1").click("Command1");
        s.expect("Option2(0).Value", "True").click("Command21");
        s.expect("Text12.Text", " 0").click("Command19");
        s.expect("Text12.Text", " 1").expect("Text14.Text", " .3").expect("Option3(3).Value", "True");
        s.click("Command19").expect("Text12.Text", " 2").expect("Option3(19).Value", "True").click("Command17");
        const Run r = run(s);
        expect_clean(r);
        EXPECT_EQ(r.messages(), std::vector<std::string>{});
        EXPECT_EQ(elevation_file(), expected("constant.0A1"));
    }
    {
        // Twelve smallest depths and the power fill two records of the file.
        test::write_file(project + "/A01.0A1", expected("parabola.0A1"));
        Script s;
        s.line("click b_menu.Command1").click("Command4").expect("Frame1(4).Visible", "True");
        s.expect("Text7.Text", "1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 ");
        s.expect("Text9.Text", "1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 ").expect("Text15.Text", "2");
        s.click("Command7").expect("Text13.Text", ".0 .0 .0 .0 .0 .0 .0 .0 .0 .0 .0 .0 .0 ").click("Command5");
        for (int k = 1; k <= 12; ++k) s.click("Command1");
        s.click("Command21").click("Command17");
        const Run r = run(s);
        expect_clean(r);
        EXPECT_EQ(elevation_file(), expected("parabola.0A1"));
    }
    {
        // A stored polyline confirmed, then the spans confirmed again: the spacings are shown.
        test::write_file(project + "/A01.0A1", expected("polyline.0A1"));
        Script s;
        s.line("click b_menu.Command1").click("Command4").expect("Text4.Text", "12");
        s.expect("Text5.Text", "20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 ").click("Command6");
        s.click("Command13").click("Command11").click("Command15").click("Command4");
        s.expect("Text5.Text", "20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 ");
        const Run r = run(s);
        expect_clean(r);
    }
}

TEST_F(ElevationForm, LimitsAreRefusedWhereTheValueIsEntered) {
    const std::string title = "MSGBOX 桥梁立面数据 | ";
    Script s;
    s.line("click b_menu.Command1").enter("Text1", "26").enter("Text2", "26*10").expect("Frame1(0).Visible", "True");
    s.enter("Text1", "2").enter("Text2", "150 100").click("Option1(1)").enter("Text4", "61");
    s.click("Command11").click("Option1(0)").enter("Text3", "2").enter("Text13", "3*1");
    s.enter("Text10", "151").enter("Text10", "150").click("Command1");
    s.enter("Text10", "101").expect("Frame1(7).Visible", "False");
    s.enter("Text10", "100").click("Command1").click("Option2(0)").click("Command21");
    s.enter("Text12", "11").expect("Text12.Text", "").enter("Text12", "1").type("Text14", ".3");
    s.click("Option3(3)").click("Command16");
    const Run r = run(s);
    const std::vector<std::string> messages = r.messages();
    ASSERT_EQ(messages.size(), 5u) << testing::PrintToString(r.lines);
    EXPECT_EQ(messages[0], title + " 本桥跨数必须在 1 至 25 之间！ 请重新输入！ | 确定");
    EXPECT_EQ(messages[1], title + " 折线转点个数不得超过 60 ！ 请重新输入！ | 确定");
    EXPECT_EQ(messages[2], title + "本程序规定：一跨内划分的单元数不得超过 150 ！\\n请重新输入 | 确定");
    EXPECT_EQ(messages[3], title +
                               "本程序规定：全桥单元总数不得超过 250 ！\\n前面各跨已划分 150 个单元，本跨最多可划分 "
                               "100 个单元，请重新输入 | 确定");
    EXPECT_EQ(messages[4], "MSGBOX qorvi | 本程序规定：一跨内的跨间横隔板不得超过 10 个！请重新输入 | 确定");
    expect_clean(r);
}

// The count and the thickness of mid-span diaphragms go through the one number check: a refused
// count announces no diaphragm, a refused thickness stores none, so 返回 still asks for it.
TEST_F(ElevationForm, DiaphragmCountsAndThicknessesOutOfRangeAreRefused) {
    const std::string range = "MSGBOX qorvi |  输入的数超出范围（0 至 1000），请重新输入！ | 确定";
    const std::string missing =
        "MSGBOX 桥梁立面数据 | 第1 跨的第 1 个跨间横隔板尚未存储，请输入其厚度、选择其位置后按[确定]，然后再返回！ | 确定";
    struct Case {
        const char* name;
        const char* count;
        const char* thickness;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"a fraction of a diaphragm", "1.5", "", {"MSGBOX qorvi |  此处应输入整数，请检查、修改输入： 1.5 | 确定"}},
        {"fewer than none", "-1", "", {"MSGBOX qorvi | 跨间横隔板个数不得小于 0 ！ | 确定"}},
        {"a negative thickness", "1", "-.3", {range, missing}},
        {"a thickness beyond any girder", "1", "1e30", {range, missing}},
    };
    for (const Case& c : cases) {
        Script s = Script().spans("1", "20").click("Option1(0)").enter("Text3", "1.5").enter("Text13", "2*1");
        s.enter("Text10", "4").click("Command1").click("Option2(0)").click("Command21").enter("Text12", c.count);
        if (*c.thickness) s.type("Text14", c.thickness).click("Option3(0)").click("Command16").click("Command17");
        s.expect("Frame1(8).Visible", "True");
        const Run r = run(s);
        expect_clean(r);
        EXPECT_EQ(r.messages(), c.messages) << c.name;
        EXPECT_FALSE(fs::exists(project + "/A01.0A1")) << c.name;
    }
}

// The last span's division typed again beside the mid-span diaphragm question and not
// confirmed: 返回 asks before it is dropped; 否 stays, 是 shows and writes the confirmed one.
TEST_F(ElevationForm, ADivisionTypedAndNotConfirmedIsAskedAboutAtReturn) {
    const std::string question = test::msgbox(kUnconfirmedTypingQuestion, "桥梁立面数据", "no");
    Script s = Script().spans("1", "20").click("Option1(0)").enter("Text3", "1.5").enter("Text13", "2*1");
    s.enter("Text10", "4").click("Command1").expect("Frame1(7).Visible", "True").type("Text11", "2 6 6 6");
    s.click("Option2(1)").answer("no").click("Command21").expect("Frame1(7).Visible", "True");
    s.answer("yes").click("Command21");
    const Run r = run(s);
    expect_clean(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{question, question.substr(0, question.rfind("| ")) + "| 是"}));
    EXPECT_NE(elevation_file().find("(mk(j),j=1,nspan):\r\n 4 \r\n(ll(i),i=1,m):\r\n5.0000  5.0000  5.0000  5.0000  \r\n"),
              std::string::npos)
        << elevation_file();
}

TEST_F(ElevationForm, ReturnRefusesWhileAnAnnouncedDiaphragmIsNotStored) {
    Script s = Script().spans("1", "20").click("Option1(0)").enter("Text3", "1.5").enter("Text13", "2*1");
    s.enter("Text10", "4").click("Command1").click("Option2(0)").click("Command21");
    s.enter("Text12", "2").type("Text14", ".3").click("Option3(0)").click("Command16").click("Command17");
    s.expect("Label15.Caption", "第 2 个跨间横隔板的厚度(m)：");
    s.type("Text14", ".4").click("Option3(6)").click("Command16").click("Command17");
    const Run r = run(s);
    expect_clean(r);
    EXPECT_EQ(r.messages(),
              std::vector<std::string>{"MSGBOX 桥梁立面数据 | 第1 跨的第 2 个跨间横隔板尚未存储，请输入其厚度、"
                                       "选择其位置后按[确定]，然后再返回！ | 确定"});
    // Span of 4 elements of 5 m: L/8 lies at node 2, 7L/8 at node 4.
    const std::string file = elevation_file();
    EXPECT_NE(file.find("\r\n 2 \r\n .3  0  2 \r\n .4  6  4 \r\n"), std::string::npos) << file;
}

TEST_F(ElevationForm, BadLawDataIsRefusedAtItsOk) {
    const std::string title = "MSGBOX 桥梁立面数据 | ";
    struct Case {
        const char* name;
        Script script;
        std::vector<std::string> messages;
        const char* shown;  // the panel still shown
    };
    const Case cases[] = {
        {"zero span", Script().spans("3", "30 0 30"), {title + " 第 2 跨跨长必须大于 0 ！ 请重新输入！ | 确定"}, "Frame1(0)"},
        {"polyline short of the end within 0.01",
         Script().spans("3", "30 40 30").click("Option1(1)").enter("Text4", "3").enter("Text5", "40 59.995")
             .enter("Text6", "2 3 2"),
         {}, "Frame1(6)"},
        {"polyline past the end",
         Script().spans("3", "30 40 30").click("Option1(1)").enter("Text4", "3").enter("Text5", "40 60.005")
             .enter("Text6", "2 3 2"),
         {}, "Frame1(6)"},
        {"polyline off by more than 0.01",
         Script().spans("3", "30 40 30").click("Option1(1)").enter("Text4", "3").enter("Text5", "40 59.98")
             .enter("Text6", "2 3 2"),
         {title + " 输入的各转折点间距之和不等于桥梁总长！ 请重新输入！ | 确定"}, "Frame1(3)"},
        {"turning points at one abscissa",
         Script().spans("3", "30 40 30").click("Option1(1)").enter("Text4", "3").enter("Text5", "0 100")
             .enter("Text6", "2 3 2"),
         {title + " 第 1 个转折点间距必须大于 0 ！ 请重新输入！ | 确定"}, "Frame1(3)"},
        {"no curved part",
         Script().spans("2", "10 10").click("Option1(2)").enter("Text7", "4 12 1").enter("Text8", "3*2")
             .enter("Text9", "2*1").enter("Text15", "2"),
         {title + " 第 1 跨两端梁底水平线段长度之和不小于跨长，抛物线段长度为 0 ！ 请重新输入！ | 确定"}, "Frame1(4)"},
        {"power with unequal pier depths",
         Script().spans("4", "4*20").click("Option1(2)").enter("Text7", "5*1").enter("Text8", "1 2 3 2 1")
             .enter("Text9", "4*1").enter("Text15", "1.5"),
         {"MSGBOX qorvi | 如果选择非2次抛物线，则中间各墩处的梁高必须相同，从而每个中间跨的梁底\\n"
          "都能够形成对称的抛物线形。\\n如果中间各墩处的梁高不相同，请选择2次抛物线\\n | 确定"},
         "Frame1(4)"},
        {"negative constant depth",
         Script().spans("3", "30 40 30").click("Option1(0)").enter("Text3", "-2"),
         {"MSGBOX qorvi |  输入的数超出范围（.1 至 20），请重新输入！ | 确定"}, "Frame1(2)"},
        {"polyline depth of nothing",
         Script().spans("3", "30 40 30").click("Option1(1)").enter("Text4", "3").enter("Text5", "40 60")
             .enter("Text6", "2 0 2"),
         {"MSGBOX qorvi |  输入的数超出范围（.1 至 20），请重新输入！ | 确定"}, "Frame1(3)"},
        {"parabola depth beyond any girder",
         Script().spans("2", "10 10").click("Option1(2)").enter("Text7", "3*1").enter("Text8", "2 1e30 2")
             .enter("Text9", "2*1").enter("Text15", "2"),
         {"MSGBOX qorvi |  输入的数超出范围（.1 至 20），请重新输入！ | 确定"}, "Frame1(4)"},
        {"power 1 and empty power",
         Script().spans("1", "30").click("Option1(2)").enter("Text7", "2*1").enter("Text8", "2*2")
             .enter("Text9", "1").enter("Text15", "1").type("Text15", "").click("Command7")
             .enter("Text15", "1.0001"),
         {title + " 输入的抛物线的方次必须大于 1 ！ 请重新输入！ | 确定", "MSGBOX qorvi |  未输入数据！请输入一个数！ | 确定"},
         "Frame1(6)"},
        {"power beyond a girder bottom",
         Script().spans("1", "30").click("Option1(2)").enter("Text7", "2*1").enter("Text8", "2*2")
             .enter("Text9", "1").enter("Text15", "1e30"),
         {"MSGBOX qorvi |  输入的数超出范围（1 至 10），请重新输入！ | 确定"}, "Frame1(4)"},
    };
    for (const Case& c : cases) {
        Script s = c.script;
        s.expect(std::string(c.shown) + ".Visible", "True");
        const Run r = run(s);
        expect_clean(r);
        EXPECT_EQ(r.messages(), c.messages) << c.name;
    }
}

TEST_F(ElevationForm, ElementCountOfTwoAsksAndThePreviousSpanShowsItsLengths) {
    Script s = Script().spans("2", "10 10").click("Option1(0)").enter("Text3", "1").enter("Text13", "3*0");
    s.expect("Frame1(5).Caption", " 第1 跨").expect("Command2.Enabled", "False");
    s.answer("no").enter("Text10", "2").expect("Text10.Text", "");
    s.answer("yes").enter("Text10", "2").expect("Text11.Text", " 2*5.  ");
    s.enter("Text10", "1").expect("Text10.Text", "");
    s.enter("Text10", "3").click("Command1").expect("Frame1(5).Caption", " 第2跨").click("Command2");
    s.expect("Frame1(5).Caption", " 第1跨").expect("Text10.Text", "3").expect("Command2.Enabled", "False");
    s.expect("Text11.Text", "3.333   3.333   3.333   ");  // "##.0## " each, element by element
    const Run r = run(s);
    expect_clean(r);
    const std::string question = "MSGBOX 请确认此数据是否正确 | 本跨内只划分 2 个单元吗 ？\\n提示：仅对于顺桥向的双柱墩或双薄臂墩的双墩之间，可只划分 2 个单元 | ";
    EXPECT_EQ(r.messages(), (std::vector<std::string>{question + "否", question + "是",
                                                       "MSGBOX qorvi | 本程序规定：一跨内划分的单元数至少是 2 ！\\n请重新输入 | 确定"}));
}

TEST_F(ElevationForm, SpansAndLawEntryRefusals) {
    const std::string title = "MSGBOX 桥梁立面数据 | ";
    Script s;
    s.line("click b_menu.Command1").enter("Text1", "2 3").enter("Text2", "10 10");
    s.enter("Text1", "3").enter("Text2", "30 40").expect("Frame1(0).Visible", "True");
    // 3.5 spans round to 4.
    s.enter("Text1", "3.5").enter("Text2", "4*10").expect("Frame1(1).Visible", "True");
    s.expect("Label14.Caption", "沿线路前进方向，输入 5个墩台截面横隔板厚度");
    s.click("Option1(1)").enter("Text4", "1").click("Command11").click("Option1(2)");
    // A smallest depth equal to a support depth passes; one centimetre above it does not.
    s.enter("Text7", "5*0").enter("Text8", "2 2 1.5 2 2").enter("Text9", "1 1.51 1 1").enter("Text15", "2");
    s.expect("Frame1(4).Visible", "True").enter("Text9", "1 1.5 1 1").enter("Text15", "2");
    s.expect("Frame1(6).Visible", "True");
    const Run r = run(s);
    expect_clean(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  "MSGBOX qorvi | '本桥跨数'框内，必须输入一个、并且只能输入一个正整数！请重新输入，然后回车 | 确定",
                  title + " 输入的跨长个数不等于跨数！ 请重新输入！ | 确定",
                  "MSGBOX qorvi | 输入的折线转点个数必须≥2，请重新输入！ | 确定",
                  "MSGBOX qorvi | 与第 2 和第 3 个墩台处梁高相比，第 2 个跨间最小梁高不是最小的。\\n"
                  "显然是输入错误。请修改后再[回车]或[确定]。 | 确定"}));
}

TEST_F(ElevationForm, TheDiaphragmQuestionIsOfferedOnlyAfterTheLastSpanIsConfirmed) {
    // Going back, a new count or leaving the division would otherwise let "返回" write the
    // counts of one division with the element lengths and node depths of another.
    Script s = Script().spans("2", "10 10").click("Option1(0)").enter("Text3", "1").enter("Text13", "3*0");
    s.divide(2, "4").expect("Frame1(7).Visible", "True");
    s.click("Command2").expect("Frame1(7).Visible", "False");
    s.click("Command1").click("Command1").expect("Frame1(7).Visible", "True");
    s.enter("Text10", "5").expect("Frame1(7).Visible", "False");
    s.click("Command1").expect("Frame1(7).Visible", "True");
    s.click("Command3").expect("Frame1(7).Visible", "False");
    s.click("Command5").enter("Text10", "4").click("Command1").click("Command1");
    s.click("Option2(1)").click("Command21");
    const Run r = run(s);
    expect_clean(r);
    EXPECT_NE(elevation_file().find("(mk(j),j=1,nspan):\r\n 4  5 \r\n"), std::string::npos) << elevation_file();
}

// A thickness is one number: "0.3m" and "a0.3" are refused with the character named and taken
// once corrected.
TEST_F(ElevationForm, StoredDiaphragmsAreShownAgainAndThicknessesAreTakenOnlyAsNumbers) {
    Script s = Script().spans("2", "20 20").click("Option1(0)").enter("Text3", "1.5").enter("Text13", "3*1");
    s.divide(2, "4").click("Option2(0)").click("Command21");
    s.enter("Text12", "2").type("Text14", "0.3m").click("Option3(0)").click("Command16");
    s.expect("Label15.Caption", "第 1 个跨间横隔板的厚度(m)：").type("Text14", "0.3").click("Command16");
    s.type("Text14", "a0.3").click("Option3(6)").click("Command16").type("Text14", "0").click("Command16");
    s.click("Command18");
    s.expect("Label15.Caption", "第 1 个跨间横隔板的厚度(m)：").expect("Text14.Text", " .3");
    s.expect("Option3(0).Value", "True").expect("Command19.Enabled", "False").click("Command17");
    const Run r = run(s);
    expect_clean(r);
    auto illegal = [](const std::string& c, const std::string& code) {
        return "MSGBOX qorvi |  输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n " + c + " (ASCII= " + code +
               ") 是非法字符\\n 请检查、修改输入 | 确定";
    };
    EXPECT_EQ(r.messages(), (std::vector<std::string>{illegal("m", "109"), illegal("a", "97")}));
    // Span of 4 elements of 5 m: L/8 at node 2, 7L/8 at node 4.
    EXPECT_NE(elevation_file().find("\r\n 2 \r\n .3  0  2 \r\n 0  6  4 \r\n 0 \r\n"), std::string::npos)
        << elevation_file();
}

}  // namespace
}  // namespace qorvi
