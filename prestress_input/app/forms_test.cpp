// dalmetorn as the user meets it: the start form, the design data form and the steel data
// forms run under the script desktop in a temporary program folder with GuestTitle and a
// project.
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "prestress_input/core/design_data.h"
#include "prestress_input/core/steel_data.h"
#include "project/bundle.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"
#include "structure_input/core/test_support.h"

namespace dalmetorn {
namespace {

class Dalmetorn : public ::testing::Test {
protected:
    using Run = qorvi::test::QorviProgram::Run;

    Dalmetorn() { program.guest_title(project); }
    void file(const std::string& ext, const std::vector<std::string>& records) const {
        std::string bytes;
        for (const std::string& r : records) bytes += cp936::encode(r) + "\r\n";
        qorvi::test::write_file(project + "/A01" + ext, bytes);
    }
    std::vector<std::string> records(const std::string& ext) const {
        std::vector<std::string> out;
        for (const std::string& r : project::records_of(qorvi::test::read_file(project + "/A01" + ext)))
            out.push_back(cp936::decode(r));
        return out;
    }
    Run run(const std::string& script) const { return program.run(script); }
    static std::string buttons(const std::set<int>& on) {
        std::string s;
        for (int i = 1; i <= 5; ++i)
            s += "expect p0.Command" + std::to_string(i) + ".Enabled \"" + (on.count(i) ? "True" : "False") + "\"\n";
        return s;
    }
    static std::string msgbox(const std::string& text) { return "MSGBOX dalmetorn | " + text + " | 确定"; }
    // A box project: four elements, two girders, girder concrete grade 40.
    void structure() const {
        file(".0AA", {" 总体数据", " 4       ---- M", " 2  NS", " 1", " 2", " 1", " 1   NTS", " 2       ---- NG"});
        file(".0A6", {"  DP      DG   MBCG", " 1.5  2.0  40  0  0"});
        file(".0A4", {"BOX  截面"});
    }

    // The example T02, its bundles split into the project as A01; whether they could be split.
    bool example_t02() const {
        const std::string examples = std::string(SUITE_SOURCE_DIR) + "/examples/";
        for (const char* ext : {".000", ".PRE"})
            qorvi::test::write_file(project + "/A01" + ext, qorvi::test::read_file(examples + "T02" + ext));
        return project::split_000_bundle(project, "A01").empty() && project::split_pre_bundle(project, "A01").empty();
    }

    qorvi::test::QorviProgram program{"dalmetorn"};
    std::string project = program.project;
};

TEST_F(Dalmetorn, NewProjectOffersTheFirstStepAndEndsWithTheFirstMissingFile) {
    const Run r = run(buttons({1, 5}) + "expect p0.Label2(1).Caption \"示例\"\nclick p0.Command5\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"), std::vector<std::string>{msgbox("预应力计算基本数据尚未输入！")});
    EXPECT_EQ(records(".PRE"), std::vector<std::string>{"===pre===END===pre===END===pre===END===pre===END===pre===END===pre"});
}

TEST_F(Dalmetorn, StepFilesEnableTheirButtonsAndTheTendonStepNamesAMissingStructureFile) {
    file(".0p1", {"x"});
    file(".0P9", {"y"});
    file(".02P", {"z"});
    const Run r = run(buttons({1, 2, 4, 5}) + "click p0.Command2\nclose p2_cable\n" + buttons({1, 2, 3, 4, 5}) +
                      "click p0.Command5\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    const auto shown = r.starting("MSGBOX");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("MSGBOX dalmetorn | 文件未找到：", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("A01.0AA"), std::string::npos) << shown[0];
    // The step files hold no data: the end of input names the first and packs nothing.
    EXPECT_EQ(shown[1], msgbox(" 预应力计算基本数据文件 " + project + "/A01.0P1 无法使用：\\n 文件只有 1 行，应有 10 行"));
    EXPECT_FALSE(std::filesystem::exists(project + "/A01.PRE"));
    EXPECT_EQ(qorvi::test::read_file(project + "/p.dat"), "FileName=A01\r\nFilePath=" + project + "\r\n");
}

TEST_F(Dalmetorn, DesignDataEnteredAndWritten) {
    structure();
    const std::string F = "P1_data.";
    auto type = [&](const std::string& box, const std::string& text) {
        return "text " + F + box + " \"" + text + "\"\nkey " + F + box + " Enter\n";
    };
    // The traveller description: a seventh traveller refused, P1 = P2 = 0, a letter refused (the
    // box named) and a zero Z2 noted.
    const std::string G = "P11_guanlan.";
    auto box = [&](int j, const std::string& text) {
        return "text " + G + "Text1(" + std::to_string(j) + ") \"" + text + "\"\n";
    };
    const std::string traveller = "expect " + G + "Text1(0).Text \"\"\n" + box(0, "0") + "key " + G + "Text1(0) Enter\n" +
                                  box(1, "0") + box(4, "6") + box(5, "1") + "click " + G + "Command1\n" + box(4, "1") +
                                  "click " + G + "Command1\n" + box(0, "500") + box(1, "300") + box(2, "2q") +
                                  "click " + G + "Command1\n" + "expect " + G + "Text1(2).Text \"\"\n" + box(2, "2") +
                                  "click " + G + "Command1\n" + "click " + G + "Command2\n";
    const std::string script = "click p0.Command1\n"
                               "expect " + F + "Command1.Enabled \"False\"\n"
                               "click " + F + "Option1(0)\n" +
                               type("Text1", "0.5") + "expect " + F + "Label13(0).Caption \" 14\"\n" +
                               type("Text2", "0.7") + "expect " + F + "Label13(1).Caption \"-1.82\"\n" +
                               type("Text4", "0.25") + type("Text5", "0.0015") + type("Text6", "6") +
                               type("Text7", "0.025") + type("Text8", "1") + type("Text9", "0.00023") +
                               type("Text10", "1") +
                               "click " + F + "Option3(0)\n"
                               "click " + F + "Command1\n"        // no prestress class yet
                               "click " + F + "Option2(1)\n"
                               "click " + F + "Command1\n"        // no construction kind yet
                               "click " + F + "Option4(0)\n"
                               "click " + F + "Option5(1)\n" + traveller + "click " + F + "Command1\n"
                               "click " + F + "Command2\n" + buttons({1, 2, 5});
    const Run r = run(script);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"), (std::vector<std::string>{msgbox("全预应力、部分预应力? 必须作出选择！"),
                                                               msgbox("现浇、预制？ 必须作出选择！"),
                                                               msgbox("每个方向的挂篮总数应当在 0 至 5 之间，请重新输入！"),
                                                               msgbox("P1=0 且 P2=0 等同于没有采用挂蓝"),
                                                               msgbox("挂蓝前支点到悬臂端距离(m) 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n q 是非法字符\\n 请检查、修改输入"),
                                                               msgbox("个别输入数据为 0， 请检查是否有误")}));
    const auto p1 = records(".0P1");
    ASSERT_EQ(p1.size(), 19u);
    EXPECT_EQ(p1[0], "Y    ---------- 是否考虑混凝土收缩徐变? (Y=考虑 / N=不考虑)");
    EXPECT_EQ(p1[1], ".500    .700 许可压应力、许可拉应力与标准强度之比");
    EXPECT_EQ(p1[2], "14.00    -1.82  混凝土的许可压应力和许可拉应力( Mpa )");
    EXPECT_EQ(p1[7], ".00023         混凝土收缩应变的终极值");
    EXPECT_EQ(p1[10], " 1     ------ 0 = 全预应力   1 = 部分预应力 A 类  2 = 部分预应力 B 类");
    EXPECT_EQ(p1[12], " 1     ------是否采用挂蓝施工  0 = 未采用  1 = 采用");
    EXPECT_EQ(p1[13], "500.0      挂蓝前支点重(kn)");
    EXPECT_EQ(p1[16], ".0      挂蓝前、后支点距离(m)");
    EXPECT_EQ(p1[17], "1        左行挂篮总数");
    EXPECT_EQ(records(".PRE").size(), 2u + 19 + 1);
}

// Stored design data are shown in the form's patterns and written back as stored where they
// were not edited (the ratio shown .63 stays .625, the strain shown .0002 stays .00023); a
// letter in a box is refused, the box and the stress beside it keep the stored value; an edited
// box is taken from its text.
TEST_F(Dalmetorn, StoredDesignDataIsShownInTheFormsPatternsAndWrittenBackAsStored) {
    structure();
    const std::vector<std::string> stored = {
        "N    ---------- 是否考虑混凝土收缩徐变? (Y=考虑 / N=不考虑)",
        ".625    .700 许可压应力、许可拉应力与标准强度之比",
        "17.50    -1.82  混凝土的许可压应力和许可拉应力( Mpa )",
        ".2500   .0015  预应力钢筋与管道壁间摩擦系数  管道局部偏差影响系数",
        "6.25         单个张拉端锚具变形、钢筋回缩和接缝压缩值之和 (MM)",
        ".0250         预应力钢筋的松弛系数", "1.0000         预应力钢筋的超张拉系数",
        ".00023         混凝土收缩应变的终极值",
        "1.0000         由于水泥品种、减水剂、早强剂等因素对徐变的综合修正系数",
        " 1     ------支架的拆除顺序对结构内力:  0 = 无影响  1 = 有影响",
        " 2     ------ 0 = 全预应力   1 = 部分预应力 A 类  2 = 部分预应力 B 类",
        " 1     ------ 0 = 现浇或砂浆接缝的纵向分块构件   1 = 预制构件",
        " 0     ------是否采用挂蓝施工  0 = 未采用  1 = 采用", ".0      挂蓝前支点重(kn)",
        ".0      挂蓝后支点重(kn)", ".0      挂蓝前支点到悬臂端距离(m)", ".0      挂蓝前、后支点距离(m)",
        "0        左行挂篮总数", "0        右行挂篮总数"};
    file(".0P1", stored);
    const std::string F = "P1_data.";
    auto typed = [&](const std::string& box, const std::string& text, bool enter) {
        return "text " + F + box + " \"" + text + "\"\n" + (enter ? "key " + F + box + " Enter\n" : "");
    };
    auto expect = [&](const std::string& property, const std::string& value) {
        return "expect " + F + property + " \"" + value + "\"\n";
    };
    const Run r = run("click p0.Command1\n" + expect("Text1.Text", ".63") + expect("Text6.Text", "6.3") +
                      expect("Text9.Text", ".0002") + expect("Option1(1).Value", "True") +
                      expect("Option2(2).Value", "True") + expect("Frame6.Visible", "False") +
                      "click " + F + "Command1\n" +
                      typed("Text1", "o.5", true) + expect("Text1.Text", ".63") + expect("Label13(0).Caption", "17.50") +
                      typed("Text1", ".5o", true) + expect("Text1.Text", ".63") +
                      typed("Text9", "3e-4x", false) + "click " + F + "Command1\n" + expect("Text9.Text", ".0002") +
                      expect("Text9.HasFocus", "True") + "click " + F + "Command2\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    const std::string allowed = " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n ";
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{msgbox("许可压应力与设计强度之比" + allowed + "o 是非法字符\\n 请检查、修改输入"),
                                        msgbox("许可压应力与设计强度之比" + allowed + "o 是非法字符\\n 请检查、修改输入"),
                                        msgbox("混凝土收缩应变的终极值" + allowed + "x 是非法字符\\n 请检查、修改输入")}));
    EXPECT_EQ(records(".0P1"), stored);

    const Run edited = run("click p0.Command1\n" + typed("Text9", ".0003", false) + typed("Text6", "6.4", false) +
                           "click " + F + "Command1\nclick " + F + "Command2\n");
    EXPECT_EQ(edited.status, 0) << ::testing::PrintToString(edited.lines);
    std::vector<std::string> expected = stored;
    expected[4] = "6.40         单个张拉端锚具变形、钢筋回缩和接缝压缩值之和 (MM)";
    expected[7] = ".00030         混凝土收缩应变的终极值";
    EXPECT_EQ(records(".0P1"), expected);
}

TEST_F(Dalmetorn, SteelDataWithZonesWrittenAndReloaded) {
    structure();
    const std::string F = "P9_data.";
    auto type = [&](const std::string& box, const std::string& text) {
        return "text " + F + box + " \"" + text + "\"\nkey " + F + box + " Enter\n";
    };
    auto zone = [](int row, const char* a, const char* b, const char* s) {
        const std::string i = "(" + std::to_string(row) + ")";
        return "text P91_data.Text1" + i + " \"" + a + "\"\ntext P91_data.Text2" + i + " \"" + b +
               "\"\ntext P91_data.Text3" + i + " \"" + s + "\"\n";
    };
    file(".0P9", {});   // an empty file: the step is offered, the file named as unusable, nothing shown or chosen
    const Run r = run("click p0.Command4\n"
                      "expect " + F + "Frame3.Visible \"False\"\n"
                      "click " + F + "Command1\n"
                      "click " + F + "Option1(0)\nclick " + F + "Option2(1)\n" +
                      type("Text1", "10") + type("Text2", "3") + type("Text3", "25") + type("Text4", "5") +
                      type("Text5", "6.25") + type("Text6", "1260") + type("Text7", "390") + type("Text8", "1860") +
                      type("Text9", "195000") + type("Text13", "0.4") + type("Text10", "542.5") +
                      type("Text11", "21") + type("Text11", "3") +
                      zone(0, "1", "10", "0.5") + zone(1, "11", "30", "1") + zone(2, "31", "40", "0.5") +
                      "click P91_data.Command1\nclick P91_data.Command2\n"
                      "click " + F + "Command1\n"
                      "click " + F + "Option4(1)\n"
                      "click " + F + "Command1\nclick " + F + "Command2\n"
                      "click p0.Command4\n"
                      "expect " + F + "Text1.Text \"10.\"\n"
                      "expect " + F + "Text11.Text \"3\"\n"
                      "expect " + F + "Option4(1).Value \"True\"\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_EQ(r.starting("MSGBOX"),
              (std::vector<std::string>{msgbox(" 钢筋材料数据文件 " + project + "/A01.0P9 无法使用：\\n 文件只有 0 行，应有 19 行"),
                                        msgbox("箍筋的级号未选择！"), msgbox("区段数不能超过 20 ！"),
                                        msgbox("预应力钢筋种类， 必须作出选择！")}));
    const auto p9 = records(".0P9");
    ASSERT_EQ(p9.size(), 23u);
    EXPECT_EQ(p9[8], "0           -- 抗扭钢筋的级号 --------------------------");
    EXPECT_EQ(p9[19], "1  10  .5    -- 起点截面 终止截面 钢筋间距(m)");
    EXPECT_EQ(p9[22], "1        -- 0 = 钢绞线、钢丝   1 = 精轧螺纹钢筋");
    EXPECT_EQ(qorvi::test::read_file(project + "/p.dat").find("MTM= 0    DT= 0 \r\n") != std::string::npos, true);
}

// Stored steel data come back as stored where they were not edited (a cover of 2.55 cm shown
// 2.6, a distance of 6.25 cm shown 6.3, a force of 12.25 kN shown 12.3); a letter in a box or
// a zone row and a zone count beyond the Integer range are refused, the box back at its value.
TEST_F(Dalmetorn, StoredSteelDataWrittenBackAsStored) {
    structure();
    SteelData steel;
    steel.bending_grade = 2, steel.bending_diameter = 25, steel.top_distance = 5, steel.bottom_distance = 6.25;
    steel.stirrup_grade = 1, steel.stirrup_diameter = 10, steel.stirrup_cover = 2.55;
    steel.tensile_strength = 1260, steel.compressive_strength = 390, steel.standard_strength = 1860;
    steel.modulus = 195000, steel.xi_jy = 0.4, steel.VBAR_FORCE = 12.25, steel.KSTEEL = 1;
    steel.NVZONE = 1, steel.VZ_START[1] = 1, steel.VZ_END[1] = 10, steel.VZ_SPACING[1] = 0.5;
    const std::vector<std::string> stored = steel_data_records(steel);
    file(".0P9", stored);
    const std::string F = "P9_data.", Z = "P91_data.";
    auto entered = [](const std::string& box, const std::string& text) {
        return "text " + box + " \"" + text + "\"\nkey " + box + " Enter\n";
    };
    auto expect = [](const std::string& property, const std::string& value) {
        return "expect " + property + " \"" + value + "\"\n";
    };
    const Run r = run("click p0.Command4\n" + expect(F + "Text2.Text", "2.6") + expect(F + "Text5.Text", "6.3") +
                      expect(F + "Text10.Text", "12.3") + entered(F + "Text2", "2.6x") + expect(F + "Text2.Text", "2.6") +
                      entered(F + "Text11", "40000") + expect(F + "Text11.Text", "1") + "key " + F + "Text11 Enter\n" +
                      "text " + Z + "Text3(0) \".5x\"\nclick " + Z + "Command1\n" + expect(Z + "Text3(0).Text", ".5") +
                      "click " + Z + "Command2\nclick " + F + "Command1\nclick " + F + "Command2\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    const std::string allowed = " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n x 是非法字符\\n 请检查、修改输入";
    EXPECT_EQ(r.starting("MSGBOX"), (std::vector<std::string>{msgbox("箍筋保护层厚度(cm)" + allowed),
                                                               msgbox("竖向预应力钢筋区段数 输入的数超出范围（-32768 至 32767），请重新输入！"),
                                                               msgbox(allowed)}));
    EXPECT_EQ(records(".0P9"), stored);
}


// Every number box of the design and steel data forms, on stored data: a malformed number
// typed and entered is refused (one message each) and never taken for another number; the box
// shows its stored value again and nothing is written.
TEST_F(Dalmetorn, MalformedNumbersAreRefusedInEveryNumberBox) {
    structure();
    file(".0A4", {"TTT  截面"});   // a T girder: the torsion bar box is shown
    DesignData design;
    design.KCREEP = kCreepYes, design.SIGMA_C = 14, design.SIGMA_T = -1.4, design.FMU = 0.25, design.FKAPPA = 0.0015;
    design.DELTA_A = 6, design.RELAX = 0.025, design.OVERTEN = 1, design.EPS_SH = 0.0002, design.CREEP_K = 1;
    const std::vector<std::string> stored_design = design_data_records(design);
    file(".0P1", stored_design);
    SteelData steel;
    steel.bending_grade = 2, steel.bending_diameter = 25, steel.top_distance = 5, steel.bottom_distance = 6;
    steel.stirrup_grade = 1, steel.stirrup_diameter = 10, steel.stirrup_cover = 3, steel.torsion_grade = 1;
    steel.torsion_diameter = 12, steel.tensile_strength = 1260, steel.compressive_strength = 390;
    steel.standard_strength = 1860, steel.modulus = 195000, steel.xi_jy = 0.4, steel.VBAR_FORCE = 500, steel.NVZONE = 1;
    steel.VZ_START[1] = 1, steel.VZ_END[1] = 4, steel.VZ_SPACING[1] = 0.5;
    const std::vector<std::string> stored_steel = steel_data_records(steel);
    file(".0P9", stored_steel);
    const std::vector<std::string> malformed = {"--5", "-", ".", "e5", "*3", "1.2.3", "1e", "3*", "5 6"};
    struct Form {
        std::string open, name;
        std::vector<std::string> boxes;
        std::string close;
    };
    const std::vector<Form> forms = {
        {"click p0.Command1\n", "P1_data", {"Text1", "Text2", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"},
         "close P1_data\n"},
        {"click p0.Command4\n", "P9_data",
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text12", "Text6", "Text7", "Text8", "Text9", "Text13", "Text10", "Text11"},
         "close P9_data\n"},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        std::string script = f.open;
        size_t entries = 0;
        for (const std::string& box : f.boxes) {
            const std::string ref = f.name + "." + box;
            script += "select " + ref + " 0\n";
            for (const std::string& text : malformed) {
                script += "text " + ref + " \"" + text + "\"\nkey " + ref + " Enter\n";
                ++entries;
            }
        }
        const Run r = run(script + f.close);
        EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
        EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
        EXPECT_EQ(r.starting("MSGBOX").size(), entries) << ::testing::PrintToString(r.starting("MSGBOX"));
        EXPECT_EQ(records(".0P1"), stored_design);
        EXPECT_EQ(records(".0P9"), stored_steel);
        EXPECT_FALSE(std::filesystem::exists(project + "/A01.PRE"));
    }
}

// The example T02 (M = 24 elements, NS = 4 supports, 13 tendons planned per girder): every
// whole-number box refuses an empty entry and a fraction, naming its range, and a number outside
// its range; nothing is taken, so nothing is written.
TEST_F(Dalmetorn, WholeNumberBoxesRefuseBlanksFractionsAndNumbersOutsideTheirRange) {
    ASSERT_TRUE(example_t02());
    struct Box {
        std::string ref, name;
        int low, high;
        std::string outside;   // a number outside the range
    };
    struct Form {
        std::string open, close;
        std::vector<Box> boxes;
    };
    const std::vector<Form> forms = {
        {"click p0.Command3\n", "close P5_stage\n",
         {{"P5_stage.Text1", "阶段末天数", 0, 1000, "-1"},
          {"P5_stage.Text2", "新增墩台个数", 0, 4, "-2"},
          {"P5_stage.Text3", "新增主梁节段数", 0, 24, "-1"},
          {"P5_stage.Text6", "集中荷载数", 0, 40, "-3"},
          {"P5_stage.Text7", "集中荷载数", 0, 40, "-1"},
          {"P5_stage.Text8", "钢索根数", 0, 13, "-1"},
          {"P5_stage.Text12", "钢索根数", 0, 13, "-4"}}},
        {"click p0.Command2\n", "close p2_cable\n", {{"p2_cable.Text1", "一片主梁内计划布置的最大钢索数", 0, 1000, "1001"}}},
    };
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(project))
        before[entry.path().filename().string()] = qorvi::test::read_file(entry.path().string());
    for (const Form& f : forms) {
        std::string script = f.open;
        std::vector<std::string> expected;
        for (const Box& b : f.boxes) {
            const std::string range = std::to_string(b.low) + " 至 " + std::to_string(b.high);
            const std::pair<std::string, std::string> entries[] = {
                {" ", b.name + " 未输入数据！请输入一个数！\\n请输入 " + range + " 之间的整数！"},
                {"1.5", b.name + " 此处应输入整数，请检查、修改输入： 1.5\\n请输入 " + range + " 之间的整数！"},
                {b.outside, b.name + " 输入的数超出范围（" + range + "），请重新输入！"},
            };
            for (const auto& [text, message] : entries) {
                script += "text " + b.ref + " \"" + text + "\"\nkey " + b.ref + " Enter\n";
                expected.push_back(msgbox(message));
            }
        }
        const Run r = run(script + f.close);
        EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
        // The messages from the first refusal on (a form may open with a notice).
        std::vector<std::string> shown = r.starting("MSGBOX");
        shown.erase(shown.begin(), std::find(shown.begin(), shown.end(), expected.front()));
        ASSERT_GE(shown.size(), expected.size()) << ::testing::PrintToString(r.lines);
        shown.resize(expected.size());
        EXPECT_EQ(shown, expected);
        for (const auto& entry : std::filesystem::directory_iterator(project)) {
            const std::string name = entry.path().filename().string();
            if (name != "p.dat") {
                EXPECT_EQ(qorvi::test::read_file(entry.path().string()), before[name]) << name;
            }
        }
    }
}

// The example T02 (its bundles split into the project as A01) with each of its step files
// damaged in every way a file gets damaged, and with a count beyond the Integer range or below
// 0: opening the step, walking it and closing it, then the end of input, name the file each
// time, end nothing and write nothing.
TEST_F(Dalmetorn, EveryStepFileDamagedInEveryWayIsNamedAndNothingIsWritten) {
    ASSERT_TRUE(example_t02());
    struct Step {
        std::string extension;
        std::string walk;                             // opens the step, walks it and closes it
        size_t dropped;                               // the record dropped (from 0)
        std::string count;                            // a count record, replaced by the two below
        std::string huge, negative;
        std::vector<std::pair<std::string, std::string>> values;   // a value the form refuses, put in
    };
    const std::vector<Step> steps = {
        {".0P1", "click p0.Command1\nclose P1_data\nclick p0.Command3\nclose P5_stage\n", 4, "0        左行挂篮总数",
         "9999999        左行挂篮总数", "-1        左行挂篮总数",
         {{".2500   .0015  预应力", "-.5   .0015  预应力"}, {".2500   .0015  预应力", ".2500   .9999999  预应力"},
          {"1.0000         预应力钢筋的超张拉系数", "1.5         预应力钢筋的超张拉系数"},
          // The allowable stresses the engines read: beyond any concrete's, or the tension missing.
          {"17.50    -2.10  混凝土", "9999999    -2.10  混凝土"}, {"17.50    -2.10  混凝土", "17.50      混凝土"},
          {"Y    ----------", "Q    ----------"}}},
        {".02P", "click p0.Command2\nclose p2_cable\n", 5, " 13      一片主梁内计划布置的最大钢索数",
         " 9999999      一片主梁内计划布置的最大钢索数", " -13      一片主梁内计划布置的最大钢索数",
         {{" .9998  4.6667", " -.9998  4.6667"}, {" .9998  4.6667", " 9999999  4.6667"},
          {" 13      一片主梁内计划布置的最大钢索数", " 13.5      一片主梁内计划布置的最大钢索数"},
          // An element length of another girder than the project's: the tendons lie elsewhere.
          {" .9998  4.6667", " .9998  4.7667"}}},
        {".05P", "click p0.Command3\nclose P5_stage\n", 3, " 5    5    3 ", " 9999999    5    3 ",
         " -5    5    3 ",
         {{" 0               --- 支架", " 0.5               --- 支架"}, {" 0               --- 支架", " 2               --- 支架"},
          {" 5    5    3 ", " 2q0    5    3 "}, {" 24    5    4    13 ", " 24.5    5    4    13 "},
          {" 90          --- 从上部", " 90.5          --- 从上部"}}},
        {".0P9", "click p0.Command4\nclick P9_data.Command1\nclose P9_data\n", 4,
         "0        -- 按竖向预应力钢筋的布置密度划分的区段数", "9999999        -- 按竖向预应力钢筋的布置密度划分的区段数",
         "-3        -- 按竖向预应力钢筋的布置密度划分的区段数",
         {{"20          -- 纵向抗弯钢筋直径", "20.5          -- 纵向抗弯钢筋直径"},
          {"3.0        -- 箍筋保护层厚度", "9999999        -- 箍筋保护层厚度"},
          {"2             -- 箍筋的级号", "             -- 箍筋的级号"}}},
    };
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(project))
        before[entry.path().filename().string()] = qorvi::test::read_file(entry.path().string());
    for (const Step& step : steps) {
        const std::string path = project + "/A01" + step.extension;
        const std::string good = qorvi::test::read_file(path);
        auto versions = qorvi::test::damaged_versions(good, step.dropped);
        const std::string count = cp936::encode(step.count);
        ASSERT_NE(good.find(count), std::string::npos) << step.extension;
        std::vector<std::pair<std::string, std::string>> replacements = step.values;
        for (const std::string& replaced : {step.huge, step.negative}) replacements.emplace_back(step.count, replaced);
        for (const auto& [from, to] : replacements) {
            std::string bytes = good;
            const std::string was = cp936::encode(from);
            ASSERT_NE(bytes.find(was), std::string::npos) << from;
            versions.emplace_back(to, bytes.replace(bytes.find(was), was.size(), cp936::encode(to)));
        }
        for (const auto& [mode, bytes] : versions) {
            SCOPED_TRACE(step.extension + " " + mode);
            qorvi::test::write_file(path, bytes);
            const Run r = run(step.walk + "click p0.Command5\n");
            EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
            EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
            size_t named = 0;
            for (const std::string& m : r.starting("MSGBOX")) named += m.find(path) != std::string::npos;
            EXPECT_GE(named, step.extension == ".0P1" ? 3u : 2u) << ::testing::PrintToString(r.lines);
            for (const auto& entry : std::filesystem::directory_iterator(project)) {
                const std::string name = entry.path().filename().string();
                if (name == "p.dat") continue;
                const std::string now = qorvi::test::read_file(entry.path().string());
                EXPECT_EQ(now, name == "A01" + step.extension ? bytes : before[name]) << name;
            }
        }
        qorvi::test::write_file(path, good);
    }
}

// The engines' files of T02 changed after the step files that give them: a stage's day and a
// pier's support restraint in .0P5 (the day against .05P, the restraint against what the stages
// give), a tendon's force in .0P2, an ordinate in .YYY. The end of input names the file and the
// first value that differs, and packs and writes nothing.
TEST_F(Dalmetorn, EngineFilesThatDisagreeWithTheirStepFilesAreNamedAtTheEnd) {
    ASSERT_TRUE(example_t02());
    struct Case {
        const char* extension;
        const char* found;   // the first record holding it is changed
        const char* changed;
        std::string named;   // the files and the value that differs
    };
    const std::string stages = " 分阶段施工数据文件 " + project + "/A01.05P 与供计算用的分阶段施工数据文件 " + project + "/A01.0P5 不一致：\\n ";
    const std::string tendons = " 钢索数据文件 " + project + "/A01.02P 与供计算用的钢索数据文件 " + project + "/A01";
    const Case cases[] = {
        {".0P5", " 90          --- 从上部", " 80          --- 从上部", stages + "计算时段  1 的天数在两个文件中不同： 90 与 80"},
        {".0P5", "1    -5.25    2500.0   2500.0   162000.0", "1    -5.25    2500.0   2500.0   16200.0",
         stages + "计算时段  1 墩台  1 支座  1 沿竖轴的约束系数在两个文件中不同： 162000 与 16200"},
        {".0P2", "2125.2  .0  16.8 ", "2125.2  .0  18.8 ", tendons + ".0P2 不一致：\\n 主梁  1 钢索  1 的钢索面积在两个文件中不同： 16.8 与 18.8"},
        {".YYY", "0.4  0.5464  1.1713  1.55 ", "0.4  0.5464  1.1713  1.65 ",
         tendons + ".YYY 不一致：\\n 主梁  1 钢索  1 在控制点  2 的竖座标在两个文件中不同： 1.55 与 1.65"},
    };
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(project))
        before[entry.path().filename().string()] = qorvi::test::read_file(entry.path().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        const std::string path = project + "/A01" + c.extension;
        std::string bytes = before["A01" + std::string(c.extension)];
        const std::string found = cp936::encode(c.found);
        ASSERT_NE(bytes.find(found), std::string::npos);
        qorvi::test::write_file(path, bytes.replace(bytes.find(found), found.size(), cp936::encode(c.changed)));
        const Run r = run("click p0.Command5\n");
        EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
        const std::vector<std::string> shown = r.starting("MSGBOX");
        ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(r.lines);
        EXPECT_NE(shown[0].find(c.named), std::string::npos) << shown[0];
        for (const auto& [name, was] : before) {
            if (name == "p.dat") continue;
            EXPECT_EQ(qorvi::test::read_file(project + "/" + name), name == "A01" + std::string(c.extension) ? bytes : was) << name;
        }
        qorvi::test::write_file(path, before["A01" + std::string(c.extension)]);
    }
}

// A bearing of T02's first pier moved in the stage pier editor: the pier editor writes no file
// of its own, and the stage editor's "返回" writes both stage files from the stages it holds,
// so that the end of input finds them agreeing and packs them.
TEST_F(Dalmetorn, APierChangedReachesBothStageFilesTogether) {
    ASSERT_TRUE(example_t02());
    const std::string editable = qorvi::test::read_file(project + "/A01.05P"), engine = qorvi::test::read_file(project + "/A01.0P5");
    const Run r = run("click p0.Command3\nkey P5_stage.Text1 Enter\nkey P5_stage.Text2 Enter\ntext P6_pile.Text3(0) \"-5\"\n"
                      "click P6_pile.Command4\nclick P6_pile.Command3\nclick P5_stage.Command3\nclick p0.Command5\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    EXPECT_TRUE(r.starting("FAIL").empty()) << ::testing::PrintToString(r.lines);
    // The stage editor's notice on precast girders, and nothing at the end of input.
    const std::vector<std::string> shown = r.starting("MSGBOX");
    ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(r.lines);
    EXPECT_NE(shown[0].find("对于预制 T 梁"), std::string::npos);
    const std::string bundle = qorvi::test::read_file(project + "/A01.PRE");
    for (const auto& [ext, before] : {std::pair{".05P", editable}, std::pair{".0P5", engine}}) {
        const std::string now = qorvi::test::read_file(project + "/A01" + ext);
        EXPECT_NE(now, before) << ext;
        EXPECT_NE(bundle.find(now), std::string::npos) << ext;
    }
    const std::string moved = cp936::encode("1    -5.0    2500.0   2500.0   162000.0");
    EXPECT_EQ(engine.find(moved), std::string::npos);
    EXPECT_NE(qorvi::test::read_file(project + "/A01.0P5").find(moved), std::string::npos);
}

// The form traveller's weights (0 to 5000 kN) and distances (0 to 20 m) in the traveller dialog:
// a value beyond its range is refused at Enter and at 确定, named with its range, and nothing is
// taken; the ends of the ranges are taken and written to .0P1.
TEST_F(Dalmetorn, TravellerValuesAreTakenToTheEndsOfTheirRangesAndRefusedBeyond) {
    structure();
    DesignData design;
    design.KCREEP = kCreepYes, design.SIGMA_C = 14, design.SIGMA_T = -1.4, design.FMU = 0.25, design.FKAPPA = 0.0015;
    design.DELTA_A = 6, design.RELAX = 0.025, design.OVERTEN = 1, design.EPS_SH = 0.0002, design.CREEP_K = 1;
    design.KPARTIAL = 1;
    file(".0P1", design_data_records(design));
    const std::string G = "P11_guanlan.";
    auto box = [&](int j, const std::string& text, bool enter) {
        const std::string ref = G + "Text1(" + std::to_string(j) + ")";
        return "text " + ref + " \"" + text + "\"\n" + (enter ? "key " + ref + " Enter\n" : "");
    };
    const std::string script = "click p0.Command1\nclick P1_data.Option5(1)\n" + box(0, "5000.001", true) +
                               "expect " + G + "Text1(0).Text \".0\"\n" + box(0, "5000", true) + box(1, "-.001", true) +
                               box(1, "1e3", false) + box(2, "20", false) + box(3, "20.001", false) + box(4, "2", false) +
                               box(5, "1", false) + "click " + G + "Command1\n" + box(3, "0", false) + "click " + G +
                               "Command1\n" + box(2, "-5", false) + "click " + G + "Command1\n" + "expect " + G +
                               "Text1(2).Text \"20\"\nclick " + G + "Command2\nclick P1_data.Command1\n";
    const Run r = run(script);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    const auto refused = [](const std::string& name, const std::string& range) {
        return msgbox(name + " 输入的数超出范围（" + range + "），请重新输入！");
    };
    EXPECT_EQ(r.starting("MSGBOX"), (std::vector<std::string>{refused("挂蓝前支点重(kn)", "0 至 5000"),
                                                               refused("挂蓝后支点重(kn)", "0 至 5000"),
                                                               refused("挂蓝前、后支点距离(m)", "0 至 20"),
                                                               msgbox("个别输入数据为 0， 请检查是否有误"),
                                                               refused("挂蓝前支点到悬臂端距离(m)", "0 至 20")}));
    const auto p1 = records(".0P1");
    ASSERT_EQ(p1.size(), 19u);
    EXPECT_EQ(std::vector<std::string>(p1.begin() + 12, p1.end()),
              (std::vector<std::string>{" 1     ------是否采用挂蓝施工  0 = 未采用  1 = 采用", "5000.0      挂蓝前支点重(kn)",
                                        "1000.0      挂蓝后支点重(kn)", "20.0      挂蓝前支点到悬臂端距离(m)",
                                        ".0      挂蓝前、后支点距离(m)", "2        左行挂篮总数", "1        右行挂篮总数"}));
}

// A hand-edited .0P1 (the example T02's) whose traveller values lie at the ends of their
// ranges is taken by the design form, the stage form and the end of input; one beyond is
// refused by each of them, the message naming the file, the record with the value and the
// range, and nothing is written.
TEST_F(Dalmetorn, HandEditedTravellerValuesAreHeldToTheirRangesWhereverTheDesignDataAreRead) {
    ASSERT_TRUE(example_t02());
    const std::string path = project + "/A01.0P1";
    const std::vector<std::string> good = records(".0P1");
    ASSERT_EQ(good.size(), 19u);
    struct Case {
        size_t line;
        const char* value;
        const char* said;   // nothing: taken
    };
    const Case cases[] = {
        {14, "5000.0", nullptr},
        {15, "0", nullptr},
        {16, "20.0", nullptr},
        {17, ".0", nullptr},
        {14, "5000.01", "第 14 行：挂蓝前支点重(kn) 输入的数超出范围（0 至 5000），请重新输入！"},
        {15, "-.5", "第 15 行：挂蓝后支点重(kn) 输入的数超出范围（0 至 5000），请重新输入！"},
        {16, "9999999", "第 16 行：挂蓝前支点到悬臂端距离(m) 输入的数超出范围（0 至 20），请重新输入！"},
        {17, "20.5", "第 17 行：挂蓝前、后支点距离(m) 输入的数超出范围（0 至 20），请重新输入！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.value);
        std::vector<std::string> edited = good;
        std::string& record = edited[c.line - 1];
        record = c.value + record.substr(record.find(' '));
        file(".0P1", edited);
        std::filesystem::remove(project + "/A01.PRE");
        const Run r = run("click p0.Command1\nclose P1_data\nclick p0.Command3\nclose P5_stage\nclick p0.Command5\n");
        EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
        std::vector<std::string> named;
        for (const std::string& m : r.starting("MSGBOX"))
            if (m.find(path) != std::string::npos) named.push_back(m);
        EXPECT_EQ(records(".0P1"), edited);
        if (!c.said) {
            EXPECT_EQ(named, std::vector<std::string>{});
            EXPECT_TRUE(std::filesystem::exists(project + "/A01.PRE"));
            continue;
        }
        const std::string message =
            msgbox(" 预应力计算基本数据文件 " + path + " 无法使用：\\n " + c.said + "\\n " + record);
        EXPECT_EQ(named, std::vector<std::string>(3, message));
        EXPECT_FALSE(std::filesystem::exists(project + "/A01.PRE"));
    }
}

// Saves of dalmetorn killed between their temporary files and their renames (a library the test
// preloads ends the program there): the design data's 确定 (.0P1) and the bundle at 返回
// (.PRE). The next opening of the project (the next start, here) removes what each left, the
// project's files are as before the save, and names like theirs that the suite did not leave
// stay: a writer still alive, a name without a process, another project's, a link (and the
// file it leads to), a file that is no input file's staged copy.
TEST_F(Dalmetorn, SavesKilledAtTheirRenamesLeaveNothingAfterTheNextOpening) {
    structure();
    DesignData design;
    design.KCREEP = kCreepYes, design.SIGMA_C = 14, design.SIGMA_T = -1.4, design.FMU = 0.25, design.FKAPPA = 0.0015;
    design.DELTA_A = 6, design.RELAX = 0.025, design.OVERTEN = 1, design.EPS_SH = 0.0002, design.CREEP_K = 1;
    const std::vector<std::string> stored = design_data_records(design);
    file(".0P1", stored);
    const std::string stopped = program.program / "stopped";
    const auto run_stopped_at = [&](const std::string& pattern, const std::string& script) {
        program.program.write("stopped", "#!/bin/sh\nexport LD_PRELOAD='" STOP_AT_RENAME_LIBRARY "' STOP_AT_RENAME='" + pattern +
                                             "'\nexport ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"\n"
                                             "exec '" + program.executable + "'\n");
        std::filesystem::permissions(stopped, std::filesystem::perms::owner_all);
        return program.program.run(stopped, {.script = script});
    };
    const auto left_by = [&](const std::string& target) {
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(project)) {
            const auto temporary = files::temporary_of(entry.path().filename().string());
            if (temporary && temporary->target_name == target) left.push_back(entry.path().filename().string());
        }
        return left;
    };
    const std::set<std::string> names = [&] {
        std::set<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(project)) all.insert(entry.path().filename().string());
        return all;
    }();

    const auto design_saved = run_stopped_at(".~A01.0P1.*.tmp", "click p0.Command1\nclick P1_data.Command1\n");
    EXPECT_EQ(design_saved.status, 128 + SIGKILL) << design_saved.err;
    const std::vector<std::string> design_left = left_by("A01.0P1");
    ASSERT_EQ(design_left.size(), 1u);
    EXPECT_EQ(records(".0P1"), stored);
    const std::string ended = std::to_string(files::temporary_of(design_left[0])->process);

    const auto bundled = run_stopped_at(".~A01.PRE.*.tmp", "click p0.Command1\nclick P1_data.Command1\nclick P1_data.Command2\n");
    EXPECT_EQ(bundled.status, 128 + SIGKILL) << bundled.err;
    EXPECT_EQ(left_by("A01.0P1"), std::vector<std::string>{});   // gone at this start already
    const std::vector<std::string> bundle_left = left_by("A01.PRE");
    ASSERT_EQ(bundle_left.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(project + "/A01.PRE"));
    const std::vector<std::string> confirmed = records(".0P1");   // the 确定 before the bundle

    const files::TempFolder outside("outside");
    outside.write("A01.0P1", "elsewhere\r\n");
    const std::vector<std::string> kept = {".~A01.0P1." + std::to_string(::getpid()) + ".1.tmp", ".~A01.0P1.notes.tmp",
                                           ".~A02.0P1." + ended + ".1.tmp", "A01.DAT.tmp"};
    for (const std::string& name : kept) qorvi::test::write_file(project + "/" + name, "not the suite's\r\n");
    const std::string link = ".~A01.0P1." + ended + ".9.tmp";
    std::filesystem::create_symlink(outside / "A01.0P1", project + "/" + link);
    qorvi::test::write_file(project + "/A01.0AA.tmp", "staged\r\n");   // the end of input's, cut short

    const Run opened = run("");
    EXPECT_EQ(opened.status, 0) << ::testing::PrintToString(opened.lines);
    std::set<std::string> expected = names;
    expected.insert(kept.begin(), kept.end());
    expected.insert(link);
    expected.insert("p.dat");
    std::set<std::string> now;
    for (const auto& entry : std::filesystem::directory_iterator(project)) now.insert(entry.path().filename().string());
    EXPECT_EQ(now, expected);
    EXPECT_EQ(records(".0P1"), confirmed);
    for (const std::string& name : kept) EXPECT_EQ(qorvi::test::read_file(project + "/" + name), "not the suite's\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(project + "/" + link));
    EXPECT_EQ(outside.read("A01.0P1"), "elsewhere\r\n");
}

}  // namespace
}  // namespace dalmetorn
