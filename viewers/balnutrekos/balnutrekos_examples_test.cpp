// balnutrekos run as a user runs it, headless, on the results the engines write for the example
// projects: the stage and girder lists, the legend of the code edition, the refusals, the
// drawings of each force kind (compared with testdata/*.svg) and the read-out under the mouse
// (in the expected transcripts testdata/*.out).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"
#include "viewers/testing/example_results.h"

namespace {

using process::testing::ProgramFolder;

const std::string kTestdata = std::string(SUITE_SOURCE_DIR) + "/viewers/balnutrekos/testdata/";

struct Case {
    const char* example;
    bool prestress;
    const char* script;
    std::vector<const char*> drawings;   // saved by the script as NAME.svg
};

const Case kCases[] = {
    // Old code edition, arc-bottom box: two columns, the shear flows; no stage list.
    {"WK3", false,
     "expect balnutrekos.Combo1.Visible \"False\"\n"
     "dump balnutrekos\n"
     "click balnutrekos.Command1\n"
     "choose balnutrekos.Combo2 0\n"
     "click balnutrekos.Command1\n"
     "click balnutrekos.Check1(0)\n"
     "click balnutrekos.Check1(1)\n"
     "click balnutrekos.Command1\n"
     "picture balnutrekos.Picture1 moment.svg\n"
     "mouse balnutrekos.Picture1 5000 2000\n"
     // Node 12 holds section 10: its largest moment is row 1 of the section's block of .666.
     "expect balnutrekos.Label7(5).Caption \" 12\"\n"
     "expect balnutrekos.Label7(0).Caption \"2721.63\"\n"
     "dump balnutrekos\n"
     "click balnutrekos.Option1(3)\n"
     "click balnutrekos.Command1\n"
     "picture balnutrekos.Picture1 right_flow.svg\n"
     "mouse balnutrekos.Picture1 100 2000\n"
     "expect balnutrekos.Label6(5).Caption \"\"\n"
     "expect balnutrekos.Label7(0).Caption \"\"\n",
     {"moment", "right_flow"}},
    // New code edition with a special vehicle, box: five columns.
    {"F03", false,
     "dump balnutrekos\n"
     "choose balnutrekos.Combo2 1\n"
     "click balnutrekos.Check1(0)\n"
     "click balnutrekos.Check1(1)\n"
     "click balnutrekos.Check1(2)\n"
     "click balnutrekos.Check1(3)\n"
     "click balnutrekos.Check1(4)\n"
     "click balnutrekos.Option1(1)\n"
     "click balnutrekos.Command1\n"
     "picture balnutrekos.Picture1 shear.svg\n"
     "mouse balnutrekos.Picture1 6000 2000\n"
     "dump balnutrekos\n",
     {"shear"}},
    // T-beams: the torque in place of the shear flows.
    {"T01", false,
     "expect balnutrekos.Option1(2).Caption \"扭矩\"\n"
     "expect balnutrekos.Option1(3).Visible \"False\"\n"
     "choose balnutrekos.Combo2 3\n"
     "click balnutrekos.Check1(2)\n"
     "click balnutrekos.Check1(3)\n"
     "click balnutrekos.Option1(2)\n"
     "click balnutrekos.Command1\n"
     "picture balnutrekos.Picture1 torque.svg\n"
     "mouse balnutrekos.Picture1 3000 2000\n"
     "dump balnutrekos\n",
     {"torque"}},
    // Hollow slabs after the prestress combination: the service stages and the listed girders;
    // the last stage of the last girder ends the files.
    {"Ho1", true,
     "dump balnutrekos\n"
     "choose balnutrekos.Combo2 5\n"
     "click balnutrekos.Command1\n"
     "choose balnutrekos.Combo1 1\n"
     "click balnutrekos.Check1(0)\n"
     "click balnutrekos.Check1(3)\n"
     "click balnutrekos.Command1\n"
     "picture balnutrekos.Picture1 moment.svg\n"
     "mouse balnutrekos.Picture1 8000 2000\n"
     "dump balnutrekos\n",
     {"moment"}},
};

TEST(Balnutrekos, DrawsTheCombinationsOfTheExamples) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.example);
        ProgramFolder prog;
        const std::string chains = viewers::testing::run_example_chains(prog, c.example, c.prestress);
        ASSERT_NE(chains.find("计算结束"), std::string::npos) << chains;
        const auto run = prog.run(prog.copy_program("balnutrekos"), {.script = c.script});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        const std::string name = kTestdata + c.example;
        EXPECT_EQ(viewers::testing::compare_with_expected(viewers::testing::without_folder(prog, run.out), name + ".out"), "");
        for (const char* drawing : c.drawings)
            EXPECT_EQ(viewers::testing::compare_with_expected(
                          viewers::testing::saved_drawing(prog, std::string(drawing) + ".svg"),
                          name + "_" + drawing + ".svg"),
                      "");
        // The trace names the project and the extremes of the scale pass.
        const std::vector<std::string> trace = prog.read_lines("EXAMPLE/a.dat");
        ASSERT_GT(trace.size(), 2u);
        EXPECT_EQ(trace[1], std::string("FileName=") + c.example);

        // Both menu items of the launcher start the viewer from the program folder.
        const auto launcher = prog.run(prog / "VYM_6.2", {.script = "click form1.Command5\nclick form1.Command1(0)\n"
                                                                    "click Form2.form2_m266\nclick Form2.form2_m631\n"
                                                                    "close Form2\n"});
        EXPECT_NE(launcher.out.find(prog.expand("START $PROG/balnutrekos normal\nSTART $PROG/balnutrekos normal\n")),
                  std::string::npos)
            << launcher.out;
    }
}

// Without the influence-line file the viewer names it and ends; a combination file that ends
// before the chosen girder's rows is named when the girder is drawn, and nothing is drawn.
TEST(Balnutrekos, NamesAMissingOrShortFile) {
    ProgramFolder prog;
    ASSERT_NE(viewers::testing::run_example_chains(prog, "WK3", false).find("计算结束"), std::string::npos);
    const std::string viewer = prog.copy_program("balnutrekos");
    const std::string combination = prog.read("EXAMPLE/WK3.664");
    prog.write("EXAMPLE/WK3.664", combination.substr(0, combination.size() / 2));
    const auto short_file = prog.run(viewer, {.script = "choose balnutrekos.Combo2 3\nclick balnutrekos.Check1(0)\n"
                                                        "click balnutrekos.Command1\n"
                                                        "expect balnutrekos.Picture1.Items \"0\"\n"});
    EXPECT_NE(short_file.out.find("MSGBOX balnutrekos | "), std::string::npos) << short_file.out;
    EXPECT_NE(short_file.out.find("WK3.664"), std::string::npos) << short_file.out;
    EXPECT_EQ(short_file.out.find("FAIL"), std::string::npos) << short_file.out;

    // An inner support that is no inner node of the girder: named at load, and the viewer ends.
    prog.write("EXAMPLE/WK3.664", combination);
    const std::string general = prog.read("EXAMPLE/WK3.0AA");
    std::string damaged = general;
    const std::size_t nodes = damaged.find('\n', damaged.find("(isup_2(i),i=1,nspan_2+1):")) + 1;
    std::istringstream line(damaged.substr(nodes, damaged.find('\n', nodes) - nodes));
    std::string first, second;
    line >> first >> second;
    const std::size_t at = damaged.find(second, damaged.find(first, nodes) + first.size());
    damaged.replace(at, second.size(), "-13626");
    prog.write("EXAMPLE/WK3.0AA", damaged);
    const auto bad_support = prog.run(viewer, {.script = ""});
    EXPECT_NE(bad_support.out.find("WK3.0AA 中的墩台节点号 isup_2(2)=-13626 不在 2 至 "), std::string::npos)
        << bad_support.out;
    EXPECT_EQ(bad_support.status, 0) << bad_support.err;
    prog.write("EXAMPLE/WK3.0AA", general);

    std::filesystem::remove(prog / "EXAMPLE/WK3.LD1");
    const auto missing = prog.run(viewer, {.script = ""});
    EXPECT_NE(missing.out.find("WK3.LD1"), std::string::npos) << missing.out;
    EXPECT_EQ(missing.status, 0) << missing.err;
}

}  // namespace
