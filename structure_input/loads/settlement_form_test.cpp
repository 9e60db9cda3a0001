// The settlement form as the user meets it: qorvi run under the script desktop on a project
// whose first seven steps are done, the form opened from the step menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure_input/core/step_menu.h"
#include "structure_input/core/test_support.h"
#include "structure_input/loads/loads_test_support.h"
#include "structure_input/loads/settlement_form.h"

namespace qorvi {
namespace {

const std::string F = "k_沉降组合.";
const std::string kOpen = "click b_menu.Command8\n";
const std::string kLayOut = "click " + F + "Command3\n";
const std::string kStore = "click " + F + "Command1\n";
const std::string kReturn = "click " + F + "Command2\n";
const std::string kBearingStepOn = "expect b_menu.Command9.Enabled \"True\"\n";
const std::string kLabel = "           ----跨数，沉降组合数";
const std::string kCaseLabel = "((subside(i,j),i=1,nspan+1),j=1,ksubside)";

std::string count(const std::string& n) { return test::type(F + "Text2", n); }
std::string row(int k, const std::string& text) { return test::type(F + "Text1(" + std::to_string(k) + ")", text); }
std::string expect(const std::string& ref, const std::string& value) { return test::expect(F + ref, value); }
std::string message(const std::string& text) { return test::msgbox(text, "qorvi"); }
// The counts record of the file.
std::string counts(const std::string& spans, const std::string& cases) {
    return test::zoned({" " + spans + " ", " " + cases + " ", kLabel});
}

class SettlementForm : public test::LoadStepTest {
protected:
    explicit SettlementForm(int spans = 3)
        : LoadStepTest(test::elevation_file(spans, 20), 7) {}
};

TEST_F(SettlementForm, ThreeSpansWithTwoCases) {
    Run r = run("expect b_menu.Command8.Enabled \"True\"\n" + kOpen + expect("Caption", "沉降组合") +
                expect("Text2.HasFocus", "True") + expect("Text1(0).Visible", "False") +
                expect("Label1(0).Visible", "False") + count("2") + test::enter(F + "Text2") +
                expect("Label1(0).Visible", "True") + expect("Label1(2).Visible", "True") +
                expect("Label1(2).Caption", " 情况 2") + expect("Label1(3).Visible", "False") +
                expect("Text1(1).Visible", "True") + expect("Text1(2).Visible", "False") +
                expect("Text1(0).HasFocus", "True") + expect("Command2.Enabled", "False") +
                expect("Command1.Top", "1530") + row(0, "0 .01 0 0") + test::enter(F + "Text1(0)") +
                expect("Text1(1).HasFocus", "True") + row(1, ".005 3*0") + kStore + expect("Command2.Enabled", "True") +
                kReturn + kBearingStepOn);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    const std::vector<std::string> lines = {"沉降组合", counts("3", "2"), kCaseLabel, ".0000  .0100  .0000  .0000  ",
                                            ".0050  .0000  .0000  .0000  "};
    EXPECT_EQ(file(".0A8"), test::records(lines));
    EXPECT_FALSE(exists(".000")) << "the bundle is left to later steps";

    // Opened again: the stored count, and its rows filled at once, so that "返回" may leave.
    r = run(kOpen + expect("Text2.Text", " 2") + kLayOut + expect("Text1(0).Text", "0 .01 0 0") +
            expect("Text1(1).Text", ".005 0 0 0") + expect("Command2.Enabled", "True") + kReturn + kBearingStepOn);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".0A8"), test::records(lines));
}

TEST_F(SettlementForm, CountZeroWritesTheFileWithoutCases) {
    // Confirmed beside the box or below the rows: the counts only. Left through "返回": the case
    // label too.
    const struct {
        std::string leave;
        std::vector<std::string> lines;
    } cases[] = {
        {kLayOut, {"沉降组合", counts("3", "0")}},
        {kStore, {"沉降组合", counts("3", "0")}},
        {kReturn, {"沉降组合", counts("3", "0"), kCaseLabel}},
    };
    for (const auto& c : cases) {
        Run r = run(kOpen + count("0") + test::enter(F + "Text2") + expect("Text1(0).Visible", "False") + c.leave +
                    kBearingStepOn);
        no_failures(r);
        EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
        EXPECT_EQ(file(".0A8"), test::records(c.lines));
    }
}

TEST_F(SettlementForm, RefusalsOfCountsAndCases) {
    const std::string too_many_values = "27*0";
    // The caption states the limit the count box holds: 16 refused, 15 laid out.
    Run r = run(kOpen + expect("Label2.Caption", "沉降情况组合数（不得多于15）") + count("16") + test::enter(F + "Text2") + count("-1") + kLayOut + count("2a") +
                test::enter(F + "Text2") + count("2 3") + kLayOut + expect("Text1(0).Visible", "False") + count("15") + kLayOut +
                expect("Text1(14).Visible", "True") + expect("Command1.Top", "5625") + count("2") + kLayOut +
                kStore + row(0, ".01 0 0") + kStore + row(0, "5*0") + kStore + row(0, too_many_values) + kStore +
                row(0, "4*0") + kStore + expect("Text1(1).HasFocus", "True") + row(1, "4*.02") + kStore +
                // Two cases stored: a third one laid out but not stored is not written; once stored,
                // a count brought down to 1 writes case 1 only.
                count("3") + kReturn + expect("Text1(2).HasFocus", "True") + expect("Command2.Enabled", "False") +
                row(2, "4*.03") + kStore + count("1") + kReturn + kBearingStepOn);
    no_failures(r);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{
                  message("输入的沉降组合数不得大于 15，请重新输入！"), message(std::string(kNegativeCasesMessage)),
                  message(" 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n a (ASCII= 97) 是非法字符\r\n 请检查、修改输入"), message(" 输入数据个数超过 1 个，请检查、修改输入"),
                  message(std::string(kCaseMissingMessage)),
                  "MSGBOX qorvi |  第1 沉降情况输入数据个数 3, 少于墩台个数 4!!!\\n 请修改! | 确定",
                  "MSGBOX qorvi |  第1 沉降情况输入数据个数 5, 多于墩台个数 4!!!\\n 请修改! | 确定",
                  message(" 输入数据个数超过 26 个，请检查、修改输入"), message(std::string(kCaseMissingMessage)),
                  message(" 第3" + std::string(kCaseNotStoredMessage))}));
    EXPECT_EQ(file(".0A8"), test::records({"沉降组合", counts("3", "1"), kCaseLabel, ".0000  .0000  .0000  .0000  "}));
}

// Stored cases are dropped by a lower count only when the user says so; the default keeps them.
TEST_F(SettlementForm, ALowerCountDropsStoredCasesOnlyWhenTheUserAgrees) {
    const std::vector<std::string> two = {"沉降组合", counts("3", "2"), kCaseLabel, ".0000  .0100  .0000  .0000  ",
                                          ".0050  .0000  .0000  .0000  "};
    write(".0A8", two);
    const std::string question =
        test::msgbox(" 已输入2 种沉降情况，组合数改为1 将删除第2 种情况的数据。\r\n 是否删除？", "沉降组合", "no");
    Run r = run(kOpen + count("1") + kLayOut + expect("Text2.Text", "2") + expect("Text1(0).Visible", "False") +
                "close k_沉降组合\n");
    no_failures(r);
    ASSERT_FALSE(r.messages().empty());
    EXPECT_EQ(r.messages()[0], question);
    EXPECT_EQ(file(".0A8"), test::records(two));
    r = run(kOpen + count("1") + "answer yes\n" + kLayOut + expect("Text1(0).Text", "0 .01 0 0") + kReturn + kBearingStepOn);
    no_failures(r);
    EXPECT_EQ(file(".0A8"), test::records({"沉降组合", counts("3", "1"), kCaseLabel, ".0000  .0100  .0000  .0000  "}));
}

TEST_F(SettlementForm, FileOfAnotherSpanCountIsNotTaken) {
    write(".0A8", {"沉降组合", counts("2", "1"), kCaseLabel, ".0100  .0000  .0000  "});
    Run r = run(kOpen + expect("Text2.Text", "") + count("1") + kLayOut + expect("Text1(0).Text", "") +
                expect("Command2.Enabled", "False") + "close k_沉降组合\n");
    no_failures(r);
    ASSERT_EQ(r.messages().size(), 2u);
    EXPECT_NE(r.messages()[0].find("是按 2 跨输入的，现在的桥梁是 3 跨"), std::string::npos) << r.messages()[0];
    // The count typed is not kept without a question.
    EXPECT_NE(r.messages()[1].find(std::string(kDropEditsQuestion).substr(0, 30)), std::string::npos) << r.messages()[1];
}

class TwelveSpans : public SettlementForm {
protected:
    TwelveSpans() : SettlementForm(12) {}
};

TEST_F(TwelveSpans, OneCaseTakesTwoRecords) {
    Run r = run(kOpen + count("1") + kLayOut + row(0, "12*.001 -.002") + kStore + kReturn + kBearingStepOn);
    no_failures(r);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    EXPECT_EQ(file(".0A8"), test::records({"沉降组合", counts("12", "1"), kCaseLabel, test::repeated(".0010  ", 10),
                                           ".0010  .0010  -.0020  "}));
}

}  // namespace
}  // namespace qorvi
