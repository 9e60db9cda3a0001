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
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "project/drawing_script.h"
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
    // The pier summary: kind of every pier, five restraint values of every support, the loads
    std::vector<int32_t> KINDP = {1, 1, 1};
    std::vector<std::array<float, 5>> RPIER = {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}};
    int32_t LD2 = 50, KQI = 2, LD3 = 0, axles = 3;  // axles of the special vehicle
    float divisor = 1;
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
    // The first model has the spans of the second less those between the supports of one pier.
    const int32_t NS_2 = static_cast<int32_t>(p.isup_2.size()), NSPAN = p.NSPAN_2 - (NS_2 - p.NS);
    for (int32_t n : {M, p.NS, NSPAN, NS_2, p.NSPAN_2, 1, p.NG}) out << n << "\n";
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

// Numbers of a list, spread over records of ten.
template <class T>
std::string rows_of_ten(const std::vector<T>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); i += 10)
        out += join(std::vector<T>(values.begin() + static_cast<long>(i),
                                   values.begin() + static_cast<long>(std::min(i + 10, values.size())))) + "\n";
    return values.empty() ? "\n" : out;
}

// n values v0, v0 + step, ...
std::vector<float> series(std::size_t n, float v0, float step) {
    std::vector<float> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = v0 + step * static_cast<float>(i);
    return v;
}

// .LD1 of the live-loading program: the head, the tables, the per-pier records, the section
// blocks of the computing sections and the deflection blocks of the supports and mid-spans.
std::string live_load_results(const Project& p) {
    std::ostringstream out;
    const std::vector<int32_t> nodes = p.section_nodes();
    const auto NS_2 = static_cast<int32_t>(p.isup_2.size()), NI = static_cast<int32_t>(nodes.size());
    out << " 活载计算结果  示例双跨连续梁\n\n"
        << p.M() << " " << p.NS << " " << NS_2 << " " << NI << " " << p.NSPAN_2 << " " << p.NSPAN_2 << " 1 " << p.NG
        << "\n (LD1,IMPORTANCE,LD2,KQI,QREN,LD3)\n1 1.0 " << p.LD2 << " " << p.KQI << " 3.0 " << p.LD3
        << "\n (VEL,TCON,THIGH,TLOW,...)\n60 -15 20 -25 0 0 0 0 0 " << p.divisor << "\n";
    if (p.LD3 == 1)
        out << " axles\n" << p.axles << "\n spacings\n" << join(series(static_cast<std::size_t>(p.axles - 1), 1.5f, 1))
            << "\n loads\n" << join(series(static_cast<std::size_t>(p.axles), 100, 50)) << "\n wheels\n3\n spacings\n1.8 1.8\n";
    std::vector<int32_t> isup;
    for (int32_t k = 1; k <= p.NS; ++k) isup.push_back(p.isup_2[static_cast<std::size_t>(k - 1)]);
    out << " (isup(i),i=1,ns)\n" << join(isup) << "\n (isup_2(i),i=1,ns_2)\n" << join(p.isup_2)
        << "\n (isup_1(i),i=1,ns_2)\n" << join(p.isup_1) << "\n (KINDP(i),i=1,ns)\n" << join(p.KINDP)
        << "\n (RPIER(i,j),j=1,5)\n";
    // One list of six values a line, as the live-loading program writes it: rows run on.
    std::vector<float> piers;
    for (const auto& r : p.RPIER) piers.insert(piers.end(), r.begin(), r.end());
    for (std::size_t i = 0; i < piers.size(); i += 6)
        out << join(std::vector<float>(piers.begin() + static_cast<std::ptrdiff_t>(i),
                                       piers.begin() + static_cast<std::ptrdiff_t>(std::min(i + 6, piers.size()))))
            << "\n";
    std::string kts;
    for (int32_t i = 0; i <= p.M(); ++i) kts += ftn::write_text("(I6)", 1) + (i % 10 == 9 || i == p.M() ? "\n" : "");
    out << " (KTS(i),i=1,m+1)\n" << kts << " (JSUP(i,j),j=1,2)\n";
    for (int32_t s : p.isup_2) out << ftn::write_text("(2I6)", s, 0);
    out << "\n ((INF(I,J),J=1,2),I=1,NI)\n";
    std::string inf;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        int32_t span = 1;
        while (span < p.NSPAN_2 && nodes[i] > p.isup_2[static_cast<std::size_t>(std::min(span, NS_2 - 1))]) ++span;
        inf += ftn::write_text("(2I6)", nodes[i], span);
        if (i % 5 == 4 || i + 1 == nodes.size()) inf += "\n";
    }
    out << inf << " span\n" << rows_of_ten(series(static_cast<std::size_t>(p.NSPAN_2), 20, 0)) << " span_2\n"
        << rows_of_ten(series(static_cast<std::size_t>(p.NSPAN_2), 20, 0)) << " (..,PA,PB,..)\n0 0 1.5 1.0 0 0\n ni\n"
        << rows_of_ten(std::vector<int32_t>(nodes.size(), 0)) << " 2ni\n" << rows_of_ten(series(2 * nodes.size(), 0, 0))
        << " (VSH(I),MSH(I),TSH(I),I=1,NS_2)\n";
    for (float v : p.VSH) out << v << " 0 0\n";
    out << " 2(nspan_2+ns_2)\n" << rows_of_ten(series(2 * static_cast<std::size_t>(p.NSPAN_2 + NS_2), 0, 0))
        << " 2nspan_2\n" << rows_of_ten(series(2 * static_cast<std::size_t>(p.NSPAN_2), 0, 0)) << " nspan_2\n"
        << rows_of_ten(series(static_cast<std::size_t>(p.NSPAN_2), 0, 0));
    const int loads = p.LD3 == 1 ? 4 : 3;
    for (int32_t k = 0; k < p.NS; ++k)
        for (int b = 0; b < loads; ++b) out << " pier load\n (6x8)\n" << rows_of_ten(series(48, 1, 1));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const float f = static_cast<float>(i + 1);
        out << " section " << nodes[i] << "\n" << rows_of_ten(series(8, 0, 0)) << " (LDQ)\n";
        // Row 3 and 6: the torque line 0.1·f + 0.05·e; the moment and shear lines grow with the row.
        for (int b = 0; b < (p.LD3 != 0 ? 4 : 3); ++b)
            for (int r = 1; r <= 6; ++r)
                out << join(std::vector<float>{10.0f * r + f, 1.0f + b, 2.0f * r, 0.5f, 0.1f * f * (b + 1), 0.05f * (r - 2)})
                    << "\n";
    }
    for (int32_t i = 1; i <= 2 * NS_2 - 1; ++i)
        for (int b = 0; b < 3; ++b)
            out << " deflection " << i << "\n"
                << join(std::vector<float>{0.001f * i, 0.0002f * (b + 1), 0.0001f * i, -0.00002f * (b + 1),
                                           0.002f * i, 0.0001f, 0.0003f, 0.00001f, 0.0001f, -0.0002f, -0.0003f, 0.00004f})
                << "\n";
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

// The files the pier summary reads besides .LD1: the first .555 of the live-loading program,
// the results of the analysis engines (.333, .IN1, .SE1, .001, .222, .334, .331) and of the
// construction-stage engine (.JX5, .JX6).
std::string first_pier_results(const Project& p) {
    std::string out = " 各墩台活载作用力\n";
    const char* titles[4] = {"(5-1) 汽车对墩顶", "(5-2) 挂车对墩顶", "(5-3) 特种挂车对墩顶", "(5-4) 人群对墩顶"};
    for (int32_t k = 1; k <= p.NS; ++k) {
        out += " 墩台号 = " + std::to_string(k) + "\n (1) 其他结果\n";
        for (int b = 0; b < 4; ++b) {
            if (b == 2 && p.LD3 < 1) continue;
            out += std::string(titles[b]) + ftn::write_text("(I3)", k) + " 的挠曲扭转作用力\n\n heading\n units\n";
            for (int r = 1; r <= 8; ++r) {
                const float f = static_cast<float>(10 * k + b), sign = r <= 4 ? 1.0f : -1.0f;
                out += ftn::write_text("(2X,A13,2X,4E14.6)", "row", sign * (100 * f + r), 10 * f - r, sign * (5.0f * r),
                                       (r % 3) - 1.0f + 0.5f * b) +
                       "\n";
            }
            out += "\n";
        }
    }
    // The deflection table of the support and mid-span sections, as the live loading writes
    // it: the pier summary carries its sunshine and live-load rows over unchanged.
    const std::string at_line = "          " + std::string(60, '@') + "\n";
    out += "\n\n\n" + at_line + " title\n\n note\n note\n" + at_line + "\n";
    for (std::size_t i = 1; i < 2 * p.isup_2.size(); ++i) {
        out += "\n section " + std::to_string(i) + "\n" + std::string(61, '#') + "\n\n heading\n dead load\n";
        const float f = static_cast<float>(i);
        out += ftn::write_text("(9X,' 太阳照射',8X,2E15.6)", 0.00123457f * f, -0.0000234567f * f) + "\n";
        for (int load = 0; load < 3; ++load) {
            out += "\n";
            for (int row = 0; row < 3; ++row)
                out += ftn::write_text("(9X,A13,4X,4E15.6)", " row ", 0.00750819f * f + 0.001f * (3 * load + row),
                                       0.0000123457f * (row - 1) * f) +
                       "\n";
        }
    }
    return out;
}

std::string displacement_rows(int n, float scale) {
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += std::to_string(i) + " " +
               join(std::vector<float>{0.001f * i * scale, 0.0001f * scale, (i % 2 ? 1 : -1) * 0.0002f * scale,
                                       (i % 3 - 1) * 0.003f * scale, 0.00001f, (i % 2 ? -1 : 1) * 0.002f * scale}) +
               "\n";
    return out;
}

void write_pier_files(ProgramFolder& folder, const Project& p) {
    const std::string at = "project/" + p.name;
    const auto NS_2 = static_cast<int32_t>(p.isup_2.size());
    folder.write_text(at + ".555", first_pier_results(p));
    std::string r333 = " 墩台支承约束\n 截面号       径向位移    绕竖轴转角    纵向位移\n";
    for (int32_t l = 1; l <= NS_2; ++l)
        r333 += std::to_string(p.isup_2[static_cast<std::size_t>(l - 1)]) + " " + (l == 2 ? "0 0 0" : "1 0 1") + "\n";
    r333 += "    恒载作用下墩顶位移:\n heading\n";
    for (int32_t l = 1; l <= NS_2; ++l) r333 += join(std::vector<float>{0, 0, 0, 0.004f * l, 0, -0.002f * l}) + "\n";
    r333 += "  由于上部结构均匀温升 1°Ｃ而在墩台和跨中截面产生的位移\n heading\n" + displacement_rows(2 * NS_2 - 1, 0.01f);
    r333 += "  由于上部结构竖向温度模式一而在墩台和跨中截面产生的位移\n heading\n" + displacement_rows(2 * NS_2 - 1, 1);
    r333 += "  由于上部结构竖向温度模式二而在墩台和跨中截面产生的位移\n heading\n" + displacement_rows(2 * NS_2 - 1, -0.5f);
    folder.write_text(at + ".333", r333);

    std::string in1 = " 影响线\n  (MID(I),ISTAN(I),RSPAN(I),I=1,NSPAN_2)\n";
    std::vector<int32_t> mids, midisup;
    for (int32_t j = 1; j <= p.NSPAN_2; ++j)
        mids.push_back(j < NS_2 ? (p.isup_2[static_cast<std::size_t>(j - 1)] + p.isup_2[static_cast<std::size_t>(j)]) / 2
                                : p.M() + 1);
    for (int32_t l = 0; l < NS_2; ++l) {
        midisup.push_back(p.isup_2[static_cast<std::size_t>(l)]);
        // A project with more supports than spans (a refused one) has no middle for the last ones.
        if (l + 1 < NS_2 && static_cast<std::size_t>(l) < mids.size()) midisup.push_back(mids[static_cast<std::size_t>(l)]);
    }
    while (static_cast<int32_t>(midisup.size()) < p.NSPAN_2 + NS_2) midisup.push_back(0);
    for (int32_t m : mids) in1 += ftn::write_text("(2I6,1E13.6)", m, 0, 1.0e6f) + "\n";
    std::string fields;
    for (int32_t m : midisup) fields += ftn::write_text("(I6)", m);
    in1 += " (MIDISUP_2(I))\n" + fields + "\n";
    for (float f : {0.1f, 0.2f, 0.3f, 0.4f}) in1 += " eccentricities\n" + join(series(static_cast<std::size_t>(NS_2), f, 0.05f)) + "\n";
    folder.write_text(at + ".IN1", in1);
    folder.write_text(at + ".SE1", " (IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)\n1 1 0.25 1 1 12\n (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)\n2 5.5 5.0 0 0 0\n");

    std::string b001;
    for (int32_t k = 1; k <= p.NS; ++k) {
        b001 += ftn::write_text("('墩台 ',I3,' ------')", k) + "\n" + std::to_string(p.isup_2[static_cast<std::size_t>(k - 1)]) +
                "\n" + (k == 1 ? "1" : "2") + "\n column eccentricities\n" + (k == 1 ? "0 0" : "-1.5 1.5") + "\n" +
                (k == 1 ? "0" : "2") + "\n h a\n --\n units\n";
        if (k != 1) b001 += "3.0 2.5 1 1 1 1\n4.5 2.0 1 1 1 1\n";
        b001 += " support points\n 1 2 3\n";
    }
    folder.write_text(at + ".001", b001);

    std::string r222 = " 其他\n  各计算墩台受到的离心力、绕 Z轴力矩、制动力、绕 X轴力矩\n ---\n h1\n h2\n units\n";
    for (int32_t l = 1; l <= NS_2; ++l)
        r222 += ftn::write_text("(2X,I3,1F9.2,1F10.2,1F15.2,1F10.2,1F16.2,1F10.2)", l, 30.0f * l, 3.0f * l, -20.0f * l, -2.0f * l,
                                50.0f + l, 5.0f * l) + "\n";
    r222 += "\n\n 风力\n ---\n h1\n h2\n units\n";
    for (int32_t l = 1; l <= NS_2; ++l) r222 += ftn::write_text("(2X,I3,1X,2F10.2)", l, 12.5f * l, -12.5f * l) + "\n";
    folder.write_text(at + ".222", r222);

    std::string r334;
    const char* keys[4] = {"          由于上部结构恒载而在墩台身各截面产生的内力", "          由于上部结构单位温升而在墩台身产生的内力",
                           "          由于上部结构日照温差(模式一)", "          由于上部结构日照温差(模式二)"};
    for (int b = 0; b < 4; ++b) {
        r334 += std::string(keys[b]) + "\n ======\n";
        for (int32_t k = 1; k <= p.NS; ++k) {
            const int32_t N = k == 1 ? 1 : 2;
            r334 += " pier " + std::to_string(k) + "\n ---\n" + ftn::write_text("(' number of elements',16X,I6)", N) +
                    "\n heading\n units\n";
            for (int32_t n = 0; n <= N; ++n) {
                const float f = static_cast<float>(100 * b + 10 * k + n);
                r334 += std::to_string(n + 1) + " " + join(std::vector<float>{f, 0.1f * f, -0.2f * f, 1, 0.5f * f, -0.25f * f}) + "\n";
            }
        }
    }
    folder.write_text(at + ".334", r334);

    std::string r331 = " settlement\n ---\n ---\n";
    for (int32_t l = 1; l <= NS_2; ++l) {
        r331 += " support " + std::to_string(l) + "\n a\n b\n c\n d\n";
        for (int32_t k = 1; k <= p.NS; ++k)
            r331 += std::to_string(k) + " " + join(std::vector<float>{100.0f * l - 50.0f * k, 10.0f * k, (l == k ? -5.0f : 5.0f)}) + "\n";
    }
    folder.write_text(at + ".331", r331);

    std::string jx5 = "\n  " + std::to_string(NS_2 + 1) + "  ------------------ 全部支座总数\n\n 支座所在截面  墩台号 相对桥梁中线偏心 节点号\n";
    struct Support { int32_t section, pier; float ecc; };
    std::vector<Support> supports;
    for (int32_t l = 1; l <= NS_2; ++l) supports.push_back({p.isup_2[static_cast<std::size_t>(l - 1)], p.isup_1[static_cast<std::size_t>(l - 1)], 0.2f});
    supports.push_back({p.isup_2.back() - 1, p.isup_1.back(), -1.0f});  // a second bearing of the last pier, one node back
    for (const Support& s : supports) jx5 += join(std::vector<float>{static_cast<float>(s.section), static_cast<float>(s.pier), s.ecc}) + " " + std::to_string(s.section) + "\n";
    for (int32_t stage = 1; stage <= p.stage2; ++stage) {
        jx5 += "########  施工阶段 " + std::to_string(stage) + "\n  本期恒载下支座受力累计:\n";
        jx5 += std::to_string(supports.size()) + "\n ---\n heading\n ---\n";
        for (const Support& s : supports)
            jx5 += std::to_string(s.section) + ". " + join(std::vector<float>{1000.0f + stage, 10, 20, 30, 4.0f * stage, -6}) + "\n";
        jx5 += "\n\n ---\n prestress\n heading\n ---\n";
        for (const Support& s : supports)
            jx5 += std::to_string(s.section) + ". " + join(std::vector<float>{-50.0f * stage, 1, 2, 3, 4, 5}) + "\n";
    }
    folder.write_text(at + ".JX5", jx5);

    std::string jx6;
    for (int32_t stage = 1; stage <= p.stage2 + 1; ++stage) {
        for (int block = 0; block < 2; ++block) {
            jx6 += block == 0 ? "本期恒载作用下梁的挠度增量(M)及转角增量(度): \n" + std::to_string(p.M() + 1) + "\n"
                              : "本期预应力作用下梁的挠度增量(M)及转角增量(度): \n";
            for (int32_t n = 1; n <= p.M() + 1; ++n)
                jx6 += std::to_string(n) + "\n" + join(series(static_cast<std::size_t>(p.NG), (block ? 0.001f : -0.002f) * n, 0.0005f)) +
                       "\n" + std::to_string(0.0001f * n * (block ? 1 : -1)) + "\n";
        }
    }
    folder.write_text(at + ".JX6", jx6);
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
    if (p.prestress) write_pier_files(folder, p);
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

// After the pier summary the main program's closing lines follow the stop line.
bool stop_line_then_closing_lines(const std::vector<std::string>& log) {
    const auto stop = std::find(log.begin(), log.end(), " Stop - Program terminated");
    if (stop == log.end()) return false;
    return std::any_of(stop, log.end(), [](const std::string& l) { return l.find("请进入 AUTOCAD") != std::string::npos; });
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
    p.KINDP = {1, 1};
    p.RPIER = {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}};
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
    // Stages 4 and 5 go on to the pier summary, after the report and the summary are written:
    // .555 and .TR1, and .556 and the temporary files gone.
    const Ry5Result r = make_and_run(folder, prestress_project());
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(stop_line_then_closing_lines(r.log));
    EXPECT_EQ(folder.read("project/YL.RY5"), expected("YL.RY5"));
    EXPECT_EQ(folder.read("project/YL.CB2"), expected("YL.CB2"));
    const auto pier_files_as_expected = [&folder] {
        EXPECT_EQ(folder.read("project/YL.555"), expected("YL.555"));
        EXPECT_EQ(folder.read("project/YL.TR1"), expected("YL.TR1"));
        EXPECT_TRUE(files::matching_files(folder.project() + "/*.556").empty());
        EXPECT_TRUE(files::matching_files(folder.project() + "/*.tmp").empty());
    };
    pier_files_as_expected();
    // Pier 2 stands on two columns of elements 3.0 m × 2.5 m² and 4.5 m × 2.0 m² each: its foot
    // carries the dead load of its top and 25 kN/m³ × 16.5 m³ × 2 of body.
    const std::vector<std::string> summary = folder.read_lines("project/YL.555");
    const auto pier2 = std::find(summary.begin(), summary.end(),
                                 ftn::write_text("(' 墩台号 =',I3,'  ~~~~~~~~~~~~~~~~~~~~~~~~~~')", 2));
    const auto dead = std::find_if(pier2, summary.end(),
                                   [](const std::string& l) { return l.rfind("恒载下墩顶、墩底受力", 0) == 0; });
    ASSERT_LT(dead + 4, summary.end());
    const auto axial = [](const std::string& row) {
        std::istringstream in(row);
        std::string label;
        double value = 0;
        in >> label >> value;
        return value;
    };
    EXPECT_NEAR(axial(dead[4]) - axial(dead[3]), 825.0, 0.5) << dead[3] << "\n" << dead[4];
    EXPECT_NE(std::find(r.log.begin(), r.log.end(), "  CALL MAX_DEAD_SL(DEAD,DEAD1_S,DEAD1_L,1)"), r.log.end());
    // The second stage draws its curves over the first: one frame, and layer 2 for its envelopes
    // as well as for the dead-load curves.
    for (const char* drawing : {"project/YLMX01.SCR", "project/YLQY01.SCR"}) {
        const std::vector<std::string> lines = folder.read_lines(drawing);
        EXPECT_TRUE(project::check_script(lines).unreadable.empty()) << drawing;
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
    // A second run takes the live-load rows from the .555 the first one wrote.
    const Ry5Result again = run_ry5(folder);
    ASSERT_EQ(again.result.status, 0) << again.result.err;
    pier_files_as_expected();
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
    // MXmin 100 lower, the dead-load moment 0; elements of 5 m either side of the middle
    // support, so that DM = R L / 4 with R the reaction of the support shared by the girders.
    auto values = [](int, int, int node) {
        Block b;
        const float mx = node == 4 ? 100.0f : node == 6 ? 60.0f : 80.0f;
        b.cases[0][0] = mx;
        b.cases[1][0] = mx - 100;
        return b;
    };
    struct Case {
        const char* what;
        float pkrot, ends;  // PKROT of the middle support and of the end supports
        std::vector<int32_t> isup_1;
        int32_t NG, holes;
        double left, right;  // MXmax at the two positions of node 5
        double end;          // MXmax at node 1
    };
    for (const Case& c : std::vector<Case>{
             {"the smaller neighbour on both sides", 0, 0, {1, 2, 3}, 2, -1, 60 - 500, 60 - 500, 0},
             {"a monolithic pier: each side from its own", 3e7f, 0, {1, 2, 3}, 2, -1, 100 - 500, 60 - 500, 0},
             {"two supports of one pier share the shaving", 0, 0, {1, 2, 2}, 2, -1, 60 - 250, 60 - 250, 0},
             {"a hollow slab of 2 holes and 3 slabs: R = VSH / 9", 0, 0, {1, 2, 3}, 3, 2, 60 - 500, 60 - 500, 0},
             // R = 200 at the ends: DM = R L / 4 = 250 below the value next to them.
             {"end supports that restrain the rotation", 0, 3e7f, {1, 2, 3}, 2, -1, 60 - 500, 60 - 500, 80 - 250},
         }) {
        ProgramFolder folder;
        Project p;
        p.values = values;
        p.PKROT = {c.ends, c.pkrot, c.ends};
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
        // The girder ends: free to rotate, no moment at all; restrained, each of the three
        // moments the value next to it less DM.
        const double shaved = c.end == 0 ? 0 : 250;
        for (const std::array<double, 3>& end : {rows[0], rows[9]}) {
            EXPECT_NEAR(end[0], c.end, 0.006) << c.what;
            EXPECT_NEAR(end[1], c.end == 0 ? 0 : c.end - 100, 0.006) << c.what;
            EXPECT_NEAR(end[2], -shaved, 0.006) << c.what;
        }
    }
}

// Records the drawing pass of the launcher's drawing viewer.
class Extent : public project::ScriptCanvas {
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
            const project::ScriptCheck check = project::check_script(lines);
            EXPECT_TRUE(check.unreadable.empty()) << drawing << " line " << check.unreadable.front();
            Extent extent;
            project::draw_script(lines, check, 1, 0, extent);
            EXPECT_GE(extent.min_x, 0);
            EXPECT_GE(extent.min_y, 0);
            EXPECT_EQ(extent.max_x, 96);
            EXPECT_EQ(extent.max_y, c.frame_height) << drawing;
            // One frame and one axis from x = 6 to 90 per girder row, at the row's height.
            int frames = 0;
            std::vector<std::string> axes;
            for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
                if (lines[i] == "桥      名: ") {
                    ++frames;
                    // The bridge name whole in the one text after its label.
                    ASSERT_LT(i + 5, lines.size()) << drawing;
                    EXPECT_EQ(lines[i + 1], "text") << drawing;
                    EXPECT_EQ(lines[i + 5], "示例双跨连续梁  桥名第二半") << drawing;
                }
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
    EXPECT_TRUE(project::check_script(lines).unreadable.empty());
}

TEST(Ry5Run, EndsOfTheRun) {
    struct Case {
        const char* what;
        int32_t stage1, stage2;
        bool stop_line;  // the log's last line
        const char* log_text;
    };
    for (const Case& c : std::vector<Case>{
             {"a prestress range ending at stage 2 ends with the stop line", 1, 2, true, "请进入 AUTOCAD"},
             {"a range reaching stage 3 ends with the stop line of the pier summary", 2, 3, true, "墩台号 =  3"},
         }) {
        ProgramFolder folder;
        Project p;
        p.prestress = true;
        p.stage1 = c.stage1, p.stage2 = c.stage2;
        write_project(folder, p);
        const std::string first = folder.read("project/ZL.555");
        const Ry5Result r = run_ry5(folder);
        EXPECT_TRUE(folder.read("project/ZL.RY5").size() > 0) << c.what;
        // Without the pier summary the live-loading program's .555 stays, and no .TR1 is made.
        EXPECT_EQ(folder.read("project/ZL.555") == first, c.stage2 < 3) << c.what;
        EXPECT_EQ(files::matching_files(folder.project() + "/*.TR1").empty(), c.stage2 < 3) << c.what;
        EXPECT_TRUE(c.stage2 < 3 ? has_stop_line(r.log) : stop_line_then_closing_lines(r.log)) << c.what;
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

// The lines of one table of .555: the twelve lines after the heading that follows `title`, for
// pier `pier`.
std::vector<std::string> combination_lines(const std::vector<std::string>& lines, int pier, const std::string& title) {
    const std::string pier_line = ftn::write_text("(' 墩台号 =',I3,'  ~~~~~~~~~~~~~~~~~~~~~~~~~~')", pier);
    auto at = std::find(lines.begin(), lines.end(), pier_line);
    at = std::find(at, lines.end(), title);
    std::vector<std::string> table;
    if (at == lines.end() || lines.end() - at < 17) return table;
    return std::vector<std::string>(at + 5, at + 17);
}

// A pier of two supports, the special trailer, and restraints that lie in the rows of the
// supports: pier 2 carries supports 2 and 3, the second of which restrains it.
TEST(Ry5PierSummary, PierOfTwoSupports) {
    ProgramFolder folder;
    Project p = prestress_project();
    p.NS = 2;
    p.isup_2 = {2, 6, 9}, p.isup_1 = {1, 2, 2};
    p.NSPAN_2 = 4;
    p.PKROT = {0, 2.5e7f, 2.5e7f}, p.VSH = {900, 900, 900};
    p.KINDP = {1, 2};
    p.RPIER = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}};
    p.LD3 = 1;
    const Ry5Result r = make_and_run(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(stop_line_then_closing_lines(r.log));
    const std::vector<std::string> lines = folder.read_lines("project/YL.555");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " PC");
    // The centrifugal and braking forces of both supports, and the wind, summed.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        ftn::write_text("(2X,I3,1X,2F10.2,4X,2F10.2,6X,2F10.2)", 2, 150.0f, 15.0f, -100.0f, -10.0f, 105.0f, 25.0f)),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), ftn::write_text("(11X,I3,F12.1,'    或者',F10.1)", 2, 62.5f, -62.5f)),
              lines.end());
    // The special trailer's section is written.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "(5-3) 特种挂车对墩顶  2 的挠曲扭转作用力"), lines.end());
    const std::vector<std::string> tr1 = folder.read_lines("project/YL.TR1");
    EXPECT_NE(std::find(tr1.begin(), tr1.end(), " (TGEE(I),I=1,2)"), tr1.end());
    // Pier 2 is restrained against the vertical force and the moments through its support 3,
    // and against radial and longitudinal movement through support 2 (.333 rows); only the
    // rotation about the vertical axis is free.
    const std::vector<std::string> top = combination_lines(lines, 2, "    墩顶作用力组合结果（极限状态法）");
    ASSERT_EQ(top.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const bool free = i >= 10;
        EXPECT_EQ(top[i].substr(8, 2) == " 0", free) << top[i];
    }
    const std::vector<std::string> bottom = combination_lines(lines, 2, "    墩底水平截面内力组合结果（极限状态法）");
    ASSERT_EQ(bottom.size(), 12u);
    EXPECT_EQ(bottom[10].substr(8, 2), " 0");
}

// An ordinary pier behind a pier of two supports: pier 3 stands on support 4, so its
// centrifugal, braking and wind forces and its displacements are those of support 4 (.222 and
// .333 rows 4), not of the support that bears its pier number.
TEST(Ry5PierSummary, OrdinaryPierAfterAPierOfTwoSupports) {
    ProgramFolder folder;
    Project p = prestress_project();
    p.NS = 3;
    p.isup_2 = {2, 5, 6, 9}, p.isup_1 = {1, 2, 2, 3};
    p.NSPAN_2 = 5;
    p.PKROT = {0, 2.5e7f, 2.5e7f, 2.5e7f}, p.VSH = {900, 900, 900, 900};
    p.KINDP = {1, 2, 1};
    p.RPIER = {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}};
    const Ry5Result r = make_and_run(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<std::string> lines = folder.read_lines("project/YL.555");
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    // .222 row 4: 30·4, 3·4, -20·4, -2·4, 50 + 4, 5·4; wind 12.5·4.
    EXPECT_TRUE(has(ftn::write_text("(2X,I3,1X,2F10.2,4X,2F10.2,6X,2F10.2)", 3, 120.0f, 12.0f, -80.0f, -8.0f, 54.0f, 20.0f)));
    EXPECT_TRUE(has(ftn::write_text("(11X,I3,F12.1,'    或者',F10.1)", 3, 50.0f, -50.0f)));
    // Support 4: dead-load displacements 0.016 and -0.008, the rise of 1 °C 0 and -0.00002, mode
    // one 0 and -0.002, mode two 0 and 0.001; T = 20 - 15 for the rise, -25 - 15 for the drop.
    EXPECT_TRUE(has(ftn::write_text("(11X,I3,2F18.4)", 3, 0.016f, -0.0071f)));
    EXPECT_TRUE(has(ftn::write_text("(11X,I3,2F18.4)", 3, 0.016f, -0.0092f)));
}

// Limits checked before anything is written, and a failure on the way: the log says why, has no
// stop line, and the first .555 stays as it was with no scratch file left.
TEST(Ry5PierSummary, RefusalsAndFailuresKeepTheFirstPierResults) {
    struct Case {
        const char* what;
        std::function<void(Project&)> change;
        std::function<void(ProgramFolder&)> damage;
        int status;
        const char* log_text;
    };
    const Case cases[] = {
        {"too many supports", [](Project& p) {
             // 25 supports at the first nodes of a girder of 30 elements, its last span a cantilever.
             p.LL.assign(30, 2.0f), p.NS = 25, p.NSPAN_2 = 25;
             p.isup_2.resize(25), p.isup_1.resize(25);
             std::iota(p.isup_2.begin(), p.isup_2.end(), 1), std::iota(p.isup_1.begin(), p.isup_1.end(), 1);
             p.PKROT.assign(25, 0), p.VSH.assign(25, 100);
             p.RPIER.assign(25, {1, 1, 1, 1, 1});
         }, nullptr, 1, "程序支座数 NS_2 = 25 超过 24"},
        {"too many axles", [](Project& p) { p.LD3 = 1, p.axles = 21; }, nullptr, 1, "特种车辆轴数 21 超过 20"},
        {"a missing stage report", nullptr, [](ProgramFolder& f) { std::remove((f.project() + "/YL.JX6").c_str()); }, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        Project p = prestress_project();
        if (c.change) c.change(p);
        write_project(folder, p);
        if (c.damage) c.damage(folder);
        const std::string first = folder.read("project/YL.555");
        const Ry5Result r = run_ry5(folder);
        EXPECT_EQ(r.result.status, c.status) << r.result.err;
        EXPECT_EQ(std::find(r.log.begin(), r.log.end(), " Stop - Program terminated"), r.log.end());
        if (c.log_text) {
            bool found = false;
            for (const std::string& line : r.log) found = found || line.find(c.log_text) != std::string::npos;
            EXPECT_TRUE(found);
        }
        EXPECT_EQ(folder.read("project/YL.555"), first);
        EXPECT_TRUE(files::matching_files(folder.project() + "/*.556").empty());
        EXPECT_TRUE(files::matching_files(folder.project() + "/*.tmp").empty());
    }
}

}  // namespace
