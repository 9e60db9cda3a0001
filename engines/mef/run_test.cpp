// mef run as the launcher runs it, on small hand-built projects: the input files of the loading
// program, of tuz and of hob written as their readers take them, the result files compared
// record by record with their expected layout (an engine with zero stand-ins of the per-section
// numerics, so only the temperature rows taken straight from the inputs carry values); and the
// engine itself on a project whose loads can be placed on the deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/mef/box_chain_fixture.h"
#include "engines/mef/mef.h"
#include "engines/shared/general_data.h"
#include "engines/shared/vehicle_impact.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;
using Lines = std::vector<std::string>;

// ---- the project ---------------------------------------------------------------------------

// Five nodes, two spans, three computing sections listed out of span order (node 2 in span 1,
// node 4 in span 2, node 3 in span 1), two section types: type 1 (node 2) a box with one cell,
// type 2 (nodes 3 to 5) without a cell.
struct Fixture {
    int NG = 3;
    int code = 1;  // code-edition flag of .0A7
    int LD1 = 2, LD2 = 100, LD3 = 0;
    float QREN = 3.5f;
    std::string kind = "T_BEAM SECTION TYPE";  // first record of .0A4
    int NHOL = 0;
    std::vector<int> hollow_list;  // the girder list of a hollow slab
    int TG = 2;                    // vertical temperature grade of .0A7
    // A deck on which the loads can be placed: the transverse points from -NG to NG about the
    // section origin, kerbs 2.4 m from the carriageway centre, the fixed layouts of .TR1 about
    // the origin.
    bool placeable = false;
    float special_centre = 0;  // the special trailer's fixed centres of .TR1 on that deck
    float impact = 1;          // the vehicle's impact factor in the title of the load switches
};

constexpr int NI = 3;
constexpr int kNode[NI + 1] = {0, 2, 4, 3};
constexpr int kSpan[NI + 1] = {0, 1, 2, 1};
constexpr float t3 = 2.0f, t4 = -3.0f;

// Girder i at section K: axial force under 1 degree, and the first .LD2 record.
float unit_axial(int i, int K) { return static_cast<float>(10 * i + K); }
std::vector<float> unit_effects(int i, int K) { return {static_cast<float>(i), static_cast<float>(K), 0.5f, -1.0f}; }

std::string join(const std::vector<float>& values) {
    std::ostringstream out;
    for (float v : values) out << ' ' << v;
    return out.str();
}
std::string repeat(float value, int n) { return join(std::vector<float>(static_cast<std::size_t>(n), value)); }

std::string ld1(const Fixture& f) {
    std::ostringstream o;
    o << "MEF TEST BRIDGE 跨线桥 FIXTURE 1 2026 AND MORE\n"
      << " M,NS,NS_2,NI,NSPAN,NSPAN_2,NTS,NG\n4 3 3 3 2 2 2 " << f.NG << "\n"
      << engine::impact_record(" LD1,IMPORTANCE,LD2,KQI,QREN,LD3", {.sagging = f.impact, .hogging = f.impact}) << "\n"
      << f.LD1 << " 1.1 " << f.LD2 << " 2 " << f.QREN << ' ' << f.LD3 << "\n"
      << " T(1..10)\n1 0 " << t3 << ' ' << t4 << " 5 6\n7 8 9 10\n";
    if (f.LD3 == 1)  // overridden by .0A7
        o << " axles\n1\n spacings\n\n loads\n100\n wheels\n2\n wheel spacings\n9.9\n";
    o << " isup\n1 3 5\n SN\n1 3 5\n isup_1\n1 2 3\n isup again\n1 3 5\n support values\n" << repeat(0.5f, 15)
      << "\n KTS\n1 1 2 2 2\n support pairs\n1 1 2 2 3 3\n sections\n";
    for (int K = 1; K <= NI; ++K) o << kNode[K] << ' ' << kSpan[K] << '\n';
    o << " spans\n20 20\n spans 2\n20 20\n DL,DR,DG\n0 0 1.5 1.25 0 26\n (10I6)\n     1     2     3\n"
      << " section pairs\n" << repeat(1, 6) << "\n supports\n" << repeat(2, 9) << "\n spans and supports\n"
      << repeat(3, 10) << "\n spans\n" << repeat(4, 4) << "\n";
    o << " per-pier blocks of the loading program\n 1 2 3\n (QYS(L),QYS(L+1),...)\n";
    for (int K = 1; K <= NI; ++K) {
        if (K > 1) o << " section " << K << "\n";
        o << repeat(0.25f, 8) << "\n values\n";
        const int loads = f.LD3 == 1 ? 4 : 3;
        for (int l = 0; l < loads; ++l) o << repeat(1.5f, 20) << '\n' << repeat(1.5f, 16) << '\n';
    }
    return o.str();
}

std::string in1() {
    std::ostringstream o;
    o << " NI\n     3\n NFL************\n     2\n ((FLOAD(I,J),J=1,3),I=1,NFL)\n 2 1.0 50 3 -1.0 60\n"
      << " supports\n" << repeat(1, 9) << "\n dead\n 100 10 1 200 20 2\n 300 30 3\n concentrated\n" << repeat(10, 9)
      << "\n deflections\n" << repeat(0, 10) << "\n rigidity\n" << repeat(0, 4)
      << "\n (MID(I),ISTAN(I),RSPAN(I),I=1,NSPAN_2)\n     2     1 .100000E+04\n     4     3 .200000E+04\n";
    return o.str();
}

std::string a04(const Fixture& f) {
    std::ostringstream o;
    o << f.kind << "\n";
    if (!f.hollow_list.empty()) {
        o << " NG,NHOL,MIDDLE\n" << f.NG << ' ' << f.NHOL << " 1\n G_NUMBER(i) i=1 to 3*(nhol+1)\n";
        for (int g : f.hollow_list) o << ' ' << g;
        o << "\n";
    }
    return o.str();
}

std::string a07(const Fixture& f) {
    std::ostringstream o;
    for (int i = 1; i <= 5; ++i) o << " live load record " << i << "\n";
    o << "1.5 0.8 2 20 10 15\n";
    if (f.LD3 == 1) o << " axles\n3\n spacings\n4 5\n loads\n100 120 120\n wheels\n3\n wheel spacings\n1.8 1.2\n";
    o << " concentrated forces\n1 2 3\n4 5 6\n TEMP\n" << f.TG << "\n";
    if (f.TG == 0 || f.TG == 1) o << " no curve\n";
    for (int c = 0; c < (f.TG == 0 || f.TG == 1 ? 0 : f.TG == 2 ? 2 : 4); ++c) o << "3\n1 2\n1 2 3\n";
    o << " code edition\n" << f.code << "\n";
    return o.str();
}

std::string se1(const Fixture& f) {
    const int NG = f.NG;
    std::ostringstream o;
    o << " (IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)\n 1 2 0.1 4 5 6\n 1 2 0.2 4 5 6\n (EPS0)\n" << repeat(0, 8)
      << "\n DL,DR\n 1.5 1.25\n (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)\n" << (f.placeable ? " 1 2.4 2.4 0 0 0\n 0 2.4 2.4 0 0 0\n" : " 1 4 4 0 0 0\n 0 4 4 0 0 0\n") << " (HH)\n"
      << repeat(1.2f, 2 * NG) << "\n (PAV,XPAV)\n" << repeat(0, 100) << "\n (SIR)\n" << repeat(0, 6 * (NG + 1))
      << "\n ((SC0(K,J),J=1,NG+2),K=1,NTS)\n";
    const int shift = f.placeable ? -NG : 0;
    for (int type = 1; type <= 2; ++type) {
        o << shift;
        for (int g = 1; g <= NG; ++g) o << ' ' << 2 * g - 1 + shift;
        o << ' ' << 2 * NG + shift << "\n";
    }
    o << " DATA FOR ZELMAT\n";
    for (int K = 1; K <= NI; ++K)
        o << " (RMX,RQY,RBI)\n" << repeat(0.3f, 3 * NG) << repeat(0.2f, NG + 1) << "\n (STRESS)\n" << repeat(0, 3 * NG) << "\n";
    return o.str();
}

std::string r222(const Fixture& f) {
    std::ostringstream o;
    auto group = [&](const std::function<float(int, int)>& value) {
        for (int i = 1; i <= f.NG; ++i) {
            o << " girder " << i << "\n";
            for (int K = 1; K <= NI; ++K) o << ' ' << value(i, K);
            o << "\n";
        }
    };
    o << " CENTRIFUGAL\n  恒载使各主梁各计算截面受到的轴向力\n ----\n";
    group([](int i, int K) { return static_cast<float>(100 * i + K); });
    o << " a\n b\n c\n d\n";
    group(unit_axial);
    o << " a\n b\n c\n d\n";
    group([](int, int) { return 7.0f; });
    o << " a\n b\n c\n d\n";
    group([](int, int) { return 8.0f; });
    for (int i = 1; i <= f.NG; ++i) o << " a\n b\n c\n" << repeat(9, NI) << "\n d\n" << repeat(-9, NI) << "\n";
    return o.str();
}

std::string ld2(const Fixture& f) {
    std::ostringstream o;
    for (int K = 1; K <= NI; ++K) {
        o << " section " << K << "\n";
        for (int i = 1; i <= f.NG; ++i) {
            o << " girder " << i << "\n" << join(unit_effects(i, K)) << "\n";
            for (int r = 2; r <= 5; ++r) o << repeat(static_cast<float>(r), 4) << "\n";
        }
    }
    return o.str();
}

std::string tr2(const Fixture& f) {
    std::ostringstream o;
    o << " girder lines of the loading program\n 内力横向分配矩阵：\n";
    for (int span = 1; span <= 2; ++span) {
        o << " span " << span << "\n TRA\n";
        for (int m = 0; m < 3; ++m) {
            if (m > 0) o << " next matrix\n";
            for (int i = 1; i <= f.NG; ++i) o << repeat(0.1f, f.NG + 2) << "\n";
        }
    }
    return o.str();
}

std::string tr1(const Fixture& f) {
    std::ostringstream o;
    for (int K = 1; K <= NI; ++K) {
        o << " TZTZQ\n" << repeat(1, 5) << "\n" << repeat(1, 1) << "\n QEK\n" << (f.placeable ? " 0 2 0 1" : repeat(2, 4))
          << "\n TZTZG\n" << repeat(3, 5) << "\n 3\n GEE\n" << (f.placeable ? " 0 0" : " 4 4") << "\n";
        if (f.LD3 == 1) o << " TZTZTG\n" << repeat(5, 6) << "\n TGEE\n" << (f.placeable ? join({f.special_centre, f.special_centre}) : " 6 6") << "\n";
        o << " TZTZR\n" << repeat(7, 6) << "\n EDR\n" << repeat(8, 4) << "\n";
    }
    return o.str();
}

// The girder property file of hob: per node the areas of the girders (0.5 m2 each).
std::string se3(const Fixture& f) {
    std::ostringstream o;
    for (int node = 1; node <= 5; ++node) {
        o << " (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG) OF ALL SECT.\n";
        for (int i = 1; i <= f.NG; ++i) o << " 1 1 0.5 1\n";
    }
    return o.str();
}

// Writes the project BR in the program folder, with GuestTitle naming it.
void write_project(ProgramFolder& folder, const Fixture& f) {
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("BR", "示例", folder.project())}));
    const std::pair<const char*, std::string> files[] = {{"BR.LD1", ld1(f)}, {"BR.IN1", in1()},   {"BR.0A4", a04(f)},
                                                         {"BR.0A7", a07(f)}, {"BR.SE1", se1(f)},  {"BR.222", r222(f)},
                                                         {"BR.LD2", ld2(f)}, {"BR.TR2", tr2(f)},  {"BR.TR1", tr1(f)},
                                                         {"BR.SE3", se3(f)}};
    for (const auto& [name, text] : files) folder.write_text("project/" + std::string(name), text);
}

struct MefResult {
    process::testing::RunResult result;
    Lines log;
};

// Runs the engine with zero section values (the layout tests), or the engine itself.
MefResult run_program(ProgramFolder& folder, bool zero_sections = true) {
    MefResult r;
    std::string program = folder / "mef";
    if (zero_sections) std::filesystem::copy_file(MEF_LAYOUT_ENGINE, program);
    else program = folder.copy_program("mef");
    r.result = folder.run(program);
    r.log = folder.read_lines("project/MEF.DAT");
    return r;
}

MefResult run_mef(ProgramFolder& folder, const Fixture& f) {
    write_project(folder, f);
    return run_program(folder);
}

// ---- the expected records ------------------------------------------------------------------

std::string e(const char* format, float v) { return ftn::write_text(format, v); }

const std::string kHashes = std::string(9, ' ') + std::string(59, '#');

Lines new_code_heading(int n, const std::string& extension) {
    return {"",
            "",
            kHashes,
            kHashes,
            "                     各主梁计算截面内力组合(组合 " + std::to_string(n) + ")",
            "                         工程名: MEF TEST BRIDGE 跨线桥 FIXTURE 1",
            "                         文件名: BR  " + extension,
            "",
            "          组合方法：组合 1  承载能力极限状态—基本组合    (文件.666)",
            "                    组合 2  正常使用极限状态—短期效应组合(文件.663)",
            "                    组合 3  正常使用极限状态—长期效应组合(文件.665)",
            "                    组合 4  标准值组合                 (文件.664)",
            "                    组合 5  偶然组合(有特种车辆才有此组合)(文件.667)",
            "               可变荷载标准依据指定规范",
            "               内力组合、应力强度计算依据新公路规范 JTG D602-2004",
            kHashes,
            "",
            ""};
}

Lines old_code_heading(bool allowable) {
    return {"",
            "",
            kHashes,
            kHashes,
            allowable ? "                     各主梁计算截面按容许应力法内力组合"
                      : "                     各主梁计算截面按极限状态法内力组合",
            "                         工程名: MEF TEST BRIDGE 跨线桥 FIXTURE 1",
            std::string("                         文件名: BR  ") + (allowable ? ".664" : ".666"),
            "",
            "            组合方法: 组合 1 --- 恒+汽(冲击)+人",
            "                      组合 2 --- 恒+汽(冲击)+人+温升+日照+收缩+沉降",
            "",
            "",
            "",
            "               可变荷载标准依据指定规范",
            "               内力组合、应力强度计算依据老公路规范 JTJ 023-85",
            kHashes,
            "",
            ""};
}

// The section values of girder i at section K of the fixture: single-action rows in the file
// layout (zeros but the temperature rise and fall), as the block and .CB1 show them.
Lines action_rows(int i, int K, bool shear_flow) {
    const char* labels[8] = {" 恒    载:", " 永集中力:", " 最大温升:", " 最大温降:",
                             " 日照最大:", " 日照最小:", " 沉降最大:", " 沉降最小:"};
    Lines rows;
    const std::string zero = "  .000000E+00";
    for (int r = 0; r < 8; ++r) {
        std::string row = labels[r];
        if (r == 2 || r == 3) {
            const float t = r == 2 ? t3 : t4;
            const std::vector<float> u = unit_effects(i, K);
            row += e("(E13.6)", u[0] * t) + e("(E13.6)", u[1] * t) + e("(E13.6)", u[2] * t);
            if (shear_flow) row += e("(E13.6)", u[3] * t);
            row += e("(E13.6)", unit_axial(i, K) * t);
        } else {
            for (int c = 0; c < (shear_flow ? 5 : 4); ++c) row += zero;
        }
        rows.push_back(row);
    }
    return rows;
}

const char* column_heading(bool shear_flow) {
    return shear_flow ? "             弯矩         剪力         左剪力流     右剪力流     轴力"
                      : "             弯矩         剪力         扭矩         轴力";
}

std::string girder_line(int i, int node) {
    return ftn::write_text("('              主梁号=',I4,'       计算截面号 =',I4)", i, node);
}

// The 27 records of a block; `number` is the combination number of every case row.
Lines block(int i, int K, int number) {
    const bool shear_flow = kNode[K] == 2;
    Lines b = {"", girder_line(i, kNode[K]), "", column_heading(shear_flow)};
    for (const std::string& row : action_rows(i, K, shear_flow)) b.push_back(row);
    for (const char* line : {"", "  轴向力 F 合计 以受压为正  受拉为负", "    Fmax=      0.0000(KN)",
                             "    Fmin=      0.0000(KN)", ""})
        b.push_back(line);
    b.push_back(shear_flow ? " 情况 组合    弯矩(KN*M)    剪力(KN)    左剪力流(KN/M) 右剪力流(KN/M) "
                           : " 情况 组合    弯矩(KN*M)    剪力(KN)    扭矩TZ(KN*M)  ");
    for (int c = 1; c <= 8; ++c)
        b.push_back("   " + std::to_string(c) + "   " + std::to_string(number) + "  " +
                    (shear_flow ? "   .000000E+00   .000000E+00   .000000E+00   .000000E+00"
                                : "   .000000E+00   .000000E+00   .000000E+00"));
    b.push_back(std::string(80, '*'));
    return b;
}

// Blocks in file order: girders ascending, spans ascending, sections of the span in list order.
constexpr int kBlockOrder[NI] = {1, 3, 2};

Lines result_file(Lines heading, const std::vector<int>& girders, int number) {
    for (int i : girders)
        for (int K : kBlockOrder)
            for (const std::string& line : block(i, K, number)) heading.push_back(line);
    return heading;
}

// A direct-access file: records of exactly 80 bytes, each ended by CR LF.
void expect_records(ProgramFolder& folder, const std::string& name, const Lines& expected) {
    const std::string bytes = folder.read("project/" + name);
    ASSERT_EQ(bytes.size(), expected.size() * 82) << name;
    const Lines lines = folder.read_lines("project/" + name);
    ASSERT_EQ(lines.size(), expected.size()) << name;
    for (std::size_t r = 0; r < lines.size(); ++r) EXPECT_EQ(lines[r], ftn::pad(expected[r], 80)) << name << " record " << r + 1;
}

std::vector<int> girders(int n) {
    std::vector<int> g;
    for (int i = 1; i <= n; ++i) g.push_back(i);
    return g;
}

// .CB1: the block of girder i at section K with the live-load tables of the loads present
// (1 vehicle train, 2 trailer, 3 special trailer, 4 crowd).
Lines cb1_block(int i, int K, const std::vector<int>& loads) {
    const bool shear_flow = kNode[K] == 2;
    Lines b = {std::string(74, '=') + ftn::write_text("(2I4)", i, kNode[K]), " ", girder_line(i, kNode[K]), " ",
               column_heading(shear_flow)};
    for (const std::string& row : action_rows(i, K, shear_flow)) b.push_back(row);
    for (const char* line : {" ", "  轴向力 F 合计 以受压为正  受拉为负", "    Fmax=      0.0000(KN)",
                             "    Fmin=      0.0000(KN)"})
        b.push_back(line);
    const char* titles[4] = {"   汽车荷载下  该主梁的内力横向分配系数", "   挂车荷载下  该主梁的内力横向分配系数",
                             "   特种挂车荷载下  该主梁的内力横向分配系数", "   人群荷载下  该主梁的内力横向分配系数"};
    const char* headings[4][2] = {
        {" 荷载: 汽车      弯矩 MXi        剪力 QYi     左剪力流 QL     右剪力流 QR  车队",
         " 荷载: 汽车      弯矩 MXi        剪力 QYi         扭矩 TZi  车队"},
        {" 荷载: 挂车      弯矩 MXi        剪力 QYi       左剪力流 QL     右剪力流 QR",
         " 荷载: 挂车      弯矩 MXi        剪力 QYi        扭矩 TZi"},
        {" 荷载: 特种挂车  弯矩 MXi        剪力 QYi       左剪力流 QL     右剪力流 QR",
         " 荷载: 特种挂车      弯矩 MXi        剪力 QYi        扭矩 TZi"},
        {" 荷载: 人群      弯矩 MXi        剪力 QYi       左剪力流 QL     右剪力流 QR",
         " 荷载: 人群      弯矩 MXi        剪力 QYi         扭矩 TZi"}};
    const char* labels[6] = {"MX 为最大时 ", "QY 为最大时 ", "TZ 为最大时 ", "MX 为最小时 ", "QY 为最小时 ", "TZ 为最小时 "};
    for (int load : loads) {
        b.push_back(" ");
        b.push_back(titles[load - 1]);
        for (int J = 0; J < 6; ++J) b.push_back("   MMX= 0.0000  MMXE=    0.0000  MQY= 0.0000   MQYE=    0.0000  EEE=  0.0000");
        b.push_back(" ");
        b.push_back(headings[load - 1][shear_flow ? 0 : 1]);
        const std::string zero = load == 1 ? "   .0000000E+00" : "   .00000000E+00";
        for (const char* label : labels) {
            std::string row = label;
            for (int c = 0; c < (shear_flow ? 4 : 3); ++c) row += zero;
            if (load == 1) row += "  0";
            b.push_back(row);
        }
    }
    return b;
}

Lines cb1_file(const std::vector<int>& girders, const std::vector<int>& loads) {
    Lines lines;
    for (int i : girders)
        for (int K : kBlockOrder)
            for (const std::string& line : cb1_block(i, K, loads)) lines.push_back(line);
    lines.push_back(std::string(74, '='));
    return lines;
}

// .CB3: its title, then the separator of every block with, when the vehicle train is present,
// its heading and six rows of zeros.
Lines cb3_file(const std::vector<int>& girders, bool vehicle) {
    Lines lines = {"  汽车荷载(不计冲击)下  各主梁计算截面的内力 (短期效应组合、长期效应组合用)"};
    const char* labels[6] = {"MX 为最大时 ", "QY 为最大时 ", "TZ 为最大时 ", "MX 为最小时 ", "QY 为最小时 ", "TZ 为最小时 "};
    for (int i : girders)
        for (int K : kBlockOrder) {
            const bool shear_flow = kNode[K] == 2;
            lines.push_back(std::string(74, '=') + ftn::write_text("(2I4)", i, kNode[K]));
            if (!vehicle) continue;
            lines.push_back(shear_flow ? " 荷载: 汽车      弯矩 MXi        剪力 QYi     左剪力流 QL     右剪力流 QR"
                                       : " 荷载: 汽车      弯矩 MXi        剪力 QYi         扭矩 TZi");
            for (const char* label : labels) {
                std::string row = label;
                for (int c = 0; c < (shear_flow ? 4 : 3); ++c) row += "   .0000000E+00";
                lines.push_back(row);
            }
        }
    lines.push_back(std::string(74, '='));
    return lines;
}

Lines end_messages() {
    const std::string b18(18, ' ');
    return {" ", "", "", "",
            b18 + "   极限状态法内力组合结果列于文件     *.666", "",
            b18 + "   容许应力法内力组合结果列于文件     *.664", "",
            b18 + "   内力横向分配系数及单项内力列于文件 *.CB1", "",
            std::string(14, ' ') + "   如欲绘出弯矩和剪力包络图, 请运行程序 RY5, 然后进入",
            std::string(22, ' ') + "      AUTOCAD 将这些包络图绘出", "",
            std::string(13, ' ') + "  若是设计普通钢筋混凝土梁,   请运行配筋程序 HUL 或 ZEB", "", "",
            " Stop - Program terminated"};
}

// .CB2: the marker, the girder count with the box count, the girder list.
Lines cb2(const std::string& counts, const Lines& numbers) {
    Lines lines = {"ZELMAT  运行结果", " NG_TRUE,BOX_NUMBER:", counts, " (G_NUMBER(I),I=1,NG_TRUE):"};
    lines.insert(lines.end(), numbers.begin(), numbers.end());
    return lines;
}

// The log of a run over the listed girders, in ascending order.
Lines expected_log(const std::vector<int>& list, const std::vector<int>& ascending) {
    Lines log = {ftn::write_text("(A,I12)", "  NG_TRUE=", static_cast<int32_t>(list.size())),
                 "  (G_NUMBER(I),I=1,NG_TRUE):"};
    std::string numbers;
    for (std::size_t n = 0; n < list.size(); ++n) {
        numbers += ftn::write_text("(I6)", list[n]);
        if (n % 10 == 9 || n + 1 == list.size()) log.push_back(numbers), numbers.clear();
    }
    for (int i : ascending) {
        log.push_back(ftn::write_text("('  主梁',I3)", i));
        for (int K : kBlockOrder) log.push_back(ftn::write_text("('   对截面',I3,' 进行内力横向分配')", kNode[K]));
    }
    for (const std::string& line : end_messages()) log.push_back(line);
    return log;
}

// The engine state on project BR of the folder, for the routines called in the test's process.
void point_at(mef::Mef& m, const ProgramFolder& folder) {
    m.project.path = folder.project() + "/BR";
    m.project.LEN = static_cast<int32_t>(m.project.path.size());
    m.project.entry.main_name = "BR  ";
}

// ---- the runs ------------------------------------------------------------------------------

// Both code editions, with and without the special vehicle, over the result files of a longer
// earlier run: every file the run writes is replaced whole, every one it does not write is gone.
TEST(MefRun, ResultFilesOfBothCodeEditions) {
    struct Case {
        int code, LD3;
        std::vector<std::string> written;
    };
    for (const Case& c : {Case{1, 1, {".666", ".664", ".663", ".665", ".667"}}, Case{1, 0, {".666", ".664", ".663", ".665"}},
                          Case{0, 1, {".666", ".664"}}}) {
        SCOPED_TRACE("code " + std::to_string(c.code) + ", LD3 " + std::to_string(c.LD3));
        ProgramFolder folder;
        Fixture f;
        f.code = c.code;
        f.LD3 = c.LD3;
        std::string stale;
        for (int r = 0; r < 900; ++r) stale += std::string(80, 'X') + "\r\n";
        for (const char* ext : {".666", ".664", ".663", ".665", ".667", ".CB1", ".CB2", ".CB3"})
            folder.write("project/BR" + std::string(ext), stale);

        const MefResult r = run_mef(folder, f);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(r.log, expected_log({1, 2, 3}, {1, 2, 3}));
        const std::string spans = "      跨号           1\n      跨号           2\n";
        EXPECT_EQ(r.result.out, "  主梁  1\n" + spans + "  主梁  2\n" + spans + "  主梁  3\n" + spans);

        const std::pair<const char*, int> numbers[] = {{".666", 1}, {".664", 4}, {".663", 2}, {".665", 3}, {".667", 5}};
        for (const auto& [ext, n] : numbers) {
            const bool written = std::find(c.written.begin(), c.written.end(), ext) != c.written.end();
            if (!written) {
                EXPECT_EQ(folder.read("project/BR" + std::string(ext)), "") << ext << " left from the earlier run";
                continue;
            }
            const Lines heading = c.code == 1 ? new_code_heading(n, ext) : old_code_heading(n == 4);
            expect_records(folder, "BR" + std::string(ext), result_file(heading, {1, 2, 3}, c.code == 1 ? n : 0));
        }
        std::vector<int> loads = {1, 2, 4};
        if (c.LD3 == 1) loads = {1, 2, 3, 4};
        EXPECT_EQ(folder.read_lines("project/BR.CB1"), cb1_file({1, 2, 3}, loads));
        EXPECT_EQ(folder.read_lines("project/BR.CB3"), cb3_file({1, 2, 3}, true));
        EXPECT_EQ(folder.read_lines("project/BR.CB2"), cb2("     3        1.", {"     1     2     3"}));
    }
}

// A code-edition flag other than 0 and 1 (a hand-edited .0A7) follows neither edition: the run
// ends with the file named, and writes no combination file that the next programs would fail on.
TEST(MefRun, UnknownCodeEditionEndsTheRunNamingTheFile) {
    for (int code : {2, -1}) {
        ProgramFolder folder;
        Fixture f;
        f.code = code;
        const MefResult r = run_mef(folder, f);
        EXPECT_NE(r.result.status, 0) << code;
        ASSERT_FALSE(r.log.empty()) << code;
        EXPECT_EQ(r.log.back(), " 可变荷载数据文件 " + folder.project() + "/BR.0A7 中的规范标志为 " + std::to_string(code) +
                                    "，应是 0 或 1，请在结构数据输入中重新选择内力计算依据的规范")
            << code;
        for (const char* ext : {".663", ".664", ".665", ".666", ".667"}) EXPECT_EQ(folder.read("project/BR" + std::string(ext)), "") << ext;
    }
}

// A girder count beyond mef's tables in the head of .LD1 is refused naming the file, its
// records and the count, and no result file is written.
TEST(MefRun, ACountBeyondTheTablesIsRefusedNamingItsRecords) {
    ProgramFolder folder;
    Fixture f;
    f.NG = 49;
    const MefResult r = run_mef(folder, f);
    EXPECT_EQ(r.result.status, 1);
    ASSERT_FALSE(r.log.empty());
    EXPECT_NE(r.log.back().find("BR.LD1 第 3 行: NG=49 不在 1-48 之间"), std::string::npos) << r.log.back();
    EXPECT_EQ(folder.read("project/BR.664"), "");
}

// The live-load tables of .CB1 follow the loads of the project: the trailer only with a
// vehicle train, the special trailer with the special vehicle, the crowd with its intensity.
TEST(MefRun, LiveLoadTablesFollowTheLoads) {
    struct Case {
        int LD1, LD2, LD3;
        float QREN;
        std::vector<int> tables;
    };
    for (const Case& c : {Case{0, 100, 1, 3.5f, {3, 4}}, Case{2, 0, 0, 0.0f, {1}}, Case{0, 0, 0, 0.0f, {}},
                          Case{2, 50, 1, 0.0f, {1, 2, 3}}}) {
        SCOPED_TRACE("LD1 " + std::to_string(c.LD1) + ", LD2 " + std::to_string(c.LD2));
        ProgramFolder folder;
        Fixture f;
        f.LD1 = c.LD1, f.LD2 = c.LD2, f.LD3 = c.LD3, f.QREN = c.QREN;
        const MefResult r = run_mef(folder, f);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(folder.read_lines("project/BR.CB1"), cb1_file({1, 2, 3}, c.tables));
        EXPECT_EQ(folder.read_lines("project/BR.CB3"), cb3_file({1, 2, 3}, c.LD1 != 0));
    }
}

// A hollow slab lists its girders in .0A4: the girders outside the list get nothing, and the
// blocks follow ascending girder numbers whatever the order of the list, which .CB2 keeps.
TEST(MefRun, HollowSlabGirderList) {
    ProgramFolder folder;
    Fixture f;
    f.NG = 8;
    f.kind = "HOLLOW_P SECTION TYPE";
    f.NHOL = 1;
    f.hollow_list = {8, 2, 7, 3, 6, 5};
    const MefResult r = run_mef(folder, f);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<int> ascending = {2, 3, 5, 6, 7, 8};
    EXPECT_EQ(r.log, expected_log(f.hollow_list, ascending));
    expect_records(folder, "BR.666", result_file(new_code_heading(1, ".666"), ascending, 1));
    EXPECT_EQ(folder.read_lines("project/BR.CB2"), cb2("     6        1.", {"     8     2     7     3     6     5"}));
}

// A T-beam bridge of 24 girders, as the T-beam input allows: every girder gets its blocks and
// .CB2 lists them ten to a record.
TEST(MefRun, TwentyFourGirders) {
    ProgramFolder folder;
    Fixture f;
    f.NG = 24;
    const MefResult r = run_mef(folder, f);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(r.log, expected_log(girders(24), girders(24)));
    expect_records(folder, "BR.664", result_file(new_code_heading(4, ".664"), girders(24), 4));
    EXPECT_EQ(folder.read_lines("project/BR.CB2"),
              cb2("    24        1.", {"     1     2     3     4     5     6     7     8     9    10",
                                       "    11    12    13    14    15    16    17    18    19    20",
                                       "    21    22    23    24"}));
}

// The engine itself on a deck where every load can be placed, in both code editions: every
// block is written and the run ends with the stop line. The moment lines of .TR2 are 0.1 at
// every point, so the one vehicle train that fits gives the girder a moment factor of 0.1; the
// two trains of the largest torque's fixed layout (.TR1) give 0.2 with the same values along
// the girder, so the row of the largest moment is theirs.
TEST(MefRun, SectionNumericsOnAPlaceableDeck) {
    for (int code : {0, 1}) {
        SCOPED_TRACE("code " + std::to_string(code));
        ProgramFolder folder;
        Fixture f;
        f.placeable = true, f.code = code, f.LD3 = 1, f.impact = 1.25f;
        write_project(folder, f);
        const MefResult r = run_program(folder, false);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        ASSERT_FALSE(r.log.empty());
        EXPECT_EQ(r.log.back(), " Stop - Program terminated");
        const Lines cb1 = folder.read_lines("project/BR.CB1");
        int tables = 0;
        for (std::size_t i = 0; i + 1 < cb1.size(); ++i)
            if (cb1[i].find("汽车荷载下") != std::string::npos) {
                ++tables;
                EXPECT_EQ(cb1[i + 1].substr(0, 14), "   MMX=" + e("(F7.4)", 0.2f)) << i;
            }
        EXPECT_EQ(tables, 9);
        EXPECT_EQ(folder.read("project/BR.666").size(), (18 + 27 * 9) * 82u);
        // One impact for every moment and shear: the extremes without impact are those with it,
        // so every vehicle row of .CB3 is that of .CB1 divided by 1.25, block by block.
        std::vector<std::array<float, 3>> with, without;
        // MX, QY and QL (the torque of an open section) of every row.
        const auto rows = [](const Lines& lines, const std::string& heading, std::vector<std::array<float, 3>>& into) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].rfind(heading, 0) == 0)
                    for (std::size_t J = 1; J <= 6 && i + J < lines.size(); ++J) {
                        std::array<float, 3> v{};
                        ftn::read_text(lines[i + J], "(12X,3E15.7)", v[0], v[1], v[2]);
                        into.push_back(v);
                    }
        };
        rows(cb1, " 荷载: 汽车", with);
        rows(folder.read_lines("project/BR.CB3"), " 荷载: 汽车", without);
        ASSERT_EQ(with.size(), 54u);
        ASSERT_EQ(without.size(), with.size());
        for (std::size_t k = 0; k < with.size(); ++k)
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(without[k][c], with[k][c] / 1.25f, 1e-6f * (1 + std::fabs(with[k][c]))) << k << ", " << c;
    }
}

// An open deck (T girders): its girders take their torques from the St Venant torques that end
// .IN1 and .LD1, not from the section's whole torques. Those blocks hold here a quarter of the
// whole torques, so every torque and shear flow of .CB1 is a quarter of that of the same deck
// of another kind, and nothing else changes.
TEST(MefRun, OpenDeckGirdersTakeTheStVenantTorque) {
    Lines cb1[2];
    for (const bool open : {false, true}) {
        ProgramFolder folder;
        Fixture f;
        f.placeable = true, f.LD3 = 1;
        if (open) f.kind = "TTT";
        write_project(folder, f);
        if (open) {
            std::string in = in1() + " " + engine::kStVenantLines + "\n" +
                             ftn::write_text("(6E13.6)", 2.5f, 2.5f, 5.0f, 2.5f, 7.5f, 2.5f) + "\n";
            std::string ld = ld1(f) + " " + engine::kStVenantLive + "\n (QYS(L),QYS(L+1),...)\n";
            for (int K = 1; K <= NI; ++K) {
                if (K > 1) ld += " section " + std::to_string(K) + "\n";
                ld += repeat(0.25f, 8) + "\n values\n";
                for (int l = 0; l < 4; ++l)
                    for (int J = 0; J < 6; ++J) ld += repeat(1.5f, 4) + repeat(0.375f, 2) + "\n";
            }
            ld += std::string(" ") + engine::kStVenantTorques + "\n";
            for (int K = 1; K <= NI; ++K)
                ld += " TZTZQ\n 0.25 1 1 0.25 1 1\n QEK\n 0 2 0 1\n TZTZG\n 0.75 3 3 0.75 3 3\n GEE\n 0 0\n"
                      " TZTZTG\n 1.25 5 5 1.25 5 5\n TGEE\n 0 0\n TZTZR\n 1.75 7 7 1.75 7 7\n EDR\n" + repeat(8, 4) + "\n";
            folder.write_text("project/BR.IN1", in);
            folder.write_text("project/BR.LD1", ld);
        }
        const MefResult r = run_program(folder, false);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        cb1[open] = folder.read_lines("project/BR.CB1");
    }
    ASSERT_EQ(cb1[0].size(), cb1[1].size());
    int quarters = 0;
    for (std::size_t i = 0; i < cb1[0].size(); ++i) {
        std::istringstream whole(cb1[0][i]), open(cb1[1][i]);
        std::string a, b;
        while (whole >> a && open >> b) {
            if (a == b) continue;
            ++quarters;
            EXPECT_NEAR(std::stod(b), 0.25 * std::stod(a), 1e-6 * std::fabs(std::stod(a))) << i << ": " << cb1[0][i];
        }
    }
    EXPECT_GT(quarters, 0);
}

// A special vehicle wider than the carriageway: the live-loading program centred it 2.5 m left
// of the deck's centre, so its left wheel line stands beyond the deck edge. The run ends with
// the reason in the log and without the stop line.
TEST(MefRun, SpecialVehicleOffTheDeckEndsWithTheReason) {
    ProgramFolder folder;
    Fixture f;
    f.placeable = true, f.LD3 = 1, f.special_centre = -2.5f;
    write_project(folder, f);
    const MefResult r = run_program(folder, false);
    EXPECT_NE(r.result.status, 0);
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " 特种挂车的车轮 (横向位置 -4.00 M) 落在桥面之外, 车行道宽度不足以布置特种挂车, "
                            "请检查车行道宽度或车辆的车轮间距");
    EXPECT_EQ(r.result.err.find("index out of bounds"), std::string::npos) << r.result.err;
}

// After hob and tuz on hob's box fixture (two girders, one computing section), with the files of
// the loading program and a live-load file as the structure input writes it: the engine reads
// the section data, influence-line and in-plane files of its predecessors as they write them.
TEST(MefRun, ReadsTheFilesOfHobAndTuz) {
    ProgramFolder folder;
    mef::testing::write_box_chain_project(folder, 1);
    ASSERT_EQ(folder.run(folder.copy_program("hob")).status, 0);
    ASSERT_EQ(folder.run(folder.copy_program("tuz")).status, 0);

    const MefResult r = run_program(folder, false);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    // The new code: four files of the heading and one block for each girder.
    for (const char* ext : {".666", ".664", ".663", ".665"})
        EXPECT_EQ(folder.read_lines("project/BX" + std::string(ext)).size(), 18u + 2 * 27u) << ext;
    // The temperature rise of girder 2: its .LD2 effects and its .222 axial force, both times t3.
    const Lines r222 = folder.read_lines("project/BX.222");
    const auto title = std::find_if(r222.begin(), r222.end(), [](const std::string& line) {
        return line.rfind("  温升 1 °Ｃ使各主梁", 0) == 0;
    });
    ASSERT_LT(title + 5, r222.end());
    const float axial = std::stof(title[5]);
    const Lines r666 = folder.read_lines("project/BX.666");
    EXPECT_EQ(r666[18 + 27 + 6], ftn::pad(" 最大温升:  .200000E+02  .400000E+02  .600000E+02  .800000E+02" +
                                              e("(E13.6)", axial * 20.0f), 80));
}

// Inputs the engine cannot read end the run through the run-time error path: a message on
// standard error, no stop line in the log.
TEST(MefRun, UnreadableInputsEndWithoutTheStopLine) {
    struct Case {
        const char* what;
        std::function<void(ProgramFolder&, Fixture&)> change;
        const char* error;
    };
    const Case cases[] = {
        {"no .TR1", [](ProgramFolder& folder, Fixture&) { std::remove((folder / "project/BR.TR1").c_str()); }, "TR1"},
        {"no key in .TR2", [](ProgramFolder& folder, Fixture&) { folder.write_text("project/BR.TR2", " nothing\n"); },
         "内力横向分配矩阵"},
        {"a hollow slab of 51 girders", [](ProgramFolder& folder, Fixture& f) {
             f.kind = "HOLLOW";
             f.NHOL = 16;
             f.hollow_list = girders(51);
             write_project(folder, f);
         }, "G_NUMBER(49)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        Fixture f;
        write_project(folder, f);
        c.change(folder, f);
        const MefResult r = run_program(folder);
        EXPECT_EQ(r.result.status, 2);
        EXPECT_NE(r.result.err.find(c.error), std::string::npos) << r.result.err;
        EXPECT_TRUE(folder.read("project/MEF.DAT").find("Stop - Program terminated") == std::string::npos);
        EXPECT_EQ(folder.read("project/BR.CB2"), "");
    }
}

// The matrices of each section type follow the spans' in .TR2: read once, type by type; a .TR2
// without them leaves none, and the sections take the span's.
TEST(MefRoutines, DistributionMatricesOfEachSectionType) {
    for (const bool with_types : {false, true}) {
        ProgramFolder folder;
        std::ostringstream o;
        o << " girder lines\n 内力横向分配矩阵：\n span 1\n TRA\n 9 9 9 9\n 9 9 9 9\n next\n 9 9 9 9\n 9 9 9 9\n"
          << " next\n 9 9 9 9\n 9 9 9 9\n";
        if (with_types) {
            o << engine::kTypeMatrices << "\n";
            for (int t = 1; t <= 2; ++t) {
                o << " type " << t << "\n TRA\n";
                for (int matrix = 0; matrix < 3; ++matrix) {
                    if (matrix > 0) o << " next\n";
                    for (int i = 1; i <= 2; ++i) o << " " << (100 * t + 10 * matrix + i) / 100.0 << " 0 0 0\n";
                }
            }
        }
        folder.write_text("project/BR.TR2", o.str());
        mef::Mef m;
        point_at(m, folder);
        m.NG = 2, m.NTS = 2;
        mef::read_TR2_types(m);
        ASSERT_EQ(m.type_matrices.size(), with_types ? 2u : 0u);
        for (std::size_t t = 0; t < m.type_matrices.size(); ++t) {
            // A hundredth of each number: shares of a load are within ten.
            EXPECT_EQ(m.type_matrices[t].TRA(2, 1), (100.0f * static_cast<float>(t + 1) + 2) / 100.0f);
            EXPECT_EQ(m.type_matrices[t].TRB(1, 1), (100.0f * static_cast<float>(t + 1) + 11) / 100.0f);
            EXPECT_EQ(m.type_matrices[t].TRC(2, 2), 0.0f);
        }
        ftn::close_all();
    }
}

// Every girder takes the distribution matrices of each span as a reading of .TR2 from its key
// gives them, also where a "/" leaves values of the matrix as the span before left them.
TEST(MefRoutines, DistributionMatricesOfEachSpanForEveryGirder) {
    // Shares of a load are within ten: each value a thousandth of its number.
    const auto value = [](int span, int matrix, int i, int k) {
        return (1000.0f * static_cast<float>(span) + 100.0f * static_cast<float>(matrix) + 10.0f * static_cast<float>(i) +
                static_cast<float>(k)) / 1000.0f;
    };
    for (const bool short_row : {false, true}) {
        SCOPED_TRACE(short_row ? "a row ended by /" : "whole rows");
        ProgramFolder folder;
        std::ostringstream o;
        o << " girder lines\n 内力横向分配矩阵：\n";
        for (int span = 1; span <= 2; ++span) {
            o << " span " << span << "\n TRA\n";
            for (int t = 0; t < 3; ++t) {
                if (t > 0) o << " next matrix\n";
                for (int i = 1; i <= 2; ++i) {
                    const int given = short_row && span == 1 && t == 0 && i == 1 ? 2 : 4;
                    for (int k = 1; k <= given; ++k) o << " " << value(span, t, i, k);
                    o << (given < 4 ? " /\n" : "\n");
                }
            }
        }
        folder.write_text("project/BR.TR2", o.str());
        mef::Mef m;
        point_at(m, folder);
        m.NG = 2;
        m.NSPAN_2 = 2;
        for (int girder = 1; girder <= 3; ++girder) {
            mef::open_TR2(m);
            for (m.ISPAN = 1; m.ISPAN <= m.NSPAN_2; ++m.ISPAN) {
                mef::read_TR2_span(m);
                const mef::Mat* matrices[] = {&m.TRA, &m.TRB, &m.TRC};
                for (int t = 0; t < 3; ++t)
                    for (int i = 1; i <= 2; ++i)
                        for (int k = 1; k <= 4; ++k) {
                            float expected = value(m.ISPAN, t, i, k);
                            // Unread: 0 at the first reading, then what span 2 left.
                            if (short_row && m.ISPAN == 1 && t == 0 && i == 1 && k > 2)
                                expected = girder == 1 ? 0.0f : value(2, 0, 1, k);
                            EXPECT_EQ((*matrices[t])(i, k), expected)
                                << "girder " << girder << " span " << m.ISPAN << " matrix " << t << " (" << i << "," << k << ")";
                        }
            }
            mef::close_TR2(m);
        }
        ftn::close_all();
    }
}

// The start-up inputs as the loop and the section routines find them: the special vehicle of
// .0A7 in place of that of .LD1, the section list, the dead load in the order moment, torque,
// shear, the section-type tables, and the code edition behind the temperature curves.
TEST(MefRoutines, StartUpInputs) {
    for (int TG : {1, 2, 5}) {
        SCOPED_TRACE("TG " + std::to_string(TG));
        ProgramFolder folder;
        Fixture f;
        f.LD3 = 1;
        f.TG = TG;
        f.code = 1;
        write_project(folder, f);
        mef::Mef m;
        point_at(m, folder);
        mef::read_LD1_head(m);
        mef::read_IN1(m);
        mef::read_0A4(m);
        mef::read_0A7(m);
        mef::read_SE1(m);
        ftn::close_all();
        EXPECT_EQ(m.title, "MEF TEST BRIDGE 跨线桥 FIXTURE 1");
        EXPECT_EQ((std::vector<int>{m.M, m.NS, m.NS_2, m.NI, m.NSPAN, m.NSPAN_2, m.NTS, m.NG}),
                  (std::vector<int>{4, 3, 3, 3, 2, 2, 2, 3}));
        EXPECT_EQ((std::vector<float>{m.T(3), m.T(4), m.DL, m.DR, m.DG, m.IMPORTANCE}),
                  (std::vector<float>{2, -3, 1.5f, 1.25f, 26, 1.1f}));
        EXPECT_EQ(m.NAXLE, 3);
        EXPECT_EQ(m.NWH, 3);
        EXPECT_EQ(m.KSPAN(2), 2);
        EXPECT_EQ(m.ISEC(3), 3);
        EXPECT_EQ(m.KTS(3), 2);
        EXPECT_EQ(m.SN(3), 5);
        EXPECT_EQ(m.NFL, 2);
        EXPECT_EQ(m.FLOAD(2, 3), 60.0f);
        EXPECT_EQ((std::vector<float>{m.MXHP(2), m.TZHP(2), m.QYHP(2)}), (std::vector<float>{200, 20, 2}));
        EXPECT_EQ(m.RSPAN(2), 2000.0f);
        EXPECT_EQ(m.NG_TRUE, 3);
        EXPECT_EQ(m.CODE_EDITION, 1);
        EXPECT_EQ(m.XSC(2), 0.2f);
        EXPECT_EQ((std::vector<float>{m.BO(1), m.BO(2), m.BL(2), m.BR(2)}), (std::vector<float>{1, 0, 4, 4}));
        EXPECT_EQ(m.SC0(2, 5), 6.0f);
        EXPECT_EQ(m.BOX_NUMBER, 1.0f);
    }
}

// The single-action rows of the torque layout print the torque as their third value, but the
// settlement rows their fourth component; the shear-flow layout prints all four and F.
TEST(MefRoutines, SingleActionRowsOfBothLayouts) {
    for (float BO : {0.0f, 2.0f}) {
        SCOPED_TRACE("BO " + std::to_string(BO));
        ProgramFolder folder;
        mef::Mef m;
        point_at(m, folder);
        m.CODE_EDITION = 2;
        m.BO = mef::Vec{"BO", 1};
        m.BO(1) = BO;
        m.IT = 1;
        for (int row = 1; row <= 8; ++row)
            for (int c = 1; c <= 5; ++c) m.ACT(c, row) = static_cast<float>(10 * row + c);
        mef::open_result_files(m);
        mef::write_single_actions(m);
        ftn::close_all();
        const Lines cb1 = folder.read_lines("project/BR.CB1");
        const Lines r666 = folder.read_lines("project/BR.666");
        ASSERT_EQ(cb1.size(), 14u);
        ASSERT_EQ(r666.size(), 14u);
        for (int row = 1; row <= 8; ++row) {
            std::string values;
            const std::vector<int> components = BO < 1 ? std::vector<int>{1, 2, row >= 7 ? 4 : 3, 5}
                                                       : std::vector<int>{1, 2, 3, 4, 5};
            for (int c : components) values += e("(E13.6)", static_cast<float>(10 * row + c));
            const std::string& line = cb1[static_cast<std::size_t>(row + 1)];
            EXPECT_EQ(line.substr(line.find(':') + 1), values) << "row " << row;
            EXPECT_EQ(r666[static_cast<std::size_t>(row + 1)], ftn::pad(cb1[static_cast<std::size_t>(row + 1)], 80));
        }
    }
}

// The wheel lines of the special vehicle across the deck and their places on the 0.1 m grid.
TEST(MefRoutines, WheelLines) {
    mef::Mef m;
    m.NWH = 3;
    m.WSP(1) = 1.8f;
    m.WSP(2) = 1.2f;
    mef::wheel_lines(m);
    EXPECT_FLOAT_EQ(m.WSP(1), 0.0f);
    EXPECT_FLOAT_EQ(m.WSP(2), 1.8f);
    EXPECT_FLOAT_EQ(m.WSP(3), 3.0f);
    EXPECT_EQ(m.IWH(1), 1);
    EXPECT_EQ(m.IWH(2), 19);
    EXPECT_EQ(m.IWH(3), 31);
}

}  // namespace
