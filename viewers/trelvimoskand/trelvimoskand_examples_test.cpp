// trelvimoskand run as a user runs it, headless, on the section files of the example projects:
// the first sections drawn (compared with testdata/*.svg), the stepping of its buttons to the
// last section and round again, and its trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/process/testing/program_folder.h"
#include "viewers/testing/example_results.h"

namespace {

using process::testing::ProgramFolder;

const std::string kTestdata = std::string(SUITE_SOURCE_DIR) + "/viewers/trelvimoskand/testdata/";

// "开始" and "下一个" once, then "下一个" to the last section, then "开始" again.
std::string stepping_script(int sections) {
    std::string s = "expect trelvimoskand.Command2.Enabled \"False\"\n"
                    "click trelvimoskand.Command1\n"
                    "picture trelvimoskand.Picture1 first.svg\n"
                    "expect trelvimoskand.Command1.Enabled \"False\"\n"
                    "click trelvimoskand.Command2\n"
                    "picture trelvimoskand.Picture1 second.svg\n";
    for (int i = 3; i <= sections; ++i) s += "click trelvimoskand.Command2\n";
    s += "expect trelvimoskand.Command1.Enabled \"True\"\n"
         "expect trelvimoskand.Command2.Enabled \"False\"\n"
         "dump trelvimoskand\n"
         "click trelvimoskand.Command1\n"
         "expect trelvimoskand.Command2.Enabled \"True\"\n";
    return s;
}

TEST(Trelvimoskand, StepsThroughTheSectionsOfTheExamples) {
    // Arc-bottom box, hollow slabs, T-beams; each girder of 24 elements.
    for (const char* example : {"WK3", "Ho1", "T01"}) {
        SCOPED_TRACE(example);
        ProgramFolder prog;
        const std::string chains = viewers::testing::run_example_chains(prog, example, false);
        ASSERT_NE(chains.find("计算结束"), std::string::npos) << chains;
        const std::vector<std::string> general = prog.read_lines(std::string("EXAMPLE/") + example + ".0AA");
        ASSERT_GT(general.size(), 2u);
        const int sections = std::stoi(general[1]) + 1;
        const auto run = prog.run(prog.copy_program("trelvimoskand"), {.script = stepping_script(sections)});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        const std::string name = kTestdata + example;
        EXPECT_EQ(viewers::testing::compare_with_expected(viewers::testing::without_folder(prog, run.out), name + ".out"), "");
        EXPECT_EQ(viewers::testing::compare_with_expected(viewers::testing::saved_drawing(prog, "first.svg"),
                                                          name + "_first.svg"),
                  "");
        // The T-beams change section type at the second section.
        if (std::string(example) == "T01") {
            EXPECT_EQ(viewers::testing::compare_with_expected(viewers::testing::saved_drawing(prog, "second.svg"),
                                                              name + "_second.svg"),
                      "");
        }
        // Three trace lines per section drawn: every section, then the first again.
        const std::vector<std::string> trace = prog.read_lines("EXAMPLE/a.dat");
        EXPECT_EQ(trace.size(), 3u * (sections + 1));
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.front().rfind("iisect= 1 ", 0), 0u) << trace.front();

        // The launcher's menu item starts the viewer from the program folder, without a check.
        const auto launcher = prog.run(prog / "VYM_6.2", {.script = "click form1.Command5\nclick form1.Command1(0)\n"
                                                                    "click Form2.form2_m291\nclose Form2\n"});
        EXPECT_NE(launcher.out.find(prog.expand("START $PROG/trelvimoskand normal\n")), std::string::npos) << launcher.out;
    }
}

// A section file that ends early is named when its sections run out, and the stepping starts
// again from "开始".
TEST(Trelvimoskand, NamesAShortSectionFile) {
    ProgramFolder prog;
    ASSERT_NE(viewers::testing::run_example_chains(prog, "WK3", false).find("计算结束"), std::string::npos);
    const std::vector<std::string> lines = prog.read_lines("EXAMPLE/WK3.SE5");
    std::string first_half;
    for (size_t i = 0; i < lines.size() / 2; ++i) first_half += lines[i] + "\n";
    prog.write_text("EXAMPLE/WK3.SE5", first_half);
    std::string script = "click trelvimoskand.Command1\n";
    for (int i = 0; i < 30; ++i) script += "click trelvimoskand.Command2\n";
    const auto run = prog.run(prog.copy_program("trelvimoskand"), {.script = script + "expect trelvimoskand.Command1.Enabled \"True\"\n"});
    EXPECT_NE(run.out.find("MSGBOX trelvimoskand | "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("WK3.SE5"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("FAIL line 32"), std::string::npos) << run.out;
}

}  // namespace
