// The smoothing, the record arithmetic, the scales and the read-out of balnutrekos, with the
// figures worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"
#include "runtime/text/textfile.h"
#include "viewers/balnutrekos/forces.h"
#include "viewers/balnutrekos/spline.h"

namespace balnutrekos {
namespace {

vb::Array<double> array_of(std::initializer_list<double> values) {
    vb::Array<double> a;
    a.redim(0, static_cast<int>(values.size()));
    int i = 1;
    for (double v : values) a(i++) = v;
    return a;
}

// Four elements of 5 m, sections at the nodes 1, 3 and 5, supports at the ends or also at node 3.
Stations four_elements(std::initializer_list<double> supports) {
    Stations s;
    s.M = 4;
    s.Z = array_of({0, 5, 10, 15, 20});
    s.NI = 3;
    s.ZI = array_of({0, 10, 20});
    s.NS_2 = static_cast<int16_t>(supports.size());
    s.isup_2.redim(0, s.NS_2);
    int i = 1;
    for (double p : supports) s.isup_2(i++) = static_cast<int16_t>(p);
    return s;
}

vb::Array<double> curve_of(std::initializer_list<double> sections) {
    vb::Array<double> c = array_of(sections);
    c.redim_preserve(0, 5);
    return c;
}

TEST(Spline, TheWorkedExample) {
    const vb::Array<double> x = array_of({0, 10, 20}), y = array_of({0, 100, 0});
    vb::Array<double> U;
    U.redim(0, 3);
    UU(1, 3, x, y, U);
    EXPECT_DOUBLE_EQ(U(1), 0);
    EXPECT_DOUBLE_EQ(U(2), -3);
    EXPECT_DOUBLE_EQ(U(3), 0);

    struct Case {
        const char* name;
        bool moment;
        std::initializer_list<double> supports;
        double nodes[5];
    } cases[] = {
        {"moment: the ends continue the inner nodes in a line", true, {1, 5}, {37.5, 68.75, 100, 68.75, 37.5}},
        {"shear on one span: the ends repeat their neighbours", false, {1, 5}, {68.75, 68.75, 100, 68.75, 68.75}},
        {"shear with a support at node 3: the mean of its neighbours", false, {1, 3, 5}, {68.75, 68.75, 68.75, 68.75, 68.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Stations s = four_elements(c.supports);
        vb::Array<double> curve = curve_of({0, 100, 0});
        c.moment ? spring_M(curve, s) : spring_Q(curve, s);
        for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(curve(i), c.nodes[i - 1]) << "node " << i;
    }
}

TEST(Spline, AStraightLineStaysStraightAndAShearJumpIsAveragedAtTheSupport) {
    Stations s = four_elements({1, 5});
    vb::Array<double> line = curve_of({10, 30, 50});
    spring_M(line, s);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(line(i), 10 + 10 * (i - 1), 1e-9);

    // Sections on both sides of a support at node 3 (nodes 2, 3 and 4 hold sections).
    s.NI = 5;
    s.ZI = array_of({0, 5, 10, 15, 20});
    s.NS_2 = 3;
    s.isup_2.redim(0, 3);
    s.isup_2(1) = 1, s.isup_2(2) = 3, s.isup_2(3) = 5;
    vb::Array<double> shear = curve_of({-100, -100, 0, 100, 100});
    spring_Q(shear, s);
    EXPECT_DOUBLE_EQ(shear(3), 0.5 * shear(2) + 0.5 * shear(4));
}

TEST(Spline, StationsThatCannotCarryASplineAreNamed) {
    Stations s = four_elements({1, 5});
    EXPECT_EQ(smoothing_problem(s), nullptr);
    s.ZI(2) = 0;
    EXPECT_NE(smoothing_problem(s), nullptr);
    s = four_elements({1, 5});
    s.ZI(3) = 10;   // the last section at node 3, before node M = 4
    s.NI = 2;
    EXPECT_NE(smoothing_problem(s), nullptr);
}

TEST(Records, SkipCounts) {
    struct Case {
        int32_t NI, GirderPos, GirderCount;
        bool staged;
        int32_t stage, KDECK, skip;
    } cases[] = {
        {10, 3, 4, false, 0, 0, 576},   // the third girder of mef's files: row 1 is record 577
        {10, 1, 4, true, 3, 2, 36},     // stage 3 is the first stage of the files
        {10, 1, 4, true, 4, 2, 1116},   // the next stage: all four girders of stage 3 before it
        {10, 2, 4, true, 4, 2, 1386},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skip_count(c.NI, c.GirderPos, c.GirderCount, c.staged, c.stage, c.KDECK), c.skip)
            << c.GirderPos << " stage " << c.stage;
}

// A combination file of one girder and `sections` sections (box-like rows when `box`), the
// moment of section k's row r being 1000 k + r, the shear 100 k + r, the flows k + r and -(k + r).
std::string combination_file(int sections, bool box) {
    std::string s;
    for (int i = 1; i <= 18; ++i) s += " heading " + std::to_string(i) + "\r\n";
    for (int k = 1; k <= sections; ++k) {
        for (int i = 1; i <= 16; ++i) s += " block record\r\n";
        s += "\r\n 情况 组合    弯矩(KN*M)    剪力(KN)\r\n";
        for (int r = 1; r <= 8; ++r) {
            char row[160];
            if (box)
                std::snprintf(row, sizeof row, "%4d%4d  %14.6E%14.6E%14.6E%14.6E\r\n", r, r, 1000.0 * k + r, 100.0 * k + r,
                              1.0 * (k + r), -1.0 * (k + r));
            else
                std::snprintf(row, sizeof row, "%4d%4d  %14.6E%14.6E%14.6E\r\n", r, r, 1000.0 * k + r, 100.0 * k + r,
                              1.0 * (k + r));
            s += row;
        }
        s += " last record\r\n";
    }
    return s;
}

TEST(Records, TheRowsOfAGirderAndTheExtremesOfAFile) {
    files::TempFolder folder("balnutrekos");
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "box" : "T-beam");
        folder.write("A.666", cp936::encode(combination_file(2, box)));
        vb::TextFiles& files = vb::program_files();
        files.open(folder / "A.666", vb::OpenMode::Input, 66);
        const Extremes e = scan_extremes(66, box);
        files.close(66);
        EXPECT_EQ(e.MXmax, 2001);
        EXPECT_EQ(e.MXmin, 1002);
        EXPECT_EQ(e.QYmax, 205);
        EXPECT_EQ(e.QYmin, 106);
        EXPECT_EQ(e.QLmax, 10);
        EXPECT_EQ(e.QLmin, 8);
        EXPECT_EQ(e.QRmax, box ? -8 : -1000000);
        EXPECT_EQ(e.QRmin, box ? -10 : 1000000);

        // The girder's block is the last of the file: nothing is read after its last row.
        CurveSet set;
        set.redim(3);
        files.open(folder / "A.666", vb::OpenMode::Input, 66);
        read_girder_rows({{66, &set}}, 2, box, skip_count(2, 1, 1, false, 0, 0), true);
        files.close(66);
        EXPECT_EQ(set.Ms61(1), 1001);
        EXPECT_EQ(set.Ms62(2), 2002);
        EXPECT_EQ(set.Qs61(2), 205);
        EXPECT_EQ(set.Qs62(1), 106);
        EXPECT_EQ(set.QLs61(2), 9);
        EXPECT_EQ(set.QLs62(1), 9);
        EXPECT_EQ(set.QRs62(2), box ? -10 : 0);
    }
}

TEST(Drawing, ScalesAndTheNodeUnderThePointer) {
    EXPECT_DOUBLE_EQ(horizontal_scale(11415, 100), 91.32);
    EXPECT_DOUBLE_EQ(vertical_scale(5055, 2000, -3000), 0.5055);
    EXPECT_DOUBLE_EQ(vertical_scale(5055, 2000, -2000), 0.3 * 5055 / 2000);
    EXPECT_DOUBLE_EQ(vertical_scale(5055, 80, -90), 0.3 * 5055 / 90);
    // A force that is zero everywhere (the torque of a straight bridge): one unit.
    EXPECT_DOUBLE_EQ(vertical_scale(5055, 0, 0), 0.3 * 5055);
    EXPECT_DOUBLE_EQ(horizontal_scale(11415, 0), 0.8 * 11415);

    vb::Array<double> Z = array_of({0, 10, 20});
    vb::Array<float> LL;
    LL.redim(0, 2);
    LL(1) = LL(2) = 10;
    // Windows at XSCALE 10 from X0 100: node 1 [50, 150], node 2 [150, 250], node 3 [250, 350].
    struct Case {
        float X;
        int node;
    } cases[] = {{49, 0}, {50, 1}, {150, 1}, {150.5f, 2}, {350, 3}, {351, 0}};
    for (const Case& c : cases) EXPECT_EQ(node_under(c.X, Z, LL, 2, 10, 100), c.node) << c.X;

    EXPECT_EQ(readout(0), ".0");
    EXPECT_EQ(readout(-12.34567), "-12.346");
    EXPECT_EQ(readout(1234.5), "1234.5");
}

}  // namespace
}  // namespace balnutrekos
