// The launcher's main window run as a user runs it: VYM_6.2 copied into a temporary program
// folder with fake engines (shell scripts that find the project through GuestTitle in their
// working folder and write their logs), driven by a script of the script desktop. "$PROG" in
// a script or an expected transcript stands for the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <signal.h>
#include <unistd.h>

#include "engines/lurko2/box_project_fixture.h"
#include "engines/mef/box_chain_fixture.h"
#include "project/project_list.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/codepage.h"
#include "structure_input/live_load/live_load_file.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

std::string window_fixture(const std::string& name) {
    return files::read_file(std::string(LAUNCHER_WINDOW_TESTDATA) + "/" + name);
}

std::string gbk_records(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += cp936::encode(r) + "\r\n";
    return bytes;
}

constexpr const char* kServiceLoadEngines[][2] = {
    {"hob", "HOB"}, {"tuz", "TUZ"}, {"wul", "WUL"}, {"mef", "MEF"}, {"ry5", "RY5"}, {"aub", "AUB"}};

// The failure of a step whose engine ended without its log.
std::string no_log(const std::string& program) {
    return "MSGBOX VYM_6.2 | 程序 " + program + " 已经结束，但没有写出它的记录文件 $PROG/p/" + program +
           ".dat。\\n计算程序正常结束时在记录文件的末尾写出结束行，没有记录文件也就没有结束行，\\n因此本项计算失败。 | 确定\n";
}

class MainWindow : public ::testing::Test {
protected:
    // A fake program: run from the program folder, it takes the project folder from entry 1 of
    // GuestTitle into $folder, notes its name there and does what `body` says.
    void fake_program(const std::string& name, const std::string& body) {
        prog.write(name, "#!/bin/sh\n"
                         "folder=$(sed -n 4p GuestTitle | tr -d '\\r')\n"
                         "echo " + name + " >> \"$folder/started.txt\"\n" + body);
        fs::permissions(prog / name, fs::perms::owner_all);
    }
    // A fake engine: it writes its log, ended by the stop line.
    void fake_engine(const std::string& name, const std::string& log) {
        fake_program(name, "printf ' running\\r\\n Stop - Program terminated\\r\\n' > \"$folder/" + log + ".DAT\"\n");
    }
    void service_load_engines() {
        for (const auto& [name, log] : kServiceLoadEngines) fake_engine(name, log);
    }

    // The real engines of the service-load chain in the program folder, and project T01 in p:
    // the box fixture project of hob with the pier element file of tuz's fixture.
    void box_girder_project() {
        service_load_engines();
        for (const char* engine : {"hob", "tuz", "wul", "mef", "ry5", "aub"}) {
            fs::remove(prog / engine);
            prog.copy_program(engine);
        }
        write_list({{"T01", "p"}});
        const fs::path fixture = fs::path(SUITE_SOURCE_DIR) / "engines/hob/testdata/box";
        std::vector<fs::path> inputs{fs::path(SUITE_SOURCE_DIR) / "engines/tuz/testdata/BX.001"};
        for (const auto& entry : fs::directory_iterator(fixture)) inputs.push_back(entry.path());
        for (const fs::path& input : inputs) {
            std::ifstream in(input, std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            prog.write_text("p/T01" + input.extension().string(), text);
        }
        // The live-load file the distribution engine reads for the special vehicle and the code
        // edition: old code, no special vehicle.
        live_load::LiveLoad load;
        load.LD1 = 1, load.KQI = 2, load.QREN = 3, load.Importance = 1, load.LD1_zd = 1;
        live_load::force_written_values(load);
        vb::TextFiles out;
        out.open(prog / "p/T01.0A7", vb::OpenMode::Output, 22);
        live_load::write_0A7(out, 22, load);
        out.close(22);
    }

    // Projects (main name, folder under the program folder), entry 1 first.
    void write_list(const std::vector<std::array<std::string, 2>>& projects) {
        std::vector<project::ProjectEntry> list;
        for (const auto& [name, folder] : projects) {
            fs::create_directories(prog / folder);
            list.push_back(project::make_entry(name, "测试桥", prog / folder));
        }
        prog.write("GuestTitle", project::project_list_bytes(list));
    }

    // Runs the script from the root folder as current directory; returns the transcript (and
    // anything written on standard error).
    std::string run(const std::string& script) {
        const process::testing::RunResult r = prog.run(program, {.script = script, .working_folder = "/"});
        exit_status = r.status;
        return r.out + r.err;
    }
    std::string expected(const std::string& transcript) const { return prog.expand(transcript); }
    // The lines of the desktop in a transcript, without the engines' console lines (which begin
    // with a blank) that pass through to it.
    static std::string desktop_lines(const std::string& transcript) {
        std::istringstream lines(transcript);
        std::string desktop;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && !line.starts_with(" ")) desktop += line + "\n";
        return desktop;
    }

    process::testing::ProgramFolder prog;
    const std::string program = prog.copy_program("VYM_6.2");
    int exit_status = -1;
};

const std::string kOpenEntry1 = "click form1.Command5\nclick form1.Command1(0)\n";
// Back to the start window, then entry 2 of the list opened in the main window.
const std::string kOpenEntry2 =
    "click Form2.form2_m7\nclick form1.Command2\nchoose form1.Combo1 1\nclick form1.Command5\nclick form1.Command1(0)\n";

// The launcher runs from another current folder: the engines still find GuestTitle, because
// they are started with the program folder as their working folder.
TEST_F(MainWindow, FirstCalculationRunsThroughTheFakeEngines) {
    service_load_engines();
    write_list({{"T01", "p"}});
    prog.write("p/T01.0A7", window_fixture("current.0A7"));
    prog.write("p/T01.0p1", window_fixture("older.0P1"));
    prog.write("p/T01.0a3", gbk_records({" 1  TTTT", " 1       整体现浇"}));
    const std::string transcript = run(kOpenEntry1 + R"script(
expect Form2.Caption "梁式桥设计计算程序 VYM_6.2    计算文件：$PROG/p/T01"
expect Form2.T_precast.Enabled "False"
expect Form2.prb.Visible "False"
click Form2.form2_m2
click Form2.form2_m21
expect Form2.Label2.Visible "True"
# A chain command while the chain runs is refused, and its message box leaves the chain alone;
# the chain then runs through its engines in real time until its closing message.
click Form2.form2_m10
wait msgbox
expect Form2.prb.Visible "True"
expect Form2.prb.Value "100"
expect Form2.Label2.Visible "True"
)script");
    EXPECT_EQ(transcript,
              expected("SHOW form1\nHIDE form1\nSHOW Form2\n"
                       "MSGBOX VYM_6.2 | 前一项计算尚未结束！\\n请等待计算结束之后再进行本项操作 | 确定\n"
                       "START $PROG/hob hidden\nSTART $PROG/tuz hidden\nSTART $PROG/wul hidden\nSTART $PROG/mef hidden\n"
                       "START $PROG/ry5 hidden\nSTART $PROG/aub hidden\n"
                       "MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束\\n"
                       "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算 | 确定\n"
                       "UNLOAD Form2\nUNLOAD form1\n"));
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(prog.read("p/started.txt"), "hob\ntuz\nwul\nmef\nry5\naub\n");
    // The logs of the steps that ended in order are gone; the load wrote .DA7 and .0P1.
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(prog / "p")) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"T01.0A7", "T01.0P1", "T01.0a3", "T01.DA7", "started.txt"}));
    EXPECT_EQ(prog.read("p/T01.DA7"), window_fixture("current.DA7"));
    EXPECT_EQ(prog.read("p/T01.0P1"), window_fixture("older_rewritten.0P1"));
    EXPECT_EQ(prog.read("kel.dat"), window_fixture("older_rewritten.0P1"));
}

// The step of an engine that has ended without its stop line fails at the poll after its end,
// long before its window of 101 polls (50 s) is used up: the step's own message, then its log
// in the text viewer. One that cannot be started stops the chain at once with its reason.
TEST_F(MainWindow, AFailedEngineFailsItsStepAtThePollAfterItsEnd) {
    struct Case {
        const char* what;
        std::optional<std::string> tuz;  // its script; none: no such program
        bool starts;
        bool log;
        const char* reason;  // why it cannot start
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, false, "程序文件不存在"},
        {"not a program", "not a program\n", false, false, "没有执行权限"},
        {"ends with an error", "printf ' file not found: T01.SE1\\r\\n' > \"$folder/TUZ.DAT\"\nexit 2\n", true, true, ""},
        {"ends before its log", "exit 2\n", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service_load_engines();
        fs::remove(prog / "tuz");
        if (c.tuz && c.starts) fake_program("tuz", *c.tuz);
        if (c.tuz && !c.starts) prog.write("tuz", *c.tuz);
        write_list({{"T01", "p"}});
        std::string script = kOpenEntry1 + "click Form2.form2_m21\nwait msgbox 20000\nexpect Form2.prb.Visible \"False\"\n";
        std::string shown = std::string("SHOW form1\nHIDE form1\nSHOW Form2\nSTART $PROG/hob hidden\n") +
                            (c.tuz ? "START $PROG/tuz hidden\n" : "");
        if (c.starts) {
            if (c.log) script += "expect Form4.Text1.Text \"$PROG/p/tuz.dat\"\n";
            shown += std::string("MSGBOX VYM_6.2 | TUZ.EXE运行出错！ | 确定\n") +
                     (c.log ? "SHOW Form4\nUNLOAD Form4\n" : no_log("tuz"));
        } else {
            shown += std::string("MSGBOX VYM_6.2 | 程序 $PROG/tuz 无法启动！\\n") + c.reason + " | 确定\n";
        }
        const std::string transcript = run(script);
        EXPECT_EQ(transcript, expected(shown + "UNLOAD Form2\nUNLOAD form1\n"));
        EXPECT_EQ(exit_status, 0);
        EXPECT_EQ(prog.read("p/started.txt"), c.starts ? "hob\ntuz\n" : "hob\n");
        EXPECT_EQ(fs::exists(prog / "p/TUZ.DAT"), c.log) << "the failing log stays until the viewer's return";
        fs::remove(prog / "p/started.txt");
        fs::remove(prog / "p/TUZ.DAT");
    }
}

const std::string kRefused =
    "MSGBOX VYM_6.2 | 程序 hob 正在运行，前一项计算尚未结束！\\n请等待计算结束之后再进行本项操作 | 确定\n";
// The offer to end the engine of an abandoned chain, and the answer.
std::string offer_to_end_hob(const char* answer) {
    return std::string("MSGBOX VYM_6.2 | 程序 hob 仍在运行，但它所属的计算已经中断。\\n是否结束该程序？\\n\\n"
                       "是：结束该程序，该项计算失败；已写入的结果保留，\\n该程序的结果文件保持它运行之前的状态\\n"
                       "（它若已在写入它的结果，这些结果会写完整）；\\n否：等待该程序自行结束 | ") +
           answer + "\n";
}

// One calculation at a time. hob works until the script gives it the go-ahead (a file the
// script writes), and the first hob has a watcher that notes when it is gone. While it works, a
// second chain and an input program are refused and a viewer program may start; closing the
// text viewer activates the main window, which abandons the chain but not its engine, which
// still holds the project, also against confirming a project: the user, offered to end it,
// waits. Once hob has ended (the watcher's file, written after the launcher has collected it),
// the chain runs again; its hob, given the go-ahead already, ends at once without its log and
// fails the step.
TEST_F(MainWindow, OneChainAtATimeAlsoAfterAViewerReactivatedTheWindow) {
    fake_program("hob", "if [ \"$(wc -l < \"$folder/started.txt\")\" -eq 1 ]; then\n"
                        "  ( while kill -0 $$ 2>/dev/null; do sleep 0.01; done; : > \"$folder/collected\" ) >/dev/null 2>&1 &\n"
                        "fi\n"
                        "i=0; while [ ! -f \"$folder/go.svg\" ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done\n");
    write_list({{"T01", "p"}});
    prog.write("trelvimoskand", "");  // a viewer program: only its start is logged here
    prog.write("p/T01.AUB", gbk_records({" ZELMAT  运行之后生成本文件"}));
    const std::string transcript = run(kOpenEntry1 + R"script(
click Form2.form2_m21
run 500
expect Form2.prb.Visible "True"
click Form2.form2_m221
click Form2.form2_m11
click Form2.form2_m291
click Form2.form2_m265
click Form4.Command2
expect Form2.prb.Visible "False"
answer no
click Form2.form2_m43
click Form2.form2_m7
answer no
click form1.Command5
click form1.Command1(0)
picture Form2.Ring $PROG/p/go.svg
wait file $PROG/p/collected 30000
click Form2.form2_m21
wait msgbox 20000
)script");
    const std::string waits = offer_to_end_hob("否") + kRefused;
    EXPECT_EQ(transcript, expected("SHOW form1\nHIDE form1\nSHOW Form2\nSTART $PROG/hob hidden\n" + kRefused + kRefused +
                                   "START $PROG/trelvimoskand normal\nSHOW Form4\nUNLOAD Form4\n" + waits +
                                   "HIDE Form2\nSHOW form1\n" + waits + "HIDE form1\nSHOW Form2\n"
                                   "START $PROG/hob hidden\nMSGBOX VYM_6.2 | HOB.EXE运行出错！\\n再见！ | 确定\n"
                                   "MSGBOX VYM_6.2 | 首次计算出错 | 确定\n" + no_log("hob") +
                                   "UNLOAD Form2\nUNLOAD form1\n"));
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(prog.read("p/started.txt"), "hob\nhob\n");
}

// An engine that does not end (hob's first start here: it notes its process id and works on)
// holds the project after a viewer's close abandoned its chain. The next command offers to end
// it; answered yes, the engine has gone when the command goes on, and the chain runs anew. The
// launcher's clock stands still while the script waits for hob to start its work, and moves on
// only when the engines it started have ended: however slow the machine, no step window runs
// out.
TEST_F(MainWindow, AnAbandonedChainsEngineIsEndedOnRequestAndTheCommandGoesOn) {
    service_load_engines();
    fake_program("hob", "if [ \"$(wc -l < \"$folder/started.txt\")\" -eq 1 ]; then\n"
                        "  echo $$ > \"$folder/hob.pid\"\n"
                        "  i=0; while [ $i -lt 3000 ]; do sleep 0.1; i=$((i+1)); done\n"
                        "  exit 0\n"
                        "fi\n"
                        "printf ' running\\r\\n Stop - Program terminated\\r\\n' > \"$folder/HOB.DAT\"\n");
    write_list({{"T01", "p"}});
    prog.write("p/T01.AUB", gbk_records({" ZELMAT  运行之后生成本文件"}));
    const std::string transcript = run(kOpenEntry1 + R"script(
click Form2.form2_m21
run 500
await file $PROG/p/hob.pid
click Form2.form2_m265
click Form4.Command2
answer yes
click Form2.form2_m21
run 20000 settled
)script");
    EXPECT_EQ(transcript, expected("SHOW form1\nHIDE form1\nSHOW Form2\nSTART $PROG/hob hidden\nSHOW Form4\nUNLOAD Form4\n" +
                                   offer_to_end_hob("是") +
                                   "START $PROG/hob hidden\nSTART $PROG/tuz hidden\nSTART $PROG/wul hidden\n"
                                   "START $PROG/mef hidden\nSTART $PROG/ry5 hidden\nSTART $PROG/aub hidden\n"
                                   "MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束\\n"
                                   "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算 | 确定\n"
                                   "UNLOAD Form2\nUNLOAD form1\n"));
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(prog.read("p/started.txt"), "hob\nhob\ntuz\nwul\nmef\nry5\naub\n");
    ASSERT_TRUE(fs::exists(prog / "p/hob.pid"));
    const pid_t first_hob = std::stoi(prog.read("p/hob.pid"));
    const bool gone = ::kill(first_hob, 0) != 0;
    if (!gone) ::kill(first_hob, SIGKILL);
    EXPECT_TRUE(gone) << "the first hob was ended";
}

// The first calculation run through to its end message, and the launcher closed.
const std::string kFirstCalculationToItsEnd =
    "START $PROG/hob hidden\nSTART $PROG/tuz hidden\nSTART $PROG/wul hidden\n"
    "START $PROG/mef hidden\nSTART $PROG/ry5 hidden\nSTART $PROG/aub hidden\n"
    "MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束\\n"
    "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算 | 确定\n"
    "UNLOAD Form2\nUNLOAD form1\n";

// The launcher closed in the middle of the first calculation, while tuz works on (it holds the
// project folder as every engine does while it works), and started again: the confirmation of
// the project tells that the chain's engine is still at work, with its process, and offers to
// end it; let work, the project is not confirmed and nothing is started beside it. Once tuz has
// ended, the next start names the cut chain and the results that do not belong together, and
// the chain runs again from its first program.
TEST_F(MainWindow, AfterTheLauncherEndsInTheMiddleOfAChainTheNextStartTellsWhatHappened) {
    service_load_engines();
    fake_program("tuz", "exec flock -s \"$folder\" sh -c 'echo $PPID > \"$1/tuz.holder\"; echo $$ > \"$1/tuz.pid\"; i=0; "
                        "while [ ! -f \"$1/go.svg\" ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done' tuz \"$folder\"\n");
    write_list({{"T01", "p"}});
    const std::string opened = "SHOW form1\nHIDE form1\nSHOW Form2\n";
    std::string transcript = run(kOpenEntry1 + "click Form2.form2_m21\nwait file $PROG/p/tuz.pid 30000\nclose Form2\n");
    EXPECT_EQ(transcript, expected(opened + "START $PROG/hob hidden\nSTART $PROG/tuz hidden\n"));
    EXPECT_EQ(prog.read("p/T01.RUN"), "ServiceLoadRun\r\n0\r\nhob\r\n");

    transcript = run("answer no\nclick form1.Command5\nexpect form1.Command1(0).Visible \"False\"\n");
    EXPECT_EQ(transcript,
              expected("SHOW form1\nMSGBOX VYM_6.2 | 上次对本项目进行的计算“使用荷载计算”仍有程序在运行：\\n程序 tuz（进程 " +
                       std::to_string(std::stoi(prog.read("p/tuz.holder"))) +
                       "）。\\n它不是由这次启动的本程序启动的，启动它的本程序已经结束。\\n是否结束该程序？\\n\\n"
                       "是：结束该程序，该项计算失败；已写入的结果保留，\\n该程序的结果文件保持它运行之前的状态\\n"
                       "（它若已在写入它的结果，这些结果会写完整）；\\n否：等待该程序自行结束 | 否\nUNLOAD form1\n"));
    prog.write("p/go.svg", "");
    const pid_t tuz = std::stoi(prog.read("p/tuz.pid"));
    for (int i = 0; i < 3000 && ::kill(tuz, 0) == 0; ++i) ::usleep(10000);
    ASSERT_NE(::kill(tuz, 0), 0) << "tuz has ended";
    EXPECT_EQ(prog.read("p/started.txt"), "hob\ntuz\n");

    fs::remove(prog / "p/go.svg");
    fake_engine("tuz", "TUZ");
    transcript = run(kOpenEntry1 + "click Form2.form2_m21\nwait msgbox 20000\n");
    EXPECT_EQ(transcript,
              expected(opened + "MSGBOX VYM_6.2 | 上次对本项目进行的计算“使用荷载计算”没有完成：\\n它的 6 步中完成了 1 步。\\n"
                                "程序 hob 已写入这次计算的结果，\\n其余结果文件仍是以前计算的（以前没有算过的则尚未生成），\\n"
                                "项目中的结果因此互不配套。\\n请重新运行“使用荷载计算”，然后再查看或使用这些结果。 | 确定\n" +
                                kFirstCalculationToItsEnd));
    EXPECT_FALSE(fs::exists(prog / "p/T01.RUN")) << "the chain ended in order";
}

// The offer to set a refused commit list of the service-load chain aside, answered yes.
std::string set_aside_offered(const std::string& list) {
    return "MSGBOX VYM_6.2 | 项目文件夹中留有不能完成的提交清单：\\n" + list +
           "\\n提交清单是计算程序写入结果时留下的，程序在写入中途结束时，下一个计算程序按它把结果写完整；\\n"
           "上面的清单不是本项目的计算程序留下的，或者它的步骤不能完成，\\n"
           "它留在项目中时，所有计算程序都不会开始计算。\\n\\n是否把它另存为 .refused 文件？\\n"
           "是：另存之后，它本应写完整的结果视为互不配套，请重新运行“使用荷载计算”；\\n"
           "否：保留该清单，请自行检查项目文件夹 | 是\n";
}

// A commit list planted in the project (one naming a step file of the project, which no
// engine's commit touches): the real hob refuses to start on it and says what to do; the
// launcher, after the step's failure, offers to set the list aside, and answered yes renames it
// and leaves the chain mark. The next start says that the results do not belong together, and
// the chain run again goes through from hob to its end, the step file untouched all along.
TEST_F(MainWindow, ARefusedCommitListIsSetAsideAndTheChainRunsAgain) {
    service_load_engines();
    fs::remove(prog / "hob");
    prog.copy_program("hob");
    write_list({{"T01", "p"}});
    const fs::path fixture = fs::path(SUITE_SOURCE_DIR) / "engines/hob/testdata/box";
    for (const auto& entry : fs::directory_iterator(fixture)) {
        std::ifstream in(entry.path(), std::ios::binary);
        prog.write_text("p/T01" + entry.path().extension().string(),
                        std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    prog.write("p/T01.0A1", "the step file\r\n");
    prog.write("p/T01.4242.commit", "COMMIT\nD\n\nT01.0A1\nEND\n");
    const std::string list = prog / "p/T01.4242.commit";
    const std::string opened = "SHOW form1\nHIDE form1\nSHOW Form2\n";
    std::string transcript =
        run(kOpenEntry1 + "answer ok\nanswer ok\nanswer yes\nclick Form2.form2_m21\nwait msgbox 20000\nrun 2000\n");
    const std::string told = "提交清单已另存为：\\n" + list +
                             ".refused\\n它本应写完整的结果文件可能只写了一部分，项目中的结果因此互不配套。\\n"
                             "请重新运行“使用荷载计算”，然后再查看或使用这些结果。";
    EXPECT_EQ(desktop_lines(transcript),
              expected(opened + "START $PROG/hob hidden\nMSGBOX VYM_6.2 | HOB.EXE运行出错！\\n再见！ | 确定\n"
                                "MSGBOX VYM_6.2 | 首次计算出错 | 确定\n" +
                                set_aside_offered(list) +
                                "MSGBOX VYM_6.2 | " + told + " | 确定\nSHOW Form4\nUNLOAD Form4\nUNLOAD Form2\nUNLOAD form1\n"
                                "STOP 1\n"));  // hob's refusal, on its standard error
    EXPECT_FALSE(fs::exists(list));
    EXPECT_TRUE(fs::exists(list + ".refused"));
    EXPECT_EQ(prog.read("p/T01.0A1"), "the step file\r\n");

    transcript = run(kOpenEntry1 + "click Form2.form2_m21\nwait msgbox 20000\n");
    EXPECT_EQ(desktop_lines(transcript),
              expected(opened + "MSGBOX VYM_6.2 | 上次对本项目进行的计算“使用荷载计算”没有完成：\\n" + told + " | 确定\n" +
                       kFirstCalculationToItsEnd));
    EXPECT_FALSE(fs::exists(prog / "p/T01.RUN")) << "the chain ended in order";
    EXPECT_TRUE(fs::exists(prog / "p/T01.SE1"));
    EXPECT_EQ(prog.read("p/T01.0A1"), "the step file\r\n");
}

// A list of a write of input files planted in the project (one that would delete a step file,
// which no such list does), which keeps the input programs and viewers from the project: the
// confirmation of the project names it with the reason it is refused and offers to set it
// aside, as a refused commit list is; answered yes, the list takes its new name and the first
// calculation runs through to its end, the step file untouched.
TEST_F(MainWindow, ARefusedReplaceListIsSetAsideAtTheConfirmation) {
    service_load_engines();
    write_list({{"T01", "p"}});
    prog.write("p/T01.0A1", "the step file\r\n");
    prog.write("p/T01.4242.replace", "COMMIT\nD\n\nT01.0A1\nEND\n");
    const std::string list = prog / "p/T01.4242.replace";
    const std::string transcript = run("answer yes\n" + kOpenEntry1 + "click Form2.form2_m21\nwait msgbox 20000\n");
    EXPECT_EQ(transcript,
              expected("SHOW form1\nMSGBOX VYM_6.2 | 项目文件夹中留有不能完成的原始数据写入清单：\\n" + list +
                       "\\n原始数据写入清单 " + list + " 不能完成（拒绝执行：它要删除 T01.0A1，这种清单从不删除文件）\\n"
                       "写入清单是同时写入几个原始数据文件时留下的，程序在写入中途结束时，下次打开项目时按它把这些文件写完整；\\n"
                       "上面的清单不是本项目的程序留下的，或者它的步骤不能完成，\\n"
                       "它留在项目中时，原始数据输入程序和结果显示程序都不能打开本项目。\\n\\n"
                       "是否把它另存为 .refused 文件？\\n"
                       "是：另存之后，它本应写完整的原始数据文件可能只写了一部分，请在原始数据输入程序中检查原始数据；\\n"
                       "否：保留该清单，请自行检查项目文件夹 | 是\n"
                       "MSGBOX VYM_6.2 | 写入清单已另存为：\\n" + list +
                       ".refused\\n它本应写完整的原始数据文件可能只写了一部分，请在原始数据输入程序中检查原始数据。 | 确定\n"
                       "HIDE form1\nSHOW Form2\n" + kFirstCalculationToItsEnd));
    EXPECT_FALSE(fs::exists(list));
    EXPECT_TRUE(fs::exists(list + ".refused"));
    EXPECT_EQ(prog.read("p/T01.0A1"), "the step file\r\n");
    EXPECT_FALSE(fs::exists(prog / "p/T01.RUN")) << "the chain ended in order";
}

// Whatever stands under the chain mark's name that no launcher made: a hard link to a file
// elsewhere gives way to the chain's own mark, and the chain runs through; a link (to a file
// elsewhere or to nothing) is not followed, and the chain does not start: the refusal names the
// file. The file elsewhere is never written, and no file is made where the link leads.
TEST_F(MainWindow, AChainMarkIsNeverWrittenThroughALink) {
    service_load_engines();
    write_list({{"T01", "p"}});
    prog.write("elsewhere/victim", "the user's file");
    const std::string mark = prog / "p/T01.RUN";
    const std::string victim = prog / "elsewhere/victim";
    const std::string refused = "SHOW form1\nHIDE form1\nSHOW Form2\nMSGBOX VYM_6.2 | 文件 " + mark +
                                " 无法写入（是链接）！\\n"
                                "计算进行时本程序在这个文件中标明本项目正在计算，不能写入它就不能进行计算；\\n"
                                "请删除该文件或将它改名之后再试。 | 确定\nUNLOAD Form2\nUNLOAD form1\n";
    for (const files::PlantedLink& c : files::links_elsewhere(victim, prog / "elsewhere/nothing")) {
        SCOPED_TRACE(c.what);
        const bool made = c.hard;
        c.plant(mark);
        if (made) {
            EXPECT_EQ(run(kOpenEntry1 + "click Form2.form2_m21\nwait msgbox 20000\n"),
                      expected("SHOW form1\nHIDE form1\nSHOW Form2\n" + kFirstCalculationToItsEnd));
        } else {
            EXPECT_EQ(run(kOpenEntry1 + "click Form2.form2_m21\n"), expected(refused));
        }
        EXPECT_EQ(prog.read("elsewhere/victim"), "the user's file");
        EXPECT_FALSE(fs::exists(prog / "elsewhere/nothing"));
        EXPECT_EQ(fs::is_symlink(mark), !made);
        EXPECT_EQ(fs::exists(prog / "p/started.txt"), made);
        EXPECT_EQ(fs::exists(fs::symlink_status(mark)), !made) << "a chain that ran ended in order";
        fs::remove(mark);
        fs::remove(prog / "p/started.txt");
    }
}

// tuz's commit cut short half-way: a folder stands under the name of its pier forces (.334), so
// that the rename of that result fails after the results before it have taken their names. tuz
// fails without its stop line, and its commit list stays, since no engine can complete it; set
// aside, the results do not belong together. Once the folder is gone, the chain run again starts
// at tuz, keeps hob's results as they are, and ends with its message; the mark goes, and tuz's
// results are whole.
TEST_F(MainWindow, AChainRunsAgainFromTheEngineWhoseCommitWasSetAside) {
    box_girder_project();
    fs::create_directories(prog / "p/T01.334/in the way");
    const std::string opened = "SHOW form1\nHIDE form1\nSHOW Form2\n";
    std::string transcript =
        run(kOpenEntry1 + "answer ok\nanswer yes\nclick Form2.form2_m21\nwait msgbox 60000\nrun 3000\n");
    std::vector<std::string> lists;
    for (const auto& entry : fs::directory_iterator(prog / "p"))
        if (entry.path().string().ends_with(".commit.refused")) lists.push_back(entry.path().string());
    ASSERT_EQ(lists.size(), 1u) << transcript;
    const std::string list = lists[0].substr(0, lists[0].size() - std::string(".refused").size());
    const std::string told = "提交清单已另存为：\\n" + list +
                             ".refused\\n它本应写完整的结果文件可能只写了一部分，项目中的结果因此互不配套。\\n"
                             "请重新运行“使用荷载计算”，然后再查看或使用这些结果：\\n"
                             "它将从程序 tuz 开始，程序 hob 已写入的结果是完整的，予以保留\\n"
                             "（原始数据若在此之间有改动，则从第一个程序开始）。";
    EXPECT_EQ(desktop_lines(transcript),
              expected(opened + "START $PROG/hob hidden\nSTART $PROG/tuz hidden\nMSGBOX VYM_6.2 | TUZ.EXE运行出错！ | 确定\n" +
                                set_aside_offered(list) +
                                "MSGBOX VYM_6.2 | " + told + " | 确定\nSHOW Form4\nUNLOAD Form4\nUNLOAD Form2\nUNLOAD form1\n"
                                // tuz's failure, on its standard error
                                "run-time error: cannot move $PROG/p/T01.334.part to $PROG/p/T01.334: Is a directory\n"));
    EXPECT_TRUE(fs::exists(prog / "p/T01.333")) << "a result committed before the rename that failed";
    EXPECT_TRUE(fs::is_directory(prog / "p/T01.334"));
    EXPECT_TRUE(fs::exists(prog / "p/T01.RUN"));
    const std::string sections = prog.read("p/T01.SE1");

    fs::remove_all(prog / "p/T01.334");
    transcript = run(kOpenEntry1 + "click Form2.form2_m21\nwait msgbox 60000\n");
    EXPECT_EQ(desktop_lines(transcript),
              expected(opened + "MSGBOX VYM_6.2 | 上次对本项目进行的计算“使用荷载计算”没有完成：\\n" + told + " | 确定\n" +
                       kFirstCalculationToItsEnd.substr(kFirstCalculationToItsEnd.find("START $PROG/tuz"))));
    EXPECT_FALSE(fs::exists(prog / "p/T01.RUN")) << "the chain ended in order";
    EXPECT_TRUE(fs::is_regular_file(prog / "p/T01.334"));
    EXPECT_EQ(prog.read("p/T01.SE1"), sections) << "hob's results kept";
    for (const auto& entry : fs::directory_iterator(prog / "p"))
        EXPECT_FALSE(entry.path().string().ends_with(".commit")) << entry.path();
}

// On a change of project the main window takes the new project's state afresh. F03 is a
// prestressed box girder of the new code edition, whose strength diagram sets the stage marker
// to the prestress stage; T01, opened next, is a precast T-beam without a code edition record:
// its reinforcement diagram is offered, its precast item enabled, the old edition's items
// offered, its .DA7 written and its .0P1 brought to the current layout.
TEST_F(MainWindow, AChangeOfProjectTakesTheProjectsStateAfresh) {
    write_list({{"F03", "f"}, {"T01", "t"}});
    prog.write("vostrigal", "");  // a viewer program: only its start is logged here
    prog.write("f/F03.0A7", window_fixture("current.0A7"));
    prog.write("f/F03.0a3", gbk_records({" 2  BOX ", " 1"}));
    prog.write("f/F03.cb2", gbk_records({"YELMAT  运行结果"}));
    prog.write("f/F03.SKL", "");
    prog.write("t/T01.0a7", window_fixture("older.0A7"));
    prog.write("t/T01.0p1", window_fixture("older.0P1"));
    prog.write("t/T01.0a3", gbk_records({" 1  TTTT", " 0       预制"}));
    prog.write("t/T01.cb2", gbk_records({"ZELMAT  运行结果"}));
    const std::string transcript = run(kOpenEntry1 + R"script(
expect Form2.T_precast.Enabled "False"
expect Form2.form2_m261.Enabled "False"
click Form2.form2_m71
)script" + kOpenEntry2 + R"script(
expect Form2.T_precast.Enabled "True"
expect Form2.form2_m261.Enabled "True"
expect Form2.form2_m2610.Enabled "False"
click Form2.form2_m33
)script");
    EXPECT_EQ(transcript, expected("SHOW form1\nHIDE form1\nSHOW Form2\nSTART $PROG/vostrigal normal\n"
                                   "HIDE Form2\nSHOW form1\nHIDE form1\nSHOW Form2\nSTART $PROG/vostrigal normal\n"
                                   "UNLOAD Form2\nUNLOAD form1\n"));
    EXPECT_EQ(exit_status, 0);
    EXPECT_EQ(prog.read("t/T01.DA7"), window_fixture("older.DA7"));
    EXPECT_EQ(prog.read("t/T01.0P1"), window_fixture("older_rewritten.0P1"));
}

// A design data file whose rewrite would change a value (a friction coefficient that is no
// number) is named when the main window opens the project, and left byte for byte as it was.
TEST_F(MainWindow, DesignDataTheRewriteWouldChangeIsLeftAsItIs) {
    write_list({{"T01", "p"}});
    prog.write("p/T01.0A7", window_fixture("current.0A7"));
    std::vector<std::string> records = project::records_of(cp936::decode(window_fixture("current.0P1")));
    records[3] = "nan .0015  预应力钢筋与管道壁间摩擦系数";
    prog.write("p/T01.0p1", gbk_records(records));
    const std::string transcript = run(kOpenEntry1);
    EXPECT_EQ(transcript, expected("SHOW form1\nHIDE form1\nSHOW Form2\n"
                                   "MSGBOX VYM_6.2 |  预应力计算基本数据文件 $PROG/p/T01.0P1 无法改写：\\n "
                                   "第 4 行应以 2 个数开始，第 1 个不是数：\\n nan .0015  预应力钢筋与管道壁间摩擦系数"
                                   "\\n 文件没有改写，请进入预应力数据输入程序改正 | 确定\nUNLOAD Form2\nUNLOAD form1\n"));
    EXPECT_EQ(prog.read("p/T01.0p1"), gbk_records(records));
}

// The real engines of the service-load chain (section properties, girder analysis, live
// loading, transverse distribution, envelopes, torsion envelopes) on the box fixture project of
// hob with the pier element file of tuz's fixture: every step succeeds, the chain ends with its
// message, and the project holds their result files.
TEST_F(MainWindow, TheServiceLoadAndTendonCountChainsRunOnABoxGirder) {
    box_girder_project();
    for (const char* engine : {"z_tresk1", "tresk"}) prog.copy_program(engine);
    // The engines are real processes: the script waits in real time for the chain's message.
    // The bar's value is not checked here: it grows with every poll an engine takes, which
    // depends on how busy the machine is (the fake engines' test above checks it).
    const std::string transcript = run(kOpenEntry1 + "click Form2.form2_m21\nwait msgbox\n"
                                                      "expect Form2.prb.Visible \"True\"\n"
                                                      "click Form2.form2_m10\nwait msgbox\nrun 1200\n");
    // The engines' console lines (tuz's braking-force notes, tresk's progress) pass through to
    // the transcript: keep the desktop's own lines.
    EXPECT_EQ(desktop_lines(transcript), expected("SHOW form1\nHIDE form1\nSHOW Form2\nSTART $PROG/hob hidden\n"
                                "START $PROG/tuz hidden\nSTART $PROG/wul hidden\nSTART $PROG/mef hidden\n"
                                "START $PROG/ry5 hidden\nSTART $PROG/aub hidden\n"
                                "MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束\\n"
                                "接下来可以观察内力包络图或数据文件，或者进行普通配筋计算 | 确定\n"
                                "START $PROG/z_tresk1 hidden\nSTART $PROG/tresk hidden\n"
                                "MSGBOX VYM_6.2 | 估计钢索根数计算结束, 可以查看各主梁、各截面所需钢索的根数 | 确定\n"
                                "SHOW Form4\nUNLOAD Form4\nUNLOAD Form2\nUNLOAD form1\n"));
    for (const char* ext : {".SE1", ".SE3", ".SE4", ".SE5", ".SE6", ".PDA", ".111", ".PIL", ".333", ".IN1", ".TUZ",
                            ".331", ".332", ".334", ".222", ".LD1", ".LD2", ".TR2", ".TR1", ".555", ".666", ".664",
                            ".CB1", ".CB2", ".RY5", ".AUB", ".TRS", ".MIN"})
        EXPECT_TRUE(fs::exists(prog / (std::string("p/T01") + ext))) << ext;
    EXPECT_FALSE(fs::exists(prog / "p/T01.IN2"));
}

// An earlier run's log that cannot be deleted (made immutable here; the test is skipped where
// the file system has no such attribute) is reported, and the chain does not start.
TEST_F(MainWindow, LogThatCannotBeDeletedStopsTheCommand) {
    service_load_engines();
    write_list({{"T01", "p"}});
    prog.write("p/HOB.DAT", " Stop - Program terminated\r\n");
    const std::string log = prog / "p/HOB.DAT";
    if (std::system(("chattr +i '" + log + "' 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "no chattr here";
    const std::string transcript = run(kOpenEntry1 + "click Form2.form2_m21\nexpect Form2.Label2.Visible \"False\"\nrun 1200\n");
    std::system(("chattr -i '" + log + "'").c_str());
    EXPECT_EQ(transcript, expected("SHOW form1\nHIDE form1\nSHOW Form2\n"
                                   "MSGBOX VYM_6.2 | 文件 $PROG/p/hob.dat 无法删除！\\n"
                                   "前一次运行的程序可能尚未结束，请稍后再试。 | 确定\n"
                                   "UNLOAD Form2\nUNLOAD form1\n"));
    EXPECT_FALSE(fs::exists(prog / "p/started.txt"));
}

// Each project gets the result items of its own code edition, also when the main window comes
// back for a project of the other edition.
TEST_F(MainWindow, ActivationOffersTheItemsOfTheProjectsCodeEdition) {
    write_list({{"A0", "a"}, {"B1", "b"}});
    const std::string code = "     --- =0 依据老公路规范 JTJ 023_85    =1 依据新公路规范 JTG D62-2004";
    prog.write("a/A0.0A7", gbk_records({"t", "t", "LD1, KQI, Vel, LD2, QREN", "1 2 3 4 5", "依据规范:", "  0" + code}));
    prog.write("b/B1.0a7", gbk_records({"t", "t", "LD1, KQI, Vel, LD2, QREN", "1 2 3 4 5", "依据规范:", "  1" + code}));
    prog.write("b/B1.667", "accidental\r\n");
    const std::string transcript = run(kOpenEntry1 + R"script(
expect Form2.form2_m261.Enabled "True"
expect Form2.form2_m512.Enabled "True"
expect Form2.form2_m2610.Enabled "False"
expect Form2.form2_m5150.Enabled "False"
expect Form2.form2_m2650.Enabled "False"
expect Form2.T_precast.Enabled "True"
click Form2.form2_m261
)script" + kOpenEntry2 + R"script(
expect Form2.Caption "梁式桥设计计算程序 VYM_6.2    计算文件：$PROG/b/B1"
expect Form2.form2_m261.Enabled "False"
expect Form2.form2_m512.Enabled "False"
expect Form2.form2_m2610.Enabled "True"
expect Form2.form2_m5150.Enabled "True"
expect Form2.form2_m2650.Enabled "True"
expect Form2.form2_m5130.Enabled "True"
)script");
    EXPECT_EQ(transcript, expected("SHOW form1\nHIDE form1\nSHOW Form2\nMSGBOX VYM_6.2 | 文件 $PROG/a/A0.666 尚未生成！ | 确定\n"
                                   "HIDE Form2\nSHOW form1\nHIDE form1\nSHOW Form2\nUNLOAD Form2\nUNLOAD form1\n"));
    EXPECT_EQ(exit_status, 0);
}

TEST_F(MainWindow, ChainCommandsRefuseThroughTheMenu) {
    write_list({{"R0", "r0"}, {"R1", "r1"}});
    // R1: a prestressed girder whose .0A7 names a code edition that does not exist.
    prog.write("r1/R1.0A7", gbk_records({"t", "t", "LD1, KQI, Vel, LD2, QREN", "1", "依据规范:", "  2"}));
    prog.write("r1/R1.cb2", gbk_records({"YELMAT  运行结果"}));
    prog.write("r1/R1.GEL", "");
    prog.write("r1/R1.jx5", "");
    const std::string transcript = run(kOpenEntry1 + R"script(
click Form2.form2_m10
click Form2.form2_m31
click Form2.form2_m46
)script" + kOpenEntry2 + R"script(
click Form2.form2_m31
click Form2.form2_m43
click Form2.form2_m45
click Form2.form2_m46
expect Form2.Label2.Visible "False"
run 1200
)script");
    EXPECT_EQ(transcript,
              expected("SHOW form1\nHIDE form1\nSHOW Form2\n"
                       "MSGBOX VYM_6.2 | 必须在[使用荷载计算]\\[首次计算]或[调整中墩偏心]之后运行[估计钢索根数] | 确定\n"
                       "MSGBOX VYM_6.2 | 必须在完成了使用荷载计算之后，才能进行本项计算。\\n\\n"
                       "请选择菜单 [使用荷载计算]\\[首次计算] | 确定\n"
                       "MSGBOX VYM_6.2 | 尚未计算压力线！\\n请点选菜单项:预应力计算\\首次或再次计算压力线 | 确定\n"
                       "HIDE Form2\nSHOW form1\nHIDE form1\nSHOW Form2\n"
                       "MSGBOX VYM_6.2 | 这是一个预应力梁，\\n请选择菜单 [预应力计算]\\[强度计算] | 确定\n"
                       "MSGBOX VYM_6.2 | 预应力计算的原始数据文件尚未生成！\\n"
                       "请点选菜单项:原始数据\\新建或已建 PRE 文件 | 确定\n"
                       "MSGBOX VYM_6.2 | 尚未进行首次压力线计算！\\n请点选菜单项:预应力计算\\首次计算压力线 | 确定\n"
                       "MSGBOX VYM_6.2 | 文件 $PROG/r1/R1.0A7 中“依据规范:”下一行的规范代码为 2，\\n"
                       "只能是 0 (JTJ 023-85) 或 1 (JTG D62-2004)！\\n"
                       "请点选菜单项:原始数据\\新建或已建 000 文件，在可变荷载中重新选择内力计算依据规范 | 确定\n"
                       "UNLOAD Form2\nUNLOAD form1\n"));
    EXPECT_EQ(exit_status, 0);
}

// A .cb2 that cannot be read counts as empty: the prestressed marker of the project opened
// before does not refuse the reinforcement of this one.
TEST_F(MainWindow, AnUnreadableStageFileDoesNotKeepTheMarkerOfTheProjectBefore) {
    write_list({{"R1", "r1"}, {"R2", "r2"}});
    prog.write("r1/R1.cb2", gbk_records({"YELMAT  运行结果"}));
    prog.write("r2/R2.cb2", "\xFF\xFF\xFF\r\n");   // not code page 936
    const std::string transcript = run(kOpenEntry1 + R"script(
click Form2.form2_m31
)script" + kOpenEntry2 + R"script(
click Form2.form2_m31
)script");
    EXPECT_EQ(transcript, "SHOW form1\nHIDE form1\nSHOW Form2\n"
                          "MSGBOX VYM_6.2 | 这是一个预应力梁，\\n请选择菜单 [预应力计算]\\[强度计算] | 确定\n"
                          "HIDE Form2\nSHOW form1\nHIDE form1\nSHOW Form2\nUNLOAD Form2\nUNLOAD form1\n");
    EXPECT_EQ(exit_status, 0);
}

// The reinforced-concrete and tendon-count chains begin with the suite's own reinforcement and
// tendon estimate inputs (real programs here, on the box fixture's sections); the check
// engines after them are fakes. Each first step leaves its input file in the project.
TEST_F(MainWindow, ReinforcementAndTendonInputsAreTheFirstStepsOfTheirChains) {
    fake_engine("zonx", "HUL");
    fake_engine("tresk", "TRSK");
    prog.copy_program("fimbrulotsan");
    prog.copy_program("z_tresk1");
    write_list({{"T01", "p"}});
    prog.write("p/T01.0A4", files::read_file(std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/box/BX.0A4"));
    prog.write("p/T01.CB2", gbk_records({"MEF  运行结果"}));
    prog.write("p/T01.MIN", gbk_records({" 各截面所需束数"}));
    const std::string transcript = run(kOpenEntry1 + "click Form2.form2_m31\nwait msgbox\n"
                                                      "click Form2.form2_m10\nwait msgbox\nrun 1200\n");
    // The fake check engine writes no report: the end message says so.
    EXPECT_NE(transcript.find("MSGBOX VYM_6.2 | 按强度及抗裂性配筋计算结束\\n报告中有 1 项检算未满足：\\n"
                              "文件 T01.773 没有生成（计为 1 项） | 确定"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("MSGBOX VYM_6.2 | 估计钢索根数计算结束, 可以查看各主梁、各截面所需钢索的根数 | 确定"),
              std::string::npos)
        << transcript;
    EXPECT_EQ(prog.read("p/started.txt"), "zonx\ntresk\n");
    EXPECT_EQ(prog.read_lines("p/T01.HUL").size(), 12u);
    EXPECT_FALSE(prog.read_lines("p/T01.TRS").empty());
}

// The reinforced-concrete chain end to end on the box project after the service-load chain:
// the reinforcement input, then the check engine of the project's code edition, whose report
// designs both girders.
TEST_F(MainWindow, ReinforcedConcreteChainRunsTheCheckOfTheCodeEdition) {
    mef::testing::write_box_chain_project(prog, 1);
    for (const char* engine : {"hob", "tuz", "mef"}) ASSERT_EQ(prog.run(prog.copy_program(engine)).status, 0) << engine;
    for (const char* engine : {"fimbrulotsan", "zonx", "zonx_2"}) prog.copy_program(engine);
    const std::string transcript = run(kOpenEntry1 + "click Form2.form2_m31\nwait msgbox\n");
    EXPECT_NE(transcript.find("START " + prog / "zonx_2"), std::string::npos) << transcript;
    const std::vector<std::string> report = prog.read_lines("project/BX.773");
    // The end message counts the report's lines that tell an unmet check.
    const long unmet = std::count_if(report.begin(), report.end(), [](const std::string& line) {
        for (const char* mark : {"不满足", "开平方出错", "大于许可值", "999999"})
            if (line.find(mark) != std::string::npos) return true;
        return false;
    });
    const std::string counted = unmet == 0 ? "报告中没有未满足的检算。"
                                           : "报告中有 " + std::to_string(unmet) + " 项检算未满足：\\n文件 BX.773：" +
                                                 std::to_string(unmet) + " 项，见菜单 [普通配筋]\\\\[配筋计算结果]";
    EXPECT_NE(transcript.find("MSGBOX VYM_6.2 | 按强度及抗裂性配筋计算结束\\n" + counted + " | 确定"), std::string::npos)
        << transcript;
    EXPECT_NE(std::find(report.begin(), report.end(), "          主  梁  号  = 2     截  面  号  =   2"), report.end());
    EXPECT_FALSE(prog.read_lines("project/BX.772").empty());
}

// Both pressure-line chains begin with the real grillage engine on the prestressed box project
// (after the section properties), and the fakes of the later engines run the chains to their
// ends. The first calculation keeps the engine's log, which holds the tendon checks; the
// recalculation deletes it as it deletes every log of a step that succeeded.
TEST_F(MainWindow, PressureLineChainsBeginWithTheGrillageEngine) {
    lurko2::testing::write_prestressed_box_project(prog);
    ASSERT_EQ(prog.run(prog.copy_program("hob")).status, 0);
    prog.copy_program("lurko2");
    for (const auto& [name, log] : std::vector<std::array<std::string, 2>>{
             {"nagi", "NAGI"}, {"jx", "JXJX"}, {"gelt", "GELT"}, {"yelmat", "YMAT"}, {"ry5", "RY5"}, {"aub", "AUB"},
             {"hirtel", "HRTL"}})
        fake_engine(name, log);
    struct Case {
        const char *command, *end;
        bool log_kept;
    };
    for (const Case& c : {Case{"form2_m43", "首次计算压力线结束", true}, Case{"form2_m45", "再次计算压力线结束", false}}) {
        SCOPED_TRACE(c.command);
        fs::remove(prog / "project/BX.PMG");
        // The recalculation needs the tendon report of a first calculation.
        prog.write("project/BX.ACT", "");
        const std::string transcript = desktop_lines(run(kOpenEntry1 + "click Form2." + c.command + "\nwait msgbox\n"));
        EXPECT_NE(transcript.find(expected("START $PROG/lurko2 hidden\nSTART $PROG/nagi hidden\n")), std::string::npos)
            << transcript;
        EXPECT_NE(transcript.find(std::string("MSGBOX VYM_6.2 | ") + c.end), std::string::npos) << transcript;
        EXPECT_FALSE(prog.read_lines("project/BX.PMG").empty());
        const std::vector<std::string> log = prog.read_lines("project/LUR2.DAT");
        EXPECT_EQ(!log.empty(), c.log_kept);
        if (!c.log_kept) continue;
        EXPECT_EQ(log.back(), " Stop - Program terminated");
        EXPECT_NE(std::find(log.begin(), log.end(), "         及钢索大样图文件 *CAB2.SCR 已完成"), log.end());
    }
}

}  // namespace
}  // namespace launcher
