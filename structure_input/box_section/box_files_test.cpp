// The files of the box section step written from set-up section types: .0A4 and .04A byte for
// byte, the .002 block of a single cell byte for byte and the blocks of three and four webs by
// their lines, the mean slab thicknesses against the areas of the cell outlines, and the
// reading back of .0A4.
#include "structure_input/box_section/box_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/text/codepage.h"
#include "runtime/text/textfile.h"
#include "structure_input/box_section/box_test_support.h"
#include "runtime/files/temp_folder.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

constexpr int kFile = 41;

using test::records;

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(cp936::decode(bytes));
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
    return lines;
}

class BoxFiles : public ::testing::Test {
protected:
    template <class Write>
    std::string written(Write write) {
        return test::written(folder / "file", kFile, write);
    }
    std::string box_0A4(const BoxLayout& box) {
        return written([&] {
            write_0A4_head("BOX SECTION TYPE", data().NTS, box.ng, kFile);
            write_0A4_BOX_body(box, kFile);
        });
    }
    std::string box_002(BoxLayout& box) {
        return written([&] {
            write_002_head_BOX(box, kFile);
            BoxBlock block;
            for (int16_t k = 1; k <= data().NTS; ++k) {
                EXPECT_TRUE(box_outline(k, box));
                EXPECT_TRUE(box_block(k, box, block));
                write_002_BOX(k, box, block, kFile);
            }
        });
    }

    test::MessageCapture messages;
    files::TempFolder folder{"box_files"};
};

const std::string kHaunches = " .6  .15  .4  .15  .4  .15 " + std::string(1, ' ') + " 0 " + std::string(11, ' ') + " 0 ";
const std::string kTypeHead = "         ###############################################";

TEST_F(BoxFiles, ParameterFileOfTwoThreeAndFourWebs) {
    struct Case {
        test::BoxCase box;
        int16_t NTS;
        std::vector<std::string> body;  // after the haunch record, per type alike
        std::vector<std::string> flags;
    };
    const std::vector<std::string> cantilevers = {"LXB,RXB", " .15  .3  .45  1  1 ", " .15  .3  .45  1  1 "};
    const Case cases[] = {
        {{.ng = 2, .XWW = {8}},
         1,
         {"(T1(I,KS),I=1,NG-1)", ".2500  ", "(T2(I,KS),I=1,NG-1)", ".2200  ", "(TW(I,KS),I=1,NG)", ".5000  .5000  ",
          "(XWW(I,KS),I=1,NG-1)", "8.0000  "},
         {" 0 "}},
        {{.ng = 3, .XWW = {4, 4}},
         2,
         {"(T1(I,KS),I=1,NG-1)", ".2500  .2500  ", "(T2(I,KS),I=1,NG-1)", ".2200  .2200  ", "(TW(I,KS),I=1,NG)",
          ".5000  .5000  .5000  ", "(XWW(I,KS),I=1,NG-1)", "4.0000  4.0000  "},
         {" 0  0 "}},
        {{.ng = 4, .open = {0, 1, 0}, .XWW = {3, 2, 3}},
         1,
         {"(T1(I,KS),I=1,NG-1)", ".2500  .2500  .2500  ", "(T2(I,KS),I=1,NG-1)", ".2200  .0000  .2200  ",
          "(TW(I,KS),I=1,NG)", ".5000  .5000  .5000  .5000  ", "(XWW(I,KS),I=1,NG-1)", "3.0000  2.0000  3.0000  "},
         {" 0  1  0 "}},
    };
    for (const Case& c : cases) {
        BoxLayout box;
        test::set_box_types(c.box, box, c.NTS);
        std::vector<std::string> lines = {"BOX SECTION TYPE", " " + std::to_string(c.NTS) + "               --NTS",
                                          " " + std::to_string(c.box.ng) + "           -- ng"};
        lines.insert(lines.end(), c.flags.begin(), c.flags.end());
        lines.insert(lines.end(), {"TBJY1,THJY1,TBJY2,THJY2,BBJY,BHJY,BXF,BHXF", kHaunches});
        for (int k = 1; k <= c.NTS; ++k) {
            lines.push_back("KTS= " + std::to_string(k) + " " + kTypeHead);
            lines.insert(lines.end(), cantilevers.begin(), cantilevers.end());
            lines.insert(lines.end(), c.body.begin(), c.body.end());
        }
        EXPECT_EQ(box_0A4(box), records(lines)) << c.box.ng;
    }
}

TEST_F(BoxFiles, TypeArrayFile) {
    BoxLayout box;
    test::set_box_types({.ng = 2, .IILS = 0.015}, box, 2);
    data().HHS(2) = 2.5;
    std::vector<std::string> lines = {" 2 " + std::string(11, ' ') + "    --- NTS"};
    const char* values[12] = {"2.0000  2.5000  ", "6.0000  6.0000  ", "6.0000  6.0000  ", ".0150  .0150  ",
                              ".0000  .0000  ",   "2.0000  2.0000  ", "2.0000  2.0000  ", ".2500  .2500  ",
                              ".2200  .2200  ",   "5.5000  5.5000  ", "5.5000  5.5000  ", ".5000  .5000  "};
    for (int i = 0; i < kSectionArrayCount; ++i) lines.insert(lines.end(), {section_array_name(i), values[i]});
    const std::string bytes = written([] { write_04A(kFile); });
    EXPECT_EQ(bytes, records(lines));

    // Read back it matches the laws; a change above 0.001 in any entry does not.
    struct Change {
        double HHS2;
        bool matches;
    };
    for (const Change& change : {Change{2.5, true}, Change{2.5009, true}, Change{2.5011, false}}) {
        data().HHS(2) = change.HHS2;
        vb::program_files().open(folder / "file", vb::OpenMode::Input, kFile);
        EXPECT_EQ(read_04A_matches(kFile), change.matches) << change.HHS2;
        vb::program_files().close(kFile);
    }
    // A law the section law form does not take is no law of another project: the file is
    // refused, naming the record, whether or not it matches.
    for (const auto& [array, value, said] : {std::tuple{"HHS", "-9999999  2.5000  ", "HHS -9999999 不在 0 至 100 之间"},
                                              std::tuple{"IILS", "1.5  .0150  ", "IILS 1.5 不在 -1 至 1 之间"}}) {
        std::vector<std::string> spoiled = lines;
        *(std::find(spoiled.begin(), spoiled.end(), array) + 1) = value;
        test::write_file(folder / "file", records(spoiled));
        vb::program_files().open(folder / "file", vb::OpenMode::Input, kFile);
        try {
            read_04A_matches(kFile);
            ADD_FAILURE() << array;
        } catch (const vb::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(said), std::string::npos) << e.what();
        }
        vb::program_files().close(kFile);
    }
}

TEST_F(BoxFiles, ParameterFileReadsBackWhatWasWritten) {
    BoxLayout box;
    test::BoxCase c{.ng = 12, .open = {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, .BILS = 20, .BIRS = 20, .XBLS = 2.5, .XBRS = 2.5};
    test::set_box_types(c, box, 2);
    data().TW(11, 2) = 0.123456789;
    data().RXB(1, 2) = 1.0625;
    data().BHXF = 0.0625;
    const std::string bytes = box_0A4(box);
    // Eleven flags take two records; twelve web thicknesses a record of ten and one of two.
    const std::vector<std::string> lines = lines_of(bytes);
    EXPECT_EQ(lines[3], " 0  0  1  0  0  0  0  1  0  0 ");
    EXPECT_EQ(lines[4], " 0 ");

    StructureData& d = data();
    const RealTable T2 = d.T2, TW = d.TW, XWW = d.XWW, RXB = d.RXB;
    for (RealTable* t : {&d.T1, &d.T2, &d.TW, &d.XWW, &d.RXB}) t->redim(1, t->ubound(1), 1, 2);
    d.BHXF = 0;
    BoxLayout read;
    vb::program_files().open(folder / "file", vb::OpenMode::Input, kFile);
    vb::program_files().line_input(kFile);
    vb::program_files().line_input(kFile);
    read_box_parameters(read, kFile);
    vb::program_files().close(kFile);
    EXPECT_EQ(read.ng, 12);
    EXPECT_EQ(read.NOPEN, 2);
    EXPECT_EQ(read.NOUT, 27);
    EXPECT_EQ(read.KOPEN(8), 1);
    EXPECT_EQ(d.BHXF, 0.0625);
    EXPECT_EQ(d.RXB(1, 2), RXB(1, 2));
    EXPECT_NEAR(d.TW(11, 2), 0.1235, 1e-12);  // the list keeps four decimals
    for (int j = 1; j <= 11; ++j) {
        EXPECT_EQ(d.T2(j, 2), T2(j, 2)) << j;
        EXPECT_NEAR(d.XWW(j, 2), XWW(j, 2), 0.00005) << j;
    }
}

// A parameter file is read record by record to its end: a record added after the last type, one
// dropped or one of another type is refused with the record named, not read in part.
TEST_F(BoxFiles, ParameterFileNotAsWrittenIsRefused) {
    BoxLayout box;
    test::set_box_types({.ng = 3}, box, 2);
    const std::vector<std::string> lines = lines_of(box_0A4(box));
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> spoil;
        std::string told;
    };
    const auto at = [&lines](const std::string& record) {
        return static_cast<std::ptrdiff_t>(std::find(lines.begin(), lines.end(), record) - lines.begin());
    };
    const std::string second = "KTS= 2          ###############################################";
    const std::vector<Case> cases = {
        {"a record after the last type", [](std::vector<std::string>& l) { l.push_back(" 7 "); }, "最后一个记录之后还有数据"},
        {"the haunch label dropped", [&](std::vector<std::string>& l) { l.erase(l.begin() + at("TBJY1,THJY1,TBJY2,THJY2,BBJY,BHJY,BXF,BHXF")); },
         "第 5 个记录有误"},
        {"type 2 written as type 3", [&](std::vector<std::string>& l) { l[static_cast<size_t>(at(second))] = "KTS= 3"; }, "截面类型号"},
        {"a cantilever record of four values", [&](std::vector<std::string>& l) { l[static_cast<size_t>(at(second) + 2)] = " .1  .2  .3  .4 "; },
         "数据个数不对"},
        {"one web", [](std::vector<std::string>& l) { l[2] = " 1           -- ng"; }, "第 3 个记录有误：腹板个数 1 不在 2 至 20 之间"},
        {"21 webs", [](std::vector<std::string>& l) { l[2] = " 21           -- ng"; }, "第 3 个记录有误：腹板个数 21 不在 2 至 20 之间"},
        // Values the box forms refuse.
        {"a web count with a fraction", [](std::vector<std::string>& l) { l[2] = " 3.4           -- ng"; }, "腹板个数 3.4 不在 2 至 20 之间"},
        {"an open-gap flag of 2", [](std::vector<std::string>& l) { l[3] = " 2  0 "; }, "第 4 个记录有误：无底板标志 2 不在 0 至 1 之间"},
        {"a haunch of -9999999", [&](std::vector<std::string>& l) { l[static_cast<size_t>(at("TBJY1,THJY1,TBJY2,THJY2,BBJY,BHJY,BXF,BHXF") + 1)] = "-9999999  .15  .4  .15  .4  .15  0  0"; },
         "第 6 个记录有误：加腋尺寸 -9999999 不在 0 至 5 之间"},
        {"an exposed web 11 m wide", [&](std::vector<std::string>& l) { l[static_cast<size_t>(at("TBJY1,THJY1,TBJY2,THJY2,BBJY,BHJY,BXF,BHXF") + 1)] = ".6  .15  .4  .15  .4  .15  11  0"; },
         "外露腹板水平投影 11 不在 0 至 10 之间"},
        {"a cantilever 6 m thick", [&](std::vector<std::string>& l) { l[static_cast<size_t>(at(second) + 2)] = " 6  .2  .3  .4  .5 "; },
         "悬臂厚度 6 不在 0 至 5 之间"},
        {"a web of -.3 m", [&](std::vector<std::string>& l) { l[static_cast<size_t>(at("(TW(I,KS),I=1,NG)") + 1)] = "-.3  .3  .3 "; },
         "腹板厚度 -.3 不在 0 至 5 之间"},
        {"a bottom slab 200 m wide", [&](std::vector<std::string>& l) { l[static_cast<size_t>(at("(XWW(I,KS),I=1,NG-1)") + 1)] = "200  2 "; },
         "底板宽度 200 不在 0 至 100 之间"},
    };
    ASSERT_LT(at(second), static_cast<std::ptrdiff_t>(lines.size()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> spoiled = lines;
        c.spoil(spoiled);
        test::write_file(folder / "file", test::records(spoiled));
        vb::TextFiles& in = vb::program_files();
        in.open(folder / "file", vb::OpenMode::Input, kFile);
        in.line_input(kFile);
        in.line_input(kFile);
        std::string refusal;
        try {
            BoxLayout read;
            read_box_parameters(read, kFile);
        } catch (const vb::FileError& e) {
            refusal = e.what();
        }
        in.close(kFile);
        EXPECT_NE(refusal.find("截面参数文件"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.told), std::string::npos) << refusal;
    }
}

TEST_F(BoxFiles, OutlineFileOfOneCell) {
    BoxLayout box;
    test::set_box_types({.ng = 2, .XWW = {8}}, box);
    const std::string zone12(12, ' ');
    const std::vector<std::string> lines = {
        "BOX SECTION TYPE ",
        " 0 ",
        std::string(60, '#'),
        " 1       ---- 截面类型号 ",
        " 12       ---- 截面外轮廓节点数",
        "截面外轮廓节点的 X 坐标：",
        ".0000  -6.0000  -6.0000  -5.0000  -4.0000  -4.0000  4.0000  4.0000  5.0000  6.0000  ",
        "6.0000  .0000  ",
        "截面外轮廓节点的 Y 坐标：",
        ".0000  .0000  .1500  .3000  .4500  2.0000  2.0000  .4500  .3000  .1500  ",
        ".0000  .0000  ",
        " 1       ---- 截面内轮廓个数",
        "截面内轮廓 1 节点的 X 坐标：",
        "-3.1000  -3.5000  -3.5000  -3.1000  -2.5000  2.5000  3.1000  3.5000  3.5000  3.1000  ",
        "截面内轮廓 1 节点的 Y 坐标：",
        "1.7800  1.6300  .5500  .4000  .2500  .2500  .4000  .5500  1.6300  1.7800  ",
        "腹板中心线与顶面线交点XL1:",
        "-3.7500  3.7500  ",
        "腹板中心线与顶面线交点YL1:",
        ".0000  .0000  ",
        "腹板中心线与底面线交点XL2:",
        "-3.7500  3.7500  ",
        "腹板中心线与底面线交点YL2:",
        "2.0000  2.0000  ",
        "顶板中心线 ng + 2 个点 XT()",
        "-6.0000  -3.7500  3.7500  6.0000  ",
        "顶板中心线 ng + 2 个点 YT()",
        ".1443  .1443  .1443  .1443  ",
        "底板中心线 ng 个点 XB()",
        "-3.7500  3.7500  ",
        "底板中心线 ng 个点 YB()",
        "1.8857  1.8857  ",
        "*================*",
        "-6.0                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)",
        "5.5                BL-------左路缘与道路中心之间的宽度",
        "5.5                BR-------右路缘与道路中心之间的宽度",
        " 3 个顶板宽：",
        "2.2500  7.5000  2.2500  ",
        " 3 个顶板厚：",
        ".3000  .2886  .3000  ",
        " 1 个底板厚：",
        ".2286  ",
        " 2 个腹板竖直高：",
        "1.7414  1.7414  ",
        " 2 个腹板水平投影：",
        ".0000  .0000  ",
        " 2 个腹板厚：",
        ".5000  .5000  ",
        " 2 个梁全高：",
        "2.0000  2.0000  ",
        "  8     ------ 沿高度方向，梁宽变化点数 ",
        ".0" + zone12 + "12.0",
        ".25" + std::string(11, ' ') + "12.0",
        ".25" + std::string(11, ' ') + "6.0",
        ".55" + std::string(11, ' ') + "1.0",
        "1.63" + std::string(10, ' ') + "1.0",
        "1.78" + std::string(10, ' ') + "1.8",
        "1.78" + std::string(10, ' ') + "8.0",
        "2.0" + std::string(11, ' ') + "8.0",
    };
    EXPECT_EQ(box_002(box), records(lines));
    EXPECT_TRUE(messages.take().empty());
}

// Three webs (two cells, web 2 between them) and two boxes joined by the deck (the open gap's
// eight points, webs 2 and 3 placed from its faces, no bottom slab in it).
TEST_F(BoxFiles, OutlineFileOfThreeAndFourWebs) {
    struct Case {
        test::BoxCase box;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{.ng = 3, .XWW = {4, 4}},
         {"BOX SECTION TYPE ",
          " 0  0 ",
          "############################################################",
          " 1       ---- 截面类型号 ",
          " 12       ---- 截面外轮廓节点数",
          "截面外轮廓节点的 X 坐标：",
          ".0000  -6.0000  -6.0000  -5.0000  -4.0000  -4.0000  4.0000  4.0000  5.0000  6.0000  ",
          "6.0000  .0000  ",
          "截面外轮廓节点的 Y 坐标：",
          ".0000  .0000  .1500  .3000  .4500  2.0000  2.0000  .4500  .3000  .1500  ",
          ".0000  .0000  ",
          " 2       ---- 截面内轮廓个数",
          "截面内轮廓 1 节点的 X 坐标：",
          "-3.1000  -3.5000  -3.5000  -3.1000  -2.5000  -1.2500  -.6500  -.2500  -.2500  -.6500  ",
          "截面内轮廓 1 节点的 Y 坐标：",
          "1.7800  1.6300  .5500  .4000  .2500  .2500  .4000  .5500  1.6300  1.7800  ",
          "截面内轮廓 2 节点的 X 坐标：",
          ".6500  .2500  .2500  .6500  1.2500  2.5000  3.1000  3.5000  3.5000  3.1000  ",
          "截面内轮廓 2 节点的 Y 坐标：",
          "1.7800  1.6300  .5500  .4000  .2500  .2500  .4000  .5500  1.6300  1.7800  ",
          "腹板中心线与顶面线交点XL1:",
          "-3.7500  .0000  3.7500  ",
          "腹板中心线与顶面线交点YL1:",
          ".0000  .0000  .0000  ",
          "腹板中心线与底面线交点XL2:",
          "-3.7500  .0000  3.7500  ",
          "腹板中心线与底面线交点YL2:",
          "2.0000  2.0000  2.0000  ",
          "顶板中心线 ng + 2 个点 XT()",
          "-6.0000  -3.7500  .0000  3.7500  6.0000  ",
          "顶板中心线 ng + 2 个点 YT()",
          ".1665  .1665  .1665  .1665  .1665  ",
          "底板中心线 ng 个点 XB()",
          "-3.7500  .0000  3.7500  ",
          "底板中心线 ng 个点 YB()",
          "1.8808  1.8808  1.8808  ",
          "*================*",
          "-6.0                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)",
          "5.5                BL-------左路缘与道路中心之间的宽度",
          "5.5                BR-------右路缘与道路中心之间的宽度",
          " 4 个顶板宽：",
          "2.2500  3.7500  3.7500  2.2500  ",
          " 4 个顶板厚：",
          ".3000  .3331  .3331  .3000  ",
          " 2 个底板厚：",
          ".2385  .2385  ",
          " 3 个腹板竖直高：",
          "1.7142  1.7142  1.7142  ",
          " 3 个腹板水平投影：",
          ".0000  .0000  .0000  ",
          " 3 个腹板厚：",
          ".5000  .5000  .5000  ",
          " 3 个梁全高：",
          "2.0000  2.0000  2.0000  ",
          "  8     ------ 沿高度方向，梁宽变化点数 ",
          ".0" + std::string(12, ' ') + "12.0",
          ".25" + std::string(11, ' ') + "12.0",
          ".25" + std::string(11, ' ') + "8.0",
          ".55" + std::string(11, ' ') + "1.5",
          "1.63" + std::string(10, ' ') + "1.5",
          "1.78" + std::string(10, ' ') + "3.1",
          "1.78" + std::string(10, ' ') + "8.0",
          "2.0" + std::string(11, ' ') + "8.0"}},
        {{.ng = 4, .open = {0, 1, 0}, .XWW = {3, 2, 3}},
         {"BOX SECTION TYPE ",
          " 0  1  0 ",
          "############################################################",
          " 1       ---- 截面类型号 ",
          " 20       ---- 截面外轮廓节点数",
          "截面外轮廓节点的 X 坐标：",
          ".0000  -6.0000  -6.0000  -5.0000  -4.0000  -4.0000  -1.0000  -1.0000  -.6000  .0000  ",
          ".0000  .6000  1.0000  1.0000  4.0000  4.0000  5.0000  6.0000  6.0000  .0000  ",
          "截面外轮廓节点的 Y 坐标：",
          ".0000  .0000  .1500  .3000  .4500  2.0000  2.0000  .5500  .4000  .2500  ",
          ".2500  .4000  .5500  2.0000  2.0000  .4500  .3000  .1500  .0000  .0000  ",
          " 2       ---- 截面内轮廓个数",
          "截面内轮廓 1 节点的 X 坐标：",
          "-3.1000  -3.5000  -3.5000  -3.1000  -2.5000  -2.5000  -1.9000  -1.5000  -1.5000  -1.9000  ",
          "截面内轮廓 1 节点的 Y 坐标：",
          "1.7800  1.6300  .5500  .4000  .2500  .2500  .4000  .5500  1.6300  1.7800  ",
          "截面内轮廓 2 节点的 X 坐标：",
          "1.9000  1.5000  1.5000  1.9000  2.5000  2.5000  3.1000  3.5000  3.5000  3.1000  ",
          "截面内轮廓 2 节点的 Y 坐标：",
          "1.7800  1.6300  .5500  .4000  .2500  .2500  .4000  .5500  1.6300  1.7800  ",
          "腹板中心线与顶面线交点XL1:",
          "-3.7500  -1.2500  1.2500  3.7500  ",
          "腹板中心线与顶面线交点YL1:",
          ".0000  .0000  .0000  .0000  ",
          "腹板中心线与底面线交点XL2:",
          "-3.7500  -1.2500  1.2500  3.7500  ",
          "腹板中心线与底面线交点YL2:",
          "2.0000  2.0000  2.0000  2.0000  ",
          "顶板中心线 ng + 2 个点 XT()",
          "-6.0000  -3.7500  -1.2500  1.2500  3.7500  6.0000  ",
          "顶板中心线 ng + 2 个点 YT()",
          ".1925  .1925  .1925  .1925  .1925  .1925  ",
          "底板中心线 ng 个点 XB()",
          "-3.7500  -1.2500  1.2500  3.7500  ",
          "底板中心线 ng 个点 YB()",
          "1.8750  1.8750  1.8750  1.8750  ",
          "*================*",
          "-6.0                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)",
          "5.5                BL-------左路缘与道路中心之间的宽度",
          "5.5                BR-------右路缘与道路中心之间的宽度",
          " 5 个顶板宽：",
          "2.2500  2.5000  2.5000  2.5000  2.2500  ",
          " 5 个顶板厚：",
          ".3000  .3850  .3850  .3850  .3000  ",
          " 3 个底板厚：",
          ".2500  .0000  .2500  ",
          " 4 个腹板竖直高：",
          "1.6825  1.6825  1.6825  1.6825  ",
          " 4 个腹板水平投影：",
          ".0000  .0000  .0000  .0000  ",
          " 4 个腹板厚：",
          ".5000  .5000  .5000  .5000  ",
          " 4 个梁全高：",
          "2.0000  2.0000  2.0000  2.0000  ",
          "  8     ------ 沿高度方向，梁宽变化点数 ",
          ".0" + std::string(12, ' ') + "12.0",
          ".25" + std::string(11, ' ') + "12.0",
          ".25" + std::string(11, ' ') + "10.0",
          ".55" + std::string(11, ' ') + "2.0",
          "1.63" + std::string(10, ' ') + "2.0",
          "1.78" + std::string(10, ' ') + "3.6",
          "1.78" + std::string(10, ' ') + "6.0",
          "2.0" + std::string(11, ' ') + "6.0"}},
    };
    for (const Case& c : cases) {
        BoxLayout box;
        test::set_box_types(c.box, box);
        EXPECT_EQ(box_002(box), records(c.lines)) << c.box.ng << " webs";
        EXPECT_TRUE(messages.take().empty());
    }
}

// On a flat deck the mean top slab thickness of a cell is the area between the deck line and
// the cell points 3 to 8 over the clear width, and the mean bottom slab thickness the area
// between the bottom and points 2, 1, 10, 9; also where the haunches overlap.
TEST_F(BoxFiles, MeanSlabThicknessesAreTheAreasOfTheCell) {
    struct Case {
        double TBJY1, TBJY2, BBJY;
        double XWW;
    };
    const Case cases[] = {{0.6, 0.4, 0.4, 8}, {2, 2, 4, 8}, {1, 4, 0.4, 8}, {0.6, 0.4, 1.2, 3}, {0.6, 0.4, 0.4, 2.2}};
    for (const Case& c : cases) {
        BoxLayout box;
        test::set_box_types({.ng = 2, .BILS = 2 + c.XWW / 2, .BIRS = 2 + c.XWW / 2, .XWW = {c.XWW}}, box);
        StructureData& d = data();
        d.TBJY1 = c.TBJY1, d.TBJY2 = c.TBJY2, d.BBJY = c.BBJY;
        BoxBlock block;
        ASSERT_TRUE(box_outline(1, box));
        ASSERT_TRUE(box_block(1, box, block));
        auto area = [&](std::initializer_list<int> points, double level) {
            double a = 0;
            const int* p = points.begin();
            for (size_t i = 0; i + 1 < points.size(); ++i)
                a += (box.XIN(p[i + 1], 1) - box.XIN(p[i], 1)) *
                     (std::abs(box.YIN(p[i], 1) - level) + std::abs(box.YIN(p[i + 1], 1) - level)) / 2;
            return a;
        };
        const double q = box.XIN(8, 1) - box.XIN(3, 1);
        const double qb = box.XIN(9, 1) - box.XIN(2, 1);
        EXPECT_NEAR(block.t(2) * q, area({3, 4, 5, 6, 7, 8}, 0), 1e-6) << c.TBJY1 << " " << c.TBJY2;
        EXPECT_NEAR(block.tb(1) * qb, area({2, 1, 10, 9}, 2), 1e-6) << c.BBJY << " " << c.XWW;
    }
}

// A section whose lines do not meet gives no block.
TEST_F(BoxFiles, BlockOfAnImpossibleSectionIsRefused) {
    BoxLayout box;
    test::set_box_types({.ng = 2, .XWW = {8}}, box);
    ASSERT_TRUE(box_outline(1, box));
    // A deck edge that stands on the road centre: the top line is vertical.
    data().BILS(1) = 0;
    box.XOUT(2) = 0;
    box.YOUT(2) = 0;
    BoxBlock block;
    EXPECT_FALSE(box_block(1, box, block));
    EXPECT_FALSE(messages.take().empty());
}

}  // namespace
}  // namespace qorvi
