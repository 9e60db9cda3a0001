// The deck dead load form as the user meets it: qorvi run under the script desktop on a
// project of a 100 m girder in 20 elements whose first five steps are done, the form opened
// from the step menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure_input/core/step_menu.h"
#include "structure_input/core/test_support.h"
#include "structure_input/loads/dead_load_form.h"
#include "structure_input/loads/loads_test_support.h"

namespace qorvi {
namespace {

const std::string F = "i_桥面恒载.";
const std::string kOpen = "click b_menu.Command6\n";
const std::string kConfirm = "click " + F + "Command1\n";

std::string box(int i) { return F + "Text6(" + std::to_string(i) + ")"; }
std::string type(int i, const std::string& text) { return test::type(box(i), text); }
std::string enter(int i) { return test::enter(box(i)); }
std::string expect(const std::string& ref, const std::string& value) { return test::expect(F + ref, value); }
std::string has_focus(int i) { return test::expect(box(i) + ".HasFocus", "True"); }
std::string message(const std::string& text) { return test::msgbox(text, "qorvi"); }

// The railing and sidewalk boxes typed, each ended with Enter.
std::string edges(const std::vector<std::string>& values) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) s += type(static_cast<int>(i), values[i]) + enter(static_cast<int>(i));
    return s;
}

class DeadLoadForm : public test::LoadStepTest {
protected:
    DeadLoadForm()
        : LoadStepTest(test::read_file(std::string(SUITE_SOURCE_DIR) +
                                       "/structure_input/girder_line/elevation/testdata/constant.0A1"),
                       5) {}
};

TEST_F(DeadLoadForm, EntryByEnterWritesTheFileOfTwentyElementsAndOpensTheLiveLoadStep) {
    Run r = run("expect b_menu.Command6.Enabled \"True\"\n" + kOpen + expect("Caption", "桥面恒载、材料容重") +
                expect("Label3.Caption", "输入  21 个截面处桥面铺装层的左、中、右厚度(m)") +
                expect("Label6(5).Caption", "输入  21 个截面处线分布荷载 1 相对桥梁中线的偏心距(m)") +
                expect("Label6(7).Caption", "输入  21 个截面处线分布荷载 2 相对桥梁中线的偏心距(m)") +
                expect("Label6(5).Visible", "False") + expect("Text6(7).Visible", "False") +
                expect("Text6(9).Visible", "False") + expect("Text6(10).Text", "20") + expect("Text6(14).Text", "26") +
                edges({"8.5", "8.5", "3", "0", "1.5", "0"}) + has_focus(6) + type(6, "2") + enter(6) +
                expect("Label6(5).Visible", "True") + expect("Text6(7).Visible", "True") + has_focus(7) +
                type(7, ".25 20*-3.5") + enter(7) + has_focus(8) + type(8, "0") + enter(8) + has_focus(10) +
                expect("Text6(9).Visible", "False") + type(11, "21*.1") + type(12, "21*.08") + type(13, "21*.1") +
                type(15, "40") + "click " + F + "Option1(2)\n" + kConfirm +
                "expect b_menu.Command7.Enabled \"True\"\n");
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".0A6"), test::records(test::twenty_element_dead_load()));
    EXPECT_NE(file(".000").find(file(".0A6")), std::string::npos);
}

TEST_F(DeadLoadForm, ConfirmationRefusesEachProblemInTurnAndWritesOnlyWhenAllPass) {
    const std::string kThickness = message(std::string(kDeadLoadThicknessWarning));
    // Each railing and sidewalk box refused in turn while it is the first empty one.
    std::string edge_refusals;
    for (int i = 1; i < 6; ++i) edge_refusals += type(i - 1, "1") + kConfirm + has_focus(i);
    Run r = run(kOpen + enter(0) + has_focus(0) + enter(6) + enter(8) + kConfirm + has_focus(0) + edge_refusals +
                edges({"1", "1", "1", "1", "1", "1"}) +
                // Line load 1 of .002 wants 21 eccentricities; an illegal list ends the confirmation at once.
                type(6, ".002") + enter(6) + type(7, "20*1") + kConfirm + type(7, "21*1a") + kConfirm +
                // A nil line load needs none.
                type(6, ".0005") + type(11, "20*.1") + kConfirm + has_focus(8) + type(8, "0") + kConfirm + has_focus(11) + type(11, "22*.1") + kConfirm +
                type(11, "21*.1") + type(12, "21*.8") + type(13, "21*.1") + kConfirm + has_focus(15) +
                type(15, "40.5") + kConfirm + has_focus(15) + type(15, "40") + kConfirm + "click " + F +
                "Option1(1)\n" + kConfirm +
                "expect b_menu.Command7.Enabled \"True\"\n");
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  message("左栏杆每延米重未输入！"), message("任意纵向线分布荷载 1 每延米重未输入！"),
                  message(std::string(kLineLoad2Missing)), message("左栏杆每延米重未输入！"),
                  message("右栏杆每延米重未输入！"), message("左人行道每延米重未输入！"),
                  message("右人行道每延米重未输入！"), message("左人行道宽度未输入！"), message("右人行道宽度未输入！"),
                  message("线分布荷载 1 相对桥梁中线的偏心距(m),应当输入  21 个！"),
                  message(" 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n a (ASCII= 97) 是非法字符\r\n 请检查、修改输入"),
                  message(" 未输入数据！请输入一个数！"), message("桥面铺装层的左厚度,应当输入  21 个！"), message(" 输入数据个数超过 21 个，请检查、修改输入"),
                  kThickness, message("梁体混凝土标号未输入！"), kThickness,
                  message(" 此处应输入整数，请检查、修改输入： 40.5"), kThickness,
                  message("计算梁变形时刚度折减系数未选定！"), kThickness}));
    const std::string written = file(".0A6");
    // Case 1 writes FC .67; the nil load 1 keeps no eccentricities.
    EXPECT_NE(written.find(test::records({test::zoned({"1.0", "1.0", "1.0", "1.0", "1.0", "1.0"})})), std::string::npos);
    EXPECT_NE(written.find(test::records({".0", test::repeated(".0000  ", 10)})), std::string::npos);
    EXPECT_NE(written.find(test::records({test::repeated(".8000  ", 10)})), std::string::npos);
    EXPECT_NE(written.find(test::records({"DP      DG", test::zoned({"20.0", "26.0", " 40 ", " 1 ", ".67"})})),
              std::string::npos);
}

// Every box goes through the one number check with its range: a text that is not one number
// of the box's range is refused with its message, the focus back in the box, and nothing is
// written however often 确定 is clicked.
TEST_F(DeadLoadForm, NumbersOutsideTheSyntaxOrTheRangeOfTheirBoxAreRefused) {
    const std::string illegal = " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n ";
    const std::string illegal_end = " 是非法字符\r\n 请检查、修改输入";
    const std::string not_one = " 此处只能输入一个数，请检查、修改输入： ";
    auto range = [](const std::string& low, const std::string& high) {
        return " 输入的数超出范围（" + low + " 至 " + high + "），请重新输入！";
    };
    struct Case {
        int box;
        std::string text, valid, message;
    };
    const std::vector<Case> cases = {
        {15, "C30", "40", illegal + "C (ASCII= 67)" + illegal_end},
        {15, "61", "40", range("15", "60")},
        {15, "14", "40", range("15", "60")},
        {0, "\xef\xbc\x95", "8.5", illegal + "\xef\xbc\x95 (ASCII=-23627)" + illegal_end},
        {4, "1,5", "1.5", not_one + "1,5"},
        {0, "5 kN", "8.5", illegal + "k (ASCII= 107)" + illegal_end},
        {0, "1e30", "8.5", range("0", "1000")},
        {5, "-1", "0", range("0", "50")},
        {11, "21*-.1", "21*.1", range("0", "2")},
        {10, "0", "20", range("1", "100")},
        {14, "0", "26", range("1", "100")},
        {10, "", "20", " 未输入数据！请输入一个数！"},
    };
    std::string script = kOpen + edges({"8.5", "8.5", "3", "0", "1.5", "0"}) + type(6, "0") + type(8, "0") +
                         type(11, "21*.1") + type(12, "21*.08") + type(13, "21*.1") + type(15, "40") + "click " + F +
                         "Option1(2)\n";
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        script += type(c.box, c.text) + kConfirm + has_focus(c.box) + type(c.box, c.valid);
        expected.push_back(message(c.message));
    }
    // Closed, the window asks before the typed values are dropped.
    expected.push_back(test::msgbox(std::string(kDropEditsQuestion), "桥面恒载、材料容重", "yes"));
    Run r = run(script + "close i_桥面恒载\n");
    no_failures(r);
    EXPECT_EQ(r.messages(), expected);
    EXPECT_FALSE(exists(".0A6"));
}

TEST_F(DeadLoadForm, RefusedConfirmationLeavesTheStoredFileAsItWas) {
    write(".0A6", test::twenty_element_dead_load());
    const std::string before = file(".0A6");
    Run r = run(kOpen + type(13, "20*.1") + kConfirm + "answer yes\n" + "close i_桥面恒载\n");
    no_failures(r);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{message("桥面铺装层的右厚度,应当输入  21 个！"),
                                                      test::msgbox(std::string(kDropEditsQuestion), "桥面恒载、材料容重", "yes")}));
    EXPECT_EQ(file(".0A6"), before);
}

TEST_F(DeadLoadForm, StoredFileOfFewerElementsShowsZerosAtTheNodesItDoesNotReach) {
    std::vector<std::string> lines = {" 10             -- M", "PGL     PGR     PDL     PDR    DL    DR",
                                      test::zoned({"1.2346", "2.0", ".5", ".0", "1.0", ".0"}),
                                      "P5      XP5     P6      XP6", ".0", test::repeated(".0000  ", 10), ".0000  ",
                                      "-3.0", test::repeated("-2.0000  ", 10), "-2.0000  ", "HL    H0     HR"};
    for (int k = 0; k < 3; ++k) lines.insert(lines.end(), {test::repeated(".1000  ", 10), ".1000  "});
    lines.insert(lines.end(), {"DP      DG", test::zoned({"23.0", "25.0", " 50 ", " 1 ", ".67"})});
    write(".0A6", lines);
    Run r = run(kOpen + "expect b_menu.Command7.Enabled \"True\"\n" + expect("Text6(0).Text", " 1.235") +
                expect("Text6(1).Text", " 2") + expect("Text6(6).Text", " 0") + expect("Text6(7).Visible", "False") +
                expect("Text6(8).Text", "-3") + expect("Text6(9).Visible", "True") +
                expect("Text6(9).Text", " 11*-2.   10*0  ") + expect("Text6(10).Text", " 23") +
                expect("Text6(11).Text", " 11*.1   10*0  ") + expect("Text6(14).Text", " 25") +
                expect("Text6(15).Text", " 50") + expect("Option1(1).Value", "True") + kConfirm);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    const std::string written = file(".0A6");
    EXPECT_EQ(written.substr(0, test::records({" 20             -- M"}).size()), test::records({" 20             -- M"}));
    EXPECT_NE(written.find(test::records({test::repeated(".1000  ", 10), ".1000  " + test::repeated(".0000  ", 9), ".0000  "})),
              std::string::npos);
    EXPECT_NE(written.find(test::records({test::zoned({"23.0", "25.0", " 50 ", " 1 ", ".67"})})), std::string::npos);
}

TEST_F(DeadLoadForm, DamagedStoredFileIsReportedAndTheWindowStartsAnew) {
    write(".0A6", {" 20             -- M", "PGL"});
    Run r = run(kOpen + expect("Text6(0).Text", "") + expect("Option1(0).Value", "False") +
                "close i_桥面恒载\n");
    no_failures(r);
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_NE(r.messages()[0].find("不完整或已损坏"), std::string::npos) << r.messages()[0];
}

}  // namespace
}  // namespace qorvi
