// The stage editor as the engineer meets it: dalmetorn run under the script desktop on a box
// girder of four segments, two girders and two piers, with tendons, scaffold and form
// travellers in its design data; the editor opened from the start form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "prestress_input/core/design_data.h"
#include "project/bundle.h"
#include "project/records.h"
#include "runtime/forms/drop_edits.h"
#include "runtime/text/codepage.h"
#include "runtime/text/strings.h"
#include "structure_input/core/test_support.h"

namespace dalmetorn {
namespace {

using qorvi::test::click;
using qorvi::test::enter;
using qorvi::test::expect;
using qorvi::test::type;

const std::string kFixtures = std::string(SUITE_SOURCE_DIR) + "/prestress_input/";
const std::string F = "P5_stage.";

class StageEditor : public ::testing::Test {
protected:
    using Run = qorvi::test::QorviProgram::Run;

    StageEditor() {
        program.guest_title(project);
        for (const char* ext : {".0AA", ".0A4", ".002", ".0A9", ".001"}) copy("stages/testdata/A01", ext);
        copy("stage_editor/testdata/A01", ".02P");
        design(1, 1);
    }
    void copy(const std::string& from, const std::string& ext) const {
        qorvi::test::write_file(project + "/A01" + ext, qorvi::test::read_file(kFixtures + from + ext));
    }
    // Design data with the scaffold flag and one traveller each way (P1 500, P2 300, Z1 2, Z2 4).
    void design(int scaffold, int travellers) const {
        DesignData g;
        g.KCREEP = kCreepYes;
        g.OVERTEN = 1, g.CREEP_K = 1;
        g.KSCAFFOLD = static_cast<int16_t>(scaffold);
        g.KGUALAN = static_cast<int16_t>(travellers);
        g.GL_P1 = 500, g.GL_P2 = 300, g.GL_Z1 = 2, g.GL_Z2 = 4, g.NLbsk = 1, g.NRbsk = 1;
        qorvi::test::write_file(project + "/A01.0P1", qorvi::test::records(design_data_records(g)));
    }
    std::vector<std::string> records(const std::string& ext) const {
        std::vector<std::string> out;
        for (const std::string& rec : project::records_of(qorvi::test::read_file(project + "/A01" + ext)))
            out.push_back(cp936::decode(rec));
        return out;
    }
    // Opens the stage editor; without a stage file the start form offers it once the tendon
    // step was opened.
    static std::string open_editor() { return click("p0.Command2") + "close p2_cable\n" + click("p0.Command3"); }
    // The message boxes shown by the stage editor and its dialogs: those after the tendon editor
    // of open_editor closed.
    static std::vector<std::string> messages(const Run& r) {
        std::vector<std::string> out;
        const bool opened = std::find(r.lines.begin(), r.lines.end(), "UNLOAD p2_cable") != r.lines.end();
        bool editor = !opened;
        for (const std::string& l : r.lines) {
            if (editor && l.rfind("MSGBOX", 0) == 0) out.push_back(l);
            editor = editor || l == "UNLOAD p2_cable";
        }
        return out;
    }
    static std::string transcript(const Run& r) {
        std::string text;
        for (const std::string& l : r.lines) text += l + "\n";
        return text;
    }
    // A new stage entered without refusals: its day and segments (with ages of 7 days), no
    // loads, tendon t of girder 1 when t > 0, no scaffold removed; then the traveller dialog
    // runs `travellers` when it is not empty, the deck load option `deck` is chosen and the
    // next stage follows.
    static std::string new_stage(const std::string& day, const std::string& segments, int count, int tendon,
                                 const std::string& travellers, int deck) {
        std::string s = entered("Text1", day) + entered("Text2", "0") + entered("Text3", std::to_string(count));
        if (count > 0) s += entered("Text4", segments) + entered("Text5", std::to_string(count) + "*7");
        s += entered("Text6", "0") + entered("Text7", "0");
        s += tendon > 0 ? entered("Text8", "1") + entered("Text9", std::to_string(tendon)) + entered("Text12", "0")
                        : entered("Text8", "0");
        s += entered("Text8", "0") + click(F + "Command6") + entered("Text10", "0");
        if (!travellers.empty()) s += click(F + "Command10") + travellers + click("P70_gualan.Command3");
        return s + click(F + "Option1(" + std::to_string(deck) + ")") + click(F + "Command1");
    }
    static std::string entered(const std::string& box, const std::string& text) { return type(F + box, text) + enter(F + box); }
    // The values typed into row i of a load dialog, from its first box on.
    static std::string load_row(const std::string& dialog, int i, const std::vector<std::string>& values) {
        std::string s;
        for (size_t c = 0; c < values.size(); ++c)
            s += type(dialog + "Text" + std::to_string(c + 1) + "(" + std::to_string(i) + ")", values[c]);
        return s;
    }
    // The refusal of a number box's text for the character c.
    static std::string illegal(const std::string& c, const std::string& box = "") {
        return msgbox(box + " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n " + c + " 是非法字符\r\n 请检查、修改输入");
    }
    static std::string msgbox(std::string text, const std::string& answer = "ok", const std::string& title = "dalmetorn") {
        for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\\n");
        return "MSGBOX " + title + " | " + text + " | " + forms::button_caption(forms::answer_of_word(answer).value());
    }

    qorvi::test::QorviProgram program{"dalmetorn"};
    std::string project = program.project;
};

// A new project: three stages entered field by field, every field refused once, loads, the
// tendons of both girders with a removal before installation refused, the scaffold lists and
// the deck load stage; "返回" writes both stage files and the bundle, and the next opening
// shows the stages from the stage file.
TEST_F(StageEditor, NewStagesWalkedFieldByFieldAndSaved) {
    const std::string stage1 =
        open_editor() + expect(F + "Text11.Visible", "True") + expect(F + "Command1.Enabled", "False") +
        entered("Text11", "0") + entered("Text11", "3") + expect(F + "Label1.Caption", " 计算阶段   1") +
        entered("Text1", "1001") + expect(F + "Text1.Text", "") + expect(F + "Text2.Visible", "False") +
        entered("Text1", "10") + entered("Text2", "3") + expect(F + "Text2.Text", "") + entered("Text2", "0") +
        entered("Text3", "5") + entered("Text3", "2") + entered("Text4", "2") + expect(F + "Text5.Visible", "False") +
        entered("Text4", "2 9") + entered("Text4", "2 3") + entered("Text5", "7") + expect(F + "Text6.Visible", "False") +
        entered("Text5", "2*7") + entered("Text6", "41") + expect(F + "Text6.Text", "") + entered("Text6", "1") +
        expect("P7_Vforce.Text1(0).Text", ".0") + type("P7_Vforce.Text1(0)", "15") + enter("P7_Vforce.Text1(0)") +
        type("P7_Vforce.Text2(0)", "2") + type("P7_Vforce.Text3(0)", "-50") + click("P7_Vforce.Command1") +
        click("P7_Vforce.Command2") + expect(F + "Text7.Visible", "True") + entered("Text7", "0") +
        expect(F + "Frame1.Caption", "计算阶段 1 主梁 1 安装的钢索") + entered("Text8", "5") + entered("Text8", "2") +
        entered("Text9", "1 0") + type(F + "Text9", "1") + click(F + "Command13") + entered("Text9", "1-2") +
        entered("Text12", "1") + entered("Text13", "1") +
        entered("Text12", "0") + expect(F + "Frame1.Caption", "计算阶段 1 主梁 2 安装的钢索") +
        expect(F + "Text8.Text", " 2") + entered("Text8", "1") + expect(F + "Text9.Text", "") + entered("Text9", "1") +
        entered("Text12", "0") + expect(F + "Command6.Enabled", "True") + expect(F + "Command5.Enabled", "False") +
        click(F + "Command6") + expect(F + "Text10.Visible", "True") + expect(F + "Command10.Visible", "True") +
        entered("Text10", "9") + entered("Text10", "1，2") + expect(F + "Command1.Enabled", "False") +
        entered("Text10", "1-2") + expect(F + "Command1.Enabled", "True");
    const std::string stage2 =
        click(F + "Command1") + expect(F + "Label1.Caption", " 计算阶段2") + expect(F + "Text1.Text", "") +
        expect(F + "Text2.Visible", "False") + expect(F + "Command3.Enabled", "False") +
        // Back to stage 1 before the day is given, and on again: nothing of stage 2 is asked.
        click(F + "Command2") + expect(F + "Label3.Caption", "计算阶段  1") + expect(F + "Text4.Text", " 2-3 ") +
        click(F + "Command1") + expect(F + "Text1.Text", "") + entered("Text1", "5") +
        entered("Text1", "20") + entered("Text2", "0") + entered("Text3", "3") + entered("Text3", "2") +
        entered("Text4", "1 4") + entered("Text4", "1 4") + entered("Text5", "2*7") + entered("Text6", "0") + entered("Text7", "0") +
        entered("Text8", "1") + entered("Text9", "3") + entered("Text12", "1") + entered("Text13", "1") +
        entered("Text8", "1") + entered("Text9", "2") + entered("Text12", "0") + click(F + "Command6") +
        entered("Text10", "3-5") + click(F + "Option1(0)");
    const std::string stage3 = click(F + "Command1") + entered("Text1", "30") + entered("Text2", "0") +
                               entered("Text3", "0") + expect(F + "Text4.Visible", "False") + entered("Text6", "0") +
                               entered("Text7", "0") + entered("Text8", "0") + entered("Text8", "0") +
                               click(F + "Command6") + entered("Text10", "0") + click(F + "Command1") +
                               expect(F + "Command3.Enabled", "True") + click(F + "Command3") +
                               expect("P5_stage.Visible", "False");
    const Run r = program.run(stage1 + stage2 + stage3);
    EXPECT_EQ(r.status, 0) << transcript(r);
    const std::vector<std::string> expected = {
        msgbox("计算阶段数至少为 1，请重新输入！"),
        msgbox("任何阶段末天数，都不要大于 1000 \r\n请重新输入！"),
        msgbox("本阶段新增墩台的个数，不应当大于墩台的总个数！\r\n请重新输入"),
        msgbox("本阶段最多新增 4 个梁段\r\n请重新输入"),
        msgbox("输入的新增主梁节段号的个数，不等于新增主梁节段数 2 ，请重新输入！"),
        msgbox("主梁节段号 9 超出主梁节段号的范围 1 至 4 ，请重新输入！"),
        msgbox("输入的新增主梁节段龄期的个数，不等于新增主梁节段数 2 ，请重新输入！"),
        msgbox("集中荷载数不能大于 40，请重新输入！"),
        msgbox("钢索根数不能大于一片主梁内计划布置的最大钢索数 4 ，请重新输入！"),
        msgbox("钢索号 0 不存在（本主梁共有 3 根钢索），请重新输入！"),
        msgbox("输入的钢索编号有 1 个，不等于新安装钢索根数 2 ，请重新输入！"),
        msgbox("被拆除钢索号  1 在以前施工阶段尚未安装！\r\n建议暂时不拆除该钢索号。等各施工阶段数据全部输入完成后，仔细检查各钢索的安装顺序，\r\n再补充输入拆除钢索"),
        msgbox("截面号 9 超出截面号的范围 1 至 5 ，请重新输入！"),
        msgbox(" 输入数据中有 ‘0--9  ,  .  *  -  e  E  空格’之外的其它非法字符\r\n 请检查、修改输入"),
        msgbox("到本阶段末天数，应当大于到上阶段末天数 （ 10 ）\r\n请重新输入！"),
        msgbox("本阶段最多新增 2 个梁段\r\n请重新输入"),
        msgbox("主梁节段号 1 被重复安装！请重新输入！"),
        msgbox("主梁节段号 4 被重复安装！请重新输入！"),
        msgbox("本程序要求：桥面铺装完成之后，至少还要有 2 个计算阶段，\r\n程序将其中一个阶段视为近期使用阶段，将另一个阶段视为远期使用阶段\r\n以考察收缩、徐变的不同影响。\r\n\r\n如果不满足上述要求，程序运行将出错。\r\n\r\n请增加新的计算阶段。或者点击[返回]，然后再进入[各施工、使用阶段数据输入]，\r\n修改安装桥面恒载的阶段号"),
    };
    EXPECT_EQ(messages(r), expected) << transcript(r);

    const std::vector<std::string> stages = records(".05P");
    ASSERT_GE(stages.size(), 3u);
    EXPECT_EQ(stages[1].substr(0, 14), " 3    3    2  ");
    EXPECT_FALSE(records(".0P5").empty());
    EXPECT_NE(qorvi::test::read_file(project + "/A01.PRE").find("A01.0P5"), std::string::npos);

    // The next opening reads the stages back.
    const Run again = program.run(
        click("p0.Command3") + expect(F + "Label14.Caption", " 3") + expect(F + "Command11.Visible", "True") +
        expect(F + "Text1.Text", " 10") + expect(F + "Text4.Text", " 2-3 ") + expect(F + "Text5.Text", " 2*7 ") +
        expect(F + "Text6.Text", " 1") + expect(F + "Text9.Text", " 1-2 ") + expect(F + "Text10.Text", " 1-2 ") +
        expect(F + "Option1(1).Value", "True") + click(F + "Command1") + "picture P5_stage.Picture2 stage2.svg\n" +
        expect(F + "Text1.Text", " 20") +
        expect(F + "Text4.Text", " 1  4 ") + expect(F + "Text12.Text", " 1") + expect(F + "Text13.Text", " 1 ") +
        expect(F + "Option1(0).Value", "True") + click(F + "Command5") + expect(F + "Text9.Text", " 2 ") +
        click(F + "Command2") + expect(F + "Command2.Enabled", "False") + entered("Text6", "1") +
        expect("P7_Vforce.Text1(0).Text", "15.0") + expect("P7_Vforce.Text2(0).Text", "2") +
        expect("P7_Vforce.Text3(0).Text", "-50.0") + click("P7_Vforce.Command2"));
    EXPECT_EQ(again.status, 0) << transcript(again);
    // Stage 2 of girder 1: four segments outlined in green; tendons 1 and 2 of stage 1 in yellow,
    // tendon 3 of stage 2 in red and tendon 1, removed in stage 2, once more in red dots; each
    // spline of 100 strokes with its end marks (two strokes at a tensioned end, one at an anchor).
    const std::string svg = qorvi::test::read_file(program.program.script_folder() + "/stage2.svg");
    auto strokes = [&](const std::string& colour, bool dotted) {
        size_t n = 0;
        for (size_t at = 0; (at = svg.find("<line", at)) != std::string::npos; ++at) {
            const std::string line = svg.substr(at, svg.find('>', at) - at);
            if (line.find("stroke=\"" + colour + "\"") != std::string::npos &&
                (line.find("dasharray") != std::string::npos) == dotted)
                ++n;
        }
        return n;
    };
    EXPECT_EQ(strokes("#008000", false), 16u);
    EXPECT_EQ(strokes("#ffff00", false), 104u + 103u);
    EXPECT_EQ(strokes("#ff0000", false), 103u + 4u);
    EXPECT_EQ(strokes("#ff0000", true), 100u);
    EXPECT_TRUE(again.starting("MSGBOX").empty()) << transcript(again);
}

// T girders: the precast note is shown on loading for precast girders only.
TEST_F(StageEditor, PrecastTGirdersAreRemindedOfTheFirstStage) {
    const std::string sections = qorvi::test::read_file(kFixtures + "stages/testdata/A01.002");
    for (const auto& [method, notes] : {std::pair{"0", 1u}, std::pair{"1", 0u}}) {
        qorvi::test::write_file(project + "/A01.0A4", qorvi::test::records({"TTT SECTION TYPE"}));
        qorvi::test::write_file(project + "/A01.002", sections + qorvi::test::records({"OPT4", std::string(" ") + method}));
        const Run r = program.run(open_editor() + expect(F + "Text11.Visible", "True"));
        EXPECT_EQ(r.status, 0) << transcript(r);
        const std::vector<std::string> shown = messages(r);
        ASSERT_EQ(shown.size(), notes) << method << transcript(r);
        if (notes == 0) continue;
        EXPECT_EQ(shown[0].rfind("MSGBOX dalmetorn |     对于预制 T 梁或预制空心板桥，有两个问题必须注意。\\n\\n", 0), 0u);
        EXPECT_NE(shown[0].find("\\n座改为与成桥后的使用状态一致。\\n | 确定"), std::string::npos) << shown[0];
    }
}

// Horizontal loads: the dialog sized for two rows, stored with "确定" once every load stands on a
// girder of the bridge (an empty girder box and a girder beyond the two are refused), and shown
// again from the stored loads when it is opened again; a load typed and not stored is dropped
// by 返回 only once asked.
TEST_F(StageEditor, HorizontalLoadsStoredAndShownAgain) {
    const std::string H = "P8_Hforce.";
    auto row = [&](int i, const std::vector<std::string>& values) { return load_row(H, i, values); };
    const Run r = program.run(
        open_editor() + entered("Text11", "2") + entered("Text1", "10") + entered("Text2", "0") + entered("Text3", "0") +
        entered("Text6", "0") + entered("Text7", "2") + expect(H + "Label7.Top", "1150") +
        expect(H + "Command1.Top", "1500") + expect(H + "Text1(2).Visible", "False") + expect(H + "Text1(0).Text", "") +
        expect(H + "Text3(0).Text", ".0") + row(0, {"3", "", "0.5", "10", "-20"}) + row(1, {"4", "3", "1", "-12.5", "0"}) +
        click(H + "Command1") + row(0, {"3", "1"}) + click(H + "Command1") + row(1, {"4", "2"}) +
        click(H + "Command1") + click(H + "Command2") + expect(F + "Frame1.Visible", "True") + entered("Text7", "2") +
        expect(H + "Text1(0).Text", "3") + expect(H + "Text3(0).Text", ".5") + expect(H + "Text5(0).Text", "-20.0") +
        expect(H + "Text4(1).Text", "-12.5") + expect(H + "Text2(1).Text", "2") + row(0, {"9"}) + "answer yes\n" + click(H + "Command2") +
        entered("Text7", "2") + expect(H + "Text1(0).Text", "3") + click(H + "Command2"));
    EXPECT_EQ(r.status, 0) << transcript(r);
    EXPECT_EQ(messages(r), (std::vector<std::string>{msgbox("第 1 个水平集中力的主梁号不在 1 至 2 之间，请重新输入！"),
                                                     msgbox("第 2 个水平集中力的主梁号不在 1 至 2 之间，请重新输入！"),
                                                     msgbox(std::string(forms::kDropEditsQuestion), "yes", "关闭窗口")}))
        << transcript(r);
}

// The point loads are held to what a designer can mean (the girder of 4 elements of 10 m is
// 40 m long and has the sections 1 to 5): a distance off the girder, a force beyond 100000 kN,
// an empty box, a section that is a fraction or beyond the girder and a depth beyond 50 m are
// refused with the range named, and nothing is stored until every box is taken.
TEST_F(StageEditor, PointLoadsOutsideTheirRangesAreRefused) {
    const std::string V = "P7_Vforce.", H = "P8_Hforce.";
    auto row = [](const std::string& dialog, int i, const std::vector<std::string>& values) { return load_row(dialog, i, values); };
    const Run r = program.run(
        open_editor() + entered("Text11", "2") + entered("Text1", "10") + entered("Text2", "0") + entered("Text3", "0") +
        entered("Text6", "2") + row(V, 0, {"-5", "1", "100"}) + row(V, 1, {"20", "2", "-5"}) + click(V + "Command1") +
        row(V, 0, {"40", "1", "1e30"}) + click(V + "Command1") + row(V, 0, {"40", "1", ""}) + click(V + "Command1") +
        row(V, 0, {"40", "1", "100"}) + row(V, 1, {"1e9"}) + click(V + "Command1") + row(V, 1, {"0"}) +
        click(V + "Command1") + click(V + "Command2") + entered("Text6", "2") + expect(V + "Text1(0).Text", "40.0") +
        expect(V + "Text3(0).Text", "100.0") + expect(V + "Text1(1).Text", ".0") + expect(V + "Text3(1).Text", "-5.0") +
        click(V + "Command2") + entered("Text7", "1") + row(H, 0, {"6", "1", "0.5", "10", "-20"}) + click(H + "Command1") +
        row(H, 0, {"2.5"}) + click(H + "Command1") + row(H, 0, {"5", "1", "99"}) + click(H + "Command1") +
        row(H, 0, {"5", "1", "0.5"}) + click(H + "Command1") + click(H + "Command2") + entered("Text7", "1") +
        expect(H + "Text1(0).Text", "5") + expect(H + "Text3(0).Text", ".5") + click(H + "Command2"));
    EXPECT_EQ(r.status, 0) << transcript(r);
    EXPECT_EQ(messages(r), (std::vector<std::string>{
                               msgbox("到梁起点距离(m) 输入的数超出范围（0 至 40），请重新输入！"),
                               msgbox("竖向力大小(Kn) 输入的数超出范围（-100000 至 100000），请重新输入！"),
                               msgbox("竖向力大小(Kn) 未输入数据！请输入一个数！"),
                               msgbox("到梁起点距离(m) 输入的数超出范围（0 至 40），请重新输入！"),
                               msgbox("截面号 输入的数超出范围（1 至 5），请重新输入！"),
                               msgbox("截面号 此处应输入整数，请检查、修改输入： 2.5"),
                               msgbox("距离梁顶(m) 输入的数超出范围（-50 至 50），请重新输入！"),
                           }))
        << transcript(r);
}

// A removal count whose list box was left blank: the list holds no tendon, and the count is
// refused for that, not for a tendon 0.
TEST_F(StageEditor, ARemovalListLeftBlankIsCountedAsEmpty) {
    const Run r = program.run(open_editor() + entered("Text11", "2") + new_stage("10", "1 2 3 4", 4, 1, "", 1) +
                              entered("Text1", "20") + entered("Text2", "0") + entered("Text3", "0") + entered("Text6", "0") +
                              entered("Text7", "0") + entered("Text8", "1") + entered("Text9", "2") + entered("Text12", "1") +
                              entered("Text13", " ") + expect(F + "Text13.HasFocus", "True"));
    EXPECT_EQ(r.status, 0) << transcript(r);
    const std::vector<std::string> shown = messages(r);
    ASSERT_FALSE(shown.empty()) << transcript(r);
    EXPECT_EQ(shown.back(), msgbox("输入的钢索编号有 0 个，不等于拆除已安装钢索根数 1 ，请重新输入！")) << transcript(r);
    for (const std::string& m : shown) EXPECT_EQ(m.find("不存在"), std::string::npos) << m;
}

// A letter in a number box of the stage editor or of its load dialog is refused with the
// character named, and the box gets its stored value back; nothing refused is stored, and the
// loads typed and not stored are dropped by 返回 only once asked.
TEST_F(StageEditor, LettersInNumberBoxesRefused) {
    const std::string V = "P7_Vforce.";
    const Run r = program.run(
        open_editor() + entered("Text11", "3x") + expect(F + "Text11.Text", "") + entered("Text11", "3") +
        entered("Text1", "1o") + expect(F + "Text1.Text", "") + expect(F + "Text2.Visible", "False") +
        entered("Text1", "10") + entered("Text2", "0") + entered("Text3", "0") + entered("Text6", "1") +
        type(V + "Text1(0)", "15m") + enter(V + "Text1(0)") + expect(V + "Text1(0).Text", ".0") +
        type(V + "Text1(0)", "15") + type(V + "Text2(0)", "2") + type(V + "Text3(0)", "-5O") + click(V + "Command1") +
        expect(V + "Text3(0).Text", ".0") + "answer yes\n" + click(V + "Command2") + entered("Text6", "1") +
        expect(V + "Text1(0).Text", ".0") + click(V + "Command2"));
    EXPECT_EQ(r.status, 0) << transcript(r);
    EXPECT_EQ(messages(r), (std::vector<std::string>{illegal("x", "计算阶段数"), illegal("o", "阶段末天数"),
                                                     illegal("m", "到梁起点距离(m)"), illegal("O", "竖向力大小(Kn)"),
                                                     msgbox(std::string(forms::kDropEditsQuestion), "yes", "关闭窗口")}))
        << transcript(r);
}

// A load count whose dialog is left without "确定" (by 返回 or the close box, nothing typed)
// goes back to the loads stored, in its box too: 返回 then saves no load, where it would have
// saved a load of zeros on girder 0, and the stage files stay as they were.
TEST_F(StageEditor, LoadDialogsLeftUnconfirmedPutTheCountBack) {
    const Run saved = program.run(open_editor() + entered("Text11", "3") + new_stage("10", "", 0, 0, "", 0) +
                                  new_stage("20", "", 0, 0, "", 1) + new_stage("30", "", 0, 0, "", 1) + click(F + "Command3"));
    ASSERT_EQ(saved.status, 0) << transcript(saved);
    const std::string stages = qorvi::test::read_file(project + "/A01.05P"), engine = qorvi::test::read_file(project + "/A01.0P5");
    ASSERT_FALSE(stages.empty());
    for (const std::string leave : {"click P7_Vforce.Command2\n", "close P7_Vforce\n"}) {
        const std::string leave_horizontal = leave == "close P7_Vforce\n" ? "close P8_Hforce\n" : "click P8_Hforce.Command2\n";
        const Run r = program.run(click("p0.Command3") + entered("Text6", "1") + leave + expect(F + "Text6.Text", " 0") +
                                  entered("Text7", "1") + leave_horizontal + expect(F + "Text7.Text", " 0") + click(F + "Command3"));
        EXPECT_EQ(r.status, 0) << transcript(r);
        EXPECT_TRUE(r.starting("FAIL").empty()) << transcript(r);
        EXPECT_EQ(qorvi::test::read_file(project + "/A01.05P"), stages) << leave;
        EXPECT_EQ(qorvi::test::read_file(project + "/A01.0P5"), engine) << leave;
    }
}

// Travellers installed in stage 1 at both ends of the girder, proposed and moved in stage 2 (a
// letter in a segment and a text that is no number refused, a removal asked and declined), the left one removed in
// stage 3; in stage 4, where the dialog is not used, both count as removed. The stage file keeps
// their stages and segments.
TEST_F(StageEditor, TravellersInstalledProposedMovedAndRemoved) {
    const std::string P = "P70_gualan.";
    const std::string stage1 = type(P + "Text2(0)", "4") + enter(P + "Text2(0)") + type(P + "Text3(0)", "1") +
                               click(P + "Command1");
    const std::string stage2 = expect(P + "Text2(0).Visible", "False") + expect(P + "Label5(0).Caption", " 4") +
                               expect(P + "Label8(0).Caption", " 4") + expect(P + "Text5(0).Text", " 4") +
                               expect(P + "Label10(0).Caption", " 1") + expect(P + "Text6(0).Text", " 2") +
                               type(P + "Text5(0)", "5x") + click(P + "Command1") + expect(P + "Text5(0).Text", " 4") +
                               type(P + "Text6(0)", "zwei") + click(P + "Command1") + type(P + "Text6(0)", "0") +
                               "answer no\n" + click(P + "Command1") + type(P + "Text6(0)", "2") + click(P + "Command1");
    const std::string stage3 = expect(P + "Text5(0).Text", "") + type(P + "Text5(0)", "0") + "answer yes\n" +
                               click(P + "Command1");
    const Run r = program.run(open_editor() + entered("Text11", "4") + new_stage("10", "1 4", 2, 1, stage1, 1) +
                              new_stage("20", "2", 1, 2, stage2, 0) + new_stage("30", "3", 1, 3, stage3, 1) +
                              new_stage("40", "", 0, 0, "", 1) + click(F + "Command3"));
    EXPECT_EQ(r.status, 0) << transcript(r);
    const std::vector<std::string> expected = {
        illegal("x", "挂篮到达梁段号"),
        msgbox("第 1 个右行挂篮的到达梁段号不是数字，请重新输入！"),
        msgbox("第 1 个右行挂篮（位于梁段1 ）要被拆除吗？\r\n\r\n Yes = 拆除  No = 不拆除", "no", "拆除挂篮?"),
        msgbox("第 1 个左行挂篮（位于梁段4 ）要被拆除吗？\r\n\r\n Yes = 拆除  No = 不拆除\r\n\r\n如果选择不拆除，请输入本阶段左行到达梁段号",
               "yes", "拆除挂篮?"),
        msgbox("至第  4 阶段，主梁 2 的下述钢索未被安装：\r\n 1-2 "),
    };
    EXPECT_EQ(messages(r), expected) << transcript(r);
    // Per stage: the first stage of each traveller and its segment in the stage.
    std::vector<std::string> positions;
    const std::vector<std::string> stages = records(".05P");
    for (size_t i = 0; i + 1 < stages.size(); ++i)
        if (stages[i].rfind("LBSK(", 0) == 0 || stages[i].rfind("RBSK(", 0) == 0 || stages[i].rfind("LBsk_first", 0) == 0 ||
            stages[i].rfind("RBsk_first", 0) == 0)
            positions.push_back(stages[i + 1]);
    EXPECT_EQ(positions, (std::vector<std::string>{" 1 ", " 4 ", " 1 ", " 1 ", " 1 ", " 4 ", " 1 ", " 2 ", " 1 ", " 0 ",
                                                   " 1 ", " 2 ", " 1 ", " 0 ", " 1 ", " 0 "}))
        << transcript(r);
}

// Four stages on file, the deck load in stage 3: inserting after stage 1 moves every later stage
// and the deck load with them; deleting the deck load stage leaves none; deleting the last stage
// shows the stage before; a stage beyond five more than the file had is refused.
TEST_F(StageEditor, StagesInsertedAndDeleted) {
    const Run made = program.run(open_editor() + entered("Text11", "4") + new_stage("10", "1", 1, 1, "", 1) +
                                 new_stage("20", "2", 1, 2, "", 1) + new_stage("30", "3", 1, 3, "", 0) +
                                 new_stage("40", "4", 1, 0, "", 1) +
                                 click(F + "Command3"));
    ASSERT_EQ(made.status, 0) << transcript(made);
    const std::string insert = "answer yes\n" + click(F + "Command11");
    const Run r = program.run(
        click("p0.Command3") + expect(F + "Label14.Caption", " 4") + insert + expect(F + "Label14.Caption", " 5") +
        expect(F + "Label3.Caption", "计算阶段  2") + expect(F + "Text1.Text", " 0") + expect(F + "Text3.Text", " 0") +
        expect(F + "Text4.Visible", "False") + expect(F + "Text8.Text", " 0") + expect(F + "Text9.Visible", "False") +
        // The new stage's day 0 comes before stage 1's day: it is asked before the stage is left.
        click(F + "Command1") + expect(F + "Label3.Caption", "计算阶段  2") + entered("Text1", "15") +
        click(F + "Command1") + expect(F + "Text1.Text", " 20") + expect(F + "Option1(1).Value", "True") +
        click(F + "Command1") + expect(F + "Text1.Text", " 30") + expect(F + "Text4.Text", " 3 ") +
        expect(F + "Option1(0).Value", "True") + "answer no\n" + click(F + "Command12") +
        expect(F + "Label14.Caption", " 5") + "answer yes\n" + click(F + "Command12") +
        expect(F + "Label14.Caption", " 4") + expect(F + "Text1.Text", " 40") + expect(F + "Option1(1).Value", "True") +
        "answer yes\n" + click(F + "Command12") + expect(F + "Label3.Caption", "计算阶段  3") +
        expect(F + "Text1.Text", " 20") + expect(F + "Label14.Caption", " 3") + insert + insert + insert + insert +
        insert + insert + expect(F + "Label14.Caption", " 9") + click(F + "Command11") + expect(F + "Label14.Caption", " 9"));
    EXPECT_EQ(r.status, 0) << transcript(r);
    const std::vector<std::string> shown = messages(r);
    ASSERT_EQ(shown.size(), 12u) << transcript(r);
    EXPECT_EQ(shown[0], msgbox("如果在当前阶段后面新增加一个第  2 计算阶段\r\n原来第  2 至第 4 计算阶段的数据顺序后延到第  3 至第 5 计算阶段\r\n"
                               "新增计算阶段的各项数据全部显示为 0 （可以修改）\r\n\r\n是否决定增加？",
                               "yes", "新增计算阶段"));
    EXPECT_EQ(shown[1], msgbox("到本阶段末天数，应当大于到上阶段末天数 （ 10 ）\r\n请重新输入！"));
    EXPECT_EQ(shown[2], msgbox("如果撤消当前阶段，原来第  5 至第 5 计算阶段的数据顺序提前到第  4 至第 4 计算阶段\r\n"
                               "被撤消的当前阶段的各项数据全部丢失\r\n\r\n是否决定撤消？",
                               "no", "撤消当前阶段"));
    // The message breaks its lines with LF CR, which the transcript shows as two breaks.
    EXPECT_EQ(shown.back(), "MSGBOX dalmetorn | 运行一次本程序，只能再增加 5 个计算阶段。\\n\\n"
                            "如果还想再多增加计算阶段，请点击[下页]、[确定]、[预应力数据输入结束]；\\n\\n然后重新运行本程序即可。 | 确定");
}

// The files of an example project, as its bundles split, in the project folder.
void unpack_example(const std::string& project, const std::string& name) {
    const std::string examples = std::string(SUITE_SOURCE_DIR) + "/examples/";
    for (const char* ext : {".000", ".PRE"}) qorvi::test::write_file(project + "/" + name + ext, qorvi::test::read_file(examples + name + ext));
    ASSERT_TRUE(project::split_000_bundle(project, name).empty());
    ASSERT_TRUE(project::split_pre_bundle(project, name).empty());
}

// The example A01 with its stage file damaged in every way a file gets damaged, or taken from
// another structure: the stage editor says which file it cannot use and shows nothing to save
// over it, its close box ends nothing and writes nothing, and the end of input refuses to pack
// the file.
TEST(StageEditorOnADamagedFile, NamesTheFileAndWritesNothing) {
    qorvi::test::QorviProgram program{"dalmetorn"};
    const std::string project = program.project;
    program.guest_title(project);
    ASSERT_NO_FATAL_FAILURE(unpack_example(project, "A01"));
    const std::string stages = qorvi::test::read_file(project + "/A01.05P");
    auto versions = qorvi::test::damaged_versions(stages, 3);
    const std::string counts = " 10    10    8 ";
    ASSERT_EQ(stages.find(counts), stages.find('\n') + 1);
    for (const char* count : {" 9999999    10    8 ", " -10    10    8 "}) {
        std::string bytes = stages;
        versions.emplace_back(count, bytes.replace(bytes.find(counts), counts.size(), count));
    }
    // The stage file of another structure: other elements, more girders, other supports.
    const std::string structure = " 28    3    4    15 ";
    for (const char* other : {" 30    3    4    15 ", " 28    5    4    15 ", " 28    3    5    15 "}) {
        std::string bytes = stages;
        versions.emplace_back(other, bytes.replace(bytes.find(structure), structure.size(), other));
    }
    const std::vector<std::string> kept = {".05P", ".0P5", ".PRE"};
    std::vector<std::string> before;
    for (const std::string& ext : kept) before.push_back(qorvi::test::read_file(project + "/A01" + ext));
    for (const auto& [mode, bytes] : versions) {
        SCOPED_TRACE(mode);
        qorvi::test::write_file(project + "/A01.05P", bytes);
        const qorvi::test::QorviProgram::Run r = program.run(click("p0.Command3") + "close P5_stage\n" + click("p0.Command5"));
        EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
        EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
        const auto shown = r.starting("MSGBOX");
        ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(r.lines);
        for (const std::string& m : shown) EXPECT_NE(m.find("A01.05P "), std::string::npos) << m;
        EXPECT_EQ(qorvi::test::read_file(project + "/A01.05P"), bytes);
        for (size_t i = 1; i < kept.size(); ++i)
            EXPECT_EQ(qorvi::test::read_file(project + "/A01" + kept[i]), before[i]) << kept[i];
    }
}

// The example A01 after its form traveller was changed in the design data: the front weight
// (600 to 5000 kN), the front support's distance behind the cantilever end (6 to 7 m) or the
// rear support's behind the front one (5 to 4 m). The end of input names the engines' stage
// file, whose traveller loads are those of the old traveller; following its message (the stage
// editor opened and left by 返回, nothing changed) writes the loads of the new one, and the end
// of input then packs the files.
TEST(StageEditorRemedy, ReturnBringsTheEnginesStageFileUpToDate) {
    struct Case {
        const char* found;     // the record of .0P1 that begins with it is changed
        const char* changed;
        const char* named;     // what the end of input names
        const char* written;   // a load row of .0P5 after the remedy, and the row it replaced
        const char* replaced;
    };
    const Case cases[] = {
        {"600.0      ", "5000.0     ", "计算时段  2 挂篮荷载  1 的大小在两个文件中不同： 1666.66666666667 与 200", "1666.667",
         "  200.0"},
        {"6.0      挂蓝前支点到悬臂端距离", "7.0      挂蓝前支点到悬臂端距离",
         "计算时段  2 挂篮荷载  1 的到起点距离在两个文件中不同： 39.101702400096 与 38.093", "39.102   1.0  200.0",
         "38.093   1.0  200.0"},
        {"5.0      挂蓝前、后支点距离", "4.0      挂蓝前、后支点距离",
         "计算时段  2 挂篮荷载  2 的到起点距离在两个文件中不同： 42.1274177144229 与 43.136", "42.127   1.0  66.667",
         "43.136   1.0  66.667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        qorvi::test::QorviProgram program{"dalmetorn"};
        const std::string project = program.project;
        program.guest_title(project);
        ASSERT_NO_FATAL_FAILURE(unpack_example(project, "A01"));
        std::string design = qorvi::test::read_file(project + "/A01.0P1");
        const std::string found = cp936::encode(c.found);
        ASSERT_NE(design.find(found), std::string::npos);
        qorvi::test::write_file(project + "/A01.0P1", design.replace(design.find(found), found.size(), cp936::encode(c.changed)));

        const qorvi::test::QorviProgram::Run refused = program.run(click("p0.Command5"));
        const auto named = refused.starting("MSGBOX");
        ASSERT_EQ(named.size(), 1u) << ::testing::PrintToString(refused.lines);
        EXPECT_NE(named[0].find("A01.0P5 不一致：\\n " + std::string(c.named) + "\\n 请进入 [各施工、使用阶段数据输入]，点击 [返回] 保存各阶段数据"),
                  std::string::npos)
            << named[0];

        const qorvi::test::QorviProgram::Run remedied =
            program.run(click("p0.Command3") + click("P5_stage.Command3") + click("p0.Command5"));
        EXPECT_EQ(remedied.status, 0) << ::testing::PrintToString(remedied.lines);
        EXPECT_TRUE(remedied.starting("FAIL").empty()) << ::testing::PrintToString(remedied.lines);
        EXPECT_TRUE(remedied.starting("MSGBOX").empty()) << ::testing::PrintToString(remedied.lines);
        const std::string engine = qorvi::test::read_file(project + "/A01.0P5");
        EXPECT_NE(engine.find(c.written), std::string::npos);
        EXPECT_EQ(engine.find(c.replaced), std::string::npos);
    }
}

}  // namespace
}  // namespace dalmetorn
