// The transverse placing of live loads on a linear effect line, case by case at the edges the
// placing rules have, and the section groups of .TR1 built from it.
#include "engines/shared/transverse_placing.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "runtime/fortran/io.h"

namespace engine {
namespace {

TEST(TransversePlacing, VehicleColumns) {
    struct Case {
        const char* name;
        int32_t KQI;
        float TP, TT, BSC1, BSC2;
        Extremes expected;
        std::array<float, 4> EKQ3;
    } cases[] = {
        {"no room for one column", 2, 1, 1, 1.3f, 1.4f, {0, 0}, {0, 0, 0, 0}},
        {"no columns", 0, 1, 1, 5, 5, {0, 0}, {0, 0, 0, 0}},
        // Ten metres hold three columns: the fourth is skipped; three carry 0.8 each.
        {"flat line, four asked, three fit", 4, 1, 0, 5, 5, {2.4f, 1}, {0.5f, 3, -3.6f, 1}},
        // One column at the right edge gives 1 + 3.6 = 4.6; two 2·(1 + 2.05) = 6.1; three
        // 2.4·(1 + 0.5) = 3.6. The least: one column at the left edge, 1 − 3.6.
        {"sloped line", 3, 1, 1, 5, 5, {6.1f, 1 - 3.6f}, {2.05f, 2, -3.6f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<float, 4> E{9, 9, 9, 9};
        const Extremes r = QMAXMIN(c.KQI, c.TP, c.TT, c.BSC1, c.BSC2, E, 0);
        EXPECT_FLOAT_EQ(r.max, c.expected.max);
        EXPECT_FLOAT_EQ(r.min, c.expected.min);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(E[i], c.EKQ3[i], 1e-6) << i;
    }
    // The new edition reduces three columns to 0.78 each: 2.34 on the flat line.
    std::array<float, 4> E{};
    EXPECT_FLOAT_EQ(QMAXMIN(4, 1, 0, 5, 5, E, 1).max, 3 * 0.78f);
    EXPECT_FLOAT_EQ(lanes_factor(3, 1), 3 * 0.78f);
}

// Lanes that each take their own line: on a 7.5 m carriageway about its middle one lane stands
// at -3.75 + 1.4 = -2.35 or at 2.35; two lanes 3.1 m apart both at the left (-2.35, 0.75), one
// at either edge (-2.35, 2.35) or both at the right (-0.75, 2.35). Three lanes on 10 m (edges
// at ±3.6) carry the new edition's 0.78 each.
TEST(TransversePlacing, LaneGroups) {
    const auto positions = [](const std::vector<Placing>& g) {
        std::vector<float> x;
        for (const Placing& p : g) x.push_back(p.e);
        return x;
    };
    const std::vector<std::vector<Placing>> two = lane_groups(2, 3.75f, 3.75f, 1);
    const std::vector<std::vector<float>> expected = {{-2.35f}, {2.35f}, {-2.35f, 0.75f}, {-2.35f, 2.35f}, {-0.75f, 2.35f}};
    ASSERT_EQ(two.size(), expected.size());
    for (std::size_t k = 0; k < two.size(); ++k) {
        const std::vector<float> x = positions(two[k]);
        ASSERT_EQ(x.size(), expected[k].size()) << k;
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], expected[k][i], 1e-5f) << k << " " << i;
        for (const Placing& p : two[k]) EXPECT_EQ(p.factor, 1.0f);
    }
    const std::vector<std::vector<Placing>> three = lane_groups(3, 5, 5, 1);
    ASSERT_EQ(three.size(), 2u + 3u + 4u);
    for (const Placing& p : three.back()) EXPECT_EQ(p.factor, 0.78f);
    EXPECT_NEAR(three[5].front().e, -3.6f, 1e-5f);
    EXPECT_NEAR(three[5].back().e, 2.6f, 1e-5f);
    EXPECT_TRUE(lane_groups(2, 1.3f, 1.4f, 1).empty());
}

// The lane reduction of both editions: JTJ 021-89 2.3.1 (three columns 20 %, four 30 %) and
// JTG D60-2004 table 4.3.1-4 (with the two-column value for one column).
TEST(TransversePlacing, LaneFactorsOfBothEditions) {
    struct Case {
        int N;
        float old_code, new_code;
    };
    const Case cases[] = {{0, 1, 1},        {1, 1, 1},         {2, 1, 1},         {3, 0.8f, 0.78f},
                          {4, 0.7f, 0.67f}, {5, 0.6f, 0.6f},   {6, 0.55f, 0.55f}, {7, 0.55f, 0.52f},
                          {8, 0.55f, 0.5f}, {9, 0.55f, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_EQ(KC(c.N, 0), c.old_code) << c.N;
        EXPECT_EQ(KC(c.N, 1), c.new_code) << c.N;
        EXPECT_EQ(KC(c.N, 2), 1.0f) << c.N;
    }
}

TEST(TransversePlacing, TrailerSpecialVehicleAndCrowd) {
    std::array<float, 2> E{};
    // Class 50 keeps 2.25 m from the edge, class 80 2.35 m; a rising line is largest right.
    Extremes g = GMAXMIN(50, 1, 2, 4, 6, E);
    EXPECT_FLOAT_EQ(g.max, 1 + 2 * 3.75f);
    EXPECT_FLOAT_EQ(E[0], 3.75f);
    EXPECT_FLOAT_EQ(g.min, 1 + 2 * -1.75f);
    EXPECT_FLOAT_EQ(E[1], -1.75f);
    g = GMAXMIN(80, 1, 2, 4, 6, E);
    EXPECT_FLOAT_EQ(E[0], 3.65f);
    g = GMAXMIN(0, 1, 2, 4, 6, E);
    EXPECT_EQ(g.max, 0);
    EXPECT_EQ(E[0], 0);
    // The special vehicle: wheel lines 1.8 + 1.2 wide, so 2.5 m from the edge.
    g = TGMAXMIN(1, 3.0f, 0, -1, 4, 6, E);
    EXPECT_FLOAT_EQ(g.max, 1.5f);
    EXPECT_FLOAT_EQ(E[0], -1.5f);
    EXPECT_FLOAT_EQ(g.min, -3.5f);
    g = TGMAXMIN(0, 3.0f, 0, -1, 4, 6, E);
    EXPECT_EQ(g.min, 0);

    std::array<float, 4> R{};
    // Every candidate negative: no crowd for the largest; both footways for the least.
    Extremes r = RMAXMIN(-1, 0, 1, 1, 4, 4, R);
    EXPECT_EQ(r.max, 0);
    EXPECT_EQ(R[0], 0);
    EXPECT_EQ(R[1], 0);
    EXPECT_FLOAT_EQ(r.min, -2);
    EXPECT_FLOAT_EQ(R[2], 0);
    EXPECT_FLOAT_EQ(R[3], 2);
    // A rising line: the right footway alone is largest, the left one alone least.
    r = RMAXMIN(0, 1, 1, 2, 4, 4, R);
    EXPECT_FLOAT_EQ(r.max, 5 * 2);
    EXPECT_FLOAT_EQ(R[0], 5);
    EXPECT_FLOAT_EQ(R[1], 2);
    EXPECT_FLOAT_EQ(r.min, -4.5f);
    EXPECT_FLOAT_EQ(R[2], -4.5f);
    r = RMAXMIN(1, 1, 0, 0, 4, 4, R);
    EXPECT_EQ(r.max, 0);
    EXPECT_EQ(r.min, 0);
}

// The .TR1 records of one section for the given loads, as text lines.
std::vector<std::string> tr1_lines(const TorqueLoads& loads, const LoadBlock& block) {
    files::TempFolder folder("tr1");
    const std::string path = folder / "T.TR1";
    const std::string log = folder / "LOG.DAT";
    ftn::open(30, path, ftn::Status::Replace);
    ftn::open(31, log, ftn::Status::Replace);
    write_tr1_section(30, section_torques(loads, 5, 5, block, block, block, block, 31), loads.LD3);
    ftn::close(30);
    ftn::close(31);
    std::vector<std::string> lines;
    const std::string bytes = folder.read("T.TR1");
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(TransversePlacing, TorqueExtremesOverBothTorqueArrangements) {
    // A section where the arrangement of largest torque (row 3) has the steeper torque line,
    // and its mirror image across the middle of a symmetric bridge, where the arrangement of
    // least torque (row 6) has it. Both give the same largest and least torque, at mirrored
    // placings, each with the concurrent moment (10 + e in row 3, 20 + e in row 6) of its row.
    const auto block = [](float TT3, float TT6) {
        LoadBlock b{};
        b[2] = {10, 1, 0, 0, 0, TT3};
        b[5] = {20, 1, 0, 0, 0, TT6};
        return b;
    };
    const TorqueLoads loads{.LD1 = 1, .LD2 = 50, .LD3 = 1, .KQI = 1, .QREN = 1, .PA = 1, .PB = 1, .wheel_span = 3};
    files::TempFolder folder("torques");
    ftn::open(31, folder / "LOG.DAT", ftn::Status::Replace);
    const auto torques = [&](const LoadBlock& b) { return section_torques(loads, 5, 5, b, b, b, b, 31); };
    const SectionTorques here = torques(block(2, -1)), mirror = torques(block(1, -2));
    // The middle of a symmetric span: both rows give as much, and both extremes take row 3, the
    // least at the mirror image of the largest's placing.
    const SectionTorques middle = torques(block(2, -2));
    ftn::close(31);

    // Per load: its torques, concurrent moments, the eccentricities of the two placings and the
    // factor of each placing (lanes, loaded width, or one vehicle).
    struct Load {
        const char* name;
        std::array<float, 2> SectionTorques::*TZ, SectionTorques::*MX;
        std::array<float, 2> (*placing)(const SectionTorques&), (*factor)(const SectionTorques&);
        float largest;
    } load_list[] = {
        {"vehicle columns", &SectionTorques::TZTZQ, &SectionTorques::TZMXQ,
         [](const SectionTorques& t) { return std::array<float, 2>{t.QEK[0], t.QEK[2]}; },
         [](const SectionTorques& t) { return std::array<float, 2>{t.QEK[1], t.QEK[3]}; }, 2 * 3.6f},
        {"trailer", &SectionTorques::TZTZG, &SectionTorques::TZMXG, [](const SectionTorques& t) { return t.GEE; },
         [](const SectionTorques&) { return std::array<float, 2>{1, 1}; }, 2 * 2.75f},
        {"special vehicle", &SectionTorques::TZTZTG, &SectionTorques::TZMXTG, [](const SectionTorques& t) { return t.TGEE; },
         [](const SectionTorques&) { return std::array<float, 2>{1, 1}; }, 2 * 2.5f},
        {"crowd", &SectionTorques::TZTZR, &SectionTorques::TZMXR,
         [](const SectionTorques& t) { return std::array<float, 2>{t.EDR[0], t.EDR[2]}; },
         [](const SectionTorques& t) { return std::array<float, 2>{t.EDR[1], t.EDR[3]}; }, 2 * 5.5f},
    };
    for (const Load& l : load_list) {
        SCOPED_TRACE(l.name);
        for (const SectionTorques* t : {&here, &mirror}) {
            EXPECT_FLOAT_EQ((t->*l.TZ)[0], l.largest);
            EXPECT_FLOAT_EQ((t->*l.TZ)[1], -l.largest);
        }
        const auto e = l.placing(here), m = l.placing(mirror), f = l.factor(here), g = l.factor(mirror);
        EXPECT_GT(e[0], 0);
        EXPECT_FLOAT_EQ(e[1], -e[0]);
        EXPECT_FLOAT_EQ(m[0], -e[0]);
        EXPECT_FLOAT_EQ(m[1], e[0]);
        EXPECT_EQ(f, g);
        for (std::size_t I = 0; I < 2; ++I) {
            EXPECT_FLOAT_EQ((here.*l.MX)[I], f[I] * (10 + e[I])) << I;
            EXPECT_FLOAT_EQ((mirror.*l.MX)[I], g[I] * (20 + m[I])) << I;
        }
        const auto c = l.placing(middle);
        EXPECT_FLOAT_EQ((middle.*l.TZ)[0], -(middle.*l.TZ)[1]);
        EXPECT_FLOAT_EQ(c[1], -c[0]);
        for (std::size_t I = 0; I < 2; ++I) EXPECT_FLOAT_EQ((middle.*l.MX)[I], l.factor(middle)[I] * (10 + c[I])) << I;
    }
}

TEST(TransversePlacing, PierLiveLoadCoefficientRecordsOfASection) {
    LoadBlock block{};
    for (auto& row : block) row = {10, 1, 2, 0, 1, 0};   // flat torque line TP = 1
    TorqueLoads loads{.LD1 = 1, .LD2 = 50, .LD3 = 0, .KQI = 2, .QREN = 3.5f, .PA = 1, .PB = 1};
    auto lines = tr1_lines(loads, block);
    ASSERT_EQ(lines.size(), 15u);   // a group of six takes two records
    EXPECT_EQ(lines[0], " (TZTZQ(I),TZMXQ(I),TZQYQ(I),I=1,2)");
    // Two columns: torque 2, concurrent moment 2 × (10 + 1 × e1) with e1 = 3.6 − 1.55.
    EXPECT_EQ(lines[1], "   .2000000E+01   .2410000E+02   .4000000E+01   .1000000E+01   .6400000E+01");
    EXPECT_EQ(lines[2], "   .2000000E+01");
    EXPECT_EQ(lines[4], "   .2050000E+01   .2000000E+01  -.3600000E+01   .1000000E+01");
    // The trailer 2.75 m from the shear centre on either side: a tie goes to the right.
    EXPECT_EQ(lines[6], "   .1000000E+01   .1275000E+02   .2000000E+01   .1000000E+01   .1275000E+02");
    EXPECT_EQ(lines[7], "   .2000000E+01");
    EXPECT_EQ(lines[9], "   .2750000E+01   .2750000E+01");
    // Crowd on both footways, 2 m loaded at their resultant 0; nothing for the least.
    EXPECT_EQ(lines[10], " (TZTZR(I),TZMXR(I),TZQYR(I),I=1,2)");
    EXPECT_EQ(lines[11], "   .2000000E+01   .2000000E+02   .4000000E+01   .0000000E+00   .0000000E+00");
    EXPECT_EQ(lines[14], "   .0000000E+00   .2000000E+01   .0000000E+00   .0000000E+00");

    loads.LD3 = 1;
    loads.wheel_span = 3;
    lines = tr1_lines(loads, block);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[10], " (TZTZTG(I),TZMXTG(I),TZQYTG(I),I=1,2)");
    EXPECT_EQ(lines[13], " (TGEE(I),I=1,2)");
    EXPECT_EQ(lines[14], "   .2500000E+01   .2500000E+01");
}

// Lanes that stood each on its own line: the vehicle's torques, concurrent moments and shears
// are the sums over the lanes of factor·(C + C'·e), QEK their mean eccentricity and count; the
// block of lanes written after the section groups reads back as written, and a file without
// it gives none.
TEST(TransversePlacing, LanesEachOnTheirOwnLine) {
    const auto lane = [](float e, float factor, std::array<float, 6> C) {
        Lane l;
        l.e = e, l.factor = factor, l.C = C;
        return l;
    };
    // Largest: two lanes at −2.35 and 2.35, each on its own line (torque 3 − 4·e and 3 + 4·e):
    // 0.78·(3 + 9.4) + 0.78·(3 + 9.4) = 19.344. Least: one lane at 2.35, torque −2·e = −4.7.
    const LaneExtremes lanes{Lanes{lane(-2.35f, 0.78f, {10, 1, 5, 0, 3, -4}), lane(2.35f, 0.78f, {20, 0, 6, 1, 3, 4})},
                             Lanes{lane(2.35f, 1, {0, 0, 0, 0, 0, -2})}};
    const TorqueLoads loads{.LD1 = 1, .KQI = 3};
    const LoadBlock block{};
    files::TempFolder folder("lanes");
    ftn::open(31, folder / "LOG.DAT", ftn::Status::Replace);
    const SectionTorques t = section_torques(loads, 5, 5, block, block, block, block, 31, &lanes);
    ftn::close(31);
    EXPECT_NEAR(t.TZTZQ[0], 0.78f * 12.4f * 2, 1e-4f);
    EXPECT_NEAR(t.TZTZQ[1], -4.7f, 1e-5f);
    EXPECT_NEAR(t.TZMXQ[0], 0.78f * (10 - 2.35f + 20), 1e-4f);
    EXPECT_NEAR(t.TZQYQ[0], 0.78f * (5 + 6 + 2.35f), 1e-4f);
    EXPECT_NEAR(t.QEK[0], 0, 1e-6f);
    EXPECT_EQ(t.QEK[1], 2);
    EXPECT_FLOAT_EQ(t.QEK[2], 2.35f);
    EXPECT_EQ(t.QEK[3], 1);

    const std::vector<int32_t> nodes{4, 9};
    ftn::open(30, folder / "T.TR1", ftn::Status::Replace);
    write_tr1_section(30, t, 0);
    write_lanes_block(30, kLaneTorques, nodes, {lanes, LaneExtremes{}});
    ftn::rewind(30);
    const std::vector<LaneExtremes> read = read_lanes_block(30, kLaneTorques, 2);
    ftn::rewind(30);
    EXPECT_TRUE(read_lanes_block(30, kStVenantLanes, 2).empty());
    ftn::close(30);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[1][0].empty() && read[1][1].empty());
    for (std::size_t I = 0; I < 2; ++I) {
        ASSERT_EQ(read[0][I].size(), lanes[I].size());
        for (std::size_t k = 0; k < lanes[I].size(); ++k) {
            EXPECT_FLOAT_EQ(read[0][I][k].e, lanes[I][k].e);
            EXPECT_FLOAT_EQ(read[0][I][k].factor, lanes[I][k].factor);
            EXPECT_EQ(read[0][I][k].C, lanes[I][k].C);
        }
    }
}

}  // namespace
}  // namespace engine
