// hob run as the launcher runs it, on fixture projects of the five section kinds: the log,
// the section-type blocks of .SE1, the HMAX block of .SE3, the section report .111 and the
// per-girder results of every node (.SE1, .SE3 to .SE6, .PDA, .111),
// checked against hand computations of the sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/text.h"
#include "runtime/process/testing/program_folder.h"

namespace fs = std::filesystem;

namespace {

using process::testing::ProgramFolder;
constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

struct HobRunResult {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

// The fixture project of testdata/<fixture> (files named <main>.*) in a temporary program
// folder with hob; `edit` may change a file's text before it is written.
HobRunResult run_hob(ProgramFolder& folder, const std::string& fixture, const std::string& main,
            const std::function<void(const std::string&, std::string&)>& edit = {}) {
    for (const auto& entry : fs::directory_iterator(std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/" + fixture)) {
        std::string s = files::read_file(entry.path().string());
        if (edit) edit(entry.path().filename().string(), s);
        folder.write_text("project/" + entry.path().filename().string(), s);
    }
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry(main, "示例", folder.project())}));
    HobRunResult r;
    r.result = folder.run(folder.copy_program("hob"));
    r.log = folder.read_lines("project/HOB.DAT");
    return r;
}

std::vector<float> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<float> out;
    for (std::string word; in >> word;) out.push_back(std::stof(word));
    return out;
}

// The blocks of .SE1 in their order: the title line and the data records.
struct Block {
    std::string title;
    std::vector<std::string> records;
};

std::vector<Block> blocks_of(const std::vector<std::string>& lines) {
    std::vector<Block> blocks;
    for (const std::string& line : lines) {
        const bool title = (line.size() > 1 && line[0] == ' ' && line[1] != ' ' && line[1] != '-') ||
                           line.rfind("  HENG GE BAN", 0) == 0;
        if (title) blocks.push_back({line, {}});
        else if (!blocks.empty()) blocks.back().records.push_back(line);
    }
    return blocks;
}

std::vector<float> values_of(const Block& b) {
    std::vector<float> all;
    for (const std::string& r : b.records)
        for (float v : numbers(r)) all.push_back(v);
    return all;
}

void expect_values(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (std::isnan(want[i])) continue;
        EXPECT_NEAR(got[i], want[i], want[i] != 0 ? 1e-5f * std::fabs(want[i]) : 1e-6f) << what << " value " << i + 1;
    }
}

// Area, centroid and moments of a section made of rectangles (a cell counts negative).
struct Rect {
    double x0, x1, y0, y1, sign = 1;
};
struct Section {
    double A, XC, YC, IU, IV;
};
Section section_of(const std::vector<Rect>& rects) {
    Section s{};
    double Sx = 0, Sy = 0;
    for (const Rect& r : rects) {
        const double a = r.sign * (r.x1 - r.x0) * (r.y1 - r.y0);
        s.A += a;
        Sx += a * (r.x0 + r.x1) / 2;
        Sy += a * (r.y0 + r.y1) / 2;
    }
    s.XC = Sx / s.A;
    s.YC = Sy / s.A;
    for (const Rect& r : rects) {
        const double b = r.x1 - r.x0, h = r.y1 - r.y0, a = r.sign * b * h;
        s.IU += r.sign * b * h * h * h / 12 + a * std::pow((r.y0 + r.y1) / 2 - s.YC, 2);
        s.IV += r.sign * h * b * b * b / 12 + a * std::pow((r.x0 + r.x1) / 2 - s.XC, 2);
    }
    return s;
}

// The single-cell box of the box and arc fixtures: a 2 m top slab 0.2 m thick, webs of
// 0.2 m at 0.25 m from the ends, a cell 1.3 m wide from 0.2 m below the top to `cell_bottom`.
Section box_outline(double depth) {
    return section_of({{0, 2, 0, 0.2}, {0.15, 1.85, 0.2, depth}, {0.35, 1.65, 0.2, depth - 0.2, -1}});
}

// Bredt's torsion constant of one cell on the wall middle lines: 4 A^2 / sum(s / t).
float bredt(double width, double height, double t_slabs, double t_webs) {
    return static_cast<float>(4 * std::pow(width * height, 2) / (2 * width / t_slabs + 2 * height / t_webs));
}

// ---------------------------------------------------------------------------------------

TEST(HobRun, BoxSectionTypeBlocksOfTheSectionDataFile) {
    ProgramFolder folder;
    const HobRunResult r = run_hob(folder, "box", "BX");
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    EXPECT_EQ(r.log[r.log.size() - 9], " 横截面几何性质计算程序 HOB 运行结束");

    const std::vector<std::string> se1 = folder.read_lines("project/BX.SE1");
    const std::vector<Block> blocks = blocks_of(se1);
    const Section s = box_outline(1.0);
    const float alpha = 1.0E-5f;
    // Temperature model 0: 14 degrees over the top slab (2 m wide, 0.2 m deep), -7 for the
    // negative difference; strain alpha*T*0.4/A, curvature -alpha*T*2*(0.2^2/2 - 0.2*YC)/IU.
    const float sm = static_cast<float>(2 * (0.02 - 0.2 * s.YC));
    const float ru1 = static_cast<float>(-s.IU / (alpha * 14 * sm)), ru2 = -2 * ru1;
    // Deck loads per node: footways, pavement triangles (H0 0.12, 0.14, 0.12 at the centre),
    // railings and the two further loads.
    std::vector<float> pav;
    for (float h0 : {0.12f, 0.14f, 0.12f}) {
        const float p = 0.5f * h0 * 24 * 0.5f;
        for (float v : {2.5f, -0.75f, 2.5f, 0.75f, 0.6f, -0.33333f, p, -0.166665f, p, 0.166665f, 0.6f, 0.333335f, 1.0f,
                        -1.0f, 1.0f, 1.0f, 2.0f, 0.3f, 1.5f, -0.3f})
            pav.push_back(v);
    }
    const float sarY = 2.5f * 0.008f * 0.016f / (1.5f * (0.016f * 0.8f + 0.008f * 1.5f));
    struct Expected {
        std::string title;
        std::size_t records;
        std::vector<float> values;
    };
    const std::vector<Expected> expected{
        {" (IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)", 2,
         {bredt(1.5, 0.8, 0.2, 0.2), kAny, 1.0f, static_cast<float>(s.A), static_cast<float>(s.IV), 2.0f}},
        {" ((EPS0(I,J),J=1,2),(RU(I,J),J=1,2),I=1,NTS)", 1,
         {static_cast<float>(alpha * 14 * 0.4 / s.A), static_cast<float>(-alpha * 7 * 0.4 / s.A), ru1, ru2}},
        {" DL,DR  ", 1, {0.5f, 0.5f}},
        {" (HL(I),I=1,M+1)", 1, {0.1f, 0.1f, 0.1f}},
        {" (H0(I),I=1,M+1)", 1, {0.12f, 0.14f, 0.12f}},
        {" (HR(I),I=1,M+1)", 1, {0.1f, 0.1f, 0.1f}},
        {" (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)", 2, {1, 0.5f, 0.5f, 1.0f, static_cast<float>(s.YC), kAny}},
        {" ((HH(I,J),J=1,NG),I=1,NTS)", 1, {1.0f, 1.0f}},
        {" ((PAV(I,J),XPAV(I,J),J=1,10),I=1,M+1) ", 30, pav},
        {" ((SIR,SIRC,SARY(I,J),J=1,NG+1),I=1,NTS)", 2,
         {0.008f / 12, 0.008f / 6, 0.8333f * 0.2f, 0.064f + 0.016f / 12, 0.128f, sarY, 0.008f / 12, 0.008f / 6,
          0.8333f * 0.2f}},
        {" ((SC0(K,J),J=1,NG+2),K=1,NTS)", 1, {-1.0f, -0.75f, 0.75f, 1.0f}},
        {" DATA FOR ZELMAT", 0, {}},
        // Node 2, the only computing section: bending and shear halved between the two webs,
        // bimoment shares of opposite sign (levers -0.75 and 0.75 from the shear centre:
        // 0.75 / (2 * 0.75^2)), the torque carried by the cell.
        {" (RMX,RQY,RBI(J),J=1,NG),(RTZ(J),J=1,NG+1)", 2, {0.5f, 0.5f, -2.0f / 3, 0.5f, 0.5f, 2.0f / 3, 0, kAny, 0}},
        {" ((STRESS(I,J),J=1,NG),I=1,3)", 1, {0, 0, 0, 0, 0, 0}},
        // A diaphragm at mid-span (node 2: panel 0.2 m thick and 0.5 m high in a clear bay of
        // 1.3 m, smeared over a spacing of 10 m) and one at the support node 1 (0.3 by 0.6 m).
        {"  HENG GE BAN", 6,
         {2, 2, 1, 0.2f * 0.5f * 1.3f * 26, 0.3f * 0.6f * 1.3f * 26, 0.125f * 0.2f / 10 / 12, 0.008f * 0.5f / 10 / 3,
          0.2f * 0.5f / 10 * 0.83f}},
    };
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(blocks[k].title, expected[k].title);
        EXPECT_EQ(blocks[k].records.size(), expected[k].records) << expected[k].title;
        expect_values(values_of(blocks[k]), expected[k].values, expected[k].title);
    }
    EXPECT_NEAR(values_of(blocks[0])[1], 0.0f, 1.0f);  // the warping constant is written, finite

    // Record layouts: five values of 15 characters, two or four of 13.
    EXPECT_EQ(blocks[0].records[0].size(), 75u);
    EXPECT_EQ(blocks[0].records[1].size(), 15u);
    EXPECT_EQ(blocks[1].records[0].size(), 52u);
    EXPECT_EQ(blocks[8].records[0], "  .250000E+01 -.750000E+00");
    EXPECT_EQ(blocks[9].records[1].size(), 60u);
    // The titles with their trailing blanks, and the keys the other engines search for.
    EXPECT_EQ(blocks[2].title.size(), 8u);
    EXPECT_EQ(blocks[8].title.size(), 39u);
    const std::string& b7 = blocks[6].title;
    for (const char* key : {" (BO,BL,BR,XCC,Y", " (BO,BL,BR,XCC,YCC,YSC(I", " (BO,BL,BR,XCC,YCC,YSC(I),I=",
                            " (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)"})
        EXPECT_EQ(b7.substr(0, std::string(key).size()), key);
    EXPECT_EQ(b7.size(), 34u);
    EXPECT_EQ(blocks[9].title.substr(0, 16), " ((SIR,SIRC,SARY");
    EXPECT_EQ(blocks[9].title.substr(0, 28), " ((SIR,SIRC,SARY(I,J),J=1,NG");
    EXPECT_EQ(blocks[10].title.substr(0, 16), " ((SC0(K,J),J=1,");
    EXPECT_EQ(blocks[10].title.substr(0, 24), " ((SC0(K,J),J=1,NG+2),K=");
    EXPECT_EQ(blocks[11].title.substr(0, 12), " DATA FOR ZE");

    // The largest depth of every section type closes .SE3.
    const std::vector<std::string> se3 = folder.read_lines("project/BX.SE3");
    ASSERT_GE(se3.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(se3.end() - 2, se3.end()),
              (std::vector<std::string>{"  (HMAX(I),I=1,NTS):", "   .1000000E+01"}));
}

TEST(HobRun, SectionReportOfTheBox) {
    ProgramFolder folder;
    const HobRunResult r = run_hob(folder, "box", "BX");
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<std::string> report = folder.read_lines("project/BX.111");
    // Header 13, general data 8 + 5 + 2 + 3 nodes, the section type 42 records; then the
    // split figure, the computing section and the diaphragms.
    ASSERT_GT(report.size(), 73u);
    for (const std::string& line : report) EXPECT_EQ(ftn::width(line), 80u) << line;
    auto text = [&](std::size_t i) { return report[i].substr(0, report[i].find_last_not_of(' ') + 1); };
    EXPECT_EQ(text(9), "                 桥    名  :   示例：单箱单室箱梁  二十米简支");
    EXPECT_EQ(text(10), "                 文 件 名  :   BX  .111");
    EXPECT_EQ(text(14), "   截面类型数 NTS=  1   主梁数 NG=  2");
    EXPECT_EQ(text(29), "       0.100       0.140       0.100       0.300      -0.300");
    EXPECT_EQ(text(33), "   截面类型号  = 1 的整体几何性质:");
    EXPECT_EQ(text(39), "    顶板宽 S1 ( M )=");
    EXPECT_EQ(text(40), "   0.250   1.500   0.250");
    EXPECT_EQ(text(44), "   1.500");  // the bottom-slab width between the webs

    // Shear centre on the axis of the symmetric box; centroid and moments of the outline.
    const Section s = box_outline(1.0);
    char ycc[16];
    std::snprintf(ycc, sizeof ycc, "%12.4f", s.YC);
    EXPECT_EQ(text(57), "   USC ( M )=      0.0000   VSC ( M )=      0.0510");
    EXPECT_EQ(text(60), "   XSC ( M )=      1.0000   YSC ( M )=      0.5265");
    EXPECT_EQ(text(63), std::string("   XCC ( M )=      1.0000   YCC ( M )=") + ycc);
    std::vector<float> moments;
    for (std::size_t i = 68; i <= 72; ++i) moments.push_back(numbers(report[i].substr(report[i].find(")=") + 2)).at(0));
    expect_values(moments, {static_cast<float>(s.A), static_cast<float>(s.IU), static_cast<float>(s.IV),
                            bredt(1.5, 0.8, 0.2, 0.2), kAny},
                  "area group");
}

TEST(HobRun, TheFiveSectionKinds) {
    const Section tee = section_of({{0, 3, 0, 0.2}, {0.6, 0.9, 0.2, 1.2}, {2.1, 2.4, 0.2, 1.2}});
    const Section arc1 = box_outline(1.0), arc2 = box_outline(1.5);
    const Section hollow = section_of({{0, 2, 0, 0.8}, {0.5, 1.5, 0.2, 0.6, -1}});
    auto f = [](double v) { return static_cast<float>(v); };
    struct Case {
        const char* fixture;
        const char* main;
        int M, NTS, NG, NG_read;
        std::vector<float> b1, b2, b7, b8, b11, hmax;
    };
    for (const Case& c : std::vector<Case>{
             // Two webs without a cell: the torsion constant is the sum of b t^3 / 3. Model 1
             // temperature: 20 degrees down to 0.1 m, 0 at 0.2 m; strain 9*alpha/A and
             // curvature alpha*2.9/IU from the integrals of b*T and b*T*(y - 0.4).
             {"tbeam", "TB", 3, 1, 2, 2,
              {f(3 * 0.008 / 3 + 2 * 1.1 * 0.027 / 3), kAny, 1.5f, f(tee.A), f(tee.IV), 3.0f},
              {f(9e-5 / tee.A), f(-4.5e-5 / tee.A), f(tee.IU / 2.9e-5), f(-2 * tee.IU / 2.9e-5)},
              {0, 0.75f, 1.5f, 1.5f, f(tee.YC), kAny},
              {1.2f, 1.2f},
              {-1.5f, -0.75f, 0.75f, 1.5f},
              {1.2f}},
             // The solid slab: sum of b t^3 / 3 over the pieces, shear centre at the centroid,
             // the warping constant ((B-t)/(B+t)*B*t)^2*t/24 with t = 0.3, B = 2.4. Model 2
             // temperature: the curve 25, 6.7, 0 at 0, 0.1, 0.4 m over a 3 m width.
             {"slab", "SL", 2, 1, 2, 2,
              {0.216f, f(std::pow(2.1 / 2.7 * 2.4 * 0.3, 2) * 0.3 / 24), 1.5f, 1.8f, 1.35f, 3.0f},
              {f(3 * (0.1 * 31.7 / 2 + 0.3 * 6.7 / 2) * 1e-5 / 1.8), f(-3 * 0.4 * 12.5 / 2 * 1e-5 / 1.8),
               f(0.054 / 1.536e-5), f(-0.054 / 1.25e-5)},
              {0, 1.5f, 1.5f, 1.5f, 0.3f, 0.3f},
              {0.6f, 0.6f},
              {-3, -2, -1, 0},
              {0.6f}},
             // One slab with one hole counts two girders; one cell 1.5 m by 0.6 m.
             {"hollow", "HL", 4, 1, 2, 1,
              {bredt(1.5, 0.6, 0.2, 0.25), kAny, 1.0f, f(hollow.A), f(hollow.IV), 2.5f},
              {kAny, kAny, kAny, kAny},
              {1, 1.0f, 1.0f, 1.0f, f(hollow.YC), kAny},
              {0.8f, 0.8f},
              {-1, -0.75f, 0.75f, 1},
              {0.8f}},
             // Two section types of one symmetric cell each under a crowned deck; the cells
             // are read as ten points of records of twelve.
             {"arc", "AR", 2, 2, 2, 2,
              {bredt(1.5, 0.8, 0.2, 0.2), kAny, 1.0f, f(arc1.A), f(arc1.IV), 2.0f, bredt(1.5, 1.3, 0.2, 0.2), kAny, 1.0f,
               f(arc2.A), f(arc2.IV), 2.0f},
              {kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny},
              {1, 1, 1, 1, f(arc1.YC), kAny, 1, 1, 1, 1, f(arc2.YC), kAny},
              {1.0f, 1.0f, 1.5f, 1.5f},
              {-1, -0.75f, 0.75f, 1, -1, -0.75f, 0.75f, 1},
              {1.0f, 1.5f}},
         }) {
        SCOPED_TRACE(c.fixture);
        ProgramFolder folder;
        const HobRunResult r = run_hob(folder, c.fixture, c.main);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(r.log.back(), " Stop - Program terminated");
        EXPECT_NE(std::find(r.log.begin(), r.log.end(),
                            " NTS,NG=" + std::string(11, ' ') + std::to_string(c.NTS) + std::string(11, ' ') +
                                std::to_string(c.NG_read)),
                  r.log.end());
        const std::string main(c.main);
        const std::vector<std::string> report = folder.read_lines("project/" + main + ".111");
        ASSERT_GT(report.size(), 14u);
        EXPECT_EQ(report[14].rfind("   截面类型数 NTS=  " + std::to_string(c.NTS) + "   主梁数 NG=  " + std::to_string(c.NG), 0),
                  0u);

        const std::vector<Block> blocks = blocks_of(folder.read_lines("project/" + main + ".SE1"));
        ASSERT_GT(blocks.size(), 12u);
        EXPECT_EQ(blocks[11].title, " DATA FOR ZELMAT");
        auto records = [](int n) { return static_cast<std::size_t>((n + 4) / 5); };
        const std::vector<std::size_t> counts{
            records(6 * c.NTS), static_cast<std::size_t>(c.NTS), 1, records(c.M + 1), records(c.M + 1),
            records(c.M + 1), records(6 * c.NTS), records(c.NG * c.NTS), static_cast<std::size_t>(10 * (c.M + 1)),
            c.NTS * records(3 * (c.NG + 1)), records((c.NG + 2) * c.NTS), 0};
        for (std::size_t k = 0; k < counts.size(); ++k) EXPECT_EQ(blocks[k].records.size(), counts[k]) << blocks[k].title;
        expect_values(values_of(blocks[0]), c.b1, "IDD block");
        expect_values(values_of(blocks[1]), c.b2, "EPS0 block");
        expect_values(values_of(blocks[6]), c.b7, "BO block");
        expect_values(values_of(blocks[7]), c.b8, "HH block");
        expect_values(values_of(blocks[10]), c.b11, "SC0 block");
        const std::vector<std::string> se3 = folder.read_lines("project/" + main + ".SE3");
        ASSERT_GT(se3.size(), 2u);
        EXPECT_EQ(se3[se3.size() - 2], "  (HMAX(I),I=1,NTS):");
        expect_values(numbers(se3.back()), c.hmax, "HMAX");
    }
}

// The per-node groups that follow a title line starting with `key`: the values of the next
// `records` lines after each.
std::vector<std::vector<float>> groups_after(const std::vector<std::string>& lines, const std::string& key,
                                             std::size_t records) {
    std::vector<std::vector<float>> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(key, 0) != 0) continue;
        std::vector<float> v;
        for (std::size_t k = i + 1; k <= i + records && k < lines.size(); ++k)
            for (float x : numbers(lines[k])) v.push_back(x);
        out.push_back(v);
    }
    return out;
}

float sum_of(const std::vector<float>& v, std::size_t from, std::size_t step) {
    float s = 0;
    for (std::size_t i = from; i < v.size(); i += step) s += v[i];
    return s;
}

TEST(HobRun, GirderResultsOfEveryKind) {
    struct Case {
        const char* fixture;
        const char* main;
        int M, NG, computing;
        bool straight, precast;
        float precast_area, DG;
        std::function<void(const std::string&, std::string&)> edit = {};
    };
    for (const Case& c : std::vector<Case>{
             {"box", "BX", 2, 2, 1, true, false, 0, 26},
             {"slab", "SL", 2, 2, 1, true, false, 0, 25},
             {"tbeam", "TB", 3, 2, 2, false, true, 1.3f * 0.2f + 0.3f * 1.0f, 25},
             // Cast in place: no precast areas, the girders keep their own areas.
             {"tbeam", "TB", 3, 2, 2, false, false, 0, 25,
              [](const std::string& name, std::string& text) {
                  if (name == "TB.002") text.replace(text.find("(1):\n0"), 6, "(1):\n1");
              }},
             {"hollow", "HL", 4, 2, 2, false, false, 0, 26},
             {"arc", "AR", 2, 2, 1, false, false, 0, 26},
         }) {
        SCOPED_TRACE(c.fixture);
        ProgramFolder folder;
        const HobRunResult r = run_hob(folder, c.fixture, c.main, c.edit);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(r.log.back(), " Stop - Program terminated");
        const std::string main = std::string("project/") + c.main;
        for (const char* ext : {".SE1", ".SE3", ".SE4", ".SE5", ".SE6", ".PDA", ".111"})
            EXPECT_TRUE(fs::exists(folder.project() + "/" + c.main + ext)) << ext;
        const std::size_t nodes = static_cast<std::size_t>(c.M + 1);

        // .SE3: one group a node, found by the keys of its readers.
        const std::vector<std::string> se3 = folder.read_lines(main + ".SE3");
        const auto ph = groups_after(se3, " PH,EPH,SIUU FOR", 1);
        ASSERT_EQ(ph.size(), nodes);
        const auto props = groups_after(se3, " (GIU(J),GID(J),", static_cast<std::size_t>(c.NG));
        ASSERT_EQ(props.size(), nodes);
        EXPECT_EQ(groups_after(se3, " (GIU(J),GID", 0).size(), nodes);

        // The deck loads of every node (.SE1) and the area of the section type.
        const std::vector<Block> blocks = blocks_of(folder.read_lines(main + ".SE1"));
        const std::vector<float> pav = values_of(blocks.at(8)), types = values_of(blocks.at(0));
        const std::vector<std::string> pda = folder.read_lines(main + ".PDA");
        const auto second = groups_after(pda, "  SECOND DEAD LO", static_cast<std::size_t>(c.NG));
        ASSERT_EQ(second.size(), nodes);
        EXPECT_EQ(groups_after(pda, " THETA--主座标轴", 1).size(), nodes);
        for (std::size_t I = 0; I < nodes; ++I) {
            float loads = 0;
            for (std::size_t k = 0; k < 10; ++k) loads += pav.at(20 * I + 2 * k);
            // Each girder's share of the ten deck loads: together exactly the ten.
            EXPECT_NEAR(sum_of(second[I], 0, 2), loads, 1e-4f * loads) << "node " << I + 1;
            // A straight girder line (radius 999970 m): the section's own weight and the deck loads.
            if (c.straight) {
                EXPECT_NEAR(ph[I].at(0), types.at(3) * c.DG + loads, 1e-5f * ph[I].at(0)) << "node " << I + 1;
            }
            if (c.precast) {
                for (int J = 0; J < c.NG; ++J) EXPECT_NEAR(props[I].at(4 * J + 2), c.precast_area, 1e-5);
            }
        }
        // The core points lie either side of each girder's axis, the upper above and the lower
        // below it (depths from the top along V); for the arc-bottom box too, whose girders
        // reach down to the deepest point of their bottom slab.
        const auto VCI = groups_after(pda, " (VCI(I),I=1,NG)", 1), KT = groups_after(pda, " KT---", 1),
                   KB = groups_after(pda, " KB---", 1);
        ASSERT_EQ(KT.size(), nodes);
        for (std::size_t I = 0; I < nodes; ++I)
            for (std::size_t J = 0; J < static_cast<std::size_t>(c.NG); ++J) {
                EXPECT_LT(KT[I].at(J), VCI[I].at(J)) << "node " << I + 1 << " girder " << J + 1;
                EXPECT_GT(KB[I].at(J), VCI[I].at(J)) << "node " << I + 1 << " girder " << J + 1;
            }
        for (const std::string& line : pda) EXPECT_EQ(ftn::width(line), 80u) << line;
        EXPECT_NE(std::find_if(pda.begin(), pda.end(),
                               [](const std::string& l) { return l.rfind("  SECOND DEAD LOAD PV,PVT FOR EACH GIRGER", 0) == 0; }),
                  pda.end());
        // The diaphragm header, with or without diaphragms.
        EXPECT_EQ(std::count_if(pda.begin(), pda.end(),
                                [](const std::string& l) { return l.substr(0, 16) == "  HENG GE BAN   "; }),
                  1);

        // Shares of every computing section: bending and (but for the slab) shear sum to 1.
        std::size_t shares = 0;
        for (const Block& b : blocks) {
            if (b.title != " (RMX,RQY,RBI(J),J=1,NG),(RTZ(J),J=1,NG+1)") continue;
            ++shares;
            const std::vector<float> v = values_of(b);
            ASSERT_EQ(v.size(), static_cast<std::size_t>(4 * c.NG + 1));
            const std::vector<float> girders(v.begin(), v.begin() + 3 * c.NG);
            EXPECT_NEAR(sum_of(girders, 0, 3), 1.0f, 1e-5);
            if (std::string(c.fixture) != "slab") {
                EXPECT_NEAR(sum_of(girders, 1, 3), 1.0f, 1e-5);
            }
        }
        EXPECT_EQ(shares, static_cast<std::size_t>(c.computing));

        // .SE6 only for precast T girders: one group a node.
        const std::vector<std::string> se6 = folder.read_lines(main + ".SE6");
        EXPECT_EQ(groups_after(se6, " 预制 T 梁截面积  截面类型号=", 1).size(), c.precast ? nodes : 0u);
        EXPECT_EQ(se6.size(), c.precast ? 2 * nodes : 0u);

        // The report: the split figure once, a girder table for every computing section.
        const std::vector<std::string> report = folder.read_lines(main + ".111");
        auto count = [&](const std::string& start) {
            return std::count_if(report.begin(), report.end(),
                                 [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        };
        EXPECT_EQ(count("        对于 UUG VVG 的点号"), 1);
        EXPECT_EQ(count("  截面号 ="), c.computing);
        EXPECT_EQ(count("    主梁 "), c.computing * c.NG);
        EXPECT_EQ(count("    考虑有"), c.computing);
        for (const std::string& line : report) EXPECT_EQ(ftn::width(line), 80u) << line;
    }
}

TEST(HobRun, RunsThatCannotGoOnSayWhyAndWriteNoStopLine) {
    struct Case {
        const char* name;
        std::function<void(const std::string&, std::string&)> edit;
        int status;
        std::vector<std::string> log_starts;  // the last lines of the log begin so
        const char* err;
    };
    auto replace = [](const char* file, std::string from, std::string to) {
        return [=](const std::string& name, std::string& text) {
            if (name == file) text.replace(text.find(from), from.size(), to);
        };
    };
    for (const Case& c : std::vector<Case>{
             // Webs of no height leave a cell of no area: the cell system has a zero column.
             {"zero column", replace("BX.002", "竖直高：\n0.8 0.8", "竖直高：\n0 0"), 4444 % 256,
              {"BAMX=A(  2 .  2 )=   .00000000E+00 <    .10000000E-10  in column  2", "", "", "A=", "A="},
              "STOP 4444"},
             // A plate of a closed bay without thickness: the bay's shear flow cannot go round it.
             {"web of no thickness", replace("BX.002", "腹板厚：\n0.2 0.2", "腹板厚：\n0.2 0"), 1,
              {" 截面类型1 的闭合箱室1 的腹板厚 TW(2)=      0.0000 应大于 0, 请检查截面数据 *.002"}, ""},
             {"top slab of no thickness", replace("BX.002", "顶板厚：\n0.2 0.2 0.2", "顶板厚：\n0.2 0 0.2"), 1,
              {" 截面类型1 的闭合箱室1 的顶板厚 T1(2)=      0.0000 应大于 0, 请检查截面数据 *.002"}, ""},
             {"no plate has a thickness",
              replace("BX.002", "顶板厚：\n0.2 0.2 0.2\n1 个底板厚：\n0.2\n2 个腹板竖直高：\n0.8 0.8\n2 个腹板水平投影：\n0 0\n2 个腹板厚：\n0.2 0.2",
                      "顶板厚：\n0 0 0\n1 个底板厚：\n0\n2 个腹板竖直高：\n0.8 0.8\n2 个腹板水平投影：\n0 0\n2 个腹板厚：\n0 0"),
              1,
              {" 截面类型1 的板件面积之和为 0, 请检查截面数据 *.002"}, ""},
             {"unknown section kind", replace("BX.002", "BOX", "B0X"), 1,
              {" 截面种类应为 BOX, QAR, HOL, PLA 或 TTT, 请检查截面数据 *.002 的第 1 行"}, ""},
             // An outline point no bridge has, and an outline that encloses nothing.
             {"outline point far off", replace("BX.002", "0 0 0.15 0.15 1.85 1.85 2 2 0", "0 0 0.15 0.15 1.85 1.85 2 2E29 0"),
              1, {" 截面外轮廓的节点8 的坐标 X=   .200000E+30 Y=   .000000E+00 超出 ±10000 M, 请检查截面数据 *.002"}, ""},
             {"outline of no area",
              [](const std::string& name, std::string& text) {
                  if (name != "BX.002") return;
                  for (auto [from, to] : {std::pair<std::string, std::string>{"0 0.2 0.2 1.0 1.0 0.2 0.2 0 0",
                                                                              "0 0 0 0 0 0 0 0 0"},
                                          {"0.2 0.2 0.2 0.8 0.8 0.8 0.8 0.2 0.2 0.2",
                                           "0.2 0.2 0.2 0.2 0.2 0.2 0.2 0.2 0.2 0.2"}})
                      text.replace(text.find(from), from.size(), to);
              },
              1, {" 截面外轮廓所围面积为 0, 请检查截面数据 *.002"}, ""},
             {"curve model 7", replace("BX.0AA", "竖向温度曲线模型：\n0", "竖向温度曲线模型：\n7"), 1,
              {" 竖向温度曲线模型 KTMOD=           7  只能为 0, 1, 2 或 3, 程序无法继续"}, "STOP 1"},
             // A run-time error is told at the end of the log as well.
             {"no cross slopes", replace("BX.0A3", "IILS:", "SLOPES:"), 2,
              {" ALPHAT,WIND,AH,FC=", " run-time error: end of file on unit"}, "IILS"},
             // The slab lines of node 3 are missing: the run ends there, after the end of .GRD.
             {"short slab line file",
              [](const std::string& name, std::string& text) {
                  if (name == "BX.GRD") text.erase(text.rfind("--------------------- 截面号"));
              },
              2, {}, ""},
         }) {
        ProgramFolder folder;
        const HobRunResult r = run_hob(folder, "box", "BX", c.edit);
        EXPECT_EQ(r.result.status, c.status) << c.name << ": " << r.result.err;
        EXPECT_NE(r.result.err.find(c.err), std::string::npos) << c.name << ": " << r.result.err;
        ASSERT_GE(r.log.size(), c.log_starts.size()) << c.name;
        for (std::size_t i = 0; i < c.log_starts.size(); ++i) {
            const std::string& line = r.log[r.log.size() - c.log_starts.size() + i];
            EXPECT_EQ(line.substr(0, c.log_starts[i].size()), c.log_starts[i]) << c.name;
        }
        for (const std::string& line : r.log) EXPECT_EQ(line.find("Stop - Program terminated"), std::string::npos);
    }
}

// The programs of the suite read no test switch: hob run with the failure switches that the
// engines built for the tests take from their environment (fail at the first record of the
// results and at the first point of the commit, by a kill, keeping the part files) writes every
// file byte for byte as a run without them, its log with the stop line too.
TEST(HobRun, TestSwitchesInTheEnvironmentChangeNothing) {
    // The files of the project folder with their bytes, the folder's own path taken out.
    const auto project_files = [](const ProgramFolder& folder) {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.project())) {
            std::string bytes = files::read_file(entry.path().string());
            for (std::size_t at; (at = bytes.find(folder.path())) != std::string::npos;)
                bytes.replace(at, folder.path().size(), "$PROG");
            found[entry.path().filename().string()] = bytes;
        }
        return found;
    };
    ProgramFolder plain, switched;
    ASSERT_EQ(run_hob(plain, "box", "BX").result.status, 0);
    const std::string kill = std::to_string(SIGKILL);
    const std::pair<const char*, const char*> switches[] = {{"ENGINE_FAIL_AFTER_RECORDS", "1"},
                                                             {"ENGINE_FAIL_AT_COMMIT", "1"},
                                                             {"ENGINE_FAIL_SIGNAL", kill.c_str()},
                                                             {"ENGINE_KEEP_FAILED_RESULTS", "1"}};
    for (const auto& [name, value] : switches) ::setenv(name, value, 1);
    const HobRunResult r = run_hob(switched, "box", "BX");
    for (const auto& [name, value] : switches) ::unsetenv(name);
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    EXPECT_EQ(project_files(switched), project_files(plain));
}

}  // namespace
