// The elevation file: reading rows 1 to 15 back into the form's data, writing the whole file
// through a temporary file, and the refusals of damaged files and failed writes.
#include "structure_input/girder_line/elevation/elevation_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "structure_input/core/test_support.h"
#include "structure_input/girder_line/elevation/element_division.h"
#include "structure_input/girder_line/elevation/girder_depth.h"

namespace qorvi {
namespace {

namespace fs = std::filesystem;

std::string testdata(const std::string& name) {
    return std::string(SUITE_SOURCE_DIR) + "/structure_input/girder_line/elevation/testdata/" + name;
}

class ElevationFile : public ::testing::Test {
protected:
    ElevationFile() {
        StructureData& d = data();
        d.ProjectFolder = folder.path();
        d.MainName = "A01";
        open_elevation_data(e);
    }
    bool read(const std::string& name) { return read_elevation_file(e, testdata(name)); }
    // What the form computes from the data it read before "返回" writes the file.
    void confirm_everything() {
        const StructureData& d = data();
        static const char* const names[] = {kConstantLaw, kPolylineLaw, kParabolaLaw};
        e.BottomShapeName = names[e.BottomShape];
        e.LTOTAL = Z_PRESENT(d.NSPAN + 1);
        if (e.BottomShape == 0)
            for (int i = 2; i <= d.NSPAN + 1; ++i) e.HSUP(i) = e.HSUP(1);
        if (e.BottomShape == 1) {
            double x = 0;
            for (int i = 1; i < e.NTURN; ++i) {
                const double spacing = e.XTURN(i);
                e.XTURN(i) = x;
                x += spacing;
            }
            e.XTURN(e.NTURN) = x;
            polyline_support_depths(e);
        }
        if (e.BottomShape == 2) {
            ASSERT_TRUE(parabola_parameters(e));
        }
        for (int k = 1; k <= d.NSPAN; ++k) span_node_depths(e, k);
        bridge_totals(e);
    }

    files::TempFolder folder{"elevation_file"};
    ElevationData e;
    test::MessageCapture messages;
};

TEST_F(ElevationFile, ReadsBackWhatTheFormWrote) {
    const StructureData& d = data();
    ASSERT_TRUE(read("parabola.0A1"));
    EXPECT_EQ(d.NSPAN, 12);
    EXPECT_EQ(d.M, 48);
    EXPECT_EQ(d.NHG, 1);
    EXPECT_EQ(e.BottomShape, 2);
    EXPECT_EQ(e.HSUP(13), 1.2);
    EXPECT_EQ(e.HMIN(12), 1);  // the smallest depths and the power run over two records
    EXPECT_EQ(e.XI, 2);
    EXPECT_EQ(e.mk(12), 4);
    EXPECT_EQ(e.LLSPAN(4, 12), 2.5);
    EXPECT_EQ(d.nmhg(1), 1);
    EXPECT_EQ(d.bmhg(1, 1), 0.2);
    EXPECT_EQ(d.smhg(1, 1), 3);
    EXPECT_EQ(d.nodemhg(1, 1), 3);
    EXPECT_EQ(e.StoredDiaphragm(1, 1), 1);

    ASSERT_TRUE(read("polyline.0A1"));
    EXPECT_EQ(e.NTURN, 12);
    EXPECT_EQ(e.XTURN(11), 20);  // spacings until the polyline is confirmed
    EXPECT_EQ(e.HTURN(12), 1.5);
    EXPECT_EQ(e.TransPlatWidth(12), 1.2);

    ASSERT_TRUE(read("constant.0A1"));
    EXPECT_EQ(e.HSUP(1), 2);
    EXPECT_EQ(e.LLSPAN(1, 2), 1.0002);
    EXPECT_EQ(d.nmhg(3), 2);
    EXPECT_EQ(d.smhg(3, 2), 20);
    EXPECT_TRUE(messages.take().empty());
}

TEST_F(ElevationFile, SmallestDepthsWithoutThePowerMeanASquareParabola) {
    std::string file = test::read_file(testdata("parabola.0A1"));
    const std::string with_power = "1.0000  1.0000  2.0000  \r\n";
    ASSERT_NE(file.find(with_power), std::string::npos);
    file.replace(file.find(with_power), with_power.size(), "1.0000  1.0000  \r\n");
    test::write_file(folder / "old.0A1", file);
    e.XI = 1.5;
    ASSERT_TRUE(read_elevation_file(e, folder / "old.0A1"));
    EXPECT_EQ(e.XI, 2);
    EXPECT_EQ(e.HMIN(12), 1);
}

TEST_F(ElevationFile, WritesEachLawByteForByte) {
    for (const char* name : {"constant.0A1", "polyline.0A1", "parabola.0A1", "two_points.0A1"}) {
        open_elevation_data(e);
        ASSERT_TRUE(read(name)) << name;
        confirm_everything();
        ASSERT_TRUE(write_elevation_file(e)) << name;
        EXPECT_EQ(test::read_file(folder / "A01.0A1"), test::read_file(testdata(name))) << name;
    }
    EXPECT_TRUE(messages.take().empty());
}

TEST_F(ElevationFile, TheFileIsReplacedWholeThroughATemporaryFile) {
    ASSERT_TRUE(read("constant.0A1"));
    confirm_everything();
    test::write_file(folder / "a01.0a1", std::string(100000, 'x'));  // an older, longer spelling
    ASSERT_TRUE(write_elevation_file(e));
    EXPECT_EQ(test::read_file(folder / "A01.0A1"), test::read_file(testdata("constant.0A1")));
    EXPECT_FALSE(fs::exists(folder / "a01.0a1"));
    EXPECT_FALSE(fs::exists(folder / "A01.0A1.tmp"));

    data().ProjectFolder = folder / "missing";
    EXPECT_FALSE(write_elevation_file(e));
    const std::vector<std::string> shown = messages.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(" 文件 " + (folder / "missing") + "/A01.0A1 无法写入："), std::string::npos) << shown[0];
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(ElevationFile, DamagedFilesAreRefused) {
    const std::string good = test::read_file(testdata("constant.0A1"));
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string too_many_spans = good;
    too_many_spans.replace(too_many_spans.find(" 3 "), 3, " 26");
    std::string unknown_law = good;
    unknown_law.replace(unknown_law.find("botton\r\n 0 "), 11, "botton\r\n 7 ");
    // The good file with one text replaced.
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string bytes = good;
        const size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
    };
    // 100 whole-metre depths, as many as the count says, of a 100 m girder line that has 101
    // whole-metre points (0 to 99, and its end): the girder depth file would be a row short.
    std::string short_count = with(" 101 \r\n(HH_M", " 100 \r\n(HH_M");
    const std::string last_depth = "2.0000  \r\nEND0A1";
    short_count.replace(short_count.rfind(last_depth), last_depth.size(), "END0A1");
    const Case cases[] = {
        {"ends early", good.substr(0, good.find("(ll(i)"))},
        {"a whole-metre count of another girder line", short_count},
        {"too many spans", too_many_spans},
        {"unknown law", unknown_law},
        {"not a number", "nspan,M,NHG:\r\n x \r\n"},
        {"a fraction of spans", with(" 3             20", " 3.4           20")},
        {"a fraction of elements in a span", with(" 6  8  6 ", " 6  8.2  6 ")},
        {"text in a depth", with("2.0000  \r\nIHH_M", "2.0q00  \r\nIHH_M")},
        {"a fifth value in a record of four", with("1.5000  2.0000  2.0000  1.5000  ", "1.5000  2.0000  2.0000  1.5000  1.0  ")},
        {"a negative span", with("30.0000  40.0000", "-30.0000  40.0000")},
        {"a depth of 25 m", with("botton\r\n 0 \r\n 2 ", "botton\r\n 0 \r\n 25 ")},
        {"element lengths longer than their span", with("1.0000  7.0000  7.0000", "9.0000  7.0000  7.0000")},
        {"a record after the end", good + " 1 \r\n"},
    };
    for (const Case& c : cases) {
        test::write_file(folder / "bad.0A1", c.bytes);
        EXPECT_FALSE(read_elevation_file(e, folder / "bad.0A1")) << c.name;
        const std::vector<std::string> shown = messages.take();
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_NE(shown[0].find("的数据不完整或有误，无法读入"), std::string::npos) << shown[0];
    }
}

}  // namespace
}  // namespace qorvi
