// The combinations of both code editions in single precision, and the combination cases of a
// section.
#include <gtest/gtest.h>

#include "engines/shared/girder_combination.h"
#include "engines/shared/combination.h"

namespace engine::girder {
namespace {

TEST(MefCombinations, OldCodeKernels) {
    struct Case {
        float Q1, Q2, G, expected;
    };
    // The enhancement factor by the vehicle's part r = Q1/S: 1.03 at r = 0.5, 1.0 above, 1.05
    // below 0.33; a tiny vehicle counts as acting with the permanent load.
    const Case cbi1[] = {{10, 0, 5, 20.6f}, {10, 0, 4, 18.8f}, {1, 0, 10, 14.07f}, {0.08f, 0, -100, -119.888f},
                         {-20, 0, 100, 62.0f}, {0, 0, 0, 0}};
    for (const Case& c : cbi1) EXPECT_FLOAT_EQ(CBI1(c.Q1, c.Q2, c.G), c.expected) << c.Q1 << " " << c.G;
    EXPECT_FLOAT_EQ(engine::CBI3(60, 10), 80.34f);
    EXPECT_FLOAT_EQ(engine::CBI3(0, 10), 12.0f);
    EXPECT_FLOAT_EQ(engine::CBI3(-10, 100), 79.0f);
    // Combination II: a negative temperature counts as none, the settlement with its sign.
    EXPECT_FLOAT_EQ(CBI2(1, 0, 100, -10, 0), 111.3f);
    EXPECT_FLOAT_EQ(CBI2(1, 0, 100, 0, -10), 98.3f);
    EXPECT_FLOAT_EQ(CBI2(10, 0, 5, 10, 0), (13 + 5.5f) * 1.05f + 13);
    EXPECT_FLOAT_EQ(CCBI1(-5, 3, 10), 13.0f);
    EXPECT_FLOAT_EQ(CCBI2(-5, 3, 10, -1, 2), 15.0f);
    EXPECT_FLOAT_EQ(CCBI3(0, 10), 10.0f);
    EXPECT_FLOAT_EQ(CCBI3(2, 10), 10.0f);
}

TEST(MefCombinations, GoverningOldCombination) {
    // Nothing acts: every candidate ties and the highest number wins.
    const OldResult zero = COMBI({});
    EXPECT_EQ(zero.LS_number, 4);
    EXPECT_EQ(zero.AS_number, 4);
    EXPECT_EQ(zero.LS, (std::array<float, 4>{0, 0, 0, 0}));
    // The trailer governs the governing force; each companion takes combination III of its own
    // trailer and permanent values, although its combination I would be larger.
    std::array<OldSet, 4> sets{};
    sets[0] = {10, 0, 100, 0, 0, 60, 0};
    sets[1] = {500, 0, 10, 0, 0, 1, 0};
    const OldResult r = COMBI(sets);
    EXPECT_EQ(r.LS_number, 3);
    EXPECT_FLOAT_EQ(r.LS[0], engine::CBI3(60, 100));
    EXPECT_FLOAT_EQ(r.LS[1], engine::CBI3(1, 10));
    EXPECT_EQ(r.AS_number, 3);
    EXPECT_FLOAT_EQ(r.AS[0], 160 * 0.8333333f);
}

TEST(MefCombinations, CompanionsMirrorOnAMirrorImageSection) {
    // At mirror sections the governing moment is the same and every concurrent shear has the
    // other sign: the concurrent values must be mirror images under each combination that can
    // govern (vehicle, temperature with settlement, trailer, special trailer).
    struct Case {
        const char* what;
        OldSet governing, shear;
        int32_t LS_number, AS_number;
    };
    const Case cases[] = {
        {"vehicle and crowd", {300, 40, 500, 0, 0, 0, 0}, {60, 8, 90, 0, 0, 0, 0}, 1, 2},  // II ties I
        {"temperature and settlement", {30, 0, 500, 200, 40, 0, 0}, {6, 0, 90, -15, 7, 0, 0}, 2, 2},
        {"trailer", {10, 0, 500, 0, 0, 900, 0}, {2, 0, 90, 0, 0, 70, 0}, 3, 3},
        {"special trailer", {10, 0, 500, 0, 0, 0, 1200}, {2, 0, 90, 0, 0, 0, 95}, 4, 4},
    };
    const auto negated = [](OldSet s) {
        for (float* x : {&s.Q1, &s.Q2, &s.G, &s.K, &s.T, &s.V1, &s.V2}) *x = -*x;
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OldResult left = COMBI({c.governing, c.shear, OldSet{}, OldSet{}});
        const OldResult right = COMBI({c.governing, negated(c.shear), OldSet{}, OldSet{}});
        EXPECT_EQ(left.LS_number, c.LS_number);
        EXPECT_EQ(left.AS_number, c.AS_number);
        EXPECT_EQ(right.LS, (std::array<float, 4>{left.LS[0], -left.LS[1], 0, 0}));
        EXPECT_EQ(right.AS, (std::array<float, 4>{left.AS[0], -left.AS[1], 0, 0}));
    }
    // A concurrent vehicle shear against the governing sense still counts in the allowable-stress
    // combination I, and under the governing force's factor in the limit-state one.
    const OldResult r = COMBI({OldSet{300, 40, 500}, OldSet{-60, -8, 90}, OldSet{}, OldSet{}});
    EXPECT_FLOAT_EQ(r.AS[1], 90 - 60 - 8);
    EXPECT_FLOAT_EQ(r.LS[1], (1.4f * (-60 - 8) + 1.2f * 90) * engine::factor_I_II(300, 1.4f * 340 + 1.2f * 500));
}

TEST(MefCombinations, CaseRowsMirrorOnAMirrorImageSection) {
    // A section and its mirror image across the span: every moment the same, every shear of the
    // other sign. The sunshine rows are the two gradient modes; the settlement rows are
    // envelopes component by component, so the largest settlement shear of one section mirrors
    // the least of the other. The largest shear of one section must then carry the moment of the least
    // shear of the other, under every combination of both editions.
    const auto section = [](float q, float low) {
        CombinationInput in;
        in.actions.dead = {500, 40 * q, 0, 0};
        in.actions.rise = {0, 0, 0, 0};
        in.actions.sun_max = {30, 6 * q, 0, 0};
        in.actions.sun_min = {-15, -3 * q, 0, 0};
        in.actions.settle_max = {40, q > 0 ? 5.0f : -low, 0, 0};
        in.actions.settle_min = {-25, q > 0 ? low : -5.0f, 0, 0};
        const Effects most_shear = {250, 35, 0, 0}, least_shear = {200, -30, 0, 0};
        in.vehicle[0] = {300, 20 * q, 0, 0};
        in.vehicle[3] = {-50, 4 * q, 0, 0};
        in.vehicle[1] = q > 0 ? most_shear : Effects{least_shear[0], -least_shear[1], 0, 0};
        in.vehicle[4] = q > 0 ? least_shear : Effects{most_shear[0], -most_shear[1], 0, 0};
        in.crowd[1] = in.vehicle[1], in.crowd[4] = in.vehicle[4];
        for (Effects* e : {&in.crowd[1], &in.crowd[4]})
            for (float& x : *e) x *= 0.1f;
        return in;
    };
    // The least settlement shear: less than the largest by magnitude, or as large.
    for (const float low : {-3.0f, -5.0f})
    for (const int edition : {0, 1})
        for (const bool by_sense : {false, true}) {
            SCOPED_TRACE("edition " + std::to_string(edition) + (by_sense ? ", settlement by sense" : "") +
                         ", least settlement shear " + std::to_string(low));
            CombinationInput left = section(1, low), right = section(-1, low);
            left.code_edition = right.code_edition = edition;
            left.settlement_by_sense = right.settlement_by_sense = by_sense;
            const CaseRows a = combine_cases(left), b = combine_cases(right);
            const std::pair<int, int> mirrored[] = {{0, 0}, {1, 1}, {4, 5}, {5, 4}};
            for (const std::size_t file : edition == 1 ? std::vector<std::size_t>{0, 1, 2, 3, 4}
                                                       : std::vector<std::size_t>{0, 3})
                for (const auto& [ca, cb] : mirrored) {
                    SCOPED_TRACE("file " + std::to_string(file + 1) + ", case " + std::to_string(ca + 1));
                    const CaseRow& ra = a[file][static_cast<std::size_t>(ca)];
                    const CaseRow& rb = b[file][static_cast<std::size_t>(cb)];
                    EXPECT_FLOAT_EQ(rb.values[0], ra.values[0]);
                    EXPECT_FLOAT_EQ(rb.values[1], -ra.values[1]);
                    EXPECT_EQ(rb.number, ra.number);
                }
        }
}

TEST(MefCombinations, RoundOffDecidesNothingAtTheMiddleOfASymmetricSpan) {
    // The middle of a span that is its own mirror image: the dead load and the sunshine modes
    // leave shears of round-off there (1e-3 kN beside 500 kN·m, ±1e-5 beside ±30 kN·m), and the
    // vehicle's largest and least shear are mirror images. The largest shear case and the least
    // one must carry the same moment: neither the round-off sign of the dead-load shear (1.2 or
    // 1.0 on the dead load, the sense against the vehicle) nor that of a sunshine mode (which
    // mode comes along, whether temperature counts) may decide it. By hand, new code, basic
    // combination: 1.0 × 500 + 1.4 × 200 = 780 kN·m with 1.4 × 35 = 49 kN; the temperature
    // adds nothing to the shear, so it is not counted.
    const auto middle = [](float noise) {
        CombinationInput in;
        in.actions.dead = {500, 1e-3f * noise, 0, 0};
        in.actions.sun_max = {30, 1e-5f * noise, 0, 0};
        in.actions.sun_min = {-15, -1e-5f * noise, 0, 0};
        in.vehicle[1] = {200, 35, 0, 0};
        in.vehicle[4] = {200, -35, 0, 0};
        return in;
    };
    for (const int edition : {0, 1})
        for (const float noise : {1.0f, -1.0f}) {
            SCOPED_TRACE("edition " + std::to_string(edition) + ", round-off " + std::to_string(noise));
            CombinationInput in = middle(noise);
            in.code_edition = edition;
            const CaseRows r = combine_cases(in);
            for (const std::size_t file : edition == 1 ? std::vector<std::size_t>{0, 1, 2, 3} : std::vector<std::size_t>{0, 3}) {
                SCOPED_TRACE("file " + std::to_string(file + 1));
                EXPECT_FLOAT_EQ(r[file][4].values[0], r[file][5].values[0]);
                EXPECT_FLOAT_EQ(r[file][4].values[1], -r[file][5].values[1]);
            }
            if (edition == 1) {
                EXPECT_FLOAT_EQ(r[0][4].values[0], 780.0f);
                EXPECT_FLOAT_EQ(r[0][4].values[1], 49.0f);
            }
        }
}

TEST(MefCombinations, NewCodeCombinations) {
    std::array<NewSet, 4> sets{};
    sets[0] = {50, 10, 100, 20, 5, 80, 0, 50};
    NewResult r = COMBI_34(sets, 1.0f, 1.0f);
    // Basic: 1.2·100 + 0.5·5 + 1.4·(50 + 0.7·(10 + 20)): the vehicle leads, the crowd and the
    // temperature are two other actions (ψc 0.7), the settlement is permanent with 0.5.
    EXPECT_FLOAT_EQ(r[0][0], 221.9f);
    // Frequent: 100 + 5 + 0.7·50 + 1.0·10 + 1.0·20 (uniform temperature, ψ1 1.0); quasi-permanent:
    // 100 + 5 + 0.4·50 + 0.4·10 + 1.0·20; standard values; accidental 100 + 5 + 20 + 80.
    EXPECT_FLOAT_EQ(r[1][0], 170.0f);
    EXPECT_FLOAT_EQ(r[2][0], 149.0f);
    EXPECT_FLOAT_EQ(r[3][0], 185.0f);
    EXPECT_FLOAT_EQ(r[4][0], 205.0f);
    r = COMBI_34(sets, 1.1f, 1.0f);
    EXPECT_FLOAT_EQ(r[0][0], 1.1f * 221.9f);
    EXPECT_FLOAT_EQ(r[1][0], 170.0f);
    // The factors of JTG D60-2004 4.1.6 and 4.1.7 by hand, {Q1, Q2, G, K uniform, T, V2, Kg,
    // Q1 without impact}: basic, frequent, quasi-permanent.
    struct Case {
        const char* name;
        NewSet set;
        float basic, frequent, quasi;
    };
    const Case cases[] = {
        // The crowd alone beside the vehicle: ψc 0.8; 120 + 1.4·(50 + 0.8·10).
        {"crowd alone", {50, 10, 100, 0, 0, 0, 0, 50}, 201.2f, 100 + 35 + 10, 100 + 20 + 4},
        // The temperature alone: 0.8 too; the gradient 0.8 in the frequent and quasi-permanent.
        {"gradient alone", {50, 0, 100, 0, 0, 0, 10, 50}, 120 + 1.4f * (50 + 8), 100 + 35 + 8, 100 + 20 + 8},
        // Uniform and gradient are one action: with the crowd ψc 0.7;
        // 122.5 + 1.4·(50 + 0.7·(10 + 20 + 10)); 100 + 5 + 35 + 10 + 20 + 0.8·10; 100 + 5 + 20 + 4 + 20 + 8.
        {"uniform and gradient", {50, 10, 100, 20, 5, 0, 10, 50}, 231.7f, 178, 157},
        // A crowd above the vehicle leads in its place: 120 + 1.4·(60 + 0.8·5).
        {"crowd leads", {5, 60, 100, 0, 0, 0, 0, 5}, 209.6f, 100 + 3.5f + 60, 100 + 2 + 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NewResult k = COMBI_34({c.set, {}, {}, {}}, 1.0f, 1.0f);
        EXPECT_NEAR(k[0][0], c.basic, 1e-3f);
        EXPECT_NEAR(k[1][0], c.frequent, 1e-3f);
        EXPECT_NEAR(k[2][0], c.quasi, 1e-3f);
    }
    // The factors follow the governing force: its absent temperature leaves a companion's out,
    // its non-positive permanent load gives every group 1.0, a negative settlement still enters.
    sets[0] = {10, 0, -1, 0, -4, 0, 0, 10};
    sets[1] = {0, 0, 10, 7, 0, 0};
    r = COMBI_34(sets, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(r[0][0], -1 + 14 + 0.5f * -4);
    EXPECT_FLOAT_EQ(r[0][1], 10.0f);
    EXPECT_FLOAT_EQ(r[1][1], 10.0f);
    EXPECT_FLOAT_EQ(r[3][0], -1 - 4 + 10.0f);
    EXPECT_EQ(COMBI_34({}, 1.0f, 1.0f), NewResult{});
    // With the vehicle alone beside the settlement, the settlement keeps its factor 0.5 and
    // leaves the vehicle's 1.4 whole (JTG D60-2004 4.1.6): 1.2·100 + 0.5·8 + 1.4·50.
    sets = {};
    sets[0] = {50, 0, 100, 0, 8, 0};
    EXPECT_FLOAT_EQ(COMBI_34(sets, 1.0f, 1.0f)[0][0], 194.0f);
}

TEST(MefCombinations, TemperatureChoice) {
    using Q = std::array<float, 4>;
    Q R{};
    // A tie of the rise and the fall takes the fall; a sunshine pair that is not positive adds
    // nothing; the companions travel with the chosen quadruple.
    engine::MAXMAX(Q{5, 1, 1, 1}, Q{5, 2, 2, 2}, Q{-1, 9, 9, 9}, Q{0, 9, 9, 9}, 1, R);
    EXPECT_EQ(R, (Q{5, 2, 2, 2}));
    engine::MAXMAX(Q{3, 1, 0, 0}, Q{-2, 0, 0, 0}, Q{1, 1, 0, 0}, Q{4, -7, 0, 0}, 1, R);
    EXPECT_EQ(R, (Q{7, -6, 0, 0}));
    engine::MAXMAX(Q{-3, 1, 0, 0}, Q{-2, 0, 0, 0}, Q{-1, 1, 0, 0}, Q{0, -7, 0, 0}, 1, R);
    EXPECT_EQ(R, (Q{0, 0, 0, 0}));
}

CombinationInput dead_load_only(int code_edition) {
    CombinationInput in;
    in.actions.dead = {80, 40, 8, 8};
    in.actions.concentrated = {20, 10, 2, 2};
    in.code_edition = code_edition;
    return in;
}

TEST(MefCombinations, CasesOfTheOldCode) {
    CombinationInput in = dead_load_only(0);
    in.cL = 0.5f;
    CaseRows rows = combine_cases(in);
    // The largest moment: 1.2 G (combinations 1, 3 and 4 tie, the highest number wins).
    EXPECT_EQ(rows[0][0].number, 4);
    EXPECT_FLOAT_EQ(rows[0][0].values[0], 120.0f);
    EXPECT_FLOAT_EQ(rows[0][0].values[1], 60.0f);
    // The least moment of permanent load alone is still positive, in true sign: 1.1 G.
    EXPECT_EQ(rows[0][1].number, 2);
    EXPECT_FLOAT_EQ(rows[0][1].values[0], 110.0f);
    EXPECT_FLOAT_EQ(rows[3][1].values[0], 100.0f);
    // Cases 3 and 4 repeat 2 and 1.
    EXPECT_EQ(rows[0][2].values, rows[0][1].values);
    EXPECT_EQ(rows[0][3].number, rows[0][0].number);
    // The left web governs cases 7 and 8.
    EXPECT_FLOAT_EQ(rows[0][6].values[2], 12.0f);
    // No shear flow in either web: no cases 7 and 8, number 0.
    in.cL = 0;
    rows = combine_cases(in);
    for (const std::size_t f : {0, 3})
        for (std::size_t c : {6, 7}) {
            EXPECT_EQ(rows[f][c].number, 0);
            EXPECT_EQ(rows[f][c].values, (Effects{0, 0, 0, 0}));
        }
    // The right web alone governs by its own component.
    in.cR = 0.5f;
    in.actions.dead[3] = 18;
    rows = combine_cases(in);
    EXPECT_FLOAT_EQ(rows[3][6].values[3], 20.0f);
}

TEST(MefCombinations, CasesOfTheNewCode) {
    CombinationInput in = dead_load_only(1);
    in.cR = 1;
    // Equal settlements in the governing shear take the maximum row; the companion moment takes
    // the middle of its two settlement values.
    in.actions.settle_max = {1, 5, 0, 0};
    in.actions.settle_min = {2, 5, 0, 0};
    // The special trailer counts only when the project has one.
    in.special[1] = {0, 30, 0, 0};
    CaseRows rows = combine_cases(in);
    EXPECT_FLOAT_EQ(rows[3][4].values[0], 100 + 1.5f);
    EXPECT_FLOAT_EQ(rows[3][5].values[0], 100 + 1.5f);
    EXPECT_FLOAT_EQ(rows[4][4].values[1], 55.0f);
    in.LD3 = 1;
    rows = combine_cases(in);
    EXPECT_FLOAT_EQ(rows[4][4].values[1], 85.0f);
    // Every row carries the file's own number, the empty cases too.
    in.cR = 0;
    rows = combine_cases(in);
    for (std::size_t n = 1; n <= 5; ++n)
        for (const CaseRow& row : rows[n - 1]) EXPECT_EQ(row.number, static_cast<int32_t>(n));
}

// JTG D60-2004 4.1.7: the short-term and long-term combinations take ψ1 = 0.7 and ψ2 = 0.4 of
// the vehicle effect without its impact. The set above with a vehicle of 50 that holds an
// impact of 1.25 (40 without), a uniform temperature of 20 (ψ 1.0): combination 2 = 100 + 5 +
// 0.7·40 + 10 + 20 = 163, combination 3 = 100 + 5 + 0.4·40 + 0.4·10 + 20 = 145; combinations
// 1, 4 and 5 keep the impact.
TEST(MefCombinations, FrequentAndQuasiPermanentVehicleWithoutImpact) {
    std::array<NewSet, 4> sets{};
    sets[0] = {50, 10, 100, 20, 5, 80, 0, 40};
    sets[1] = {25, 0, 0, 0, 0, 0, 0, 20};
    NewResult r = COMBI_34(sets, 1.0f, 1.0f);
    // Combination 1 keeps the impact, the settlement a permanent action with its 0.5:
    // 1.2·100 + 0.5·5 + 1.4·(50 + 0.7·(10 + 20)) = 221.9.
    EXPECT_FLOAT_EQ(r[0][0], 221.9f);
    EXPECT_FLOAT_EQ(r[1][0], 163.0f);
    EXPECT_FLOAT_EQ(r[2][0], 145.0f);
    EXPECT_FLOAT_EQ(r[3][0], 185.0f);
    EXPECT_FLOAT_EQ(r[4][0], 205.0f);
    EXPECT_FLOAT_EQ(r[1][1], 0.7f * 20);
    EXPECT_FLOAT_EQ(r[2][1], 0.4f * 20);
    // Whether the vehicle counts follows the governing force's value without impact: a
    // placing without impact that acts against the case leaves the vehicle out of 2 and 3.
    sets[0].Q1_static = -10;
    r = COMBI_34(sets, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(r[1][0], 100 + 5 + 10 + 20.0f);
    EXPECT_FLOAT_EQ(r[1][1], 0.0f);
    EXPECT_FLOAT_EQ(r[0][0], 221.9f);
    // The cases take the vehicle's rows without impact for combinations 2 and 3, and the rows
    // with impact for the others; each row with its own companions.
    CombinationInput in = dead_load_only(1);
    in.vehicle[0] = {120, 30, 0, 0};
    in.vehicle[3] = {-60, -6, 0, 0};
    in.vehicle_static[0] = {100, 10, 0, 0};
    in.vehicle_static[3] = {-40, -8, 0, 0};
    const CaseRows rows = combine_cases(in);
    EXPECT_FLOAT_EQ(rows[1][0].values[0], 100 + 0.7f * 100);
    EXPECT_FLOAT_EQ(rows[1][0].values[1], 50 + 0.7f * 10);
    EXPECT_FLOAT_EQ(rows[2][0].values[0], 100 + 0.4f * 100);
    EXPECT_FLOAT_EQ(rows[1][1].values[0], 100 - 0.7f * 40);
    EXPECT_FLOAT_EQ(rows[2][1].values[1], 50 - 0.4f * 8);
    EXPECT_FLOAT_EQ(rows[3][0].values[0], 100 + 120.0f);
    EXPECT_FLOAT_EQ(rows[3][0].values[1], 50 + 30.0f);
}

}  // namespace
}  // namespace engine::girder
