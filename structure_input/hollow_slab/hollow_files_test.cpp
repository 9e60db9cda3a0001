// The files of the hollow-slab step written from set-up slabs: .004 of every hole type, .002
// and .0A4 of decks of three slabs, and the reading back of .004 and .0A4.
#include "structure_input/hollow_slab/hollow_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/test_support.h"
#include "structure_input/hollow_slab/hollow_test_support.h"

namespace qorvi {
namespace {

constexpr int kFile = 41;

std::string testdata(const std::string& name) {
    return test::read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/hollow_slab/testdata/" + name);
}

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> out;
    std::string text = cp936::decode(bytes);
    for (size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2)) out.push_back(text.substr(0, at));
    return out;
}

// The number of items separated by blanks.
int items(const std::string& line) {
    int n = 0;
    bool in_item = false;
    for (char c : line) {
        if (c != ' ' && !in_item) ++n;
        in_item = c != ' ';
    }
    return n;
}

// Section laws of a deck 0.6 m deep: left width 5.5, right width 4.7, cantilevers 1.5 and 0.8,
// carriageways 4.5 and 4.0; NTS types alike.
void set_hollow_types(int16_t NTS) {
    StructureData& d = data();
    d.NTS = NTS;
    for (RealArray* a : {&d.HHS, &d.BILS, &d.BIRS, &d.IILS, &d.IIRS, &d.XBLS, &d.XBRS, &d.BLXS, &d.BRXS})
        a->redim(1, NTS);
    for (int k = 1; k <= NTS; ++k) {
        d.HHS(k) = 0.6, d.BILS(k) = 5.5, d.BIRS(k) = 4.7, d.XBLS(k) = 1.5, d.XBRS(k) = 0.8;
        d.BLXS(k) = 4.5 - 0.5 * (k - 1), d.BRXS(k) = 4.0;
    }
}

class HollowFiles : public ::testing::Test {
protected:
    template <class Write>
    std::string written(Write write) {
        return test::written(folder / "file", kFile, write);
    }
    template <class Read>
    void reading(const std::string& bytes, Read read) {
        const std::string path = folder / "in";
        test::write_file(path, bytes);
        test::reading(path, kFile, read);
    }
    static HollowSlab worked_out(int16_t type) {
        HollowSlab s = test::hollow_case(type);
        work_out_slab(s, 1.5, 0.8);
        return s;
    }

    files::TempFolder folder{"hollow_files"};
};

// Every hole type gives 60 lines; the hole values and contour lines have the values of the
// type, the detail lines those of its hole count.
TEST_F(HollowFiles, DetailFileOfEveryHoleType) {
    const int hole_values[9] = {0, 2, 4, 7, 6, 1, 4, 5, 1};
    for (int16_t type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        const HollowSlab s = worked_out(type);
        const std::string bytes = written([&] { write_004(s, kFile); });
        EXPECT_EQ(bytes, testdata("type" + std::to_string(type) + ".004"));
        const std::vector<std::string> l = lines_of(bytes);
        ASSERT_EQ(l.size(), 60u);
        EXPECT_EQ(l[0], " " + std::to_string(type) + "       ---- 孔洞类型");
        EXPECT_EQ(items(l[2]), hole_values[type]);
        EXPECT_EQ(l[4], "  " + std::to_string(s.nhol) + "        ---- 孔洞个数");
        for (int k = 5; k < 15; ++k) EXPECT_EQ(items(l[k]), 2 * s.nhol);
        const int n = s.nhol;
        const int detail[5] = {n + 2, n + 2, n, n + 1, n + 1};
        for (int p = 0; p < 3; ++p)
            for (int i = 0; i < 5; ++i) EXPECT_EQ(items(l[43 + 6 * p + i]), detail[i]);
        // Writing again without changes gives the same file.
        EXPECT_EQ(written([&] { write_004(s, kFile); }), bytes);
    }
}

// The example of one circular hole of radius 0.25 at 0.1: the tiny x of the nodes on the
// centre line in exponent form, zeros, formatted outline points.
TEST_F(HollowFiles, DetailFileNumberForms) {
    HollowSlab s = test::hollow_case(1);
    s.H = 0.6, s.B = 1.0, s.B1 = 0.98, s.B2 = 1.0, s.DW = 0.06, s.hol_T1 = 0.1, s.R = 0.25;
    work_out_slab(s, 1.5, 0.8);
    const std::vector<std::string> l = lines_of(written([&] { write_004(s, kFile); }));
    EXPECT_EQ(l[1], " .2            .06           .98           1             1 ");
    EXPECT_EQ(l[2], " .1            .25 ");
    EXPECT_EQ(l[3], " .15           .35           .15           .24 ");
    // 0.25 cos 4.712388975 = 0.25 sin(4.712388975 - 3 pi / 2).
    EXPECT_EQ(l[5].substr(0, 12), "-1.346172552");
    EXPECT_NE(l[5].find("E-09"), std::string::npos);
    EXPECT_EQ(l[5].substr(l[5].size() - 4), " .6 ");
    EXPECT_EQ(l[16], "-2.01  .0  ");
    EXPECT_EQ(l[17], "-2.01  .15  ");
    EXPECT_EQ(l[34], "-.49  .0  ");
    EXPECT_EQ(l[44], ".25           .1284         .05           ");
}

TEST_F(HollowFiles, DetailFileReadBackOrRefused) {
    const HollowSlab s = worked_out(3);
    HollowSlab read;
    reading(written([&] { write_004(s, kFile); }), [&] { read_004(read, kFile); });
    EXPECT_EQ(read.hol_type, 3);
    EXPECT_EQ(read.nhol, 1);
    for (double HollowSlab::*v : {&HollowSlab::DH, &HollowSlab::DW, &HollowSlab::B1, &HollowSlab::B2, &HollowSlab::B,
                                  &HollowSlab::hol_T1, &HollowSlab::B00, &HollowSlab::H00, &HollowSlab::BT,
                                  &HollowSlab::HT, &HollowSlab::BB, &HollowSlab::HB, &HollowSlab::HL1,
                                  &HollowSlab::HL2, &HollowSlab::HR1, &HollowSlab::HR2})
        EXPECT_DOUBLE_EQ(read.*v, s.*v);

    // A damaged file leaves the slab as it was: entries out of place, and records of the worked-out
    // part dropped, cut or added, which read as numbers all the same.
    std::vector<std::string> whole;
    std::istringstream lines(cp936::decode(written([&] { write_004(s, kFile); })));
    for (std::string line; std::getline(lines, line);) whole.push_back(line.substr(0, line.size() - 1));
    HollowSlab again;
    EXPECT_NO_THROW(reading(test::records(whole), [&] { read_004(again, kFile); }));
    auto first_replaced = [](const std::string& record, const std::string& value) {
        const size_t at = record.find_first_not_of(' ');
        return record.substr(0, at) + value + record.substr(std::min(record.find(' ', at), record.size()));
    };
    auto changed = [&](const std::function<void(std::vector<std::string>&)>& change) {
        std::vector<std::string> file = whole;
        change(file);
        return file;
    };
    const std::vector<std::string> damaged[] = {
        {" 9       ---- 孔洞类型", " .2  .06  .88  .9  .91", " .25", " .15 .35 .15 .24"},
        {" 3       ---- 孔洞类型", " .2  .06  .88  .9  .91", " .09  .66  .42"},
        {" 3       ---- 孔洞类型", " .2  .06  .88  .9  .91", " .09  .66  .42 x"},
        changed([](auto& f) { f.erase(f.begin() + 20); }),
        changed([](auto& f) { f.resize(f.size() - 1); }),
        changed([](auto& f) { f[7] += " 1"; }),
        changed([](auto& f) { f.push_back(" 1 "); }),
        // Entries the detail form refuses: a fraction for the hole type, text in a number, a hole
        // of 9,999,999 m or of a negative size, no mounting width, a cantilever 9 m thick.
        changed([&](auto& f) { f[0] = first_replaced(f[0], "3.4"); }),
        changed([&](auto& f) { f[2] = first_replaced(f[2], "2.0q00"); }),
        changed([&](auto& f) { f[2] = first_replaced(f[2], "9999999"); }),
        changed([&](auto& f) { f[2] = first_replaced(f[2], "-.09"); }),
        changed([&](auto& f) { f[1] = " .2  .06  .88  .9  0"; }),
        changed([&](auto& f) { f[3] = first_replaced(f[3], "9"); }),
    };
    for (const auto& file : damaged) {
        HollowSlab kept = test::hollow_case(5);
        EXPECT_THROW(reading(test::records(file), [&] { read_004(kept, kFile); }), vb::FileError);
        EXPECT_EQ(kept.hol_type, 5);
        EXPECT_DOUBLE_EQ(kept.DH, 0.2);
        EXPECT_DOUBLE_EQ(kept.B1, 0.88);
    }
}

// Decks of three slabs, the fewest accepted: two holes a slab and one, each with two section
// types that differ only in BL.
TEST_F(HollowFiles, DeckFilesOfThreeSlabs) {
    set_hollow_types(2);
    struct Case {
        int16_t type;
        const char* golden;
    } cases[] = {{5, "three_slabs_two_holes"}, {1, "three_slabs_one_hole"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const HollowSlab s = worked_out(c.type);
        const std::string outline = written([&] { write_002_HOL(s, 3, kFile); });
        const std::string parameters =
            written([&] { write_0A4_HOL(hollow_parameters(2, 3, s.nhol, 2), kFile); });
        EXPECT_EQ(outline, testdata(std::string(c.golden) + ".002"));
        EXPECT_EQ(parameters, testdata(std::string(c.golden) + ".0A4"));
        EXPECT_EQ(data().InnerContourCount, 3 * s.nhol);
    }
    // Three slabs of two holes: nine girders.
    const std::vector<std::string> a = lines_of(testdata("three_slabs_two_holes.0A4"));
    EXPECT_EQ(a, (std::vector<std::string>{"HOLLOW_P SECTION TYPE", " 2               --NTS",
                                           " 3  2  2           -- ng  nhol hol_mid(1)", " G_NUMBER(i) i=1 to 3*(nhol+1)",
                                           " 1  2  3  4  5  6  7  8  9 ", " BOX(i),i=1 to ng * (nhol + 1) - 1",
                                           " 0  0  1  0  0  1  0  0 "}));
    const std::vector<std::string> o = lines_of(testdata("three_slabs_two_holes.002"));
    EXPECT_EQ(o[0], "HOLE_PLAT SECTION TYPE ");
    EXPECT_EQ(o[1], " 0  0  1  0  0  1  0  0 ");
    EXPECT_EQ(o[4], " 26       ---- 截面外轮廓节点数");
    std::vector<std::string> counts;
    for (size_t i = 0; i + 1 < o.size(); ++i)
        if (o[i].find("---- 工型主梁号") != std::string::npos) counts.push_back(o[i + 1].substr(0, 4));
    EXPECT_EQ(counts, (std::vector<std::string>{" 12 ", " 16 ", " 14 ", " 14 ", " 16 ", " 14 ", " 14 ", " 16 ", " 12 ",
                                                " 12 ", " 16 ", " 14 ", " 14 ", " 16 ", " 14 ", " 14 ", " 16 ", " 12 "}));
}

TEST_F(HollowFiles, ParameterFileReadBackOrRefused) {
    HollowParameters read;
    const auto read_back = [&](const std::string& bytes) {
        reading(bytes, [&] {
            EXPECT_TRUE(is_hollow_kind(vb::program_files().line_input(kFile)));
            read_0A4_HOL(read, kFile);
        });
    };
    read_back(written([&] { write_0A4_HOL(hollow_parameters(1, 5, 3, 4), kFile); }));
    EXPECT_EQ(read.NTS, 1);
    EXPECT_EQ(read.NG, 5);
    EXPECT_EQ(read.nhol, 3);
    EXPECT_EQ(read.hol_mid, 4);
    EXPECT_EQ(read.G_NUMBER(5), 13);
    EXPECT_EQ(read.BOX(4), 1);
    EXPECT_EQ(read.BOX(19), 0);

    const char* counts[] = {" 2  2  1           -- ng  nhol hol_mid(1)", " 17  2  2           -- ng  nhol hol_mid(1)",
                            " 4  0  2           -- ng  nhol hol_mid(1)", " 4  1  4           -- ng  nhol hol_mid(1)"};
    for (const char* a3 : counts) {
        SCOPED_TRACE(a3);
        EXPECT_THROW(read_back(test::records({"HOLLOW_P SECTION TYPE", " 1               --NTS", a3})), vb::FileError);
    }
    // Read to the end of the file; the lists are those the counts give.
    const std::vector<std::string> intact = {"HOLLOW_P SECTION TYPE", " 1               --NTS", " 3  1  2           -- ng  nhol hol_mid(1)",
                                             " G_NUMBER(i) i=1 to 3*(nhol+1)", " 1  2  3  4  5  6 ", " BOX(i),i=1 to ng * (nhol + 1) - 1",
                                             " 0  1  0  1  0 "};
    read_back(test::records(intact));
    EXPECT_EQ(read.NG, 3);
    struct Case {
        const char* name;
        size_t record;  // from 0; the record's text replaced, or put after the last
        std::string text;
    };
    for (const Case& c : {Case{"a record after the flags", 7, " 1 "}, Case{"a reported girder of another slab", 4, " 1  2  3  4  7  8 "},
                          Case{"a joint between the girders of a slab", 6, " 1  1  0  1  0 "},
                          Case{"the label of the flags lost", 5, " 0  1  0  1  0 "}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> spoiled = intact;
        if (c.record < spoiled.size())
            spoiled[c.record] = c.text;
        else
            spoiled.push_back(c.text);
        try {
            read_back(test::records(spoiled));
            ADD_FAILURE() << "taken";
        } catch (const vb::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("截面参数文件第 " + std::to_string(c.record + 1) + " 个记录有误"), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(is_hollow_kind("BOX SECTION TYPE"));
}

TEST(HollowDeck, MostSlabs) {
    EXPECT_EQ(max_slabs(1), 24);
    EXPECT_EQ(max_slabs(2), 16);
    EXPECT_EQ(max_slabs(3), 12);
}

}  // namespace
}  // namespace qorvi
