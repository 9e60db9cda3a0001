// moyx run as the launcher runs it, on small projects made here in the layouts that the
// structure and prestress input, hob, yelmat (.664) and nagi (.ACT) leave: the tendon stresses
// of a stage worked out by hand in .MOY, .MO1 and .STR, the record plan of .MO1, the input that
// is named in the log and gone past, and the limits that end the run without the stop line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/shared/testing/engine_run.h"
#include "project/project_list.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using engine::testing::has_stop_line;
using engine::testing::join;
using process::testing::ProgramFolder;

// One box girder line (or more) with the same tendons in every girder. The service combination
// gives every node FMIN -100, M0 50, MMAX 250, MMIN -150; every node has GAA 5 m2, GIU 2 m4 and
// the centroid 0.8 m below the top; the tendons have 1000 kN and 14 cm2 and lose over the
// elements 20 and 40 kN in stage 1 and 10 kN in stage 2.
struct Project {
    int32_t M = 2, NG = 1;
    int32_t holes = -1;             // a hollow slab of that many holes per slab (girder list 1..NG_TRUE)
    std::vector<int32_t> rows;      // a hollow slab of one hole per slab with this girder list
    bool precast_t_beam = false;    // T girders built precast, 2.5 m2 each in .SE6
    int32_t tendons = 1;            // per girder, each from node M1 to M2
    int32_t M1 = 1, M2 = 3;
    std::vector<float> Y = {0.3f, 1.3f, 0.8f};  // ordinates of nodes M1.. (the last repeated)
    std::vector<int32_t> sections = {1, 2, 3};
    int32_t NSTAGE = 3, NSTD2 = 1;
    bool tension = true;  // every tendon tensioned in stage 1
    int32_t removed = 0;  // a tendon removed from girder 1 in stage 3
    float fpk = 1860;

    int32_t nodes() const { return M2 - M1 + 1; }
    int32_t NG_TRUE() const { return rows.empty() ? (holes < 0 ? NG : 3 * (holes + 1)) : static_cast<int32_t>(rows.size()); }
    float ordinate(int32_t i) const { return Y[static_cast<std::size_t>(std::min<int32_t>(i, static_cast<int32_t>(Y.size()) - 1))]; }
    // The stage change of tension of element i (0-based) of a tendon in stage s.
    static float loss(int32_t s, int32_t i) { return s == 1 ? -20.0f * static_cast<float>(i + 1) : s == 2 ? -10.0f : 0.0f; }
};

std::string general_data(const Project& p) {
    std::ostringstream o;
    o << "示例桥\n";
    for (int32_t n : {p.M, 2, 1, 2, 1, 1, p.NG}) o << n << "\n";
    o << "\n1\n1.0\n1\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n";
    const auto n = [](int32_t count, const char* v) {
        std::string s;
        for (int32_t i = 0; i < count; ++i) s += std::string(i ? " " : "") + v;
        return s;
    };
    o << "isup:\n1 " << p.M + 1 << "\n\nisup_2:\n1 " << p.M + 1 << "\n\nisup_1:\n1 2\n\n"
      << "KTS:\n" << n(p.M + 1, "1") << "\n\nRR0:\n" << n(p.M + 1, "999970") << "\n\nLL:\n" << n(p.M, "10") << "\n\n"
      << "Span:\n20\n\nSpan_2:\n20\n\n";
    o << "settlements:\n0\n\n\n0\n    MC -混凝土标号  E  G (KN/M**2)\n40 3.45E7 1.38E7\n";
    return o.str();
}

std::string sections(const Project& p) {
    std::vector<int32_t> spans(p.sections.size(), 1);
    return " NI\n" + std::to_string(p.sections.size()) + "\n ((INF(I,J),I=1,NI),J=1,2)\n" + join(p.sections) + "\n" +
           join(spans) + "\n";
}

std::string girder_list(const Project& p) {
    if (p.precast_t_beam) return "TTT SECTION TYPE\n";
    if (p.holes < 0 && p.rows.empty()) return "BOX SECTION TYPE\n";
    std::vector<int32_t> rows = p.rows;
    for (int32_t i = 1; rows.empty() && i <= 3 * (p.holes + 1); ++i) rows.push_back(i);
    return "HOLLOW_P SECTION TYPE\n 1\n" + std::to_string(p.NG) + " " + std::to_string(std::max(p.holes, 0)) +
           " 1          -- ng  nhol hol_mid(1)\n G_NUMBER(i) i=1 to 3*(nhol+1)\n" + join(rows) + "\n";
}

std::string tendon_file(const Project& p) {
    std::ostringstream o;
    o << "钢索输入方式   1 --- 样条法   3 --- 导线法\n1\n" << p.tendons << "\n";
    for (int32_t g = 1; g <= p.NG; ++g) {
        o << " 主梁 " << g << "\n" << p.tendons << "\n";
        for (int32_t k = 1; k <= p.tendons; ++k)
            o << " 钢索 " << k << "\n" << p.M1 << " " << p.M2 << " 1 1\n1000 1000 14\n2\n"
              << p.M1 << " 0.5\n" << p.M2 << " 0.5\n";
    }
    return o.str();
}

std::string ordinates(const Project& p) {
    std::ostringstream o;
    for (int32_t g = 1; g <= p.NG; ++g) {
        o << "%%%%%%%%%%\n" << p.tendons << "\n";
        for (int32_t k = 1; k <= p.tendons; ++k) {
            o << " 钢索\n" << g << " " << k << " " << p.M1 << " " << p.M2 << "\n";
            for (int32_t i = 0; i < p.nodes(); ++i) o << p.ordinate(i) << " ";
            o << "\n";
        }
    }
    return o.str();
}

std::string stage_file(const Project& p) {
    std::ostringstream o;
    o << " 施工阶段\n" << p.NSTAGE << " " << p.NSTAGE << " " << p.NSTD2 << "   --- 计算阶段数\n";
    std::vector<int32_t> all;
    for (int32_t k = 1; k <= p.tendons; ++k) all.push_back(k);
    for (int32_t s = 1; s <= p.NSTAGE; ++s) {
        o << "#########  计算时段 " << s << "\n" << 30 * s << "\n0\n0\n0\n0\n";
        for (int32_t g = 1; g <= p.NG; ++g) {
            if (s == 1 && p.tension) o << all.size() << "  新增钢索根数  以下为新增钢索编号\n" << join(all) << "\n";
            else o << "0  新增钢索根数  以下为新增钢索编号\n";
        }
        for (int32_t g = 1; g <= p.NG; ++g) {
            if (s == 3 && g == 1 && p.removed) o << "1  拆除钢索根数\n" << p.removed << "\n";
            else o << "0  拆除钢索根数  以下为拆除钢索编号\n";
        }
        o << (s == p.NSTD2 ? "本阶段施加二期恒载\n" : "本阶段结束\n");
    }
    return o.str();
}

std::string steel(const Project& p) {
    std::string o = " 钢筋\n";
    for (int i = 0; i < 11; ++i) o += "0\n";
    return o + std::to_string(p.fpk) + "\n195000\n0.4\n";
}

std::string section_values(const Project& p) {
    std::ostringstream se3;
    for (int32_t k = 1; k <= p.M + 1; ++k) {
        se3 << " (GIU(J),GID(J),GAA(J),GIV(J))\n";
        for (int32_t g = 1; g <= p.NG; ++g) se3 << "2 2 5 1 ";
        se3 << "\n";
    }
    return se3.str();
}

std::string principal_axes(const Project& p) {
    std::ostringstream o;
    const auto row = [&](const char* v, int32_t n) {
        for (int32_t g = 0; g < n; ++g) o << v << " ";
        o << "\n";
    };
    for (int32_t k = 1; k <= p.M + 1; ++k) {
        o << " THETA--主座标轴与初始轴的夹角\n0\n YCI\n";
        row("0.5", p.NG);
        o << " ALPHA\n";
        row("0", p.NG);
        o << " HVI\n";
        row("1.5", p.NG);
        o << " VCI\n";
        row("0.8", p.NG);
        o << " T1T2\n";
        row("0.2", 2 * p.NG);
        o << " USC VSC\n0 0\n";
    }
    return o.str();
}

std::string service_combination(const Project& p) {
    std::string o;
    const auto record = [&](const std::string& text) { o += ftn::pad(text, 80) + "\n"; };
    for (int i = 1; i <= 18; ++i) record(" 标准值组合 " + std::to_string(i));
    const auto NI = static_cast<int32_t>(p.sections.size());
    const int32_t blocks = (p.NSTAGE - p.NSTD2) * p.NG_TRUE() * NI;
    for (int32_t b = 0; b < blocks; ++b)
        for (int r = 1; r <= 27; ++r) {
            const auto row = static_cast<float>(b / NI % p.NG_TRUE() + 1);
            if (r == 6) record(ftn::write_text("('恒载集中力',5E13.6)", 50.0f, 0.0f, 0.0f, 0.0f, 0.0f));
            else if (r == 16) record(ftn::write_text("('    Fmin=',F12.4,'  (KN)')", -100.0f * row));
            else if (r == 19) record(ftn::write_text("(I4,I4,2X,1E14.6)", 1, 1, 250.0f));
            else if (r == 20) record(ftn::write_text("(I4,I4,2X,1E14.6)", 2, 1, -150.0f));
            else record("");
        }
    return o;
}

std::string tendon_report(const Project& p) {
    std::ostringstream o;
    o << " 钢索报告\n";
    const auto values = [&](const std::function<float(int32_t)>& v, int32_t n) {
        for (int32_t i = 0; i < n; ++i) o << ftn::write_text("(F15.4)", v(i)) << ((i % 5 == 4 || i == n - 1) ? "\n" : "");
    };
    for (int32_t g = 1; g <= p.NG; ++g) {
        o << "\n━━━━━━━━━━━\n" << ftn::write_text("('  主梁号=',I6)", g) << "\n"
          << ftn::write_text("(I6,'  -------该主梁钢索数')", p.tendons) << "\n";
        for (int32_t k = 1; k <= p.tendons; ++k) {
            o << "     @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n" << ftn::write_text("(I6,'  -------钢索号')", k) << "\n"
              << ftn::write_text("(2I6,' --起点截面、终点截面')", p.M1, p.M2) << "\n    20.0000 ----钢索有效长度 (M)\n"
              << " 钢索竖座标 Y (从顶板顶面开始并垂直梁底面向下量起为正):\n";
            values([&](int32_t i) { return p.ordinate(i); }, p.nodes());
            o << " 钢索在各截面的初始张力 (此时仅扣除了摩擦、回缩、松弛损失):\n";
            values([](int32_t) { return 1000.0f; }, p.nodes());
        }
    }
    o << "\n\n 分阶段输出每根钢索的:弹性压缩和收缩徐变张力损失 (KN)\n";
    for (int32_t s = 1; s <= p.NSTAGE; ++s) {
        o << "\n#########  施工阶段" << s << "  #####\n";
        for (int32_t g = 1; g <= p.NG; ++g) {
            o << p.tendons << "\n";
            for (int32_t k = 1; k <= p.tendons; ++k) o << k << " ";
            o << "\n";
            for (int32_t k = 1; k <= p.tendons; ++k) {
                o << p.M1 << " " << p.M2 << "\n";
                values([&](int32_t i) { return Project::loss(s, i); }, p.nodes() - 1);
            }
            o << "0\n";  // no tendon tensioned in turn with others
        }
    }
    return o.str();
}

struct MoyxRun {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

using Edit = std::function<void(ProgramFolder&)>;

MoyxRun run_moyx(ProgramFolder& folder, const Project& p, const Edit& edit = {}) {
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("MY", "示例预应力桥", folder.project())}));
    const std::string at = "project/MY";
    folder.write_text(at + ".0AA", general_data(p));
    folder.write_text(at + ".IN1", sections(p));
    folder.write_text(at + ".002", p.precast_t_beam ? "TTT\n 截面\nOPT4\n0   预制拼装\n" : "BOX\n");
    if (p.precast_t_beam) {
        std::string areas;
        for (int32_t k = 1; k <= p.M + 1; ++k) areas += " 预制 T 梁截面积  截面类型号=           1\n" + join(std::vector<float>(static_cast<std::size_t>(p.NG), 2.5f)) + "\n";
        folder.write_text(at + ".SE6", areas);
    }
    folder.write_text(at + ".0P9", steel(p));
    folder.write_text(at + ".0A4", girder_list(p));
    folder.write_text(at + ".0P2", tendon_file(p));
    folder.write_text(at + ".YYY", ordinates(p));
    folder.write_text(at + ".0P1", " 1\n 0.8\n 16 -1.5\n 0.25 0.0015\n 6\n 0.3\n 1.0\n 0.0002\n 1.0\n 0\n 0\n 0\n 0\n");
    folder.write_text(at + ".0P5", stage_file(p));
    folder.write_text(at + ".GEL", " 阶段内力\n");
    folder.write_text(at + ".664", service_combination(p));
    folder.write_text(at + ".SE3", section_values(p));
    folder.write_text(at + ".PDA", principal_axes(p));
    folder.write_text(at + ".ACT", tendon_report(p));
    if (edit) edit(folder);
    MoyxRun r;
    r.result = folder.run(folder.copy_program("moyx"));
    r.log = folder.read_lines("project/MOYX.DAT");
    return r;
}

bool has(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The lines that follow the first line holding `key`.
std::vector<std::string> after(const std::vector<std::string>& lines, const std::string& key, std::size_t n) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(key) != std::string::npos; });
    EXPECT_NE(it, lines.end()) << key;
    if (it == lines.end()) return {};
    ++it;
    return {it, it + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, static_cast<std::size_t>(lines.end() - it)))};
}

std::string trimmed(std::string s) { return s.erase(s.find_last_not_of(' ') + 1); }

// Stage 2, the first service stage: the tension 1000 kN less 30, 40 and 50 kN of stages 1 and 2;
// the concrete stress of the service actions 100/5 + 0.5/2 x 200 = 70 kN/m2 at the tendon above
// the centroid (node 1) and below it (node 2), the axial 20 alone at the centroid (node 3); the
// tendon stress of the service actions is that times Ey/E = 195000/3.45E7.
TEST(MoyxRun, TendonStressesOfAServiceStage) {
    ProgramFolder folder;
    const MoyxRun r = run_moyx(folder, Project{});
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_TRUE(has_stop_line(r.log));
    EXPECT_TRUE(has(r.log, " MAXNT,M1M2,MAXDD=           1           3           4"));
    EXPECT_TRUE(has(r.log, " L_ALL=          66"));  // 18 + 3 x (1 + 13 + 2)

    const std::vector<std::string> moy = folder.read_lines("project/MY.MOY");
    EXPECT_EQ(after(moy, " 计算时段:     2   本时段末天数: 第    60 天", 3),
              (std::vector<std::string>{" 主梁  1      @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                                        " 至本时段末, 本主梁已安装钢索根数:           1", " 已安装钢索序号: "}));
    const std::vector<std::string> stage2 = after(moy, " 计算时段:     2", 40);
    EXPECT_EQ(after(stage2, "--------钢索号  1 在节点    1 至  3 的有效张力(KN)", 8),
              (std::vector<std::string>{"(仅考虑摩擦、回缩、松弛、分批张拉混凝土弹性压缩、混凝土收缩徐变及恒载、预加力下结构变形所生损失):",
                                        "    970.0000    960.0000    950.0000",
                                        "        应力(Mpa)(上述有效张力除以钢索面积:",
                                        "    692.8571    685.7142    678.5714",
                                        "        由活载、温度、沉降产生的最大拉应力(Mpa):",
                                        "      0.3957      0.3957      0.1130",
                                        "        前两项应力之和(Mpa):",
                                        "    693.2527    686.1099    678.6844"}));
    EXPECT_TRUE(has(stage2, " 在第  2 计算阶段，主梁  1 内所有钢索的最大应力都不超过许可拉应力 Ry= 1209.0000 Mpa"));

    // .MO1: the stage table, the girder block and the tendon block of stage 2, every record 80 wide.
    const std::vector<std::string> mo1 = folder.read_lines("project/MY.MO1");
    ASSERT_EQ(mo1.size(), 66u);
    for (const std::string& record : mo1) EXPECT_EQ(ftn::width(record), 80u);
    EXPECT_EQ(trimmed(mo1[6]), "阶段    2 各主梁行号:");
    EXPECT_EQ(trimmed(mo1[7]), "      36");
    EXPECT_EQ(trimmed(mo1[34]), " 计算时段:     2   本时段末天数: 第");
    EXPECT_EQ(trimmed(mo1[35]), " 主梁  1      @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@");
    EXPECT_EQ(trimmed(mo1[36]), "   1   2");
    EXPECT_EQ(trimmed(mo1[37]), "   1");
    EXPECT_EQ(trimmed(mo1[48]), "钢索号  1 在节点    1 至  3");
    EXPECT_EQ(trimmed(mo1[49]), "   692.857   685.714   678.571");

    // .STR: the heading, then stage 2, girder 1 and node 1 with its one tendon and its stress.
    const std::vector<std::string> str = folder.read_lines("project/MY.STR");
    EXPECT_EQ(trimmed(str[0]), "计算并记录：");
    EXPECT_EQ(trimmed(str[6]), "            安装钢索位置由使用荷载产生的的混凝土最大拉应力KN/M**2");
    EXPECT_EQ(std::vector<std::string>(str.begin() + 7, str.begin() + 16),
              (std::vector<std::string>{ftn::pad(" STAGE ------", 80), ftn::pad("            2", 80),
                                        ftn::pad(" JJG=G_NUMBER(JJ) ------", 80), ftn::pad("            1", 80),
                                        ftn::pad(" SECTION ------", 80), ftn::pad("            1", 80),
                                        ftn::pad("   1   ------ 本截面钢索数,下为钢索号", 80), ftn::pad("   1", 80),
                                        ftn::pad("  .700000E+02", 80)}));
    // Two service stages of one girder of three nodes of 5 records, after the 7 heading records.
    EXPECT_EQ(str.size(), 7u + 2u * (2u + 1u * (2u + 3u * 5u)));
}

// 21 tendons: their numbers take two records of .STR and their stresses four; the stress of the
// last tendon is read back from its place in the fourth record.
TEST(MoyxRun, StressesOfManyTendonsReadBack) {
    ProgramFolder folder;
    Project p;
    p.tendons = 21;
    const MoyxRun r = run_moyx(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has(r.log, " MAXNT,M1M2,MAXDD=          21          63          84"));
    EXPECT_FALSE(has(r.log, "无记录"));
    const std::vector<std::string> str = folder.read_lines("project/MY.STR");
    EXPECT_EQ(trimmed(str[13]), "  21   ------ 本截面钢索数,下为钢索号");
    EXPECT_EQ(trimmed(str[15]), "  21");
    EXPECT_EQ(trimmed(str[19]), "  .700000E+02  .700000E+02  .700000E+02");
    const std::vector<std::string> moy = folder.read_lines("project/MY.MOY");
    EXPECT_EQ(after(after(after(moy, " 计算时段:     2", 400), "--------钢索号 21", 20), "最大拉应力(Mpa):", 1),
              (std::vector<std::string>{"      0.3957      0.3957      0.1130"}));
}

// Steel of 1000 MPa: the tendon of 1000 kN on 14 cm2 keeps about 700 MPa, below the largest
// jacking stress 0.75 fpk that the construction stage 1 allows, but above 0.65 fpk, the limit of
// the service stages 2 and 3.
TEST(MoyxRun, ConstructionStagesAllowTheJackingStressServiceStagesLess) {
    ProgramFolder folder;
    Project p;
    p.fpk = 1000;
    const MoyxRun r = run_moyx(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<std::string> moy = folder.read_lines("project/MY.MOY");
    EXPECT_TRUE(has(moy, " 在第  1 计算阶段，主梁  1 内所有钢索的最大应力都不超过许可拉应力 Ry=  750.0000 Mpa"));
    for (const char* stage : {"2", "3"})
        EXPECT_TRUE(has(moy, std::string(" 在第  ") + stage +
                                 " 计算阶段，主梁  1 内共有  1 根钢索的最大应力超过了许可拉应力 Ry=  650.0000 Mpa"))
            << stage;
}

// A hollow slab whose girder list is 3, 1, 2: the service combination of row r has the axial
// force -100 r, so that girder 1 (row 2) takes 200/5 + 50 = 90 kN/m2 at nodes 1 and 2 and the
// axial 40 alone at the centroid (node 3), read back from the block of its own row.
TEST(MoyxRun, ServiceStressOfAGirderByItsRow) {
    ProgramFolder folder;
    Project p;
    p.NG = 3;
    p.rows = {3, 1, 2};
    const MoyxRun r = run_moyx(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<std::string> moy = folder.read_lines("project/MY.MOY");
    const std::vector<std::string> girder1 = after(after(moy, " 计算时段:     2", 200), " 主梁  1", 40);
    EXPECT_EQ(after(girder1, "由活载、温度、沉降产生的最大拉应力(Mpa):", 1),
              (std::vector<std::string>{"      0.5087      0.5087      0.2261"}));  // 90, 90 and 40 times Ey/E
}

// Precast T girders without a deck stage: in stage 1 the axial tension acts on the precast girder
// of 2.5 m2 (100/2.5 = 40 kN/m2, 90 with the bending at nodes 1 and 2), from stage 2 on on the
// girder of 5 m2 (20 and 70 kN/m2).
TEST(MoyxRun, PrecastGirderAreaInTheFirstStage) {
    ProgramFolder folder;
    Project p;
    p.precast_t_beam = true;
    p.NSTD2 = 0;
    const MoyxRun r = run_moyx(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    const std::vector<std::string> moy = folder.read_lines("project/MY.MOY");
    const std::string key = "由活载、温度、沉降产生的最大拉应力(Mpa):";
    EXPECT_EQ(after(after(moy, " 计算时段:     1", 40), key, 1), (std::vector<std::string>{"      0.5087      0.5087      0.2261"}));
    EXPECT_EQ(after(after(moy, " 计算时段:     2", 40), key, 1), (std::vector<std::string>{"      0.3957      0.3957      0.1130"}));
}

// NSTAGE 3, one girder and no tendon installed: 18 + 3 x (1 + 13) records, the stage blocks at
// records 19, 33 and 47; record 7 heads the table of stage 2 and record 8 points at 34.
TEST(MoyxRun, RecordPlanOfTheTendonStressFile) {
    ProgramFolder folder;
    Project p;
    p.tension = false;
    const MoyxRun r = run_moyx(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    const std::vector<std::string> mo1 = folder.read_lines("project/MY.MO1");
    ASSERT_EQ(mo1.size(), 60u);
    for (int32_t stage : {1, 2, 3}) {
        const std::size_t b = static_cast<std::size_t>(19 + 14 * (stage - 1));
        EXPECT_EQ(trimmed(mo1[b - 1]), ftn::write_text("(' 计算时段:',I6,'   本时段末天数: 第')", stage));
        EXPECT_EQ(trimmed(mo1[b]), " 主梁  1      @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@");
        EXPECT_EQ(trimmed(mo1[b + 1]), "   0   2");
    }
    EXPECT_EQ(trimmed(mo1[6]), "阶段    2 各主梁行号:");
    EXPECT_EQ(trimmed(mo1[7]), "      34");
}

// Input that is named in the log and gone past: the run ends with its stop line.
TEST(MoyxRun, InputToldInTheLogAndGonePast) {
    struct Case {
        const char* name;
        Project project;
        Edit edit;
        std::string message;
    };
    Project removed;
    removed.removed = 2;
    Project long_girder;  // a tendon from node 170 to 190 of a girder of 201 nodes
    long_girder.M = 200, long_girder.M1 = 170, long_girder.M2 = 190, long_girder.sections = {1, 201};
    const std::vector<Case> cases = {
        {"ordinates of another tendon", Project{},
         [](ProgramFolder& f) {
             std::string text = f.read("project/MY.YYY");
             text.replace(text.find("1 1 1 3"), 7, "1 2 1 3");
             f.write("project/MY.YYY", text);
         },
         " 主梁    1 钢索    1 节点坐标读入错误"},
        {"a removed tendon that is not installed", removed, {}, " 计算时段   3 主梁   1 拆除的钢索   2 尚未安装, 不予考虑"},
        {"a tendon beyond node 180", long_girder, {}, " L_ALL="},
    };
    for (const Case& c : cases) {
        ProgramFolder folder;
        const MoyxRun r = run_moyx(folder, c.project, c.edit);
        EXPECT_EQ(r.result.status, 0) << c.name << r.result.err;
        EXPECT_EQ(std::count_if(r.log.begin(), r.log.end(), [&](const std::string& l) { return l.find(c.message) != std::string::npos; }), 1)
            << c.name;
        EXPECT_TRUE(has_stop_line(r.log)) << c.name;
    }
}

// Beyond the limits of the tables: the log names the count and the run ends without its stop line.
TEST(MoyxRun, LimitsEndTheRunWithoutTheStopLine) {
    struct Case {
        const char* name;
        Project project;
        std::string message;
    };
    Project rows;  // 3 x (16 + 1) = 51 girder rows
    rows.holes = 16;
    Project through;
    through.tendons = 141;
    Project installed;
    installed.tendons = 181;
    const std::vector<Case> cases = {
        {"girder rows", rows, " NG_TRUE=          51 超过程序的限值          48"},
        {"tendons through a section", through, " NT_JJG=         141 超过程序的限值         140"},
        {"installed tendons", installed, " NTIN=         181 超过程序的限值         180"},
    };
    for (const Case& c : cases) {
        ProgramFolder folder;
        const MoyxRun r = run_moyx(folder, c.project);
        EXPECT_NE(r.result.status, 0) << c.name;
        EXPECT_TRUE(has(r.log, c.message)) << c.name << "\n" << (r.log.empty() ? r.result.err : r.log.back());
        EXPECT_TRUE(has(r.log, "数据超出程序容量，计算终止")) << c.name;
        EXPECT_FALSE(has_stop_line(r.log)) << c.name;
    }
}

}  // namespace
