// The T files: .0A4 written and read back under both construction methods, files that do not
// fit refused, and .002 of a precast bridge line by line with its trailer and the cut girders.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text/codepage.h"
#include "runtime/text/textfile.h"
#include "structure_input/box_section/box_files.h"
#include "structure_input/core/test_support.h"
#include "structure_input/t_section/t_files.h"
#include "structure_input/t_section/t_test_support.h"

namespace qorvi {
namespace {

constexpr int kFile = 41;

std::vector<std::string> text_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(cp936::decode(bytes));
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
    return lines;
}

class TFiles : public ::testing::Test {
protected:
    template <class Write>
    std::string written(Write write) {
        vb::program_files().open(path, vb::OpenMode::Output, kFile);
        write();
        vb::program_files().close(kFile);
        return test::read_file(path);
    }
    std::string t_0A4(int16_t OPT4, int16_t ng) {
        return written([&] {
            write_0A4_head("TTT SECTION TYPE", data().NTS, ng, kFile);
            write_0A4_TTT_body(OPT4, ng, kFile);
        });
    }
    // Reads the file back from record 4 on; the message of a refusal, or "".
    std::string read_back(int16_t OPT4, int16_t ng) {
        vb::TextFiles& in = vb::program_files();
        in.open(path, vb::OpenMode::Input, kFile);
        std::string refusal;
        try {
            for (int i = 0; i < 3; ++i) in.line_input(kFile);
            read_0A4_TTT(OPT4, ng, kFile);
        } catch (const vb::FileError& e) {
            refusal = e.what();
        }
        in.close(kFile);
        return refusal;
    }

    test::MessageCapture messages;
    files::TempFolder folder{"t_files"};
    std::string path = folder / "file";
};

TEST_F(TFiles, ParameterFileOfBothMethodsReadsBack) {
    StructureData& d = data();
    for (int16_t OPT4 : {kCastInPlace, kPrecast}) {
        SCOPED_TRACE(OPT4);
        TLayout t;
        test::set_t_types({.ng = 12, .TW = {.3, .2, .2, .2, .2, .2, .2, .2, .2, .2, .2, .3}}, t, 2);
        d.THJY1 = 0.055, d.HL31 = 0.45, d.B_cast0 = 1.25, d.LXB(2, 2) = 0.65;
        const std::vector<std::string> lines = text_lines(t_0A4(OPT4, 12));
        const size_t head = OPT4 == kPrecast ? 17 : 5;
        ASSERT_EQ(lines.size(), head + 2 * (4 + 6 * 3));
        EXPECT_EQ(lines[2], " 12           -- ng");
        if (OPT4 == kPrecast) {
            EXPECT_EQ(lines[4], " .1  .2  .45  .7  .7 ");
            EXPECT_EQ(lines[14], " 1.5  1.5  1.5  1.5  1.25 ");
            EXPECT_EQ(lines[16], " .13 " + std::string(9, ' ') + " .13 ");
        } else {
            EXPECT_EQ(lines[3], "TBJY1,THJY1,TBJY2,THJY2, BBJY, BHJY");
            EXPECT_EQ(lines[4], " .4  .055  .2  .055  .13  .13 ");
        }
        EXPECT_EQ(lines[head], "KTS= 1          ###############################################");
        EXPECT_EQ(lines[head + 5], ".1600  .1600  .1600  .1600  .1600  .1600  .1600  .1600  .1600  .1600  ");
        EXPECT_EQ(lines[head + 6], ".1600  ");
        EXPECT_EQ(lines[head + 9], ".2000  .3000  ");
        // Everything written comes back.
        const std::string stored = t_0A4(OPT4, 12);
        size_t_plates(2);
        d.THJY1 = d.HL31 = d.B_cast0 = d.BBJY = 0;
        EXPECT_EQ(read_back(OPT4, 12), "");
        EXPECT_EQ(t_0A4(OPT4, 12), stored);
    }
}

// A file of the other method, one that ends early or one that goes on after the last block is
// refused, not read in part.
TEST_F(TFiles, ParameterFileThatDoesNotFitIsRefused) {
    struct Case {
        const char* name;
        int16_t written, read;
        size_t cut;  // bytes dropped at the end
        std::string refusal;
        std::string added = "";  // records put after the end
        std::pair<std::string, std::string> first_value_after = {};  // label, the first value behind it
    };
    const std::vector<Case> cases = {
        {"cast in place read as precast", kCastInPlace, kPrecast, 0, " 文件不是按单片预制、拼装法施工写的"},
        {"precast read as cast in place", kPrecast, kCastInPlace, 0, " 文件不是按整体现浇法施工写的"},
        {"a file that ends in the last block", kCastInPlace, kCastInPlace, 20, "*"},
        {"a precast file that goes on after the last block", kPrecast, kPrecast, 0, "截面参数文件第 50 个记录有误：最后一个记录之后还有数据",
         " 1 \r\n"},
        // Values the T forms refuse: a haunch of -9999999, a precast dimension of 21 m.
        {"a haunch of -9999999", kCastInPlace, kCastInPlace, 0, "截面参数文件第 5 个记录有误：加腋尺寸 -9999999 不在 0 至 5 之间", "",
         {"TBJY1,THJY1,TBJY2,THJY2, BBJY, BHJY", "-9999999"}},
        {"a precast dimension of 21 m", kPrecast, kPrecast, 0, "截面参数文件第 5 个记录有误：预制 T 梁尺寸 21 不在 0 至 20 之间", "",
         {"HL11, HL21, HL31, BL11, BL21", "21"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLayout t;
        test::set_t_types({.ng = 3}, t, 2);
        std::string bytes = t_0A4(c.written, 3);
        if (!c.first_value_after.first.empty()) {
            // The first value of the record after the label replaced.
            const size_t label = bytes.find(c.first_value_after.first + "\r\n");
            ASSERT_NE(label, std::string::npos);
            const size_t at = bytes.find_first_not_of(' ', label + c.first_value_after.first.size() + 2);
            bytes.replace(at, bytes.find(' ', at) - at, c.first_value_after.second);
        }
        test::write_file(path, bytes.substr(0, bytes.size() - c.cut) + c.added);
        const std::string refusal = read_back(c.read, 3);
        if (c.refusal == "*") {
            EXPECT_FALSE(refusal.empty());
        } else {
            EXPECT_EQ(refusal, c.refusal);
        }
    }
}

// A girder count outside 2 to 24 is refused before a record is read, by either reader of the
// file (the T form and the end of input).
TEST_F(TFiles, GirderCountOutsideItsRangeIsRefused) {
    TLayout t;
    test::set_t_types({.ng = 3}, t, 2);
    test::write_file(path, t_0A4(kCastInPlace, 3));
    EXPECT_EQ(read_back(kCastInPlace, 1), " T 梁个数 1 不在 2 至 24 之间");
    EXPECT_EQ(read_back(kCastInPlace, 25), " T 梁个数 25 不在 2 至 24 之间");
    EXPECT_EQ(read_back(kCastInPlace, 3), "");
}

// Two precast girders: the contour, the derived lists, the width table, the trailer and the
// girder outlines cut at precast edges inside the left flange, inside the right flange's inner
// segment, at the old tip and beyond it.
TEST_F(TFiles, PrecastOutlineFile) {
    StructureData& d = data();
    TLayout t;
    test::set_t_types({.ng = 2}, t);
    d.BL_cast1 = 1.2, d.BR_cast1 = 0.3, d.BL_cast2 = 1.5, d.BR_cast2 = 1.8;
    const std::string bytes = written([&] {
        vb::program_files().print(kFile, {"TTT SECTION TYPE"});
        XWWHWW(1, true, t);
        XYTTTT0(1, t);
        write_002_TTT(1, kPrecast, t, kFile);
        write_002_TTT_trailer(kPrecast, kFile);
        write_002_precast_girders(t, kFile);
    });
    const std::string z7(7, ' ');
    const std::vector<std::string> expected = {
        "TTT SECTION TYPE",
        "",
        std::string(60, '#'),
        " 1       ---- 截面类型号 ",
        " 28       ---- 截面外轮廓节点数",
        "截面外轮廓节点的 X 坐标：",
        ".0000  -6.0000  -6.0000  -5.3000  -4.6000  -4.6000  -4.7500  -4.7500  -4.2500  -4.2500  ",
        "-4.4000  -4.4000  -3.7000  -3.0000  3.0000  3.7000  4.4000  4.4000  4.2500  4.2500  ",
        "4.7500  4.7500  4.6000  4.6000  5.3000  6.0000  6.0000  .0000  ",
        "截面外轮廓节点的 Y 坐标：",
        ".0000  .0000  .1000  .2000  .4000  1.3500  1.5000  1.8000  1.8000  1.5000  ",
        "1.3500  .4000  .2000  .1000  .1000  .2000  .4000  1.3500  1.5000  1.8000  ",
        "1.8000  1.5000  1.3500  .4000  .2000  .1000  .0000  .0000  ",
        "腹板中心线与顶面线交点XL1:",
        "-4.5000  4.5000  ",
        "腹板中心线与顶面线交点YL1:",
        ".0000  .0000  ",
        "腹板中心线与底面线交点XL2:",
        "-4.5000  4.5000  ",
        "腹板中心线与底面线交点YL2:",
        "1.8000  1.8000  ",
        "顶板中心线 ng + 2 个点 XT():",
        "-6.0000  -4.5000  4.5000  6.0000  ",
        "顶板中心线 ng + 2 个点 YT():",
        ".0699  .0699  .0699  .0699  ",
        "底板中心线 ng 个点 XB():",
        "-4.5000  4.5000  ",
        "底板中心线 ng 个点 YB()::",
        "1.8000  1.8000  ",
        "*================*",
        "-6.0                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)",
        "5.5                BL-------左路缘与道路中心之间的宽度",
        "5.5                BR-------右路缘与道路中心之间的宽度",
        " 3 个顶板宽：",
        "1.5000  9.0000  1.5000  ",
        " 3 个顶板厚：",
        ".2250  .1398  .2250  ",
        " 1 个底板厚：",
        ".0000  ",
        " 2 个腹板竖直高：",
        "1.7301  1.7301  ",
        " 2 个腹板水平投影：",
        ".0000  .0000  ",
        " 2 个腹板厚：",
        ".2000  .2000  ",
        " 2 个梁全高：",
        "1.8000  1.8000  ",
        "  7     ------ 沿高度方向，梁宽变化点数 ",
        ".0000  " + z7 + "12.0000  ",
        ".1600  " + z7 + "12.0000  ",
        ".2000  " + z7 + "3.2000  ",
        ".4000  " + z7 + ".4000  ",
        "1.3500  " + std::string(6, ' ') + ".4000  ",
        "1.5000  " + std::string(6, ' ') + "1.0000  ",
        "1.8000  " + std::string(6, ' ') + "1.0000  ",
        "OPT4",
        " 0     opt4=0 ----单片 T 梁预制、拼装法施工   opt4=1 ---- T 梁整体现浇法施工",
        "各截面类型的各主梁的预制断面 x(16),y(16)",
        "截面类型  1 ",
        "j= 1 ",
        "-4.5000  -5.7000  -5.7000  -5.3000  -4.6000  -4.6000  -4.7500  -4.7500  -4.2500  -4.2500  ",
        "-4.4000  -4.4000  -4.2000  -4.2000  -4.2000  -4.5000  ",
        ".0000  .0000  .1429  .2000  .4000  1.3500  1.5000  1.8000  1.8000  1.5000  ",
        "1.3500  .4000  .3429  .3429  .0000  .0000  ",
        "j= 2 ",
        "4.5000  3.0000  3.0000  3.7000  4.4000  4.4000  4.2500  4.2500  4.7500  4.7500  ",
        "4.6000  4.6000  5.3000  6.3000  6.3000  4.5000  ",
        ".0000  .0000  .1000  .2000  .4000  1.3500  1.5000  1.8000  1.8000  1.5000  ",
        "1.3500  .4000  .2000  .1000  .0000  .0000  ",
    };
    const std::vector<std::string> lines = text_lines(bytes);
    for (size_t i = 0; i < std::max(lines.size(), expected.size()); ++i)
        EXPECT_EQ(i < lines.size() ? lines[i] : "<missing>", i < expected.size() ? expected[i] : "<extra>") << "line " << i + 1;
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
}

// A cast-in-place file ends with its trailer; a single girder's block divides by nothing.
TEST_F(TFiles, CastInPlaceTrailerAndSingleGirder) {
    TLayout t;
    test::set_t_types({.ng = 1}, t);
    const std::vector<std::string> lines = text_lines(written([&] {
        XYTTTT(1, t);
        write_002_TTT(1, kCastInPlace, t, kFile);
        write_002_TTT_trailer(kCastInPlace, kFile);
    }));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "OPT4");
    EXPECT_EQ(lines.back().substr(0, 10), " 1     opt");
    for (const std::string& line : lines) EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
    for (const std::string& line : lines) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

}  // namespace
}  // namespace qorvi
