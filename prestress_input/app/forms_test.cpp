// dalmetorn as the user meets it: the start form, the design data form and the steel data
// forms run under the script desktop in a temporary program folder with GuestTitle and a
// project.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "project/records.h"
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
    static std::string msgbox(const std::string& text) { return "MSGBOX dalmetorn | " + text + " | ok"; }
    // A box project: four elements, two girders, girder concrete grade 40.
    void structure() const {
        file(".0AA", {" 总体数据", " 4       ---- M", " 2  NS", " 1", " 2", " 1", " 1   NTS", " 2       ---- NG"});
        file(".0A6", {"  DP      DG   MBCG", " 1.5  2.0  40  0  0"});
        file(".0A4", {"BOX  截面"});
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
    EXPECT_EQ(shown[1], msgbox("各施工、使用阶段数据尚未输入！"));
    EXPECT_EQ(records(".PRE").size(), 3u + 1 + 3 + 3 + 1);
    EXPECT_EQ(qorvi::test::read_file(project + "/p.dat"), "FileName=A01\r\nFilePath=" + project + "\r\n");
}

TEST_F(Dalmetorn, DesignDataEnteredAndWritten) {
    structure();
    const std::string F = "P1_data.";
    auto type = [&](const std::string& box, const std::string& text) {
        return "text " + F + box + " \"" + text + "\"\nkey " + F + box + " Enter\n";
    };
    // The traveller description: a seventh traveller refused, P1 = P2 = 0 and a zero Z2 noted.
    const std::string G = "P11_guanlan.";
    auto box = [&](int j, const std::string& text) {
        return "text " + G + "Text1(" + std::to_string(j) + ") \"" + text + "\"\n";
    };
    const std::string traveller = "expect " + G + "Text1(0).Text \"\"\n" + box(0, "0") + "key " + G + "Text1(0) Enter\n" +
                                  box(1, "0") + box(4, "6") + box(5, "1") + "click " + G + "Command1\n" + box(4, "1") +
                                  "click " + G + "Command1\n" + box(0, "500") + box(1, "300") + box(2, "2") +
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

TEST_F(Dalmetorn, StoredDesignDataIsShownInTheFormsPatternsAndWrittenBack) {
    structure();
    file(".0P1", {"N    ---------- 是否考虑混凝土收缩徐变? (Y=考虑 / N=不考虑)",
                  ".625    .700 许可压应力、许可拉应力与标准强度之比",
                  "17.50    -1.82  混凝土的许可压应力和许可拉应力( Mpa )",
                  ".2500   .0015  预应力钢筋与管道壁间摩擦系数  管道局部偏差影响系数",
                  "6.00         单个张拉端锚具变形、钢筋回缩和接缝压缩值之和 (MM)",
                  ".0250         预应力钢筋的松弛系数", "1.0000         预应力钢筋的超张拉系数",
                  ".00023         混凝土收缩应变的终极值",
                  "1.0000         由于水泥品种、减水剂、早强剂等因素对徐变的综合修正系数",
                  " 1     ------支架的拆除顺序对结构内力:  0 = 无影响  1 = 有影响",
                  " 2     ------ 0 = 全预应力   1 = 部分预应力 A 类  2 = 部分预应力 B 类",
                  " 1     ------ 0 = 现浇或砂浆接缝的纵向分块构件   1 = 预制构件",
                  " 0     ------是否采用挂蓝施工  0 = 未采用  1 = 采用", ".0      挂蓝前支点重(kn)",
                  ".0      挂蓝后支点重(kn)", ".0      挂蓝前支点到悬臂端距离(m)", ".0      挂蓝前、后支点距离(m)",
                  "0        左行挂篮总数", "0        右行挂篮总数"});
    const std::string F = "P1_data.";
    const Run r = run("click p0.Command1\n"
                      "expect " + F + "Text1.Text \".63\"\n"       // 17.5 / 28 = 0.625
                      "expect " + F + "Text9.Text \".0002\"\n"
                      "expect " + F + "Option1(1).Value \"True\"\n"
                      "expect " + F + "Option2(2).Value \"True\"\n"
                      "expect " + F + "Frame6.Visible \"False\"\n"
                      "click " + F + "Command1\nclick " + F + "Command2\n");
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.lines);
    const auto p1 = records(".0P1");
    EXPECT_EQ(p1[0], "N    ---------- 是否考虑混凝土收缩徐变? (Y=考虑 / N=不考虑)");
    EXPECT_EQ(p1[1], ".630    .700 许可压应力、许可拉应力与标准强度之比");
    EXPECT_EQ(p1[7], ".00020         混凝土收缩应变的终极值");
    EXPECT_EQ(p1[10].substr(0, 3), " 2 ");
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
    file(".0P9", {});   // an empty file: the step is offered, nothing is chosen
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
    EXPECT_EQ(r.starting("MSGBOX"), (std::vector<std::string>{msgbox("箍筋的级号未选择！"), msgbox("区段数不能超过 20 ！")}));
    const auto p9 = records(".0P9");
    ASSERT_EQ(p9.size(), 23u);
    EXPECT_EQ(p9[8], "0           -- 抗扭钢筋的级号 --------------------------");
    EXPECT_EQ(p9[19], "1  10  .5    -- 起点截面 终止截面 钢筋间距(m)");
    EXPECT_EQ(p9[22], "1        -- 0 = 钢绞线、钢丝   1 = 精轧螺纹钢筋");
    EXPECT_EQ(qorvi::test::read_file(project + "/p.dat").find("MTM= 0    DT= 0 \r\n") != std::string::npos, true);
}

}  // namespace
}  // namespace dalmetorn
