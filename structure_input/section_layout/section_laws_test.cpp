// The section laws: .03A and .0A3 record by record for every kind, read back as written; the
// laws evaluated at the nodes and the nodes grouped into section types with their tolerances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/codepage.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/test_support.h"
#include "structure_input/section_layout/section_laws.h"

namespace qorvi {
namespace {

constexpr int kFile = 9;

// Records joined by CR LF, each ended by one, in code page 936.
std::string records(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return cp936::encode(text);
}

void set_constant(SectionLaws& laws, int q, double v) {
    laws.VaryFlag(q) = 0;
    laws.PointCount(q) = 1;
    laws.ConstValue(q) = v;
}
void set_varying(SectionLaws& laws, int q, const std::vector<double>& spacings, const std::vector<double>& values) {
    laws.VaryFlag(q) = 1;
    laws.PointCount(q) = static_cast<int16_t>(values.size());
    for (size_t k = 0; k < spacings.size(); ++k) laws.PointSpacing(q, static_cast<int>(k + 1)) = spacings[k];
    for (size_t k = 0; k < values.size(); ++k) laws.PointValue(q, static_cast<int>(k + 1)) = values[k];
}
SectionLaws laws_of(int16_t kind, int16_t method, int16_t kmax) {
    SectionLaws laws;
    laws.KindIndex = kind;
    laws.MethodIndex = method;
    laws.NSUBJECT = section_kind_of(kind).NSUBJECT;
    laws.kmax = kmax;
    return laws;
}

class SectionLawFiles : public ::testing::Test {
protected:
    std::string write_progress(const SectionLaws& laws, int16_t M) {
        vb::program_files().open(path_, vb::OpenMode::Output, kFile);
        write_03A(laws, M, kFile);
        vb::program_files().close(kFile);
        return test::read_file(path_);
    }
    std::string write_laws(const SectionLaws& laws, const StructureData& d) {
        vb::program_files().open(path_, vb::OpenMode::Output, kFile);
        write_0A3(laws, d, kFile);
        vb::program_files().close(kFile);
        return test::read_file(path_);
    }
    // Reads the file last written into laws that start out filled with other values.
    SectionLaws read_back(std::string& section) {
        SectionLaws laws = laws_of(2, 0, 8);
        for (int q = 1; q <= kQuantitySlots; ++q) set_constant(laws, q, 77);
        vb::program_files().open(path_, vb::OpenMode::Input, kFile);
        try {
            read_03A(laws, section, kFile);
        } catch (...) {
            vb::program_files().close(kFile);
            throw;
        }
        vb::program_files().close(kFile);
        return laws;
    }
    static void expect_same_laws(const SectionLaws& read, const SectionLaws& written) {
        EXPECT_EQ(read.KindIndex, written.KindIndex);
        EXPECT_EQ(read.MethodIndex, written.MethodIndex);
        EXPECT_EQ(read.NSUBJECT, written.NSUBJECT);
        EXPECT_EQ(read.kmax, written.kmax);
        for (int q = 1; q <= written.kmax; ++q) {
            EXPECT_EQ(read.VaryFlag(q), written.VaryFlag(q)) << q;
            if (written.VaryFlag(q) == 0) {
                EXPECT_EQ(read.ConstValue(q), written.ConstValue(q)) << q;
                continue;
            }
            ASSERT_EQ(read.PointCount(q), written.PointCount(q)) << q;
            for (int k = 1; k < written.PointCount(q); ++k)
                EXPECT_NEAR(read.PointSpacing(q, k), written.PointSpacing(q, k), 5e-5) << q << "," << k;
            for (int k = 1; k <= written.PointCount(q); ++k)
                EXPECT_NEAR(read.PointValue(q, k), written.PointValue(q, k), 5e-5) << q << "," << k;
        }
        // Laws above kmax keep what the reader held.
        for (int q = written.kmax + 1; q <= kQuantitySlots; ++q) EXPECT_EQ(read.ConstValue(q), 77) << q;
    }

    files::TempFolder folder_{"section_laws"};
    std::string path_ = folder_ / "A01.03A";
};

TEST_F(SectionLawFiles, AllConstantBoxHasThirtyEightRecords) {
    SectionLaws laws = laws_of(0, 1, 11);
    const double values[12] = {0, 6.25, 6.25, .02, -.02, 2.5, 0, .25, .22, .5, 5.5, 5.5};
    for (int q = 1; q <= 11; ++q) set_constant(laws, q, values[q]);
    const std::string bytes = write_progress(laws, 20);
    EXPECT_EQ(bytes, records({" 0   BOX ", " 1                  整体现浇", " 20       单元数", " 11        NSUBJECT",
                              " 11         kmax",
                              "截面左宽度沿桥长变化情况", " 0 ", " 6.25 ", "截面右宽度沿桥长变化情况", " 0 ", " 6.25 ",
                              "截面左横坡沿桥长变化情况", " 0 ", " .02 ", "截面右横坡沿桥长变化情况", " 0 ", "-.02 ",
                              "左悬臂净宽沿桥长变化情况", " 0 ", " 2.5 ", "右悬臂净宽沿桥长变化情况", " 0 ", " 0 ",
                              "顶板厚沿桥长变化情况", " 0 ", " .25 ", "底板厚沿桥长变化情况", " 0 ", " .22 ",
                              "腹板厚沿桥长变化情况", " 0 ", " .5 ", "行车道左宽度沿桥长变化情况", " 0 ", " 5.5 ",
                              "行车道右宽度沿桥长变化情况", " 0 ", " 5.5 "}));
    std::string section;
    expect_same_laws(read_back(section), laws);
    EXPECT_EQ(section, "BOX ");
}

TEST_F(SectionLawFiles, ElevenPointLawAndNegativeSlopes) {
    // A T-beam precast: an 11-point law on page 2 and a varying slope of -5 % on page 3.
    SectionLaws laws = laws_of(1, 0, 3);
    set_constant(laws, 1, 7.5);
    set_varying(laws, 2, std::vector<double>(10, 12.5), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11.125});
    set_varying(laws, 3, {30, 40, 30}, {-.05, -.05, .015, 0});
    const std::string bytes = write_progress(laws, 10);
    EXPECT_EQ(bytes,
              records({" 1   TTTT", " 0                  单片预制、拼装", " 10       单元数", " 12        NSUBJECT",
                       " 3         kmax", "截面左宽度沿桥长变化情况", " 0 ", " 7.5 ", "截面右宽度沿桥长变化情况", " 1 ",
                       " 11 ",
                       "12.5000  12.5000  12.5000  12.5000  12.5000  12.5000  12.5000  12.5000  12.5000  12.5000  ",
                       "1.0000  2.0000  3.0000  4.0000  5.0000  6.0000  7.0000  8.0000  9.0000  10.0000  ",
                       "11.1250  ", "截面左横坡沿桥长变化情况", " 1 ", " 4 ", "30.0000  40.0000  30.0000  ",
                       "-.0500  -.0500  .0150  .0000  "}));
    std::string section;
    expect_same_laws(read_back(section), laws);
    EXPECT_EQ(section, "TTTT");
}

TEST_F(SectionLawFiles, ArcBottomBoxWritesItsHiddenCantileverPages) {
    SectionLaws laws = laws_of(4, 1, 7);
    set_constant(laws, 1, 9);
    set_constant(laws, 2, 9);
    set_constant(laws, 3, .015);
    set_constant(laws, 4, -.015);
    set_constant(laws, 7, .28);
    const std::string bytes = write_progress(laws, 6);
    EXPECT_EQ(bytes, records({" 4   QARC", " 1                  整体现浇", " 6       单元数", " 11        NSUBJECT",
                              " 7         kmax", "截面左宽度沿桥长变化情况", " 0 ", " 9 ", "截面右宽度沿桥长变化情况",
                              " 0 ", " 9 ", "截面左横坡沿桥长变化情况", " 0 ", " .015 ", "截面右横坡沿桥长变化情况",
                              " 0 ", "-.015 ", "左悬臂净宽沿桥长变化情况", " 0 ", " 0 ", "右悬臂净宽沿桥长变化情况",
                              " 0 ", " 0 ", "顶板厚沿桥长变化情况", " 0 ", " .28 "}));
    std::string section;
    expect_same_laws(read_back(section), laws);
    EXPECT_EQ(section, "QARC");
}

TEST_F(SectionLawFiles, NoAcceptedPageReadsOnlyTheHead) {
    const SectionLaws laws = laws_of(3, 1, 0);
    EXPECT_EQ(write_progress(laws, 12),
              records({" 3   HOLE", " 1                  整体现浇", " 12       单元数", " 6        NSUBJECT", " 0         kmax"}));
    std::string section;
    expect_same_laws(read_back(section), laws);
    EXPECT_EQ(section, "HOLE");
}

// A progress file is read record by record: a kind, method or count out of its range, text in
// a number, a fraction in a count, a value beyond what its page takes, a record too many or too
// few are refused with the record named, and the laws stay as they were.
TEST_F(SectionLawFiles, DamagedProgressFilesAreRefused) {
    auto head = [](const char* kind, const char* method, const char* nsubject, const char* kmax) {
        return std::vector<std::string>{kind, std::string(method) + "                  整体现浇", " 2       单元数",
                                        std::string(nsubject) + "        NSUBJECT", std::string(kmax) + "         kmax"};
    };
    auto box = [&](const std::vector<std::string>& more) {
        std::vector<std::string> lines = head(" 0   BOX ", " 1", " 11", " 1");
        lines.push_back("截面左宽度沿桥长变化情况");
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    struct Case {
        std::vector<std::string> lines;
        std::string said;
    };
    const std::vector<Case> damaged = {
        {head(" 7   BOX ", " 1", " 11", " 0"), "第 1 个记录有误：截面类型 7 不在 0 至 4 之间"},
        {head(" 1   TTTT", " 2", " 12", " 0"), "第 2 个记录有误：施工方法 2 不在 0 至 1 之间"},
        {head(" 1   TTTT", "-1", " 12", " 0"), "第 2 个记录有误：施工方法 -1 不在 0 至 1 之间"},
        {head(" 0   BOX ", " 1", " 8", " 0"), "第 4 个记录有误：NSUBJECT 8 不在 11 至 11 之间"},
        {head(" 0   BOX ", " 1", " 11", " 12"), "第 5 个记录有误：kmax 12 不在 0 至 11 之间"},
        {box({" 1 ", " 101 "}), "第 8 个记录有误：变化点数 101 不在 2 至 100 之间"},
        {box({" 1 ", " 3.4 "}), "第 8 个记录有误：变化点数 3.4 不在 2 至 100 之间"},
        {box({" 1 ", " 3 ", "50.0000  50.0000  "}), "在第 10 个记录之前中断"},
        {box({" 0 ", " 2.0q00 "}), "第 8 个记录有误"},
        {box({" 0 ", " x "}), "第 8 个记录有误"},
        {box({" 0 ", " 6  7 "}), "第 8 个记录有误：数据个数不对"},
        {box({" 0 ", " 150 "}), "第 8 个记录有误：数值 150 不在 0 至 100 之间"},
        {box({" 1 ", " 2 ", " 1001 ", " 6  6 "}), "第 9 个记录有误：变化点间距 1001 不在 0 至 1000 之间"},
        {box({" 1 ", " 2 ", " 50 ", " 6 -6 "}), "第 10 个记录有误：变化点数值 -6 不在 0 至 100 之间"},
        {box({" 0 ", " 6 ", " 1 "}), "第 9 个记录有误：最后一个记录之后还有数据"},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.said);
        test::write_file(path_, records(c.lines));
        std::string section = "none";
        try {
            read_back(section);
            ADD_FAILURE() << "taken";
        } catch (const vb::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("截面变化规律文件" + c.said), std::string::npos) << e.what();
        }
        EXPECT_EQ(section, "none");
    }
}

TEST_F(SectionLawFiles, SolidSlabSectionLawFileHoldsEveryBlock) {
    SectionLaws laws = laws_of(2, 1, 8);
    const double values[9] = {0, 5, 5, .02, .02, 1.5, 0, 4, 4};
    for (int q = 1; q <= 8; ++q) set_constant(laws, q, values[q]);
    StructureData d;
    d.M = 2;
    d.NTS = 2;
    d.KTS.redim(1, 3);
    d.KTS(1) = 1, d.KTS(2) = 2, d.KTS(3) = 1;
    for (RealArray* a : {&d.HHS, &d.BILS, &d.BIRS, &d.IILS, &d.IIRS, &d.XBLS, &d.XBRS, &d.DHTS, &d.DHBS, &d.BLXS,
                         &d.BRXS, &d.WFBS, &d.HMTS, &d.BMTS})
        a->redim(1, 2);
    d.HHS(1) = .8, d.HHS(2) = .85;
    d.BILS(1) = d.BILS(2) = d.BIRS(1) = d.BIRS(2) = 5;
    d.IILS(1) = d.IILS(2) = d.IIRS(1) = d.IIRS(2) = .02;
    d.XBLS(1) = d.XBLS(2) = 1.5;
    d.XBRS(1) = d.XBRS(2) = .01;
    d.BLXS(1) = d.BLXS(2) = d.BRXS(1) = d.BRXS(2) = 4;
    d.DKMAX = 10;
    const std::string bytes = write_laws(laws, d);
    EXPECT_EQ(bytes,
              records({" 2   PLAT", " 1                  整体现浇", " 2       单元数", " 8        NSUBJECT",
                       "截面左宽度沿桥长变化情况", " 0 ", " 5 ", "截面右宽度沿桥长变化情况", " 0 ", " 5 ",
                       "截面左横坡沿桥长变化情况", " 0 ", " .02 ", "截面右横坡沿桥长变化情况", " 0 ", " .02 ",
                       "左悬臂净宽沿桥长变化情况", " 0 ", " 1.5 ", "右悬臂净宽沿桥长变化情况", " 0 ", " 0 ",
                       "行车道左宽度沿桥长变化情况", " 0 ", " 4 ", "行车道右宽度沿桥长变化情况", " 0 ", " 4 ",
                       "NTS:", " 2 ", "KTS:", " 1  2  1 ",
                       "HHS:", ".8000  .8500  ", "BILS:", "5.0000  5.0000  ", "BIRS:", "5.0000  5.0000  ",
                       "IILS:", ".0200  .0200  ", "IIRS:", ".0200  .0200  ", "XBLS:", "1.5000  1.5000  ",
                       "XBRS:", ".0100  .0100  ", "DHTS:", ".0000  .0000  ", "DHBS:", ".0000  .0000  ",
                       "BLXS:", "4.0000  4.0000  ", "BRXS:", "4.0000  4.0000  ", "WFBS:", ".0000  .0000  ",
                       "XBLS:", ".0000  .0000  ", "XBRS:", ".0000  .0000  ", "DKMAX   ---  最大桥宽 :", " 10 "}));
}

// ---- Laws at the nodes ---------------------------------------------------------------------

// Nodes every 10 m over 100 m.
StructureData girder(int elements = 10, double length = 100) {
    StructureData d;
    d.M = static_cast<int16_t>(elements);
    d.XNODE.redim(1, elements + 1);
    d.HH.redim(1, elements + 1);
    for (int i = 1; i <= elements + 1; ++i) {
        d.XNODE(i) = length * (i - 1) / elements;
        d.HH(i) = 2;
    }
    return d;
}

TEST(SectionLawAtNodes, VaryingLawsAreInterpolatedSegmentBySegment) {
    struct Case {
        const char* name;
        std::vector<double> spacings, values;
        std::vector<std::pair<int, double>> expected;  // node, value
    };
    const std::vector<Case> cases = {
        {"four points", {30, 40, 30}, {.3, .25, .25, .3}, {{1, .3}, {2, .3 - .05 / 3}, {4, .25}, {8, .25}, {11, .3}}},
        // A step at 50 m: the node on it takes the value before the step.
        {"step", {50, 0, 50}, {1, 1, 2, 2}, {{6, 1}, {7, 2}, {11, 2}}},
        // The last point 0.00001 short of the last node still reaches it along the last segment.
        {"short end", {99.99999}, {0, 100}, {{11, 100 * 100 / 99.99999}}},
        // Spacings beyond the girder: the nodes lie within the first segment.
        {"long", {200}, {0, 2}, {{11, 1}}},
        // Ending 0.001 short of the last node: that node keeps what it held (-1).
        {"too short", {99.999}, {0, 1}, {{10, .9 * 100 / 99.999}, {11, -1}}},
    };
    for (const Case& c : cases) {
        StructureData d = girder();
        WorkingLaw law;
        law.vary = 1;
        for (size_t k = 0; k < c.spacings.size(); ++k) law.spacing(static_cast<int>(k + 1)) = c.spacings[k];
        for (size_t k = 0; k < c.values.size(); ++k) law.value(static_cast<int>(k + 1)) = c.values[k];
        RealArray target;
        target.redim(1, 11);
        for (int j = 1; j <= 11; ++j) target(j) = -1;
        Insert(static_cast<int16_t>(c.values.size()), law, d.XNODE, d.M, target);
        for (const auto& [node, value] : c.expected) EXPECT_NEAR(target(node), value, 1e-9) << c.name << " node " << node;
    }
}

TEST(SectionLawAtNodes, EachKindFillsItsOwnArraysAndDeckWidth) {
    // Every quantity a constant of its own number; the arrays a kind does not fill stay 0.
    struct Case {
        int16_t kind;
        std::vector<std::pair<NodeArray, double>> expected;
    };
    using enum NodeArray;
    const std::vector<Case> cases = {
        {0, {{BILS, 1}, {BIRS, 2}, {IILS, 3}, {IIRS, 4}, {XBLS, 5}, {XBRS, 6}, {DHTS, 7}, {DHBS, 8}, {WFBS, 9},
             {BLXS, 10}, {BRXS, 11}, {HMTS, 0}, {BMTS, 0}}},
        {1, {{XBLS, 5}, {XBRS, 6}, {DHTS, 7}, {DHBS, 0}, {WFBS, 8}, {HMTS, 9}, {BMTS, 10}, {BLXS, 11}, {BRXS, 12}}},
        {2, {{IIRS, 4}, {XBRS, 6}, {BLXS, 7}, {BRXS, 8}, {DHTS, 0}, {DHBS, 0}, {WFBS, 0}, {HMTS, 0}, {BMTS, 0}}},
        {3, {{BILS, 1}, {BIRS, 2}, {IILS, 0}, {IIRS, 0}, {XBLS, 3}, {XBRS, 4}, {BLXS, 5}, {BRXS, 6}}},
        {4, {{XBLS, 5}, {XBRS, 6}, {DHBS, 8}, {WFBS, 9}, {BRXS, 11}, {HMTS, 0}}},
    };
    for (const Case& c : cases) {
        StructureData d = girder(2, 20);
        SectionLaws laws = laws_of(c.kind, 1, 0);
        for (int q = 1; q <= laws.NSUBJECT; ++q) set_constant(laws, q, q);
        NodeValues nodes;
        nodes.reset(3);
        evaluate_laws(laws, d, nodes);
        for (const auto& [array, value] : c.expected)
            for (int j = 1; j <= 3; ++j) EXPECT_EQ(nodes[array](j), value) << c.kind << " array " << static_cast<int>(array);
        EXPECT_EQ(d.DKMAX, 3) << c.kind;
    }
    // Deck widths that add up to nothing positive give a largest width of 0.
    StructureData d = girder(2, 20);
    SectionLaws laws = laws_of(0, 1, 0);
    set_constant(laws, 1, -2);
    set_constant(laws, 2, 1);
    NodeValues nodes;
    nodes.reset(3);
    d.DKMAX = 5;
    evaluate_laws(laws, d, nodes);
    EXPECT_EQ(d.DKMAX, 0);
}

// ---- Section types -----------------------------------------------------------------------

TEST(SectionTypes, NodesAreAlikeBelowTheirTolerance) {
    struct Case {
        const char* name;
        NodeArray array;      // none: the depth HH
        double difference;
        bool alike;
    };
    using enum NodeArray;
    const std::vector<Case> cases = {
        {"slope 0.00005", IILS, 0.00005, true}, {"slope 0.0002", IIRS, 0.0002, false},
        {"width 0.0005", BILS, 0.0005, true},   {"width 0.002", BIRS, 0.002, false},
        {"width 0.001", BLXS, 0.001, false},    {"depth 0.0009", none, 0.0009, true},
        {"depth 0.001", none, 0.001, false},    {"bulb 0.002", BMTS, 0.002, false},
        {"web 0.0009", WFBS, 0.0009, true},     {"bottom slab 0.0011", DHBS, 0.0011, false},
    };
    for (const Case& c : cases) {
        StructureData d = girder(1, 10);
        d.HH(1) = d.HH(2) = 0;
        NodeValues nodes;
        nodes.reset(2);
        if (c.array == none)
            d.HH(2) = c.difference;
        else
            nodes[c.array](2) = c.difference;
        form_section_types(d, nodes);
        EXPECT_EQ(d.NTS, c.alike ? 1 : 2) << c.name;
        EXPECT_EQ(d.KTS(2), c.alike ? 1 : 2) << c.name;
    }
}

TEST(SectionTypes, TypesFollowTheirFirstNodeAndAreReused) {
    // A haunched girder symmetric about mid-span with a bottom slab that thickens at the ends.
    StructureData d = girder(6, 60);
    const double depth[8] = {0, 3, 2.5, 2, 2, 2, 2.5, 3};
    NodeValues nodes;
    nodes.reset(7);
    for (int j = 1; j <= 7; ++j) {
        d.HH(j) = depth[j];
        nodes[NodeArray::DHBS](j) = j == 4 ? .25 : .3;
        nodes[NodeArray::BILS](j) = 6;
    }
    d.HHS.redim(1, 40);  // former contents are dropped
    d.HHS(30) = 9;
    form_section_types(d, nodes);
    ASSERT_EQ(d.NTS, 4);
    const int16_t expected_types[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int j = 1; j <= 7; ++j) EXPECT_EQ(d.KTS(j), expected_types[j]) << j;
    EXPECT_EQ(d.HHS.ubound(), 4);
    EXPECT_EQ(d.HHS(2), 2.5);
    EXPECT_EQ(d.DHBS(4), .25);
    EXPECT_EQ(d.BILS(3), 6);
    // A cantilever width of exactly 0 is kept as 0.01 m in every type.
    EXPECT_EQ(d.XBLS(1), .01);
    EXPECT_EQ(d.XBRS(4), .01);

    // A chain of alike nodes joins a type whose first node differs by more than the tolerance.
    StructureData chain = girder(2, 20);
    chain.HH(1) = 2, chain.HH(2) = 2.0008, chain.HH(3) = 2.0016;
    nodes.reset(3);
    form_section_types(chain, nodes);
    EXPECT_EQ(chain.NTS, 1);
    EXPECT_EQ(chain.KTS(3), 1);
}

}  // namespace
}  // namespace qorvi
