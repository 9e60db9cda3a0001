// drosinkalvet run as a user runs it, headless: the precast widths of every girder of a
// precast T-beam bridge from the girder outlines of .002, and what it says about a bridge cast
// in place, a missing outline file and a missing project.
#include <gtest/gtest.h>

#include <string>

#include "project/project_list.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

// Ten values to a line as the outline file writes its arrays.
std::string array10(const double (&v)[16]) {
    std::string s;
    for (int i = 0; i < 16; ++i) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4f  ", v[i]);
        s += buf;
        if (i == 9 || i == 15) s += "\n";
    }
    return s;
}

// A T .002 with one section type (block lines cut short: the reader passes over them), the
// method key and, for the precast method, two girder outlines with their web centres at -1.1
// and 1.1: girder 1 precast 0.8 left and 0.85 right, girder 2 0.85 and 0.8.
std::string outline_file(int OPT4) {
    std::string s = "TTT SECTION TYPE\n\n############################################################\n"
                    " 1       ---- 截面类型号 \nOPT4\n";
    s += " " + std::to_string(OPT4) + "     opt4=0 ----单片 T 梁预制、拼装法施工   opt4=1 ---- T 梁整体现浇法施工\n";
    if (OPT4 != 0) return s;
    s += "各截面类型的各主梁的预制断面 x(16),y(16)\n截面类型  1 \n";
    const double y[16] = {0, 0, .16, .2, .3, 1, 1.6, 1.8, 1.8, 1.6, 1, .3, .2, .16, 0, 0};
    const double x1[16] = {-1.1, -1.9, -1.9, -1.5, -1.2, -1.2, -1.3, -1.3, -.9, -.9, -1, -1, -.7, -.25, -.25, -1.1};
    const double x2[16] = {1.1, .25, .25, .7, 1, 1, .9, .9, 1.3, 1.3, 1.2, 1.2, 1.5, 1.9, 1.9, 1.1};
    s += "j= 1 \n" + array10(x1) + array10(y) + "j= 2 \n" + array10(x2) + array10(y);
    return s;
}

std::string run(const std::string& outline, bool with_project = true) {
    ProgramFolder folder;
    if (with_project)
        folder.write("GuestTitle", project::project_list_bytes({project::make_entry("TB", "示例", folder.project())}));
    if (!outline.empty()) folder.write_text("project/TB.002", outline);
    // Without a project the program ends at its message, before the script's first line.
    const std::string script =
        with_project ? "expect T_precast.Caption \"T 型梁的预制宽度\"\ndump T_precast\nclick T_precast.Command1\n" : "";
    const auto r = folder.run(folder.copy_program("drosinkalvet"), {.script = script});
    EXPECT_EQ(r.out.find("FAIL"), std::string::npos) << r.out;
    return folder.expand(r.out);
}

TEST(Drosinkalvet, ShowsThePrecastWidthsOfEveryGirder) {
    const std::string out = run(outline_file(0));
    EXPECT_NE(out.find("截面类型  梁号 左预制宽度(m) 右预制宽度(m)   预制总宽(m)\\n"
                       "       1     1         0.800         0.850         1.650\\n"
                       "       1     2         0.850         0.800         1.650\\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("UNLOAD T_precast"), std::string::npos);
}

TEST(Drosinkalvet, SaysWhyThereIsNothingToShow) {
    struct Case {
        const char* name;
        std::string outline;
        bool project;
        std::string says;
    } cases[] = {
        {"cast in place", outline_file(1), true, "本桥 T 梁为整体现浇法施工，没有预制宽度"},
        {"no outline file", "", true, "TB.002"},
        {"not a T-beam file", "BOX SECTION TYPE\n", true, "不是 T 型梁的截面轮廓文件"},
        {"no project", "", false, "MSGBOX drosinkalvet |  找不到项目列表文件"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = run(c.outline, c.project);
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
    }
}

}  // namespace
