// yelmat run as the launcher runs it, on small projects made here in the layouts that the
// live-loading program, tuz, hob, mef, gelt and the prestress input leave: one combination
// block byte for byte against values worked out by hand, the combination routines at the
// prestress limits, the blocks of a hollow slab found by list position, a .CB1 rewritten for
// three service stages read back by a run with two, and a failing run that leaves the files of
// the run before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/shared/combination.h"
#include "engines/shared/girder_combination.h"
#include "engines/shared/vehicle_impact.h"
#include "engines/shared/testing/stage_force_file.h"
#include "engines/yelmat/yelmat.h"
#include "engines/shared/testing/engine_run.h"
#include "project/project_list.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using engine::testing::join;
using process::testing::ProgramFolder;

struct Project {
    std::string name = "YM";
    int32_t M = 2, NG = 2, code = 0;
    std::vector<int32_t> G_NUMBER{};  // a hollow slab of one hole per slab when given (NG_TRUE = 3)
    std::vector<int32_t> nodes = {1, 2, 3};
    float BO = 2;                     // a box section (1 or more) or an open one
    int32_t NSTAGE = 3, NSTD2 = 1;
    int32_t LD1 = 0, LD3 = 0;
    float QREN = 0;
    std::string marker = "ZELMAT";
    float W[3] = {0.5f, 0.25f, 0.75f};  // shear-flow factors of the three webs
    // The vehicle's impact factors in the head of .LD1, and its six rows (MX, QY, QL, QR) with
    // impact in .CB1 and without it in .CB3; every block the same.
    engine::VehicleImpact impact{};
    engine::girder::LiveForces vehicle{{{30, 8, 2, 1}, {30, 8, 2, 1}, {30, 8, 2, 1}, {-30, -8, -2, -1},
                                         {-30, -8, -2, -1}, {-30, -8, -2, -1}}};
    engine::girder::LiveForces vehicle_static = vehicle;

    int32_t NI() const { return static_cast<int32_t>(nodes.size()); }
    std::vector<int32_t> list() const {
        if (!G_NUMBER.empty()) return G_NUMBER;
        std::vector<int32_t> all;
        for (int32_t g = 1; g <= NG; ++g) all.push_back(g);
        return all;
    }
};

std::string live_load_results(const Project& p) {
    std::ostringstream o;
    o << "示例 活载\n(M,NS,NS_2,NI),(NSPAN,NSPAN_2,NTS,NG)\n" << p.M << " 2 2 " << p.NI() << "\n1 1 1 " << p.NG << "\n";
    o << engine::impact_record("LD1...", p.impact) << "\n" << p.LD1 << " 1.1 0 0 " << p.QREN << " " << p.LD3 << "\n";
    o << "T\n1 0 0 20 -20 0 0 0 0 0\n";
    if (p.LD3 == 1) o << "axles\n2\nspacing\n4\nloads\n100 100\nwheels\n2\nwheel spacing\n1.8\n";
    o << "isup\n1 3\nSN\n1 3\nisup_1\n1 2\nsettle\n0 0\nsupports\n0 0 0 0 0 0 0 0 0 0\n";
    o << "KTS\n" << join(std::vector<int32_t>(static_cast<std::size_t>(p.M + 1), 1)) << "\n";
    o << "pairs\n1 1 3 3\nsections\n";
    for (int32_t n : p.nodes) o << n << " 1 ";
    o << "\n";
    return o.str();
}

std::string shear_flow_block(const Project& p) {
    std::ostringstream o;
    o << " (XSC,IAA,IVV)\n0 0 0 0 0 0\n (BO,BL,BR,XCC,YCC,YSC(I)))\n" << p.BO << " 0 0 0 0 0\n DATA FOR ZELMAT\n";
    for (int32_t i = 0; i < p.NI(); ++i) {
        o << " shares and webs\n";
        for (int32_t k = 0; k < 3 * p.NG; ++k) o << "0.3 ";
        for (int32_t k = 0; k <= p.NG; ++k) o << p.W[std::min(k, 2)] << " ";
        o << "\n more\n";
        for (int32_t k = 0; k < 3 * p.NG; ++k) o << "0 ";
        o << "\n";
    }
    return o.str();
}

// The stage force file: at stage s and list position q every element end carries the moment
// 100 (s - 1) + 1000 (q - 1) and the torque 20; the shear runs 40, 50, 50, 60 over the element
// ends and the axial force 280, 320 over the elements, so that node 2 takes the mean 50 (300)
// and the end nodes take 40 (280) and 60 (320).
std::string stage_forces(const Project& p) {
    const std::size_t ends = static_cast<std::size_t>(2 * p.M);
    return engine::testing::stage_force_file(p.list(), p.NSTAGE, [&](int32_t q, int32_t s, int32_t b) {
        const float moment = 100.0f * static_cast<float>(s - 1) + 1000.0f * static_cast<float>(q - 1);
        switch (b) {
            case 1: return std::vector<float>{40, 50, 50, 60};
            case 2: return std::vector<float>(ends, 20);
            case 3: return std::vector<float>(ends, moment);
            case 4: return std::vector<float>{280, 320};
            case 8: return std::vector<float>(static_cast<std::size_t>(p.M), -9);
            default: return std::vector<float>(ends, -7);
        }
    });
}

// .CB1 as the service-load combination writes it: per listed girder and section the heading
// records, the two service-stage rows, the single actions (a temperature rise only), the axial
// totals and the live-load tables present.
std::string distribution_file(const Project& p) {
    std::string o;
    const bool box = p.BO >= 1;
    const char* labels[8] = {" 恒    载:", " 永集中力:", " 最大温升:", " 最大温降:", " 日照最大:", " 日照最小:", " 沉降最大:", " 沉降最小:"};
    for (int32_t g : p.list()) {
        for (int32_t node : p.nodes) {
            o += std::string(74, '=') + ftn::write_text("(2I4)", g, node) + "\n \n";
            o += ftn::write_text("('              主梁号=',I4,'       计算截面号 =',I4)", g, node) + "\n \n";
            o += box ? "             弯矩         剪力         左剪力流     右剪力流     轴力\n"
                     : "             弯矩         剪力         扭矩         轴力\n";
            for (int r = 0; r < 8; ++r) {
                const float k = r == 2 ? 1.0f : 0.0f;
                const float v[5] = {10 * k, 2 * k, 1 * k, 0.5f * k, 40 * k + (r < 2 ? 999.0f : 0.0f)};
                o += (box ? ftn::write_text("(A10,5E13.6)", labels[r], v[0], v[1], v[2], v[3], v[4])
                          : ftn::write_text("(A10,4E13.6)", labels[r], v[0], v[1], v[2], v[4])) + "\n";
            }
            o += " \n  轴向力 F 合计 以受压为正  受拉为负\n    Fmax=   1000.0000(KN)\n    Fmin=   -999.0000(KN)\n";
            const auto table = [&](const char* key, bool vehicle, float scale) {
                o += " \n  荷载下  该主梁的内力横向分配系数\n";
                for (int j = 0; j < 6; ++j) o += "   MMX= 0.5000  MMXE=    0.0000\n";
                o += " \n" + std::string(key) + " 弯矩 MXi        剪力 QYi\n";
                for (int j = 1; j <= 6; ++j) {
                    const float s = j <= 3 ? scale : -scale;
                    std::array<float, 4> v = {s * 30, s * 8, s * 2, s * 1};
                    if (vehicle) v = p.vehicle[static_cast<std::size_t>(j - 1)];
                    const std::string label = ftn::pad("MX 为最大时", 12);
                    if (vehicle) o += (box ? ftn::write_text("(A12,4E15.7,1I3)", label, v[0], v[1], v[2], v[3], 2)
                                           : ftn::write_text("(A12,3E15.7,1I3)", label, v[0], v[1], v[2], 2)) + "\n";
                    else o += (box ? ftn::write_text("(A12,4E16.8)", label, v[0], v[1], v[2], v[3])
                                   : ftn::write_text("(A12,3E16.8)", label, v[0], v[1], v[2])) + "\n";
                }
            };
            if (p.LD1 != 0) table(" 荷载: 汽车     ", true, 1);
            if (p.LD3 != 0) table(" 荷载: 特种挂车 ", false, 3);
            if (p.QREN != 0) table(" 荷载: 人群     ", false, 0.5f);
        }
    }
    return o + std::string(74, '=') + "\n";
}

// .CB3 as the service-load combination writes it beside .CB1: a title, then per listed girder
// and section the separator with both numbers and, with a vehicle, its heading and six rows.
std::string static_vehicle_file(const Project& p) {
    std::string o = "  汽车荷载(不计冲击)下\n";
    for (int32_t g : p.list())
        for (int32_t node : p.nodes) {
            o += std::string(74, '=') + ftn::write_text("(2I4)", g, node) + "\n";
            if (p.LD1 == 0) continue;
            o += " 荷载: 汽车      弯矩 MXi        剪力 QYi\n";
            for (const auto& v : p.vehicle_static)
                o += (p.BO >= 1 ? ftn::write_text("(A12,4E15.7)", "MX 为最大时 ", v[0], v[1], v[2], v[3])
                                : ftn::write_text("(A12,3E15.7)", "MX 为最大时 ", v[0], v[1], v[2])) + "\n";
        }
    return o + std::string(74, '=') + "\n";
}

std::string stage_file(const Project& p) {
    std::string o = "$$$$  分阶段施工数据  $$$$\n " + std::to_string(p.NSTAGE) + " " + std::to_string(p.NSTAGE) + " " +
                    std::to_string(p.NSTD2) + "    --- 计算阶段数\n";
    for (int32_t s = 1; s <= p.NSTAGE; ++s)
        o += "#########  计算时段   " + std::to_string(s) + "   ######\n " + std::to_string(30 * s) +
             "          --- 天\n 0 --- 墩台个数\n" + (s == p.NSTD2 ? "本阶段施加二期恒载\n" : "********************\n");
    return o;
}

void write_project(ProgramFolder& folder, const Project& p) {
    const std::string at = "project/" + p.name;
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry(p.name, "示例预应力桥", folder.project())}));
    folder.write_text(at + ".LD1", live_load_results(p));
    folder.write_text(at + ".IN1", " NI\n  (MID(I),ISTAN(I),RSPAN(I))\n 1 1 500.0\n");
    folder.write_text(at + ".0A4", p.G_NUMBER.empty() ? "BOX SECTION TYPE\n"
                                                       : "HOLLOW_P SECTION TYPE\n 1\n 2 0 1          -- ng  nhol hol_mid(1)\n"
                                                         " G_NUMBER(i) i=1 to 3*(nhol+1)\n" + join(p.G_NUMBER) + "\n");
    folder.write_text(at + ".0A7", " 风\n依据规范: \n" + std::to_string(p.code) + "\n");
    folder.write_text(at + ".SE1", shear_flow_block(p));
    folder.write_text(at + ".CB2", p.marker + "  运行结果\n");
    folder.write_text(at + ".0P1", " 1\n 0.8\n 16 -1.5\n 0.25 0.0015\n 6\n 0.3\n 1.0\n 0.0002\n 1.0\n 0\n 0\n 0\n 0\n");
    folder.write_text(at + ".0P5", stage_file(p));
    folder.write_text(at + ".GEL", stage_forces(p));
    folder.write_text(at + ".CB1", distribution_file(p));
    folder.write_text(at + ".CB3", static_vehicle_file(p));
}

struct EngineRun {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

EngineRun run_yelmat(ProgramFolder& folder) {
    EngineRun r;
    r.result = folder.run(folder.copy_program("yelmat"));
    r.log = folder.read_lines("project/YMAT.DAT");
    return r;
}

// The records of block t (from 1) of a combination result file.
std::vector<std::string> block(const std::vector<std::string>& records, int32_t t) {
    const std::size_t first = static_cast<std::size_t>(18 + 27 * (t - 1));
    if (records.size() < first + 27) return {};
    return {records.begin() + static_cast<long>(first), records.begin() + static_cast<long>(first + 27)};
}

std::vector<std::string> padded(std::vector<std::string> records) {
    for (std::string& r : records) r = ftn::pad(r, 80);
    return records;
}

// Old code edition, box section, dead load MX 100, QY 50, torque 20 (shear flows 0.5 and 0.25
// times half of it: 5 and 2.5), axial force 300, a temperature rise of MX 10, QY 2, QL 1, QR 0.5,
// F 40, no live load: the block of girder 1 at node 2 in the first service stage (stage 2).
TEST(Yelmat, CombinationBlockByteForByte) {
    ProgramFolder folder;
    const Project p;
    write_project(folder, p);
    const EngineRun r = run_yelmat(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");

    const std::vector<std::string> head = {
        "",
        "  主梁号=  1  计算截面号 =  2           计算阶段=  2  第  60 天",
        "",
        "             弯矩         剪力         左剪力流     右剪力流       轴力",
    };
    const std::vector<std::string> rest = {
        "恒载集中力  .100000E+03  .500000E+02  .500000E+01  .250000E+01  .300000E+03",
        " 温升最大:  .100000E+02  .200000E+01  .100000E+01  .500000E+00  .400000E+02",
        " 温降最大:  .000000E+00  .000000E+00  .000000E+00  .000000E+00  .000000E+00",
        " 日照最大:  .000000E+00  .000000E+00  .000000E+00  .000000E+00  .000000E+00",
        " 日照最小:  .000000E+00  .000000E+00  .000000E+00  .000000E+00  .000000E+00",
        " 沉降最大:  .000000E+00  .000000E+00  .000000E+00  .000000E+00  .000000E+00",
        " 沉降最小:  .000000E+00  .000000E+00  .000000E+00  .000000E+00  .000000E+00",
        "",
        "  轴向力 F 合计 以受压为正  受拉为负",
        "    Fmax=    340.0000  (KN)",
        "    Fmin=    300.0000  (KN)",
        "",
        " 情况 组合    弯矩(KN*M)    剪力(KN)    左剪力流(KN/M) 右剪力流(KN/M) ",
    };
    const std::string rule(80, '*');
    // The limit-state cases: combination II governs where the temperature adds to the dead load;
    // the three candidates without it tie at 1.2 D for the shear maximum (the highest, 4, wins).
    std::vector<std::string> limit_state = head;
    limit_state.push_back(" 预 ");
    limit_state.insert(limit_state.end(), rest.begin(), rest.end());
    for (const char* row : {"   1   2     .123000E+03   .576000E+02   .680000E+01   .340000E+01",
                            "   2   2     .110000E+03   .550000E+02   .550000E+01   .275000E+01",
                            "   3   2     .110000E+03   .550000E+02   .550000E+01   .275000E+01",
                            "   4   2     .123000E+03   .576000E+02   .680000E+01   .340000E+01",
                            "   5   4     .120000E+03   .600000E+02   .600000E+01   .300000E+01",
                            "   6   2     .110000E+03   .550000E+02   .550000E+01   .275000E+01",
                            "   7   2     .123000E+03   .576000E+02   .680000E+01   .340000E+01",
                            "   8   2     .110000E+03   .550000E+02   .550000E+01   .275000E+01"})
        limit_state.push_back(row);
    limit_state.push_back(rule);
    std::vector<std::string> allowable = head;
    allowable.push_back(" 预");
    allowable.insert(allowable.end(), rest.begin(), rest.end());
    for (const char* row : {"   1   2     .110000E+03   .520000E+02   .600000E+01   .300000E+01",
                            "   2   4     .100000E+03   .500000E+02   .500000E+01   .250000E+01",
                            "   3   4     .100000E+03   .500000E+02   .500000E+01   .250000E+01",
                            "   4   2     .110000E+03   .520000E+02   .600000E+01   .300000E+01",
                            "   5   2     .110000E+03   .520000E+02   .600000E+01   .300000E+01",
                            "   6   4     .100000E+03   .500000E+02   .500000E+01   .250000E+01",
                            "   7   2     .110000E+03   .520000E+02   .600000E+01   .300000E+01",
                            "   8   4     .100000E+03   .500000E+02   .500000E+01   .250000E+01"})
        allowable.push_back(row);
    allowable.push_back(rule);

    // Block t = ((s - NSTD2 - 1) NG_TRUE + p - 1) NI + i = 2 for stage 2, girder 1, section 2.
    EXPECT_EQ(block(folder.read_lines("project/YM.666"), 2), padded(limit_state));
    EXPECT_EQ(block(folder.read_lines("project/YM.664"), 2), padded(allowable));
    // 18 heading records and 2 stages x 2 girders x 3 sections blocks; .660 two records a block.
    EXPECT_EQ(folder.read_lines("project/YM.666").size(), 18u + 27u * 12u);
    const std::vector<std::string> index = folder.read_lines("project/YM.660");
    ASSERT_EQ(index.size(), 24u);
    EXPECT_EQ(index[23], ftn::pad("  主梁号=  2  计算截面号 =  3           计算阶段=  3  第  90 天", 80));
    // The old code edition writes neither .663 nor .665.
    EXPECT_EQ(folder.read("project/YM.663"), "");

    const std::vector<std::string> marker = folder.read_lines("project/YM.CB2");
    EXPECT_EQ(marker, (std::vector<std::string>{"YELMAT  运行结果", " NG_TRUE,BOX_NUMBER:", "     2        2.",
                                                " (G_NUMBER(I),I=1,NG_TRUE):", "     1     2",
                                                "     2     3    ---- NSTD2+1,NSTAGE", "    60    90"}));
    // Every block of the new .CB1 carries one dead-load row per service stage in place of the two
    // service-stage rows; .CB0 stays beside it.
    const std::vector<std::string> cb1 = folder.read_lines("project/YM.CB1");
    EXPECT_EQ(std::count_if(cb1.begin(), cb1.end(), [](const std::string& l) { return l.rfind("恒载集中力", 0) == 0; }), 12);
    EXPECT_EQ(std::count_if(cb1.begin(), cb1.end(), [](const std::string& l) { return l.rfind(" 恒    载:", 0) == 0; }), 0);
    EXPECT_NE(std::find(cb1.begin(), cb1.end(),
                        "恒载集中力  .200000E+03  .500000E+02  .500000E+01  .250000E+01  .300000E+03(  90天)"),
              cb1.end());
    EXPECT_EQ(folder.read_lines("project/YM.CB0"), cb1);
    for (const char* tmp : {"project/YM.666.tmp", "project/YM.CB1.tmp", "project/YM.CB2.tmp", "project/YM.660.tmp"})
        EXPECT_EQ(folder.read(tmp), "") << tmp;
}

// The combination routines as the prestress combination calls them (limit 1.1).
TEST(Yelmat, CombinationRoutinesAtThePrestressLimits) {
    using namespace engine::girder;
    const float limit = yelmat::kSenseLimits.vehicle;
    // CBI1(V 100, C 0, D 200): 1.4 V + 1.2 D = 380, r = 100/380 in [0.05, 0.33): times 1.05.
    EXPECT_FLOAT_EQ(CBI1(100, 0, 200, limit), 399.0f);
    // Against the dead load: |V| = 1.1 still takes the same-sense formula, 1.2 the other.
    EXPECT_FLOAT_EQ(CBI1(-1.1f, 0, 100, limit), 1.4f * -1.1f + 120.0f);
    EXPECT_FLOAT_EQ(CBI1(-1.2f, 0, 100, limit), 1.4f * -1.2f + 90.0f);
    // The service-load limit 0.1 takes the other formula already at 1.1.
    EXPECT_FLOAT_EQ(CBI1(-1.1f, 0, 100), 1.4f * -1.1f + 90.0f);
    EXPECT_FLOAT_EQ(CBI2(-1.2f, 0, 100, 0, 0, limit), 1.3f * -1.2f + 80.0f);
    EXPECT_FLOAT_EQ(engine::CBI3(-1.1f, 100, yelmat::kSenseLimits.trailer), (1.2f * 100 + 1.1f * -1.1f));
    EXPECT_FLOAT_EQ(engine::CBI3(-1.2f, 100, yelmat::kSenseLimits.trailer), 0.9f * 100 + 1.1f * -1.2f);

    // New code, gamma0 1.1, D 100, V 50, C 10, temperature 20, settlement 5 in every component:
    // the crowd and the temperature two actions beside the vehicle, psi 0.7; the settlement a
    // permanent action with its factor 0.5: 1.1 (1.2 100 + 0.5 5 + 1.4 (50 + 0.7 (10 + 20))) =
    // 244.09; frequent 100 + 5 + 0.7 50 + 10 + 20 = 170, quasi-permanent 100 + 5 + 0.4 50 + 0.4 10
    // + 20 = 149 (a uniform temperature, factor 1.0).
    NewSet s;
    s.Q1 = 50, s.Q2 = 10, s.G = 100, s.K = 20, s.T = 5, s.Q1_static = 50;
    const NewResult r = COMBI_34({s, s, s, s}, 1.1f, 1.0f);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(r[0][k], 244.09f, 1e-3f) << k;
        EXPECT_FLOAT_EQ(r[1][k], 170.0f) << k;
        EXPECT_FLOAT_EQ(r[2][k], 149.0f) << k;
    }
}

// The vehicle's impact is 1.25 for sagging moments and shears and 1.45 for hogging moments. The
// largest moment with impact (.CB1 row 1) is a far train on the least moment's arrangement along
// the girder: 65 with QY 3, QL 1.5, QR 0.75, which hold 1.45. The near trains give 61 with 12.2,
// 2.5, 1 (impact 1.25): without impact 48.8 with 9.76, 2, 0.8 against 65/1.45 = 44.83, so .CB3's
// row 1 is theirs. The least moment (row 4) is a placing on the largest moment's arrangement:
// -58 with -10, -1, -0.5 at 1.25, without impact -46.4 with -8, -0.8, -0.4.
// Stage 2, girder 1, node 2: dead load 100, 50, 5, 2.5; a uniform temperature rise 10, 2, 1, 0.5
// (factor 1.0). Short-term, largest moment: 100 + 0.7·48.8 + 10 = 144.16, 50 + 0.7·9.76 + 2 =
// 58.832, 5 + 0.7·2 + 1 = 7.4, 2.5 + 0.7·0.8 + 0.5 = 3.56; least moment (the rise acts against
// it and drops out): 100 - 0.7·46.4 = 67.52, 50 - 0.7·8 = 44.4, 5 - 0.7·0.8 = 4.44, 2.5 - 0.7·0.4 =
// 2.22. Long-term: 100 + 0.4·48.8 + 10 = 129.52, 55.904, 6.8, 3.32; 100 - 0.4·46.4 = 81.44, 46.8,
// 4.68, 2.34. The basic combination keeps the row with impact: 1.1·(1.2·100 + 1.4·(65 + 0.8·10))
// = 244.42. (Dividing .CB1's rows by the impact of their label gives 100 + 0.7·65/1.25 + 10 =
// 146.4 and 100 - 0.7·58/1.45 = 72.)
TEST(Yelmat, ShortAndLongTermTakeTheVehicleRowsWithoutImpact) {
    ProgramFolder folder;
    Project p;
    p.code = 1, p.LD1 = 1;
    p.impact.sagging = 1.25f, p.impact.hogging = 1.45f;
    p.impact.by_frequency = true, p.impact.f1 = 2.5f, p.impact.f2 = 4.3f, p.impact.L = 30;
    p.vehicle[0] = {65, 3, 1.5f, 0.75f};
    p.vehicle[3] = {-58, -10, -1, -0.5f};
    for (std::size_t J = 0; J < 6; ++J)
        for (std::size_t c = 0; c < 4; ++c) p.vehicle_static[J][c] = p.vehicle[J][c] / 1.25f;
    p.vehicle_static[0] = {48.8f, 9.76f, 2, 0.8f};
    write_project(folder, p);
    const EngineRun r = run_yelmat(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;

    // Case rows 1 and 2 of block 2 (stage 2, girder 1, section 2): MX, QY, QL, QR.
    const auto rows = [&](const char* ext) {
        const std::vector<std::string> b = block(folder.read_lines(std::string("project/YM") + ext), 2);
        std::array<std::array<float, 4>, 2> v{};
        for (std::size_t k = 0; k < 2 && b.size() == 27; ++k) {
            int32_t row = 0, number = 0;
            ftn::read_text(b[18 + k], "(I4,I4,2X,4E14.6)", row, number, v[k][0], v[k][1], v[k][2], v[k][3]);
        }
        return v;
    };
    struct Case {
        const char* file;
        std::array<std::array<float, 4>, 2> expected;
    };
    for (const Case& c : {Case{".663", {{{144.16f, 58.832f, 7.4f, 3.56f}, {67.52f, 44.4f, 4.44f, 2.22f}}}},
                          Case{".665", {{{129.52f, 55.904f, 6.8f, 3.32f}, {81.44f, 46.8f, 4.68f, 2.34f}}}}}) {
        const auto v = rows(c.file);
        for (std::size_t k = 0; k < 2; ++k)
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(v[k][i], c.expected[k][i], 2e-3f) << c.file << " case " << k + 1 << " value " << i + 1;
    }
    EXPECT_NEAR(rows(".666")[0][0], 244.42f, 2e-3f);
}

// A .CB3 that is not of this .CB1 (a block of another section where one is due) ends the run
// without the stop line, naming the file, the block's record and its girder and section.
TEST(Yelmat, StaticVehicleRowsOfAnotherSectionAreRefused) {
    ProgramFolder folder;
    Project p;
    p.code = 1, p.LD1 = 1;
    write_project(folder, p);
    Project other = p;
    other.nodes = {1, 3, 2};
    folder.write_text("project/YM.CB3", static_vehicle_file(other));
    const EngineRun r = run_yelmat(folder);
    EXPECT_EQ(r.result.status, 1) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " 文件 " + folder.project() +
                                "/YM.CB3 第 10 行: 主梁号,截面节点号=1,3 不是 .CB1 此处的主梁 1 截面节点 2, 程序无法计算");
}

// A hollow slab whose list skips girder numbers: girder 3 stands second in the list and takes the
// second girder block of .GEL (moment 1000 more than the first).
TEST(Yelmat, HollowSlabBlocksByListPosition) {
    ProgramFolder folder;
    Project p;
    p.NG = 4, p.G_NUMBER = {1, 3, 4};
    write_project(folder, p);
    const EngineRun r = run_yelmat(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<std::string> records = folder.read_lines("project/YM.666");
    // Stage 2, position 2 (girder 3), section 1: t = 3 + 1 = 4.
    const std::vector<std::string> b = block(records, 4);
    ASSERT_EQ(b.size(), 27u);
    EXPECT_EQ(b[1], ftn::pad("  主梁号=  3  计算截面号 =  1           计算阶段=  2  第  60 天", 80));
    // Its webs are the third and the fourth (factors 0.75): shear flows 0.75 x 20 / 2.
    // At node 1 the shear and axial force of the end element's left end.
    EXPECT_EQ(b[5], ftn::pad("恒载集中力  .110000E+04  .400000E+02  .750000E+01  .750000E+01  .280000E+03", 80));
    EXPECT_EQ(records.size(), 18u + 27u * 2u * 3u * 3u);
}

// .CB1 rewritten by a run with three service stages is read back right by a run with two (the
// stages changed in between): its results equal those of a run on the service-load .CB1.
TEST(Yelmat, RewrittenDistributionFileReadByARunWithOtherStages) {
    Project p;
    p.code = 1, p.LD1 = 1, p.QREN = 3.5f, p.LD3 = 1;
    ProgramFolder direct;
    write_project(direct, p);
    ASSERT_EQ(run_yelmat(direct).result.status, 0);

    ProgramFolder twice;
    Project longer = p;
    longer.NSTAGE = 4;
    write_project(twice, longer);
    ASSERT_EQ(run_yelmat(twice).result.status, 0);
    const std::vector<std::string> cb1 = twice.read_lines("project/YM.CB1");
    EXPECT_EQ(std::count_if(cb1.begin(), cb1.end(), [](const std::string& l) { return l.rfind("恒载集中力", 0) == 0; }), 18);
    twice.write_text("project/YM.0P5", stage_file(p));
    twice.write_text("project/YM.GEL", stage_forces(p));
    const EngineRun second = run_yelmat(twice);
    ASSERT_EQ(second.result.status, 0) << second.result.err;
    EXPECT_EQ(second.log.back(), " Stop - Program terminated");
    for (const char* f : {"project/YM.666", "project/YM.663", "project/YM.665", "project/YM.664", "project/YM.667",
                          "project/YM.660", "project/YM.CB1", "project/YM.CB2"})
        EXPECT_EQ(twice.read(f), direct.read(f)) << f;
}

// A run that fails on the way (.CB1 ends inside the second girder) leaves no stop line, and the
// files of the run before it stand: no marker "YELMAT" over result files that are not this run's.
TEST(Yelmat, FailedRunLeavesTheEarlierFiles) {
    ProgramFolder folder;
    const Project p;
    write_project(folder, p);
    std::string cb1 = distribution_file(p);
    cb1.resize(cb1.size() * 2 / 3);
    folder.write_text("project/YM.CB1", cb1);
    folder.write_text("project/YM.666", "earlier\n");
    const std::string distribution = folder.read("project/YM.CB1");
    const EngineRun r = run_yelmat(folder);
    EXPECT_NE(r.result.status, 0);
    EXPECT_TRUE(r.log.empty() || r.log.back() != " Stop - Program terminated");
    EXPECT_EQ(folder.read_lines("project/YM.666"), std::vector<std::string>{"earlier"});
    EXPECT_EQ(folder.read_lines("project/YM.CB2"), std::vector<std::string>{"ZELMAT  运行结果"});
    EXPECT_EQ(folder.read("project/YM.CB1"), distribution);
}

// Counts beyond the tables are named in the log, without the stop line.
TEST(Yelmat, CountsBeyondTheTablesAreRefused) {
    struct Case {
        std::function<void(Project&)> change;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {[](Project& p) { p.NSTAGE = 82; }, " NSTAGE=          82 超过程序的限值          81"},
             {[](Project& p) { p.NG = 49; }, " NG=          49 超过程序的限值          48"},
             {[](Project& p) { p.nodes.assign(250, 1); }, " NI=         250 超过程序的限值         249"},
         }) {
        ProgramFolder folder;
        Project p;
        c.change(p);
        write_project(folder, p);
        const EngineRun r = run_yelmat(folder);
        EXPECT_NE(r.result.status, 0) << c.message;
        ASSERT_GE(r.log.size(), 2u) << c.message;
        EXPECT_EQ(r.log[r.log.size() - 2], c.message);
        EXPECT_EQ(r.log.back(), " 数据超出程序容量，计算终止");
    }
}

}  // namespace
