// The box section form and its dialog as the user meets them: qorvi run under the script
// desktop in a temporary program folder with GuestTitle and a project of a 100 m girder in 20
// elements whose section laws give two box section types, the form opened from the step menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "runtime/text/number_list.h"
#include "structure_input/box_section/box_form.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

namespace fs = std::filesystem;

const std::string kOpen = "click b_menu.Command4\n";

using test::click;
using test::enter;
using test::expect;
using test::type;
std::string msgbox(const std::string& text, const std::string& title = "箱型截面") { return test::msgbox(text, title); }

// The number of webs entered on type 1, then the dialog: cantilevers accepted, haunches and
// the web projection BXF accepted, 返回.
std::string webs(const std::string& n, const std::string& BXF = "0") {
    return type("f_BOX.Text1(0)", n) + enter("f_BOX.Text1(0)") + click("f_box1.Command3") + type("f_box1.Text2", BXF) +
           click("f_box1.Command1") + click("f_box1.Command2");
}
const std::string kConfirm = click("f_BOX.Command5");
const std::string kNext = click("f_BOX.Command2");
const std::string kFinish = click("f_BOX.Command4");

// .0A3 of two box section types over the 21 nodes: type 1 at nodes 1..10, type 2 (deeper by
// hhs2 - 2) at nodes 11..21; both with 12 m decks and a flat deck, the left cantilever of type
// 2 xbls2 wide, the others 2 m.
std::string section_laws(const std::string& hhs2, const std::string& xbls2 = "2.0000") {
    std::vector<std::string> lines = {" 0   BOX ", " 1                  整体现浇", " 20       单元数", "NTS:", " 2 ",
                                      "KTS:", " 1  1  1  1  1  1  1  1  1  1 ", " 2  2  2  2  2  2  2  2  2  2 ", " 2 "};
    const char* names[12] = {"HHS:", "BILS:", "BIRS:", "IILS:", "IIRS:", "XBLS:", "XBRS:", "DHTS:", "DHBS:", "BLXS:", "BRXS:", "WFBS:"};
    const std::string values[12] = {"2.0000  " + hhs2 + "  ", "6.0000  6.0000  ", "6.0000  6.0000  ", ".0000  .0000  ",
                                    ".0000  .0000  ", "2.0000  " + xbls2 + "  ", "2.0000  2.0000  ", ".2500  .2500  ",
                                    ".2200  .2200  ", "5.5000  5.5000  ", "5.5000  5.5000  ", ".5000  .5000  "};
    for (int i = 0; i < 12; ++i) lines.insert(lines.end(), {names[i], values[i]});
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return cp936::encode(text);
}

class BoxForm : public test::SectionFormTest {
public:
    BoxForm() : SectionFormTest(section_laws("2.4500")) {}
};

// New data: three webs (after 21, and "3*" refused rather than taken as 3), the exposed webs
// inclined by 0.5 over the 2 m of the deepest type;
// each type's bottom-slab widths are found from its corner distance; "下页" writes only when
// both types are confirmed.
TEST_F(BoxForm, NewBoxOfTwoTypesWithAutomaticBottomWidths) {
    Run r = run(kOpen + expect("f_BOX.Text1(12).Text", ".000") + expect("f_BOX.Command2.Enabled", "False") +
                enter("f_BOX.Text1(0)") + type("f_BOX.Text1(0)", "21") + enter("f_BOX.Text1(0)") +
                type("f_BOX.Text1(0)", "3*") + enter("f_BOX.Text1(0)") + type("f_BOX.Text1(0)", "3") + enter("f_BOX.Text1(0)") +
                expect("f_box1.Caption", "  截面类型 1 部分参数（本程序认为这些参数沿全桥是不变的）") +
                expect("f_box1.Text3(0).Text", "1.000") + expect("f_box1.Text3(3).Text", ".450") +
                expect("f_box1.Command2.Enabled", "False") + expect("f_box1.Frame4(0).Visible", "False") +
                click("f_box1.Command3") + expect("f_box1.Frame4(0).Visible", "True") +
                expect("f_box1.Label7.Caption", "2.000") + expect("f_box1.Text2.Text", "0") +
                expect("f_box1.Text4(0).Text", ".600") + expect("f_box1.Command2.Enabled", "False") +
                type("f_box1.Text2", ".5") + click("f_box1.Command1") + expect("f_box1.Command2.Enabled", "True") +
                click("f_box1.Command2") + expect("f_BOX.Label1(18).Caption", "  2  个顶板厚度：") +
                expect("f_BOX.Label1(20).Caption", "  3  个腹板厚度：") + expect("f_BOX.Text1(9).Text", ".250  .250") +
                expect("f_BOX.Text1(11).Text", ".500  .500  .500") +
                expect("f_BOX.Text1(12).Text", "3.613  3.613") + kFinish + kConfirm +
                expect("f_BOX.Text1(12).Text", "3.613  3.613") + expect("f_BOX.Command2.Enabled", "True") + kFinish +
                kNext + expect("f_BOX.Text1(0).Visible", "False") + expect("f_BOX.Label2(24).Caption", "2.450") +
                expect("f_BOX.Text1(12).Text", "3.500  3.500") + kConfirm + expect("f_BOX.Text1(12).Text", "3.500  3.500") +
                kFinish + expect("b_menu.Command5.Enabled", "True"));
    no_failures(r);
    const std::string unconfirmed = " 截面类型 1" + std::string(kUnconfirmedSuffix);
    const std::string unconfirmed2 = " 截面类型 2" + std::string(kUnconfirmedSuffix);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox("请输入腹板个数 ！", "qorvi"),
                                                      msgbox(std::string(" 主梁(即腹板)个数应在 2 至 20 之间！")),
                                                      msgbox(" 输入数据不是正确的数，请检查、修改输入： 3*", "qorvi"), msgbox(unconfirmed),
                                                      msgbox(unconfirmed2)}));
    // The computed widths are saved to the four decimals of the file, not as the boxes showed them.
    const std::vector<std::string> a4 = lines(".0A4");
    ASSERT_EQ(a4.size(), 30u);
    EXPECT_EQ(a4[0], "BOX SECTION TYPE");
    EXPECT_EQ(a4[2], " 3           -- ng");
    EXPECT_EQ(a4[5], " .6  .15  .4  .15  .4  .15   .5            .25 ");
    EXPECT_EQ(a4[17], "3.6125  3.6125  ");
    EXPECT_EQ(a4[a4.size() - 1], "3.5000  3.5000  ");
    const std::vector<std::string> a002 = lines(".002");
    EXPECT_EQ(a002[0], "BOX SECTION TYPE ");
    EXPECT_EQ(std::count(a002.begin(), a002.end(), std::string(60, '#')), 2);
    EXPECT_EQ(lines(".04A")[2], "2.0000  2.4500  ");
    EXPECT_NE(file(".000").find(file(".002")), std::string::npos);
}

// Stored data are shown at full precision; a new number of webs clears every type, which must
// then be confirmed again before anything is written.
TEST_F(BoxForm, StoredDataAndANewNumberOfWebs) {
    Run r = run(kOpen + webs("3", ".5") + kConfirm + kNext + kConfirm + kFinish);
    no_failures(r);
    const std::string stored = file(".0A4");
    r = run(kOpen + expect("f_BOX.Text1(0).Text", " 3") + expect("f_BOX.Command2.Enabled", "True") +
            expect("f_BOX.Text1(12).Text", "3.613  3.613") + click("f_BOX.Command6") +
            expect("f_box1.Text3(0).Text", "1") + expect("f_box1.Command2.Enabled", "True") + click("f_box1.Command3") +
            expect("f_box1.Text2.Text", ".500") + click("f_box1.Command2") + kNext +
            expect("f_BOX.Text1(12).Text", "3.500  3.500") + click("f_BOX.Command3") + webs("4", ".5") +
            expect("f_BOX.Text1(12).Text", "2.279  2.667  2.279") + kConfirm + kNext +
            expect("f_BOX.Text1(9).Text", ".250  .250  .250") + kFinish + kConfirm + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(" 截面类型 2" + std::string(kUnconfirmedSuffix))}));
    const std::vector<std::string> a4 = lines(".0A4");
    EXPECT_EQ(a4[2], " 4           -- ng");
    EXPECT_EQ(a4[3], " 0  0  0 ");
    EXPECT_NE(file(".0A4"), stored);
}

// The slope of the exposed webs moves the outer bottom corners: changed after the types were
// confirmed, every type whose bottom-slab widths no longer fill the new distance must be
// confirmed again (and keeps its lists meanwhile), so that "下页" never writes webs off their
// places. The dialog accepted as it stands changes nothing; neither do widths that the width
// check refuses.
TEST_F(BoxForm, AChangedWebSlopeAsksForTheTypesAgain) {
    no_failures(run(kOpen + webs("3") + kConfirm + kNext + type("f_BOX.Text1(9)", ".3 .3") + kConfirm + kFinish));
    const std::string a002 = file(".002"), a4 = file(".0A4");
    const std::string dialog = click("f_BOX.Command6") + click("f_box1.Command3");
    const std::string accept = click("f_box1.Command1") + click("f_box1.Command2");

    Run r = run(kOpen + type("f_BOX.Text1(12)", "4 3.9") + kConfirm + "answer no\n" + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{
                                msgbox(" 当外露腹板的倾斜度确定之后，各底板的宽度之和，\r\n 即底板最左最右两个角点的间距 8.0000 不能改变！\r\n"
                                       " 输入的各底板的宽度之和是 7.9000\r\n 请重新输入！"),
                                test::msgbox(std::string(kPageNotConfirmedQuestion), "箱型截面", "no")}));
    EXPECT_EQ(file(".002"), a002);
    EXPECT_EQ(file(".0A4"), a4);
    r = run(kOpen + dialog + accept + kFinish);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".002"), a002);
    EXPECT_EQ(file(".0A4"), a4);

    // Inclined by 0.5 over the 2 m of the deepest type: 0.775 less between the corners of type
    // 1, 1 m less for type 2.
    r = run(kOpen + dialog + type("f_box1.Text2", ".5") + accept + kFinish + kConfirm +
            type("f_BOX.Text1(12)", "3.6125 3.6125") + kConfirm + kFinish + kNext +
            expect("f_BOX.Text1(9).Text", ".300  .300") + type("f_BOX.Text1(12)", "3.5 3.5") + kConfirm + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  msgbox(" 截面类型 1" + std::string(kUnconfirmedSuffix)),
                  msgbox(" 当外露腹板的倾斜度确定之后，各底板的宽度之和，\r\n 即底板最左最右两个角点的间距 7.2250 不能改变！\r\n"
                         " 输入的各底板的宽度之和是 8.0000\r\n 请重新输入！"),
                  msgbox(" 截面类型 2" + std::string(kUnconfirmedSuffix))}));
    const std::vector<std::string> written = lines(".0A4");
    EXPECT_EQ(written[5], " .6  .15  .4  .15  .4  .15   .5            .25 ");
    EXPECT_EQ(written[17], "3.6125  3.6125  ");
    EXPECT_EQ(written[23], ".3000  .3000  ");
    EXPECT_EQ(written.back(), "3.5000  3.5000  ");
}

// Lists typed on a page are never left behind unconfirmed without a question: 下页, 下一个 and
// 上一个 ask to confirm them (否 stays on the page, 是 confirms and goes on), and the close box
// asks before it drops what was typed.
TEST_F(BoxForm, TypedListsAreConfirmedOrAskedForOnEveryWayOut) {
    no_failures(run(kOpen + webs("3") + kConfirm + kNext + kConfirm + kFinish));
    const std::string a002 = file(".002"), a4 = file(".0A4");
    const std::string webs6 = type("f_BOX.Text1(11)", ".6 .6 .6");
    const std::string question = test::msgbox(std::string(kPageNotConfirmedQuestion), "箱型截面", "no");
    const std::string yes = question.substr(0, question.rfind("| ")) + "| 是";
    const std::string close_question = test::msgbox(std::string(kDropEditsQuestion), "箱型截面", "no");
    const std::string kClose = "close f_BOX\n";

    // Walked without an edit and closed: nothing asked, nothing written.
    Run r = run(kOpen + kNext + click("f_BOX.Command3") + kClose);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".0A4"), a4);

    // Typed, then each way of leaving the page answered 否: the page stays and nothing is written.
    r = run(kOpen + webs6 + "answer no\n" + kFinish + "answer no\n" + kNext + expect("f_BOX.Label2(1).Caption", " 1") +
            "answer yes\n" + kClose + expect("f_BOX.Visible", "False"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{question, question,
                                                      close_question.substr(0, close_question.rfind("| ")) + "| 是"}));
    EXPECT_EQ(file(".002"), a002);
    EXPECT_EQ(file(".0A4"), a4);

    // 是 at 下页 confirms the typed webs and writes them.
    r = run(kOpen + webs6 + "answer yes\n" + kFinish + expect("b_menu.Command5.Enabled", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(), std::vector<std::string>{yes});
    EXPECT_NE(file(".0A4"), a4);
    EXPECT_NE(file(".0A4").find(".6000  .6000  .6000"), std::string::npos) << file(".0A4");

    // A type confirmed on 下一个's question and the window closed: asked, 否 keeps it open.
    r = run(kOpen + type("f_BOX.Text1(11)", ".5 .5 .5") + "answer yes\n" + kNext + "answer no\n" + kClose +
            expect("f_BOX.Visible", "True") + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{yes, close_question}));
    EXPECT_EQ(file(".0A4"), a4);
    EXPECT_EQ(file(".002"), a002);
}

// A refused list stops the confirmation; what earlier lists stored stays.
TEST_F(BoxForm, ListsAreCheckedBeforeTheOutline) {
    struct Case {
        const char* what;
        std::string webs;
        std::string box;   // the list box typed in
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"top slab count", "3", "Text1(9)", ".25", msgbox(" 顶板的厚度值应当有 2 个！！！")},
        {"bottom slab count", "3", "Text1(10)", ".22 .22 .22", msgbox(" 底板的厚度值应当有 2" + std::string(kBottomCountSuffix))},
        {"outer bottom slab", "3", "Text1(10)", "0 .2", msgbox("箱形梁截面左边第 1 个底板及右边第 1 个底板的厚度均不得小于等于 0！")},
        {"adjacent open gaps", "5", "Text1(10)", ".2 0 0 .2", msgbox("箱形梁截面相邻两个底板的厚度均不得同时等于 0！")},
        {"web count", "3", "Text1(11)", ".5 .5", msgbox(" 腹板的厚度值应当有 3 个！！！")},
        {"bottom width count", "3", "Text1(12)", "4", msgbox(" 底板的宽度值应当有2 个！\r\n 请修改底板的宽度")},
        {"width sum", "3", "Text1(12)", "4 3.998",
         msgbox(" 当外露腹板的倾斜度确定之后，各底板的宽度之和，\r\n 即底板最左最右两个角点的间距 8.0000 不能改变！\r\n"
                " 输入的各底板的宽度之和是 7.9980\r\n 请重新输入！")},
        {"illegal character", "3", "Text1(9)", ".25;.25",
         msgbox(" 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n ; (ASCII= 59) 是非法字符\r\n 请检查、修改输入", "qorvi")},
        {"more than 20 values", "3", "Text1(11)", "21*.5",
         msgbox(std::string(vb::kTooManyValuesMessage) + "20" + std::string(vb::kTooManyValuesSuffix), "qorvi")},
    };
    for (const Case& c : cases) {
        Run r = run(kOpen + webs(c.webs) + type("f_BOX." + c.box, c.text) + kConfirm);
        no_failures(r);
        EXPECT_EQ(r.messages(), std::vector<std::string>{c.message}) << c.what;
    }
}

// The dialog's boxes take numbers within their ranges: a refusal names the range, the focus
// goes back to the box and the dialog goes no further.
TEST_F(BoxForm, DialogBoxesOutOfRangeAreRefused) {
    const test::BoxRefusal cases[] = {
        {"f_box1.Text3(0)", "3", " 输入的数超出范围（0 至 2），请重新输入！", "f_box1.Command3", "f_box1.Command1"},
        {"f_box1.Text3(2)", "-.2", " 输入的数超出范围（0 至 5），请重新输入！", "f_box1.Command3", "f_box1.Command1"},
        {"f_box1.Text2", "-1", " 输入的数超出范围（0 至 10），请重新输入！", "f_box1.Command1", "f_box1.Command2"},
        {"f_box1.Text4(1)", "", std::string(vb::kNoNumberMessage), "f_box1.Command1", "f_box1.Command2"},
        {"f_box1.Text1(0)", ".4m", "", "f_box1.Command1", "f_box1.Command2"},
    };
    for (const test::BoxRefusal& c : cases) {
        const bool in_dialog = c.button == "f_box1.Command1";
        test::expect_box_refused(qorvi, kOpen + type("f_BOX.Text1(0)", "3") + enter("f_BOX.Text1(0)") +
                                            (in_dialog ? click("f_box1.Command3") : ""),
                                 c);
    }
}

// Lines that cannot meet refuse the confirmation, naming the section type; the exposed web's
// slope that makes them is worked out by the form, so it comes from a file here.
TEST_F(BoxForm, AnOutlineThatCannotBeFoundIsRefused) {
    no_failures(run(kOpen + webs("2") + kConfirm + kNext + kConfirm + kFinish));
    std::vector<std::string> a4 = lines(".0A4");
    const auto label = std::find(a4.begin(), a4.end(), "TBJY1,THJY1,TBJY2,THJY2,BBJY,BHJY,BXF,BHXF");
    ASSERT_NE(label, a4.end());
    *(label + 1) = " .6  .15  .4  .15  .4  .15  10  1000000";
    std::string text;
    for (const std::string& line : a4) text += line + "\r\n";
    test::write_file(project + "/A01.0A4", text);
    fs::remove(project + "/A01.002");
    Run r = run(kOpen + kConfirm + kFinish);
    no_failures(r);
    const std::vector<std::string> messages = r.messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], msgbox(" 求两直线交点坐标出错！"));
    EXPECT_EQ(messages[1], msgbox(" 截面类型 1" + std::string(kOutlineFailedSuffix)));
    EXPECT_FALSE(exists(".002"));
    EXPECT_EQ(file(".0A4"), text);
}

}  // namespace
}  // namespace qorvi

namespace qorvi {
namespace {

// Stored box data are taken only while they fit the section laws: a .0A4 of another kind goes,
// a .04A of other laws makes new data but stays until "下页", and a missing .04A is written.
TEST_F(BoxForm, StoredFilesThatNoLongerFit) {
    struct Case {
        const char* what;
        std::function<void(BoxForm&)> change;
        bool used;          // the stored data are shown
        bool a4_stays;      // .0A4 is still there after opening (.04A always is: a missing one is written)
    };
    const Case cases[] = {
        {"as saved", [](BoxForm&) {}, true, true},
        {"another kind",
         [](BoxForm& t) {
             std::string a4 = t.file(".0A4");
             test::write_file(t.project + "/A01.0A4", "TTT" + a4.substr(3));
         },
         false, false},
        {"section laws changed since", [](BoxForm& t) { test::write_file(t.project + "/A01.0A3", section_laws("2.5000")); },
         false, true},
        {"no .04A", [](BoxForm& t) { fs::remove(t.project + "/A01.04A"); }, true, true},
    };
    for (const Case& c : cases) {
        no_failures(run(kOpen + webs("3", ".5") + kConfirm + kNext + kConfirm + kFinish));
        c.change(*this);
        const std::string shown = c.used ? " 3" : "";
        Run r = run(kOpen + expect("f_BOX.Text1(0).Text", shown) +
                    expect("f_BOX.Command2.Enabled", c.used ? "True" : "False"));
        no_failures(r);
        EXPECT_EQ(exists(".0A4"), c.a4_stays) << c.what;
        EXPECT_TRUE(exists(".04A")) << c.what;
        test::write_file(project + "/A01.0A3", section_laws("2.4500"));
    }
}

// Paging on to a type whose cantilevers are more than 0.01 wider opens the dialog for that
// type: only the cantilever frame, and its 确定 offers 返回; within 0.01 they are copied.
TEST_F(BoxForm, DialogOnALaterType) {
    struct Case {
        std::string xbls2;
        bool dialog;
    };
    for (const Case& c : {Case{"2.0100", false}, Case{"2.0200", true}}) {
        test::write_file(project + "/A01.0A3", section_laws("2.4500", c.xbls2));
        std::string script = kOpen + webs("3") + kConfirm + kNext;
        if (c.dialog)
            script += expect("f_box1.Caption", "  截面类型 2 部分参数（本程序认为这些参数沿全桥是不变的）") +
                      expect("f_box1.Frame4(0).Visible", "False") + expect("f_box1.Text3(0).Text", "1.010") +
                      type("f_box1.Text3(1)", ".2") + click("f_box1.Command3") + expect("f_box1.Command2.Enabled", "True") +
                      click("f_box1.Command2");
        script += kConfirm + kFinish;
        Run r = run(script);
        no_failures(r);
        const int shows = static_cast<int>(std::count(r.lines.begin(), r.lines.end(), "SHOW f_box1 modal"));
        EXPECT_EQ(shows, c.dialog ? 2 : 1) << c.xbls2;
        const std::vector<std::string> a4 = lines(".0A4");
        EXPECT_EQ(a4[20], c.dialog ? " .2  .3  .45  1.01  1.01 " : " .15  .3  .45  1  1 ") << c.xbls2;
    }
}

// A type without bottom-slab widths shows from the start those that fill the distance between
// the outer bottom corners (the total every change must keep); left unedited they follow a
// changed web slope, in the box and when confirmed.
TEST_F(BoxForm, ProposedBottomWidthsFollowTheWebSlope) {
    Run r = run(kOpen + webs("3") + expect("f_BOX.Text1(12).Text", "4.000  4.000") + click("f_BOX.Command6") +
                click("f_box1.Command3") + type("f_box1.Text2", ".5") + click("f_box1.Command1") +
                click("f_box1.Command2") + expect("f_BOX.Text1(12).Text", "3.613  3.613") + kConfirm +
                expect("f_BOX.Text1(12).Text", "3.613  3.613") + kNext + expect("f_BOX.Text1(12).Text", "3.500  3.500") +
                type("f_BOX.Text1(12)", "3 3") + kConfirm + type("f_BOX.Text1(12)", "3 4") + kConfirm + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{msgbox(" 当外露腹板的倾斜度确定之后，各底板的宽度之和，\r\n 即底板最左最右两个角点的间距"
                                               " 7.0000 不能改变！\r\n 输入的各底板的宽度之和是 6.0000\r\n 请重新输入！")}));
    const std::vector<std::string> a4 = lines(".0A4");
    EXPECT_EQ(a4[17], "3.6125  3.6125  ");
    EXPECT_EQ(a4[a4.size() - 1], "3.0000  4.0000  ");
}

// A bottom slab of 0 on type 1 opens its gap for every type: later types show 0 there, and the
// automatic widths give the open gap the two exposed web projections.
TEST_F(BoxForm, OpenGapOfType1HoldsForEveryType) {
    Run r = run(kOpen + webs("4", ".5") + type("f_BOX.Text1(10)", ".22 0 .22") + kConfirm +
                expect("f_BOX.Text1(12).Text", "2.150  2.925  2.150") + kNext +
                expect("f_BOX.Text1(10).Text", ".220  .000  .220") + kConfirm +
                expect("f_BOX.Text1(12).Text", "2.000  3.000  2.000") + kFinish);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    const std::vector<std::string> a4 = lines(".0A4");
    EXPECT_EQ(a4[3], " 0  1  0 ");
    const std::vector<std::string> a002 = lines(".002");
    EXPECT_EQ(a002[1], " 0  1  0 ");
    EXPECT_EQ(a002[4], " 20       ---- 截面外轮廓节点数");
}

}  // namespace
}  // namespace qorvi
