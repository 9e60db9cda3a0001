// The viewers' shared readers on small files: the record readers and their precision, the
// file test, the number-list parser with its messages, and the heads of .LD1 and .0AA.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/process/testing/program_folder.h"
#include "runtime/script/script_desktop.h"
#include "runtime/text/numbers.h"
#include "viewers/common/live_load_head.h"
#include "viewers/common/project_files.h"
#include "viewers/common/viewer.h"

namespace viewers {
namespace {

constexpr int kFile = 5;

class ViewerFiles : public ::testing::Test {
protected:
    // Writes UTF-8 text as the suite's files are: code page 936, CR LF.
    std::string write(const std::string& name, const std::string& utf8) {
        folder.write_text(name, utf8);
        return folder / name;
    }
    process::testing::ProgramFolder folder;
};

TEST_F(ViewerFiles, RecordReadersTakeValuesWhereverTheyStandAtTheirPrecision) {
    std::string text;
    for (int i = 1; i <= 23; ++i) text += std::to_string(i) + (i % 7 == 0 ? "\n" : i % 2 ? " " : ",");
    const std::string values = write("v.txt", text + "\n2.5 3.5 -2.5 1.23456789 1.23456789\n");
    read_file(values, kFile, [] {
        vb::Array<float> s;
        s.redim(0, 23);
        read_real10(23, s, kFile);
        EXPECT_EQ(s(1), 1.0f);
        EXPECT_EQ(s(10), 10.0f);
        EXPECT_EQ(s(23), 23.0f);
        read_real10(0, s, kFile);   // reads nothing
        vb::Array<int16_t> n;
        n.redim(0, 3);
        read_int10(3, n, kFile);
        EXPECT_EQ(n(1), 2);
        EXPECT_EQ(n(2), 4);
        EXPECT_EQ(n(3), -2);
        read_real10(1, s, kFile);
        EXPECT_EQ(vb::Str(s(1)), " 1.234568");
        vb::Array<double> d;
        d.redim(0, 1);
        read_double10(1, d, kFile);
        EXPECT_EQ(d(1), 1.23456789);
    });
    // A file that ends before the values, and an array without room for them: messages, no
    // read or write past either.
    const std::string short_file = write("short.txt", "1 2\n");
    vb::Array<float> s;
    s.redim(0, 5);
    EXPECT_THROW(read_file(short_file, kFile, [&] { read_real10(5, s, kFile); }), vb::FileError);
    EXPECT_THROW(read_file(values, kFile, [&] { read_real10(7, s, kFile); }), std::out_of_range);
    // The file was closed after each failure: its number can be opened again.
    read_file(short_file, kFile, [&] { read_real10(2, s, kFile); });
    EXPECT_EQ(s(2), 2.0f);
}

TEST_F(ViewerFiles, FileExistsFindsOrdinaryFilesOnly) {
    write("p/T01.SKL", "x\n");
    EXPECT_TRUE(file_exists(folder / "p/T01.SKL"));
    EXPECT_TRUE(file_exists(folder / "p/t01.skl"));
    EXPECT_FALSE(file_exists(folder / "p"));
    EXPECT_FALSE(file_exists(folder / "p/T01.773"));
    EXPECT_FALSE(file_exists(folder / "q/T01.SKL"));
    EXPECT_FALSE(file_exists(""));
}

TEST(InputReal, TakesNumberListsAndRefusesWithTheViewersWording) {
    struct Case {
        std::string text;
        std::vector<double> values;   // taken values; empty with a message
        std::string message;
    };
    const std::string legal = " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\\n ";
    const Case cases[] = {
        {"1 2,3", {1, 2, 3}, ""},
        {"1,,2", {1, 2}, ""},
        {"3*1.5 2", {1.5, 1.5, 1.5, 2}, ""},
        {"2.5*7", {7, 7}, ""},
        {"3.5*7", {7, 7, 7, 7}, ""},
        {",5", {0, 5}, ""},
        {"", {0}, ""},
        {"1.5e2 -.5", {150, -0.5}, ""},
        {"1\r\n2", {1, 2}, ""},
        {"3* 2", {}, " * 号右边不能是空格！"},
        {"2*3*4", {}, " 输入数据不是正确的数，请检查、修改输入： 2*3*4"},
        {"*5", {}, " 输入数据不是正确的数，请检查、修改输入： *5"},
        {"5*", {}, " 输入数据不是正确的数，请检查、修改输入： 5*"},
        {"12a", {}, legal + "a (ASCII= 97) 是非法字符\\n 请检查、修改输入"},
    };
    std::ostringstream transcript;
    forms::ScriptDesktop desktop("", ".", transcript);
    forms::set_desktop(&desktop);
    for (const Case& c : cases) {
        transcript.str("");
        vb::Array<double> values;
        values.redim(0, 10);
        values(1) = 99;
        int16_t count = -1;
        std::string text = c.text;
        input_real(text, count, values, vb::IllegalWording::with_code);
        if (c.message.empty()) {
            EXPECT_EQ(transcript.str(), "") << c.text;
            ASSERT_EQ(count, static_cast<int16_t>(c.values.size())) << c.text;
            for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(values(static_cast<int>(i) + 1), c.values[i]) << c.text;
        } else {
            EXPECT_NE(transcript.str().find("| " + c.message + " | 确定"), std::string::npos) << transcript.str();
            EXPECT_EQ(count, -1) << c.text;
            EXPECT_EQ(values(1), 99) << c.text;
        }
    }
    // The stress viewer's wording leaves the code out.
    transcript.str("");
    std::string text = "12a";
    int16_t count = 0;
    vb::Array<double> values;
    values.redim(0, 10);
    input_real(text, count, values, vb::IllegalWording::without_code);
    EXPECT_NE(transcript.str().find("| " + legal + "a 是非法字符\\n 请检查、修改输入 | 确定"), std::string::npos)
        << transcript.str();
    forms::set_desktop(nullptr);
}

// The head of .LD1 as wul writes it: the counts over two records, the pairs after "((INF".
TEST_F(ViewerFiles, LiveLoadHeadGivesTheCountsAndTheSectionNodes) {
    const std::string head = "  T01 活载影响线加载结果\n (M,NS,NS_2,NI),(NSPAN,NSPAN_2,NTS,NG)\n"
                             "    12     4     4     3\n     3     3     1     4\n LD1,IMPORTANCE\n";
    struct Case {
        std::string pairs;   // what follows the head
        std::vector<int> INF;
    };
    const Case cases[] = {
        {"   ((INF(I,J),J=1,2),I=1,NI)\n     1     1     5\n     2\n    13     3\n", {1, 1, 5, 2, 13, 3}},
        {" ((INF(I,J),J=1,2),I=1,NI)\n 1 1 5 2 13 3\n", {1, 1, 5, 2, 13, 3}},
        // A record that only holds the text further on is not the heading: no pairs, zeros.
        {" X((INF(I,J),J=1,2)\n 1 1 5 2 13 3\n", {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const LiveLoadHead h = read_live_load_head(write("T01.LD1", head + c.pairs), kFile);
        EXPECT_EQ(h.M, 12);
        EXPECT_EQ(h.NS_2, 4);
        EXPECT_EQ(h.NI, 3);
        EXPECT_EQ(h.NSPAN_2, 3);
        EXPECT_EQ(h.NG, 4);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(h.INF(k, 1), c.INF[2 * (k - 1)]) << c.pairs;
            EXPECT_EQ(h.INF(k, 2), c.INF[2 * (k - 1) + 1]) << c.pairs;
        }
    }
    // Missing, short, or with counts or nodes that cannot be a girder's: a message naming the file.
    const std::string refused[] = {
        head + " ((INF\n 1 1 5 2\n",
        head.substr(0, 70),
        "t\nt\n 12 4 4 14 3 3 1 4\n",
        head + " ((INF\n 1 1 5 2 14 3\n",
    };
    for (const std::string& text : refused) {
        try {
            read_live_load_head(write("T01.LD1", text), kFile);
            ADD_FAILURE() << text;
        } catch (const vb::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("T01.LD1"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(read_live_load_head(folder / "T02.LD1", kFile), vb::FileError);
}

TEST_F(ViewerFiles, ProjectFilesGiveWhatTheViewersUse) {
    const GeneralData g = read_general_data(
        write("T01.0AA", "示例桥\n 3  ---M\n 4 NS\n 3\n 4\n 3\n 1\n 4  NG\n 程序认为各墩台节点号(isup_2(i),i=1,nspan_2+1):\n"
                         " 1 2 3 4\n  各单元弧长 (LL(I),I=1,M):  \n   2.5000  4.0000\n  1.2500\n"),
        kFile);
    EXPECT_EQ(g.M, 3);
    EXPECT_EQ(g.NG, 4);
    EXPECT_EQ(g.XNODE.ubound(), 4);
    EXPECT_EQ(g.XNODE(0), 0);
    EXPECT_EQ(g.XNODE(1), 0);
    EXPECT_EQ(g.XNODE(4), 7.75);

    EXPECT_EQ(read_design_code(write("T01.0A7", "a\nb\nc\n 1 1.1 0 0 0 0 0 0\n 依据规范: \n 0 JTJ\n依据规范:\n 1 JTG\n"), kFile), 1);
    EXPECT_EQ(read_combination_marker(write("T01.CB2", "  YELMAT  运行结果\n"), kFile), "YELMAT");

    const GirderList hollow = read_girder_list(
        write("H.0A4", "HOLLOW_P SECTION TYPE\n 1              --NTS\n 12 1 6          -- ng  nhol hol_mid(1)\n"
                       " G_NUMBER(i) i=1 to 3*(nhol+1)\n 1 2 11 12\n 23 24\n"),
        kFile, 24);
    EXPECT_EQ(hollow.SectionKind, "HOL");
    EXPECT_EQ(hollow.NG, 24);
    ASSERT_EQ(hollow.GirderCount, 6);
    EXPECT_EQ(hollow.GirderList(3), 11);
    EXPECT_EQ(hollow.GirderList(6), 24);
    const GirderList t = read_girder_list(write("T.0A4", "TTT SECTION TYPE\n"), kFile, 3);
    EXPECT_EQ(t.SectionKind, "TTT");
    ASSERT_EQ(t.GirderCount, 3);
    EXPECT_EQ(t.GirderList(3), 3);

    const vb::Array<int16_t> IAN = read_anchorage(write("T.NAG", "x\n ANCHORAGE POINT:\n    1    0    0    4\n"), kFile, 3);
    EXPECT_EQ(IAN(1), 1);
    EXPECT_EQ(IAN(3), 0);
    EXPECT_EQ(IAN(4), 4);
    const StageCounts s = read_stage_counts(write("T.0P5", "$$$\n 6 6 4   --- 计算阶段数\n"), kFile);
    EXPECT_EQ(s.NSTAGE, 6);
    EXPECT_EQ(s.KDECK, 4);
}

}  // namespace
}  // namespace viewers
