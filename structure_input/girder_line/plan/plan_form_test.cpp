// The plan alignment form as the user meets it: qorvi run under the script desktop in a
// temporary program folder with GuestTitle and a project, the form opened from the step menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "structure_input/core/test_support.h"
#include "structure_input/girder_line/plan/plan_form.h"

namespace qorvi {
namespace {

namespace fs = std::filesystem;

const std::string F = "d_平面线型.";

// Script lines that type each value into its box: {box, text}.
std::string type(const std::vector<std::pair<int, std::string>>& boxes) {
    std::string s;
    for (const auto& [box, text] : boxes) s += "text " + F + "Text2(" + std::to_string(box) + ") \"" + text + "\"\n";
    return s;
}
std::string kind(int k) { return "click " + F + "Option1(" + std::to_string(k) + ")\n"; }
const std::string kOpen = "click b_menu.Command2\n";
const std::string kConfirm = "click " + F + "Command1\n";
const std::string kCancel = "click " + F + "Command2\n";
const std::string kReturn = "click " + F + "Command3\n";
std::string count(const std::string& n) { return "text " + F + "Text1 \"" + n + "\"\nclick " + F + "Command4\n"; }
std::string expect(const std::string& ref, const std::string& value) {
    return "expect " + F + ref + " \"" + value + "\"\n";
}
std::string msgbox(std::string text, const std::string& title = "qorvi", const std::string& answer = "ok") {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\\n");
    return "MSGBOX " + title + " | " + text + " | " + forms::button_caption(forms::answer_of_word(answer).value());
}

// The ten segments of the 160 m bridge: every kind first or later, nine successions.
const std::string kTenSegments =
    count("10") + kind(1) + type({{2, "500"}, {3, "60"}, {4, "20"}}) + kConfirm +   // circle to straight
    kind(2) + type({{5, "30"}, {6, "-400"}}) + kConfirm +                          // straight to circle
    kind(0) + type({{1, "15"}}) + kConfirm +                                       // circle, the spiral's R
    kind(0) + type({{0, "-600"}, {1, "10"}}) + "key " + F + "Text2(0) Enter\nkey " + F + "Text2(1) Enter\n" +
    kind(3) + type({{8, "12.5"}}) + kConfirm +                                     // straight
    kind(3) + type({{8, "7.5"}}) + "key " + F + "Text2(8) Enter\n" +              // straight
    kind(2) + type({{5, "20"}, {6, "350"}}) + kConfirm +                           // straight to circle
    kind(1) + type({{3, "20"}}) + kConfirm +                                       // circle to straight
    kind(3) + type({{8, "10"}}) + kConfirm +                                       // straight
    kind(0) + type({{0, "1000"}, {1, "15"}}) + kConfirm;                           // circle

class PlanForm : public ::testing::Test {
protected:
    using Run = test::QorviProgram::Run;

    PlanForm() { qorvi.guest_title(project); }
    static std::string testdata(const std::string& name) {
        return test::read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/girder_line/plan/testdata/" + name);
    }
    void elevation(const std::string& fixture) { test::write_file(project + "/A01.0A1", testdata(fixture)); }
    Run run(const std::string& script) { return qorvi.run(script); }
    std::string plan_file() const { return test::read_file(project + "/A01.0A2"); }
    static void no_failures(const Run& r, const std::string& name = "") {
        EXPECT_TRUE(r.starting("FAIL").empty()) << name << ": " << testing::PrintToString(r.starting("FAIL"));
        EXPECT_EQ(r.status, 0) << name;
    }

    test::QorviProgram qorvi;
    std::string project = qorvi.project;
};

TEST_F(PlanForm, OneStraightIsWrittenAndReadBack) {
    elevation("straight120.0A1");
    Run r = run(kOpen + expect("Label1.Caption",
                               "桥梁设计中线前进方向的平面线型，按照圆曲线、圆直缓和曲线、直圆缓和曲线、直线，共分为几段？") +
                count("1") + expect("Frame1(1).Caption", " 第   1  段平面线型") + expect("Label3.Visible", "False") +
                kind(3) + type({{8, "120"}}) + "key " + F + "Text2(8) Enter\n" + expect("Command1.Enabled", "False") +
                // "确定" greyed, the label beside "返回" says that it ends the step.
                expect("Label3.Visible", "True") +
                expect("Label3.Caption", "各段平面线型已输入完毕，请点击[返回]结束本步输入") + kReturn +
                "expect b_menu.Command3.Enabled \"True\"\n");
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(plan_file(), testdata("straight120.0A2"));
    const std::string bundle = test::read_file(project + "/A01.000");
    EXPECT_NE(bundle.find(testdata("straight120.0A2")), std::string::npos) << bundle;

    // Opened again, the page is filled from the file; confirming and leaving writes it again.
    fs::remove(project + "/A01.0A2");
    test::write_file(project + "/A01.0A2", testdata("straight120.0A2"));
    r = run(kOpen + expect("Text1.Text", "1") + expect("Option1(3).Value", "True") + expect("Text2(8).Text", "120.0") +
            expect("Text2(8).HasFocus", "True") + kConfirm + kReturn);
    no_failures(r);
    EXPECT_EQ(plan_file(), testdata("straight120.0A2"));
}

TEST_F(PlanForm, TenSegmentsAreWrittenAndReadBack) {
    elevation("plan160.0A1");
    Run r = run(kOpen + kTenSegments + expect("Command1.Enabled", "False") + kReturn);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(plan_file(), testdata("ten_segments.0A2"));

    // Read back: the first page with at most three decimals, later pages in full; Enter in the
    // last box of a pre-filled page leaves the next pre-filled page ready to confirm.
    r = run(kOpen + expect("Text1.Text", "10") + expect("Text2(2).Text", "500.0") + expect("Text2(3).Text", "60.0") +
            expect("Text2(4).Text", "20.0") + kConfirm + expect("Frame1(1).Caption", " 第   2  段平面线型") +
            expect("Option1(2).Value", "True") + expect("Option1(0).Visible", "False") +
            expect("Text2(5).Text", " 30") + expect("Text2(6).Text", "-400") + "key " + F + "Text2(6) Enter\n" +
            expect("Command1.Enabled", "True") + expect("Text2(1).Text", " 15") + expect("Text2(0).Visible", "False") +
            kConfirm + kConfirm + expect("Text2(8).Text", " 12.5") + kConfirm + kConfirm + kConfirm + kConfirm +
            kConfirm + kConfirm + expect("Command1.Enabled", "False") + kReturn);
    no_failures(r);
    EXPECT_EQ(plan_file(), testdata("ten_segments.0A2"));
}

TEST_F(PlanForm, CancelPaintsThePlanOverInThePicturesBackground) {
    elevation("straight120.0A1");
    const std::string plan = count("1") + kind(3) + type({{8, "120"}}) + kConfirm;
    const Run r = run(kOpen + plan + "picture b_menu.Picture1 drawn.svg\n" + kCancel +
                      "picture b_menu.Picture1 erased.svg\n" + expect("Frame1(1).Caption", " 第   1  段平面线型") +
                      expect("Label3.Visible", "False") +
                      expect("Command2.Enabled", "False") + expect("Text2(8).Visible", "False") + kind(3) +
                      "picture b_menu.Picture1 restarted.svg\n" + kConfirm + kCancel + kReturn);
    no_failures(r);
    auto strokes = [&](const std::string& file, const std::string& colour) {
        const std::string svg = test::read_file(qorvi.program.script_folder() + "/" + file);
        size_t n = 0;
        for (size_t at = 0; (at = svg.find("<line", at)) != std::string::npos; ++at) {
            const size_t end = svg.find('>', at);
            if (svg.substr(at, end - at).find("stroke=\"" + colour + "\"") != std::string::npos) ++n;
        }
        return n;
    };
    // 12 elements, an arrow of 4 strokes at each end; 13 red ticks.
    EXPECT_EQ(strokes("drawn.svg", "#008000"), 20u);
    EXPECT_EQ(strokes("drawn.svg", "#ff0000"), 13u);
    EXPECT_EQ(strokes("drawn.svg", "#ffffff"), 0u);
    EXPECT_EQ(strokes("erased.svg", "#ffffff"), 33u);
    EXPECT_EQ(strokes("restarted.svg", "#ffffff"), 33u);
    // Nothing was written: the entry was cancelled before leaving.
    EXPECT_FALSE(fs::exists(project + "/A01.0A2"));
}

TEST_F(PlanForm, EveryRefusalShowsItsMessage) {
    elevation("straight120.0A1");
    const std::string later = count("3") + kind(3) + type({{8, "10"}}) + kConfirm;  // page 2 of 3
    const std::string radius = "'半径'框内，必须输入一个、并且只能输入一个实数！请重新输入，然后回车";
    const std::string spiral = "'缓和曲线长度'框内，必须输入一个、并且只能输入一个正实数！请重新输入，然后回车";
    const std::string spiral_negative = "'缓和曲线长度'框内，必须输入正实数！请重新输入，然后回车";
    const std::string straight = "'直线长度'框内，必须输入一个、并且只能输入一个正实数！请重新输入，然后回车";
    struct Case {
        std::string name;
        std::string page;                   // script up to the open page
        int kind;                           // -1: none chosen
        std::vector<std::pair<int, std::string>> boxes;
        std::vector<std::string> messages;  // shown by the confirmation
        int focus;                          // the box with the focus afterwards (-1: not checked)
        std::string focus_text;             // its text afterwards
    };
    const Case cases[] = {
        {"no kind", count("3"), -1, {}, {"平面曲线的类型尚未选择！"}, -1, ""},
        {"first circle, empty radius", count("3"), 0, {{0, ""}, {1, "10"}}, {radius}, 0, ""},
        {"first circle, two radii", count("3"), 0, {{0, "100 200"}, {1, "10"}}, {radius}, 0, "100 200"},
        {"first circle, radius 0", count("3"), 0, {{0, "0"}, {1, "10"}}, {"'半径'框内，不能输入 0！请重新输入，然后回车"}, 0, "0"},
        {"first circle, empty length", count("3"), 0, {{0, "100"}, {1, ""}},
         {"'长度'框内，必须输入一个、并且只能输入一个正实数！请重新输入，然后回车"}, 1, ""},
        {"first circle, negative length", count("3"), 0, {{0, "100"}, {1, "-5"}}, {"长度不能小于 0，请重新输入"}, 1, "-5"},
        {"first spiral, empty length", count("3"), 1, {{2, "100"}, {3, ""}, {4, "0"}}, {}, 3, ""},
        {"first spiral, a letter in the length", count("3"), 1, {{2, "100"}, {3, "5m"}, {4, "0"}},
         {" 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n m (ASCII= 109) 是非法字符\\n 请检查、修改输入", spiral},
         3, "5m"},
        {"first spiral, negative length", count("3"), 1, {{2, "100"}, {3, "-5"}, {4, "0"}}, {spiral_negative}, 3, ""},
        {"first spiral, length 0", count("3"), 2, {{5, "0"}, {6, "100"}, {7, "0"}}, {spiral_negative}, 5, ""},
        {"first spiral, empty HZ station", count("3"), 1, {{2, "100"}, {3, "30"}, {4, ""}},
         {"'缓直点相对桥梁起点的纵坐标'框内，必须输入一个、并且只能输入一个实数！请重新输入，然后回车"}, 4, ""},
        {"first spiral, empty ZH station", count("3"), 2, {{5, "30"}, {6, "100"}, {7, ""}},
         {"'直缓点相对桥梁起点的纵坐标'框内，必须输入一个、并且只能输入一个实数！请重新输入，然后回车"}, 7, ""},
        {"first spiral, empty radius", count("3"), 2, {{5, "30"}, {6, ""}, {7, "0"}}, {radius}, 6, ""},
        {"first straight, empty length", count("3"), 3, {{8, ""}}, {}, 8, ""},
        {"first straight, two lengths", count("3"), 3, {{8, "2*5"}}, {straight}, 8, "2*5"},
        {"first straight, negative length", count("3"), 3, {{8, "-5"}},
         {"'直线长度'框内，必须输入正实数！请重新输入，然后回车"}, 8, ""},
        {"later circle, empty length", later, 0, {{0, "100"}, {1, ""}},
         {"'圆曲线长度'框内，必须输入一个、并且只能输入一个正实数！请重新输入，然后回车"}, 1, ""},
        {"later circle, negative length", later, 0, {{0, "100"}, {1, "-5"}},
         {"'圆曲线长度'框内，必须输入正实数！请重新输入，然后回车"}, 1, ""},
        {"later circle, empty radius", later, 0, {{0, ""}, {1, "5"}}, {radius}, 0, ""},
        {"later spiral, empty length", later, 2, {{5, ""}, {6, "100"}}, {spiral}, 5, ""},
        {"later spiral, radius 0", later, 2, {{5, "20"}, {6, "0"}}, {"'半径'框内，不能输入 0！请重新输入，然后回车"}, 6, "0"},
        {"later straight, empty length", later, 3, {{8, ""}}, {straight}, 8, ""},
    };
    for (const Case& c : cases) {
        std::string script = kOpen + c.page + (c.kind >= 0 ? kind(c.kind) : "") + type(c.boxes) + kConfirm;
        if (c.focus >= 0) {
            const std::string box = "Text2(" + std::to_string(c.focus) + ")";
            script += expect(box + ".HasFocus", "True") + expect(box + ".Text", c.focus_text);
        }
        const Run r = run(script);
        std::vector<std::string> expected;
        for (const std::string& m : c.messages) expected.push_back(msgbox(m));
        EXPECT_EQ(r.messages(), expected) << c.name;
        no_failures(r, c.name);
    }
}

TEST_F(PlanForm, CountsOutsideOneToTenAreRefused) {
    elevation("straight120.0A1");
    const std::string range = msgbox("'平面曲线分段数'框内，必须输入 1 至 10 之间的整数！请重新输入，然后回车");
    const Run r = run(kOpen + "click " + F + "Command4\n" + count("11") + expect("Frame1(1).Visible", "False") +
                      count("0") + count("-2") + count("1.5") + count("1,2") + count("10") +
                      expect("Frame1(1).Visible", "True") + expect("Frame1(1).Caption", " 第   1  段平面线型"));
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  msgbox("'平面曲线分段数'框内，必须输入一个、并且只能输入一个正整数！请重新输入，然后回车"), range,
                  range, range, msgbox(" 此处应输入整数，请检查、修改输入： 1.5"),
                  msgbox(" 此处只能输入一个数，请检查、修改输入： 1,2")}));
    no_failures(r);
}

TEST_F(PlanForm, ShortSegmentsAreReportedAndNeverWritten) {
    elevation("straight120.0A1");
    test::write_file(project + "/A01.0A2", testdata("straight120.0A2"));
    const std::string shortfall = " 2 个曲线段已输入完毕。\\n但是已输入曲线段的总长100.0000 小于各单元长度之和120.0000";
    // Two segments of 100 m fall short; the last one corrected reaches the end, whether the
    // page is confirmed by "确定" or by Enter in its last box.
    std::string written;
    for (const std::string& confirm : {kConfirm, "key " + F + "Text2(1) Enter\n"}) {
        const Run r = run(kOpen + count("2") + kind(3) + type({{8, "60"}}) + kConfirm + kind(0) +
                          type({{0, "300"}, {1, "40"}}) + confirm + expect("Command1.Enabled", "True") +
                          expect("Label3.Visible", "False") + type({{1, "60"}}) + confirm +
                          expect("Command1.Enabled", "False") + expect("Label3.Visible", "True") + kReturn);
        EXPECT_EQ(r.messages(),
                  (std::vector<std::string>{msgbox(
                      shortfall + "\\n\\n如果是最后一段曲线长度输入错，请修改后点击[确定]\\n"
                                  "如果是前面几段曲线长度输入错，请点击[取消]，然后重新输入各曲线段长度\\n"
                                  "如果是跨长输入错，请点击[返回]，然后点击[输入上部结构立面]，重新输入各跨长度")}))
            << confirm;
        no_failures(r, confirm);
        written = plan_file();
        EXPECT_NE(written.find(" 60 \r\n 300           60 \r\n(RR0(i),i=1,M+1):    \r\n999970.0000  999970.0000  "
                               "999970.0000  999970.0000  999970.0000  999970.0000  999970.0000  300.0000  "
                               "300.0000  300.0000  \r\n300.0000  300.0000  300.0000  \r\n"),
                  std::string::npos)
            << confirm << written;
    }

    // Leaving while short: the message, and the file of the last complete plan stays.
    const Run r = run(kOpen + count("2") + kind(3) + type({{8, "60"}}) + kConfirm + kind(0) + type({{0, "300"}, {1, "40"}}) +
            kConfirm + kReturn + "expect b_menu.Command3.Enabled \"True\"\n");
    ASSERT_EQ(r.messages().size(), 2u);
    EXPECT_EQ(r.messages()[1], msgbox(shortfall + "\\n平面线型文件未写入，请重新输入平面线型"));
    no_failures(r);
    EXPECT_EQ(plan_file(), written);
}

TEST_F(PlanForm, PlansThatReachTheEndWithinTheAllowanceOrRunBeyondItAreComplete) {
    elevation("straight120.0A1");
    struct Case {
        std::string name;
        std::string script;
    };
    const Case cases[] = {
        {"one straight short by less than the allowance", count("1") + kind(3) + type({{8, "119.99999995"}}) + kConfirm},
        {"a first spiral beginning before the bridge, a circle of length 0, a circle beyond the end",
         count("3") + kind(2) + type({{5, "50"}, {6, "400"}, {7, "-20"}}) + kConfirm + kind(0) + type({{1, "0"}}) +
             kConfirm + kind(0) + type({{0, "-300"}, {1, "200"}}) + kConfirm},
        {"a first circle of length 0", count("2") + kind(0) + type({{0, "-500"}, {1, "0"}}) + kConfirm + kind(3) +
                                           type({{8, "120"}}) + kConfirm},
        {"a first straight of length 0", count("2") + kind(3) + type({{8, "0"}}) + kConfirm + kind(3) +
                                             type({{8, "120"}}) + kConfirm},
    };
    for (const Case& c : cases) {
        const Run r = run(kOpen + c.script + expect("Command1.Enabled", "False"));
        EXPECT_TRUE(r.messages().empty()) << c.name << ": " << testing::PrintToString(r.messages());
        no_failures(r, c.name);
    }
}

TEST_F(PlanForm, EnterConfirmsOnlyWhileConfirmIsEnabled) {
    elevation("straight120.0A1");
    const std::string enter = "key " + F + "Text2(8) Enter\n";
    // A refused Enter switches "确定" off; a further Enter does nothing until a kind is chosen.
    const Run r = run(kOpen + count("1") + kind(3) + type({{8, "-5"}}) + enter + expect("Command1.Enabled", "False") +
                      type({{8, "120"}}) + enter + expect("Frame1(1).Caption", " 第   1  段平面线型") + kind(0) +
                      expect("Command1.Enabled", "True") + kind(3) + type({{8, "120"}}) + enter + kReturn);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox("'直线长度'框内，必须输入正实数！请重新输入，然后回车")}));
    no_failures(r);
    EXPECT_EQ(plan_file(), testdata("straight120.0A2"));
}

TEST_F(PlanForm, TheCountBoxNamesAnIllegalCharacterWithoutItsCode) {
    elevation("straight120.0A1");
    const Run r = run(kOpen + count("3a") + expect("Frame1(1).Visible", "False"));
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{msgbox(
                  " 输入数据中只有 ‘0--9  , . *  -  e E  空格’是合法字符\\n a 是非法字符\\n 请检查、修改输入")}));
    no_failures(r);
}

// 返回 before the last segment writes no plan: after an edit (a count, a confirmed segment, a
// value typed and not confirmed) it asks first, 否 staying in the window; after a walk through
// the stored pages without an edit it leaves at once.
TEST_F(PlanForm, ReturnBeforeTheLastSegmentLeavesThePlanFileAsItWasAndAsksAfterAnEdit) {
    elevation("straight120.0A1");
    test::write_file(project + "/A01.0A2", testdata("straight120.0A2"));
    const std::string question = msgbox(std::string(kPlanUnfinishedQuestion), "返回", "no");
    const std::string left = question.substr(0, question.rfind("| ")) + "| 是";
    struct Case {
        std::string name, edit;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"a confirmed segment", count("2") + kind(3) + type({{8, "60"}}) + kConfirm, {question, left}},
        {"a value typed", count("2") + kind(3) + type({{8, "60"}}), {question, left}},
        {"a count typed and not confirmed", "text " + F + "Text1 \"2\"\n", {question, left}},
    };
    for (const Case& c : cases) {
        const Run r = run(kOpen + c.edit + "answer no\n" + kReturn + expect("Visible", "True") + "answer yes\n" + kReturn +
                          "expect b_menu.Command3.Enabled \"True\"\n");
        EXPECT_EQ(r.messages(), c.messages) << c.name;
        EXPECT_EQ(r.starting("UNLOAD d_平面线型").size(), 1u) << c.name;
        no_failures(r, c.name);
        EXPECT_EQ(plan_file(), testdata("straight120.0A2")) << c.name;
        EXPECT_NE(test::read_file(project + "/A01.000").find(testdata("straight120.0A2")), std::string::npos) << c.name;
    }
}

TEST_F(PlanForm, PrefilledValuesBelowOneHaveNoDigitBeforeThePoint) {
    elevation("straight120.0A1");
    test::write_file(project + "/A01.0A2",
                     "NQX:\r\n 2 \r\n(QX(I),I=1,NQX):\r\n 0  0 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n"
                     " 1234.56789    .5 \r\n-.25          .5 \r\n(RR0(i),i=1,M+1):    \r\n.0000  \r\n");
    const Run r = run(kOpen + expect("Text2(0).Text", "1234.568") + expect("Text2(1).Text", ".5") + kConfirm +
                      expect("Text2(0).Text", "-.25") + expect("Text2(1).Text", " .5"));
    no_failures(r);
}

TEST_F(PlanForm, ADamagedPlanFileStartsANewPlan) {
    elevation("straight120.0A1");
    const std::string full = testdata("ten_segments.0A2");
    test::write_file(project + "/A01.0A2", full.substr(0, full.find(" 12.5 ")));
    const Run r = run(kOpen + expect("Frame1(1).Visible", "False") + expect("Text1.Text", "") + count("1") +
                      expect("Option1(0).Value", "False") + expect("Text2(2).Visible", "False"));
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].rfind("MSGBOX qorvi |  平面线型文件 " + project + "/A01.0A2 不完整或已损坏：\\n ", 0), 0u)
        << r.messages()[0];
    no_failures(r);
}

TEST_F(PlanForm, ACountChangeKeepsTheConfirmedSegmentsOrRestartsWhenTheyNoLongerFit) {
    elevation("straight120.0A1");
    // 3 segments, two confirmed; 4: page 3 stays with its options cleared; 2: back to page 1.
    const Run r = run(kOpen + count("3") + kind(3) + type({{8, "20"}}) + kConfirm + kind(0) +
                      type({{0, "500"}, {1, "20"}}) + kConfirm + kind(3) + count("3") +
                      expect("Option1(3).Value", "True") + count("4") + expect("Frame1(1).Caption", " 第   3  段平面线型") +
                      expect("Option1(3).Value", "False") + expect("Option1(2).Visible", "False") +
                      expect("Text2(8).Visible", "False") + count("2") +
                      expect("Frame1(1).Caption", " 第   1  段平面线型") + expect("Option1(2).Visible", "True") +
                      kind(3) + type({{8, "120"}}) + kConfirm + kind(3) + type({{8, "0"}}) + kConfirm + kReturn);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(plan_file().rfind("NQX:\r\n 2 \r\n(QX(I),I=1,NQX):\r\n 3  3 \r\n(Rsk(I),Skk(i),Lsk(i),I=1,NQX):\r\n 120 \r\n"
                                " 0 \r\n(RR0(i),i=1,M+1):    \r\n", 0),
              0u)
        << plan_file();
}

}  // namespace
}  // namespace qorvi
