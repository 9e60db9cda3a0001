// The transverse placing routines of mef: the grid and lever rule, the lane factors, the
// vehicle-train search against a brute-force search, and the single vehicles and the crowd.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engines/mef/transverse.h"
#include "engines/shared/frame.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace mef {
namespace {

using process::testing::ProgramFolder;

// A grid over the transverse points SC0 (section coordinates), shear centre at 0.
Grid grid_of(std::vector<float> SC0, float BL, float BR) {
    return section_grid(0.0f, SC0.data(), static_cast<int32_t>(SC0.size()) - 2, BL, BR, 0.1f);
}

std::vector<float> lever_values(const Grid& g, int IG) {
    Vec v{"v", kMaxPoints};
    lever_rule_points(g, IG, v);
    std::vector<float> out;
    for (int k = 1; k <= g.NG + 2; ++k) out.push_back(v(k));
    return out;
}

TEST(MefGrid, LeverRuleAndGridSize) {
    // Girder 1 of points 0, 1.5, 4, 6: the left edge on the chord through girders 1 and 2.
    const Grid two = grid_of({-3, -1.5f, 1, 3}, 2, 2);
    EXPECT_EQ(lever_values(two, 1), (std::vector<float>{1.6f, 1, 0, 0}));
    EXPECT_EQ(lever_values(two, 2), (std::vector<float>{0, 0, 1, 4.5f / 2.5f}));
    // A single girder at 2.0 between edges at 0 and 5.
    const Grid one = grid_of({0, 2, 5}, 1, 1);
    EXPECT_EQ(lever_values(one, 1), (std::vector<float>{5.0f / 3.0f, 1, 5.0f / 2.0f}));
    EXPECT_EQ(grid_of({0, 3, 10.03f}, 1, 1).NGRID, 101);
    EXPECT_EQ(two.NGRID, 61);
    EXPECT_FLOAT_EQ(two.XCEN, 3.0f);
    EXPECT_FLOAT_EQ(two.EFY(1), -3.0f);
}

// On a deck that is its own mirror image, of a width that is a whole number of grid steps or
// not, with kerbs off the grid: the grid is its own mirror image (the section coordinates of
// grid points i and NGRID + 1 - i are opposite); every load's outermost positions stand on its
// clearances from the kerbs (a vehicle train 0.5 m, a crawler 0.65 m and 1.0 m, a trailer and
// the special trailer 1.0 m), its positions lie a grid step apart or less, and a load whose two
// clearances are equal has mirror positions, so that mirror girders get mirror placings.
TEST(MefGrid, PlacingLimitsKeepTheClearancesOnBothSides) {
    struct Case {
        const char* load;
        Limits limits;
        float left, right, width;  // the clearances from the kerbs; between the outer lines
    };
    const Case cases[] = {{"vehicle train", Limits::vehicle_train, 0.5f, 0.5f, 1.8f},
                          {"crawler", Limits::crawler, 0.65f, 1.0f, 3.2f},
                          {"trailer", Limits::trailer, 1.0f, 1.0f, 2.7f},
                          {"special trailer", Limits::vehicle_train, 1.0f, 1.0f, 1.8f}};
    for (float deck : {10.0f, 10.03f, 12.5201f, 16.0032f})
        for (float kerb : {0.25f, 0.3f, 0.33f, 0.05f, 0.4f}) {
            const float half = deck / 2;
            Grid g = grid_of({-half, half}, half - kerb, half - kerb);
            for (int i = 1; i <= g.NGRID; ++i) ASSERT_NEAR(g.EFY(i), -g.EFY(g.NGRID + 1 - i), 1e-5f) << deck;
            for (const Case& c : cases) {
                if (std::string(c.load) == "special trailer") g.set_special_limits(c.width);
                else g.set_limits(c.limits);
                const std::vector<float> x = g.starts();
                const std::string what = std::string(c.load) + ", deck " + std::to_string(deck) + ", kerb " +
                                         std::to_string(kerb);
                ASSERT_FALSE(x.empty()) << what;
                EXPECT_NEAR(x.front() - (g.XCEN - g.BL), c.left, 2e-4f) << what;
                EXPECT_NEAR(g.XCEN + g.BR - (x.back() + c.width), c.right, 2e-4f) << what;
                for (std::size_t i = 1; i < x.size(); ++i) {
                    EXPECT_GT(x[i] - x[i - 1], 1e-4f) << what;
                    EXPECT_LE(x[i] - x[i - 1], g.DX + 1e-4f) << what;
                }
                if (c.left == c.right) {
                    for (std::size_t i = 0; i < x.size(); ++i)
                        EXPECT_NEAR(x[i] - g.X0, -(x[x.size() - 1 - i] + c.width - g.X0), 2e-4f) << what;
                }
            }
        }
}

// Placings are worked out once for a set of limits and handed from section to section: a grid
// that took them over from the sections before it, of other widths, shear centres and kerbs,
// finds for each load the same positions and the same grid points under every wheel as a grid
// that works them out itself.
TEST(MefGrid, PlacingsTakenOverAreThoseOfTheLimitsInForce) {
    struct Deck {
        float XSC, left, right, BL, BR;
    };
    const Deck decks[] = {{0.0f, -15, 15, 14.5f, 14.5f}, {0.137f, -15, 15, 14.5f, 14.5f},
                          {0.0f, -6.01f, 6.01f, 5.7f, 5.2f}, {-0.21f, -15, 15, 14.5f, 14.5f},
                          {0.0f, -15, 15, 14.5f, 14.5f}, {0.0f, -15, 15, 13.95f, 14.5f}};
    const std::vector<float> special{0.0f, 1.2f, 1.35f, 4.0f};
    const auto limit_sets = [&](Grid& g, int set) {
        if (set < 3) g.set_limits(static_cast<Limits>(set));
        else g.set_special_limits(special.back());
    };
    Grid handed;
    for (const Deck& d : decks) {
        const float SC0[] = {d.left, d.left + 1, d.right - 1, d.right};
        Grid g = section_grid(d.XSC, SC0, 2, d.BL, d.BR, 0.1f);
        g.take_placings(handed);
        for (int set = 0; set < 4; ++set) {
            Grid fresh = section_grid(d.XSC, SC0, 2, d.BL, d.BR, 0.1f);
            limit_sets(g, set), limit_sets(fresh, set);
            const std::string what = "deck of shear centre " + std::to_string(d.XSC) + ", limits " + std::to_string(set);
            ASSERT_EQ(g.starts(), fresh.starts()) << what;
            const std::vector<Grid::Spot>&taken = g.spots(special), &own = fresh.spots(special);
            ASSERT_EQ(taken.size(), own.size()) << what;
            for (std::size_t i = 0; i < own.size(); ++i)
                ASSERT_TRUE(taken[i].p == own[i].p && taken[i].t == own[i].t) << what << ", spot " << i;
        }
        handed = std::move(g);
    }
}

// Runs f with the log open; the log lines it wrote and the status of the stop that ended it.
std::vector<std::string> refusal(const std::function<void()>& f, int& code) {
    ProgramFolder scratch;
    ftn::open(engine::kLogUnit, scratch.project() + "/MEF.DAT", ftn::Status::Replace);
    code = -1;
    try {
        f();
    } catch (const ftn::Stop& s) {
        code = s.code();
    }
    ftn::close(engine::kLogUnit);
    return scratch.read_lines("project/MEF.DAT");
}

TEST(MefGrid, CoincidentOuterGirdersOrNoRadiusEndTheRunWithAMessage) {
    int code = 0;
    auto log = refusal([] { lever_values(grid_of({0, 1, 1, 5}, 1, 1), 1); }, code);
    EXPECT_EQ(code, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("主梁1 与相邻主梁"), std::string::npos) << log[0];
    EXPECT_FLOAT_EQ(radius_ratio(100, 2, 1), 0.98f);
    log = refusal([] { radius_ratio(0, 2, 3); }, code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"  第3跨的平面曲线半径为零, 无法计算主梁的半径比, 请检查平面线型"}));
}

TEST(MefGrid, SplineOfTheLeverRuleLine) {
    const Grid g = grid_of({-3, -1.5f, 1, 3}, 2, 2);
    Vec v{"v", kMaxPoints};
    lever_rule_points(g, 1, v);
    Vec Y{"Y", kGridPoints};
    SPRI(4, g.XP, v, 2, g.NGRID, g.DX, Y);
    EXPECT_FLOAT_EQ(Y(1), 1.6f);
    EXPECT_NEAR(Y(16), 1.0f, 1e-6f);  // at the girder, 1.5 m
    EXPECT_NEAR(Y(41), 0.0f, 1e-6f);  // at girder 2, 4.0 m
    EXPECT_FLOAT_EQ(Y(61), 0.0f);
    // Straight between the edge and girder 1 (two points: one straight piece).
    EXPECT_NEAR(Y(6), 1.6f - 0.6f * 0.5f / 1.5f, 1e-5f);
    // Two girders at one station: the spline steps over them instead of dividing by zero, and
    // the line may jump there (straight pieces: 0.25 + 0.25 x up to 3 m, 1 + 0.5 x beyond).
    const Grid twin = grid_of({0, 1, 3, 3, 5}, 1, 1);
    Vec w{"w", kMaxPoints};
    for (int k = 1; k <= 5; ++k) w(k) = k <= 3 ? 0.25f + 0.25f * twin.XP(k) : 1.0f + 0.5f * twin.XP(k);
    SPRI(5, twin.XP, w, 3, twin.NGRID, twin.DX, Y);
    EXPECT_NEAR(Y(11), 0.5f, 1e-6f);
    EXPECT_NEAR(Y(21), 0.75f, 1e-6f);
    EXPECT_NEAR(Y(31), 1.0f, 1e-6f);
    EXPECT_NEAR(Y(41), 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Y(51), 3.5f);
}

// ---- vehicle trains

Loads trains(int KQI) {
    Loads l;
    l.LD1 = 1, l.KQI = KQI;
    return l;
}

// The grid indices of the limits of a load, which these tests keep on grid points.
int first_index(const Grid& g) { return static_cast<int>(std::lround(g.XFIRST / g.DX)) + 1; }
int last_index(const Grid& g) { return static_cast<int>(std::lround(g.XLAST / g.DX)) + 1; }

// The best value of exactly n trains (left wheel lines at least 31 apart within the limits),
// by enumeration; -1e30 when n trains do not fit.
float exact_best(const Grid& g, const Vec& Y, int n, int from) {
    if (n == 0) return 0;
    float best = -1e30f;
    for (int b = from; b <= last_index(g); ++b) {
        const float rest = exact_best(g, Y, n - 1, b + 31);
        if (rest > -1e29f) best = std::max(best, 0.5f * (Y(b) + Y(b + 18)) + rest);
    }
    return best;
}

TEST(MefTrains, SearchAgreesWithBruteForceOnRandomLines) {
    std::mt19937 random(35);
    std::uniform_real_distribution<float> ordinate(-0.6f, 1.0f);
    int compared = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const float width = 6.0f + static_cast<float>(trial % 7) * 1.3f;  // room for 1 to 4 trains
        Grid g = grid_of({-width / 2 - 1, width / 2 + 1}, width / 2, width / 2);
        g.set_limits(Limits::vehicle_train);
        Vec Y{"Y", kGridPoints};
        // A smooth random line: a few random knots, straight between them.
        std::vector<float> knots(8);
        for (float& k : knots) k = ordinate(random);
        for (int i = 1; i <= g.NGRID; ++i) {
            const float t = static_cast<float>(i - 1) / static_cast<float>(g.NGRID - 1) * 7.0f;
            const int j = std::min(static_cast<int>(t), 6);
            Y(i) = knots[j] + (knots[j + 1] - knots[j]) * (t - static_cast<float>(j));
        }
        const int KQI = 1 + trial % 4;
        const int edition = trial % 2;
        Loads l = trains(KQI);
        l.code_edition = edition;
        const TrainPlacing p = TRQI(g, l, Y);
        // The same choice on the brute-force values: the largest effect after the lane
        // reduction over the numbers of trains that fit, a tie keeping the smaller number, a
        // single train under 0.01 not counted.
        std::vector<float> best(KQI + 1, 0.0f);
        for (int n = 1; n <= KQI; ++n) best[n] = exact_best(g, Y, n, first_index(g));
        int NV = best[1] < 0.01f ? 0 : 1;
        float reduced = best[1];
        for (int n = 2; n <= KQI && best[n] > -1e29f; ++n)
            if (KC(n, edition) * best[n] > reduced + 1e-5f) NV = n, reduced = KC(n, edition) * best[n];
        // Numbers whose reduced values lie within rounding of each other may fall either way.
        if (NV != p.NV) {
            EXPECT_NEAR(KC(p.NV, edition) * best[p.NV], reduced, 1e-5f) << trial;
        }
        EXPECT_NEAR(p.SUM, best[p.NV == 0 ? 1 : p.NV], 1e-5f) << trial;
        // The positions give that sum, within the limits, a train's width apart.
        float sum = 0;
        for (int o = 0; o < p.NV; ++o) {
            const float x = p.POS[static_cast<std::size_t>(o)];
            const int b = static_cast<int>(std::lround(x / g.DX)) + 1;
            sum += 0.5f * (Y(b) + Y(b + 18));
            EXPECT_GE(b, first_index(g)) << trial;
            EXPECT_LE(b, last_index(g)) << trial;
            if (o > 0) {
                EXPECT_GE(p.POS[static_cast<std::size_t>(o - 1)] - x, 3.1f - 1e-4f) << trial;
            }
        }
        if (p.NV > 0) {
            EXPECT_NEAR(sum, p.SUM, 1e-5f) << trial;
        }
        ++compared;
    }
    EXPECT_EQ(compared, 60);
}

TEST(MefTrains, CountRulesAndNarrowCarriageway) {
    Grid g = grid_of({-5, 5}, 4.5f, 4.5f);
    g.set_limits(Limits::vehicle_train);
    Vec Y{"Y", kGridPoints};
    // One small bump under one train only: 0.005 is below the 0.01 of a counted train.
    for (int i = 1; i <= g.NGRID; ++i) Y(i) = 0;
    Y(first_index(g)) = 0.01f;
    TrainPlacing p = TRQI(g, trains(2), Y);
    EXPECT_EQ(p.NV, 0);
    EXPECT_FLOAT_EQ(p.SUM, 0.005f);
    EXPECT_FLOAT_EQ(p.SUMX, 0.0f);
    // Three trains fit on 9 m, but the third adds nothing: a tie is no reason for more trains.
    for (int i = 1; i <= g.NGRID; ++i) Y(i) = i <= 60 ? 0.5f : 0.0f;
    p = TRQI(g, trains(3), Y);
    EXPECT_EQ(p.NV, 2);
    EXPECT_FLOAT_EQ(p.SUM, 1.0f);
    EXPECT_NEAR(p.POS[0], 4.1f, 1e-5f);
    EXPECT_NEAR(p.POS[1], 1.0f, 1e-5f);
    // The concurrent values on another line, with a lane factor.
    const Share s = EYQ(g, trains(3), Y, p, 0.8f);
    EXPECT_FLOAT_EQ(s.F, 0.8f);
    // Too narrow for one train, and no vehicle train at all.
    Grid narrow = grid_of({-2, 2}, 1.3f, 1.3f);
    narrow.set_limits(Limits::vehicle_train);
    EXPECT_LT(narrow.XLAST, narrow.XFIRST);
    p = TRQI(narrow, trains(2), Y);
    EXPECT_EQ(p.NV, 0);
    EXPECT_EQ(p.SUM, 0.0f);
    Loads none = trains(2);
    none.LD1 = 0;
    EXPECT_EQ(TRQI(g, none, Y).SUM, 0.0f);
    EXPECT_EQ(EYQ(g, none, Y, p, 1).F, 0.0f);
}

// The lane count after the reduction, by hand on a rigid cross-beam: five girders at 0, ±2.625
// and ±5.25 m, kerbs at ±5.5 m. The outer girder's line is 0.2 + 5.25·x/68.90625, straight, so
// each train stands as far right as it may: one train (wheels at 3.2 and 5.0 m) gives
// 0.2 + 0.07619·4.1 = 0.5124, two 0.7886 (the second at 1.0 m), three 0.8286 raw but
// 0.8 × 0.8286 = 0.6629 (old code) or 0.78 × 0.8286 = 0.6463 (new): two trains govern.
// With fewer trains allowed the effect is never larger.
TEST(MefTrains, LaneCountTakenAfterTheReduction) {
    const Grid g0 = grid_of({-6, -5.25f, -2.625f, 0, 2.625f, 5.25f, 6}, 5.5f, 5.5f);
    Grid g = g0;
    g.set_limits(Limits::vehicle_train);
    Vec Y{"Y", kGridPoints};
    const float slope = 5.25f / (2 * (5.25f * 5.25f + 2.625f * 2.625f));
    for (int i = 1; i <= g.NGRID; ++i) Y(i) = 0.2f + slope * g.EFY(i);
    for (int edition : {0, 1}) {
        Loads l = trains(3);
        l.code_edition = edition;
        const TrainPlacing p = TRQI(g, l, Y);
        EXPECT_EQ(p.NV, 2) << edition;
        EXPECT_NEAR(p.SUM, 0.4f + slope * (4.1f + 1.0f), 1e-5f) << edition;
        EXPECT_NEAR(p.SUM, 0.78857f, 1e-4f);
        EXPECT_NEAR(p.POS[0] - g.X0, 3.2f, 1e-5f);
        EXPECT_NEAR(p.POS[1] - g.X0, 0.1f, 1e-5f);
        float previous = 1e9f;
        for (int KQI = 3; KQI >= 1; --KQI) {
            l.KQI = KQI;
            const TrainPlacing q = TRQI(g, l, Y);
            const float reduced = q.SUM * KC(q.NV, edition);
            EXPECT_LE(reduced, previous + 1e-6f) << KQI;
            previous = reduced;
        }
    }
}

// The far side of a girder: a placing on a line turned over is the placing on the line of the
// negated ordinates, to the bit (trains and crowd), on a line that rises and falls across the
// deck so that the near and the far side differ.
TEST(MefTrains, TurnedPlacingIsThePlacingOnTheNegatedLine) {
    Grid g = grid_of({-6, -5.25f, -2.625f, 0, 2.625f, 5.25f, 6}, 5.5f, 5.5f);
    g.set_limits(Limits::vehicle_train);
    Vec Y{"Y", kGridPoints}, negated{"negated", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) {
        const float x = g.EFY(i);
        Y(i) = 0.3f * x / 6 - 0.2f * (x / 6) * (x / 6) + 0.05f;
        negated(i) = -Y(i);
    }
    for (int KQI : {1, 2, 3}) {
        const TrainPlacing turned = TRQI(g, trains(KQI), Y, true), on_negated = TRQI(g, trains(KQI), negated);
        EXPECT_EQ(std::bit_cast<uint32_t>(turned.SUM), std::bit_cast<uint32_t>(on_negated.SUM)) << KQI;
        EXPECT_EQ(std::bit_cast<uint32_t>(turned.SUMX), std::bit_cast<uint32_t>(on_negated.SUMX)) << KQI;
        EXPECT_EQ(turned.NV, on_negated.NV) << KQI;
        EXPECT_EQ(turned.POS, on_negated.POS) << KQI;
        // The near side stands elsewhere: the turned line is another line.
        EXPECT_NE(TRQI(g, trains(KQI), Y).POS[0], turned.POS[0]) << KQI;
    }
    Loads crowd;
    crowd.QREN = 3.5f, crowd.DL = 1, crowd.DR = 1;
    const Grid wide = grid_of({-7, -5, 5, 7}, 5, 5);
    for (int i = 1; i <= wide.NGRID; ++i) Y(i) = wide.EFY(i) / 7, negated(i) = -Y(i);
    const CrowdPlacing turned = TRREN(wide, crowd, Y, true), on_negated = TRREN(wide, crowd, negated);
    EXPECT_EQ(turned.IFL, on_negated.IFL);
    EXPECT_EQ(turned.IFL[0], 1);  // the left sidewalk, where the line is below nothing
    EXPECT_EQ(std::bit_cast<uint32_t>(turned.S), std::bit_cast<uint32_t>(on_negated.S));
    EXPECT_EQ(std::bit_cast<uint32_t>(turned.SX), std::bit_cast<uint32_t>(on_negated.SX));
}

TEST(MefTrains, MeanCentrelineAndFixedLayouts) {
    Grid g = grid_of({-5, 5}, 4.5f, 4.5f);
    TrainPlacing p;
    p.NV = 2, p.POS = {4.1f, 1.0f};
    EXPECT_FLOAT_EQ(mean_centreline(g, p), 3.45f);
    p.NV = 1;
    EXPECT_FLOAT_EQ(mean_centreline(g, p), 5.0f);
    Vec ones{"ones", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) ones(i) = 1;
    EXPECT_FLOAT_EQ(EYQ(g, trains(2), ones, p, 1).F, 1.0f);  // one train on the line
    p.NV = 0;
    EXPECT_EQ(mean_centreline(g, p), 0.0f);
    // Two trains about 0.05: wheel lines at -2.4, -0.6, 0.7, 2.5, half a unit share each.
    Vec Y{"Y", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) Y(i) = 1;
    Loads l = trains(4);
    l.code_edition = 1;
    Share s = QMM(g, l, Y, 0.05f, 2.0f);
    EXPECT_NEAR(s.F, 2.0f, 1e-5f);
    EXPECT_NEAR(s.M, 0.5f * 0.2f, 1e-5f);
    s = QMM(g, l, Y, 0.05f, 3.0f);  // three trains: lane factor 0.78
    EXPECT_NEAR(s.F, 0.78f * 3.0f, 1e-5f);
    EXPECT_EQ(QMM(g, l, Y, 0.0f, 0.0f).F, 0.0f);
}

// ---- trailer, crawler, special trailer, crowd

TEST(MefVehicles, TrailerAndCrawlerPlacing) {
    Grid g = grid_of({-6, 6}, 5.5f, 5.5f);
    Vec ones{"ones", kGridPoints}, ramp{"ramp", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) ones(i) = 1, ramp(i) = static_cast<float>(i) / 100;
    Loads crawler;
    crawler.LD2 = 50;
    g.set_limits(Limits::crawler);
    EXPECT_FLOAT_EQ(TRGUA(g, crawler, ones).S, 2.0f);
    EXPECT_FLOAT_EQ(TRGUA(g, crawler, ones).POS, g.XFIRST);  // the leftmost of equal values
    const VehiclePlacing c = TRGUA(g, crawler, ramp);
    EXPECT_FLOAT_EQ(c.POS, g.XLAST);
    EXPECT_FLOAT_EQ(EYG(g, crawler, ramp, c).F, c.S);
    // Centred on the section coordinate of the placed crawler's centre line: the same tracks.
    EXPECT_NEAR(GMM(g, crawler, ramp, c.POS - g.X0 + 1.6f).F, c.S, 1e-5f);
    Loads trailer;
    trailer.LD2 = 100;
    g.set_limits(Limits::trailer);
    EXPECT_FLOAT_EQ(TRGUA(g, trailer, ones).S, 1.0f);
    const VehiclePlacing t = TRGUA(g, trailer, ramp);
    EXPECT_NEAR(GMM(g, trailer, ramp, t.POS - g.X0 + 1.35f).F, t.S, 1e-5f);
    // A carriageway narrower than the trailer: not placed, so nothing on the companion line.
    Grid narrow = grid_of({-2.5f, 2.5f}, 2, 2);
    narrow.set_limits(Limits::trailer);
    ASSERT_LT(narrow.XLAST, narrow.XFIRST);
    const VehiclePlacing none = TRGUA(narrow, trailer, ones);
    EXPECT_FALSE(none.placed);
    EXPECT_EQ(none.S, 0.0f);
    EXPECT_EQ(EYG(narrow, trailer, ones, none).F, 0.0f);
    // A line with no positive value places nothing either; without trailer everything is 0.
    Vec negative{"negative", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) negative(i) = -1;
    EXPECT_FALSE(TRGUA(g, trailer, negative).placed);
    Loads no_trailer;
    EXPECT_EQ(TRGUA(g, no_trailer, ones).S, 0.0f);
    EXPECT_EQ(GMM(g, no_trailer, ones, 0).F, 0.0f);
}

// The placing on the far side, found in the same pass as the placing on the line, is the one
// a search of the line turned over finds: share, first moment and start, for the crawler, the
// trailer and the special trailer, on a line that changes sign within the carriageway (and off
// it, where the outer wheels take the end chords), and none where the turned line has no
// positive value.
TEST(MefVehicles, FarSidePlacingIsTheSearchOfTheLineTurnedOver) {
    struct Case {
        int32_t LD2, LD3;
        float deck, kerb;
    };
    for (const Case& c : {Case{50, 0, 6, 5.5f}, Case{100, 0, 6, 5.5f}, Case{0, 1, 5, 6.5f}}) {
        Grid g = grid_of({-c.deck, c.deck}, c.kerb, c.kerb);
        Loads l;
        l.LD2 = c.LD2, l.LD3 = c.LD3, l.NWH = 3, l.WSP = {0, 1.3f, 2.1f};
        if (c.LD3) g.set_special_limits(2.1f);
        else g.set_limits(c.LD2 == 50 ? Limits::crawler : Limits::trailer);
        const auto search = [&](const Vec& Y, VehiclePlacing* far = nullptr) {
            return c.LD3 ? TRTEGUA(g, l, Y, far) : TRGUA(g, l, Y, far);
        };
        Vec wave{"wave", kGridPoints}, over{"over", kGridPoints}, above{"above", kGridPoints};
        for (int i = 1; i <= g.NGRID; ++i) {
            wave(i) = std::sin(0.05f * static_cast<float>(i)) - 0.3f, over(i) = -wave(i);
            above(i) = 1 + 0.01f * static_cast<float>(i);
        }
        VehiclePlacing far;
        const VehiclePlacing own = search(wave, &far), expected = search(over);
        EXPECT_TRUE(far.placed);
        EXPECT_EQ(far.placed, expected.placed);
        EXPECT_EQ(far.S, expected.S);
        EXPECT_EQ(far.SX, expected.SX);
        EXPECT_EQ(far.POS, expected.POS);
        EXPECT_EQ(own.S, search(wave).S);
        EXPECT_FALSE((search(above, &far), far.placed));
    }
}

// The special trailer stands within its limits: its first wheel line 1.0 m from the left kerb
// at the leftmost placing, its last 1.0 m from the right kerb at the rightmost. Two wheel lines
// 1.8 m apart between kerbs at ±5.5 m on a deck of ±6 m: on the line y = x the best placing has
// wheels at 2.7 and 4.5 m (value 3.6), on y = -x at -4.5 and -2.7 m; centred on its centre line
// (3.6 m) the same. Kerbs at ±6.5 m beyond the deck edges at ±5 m let the outer wheel lines
// stand off the line, which they take on its end chords: wheels at 3.7 and 5.5 m (value 4.6),
// and at -5.5 and -3.7 m.
TEST(MefVehicles, SpecialTrailerWithinItsClearances) {
    struct Case {
        float deck, kerb;  // the edges and the kerbs at ± these
        float outer;       // the outermost wheel line's distance from the axis
    };
    Loads l;
    l.LD3 = 1, l.NWH = 2, l.WSP = {0, 1.8f};
    for (const Case& c : {Case{6, 5.5f, 4.5f}, Case{5, 6.5f, 5.5f}}) {
        Grid g = grid_of({-c.deck, c.deck}, c.kerb, c.kerb);
        g.set_special_limits(1.8f);
        Vec up{"up", kGridPoints}, down{"down", kGridPoints};
        for (int i = 1; i <= g.NGRID; ++i) up(i) = g.EFY(i), down(i) = -g.EFY(i);
        const VehiclePlacing right = TRTEGUA(g, l, up), left = TRTEGUA(g, l, down);
        const float inner = c.outer - 1.8f, value = (inner + c.outer) / 2;
        const std::string what = "kerbs at " + std::to_string(c.kerb);
        EXPECT_NEAR(right.POS - g.X0, inner, 1e-4f) << what;
        EXPECT_NEAR(right.S, value, 1e-4f) << what;
        EXPECT_NEAR(right.SX, (inner * inner + c.outer * c.outer) / 2, 1e-3f) << what;
        EXPECT_NEAR(left.POS - g.X0, -c.outer, 1e-4f) << what;
        EXPECT_NEAR(left.S, value, 1e-4f) << what;
        EXPECT_NEAR(EYTG(g, l, down, right).F, -value, 1e-4f) << what;
    }
    const Grid g = grid_of({-6, 6}, 5.5f, 5.5f);
    Vec up{"up", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) up(i) = g.EFY(i);
    EXPECT_NEAR(TGMM(g, l, up, 3.6f).F, 3.6f, 1e-5f);
    EXPECT_EQ(EYTG(g, l, up, VehiclePlacing{}).F, 0.0f);
    l.LD3 = 0;
    EXPECT_EQ(TRTEGUA(g, l, up).S, 0.0f);
}

// A fixed layout takes each wheel line's ordinate where it stands, straight between the grid
// points: one train about 0.05 m on the line y = x² has wheel lines at -0.85 and 0.95 m,
// ordinates (0.81 + 0.64)/2 = 0.725 and (0.81 + 1.0)/2 = 0.905, share 0.815 (not the 0.81 of
// the grid points below them).
TEST(MefVehicles, WheelsBetweenGridPoints) {
    const Grid g = grid_of({-5, 5}, 4.5f, 4.5f);
    Vec Y{"Y", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) Y(i) = g.EFY(i) * g.EFY(i);
    const Share s = QMM(g, trains(1), Y, 0.05f, 1.0f);
    EXPECT_NEAR(s.F, 0.815f, 1e-5f);
    EXPECT_NEAR(s.M, 0.5f * (-0.85f * 0.725f + 0.95f * 0.905f), 1e-5f);
    // The trailer centred at 0.05 m: wheels at -1.3, -0.4, 0.5, 1.4 m.
    Loads trailer;
    trailer.LD2 = 100;
    EXPECT_NEAR(GMM(g, trailer, Y, 0.05f).F, (1.69f + 0.16f + 0.25f + 1.96f) / 4, 1e-4f);
}

TEST(MefVehicles, Crowd) {
    // Carriageway 8 m, sidewalks 1 m: their centres at -4.5 and 4.5 m.
    Grid g = grid_of({-5, -3, 3, 5}, 4, 4);
    Loads l;
    l.QREN = 3.5f, l.DL = 1, l.DR = 1;
    Vec Y{"Y", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) Y(i) = g.EFY(i) / 5;  // negative on the left
    const CrowdPlacing p = TRREN(g, l, Y);
    EXPECT_EQ(p.IFL[0], 0);
    EXPECT_EQ(p.IFL[2], 1);
    EXPECT_NEAR(p.S, Y(p.IFL[3]) * 1, 1e-6f);
    // The fixed layouts: the left sidewalk alone even where its ordinate is negative, or both.
    EXPECT_LT(RMM(g, l, Y, 0, 1).F, 0.0f);
    EXPECT_NEAR(RMM(g, l, Y, 0, 2).F, 0.0f, 1e-5f);
    // The centre of a placing with no loaded sidewalk is 0.
    EXPECT_EQ(crowd_centre(g, l, {0, 3, 0, 95}), 0.0f);
    EXPECT_FLOAT_EQ(crowd_centre(g, l, {0, 3, 1, 95}), 9.5f);
    // A sidewalk centre left of the grid: the ordinate on the extended chord.
    Grid tight = grid_of({-4, -3, 3, 4}, 4, 4);
    const float eta = tight.ordinate(Y, -4);
    EXPECT_FLOAT_EQ(eta, Y(1) - 5 * (Y(2) - Y(1)));
    l.QREN = 0;
    EXPECT_EQ(TRREN(g, l, Y).IFL, (std::array<int32_t, 4>{0, 0, 0, 0}));
}

// ---- permanent-load shares

TEST(MefShares, DeckLoadAndConcentratedForces) {
    Grid g = grid_of({-5, -2, 2, 5}, 4, 4);
    Vec Y{"Y", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) Y(i) = 0.5f;
    const float none[10] = {};
    float GPAV[10] = {}, GGIR[2] = {};
    const float GAA0[2] = {0, 0};
    deck_positions(g, 0, std::vector<float>{-5, -2, 2, 5}.data(), none, GPAV, GGIR);
    // Nothing that weighs: no share, and no division.
    Share s = MHH(g, Y, none, GPAV, GGIR, GAA0, 25, 1e6f, 0);
    EXPECT_EQ(s.F, 0.0f);
    const float GAA[2] = {1, 1};
    s = MHH(g, Y, none, GPAV, GGIR, GAA, 25, 1e8f, 0);
    EXPECT_NEAR(s.F, 0.5f, 1e-5f);
    // Two equal forces, one in the span and one two spans away, weigh 3 and 1.
    ftn::Array<float, 2> FLOAD{"FLOAD", 200, 3};
    FLOAD(1, 1) = 5, FLOAD(1, 2) = -2, FLOAD(1, 3) = 10;
    FLOAD(2, 1) = 25, FLOAD(2, 2) = 2, FLOAD(2, 3) = 10;
    for (int i = 1; i <= g.NGRID; ++i) Y(i) = g.EFY(i) < 0 ? 1.0f : 0.0f;
    const int32_t SN[4] = {1, 11, 21, 31};
    s = MHH3(g, Y, 2, FLOAD, force_spans(2, FLOAD, SN, 3).data(), 1, 1e8f, 0);
    EXPECT_NEAR(s.F, 0.75f, 1e-5f);
    // Forces that sum to nothing give no share, and so do no forces.
    FLOAD(2, 3) = -10, FLOAD(2, 1) = 15;  // in the neighbouring span: weights 30 and -20
    FLOAD(1, 3) = 20;
    s = MHH3(g, Y, 2, FLOAD, force_spans(2, FLOAD, SN, 3).data(), 1, 1e8f, 0);
    EXPECT_NEAR(s.F, 60.0f / 40.0f, 1e-5f);
    FLOAD(1, 3) = 10, FLOAD(2, 3) = -15;
    EXPECT_EQ(MHH3(g, Y, 2, FLOAD, force_spans(2, FLOAD, SN, 3).data(), 1, 1e8f, 0).F, 0.0f);
    EXPECT_EQ(MHH3(g, Y, 0, FLOAD, force_spans(0, FLOAD, SN, 3).data(), 1, 1e8f, 0).F, 0.0f);
}

// A deck that is its own mirror image, its items and girders off the 0.1 m grid (railings at
// ±3.75 m, paving strips at ±1.25 and ±2.5 m, girders at ±1.1333 and ±3.4 m): a line and its
// mirror image take the same share, with the first moment turned.
TEST(MefShares, MirrorLinesTakeTheSameShares) {
    const std::vector<float> SC0{-4.5f, -3.4f, -1.1333f, 1.1333f, 3.4f, 4.5f};
    const Grid g = grid_of(SC0, 4, 4);
    ASSERT_EQ(g.NGRID, 91);
    Vec Y{"Y", kGridPoints}, mirrored{"mirrored", kGridPoints};
    for (int i = 1; i <= g.NGRID; ++i) {
        const float x = g.EFY(i);
        Y(i) = 0.25f + 0.08f * x + 0.004f * x * x * x;  // a girder's line, larger towards the right
    }
    for (int i = 1; i <= g.NGRID; ++i) mirrored(i) = Y(g.NGRID + 1 - i);
    const float PAV[10] = {0, 0, 4.3125f, 4.3125f, 4.3125f, 4.3125f, 7, 7, 0, 0};
    const float XPAV[10] = {-3.75f, 3.75f, -2.5f, -1.25f, 1.25f, 2.5f, -3.75f, 3.75f, 0, 0};
    const float GAA[4] = {0.8f, 0.8f, 0.8f, 0.8f};
    float GPAV[10] = {}, GGIR[4] = {};
    deck_positions(g, 0, SC0.data(), XPAV, GPAV, GGIR);
    const Share a = MHH(g, Y, PAV, GPAV, GGIR, GAA, 25, 1e8f, 0);
    const Share b = MHH(g, mirrored, PAV, GPAV, GGIR, GAA, 25, 1e8f, 0);
    EXPECT_NEAR(a.F, b.F, 1e-6f * std::fabs(a.F));
    EXPECT_NEAR(a.M, -b.M, 1e-5f * std::fabs(a.M));
    // A force and its mirror image across the centre line, on the line and its mirror image.
    ftn::Array<float, 2> FLOAD{"FLOAD", 200, 3};
    FLOAD(1, 1) = 5, FLOAD(1, 2) = -3.75f, FLOAD(1, 3) = 10;
    const int32_t SN[3] = {1, 11, 21};
    const Share c = MHH3(g, Y, 1, FLOAD, force_spans(1, FLOAD, SN, 2).data(), 1, 1e8f, 0);
    FLOAD(1, 2) = 3.75f;
    const Share d = MHH3(g, mirrored, 1, FLOAD, force_spans(1, FLOAD, SN, 2).data(), 1, 1e8f, 0);
    EXPECT_NEAR(c.F, d.F, 1e-6f * std::fabs(c.F));
}

TEST(MefShares, ForcesLieInTheSpanBetweenTheirSupportNodes) {
    // Support nodes 1, 11, 21, 31: a force on a support node or beyond the girder lies in none.
    const int32_t SN[4] = {1, 11, 21, 31};
    const float nodes[] = {1, 2, 10.9f, 11, 12, 20, 21, 30, 31, 40, 0, -3};
    const std::vector<int32_t> expected = {0, 1, 1, 0, 2, 2, 0, 3, 0, 0, 0, 0};
    ftn::Array<float, 2> FLOAD{"FLOAD", 200, 3};
    for (int i = 1; i <= 12; ++i) FLOAD(i, 1) = nodes[i - 1];
    EXPECT_EQ(force_spans(12, FLOAD, SN, 3), expected);
    EXPECT_TRUE(force_spans(0, FLOAD, SN, 3).empty());
}

}  // namespace
}  // namespace mef
