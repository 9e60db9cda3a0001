// The shipped examples as a new user meets them: the launcher, started in a program folder
// whose EXAMPLE folder holds the bundles, offers each example in its list; chosen and
// confirmed, the bundle splits into its step files, and qorvi opens the project with every
// step available and no message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "examples/built_examples.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace {


TEST(ExampleProjects, EachIsChosenConfirmedAndOpenedInQorvi) {
    for (const std::string& name : examples::built) {
        SCOPED_TRACE(name);
        process::testing::ProgramFolder prog;
        const std::string launcher = prog.copy_program("VYM_6.2");
        const std::string qorvi = prog.copy_program("qorvi");
        prog.write("EXAMPLE/" + name + ".000", files::read_file(examples::folder + name + ".000"));
        // The list the launcher writes at its first start: the nine examples.
        int index = 0;
        for (const project::ProjectEntry& e : project::example_entries(prog.path())) {
            if (e.main_name == name) break;
            ++index;
        }
        const auto start = prog.run(launcher, {.script = "click form1.Command2\n"
                                                         "choose form1.Combo1 " + std::to_string(index) + "\n"
                                                         "expect form1.Text1.Text \"" + name + "\"\n"
                                                         "click form1.Command5\n"
                                                         "click form1.Command1(0)\n"
                                                         "close Form2\n"});
        EXPECT_EQ(start.status, 0) << start.out << start.err;
        EXPECT_EQ(start.out, "SHOW form1\nHIDE form1\nSHOW Form2\n") << start.err;
        for (const char* ext : {"0A1", "0A2", "0A3", "0A4", "0A6", "0A7", "0A8", "0A9", "0AA", "GRD", "HA4"})
            EXPECT_FALSE(prog.read("EXAMPLE/" + name + "." + ext).empty()) << ext;
        EXPECT_EQ(project::parse_project_list(prog.read("GuestTitle")).entries.at(0).main_name, name);

        const auto open = prog.run(qorvi, {.script = "expect b_menu.Command9.Enabled \"True\"\n"
                                                     "expect b_menu.Command10.Enabled \"True\"\n"});
        EXPECT_EQ(open.status, 0) << open.out << open.err;
        EXPECT_EQ(open.out, "SHOW b_menu\nUNLOAD b_menu\n") << open.err;
    }
}

}  // namespace
