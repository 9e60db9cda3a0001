// gelt run as the launcher runs it, on small projects made here in the layouts that the
// structure and prestress input, nagi and jx leave: .GEL byte for byte against values worked out
// by hand, the girder list of a hollow slab, the drawings as the launcher's drawing viewer reads
// them, and the refusal of a count beyond the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/shared/testing/engine_run.h"
#include "project/drawing_script.h"
#include "project/project_list.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using engine::testing::join;
using process::testing::ProgramFolder;

// Element forces of one row: shear, torque, moment, axial force at the left and the right end.
struct Row {
    int32_t e;
    float left[4], right[4];
};

struct Project {
    std::string name = "GT";
    std::vector<float> LL = {10, 10};
    int32_t NG = 2;
    int32_t holes = -1;                // a hollow slab when 0 or more
    std::vector<int32_t> G_NUMBER{};   // the hollow slab's girder list
    std::vector<int32_t> anchorage = {1, 0, 1};
    std::vector<int32_t> days = {30, 60};
    // working[s]: the working-element list of stage s + 1.
    std::vector<std::vector<int32_t>> working = {{1, 0}, {1, 2}};
    // The dead-load and prestress rows of stage s + 1 and girder g: dead(s, g), prestress(s, g).
    std::function<std::vector<Row>(int s, int g)> dead, prestress;
    float deflection = 0.001f, rotation = 0.0002f;  // per node and stage
    // The girders of the section files: a hollow slab's slabs times their holes plus one.
    int32_t girders() const { return holes < 0 ? NG : NG * (holes + 1); }
    int32_t NSTAGE() const { return static_cast<int32_t>(days.size()); }
    int32_t M() const { return static_cast<int32_t>(LL.size()); }
};

std::string general_data(const Project& p) {
    const int32_t M = p.M();
    std::ostringstream out;
    out << "示例桥\n";
    for (int32_t n : {M, 2, 1, 2, 1, 1, p.NG}) out << n << "\n";
    out << "\n1\n1.0\n1\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n";
    out << "isup:\n1 " << M + 1 << "\n\nisup_2:\n1 " << M + 1 << "\n\nisup_1:\n1 2\n\n"
        << "KTS:\n" << join(std::vector<int32_t>(static_cast<std::size_t>(M + 1), 1)) << "\n\n"
        << "RR0:\n" << join(std::vector<int32_t>(static_cast<std::size_t>(M + 1), 999970)) << "\n\n"
        << "LL:\n" << join(p.LL) << "\n\n"
        << "Span:\n20\n\nSpan_2:\n20\n\n";
    return out.str();
}

std::string ten_per_record(const std::vector<int32_t>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); i += 10) {
        for (std::size_t j = i; j < std::min(v.size(), i + 10); ++j) out += ftn::write_text("(I6)", v[j]);
        out += "\n";
    }
    return out;
}

// The stage report of jx: per stage the element lists, the deflection rows and the element rows
// of dead load and prestress.
std::string stage_report(const Project& p) {
    const int32_t M = p.M();
    std::string out;
    const auto deflection_rows = [&](int s, float sign) {
        std::string rows;
        for (int32_t node = 1; node <= M + 1; ++node) {
            rows += ftn::write_text("(I4,'   --------截面, 各主梁的挠度(M)')", node) + "\n";
            std::vector<float> d;
            for (int32_t g = 1; g <= p.girders(); ++g) d.push_back(sign * p.deflection * static_cast<float>(node * g * s));
            for (std::size_t i = 0; i < d.size(); i += 6) {
                for (std::size_t j = i; j < std::min(d.size(), i + 6); ++j) rows += ftn::write_text("(E13.6)", d[j]);
                rows += "\n";
            }
            rows += ftn::write_text("(1E13.6,'  -----整体截面转角(弧度)')", sign * p.rotation * static_cast<float>(node * s)) + "\n";
        }
        return rows;
    };
    const auto element_rows = [&](int s, const std::function<std::vector<Row>(int, int)>& rows_of) {
        std::string rows;
        std::vector<std::vector<Row>> girders;
        for (int g = 1; g <= p.girders(); ++g) girders.push_back(rows_of(s, g));
        rows += std::to_string(girders.front().size()) + "\n";
        for (int g = 1; g <= p.girders(); ++g) {
            rows += "\n" + ftn::write_text("(' 主梁',I4,'  内力:')", g) + "\n 单元     左端剪力 KN    扭矩 KN*M      弯矩 KN*M      轴力 KN\n"
                    "          右端剪力       扭矩           弯矩           轴力(压为正)\n";
            for (const Row& r : girders[static_cast<std::size_t>(g - 1)])
                rows += ftn::write_text("(1I3,2X,4E15.6)", r.e, r.left[0], r.left[1], r.left[2], r.left[3]) + "\n" +
                        ftn::write_text("(5X,4E15.6)", r.right[0], r.right[1], r.right[2], r.right[3]) + "\n";
        }
        return rows;
    };
    for (int s = 1; s <= p.NSTAGE(); ++s) {
        const std::vector<int32_t>& working = p.working[static_cast<std::size_t>(s - 1)];
        std::vector<int32_t> fresh(static_cast<std::size_t>(M), 0);
        out += "\n" + ftn::write_text("('########  施工阶段',1I6,'  第',I6,' 天   ###########','#################')", s,
                                      p.days[static_cast<std::size_t>(s - 1)]) + "\n";
        out += " 本施工阶段新单元:\n" + ten_per_record(fresh) + " 本施工阶段全部工作单元:\n" + ten_per_record(working);
        out += "\n本期恒载作用下梁的挠度增量(M)及转角增量(度): \n" + ftn::write_text("(I4,' 个截面 ')", M + 1) + "\n";
        out += deflection_rows(s, 0.5f) + " 恒载和预应力共同作用下梁的累计挠度(M)及转角(弧度):\n" + deflection_rows(s, 1);
        out += "\n  本期恒载下各主梁单元的内力增量: \n" + element_rows(s, p.dead);
        out += "\n本期预应力作用下梁的挠度增量(M)扭转角增量(度): \n";
        out += deflection_rows(s, -0.5f) + " 恒载和预应力共同作用下梁的累计挠度(M)及扭转角(度):\n" + deflection_rows(s, -1);
        out += "\n  预应力作用力下各主梁单元的内力增量: \n" + element_rows(s, p.prestress);
    }
    return out;
}

std::string stage_file(const Project& p) {
    std::string out = "$$$$$$$$  分阶段施工数据  $$$$$$$$\n " + std::to_string(p.NSTAGE()) + " " +
                      std::to_string(p.NSTAGE()) + " 1    --- 计算阶段数\n";
    for (int s = 1; s <= p.NSTAGE(); ++s)
        out += "#########  计算时段   " + std::to_string(s) + "   ######\n " + std::to_string(p.days[static_cast<std::size_t>(s - 1)]) +
               "          --- 从上部结构开始施工到本阶段末，是第几天\n 0           --- 墩台个数\n" +
               (s == 1 ? "本阶段施加二期恒载\n" : "********************\n");
    return out;
}

void write_project(ProgramFolder& folder, const Project& p) {
    const std::string at = "project/" + p.name;
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry(p.name, "示例", folder.project())}));
    folder.write_text(at + ".0AA", general_data(p));
    if (p.holes < 0) {
        folder.write_text(at + ".0A4", "BOX SECTION TYPE\n");
    } else {
        folder.write_text(at + ".0A4", "HOLLOW_P SECTION TYPE\n 1\n" + std::to_string(p.NG) + " " + std::to_string(p.holes) +
                                           " 1          -- ng  nhol hol_mid(1)\n G_NUMBER(i) i=1 to 3*(nhol+1)\n" +
                                           join(p.G_NUMBER) + "\n");
    }
    std::string nag = " ANCHORAGE POINT:\n";
    for (int32_t f : p.anchorage) nag += ftn::write_text("(I5)", f);
    folder.write_text(at + ".NAG", nag + "\n");
    folder.write_text(at + ".0P1", " 1\n 0.8\n 16 -1.5\n 0.25 0.0015\n 6\n 0.3\n 1.0\n 0.0002\n 1.0\n 0\n 0\n 0\n 0\n");
    folder.write_text(at + ".0P5", stage_file(p));
    folder.write_text(at + ".JX6", stage_report(p));
}

struct EngineRun {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

EngineRun run_gelt(ProgramFolder& folder, const Project& p) {
    write_project(folder, p);
    EngineRun r;
    r.result = folder.run(folder.copy_program("gelt"));
    r.log = folder.read_lines("project/GELT.DAT");
    return r;
}

// Stage 1: both elements work; the node between them carries no anchorage, so the 10 and the
// 20 that meet there become 15. Stage 2: only element 1 works and adds 1 and 3 to its ends; the
// 18 and the 15 at the node become 16.5. Girder 2 carries twice the values, the prestress the
// negated ones.
Project hand_project() {
    Project p;
    p.working = {{1, 2}, {1, 0}};
    p.dead = [](int s, int g) {
        const float k = static_cast<float>(g);
        if (s == 1)
            return std::vector<Row>{{1, {k, 0.5f, 5 * k, 100}, {-k, 0.5f, 10 * k, 120}},
                                    {2, {2 * k, 0, 20 * k, 50}, {-2 * k, 0, 8 * k, 70}}};
        return std::vector<Row>{{1, {0, 0, k, 0}, {0, 0, 3 * k, 0}}};
    };
    p.prestress = [](int s, int g) {
        const float k = -static_cast<float>(g);
        if (s == 1)
            return std::vector<Row>{{1, {k, 0, 5 * k, -300}, {-k, 0, 10 * k, -300}},
                                    {2, {2 * k, 0, 20 * k, 0}, {-2 * k, 0, 8 * k, 0}}};
        return std::vector<Row>{{1, {0, 0, k, 0}, {0, 0, 3 * k, 0}}};
    };
    return p;
}

std::vector<std::string> stage_block(int girder, int s, int days, const std::vector<std::string>& values) {
    const std::string g = ftn::write_text("(I3)", girder);
    return {" ",
            "第" + ftn::write_text("(I3)", s) + " 计算时段末(从开工之日起第" + ftn::write_text("(I6)", days) +
                " 天)的累计恒载内力和累计预应力内力:",
            " 主梁" + g + " 每单元左右截面累计恒载剪力(KN)   共计   4 个值", values[0],
            " 主梁" + g + " 每单元左右截面累计恒载扭矩(KNM)   共计   4 个值", values[1],
            " 主梁" + g + " 每单元左右截面累计恒载弯矩(KNM)   共计   4 个值", values[2],
            " 主梁" + g + " 每单元累计恒载轴力(KN)   共计   2 个值", values[3],
            " 主梁" + g + " 每单元累计预应力剪力(KN)", values[4],
            " 主梁" + g + " 每单元累计预应力扭矩(KNM)", values[5],
            " 主梁" + g + " 每单元累计预应力弯矩(KNM)", values[6],
            " 主梁" + g + " 每单元累计预应力轴力(KN)", values[7]};
}

TEST(Gelt, StageForceFileByHand) {
    ProgramFolder folder;
    const EngineRun r = run_gelt(folder, hand_project());
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");

    std::vector<std::string> expected = {
        "          @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
        "                    本 文 件 名 : GT  .GEL",
        "          @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
        "",
    };
    for (int g = 1; g <= 2; ++g) {
        expected.push_back(" ");
        expected.push_back("########  主梁   " + std::to_string(g) + "  #############################");
        // The four element-end values (or two element values) of a block, k times the girder's.
        const float k = static_cast<float>(g);
        const auto row = [](std::vector<float> v) {
            std::string r;
            for (float x : v) r += ftn::write_text("(E15.6)", x);
            return r;
        };
        const std::vector<std::string> stage1 = {
            row({k, -k, 2 * k, -2 * k}),       row({0.5f, 0.5f, 0, 0}),  row({5 * k, 15 * k, 15 * k, 8 * k}),
            row({110, 60}),                    row({-k, k, -2 * k, 2 * k}), row({0, 0, 0, 0}),
            row({-5 * k, -15 * k, -15 * k, -8 * k}), row({-300, 0})};
        std::vector<std::string> stage2 = stage1;
        stage2[2] = row({6 * k, 16.5f * k, 16.5f * k, 8 * k});
        stage2[6] = row({-6 * k, -16.5f * k, -16.5f * k, -8 * k});
        // The numbers as written, for the first girder.
        if (g == 1) {
            EXPECT_EQ(stage1[2], "    .500000E+01    .150000E+02    .150000E+02    .800000E+01");
            EXPECT_EQ(stage2[2], "    .600000E+01    .165000E+02    .165000E+02    .800000E+01");
            EXPECT_EQ(stage1[7], "   -.300000E+03    .000000E+00");
        }
        for (const auto& block : {stage_block(g, 1, 30, stage1), stage_block(g, 2, 60, stage2)})
            expected.insert(expected.end(), block.begin(), block.end());
    }
    EXPECT_EQ(folder.read_lines("project/GT.GEL"), expected);
    EXPECT_EQ(folder.read("project/GT.GE1"), "");

    // The drawings: one moment drawing per girder, the deflections and the twist; every
    // coordinate non-negative and finite.
    for (const char* name : {"GEL1", "GEL2", "GED1", "GED2"}) {
        const std::string script = folder.read(std::string("project/GT") + name + ".SCR");
        ASSERT_FALSE(script.empty()) << name;
        EXPECT_EQ(script.find('*'), std::string::npos) << name;
        EXPECT_EQ(script.find("NAN"), std::string::npos) << name;
        EXPECT_EQ(script.find("INF"), std::string::npos) << name;
    }
    EXPECT_EQ(folder.read("project/GTGEL3.SCR"), "");
}

// A hollow slab: only the listed girders, in ascending number, each with the drawing name of
// its list position; equal extremes (all forces zero) keep the scales finite.
TEST(Gelt, HollowSlabListAndFlatDrawings) {
    ProgramFolder folder;
    Project p;
    // Two slabs of one hole: four girders, of which the list names 1, 2 and 4 (7 to 9 lie beyond).
    p.NG = 2, p.holes = 1, p.G_NUMBER = {1, 2, 4, 7, 8, 9};
    p.dead = p.prestress = [](int, int) { return std::vector<Row>{{1, {0, 0, 0, 0}, {0, 0, 0, 0}}}; };
    p.working = {{1, 0}, {1, 0}};
    p.deflection = 0, p.rotation = 0;
    const EngineRun r = run_gelt(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    std::vector<std::string> headings;
    for (const std::string& line : folder.read_lines("project/GT.GEL"))
        if (line.rfind("########", 0) == 0) headings.push_back(line);
    EXPECT_EQ(headings, (std::vector<std::string>{"########  主梁   1  #############################",
                                                  "########  主梁   2  #############################",
                                                  "########  主梁   4  #############################"}));
    for (const char* name : {"GEL1", "GEL2", "GEL3", "GED1", "GED2"}) {
        const std::string script = folder.read(std::string("project/GT") + name + ".SCR");
        ASSERT_FALSE(script.empty()) << name;
        EXPECT_EQ(script.find('*'), std::string::npos) << name;
        EXPECT_EQ(script.find("NAN"), std::string::npos) << name;
    }
    EXPECT_EQ(folder.read("project/GTGEL4.SCR"), "");
    EXPECT_NE(std::find(r.log.begin(), r.log.end(), " 产生分阶段施工弯矩图文件 GT  GEL3.SCR"), r.log.end());
}

// The lines and texts of a drawing script, with the layer each is drawn in.
struct ScriptLine {
    std::string layer;
    std::vector<std::pair<float, float>> points;
};
struct ScriptText {
    float x, y, height, angle;
    std::string text;
};
struct Script {
    std::vector<ScriptLine> lines;
    std::vector<ScriptText> texts;
};

Script read_script(const std::vector<std::string>& records) {
    Script s;
    std::string layer;
    const auto point = [](const std::string& r) {
        const std::size_t comma = r.find(',');
        return std::pair{std::stof(r.substr(0, comma)), std::stof(r.substr(comma + 1))};
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i] == "LAYER" && i + 2 < records.size()) {
            layer = records[i + 2];
        } else if (records[i] == "LINE") {
            ScriptLine line{layer, {}};
            while (++i < records.size() && records[i].find(',') != std::string::npos) {
                line.points.push_back(point(records[i]));
                if (records[i].back() == ' ') break;
            }
            s.lines.push_back(line);
        } else if (records[i] == "text" && i + 4 < records.size()) {
            const auto [x, y] = point(records[i + 1]);
            s.texts.push_back({x, y, std::stof(records[i + 2]), std::stof(records[i + 3]), records[i + 4]});
            i += 4;
        }
    }
    return s;
}

// The deflection drawing over a pier of two nodes 0.4 m apart, the outer girder deflecting
// twice as much as girder 1, the prestress lifting the girders above their base lines: every
// curve keeps below the title band and its legend, and the values printed along the curves
// (stroke digits, girder 1's in layer 1, the outer girder's in layer 2) stand clear of one
// another and of the curves, the pier's two nodes printing one value.
TEST(Gelt, DeflectionValuesClearOfTheTitleOfOneAnotherAndOfTheCurves) {
    ProgramFolder folder;
    Project p;
    p.LL = {10, 0.4f, 10};
    p.anchorage = {1, 0, 0, 1};
    p.working = {{1, 2, 3}, {1, 2, 3}};
    p.deflection = 0.004f;
    const auto rows = [](int, int) {
        return std::vector<Row>{{1, {0, 0, 0, 0}, {0, 0, 0, 0}}, {2, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                {3, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    };
    p.dead = p.prestress = rows;
    const EngineRun r = run_gelt(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<ScriptLine> lines = read_script(folder.read_lines("project/GTGED1.SCR")).lines;
    ASSERT_FALSE(lines.empty());
    const float HT = 10 * (2 + 1.5f), legend = HT - 5;
    // Node abscissae of both halves: a curve segment joins two of them.
    std::vector<float> nodes;
    for (float offset : {10.0f, 53.0f})
        for (float at : {0.0f, 10.0f, 10.4f, 20.4f}) nodes.push_back(offset + at * 40 / 20.4f);
    const auto node_x = [&](float x) {
        return std::any_of(nodes.begin(), nodes.end(), [x](float n) { return std::fabs(n - x) < 2.0e-3f; });
    };
    using Segment = std::pair<std::pair<float, float>, std::pair<float, float>>;
    std::vector<Segment> curves;
    std::vector<Segment> digits[2];   // layer 1, layer 2
    for (const ScriptLine& line : lines) {
        if (line.layer != "1" && line.layer != "2") continue;
        const bool below_legend = std::all_of(line.points.begin(), line.points.end(),
                                              [&](const auto& q) { return q.second <= legend + 1.0e-3f; });
        const bool curve = line.points.size() == 2 && line.points[0].first != line.points[1].first &&
                           node_x(line.points[0].first) && node_x(line.points[1].first);
        if (curve) {
            EXPECT_TRUE(below_legend) << "a curve rises into the title band, layer " << line.layer;
            EXPECT_GE(std::min(line.points[0].second, line.points[1].second), 0);
            curves.emplace_back(line.points[0], line.points[1]);
        } else if (below_legend) {
            for (std::size_t k = 1; k < line.points.size(); ++k)
                digits[line.layer == "1" ? 0 : 1].emplace_back(line.points[k - 1], line.points[k]);
        }
    }
    ASSERT_EQ(curves.size(), 2u * 2 * 2 * 3) << "two girders, two halves, two stages, three elements";
    // Whether two segments cross (touching ends aside).
    const auto side = [](std::pair<float, float> a, std::pair<float, float> b, std::pair<float, float> c) {
        const float v = (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
        return v > 1.0e-5f ? 1 : v < -1.0e-5f ? -1 : 0;
    };
    const auto cross = [&](const Segment& a, const Segment& b) {
        return side(a.first, a.second, b.first) * side(a.first, a.second, b.second) < 0 &&
               side(b.first, b.second, a.first) * side(b.first, b.second, a.second) < 0;
    };
    for (const auto& layer : digits)
        for (const Segment& d : layer)
            for (const Segment& c : curves) EXPECT_FALSE(cross(d, c)) << "a value crossed by a curve at " << d.first.first;
    // Girder 1's values below the outer girder's: their strokes' boxes apart.
    const auto box = [](const Segment& s) {
        return std::array<float, 4>{std::min(s.first.first, s.second.first), std::min(s.first.second, s.second.second),
                                    std::max(s.first.first, s.second.first), std::max(s.first.second, s.second.second)};
    };
    for (const Segment& a : digits[0])
        for (const Segment& b : digits[1]) {
            const auto p = box(a), q = box(b);
            EXPECT_FALSE(p[0] < q[2] - 0.01f && q[0] < p[2] - 0.01f && p[1] < q[3] - 0.01f && q[1] < p[3] - 0.01f)
                << "values of both girders over one another at " << p[0] << "," << p[1];
        }
    // Girder 1's values in columns apart: three nodes of four in each half.
    std::vector<std::pair<float, float>> spans;
    for (const Segment& d : digits[0]) spans.push_back({box(d)[0], box(d)[2]});
    std::sort(spans.begin(), spans.end());
    int columns = 0;
    float reach = -1.0e10f;
    for (const auto& [from, to] : spans) {
        if (from > reach + 0.05f) ++columns;
        reach = std::max(reach, to);
    }
    EXPECT_EQ(columns, 2 * 3);
}

// The legend below the title of the deflection drawing names each girder's line in words that
// the launcher's viewer draws (it passes over the texts that do not begin with a letter).
TEST(Gelt, DeflectionLegendInWordsTheViewerDraws) {
    ProgramFolder folder;
    const EngineRun r = run_gelt(folder, hand_project());
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<std::string> records = folder.read_lines("project/GTGED1.SCR");
    const float HT = 10 * (2 + 1.5f);
    std::vector<std::string> legend;
    for (const ScriptText& t : read_script(records).texts)
        if (std::fabs(t.y - (HT - 4)) < 1.0e-4f) legend.push_back(t.text);
    EXPECT_EQ(legend, (std::vector<std::string>{"G.1 主梁 1", "G.2 主梁 2"}));
    struct Drawn : project::ScriptCanvas {
        std::vector<std::string> texts;
        void set_pen(forms::Color) override {}
        void move_to(double, double) override {}
        void line_to(double, double) override {}
        void text(double, double, int32_t, int32_t, const std::string& characters) override { texts.push_back(characters); }
    } drawn;
    project::draw_script(records, project::check_script(records), 1, 0, drawn);
    for (const std::string& words : legend)
        EXPECT_NE(std::find(drawn.texts.begin(), drawn.texts.end(), words), drawn.texts.end()) << words;
}

// Counts beyond the tables: the count and its limit in the log, and no stop line.
TEST(Gelt, CountsBeyondTheTablesAreRefused) {
    struct Case {
        std::function<void(Project&)> change;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {[](Project& p) { p.days.assign(82, 10), p.working.assign(82, {1, 2}); }, " NSTAGE=          82 超过程序的限值          81"},
             // The girder count of .0AA is refused where it is read, naming the record.
             {[](Project& p) { p.NG = 49; }, ".0AA 第 8 行: NG=49 不在 1-48 之间, 程序无法计算"},
         }) {
        ProgramFolder folder;
        Project p = hand_project();
        c.change(p);
        const EngineRun r = run_gelt(folder, p);
        EXPECT_NE(r.result.status, 0) << c.message;
        ASSERT_FALSE(r.log.empty()) << c.message << r.result.err;
        if (c.message.starts_with(".0AA")) {
            EXPECT_TRUE(r.log.back().ends_with(c.message)) << r.log.back();
        } else {
            ASSERT_GE(r.log.size(), 2u);
            EXPECT_EQ(r.log[r.log.size() - 2], c.message);
            EXPECT_EQ(r.log.back(), " 数据超出程序容量，计算终止");
        }
    }
}

}  // namespace
