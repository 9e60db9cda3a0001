// The T-section form and its dialogs as the user meets them: qorvi run under the script
// desktop in a temporary program folder with GuestTitle and a project of a 100 m girder in 20
// elements whose section laws give two T section types, the form opened from the step menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "runtime/text/number_list.h"
#include "structure_input/core/test_support.h"
#include "structure_input/t_section/t_form.h"

namespace qorvi {
namespace {

namespace fs = std::filesystem;

const std::string kOpen = "click b_menu.Command4\n";

std::string click(const std::string& ref) { return "click " + ref + "\n"; }
std::string type(const std::string& ref, const std::string& text) { return "text " + ref + " \"" + text + "\"\n"; }
std::string enter(const std::string& ref) { return "key " + ref + " Enter\n"; }
std::string expect(const std::string& ref, const std::string& value) { return "expect " + ref + " \"" + value + "\"\n"; }
std::string msgbox(std::string text, const std::string& title = "T 型截面") {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\\n");
    return "MSGBOX " + title + " | " + text + " | 确定";
}

// The girder count entered on type 1.
std::string girders(const std::string& n) { return type("g_TTT.Text1(0)", n) + enter("g_TTT.Text1(0)"); }
// The cast-in-place dialog accepted as shown.
const std::string kDialog1 = click("g_TTT1.Command3") + click("g_TTT1.Command1");
// The precast dialog accepted as shown.
const std::string kDialog0 = click("g_TTT0.Command1") + click("g_TTT0.Command2");
const std::string kConfirm = click("g_TTT.Command1");
const std::string kNext = click("g_TTT.Command2");
const std::string kFinish = click("g_TTT.Command4");

// .0A3 of two T section types over the 21 nodes, 1.8 and 2.0 m deep, 12 m decks, edge webs
// 1.5 m from the deck edges, webs 0.2, top slab 0.16, bulbs 0.5 wide and 0.3 high.
std::string section_laws(bool cast_in_place) {
    std::vector<std::string> lines = {" 0   TTTT", cast_in_place ? " 1                  整体现浇" : " 0      单片预制、拼装",
                                      " 20       单元数", "NTS:", " 2 ", "KTS:", " 1  1  1  1  1  1  1  1  1  1 ",
                                      " 2  2  2  2  2  2  2  2  2  2 ", " 2 "};
    const char* names[14] = {"HHS:", "BILS:", "BIRS:", "IILS:", "IIRS:", "XBLS:", "XBRS:",
                             "DHTS:", "DHBS:", "BLXS:", "BRXS:", "WFBS:", "HMTS:", "BMTS:"};
    const std::string values[14] = {"1.8000  2.0000  ", "6.0000  6.0000  ", "6.0000  6.0000  ", ".0000  .0000  ",
                                    ".0000  .0000  ",   "1.5000  1.5000  ", "1.5000  1.5000  ", ".1600  .1600  ",
                                    ".0000  .0000  ",   "5.5000  5.5000  ", "5.5000  5.5000  ", ".2000  .2000  ",
                                    ".3000  .3000  ",   ".5000  .5000  "};
    for (int i = 0; i < 14; ++i) lines.insert(lines.end(), {names[i], values[i]});
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return cp936::encode(text);
}

class TForm : public ::testing::Test {
public:
    using Run = test::QorviProgram::Run;

    TForm() {
        qorvi.guest_title(project);
        test::write_file(project + "/A01.0A1",
                         test::read_file(std::string(SUITE_SOURCE_DIR) +
                                         "/structure_input/girder_line/elevation/testdata/constant.0A1"));
        test::write_file(project + "/A01.0A2", "plan\r\n");
        laws(true);
    }
    void laws(bool cast_in_place) { test::write_file(project + "/A01.0A3", section_laws(cast_in_place)); }
    Run run(const std::string& script) { return qorvi.run(script); }
    std::string file(const std::string& ext) const { return test::read_file(project + "/A01" + ext); }
    bool exists(const std::string& ext) const { return fs::exists(project + "/A01" + ext); }
    static void no_failures(const Run& r) {
        EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
        EXPECT_EQ(r.status, 0);
    }
    std::vector<std::string> lines(const std::string& ext) const {
        std::vector<std::string> out;
        std::string text = cp936::decode(file(ext));
        for (size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2)) out.push_back(text.substr(0, at));
        return out;
    }

    test::QorviProgram qorvi;
    std::string project = qorvi.project;
};

// Cast in place, new data: the count is refused outside 2..24, the dialog checks its haunches,
// every refusal of a confirmation stops it, and "下页" writes only when both types are
// confirmed.
TEST_F(TForm, CastInPlaceWalk) {
    Run r = run(
        kOpen + expect("g_TTT.Command4.Enabled", "True") + expect("g_TTT.Command1.Enabled", "False") +
        enter("g_TTT.Text1(0)") + girders("25") + girders("1") + girders("3.5") +
        expect("g_TTT1.Frame1.Caption", "  截面类型 1 部分参数") + expect("g_TTT1.Text3(0).Text", ".700") +
        expect("g_TTT1.Text4(1).Text", ".055") + expect("g_TTT1.Command1.Enabled", "False") +
        type("g_TTT1.Text4(0)", "0") + type("g_TTT1.Text4(2)", "0") + click("g_TTT1.Command3") +
        type("g_TTT1.Text4(0)", ".4") + type("g_TTT1.Text4(2)", ".2") + type("g_TTT1.Text1(0)", "0") +
        click("g_TTT1.Command3") + expect("g_TTT1.Command1.Enabled", "False") + type("g_TTT1.Text1(0)", ".13") +
        click("g_TTT1.Command3") + expect("g_TTT1.Command1.Enabled", "True") + click("g_TTT1.Command1") +
        expect("g_TTT.Label1(18).Caption", "     3 个顶板厚度：") + expect("g_TTT.Label1(17).Caption", "     4 个 T 梁的全高度：") +
        expect("g_TTT.Command2.Enabled", "False") + expect("g_TTT.Command1.Enabled", "True") +
        // Refusals, each alone.
        type("g_TTT.Text1(7)", ".16") + kConfirm + type("g_TTT.Text1(7)", ".18 .18 .18") +
        type("g_TTT.Text1(11)", ".3;.3;.3;.3") + kConfirm + type("g_TTT.Text1(11)", "4*.3") +
        type("g_TTT.Text1(9)", "3 3 3.002") + kConfirm + type("g_TTT.Text1(9)", "2.9 3.2 2.9") + kConfirm +
        type("g_TTT.Text1(9)", "3 3 3") + girders("4") + kDialog1 + type("g_TTT.Text1(0)", "5") + kConfirm +
        type("g_TTT.Text1(0)", "4") + kFinish +
        // Type 1 confirmed, then type 2 from its section laws.
        kConfirm + expect("g_TTT.Command2.Enabled", "True") + kFinish + kNext +
        expect("g_TTT1.Frame1.Caption", "  截面类型 2 部分参数") + expect("g_TTT1.Frame2.Visible", "False") + kDialog1 +
        expect("g_TTT.Text1(0).Visible", "False") + expect("g_TTT.Label2(11).Caption", "2.0000") +
        expect("g_TTT.Label2(1).Caption", "2") + kConfirm + kFinish + expect("b_menu.Command5.Enabled", "True"));
    no_failures(r);
    const std::string illegal =
        " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n ; (ASCII= 59) 是非法字符\r\n 请检查、修改输入";
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  msgbox("请输入腹板个数 ！", "qorvi"), msgbox(std::string(" T 梁个数应在 2 至 24 之间！")),
                  msgbox(std::string(" T 梁个数应在 2 至 24 之间！")), msgbox("顶板加腋宽度之和 B1+B2 不得为 0 ，请重新输入！", "qorvi"),
                  msgbox("底板加腋宽度 B 不得为 0 ，请重新输入！", "qorvi"), msgbox(" 顶板的个数应当有 3 个！！！"),
                  msgbox(illegal, "qorvi"),
                  msgbox(" 当左右悬臂长度及左右边腹板厚度确定之后，各腹板的中心距之和应当是 9.000\r\n 现修改后的腹板的中心距之和是 "
                         "9.002\r\n 后者减前者之差为.002\r\n      请重新修改 ！！！"),
                  msgbox("程序限制： T 梁桥各腹板中心距必须左右对称，且第 2 至第  2 个中心距必须相等！\r\n请修改各腹板中心距数据", "qorvi"),
                  msgbox(std::string(kCountNotEnteredMessage)), msgbox(" 截面类型 1" + std::string(kTypeUnconfirmedSuffix)),
                  msgbox(" 截面类型 2" + std::string(kTypeUnconfirmedSuffix))}));
    const std::vector<std::string> a4 = lines(".0A4");
    ASSERT_EQ(a4.size(), 5u + 2 * 16);
    EXPECT_EQ(a4[0], "TTT SECTION TYPE");
    EXPECT_EQ(a4[2], " 4           -- ng");
    EXPECT_EQ(a4[4], " .4  .055  .2  .055  .13  .13 ");
    EXPECT_EQ(a4[10], ".1800  .1800  .1800  ");  // type 1 as confirmed
    EXPECT_EQ(a4[26], ".1600  .1600  .1600  ");  // type 2 from its section laws
    const std::vector<std::string> a002 = lines(".002");
    EXPECT_EQ(a002[0], "TTT SECTION TYPE");
    EXPECT_EQ(a002[a002.size() - 2], "OPT4");
    EXPECT_EQ(a002.back().substr(0, 3), " 1 ");
    EXPECT_NE(file(".000").find(file(".002")), std::string::npos);
}

// Stored data: "下页" waits for the count; Enter with the same count keeps every list, a new
// count starts every type afresh.
TEST_F(TForm, StoredDataSurviveEnterWithTheSameCount) {
    Run r = run(kOpen + girders("4") + kDialog1 + type("g_TTT.Text1(7)", ".18 .18 .18") + kConfirm + kNext + kDialog1 +
                kConfirm + kFinish);
    no_failures(r);
    const std::string stored = file(".0A4");
    r = run(kOpen + expect("g_TTT.Text1(0).Text", "4") + expect("g_TTT.Command4.Enabled", "False") +
            expect("g_TTT.Command1.Enabled", "False") + girders("4") + kDialog1 + expect("g_TTT.Command4.Enabled", "True") +
            kFinish);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".0A4"), stored);
    r = run(kOpen + girders("3") + kDialog1 + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), std::vector<std::string>{msgbox(" 截面类型 1" + std::string(kTypeUnconfirmedSuffix))});
    EXPECT_EQ(file(".0A4"), stored);
}

// Section laws widened after the types were stored: the stored spacings no longer fill the
// deck, so no type counts as confirmed; a confirmation refused for it leaves it so, and 下页
// refuses instead of writing the refused section.
TEST_F(TForm, ARefusedOrNoLongerFittingTypeIsNotWritten) {
    no_failures(run(kOpen + girders("4") + kDialog1 + type("g_TTT.Text1(7)", ".18 .18 .18") + kConfirm + kNext +
                    kDialog1 + kConfirm + kFinish));
    const std::string a002 = file(".002"), a4 = file(".0A4");
    std::string wider = section_laws(true);
    wider.replace(wider.find("6.0000  6.0000  "), 16, "7.5000  7.5000  ");
    test::write_file(project + "/A01.0A3", wider);
    Run r = run(kOpen + girders("4") + kDialog1 + kFinish + kConfirm + kFinish);
    no_failures(r);
    ASSERT_EQ(r.messages().size(), 3u) << testing::PrintToString(r.messages());
    EXPECT_EQ(r.messages()[0], msgbox(" 截面类型 1" + std::string(kTypeUnconfirmedSuffix)));
    EXPECT_NE(r.messages()[1].find("各腹板的中心距之和应当是 10.500"), std::string::npos) << r.messages()[1];
    EXPECT_EQ(r.messages()[2], msgbox(" 截面类型 1" + std::string(kTypeUnconfirmedSuffix)));
    EXPECT_EQ(file(".002"), a002);
    EXPECT_EQ(file(".0A4"), a4);
}

// Precast: the details dialog opens on the confirmation of type 1 and checks its outer widths;
// the file gets the precast head, the trailer and the cut girders. Read under the other method
// the file is refused with a message and the defaults are used.
// The boxes of both dialogs go through the one number check with their ranges: the refusal
// names the range, the box keeps the focus and the dialog does not go on.
TEST_F(TForm, DialogBoxesOutOfRangeAreRefused) {
    const test::BoxRefusal cases[] = {
        // The left cantilever within the deck edge less the half web: 1.5 - 0.1.
        {"g_TTT1.Text3(0)", "-.1", " 输入的数超出范围（0 至 1.4），请重新输入！", "g_TTT1.Command3", "g_TTT1.Command1"},
        {"g_TTT1.Text3(2)", "1e30", " 输入的数超出范围（0 至 5），请重新输入！", "g_TTT1.Command3", "g_TTT1.Command1"},
        {"g_TTT1.Text4(1)", "-.055", " 输入的数超出范围（0 至 5），请重新输入！", "g_TTT1.Command3", "g_TTT1.Command1"},
        {"g_TTT1.Text1(0)", ".13m", " (ASCII= 109) 是非法字符", "g_TTT1.Command3", "g_TTT1.Command1"},
        {"g_TTT0.Text1(0)", "25", " 输入的数超出范围（0 至 20），请重新输入！", "g_TTT0.Command1"},
        {"g_TTT0.Text2(3)", "-.7", " 输入的数超出范围（0 至 20），请重新输入！", "g_TTT0.Command1"},
        {"g_TTT0.Text1(13)", "", std::string(vb::kNoNumberMessage), "g_TTT0.Command1"},
    };
    for (const test::BoxRefusal& c : cases) {
        // The cast-in-place dialog opens with the girder count, the precast one at 确定.
        const bool cast_in_place = c.box.starts_with("g_TTT1.");
        laws(cast_in_place);
        fs::remove(project + "/A01.0A4");
        test::expect_box_refused(qorvi, kOpen + girders("3") + (cast_in_place ? "" : kConfirm), c);
    }
}

TEST_F(TForm, PrecastWalkAndAFileOfTheOtherMethod) {
    laws(false);
    Run r = run(kOpen + girders("2") + expect("g_TTT.Command2.Enabled", "False") + kConfirm +
                expect("g_TTT0.Text1(0).Text", ".100") + expect("g_TTT0.Text1(3).Text", ".700") +
                expect("g_TTT0.Text1(12).Text", "1.500") + type("g_TTT0.Text1(3)", ".005") + click("g_TTT0.Command1") +
                type("g_TTT0.Text1(3)", ".01") + type("g_TTT0.Text2(3)", "0") + click("g_TTT0.Command1") +
                type("g_TTT0.Text2(3)", ".7") + type("g_TTT0.Text1(13)", "1.2") + kDialog0 +
                expect("g_TTT.Command2.Enabled", "True") + kNext + kConfirm + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{msgbox("水平长度 BL1 不得等于 0 ！  ", "qorvi"),
                                                      msgbox("水平长度 B1 不得等于 0 ！  ", "qorvi")}));
    const std::vector<std::string> a4 = lines(".0A4");
    EXPECT_EQ(a4[3], "HL11, HL21, HL31, BL11, BL21");
    EXPECT_EQ(a4[4], " .1  .2  .4  .01  .7 ");
    EXPECT_EQ(a4[14], " 1.5  1.2  1.2  1.5  1.5 ");
    const std::vector<std::string> a002 = lines(".002");
    const auto has = [&](const std::string& line) { return std::find(a002.begin(), a002.end(), line) != a002.end(); };
    EXPECT_TRUE(has("各截面类型的各主梁的预制断面 x(16),y(16)"));
    EXPECT_TRUE(has("截面类型  2 "));
    EXPECT_TRUE(has("j= 2 "));

    laws(true);
    r = run(kOpen + expect("g_TTT.Text1(0).Text", "") + expect("g_TTT.Command4.Enabled", "True"));
    no_failures(r);
    EXPECT_EQ(r.messages(), std::vector<std::string>{msgbox(" 截面参数文件 " + project + "/A01.0A4" +
                                                            " 不完整或已损坏：\r\n  文件不是按整体现浇法施工写的\r\n 各截面类型的数据需重新输入")});
}

}  // namespace
}  // namespace qorvi
