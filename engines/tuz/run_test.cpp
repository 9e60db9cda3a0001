// tuz run as the launcher runs it, after hob, on the box fixture project of hob with a pier
// element file: the pier restraint file, the head and dead-load tables of .333 with the keys
// the later engines scan for, and the refusals that end the run without the stop line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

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

using Edit = std::function<void(const std::string& name, std::string& text)>;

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

Edit replace(const std::string& file, const std::string& from, const std::string& to) {
    return [=](const std::string& name, std::string& text) {
        if (name != file) return;
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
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
    EXPECT_EQ(r.tuz.out, "  AUB=N\n");  // the bearings lie about the shear centre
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
        {"too many diaphragms", pier_file(), {}, replace("BX.SE1", "  HENG GE BAN\n     2", "  HENG GE BAN\n   201"),
         " 横隔板数 NHG=   201  超过程序允许的最大值   200"},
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
    };
    for (const Case& k : cases) {
        ProgramFolder folder;
        const TuzRun r = run_tuz(folder, k.piers, k.before, k.after);
        ASSERT_EQ(r.hob.status, 0) << k.what << r.hob.err;
        EXPECT_NE(r.tuz.status, 0) << k.what;
        ASSERT_FALSE(r.log.empty()) << k.what;
        EXPECT_NE(r.log.back(), " Stop - Program terminated") << k.what;
        bool found = false;
        for (const std::string& line : r.log) found = found || line.rfind(k.line, 0) == 0;
        EXPECT_TRUE(found) << k.what << ": " << r.log.back();
    }
}

}  // namespace
