// The readers of the pier step: the pier and bearing file .0A9, the girder outline of a section
// type in .002 and the code edition in .0A7, on small project files in a temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/design_code.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/core/test_support.h"
#include "structure_input/piers/pier_file.h"

namespace qorvi {
namespace {

constexpr int kFile = 7;

std::string fixture(const std::string& name) {
    return test::read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/piers/testdata/" + name);
}

class PierFiles : public ::testing::Test {
protected:
    PierFiles() {
        data().ProjectFolder = folder.path();
        data().MainName = "A01";
    }
    void project_file_bytes(const std::string& ext, const std::string& bytes) const { folder.write("A01" + ext, bytes); }
    // The fixture .0A9 with one record replaced.
    static std::string pier_file_with(const std::string& record, const std::string& replacement) {
        std::string text = cp936::decode(fixture("three_spans.0A9"));
        text.replace(text.find(record), record.size(), replacement);
        return cp936::encode(text);
    }

    files::TempFolder folder{"piers"};
};

TEST_F(PierFiles, PierFileFillsThePierAndBearingArrays) {
    StructureData& d = data();
    project_file_bytes(".0A9", fixture("three_spans.0A9"));
    EXPECT_EQ(read_pier_support_count(kFile), 3);
    size_support_arrays(4);
    d.PILE_BERING_78(2, 1, 1) = 0;
    EXPECT_EQ(read_0A9(kFile), (std::vector<int16_t>{1, 7, 15, 21}));
    EXPECT_EQ(d.MC, 30);
    EXPECT_EQ(d.MaxPierHeight, 10);
    const int16_t shapes[4] = {0, 7, 11, 5};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(d.PILETYPE(i), shapes[i - 1]) << i;
    EXPECT_EQ(d.PILEDATA(1, 4), 8.8);
    EXPECT_EQ(d.PILEDATA(1, 7), 1.5);
    EXPECT_EQ(d.PILEDATA(2, 9), 1);
    EXPECT_EQ(d.PILEDATA(2, 10), 0.355);
    EXPECT_EQ(d.PILEDATA(2, 11), 0.25);
    EXPECT_EQ(d.PILEDATA(4, 11), -0.5);
    EXPECT_EQ(d.PILE78CC(2, 1), 4);
    EXPECT_EQ(d.PILE78CC(2, 2), 6);
    EXPECT_EQ(d.BERINGTYPE(1), 0);
    EXPECT_EQ(d.BERINGNUMBER(1), 2);
    EXPECT_EQ(d.BERINGSECTION(1, 2), 1);
    EXPECT_EQ(d.BERINGECCENT(1, 1), -2);
    EXPECT_EQ(d.BERINGSLIDE(1, 1, 1), 1);
    EXPECT_EQ(d.BERINGSLIDE(1, 2, 1), 0);
    EXPECT_EQ(d.BERINGSLIDE(1, 2, 2), 1);
    EXPECT_EQ(d.BERINGABH(1, 3), 0.05);
    EXPECT_EQ(d.BERINGSECTION(2, 1), 7);
    EXPECT_EQ(d.BERINGECCENT(2, 1), -4);
    // The column-bearing relation is read past, not kept.
    EXPECT_EQ(d.PILE_BERING_78(2, 1, 1), 0);
    EXPECT_EQ(d.BERINGTYPE(3), 4);
    EXPECT_EQ(d.BERINGNUMBER(3), 0);
    EXPECT_EQ(d.BERINGTYPE(4), 3);
    EXPECT_EQ(d.BERINGSECTION(4, 1), 21);
}

// A multi-column support of one column has no centre distances: its distance record is empty,
// and the supports after it are read as they stand.
TEST_F(PierFiles, OneColumnSupportHasAnEmptyDistanceRecord) {
    StructureData& d = data();
    project_file_bytes(".0A9", fixture("one_column.0A9"));
    size_support_arrays(4);
    read_0A9(kFile);
    EXPECT_EQ(d.PierFileSupports, 4);
    EXPECT_EQ(d.PILETYPE(2), 7);
    EXPECT_EQ(column_count(2), 1);
    EXPECT_EQ(d.PILE78CC(2, 1), 0);
    EXPECT_EQ(d.BERINGTYPE(2), 2);
    EXPECT_EQ(d.BERINGNUMBER(2), 1);
    EXPECT_EQ(d.BERINGSECTION(2, 1), 7);
    EXPECT_EQ(d.BERINGSLIDE(2, 1, 2), 1);
    EXPECT_EQ(d.PILETYPE(3), 11);
    EXPECT_EQ(d.BERINGTYPE(3), 4);
    EXPECT_EQ(d.PILETYPE(4), 5);
    EXPECT_EQ(d.BERINGSECTION(4, 1), 21);
}

TEST_F(PierFiles, MissingPierFileHasNoSupports) {
    EXPECT_EQ(read_pier_support_count(kFile), 0);
    EXPECT_THROW(read_0A9(kFile), vb::FileError);
}

// A damaged file is refused with a reason that names the record, never read beyond the
// arrays: counts beyond them or with a fraction, text in a number, and values the pier and
// bearing forms refuse (a pile value of -9999999 among them, which would reach the sketches).
TEST_F(PierFiles, DamagedPierFileIsRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    const std::string whole = fixture("three_spans.0A9");
    const std::string file = "墩台支座数据文件";
    const std::vector<Case> cases = {
        {"a shape beyond 11", pier_file_with(" 11  15 ", " 12  15 "), file + "第 46 个记录有误：第 3 个墩台的形状号 12 不在 0 至 11 之间"},
        {"13 columns", pier_file_with("3.0000  1.5000  .0000  7.2000", "13.0000  1.5000  .0000  7.2000"),
         file + "第 25 个记录有误：第 2 个墩台的柱数 13 不在 1 至 12 之间"},
        {"a column count with a fraction", pier_file_with("3.0000  1.5000  .0000  7.2000", "3.4000  1.5000  .0000  7.2000"),
         file + "第 25 个记录有误：第 2 个墩台的柱数 3.4 不在 1 至 12 之间"},
        {"80 bearings", pier_file_with(" 0  2 ", " 0  80 "), file + "第 11 个记录有误：第 1 个墩台的支座个数 80 不在 0 至 48 之间"},
        {"more supports than the arrays hold", pier_file_with(" 3 \r\nMark", " 4 \r\nMark"), file + "第 2 个记录有误：墩台数大于桥跨数 + 1"},
        {"a span count with a fraction", pier_file_with(" 3 \r\nMark", " 3.4 \r\nMark"), file + "第 2 个记录有误：跨数 3.4 不在 1 至 25 之间"},
        {"a pile value of -9999999", pier_file_with("1.5000  1.2000  1.2000  8.8000", "-9999999  1.2000  1.2000  8.8000"),
         file + "第 8 个记录有误：第 1 个墩台的D1 -9999999 不在 .05 至 50 之间"},
        {"a part height of 400 m", pier_file_with("1.5000  1.2000  1.2000  8.8000", "1.5000  1.2000  1.2000  400"),
         file + "第 8 个记录有误：第 1 个墩台的H2 400 不在 0 至 300 之间"},
        {"a value in a field the shape does not show",
         pier_file_with("1.5000  1.2000  1.2000  8.8000  .0000", "1.5000  1.2000  1.2000  8.8000  -1"),
         file + "第 8 个记录有误：第 1 个墩台的第 5 个数据 -1 不在 0 至 300 之间"},
        {"a hollow flag of 2", pier_file_with("1.0000  .3550", "2.0000  .3550"), file + "第 25 个记录有误：第 2 个墩台的空心截面标志 2 不在 0 至 1 之间"},
        {"an eccentricity of 60 m", pier_file_with("\r\n-.5000  ", "\r\n60  "), file + "第 56 个记录有误：第 4 个墩台的初始偏心 60 不在 -50 至 50 之间"},
        {"a grade of 70", pier_file_with(" 30           10 ", " 70           10 "), file + "第 4 个记录有误：墩身混凝土标号 70 不在 15 至 60 之间"},
        {"a column distance of 0", pier_file_with("4.0000  6.0000", "4.0000  0"), file + "第 28 个记录有误：第 2 个墩台的独立柱中心距 0 不在 .1 至 100 之间"},
        {"a slide flag of 2", pier_file_with("1.0000  .0000  \r\nBERINGSLIDE(i, j, 2)", "2  .0000  \r\nBERINGSLIDE(i, j, 2)"),
         file + "第 17 个记录有误：第 1 个墩台的自由滑动标志 2 不在 0 至 1 之间"},
        {"a rubber bearing 2 m thick", pier_file_with(" .3  .4  .05 ", " .3  .4  2 "), file + "第 21 个记录有误：第 1 个墩台的橡胶支座厚度 2 不在 0 至 1 之间"},
        {"text in a number", pier_file_with(" .3  .4  .05 ", " .3  .4  .0q5 "), ""},
        {"a file that ends early", whole.substr(0, whole.size() - 30), ""},
        {"text where a number belongs", pier_file_with(" 0  1 ", " x  1 "), ""},
        {"a record after the last support", whole + " 1 \r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project_file_bytes(".0A9", c.bytes);
        size_support_arrays(4);
        try {
            read_0A9(kFile);
            ADD_FAILURE() << "read";
        } catch (const vb::FileError& e) {
            if (!c.reason.empty()) {
                EXPECT_EQ(e.what(), c.reason);
            }
        }
        EXPECT_EQ(data().PierFileSupports, 0);
    }
}

// The pier element file is read as the analysis reads it: the files the bearing step writes for
// every shape and bearing kind are taken, and so is a support record of an older file without
// its eccentricity; a file cut short, a record with too few numbers, a count beyond the
// analysis or with a fraction, and values the forms never give are refused.
TEST_F(PierFiles, PierElementFileReadAsTheAnalysisReadsIt) {
    const std::string every_shape = fixture("every_shape.001");
    auto with = [&](const std::string& record, const std::string& replacement) {
        std::string text = cp936::decode(every_shape);
        text.replace(text.find(record), record.size(), replacement);
        return cp936::encode(text);
    };
    struct Case {
        const char* name;
        std::string bytes;
        int16_t supports;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"every shape and bearing kind", every_shape, 12, true},
        {"three supports", fixture("three_supports.001"), 3, true},
        {"an older support record", with(" 3  .25     ----", " 3       ----"), 12, true},
        {"more supports than the file holds", every_shape, 13, false},
        {"cut inside a column-bearing relation", every_shape.substr(0, every_shape.find(" 1  2  0  0 ") + 5), 12, false},
        {"a bearing row of seven numbers", with("1    1.0  2200.0   2200.0   1200000.0   .0   .0   .0   ",
                                                "1    1.0  2200.0   2200.0   1200000.0   .0   .0   "), 12, false},
        {"eleven pier-body elements", with(" 5     ---- 墩身单元数", " 11     ---- 墩身单元数"), 12, false},
        {"text where a column offset belongs", with("偏心距：\r\n 0 ", "偏心距：\r\n x "), 12, false},
        // Values the forms never give: an element height of -9999999, a column count with a
        // fraction, an eccentricity beyond the pier form's, a grade the pier form refuses.
        {"an element height of -9999999", with("    1.82       1.573", "    -9999999       1.573"), 12, false},
        {"a column count with a fraction", with(" 1                ---- 墩台独立柱的个数", " 1.5                ---- 墩台独立柱的个数"), 12, false},
        {"an eccentricity of 60 m", with(" 3  .25     ----", " 3  60     ----"), 12, false},
        {"a grade of 70", with(" 40      33000000.", " 70      33000000."), 12, false},
        // The empty records between the supports as the writer leaves them: two, and after the
        // last support nothing else.
        {"an empty record between two supports dropped", with("\r\n\r\n\r\n墩台  2 ", "\r\n\r\n墩台  2 "), 12, false},
        {"a record after the last support", every_shape + " 7 \r\n", 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project_file_bytes(".001", c.bytes);
        auto read = [&] { test::reading(folder.path() + "/A01.001", kFile, [&] { read_001(kFile, c.supports); }); };
        if (c.taken) {
            EXPECT_NO_THROW(read());
        } else {
            EXPECT_THROW(read(), vb::FileError);
        }
    }
}

TEST_F(PierFiles, OutlineOfTheSectionTypeIsTheBlockOfItsNumber) {
    project_file_bytes(".002", fixture("two_types.002"));
    std::vector<double> x, y;
    read_section_outline(2, x, y, kFile);
    EXPECT_EQ(x, (std::vector<double>{-7, 5, 2, -2, -7}));
    EXPECT_EQ(y, (std::vector<double>{0.2, 0, 2.5, 2.5, 0.2}));
    read_section_outline(1, x, y, kFile);
    EXPECT_EQ(x, (std::vector<double>{-6, 6, 2, -2}));
    EXPECT_THROW(read_section_outline(3, x, y, kFile), vb::FileError);
    // A block the section forms would not have written: a coordinate of -9999999, a point count
    // with a fraction, the number of another type.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"-7.0000  5.0000", "-9999999  5.0000"},
                                   {" 5       ----", " 4.5       ----"},
                                   {" 2       ----", " 3       ----"}}) {
        std::string text = cp936::decode(fixture("two_types.002"));
        text.replace(text.find(from), from.size(), to);
        project_file_bytes(".002", cp936::encode(text));
        try {
            read_section_outline(2, x, y, kFile);
            ADD_FAILURE() << to;
        } catch (const vb::FileError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("截面轮廓文件第 1", 0), 0u) << e.what();
        }
    }
}

// The code edition: the last "依据规范" record wins; without the file or the record the
// edition keeps its value.
TEST_F(PierFiles, DesignCodeIsTheValueAfterTheLastCodeRecord) {
    StructureData& d = data();
    d.DesignCode = 0;
    EXPECT_FALSE(read_design_code(kFile));
    EXPECT_EQ(d.DesignCode, 0);
    project_file_bytes(".0A7", fixture("design_code.0A7"));
    EXPECT_TRUE(read_design_code(kFile));
    EXPECT_EQ(d.DesignCode, 1);
    project_file_bytes(".0A7", test::records({"依据规范:", " 0 ", "END"}));
    EXPECT_TRUE(read_design_code(kFile));
    EXPECT_EQ(d.DesignCode, 0);
    d.DesignCode = 1;
    project_file_bytes(".0A7", test::records({"可变荷载", " 0 "}));
    EXPECT_TRUE(read_design_code(kFile));
    EXPECT_EQ(d.DesignCode, 1);
    project_file_bytes(".0A7", test::records({"依据规范:", " 2 "}));
    EXPECT_THROW(read_design_code(kFile), vb::FileError);
}

}  // namespace
}  // namespace qorvi
