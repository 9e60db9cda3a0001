#include "launcher/core/run_chains.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "launcher/core/fake_chain_host.h"
#include "runtime/text/codepage.h"

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const char* const kGoodbye = "\r\n再见！";

// A project with the files every chain command asks for, of the given code edition, and a
// busy counter at a value no chain sets.
void prepare_project(FakeHost& host, int16_t code = 0) {
    for (const char* ext : {".CB2", ".0P1", ".0P2", ".0P5", ".0P9", ".ACT", ".GEL", ".JX5"})
        host.put_file(kStem + ext, {"ZELMAT  运行结果"});
    for (const char* ext : {".773", ".AUK", ".AU2", ".MOY", ".SKL"}) host.put_file(kStem + ext, {" report"});
    host.marker = "ZELMAT";
    host.code = code;
    host.busy = 99;
}

// `program` behaves as `run` when the chain starts it after the programs `before`; its earlier
// starts in that chain end in order at their first poll.
void program_behaves(FakeHost& host, const std::vector<std::string>& before,
                     const std::string& program, ProgramRun run) {
    auto& runs = host.runs[lower(program)];
    for (const auto& p : before)
        if (lower(p) == lower(program)) runs.push_back(ProgramRun{});
    runs.push_back(run);
}

struct Command {
    const char* name;
    std::function<bool(RunChains&)> start;
};

const Command kFirstCalculation{"首次计算", [](RunChains& c) { return c.start_service_load(true); }};
const Command kRecalculation{"再次计算", [](RunChains& c) { return c.start_service_load(false); }};
const Command kRc{"按强度及抗裂性配筋", [](RunChains& c) { return c.start_rc_reinforcement(); }};
const Command kTendon{"估计钢索根数", [](RunChains& c) { return c.start_tendon_estimate(); }};
const Command kPressureLine{"首次计算压力线", [](RunChains& c) { return c.start_pressure_line(); }};
const Command kRerun{"再次计算压力线", [](RunChains& c) { return c.start_pressure_line_rerun(); }};
const Command kStress{"应力计算、强度计算", [](RunChains& c) { return c.start_stress_strength(); }};

// ---- whole chains, every program ending in order at its first poll ----

struct ChainCase {
    Command command;
    int16_t code;
    std::vector<std::string> programs;
    std::vector<std::string> kel;
    std::string end_message;
    std::vector<std::string> viewers;
    int bar;
    bool bar_visible;
    int32_t busy;  // BusyTicks after the end
    std::vector<std::string> logs_left;
};

const std::string kPressureLineHint =
    "请进入菜单项\\预应力生成图形\\压力线图，\r\n或者请进入 AUTOCAD ，\r\n"
    "观察近期或远期压力线及压力线限制区图";

const std::string kAllMet = "\r\n报告中没有未满足的检算。";

const ChainCase kChainCases[] = {
    {kFirstCalculation, 0, {"hob", "tuz", "wul", "mef", "ry5", "aub"}, {},
     "使用荷载下结构的首次计算结束\r\n接下来可以观察内力包络图或数据文件，或者进行普通配筋计算",
     {}, 100, true, 0, {}},
    {kRecalculation, 0, {"hob", "tuz", "wul", "mef", "ry5", "aub"}, {},
     "调整中墩偏心后结构计算结束\r\n接下来可以观察内力包络图或数据文件，或者进行普通配筋计算",
     {}, 100, true, 0, {}},
    {kRc, 0, {"fimbrulotsan", "zonx"}, {}, "按强度及抗裂性配筋计算结束" + kAllMet, {}, 50, false, 0, {}},
    {kRc, 1, {"fimbrulotsan", "zonx_2"}, {}, "按强度及抗裂性配筋计算结束" + kAllMet, {}, 50, false, 0, {}},
    {kTendon, 0, {"z_tresk1", "tresk"}, {},
     "估计钢索根数计算结束, 可以查看各主梁、各截面所需钢索的根数",
     {kStem + ".min min"}, 50, false, 99, {}},
    {kPressureLine, 0,
     {"lurko2", "nagi", "jx", "nagi", "jx", "nagi", "jx", "gelt", "YELMAT", "ry5", "aub", "hirtel"},
     {}, "首次计算压力线结束\r\n" + kPressureLineHint, {}, 100, true, 0, {kProjectFolder + "LUR2.DAT"}},
    {kRerun, 0, {"lurko2", "nagi", "jx", "gelt", "yelmat", "ry5", "aub", "hirtel"},
     {"sta(5)=-20 ", "nagi.exe", "sta(5)=-70 ", "jx.exe", "sta(5)=-90 ", "gelt.exe",
      "sta(5)=-100 ", "yelmat.exe", "sta(5)=-110 ", "ry5.exe", "sta(5)=-120 ", "aub.exe",
      "sta(5)=-130 ", "hirtel.exe", "sta(5)= 0 "},
     "再次计算压力线结束\r\n" + kPressureLineHint, {}, 100, true, 0, {}},
    {kStress, 0, {"fauk", "moyx", "sklo"},
     {"Code= 0 ", " fauk.exe; ", "对预应力梁进行应力计算结束  fauk ", " moyx.exe",
      "混凝土主应力、预应力筋应力计算结束 moyx ", "sklo.exe", "对预应力梁进行应力、强度计算结束  sklo "},
     "应力计算、强度计算结束" + kAllMet, {}, 50, false, 0, {}},
    {kStress, 1, {"fauk_2", "moyx", "sklo_2"},
     {"Code= 1 ", " fauk_2.exe; ", "对预应力梁进行应力计算结束  fauk_2 ", " moyx.exe",
      "混凝土主应力、预应力筋应力计算结束 moyx ", "sklo_2.exe",
      "对预应力梁进行应力、强度计算结束  sklo_2 "},
     "应力计算、强度计算结束" + kAllMet, {}, 50, false, 0, {}},
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.command.name << " " << c.code; }

class WholeChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(WholeChain, RunsItsProgramsInOrderAndEndsWithItsMessage) {
    const ChainCase& c = GetParam();
    FakeHost host;
    prepare_project(host, c.code);
    host.bar = 50;
    host.bar_visible = true;
    ASSERT_TRUE(c.command.start(host.chains));
    host.run(100);

    EXPECT_THAT(host.started(), ElementsAreArray(c.programs));
    for (const auto& s : host.starts) EXPECT_EQ(s.working_folder, kProgramFolder);
    EXPECT_THAT(host.kel, ElementsAreArray(c.kel));
    EXPECT_THAT(host.messages, ElementsAre(c.end_message));
    EXPECT_THAT(host.viewers, ElementsAreArray(c.viewers));
    EXPECT_EQ(host.bar, c.bar);
    EXPECT_EQ(host.bar_visible, c.bar_visible);
    EXPECT_EQ(host.busy, c.busy);
    std::vector<std::string> left;
    for (const auto& [path, lines] : host.files)
        if (path.ends_with(".dat")) left.push_back(path);
    std::vector<std::string> expected_left;
    for (const auto& p : c.logs_left) expected_left.push_back(lower(p));
    EXPECT_THAT(left, ElementsAreArray(expected_left));

    // Idle at its closing value: nothing more happens.
    host.run(2000);
    EXPECT_EQ(host.starts.size(), c.programs.size());
    EXPECT_EQ(host.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Chains, WholeChain, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) {
                             return "case" + std::to_string(info.index) + "_code" +
                                    std::to_string(info.param.code);
                         });

TEST(ServiceLoadRun, BarCountsTheFirstStepsPollsThenAdvances) {
    FakeHost host;
    host.runs["hob"] = {ProgramRun{.stop_at_poll = 3}};
    host.runs["ry5"] = {ProgramRun{.stop_at_poll = 2}};
    host.chains.start_service_load(true);
    host.run(40);
    // 0 from the command; 1, 2, 3 while hob is polled; 23 at its success; then tuz +21, wul +20,
    // mef +20; ry5 adds 20 per counted poll until that would pass 100; +8; aub's +10 is refused;
    // the chain's end fills the bar.
    EXPECT_THAT(host.bar_values, ElementsAre(0, 1, 2, 3, 23, 44, 64, 84, 92, 100));
    EXPECT_TRUE(host.bar_visible);
}

// One chain after the other, each to its end.
TEST(Chains, ClosingAndIdleValuesAfterSuccess) {
    FakeHost host;
    prepare_project(host);
    for (const Command& command : {kFirstCalculation, kRc, kTendon, kPressureLine, kRerun, kStress}) {
        ASSERT_TRUE(command.start(host.chains)) << command.name;
        host.run(60);
    }
    const RunChains& c = host.chains;
    EXPECT_EQ(c.ServiceLoadFirstPos, -2);
    EXPECT_EQ(c.ServiceLoadPos, 1000);
    EXPECT_EQ(c.RcPos, 400);
    EXPECT_EQ(c.TendonPos, 1000);
    EXPECT_EQ(c.sta[2], -2);
    EXPECT_EQ(c.sta[3], 0);
    EXPECT_EQ(c.sta[5], 0);
    EXPECT_EQ(c.sta[6], -4);
    EXPECT_EQ(host.messages.size(), 6u);
}

// The prestress chains read the tendon, stage and design data files: when those do not hold
// what the prestress input and the structure show, the command names them and nothing starts
// (no log deleted, no mark made); the chains of the service loads do not read them.
TEST(Chains, ThePrestressChainsRefuseFilesThatDisagree) {
    const std::string disagreement = " 结构数据文件 T01.001 与供计算用的分阶段施工数据文件 T01.0P5 不一致";
    struct Case {
        Command command;
        bool refused;
    };
    const Case cases[] = {{kPressureLine, true}, {kRerun, true}, {kStress, true}, {kFirstCalculation, false}, {kRc, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.name);
        FakeHost host;
        prepare_project(host);
        host.prestress_disagreement = disagreement;
        host.put_file(kProjectFolder + "LUR2.DAT", {" old log"});
        EXPECT_EQ(c.command.start(host.chains), !c.refused);
        host.run(60);
        if (!c.refused) {
            EXPECT_FALSE(host.starts.empty());
            continue;
        }
        EXPECT_TRUE(host.starts.empty());
        EXPECT_THAT(host.messages, ElementsAre(disagreement + "\r\n 本项计算没有进行"));
        EXPECT_TRUE(host.has_file(kProjectFolder + "LUR2.DAT"));
        EXPECT_TRUE(host.held_mark.empty());
    }
}

// ---- every step: its window, its failure message and the kind its log is shown under ----

struct StepCase {
    Command command;
    std::vector<std::string> before;  // programs started earlier in the chain
    std::string program;
    int window;
    std::vector<std::string> failure_messages;
    std::string log;
    std::string kind;
    int16_t code = 0;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.program << " " << c.window; }

std::string bye(const std::string& s) { return s + kGoodbye; }

const StepCase kStepCases[] = {
    {kFirstCalculation, {}, "hob", 51, {bye("HOB.EXE运行出错！"), "首次计算出错"}, "hob", "ERROR"},
    {kFirstCalculation, {"hob"}, "tuz", 101, {"TUZ.EXE运行出错！"}, "tuz", "ERROR"},
    {kRecalculation, {"hob", "tuz"}, "wul", 50, {"WUL.EXE运行出错！"}, "wul", "ERROR"},
    {kFirstCalculation, {"hob", "tuz", "wul"}, "mef", 301, {"MEF.EXE运行出错！"}, "mef", "ERROR"},
    {kFirstCalculation, {"hob", "tuz", "wul", "mef"}, "ry5", 51, {"ry5.EXE运行出错！"}, "ry5", "ERROR"},
    {kFirstCalculation, {"hob", "tuz", "wul", "mef", "ry5"}, "aub", 51, {"AUB.EXE运行出错！"}, "aub", "ERROR"},
    {kRc, {}, "fimbrulotsan", 350, {}, "fim", "ERROR"},
    {kRc, {"fimbrulotsan"}, "zonx", 291, {bye("zonx.EXE运行出错！")}, "hul", "ERROR"},
    {kRc, {"fimbrulotsan"}, "zonx_2", 291, {bye("zonx_2.EXE运行出错！")}, "hul", "ERROR", 1},
    {kTendon, {}, "z_tresk1", 51, {}, "trs1", "min"},
    {kTendon, {"z_tresk1"}, "tresk", 52, {}, "trsk", "min"},
    {kPressureLine, {}, "lurko2", 271, {bye("lurko2.EXE运行出错！")}, "lur2", "ex2"},
    {kPressureLine, {"lurko2"}, "nagi", 21, {bye("nagi.EXE运行出错！")}, "nagi", "ERROR"},
    {kPressureLine, {"lurko2", "nagi"}, "jx", 321, {bye("jx.EXE运行出错！")}, "jxjx", "ERROR"},
    {kPressureLine, {"lurko2", "nagi", "jx"}, "nagi", 21, {bye("nagi.EXE运行出错！")}, "nagi", "ERROR"},
    {kPressureLine, {"lurko2", "nagi", "jx", "nagi"}, "jx", 321, {bye("jx.EXE运行出错！")}, "jxjx", "ERROR"},
    {kPressureLine, {"lurko2", "nagi", "jx", "nagi", "jx"}, "nagi", 21, {"nagi.EXE运行出错！"}, "nagi", "ERROR"},
    {kPressureLine, {"lurko2", "nagi", "jx", "nagi", "jx", "nagi"}, "jx", 321, {"jx.EXE运行出错！"}, "jxjx", "ERROR"},
    {kPressureLine, {"lurko2", "nagi", "jx", "nagi", "jx", "nagi", "jx"}, "gelt", 21,
     {bye("gelt.EXE运行出错！")}, "gelt", "ERROR"},
    {kPressureLine, {"lurko2", "nagi", "jx", "nagi", "jx", "nagi", "jx", "gelt"}, "YELMAT", 21,
     {bye("YELMAT.EXE运行出错！")}, "ymat", "ERROR"},
    {kPressureLine, {"lurko2", "nagi", "jx", "nagi", "jx", "nagi", "jx", "gelt", "YELMAT"}, "ry5", 21,
     {"ry5.EXE运行出错！"}, "ry5", "ERROR"},
    {kPressureLine, {"lurko2", "nagi", "jx", "nagi", "jx", "nagi", "jx", "gelt", "YELMAT", "ry5"},
     "aub", 21, {"AUB.EXE运行出错！"}, "aub", "ERROR"},
    {kPressureLine,
     {"lurko2", "nagi", "jx", "nagi", "jx", "nagi", "jx", "gelt", "YELMAT", "ry5", "aub"},
     "hirtel", 31, {bye("hirtel.EXE运行出错！")}, "hrtl", "ERROR"},
    {kRerun, {}, "lurko2", 299, {bye("lurko2.EXE运行出错！")}, "lur2", "ERROR"},
    {kRerun, {"lurko2"}, "nagi", 21, {bye("nagi.EXE运行出错！")}, "nagi", "ERROR"},
    {kRerun, {"lurko2", "nagi"}, "jx", 321, {bye("jx.EXE运行出错！")}, "jxjx", "ERROR"},
    {kRerun, {"lurko2", "nagi", "jx"}, "gelt", 51, {bye("gelt.EXE运行出错！")}, "gelt", "ERROR"},
    {kRerun, {"lurko2", "nagi", "jx", "gelt"}, "yelmat", 201, {bye("yelmat.EXE运行出错！")}, "ymat", "ERROR"},
    {kRerun, {"lurko2", "nagi", "jx", "gelt", "yelmat"}, "ry5", 101, {bye("RY5.EXE运行出错！")}, "ry5", "ERROR"},
    {kRerun, {"lurko2", "nagi", "jx", "gelt", "yelmat", "ry5"}, "aub", 81, {bye("AUB.EXE运行出错！")}, "aub", "ERROR"},
    {kRerun, {"lurko2", "nagi", "jx", "gelt", "yelmat", "ry5", "aub"}, "hirtel", 131,
     {bye("hirtel.EXE运行出错！")}, "hrtl", "ERROR"},
    {kStress, {}, "fauk", 141, {bye("fauk.EXE运行出错！")}, "fauk", "ERROR"},
    {kStress, {}, "fauk_2", 141, {bye("fauk_2.EXE运行出错！")}, "fauk", "ERROR", 1},
    {kStress, {"fauk"}, "moyx", 101, {bye("moyx.EXE运行出错！")}, "moyx", "ERROR"},
    {kStress, {"fauk", "moyx"}, "sklo", 521, {bye("sklo.EXE 运行出错！")}, "sklo", "ERROR"},
    {kStress, {"fauk_2", "moyx"}, "sklo_2", 521, {bye("sklo_2.EXE 运行出错！")}, "sklo", "ERROR", 1},
};

// Runs the chain with the step under test behaving as `run`; the programs before it end at
// their first poll.
FakeHost run_step(const StepCase& c, ProgramRun run) {
    FakeHost host;
    prepare_project(host, c.code);
    program_behaves(host, c.before, c.program, run);
    EXPECT_TRUE(c.command.start(host.chains));
    host.run(1500);
    return host;
}

FakeHost run_step(const StepCase& c, int stop_at_poll) {
    return run_step(c, ProgramRun{.log_after = 3, .stop_at_poll = stop_at_poll});
}

// The step failed at the given tick after its program's start: its messages, its log shown,
// the chain idle, so that its command runs it again from its first program.
void expect_failed_at(FakeHost& host, const StepCase& c, int ticks_after_start,
                      const std::vector<std::string>& messages) {
    const size_t n = c.before.size();
    ASSERT_EQ(host.starts.size(), n + 1) << "no program after a failed step";
    EXPECT_EQ(host.started()[n], c.program);
    EXPECT_THAT(host.messages, ElementsAreArray(messages));
    EXPECT_THAT(host.viewers, ElementsAre(kProjectFolder + c.log + ".dat " + c.kind));
    EXPECT_EQ(host.viewer_tick, host.start_tick(n) + ticks_after_start);
    EXPECT_EQ(host.busy, c.command.name == kTendon.name ? 99 : 0);

    host.runs.clear();
    host.messages.clear();
    ASSERT_TRUE(c.command.start(host.chains));
    host.run(100);
    ASSERT_GT(host.starts.size(), n + 1);
    EXPECT_EQ(host.started()[n + 1], host.started()[0]);
    EXPECT_EQ(host.messages.size(), 1u) << "the chain runs through to its end message";
}

// The message after the user ended the step's program: not its failure, but what the project
// holds now: the results of the programs before it in this run (each named once), the others
// from before.
std::vector<std::string> ended_by_user(const StepCase& c) {
    std::string before;
    for (size_t i = 0; i < c.before.size(); ++i)
        if (std::find(c.before.begin(), c.before.begin() + i, c.before[i]) == c.before.begin() + i)
            before += (before.empty() ? "" : "、") + lower(c.before[i]);
    const std::string ended = "程序 " + lower(c.program) + " 已按您的选择结束，本项计算没有完成。\r\n";
    if (before.empty()) return {ended + "项目中的结果文件保持本项计算之前的状态。"};
    return {ended + "程序 " + before + " 已写入这次计算的结果，\r\n" +
            "其余结果文件仍是以前计算的（以前没有算过的则尚未生成），\r\n项目中的结果因此互不配套。\r\n" +
            "请重新运行本项计算，然后再查看或使用这些结果。"};
}

class EveryStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(EveryStep, StopLineAtTheLastCountedPollEndsInOrder) {
    const StepCase& c = GetParam();
    FakeHost host = run_step(c, c.window);
    ASSERT_GT(host.starts.size(), c.before.size());
    EXPECT_EQ(host.started()[c.before.size()], c.program);
    EXPECT_THAT(host.viewers, ::testing::Not(::testing::Contains(
                                  kProjectFolder + c.log + ".dat " + c.kind)));
    // The chain went on: a further program, or the end message of its last step.
    EXPECT_TRUE(host.starts.size() > c.before.size() + 1 || host.messages.size() == 1u);
    if (host.starts.size() > c.before.size() + 1) {
        EXPECT_EQ(host.start_tick(c.before.size() + 1),
                  host.start_tick(c.before.size()) + 3 + c.window - 1);
    }
}

// A program still at work when the window is used up: the user is asked, and ending it fails
// the step.
TEST_P(EveryStep, StopLineOnePollLaterComesTooLate) {
    const StepCase& c = GetParam();
    FakeHost host = run_step(c, c.window + 1);
    EXPECT_TRUE(host.has_file(kProjectFolder + c.log + ".DAT")) << "the failing log stays";
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_NE(lower(host.questions[0]).find(lower("程序 " + c.program + " 在预定的时间内尚未结束")), std::string::npos)
        << host.questions[0];
    EXPECT_THAT(host.ended, ElementsAre(static_cast<ProgramId>(c.before.size() + 1)));
    // Failed at the window-th counted poll; the first counted poll came 3 ticks after the start.
    expect_failed_at(host, c, 3 + c.window - 1, ended_by_user(c));
}

// Waiting longer gives the program a new window: its stop line at the first poll after the
// window ends the step in order. A program that ends with its stop line while the question is
// open has its log read once more and is not ended, whatever the answer.
TEST_P(EveryStep, AProgramStillAtWorkMayBeWaitedFor) {
    const StepCase& c = GetParam();
    for (const bool wait : {true, false}) {
        SCOPED_TRACE(wait ? "wait" : "end, but the program ended meanwhile");
        FakeHost host;
        prepare_project(host, c.code);
        program_behaves(host, c.before, c.program, ProgramRun{.log_after = 3, .stop_at_poll = wait ? c.window + 1 : std::optional<int>()});
        host.answers = {wait};
        if (!wait)
            host.while_asking = [&host, &c] {
                host.files[lower(kProjectFolder + c.log + ".DAT")].push_back(" Stop - Program terminated");
                host.running.clear();
            };
        ASSERT_TRUE(c.command.start(host.chains));
        host.run(3000);
        EXPECT_EQ(host.questions.size(), 1u);
        EXPECT_TRUE(host.ended.empty());
        EXPECT_THAT(host.viewers, ::testing::Not(::testing::Contains(kProjectFolder + c.log + ".dat " + c.kind)));
        EXPECT_TRUE(host.starts.size() > c.before.size() + 1 || host.messages.size() == 1u);
    }
}

// A program that cannot start says so with its reason, and its chain stops: there is no log to
// show. The chain's command runs it again from its first program.
TEST_P(EveryStep, AProgramThatCannotStartStopsItsChainWithTheReason) {
    const StepCase& c = GetParam();
    FakeHost host = run_step(c, ProgramRun{.starts = false});
    const size_t n = c.before.size();
    ASSERT_EQ(host.starts.size(), n + 1);
    EXPECT_THAT(host.messages, ElementsAre("程序 " + kProgramFolder + c.program + " 无法启动！\r\n" + kCannotStart));
    EXPECT_TRUE(host.viewers.empty());
    EXPECT_EQ(host.busy, c.command.name == kTendon.name ? 99 : 0);
    host.messages.clear();
    ASSERT_TRUE(c.command.start(host.chains));
    host.run(100);
    ASSERT_GT(host.starts.size(), n + 1);
    EXPECT_EQ(host.started()[n + 1], host.started()[0]);
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryStep, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) {
                             return "step" + std::to_string(info.index) + "_" + info.param.program;
                         });

TEST(ServiceLoadRun, AFailureOrAFailedStartHidesTheBarAndIdlesBothPositions) {
    for (ProgramRun failing : {ProgramRun{.stop_at_poll = std::nullopt}, ProgramRun{.starts = false}}) {
        FakeHost host;
        host.runs["wul"] = {failing};
        host.chains.start_service_load(true);
        host.run(100);
        EXPECT_FALSE(host.bar_visible);
        EXPECT_EQ(host.chains.ServiceLoadFirstPos, 0);
        EXPECT_EQ(host.chains.ServiceLoadPos, 0);
        EXPECT_EQ(host.messages.size(), 1u);
    }
}

// ---- the log protocol ----

TEST(StopLine, IsFoundAnywhereInALineWithoutRegardToCase) {
    struct Case { const char* line; bool stop; };
    const Case cases[] = {
        {" Stop - Program terminated", true},
        {"Stop - Program terminated", true},
        {"   stop - program terminated   ", true},
        {"STOP - PROGRAM TERMINATED.", true},
        {"计算结束 Stop - Program terminated 再见", true},
        {"xxStop - Program terminatedxx", true},
        {"Stop - Program", false},
        {"Program terminated", false},
        {"Stop -  Program terminated", false},
        {"Stop-Program terminated", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_stop_line(c.line), c.stop) << c.line;
}

TEST(LogProtocol, OnlyAWholeStopTextEndsTheStep) {
    struct Case { std::string stop_line; bool in_order; };
    for (const Case& c : {Case{"   STOP - program TERMINATED.", true},
                          Case{" 程序结束 Stop - Program terminated", true},
                          Case{" Stop - Program", false}}) {
        FakeHost host;
        host.runs["hob"] = {ProgramRun{.stop_line = c.stop_line}};
        host.chains.start_service_load(true);
        host.run(60);
        EXPECT_EQ(host.started().size() > 1, c.in_order) << c.stop_line;
    }
}

TEST(LogProtocol, AnEmptyLogCountsPollsUntilTheWindowIsUsedUp) {
    FakeHost host;
    host.runs["z_tresk1"] = {ProgramRun{.log_after = std::nullopt}};
    prepare_project(host);
    host.chains.start_tendon_estimate();
    host.tick();
    host.put_file(kProjectFolder + "TRS1.DAT");  // empty
    host.run(50);
    EXPECT_TRUE(host.viewers.empty());
    host.tick();
    EXPECT_THAT(host.viewers, ElementsAre(kProjectFolder + "trs1.dat min"));
    // Still at work when its window was used up, the program was ended: no failure message,
    // only what the project holds.
    EXPECT_THAT(host.messages, ElementsAre("程序 z_tresk1 已按您的选择结束，本项计算没有完成。\r\n"
                                           "项目中的结果文件保持本项计算之前的状态。"));
}

TEST(LogProtocol, AStaleLogWithAStopLineEndsTheStepAtItsFirstPoll) {
    FakeHost host;
    host.runs["tuz"] = {ProgramRun{.log_after = std::nullopt}};  // never writes its own log
    host.chains.start_service_load(true);
    host.put_file(kProjectFolder + "TUZ.DAT", {" Stop - Program terminated"});  // after the command
    host.run(5);
    ASSERT_GE(host.starts.size(), 3u);
    EXPECT_EQ(host.started()[2], "wul");
    EXPECT_EQ(host.start_tick(2), host.start_tick(1)) << "tuz's step ended at its first poll";
}

// A program that makes no log uses up a window from its start: it is asked about, waited for
// when the user says so, and ended otherwise, which fails the step.
TEST(LogProtocol, AProgramWithoutALogIsAskedAboutAtTheEndOfItsWindow) {
    FakeHost host;
    host.runs["hob"] = {ProgramRun{.log_after = std::nullopt}};
    host.answers = {true};
    host.chains.start_service_load(true);
    host.run(50);
    EXPECT_TRUE(host.questions.empty()) << "asked before the window's end";
    host.run(1);
    ASSERT_EQ(host.questions.size(), 1u) << "at the 51st poll from the start";
    EXPECT_NE(host.questions[0].find("程序 hob 在预定的时间内尚未结束"), std::string::npos);
    host.run(50);
    EXPECT_EQ(host.questions.size(), 1u) << "a new window";
    host.run(1);
    EXPECT_EQ(host.questions.size(), 2u);
    EXPECT_THAT(host.ended, ElementsAre(1));
    EXPECT_THAT(host.messages, ElementsAre("程序 hob 已按您的选择结束，本项计算没有完成。\r\n"
                                           "项目中的结果文件保持本项计算之前的状态。"));
    EXPECT_TRUE(host.viewers.empty()) << "no log to show";
    EXPECT_EQ(host.busy, 0);
}

// A program slow to make its log is waited for when the user says so, and its log, once made,
// has a whole window.
TEST(LogProtocol, AProgramSlowToCreateItsLogMayBeWaitedFor) {
    FakeHost host;
    host.runs["hob"] = {ProgramRun{.log_after = 120, .stop_at_poll = 51}};
    host.answers = {true, true};
    host.chains.start_service_load(true);
    host.run(300);
    EXPECT_THAT(host.started(), ElementsAre("hob", "tuz", "wul", "mef", "ry5", "aub"));
    EXPECT_EQ(host.questions.size(), 2u);
    EXPECT_TRUE(host.ended.empty());
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.viewers.empty());
}

TEST(LogProtocol, AFailedDeleteAfterSuccessLeavesTheLogAndGoesOn) {
    FakeHost host;
    host.undeletable.insert(lower(kProjectFolder + "hob.dat"));
    host.chains.start_service_load(true);
    host.run(20);
    EXPECT_EQ(host.started().size(), 6u);
    EXPECT_TRUE(host.has_file(kProjectFolder + "HOB.DAT"));
}

// ---- what the pressure-line chains start from ----

// The first pressure-line calculation starts from the project's data alone: the stage analysis
// of the run before (.JX0) is gone when its first tendon pass starts, and only then, so that a
// refused examination leaves the project as it was; the recalculation starts from it. A .JX0
// that cannot be removed stops the chain before the tendon pass.
TEST(PressureLineChains, OnlyTheFirstCalculationStartsWithoutTheLastStageAnalysis) {
    const std::string jx0 = kStem + ".JX0";
    struct Case {
        const char* name;
        Command command;
        ProgramRun examination;
        bool undeletable;
        bool kept;
        std::vector<std::string> programs;
    };
    const std::vector<std::string> rerun = {"lurko2", "nagi", "jx", "gelt", "yelmat", "ry5", "aub", "hirtel"};
    const Case cases[] = {
        {"first calculation", kPressureLine, {}, false, false,
         {"lurko2", "nagi", "jx", "nagi", "jx", "nagi", "jx", "gelt", "YELMAT", "ry5", "aub", "hirtel"}},
        {"examination fails", kPressureLine, {.stop_at_poll = std::nullopt, .ends_after = 2}, false, true, {"lurko2"}},
        {"recalculation", kRerun, {}, false, true, rerun},
        {"cannot be removed", kPressureLine, {}, true, true, {"lurko2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        prepare_project(host);
        host.put_file(jx0, {" --#--#--#--#--#--#--#--#--#--#--#--#--#--"});
        if (c.undeletable) host.undeletable.insert(lower(jx0));
        host.runs["lurko2"] = {c.examination};
        // The stage analysis of this run is not made by the fake programs: what is there when a
        // tendon pass starts is what the chain left.
        std::vector<bool> at_tendon_pass;
        ASSERT_TRUE(c.command.start(host.chains));
        for (int i = 0; i < 100; ++i) {
            const size_t before = host.starts.size();
            host.tick();
            for (size_t n = before; n < host.starts.size(); ++n)
                if (host.started()[n] == "nagi") at_tendon_pass.push_back(host.has_file(jx0));
        }
        EXPECT_THAT(host.started(), ElementsAreArray(c.programs));
        EXPECT_EQ(host.has_file(jx0), c.kept);
        if (!at_tendon_pass.empty()) {
            EXPECT_EQ(at_tendon_pass[0], c.kept);
        }
        if (c.undeletable) {
            EXPECT_THAT(host.messages, ElementsAre("文件 " + jx0 +
                                                   " 无法删除！\r\n本项计算必须从项目的原始数据开始，请关闭使用该文件的程序后再试。"));
        }
    }
}

// ---- activation ----

TEST(Activation, AbandonsEveryChainButTheReinforcementChain) {
    FakeHost host;
    prepare_project(host);
    host.runs["fimbrulotsan"] = {ProgramRun{.log_after = std::nullopt}};
    host.chains.start_rc_reinforcement();
    host.run(2);
    RunChains& c = host.chains;
    c.ServiceLoadFirstPos = 5, c.ServiceLoadPos = 300, c.TendonPos = 60;
    for (int i = 1; i <= 7; ++i) c.sta[i] = static_cast<int16_t>(100 + i);
    c.StopLineFound = true;
    host.busy = 17;

    c.reset_on_activate();
    EXPECT_EQ(c.ServiceLoadFirstPos, 0);
    EXPECT_EQ(c.ServiceLoadPos, 0);
    EXPECT_EQ(c.TendonPos, 0);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(c.sta[i], 0) << i;
    EXPECT_FALSE(c.StopLineFound);
    EXPECT_EQ(c.RcPos, -349) << "the reinforcement chain goes on";
    EXPECT_EQ(host.busy, 17);
    EXPECT_FALSE(host.bar_visible);
    EXPECT_FALSE(host.label_visible);

    // The reinforcement chain still polls: its log appears and it carries on.
    host.put_file(kProjectFolder + "FIM.DAT", {" Stop - Program terminated"});
    host.run(3000);
    EXPECT_THAT(host.started(), ElementsAre("fimbrulotsan", "zonx"));
    EXPECT_THAT(host.messages, ElementsAre("按强度及抗裂性配筋计算结束" + kAllMet));
}

// ---- a log that cannot be read ----

TEST(UnreadableLog, CountsAsAPollWithoutStopLine) {
    // Unreadable for good: the polls are counted and the window runs out.
    FakeHost host;
    host.unreadable.insert(lower(kProjectFolder + "HOB.DAT"));
    host.chains.start_service_load(true);
    host.run(51);  // started at tick 1, log from tick 2: 50 counted polls
    EXPECT_TRUE(host.viewers.empty());
    EXPECT_EQ(host.bar, 50);
    host.tick();
    EXPECT_THAT(host.viewers, ElementsAre(kProjectFolder + "hob.dat ERROR"));
    EXPECT_EQ(host.messages.size(), 2u);
}

TEST(UnreadableLog, ALaterReadableStopLineStillCounts) {
    FakeHost host;
    host.unreadable.insert(lower(kProjectFolder + "HOB.DAT"));
    host.chains.start_service_load(true);
    host.run(3);  // two counted polls that could not read the log
    host.unreadable.clear();
    host.tick();
    EXPECT_THAT(host.bar_values, ElementsAre(0, 1, 2, 3, 23));
    EXPECT_THAT(host.started(), ElementsAre("hob", "tuz"));
}

// ---- the chains' programs ----

// Each chain's programs in order as the program folder names them, the code edition choosing
// where a step names two.
TEST(ChainPrograms, AsTheProgramFolderNamesThem) {
    EXPECT_THAT(chain_programs(ChainId::StressStrengthRun, 1), ElementsAre("fauk_2", "moyx", "sklo_2"));
    EXPECT_THAT(chain_programs(ChainId::RcReinforcementRun), ElementsAre("fimbrulotsan", "zonx"));
    const std::vector<std::string> pressure = chain_programs(ChainId::PressureLineRun);
    ASSERT_EQ(pressure.size(), 12u);
    EXPECT_EQ(pressure[8], "yelmat");
}

// ---- an engine ended by the user: what the question and the message say ----

// Every text of an ended engine says what the project holds then: the programs before it have
// written this run's results; the ended program's own results stay as they were, unless it was
// ended in the middle of its commit, which is then completed. A program that wrote no log has
// nothing to show; the bar and the elapsed time go with the chain.
TEST(EndedEngine, EveryTextSaysWhatTheProjectHolds) {
    const std::string ended = " 已按您的选择结束，本项计算没有完成。\r\n";
    const std::string completed = "它被结束时正在写入它的结果，这些结果已写完整。\r\n";
    const std::string as_before = "项目中的结果文件保持本项计算之前的状态。";
    const auto partly = [](const std::string& programs) {
        return "程序 " + programs + " 已写入这次计算的结果，\r\n其余结果文件仍是以前计算的（以前没有算过的则尚未生成），\r\n"
               "项目中的结果因此互不配套。\r\n请重新运行本项计算，然后再查看或使用这些结果。";
    };
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::string program;
        bool log;
        bool committing;
        std::string held_if_ended;  // the question's "否" line
        std::string message;
    };
    const Case cases[] = {
        {"first program, no log", {}, "hob", false, false, as_before, "程序 hob" + ended + as_before},
        {"first program with its log", {}, "hob", true, false, as_before, "程序 hob" + ended + as_before},
        {"third program", {"hob", "tuz"}, "wul", true, false, partly("hob、tuz"), "程序 wul" + ended + partly("hob、tuz")},
        {"first program in its commit", {}, "hob", true, true, as_before, "程序 hob" + ended + completed + partly("hob")},
        {"third program in its commit", {"hob", "tuz"}, "wul", false, true, partly("hob、tuz"),
         "程序 wul" + ended + completed + partly("hob、tuz、wul")},
        {"last program in its commit", {"hob", "tuz", "wul", "mef", "ry5"}, "aub", true, true,
         partly("hob、tuz、wul、mef、ry5"), "程序 aub" + ended + completed + "本项计算的结果已全部写入项目。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        prepare_project(host);
        program_behaves(host, c.before, c.program,
                        ProgramRun{.log_after = c.log ? std::optional<int>(3) : std::nullopt, .stop_at_poll = std::nullopt});
        host.committing = c.committing;
        host.answers = {false};
        ASSERT_TRUE(host.chains.start_service_load(true));
        host.run(1500);
        ASSERT_EQ(host.questions.size(), 1u);
        EXPECT_EQ(host.questions[0], "程序 " + c.program + " 在预定的时间内尚未结束，仍在计算。\r\n是否继续等待？\r\n\r\n"
                                     "是：再等待一段时间；\r\n否：结束该程序，本项计算失败。结束之后：\r\n" +
                                         c.held_if_ended + "\r\n（该程序若已在写入它的结果，这些结果会写完整。）");
        EXPECT_THAT(host.messages, ElementsAre(c.message));
        if (c.log) {
            EXPECT_THAT(host.viewers, ElementsAre(kProjectFolder + c.program + ".dat ERROR"));
        } else {
            EXPECT_TRUE(host.viewers.empty());
        }
        EXPECT_FALSE(host.bar_visible);
        EXPECT_FALSE(host.label_visible);
        EXPECT_EQ(host.busy, 0);
    }
}

// ---- the chain mark ----

const std::string kMark = kStem + ".RUN";

std::vector<std::string> mark_of(FakeHost& host) { return host.read_lines(kMark).value_or(std::vector<std::string>{}); }

// While a chain runs the project holds its mark: the chain, the code edition and the program
// of every step done. It goes when the chain ends, in order or with a failure's message.
TEST(ChainMark, ListsTheStepsDoneAndGoesWhenTheChainEndsInOrder) {
    FakeHost host;
    prepare_project(host, 1);
    host.runs["zonx_2"] = {ProgramRun{.log_after = 5}};
    ASSERT_TRUE(host.chains.start_rc_reinforcement());
    EXPECT_THAT(mark_of(host), ElementsAre("RcReinforcementRun", "1"));
    host.run(3);
    EXPECT_THAT(host.started(), ElementsAre("fimbrulotsan", "zonx_2"));
    EXPECT_THAT(mark_of(host), ElementsAre("RcReinforcementRun", "1", "fimbrulotsan"));
    host.run(100);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(host.has_file(kMark));

    host.runs["hob"] = {ProgramRun{}};
    host.runs["tuz"] = {ProgramRun{.stop_at_poll = std::nullopt, .ends_after = 4}};
    ASSERT_TRUE(host.chains.start_service_load(true));
    host.run(3);
    EXPECT_THAT(mark_of(host), ElementsAre("ServiceLoadRun", "1", "hob"));
    host.run(100);
    EXPECT_EQ(host.messages.size(), 2u) << "the failure's message";
    EXPECT_FALSE(host.has_file(kMark));
}

const std::string kEndQuestion = "是否结束该程序？\r\n\r\n是：结束该程序，该项计算失败；已写入的结果保留，\r\n"
                                 "该程序的结果文件保持它运行之前的状态\r\n（它若已在写入它的结果，这些结果会写完整）；\r\n"
                                 "否：等待该程序自行结束";

// The launcher ended in the middle of a chain (here: the pressure-line chain, after its first
// three steps, or before any) and started again: the mark names the chain and the results that
// do not belong together. While an engine is at work in the project's folder (one the ended
// launcher started), the mark's chain is taken to be still running: the start says so, naming
// the program after the steps done and its process, and every command that writes the project
// offers to end it, refused while the user lets it work.
TEST(ChainMark, TheNextStartNamesACutChainOrItsEngineStillAtWork) {
    const std::string cut = "上次对本项目进行的计算“首次计算压力线”没有完成：\r\n";
    const std::string at_work = "上次对本项目进行的计算“首次计算压力线”仍有程序在运行：\r\n程序 nagi（进程 4711）。\r\n"
                                "它不是由这次启动的本程序启动的，启动它的本程序已经结束。\r\n";
    struct Case {
        const char* what;
        size_t steps_done;
        bool engine_at_work;
        std::string message;
    };
    const Case cases[] = {
        {"cut after three steps", 3, false,
         cut + "它的 12 步中完成了 3 步。\r\n程序 lurko2、nagi、jx 已写入这次计算的结果，\r\n"
               "其余结果文件仍是以前计算的（以前没有算过的则尚未生成），\r\n项目中的结果因此互不配套。\r\n"
               "请重新运行“首次计算压力线”，然后再查看或使用这些结果。"},
        {"cut before its first step was done", 0, false,
         cut + "它的 12 步中完成了 0 步。\r\n项目中的结果文件保持“首次计算压力线”之前的状态。"},
        {"its engine still at work", 3, true, at_work + "请等待它结束之后再进行计算或修改数据。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost ended;
        prepare_project(ended);
        const std::vector<std::string> chain = {"lurko2", "nagi", "jx", "nagi"};
        program_behaves(ended, std::vector(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(c.steps_done)),
                        chain[c.steps_done], ProgramRun{.log_after = std::nullopt, .stop_at_poll = std::nullopt});
        ASSERT_TRUE(ended.chains.start_pressure_line());
        ended.run(10);
        ASSERT_EQ(ended.started().size(), c.steps_done + 1);

        FakeHost restarted;
        restarted.files = ended.files;
        restarted.engine_elsewhere = c.engine_at_work;
        restarted.chains.report_cut_chain();
        EXPECT_THAT(restarted.messages, ElementsAre(c.message));
        restarted.messages.clear();
        EXPECT_EQ(restarted.chains.start_service_load(true), !c.engine_at_work);
        if (c.engine_at_work) {
            EXPECT_THAT(restarted.questions, ElementsAre(at_work + kEndQuestion));
            EXPECT_TRUE(restarted.messages.empty());
            restarted.run(10);
            EXPECT_TRUE(restarted.started().empty());
            restarted.engine_elsewhere = false;
            EXPECT_TRUE(restarted.chains.start_service_load(true));
        }
        EXPECT_THAT(mark_of(restarted), ElementsAre("ServiceLoadRun", "0"));
    }
    // A chain that ended in order leaves nothing to tell.
    FakeHost host;
    prepare_project(host);
    ASSERT_TRUE(host.chains.start_tendon_estimate());
    host.run(100);
    host.messages.clear();
    host.chains.report_cut_chain();
    EXPECT_TRUE(host.messages.empty());
}

// A step whose engine refused to start on a commit list that no engine completes (here tuz,
// the list left beside hob's results) offers to set the list aside. Answered yes, the list takes
// its name with ".refused" added, and the chain mark stays as a cut chain's, naming the list and
// the inputs, so that the next start says the results do not belong together; the chain run
// again starts at tuz, keeps hob's results, ends in order and the mark goes. Answered no, the
// list stays, and so does every engine's refusal.
TEST(ChainMark, ACommitListNoEngineCompletesMayBeSetAside) {
    const std::string list = lower(kStem + ".4242.commit");
    const std::string told = "提交清单已另存为：\r\n" + list +
                             ".refused\r\n它本应写完整的结果文件可能只写了一部分，项目中的结果因此互不配套。\r\n"
                             "请重新运行“使用荷载计算”，然后再查看或使用这些结果：\r\n"
                             "它将从程序 tuz 开始，程序 hob 已写入的结果是完整的，予以保留\r\n"
                             "（原始数据若在此之间有改动，则从第一个程序开始）。";
    for (const bool set_aside : {true, false}) {
        SCOPED_TRACE(set_aside ? "set aside" : "kept");
        FakeHost host;
        prepare_project(host);
        host.put_file(list, {"COMMIT"});
        program_behaves(host, {"hob"}, "tuz", ProgramRun{.stop_at_poll = std::nullopt, .ends_after = 2});
        host.answers = {set_aside};
        ASSERT_TRUE(host.chains.start_service_load(true));
        host.run(20);
        ASSERT_EQ(host.questions.size(), 1u);
        EXPECT_TRUE(host.questions[0].starts_with("项目文件夹中留有不能完成的提交清单：\r\n" + list + "\r\n"))
            << host.questions[0];
        EXPECT_NE(host.questions[0].find("是：另存之后，它本应写完整的结果视为互不配套，请重新运行“使用荷载计算”"),
                  std::string::npos);
        EXPECT_EQ(host.has_file(list), !set_aside);
        EXPECT_EQ(host.has_file(list + ".refused"), set_aside);
        if (!set_aside) {
            EXPECT_THAT(host.messages, ElementsAre("TUZ.EXE运行出错！"));
            EXPECT_FALSE(host.has_file(kMark));
            continue;
        }
        EXPECT_THAT(host.messages, ElementsAre("TUZ.EXE运行出错！", told));
        EXPECT_THAT(mark_of(host), ElementsAre("ServiceLoadRun", "0", "hob", "INPUTS " + host.project_inputs_digest(),
                                               "SET ASIDE " + list));

        FakeHost restarted;
        restarted.files = host.files;
        restarted.chains.report_cut_chain();
        EXPECT_THAT(restarted.messages, ElementsAre("上次对本项目进行的计算“使用荷载计算”没有完成：\r\n" + told));
        restarted.messages.clear();
        ASSERT_TRUE(restarted.chains.start_service_load(true));
        EXPECT_THAT(mark_of(restarted), ElementsAre("ServiceLoadRun", "0", "hob"));
        EXPECT_TRUE(restarted.bar_visible);
        EXPECT_EQ(restarted.bar, 20) << "hob's share of the bar";
        restarted.run(100);
        EXPECT_THAT(restarted.started(), ElementsAre("tuz", "wul", "mef", "ry5", "aub"));
        EXPECT_THAT(restarted.messages, ElementsAre(::testing::StartsWith("使用荷载下结构的首次计算结束")));
        EXPECT_EQ(restarted.bar, 100);
        EXPECT_TRUE(restarted.questions.empty());
        EXPECT_FALSE(restarted.has_file(kMark));
    }
}

// Where a chain runs again from after a list set aside at one of its steps: that step, the
// results of the steps before kept; in the first pressure-line calculation a list set aside at
// any turn of nagi and jx runs the turns again from the first nagi (each turn takes the turn
// before's results, and the first starts from the data alone, .JX0 removed again), one after
// them from its own step. The same chain under the same edition on the same inputs only: after
// an input changed, or for another chain, or under the other edition, from the first program.
TEST(ChainMark, AChainRunsAgainFromTheStepWhoseListWasSetAside) {
    const std::string list = lower(kStem + ".4242.commit");
    const std::vector<std::string> pressure_line = {"lurko2", "nagi", "jx", "nagi", "jx", "nagi", "jx",
                                                    "gelt", "yelmat", "ry5", "aub", "hirtel"};
    const auto from = [&](std::ptrdiff_t step) {
        return std::vector<std::string>(pressure_line.begin() + step, pressure_line.end());
    };
    const auto before = [&](std::ptrdiff_t step) {
        return std::vector<std::string>(pressure_line.begin(), pressure_line.begin() + step);
    };
    struct Case {
        const char* name;
        Command set_aside_in, run_again;
        std::vector<std::string> before;  // the steps that end in order before the refused one
        std::string refused;
        std::function<void(FakeHost&)> meanwhile;
        std::vector<std::string> started_again;
    };
    const std::vector<std::string> service_from_wul = {"wul", "mef", "ry5", "aub"};
    const Case cases[] = {
        {"first turn of jx", kPressureLine, kPressureLine, before(2), "jx", {}, from(1)},
        {"second turn of nagi", kPressureLine, kPressureLine, before(3), "nagi", {}, from(1)},
        {"last turn of jx", kPressureLine, kPressureLine, before(6), "jx", {}, from(1)},
        {"gelt after the turns", kPressureLine, kPressureLine, before(7), "gelt", {}, from(7)},
        {"the recalculation's jx", kRerun, kRerun, {"lurko2", "nagi"}, "jx", {},
         {"jx", "gelt", "yelmat", "ry5", "aub", "hirtel"}},
        {"wul", kFirstCalculation, kRecalculation, {"hob", "tuz"}, "wul", {}, service_from_wul},
        {"wul, an input changed since", kFirstCalculation, kFirstCalculation, {"hob", "tuz"}, "wul",
         [](FakeHost& h) { h.put_file(kStem + ".0A1", {"changed"}); },
         {"hob", "tuz", "wul", "mef", "ry5", "aub"}},
        {"wul, then the other edition", kFirstCalculation, kFirstCalculation, {"hob", "tuz"}, "wul",
         [](FakeHost& h) { h.code = 1; }, {"hob", "tuz", "wul", "mef", "ry5", "aub"}},
        {"wul, then another chain", kFirstCalculation, kTendon, {"hob", "tuz"}, "wul", {}, {"z_tresk1", "tresk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        prepare_project(host);
        host.put_file(kStem + ".0A1", {"structure"});
        host.put_file(list, {"COMMIT"});
        program_behaves(host, c.before, c.refused, ProgramRun{.stop_at_poll = std::nullopt, .ends_after = 2});
        host.answers = {true};
        ASSERT_TRUE(c.set_aside_in.start(host.chains));
        host.run(200);
        ASSERT_TRUE(host.has_file(list + ".refused"));
        if (c.meanwhile) c.meanwhile(host);
        host.starts.clear();
        host.messages.clear();
        host.runs.clear();
        ASSERT_TRUE(c.run_again.start(host.chains));
        host.run(300);
        std::vector<std::string> started;
        for (const std::string& program : host.started()) started.push_back(lower(program));
        EXPECT_EQ(started, c.started_again);
        EXPECT_EQ(host.messages.size(), 1u) << "the end message alone";
        EXPECT_FALSE(host.has_file(kMark));
    }
}

// ---- the unmet checks of the reinforcement and strength chains ----

// The end message of the reinforcement and strength chains counts the lines of their reports
// (code page 936) that tell an unmet check and says where to look; a report that is missing
// counts as one.
TEST(UnmetChecks, TheEndMessageCountsThemReportByReport) {
    const auto gbk = [](std::vector<std::string> lines) {
        for (std::string& line : lines) line = cp936::encode(line);
        return lines;
    };
    struct Case {
        const char* what;
        Command command;
        int16_t code;
        std::map<std::string, std::vector<std::string>> reports;  // by extension; none: missing
        std::string message;
    };
    const Case cases[] = {
        {"bars that cannot be placed", kRc, 0,
         {{".773", {" 截面   1  配筋", "   3   999999   999999", "   4   999999   999999", " 受压区高度不满足规范要求", " 0.5"}}},
         "按强度及抗裂性配筋计算结束\r\n报告中有 3 项检算未满足：\r\n文件 T01.773：3 项，见菜单 [普通配筋]\\[配筋计算结果]"},
        {"every check met", kRc, 1, {{".773", {" 截面   1  配筋", "   3    12.5    8.0"}}},
         "按强度及抗裂性配筋计算结束\r\n报告中没有未满足的检算。"},
        {"stresses, tendons and a missing strength report", kStress, 1,
         {{".AU2", {" 本主梁超限截面:  3  4", " 没有超限应力"}}, {".AUK", {" 超限截面 of the old edition"}},
          {".MOY", {" 钢索  2 超过了许可拉应力", " 钢索  5 超过了许可拉应力", " 钢索  6"}}},
         "应力计算、强度计算结束\r\n报告中有 4 项检算未满足："
         "\r\n文件 T01.AU2：1 项，见菜单 [预应力生成数据]\\[各阶段各主梁混凝土主应力]"
         "\r\n文件 T01.MOY：2 项，见菜单 [预应力生成数据]\\[各阶段钢索有效张力、钢索最大应力]"
         "\r\n文件 T01.SKL 没有生成（计为 1 项）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        prepare_project(host, c.code);
        for (const char* ext : {".773", ".AUK", ".AU2", ".MOY", ".SKL"}) host.files.erase(lower(kStem + ext));
        for (const auto& [ext, lines] : c.reports) host.put_file(kStem + ext, gbk(lines));
        ASSERT_TRUE(c.command.start(host.chains));
        host.run(100);
        EXPECT_THAT(host.messages, ElementsAre(c.message));
    }
}

}  // namespace
}  // namespace launcher::testing

namespace launcher::testing {
namespace {

// ---- a chain holds the project for its whole length ----

const std::string kOtherLauncher =
    "另一个 VYM_6.2（进程 5150）正在对本项目进行计算“使用荷载计算”，\r\n";

// The mark is held from the command to the chain's end, also in the gaps between the steps, and
// goes with the chain. A chain that activation abandons keeps it while its program works, and
// then lets it go, leaving it for the next start to tell. The reinforced-concrete chain is not
// abandoned there, and keeps it.
TEST(ChainMark, IsHeldForTheChainsWholeLength) {
    FakeHost host;
    prepare_project(host);
    ASSERT_TRUE(host.chains.start_service_load(true));
    for (int tick = 0; tick < 100 && host.messages.empty(); ++tick) {
        EXPECT_EQ(host.held_mark, kMark) << "tick " << tick;
        host.tick();
    }
    EXPECT_EQ(host.started().size(), 6u);
    EXPECT_TRUE(host.held_mark.empty());
    EXPECT_FALSE(host.has_file(kMark));

    host.runs["tuz"] = {ProgramRun{.log_after = std::nullopt, .stop_at_poll = std::nullopt}};
    ASSERT_TRUE(host.chains.start_service_load(true));
    host.run(3);
    host.chains.reset_on_activate();
    EXPECT_EQ(host.held_mark, kMark) << "tuz works on";
    host.running.clear();
    host.tick();
    EXPECT_TRUE(host.held_mark.empty());
    EXPECT_THAT(mark_of(host), ElementsAre("ServiceLoadRun", "0", "hob"));

    host.runs["zonx"] = {ProgramRun{.log_after = 4}};
    ASSERT_TRUE(host.chains.start_rc_reinforcement());
    host.run(2);
    host.chains.reset_on_activate();
    EXPECT_EQ(host.held_mark, kMark);
}

// While another launcher's chain holds the project, every command that writes it is refused
// with that chain and that launcher's process, as a second chain is within one launcher: no
// log of the other chain is deleted, nothing is started, the mark stays the other's.
TEST(ChainMark, AnotherLaunchersChainRefusesEveryCommandThatWritesTheProject) {
    const std::string refused = kOtherLauncher + "前一项计算尚未结束！\r\n请等待计算结束之后再进行本项操作";
    const std::vector<std::string> other_mark = {"ServiceLoadRun", "0", "hob"};
    const std::vector<std::pair<const char*, std::function<bool(RunChains&)>>> commands = {
        {"首次计算", kFirstCalculation.start}, {"再次计算", kRecalculation.start}, {"配筋", kRc.start},
        {"钢索根数", kTendon.start},           {"压力线", kPressureLine.start},   {"再次压力线", kRerun.start},
        {"应力", kStress.start},
        {"写入项目的命令", [](RunChains& c) { return c.ensure_idle(); }},
        {"确定", [](RunChains& c) { return c.ensure_project_idle(kProjectFolder, kStem); }},
    };
    for (const auto& [what, start] : commands) {
        SCOPED_TRACE(what);
        FakeHost host;
        prepare_project(host);
        host.other_launcher = 5150;
        host.put_file(kMark, other_mark);
        host.put_file(kProjectFolder + "TUZ.DAT", {" 计算开始"});
        host.put_file(kProjectFolder + "LUR2.DAT", {" 计算开始"});
        EXPECT_FALSE(start(host.chains));
        host.run(10);
        EXPECT_THAT(host.messages, ElementsAre(refused));
        EXPECT_TRUE(host.started().empty());
        EXPECT_THAT(mark_of(host), ElementsAreArray(other_mark));
        EXPECT_TRUE(host.has_file(kProjectFolder + "TUZ.DAT") && host.has_file(kProjectFolder + "LUR2.DAT"));
    }
    // The main window opened on the project says so instead of naming a cut chain.
    FakeHost host;
    host.other_launcher = 5150;
    host.put_file(kMark, other_mark);
    host.chains.report_cut_chain();
    EXPECT_THAT(host.messages, ElementsAre(kOtherLauncher + "请等待它结束之后再进行计算或修改数据。"));
}

// A chain whose mark cannot be made (a link under its name, in the host) does not start, from
// its first step or from where a list set aside left it: the refusal names the file and why,
// nothing is started and no mark is held.
TEST(ChainMark, AChainWhoseMarkCannotBeMadeIsRefusedNamingTheFile) {
    const std::string refused = "文件 " + kMark + " 无法写入（" + kMarkNotMade + "）！\r\n"
                                "计算进行时本程序在这个文件中标明本项目正在计算，不能写入它就不能进行计算；\r\n"
                                "请删除该文件或将它改名之后再试。";
    for (const auto& [what, start] : std::vector<std::pair<const char*, std::function<bool(RunChains&)>>>{
             {"首次计算", kFirstCalculation.start}, {"压力线", kPressureLine.start}, {"应力", kStress.start}}) {
        SCOPED_TRACE(what);
        FakeHost host;
        prepare_project(host);
        host.unwritable.insert(lower(kMark));
        EXPECT_FALSE(start(host.chains));
        host.run(10);
        EXPECT_THAT(host.messages, ElementsAre(refused));
        EXPECT_TRUE(host.started().empty());
        EXPECT_TRUE(host.held_mark.empty());
        EXPECT_TRUE(host.chains.ensure_idle()) << "no chain is in progress";
    }
}

// An engine left at work by a launcher that ended is named with its process, and the command
// offers to end it. Ended, the command goes on, after naming the cut chain (at the confirmation
// of the project the main window names it when it opens); let work, or not to be ended, or with
// no process to name, the command is refused and nothing is started.
TEST(ChainMark, AnEngineLeftAtWorkIsNamedAndEndedOnRequest) {
    const auto at_work = [](const std::string& processes) {
        return "上次对本项目进行的计算“首次计算压力线”仍有程序在运行：\r\n程序 nagi（" + processes +
               "）。\r\n它不是由这次启动的本程序启动的，启动它的本程序已经结束。\r\n";
    };
    const std::string cut = "上次对本项目进行的计算“首次计算压力线”没有完成：\r\n它的 12 步中完成了 3 步。\r\n"
                            "程序 lurko2、nagi、jx 已写入这次计算的结果，\r\n"
                            "其余结果文件仍是以前计算的（以前没有算过的则尚未生成），\r\n项目中的结果因此互不配套。\r\n"
                            "请重新运行“首次计算压力线”，然后再查看或使用这些结果。";
    struct Case {
        const char* what;
        std::vector<ProcessId> processes;
        bool answer;
        bool survives;
        bool confirming;  // the start window's confirmation of the project
        bool goes_on;
        std::vector<std::string> questions, messages;
        std::vector<ProcessId> ended;
    };
    const Case cases[] = {
        {"let work", {4711}, false, false, false, false, {at_work("进程 4711") + kEndQuestion}, {}, {}},
        {"ended", {4711}, true, false, false, true, {at_work("进程 4711") + kEndQuestion}, {cut}, {4711}},
        {"two processes ended at the confirmation", {4711, 4712}, true, false, true, true,
         {at_work("进程 4711、4712") + kEndQuestion}, {}, {4711, 4712}},
        {"not to be ended", {4711}, true, true, false, false, {at_work("进程 4711") + kEndQuestion},
         {"程序 nagi（进程 4711）无法结束！\r\n请等待它结束之后再进行本项操作"}, {4711}},
        {"process not told", {}, true, false, false, false, {},
         {at_work("进程号不明") + "请等待它结束之后再进行本项操作"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        prepare_project(host);
        host.put_file(kMark, {"PressureLineRun", "0", "lurko2", "nagi", "jx"});
        host.engine_elsewhere = true;
        host.elsewhere_processes = c.processes;
        host.elsewhere_survives = c.survives;
        host.answers = {c.answer};
        const bool went_on = c.confirming ? host.chains.ensure_project_idle(kProjectFolder, kStem)
                                          : host.chains.start_service_load(true);
        EXPECT_EQ(went_on, c.goes_on);
        EXPECT_THAT(host.questions, ElementsAreArray(c.questions));
        EXPECT_THAT(host.messages, ElementsAreArray(c.messages));
        EXPECT_THAT(host.ended_processes, ElementsAreArray(c.ended));
        host.run(2);
        EXPECT_EQ(host.started().empty(), !c.goes_on || c.confirming);
    }
}

// ---- an input program open on the project ----

// An input program open on the project (whoever started it: it holds the project while it is
// open) keeps every command that writes the project from going on, and a chain from starting:
// it is named with its process and the user may end it. Ended, the command goes on; let work,
// not to be ended or with no process to name, the command is refused, nothing is started and no
// log is deleted. One that opened after the command looked (it took its mark first) is found
// once the chain holds its mark, which is then as it was: gone, or the cut chain's, let go.
TEST(InputProgram, OneOpenOnTheProjectIsNamedAndEndedOnRequest) {
    const auto open = [](const std::string& process) {
        return "程序 qorvi（" + process + "）正在本项目上输入数据，在它关闭之前不能进行本项操作。\r\n";
    };
    const std::string close = "请在它的窗口中结束输入并将它关闭，然后再进行本项操作";
    const std::string question = open("进程 4711") + "是否结束该程序？\r\n\r\n是：结束该程序，它尚未写入项目的输入将丢失；\r\n否：" + close;
    const std::vector<std::string> cut_mark = {"PressureLineRun", "0", "lurko2"};
    struct Case {
        const char* what;
        Command command;
        ProcessId process;
        bool answer, survives;
        int unseen_looks;                // the looks before the program opened
        bool cut_chain_before;           // a cut chain's mark in the project
        bool goes_on;
        std::vector<std::string> questions, messages;
        std::vector<ProcessId> ended;
    };
    const Command kWrite{"写入项目的命令", [](RunChains& c) { return c.ensure_idle(); }};
    const Command kConfirm{"确定", [](RunChains& c) { return c.ensure_project_idle(kProjectFolder, kStem); }};
    const std::vector<Case> cases = {
        {"let work", kFirstCalculation, 4711, false, false, 0, false, false, {question}, {}, {}},
        {"let work, recalculation", kRecalculation, 4711, false, false, 0, false, false, {question}, {}, {}},
        {"let work, reinforcement", kRc, 4711, false, false, 0, false, false, {question}, {}, {}},
        {"let work, tendons", kTendon, 4711, false, false, 0, false, false, {question}, {}, {}},
        {"let work, pressure line", kPressureLine, 4711, false, false, 0, false, false, {question}, {}, {}},
        {"let work, rerun", kRerun, 4711, false, false, 0, false, false, {question}, {}, {}},
        {"let work, stresses", kStress, 4711, false, false, 0, false, false, {question}, {}, {}},
        {"let work, another input program", kWrite, 4711, false, false, 0, false, false, {question}, {}, {}},
        {"let work, confirmation", kConfirm, 4711, false, false, 0, false, false, {question}, {}, {}},
        {"ended", kFirstCalculation, 4711, true, false, 0, false, true, {question}, {}, {4711}},
        {"ended at the confirmation", kConfirm, 4711, true, false, 0, false, true, {question}, {}, {4711}},
        {"not to be ended", kFirstCalculation, 4711, true, true, 0, false, false, {question},
         {"程序 qorvi（进程 4711）无法结束！\r\n" + close}, {4711}},
        {"process not told", kPressureLine, 0, true, false, 0, false, false, {}, {open("进程号不明") + close}, {}},
        {"opened after the look, let work", kPressureLine, 4711, false, false, 1, false, false, {question}, {}, {}},
        {"opened after the look, a cut chain before", kPressureLine, 4711, false, false, 1, true, false, {question}, {}, {}},
        {"opened after the look, ended", kPressureLine, 4711, true, false, 1, false, true, {question}, {}, {4711}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        prepare_project(host);
        host.put_file(kProjectFolder + "LUR2.DAT", {" 计算开始"});
        if (c.cut_chain_before) host.put_file(kMark, cut_mark);
        host.input_open = ChainHost::OpenInput{"qorvi", c.process, {}};
        host.input_unseen_looks = c.unseen_looks;
        host.input_survives = c.survives;
        host.answers = {c.answer};
        EXPECT_EQ(c.command.start(host.chains), c.goes_on);
        EXPECT_THAT(host.questions, ElementsAreArray(c.questions));
        EXPECT_THAT(host.defaults, Each(ChainHost::Default::No)) << "Enter keeps the input";
        EXPECT_THAT(host.messages, ElementsAreArray(c.messages));
        EXPECT_THAT(host.ended_processes, ElementsAreArray(c.ended));
        if (c.goes_on) continue;
        host.run(3);
        EXPECT_TRUE(host.started().empty());
        EXPECT_TRUE(host.has_file(kProjectFolder + "LUR2.DAT") || c.unseen_looks > 0) << "no log is deleted before the look";
        EXPECT_TRUE(host.held_mark.empty());
        EXPECT_THAT(mark_of(host), ElementsAreArray(c.cut_chain_before ? cut_mark : std::vector<std::string>{}));
    }
}

// Another launcher's command that holds the project as an input program does (the start
// window's confirmation, save-as copy or deletion, its questions open) keeps every command that
// writes the project from going on: it is named with its command and process, and waited for,
// never offered to be ended; nothing is started and no mark is left.
TEST(InputProgram, AnotherLaunchersCommandHoldingTheProjectIsNamedAndWaitedFor) {
    const Command confirm{"确定", [](RunChains& c) { return c.ensure_project_idle(kProjectFolder, kStem); }};
    for (const Command& command : {kFirstCalculation, kPressureLine, confirm}) {
        SCOPED_TRACE(command.name);
        FakeHost host;
        prepare_project(host);
        host.input_open = ChainHost::OpenInput{"VYM_6.2", 4712, "将当前文件部分或全部删除"};
        EXPECT_FALSE(command.start(host.chains));
        EXPECT_TRUE(host.questions.empty());
        EXPECT_THAT(host.messages, ElementsAre("另一个 VYM_6.2（进程 4712）正在对本项目进行“将当前文件部分或全部删除”，\r\n"
                                               "请等待它结束之后再进行本项操作"));
        EXPECT_TRUE(host.ended_processes.empty());
        host.run(3);
        EXPECT_TRUE(host.started().empty());
        EXPECT_FALSE(host.has_file(kMark));
    }
}

// The main window's writes at its opening, put off by a holder of the input mark, name it: an
// input program with its process, or another launcher's command; nothing is said when none
// holds the project, and no question is asked.
TEST(InputProgram, TheMainWindowNamesTheHolderThatPutsOffItsWrites) {
    struct Case {
        const char* what;
        std::optional<ChainHost::OpenInput> open;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"an input program", ChainHost::OpenInput{"dalmetorn", 4711, {}},
         {"程序 dalmetorn（进程 4711）正在本项目上输入数据，\r\n请在它的窗口中结束输入并将它关闭，然后再进行计算或修改数据。"}},
        {"another launcher's command", ChainHost::OpenInput{"VYM_6.2", 4712, "确定"},
         {"另一个 VYM_6.2（进程 4712）正在对本项目进行“确定”，\r\n请等待它结束之后再进行计算或修改数据。"}},
        {"none", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        prepare_project(host);
        host.input_open = c.open;
        host.chains.report_input_hold();
        EXPECT_THAT(host.messages, ElementsAreArray(c.messages));
        EXPECT_TRUE(host.questions.empty());
        EXPECT_TRUE(host.ended_processes.empty());
    }
}

// ---- the code edition a chain runs under ----

// Every chain takes the code edition the project has when it starts (here changed by the
// structure input after the main window was activated): the programs chosen by it, the mark and
// the reports its end message counts.
TEST(CodeEdition, EachChainTakesTheEditionTheProjectHasWhenItStarts) {
    struct Case {
        Command command;
        int16_t activated, in_files;
        std::vector<std::string> programs;
        std::string end_message;
    };
    const Case cases[] = {
        {kRc, 0, 1, {"fimbrulotsan", "zonx_2"}, "按强度及抗裂性配筋计算结束\r\n报告中没有未满足的检算。"},
        {kRc, 1, 0, {"fimbrulotsan", "zonx"}, "按强度及抗裂性配筋计算结束\r\n报告中没有未满足的检算。"},
        {kStress, 0, 1, {"fauk_2", "moyx", "sklo_2"},
         "应力计算、强度计算结束\r\n报告中有 1 项检算未满足：\r\n文件 T01.AU2 没有生成（计为 1 项）"},
        {kStress, 1, 0, {"fauk", "moyx", "sklo"}, "应力计算、强度计算结束\r\n报告中没有未满足的检算。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command.name) + " " + std::to_string(c.in_files));
        FakeHost host;
        prepare_project(host, c.activated);
        host.files.erase(lower(kStem + ".AU2"));
        host.code_in_files = c.in_files;
        ASSERT_TRUE(c.command.start(host.chains));
        EXPECT_EQ(mark_of(host).at(1), std::to_string(c.in_files));
        host.run(100);
        EXPECT_THAT(host.started(), ElementsAreArray(c.programs));
        EXPECT_THAT(host.messages, ElementsAre(c.end_message));
    }
}

// An engine that declines to run under the project's code edition ends in order, with its stop
// line, having computed nothing: its step fails with the reason its log gives, and its log is
// shown; no report is counted.
TEST(CodeEdition, AnEngineThatDeclinesFailsItsStepWithItsReason) {
    struct Case {
        Command command;
        std::string program, reason, held;
    };
    const Case cases[] = {
        {kRc, "zonx", "依据新规范进行强度验算，本程序不运行",
         "程序 fimbrulotsan 已写入这次计算的结果，\r\n其余结果文件仍是以前计算的（以前没有算过的则尚未生成），\r\n"
         "项目中的结果因此互不配套。\r\n请重新运行本项计算，然后再查看或使用这些结果。"},
        {kStress, "fauk", "依据新规范进行应力验算，本程序不运行", "项目中的结果文件保持本项计算之前的状态。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        FakeHost host;
        prepare_project(host);
        host.runs[c.program] = {ProgramRun{.log_line = cp936::encode(" " + c.reason)}};
        ASSERT_TRUE(c.command.start(host.chains));
        host.run(100);
        EXPECT_THAT(host.messages,
                    ElementsAre("程序 " + c.program + " 没有进行计算：\r\n" + c.reason + "\r\n本项计算因此失败。\r\n" + c.held));
        EXPECT_THAT(host.viewers, ElementsAre(lower(FakeHost::log_of(c.program)) + " ERROR"));
        EXPECT_EQ(host.started().back(), c.program);
        EXPECT_FALSE(host.has_file(kMark));
        EXPECT_EQ(host.busy, 0);
        EXPECT_TRUE(host.chains.ensure_idle()) << "the declining program counts no more";
    }
}

// A program that ends before it has made its log fails its step saying that it wrote none and
// how that tells the failure; there is no log to show.
TEST(FailedStep, AProgramThatEndsWithoutALogIsToldSo) {
    FakeHost host;
    prepare_project(host);
    host.runs["ry5"] = {ProgramRun{.log_after = std::nullopt, .ends_after = 2}};
    ASSERT_TRUE(host.chains.start_service_load(true));
    host.run(20);
    EXPECT_THAT(host.messages,
                ElementsAre("ry5.EXE运行出错！", "程序 ry5 已经结束，但没有写出它的记录文件 " + kProjectFolder +
                                                     "ry5.dat。\r\n计算程序正常结束时在记录文件的末尾写出结束行，"
                                                     "没有记录文件也就没有结束行，\r\n因此本项计算失败。"));
    EXPECT_TRUE(host.viewers.empty());
}

}  // namespace
}  // namespace launcher::testing
