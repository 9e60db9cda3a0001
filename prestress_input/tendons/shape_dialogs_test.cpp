// The spline shape dialog with its point dialogs and the check dialog, walked as the engineer
// meets them: dalmetorn under the script desktop on the spline fixture project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/forms/drop_edits.h"
#include "structure_input/core/test_support.h"

namespace dalmetorn {
namespace {

using qorvi::test::click;
using qorvi::test::enter;
using qorvi::test::expect;
using qorvi::test::type;

const std::string kFixtures = std::string(SUITE_SOURCE_DIR) + "/prestress_input/tendons/testdata/";
const std::string E = "p2_cable.", S = "p3_cable.", A = "p31_cable.", R = "p32_cable.", C = "p21_cable.";
const std::string P = "p4_cable.", PA = "p41_cable.", PR = "p42_cable.";

class ShapeDialogs : public ::testing::Test {
protected:
    using Run = qorvi::test::QorviProgram::Run;
    ShapeDialogs() {
        program.guest_title(program.project);
        fixture();
    }
    // The project's files afresh from the spline fixture.
    void fixture(const std::string& main = "S01") const {
        for (const char* ext : {".0AA", ".0A4", ".0A1", ".002", ".HA4", ".02P"})
            qorvi::test::write_file(program.project + "/A01" + ext, qorvi::test::read_file(kFixtures + main + ext));
    }
    static std::string msgbox(const std::string& text, const std::string& answer = "ok", const std::string& title = "dalmetorn") {
        return "MSGBOX " + title + " | " + text + " | " + forms::button_caption(forms::answer_of_word(answer).value());
    }
    // The editor closed after its tendons were edited: the close box asks, and the edits are
    // dropped.
    static constexpr const char* kLeave = "answer yes\nclose p2_cable\n";
    static std::string dropped() {
        return qorvi::test::msgbox(std::string(forms::kDropEditsQuestion), "关闭窗口", "yes");
    }
    static std::string add(const std::string& section, const std::string& y) {
        return click(S + "Command1") + type(A + "Text1", section) + type(A + "Text2", y) + click(A + "Command1");
    }
    static std::string remove(const std::string& section) {
        return click(S + "Command2") + type(R + "Text1", section) + click(R + "Command1");
    }
    // The rows of the spline dialog as "section/Y".
    static std::string rows(const std::vector<std::string>& cells) {
        std::string out;
        for (size_t i = 0; i < cells.size(); ++i) {
            const auto slash = cells[i].find('/');
            out += expect(S + "Text1(" + std::to_string(i) + ").Text", cells[i].substr(0, slash)) +
                   expect(S + "Text2(" + std::to_string(i) + ").Text", cells[i].substr(slash + 1));
        }
        return out + expect(S + "Text1(" + std::to_string(cells.size()) + ").Visible", "False");
    }
    qorvi::test::QorviProgram program{"dalmetorn"};
};

// Points added and removed on tendon 1 (control points at the sections 1, 4, 8, 11): a section
// typed as a fraction, a duplicate, a section beyond the tendon and an end point are refused,
// and the dialog opens afresh for every new count, 16/33 of the screen high for 10 rows.
TEST_F(ShapeDialogs, SplinePointsAddedAndRemoved) {
    std::string script = click("p0.Command2") + click(E + "Command10") +
                         expect(S + "Caption", "样条法输入钢索位置             本钢索沿桥梁中线长度为 29.4 m") +
                         expect(S + "Label3.Caption", "钢索号 1") + expect(S + "Height", "3500") +
                         expect(S + "Label1(1).Visible", "False") + rows({"1/.3", "4/1.45", "8/1.5", "11/.35"}) +
                         add("6.5", "1.2") + click(A + "Command2") + add("6", "1.2") +
                         rows({"1/.3", "4/1.45", "6/1.2", "8/1.5", "11/.35"}) +
                         expect(E + "Text7.Text", " 5") + add("8", "1") + click(A + "Command2") + add("12", "1");
    // "确定" ran and closed the sound tendon; the dialog is opened again to go on.
    script += expect(E + "Command6.Enabled", "True") + click(E + "Command10");
    for (const char* s : {"2", "3", "5", "7", "9"}) script += add(s, "1");
    script += expect(S + "Height", "5585.455") + expect(E + "Text7.Text", " 10") + remove("5") + remove("5") + click(R + "Command2") +
              remove("2") + rows({"1/.3", "3/1.0", "4/1.45", "6/1.2", "7/1.0", "8/1.5", "9/1.0", "11/.35"}) + remove("1") + kLeave;
    const Run r = program.run(script);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{
                  msgbox("控制点截面号 此处应输入整数，请检查、修改输入： 6.5\\n请输入 1 至 11 之间的整数！"),
                  msgbox("新增控制点截面号与已有控制点截面号重复，新增控制点无效。请重新输入！"),
                  msgbox("新增控制点截面号在本钢索范围之外。\\n应当按下述顺序操作：\\n修改左或右端点截面号/确定/显示本钢索几何数据/增加一个控制点....。\\n请重新输入！"),
                  msgbox("输入截面号不是已有控制点截面号，取消控制点无效。请重新输入！"),
                  msgbox("取消的控制点截面号不能是本钢索的左右端点。\\n应当按下述顺序操作：\\n修改左或右端点截面号/确定/显示本钢索几何数据/取消一个控制点....。\\n请重新输入！"),
                  dropped(),
              }));
}

// A letter in a number box of the shape and point dialogs is refused with the character named,
// and the box gets its stored value back: a control point's ordinate and section, an added
// control point's section, a turning point's Z and the number of a turning point to remove.
TEST_F(ShapeDialogs, LettersInPointBoxesRefused) {
    auto illegal = [](const std::string& c) {
        return msgbox(" 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n " + c + " 是非法字符\\n 请检查、修改输入");
    };
    const Run spline = program.run(click("p0.Command2") + click(E + "Command10") + type(S + "Text2(1)", "1.45y") +
                                   enter(S + "Text2(1)") + expect(S + "Text2(1).Text", "1.45") + type(S + "Text1(2)", "8z") +
                                   click(S + "Command3") + expect(S + "Text1(2).Text", "8") + add("6x", "1") +
                                   expect(A + "Text1.Text", "") + click(A + "Command2") + "close p3_cable\nclose p2_cable\n");
    EXPECT_EQ(spline.status, 0) << ::testing::PrintToString(spline.starting("FAIL"));
    auto named = [](const std::string& name, const std::string& c) {
        return msgbox(name + " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n " + c + " 是非法字符\\n 请检查、修改输入");
    };
    EXPECT_EQ(spline.starting("MSGBOX"),
              (std::vector<std::string>{illegal("y"), named("控制点截面号", "z"), named("控制点截面号", "x")}));
    fixture("P01");
    const Run polyline = program.run(click("p0.Command2") + click(E + "Command10") + type(P + "Text1(0)", "12.5w") +
                                     enter(P + "Text1(0)") + expect(P + "Text1(0).Text", "12.5") + click(P + "Command3") +
                                     type(PR + "Text1", "1k") + click(PR + "Command1") + expect(PR + "Text1.Text", "") +
                                     click(PR + "Command2") + "close p4_cable\nclose p2_cable\n");
    EXPECT_EQ(polyline.status, 0) << ::testing::PrintToString(polyline.starting("FAIL"));
    EXPECT_EQ(polyline.starting("MSGBOX"), (std::vector<std::string>{illegal("w"), named("转点序号", "k")}));
}

// Tendon 3 is the same as tendon 2 over elements of other lengths: the check dialog lists the
// fault and names the reference in its answers; each answer is carried out.
TEST_F(ShapeDialogs, CheckDialogAnswers) {
    const std::string arrive = click("p0.Command2") + click(E + "Command5") + click(E + "Command5") +
                               expect(C + "Label1.Caption", "主梁 1 钢索 3 错误信息:") +
                               expect(C + "Option1(2).Caption", "取消该钢索与参照钢索 2 的相同特性") +
                               expect(C + "Option1(3).Caption", "强制该钢索与参照钢索 2 相同");
    // `edits`: the answer leaves tendon data other than stored, so closing the editor asks.
    struct Case {
        std::string answer, after;
        std::vector<std::string> messages;
        bool edits;
    } cases[] = {
        {click(C + "Command1") + click(C + "Option1(3)") + click(C + "Command1"), expect(E + "Frame3.Caption", "钢索 3"),
         {msgbox("对于指出的钢索错误，必须作处选择处理！")}, false},
        {click(C + "Option1(2)") + click(C + "Command1"),
         expect(E + "Option2(0).Value", "True") + expect(E + "Text7.Text", " 3") + expect(E + "Text4(1).Visible", "True") +
             expect(E + "Label9.Caption", "输入钢索全部控制点的个数："),
         {}, true},
        {"answer yes\n" + click(C + "Option1(1)") + click(C + "Command1"), expect(E + "Text3.Text", " 2"),
         {msgbox("撤消当前钢索  3\\n是否决定撤消当前钢索？", "yes", "撤消当前钢索")}, true},
        {click(C + "Option1(0)") + click(C + "Command1"), rows({"3/.5", "7/1.6", "11/.5"}) + "close p3_cable\n", {}, false},
    };
    for (const Case& c : cases) {
        fixture();
        const Run r = program.run(arrive + c.answer + c.after + (c.edits ? kLeave : "close p2_cable\n"));
        EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
        std::vector<std::string> messages = c.messages;
        if (c.edits) messages.push_back(dropped());
        EXPECT_EQ(r.starting("MSGBOX"), messages);
    }
}

static std::string turning(const std::vector<std::string>& zs) {
    std::string out;
    for (size_t i = 0; i < zs.size(); ++i) out += expect(P + "Text1(" + std::to_string(i) + ").Text", zs[i]);
    return out + expect(P + "Text1(" + std::to_string(zs.size()) + ").Visible", "False");
}

// Tendon 1 of the polyline fixture (turning points at Z 12.5 and 27.5 between the ends at 0 and
// 40): turning points added by Z and removed by number, refusals of a Z too near or outside and
// of a number that does not exist; then the confirmations under radius and tangent control, the
// tangent computed under radius control taken as computed, not as shown rounded (the radius of
// 25 stays 24.999 after the first point moved).
TEST_F(ShapeDialogs, PolylineTurningPointsAndConfirmations) {
    fixture("P01");
    auto add = [](const std::string& z) {
        return click(P + "Command2") + type(PA + "Text1", z) + type(PA + "Text2", "1.5") + type(PA + "Text3", "25") +
               click(PA + "Command1");
    };
    auto remove = [](const std::string& a) { return click(P + "Command3") + type(PR + "Text1", a) + click(PR + "Command1"); };
    const std::string script =
        click("p0.Command2") + click(E + "Command10") + expect(P + "Height", "4500") + turning({"12.5", "27.5"}) +
        expect(P + "Text3(1).Text", "30.0") + expect(P + "Text4.Text", ".4") + expect(P + "Label13.Caption", "40.0") +
        add("20.011") + turning({"12.5", "20.011", "27.5"}) + expect(E + "Text7.Text", " 3") + add("20.016") +
        click(PA + "Command2") + add("40") + click(PA + "Command2") + add("25") + remove("4") +
        turning({"12.5", "20.011", "25.0"}) + remove("2") + turning({"12.5", "25.0"}) + expect(P + "Text5.Text", ".4") +
        remove("0") + click(PR + "Command2") + expect(E + "Text7.Text", " 2") + click(E + "Command10") +
        click(P + "Command1(0)") + expect(P + "Text6(1).Text", ".815") + type(P + "Text1(0)", "0") + click(P + "Command5") +
        type(P + "Text1(0)", "12.5") + type(P + "Text2(0)", "") + click(P + "Command5") + type(P + "Text2(0)", "1.6") +
        click(P + "Command5") + expect(P + "Text3(1).Text", "24.999") + click(P + "Command4") + kLeave;
    const Run r = program.run(script);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.starting("FAIL"));
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{
                  msgbox("新增转点纵坐标与已有的第  2 个中间转点纵坐标 20.011 几乎重合请修改新增转点纵坐标，加大与已有中间转点的间距"),
                  msgbox("新增转点纵坐标不能小于本钢索左端点纵坐标 .0\\n也不能大于本钢索右端点纵坐标 40.0\\n\\n请重新输入！"),
                  msgbox("被取消的转点序号不存在！\\n\\n请重新输入！"),
                  msgbox("第 1 个中间转点的纵坐标不大于左端点的纵坐标，请予修改！"),
                  msgbox("第 1 个转点竖坐标未输入！"),
                  dropped(),
              }));
}

// Tendon 1 made symmetric about its own midpoint (Z 20): one row for its two turning points, a Z
// beyond the centre refused on Enter, and the confirmation mirrors the right half.
TEST_F(ShapeDialogs, SelfSymmetricPolylineMirrored) {
    fixture("P01");
    const std::string script =
        click("p0.Command2") + click(E + "Option2(3)") + click(E + "Command2") + click(E + "Command10") +
        expect(P + "Caption", "本钢索左右对称，只输入左边1/2   本钢索沿桥梁中线长度为 40. m") + turning({"12.5"}) +
        expect(P + "Text5.Visible", "False") + type(P + "Text1(0)", "21") + enter(P + "Text1(0)") +
        type(P + "Text1(0)", "12") + type(P + "Text2(0)", "1.7") + click(P + "Command1(0)") + click(P + "Command4") +
        click(E + "Option2(0)") + click(E + "Command2") + click(E + "Command10") + turning({"12.0", "28.0"}) +
        expect(P + "Text2(1).Text", "1.7") + expect(P + "Text5.Text", ".4") + "close p4_cable\n" + kLeave;
    const Run r = program.run(script);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.starting("FAIL"));
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{msgbox("第  1 个中间转点的纵坐标 21.0超过了对称中心的纵坐标 20.0\\n请据此修改数据"), dropped()}));
}

}  // namespace
}  // namespace dalmetorn
