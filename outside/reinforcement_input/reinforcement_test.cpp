// fimbrulotsan run as the launcher runs it, on the section kinds of the section fixtures of
// hob: the defaults written for each kind, the designer's file kept or carried over to the
// kind's layout, and the projects it refuses (a reason in the log, no stop line).
#include "outside/reinforcement_input/reinforcement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

const std::string kStop = " Stop - Program terminated";

// A program folder with GuestTitle on project P, the .0A4 of a hob fixture and fimbrulotsan.
struct FimProject {
    ProgramFolder folder;
    std::string program = folder.copy_program("fimbrulotsan");

    explicit FimProject(const std::string& fixture) {
        folder.write("GuestTitle", project::project_list_bytes({project::make_entry("P", "示例", folder.project())}));
        if (fixture.empty()) return;
        const std::string dir = std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/" + fixture;
        for (const std::string& path : files::matching_files(dir + "/*.0A4"))
            folder.write("project/P.0A4", files::read_file(path));
    }
    std::vector<std::string> run() const {
        const auto r = folder.run(program);
        EXPECT_EQ(r.err, "");
        return folder.read_lines("project/FIM.DAT");
    }
    std::vector<std::string> hul() const { return folder.read_lines("project/P.HUL"); }
};

// The first item of a record, as the check engines read it.
double first(const std::string& record) { return std::stod(record); }

TEST(Fimbrulotsan, WritesDefaultsThatSuitEachSectionKind) {
    struct Case {
        const char* fixture;
        std::size_t records;
        double DM;
    } cases[] = {{"box", 12, 25}, {"arc", 12, 25}, {"hollow", 12, 20}, {"tbeam", 14, 25}, {"slab", 14, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        FimProject p(c.fixture);
        const auto log = p.run();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), kStop);
        const auto hul = p.hul();
        ASSERT_EQ(hul.size(), c.records);
        const std::string bytes = p.folder.read("project/P.HUL");
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        EXPECT_EQ(first(hul[2]), 1);         // KSV
        EXPECT_EQ(first(hul[5]), 2);         // KSM
        EXPECT_EQ(first(hul[6]), c.DM);      // DM
        // The bar centroids: cover, stirrup and half a bar (cm).
        EXPECT_NEAR(first(hul[7]), first(hul[4]) + first(hul[3]) / 10 + c.DM / 20, 1e-9);
        EXPECT_EQ(first(hul[7]), first(hul[8]));
        if (c.records == 14) {
            EXPECT_EQ(first(hul[9]), 2);     // KST
            EXPECT_GT(first(hul[10]), 0);    // DT
        }
        const std::size_t k = c.records - 3;
        EXPECT_EQ(first(hul[k]), 1);         // KSURF: ribbed bars
        EXPECT_EQ(first(hul[k + 1]), 0.2);   // WLIM
        EXPECT_GT(first(hul[k + 2]), 0);     // DCR
    }
}

// A designer's .HUL for a box (12 records) with the given grade of the bending bars.
std::string box_hul(int KSM = 3) {
    return "designer\r\nchoices\r\n2\r\n12\r\n3.5\r\n" + std::to_string(KSM) + "\r\n28\r\n6\r\n6.5\r\n0\r\n0.15\r\n14\r\n";
}

TEST(Fimbrulotsan, KeepsTheDesignersFileOrCarriesItOverToTheSectionKind) {
    {
        SCOPED_TRACE("kept as it is");
        FimProject p("box");
        p.folder.write("project/P.HUL", box_hul() + "\r\n");   // a blank last record does not count
        EXPECT_EQ(p.run().back(), kStop);
        EXPECT_EQ(p.folder.read("project/P.HUL"), box_hul() + "\r\n");
    }
    {
        SCOPED_TRACE("box file on a T-beam project: torsion bars added");
        FimProject p("tbeam");
        p.folder.write("project/P.HUL", box_hul());
        EXPECT_EQ(p.run().back(), kStop);
        const auto hul = p.hul();
        ASSERT_EQ(hul.size(), 14u);
        const std::vector<double> expected = {2, 12, 3.5, 3, 28, 6, 6.5, 2, 16, 0, 0.15, 14};
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(first(hul[i + 2]), expected[i]) << i;
    }
    {
        SCOPED_TRACE("T-beam file on a box project: torsion bars dropped");
        FimProject p("box");
        p.folder.write("project/P.HUL", "a\r\nb\r\n2\r\n12\r\n3.5\r\n3\r\n28\r\n6\r\n6.5\r\n4\r\n18\r\n0\r\n0.15\r\n14\r\n");
        EXPECT_EQ(p.run().back(), kStop);
        const auto hul = p.hul();
        ASSERT_EQ(hul.size(), 12u);
        const std::vector<double> expected = {2, 12, 3.5, 3, 28, 6, 6.5, 0, 0.15, 14};
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(first(hul[i + 2]), expected[i]) << i;
    }
}

TEST(Fimbrulotsan, RefusesWhatTheCheckCannotUseAndKeepsTheFile) {
    struct Case {
        const char* name;
        const char* fixture;
        std::string hul;
        std::string reason;
    } cases[] = {
        {"no sections", "", "", "请先输入截面尺寸"},
        {"grade outside 1..5", "box", box_hul(7), "纵向抗弯钢筋的级号应为 1 至 5"},
        {"record count of neither layout", "box", "a\r\nb\r\n1\r\n10\r\n", "有 4 行，截面类型 BOX 应为 12 行"},
        {"text for a number", "box", "a\r\nb\r\n2\r\nx\r\n3.5\r\n3\r\n28\r\n6\r\n6.5\r\n0\r\n0.15\r\n14\r\n", "第 4 行读不出数值"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FimProject p(c.fixture);
        if (!c.hul.empty()) p.folder.write("project/P.HUL", c.hul);
        const auto r = p.folder.run(p.program);
        const auto log = p.folder.read_lines("project/FIM.DAT");
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(c.reason), std::string::npos) << log[0];
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(p.folder.read("project/P.HUL"), c.hul);
    }
}

}  // namespace
