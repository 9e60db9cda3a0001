// Launchers that share one project with others: a second launcher on the project, an input
// program that changes the project's code edition while the main window is open, an engine
// left at work by a launcher that was killed. Each launcher runs as a user runs it, through
// the script desktop, in a program folder of its own with stand-in engines (shell scripts
// that find the project through GuestTitle, note their name and their launcher's process and
// write their logs). Launchers and stand-ins meet through files in the project folder: a
// launcher makes one with "picture" and waits for one with "await", its clock standing still,
// so that every meeting happens at the same point of the chains however slow the machine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/files/held_file.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/codepage.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using process::testing::ProgramFolder;
using process::testing::RunResult;

// A launcher in its program folder.
struct Launcher {
    ProgramFolder prog;
    std::string program = prog.copy_program("VYM_6.2");

    // The project list: the one project `main_name` in `folder`.
    void list(const std::string& main_name, const std::string& folder) const {
        prog.write("GuestTitle", project::project_list_bytes({project::make_entry(main_name, "测试桥", folder)}));
    }
    // A stand-in engine: it notes its name in started.txt and its launcher's process in
    // NAME.launcher, then does what `body` says. $n is the number of engines started so far.
    void stand_in(const std::string& name, const std::string& body) const {
        prog.write(name, cp936::encode("#!/bin/sh\n"
                         "folder=$(sed -n 4p GuestTitle | tr -d '\\r')\n"
                         "echo " + name + " >> \"$folder/started.txt\"\n"
                         "echo $PPID > \"$folder/" + name + ".launcher\"\n"
                         "n=$(wc -l < \"$folder/started.txt\")\n" + body));
        fs::permissions(prog / name, fs::perms::owner_all);
    }
    // One that ends in order: its log with the stop line, then the mark of the gap after it.
    void engine(const std::string& name, const std::string& log) const {
        stand_in(name, "printf ' running\\r\\n Stop - Program terminated\\r\\n' > \"$folder/" + log + ".DAT\"\n"
                       ": > \"$folder/gap$n.svg\"\n");
    }
    RunResult run(const std::string& script) const {
        return prog.run(program, {.script = script, .working_folder = "/", .time_limit = std::chrono::seconds(300)});
    }
    std::future<RunResult> run_in_background(const std::string& script) const {
        return std::async(std::launch::async, [this, script] { return run(script); });
    }
    std::string expected(const std::string& transcript) const { return prog.expand(transcript); }
};

std::string file_text(const std::string& path) {
    return fs::exists(path) ? files::read_file(path) : std::string();
}

// Whether the process runs still: one that has ended and waits to be collected does not.
bool alive(pid_t pid) {
    const std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
    const size_t state = stat.rfind(')');
    return state != std::string::npos && state + 2 < stat.size() && stat[state + 2] != 'Z';
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

const std::string kOpen = "click form1.Command5\nclick form1.Command1(0)\n";
const std::string kOpened = "SHOW form1\nHIDE form1\nSHOW Form2\n";
const std::string kClosed = "UNLOAD Form2\nUNLOAD form1\n";

// Two launchers on one project, a chain in each. Launcher 1 runs the first calculation; in
// every gap between its steps (before the first, between two, after the last), while no engine
// holds the project folder, launcher 2 gives a command of its own that writes the project (the
// pressure-line recalculation; the first calculation and the confirmation of the project too):
// each is refused, naming launcher 1's chain and process, and launcher 1's chain runs on
// undisturbed. Once it has ended, launcher 2's chain runs, and launcher 1's command is refused
// the same way.
TEST(SharedProject, ASecondLaunchersCommandsAreRefusedInEveryGapOfTheChain) {
    Launcher one, two;
    const std::string p = one.prog / "p";
    fs::create_directories(p);
    files::replace_file(p + "/T01.ACT", "");  // the recalculation needs a first calculation's report
    one.list("T01", p);
    two.list("T01", p);
    const std::vector<std::array<const char*, 2>> service_load = {
        {"hob", "HOB"}, {"tuz", "TUZ"}, {"wul", "WUL"}, {"mef", "MEF"}, {"ry5", "RY5"}, {"aub", "AUB"}};
    for (const auto& [name, log] : service_load) one.engine(name, log);
    for (const auto& [name, log] : std::vector<std::array<const char*, 2>>{
             {"lurko2", "LUR2"}, {"nagi", "NAGI"}, {"jx", "JXJX"}, {"gelt", "GELT"}, {"yelmat", "YMAT"}, {"ry5", "RY5"},
             {"aub", "AUB"}, {"hirtel", "HRTL"}})
        two.engine(name, log);

    std::string script_one = "await file " + p + "/two_open.svg 30000\n" + kOpen + "click Form2.form2_m21\n";
    std::string script_two = kOpen + "picture Form2.Ring " + p + "/two_open.svg\n";
    for (size_t gap = 0; gap <= service_load.size(); ++gap) {
        const std::string g = std::to_string(gap);
        if (gap == 0) script_one += "picture Form2.Ring " + p + "/gap0.svg\n";
        script_one += "await file " + p + "/ack" + g + ".svg 30000\nrun 500\n";
        script_two += "await file " + p + "/gap" + g + ".svg 30000\n";
        if (gap == 0) script_two += "click Form2.form2_m21\n";
        if (gap == 3) script_two += "click Form2.form2_m7\nclick form1.Command5\nclick form1.Command1(0)\n";
        script_two += "click Form2.form2_m45\npicture Form2.Ring " + p + "/ack" + g + ".svg\n";
    }
    script_one += "picture Form2.Ring " + p + "/ended.svg\nawait file " + p + "/two_chain.svg 30000\n"
                  "click Form2.form2_m21\npicture Form2.Ring " + p + "/one_refused.svg\n";
    script_two += "await file " + p + "/ended.svg 30000\nclick Form2.form2_m45\npicture Form2.Ring " + p +
                  "/two_chain.svg\nawait file " + p + "/one_refused.svg 30000\nwait msgbox 60000\n";

    auto first = one.run_in_background(script_one);
    const RunResult second = two.run(script_two);
    const RunResult first_result = first.get();

    const std::string launcher_one = trimmed(file_text(p + "/hob.launcher"));
    const std::string launcher_two = trimmed(file_text(p + "/lurko2.launcher"));
    ASSERT_FALSE(launcher_one.empty());
    ASSERT_FALSE(launcher_two.empty());
    ASSERT_NE(launcher_one, launcher_two);
    const auto refused = [](const std::string& process, const std::string& chain) {
        return "MSGBOX VYM_6.2 | 另一个 VYM_6.2（进程 " + process + "）正在对本项目进行计算“" + chain +
               "”，\\n前一项计算尚未结束！\\n请等待计算结束之后再进行本项操作 | 确定\n";
    };
    const std::string by_one = refused(launcher_one, "使用荷载计算");
    std::string refusals = by_one + by_one;
    for (int gap = 1; gap <= 6; ++gap)
        refusals += (gap == 3 ? "HIDE Form2\nSHOW form1\n" + by_one + "HIDE form1\nSHOW Form2\n" : "") + by_one;
    EXPECT_EQ(second.out, two.expected(kOpened + refusals +
                                       "START $PROG/lurko2 hidden\nSTART $PROG/nagi hidden\nSTART $PROG/jx hidden\n"
                                       "START $PROG/gelt hidden\nSTART $PROG/yelmat hidden\nSTART $PROG/ry5 hidden\n"
                                       "START $PROG/aub hidden\nSTART $PROG/hirtel hidden\n"
                                       "MSGBOX VYM_6.2 | 再次计算压力线结束\\n请进入菜单项\\预应力生成图形\\压力线图，\\n"
                                       "或者请进入 AUTOCAD ，\\n观察近期或远期压力线及压力线限制区图 | 确定\n" +
                                       kClosed));
    EXPECT_EQ(first_result.out,
              one.expected(kOpened +
                           "START $PROG/hob hidden\nSTART $PROG/tuz hidden\nSTART $PROG/wul hidden\nSTART $PROG/mef hidden\n"
                           "START $PROG/ry5 hidden\nSTART $PROG/aub hidden\n"
                           "MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束\\n"
                           "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算 | 确定\n" +
                           refused(launcher_two, "再次计算压力线") + kClosed));
    EXPECT_EQ(file_text(p + "/started.txt"), "hob\ntuz\nwul\nmef\nry5\naub\nlurko2\nnagi\njx\ngelt\nyelmat\nry5\naub\nhirtel\n");
    EXPECT_FALSE(fs::exists(p + "/T01.RUN")) << "both chains ended in order";
}

// The lines of a transcript that start with `prefix`.
std::vector<std::string> lines_starting(const std::string& transcript, const std::string& prefix) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < transcript.size()) {
        const size_t end = transcript.find('\n', at);
        const std::string line = transcript.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.starts_with(prefix)) lines.push_back(line);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

// The process that runs the program at `path`, as the system lists it; 0 when none does.
pid_t process_of(const std::string& path) {
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::error_code error;
        const fs::path exe = fs::read_symlink(e.path() / "exe", error);
        if (!error && fs::equivalent(exe, path, error)) return std::stoi(e.path().filename().string());
    }
    return 0;
}

// Waits for a file one of the programs makes; false when it does not come within a minute.
bool comes(const std::string& path) {
    for (int i = 0; i < 6000 && !fs::exists(path); ++i) ::usleep(10000);
    return fs::exists(path);
}

// Waits until another process holds the mark file; false when none does within a minute.
bool held(const std::string& path) {
    for (int i = 0; i < 6000 && !files::held_elsewhere(path); ++i) ::usleep(10000);
    return files::held_elsewhere(path);
}

// An input program open on the project holds it against every launcher, the one that started
// it and another. Launcher 1 starts the structure input (the script desktop only notes the
// start: the test runs qorvi itself, in a program folder of its own with the same project list).
// While it is open, launcher 1's first calculation, and launcher 2's first calculation, its
// prestress input and its confirmation of the project are refused, each naming qorvi and its
// process and offering to end it (No the default answer, which keeps qorvi's input); a prestress input started by itself refuses to open, naming
// qorvi too. Launcher 2 then has qorvi ended at the confirmation, which goes on, and runs its
// chain; while the chain holds the project, launcher 1's structure input is refused naming the
// chain and launcher 2's process, and a structure input started by itself refuses to open,
// naming launcher 2 and its process. Both chains' marks and qorvi's are gone at the end.
TEST(SharedProject, AnInputProgramOpenOnTheProjectHoldsItAgainstEveryLauncher) {
    Launcher one, two;
    const std::string p = one.prog / "p";
    fs::create_directories(p);
    one.list("T01", p);
    two.list("T01", p);
    for (const auto& [name, log] : std::vector<std::array<const char*, 2>>{
             {"hob", "HOB"}, {"tuz", "TUZ"}, {"wul", "WUL"}, {"mef", "MEF"}, {"ry5", "RY5"}, {"aub", "AUB"}})
        two.engine(name, log);
    one.prog.copy_program("qorvi");  // its start is only noted
    // Each input program in a program folder of its own, whose runs keep their transcripts
    // apart, with the launchers' project list.
    const ProgramFolder open_folder, prestress_folder, late_folder;
    for (const ProgramFolder* folder : {&open_folder, &prestress_folder, &late_folder})
        folder->write("GuestTitle", files::read_file(one.prog / "GuestTitle"));
    const std::string qorvi = open_folder.copy_program("qorvi");

    auto first = one.run_in_background(kOpen + "click Form2.form2_m11\npicture Form2.Ring " + p + "/one_started.svg\n"
                                       "await file " + p + "/qorvi_open.svg 60000\nclick Form2.form2_m21\n"
                                       "picture Form2.Ring " + p + "/one_refused.svg\nawait file " + p + "/two_armed.svg 60000\n"
                                       "click Form2.form2_m11\npicture Form2.Ring " + p + "/one_done.svg\n");
    // Launcher 2 confirms the project once launcher 1 has: two confirmations at one moment
    // refuse each other (each holds the project while it opens it).
    auto second = two.run_in_background("await file " + p + "/one_started.svg 60000\n" + kOpen +
                                        "picture Form2.Ring " + p + "/two_open.svg\n"
                                        "await file " + p + "/one_refused.svg 60000\nawait file " + p + "/prestress_done.svg 60000\n"
                                        "answer no\nclick Form2.form2_m21\nanswer no\nclick Form2.form2_m12\n"
                                        "click Form2.form2_m7\nanswer no\nclick form1.Command5\n"
                                        "answer yes\nclick form1.Command5\nclick form1.Command1(0)\n"
                                        "click Form2.form2_m21\npicture Form2.Ring " + p + "/two_armed.svg\n"
                                        "await file " + p + "/one_done.svg 60000\nawait file " + p + "/input_done.svg 60000\n"
                                        "wait msgbox 60000\n");
    ASSERT_TRUE(comes(p + "/one_started.svg") && comes(p + "/two_open.svg"));
    auto open_input = std::async(std::launch::async, [&] {
        return open_folder.run(qorvi, {.script = "picture b_menu.Picture1 " + p + "/qorvi_open.svg\nawait file " + p +
                                                  "/never.svg 120000\n",
                                        .time_limit = std::chrono::seconds(300)});
    });
    ASSERT_TRUE(comes(p + "/qorvi_open.svg"));
    const std::string qorvi_process = std::to_string(process_of(qorvi));
    const RunResult prestress =
        prestress_folder.run(prestress_folder.copy_program("dalmetorn"), {.script = "", .time_limit = std::chrono::seconds(60)});
    EXPECT_THAT(lines_starting(prestress.out, "MSGBOX"),
                ::testing::ElementsAre("MSGBOX dalmetorn |  程序 qorvi（进程 " + qorvi_process +
                                       "）正在本项目上输入数据，\\n 请先在它的窗口中结束输入并将它关闭，然后再打开本程序！ | 确定"));
    EXPECT_TRUE(lines_starting(prestress.out, "SHOW").empty());
    files::replace_file(p + "/prestress_done.svg", "");
    EXPECT_EQ(open_input.get().status, 128 + SIGKILL) << "ended at launcher 2's confirmation";
    ASSERT_TRUE(comes(p + "/two_armed.svg"));
    const RunResult late_input =
        late_folder.run(late_folder.copy_program("qorvi"), {.script = "", .time_limit = std::chrono::seconds(60)});
    files::replace_file(p + "/input_done.svg", "");
    const RunResult second_result = second.get();
    const RunResult first_result = first.get();

    const std::string launcher_two = trimmed(file_text(p + "/hob.launcher"));
    ASSERT_FALSE(launcher_two.empty());
    EXPECT_THAT(lines_starting(late_input.out, "MSGBOX"),
                ::testing::ElementsAre("MSGBOX qorvi |  主控程序 VYM_6.2（进程 " + launcher_two +
                                       "）正在对本项目进行计算，\\n 请等待计算结束之后再打开本程序！ | 确定"));
    EXPECT_TRUE(lines_starting(late_input.out, "SHOW").empty());
    const std::string question = "MSGBOX VYM_6.2 | 程序 qorvi（进程 " + qorvi_process +
                                 "）正在本项目上输入数据，在它关闭之前不能进行本项操作。\\n是否结束该程序？\\n\\n"
                                 "是：结束该程序，它尚未写入项目的输入将丢失；\\n"
                                 "否：请在它的窗口中结束输入并将它关闭，然后再进行本项操作 | ";
    EXPECT_EQ(first_result.out,
              one.expected(kOpened + "START $PROG/qorvi normal\n" + question + "否\n" +
                           "MSGBOX VYM_6.2 | 另一个 VYM_6.2（进程 " + launcher_two +
                           "）正在对本项目进行计算“使用荷载计算”，\\n前一项计算尚未结束！\\n请等待计算结束之后再进行本项操作 | 确定\n" +
                           kClosed));
    EXPECT_EQ(second_result.out,
              two.expected(kOpened + question + "否\n" + question + "否\nHIDE Form2\nSHOW form1\n" + question + "否\n" +
                           question + "是\nHIDE form1\nSHOW Form2\n"
                           "START $PROG/hob hidden\nSTART $PROG/tuz hidden\nSTART $PROG/wul hidden\nSTART $PROG/mef hidden\n"
                           "START $PROG/ry5 hidden\nSTART $PROG/aub hidden\n"
                           "MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束\\n"
                           "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算 | 确定\n" + kClosed));
    EXPECT_EQ(file_text(p + "/started.txt"), "hob\ntuz\nwul\nmef\nry5\naub\n");
    EXPECT_FALSE(fs::exists(p + "/T01.RUN"));
    EXPECT_FALSE(fs::exists(p + "/T01.INP")) << "the input mark goes with the last input program";
}

// The start window's commands that write the project hold it from before they look at the
// others through their last write, their dialog and questions included. Launcher 2 opens the
// deletion dialog on the project that launcher 1 has open: meanwhile launcher 1's first
// calculation and a structure input started by itself are refused, each naming launcher 2's
// command and process; launcher 2 then deletes the generated files, and launcher 1's chain
// runs. A step file saved after the bundle makes launcher 2's confirmation ask whether to keep
// it: while the question is open launcher 1's chain is refused again, and the answer (the
// bundle's copy) is carried out. No mark is left.
TEST(SharedProject, TheStartWindowsCommandsHoldTheProjectThroughTheirQuestions) {
    Launcher one, two;
    const std::string p = one.prog / "p";
    fs::create_directories(p);
    files::replace_file(p + "/T01.000", files::read_file(std::string(LAUNCHER_START_TESTDATA) + "/old.000"));
    files::replace_file(p + "/T01.CB2", "an earlier calculation's result\r\n");
    one.list("T01", p);
    two.list("T01", p);
    for (const auto& [name, log] : std::vector<std::array<const char*, 2>>{
             {"hob", "HOB"}, {"tuz", "TUZ"}, {"wul", "WUL"}, {"mef", "MEF"}, {"ry5", "RY5"}, {"aub", "AUB"}})
        one.engine(name, log);
    const ProgramFolder input_folder;
    input_folder.write("GuestTitle", files::read_file(one.prog / "GuestTitle"));

    auto first = one.run_in_background(kOpen + "picture Form2.Ring " + p + "/one_open.svg\n"
                                       "await file " + p + "/held.svg 60000\nclick Form2.form2_m21\n"
                                       "picture Form2.Ring " + p + "/one_refused.svg\n"
                                       "await file " + p + "/two_deleted.svg 60000\nclick Form2.form2_m21\nwait msgbox 60000\n"
                                       "picture Form2.Ring " + p + "/one_chained.svg\n"
                                       "await file " + p + "/held_again.svg 60000\nclick Form2.form2_m21\n"
                                       "picture Form2.Ring " + p + "/one_refused_again.svg\n"
                                       "await file " + p + "/two_done.svg 60000\n");
    auto second = two.run_in_background("await file " + p + "/one_open.svg 60000\nclick form1.Command6\n"
                                        "await file " + p + "/input_refused.svg 60000\n"
                                        "click Form1_1.Option1(2)\nclick Form1_1.Command1\n"
                                        "picture Form2.Ring " + p + "/two_deleted.svg\n"
                                        "await file " + p + "/newer.svg 60000\n"
                                        "answer no await file " + p + "/one_refused_again.svg 60000\nclick form1.Command5\n"
                                        "picture Form2.Ring " + p + "/two_done.svg\n");
    // Launcher 1 gives its command once launcher 2 holds the project.
    ASSERT_TRUE(comes(p + "/one_open.svg") && held(p + "/T01.INP"));
    files::replace_file(p + "/held.svg", "");
    ASSERT_TRUE(comes(p + "/one_refused.svg"));
    const std::string launcher_two = std::to_string(process_of(two.program));
    const RunResult input = input_folder.run(input_folder.copy_program("qorvi"), {.script = "", .time_limit = std::chrono::seconds(60)});
    files::replace_file(p + "/input_refused.svg", "");
    // A step file saved after the bundle, with other data than the bundle's copy.
    ASSERT_TRUE(comes(p + "/one_chained.svg"));
    files::replace_file(p + "/T01.0A1", "changed\r\n");
    fs::last_write_time(p + "/T01.0A1", fs::last_write_time(p + "/T01.000") + std::chrono::seconds(60));
    files::replace_file(p + "/newer.svg", "");
    ASSERT_TRUE(held(p + "/T01.INP"));
    files::replace_file(p + "/held_again.svg", "");
    const RunResult second_result = second.get();
    const RunResult first_result = first.get();

    const auto refused = [&](const std::string& command) {
        return "MSGBOX VYM_6.2 | 另一个 VYM_6.2（进程 " + launcher_two + "）正在对本项目进行“" + command +
               "”，\\n请等待它结束之后再进行本项操作 | 确定\n";
    };
    EXPECT_THAT(lines_starting(input.out, "MSGBOX"),
                ::testing::ElementsAre("MSGBOX qorvi |  主控程序 VYM_6.2（进程 " + launcher_two +
                                       "）正在对本项目进行“将当前文件部分或全部删除”，\\n 请等待它结束之后再打开本程序！ | 确定"));
    EXPECT_TRUE(lines_starting(input.out, "SHOW").empty());
    EXPECT_EQ(first_result.out,
              one.expected(kOpened + refused("将当前文件部分或全部删除") +
                           "START $PROG/hob hidden\nSTART $PROG/tuz hidden\nSTART $PROG/wul hidden\nSTART $PROG/mef hidden\n"
                           "START $PROG/ry5 hidden\nSTART $PROG/aub hidden\n"
                           "MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束\\n"
                           "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算 | 确定\n" +
                           refused("确定") + kClosed));
    const std::vector<std::string> questions = lines_starting(second_result.out, "MSGBOX");
    ASSERT_EQ(questions.size(), 1u) << second_result.out;
    EXPECT_TRUE(questions[0].starts_with(one.expected("MSGBOX 打开工程 | 以下数据文件是在数据文件 $PROG/p/T01.000")) &&
                questions[0].ends_with(" | 否"))
        << questions[0];
    EXPECT_EQ(second_result.out, "SHOW form1\nSHOW Form1_1 modal\nUNLOAD Form1_1\n" + questions[0] + "\nUNLOAD form1\n");
    EXPECT_EQ(file_text(p + "/started.txt"), "hob\ntuz\nwul\nmef\nry5\naub\n");
    EXPECT_FALSE(fs::exists(p + "/T01.CB2")) << "the generated files were deleted";
    EXPECT_NE(file_text(p + "/T01.0A1"), "changed\r\n") << "the bundle's copy, as answered";
    EXPECT_FALSE(fs::exists(p + "/T01.INP"));
    EXPECT_FALSE(fs::exists(p + "/T01.RUN"));
}

// A mark is one mark whatever the capitals the project's name is typed in. With an input
// program (qorvi, dalmetorn) open on the project PLAT, a launcher whose boxes read "plat" (the
// same folder) confirms the project, copies another project onto it (另外存放) and opens the
// deletion, and an input program of each kind opens with "plat" as entry 1 of its list: each
// is refused, naming the open program and its process, and no file of the project changes.
TEST(SharedProject, AnInputProgramHoldsTheProjectWhateverCapitalsItsNameIsTypedIn) {
    const std::string bundle = files::read_file(std::string(LAUNCHER_START_TESTDATA) + "/old.000");
    for (const std::string holder : {"qorvi", "dalmetorn"}) {
        SCOPED_TRACE(holder);
        Launcher launcher;
        const std::string p = launcher.prog / "p", q = launcher.prog / "q";
        fs::create_directories(p);
        fs::create_directories(q);
        files::replace_file(p + "/PLAT.000", bundle);
        files::replace_file(p + "/PLAT.0A1", "the step file as the input program saved it\r\n");
        files::replace_file(q + "/SRC.000", bundle);
        const auto list_of = [&](const std::string& main_name) {
            return project::project_list_bytes({project::make_entry(main_name, "测试桥", p), project::make_entry("SRC", "源桥", q)});
        };
        launcher.prog.write("GuestTitle", list_of("plat"));
        const ProgramFolder holder_folder;
        holder_folder.write("GuestTitle", list_of("PLAT"));
        const std::string program = holder_folder.copy_program(holder);
        auto open = std::async(std::launch::async, [&] {
            return holder_folder.run(program, {.script = "await file " + p + "/release.svg 120000\n",
                                               .time_limit = std::chrono::seconds(300)});
        });
        ASSERT_TRUE(held(p + "/PLAT.INP"));
        // The project's files, whatever the capitals of their names (the programs' traces aside,
        // which the holder writes as it pleases).
        const auto project_files = [&] {
            std::map<std::string, std::string> contents;
            for (const auto& e : fs::directory_iterator(p)) {
                const std::string name = e.path().filename().string();
                if (files::same_name(name.substr(0, 5), "PLAT.")) contents[name] = file_text(e.path().string());
            }
            return contents;
        };
        const std::map<std::string, std::string> before = project_files();
        const std::string named = "程序 " + holder + "（进程 " + std::to_string(process_of(program)) + "）正在本项目上输入数据，";
        const std::string refused = "SHOW form1\nMSGBOX VYM_6.2 | " + named +
                                    "在它关闭之前不能进行本项操作。\\n是否结束该程序？\\n\\n"
                                    "是：结束该程序，它尚未写入项目的输入将丢失；\\n"
                                    "否：请在它的窗口中结束输入并将它关闭，然后再进行本项操作 | 否\nUNLOAD form1\n";
        const std::array<std::array<std::string, 2>, 3> commands = {{
            {"确定", "answer no\nclick form1.Command5\n"},
            {"另外存放", "click form1.Command2\nchoose form1.Combo1 1\nclick form1.Command8\ntext form1.Text1 \"plat\"\n"
                         "text form1.Text3 \"" + p + "\"\nanswer no\nclick form1.Command5\n"},
            {"将当前文件部分或全部删除", "answer no\nclick form1.Command6\n"},
        }};
        for (const auto& [command, script] : commands) {
            SCOPED_TRACE(command);
            EXPECT_EQ(launcher.run(script).out, refused);
            EXPECT_EQ(project_files(), before);
        }
        for (const std::string input : {"qorvi", "dalmetorn"}) {
            SCOPED_TRACE(input);
            const ProgramFolder second;
            second.write("GuestTitle", list_of("plat"));
            const RunResult run = second.run(second.copy_program(input), {.script = "", .time_limit = std::chrono::seconds(60)});
            EXPECT_THAT(lines_starting(run.out, "MSGBOX"),
                        ::testing::ElementsAre("MSGBOX " + input + " |  " + named +
                                               "\\n 请先在它的窗口中结束输入并将它关闭，然后再打开本程序！ | 确定"));
            EXPECT_TRUE(lines_starting(run.out, "SHOW").empty());
            EXPECT_EQ(project_files(), before);
        }
        files::replace_file(p + "/release.svg", "");
        open.get();
    }
}

// The main window brings .0P1 to its current layout when it opens on a project confirmed, but
// not under another launcher's chain: launcher 2 confirms the project, launcher 1's chain starts,
// and launcher 2's main window, opened while the chain runs, leaves .0P1 as it is; opened again
// once the chain has ended, it rewrites it.
TEST(SharedProject, TheMainWindowRewritesItsFilesOnlyWhenNoOtherProgramHoldsTheProject) {
    Launcher one, two;
    const std::string p = one.prog / "p";
    fs::create_directories(p);
    const std::string older = files::read_file(std::string(LAUNCHER_WINDOW_TESTDATA) + "/older.0P1");
    one.list("T01", p);
    two.list("T01", p);
    for (const auto& [name, log] : std::vector<std::array<const char*, 2>>{
             {"tuz", "TUZ"}, {"wul", "WUL"}, {"mef", "MEF"}, {"ry5", "RY5"}, {"aub", "AUB"}})
        one.engine(name, log);
    // hob works until the test lets it end.
    one.stand_in("hob", "while [ ! -f \"$folder/go.svg\" ]; do sleep 0.01; done\n"
                        "printf ' Stop - Program terminated\\r\\n' > \"$folder/HOB.DAT\"\n");

    auto first = one.run_in_background(kOpen + "picture Form2.Ring " + p + "/one_open.svg\n"
                                       "await file " + p + "/two_confirmed.svg 60000\nclick Form2.form2_m21\n"
                                       "wait msgbox 60000\npicture Form2.Ring " + p + "/one_done.svg\n");
    ASSERT_TRUE(comes(p + "/one_open.svg"));
    files::replace_file(p + "/T01.0P1", older);
    auto second = two.run_in_background("click form1.Command5\npicture Form2.Ring " + p + "/two_confirmed.svg\n"
                                        "await file " + p + "/started.txt 60000\nclick form1.Command1(0)\n"
                                        "picture Form2.Ring " + p + "/two_open.svg\nawait file " + p + "/one_done.svg 60000\n"
                                        "click Form2.form2_m7\nclick form1.Command1(0)\n");
    ASSERT_TRUE(comes(p + "/two_open.svg"));
    EXPECT_EQ(file_text(p + "/T01.0P1"), older) << "not rewritten under the chain";
    files::replace_file(p + "/go.svg", "");
    const RunResult second_result = second.get();
    const RunResult first_result = first.get();
    EXPECT_EQ(file_text(p + "/started.txt"), "hob\ntuz\nwul\nmef\nry5\naub\n");
    EXPECT_EQ(second_result.out, kOpened + "MSGBOX VYM_6.2 | 另一个 VYM_6.2（进程 " + trimmed(file_text(p + "/hob.launcher")) +
                                     "）正在对本项目进行计算“使用荷载计算”，\\n请等待它结束之后再进行计算或修改数据。 | 确定\n"
                                     "HIDE Form2\nSHOW form1\nHIDE form1\nSHOW Form2\n" + kClosed);
    EXPECT_EQ(file_text(p + "/T01.0P1"), files::read_file(std::string(LAUNCHER_WINDOW_TESTDATA) + "/older_rewritten.0P1"));
    EXPECT_FALSE(fs::exists(p + "/T01.INP"));
}

// The main window's writes at its opening, put off by an input program opened on the project
// after its confirmation, say so: the launcher names the program and its process.
TEST(SharedProject, TheMainWindowsWritesPutOffByAnInputProgramSaySo) {
    Launcher launcher;
    const std::string p = launcher.prog / "p";
    fs::create_directories(p);
    files::replace_file(p + "/T01.000", files::read_file(std::string(LAUNCHER_START_TESTDATA) + "/old.000"));
    launcher.list("T01", p);
    auto run = launcher.run_in_background("click form1.Command5\nawait file " + p + "/held.svg 60000\nclick form1.Command1(0)\n");
    // The confirmation has split the bundle and let the project go.
    ASSERT_TRUE(comes(p + "/T01.0A1"));
    for (int i = 0; i < 6000 && files::held_elsewhere(p + "/T01.INP"); ++i) ::usleep(10000);
    const ProgramFolder input_folder;
    input_folder.write("GuestTitle", files::read_file(launcher.prog / "GuestTitle"));
    const std::string qorvi = input_folder.copy_program("qorvi");
    auto input = std::async(std::launch::async, [&] {
        return input_folder.run(qorvi, {.script = "await file " + p + "/release.svg 120000\n",
                                        .time_limit = std::chrono::seconds(300)});
    });
    ASSERT_TRUE(held(p + "/T01.INP"));
    const std::string process = std::to_string(process_of(qorvi));
    files::replace_file(p + "/held.svg", "");
    const RunResult result = run.get();
    files::replace_file(p + "/release.svg", "");
    input.get();
    EXPECT_EQ(result.out, "SHOW form1\nHIDE form1\nSHOW Form2\nMSGBOX VYM_6.2 | 程序 qorvi（进程 " + process +
                              "）正在本项目上输入数据，\\n请在它的窗口中结束输入并将它关闭，然后再进行计算或修改数据。 | 确定\n" + kClosed);
}

// A new project made in the start window and opened in the main window before it has a code
// edition; the structure input then enters it (the example T01's script: the new edition) while
// the main window stays open. Both design chains then run the programs of the new edition;
// the stand-ins of the old edition's programs decline as the engines do, which would fail their
// steps with their reason.
TEST(SharedProject, ANewProjectsChainsRunTheEditionTheStructureInputGaveIt) {
    Launcher one;
    const std::string n = one.prog / "n";
    fs::create_directories(one.prog / "t");
    one.list("T01", one.prog / "t");
    one.engine("fimbrulotsan", "FIM");
    one.stand_in("moyx", "printf ' 钢索\\r\\n' > \"$folder/N1.MOY\"\nprintf ' Stop - Program terminated\\r\\n' > \"$folder/MOYX.DAT\"\n");
    one.stand_in("zonx_2", "printf ' 配筋\\r\\n' > \"$folder/N1.773\"\nprintf ' Stop - Program terminated\\r\\n' > \"$folder/HUL.DAT\"\n");
    one.stand_in("fauk_2", "printf ' 应力\\r\\n' > \"$folder/N1.AU2\"\nprintf ' Stop - Program terminated\\r\\n' > \"$folder/FAUK.DAT\"\n");
    one.stand_in("sklo_2", "printf ' 强度\\r\\n' > \"$folder/N1.SKL\"\nprintf ' Stop - Program terminated\\r\\n' > \"$folder/SKLO.DAT\"\n");
    for (const auto& [name, log] : std::vector<std::array<const char*, 2>>{{"zonx", "HUL"}, {"fauk", "FAUK"}, {"sklo", "SKLO"}})
        one.stand_in(name, std::string("printf ' 依据新规范进行强度验算，本程序不运行\\r\\n Stop - Program terminated\\r\\n' > \"$folder/") +
                               log + ".DAT\"\n");
    auto run = one.run_in_background("click form1.Command9\ntext form1.Text1 \"N1\"\nkey form1.Text1 Enter\n"
                                     "text form1.Text2 \"新桥\"\nkey form1.Text2 Enter\nclick form1.Command4\n"
                                     "text form1.Text3 \"" + n + "\"\nclick form1.Command5\nclick form1.Command1(0)\n"
                                     "picture Form2.Ring " + one.prog.path() + "/opened.svg\n"
                                     "await file " + n + "/input_done.svg 120000\n"
                                     "click Form2.form2_m31\nwait msgbox 60000\nclick Form2.form2_m46\nwait msgbox 60000\n");
    for (int i = 0; i < 3000 && !fs::exists(one.prog / "opened.svg"); ++i) ::usleep(10000);
    ASSERT_TRUE(fs::exists(one.prog / "opened.svg"));
    // The structure input, from a program folder of its own (whose runs keep their transcripts
    // apart from the launcher's) with the launcher's project list.
    const ProgramFolder input_folder;
    input_folder.write("GuestTitle", files::read_file(one.prog / "GuestTitle"));
    const RunResult input = input_folder.run(input_folder.copy_program("qorvi"),
                                             {.script = files::read_file(std::string(SUITE_SOURCE_DIR) + "/examples/T01.script"),
                                              .time_limit = std::chrono::seconds(300)});
    EXPECT_EQ(input.out.find("FAIL"), std::string::npos) << input.out;
    ASSERT_TRUE(fs::exists(n + "/N1.0A7"));
    // What the earlier chains of the project would have left: the service-load combination and
    // the stage analysis.
    files::replace_file(n + "/N1.CB2", cp936::encode("ZELMAT  运行结果\r\n"));
    files::replace_file(n + "/N1.GEL", "");
    files::replace_file(n + "/N1.JX5", "");
    files::replace_file(n + "/input_done.svg", "");
    const RunResult result = run.get();
    EXPECT_EQ(result.out, one.expected(kOpened + "START $PROG/fimbrulotsan hidden\nSTART $PROG/zonx_2 hidden\n"
                                                 "MSGBOX VYM_6.2 | 按强度及抗裂性配筋计算结束\\n报告中没有未满足的检算。 | 确定\n"
                                                 "START $PROG/fauk_2 hidden\nSTART $PROG/moyx hidden\nSTART $PROG/sklo_2 hidden\n"
                                                 "MSGBOX VYM_6.2 | 应力计算、强度计算结束\\n报告中没有未满足的检算。 | 确定\n" +
                                                 kClosed));
    EXPECT_EQ(file_text(n + "/started.txt"), "fimbrulotsan\nzonx_2\nfauk_2\nmoyx\nsklo_2\n");
}

// An engine at work (tuz, holding the project folder as every engine does) is stopped while its
// launcher is killed. Started again, the launcher says at the confirmation of the project,
// before it writes anything, that tuz is still at work, with its process, and offers to end it:
// let work, the confirmation is refused and the bundle stays as it is; ended, the confirmation
// splits the bundle, the main window names the cut chain, and the chain runs again.
TEST(SharedProject, AnEngineLeftAtWorkByAKilledLauncherIsNamedAndEndedAtTheConfirmation) {
    Launcher one;
    const std::string p = one.prog / "p";
    fs::create_directories(p);
    const std::string bundle = files::read_file(std::string(LAUNCHER_START_TESTDATA) + "/old.000");
    files::replace_file(p + "/T01.000", bundle);
    one.list("T01", p);
    const std::vector<std::array<const char*, 2>> service_load = {
        {"hob", "HOB"}, {"tuz", "TUZ"}, {"wul", "WUL"}, {"mef", "MEF"}, {"ry5", "RY5"}, {"aub", "AUB"}};
    for (const auto& [name, log] : service_load) one.engine(name, log);
    // tuz holds the folder in its process (flock's), whose number it notes; the work goes on
    // in a child that holds nothing, until the test lets it end.
    one.stand_in("tuz", "exec flock -s -o \"$folder\" sh -c 'echo $$ > \"$1/child.pid\"; echo $PPID > \"$1/tuz.pid\"; i=0; "
                        "while [ ! -f \"$1/go.svg\" ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done' tuz \"$folder\"\n");
    auto killed = one.run_in_background(kOpen + "click Form2.form2_m21\nrun 1000 settled\n"
                                         "await file " + p + "/tuz.pid 30000\nawait file " + p + "/never.svg 100000\n");
    for (int i = 0; i < 3000 && trimmed(file_text(p + "/tuz.pid")).empty(); ++i) ::usleep(10000);
    const std::string tuz_text = trimmed(file_text(p + "/tuz.pid"));
    ASSERT_FALSE(tuz_text.empty());
    const pid_t tuz = std::stoi(tuz_text);
    const pid_t launcher = std::stoi(trimmed(file_text(p + "/hob.launcher")));
    ASSERT_EQ(::kill(tuz, SIGSTOP), 0);
    ASSERT_EQ(::kill(launcher, SIGKILL), 0);
    EXPECT_EQ(killed.get().status, 128 + SIGKILL);
    // The step files the first confirmation split from the bundle go, to show that the next
    // confirmation, refused, writes none.
    const auto step_files = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(p)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("T01.") && name != "T01.000" && name != "T01.RUN") names.push_back(name);
        }
        return names;
    };
    for (const std::string& name : step_files()) fs::remove(p + "/" + name);
    const std::string split = file_text(p + "/T01.000");

    const std::string offer = "MSGBOX VYM_6.2 | 上次对本项目进行的计算“使用荷载计算”仍有程序在运行：\\n程序 tuz（进程 " + tuz_text +
                              "）。\\n它不是由这次启动的本程序启动的，启动它的本程序已经结束。\\n是否结束该程序？\\n\\n"
                              "是：结束该程序，该项计算失败；已写入的结果保留，\\n该程序的结果文件保持它运行之前的状态\\n"
                              "（它若已在写入它的结果，这些结果会写完整）；\\n否：等待该程序自行结束 | ";
    RunResult again = one.run("answer no\nclick form1.Command5\nexpect form1.Command1(0).Visible \"False\"\n");
    EXPECT_EQ(again.out, one.expected("SHOW form1\n" + offer + "否\nUNLOAD form1\n"));
    EXPECT_TRUE(alive(tuz));
    EXPECT_EQ(file_text(p + "/T01.000"), split);
    EXPECT_TRUE(step_files().empty()) << "the bundle is not split again";

    one.engine("tuz", "TUZ");
    fs::remove(p + "/started.txt");
    again = one.run("answer yes\n" + kOpen + "click Form2.form2_m21\nwait msgbox 60000\n");
    EXPECT_EQ(again.out,
              one.expected("SHOW form1\n" + offer + "是\nHIDE form1\nSHOW Form2\n"
                           "MSGBOX VYM_6.2 | 上次对本项目进行的计算“使用荷载计算”没有完成：\\n它的 6 步中完成了 1 步。\\n"
                           "程序 hob 已写入这次计算的结果，\\n其余结果文件仍是以前计算的（以前没有算过的则尚未生成），\\n"
                           "项目中的结果因此互不配套。\\n请重新运行“使用荷载计算”，然后再查看或使用这些结果。 | 确定\n"
                           "START $PROG/hob hidden\nSTART $PROG/tuz hidden\nSTART $PROG/wul hidden\n"
                           "START $PROG/mef hidden\nSTART $PROG/ry5 hidden\nSTART $PROG/aub hidden\n"
                           "MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束\\n"
                           "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算 | 确定\n" + kClosed));
    EXPECT_TRUE(fs::exists(p + "/T01.0A1")) << "the confirmation split the bundle";
    const bool ended = !alive(tuz);
    if (!ended) ::kill(tuz, SIGKILL);
    EXPECT_TRUE(ended) << "tuz was ended";
    files::replace_file(p + "/go.svg", "");  // the work of tuz's child ends
    const pid_t child = std::stoi(trimmed(file_text(p + "/child.pid")));
    for (int i = 0; i < 1000 && alive(child); ++i) ::usleep(10000);
}

}  // namespace
}  // namespace launcher
