// The bearing model of the stage engines: the filing of the stage piers into blocks, the point
// a stage pier's support stands on, the node numbers of the grid and the supports present.
#include "engines/prestress/bearings.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace prestress {
namespace {

PierEntry pier(int32_t I0P, float E0P, int32_t KPILE, std::vector<SupportPoint> supports, int32_t NREM = 0) {
    return {I0P, KPILE, NREM, E0P, std::move(supports)};
}

// What the blocks hold: per block its section and eccentricity and its points.
using Points = std::vector<std::pair<int32_t, float>>;
struct Held {
    int32_t I0P;
    float E0P;
    Points points;
};

TEST(StageBearings, FilingOfThePiersOfEveryStage) {
    struct Case {
        const char* name;
        std::vector<std::vector<PierEntry>> stages;
        std::vector<Held> blocks;
        std::optional<std::size_t> unfiled{};  // of the last stage
    };
    const Case cases[] = {
        {"blocks by section and eccentricity, points likewise, eccentricities as .PM3 keeps them",
         {{pier(12, 0, 1, {{12, 1}, {12, -1}}), pier(5, 0.50049f, 1, {{6, 0}, {5, 0.123456f}}), pier(5, -0.5f, 1, {{5, 0}})}},
         {{5, -0.5f, {{5, 0}}}, {5, 0.5f, {{5, 0.1235f}, {6, 0}}}, {12, 0, {{12, -1}, {12, 1}}}}},
        {"a pier that comes again within 0.03 m adds only the points 0.02 m or more from its own",
         {{pier(12, 0, 1, {{12, -1}, {12, 1}})}, {pier(12, 0.025f, 2, {{12, 1.015f}, {12, 1.03f}, {11, 0}})}},
         {{12, 0, {{11, 0}, {12, -1}, {12, 1}, {12, 1.03f}}}}},
        {"a pier that comes again without a block of its own is left out and named",
         {{pier(12, 0, 1, {{12, 0}})}, {pier(12, 0.5f, 2, {{12, 0.5f}}), pier(3, 0, 2, {{3, 0}})}},
         {{12, 0, {{12, 0}}}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PierBlock> blocks;
        std::optional<std::size_t> unfiled;
        for (std::size_t s = 0; s < c.stages.size(); ++s) unfiled = file_stage(blocks, c.stages[s], static_cast<int32_t>(s));
        EXPECT_EQ(unfiled, c.unfiled);
        ASSERT_EQ(blocks.size(), c.blocks.size());
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            EXPECT_EQ(blocks[b].I0P, c.blocks[b].I0P) << b;
            EXPECT_FLOAT_EQ(blocks[b].E0P, c.blocks[b].E0P) << b;
            Points points;
            for (const FiledPoint& f : blocks[b].points) points.emplace_back(f.point.section, f.point.EY);
            ASSERT_EQ(points.size(), c.blocks[b].points.size()) << b;
            for (std::size_t j = 0; j < points.size(); ++j) {
                EXPECT_EQ(points[j].first, c.blocks[b].points[j].first) << b << " " << j;
                EXPECT_FLOAT_EQ(points[j].second, c.blocks[b].points[j].second) << b << " " << j;
            }
        }
    }
}

// A support point is the nearest point of the blocks at its pier within 0.02 m, whichever
// block of the pier (within 0.1 m of its eccentricity) holds it.
TEST(StageBearings, ASupportStandsOnTheNearestPointWithin2cm) {
    std::vector<PierBlock> blocks;
    file_stage(blocks, std::vector{pier(5, 0, 1, {{5, 1}, {5, 1.025f}}), pier(5, 0.05f, 1, {{5, 2}})}, 0);
    struct Case {
        float E0P, EY;
        std::optional<std::pair<std::size_t, std::size_t>> at;
    };
    const Case cases[] = {
        {0, 1.015f, {{0, 1}}},  // 0.015 m from the first point, 0.01 m from the second
        {0, 1.005f, {{0, 0}}},
        {0, 0.985f, {{0, 0}}},
        {0, 0.979f, std::nullopt},
        {0.06f, 1.99f, {{1, 0}}},  // its pier's other block
        {0.2f, 1.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto at = find_point(blocks, 5, c.E0P, {5, c.EY});
        ASSERT_EQ(at.has_value(), c.at.has_value()) << c.E0P << " " << c.EY;
        if (at) {
            EXPECT_EQ(std::make_pair(at->block, at->point), *c.at) << c.E0P << " " << c.EY;
        }
    }
}

// Three girder lines at −2, 0 and 2 m, three sections: a support nearer a line than 0.2 m, or
// beyond the outer lines, stands on the line's node; any other gets a node of its own after the
// line on its left.
TEST(StageBearings, PlacingAndNodeNumbers) {
    const std::vector<float> lines{-2, 0, 2};
    struct Case {
        float E;
        Place place;
    };
    const Case cases[] = {
        {2.005f, {3, 3, 0}},       {-2.5f, {1, 1, 0}},         {-1, {1, 2, 1}},
        {1.985f, {2, 3, 1.985f}},  {1.81f, {2, 3, 1.81f}},     {1.99997f, {3, 3, 0}},
        {0.00003f, {2, 2, 0}},     {0.0001f, {2, 3, 0.0001f}}, {-0.15f, {1, 2, 1.85f}},
        {-0.25f, {1, 2, 1.75f}},
    };
    for (const Case& c : cases) {
        const Place p = place_support(lines, c.E);
        EXPECT_EQ(std::make_pair(p.GL, p.GR), std::make_pair(c.place.GL, c.place.GR)) << c.E;
        EXPECT_NEAR(p.distance, c.place.distance, 1e-6f) << c.E;
    }
    const Place between = place_support(lines, -1);

    const std::vector<PlacedSupport> supports{{2, between}, {2, {3, 3, 0}}, {2, between}};
    const GridNodes g = number_nodes(supports, 3, 3);
    EXPECT_EQ(g.NTN, (std::vector<int32_t>{3, 5, 3}));
    EXPECT_EQ(g.NL[1], (std::vector<int32_t>{4, 7, 8}));
    EXPECT_EQ(g.NL[2], (std::vector<int32_t>{9, 10, 11}));
    EXPECT_EQ(g.node, (std::vector<int32_t>{5, 8, 6}));
}

// A support on its node's arm: a rotation of the node about the longitudinal axis lifts the
// support point by arm × angle, and one about the vertical axis moves it along the bridge by
// −arm × angle, so the springs carried to the node hold those rotations with the arm's levers.
TEST(StageBearings, ARestraintIsCarriedToItsNodeAlongTheArms) {
    enum { w, rl, rt, rv, u, v };
    struct Case {
        const char* what;
        int spring;           // the direction of the one spring k
        float row, column;    // the arms of the row and the column support points
        int r, c;             // a term of the carried matrix
        double expected;      // in units of k
    };
    const Case cases[] = {
        {"vertical spring, node lifted", w, 0.5f, 0.5f, w, w, 1},
        {"vertical spring, node rotated about the longitudinal axis", w, 0.5f, 0.5f, w, rl, 0.5},
        {"its moment", w, 0.5f, 0.5f, rl, rl, 0.25},
        {"longitudinal spring, node rotated about the vertical axis", u, 0.5f, 0.5f, u, rv, -0.5},
        {"its moment", u, 0.5f, 0.5f, rv, rv, 0.25},
        {"coupling of two points: rows on one arm, columns on the other", w, -0.2f, 0.3f, rl, rl, -0.06},
        {"coupling of two points: the column point's lever", w, -0.2f, 0.3f, w, rl, 0.3},
        {"coupling of two points: the row point's lever", w, -0.2f, 0.3f, rl, w, -0.2},
        {"a transverse spring keeps no lever", v, 0.5f, 0.5f, v, v, 1},
        {"nor gives the rotations one", v, 0.5f, 0.5f, rl, rl, 0},
    };
    for (const Case& c : cases) {
        double S[6][6] = {};
        S[c.spring][c.spring] = 1000;
        carry_to_nodes(S, c.row, c.column);
        EXPECT_NEAR(S[c.r][c.c], 1000 * c.expected, 1e-3) << c.what;
    }
}

TEST(StageBearings, AStageRemovesThenInstalls) {
    std::vector<int32_t> present{4, 9};
    install_and_remove(present, std::vector<int32_t>{2, 9, 7}, std::vector<int32_t>{9, 4, 30});
    EXPECT_EQ(present, (std::vector<int32_t>{2, 7, 9}));
}

}  // namespace
}  // namespace prestress
