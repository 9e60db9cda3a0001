// The stage pier editor and its bearing dialog as the engineer meets them: the window shown
// modally over stage data held in memory, as the stage editor shows it, under the script
// desktop, with the project (its .0A3) in a temporary folder.
#include "prestress_input/stage_piers/p6_pile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stages/stage_data.h"
#include "runtime/files/temp_folder.h"
#include "runtime/forms/app.h"
#include "runtime/script/script_desktop.h"
#include "runtime/text/codepage.h"
#include "structure_input/core/test_support.h"

namespace dalmetorn {
namespace {

using qorvi::test::click;
using qorvi::test::enter;
using qorvi::test::expect;
using qorvi::test::type;
using stages::stage_data;
using stages::structure_piers;

const std::string P = "P6_pile.", D = "p61_Pile.";

struct Support {
    int16_t section, type;
    std::vector<double> data;   // values 1..10
    double eccentricity;
    std::vector<double> distances;
    int16_t kind;
    std::vector<double> bearings;   // eccentricities, all at the support's section
};

// Four supports: a rectangular column at 12, three columns at 30, columns under a cap beam at 45
// and an abutment at 50; 60 elements of 1 m; DKMAX 12 m and the tallest pier 20 m.
class StagePierEditor : public ::testing::Test {
protected:
    StagePierEditor() {
        PrestressData& d = data();
        d = PrestressData{};
        d.ProjectFolder = project.path();
        d.MainName = "A01";
        d.M = 60;
        d.NS = 4;
        d.XNODE.redim(1, 61);
        for (int i = 1; i <= 61; ++i) d.XNODE(i) = i - 1;
        project.write("A01.0A3", cp936::encode("截面\r\nDKMAX   ---  最大桥宽 :\r\n 12\r\n"));
        const Support supports[] = {
            {12, 1, {2, 1.6, 1, 6, 0, 0, 1.2, 1, 0, 0}, 0.5, {}, 0, {-0.6, 0.6}},
            {30, 7, {3, 1.2, 0, 8, 0, 0, 0, 0, 0, 0}, 0, {5, 5}, 2, {-5, 0, 5, 5.6}},
            {45, 9, {3, 1, 3, 8, 0, 0, 1.5, 0, 0, 0}, 0, {}, 2, {0}},
            {50, 11, {}, 0, {}, 3, {-1, 0, 1, 2, 3}},
        };
        stages::StructurePiers& p = structure_piers();
        p = stages::StructurePiers{};
        p.size(4);
        p.PILEHMAX = 20;
        for (int16_t j = 1; j <= 4; ++j) {
            const Support& s = supports[j - 1];
            p.PILESECT(j) = s.section, p.PILETYPE(j) = s.type, p.PILEECCENT(j) = s.eccentricity;
            for (size_t n = 0; n < s.data.size(); ++n) p.PILEDATA(j, static_cast<int>(n + 1)) = s.data[n];
            for (size_t c = 0; c < s.distances.size(); ++c) p.PILE78CC(j, static_cast<int>(c + 1)) = s.distances[c];
            p.BERINGTYPE(j) = s.kind;
            p.BERINGNUMBER(j) = static_cast<int16_t>(s.bearings.size());
            for (size_t b = 0; b < s.bearings.size(); ++b) {
                p.BERINGECCENT(j, static_cast<int>(b + 1)) = s.bearings[b];
                p.BERINGSECTION(j, static_cast<int>(b + 1)) = s.section;
                p.BERINGSLIDE(j, static_cast<int>(b + 1), 1) = b == 0;
            }
            p.BERINGABH(j, 1) = 0.4, p.BERINGABH(j, 2) = 0.3, p.BERINGABH(j, 3) = 0.05;
        }
        stages::StageData& s = stage_data();
        s = stages::StageData{};
        s.size({.stages = 7, .elements = 60, .piers = 4});
        s.NSTAGE = 2;
    }

    struct Run {
        int status = 1;
        std::string transcript;
        std::vector<std::string> messages;
        int returns = 0;
    };
    // Shows the editor for stage ks as the stage editor does and runs the script.
    Run run(const std::string& script, int16_t ks = 1, bool stage_file = false) {
        stage_data().Kstage = ks;
        stage_data().HAS_05P = stage_file;
        Run r;
        std::ostringstream out;
        forms::ScriptDesktop desktop(script, ".", out);
        forms::instance<P6_pile>().set_return_step([&r] { ++r.returns; });
        r.status = forms::run_with_desktop(desktop, [] { forms::instance<P6_pile>().show(forms::vbModal); });
        forms::set_desktop(nullptr);
        r.transcript = out.str();
        std::istringstream lines(r.transcript);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("MSGBOX ", 0) != 0) continue;
            const size_t from = line.find(" | ") + 3;
            r.messages.push_back(line.substr(from, line.rfind(" | ") - from));
        }
        return r;
    }
    static std::string bearings_typed(const std::vector<std::string>& sections, const std::vector<std::string>& ecc) {
        std::string s = type(P + "Text2", std::to_string(sections.size())) + enter(P + "Text2");
        for (size_t c = 0; c < sections.size(); ++c)
            s += type(P + "Text7(" + std::to_string(c) + ")", sections[c]) + type(P + "Text3(" + std::to_string(c) + ")", ecc[c]);
        return s;
    }

    files::TempFolder project{"stage_piers"};
};

// First input: the list is refused for a count that differs and for a section without a
// support, and "下一墩台" before a list; the typed order is kept and the piers come with the
// structure's type, dimensions and bearings.
TEST_F(StagePierEditor, SectionListAtFirstInput) {
    stage_data().NDT(1) = 3;
    const std::string script =
        expect(P + "Caption", "第 1 计算阶段新增墩台与支座") +
        expect(P + "Label1.Caption", "输入  3 个新增加或约束条件改变了的墩台所在的截面号：") + expect(P + "Frame1.Visible", "False") +
        click(P + "Command2") + enter(P + "Text1") + type(P + "Text1", "12 30") + enter(P + "Text1") +
        type(P + "Text1", "45 12 31") + enter(P + "Text1") + type(P + "Text1", "45 12 30") + enter(P + "Text1") +
        expect(P + "Label2.Caption", "  新墩台  1 位于截面  45  是永久性墩台") + expect(P + "Label5.Caption", " 0") +
        expect(P + "Label6(2).Caption", "B") + expect(P + "Label7(6).Caption", " 1.5") + expect(P + "Label6(8).Visible", "False") +
        expect(P + "Label7(8).Visible", "False") + expect(P + "Option1(2).Value", "True") + expect(P + "Text2.Text", " 1") +
        click(P + "Command2") + expect(P + "Label2.Caption", "  新墩台  2 位于截面  12  是永久性墩台") +
        expect(P + "Label5.Caption", " .5") + expect(P + "Label6(7).Caption", "T2") + expect(P + "Label7(0).Caption", " 2") +
        expect(P + "Option1(0).Value", "True") + expect(P + "Text2.Text", " 2") + expect(P + "Text3(0).Text", "-.6") +
        expect(P + "Text7(1).Text", "12") + expect(P + "Check1(0).Value", "1") + expect(P + "Check1(1).Value", "0") +
        expect(P + "Text3(2).Visible", "False") + expect(P + "Text4.Text", " .4") +
        expect(P + "Label14.Caption", "矩形橡胶支座的顺桥长(m)") + click(P + "Command2") +
        expect(P + "Label7(9).Caption", "5.0  5.0  ") + expect(P + "Command2.Enabled", "False") +
        expect(P + "Text3(3).Text", "5.6") + click(P + "Command3");
    const Run r = run(script);
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(r.messages, (std::vector<std::string>{
                              "请先输入本阶段新增墩台所在的截面号，并回车确认！",
                              "输入的截面个数不等于本阶段新增加或约束条件改变了的墩台个数\\n请修改输入数据!",
                              "截面 31 处没有墩台，请修改输入数据!",
                          }));
    const stages::StageData& s = stage_data();
    EXPECT_EQ(std::vector<int16_t>({s.KPILESECT(1, 1), s.KPILESECT(2, 1), s.KPILESECT(3, 1)}), (std::vector<int16_t>{45, 12, 30}));
    EXPECT_EQ(forms::instance<P6_pile>().pile_scale, 3);
    // The column-bearing relation of the three-column pier, its bearings at -5, 0, 5 and 5.6.
    std::vector<int16_t> relation;
    for (int c = 1; c <= 3; ++c)
        for (int m = 1; m <= 4; ++m) relation.push_back(s.COLBEAR(3, c, m, 1));
    EXPECT_EQ(relation, (std::vector<int16_t>{1, 0, 0, 0, 2, 0, 0, 0, 3, 4, 0, 0}));
    EXPECT_EQ(r.returns, 1);
    EXPECT_NE(project.read("A01.PRE"), "");
}

// A section law file without the maximum deck width, or a deck width or pier height that is not
// positive, is reported when the window opens; the sketches then take their scale from the
// extent that is positive, and the window works on.
TEST_F(StagePierEditor, DeckWidthAndPierHeightReported) {
    stage_data().NDT(1) = 1;
    const std::string no_scale = "\\n两者都必须大于 0，墩台与支座的图形无法按比例绘制。";
    struct Case {
        std::string file;
        double height;
        std::string message;
        double scale;
    } cases[] = {
        {"截面\r\n", 20, "截面布置数据文件 " + project.path() + "/A01.0A3 中没有最大桥宽 DKMAX 的记录，\\n墩台与支座的图形无法按比例绘制。请先完成截面布置数据的输入！", 3},
        {"DKMAX   ---  最大桥宽 :\r\n 0\r\n", 20, "最大桥宽 DKMAX = 0，最大墩高 PILEHMAX = 20" + no_scale, 3},
        {"DKMAX   ---  最大桥宽 :\r\n 12\r\n", 0, "最大桥宽 DKMAX = 12，最大墩高 PILEHMAX = 0" + no_scale, 5},
    };
    for (const Case& c : cases) {
        project.write("A01.0A3", cp936::encode(c.file));
        structure_piers().PILEHMAX = c.height;
        const Run r = run(type(P + "Text1", "12") + enter(P + "Text1") + expect(P + "Text2.Text", " 2") + click(P + "Command3"));
        EXPECT_EQ(r.status, 0) << r.transcript;
        EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(forms::instance<P6_pile>().pile_scale, c.scale);
    }
}

// Bearings laid out on the second pier are kept when it is left and reached again; closing by
// the frame returns as "返回" does.
TEST_F(StagePierEditor, ChangedBearingsKeptAndFrameCloseReturns) {
    stage_data().NDT(1) = 2;
    const std::string script = type(P + "Text1", "45 12") + enter(P + "Text1") + click(P + "Command2") +
                               bearings_typed({"12", "12", "13"}, {"-1", "0", "1"}) + click(P + "Command4") +
                               click(P + "Command1") + expect(P + "Command1.Enabled", "False") + click(P + "Command2") +
                               expect(P + "Text2.Text", " 3") + expect(P + "Text7(2).Text", "13") + "close P6_pile\n";
    const Run r = run(script);
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(r.messages, std::vector<std::string>{});
    EXPECT_EQ(stage_data().KBERINGNUMBER(2, 1), 3);
    EXPECT_EQ(stage_data().KBERINGECCENT(2, 3, 1), 1);
    EXPECT_EQ(r.returns, 1);
    EXPECT_NE(project.read("A01.PRE"), "");
    EXPECT_FALSE(forms::instance<P6_pile>().loaded());
}

// Editing a stage file: the stored list and pier 1 with its stored bearings; the bearings of
// the earlier stage's pier at the same section that the stage lacks are removed; confirming
// again without an edit keeps every eccentricity to the last digit and removes nothing.
TEST_F(StagePierEditor, EditingWithRemovedBearings) {
    stages::StageData& s = stage_data();
    s.NDT(1) = 1, s.NDT(2) = 2;
    s.KPILESECT(1, 1) = 12, s.KBERINGNUMBER(1, 1) = 2, s.KBERINGTYPE(1, 1) = 1;
    s.KBERINGABH(1, 1, 1) = 0.5, s.KBERINGABH(1, 3, 1) = 0.06;
    for (int j : {1, 2}) s.KBERINGSECTION(1, j, 1) = 12;
    s.KBERINGECCENT(1, 1, 1) = -1.2345, s.KBERINGECCENT(1, 2, 1) = 1.5;
    s.KPILESECT(1, 2) = 12, s.KPILESECT(2, 2) = 30;
    s.KPILETYPE(1, 2) = 1, s.KBERINGTYPE(1, 2) = 0, s.KBERINGNUMBER(1, 2) = 2;
    for (int c = 1; c <= 3; ++c) s.KBERINGABH(1, c, 2) = 0.1 * c;
    for (int j : {1, 2}) s.KBERINGSECTION(1, j, 2) = 12;
    s.KBERINGECCENT(1, 1, 2) = -1.2345, s.KBERINGECCENT(1, 2, 2) = 1.5;
    const std::string script =
        expect(P + "Text1.Text", " 12  30 ") + expect(P + "Text3(0).Text", "-1.235") + click(P + "Command4") +
        type(P + "Text3(1)", "1.2") + click(P + "Command4") + click(P + "Command5") + click(P + "Command3");
    const Run r = run(script, 2, true);
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(s.KBERINGECCENT(1, 1, 2), -1.2345);
    EXPECT_EQ(s.KBERINGECCENT(1, 2, 2), 1.2);
    ASSERT_EQ(s.KCBERINGNUMBER(1, 2), 1);
    EXPECT_EQ(s.KCBERINGECCENT(1, 1, 2), 1.5);
    EXPECT_EQ(s.KCBERINGTYPE(1, 2), 1);
    EXPECT_EQ(s.KCBERINGABH(1, 1, 2), 0.5);
}

TEST_F(StagePierEditor, ReconfirmationFindsNoRemovedBearings) {
    stages::StageData& s = stage_data();
    s.NDT(1) = 1, s.NDT(2) = 1;
    for (int k : {1, 2}) {
        s.KPILESECT(1, k) = 12, s.KBERINGNUMBER(1, k) = 1, s.KBERINGTYPE(1, k) = 2;
        s.KBERINGSECTION(1, 1, k) = 12, s.KBERINGECCENT(1, 1, k) = 0.12345;
    }
    const Run r = run(click(P + "Command4") + click(P + "Command3"), 2, true);
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(s.KBERINGECCENT(1, 1, 2), 0.12345);
    EXPECT_EQ(s.KCBERINGNUMBER(1, 2), 0);
}

// The bearing entries: counts, sections and sizes refused; the section copied to the later
// bearings; the eccentricity proposals; a fixed pier's bearings put at its section; a lifted
// pier left without bearings.
TEST_F(StagePierEditor, BearingEntries) {
    stage_data().NDT(1) = 2;
    const std::string script =
        type(P + "Text1", "12 50") + enter(P + "Text1") + type(P + "Text2", "0") + click(P + "Command4") + enter(P + "Text2") +
        type(P + "Text2", "0.3") + enter(P + "Text2") + click(P + "Command4") + type(P + "Text2", "49") + enter(P + "Text2") +
        type(P + "Text2", "6") + enter(P + "Text2") + expect(P + "Check1(0).Value", "0") + type(P + "Text7(0)", "62") +
        enter(P + "Text7(0)") + expect(P + "Text7(5).Text", "62") + expect(P + "Text7(1).HasFocus", "True") +
        click(P + "Command4") + type(P + "Text7(0)", "12") + enter(P + "Text7(0)") + type(P + "Text3(0)", "-2.0") +
        enter(P + "Text3(0)") + type(P + "Text3(1)", "-1.2") + enter(P + "Text3(1)") + type(P + "Text3(2)", "1.2") +
        enter(P + "Text3(2)") + expect(P + "Text3(3).Text", " 2") + type(P + "Text3(0)", "0") + type(P + "Text3(1)", "1.5") +
        type(P + "Text3(2)", "3") + enter(P + "Text3(2)") + expect(P + "Text3(3).Text", " 4.5") + type(P + "Text3(4)", "6") +
        type(P + "Text3(5)", "7.5") + type(P + "Text5", "0") + click(P + "Command4") + type(P + "Text5", ".3") +
        click(P + "Check2(1)") + expect(P + "Check2(5).Value", "1") + click(P + "Command4") + click(P + "Command2") +
        expect(P + "Frame2.Visible", "False") + expect(P + "Text2.Visible", "False") + click(P + "Command4") +
        click(P + "Option1(4)") + click(P + "Command4") + click(P + "Command3");
    const Run r = run(script);
    EXPECT_EQ(r.status, 0) << r.transcript;
    EXPECT_EQ(r.messages, (std::vector<std::string>{
                              "支座个数必须输入！",
                              "支座个数 0 不在 1 至 48 之间，请重新输入！",
                              "支座个数 此处应输入整数，请检查、修改输入： 0.3\\n请输入 1 至 48 之间的整数！",
                              "支座个数必须输入！",   // the refused fraction gave the box its 0 back
                              "支座个数 49 不在 1 至 48 之间，请重新输入！",
                              "第 1 个支座所在截面 62 不在主梁截面 1 至 61 之内，请修改！",
                              "橡胶支座的尺寸必须大于 0，请重新输入！",
                          }));
    const stages::StageData& s = stage_data();
    EXPECT_EQ(s.KBERINGNUMBER(1, 1), 6);
    std::vector<double> ecc;
    for (int j = 1; j <= 6; ++j) ecc.push_back(s.KBERINGECCENT(1, j, 1));
    EXPECT_EQ(ecc, (std::vector<double>{0, 1.5, 3, 4.5, 6, 7.5}));
    EXPECT_EQ(s.KBERINGSLIDE(1, 1, 2, 1), 0);
    EXPECT_EQ(s.KBERINGSLIDE(1, 6, 2, 1), 1);
    EXPECT_EQ(s.KBERINGABH(1, 2, 1), 0.3);
    // The abutment confirmed as fixed put its five bearings at its section; then lifted off.
    EXPECT_EQ(s.KBERINGSECTION(2, 5, 1), 50);
    EXPECT_EQ(s.KBERINGECCENT(2, 5, 1), 3);
    EXPECT_EQ(s.KBERINGTYPE(2, 1), 4);
    EXPECT_EQ(s.KBERINGNUMBER(2, 1), 0);
}

// A letter in a bearing box, or a count beyond the Integer range, is refused and the box gets
// its stored value back; the confirmation then stores the bearings as shown.
TEST_F(StagePierEditor, LettersInBearingBoxesRefused) {
    stage_data().NDT(1) = 1;
    const std::string script = type(P + "Text1", "12") + enter(P + "Text1") + type(P + "Text2", "3c") + enter(P + "Text2") +
                               expect(P + "Text2.Text", " 2") + type(P + "Text2", "40000") + enter(P + "Text2") +
                               expect(P + "Text2.Text", " 2") + type(P + "Text3(0)", "-.6a") + enter(P + "Text3(0)") +
                               expect(P + "Text3(0).Text", "-.6") + type(P + "Text4", "5b") + click(P + "Command4") +
                               expect(P + "Text4.Text", " .4") + expect(P + "Text4.HasFocus", "True") +
                               click(P + "Command4") + click(P + "Command3");
    const Run r = run(script);
    EXPECT_EQ(r.status, 0) << r.transcript;
    auto illegal = [](const std::string& c) {
        return " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n " + c + " 是非法字符\\n 请检查、修改输入";
    };
    EXPECT_EQ(r.messages, (std::vector<std::string>{"支座个数" + illegal("c"), "支座个数 输入的数超出范围（-32768 至 32767），请重新输入！",
                                                    illegal("a"), illegal("b")}));
    EXPECT_EQ(stage_data().KBERINGNUMBER(1, 1), 2);
    EXPECT_EQ(stage_data().KBERINGECCENT(1, 1, 1), -0.6);
    EXPECT_EQ(stage_data().KBERINGABH(1, 1, 1), 0.4);
}

// More than 12 bearings go to the dialog, whose rows and height follow the count.
TEST_F(StagePierEditor, BearingDialog) {
    // Heights in twips on the script desktop's screen of 11520 twips: 0.53, 0.77 and all of it.
    struct Case {
        int count;
        std::vector<bool> blocks;
        std::string height;
    } cases[] = {{13, {true, true, false, false}, "6105.6"}, {30, {true, true, true, false}, "8870.4"},
                 {40, {true, true, true, true}, "11520"}};
    for (const Case& c : cases) {
        stage_data().size({.stages = 7, .elements = 60, .piers = 4});
        stage_data().NDT(1) = 1;
        std::string script = type(P + "Text1", "45") + enter(P + "Text1") + type(P + "Text2", std::to_string(c.count)) +
                             enter(P + "Text2") + expect(D + "Caption", "第  1 施工阶段    位于截面  45 墩台的支座设置") +
                             expect(D + "Label2.Caption", " " + std::to_string(c.count)) +
                             expect(D + "Label12(12).Caption", "  13") + expect(D + "Text6(" + std::to_string(c.count) + ").Visible", "False");
        script += expect(D + "Height", c.height);
        for (int b = 0; b < 4; ++b)
            script += expect(D + "Label3(" + std::to_string(b) + ").Visible", c.blocks[static_cast<size_t>(b)] ? "True" : "False");
        script += type(D + "Text6(0)", "46") + enter(D + "Text6(0)") + expect(D + "Text6(1).HasFocus", "True") +
                  type(D + "Text2(0)", "0") + type(D + "Text2(1)", "1.5") + type(D + "Text2(2)", "3") + enter(D + "Text2(2)") +
                  expect(D + "Text2(3).Text", " 4.5") + click(D + "Check2(4)") + click(D + "Check1(7)") + click(D + "Command1") +
                  click(D + "Command2") + expect(P + "Frame2.Visible", "False") + click(P + "Command3");
        const Run r = run(script);
        EXPECT_EQ(r.status, 0) << r.transcript;
        EXPECT_EQ(r.messages, std::vector<std::string>{});
        EXPECT_NE(r.transcript.find("SHOW p61_Pile modal"), std::string::npos);
        const stages::StageData& s = stage_data();
        EXPECT_EQ(s.KBERINGNUMBER(1, 1), c.count);
        EXPECT_EQ(s.KBERINGSECTION(1, c.count, 1), 46);
        EXPECT_EQ(s.KBERINGECCENT(1, 4, 1), 4.5);
        EXPECT_EQ(s.KBERINGSLIDE(1, 4, 2, 1), 0);
        EXPECT_EQ(s.KBERINGSLIDE(1, c.count, 2, 1), 1);
        EXPECT_EQ(s.KBERINGSLIDE(1, 8, 1, 1), 1);
        EXPECT_EQ(s.KBERINGSLIDE(1, 9, 1, 1), 0);
    }
}

// Five bearings on one column of the three-column pier: the confirmation is refused; the
// stored bearings stay as they were and the return goes on.
TEST_F(StagePierEditor, ColumnZoneRefused) {
    stage_data().NDT(1) = 1;
    const std::string script = type(P + "Text1", "30") + enter(P + "Text1") +
                               bearings_typed({"30", "30", "30", "30", "30"}, {"-5", "-5.1", "-4.9", "-5.2", "-4.8"}) +
                               click(P + "Command4") + click(P + "Command3");
    const Run r = run(script);
    EXPECT_EQ(r.status, 0) << r.transcript;
    const std::string refusal = "截面 30 处墩台的第 1 根柱上有 5 个支座，每根柱上的支座不能多于 4 个！\\n请修改支座的横向偏心。";
    EXPECT_EQ(r.messages, (std::vector<std::string>{refusal}));
    EXPECT_EQ(stage_data().KBERINGECCENT(1, 2, 1), 0);
    EXPECT_EQ(r.returns, 1);
}

}  // namespace
}  // namespace dalmetorn
