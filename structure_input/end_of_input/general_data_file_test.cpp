// The general data file .0AA: the program supports derived from the bearings, the file of the
// fixture bridge byte for byte, its variants, and the reading of it by the engines' reader.
#include "structure_input/end_of_input/general_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engines/shared/general_data.h"
#include "runtime/fortran/io.h"
#include "structure_input/end_of_input/end_of_input.h"
#include "structure_input/end_of_input/end_of_input_test_support.h"

namespace qorvi {
namespace {

// Bearings of support t on the nodes given (none: a support without bearings).
void bearings(int t, std::vector<int16_t> nodes) {
    StructureData& d = data();
    d.BERINGNUMBER(t) = static_cast<int16_t>(nodes.size());
    for (size_t j = 0; j < nodes.size(); ++j) d.BERINGSECTION(t, static_cast<int>(j) + 1) = nodes[j];
}

void three_span_bridge() {
    StructureData& d = data();
    d = StructureData();
    d.M = 30, d.NSPAN = 3;
    d.LL.redim(1, 30);
    for (int i = 1; i <= 30; ++i) d.LL(i) = 5;
    d.isup.redim(1, 4);
    d.isup(1) = 1, d.isup(2) = 7, d.isup(3) = 15, d.isup(4) = 21;
    d.BERINGNUMBER.redim(1, 4);
    d.BERINGSECTION.redim(1, 4, 1, 72);
}

std::vector<int> list(const IntArray& a, int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(a(i));
    return v;
}

TEST(ProgramSupports, OnePerDistinctBearingNode) {
    struct Case {
        const char* what;
        std::vector<std::vector<int16_t>> bearings;  // supports 1..4
        std::vector<int> isup_2, isup_1;
        std::vector<double> Span_2;
    };
    const Case cases[] = {
        {"every support on its own node", {{1, 1}, {7}, {15, 15, 15}, {21}}, {1, 7, 15, 21}, {1, 2, 3, 4}, {30, 40, 30}},
        {"a pier on two nodes", {{1}, {6, 6, 8}, {15}, {21}}, {1, 6, 8, 15, 21}, {1, 2, 2, 3, 4}, {25, 10, 35, 30}},
        {"a support without bearings takes its own node", {{1}, {7}, {}, {21}}, {1, 7, 15, 21}, {1, 2, 3, 4}, {30, 40, 30}},
        {"support 1 on node 2 only, support 2 without bearings is appended", {{2}, {}, {15}, {21}},
         {1, 2, 7, 15, 21}, {1, 1, 2, 3, 4}, {5, 25, 40, 30}},
    };
    for (const Case& c : cases) {
        three_span_bridge();
        for (int t = 1; t <= 4; ++t) bearings(t, c.bearings[static_cast<size_t>(t - 1)]);
        const ProgramSupports s = derive_program_supports(data(), centre_line_abscissae(data()));
        EXPECT_EQ(list(s.isup_2, s.NS_2), c.isup_2) << c.what;
        EXPECT_EQ(list(s.isup_1, s.NS_2), c.isup_1) << c.what;
        std::vector<double> spans;
        for (int k = 1; k <= s.NSPAN_2(); ++k) spans.push_back(s.Span_2(k));
        EXPECT_EQ(spans, c.Span_2) << c.what;
    }
}

TEST(ProgramSupports, MoreThanTwentySixAreRefused) {
    three_span_bridge();
    bearings(1, {1});
    std::vector<int16_t> nodes;
    for (int16_t n = 2; n <= 26; ++n) nodes.push_back(n);
    bearings(2, nodes);  // 26 entries: still taken
    bearings(3, {26});
    bearings(4, {26});
    EXPECT_EQ(derive_program_supports(data(), centre_line_abscissae(data())).NS_2, 26);
    bearings(3, {27});
    try {
        derive_program_supports(data(), centre_line_abscissae(data()));
        FAIL() << "27 program supports taken";
    } catch (const vb::FileError& e) {
        EXPECT_STREQ(e.what(), kTooManyProgramSupportsMessage);
    }
}

// The .0AA of a project, written by the end of input (the step files of the fixture read in).
std::string general_data(test::BridgeProject& p) {
    test::MessageCapture messages;
    const EndOfInputResult r = end_structure_input();
    EXPECT_TRUE(r.general_data);
    EXPECT_EQ(messages.take(), std::vector<std::string>{});
    return p.file(".0AA");
}

TEST(GeneralDataFile, FixtureBridgeByteForByte) {
    test::BridgeProject p;
    EXPECT_EQ(general_data(p), test::source("end_of_input/testdata/bridge.0AA"));
}

// What the engines read of the file, through their own reader.
struct EngineView {
    engine::GeneralData g;
    std::vector<int32_t> isup, isup_2, isup_1, KTS;
    std::vector<float> RR0, LL, Span, Span_2;
    int32_t cases = 0;
    float E = 0;
    int32_t grade = 0, NHG = -1, TempModel = -1, NP = -1;
};

EngineView engine_view(const std::string& path) {
    EngineView v;
    constexpr int unit = 17;
    ftn::open(unit, path, ftn::Status::Old);
    engine::skip(unit);
    engine::read_general_values(unit, v.g);
    engine::skip(unit);
    if (v.g.LD3 == 1) engine::pass_special_vehicle(unit);
    v.isup.resize(static_cast<size_t>(v.g.NS));
    v.isup_2.resize(static_cast<size_t>(v.g.NS_2));
    v.isup_1.resize(static_cast<size_t>(v.g.NS_2));
    v.KTS.resize(static_cast<size_t>(v.g.M + 1));
    v.RR0.resize(static_cast<size_t>(v.g.M + 1));
    v.LL.resize(static_cast<size_t>(v.g.M));
    v.Span.resize(static_cast<size_t>(v.g.NSPAN));
    v.Span_2.resize(static_cast<size_t>(v.g.NSPAN_2));
    engine::read_node_lists(unit, std::span<int32_t>(v.isup), std::span<int32_t>(v.isup_2), std::span<int32_t>(v.isup_1),
                            std::span<int32_t>(v.KTS), std::span<float>(v.RR0), std::span<float>(v.LL),
                            std::span<float>(v.Span), std::span<float>(v.Span_2));
    engine::read_settlements(unit, v.g.NS, v.g.NS_2, v.cases, nullptr);
    engine::skip(unit);
    float G = 0;
    ftn::read_list(unit, v.grade, v.E, G);
    ftn::close(unit);
    return v;
}

// The value on the record after the first whose decoded text begins with the key.
int value_after(const std::vector<std::string>& lines, const std::string& key) {
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind(key, 0) == 0) return std::stoi(lines[i + 1]);
    return -1;
}

// A bridge whose bearings stand on more than 26 nodes is refused before anything is written.
TEST(GeneralDataFile, TooManyProgramSupports) {
    test::BridgeProject p;
    std::string piers = cp936::decode(p.file(".0A9"));
    const std::string one = " 0  2 \r\nBERINGSECTION(i, j),j = 1 To BERINGNUMBER(i)\r\n 1  1 \r\n";
    ASSERT_NE(piers.find(one), std::string::npos);
    // Each list as the writer prints it, ten values to a record.
    std::string sections, values, flags;
    for (int n = 1; n <= 27; ++n) {
        const std::string end = n % 10 == 0 ? "\r\n" : "";
        sections += " " + std::to_string(n) + " " + end, values += ".0000  " + end, flags += " 0 " + end;
    }
    // Support 1 with 27 bearings on nodes 1 to 27 of a 20-element bridge: refused before
    // the nodes are looked at.
    const size_t at = piers.find(one);
    const size_t end = piers.find("BERINGABH", at);
    piers.replace(at, end - at,
                  " 0  27 \r\nBERINGSECTION(i, j),j = 1 To BERINGNUMBER(i)\r\n" + sections +
                      "\r\nBERINGECCENT(i, j),j = 1 To BERINGNUMBER(i)\r\n" + values +
                      "\r\nBERINGSLIDE(i, j, 1),j = 1 To BERINGNUMBER(i)\r\n" + flags +
                      "\r\nBERINGSLIDE(i, j, 2),j = 1 To BERINGNUMBER(i)\r\n" + flags + "\r\n");
    p.put_bytes(".0A9", cp936::encode(piers));
    test::MessageCapture messages;
    const EndOfInputResult r = end_structure_input();
    EXPECT_FALSE(r.ended);
    const std::string shown = test::msgbox(kTooManyProgramSupportsMessage, "end_of_input_tests");
    EXPECT_EQ(messages.take(), std::vector<std::string>{shown.substr(7, shown.rfind(" | ") - 7)});
    for (const char* ext : {".0AA", ".GRD", ".Bm4", ".HA4", ".000"}) EXPECT_FALSE(std::filesystem::exists(p.path(ext))) << ext;
}

// The stiffness factor of .0A6 keeps its two decimals in record 25, and the engines read it whole.
TEST(GeneralDataFile, StiffnessFactorRecord) {
    struct Case {
        const char* written_in_0A6;
        const char* record;
        float read;
    };
    const Case cases[] = {
        {".85", "0.85", 0.85f},
        {".67", "0.67", 0.67f},
        {"1", "1.0", 1.0f},
    };
    for (const Case& c : cases) {
        test::BridgeProject p;
        std::vector<std::string> dead = test::twenty_element_dead_load();
        dead.back() = test::zoned({"20.0", "26.0", " 40 ", " 2 ", c.written_in_0A6});
        p.put(".0A6", dead);
        general_data(p);
        EXPECT_EQ(p.lines(".0AA").at(24), std::string(c.record) + "     FC-------计算梁变形时刚度折减系数") << c.record;
        EXPECT_FLOAT_EQ(engine_view(p.path(".0AA")).g.FC, c.read) << c.record;
    }
}

TEST(GeneralDataFile, VariantsReadByTheEngines) {
    struct Case {
        const char* what;
        test::BridgeOptions options;
        int NS_2, cases, NHG, NP, diaphragm_values;
    };
    const Case cases[] = {
        {"special vehicle", {.special_vehicle = true}, 4, 2, 7, 2, 3},
        {"no deck forces, no settlement cases", {.deck_forces = false, .settlement_cases = 0}, 4, 0, 7, 0, 3},
        {"a pier on two nodes", {.piers = "end_of_input/testdata/split.0A9"}, 5, 2, 7, 2, 3},
        {"solid slab", {.kind = "PLA"}, 4, 2, 0, 2, 0},
        {"hollow slab", {.kind = "HOL"}, 4, 2, 7, 2, 5},
    };
    for (const Case& c : cases) {
        test::BridgeProject p(c.options);
        general_data(p);
        const EngineView v = engine_view(p.path(".0AA"));
        EXPECT_EQ(v.g.M, 20) << c.what;
        EXPECT_EQ(v.g.NS, 4) << c.what;
        EXPECT_EQ(v.g.NS_2, c.NS_2) << c.what;
        EXPECT_EQ(v.g.NG, c.options.kind == "BOX" ? 4 : c.options.kind == "HOL" ? 3 : 2) << c.what;
        EXPECT_EQ(v.g.LD3, c.options.special_vehicle ? 1 : 0) << c.what;
        EXPECT_FLOAT_EQ(v.g.QREN, 0.35f) << c.what;
        EXPECT_FLOAT_EQ(v.g.FC, 0.85f) << c.what;
        EXPECT_EQ(v.isup, (std::vector<int32_t>{1, 7, 15, 21})) << c.what;
        EXPECT_EQ(v.KTS[9], 1) << c.what;
        EXPECT_EQ(v.KTS[10], 2) << c.what;
        EXPECT_FLOAT_EQ(v.Span[1], 40) << c.what;
        EXPECT_EQ(v.cases, c.cases) << c.what;
        EXPECT_EQ(v.grade, 40) << c.what;
        EXPECT_GT(v.E, 3e7f) << c.what;
        const std::vector<std::string> lines = p.lines(".0AA");
        EXPECT_EQ(value_after(lines, "   =======沿跨径方向, 横隔板的数据=="), c.NHG) << c.what;
        EXPECT_EQ(value_after(lines, "桥面永久性集中力"), c.NP) << c.what;
        const auto thickness = std::find(lines.begin(), lines.end(), " 横隔板净厚度");
        if (c.NHG > 0 && thickness != lines.end()) {
            const std::string values = *(thickness + 1);
            EXPECT_EQ(std::count(values.begin(), values.end(), '.'), c.diaphragm_values) << c.what;
        }
        if (c.NP == 0) {
            EXPECT_EQ(lines.back(), "各集中力相对桥梁起点的纵坐标(m)、相对桥梁中心线的横坐标(m)、大小(Kn)") << c.what;
        }
    }
}

}  // namespace
}  // namespace qorvi
