#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string_view>

#include "launcher/core/fake_chain_host.h"
#include "project/input_session.h"
#include "launcher/core/run_chains.h"

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;

const char* const kAllLogs[] = {"hob.dat", "tuz.dat", "wul.dat", "mef.dat", "ry5.dat", "aub.dat",
                                "fim.dat", "hul.dat", "trs1.dat", "trsk.dat", "lur2.dat",
                                "nagi.dat", "jxjx.dat", "gelt.dat", "ymat.dat", "hrtl.dat",
                                "fauk.dat", "moyx.dat", "sklo.dat"};

// A project folder holding every log an earlier run may have left (in the engines' upper case).
void leave_every_log(FakeHost& host) {
    for (const char* log : kAllLogs) host.put_file(kProjectFolder + log, {" old"});
}

std::vector<std::string> logs_left(const FakeHost& host) {
    std::vector<std::string> left;
    for (const char* log : kAllLogs)
        if (host.has_file(kProjectFolder + log)) left.push_back(log);
    return left;
}

std::vector<std::string> all_logs_but(std::initializer_list<const char*> deleted) {
    std::vector<std::string> left;
    for (const char* log : kAllLogs)
        if (std::find_if(deleted.begin(), deleted.end(),
                         [&](const char* d) { return std::string(d) == log; }) == deleted.end())
            left.push_back(log);
    return left;
}

struct Refusal {
    const char* name;
    std::function<bool(RunChains&)> start;
    std::vector<const char*> files;  // project files present
    std::string marker;
    std::string message;
};

const Refusal kRefusals[] = {
    {"tendon without .CB2", [](RunChains& c) { return c.start_tendon_estimate(); }, {}, "",
     "必须在[使用荷载计算]\\[首次计算]或[调整中墩偏心]之后运行[估计钢索根数]"},
    {"reinforcement without .cb2", [](RunChains& c) { return c.start_rc_reinforcement(); }, {}, "",
     "必须在完成了使用荷载计算之后，才能进行本项计算。\r\n\r\n请选择菜单 [使用荷载计算]\\[首次计算]"},
    {"reinforcement of a prestressed girder", [](RunChains& c) { return c.start_rc_reinforcement(); },
     {".CB2"}, "YELMAT", "这是一个预应力梁，\r\n请选择菜单 [预应力计算]\\[强度计算]"},
    {"pressure line without .0p1", [](RunChains& c) { return c.start_pressure_line(); },
     {".0P2", ".0P5", ".0P9"}, "",
     "预应力计算的原始数据文件尚未生成！\r\n请点选菜单项:原始数据\\新建或已建 PRE 文件"},
    {"pressure line without .0p2", [](RunChains& c) { return c.start_pressure_line(); },
     {".0P1", ".0P5", ".0P9"}, "",
     "预应力计算的原始数据文件尚未生成！\r\n请点选菜单项:原始数据\\新建或已建 PRE 文件"},
    {"pressure line without .0p5", [](RunChains& c) { return c.start_pressure_line(); },
     {".0P1", ".0P2", ".0P9"}, "",
     "预应力计算的原始数据文件尚未生成！\r\n请点选菜单项:原始数据\\新建或已建 PRE 文件"},
    {"pressure line without .0p9", [](RunChains& c) { return c.start_pressure_line(); },
     {".0P1", ".0P2", ".0P5"}, "",
     "预应力计算的原始数据文件尚未生成！\r\n请点选菜单项:原始数据\\新建或已建 PRE 文件"},
    {"rerun without .act", [](RunChains& c) { return c.start_pressure_line_rerun(); }, {}, "",
     "尚未进行首次压力线计算！\r\n请点选菜单项:预应力计算\\首次计算压力线"},
    {"stresses without .GEL", [](RunChains& c) { return c.start_stress_strength(); }, {".JX5"}, "",
     "尚未计算压力线！\r\n请点选菜单项:预应力计算\\首次或再次计算压力线"},
    {"stresses without .JX5", [](RunChains& c) { return c.start_stress_strength(); }, {".GEL"}, "",
     "尚未计算压力线！\r\n请点选菜单项:预应力计算\\首次或再次计算压力线"},
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

// A case name of letters, digits and underscores.
std::string test_name(std::string_view text) {
    std::string name;
    for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class CommandRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CommandRefusal, ShowsItsMessageAndChangesNothingElse) {
    const Refusal& r = GetParam();
    FakeHost host;
    leave_every_log(host);
    for (const char* ext : r.files) host.put_file(kStem + ext, {"ZELMAT  运行结果"});
    host.marker = r.marker;
    host.bar = 40;

    EXPECT_FALSE(r.start(host.chains));
    EXPECT_THAT(host.messages, ElementsAre(r.message));
    EXPECT_EQ(logs_left(host), all_logs_but({}));
    EXPECT_EQ(host.busy, 0);
    EXPECT_FALSE(host.label_visible);
    EXPECT_EQ(host.bar, 40);
    host.run(10);
    EXPECT_TRUE(host.starts.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return test_name(info.param.name); });

struct Acceptance {
    std::function<bool(RunChains&)> start;
    std::vector<std::string> left;  // logs the command leaves in place
    bool busy;                      // starts the busy indicator
    const char* first_program;
};

const Acceptance kAcceptances[] = {
    {[](RunChains& c) { return c.start_tendon_estimate(); }, all_logs_but({"trs1.dat", "trsk.dat"}),
     false, "z_tresk1"},
    {[](RunChains& c) { return c.start_service_load(true); },
     all_logs_but({"hob.dat", "tuz.dat", "wul.dat", "mef.dat", "ry5.dat", "aub.dat"}), true, "hob"},
    {[](RunChains& c) { return c.start_rc_reinforcement(); }, all_logs_but({"fim.dat", "hul.dat"}),
     true, "fimbrulotsan"},
    {[](RunChains& c) { return c.start_pressure_line(); },
     all_logs_but({"lur2.dat", "nagi.dat", "jxjx.dat", "gelt.dat", "ymat.dat", "hrtl.dat",
                   "ry5.dat", "aub.dat"}),
     true, "lurko2"},
    {[](RunChains& c) { return c.start_pressure_line_rerun(); },
     all_logs_but({"lur2.dat", "nagi.dat", "jxjx.dat", "gelt.dat", "ymat.dat", "hrtl.dat",
                   "ry5.dat", "aub.dat"}),
     true, "lurko2"},
    {[](RunChains& c) { return c.start_stress_strength(); }, all_logs_but({"fauk.dat"}), true, "fauk"},
};

void PrintTo(const Acceptance& a, std::ostream* out) { *out << "the chain of " << a.first_program; }

class CommandAcceptance : public ::testing::TestWithParam<Acceptance> {};

TEST_P(CommandAcceptance, DeletesTheChainsOldLogsAndStartsAtTheNextTick) {
    const Acceptance& a = GetParam();
    FakeHost host;
    leave_every_log(host);
    for (const char* ext : {".CB2", ".0P1", ".0P2", ".0P5", ".0P9", ".ACT", ".GEL", ".JX5"})
        host.put_file(kStem + ext);
    host.marker = "ZELMAT";
    host.runs[a.first_program] = {ProgramRun{.log_after = std::nullopt}};

    ASSERT_TRUE(a.start(host.chains));
    EXPECT_EQ(logs_left(host), a.left);
    EXPECT_EQ(host.busy, a.busy ? 1 : 0);
    EXPECT_EQ(host.label_visible, a.busy);
    EXPECT_TRUE(host.starts.empty());
    host.tick();
    EXPECT_THAT(host.started(), ElementsAre(a.first_program));
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandAcceptance, ::testing::ValuesIn(kAcceptances),
                         [](const auto& info) {
                             return "case" + std::to_string(info.index) + "_" +
                                    info.param.first_program;
                         });

TEST(Commands, ReinforcementAcceptsAnEmptyOrServiceLoadMarker) {
    for (const char* marker : {"", "ZELMAT"}) {
        FakeHost host;
        host.put_file(kStem + ".cb2");
        host.marker = marker;
        EXPECT_TRUE(host.chains.start_rc_reinforcement()) << marker;
        EXPECT_EQ(host.chains.RcPos, -1000);
    }
}

TEST(Commands, FirstAndRecalculationSetTheBarToZeroAndChooseTheEndMessage) {
    for (const bool first : {false, true}) {
        FakeHost host;
        host.bar = 77;
        host.chains.start_service_load(first);
        EXPECT_EQ(host.bar, 0);
        EXPECT_EQ(host.chains.FirstRun, first);
        EXPECT_EQ(host.chains.ServiceLoadFirstPos, -1);
    }
}

// The mark the command took is put back as it found it (none here), and the bar stands.
TEST(Commands, ALogThatCannotBeDeletedRefusesTheCommand) {
    FakeHost host;
    host.bar = 40;
    host.put_file(kProjectFolder + "TUZ.DAT", {" Stop - Program terminated"});
    host.undeletable.insert(lower(kProjectFolder + "TUZ.DAT"));
    EXPECT_FALSE(host.chains.start_service_load(true));
    EXPECT_THAT(host.messages,
                ElementsAre("文件 " + kProjectFolder +
                            "tuz.dat 无法删除！\r\n前一次运行的程序可能尚未结束，请稍后再试。"));
    EXPECT_EQ(host.chains.ServiceLoadFirstPos, 0);
    EXPECT_EQ(host.busy, 0);
    EXPECT_EQ(host.bar, 40);
    EXPECT_FALSE(host.has_file(project::chain_mark_path(kStem)));
    EXPECT_TRUE(host.held_mark.empty());
    host.run(10);
    EXPECT_TRUE(host.starts.empty());
}

// ---- one calculation at a time ----

const std::function<bool(RunChains&)> kEveryCommand[] = {
    [](RunChains& c) { return c.start_tendon_estimate(); },
    [](RunChains& c) { return c.start_service_load(true); },
    [](RunChains& c) { return c.start_service_load(false); },
    [](RunChains& c) { return c.start_rc_reinforcement(); },
    [](RunChains& c) { return c.start_pressure_line(); },
    [](RunChains& c) { return c.start_pressure_line_rerun(); },
    [](RunChains& c) { return c.start_stress_strength(); },
};

const std::string kWaitForTheEnd = "前一项计算尚未结束！\r\n请等待计算结束之后再进行本项操作";

// Every command refuses, and changes nothing, from the moment a chain is armed until its end:
// before its first program has started and while one of its programs is at work. Then every
// command is accepted again.
TEST(OneCalculation, EveryCommandIsRefusedWhileAChainIsInProgress) {
    FakeHost host;
    for (const char* ext : {".CB2", ".0P1", ".0P2", ".0P5", ".0P9", ".ACT", ".GEL", ".JX5"}) host.put_file(kStem + ext);
    host.runs["tuz"] = {ProgramRun{.stop_at_poll = 4}};
    leave_every_log(host);
    ASSERT_TRUE(host.chains.start_service_load(true));
    const std::vector<std::string> left = logs_left(host);
    const struct {
        int ticks;
        std::string message;
    } moments[] = {{0, kWaitForTheEnd}, {2, "程序 tuz 正在运行，" + kWaitForTheEnd}};
    for (const auto& moment : moments) {
        host.run(moment.ticks);
        const int16_t first = host.chains.ServiceLoadFirstPos, later = host.chains.ServiceLoadPos;
        for (const auto& command : kEveryCommand) {
            host.messages.clear();
            EXPECT_FALSE(command(host.chains));
            EXPECT_THAT(host.messages, ElementsAre(moment.message));
        }
        EXPECT_EQ(host.chains.ServiceLoadFirstPos, first);
        EXPECT_EQ(host.chains.ServiceLoadPos, later);
        EXPECT_EQ(host.chains.RcPos, 400);
        EXPECT_EQ(host.chains.TendonPos, 0);
        EXPECT_EQ(logs_left(host), left) << "no log deleted";
        EXPECT_TRUE(host.questions.empty()) << "the chain's own window ends its program";
    }
    host.messages.clear();
    host.run(20);
    ASSERT_EQ(host.messages.size(), 1u) << "the end message of the chain";
    EXPECT_TRUE(host.chains.ensure_idle());
    for (const auto& command : kEveryCommand) {
        EXPECT_TRUE(command(host.chains));
        host.run(60);
    }
    EXPECT_EQ(host.messages.size(), 1u + std::size(kEveryCommand));
}

// Another launcher took the project after the command looked and found it free: the command,
// refused when it comes to hold the project, has deleted none of the logs the other's chain
// writes.
TEST(OneCalculation, ACommandDeletesNoLogUntilItHoldsTheProject) {
    for (const auto& command : kEveryCommand) {
        FakeHost host;
        for (const char* ext : {".CB2", ".0P1", ".0P2", ".0P5", ".0P9", ".ACT", ".GEL", ".JX5"})
            host.put_file(kStem + ext);
        leave_every_log(host);
        host.other_launcher = 4242;
        EXPECT_FALSE(command(host.chains));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_THAT(host.messages[0], ::testing::HasSubstr("另一个 VYM_6.2（进程 4242）"));
        EXPECT_EQ(logs_left(host), all_logs_but({}));
        host.run(10);
        EXPECT_TRUE(host.starts.empty());
    }
}

// A viewer that closes activates the main window, which abandons the chain; its program still
// works on the project, so the commands wait for its end, and only for that. The user, asked
// whether to end it, chose to wait.
TEST(OneCalculation, AnAbandonedChainsProgramHoldsTheProjectUntilItEnds) {
    FakeHost host;
    host.runs["hob"] = {ProgramRun{.log_after = std::nullopt, .ends_after = 10}, ProgramRun{}};
    ASSERT_TRUE(host.chains.start_service_load(true));
    host.run(2);  // hob started at tick 1, at work until tick 11
    host.chains.reset_on_activate();
    host.answers = {false};
    EXPECT_FALSE(host.chains.start_service_load(false));
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_TRUE(host.questions[0].starts_with("程序 hob 仍在运行，")) << host.questions[0];
    EXPECT_THAT(host.messages, ElementsAre("程序 hob 正在运行，" + kWaitForTheEnd));
    EXPECT_TRUE(host.ended.empty());
    host.run(8);
    EXPECT_FALSE(host.chains.ensure_idle());
    host.tick();
    EXPECT_TRUE(host.chains.start_service_load(false));
    host.run(20);
    EXPECT_THAT(host.started(), ElementsAre("hob", "hob", "tuz", "wul", "mef", "ry5", "aub"));
    EXPECT_TRUE(host.messages.back().starts_with("调整中墩偏心后结构计算结束"));
}

// An abandoned chain's program that never ends, ended on request: the command that met it goes
// on at once. Its log stays; the chain command deletes it as any earlier run's, and runs.
TEST(OneCalculation, AnAbandonedChainsProgramIsEndedOnRequest) {
    FakeHost host;
    host.runs["hob"] = {ProgramRun{.stop_at_poll = std::nullopt}, ProgramRun{}};
    ASSERT_TRUE(host.chains.start_service_load(true));
    host.run(3);
    host.chains.reset_on_activate();
    host.run(200);
    host.answers = {true};
    EXPECT_TRUE(host.chains.ensure_idle());
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_THAT(host.ended, ElementsAre(1));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.has_file(kProjectFolder + "HOB.DAT"));
    EXPECT_TRUE(host.chains.start_service_load(false));
    host.run(20);
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_THAT(host.started(), ElementsAre("hob", "hob", "tuz", "wul", "mef", "ry5", "aub"));
    EXPECT_TRUE(host.messages.back().starts_with("调整中墩偏心后结构计算结束"));
}

// The stop line is a program's last act: a program past it holds nothing, even while its
// process has still to end.
TEST(OneCalculation, AProgramPastItsStopLineHoldsNothing) {
    FakeHost host;
    host.runs["aub"] = {ProgramRun{.ends_after = 100}};
    ASSERT_TRUE(host.chains.start_service_load(true));
    host.run(10);
    ASSERT_EQ(host.messages.size(), 1u) << "the end message of the chain";
    EXPECT_EQ(host.running.size(), 1u) << "aub has still to end";
    EXPECT_TRUE(host.chains.ensure_idle());
}

// ---- a code edition other than 0 or 1 ----

const std::string kBadCode7 =
    "文件 " + kStem + ".0A7 中“依据规范:”下一行的规范代码为 7，\r\n"
    "只能是 0 (JTJ 023-85) 或 1 (JTG D62-2004)！\r\n"
    "请点选菜单项:原始数据\\新建或已建 000 文件，在可变荷载中重新选择内力计算依据规范";

TEST(BadDesignCode, TheCommandsThatChooseByItRefuse) {
    for (auto start : {std::function<bool(RunChains&)>([](RunChains& c) { return c.start_rc_reinforcement(); }),
                       std::function<bool(RunChains&)>([](RunChains& c) { return c.start_stress_strength(); })}) {
        FakeHost host;
        leave_every_log(host);
        for (const char* ext : {".CB2", ".GEL", ".JX5"}) host.put_file(kStem + ext);
        host.code = 7;
        EXPECT_FALSE(start(host.chains));
        EXPECT_THAT(host.messages, ElementsAre(kBadCode7));
        EXPECT_EQ(logs_left(host), all_logs_but({}));
        EXPECT_EQ(host.busy, 0);
        EXPECT_EQ(host.chains.RcPos, 400);
        EXPECT_EQ(host.chains.sta[6], 0);
        host.run(10);
        EXPECT_TRUE(host.starts.empty());
        EXPECT_TRUE(host.kel.empty()) << "no \"Code=\" lines";
    }
}

TEST(BadDesignCode, AtTheLaunchOfAStepThatChoosesByItTheChainEnds) {
    FakeHost host;
    host.put_file(kStem + ".cb2");
    host.runs["fimbrulotsan"] = {ProgramRun{.stop_at_poll = 3}};
    ASSERT_TRUE(host.chains.start_rc_reinforcement());
    host.run(2);
    host.code = -1;  // the project's .0A7 was changed and reread at an activation meanwhile
    host.run(100);
    EXPECT_THAT(host.started(), ElementsAre("fimbrulotsan"));
    EXPECT_THAT(host.messages, ElementsAre(host.chains.bad_design_code_message(-1)));
    EXPECT_NE(host.messages[0].find("代码为 -1，"), std::string::npos);
    EXPECT_EQ(host.chains.RcPos, 400);
    EXPECT_EQ(host.busy, 0);
}

// ---- a message box does not let the same timer's next tick in ----

class ReentrantHost : public FakeHost {
public:
    void message(const std::string& text) override {
        FakeHost::message(text);
        tick();  // the desktop's nested loop lets the timers tick while the box is open
        tick();
    }
};

TEST(MessageBox, TicksWhileItIsOpenDoNotRepeatTheFailure) {
    ReentrantHost host;
    host.runs["hob"] = {ProgramRun{.stop_at_poll = std::nullopt, .ends_after = 10}};
    host.chains.start_service_load(true);
    host.run(60);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.viewers.size(), 1u);
}

}  // namespace
}  // namespace launcher::testing
