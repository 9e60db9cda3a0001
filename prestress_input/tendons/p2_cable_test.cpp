// The tendon editor as the engineer meets it: dalmetorn run under the script desktop on a
// project copied from the fixtures, the editor opened from the start form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "project/bundle.h"
#include "project/records.h"
#include "project/tendon_agreement.h"
#include "runtime/text/codepage.h"
#include "runtime/forms/drop_edits.h"
#include "structure_input/core/test_support.h"

namespace dalmetorn {
namespace {

using qorvi::test::click;
using qorvi::test::enter;
using qorvi::test::expect;
using qorvi::test::type;

const std::string kFixtures = std::string(SUITE_SOURCE_DIR) + "/prestress_input/tendons/testdata/";

class TendonEditor : public ::testing::Test {
protected:
    using Run = qorvi::test::QorviProgram::Run;

    TendonEditor() { program.guest_title(project); }
    // The files of a fixture project as the files of A01; the tendon file only when asked.
    void fixture(const std::string& main, bool tendon_file) const {
        for (const char* ext : {".0AA", ".0A4", ".0A1", ".002", ".HA4", ".02P"}) {
            if (std::string(ext) == ".02P" && !tendon_file) continue;
            qorvi::test::write_file(project + "/A01" + ext, qorvi::test::read_file(kFixtures + main + ext));
        }
    }
    // An expected engine file of a fixture as written for the project A01.
    static std::string expected(const std::string& main, const std::string& ext) {
        std::string bytes = qorvi::test::read_file(kFixtures + "expected/" + main + ext);
        if (ext == ".SUO") bytes.replace(bytes.find(":" + main), main.size() + 1, ":A01");
        return bytes;
    }
    std::vector<std::string> records(const std::string& ext) const {
        std::vector<std::string> out;
        for (const std::string& r : project::records_of(qorvi::test::read_file(project + "/A01" + ext)))
            out.push_back(cp936::decode(r));
        return out;
    }
    static std::string msgbox(const std::string& text, const std::string& answer = "ok", const std::string& title = "dalmetorn") {
        return "MSGBOX " + title + " | " + text + " | " + forms::button_caption(forms::answer_of_word(answer).value());
    }
    // The close box asking before tendon data not saved are dropped, answered yes.
    static std::string drop_question() {
        return qorvi::test::msgbox(std::string(forms::kDropEditsQuestion), "关闭窗口", "yes");
    }
    static std::string entered(const std::string& box, const std::string& text) { return type(F + box, text) + enter(F + box); }
    // The spline fixture with a tendon file that holds girder 1 only.
    void first_girder_only() const {
        fixture("S01", true);
        std::vector<std::string> first;
        for (const std::string& r : records(".02P")) {
            if (r.rfind(" 2       主梁号", 0) == 0) break;
            first.push_back(r);
        }
        first[4] = " 1     --- 钢索已经输入的主梁根数";
        std::string bytes;
        for (const std::string& r : first) bytes += cp936::encode(r) + "\r\n";
        qorvi::test::write_file(project + "/A01.02P", bytes);
    }

    static inline const std::string F = "p2_cable.";
    qorvi::test::QorviProgram program{"dalmetorn"};
    std::string project = program.project;
};

// A complete spline project: the first tendons shown, a same tendon whose reference covers
// other element lengths stopped by its check, the next girder compared and the input ended.
TEST_F(TendonEditor, LoadedSplineProjectWalkedToTheEnd) {
    fixture("S01", true);
    const Run r = program.run(click("p0.Command2") + expect(F + "Caption", "输入钢索数据") +
                              expect(F + "Option3(0).Value", "True") + expect(F + "Text8.Visible", "False") +
                              expect(F + "Text1.Text", " 4") + expect(F + "Frame1.Caption", "输入主梁  1 的钢索") +
                              expect(F + "Label3.Caption", "  主梁 1 共有几根钢索 ?") + expect(F + "Text3.Text", " 3") +
                              expect(F + "Frame3.Caption", "钢索 1") + expect(F + "Text4(0).Text", "1") +
                              expect(F + "Text4(1).Text", "11") + expect(F + "Text5.Text", "1395.0") +
                              expect(F + "Text6.Text", "9.73") + expect(F + "Check1.Value", "1") +
                              expect(F + "Label9.Caption", "输入钢索全部控制点的个数：") + expect(F + "Text7.Text", " 4") +
                              expect(F + "Command7.Enabled", "False") + expect(F + "Command4.Enabled", "False") +
                              click(F + "Command5") + expect(F + "Frame3.Caption", "钢索 2") +
                              expect(F + "Text5.Text", "1200.0") + expect(F + "Check2.Value", "0") +
                              click(F + "Command5") + expect("p21_cable.Label1.Caption", "主梁 1 钢索 3 错误信息:") +
                              expect("p21_cable.Option1(2).Caption", "取消该钢索与参照钢索 2 的相同特性") +
                              click("p21_cable.Option1(0)") + click("p21_cable.Command1") + "close p3_cable\n" +
                              expect(F + "Frame3.Caption", "钢索 3") +
                              expect(F + "Text4(1).Visible", "False") + expect(F + "Picture1(1).Visible", "True") +
                              expect(F + "Label9.Caption", "本钢索与已输入的参照钢索形状相同，输入参照钢索号：") +
                              click(F + "Command1") + expect(F + "Frame1.Caption", "输入主梁 2 的钢索") +
                              expect(F + "Frame2.Visible", "False") + expect(F + "Command1.Enabled", "False") +
                              expect(F + "Command4.Enabled", "True") + click(F + "Command3") +
                              expect(F + "Command4.Enabled", "False") + click(F + "Command1") + click(F + "Command4") +
                              expect("p0.Command2.Enabled", "True"));
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    // The same tendon 3 is checked on arrival: its reference covers elements of other lengths.
    EXPECT_TRUE(r.starting("MSGBOX").empty());
    for (const char* ext : {".0P2", ".SUO", ".YYY", ".ATR"})
        EXPECT_EQ(qorvi::test::read_file(project + "/A01" + ext), expected("S01", ext)) << ext;
    EXPECT_EQ(records(".02P")[4], " 2     --- 钢索已经输入的主梁根数");
    EXPECT_NE(qorvi::test::read_file(project + "/p.dat").find("p2_cable  m+1= 11     IHH_M= 31 \r\n"), std::string::npos);
}

// An end node changed with Enter is stored with its position at once (S01: elements of 2.5 m,
// then 3 m each, so node 10 lies at 2.5 + 8 x 3 = 26.5 m): the backup writes both, and the
// check of "下一钢索" sees the node that the box shows, whose control points now end beyond
// it, so nothing contradictory is saved. End data refused by "确定" change nothing: the force
// typed with a node refused stays out of the tendon.
TEST_F(TendonEditor, AnEndNodeIsStoredWithItsPosition) {
    fixture("S01", true);
    const std::string saved = qorvi::test::read_file(project + "/A01.02P");
    const Run r = program.run(click("p0.Command2") + entered("Text4(1)", "10") + click(F + "Command5") +
                              expect(F + "Frame3.Caption", "钢索 1") + type(F + "Text5", "1500") + type(F + "Text4(0)", "0") +
                              click(F + "Command2") + click(F + "Command11") + "close p2_cable\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{msgbox("主梁  1 钢索  1 的最后一个控制点不在右端节点上\\n请重新输入本钢索的控制点"),
                                        msgbox("钢索的端点号不能小于 1，也不能大于  11\\n请重新输入"), drop_question()}));
    EXPECT_EQ(qorvi::test::read_file(project + "/A01.02P"), saved);
    const std::vector<std::string> backup = records(".P2P");
    ASSERT_GT(backup.size(), 11u);
    EXPECT_EQ(backup[10], " 1  10  1  1   .0  26.5");
    EXPECT_EQ(backup[11], " 1395  1395    9.73 ");
}

// A tendon file that holds girder 1 only: girder 2 asks whether it has the same layout, and
// "相同" copies girder 1, saves the file and lets the input end with the same files as the
// complete project.
TEST_F(TendonEditor, SameLayoutAsThePreviousGirder) {
    first_girder_only();
    const Run r = program.run(click("p0.Command2") + click(F + "Command1") + expect(F + "Frame2.Visible", "True") +
                              expect(F + "Label2.Caption", "主梁 2 钢索数及钢索的位置、形状、张力等 是否都与前一主梁相同 ?") +
                              expect(F + "Text3.Visible", "False") + expect(F + "Command1.Enabled", "False") +
                              click(F + "Option1(0)") + expect(F + "Frame3.Visible", "False") +
                              expect(F + "Command1.Enabled", "True") + expect(F + "Command4.Enabled", "True") +
                              click(F + "Command11") + click(F + "Command4"));
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_TRUE(r.starting("MSGBOX").empty());
    for (const char* ext : {".0P2", ".SUO", ".YYY", ".ATR"})
        EXPECT_EQ(qorvi::test::read_file(project + "/A01" + ext), expected("S01", ext)) << ext;
    // The backup holds both girders as the end of input writes them.
    EXPECT_EQ(qorvi::test::read_file(project + "/A01.P2P"), qorvi::test::read_file(project + "/A01.02P"));
}

// A letter in a number box of the editor is refused and the box gets its stored value back: a
// tendon's force, and the largest tendon count at the end of input, which would otherwise read
// as 0 and drop every tendon. The input then ends with the tendons as they were.
TEST_F(TendonEditor, LettersRefusedAndTheTendonsKept) {
    first_girder_only();
    const std::string allowed = " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n ";
    const Run r = program.run(click("p0.Command2") + entered("Text5", "1395.0x") + expect(F + "Text5.Text", "1395.0") +
                              click(F + "Command1") + click(F + "Option1(0)") + type(F + "Text1", "vier") +
                              click(F + "Command4") + expect(F + "Text1.Text", " 4") + expect("p0.Command3.Enabled", "False") +
                              click(F + "Command4") + expect("p0.Command3.Enabled", "True"));
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"), (std::vector<std::string>{msgbox("钢索控制张拉力" + allowed + "x 是非法字符\\n 请检查、修改输入"),
                                                               msgbox(allowed + "v 是非法字符\\n 请检查、修改输入")}));
    for (const char* ext : {".0P2", ".SUO", ".YYY", ".ATR"})
        EXPECT_EQ(qorvi::test::read_file(project + "/A01" + ext), expected("S01", ext)) << ext;
}

// A tendon's force and area are held to their ranges at Enter, at "确定" and when the tendon is
// left; a refused text goes back to the stored value and the tendon stays as it was: nothing is
// deleted and nothing written.
TEST_F(TendonEditor, ForceAndAreaOutsideTheirRangesAreRefusedAndTheTendonKept) {
    fixture("S01", true);
    const std::string force = "钢索控制张拉力 输入的数超出范围（1 至 100000），请重新输入！";
    const std::string area = "钢索横截面积 输入的数超出范围（.01 至 1000），请重新输入！";
    const std::string malformed = "钢索控制张拉力 输入数据不是正确的数，请检查、修改输入： ";
    std::string script = click("p0.Command2");
    std::vector<std::string> said;
    for (const char* text : {"-100", "0", "1e30"}) {
        script += entered("Text5", text) + expect(F + "Text5.Text", "1395.0");
        said.push_back(msgbox(force));
    }
    for (const char* text : {"-", ".", "--5", "*3", "3*", "1.2.3"}) {
        script += entered("Text5", text) + expect(F + "Text5.Text", "1395.0");
        said.push_back(msgbox(malformed + text));
    }
    script += entered("Text6", "0") + expect(F + "Text6.Text", "9.73");
    said.push_back(msgbox(area));
    // Typed without Enter: "确定" and "下一钢索" refuse it as well, and the tendon is not left.
    script += type(F + "Text5", "--5") + click(F + "Command2") + type(F + "Text6", "0") + click(F + "Command5") +
              expect(F + "Frame3.Caption", "钢索 1") + expect(F + "Text6.Text", "9.73");
    said.push_back(msgbox(malformed + "--5"));
    said.push_back(msgbox(area));
    script += "close p2_cable\n";
    const Run r = program.run(script);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"), said);
    EXPECT_EQ(qorvi::test::read_file(project + "/A01.02P"), qorvi::test::read_file(kFixtures + "S01.02P"));
}

// A loaded tendon the examination rejects (its area 0) is deleted only when the engineer says
// so: the question's default keeps it and writes nothing; yes deletes it and saves.
TEST_F(TendonEditor, ARejectedTendonIsDeletedOnlyWhenTheEngineerAsks) {
    fixture("S01", true);
    std::string bytes = qorvi::test::read_file(kFixtures + "S01.02P");
    const std::string good = " 1200  0            5.56 ";
    bytes.replace(bytes.find(good), good.size(), " 1200  0            0 ");
    qorvi::test::write_file(project + "/A01.02P", bytes);
    const std::string question = "以下钢索数据严重不完整或错误：\\n主梁  1 钢索  2\\n\\n是否删除这些钢索？（删除后其后各钢索的编号均减少）\\n"
                                 "选择 [No]，钢索保留，钢索数据文件没有改写，请修改补充这些钢索的数据";
    Run r = program.run(click("p0.Command2") + click(F + "Command5") + expect(F + "Frame3.Caption", "钢索 1") +
                        "close p2_cable\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"), std::vector<std::string>{msgbox(question, "no", "删除钢索？")});
    EXPECT_EQ(qorvi::test::read_file(project + "/A01.02P"), bytes);

    r = program.run(click("p0.Command2") + "answer yes\n" + click(F + "Command5") + expect(F + "Text3.Text", " 2") +
                    "close p2_cable\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"), std::vector<std::string>{msgbox(question, "yes", "删除钢索？")});
    EXPECT_EQ(records(".02P")[7], " 2       钢索数");
}

// Walking to a girder that has tendons of its own and differs from the girder before asks
// whether to replace them, and the default keeps them.
TEST_F(TendonEditor, AGirdersOwnTendonsAreReplacedOnlyWhenTheEngineerAsks) {
    fixture("S01", true);
    std::string bytes = qorvi::test::read_file(kFixtures + "S01.02P");
    const std::string first = " 1395  1395            9.73 ";
    const size_t second = bytes.find(first, bytes.find(first) + 1);
    bytes.replace(second, first.size(), " 1395  1395            9.8 ");
    qorvi::test::write_file(project + "/A01.02P", bytes);
    const Run r = program.run(click("p0.Command2") + click(F + "Command1") + expect(F + "Text6.Text", "9.8") +
                              click(F + "Command4") + expect("p0.Command2.Enabled", "True"));
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"),
              std::vector<std::string>{msgbox("当前主梁  2 已有自己的钢索 3 根，与前面主梁  1 的钢索不完全相同\\n是否用主梁  1 的钢索替换主梁  2 "
                                              "的全部钢索？\\n替换，请选择 [Yes]\\n保留主梁  2 自己的钢索，请选择 [No]\\n",
                                              "no", "替换主梁的钢索？")});
    const auto p2 = records(".02P");
    EXPECT_EQ(std::count(p2.begin(), p2.end(), " 1395  1395    9.8 "), 1);
}

// A tendon file entered on another girder: one of another element count or with more girders
// than the structure is refused by name and the editor offers nothing to save; one whose
// element lengths changed since is read, and the engineer is told which elements changed.
TEST_F(TendonEditor, ATendonFileOfAnotherGirderIsRefusedOrReportedByName) {
    fixture("S01", true);
    const std::string stored = qorvi::test::read_file(kFixtures + "S01.02P");
    auto changed = [&](const std::string& text, const std::string& to) {
        const std::string from = cp936::encode(text);
        std::string b = stored;
        b.replace(b.find(from), from.size(), cp936::encode(to));
        return b;
    };
    struct Case {
        std::string name, bytes, said;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"elements", changed(" 10   2 ", " 12   2 "), "文件是按单元数 12 的主梁输入的，本项目的主梁现有单元 10 个", false},
        {"girders", changed(" 2     --- 钢索已经输入的主梁根数", " 3     --- 钢索已经输入的主梁根数"),
         "文件中有 3 个主梁的钢索，本项目的结构只有 2 个主梁", false},
        {"lengths", changed(" 2.5  3  3 ", " 2.5  3.2  3 "), "单元 2 ：钢索按 3.2 m 输入，现为 3 m", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qorvi::test::write_file(project + "/A01.02P", c.bytes);
        const Run r = program.run(click("p0.Command2") + expect(F + "Frame1.Visible", c.opened ? "True" : "False") +
                                  expect(F + "Command4.Enabled", "False") + "close p2_cable\n");
        EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
        EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
        const auto shown = r.starting("MSGBOX");
        ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(r.lines);
        EXPECT_NE(shown[0].find(c.said), std::string::npos) << shown[0];
        EXPECT_EQ(qorvi::test::read_file(project + "/A01.02P"), c.bytes);
    }
}

// A new input: the method, the maximum, the count of girder 1, the end data of tendon 1 with
// its refusals, and a tendon without usable control points kept from being left.
TEST_F(TendonEditor, NewSplineInputRefusesWhatCannotBeUsed) {
    fixture("S01", false);
    const std::string script =
        click("p0.Command1") + "close P1_data\n" + click("p0.Command2") + expect(F + "Frame1.Visible", "False") +
        expect(F + "Text1.Visible", "False") +
        click(F + "Option3(0)") + expect(F + "Text1.Visible", "True") + entered("Text1", "7.5") +
        expect(F + "Frame1.Visible", "False") + entered("Text1", "8") + expect(F + "Frame1.Caption", "输入主梁 1 的钢索") + entered("Text3", "9") + entered("Text3", "40000") +
        entered("Text3", "2") + expect(F + "Frame3.Caption", "钢索  1") + expect(F + "Option2(1).Visible", "False") +
        click(F + "Option2(0)") + expect(F + "Frame5.Visible", "True") + expect(F + "Frame6.Visible", "False") +
        entered("Text4(0)", "1") + entered("Text4(1)", "12") + expect(F + "Text4(1).Text", "") +
        type(F + "Text4(1)", "11") + click(F + "Command2") + entered("Text5", "1500") + type(F + "Text6", "9.8") +
        click(F + "Command2") + click(F + "Check1") + click(F + "Command2") + expect(F + "Frame6.Visible", "True") +
        expect(F + "Label10.Caption", "样条法") + entered("Text7", "76") + expect(F + "Text7.Text", "") +
        entered("Text7", "4") + "close p3_cable\n" + click(F + "Command5") + expect(F + "Frame3.Caption", "钢索  1") +
        expect(F + "Command9.Enabled", "False") + "answer yes\nclose p2_cable\n";
    const Run r = program.run(script);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{
                  msgbox("一片主梁内计划布置的最大钢索数 此处应输入整数，请检查、修改输入： 7.5\\n请输入 0 至 1000 之间的整数！"),
                  msgbox("主梁  1 的钢索根数，此处不应大于前面输入的“一片主梁内计划布置的最大钢索数” 8\\n\\n应先按“一片主梁内计划布置的最大钢索数”作为本主梁的钢索根数输入，\\n\\n然后在各主梁全部钢索输入结束（点选[钢索输入结束]键）后，\\n再次进入“输入钢索数据”流程，利用[在当前钢索后面新增一根钢索] 或者 [撤消当前钢索]键增减钢索"),
                  msgbox("主梁钢索根数 输入的数超出范围（-32768 至 32767），请重新输入！"),
                  msgbox("钢索的端点号不能小于 1，也不能大于  11\\n请重新输入"),
                  msgbox("钢索控制张拉力未输入！"),
                  msgbox("钢索至少要有一端张拉！\\n请选择[左端张拉]，或[右端张拉]，或两者都选"),
                  msgbox("样条法输入钢索时, 控制点个数不能大于 75!\\n导线法输入钢索时, 中间转点个数不能大于 20!\\n请重新输入!"),
                  msgbox("主梁  1 钢索  1 的控制点节点号不在 1 至 11 之间\\n请重新输入本钢索的控制点"),
                  drop_question(),
              }));
    EXPECT_FALSE(std::filesystem::exists(project + "/A01.02P"));
}

// A polyline project: the first tendon removed and a tendon inserted, the tendons behind
// renumbered.
TEST_F(TendonEditor, PolylineTendonRemovedAndInserted) {
    fixture("P01", true);
    const Run r = program.run(click("p0.Command2") + expect(F + "Option3(1).Value", "True") +
                              expect(F + "Text8.Text", " 8") + expect(F + "Label10.Caption", "导线法") +
                              "answer yes\n" + click(F + "Command9") + expect(F + "Text3.Text", " 3") +
                              expect(F + "Frame3.Caption", "钢索 1") + expect(F + "Text4(0).Text", "2") +
                              expect(F + "Text5.Text", "1800.0") + "answer yes\n" + click(F + "Command8") +
                              expect(F + "Text3.Text", " 4") + expect(F + "Text1.Text", " 4") +
                              expect(F + "Frame3.Caption", "钢索 2") + expect(F + "Frame5.Visible", "False") +
                              "answer yes\nclose p2_cable\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{
                  msgbox("撤消当前钢索  1\\n则原来第  2 号及其以后各钢索，除编号均减少 1 外，其它数据不变\\n是否决定撤消当前钢索？", "yes", "撤消当前钢索"),
                  msgbox("在当前钢索  1 后面新增一根钢索，\\n则原来第  2 号及其以后各钢索，除编号均增加 1 外，其它数据不变\\n是否决定新增一根钢索？", "yes", "新增一根钢索"),
                  drop_question()}));
    // Nothing is saved before the next tendon is confirmed.
    EXPECT_EQ(qorvi::test::read_file(project + "/A01.02P"), qorvi::test::read_file(kFixtures + "P01.02P"));
}

// A maximum tendon count that may not be changed goes back into its box with the refusal;
// ending the input with 0, or nothing, there drops every tendon only when the engineer agrees.
TEST_F(TendonEditor, EveryTendonIsDroppedOnlyWhenTheEngineerAgrees) {
    fixture("S01", true);
    const std::string question = "“一片主梁内计划布置的最大钢索数”为 0 或者未输入，钢索输入结束时将删除全部主梁的全部钢索\\n"
                                 "是否决定删除全部钢索？";
    const Run r = program.run(click("p0.Command2") + entered("Text1", "0") + expect(F + "Text1.Text", " 4") +
                              click(F + "Command1") + type(F + "Text1", "") + "answer no\n" + click(F + "Command4") +
                              expect(F + "Frame1.Caption", "输入主梁 2 的钢索") + expect(F + "Command4.Enabled", "True") +
                              "answer yes\n" + click(F + "Command4") + expect("p0.Command2.Enabled", "True"));
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{
                  msgbox("对“一片主梁内计划布置的最大钢索数”修改无效\\n需要增减钢索，请选择 [在当前钢索后面新增一根钢索] 或者 [撤消当前钢索]"),
                  msgbox(question, "no", "删除全部钢索？"), msgbox(question, "yes", "删除全部钢索？")}));
    const auto p2 = records(".0P2");
    EXPECT_EQ(std::count(p2.begin(), p2.end(), "0    钢索数"), 2);
}

// A tendon inserted and never entered holds a copy of the tendon behind it: the editor does
// not leave it, nor the girder, nor ends the input until it is entered or removed.
TEST_F(TendonEditor, InsertedTendonMustBeEnteredBeforeItIsLeft) {
    fixture("S01", true);
    const std::string unentered = "以下新增钢索的数据尚未输入：\\n主梁  1 钢索  2\\n"
                                  "请输入并确定这些钢索的数据，或者点选[撤消当前钢索]将其撤消";
    const Run r = program.run(
        // The end data confirmed as the panel shows them, and nothing more.
        click("p0.Command2") + "answer yes\n" + click(F + "Command8") + click(F + "Option2(0)") + click(F + "Command2") +
        click(F + "Command5") + click(F + "Command1") + expect(F + "Frame1.Caption", "输入主梁  1 的钢索") +
        "answer yes\n" + click(F + "Command9") + click(F + "Command1") +
        expect(F + "Frame1.Caption", "输入主梁 2 的钢索") + "answer yes\n" + click(F + "Command8") + click(F + "Command4") +
        // Entered as the same as tendon 1, from the left end node the panel shows.
        click(F + "Option2(2)") + click(F + "Command2") + entered("Text7", "1") + click(F + "Command4") +
        expect("p0.Command2.Enabled", "True"));
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
    const auto shown = r.starting("MSGBOX");
    ASSERT_EQ(shown.size(), 6u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[1], msgbox(unentered));
    EXPECT_EQ(shown[2], msgbox(unentered));
    EXPECT_EQ(shown[5], msgbox("以下新增钢索的数据尚未输入：\\n主梁  2 钢索  2\\n请输入并确定这些钢索的数据，或者点选[撤消当前钢索]将其撤消"
                               "\\n钢索输入不能结束，钢索数据文件没有改写"));
    const auto p2 = records(".0P2");
    EXPECT_EQ(std::count(p2.begin(), p2.end(), "3    钢索数"), 1);
    EXPECT_EQ(std::count(p2.begin(), p2.end(), "4    钢索数"), 1);
}

// The example A01 reopened and ended again writes its tendon files as they were saved: the
// girder end (node 29 at 140 m, which the tendon file keeps to four decimals) stays one station
// of the coordinate table.
TEST_F(TendonEditor, ReopenedExampleWritesItsTendonFilesAsSaved) {
    const std::string examples = std::string(SUITE_SOURCE_DIR) + "/examples/";
    for (const char* ext : {".000", ".PRE"}) qorvi::test::write_file(project + "/A01" + ext, qorvi::test::read_file(examples + "A01" + ext));
    ASSERT_TRUE(project::split_000_bundle(project, "A01").empty());
    ASSERT_TRUE(project::split_pre_bundle(project, "A01").empty());
    const char* written[] = {".02P", ".0P2", ".SUO", ".YYY", ".ATR"};
    std::vector<std::string> saved;
    for (const char* ext : written) saved.push_back(qorvi::test::read_file(project + "/A01" + ext));
    const Run r = program.run(click("p0.Command2") + click(F + "Command1") + click(F + "Command1") + click(F + "Command4") +
                              expect("p0.Command2.Enabled", "True"));
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
    EXPECT_TRUE(r.starting("MSGBOX").empty()) << ::testing::PrintToString(r.lines);
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(qorvi::test::read_file(project + "/A01" + written[i]), saved[i]) << written[i];
}

// The example T02 (spline tendons, thirteen in each of five girders) split into the project.
void split_example(const std::string& project, const std::string& example) {
    const std::string examples = std::string(SUITE_SOURCE_DIR) + "/examples/";
    for (const char* ext : {".000", ".PRE"})
        qorvi::test::write_file(project + "/A01" + ext, qorvi::test::read_file(examples + example + ext));
    ASSERT_TRUE(project::split_000_bundle(project, "A01").empty());
    ASSERT_TRUE(project::split_pre_bundle(project, "A01").empty());
}

// Tendon 1 of girder 1 changed in its force, the node of a control point or a control point's
// ordinate, then the editor left every way it can be: each save writes the editable tendon file
// and the engines' files from the same tendons, so that whatever the editor saved, every tendon
// file and the bundle that 输入结束 packs hold it, and nothing that was not saved.
TEST_F(TendonEditor, EveryWayOutLeavesTheTendonFilesAgreeing) {
    const std::string S = "p3_cable.";
    struct Value {
        const char* name;
        std::string edit;
        const char* saved;   // the record of .0P2 that then holds it
    };
    const Value values[] = {
        {"force", type(F + "Text5", "2000") + enter(F + "Text5"), "2000.0  .0  16.8         左右端点初始张拉力(Kn)和钢索面积(CM**2)"},
        {"node", click(F + "Command10") + type(S + "Text1(1)", "3") + click(S + "Command3"), "3  1.5500 控制点纵座标、竖座标(M)"},
        {"ordinate", click(F + "Command10") + type(S + "Text2(1)", "1.45") + click(S + "Command3"), "4  1.4500 控制点纵座标、竖座标(M)"},
    };
    struct Way {
        const char* name;
        std::string leave;
        std::vector<std::string> questions;   // the titles of the questions asked on the way
        int girder_tendons;  // of girder 1 in the files
    };
    const std::string close = "close p2_cable\n" + click("p0.Command5");
    const Way ways[] = {
        {"下一钢索 then the close box", click(F + "Command5") + close, {}, 13},
        {"上一钢索", click(F + "Command5") + click(F + "Command7") + expect(F + "Frame3.Caption", "钢索 1") + close, {}, 13},
        {"removal", click(F + "Command5") + "answer yes\n" + click(F + "Command9") + close, {"撤消当前钢索"}, 12},
        {"insertion", click(F + "Command5") + "answer yes\n" + click(F + "Command8") + "answer yes\n" + close, {"新增一根钢索", "关闭窗口"}, 13},
        {"钢索输入结束", click(F + "Command5") + "answer no\n" + click(F + "Command1") + click(F + "Command1") +
                             click(F + "Command1") + click(F + "Command1") + click(F + "Command4") + click("p0.Command5"),
         {}, 13},
    };
    for (const Value& value : values)
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(value.name) + ", " + way.name);
            split_example(project, "T02");
            const Run r = program.run(click("p0.Command2") + value.edit + way.leave);
            EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
            EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
            // Girder 2 is offered girder 1's tendons when the two no longer compare alike.
            std::vector<std::string> asked;
            for (const std::string& shown : r.starting("MSGBOX")) {
                const std::string title = shown.substr(7, shown.find(" | ") - 7);
                if (title != "替换主梁的钢索？") asked.push_back(title);
            }
            EXPECT_EQ(asked, way.questions) << ::testing::PrintToString(r.lines);
            const auto p2 = records(".0P2");
            EXPECT_NE(std::find(p2.begin(), p2.end(), value.saved), p2.end());
            EXPECT_EQ(p2[4], std::to_string(way.girder_tendons) + "    钢索数");
            EXPECT_EQ(project::tendon_files_disagree(project, "A01"), std::nullopt);
            const std::string bundle = qorvi::test::read_file(project + "/A01.PRE");
            for (const char* ext : {".02P", ".0P2", ".SUO", ".YYY", ".ATR"})
                EXPECT_NE(bundle.find(qorvi::test::read_file(project + "/A01" + ext)), std::string::npos) << ext;
        }
}

// A new input method agreed to starts the tendons anew: the editable tendon file goes, and the
// engines' files made from it with it, so that the bundle packed at 输入结束 holds none of them
// (the tendons left in the editor are dropped at its close).
TEST_F(TendonEditor, ANewInputMethodRemovesEveryTendonFile) {
    split_example(project, "T02");
    const Run r = program.run(click("p0.Command2") + "answer yes\n" + click(F + "Option3(1)") + "answer yes\nclose p2_cable\n" + click("p0.Command5"));
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{msgbox("钢索的输入方式如果改变，原来按样条法建立的钢索数据文件，将部分丢失\\n是否决定改变钢索的输入方式？",
                                               "yes", "改变钢索的输入方式？"),
                                        drop_question(), msgbox("预应力钢索几何数据尚未输入！")}))
        << ::testing::PrintToString(r.lines);
    const std::string bundle = qorvi::test::read_file(project + "/A01.PRE");
    for (const char* ext : {".02P", ".0P2", ".SUO", ".YYY", ".ATR"}) {
        EXPECT_FALSE(std::filesystem::exists(project + "/A01" + ext)) << ext;
        EXPECT_EQ(bundle.find(project::bundle_marker(project::BundleKind::prestress, ext)), std::string::npos) << ext;
    }
}

// An engines' tendon file that no longer holds the tendons of the editable one (here a force
// changed in it) is named at 输入结束 with the value that differs, and nothing is packed: the
// engines never run on tendons the editor does not show.
TEST_F(TendonEditor, TendonFilesThatDisagreeAreNotPacked) {
    split_example(project, "T02");
    std::string engine = qorvi::test::read_file(project + "/A01.0P2");
    const std::string force = cp936::encode("2125.2  .0  16.8 ");
    engine.replace(engine.find(force), force.size(), cp936::encode("2000.0  .0  16.8 "));
    qorvi::test::write_file(project + "/A01.0P2", engine);
    const std::string bundle = qorvi::test::read_file(project + "/A01.PRE");
    const Run r = program.run(click("p0.Command5"));
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{msgbox(" 钢索数据文件 " + project + "/A01.02P 与供计算用的钢索数据文件 " + project +
                                               "/A01.0P2 不一致：\\n 主梁  1 钢索  1 的左端初始张拉力在两个文件中不同： 2125.2 与 2000"
                                               "\\n 请进入 [预应力钢索几何数据输入]，点击 [钢索输入结束] 保存钢索数据")}));
    EXPECT_EQ(qorvi::test::read_file(project + "/A01.0P2"), engine);
    EXPECT_EQ(qorvi::test::read_file(project + "/A01.PRE"), bundle);
}

// Hollow slabs: the message names the slabs laid out; moving forward offers to make each girder
// the same as the one before (declined), and the last data girder ends the input.
TEST_F(TendonEditor, HollowSlabProjectWalkedToItsLastDataGirder) {
    fixture("H01", true);
    std::string script = click("p0.Command2") + expect(F + "Text3.Text", " 1");
    for (int g = 2; g <= 9; ++g) script += (g >= 4 && g <= 7 ? "answer no\n" : "") + click(F + "Command1");
    script += expect(F + "Frame1.Caption", "输入主梁 24 的钢索") + click(F + "Command4");
    const Run r = program.run(script);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    const auto shown = r.starting("MSGBOX");
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].rfind("MSGBOX dalmetorn |     本桥为预制空心板梁\\n\\n", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("程序将只对 3 个空心板的  9 个主梁进行预应力钢索输入和力学效应分析"), std::string::npos);
    EXPECT_EQ(shown[1], msgbox("当前主梁  10 已有自己的钢索 1 根，与前面主梁  3 的钢索不完全相同\\n是否用主梁  3 的钢索替换主梁  10 "
                               "的全部钢索？\\n替换，请选择 [Yes]\\n保留主梁  10 自己的钢索，请选择 [No]\\n",
                               "no", "替换主梁的钢索？"));
    for (const char* ext : {".0P2", ".SUO", ".YYY", ".ATR"})
        EXPECT_EQ(qorvi::test::read_file(project + "/A01" + ext), expected("H01", ext)) << ext;
}

}  // namespace
}  // namespace dalmetorn
