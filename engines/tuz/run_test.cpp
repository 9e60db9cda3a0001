// tuz run as the launcher runs it, after hob, on the box fixture project of hob with a pier
// element file: the pier restraint file, the head and dead-load tables of .333 with the keys
// the later engines scan for, and the refusals that end the run without the stop line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/shared/testing/engine_run.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace fs = std::filesystem;

namespace {

using process::testing::ProgramFolder;

// The pier element file of the box fixture: supports at nodes 1 and 3, one column of four
// 1.5 m elements, two bearings on the pier centre section either side of the shear centre
// (which lies 1 m right of the design centre line), no rotational bearing constant about the
// transverse axis, so the girder is simply supported.
std::string pier_file(int type = 0, float k_l = 2e5f) {
    std::ostringstream out;
    out << "\n##########  墩台身各竖向单元几何数据 ############\n40 3.25E7 1.3E7\n";
    for (int k = 1; k <= 2; ++k) {
        const int node = k == 1 ? 1 : 3;
        out << "\n\n墩台 " << k << " ------------------------------\n"
            << node << " 1.0\n1\n 各柱相对墩中心偏心:\n0\n4\n 单元高 柱面积 剪切面积\n 惯矩\n ----\n";
        for (int i = 0; i < 4; ++i) out << "1.5 3.0 2.5 1.2 0.8 1.5\n";
        out << "2 " << type << "\n 支座截面号 偏心 刚度\n ----\n";
        for (float e : {-1.0f, 1.0f}) out << node << " " << e << " " << k_l << " 3E5 4E6 1E6 0 5E5\n";
    }
    return out.str();
}

// The pier element file with the first `from` replaced by `to`.
std::string with_piers(const std::string& from, const std::string& to) {
    std::string piers = pier_file();
    piers.replace(piers.find(from), from.size(), to);
    return piers;
}

using engine::testing::Edit;
using engine::testing::replace;

struct TuzRun {
    process::testing::RunResult hob, tuz;
    std::vector<std::string> log, pil, r333;
};

// hob and tuz on the box fixture; `before` may change a fixture file before hob runs,
// `after` a project file (.0AA, .SE1) between the two runs.
TuzRun run_tuz(ProgramFolder& folder, const std::string& piers = pier_file(), const Edit& before = {},
               const Edit& after = {}) {
    for (const auto& entry : fs::directory_iterator(std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/box")) {
        std::string s = files::read_file(entry.path().string());
        if (before) before(entry.path().filename().string(), s);
        folder.write_text("project/" + entry.path().filename().string(), s);
    }
    folder.write_text("project/BX.001", piers);
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("BX", "示例", folder.project())}));
    TuzRun r;
    r.hob = folder.run(folder.copy_program("hob"));
    if (after) {
        for (const std::string name : {"BX.SE1", "BX.0AA"}) {
            std::string s;
            for (const std::string& line : folder.read_lines("project/" + name)) s += line + "\n";
            after(name, s);
            folder.write_text("project/" + name, s);
        }
    }
    r.tuz = folder.run(folder.copy_program("tuz"));
    r.log = folder.read_lines("project/TUZ.DAT");
    r.pil = folder.read_lines("project/BX.PIL");
    r.r333 = folder.read_lines("project/BX.333");
    return r;
}

std::vector<double> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> out;
    for (std::string word; in >> word;) out.push_back(std::stod(word));
    return out;
}

// The index of the line whose first bytes are the key padded with blanks to `width`.
std::size_t find_key(const std::vector<std::string>& lines, std::string key, std::size_t width) {
    // The keys are compared in code page 936, where a CJK character takes two bytes.
    auto width936 = [](const std::string& s) {
        std::size_t w = 0;
        for (std::size_t i = 0; i < s.size();) {
            const unsigned char ch = static_cast<unsigned char>(s[i]);
            const std::size_t n = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
            w += n == 1 ? 1 : 2;
            i += n;
        }
        return w;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        while (width936(line) < width) line += ' ';
        while (width936(key) < width) key += ' ';
        if (line.compare(0, key.size(), key) == 0) return i;
    }
    ADD_FAILURE() << "no line with the key \"" << key << "\"";
    return lines.size();
}

TEST(TuzRun, PierRestraintFileAndDeadLoadTables) {
    ProgramFolder folder;
    const TuzRun r = run_tuz(folder);
    ASSERT_EQ(r.hob.status, 0) << r.hob.err;
    ASSERT_EQ(r.tuz.status, 0) << r.tuz.err;
    // The bearings lie about the shear centre; the braking force of the bridge with its lane factor.
    const std::string hashes = "  " + std::string(35, '#') + "\n";
    EXPECT_EQ(r.tuz.out, "  AUB=N\n" + hashes + "  K=           1 QI =       2.000000\n" + hashes);
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    EXPECT_EQ(r.log[0], " 计算墩台  1 的约束矩阵");

    // Two blocks of eleven records, found by " 墩台", their loads six zeros.
    ASSERT_EQ(r.pil.size(), 22u);
    for (int b = 0; b < 2; ++b) {
        const auto* block = &r.pil[static_cast<std::size_t>(11 * b)];
        EXPECT_EQ(block[0], " 墩台  " + std::to_string(b + 1) + " =======================================");
        EXPECT_EQ(block[1], " 墩台出口刚度矩阵  (A11(I,J),J=1,6):");
        EXPECT_EQ(block[9], "  墩台出口荷载矩阵  (F1(I),I=1,6):");
        std::string zeros;
        for (int i = 0; i < 6; ++i) zeros += "  .000000E+00";
        EXPECT_EQ(block[10], zeros);
        EXPECT_EQ(numbers(block[4])[1], 0.0);  // no rotational restraint about the transverse axis
    }

    // Head of .333: the banner, the supports, the computing section, the span, the elements.
    const auto& t = r.r333;
    ASSERT_GT(t.size(), 40u);
    EXPECT_EQ(t[0], std::string(10, ' ') + std::string(59, '*'));
    EXPECT_EQ(t[2], std::string(10, ' ') + "*        " + "     平 面 弯 曲 挠 曲 扭 转 计 算      " + std::string(9, ' ') + "*");
    const std::size_t ins = find_key(t, "   计算墩台信息 ", 16);
    ASSERT_LT(ins + 2, t.size());
    EXPECT_EQ(t[ins + 1], "   1   1");
    EXPECT_EQ(t[ins + 2], "   3   2");
    const std::size_t inf = find_key(t, "   计算截面信息   INF:", 0);
    ASSERT_LT(inf + 4, t.size());
    EXPECT_EQ(t[inf + 2], "     1");
    EXPECT_EQ(t[inf + 4], "   2   1");
    const std::size_t span = find_key(t, "    跨    长", 0);
    EXPECT_EQ(t[span + 1], "    20.000");
    const std::size_t elements = find_key(t, "  I       IXX", 0);
    EXPECT_EQ(numbers(t[elements + 1])[4], 999969.0);  // the shear centre 1 m inside the road centre line
    EXPECT_EQ(numbers(t[elements + 2])[5], 10.0);

    // Restraint tables, found by the keys of the later engines.
    const std::size_t vertical = find_key(t, "             墩台对挠曲扭转变形的约束条件       ", 48);
    EXPECT_EQ(vertical, find_key(t, "             墩台对挠曲扭转变形的约束条件 ", 42));
    EXPECT_EQ(numbers(t[vertical + 2])[0], 1.0);
    const std::size_t horizontal = find_key(t, " 截面号       径向位移", 0);
    EXPECT_EQ(numbers(t[horizontal + 2])[0], 3.0);

    // Dead load: the support forces carry the whole load of .SE3 (per metre, 5, 10 and 5 m
    // to the three nodes) and the two diaphragms of .SE1.
    const std::vector<std::string> se3 = folder.read_lines("project/BX.SE3");
    std::vector<double> ph;
    for (std::size_t i = 0; i + 1 < se3.size(); ++i)
        if (se3[i].rfind(" PH,EPH,SIUU FOR", 0) == 0) ph.push_back(numbers(se3[i + 1])[0]);
    ASSERT_EQ(ph.size(), 3u);
    const std::vector<std::string> se1 = folder.read_lines("project/BX.SE1");
    const std::size_t heng = find_key(se1, "  HENG GE BAN", 16);
    const std::vector<double> w = numbers(se1[heng + 3]);
    ASSERT_EQ(w.size(), 2u);
    const double load = 5 * ph[0] + 10 * ph[1] + 5 * ph[2] + w[0] + w[1];
    const std::size_t forces = find_key(t, "    恒载对墩台的作用力:", 0);
    const std::vector<double> v1 = numbers(t[forces + 4]), v2 = numbers(t[forces + 5]);
    ASSERT_EQ(v1.size(), 7u);
    EXPECT_NEAR(v1[1] + v2[1], load, 1e-5 * load);
    find_key(t, "    恒载作用下墩顶位移:", 48);
    const std::size_t mid = find_key(t, "    恒载作用下各跨挠度绝对值最大所在截面：", 0);
    const std::vector<double> span1 = numbers(t[mid + 2]);
    EXPECT_EQ(span1[0], 1.0);
    EXPECT_EQ(span1[1], 2.0);

    // The moment at mid-span of the simply supported girder: the reaction of support 1 less
    // the load on node 1 (half an element and the diaphragm there), times 10 m.
    const std::size_t yz = find_key(t, "  恒载使各计算截面受到的挠曲扭转内力          ", 46);
    const std::vector<double> node2 = numbers(t[yz + 3]);
    ASSERT_EQ(node2.size(), 5u);
    const double node1_load = 5 * ph[0] + w[1];
    EXPECT_NEAR(std::fabs(node2[1]), (v1[1] - node1_load) * 10, 1e-4 * v1[1] * 10);
    const std::size_t deck = find_key(t, "  桥面永久性集中力使各计算截面受到的挠曲扭转内力", 0);
    EXPECT_EQ(numbers(t[deck + 3]), (std::vector<double>{2, 0, 0, 0, 0}));  // no deck forces
    find_key(t, "  恒载使各计算截面受到的水平弯矩和轴向力", 0);
}

TEST(TuzRun, RefusalsEndWithoutTheStopLine) {
    struct Case {
        std::string what, piers;
        Edit before, after;
        std::string line;
    };
    const std::vector<Case> cases{
        {"too many deck forces", pier_file(), replace("BX.0AA", "集中力个数：\n0", "集中力个数：\n101"), {},
         " 桥面永久性集中力个数 NFL=   101  超过程序允许的最大值   100"},
        // The 20 m girder of one span: 5000 m (for 50.00) is beyond it, not left out.
        {"a deck force beyond the girder", pier_file(), replace("BX.0AA", "集中力个数：\n0", "集中力个数：\n1\nPLOAD\n5000 0 100"), {},
         " 第  1 个桥面永久性集中力的纵坐标  5000.000 不在主梁上 (    0.000 至   20.000 m), 请检查可变荷载数据 *.0A7"},
        {"too many diaphragms", pier_file(), {}, replace("BX.SE1", "  HENG GE BAN\n     2", "  HENG GE BAN\n   201"),
         " 横隔板数 NHG=   201  超过程序允许的最大值   200"},
        {"no expansion coefficient", pier_file(), {}, replace("BX.0AA", "\n.00001\n", "\n0\n"),
         "  温度线膨胀系数 ALPHAT 为零, 无法计算温度作用, 请检查总体信息"},
        // Sliding bearings everywhere: nothing holds the straight girder along its axis.
        {"no longitudinal restraint", pier_file(2, 0), {}, {},
         " 总刚度矩阵分解出错: 方程    21 (结点   3 的第 7 个自由度) 的主元"},
        // Supports on nodes 1 and 2 and a cantilever to node 3: the first span has no node.
        {"span without a node", pier_file(),
         [](const std::string& name, std::string& text) {
             replace("BX.0AA", "2\n2\n1\n2\n1\n1\n2\n", "2\n2\n1\n2\n2\n1\n2\n")(name, text);
             replace("BX.0AA", "(isup_2(i),i=1,ns_2):\n1 3", "(isup_2(i),i=1,ns_2):\n1 2")(name, text);
             replace("BX.0AA", "(Span_2(i),i=1,nspan_2):\n20", "(Span_2(i),i=1,nspan_2):\n10 10")(name, text);
         },
         {}, " 程序跨  1 (结点   1 至   2) 内没有计算截面, 请在跨内至少设一个结点"},
        // Text where the column count stands: the read error quotes it in the log.
        {"text for a count", with_piers("1\n 各柱", "墩台\n 各柱"), {}, {}, ".001, record 8: \"墩台\" is not an integer"},
        // Values the pier stiffnesses divide by, or a bearing on no node: refused as they are read.
        {"pier element without height", with_piers("1.5 3.0 2.5 1.2 0.8 1.5", "0 3.0 2.5 1.2 0.8 1.5"), {}, {},
         " 墩身单元1 的单元高 H=      0.0000 应大于 0, 请检查墩台数据 *.001"},
        {"pier element with a negative inertia", with_piers("1.5 3.0 2.5 1.2 0.8 1.5", "1.5 3.0 2.5 1.2 -0.8 1.5"),
         {}, {}, " 墩身单元1 的惯矩 IT=     -0.8000 应大于 0, 请检查墩台数据 *.001"},
        {"pier concrete without modulus", with_piers("40 3.25E7 1.3E7", "40 0 1.3E7"), {}, {},
         " 第 3 行: 墩台混凝土的弹性模量 E=0 不在 1e+07 至 1e+08 KN/M**2 之间"},
        {"bearing on no node", with_piers("1 -1 2", "-3 -1 2"), {}, {},
         " 支座1 的截面号        -3.0 不是结点号 1 至 251, 请检查墩台数据 *.001"},
        {"too many pier columns", with_piers("1.0\n1\n 各柱", "1.0\n13\n 各柱"), {}, {},
         " 墩台1 的柱数 NCOL=    13 不在 1 至 12 之间, 请检查墩台数据 *.001"},
        {"pier without elements", with_piers("0\n4\n 单元高", "0\n0\n 单元高"), {}, {},
         " 墩台1 的墩身单元数 NE=     0 不在 1 至 10 之间, 请检查墩台数据 *.001"},
        {"too many bearings", with_piers("2 0\n 支座", "49 0\n 支座"), {}, {},
         " 墩台1 的支座数 NB=    49 不在 0 至 48 之间, 请检查墩台数据 *.001"},
        {"pier centre on no node", with_piers("1 1.0\n", "0 1.0\n"), {}, {},
         " 墩台1 的中心结点号     0 不是结点号 1 至 251, 请检查墩台数据 *.001"},
    };
    for (const Case& k : cases) {
        ProgramFolder folder;
        const TuzRun r = run_tuz(folder, k.piers, k.before, k.after);
        ASSERT_EQ(r.hob.status, 0) << k.what << r.hob.err;
        EXPECT_NE(r.tuz.status, 0) << k.what;
        ASSERT_FALSE(r.log.empty()) << k.what;
        EXPECT_NE(r.log.back(), " Stop - Program terminated") << k.what;
        bool found = false;
        for (const std::string& line : r.log) found = found || line.find(k.line) != std::string::npos;
        EXPECT_TRUE(found) << k.what << ": " << r.log.back();
    }
}

// ---- a girder written straight from the file layouts (without hob), for closed forms

// Straight or curved girders of equal elements with one section type, on rigid bearings and
// short stiff piers that hold every freedom but the rotation about the transverse axis.
struct Girder {
    int M = 20;
    float element = 2;
    std::vector<int> isup{1, 11, 21}, isup_2{1, 11, 21}, isup_1{1, 2, 3};
    std::vector<float> Span{20, 20}, Span_2{20, 20};
    float radius = 999970;
    float SIUU = 2, IDD = 3, IWW = 0, IAA = 6, IVV = 20;
    float RU1 = 1e15f;  // radius of the curvature of vertical temperature mode 1
    float XCC = 0.5f, HMAX = 1.5f;         // centroid offset and depth of the section type
    std::vector<float> SC0{-1.5f, 2.5f};  // web levers of the two girders from the shear centre
    std::vector<float> GAA{2.5f, 3.5f};   // girder areas, adding up to IAA
    int LD1 = 1, KQI = 2;                 // vehicle class and lanes
    float E = 3e7f, G = 1.2e7f;
    // Every bearing this far right of its pier centre (so of the shear centre); the abutments
    // sliding along; the input support (from 1) that is a pier fixed to the girder, a column of
    // height h bending along the bridge with the inertia IT (0: none).
    float bearing_offset = 0;
    bool abutments_slide = false;
    int fixed_pier = 0;
    float pier_h = 8, pier_IT = 4;
    double EI() const { return double(E) * SIUU; }
};

template <class T>
std::string list(const std::vector<T>& values) {
    std::ostringstream out;
    for (const T& v : values) out << v << " ";
    return out.str();
}

void write_girder(ProgramFolder& folder, const Girder& g) {
    const int NS = static_cast<int>(g.isup.size()), NS_2 = static_cast<int>(g.isup_2.size());
    std::vector<int> kts(static_cast<std::size_t>(g.M + 1), 1);
    std::vector<float> rr0(static_cast<std::size_t>(g.M + 1), g.radius), ll(static_cast<std::size_t>(g.M), g.element);
    std::ostringstream a;
    a << "girder\n" << g.M << "\n" << NS << "\n" << g.Span.size() << "\n" << NS_2 << "\n" << g.Span_2.size()
      << "\n1\n2\n\n" << g.LD1 << "\n1.0\n1\n" << g.KQI << "\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n"
      << "isup:\n" << list(g.isup) << "\n\nisup_2:\n" << list(g.isup_2) << "\n\nisup_1:\n" << list(g.isup_1)
      << "\n\nKTS:\n" << list(kts) << "\n\nRR0:\n" << list(rr0) << "\n\nLL:\n" << list(ll) << "\n\nSpan:\n"
      << list(g.Span) << "\n\nSpan_2:\n" << list(g.Span_2) << "\n\n各墩台沉降组合的情况数:\n1\n第 1 种沉降组合:\n"
      << list(std::vector<int>(static_cast<std::size_t>(NS), 0)) << "\n\n程序认为各墩台沉降组合的情况数:\n1\n第 1 种沉降组合:\n"
      << list(std::vector<int>(static_cast<std::size_t>(NS_2), 0)) << "\n\n50 " << g.E << " " << g.G
      << "\n桥面永久性集中力个数：\n0\n";
    folder.write_text("project/BX.0AA", a.str());
    folder.write_text("project/BX.0A4", "BOX SECTION TYPE\n");
    std::ostringstream se1;
    se1 << " section types\n" << g.IDD << " " << g.IWW << " 0 " << g.IAA << " " << g.IVV << " 0\n temperature\n0 0 "
        << g.RU1 << " 1E15\n (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)\n8 4 4 " << g.XCC << " 0.6 0.7\n"
        << " ((SC0(K,J),J=1,NG+2),K=1,NTS)\n0 " << list(g.SC0) << "0\n  HENG GE BAN\n0\n\n\n";
    folder.write_text("project/BX.SE1", se1.str());
    std::ostringstream se3;
    for (int i = 1; i <= g.M + 1; ++i)
        se3 << " PH,EPH,SIUU FOR NODE " << i << "\n100 0 " << g.SIUU << "\n (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG) OF ALL SECT.\n"
            << "1 1 " << g.GAA[0] << " 1\n1 1 " << g.GAA[1] << " 1\n";
    se3 << "  (HMAX(I),I=1,NTS):\n  " << g.HMAX << "\n";
    folder.write_text("project/BX.SE3", se3.str());
    std::ostringstream p;
    p << "\n##########  墩台身各竖向单元几何数据 ############\n40 3E7 1.2E7\n";
    for (int k = 1; k <= NS; ++k) {
        const int node = g.isup[static_cast<std::size_t>(k - 1)];
        p << "\n\n墩台 " << k << " ----\n" << node << " 0\n1\n 偏心:\n0\n1\n h\n A\n --\n";
        if (k == g.fixed_pier) {
            p << g.pier_h << " 100 100 1 " << g.pier_IT << " 1\n0 3\n";
            continue;
        }
        const bool slides = g.abutments_slide && (k == 1 || k == NS);
        p << "0.5 1E4 1E4 1E4 1E4 1E4\n1 0\n 支座\n --\n" << node << " " << g.bearing_offset << " "
          << (slides ? "0" : "-1") << " -1 -1 -1 0 -1\n";
    }
    folder.write_text("project/BX.001", p.str());
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("BX", "示例", folder.project())}));
}

struct Files {
    process::testing::RunResult tuz;
    std::vector<std::string> log, in1, r331, r332, r333, r334, pil, tuz_lines, r222;
};

Files run_girder(const Girder& g) {
    ProgramFolder folder;
    write_girder(folder, g);
    Files f;
    f.tuz = folder.run(folder.copy_program("tuz"));
    f.log = folder.read_lines("project/TUZ.DAT");
    for (auto [lines, name] : {std::pair{&f.in1, "IN1"}, {&f.r331, "331"}, {&f.r332, "332"}, {&f.r333, "333"},
                               {&f.r334, "334"}, {&f.pil, "PIL"}, {&f.tuz_lines, "TUZ"},
                               {&f.r222, "222"}})
        *lines = folder.read_lines(std::string("project/BX.") + name);
    EXPECT_FALSE(fs::exists(folder.project() + "/BX.IN2"));
    return f;
}

// The `count` numbers after the line that equals `title`.
std::vector<double> values_after(const std::vector<std::string>& lines, const std::string& title, std::size_t count) {
    std::vector<double> out;
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != title) ++i;
    EXPECT_LT(i, lines.size()) << "no line \"" << title << "\"";
    for (++i; i < lines.size() && out.size() < count; ++i)
        for (double v : numbers(lines[i])) out.push_back(v);
    EXPECT_EQ(out.size(), count) << title;
    out.resize(count);
    return out;
}

std::string i3(int n) {
    std::string s = std::to_string(n);
    return std::string(3 - s.size(), ' ') + s;
}

TEST(TuzInfluence, TwoEqualSpansAgainstTheirClosedForms) {
    const Girder g;
    const Files f = run_girder(g);
    ASSERT_EQ(f.tuz.status, 0) << f.tuz.err;
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.back(), " Stop - Program terminated");
    const double L = 20, EI = g.EI();
    const int nodes = g.M + 1;
    auto x_of = [&g](int node) { return g.element * (node - 1); };

    // Reactions of B (node 11) and C (node 21) for a unit force moving over the girder; the
    // three lines sum to 1 wherever the force stands.
    std::vector<std::vector<double>> vsp;
    for (int k = 1; k <= 3; ++k)
        vsp.push_back(values_after(f.in1, i3(k) + " #墩 VSP(P=1) 竖向力产生的、墩顶竖向作用力影响线", nodes));
    for (int n = 1; n <= nodes; ++n) {
        const double x = x_of(n), xb = x <= L ? x : 2 * L - x;
        EXPECT_NEAR(vsp[1][n - 1], xb * (3 * L * L - xb * xb) / (2 * L * L * L), 2e-5) << n;
        if (x <= L) {
            EXPECT_NEAR(vsp[2][n - 1], -x * (L * L - x * x) / (4 * L * L * L), 2e-5) << n;
        }
        EXPECT_NEAR(vsp[0][n - 1] + vsp[1][n - 1] + vsp[2][n - 1], 1.0, 3e-6) << n;
    }
    // The horizontal lines of the three supports share a radial unit force between them.
    std::vector<std::vector<double>> hx1;
    for (std::size_t i = 0; i < f.tuz_lines.size(); ++i)
        if (f.tuz_lines[i] == "   单位径向力 Px=1 引起的顶轴径向力影响线  (KN/KN)") {
            std::vector<double> line;
            for (std::size_t j = i + 1; line.size() < static_cast<std::size_t>(nodes); ++j)
                for (double v : numbers(f.tuz_lines[j])) line.push_back(v);
            hx1.push_back(line);
        }
    ASSERT_EQ(hx1.size(), 3u);
    for (int n = 1; n <= nodes; ++n) EXPECT_NEAR(hx1[0][n - 1] + hx1[1][n - 1] + hx1[2][n - 1], 1.0, 3e-6) << n;

    // The sections: no line for a support node; the shear line jumps by the unit force at its
    // own section, and so does the torque line under the unit torque.
    EXPECT_EQ(std::count(f.in1.begin(), f.in1.end(), " 11 #截面 MXP(P=1) 竖向力产生的、截面弯矩影响线"), 0);
    for (int s : {2, 6, 10, 12, 20}) {
        const auto qyp = values_after(f.in1, i3(s) + " #截面 QYP(P=1) 竖向力产生的、截面剪力影响线", nodes + 1);
        const auto tzt = values_after(f.in1, i3(s) + " #截面 TZT(T=1) 扭矩产生的、  截面扭矩影响线", nodes + 1);
        EXPECT_NEAR(qyp[s] - qyp[s - 1], 1.0, 2e-6) << s;
        EXPECT_NEAR(tzt[s] - tzt[s - 1], 1.0, 2e-6) << s;
    }

    // Support B settles by 1 m: the reactions and the moment along span AB.
    const std::size_t table = find_key(f.r331, "   墩台   2  沉降 1 M 产生的各墩台受力:", 0);
    ASSERT_LT(table + 5, f.r331.size());
    // The forces are those the girder puts on each support, downward positive: B is relieved,
    // A and C take more load.
    const double unit = 3 * EI / (L * L * L);
    const double want[3] = {unit, -2 * unit, unit};
    for (int u = 1; u <= 3; ++u) {
        const auto row = numbers(f.r331[table + 2 + static_cast<std::size_t>(u)]);
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[0], u);
        EXPECT_NEAR(row[1], want[u - 1], 2e-4 * unit) << u;
    }
    const std::size_t moments = find_key(f.r332, "   墩台   2  沉降 1 M 产生的挠曲扭转内力:", 0);
    for (int s = 2; s <= 10; ++s) {
        const auto row = numbers(f.r332[moments + 2 + static_cast<std::size_t>(s - 1)]);
        ASSERT_EQ(row[0], s);
        EXPECT_NEAR(row[1], unit * x_of(s), 2e-4 * unit * L) << s;
    }
    // Per support two headed tables of the computing sections, as the in-plane stage reads it.
    EXPECT_EQ(f.r332.size(), 3u * (2 * 18 + 9));

    // The keyed blocks of .IN1 and the headings of .333 that later readers look for.
    for (auto [key, width] : {std::pair{std::string(" NFL************"), 16}, {"  (MID(I),ISTAN(", 16},
                              {" (EB_C(I),I=1,NS", 16}, {" NI", 3}, {" ((INF(I", 8}})
        find_key(f.in1, key, static_cast<std::size_t>(width));
    EXPECT_EQ(values_after(f.in1, " NI", 1)[0], 18);
    find_key(f.r333, "  由于上部结构均匀温升 1°Ｃ而在墩台和跨中截面产", 48);
    for (const char* mode : {"  竖向温度模式一使各计算截面受到的横弯矩", "  竖向温度模式二使各计算截面受到的横弯矩",
                             "  均匀温升 1°Ｃ使各计算截面受到的横弯矩"})
        find_key(f.r333, mode, 40);
    std::size_t vertical = 0;
    for (const std::string& line : f.r333) vertical += line.rfind("  由于上部结构竖向温度", 0) == 0 ? 1 : 0;
    EXPECT_EQ(vertical, 2u);
    // The pier body forces: the dead load of the girder stands on the three piers.
    EXPECT_EQ(std::count_if(f.r334.begin(), f.r334.end(),
                            [](const std::string& l) { return l.rfind("  墩身  1 各节点的内力", 0) == 0; }),
              4);
}

TEST(TuzInfluence, VerticalTemperatureGradient) {
    for (int spans : {2, 1}) {
        Girder g;
        g.RU1 = 1000;
        if (spans == 1) {
            g.M = 10, g.isup = g.isup_2 = {1, 11}, g.isup_1 = {1, 2}, g.Span = g.Span_2 = {20};
        }
        const Files f = run_girder(g);
        ASSERT_EQ(f.tuz.status, 0) << f.tuz.err;
        const double L = 20, EIk = g.EI() / g.RU1;
        const std::size_t table = find_key(f.r333, "  竖向温度模式一所产生的上部结构挠曲扭转内力:", 0);
        for (int s = 2; s <= 10; ++s) {
            const auto row = numbers(f.r333[table + 3 + static_cast<std::size_t>(s - 2)]);
            ASSERT_EQ(row[0], s);
            const double x = g.element * (s - 1);
            EXPECT_NEAR(row[1], spans == 2 ? 1.5 * EIk * x / L : 0.0, 2e-4 * EIk) << spans << " span(s), node " << s;
        }
    }
}

TEST(TuzInfluence, CurvedGirderReciprocityAndEquivalentRigidity) {
    // Two curved spans: deflection under a unit torque equals twist under a unit force with
    // the two nodes exchanged, among the supports and the span nodes of largest deflection.
    Girder two;
    two.radius = 50;
    const Files f = run_girder(two);
    ASSERT_EQ(f.tuz.status, 0) << f.tuz.err;
    const int nodes = two.M + 1;
    const auto listed = values_after(f.in1, "  (MIDISUP_2(I),I=1,NSPAN_2+NS_2)", 5);
    for (double m : listed)
        for (double j : listed) {
            const auto deft = values_after(f.in1, i3(int(m)) + " #截面 MDEF(T=1) 扭矩产生的、  截面挠度影响线", nodes);
            const auto rotp = values_after(f.in1, i3(int(j)) + " #截面 ROTP(P=1) 竖向力产生的、截面扭转角影响线", nodes);
            const double a = deft[static_cast<std::size_t>(j) - 1], b = rotp[static_cast<std::size_t>(m) - 1];
            EXPECT_NEAR(a, b, 1e-5 * std::max(std::fabs(a), 1e-9)) << m << " " << j;
        }

    // One simply supported curved span loaded by half sines: the model against the closed form.
    for (float radius : {50.0f, 200.0f, 1000.0f, 1e5f}) {
        Girder one;
        one.M = 20, one.element = 1, one.radius = radius;
        one.isup = one.isup_2 = {1, 21}, one.isup_1 = {1, 2}, one.Span = one.Span_2 = {20};
        const Files r = run_girder(one);
        ASSERT_EQ(r.tuz.status, 0) << r.tuz.err;
        const std::size_t head = find_key(r.r333, "  SECTION        for EIX        for GID", 0);
        const auto row = numbers(r.r333.at(head + 1));
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[0], 11);
        EXPECT_NEAR(row[1], 1.0, 0.002) << radius;
        EXPECT_EQ(row[2], 1.0);
    }
}

// The reaction lines of a support by the whole restraint of its pier: two straight spans whose
// middle pier is a column fixed to the girder, the abutments sliding along, so that the column
// takes no force along the bridge from vertical loads and holds the girder as a rotational
// spring k = E·IT/h. The column's moment is that of a continuous beam over such a spring,
// and its longitudinal force line is zero.
TEST(TuzInfluence, PierFixedToTheGirder) {
    Girder g;
    g.fixed_pier = 2, g.abutments_slide = true;
    const Files f = run_girder(g);
    ASSERT_EQ(f.tuz.status, 0) << f.tuz.err;
    const int nodes = g.M + 1;
    const double L = 20, k = double(g.E) * g.pier_IT / g.pier_h, stiff = 6 * g.EI() / L;
    const auto msp = values_after(f.in1, "  2 #墩 MSP(P=1) 竖向力产生的、墩顶绕径向轴力矩影响线", nodes);
    const auto fsp = values_after(f.in1, "  2 #墩 FSP(P=1) 竖向力产生的、墩顶纵向水平作用力影响线", nodes);
    // A force at a from the near abutment: the fixed-end moment of the propped span, shared
    // between the spring and the two spans.
    auto spring_moment = [&](double a) { return k / (stiff + k) * a * (L * L - a * a) / (2 * L * L); };
    const double largest = spring_moment(L / std::sqrt(3.0));
    for (int n = 1; n <= nodes; ++n) {
        const double x = g.element * (n - 1), a = x <= L ? x : 2 * L - x, side = x <= L ? 1 : -1;
        EXPECT_NEAR(side * msp[n - 1], spring_moment(a), 2e-4 * largest) << "node " << n;
        EXPECT_NEAR(fsp[n - 1], 0.0, 1e-5) << "node " << n;
    }
}

// Bearings 0.3 m right of the shear centre on supports that hold the twist: the dead load
// stands on the shear centre wherever it acts, on a support node too, so each support takes a
// torque of its whole vertical reaction times 0.3 m (the reactions those of two spans of 20 m
// under 100 kN/m, 750, 2500 and 750 kN, as far as the load lumped to the nodes gives them).
TEST(TuzInfluence, DeadLoadOnTheShearCentreOverEccentricBearings) {
    Girder g;
    g.bearing_offset = 0.3f;
    const Files f = run_girder(g);
    ASSERT_EQ(f.tuz.status, 0) << f.tuz.err;
    const std::size_t table = find_key(f.r333, "    恒载对墩台的作用力:", 0);
    const double V[3] = {750, 2500, 750};
    double sign = 0;
    for (int k = 1; k <= 3; ++k) {
        const auto row = numbers(f.r333.at(table + 3 + static_cast<std::size_t>(k)));
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[0], k);
        EXPECT_NEAR(row[1], V[k - 1], 0.005 * V[k - 1]) << k;
        if (k == 1) sign = row[3] > 0 ? 1 : -1;
        EXPECT_NEAR(sign * row[3], 0.3 * row[1], 1e-4 * row[1]) << k;
    }
}

TEST(TuzInfluence, CantileverAndSplitSupports) {
    // Cantilevers at both ends: the temperature rows of .333 begin with the free end, yet
    // every pier takes the displacements of its own node.
    Girder g;
    g.M = 14, g.isup = g.isup_2 = {3, 13}, g.isup_1 = {1, 2}, g.Span = {20}, g.Span_2 = {4, 20, 4};
    const Files f = run_girder(g);
    ASSERT_EQ(f.tuz.status, 0) << f.tuz.err;
    const std::size_t rows = find_key(f.r333, "  由于上部结构均匀温升 1°Ｃ而在墩台和跨中截面产", 48);
    EXPECT_EQ(numbers(f.r333[rows + 2])[0], 1);
    const auto support = numbers(f.r333[rows + 3]);
    ASSERT_EQ(support[0], 3);
    const double k66 = numbers(f.pil[8])[5];  // row 6 of the first restraint matrix
    const std::size_t block = find_key(f.r334, "          由于上部结构单位温升而在墩台身各节点产生的内力", 0);
    const std::size_t top = find_key(std::vector<std::string>(f.r334.begin() + static_cast<long>(block), f.r334.end()),
                                     "  1  ", 5);
    const auto forces = numbers(f.r334.at(block + top));
    ASSERT_EQ(forces.size(), 7u);
    EXPECT_NEAR(forces[2], k66 * support[6], 1e-4 * std::fabs(k66 * support[6]));
    // A cantilever has nothing to compare with the simply supported span: coefficient 1.
    const std::size_t coefficients = find_key(f.r333, "  SECTION        for EIX        for GID", 0);
    EXPECT_EQ(numbers(f.r333.at(coefficients + 1)), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(numbers(f.r333.at(coefficients + 3)), (std::vector<double>{15, 1, 1}));

    // Support B with two bearing lines (nodes 10 and 12): the quarter span next to it is that
    // of the span each section lies in.
    Girder s;
    s.isup_2 = {1, 10, 12, 21}, s.isup_1 = {1, 2, 2, 3}, s.Span_2 = {18, 2, 18};
    const Files r = run_girder(s);
    ASSERT_EQ(r.tuz.status, 0) << r.tuz.err;
    const auto near = values_after(r.in1, " (NEAR(I),I=1,NI)", 17);
    EXPECT_EQ(near, (std::vector<double>{2, 3, 0, 0, 0, 0, 0, 9, 11, 13, 0, 0, 0, 0, 0, 19, 20}));
    const auto snear = values_after(r.in1, "  ((SNEAR(I,J),J=1,2),I=1,NI)", 34);
    EXPECT_NEAR(snear[2 * 7], -4.5, 1e-6);  // node 9, before B
    EXPECT_NEAR(snear[2 * 7 + 1], -0.5, 1e-6);
    EXPECT_NEAR(snear[2 * 9 + 1], 0.5, 1e-6);  // node 13, after B
    // One row per input support in each table of .331.
    const std::size_t table = find_key(r.r331, "   墩台   3  沉降 1 M 产生的各墩台受力:", 0);
    EXPECT_EQ(numbers(r.r331.at(table + 5))[0], 3);
}

}  // namespace

// The line of `lines` whose text begins with `key`, from `from` on.
std::size_t starting(const std::vector<std::string>& lines, const std::string& key, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(key, 0) == 0) return i;
    ADD_FAILURE() << "no line beginning with \"" << key << "\"";
    return lines.size();
}

TEST(TuzInPlane, PierForcesAndGirderAxialForcesWhereTheirReadersFindThem) {
    const Girder g;  // two spans of 20 m, city class A (short spans), two lanes
    const Files f = run_girder(g);
    ASSERT_EQ(f.tuz.status, 0) << f.tuz.err;
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.back(), " Stop - Program terminated");
    const std::vector<std::string>& r = f.r222;
    const int NSI = 3, NI = 18, NG = 2;

    // ry5: the pier-force title, four records, NSI rows of seven numbers, seven records, NSI
    // wind rows.
    const std::size_t title = starting(r, "  各计算墩台受到的离心力、绕 Z轴力矩、制动力、绕");
    ASSERT_LT(title + 4 + NSI + 7 + NSI, r.size());
    // Braking: the lane load on the whole bridge (1.0 over 40.2 m: 140 + 37.5*40.2), two lanes,
    // a tenth, shared by three equal longitudinal restraints.
    const double braking = 2 * (140 + 37.5 * 0.2 * 201) * 0.1 / 3;
    for (int k = 1; k <= NSI; ++k) {
        const std::vector<double> row = numbers(r[title + 4 + static_cast<std::size_t>(k)]);
        ASSERT_EQ(row.size(), 7u) << r[title + 4 + static_cast<std::size_t>(k)];
        EXPECT_EQ(row[0], k);
        EXPECT_NEAR(row[5], braking, 0.01) << k;
        EXPECT_EQ(row[6], 0.0) << "no vehicle column for a lane-load class";
    }
    // Wind: the wind load over the depth and the added height times the area of the radial line.
    const std::size_t wind = title + 4 + NSI + 7;
    for (int k = 1; k <= NSI; ++k) {
        const std::vector<double> row = numbers(r[wind + static_cast<std::size_t>(k)]);
        ASSERT_EQ(row.size(), 3u) << r[wind + static_cast<std::size_t>(k)];
        const std::size_t block = starting(r, "  墩台  " + std::to_string(k) + " 的纵向影响线");
        const std::string& areas = r[block + 9];  // after four records of 21 ordinates
        ASSERT_EQ(areas.rfind("  面积 (单位 M )  正 =", 0), 0u) << areas;
        const std::vector<double> area = numbers(areas.substr(areas.find("总 =") + std::string("总 =").size()));
        EXPECT_NEAR(row[1], 0.8 * (1.5 + 10) * area.at(0), 0.02) << k;
        EXPECT_EQ(row[2], -row[1]);
    }
    // The lane-load note stands before the pier-force table.
    EXPECT_EQ(r[starting(r, "     说明：") + 2], "     计算离心力采用车辆荷载");

    // mef: the first line beginning "  恒载" is the dead-load title; from there the groups
    // follow by their record counts.
    const std::size_t dead = starting(r, "  恒载");
    EXPECT_EQ(r[dead], "  恒载使各主梁各计算截面受到的轴向力");
    const std::size_t per_girder = 1 + (NI + 5) / 6, group = 2 + NG * per_girder;
    EXPECT_EQ(r[dead + group + 2], "  温升 1 °Ｃ使各主梁各计算截面受到的轴向力");
    EXPECT_EQ(r[dead + 2 * (group + 2)], "  竖向温度模式一使各主梁各计算截面受到的轴向力");
    EXPECT_EQ(r[dead + 3 * (group + 2)], "  竖向温度模式二使各主梁各计算截面受到的轴向力");
    const std::size_t settle = dead + 4 * (group + 2) - 2;
    EXPECT_EQ(r[settle + 2], "  由于墩台沉降使主梁  1 各计算截面受到的最大轴向力(KN):");
    EXPECT_EQ(r[settle + 2 + 2 * per_girder + 2], "  由于墩台沉降使主梁  2 各计算截面受到的最大轴向力(KN):");
    EXPECT_EQ(r.size(), settle + NG * (2 + 2 * per_girder));

    // The uniform rise: the two girders together carry the axial force of each section (the
    // straight girder has no horizontal moment), shared by their areas.
    const std::size_t rise = starting(f.r333, "  均匀温升 1°Ｃ使各计算截面受到的横弯矩");
    std::vector<double> g1, g2;
    for (std::size_t i = dead + group + 2 + 3; g1.size() < NI; ++i)
        for (double v : numbers(r[i])) g1.push_back(v);
    for (std::size_t i = dead + group + 2 + 3 + per_girder; g2.size() < NI; ++i)
        for (double v : numbers(r[i])) g2.push_back(v);
    for (int I = 0; I < NI; ++I) {
        const std::vector<double> pair = numbers(f.r333[rise + 5 + static_cast<std::size_t>(I)]);
        ASSERT_EQ(pair.size(), 3u);
        EXPECT_NEAR(pair[1], 0.0, 0.1) << I;
        EXPECT_NEAR(g1[I] + g2[I], pair[2], 1e-3 * std::fabs(pair[2])) << I;
        EXPECT_NEAR(g1[I] / g2[I], 2.5 / 3.5, 1e-4) << I;
    }
}

TEST(TuzInPlane, LoadingsThatDoNotFitAreRefused) {
    struct Case {
        const char* what;
        Girder g;
        const char* line;
    };
    Girder long_column;  // 20 vehicle slots: a bridge of 364 m
    long_column.M = 182;
    long_column.isup = long_column.isup_2 = {1, 92, 183};
    long_column.Span = long_column.Span_2 = {182, 182};
    long_column.LD1 = 20;
    Girder lanes;  // highway class with nine lanes
    lanes.LD1 = 3, lanes.KQI = 9;
    const Case cases[] = {
        {"slots", long_column, "  车队加载所需的车辆位置数 NV=20 超过程序允许的最大值 19"},
        {"lanes", lanes, "  公路车辆荷载的车道数 KQI=9 超过 8"},
    };
    for (const Case& k : cases) {
        const Files f = run_girder(k.g);
        EXPECT_NE(f.tuz.status, 0) << k.what;
        ASSERT_FALSE(f.log.empty()) << k.what;
        EXPECT_NE(f.log.back(), " Stop - Program terminated") << k.what;
        EXPECT_EQ(f.log.back().rfind(k.line, 0), 0u) << k.what << ": " << f.log.back();
    }
}
