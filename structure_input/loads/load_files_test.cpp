// The files .0A6 and .0A8 written and read back in a temporary folder.
#include "structure_input/loads/load_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/test_support.h"
#include "structure_input/loads/loads_test_support.h"

namespace qorvi {
namespace {

constexpr int kFile = 5;

class LoadFiles : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder / name; }
    void write(const std::string& name, const std::function<void()>& records) {
        ASSERT_EQ(write_replacing(path(name), kFile, records), std::nullopt);
    }
    template <class Read>
    void read(const std::string& name, Read read) {
        test::reading(path(name), kFile, read);
    }

    files::TempFolder folder{"load_files"};
};

// A 20-element bridge: railings, a sidewalk on the left, line load 1 with its
// eccentricities, no line load 2, a 10 cm pavement 8 cm at the centre.
DeadLoad twenty_element_load() {
    StructureData& d = data();
    d.M = 20;
    size_dead_load_arrays(21);
    d.XP5(1) = 0.25;
    for (int i = 2; i <= 21; ++i) d.XP5(i) = -3.5;
    for (int i = 1; i <= 21; ++i) d.HL(i) = d.HR(i) = 0.1, d.H0(i) = 0.08;
    return {.PGL = 8.5, .PGR = 8.5, .PDL = 3, .PDR = 0, .DL = 1.5, .DR = 0, .P5 = 2, .P6 = 0, .DP = 20, .DG = 26,
            .MC = 40, .StiffnessCase = 2, .FC = 0.85};
}

TEST_F(LoadFiles, DeadLoadFileOfTwentyElements) {
    const DeadLoad load = twenty_element_load();
    write("A01.0A6", [&] { write_dead_load(load, 20, data(), kFile); });
    const std::vector<std::string> lines = test::twenty_element_dead_load();
    EXPECT_EQ(folder.read("A01.0A6"), test::records(lines));
}

TEST_F(LoadFiles, DeadLoadReadsBackForSmallerAndLargerBridges) {
    const DeadLoad written = twenty_element_load();
    write("A01.0A6", [&] { write_dead_load(written, 20, data(), kFile); });
    StructureData& d = data();
    for (const int16_t M : {25, 20, 10}) {
        d.M = M;
        DeadLoad load;
        int16_t file_M = 0;
        read("A01.0A6", [&] { file_M = read_dead_load(kFile, load, d); });
        EXPECT_EQ(file_M, 20);
        EXPECT_EQ(d.XP5.ubound(), std::max<int>(M, 20) + 1) << M;
        EXPECT_EQ(d.XP5(1), 0.25);
        EXPECT_EQ(d.XP5(21), -3.5);
        EXPECT_EQ(d.H0(21), 0.08);
        for (int i = 22; i <= d.HR.ubound(); ++i) EXPECT_EQ(d.HR(i), 0) << i;
        EXPECT_EQ(load.PGL, 8.5);
        EXPECT_EQ(load.DL, 1.5);
        EXPECT_EQ(load.P5, 2);
        EXPECT_EQ(load.DG, 26);
        EXPECT_EQ(load.MC, 40);
        EXPECT_EQ(load.StiffnessCase, 2);
        EXPECT_EQ(load.FC, 0.85);
    }
}

TEST_F(LoadFiles, DamagedDeadLoadFilesAreRefused) {
    const std::string head = " 1             -- M\r\nPGL\r\n 1 2 3 4 5 6\r\nP5\r\n 0\r\n 0 0\r\n 0\r\n 0 0\r\nHL\r\n 1 1\r\n 1 1\r\n 1 1\r\nDP\r\n";
    const std::string files[] = {
        head,                                        // ends before the weights
        head + " 20 26 40 3 .85\r\n",                // no such stiffness case
        " 0             -- M\r\n",                   // no elements
        " 1             -- M\r\nPGL\r\n 1 2 3\r\n",  // ends in the railings
    };
    for (const std::string& bytes : files) {
        folder.write("bad.0A6", bytes);
        DeadLoad load;
        EXPECT_THROW(read("bad.0A6", [&] { read_dead_load(kFile, load, data()); }), vb::FileError) << bytes;
    }
}

// Values the dead load form refuses are refused in the file, with the record named, and the load
// read so far is not taken: a fraction in the element count, text in a weight, a seventh value
// in the record of six, line loads, eccentricities and pavements beyond their bounds, a grade
// beyond 60 or with a fraction.
TEST_F(LoadFiles, DeadLoadValuesTheFormRefusesAreRefused) {
    const std::vector<std::string> good = test::twenty_element_dead_load();
    const std::string tenths = test::repeated(".1000  ", 9);
    const std::vector<test::RecordDamage> damages = {
        {0, " 20.5           -- M", "第 1 个记录有误：单元数 20.5 不在 1 至 32766 之间"},
        {2, "8.5  8.5  3.0  x  1.5  .0", "第 3 个记录有误"},
        {2, "8.5  8.5  3.0  .0  1.5  .0  7", "第 3 个记录有误：数据个数不对"},
        {4, "1e30", "第 5 个记录有误：线分布荷载"},
        {5, "-300  " + test::repeated("-3.5000  ", 9), "第 6 个记录有误：偏心距 -300 不在 -100 至 100 之间"},
        {13, "9999999  " + tenths, "第 14 个记录有误：铺装层厚度 9999999 不在 0 至 2 之间"},
        {23, "20.0  26.0  70  2  .85", "第 24 个记录有误：梁体混凝土标号 70 不在 15 至 60 之间"},
        {23, "20.0  26.0  40.5  2  .85", "第 24 个记录有误：梁体混凝土标号 40.5 不在 15 至 60 之间"},
    };
    test::expect_damage_refused(good, damages, path("bad.0A6"), "桥面恒载文件", [this] {
        DeadLoad load;
        load.PGL = 7;
        try {
            read("bad.0A6", [&] { read_dead_load(kFile, load, data()); });
        } catch (const vb::FileError&) {
            EXPECT_EQ(load.PGL, 7);
            throw;
        }
    });
}

TEST_F(LoadFiles, SettlementFiles) {
    struct Case {
        int16_t NSPAN;
        std::vector<std::vector<double>> cases;
        bool case_label;
        std::vector<std::string> lines;
    };
    const std::string label = "           ----跨数，沉降组合数";
    const std::string case_label = "((subside(i,j),i=1,nspan+1),j=1,ksubside)";
    const Case cases[] = {
        {3, {}, false, {"沉降组合", " 3            " " 0            " + label}},
        {3, {}, true, {"沉降组合", " 3            " " 0            " + label, case_label}},
        {3,
         {{0, 0.01, 0, 0}, {0.005, 0, 0, 0}},
         true,
         {"沉降组合", " 3            " " 2            " + label, case_label, ".0000  .0100  .0000  .0000  ",
          ".0050  .0000  .0000  .0000  "}},
        {12,
         {{0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007, 0.008, 0.009, 0.01, 0.011, 0.012, -0.013}},
         true,
         {"沉降组合", " 12           " " 1            " + label, case_label,
          ".0010  .0020  .0030  .0040  .0050  .0060  .0070  .0080  .0090  .0100  ", ".0110  .0120  -.0130  "}},
    };
    for (const Case& c : cases) {
        RealTable subside;
        subside.redim(0, 26, 0, 30);
        for (size_t j = 0; j < c.cases.size(); ++j)
            for (size_t i = 0; i < c.cases[j].size(); ++i)
                subside(static_cast<int>(i + 1), static_cast<int>(j + 1)) = c.cases[j][i];
        const auto count = static_cast<int16_t>(c.cases.size());
        write("A01.0A8", [&] { write_settlements(c.NSPAN, count, subside, c.case_label, kFile); });
        EXPECT_EQ(folder.read("A01.0A8"), test::records(c.lines));

        RealTable back;
        back.redim(0, 26, 0, 30);
        SettlementCounts counts;
        read("A01.0A8", [&] { counts = read_settlements(kFile, back); });
        EXPECT_EQ(counts.NSPAN, c.NSPAN);
        EXPECT_EQ(counts.cases, count);
        for (size_t j = 0; j < c.cases.size(); ++j)
            for (size_t i = 0; i < c.cases[j].size(); ++i)
                EXPECT_EQ(back(static_cast<int>(i + 1), static_cast<int>(j + 1)), c.cases[j][i]);
    }
}

// A settlement file the form would not write is refused, naming the record: counts beyond the
// form's or with a fraction, a case without its settlements, text in a settlement, a settlement
// beyond a metre, a record after the last case.
TEST_F(LoadFiles, DamagedSettlementFilesAreRefused) {
    const std::string head = "沉降组合\r\n 3             2                       ----跨数，沉降组合数\r\n"
                             "((subside(i,j),i=1,nspan+1),j=1,ksubside)\r\n";
    const std::string good = head + ".0000  .0100  .0000  .0000  \r\n.0050  .0000  .0000  .0000  \r\n";
    struct Case {
        std::string text, said;
    };
    const Case cases[] = {
        {"沉降组合\r\n 26  1  label\r\nlabel\r\n", "第 2 个记录有误：跨数 26 不在 1 至 25 之间"},
        {"沉降组合\r\n 3  16  label\r\nlabel\r\n", "第 2 个记录有误：沉降组合数 16 不在 0 至 15 之间"},
        {"沉降组合\r\n 3  -1  label\r\n", "第 2 个记录有误：沉降组合数 -1 不在 0 至 15 之间"},
        {"沉降组合\r\n 0  0  label\r\n", "第 2 个记录有误：跨数 0 不在 1 至 25 之间"},
        {"沉降组合\r\n 3.4  2  label\r\n", "第 2 个记录有误：跨数 3.4 不在 1 至 25 之间"},
        {"沉降组合\r\n 3  1.5  label\r\n", "第 2 个记录有误：沉降组合数 1.5 不在 0 至 15 之间"},
        {head + ".0000  .0100  .0000  .0000  \r\n.0050  .0000  \r\n", "第 5 个记录有误：数据个数不对"},
        {head + ".0000  .0q00  .0000  .0000  \r\n.0050  .0000  .0000  .0000  \r\n", "第 4 个记录有误"},
        {head + ".0000  .0100  .0000  .0000  \r\n-9999999  .0000  .0000  .0000  \r\n", "第 5 个记录有误：沉降值 -9999999 不在 -1 至 1 之间"},
        {good + ".0050  \r\n", "第 6 个记录有误：最后一个记录之后还有数据"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        folder.write("bad.0A8", cp936::encode(c.text));
        RealTable back;
        back.redim(0, 26, 0, 30);
        try {
            read("bad.0A8", [&] { read_settlements(kFile, back); });
            ADD_FAILURE() << "taken";
        } catch (const vb::FileError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("沉降文件" + c.said, 0), 0u) << e.what();
        }
    }
    folder.write("good.0A8", cp936::encode(good));
    RealTable back;
    back.redim(0, 26, 0, 30);
    EXPECT_NO_THROW(read("good.0A8", [&] { read_settlements(kFile, back); }));
}

}  // namespace
}  // namespace qorvi
