#include "engines/shared/drawing_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace engine {
namespace {

constexpr int kFile = 17;

// The bytes of a drawing script written by `draw` on a fresh run (current point at the origin).
std::string script(const std::function<void()>& draw) {
    files::TempFolder folder("drawing_script");
    current_point() = {};
    ftn::open(kFile, folder / "TEMX01.SCR", ftn::Status::Unknown);
    draw();
    ftn::close(kFile);
    return folder.read("TEMX01.SCR");
}

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(DrawingScript, RecordsByteForByte) {
    const std::string bytes = script([] {
        PLOT(kFile, 0, 60, 2);           // the first segment of a run starts at the origin
        PLOT(kFile, 50, 50, 999);        // nothing, and the current point stays
        PLOT(kFile, 6, 35, 2);
        PLOT(kFile, 6, 35, 3);
        PLOT(kFile, 96, 35, 2);
        SYMBOL(kFile, 4, 25, 1, "MAX.=", 0, 5);
        SYMBOL(kFile, 4, 25, 0.6f, "MAX.=", -90, 1);
        LAYER(kFile, 7, 7);
        LAYER(kFile, 3, -1);
        LAYER(kFile, 12, 5, LayerField::LayerDigits);   // lurko2: the field as wide as the layer
        LAYER(kFile, 3, 2, LayerField::LayerDigits);
        LAYER(kFile, 12, -1, LayerField::LayerDigits);
        const float x[] = {0.5f}, y[] = {270};
        PLOTS(kFile, x, y, 1);
        PLOT(kFile, 1e-6f, -0.0f, 2);   // a negative zero is written as zero
    });
    EXPECT_EQ(bytes,
              "line\r\n.00000E+00,.00000E+00\r\n.00000E+00,.60000E+02 \r\n"
              "line\r\n.00000E+00,.60000E+02\r\n.60000E+01,.35000E+02 \r\n"
              "line\r\n.60000E+01,.35000E+02\r\n.96000E+02,.35000E+02 \r\n"
              "text\r\n.40000E+01,.25000E+02\r\n.10000E+01\r\n.00000E+00\r\nMAX.=\r\n"
              "text\r\n.40000E+01,.25000E+02\r\n.60000E+00\r\n.27000E+03\r\nM\r\n"
              "LAYER\r\nNEW\r\n7\r\nSET\r\n7\r\nC\r\n7\r\n \r\n \r\n"
              "LAYER\r\nOFF\r\n3\r\nY\r\n"
              "LAYER\r\nNEW\r\n12\r\nSET\r\n12\r\nC\r\n 5\r\n \r\n \r\n"
              "LAYER\r\nNEW\r\n3\r\nSET\r\n3\r\nC\r\n2\r\n \r\n \r\n"
              "LAYER\r\nOFF\r\n12\r\nY\r\n"
              "LINE\r\n.50000E+00,.27000E+03 \r\n"
              "line\r\n.96000E+02,.35000E+02\r\n.10000E-05,.00000E+00 \r\n");
}

// A value that its field cannot hold (a coordinate, height or angle below zero in the
// ten-character field, which has no room for a sign; a layer or colour number beyond its digits)
// ends the run with a run-time error that names the drawing and the value, in place of the
// asterisks that no reader of the drawing can take; the guard of the stage drawings ends with its
// scope.
TEST(DrawingScript, AValueItsFieldCannotHoldFailsTheRun) {
    struct Case {
        const char* reason;
        std::function<void()> draw;
    };
    const std::vector<Case> cases = {
        {"数值 -0.5 不能写入 10 位的数字段", [] { PLOT(kFile, -0.5f, 1, 2); }},
        {"数值 -1.2375 不能写入 10 位的数字段", [] { PLOT(kFile, 3, -1.2375f, 3), PLOT(kFile, 3, 4, 2); }},
        {"数值 -2 不能写入 10 位的数字段", [] {
             const float x[] = {1, 2}, y[] = {1, -2};
             PLOTS(kFile, x, y, 2);
         }},
        {"数值 -0.6 不能写入 10 位的数字段", [] { SYMBOL(kFile, 1, 1, -0.6f, "MAX.=", 0, 5); }},
        {"数值 -40 不能写入 10 位的数字段", [] { SYMBOL(kFile, 1, 1, 1, "MAX.=", -400, 5); }},   // written plus 360
        {"数值 nan 不能写入 10 位的数字段", [] { PLOT(kFile, 1, 1, 1, std::nanf("")); }},
        {"数值 -1 不能写入 10 位的数字段", [] { { NonNegativeCoordinates guard; } PLOT(kFile, -1, 0, 0, 0); }},
        {"图层号 12 不能写入 1 位的字段", [] { LAYER(kFile, 12, 2); }},   // a stage counter of 10 or more
        {"颜色号 10 不能写入 1 位的字段", [] { LAYER(kFile, 2, 10); }},
        {"图层号 -1 不能写入 1 位的字段", [] { LAYER(kFile, -1, -1); }},
        {"图层号 100 不能写入 1 位的字段", [] { LAYER(kFile, 100, 1, LayerField::LayerDigits); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        files::TempFolder folder("drawing_script");
        ftn::open(kFile, folder / "TEMX01.SCR", ftn::Status::Unknown);
        try {
            c.draw();
            ADD_FAILURE() << "written";
        } catch (const ftn::RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find("TEMX01.SCR 中的" + std::string(c.reason)), std::string::npos)
                << e.what();
        }
        ftn::close(kFile);
        EXPECT_EQ(folder.read("TEMX01.SCR").find('*'), std::string::npos);
    }
}

TEST(DrawingScript, TextInCodePage936AndPolylines) {
    const std::string bytes = script([] {
        SYMBOL(kFile, 24, 58, 1, "桥      名: ", 0, 12);
        SYMBOL(kFile, 36, 58, 1, "示例桥", 0, 16);   // a name half: 16 bytes, blank-padded
        const float x[] = {0, 96, 96}, y[] = {0, 0, 60};
        PLOTS(kFile, x, y, 3);
    });
    EXPECT_EQ(bytes, ftn::detail::to_cp936("text\r\n.24000E+02,.58000E+02\r\n.10000E+01\r\n.00000E+00\r\n桥      名: \r\n"
                                           "text\r\n.36000E+02,.58000E+02\r\n.10000E+01\r\n.00000E+00\r\n示例桥          \r\n"
                                           "LINE\r\n.00000E+00,.00000E+00\r\n.96000E+02,.00000E+00\r\n"
                                           ".96000E+02,.60000E+02 \r\n"));
}

// The bridge name of a title is one text: the two halves of the title record as read (2A16),
// joined again where a character straddles them, and a character cut by the end of the 32
// bytes left out.
TEST(DrawingScript, BridgeNameIsOneWholeText) {
    struct Case {
        const char* record;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{
             {"NB2   两跨直线箱梁桥", "NB2   两跨直线箱梁桥"},
             {"NB2   A两跨直线箱梁桥", "NB2   A两跨直线箱梁桥"},                      // 箱 on bytes 16 and 17
             {"NB2   A两跨直线箱梁桥连续梁三跨等截面", "NB2   A两跨直线箱梁桥连续梁三跨"},  // 等 on 32 and 33
             {"WK", "WK"}}) {
        const std::string bytes = script([&] {
            bridge_name(kFile, 36, 58, ftn::bytes(c.record, 1, 16), ftn::bytes(c.record, 17, 32));
        });
        EXPECT_EQ(bytes, ftn::detail::to_cp936("text\r\n.36000E+02,.58000E+02\r\n.10000E+01\r\n.00000E+00\r\n" +
                                               std::string(c.name) + "\r\n"))
            << c.record;
    }
}

// The segment form and the dotted, dashed, hatched and arrow lines of the stage drawings, with
// the coordinates below 0 written as 0 while NonNegativeCoordinates holds.
TEST(DrawingScript, StagePrimitives) {
    const auto segment = [](const char* a, const char* b) { return std::string("LINE\r\n") + a + "\r\n" + b + " \r\n"; };
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"segment", [] { PLOT(kFile, 0, 0, 96, 60); }, segment(".00000E+00,.00000E+00", ".96000E+02,.60000E+02")},
        {"dotted over 2.2 s: dashes from 0 and s, then the rest to the end",
         [] { POINT(kFile, 0, 0, 2.2f, 0, 1); },
         segment(".00000E+00,.00000E+00", ".25000E+00,.00000E+00") +
             segment(".10000E+01,.00000E+00", ".12500E+01,.00000E+00") +
             segment(".20000E+01,.00000E+00", ".22000E+01,.00000E+00")},
        {"dotted shorter than 1E-5: nothing", [] { POINT(kFile, 1, 1, 1, 1, 1); }, ""},
        {"dashed: the second half of each whole period",
         [] {
             const float x[] = {0, 2.5f}, y[] = {0, 0};
             DASH(kFile, x, y, 2, 1);
         },
         segment(".50000E+00,.00000E+00", ".10000E+01,.00000E+00") +
             segment(".15000E+01,.00000E+00", ".20000E+01,.00000E+00")},
        {"hatched: strokes at 0 and 2s, strictly below the length",
         [] {
             const float x[] = {0, 4}, y[] = {1, 1};
             SHADOW(kFile, x, y, 2, 1, 0.5f);
         },
         segment(".00000E+00,.10000E+01", ".00000E+00,.15000E+01") +
             segment(".20000E+01,.10000E+01", ".20000E+01,.15000E+01")},
        {"arrow: shaft and closed head",
         [] { ARROW(kFile, 0, 1, 10, 1, 2); },
         "LINE\r\n.00000E+00,.10000E+01\r\n.10000E+02,.10000E+01\r\n.80000E+01,.13000E+01\r\n"
         ".80000E+01,.70000E+00\r\n.10000E+02,.10000E+01 \r\n"},
        {"below 0 clamped",
         [] {
             NonNegativeCoordinates guard;
             PLOT(kFile, -1, 2, 3, -4);
             SYMBOL(kFile, -2, 1, 1, "G.1", -90, 3);
         },
         segment(".00000E+00,.20000E+01", ".30000E+01,.00000E+00") +
             "text\r\n.00000E+00,.10000E+01\r\n.10000E+01\r\n.27000E+03\r\nG.1\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(script(c.draw), c.bytes) << c.what;
}

// Lines cut at the frame (0, 0)-(96, 51): what lies within as it is, a stretch that leaves and
// comes back as two records ending on the edges, nothing of what lies outside.
TEST(DrawingScript, PolylinesCutAtTheFrame) {
    const DrawingFrame frame{0, 0, 96, 51};
    const auto line = [](std::vector<std::string> points) {
        std::string out = "LINE\r\n";
        for (std::size_t i = 0; i < points.size(); ++i) out += points[i] + (i + 1 < points.size() ? "\r\n" : " \r\n");
        return out;
    };
    struct Case {
        const char* what;
        std::vector<float> xs, ys;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"within, edges included", {0, 48, 96}, {51, 10, 0},
         line({".00000E+00,.51000E+02", ".48000E+02,.10000E+02", ".96000E+02,.00000E+00"})},
        {"out over the top and back", {8, 10, 12, 14}, {41, 61, 61, 41},
         line({".80000E+01,.41000E+02", ".90000E+01,.51000E+02"}) + line({".13000E+02,.51000E+02", ".14000E+02,.41000E+02"})},
        {"in from below the bottom", {10, 20, 30}, {-10, 10, 20},
         line({".15000E+02,.00000E+00", ".20000E+02,.10000E+02", ".30000E+02,.20000E+02"})},
        {"through the frame from end to end outside", {-4, 100}, {25, 25},
         line({".00000E+00,.25000E+02", ".96000E+02,.25000E+02"})},
        {"wholly outside", {10, 20, 30}, {60, 160.05f, 70}, ""},
        {"touching the corner only", {-1, 1}, {1, -1}, ""},
        {"one point within", {5}, {5}, line({".50000E+01,.50000E+01"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(script([&] { PLOTS_within(kFile, c.xs.data(), c.ys.data(), static_cast<int32_t>(c.xs.size()), frame); }),
                  c.bytes)
            << c.what;
}

TEST(StrokeNumbers, GlyphCodes) {
    struct Case {
        float value;
        int32_t switch_;
        std::vector<int32_t> codes;
        Offset offset = Offset::OnSignedValue;
    };
    constexpr Offset kMagnitude = Offset::OnMagnitude;
    for (const Case& c : std::vector<Case>{
             {12.5f, 1, {1, 2, 11, 5, 0, 0}},
             {-3.25f, 0, {10, 3, 11, 2, 4, 9}},     // the 0.0001 is added before the sign is taken
             {0.25f, 1, {11, 2, 5, 0}},              // no zero before the point
             {7, -1, {7}},
             {0, -1, {}},
             {10, -1, {1, 0}},
             {-0.00005f, 1, {11, 0, 0, 0}},          // no minus sign
             {123456.789f, 1, {1, 2, 3, 4, 5, 6, 11, 7, 8, 9}},  // the decimals from the fraction
             {-20000.5f, 1, {10, 2, 0, 0, 0, 0, 11, 5, 0, 0}},
             {1000, -1, {1, 0, 0, 0}},
             {12.5f, -1, {1, 2}},
             {20000.5f, 0, {2, 0, 0, 0, 0, 11, 5, 0, 0}},
             {-2, -1, {10, 1}},
             // lurko2 adds the 0.0001 to the magnitude: negative values draw as written.
             {-2, -1, {10, 2}, kMagnitude},
             {-2.5f, 0, {10, 2, 11, 5, 0, 0}, kMagnitude},
             {-3.25f, 0, {10, 3, 11, 2, 5, 0}, kMagnitude},
             {-0.00005f, 1, {10, 11, 0, 0, 0}, kMagnitude},
             {12.5f, 0, {1, 2, 11, 5, 0, 0}, kMagnitude},
             {12.5f, -1, {1, 2}, kMagnitude},
             {0.25f, 0, {11, 2, 5, 0}, kMagnitude},
             {0, -1, {}, kMagnitude},
             {20000.5f, 0, {2, 0, 0, 0, 0, 11, 5, 0, 0}, kMagnitude},
             {-20000.5f, 0, {10, 2, 0, 0, 0, 0, 11, 5, 0, 0}, kMagnitude},
         }) {
        ftn::Array<int32_t, 1> codes{"codes", 16};
        int32_t n = -1;
        IFSERI(c.value, n, codes, c.switch_, c.offset);
        std::vector<int32_t> got(codes.all().begin(), codes.all().begin() + n);
        EXPECT_EQ(got, c.codes) << c.value << (c.offset == kMagnitude ? " on the magnitude" : "");
    }
    {
        // Ten integer digits at most: a larger magnitude has no glyphs.
        ftn::Array<int32_t, 1> codes{"codes", 16};
        int32_t n = 0;
        IFSERI(9.9e9f, n, codes, -1);
        EXPECT_EQ(n, 10);
        EXPECT_THROW(IFSERI(-1e10f, n, codes, 1), ftn::RuntimeError);
    }
    struct Digits {
        int32_t n, nd;
    };
    for (const Digits& d : std::vector<Digits>{{0, 1}, {-5, 1}, {9, 1}, {10, 2}, {99999, 5}, {100000, 6}, {1000000000, 10}}) {
        int32_t nd = 0;
        FNC1(d.n, nd);
        EXPECT_EQ(nd, d.nd) << d.n;
    }
}

// The first point of every polyline record of a script.
std::vector<std::string> first_points(const std::string& bytes) {
    const std::vector<std::string> lines = lines_of(bytes);
    std::vector<std::string> points;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "LINE") points.push_back(lines[i + 1]);
    return points;
}

TEST(StrokeNumbers, GlyphsAdvanceAlongTheBaseline) {
    // 12.500: the glyphs 1, 2, point, 5, 0, 0 at the origins 0, 0.7, 1.7, 2.0, 3.0 and 3.8; the
    // first points of the glyphs are (0.02, 0.82), (0, 0.82), (0, 0), (0.68, 1), (0, 0.82).
    EXPECT_EQ(first_points(script([] { NNUMBER(kFile, 10, 20, 1, 12.5f, 0, 1); })),
              (std::vector<std::string>{".10020E+02,.20820E+02", ".10700E+02,.20820E+02", ".11700E+02,.20000E+02",
                                        ".12680E+02,.21000E+02", ".13000E+02,.20820E+02", ".13800E+02,.20820E+02"}));
    // Upwards: each glyph a quarter turn, the next one an advance (0.7 for the 1) higher.
    EXPECT_EQ(first_points(script([] { NNUMBER(kFile, 5, 5, 1, 10, 90, -1); })),
              (std::vector<std::string>{".41800E+01,.50200E+01", ".41800E+01,.57000E+01"}));
    // Glyphs are polylines: the 4 is one record of its four points; the current point stays.
    const std::string four = script([] {
        PLOT(kFile, 1, 1, 3);
        ANUMBER(kFile, 4, 0, 0, 2, 0);
        PLOT(kFile, 2, 2, 2);
    });
    EXPECT_EQ(four, "LINE\r\n.10000E+01,.00000E+00\r\n.10000E+01,.20000E+01\r\n.00000E+00,.64000E+00\r\n"
                    ".13600E+01,.64000E+00 \r\nline\r\n.10000E+01,.10000E+01\r\n.20000E+01,.20000E+01 \r\n");
    EXPECT_FLOAT_EQ(BNUMBER(0, 2), 1.6f);
    EXPECT_FLOAT_EQ(BNUMBER(1, 2), 1.4f);
    EXPECT_FLOAT_EQ(BNUMBER(10, 2), 2.0f);
    EXPECT_FLOAT_EQ(BNUMBER(11, 2), 0.6f);
}

TEST(SupportSymbol, TurnedTriangleOfThreeSegments) {
    float x = 1, y = 0;
    ROT(0, 0, x, y, 1.5707964f);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, -1, 1e-6);
    x = 3, y = 4;
    ROT(1, 1, x, y, 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);

    EXPECT_EQ(script([] { DREI(kFile, 10, 20, 0, 0.5f); }),
              "line\r\n.10000E+02,.20000E+02\r\n.98500E+01,.19500E+02 \r\n"
              "line\r\n.98500E+01,.19500E+02\r\n.10150E+02,.19500E+02 \r\n"
              "line\r\n.10150E+02,.19500E+02\r\n.10000E+02,.20000E+02 \r\n");
    // Laid out in units stretched into the script: the corners are formed before the stretch.
    EXPECT_EQ(script([] { DREI(kFile, 10, 20, 0, 0.5f, 1.3888888f); }),
              "line\r\n.13889E+02,.20000E+02\r\n.13681E+02,.19500E+02 \r\n"
              "line\r\n.13681E+02,.19500E+02\r\n.14097E+02,.19500E+02 \r\n"
              "line\r\n.14097E+02,.19500E+02\r\n.13889E+02,.20000E+02 \r\n");
    // As one closed polyline.
    EXPECT_EQ(script([] { DREI_closed(kFile, 10, 20, 0, 0.5f); }),
              "LINE\r\n.10000E+02,.20000E+02\r\n.98500E+01,.19500E+02\r\n.10150E+02,.19500E+02\r\n"
              ".10000E+02,.20000E+02 \r\n");
}

}  // namespace
}  // namespace engine
