// The stage files: the empty stage and a bridge with piers, removed supports, a rigid joint,
// scaffolds and a form traveller, byte for byte; written, read back and written again; the
// reader's handling of older layouts, changed structures and files it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "prestress_input/core/test_support.h"
#include "prestress_input/stages/pier_files.h"
#include "prestress_input/stages/stage_files.h"
#include "prestress_input/stages/stage_save.h"
#include "project/records.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"

namespace dalmetorn::stages {
namespace {

std::string fixture(const std::string& name) {
    return qorvi::test::read_file(std::string(SUITE_SOURCE_DIR) + "/prestress_input/stages/testdata/" + name);
}

std::string encoded(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += cp936::encode(line) + "\r\n";
    return bytes;
}

// A box girder of four 10 m elements on two girders, piers at sections 3 (one column) and 5
// (shape 8, three columns), plan radius 100 m, web offsets -1.5 and 1.5 in .002.
class StageFiles : public ::testing::Test {
protected:
    StageFiles() {
        d.ProjectFolder = folder.path();
        d.MainName = "A01";
        d.M = 4, d.NG = 2, d.NS = 2, d.SECTION = "BOX";
        for (auto* a : {&d.XNODE, &d.RR0}) a->redim(1, 5);
        d.KTS.redim(1, 5);
        for (int i = 1; i <= 5; ++i) d.XNODE(i) = 10.0 * (i - 1), d.RR0(i) = 100, d.KTS(i) = 1;
        d.tendons.NTENMAX = 3;
        d.tendons.size(3, 2);
        d.tendons.NTEN(1) = 3, d.tendons.NTEN(2) = 2;
        folder.write("A01.0A9", fixture("A01.0A9"));
        folder.write("A01.001", fixture("A01.001"));
        folder.write("A01.002", fixture("A01.002"));
        read_pier_file(*project_records(d, ".0A9"), d.NS, piers);
        read_pier_columns(*project_records(d, ".001"), piers);
    }

    void size(int16_t stages) {
        s.NSTAGE = stages;
        s.size({.stages = static_cast<int16_t>(stages + kExtraStages), .elements = d.M, .piers = d.NS, .girders = d.NG,
                .tendons = d.tendons.NTENMAX, .left = d.design.NLbsk, .right = d.design.NRbsk});
    }

    // Two stages: the single-column pier with two plate bearings, then again with one of them;
    // the three-column pier rigidly joined; segments, loads, tendons, scaffold, a traveller.
    void two_stages() {
        d.design.KSCAFFOLD = 1, d.design.KGUALAN = 1;
        d.design.GL_P1 = 600, d.design.GL_P2 = 400, d.design.GL_Z1 = 2, d.design.GL_Z2 = 4;
        d.design.NLbsk = 1, d.design.NRbsk = 0;
        size(2);
        s.NDONE = 2, s.KDECK = 2;
        s.DAY(1) = 30, s.DAY(2) = 60;
        s.NDT(1) = 1, s.NDT(2) = 2;
        bearing_pier(1, 1, {-0.8, 0.8});
        bearing_pier(1, 2, {0.8});
        s.KPILESECT(2, 2) = 5, s.KPILETYPE(2, 2) = 8, s.KPILEECCENT(2, 2) = 0;
        s.KPILEDATA(2, 1, 2) = 3, s.COLDIST(2, 1, 2) = 2, s.COLDIST(2, 2, 2) = 2;
        s.KBERINGTYPE(2, 2) = kRigidJoint, s.KBERINGNUMBER(2, 2) = 3;
        for (int j = 1; j <= 3; ++j) s.KBERINGSECTION(2, j, 2) = 5, s.KBERINGSLIDE(2, j, 2, 2) = 1;
        for (int c = 1; c <= 3; ++c) s.COLBEAR(2, c, 1, 2) = static_cast<int16_t>(c), s.COLBEAR(2, c, 2, 2) = 1;
        s.NSEG(1) = 2, s.KSEG(1, 1) = 1, s.KSEG(2, 1) = 2, s.AGE(1, 1) = 7, s.AGE(2, 1) = 3;
        s.NSEG(2) = 2, s.KSEG(1, 2) = 3, s.KSEG(2, 2) = 4, s.AGE(1, 2) = 14, s.AGE(2, 2) = 10;
        s.NVLOAD(1) = 1, s.VLOAD(1, 1, 1) = 12.5, s.VLOAD(1, 1, 2) = 2, s.VLOAD(1, 1, 3) = -50;
        s.NHLOAD(2) = 1;
        for (int c = 1; c <= 5; ++c) s.HLOAD(2, 1, c) = std::vector<double>{3, 1, 0.5, 10, 20}[c - 1];
        s.NCIN(1, 1) = 2, s.KCIN(1, 1, 1) = 1, s.KCIN(2, 1, 1) = 2;
        s.NCIN(2, 1) = 2, s.KCIN(1, 2, 1) = 1, s.KCIN(2, 2, 1) = 2;
        s.NCIN(1, 2) = 1, s.KCIN(1, 1, 2) = 3;
        s.NCOUT(1, 2) = 1, s.KCOUT(1, 1, 2) = 1;
        s.NSCAFOUT(1) = 1, s.KSCAFOUT(1, 1) = 0;
        s.NSCAFOUT(2) = 2, s.KSCAFOUT(1, 2) = 2, s.KSCAFOUT(2, 2) = 3;
        s.LBsk_first(1) = 1, s.LBSK(1, 1) = 2, s.LBSK(2, 1) = 3;
    }

    // Pier i of stage ks at section 3 with plate bearings 0.30 x 0.40 x 0.042 at the offsets.
    void bearing_pier(int16_t i, int16_t ks, const std::vector<double>& offsets) {
        s.KPILESECT(i, ks) = 3, s.KPILETYPE(i, ks) = 1, s.KPILEECCENT(i, ks) = 0.5;
        for (int J = 1; J <= 10; ++J) s.KPILEDATA(i, J, ks) = J == 1 ? 1 : 0.25 * J;
        s.KBERINGTYPE(i, ks) = kPlateRubber;
        s.KBERINGNUMBER(i, ks) = static_cast<int16_t>(offsets.size());
        for (size_t j = 0; j < offsets.size(); ++j) {
            s.KBERINGSECTION(i, static_cast<int>(j + 1), ks) = 3;
            s.KBERINGECCENT(i, static_cast<int>(j + 1), ks) = offsets[j];
        }
        s.KBERINGABH(i, 1, ks) = 0.3, s.KBERINGABH(i, 2, ks) = 0.4, s.KBERINGABH(i, 3, ks) = 0.042;
    }

    std::string save() {
        std::vector<std::string> reports;
        write_stage_files(d, s, piers, reports);
        for (const std::string& r : reports) ADD_FAILURE() << r;
        return folder.read("A01.05P");
    }

    files::TempFolder folder{"dalmetorn"};
    qorvi::test::MessageCapture messages;
    PrestressData d;
    StageData s;
    StructurePiers piers;
};

TEST_F(StageFiles, EmptyStageHasElevenLines) {
    size(1);
    s.NDONE = 1;
    std::vector<std::string> reports;
    write_stage_files(d, s, piers, reports);
    const std::vector<std::string> block = {
        "#########  计算时段   1   ######################################",
        " 0          --- 从上部结构开始施工到本阶段末，是第几天",
        " 0           --- 本阶段内新增加或约束条件改变了的墩台个数",
        " 0           --- 本计算时段的新增主梁节段数",
        " 0          --- 本计算时段新增或撤消的集中竖向荷载数",
        " 0          --- 本计算时段新增或撤消的集中水平纵向荷载数",
        " 0        --- 主梁 1 新增钢索根数  以下为新增钢索编号",
        " 0        --- 主梁 2 新增钢索根数  以下为新增钢索编号",
        " 0        --- 主梁 1 拆除钢索根数  以下为拆除钢索编号",
        " 0        --- 主梁 2 拆除钢索根数  以下为拆除钢索编号",
        "********************",
    };
    std::vector<std::string> editable = {
        " 0               --- 支架的拆除顺序对结构内力无影响  钢索可拆除",
        " 1    1    0    --- 计算阶段数  已经完整输入的计算阶段数  桥面恒载安装阶段",
        " 4    2    2    3       ---- 单元数  主梁数  台数  主梁最大索数",
    };
    std::vector<std::string> engine = {
        "$$$$$$$$$$$$$$$$$$$$$$$$  分阶段施工数据  $$$$$$$$$$$$$$$$$$$$$$$$",
        " 1    1    0    --- 计算阶段数  已经完整输入的计算阶段数  桥面恒载安装阶段",
    };
    editable.insert(editable.end(), block.begin(), block.end());
    engine.insert(engine.end(), block.begin(), block.end());
    EXPECT_EQ(folder.read("A01.05P"), encoded(editable));
    EXPECT_EQ(folder.read("A01.0P5"), encoded(engine));
    EXPECT_TRUE(reports.empty());
}

TEST_F(StageFiles, PiersTravellersAndScaffoldsByteForByte) {
    two_stages();
    const std::string first = save();
    EXPECT_EQ(first, fixture("stages.05P"));
    EXPECT_EQ(folder.read("A01.0P5"), fixture("stages.0P5"));
    // Completed in the stage data too: the rigid joint's three support points at the column
    // offsets of .001, and the removed bearing of the single-column pier.
    EXPECT_EQ(s.KBERINGNUMBER(2, 2), 3);
    EXPECT_EQ(s.KBERINGECCENT(2, 3, 2), 2.5);
    EXPECT_EQ(s.KBERINGSLIDE(2, 3, 2, 2), 0);
    EXPECT_EQ(s.KCBERINGNUMBER(1, 2), 1);
    EXPECT_EQ(s.KCBERINGECCENT(1, 1, 2), -0.8);

    StageData again;
    ASSERT_TRUE(read_stage_file(d, again, piers));
    EXPECT_EQ(again.NSTAGE, 2);
    EXPECT_EQ(again.KDECK, 2);
    s = std::move(again);
    // The bearing sizes come back as they were saved, and so do their restraints.
    EXPECT_EQ(save(), first);
    EXPECT_EQ(folder.read("A01.0P5"), fixture("stages.0P5"));
    EXPECT_TRUE(dalmetorn::test::shown(messages).empty());
}

// An older file (no removed-tendon lists, a horizontal load of four values) written for two
// girders and with two left travellers, read for three girders and with other traveller counts:
// the tendon lists stay with their girders and the traveller lines are passed over by caption.
TEST_F(StageFiles, ReaderTakesTheFileAsItWasWritten) {
    const std::vector<std::string> file = {
        " 0               --- 支架的拆除顺序对结构内力无影响",
        " 3    2    0    --- 计算阶段数  已经完整输入的计算阶段数  桥面恒载安装阶段",
        " 4    2    2    3       ---- 单元数  主梁数  台数  主梁最大索数",
        "#########  计算时段   1   ######################################",
        " 10          --- 从上部结构开始施工到本阶段末，是第几天",
        " 0           --- 本阶段内新增加或约束条件改变了的墩台个数",
        " 0           --- 本计算时段的新增主梁节段数",
        " 0          --- 本计算时段新增或撤消的集中竖向荷载数",
        " 1          --- 本计算时段新增或撤消的集中水平纵向荷载数",
        "12.0  2.0  .5  300.0",
        "LBsk_first(iLbsk),iLbsk=1,NLbsk",
        " 1  0 ",
        "LBSK(k,iLBsk)",
        " 4 ",
        "RBsk_first(iRbsk),iRbsk=1,NRbsk",
        " 2        --- 主梁 1 新增钢索根数  以下为新增钢索编号",
        "1  2  ",
        " 1        --- 主梁 2 新增钢索根数  以下为新增钢索编号",
        "3  ",
        "本阶段施加二期恒载",
        "#########  计算时段   2   ######################################",
        " 20          --- 从上部结构开始施工到本阶段末，是第几天",
        " 0           --- 本阶段内新增加或约束条件改变了的墩台个数",
        " 0           --- 本计算时段的新增主梁节段数",
        " 0          --- 本计算时段新增或撤消的集中竖向荷载数",
        " 0          --- 本计算时段新增或撤消的集中水平纵向荷载数",
        "LBsk_first(iLbsk),iLbsk=1,NLbsk",
        " 1  0 ",
        "LBSK(k,iLBsk)",
        " 5 ",
        "RBsk_first(iRbsk),iRbsk=1,NRbsk",
        " 0        --- 主梁 1 新增钢索根数  以下为新增钢索编号",
        " 1        --- 主梁 2 新增钢索根数  以下为新增钢索编号",
        "2  ",
        "********************",
    };
    folder.write("A01.05P", encoded(file));
    d.NG = 3;
    d.tendons.size(3, 3);
    for (int jg = 1; jg <= 3; ++jg) d.tendons.NTEN(jg) = 3;
    for (int16_t travellers : {0, 1}) {
        d.design.KGUALAN = travellers, d.design.NLbsk = travellers;
        StageData read;
        ASSERT_TRUE(read_stage_file(d, read, piers));
        EXPECT_EQ(dalmetorn::test::shown(messages),
                  std::vector<std::string>({"共有  3 个计算阶段\n但现有数据文件中只有前  2 个计算阶段的数据\n"
                                            "剩余计算阶段的数据还应补充输入"}));
        EXPECT_EQ(read.NSTAGE_CAP, 8);
        EXPECT_EQ(read.KDECK, 1);
        EXPECT_EQ(read.DAY(2), 20);
        EXPECT_EQ(read.HLOAD(1, 1, 4), 0);
        EXPECT_EQ(read.HLOAD(1, 1, 5), 300);
        EXPECT_EQ(read.tendon_girders(), 3);
        EXPECT_EQ(read.NCIN(1, 1), 2);
        EXPECT_EQ(read.KCIN(2, 1, 1), 2);
        EXPECT_EQ(read.NCIN(2, 1), 1);
        EXPECT_EQ(read.KCIN(1, 2, 1), 3);
        EXPECT_EQ(read.NCIN(3, 1), 0);
        EXPECT_EQ(read.NCIN(2, 2), 1);
        EXPECT_EQ(read.KCIN(1, 2, 2), 2);
        EXPECT_EQ(read.NCOUT(2, 2), 0);
        EXPECT_EQ(read.LBsk_first(1), travellers);
        EXPECT_EQ(read.LBSK(2, 1), travellers * 5);
    }
}

// A stage file that cannot be put in place leaves the files of the last save as they were and
// no temporary file behind.
TEST_F(StageFiles, FailedWriteKeepsTheLastSave) {
    size(1);
    s.NDONE = 1;
    std::filesystem::create_directory(folder / "A01.05P");
    folder.write("A01.0P5", "last save\r\n");
    const std::set<std::string> before = folder.names();
    EXPECT_FALSE(write_stage_files_reported(d, s, piers));
    const std::vector<std::string> shown = dalmetorn::test::shown(messages);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind(" 阶段数据文件无法写入，原有文件未改变：\n", 0), 0u) << shown[0];
    EXPECT_EQ(folder.read("A01.0P5"), "last save\r\n");
    EXPECT_EQ(folder.names(), before);
}

// A box-girder file that ends after the last stage's installed tendons: the reading stops
// there without a message; what was read stays.
TEST_F(StageFiles, FileEndingAfterTheInstalledTendons) {
    std::vector<std::string> records = project::records_of(fixture("stages.05P"));
    const auto removed = std::find(records.rbegin(), records.rend(), cp936::encode(" 1        --- 主梁 1 拆除钢索根数  以下为拆除钢索编号"));
    ASSERT_NE(removed, records.rend());
    records.erase(std::prev(removed.base()), records.end());
    folder.write("A01.05P", project::join_records(records));
    StageData read;
    ASSERT_TRUE(read_stage_file(d, read, piers));
    EXPECT_TRUE(dalmetorn::test::shown(messages).empty());
    EXPECT_EQ(read.KDECK, 2);
    EXPECT_EQ(read.NCIN(1, 2), 1);
    EXPECT_EQ(read.NCOUT(1, 2), 0);
    EXPECT_EQ(read.NSCAFOUT(1), 1);
    EXPECT_EQ(read.NSCAFOUT(2), 0);
}

// Installed tendons the tendon file lacks are reported one by one and dropped from the list;
// without a tendon file the check says once that it cannot be made.
TEST_F(StageFiles, InstalledTendonsAreChecked) {
    d.tendons.NTENMAX = 10;
    size(1);
    s.NDONE = 1, s.KDECK = 1;
    const int16_t listed[] = {5, 12, 13, 6};
    s.NCIN(1, 1) = 4;
    for (int n = 1; n <= 4; ++n) s.KCIN(n, 1, 1) = listed[n - 1];
    d.tendons.NTEN(1) = 10;
    save();

    StageData read;
    ASSERT_TRUE(read_stage_file(d, read, piers));
    const std::string advice = " 号钢索不存在！\n为保证 [各施工、使用阶段数据输入]正确，该安装钢索号将被删除\n\n"
                               "如果确实需要安装该号钢索，应在完成 [各施工、使用阶段数据输入] 后\n"
                               "再进入到 [预应力钢索几何数据输入]，选择 [在当前钢索后面新增一根钢索]\n"
                               "将所需钢索输入进去\n然后再进入到 [各施工、使用阶段数据输入]，把新增钢索安装到主梁 1";
    EXPECT_EQ(dalmetorn::test::shown(messages),
              std::vector<std::string>({"在第 1 施工阶段、主梁 1 要安装的第 12" + advice,
                                        "在第 1 施工阶段、主梁 1 要安装的第 13" + advice}));
    EXPECT_EQ(read.NCIN(1, 1), 2);
    EXPECT_EQ(read.KCIN(1, 1, 1), 5);
    EXPECT_EQ(read.KCIN(2, 1, 1), 6);

    d.tendons = TendonData{};
    StageData without;
    ASSERT_TRUE(read_stage_file(d, without, piers));
    EXPECT_EQ(dalmetorn::test::shown(messages),
              std::vector<std::string>({" 钢索数据文件 " + folder / "A01.02P" + " 不存在，无法检查各施工阶段要安装的钢索是否存在！"}));
    EXPECT_EQ(without.NCIN(1, 1), 4);
}

// Files beyond the extents of the stage arrays are refused whole, and the editor starts empty.
TEST_F(StageFiles, FilesBeyondTheExtentsAreRefused) {
    const std::string path = folder / "A01.05P";
    const std::vector<std::string> head = {" 0   钢索可拆除", " 3    9    0    ---", " 4    2    2    3  ----"};
    std::vector<std::string> many_loads = {" 0   钢索可拆除", " 1    1    0    ---", " 4    2    2    3  ----", "title",
                                           " 0  day", " 0  piers", " 0  segments", " 41  loads"};
    struct Case {
        std::vector<std::string> file;
        std::string message;
    } cases[] = {
        {head, " 阶段数据文件 " + path + " 中已经完整输入的计算阶段数 9 超过计算阶段数 3 加 5，无法读入！"},
        {many_loads, " 阶段数据文件 " + path + " 第 1 计算阶段的集中竖向荷载数 41 超过 40，无法读入！"},
    };
    for (const Case& c : cases) {
        folder.write("A01.05P", encoded(c.file));
        StageData read;
        EXPECT_FALSE(read_stage_file(d, read, piers));
        EXPECT_EQ(dalmetorn::test::shown(messages), std::vector<std::string>({c.message}));
        EXPECT_FALSE(read.HAS_05P);
        EXPECT_EQ(read.NSTAGE, 0);
    }
}

// Hollow slabs of three girders each, four slabs: the engine file gives the edge slabs the
// layouts of the left and right edge slabs and the inner slabs that of the middle slab; a
// pier whose section .001 does not hold goes without a pier body.
TEST_F(StageFiles, HollowSlabGirdersAndPiersWithoutBody) {
    d.SECTION = "HOL", d.nhol = 2, d.NG = 12;
    d.tendons.size(3, 9);
    size(1);
    s.NDONE = 1;
    for (int jg = 1; jg <= 9; ++jg) s.NCIN(jg, 1) = 1, s.KCIN(1, jg, 1) = static_cast<int16_t>(jg);
    s.NDT(1) = 1, s.KPILESECT(1, 1) = 4, s.KPILETYPE(1, 1) = 1, s.KBERINGTYPE(1, 1) = kPot;
    save();
    std::vector<std::string> engine;
    for (const std::string& r : project::records_of(folder.read("A01.0P5"))) engine.push_back(cp936::decode(r));
    const auto title = std::find(engine.begin(), engine.end(), "============== 本阶段内新增加或约束条件改变了的墩台号 1 ==============");
    ASSERT_NE(title, engine.end());
    EXPECT_EQ(title[1], " 4  0  1   --- 墩中心截面号 对道路中心的偏心 首次再次出现");
    EXPECT_EQ(title[2], " 0  2  0     ---- 墩台顶的支点的个数、类型、撤消支点数; 下为各支点位置及其约束系数");
    const int carried[] = {1, 2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 9};
    for (int g = 1; g <= 12; ++g) {
        const auto entry = std::find(engine.begin(), engine.end(),
                                     " 1        --- 主梁 " + std::to_string(g) + " 新增钢索根数  以下为新增钢索编号");
        ASSERT_NE(entry, engine.end()) << "girder " << g;
        EXPECT_EQ(entry[1], std::to_string(carried[g - 1]) + "  ") << "girder " << g;
    }
    EXPECT_EQ(std::count_if(engine.begin(), engine.end(), [](const std::string& l) { return l.find("新增钢索根数") != std::string::npos; }), 12);
}

}  // namespace
}  // namespace dalmetorn::stages
