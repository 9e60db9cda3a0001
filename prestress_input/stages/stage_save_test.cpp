// Saving the stage input: the reports of tendons and segments installed never or more than
// once, the questions before an incomplete save, and the files and bundle written.
#include <gtest/gtest.h>

#include "prestress_input/core/test_support.h"
#include "prestress_input/stages/stage_save.h"
#include "runtime/files/temp_folder.h"

namespace dalmetorn::stages {
namespace {

// Four segments, two girders of 7 and 2 tendons; two of three stages complete.
class StageSave : public ::testing::Test {
protected:
    StageSave() {
        d.ProjectFolder = folder.path();
        d.MainName = "A01";
        d.M = 4, d.NG = 2, d.NS = 1, d.SECTION = "BOX";
        d.G_NUMBER.redim(1, 2);
        d.G_NUMBER(1) = 1, d.G_NUMBER(2) = 2;
        d.tendons.NTENMAX = 7;
        d.tendons.size(7, 2);
        d.tendons.NTEN(1) = 7, d.tendons.NTEN(2) = 2;
        s.size({.stages = 8, .elements = 4, .piers = 1, .girders = 2, .tendons = 7});
        s.NSTAGE = 3, s.NDONE = 2;
        install(1, 1, {1, 2}), install(1, 2, {4});
        install(2, 1, {1, 2}), install(2, 2, {2});
        s.NSEG(1) = 2, s.KSEG(1, 1) = 1, s.KSEG(2, 1) = 2;
        s.NSEG(2) = 1, s.KSEG(1, 2) = 2;
    }

    void install(int jg, int ks, std::vector<int16_t> tendons) {
        s.NCIN(jg, ks) = static_cast<int16_t>(tendons.size());
        for (size_t n = 0; n < tendons.size(); ++n) s.KCIN(static_cast<int>(n + 1), jg, ks) = tendons[n];
    }

    files::TempFolder folder{"dalmetorn"};
    PrestressData d;
    StageData s;
    StructurePiers piers;
};

TEST_F(StageSave, ReportsAskAndWrite) {
    const std::string question = "\n\n是否决定暂时停止输入、保存已有数据？  ";
    const std::vector<std::string> reports = {
        "至第  2 阶段，主梁 1 的下述钢索未被安装：\n 3  5-7 ",
        "至第  2 阶段，主梁 2 的下述钢索被重复安装：\n 2 ",
        "至第  2 阶段，主梁下述主梁节段未被安装：\n 3-4 ",
        "至第  2 阶段，主梁下述主梁节段被重复安装：\n 2 ",
    };
    qorvi::test::MessageCapture messages;
    ASSERT_TRUE(save_stage_input(d, s, piers));
    std::vector<std::string> expected = reports;
    expected.push_back("提醒：   桥面恒载尚未安装！" + question);
    EXPECT_EQ(dalmetorn::test::shown(messages), expected);
    EXPECT_FALSE(folder.read("A01.05P").empty());
    EXPECT_FALSE(folder.read("A01.0P5").empty());
    EXPECT_NE(folder.read("A01.PRE").find("A01.0P5"), std::string::npos);

    s.KDECK = 1;
    ASSERT_TRUE(save_stage_input(d, s, piers));
    expected.back() = "提醒：   第 3 计算阶段的数据输入尚未完成。" + question;
    EXPECT_EQ(dalmetorn::test::shown(messages), expected);
}

}  // namespace
}  // namespace dalmetorn::stages
