// wul run as the service-load chain runs it, after hob and tuz, with every reader's view of
// what it wrote and the distribution and envelope engines run on it; the placing along a
// two-span girder against a placing by hand on the closed-form influence lines; the
// transverse shares.
#include "outside/live_loading/live_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engines/shared/transverse_placing.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/textfile.h"
#include "structure_input/live_load/live_load_file.h"

namespace fs = std::filesystem;

namespace {

using process::testing::ProgramFolder;
using namespace wul;

const std::string kStop = " Stop - Program terminated";

// ---- projects ------------------------------------------------------------------------------

// A pier element file with one column under each input support node, bearings either side of
// the pier centre.
std::string pier_file(const std::vector<int>& nodes) {
    std::ostringstream out;
    out << "\n##########  墩台身各竖向单元几何数据 ############\n40 3.25E7 1.3E7\n";
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        out << "\n\n墩台 " << k + 1 << " ------------------------------\n"
            << nodes[k] << " 1.0\n1\n 各柱相对墩中心偏心:\n0\n4\n 单元高 柱面积 剪切面积\n 惯矩\n ----\n";
        for (int i = 0; i < 4; ++i) out << "1.5 3.0 2.5 1.2 0.8 1.5\n";
        out << "2 0\n 支座截面号 偏心 刚度\n ----\n";
        for (float e : {-1.0f, 1.0f}) out << nodes[k] << " " << e << " 2E5 3E5 4E6 1E6 0 5E5\n";
    }
    return out.str();
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
std::string join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// A project for the chain: the files it starts from, whether hob runs on it, and how many of
// the engines after wul (mef, then ry5) run on it.
struct Fixture {
    std::string name, stem;
    std::function<void(ProgramFolder&)> write;
    bool hob = true;
    int followers = 2;
};

// A fixture of hob, with the pier element file for its input supports and its .0AA changed.
std::function<void(ProgramFolder&)> hob_fixture(const std::string& folder_name, const std::string& stem,
                                                const std::vector<int>& piers,
                                                std::function<void(std::vector<std::string>&)> edit = {}) {
    return [=](ProgramFolder& folder) {
        for (const auto& entry :
             fs::directory_iterator(std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/" + folder_name)) {
            std::string s = files::read_file(entry.path().string());
            if (entry.path().extension() == ".0AA" && edit) {
                auto lines = split_lines(s);
                edit(lines);
                s = join(lines);
            }
            folder.write_text("project/" + entry.path().filename().string(), s);
        }
        folder.write_text("project/" + stem + ".001", pier_file(piers));
    };
}

template <class T>
std::string spaced(const std::vector<T>& values) {
    std::ostringstream out;
    for (const T& v : values) out << v << " ";
    return out.str();
}

// The live load file of the project, which the distribution engine reads: vehicle class LD1
// on two lanes, a crowd of 3 kN/m², the special vehicle when given.
void write_live_load(ProgramFolder& folder, const std::string& stem, int16_t LD1,
                     const std::function<void(live_load::LiveLoad&)>& special = {}, int16_t design_code = 0) {
    live_load::LiveLoad load;
    load.LD1 = LD1, load.KQI = 2, load.VEL = 60, load.QREN = 3, load.Importance = 1, load.LD1_zd = 1;
    load.DesignCode = design_code;
    if (special) load.LD3 = 1, special(load);
    live_load::force_written_values(load);
    vb::TextFiles out;
    out.open(folder.project() + "/" + stem + ".0A7", vb::OpenMode::Output, 22);
    live_load::write_0A7(out, 22, load);
    out.close(22);
}

// A straight girder of two 18 m spans and 2 m elements with the middle pier on two supports
// 2 m apart, written in the layouts of the structure input and of hob: one section type of two
// girders, each carrying half of the moment and shear, the torque in the cell.
void two_support_girder(ProgramFolder& folder) {
    const int M = 20;
    std::ostringstream a;
    a << "两跨连续梁  中墩双支座\n" << M << "\n3\n2\n4\n3\n1\n2\n\n3\n1.0\n0\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n"
      << "10\n0.95\n\nisup:\n1 11 21 \n\nisup_2:\n1 10 12 21 \n\nisup_1:\n1 2 2 3 \n\nKTS:\n"
      << spaced(std::vector<int>(M + 1, 1)) << "\n\nRR0:\n" << spaced(std::vector<int>(M + 1, 999970)) << "\n\nLL:\n"
      << spaced(std::vector<int>(M, 2)) << "\n\nSpan:\n20 20 \n\nSpan_2:\n18 2 18 \n\n各墩台沉降组合的情况数:\n1\n第 1 种沉降组合:\n"
      << "0 0.01 0\n\n程序认为各墩台沉降组合的情况数:\n1\n第 1 种沉降组合:\n0 0.01 0.01 0\n\n50 3E7 1.2E7\n 容重\n24\n26\n"
      << "桥面永久性集中力个数：\n0\n";
    folder.write_text("project/TS.0AA", a.str());
    folder.write_text("project/TS.0A4", "BOX SECTION TYPE\n");
    std::ostringstream se1;
    se1 << " (IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)\n3 0 0 6 20 0\n temperature\n0 0 1E15 1E15\n"
        << " (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)\n1 4 4 0.5 0.6 0.7\n ((SC0(K,J),J=1,NG+2),K=1,NTS)\n-5 -1.5 2.5 5\n"
        << "  HENG GE BAN\n0\n\n\n DL,DR  \n1.0 1.0\n DATA FOR ZELMAT\n";
    for (int n = 2; n <= M; ++n)
        if (n != 10 && n != 12 && n != 21)
            se1 << " (RMX,RQY,RBI(J),J=1,NG),(RTZ(J),J=1,NG+1)\n0.5 0.5 -1 0.5 0.5 1 0 0.1 0\n";
    folder.write_text("project/TS.SE1", se1.str());
    std::ostringstream se3;
    for (int i = 1; i <= M + 1; ++i)
        se3 << " PH,EPH,SIUU FOR NODE " << i << "\n100 0 2\n (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG) OF ALL SECT.\n"
            << "1 1 2.5 1\n1 1 3.5 1\n";
    se3 << "  (HMAX(I),I=1,NTS):\n  1.5\n";
    folder.write_text("project/TS.SE3", se3.str());
    std::ostringstream p;
    p << "\n##########  墩台身各竖向单元几何数据 ############\n40 3E7 1.2E7\n";
    for (int node : {1, 11, 21})
        p << "\n\n墩台 " << (node + 9) / 10 << " ----\n" << node << " 0\n1\n 偏心:\n0\n1\n h\n A\n --\n"
          << "0.5 1E4 1E4 1E4 1E4 1E4\n1 0\n 支座\n --\n" << node << " 0 -1 -1 -1 -1 0 -1\n";
    folder.write_text("project/TS.001", p.str());
    write_live_load(folder, "TS", 3);
}

struct WulRun {
    std::unique_ptr<ProgramFolder> folder;
    std::string stem;
    process::testing::RunResult hob, tuz, wul, mef, ry5;
    std::vector<std::string> log, mef_log, ry5_log;
    std::string file(const std::string& ext) const { return folder->project() + "/" + stem + ext; }
};

WulRun run_chain(const Fixture& f) {
    WulRun r;
    r.folder = std::make_unique<ProgramFolder>();
    r.stem = f.stem;
    ProgramFolder& folder = *r.folder;
    f.write(folder);
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry(f.stem, "示例", folder.project())}));
    if (f.hob) r.hob = folder.run(folder.copy_program("hob"));
    r.tuz = folder.run(folder.copy_program("tuz"));
    r.wul = folder.run(folder.copy_program("wul"));
    r.log = folder.read_lines("project/WUL.DAT");
    // The engines that follow in the chain read .LD1, .LD2, .TR2 and .TR1 as they stand.
    if (f.followers >= 1) {
        r.mef = folder.run(folder.copy_program("mef"));
        r.mef_log = folder.read_lines("project/MEF.DAT");
    }
    if (f.followers >= 2) {
        r.ry5 = folder.run(folder.copy_program("ry5"));
        r.ry5_log = folder.read_lines("project/RY5.DAT");
    }
    return r;
}

// The box with a special vehicle: in .0AA three axles on two wheel lines 1.8 m apart; the
// live load file .0A7, which the distribution engine reads after .LD1 and which wul follows,
// has two axles of 300 kN 1.4 m apart on three wheel lines.
void box(ProgramFolder& folder) {
    hob_fixture("box", "BX", {1, 3})(folder);
    write_live_load(folder, "BX", 1);
}

// The hollow slab, with the list of the girders that stand for the others.
void hollow_slab(ProgramFolder& folder) {
    hob_fixture("hollow", "HL", {1, 3, 5})(folder);
    const std::string a4 = files::read_file(std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/hollow/HL.0A4");
    folder.write_text("project/HL.0A4", a4 + " 代表梁号\n1 2 1 2 1 2\n");
    write_live_load(folder, "HL", 1);
}

void special_vehicle(ProgramFolder& folder) {
    hob_fixture("box", "BX", {1, 3}, [](std::vector<std::string>& l) {
        l[14] = "1";
        l.insert(l.begin() + 26, {"特种车辆的顺桥向轴数", "3", "轴距", "1.4 7", "轴重", "60 120 120",
                                  "特种车辆的横桥向轮数", "2", "特种车辆的横向间距", "1.8", ""});
    })(folder);
    write_live_load(folder, "BX", 1, [](live_load::LiveLoad& load) {
        load.WagonAxles = 2, load.WagonAxleSpacing(1) = 1.4, load.WagonAxleLoad(1) = load.WagonAxleLoad(2) = 300;
        load.WagonWheels = 3, load.WagonWheelSpacing(1) = 0.9, load.WagonWheelSpacing(2) = 0.9;
    });
}
const Fixture kBox{"box", "BX", box};
// One slab of two girders cannot give the six different girders of a hollow slab's list that
// the envelope engine counts on: only mef follows.
const Fixture kHollow{"hollow slab", "HL", hollow_slab, true, 1};
// The box's carriageway of 1 m holds no special vehicle, which mef does not place: no engine
// follows.
const Fixture kSpecial{"special vehicle", "BX", special_vehicle, true, 0};
// Written without hob: its .SE1 holds only what tuz and wul read, so no engine follows.
const Fixture kTwoSupports{"pier with two supports", "TS", two_support_girder, false, 0};

// ---- the readers' views, with the runtime the engines use ------------------------------------

constexpr int kUnit = 13;

struct Head {
    std::string title;
    int32_t M = 0, NS = 0, NS_2 = 0, NI = 0, NSPAN = 0, NSPAN_2 = 0, NTS = 0, NG = 0;
    int32_t LD1 = 0, LD2 = 0, KQI = 0, LD3 = 0;
    float IMPORTANCE = 0, QREN = 0;
    std::vector<float> t;
    int32_t NWH = 0;
    std::vector<float> spacing, loads, wheel_spacing;  // the special vehicle
    std::vector<int32_t> KTS, INF, INS;
    std::vector<float> VSH, RPIER;
};

template <class T>
std::vector<T> list(int n) {
    std::vector<T> v(static_cast<std::size_t>(std::max(n, 0)));
    ftn::read_list(kUnit, v);
    return v;
}
void skip(int n = 1) {
    for (int i = 0; i < n; ++i) ftn::read_list(kUnit);
}
// The end of the file: one more record read is an end-of-file error.
bool at_end() {
    try {
        std::string s;
        ftn::read(kUnit, "(A1)", s);
        return false;
    } catch (const ftn::RuntimeError&) {
        return true;
    }
}

// The head as the pier summary reads it, which takes every table of the head.
Head read_head(const std::string& name) {
    ftn::open(kUnit, name, ftn::Status::Old);
    Head h;
    ftn::read(kUnit, "(1A48)", h.title);
    skip();
    ftn::read_list(kUnit, h.M, h.NS, h.NS_2, h.NI, h.NSPAN, h.NSPAN_2, h.NTS, h.NG);
    skip();
    ftn::read_list(kUnit, h.LD1, h.IMPORTANCE, h.LD2, h.KQI, h.QREN, h.LD3);
    skip();
    h.t = list<float>(10);
    if (h.LD3 == 1) {
        int32_t n = 0;
        skip(), ftn::read_list(kUnit, n), skip(), h.spacing = list<float>(n - 1), skip(), h.loads = list<float>(n), skip();
        ftn::read_list(kUnit, h.NWH), skip(), h.wheel_spacing = list<float>(h.NWH - 1);
    }
    skip(), list<int32_t>(h.NS);
    skip(), list<int32_t>(h.NS_2);
    skip(), list<int32_t>(h.NS_2);
    skip(), list<int32_t>(h.NS);
    skip(), h.RPIER = list<float>(5 * h.NS_2);
    skip(), h.KTS.resize(static_cast<std::size_t>(h.M + 1)), ftn::read(kUnit, "(10I6)", h.KTS);
    skip(), h.INS.resize(static_cast<std::size_t>(2 * h.NS_2)), ftn::read(kUnit, "(10I6)", h.INS);
    skip(), h.INF.resize(static_cast<std::size_t>(2 * h.NI)), ftn::read(kUnit, "(10I6)", h.INF);
    skip(), list<float>(h.NSPAN);
    skip(), list<float>(h.NSPAN_2);
    skip(), list<float>(6);
    skip(), list<int32_t>(h.NI);
    skip(), list<float>(2 * h.NI);
    skip(), h.VSH = list<float>(3 * h.NS_2);
    skip(), list<float>(2 * (h.NSPAN_2 + h.NS_2));
    skip(), list<float>(2 * h.NSPAN_2);
    skip(), list<float>(h.NSPAN_2);
    return h;
}

std::vector<double> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> out;
    for (std::string w; in >> w;) {
        try {
            out.push_back(std::stod(w));
        } catch (...) {
        }
    }
    return out;
}

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a);
}

// The computing sections of .IN1: NI and the table INF by node and by span.
std::vector<int32_t> in1_sections(const std::string& name) {
    ftn::open(kUnit, name, ftn::Status::Old);
    ftn::scan_key(kUnit, 3, " NI");
    int32_t NI = 0;
    ftn::read(kUnit, "(10I6)", NI);
    skip();
    std::vector<int32_t> INF(static_cast<std::size_t>(2 * NI));
    ftn::read(kUnit, "(10I6)", INF);
    ftn::close(kUnit);
    return INF;
}

void pier_file_readers(const WulRun& r, const Head& h);

void every_reader(const WulRun& r) {
    ftn::close_all();
    const std::string LD1 = r.file(".LD1");
    // The pier summary: the whole file, record by record, to its end.
    Head h = read_head(LD1);
    const int listed = 2 * h.NS_2 - 1;
    const int loads = h.LD3 == 1 ? 4 : 3;
    for (int u = 0; u < h.NS * loads; ++u) skip(2), list<float>(48);
    for (int I = 0; I < h.NI; ++I) {
        skip(), list<float>(8), skip();
        for (int l = 0; l < loads; ++l) list<float>(36);
    }
    for (int i = 0; i < listed * 3; ++i) skip(), list<float>(12);
    EXPECT_TRUE(at_end()) << "records after the deflection blocks";
    ftn::close(kUnit);
    EXPECT_GE(h.title.size(), 48u);
    if (h.LD3 == 1) {
        EXPECT_EQ(h.spacing, std::vector<float>{1.4f});
        EXPECT_EQ(h.loads, (std::vector<float>{300, 300}));
        EXPECT_EQ(h.wheel_spacing, (std::vector<float>{0.9f, 0.9f}));
    }
    EXPECT_NE(h.t[9], 0) << "deflection divisor";

    // The same structure as the project: .0AA counts, the girders of .SE1, the sections of .IN1.
    engine::GeneralData g;
    ftn::open(kUnit, r.file(".0AA"), ftn::Status::Old);
    skip();
    engine::read_general_values(kUnit, g);
    ftn::close(kUnit);
    EXPECT_EQ(h.M, g.M);
    EXPECT_EQ(h.NS, g.NS);
    EXPECT_EQ(h.NS_2, g.NS_2);
    EXPECT_EQ(h.NSPAN_2, g.NSPAN_2);
    EXPECT_EQ(h.LD3, g.LD3);
    EXPECT_FLOAT_EQ(h.t[1], g.TCON);
    EXPECT_FLOAT_EQ(h.t[2], g.THIGH);
    EXPECT_FLOAT_EQ(h.t[3], g.TLOW);
    const std::vector<int32_t> INF = in1_sections(r.file(".IN1"));
    ASSERT_EQ(INF.size(), static_cast<std::size_t>(2 * h.NI));
    for (int I = 0; I < h.NI; ++I) {
        EXPECT_EQ(h.INF[static_cast<std::size_t>(2 * I)], INF[static_cast<std::size_t>(I)]);
        EXPECT_EQ(h.INF[static_cast<std::size_t>(2 * I + 1)], INF[static_cast<std::size_t>(h.NI + I)]);
    }
    for (int s = 0; s < h.NS_2; ++s) EXPECT_EQ(h.INS[static_cast<std::size_t>(2 * s + 1)], s + 1);
    // The girders of .SE1: for a hollow slab NG of .0AA times the holes per slab plus one.
    const auto a4 = r.folder->read_lines("project/" + r.stem + ".0A4");
    const int slabs = a4.at(0).rfind("HOL", 0) == 0 ? static_cast<int>(numbers(a4.at(2)).at(1)) + 1 : 1;
    EXPECT_EQ(h.NG, g.NG * slabs);

    // The envelope engine: NI, the keyed section list and support values.
    ftn::open(kUnit, LD1, ftn::Status::Old);
    skip(2);
    int32_t c[4];
    ftn::read_list(kUnit, c[0], c[1], c[2], c[3]);
    EXPECT_EQ(c[3], h.NI);
    ftn::scan_key(kUnit, 16, " ((INF(I,J),J=1,");
    EXPECT_EQ(list<int32_t>(2 * h.NI), h.INF);
    ftn::scan_key(kUnit, 16, " (VSH(I),MSH(I),");
    EXPECT_EQ(list<float>(3 * h.NS_2), h.VSH);
    ftn::close(kUnit);
    // The influence-line drawing and the stage-end envelope: supports, then sections.
    ftn::open(kUnit, LD1, ftn::Status::Old);
    skip(2), list<int32_t>(4);
    ftn::scan_key(kUnit, 16, " ((INS(I,J),J=1,");
    EXPECT_EQ(list<int32_t>(2 * h.NS_2), h.INS);
    skip();
    EXPECT_EQ(list<int32_t>(2 * h.NI), h.INF);
    ftn::scan_key(kUnit, 16, " (VSH(I),MSH(I),");
    list<float>(3 * h.NS_2);
    ftn::close(kUnit);
    // The prestress combination: its items in order, the tenth real list holding r2 and r3.
    ftn::open(kUnit, LD1, ftn::Status::Old);
    skip(2), list<int32_t>(8), skip(), list<float>(6), skip();
    const std::vector<float> ten = list<float>(10);
    EXPECT_FLOAT_EQ(ten[1], g.TCON);
    if (h.LD3 == 1) {
        int32_t n = 0, w = 0;
        skip(), ftn::read_list(kUnit, n), skip(), list<float>(n - 1), skip(), list<float>(n), skip();
        ftn::read_list(kUnit, w), skip(), list<float>(w - 1);
    }
    skip(), list<int32_t>(h.NS), skip(), list<int32_t>(h.NS_2), skip(), list<int32_t>(h.NS_2);
    skip(), list<int32_t>(h.NS), skip(), list<float>(5 * h.NS_2);
    skip();
    EXPECT_EQ(list<int32_t>(h.M + 1), h.KTS);
    skip(), list<int32_t>(2 * h.NS_2);
    skip();
    EXPECT_EQ(list<int32_t>(2 * h.NI), h.INF);
    ftn::close(kUnit);
    // The viewers: record 3 in one read, the pairs after the first "((INF" record.
    {
        const auto lines = r.folder->read_lines("project/" + r.stem + ".LD1");
        const auto third = numbers(lines.at(2) + " " + lines.at(3));
        ASSERT_EQ(third.size(), 8u);
        EXPECT_EQ(lines.at(2).size(), 24u) << "NI in columns 19 to 24, nothing after it";
        std::size_t i = 3;
        while (i < lines.size() && trimmed(lines[i]).rfind("((INF", 0) != 0) ++i;
        ASSERT_LT(i, lines.size());
        std::vector<double> pairs;
        for (++i; pairs.size() < static_cast<std::size_t>(2 * h.NI); ++i)
            for (double v : numbers(lines.at(i))) pairs.push_back(v);
        for (std::size_t k = 0; k < pairs.size(); ++k) EXPECT_EQ(pairs[k], h.INF[k]);
    }
    // The distribution engine's section blocks, after their key.
    ftn::open(kUnit, LD1, ftn::Status::Old);
    ftn::scan_key(kUnit, 12, " (QYS(L),QYS");
    for (int I = 0; I < h.NI; ++I) {
        if (I > 0) skip();
        list<float>(8), skip();
        for (int l = 0; l < loads; ++l) list<float>(36);
    }
    ftn::close(kUnit);

    // .LD2: per section a record, per girder a record and five of four values; nothing more.
    ftn::open(kUnit, r.file(".LD2"), ftn::Status::Old);
    for (int I = 0; I < h.NI; ++I) {
        skip();
        for (int i = 0; i < h.NG; ++i) {
            skip();
            for (int k = 0; k < 5; ++k) list<float>(4);
        }
    }
    EXPECT_TRUE(at_end()) << ".LD2";
    ftn::close(kUnit);

    // .TR2: the stage engine's reaction rows, the distribution engine's matrices, the view's
    // moment and shear ordinates.
    ftn::open(kUnit, r.file(".TR2"), ftn::Status::Old);
    int32_t first = 0, supports = 0;
    ftn::read_list(kUnit, first, supports);
    EXPECT_EQ(supports, h.NS_2);
    for (int s = 0; s < supports; ++s) {
        ftn::scan_key(kUnit, 12, "  恒载集中力");
        for (int k = 0; k < 7; ++k) {
            std::string label;
            float A = 0, B = 0;
            ftn::read(kUnit, "(1A12,2F20.3)", label, A, B);
            if (k == 6 && h.QREN != 0) {
                EXPECT_GT(A, 0) << "crowd reaction";
            }
        }
    }
    ftn::rewind(kUnit);
    ftn::scan_key(kUnit, 19, " 内力横向分配矩阵：");
    // The matrices of each span, then of each section type.
    for (int j = 0; j < h.NSPAN_2 + 1 + h.NTS; ++j) {
        if (j == h.NSPAN_2) {
            EXPECT_EQ(ftn::scan_key(kUnit, engine::kTypeMatricesWidth, engine::kTypeMatrices), engine::kTypeMatrices);
            continue;
        }
        skip(2);
        for (int m = 0; m < 3; ++m) {
            if (m) skip();
            for (int i = 0; i < h.NG; ++i) list<float>(h.NG + 2);
        }
    }
    EXPECT_TRUE(at_end()) << ".TR2";
    ftn::close(kUnit);
    {
        const auto lines = r.folder->read_lines("project/" + r.stem + ".TR2");
        int spans = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (trimmed(lines[i]).rfind("((MX", 0) != 0) continue;
            ++spans;
            std::vector<double> mx;
            std::size_t k = i + 1;
            for (; mx.size() < static_cast<std::size_t>(h.NG * (h.NG + 2)); ++k)
                for (double v : numbers(lines.at(k))) mx.push_back(v);
            EXPECT_EQ(mx.size(), static_cast<std::size_t>(h.NG * (h.NG + 2)));
            EXPECT_EQ(trimmed(lines.at(k)).rfind("((QY", 0), 0u);
        }
        EXPECT_EQ(spans, h.NSPAN_2 + h.NTS);
        EXPECT_NE(std::find(lines.begin(), lines.end(), " 内力横向分配矩阵："), lines.end());
    }

    // .TR1, as the distribution and torsion engines read it.
    ftn::open(kUnit, r.file(".TR1"), ftn::Status::Old);
    for (int I = 0; I < h.NI; ++I) {
        const std::vector<int> groups = h.LD3 == 1 ? std::vector<int>{6, 4, 6, 2, 6, 2, 6, 4}
                                                   : std::vector<int>{6, 4, 6, 2, 6, 4};
        for (int n : groups) skip(), list<float>(n);
    }
    // The lanes of each section after the groups, as the distribution engine finds them.
    const std::vector<engine::LaneExtremes> lanes = engine::read_lanes_block(kUnit, engine::kLaneTorques, h.NI);
    EXPECT_EQ(lanes.size(), static_cast<std::size_t>(h.NI));
    EXPECT_TRUE(at_end()) << ".TR1";
    ftn::close(kUnit);
    pier_file_readers(r, h);
}

// The first .555 as the pier summary copies it, as the stage engine reads its deflections and
// as the text viewer shows it.
void pier_file_readers(const WulRun& r, const Head& h) {
    ftn::open(kUnit, r.file(".555"), ftn::Status::Old);
    std::string first;
    ftn::read(kUnit, "(1a3)", first);
    EXPECT_NE(first, " PC");
    for (int u = 0; u < h.NS; ++u) {
        ftn::scan_key(kUnit, 16, "(5-1) 汽车对墩顶");
        for (int block = 0; block < (h.LD3 >= 1 ? 4 : 3); ++block) {
            if (block > 0) {
                skip();
                std::string title;
                ftn::read(kUnit, "(1A16)", title);
                EXPECT_EQ(title.rfind("(5-", 0), 0u);
            }
            skip(3);
            for (int row = 0; row < 8; ++row) {
                float v[4];
                ftn::read(kUnit, "(17X,4E14.6)", v[0], v[1], v[2], v[3]);
            }
        }
    }
    ftn::rewind(kUnit);
    ftn::scan_key(kUnit, 26, "          @@@@@@@@@@@@@@@@");
    skip(6);
    for (int i = 0; i < 2 * h.NS_2 - 1; ++i) {
        skip(6);
        std::string text;
        float def = 0, rot = 0;
        ftn::read(kUnit, "(1A26,2E15.6)", text, def, rot);
        EXPECT_EQ(trimmed(text).rfind("太阳照射", 0), 0u) << text;
        for (const char* load : {"汽", "挂", "人"}) {
            skip();
            for (int row = 0; row < 3; ++row) {
                ftn::read(kUnit, "(1A26,2E15.6)", text, def, rot);
                if (row == 0) {
                    EXPECT_EQ(trimmed(text).rfind(load, 0), 0u) << text;
                }
            }
        }
    }
    ftn::close(kUnit);

    const auto lines = r.folder->read_lines("project/" + r.stem + ".555");
    const std::size_t head = static_cast<std::size_t>(2 * h.NS_2 + 38);
    ASSERT_GT(lines.size(), head + 1);
    EXPECT_EQ(trimmed(lines[head - 1]).rfind("墩台", 0), 0u) << "the last row of the head";
    EXPECT_EQ(lines[head + 1].rfind(" @@@@@@@@@", 0), 0u) << "the first pier block follows the head";
    int piers = 0;
    for (const std::string& l : lines) piers += l.rfind(" @@@@@@@@@", 0) == 0;
    EXPECT_EQ(piers, h.NS + 1) << "a title per pier and the closing line";
    auto camber = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return trimmed(l).rfind(std::string(20, '@'), 0) == 0 && l.rfind(" @@@@@@@@@", 0) != 0;
    });
    ASSERT_NE(camber, lines.end());
    EXPECT_NE(std::find_if(camber, lines.end(),
                           [](const std::string& l) { return trimmed(l).rfind(std::string(20, '='), 0) == 0; }),
              lines.end());
}

TEST(WulRun, EveryReaderFindsItsBlocks) {
    for (const Fixture& f : {kBox, kHollow, kSpecial, kTwoSupports}) {
        SCOPED_TRACE(f.name);
        const WulRun r = run_chain(f);
        if (f.hob) {
            ASSERT_EQ(r.hob.status, 0) << r.hob.err;
        }
        ASSERT_EQ(r.tuz.status, 0) << r.tuz.err << join(r.folder->read_lines("project/TUZ.DAT"));
        ASSERT_EQ(r.wul.status, 0) << r.wul.err << join(r.log);
        ASSERT_FALSE(r.log.empty());
        EXPECT_EQ(r.log.back(), kStop);
        if (f.followers >= 1) {
            EXPECT_EQ(r.mef.status, 0) << r.mef.err;
            EXPECT_NE(std::find(r.mef_log.begin(), r.mef_log.end(), kStop), r.mef_log.end());
        }
        if (f.followers >= 2) {
            EXPECT_EQ(r.ry5.status, 0) << r.ry5.err;
            EXPECT_NE(std::find(r.ry5_log.begin(), r.ry5_log.end(), kStop), r.ry5_log.end());
        }
        try {
            every_reader(r);
        } catch (const ftn::RuntimeError& e) {
            ADD_FAILURE() << e.what();
        }
        ftn::close_all();
    }
}

// The vehicles' impact by the code edition of the live load file, on the two-span girder of
// kTwoSupports (spans of 20 m, E = 3E7 kN/m², SIUU = 2 m⁴, 100 kN/m), lane load 公路-I: the old
// code's 1 + μ = 1.3 − 0.3·15/40 = 1.1875 throughout; the new code's from the frequencies
// f1 = 13.616/(2π·400)·√(3E7·2·9.81/100) = 13.144 Hz (1 + μ = 1.4395, sagging moments and
// shears) and f2 = 22.83 Hz (1.45, hogging moments). Printed in the head of .LD1.
TEST(WulRun, ImpactByTheCodeEdition) {
    const Fixture new_edition{"new code edition", "TS", [](ProgramFolder& folder) {
                                  two_support_girder(folder);
                                  write_live_load(folder, "TS", 3, {}, 1);
                              }, false, 0};
    const WulRun old_run = run_chain(kTwoSupports), new_run = run_chain(new_edition);
    for (const WulRun* r : {&old_run, &new_run}) ASSERT_EQ(r->wul.status, 0) << r->wul.err << join(r->log);
    const auto head = [](const WulRun& r) { return r.folder->read_lines("project/TS.LD1").at(4); };
    EXPECT_EQ(head(old_run), " LD1,IMPORTANCE,LD2,KQI,QREN,LD3  汽车冲击系数 1+μ= 1.1875 (跨径  20.00 M)");
    EXPECT_EQ(head(new_run), " LD1,IMPORTANCE,LD2,KQI,QREN,LD3  汽车冲击系数 1+μ: 正弯矩、剪力 1.4395 (基频 f1= 13.144 Hz), "
                             "负弯矩 1.4500 (f2= 22.831 Hz), 跨径  20.00 M");
    // The vehicle block of the first section (node 2): the largest moment (arrangement 1) and
    // shear (arrangement 2) scale by the sagging factors, the least moment (arrangement 4) by
    // the hogging ones; the crowd not at all.
    const auto blocks = [](const WulRun& r) {
        const auto lines = r.folder->read_lines("project/TS.LD1");
        std::size_t i = 0;
        while (lines.at(i).rfind(" ((MXP,MXT,QYP,QYT,TZP,TZT),J=1,6)", 0) != 0) ++i;
        std::vector<double> v;
        for (++i; v.size() < 36 * 3; ++i)
            for (double x : numbers(lines.at(i))) v.push_back(x);
        return v;
    };
    const auto o = blocks(old_run), n = blocks(new_run);
    EXPECT_NEAR(n[0] / o[0], 1.4395 / 1.1875, 2e-4) << "largest moment";
    EXPECT_NEAR(n[6 + 2] / o[6 + 2], 1.4395 / 1.1875, 2e-4) << "largest shear";
    EXPECT_NEAR(n[18] / o[18], 1.45 / 1.1875, 2e-4) << "least moment";
    EXPECT_NEAR(n[72] / o[72], 1.0, 1e-6) << "crowd";
}

// The pier-top torques of .555 on the two-span girder of kTwoSupports, its own mirror image
// across (shear centre on the carriageway's centre line, kerbs at ±4 m), so that a load at the
// shear centre gives no torque: for every pier and load the row "TZ 为最小时" is the row
// "TZ 为最大时" turned over, and no row has a larger or smaller torque. The crowd's largest
// torque by hand: one footway loaded, at e = 4.5 m, 1 m wide, placed along the girder on the
// pier's line of a unit torque, the largest value of that line being the crowd's second
// arrangement of the pier block of .LD1 (TST of the largest TST): 4.5 times it.
TEST(WulRun, PierTorquesOfADeckThatIsItsOwnMirrorImage) {
    const WulRun r = run_chain(kTwoSupports);
    ASSERT_EQ(r.wul.status, 0) << r.wul.err << join(r.log);
    const auto lines = r.folder->read_lines("project/TS.555");
    const auto ld1 = r.folder->read_lines("project/TS.LD1");
    const char* const titles[] = {"(5-1) 汽车对墩顶", "(5-4) 人群对墩顶"};
    int blocks = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const char* title : titles) {
            if (lines[i].rfind(title, 0) != 0) continue;
            ++blocks;
            const int pier = std::atoi(lines[i].c_str() + std::string(title).size());
            SCOPED_TRACE(lines[i]);
            std::vector<double> TZ;
            for (std::size_t k = i + 1; k < lines.size() && TZ.size() < 8; ++k)
                if (const std::size_t at = lines[k].find("时 "); lines[k].find("为最") != std::string::npos)
                    TZ.push_back(numbers(lines[k].substr(at + std::string("时").size())).at(1));
            ASSERT_EQ(TZ.size(), 8u);
            const double largest = *std::max_element(TZ.begin(), TZ.end());
            const double least = *std::min_element(TZ.begin(), TZ.end());
            EXPECT_GT(TZ[2], 0);
            EXPECT_NEAR(TZ[6], -TZ[2], 1e-4 * TZ[2]);
            EXPECT_NEAR(TZ[2], largest, 1e-5 * TZ[2]);
            EXPECT_NEAR(TZ[6], least, 1e-5 * TZ[2]);
            if (std::string(title) != titles[1]) continue;
            std::size_t at = 0;
            const std::string crowd = " 墩台" + std::string(pier < 10 ? "  " : " ") + std::to_string(pier) + "  人群";
            while (at < ld1.size() && ld1[at] != crowd) ++at;
            std::vector<double> v;
            for (at += 2; at < ld1.size() && v.size() < 48; ++at)
                for (double x : numbers(ld1[at])) v.push_back(x);
            ASSERT_EQ(v.size(), 48u) << crowd;
            EXPECT_NEAR(TZ[2], 4.5 * v[8 + 5], 1e-4 * TZ[2]);
        }
    }
    EXPECT_EQ(blocks, 3 * 2);
}

// The section torques of the vehicle lanes (.TR1), each lane placed along the girder on its own
// torque line TZP + e·TZT, on the two-span girder of kTwoSupports: straight, the shear centre on
// the carriageway's centre line and the kerbs at ±4 m, so a load at the shear centre gives no
// torque (TZP loads to nothing) and a lane 1.4 m inside a kerb stands at e = ±2.6 m. By hand,
// from the section's rows of .LD1 (C6 of row 3 the largest, of row 6 the least loading of the
// line of a unit torque): the lane at +2.6 loads the parts of its line that add, 2.6·C6(3), the
// lane at −2.6 the parts of the other sign, −2.6·C6(6); two lanes keep a factor of 1, so the
// largest torque is 2.6·(C6(3) − C6(6)), the least its opposite. The whole group placed once
// along one line at its resultant gave only max(2.6·C6(3), 2·1.05·C6(3)) = 2.6·C6(3).
TEST(WulRun, SectionTorquesOfLanesEachOnItsOwnLine) {
    const WulRun r = run_chain(kTwoSupports);
    ASSERT_EQ(r.wul.status, 0) << r.wul.err << join(r.log);
    ftn::close_all();
    const Head h = read_head(r.file(".LD1"));
    ftn::scan_key(kUnit, 12, " (QYS(L),QYS");
    std::vector<std::array<float, 2>> C6;  // C6 of rows 3 and 6 of the vehicle, per section
    for (int I = 0; I < h.NI; ++I) {
        if (I > 0) skip();
        list<float>(8);
        skip();
        const std::vector<float> vehicle = list<float>(36);
        for (int load = 1; load < (h.LD3 == 1 ? 4 : 3); ++load) list<float>(36);
        C6.push_back({vehicle[2 * 6 + 5], vehicle[5 * 6 + 5]});
        EXPECT_NEAR(vehicle[2 * 6 + 4], 0, 1e-4 * std::fabs(vehicle[2 * 6 + 5])) << "TZP loads to nothing";
    }
    ftn::close(kUnit);
    ftn::open(kUnit, r.file(".TR1"), ftn::Status::Old);
    int checked = 0;
    for (int I = 0; I < h.NI; ++I) {
        skip();
        const std::vector<float> TZ = list<float>(6);
        skip();
        const std::vector<float> QEK = list<float>(4);
        for (int n : {6, 2, 6, 4}) skip(), list<float>(n);
        // A section whose line of a unit torque has parts of both signs.
        const auto [C63, C66] = C6[static_cast<std::size_t>(I)];
        if (C66 >= 0 || C63 <= 0) continue;
        ++checked;
        const double largest = 2.6 * (C63 - C66);
        SCOPED_TRACE("section " + std::to_string(h.INF[static_cast<std::size_t>(2 * I)]));
        EXPECT_NEAR(TZ[0], largest, 1e-4 * largest);
        EXPECT_NEAR(TZ[3], -largest, 1e-4 * largest);
        // Both lanes, one at either kerb: their mean at the middle.
        EXPECT_NEAR(QEK[0], 0, 1e-5);
        EXPECT_EQ(QEK[1], 2);
        EXPECT_EQ(QEK[3], 2);
    }
    EXPECT_GT(checked, 0);
    const std::vector<engine::LaneExtremes> lanes = engine::read_lanes_block(kUnit, engine::kLaneTorques, h.NI);
    ftn::close(kUnit);
    ASSERT_EQ(lanes.size(), static_cast<std::size_t>(h.NI));
    for (const engine::LaneExtremes& s : lanes)
        for (const engine::Lanes& l : s)
            for (const engine::Lane& lane : l) EXPECT_NEAR(std::fabs(lane.e), 2.6f, 1e-5f);
}

// A girder without a program span has nothing to load and no frequency: refused with the
// reason and no stop line, not ended by an exception.
TEST(WulRun, ProjectWithoutProgramSpanIsRefused) {
    const WulRun r = run_chain(kTwoSupports);
    ASSERT_EQ(r.wul.status, 0) << r.wul.err << join(r.log);
    auto a = r.folder->read_lines("project/TS.0AA");
    ASSERT_EQ(a.at(5), "3");
    a.at(5) = "0";
    r.folder->write_text("project/TS.0AA", join(a));
    const auto run = r.folder->run(r.folder->copy_program("wul"));
    EXPECT_NE(run.status, 0);
    const auto log = r.folder->read_lines("project/WUL.DAT");
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("TS.0AA 第 6 行: NSPAN_2=0 不在 3-5 之间"), std::string::npos) << log.back();
}

// A project without the results of tuz is refused with its reason and no stop line.
TEST(WulRun, ProjectWithoutInfluenceLinesIsRefused) {
    ProgramFolder folder;
    hob_fixture("box", "BX", {1, 3})(folder);
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("BX", "示例", folder.project())}));
    ASSERT_EQ(folder.run(folder.copy_program("hob")).status, 0);
    const auto r = folder.run(folder.copy_program("wul"));
    EXPECT_NE(r.status, 0);
    const auto log = folder.read_lines("project/WUL.DAT");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), " 文件 BX.IN1 不存在, 请先运行 hob 和 tuz");
    EXPECT_FALSE(fs::exists(folder.project() + "/BX.LD1"));
}

// A damaged influence-line file is refused where it is read, with the value in the log and no
// stop line: a section count below 0, node numbers beyond the girder's 21 nodes.
TEST(WulRun, DamagedInfluenceLinesAreRefused) {
    struct Case {
        const char* key;          // the record before the one damaged
        std::string replacement;  // of the record's first six columns
        std::string reason;
    };
    const Case cases[] = {
        {" NI", "    -1", " .IN1 中计算截面数 NI=-1 小于 0"},
        {" ((INF(I,J),I=1,NI),J=1,2)", "     0", " .IN1 中计算截面 1 的结点号 0 不是结点号 1 至 21"},
        {"  (MID(I),ISTAN(I),RSPAN(I),I=1,NSPAN_2)", "   999", " .IN1 中跨中截面 1 的结点号 999 不是结点号 1 至 21"},
    };
    const WulRun r = run_chain(kTwoSupports);
    ASSERT_EQ(r.wul.status, 0) << r.wul.err << join(r.log);
    const std::vector<std::string> original = r.folder->read_lines("project/TS.IN1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<std::string> damaged = original;
        const auto at = std::find(damaged.begin(), damaged.end(), c.key);
        ASSERT_LT(at + 1, damaged.end());
        at[1].replace(0, 6, c.replacement);
        r.folder->write_text("project/TS.IN1", join(damaged));
        const auto run = r.folder->run(*r.folder / "wul");
        EXPECT_NE(run.status, 0);
        const std::vector<std::string> log = r.folder->read_lines("project/WUL.DAT");
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), c.reason);
    }
}

// hob writes the transverse points of all section types as one list, a type's points running
// on in the last record of the type before: a second section type (like the first, used by no
// node) whose points begin in the middle of a record changes nothing of what wul writes.
TEST(WulRun, TransversePointsOfAllTypesAreOneList) {
    const auto second_type = [](ProgramFolder& folder) {
        two_support_girder(folder);
        const auto edit = [&](const std::string& name, const std::vector<std::pair<std::string, std::string>>& swaps) {
            std::string text = join(folder.read_lines("project/" + name));
            for (const auto& [from, to] : swaps) {
                const std::size_t at = text.find(from);
                ASSERT_NE(at, std::string::npos) << from;
                text.replace(at, from.size(), to);
            }
            folder.write_text("project/" + name, text);
        };
        edit("TS.0AA", {{"\n3\n1\n2\n\n", "\n3\n2\n2\n\n"}});
        edit("TS.SE1", {{"3 0 0 6 20 0\n", "3 0 0 6 20 0 3 0 0 6 20 0\n"},
                        {"0 0 1E15 1E15\n", "0 0 1E15 1E15 0 0 1E15 1E15\n"},
                        {"1 4 4 0.5 0.6 0.7\n", "1 4 4 0.5 0.6 0.7 1 4 4 0.5 0.6 0.7\n"},
                        {"-5 -1.5 2.5 5\n", "-5 -1.5 2.5 5 -5\n-1.5 2.5 5\n"}});
        edit("TS.SE3", {{"  1.5\n", "  1.5 1.5\n"}});
    };
    const WulRun one = run_chain(kTwoSupports);
    const WulRun two = run_chain({"two section types", "TS", second_type, false, 0});
    ASSERT_EQ(two.wul.status, 0) << two.wul.err << join(two.log);
    for (const char* ext : {".TR1", ".LD2", ".555"})
        EXPECT_EQ(files::read_file(two.file(ext)), files::read_file(one.file(ext))) << ext;
    // .TR2 alike up to the matrices of the section types, where the second type's are the first's.
    const std::vector<std::string> a = one.folder->read_lines("project/TS.TR2"), b = two.folder->read_lines("project/TS.TR2");
    const auto types = std::find(a.begin(), a.end(), engine::kTypeMatrices);
    ASSERT_NE(types, a.end());
    const std::size_t head = static_cast<std::size_t>(types - a.begin()) + 1, block = a.size() - head;
    ASSERT_EQ(b.size(), head + 2 * block);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
    EXPECT_TRUE(std::equal(a.begin() + static_cast<std::ptrdiff_t>(head + 1), a.end(),
                           b.begin() + static_cast<std::ptrdiff_t>(head + block + 1)));
    EXPECT_EQ(trimmed(b[head + block]), "截面类型 =           2");
}

// A vertical temperature gradient bends the two-span girder of kTwoSupports (mode one to a
// radius of 2000 m, mode two the other way to 4000 m): the reactions of .TR2's sunshine row are
// self-equilibrated over the four supports, mirror one another end for end, and each support's
// mode-two reaction is minus half its mode-one reaction; a uniform temperature change of the
// straight girder gives none.
TEST(WulRun, SunshineReactionsAreSelfEquilibrated) {
    const auto gradient = [](ProgramFolder& folder) {
        two_support_girder(folder);
        std::string se1 = join(folder.read_lines("project/TS.SE1"));
        const std::size_t at = se1.find("0 0 1E15 1E15\n");
        ASSERT_NE(at, std::string::npos);
        se1.replace(at, 14, "0 0 2000 -4000\n");
        folder.write_text("project/TS.SE1", se1);
    };
    const WulRun r = run_chain({"temperature gradient", "TS", gradient, false, 0});
    ASSERT_EQ(r.wul.status, 0) << r.wul.err << join(r.log);
    ftn::close_all();
    ftn::open(kUnit, r.file(".TR2"), ftn::Status::Old);
    int32_t NG = 0, supports = 0;
    ftn::read_list(kUnit, NG, supports);
    ASSERT_EQ(supports, 4);
    std::vector<double> mode_one;
    double uniform = 0, sum = 0, size = 0;
    for (int s = 0; s < supports; ++s) {
        ftn::scan_key(kUnit, 12, "  恒载集中力");
        float A[7], B[7];
        for (int k = 0; k < 7; ++k) {
            std::string label;
            ftn::read(kUnit, "(1A12,2F20.3)", label, A[k], B[k]);
        }
        // The larger reaction is mode one's, the other mode two's.
        const bool first = std::fabs(A[1]) > std::fabs(B[1]);
        mode_one.push_back(first ? A[1] : B[1]);
        EXPECT_NEAR((first ? B[1] : A[1]) + mode_one.back() / 2, 0, 1e-5 * std::fabs(mode_one.back()) + 0.002) << s;
        uniform = std::max({uniform, std::fabs(double(A[0])), std::fabs(double(B[0]))});
        sum += mode_one.back(), size += std::fabs(mode_one.back());
    }
    ftn::close(kUnit);
    ASSERT_GT(size, 1.0);
    EXPECT_NEAR(sum, 0, 1e-3 * size);
    EXPECT_NEAR(mode_one[0], mode_one[3], 1e-3 * size);
    EXPECT_NEAR(mode_one[1], mode_one[2], 1e-3 * size);
    EXPECT_LT(uniform, 1e-3 * size);
    // .LD2 gives each girder the two modes, each with its own components (mode two minus half
    // mode one throughout), not their larger and smaller values component by component.
    std::vector<std::string> ld2;
    std::istringstream text(files::read_file(r.file(".LD2")));
    for (std::string line; std::getline(text, line);) ld2.push_back(line);
    const auto values = [](const std::string& line, float* v) {
        return std::sscanf(line.c_str(), "%f %f %f %f", &v[0], &v[1], &v[2], &v[3]) == 4;
    };
    int girders = 0, signs = 0;
    for (std::size_t i = 0; i + 5 < ld2.size(); ++i) {
        float one[4], two[4];
        // A girder's record, then its five rows: 1 °C, mode one, mode two, the settlements.
        if (values(ld2[i], one) || !values(ld2[i + 1], one)) continue;
        ASSERT_TRUE(values(ld2[i + 2], one) && values(ld2[i + 3], two)) << i;
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(two[c], -one[c] / 2, 1e-4 * std::fabs(one[c]) + 1e-3) << i << " " << c;
            signs += one[c] < -1e-3;
        }
        ++girders;
    }
    EXPECT_GT(girders, 0);
    EXPECT_GT(signs, 0);  // some component of mode one is negative: a larger-value row would differ
}

// ---- placing by hand on the closed-form lines of two equal spans ------------------------

// Two spans of L = 20 m, constant stiffness: the moment at a = 8 m in span 1 under a unit load
// at x, the simple-span moment plus the share a/L of the support moment.
constexpr double kL = 20, kA = 8;
double support_moment(double x) {
    const double u = x <= kL ? x : 2 * kL - x;
    return -u * (kL * kL - u * u) / (4 * kL * kL);
}
double moment_line(double x) {
    if (x < 0 || x > 2 * kL) return 0;
    const double m0 = x > kL ? 0 : x <= kA ? x * (kL - kA) / kL : kA * (kL - x) / kL;
    return m0 + support_moment(x) * kA / kL;
}
double integral(double from, double to) {
    const int n = 4000;  // Simpson
    const double h = (to - from) / n;
    double s = moment_line(from) + moment_line(to);
    for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * moment_line(from + i * h);
    return s * h / 3;
}
// Axles (offset from the first in m, load in kN) with one axle at x, in either direction.
double axles_at(const std::vector<std::pair<double, double>>& axles, std::size_t on, double x, int dir) {
    double e = 0;
    for (const auto& [d, P] : axles) e += P * moment_line(x + dir * (d - axles[on].first));
    return e;
}

// A load of one class and the extremes expected of it.
struct LoadCase {
    const char* name;
    int LD1, LD2;
    float QREN;
    Load load;
    double max, min;
};

// The largest and the least effect of the case's load placed on the line of a girder of length
// L whose largest span is 20 m; `shear` for a shear line, else a moment line whose least value
// is a hogging moment.
std::pair<float, float> extremes(const LoadCase& c, const Line& line, float L, bool shear, Impact impact) {
    engine::GeneralData g;
    g.LD1 = c.LD1, g.LD2 = c.LD2, g.QREN = c.QREN, g.KQI = 2;
    Placer placer(g, nullptr, L, 20, impact);
    placer.set_lines({line});
    return {placer.place(c.load, {0, 1, shear}).effect[0], placer.place(c.load, {0, -1, shear, !shear}).effect[0]};
}

TEST(Placing, TwoSpanGirderMatchesAPlacingByHand) {
    // The line at 1 m nodes, the interior support given twice so that the splines break at its
    // kink as at the section's.
    Line line;
    for (int i = 0; i <= 40; ++i) {
        line.X.push_back(static_cast<float>(i)), line.Y.push_back(static_cast<float>(moment_line(i)));
        if (i == 20) line.X.push_back(20.0f), line.Y.push_back(0.0f);
    }
    line.IBRK = 9;
    const double peak = moment_line(kA), valley = moment_line(2 * kL - kL / std::sqrt(3.0));
    const double positive = integral(0, kL), negative = integral(kL, 2 * kL);

    engine::VehicleData lane;
    engine::PAB(3, 0.2f, 20, 2, lane);
    // The vehicles with the impact of sagging moments at the largest value, of hogging moments
    // at the least.
    Impact impact;
    impact.sagging = 1.25f, impact.hogging = 1.4f;
    const double mu = impact.sagging, hog = impact.hogging;
    // Class 10 by hand: the heavy vehicle's rear axle (100 kN) at the section, its front axle
    // (50 kN) 4 m ahead or behind; a main vehicle (70 and 30 kN, 4 m apart) 9 m behind it where
    // that adds; nothing reaches span 2 with profit. The least values: every position of the
    // vehicles in span 2, 1 cm apart, the main vehicle at least 9 m behind the heavy one.
    double column_max = 0, column_min = 0, trailer_max = 0, trailer_min = 0;
    const std::vector<std::pair<double, double>> trailer{{0, 200}, {1.2, 200}, {5.2, 200}, {6.4, 200}};
    for (int dir : {1, -1}) {
        const double heavy = 100 * moment_line(kA) + 50 * moment_line(kA + 4 * dir);
        const double main = 70 * moment_line(kA - 9 * dir) + 30 * moment_line(kA - 9 * dir + 4 * dir);
        column_max = std::max(column_max, heavy + std::max(0.0, main));
        // Trailer 80: four axles of 200 kN at 0, 1.2, 5.2 and 6.4 m, each in turn at the peak.
        for (std::size_t j = 0; j < trailer.size(); ++j) trailer_max = std::max(trailer_max, axles_at(trailer, j, kA, dir));
        for (double x = kL; x <= 2 * kL; x += 0.01) {
            trailer_min = std::min(trailer_min, axles_at(trailer, 0, x, dir));
            const double heavy_at = 100 * moment_line(x) + 50 * moment_line(x + 4 * dir);
            double main_best = 0;
            for (double gap = 9; gap <= 2 * kL; gap += 0.1) {
                const double r = x - gap * dir;
                main_best = std::min(main_best, 70 * moment_line(r) + 30 * moment_line(r + 4 * dir));
            }
            column_min = std::min(column_min, heavy_at + main_best);
        }
    }
    const LoadCase cases[] = {
        {"lane load of class 3", 3, 0, 0, kVehicle, mu * (lane.P1 * positive + lane.P3 * peak),
         hog * (lane.P1 * negative + lane.P3 * valley)},
        {"vehicle column of class 10", 10, 0, 0, kVehicle, mu * column_max, hog * column_min},
        {"trailer 80", 0, 80, 0, kTrailer, trailer_max, trailer_min},
        {"crowd of 3.5 kN/m2", 0, 0, 3.5f, kCrowd, 3.5 * positive, 3.5 * negative},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [max, min] = extremes(c, line, 40, false, impact);
        EXPECT_NEAR(max, c.max, 5e-3 * std::fabs(c.max));
        EXPECT_NEAR(min, c.min, 5e-3 * std::fabs(c.min));
    }
}

// The shear line of a section at a in a simple span of 20 m, given at 1 m nodes with the
// section's station twice: -x/L before the section, 1 - x/L after it.
Line shear_line(float a) {
    const float L = 20;
    Line line;
    for (int i = 0; i <= 20; ++i) {
        const float x = static_cast<float>(i);
        if (x > a && line.IBRK == 1) {
            line.X.insert(line.X.end(), {a, a}), line.Y.insert(line.Y.end(), {-a / L, 1 - a / L});
            line.IBRK = static_cast<int>(line.X.size()) - 1;
        }
        line.X.push_back(x), line.Y.push_back(x <= a ? -x / L : 1 - x / L);
    }
    return line;
}

// The sums by which the grid takes a uniform load on the line of shear_line(a): its ordinates
// at every 0.2 m mark of the grid, which falls on the section, times 0.2 m; after the section
// to the span's end, or before it to the span's start.
double grid_area(double a, int sense) {
    const double L = 20;
    double area = 0;
    for (double x = a; x >= 0 && x <= L; x += 0.2 * sense) area += 0.2 * (sense > 0 ? 1 - x / L : -x / L);
    return area;
}

// A load standing at the section meets the worse side of the jump, wherever the 0.2 m grid of
// the girder falls on the section: on one of its marks, a tenth of a millimetre either side of
// one, or between two. By hand: the lane load of class 3 where the line adds, its concentrated
// load (raised for shear) just after or just before the section; the column of class 10, the
// heavy vehicle's 100 kN axle at the section and its 50 kN axle 4 m after it, or facing the
// other way 4 m before it (no other vehicle of the column fits where the line adds); the
// trailer 80 with its first axle at the section and the others after it or before it; the
// crowd where the line adds.
// The impact factors of the vehicles: the old code's span rule, and the new code's rule on the
// fundamental frequencies of a continuous girder, worked by hand for a girder of 16 m spans of
// E = 3.0E7 kN/m², Ic = 0.350379 m⁴ and 116.25 kN/m: mc = 116.25/9.81 = 11.850 kN·s²/m², so
// √(E·Ic/mc) = 941.8 m²/s, f1 = 13.616/(2π·256)·941.8 = 7.973 Hz and f2 = 23.651/(2π·256)·941.8
// = 13.848 Hz; 1 + μ = 1 + 0.1767 ln f − 0.0157 = 1.3511 and 1.4487.
TEST(Placing, ImpactFactors) {
    const Impact span = span_impact(20);
    EXPECT_FALSE(span.by_frequency);
    EXPECT_FLOAT_EQ(span.sagging, 1.3f - 0.3f * 15 / 40);
    EXPECT_EQ(span.hogging, span.sagging);
    EXPECT_FLOAT_EQ(span_impact(4).sagging, 1.3f);
    EXPECT_FLOAT_EQ(span_impact(50).sagging, 1.0f);

    const Impact girder = frequency_impact(16, 3.0e7f, 0.350379f, 116.25f);
    EXPECT_TRUE(girder.by_frequency);
    EXPECT_NEAR(girder.f1, 7.973, 0.002);
    EXPECT_NEAR(girder.f2, 13.848, 0.003);
    EXPECT_NEAR(girder.sagging, 1.3511, 1e-4);
    EXPECT_NEAR(girder.hogging, 1.4487, 1e-4);
    // The rule's ends: 0.05 below 1.5 Hz, 0.45 above 14 Hz, the logarithm between.
    const std::pair<float, double> rule[] = {{1.0f, 1.05}, {1.5f, 1.0559}, {5.0f, 1.2687}, {14.0f, 1.4506}, {20.0f, 1.45}};
    for (const auto& [f, factor] : rule) EXPECT_NEAR(impact_of_frequency(f), factor, 1e-4) << f << " Hz";
    // The same section on one simply supported span of 16 m: f = π/(2·256)·941.8 = 5.779 Hz,
    // 1 + μ = 1.2943 for every effect.
    const Impact one = frequency_impact(16, 3.0e7f, 0.350379f, 116.25f, true);
    EXPECT_TRUE(one.one_span);
    EXPECT_NEAR(one.f1, 5.779, 0.002);
    EXPECT_NEAR(one.sagging, 1.2943, 1e-4);
    EXPECT_EQ(one.hogging, one.sagging);
}

TEST(Placing, ExtremesAtAJumpDoNotDependOnTheGrid) {
    const double L = 20;
    engine::VehicleData lane;
    engine::PAB(3, 0.2f, 20, 2, lane);
    const double mu = impact(20), q = lane.P2, P = lane.P3 * lane.P4;
    for (float at : {8.0f, 8.0001f, 7.9999f, 8.1f}) {
        const double after = 1 - at / L, before = -at / L;
        double trailer_max = 0, trailer_min = 0;
        for (double d : {0.0, 1.2, 5.2, 6.4}) trailer_max += 200 * (after - d / L), trailer_min += 200 * (before + d / L);
        const LoadCase cases[] = {
            {"lane load of class 3", 3, 0, 0, kVehicle, mu * (q * grid_area(at, 1) + P * after),
             mu * (q * grid_area(at, -1) + P * before)},
            {"vehicle column of class 10", 10, 0, 0, kVehicle, mu * (100 * after + 50 * (after - 4 / L)),
             mu * (100 * before + 50 * (before + 4 / L))},
            {"trailer 80", 0, 80, 0, kTrailer, trailer_max, trailer_min},
            {"crowd of 3.5 kN/m2", 0, 0, 3.5f, kCrowd, 3.5 * grid_area(at, 1), 3.5 * grid_area(at, -1)},
        };
        for (const LoadCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(at));
            const auto [max, min] = extremes(c, shear_line(at), 20, true, span_impact(20));
            EXPECT_NEAR(max, c.max, 1e-5 * std::fabs(c.max));
            EXPECT_NEAR(min, c.min, 1e-5 * std::fabs(c.min));
        }
    }
}

// The largest moment of a section puts the concentrated lane load on the section, where the
// shear line jumps: the concurrent shear takes the mean of its two sides, so that a section
// and its mirror image across the span carry the same moment with shears of the other sign.
// By hand, in a simple span of 20 m with the section at a: the uniform load covers the whole
// moment line, and the shear line sums to (L - 2a)/2 over it; the concentrated load meets the
// mean of -a/L and 1 - a/L.
TEST(Placing, ShearConcurrentWithTheLargestMomentMirrors) {
    const float L = 20;
    const auto moment_line = [L](float a) {
        Line line = shear_line(a);
        for (std::size_t i = 0; i < line.X.size(); ++i) {
            const float x = line.X[i];
            line.Y[i] = x <= a ? x * (L - a) / L : a * (L - x) / L;
        }
        return line;
    };
    engine::GeneralData g;
    g.LD1 = 3, g.KQI = 2;
    engine::VehicleData lane;
    engine::PAB(3, 0.2f, 20, 2, lane);
    const double mu = impact(20);
    std::array<float, 2> moment{}, shear{};
    for (const int i : {0, 1}) {
        const float a = i == 0 ? 8.0f : 12.0f;
        Placer placer(g, nullptr, L, 20, span_impact(20));
        placer.set_lines({moment_line(a), shear_line(a)});
        const Placed p = placer.place(kVehicle, {0, 1, false});
        moment[i] = p.effect[0], shear[i] = p.effect[1];
        EXPECT_NEAR(shear[i], mu * (lane.P1 * (L - 2 * a) / 2 + lane.P3 * (0.5 - a / L)), 1e-3 * lane.P3) << a;
    }
    EXPECT_NEAR(moment[1], moment[0], 1e-5 * moment[0]);
    EXPECT_NEAR(shear[1], -shear[0], 1e-3 * lane.P3);
}

// The girders' shares of a unit load at the deck edges and at the girders.
TEST(Placing, TransverseShares) {
    const std::vector<float> x{-3, -2, 0, 2, 3};
    const Matrix m = rigid_crossbeam(x), q = lever_rule(x);
    for (std::size_t k = 0; k < x.size(); ++k) {
        float sm = 0, sq = 0;
        for (int i = 0; i < 3; ++i) sm += m[i][k], sq += q[i][k];
        EXPECT_NEAR(sm, 1, 1e-6) << k;  // the whole load is carried
        EXPECT_NEAR(sq, 1, 1e-6) << k;
    }
    EXPECT_NEAR(m[0][0], 1.0f / 3 + 0.75f, 1e-6);  // edge girder, load at the left edge
    EXPECT_NEAR(m[2][0], 1.0f / 3 - 0.75f, 1e-6);
    EXPECT_NEAR(q[0][0], 1.5f, 1e-6);  // the lever: 1 m outside a 2 m bay
    EXPECT_NEAR(q[1][0], -0.5f, 1e-6);
    EXPECT_NEAR(q[1][2], 1, 1e-6);
    EXPECT_NEAR(q[0][2], 0, 1e-6);
}

// ---- the bearings of the stage analysis ----------------------------------------------------

PierEntry pier(int32_t I0P, float E0P, int32_t KPILE, std::vector<StageSupport> supports, int32_t NREM = 0) {
    PierEntry p;
    p.I0P = I0P, p.E0P = E0P, p.KPILE = KPILE, p.NREM = NREM, p.supports = std::move(supports);
    return p;
}

// The bearings of the last stage as the stage analysis counts and orders them, on a grillage
// of two girder lines 1.5 m either side of the design centre line.
TEST(Bearings, LastStageInTheOrderOfTheStageAnalysis) {
    const std::vector<std::vector<float>> offsets(13, {-1.5f, 1.5f});
    struct Case {
        const char* name;
        std::vector<Stage> stages;
        std::vector<std::pair<int32_t, float>> bearings;  // section, eccentricity
        int32_t count;
    };
    const Case cases[] = {
        {"piers by section and eccentricity, their bearings likewise",
         {{pier(12, 0, 1, {{12, 1}, {12, -1}}), pier(5, 0.5f, 1, {{5, 1}, {5, -1}})}},
         {{5, -0.5f}, {5, 1.5f}, {12, -1}, {12, 1}},
         4},
        {"a pier that comes again keeps what it keeps, adds what is new and drops what it removes",
         {{pier(12, 0, 1, {{12, -1}, {12, 1}})}, {pier(12, 0, 2, {{11, 0}, {12, -1}, {12, 1}}, 1)}},
         {{11, 0}, {12, -1}},
         2},
        {"a pier whose bearings are all removed leaves",
         {{pier(1, 0, 1, {{1, 0}}), pier(13, 0, 1, {{13, 0}})}, {pier(13, 0, 2, {{13, 0}}, 1)}},
         {{1, 0}},
         1},
        {"bearings on one girder line (or beyond it) share its node",
         {{pier(5, 0, 1, {{5, -1.6f}, {5, -2.0f}, {5, 1.5f}})}},
         {{5, -2.0f}, {5, -1.6f}, {5, 1.5f}},
         2},
        {"5 mm from a girder line a bearing has a node of its own beside the line's",
         {{pier(5, 0, 1, {{5, -1.495f}, {5, -1.5f}})}},
         {{5, -1.5f}, {5, -1.495f}},
         2},
        {"a stage removes the bearing nearest to the point it gives, within 0.02 m",
         {{pier(5, 0, 1, {{5, -1}, {5, 1}})}, {pier(5, 0, 2, {{5, 1.015f}}, 1)}},
         {{5, -1}},
         1},
        {"0.02 m from it a bearing has a node of its own",
         {{pier(5, 0, 1, {{5, -1.48f}, {5, -1.5f}})}},
         {{5, -1.5f}, {5, -1.48f}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LastStage last = last_stage_bearings(c.stages, offsets, std::vector<float>(13, 0));
        EXPECT_EQ(last.count, c.count);
        ASSERT_EQ(last.bearings.size(), c.bearings.size());
        for (std::size_t b = 0; b < c.bearings.size(); ++b) {
            EXPECT_EQ(last.bearings[b].section, c.bearings[b].first) << b;
            EXPECT_NEAR(last.bearings[b].ecc, c.bearings[b].second, 1e-6) << b;
        }
    }
}

// A unit load at x across a support on two bearings 2.5 m apart goes to them by the lever
// rule, inside and outside the bearings; three bearings take a vertical force evenly and a
// moment by their levers; one bearing takes the force.
TEST(Bearings, RigidCapSharesALoadByTheLeverRule) {
    const std::vector<Share> two = rigid_cap({-1.0f, 1.5f});
    for (float x : {-3.0f, -1.0f, 0.25f, 1.5f, 4.0f}) {
        const float R1 = two[0].V + two[0].T * x, R2 = two[1].V + two[1].T * x;
        EXPECT_NEAR(R1 + R2, 1, 1e-6) << x;
        EXPECT_NEAR(R2, (x + 1) / 2.5f, 1e-6) << x;
    }
    const std::vector<Share> three = rigid_cap({-2, 0, 2});
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(three[i].V, 1.0f / 3, 1e-6) << i;
    EXPECT_NEAR(three[0].T, -0.25f, 1e-6);
    EXPECT_NEAR(three[1].T, 0, 1e-6);
    EXPECT_NEAR(three[2].T, 0.25f, 1e-6);
    const std::vector<Share> one = rigid_cap({0.7f});
    EXPECT_EQ(one[0].V, 1);
    EXPECT_EQ(one[0].T, 0);
}

// A support on two bearings 1 m either side of its bearing centre (the shear centre), which
// takes the whole of a load standing at its node: V = P and T = P·e. On a carriageway of 10 m
// with footways of 1 m, by hand with the lever rule: the trailer 80 (800 kN on the support)
// with its centre line 2.35 m inside either edge, at e = ±2.65 m; the crowd (1 kN/m² on the
// support) on either footway, at e = ±5.5 m, or on both. Each largest reaction of one bearing
// and the least of the other come from one placing and add up to the support's force.
TEST(Bearings, LiveLoadReactionsOfTwoBearingsByHand) {
    engine::GeneralData g;
    g.LD2 = 80, g.QREN = 3;
    const std::vector<Share> shares = rigid_cap({-1, 1});
    struct Case {
        const char* name;
        Load load;
        float P;
        double max, min;  // of the right bearing; the left one's mirror them
    };
    const Case cases[] = {
        {"trailer 80", kTrailer, 800, 800 * (2.65 + 1) / 2, 800 * (1 - 2.65) / 2},
        {"crowd", kCrowd, 1, (5.5 + 1) / 2, (1 - 5.5) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::vector<float>> placings{{c.P, 0, 0, 0, 0, c.P, 0, 0}};
        const auto left = bearing_reaction(c.load, g, 0, 1, 1, placings, shares[0], 5, 5, 1);
        const auto right = bearing_reaction(c.load, g, 0, 1, 1, placings, shares[1], 5, 5, 1);
        EXPECT_NEAR(right[0], c.max, 1e-3 * c.P);
        EXPECT_NEAR(right[1], c.min, 1e-3 * c.P);
        EXPECT_NEAR(left[0], c.max, 1e-3 * c.P);
        EXPECT_NEAR(left[1], c.min, 1e-3 * c.P);
        EXPECT_NEAR(right[0] + left[1], c.P, 1e-3 * c.P);
    }
    // Of two placings along the girder the worse one counts: a second placing with half the
    // force and a larger moment raises the right bearing's largest reaction to 200 + 600·2.65.
    const std::vector<std::vector<float>> placings{{800, 0, 0, 0, 0, 800, 0, 0}, {400, 0, 0, 0, 0, 1200, 0, 0}};
    const auto right = bearing_reaction(kTrailer, g, 0, 1, 1, placings, shares[1], 5, 5, 1);
    EXPECT_NEAR(right[0], 200 + 600 * 2.65, 1);
    EXPECT_NEAR(right[1], 200 - 600 * 2.65, 1);
}

}  // namespace
