#include "engines/shared/compression_zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engines/shared/testing/i_section.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"

namespace engine {
namespace {

using testing::i_section;

// The compression side of girders' I-sections (mm; plates 1, 2 the top flanges, 3, 4 the bottom
// ones, 5 the web; the effective widths Bm the overhangs beyond the web's faces): the concrete at
// the compressed face within the girder's own width. A box whose web line runs 300 across over
// 1,600 down has a web 200 thick that is 200 · √(300² + 1600²) / 1600 = 203.485 wide across the
// deck, whichever face is compressed; each overhang keeps its own thickness (a sagging zone the top
// ones, a hogging zone the bottom ones). A box with its left bottom flange only (BOX2) has no right
// bottom overhang, whatever width .111 leaves beside it. A T girder is its web alone under a
// hogging moment. A slab strip (no web) is its two parts with their thicknesses under a sagging
// moment; under a hogging one its bottom: an inner strip both parts, an edge strip twice its inner
// part (PLAT's first strip at node 5: 2,112 of cantilever, side face and half its bottom, 962 of
// the other half, 0.75 m deep; its bottom 2 × 962 = 1,924 of the slab's 7,700 / 4 = 1,925; the
// last strip mirrored). An arc-bottom box is any girder under a sagging moment; under a hogging
// one an inner girder has its own bottom slab beside its web (WK girder 4 at node 4: 550 and 475
// of 313, where its top overhangs are 475 and 475; girder 2: the outer cell's bottom slab, 400 of
// 600, left, 400 of 323 right).
TEST(CompressionZone, TheConcreteAtTheCompressedFace) {
    const ISection box = i_section({-1100, 0, 1100, -700, 300, 1300, 0}, {-700, -700, -700, 900, 900, 900, 0},
                                 {900, 900, 500, 400, 0}, {200, 200, 180, 220, 200});
    ISection box2 = box;
    box2.T[3] = 0;
    const ISection tee = i_section({-1000, 0, 1000, 0, 0, 0, 0}, {-400, -400, -400, 900, 900, 900, 0},
                                 {800, 800, 0, 0, 0}, {160, 140, 0, 0, 200});
    const ISection slab = i_section({-1000, 0, 1000, 0, 0, 0, 0}, {}, {600, 400, 0, 0, 0}, {450, 300, 0, 0, 0});
    const ISection edge = i_section({-5000, -3000, -1925, -5000, -3000, -1925, -3000}, {39, 24, 16, 39, 24, 16, 0},
                                  {2112, 962, 0, 0, 0}, {439, 720, 0, 0, 0});
    const ISection edge_last = i_section({1925, 3000, 5000, 1925, 3000, 5000, 3000}, {16, 24, 39, 16, 24, 39, 0},
                                       {962, 2112, 0, 0, 0}, {720, 439, 0, 0, 0});
    const ISection wk1 = i_section({-8000, -5275, -4450, -5275, -4650, -4250, -5275},
                                 {-1039, -1094, -1106, -419, 1064, 1505, 0}, {2382, 600, 0, 400, 0}, {437, 442, 0, 600, 450});
    const ISection wk2 = i_section({-4450, -3500, -2737, -4250, -3500, -2750, -3500},
                                 {-1106, -1121, -1134, 1505, 1580, 1655, 0}, {600, 412, 400, 400, 0},
                                 {442, 473, 600, 323, 700});
    const ISection wk4 = i_section({-1400, -700, 0, -1475, -700, 0, -700}, {-1160, -1175, -1175, 1655, 1655, 1655, 0},
                                 {475, 475, 550, 475, 0}, {462, 462, 313, 313, 450});
    struct Case {
        const char* what;
        const ISection& s;
        bool hogging;
        GirderPlace place;
        CompressionZone zone;
    };
    const float sloped = 200 * std::sqrt(300.0f * 300 + 1600 * 1600) / 1600;
    const Case cases[] = {
        {"box, sagging: the top overhangs", box, false, {}, {sloped, 900, 900, 200, 200}},
        {"box, hogging: the bottom overhangs", box, true, {}, {sloped, 500, 400, 180, 220}},
        {"box with its left bottom flange, hogging", box2, true, {}, {sloped, 500, 0, 180, 0}},
        {"T girder, sagging: overhangs of their own thickness", tee, false, {}, {200, 800, 800, 160, 140}},
        {"T girder, hogging: the web", tee, true, {}, {200, 0, 0, 0, 0}},
        {"slab strip, sagging: its parts", slab, false, {}, {0, 600, 400, 450, 300}},
        {"inner slab strip, hogging: both parts", slab, true, {}, {1000, 0, 0, 0, 0}},
        {"edge strip, sagging: the cantilever's part too", edge, false, {false, true, false}, {0, 2112, 962, 439, 720}},
        {"first edge strip, hogging: its bottom", edge, true, {false, true, false}, {1924, 0, 0, 0, 0}},
        {"last edge strip, hogging: its bottom", edge_last, true, {false, false, true}, {1924, 0, 0, 0, 0}},
        {"arc bottom, girder 1, sagging, as any girder", wk1, false, {true, true, false},
         {450 * std::sqrt(625.0f * 625 + 2158 * 2158) / 2158, 2382, 600, 437, 442}},
        {"arc bottom, inner girder, hogging: its bottom slab", wk4, true, {true, false, false}, {450, 550, 475, 313, 313}},
        {"arc bottom, second girder, hogging", wk2, true, {true, false, false}, {700, 400, 400, 600, 323}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CompressionZone z = compression_zone(c.s, c.hogging, c.place);
        EXPECT_NEAR(z.b, c.zone.b, 0.01f);
        EXPECT_EQ(z.bf1, c.zone.bf1);
        EXPECT_EQ(z.bf2, c.zone.bf2);
        EXPECT_EQ(z.hf1, c.zone.hf1);
        EXPECT_EQ(z.hf2, c.zone.hf2);
        EXPECT_TRUE(z.shape.empty());
    }
}

// The hogging zone of an arc-bottom box's outer girder: the girder's own concrete from its bottom
// face up, as wide as it is at each height. WK girder 1 at node 4 (mm): its arc slab 600 thick
// from point 5 (-4650, 1064) to point 6 (-4250, 1505), where girder 2 begins, its web 450 thick
// from point 2 (-5275, -1094) to point 5. At point 6's level (the face) the slab reaches from its
// outer face to point 6: half its horizontal cut, 300 · 595.383 / 441 = 405.022 (not the whole
// 810.045, whose other half is girder 2's); 400 / 441 = 0.90703 wider for every mm up, as its
// outer face leans out, up to where that face ends at point 5's end of the slab, 1505 − 1064 −
// 300 · 400 / 595.383 = 239.45 above the face. Area 405.022·x + 0.90703·x²/2 and moment
// 405.022·x²/2 + 0.90703·x³/3: at 100 45,037.4 and 2,327,456, at 200 99,145.1 and 10,519,195. Far
// up, the zone is the web's cut, 450 · √(625² + 2158²) / 2158 = 468.49 across: 93,698.6 mm²
// between 1,000 and 1,200. The last girder mirrors it. WK3 girder 1 at node 10: its slab 256 thick from (-2444, 751) to (-1889, 1022),
// 128 · 617.63 / 271 = 291.72 at the face, 555 / 271 = 2.048 wider per mm (up to the slab's whole
// cut, 583.44, 142.4 above it): at 100, 39,412.0 mm² and 2,141,265 mm³.
TEST(CompressionZone, AnOuterArcGirdersHoggingZoneIsItsOwnConcrete) {
    const ISection wk1 = i_section({-8000, -5275, -4450, -5275, -4650, -4250, -5275},
                                 {-1039, -1094, -1106, -419, 1064, 1505, 0}, {2382, 600, 0, 400, 0}, {437, 442, 0, 600, 450});
    const ISection wk8 = i_section({4450, 5275, 8000, 4250, 4650, 5275, 5275}, {-1106, -1094, -1039, 1505, 1064, -419, 0},
                                 {600, 2382, 400, 0, 0}, {442, 437, 600, 0, 450});
    const ISection wk3 = i_section({-4000, -3200, -2167, -3200, -2444, -1889, -3200},
                                 {-524, -536, -553, -115, 751, 1022, 0}, {564, 708, 0, 532, 0}, {367, 408, 0, 256, 400});
    const CompressionZone first = compression_zone(wk1, true, {true, true, false});
    const CompressionZone last = compression_zone(wk8, true, {true, false, true});
    const CompressionZone wk3_first = compression_zone(wk3, true, {true, true, false});
    struct Case {
        const char* what;
        const CompressionZone& z;
        float x;
        double area, moment;
    };
    const Case cases[] = {
        {"WK girder 1, near the face", first, 100, 45037.40, 2327456},
        {"WK girder 1, up the slab", first, 200, 99145.09, 10519195},
        {"WK's last girder, mirrored", last, 200, 99145.09, 10519195},
        {"WK3 girder 1", wk3_first, 100, 39412.01, 2141265},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(zone_area(c.z, c.x), c.area, 1e-5 * c.area);
        EXPECT_NEAR(zone_moment(c.z, c.x), c.moment, 1e-5 * c.moment);
    }
    EXPECT_NEAR(zone_area(first, 1200) - zone_area(first, 1000), 468.49 * 200, 1);
    // Above the web's top end there is no concrete of the zone left.
    EXPECT_FLOAT_EQ(zone_area(first, 5000), zone_area(first, 4000));
}

// The concrete of a section drawing (.002: the outer contour and the cells, mm, Y down) within a
// rectangle: each contour clipped to it side by side, the cells' area taken off the outline's.
struct Drawn {
    double u, v;
};
using Contour = std::vector<Drawn>;

Contour clip(const Contour& c, const std::function<bool(const Drawn&)>& inside,
             const std::function<Drawn(const Drawn&, const Drawn&)>& meet) {
    Contour out;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Drawn& a = c[(i + c.size() - 1) % c.size()];
        const Drawn& b = c[i];
        if (inside(b) != inside(a)) out.push_back(meet(a, b));
        if (inside(b)) out.push_back(b);
    }
    return out;
}

double area_within(Contour c, double u0, double u1, double v0, double v1) {
    const auto at_u = [](double u) {
        return [u](const Drawn& a, const Drawn& b) { return Drawn{u, a.v + (u - a.u) / (b.u - a.u) * (b.v - a.v)}; };
    };
    const auto at_v = [](double v) {
        return [v](const Drawn& a, const Drawn& b) { return Drawn{a.u + (v - a.v) / (b.v - a.v) * (b.u - a.u), v}; };
    };
    c = clip(c, [&](const Drawn& p) { return p.u >= u0; }, at_u(u0));
    c = clip(c, [&](const Drawn& p) { return p.u <= u1; }, at_u(u1));
    c = clip(c, [&](const Drawn& p) { return p.v >= v0; }, at_v(v0));
    c = clip(c, [&](const Drawn& p) { return p.v <= v1; }, at_v(v1));
    double twice = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Drawn& a = c[(i + c.size() - 1) % c.size()];
        twice += a.u * c[i].v - c[i].u * a.v;
    }
    return std::fabs(twice) / 2;
}

// An outer arc girder's hogging zone against WK's section drawing: girder 1 owns the section left
// of X -4,250, where the drawing has nodes on both faces of the arc slab (2,650 and 3,200 down) and
// girder 2 begins; its point 6 lies in the middle of them, and its zone rises from there. Within
// that strip the drawing's concrete (the outline less the outer cell) over the zone's depth is at
// least 0.975 of the zone's area at every depth (the zone takes nothing the girder does not own)
// and not 11 % beyond it: 1.102 at 100 (the drawing's outline runs straight from the arc's node at
// X -4,650, below the slab's middle line), 1.006 at 300, 0.975 at 500, 1.000 at 700 (the slab's
// whole cut took 1.6 times the drawing's at 100). The last girder is the mirror image.
TEST(CompressionZone, AnOuterArcGirdersZoneAgainstTheSectionDrawing) {
    const Contour left_outline = {{0, 0},        {-8000, 160},    {-8000, 360}, {-6333.3, 576.2}, {-5500, 1157.8},
                                  {-5275, 1629.8}, {-4650, 3102.2}, {-4250, 3200}, {-3500, 3200},    {0, 3200}};
    const Contour left_cell = {{-5050, 844.3}, {-5050, 651},  {-4650, 493},  {-4450, 439}, {-4250, 485},
                               {-3850, 627},   {-3850, 2500}, {-4250, 2650}, {-4650, 1866}};
    const ISection wk1 = i_section({-8000, -5275, -4450, -5275, -4650, -4250, -5275},
                                 {-1039, -1094, -1106, -419, 1064, 1505, 0}, {2382, 600, 0, 400, 0}, {437, 442, 0, 600, 450});
    const ISection wk8 = i_section({4450, 5275, 8000, 4250, 4650, 5275, 5275}, {-1106, -1094, -1039, 1505, 1064, -419, 0},
                                 {600, 2382, 400, 0, 0}, {442, 437, 600, 0, 450});
    const double face = (2650.0 + 3200.0) / 2;
    for (const double side : {1.0, -1.0}) {
        SCOPED_TRACE(side > 0 ? "girder 1" : "girder 8");
        Contour outline, cell;
        for (const Drawn& p : left_outline) outline.push_back({side * p.u, p.v});
        for (const Drawn& p : left_cell) cell.push_back({side * p.u, p.v});
        const CompressionZone z = side > 0 ? compression_zone(wk1, true, {true, true, false})
                                           : compression_zone(wk8, true, {true, false, true});
        const double u0 = side > 0 ? -9000 : 4250, u1 = side > 0 ? -4250 : 9000;
        for (const float x : {100.0f, 300.0f, 500.0f, 700.0f}) {
            const double drawn =
                area_within(outline, u0, u1, face - x, face) - area_within(cell, u0, u1, face - x, face);
            EXPECT_GE(drawn / zone_area(z, x), 0.975) << x;
            EXPECT_LE(drawn / zone_area(z, x), 1.11) << x;
        }
    }
}

// The faces of a girder are the section drawing's (mm, V down from the centroid as in .111). The
// drawing's top slab centre line passes through point 2 and its bottom one through point 5; its
// girder's faces lie drawn.top above the one and drawn.bottom below the other. WK3 girder 2 at
// node 5 (.002: the web's top point at 17, the slab centre lines at 217.5 and 1,890 at the web, the
// full depth 1,983): the faces at −561 − 200.5 = −761.5 and 1,112 + 110 = 1,222 (1,112 + 17 +
// 1,983 − 1,890 − 1,673 rounding to .111's metres); half the bottom thicknesses of .111, whose
// haunches are spread over the slab, (256 + 252) / 4 = 127, put the bottom 17 below the drawing's.
// T02 girder 1 at node 3 (top point 78.8, top slab centre line 174.7, its bottom at 2,000, depth
// 1,921.3): the top face 95.9 above point 2 (−638.9), not half the thicker flange, 112.5; the
// bottom face at point 5.
TEST(GirderSection, TheFacesAreTheSectionDrawings) {
    const ISection wk3_2 = i_section({-2167, -1133, 0, -1889, -1133, 0, -1133}, {-544, -561, -561, 1031, 1112, 1112, 0},
                                   {831, 924, 556, 924, 0}, {408, 394, 256, 252, 400});
    const ISection t02_1 = i_section({-6250, -5250, -3938, -5500, -5250, -5000, -5250},
                                   {-528, -543, -563, 1282, 1282, 1282, 0}, {870, 1181, 0, 0, 0}, {225, 192, 0, 0, 260});
    struct Case {
        const char* what;
        const ISection& s;
        const char* code;
        int32_t girder, NG;
        DrawnGirder drawn;
        float top, bottom;  // the drawing's faces
    };
    const Case cases[] = {
        {"arc-bottom box, inner girder", wk3_2, "QAR", 2, 4, {1983, 200.5f, 110}, -761.5f, 1222},
        {"T girder", t02_1, "TTT", 1, 5, {1921.3f, 95.9f, 0.1f}, -638.9f, 1282.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Geometry g = section_geometry(c.s, section_kind(c.s), c.code, c.girder, c.NG, &c.drawn);
        EXPECT_NEAR(-g.yc, c.top, 0.5f);
        EXPECT_NEAR(g.hb, c.bottom, 0.5f);
        EXPECT_NEAR(g.h, c.bottom - c.top, 1.0f);
    }
}

// The bottom bars of an arc-bottom box's outer girder lie along its arc slab, 52.5 above its
// outer face, from the web's outer face to the slab's effective width: WK3 girder 1 at node 10
// (point 5 at (−2,444, 751), point 6 at (−1,889, 1,022), the slab 256 thick with 532 beyond the
// web's line, the web 400): from −2,644 to −1,912, their middle at −2,278, where the slab's centre
// line lies at 751 + 166 · 271 / 555 = 832.06 and its outer face 128 · 617.63 / 555 = 142.44
// lower: 1,022 − 974.50 + 52.5 = 100.0 from the girder's bottom face at point 6's level, not 52.5
// (h0 47.5 less). The last girder mirrors it; an inner girder keeps its cover, and a level arc
// slab has the bars 128 − 52.5 = 75.5 below the face, which is the slab's middle.
TEST(GirderSection, AnArcGirdersBottomBarsFollowItsSlab) {
    const ISection first = i_section({-4000, -3200, -2167, -3200, -2444, -1889, -3200}, {-524, -536, -553, -115, 751, 1022, 0},
                                   {564, 708, 0, 532, 0}, {367, 408, 0, 256, 400});
    const ISection last = i_section({2167, 3200, 4000, 1889, 2444, 3200, 3200}, {-553, -536, -524, 1022, 751, -115, 0},
                                  {708, 564, 532, 0, 0}, {408, 367, 256, 0, 400});
    ISection level = first;
    level.V[5] = level.V[4];
    struct Case {
        const char* what;
        const ISection& s;
        bool first, last;
        float cover;
    };
    const Case cases[] = {
        {"girder 1", first, true, false, 100.0f},
        {"last girder", last, false, true, 100.0f},
        {"an inner girder", first, false, false, 52.5f},
        {"level arc slab", level, true, false, -75.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(arc_bar_cover(c.s, c.first, c.last, 52.5f), c.cover, 0.05f);
    }
}

// The girders of a section drawing, type by type: an arc-bottom box's block as qorvi writes it
// (its bottom centre line's Y list labelled as the top one's), then a T girders' block with a
// list running on over two records. Type 1 girder 1: its top point at 17, its slab centre lines
// at 217.5 and 1,890, its full depth 1,983: its faces 200.5 above the one and 110 below the
// other; girder 2 at 20, 220.5, 1,880, 1,970: 200.5 and 110. Type 2 girder 2: 39.4, 131.0,
// 2,000, 1,960.6: 91.6 and 0.
TEST(GirderSection, TheDrawnGirdersTypeByType) {
    const std::string tail = "*================*\n-4.0   XBBL\n3.5   BL\n3.5   BR\n 3 个顶板宽：\n1 1 1\n 3 个顶板厚：\n.4 .4 .4\n"
                             " 1 个底板厚：\n.25\n 2 个腹板竖直高：\n1.6 1.6\n 2 个腹板水平投影：\n0 0\n 2 个腹板厚：\n.4 .4\n";
    const auto head = [](int type) {
        return "############################################################\n " + std::to_string(type) +
               "       ---- 截面类型号 \n 4       ---- 截面外轮廓节点数\n"
               "截面外轮廓节点的 X 坐标：\n0 1 1 0\n截面外轮廓节点的 Y 坐标：\n0 0 1 1\n";
    };
    const std::string drawing =
        "QARC SECTION TYPE \n" + head(1) + " 0       ---- 截面内轮廓个数\n腹板中心线与顶面线交点XL1:\n-1 1\n"
        "腹板中心线与顶面线交点YL1:\n.017 .020\n腹板中心线与底面线交点XL2:\n-1 1\n腹板中心线与底面线交点YL2:\n2 2\n"
        "顶板中心线 ng + 2 个点 XT()\n-2 -1 1 2\n顶板中心线 ng + 2 个点 YT()\n.25 .2175 .2205 .25\n"
        "底板中心线 ng 个点 XT()\n-1 1\n底板中心线 ng + 2 个点 YT()\n1.89 1.88\n" + tail + " 2 个梁全高：\n1.983 1.97\n" +
        head(2) + "腹板中心线与顶面线交点XL1:\n-1 1\n腹板中心线与顶面线交点YL1:\n.0788\n.0394\n"
        "腹板中心线与底面线交点XL2:\n-1 1\n腹板中心线与底面线交点YL2:\n2 2\n 0\n顶板中心线 ng + 2 个点 XT():\n-2 -1 1 2\n"
        "顶板中心线 ng + 2 个点 YT():\n.18 .17 .131 .18\n底板中心线 ng 个点 XB():\n-1 1\n底板中心线 ng 个点 YB()::\n2 2\n" +
        tail + " 2 个梁全高：\n1.9213 1.9606\n";
    files::TempFolder folder("drawn_girders");
    folder.write("A.002", cp936::encode(drawing));
    const DrawnGirders drawn = read_drawn_girders(20, folder / "A.002", 2, 2);
    ASSERT_EQ(drawn.size(), 2u);
    struct Case {
        int32_t type, girder;
        DrawnGirder expected;
    };
    for (const Case& c : {Case{1, 1, {1983, 200.5f, 110}}, Case{1, 2, {1970, 200.5f, 110}}, Case{2, 2, {1960.6f, 91.6f, 0}}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.girder));
        const DrawnGirder* d = drawn_girder(drawn, c.type, c.girder);
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->full, c.expected.full, 0.01f);
        EXPECT_NEAR(d->top, c.expected.top, 0.01f);
        EXPECT_NEAR(d->bottom, c.expected.bottom, 0.01f);
    }
    EXPECT_EQ(drawn_girder(drawn, 3, 1), nullptr);  // a type the drawing does not have
    EXPECT_EQ(drawn_girder(drawn, 1, 3), nullptr);
    EXPECT_EQ(head_section_type("  截面号 =  6  截面类型号 = 2   考虑翼板有效宽度后"), 2);
}

// A hollow slab's strip against Ho1's section drawing (mm, Y down from the deck): the left edge
// slab, its outline from the deck edge at X −6,260 (its side face stepping in to −6,010 from 250
// down to the bottom at 900) to the joint at −5,000, its round hole centred at X −5,500, from 120
// to 620 down. Girder 1 owns −6,260 to −5,500 at the top and −6,010 to −5,500 at the bottom, girder
// 2 −5,500 to −5,000. .111 at node 6 gives girder 1 a web of 278 at −5,861 (its faces at −6,000
// and −5,722) and plates of 250 and 238 at the top, 238 at the bottom right: web and plates span
// 516 at the bottom (the drawing 510) and 766 at the top (760); girder 2 a web of 243 at −5,157
// with a bottom plate of 238 on its left: 481 (the drawing 500). Each zone is the drawing's
// concrete from its face down to its depth x, at 100 (and 250 at the bottom, above the hole).
TEST(CompressionZone, AHollowSlabStripIsTheDrawingsFace) {
    const Contour outline = {{-6260, 0},    {-6260, 150},   {-6010, 250},  {-6010, 900},  {-5000, 900},
                             {-5000, 650},  {-5065, 590},   {-5005, 50},   {-4995, 50},   {-4995, 0}};
    const Contour hole = {{-5500, 620}, {-5646.9, 572.3}, {-5737.8, 447.3}, {-5737.8, 292.7}, {-5646.9, 167.7},
                          {-5500, 120}, {-5353.1, 167.7}, {-5262.2, 292.7}, {-5262.2, 447.3}, {-5353.1, 572.3}};
    const ISection g1 = i_section({-6260, -5861, -5500, -6010, -5861, -5500, -5861}, {-395, -395, -395, 277, 277, 277, 0},
                                {250, 238, 0, 238, 0}, {200, 148, 0, 308, 278});
    const ISection g2 = i_section({-5500, -5157, -5000, -5500, -5157, -5000, -5157}, {-395, -395, -395, 277, 277, 277, 0},
                                {238, 5, 238, 0, 0}, {148, 50, 308, 0, 243});
    struct Case {
        const char* what;
        const ISection& s;
        bool hogging;
        GirderPlace place;
        double u0, u1;  // the girder's own width at its face
        float x;
    };
    const Case cases[] = {
        {"edge strip, hogging", g1, true, {false, true, false, true}, -6010, -5500, 100},
        {"edge strip, hogging, down to the hole", g1, true, {false, true, false, true}, -6010, -5500, 250},
        {"edge strip, sagging", g1, false, {false, true, false, true}, -6260, -5500, 100},
        {"inner strip, hogging", g2, true, {false, false, false, true}, -5500, -5000, 100},
        {"inner strip, hogging, down to the hole", g2, true, {false, false, false, true}, -5500, -5000, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double face = c.hogging ? 900 : 0, from = c.hogging ? face - c.x : face, to = from + c.x;
        const double drawn = area_within(outline, c.u0, c.u1, from, to) - area_within(hole, c.u0, c.u1, from, to);
        EXPECT_NEAR(zone_area(compression_zone(c.s, c.hogging, c.place), c.x) / drawn, 1.0, 0.002);
    }
}

// The hogging zones of an arc-bottom box's inner girder and of a slab's edge strip against their
// section drawings (mm, Y down), each the drawing's concrete within the girder's own width from
// its face up to the zone's depth x, within 2.5 % below and 11 % beyond the zone's area. WK3
// girder 2 owns X −1,888.9 to 0: its bottom, level at 2,000 from the middle to its web's centre
// line at −1,133.3, rises along the arc 75.5 to −1,888.9, where girder 1 begins, so its left
// plate (.111: 556 beyond the web's face, 256 thick) comes down to the face only at the web: at
// x = 50 the drawing has 69,175 mm² where the web and overhangs whole take 94,000 (0.736); the
// zone above the drawn bottom 67,867 (1.019), at 300 482,594 against 486,951 (0.991). PLAT's
// first strip owns −5,000 to −1,925 (its bottom from the side face at −3,850 on, the face leaning
// out 150 over the 390 up to the cantilever): 1,924 wide at the face, 194,423 mm² at 100 against
// 192,400, 780,000 at 390 against 750,360. A box's inner girder has its bottom slab's thickness
// in .111 as the slab's mean, its haunches spread over it: where the zone passes the thinnest slab
// the haunches' triangles give less than the mean's rectangle until the zone has passed the mean
// (WK girder 2, its slabs 550 to 700 and 250 to 400 against 600 and 323 over a level bottom: 0.985
// at 323; CU01 girder 2, its slab 220 with haunches of 150 over 400 against 240: 0.957 at 240,
// 1.010 at 300), and beyond as much as the slab's area.
TEST(CompressionZone, HoggingZonesAgainstTheSectionDrawings) {
    const Contour wk3 = {{0, 0},          {-4000, 60},      {-4000, 260},    {-3600, 470.7},  {-3400, 625.5},
                         {-3200, 849.7},  {-2444.4, 1674},  {-1888.9, 1924.5}, {-1133.3, 2000}, {0, 2000},
                         {1133.3, 2000},  {1888.9, 1924.5}, {2444.4, 1674},  {3200, 849.7},   {3400, 625.5},
                         {3600, 470.7},   {4000, 260},      {4000, 60}};
    const Contour wk3_outer_cell = {{-3000, 750.3},   {-3000, 595},    {-2600, 439},    {-2166.7, 324.2},
                                    {-1733.3, 426},   {-1333.3, 570},  {-1333.3, 1587.1}, {-1733.3, 1737.1},
                                    {-1888.9, 1694.6}, {-2444.4, 1403.1}};
    const Contour wk3_inner_cell = {{-533.3, 1780}, {-933.3, 1630}, {-933.3, 564}, {-533.3, 408}, {0, 268.4},
                                    {533.3, 408},   {933.3, 564},   {933.3, 1630}, {533.3, 1780}};
    const Contour plat = {{0, 0},     {-5000, 75}, {-5000, 195}, {-4500, 277.5}, {-4000, 360}, {-3850, 750},
                          {3850, 750}, {4000, 360}, {4500, 277.5}, {5000, 195},   {5000, 75}};
    const Contour wk = {{0, 0},        {-8000, 160},   {-8000, 360},   {-6333.3, 576.2}, {-5500, 1157.8},
                        {-5275, 1629.8}, {-4650, 3102.2}, {-4250, 3200},  {4250, 3200},     {4650, 3102.2},
                        {5275, 1629.8},  {5500, 1157.8},  {6333.3, 576.2}, {8000, 360},     {8000, 160}};
    const Contour wk_outer_cell = {{-5050, 844.3}, {-5050, 651},  {-4650, 493},  {-4450, 439}, {-4250, 485},
                                   {-3850, 627},   {-3850, 2500}, {-4250, 2650}, {-4650, 1866}};
    const Contour wk_second_cell = {{-2750, 2950}, {-3150, 2800}, {-3150, 613},   {-2750, 455},
                                    {-2737.5, 451.6}, {-2725, 454.5}, {-2325, 596.5}, {-2325, 2800}, {-2725, 2950}};
    const Contour cu01 = {{0, 0},      {-6250, -250}, {-6250, -100}, {-5000, 100}, {-3750, 300}, {-3750, 2200},
                          {3750, 2200}, {3750, 600},   {5000, 500},   {6250, 400},  {6250, 250}};
    const Contour cu01_left_cell = {{-2850, 1980}, {-3250, 1830}, {-3250, 420.2}, {-2850, 286.2}, {-2250, 160.2},
                                    {-1250, 200.2}, {-650, 374.2},  {-250, 540.2},  {-250, 1830},   {-650, 1980}};
    const Contour cu01_right_cell = {{650, 1980},  {250, 1830},  {250, 560.2},  {650, 426.2},  {1250, 300.2},
                                     {2250, 340.2}, {2850, 514.2}, {3250, 680.2}, {3250, 1830}, {2850, 1980}};
    const ISection wk_2 = i_section({-4450, -3500, -2737, -4250, -3500, -2750, -3500}, {-1106, -1121, -1134, 1505, 1580, 1655, 0},
                                  {600, 412, 400, 400, 0}, {442, 473, 600, 323, 700});
    const ISection cu01_2 = i_section({-1707, 45, 1796, -1149, 100, 1350, 66}, {-736, -717, -699, 1228, 1192, 1155, 0},
                                    {1385, 1385, 1002, 1002, 0}, {340, 340, 240, 240, 500});
    DrawnGirder wk_drawn{3200, 0, 0, -3500};
    for (const Drawn& p : wk) wk_drawn.outline_x.push_back(static_cast<float>(p.u)), wk_drawn.outline_y.push_back(static_cast<float>(p.v));
    const ISection wk3_2 = i_section({-2167, -1133, 0, -1889, -1133, 0, -1133}, {-544, -561, -561, 1031, 1112, 1112, 0},
                                   {831, 924, 556, 924, 0}, {408, 394, 256, 252, 400});
    const ISection plat_1 = i_section({-5000, -3000, -1925, -5000, -3000, -1925, -3000}, {39, 24, 16, 39, 24, 16, 0},
                                    {2112, 962, 0, 0, 0}, {439, 720, 0, 0, 0});
    DrawnGirder wk3_drawn{1983, 200.5f, 110, -1133.3f};
    for (const Drawn& p : wk3) wk3_drawn.outline_x.push_back(static_cast<float>(p.u)), wk3_drawn.outline_y.push_back(static_cast<float>(p.v));
    struct Case {
        const char* what;
        const ISection& s;
        GirderPlace place;
        std::vector<const Contour*> holes;
        const Contour& outline;
        double u0, u1, face;
        std::vector<float> depths;
        double least = 0.975;
    };
    const Case cases[] = {
        {"arc-bottom box, inner girder on the arc", wk3_2, {true, false, false, false, &wk3_drawn},
         {&wk3_outer_cell, &wk3_inner_cell}, wk3, -1888.9, 0, 2000, {50, 100, 200, 300, 400}},
        {"arc-bottom box, inner girder on a level bottom", wk_2, {true, false, false, false, &wk_drawn},
         {&wk_outer_cell, &wk_second_cell}, wk, -4250, -2750, 3200, {100, 250, 323, 450, 600, 800}},
        {"box, inner girder", cu01_2, {}, {&cu01_left_cell, &cu01_right_cell}, cu01, -1250, 1250, 2200,
         {100, 200, 240, 300, 400}, 0.955},
        {"slab, edge strip", plat_1, {false, true, false}, {}, plat, -5000, -1925, 750, {100, 250, 390}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CompressionZone z = compression_zone(c.s, true, c.place);
        for (const float x : c.depths) {
            double drawn = area_within(c.outline, c.u0, c.u1, c.face - x, c.face);
            for (const Contour* hole : c.holes) drawn -= area_within(*hole, c.u0, c.u1, c.face - x, c.face);
            EXPECT_GE(drawn / zone_area(z, x), c.least) << x;
            EXPECT_LE(drawn / zone_area(z, x), 1.11) << x;
        }
    }
    // The drawing's bottom 756 left of the web's line (at point 4) lies 75.5 above the face; on the
    // right, level.
    EXPECT_NEAR(drawn_bottom_rise(wk3_drawn, -755.6f), 75.5f, 0.01f);
    EXPECT_NEAR(drawn_bottom_rise(wk3_drawn, 1133.3f), 0.0f, 0.01f);
}

// A web 200 wide with overhangs of 700 by 100 and 700 by 160: down to 100 the zone is 1,600 wide,
// then 900, below 160 the web's 200. At 60: 1,600 · 60 = 96,000 mm², its moment 1,600 · 60² / 2 =
// 2.88e6 mm³; at 130: 200 · 130 + 700 · 100 + 700 · 130 = 187,000 and (200 · 130² + 700 · 100² +
// 700 · 130²) / 2 = 11.105e6; at 400: 200 · 400 + 70,000 + 112,000 = 262,000 and (200 · 400² +
// 700 · 100² + 700 · 160²) / 2 = 28.46e6.
TEST(CompressionZone, ConcreteAtADepth) {
    const CompressionZone z{200, 700, 700, 100, 160};
    struct Case {
        float x, area, moment;
    };
    for (const Case& c : {Case{60, 96000, 2.88e6f}, Case{130, 187000, 11.105e6f}, Case{400, 262000, 28.46e6f}}) {
        EXPECT_FLOAT_EQ(zone_area(z, c.x), c.area) << c.x;
        EXPECT_FLOAT_EQ(zone_moment(z, c.x), c.moment) << c.x;
    }
    EXPECT_EQ(whole_width_depth(z), 100);
    EXPECT_EQ(whole_width_depth({200, 0, 700, 100, 160}), 160);  // an overhang without width
    EXPECT_GT(whole_width_depth({1000, 0, 0, 0, 0}), 1e30f);     // a zone without overhangs
}

// The web of an arc-bottom box's hogging zone: the outer girders take their arc slab along its
// slope from point 5 (girder 1 to point 6 with the right bottom thickness, the last girder to
// point 4 with the left one); a box of one girder takes the last girder's, as its depth does; an
// inner girder and one without thickness keep the web's own width, a level arc slab gives its
// extent across the deck (400). Arc slabs of 250 rising 300 over 400 (length 500): 250 × 500 / 300.
TEST(CompressionZone, ArcBottomOuterWeb) {
    ISection s;
    const float U[7] = {-1000, 0, 1000, -400, 0, 400, 0}, V[7] = {-700, -700, -700, 500, 200, 500, 0};
    std::copy(U, U + 7, s.U);
    std::copy(V, V + 7, s.V);
    s.T[2] = 250, s.T[3] = 250;
    ISection level = s;
    level.V[3] = level.V[5] = level.V[4];
    ISection bare = s;
    bare.T[2] = bare.T[3] = 0;
    ISection one = s;
    one.T[3] = 100;  // the first girder's formula would give 100 × 500 / 300
    ISection rising = s;
    rising.V[5] = rising.V[4] - 300;  // the arc slab rising towards the outside: the same width
    struct Case {
        const char* what;
        const ISection& s;
        bool first, last;
        float web;
    };
    const Case cases[] = {
        {"girder 1", s, true, false, 250.0f * 500 / 300},
        {"last girder", s, false, true, 250.0f * 500 / 300},
        {"single girder", one, true, true, 250.0f * 500 / 300},
        {"inner girder", s, false, false, 300},
        {"level arc slab", level, true, false, 400},
        {"arc slab without thickness", bare, false, true, 300},
        {"arc slab rising outwards", rising, true, false, 250.0f * 500 / 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(arc_outer_web(c.s, c.first, c.last, 300), c.web, 0.01f);
    }
}

// The web of an arc-bottom box's outer girder as its arc slab goes to level. WK3 girder 1 at node
// 10 (mm): point 5 at (-2444, 751), point 6 at (-1889, 1022), the slab 256 thick: L = 617.63 and
// the cut 256 · 617.63 / 271 = 583.44 (it runs 256 · 555 / 271 = 524 along the slab, within L).
// Point 6 raised to 1 mm below point 5, the cut would be 256 · 555 / 1 = 142 m; the slab reaches
// (555² + 1) / 555 = 555.0018 across, and level 555: no jump and no division by zero. The last
// girder, mirrored, takes the same from point 4 with the left thickness.
TEST(CompressionZone, ArcSlabNearingLevelGivesItsExtentAcrossTheDeck) {
    struct Case {
        const char* what;
        float fall, web;
    };
    const Case cases[] = {{"as built", 271, 583.44f}, {"1 mm from level", 1, 555.0018f}, {"level", 0, 555}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ISection s = i_section({-4000, -3200, -2167, -3200, -2444, -1889, -3200},
                                   {-524, -536, -553, -115, 751, 751 + c.fall, 0}, {}, {367, 408, 256, 256, 400});
        const ISection mirror = i_section({2167, 3200, 4000, 1889, 2444, 3200, 3200},
                                        {-553, -536, -524, 751 + c.fall, 751, -115, 0}, {}, {367, 408, 256, 256, 400});
        EXPECT_NEAR(arc_outer_web(s, true, false, 421), c.web, 0.01f);
        EXPECT_NEAR(arc_outer_web(mirror, false, true, 421), c.web, 0.01f);
    }
}

}  // namespace
}  // namespace engine
