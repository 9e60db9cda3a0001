// The editable tendon file: layout 5.3 written and read back (also as the intermediate saves
// write it), the older layouts 5.0 and 5.1 read, and blocks that end early.
#include <gtest/gtest.h>

#include <cmath>

#include "prestress_input/core/tendon_file.h"
#include "prestress_input/core/tendon_geometry.h"
#include "project/records.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"
#include "runtime/text/strings.h"
#include "prestress_input/core/test_support.h"

namespace dalmetorn {
namespace {

const std::string kTitle = " 号钢索形状特征 0--独特，1--对称，2--相同，3--自身对称";

// Four elements of 10 m; two girders.
TendonFileHead head() {
    TendonFileHead h;
    h.M = 4;
    h.NG = 2;
    h.HMAX = 2.5;
    h.LL.redim(1, 4);
    for (int i = 1; i <= 4; ++i) h.LL(i) = 10;
    return h;
}

vb::Array<double> xnode() {
    vb::Array<double> x;
    x.redim(1, 5);
    for (int i = 1; i <= 5; ++i) x(i) = 10.0 * (i - 1);
    return x;
}

// Girder jg, tendon k: a polyline from node 1 to 5 with one turning point.
void polyline_tendon(TendonData& t, int16_t k, int16_t jg, const char* flag) {
    t.KTEN(k, jg) = kUnique;
    t.Ntext7(k, jg) = 1;
    t.TR_flag(k, jg) = flag;
    t.ANCHO(k, 1, jg) = 1, t.ANCHO(k, 2, jg) = 5, t.ANCHO(k, 3, jg) = 1, t.ANCHO(k, 4, jg) = 1;
    t.ZANCHO(k, 1, jg) = 0, t.ZANCHO(k, 2, jg) = 40;
    t.FANCHO(k, 1, jg) = 1395, t.FANCHO(k, 2, jg) = 1395;
    t.AY(k, jg) = 7 + k;
    t.NNT(k, jg) = 1;
    t.YY(k, 1, jg) = 0.3, t.YY(k, 3, jg) = 0.4;
    t.ZZ(k, 2, jg) = 20.125, t.YY(k, 2, jg) = 1.2, t.RRT(k, 2, jg) = 30, t.TT(k, 2, jg) = 1.23456;
}

void spline_tendon(TendonData& t, int16_t k, int16_t jg) {
    t.KTEN(k, jg) = k == 2 ? kSymmetric : kUnique;
    t.Ntext7(k, jg) = k == 2 ? int16_t{1} : int16_t{3};
    t.ANCHO(k, 1, jg) = 1, t.ANCHO(k, 2, jg) = 5, t.ANCHO(k, 3, jg) = 1, t.ANCHO(k, 4, jg) = 0;
    t.ZANCHO(k, 1, jg) = 0, t.ZANCHO(k, 2, jg) = 40;
    t.FANCHO(k, 1, jg) = 1395;
    t.AY(k, jg) = 9.73;
    t.NNT(k, jg) = 3;
    const int16_t nodes[] = {0, 1, 3, 5};
    for (int p = 1; p <= 3; ++p) t.KSECT(k, p, jg) = nodes[p], t.YY(k, p, jg) = 0.25 * p;
}

class TendonFile : public ::testing::Test {
protected:
    std::string path() const { return folder / "A01.02P"; }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const std::string& r : project::records_of(folder.read("A01.02P"))) out.push_back(cp936::decode(r));
        return out;
    }
    void write(const std::vector<std::string>& records) const {
        std::string bytes;
        for (const std::string& r : records) bytes += cp936::encode(r) + "\r\n";
        folder.write("A01.02P", bytes);
    }
    // Reads the head and the girders 1..G (the last with the head's count as bound, as the
    // tendon editor does).
    TendonFileState read(TendonData& t, std::vector<std::string>& reports, const vb::Array<double>& x = xnode()) const {
        vb::TextFiles files;
        files.open(path(), vb::OpenMode::Input, 1);
        TendonReader reader{files, 1};
        TendonFileState state;
        read_tendon_head(reader, state, t);
        t.size(t.NTENMAX, state.G);
        for (int16_t jg = 1; jg <= state.G; ++jg)
            read_girder_tendons(reader, t, x, jg, reports, jg == state.G ? state.last_count : int16_t{-1});
        return state;
    }

    files::TempFolder folder{"dalmetorn"};
    qorvi::test::MessageCapture messages;
};

TEST_F(TendonFile, PolylineLayoutWrittenAndReadBack) {
    TendonData t;
    t.KMETHOD = kPolyline;
    t.RDEFAULT = 8;
    t.size(5, 2);
    t.NTEN(1) = 1, t.NTEN(2) = 2;
    polyline_tendon(t, 1, 1, "R");
    polyline_tendon(t, 1, 2, "T");
    polyline_tendon(t, 2, 2, "R");
    write_tendon_file(path(), head(), t, 2);

    const std::vector<std::string> expected = {
        " 4    2   2.5    --- M NG HMAX",
        " 10  10  10  10 ",
        " 3      钢索输入方式   1 --- 样条法   3 --- 导线法",
        " 8  5.3    默认的钢索竖向弯曲半径(m)",
        " 5      一片主梁内计划布置的最大钢索数",
        " 2     --- 钢索已经输入的主梁根数",
        " 2     --- 最后一个主梁里已经输入的钢索根数",
        " 1       主梁号 ========================================",
        " 1       钢索数",
        " 0      1" + kTitle,
        " 1 R",
        " 1  5  1  1   .0  40.0",
        " 1395  1395    8 ",
        " 1 ",
        " 20.125        1.2            30.0          1.2346",
        " .3  .4 ",
        " 2       主梁号 ========================================",
        " 2       钢索数",
        " 0      1" + kTitle,
        " 1 T",
        " 1  5  1  1   .0  40.0",
        " 1395  1395    8 ",
        " 1 ",
        " 20.125        1.2            30.0          1.2346",
        " .3  .4 ",
        " 0      2" + kTitle,
        " 1 R",
        " 1  5  1  1   .0  40.0",
        " 1395  1395    9 ",
        " 1 ",
        " 20.125        1.2            30.0          1.2346",
        " .3  .4 ",
    };
    EXPECT_EQ(lines(), expected);

    TendonData back;
    std::vector<std::string> reports;
    const TendonFileState state = read(back, reports);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(state.G, 2);
    EXPECT_EQ(state.head.M, 4);
    EXPECT_EQ(state.head.LL(4), 10);
    EXPECT_EQ(back.RDEFAULT, 8);
    EXPECT_EQ(back.version, 5.3);
    EXPECT_EQ(back.NTENMAX, 5);
    EXPECT_EQ(back.NTEN(2), 2);
    EXPECT_EQ(back.TR_flag(1, 2), "T");
    EXPECT_EQ(back.ZANCHO(2, 2, 2), 40);
    EXPECT_EQ(back.AY(2, 2), 9);
    EXPECT_EQ(back.ZZ(2, 2, 2), 20.125);
    EXPECT_EQ(back.RRT(2, 2, 2), 30);
    EXPECT_EQ(back.TT(2, 2, 2), 1.2346);   // four decimals
    EXPECT_EQ(back.YY(2, 3, 2), 0.4);
}

TEST_F(TendonFile, SplineLayoutAndTheExaminationBeforeWriting) {
    TendonData t;
    t.KMETHOD = kSpline;
    t.size(3, 1);
    t.NTEN(1) = 3;
    for (int16_t k = 1; k <= 3; ++k) spline_tendon(t, k, 1);
    t.AY(2, 1) = -1;   // rejected by the examination below
    TendonExam exam;
    exam.accept = [&t](int16_t k, int16_t jg) { return t.AY(k, jg) > 0; };
    exam.remove = [&t](int16_t k, int16_t jg) {
        for (int16_t i = k; i < t.NTEN(jg); ++i) t.AY(i, jg) = t.AY(i + 1, jg);
        --t.NTEN(jg);
    };
    write_tendon_file(path(), head(), t, 1, exam);
    const auto l = lines();
    ASSERT_EQ(l.size(), 6u + 2 + 2 * 8);
    EXPECT_EQ(l[2], " 1      钢索输入方式   1 --- 样条法   3 --- 导线法");
    EXPECT_EQ(l[3], " 3      一片主梁内计划布置的最大钢索数");
    EXPECT_EQ(l[5], " 2     --- 最后一个主梁里已经输入的钢索根数");
    EXPECT_EQ(l[7], " 2       钢索数");
    EXPECT_EQ(l[9], " 3 ");
    EXPECT_EQ(l[10], " 1  5  1  0   .0  40.0");
    EXPECT_EQ(l[11], " 1395  0       9.73 ");
    EXPECT_EQ(l[13], " 1             .25 ");

    TendonData back;
    std::vector<std::string> reports;
    read(back, reports);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(back.NTEN(1), 2);
    EXPECT_EQ(back.KSECT(2, 3, 1), 5);
    EXPECT_EQ(back.YY(2, 3, 1), 0.75);
    EXPECT_EQ(back.version, 5.1);   // six values and no shape flag
}

TEST_F(TendonFile, IntermediateSaveAfterATendon) {
    TendonData t;
    t.KMETHOD = kPolyline;
    t.RDEFAULT = 8;
    t.size(5, 2);
    t.NTEN(1) = 1, t.NTEN(2) = 3;
    polyline_tendon(t, 1, 1, "R");
    for (int16_t k = 1; k <= 3; ++k) polyline_tendon(t, k, 2, "T");
    t.NGIN = 2;
    t.k = 2;
    write_tendon_file_to_tendon(path(), head(), t, t.NGIN, t.k);
    const auto l = lines();
    EXPECT_EQ(l[3], " 8  5.3     默认的钢索竖向弯曲半径(m)");
    EXPECT_EQ(l[6], " 3     --- 最后一个主梁里已经输入的钢索根数");
    EXPECT_EQ(l[10], " 1 R");                       // complete girders as usual
    EXPECT_EQ(l[19], " 1            T");            // the current girder: flag in the next zone
    EXPECT_EQ(l.size(), 7u + 9 + 2 + 2 * 7);

    TendonData back;
    std::vector<std::string> reports;
    read(back, reports);
    EXPECT_TRUE(reports.empty());   // a block ending at the end of the file is no fault
    EXPECT_EQ(back.NTEN(2), 2);
    EXPECT_EQ(back.TR_flag(2, 2), "T");
    EXPECT_EQ(back.TT(2, 2, 2), 1.2346);
}

TEST_F(TendonFile, OlderLayoutsAreRead) {
    const std::vector<std::string> head_records = {
        " 4   2  2.5    --- M NG HMAX", " 10  10  10  10 ", " 3      钢索输入方式   1 --- 样条法   3 --- 导线法",
        " 30  5.0    默认的钢索竖向弯曲半径(m)", " 5      一片主梁内计划布置的最大钢索数",
        " 1     --- 钢索已经输入的主梁根数", " 2     --- 最后一个主梁里已经输入的钢索根数",
        " 1       主梁号 ========================================", " 2       钢索数"};
    std::vector<std::string> records = head_records;
    // 5.0: four end values, distance / Y / tangent length.
    for (const char* r : {" 0       1", " 1 T", " 1  5  1  1 ", " 1395  1395  7 ", " 1 ", " 20  1.2  2 ", " .3  .4 "})
        records.push_back(r == std::string(" 0       1") ? r + kTitle : r);
    // 5.1: six end values, distance / Y / radius, no shape flag.
    for (const char* r : {" 0       2", " 1 ", " 1  4  1  1    .0  30.0", " 1395  1395  7 ", " 1 ", " 10  1.0  50 ", " .2  .5 "})
        records.push_back(r == std::string(" 0       2") ? r + kTitle : r);
    write(records);

    TendonData t;
    std::vector<std::string> reports;
    read(t, reports);
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(t.NTEN(1), 2);
    EXPECT_EQ(t.TR_flag(1, 1), "T");
    EXPECT_EQ(t.ZANCHO(1, 2, 1), 40);   // from the node abscissae
    EXPECT_EQ(t.ZZ(2, 1, 1), 0);
    EXPECT_EQ(t.ZZ(1, 2, 1), 20);
    EXPECT_EQ(t.TT(1, 2, 1), 2);
    Bend bend;
    polyline_leg_geometry({0, 0, 20, 40}, {0, 0.3, 1.2, 0.4}, 2, bend);
    EXPECT_GT(bend.R, 30);
    EXPECT_EQ(t.RRT(1, 2, 1), bend.R);
    EXPECT_EQ(t.TR_flag(2, 1), "R");
    EXPECT_EQ(t.ZZ(2, 2, 1), 10);
    EXPECT_EQ(t.RRT(2, 2, 1), 50);
    polyline_arc_points({0, 0, 10, 30}, {0, 0.2, 1.0, 0.5}, 50, bend);
    EXPECT_EQ(t.TT(2, 2, 1), bend.T);
    EXPECT_EQ(t.version, 5.1);

    // A tangent length that gives a radius below the default radius is raised to it.
    records[3] = " 9000  5.0    默认的钢索竖向弯曲半径(m)";
    write(records);
    TendonData raised;
    read(raised, reports);
    EXPECT_EQ(raised.RRT(1, 2, 1), 9000);
}

// The record keeps the end Z to four decimals. Ends on nodes whose abscissae carry more
// decimals come back exactly on those abscissae, so that a reload gives the Z that were saved;
// an end farther from its node than the file's two roundings is kept as the file gives it.
TEST_F(TendonFile, EndsComeBackOnTheirNodes) {
    vb::Array<double> x;
    x.redim(1, 5);
    const double abscissae[] = {0, 5.000001, 26.0 / 3, 20.00004, 40.1 + 0.2};
    for (int i = 1; i <= 5; ++i) x(i) = abscissae[i - 1];
    TendonData t;
    t.KMETHOD = kSpline;
    t.size(3, 1);
    t.NTEN(1) = 3;
    const int16_t ends[][2] = {{1, 5}, {2, 4}, {3, 5}};
    for (int16_t k = 1; k <= 3; ++k) {
        spline_tendon(t, k, 1);
        t.NNT(k, 1) = 0;
        for (int i = 1; i <= 2; ++i) t.ANCHO(k, i, 1) = ends[k - 1][i - 1], t.ZANCHO(k, i, 1) = x(ends[k - 1][i - 1]);
    }
    write_tendon_file(path(), head(), t, 1);
    TendonData back;
    std::vector<std::string> reports;
    read(back, reports, x);
    for (int16_t k = 1; k <= 3; ++k)
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(back.ZANCHO(k, i, 1), t.ZANCHO(k, i, 1)) << k << " " << i;

    struct Case {
        const char* ends;
        double left, right;
    };
    const Case cases[] = {
        {" 1  5  1  0   .0001  40.3", 0, x(5)},                // within the roundings: on the nodes
        {" 1  5  1  0   .0002  40.3", 0.0002, 0.0002 + 40.3},  // farther off: as written
        {" 2  4  1  0   5.0  15.0", x(2), x(4)},
    };
    for (const Case& c : cases) {
        auto records = lines();
        records[10] = c.ends;
        write(records);
        read(back, reports, x);
        EXPECT_EQ(back.ZANCHO(1, 1, 1), c.left) << c.ends;
        EXPECT_EQ(back.ZANCHO(1, 2, 1), c.right) << c.ends;
    }
}

TEST_F(TendonFile, TheRadiusRecordIsReadWhole) {
    // A radius whose written form is longer than seven characters.
    TendonData t;
    t.KMETHOD = kPolyline;
    t.RDEFAULT = 12345.75;
    t.size(0, 1);
    write_tendon_file(path(), head(), t, 1);
    TendonData back;
    std::vector<std::string> reports;
    read(back, reports);
    EXPECT_EQ(back.RDEFAULT, 12345.75);
    EXPECT_EQ(back.version, 5.3);
    EXPECT_EQ(back.NTEN(1), 0);
}

// The input method is 1 or 3 as written: any other record is refused by name wherever the file
// is read, never taken as the spline (whose save would write the tendons without their points).
TEST_F(TendonFile, AnInputMethodOtherThanSplineOrPolylineIsRefused) {
    TendonData t;
    t.KMETHOD = kSpline;
    t.size(3, 1);
    t.NTEN(1) = 1;
    spline_tendon(t, 1, 1);
    write_tendon_file(path(), head(), t, 1);
    const std::vector<std::string> written = lines();
    ASSERT_EQ(written[2], " 1      钢索输入方式   1 --- 样条法   3 --- 导线法");
    EXPECT_EQ(tendon_file_fault(path()), std::nullopt);
    for (const char* method : {"2", "0", "1.5", "2q0", "1,5", "-1", "3.0"}) {
        auto records = written;
        records[2] = std::string(" ") + method + "      钢索输入方式   1 --- 样条法   3 --- 导线法";
        write(records);
        EXPECT_EQ(tendon_file_fault(path()), "钢索输入方式 " + std::string(method == std::string("1,5") ? "1" : method) +
                                                 " 不是 1（样条法）或 3（导线法）：" + vb::Trim(records[2]))
            << method;
        TendonData back;
        std::vector<std::string> reports;
        EXPECT_THROW(read(back, reports), std::runtime_error) << method;
    }
}

TEST_F(TendonFile, ABlockWithFewerRecordsIsReportedAndTheNextGirderIsFound) {
    TendonData t;
    t.KMETHOD = kSpline;
    t.size(3, 2);
    t.NTEN(1) = 1, t.NTEN(2) = 1;
    spline_tendon(t, 1, 1);
    spline_tendon(t, 1, 2);
    t.YY(1, 1, 2) = 0.9;
    write_tendon_file(path(), head(), t, 2);
    auto records = lines();
    records[7] = " 3       钢索数";   // girder 1 announces three tendons and holds one
    write(records);

    TendonData back;
    std::vector<std::string> reports;
    read(back, reports);
    EXPECT_EQ(reports, std::vector<std::string>{short_block_report(1, 3, 1)});
    EXPECT_EQ(back.NTEN(1), 1);
    EXPECT_EQ(back.NTEN(2), 1);
    EXPECT_EQ(back.YY(1, 1, 2), 0.9);
}

}  // namespace
}  // namespace dalmetorn
