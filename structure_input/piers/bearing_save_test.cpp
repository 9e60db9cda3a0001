// The save of the pier and bearing input on a bridge of eleven spans whose twelve supports take
// every pier shape and every bearing kind: .0A9 and .001 byte for byte against their fixtures,
// read back by the pier file's reader, and every refusal leaving both files as they were.
#include "structure_input/piers/bearing_save.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/core/test_support.h"
#include "structure_input/piers/pier_file.h"

namespace qorvi {
namespace {

std::string fixture_path(const std::string& name) {
    return std::string(SUITE_SOURCE_DIR) + "/structure_input/piers/testdata/" + name;
}

struct Bearing {
    int16_t section;
    double eccentricity;
    int16_t across, along;  // free sliding
};

class BearingSave : public ::testing::Test {
protected:
    BearingSave() { bridge(); }
    // The twelve supports as the forms leave them.
    void bridge() {
        StructureData& d = data();
        d.ProjectFolder = folder.path();
        d.MainName = "A01";
        d.NSPAN = 11;
        d.M = 22;
        d.DesignCode = 0;
        d.MC = 40;
        d.MaxPierHeight = 12.5;
        size_support_arrays(12);
        d.isup.redim(1, 12);
        for (int16_t k = 1; k <= 12; ++k) d.isup(k) = static_cast<int16_t>(2 * k - 1);
        // shape, kind, PILEDATA(1..11), bearings, rubber size
        support(1, 0, 0, {1.6, 1.3, 1.1, 8, 0, 0, 1.4, 0, 0, 0, 0}, {{1, -1, 1, 0}, {1, 1, 0, 0}}, {.3, .2, .042});
        support(2, 1, 1, {2, 1.8, 1, 9, 0, 0, 1.5, 1.2, 1, .3, .25}, {{3, 0, 0, 1}}, {.35, 0, .05});
        support(3, 2, 2, {4.5, 3.5, 1.2, 8.8, 0, 0, 1.5, 1.2, 0, 0, -1},
                {{4, -1.5, 1, 1}, {5, -1.5, 0, 1}, {5, 1.5, 1, 1}}, {});
        support(4, 3, 3, {4, 3, 1.2, 8.8, 0, 0, 1.6, 1.3, 1, .3, 0}, {{7, 1, 1, 1}}, {.3, .3, .05});
        support(5, 4, 4, {4.5, 3.5, 4, 7, 2, 3, 1.5, 1.2, 0, 0, 10.5}, {{9, 0, 0, 0}}, {});
        support(6, 5, 0, {1.5, 2.5, 7.2, 1.2, 0, 0, 0, 0, 1, .3, 0}, {{11, -1.25, 0, 0}, {11, 1.25, 1, 0}},
                {.25, .2, .04});
        support(7, 6, 1, {1.4, 3, 7, 1, 0, 0, 1.1, 0, 0, 0, 0}, {{13, -1.5, 0, 0}, {13, 1.5, 1, 0}}, {.3, 0, .06});
        support(8, 7, 3, {3, 1.5, 0, 7.2, 0, 0, 0, 0, 0, 0, .5}, {}, {});
        d.PILE78CC(8, 1) = 4;
        d.PILE78CC(8, 2) = 6;
        support(9, 8, 2, {2, 1.2, 0, 6, 0, 0, 1.3, 0, 1, .2, 0}, {{17, -2.8, 0, 1}, {17, -2.2, 0, 1}, {17, 2.5, 1, 1}},
                {});
        d.PILE78CC(9, 1) = 5;
        support(10, 9, 0, {4, 1.5, 2.5, 7.2, 0, 0, 1.5, 0, 0, 0, 0}, {{19, -3, 0, 0}, {19, 3, 1, 0}}, {.4, .3, .07});
        support(11, 10, 1, {2, 1.4, 3, 7, 0, 0, 1.4, 1.1, 1, .3, 0}, {{21, 0, 0, 0}}, {.4, 0, .07});
        support(12, 11, 2, {}, {{23, -2, 0, 1}, {23, 2, 1, 1}}, {});
    }
    void support(int16_t k, int16_t shape, int16_t kind, std::vector<double> P, std::vector<Bearing> bearings,
                 std::vector<double> size) {
        StructureData& d = data();
        d.PILETYPE(k) = shape;
        for (size_t j = 0; j < P.size(); ++j) d.PILEDATA(k, static_cast<int>(j + 1)) = P[j];
        d.Edun(k) = d.PILEDATA(k, 11);
        d.BERINGTYPE(k) = kind;
        d.BERINGNUMBER(k) = static_cast<int16_t>(bearings.size());
        for (size_t j = 0; j < bearings.size(); ++j) {
            const int i = static_cast<int>(j + 1);
            d.BERINGSECTION(k, i) = bearings[j].section;
            d.BERINGECCENT(k, i) = bearings[j].eccentricity;
            d.BERINGSLIDE(k, i, 1) = bearings[j].across;
            d.BERINGSLIDE(k, i, 2) = bearings[j].along;
        }
        for (size_t j = 0; j < size.size(); ++j) d.BERINGABH(k, static_cast<int>(j + 1)) = size[j];
    }
    std::string file(const std::string& ext) const { return test::read_file(folder.path() + "/A01" + ext); }
    // The fixture, written anew from the files of the run when SUITE_REGENERATE is set.
    std::string expected(const std::string& name, const std::string& got) const {
        if (std::getenv("SUITE_REGENERATE")) test::write_file(fixture_path(name), got);
        return test::read_file(fixture_path(name));
    }

    test::MessageCapture messages;
    files::TempFolder folder{"bearing_save"};
};

TEST_F(BearingSave, EveryShapeAndKindByteForByte) {
    ASSERT_TRUE(save_pier_files());
    // Only the warning on the intermediate supports, whose bearings all slide across: none here.
    EXPECT_EQ(messages.take(), std::vector<std::string>{});
    EXPECT_EQ(file(".0A9"), expected("every_shape.0A9", file(".0A9")));
    EXPECT_EQ(file(".001"), expected("every_shape.001", file(".001")));
    EXPECT_NE(file(".000").find("===000===0A9"), std::string::npos);
    const std::string pier_elements = cp936::decode(file(".001"));
    // The fixed three-column pier: a bearing at each column centre, measured from their mean.
    EXPECT_NE(pier_elements.find("-4.6667  -.6667  5.3333  \r\n"), std::string::npos);
    EXPECT_NE(pier_elements.find("\r\n墩台  12   " + std::string(39, '=') + "\r\n"), std::string::npos);
    // The file reads back as it was written.
    StructureData& d = data();
    const double eccentricity = d.BERINGECCENT(9, 3);
    d.BERINGECCENT(9, 3) = 0;
    read_0A9(7);
    EXPECT_EQ(d.PierFileSupports, 12);
    EXPECT_EQ(d.BERINGECCENT(9, 3), eccentricity);
    EXPECT_EQ(d.BERINGNUMBER(8), 3);
    EXPECT_EQ(d.BERINGNUMBER(5), 0);
    EXPECT_EQ(d.PILE_BERING_78(9, 1, 2), 2);
    EXPECT_EQ(d.PILE_BERING_78(9, 2, 1), 3);
}

// A one-column pier of shape 7 or 8 gets no column-bearing relation in .001, which its
// readers only look for from two columns on; the relation of a column is cleared beyond the
// bearings it carries now.
TEST_F(BearingSave, OneColumnAndTheRelation) {
    StructureData& d = data();
    d.PILEDATA(9, 1) = 1;
    d.PILE_BERING_78(9, 1, 4) = 7;
    ASSERT_TRUE(save_pier_files());
    const std::string pier_elements = cp936::decode(file(".001"));
    const size_t from = pier_elements.find("墩台  9 "), to = pier_elements.find("墩台  10 ");
    ASSERT_LT(from, to);
    const std::string block = pier_elements.substr(from, to - from);
    EXPECT_NE(block.find(" 1 " + std::string(11, ' ') + "    ---- 墩台独立柱的个数\r\n墩台各独立柱相对墩台中心的偏心距： \r\n.0000  \r\n"),
              std::string::npos)
        << block;
    EXPECT_EQ(block.find("各独立柱与支座关系"), std::string::npos);
    EXPECT_EQ(d.PILE_BERING_78(9, 1, 4), 0);
}

// Every refusal says why and leaves both files and the bundle as they were.
TEST_F(BearingSave, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(StructureData&)> change;
        std::string message;
    };
    const std::string longitudinal = "请检查全桥的支座是否全部顺桥向自由滑动\\n全部支座都顺桥向自由滑动，将导致计算失败！";
    const std::vector<Case> cases = {
        {"every bearing free along", [](StructureData& d) {
             d.BERINGTYPE(4) = d.BERINGTYPE(8) = 4;
             for (int16_t k = 1; k <= 12; ++k)
                 for (int j = 1; j <= d.BERINGNUMBER(k); ++j) d.BERINGSLIDE(k, j, 2) = 1;
         }, longitudinal},
        {"no bearing at all", [](StructureData& d) {
             for (int16_t k = 1; k <= 12; ++k) {
                 d.BERINGTYPE(k) = 4;
                 d.BERINGNUMBER(k) = 0;
             }
         }, longitudinal},
        {"every bearing free across", [](StructureData& d) {
             d.BERINGTYPE(4) = d.BERINGTYPE(8) = 4;
             for (int16_t k = 1; k <= 12; ++k)
                 for (int j = 1; j <= d.BERINGNUMBER(k); ++j) d.BERINGSLIDE(k, j, 1) = 1;
         }, "请检查全桥的支座是否全部横桥向自由滑动\\n全部支座都横桥向自由滑动，将导致计算失败！"},
        {"a thin rubber bearing", [](StructureData& d) { d.BERINGABH(2, 3) = 0.00009; },
         "第  2 个墩台的橡胶支座厚度不得小于 0 ！请重新输入"},
        {"a rubber bearing without width", [](StructureData& d) { d.BERINGABH(6, 2) = 0; },
         "第 6 个墩台的" + std::string(kBearingSizeMessage)},
        {"49 bearings", [](StructureData& d) { d.BERINGNUMBER(3) = 49; },
         "第 3 个墩台的" + std::string("墩台顶支座个数应在 1 至 48 之间！请重新输入！")},
        {"a section beyond the girder", [](StructureData& d) { d.BERINGSECTION(3, 2) = 24; },
         "第 3 个墩台的第 2 个支座所在截面号不在 1 至 23 之间！\\n请修改输入数据！"},
        {"five bearings on a column", [](StructureData& d) {
             d.BERINGNUMBER(9) = 5;
             for (int j = 1; j <= 5; ++j) {
                 d.BERINGSECTION(9, j) = 17;
                 d.BERINGECCENT(9, j) = -2.5;
             }
         }, "第 9 个墩台的第 1 根独立柱上的支座多于 4 个！\\n请修改支座布置！"},
        {"an H pier no higher than its beam", [](StructureData& d) { d.PILEDATA(6, 4) = 7.2; },
         "第 6 个墩台：H 形墩的墩高 H 必须大于墩顶横梁到墩顶面的距离 H1！\\n请重新输入！"},
        {"a bent of no height", [](StructureData& d) { d.PILEDATA(10, 4) = 0; },
         "第 10 个墩台：多柱墩的墩高 H 不得为 0！\\n请重新输入！"},
        {"a grade beyond the table", [](StructureData& d) { d.MC = 65; },
         " 错误! 桥规 JTJ023_85 上查不到标号60以上混凝土数据,请选用其它标号"},
    };
    for (const std::string ext : {".0A9", ".001", ".000"}) test::write_file(folder.path() + "/A01" + ext, "old\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge();
        c.change(data());
        EXPECT_FALSE(save_pier_files());
        const std::vector<std::string> said = messages.take();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].substr(said[0].find(" | ") + 3), c.message);
        for (const std::string ext : {".0A9", ".001", ".000"}) EXPECT_EQ(file(ext), "old\r\n") << ext;
    }
}

// A pier fixed to the girder holds the bridge: no sliding check; every intermediate bearing free
// across is a warning only.
TEST_F(BearingSave, SlidingWarningAndFixedPier) {
    StructureData& d = data();
    for (int16_t k = 2; k <= 11; ++k)
        for (int j = 1; j <= d.BERINGNUMBER(k); ++j) d.BERINGSLIDE(k, j, 1) = 1;
    d.BERINGTYPE(4) = d.BERINGTYPE(8) = 4;
    ASSERT_TRUE(save_pier_files());
    const std::vector<std::string> said = messages.take();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("全部中墩支座都横桥向自由滑动"), std::string::npos);
    for (int16_t k = 1; k <= 12; ++k)
        for (int j = 1; j <= d.BERINGNUMBER(k); ++j) d.BERINGSLIDE(k, j, 2) = 1;
    d.BERINGTYPE(4) = 3;
    EXPECT_TRUE(save_pier_files());
    EXPECT_EQ(messages.take(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qorvi
