// The arc-bottom box section form and its two windows as the user meets them: qorvi run under
// the script desktop in a temporary program folder with GuestTitle and a project of a 100 m
// girder in 20 elements whose section laws give two arc-bottom section types, the form opened
// from the step menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "structure_input/arc_box/arc_dialog.h"
#include "structure_input/arc_box/arc_form.h"
#include "structure_input/box_section/box_form.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

namespace fs = std::filesystem;

using test::click;
using test::enter;
using test::expect;
using test::type;
std::string msgbox(const std::string& text, const std::string& title = "箱型截面") { return test::msgbox(text, title); }

const std::string kOpen = "click b_menu.Command4\n";
const std::string kConfirm = click("fcb_box.Command5");
const std::string kNext = click("fcb_box.Command2");
const std::string kPrevious = click("fcb_box.Command3");
const std::string kFinish = click("fcb_box.Command4");

// The bottom curve of type 1 in fcb_box1: H0 0.2, H1 0.3, B1 1.5, R1 2, H2 h2, B2 1.5, R2 3.
std::string curve(const std::string& h2 = "1.5") {
    const std::string values[7] = {".2", ".3", "1.5", "2", h2, "1.5", "3"};
    std::string script;
    for (int i = 0; i < 7; ++i) script += type("fcb_box1.Text" + std::to_string(i + 1), values[i]);
    return script;
}
// The number of cells entered on type 1, then the bottom curve drawn, the haunches taken, 返回.
std::string cells(const std::string& n) {
    return type("fcb_box.Text1(0)", n) + enter("fcb_box.Text1(0)") + curve() + click("fcb_box1.Command1") +
           click("fcb_box1.Command3") + click("fcb_box1.Command2");
}
// The dialog on a later type: 画图, 返回.
const std::string kLaterDialog = click("fcb_box1.Command1") + click("fcb_box1.Command2");

// .0A3 of arc-bottom section types of the depths given over the 21 nodes (two types: type 1 at
// nodes 1..10, type 2 at 11..21): 12 m decks under the cross slope given (left end high),
// 1.5 m cantilevers, top slab 0.25, bottom slab 0.2 and webs 0.4.
std::string section_laws(const std::vector<std::string>& depths = {"2.0000", "2.4000"}, const std::string& slope = ".0000",
                         const std::string& right_slope = ".0000") {
    const int n = static_cast<int>(depths.size());
    std::vector<std::string> lines = {" 4   QARC", " 1                  整体现浇", " 20       单元数", "NTS:",
                                      " " + std::to_string(n) + " ", "KTS:"};
    std::string kts;
    for (int i = 1; i <= 21; ++i) {
        kts += " " + std::to_string(std::min(n, 1 + (i - 1) * n / 20)) + " ";
        if (i % 10 == 0 || i == 21) lines.push_back(kts), kts.clear();
    }
    const auto row = [n](const std::string& v) {
        std::string text;
        for (int k = 0; k < n; ++k) text += v + "  ";
        return text;
    };
    std::string hhs;
    for (const std::string& h : depths) hhs += h + "  ";
    const std::pair<const char*, std::string> laws[12] = {
        {"HHS:", hhs},           {"BILS:", row("6.0000")},  {"BIRS:", row("6.0000")}, {"IILS:", row(slope)},
        {"IIRS:", row(right_slope)}, {"XBLS:", row("1.5000")}, {"XBRS:", row("1.5000")}, {"DHTS:", row(".2500")},
        {"DHBS:", row(".2000")}, {"BLXS:", row("5.5000")}, {"BRXS:", row("5.5000")}, {"WFBS:", row(".4000")}};
    for (const auto& [name, values] : laws) lines.insert(lines.end(), {name, values});
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return cp936::encode(text);
}

class ArcForm : public test::SectionFormTest {
public:
    ArcForm() : SectionFormTest(section_laws()) {}
    std::string unconfirmed(int k) const {
        return msgbox(" 截面类型 " + std::to_string(k) + std::string(kUnconfirmedSuffix), "下圆弧箱型截面");
    }
    // Both types entered and saved: three cells with equal widths.
    void save_two_types() {
        no_failures(run(kOpen + cells("3") + kConfirm + kNext + kLaterDialog + kConfirm + kFinish));
        ASSERT_TRUE(exists(".0A4"));
    }
};

// New data: the cell count is checked; the dialog stops without a message at an empty box
// (Enter keeps the focus there), refuses a height chain that does not add up, a B1 without R1
// and an H2 of 0, then takes the haunches; each type gets equal widths between its turning points 1, and
// "下页" writes nothing until every type is confirmed.
TEST_F(ArcForm, NewSectionOfTwoTypes) {
    Run r = run(kOpen + expect("fcb_box.Command2.Enabled", "False") + expect("fcb_box.Label2(9).Visible", "True") +
                enter("fcb_box.Text1(0)") + type("fcb_box.Text1(0)", "1") + enter("fcb_box.Text1(0)") +
                type("fcb_box.Text1(0)", "0") + enter("fcb_box.Text1(0)") + type("fcb_box.Text1(0)", "20") +
                enter("fcb_box.Text1(0)") + type("fcb_box.Text1(0)", "3") + enter("fcb_box.Text1(0)") +
                expect("fcb_box1.Caption", "下圆弧曲线及加腋尺寸数据输入") + expect("fcb_box1.Label10.Caption", "2.") +
                expect("fcb_box1.Text1.Text", "") + expect("fcb_box1.Frame2.Visible", "False") +
                expect("fcb_box1.Command2.Enabled", "False") + type("fcb_box1.Text1", ".2") + enter("fcb_box1.Text1") +
                enter("fcb_box1.Text3") + click("fcb_box1.Command1") + curve("1.6") + click("fcb_box1.Command1") +
                expect("fcb_box1.Frame2.Visible", "False") + curve() + type("fcb_box1.Text3", ".005") +
                type("fcb_box1.Text4", "0") + click("fcb_box1.Command1") + curve("0") + click("fcb_box1.Command1") + curve() +
                click("fcb_box1.Command1") +
                expect("fcb_box1.Frame2.Visible", "True") + expect("fcb_box1.Text8(0).Text", ".600") +
                expect("fcb_box1.Command2.Enabled", "False") + type("fcb_box1.Text8(5)", ".2") +
                click("fcb_box1.Command3") + click("fcb_box1.Command2") +
                expect("fcb_box.Label1(18).Caption", "  3  个顶板厚度：") +
                expect("fcb_box.Label1(20).Caption", "  4  个腹板厚度：") +
                expect("fcb_box.Label1(21).Caption", "  3  个室宽度(见图示)：") +
                expect("fcb_box.Text1(9).Text", " .25   .25   .25") + expect("fcb_box.Text1(11).Text", " .4   .4   .4   .4") +
                expect("fcb_box.Text1(12).Text", " 0   0   0") + kFinish + kConfirm +
                expect("fcb_box.Text1(12).Text", " 3   3   3") + expect("fcb_box.Command2.Enabled", "True") + kFinish +
                expect("b_menu.Command5.Enabled", "False") + kNext + expect("fcb_box1.Command1.Caption", "画图") +
                expect("fcb_box1.Text1.Visible", "False") + expect("fcb_box1.Label10.Caption", "2.4") + kLaterDialog +
                expect("fcb_box.Text1(0).Visible", "False") + expect("fcb_box.Label2(24).Caption", " 2.4") +
                expect("fcb_box.Text1(12).Text", " 0   0   0") + kConfirm + expect("fcb_box.Text1(12).Text", " 3   3   3") +
                click("fcb_box.Command7") + expect("fcb_box2.Caption", "下圆弧箱的细部尺寸") + click("fcb_box2.Command2") +
                kFinish + expect("b_menu.Command5.Enabled", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  msgbox("请输入闭合室个数 ！", "qorvi"),
                  msgbox("对于下圆弧箱型截面，其闭合室个数等于 1 的情况，本程序暂时不能接受！", "qorvi"),
                  msgbox(std::string(" 闭合室个数应在 2 至 19 之间！"), "qorvi"), msgbox(std::string(" 闭合室个数应在 2 至 19 之间！"), "qorvi"),
                  msgbox("H0 + H1 + H2 不等于悬臂端上沿到梁底高度\r\n请修改 H0 或 H1 或 H2", "qorvi"),
                  msgbox("当 B1>0 时，转点 1 的半径 R1 不得为 0！", "qorvi"), msgbox(kNoH2Message, "qorvi"), unconfirmed(1),
                  unconfirmed(2)}));
    const std::vector<std::string> a4 = lines(".0A4");
    EXPECT_EQ(a4[0], "QARC SECTION TYPE");
    EXPECT_EQ(a4[2], " 4           -- ng");
    const auto haunches = std::find(a4.begin(), a4.end(), "TBJY1,THJY1,TBJY2,THJY2,BBJY,BHJY");
    ASSERT_NE(haunches, a4.end());
    EXPECT_EQ(*(haunches + 1), " .6  .15  .4  .15  .4  .2 ");
    EXPECT_EQ(*(haunches + 3), " .2  .3  1.5  2  1.5  1.5  3 ");
    const std::vector<std::string> a002 = lines(".002");
    EXPECT_EQ(a002[0], "QARC SECTION TYPE ");
    EXPECT_EQ(std::count(a002.begin(), a002.end(), std::string(60, '#')), 2);
    EXPECT_EQ(lines(".04A")[0].substr(0, 2), " 2");
    EXPECT_NE(file(".000").find(file(".002")), std::string::npos);
}

// A walk through the form and its dialog writes the files the section library writes for the
// same section: three cells, the middle one of type 1 without bottom slab, type 2 0.6 m deeper
// with a thicker top slab.
TEST_F(ArcForm, WalkWritesTheSectionFiles) {
    test::write_file(project + "/A01.0A3", section_laws({"2.0000", "2.6000"}, ".0150", "-.0150"));
    std::string haunches;
    const char* values[6] = {".6", ".1", ".3", ".2", ".3", ".1"};
    for (int i = 0; i < 6; ++i) haunches += type("fcb_box1.Text8(" + std::to_string(i) + ")", values[i]);
    Run r = run(kOpen + type("fcb_box.Text1(0)", "3") + enter("fcb_box.Text1(0)") + curve("1.59") +
                type("fcb_box1.Text6", "1.59") + click("fcb_box1.Command1") + expect("fcb_box1.Label10.Caption", "2.09") +
                haunches + click("fcb_box1.Command3") + click("fcb_box1.Command2") + type("fcb_box.Text1(10)", ".2 0 .2") + kConfirm + kNext +
                kLaterDialog + type("fcb_box.Text1(9)", "3*.3") + kConfirm + kFinish);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    const std::string testdata = std::string(SUITE_SOURCE_DIR) + "/structure_input/arc_box/testdata/three_cells";
    for (const char* ext : {".002", ".0A4", ".04A"}) EXPECT_EQ(file(ext), test::read_file(testdata + ext)) << ext;
}

// A refused list stops the confirmation; the type stays unconfirmed.
TEST_F(ArcForm, ListsAreChecked) {
    struct Case {
        const char* what;
        std::string cells;
        std::string box;  // the list box typed in
        std::string text;
        std::string message;
        bool still_typed = true;  // the refusal leaves the list as typed (else shown as taken)
    };
    const Case cases[] = {
        {"top slab count", "3", "Text1(9)", ".25 .25", msgbox(" 顶板的厚度值应当有 3 个！！！")},
        {"bottom slab count", "3", "Text1(10)", ".2 .2", msgbox(" 底板的厚度值应当有 3" + std::string(kBottomCountSuffix))},
        {"outer bottom slab", "3", "Text1(10)", ".3 .3 0", msgbox("箱形梁截面左边第 1 个底板及右边第 1 个底板的厚度均不得小于等于 0！")},
        {"neighbours without bottom slab", "4", "Text1(10)", ".3 0 0 .3", msgbox("箱形梁截面相邻两个底板的厚度均不得同时等于 0！")},
        {"web count", "3", "Text1(11)", ".4 .4 .4", msgbox(" 腹板的厚度值应当有 4 个！！！")},
        {"cell width count", "3", "Text1(12)", "4.5 4.5", msgbox(" 底板的宽度值应当有3 个！\r\n 请修改底板的宽度")},
        {"cell width sum", "3", "Text1(12)", "3 3 2.99",
         msgbox("\r\n 输入的各室宽度之和（即底圆弧的左转点1到右转点1的距离）是 8.9900 应当等于  9.0000\r\n 请重新输入！",
                "下圆弧箱型截面"),
         false},
    };
    // A list refused as typed stays typed: 下页 asks to confirm it (否 stays on the page); cell
    // widths refused by their sum are shown as taken, and the type stays unconfirmed.
    const std::string question = test::msgbox(std::string(kPageNotConfirmedQuestion), "下圆弧箱型截面", "no");
    for (const Case& c : cases) {
        Run r = run(kOpen + cells(c.cells) + type("fcb_box." + c.box, c.text) + kConfirm +
                    (c.still_typed ? "answer no\n" : "") + kFinish);
        no_failures(r);
        EXPECT_EQ(r.messages(), (std::vector<std::string>{c.message, c.still_typed ? question : unconfirmed(1)})) << c.what;
        EXPECT_FALSE(exists(".0A4")) << c.what;
    }
    // A cell without bottom slab between two with one is taken, and marked in the files. The
    // dialog opened again on new data starts with empty boxes.
    Run r = run(kOpen + cells("3") + type("fcb_box.Text1(10)", ".3 0 .3") + kConfirm + click("fcb_box.Command6") +
                expect("fcb_box1.Text1.Text", "") + curve() + click("fcb_box1.Command1") + click("fcb_box1.Command3") +
                click("fcb_box1.Command2") + kNext + kLaterDialog + kConfirm + kFinish);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(lines(".002")[1], " 0  1  0 ");
    EXPECT_EQ(lines(".0A4")[3], " 0  1  0 ");
}

// The boxes of the bottom curve and the haunches go through the one number check with their
// ranges: the refusal names the range, the box keeps the focus and the dialog does not go on.
TEST_F(ArcForm, DialogBoxesOutOfRangeAreRefused) {
    const test::BoxRefusal cases[] = {
        {"fcb_box1.Text1", "-.2", " 输入的数超出范围（0 至 20），请重新输入！", "fcb_box1.Command1", "fcb_box1.Command2"},
        {"fcb_box1.Text3", "31", " 输入的数超出范围（0 至 30），请重新输入！", "fcb_box1.Command1", "fcb_box1.Command2"},
        {"fcb_box1.Text4", "1e30", " 输入的数超出范围（0 至 1000），请重新输入！", "fcb_box1.Command1", "fcb_box1.Command2"},
        {"fcb_box1.Text7", "3m", " (ASCII= 109) 是非法字符", "fcb_box1.Command1", "fcb_box1.Command2"},
        {"fcb_box1.Text8(0)", "6", " 输入的数超出范围（0 至 5），请重新输入！", "fcb_box1.Command3", "fcb_box1.Command2"},
        {"fcb_box1.Text8(5)", "-.1", " 输入的数超出范围（0 至 5），请重新输入！", "fcb_box1.Command3", "fcb_box1.Command2"},
    };
    for (const test::BoxRefusal& c : cases) {
        // The haunches are shown once the bottom curve is drawn.
        const bool haunch = c.button == "fcb_box1.Command3";
        test::expect_box_refused(qorvi, kOpen + type("fcb_box.Text1(0)", "3") + enter("fcb_box.Text1(0)") + curve() +
                                            (haunch ? click("fcb_box1.Command1") : ""),
                                 c);
    }
}

// Confirmation counts per type: a type passed over must still be confirmed before "下页"
// writes anything, also when the last type is confirmed; the widths of a later type follow
// the shares of the widths accepted last.
TEST_F(ArcForm, EveryTypeMustBeConfirmed) {
    test::write_file(project + "/A01.0A3", section_laws({"2.0000", "2.0000", "2.0000"}));
    Run r = run(kOpen + cells("3") + type("fcb_box.Text1(12)", "2 5 2") + kConfirm + kNext + kLaterDialog + kNext +
                kLaterDialog + kConfirm + expect("fcb_box.Text1(12).Text", " 2   5   2") + kFinish +
                expect("b_menu.Command5.Enabled", "False") + kPrevious + kConfirm + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{unconfirmed(2)}));
    EXPECT_EQ(lines(".04A")[0], " 3             4                --- NTS   NG");
    EXPECT_EQ(lines(".0A4")[2], " 4           -- ng");
}

// The bottom curve places the turning points 1 that the cells fill: a B1 changed after the
// types were confirmed asks for every type again, which keeps its lists meanwhile, so that
// "下页" never writes cells off the bottom. The dialog accepted as it stands changes nothing;
// neither do cell widths that the check refuses.
TEST_F(ArcForm, AChangedBottomCurveAsksForTheTypesAgain) {
    no_failures(run(kOpen + cells("3") + kConfirm + kNext + kLaterDialog + type("fcb_box.Text1(9)", "3*.3") + kConfirm +
                    kFinish));
    const std::string a002 = file(".002"), a4 = file(".0A4"), a04 = file(".04A");
    const std::string dialog = click("fcb_box.Command6");
    const std::string accept = click("fcb_box1.Command1") + click("fcb_box1.Command3") + click("fcb_box1.Command2");
    const auto refused = [](const std::string& sum, const std::string& distance) {
        return msgbox("\r\n 输入的各室宽度之和（即底圆弧的左转点1到右转点1的距离）是 " + sum + " 应当等于  " + distance +
                          "\r\n 请重新输入！",
                      "下圆弧箱型截面");
    };

    Run r = run(kOpen + type("fcb_box.Text1(12)", "3 3 2.9") + kConfirm + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{refused("8.9000", "9.0000"), unconfirmed(1)}));
    r = run(kOpen + dialog + accept + kFinish);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".002"), a002);
    EXPECT_EQ(file(".0A4"), a4);
    EXPECT_EQ(file(".04A"), a04);

    // B1 of 1 m instead of 1.5: the turning points 1 lie 10 m apart.
    r = run(kOpen + dialog + type("fcb_box1.Text3", "1") + accept + kFinish + kConfirm +
            type("fcb_box.Text1(12)", "3 4 3") + kConfirm + kFinish + kNext + expect("fcb_box.Text1(9).Text", " .3   .3   .3") +
            type("fcb_box.Text1(12)", "3 4 3") + kConfirm + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{unconfirmed(1), refused("9.0000", "10.0000"), unconfirmed(2)}));
    const std::vector<std::string> written = lines(".0A4");
    EXPECT_EQ(written[7], " .2  .3  1  2  1.5  1.5  3 ");
    for (auto at = written.begin(); (at = std::find(at, written.end(), "(XWW(I,KS),I=1,NG-1)")) != written.end(); ++at)
        EXPECT_EQ(*(at + 1), "3.0000  4.0000  3.0000  ");
}

// Saved data are taken back while they fit the section laws: the count, the bottom curve and
// the lists; a width list of the wrong length is refused when it is stored. A .0A4 of another
// number of types goes with .04A; a .04A of other laws makes new data but stays.
TEST_F(ArcForm, StoredData) {
    save_two_types();
    Run r = run(kOpen + expect("fcb_box.Text1(0).Text", " 3") + expect("fcb_box.Command2.Enabled", "True") +
                expect("fcb_box.Text1(12).Text", " 3   3   3") + click("fcb_box.Command6") +
                expect("fcb_box1.Text5.Text", "1.5") + expect("fcb_box1.Text1.Text", ".2") + click("fcb_box1.Command1") +
                expect("fcb_box1.Text8(1).Text", ".150") + expect("fcb_box1.Command2.Enabled", "False") +
                click("fcb_box1.Command3") + click("fcb_box1.Command2") +
                type("fcb_box.Text1(12)", "4.5 4.5") + kConfirm + expect("fcb_box.Text1(12).Text", " 3   3   3") + kNext +
                expect("fcb_box.Text1(9).Text", " .25   .25   .25") + kFinish + expect("b_menu.Command5.Enabled", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(" 底板的宽度值应当有3 个！")}));
    EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), "SHOW fcb_box1 modal"), 1);

    test::write_file(project + "/A01.0A3", section_laws({"2.0000", "2.5000"}));
    r = run(kOpen + expect("fcb_box.Text1(0).Text", "") + expect("fcb_box.Command2.Enabled", "False"));
    no_failures(r);
    EXPECT_TRUE(exists(".0A4"));
    EXPECT_TRUE(exists(".04A"));

    const std::vector<std::string> a4 = lines(".0A4");
    std::string other = cp936::encode("QARC SECTION TYPE\r\n 3              --NTS\r\n");
    test::write_file(project + "/A01.0A4", other);
    r = run(kOpen + expect("fcb_box.Text1(0).Text", ""));
    no_failures(r);
    EXPECT_FALSE(exists(".0A4"));
    EXPECT_FALSE(exists(".04A"));
}

// The bottom curve holds for every section type: on a shallower type the leg between the
// turning points is shorter, and arcs that fit type 1 (tangents 0.606 + 1.243 m on a 2.121 m
// leg) overlap on type 2's 1.838 m leg; an arc at turning point 1 longer than its leg from the
// cantilever end is refused as well. The dialog refuses such a curve and draws nothing; a
// stored curve that folds back is refused when its type is confirmed.
TEST_F(ArcForm, BottomCurveThatFoldsBackIsRefused) {
    test::write_file(project + "/A01.0A3", section_laws({"2.0000", "1.8000"}));
    const std::string overlap =
        "截面类型 2 转点 1 和转点 2 的圆弧在两转点之间的直线段上重叠：\r\n两圆弧切线长之和 0.606 + 1.243 = 1.848 米，"
        "大于直线段长 1.838 米。\r\n请减小 R1 或 R2，或修改 B1、B2、H2";
    Run r = run(kOpen + type("fcb_box.Text1(0)", "3") + enter("fcb_box.Text1(0)") + curve() + click("fcb_box1.Command1") +
                expect("fcb_box1.Frame2.Visible", "False") + type("fcb_box1.Text3", ".5") + type("fcb_box1.Text4", "5") +
                click("fcb_box1.Command1") + expect("fcb_box1.Frame2.Visible", "False") + curve() +
                type("fcb_box1.Text7", "2.5") + click("fcb_box1.Command1") + expect("fcb_box1.Frame2.Visible", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(overlap, "qorvi"),
                                                      msgbox("截面类型 1 转点 1 的圆弧超出了悬臂端到转点 1 的直线段：\r\n圆弧切线长 "
                                                             "0.616 米，大于直线段长 0.583 米。\r\n请减小 R1，或修改 B1、H1",
                                                             "qorvi")}));
    // A project saved before the curve was checked: its stored curve (R2 5 m) is refused when
    // a type is confirmed again.
    test::write_file(project + "/A01.0A3", section_laws());
    save_two_types();
    std::string a4 = file(".0A4");
    const std::string stored = " .2  .3  1.5  2  1.5  1.5  3 ";
    ASSERT_NE(a4.find(stored), std::string::npos);
    test::write_file(project + "/A01.0A4", a4.replace(a4.find(stored), stored.size(), " .2  .3  1.5  2  1.5  1.5  5 "));
    r = run(kOpen + kConfirm + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  msgbox("截面类型 1 转点 1 和转点 2 的圆弧在两转点之间的直线段上重叠：\r\n两圆弧切线长之和 0.606 + 2.071 = 2.677 "
                         "米，大于直线段长 2.121 米。\r\n请减小 R1 或 R2，或修改 B1、B2、H2",
                         "下圆弧箱型截面"),
                  unconfirmed(1)}));
}

}  // namespace
}  // namespace qorvi
