// The input mark as an input program takes it when it opens on a project.
#include "project/input_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "runtime/files/child_holding.h"
#include "runtime/files/held_file.h"
#include "runtime/files/temp_folder.h"

namespace project {
namespace {

namespace fs = std::filesystem;

// Whatever stands under the input mark's name that no input program made: a hard link to a
// file elsewhere gives way to the program's own mark, and the program opens; a link (to a file
// elsewhere or to nothing) is not followed, and the program does not open: the refusal names
// the file. The file elsewhere is never written, and no file is made where the link leads.
TEST(InputSession, TheInputMarkIsNeverWrittenThroughALink) {
    const files::TempFolder folder("input_session");
    const files::TempFolder outside("input_session_outside");
    const std::string mark = folder / "PLAT.INP";
    const std::string victim = outside / "victim";
    const std::string refused = " 文件 " + mark + " 无法写入（是链接）！\r\n"
                                " 本程序打开时在这个文件中标明本项目正在输入数据，不能写入它就不能打开本程序；\r\n"
                                " 请删除该文件或将它改名之后再打开本程序！";
    for (const files::PlantedLink& c : files::links_elsewhere(victim, outside / "nothing")) {
        SCOPED_TRACE(c.what);
        const bool opens = c.hard;
        outside.write("victim", "the user's file");
        c.plant(mark);
        const std::optional<std::string> refusal = open_input_session(folder / "PLAT", "qorvi");
        EXPECT_EQ(refusal, opens ? std::nullopt : std::optional<std::string>(refused));
        EXPECT_EQ(outside.read("victim"), "the user's file");
        EXPECT_EQ(outside.names(), std::set<std::string>{"victim"});
        EXPECT_EQ(fs::is_symlink(mark), !opens);
        if (opens) {
            EXPECT_EQ(folder.read("PLAT.INP"), "qorvi\r\n");
            EXPECT_EQ(fs::hard_link_count(mark), 1u);
        }
        EXPECT_EQ(folder.names(), std::set<std::string>{"PLAT.INP"});
        fs::remove(mark);
    }
}

// A launcher's chain holds the project in another process, its mark spelt in capitals, and a
// mark in small letters that an ended launcher left stands beside it: an input program opening
// on the project spelt in small letters is refused, naming the launcher and its process, and
// leaves no mark of its own.
TEST(InputSession, AChainsMarkInOtherCapitalsRefusesTheOpening) {
    const files::TempFolder folder("input_session");
    const pid_t launcher = files::child_holding([&] {
        static files::HeldFile chain;
        if (!chain.hold(folder / "PLAT.RUN", "ServiceLoadRun\r\n0\r\n")) ::_exit(1);
    });
    ASSERT_GT(launcher, 0);
    folder.write("plat.RUN", "ServiceLoadRun\r\n0\r\nhob\r\n");
    const std::optional<std::string> refusal = open_input_session(folder / "plat", "qorvi");
    const std::set<std::string> names = folder.names();
    files::end_child(launcher);
    EXPECT_EQ(refusal, " 主控程序 VYM_6.2（进程 " + std::to_string(launcher) +
                           "）正在对本项目进行计算，\r\n 请等待计算结束之后再打开本程序！");
    EXPECT_EQ(names, (std::set<std::string>{"PLAT.RUN", "plat.RUN"}));
}

}  // namespace
}  // namespace project
