// The bearing forms as the user meets them: qorvi under the script desktop on a bridge of two
// spans (supports at nodes 1, 7 and 15), from the pier form through the bearings of every
// support to the pier files, and again on the files it wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "project/bundle.h"
#include "project/stage_agreement.h"
#include "runtime/files/files.h"
#include "runtime/text/codepage.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/test_support.h"
#include "structure_input/piers/bearing_save.h"

namespace qorvi {
namespace {

std::string fixture(const std::string& name) {
    return test::read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/piers/testdata/" + name);
}


class BearingForms : public ::testing::Test {
protected:
    BearingForms() {
        qorvi.guest_title(project);
        test::write_file(project + "/A01.0A1", fixture("two_spans.0A1"));
        test::write_file(project + "/A01.0A3", fixture("two_spans.0A3"));
        test::write_file(project + "/A01.002", fixture("two_types.002"));
        test::write_file(project + "/A01.0A7", fixture("design_code.0A7"));
        for (const char* ext : {".0A2", ".0A4", ".0A5", ".0A6", ".0A8"})
            test::write_file(project + "/A01" + ext, "data\r\n");
    }
    std::string file(const std::string& ext) const { return test::read_file(project + "/A01" + ext); }
    static std::string P(const std::string& line) { return "click L_墩台." + line + "\n"; }
    static std::string B(const std::string& ref) { return test::click("L_支座." + ref); }
    static std::string R(const std::string& ref) { return test::click("L_支座1." + ref); }

    test::QorviProgram qorvi;
    std::string project = qorvi.project;
};

// A new project: the pier form's three supports, then the bearings of each, with the refusals
// and warnings the user meets on the way, and the save.
TEST_F(BearingForms, NewBridgeWalkedToItsPierFiles) {
    using test::enter;
    using test::expect;
    using test::type;
    std::string s = test::click("b_menu.Command9");
    for (const auto& [box, value] : {std::pair{"Text9", "30"}, {"Text13", "10"}, {"Text12", "0"}})
        s += type(std::string("L_墩台.") + box, value) + enter(std::string("L_墩台.") + box);
    s += P("Option1(11)") + P("Command1") + P("Command2");
    s += P("Option1(1)");
    for (const auto& [box, value] : {std::pair{"Text1", "2"}, {"Text2", "1.6"}, {"Text3", "1"}, {"Text4", "8"},
                                     {"Text7", "1.5"}, {"Text8", "1.2"}})
        s += type(std::string("L_墩台.") + box, value);
    s += P("Option2(0)") + P("Command1") + P("Command2") + P("Command4");
    // Support 1, two rubber bearings at section 1, free along, the left one also across.
    s += expect("L_支座.Command2.Enabled", "False") + expect("L_支座.Text1.Visible", "False");
    s += B("Option1(0)") + type("L_支座.Text1", "49") + enter("L_支座.Text1");
    s += type("L_支座.Text1", "2") + enter("L_支座.Text1");
    s += expect("L_支座1.Text6(2).Visible", "False") + type("L_支座1.Text6(0)", "1") + enter("L_支座1.Text6(0)");
    s += expect("L_支座1.Text6(1).Text", "1") + type("L_支座1.Text2(0)", "-2") + type("L_支座1.Text2(1)", "2");
    s += R("Check1(0)") + R("Check2(0)") + expect("L_支座1.Check2(1).Value", "1") + R("Command1") + R("Command2");
    s += expect("L_支座.Text3.Text", "") + type("L_支座.Text3", ".3") + type("L_支座.Text4", ".2");
    s += type("L_支座.Text5", "0") + B("Command5") + expect("L_支座.Command1.Enabled", "False");
    s += type("L_支座.Text4", "0") + type("L_支座.Text5", ".042") + B("Command5");
    s += type("L_支座.Text4", ".2") + B("Command5") + expect("L_支座.Command2.Enabled", "True") + B("Command1");
    // Support 2, three pot bearings on section 7, restrained along.
    s += B("Command2") + expect("L_支座.Frame2.Caption", "墩台 2 支座选择") + B("Option1(2)");
    s += type("L_支座.Text1", "3") + enter("L_支座.Text1") + type("L_支座1.Text6(0)", "0") + R("Command1");
    s += type("L_支座1.Text6(0)", "7") + enter("L_支座1.Text6(0)");
    s += type("L_支座1.Text2(0)", "1.5") + type("L_支座1.Text2(1)", "0") + type("L_支座1.Text2(2)", "-1.5") + R("Command1");
    s += type("L_支座1.Text2(0)", "-1.5") + type("L_支座1.Text2(2)", "1.5") + R("Command1") + R("Command2");
    s += expect("L_支座.Text3.Visible", "False") + B("Command5") + B("Command1") + B("Command2");
    // Support 3, one round rubber bearing that must stand on the last section.
    s += expect("L_支座.Command4.Enabled", "True") + B("Option1(1)") + type("L_支座.Text1", "1") + enter("L_支座.Text1");
    s += type("L_支座1.Text6(0)", "14") + R("Command1") + type("L_支座1.Text6(0)", "15") + R("Check2(0)");
    s += R("Command1") + R("Command2");
    s += type("L_支座.Text3", ".013") + type("L_支座.Text5", ".05") + B("Command5");
    s += type("L_支座.Text3", ".35") + B("Command5") + B("Command1") + B("Command4");
    const test::QorviProgram::Run r = qorvi.run(s);
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.starting("SHOW L_支座1"), std::vector<std::string>(3, "SHOW L_支座1 modal"));
    // Each support's 对支座数据的确定 that passes, and the end command that saves, say so.
    const auto confirmed = [](int k) {
        return test::msgbox("墩台 " + std::to_string(k) + " 的支座数据已确定；点击[支座输入结束]时，各墩台的数据一起存入文件", "qorvi");
    };
    const std::string saved = test::msgbox(" 墩台、支座数据文件 A01.0A9 和墩台单元文件 A01.001 已经保存。", "qorvi");
    const std::vector<std::string> expected = {
        test::msgbox(std::string("墩台顶支座个数应在 1 至 48 之间！请重新输入！"), "qorvi"),
        test::msgbox("橡胶支座厚度不得小于 0 ！请重新输入", "qorvi"),
        test::msgbox(std::string(kBearingSizeMessage), "qorvi"),
        confirmed(1),
        test::msgbox("支座所在截面号应在 1 至 15 之间\r\n请修改输入数据！", "qorvi"),
        test::msgbox("支座相对墩台中心的横向偏心距的输入顺序，应当由左向右、由负到正\r\n请修改输入数据！", "qorvi"),
        confirmed(2),
        test::msgbox("墩台  3 的支座必须位于截面  15，否则程序运算将出错\r\n请修改输入数据！", "qorvi"),
        test::msgbox(std::string(kShapeFactorWarning), "qorvi"),
        confirmed(3),
        confirmed(3),
        saved,
    };
    EXPECT_EQ(r.messages(), expected);
    if (std::getenv("SUITE_REGENERATE"))
        for (const char* ext : {".0A9", ".001"})
            test::write_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/piers/testdata/three_supports" + ext,
                             file(ext));
    EXPECT_EQ(file(".0A9"), fixture("three_supports.0A9"));
    EXPECT_EQ(file(".001"), fixture("three_supports.001"));
    EXPECT_NE(file(".000").find("===000===001"), std::string::npos);
    EXPECT_FALSE(r.starting("UNLOAD L_墩台").empty());

    // Opened again, every support shows its stored bearings and the end command writes the
    // same files.
    test::write_file(project + "/A01.001", "old\r\n");
    std::string again = test::click("b_menu.Command9") + P("Command4");
    again += expect("L_支座.Command4.Enabled", "True") + expect("L_支座.Text1.Text", " 2");
    again += expect("L_支座.Text5.Text", " .042") + B("Command5") + B("Command2") + B("Command5") + B("Command2");
    again += expect("L_支座.Text3.Text", " .35") + B("Command4");
    const test::QorviProgram::Run stored = qorvi.run(again);
    EXPECT_TRUE(stored.starting("FAIL").empty()) << testing::PrintToString(stored.starting("FAIL"));
    EXPECT_EQ(stored.messages(), (std::vector<std::string>{confirmed(1), confirmed(2), saved}));
    EXPECT_EQ(file(".0A9"), fixture("three_supports.0A9"));
    EXPECT_EQ(file(".001"), fixture("three_supports.001"));
}

// A pier's column changed on a prestressed bridge whose stages were saved before (the T02
// example as project A01: pier 2's column diameter 1.4 -> 1.6): the pier element file .001 then
// has the larger body, and the engines' stage file .0P5 still the copy of the old one, which
// the check of the prestress files names, with both values, until the stages are saved again.
TEST_F(BearingForms, AChangedPierIsNamedInTheStageFilesCopy) {
    for (const char* bundle : {".000", ".PRE"})
        test::write_file(project + "/A01" + bundle, test::read_file(std::string(SUITE_SOURCE_DIR) + "/examples/T02" + bundle));
    ASSERT_TRUE(project::split_000_bundle(project, "A01").empty());
    ASSERT_TRUE(project::split_pre_bundle(project, "A01").empty());
    ASSERT_EQ(project::engine_files_disagree(project, "A01"), std::nullopt);
    std::string s = test::click("b_menu.Command9") + P("Command2") + test::expect("L_墩台.Text1.Text", " 1.4");
    s += test::type("L_墩台.Text1", "1.6") + P("Option2(0)") + P("Command1") + P("Command2") + P("Option2(0)") + P("Command1");
    s += P("Command2") + P("Command1") + P("Command4");
    for (int support = 1; support < 4; ++support) s += B("Command5") + B("Command2");
    s += B("Command4");
    const test::QorviProgram::Run r = qorvi.run(s);
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
    EXPECT_EQ(r.status, 0) << testing::PrintToString(r.lines);
    EXPECT_NE(file(".001").find("3.52"), std::string::npos);
    EXPECT_EQ(project::engine_files_disagree(project, "A01"),
              " 结构数据文件 " + project + "/A01.001 与供计算用的分阶段施工数据文件 " + project +
                  "/A01.0P5 不一致：\r\n 计算时段  1 墩台  2 的墩身第 8 行第 2 个数在两个文件中不同： 3.52 与 3.08"
                  "\r\n 请进入 [各施工、使用阶段数据输入]，点击 [返回] 保存各阶段数据");
}

// The bearing count, the section and offset of each bearing and the rubber sizes go through the
// one number check: a fraction or a value outside what a designer can mean is refused with its
// range, and nothing goes on.
TEST_F(BearingForms, BearingValuesOutOfRangeAreRefused) {
    using test::enter;
    using test::expect;
    using test::type;
    std::string open = test::click("b_menu.Command9");
    for (const auto& [box, value] : {std::pair{"Text9", "30"}, {"Text13", "10"}, {"Text12", "0"}})
        open += type(std::string("L_墩台.") + box, value) + enter(std::string("L_墩台.") + box);
    open += P("Option1(11)") + P("Command1") + P("Command2") + P("Option1(1)");
    for (const auto& [box, value] : {std::pair{"Text1", "2"}, {"Text2", "1.6"}, {"Text3", "1"}, {"Text4", "8"},
                                     {"Text7", "1.5"}, {"Text8", "1.2"}})
        open += type(std::string("L_墩台.") + box, value);
    open += P("Option2(0)") + P("Command1") + P("Command2") + P("Command4") + B("Option1(0)");
    const std::string count = type("L_支座.Text1", "2") + enter("L_支座.Text1");
    auto positions = [](const std::string& section, const std::string& left) {
        return type("L_支座1.Text6(0)", section) + type("L_支座1.Text6(1)", "1") + type("L_支座1.Text2(0)", left) +
               type("L_支座1.Text2(1)", "2") + R("Command1");
    };
    auto sizes = [](const std::string& length, const std::string& thickness) {
        return type("L_支座.Text3", length) + type("L_支座.Text4", ".2") + type("L_支座.Text5", thickness) + B("Command5") +
               expect("L_支座.Command1.Enabled", "False");
    };
    const std::string placed = count + positions("1", "-2") + R("Command2");
    const std::string range = " 输入的数超出范围（";
    struct Case {
        const char* name;
        std::string script;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a fraction of a bearing", type("L_支座.Text1", "2.5") + enter("L_支座.Text1"),
         " 此处应输入整数，请检查、修改输入： 2.5"},
        {"a fraction of a section", count + positions("1.5", "-2") + R("Command2"), " 此处应输入整数，请检查、修改输入： 1.5"},
        {"an offset beyond any deck", count + positions("1", "-60") + R("Command2"), range + "-50 至 50），请重新输入！"},
        {"an offset with a unit", count + positions("1", "-2m") + R("Command2"),
         " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n m (ASCII= 109) 是非法字符\r\n 请检查、修改输入"},
        {"a bearing beyond any size", placed + sizes("1e30", ".042"), range + "0 至 10），请重新输入！"},
        {"a rubber thicker than any bearing", placed + sizes(".3", "2"), range + "0 至 1），请重新输入！"},
    };
    for (const Case& c : cases) {
        const test::QorviProgram::Run r = qorvi.run(open + c.script);
        EXPECT_TRUE(r.starting("FAIL").empty()) << c.name << testing::PrintToString(r.starting("FAIL"));
        EXPECT_EQ(r.messages(), std::vector<std::string>{test::msgbox(c.message, "qorvi")}) << c.name;
    }
}

// A pier file of fewer supports than the bridge has: those it holds show their bearings, the
// others start as new ones, and the end command waits for the last support.
TEST_F(BearingForms, SupportsBeyondAShortPierFileStartAsNew) {
    std::string stored = cp936::decode(fixture("three_supports.0A9"));
    stored.replace(stored.find(" 2 \r\n"), 5, " 1 \r\n");
    stored.erase(stored.find("PILETYPE(i)     i= 3"));
    test::write_file(project + "/A01.0A9", cp936::encode(stored));
    using test::expect;
    std::string s = test::click("b_menu.Command9") + P("Command2") + P("Command2");
    s += expect("L_墩台.Label14.Caption", "  墩台序号： 3\\n   所在截面： 15") + P("Command4");
    s += expect("L_支座.Command4.Enabled", "False") + expect("L_支座.Text1.Text", " 2") + B("Command5") + B("Command2");
    s += expect("L_支座.Text1.Text", " 3") + expect("L_支座.Option1(2).Value", "True") + B("Command5") + B("Command2");
    s += expect("L_支座.Frame2.Caption", "墩台 3 支座选择") + expect("L_支座.Text1.Visible", "False");
    s += expect("L_支座.Option1(1).Value", "False") + expect("L_支座.Command4.Enabled", "True");
    // The position form of the new support opens empty.
    s += B("Option1(1)") + test::type("L_支座.Text1", "1") + test::enter("L_支座.Text1");
    s += expect("L_支座1.Text6(0).Text", "") + R("Command2") + expect("L_支座.Text3.Text", "");
    const test::QorviProgram::Run r = qorvi.run(s);
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
    std::vector<std::string> confirmed;
    for (const char* k : {"1", "2"})
        confirmed.push_back(test::msgbox(std::string("墩台 ") + k + " 的支座数据已确定；点击[支座输入结束]时，各墩台的数据一起存入文件", "qorvi"));
    EXPECT_EQ(r.messages(), confirmed);
}

}  // namespace
}  // namespace qorvi
