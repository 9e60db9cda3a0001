// Saving the stage input: the reports of tendons and segments installed never or more than
// once, the questions before an incomplete save, and the files and bundle written.
#include <gtest/gtest.h>

#include <algorithm>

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

// The disk full at each write of the save: at the first stage file, at the second, and at the
// bundle once both are in place. The two stage files stay together, the last save's or the
// new, and the message says which the project holds.
TEST_F(StageSave, DiskFullAtEveryWrite) {
    s.KDECK = 1, s.NSTAGE = 2;
    s.DAY(1) = 80, s.DAY(2) = 120;
    qorvi::test::MessageCapture messages;
    ASSERT_TRUE(save_stage_input(d, s, piers));
    messages.take();
    const std::string old05 = folder.read("A01.05P"), old0p5 = folder.read("A01.0P5"), old_pre = folder.read("A01.PRE");
    s.DAY(1) = 90;
    ASSERT_TRUE(save_stage_input(d, s, piers));
    messages.take();
    const std::string new05 = folder.read("A01.05P"), new0p5 = folder.read("A01.0P5");
    ASSERT_NE(new05, old05);
    ASSERT_NE(new0p5, old0p5);
    const size_t smaller = std::min(new05.size(), new0p5.size()), larger = std::max(new05.size(), new0p5.size());
    ASSERT_LT(larger, old_pre.size());
    struct Case {
        const char* what;
        size_t room;
        bool stage_files_new;
    };
    const Case cases[] = {
        {"full at the first stage file", smaller - 1, false},
        {"full at the second stage file", larger - 1, false},
        {"full at the bundle", old_pre.size() - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.DAY(1) = 80;
        ASSERT_TRUE(save_stage_input(d, s, piers));
        messages.take();
        s.DAY(1) = 90;
        const std::set<std::string> names = folder.names();
        bool saved = false;
        {
            files::FileSizeLimit full(c.room);
            saved = save_stage_input(d, s, piers);
        }
        EXPECT_EQ(saved, c.stage_files_new);
        EXPECT_EQ(folder.read("A01.05P"), c.stage_files_new ? new05 : old05);
        EXPECT_EQ(folder.read("A01.0P5"), c.stage_files_new ? new0p5 : old0p5);
        EXPECT_EQ(folder.read("A01.PRE"), old_pre);
        EXPECT_EQ(folder.names(), names);   // nothing left behind
        // After the reports of the installs: the failure, then what the project holds.
        std::vector<std::string> shown = dalmetorn::test::shown(messages);
        shown.erase(shown.begin(), std::find_if(shown.begin(), shown.end(), [](const std::string& m) { return !m.starts_with("至第"); }));
        ASSERT_EQ(shown.size(), c.stage_files_new ? 2u : 1u) << ::testing::PrintToString(shown);
        EXPECT_EQ(shown.front().rfind(c.stage_files_new ? " 数据文件 " : " 阶段数据文件无法写入，原有文件未改变：", 0), 0u) << shown.front();
        if (c.stage_files_new) {
            EXPECT_EQ(shown.back(), " 分阶段施工数据文件 A01.05P 和 A01.0P5 已经保存；预应力数据文件 A01.PRE 未更新，仍是上次保存的内容；下次打开该工程时，将询问是否用这两个文件更新它。");
        }
    }
}

}  // namespace
}  // namespace dalmetorn::stages
