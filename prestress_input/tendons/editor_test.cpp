// The tendon editor's data work: the structure files and required tendon counts it loads,
// the examination, deletion, insertion and comparison of tendons, the derivation of a
// symmetric or same tendon and the checks of a tendon.
#include <gtest/gtest.h>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/test_support.h"
#include "prestress_input/tendons/editor.h"
#include "prestress_input/tendons/p21_cable.h"
#include "project/tendon_agreement.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"
#include "runtime/text/textfile.h"

namespace dalmetorn {
namespace {

const std::string kFixtures = std::string(SUITE_SOURCE_DIR) + "/prestress_input/tendons/testdata/";

class Editor : public ::testing::Test {
protected:
    Editor() {
        d.ProjectFolder = folder.path();
        d.MainName = "A01";
    }
    ~Editor() override {
        d = PrestressData{};
        editor() = EditorState{};
        KADDED = false;
    }
    void file(const std::string& ext, const std::vector<std::string>& records) const {
        std::string bytes;
        for (const std::string& r : records) bytes += cp936::encode(r) + "\r\n";
        folder.write("A01" + ext, bytes);
    }
    // A girder line of M elements of `length` m, one girder with `tendons` tendon slots in use.
    void girder(int16_t M, double length, int16_t tendons, int16_t method = kSpline) {
        d.M = M;
        d.XNODE.redim(1, M + 1);
        for (int i = 1; i <= M + 1; ++i) d.XNODE(i) = length * (i - 1);
        d.NG = d.NG_TRUE = 1;
        d.G_NUMBER.redim(1, 1);
        d.G_NUMBER(1) = 1;
        // One section type 2 m deep, and the girder's ends as its only stations.
        d.KTS.redim(1, M + 1);
        for (int i = 1; i <= M + 1; ++i) d.KTS(i) = 1;
        d.HGIRDER.redim(1, 1, 1, 1);
        d.HGIRDER(1, 1) = 2;
        editor().IHH_M = 2;
        editor().stations = {0, 0, d.XNODE(M + 1)};
        t.KMETHOD = method;
        t.size(8, 2);
        t.NTEN(1) = tendons;
        t.NGIN = 1;
        editor().capacity = 18;
    }
    // Spline tendon k through control points at the nodes with the ordinates.
    void spline(int16_t k, std::vector<int16_t> nodes, std::vector<double> ys, int16_t relation = kUnique,
                int16_t reference = 0) {
        const auto n = static_cast<int16_t>(nodes.size());
        t.KTEN(k, 1) = relation;
        t.Ntext7(k, 1) = related(relation) ? reference : n;
        t.NNT(k, 1) = n;
        t.ANCHO(k, 1, 1) = nodes.front(), t.ANCHO(k, 2, 1) = nodes.back();
        t.ZANCHO(k, 1, 1) = d.XNODE(nodes.front()), t.ZANCHO(k, 2, 1) = d.XNODE(nodes.back());
        t.FANCHO(k, 1, 1) = 1000 + k, t.AY(k, 1) = 5;
        for (int p = 1; p <= n; ++p) t.KSECT(k, p, 1) = nodes[p - 1], t.YY(k, p, 1) = ys[p - 1];
    }
    static bool related(int16_t r) { return r == kSymmetric || r == kSame; }
    std::vector<int> references() const {
        std::vector<int> out;
        for (int16_t i = 1; i <= t.NTEN(1); ++i) out.push_back(t.KTEN(i, 1) * 100 + t.Ntext7(i, 1));
        return out;
    }

    files::TempFolder folder{"tendons"};
    PrestressData& d = data();
    TendonData& t = d.tendons;
    qorvi::test::MessageCapture messages;
};

TEST_F(Editor, StructureFilesGiveStationsAndHollowSlabGirders) {
    file(".0AA", {" t", " 2  M", " 2  NS", " 1", " 1", " 1", " 1  NTS", " 1  NG", "输入各墩台节点号", " 1 3", "x", "x", " 1", "x", "x",
                  " 1", "x", "各节点截面类型 (KTS(I),I=1,M+1)", " 1 1 1", "x", "x", " 0 0 0", "各单元弧长 (LL(I),I=1,M)", " 1.8 1.8"});
    file(".0A4", {"BOX"});
    file(".0A1", {"IHH_M ---- 沿桥梁设计中心线、按整米点加密点数", " 5"});
    file(".002", {"*================*", "a", "b", "c", "d", " 1 1", "e", " .2 .2", "f", "g", " 1", "h", " 0", "i", " .4", " 个梁全高：", " 1.35"});
    read_structure_files();
    EXPECT_EQ(editor().stations, (std::vector<double>{0, 0, 1, 2, 3, 3.6}));
    EXPECT_EQ(d.NG_TRUE, 1);
    EXPECT_EQ(editor().HMAX, 1.35);
    EXPECT_EQ(d.XNODE(3), 3.6);

    d.MainName = "H01";
    for (const char* ext : {".0AA", ".0A4", ".0A1", ".002"}) folder.write(std::string("H01") + ext, files::read_file(kFixtures + "H01" + ext));
    read_structure_files();
    EXPECT_EQ(d.NG, 24);
    EXPECT_EQ(d.NG_TRUE, 9);
    EXPECT_EQ(d.G_NUMBER(9), 24);
    const std::string message = hollow_slab_message();
    EXPECT_NE(message.find("后面  3 个主梁属于右边空心板，板号为  8， 主梁号为 22  23  24  \r\n"), std::string::npos);
    EXPECT_NE(message.find("中间  3 个主梁属于中间空心板，板号为  4， 主梁号为 10  11  12  "), std::string::npos);

    std::filesystem::remove(folder / "A01.0A1");
    d.MainName = "A01";
    EXPECT_THROW(read_structure_files(), vb::FileError);
}

// Two copies of the program on one project: a save of the tendon file is refused, naming the
// file, once another run has saved the tendons, the stages, the design or the steel data since
// this editor read them; its own saves go on.
// The save on the way writes the editable tendon file and the engines' files from the same
// tendons: after tendon 1 of two the engines get tendon 1 alone, after tendon 2 both. A disk
// too full for the largest of them writes none: every file keeps the last save.
TEST_F(Editor, ASaveOnTheWayGivesTheEnginesTheTendonsItSaves) {
    girder(4, 10, 2);
    d.LL.redim(1, 4);
    for (int i = 1; i <= 4; ++i) d.LL(i) = 10;
    spline(1, {1, 3, 5}, {0.5, 1, 0.5});
    spline(2, {1, 2, 5}, {0.4, 1.2, 0.4});
    editor().structure = structure_stamp(d, {});
    const char* files[] = {".02P", ".0P2", ".SUO", ".YYY", ".ATR"};
    for (int16_t k : {1, 2}) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(save_tendons_on_the_way(1, k));
        EXPECT_NE(folder.read("A01.0P2").find(cp936::encode(std::to_string(k) + "    钢索数")), std::string::npos);
        EXPECT_EQ(project::tendon_files_disagree(folder.path(), "A01"), std::nullopt);
    }
    std::vector<std::string> saved;
    for (const char* ext : files) saved.push_back(folder.read(std::string("A01") + ext));
    t.FANCHO(2, 1, 1) = 2000;
    {
        const files::FileSizeLimit full(saved[0].size() + 16);
        EXPECT_THROW(save_tendons_on_the_way(1, 2), vb::FileError);
    }
    for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(folder.read(std::string("A01") + files[i]), saved[i]) << files[i];
}

TEST_F(Editor, ASaveOverFilesAnotherRunSavedIsRefused) {
    girder(4, 10, 1);
    d.LL.redim(1, 4);
    for (int i = 1; i <= 4; ++i) d.LL(i) = 10;
    spline(1, {1, 3, 5}, {0.5, 1, 0.5});
    folder.write("A01.05P", "stages\r\n");
    editor().structure = structure_stamp(d, {});
    ASSERT_TRUE(save_tendons_on_the_way(1, 1));
    const std::string first = folder.read("A01.02P");
    t.FANCHO(1, 1, 1) = 2000;
    ASSERT_TRUE(save_tendons_on_the_way(1, 1));
    ASSERT_NE(folder.read("A01.02P"), first);
    for (const char* ext : {".02P", ".05P", ".0P1", ".0P9"}) {
        SCOPED_TRACE(ext);
        const std::string theirs = std::string("saved by the other run ") + ext + "\r\n";
        folder.write(std::string("A01") + ext, theirs);
        const std::string tendons = folder.read("A01.02P");
        t.FANCHO(1, 1, 1) += 100;
        try {
            save_tendons_on_the_way(1, 1);
            ADD_FAILURE() << "a stale save went through";
        } catch (const vb::FileError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(" 数据文件 " + project_file(d, ext) + " 在本次钢索输入期间已被另一程序改写", 0), 0u)
                << e.what();
        }
        EXPECT_EQ(folder.read(std::string("A01") + ext), theirs);
        EXPECT_EQ(folder.read("A01.02P"), tendons);
        editor().structure = structure_stamp(d, {});   // the editor opened again
    }
}

TEST_F(Editor, RequiredCountsPerElementFromTheSectionTables) {
    const std::string title = "  各截面所需束数( 控制张拉力 1395 KN  预估损失30%)", heading = " 截面--截面              最少束数";
    struct Case {
        int16_t M;
        std::vector<std::string> rows;
        std::vector<int> elements;
    };
    const Case cases[] = {
        {9, {"  1-- 10     3     5     4     4     4     4     4     4     4     6"}, {3, 4, 4, 4, 4, 4, 4, 4, 4}},
        {10, {"  1-- 10     3     5     4     4     4     4     4     4     4     6", " 11-- 11     2"}, {3, 4, 4, 4, 4, 4, 4, 4, 4, 2}},
    };
    for (const Case& c : cases) {
        d.M = c.M;
        d.NG_TRUE = 2;
        d.NTENREQ.redim(1, c.M + 1, 1, 2);
        std::vector<std::string> records{title, heading};
        records.insert(records.end(), c.rows.begin(), c.rows.end());
        records.push_back(title);
        records.push_back(heading);
        records.insert(records.end(), c.rows.begin(), c.rows.end());
        file(".MIN", records);
        read_required_counts();
        for (int16_t g = 1; g <= 2; ++g) {
            std::vector<int> got;
            for (int i = 1; i <= c.M; ++i) got.push_back(d.NTENREQ(i, g));
            EXPECT_EQ(got, c.elements) << c.M;
        }
    }
    std::filesystem::remove(folder / "A01.MIN");
    read_required_counts();
    EXPECT_EQ(d.NTENREQ(1, 1), 0);
}

TEST_F(Editor, ExaminationRejectsIncompleteTendons) {
    struct Case {
        const char* name;
        int16_t method;
        std::function<void(TendonData&)> change;
        bool ok;
    };
    const Case cases[] = {
        {"sound spline", kSpline, [](TendonData&) {}, true},
        {"area 0.0001", kSpline, [](TendonData& t) { t.AY(1, 1) = 0.0001; }, false},
        {"area 0.00011", kSpline, [](TendonData& t) { t.AY(1, 1) = 0.00011; }, true},
        {"forces 0.0001", kSpline, [](TendonData& t) { t.FANCHO(1, 1, 1) = 0.00004, t.FANCHO(1, 2, 1) = 0.00006; }, false},
        {"ends reversed", kSpline, [](TendonData& t) { t.ZANCHO(1, 2, 1) = 0; }, false},
        {"spline points not looked at", kSpline, [](TendonData& t) { t.NNT(1, 1) = 0; }, true},
        {"sound polyline", kPolyline, [](TendonData&) {}, true},
        {"radius 0", kPolyline, [](TendonData& t) { t.RRT(1, 2, 1) = 0; }, false},
        {"tangent 0", kPolyline, [](TendonData& t) { t.TT(1, 2, 1) = 0; }, false},
        {"turning point behind the left end", kPolyline, [](TendonData& t) { t.ZZ(1, 2, 1) = 0; }, false},
        {"turning point beyond the right end", kPolyline, [](TendonData& t) { t.ZZ(1, 2, 1) = 40; }, false},
    };
    for (const Case& c : cases) {
        girder(4, 10, 1, c.method);
        spline(1, {1, 3, 5}, {0.3, 1.5, 0.3});
        t.NNT(1, 1) = c.method == kPolyline ? 1 : 3;
        t.ZZ(1, 2, 1) = 20, t.RRT(1, 2, 1) = 30, t.TT(1, 2, 1) = 4;
        t.FANCHO(1, 1, 1) = 0;
        t.FANCHO(1, 2, 1) = 1000;
        c.change(t);
        EXPECT_EQ(A_Cable_Exam(1, 1), c.ok) << c.name;
    }
}

TEST_F(Editor, DeletionAndInsertionKeepTheReferences) {
    // Five tendons: 4 the same as 2, 5 symmetric to 3; deleting 2 frees 4 and renumbers 5.
    girder(40, 1, 5);
    for (int16_t k = 1; k <= 5; ++k) spline(k, {1, 5, 9}, {0.2, 1.0 + k, 0.2});
    spline(4, {2, 6, 10}, {0.2, 3.0, 0.2}, kSame, 2);
    spline(5, {1, 5, 9}, {0.2, 4.0, 0.2}, kSymmetric, 3);
    Cable_Delete(2, 1);
    EXPECT_EQ(t.NTEN(1), 4);
    EXPECT_EQ(references(), (std::vector<int>{3, 3, 3, 102}));
    EXPECT_EQ(t.YY(3, 2, 1), 3.0);
    EXPECT_EQ(t.KSECT(3, 1, 1), 2);   // nodes and ordinates move as a pair

    // Tendon 1 symmetric to 3, 2 self-symmetric: deleting 2 leaves 1 pointing at the former 3.
    girder(40, 1, 3);
    spline(1, {1, 5, 9}, {0.2, 1, 0.2}, kSymmetric, 3);
    spline(2, {1, 5, 9}, {0.2, 1, 0.2}, kSelfSymmetric);
    spline(3, {11, 15, 19}, {0.2, 1, 0.2});
    spline(4, {11, 15, 19}, {0.2, 1, 0.2}, kSelfSymmetric);
    t.NTEN(1) = 4;
    Cable_Delete(2, 1);
    EXPECT_EQ(references(), (std::vector<int>{102, 3, 303}));
    Cable_Delete(3, 1);   // the last one: nothing moves
    EXPECT_EQ(references(), (std::vector<int>{102, 3}));
    Cable_Delete(2, 1);   // the reference of 1 goes: 1 becomes unique with its own count
    EXPECT_EQ(references(), (std::vector<int>{3}));

    // Inserting behind tendon 1 moves the references behind it up.
    girder(40, 1, 3);
    spline(1, {1, 5, 9}, {0.2, 1, 0.2});
    spline(2, {1, 5, 9}, {0.2, 2, 0.2}, kSame, 1);
    spline(3, {11, 15, 19}, {0.2, 3, 0.2}, kSymmetric, 2);
    t.NTENMAX = 3;
    ASSERT_TRUE(insert_tendon_after(1, 1));
    EXPECT_EQ(references(), (std::vector<int>{3, 201, 201, 103}));   // the new place holds a copy until entered
    EXPECT_EQ(t.NTENMAX, 4);
    EXPECT_TRUE(KADDED);
    editor().capacity = 4;
    EXPECT_FALSE(insert_tendon_after(1, 1));
    EXPECT_EQ(t.NTEN(1), 4);
}

// Tendons 1..5, tendon 4 symmetric to 2 and tendon 5 the same as 4.
TEST_F(Editor, InsertingAndRemovingRenumberTheReferences) {
    auto five = [&] {
        girder(40, 1, 5);
        for (int16_t k = 1; k <= 5; ++k) spline(k, {1, 5, 9}, {0.2, 1.0 + k, 0.2});
        spline(4, {11, 15, 19}, {0.2, 1.5, 0.2}, kSymmetric, 2);
        spline(5, {21, 25, 29}, {0.2, 1.5, 0.2}, kSame, 4);
        t.NTENMAX = 8;
    };
    five();
    ASSERT_TRUE(insert_tendon_after(3, 1));
    EXPECT_EQ(t.NTEN(1), 6);
    EXPECT_EQ(references(), (std::vector<int>{3, 3, 3, 102, 102, 205}));   // place 4 holds a copy until entered
    five();
    Cable_Delete(2, 1);
    EXPECT_EQ(references(), (std::vector<int>{3, 3, 3, 203}));
    // Arrays sized for NTENMAX = 8: 18 places; a girder holding 18 tendons takes no more.
    five();
    for (int16_t n = 5; n < 18; ++n) ASSERT_TRUE(insert_tendon_after(n, 1)) << n;
    EXPECT_EQ(t.NTENMAX, 18);
    EXPECT_FALSE(insert_tendon_after(18, 1));
    EXPECT_EQ(t.NTEN(1), 18);
}

// An inserted place holds what the tendon behind it held until the engineer enters the tendon:
// it is named until then, and its mark moves with it when tendons are inserted or removed.
TEST_F(Editor, InsertedTendonsAreNamedUntilEntered) {
    using Places = std::vector<std::pair<int16_t, int16_t>>;
    girder(40, 1, 3);
    for (int16_t k = 1; k <= 3; ++k) spline(k, {1, 5, 9}, {0.2, 1.0 + k, 0.2});
    t.NTENMAX = 3;
    ASSERT_TRUE(insert_tendon_after(1, 1));
    EXPECT_EQ(unentered_tendons(1, 1), (Places{{1, 2}}));
    ASSERT_TRUE(insert_tendon_after(1, 1));   // the first insertion moves up to place 3
    EXPECT_EQ(unentered_tendons(1, 1), (Places{{1, 2}, {1, 3}}));
    Cable_Delete(2, 1);
    EXPECT_EQ(unentered_tendons(1, 1), (Places{{1, 2}}));
    EXPECT_EQ(unentered_tendons_message(unentered_tendons(1, 1)),
              "以下新增钢索的数据尚未输入：\r\n主梁  1 钢索  2\r\n请输入并确定这些钢索的数据，或者点选[撤消当前钢索]将其撤消");

    // Entered through its point dialog, or derived from its reference.
    confirm_tendon_shape(2, 1);
    EXPECT_TRUE(unentered_tendons(1, 1).empty());
    EXPECT_EQ(t.NTENIN(1), 2);
    ASSERT_TRUE(insert_tendon_after(4, 1));
    t.k = 5;
    t.KTEN(5, 1) = kSame;
    EXPECT_NE(derive_from_reference(5, 1, 1, 35), "");   // refused: still not entered
    EXPECT_EQ(unentered_tendons(1, 1), (Places{{1, 5}}));
    EXPECT_EQ(derive_from_reference(5, 1, 1, 11), "");
    EXPECT_TRUE(unentered_tendons(1, 1).empty());
}

TEST_F(Editor, GirderComparisonTolerancesAndCopy) {
    struct Case {
        const char* name;
        int16_t method;
        std::function<void(TendonData&)> change;
        bool same;
    };
    const Case cases[] = {
        {"force 0.001", kSpline, [](TendonData& t) { t.FANCHO(1, 1, 2) += 0.001; }, true},
        {"force 0.0011", kSpline, [](TendonData& t) { t.FANCHO(1, 1, 2) += 0.0011; }, false},
        {"radius 0.05", kPolyline, [](TendonData& t) { t.RRT(1, 2, 2) += 0.05; }, true},
        {"radius 0.2", kPolyline, [](TendonData& t) { t.RRT(1, 2, 2) += 0.2; }, false},
        {"radius with splines", kSpline, [](TendonData& t) { t.RRT(1, 2, 2) += 0.2; }, true},
        {"control point nodes", kSpline, [](TendonData& t) { t.KSECT(1, 2, 2) = 4; }, true},
        {"shape flag", kPolyline, [](TendonData& t) { t.TR_flag(1, 2) = "T"; }, true},
        {"ordinate", kSpline, [](TendonData& t) { t.YY(1, 2, 2) += 0.0001; }, false},
        {"tendon count", kSpline, [](TendonData& t) { t.NTEN(2) = 2; }, false},
    };
    for (const Case& c : cases) {
        girder(8, 5, 1, c.method);
        spline(1, {1, 5, 9}, {0.2, 1.5, 0.2});
        t.RRT(1, 2, 1) = 30;
        t.TR_flag(1, 1) = "R";
        copy_girder_tendons(1, 2);
        EXPECT_EQ(t.k, 2);
        c.change(t);
        EXPECT_EQ(Cable_compare(1, 2), c.same) << c.name;
        EXPECT_EQ(Cable_compare(2, 1), c.same) << c.name;
    }
}

TEST_F(Editor, DerivedTendonsFromTheirReference) {
    const std::string right_end_message = "以截面 20 为左端点不可能布置与以有钢索 1 形状相同或对称的钢索\r\n请重新作出选择";
    girder(24, 1, 2);
    spline(1, {3, 6, 9}, {0.2, 1.5, 0.4});
    t.k = 2;
    t.KTEN(2, 1) = kSymmetric;
    EXPECT_EQ(derive_from_reference(2, 1, 1, 20), right_end_message);
    EXPECT_EQ(t.ANCHO(2, 2, 1), 26);
    EXPECT_EQ(derive_from_reference(2, 1, 1, 19), "");
    EXPECT_EQ(t.ANCHO(2, 2, 1), 25);
    EXPECT_EQ(t.KSECT(2, 2, 1), 22);   // mirrored: 25 - (6 - 3)
    EXPECT_EQ(t.YY(2, 1, 1), 0.4);

    // Elements of 5, 6, 7 m under the tendon, 7, 6, 5 m under its reference.
    girder(6, 1, 2);
    const double z[] = {0, 7, 13, 18, 23, 29, 36};
    for (int i = 1; i <= 7; ++i) d.XNODE(i) = z[i - 1];
    spline(1, {1, 2, 4}, {0.2, 1.5, 0.4});
    t.k = 2;
    t.KTEN(2, 1) = kSymmetric;
    EXPECT_EQ(derive_from_reference(2, 1, 1, 4), "");
    t.KTEN(2, 1) = kSame;
    EXPECT_EQ(derive_from_reference(2, 1, 1, 4),
              "钢索  2 与参照钢索  1 各自长度覆盖范围的梁单元长度不对应相等\r\n这两个长度范围内，不能用样条法布置相同钢索\r\n\r\n"
              "请修改本钢索的左端点截面号\r\n或者修改参照钢索号\r\n或者取消[本钢索与已有钢索形状相同]选择");

    // Polyline: only the total lengths count, 0.01 m passes.
    girder(4, 10, 2, kPolyline);
    d.XNODE(5) = 40.01;
    t.ANCHO(1, 1, 1) = 1, t.ANCHO(1, 2, 1) = 4, t.ZANCHO(1, 1, 1) = 0, t.ZANCHO(1, 2, 1) = 30;
    t.k = 2;
    t.KTEN(2, 1) = kSame;
    EXPECT_EQ(derive_from_reference(2, 1, 1, 2), "");
    d.XNODE(5) = 40.011;
    EXPECT_EQ(derive_from_reference(2, 1, 1, 2).rfind("参照钢索位于截面 1 至 4 之间，沿桥梁中线长度为30\r\n新增钢索将位于截面 2 至 5 之间，沿桥梁中线长度为30.011\r\n", 0), 0u);
}

TEST_F(Editor, ChecksOfEndsPolylineAndRelation) {
    girder(30, 1, 2);
    struct Ends {
        int16_t left, right;
        std::array<int16_t, 4> flags;
    };
    for (const Ends& c : {Ends{5, 31, {0, 0, 0, 0}}, Ends{5, 32, {0, 0, 1, 0}}, Ends{12, 12, {0, 0, 0, 1}},
                          Ends{0, 32, {0, 1, 1, 0}}}) {
        t.ANCHO(1, 1, 1) = c.left, t.ANCHO(1, 2, 1) = c.right;
        check_tendon_ends(1, 1);
        EXPECT_EQ(editor().CABLE_FLAG1, c.flags) << c.left << " " << c.right;
        EXPECT_EQ(editor().CABLE_ERR1, (c.flags == std::array<int16_t, 4>{}) ? 0 : 1);
    }

    // Symmetric spline: points 20, 24, 27 mirror the reference's 3, 6, 10.
    spline(1, {3, 6, 10}, {0.2, 1.5, 0.4});
    spline(2, {20, 24, 27}, {0.4, 1.5, 0.2}, kSymmetric, 1);
    CABLE_TEST3(2, 1);
    EXPECT_EQ(editor().CABLE_ERR3, 0);
    // One point more than the reference: the count is the fault, the positions compared are
    // the three both tendons have.
    spline(2, {20, 24, 27, 28}, {0.4, 1.5, 0.2, 0.2}, kSymmetric, 1);
    CABLE_TEST3(2, 1);
    EXPECT_EQ(editor().CABLE_FLAG3[1], (std::array<int16_t, 7>{0, 1, 1, 0, 0, 0, 0}));
    spline(2, {20, 24, 27}, {0.4, 1.5, 0.3}, kSelfSymmetric);
    CABLE_TEST3(2, 1);
    EXPECT_EQ(editor().CABLE_FLAG3[5], (std::array<int16_t, 7>{0, 1, 1, 0, 0, 0, 0}));

    // Polyline: the count of faults stays with the slot; a spline project leaves it.
    girder(4, 10, 1, kPolyline);
    t.ANCHO(1, 1, 1) = 1, t.ANCHO(1, 2, 1) = 5, t.ZANCHO(1, 2, 1) = 40;
    t.NNT(1, 1) = 1;
    t.TR_flag(1, 1) = "T";
    t.ZZ(1, 2, 1) = 45, t.TT(1, 2, 1) = 3;   // beyond the right end: not a fault here
    CABLE_TEST2(1, 1);
    EXPECT_EQ(editor().CABLE_ERR2, 0);
    t.KTEN(1, 1) = kSelfSymmetric;
    t.ANCHO(1, 2, 1) = 0;
    t.TT(1, 2, 1) = 0;
    CABLE_TEST2(1, 1);
    EXPECT_EQ(editor().CABLE_ERR2, 2);   // the tangent and the order of the ends
    t.KMETHOD = kSpline;
    CABLE_TEST2(1, 1);
    EXPECT_EQ(editor().CABLE_ERR2, 0);
    EXPECT_EQ(t.N_C_Error2(1, 1), 2);
}

// A polyline tendon whose bends do not fit on their legs cannot be laid: legs of 10 m at slopes
// +0.1 and -0.1 turn it by 2 atan 0.1, and an arc of radius R touches them 0.1 R from the
// turning point, 0.995 * 0.1 R along the girder. Up to R = 100 m the arc fits; at 500 m it
// would begin 40 m before the tendon does. Given by its tangent length the same: 10 m fits, 12 m
// does not. Two bends on one leg of 10 m: tangent lengths of 6 m each overlap. The check dialog
// names the tendon.
TEST_F(Editor, BendsThatDoNotFitOnTheirLegsAreRefused) {
    girder(4, 10, 1, kPolyline);
    t.ANCHO(1, 1, 1) = 1, t.ANCHO(1, 2, 1) = 5;
    struct Case {
        std::string flag;
        std::vector<double> Z, Y, bends;  // the ends and the turning points; a radius or tangent each
        bool laid;
    };
    for (const Case& c : {Case{"R", {0, 10, 20}, {0, 1, 0}, {100}, true}, Case{"R", {0, 10, 20}, {0, 1, 0}, {500}, false},
                          Case{"T", {0, 10, 20}, {0, 1, 0}, {10}, true}, Case{"T", {0, 10, 20}, {0, 1, 0}, {12}, false},
                          Case{"T", {0, 10, 20, 30}, {0, 1, 0, 1}, {4, 4}, true},
                          Case{"T", {0, 10, 20, 30}, {0, 1, 0, 1}, {6, 6}, false}}) {
        SCOPED_TRACE(c.flag + " " + std::to_string(c.bends[0]));
        const int n = static_cast<int>(c.bends.size());
        t.NNT(1, 1) = static_cast<int16_t>(n);
        t.TR_flag(1, 1) = c.flag;
        t.ZANCHO(1, 1, 1) = c.Z.front(), t.ZANCHO(1, 2, 1) = c.Z.back();
        for (int p = 1; p <= n + 2; ++p) t.YY(1, p, 1) = c.Y[static_cast<std::size_t>(p - 1)];
        for (int i = 0; i < n; ++i) {
            t.ZZ(1, i + 2, 1) = c.Z[static_cast<std::size_t>(i + 1)];
            (c.flag == "R" ? t.RRT(1, i + 2, 1) : t.TT(1, i + 2, 1)) = c.bends[static_cast<std::size_t>(i)];
        }
        CABLE_TEST2(1, 1);
        EXPECT_EQ(editor().CABLE_ERR2 == 0, c.laid);  // an arc overrunning both legs counts twice
        if (!c.laid) {
            EXPECT_EQ(check_fault_list(1, 1),
                      " 错误：钢索 1 相邻转点的弯曲段互相重叠 (切线长度之和大于其间导线的长度)，钢索无法布置！\r\n\r\n");
        }
    }
}

// The check dialog lists the first group of checks with faults; polyline faults are listed by
// kind, a radius or tangent length too small with a line of its own.
TEST_F(Editor, CheckListOfTheFirstGroupWithFaults) {
    girder(4, 10, 1, kPolyline);
    t.ANCHO(1, 1, 1) = 1, t.ANCHO(1, 2, 1) = 5, t.ZANCHO(1, 2, 1) = 40;
    t.NNT(1, 1) = 3;
    t.TR_flag(1, 1) = "R";
    const double Z[] = {5, 3, 45}, R[] = {0.005, 20, 20};
    for (int i = 0; i < 3; ++i) t.ZZ(1, i + 2, 1) = Z[i], t.RRT(1, i + 2, 1) = R[i];
    check_tendon_ends(1, 1);
    CABLE_TEST2(1, 1);
    const std::string order = " 错误：控制点截面号应该从小到大！\r\n\r\n";
    const std::string right = " 错误：最后一个转点到钢索右端点的距离小于或等于 0！\r\n\r\n";
    const std::string arc = " 错误：某个中间转点的竖向弯曲半径或切线长度小于或等于 0.01！\r\n\r\n";
    EXPECT_EQ(editor().CABLE_ERR2, 3);
    EXPECT_EQ(check_fault_list(1, 1), order + right + arc);
    t.ZZ(1, 3, 1) = 0.005;
    CABLE_TEST2(1, 1);
    EXPECT_EQ(check_fault_list(1, 1), " 错误：某个控制点截面号在梁的长度范围之外！\r\n\r\n" + order + right + arc);

    // End faults come first, with the last node M + 1.
    t.ANCHO(1, 1, 1) = 6, t.ANCHO(1, 2, 1) = 6;
    check_tendon_ends(1, 1);
    EXPECT_EQ(check_fault_list(1, 1), " 错误：钢索右端点所在截面不得大于 5 ！\r\n\r\n 错误：钢索左端点截面号不得大于等于右端点截面号！\r\n\r\n");

    // Relation faults name the reference tendon; a class picks the answers' wording.
    editor() = EditorState{};
    t.Ntext7(1, 1) = 2;
    editor().CABLE_ERR3 = 1;
    editor().CABLE_FLAG3[3][4] = 1;
    EXPECT_EQ(check_fault_list(1, 1), " 错误：钢索 1 与参照钢索 2 的控制点竖坐标不对应相等，不满足相同起码条件！\r\n\r\n");
    EXPECT_EQ(relation_fault_class(), 3);
}

TEST_F(Editor, SplinePointsThatCannotCarryASpline) {
    girder(30, 1, 1);
    struct Case {
        std::vector<int16_t> nodes;
        int16_t left, right;
        const char* fault;
    };
    const Case cases[] = {
        {{3, 6, 10}, 3, 10, ""},
        {{3}, 3, 10, "主梁  1 钢索  1 的控制点不足 2 个"},
        {{4, 6, 10}, 3, 10, "主梁  1 钢索  1 的第一个控制点不在左端节点上"},
        {{3, 6, 9}, 3, 10, "主梁  1 钢索  1 的最后一个控制点不在右端节点上"},
        {{3, 6, 6, 10}, 3, 10, "主梁  1 钢索  1 的控制点节点号没有逐个增大"},
        {{3, 40, 10}, 3, 10, "主梁  1 钢索  1 的控制点节点号不在 1 至 31 之间"},
    };
    for (const Case& c : cases) {
        spline(1, c.nodes, std::vector<double>(c.nodes.size(), 0.5));
        t.ANCHO(1, 1, 1) = c.left, t.ANCHO(1, 2, 1) = c.right;
        EXPECT_EQ(spline_points_fault(1, 1), c.fault);
    }
    t.KMETHOD = kPolyline;
    EXPECT_EQ(spline_points_fault(1, 1), "");
}

TEST_F(Editor, IntegersBeyondSixteenBitsAreRefused) {
    struct Case {
        const char* text;
        bool ok;
        int16_t value;
    };
    for (const Case& c : {Case{"32767", true, 32767}, Case{"-32768", true, -32768}, Case{"32768", false, 0},
                          Case{"1e10", false, 0}, Case{"7.5", true, 8}, Case{"6.5", true, 6}, Case{"", true, 0}}) {
        int16_t v = 0;
        EXPECT_EQ(integer_of(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

}  // namespace
}  // namespace dalmetorn
