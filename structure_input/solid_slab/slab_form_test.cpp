// The solid-slab form and its dialog as the user meets them: qorvi run under the script
// desktop in a temporary program folder with GuestTitle and a project of a 100 m girder in 20
// elements whose section laws give two solid-slab section types, the form opened from the
// step menu.
#include "structure_input/solid_slab/slab_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "runtime/text/number_list.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

namespace fs = std::filesystem;

const std::string kOpen = "click b_menu.Command4\n";

using test::click;
using test::enter;
using test::expect;
using test::type;
std::string msgbox(const std::string& text) { return test::msgbox(text, "qorvi"); }
std::string girders(const std::string& n) { return type("h_plat.Text1", n) + enter("h_plat.Text1"); }
std::string unconfirmed(int k) { return msgbox(" 截面类型 " + std::to_string(k) + std::string(kSlabUnconfirmedSuffix)); }

const std::string kConfirm = click("h_plat.Command1");
const std::string kNext = click("h_plat.Command2");
const std::string kFinish = click("h_plat.Command4");

// .0A3 of two solid-slab section types over the 21 nodes: type 1 at nodes 1..10, 0.8 m deep,
// type 2 at nodes 11..21, 0.9 m deep with a left cantilever 1.8 m wide; both on 10 m decks
// crowned 2 % each way.
std::string section_laws() {
    std::vector<std::string> lines = {" 2   PLAT ", " 1                  整体现浇", " 20       单元数", "NTS:", " 2 ",
                                      "KTS:", " 1  1  1  1  1  1  1  1  1  1 ", " 2  2  2  2  2  2  2  2  2  2 ", " 2 "};
    const char* names[12] = {"HHS:", "BILS:", "BIRS:", "IILS:", "IIRS:", "XBLS:", "XBRS:", "DHTS:", "DHBS:", "BLXS:", "BRXS:", "WFBS:"};
    const std::string values[12] = {".8000  .9000  ", "5.0000  5.0000  ", "5.0000  5.0000  ", "-.0200  -.0200  ",
                                    ".0200  .0200  ", "1.5000  1.8000  ", "1.5000  1.5000  ", ".2500  .2500  ",
                                    ".2200  .2200  ", "4.5000  4.5000  ", "4.5000  4.5000  ", ".5000  .5000  "};
    for (int i = 0; i < 12; ++i) lines.insert(lines.end(), {names[i], values[i]});
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return cp936::encode(text);
}

class SlabForm : public test::SectionFormTest {
public:
    SlabForm() : SectionFormTest(section_laws()) {}
};

// New data: counts that are not a whole number of strips above 1 or more than 21 are refused;
// "确定" waits for the count; the dialog proposes halves of each cantilever and offers "返回"
// only after its "确定"; paging to a type with another cantilever width opens it again; "下页"
// writes only when every type is confirmed, then opens the dead-load step past the diaphragms.
TEST_F(SlabForm, NewSlabOfTwoTypes) {
    std::string refused;
    for (const char* n : {"", "1", "0", "-3", "1.4", "22", "21.5", "1e9"}) refused += girders(n);
    Run r = run(kOpen + expect("h_plat.Caption", "实心板截面") +
                expect("h_plat.Label1.Caption", "划分主梁个数（只对截面类型 1 输入，输入后回车）") +
                expect("h_plat.Command1.Enabled", "False") + expect("h_plat.Command2.Enabled", "False") +
                expect("h_plat.Label2(1).Caption", "1") + expect("h_plat.Label2(7).Caption", "-.020") +
                kFinish + refused + girders("2.5") +
                expect("h_plat1.Caption", "  截面类型 1 部分参数（本程序认为这些参数沿全桥是不变的）") +
                expect("h_plat1.Text3(0).Text", ".750") + expect("h_plat1.Text3(1).Text", ".120") +
                expect("h_plat1.Text3(7).Text", ".300") + expect("h_plat1.Frame4(0).Visible", "True") +
                expect("h_plat1.Text2.Text", "") + expect("h_plat1.Command1.Enabled", "False") +
                expect("h_plat1.Command2.Enabled", "False") + click("h_plat1.Command3") +
                expect("h_plat1.Text2.Text", "0") + expect("h_plat1.Label7.Caption", ".430") +
                expect("h_plat1.Command2.Enabled", "False") + type("h_plat1.Text2", ".2") + click("h_plat1.Command1") +
                expect("h_plat1.Command2.Enabled", "True") + click("h_plat1.Command2") +
                expect("h_plat.Command1.Enabled", "True") + kConfirm + kNext +
                expect("h_plat1.Caption", "  截面类型 2 部分参数（本程序认为这些参数沿全桥是不变的）") +
                expect("h_plat1.Frame4(0).Visible", "False") + expect("h_plat1.Text3(0).Text", ".900") +
                expect("h_plat1.Command2.Enabled", "False") + click("h_plat1.Command3") +
                expect("h_plat1.Command2.Enabled", "True") + click("h_plat1.Command2") +
                expect("h_plat.Label2(1).Caption", "2") + expect("h_plat.Label2(11).Caption", ".900") +
                expect("h_plat.Text1.Visible", "False") + expect("h_plat.Command2.Enabled", "False") +
                expect("h_plat.Command6.Enabled", "False") + kFinish + kConfirm +
                expect("b_menu.Command6.Enabled", "False") + kFinish + expect("b_menu.Command5.Enabled", "False") +
                expect("b_menu.Command6.Enabled", "True"));
    no_failures(r);
    std::vector<std::string> expected = {unconfirmed(1), msgbox(std::string(vb::kNoNumberMessage))};
    for (int i = 0; i < 4; ++i) expected.push_back(msgbox(std::string("划分的主梁个数必须大于 1")));
    for (int i = 0; i < 3; ++i) expected.push_back(msgbox(std::string("划分的主梁个数不得多于 21")));
    expected.push_back(unconfirmed(2));
    EXPECT_EQ(r.messages(), expected);
    const std::vector<std::string> a4 = lines(".0A4");
    ASSERT_EQ(a4.size(), 13u);
    EXPECT_EQ(a4[0], "PLATE SECTION TYPE");
    EXPECT_EQ(a4[2], " 2           -- ng");
    EXPECT_EQ(a4[4].substr(0, 14), " .2           ");
    EXPECT_EQ(a4[11], " .12  .21  .3  .9  .9 ");
    const std::vector<std::string> a002 = lines(".002");
    EXPECT_EQ(a002[0], "PLAT SECTION TYPE ");
    EXPECT_EQ(std::count(a002.begin(), a002.end(), std::string(60, '#')), 2);
    EXPECT_EQ(std::count(a002.begin(), a002.end(), " 3 个顶板宽："), 2);
    EXPECT_NE(file(".000").find(file(".002")), std::string::npos);
}

// The dialog's boxes go through the one number check with their ranges: the refusal names the
// range, the box keeps the focus and the dialog does not go on.
TEST_F(SlabForm, DialogBoxesOutOfRangeAreRefused) {
    const test::BoxRefusal cases[] = {
        {"h_plat1.Text3(0)", "1.6", " 输入的数超出范围（0 至 1.5），请重新输入！", "h_plat1.Command3", "h_plat1.Command1"},
        {"h_plat1.Text3(4)", "-.1", " 输入的数超出范围（0 至 1.5），请重新输入！", "h_plat1.Command3", "h_plat1.Command1"},
        {"h_plat1.Text3(7)", "6", " 输入的数超出范围（0 至 5），请重新输入！", "h_plat1.Command3", "h_plat1.Command1"},
        {"h_plat1.Text3(1)", "", std::string(vb::kNoNumberMessage), "h_plat1.Command3", "h_plat1.Command1"},
        {"h_plat1.Text2", "11", " 输入的数超出范围（0 至 10），请重新输入！", "h_plat1.Command1", "h_plat1.Command2"},
        {"h_plat1.Text2", "-.2", " 输入的数超出范围（0 至 10），请重新输入！", "h_plat1.Command1", "h_plat1.Command2"},
    };
    for (const test::BoxRefusal& c : cases) {
        const bool web = c.button == "h_plat1.Command1";
        test::expect_box_refused(qorvi, kOpen + girders("2") + (web ? click("h_plat1.Command3") : ""), c);
    }
}

// Stored data: type 1 is drawn with the stored count, the dialog shows the stored values and
// offers "返回" at once, and "下页" writes the same files without any "确定". A new count of
// 3.5 strips gives 4.
TEST_F(SlabForm, StoredDataAndANewGirderCount) {
    const std::string accept_dialog =
        click("h_plat1.Command3") + click("h_plat1.Command1") + click("h_plat1.Command2");
    Run r = run(kOpen + girders("3") + accept_dialog + kConfirm + kNext + click("h_plat1.Command3") +
                click("h_plat1.Command2") + kConfirm + kFinish);
    no_failures(r);
    const std::string a4 = file(".0A4"), a002 = file(".002");
    test::write_file(project + "/A01.002", "old\r\n");
    r = run(kOpen + expect("h_plat.Text1.Text", "3") + expect("h_plat.Command1.Enabled", "True") +
            expect("h_plat.Command2.Enabled", "False") + click("h_plat.Command6") +
            expect("h_plat1.Text3(0).Text", ".75") + expect("h_plat1.Text2.Text", ".000") +
            expect("h_plat1.Label7.Caption", ".430") + expect("h_plat1.Command2.Enabled", "True") +
            click("h_plat1.Command2") + kFinish + expect("b_menu.Command6.Enabled", "True"));
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".0A4"), a4);
    EXPECT_EQ(file(".002"), a002);
    r = run(kOpen + girders("3.5") + accept_dialog + kConfirm + kNext + click("h_plat1.Command2") + kConfirm +
            kFinish);
    no_failures(r);
    EXPECT_EQ(lines(".0A4")[2], " 4           -- ng");
}

// A .0A4 of another section kind is deleted at opening; the count must then be entered anew.
TEST_F(SlabForm, ParameterFileOfABoxIsDeleted) {
    test::write_file(project + "/A01.0A4", "BOX SECTION TYPE\r\n 2              --NTS\r\n 3           -- ng\r\n");
    Run r = run(kOpen + expect("h_plat.Text1.Text", "") + expect("h_plat.Command1.Enabled", "False") +
                expect("h_plat.Command3.Enabled", "False") + kFinish);
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{unconfirmed(1)}));
    EXPECT_FALSE(exists(".0A4"));
}

}  // namespace
}  // namespace qorvi
