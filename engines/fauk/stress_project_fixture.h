// Test support for the stress checks: a small prestressed project in the layouts that the
// structure input, hob, the prestress input, nagi, jx, gelt and yelmat leave, with GuestTitle
// pointing at it. Every section of every girder has the same properties, so that a stress can be
// worked out by hand:
//   A 5 m2, I 2 m4; by default the centroid 1 m below the top face, slabs 0.2 m thick, 1.8 m
//   between the slab mid-planes, so the check points Y1 -1, Y2 1 (the arc-bottom box: 1.8 m
//   between the slab centre lines in .HA4);
//   S/(B·I) 0, 0.3, 0.5, 0.3, 0 at the five points, web 0.4 m;
//   temperature self-stresses (kN/m2) 1000, 0, -500, 0, 2000 (mode 1) and -800, 0, 300, 0, -1500
//   (mode 2).
// The stage forces and the combination blocks come from the test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "engines/shared/testing/stage_force_file.h"
#include "engines/yelmat/yelmat.h"
#include "project/project_list.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace fauk::testing {

// One case row of a combination block: the combination number (old edition), moment, shear.
struct CaseRow {
    int32_t combination = 1;
    float M = 0, Q = 0;
};
// The block of a service stage, girder position and computing section.
struct CombinationBlock {
    float Fmax = 0, Fmin = 0;
    std::vector<CaseRow> rows = std::vector<CaseRow>(8);
};
using CombinationValues = std::function<CombinationBlock(int32_t s, int32_t IG, int32_t J)>;

struct StressProject {
    std::string name = "FK";
    int32_t code = 0;          // the Code edition flag of .0A7
    std::string kind = "BOX";  // the section kind of .0A4 and .002 (BOX, QAR, TTT, HOL)
    int32_t nhol = 1;          // hollow slab: holes per slab; the section files hold NG (nhol + 1) girders
    std::vector<int32_t> G_NUMBER{};  // hollow slab: the 3 (nhol + 1) girders of the girder list
    int32_t OPT4 = 1;          // T-beams: 0 precast, 1 cast in place
    int32_t M = 2, NG = 1;
    int32_t MC = 40, Partial_p = 1;
    std::string allowable = "16 -1.5";  // record 3 of .0P1: the allowable compressive and tensile stresses
    int32_t NSTAGE = 2, NSTD2 = 1;
    std::vector<int32_t> sections = {1, 2, 3};  // computing sections (nodes)
    std::vector<int32_t> anchorage{};           // anchorage flags of the nodes; none when empty
    // Working elements of each construction stage (element e works when entry e - 1 is not 0);
    // every element works when empty.
    std::vector<std::vector<int32_t>> working{};
    float Fy = 0;  // tension of one vertical bar; bars in every node at 0.5 m when positive
    // Section depths of .PDA (and .HA4): the centroid below the top face, the height between
    // the slab mid-planes (centre lines in .HA4), the top and bottom slab thicknesses.
    float VCI = 1, HVI = 1.8f, HA4 = 1.8f, T1 = 0.2f, T2 = 0.2f;
    engine::testing::StageForceValues forces = [](int32_t, int32_t, int32_t) { return std::vector<float>{}; };
    CombinationValues combinations = [](int32_t, int32_t, int32_t) { return CombinationBlock{}; };

    int32_t NI() const { return static_cast<int32_t>(sections.size()); }
    bool hollow() const { return kind == "HOL"; }
    // The girders of the section files.
    int32_t section_girders() const { return hollow() ? NG * (nhol + 1) : NG; }
    // The girder list.
    std::vector<int32_t> girders() const {
        if (hollow()) return G_NUMBER;
        std::vector<int32_t> g;
        for (int32_t j = 1; j <= NG; ++j) g.push_back(j);
        return g;
    }
};

inline std::string join(const std::vector<int32_t>& v) {
    std::string o;
    for (int32_t x : v) o += " " + std::to_string(x);
    return o;
}

inline std::string six_per_record(const std::vector<float>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); i += 6) {
        for (std::size_t j = i; j < std::min(v.size(), i + 6); ++j) out += ftn::write_text("(E13.6)", v[j]);
        out += "\n";
    }
    return out;
}

// Integers ten to a record, each in the format given ("(I5)").
inline std::string ten_per_record(const char* format, const std::vector<int32_t>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); i += 10) {
        for (std::size_t j = i; j < std::min(v.size(), i + 10); ++j) out += ftn::write_text(format, v[j]);
        out += "\n";
    }
    return out;
}

inline std::string general_data(const StressProject& p) {
    const int32_t M = p.M;
    std::string o = "示例：应力验算    三跨\n";
    for (int32_t n : {M, 2, 1, 2, 1, 1, p.NG}) o += std::to_string(n) + "\n";
    o += "\n1\n1.0\n1\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n";
    o += "isup:\n 1 " + std::to_string(M + 1) + "\n\nisup_2:\n 1 " + std::to_string(M + 1) + "\n\nisup_1:\n 1 2\n\n";
    o += "KTS:\n" + join(std::vector<int32_t>(static_cast<std::size_t>(M + 1), 1)) + "\n\n";
    o += "RR0:\n" + join(std::vector<int32_t>(static_cast<std::size_t>(M + 1), 999970)) + "\n\n";
    o += "LL:\n" + join(std::vector<int32_t>(static_cast<std::size_t>(M), 10)) + "\n\n";
    o += "Span:\n 20\n\nSpan_2:\n 20\n\n";
    o += "沉降组合:\n 0\n\n程序沉降组合:\n 0\nMC -混凝土标号  E  G\n " + std::to_string(p.MC) + " 3.3E7 1.4E7\n";
    return o;
}

// The section files of hob for NG girders at nodes 1..M+1: .SE3, .PDA, .SE4 and .SE6.
inline void write_section_files(const process::testing::ProgramFolder& folder, const std::string& at,
                                const StressProject& p) {
    std::string se3, pda, se4, se6;
    const auto each_girder = [&](std::vector<float> v) {
        std::vector<float> all;
        for (int32_t j = 1; j <= p.section_girders(); ++j) all.insert(all.end(), v.begin(), v.end());
        return all;
    };
    for (int32_t i = 1; i <= p.M + 1; ++i) {
        se3 += " PH,EPH,SIUU FOR EACH SECTION, CUT0(包桥面,不包横隔)(KN/M)\n" + six_per_record({1, 2, 3, 4});
        se3 += " (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG) OF ALL SECT.\n";
        for (int32_t j = 1; j <= p.section_girders(); ++j) se3 += six_per_record({2, 1, 5, 3});
        se3 += " (T1.T2(J).J=1.NG-1)\n" + six_per_record({0.2f}) + six_per_record({0.2f});

        pda += " (UUG7(I),I=1,NG)\n" + six_per_record(each_girder({0}));
        pda += " THETA--主座标轴U相对于初座标轴X的转角(顺时针为正)\n" + six_per_record({0});
        pda += " (YCI(I),I=1,NG)---从顶板顶面沿 Y 方向往下量\n" + six_per_record(each_girder({1}));
        pda += " (ALPHA(I),I=1,NG)---腹板相对Y轴的转角(顺时针为正)\n" + six_per_record(each_girder({0}));
        pda += " (HVI(I),I=1,NG)---顶板中面至底板中面 V 向高度\n" + six_per_record(each_girder({p.HVI}));
        pda += " (VCI(I),I=1,NG)---从顶板顶面沿 V 方向往下量\n" + six_per_record(each_girder({p.VCI}));
        pda += " ((T1T2(I,J),J=1,2),I=1,NG)---顶板、底板厚度\n" + six_per_record(each_girder({p.T1, p.T2}));
        pda += " USC(IKTS),VSC(IKTS)\n" + six_per_record({0, 0});
        pda += " KT---从顶面向下量起, 上核心的位置\n" + six_per_record(each_girder({0.5f}));
        pda += " KB---从顶面向下量起, 下核心的位置\n" + six_per_record(each_girder({1.5f}));

        se4 += ftn::write_text("(I5,A)", i, "   --- 计算截面号, 下为沿梁高5个点的 S/B/I") + "\n";
        for (int32_t j = 1; j <= p.section_girders(); ++j)
            se4 += ftn::write_text("(' 主梁 J=',I2,' 梁顶,顶板下沿,形心,底板上沿,梁底5点的 S/B/I, B')", j) + "\n" +
                   six_per_record({0, 0.3f, 0.5f, 0.3f, 0, 0.4f});
        for (int32_t m = 1; m <= 2; ++m) {
            se4 += ftn::write_text("('      计算截面号:',I3,'  竖温度模式',I1,'  正截面温度自应力')", i, m) + "\n";
            for (int32_t j = 1; j <= p.section_girders(); ++j)
                se4 += ftn::write_text("(' 主梁 J=',I2,' 梁顶,顶面下0.5M,形心,底面上0.45M,梁底5点的自应力(KN/M**2):')", j) +
                       "\n" + six_per_record(m == 1 ? std::vector<float>{1000, 0, -500, 0, 2000}
                                                    : std::vector<float>{-800, 0, 300, 0, -1500});
        }
        se6 += " 预制T梁截面面积\n" + six_per_record(each_girder({4}));
    }
    folder.write_text(at + ".SE3", se3);
    folder.write_text(at + ".PDA", pda);
    folder.write_text(at + ".SE4", se4);
    folder.write_text(at + ".SE6", se6);
    std::string ha4 = " 各主梁梁高\n";
    for (int32_t i = 1; i <= p.M + 1; ++i) ha4 += six_per_record(each_girder({p.HA4}));
    folder.write_text(at + ".HA4", ha4);
    // One section type whose depth puts the hollow slab's bottom face where the slab data of
    // .PDA put that of the other kinds.
    std::string kts;
    for (int32_t i = 1; i <= p.M + 1; ++i) kts += " 1";
    folder.write_text(at + ".0A3", " 3   HOLE\nNTS:\n 1 \nKTS:\n" + kts + "\nHHS:\n" +
                                       std::to_string(p.VCI + p.HVI + 0.5f * (p.T1 + p.T2)) + "\n");
}

// The stage report of jx as the stress checks read it: per stage its heading and element lists.
inline std::string stage_report(const StressProject& p) {
    std::string o;
    for (int32_t s = 1; s <= p.NSTAGE; ++s) {
        std::vector<int32_t> working(static_cast<std::size_t>(p.M));
        for (int32_t e = 1; e <= p.M; ++e) {
            const bool works = p.working.empty() || static_cast<std::size_t>(s) > p.working.size() ||
                               p.working[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(e - 1)] != 0;
            working[static_cast<std::size_t>(e - 1)] = works ? e : 0;
        }
        o += "\n" + ftn::write_text("('########  施工阶段',1I6,'  第',I6,' 天   ###########','#################')", s, 10 * s) + "\n";
        o += " 本施工阶段新单元:\n" + ten_per_record("(I6)", std::vector<int32_t>(static_cast<std::size_t>(p.M), 0));
        o += " 本施工阶段全部工作单元:\n" + ten_per_record("(I6)", working);
    }
    return o;
}

// The combination files of yelmat (.664, and .663, .665 under the new edition), written by
// yelmat's own writers.
inline void write_combination_files(const process::testing::ProgramFolder& folder, const StressProject& p) {
    auto y = std::make_unique<yelmat::Yelmat>();
    y->project.path = folder.project() + "/" + p.name;
    y->project.LEN = static_cast<int32_t>(y->project.path.size());
    y->project.entry.main_name = p.name;
    y->title = "示例：应力验算";
    y->CODE_EDITION = p.code;
    y->NI = p.NI();
    y->BO = yelmat::Vec{"BO", 1};
    for (int32_t i = 1; i <= p.NI(); ++i) {
        y->ISEC(i) = p.sections[static_cast<std::size_t>(i - 1)];
        y->KTS(y->ISEC(i)) = 1;
    }
    y->BO(1) = 0;  // open sections: the block's rows carry moment, shear and torque
    y->stages.NSTAGE = p.NSTAGE;
    y->stages.NSTD2 = p.NSTD2;
    for (int32_t s = 1; s <= p.NSTAGE; ++s) y->stages.DAYS.push_back(10 * s);
    yelmat::open_result_files(*y);
    for (int32_t s = p.NSTD2 + 1; s <= p.NSTAGE; ++s) {
        y->stage = s;
        const std::vector<int32_t> list = p.girders();
        for (int32_t IG = 1; IG <= static_cast<int32_t>(list.size()); ++IG) {
            y->girder = list[static_cast<std::size_t>(IG - 1)];
            for (int32_t J = 1; J <= p.NI(); ++J) {
                const CombinationBlock b = p.combinations(s, IG, J);
                engine::girder::CaseRows rows{};
                for (auto& file : rows)
                    for (std::size_t r = 0; r < 8; ++r) {
                        file[r].number = b.rows[r].combination;
                        file[r].values = {b.rows[r].M, b.rows[r].Q, 0, 0};
                    }
                yelmat::write_block(*y, J, {}, {}, {b.Fmax, b.Fmin}, rows);
            }
        }
    }
    for (int unit : {yelmat::k660, yelmat::k663, yelmat::k664, yelmat::k665, yelmat::k666})
        if (ftn::is_open(unit)) ftn::close(unit);
    for (const char* extension : {".660", ".664", ".666", ".663", ".665"}) {
        const std::string name = y->project.file(extension);
        if (std::filesystem::exists(name + ".tmp")) std::filesystem::rename(name + ".tmp", name);
    }
}

// Writes the project into the folder's project folder, with GuestTitle pointing at it.
inline void write_stress_project(const process::testing::ProgramFolder& folder, const StressProject& p) {
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry(p.name, "示例", folder.project())}));
    const std::string at = "project/" + p.name;
    folder.write_text(at + ".0AA", general_data(p));
    folder.write_text(at + ".0A4", p.hollow() ? "HOLLOW_P SECTION TYPE\n 1\n " + std::to_string(p.NG) + " " +
                                                    std::to_string(p.nhol) + " 1          -- ng  nhol hol_mid(1)\n" +
                                                    " G_NUMBER(i) i=1 to 3*(nhol+1)\n" + join(p.G_NUMBER) + "\n"
                                              : p.kind + " SECTION TYPE\n");
    folder.write_text(at + ".002", p.kind + "\n" + (p.kind == "TTT" ? "OPT4\n " + std::to_string(p.OPT4) + "\n" : ""));
    folder.write_text(at + ".0A7", "荷载\n依据规范\n " + std::to_string(p.code) + "\n");
    folder.write_text(at + ".IN1", " NI   计算截面数\n " + std::to_string(p.NI()) + "\n 截面号\n" + join(p.sections) +
                                       "\n" + join(std::vector<int32_t>(p.sections.size(), 1)) + "\n");
    std::vector<int32_t> flags = p.anchorage;
    flags.resize(static_cast<std::size_t>(p.M + 1), 0);
    folder.write_text(at + ".NAG", " ANCHORAGE POINT:\n" + ten_per_record("(I5)", flags));
    folder.write_text(at + ".0P1",  " 1\n 0.8 0.6\n " + p.allowable + "\n 0.25 0.0015\n 6\n 0.3\n 1.0\n 0.0002\n 1.0\n 0\n " +
                                       std::to_string(p.Partial_p) + "\n 0\n 0\n");
    folder.write_text(at + ".0P5", " 计算阶段\n " + std::to_string(p.NSTAGE) + " " + std::to_string(p.NSTAGE) + " " +
                                       std::to_string(p.NSTD2) + "\n");
    std::string bars = " 钢筋数据\n 2\n 16\n 4\n 4\n 1\n 10\n 3\n 2\n 16\n 1260 1260 1860 1.95E5\n 0.4\n" +
                       std::string(40, '%') + "\n " + std::to_string(p.Fy) + "\n";
    if (p.Fy > 0.001f) bars += " 1\n 1 " + std::to_string(p.M + 1) + " 0.5\n";
    folder.write_text(at + ".0P9", bars + " 0\n");
    write_section_files(folder, at, p);
    folder.write_text(at + ".JX6", stage_report(p));
    folder.write_text(at + ".GEL", engine::testing::stage_force_file(p.girders(), p.NSTAGE, p.forces));
    write_combination_files(folder, p);
}

}  // namespace fauk::testing
