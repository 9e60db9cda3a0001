// A bridge that is its own mirror image end for end, entered as an engineer enters it: qorvi,
// driven by the script testdata/SYM.script, builds a straight box of three spans of 30, 40 and
// 30 m on a new project; the launcher's first calculation under service loads runs its chain
// on it. The structure input puts the rounding remainder of the element lengths into the first
// element of each span, so the nodes of the two end spans are no exact mirror images; the
// envelopes must still be, within 1 % of each envelope's largest magnitude, with every row's
// largest value at least its least. The box is its own mirror image across too: mirror girders
// carry the same, within 0.5 %.
#include <gtest/gtest.h>

#include <string>

#include "examples/built_examples.h"
#include "examples/envelope_checks.h"
#include "launcher/core/chain_table.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace {

TEST(MirrorImageBridge, ServiceLoadEnvelopesAreMirrorImages) {
    process::testing::ProgramFolder prog;
    const std::string launcher = prog.copy_program("VYM_6.2");
    const std::string qorvi = prog.copy_program("qorvi");
    for (const std::string& engine : launcher::chain_programs(launcher::ChainId::ServiceLoadRun)) prog.copy_program(engine);
    project::write_project_list(prog / "GuestTitle", {project::make_entry("SYM", "三跨对称箱梁", prog.project())});

    const auto input = prog.run(qorvi, {.script = files::read_file(examples::folder + "testdata/SYM.script"),
                                        .time_limit = std::chrono::seconds(300)});
    ASSERT_EQ(input.status, 0) << input.out << input.err;
    ASSERT_EQ(input.out.find("FAIL"), std::string::npos) << input.out;
    // The element lengths as entered: the end spans' first elements take the remainder.
    const std::vector<std::string> general = prog.read_lines("project/SYM.0AA");
    const auto lengths = std::find(general.begin(), general.end(), "各单元弧长 (LL(I),I=1,M):");
    ASSERT_LT(lengths + 1, general.end());
    EXPECT_EQ(lengths[1].substr(0, 14), "1.1002  4.6333");

    const auto chain = prog.run(launcher, {.script = "click form1.Command5\nclick form1.Command1(0)\n"
                                                     "click Form2.form2_m21\nwait msgbox\nclose Form2\n",
                                           .time_limit = std::chrono::seconds(300)});
    ASSERT_NE(chain.out.find("MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束"), std::string::npos) << chain.out << chain.err;
    examples::expect_sound_envelopes(prog, "project/SYM", true, true);
}

}  // namespace
