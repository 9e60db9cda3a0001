// The launcher's start window run as a user runs it: VYM_6.2 copied into a temporary program
// folder and driven by a script of the script desktop. "$PROG" in a script or an expected
// transcript stands for the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "launcher/start/test_folder.h"
#include "project/bundle.h"
#include "project/project_list.h"
#include "runtime/files/temp_folder.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/codepage.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using testing::fixture;
using Names = std::set<std::string>;

std::string gbk(const std::string& utf8) { return cp936::encode(utf8); }

class StartWindow : public ::testing::Test {
protected:
    // Runs the script with the program folder as the current directory; returns the transcript
    // (and anything written on standard error).
    std::string run(const std::string& script) {
        const process::testing::RunResult r = prog.run(program, {.script = script});
        exit_status = r.status;
        return r.out + r.err;
    }
    std::string expected(const std::string& transcript) const { return prog.expand(transcript); }

    // A project list of the given entries (main name, title, folder under the program folder).
    void write_list(const std::vector<std::array<std::string, 3>>& entries) {
        std::vector<project::ProjectEntry> list;
        for (const auto& [name, title, folder] : entries) list.push_back(project::make_entry(name, title, prog / folder));
        prog.write("GuestTitle", project::project_list_bytes(list));
    }
    std::vector<std::string> list_names() const {
        std::vector<std::string> names;
        for (const auto& e : project::parse_project_list(prog.read("GuestTitle")).entries) names.push_back(e.main_name);
        return names;
    }
    void make_folder(const std::string& name) { fs::create_directory(prog / name); }

    process::testing::ProgramFolder prog;
    const std::string program = prog.copy_program("VYM_6.2");
    int exit_status = -1;
};

TEST_F(StartWindow, FirstStartWritesTheExamplesAndConfirmsEntry1WithoutRewritingTheList) {
    make_folder("EXAMPLE");
    prog.write("EXAMPLE/WK.000", fixture("old.000"));
    prog.write("EXAMPLE/WK.PRE", fixture("bundle.PRE"));
    prog.write("kel.dat", "old log");
    const std::string transcript = run(R"script(
expect form1.Text1.Text "WK"
expect form1.Text2.Text "单箱7室下圆弧箱形截面，双悬臂，预应力梁"
expect form1.Text3.Text "$PROG/EXAMPLE"
expect form1.Label6.Caption "  当前文件主名"
expect form1.Label9.Caption "    已建文件列表 (共有  9 个已建数据文件)"
expect form1.Command1(0).Visible "False"
run 300
expect form1.Label4.Caption "欢  "
click form1.Command5
expect form1.Command1(0).Visible "True"
click form1.Command1(0)
expect Form2.Caption "梁式桥设计计算程序 VYM_6.2    计算文件：$PROG/EXAMPLE/WK"
close Form2
)script");
    EXPECT_EQ(transcript, "SHOW form1\nHIDE form1\nSHOW Form2\n");
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(prog.read("GuestTitle"), project::project_list_bytes(project::example_entries(prog.path())));
    EXPECT_EQ(prog.read("kel.dat"), "");
    // The bundles of WK are split, the old pier records filled in.
    EXPECT_EQ(prog.read("EXAMPLE/WK.000"), fixture("upgraded.000"));
    for (const char* ext : {"0A1", "0A9", "001", "0P1", "02P", "0P9"}) {
        EXPECT_EQ(prog.read(std::string("EXAMPLE/WK.") + ext), fixture(std::string("expected.") + ext)) << ext;
    }
}

TEST_F(StartWindow, NewProjectInANewFolderIsInsertedAsEntry1) {
    make_folder("EXAMPLE");
    const std::string transcript = run(R"script(
click form1.Command9
expect form1.Text1.Text ""
text form1.Text1 "NB12"
key form1.Text1 Enter
text form1.Text2 " 新桥 "
key form1.Text2 Enter
expect form1.Label11.Visible "False"
click form1.Command4
expect form1.Label11.Visible "True"
expect form1.Label11.Caption "请在存放位置框中路径的末尾输入“/”和新建文件夹名，点击[确定]时建立该文件夹"
expect form1.Text3.Text "$PROG"
choose form1.Dir1 "EXAMPLE"
expect form1.Text3.Text "$PROG/EXAMPLE"
click form1.Command5
expect form1.Label11.Visible "True"
text form1.Text3 "$PROG/NEWF"
click form1.Command5
expect form1.Command1(0).Visible "True"
expect form1.Label11.Visible "False"
)script");
    EXPECT_EQ(transcript, expected("SHOW form1\n"
                                   "MSGBOX VYM_6.2 | 在存放位置框的末尾，尚未输入新建文件夹名, 或者已输入的文件夹名已经存在"
                                   "\\n请重新输入！ | 确定\n"
                                   "UNLOAD form1\n"));
    EXPECT_TRUE(fs::is_directory(prog / "NEWF"));
    const std::string list = prog.read("GuestTitle");
    EXPECT_TRUE(list.starts_with(gbk(" 10 \r\nNB12\r\nNB12  新桥\r\n" + (prog / "NEWF") + "\r\nWK\r\n"))) << list;
    EXPECT_EQ(list_names().size(), 10u);
}

// In the session that made a new project in a new folder, a second OK confirms it again and
// a project picked from the list is confirmed without the folder test of the new one; the
// heading counts the list as it now stands. "下页" after a pick that OK has not confirmed
// says so and opens nothing, so the main window never works on another project than the
// boxes show.
TEST_F(StartWindow, AfterANewProjectTheListIsUsedInTheSameSession) {
    make_folder("p");
    write_list({{"A1", "一", "p"}, {"B2", "二", "p"}});
    const std::string transcript = run(R"script(
expect form1.Label9.Caption "    已建文件列表 (共有  2 个已建数据文件)"
click form1.Command9
text form1.Text1 "NB12"
key form1.Text1 Enter
text form1.Text2 "新桥"
key form1.Text2 Enter
click form1.Command4
text form1.Text3 "$PROG/NEWF"
click form1.Command5
click form1.Command5
click form1.Command2
expect form1.Label9.Caption "    已建文件列表 (共有  3 个已建数据文件)"
expect form1.Combo1.ListCount "3"
choose form1.Combo1 2
click form1.Command1(0)
expect form1.Visible "True"
click form1.Command5
click form1.Command1(0)
expect Form2.Caption "梁式桥设计计算程序 VYM_6.2    计算文件：$PROG/p/B2"
close Form2
)script");
    EXPECT_EQ(transcript, "SHOW form1\n"
                          "MSGBOX VYM_6.2 | 所选文件尚未确定！请按 [确定] 按钮确定后，再按 [下页] | 确定\n"
                          "HIDE form1\nSHOW Form2\n");
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(list_names(), (std::vector<std::string>{"B2", "NB12", "A1"}));
}

// The list offered follows the list as the confirmation reordered it: back from the main
// window, the project picked from the list still open is the project filled in.
TEST_F(StartWindow, ExistingProjectChosenFromTheListMovesToEntry1) {
    make_folder("p");
    write_list({{"A1", "一", "p"}, {"B2", "二", "p"}, {"C3", "三", "p"}, {"D4", "四", "p"}});
    const std::string transcript = run(R"script(
click form1.Command2
expect form1.Label9.Visible "True"
expect form1.Combo1.ListCount "4"
choose form1.Combo1 2
expect form1.Text1.Text "C3"
expect form1.Text2.Text "三"
expect form1.Text3.Text "$PROG/p"
expect form1.Command8.Visible "True"
click form1.Command5
click form1.Command1(0)
click Form2.form2_m7
expect form1.Combo1.List(0) "C3    三"
choose form1.Combo1 "B2    二"
expect form1.Text1.Text "B2"
expect form1.Text2.Text "二"
text form1.Text2 ""
click form1.Command1(0)
)script");
    EXPECT_EQ(transcript, "SHOW form1\nHIDE form1\nSHOW Form2\nHIDE Form2\nSHOW form1\n"
                          "MSGBOX VYM_6.2 | 请首先通过 [新建文件] 或 [已建文件] 按钮输入或选择文件名、工程名及文件"
                          "存放位置！ | 确定\n"
                          "UNLOAD Form2\nUNLOAD form1\n");
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(list_names(), (std::vector<std::string>{"C3", "A1", "B2", "D4"}));
}

// Without a mode, boxes edited by hand name the project the main window opens: it becomes
// entry 1, which the engines read. Entry 1 confirmed as shown leaves the list as it was.
TEST_F(StartWindow, HandEditedBoxesWithoutAModeBecomeEntry1) {
    make_folder("p");
    make_folder("q");
    struct Case {
        const char* edits;
        std::vector<std::string> names;
        const char* title;
    };
    for (const Case& c : std::vector<Case>{
             {"", {"A1", "B2"}, "一"},
             {"text form1.Text1 \"B2\"\ntext form1.Text2 \"二\"\n", {"B2", "A1"}, "二"},
             {"text form1.Text1 \"Z9\"\ntext form1.Text3 \"$PROG/q\"\n", {"Z9", "A1", "B2"}, "一"},
             {"text form1.Text2 \"新名\"\n", {"A1", "A1", "B2"}, "新名"},
         }) {
        write_list({{"A1", "一", "p"}, {"B2", "二", "p"}});
        const std::string transcript = run(std::string(c.edits) + "click form1.Command5\nclick form1.Command1(0)\n");
        EXPECT_EQ(transcript, "SHOW form1\nHIDE form1\nSHOW Form2\nUNLOAD Form2\nUNLOAD form1\n") << c.edits;
        EXPECT_EQ(list_names(), c.names) << c.edits;
        EXPECT_EQ(project::current_project(prog.path())->title(), c.title) << c.edits;
    }
}

// After Enter in the title box the folder buttons appear below the folder box and above the
// folder lists: nothing the user types or chooses is covered.
TEST_F(StartWindow, FolderButtonsCoverNothing) {
    const std::string transcript = run(R"script(
click form1.Command9
text form1.Text1 "NB12"
key form1.Text1 Enter
text form1.Text2 "新桥"
key form1.Text2 Enter
click form1.Command4
dump form1
)script");
    struct Box {
        std::string name;
        float left = 0, top = 0, width = 0, height = 0;
        bool visible = false;
    };
    std::vector<Box> boxes;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("form1.")) continue;
        Box b;
        b.name = line.substr(6, line.find(' ') - 6);
        const auto value = [&line](const std::string& key) {
            const size_t at = line.find(" " + key + "=\"");
            return at == std::string::npos ? std::string() : line.substr(at + key.size() + 3, line.find('"', at + key.size() + 3) - at - key.size() - 3);
        };
        if (value("Left").empty()) continue;   // a control without a place (a timer)
        b.visible = value("Visible") == "True";
        b.left = std::stof(value("Left"));
        b.top = std::stof(value("Top"));
        b.width = std::stof(value("Width"));
        b.height = std::stof(value("Height"));
        if (b.visible) boxes.push_back(b);
    }
    const auto find = [&boxes](const std::string& name) {
        const auto it = std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.name == name; });
        EXPECT_NE(it, boxes.end()) << name << " is not shown";
        return it == boxes.end() ? Box{} : *it;
    };
    // The hint of the new folder stands clear of them too.
    for (const char* button : {"Command3", "Command4", "Label11"}) {
        const Box a = find(button);
        for (const char* other : {"Label6", "Text1", "Label7", "Text2", "Label8", "Text3", "Drive1", "Dir1"}) {
            const Box b = find(other);
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << button << " covers " << other;
        }
    }
}

TEST_F(StartWindow, SaveAsAsksBeforeReplacingEachBundle) {
    make_folder("src");
    make_folder("dst");
    prog.write("src/A01.000", fixture("old.000"));
    prog.write("src/A01.pre", fixture("bundle.PRE"));
    prog.write("dst/B1.000", "older structure bundle\r\n");
    prog.write("dst/B1.pre", "older prestress bundle\r\n");
    write_list({{"A01", "原桥", "src"}});
    const std::string transcript = run(R"script(
click form1.Command2
choose form1.Combo1 0
click form1.Command8
expect form1.Label6.Caption "另存文件主名"
expect form1.Label7.Caption "另存工程名"
text form1.Text1 "B1"
text form1.Text2 "副本"
click form1.Command4
click form1.Command3
expect form1.Label11.Visible "False"
choose form1.Dir1 "dst"
answer no
answer yes
click form1.Command5
click form1.Command5
)script");
    EXPECT_EQ(transcript,
              "SHOW form1\n"
              "MSGBOX 文件另存 | 另存文件夹里已经存在 B1.000 文件\\n\\n选择[Yes],当前文件将覆盖已经存在的文件"
              "\\n选择[No],将放弃另存 | 否\n"
              "MSGBOX 文件另存 | 另存文件夹里已经存在 B1.pre 文件\\n\\n选择[Yes],当前文件将覆盖已经存在的文件"
              "\\n选择[No],将放弃另存 | 是\n"
              "UNLOAD form1\n");
    EXPECT_EQ(prog.read("dst/B1.000"), "older structure bundle\r\n");
    EXPECT_EQ(prog.read("dst/B1.pre"), fixture("bundle.PRE"));
    EXPECT_EQ(prog.read("dst/B1.0P1"), fixture("expected.0P1"));
    EXPECT_EQ(prog.read("src/A01.000"), fixture("old.000"));   // the source is not split
    EXPECT_EQ(list_names(), (std::vector<std::string>{"B1", "A01"}));
}

TEST_F(StartWindow, RefusalsLeaveTheListAndTheFilesAlone) {
    make_folder("src");
    prog.write("src/A01.000", fixture("old.000"));
    prog.write("afile", "not a folder");
    write_list({{"A01", "原桥", "src"}});
    const std::string list_before = prog.read("GuestTitle");
    const std::string transcript = run(R"script(
# A new folder that exists already, without a mode and for a project from the list.
key form1.Text2 Enter
click form1.Command4
click form1.Command5
click form1.Command2
choose form1.Combo1 0
key form1.Text2 Enter
click form1.Command4
click form1.Command5
# A main name that is not 1 to 4 letters or digits, on Enter and on OK.
click form1.Command9
text form1.Text1 "ABCDE"
key form1.Text1 Enter
text form1.Text1 "A*"
click form1.Command5
text form1.Text1 ""
click form1.Command5
# A new folder whose parent is missing.
text form1.Text1 "N1"
text form1.Text2 "新桥"
key form1.Text2 Enter
click form1.Command4
text form1.Text3 "$PROG/missing/new"
click form1.Command5
# Save-as onto the source itself, then into a folder that cannot hold the copy.
click form1.Command2
choose form1.Combo1 0
click form1.Command8
click form1.Command3
text form1.Text3 "$PROG/src"
click form1.Command5
text form1.Text1 "B1"
text form1.Text3 "$PROG/afile"
click form1.Command5
expect form1.Command1(0).Visible "False"
)script");
    const std::string name_message = "MSGBOX VYM_6.2 | 文件主名必须由不超过 4 个字母或数字组成！\\n请重新输入 | 确定\n";
    EXPECT_EQ(transcript, expected("SHOW form1\n"
                                   "MSGBOX VYM_6.2 | 在存放位置框的末尾，尚未输入新建文件夹名！\\n请重新输入！ | 确定\n"
                                   "MSGBOX VYM_6.2 | 在存放位置框的末尾，尚未输入新建文件夹名, 请输入！\\n请重新输入！ | 确定\n" +
                                   name_message + name_message + name_message +
                                   "MSGBOX VYM_6.2 | 不能建立文件夹 $PROG/missing/new\\n"
                                   "cannot create folder $PROG/missing/new: No such file or directory | 确定\n"
                                   "MSGBOX VYM_6.2 | 另存文件与原文件是同一个文件：$PROG/src/A01"
                                   "\\n请重新输入另存文件主名或存放位置！ | 确定\n"
                                   "MSGBOX VYM_6.2 | 文件 $PROG/src/A01.000 不能另存为 $PROG/afile/B1.000\\n"
                                   "cannot write $PROG/afile/B1.000: Not a directory | 确定\n"
                                   "UNLOAD form1\n"));
    EXPECT_EQ(prog.read("GuestTitle"), list_before);
    EXPECT_EQ(prog.read("src/A01.000"), fixture("old.000"));
    EXPECT_EQ(prog.names(), (Names{"GuestTitle", "VYM_6.2", "afile", "kel.dat", "src"}));
}

// Every program reads the records of the list whole: boxes that would write records the
// programs read differently are refused at OK (a line break in the title or the folder, a
// folder with a comma, a quote or blanks at its ends, an empty folder, a drive letter, a
// folder longer than the engines can name its files in, whose bundle stays unsplit), and a relative folder
// becomes a full path from the folder the launcher works in.
TEST_F(StartWindow, BoxesTheProgramsWouldReadDifferentlyAreRefused) {
    make_folder("p");
    make_folder("p,q");
    const std::string long_name(90 - prog.path().size() - 1, 'l');   // $PROG/long_name: 90 bytes
    make_folder(long_name);
    prog.write(long_name + "/N1.000", fixture("old.000"));
    write_list({{"A1", "一", "p"}});
    const std::string transcript = run(R"script(
text form1.Text1 "N1"
text form1.Text3 "$PROG/)script" + long_name + R"script("
click form1.Command5
text form1.Text3 "C:$PROG/p"
click form1.Command5
text form1.Text3 "C:"
click form1.Command5
click form1.Command9
text form1.Text1 "N1"
text form1.Text2 "新桥\n$PROG/p,q"
text form1.Text3 "$PROG/p"
click form1.Command5
text form1.Text2 "新桥"
text form1.Text3 "$PROG/p,q"
click form1.Command5
text form1.Text3 "\"$PROG/p\""
click form1.Command5
text form1.Text3 "$PROG/p "
click form1.Command5
text form1.Text3 "$PROG/p\n$PROG/p,q"
click form1.Command5
text form1.Text3 ""
click form1.Command5
expect form1.Command1(0).Visible "False"
text form1.Text3 "p/"
click form1.Command5
expect form1.Text3.Text "$PROG/p"
expect form1.Command1(0).Visible "True"
)script");
    const std::string again = "！\\n请重新输入！ | 确定\n";
    EXPECT_EQ(transcript, expected("SHOW form1\n"
                                   "MSGBOX VYM_6.2 | 项目文件夹 $PROG/" + long_name +
                                   " 长达 90 个字节，计算程序只能使用不超过 71 个字节的文件夹" + again +
                                   "MSGBOX VYM_6.2 | 项目文件夹 C:$PROG/p 不是从根文件夹开始的完整路径" + again +
                                   "MSGBOX VYM_6.2 | 项目文件夹 C: 不是从根文件夹开始的完整路径" + again +
                                   "MSGBOX VYM_6.2 | 工程全称中不能有换行等控制字符" + again +
                                   "MSGBOX VYM_6.2 | 项目文件夹 $PROG/p,q 中含有逗号或引号" + again +
                                   "MSGBOX VYM_6.2 | 项目文件夹 \"$PROG/p\" 中含有逗号或引号" + again +
                                   "MSGBOX VYM_6.2 | 项目文件夹“$PROG/p ”的开头或末尾有空格" + again +
                                   "MSGBOX VYM_6.2 | 项目文件夹中含有换行等控制字符" + again +
                                   "MSGBOX VYM_6.2 | 项目文件夹为空" + again + "UNLOAD form1\n"));
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(prog.read("GuestTitle"),
              gbk(" 2 \r\nN1\r\nN1    新桥\r\n" + (prog / "p") + "\r\nA1\r\nA1    一\r\n" + (prog / "p") + "\r\n"));
    EXPECT_EQ(fs::directory_iterator(prog / long_name)->path().filename(), "N1.000");
    EXPECT_EQ(std::distance(fs::directory_iterator(prog / long_name), fs::directory_iterator()), 1);
}

// The one limit of the folder's length, that of the engines: the folder, "/", a main name of
// four and an extension of four within their field of 80 bytes. A folder of 71 bytes is
// confirmed; one of 72, 80 or 81 is refused at OK with the limit, and the list stays as it was.
TEST_F(StartWindow, AFolderIsConfirmedOnlyWhereTheEnginesCanNameItsFiles) {
    write_list({{"A1", "一", "p"}});
    make_folder("p");
    const std::string list_before = prog.read("GuestTitle");
    for (const std::size_t bytes : {71u, 72u, 80u, 81u}) {
        SCOPED_TRACE(bytes);
        const std::string name(bytes - prog.path().size() - 1, 'd');
        make_folder(name);
        const bool accepted = bytes <= 71;
        const std::string transcript = run("text form1.Text1 \"N1\"\ntext form1.Text3 \"$PROG/" + name +
                                           "\"\nclick form1.Command5\nexpect form1.Command1(0).Visible \"" +
                                           (accepted ? "True" : "False") + "\"\n");
        EXPECT_EQ(transcript, expected("SHOW form1\n" +
                                       (accepted ? std::string()
                                                 : "MSGBOX VYM_6.2 | 项目文件夹 $PROG/" + name + " 长达 " +
                                                       std::to_string(bytes) +
                                                       " 个字节，计算程序只能使用不超过 71 个字节的文件夹！\\n请重新输入！ | 确定\n") +
                                       "UNLOAD form1\n"));
        if (!accepted) EXPECT_EQ(prog.read("GuestTitle"), list_before);
        else EXPECT_NE(prog.read("GuestTitle").find(cp936::encode(prog / name)), std::string::npos);
        fs::remove_all(prog / name);
        prog.write("GuestTitle", list_before);
    }
}

// The run log is made new at each start: a link of its name is replaced, never written through.
TEST_F(StartWindow, TheRunLogIsNeverWrittenThroughALink) {
    const files::TempFolder outside("start_window_outside");
    outside.write("kept.txt", "the user's file");
    fs::create_symlink(outside / "kept.txt", prog / "kel.dat");
    write_list({{"A1", "一", "p"}});
    run("");
    EXPECT_EQ(outside.read("kept.txt"), "the user's file");
    EXPECT_FALSE(fs::is_symlink(prog / "kel.dat"));
    EXPECT_EQ(prog.read("kel.dat"), "");
}

TEST_F(StartWindow, EmptyOrDamagedListIsReported) {
    prog.write("GuestTitle", " 0 \r\n");
    EXPECT_EQ(run("click form1.Command2\nexpect form1.Combo1.Visible \"False\"\n"),
              "SHOW form1\nMSGBOX VYM_6.2 | 没有已建文件记录！请选择[新建文件] | 确定\nUNLOAD form1\n");

    make_folder("p");
    prog.write("GuestTitle", gbk(" 3 \r\nA1\r\nA1    一\r\n" + (prog / "p") + "\r\nB2\r\n"));
    EXPECT_EQ(run("expect form1.Text1.Text \"A1\"\n"),
              expected("MSGBOX VYM_6.2 | 已建文件列表 $PROG/GuestTitle 已经损坏，只能读出 1 个已建数据文件记录。"
                       "\\n第 1 行的记录个数为 3，而列表中有 1 个记录\\n列表末尾的记录不完整"
                       "\\n该列表已按读出的记录重写，原列表已另存为 $PROG/GuestTitle.damaged | 确定\nSHOW form1\nUNLOAD form1\n"));
    EXPECT_EQ(prog.read("GuestTitle"), gbk(" 1 \r\nA1\r\nA1    一\r\n" + (prog / "p") + "\r\n"));
}

TEST_F(StartWindow, BundleWithoutEndMarkerIsReportedOnConfirmation) {
    make_folder("p");
    std::string bundle = fixture("upgraded.000");
    bundle.resize(bundle.find("===000===END"));
    prog.write("p/A1.000", bundle);
    write_list({{"A1", "一", "p"}});
    EXPECT_EQ(run("click form1.Command5\n"),
              expected("SHOW form1\nMSGBOX VYM_6.2 | 文件 $PROG/p/A1.000 没有结束标记，可能不完整。\\n没有分解该文件 | 确定\n"
                       "UNLOAD form1\n"));
    EXPECT_EQ(prog.names(), (Names{"GuestTitle", "VYM_6.2", "kel.dat", "p"}));
    EXPECT_EQ(fs::directory_iterator(prog / "p")->path().filename(), "A1.000");
}

// The temporary files of saves whose process has ended, and a staged copy of qorvi's 结束 with
// no input program open (the opening's own hold of the project is none): a file goes at the
// opening; a folder of such a name cannot go, and is named.
TEST_F(StartWindow, AStoppedSavesLeftoverThatCannotBeRemovedIsNamed) {
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string file = ".~A1.0A1." + std::to_string(ended) + ".1.tmp", folder = ".~A1.0AA." + std::to_string(ended) + ".2.tmp";
    make_folder("p");
    make_folder("p/" + folder);
    prog.write("p/" + file, "left\r\n");
    prog.write("p/A1.0AA.tmp", "staged\r\n");
    write_list({{"A1", "一", "p"}});
    EXPECT_EQ(run("click form1.Command5\n"),
              expected("SHOW form1\nMSGBOX VYM_6.2 | 项目文件夹中留有上次保存中途停止时留下的临时文件，不能删除：\\n    $PROG/p/" + folder +
                       "（是文件夹）\\n它们不是本项目的数据文件，请检查之后自行删除或改名 | 确定\nUNLOAD form1\n"));
    EXPECT_TRUE(fs::is_directory(prog / ("p/" + folder)));
    EXPECT_FALSE(fs::exists(prog / ("p/" + file)));
    EXPECT_FALSE(fs::exists(prog / "p/A1.0AA.tmp"));
}

// The stage editor saved .05P and .0P5 on a full disk, and T02.PRE stayed as it was. The next
// opening names both files and asks before the split: kept, they stay as saved and the bundle
// is brought up to date (the next opening asks nothing); not kept, the bundle's copies replace
// them, as the user chose.
TEST_F(StartWindow, StepFilesSavedAfterTheirBundleAreKeptOrReplacedAsAsked) {
    struct Case {
        const char* answer;
        const char* day;   // of .05P after the opening
    };
    for (const Case& c : {Case{"yes", "80"}, Case{"no", "90"}}) {
        SCOPED_TRACE(c.answer);
        make_folder("p");
        write_list({{"T02", "二", "p"}});
        auto member = [](const std::string& ext, const std::string& line) {
            return project::BundleMember{ext, "/old/T02" + ext, line + "\r\n"};
        };
        prog.write("p/T02.PRE", project::pack_bundle(project::BundleKind::prestress,
                                                     {member(".0P1", "design"), member(".05P", "day 90"), member(".0P5", "day 90")}));
        prog.write("p/T02.0P1", "design\r\n");
        prog.write("p/T02.05P", "day 80\r\n");
        prog.write("p/T02.0P5", "day 80\r\n");
        const auto bundle_time = fs::last_write_time(prog / "p/T02.PRE");
        fs::last_write_time(prog / "p/T02.0P1", bundle_time - std::chrono::seconds(60));
        for (const char* ext : {"05P", "0P5"}) fs::last_write_time(prog / ("p/T02." + std::string(ext)), bundle_time + std::chrono::seconds(60));

        const std::string transcript = run(std::string("answer ") + c.answer + "\nclick form1.Command5\nclick form1.Command5\n");
        const std::string head = expected("SHOW form1\nMSGBOX 打开工程 | 以下数据文件是在数据文件 $PROG/p/T02.PRE（保存于 ");
        EXPECT_TRUE(transcript.starts_with(head)) << transcript;
        for (const char* ext : {"05P", "0P5"}) EXPECT_NE(transcript.find(expected("\\n    $PROG/p/T02.") + ext + "（保存于 "), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find("T02.0P1"), std::string::npos) << transcript;
        // One question: the second confirmation finds nothing newer.
        EXPECT_EQ(transcript.find("MSGBOX", head.size()), std::string::npos) << transcript;
        for (const char* ext : {"05P", "0P5"}) EXPECT_EQ(prog.read("p/T02." + std::string(ext)), std::string("day ") + c.day + "\r\n");
        EXPECT_EQ(prog.read("p/T02.0P1"), "design\r\n");
        EXPECT_NE(prog.read("p/T02.PRE").find(std::string("day ") + c.day), std::string::npos);
        fs::remove_all(prog / "p");
    }
}

// The tendon or stage files of T02 that do not hold the same tendons or stages: a .02P saved
// after the bundle with tendon 1's force at 2000 (kept at the opening, or replaced by the
// bundle's copy), or a bundle whose .0P2, whose ordinates .YYY or whose engines' stage file .0P5
// were damaged. The opening names the engine file that disagrees and the value, and packs
// nothing from the two: the bundle stays as it was.
TEST_F(StartWindow, EngineFilesThatDisagreeAreNamedAndNotRepacked) {
    const std::string example = files::read_file(std::string(SUITE_SOURCE_DIR) + "/examples/T02.PRE");
    const std::string editable_force = gbk(" 2125.2  0     16.8 ");
    auto differ = [&](const std::string& file, const std::string& what) {
        return expected(" 钢索数据文件 $PROG/p/T02.02P 与供计算用的钢索数据文件 $PROG/p/T02." + file + " 不一致：\\n 主梁  1 钢索  1 " +
                        what + "\\n 请进入 [预应力钢索几何数据输入]，点击 [钢索输入结束] 保存钢索数据");
    };
    auto force = [&](const std::string& editable, const std::string& engine) {
        return differ("0P2", "的左端初始张拉力在两个文件中不同：" + editable + " 与" + engine);
    };
    struct Case {
        const char* name;
        const char* answer;   // to the question about the newer .02P; none when the bundle is damaged
        bool kept;            // the newer .02P stays
        const char* found;    // the bundle's text damaged, and what it became
        const char* changed;
        std::string named;    // the message shown
    };
    const Case cases[] = {
        {"kept", "yes", true, nullptr, nullptr, force(" 2000", " 2125.2") + "\\n 数据文件 T02.PRE 未更新！ | 确定"},
        {"replaced", "no", false, nullptr, nullptr, ""},
        {"damaged .0P2", nullptr, false, "2125.2  .0  16.8 ", "2000.0  .0  16.8 ", force(" 2125.2", " 2000") + " | 确定"},
        {"damaged .YYY", nullptr, false, "0.4  0.5464  1.1713  1.55 ", "0.4  0.5464  1.1713  1.65 ",
         differ("YYY", "在控制点  2 的竖座标在两个文件中不同： 1.55 与 1.65") + " | 确定"},
        {"damaged .0P5", nullptr, false, " 9  0  1   --- 墩中心截面号", " 9  .5  1   --- 墩中心截面号",
         expected(" 分阶段施工数据文件 $PROG/p/T02.05P 与供计算用的分阶段施工数据文件 $PROG/p/T02.0P5 不一致：\\n 计算时段  1 墩台  2 "
                  "对道路中心的偏心在两个文件中不同： 0 与 .5\\n 请进入 [各施工、使用阶段数据输入]，点击 [返回] 保存各阶段数据 | 确定")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_folder("p");
        write_list({{"T02", "二", "p"}});
        std::string bundle = example;
        if (c.found) {
            ASSERT_NE(bundle.find(gbk(c.found)), std::string::npos);
            bundle.replace(bundle.find(gbk(c.found)), gbk(c.found).size(), gbk(c.changed));
        }
        prog.write("p/T02.PRE", bundle);
        std::string saved;
        if (c.answer) {
            ASSERT_TRUE(project::split_pre_bundle(prog / "p", "T02").empty());
            saved = prog.read("p/T02.02P");
            saved.replace(saved.find(editable_force), editable_force.size(), gbk(" 2000  0     16.8 "));
            prog.write("p/T02.02P", saved);
            fs::last_write_time(prog / "p/T02.02P", fs::last_write_time(prog / "p/T02.PRE") + std::chrono::seconds(60));
        }
        const std::string transcript = run((c.answer ? std::string("answer ") + c.answer + "\n" : "") + "click form1.Command5\n");
        EXPECT_EQ(transcript.find("不一致") != std::string::npos, !c.named.empty()) << transcript;
        if (!c.named.empty()) {
            EXPECT_NE(transcript.find(c.named), std::string::npos) << transcript;
        }
        EXPECT_EQ(prog.read("p/T02.PRE"), bundle);
        EXPECT_EQ(prog.read("p/T02.02P").find(gbk(" 2000  0     16.8 ")) != std::string::npos, c.kept);
        fs::remove_all(prog / "p");
    }
}

// The deletion dialog on a project folder that also holds a project whose main name begins
// with the same letters.
class Deletion : public StartWindow {
protected:
    Deletion() {
        make_folder("p");
        for (const std::string& name : all()) prog.write("p/" + name, name);
        write_list({{"A01", "一", "p"}, {"A01C", "二", "p"}});
    }
    static Names others() { return {"A01C.000", "A01C.0A1", "A01CMX01.SCR", "000000", "prepre"}; }
    static Names all() {
        Names n = others();
        n.insert({"A01.000", "A01.PRE", "A01.0A1", "A01.SE1", "A01.0P1", "A01.JX3", "A01MX01.SCR",
                  "A01CAB1.SCR", "A01PMGG.SCR"});
        return n;
    }
    Names project_files() const {
        Names n;
        for (const auto& e : fs::directory_iterator(prog / "p")) n.insert(e.path().filename().string());
        return n;
    }
};

TEST_F(Deletion, EachKindLeavesExactlyTheExpectedFiles) {
    struct Case {
        const char* clicks;
        Names left;
        std::vector<std::string> list;
    };
    const std::vector<Case> cases = {
        {"click Form1_1.Command1\n", all(), {"A01", "A01C"}},   // closed before any option
        {"click Form1_1.Option1(0)\n", all(), {"A01", "A01C"}},
        {"click Form1_1.Option1(1)\nclick Form1_1.Command1\n", others(), {"A01C"}},
        {"click Form1_1.Option1(2)\nclick Form1_1.Command1\n", [] { auto n = others(); n.insert({"A01.000", "A01.PRE"}); return n; }(),
         {"A01", "A01C"}},
        {"click Form1_1.Option1(3)\nclick Form1_1.Command1\n",
         [] { auto n = others(); n.insert({"A01.000", "A01.0A1", "A01.SE1", "A01MX01.SCR"}); return n; }(),
         {"A01", "A01C"}},
    };
    for (const Case& c : cases) {
        for (const std::string& name : all()) prog.write("p/" + name, name);
        write_list({{"A01", "一", "p"}, {"A01C", "二", "p"}});
        const std::string transcript = run(std::string("click form1.Command6\n") + c.clicks);
        EXPECT_EQ(transcript, "SHOW form1\nSHOW Form1_1 modal\nUNLOAD Form1_1\nUNLOAD form1\n") << c.clicks;
        EXPECT_EQ(project_files(), c.left) << c.clicks;
        EXPECT_EQ(list_names(), c.list) << c.clicks;
    }
}

TEST_F(Deletion, Kind1ShowsTheNewEntry1AndDropsOnlyTheDeletedProject) {
    const std::string transcript = run(R"script(
click form1.Command6
click Form1_1.Option1(1)
click Form1_1.Command1
expect form1.Text1.Text "A01C"
expect form1.Text2.Text "二"
expect form1.Label9.Caption "    已建文件列表 (共有  1 个已建数据文件)"
# A project picked from the list and not confirmed: its own entry goes, entry 1 stays.
click form1.Command9
text form1.Text1 "X9"
text form1.Text3 "$PROG/p"
click form1.Command6
click Form1_1.Option1(1)
click Form1_1.Command1
)script");
    EXPECT_EQ(transcript, "SHOW form1\nSHOW Form1_1 modal\nUNLOAD Form1_1\nSHOW Form1_1 modal\nUNLOAD Form1_1\n"
                          "UNLOAD form1\n");
    EXPECT_EQ(list_names(), std::vector<std::string>{"A01C"});
}

// The dialog's choice does not outlive its showing: after a kind 1 deletion, the next showing
// closed with "确定" alone deletes nothing of the project now shown.
TEST_F(Deletion, ChoiceOfAnEarlierShowingIsForgotten) {
    const std::string transcript = run(R"script(
click form1.Command6
click Form1_1.Option1(1)
click Form1_1.Command1
expect form1.Text1.Text "A01C"
click form1.Command6
click Form1_1.Command1
)script");
    EXPECT_EQ(transcript, "SHOW form1\nSHOW Form1_1 modal\nUNLOAD Form1_1\nSHOW Form1_1 modal\nUNLOAD Form1_1\n"
                          "UNLOAD form1\n");
    EXPECT_EQ(project_files(), others());
    EXPECT_EQ(list_names(), std::vector<std::string>{"A01C"});
}

// A link planted under the project's input mark: the deletion cannot hold the project by it and
// is refused, naming the file, before its dialog; the file the link leads to is not written, and
// nothing of the project goes. A hard link is replaced by the mark of its own and the dialog
// opens.
TEST_F(Deletion, AnInputMarkThatCannotBeMadeRefusesItNamingTheFile) {
    prog.write("elsewhere/victim", "the user's file");
    const std::string mark = prog / "p/A01.INP";
    for (const files::PlantedLink& c : files::links_elsewhere(prog / "elsewhere/victim", prog / "elsewhere/nothing")) {
        SCOPED_TRACE(c.what);
        c.plant(mark);
        const std::string transcript = run(c.hard ? "click form1.Command6\nclick Form1_1.Command1\n" : "click form1.Command6\n");
        if (c.hard) {
            EXPECT_EQ(transcript, "SHOW form1\nSHOW Form1_1 modal\nUNLOAD Form1_1\nUNLOAD form1\n");
        } else {
            EXPECT_EQ(transcript, "SHOW form1\nMSGBOX VYM_6.2 | 文件 " + mark +
                                      " 无法写入（是链接）！\\n请删除该文件或将它改名之后再进行本项操作 | 确定\n"
                                      "UNLOAD form1\n");
        }
        EXPECT_EQ(prog.read("elsewhere/victim"), "the user's file");
        EXPECT_FALSE(fs::exists(prog / "elsewhere/nothing"));
        Names left = all();
        if (!c.hard) left.insert("A01.INP");
        EXPECT_EQ(project_files(), left);
        fs::remove(mark);
    }
}

TEST_F(Deletion, RefusedWithoutAFolderOrAProperMainName) {
    const std::string transcript = run(R"script(
text form1.Text3 ""
click form1.Command6
text form1.Text3 "$PROG/p"
text form1.Text1 "A*"
click form1.Command6
text form1.Text1 "."
click form1.Command6
)script");
    const std::string name_message = "MSGBOX VYM_6.2 | 文件主名必须由不超过 4 个字母或数字组成！\\n请重新输入 | 确定\n";
    EXPECT_EQ(transcript, "SHOW form1\n"
                          "MSGBOX VYM_6.2 | 请首先通过 [新建文件] 或 [已建文件] 按钮输入或选择文件名、工程名及文件"
                          "存放位置！ | 确定\n" +
                              name_message + name_message + "UNLOAD form1\n");
    EXPECT_EQ(project_files(), all());
}

}  // namespace
}  // namespace launcher
