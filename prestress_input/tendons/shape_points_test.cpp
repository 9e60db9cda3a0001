// Adding and removing spline control points and polyline turning points of one tendon.
#include <gtest/gtest.h>

#include <vector>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/tendons/shape_points.h"

namespace dalmetorn {
namespace {

class ShapePoints : public ::testing::Test {
protected:
    ShapePoints() { t.size(2, 1); }
    ~ShapePoints() override { data() = PrestressData{}; }
    void spline(const std::vector<int16_t>& nodes) {
        t.NNT(1, 1) = static_cast<int16_t>(nodes.size());
        for (size_t p = 0; p < nodes.size(); ++p) t.KSECT(1, p + 1, 1) = nodes[p], t.YY(1, p + 1, 1) = 0.1 * nodes[p];
    }
    std::vector<int16_t> nodes() const {
        std::vector<int16_t> out;
        for (int p = 1; p <= t.NNT(1, 1); ++p) out.push_back(t.KSECT(1, p, 1));
        return out;
    }
    // A polyline from Z 0 to 30 with its turning points; each Y is Z / 100, the ends' .2 and .3.
    void polyline(const std::vector<double>& zs, const char* flag = "R") {
        const int m = static_cast<int>(zs.size());
        t.NNT(1, 1) = static_cast<int16_t>(m);
        t.ZANCHO(1, 1, 1) = 0, t.ZANCHO(1, 2, 1) = 30;
        t.TR_flag(1, 1) = flag;
        t.YY(1, 1, 1) = 0.2, t.YY(1, m + 2, 1) = 0.3;
        for (int i = 0; i < m; ++i) t.ZZ(1, i + 2, 1) = zs[i], t.YY(1, i + 2, 1) = zs[i] / 100, t.RRT(1, i + 2, 1) = 10 + i;
    }
    std::vector<double> turning() const {
        std::vector<double> out;
        for (int i = 2; i <= t.NNT(1, 1) + 1; ++i) out.push_back(t.ZZ(1, i, 1));
        return out;
    }
    TendonData& t = data().tendons;
};

TEST_F(ShapePoints, ControlPointsAddedBetweenTheirNeighbours) {
    struct Case {
        std::vector<int16_t> before;
        int16_t a;
        PointAdd result;
        std::vector<int16_t> after;
    } cases[] = {
        {{1, 5, 10}, 7, PointAdd::Added, {1, 5, 7, 10}},
        {{1, 5, 10}, 2, PointAdd::Added, {1, 2, 5, 10}},
        {{1, 5, 10}, 5, PointAdd::Duplicate, {1, 5, 10}},
        {{1, 5, 10}, 12, PointAdd::Outside, {1, 5, 10}},
        {{1, 5, 10}, 0, PointAdd::Outside, {1, 5, 10}},
        // Sections that do not rise: the point is stored where a pair brackets it.
        {{1, 8, 3, 10}, 5, PointAdd::Added, {1, 8, 3, 5, 10}},
        {{1, 8, 3, 10}, 2, PointAdd::Added, {1, 2, 8, 3, 10}},
    };
    for (const Case& c : cases) {
        spline(c.before);
        EXPECT_EQ(add_control_point(1, 1, c.a, 9.5), c.result) << c.a;
        EXPECT_EQ(nodes(), c.after) << c.a;
        for (int p = 1; p <= t.NNT(1, 1); ++p)
            EXPECT_DOUBLE_EQ(t.YY(1, p, 1), t.KSECT(1, p, 1) == c.a && c.result == PointAdd::Added ? 9.5 : 0.1 * t.KSECT(1, p, 1)) << c.a << " " << p;
    }
    // The arrays hold 75 points: a 76th is refused and nothing moves.
    std::vector<int16_t> full;
    for (int16_t i = 1; i <= 75; ++i) full.push_back(static_cast<int16_t>(2 * i));
    spline(full);
    EXPECT_EQ(add_control_point(1, 1, 3, 1), PointAdd::Full);
    EXPECT_EQ(nodes(), full);
}

TEST_F(ShapePoints, ControlPointsRemovedButNeverTheEnds) {
    struct Case {
        std::vector<int16_t> before;
        int16_t a;
        PointRemove result;
        std::vector<int16_t> after;
    } cases[] = {
        {{1, 5, 7, 10}, 5, PointRemove::Removed, {1, 7, 10}},
        {{1, 5, 7, 10}, 1, PointRemove::EndPoint, {1, 5, 7, 10}},
        {{1, 5, 7, 10}, 10, PointRemove::EndPoint, {1, 5, 7, 10}},
        {{1, 5, 7, 10}, 6, PointRemove::Unknown, {1, 5, 7, 10}},
        {{1, 10}, 1, PointRemove::TooFew, {1, 10}},
        {{1, 5, 80}, 5, PointRemove::Removed, {1, 80}},
        {{1, 12, 5, 10}, 12, PointRemove::Removed, {1, 5, 10}},
    };
    for (const Case& c : cases) {
        spline(c.before);
        EXPECT_EQ(remove_control_point(1, 1, c.a), c.result) << c.a;
        EXPECT_EQ(nodes(), c.after) << c.a;
        for (int p = 1; p <= t.NNT(1, 1); ++p) EXPECT_DOUBLE_EQ(t.YY(1, p, 1), 0.1 * t.KSECT(1, p, 1));
    }
}

TEST_F(ShapePoints, TurningPointsInsertedByTheirZ) {
    struct Case {
        std::vector<double> before;
        double z;
        TurningAdd result;
        std::vector<double> after;
        int16_t close;
    } cases[] = {
        {{5, 10, 20}, 15, TurningAdd::Added, {5, 10, 15, 20}, 0},
        {{5, 10, 20}, 2, TurningAdd::Added, {2, 5, 10, 20}, 0},
        {{5, 10, 20}, 25, TurningAdd::Added, {5, 10, 20, 25}, 0},
        {{}, 5, TurningAdd::Added, {5}, 0},
        {{5, 10, 20}, 10.011, TurningAdd::Added, {5, 10, 10.011, 20}, 0},
        {{5, 10, 20}, 10.005, TurningAdd::Close, {5, 10, 20}, 2},
        {{5, 10, 20}, 0, TurningAdd::Outside, {5, 10, 20}, 0},
        {{5, 10, 20}, 30, TurningAdd::Outside, {5, 10, 20}, 0},
        // Out of order: a z below the first turning point goes in front of it.
        {{20, 5}, 12, TurningAdd::Added, {12, 20, 5}, 0},
    };
    for (const Case& c : cases) {
        polyline(c.before);
        int16_t close = 0;
        EXPECT_EQ(add_turning_point(1, 1, c.z, 0.9, 7, close), c.result) << c.z;
        EXPECT_EQ(turning(), c.after) << c.z;
        EXPECT_EQ(close, c.close) << c.z;
        const int m = t.NNT(1, 1);
        EXPECT_DOUBLE_EQ(t.YY(1, m + 2, 1), 0.3) << "the right-end Y follows the list";
        for (int i = 2; i <= m + 1; ++i) {
            const bool added = t.ZZ(1, i, 1) == c.z;
            EXPECT_DOUBLE_EQ(t.YY(1, i, 1), added ? 0.9 : t.ZZ(1, i, 1) / 100);
            if (added) {
                EXPECT_DOUBLE_EQ(t.RRT(1, i, 1), 7);
            }
        }
    }
    // Under tangent control the value is the tangent length.
    polyline({5}, "T");
    int16_t close = 0;
    add_turning_point(1, 1, 12, 0.5, 3, close);
    EXPECT_DOUBLE_EQ(t.TT(1, 3, 1), 3);
}

TEST_F(ShapePoints, TurningPointsRemovedByNumber) {
    struct Case {
        std::vector<double> before;
        int16_t a;
        bool removed;
        std::vector<double> after;
    } cases[] = {
        {{5, 10, 20}, 2, true, {5, 20}},
        {{5, 10, 20}, 1, true, {10, 20}},
        {{5, 10, 20}, 3, true, {5, 10}},
        {{5}, 1, true, {}},
        {{5, 10, 20}, 0, false, {5, 10, 20}},
        {{5, 10, 20}, 4, false, {5, 10, 20}},
    };
    for (const Case& c : cases) {
        polyline(c.before);
        EXPECT_EQ(remove_turning_point(1, 1, c.a), c.removed) << c.a;
        EXPECT_EQ(turning(), c.after) << c.a;
        const int m = t.NNT(1, 1);
        EXPECT_DOUBLE_EQ(t.YY(1, m + 2, 1), 0.3) << c.a;
        for (int i = 2; i <= m + 1; ++i) EXPECT_DOUBLE_EQ(t.YY(1, i, 1), t.ZZ(1, i, 1) / 100);
    }
}

}  // namespace
}  // namespace dalmetorn
