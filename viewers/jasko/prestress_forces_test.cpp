// jasko's routines without a window: the scales, the smoothing at the nodes, the diagrams on a
// picture box and the read-out under the pointer, on a small girder of four elements.
#include "viewers/jasko/prestress_forces.h"

#include <gtest/gtest.h>

#include <variant>

#include "runtime/forms/forms.h"

namespace jasko {
namespace {

// Four elements of 10, 20, 20 and 10 m; supports at nodes 1, 3 and 5; a tendon anchored at
// node 2. Element e has the end values 10e + 1 (left) and 10e + 2 (right) in every array.
template <class T>
vb::Array<T> array(std::initializer_list<T> values) {
    vb::Array<T> a;
    a.redim(0, static_cast<int>(values.size()) - 1);
    int i = 0;
    for (T v : values) a(i++) = v;
    return a;
}

std::vector<double> values_of(const Forces& a) {
    std::vector<double> v;
    for (int i = a.lbound(); i <= a.ubound(); ++i) v.push_back(a(i));
    return v;
}

Model girder() {
    Model m;
    m.M = 4;
    m.NS_2 = 3;
    m.isup_2 = array<int16_t>({0, 1, 3, 5});
    m.LL = array<float>({0, 10, 20, 20, 10});
    m.XNODE = array<double>({0, 0, 10, 30, 50, 60});
    m.IAN = array<int16_t>({0, 0, 2, 0, 0, 0});
    for (ForceSet* f : {&m.total, &m.secondary})
        for (Forces* a : {&f->MX, &f->QY, &f->TZ}) {
            a->redim(0, 8);
            for (int e = 1; e <= 4; ++e) (*a)(2 * e - 1) = 10 * e + 1, (*a)(2 * e) = 10 * e + 2;
        }
    return m;
}

TEST(Scales, TheLargestMagnitudeReachesAnEighthOfThePicture) {
    struct Case {
        double largest, smallest, scale;
    } cases[] = {
        {500, -200, 1},        // the largest value
        {-20, -800, 0.625},    // every value negative: the smallest one's magnitude
        {300, -300, 500.0 / 300},
        {2e6, 1e6, 0.00025},   // beyond the seeds of the search
        {0, 0, 500},           // zero everywhere (all torques of a straight bridge): a unit scale
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(band_scale(500, c.largest, c.smallest), c.scale) << c.largest;

    Extremes e;
    e.add(-40, 0, 250);
    e.add(10, 0, -1000);
    const Scales s = make_scales(e, 11415, 5895, 60);
    EXPECT_DOUBLE_EQ(s.BAND, 736.875);
    EXPECT_DOUBLE_EQ(s.SCALE_MX, 736.875 / 1000);
    EXPECT_DOUBLE_EQ(s.SCALE_QY, 736.875 / 40);
    EXPECT_DOUBLE_EQ(s.SCALE_TZ, 736.875);
    EXPECT_DOUBLE_EQ(s.XSCALE, 0.85 * 11415 / 60);
    EXPECT_DOUBLE_EQ(s.X0, 1141.5);
    EXPECT_DOUBLE_EQ(make_scales(e, 11415, 5895, 0).XSCALE, 0.85 * 11415);
}

TEST(Soften, OnlyNodesThatAreNeitherSupportNorAnchorageGetOneValue) {
    Model m = girder();
    Soften(m.total.MX, m);
    // Node 2 is anchored and node 3 a support: their jumps stay; node 4 takes the mean of 32
    // and 41; the girder's ends never change.
    EXPECT_EQ(values_of(m.total.MX), (std::vector<double>{0, 11, 12, 21, 22, 31, 36.5, 36.5, 42}));
    // The moments at supports as the stage force file has them: node 3 takes the mean of 22
    // and 31 as well; the anchorage keeps its jump.
    Model moments = girder();
    Soften(moments.total.MX, moments, true);
    EXPECT_EQ(values_of(moments.total.MX), (std::vector<double>{0, 11, 12, 21, 26.5, 26.5, 36.5, 36.5, 42}));

    Model one;
    one.M = 1;
    one.NS_2 = 2;
    one.isup_2 = array<int16_t>({0, 1, 2});
    one.IAN = array<int16_t>({0, 0, 0});
    Forces values = array<double>({0, 5, 7});
    Soften(values, one);
    EXPECT_EQ(values_of(values), (std::vector<double>{0, 5, 7}));
}

struct Drawn {
    std::vector<forms::LineItem> lines;
    std::vector<forms::TextItem> texts;
};

class Diagrams : public ::testing::Test {
protected:
    struct Window : forms::Form {
        Window() : Form("w", "") {}
        forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .width = 8000, .height = 4000});
    };
    Drawn draw(int16_t kind) {
        P_Force_DRAWING(window.Picture1, m, s, kind);
        Drawn d;
        for (const forms::DrawItem& item : window.Picture1.display_list()) {
            if (const auto* l = std::get_if<forms::LineItem>(&item)) d.lines.push_back(*l);
            if (const auto* t = std::get_if<forms::TextItem>(&item)) d.texts.push_back(*t);
        }
        return d;
    }
    Window window;
    Model m = girder();
    Scales s = [] {
        Extremes e;
        e.add(-42, 21, 42);
        return make_scales(e, 8000, 4000, 60);
    }();
};

TEST_F(Diagrams, BaseLinesTitlesAndNodeLinesThenThreeSegmentsPerElement) {
    const Drawn none = draw(0);
    ASSERT_EQ(none.lines.size(), 3u + 5u);
    EXPECT_EQ(none.lines[0].x1, 800);
    EXPECT_EQ(none.lines[0].x2, 7600);
    EXPECT_EQ(none.lines[2].y1, 3000);
    EXPECT_EQ(none.lines[0].pen.color, forms::QBColor(12));
    // The girder spans from 10 % to 95 % of the width; node lines from 10 % to 90 % of the height.
    EXPECT_EQ(none.lines[3].x1, 800);
    EXPECT_NEAR(none.lines[7].x1, 7600, 0.001);
    EXPECT_EQ(none.lines[7].y1, 400);
    EXPECT_EQ(none.lines[7].y2, 3600);
    EXPECT_EQ(none.lines[7].pen.color, forms::QBColor(14));
    ASSERT_EQ(none.texts.size(), 4u);
    EXPECT_EQ(none.texts[1].text, "预剪力");
    EXPECT_EQ(none.texts[1].y, 2000);
    EXPECT_EQ(none.texts[3].y, 3700);

    // The last element's right-end moment 42 is the largest magnitude: 0.125 H below Y1; the
    // shear 42 is as large as the magnitude of the least shear, -42; the torque 42 is twice the
    // largest torque of the scales, 21, so it reaches two bands.
    const Drawn total = draw(1);
    ASSERT_EQ(total.lines.size(), 8u + 3u * 4u);
    const forms::LineItem& moment = total.lines[8 + 9], &shear = total.lines[8 + 10], &torque = total.lines[8 + 11];
    EXPECT_EQ(moment.y2, 1000 + 500);
    EXPECT_EQ(moment.pen.color, forms::QBColor(5));
    EXPECT_EQ(shear.y2, 2000 + 500);
    EXPECT_EQ(shear.pen.color, forms::QBColor(10));
    EXPECT_EQ(torque.y2, 3000 + 1000);
    EXPECT_EQ(torque.pen.color, forms::QBColor(13));
    EXPECT_NEAR(moment.x1, 800 + 50 * s.XSCALE, 0.001);
    EXPECT_NEAR(moment.x2, 7600, 0.001);

    // Drawing again clears the picture first.
    EXPECT_EQ(draw(1).lines.size(), total.lines.size());
}

TEST(ReadOut, TheNodeUnderThePointerLeftAndRight) {
    Model m = girder();
    m.secondary.MX(1) = 1234.5678, m.secondary.QY(1) = 0, m.secondary.TZ(1) = -0.25;
    const Scales s = make_scales(Extremes{}, 1000, 100, 1);   // XSCALE 850, X0 100
    const auto x = [&](double metres) { return float(metres * s.XSCALE + s.X0); };
    struct Case {
        double metres;
        int16_t kind;
        ReadOut shown;
    } cases[] = {
        {0, 2, {{"", "", "", ""}, {"1", "1234.568", ".0", "-.25"}, true}},
        {-5, 1, {{"", "", "", ""}, {"1", "11.0", "11.0", "11.0"}, true}},
        {60, 1, {{"5", "42.0", "42.0", "42.0"}, {"", "", "", ""}, true}},
        {22, 1, {{"3", "22.0", "22.0", "22.0"}, {"3", "31.0", "31.0", "31.0"}, true}},
        // On the boundary in the middle of element 2 the higher node is shown.
        {20, 1, {{"3", "22.0", "22.0", "22.0"}, {"3", "31.0", "31.0", "31.0"}, true}},
        {19.9, 0, {{"2", "", "", ""}, {"2", "", "", ""}, false}},
    };
    for (const Case& c : cases) {
        const std::optional<ReadOut> r = read_out(m, s, c.kind, x(c.metres));
        ASSERT_TRUE(r) << c.metres;
        EXPECT_EQ(r->left, c.shown.left) << c.metres;
        EXPECT_EQ(r->right, c.shown.right) << c.metres;
        EXPECT_EQ(r->values, c.shown.values) << c.metres;
    }
    // Beyond the zones of the end nodes nothing changes.
    EXPECT_FALSE(read_out(m, s, 1, x(-5.01)));
    EXPECT_FALSE(read_out(m, s, 1, x(65.01)));
}

}  // namespace
}  // namespace jasko
