// tresk run as the launcher runs it, on small projects made here in the layouts that tuz (.333),
// hob (.PDA), mef (.664), the live-loading program (.LD1) and the tendon estimate input (.TRS)
// leave: the prestress and bundle tables of .MIN, the envelope at supports, and the ends of
// the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "project/project_list.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

template <class T>
std::string join(const std::vector<T>& values) {
    std::ostringstream out;
    for (const T& v : values) out << ' ' << v;
    return out.str();
}

std::string padded(std::string record) {
    record.resize(80, ' ');
    return record + "\n";
}

// One girder on supports at the given nodes with the moment envelope at its computing sections.
struct Bridge {
    std::vector<float> LL;
    std::vector<int32_t> supports;           // nodes
    std::vector<float> RX;                   // rotation restraint of each support
    std::vector<float> VSH;                  // support value of each support
    std::vector<int32_t> sections;           // computing section nodes
    std::vector<float> MA, MB;               // maximum and minimum moment at each section
    std::vector<float> KT, KB;               // kern depths at every node
    int32_t LD1 = 3;
    float P = 200;
    float HVI = 2.0f;  // height between the slabs' mid-planes; slabs of 0.2: depth HVI + 0.2


    int32_t M() const { return static_cast<int32_t>(LL.size()); }
};

std::string general_data(const Bridge& b) {
    const int32_t NS = static_cast<int32_t>(b.supports.size());
    std::ostringstream out;
    out << "示例单梁           \n";
    for (int32_t n : {b.M(), NS, NS - 1, NS, NS - 1, 1, 1}) out << n << "\n";
    out << "\n" << b.LD1 << "\n1.0\n1\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n";
    std::vector<int32_t> ordinals;
    for (int32_t k = 1; k <= NS; ++k) ordinals.push_back(k);
    out << "输入各墩台节点号:\n" << join(b.supports) << "\n\n程序各墩台节点号:\n" << join(b.supports)
        << "\n\n程序各支座对应的输入墩台号:\n" << join(ordinals) << "\n\n各节点截面类型号:\n"
        << join(std::vector<int32_t>(b.M() + 1, 1)) << "\n\n各节点平面半径:\n"
        << join(std::vector<float>(b.M() + 1, 1e15f)) << "\n\n各单元弧长:\n" << join(b.LL) << "\n\n输入各跨跨径:\n 20\n\n";
    return out.str();
}

std::string supports_and_sections(const Bridge& b) {
    std::ostringstream out;
    out << "\n   计算墩台信息  INS:\n";
    for (std::size_t k = 0; k < b.supports.size(); ++k)
        out << ftn::write_text("(2I4)", b.supports[k], static_cast<int32_t>(k + 1)) << "\n";
    out << "\n  计算截面信息   INF:\n  计算截面数     NI:\n" << b.sections.size() << "\n  计算截面号、跨号:\n";
    for (int32_t node : b.sections) out << ftn::write_text("(2I4)", node, 1) << "\n";
    out << "\n            墩台对挠曲扭转变形的约束条件\n 截面号       竖向位移     绕横轴转动     绕纵轴转动\n";
    for (std::size_t k = 0; k < b.supports.size(); ++k)
        out << ftn::write_text("(1I6,3E15.6)", b.supports[k], 1e6f, b.RX[k], 1e6f) << "\n";
    return out.str();
}

std::string section_properties(const Bridge& b) {
    std::ostringstream out;
    for (int32_t J = 0; J <= b.M(); ++J) {
        out << " (UUG7(I),I=1,NG)\n 0.0\n THETA--主座标轴U相对于初座标轴X的转角(顺时针为正)\n 0.0\n"
            << " (YCI(I),I=1,NG)\n 0.5\n (ALPHA(I),I=1,NG)\n 0.0\n (HVI(I),I=1,NG)\n " << b.HVI
            << "\n (VCI(I),I=1,NG)\n 0.5\n"
            << " ((T1T2(I,J),J=1,2),I=1,NG)\n 0.2 0.2\n USC(IKTS),VSC(IKTS)\n 0.0 0.5\n"
            << " KT---从顶面向下量起, 上核心的位置\n " << b.KT[J] << "\n KB---从顶面向下量起, 下核心的位置\n " << b.KB[J]
            << "\n SECOND DEAD LOAD PV,PVT FOR EACH GIRGER(KN/M)\n 0.0 0.0\n";
    }
    return out.str();
}

std::string combinations(const Bridge& b) {
    std::string out;
    for (int r = 1; r <= 18; ++r) out += padded(" heading");
    for (std::size_t i = 0; i < b.sections.size(); ++i) {
        for (int r = 1; r <= 27; ++r) {
            if (r == 19) out += padded(ftn::write_text("(I4,I4,2X,3E14.6)", 1, 1, b.MA[i], 0.0f, 0.0f));
            else if (r == 20) out += padded(ftn::write_text("(I4,I4,2X,3E14.6)", 2, 2, b.MB[i], 0.0f, 0.0f));
            else out += padded(" ");
        }
    }
    return out;
}

struct TreskRun {
    int status = 0;
    std::string err;
    std::vector<std::string> log, min;
};

TreskRun run_tresk(const Bridge& b) {
    ProgramFolder folder;
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("TR", "示例", folder.project())}));
    folder.write_text("project/TR.0AA", general_data(b));
    folder.write_text("project/TR.0A4", "BOX SECTION TYPE\n");
    folder.write_text("project/TR.333", supports_and_sections(b));
    std::string ld1 = " 活载计算结果\n (VSH(I),MSH(I),TSH(I),I=1,NS_2)\n";
    for (float v : b.VSH) ld1 += " " + std::to_string(v) + " 0 0\n";
    folder.write_text("project/TR.LD1", ld1);
    folder.write_text("project/TR.PDA", section_properties(b));
    folder.write_text("project/TR.664", combinations(b));
    folder.write_text("project/TR.TRS", std::to_string(b.P) + "\n");
    TreskRun r;
    const auto result = folder.run(folder.copy_program("tresk"));
    r.status = result.status;
    r.err = result.err;
    r.log = folder.read_lines("project/TRSK.DAT");
    r.min = folder.read_lines("project/TR.MIN");
    return r;
}

// The lines after the first line that begins with `heading`, up to the next empty line.
std::vector<std::string> table_after(const std::vector<std::string>& lines, const std::string& heading) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines) {
        if (in && line.empty()) break;
        if (in) out.push_back(line);
        if (!in && line.rfind(heading, 0) == 0) in = true;
    }
    return out;
}

Bridge hand_case() {
    Bridge b;
    b.LL = {5, 5, 5, 5};
    b.supports = {1, 5};
    b.RX = {0, 0};
    b.VSH = {500, 500};
    b.sections = {2, 3, 4};
    b.MA = {800, 1000, 800};
    b.MB = {200, 250, 200};
    b.KT = std::vector<float>(5, 0.3f);
    b.KB = std::vector<float>(5, 1.2f);
    return b;
}

TEST(Tresk, MinimumPrestressAndBundlesOfTheHandCase) {
    const TreskRun r = run_tresk(hand_case());
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.log, std::vector<std::string>{" Stop - Program terminated"});
    EXPECT_EQ(table_after(r.min, " 截面--截面                     最小有效预加力"),
              std::vector<std::string>{ftn::write_text("(I3,'--',I3,5F13.1)", 1, 5, 0.0f, 784.3f, 980.4f, 784.3f, 0.0f)});
    EXPECT_EQ(table_after(r.min, " 各截面所需束数( 控制张拉力"),
              (std::vector<std::string>{" 截面--截面              最少束数", "  1--  5     0     6     8     6     0"}));
    EXPECT_EQ(table_after(r.min, "  截面   梁顶到上核心")[2],  // node 2
              ftn::write_text("(I6,1F13.4,1F14.4,2F16.4)", 2, 0.3f, 1.2f, 800.0f, 200.0f));
    EXPECT_NE(std::find(r.min.begin(), r.min.end(), "          *     桥  名: 示例单梁          本文件名: TR  .MIN"),
              r.min.end());
}

TEST(Tresk, EnvelopeOverSupportsAndRowsOfFiveAndTen) {
    // Two spans of five elements on supports 1, 6 and 11, both ends restrained against rotation,
    // highway class 1 (no raise): 11 nodes make a short last row of five and of ten.
    Bridge b;
    b.LD1 = 1;
    b.LL = std::vector<float>(10, 4);
    b.supports = {1, 6, 11};
    b.RX = {1e6f, 1e6f, 1e6f};
    b.VSH = {400, 800, 400};
    b.sections = {3, 8};  // one section per span: the span takes its values throughout
    b.MA = {500, 500};
    b.MB = {100, 100};
    b.KT = std::vector<float>(11, 0.5f);
    b.KB = std::vector<float>(11, 1.5f);
    b.P = 100;
    const TreskRun r = run_tresk(b);
    ASSERT_EQ(r.log, std::vector<std::string>{" Stop - Program terminated"});
    // End nodes: DM = LL R / 4 = 4 * 400 / 4; middle support: a = b, DM = a R / 4 = 4 * 800 / 4.
    const auto rows = table_after(r.min, "  截面   梁顶到上核心");
    EXPECT_EQ(rows[1], ftn::write_text("(I6,1F13.4,1F14.4,2F16.4)", 1, 0.5f, 1.5f, 100.0f, -300.0f));
    EXPECT_EQ(rows[6], ftn::write_text("(I6,1F13.4,1F14.4,2F16.4)", 6, 0.5f, 1.5f, -300.0f, -700.0f));
    // Over the middle support the kern rule's 400 would need the tendon at KB + Mmin/F =
    // 1.5 − 1.75 m, above the top: kept 0.1 m under it, F = 700 / (1.5 − 0.1) = 500.
    EXPECT_EQ(table_after(r.min, " 截面--截面                     最小有效预加力"),
              (std::vector<std::string>{ftn::write_text("(I3,'--',I3,5F13.1)", 1, 5, 400.0f, 400.0f, 400.0f, 400.0f, 400.0f),
                                        ftn::write_text("(I3,'--',I3,5F13.1)", 6, 10, 500.0f, 400.0f, 400.0f, 400.0f, 400.0f),
                                        ftn::write_text("(I3,'--',I3,5F13.1)", 11, 11, 400.0f)}));
    EXPECT_EQ(table_after(r.min, " 钢束重心须在梁内"), std::vector<std::string>{"     6"});
    // 400 / 70 = 5.7: six bundles everywhere.
    EXPECT_EQ(table_after(r.min, " 各截面所需束数( 控制张拉力")[2], " 11-- 11     6");
}

// The least force with the tendon kept 0.1 m inside a section 1.4 m deep (kern points 0.3 and
// 1.2 m below the top). Under 1000 / 250 kN·m the kern rule's F = 750 / 0.9 = 833.3 needs the
// tendon at 0.3 + 1000 / 833.3 = 1.5 m, below the soffit: at 1.3 m, F = 1000 / (1.3 − 0.3) =
// 1000 (× 1/0.85 = 1176.5 for highway class I; 1176.5 / 140 = 8.4, nine bundles). At node 2,
// 800 / 200: F = 800 (941.2, seven bundles).
TEST(Tresk, TendonKeptWithinTheSection) {
    Bridge b = hand_case();
    b.HVI = 1.2f;
    const TreskRun r = run_tresk(b);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(table_after(r.min, " 截面--截面                     最小有效预加力"),
              std::vector<std::string>{ftn::write_text("(I3,'--',I3,5F13.1)", 1, 5, 0.0f, 941.2f, 1176.5f, 941.2f, 0.0f)});
    EXPECT_EQ(table_after(r.min, " 各截面所需束数( 控制张拉力"),
              (std::vector<std::string>{" 截面--截面              最少束数", "  1--  5     0     7     9     7     0"}));
    EXPECT_EQ(table_after(r.min, " 钢束重心须在梁内"), std::vector<std::string>{"     2     3     4"});
    // Where the kern rule's tendon lies within the section, it stands: none named.
    EXPECT_EQ(table_after(run_tresk(hand_case()).min, " 钢束重心须在梁内"), std::vector<std::string>{"    无"});
}

TEST(Tresk, SupportPeaksOfUnequalElementsAreMirrorImages) {
    // A bridge that is its own mirror image, whose interior supports stand between a long and a
    // short element (4.667 and 1.0 m, as at the piers of a precast girder line): node 4 has the
    // long element before it, node 7 after it. One girder, reaction 1200 kN: the peak drops by
    // R (a + b) / 8 = 1200 x 5.667 / 8 = 850.05 below the smaller neighbour at both, never rises.
    Bridge b;
    b.LL = {5, 5, 4.667f, 1, 5, 1, 4.667f, 5, 5};
    b.supports = {1, 4, 7, 10};
    b.RX = {0, 0, 0, 0};
    b.VSH = {400, 1200, 1200, 400};
    b.sections = {2, 5, 9};  // one section per span: the span takes its values throughout
    b.MA = {800, 300, 800};
    b.MB = {100, -200, 100};
    b.KT = std::vector<float>(10, 0.5f);
    b.KB = std::vector<float>(10, 1.5f);
    const TreskRun r = run_tresk(b);
    ASSERT_EQ(r.log, std::vector<std::string>{" Stop - Program terminated"});
    const auto rows = table_after(r.min, "  截面   梁顶到上核心");
    for (std::size_t node : {4u, 7u}) {
        SCOPED_TRACE(node);
        ASSERT_GT(rows.size(), node);
        std::istringstream fields(rows[node]);  // after the unit heading
        int J = 0;
        float KT = 0, KB = 0, MMAX = 0, MMIN = 0;
        fields >> J >> KT >> KB >> MMAX >> MMIN;
        EXPECT_EQ(J, static_cast<int>(node));
        EXPECT_NEAR(MMAX, 300 - 850.05, 0.01);
        EXPECT_NEAR(MMIN, -200 - 850.05, 0.01);
    }
}

TEST(Tresk, RunEndsWithTheReasonInTheLog) {
    struct Case { const char* what; void (*spoil)(Bridge&); std::string says; };
    for (const Case& c : std::vector<Case>{
             {"kern points crossed", [](Bridge& b) { b.KB[2] = 0.3f; }, " 主梁1 截面3 的下核心 KB 不低于上核心 KT"},
             {"span without section", [](Bridge& b) {
                  b.LL = {5, 5, 5, 5, 5, 5};
                  b.supports = {1, 5, 7};
                  b.RX = {0, 0, 0};
                  b.VSH = {1, 1, 1};
                  b.KT.resize(7, 0.3f);
                  b.KB.resize(7, 1.2f);
              }, " 第2跨 (截面5--7) 内没有计算截面"},
             {"no bundle force", [](Bridge& b) { b.P = 0; }, " .TRS 中一束钢束的控制张拉力 P 不大于零"},
         }) {
        Bridge b = hand_case();
        c.spoil(b);
        const TreskRun r = run_tresk(b);
        EXPECT_EQ(r.status, 1) << c.what;
        ASSERT_EQ(r.log.size(), 1u) << c.what;
        EXPECT_NE(r.log[0].find(c.says), std::string::npos) << r.log[0];
    }
}

}  // namespace
