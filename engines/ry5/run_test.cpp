// ry5 run as the launcher runs it, on small projects made here in the layouts that mef, yelmat,
// tuz and the live-loading program leave: the report .RY5 and the rewritten .CB2 byte for byte
// after each combination stage, the shaving of the support moments, the drawings as the
// launcher's drawing viewer reads them, and the ends of the run with and without the stop line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/results/drawing_script.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

// The values of one block of .666 (one stage, girder and computing section).
struct Block {
    float dead[5] = {}, permanent[5] = {};  // MX, QY, third, fourth (shear-flow only), F
    float Fmax = 0, Fmin = 0;
    int32_t number[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    float cases[8][4] = {};                 // MX, QY, third, fourth of cases 1 to 8
};

// Envelopes with a positive and a negative part at every node i of girder index g in stage
// counter t (0 for the first stage).
Block sample_block(int t, int g, int i) {
    Block b;
    const float d = static_cast<float>(i - 5);
    const float mx = 120 + 10.0f * g + 5.0f * t - 12 * d * d, qy = 40 - 10 * d + g;
    const float third = 3 + 0.5f * i, fourth = 2 + 0.25f * i;
    b.dead[0] = 60 - 6 * d * d, b.dead[1] = -8 * d, b.dead[2] = 0.5f, b.dead[3] = 0.25f, b.dead[4] = 800;
    b.permanent[0] = 1.5f, b.permanent[1] = -0.75f, b.permanent[4] = 20;
    b.Fmax = 1000.5f + static_cast<float>(i), b.Fmin = 900.25f - static_cast<float>(i);
    const float rows[8][4] = {{mx, qy / 2, third / 2, fourth / 2},     {mx - 200, qy / 3, 0, 0},
                              {mx - 200, qy / 3, 0, 0},                {mx, qy / 2, third / 2, fourth / 2},
                              {mx / 2, qy, 1, 1},                      {mx / 3, qy - 80, -1, -1},
                              {mx / 4, qy / 4, third, fourth},         {mx / 5, qy / 5, -third, -fourth}};
    for (int c = 0; c < 8; ++c) {
        b.number[c] = 1 + (i + c) % 4;
        for (int v = 0; v < 4; ++v) b.cases[c][v] = rows[c][v];
    }
    b.number[2] = b.number[1], b.number[3] = b.number[0];
    return b;
}

// A small project: girder line, supports, computing sections, girder list and combination stage.
struct Project {
    std::string name = "ZL";
    bool prestress = false;
    int32_t stage1 = 0, stage2 = 0;
    std::vector<int32_t> girders = {1};  // the girder list of .CB2
    float boxes = 0;                     // BOX_NUMBER: above 0.5 the shear-flow layout
    int32_t NG = 1, holes = -1;          // girders of .0AA; holes of a hollow slab (-1: a box)
    std::vector<float> LL = {5, 5, 5, 5, 5, 5, 5, 5};
    std::vector<int32_t> isup_2 = {1, 5, 9}, isup_1 = {1, 2, 3};
    int32_t NS = 3, NSPAN_2 = 2;
    std::vector<float> PKROT = {0, 0, 0}, VSH = {400, 1000, 400};
    std::vector<int32_t> sections;       // the nodes of the computing sections (every node when empty)
    std::function<Block(int t, int g, int node)> values = sample_block;

    int32_t M() const { return static_cast<int32_t>(LL.size()); }
    std::vector<int32_t> section_nodes() const {
        if (!sections.empty()) return sections;
        std::vector<int32_t> all;
        for (int32_t i = 1; i <= M() + 1; ++i) all.push_back(i);
        return all;
    }
};

template <class T>
std::string join(const std::vector<T>& values) {
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? " " : "") << values[i];
    return out.str();
}

std::string general_data(const Project& p) {
    const int32_t M = p.M();
    std::ostringstream out;
    out << "示例双跨连续梁  桥名第二半        \n";
    for (int32_t n : {M, p.NS, p.NSPAN_2, static_cast<int32_t>(p.isup_2.size()), p.NSPAN_2, 1, p.NG}) out << n << "\n";
    out << "\n1\n1.0\n1\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n";
    std::vector<int32_t> isup;
    for (int32_t k = 1; k <= p.NS; ++k) isup.push_back(p.isup_2[static_cast<std::size_t>(k - 1)]);
    float length = 0;
    for (float l : p.LL) length += l;
    out << "输入各墩台节点号(isup(i),i=1,nspan+1):\n" << join(isup) << "\n\n"
        << "程序各墩台节点号(isup_2(i),i=1,ns_2):\n" << join(p.isup_2) << "\n\n"
        << "程序各支座对应的输入墩台号(isup_1(i),i=1,ns_2):\n" << join(p.isup_1) << "\n\n"
        << "各节点截面类型号(KTS(i),i=1,m+1):\n" << join(std::vector<int32_t>(M + 1, 1)) << "\n\n"
        << "各节点平面半径(RR0(i),i=1,m+1):\n" << join(std::vector<int32_t>(M + 1, 999970)) << "\n\n"
        << "各单元弧长(LL(i),i=1,m):\n" << join(p.LL) << "\n\n"
        << "输入各跨跨径(Span(i),i=1,nspan):\n" << join(std::vector<float>(p.NSPAN_2, length / p.NSPAN_2)) << "\n\n"
        << "程序各跨跨径(Span_2(i),i=1,nspan_2):\n" << join(std::vector<float>(p.NSPAN_2, length / p.NSPAN_2)) << "\n\n"
        << "各墩台沉降组合的情况数:\n1\n第 1 种沉降组合:\n" << join(std::vector<float>(p.NS, 0.01f)) << "\n\n"
        << "程序支座各墩台沉降组合的情况数:\n1\n第 1 种沉降组合:\n"
        << join(std::vector<float>(p.isup_2.size(), 0.01f)) << "\n\n50 3.45E7 1.38E7\n";
    return out.str();
}

std::string pier_restraints(const Project& p) {
    std::string out;
    for (std::size_t k = 0; k < p.isup_2.size(); ++k) {
        out += ftn::write_text("(' 墩台',I3,' =======================================')", static_cast<int32_t>(k + 1)) + "\n";
        out += " 墩台出口刚度矩阵  (A11(I,J),J=1,6):\n   竖向         绕横         绕纵         横向         绕竖         纵向\n";
        for (int i = 1; i <= 6; ++i) {
            float row[6] = {0, 0, 0, 0, 0, 0};
            row[i - 1] = 1e6f;
            if (i == 2) row[1] = p.PKROT[k];
            out += ftn::write_text("(6E13.6)", row[0], row[1], row[2], row[3], row[4], row[5]) + "\n";
        }
        out += "  墩台出口荷载矩阵  (F1(I),I=1,6):\n" + ftn::write_text("(6E13.6)", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f) + "\n";
    }
    return out;
}

std::string live_load_results(const Project& p) {
    std::ostringstream out;
    const std::vector<int32_t> nodes = p.section_nodes();
    out << " 活载计算结果\n\n" << p.M() << " " << p.isup_2.size() << " " << p.NSPAN_2 << " " << nodes.size() << "\n";
    out << " 各计算截面所在节点号及跨号:\n ((INF(I,J),J=1,2),I=1,NI)\n";
    for (int32_t node : nodes) {
        int32_t span = 1;
        while (span < p.NSPAN_2 && node > p.isup_2[static_cast<std::size_t>(span)]) ++span;
        out << node << " " << span << "\n";
    }
    out << " (VSH(I),MSH(I),TSH(I),I=1,NS_2)\n";
    for (float v : p.VSH) out << v << " 0 0\n";
    return out.str();
}

std::string marker_file(const Project& p) {
    std::string out = std::string(p.prestress ? "YELMAT" : "ZELMAT") + "  运行结果\n NG_TRUE,BOX_NUMBER:\n";
    out += ftn::write_text("(I6,F10.0)", static_cast<int32_t>(p.girders.size()), p.boxes) + "\n";
    out += " (G_NUMBER(I),I=1,NG_TRUE):\n";
    for (std::size_t i = 0; i < p.girders.size(); i += 10)
        out += join(std::vector<int32_t>(p.girders.begin() + static_cast<long>(i),
                                         p.girders.begin() + static_cast<long>(std::min(i + 10, p.girders.size())))) + "\n";
    if (p.prestress) {
        out += std::to_string(p.stage1) + " " + std::to_string(p.stage2) + "\n";
        for (int32_t s = p.stage1; s <= p.stage2; ++s) out += std::to_string(100 * s) + " ";
        out += "\n";
    }
    return out;
}

// .666 in the layout of the combination engines: 18 heading records, then 27 records a block,
// stage by stage, girder by girder, section by section, every record 80 bytes.
std::string limit_state_combinations(const Project& p) {
    const bool shear = p.boxes > 0.5f;
    std::vector<std::string> r(18);
    r[2] = "         " + std::string(59, '#');
    r[4] = "                     各主梁计算截面内力组合(组合 1)";
    const int32_t stages = p.prestress ? p.stage2 - p.stage1 + 1 : 1;
    const char* labels[8] = {" 恒    载:", p.prestress ? "恒载集中力" : " 永集中力:", " 最大温升:", " 最大温降:",
                             " 日照最大:", " 日照最小:", " 沉降最大:", " 沉降最小:"};
    for (int32_t t = 0; t < stages; ++t) {
        for (std::size_t g = 0; g < p.girders.size(); ++g) {
            for (int32_t node : p.section_nodes()) {
                const Block b = p.values(t, static_cast<int>(g + 1), node);
                r.push_back("");
                r.push_back(ftn::write_text("('              主梁号=',I4,'       计算截面号 =',I4)", p.girders[g], node));
                r.push_back("");
                r.push_back(shear ? "             弯矩         剪力         左剪力流     右剪力流     轴力"
                                  : "             弯矩         剪力         扭矩         轴力");
                for (int row = 0; row < 8; ++row) {
                    const float* v = row == 0 ? b.dead : row == 1 ? b.permanent : nullptr;
                    const float zero[5] = {};
                    if (!v) v = zero;
                    r.push_back(shear ? ftn::write_text("(1A10,5E13.6)", labels[row], v[0], v[1], v[2], v[3], v[4])
                                      : ftn::write_text("(1A10,4E13.6)", labels[row], v[0], v[1], v[2], v[4]));
                }
                r.push_back("");
                r.push_back("  轴向力 F 合计 以受压为正  受拉为负");
                r.push_back(ftn::write_text("('    Fmax=',F12.4,'(KN)')", b.Fmax));
                r.push_back(ftn::write_text("('    Fmin=',F12.4,'(KN)')", b.Fmin));
                r.push_back("");
                r.push_back(" 情况 组合    弯矩(KN*M)    剪力(KN)    扭矩TZ(KN*M)  ");
                for (int c = 0; c < 8; ++c) {
                    const float* v = b.cases[c];
                    r.push_back(shear ? ftn::write_text("(I4,I4,2X,4E14.6)", c + 1, b.number[c], v[0], v[1], v[2], v[3])
                                      : ftn::write_text("(I4,I4,2X,3E14.6)", c + 1, b.number[c], v[0], v[1], v[2]));
                }
                r.push_back(std::string(80, '*'));
            }
        }
    }
    std::string out;
    for (const std::string& record : r) out += ftn::pad(record, 80) + "\n";
    return out;
}

struct Ry5Result {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

void write_project(ProgramFolder& folder, const Project& p) {
    const std::string at = "project/" + p.name;
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry(p.name, "示例", folder.project())}));
    folder.write_text(at + ".0AA", general_data(p));
    folder.write_text(at + ".0A4", p.holes < 0 ? "BOX SECTION TYPE\n"
                                               : "HOLLOW_P SECTION TYPE\n NG,NHOL,MIDSLAB\n" + std::to_string(p.NG) + " " +
                                                     std::to_string(p.holes) + " 1\n");
    folder.write_text(at + ".PIL", pier_restraints(p));
    folder.write_text(at + ".LD1", live_load_results(p));
    folder.write_text(at + ".CB2", marker_file(p));
    folder.write_text(at + ".666", limit_state_combinations(p));
    folder.write_text(at + ".CB1", "======\n");
}

Ry5Result run_ry5(ProgramFolder& folder) {
    Ry5Result r;
    r.result = folder.run(folder.copy_program("ry5"));
    r.log = folder.read_lines("project/RY5.DAT");
    return r;
}

Ry5Result make_and_run(ProgramFolder& folder, const Project& p) {
    write_project(folder, p);
    return run_ry5(folder);
}

bool has_stop_line(const std::vector<std::string>& log) {
    return !log.empty() && log.back() == " Stop - Program terminated";
}

std::string expected(const std::string& name) { return files::read_file(std::string(RY5_TESTDATA) + "/" + name); }

// The service-load project: two girders in the torque layout, two spans of four elements, no
// computing section at node 3.
Project service_project() {
    Project p;
    p.girders = {2, 4};
    p.NG = 2;
    p.sections = {1, 2, 4, 5, 6, 7, 8, 9};
    return p;
}

// The prestress project: stages 4 and 5, the shear-flow layout, a cantilever at either end
// (supports at nodes 2 and 9 of ten elements) and a pier that restrains the rotation.
Project prestress_project() {
    Project p;
    p.name = "YL";
    p.prestress = true;
    p.stage1 = 4, p.stage2 = 5;
    p.boxes = 2;
    p.LL = {2, 5, 5, 5, 5, 5, 5, 5, 3, 3};
    p.NS = 2;
    p.isup_2 = {2, 9}, p.isup_1 = {1, 2};
    p.NSPAN_2 = 3;
    p.PKROT = {0, 2.5e7f}, p.VSH = {900, 900};
    return p;
}

TEST(Ry5Run, ServiceLoadReportAndSummaryByteForByte) {
    ProgramFolder folder;
    const Project p = service_project();
    const Ry5Result r = make_and_run(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    EXPECT_EQ(folder.read("project/ZL.RY5"), expected("ZL.RY5"));
    EXPECT_EQ(folder.read("project/ZL.CB2"), expected("ZL.CB2"));
    // A second run reads the heading the first one kept and writes the same files again.
    const Ry5Result again = run_ry5(folder);
    ASSERT_EQ(again.result.status, 0) << again.result.err;
    EXPECT_EQ(folder.read("project/ZL.RY5"), expected("ZL.RY5"));
    EXPECT_EQ(folder.read("project/ZL.CB2"), expected("ZL.CB2"));
    EXPECT_TRUE(files::matching_files(folder.project() + "/*.tmp").empty());
}

TEST(Ry5Run, PrestressReportAndSummaryByteForByte) {
    ProgramFolder folder;
    // Stages 4 and 5 go on to the pier summary, after the report and the summary are written.
    const Ry5Result r = make_and_run(folder, prestress_project());
    EXPECT_EQ(r.result.status, 1) << r.result.err;
    EXPECT_FALSE(has_stop_line(r.log));
    EXPECT_EQ(folder.read("project/YL.RY5"), expected("YL.RY5"));
    EXPECT_EQ(folder.read("project/YL.CB2"), expected("YL.CB2"));
    // The second stage draws its curves over the first: one frame, and layer 2 for its envelopes
    // as well as for the dead-load curves.
    for (const char* drawing : {"project/YLMX01.SCR", "project/YLQY01.SCR"}) {
        const std::vector<std::string> lines = folder.read_lines(drawing);
        EXPECT_FALSE(launcher::check_script(lines).stopped_at.has_value()) << drawing;
        int frames = 0, layer2 = 0, layer7 = 0;
        for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
            frames += lines[i] == "桥      名: ";
            if (lines[i] == "LAYER" && lines[i + 1] == "NEW") (lines[i + 2] == "2" ? layer2 : layer7) += 1;
        }
        EXPECT_EQ(frames, 1) << drawing;
        // Every stage opens and closes the girder on layer 7; in between the moments take per
        // span the stage's layer (7, then 2) and layer 2 for the dead load, the shears once.
        const bool moments = std::string(drawing).find("MX01") != std::string::npos;
        EXPECT_EQ(layer7, moments ? (1 + 3 + 1) + (1 + 1) : (1 + 1 + 1) + (1 + 1)) << drawing;
        EXPECT_EQ(layer2, moments ? 3 + (3 + 3) : 1 + (1 + 1)) << drawing;
    }
}

// The cp936 records of a file.
std::vector<std::string> records(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The moment rows (MXmax, MXmin, MXdead by column) of the first moment table of a report.
std::vector<std::array<double, 3>> moment_rows(const std::string& report, int count) {
    const std::vector<std::string> lines = records(report);
    const std::string key = ftn::detail::to_cp936("截面 组合   ");
    std::size_t i = 0;
    while (i < lines.size() && lines[i].compare(0, key.size(), key) != 0) ++i;
    std::vector<std::array<double, 3>> rows;
    for (int r = 0; r < count && i + 2 + r < lines.size(); ++r) {
        const std::string& l = lines[i + 2 + static_cast<std::size_t>(r)];
        rows.push_back({std::stod(l.substr(9, 12)), std::stod(l.substr(25, 12)), std::stod(l.substr(37, 12))});
    }
    return rows;
}

TEST(Ry5Run, SupportMomentsShavedByTheSupportReaction) {
    // Every node a computing section with MXmax 100 at node 4, 60 at node 6 and 80 elsewhere;
    // MXmin 100 lower; elements of 5 m either side of the middle support, so that
    // DM = R L / 4 with R the reaction of the support shared by the girders.
    auto values = [](int, int, int node) {
        Block b;
        const float mx = node == 4 ? 100.0f : node == 6 ? 60.0f : 80.0f;
        b.cases[0][0] = mx;
        b.cases[1][0] = mx - 100;
        return b;
    };
    struct Case {
        const char* what;
        float pkrot;
        std::vector<int32_t> isup_1;
        int32_t NG, holes;
        double left, right;  // MXmax at the two positions of node 5
    };
    for (const Case& c : std::vector<Case>{
             {"the smaller neighbour on both sides", 0, {1, 2, 3}, 2, -1, 60 - 500, 60 - 500},
             {"a monolithic pier: each side from its own", 3e7f, {1, 2, 3}, 2, -1, 100 - 500, 60 - 500},
             {"two supports of one pier share the shaving", 0, {1, 2, 2}, 2, -1, 60 - 250, 60 - 250},
             {"a hollow slab of 2 holes and 3 slabs: R = VSH / 9", 0, {1, 2, 3}, 3, 2, 60 - 500, 60 - 500},
         }) {
        ProgramFolder folder;
        Project p;
        p.values = values;
        p.PKROT = {0, c.pkrot, 0};
        p.isup_1 = c.isup_1;
        p.NG = c.NG, p.holes = c.holes;
        p.VSH = {400, c.holes < 0 ? 800.0f : 3600.0f, 400};  // R = 400: DM = 500
        const Ry5Result r = make_and_run(folder, p);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        const auto rows = moment_rows(folder.read("project/ZL.RY5"), 10);
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_NEAR(rows[4][0], c.left, 0.006) << c.what;
        EXPECT_NEAR(rows[5][0], c.right, 0.006) << c.what;
        EXPECT_NEAR(rows[4][1], c.left - 100, 0.006) << c.what;
        EXPECT_NEAR(rows[3][0], 100, 0.006) << c.what;   // the neighbours stay
        EXPECT_NEAR(rows[6][0], 60, 0.006) << c.what;
    }
}

// Records the drawing pass of the launcher's drawing viewer.
class Extent : public launcher::ScriptCanvas {
public:
    double min_x = 1e9, min_y = 1e9, max_x = -1e9, max_y = -1e9;
    int lines = 0;
    void set_pen(forms::Color) override {}
    void move_to(double x, double y) override { take(x, y); }
    void line_to(double x, double y) override {
        take(x, y);
        ++lines;
    }
    void text(double, double, int32_t, int32_t, const std::string&) override {}

private:
    void take(double x, double y) {
        min_x = std::min(min_x, x), max_x = std::max(max_x, x);
        min_y = std::min(min_y, y), max_y = std::max(max_y, y);
    }
};

TEST(Ry5Drawings, OpenInTheDrawingViewerForOneFourAndSevenGirders) {
    struct Case {
        int girders;
        double frame_height;
        std::vector<std::string> axes;  // the axis records of the rows
    };
    for (const Case& c : std::vector<Case>{
             {1, 60, {".35000E+02"}},
             {4, 60, {".50000E+02", ".38000E+02", ".26000E+02", ".14000E+02"}},
             {7, 80, {".70000E+02", ".60000E+02", ".50000E+02", ".40000E+02", ".30000E+02", ".20000E+02", ".10000E+02"}},
         }) {
        ProgramFolder folder;
        Project p;
        p.girders.clear();
        for (int g = 1; g <= c.girders; ++g) p.girders.push_back(g);
        p.NG = c.girders;
        const Ry5Result r = make_and_run(folder, p);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        for (const char* drawing : {"project/ZLMX01.SCR", "project/ZLQY01.SCR"}) {
            const std::vector<std::string> lines = folder.read_lines(drawing);
            ASSERT_FALSE(lines.empty()) << drawing;
            const launcher::ScriptCheck check = launcher::check_script(lines);
            EXPECT_FALSE(check.stopped_at.has_value()) << drawing << " line " << check.stopped_at.value_or(0);
            EXPECT_EQ(check.usable, lines.size());
            Extent extent;
            launcher::draw_script(lines, check.usable, 1, 0, extent);
            EXPECT_GE(extent.min_x, 0);
            EXPECT_GE(extent.min_y, 0);
            EXPECT_EQ(extent.max_x, 96);
            EXPECT_EQ(extent.max_y, c.frame_height) << drawing;
            // One frame and one axis from x = 6 to 90 per girder row, at the row's height.
            int frames = 0;
            std::vector<std::string> axes;
            for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
                if (lines[i] == "桥      名: ") ++frames;
                if (lines[i] == "line" && lines[i + 1].rfind(".60000E+01,", 0) == 0 &&
                    lines[i + 2].rfind(".90000E+02,", 0) == 0 && lines[i + 1].substr(11) + " " == lines[i + 2].substr(11))
                    axes.push_back(lines[i + 1].substr(11));
            }
            EXPECT_EQ(frames, c.girders) << drawing;
            EXPECT_EQ(axes, c.axes) << drawing;
        }
    }
}

TEST(Ry5Drawings, FlatEnvelopesDrawnAtUnitScale) {
    ProgramFolder folder;
    Project p;
    p.values = [](int, int, int) { return Block{}; };
    p.VSH = {0, 0, 0};
    const Ry5Result r = make_and_run(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    int notes = 0;
    for (const std::string& line : r.log)
        if (line.find("按比例 1 绘出") != std::string::npos) ++notes;
    EXPECT_EQ(notes, 2);
    const std::vector<std::string> lines = folder.read_lines("project/ZLMX01.SCR");
    EXPECT_FALSE(launcher::check_script(lines).stopped_at.has_value());
}

TEST(Ry5Run, EndsOfTheRun) {
    struct Case {
        const char* what;
        int32_t stage1, stage2;
        bool stop_line;
        const char* log_text;
    };
    for (const Case& c : std::vector<Case>{
             {"a prestress range ending at stage 2 ends with the stop line", 1, 2, true, "请进入 AUTOCAD"},
             {"a range reaching stage 3 goes on to the pier summary", 2, 3, false, "墩台内力汇总"},
         }) {
        ProgramFolder folder;
        Project p;
        p.prestress = true;
        p.stage1 = c.stage1, p.stage2 = c.stage2;
        const Ry5Result r = make_and_run(folder, p);
        EXPECT_TRUE(folder.read("project/ZL.RY5").size() > 0) << c.what;
        EXPECT_EQ(has_stop_line(r.log), c.stop_line) << c.what;
        bool found = false;
        for (const std::string& line : r.log) found = found || line.find(c.log_text) != std::string::npos;
        EXPECT_TRUE(found) << c.what;
    }
}

TEST(Ry5Run, FailuresLeaveTheMarkerFileAndNoStopLine) {
    {
        // .666 with the blocks of one girder fewer than the list asks for.
        ProgramFolder folder;
        Project p = service_project();
        write_project(folder, p);
        const std::string cb2 = folder.read("project/ZL.CB2");
        Project shorter = p;
        shorter.girders = {2};
        folder.write_text("project/ZL.666", limit_state_combinations(shorter));
        const Ry5Result r = run_ry5(folder);
        EXPECT_EQ(r.result.status, 2);
        EXPECT_FALSE(has_stop_line(r.log));
        EXPECT_EQ(folder.read("project/ZL.CB2"), cb2);
        EXPECT_EQ(files::matching_files(folder.project() + "/*.tmp").size(), 0u);
    }
    {
        // .CB1 is not read, but a missing one ends the run.
        ProgramFolder folder;
        write_project(folder, service_project());
        std::remove((folder.project() + "/ZL.CB1").c_str());
        const Ry5Result r = run_ry5(folder);
        EXPECT_EQ(r.result.status, 2);
        EXPECT_FALSE(has_stop_line(r.log));
    }
}

}  // namespace
