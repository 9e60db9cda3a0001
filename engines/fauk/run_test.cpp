// fauk run as the launcher runs it, on the small project of stress_project_fixture.h: the
// stress report against stresses worked out by hand in a construction and a service stage, the
// sides examined at anchorages, supports and the girder ends, the refusal under the new code
// edition, and a concrete grade outside the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/fauk/stress_project_fixture.h"
#include "engines/shared/testing/engine_run.h"
#include "project/text_extract.h"

namespace fauk {
namespace {

using process::testing::ProgramFolder;
using testing::CombinationBlock;
using testing::StressProject;
using Lines = std::vector<std::string>;

// Dead load: shear 100, moment 1000 t (stage t), axial force 2000; prestress: shear -20, moment
// -500, axial force 8000; at every element end of every girder.
std::vector<float> stage_forces(const StressProject& p, int32_t t, int32_t b) {
    const std::size_t ends = static_cast<std::size_t>(2 * p.M), elements = static_cast<std::size_t>(p.M);
    switch (b) {
        case 1: return std::vector<float>(ends, 100);
        case 3: return std::vector<float>(ends, 1000.0f * static_cast<float>(t));
        case 4: return std::vector<float>(elements, 2000);
        case 5: return std::vector<float>(ends, -20);
        case 7: return std::vector<float>(ends, -500);
        case 8: return std::vector<float>(elements, 8000);
        default: return std::vector<float>(b == 2 || b == 6 ? ends : elements, 0);
    }
}

// Fmax 500, Fmin -500; row 1 combination 1 (M 1000, Q 50), row 2 the combination with
// temperature (M 2000, Q 100), rows 3 to 6 combination 3 without forces; at the second
// computing section row 6 carries M -60000.
CombinationBlock combination(int32_t, int32_t, int32_t J) {
    CombinationBlock b;
    b.Fmax = 500, b.Fmin = -500;
    b.rows[0] = {1, 1000, 50};
    b.rows[1] = {2, 2000, 100};
    for (std::size_t r = 2; r < 6; ++r) b.rows[r] = {3, 0, 0};
    if (J == 2) b.rows[5].M = -60000;
    return b;
}

StressProject project() {
    StressProject p;
    p.Partial_p = 0;  // full prestress: Rl = 0
    p.forces = [p](int32_t, int32_t t, int32_t b) { return stage_forces(p, t, b); };
    p.combinations = combination;
    return p;
}

struct EngineRun {
    process::testing::RunResult result;
    Lines log, report;
};

EngineRun run_fauk(const ProgramFolder& folder, const StressProject& p) {
    testing::write_stress_project(folder, p);
    EngineRun r;
    r.result = folder.run(folder.copy_program("fauk"));
    r.log = folder.read_lines("project/FAUK.DAT");
    r.report = folder.read_lines("project/" + p.name + ".AUK");
    return r;
}

std::size_t find(const Lines& lines, const std::string& line, std::size_t from = 0) {
    const auto at = std::find(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(), line);
    return static_cast<std::size_t>(at - lines.begin());
}

std::size_t find_prefix(const Lines& lines, const std::string& prefix) {
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return static_cast<std::size_t>(at - lines.begin());
}

std::size_t count_prefix(const Lines& lines, const std::string& prefix) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The lines from the girder heading of the stage heading `stage` (1-based count of "@@@@@@@@"
// lines) up to the next stage heading or separator.
Lines stage_lines(const Lines& report, int stage) {
    Lines out;
    int seen = 0;
    for (const std::string& l : report) {
        if (l.rfind("@@@@@@@@", 0) == 0) {
            ++seen;
            continue;
        }
        if (l.rfind("%%%%%%%%", 0) == 0 && seen == stage) break;
        if (seen == stage) out.push_back(l);
    }
    return out;
}

TEST(FaukRun, StressReportOfAConstructionAndAServiceStage) {
    ProgramFolder folder;
    const EngineRun r = run_fauk(folder, project());
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    EXPECT_NE(find(r.log, "  主应力验算结果列于文件  FK  .AUK"), r.log.size());

    const Lines& a = r.report;
    ASSERT_GT(a.size(), 20u);
    EXPECT_EQ(a[1], "                   桥    名 :  示例：应力验算  ");
    EXPECT_EQ(a[2], "                   文 件 名 :  FK  .AUK");
    // Grade 40: Ra = 0.5 * 0.7 * 40; full prestress: Rl = 0.
    EXPECT_EQ(a[4], " 混凝土的许可压应力           Ra=   14.0000 (Mpa)");
    EXPECT_EQ(a[5], " 混凝土的许可拉应力           Rl=    0.0000 (Mpa)");
    EXPECT_EQ(a[8], "     公路\"桥规 JTJ023-85\"  公式 5.2.17-1,5.2.17-2");
    EXPECT_EQ(a[12], " 前  1 个计算阶段定义为施工阶段。 后  1 个计算阶段定义为使用阶段。");
    // What the text viewer and the stress viewer find their way by.
    EXPECT_EQ(count_prefix(a, "$$$$$$"), 2u);
    EXPECT_EQ(count_prefix(a, "%%%%%%%%"), 2u);
    EXPECT_EQ(count_prefix(a, "@@@@@@@@"), 2u);
    EXPECT_EQ(count_prefix(a, "    主梁"), 2u);
    EXPECT_NE(find(a, "@@@@@@@@@@@ 计算时段  1 (施工阶段) 应力检算 @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"), a.size());

    // Stage 1: N 10000, M 1000 - 500, Q 80 on both sides of every node (node 2 their mean; the
    // end nodes the side of their one element): top (10000/5 + 500/2)/1000, bottom
    // (10000/5 - 500/2)/1000, centroid 1 -+ sqrt(1 + 0.04^2).
    const Lines c = stage_lines(a, 1);
    const Lines construction = {
        "    主梁   1  =================================",
        "   截面    到梁顶距离     最小正应力    最大正应力     最小主应力     最大主应力",
        "              (M)          (Mpa)        (Mpa)         (Mpa)          (Mpa)",
        "     2        0.0000        2.2500        2.2500        2.2500        2.2500",
        "              1.0000        2.0000        2.0000       -0.0008        2.0008",
        "              2.0000        1.7500        1.7500        1.7500        1.7500",
    };
    const std::size_t girder = find(c, construction[0]);
    ASSERT_LT(girder, c.size());
    const std::size_t node2 = find(c, construction[3], girder);
    ASSERT_LT(node2, c.size());
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(c[node2 + k], construction[3 + k]);
    EXPECT_EQ(c[node2 - 2], construction[1]);
    EXPECT_EQ(c[node2 - 1], construction[2]);
    EXPECT_EQ(count_prefix(c, "   截面    到梁顶距离"), 3u);  // one table per node
    const std::size_t tension = find(c, " 本主梁   1 主拉应力超限截面:  ");
    ASSERT_LT(tension, c.size());
    EXPECT_EQ(c[tension + 1], "     1     2     3");  // the centroid of every node
    EXPECT_EQ(find(c, " 本主梁   1 主压应力超限截面:  "), c.size());

    // Stage 2 at node 1 (one table: the right side), prestress N 8000, M -500, Q -20:
    // row 1 (N 7500, M 500, Q 30), row 2 with temperature (N 8500 and 7500, M 1500, Q 80),
    // rows 3 to 6 (N 7500, M -500, Q -20).
    const Lines s = stage_lines(a, 2);
    EXPECT_EQ(find(s, "    主梁   1  ==============================="), 1u);  // after the heading's empty record
    const Lines service = {
        "   截面 距梁顶  最小正应力 情况   最大正应力 情况   最小主应力 情况   最大主应力 情况",
        "          (M)      (Mpa)            (Mpa)            (Mpa)            (Mpa)",
        "     1 0.000       1.250    3       3.450    2       1.250    3       3.450    2",
        "       1.000       1.000    2       2.000    2      -0.002    2       2.001    2",
        "       2.000      -0.750    2       2.950    2      -0.750    2       2.950    2",
    };
    for (std::size_t k = 0; k < service.size(); ++k) EXPECT_EQ(s.at(2 + k), service[k]) << k;
    EXPECT_EQ(count_prefix(s, "   截面 距梁顶"), 3u);
    const std::size_t compression = find(s, " 本主梁   1 主压应力超限截面:  ");
    ASSERT_LT(compression, s.size());
    EXPECT_EQ(s[compression + 1], "     2");
    EXPECT_EQ(s[compression + 2], " 本主梁   1 主拉应力超限截面:  ");
    EXPECT_EQ(s[compression + 3], "     1     2     3");
}

// Class A: the designer's allowable tension of .0P1 record 3 is Rl, 0 allowing none, so that the
// centroid's principal tension of -0.0008 MPa in stage 1 fails at every node; a record without the
// value takes -0.8 Rlb = -0.8 * 2.6 and says so.
TEST(FaukRun, ClassAAllowableTensionAsTheDesignerStatesIt) {
    struct Case {
        std::string record3, Rl;
        bool note, fails;
    };
    for (const Case& c : {Case{"16 0", "    0.0000", false, true}, Case{"16 -1.5  许可应力", "   -1.5000", false, false},
                          Case{"16", "   -2.0800", true, false}}) {
        SCOPED_TRACE(c.record3);
        ProgramFolder folder;
        StressProject p = project();
        p.Partial_p = 1;
        p.allowable = c.record3;
        const EngineRun r = run_fauk(folder, p);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        ASSERT_GT(r.report.size(), 8u);
        EXPECT_EQ(r.report[5], " 混凝土的许可拉应力           Rl=" + c.Rl + " (Mpa)");
        EXPECT_EQ(r.report[6] == " (.0P1 未给出混凝土的许可拉应力, A 类部分预应力取 Rl = -0.8 Rlb)", c.note);
        const Lines s1 = stage_lines(r.report, 1);
        const std::size_t tension = find(s1, " 本主梁   1 主拉应力超限截面:  ");
        EXPECT_EQ(tension < s1.size(), c.fails);
        if (c.fails && tension + 1 < s1.size()) {
            EXPECT_EQ(s1[tension + 1], "     1     2     3");
        }
    }
}

// The launcher's text viewer shows a stage and a girder of the report.
TEST(FaukRun, TheTextViewerFindsStagesAndGirders) {
    ProgramFolder folder;
    const EngineRun r = run_fauk(folder, project());
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    project::ExtractProject x;
    x.NSTAGE = 2, x.KDECK = 1, x.NG = 1;
    x.girders = {1};
    for (int32_t t : {1, 2}) {
        SCOPED_TRACE(t);
        const Lines shown = project::text_extract("AUK", r.report, x, {.g = 1, .G = 1, .t = t});
        const std::string heading = t == 1 ? "    主梁   1  =================================" : "    主梁   1  ===============================";
        EXPECT_NE(find(shown, heading), shown.size());
        EXPECT_NE(find(shown, t == 1 ? " 施工状态应力检算原则:" : " 使用阶段应力检算原则:"), shown.size());
        EXPECT_EQ(count_prefix(shown, "     3 "), 1u);  // the table of the last node
    }
}

// Node 2 anchored; in stage 1 only element 1 works, in stage 2 none.
TEST(FaukRun, SidesAtAnchoragesSupportsAndFreeEnds) {
    ProgramFolder folder;
    StressProject p = project();
    p.NSTAGE = 3, p.NSTD2 = 2;
    p.anchorage = {0, 1, 0};
    p.working = {{1, 0}, {0, 0}};
    const EngineRun r = run_fauk(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    // Stage 1: node 1 on its right side, node 2 on its working left side only, node 3 not at all.
    const Lines first = stage_lines(r.report, 1);
    EXPECT_EQ(count_prefix(first, "   截面    到梁顶距离"), 2u);
    EXPECT_EQ(count_prefix(first, "     2        0.0000"), 1u);
    EXPECT_EQ(count_prefix(first, "     3        0.0000"), 0u);
    // Stage 2: no element works.
    const Lines second = stage_lines(r.report, 2);
    EXPECT_EQ(count_prefix(second, "   截面"), 0u);
    EXPECT_NE(find(second, " 本主梁   1 没有超限应力。  "), second.size());
    // Stage 3: the anchored node left and right, each with its own entry in the lists; the end
    // nodes (supports) on their one side.
    const Lines third = stage_lines(r.report, 3);
    EXPECT_EQ(count_prefix(third, "   截面 距梁顶"), 4u);
    EXPECT_EQ(count_prefix(third, "     2 0.000"), 2u);
    const std::size_t compression = find(third, " 本主梁   1 主压应力超限截面:  ");
    ASSERT_LT(compression, third.size());
    EXPECT_EQ(third[compression + 1], "     2     2");
    EXPECT_EQ(third[compression + 3], "     1     2     2     3");
}

// 201 nodes, all of them computing sections: more than the 400 rows that the lists once had.
TEST(FaukRun, ListsTakeEveryExaminedSection) {
    ProgramFolder folder;
    StressProject p = project();
    p.M = 200;
    p.sections.clear();
    for (int32_t n = 1; n <= p.M + 1; ++n) p.sections.push_back(n);
    p.forces = [p](int32_t, int32_t t, int32_t b) { return stage_forces(p, t, b); };
    const EngineRun r = run_fauk(folder, p);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    for (int stage : {1, 2}) {
        const Lines lines = stage_lines(r.report, stage);
        const std::size_t tension = find(lines, " 本主梁   1 主拉应力超限截面:  ");
        ASSERT_LT(tension, lines.size());
        EXPECT_EQ(lines[tension + 21], ftn::write_text("(I6)", 201));  // 21 records of ten
    }
}

// The section data that change what is read: precast T-beams take the areas of .SE6 (4 m2) in
// stage 1 only, the arc-bottom box its bottom face from the height of .HA4 (2.3 m between the
// slab centre lines, the face 2.5 m below the top),
// a hollow slab checks the girders of its list by their numbers, and vertical bars of 200 kN at
// 0.5 m in the 0.4 m web add a vertical stress of 1 MPa at the centroid.
TEST(FaukRun, SectionKindsAndVerticalBars) {
    struct Case {
        const char* kind;
        float Fy;
        Lines first, second;  // lines of the first girder's tables in stages 1 and 2
    };
    const Case cases[] = {
        {"TTT", 0, {"              1.0000        2.5000        2.5000"}, {"       1.000       1.000    2       2.000    2"}},
        // bottom (10000/5 - 500 * 1.5 / 2) / 1000 at 2.5 m; in service row 2 with temperature
        // (7500/5 - 1500 * 1.5 / 2) / 1000 - 1.5 and (8500/5 - 1500 * 1.5 / 2) / 1000 + 2
        {"QAR", 0, {"              2.5000        1.6250        1.6250"}, {"       2.500      -1.125    2       2.575    2"}},
        {"HOL", 0, {"    主梁   5  ================================="}, {"    主梁   5  ==============================="}},
        // sigma 2, sigma_y 1, tau 0.04: 1.5 -+ sqrt(0.25 + 0.0016)
        {"BOX", 200, {"              1.0000        2.0000        2.0000        0.9984        2.0016"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ProgramFolder folder;
        StressProject p = project();
        p.kind = c.kind;
        p.OPT4 = 0;
        p.Fy = c.Fy;
        p.HA4 = 2.3f;
        if (p.hollow()) p.NG = 3, p.G_NUMBER = {5, 4, 3, 6, 2, 1};
        p.forces = [p](int32_t, int32_t t, int32_t b) { return stage_forces(p, t, b); };
        const EngineRun r = run_fauk(folder, p);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        const Lines first = stage_lines(r.report, 1), second = stage_lines(r.report, 2);
        for (const std::string& l : c.first) EXPECT_NE(find_prefix(first, l), first.size()) << l;
        for (const std::string& l : c.second) EXPECT_NE(find_prefix(second, l), second.size()) << l;
        EXPECT_EQ(count_prefix(second, "    主梁"), p.hollow() ? 6u : 1u);
    }
}

// The three check points on the top face, at the centroid and on the bottom face: the centroid
// 0.9 m below the top face, slabs 0.3 and 0.5 m thick, 2.0 m between the slab mid-planes (the
// arc-bottom box 2.1 m between the slab centre lines of .HA4), so the bottom face 2.4 m (2.5 m)
// below the top. Stage 1 at node 2: N 10000, M 500, so top (2000 + 500 * 0.9 / 2) / 1000 and
// bottom (2000 - 500 * 1.5 / 2) / 1000, or with 1.6 below the centroid (2000 - 400) / 1000.
TEST(FaukRun, CheckPointsOnTheFacesAndAtTheCentroid) {
    struct Case {
        const char* kind;
        Lines rows;
    };
    const Case cases[] = {
        {"BOX",
         {"     2        0.0000        2.2250        2.2250        2.2250        2.2250",
          "              0.9000        2.0000        2.0000       -0.0008        2.0008",
          "              2.4000        1.6250        1.6250        1.6250        1.6250"}},
        {"QAR",
         {"     2        0.0000        2.2250        2.2250        2.2250        2.2250",
          "              0.9000        2.0000        2.0000       -0.0008        2.0008",
          "              2.5000        1.6000        1.6000        1.6000        1.6000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ProgramFolder folder;
        StressProject p = project();
        p.kind = c.kind;
        p.VCI = 0.9f, p.HVI = 2.0f, p.HA4 = 2.1f, p.T1 = 0.3f, p.T2 = 0.5f;
        const EngineRun r = run_fauk(folder, p);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        const Lines first = stage_lines(r.report, 1);
        const std::size_t top = find(first, c.rows[0]);
        ASSERT_LT(top + 2, first.size());
        EXPECT_EQ(Lines(first.begin() + static_cast<std::ptrdiff_t>(top), first.begin() + static_cast<std::ptrdiff_t>(top + 3)),
                  c.rows);
    }
}

TEST(FaukRun, GirderListBeyondTheSectionFilesIsRefused) {
    ProgramFolder folder;
    StressProject p = project();
    p.kind = "HOL";
    p.NG = 2, p.G_NUMBER = {5, 4, 3, 1, 2, 1};  // the section files hold girders 1 to 4
    const EngineRun r = run_fauk(folder, p);
    EXPECT_NE(r.result.status, 0);
    EXPECT_FALSE(engine::testing::has_stop_line(r.log));
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " 主梁表中的主梁号 5 不在截面数据的主梁 1 - 4 之中，计算终止");
}

TEST(FaukRun, DeclinesUnderTheNewEdition) {
    ProgramFolder folder;
    StressProject p = project();
    p.code = 1;
    const EngineRun r = run_fauk(folder, p);
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(r.log, (Lines{" 依据新规范进行应力验算，本程序不运行", " Stop - Program terminated"}));
    EXPECT_NE(r.result.out.find("依据新规范进行应力验算，本程序不运行"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.project() + "/FK.AUK"));
}

TEST(FaukRun, GradeOutsideTheTableEndsWithoutTheStopLine) {
    ProgramFolder folder;
    StressProject p = project();
    p.MC = 61;
    const EngineRun r = run_fauk(folder, p);
    EXPECT_NE(r.result.status, 0);
    EXPECT_FALSE(engine::testing::has_stop_line(r.log));
    ASSERT_FALSE(r.log.empty());
    EXPECT_NE(r.log.back().find("混凝土标号 MC=61"), std::string::npos) << r.log.back();
    EXPECT_TRUE(r.report.empty());  // a failed run leaves no report
}

}  // namespace
}  // namespace fauk
