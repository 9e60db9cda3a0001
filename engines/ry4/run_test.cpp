// ry4 run as the launcher runs it, on a small project made here in the layouts that tuz and
// the live-loading program leave: the scripts of the three families with their coordinates,
// the log, the scripts as the launcher's drawing viewer reads them, the mid-span panels of a
// symmetric girder, and the refusal of inputs the drawings cannot take.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engines/ry4/ry4.h"
#include "engines/shared/testing/drawing_frames.h"
#include "engines/shared/testing/engine_run.h"
#include "project/drawing_script.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using engine::testing::Edit;
using engine::testing::join;
using engine::testing::replace;
using process::testing::ProgramFolder;

// A girder of the fixture: its element lengths, the nodes of its supports, its computing
// sections and the middle nodes of its spans.
struct Girder {
    std::vector<float> LL;
    std::vector<int> supports, sections, middles;
    int M() const { return static_cast<int>(LL.size()); }
};

// Five elements of 25 m (125 m: 0.24 layout units a metre), supports at nodes 1, 3 and 6,
// computing sections at nodes 2, 4 and 5, the middle of the spans at nodes 2 and 5.
const Girder kGirder{{25, 25, 25, 25, 25}, {1, 3, 6}, {2, 4, 5}, {2, 5}};
// Two spans of 50 m in elements of 12.5 m, symmetric about the middle support at node 5: node
// n mirrors node 10 - n, the middle of the first span (node 3) that of the second (node 7).
const Girder kSymmetric{{12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f}, {1, 5, 9}, {2, 3, 4, 6, 7, 8}, {3, 7}};

std::string general_data(const Girder& g) {
    const std::size_t spans = g.supports.size() - 1;
    std::ostringstream out;
    out << "示例连续梁  桥名第二半        \n" << g.M() << "\n" << g.supports.size() << "\n" << spans << "\n"
        << g.supports.size() << "\n" << spans << "\n1\n1\n\n";
    out << "1\n1.0\n1\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n";
    std::vector<int> order, types(g.LL.size() + 1, 1);
    for (std::size_t k = 1; k <= g.supports.size(); ++k) order.push_back(static_cast<int>(k));
    out << "输入各墩台节点号(isup(i),i=1,nspan+1):\n" << join(g.supports) << "\n\n"
        << "程序认为各墩台节点号(isup_2(i),i=1,nspan_2+1):\n" << join(g.supports) << "\n\n"
        << "程序认为墩台序号与输入墩台序号的关系(isup_1(i),i=1,nspan_2+1):\n" << join(order) << "\n\n"
        << "各节点截面类型 (KTS(I),I=1,M+1):\n" << join(types) << "\n\n"
        << "各节点处道路中心线的半径 (RR0(I),I=1,M+1):\n" << join(std::vector<std::string>(types.size(), "1E6"))
        << "\n\n"
        << "各单元弧长 (LL(I),I=1,M):\n" << join(g.LL) << "\n\n";
    // The span lengths that follow, which ry4 does not read.
    out << "输入各跨跨长 (Span(I),I=1,nspan):\n";
    return out.str();
}

// The restraints of .333 of three supports: support 1 restrains everything, support 2 all but
// the longitudinal displacement, support 3 not the rotation about the transverse axis
// (0.000009 counts as none) and not the longitudinal displacement.
std::string restraints(const Girder& g) {
    const float bending[3][3] = {{1e10f, 0.00001f, 1e10f}, {1e10f, 1e10f, 1e10f}, {1e10f, 0.000009f, 1e10f}};
    const float horizontal[3][3] = {{1e10f, 1e10f, 1e10f}, {1e10f, 1e10f, 0}, {1e10f, 1e10f, 0}};
    std::string out = " 截面号\n";
    out += "             墩台对挠曲扭转变形的约束条件\n截面号       竖向位移     绕横轴转动     绕纵轴转动\n";
    for (int k = 0; k < 3; ++k)
        out += ftn::write_text("(1I6,3E15.6)", g.supports[k], bending[k][0], bending[k][1], bending[k][2]) + "\n";
    out += "\n             墩台对水平弯曲变形的约束条件\n截面号       径向位移     绕竖轴转动     纵向位移\n";
    for (int k = 0; k < 3; ++k)
        out += ftn::write_text("(1I6,3E15.6)", g.supports[k], horizontal[k][0], horizontal[k][1], horizontal[k][2]) +
               "\n";
    return out;
}

// .LD1 listing `count` sections, the girder's in turn.
std::string live_load_sections(const Girder& g, int count) {
    std::ostringstream out;
    out << " 活载计算结果\n\n" << g.M() << " 3 2 " << count << "\n ((INS(I,J),J=1,2),I=1,NS_2)\n1 1\n2 2\n3 3\n"
        << " ((INF(I,J),J=1,2),I=1,NI)\n";
    for (int s = 0; s < count; ++s) out << g.sections[static_cast<std::size_t>(s) % g.sections.size()] << " 1\n";
    return out.str();
}

std::string block(const std::string& title, const std::vector<float>& v) {
    std::string out = title + "\n";
    for (std::size_t i = 0; i < v.size(); i += 6) {
        std::string line;
        for (std::size_t j = i; j < std::min(i + 6, v.size()); ++j) line += ftn::write_text("(E13.6)", v[j]);
        out += line + "\n";
    }
    return out;
}

// The deflection line of node m under a unit load at every node, of a size a: at a support
// the bearing yields under a load on it alone (a / 10); at the middle of a span the line runs
// from a at m down to the supports of its span, and lies at -a / 4 in the other spans.
std::vector<float> deflection_line(const Girder& g, int m, float a) {
    std::vector<float> x{0};
    for (float l : g.LL) x.push_back(x.back() + l);
    auto span_of = [&g](int node) {
        std::size_t s = 1;
        while (s + 1 < g.supports.size() && node > g.supports[s]) ++s;
        return s;
    };
    const bool support = std::find(g.supports.begin(), g.supports.end(), m) != g.supports.end();
    std::vector<float> v;
    for (int j = 1; j <= g.M() + 1; ++j) {
        const bool on_support = std::find(g.supports.begin(), g.supports.end(), j) != g.supports.end();
        const std::size_t s = span_of(j);
        const float length = x[g.supports[s] - 1] - x[g.supports[s - 1] - 1];
        if (support) v.push_back(j == m ? a / 10 : 0);
        else if (on_support) v.push_back(0);
        else if (s == span_of(m)) v.push_back(a * (1 - std::fabs(x[j - 1] - x[m - 1]) / length));
        else v.push_back(-a / 4);
    }
    return v;
}

// .IN1 as tuz writes it: the ordinates of every support and section, then the deflection and
// twist lines of every support and middle node in node order, each title naming its node.
// Support 2's VSP reaches -2, the largest magnitude of the family; the middle of every span
// deflects 3.2E-11 m under a unit load on it.
std::string influence_lines(const Girder& g) {
    std::string out;
    const char* support_blocks[8] = {"VSP", "VST", "MSP", "MST", "TSP", "TST", "FSP", "FST"};
    for (int j = 1; j <= 3; ++j)
        for (int b = 0; b < 8; ++b) {
            std::vector<float> v(static_cast<std::size_t>(g.M()) + 1, 0.0f);
            v[1] = 0.5f, v[2] = 0.25f * static_cast<float>(b % 3), v[3] = -0.25f, v[4] = 0.1f;
            if (j == 2 && b == 0) v[2] = -2;
            out += block(ftn::write_text("(I3,' #墩 ',A,'(P=1) 影响线')", j, support_blocks[b]), v);
        }
    out += " 各截面内力,  跨中位移影响线\n";
    for (std::size_t s = 0; s < g.sections.size(); ++s)
        for (int b = 0; b < 6; ++b) {
            std::vector<float> v(static_cast<std::size_t>(g.M()) + 1, 0.0f);
            v[1] = 1, v[2] = 2, v[3] = -1, v[4] = 0.5f;
            if (b == 2 || b == 5) v.push_back(0.25f);
            out += block(" 截面 " + std::to_string(b), v);
        }
    std::vector<int> listed = g.supports;
    listed.insert(listed.end(), g.middles.begin(), g.middles.end());
    std::sort(listed.begin(), listed.end());
    const std::pair<const char*, float> lines[4] = {
        {"(I3,' #截面 DEFP(P=1) 竖向力产生的、截面挠度影响线')", 3.2e-11f},
        {"(I3,' #截面 MDEF(T=1) 扭矩产生的、  截面挠度影响线')", 1e-12f},
        {"(I3,' #截面 ROTP(P=1) 竖向力产生的、截面扭转角影响线')", 1e-12f},
        {"(I3,' #截面 ROTT(T=1) 扭矩产生的、  截面扭转角影响线')", 4e-11f}};
    for (int m : listed)
        for (const auto& [title, size] : lines) out += block(ftn::write_text(title, m), deflection_line(g, m, size));
    out += " NI\n" + ftn::write_text("(10I6)", static_cast<int>(g.sections.size())) +
           "\n  (MID(I),ISTAN(I),RSPAN(I),I=1,NSPAN_2)\n";
    for (int m : g.middles) out += ftn::write_text("(2I6,1E13.6)", m, 1, 50.0f) + "\n";
    return out;
}

struct Ry4Result {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

// The fixture of the girder in a program folder, `edit` changing a file's text before it is
// written, and ry4 run on it.
Ry4Result run_ry4(ProgramFolder& folder, const Girder& g = kGirder, int sections = 3, const Edit& edit = {}) {
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("ZL", "示例", folder.project())}));
    const std::pair<std::string, std::string> files[] = {{"ZL.0AA", general_data(g)},
                                                         {"ZL.333", restraints(g)},
                                                         {"ZL.LD1", live_load_sections(g, sections)},
                                                         {"ZL.IN1", influence_lines(g)}};
    for (auto [name, text] : files) {
        if (edit) edit(name, text);
        folder.write_text("project/" + name, text);
    }
    Ry4Result r;
    r.result = folder.run(folder.copy_program("ry4"));
    r.log = folder.read_lines("project/RY4.DAT");
    return r;
}

// Whether the lines hold the run of lines `run` one after another.
bool holds(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

int count_of(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(Ry4Run, ScriptsOfTheThreeFamilies) {
    ProgramFolder folder;
    const Ry4Result r = run_ry4(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    for (const char* line : {" 产生以下纵向影响线图的绘图指令文件:", "   墩台   1   2 受力影响线图   ZLSS01.SCR",
                             "   墩台   3     受力影响线图   ZLSS02.SCR", "   截面   2   4 内力影响线图   ZLMQ01.SCR",
                             "   截面   5     内力影响线图   ZLMQ02.SCR", "   跨中   2   5 挠度影响线图   ZLDF01.SCR",
                             " 影响线绘图程序 RY4 运行结束", " 请进入 AUTOCAD, 把以上绘图指令文件变成图形"})
        EXPECT_EQ(count_of(r.log, line), 1) << line;

    const std::vector<std::string> ss01 = folder.read_lines("project/ZLSS01.SCR");
    // The frame, then the title: the drawing's file name in its 12 bytes.
    EXPECT_TRUE(holds(ss01, {"LINE", ".00000E+00,.20000E+01", ".00000E+00,.62000E+02", ".10000E+03,.62000E+02",
                             ".10000E+03,.20000E+01", ".00000E+00,.20000E+01 ", "text", ".27778E+02,.60300E+02",
                             ".10000E+01", ".00000E+00", "文件名：", "text", ".36111E+02,.60300E+02", ".10000E+01",
                             ".00000E+00", "ZLSS01.SCR  ", "line", ".13889E+02,.60000E+02", ".97222E+02,.60000E+02 "}));
    // The VSP axis of the left panel (layout 3 to 33) and of the right one (39 to 69).
    EXPECT_TRUE(holds(ss01, {"line", ".41667E+01,.54000E+02", ".45833E+02,.54000E+02 "}));
    EXPECT_TRUE(holds(ss01, {"line", ".54167E+02,.54000E+02", ".95833E+02,.54000E+02 "}));
    // The MSP tick runs from its upper end down.
    EXPECT_TRUE(holds(ss01, {"line", ".41667E+01,.42000E+02", ".41667E+01,.36000E+02 "}));
    // The right panel's caption at script x 62.5, the pier number's first glyph at 70.8.
    EXPECT_TRUE(holds(ss01, {"text", ".62500E+02,.58500E+02", ".10000E+01", ".00000E+00", "墩台号= "}));
    EXPECT_TRUE(holds(ss01, {"LINE", ".70833E+02,.59320E+02"}));
    // Support 2 at node 3, 50 m along the 125 m girder: layout 3 + 12, its triangle on the VSP
    // axis formed in layout units and stretched.
    EXPECT_TRUE(holds(ss01, {"line", ".20833E+02,.54000E+02", ".20625E+02,.53500E+02 "}));
    // Support 2's VSP reaches -2, the family maximum: 4 units above its axis (positive down).
    EXPECT_TRUE(holds(ss01, {"line", ".62500E+02,.53000E+02", ".70833E+02,.58000E+02 "}));
    // Support 1 draws all eight rows, support 2 all but the longitudinal force; support 3 only
    // the vertical force and the moment about the longitudinal axis.
    EXPECT_EQ(count_of(ss01, "MAX.="), 8 + 6);
    const std::vector<std::string> ss02 = folder.read_lines("project/ZLSS02.SCR");
    EXPECT_EQ(count_of(ss02, "MAX.="), 4);
    EXPECT_EQ(count_of(ss02, "ZLSS02.SCR  "), 1);

    // Sections: the shear's jump at node 2 (layout x 3 + 6) drawn as a vertical line, from 1 to
    // 2 times the scale 5 / 2 above the axis (positive up).
    const std::vector<std::string> mq01 = folder.read_lines("project/ZLMQ01.SCR");
    EXPECT_EQ(count_of(mq01, "SECTION Nr.="), 2);
    EXPECT_TRUE(holds(mq01, {"line", ".12500E+02,.36500E+02", ".12500E+02,.39000E+02 "}));
    EXPECT_EQ(count_of(folder.read_lines("project/ZLMQ02.SCR"), "SECTION Nr.="), 1);

    // Spans: the extreme 3.2E-11 written as .320 beside "(M/KN/10**10)" (its point glyph first).
    const std::vector<std::string> df01 = folder.read_lines("project/ZLDF01.SCR");
    EXPECT_TRUE(holds(df01, {"LINE", ".97222E+01,.47000E+02", ".97222E+01,.47108E+02 "}));
    EXPECT_EQ(count_of(df01, "(M/KN/10**10)"), 2);
    EXPECT_EQ(count_of(df01, " 跨中挠度及扭转角影响线图 "), 1);

    // Every script opens whole in the launcher's drawing viewer and lies within its frame.
    for (const char* name : {"SS01", "SS02", "MQ01", "MQ02", "DF01"}) {
        const std::vector<std::string> lines = folder.read_lines(std::string("project/ZL") + name + ".SCR");
        EXPECT_TRUE(project::check_script(lines).unreadable.empty()) << name;
        EXPECT_GT(project::script_extents(lines, project::check_script(lines)).x, 90) << name;
        const auto faults = engine::testing::drawing_faults(lines, *engine::testing::family_of(name));
        EXPECT_TRUE(faults.empty()) << name << ": " << faults.front();
    }
}

// The hatching of the row whose axis lies at `axis` in a script: the vertical lines from the
// curve to the axis at every node but the first. Per panel (0 the left, 1 the right) the
// ordinate drawn, in layout units positive down, by the node's place along the girder (0 to
// 30) in hundredths.
std::array<std::map<long, float>, 2> hatching(const std::vector<std::string>& script, float axis) {
    std::array<std::map<long, float>, 2> panels;
    auto point = [](std::string text) {
        const std::size_t comma = text.find(',');
        return std::pair<float, float>{std::stof(text.substr(0, comma)), std::stof(text.substr(comma + 1))};
    };
    for (std::size_t i = 0; i + 2 < script.size(); ++i) {
        if (script[i] != "line") continue;
        const auto [x1, y1] = point(script[i + 1]);
        const auto [x2, y2] = point(script[i + 2]);
        if (std::fabs(x1 - x2) > 1e-4f || std::fabs(y2 - axis) > 1e-4f) continue;
        const float x = x1 / ry4::kStretch;
        const int panel = x < 36 ? 0 : 1;
        panels[static_cast<std::size_t>(panel)][std::lround((x - (panel ? 39.0f : 3.0f)) * 100)] = y1 - axis;
    }
    return panels;
}

TEST(Ry4Run, MidSpanPanelsOfMirrorSpansMirrorEachOther) {
    ProgramFolder folder;
    const Ry4Result r = run_ry4(folder, kSymmetric, 6);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(count_of(r.log, "   跨中   3   7 挠度影响线图   ZLDF01.SCR"), 1);
    const std::vector<std::string> df01 = folder.read_lines("project/ZLDF01.SCR");
    // The deflection under P = 1 (axis 52) and the twist under T = 1 (axis 22), both positive
    // down: the panel of span 1 (middle node 3) is that of span 2 (node 7) mirrored about the
    // middle support (layout x 15); each peaks in its own span, at the 5 layout units of the
    // family's largest magnitude.
    for (float axis : {52.0f, 22.0f}) {
        SCOPED_TRACE(axis);
        const auto [left, right] = hatching(df01, axis);
        ASSERT_EQ(left.size(), 8u);
        ASSERT_EQ(right.size(), 8u);
        for (const auto& [x, dy] : left) {
            const auto mirror = right.find(3000 - x);
            if (mirror == right.end()) continue;  // the first node is not hatched
            EXPECT_NEAR(dy, mirror->second, 1e-2) << x;
        }
        auto peak = [](const std::map<long, float>& panel) {
            auto smaller = [](const auto& a, const auto& b) { return std::fabs(a.second) < std::fabs(b.second); };
            return *std::max_element(panel.begin(), panel.end(), smaller);
        };
        EXPECT_LT(peak(left).first, 1500);
        EXPECT_GT(peak(right).first, 1500);
        EXPECT_NEAR(std::fabs(peak(left).second), 5, 1e-2);
        EXPECT_NEAR(std::fabs(peak(right).second), 5, 1e-2);
    }
}

// A row drawn with the scale of its partner row keeps to its own band, however far its own
// ordinates reach: support 1's VST made to reach 3 against the family's VSP maximum of 2 (scale
// 4 / 2) is drawn with 4 / 3, its 3 at 4 units below its axis at 46 and its 0.25 at 1/3; FST,
// whose axis at 4 lies 2 units above the frame's bottom edge, reaches 0.5 like the FSP maximum
// (scale 3 / 0.5 = 6) and is drawn with 2 / 0.5 = 4, its 0.5 on the edge at y 2. The rows that
// set the scales keep them: VSP's -2 at 4 units above its axis.
TEST(Ry4Run, ARowThatSharesAScaleStaysWithinItsBand) {
    const Edit larger_vst = [](const std::string& name, std::string& text) {
        if (name != "ZL.IN1") return;
        const std::string title = "  1 #墩 VST(P=1) 影响线\n", half = ftn::write_text("(E13.6)", 0.5f);
        const std::size_t at = text.find(half, text.find(title));
        ASSERT_NE(text.find(title), std::string::npos);
        text.replace(at, half.size(), ftn::write_text("(E13.6)", 3.0f));
    };
    ProgramFolder folder;
    const Ry4Result r = run_ry4(folder, kGirder, 3, larger_vst);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<std::string> ss01 = folder.read_lines("project/ZLSS01.SCR");
    const struct {
        float axis;
        std::size_t panel;   // 0 support 1, 1 support 2
        long at;             // the node's place along the girder, hundredths of a layout unit
        float drawn;         // script y less the axis
    } rows[] = {{46, 0, 600, -4}, {46, 0, 1200, -1.0f / 3}, {4, 0, 600, -2}, {4, 0, 1200, -1}, {54, 1, 1200, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.axis) + " at " + std::to_string(row.at));
        const auto panel = hatching(ss01, row.axis)[row.panel];
        ASSERT_EQ(panel.count(row.at), 1u);
        EXPECT_NEAR(panel.at(row.at), row.drawn, 5e-4);   // the field keeps five digits
    }
    EXPECT_TRUE(engine::testing::drawing_faults(ss01, *engine::testing::family_of("SS01")).empty());
}

TEST(Ry4Run, SectionNamesStayFourCharacters) {
    EXPECT_EQ(ry4::drawing_tag("MQ", 1), "MQ01");
    EXPECT_EQ(ry4::drawing_tag("MQ", 63), "MQ63");
    EXPECT_EQ(ry4::drawing_tag("MQ", 99), "MQ99");
    EXPECT_EQ(ry4::drawing_tag("MQ", 100), "M100");
}

// A section list longer than the drawings hold, a span whose middle node has no deflection
// lines in .IN1, and values of the general data and the live-load sections the drawings cannot
// be computed with: the reason in the log, no stop line and no script.
TEST(Ry4Run, InputsTheDrawingsCannotTakeAreRefused) {
    struct Case {
        int sections;
        Edit edit;
        std::string reason;
    };
    for (const Case& k : std::vector<Case>{
             {201, {}, "计算截面数 201 超过 200"},
             {3, replace("ZL.IN1", "     2     1  .500000E+02", "     4     1  .500000E+02"),
              "文件 *.IN1 中没有第1跨跨中节点 4 的挠度影响线"},
             // An element of no length: the girder's length is stretched over the frame.
             {3, replace("ZL.0AA", "(LL(I),I=1,M):\n25 ", "(LL(I),I=1,M):\n0 "), "ZL.0AA 第 43 行: LL(1)=0 M 短于最短单元长度 0.1 M"},
             // A pier number that is no program support picks no restraints of .333.
             {3, replace("ZL.LD1", "\n2 2\n", "\n2 7\n"), "ZL.LD1 第 5-7 行: INS(2,2)=7 不是程序墩台号 (1-3)"},
         }) {
        SCOPED_TRACE(k.reason);
        ProgramFolder folder;
        const Ry4Result r = run_ry4(folder, kGirder, k.sections, k.edit);
        EXPECT_EQ(r.result.status, 1);
        ASSERT_FALSE(r.log.empty());
        EXPECT_NE(r.log.back(), " Stop - Program terminated");
        EXPECT_NE(r.log.back().find(k.reason), std::string::npos) << r.log.back();
        EXPECT_FALSE(files::path_exists(folder.project() + "/ZLSS01.SCR"));
    }
}

}  // namespace
