// aub run as the launcher runs it, on small projects made here in the layouts that tuz, hob,
// mef, yelmat, gelt and the live-loading program leave: .AUB and TZ00.SCR byte for byte after
// each combination stage, the support faces of the span layout, the combinations, and the
// refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engines/aub/aub.h"
#include "project/drawing_script.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

// Seven elements of 5 m, supports at nodes 1, 5 and 8: a span of five nodes and one of four,
// computing sections at nodes 2, 3, 4, 6 and 7; two girders.
struct Project {
    bool prestress = false;
    int32_t NCOMB = 1;
    float eccentricity = 0.3f;     // of support 2 (m)
    float stiffness = 0;           // of support 2's pier against rotation about the girder axis
    int32_t LD3 = 0;
    bool all_zero = false;         // every torque 0
    int32_t first_support = 1;     // node of the first support
    std::vector<int32_t> girders = {1, 2};  // the girder list of .CB2, one .GEL block each
};

constexpr int kM = 7, kNG = 2;
const std::vector<int> kSupports = {1, 5, 8}, kSections = {2, 3, 4, 6, 7};

float dead(int n) { return 3.0f * static_cast<float>((n - 4) * (n - 4)) + 10.0f * static_cast<float>(n); }

std::string general_data(const Project& p) {
    std::ostringstream out;
    // A first support further on makes the girder before it a cantilever span of the program.
    const bool cantilever = p.first_support > 1;
    out << "示例两跨连续梁  桥名第二半      \n" << kM << "\n3\n2\n3\n" << (cantilever ? 3 : 2) << "\n1\n" << kNG << "\n\n";
    out << "1\n1.0\n1\n2\n3.0\n" << p.LD3 << "\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n";
    if (p.LD3 == 1)
        out << "特种车辆的顺桥向轴数\n1\n轴距\n\n轴重\n300\n特种车辆的横桥向轮数\n2\n特种车辆的横向间距\n1.8\n\n";
    out << "输入各墩台节点号(isup(i),i=1,nspan+1):\n1 5 8\n\n"
        << "程序认为各墩台节点号(isup_2(i),i=1,nspan_2+1):\n" << p.first_support << " 5 8\n\n"
        << "程序认为墩台序号与输入墩台序号的关系(isup_1(i),i=1,nspan_2+1):\n1 2 3\n\n"
        << "各节点截面类型 (KTS(I),I=1,M+1):\n1 1 1 1 1 1 1 1\n\n"
        << "各节点处道路中心线的半径 (RR0(I),I=1,M+1):\n1E6 1E6 1E6 1E6 1E6 1E6 1E6 1E6\n\n"
        << "各单元弧长 (LL(I),I=1,M):\n5 5 5 5 5 5 5\n\n"
        << "输入各跨跨长 (Span(I),I=1,nspan):\n20 15\n\n"
        << "程序认为各跨跨长 (Span_2(I),I=1,nspan_2):\n" << (cantilever ? "5 15 15" : "20 15") << "\n\n"
        << "输入各墩台沉降组合的情况数:\n" << p.NCOMB << "\n";
    for (int k = 0; k < p.NCOMB; ++k) out << "组合情况 " << k + 1 << "\n0 0.01 0.002\n";
    out << "\n程序认为各墩台沉降组合的情况数:\n" << p.NCOMB << "\n";
    for (int k = 0; k < p.NCOMB; ++k) out << "组合情况 " << k + 1 << "\n0 0.01 0.002\n";
    out << "MC -混凝土标号  E  G\n50\n";
    return out.str();
}

// Values five to a record, in 15-character exponent fields of `digits` decimals.
std::string values5(const std::vector<float>& v, int digits = 7) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); i += 5) {
        std::string line;
        for (std::size_t j = i; j < std::min(i + 5, v.size()); ++j)
            line += ftn::write_text(digits == 7 ? "(E15.7)" : "(E15.6)", v[j]);
        out += line + "\n";
    }
    return out;
}

std::string flexure_rows(float (*torque)(int), const Project& p) {
    std::string out;
    for (int n : kSections)
        out += ftn::write_text("(I6,2X,4E16.8)", n, 1.0f, p.all_zero ? 0.0f : torque(n), 2.0f, 3.0f) + "\n";
    return out;
}

const char* kHeads = " 截面       绕横轴弯矩      绕纵轴扭矩      竖向剪力        双力矩\n"
                     "            MX(KN*M)        TZ(KN*M)        QY(KN)          BI(KN*M*M)\n";

std::string analysis_results(const Project& p) {
    std::string out = " 墩台对挠曲扭转变形的约束条件\n\n  恒载使各计算截面受到的挠曲扭转内力\n" + std::string(kHeads);
    out += flexure_rows(dead, p);
    out += "\n  桥面永久性集中力使各计算截面受到的挠曲扭转内力\n" + std::string(kHeads);
    out += flexure_rows([](int) { return 1.0f; }, p);
    out += "\n  竖向温度模式一所产生的上部结构挠曲扭转内力: \n" + std::string(kHeads);
    out += flexure_rows([](int) { return 2.0f; }, p);
    out += "\n  竖向温度模式二所产生的上部结构挠曲扭转内力: \n" + std::string(kHeads);
    out += flexure_rows([](int) { return -3.0f; }, p);
    return out;
}

std::string settlement_results(const Project& p) {
    std::string out;
    for (int s = 1; s <= 3; ++s) {
        out += "\n" + ftn::write_text("('   墩台',I4,'  沉降 1 M 产生的水平弯矩和轴向力')", s) + "\n";
        out += "  水平弯矩. 面向 Z 轴前进方向、右侧受拉为正\n  轴向力.  压力为正\n  ====\n  截面  水平弯矩(KN*M)  轴向力(KN)\n";
        for (int n : kSections) out += ftn::write_text("(2X,I4,4X,2F12.3)", n, 0.0f, 0.0f) + "\n";
        out += ftn::write_text("('   墩台',I4,'  沉降 1 M 产生的挠曲扭转内力:')", s) + "\n" + kHeads;
        for (int n : kSections)
            out += ftn::write_text("(I6,2X,4E16.8)", n, 0.0f, p.all_zero ? 0.0f : 100.0f * s * (n - 4), 0.0f, 0.0f) + "\n";
    }
    return out;
}

std::string pier_matrices(const Project& p) {
    std::string out;
    for (int k = 1; k <= 3; ++k) {
        out += ftn::write_text("(' 墩台',I3,' =======================================')", k) + "\n";
        out += " 墩台出口刚度矩阵  (A11(I,J),J=1,6):\n   竖向         绕横         绕纵\n";
        for (int i = 1; i <= 6; ++i) {
            float row[6] = {};
            row[i - 1] = i == 3 && k == 2 ? p.stiffness : 1e8f;
            out += ftn::write_text("(6E13.6)", row[0], row[1], row[2], row[3], row[4], row[5]) + "\n";
        }
        out += "  墩台出口荷载矩阵  (F1(I),I=1,6):\n" + ftn::write_text("(6E13.6)", 0.f, 0.f, 0.f, 0.f, 0.f, 0.f) + "\n";
    }
    return out;
}

std::string live_loads(const Project& p) {
    std::string out;
    const float z = p.all_zero ? 0.0f : 1.0f;
    for (int n : kSections) {
        const float f = static_cast<float>(n);
        out += " (TZTZQ(I),TZMXQ(I),TZQYQ(I),I=1,2)\n" + values5({z * (20 + f), 1, 2, -z * (15 + f), 3, 4});
        out += " (QEK(I),I=1,4)\n" + values5({1, 1, 1, 1});
        out += " (TZTZG(I),TZMXG(I),TZQYG(I),I=1,2)\n" + values5({z * (30 + 2 * f), 0, 0, -z * 25, 0, 0});
        out += " (GEE(I),I=1,2)\n" + values5({1, 1});
        if (p.LD3 == 1) {
            out += " (TZTZTG(I),TZMXTG(I),TZQYTG(I),I=1,2)\n" + values5({z * 400, 0, 0, -z * 380, 0, 0});
            out += " (TGEE(I),I=1,2)\n" + values5({1, 1});
        }
        out += " (TZTZR(I),TZMXR(I),TZQYR(I),I=1,2)\n" + values5({z * 5, 0, 0, -z * 4, 0, 0});
        out += " (EDR(I),I=1,4)\n" + values5({1, 1, 1, 1});
    }
    return out;
}

// .GEL with two stages: the last one carries a dead-load shear of 10 kN in the first listed
// girder and torques of e + 0.5 at element end e in every listed girder.
std::string stage_forces(const Project& p) {
    std::string out = " 1\n 2\n 3\n 4\n";
    const int ends = 2 * kM;
    for (int g = 1; g <= static_cast<int>(p.girders.size()); ++g) {
        out += "\n" + ftn::write_text("('########  主梁',1I4,'  #############################')", g) + "\n";
        for (int h = 1; h <= 2; ++h) {
            out += "\n" + ftn::write_text("('第',I3,' 计算时段末(从开工之日起第',I6,' 天)','的累计恒载内力和累计预应力内力:')", h, 100 * h) + "\n";
            const bool last = h == 2;
            std::vector<float> shear(ends, !last ? 99.0f : g == 1 ? 10.0f : 0.0f), torque(ends), none(ends, 0), axial(kM, 0);
            for (int e = 0; e < ends; ++e) torque[static_cast<std::size_t>(e)] = last ? static_cast<float>(e + 1) : 99.0f;
            std::vector<float> half(ends, last ? 0.5f : 99.0f), pre_shear(ends, 0);
            for (auto [title, v] : std::vector<std::pair<const char*, const std::vector<float>*>>{
                     {" 剪力", &shear}, {" 扭矩", &torque}, {" 弯矩", &none}, {" 轴力", &axial},
                     {" 预应力剪力", &pre_shear}, {" 预应力扭矩", &half}, {" 预应力弯矩", &none}, {" 预应力轴力", &axial}})
                out += std::string(title) + "\n" + values5(*v, 6);
        }
    }
    return out;
}

std::string marker_file(const Project& p) {
    std::string out = std::string(p.prestress ? "YELMAT" : "ZELMAT") + "  运行结果\n NG_TRUE,BOX_NUMBER:\n";
    out += ftn::write_text("(I6,F10.0)", static_cast<int32_t>(p.girders.size()), 0.0f) + "\n (G_NUMBER(I),I=1,NG_TRUE):\n";
    for (int32_t g : p.girders) out += ftn::write_text("(I6)", g);
    out += "\n";
    if (p.prestress) out += "2 2\n200\n";
    return out;
}

struct AubRun {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

AubRun run_aub(ProgramFolder& folder, const Project& p) {
    const std::string at = "project/ZL";
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("ZL", "示例", folder.project())}));
    folder.write_text(at + ".0AA", general_data(p));
    folder.write_text(at + ".0A4", "BOX SECTION TYPE\n");
    folder.write_text(at + ".IN1", " NI\n (EB_C(I),I=1,NS_2)\n" + ftn::write_text("(6E13.6)", 0.25f, p.eccentricity, -0.15f) + "\n");
    folder.write_text(at + ".SE1", " (IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)\n" + values5({1, 2, 3, 4, 5, 6}) +
                                        " ((SC0(K,J),J=1,NG+2),K=1,NTS)\n" + values5({-5, -2, 2, 5}));
    folder.write_text(at + ".PIL", pier_matrices(p));
    folder.write_text(at + ".333", analysis_results(p));
    folder.write_text(at + ".332", settlement_results(p));
    folder.write_text(at + ".CB2", marker_file(p));
    folder.write_text(at + ".TR1", live_loads(p));
    if (p.prestress) folder.write_text(at + ".GEL", stage_forces(p));
    AubRun r;
    r.result = folder.run(folder.copy_program("aub"));
    r.log = folder.read_lines("project/AUB.DAT");
    return r;
}

std::string expected(const std::string& name) { return files::read_file(std::string(AUB_TESTDATA) + "/" + name); }
// The expected .AUB: its banner shows the first twelve characters of the result file's path,
// which the expected file holds as "/tmp/program".
std::string expected_result(const std::string& name, const ProgramFolder& folder) {
    std::string bytes = expected(name);
    const std::string shown = ftn::pad(folder.project() + "/ZL.AUB", 12).substr(0, 12);
    bytes.replace(bytes.find("/tmp/program"), 12, shown);
    return bytes;
}

bool has_stop_line(const std::vector<std::string>& log) {
    return !log.empty() && log.back() == " Stop - Program terminated";
}

// The permanent-torque column (TZdead) of the envelope row with this label and node.
double envelope_value(const std::vector<std::string>& lines, const std::string& label, int node, int column) {
    const std::string head = label + ftn::write_text("(I4)", node);
    bool in_envelope = false;
    for (const std::string& l : lines) {
        if (l.find("TZmax") != std::string::npos) in_envelope = true;
        if (l.find("单项总扭矩图") != std::string::npos) break;
        if (in_envelope && l.rfind(head, 0) == 0) {
            const std::size_t at = l.find(ftn::write_text("(I4)", node), label.size()) + 4 + 1;
            const std::size_t starts[3] = {at, at + 18, at + 30};
            return std::stod(l.substr(starts[column], 12));
        }
    }
    return NAN;
}

TEST(AubRun, ServiceLoadStageByteForByte) {
    ProgramFolder folder;
    const AubRun r = run_aub(folder, Project{});
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    EXPECT_EQ(folder.read("project/ZL.AUB"), expected_result("service.AUB", folder));
    EXPECT_EQ(folder.read("project/ZLTZ00.SCR"), expected("service.TZ00.SCR"));
    const std::vector<std::string> lines = folder.read_lines("project/ZLTZ00.SCR");
    EXPECT_TRUE(project::check_script(lines).unreadable.empty());
    EXPECT_TRUE(files::matching_files(folder.project() + "/*.tmp").empty());
    // The log: the stage message, the three end messages and the stop line, in this order.
    EXPECT_EQ(folder.read("project/AUB.DAT"), expected("service.log"));
}

TEST(AubRun, PrestressStageByteForByte) {
    ProgramFolder folder;
    Project p;
    p.prestress = true;
    const AubRun r = run_aub(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    EXPECT_EQ(folder.read("project/ZL.AUB"), expected_result("prestress.AUB", folder));
    EXPECT_EQ(folder.read("project/ZLTZ00.SCR"), expected("prestress.TZ00.SCR"));
}

TEST(AubRun, PermanentTorqueOfTheListedGirders) {
    // The permanent torque at node n: the mean of the two element ends meeting there, each the
    // sum of the listed girders' torques (2n - 2 + 0.5 and 2n - 1 + 0.5 each) and the first
    // listed girder's shear of 10 kN times the arm of that girder (girder 1 at -2 m, girder 2
    // at +2 m), whatever its place in the list.
    struct Case {
        std::vector<int32_t> girders;
        int per_node, constant;  // TZdead = per_node n + constant
    };
    for (const Case& c : {Case{{1, 2}, 4, -22}, Case{{1}, 2, -21}, Case{{2}, 2, 19}}) {
        ProgramFolder folder;
        Project p;
        p.prestress = true;
        p.girders = c.girders;
        const AubRun r = run_aub(folder, p);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        const std::vector<std::string> lines = folder.read_lines("project/ZL.AUB");
        for (int n : {2, 7})
            EXPECT_DOUBLE_EQ(envelope_value(lines, "      ", n, 2), c.per_node * n + c.constant)
                << c.girders.front() << " of " << c.girders.size() << ", node " << n;
    }
}

TEST(AubRun, SupportFacesOfTheSpans) {
    // The permanent torque 3 (n - 4)^2 + 10 n + 1 at the computing sections: the span of five
    // nodes extrapolates it by a parabola (38 at node 1, 54 at node 5), the span of four nodes
    // by a straight line (48 at node 5 through nodes 6 and 7, 123 at node 8). A support without
    // torsional restraint (eccentricity and pier stiffness below 0.01) gives both faces the mean
    // of its neighbouring sections, (41 + 73) / 2.
    struct Case {
        float eccentricity, stiffness;
        double left, right;
    };
    for (const Case& k : {Case{0.3f, 0, 54, 48}, Case{0.005f, 0, 57, 57}, Case{0.01f, 0, 54, 48},
                          Case{0.005f, 0.01f, 54, 48}}) {
        ProgramFolder folder;
        Project p;
        p.eccentricity = k.eccentricity, p.stiffness = k.stiffness;
        const AubRun r = run_aub(folder, p);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        const std::vector<std::string> lines = folder.read_lines("project/ZL.AUB");
        EXPECT_NEAR(envelope_value(lines, "支座右", 1, 2), 38, 0.01) << k.eccentricity;
        EXPECT_NEAR(envelope_value(lines, "支座左", 5, 2), k.left, 0.01) << k.eccentricity;
        EXPECT_NEAR(envelope_value(lines, "支座右", 5, 2), k.right, 0.01) << k.eccentricity;
        EXPECT_NEAR(envelope_value(lines, "支座左", 8, 2), 123, 0.01) << k.eccentricity;
    }
}

TEST(AubRun, SettlementAndSpecialTrailerTorquesInTheCombination) {
    // At node 2 the torques are dead 33, vehicle 22, crowd 5, temperature 2 and -3, trailer 34,
    // settlement -5.2 with one settlement combination; the special trailer 400 (when present).
    // Without a settlement combination the settlement torque is 0, in .AUB and in combination II.
    struct Case {
        int32_t NCOMB, LD3;
        const char* temperature_row;
        float settlement, special;
    };
    for (const Case& k : {Case{1, 0, "   2   .20000E+01  -.30000E+01  -.52000E+01  -.52000E+01", -5.2f, 0},
                          Case{0, 0, "   2   .20000E+01  -.30000E+01   .00000E+00   .00000E+00", 0, 0},
                          Case{0, 1, "   2   .20000E+01  -.30000E+01   .00000E+00   .00000E+00", 0, 400}}) {
        ProgramFolder folder;
        Project p;
        p.NCOMB = k.NCOMB, p.LD3 = k.LD3;
        const AubRun r = run_aub(folder, p);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        const std::vector<std::string> lines = folder.read_lines("project/ZL.AUB");
        EXPECT_NE(std::find(lines.begin(), lines.end(), k.temperature_row), lines.end()) << k.NCOMB;
        EXPECT_NEAR(envelope_value(lines, "      ", 2, 0), aub::COMBI(22, 5, 33, 2, k.settlement, 34, k.special), 0.006);
        EXPECT_NEAR(envelope_value(lines, "      ", 2, 1),
                    -aub::COMBI(17, 4, -33, 3, -k.settlement, 25, k.special == 0 ? 0 : 380), 0.006);
    }
}

TEST(AubCombination, CombinationsOfTheOlderEdition) {
    struct Case {
        const char* what;
        float V, C, G, T, K;
        double expected;
    };
    for (const Case& c : std::vector<Case>{
             {"opposite senses: 0.8 G, no factor", 10, 2, -50, 4, 1, 1.3 * (1 + 2 + 10 + 4) - 0.8 * 50},
             {"a negative temperature counts as 0", 100, 0, 0, -4, 0, 1.3 * 100},
             {"share 0.5 takes 1.03 on the live and permanent part",
              65, 0, 0, 0, 65 * 1.0f, (1.3 * 65) * 1.03 + 1.3 * 65},
         }) {
        EXPECT_NEAR(aub::CBI2(c.V, c.C, c.G, c.T, c.K), c.expected, 1e-3) << c.what;
    }
    // The largest of the four combinations; trailer and special trailer by combination III.
    EXPECT_NEAR(aub::COMBI(0, 0, 10, 0, 0, 100, 0), (1.2 * 10 + 1.1 * 100) * 1.03, 1e-3);
    EXPECT_NEAR(aub::COMBI(0, 0, 10, 0, 0, 0, 200), (1.2 * 10 + 1.1 * 200) * 1.03, 1e-3);
    EXPECT_NEAR(aub::COMBI(30, 0, 100, 0, 0, 0, 0), (1.4 * 30 + 1.2 * 100) * 1.05, 1e-3);
}

TEST(AubRun, RefusedWithoutStopLine) {
    {
        // Every torque 0: no height to scale the drawing by.
        ProgramFolder folder;
        Project p;
        p.all_zero = true, p.NCOMB = 0;
        const AubRun r = run_aub(folder, p);
        EXPECT_EQ(r.result.status, 1);
        EXPECT_FALSE(has_stop_line(r.log));
        ASSERT_FALSE(r.log.empty());
        EXPECT_NE(r.log.back().find("扭矩包络值全部为零"), std::string::npos) << r.log.back();
        EXPECT_FALSE(files::path_exists(folder.project() + "/ZLTZ00.SCR"));
    }
    {
        // A girder that runs on beyond its first support.
        ProgramFolder folder;
        Project p;
        p.first_support = 2;
        const AubRun r = run_aub(folder, p);
        EXPECT_EQ(r.result.status, 1);
        ASSERT_FALSE(r.log.empty());
        EXPECT_EQ(r.log.back(), " 墩台数 NS_2=3 与跨数 NSPAN_2=3 不符合扭矩包络图的要求");
        EXPECT_FALSE(files::path_exists(folder.project() + "/ZL.AUB"));
    }
    {
        // A missing .TR1 leaves the .AUB of the last good run as it was.
        ProgramFolder folder;
        ASSERT_EQ(run_aub(folder, Project{}).result.status, 0);
        const std::string before = folder.read("project/ZL.AUB");
        std::remove((folder.project() + "/ZL.TR1").c_str());
        const process::testing::RunResult again = folder.run(folder.copy_program("aub"));
        EXPECT_NE(again.status, 0);
        EXPECT_EQ(folder.read("project/ZL.AUB"), before);
        EXPECT_FALSE(has_stop_line(folder.read_lines("project/AUB.DAT")));
        EXPECT_TRUE(files::matching_files(folder.project() + "/*.tmp").empty());
    }
}

}  // namespace
