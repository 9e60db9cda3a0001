// Derived tendons: symmetric, same and self-symmetric spline and polyline tendons.
#include <gtest/gtest.h>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/symmetry.h"

namespace dalmetorn {
namespace {

// A girder line of 24 elements of 2.5 m, tendon slots for girder 1, tendon 2 current.
class Symmetry : public ::testing::Test {
protected:
    Symmetry() {
        d.M = 24;
        d.XNODE.redim(1, 25);
        for (int i = 1; i <= 25; ++i) d.XNODE(i) = 2.5 * (i - 1);
        t.size(5, 1);
        t.NGIN = 1;
        t.k = 2;
    }
    ~Symmetry() override { d = PrestressData{}; }

    // Reference tendon 1: a spline between nodes 3 and 11 with points at 3, 5, 11.
    void spline_reference() {
        t.ANCHO(1, 1, 1) = 3;
        t.ANCHO(1, 2, 1) = 11;
        t.NNT(1, 1) = 3;
        const int16_t nodes[] = {0, 3, 5, 11};
        const double ys[] = {0, 0.2, 1.5, 0.4};
        for (int p = 1; p <= 3; ++p) t.KSECT(1, p, 1) = nodes[p], t.YY(1, p, 1) = ys[p];
        t.Ntext7(2, 1) = 1;
        t.ANCHO(2, 1, 1) = 9;
    }
    std::vector<int16_t> points(int16_t k) const {
        std::vector<int16_t> out;
        for (int p = 1; p <= t.NNT(k, 1); ++p) out.push_back(t.KSECT(k, p, 1));
        return out;
    }

    PrestressData& d = data();
    TendonData& t = d.tendons;
};

TEST_F(Symmetry, SplineSymmetricAndSame) {
    spline_reference();
    apply_tendon_symmetry_ends(kSymmetric);
    EXPECT_EQ(t.kref, 1);
    EXPECT_EQ(t.ANCHO(2, 2, 1), 17);
    EXPECT_EQ(t.ZANCHO(2, 1, 1), d.XNODE(9));
    EXPECT_EQ(t.ZANCHO(2, 2, 1), d.XNODE(17));
    EXPECT_EQ(points(2), (std::vector<int16_t>{9, 15, 17}));   // 17 - (c - 3), reversed
    EXPECT_EQ(t.YY(2, 1, 1), 0.4);
    EXPECT_EQ(t.YY(2, 3, 1), 0.2);

    apply_tendon_symmetry_ends(kSame);
    EXPECT_EQ(points(2), (std::vector<int16_t>{9, 11, 17}));   // c + 6
    EXPECT_EQ(t.YY(2, 2, 1), 1.5);
}

TEST_F(Symmetry, SplineSelfSymmetric) {
    struct Case {
        int16_t left, right;
        std::vector<int16_t> entered, result;
    };
    const Case cases[] = {
        {2, 20, {2, 6, 0, 0}, {2, 6, 16, 20}},
        {1, 21, {1, 5, 11, 0, 0}, {1, 5, 11, 17, 21}},
        {1, 21, {1, 5, 10, 0, 0}, {1, 5, 12, 17, 21}},
    };
    for (const Case& c : cases) {
        t.ANCHO(2, 1, 1) = c.left;
        t.ANCHO(2, 2, 1) = c.right;
        t.ANCHO(2, 3, 1) = 1;
        t.ANCHO(2, 4, 1) = 0;
        t.FCONTROL = 1395;
        t.NNT(2, 1) = static_cast<int16_t>(c.entered.size());
        for (size_t p = 0; p < c.entered.size(); ++p) {
            t.KSECT(2, static_cast<int>(p + 1), 1) = c.entered[p];
            t.YY(2, static_cast<int>(p + 1), 1) = 0.1 * static_cast<double>(p + 1);
        }
        apply_tendon_symmetry_ends(kSelfSymmetric);
        EXPECT_EQ(points(2), c.result);
        EXPECT_EQ(t.YY(2, static_cast<int>(c.entered.size()), 1), 0.1);
        EXPECT_EQ(t.FANCHO(2, 1, 1), 1395);
        EXPECT_EQ(t.FANCHO(2, 2, 1), 0);
        EXPECT_EQ(t.ZANCHO(2, 2, 1), d.XNODE(c.right));
    }
}

TEST_F(Symmetry, PolylineSelfSymmetricGetsTheThirdPointAtFortyFive) {
    t.ZANCHO(2, 1, 1) = 10;
    t.ZANCHO(2, 2, 1) = 50;
    t.NNT(2, 1) = 3;
    t.YY(2, 1, 1) = 0.3;
    t.ZZ(2, 2, 1) = 15, t.YY(2, 2, 1) = 1.8, t.RRT(2, 2, 1) = 20, t.TT(2, 2, 1) = 1.5;
    t.ZZ(2, 3, 1) = 30, t.YY(2, 3, 1) = 0.2, t.RRT(2, 3, 1) = 25, t.TT(2, 3, 1) = 2;
    apply_tendon_symmetry_points(kSelfSymmetric);
    EXPECT_EQ(t.ZZ(2, 3, 1), 30);
    EXPECT_EQ(t.ZZ(2, 4, 1), 45);
    EXPECT_EQ(t.YY(2, 4, 1), 1.8);
    EXPECT_EQ(t.RRT(2, 4, 1), 20);
    EXPECT_EQ(t.TT(2, 4, 1), 1.5);
    EXPECT_EQ(t.YY(2, 5, 1), 0.3);
}

TEST_F(Symmetry, PolylineSymmetricAndSame) {
    // Reference 1 from 5 m to 30 m, turning points at 10 m and 20 m.
    t.ZANCHO(1, 1, 1) = 5, t.ZANCHO(1, 2, 1) = 30;
    t.NNT(1, 1) = 2;
    t.TR_flag(1, 1) = "R";
    t.YY(1, 1, 1) = 0.1, t.YY(1, 4, 1) = 0.4;
    t.ZZ(1, 2, 1) = 10, t.YY(1, 2, 1) = 1.0, t.RRT(1, 2, 1) = 11;
    t.ZZ(1, 3, 1) = 20, t.YY(1, 3, 1) = 1.2, t.RRT(1, 3, 1) = 22;
    t.Ntext7(2, 1) = 1;
    t.ZANCHO(2, 1, 1) = 27.5, t.ZANCHO(2, 2, 1) = 52.5;

    apply_tendon_symmetry_points(kSymmetric);
    EXPECT_EQ(t.ANCHO(2, 1, 1), 12);
    EXPECT_EQ(t.ANCHO(2, 2, 1), 22);
    EXPECT_EQ(t.TR_flag(2, 1), "R");
    EXPECT_EQ(t.ZZ(2, 2, 1), 37.5);   // 30 - 20 after the left end
    EXPECT_EQ(t.ZZ(2, 3, 1), 47.5);
    EXPECT_EQ(t.RRT(2, 2, 1), 22);
    EXPECT_EQ(t.YY(2, 1, 1), 0.4);
    EXPECT_EQ(t.YY(2, 4, 1), 0.1);
    EXPECT_EQ(t.ZANCHO(2, 2, 1), 52.5);

    apply_tendon_symmetry_points(kSame);
    EXPECT_EQ(t.ZZ(2, 2, 1), 32.5);
    EXPECT_EQ(t.ZZ(2, 3, 1), 42.5);
    EXPECT_EQ(t.RRT(2, 2, 1), 11);
    EXPECT_EQ(t.YY(2, 1, 1), 0.1);
    EXPECT_EQ(t.YY(2, 4, 1), 0.4);
}

TEST_F(Symmetry, PolylineWithoutTurningPointsTakesOnlyTheEndOrdinates) {
    t.ZANCHO(1, 1, 1) = 0, t.ZANCHO(1, 2, 1) = 20;
    t.TR_flag(1, 1) = "T";
    t.YY(1, 1, 1) = 0.5, t.YY(1, 2, 1) = 0.9;
    t.Ntext7(2, 1) = 1;
    t.ZANCHO(2, 1, 1) = 10, t.ZANCHO(2, 2, 1) = 30;
    t.ZZ(2, 2, 1) = 77;
    apply_tendon_symmetry_points(kSymmetric);
    EXPECT_EQ(t.NNT(2, 1), 0);
    EXPECT_EQ(t.YY(2, 1, 1), 0.9);
    EXPECT_EQ(t.YY(2, 2, 1), 0.5);
    EXPECT_EQ(t.ZZ(2, 2, 1), 77);
    EXPECT_EQ(t.TR_flag(2, 1), "T");
}

}  // namespace
}  // namespace dalmetorn
