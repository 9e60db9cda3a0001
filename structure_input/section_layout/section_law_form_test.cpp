// The section law form as the user meets it: qorvi run under the script desktop in a temporary
// program folder with GuestTitle and a project of a 100 m girder in 20 elements, the form
// opened from the step menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "structure_input/core/test_support.h"
#include "structure_input/section_layout/page_texts.h"
#include "structure_input/section_layout/section_law_form.h"

namespace qorvi {
namespace {

namespace fs = std::filesystem;

const std::string F = "e_截面沿纵向变化规律.";
const std::string kOpen = "click b_menu.Command3\n";
const std::string kAccept = "click " + F + "Command1\n";
const std::string kBack = "click " + F + "Command6\n";
const std::string kReturn = "click " + F + "Command2\n";

std::string click(const std::string& ref) { return "click " + F + ref + "\n"; }
std::string kind(int k) { return click("Option3(" + std::to_string(k) + ")"); }
std::string type(const std::string& box, const std::string& text) { return "text " + F + box + " \"" + text + "\"\n"; }
std::string enter(const std::string& box) { return "key " + F + box + " Enter\n"; }
std::string expect(const std::string& ref, const std::string& value) {
    return "expect " + F + ref + " \"" + value + "\"\n";
}
// A constant law accepted with 确定.
std::string constant(const std::string& v) { return click("Option1") + type("Text1", v) + kAccept; }
// A varying law accepted with 确定.
std::string varying(const std::string& n, const std::string& spacings, const std::string& values) {
    return click("Option2") + type("Text2", n) + type("Text3", spacings) + type("Text4", values) + kAccept;
}
// A message box as the transcript shows it.
std::string msgbox(std::string text, const std::string& title = "qorvi", const std::string& answer = "ok") {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\\n");
    return "MSGBOX " + title + " | " + text + " | " + forms::button_caption(forms::answer_of_word(answer).value());
}
std::string records(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return cp936::encode(text);
}

const std::string kSlopeWarning = msgbox(
    "横坡应输入为小数，比如 -5% 横坡应输入为 -.05，5% 横坡应输入为 .05\r\n请检查是否输入错误\r\n如果输入错误，请“上翻”到该数据，予以修改");

class SectionLawForm : public ::testing::Test {
protected:
    using Run = test::QorviProgram::Run;

    SectionLawForm() {
        qorvi.guest_title(project);
        test::write_file(project + "/A01.0A1",
                         test::read_file(std::string(SUITE_SOURCE_DIR) +
                                         "/structure_input/girder_line/elevation/testdata/constant.0A1"));
        test::write_file(project + "/A01.0A2", "plan\r\n");
    }
    Run run(const std::string& script) { return qorvi.run(script); }
    std::string file(const std::string& ext) const { return test::read_file(project + "/A01" + ext); }
    static void no_failures(const Run& r) {
        EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
        EXPECT_EQ(r.status, 0);
    }

    test::QorviProgram qorvi;
    std::string project = qorvi.project;
};

TEST_F(SectionLawForm, BoxWithConstantLawsWritesBothFilesAndOpensTheNextStep) {
    std::string pages;
    const char* values[11] = {"6.25", "6.25", ".02", "-.02", "2.5", "0", ".25", ".22", ".5", "5.5", "5.5"};
    for (const char* v : values) pages += constant(v);
    Run r = run(kOpen + expect("Frame1.Visible", "False") + expect("Frame3.Visible", "False") + kind(0) +
                expect("Frame1.Caption", "截面左宽度沿桥长变化情况") + expect("Option1.Value", "False") +
                expect("Option2.Value", "False") + expect("Text1.Visible", "False") + expect("Label3.Visible", "False") +
                expect("Command6.Enabled", "False") + expect("Label2.Caption", "等宽度") +
                expect("Label4.Caption", "变宽度") + click("Option1") + expect("Label3.Caption", "输入截面左宽度") +
                expect("Text1.HasFocus", "True") + type("Text1", "6.25") + kAccept +
                expect("Frame1.Caption", "截面右宽度沿桥长变化情况") + expect("Command6.Enabled", "True") + kBack +
                expect("Text1.Text", " 6.25") + expect("Option1.Value", "True") + expect("Command6.Enabled", "False") +
                expect("Label9.Visible", "False") + kAccept + pages.substr(constant("6.25").size()) +
                // "确定" greyed past the last page, the label below "返回" says that it ends the step.
                expect("Command1.Enabled", "False") + expect("Label9.Visible", "True") +
                expect("Label9.Caption", "各页截面变化规律已确定，请点击[返回]结束本步输入") + kBack +
                expect("Label9.Visible", "False") + kAccept + expect("Label9.Visible", "True") + kReturn +
                "expect b_menu.Command4.Enabled \"True\"\n");
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    std::vector<std::string> lines = {" 0   BOX ", " 1                  整体现浇", " 20       单元数", " 11        NSUBJECT",
                                      " 11         kmax"};
    const char* titles[11] = {"截面左宽度沿桥长变化情况", "截面右宽度沿桥长变化情况", "截面左横坡沿桥长变化情况",
                              "截面右横坡沿桥长变化情况", "左悬臂净宽沿桥长变化情况", "右悬臂净宽沿桥长变化情况",
                              "顶板厚沿桥长变化情况",     "底板厚沿桥长变化情况",     "腹板厚沿桥长变化情况",
                              "行车道左宽度沿桥长变化情况", "行车道右宽度沿桥长变化情况"};
    const char* printed[11] = {" 6.25 ", " 6.25 ", " .02 ", "-.02 ", " 2.5 ", " 0 ", " .25 ", " .22 ", " .5 ", " 5.5 ", " 5.5 "};
    for (int q = 0; q < 11; ++q) lines.insert(lines.end(), {titles[q], " 0 ", printed[q]});
    EXPECT_EQ(file(".03A"), records(lines));
    // .0A3: the same head and laws without kmax, one section type, the right cantilever as 0.01.
    lines.erase(lines.begin() + 4);
    const std::vector<std::string> types = {
        "NTS:", " 1 ", "KTS:", " 1  1  1  1  1  1  1  1  1  1 ", " 1  1  1  1  1  1  1  1  1  1 ", " 1 ",
        "HHS:", "2.0000  ", "BILS:", "6.2500  ", "BIRS:", "6.2500  ", "IILS:", ".0200  ", "IIRS:", "-.0200  ",
        "XBLS:", "2.5000  ", "XBRS:", ".0100  ", "DHTS:", ".2500  ", "DHBS:", ".2200  ", "BLXS:", "5.5000  ",
        "BRXS:", "5.5000  ", "WFBS:", ".5000  ", "XBLS:", ".0000  ", "XBRS:", ".0000  ", "DKMAX   ---  最大桥宽 :",
        " 12.5 "};
    lines.insert(lines.end(), types.begin(), types.end());
    EXPECT_EQ(file(".0A3"), records(lines));
    EXPECT_NE(file(".000").find(file(".0A3")), std::string::npos);

    // Opened again: page 1 of the stored entry; 返回 on page 1 writes nothing new.
    fs::remove(project + "/A01.0A3");
    r = run(kOpen + expect("Option3(0).Value", "True") + expect("Frame1.Caption", "截面左宽度沿桥长变化情况") +
            expect("Option1.Value", "True") + expect("Text1.Text", " 6.25") + expect("Command6.Enabled", "False") +
            kReturn + "expect b_menu.Command4.Enabled \"False\"\n");
    no_failures(r);
    EXPECT_FALSE(fs::exists(project + "/A01.0A3"));
}

TEST_F(SectionLawForm, VaryingLawIsCheckedBeforeAnythingIsStored) {
    const std::string first7 = kind(0) + constant("6") + constant("6") + constant(".02") + constant("-.02") +
                               constant("2") + constant("2") + constant(".25");
    const std::string sum_message = msgbox(" 输入的变化点间距之和为 99.99991 不等于跨径之和  100.0！请检查、修改输入！");
    Run r = run(
        kOpen + first7 + click("Option2") + expect("Text2.HasFocus", "True") +
        expect("Label5.Caption", "输入厚度变化点数（≥2，包括梁的起点和终点）") + enter("Text2") +
        type("Text2", "1") + enter("Text2") + type("Text2", "101") + kAccept + type("Text2", "2.5") + enter("Text2") +
        expect("Text2.HasFocus", "True") + type("Text2", "4") + enter("Text2") +
        expect("Label6.Caption", "输入 3 个变化点间距") + expect("Label7.Caption", "输入 4 个变化点处厚度") +
        expect("Text3.HasFocus", "True") + enter("Text3") + type("Text3", "30 40") + kAccept +
        type("Text3", "30 40 29.9999") + kAccept + type("Text3", "30,40,29.999995") + enter("Text3") +
        expect("Text4.HasFocus", "True") + enter("Text4") + type("Text4", ".3 .25 .25") + enter("Text4") +
        type("Text4", ".3 2*.25 .3") + enter("Text4") + expect("Frame1.Caption", "腹板厚沿桥长变化情况") + kBack +
        expect("Option2.Value", "True") + expect("Text2.Text", " 4") + expect("Text3.Text", " 30  40  30") +
        expect("Text4.Text", " .3  .25  .25  .3"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(" 请输入变化点个数！"), msgbox(std::string(" 变化点数必须在 2 至 100 之间！请重新输入！")),
                                                      msgbox(std::string(" 变化点数必须在 2 至 100 之间！请重新输入！")),
                                                      msgbox(" 此处应输入整数，请检查、修改输入： 2.5"),
                                                      msgbox(" 请按提示输入变化点间距！"),
                                                      msgbox(" 输入的变化点间距个数，应等于变化点数-1 ！请重新输入！"),
                                                      sum_message, msgbox(" 请按提示输入各变化点数值！"),
                                                      msgbox(" 输入的数据个数，应等于变化点数 ！请检查、修改输入")}));
    const std::string progress = file(".03A");
    EXPECT_NE(progress.find(records({"底板厚沿桥长变化情况", " 1 ", " 4 ", "30.0000  40.0000  30.0000  ",
                                     ".3000  .2500  .2500  .3000  "})),
              std::string::npos);
}

TEST_F(SectionLawForm, EmptyBoxesAndSlopeWarnings) {
    // A constant slope of .5 warns; a varying slope warns once per value beyond 0.1 and traces it.
    Run r = run(kOpen + kind(0) + click("Option1") + enter("Text1") + type("Text1", "6") + enter("Text1") +
                constant("6") + constant(".5") + varying("3", "50 50", "-.02 .15 .2"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(" 请按提示输入数据！"), kSlopeWarning, kSlopeWarning,
                                                      kSlopeWarning}));
    EXPECT_EQ(test::read_file(project + "/a.dat"),
              records({"横坡 i= 2     Abs(s(i))= .15 ", "横坡 i= 3     Abs(s(i))= .2 "}));

    // The hollow slab's pages 3 and 4 are cantilever widths: no warning.
    fs::remove(project + "/A01.03A");
    r = run(kOpen + kind(3) + constant("6") + constant("6") + expect("Label7.Visible", "False") + click("Option2") +
            type("Text2", "2") + enter("Text2") + expect("Label7.Caption", "输入 2 个变化点处宽度") + click("Option1") +
            type("Text1", "5") + kAccept + expect("Frame1.Caption", "右悬臂净宽沿桥长变化情况"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(std::string(kHollowSlabLimits))}));
}

TEST_F(SectionLawForm, PagingBackInAFreshEntryKeepsTheAcceptedValue) {
    // A new page starts with an empty box; an accepted page shows its value again, and
    // accepting it as shown keeps that value.
    const Run r = run(kOpen + kind(0) + constant("6") + kAccept + expect("Frame1.Caption", "截面右宽度沿桥长变化情况") +
                      click("Option1") + expect("Text1.Text", "") +
                      type("Text1", "7") + kAccept + kBack + expect("Frame1.Caption", "截面右宽度沿桥长变化情况") +
                      expect("Text1.Text", " 7") + expect("Text1.Visible", "True") + kAccept + kBack + kBack +
                      expect("Text1.Text", " 6"));
    no_failures(r);
    // 确定 on a page without a chosen law stores nothing: the box it would read is hidden.
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(std::string(kNoLawChosenMessage))}));
    EXPECT_EQ(file(".03A"), records({" 0   BOX ", " 1                  整体现浇", " 20       单元数", " 11        NSUBJECT",
                                     " 2         kmax", "截面左宽度沿桥长变化情况", " 0 ", " 6 ",
                                     "截面右宽度沿桥长变化情况", " 0 ", " 7 "}));
}

TEST_F(SectionLawForm, PrecastTBeamPagesThatMayNotVary) {
    const std::string r1 = "程序限制：对于预制 T 梁，桥面不能是变宽度的！请选择[等宽度]";
    const std::string r5 = "程序限制：对于预制 T 梁，悬臂板不能是变宽度的，并且左右悬臂板宽度必须相同！";
    const std::string r7 = "程序限制：对于预制 T 梁，顶板不能是变厚度的！请选择[等厚度]";
    const std::string r10 = "程序限制：对于预制 T 梁，马蹄不能是变宽度的！请选择[等宽度]";
    Run r = run(kOpen + kind(1) + expect("Frame3.Visible", "True") + expect("Option4(0).Value", "False") +
                expect("Option4(1).Value", "False") + click("Option4(0)") +
                expect("Frame1.Caption", "截面左宽度沿桥长变化情况") + click("Option2") + expect("Option1.Value", "True") +
                expect("Option2.Value", "False") + type("Text1", "7") + kAccept + click("Option2") + constant("7") +
                varying("2", "100", ".02 .02") + constant("-.02") + click("Option2") + constant("1") + click("Option2") +
                constant("1") + click("Option2") + constant(".2") + varying("2", "100", ".2 .25") +
                varying("2", "100", ".3 .3") + click("Option2") + constant(".5") +
                expect("Frame1.Caption", "行车道左宽度沿桥长变化情况"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(r1), msgbox(r1), msgbox(r5), msgbox(r5), msgbox(r7),
                                                      msgbox(r10)}));
    // Opened again: the advice for precast girders, and the notes carry the restrictions.
    r = run(kOpen + expect("Option4(0).Value", "True") + expect("Frame3.Visible", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(std::string(kPrecastAdvice))}));
    EXPECT_EQ(page_texts(1, 7, true).note, page_texts(1, 7, false).note + "\r\n\r\n" + r7);
    EXPECT_EQ(page_texts(1, 9, true).note, page_texts(1, 9, false).note);
}

TEST_F(SectionLawForm, ArcBottomBoxRemindsOfSymmetryAndSkipsTheCantilevers) {
    const std::string width = msgbox(
        "对于下圆弧箱，目前程序要求桥面右宽度的变化规律与桥面左宽度相同\r\n请重新输入桥面右左宽度，或者上翻到桥面左宽度重新输入。");
    const std::string slope = msgbox(
        "对于下圆弧箱，目前程序要求顶板顶面右横坡的变化规律与顶板顶面左横坡相同\r\n请重新输入右横坡，或者上翻到左横坡重新输入。");
    Run r = run(kOpen + kind(4) + constant("12.5") + constant("12.5") + constant(".02") +
                expect("Frame1.Caption", "截面右横坡沿桥长变化情况") + constant("-.02") +
                expect("Frame1.Caption", "顶板厚沿桥长变化情况") + kBack +
                expect("Frame1.Caption", "截面右横坡沿桥长变化情况") + expect("Text1.Text", "-.02") + kAccept +
                constant(".25") + expect("Frame1.Caption", "底板厚度") + kBack +
                expect("Frame1.Caption", "顶板厚沿桥长变化情况"));
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{width, slope}));
    // Pages 5 and 6 are written as the window holds them: a constant 0.
    EXPECT_NE(file(".03A").find(records({"左悬臂净宽沿桥长变化情况", " 0 ", " 0 ", "右悬臂净宽沿桥长变化情况", " 0 ", " 0 ",
                                         "顶板厚沿桥长变化情况", " 0 ", " .25 "})),
              std::string::npos);
    EXPECT_EQ(file(".03A").substr(0, 9), " 4   QARC");
}

TEST_F(SectionLawForm, ChangingTheKindRestartsAtOnce) {
    std::string box;
    for (int q = 0; q < 11; ++q) box += constant("1");
    Run r = run(kOpen + kind(0) + box);
    no_failures(r);
    // 否 keeps the stored kind; 是 starts the solid slab on its page 1 with no page accepted.
    r = run(kOpen + "answer no\n" + kind(2) + expect("Option3(0).Value", "True") +
            expect("Frame1.Caption", "截面左宽度沿桥长变化情况") + "answer yes\n" + kind(2) +
            expect("Option3(2).Value", "True") + expect("Frame1.Caption", "截面左宽度沿桥长变化情况") +
            expect("Option1.Value", "False") + expect("Text1.Visible", "False") + expect("Command6.Enabled", "False") +
            constant("4") + kReturn + "expect b_menu.Command4.Enabled \"False\"\n");
    no_failures(r);
    const std::string question = msgbox(
        "你现在选择的截面类型与已经建立的截面类型不同。\r\n改变截面类型将使已经建立的截面类型数据消失\r\n是否坚持新的选择？",
        "选择截面类型", "no");
    EXPECT_EQ(r.messages(), (std::vector<std::string>{question, question.substr(0, question.rfind("| ")) + "| 是"}));
    EXPECT_EQ(file(".03A"), records({" 2   PLAT", " 1                  整体现浇", " 20       单元数",
                                     " 8        NSUBJECT", " 1         kmax", "截面左宽度沿桥长变化情况", " 0 ", " 4 "}));
}

// 返回 never drops a law typed on the page shown, nor leaves section types behind that the
// accepted laws no longer give: it asks, 是 goes on, 否 keeps the window open.
TEST_F(SectionLawForm, ReturnAsksBeforeALawIsDroppedOrLeftOutOfTheSectionTypes) {
    const std::string not_accepted = msgbox(std::string(kPageNotAcceptedQuestion), std::string(kReturnTitle), "no");
    const std::string changed = msgbox(std::string(kLawsChangedQuestion), std::string(kReturnTitle), "no");
    const std::string unfinished = msgbox(std::string(kLawsUnfinishedQuestion), std::string(kReturnTitle), "no");
    auto yes = [](const std::string& no) { return no.substr(0, no.rfind("| ")) + "| 是"; };
    const std::string kNextStep = "expect b_menu.Command4.Enabled \"True\"\n";
    const std::string kStays = expect("Frame1.Visible", "True");
    std::string first10;
    for (const char* v : {"6.25", "6.25", ".02", "-.02", "2.5", "2.5", ".25", ".22", ".5", "5.5"}) first10 += constant(v);

    // The last page typed but not accepted: 否 stays on it and writes nothing; 是 accepts it
    // and all eleven laws make the section types.
    Run r = run(kOpen + kind(0) + first10 + click("Option1") + type("Text1", "5.5") + "answer no\n" + kReturn + kStays);
    no_failures(r);
    EXPECT_EQ(r.messages(), std::vector<std::string>{not_accepted});
    EXPECT_FALSE(fs::exists(project + "/A01.0A3"));
    fs::remove(project + "/A01.03A");
    r = run(kOpen + kind(0) + first10 + click("Option1") + type("Text1", "5.5") + "answer yes\n" + kReturn + kNextStep);
    no_failures(r);
    EXPECT_EQ(r.messages(), std::vector<std::string>{yes(not_accepted)});
    const std::string all11 = file(".0A3");
    EXPECT_NE(all11.find(records({"行车道右宽度沿桥长变化情况", " 0 ", " 5.5 ", "NTS:"})), std::string::npos) << all11;
    EXPECT_NE(all11.find(records({"BRXS:", "5.5000  "})), std::string::npos) << all11;

    // Opened and left without an edit: no question, and the files stay as they are.
    const std::string progress = file(".03A");
    r = run(kOpen + kReturn + kNextStep);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".03A"), progress);
    EXPECT_EQ(file(".0A3"), all11);

    // Page 1 changed and accepted, left on page 2: 否 stays; 是 makes the section types anew.
    r = run(kOpen + constant("7") + "answer no\n" + kReturn + kStays + "answer yes\n" + kReturn + kNextStep);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{changed, yes(changed)}));
    EXPECT_NE(file(".0A3").find(records({"BILS:", "7.0000  "})), std::string::npos) << file(".0A3");

    // A law typed on a middle page: accepted at 是, and the section types follow it.
    r = run(kOpen + kAccept + click("Option1") + type("Text1", "8") + "answer yes\n" + kReturn + kNextStep);
    no_failures(r);
    EXPECT_EQ(r.messages(), std::vector<std::string>{yes(not_accepted)});
    EXPECT_NE(file(".0A3").find(records({"BIRS:", "8.0000  "})), std::string::npos) << file(".0A3");

    // Another kind begun but not finished: the section types of the box stay, and 返回 says so.
    const std::string box = file(".0A3");
    r = run(kOpen + "answer yes\n" + kind(2) + constant("4") + "answer no\n" + kReturn + kStays + "answer yes\n" +
            kReturn + kNextStep);
    no_failures(r);
    ASSERT_EQ(r.messages().size(), 3u) << testing::PrintToString(r.messages());
    EXPECT_EQ(r.messages()[1], unfinished);
    EXPECT_EQ(r.messages()[2], yes(unfinished));
    EXPECT_EQ(file(".0A3"), box);
}

TEST_F(SectionLawForm, LastPageLawsAtReturn) {
    // Hollow slab: pages 1 to 5 constant, page 6 varying over 2 points.
    const std::string pages = kind(3) + constant("6") + constant("6") + constant("1") + constant("1") + constant("5") +
                              varying("2", "100", "5 6");
    const std::string law6 = "行车道右宽度沿桥长变化情况";
    // After all pages, back on page 6: a refused law is refused again when 返回 offers to accept
    // it, and never takes effect; paged back to, the page shows the stored law, which 返回 uses.
    const std::string question = msgbox(std::string(kPageNotAcceptedQuestion), std::string(kReturnTitle), "yes");
    const std::string sum_message = msgbox(" 输入的变化点间距之和为 90.00001 不等于跨径之和  100.0！请检查、修改输入！");
    Run r = run(kOpen + pages + kBack + expect("Frame1.Caption", law6) + type("Text2", "3") + enter("Text2") +
                type("Text3", "50 40") + type("Text4", "5 6 0") + kAccept + "answer yes\n" + kReturn +
                expect("Frame1.Caption", law6) + kBack + kAccept + expect("Text2.Text", " 2") + kReturn +
                "expect b_menu.Command4.Enabled \"True\"\n");
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(std::string(kHollowSlabLimits)), sum_message, question,
                                                      sum_message}));
    const std::string laws = file(".0A3");
    EXPECT_NE(laws.find(records({law6, " 1 ", " 2 ", "100.0000  ", "5.0000  6.0000  ", "NTS:", " 21 "})), std::string::npos)
        << laws;
    EXPECT_NE(laws.find(records({"BRXS:", "5.0000  5.0100  5.0800  5.1500  5.2200  5.2900  5.3000  5.3100  5.3733  5.4367  ",
                                 "5.5000  5.5633  5.6267  5.6900  5.7000  5.7100  5.7800  5.8500  5.9200  5.9900  ",
                                 "6.0000  "})),
              std::string::npos)
        << laws;

    // A fresh entry left on its last page with the varying law chosen but no points: accepting
    // it at 返回 is refused until the page has a law (no point count: no number); the constant
    // law chosen with an empty box is refused too, and 0 typed is accepted.
    fs::remove(project + "/A01.03A");
    fs::remove(project + "/A01.0A3");
    r = run(kOpen + kind(3) + constant("6") + constant("6") + constant("1") + constant("1") + constant("5") +
            click("Option2") + "answer yes\n" + kReturn + expect("Frame1.Visible", "True") + click("Option1") +
            "answer yes\n" + kReturn + expect("Frame1.Visible", "True") + type("Text1", "0") + "answer yes\n" +
            kReturn + "expect b_menu.Command4.Enabled \"True\"\n");
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox(std::string(kHollowSlabLimits)), question,
                                                      msgbox(" 未输入数据！请输入一个数！"), question,
                                                      msgbox(" 未输入数据！请输入一个数！"), question}));
    EXPECT_NE(file(".0A3").find(records({"BRXS:", ".0000  "})), std::string::npos);
}

TEST_F(SectionLawForm, ValuesOutsideWhatThePageMeasuresAreRefused) {
    const std::string widths = msgbox(" 输入的数超出范围（0 至 100），请重新输入！");
    const std::string slopes = msgbox(" 输入的数超出范围（-1 至 1），请重新输入！");
    Run r = run(kOpen + kind(0) + constant("") + constant("-5") + constant("1e30") + constant("6 kN") +
                expect("Frame1.Caption", "截面左宽度沿桥长变化情况") + varying("2", "100", "6 -1") +
                varying("3", "-5 105", "6 6 6") +
                expect("Frame1.Caption", "截面左宽度沿桥长变化情况") + constant("6") + constant("6") + constant("2") +
                expect("Frame1.Caption", "截面左横坡沿桥长变化情况") + constant("-.02"));
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  msgbox(" 未输入数据！请输入一个数！"), widths, widths,
                  msgbox(" 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n k (ASCII= 107) 是非法字符\r\n 请检查、修改输入"),
                  widths, msgbox(" 输入的数超出范围（0 至 1000），请重新输入！"), slopes}));
    EXPECT_NE(file(".03A").find(records({"截面左宽度沿桥长变化情况", " 0 ", " 6 "})), std::string::npos) << file(".03A");
}

// The close box leaves the window as 返回 does: nothing asked and nothing changed after a walk
// without an edit; a page accepted since opening makes the section types anew, or is kept from
// them only with the user's answer, which also keeps the window open.
TEST_F(SectionLawForm, TheCloseBoxTakesTheWayOfReturn) {
    const std::string kClose = "close e_截面沿纵向变化规律\n";
    const std::string changed = msgbox(std::string(kLawsChangedQuestion), std::string(kReturnTitle), "no");
    std::string all11;
    for (const char* v : {"6.25", "6.25", ".02", "-.02", "2.5", "2.5", ".25", ".22", ".5", "5.5", "5.5"})
        all11 += constant(v);
    Run r = run(kOpen + kind(0) + all11 + kReturn);
    no_failures(r);
    const std::string progress = file(".03A"), laws = file(".0A3");

    r = run(kOpen + kClose + "expect b_menu.Command4.Enabled \"True\"\n");
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".03A"), progress);
    EXPECT_EQ(file(".0A3"), laws);

    r = run(kOpen + constant("6") + "answer no\n" + kClose + expect("Frame1.Visible", "True") + "answer yes\n" + kClose +
            "expect b_menu.Command4.Enabled \"True\"\n");
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{changed, changed.substr(0, changed.rfind("| ")) + "| 是"}));
    EXPECT_NE(file(".03A").find(records({"截面左宽度沿桥长变化情况", " 0 ", " 6 "})), std::string::npos);
    EXPECT_NE(file(".0A3").find(records({"BILS:", "6.0000  "})), std::string::npos) << file(".0A3");
}

// A section law file damaged in every way a file gets damaged, its kind code -1 and construction
// methods the form has no option for among them: the window says it cannot use the file, and
// neither its close box nor 返回 writes anything over the laws and section types of the project.
TEST_F(SectionLawForm, ADamagedLawFileIsReportedAndNothingIsWrittenOverTheProject) {
    std::string all11;
    for (const char* v : {"6.25", "6.25", ".02", "-.02", "2.5", "2.5", ".25", ".22", ".5", "5.5", "5.5"})
        all11 += constant(v);
    no_failures(run(kOpen + kind(0) + all11 + kReturn));
    const std::string progress = file(".03A");
    const std::vector<std::string> kept = {".0A3", ".000"};
    std::vector<std::string> before;
    for (const std::string& ext : kept) before.push_back(file(ext));
    auto versions = test::damaged_versions(progress, 2);
    ASSERT_EQ(progress.substr(0, 3), " 0 ");
    versions.emplace_back("kind -1", "-1 " + progress.substr(3));
    versions.emplace_back("kind 7", " 7 " + progress.substr(3));
    // A construction method the form has no option for.
    const size_t method = progress.find("\r\n") + 2;
    ASSERT_EQ(progress.substr(method, 3), " 1 ");
    for (const char* other : {" 2 ", "-1 ", " 5 "})
        versions.emplace_back(std::string("method ") + other, progress.substr(0, method) + other + progress.substr(method + 3));
    for (const auto& [mode, bytes] : versions) {
        SCOPED_TRACE(mode);
        test::write_file(project + "/A01.03A", bytes);
        // The window shows no page of laws, so its close box is the way out.
        const Run r = run(kOpen + expect("Frame1.Visible", "False") + "close e_截面沿纵向变化规律\n");
        no_failures(r);
        ASSERT_EQ(r.messages().size(), 1u) << testing::PrintToString(r.lines);
        EXPECT_NE(r.messages()[0].find("A01.03A"), std::string::npos) << r.messages()[0];
        EXPECT_EQ(file(".03A"), bytes);
        for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(file(kept[i]), before[i]) << kept[i];
    }
}

}  // namespace
}  // namespace qorvi
