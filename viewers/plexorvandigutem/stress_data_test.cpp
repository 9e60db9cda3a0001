#include "viewers/plexorvandigutem/stress_data.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"
#include "runtime/text/textfile.h"

namespace plexorvandigutem {
namespace {

// A report of one construction stage of two girders; girder 1 has three section blocks, the
// last two at one anchorage node.
const char* const kConstructionReport =
    " 混凝土的轴心抗压强度标准值   fck=   26.8000 (Mpa)\n"
    " 混凝土的轴心抗拉强度标准值   ftk=   -2.4000 (Mpa)\n"
    "\n"
    "@@@@@@@@@@@ 计算时段  1 (施工阶段) 应力检算 @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
    "    主梁   1  ======\n"
    "   截面    到梁顶距离     最小正应力    最大正应力     最小主应力     最大主应力\n"
    "            (M)\n"
    "     1        0.0000        1.0000        2.0000       -0.1000        2.1000\n"
    "              0.5000        1.1000        2.2000       -0.2000        2.3000\n"
    "              1.0000        1.2000        2.4000       -0.3000        2.5000\n"
    "\n"
    "   截面    到梁顶距离     最小正应力    最大正应力     最小主应力     最大主应力\n"
    "            (M)\n"
    "     2        0.0000        3.0000        4.0000       -1.1000        4.1000\n"
    "              0.5000        3.1000        4.2000       -1.2000        4.3000\n"
    "              1.0000        3.2000        4.4000       -1.3000        4.5000\n"
    "\n"
    "   截面    到梁顶距离     最小正应力    最大正应力     最小主应力     最大主应力\n"
    "            (M)\n"
    "     2        0.0000        5.0000        6.0000       -2.1000        6.1000\n"
    "              0.5000        5.1000        6.2000       -2.2000        6.3000\n"
    "              1.0000        5.2000        6.4000       -2.3000        6.5000\n"
    "\n"
    "\n"
    " 本主梁   1 没有超限应力。\n"
    "    主梁   2  ======\n";

// The read-out's zones: half an element either side of a node, none beyond the girder's ends;
// the check sections at a node, both sides of an anchorage node, none where no section is.
TEST(ReadOut, ZonesOfNodesAndTheirCheckSections) {
    StressProject p;
    p.M = 2;
    p.LL.redim(0, 2);
    p.LL(1) = 4;
    p.LL(2) = 6;
    p.XNODE.redim(0, 3);
    p.XNODE(2) = 4;
    p.XNODE(3) = 10;
    struct ZoneCase {
        int16_t node;
        double from, to;
    };
    for (const ZoneCase& c : {ZoneCase{1, 0, 2}, ZoneCase{2, 2, 7}, ZoneCase{3, 7, 10}}) {
        const Zone z = node_zone(p, c.node);
        EXPECT_EQ(z.from, c.from) << c.node;
        EXPECT_EQ(z.to, c.to) << c.node;
    }
    vb::Array<int16_t> SECNODE;
    SECNODE.redim(0, 5);
    const int16_t nodes[] = {1, 2, 2, 3, 3};
    for (int i = 1; i <= 5; ++i) SECNODE(i) = nodes[i - 1];
    struct SideCase {
        int32_t count;
        int16_t node;
        int32_t left, right;
    };
    const SideCase sides[] = {{5, 1, 1, 1}, {5, 2, 2, 3}, {5, 3, 4, 5}, {4, 3, 4, 4}, {5, 7, 0, 0}, {0, 1, 0, 0}};
    for (const SideCase& c : sides) {
        const SidesAtNode s = sides_at_node(SECNODE, c.count, c.node);
        EXPECT_EQ(s.left, c.left) << c.count << " " << c.node;
        EXPECT_EQ(s.right, c.right) << c.count << " " << c.node;
    }
}

class StressFiles : public ::testing::Test {
protected:
    void put(const std::string& name, const std::string& utf8) const { folder.write(name, cp936::encode(utf8)); }
    std::string path(const std::string& name) const { return folder / name; }
    const files::TempFolder folder{"plexorvandigutem"};
};

TEST_F(StressFiles, ConstructionRowsKeepBothSidesOfANodeAndStopAtTheirRoom) {
    put("A.AU2", kConstructionReport);
    const ReportRows all = read_report_rows(path("a.au2"), 1, 1, false, 5);
    ASSERT_EQ(all.rows.size(), 3u);
    EXPECT_FALSE(all.cut);
    EXPECT_EQ(all.rows[1].node, 2);
    EXPECT_EQ(all.rows[2].node, 2);
    const LevelStresses& top = all.rows[2].level[1];
    EXPECT_EQ(top.SKC, 5.0);
    EXPECT_EQ(top.SPT, -2.1);
    EXPECT_EQ(top.SPC, 6.1);
    EXPECT_EQ(all.rows[2].level[3].SKC, 5.2);
    EXPECT_EQ(all.rows[2].level[3].SPC, 6.5);

    // Room for two rows: the third is not read, and the cut is told.
    const ReportRows cut = read_report_rows(path("a.au2"), 1, 1, false, 2);
    EXPECT_EQ(cut.rows.size(), 2u);
    EXPECT_TRUE(cut.cut);
    // A girder without section blocks, a stage beyond the file: no rows.
    EXPECT_TRUE(read_report_rows(path("a.au2"), 1, 2, false, 5).rows.empty());
    EXPECT_TRUE(read_report_rows(path("a.au2"), 2, 1, false, 5).rows.empty());

    const ReportStrengths s = read_report_strengths(path("a.au2"), true);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.compression, 26.8);
    EXPECT_EQ(s.tension, -2.4);
    EXPECT_EQ(s.last16, "   26.8000 (Mpa)");
    EXPECT_FALSE(read_report_strengths(path("a.au2"), false).found);
}

// Missing files, blocks that are not there and counts beyond the room give a message that names
// the file; nothing is read past it.
TEST_F(StressFiles, MissingOrShortResultsGiveAMessage) {
    put("A.AU3",
        "使用荷载标准值组合和预加力效应叠加应力包络图\n\n"
        "@@@@@@@@@@@ 计算时段  4 (使用阶段) 应力检算 @@@@@@@@@@@@@\n\n"
        "    主梁   1\n IANN:\n     2\n (IIII(I),I=1,IANN)\n     1     2\n\n"
        "        STMAX        STMIN        SZMAX        SZMIN        SBMAX        SBMIN\n"
        " .100000E+01 .200000E+01 .300000E+01 .400000E+01 .500000E+01 .600000E+01\n");
    put("A.AU1", "@@@@@@@@@@@ 计算时段  4 (使用阶段) 应力检算 @@@@@@@@@@@@@\n\n    主梁   1\n"
                 "截面 距梁顶 短效正拉 长效正拉 预正拉  预正压 短预主拉 短预主压 标预主压 标正压\n");
    struct Case {
        const char* what;
        std::function<void()> read;
        std::string message;
    };
    const Case cases[] = {
        {"missing file", [&] { read_extremes(path("B.au3"), 4, 3, 1, 9); }, "文件未找到：" + path("B.au3")},
        {"stage beyond", [&] { read_extremes(path("A.au3"), 5, 3, 1, 9); },
         "文件 " + path("A.au3") + " 中没有第 5 阶段第 1 个主梁的应力检算结果"},
        {"count beyond the room", [&] { read_extremes(path("A.au3"), 4, 3, 1, 1); },
         "文件 " + path("A.au3") + " 中第 4 阶段第 1 个主梁的截面数 2 超过 1 个"},
        {"rows missing", [&] { read_extremes(path("A.au3"), 4, 3, 1, 9); }, "输入超出文件尾：" + path("A.AU3")},
        {"block cut short", [&] { read_service_table(path("A.au1"), 4, 3, 1, 3); },
         "输入超出文件尾：" + path("A.AU1")},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.what;
        } catch (const vb::FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

}  // namespace
}  // namespace plexorvandigutem
