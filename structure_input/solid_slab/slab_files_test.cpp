// The files of the solid-slab step written from set-up section types: the .002 block and
// .0A4 byte for byte for two, three and six girder strips, and the reading back of .0A4.
#include "structure_input/solid_slab/slab_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/test_support.h"
#include "structure_input/solid_slab/slab_test_support.h"

namespace qorvi {
namespace {

constexpr int kFile = 41;

using test::records;

std::string zoned(const std::string& a, const std::string& b) { return a + std::string(14 - a.size(), ' ') + b; }

class SlabFiles : public ::testing::Test {
protected:
    template <class Write>
    std::string written(Write write) {
        return test::written(folder / "file", kFile, write);
    }
    std::string slab_002() {
        return written([&] {
            vb::program_files().print(kFile, {kSlab002Head});
            SlabOutline o;
            for (int16_t k = 1; k <= data().NTS; ++k) {
                data().KS = k;
                XYPLAT(k, o);
                write_002_PLAT(k, o, kFile);
            }
        });
    }
    std::string slab_0A4() {
        return written([&] {
            write_0A4_head(kSlab0A4Head, data().NTS, data().NG, kFile);
            write_0A4_PLAT(kFile);
        });
    }

    files::TempFolder folder{"slab_files"};
};

// The edge plates run from the deck edge to the first and last strip's centre line: their
// thickness is the outline's area there over their width. By hand (deck top falling 2 %, slab
// 0.8 deep, cantilever 1.5 m of mean thickness 0.225): NG 2, from -5 to -1.75,
// (0.225 x 1.5 + 1.75 x 0.8 - 0.02 (3.5² - 1.75²) / 2) / 3.25 = 0.5063; NG 3, to -2.3333,
// 1.202778 / 2.6667 = 0.4510; NG 6, to -2.9167, 0.766736 / 2.0833 = 0.3680.
TEST_F(SlabFiles, OutlineAndParameterFilesOfTwoThreeAndSixGirders) {
    struct Case {
        int16_t ng;
        std::vector<std::string> centre_lines;  // XL1, YL1, XL2, YL2 values, XT, YT, XB, YB values
        std::vector<std::string> plates;        // the value records of the eight counted lists
    };
    const Case cases[] = {
        {2,
         {"-1.7500  1.7500  ", ".0350  .0350  ", "-1.7500  1.7500  ", ".8000  .8000  ",
          "-5.0000  -1.7500  1.7500  5.0000  ", ".4500  .4175  .4175  .4500  ", "-1.7500  1.7500  ",
          ".4175  .4175  "},
         {"3.2500  3.5000  3.2500  ", ".5063  .7650  .5063  ", ".0000  ", ".7650  .7650  ", "  .0000  .0000",
          "  .0000  .0000", ".7650  .7650  "}},
        // The middle strip of an odd count lies on the road centre line.
        {3,
         {"-2.3333  .0000  2.3333  ", ".0467  .0000  .0467  ", "-2.3333  .0000  2.3333  ", ".8000  .8000  .8000  ",
          "-5.0000  -2.3333  .0000  2.3333  5.0000  ", ".4500  .4233  .4000  .4233  .4500  ",
          "-2.3333  .0000  2.3333  ", ".4233  .4000  .4233  "},
         {"2.6667  2.3333  2.3333  2.6667  ", ".4510  .7767  .7767  .4510  ", ".0000  .0000  ", ".7533  .8000  .7533  ",
          "  .0000  .0000  .0000", "  .0000  .0000  .0000", ".7533  .8000  .7533  "}},
        {6,
         {"-2.9167  -1.7500  -.5833  .5833  1.7500  2.9167  ", ".0583  .0350  .0117  .0117  .0350  .0583  ",
          "-2.9167  -1.7500  -.5833  .5833  1.7500  2.9167  ", ".8000  .8000  .8000  .8000  .8000  .8000  ",
          "-5.0000  -2.9167  -1.7500  -.5833  .5833  1.7500  2.9167  5.0000  ",
          ".4500  .4292  .4175  .4058  .4058  .4175  .4292  .4500  ",
          "-2.9167  -1.7500  -.5833  .5833  1.7500  2.9167  ", ".4292  .4175  .4058  .4058  .4175  .4292  "},
         {"2.0833  1.1667  1.1667  1.1667  1.1667  1.1667  2.0833  ",
          ".3680  .7533  .7767  .7883  .7767  .7533  .3680  ", ".0000  .0000  .0000  .0000  .0000  ",
          ".7417  .7650  .7883  .7883  .7650  .7417  ", "  .0000  .0000  .0000  .0000  .0000  .0000",
          "  .0000  .0000  .0000  .0000  .0000  .0000", ".7417  .7650  .7883  .7883  .7650  .7417  "}},
    };
    for (const Case& c : cases) {
        test::set_slab_types({.ng = c.ng});
        const std::string n = vb::Str(static_cast<int32_t>(c.ng));
        const std::string n1 = vb::Str(static_cast<int32_t>(c.ng + 1));
        const std::string n_1 = vb::Str(static_cast<int32_t>(c.ng - 1));
        const std::vector<std::string>& v = c.centre_lines;
        const std::vector<std::string>& p = c.plates;
        EXPECT_EQ(slab_002(),
                  records({"PLAT SECTION TYPE ", std::string(60, '#'), " 1       ---- 截面类型号 ",
                           " 12       ---- 截面外轮廓节点数", "截面外轮廓节点的 X 坐标：",
                           ".0000  -5.0000  -5.0000  -4.5000  -3.5000  -3.5000  3.5000  3.5000  4.5000  5.0000  ",
                           "5.0000  .0000  ", "截面外轮廓节点的 Y 坐标：",
                           ".0000  .1000  .2200  .3000  .3700  .8000  .8000  .3700  .3000  .2200  ", ".1000  .0000  ",
                           "腹板中心线与顶面线交点XL1:", v[0], "腹板中心线与顶面线交点YL1:", v[1],
                           "腹板中心线与底面线交点XL2:", v[2], "腹板中心线与底面线交点YL2:", v[3],
                           "顶板中心线 ng + 2 个点 XT()", v[4], "顶板中心线 ng + 2 个点 YT()", v[5],
                           "底板中心线 ng 个点 XB()", v[6], "底板中心线 ng 个点 YB()", v[7], "*================*",
                           "-5.0                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)",
                           "4.5                BL-------左路缘与道路中心之间的宽度",
                           "4.5                BR-------右路缘与道路中心之间的宽度", n1 + " 个顶板宽：", p[0],
                           n1 + " 个顶板厚：", p[1], n_1 + " 个底板厚：", p[2], n + " 个腹板竖直高：", p[3],
                           n + " 个腹板水平投影：", p[4], n + " 个腹板厚：", p[5], n + " 个梁全高：", p[6],
                           "  4     ------ 沿高度方向，梁宽变化点数 ", zoned(" 0 ", " 10 "), zoned(" .12 ", " 10 "),
                           zoned(" .3 ", " 9 "), zoned(" .8 ", " 7 ")}))
            << "NG " << c.ng;
        EXPECT_EQ(slab_0A4(),
                  records({"PLATE SECTION TYPE", " 1               --NTS", n + "           -- ng", "BXF,BHXF",
                           zoned(" 0 ", " 0 "), "KTS= 1          ###############################################",
                           "LXB,RXB", " .12  .21  .3  .5  1 ", " .12  .21  .3  .5  1 "}))
            << "NG " << c.ng;
    }
}

TEST_F(SlabFiles, TwoTypesWithLeaningFaces) {
    // The slope and the cantilevers of each type reach .0A4; every type gets its own block.
    test::set_slab_types({.ng = 4, .BXF = .2, .BHXF = .25}, 2);
    StructureData& d = data();
    d.LXH(1, 2) = 0.15;
    d.RXB(1, 2) = 0.75, d.RXB(2, 2) = 0.75;
    EXPECT_EQ(slab_0A4(),
              records({"PLATE SECTION TYPE", " 2               --NTS", " 4           -- ng", "BXF,BHXF",
                       zoned(" .2 ", " .25 "), "KTS= 1          ###############################################",
                       "LXB,RXB", " .12  .21  .3  .5  1 ", " .12  .21  .3  .5  1 ",
                       "KTS= 2          ###############################################", "LXB,RXB",
                       " .15  .21  .3  .5  1 ", " .12  .21  .3  .75  .75 "}));
    const std::string outline = cp936::decode(slab_002());
    EXPECT_EQ(outline.find("PLAT SECTION TYPE \r\n"), 0u);
    EXPECT_NE(outline.find(" 2       ---- 截面类型号 \r\n"), std::string::npos);
    // The bottom corners move in by 0.25 x 0.43; the bottom width is the last width pair's.
    EXPECT_NE(outline.find(".0000  -5.0000  -5.0000  -4.5000  -3.5000  -3.3925  3.3925  3.5000"), std::string::npos);
}

TEST_F(SlabFiles, ParameterFileReadsBack) {
    test::set_slab_types({.ng = 6, .BXF = .2, .BHXF = .25}, 2);
    StructureData& d = data();
    d.LXH(3, 2) = 0.333;
    d.RXB(1, 2) = 0.7, d.RXB(2, 2) = 0.8;
    const std::string path = folder / "A01.0A4";
    test::write_file(path, slab_0A4());
    test::set_slab_types({.ng = 2}, 2);
    vb::TextFiles& in = vb::program_files();
    in.open(path, vb::OpenMode::Input, kFile);
    in.line_input(kFile);
    std::string rest;
    int16_t nts = 0;
    in.input(kFile, nts, rest);
    read_0A4_PLAT(kFile);
    in.close(kFile);
    EXPECT_EQ(d.NG, 6);
    EXPECT_DOUBLE_EQ(d.BXF, .2);
    EXPECT_DOUBLE_EQ(d.BHXF, .25);
    EXPECT_DOUBLE_EQ(d.LXH(3, 2), .333);
    EXPECT_DOUBLE_EQ(d.RXB(1, 2), .7);
    EXPECT_DOUBLE_EQ(d.RXB(2, 2), .8);
    EXPECT_DOUBLE_EQ(d.LXB(2, 1), 1);
}

TEST_F(SlabFiles, ParameterFileThatCannotServeIsRefused) {
    const std::string head = "PLATE SECTION TYPE\r\n 1              --NTS\r\n";
    const std::string rest = "BXF,BHXF\r\n 0             0 \r\nKTS= 1\r\nLXB,RXB\r\n .12  .21  .3  .5  1 \r\n";
    const std::vector<std::string> files = {
        head + " 1           -- ng\r\n" + rest + " .12  .21  .3  .5  1 \r\n",   // one girder
        head + " 22           -- ng\r\n" + rest + " .12  .21  .3  .5  1 \r\n",  // more than 21
        head + " 3           -- ng\r\n" + rest,                                   // ends early
        head + " 3           -- ng\r\n" + rest + " .12  .21  .3  .5  1 \r\nKTS= 2\r\n",  // goes on after the last type
        head + " 3           -- ng\r\n" + rest + " .12  .21  .3 \r\n",              // a cantilever record of three
        head + " 3.4           -- ng\r\n" + rest + " .12  .21  .3  .5  1 \r\n",  // a girder count with a fraction
        // Values the slab forms refuse: an exposed web 11 m wide, a cantilever 6 m thick.
        head + " 3           -- ng\r\nBXF,BHXF\r\n 11             0 \r\nKTS= 1\r\nLXB,RXB\r\n .12  .21  .3  .5  1 \r\n .12  .21  .3  .5  1 \r\n",
        head + " 3           -- ng\r\n" + rest + " 6  .21  .3  .5  1 \r\n",
    };
    for (const std::string& bytes : files) {
        test::set_slab_types({}, 1);
        const std::string path = folder / "A01.0A4";
        test::write_file(path, bytes);
        vb::TextFiles& in = vb::program_files();
        in.open(path, vb::OpenMode::Input, kFile);
        in.line_input(kFile);
        std::string r;
        int16_t nts = 0;
        in.input(kFile, nts, r);
        EXPECT_THROW(read_0A4_PLAT(kFile), vb::FileError) << bytes;
        in.close(kFile);
    }
}

}  // namespace
}  // namespace qorvi
