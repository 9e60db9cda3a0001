// The routines of hob against closed-form section properties and the worked examples.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

#include "engines/hob/hob.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace hob {
namespace {

using process::testing::ProgramFolder;
using Points = std::vector<std::pair<float, float>>;

std::vector<float> numbers_in(const std::string& line) {
    std::istringstream in(line);
    std::vector<float> out;
    for (std::string word; in >> word;) out.push_back(std::stof(word));
    return out;
}

// Runs f with the log open on unit 40 in a temporary folder; returns the log lines. A STOP of
// the routine ends f; its code is kept in *stop.
template <class F>
std::vector<std::string> with_log(F&& f, int* stop = nullptr) {
    ProgramFolder scratch;
    ftn::open(kLog, scratch.project() + "/HOB.DAT", ftn::Status::Replace);
    try {
        f();
    } catch (const ftn::Stop& s) {
        if (stop) *stop = s.code();
    }
    ftn::close(kLog);
    return scratch.read_lines("project/HOB.DAT");
}

TEST(ComputingSections, EveryNodeThatIsNoSupportOfTheAnalysis) {
    struct Case { int M; std::vector<int> supports, nodes; };
    for (const Case& k : std::vector<Case>{
             {12, {1, 5, 9, 13}, {2, 3, 4, 6, 7, 8, 10, 11, 12}},
             {4, {1, 2, 4, 5}, {3}},  // two bearing lines around node 3 of a two-span girder
             {3, {2}, {1, 3, 4}},
         }) {
        Common c;
        c.M = k.M;
        c.NS_2 = static_cast<int32_t>(k.supports.size());
        for (std::size_t i = 0; i < k.supports.size(); ++i) c.ISUP_2(i + 1) = k.supports[i];
        build_nodelist(c);
        std::vector<int> nodes;
        for (int i = 1; i <= c.NI; ++i) nodes.push_back(c.NODELIST(i));
        EXPECT_EQ(nodes, k.nodes) << k.M;
    }
}

// ---------------------------------------------------------------------------------------
// Outline properties

struct Outline {
    Points outer;
    std::vector<Points> cells;  // ten points each, listed against the outer outline
};
struct OutlineProps {
    float IAA, XCC, YCC, IUU, IVV, THETA;
};

OutlineProps measure(const Outline& o) {
    Vec XO{"XO", 292}, YO{"YO", 292};
    Mat XH{"XH", 48, 11}, YH{"YH", 48, 11};
    for (std::size_t k = 0; k < o.outer.size(); ++k) XO(k + 1) = o.outer[k].first, YO(k + 1) = o.outer[k].second;
    for (std::size_t j = 0; j < o.cells.size(); ++j) {
        for (std::size_t k = 0; k < 10; ++k) XH(j + 1, k + 1) = o.cells[j][k].first, YH(j + 1, k + 1) = o.cells[j][k].second;
    }
    OutlineProps p{};
    BOX_YAI(static_cast<int>(o.outer.size()), XO, YO, static_cast<int>(o.cells.size()), XH, YH, p.IAA, p.XCC, p.YCC,
            p.IUU, p.IVV, p.THETA);
    return p;
}

// The points turned by the angle a about the origin (from x toward y, clockwise as drawn).
Points turned(const Points& points, float a) {
    Points out;
    for (auto [x, y] : points) out.emplace_back(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
    return out;
}

TEST(OutlineProperties, RectanglesWithAndWithoutACell) {
    const Points rectangle{{0, 0}, {-1, 0}, {-1, 1}, {1, 1}, {1, 0}, {0, 0}};  // 2 m wide, 1 m deep
    const Points cell{{0, 0.25f}, {0.25f, 0.25f}, {0.25f, 0.5f}, {0.25f, 0.75f}, {0, 0.75f},
                      {-0.25f, 0.75f}, {-0.25f, 0.5f}, {-0.25f, 0.25f}, {-0.25f, 0.25f}, {0, 0.25f}};
    Points shifted, reversed(rectangle.rbegin(), rectangle.rend()), centred;
    for (auto [x, y] : rectangle) shifted.emplace_back(x + 3, y + 2);
    for (auto [x, y] : rectangle) centred.emplace_back(x, y - 0.5f);
    const float hole = 0.5f * 0.5f * 0.5f * 0.5f / 12;  // b h^3 / 12 of the square cell
    struct Case {
        const char* name;
        Outline outline;
        OutlineProps expected;
    };
    for (const Case& c : std::vector<Case>{
             {"rectangle", {rectangle, {}}, {2, 0, 0.5f, 1.0f / 6, 2.0f / 3, 0}},
             {"with its cell", {rectangle, {cell}}, {1.75f, 0, 0.5f, 1.0f / 6 - hole, 2.0f / 3 - hole, 0}},
             {"first point elsewhere", {shifted, {}}, {2, 3, 2.5f, 1.0f / 6, 2.0f / 3, 0}},
             {"other sense", {reversed, {}}, {-2, 0, 0.5f, -1.0f / 6, -2.0f / 3, 0}},
             {"turned by 0.3 rad", {turned(centred, 0.3f), {}}, {2, 0, 0, 1.0f / 6, 2.0f / 3, 0.3f}},
             {"turned by -0.5 rad", {turned(centred, -0.5f), {}}, {2, 0, 0, 1.0f / 6, 2.0f / 3, -0.5f}},
         }) {
        const OutlineProps p = measure(c.outline);
        EXPECT_NEAR(p.IAA, c.expected.IAA, 1e-6) << c.name;
        EXPECT_NEAR(p.XCC, c.expected.XCC, 1e-6) << c.name;
        EXPECT_NEAR(p.YCC, c.expected.YCC, 1e-6) << c.name;
        EXPECT_NEAR(p.IUU, c.expected.IUU, 1e-6) << c.name;
        EXPECT_NEAR(p.IVV, c.expected.IVV, 1e-6) << c.name;
        EXPECT_NEAR(p.THETA, c.expected.THETA, 1e-5) << c.name;
    }
    // The worked example's rounded figures.
    const OutlineProps p = measure({rectangle, {cell}});
    EXPECT_NEAR(p.IUU, 0.161458f, 5e-7);
    EXPECT_NEAR(p.IVV, 0.661458f, 5e-7);
}

TEST(GeometryPrimitives, ProductTermsAndIntersections) {
    struct Edge { float x1, x2, y1, y2; double value; };
    for (const Edge& e : std::vector<Edge>{{1, 1, 1, 0, -0.125}, {0, 1, 1, 1, -0.125}, {0, 3, 0, 0, 0}, {0, 0, 0, 3, 0},
                                           {2, 2, 2, 2, 0}}) {
        EXPECT_DOUBLE_EQ(ICXY(e.x1, e.x2, e.y1, e.y2), e.value) << e.x1 << "," << e.y1 << " " << e.x2 << "," << e.y2;
    }
    const Points unit{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    double P = 0;
    for (int k = 0; k < 4; ++k) P += ICXY(unit[k].first, unit[k + 1].first, unit[k].second, unit[k + 1].second);
    EXPECT_DOUBLE_EQ(P, -0.25);  // the integral of xy over the unit square is 1/4

    struct Cross { float x0, y0, sk, x1, y1, x2, y2, xc, yc; };
    for (const Cross& c : std::vector<Cross>{
             {0, 2, 0, 1, 0, 1, 5, 1, 2},          // a vertical second line
             {0, 0, 1000, 1, 0, 1, 5, 1, 1000},    // steep but not parallel
             {0, 0, 1, 0, 2, 2, 2, 2, 2},          // y = x meets y = 2
             {0, 0, 0.5f, 0, 1, 1, 1.00001f, 2, 1},  // slopes 0.5 and 0.00001 apart enough
         }) {
        float XC = 0, YC = 0;
        CROSSP(c.x0, c.y0, c.sk, c.x1, c.y1, c.x2, c.y2, XC, YC);
        EXPECT_NEAR(XC, c.xc, 1e-4) << c.sk;
        EXPECT_NEAR(YC, c.yc, 1e-3) << c.sk;
    }
    struct Ordinate { float x, x1, y1, x2, y2, y; };
    for (const Ordinate& o : std::vector<Ordinate>{{7, 0, 3, 1, 3, 3}, {3, 0, 0, 1, 2, 6}, {-1, 0, 0, 1, 2, -2},
                                                   {5, 1, 1, 1, 1, 1}}) {
        float Y = 0;
        YCROSS(o.x, o.x1, o.y1, o.x2, o.y2, Y);
        EXPECT_FLOAT_EQ(Y, o.y) << o.x;
    }
}

TEST(GeometryPrimitives, LinesWithoutAnIntersectionEndTheRun) {
    struct Case { std::function<void()> call; const char* message; };
    float XC, YC, Y;
    for (const Case& c : std::vector<Case>{
             {[&] { CROSSP(0, 0, 1000.5f, 1, 0, 1, 5, XC, YC); }, " 求两直线交点坐标出错！两直线平行，没有交点\n"},
             {[&] { CROSSP(0, 0, 0.5f, 0, 1, 1, 1.5000005f, XC, YC); }, " 求两直线交点坐标出错！两直线平行，没有交点\n"},
             {[&] { YCROSS(2, 1, 0, 1, 3, Y); }, " 两垂直线不可能有交点!\n"},
         }) {
        testing::internal::CaptureStdout();
        EXPECT_THROW(c.call(), ftn::Stop);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    }
}

// ---------------------------------------------------------------------------------------
// The thin-walled model and the closed-cell routines

TEST(ClosedCellRoutines, PlateIntegralsAndCellSides) {
    EXPECT_NEAR(WW(1, 1, 3), 3.0f, 1e-6);
    EXPECT_FLOAT_EQ(SS(0, 1, 2, 1, 3), 4.0f);
    EXPECT_NEAR(Q0STIJ(0, 1, 2, 1, 1), 2.0f, 1e-6);
    EXPECT_EQ((std::vector<int>{I123(1), I123(2), I123(3)}), (std::vector<int>{3, 4, 1}));
    struct Side { int M, K, N1, N2, NP; };
    for (const Side& s : std::vector<Side>{{1, 2, 3, 5, 5}, {2, 2, 5, 6, 7}, {3, 2, 6, 4, 6}, {4, 2, 4, 3, 4},
                                           {4, 1, 2, 1, 1}, {2, 3, 7, 8, 10}}) {
        int N1, N2, NP;
        IABC(s.M, s.K, N1, N2, NP);
        EXPECT_EQ((std::vector<int>{N1, N2, NP}), (std::vector<int>{s.N1, s.N2, s.NP})) << s.M << " of " << s.K;
    }
    float L, H;
    SR(0, 3, 1, 5, L, H);  // from (0, 1) to (3, 5)
    EXPECT_FLOAT_EQ(L, 5.0f);
    EXPECT_FLOAT_EQ(H * L, 0 * 5 - 3 * 1);
    SR(2, 2, 1, 1, L, H);
    EXPECT_EQ(H, 0.0f);
}

struct Plates {
    std::vector<float> S1, T1, T2, HSW, BSW, TW;
    float XBBL = 0, IILS = 0, IIRS = 0;
};

// One section type of the plates, its thin-walled model built.
Common section_of(const Plates& p) {
    Common c;
    c.NTS = 1;
    c.NG = static_cast<int32_t>(p.TW.size());
    c.NN = 2 * c.NG + 4;
    c.EE = 3.0e7f;
    c.GG = 1.2e7f;
    c.allocate_types();
    c.allocate_girders();
    c.A = DMat{"A", c.NG, c.NG + 1};
    c.XBBL(1) = p.XBBL;
    c.IILS(1) = p.IILS;
    c.IIRS(1) = p.IIRS;
    c.IUU(1) = c.IVV(1) = 1;
    for (int J = 1; J <= c.NG + 1; ++J) c.S1(1, J) = p.S1[J - 1], c.T1(1, J) = p.T1[J - 1];
    for (int J = 1; J <= c.NG - 1; ++J) c.T2(1, J) = p.T2[J - 1];
    for (int J = 1; J <= c.NG; ++J) {
        c.HSW(1, J) = p.HSW[J - 1], c.BSW(1, J) = p.BSW[J - 1], c.TW(1, J) = p.TW[J - 1];
        c.SW(1, J) = std::hypot(p.HSW[J - 1], p.BSW[J - 1]);
    }
    WALL_XYT(c, 1);
    return c;
}

// The square tube of side 2 (midlines) and unit thickness, centred under the road centre.
Plates square_tube() { return {{0, 2, 0}, {0, 1, 0}, {1}, {2, 2}, {0, 0}, {1, 1}, -1}; }

TEST(ThinWalledModel, LadderOfNodesAndPlates) {
    // One web: six nodes and seven plates, no bottom piece.
    Common one = section_of({{1, 2}, {0.2f, 0.3f}, {}, {1.5f}, {0.1f}, {0.4f}, -1, -0.02f, 0.01f});
    EXPECT_FLOAT_EQ(one.Y(1), 0.02f);  // the left end takes the left slope
    EXPECT_FLOAT_EQ(one.X(3), 0.0f);   // a web top on the road centre line ...
    EXPECT_FLOAT_EQ(one.Y(3), 0.0f);   // ... lies on the top line
    EXPECT_FLOAT_EQ(one.X(4), 0.1f);
    EXPECT_FLOAT_EQ(one.Y(4), 1.5f);
    EXPECT_FLOAT_EQ(one.X(5), 2.0f);
    EXPECT_FLOAT_EQ(one.Y(5), 0.02f);  // the right end takes the right slope
    EXPECT_FLOAT_EQ(one.Y(2), 1.5f);
    EXPECT_FLOAT_EQ(one.Y(6), 1.5f);
    EXPECT_EQ((std::vector<float>{one.T(1), one.T(2), one.T(3), one.T(4), one.T(5), one.T(6), one.T(7)}),
              (std::vector<float>{0, 0.2f, 0, 0.4f, 0.3f, 0, 0}));

    // 48 webs fill the model's 100 nodes and 148 plates; 49 do not fit.
    auto webs = [](int NG) {
        Plates p{std::vector<float>(NG + 1, 1), std::vector<float>(NG + 1, 0.2f), std::vector<float>(NG - 1, 0.2f),
                 std::vector<float>(NG, 1), std::vector<float>(NG, 0), std::vector<float>(NG, 0.3f), -24.5f};
        return p;
    };
    Common wide = section_of(webs(48));
    EXPECT_FLOAT_EQ(wide.X(99), 24.5f);
    EXPECT_FLOAT_EQ(wide.X(100), 24.5f);
    EXPECT_FLOAT_EQ(wide.T(144), 0.2f);  // bottom piece 47
    EXPECT_FLOAT_EQ(wide.T(146), 0.2f);  // the right cantilever
    EXPECT_EQ(wide.T(148), 0.0f);
    EXPECT_THROW(section_of(webs(49)), ftn::RuntimeError);
}

TEST(ClosedCellRoutines, CellMatrixOfOneTwoAndOpenBays) {
    Common tube = section_of(square_tube());
    tube.KCLOSE(1, 2) = 1;
    Vec OM{"OM", 49};
    Q0KK(tube.A, OM, tube.KCLOSE, 1, tube.T, tube.X, tube.Y, 1);
    EXPECT_FLOAT_EQ(std::fabs(OM(1)), 8.0f);  // twice the area of the cell
    EXPECT_DOUBLE_EQ(tube.A(1, 1), 8.0);      // the sum of length over thickness
    EXPECT_DOUBLE_EQ(tube.A(2, 2), 1.0);
    EXPECT_DOUBLE_EQ(tube.A(1, 2), 0.0);

    // Three webs, both bays closed: coupled through the middle web (length 1.5, thickness 0.5).
    Common box = section_of({{0.5f, 2, 2, 0.5f}, {0.2f, 0.2f, 0.2f, 0.2f}, {0.25f, 0.25f}, {1.5f, 1.5f, 1.5f},
                             {0, 0, 0}, {0.4f, 0.5f, 0.4f}, -2.5f});
    for (int K : {2, 3}) box.KCLOSE(1, K) = 1;
    Q0KK(box.A, OM, box.KCLOSE, 1, box.T, box.X, box.Y, 2);
    EXPECT_DOUBLE_EQ(box.A(1, 2), -3.0);
    EXPECT_DOUBLE_EQ(box.A(2, 1), -3.0);
    EXPECT_NEAR(box.A(1, 1), 2 / 0.2 + 2 / 0.25 + 1.5 / 0.4 + 1.5 / 0.5, 1e-5);

    // The first bay open: its row stays an identity row, and nothing couples it.
    box.KCLOSE(1, 2) = 0;
    Q0KK(box.A, OM, box.KCLOSE, 1, box.T, box.X, box.Y, 2);
    EXPECT_DOUBLE_EQ(box.A(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(box.A(1, 2), 0.0);
    EXPECT_DOUBLE_EQ(box.A(2, 1), 0.0);
}

TEST(ClosedCellRoutines, GaussSolverPivotsAndSolves) {
    // 2x + y = 5, 4x + 3y = 11 with the larger pivot in the second row; and the third unknown
    // of an identity row.
    DMat A{"A", 3, 4};
    const double rows[3][4] = {{2, 1, 0, 5}, {4, 3, 0, 11}, {0, 0, 1, 7}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) A(i, j) = rows[i - 1][j - 1];
    GS(A, 3, 4, 1.0E-11f);
    EXPECT_NEAR(A(1, 4), 2.0, 1e-12);
    EXPECT_NEAR(A(2, 4), 1.0, 1e-12);
    EXPECT_NEAR(A(3, 4), 7.0, 1e-12);

    // Equal largest magnitudes: the upper row is used, so row 1 is not exchanged.
    DMat B{"B", 2, 3};
    const double tie[2][3] = {{2, 1, 3}, {-2, 1, 1}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) B(i, j) = tie[i - 1][j - 1];
    GS(B, 2, 3, 1.0E-11f);
    EXPECT_DOUBLE_EQ(B(1, 2), 0.5);  // row 1 divided by its own pivot
    EXPECT_NEAR(B(1, 3), 0.5, 1e-12);
    EXPECT_NEAR(B(2, 3), 2.0, 1e-12);
}

TEST(ClosedCellRoutines, ZeroColumnWritesTheMatrixAndStops) {
    DMat A{"A", 2, 3};
    A(1, 1) = 8;
    A(1, 3) = 1;
    A(2, 3) = 1;  // the second column is zero from row 2 down
    int stop = 0;
    const std::vector<std::string> log = with_log([&] { GS(A, 2, 3, 1.0E-11f); }, &stop);
    EXPECT_EQ(stop, 4444);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "BAMX=A(  2 .  2 )=   .00000000E+00 <    .10000000E-10  in column  2",
                       "",
                       "",
                       "A=   .8000000E+01   .0000000E+00   .1250000E+00",  // row 1 after its elimination
                       "A=   .0000000E+00   .0000000E+00   .1000000E+01",
                   }));
}

// ---------------------------------------------------------------------------------------
// Thin-walled section properties

TEST(ThinWalledProperties, ClosedCellTorsionAndOpenSections) {
    // The square tube: Bredt's constant 4A^2 / (sum of s/t) = 4*16/8 and the cell flow 1/(2A).
    Common tube = section_of(square_tube());
    thin_walled_properties(tube, 1);
    EXPECT_EQ(tube.BO(1), 1.0f);
    EXPECT_NEAR(tube.IDD(1), 8.0f, 1e-5);
    EXPECT_NEAR(tube.TZSH(1, 2), 0.125f, 1e-7);
    EXPECT_EQ(tube.TZSH(1, 1), 0.0f);
    EXPECT_EQ(tube.TZSH(1, 3), 0.0f);

    // A twin-web T-beam: no cell, the sum of b t^3 / 3 over the slab pieces and the webs.
    Common tee = section_of({{0.8f, 1.6f, 0.8f}, {0.18f, 0.2f, 0.18f}, {0}, {1.2f, 1.2f}, {0, 0}, {0.3f, 0.3f}, -1.6f});
    thin_walled_properties(tee, 1);
    EXPECT_EQ(tee.BO(1), 0.0f);
    const float slabs = (0.8f * 0.18f * 0.18f * 0.18f * 2 + 1.6f * 0.2f * 0.2f * 0.2f) / 3;
    EXPECT_NEAR(tee.IDD(1), slabs + 2 * 1.2f * 0.3f * 0.3f * 0.3f / 3, 1e-7);
    EXPECT_EQ(tee.TZSH(1, 1), 0.5f);
    EXPECT_EQ(tee.TZSH(1, 2), 0.5f);
    EXPECT_EQ(tee.KCLOSE(1, 2), 0.0f);
}

TEST(ThinWalledProperties, SymmetricBoxHasItsShearCentreOnTheAxis) {
    Common box = section_of({{0.9f, 2.4f, 0.9f}, {0.2f, 0.25f, 0.2f}, {0.22f}, {1.4f, 1.4f}, {0.3f, -0.3f},
                             {0.35f, 0.35f}, -2.1f, -0.015f, 0.015f});
    thin_walled_properties(box, 1);
    EXPECT_NEAR(box.USC(1), 0.0f, 1e-5);
    EXPECT_NEAR(box.SC0(1, 2), -box.SC0(1, 3), 1e-5);
    EXPECT_NEAR(box.SC0(1, 1), -box.SC0(1, 4), 1e-5);
    EXPECT_GT(box.IWW(1), 0.0f);
    // The depth at each web: the web between the slab middles plus half the thinner slabs.
    EXPECT_NEAR(box.HH(1, 1), 1.4f + 0.5f * 0.2f + 0.5f * 0.22f, 1e-5);
    EXPECT_NEAR(box.HH(1, 1), box.HH(1, 2), 1e-5);
}

TEST(ThinWalledProperties, ShearCentreBeyondTheOuterWebsStartsOnTheOuterPiece) {
    // An open section with one long cantilever, scaled by a small outline moment so that the
    // shear centre lies far beyond the webs; mirrored, it lies beyond the other side.
    const Plates left{{2.5f, 1.0f, 0.2f}, {0.2f, 0.2f, 0.2f}, {0}, {1.0f, 0.6f}, {0, 0}, {0.3f, 0.2f}, -1.85f};
    Plates right{{0.2f, 1.0f, 2.5f}, {0.2f, 0.2f, 0.2f}, {0}, {0.6f, 1.0f}, {0, 0}, {0.2f, 0.3f}, -1.85f};
    std::vector<std::string> lines;
    for (const Plates& p : {left, right}) {
        Common c = section_of(p);
        c.IUU(1) = c.IVV(1) = 1.0E-4f;
        const std::vector<std::string> log = with_log([&] { thin_walled_properties(c, 1); });
        ASSERT_EQ(log.size(), 1u);
        lines.push_back(log[0]);
        EXPECT_TRUE(std::isfinite(c.IWW(1)));
    }
    EXPECT_NE(lines[0], lines[1]);
    for (const std::string& line : lines) {
        const bool first = line.find("顶板段           1") != std::string::npos;
        const bool last = line.find("顶板段           3") != std::string::npos;
        EXPECT_TRUE(first || last) << line;
        EXPECT_EQ(line.rfind(" 截面类型号           1 的剪力中心在外腹板之外, 扇性坐标起点取顶板段", 0), 0u) << line;
    }
}

// The walls of a ladder model that have a thickness, in the model's coordinates: webs and slab
// ends from top to bottom, top and bottom pieces from left to right; and its closed cells,
// each as its top piece, right web, bottom piece and left web, once round.
struct Wall {
    int a, b;
    double t, L, swept;  // swept: x_a y_b - x_b y_a, twice the area swept about the origin
    double flow = 0;     // from a to b
};
struct Walls {
    std::vector<Wall> walls;
    std::vector<std::array<int, 4>> cells;
};

Walls walls_of(const Common& c) {
    const int NG = c.NG;
    Walls m;
    auto wall = [&](int a, int b, int plate) {
        if (c.T(plate) == 0.0f) return -1;
        const double xa = c.X(a), ya = c.Y(a), xb = c.X(b), yb = c.Y(b);
        m.walls.push_back({a, b, c.T(plate), std::hypot(xb - xa, yb - ya), xa * yb - xb * ya});
        return static_cast<int>(m.walls.size()) - 1;
    };
    std::vector<int> web(NG + 2), top(NG + 2), bottom(NG + 2);
    for (int k = 0; k <= NG + 1; ++k) web[k] = wall(2 * k + 1, 2 * k + 2, 3 * k + 1);
    for (int k = 1; k <= NG + 1; ++k) {
        top[k] = wall(2 * k - 1, 2 * k + 1, 3 * k - 1);
        bottom[k] = wall(2 * k, 2 * k + 2, 3 * k);
    }
    for (int k = 2; k <= NG; ++k)
        if (bottom[k] >= 0) m.cells.push_back({top[k], web[k], bottom[k], web[k - 1]});
    return m;
}

// The outline's principal moments stood in for by those of the model's walls (taken as lines)
// about their centroid, so that the shear centre of a symmetric fixture lies where it belongs
// and is not scaled by the unit moments of section_of.
void take_wall_moments(Common& c) {
    const Walls m = walls_of(c);
    double area = 0, xc = 0, yc = 0;
    for (const Wall& w : m.walls) {
        area += w.t * w.L;
        xc += w.t * w.L * (c.X(w.a) + c.X(w.b)) / 2;
        yc += w.t * w.L * (c.Y(w.a) + c.Y(w.b)) / 2;
    }
    xc /= area, yc /= area;
    double IU = 0, IV = 0;
    for (const Wall& w : m.walls) {
        const double ya = c.Y(w.a) - yc, yb = c.Y(w.b) - yc, xa = c.X(w.a) - xc, xb = c.X(w.b) - xc;
        IU += w.t * w.L * (ya * ya + ya * yb + yb * yb) / 3;
        IV += w.t * w.L * (xa * xa + xa * xb + xb * xb) / 3;
    }
    c.IUU(1) = static_cast<float>(IU);
    c.IVV(1) = static_cast<float>(IV);
}

// The warping constant of a ladder model, computed here on its own in double precision from
// the model's nodes as thin_walled_properties leaves them (measured from the pole). The cell
// flows for a unit G times rate of twist follow from the compatibility of every cell: the
// flow over the thickness, integrated round the cell, equals twice its area, a web between
// two cells carrying the difference of their flows. The sectorial coordinate is spread from
// node 1 over every wall (the area swept about the pole less the flow over the thickness
// times the length), checked to agree on every wall that closes a cell, made of zero mean,
// squared and integrated over the walls.
double independent_warping_constant(const Common& c) {
    Walls model = walls_of(c);
    std::vector<Wall>& walls = model.walls;
    const std::vector<std::array<int, 4>>& cells = model.cells;
    // Round a cell the top and the right web run from a to b, the bottom and the left web back.
    const double sense[4] = {1, 1, -1, -1};
    const std::size_t n = cells.size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        for (int s = 0; s < 4; ++s) {
            const Wall& w = walls[static_cast<std::size_t>(cells[i][s])];
            a[i][n] += sense[s] * w.swept;
            for (std::size_t j = 0; j < n; ++j)
                for (int r = 0; r < 4; ++r)
                    if (cells[j][r] == cells[i][s]) a[i][j] += sense[s] * sense[r] * w.L / w.t;
        }
    for (std::size_t p = 0; p < n; ++p)  // the matrix is symmetric and positive definite
        for (std::size_t i = p + 1; i < n; ++i) {
            const double f = a[i][p] / a[p][p];
            for (std::size_t j = p; j <= n; ++j) a[i][j] -= f * a[p][j];
        }
    std::vector<double> q(n);
    for (std::size_t i = n; i-- > 0;) {
        double sum = a[i][n];
        for (std::size_t j = i + 1; j < n; ++j) sum -= a[i][j] * q[j];
        q[i] = sum / a[i][i];
    }
    for (std::size_t i = 0; i < n; ++i)
        for (int s = 0; s < 4; ++s) walls[static_cast<std::size_t>(cells[i][s])].flow += sense[s] * q[i];

    std::vector<double> omega(static_cast<std::size_t>(c.NN) + 1, 0.0);
    std::vector<bool> known(omega.size(), false);
    known[1] = true;
    for (bool spread = true; spread;) {
        spread = false;
        for (const Wall& w : walls) {
            const double step = w.swept - w.flow / w.t * w.L;
            if (known[w.a] && !known[w.b]) omega[w.b] = omega[w.a] + step, known[w.b] = spread = true;
            if (known[w.b] && !known[w.a]) omega[w.a] = omega[w.b] - step, known[w.a] = spread = true;
        }
    }
    double area = 0, mean = 0;
    for (const Wall& w : walls) {
        EXPECT_NEAR(omega[w.b] - omega[w.a], w.swept - w.flow / w.t * w.L, 1e-9) << "wall " << w.a << "-" << w.b;
        area += w.t * w.L;
        mean += w.t * w.L * (omega[w.a] + omega[w.b]) / 2;
    }
    mean /= area;
    double IWW = 0;
    for (const Wall& w : walls) {
        const double oa = omega[w.a] - mean, ob = omega[w.b] - mean;
        IWW += w.t * w.L * (oa * oa + oa * ob + ob * ob) / 3;
    }
    return IWW;
}

// The symmetric two-cell box of the test below in closed form. Both cells carry the same
// flow, so the middle web carries none; it stands on the vertical through the pole and keeps
// the coordinate 0 of the middle of the top and bottom slabs. With cells b wide and h high
// (wall middle lines), slabs tt and tb thick, outer webs tw thick and the pole e below the top
// line, the flow over G times rate of twist is that of the ring of outer walls,
// r = 2 (2 b h) / (2b/tt + 2h/tw + 2b/tb). From the middle of the top the coordinate grows by
// e - r/tt a metre to the top of an outer web (w1 = b (e - r/tt)), by b - r/tw a metre down
// the web (w2 = w1 + h (b - r/tw)) and by h - e - r/tb a metre along the bottom, which brings
// it back to 0 at the middle; on a cantilever of length k it grows by e a metre, to
// w3 = w1 + e k. It is antisymmetric, so of zero mean; IWW is twice its square integrated
// over one half.
double two_cell_warping_constant(double e) {
    const double b = 2.0, h = 1.5, k = 1.0, tt = 0.25, tb = 0.22, tw = 0.4;
    const double r = 4 * b * h / (2 * b / tt + 2 * h / tw + 2 * b / tb);
    const double w1 = b * (e - r / tt), w2 = w1 + h * (b - r / tw), w3 = w1 + e * k;
    EXPECT_NEAR(w2 + b * (h - e - r / tb), 0.0, 1e-12);
    auto plate = [](double t, double L, double wa, double wb) { return t * L * (wa * wa + wa * wb + wb * wb) / 3; };
    return 2 * (plate(tt, b, 0, w1) + plate(tt, k, w1, w3) + plate(tw, h, w1, w2) + plate(tb, b, w2, 0));
}

TEST(ThinWalledProperties, WarpingConstantOfMultiCellBoxes) {
    struct Case {
        const char* name;
        Plates plates;
        std::function<double(const Common&)> expected;
    };
    const std::vector<Case> cases{
        // Cells 2 m wide and 1.5 m high, cantilevers of 1 m, the middle web on the centre line,
        // so that the pole lies on it: which cell the sectorial coordinate starts in is decided
        // by the rounding, and by the least shift of the pole.
        {"two cells",
         {{1, 2, 2, 1}, {0.25f, 0.25f, 0.25f, 0.25f}, {0.22f, 0.22f}, {1.5f, 1.5f, 1.5f}, {0, 0, 0}, {0.4f, 0.5f, 0.4f},
          -3},
         [](const Common& c) { return two_cell_warping_constant(-c.Y(3)); }},
        // Inclined outer webs and a crowned top: the coordinate starts in the middle cell, with
        // a closed cell on either side.
        {"three cells",
         {{1.2f, 2, 2.4f, 2, 1.2f}, {0.2f, 0.25f, 0.25f, 0.25f, 0.2f}, {0.2f, 0.22f, 0.2f}, {1.8f, 1.8f, 1.8f, 1.8f},
          {0.3f, 0, 0, -0.3f}, {0.4f, 0.35f, 0.35f, 0.4f}, -4.4f, -0.015f, 0.015f},
         independent_warping_constant},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Common c = section_of(k.plates);
        take_wall_moments(c);
        thin_walled_properties(c, 1);
        ASSERT_EQ(c.BO(1), static_cast<float>(c.NG - 1));
        const double IWW = k.expected(c);
        EXPECT_NEAR(c.IWW(1), IWW, 1e-4 * IWW);
        // The same about a pole 0.2 mm to either side: the coordinates from the pole as the
        // model's, the pole shifted along them.
        const Vec U = c.X, V = c.Y;
        for (float shift : {-2.0e-4f, 2.0e-4f})
            EXPECT_NEAR(warping_constant(c, 1, U, V, shift, 0), IWW, 1e-4 * IWW) << shift;
    }
}

// ---------------------------------------------------------------------------------------
// Vertical temperature

struct Levels {
    std::vector<float> y, b;
};

TemperatureProfile profile_of(const TemperatureCurve& cv, const Levels& levels) {
    Mat YWL{"YWL", 1, 8}, BWL{"BWL", 1, 8};
    for (std::size_t K = 0; K < levels.y.size(); ++K) YWL(1, K + 1) = levels.y[K], BWL(1, K + 1) = levels.b[K];
    TemperatureProfile p;
    NTTYYT(cv, 1, static_cast<int>(levels.y.size()), YWL, BWL, p);
    return p;
}

// (depth, temperature, width) of every point of mode m.
std::vector<std::vector<float>> points_of(const TemperatureProfile& p, int m) {
    std::vector<std::vector<float>> out;
    for (int k = 1; k <= p.NTPT(m); ++k) out.push_back({p.YTPT(k, m), p.TTPT(k, m), p.BTPT(k, m)});
    return out;
}

void expect_points(const std::vector<std::vector<float>>& got, const std::vector<std::vector<float>>& want,
                   const char* name) {
    ASSERT_EQ(got.size(), want.size()) << name;
    for (std::size_t k = 0; k < want.size(); ++k)
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[k][i], want[k][i], 1e-5) << name << " point " << k + 1;
}

TemperatureCurve curve(int KTMOD, std::vector<float> depths_between, std::vector<float> temperatures,
                       std::vector<float> lower_between = {}, std::vector<float> lower_temperatures = {}) {
    TemperatureCurve cv;
    cv.KTMOD = KTMOD;
    for (int m = 1; m <= 2; ++m) {
        cv.NUP(m) = static_cast<int32_t>(temperatures.size());
        for (std::size_t j = 0; j < temperatures.size(); ++j) cv.TUP(j + 1, m) = temperatures[j] * (m == 1 ? 1 : -0.5f);
        for (std::size_t j = 0; j < depths_between.size(); ++j) cv.DUP(j + 1, m) = depths_between[j];
        cv.NLO(m) = static_cast<int32_t>(lower_temperatures.size());
        for (std::size_t j = 0; j < lower_temperatures.size(); ++j)
            cv.TLO(j + 1, m) = lower_temperatures[j] * (m == 1 ? 1 : -0.5f);
        for (std::size_t j = 0; j < lower_between.size(); ++j) cv.DLO(j + 1, m) = lower_between[j];
    }
    return cv;
}

TEST(TemperatureProfiles, CurveModelsAgainstTheWidthLevels) {
    const Levels eight{{0, 0.2f, 0.2f, 0.5f, 1.0f, 1.4f, 1.4f, 1.6f}, {10, 10, 2, 2, 2, 2, 6, 6}};
    const Levels four{{0, 0.25f, 0.25f, 1.6f}, {12, 12, 3, 3}};
    struct Case {
        const char* name;
        TemperatureCurve curve;
        Levels levels;
        std::vector<std::vector<float>> mode1;
    };
    for (const Case& c : std::vector<Case>{
             {"model 0", curve(0, {}, {14}), eight,
              {{0, 14, 10}, {0.2f, 14, 10}, {0.2f, 0, 2}, {0.5f, 0, 2}, {1.0f, 0, 2}, {1.4f, 0, 2}, {1.4f, 0, 6}, {1.6f, 0, 6}}},
             {"model 1", curve(1, {}, {14}), eight,
              {{0, 14, 10}, {0.1f, 14, 10}, {0.2f, 0, 10}, {0.2f, 0, 2}, {0.5f, 0, 2}, {1.0f, 0, 2}, {1.4f, 0, 2},
               {1.4f, 0, 6}, {1.6f, 0, 6}}},
             {"model 2", curve(2, {0.1f, 0.3f}, {25, 6.7f, 0}), four,
              {{0, 25, 12}, {0.1f, 6.7f, 12}, {0.25f, 3.35f, 12}, {0.25f, 3.35f, 3}, {0.4f, 0, 3}, {1.6f, 0, 3}}},
             {"model 2, a point on a level", curve(2, {0.25f, 0.5f}, {20, 4, 0}), four,
              {{0, 20, 12}, {0.25f, 4, 12}, {0.25f, 4, 3}, {0.75f, 0, 3}, {1.6f, 0, 3}}},
             {"model 3, one lower point", curve(3, {0.1f}, {20, 5}, {}, {2}), four,
              {{0, 20, 12}, {0.1f, 5, 12}, {0.25f, 5 - 3 * 0.15f / 1.5f, 12}, {0.25f, 5 - 3 * 0.15f / 1.5f, 3}, {1.6f, 2, 3}}},
             {"model 3, two lower points", curve(3, {0.1f}, {20, 5}, {0.4f}, {0, 3}), four,
              {{0, 20, 12}, {0.1f, 5, 12}, {0.25f, 5 - 5 * 0.15f / 1.1f, 12}, {0.25f, 5 - 5 * 0.15f / 1.1f, 3}, {1.2f, 0, 3},
               {1.6f, 3, 3}}},
         }) {
        const TemperatureProfile p = profile_of(c.curve, c.levels);
        expect_points(points_of(p, 1), c.mode1, c.name);
        // The negative difference follows the same rules with its own temperatures.
        std::vector<std::vector<float>> mode2 = c.mode1;
        for (auto& point : mode2) point[1] *= -0.5f;
        expect_points(points_of(p, 2), mode2, c.name);
    }
}

TEST(TemperatureProfiles, TooManyMergedPointsEndTheRun) {
    const Levels eight{{0, 0.2f, 0.2f, 0.5f, 1.0f, 1.4f, 1.4f, 1.6f}, {10, 10, 2, 2, 2, 2, 6, 6}};
    // Six curve points between the levels make fourteen entries, one more than the list holds.
    EXPECT_THROW(profile_of(curve(2, {0.05f, 0.05f, 0.2f, 0.1f, 0.35f, 0.05f}, {9, 8, 7, 6, 5, 4, 3}), eight),
                 ftn::RuntimeError);
}

// A rectangular section b x h with its centroid at h/2 and the profile of the curve.
Common rectangle_type(float b, float h, const TemperatureCurve& cv) {
    Common c;
    c.NTS = 1;
    c.NG = 2;
    c.ALPHAT = 1.0E-5f;
    c.EE = 3.0E7f;
    c.allocate_types();
    c.allocate_girders();
    c.NW(1) = 2;
    c.YWL(1, 1) = 0, c.YWL(1, 2) = h;
    c.BWL(1, 1) = b, c.BWL(1, 2) = b;
    c.IAA(1) = b * h;
    c.IUU(1) = b * h * h * h / 12;
    c.YCC(1) = h / 2;
    c.curve = cv;
    NTTYYT(c.curve, 1, 2, c.YWL, c.BWL, c.profile);
    VERTICAL(c.profile, c.ALPHAT, 1, c.YCC(1), c.IAA(1), c.IUU(1), c.RU, c.EPS0);
    return c;
}

TEST(TemperatureStrain, UniformAndLinearDifferences) {
    // Uniform 10 degrees over a 2 x 1 section: no curvature, the free strain, no self-stress.
    Common uniform = rectangle_type(2, 1, curve(2, {1}, {10, 10}));
    EXPECT_FLOAT_EQ(uniform.EPS0(1, 1), 1.0E-4f);
    EXPECT_EQ(uniform.RU(1, 1), 1.0E15f);
    EXPECT_FLOAT_EQ(uniform.EPS0(1, 2), -0.5E-4f);
    for (float s : self_stress(uniform, uniform.TSTRESS, 1, 1, 1, 0.5f).value) EXPECT_NEAR(s, 0.0f, 1e-3);

    // 12 degrees at the top falling linearly to 0 at the bottom of a 1 x 1.2 section: the
    // mean strain, the curvature alpha*T/h, and again no self-stress at any depth.
    Common linear = rectangle_type(1, 1.2f, curve(2, {1.2f}, {12, 0}));
    EXPECT_NEAR(linear.EPS0(1, 1), 6.0E-5f, 1e-10);
    EXPECT_NEAR(1 / linear.RU(1, 1), 1.0E-5f * 12 / 1.2f, 1e-9);
    for (float s : self_stress(linear, linear.TSTRESS, 1, 1, 2, 0.6f).value) EXPECT_NEAR(s, 0.0f, 1e-2);
}

TEST(TemperatureStrain, SelfStressAtTheFiveDepths) {
    // Model 0 on a 1 m deep rectangle: 20 degrees from the top to the first level at 0.2 m,
    // then a step to 0 at the same depth.
    Common c = rectangle_type(2, 1, curve(0, {}, {20}));
    c.NW(1) = 4;
    const float y[] = {0, 0.2f, 0.2f, 1}, b[] = {2, 2, 2, 2};
    for (int K = 1; K <= 4; ++K) c.YWL(1, K) = y[K - 1], c.BWL(1, K) = b[K - 1];
    NTTYYT(c.curve, 1, 4, c.YWL, c.BWL, c.profile);
    VERTICAL(c.profile, c.ALPHAT, 1, c.YCC(1), c.IAA(1), c.IUU(1), c.RU, c.EPS0);
    // Hand values: strain 20*0.2/1 * alpha, curvature -alpha * 20*2*(0.2^2/2 - 0.5*0.2) / (2/12).
    const float eps = 20 * 0.2f * 1.0E-5f, kappa = -1.0E-5f * 20 * 2 * (0.02f - 0.1f) / (2.0f / 12);
    EXPECT_NEAR(c.EPS0(1, 1), eps, 1e-10);
    EXPECT_NEAR(1 / c.RU(1, 1), kappa, 1e-9);
    auto sigma = [&](float d, float T) { return ((d - 0.5f) * kappa + T * 1.0E-5f - eps) * 3.0E7f; };

    struct Case { float YCI; float centroid; };
    for (const Case& k : std::vector<Case>{
             {0.5f, sigma(0.5f, 0)},
             {0.2f, sigma(0.2f, 0)},  // on a profile depth: the segment that starts there
             {0.1f, sigma(0.1f, 20)},
         }) {
        const FiveDepths s = self_stress(c, c.TSTRESS, 1, 1, 1, k.YCI);
        EXPECT_NEAR(s.value[0], sigma(0, 20), 1e-2);
        EXPECT_NEAR(s.value[1], sigma(0.5f, 0), 1e-2);
        EXPECT_NEAR(s.value[2], k.centroid, 1e-2) << k.YCI;
        EXPECT_NEAR(s.value[3], sigma(0.55f, 0), 1e-2);
        EXPECT_NEAR(s.value[4], sigma(1, 0), 1e-2);
    }
}

TEST(TemperatureStrain, DepthsOutsideAShallowSectionTakeTheNearestEnd) {
    // A 0.4 m slab: 0.5 m below the top lies under the bottom, 0.45 m above the bottom over the top.
    Common c = rectangle_type(1, 0.4f, curve(2, {0.1f, 0.3f}, {10, 2, 0}));
    const FiveDepths s = self_stress(c, c.TSTRESS, 1, 1, 1, 0.4f);
    EXPECT_GT(std::fabs(s.value[0] - s.value[4]), 100.0f);  // a curved profile locks in stress
    EXPECT_EQ(s.value[1], s.value[4]);  // 0.5 m: the bottom value
    EXPECT_EQ(s.value[3], s.value[0]);  // -0.05 m: the top value
    EXPECT_EQ(s.value[2], s.value[4]);  // a centroid at the bottom itself
}

TEST(TemperatureStrain, SelfStressGroupsOfANode) {
    Common c = rectangle_type(2, 1, curve(2, {1}, {10, 0}));
    c.M = 0;
    c.KTS(1) = 1;
    Vec YCI{"YCI", 2};
    YCI(1) = 0.5f, YCI(2) = 0.25f;
    ProgramFolder scratch;
    ftn::open(kSE4, scratch.project() + "/X.SE4", ftn::Status::Replace);
    write_self_stress(c, 1, YCI);
    ftn::close(kSE4);
    const std::vector<std::string> lines = scratch.read_lines("project/X.SE4");
    ASSERT_EQ(lines.size(), 10u);  // per mode a heading, and per girder a heading and five values
    EXPECT_EQ(lines[0], "      计算截面号:  1  竖温度模式1  正截面温度自应力");
    EXPECT_EQ(lines[1], " 主梁 J= 1 梁顶,顶面下0.5M,形心,底面上0.45M,梁底5点的自应力(KN/M**2):");
    EXPECT_EQ(lines[3], " 主梁 J= 2 梁顶,顶面下0.5M,形心,底面上0.45M,梁底5点的自应力(KN/M**2):");
    EXPECT_EQ(lines[5], "      计算截面号:  1  竖温度模式2  正截面温度自应力");
    EXPECT_EQ(lines[2].size(), 65u);
    // A linear difference locks in no stress: every value prints as zero.
    for (std::size_t i : {2u, 4u, 7u, 9u})
        for (float v : numbers_in(lines[i])) EXPECT_NEAR(v, 0.0f, 0.05f) << lines[i];
}

TEST(TemperatureCurveBlock, EachModelReadsItsRecordsAndNoOtherModelIsAccepted) {
    struct Case {
        const char* name;
        std::string block;  // after the key
        std::vector<float> expected;  // TUP(1,1), TUP(1,2), NUP(1), NLO(2)
    };
    for (const Case& c : std::vector<Case>{
             {"model 0", "0\n正:\n14\n负:\n-7\n", {14, -7, 0, 0}},
             {"model 1", "1\n正:\n15\n负:\n-8\n", {15, -8, 0, 0}},
             {"model 2", "2\n正:\n点数:\n3\n间距:\n0.1 0.3\n温度:\n25 6.7 0\n负:\n点数:\n2\n间距:\n0.4\n温度:\n-12.5 0\n",
              {25, -12.5f, 3, 0}},
             {"model 3",
              "3\n正:\n上:\n2\n间距:\n0.1\n温度:\n20 5\n下:\n点数:\n2\n间距:\n0.2\n温度:\n0 3\n"
              "负:\n上:\n说明:\n2\n间距:\n0.1\n温度:\n-10 -2.5\n下:\n点数:\n3\n间距:\n0.1 0.1\n温度:\n0 -1 -1.5\n",
              {20, -10, 2, 3}},
         }) {
        ProgramFolder scratch;
        scratch.write_text("project/T.0AA", "标题\n竖向温度曲线模型：\n" + c.block + "桥面永久性集中力个数：\n");
        TemperatureCurve cv;
        ftn::open(k0AA, scratch.project() + "/T.0AA", ftn::Status::Old);
        read_temperature_curve(cv);
        std::string next;
        ftn::read(k0AA, "(A16)", next);
        ftn::close(k0AA);
        EXPECT_EQ(next, "桥面永久性集中力") << c.name;  // every record of the block was read
        EXPECT_EQ((std::vector<float>{cv.TUP(1, 1), cv.TUP(1, 2), static_cast<float>(cv.NUP(1)),
                                      static_cast<float>(cv.NLO(2))}),
                  c.expected)
            << c.name;
    }

    for (int model : {-1, 4, 5}) {
        ProgramFolder data;
        data.write_text("project/T.0AA", "竖向温度曲线模型：\n" + std::to_string(model) + "\n正:\n14\n负:\n-7\n");
        int stop = 0;
        const std::vector<std::string> log = with_log(
            [&] {
                TemperatureCurve cv;
                ftn::open(k0AA, data.project() + "/T.0AA", ftn::Status::Old);
                read_temperature_curve(cv);
            },
            &stop);
        ftn::close(k0AA);
        EXPECT_NE(stop, 0) << model;
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], " 竖向温度曲线模型 KTMOD=" + std::string(model < 0 ? 10 : 11, ' ') + std::to_string(model) +
                              "  只能为 0, 1, 2 或 3, 程序无法继续");
    }
}


// ---------------------------------------------------------------------------------------
// Girder I-sections

// Girders given as rectangles {left x, width, depth}, each with a vertical web line through
// its middle, listed down the left side, along the bottom, up the right side.
GirderSplit rectangles(const std::vector<std::array<float, 3>>& girders) {
    GirderSplit g;
    int J = 0;
    for (const auto& [x0, b, h] : girders) {
        ++J;
        g.NXY(J) = 4;
        const float x[] = {x0, x0, x0 + b, x0 + b}, y[] = {0, h, h, 0};
        for (int k = 1; k <= 4; ++k) g.XG(J, k) = x[k - 1], g.YG(J, k) = y[k - 1];
        g.XL1(J) = g.XL2(J) = x0 + b / 2;
        g.YL1(J) = 0;
        g.YL2(J) = h;
    }
    return g;
}

TEST(GirderSections, RectanglesAloneAndSideBySide) {
    struct Case {
        const char* name;
        std::vector<std::array<float, 3>> girders;
        float UC, VC;
        std::vector<float> UUG7;
    };
    for (const Case& k : std::vector<Case>{
             {"one girder b=2, h=1", {{-1, 2, 1}}, 0, 0.5f, {0}},
             {"one girder b=0.4, h=1.5", {{-0.2f, 0.4f, 1.5f}}, 0, 0.75f, {0}},
             {"two alike, symmetric about x=0", {{-1.5f, 1, 0.8f}, {0.5f, 1, 0.8f}}, 0, 0.4f, {-1, 1}},
         }) {
        SCOPED_TRACE(k.name);
        const int NG = static_cast<int>(k.girders.size());
        GirderSplit g = rectangles(k.girders);
        III_GAA(NG, g);
        III_GIU(NG, g);
        EXPECT_NEAR(g.UC, k.UC, 1e-6);
        EXPECT_NEAR(g.VC, k.VC, 1e-6);
        EXPECT_NEAR(g.THETA, 0, 1e-6);
        float sum = 0;
        for (int J = 1; J <= NG; ++J) {
            const float b = k.girders[J - 1][1], h = k.girders[J - 1][2];
            EXPECT_NEAR(g.UUG7(J), k.UUG7[J - 1], 1e-5);
            EXPECT_NEAR(g.GIU(J), b * h * h * h / 12, 1e-6);  // about the common axis, here its own
            EXPECT_NEAR(g.GIV(J), h * b * b * b / 12, 1e-6);
            EXPECT_NEAR(g.YCI(J), h / 2, 1e-6);
            EXPECT_NEAR(g.VCI(J), h / 2, 1e-6);
            EXPECT_NEAR(g.KT(J), h / 3, 1e-5);
            EXPECT_NEAR(g.KB(J), 2 * h / 3, 1e-5);
            EXPECT_NEAR(g.GAA(J), g.AG(J), 1e-6);
            EXPECT_NEAR(g.GAA(J), b * h, 1e-6);
            sum += g.GIU(J);
        }
        EXPECT_FLOAT_EQ(g.SIUU, sum);
    }
}

TEST(GirderSections, TorsionConstantByKindAndCells) {
    // Plates: top-left, top-right, bottom-left, bottom-right flanges and the web.
    const float B[5] = {1.0f, 0.8f, 0.6f, 0.5f, 1.2f}, t[5] = {0.2f, 0.25f, 0.18f, 0.15f, 0.3f};
    const float h = 1.2f, TW = 0.3f;
    auto open = [&](int k) { return t[k] * t[k] * t[k] * B[k] / 3; };
    const float left_cell = (B[2] + B[0]) * t[2] * t[0] / (t[2] + t[0]);
    const float right_cell = (B[3] + B[1]) * t[3] * t[1] / (t[3] + t[1]);
    const float tee = TW * TW * TW * h / 3 + open(0) + open(1);
    struct Case {
        const char* kind;
        float KL, KR, GID;
    };
    for (const Case& k : std::vector<Case>{
             {"PLA", 0, 0, open(0) + open(1)},
             {"TTT", 0, 0, tee},
             {"TTT", 1, 1, tee},  // a T section has no cells, whatever the flags
             {"BOX", 0, 1, h * h * right_cell + open(0)},
             {"BOX", 1, 0, h * h * left_cell + open(1)},
             {"QAR", 1, 1, h * h * (left_cell + right_cell)},
             {"HOL", 0, 1, h * h * right_cell + open(0)},
             {"BOX", 0, 0, tee},  // a web between two open bays counts as a T-beam web
         }) {
        EXPECT_NEAR(girder_torsion(k.kind, k.KL, k.KR, B, t, h, TW), k.GID, 1e-6)
            << k.kind << " " << k.KL << " " << k.KR;
    }
}

// Three girders at u = -2, 0, 2 about a section centroid at x = 0.5 (loads from the road centre).
Common three_girders() {
    Common c;
    c.NTS = 1;
    c.NG = 3;
    c.allocate_types();
    c.XCC(1) = 0.5f;
    c.KTS(1) = 1;
    return c;
}

TEST(SecondDeadLoad, EachLoadGoesToItsGirdersOnce) {
    Vec u{"u", 48};
    u(1) = -2, u(2) = 0, u(3) = 2;
    struct Case {
        const char* name;
        int k;
        float x;  // from the section centroid
        std::vector<float> PV, PVT;
    };
    for (const Case& k : std::vector<Case>{
             {"left footway", 1, -3, {10, 0, 0}, {-10, 0, 0}},
             {"right footway", 2, 3, {0, 0, 10}, {0, 0, 10}},
             {"left edge load, wholly on girder 1", 7, -1, {10, 0, 0}, {10, 0, 0}},
             {"right edge load, wholly on girder 3", 8, -1, {0, 0, 10}, {0, 0, -30}},
             {"pavement left of girder 1", 3, -2.5f, {10, 0, 0}, {-5, 0, 0}},
             {"pavement right of the last girder", 6, 3, {0, 0, 10}, {0, 0, 10}},
             {"at girder 2: the bay to its right, no torque", 4, 0, {0, 10, 0}, {0, 0, 0}},
             {"a quarter into the bay of girders 2 and 3", 9, 0.5f, {0, 7.5f, 2.5f},
              {0, 10 * 0.5f * 1.5f * 1.5f / 4, -10 * 0.25f * 1.5f / 4}},
         }) {
        SCOPED_TRACE(k.name);
        Common c = three_girders();
        for (int j = 1; j <= 10; ++j) c.XPAV(1, j) = 0.5f + 50;  // the others stand far right, unloaded
        c.PAV(1, k.k) = 10;
        c.XPAV(1, k.k) = k.x + 0.5f;
        Vec PV{"PV", 48}, PVT{"PVT", 48};
        second_dead_load(c, 1, u, PV, PVT);
        for (int J = 1; J <= 3; ++J) {
            EXPECT_NEAR(PV(J), k.PV[J - 1], 1e-5) << J;
            EXPECT_NEAR(PVT(J), k.PVT[J - 1], 1e-5) << J;
        }
    }

    // All ten loads at once: the girders carry their sum, no more.
    Common c = three_girders();
    float total = 0;
    for (int j = 1; j <= 10; ++j) {
        c.PAV(1, j) = static_cast<float>(j);
        c.XPAV(1, j) = -4.5f + static_cast<float>(j);
        total += static_cast<float>(j);
    }
    Vec PV{"PV", 48}, PVT{"PVT", 48};
    second_dead_load(c, 1, u, PV, PVT);
    EXPECT_NEAR(PV(1) + PV(2) + PV(3), total, 1e-4);
}

// ---------------------------------------------------------------------------------------
// Diaphragms

struct DiaphragmFiles {
    std::vector<std::string> report, se1, pda;
};

// HENG_GE on a box of NG webs (webs 1.0 m high, slabs 0.2 m, webs 0.2 m, bays 2.0 m wide),
// supports at `supports`, spans of 20 m, and the diaphragm block `block` of .0AA.
DiaphragmFiles diaphragms(int NG, const std::vector<int>& supports, const std::string& block) {
    ProgramFolder scratch;
    scratch.write_text("project/DG.0AA", "标题\n   =======沿跨径方向, 横隔板的数据==========\n" + block);
    Common c;
    c.project.path = scratch.project() + "/DG";
    c.project.LEN = static_cast<int32_t>(c.project.path.size());
    c.NTS = 1;
    c.NG = NG;
    c.allocate_types();
    c.allocate_girders();
    c.DG = 25;
    c.M = supports.back() - 1;  // the last support ends the girder
    c.NS_2 = static_cast<int32_t>(supports.size());
    c.NSPAN_2 = c.NS_2 - 1;
    for (int k = 1; k <= c.NS_2; ++k) c.ISUP_2(k) = supports[k - 1];
    for (int L = 1; L <= c.NSPAN_2; ++L) c.SPAN_2(L) = 20;
    for (int I = 1; I <= supports.back(); ++I) c.KTS(I) = 1;
    for (int j = 1; j <= NG + 1; ++j) c.S1(1, j) = 2.0f, c.T1(1, j) = 0.2f;
    for (int j = 1; j <= NG; ++j) c.HSW(1, j) = 1.0f, c.TW(1, j) = 0.2f;
    for (int j = 1; j <= NG - 1; ++j) c.S2(1, j) = 2.0f, c.T2(1, j) = 0.2f;

    const ftn::OpenOptions direct{.access = ftn::Access::Direct, .recl = 80};
    ftn::open(kReport, scratch.project() + "/DG.111", ftn::Status::Replace, direct);
    ftn::open(kSE1, scratch.project() + "/DG.SE1", ftn::Status::Replace);
    ftn::open(kPDA, scratch.project() + "/DG.PDA", ftn::Status::Replace, direct);
    HENG_GE(c);
    for (int unit : {kReport, kSE1, kPDA}) ftn::close(unit);
    auto trimmed = [&](const char* name) {
        std::vector<std::string> lines = scratch.read_lines(std::string("project/") + name);
        for (std::string& l : lines) l.erase(l.find_last_not_of(' ') + 1);
        return lines;
    };
    return {trimmed("DG.111"), trimmed("DG.SE1"), trimmed("DG.PDA")};
}

// The values of the records from..to (0-based, inclusive).
std::vector<float> values_in(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::vector<float> all;
    for (std::size_t i = from; i <= to && i < lines.size(); ++i)
        for (float v : numbers_in(lines[i])) all.push_back(v);
    return all;
}

TEST(Diaphragms, NoneAtAll) {
    const DiaphragmFiles f = diaphragms(2, {1, 5, 9}, "0\n\n");
    EXPECT_EQ(f.report, (std::vector<std::string>{"", "  NHG=  0", "     * NHG ---------- 沿跨径方向, 横隔板的道数"}));
    // The header of .PDA is there for its readers even without diaphragms.
    EXPECT_EQ(f.pda, (std::vector<std::string>{"  HENG GE BAN", "     0", ""}));
    ASSERT_EQ(f.se1.size(), 7u);
    EXPECT_EQ(f.se1[0], "  HENG GE BAN");
    EXPECT_EQ(f.se1[1], "     0");
    EXPECT_EQ(f.se1[2], "");
    EXPECT_EQ(f.se1[3], "");
    for (std::size_t i = 4; i < 7; ++i) EXPECT_EQ(f.se1[i], "   .00000000E+00   .00000000E+00") << i;
}

TEST(Diaphragms, InsideSpansAndAtSupports) {
    // Two webs: at support node 1 (counts for no span), two in span 1 (nodes 2 and 3: the
    // mean panel, spacing 20/3), one at mid-span of span 2 (node 7, spacing 20/2).
    const DiaphragmFiles f = diaphragms(2, {1, 5, 9},
                                        "4\n\n1\n厚\n0.3\n距\n0\n\n2\n厚\n0.2\n距\n0.1\n\n3\n厚\n0.4\n距\n0.3\n\n"
                                        "7\n厚\n0.25\n距\n0.2\n\n");
    // Panel height: (1.0 + 1.0 - 0.2 - 0.2) / 2 - distance; bay width (2 + 2 - 0.4) / 2.
    const float h[] = {0.8f, 0.7f, 0.5f, 0.6f}, t[] = {0.3f, 0.2f, 0.4f, 0.25f}, bay = 1.8f;
    // One value per report line with one bay.
    EXPECT_EQ(f.report[9], "        * 高度 HHG=    0.8000");
    EXPECT_EQ(f.report[10], "        * 厚度 DHG=    0.3000");
    ASSERT_EQ(f.se1.size(), 7u);
    EXPECT_EQ(f.se1[1], "     4");
    EXPECT_EQ(f.se1[2], "     1     2     3     7");
    std::vector<float> W;
    for (int m = 0; m < 4; ++m) W.push_back(t[m] * h[m] * bay * 25);
    const std::vector<float> w = values_in(f.se1, 3, 3);
    ASSERT_EQ(w.size(), 4u);
    for (int m = 0; m < 4; ++m) EXPECT_NEAR(w[m], W[m], 1e-5) << m;
    const float h1 = (h[1] + h[2]) / 2, t1 = (t[1] + t[2]) / 2, s1 = 20.0f / 3, s2 = 10;
    const std::vector<float> smeared = values_in(f.se1, 4, 6);
    const std::vector<float> want{h1 * h1 * h1 * t1 / s1 / 12, h[3] * h[3] * h[3] * t[3] / s2 / 12,
                                  t1 * t1 * t1 * h1 / s1 / 3,  t[3] * t[3] * t[3] * h[3] / s2 / 3,
                                  t1 * h1 / s1 * 0.83f,        t[3] * h[3] / s2 * 0.83f};
    ASSERT_EQ(smeared.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(smeared[i], want[i], 1e-6) << i;
    // .PDA: header, then one panel record of every diaphragm (the one at the support too).
    ASSERT_EQ(f.pda.size(), 7u);
    EXPECT_EQ(f.pda[1], "     4");
    for (int m = 0; m < 4; ++m) {
        const std::vector<float> p = numbers_in(f.pda[3 + m]);
        ASSERT_EQ(p.size(), 4u);
        EXPECT_NEAR(p[0], W[m], 1e-5);
        EXPECT_NEAR(p[1], h[m] * h[m] * h[m] * t[m] / 12, 1e-6);
        EXPECT_NEAR(p[2], t[m] * t[m] * t[m] * h[m] / 3, 1e-6);
        EXPECT_NEAR(p[3], t[m] * h[m], 1e-6);  // no shear factor on a panel
    }
}

TEST(Diaphragms, SevenBaysTakeTwoReportLinesEach) {
    const DiaphragmFiles f = diaphragms(8, {1, 5}, "1\n\n3\n厚\n0.1 0.2 0.3 0.4 0.5 0.6 0.7\n距\n0 0 0 0 0 0 0.1\n\n");
    ASSERT_EQ(f.report.size(), 13u);
    EXPECT_EQ(f.report[9], "        * 高度 HHG=    0.8000    0.8000    0.8000    0.8000    0.8000");
    EXPECT_EQ(f.report[10], "        * 高度 HHG=    0.8000    0.7000");
    EXPECT_EQ(f.report[11], "        * 厚度 DHG=    0.1000    0.2000    0.3000    0.4000    0.5000");
    EXPECT_EQ(f.report[12], "        * 厚度 DHG=    0.6000    0.7000");
    EXPECT_EQ(f.pda.size(), 3u + 7u);
}

// The structure input accepts up to 100 diaphragms: every one is read, weighed and given its
// panel record.
TEST(Diaphragms, AHundredAreAllTaken) {
    std::string block = "100\n\n";
    for (int m = 1; m <= 100; ++m) block += std::to_string(m) + "\n厚\n0.3\n距\n0\n\n";
    std::vector<int> supports;
    for (int node = 1; node <= 101; node += 4) supports.push_back(node);
    const DiaphragmFiles f = diaphragms(2, supports, block);
    ASSERT_GE(f.se1.size(), 4u);
    EXPECT_EQ(f.se1[1], "   100");
    EXPECT_EQ(numbers_in(f.se1[2]).size(), 10u);
    EXPECT_EQ(f.pda.size(), 2u + 10u + 100u);  // title and count, ten records of nodes, a panel each
    const std::vector<float> last = numbers_in(f.pda.back());
    ASSERT_EQ(last.size(), 4u);
    EXPECT_NEAR(last[0], 0.3f * 0.8f * 1.8f * 25, 1e-5);
}

}  // namespace
}  // namespace hob
