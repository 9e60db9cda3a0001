#include "project/stage_agreement.h"

#include <gtest/gtest.h>

#include <string>

#include "project/bundle.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"

namespace project {
namespace {

class StageAgreement : public ::testing::Test {
protected:
    // The example's files, as its bundles split.
    void unpack(const std::string& example) {
        for (const char* bundle : {".000", ".PRE"})
            files::replace_file(folder / (example + bundle),
                                files::read_file(std::string(SUITE_SOURCE_DIR) + "/examples/" + example + bundle));
        ASSERT_TRUE(split_000_bundle(folder.path(), example).empty());
        ASSERT_TRUE(split_pre_bundle(folder.path(), example).empty());
    }
    // The first record of the file that holds `found` with it changed.
    void change(const std::string& file, const std::string& found, const std::string& changed) {
        std::string bytes = files::read_file(folder / file);
        const size_t at = bytes.find(cp936::encode(found));
        ASSERT_NE(at, std::string::npos) << found;
        files::replace_file(folder / file, bytes.replace(at, cp936::encode(found).size(), cp936::encode(changed)));
    }
    std::string message(const std::string& example, const std::string& named) const {
        return " 分阶段施工数据文件 " + folder / (example + ".05P") + " 与供计算用的分阶段施工数据文件 " + folder / (example + ".0P5") +
               " 不一致：\r\n " + named + "\r\n 请进入 [各施工、使用阶段数据输入]，点击 [返回] 保存各阶段数据";
    }

    const files::TempFolder folder{"stages"};
};

// The stage files of every prestressed example agree: piers with their bodies and support rows,
// travellers and their loads, scaffold removal, hollow slabs.
TEST_F(StageAgreement, TheExamplesStageFilesAgree) {
    for (const char* example : {"A01", "CU01", "F03", "Ho1", "T02", "WK"}) {
        SCOPED_TRACE(example);
        unpack(example);
        EXPECT_EQ(stage_files_disagree(folder.path(), example), std::nullopt);
        EXPECT_EQ(engine_files_disagree(folder.path(), example), std::nullopt);
    }
}

// One value of the stage files damaged: the stage, the pier, the bearing or the girder and the
// value are named, .05P's value first. For hollow slabs, each girder of the bridge is compared
// with the tendon girder of its slab (the right edge slab's first girder of Ho1 is girder 23).
TEST_F(StageAgreement, EveryValueBothFilesHoldIsCompared) {
    struct Case {
        const char* example;
        const char* file;
        const char* found;   // the first text holding it is changed
        const char* changed;
        const char* named;   // what the message says differs
    };
    const Case cases[] = {
        {"T02", ".0P5", " 5    5    3    ---", " 5    4    3    ---", "已经完整输入的计算阶段数在两个文件中不同： 5 与 4"},
        {"T02", ".0P5", " 90          ---", " 80          ---", "计算时段  1 的天数在两个文件中不同： 90 与 80"},
        {"T02", ".05P", " 90          ---", " 70          ---", "计算时段  1 的天数在两个文件中不同： 70 与 90"},
        {"T02", ".0P5", " 9  0  1   ---", " 9  .5  1   ---", "计算时段  1 墩台  2 对道路中心的偏心在两个文件中不同： 0 与 .5"},
        {"T02", ".0P5", " 9  0  1   ---", " 9  0  2   ---", "计算时段  1 墩台  2 的首次再次出现在两个文件中不同： 1 与 2"},
        {"T02", ".0P5", "8    -2.625    .0", "8    -2.6    .0", "计算时段  1 墩台  2 支座  2 对墩中偏心在两个文件中不同：-2.625 与-2.6"},
        {"T02", ".0P5", "8    -2.625    .0", "9    -2.625    .0", "计算时段  1 墩台  2 支座  2 的截面号在两个文件中不同： 8 与 9"},
        {"T02", ".0P5", " 10  1  0     ----", " 10  0  0     ----", "计算时段  1 墩台  2 的支座类型在两个文件中不同： 1 与 0"},
        {"T02", ".0P5", " 10  1  0     ----", " 10  1  1     ----", "计算时段  1 墩台  2 的支座个数在两个文件中不同： 10 与 9"},
        {"T02", ".0P5", "1  2  3  4  5  6  7  8  9  ", "1  2  3  4  5  6  7  8  8  ",
         "计算时段  1 主梁  1 新增钢索  9 的编号在两个文件中不同： 9 与 8"},
        {"T02", ".0P5", "90  90  90  90  90  90  90  90  90  90  ", "90  90  90  90  90  90  90  90  90  80  ",
         "计算时段  1 新增主梁节段  10 的混凝土龄期在两个文件中不同： 90 与 80"},
        {"T02", ".0P5", "1    -5.25    2500.0   2500.0", "1    -5.25    2625.0   2500.0",
         "计算时段  1 墩台  1 支座  1 沿纵轴的约束系数在两个文件中不同： 2500 与 2625"},
        {"T02", ".0P5", "8    -5.25    .0   2693.913   174565.59", "8    -5.25    .0   2693.913   175000.0",
         "计算时段  1 墩台  2 支座  1 沿竖轴的约束系数在两个文件中不同： 174565.58994 与 175000"},
        {"T02", ".05P", ".3  .25  .042  ", ".3  .25  .05  ", "计算时段  1 墩台  1 支座  1 沿纵轴的约束系数在两个文件中不同： 2100 与 2500"},
        {"T02", ".05P", "(KBERINGSLIDE(i,j,1,K),j=1,KBERINGNUMBER(i,K)\r\n0  0", "(KBERINGSLIDE(i,j,1,K),j=1,KBERINGNUMBER(i,K)\r\n1  0",
         "计算时段  1 墩台  1 支座  1 沿横轴的约束系数在两个文件中不同： 0 与 2500"},
        {"T02", ".0P5", "本阶段施加二期恒载", "********************", "计算时段  3 是否施加二期恒载在两个文件中不同： 1 与 0"},
        {"Ho1", ".05P", " 6        --- 主梁 5 新增钢索根数  以下为新增钢索编号\r\n1  2  3  4  5  6  ",
         " 6        --- 主梁 5 新增钢索根数  以下为新增钢索编号\r\n1  2  3  4  5  7  ", "计算时段  1 主梁  23 新增钢索  6 的编号在两个文件中不同： 7 与 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        unpack(c.example);
        change(c.example + std::string(c.file), c.found, c.changed);
        EXPECT_EQ(stage_files_disagree(folder.path(), c.example), message(c.example, c.named));
        EXPECT_EQ(engine_files_disagree(folder.path(), c.example), message(c.example, c.named));
    }
    // An engines' stage file cut short is named; without one the stages were never saved.
    unpack("T02");
    const std::string engine = files::read_file(folder / "T02.0P5");
    size_t end = 0;
    for (int n = 0; n < 4; ++n) end = engine.find('\n', end) + 1;
    files::replace_file(folder / "T02.0P5", engine.substr(0, end));
    EXPECT_EQ(stage_files_disagree(folder.path(), "T02"), message("T02", "文件不能读出：文件在第 5 行之前结束"));
    files::delete_file(folder / "T02.0P5");
    EXPECT_EQ(stage_files_disagree(folder.path(), "T02"), std::nullopt);
}

// The copies .0P5 makes of other files, each compared with its source: the pier body of the
// pier element file .001 for every stage that lists the pier (T02's pier 2 given a larger
// column in the structure input, or a copy edited by hand), and the traveller loads derived
// from the design data .0P1 (A01: travellers of 600 kN front and 200 kN rear on three girders,
// the front support 6 m behind the cantilever end and the rear one 5 m further, each scaled to
// its web's radius on the curved girder: a weight or a support distance changed after the
// stages were saved, or a load edited by hand).
// The source file is named with the stage, the pier or load, and both values, the source's first.
TEST_F(StageAgreement, EveryCopyIsComparedWithItsSource) {
    struct Case {
        const char* example;
        const char* file;      // the file changed: the first text holding `found`
        const char* found;
        const char* changed;
        const char* source;    // the source named
        const char* named;
    };
    const Case cases[] = {
        {"T02", ".001", "    1.0       3.08       .143", "    1.0       3.52       .143", ".001",
         "计算时段  1 墩台  2 的墩身第 8 行第 2 个数在两个文件中不同： 3.52 与 3.08"},
        {"T02", ".001", "    6.0       3.08       .78 ", "    6.0       3.08       .9 ", ".001",
         "计算时段  1 墩台  2 的墩身第 9 行第 3 个数在两个文件中不同： .9 与 .78"},
        {"T02", ".0P5", "    1.0       3.08       .143", "    1.5       3.08       .143", ".001",
         "计算时段  1 墩台  2 的墩身第 8 行第 1 个数在两个文件中不同： 1 与 1.5"},
        {"T02", ".0P5", " 2    ---- 墩身单元数", " 1    ---- 墩身单元数", ".001",
         "计算时段  1 墩台  2 的墩身第 4 行第 1 个数在两个文件中不同： 2 与 1"},
        {"A01", ".0P1", "600.0      挂蓝前支点重", "5000.0      挂蓝前支点重", ".0P1",
         "计算时段  2 挂篮荷载  1 的大小在两个文件中不同： 1666.66666666667 与 200"},
        {"A01", ".0P1", "200.0      挂蓝后支点重", "300.0      挂蓝后支点重", ".0P1",
         "计算时段  2 挂篮荷载  2 的大小在两个文件中不同： 100 与 66.667"},
        {"A01", ".0P1", " 1     ------是否采用挂蓝施工", " 0     ------是否采用挂蓝施工", ".0P1",
         "是否采用挂蓝施工在两个文件中不同： 0 与 1"},
        {"A01", ".0P5", "43.136   1.0  66.667", "43.136   1.0  66.7", ".0P1",
         "计算时段  2 挂篮荷载  2 的大小在两个文件中不同： 66.6666666666667 与 66.7"},
        {"A01", ".0P1", "6.0      挂蓝前支点到悬臂端距离", "7.0      挂蓝前支点到悬臂端距离", ".0P1",
         "计算时段  2 挂篮荷载  1 的到起点距离在两个文件中不同： 39.101702400096 与 38.093"},
        {"A01", ".0P1", "5.0      挂蓝前、后支点距离", "4.0      挂蓝前、后支点距离", ".0P1",
         "计算时段  2 挂篮荷载  2 的到起点距离在两个文件中不同： 42.1274177144229 与 43.136"},
        {"A01", ".0P5", "43.136   1.0  66.667", "43.2   1.0  66.667", ".0P1",
         "计算时段  2 挂篮荷载  2 的到起点距离在两个文件中不同： 43.1359894858652 与 43.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        unpack(c.example);
        change(c.example + std::string(c.file), c.found, c.changed);
        const std::string kind = c.source == std::string(".001") ? " 结构数据文件 " : " 预应力计算基本数据文件 ";
        const std::string expected = kind + folder / (c.example + std::string(c.source)) + " 与供计算用的分阶段施工数据文件 " +
                                     folder / (c.example + std::string(".0P5")) + " 不一致：\r\n " + c.named +
                                     "\r\n 请进入 [各施工、使用阶段数据输入]，点击 [返回] 保存各阶段数据";
        EXPECT_EQ(stage_files_disagree(folder.path(), c.example), expected);
        EXPECT_EQ(engine_files_disagree(folder.path(), c.example), expected);
    }
}

// A concentrated vertical load of the first stage, as the stage editor writes it to both files
// (the engines' file with a caption before the rows): each of its values is compared.
TEST_F(StageAgreement, ConcentratedVerticalLoadsAreCompared) {
    const std::string none = " 0          --- 本计算时段新增或撤消的集中竖向荷载数";
    const std::string one = " 1          --- 本计算时段新增或撤消的集中竖向荷载数\r\n";
    const std::string caption = " 到起点距离m 主梁号 大小(kn)\r\n";
    struct Case {
        const char* engine_row;   // the row of .0P5 (.05P holds "10.0   1.0  100.0")
        const char* named;        // nothing: they agree
    };
    const Case cases[] = {
        {"10.0   1.0  100.0", nullptr},
        {"12.0   1.0  100.0", "计算时段  1 集中竖向荷载  1 的到起点距离在两个文件中不同： 10 与 12"},
        {"10.0   2.0  100.0", "计算时段  1 集中竖向荷载  1 的主梁号在两个文件中不同： 1 与 2"},
        {"10.0   1.0  90.0", "计算时段  1 集中竖向荷载  1 的大小在两个文件中不同： 100 与 90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine_row);
        unpack("T02");
        change("T02.05P", none, one + "10.0   1.0  100.0");
        change("T02.0P5", none, one + caption + c.engine_row);
        if (!c.named) {
            EXPECT_EQ(stage_files_disagree(folder.path(), "T02"), std::nullopt);
            continue;
        }
        EXPECT_EQ(stage_files_disagree(folder.path(), "T02"), message("T02", c.named));
    }
}

}  // namespace
}  // namespace project
