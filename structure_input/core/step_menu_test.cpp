// The step menu as the user meets it: qorvi run under the script desktop in a temporary
// program folder with GuestTitle and a project.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/forms/forms.h"
#include "runtime/script/script_desktop.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

namespace fs = std::filesystem;

class StepMenu : public ::testing::Test {
protected:
    using Run = test::QorviProgram::Run;

    void guest_title(const std::string& folder) { qorvi.guest_title(folder); }
    void step_files(const std::vector<std::string>& extensions, const std::string& kind = "BOX ") {
        for (const std::string& ext : extensions)
            test::write_file(project + "/A01" + ext, ext == ".0A3" ? " 0   " + kind + "\r\n" : "data\r\n");
    }
    Run run(const std::string& script) { return qorvi.run(script); }
    // expect lines for the Enabled state of Command1..Command10.
    static std::string expect_buttons(const std::set<int>& on) {
        std::string s;
        for (int i = 1; i <= 10; ++i)
            s += "expect b_menu.Command" + std::to_string(i) + ".Enabled \"" + (on.count(i) ? "True" : "False") + "\"\n";
        return s;
    }

    test::QorviProgram qorvi;
    const process::testing::ProgramFolder& program = qorvi.program;
    std::string project = qorvi.project;
};

// The step menu of a box project whose first four steps are complete, in this process (its
// load takes the file tests as given instead of reading GuestTitle).
class MenuOfFourSteps : public b_menu {
    void on_load() override {
        for (int i = 2; i <= 9; ++i) step_button(i).set_enabled(false);
        StepFileFound.fill(false);
        for (size_t i = 1; i <= 4; ++i) StepFileFound[i] = true;
        data().SECTION = "BOX";
    }
};

// A modal step form whose confirmation switches on the next step, as the diaphragm form does.
class DiaphragmStub : public forms::Form {
public:
    DiaphragmStub() : Form("diaphragm_stub", "") {
        Command1.Click = [this] {
            forms::instance<MenuOfFourSteps>().Command6.set_enabled(true);
            unload();
        };
    }
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1"});
};

TEST(StepMenuActivation, ReturningFromAModalFormKeepsTheButtonsItSwitchedOn) {
    std::ostringstream out;
    forms::ScriptDesktop desktop(R"(
expect b_menu.Command5.Enabled "True"
expect b_menu.Command6.Enabled "False"
click b_menu.Command5
click diaphragm_stub.Command1
expect b_menu.Command6.Enabled "True"
expect b_menu.Command7.Enabled "False"
)",
                                 ".", out);
    const int status = forms::run_with_desktop(desktop, [] {
        MenuOfFourSteps& menu = forms::instance<MenuOfFourSteps>();
        menu.set_step_form(5, []() -> forms::Form& { return forms::instance<DiaphragmStub>(); });
        menu.show();
    });
    forms::set_desktop(nullptr);
    EXPECT_EQ(status, 0) << out.str();
    EXPECT_NE(out.str().find("SHOW diaphragm_stub modal\nUNLOAD diaphragm_stub\n"), std::string::npos) << out.str();
}

TEST_F(StepMenu, FileSetsDecideTheButtonsAndTheMessage) {
    const std::vector<std::string> all{".0A1", ".0A2", ".0A3", ".0A4", ".0A5", ".0A6", ".0A7", ".0A8", ".0A9"};
    struct Case {
        std::string name;
        std::vector<std::string> files;
        std::string kind;
        std::set<int> on;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"new project", {}, "BOX ", {1, 10}, {"MSGBOX qorvi | 数据不完整，请点击 [ 输入上部结构立面 ] | 确定"}},
        {"all nine", all, "BOX ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
        {"section law missing",
         {".0A1", ".0A2", ".0A4", ".0A5", ".0A6", ".0A7", ".0A8", ".0A9"},
         "BOX ",
         {1, 2, 3, 10},
         {"MSGBOX qorvi | 数据不完整，请点击 [ 输入截面沿纵向变化规律 ] | 确定"}},
        {"solid slab without diaphragms",
         {".0A1", ".0A2", ".0A3", ".0A4", ".0A6", ".0A7", ".0A8", ".0A9"},
         "PLAT",
         {1, 2, 3, 4, 6, 7, 8, 9, 10},
         {}},
        {"box without diaphragms",
         {".0A1", ".0A2", ".0A3", ".0A4", ".0A6", ".0A7", ".0A8", ".0A9"},
         "BOX ",
         {1, 2, 3, 4, 5, 10},
         {"MSGBOX qorvi | 数据不完整，请点击 [ 输入横隔板横向厚度变化 ] | 确定"}},
        {"piers missing",
         {".0A1", ".0A2", ".0A3", ".0A4", ".0A5", ".0A6", ".0A7", ".0A8"},
         "TTTT",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {"MSGBOX qorvi | 数据不完整，请点击 [ 输入墩台约束条件 ] | 确定"}},
    };
    for (const Case& c : cases) {
        fs::remove_all(project);
        fs::create_directory(project);
        guest_title(project);
        step_files(c.files, c.kind);
        test::write_file(project + "/a.dat", "left from the last run\r\n");
        const Run r = run(expect_buttons(c.on) + "expect b_menu.Caption \"输入结构与设计荷载        文件名 = " +
                          project + "/A01.000\"\n");
        EXPECT_EQ(r.starting("MSGBOX"), c.messages) << c.name;
        EXPECT_TRUE(r.starting("FAIL").empty()) << c.name << ": " << testing::PrintToString(r.starting("FAIL"));
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_TRUE(fs::exists(project + "/a.dat")) << c.name;
        EXPECT_EQ(test::read_file(project + "/a.dat"), "") << c.name;  // emptied at load
    }
}

TEST_F(StepMenu, AnUnknownKindOpensNothing) {
    guest_title(project);
    step_files({".0A1", ".0A2", ".0A3"}, "XYZW");
    const Run r = run("click b_menu.Command4\n");
    EXPECT_EQ(r.starting("MSGBOX"), (std::vector<std::string>{"MSGBOX qorvi | 数据不完整，请点击 [ 确定截面尺寸 ] | 确定"}));
}

// With steps missing the end button asks first (the end of input has tests of its own); a Yes
// rewrites the bundle from the files there are and ends the program.
TEST_F(StepMenu, TheEndButtonRewritesTheBundleAndEnds) {
    guest_title(project);
    test::write_file(project + "/A01.0A1",
                     test::read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/girder_line/elevation/testdata/constant.0A1"));
    test::write_file(project + "/A01.000", "old bundle\r\n");
    const Run r = run("answer yes\nclick b_menu.Command10\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.starting("MSGBOX 结构及使用荷载数据输入").size(), 1u);
    const std::string bundle = test::read_file(project + "/A01.000");
    EXPECT_EQ(bundle.rfind("===000===0A1", 0), 0u) << bundle;
    EXPECT_NE(bundle.find("===000===END"), std::string::npos);
    EXPECT_TRUE(r.starting("SHOW").size() == 1u);
}

TEST_F(StepMenu, WithoutACurrentProjectTheProgramEndsWithAMessage) {
    struct Case {
        std::string name;
        std::string guest_title;  // empty: no file
        std::string message;
    };
    const std::string list = program / "GuestTitle";
    const Case cases[] = {
        {"no list", "", "MSGBOX qorvi |  找不到项目列表文件 " + program.path() + "/GuestTitle，\\n 请先在主控程序中建立或选择项目！ | 确定"},
        {"empty list", " 0 \r\n", "MSGBOX qorvi |  项目列表文件 " + program.path() + "/GuestTitle 中没有项目，\\n 请先在主控程序中建立或选择项目！ | 确定"},
        {"empty file", "", "MSGBOX qorvi |  项目列表文件 " + program.path() + "/GuestTitle 中没有项目，\\n 请先在主控程序中建立或选择项目！ | 确定"},
        {"missing folder", " 1 \r\nA01\r\nA01   示例\r\n" + program.path() + "/gone\r\n",
         "MSGBOX qorvi |  项目文件夹 " + program.path() + "/gone 不存在，\\n 请先在主控程序中检查项目！ | 确定"},
    };
    for (const Case& c : cases) {
        fs::remove(list);
        if (c.name != "no list") test::write_file(list, c.guest_title);
        const Run r = run("");
        EXPECT_EQ(r.starting("MSGBOX"), (std::vector<std::string>{c.message})) << c.name;
        EXPECT_TRUE(r.starting("SHOW").empty()) << c.name;
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_FALSE(fs::exists(project + "/a.dat")) << c.name;
    }
}

}  // namespace
}  // namespace qorvi
