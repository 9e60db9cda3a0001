// The plan sketch: where the nodes of the centre line land, in metres and on the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "structure_input/core/step_menu.h"
#include "structure_input/girder_line/plan/plan_curve.h"
#include "structure_input/girder_line/plan/plan_sketch.h"

namespace qorvi {
namespace {

// A girder line of m elements of length `element` with the radius r at every node.
StructureData line_of(int m, double element, double r) {
    StructureData d;
    d.M = static_cast<int16_t>(m);
    d.LL.redim(1, m);
    d.RR0.redim(1, m + 1);
    for (int i = 1; i <= m; ++i) d.LL(i) = element;
    for (int i = 1; i <= m + 1; ++i) d.RR0(i) = r;
    return d;
}

PlanSketch sketch_for(const StructureData& d, double scale) {
    PlanSketch s;
    s.PlanScale = scale;
    for (RealArray* a : {&s.PlanX, &s.PlanZ, &s.PlanAngle}) a->redim(1, d.M + 1);
    return s;
}

template <class Item>
std::vector<Item> items_of(const forms::PictureBox& p, size_t from = 0) {
    std::vector<Item> out;
    for (size_t i = from; i < p.display_list().size(); ++i)
        if (const Item* item = std::get_if<Item>(&p.display_list()[i])) out.push_back(*item);
    return out;
}

TEST(PlanSketch, TheNodesOfOneCircleLieOnTheCircle) {
    for (double r : {200.0, -350.0}) {
        const StructureData d = line_of(12, 10, r);
        PlanSketch s = sketch_for(d, 1);
        build_plan(s, d);
        for (int i = 1; i <= d.M + 1; ++i) {
            const double arc = 10.0 * (i - 1);
            EXPECT_NEAR(s.PlanZ(i), r * std::sin(arc / r), 1e-9) << "R " << r << ", node " << i;
            EXPECT_NEAR(s.PlanX(i), r * (1 - std::cos(arc / r)), 1e-9) << "R " << r << ", node " << i;
            EXPECT_NEAR(s.PlanAngle(i), arc / r, 1e-12) << "R " << r << ", node " << i;
        }
    }
}

TEST(PlanSketch, OppositeRadiiOrAStraightNodeMakeAnAlmostStraightElement) {
    StructureData d = line_of(2, 10, 100);
    d.RR0(1) = -100;  // element 1: -100 to +100; element 2: +100 to a straight
    d.RR0(3) = kStraightRadius;
    PlanSketch s = sketch_for(d, 1);
    build_plan(s, d);
    EXPECT_DOUBLE_EQ(s.PlanAngle(2), 10 / kStraightRadius);
    EXPECT_DOUBLE_EQ(s.PlanAngle(3) - s.PlanAngle(2), 10 / (0.5 * kStraightRadius + 0.5 * 100));
}

TEST(PlanSketch, OneCircleIsDrawnWithItsChordLevelAndCentredInThePicture) {
    forms::PictureBox& picture = forms::instance<b_menu>().Picture1;
    picture.cls();
    const double r = 200, length = 120;
    const StructureData d = line_of(12, 10, r);
    const double scale = 0.9 * picture.width() / length;
    PlanSketch s = sketch_for(d, scale);
    draw_plan_sketch(picture, s, d, forms::QBColor(2));

    // In the frame of the chord: chord c along +Z from node 1, the centre of the circle on the
    // +X side (the line turns towards +X), the middle of the arc a sagitta towards -X.
    const double half = length / (2 * r);
    const double chord = 2 * r * std::sin(half), sagitta = r * (1 - std::cos(half));
    const double oz = picture.width() / 2 - 0.5 * scale * chord, ox = 0.6 * picture.height();
    auto expected = [&](int i) {
        const double a = half - 10.0 * (i - 1) / r;
        return std::pair<double, double>{(chord / 2 - r * std::sin(a)) * scale + oz,
                                         (r * std::cos(half) - r * std::cos(a) + sagitta / 2) * scale + ox};
    };
    const auto points = items_of<forms::PointItem>(picture);
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points[0].x, expected(1).first, 0.01);
    EXPECT_NEAR(points[0].y, expected(1).second, 0.01);
    const auto lines = items_of<forms::LineItem>(picture);
    ASSERT_GE(lines.size(), 12u);
    for (int i = 2; i <= 13; ++i) {
        const forms::LineItem& l = lines[static_cast<size_t>(i - 2)];
        EXPECT_NEAR(l.x2, expected(i).first, 0.01) << "node " << i;
        EXPECT_NEAR(l.y2, expected(i).second, 0.01) << "node " << i;
        EXPECT_EQ(l.pen.color, forms::RGB(0, 128, 0)) << "node " << i;
    }
    // The ends lie as far below 60 % of the height as the middle lies above it.
    EXPECT_NEAR(expected(1).second - ox, ox - expected(7).second, 0.01);

    // One red tick of 1 m across the line at every node.
    int ticks = 0;
    for (const forms::LineItem& l : lines)
        if (l.pen.color == forms::RGB(255, 0, 0)) {
            ++ticks;
            EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1), scale, 0.01);
        }
    EXPECT_EQ(ticks, 13);
    std::vector<std::string> texts;
    for (const forms::TextItem& t : items_of<forms::TextItem>(picture)) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"X", "Z"}));
}

TEST(PlanSketch, AStraightBridgeIsLevelAtSixtyPercentOfTheHeight) {
    forms::PictureBox& picture = forms::instance<b_menu>().Picture1;
    picture.cls();
    const StructureData d = line_of(4, 30, kStraightRadius);
    const double scale = 0.9 * picture.width() / 120;
    PlanSketch s = sketch_for(d, scale);
    draw_plan_sketch(picture, s, d, forms::QBColor(2));
    const auto lines = items_of<forms::LineItem>(picture);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_NEAR(lines[0].x1, 0.05 * picture.width(), 0.5);
    EXPECT_NEAR(lines[3].x2, 0.95 * picture.width(), 0.5);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(lines[i].y2, 0.6 * picture.height(), 0.5);

    // The X arrow at the start points down across the line: 12 m from 2 m above it.
    const forms::LineItem& shaft = lines[5];  // after the polyline and the first tick
    EXPECT_NEAR(shaft.y1, 0.6 * picture.height() - 2 * scale, 0.5);
    EXPECT_NEAR(shaft.y2, 0.6 * picture.height() + 10 * scale, 0.5);
    EXPECT_NEAR(shaft.x1, shaft.x2, 0.5);

    // Both heads reach 3.6 m back from their tips and 0.15 of that to each side of the shaft;
    // the Z arrow goes on along the line from 1 m to 5 m beyond the last node.
    ASSERT_EQ(lines.size(), 17u);  // 4 elements, 5 ticks, two arrows of 4 strokes
    const double head = 3.6 * scale;
    EXPECT_NEAR(lines[6].x2, shaft.x2 - 0.15 * head, 0.5);
    EXPECT_NEAR(lines[6].y2, shaft.y2 - head, 0.5);
    EXPECT_NEAR(lines[7].x2, shaft.x2 + 0.15 * head, 0.5);
    EXPECT_NEAR(lines[7].y2, shaft.y2 - head, 0.5);
    const forms::LineItem& z_shaft = lines[13];
    EXPECT_NEAR(z_shaft.x1, 0.95 * picture.width() + scale, 0.5);
    EXPECT_NEAR(z_shaft.x2, 0.95 * picture.width() + 5 * scale, 0.5);
    EXPECT_NEAR(z_shaft.y2, 0.6 * picture.height(), 0.5);
    EXPECT_NEAR(lines[14].x2, z_shaft.x2 - head, 0.5);
    EXPECT_NEAR(lines[14].y2, z_shaft.y2 + 0.15 * head, 0.5);
    EXPECT_NEAR(lines[15].y2, z_shaft.y2 - 0.15 * head, 0.5);

    // "X" at the lower end of the X arrow, "Z" at the tip of the Z arrow.
    const auto texts = items_of<forms::TextItem>(picture);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "X");
    EXPECT_NEAR(texts[0].x, shaft.x2, 0.5);
    EXPECT_NEAR(texts[0].y, shaft.y2, 0.5);
    EXPECT_EQ(texts[1].text, "Z");
    EXPECT_NEAR(texts[1].x, z_shaft.x2, 0.5);
    EXPECT_NEAR(texts[1].y, z_shaft.y2, 0.5);
}

}  // namespace
}  // namespace qorvi
