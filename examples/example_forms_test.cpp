// Every input form of the shipped examples, opened on the example and confirmed without an
// edit, leaves every file of the project as it was: qorvi's nine steps and its end of input on
// every example, dalmetorn's four steps on every prestressed one. The trace files a.dat and
// p.dat, rewritten at every start, are left out of the comparison.
//
// Every window of qorvi is also left by its other ways out: walked without an edit and closed
// (or, beside the step menu, left open at 结束), nothing changes; an edit left by them is asked
// about, never dropped silently; a refused text followed by the button that goes on writes
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <map>
#include <string>
#include <vector>

#include "examples/example_folder.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/chars.h"

namespace {

// Every file of the example's folder in the program folder by its name in capitals (a file
// written anew may take another spelling of its name, ".Bm4" for ".BM4"), with its bytes; the
// trace files left out. A bundle's path records name its members by their full path, which is cut
// to the path under the program folder, as in the shipped bundles.
std::map<std::string, std::string> project_files(const process::testing::ProgramFolder& program) {
    std::map<std::string, std::string> out;
    const std::string prefix = program.path() + "/";
    for (const auto& entry : std::filesystem::directory_iterator(program / "EXAMPLE")) {
        const std::string name = entry.path().filename().string();
        if (name == "a.dat" || name == "p.dat" || !entry.is_regular_file()) continue;
        std::string bytes = files::read_file(entry.path().string());
        for (size_t at; (at = bytes.find(prefix)) != std::string::npos;) bytes.erase(at, prefix.size());
        out[text::ascii_upper(name)] = bytes;
    }
    return out;
}

// The names of the files that differ between the two snapshots: changed, made or removed.
std::vector<std::string> changed_files(const std::map<std::string, std::string>& before,
                                       const std::map<std::string, std::string>& after) {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : before) {
        const auto it = after.find(name);
        if (it == after.end()) out.push_back(name + " removed");
        else if (it->second != bytes) out.push_back(name + " changed");
    }
    for (const auto& [name, bytes] : after)
        if (!before.count(name)) out.push_back(name + " made");
    return out;
}

// The time each file of the example's folder was last written, by name.
std::map<std::string, std::filesystem::file_time_type> write_times(const process::testing::ProgramFolder& program) {
    std::map<std::string, std::filesystem::file_time_type> out;
    for (const auto& entry : std::filesystem::directory_iterator(program / "EXAMPLE"))
        out[text::ascii_upper(entry.path().filename().string())] = entry.last_write_time();
    return out;
}

// Whether the example ships a prestress bundle.
bool has_prestress_bundle(const std::string& name) {
    return std::filesystem::exists(examples::folder + name + ".PRE");
}

// A form of an example opened and confirmed without an edit: the program, the script that
// opens and confirms it, the file it writes on confirmation (its extension) and the message
// boxes it shows on the way, by their beginnings (notices and questions the script answers).
struct Visit {
    std::string form;
    std::string program;
    std::string script;
    std::string written;
    std::vector<std::string> messages{};
};

// What the visits of an example depend on, as the example was entered (its scripts).
struct Layout {
    std::string name;
    std::string depth_law;       // the button confirming the stored depth law of the elevation
    int plan_segments;
    int law_pages;               // the section laws the law window pages through
    std::string section;         // the script confirming the section form
    std::string bearings;        // the bearing kind of each support
    int tendon_girders = 0;      // the girders of the tendon editor (0: not prestressed)
    int stage_supports = 0;      // the supports of the first construction stage
    std::vector<int> unlike_girders{};   // girders whose tendons differ from the girder's before
};

void PrintTo(const Layout& e, std::ostream* out) { *out << e.name; }

const std::string kPrecastNotice = "MSGBOX qorvi |     对于采用预制 T 梁或预制空心板";
const std::string kBox = "click b_menu.Command4\nclick f_BOX.Command4\n";
const std::string kArcBox = "click b_menu.Command4\nclick fcb_box.Command4\n";

const std::vector<Layout> kLayouts = {
    {"PLAT", "Command8", 1, 8, "click b_menu.Command4\nclick h_plat.Command4\n", "0110"},
    {"T01", "Command8", 1, 12,
     "click b_menu.Command4\nkey g_TTT.Text1(0) Enter\nclick g_TTT1.Command3\nclick g_TTT1.Command1\nclick g_TTT.Command4\n",
     "0220"},
    {"Ho1", "Command8", 1, 6,
     "click b_menu.Command4\nclick h0_plat0.Command1\nclick h0_plat0.Command2\nclick h0_plat01.Command4\n", "0000", 6, 4},
    {"T02", "Command8", 1, 12,
     "click b_menu.Command4\nkey g_TTT.Text1(0) Enter\nclick g_TTT.Command1\nclick g_TTT0.Command1\nclick g_TTT0.Command2\n"
     "click g_TTT.Command4\n",
     "0110", 5, 4},
    {"WK3", "Command8", 1, 9, kArcBox, "2222"},
    {"WK", "Command8", 1, 9, kArcBox, "2222", 8, 2, {2, 8}},
    {"F03", "Command6", 1, 11, kBox, "2222", 3, 2},
    {"CU01", "Command8", 5, 11, kBox, "2222", 3, 2, {2, 3}},
    {"A01", "Command7", 5, 11, kBox, "2322", 3, 1},
};

// The precast examples, whose section laws and stages open with the precast notice.
bool precast(const Layout& e) { return e.name == "Ho1" || e.name == "T02"; }

std::string repeated(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

// The pier window confirmed and the bearings of every support walked to the end, which writes
// the pier files.
std::string pier_walk(const Layout& e) {
    std::string walk = "click L_墩台.Command4\n";
    for (size_t k = 0; k < e.bearings.size(); ++k) {
        if (e.bearings[k] <= '2') walk += "click L_支座.Command5\nclick L_支座.Command1\n";
        walk += k + 1 < e.bearings.size() ? "click L_支座.Command2\n" : "click L_支座.Command4\n";
    }
    return walk;
}

// The live load step opened: the special vehicles confirmed where the example has them and the
// temperature curves accepted, so that the live load window stands beside the step menu.
std::string live_load_open(const Layout& e) {
    return "click b_menu.Command7\n" + std::string(e.name == "F03" ? "click j_特种车辆.Command2\n" : "") +
           "click j_竖向温度.Command1\nclick j_竖向温度.Command2\n";
}

std::vector<Visit> qorvi_visits(const Layout& e) {
    const std::string elevation = "c_桥梁立面.";
    std::vector<Visit> v;
    v.push_back({"elevation", "qorvi",
                 "click b_menu.Command1\nclick " + elevation + "Command4\nclick " + elevation + e.depth_law + "\nclick " +
                     elevation + "Command5\n" + repeated("click " + elevation + "Command1\n", 3) + "click " + elevation +
                     "Command21\n",
                 ".0A1"});
    v.push_back({"plan", "qorvi",
                 "click b_menu.Command2\n" + repeated("click d_平面线型.Command1\n", e.plan_segments) +
                     "click d_平面线型.Command3\n",
                 ".0A2"});
    v.push_back({"section laws", "qorvi",
                 "click b_menu.Command3\n" + repeated("click e_截面沿纵向变化规律.Command1\n", e.law_pages) +
                     "click e_截面沿纵向变化规律.Command2\n",
                 ".0A3", precast(e) ? std::vector<std::string>{kPrecastNotice} : std::vector<std::string>{}});
    v.push_back({"section", "qorvi", e.section, ".002"});
    if (e.name != "PLAT")
        v.push_back({"diaphragms", "qorvi",
                     "click b_menu.Command5\n" + repeated("click i0_HGB.Command3\nclick i0_HGB.Command1\n", 3) +
                         "click i0_HGB.Command3\nclick i0_HGB.Command4\n",
                     ".0A5"});
    v.push_back({"dead load", "qorvi", "click b_menu.Command6\nclick i_桥面恒载.Command1\n", ".0A6"});
    v.push_back({"live load", "qorvi", live_load_open(e) + "click j_可变荷载.Command2\n", ".0A7"});
    v.push_back({"settlement", "qorvi",
                 "click b_menu.Command8\nkey k_沉降组合.Text2 Enter\nclick k_沉降组合.Command1\nclick k_沉降组合.Command2\n",
                 ".0A8"});
    v.push_back({"piers and bearings", "qorvi", "click b_menu.Command9\n" + pier_walk(e), ".0A9"});
    v.push_back({"end of input", "qorvi", "click b_menu.Command10\n", ".0AA"});
    return v;
}

std::vector<Visit> dalmetorn_visits(const Layout& e) {
    const std::string stage_notice = "MSGBOX dalmetorn |     对于预制 T 梁或预制空心板桥";
    std::vector<Visit> v;
    v.push_back({"design data", "dalmetorn",
                 "click p0.Command1\n" +
                     std::string(e.name == "A01" ? "click P11_guanlan.Command1\nclick P11_guanlan.Command2\n" : "") +
                     "click P1_data.Command1\nclick P1_data.Command2\n",
                 ".0P1"});
    // Girders whose tendons differ from those of the girder before are kept so.
    std::string tendons = "click p0.Command2\n";
    std::vector<std::string> tendon_messages;
    if (e.name == "Ho1") tendon_messages.push_back("MSGBOX dalmetorn |     本桥为预制空心板梁");
    for (int g = 2; g <= e.tendon_girders; ++g) {
        if (std::find(e.unlike_girders.begin(), e.unlike_girders.end(), g) != e.unlike_girders.end()) {
            tendons += "answer no\n";
            tendon_messages.push_back("MSGBOX 比较两个主梁的钢索 | 当前主梁 " + std::string(g < 10 ? " " : "") +
                                      std::to_string(g) + " 的钢索");
        }
        tendons += "click p2_cable.Command1\n";
    }
    v.push_back({"tendons", "dalmetorn", tendons + "click p2_cable.Command4\n", ".0P2", tendon_messages});
    std::string stages = "click p0.Command3\nkey P5_stage.Text2 Enter\n";
    for (int k = 1; k <= e.stage_supports; ++k) stages += k < e.stage_supports ? "click P6_pile.Command4\nclick P6_pile.Command2\n" : "click P6_pile.Command4\n";
    stages += "click P6_pile.Command3\nclick P5_stage.Command3\n";
    v.push_back({"stages and stage piers", "dalmetorn", stages, ".0P5",
                 precast(e) ? std::vector<std::string>{stage_notice} : std::vector<std::string>{}});
    v.push_back({"steel data", "dalmetorn", "click p0.Command4\nclick P9_data.Command1\nclick P9_data.Command2\n", ".0P9"});
    return v;
}

// The message boxes of the transcript, each cut to the length of the expected beginning
// beside it (the whole box when there is none).
std::vector<std::string> shown_messages(const std::string& transcript, const std::vector<std::string>& expected) {
    std::vector<std::string> shown;
    for (size_t at = transcript.find("MSGBOX "); at != std::string::npos; at = transcript.find("MSGBOX ", at + 1)) {
        std::string line = transcript.substr(at, transcript.find('\n', at) - at);
        if (shown.size() < expected.size()) line = line.substr(0, expected[shown.size()].size());
        shown.push_back(line);
    }
    return shown;
}

// Runs the visit on the laid-out example. The run must end cleanly with only the expected
// message boxes, the form must have written its file, which shows that it was confirmed, and no
// file may differ from what it was.
void expect_nothing_changed(const std::string& name, const Visit& visit) {
    SCOPED_TRACE(visit.program + ", " + visit.form);
    process::testing::ProgramFolder program;
    examples::lay_out_example(program, name,
                              has_prestress_bundle(name) ? std::vector<std::string>{".000", ".PRE"} : std::vector<std::string>{".000"});
    const auto before = project_files(program);
    const auto times = write_times(program);
    const auto run = program.run(program.copy_program(visit.program), {.script = visit.script});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
    EXPECT_EQ(shown_messages(run.out, visit.messages), visit.messages) << run.out;
    const std::string written = text::ascii_upper(name + visit.written);
    EXPECT_NE(write_times(program)[written], times.at(written)) << written << " not written:\n" << run.out;
    EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{}) << run.out;
}

// A window of qorvi on an example: the script that opens it and walks it without an edit, the
// window then shown, whether it stays open beside the step menu, an edit typed in it (empty:
// none), the button that takes the window's data, and a refused text followed by the buttons
// that go on.
struct Window {
    std::string form;
    std::string open;
    std::string window;
    bool beside_menu = false;
    std::string edit{};
    std::string take{};
    std::string refused_then_on{};
    std::vector<std::string> notices{};   // the messages of opening
};

std::string typed(const std::string& ref, const std::string& text) { return "text " + ref + " \"" + text + "\"\n"; }

std::vector<Window> qorvi_windows(const Layout& e) {
    const std::string L = "e_截面沿纵向变化规律.";
    const std::string D = "i_桥面恒载.";
    std::vector<Window> w;
    w.push_back({"elevation", "click b_menu.Command1\n", "c_桥梁立面"});
    // The plan's 返回 before its last segment is the plan window's own matter (it keeps the
    // stored plan); its edit is checked at the close box.
    w.push_back({"plan", "click b_menu.Command2\n", "d_平面线型", false, typed("d_平面线型.Text1", "2"), "",
                 typed("d_平面线型.Text1", "1.5") + "click d_平面线型.Command4\n" +
                     repeated("click d_平面线型.Command1\n", e.plan_segments) + "click d_平面线型.Command3\n"});
    w.push_back({"section laws", "click b_menu.Command3\n", "e_截面沿纵向变化规律", false,
                 "click " + L + "Option1\n" + typed(L + "Text1", "7.5"), "click " + L + "Command1\n",
                 "click " + L + "Option1\n" + typed(L + "Text1", "-5") + "click " + L + "Command1\nanswer yes\nclick " + L +
                     "Command2\n",
                 precast(e) ? std::vector<std::string>{kPrecastNotice} : std::vector<std::string>{}});
    if (e.section == kBox)
        w.push_back({"box section", "click b_menu.Command4\n", "f_BOX", false, typed("f_BOX.Text1(11)", ".61 .61 .61"),
                     "click f_BOX.Command4\n",
                     typed("f_BOX.Text1(11)", "x") + "click f_BOX.Command5\nanswer yes\nclick f_BOX.Command4\n"});
    else if (e.name == "T01" || e.name == "T02")
        w.push_back({"T section", e.section.substr(0, e.section.rfind("click g_TTT.Command4\n")), "g_TTT", true,
                     typed("g_TTT.Text1(8)", ".3"), "click g_TTT.Command4\n",
                     typed("g_TTT.Text1(9)", "1 1 1") + "click g_TTT.Command1\nclick g_TTT.Command4\n"});
    else
        w.push_back({"section", "click b_menu.Command4\n", e.name == "PLAT" ? "h_plat" : e.name == "Ho1" ? "h0_plat0" : "fcb_box"});
    if (e.name != "PLAT") w.push_back({"diaphragms", "click b_menu.Command5\n", "i0_HGB"});
    w.push_back({"dead load", "click b_menu.Command6\n", "i_桥面恒载", false, typed(D + "Text6(0)", "9"), "click " + D + "Command1\n",
                 typed(D + "Text6(15)", "C30") + "click " + D + "Command1\n" + typed(D + "Text6(15)", "61") + "click " + D +
                     "Command1\n" + typed(D + "Text6(0)", "1,5") + "click " + D + "Command1\n"});
    w.push_back({"live load", live_load_open(e), "j_可变荷载", true});
    w.push_back({"settlement", "click b_menu.Command8\n", "k_沉降组合", false, typed("k_沉降组合.Text2", "7")});
    w.push_back({"piers", "click b_menu.Command9\n", "L_墩台", true, typed("L_墩台.Text12", "0.5") + "click L_墩台.Command1\n",
                 pier_walk(e), typed("L_墩台.Text9", "C30") + "click L_墩台.Command4\n"});
    return w;
}

const std::string kDropQuestion = "本窗口中输入或修改的数据尚未确定、保存。";
const std::string kOpenWindowsQuestion = "下列输入窗口尚未关闭";

// Runs the script on the laid-out example: the run must end cleanly and change no file; gives
// the message boxes shown.
std::vector<std::string> run_changing_nothing(const std::string& name, const std::string& script) {
    process::testing::ProgramFolder program;
    examples::lay_out_example(program, name,
                              has_prestress_bundle(name) ? std::vector<std::string>{".000", ".PRE"} : std::vector<std::string>{".000"});
    const auto before = project_files(program);
    const auto run = program.run(program.copy_program("qorvi"), {.script = script});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
    EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{}) << run.out;
    return shown_messages(run.out, {});
}

// Whether one of the messages begins with the text (after its title).
bool asked(const std::vector<std::string>& messages, const std::string& text) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& m) { return m.find("| " + text) != std::string::npos; });
}

class ExampleForms : public ::testing::TestWithParam<Layout> {};

// Walked without an edit and closed, or left open beside the step menu at 结束 (answered 否,
// then 是): no question about data, and no file changes.
TEST_P(ExampleForms, WindowsWalkedWithoutAnEditAndLeftChangeNoFile) {
    const Layout& e = GetParam();
    for (const Window& w : qorvi_windows(e)) {
        SCOPED_TRACE(w.form);
        const std::vector<std::string> closed = run_changing_nothing(e.name, w.open + "close " + w.window + "\n");
        EXPECT_FALSE(asked(closed, kDropQuestion)) << testing::PrintToString(closed);
        if (!w.beside_menu) continue;
        const std::vector<std::string> ended =
            run_changing_nothing(e.name, w.open + "answer no\nclick b_menu.Command10\nanswer yes\nclick b_menu.Command10\n");
        EXPECT_TRUE(asked(ended, kOpenWindowsQuestion)) << testing::PrintToString(ended);
    }
}

// An edit left by the close box, or by 结束 while the window stands beside the step menu, is
// asked about (answered 否 here, so nothing changes); left by the button that takes the window's
// data (its questions answered as they come), it is taken or asked about.
TEST_P(ExampleForms, AnEditLeftByEveryExitIsTakenOrAsked) {
    const Layout& e = GetParam();
    for (const Window& w : qorvi_windows(e)) {
        if (w.edit.empty()) continue;
        SCOPED_TRACE(w.form);
        const std::vector<std::string> closed = run_changing_nothing(e.name, w.open + w.edit + "answer no\nclose " + w.window + "\n");
        EXPECT_GT(closed.size(), w.notices.size()) << testing::PrintToString(closed);
        if (w.beside_menu) {
            const std::vector<std::string> ended = run_changing_nothing(e.name, w.open + w.edit + "answer no\nclick b_menu.Command10\n");
            EXPECT_TRUE(asked(ended, kOpenWindowsQuestion)) << testing::PrintToString(ended);
        }
        if (w.take.empty()) continue;
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, e.name, has_prestress_bundle(e.name) ? std::vector<std::string>{".000", ".PRE"}
                                                                                : std::vector<std::string>{".000"});
        const auto before = project_files(program);
        const auto run = program.run(program.copy_program("qorvi"), {.script = w.open + w.edit + w.take});
        EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
        const bool taken = !changed_files(before, project_files(program)).empty();
        const std::vector<std::string> shown = shown_messages(run.out, {});
        EXPECT_TRUE(taken || shown.size() > w.notices.size()) << run.out;
    }
}

// A refused text followed by the buttons that go on writes nothing.
TEST_P(ExampleForms, ARefusalFollowedByTheNextPageWritesNothing) {
    const Layout& e = GetParam();
    for (const Window& w : qorvi_windows(e)) {
        if (w.refused_then_on.empty()) continue;
        SCOPED_TRACE(w.form);
        const std::vector<std::string> shown = run_changing_nothing(e.name, w.open + w.refused_then_on);
        EXPECT_GT(shown.size(), w.notices.size()) << testing::PrintToString(shown);
    }
}

TEST_P(ExampleForms, ConfirmedWithoutAnEditChangeNoFile) {
    const Layout& e = GetParam();
    for (const Visit& visit : qorvi_visits(e)) expect_nothing_changed(e.name, visit);
    if (e.tendon_girders > 0)
        for (const Visit& visit : dalmetorn_visits(e)) expect_nothing_changed(e.name, visit);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleForms, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

}  // namespace
