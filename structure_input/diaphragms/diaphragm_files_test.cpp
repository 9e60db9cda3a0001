// The diaphragm list built from the girder line, the section head of .0A4 and the diaphragm
// file .0A5, written and read back in a temporary project folder.
#include "structure_input/diaphragms/diaphragm_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

constexpr int kFile = 9;

class DiaphragmFiles : public ::testing::Test {
public:
    DiaphragmFiles() {
        data().ProjectFolder = folder.path();
        data().MainName = "A01";
    }
    // .0A1 of the fixture girder line with its support and mid-span records replaced.
    void girder_line(const std::string& supports, const std::string& mid_spans) {
        std::string text = test::read_file(std::string(SUITE_SOURCE_DIR) +
                                           "/structure_input/girder_line/elevation/testdata/constant.0A1");
        const auto replace = [&text](const std::string& from, const std::string& to) {
            text.replace(text.find(from), from.size(), to);
        };
        if (!supports.empty()) replace("1.5000  2.0000  2.0000  1.5000  ", supports);
        if (!mid_spans.empty()) replace(" 0 \r\n 1 \r\n .3  3  11 \r\n 2 \r\n .25  19  17 \r\n .25  20  19 ", mid_spans);
        folder.write("A01.0A1", text);
    }
    void write(const std::string& ext) {
        ASSERT_FALSE(write_replacing(folder / ("A01" + ext), kFile, [] { write_0A5(kFile); }));
    }
    // Sets up the bridge of the kind: its girders, gaps and NHG diaphragms with thicknesses
    // 0.1 j + 0.01 i (heights 1 + that), then writes .0A5 and reads it back into cleared arrays.
    std::vector<std::string> round_trip(const std::string& kind, int16_t NG, int16_t nhol, int16_t NHG) {
        StructureData& d = data();
        d.SECTION = kind, d.NG = NG, d.nhol = nhol, d.NHG = NHG;
        size_diaphragm_data();
        for (int16_t j = 1; j <= NHG; ++j)
            for (int i = 1; i <= gap_count(); ++i) {
                d.THG(i, j) = 0.1 * j + 0.01 * i;
                d.HHG(i, j) = kind == "TTT" ? 1 + d.THG(i, j) : 0;
            }
        const RealTable THG = d.THG, HHG = d.HHG;
        write(".0A5");
        size_diaphragm_data();
        test::reading(folder / "A01.0A5", kFile, [] {
            EXPECT_TRUE(read_0A5_head(kFile).fits());
            read_0A5_values(kFile);
        });
        for (int16_t j = 1; j <= NHG; ++j)
            for (int i = 1; i <= gap_count(); ++i) {
                EXPECT_DOUBLE_EQ(d.THG(i, j), THG(i, j)) << i << " " << j;
                EXPECT_DOUBLE_EQ(d.HHG(i, j), HHG(i, j)) << i << " " << j;
            }
        std::vector<std::string> lines;
        std::string text = folder.read("A01.0A5");
        for (size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2)) lines.push_back(text.substr(0, at));
        return lines;
    }

    files::TempFolder folder{"diaphragms"};
};

// Supports first in support order, every one of them (also one without thickness), then the
// mid-span diaphragms span by span in the order of the girder line.
TEST_F(DiaphragmFiles, TheListCountsEverySupport) {
    girder_line("0  2.0000  2.0000  1.5000  ", "");
    build_diaphragm_list(kFile);
    const StructureData& d = data();
    ASSERT_EQ(d.NHG, 7);
    const int nodes[7] = {1, 7, 15, 21, 11, 17, 19};
    const double widths[7] = {0, 2, 2, 1.5, 0.3, 0.25, 0.25};
    for (int j = 1; j <= 7; ++j) {
        EXPECT_EQ(d.NODEHG(j), nodes[j - 1]) << j;
        EXPECT_DOUBLE_EQ(d.BHG(j), widths[j - 1]) << j;
    }
}

// Ten spans of ten 1 m elements with ten mid-span diaphragms each: 111 diaphragms.
std::string crowded_girder_line() {
    const auto repeated = [](const std::string& value, int n) {
        std::string record;
        for (int i = 0; i < n; ++i) record += value + "  ";
        return record;
    };
    std::vector<std::string> lines = {"nspan,M,NHG:", " 10  100  111 ", "width of trans_plat", repeated(".5", 11),
                                      "(mk(j),j=1,nspan):", repeated("10", 10), "(ll(i),i=1,m):", repeated("1", 100),
                                      "(nmhg(j),...)"};
    for (int span = 0; span < 10; ++span) {
        std::string record = " 10 ";
        for (int i = 1; i <= 10; ++i) record += " .2  1  " + std::to_string(10 * span + i) + " ";
        lines.push_back(record);
    }
    return test::records(lines);
}

// A list of more than 100 diaphragms, or one at a node outside the girder, is refused by the
// reader of the elevation file, naming the record.
TEST_F(DiaphragmFiles, ListsThatCannotBeKeptAreRefused) {
    struct Case {
        std::string mid_spans, message;
    };
    const Case cases[] = {
        {" 0 \r\n 1 \r\n .3  3  0 \r\n 0 ", "立面数据文件第 18 个记录有误：横隔板所在节点 0 不在 1 至 21 之间"},
        {" 0 \r\n 1 \r\n .3  3  22 \r\n 0 ", "立面数据文件第 18 个记录有误：横隔板所在节点 22 不在 1 至 21 之间"},
        {"", "立面数据文件第 2 个记录有误：横隔板数 111 不在 0 至 100 之间"},
    };
    for (const Case& c : cases) {
        if (c.mid_spans.empty()) folder.write("A01.0A1", crowded_girder_line());
        else girder_line("", c.mid_spans);
        try {
            build_diaphragm_list(kFile);
            ADD_FAILURE() << c.message;
        } catch (const vb::FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        vb::program_files().close(kFile);
    }
}

// The three kinds of .0A5: thickness blocks of NG - 1 values; for T-beams a height block
// after each; for a hollow deck (nhol + 1) NG - 1 values in records of ten. Each reads back.
TEST_F(DiaphragmFiles, TheDiaphragmFileOfEachKind) {
    EXPECT_EQ(round_trip("BOX", 3, 0, 2),
              (std::vector<std::string>{"NHG,NG:", " 2             3 ", ".1100  .1200  ", ".2100  .2200  "}));
    EXPECT_EQ(round_trip("TTT", 3, 0, 2),
              (std::vector<std::string>{"NHG,NG:", " 2             3 ", ".1100  .1200  ", "1.1100  1.1200  ",
                                        ".2100  .2200  ", "1.2100  1.2200  "}));
    EXPECT_EQ(round_trip("HOL", 10, 2, 1),
              (std::vector<std::string>{"NHG,NG:", " 1             10 ",
                                        ".1100  .1200  .1300  .1400  .1500  .1600  .1700  .1800  .1900  .2000  ",
                                        ".2100  .2200  .2300  .2400  .2500  .2600  .2700  .2800  .2900  .3000  ",
                                        ".3100  .3200  .3300  .3400  .3500  .3600  .3700  .3800  .3900  "}));
}

// A file of as many diaphragms and girders but more values (a hollow deck of another number of
// holes) or fewer does not fit; blanks and line ends after the last value are no values.
TEST_F(DiaphragmFiles, AFileWithOtherCountsOfValues) {
    round_trip("HOL", 3, 2, 1);  // 8 gaps
    const std::string eight = folder.read("A01.0A5");
    for (const std::string tail : {"\r\n", "  \r\n\r\n", " \t "}) {
        folder.write("A01.0A5", eight + tail);
        EXPECT_NO_THROW(test::reading(folder / "A01.0A5", kFile, [] {
            read_0A5_head(kFile);
            read_0A5_values(kFile);
        })) << tail.size();
    }
    folder.write("A01.0A5", eight + "\r\n .5 \r\n");
    EXPECT_THROW(test::reading(folder / "A01.0A5", kFile,
                               [] {
                                   read_0A5_head(kFile);
                                   read_0A5_values(kFile);
                               }),
                 vb::FileError);
    for (int16_t nhol : {1, 3}) {  // 5 and 11 gaps
        data().nhol = nhol;
        size_diaphragm_data();
        folder.write("A01.0A5", eight);
        EXPECT_THROW(test::reading(folder / "A01.0A5", kFile,
                                   [] {
                                       read_0A5_head(kFile);
                                       read_0A5_values(kFile);
                                   }),
                     vb::FileError)
            << nhol;
    }
}

// A T-beam file whose values the diaphragm form would refuse is refused, naming the record: a
// fraction or text in a count, text in a value, a fifth value in a record of four, a thickness
// beyond 5 m or below 0, a height beyond 20 m.
TEST_F(DiaphragmFiles, ValuesTheFormRefusesAreRefused) {
    round_trip("TTT", 3, 0, 2);
    const std::vector<std::string> good = {"NHG,NG:", " 2             3 ", ".1100  .1200  ", "1.1100  1.1200  ",
                                           ".2100  .2200  ", "1.2100  1.2200  "};
    const std::vector<test::RecordDamage> damages = {
        {1, " 2.5           3 ", "第 2 个记录有误：横隔板道数 2.5 不在 0 至 32767 之间"},
        {1, " 2             x ", "第 2 个记录有误"},
        {2, ".1100  .1q00  ", "第 3 个记录有误"},
        {2, ".1100  .1200  .1300  ", "第 3 个记录有误：数据个数不对"},
        {4, ".2100  9999999  ", "第 5 个记录有误：横隔板厚度 9999999 不在 0 至 5 之间"},
        {2, "-.1100  .1200  ", "第 3 个记录有误：横隔板厚度 -.11 不在 0 至 5 之间"},
        {5, "1.2100  21  ", "第 6 个记录有误：横隔板下缘高度 21 不在 0 至 20 之间"},
    };
    test::expect_damage_refused(good, damages, folder / "A01.0A5", "横隔板文件", [this] {
        size_diaphragm_data();
        test::reading(folder / "A01.0A5", kFile, [] {
            if (read_0A5_head(kFile).fits()) read_0A5_values(kFile);
        });
    });
}

// The head of .0A4 gives the gaps: the box kinds and the hollow slab with their flags, the
// T-beam without; a head of another kind or count of types, a count with a fraction, a flag
// other than 0 or 1, or too many gaps, is refused.
TEST_F(DiaphragmFiles, SectionHeads) {
    struct Case {
        std::string kind;
        std::vector<std::string> records;
        std::vector<int16_t> flags;
        std::string message;
    };
    const std::string nts = " 1              --NTS";
    const Case cases[] = {
        {"BOX", {"BOX SECTION TYPE", nts, " 4           -- ng", " 0  1  0 "}, {0, 1, 0}, ""},
        {"QAR", {"QARC SECTION TYPE", nts, " 3           -- ng", " 0  0 "}, {0, 0}, ""},
        {"TTT", {"TTT SECTION TYPE", nts, " 5           -- ng"}, {0, 0, 0, 0}, ""},
        {"HOL",
         {"HOLLOW_P SECTION TYPE", nts, " 3  1  2           -- ng  nhol hol_mid(1)", " G_NUMBER(i) i=1 to 3*(nhol+1)",
          " 1  2  3  4  5  6 ", " BOX(i),i=1 to ng * (nhol + 1) - 1", " 0  1  0  1  0 "},
         {0, 1, 0, 1, 0}, ""},
        {"BOX", {"TTT SECTION TYPE", nts, " 4           -- ng"}, {}, "文件中的截面类别“TTT SECTION TYPE”与截面变化规律中的不同"},
        {"BOX", {"BOX SECTION TYPE", " 2              --NTS", " 4           -- ng"}, {}, "文件中的截面类型数 2 与截面变化规律中的 1 不同"},
        {"BOX", {"BOX SECTION TYPE", nts, " 1           -- ng"}, {}, "截面参数文件第 3 个记录有误：主梁个数 1 不在 2 至 49 之间"},
        {"HOL", {"HOLLOW_P SECTION TYPE", nts, " 17  2  9           -- ng  nhol hol_mid(1)"}, {},
         "截面参数文件第 3 个记录有误：主梁之间的间隔有 50 个，多于 48 个"},
        {"BOX", {"BOX SECTION TYPE", " 1.4              --NTS", " 4           -- ng"}, {},
         "截面参数文件第 2 个记录有误：截面类型数 1.4 不在 1 至 32767 之间"},
        {"BOX", {"BOX SECTION TYPE", nts, " 3.4           -- ng", " 0  1 "}, {}, "截面参数文件第 3 个记录有误：主梁个数 3.4 不在 2 至 49 之间"},
        {"BOX", {"BOX SECTION TYPE", nts, " 4           -- ng", " 0  2  0 "}, {}, "截面参数文件第 4 个记录有误：无底板标志 2 不在 0 至 1 之间"},
    };
    for (const Case& c : cases) {
        data().SECTION = c.kind;
        data().NTS = 1;
        folder.write("A01.0A4", test::records(c.records));
        try {
            test::reading(folder / "A01.0A4", kFile, [] { read_section_head(kFile); });
            EXPECT_EQ(c.message, "");
            ASSERT_EQ(data().GapFlag.ubound(), static_cast<int>(c.flags.size())) << c.kind;
            if (c.kind == "TTT") continue;
            for (size_t i = 0; i < c.flags.size(); ++i) EXPECT_EQ(data().GapFlag(static_cast<int>(i + 1)), c.flags[i]);
        } catch (const vb::FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace qorvi
