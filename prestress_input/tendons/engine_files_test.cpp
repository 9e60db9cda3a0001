// The end of tendon input: the engine files of three fixture projects byte for byte (spline
// tendons; polyline tendons by radius and by tangent length with a bend under one degree; a
// hollow-slab bridge of eight slabs), the number layouts of the files, and the refusals that
// keep the files from being written.
#include <gtest/gtest.h>

#include <tuple>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/test_support.h"
#include "prestress_input/tendons/editor.h"
#include "prestress_input/tendons/engine_files.h"
#include "project/records.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"

namespace dalmetorn {
namespace {

const std::string kFixtures = std::string(SUITE_SOURCE_DIR) + "/prestress_input/tendons/testdata/";

class EndOfInput : public ::testing::Test {
protected:
    ~EndOfInput() override {
        data() = PrestressData{};
        editor() = EditorState{};
    }
    // Copies the files of a fixture project into the folder and loads it as the editor does.
    void load(const std::string& main) {
        for (const char* ext : {".0AA", ".0A4", ".0A1", ".002", ".HA4", ".02P"})
            folder.write(main + ext, files::read_file(kFixtures + main + ext));
        PrestressData& d = data();
        d.ProjectFolder = folder.path();
        d.MainName = main;
        read_structure_files();
        EXPECT_TRUE(read_editor_tendon_file().empty());
        start_at_first_girder();
    }
    std::vector<std::string> lines(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& r : project::records_of(folder.read(name))) out.push_back(cp936::decode(r));
        return out;
    }

    files::TempFolder folder{"tendons"};
    qorvi::test::MessageCapture messages;
};

TEST_F(EndOfInput, FixtureProjectsWriteTheEngineFilesByteForByte) {
    struct Case {
        const char* main;
        const char* maximum;
        const char* radius;
    };
    for (const Case& c : {Case{"S01", " 4", ""}, Case{"P01", " 4", " 8"}, Case{"H01", " 2", ""}}) {
        SCOPED_TRACE(c.main);
        load(c.main);
        EXPECT_EQ(end_tendon_input(c.maximum, c.radius), "");
        for (const char* ext : {".0P2", ".SUO", ".YYY", ".ATR"})
            EXPECT_EQ(folder.read(c.main + std::string(ext)), files::read_file(kFixtures + "expected/" + c.main + ext)) << ext;
        EXPECT_TRUE(test::shown(messages).empty());
    }
}

TEST_F(EndOfInput, NumberLayoutsOfTheEngineFiles) {
    load("P01");
    ASSERT_EQ(end_tendon_input(" 4", " 8"), "");
    const auto p2 = lines("P01.0P2");
    EXPECT_EQ(p2[1], " 3       钢索输入方式   1 --- 样条法   3 --- 导线法");
    EXPECT_EQ(p2[2], "8.0         允许的钢索竖向弯曲最小半径(m) ");
    // The tendon whose ends lie above the girder top.
    const auto ends = std::find(p2.begin(), p2.end(), "-.2500  -.2500           导线起点和终点的竖座标 Y");
    EXPECT_NE(ends, p2.end());
    EXPECT_EQ(p2[4], "主梁  1 =========================================");
    EXPECT_EQ(p2[6], " 1        索号 ---------------------------------");
    EXPECT_EQ(p2[7], "1  9  1  1         索的左右端节点号、张拉端代码");
    EXPECT_EQ(p2[8], "1500.0  1500.0  15.2         左右端点初始张拉力(Kn)和钢索面积(CM**2)");
    // The straight tendon from node 3 to node 7: no turning point in .ATR.
    const auto atr = lines("P01.ATR");
    EXPECT_EQ(atr[atr.size() - 1], " 1  4  0 ");
    EXPECT_EQ(format_real3(0.5), "     .500");
    EXPECT_EQ(format_real3(12.3456), "   12.346");
    EXPECT_EQ(format_real3(-1.2), "   -1.200");
    EXPECT_EQ(format_real3(9.9996), "   10.000");
    EXPECT_EQ(format_real3(123.4), "  123.400");
}

TEST_F(EndOfInput, HollowSlabsRepeatTheMiddleSlabInBridgeOrder) {
    load("H01");
    ASSERT_EQ(end_tendon_input(" 2", ""), "");
    const auto blocks = girder_blocks();
    ASSERT_EQ(blocks.size(), 24u);
    std::vector<int> data_of, label_of;
    for (const GirderBlock& b : blocks) data_of.push_back(b.data), label_of.push_back(b.label);
    EXPECT_EQ(data_of, (std::vector<int>{1, 2, 3, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(label_of[3], 4);     // a middle slab is named by its bridge girders
    EXPECT_EQ(label_of[21], 22);   // the edge slabs by the numbers of .0A4
    const auto suo = lines("H01.SUO");
    EXPECT_EQ(std::count(suo.begin(), suo.end(), std::string(88, '%')), 10);   // nine data girders and the end
}

// The section data hold a full depth for every girder of the grid (24 slab parts of H01); a
// hollow-slab girder with tendon input takes the depth of the slab part it stands for.
TEST_F(EndOfInput, HollowSlabDepthsAreThoseOfTheirSlabParts) {
    load("H01");
    PrestressData& d = data();
    ASSERT_EQ(d.NG, 24);
    ASSERT_EQ(d.NG_TRUE, 9);
    for (int L = 1; L <= d.NTS; ++L)
        for (int g = 1; g <= 24; ++g) d.HGIRDER(L, g) = 1 + g / 100.0;
    const DepthRows depths = station_depths();
    for (int s : {1, int{editor().IHH_M}})
        for (int jg = 1; jg <= d.NG_TRUE; ++jg)
            EXPECT_DOUBLE_EQ(depths[static_cast<size_t>(s)][static_cast<size_t>(jg)], 1 + d.G_NUMBER(jg) / 100.0) << s << " " << jg;
}

// The depth at a station is the full girder depth of the section types of the nodes around it,
// linear between them: nodes at 0, 5.000001, 10 and 14.1 of the types 1, 1, 2 and 2, girder 2
// 2.0 m and 3.0 m deep in them.
TEST_F(EndOfInput, StationDepthsLieBetweenTheNodeDepths) {
    PrestressData& d = data();
    d.M = 3, d.NG = 2, d.NG_TRUE = 2, d.NTS = 2;
    d.G_NUMBER.redim(1, 2);
    d.G_NUMBER(1) = 1, d.G_NUMBER(2) = 2;
    const double z[] = {0, 5.000001, 10, 14.1};
    d.XNODE.redim(1, 4);
    d.KTS.redim(1, 4);
    for (int i = 1; i <= 4; ++i) d.XNODE(i) = z[i - 1], d.KTS(i) = i <= 2 ? 1 : 2;
    d.HGIRDER.redim(1, 2, 1, 2);
    d.HGIRDER(1, 1) = 1.0, d.HGIRDER(2, 1) = 1.0;
    d.HGIRDER(1, 2) = 2.0, d.HGIRDER(2, 2) = 3.0;
    EditorState& e = editor();
    e.IHH_M = 16;
    e.stations.assign(17, 0.0);
    for (int i = 2; i <= 15; ++i) e.stations[static_cast<size_t>(i)] = i - 1;
    e.stations[16] = 14.1;
    const DepthRows depths = station_depths();
    struct Case {
        int station;
        double depth;
    };
    for (const Case& c : {Case{1, 2.0}, Case{6, 2.0}, Case{7, 2.2}, Case{11, 3.0}, Case{16, 3.0}}) {
        EXPECT_NEAR(depths[static_cast<size_t>(c.station)][2], c.depth, 1e-6) << c.station;
        EXPECT_EQ(depths[static_cast<size_t>(c.station)][1], 1.0) << c.station;
    }
}

// Five girders, one tendon each: girders 2 and 3 repeat girder 1, girder 5 repeats girder 4.
TEST_F(EndOfInput, ComparisonListNamesTheFirstGirderOfEachRun) {
    PrestressData& d = data();
    d.ProjectFolder = folder.path();
    d.MainName = "C01";
    for (int16_t girders : {5, 12}) {
        d.M = 4, d.NG = girders, d.NG_TRUE = girders;
        d.XNODE.redim(1, 5);
        for (int i = 1; i <= 5; ++i) d.XNODE(i) = 10.0 * (i - 1);
        d.G_NUMBER.redim(1, girders);
        TendonData& t = d.tendons;
        t.KMETHOD = kSpline;
        t.size(1, girders);
        for (int16_t g = 1; g <= girders; ++g) {
            d.G_NUMBER(g) = g;
            t.NTEN(g) = 1;
            t.ANCHO(1, 1, g) = 1, t.ANCHO(1, 2, g) = 5, t.ANCHO(1, 3, g) = 1;
            t.FANCHO(1, 1, g) = g <= 3 ? 1000 : 1200;
            t.AY(1, g) = 5;
        }
        write_engine_tendon_file(folder / "C01.0P2");
        const auto p2 = lines("C01.0P2");
        if (girders == 5) {
            EXPECT_EQ(p2.back(), " 1  1  1  4  4 ");
        } else {
            EXPECT_EQ(p2[p2.size() - 2], " 1  1  1  4  4  4  4  4  4  4 ");
            EXPECT_EQ(p2.back(), " 4  4 ");
        }
        EXPECT_EQ(p2[p2.size() - (girders == 5 ? 2 : 3)], "Cable Comparing   各主梁钢索比较：");
    }
}

// A straight polyline tendon over 13 nodes writes a line of ten ordinates and one of three.
TEST_F(EndOfInput, OrdinatesTenToALine) {
    PrestressData& d = data();
    d.M = 14, d.NG = 1, d.NG_TRUE = 1;
    d.XNODE.redim(1, 15);
    for (int i = 1; i <= 15; ++i) d.XNODE(i) = i - 1;
    d.G_NUMBER.redim(1, 1);
    d.G_NUMBER(1) = 1;
    TendonData& t = d.tendons;
    t.KMETHOD = kPolyline;
    t.size(1, 1);
    t.NTEN(1) = 1;
    t.ANCHO(1, 1, 1) = 3, t.ANCHO(1, 2, 1) = 15;
    t.ZANCHO(1, 1, 1) = 2, t.ZANCHO(1, 2, 1) = 14;
    t.YY(1, 1, 1) = 0.4, t.YY(1, 2, 1) = 1.6;
    write_ordinate_and_arc_files(folder / "A.YYY", folder / "A.ATR");
    const auto yyy = lines("A.YYY");
    ASSERT_EQ(yyy.size(), 6u);
    EXPECT_EQ(yyy[4], "0.4  0.5  0.6  0.7  0.8  0.9  1.  1.1  1.2  1.3  ");
    EXPECT_EQ(yyy[5], "1.4  1.5  1.6  ");
    EXPECT_EQ(lines("A.ATR").back(), " 1  1  0 ");
}

TEST_F(EndOfInput, RefusedForAGirderBeyondTheSectionDataAndForUnusableSplinePoints) {
    load("S01");
    const std::string before = folder.read("S01.02P");
    data().G_NUMBER(2) = 9;
    EXPECT_EQ(end_tendon_input(" 4", ""), "主梁号 9 不在截面数据的主梁 1 - 2 之中\r\n钢索输入不能结束，钢索数据文件没有改写");
    data().G_NUMBER(2) = 2;
    data().tendons.KSECT(2, 1, 1) = 3;   // first control point off the left end node 2
    EXPECT_EQ(end_tendon_input(" 4", ""), "主梁  1 钢索  2 的第一个控制点不在左端节点上\r\n钢索输入不能结束，钢索数据文件没有改写");
    EXPECT_EQ(folder.read("S01.02P"), before);
    EXPECT_FALSE(folder.names().count("S01.0P2"));
}

// A tendon the examination rejects is listed in a question whose default keeps it: the input
// does not end and nothing is written (yes deletes it: the tendon editor's tests).
TEST_F(EndOfInput, RejectedTendonsAreKeptUnlessTheEngineerDropsThem) {
    load("S01");
    const std::string before = folder.read("S01.02P");
    TendonData& t = data().tendons;
    t.AY(1, 2) = 0;
    EXPECT_EQ(end_tendon_input(" 4", ""), "钢索输入不能结束，钢索数据文件没有改写");
    const auto shown = test::shown(messages);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("以下钢索数据严重不完整或错误：\n主梁  2 钢索  1\n\n是否删除这些钢索？", 0), 0u) << shown[0];
    EXPECT_EQ(t.NTEN(2), 3);
    EXPECT_EQ(folder.read("S01.02P"), before);
    EXPECT_FALSE(folder.names().count("S01.0P2"));
}

TEST_F(EndOfInput, ZeroMaximumDropsEveryTendon) {
    load("S01");
    for (const char* maximum : {"", "0", " 0"}) EXPECT_TRUE(end_drops_every_tendon(maximum)) << maximum;
    EXPECT_FALSE(end_drops_every_tendon(" 4"));
    ASSERT_EQ(end_tendon_input("", ""), "");
    const auto p2 = lines("S01.0P2");
    EXPECT_EQ(p2[2], " 0      一片主梁内计划布置的最大钢索数");
    EXPECT_EQ(std::count(p2.begin(), p2.end(), "0    钢索数"), 2);
    EXPECT_FALSE(end_drops_every_tendon(""));   // nothing left to drop
}

// A tendon inserted and never entered holds a copy of the tendon behind it: written, it would
// stand in the engine files as a tendon of its own.
TEST_F(EndOfInput, AnInsertedTendonNeverEnteredKeepsTheInputOpen) {
    load("S01");
    const std::string before = folder.read("S01.02P");
    ASSERT_TRUE(insert_tendon_after(1, 2));
    EXPECT_EQ(end_tendon_input(" 4", ""),
              "以下新增钢索的数据尚未输入：\r\n主梁  2 钢索  2\r\n请输入并确定这些钢索的数据，或者点选[撤消当前钢索]将其撤消"
              "\r\n钢索输入不能结束，钢索数据文件没有改写");
    EXPECT_EQ(folder.read("S01.02P"), before);
    EXPECT_FALSE(folder.names().count("S01.0P2"));
    EXPECT_EQ(data().tendons.NTEN(2), 4);
}

// The stations of a tendon read back from the tendon file are those of the tendon as it was
// saved: a node at 5.000001 m beside the integer-metre station 5 stays a station of its own,
// and a girder end whose abscissa the file rounds is not added a second time.
TEST_F(EndOfInput, ReloadedTendonKeepsItsStations) {
    PrestressData& d = data();
    d.ProjectFolder = folder.path();
    d.MainName = "R01";
    d.SECTION = "BOX";
    d.M = 3, d.NG = 1, d.NG_TRUE = 1;
    d.G_NUMBER.redim(1, 1);
    d.G_NUMBER(1) = 1;
    const double z[] = {0, 5.000001, 10, 14.1 + 2e-15};
    d.XNODE.redim(1, 4);
    d.LL.redim(1, 3);
    for (int i = 1; i <= 4; ++i) d.XNODE(i) = z[i - 1];
    for (int i = 1; i <= 3; ++i) d.LL(i) = z[i] - z[i - 1];
    EditorState& e = editor();
    e.IHH_M = 16;
    e.stations.assign(17, 0.0);
    for (int i = 2; i <= 15; ++i) e.stations[i] = i - 1;
    e.stations[16] = d.XNODE(4);
    const DepthRows depths(17, std::vector<double>(2, 2.0));
    TendonData& t = d.tendons;
    t.KMETHOD = kPolyline;
    t.size(1, 1);
    t.NTEN(1) = 1;
    t.ANCHO(1, 1, 1) = 2, t.ANCHO(1, 2, 1) = 4, t.ANCHO(1, 3, 1) = 1;
    t.ZANCHO(1, 1, 1) = d.XNODE(2), t.ZANCHO(1, 2, 1) = d.XNODE(4);
    t.FANCHO(1, 1, 1) = 1500, t.AY(1, 1) = 15.2;
    t.TR_flag(1, 1) = "R";
    t.YY(1, 1, 1) = 0.4, t.YY(1, 2, 1) = 1.6;
    auto stations = [&] {
        const TendonStations s = tendon_stations(1, 1, depths);
        return std::tuple{std::vector<double>(s.Z.begin() + 1, s.Z.end()), s.F, s.E};
    };
    const auto saved = stations();
    const auto& [Z, F, E] = saved;
    ASSERT_EQ(Z.size(), 17u);
    EXPECT_EQ(Z[5], 5);
    EXPECT_EQ(Z[6], 5.000001);
    EXPECT_EQ(F, 7);   // the left end is the later of the two
    EXPECT_EQ(Z[15], 14);
    EXPECT_EQ(E, 17);

    write_tendon_file(project_file(".02P"), tendon_file_head(), t, 1);
    t = TendonData{};
    read_editor_tendon_file();
    EXPECT_EQ(stations(), saved);
}

}  // namespace
}  // namespace dalmetorn
