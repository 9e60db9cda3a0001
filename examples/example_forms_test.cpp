// Every input form of the shipped examples, opened on the example and confirmed without an
// edit, leaves every file of the project as it was: qorvi's nine steps and its end of input on
// every example, dalmetorn's four steps on every prestressed one. Every way out of dalmetorn's
// forms, after a walk without an edit, leaves every file as it was too; after an edit it takes
// the edit or asks first; after a refusal it writes nothing. The trace files a.dat and p.dat,
// rewritten at every start, are left out of the comparison.
//
// Every window of qorvi is also left by its other ways out: walked without an edit and closed
// (or, beside the step menu, left open at 结束), nothing changes; an edit left by them is asked
// about, never dropped silently; a refused text followed by the button that goes on writes
// nothing. Every number box of qorvi's windows refuses malformed numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "examples/example_folder.h"
#include "runtime/files/files.h"
#include "runtime/forms/drop_edits.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/chars.h"
#include "runtime/text/codepage.h"

namespace {

// Every file of the example's folder in the program folder by its name, with its bytes; the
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
        out[name] = bytes;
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

// The time each file of the example's folder was last written, by name; the trace files left out.
std::map<std::string, std::filesystem::file_time_type> write_times(const process::testing::ProgramFolder& program) {
    std::map<std::string, std::filesystem::file_time_type> out;
    for (const auto& entry : std::filesystem::directory_iterator(program / "EXAMPLE")) {
        const std::string name = entry.path().filename().string();
        if (name != "a.dat" && name != "p.dat") out[text::ascii_upper(name)] = entry.last_write_time();
    }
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
    bool bar_zones = false;              // vertical prestressing bars laid out in zones
    int deck_forces = 0;                 // the permanent point forces on the deck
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
    {"WK", "Command8", 1, 9, kArcBox, "2222", 8, 2, {2, 8}, true},
    {"F03", "Command6", 1, 11, kBox, "2222", 3, 2, {2, 3}},
    {"CU01", "Command8", 5, 11, kBox, "2222", 3, 2, {2, 3}, false, 2},
    {"A01", "Command7", 5, 11, kBox, "2322", 3, 1, {}, true},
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

// The walk's messages: each support with bearings confirmed, then the files saved.
std::vector<std::string> pier_walk_messages(const Layout& e) {
    std::vector<std::string> shown;
    for (size_t k = 0; k < e.bearings.size(); ++k)
        if (e.bearings[k] <= '2') shown.push_back("MSGBOX qorvi | 墩台 " + std::to_string(k + 1) + " 的支座数据已确定");
    shown.push_back("MSGBOX qorvi |  墩台、支座数据文件 " + e.name + ".0A9 和墩台单元文件 " + e.name + ".001 已经保存。");
    return shown;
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
    v.push_back({"piers and bearings", "qorvi", "click b_menu.Command9\n" + pier_walk(e), ".0A9", pier_walk_messages(e)});
    // The end of input leaves derived files that come out as they were untouched; the bundle it
    // ends with shows that it ran to the end.
    v.push_back({"end of input", "qorvi", "click b_menu.Command10\n", ".000"});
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
    // Girders whose tendons differ from those of the girder before are kept so: the question is
    // one of replacing their own tendons.
    std::string tendons = "click p0.Command2\n";
    std::vector<std::string> tendon_messages;
    if (e.name == "Ho1") tendon_messages.push_back("MSGBOX dalmetorn |     本桥为预制空心板梁");
    for (int g = 2; g <= e.tendon_girders; ++g) {
        if (std::find(e.unlike_girders.begin(), e.unlike_girders.end(), g) != e.unlike_girders.end()) {
            tendons += "answer no\n";
            tendon_messages.push_back("MSGBOX 替换主梁的钢索？ | 当前主梁 " + std::string(g < 10 ? " " : "") +
                                      std::to_string(g) + " 已有自己的钢索");
        }
        tendons += "click p2_cable.Command1\n";
    }
    v.push_back({"tendons", "dalmetorn", tendons + "click p2_cable.Command4\n", ".0P2", tendon_messages});
    std::string stages = "click p0.Command3\nkey P5_stage.Text2 Enter\n";
    for (int k = 1; k <= e.stage_supports; ++k) stages += k < e.stage_supports ? "click P6_pile.Command4\nclick P6_pile.Command2\n" : "click P6_pile.Command4\n";
    stages += "click P6_pile.Command3\nclick P5_stage.Command3\n";
    // The stage pier editor puts the bundle together again; the stages, as loaded, are not
    // written again.
    v.push_back({"stages and stage piers", "dalmetorn", stages, ".PRE",
                 precast(e) ? std::vector<std::string>{stage_notice} : std::vector<std::string>{}});
    v.push_back({"steel data", "dalmetorn", "click p0.Command4\nclick P9_data.Command1\nclick P9_data.Command2\n", ".0P9"});
    return v;
}

// A way out of a dalmetorn form after a walk through it: the script (opening the form
// included), the files it must change (an edit taken; none: every file stays as it was) and
// the beginnings of the message boxes it must show in order (the notices of the form, a
// refusal, the question asked before an edit is dropped).
struct Exit {
    std::string name;
    std::string script;
    std::vector<std::string> changed{};
    std::vector<std::string> messages{};
    bool untouched = false;   // not even written again as it was
};

const std::string kDropQuestion = "MSGBOX 关闭窗口 | " + std::string(forms::kDropEditsQuestion.substr(0, forms::kDropEditsQuestion.find('\r')));
const std::string kStageQuestion = "MSGBOX 关闭窗口 | 各施工、使用阶段数据已经修改，尚未保存！";
const std::string kIllegalCharacter = "MSGBOX dalmetorn |  输入数据中只有 ‘0--9";
const std::string kIllegalDay = "MSGBOX dalmetorn | 阶段末天数 输入数据中只有 ‘0--9";
const std::string kIllegalSegment = "MSGBOX dalmetorn | 挂篮所在梁段号 输入数据中只有 ‘0--9";
const std::string kIllegalTravellerLoad = "MSGBOX dalmetorn | 挂蓝前支点重(kn) 输入数据中只有 ‘0--9";
const std::string kIllegalForce = "MSGBOX dalmetorn | 钢索控制张拉力 输入数据中只有 ‘0--9";

// Every exit of every dalmetorn form of the example: walked without an edit and left by each
// way out; edited and left by each way out, the edit taken or asked about; refused and then
// the next page.
std::vector<Exit> dalmetorn_exits(const Layout& e) {
    const std::string n = e.name;
    auto changed = [&n](std::initializer_list<const char*> extensions) {
        std::vector<std::string> out;
        for (const char* ext : extensions) out.push_back(n + ext + " changed");
        std::sort(out.begin(), out.end());
        return out;
    };
    auto with = [](std::vector<std::string> notices, std::initializer_list<std::string> more) {
        notices.insert(notices.end(), more);
        return notices;
    };
    std::vector<Exit> v;

    const std::string design = "click p0.Command1\n" +
                               std::string(e.name == "A01" ? "click P11_guanlan.Command1\nclick P11_guanlan.Command2\n" : "");
    const std::string D = "P1_data.";
    v.push_back({"design data: 返回", design + "click " + D + "Command2\n", {}, {}, true});
    v.push_back({"design data: close box", design + "close P1_data\n", {}, {}, true});
    v.push_back({"design data: typed, 返回 asks", design + "text " + D + "Text6 \"7\"\nanswer yes\nclick " + D + "Command2\n", {},
                 {kDropQuestion}});
    v.push_back({"design data: entered, close box asks", design + "text " + D + "Text6 \"7\"\nkey " + D + "Text6 Enter\nanswer no\nclose P1_data\nanswer yes\nclose P1_data\n", {},
                 {kDropQuestion, kDropQuestion}});
    v.push_back({"design data: confirmed, close box", design + "text " + D + "Text6 \"7\"\nclick " + D + "Command1\nclose P1_data\n",
                 changed({".0P1", ".PRE"})});
    v.push_back({"design data: refused, 确定", design + "text " + D + "Text6 \"1e30\"\nclick " + D + "Command1\nclick " + D + "Command2\n", {},
                 {"MSGBOX dalmetorn | 单个张拉端锚具变形、钢筋回缩和接缝压缩值之和(mm) 输入的数超出范围（0 至 50）"}});

    const std::string tendons = "click p0.Command2\n";
    const std::string T = "p2_cable.";
    const std::vector<std::string> hollow =
        e.name == "Ho1" ? std::vector<std::string>{"MSGBOX dalmetorn |     本桥为预制空心板梁"} : std::vector<std::string>{};
    v.push_back({"tendons: 下一钢索, close box", tendons + "click " + T + "Command5\nclose p2_cable\n", {}, hollow, true});
    const bool unlike_2 = std::find(e.unlike_girders.begin(), e.unlike_girders.end(), 2) != e.unlike_girders.end();
    v.push_back({"tendons: 下一个主梁, close box",
                 tendons + (unlike_2 ? "answer no\n" : "") + "click " + T + "Command1\nclose p2_cable\n", {},
                 with(hollow, unlike_2 ? std::initializer_list<std::string>{"MSGBOX 替换主梁的钢索？"}
                                       : std::initializer_list<std::string>{}),
                 true});
    // The engines' tendon file is saved with the editable one; the force is in no other file.
    v.push_back({"tendons: typed force, 下一钢索", tendons + "text " + T + "Text5 \"2000\"\nclick " + T + "Command5\nclose p2_cable\n",
                 changed({".02P", ".0P2"}), hollow});
    v.push_back({"tendons: typed force, close box asks", tendons + "text " + T + "Text5 \"2000\"\nanswer yes\nclose p2_cable\n", {},
                 with(hollow, {kDropQuestion})});
    v.push_back({"tendons: refused, 下一钢索", tendons + "text " + T + "Text5 \"20x0\"\nclick " + T + "Command5\nclose p2_cable\n", {},
                 with(hollow, {kIllegalForce})});

    const std::string stages = "click p0.Command3\n";
    const std::string S = "P5_stage.";
    const std::vector<std::string> notice = precast(e) ? std::vector<std::string>{"MSGBOX dalmetorn |     对于预制 T 梁或预制空心板桥"}
                                                       : std::vector<std::string>{};
    const auto stage_files = changed({".05P", ".0P5", ".PRE"});
    v.push_back({"stages: 下一计算阶段, 返回", stages + "click " + S + "Command1\nclick " + S + "Command3\n", {}, notice});
    v.push_back({"stages: 下一计算阶段, close box", stages + "click " + S + "Command1\nclose P5_stage\n", {}, notice, true});
    v.push_back({"stage piers: close box, then the stages' close box",
                 stages + "key " + S + "Text2 Enter\nclose P6_pile\nclose P5_stage\n", {}, notice});
    v.push_back({"stages: typed day, 返回", stages + "text " + S + "Text1 \"5\"\nclick " + S + "Command3\n", stage_files, notice});
    v.push_back({"stages: typed day, 下一计算阶段, 返回",
                 stages + "text " + S + "Text1 \"5\"\nclick " + S + "Command1\nclick " + S + "Command3\n", stage_files, notice});
    v.push_back({"stages: typed day, close box asks", stages + "text " + S + "Text1 \"5\"\nanswer no\nclose P5_stage\n", {},
                 with(notice, {kStageQuestion})});
    v.push_back({"stages: typed day, close box saves", stages + "text " + S + "Text1 \"5\"\nanswer yes\nclose P5_stage\n", stage_files,
                 with(notice, {kStageQuestion})});
    // A day refused at Enter leaves the stages as loaded: 返回 writes nothing, the bundle with
    // its members as they stand included.
    v.push_back({"stages: refused day, 返回", stages + "text " + S + "Text1 \"1001\"\nkey " + S + "Text1 Enter\nclick " + S + "Command3\n",
                 {}, with(notice, {"MSGBOX dalmetorn | 任何阶段末天数，都不要大于 1000"}), true});
    // The box keeps what was refused, so the close box refuses it again and the window stays.
    v.push_back({"stages: refused, 下一计算阶段", stages + "text " + S + "Text1 \"5x\"\nclick " + S + "Command1\nclose P5_stage\n", {},
                 with(notice, {kIllegalDay, kIllegalDay})});

    // The concentrated loads of stage 1, opened by a load count typed in the stage form (the
    // examples have none): a dialog left without 确定 puts the count back, so the stage form
    // closes without a question and writes nothing; confirmed loads are saved by its 返回.
    // The refusal of "确定" with a letter in the third box: the vertical load's force, or first
    // the horizontal load's section, which the stored 0 leaves outside the girder (the letter
    // then stays in its box, and 返回 asks before it is dropped).
    const std::vector<std::string> vertical_refused = {"MSGBOX dalmetorn | 竖向力大小(Kn) 输入数据中只有 ‘0--9"};
    const std::vector<std::string> horizontal_refused = {"MSGBOX dalmetorn | 截面号 输入的数超出范围（1 至", kDropQuestion};
    for (const auto& [what, count_box, dialog, refused] : {std::tuple{"vertical loads", "Text6", "P7_Vforce", &vertical_refused},
                                                           std::tuple{"horizontal loads", "Text7", "P8_Hforce", &horizontal_refused}}) {
        const std::string L = std::string(dialog) + ".";
        const std::string open = stages + "text " + S + count_box + " \"1\"\nkey " + S + count_box + " Enter\n";
        const std::string stage_closed = "close P5_stage\n";
        const std::string w = what;
        v.push_back({w + ": 返回, the count put back", open + "click " + L + "Command2\n" + stage_closed, {}, notice});
        v.push_back({w + ": typed, 返回 asks", open + "text " + L + "Text1(0) \"5\"\nanswer yes\nclick " + L + "Command2\n" + stage_closed,
                     {}, with(notice, {kDropQuestion})});
        v.push_back({w + ": typed, close box asks", open + "text " + L + "Text1(0) \"5\"\nanswer yes\nclose " + dialog + "\n" + stage_closed,
                     {}, with(notice, {kDropQuestion})});
        v.push_back({w + ": confirmed, the stages' 返回",
                     open + "text " + L + "Text1(0) \"5\"\ntext " + L + "Text2(0) \"1\"\ntext " + L + "Text3(0) \"1\"\nclick " + L +
                         "Command1\nclick " + L + "Command2\nclick " + S + "Command3\n",
                     stage_files, notice});
        v.push_back({w + ": refused, 确定", open + "text " + L + "Text3(0) \"1x0\"\nclick " + L + "Command1\nclick " + L + "Command2\n" + stage_closed,
                     {}, [&] {
                         std::vector<std::string> messages = notice;
                         messages.insert(messages.end(), refused->begin(), refused->end());
                         return messages;
                     }()});
    }

    // The form travellers of stage 1 (an example built with travellers).
    if (e.name == "A01") {
        const std::string R = "P70_gualan.";
        const std::string travellers = stages + repeated("click " + S + "Command6\nclick " + S + "Command5\n", e.tendon_girders - 1) +
                                       "click " + S + "Command6\nclick " + S + "Command10\n";
        v.push_back({"travellers: 返回, the stages' close box", travellers + "click " + R + "Command3\nclose P5_stage\n", {}, notice, true});
        v.push_back({"travellers: close box, the stages' 返回", travellers + "close P70_gualan\nclick " + S + "Command3\n", {}, notice});
        v.push_back({"travellers: typed, 返回 asks", travellers + "text " + R + "Text2(0) \"7\"\nanswer yes\nclick " + R + "Command3\nclose P5_stage\n",
                     {}, with(notice, {kDropQuestion})});
        v.push_back({"travellers: typed, close box asks", travellers + "text " + R + "Text2(0) \"7\"\nanswer yes\nclose P70_gualan\nclose P5_stage\n",
                     {}, with(notice, {kDropQuestion})});
        v.push_back({"travellers: confirmed, the stages' close box asks",
                     travellers + "text " + R + "Text2(0) \"7\"\nclick " + R + "Command1\nclick " + R + "Command3\nanswer no\nclose P5_stage\n", {},
                     with(notice, {kStageQuestion})});
        v.push_back({"travellers: refused, 确定",
                     travellers + "text " + R + "Text2(0) \"7x\"\nclick " + R + "Command1\nclick " + R + "Command3\nclose P5_stage\n", {},
                     with(notice, {kIllegalSegment})});

        const std::string description = "click p0.Command1\n";
        const std::string N = "P11_guanlan.";
        v.push_back({"traveller description: 返回, the design data's close box", description + "click " + N + "Command2\nclose P1_data\n", {}, {}, true});
        v.push_back({"traveller description: close box, the design data's 返回", description + "close P11_guanlan\nclick " + D + "Command2\n", {}, {}, true});
        v.push_back({"traveller description: typed, 返回 asks",
                     description + "text " + N + "Text1(0) \"300\"\nanswer yes\nclick " + N + "Command2\nclose P1_data\n", {}, {kDropQuestion}});
        v.push_back({"traveller description: typed, close box asks",
                     description + "text " + N + "Text1(0) \"300\"\nanswer yes\nclose P11_guanlan\nclose P1_data\n", {}, {kDropQuestion}});
        v.push_back({"traveller description: confirmed, the design data confirmed",
                     description + "text " + N + "Text1(0) \"300\"\nclick " + N + "Command1\nclick " + N + "Command2\nclick " + D + "Command1\nclick " + D +
                         "Command2\n",
                     changed({".0P1", ".0P5", ".PRE"})});
        v.push_back({"traveller description: refused, 确定",
                     description + "text " + N + "Text1(0) \"3x0\"\nclick " + N + "Command1\nclick " + N + "Command2\nclick " + D + "Command2\n", {},
                     {kIllegalTravellerLoad}});
    }

    const std::string steel = "click p0.Command4\n";
    const std::string G = "P9_data.";
    v.push_back({"steel data: close box", steel + "close P9_data\n", {}, {}, true});
    v.push_back({"steel data: typed, close box asks", steel + "text " + G + "Text1 \"14\"\nanswer yes\nclose P9_data\n", {},
                 {kDropQuestion}});
    v.push_back({"steel data: confirmed, close box asks",
                 steel + "text " + G + "Text1 \"14\"\nclick " + G + "Command1\nanswer yes\nclose P9_data\n", {}, {kDropQuestion}});
    v.push_back({"steel data: typed after 确定, 返回 asks",
                 steel + "click " + G + "Command1\ntext " + G + "Text1 \"14\"\nanswer yes\nclick " + G + "Command2\n", {}, {kDropQuestion}});
    v.push_back({"steel data: confirmed, 返回", steel + "text " + G + "Text1 \"14\"\nclick " + G + "Command1\nclick " + G + "Command2\n",
                 changed({".0P9", ".PRE"})});
    v.push_back({"steel data: refused, 确定", steel + "text " + G + "Text1 \"10.6\"\nclick " + G + "Command1\nclose P9_data\n", {},
                 {"MSGBOX dalmetorn | 箍筋直径(mm) 此处应输入整数，请检查、修改输入： 10.6"}});
    v.push_back({"steel data: refused modulus, 确定", steel + "text " + G + "Text9 \"1e30\"\nclick " + G + "Command1\nclose P9_data\n", {},
                 {"MSGBOX dalmetorn | 预应力钢筋弹性模量(MPa) 输入的数超出范围（100000 至 300000）"}});
    // The zones of the vertical bars, opened by Enter in the zone count.
    if (e.bar_zones) {
        const std::string Z = "P91_data.";
        const std::string zones = steel + "key " + G + "Text11 Enter\n";
        v.push_back({"bar zones: 返回, the steel data's close box", zones + "click " + Z + "Command2\nclose P9_data\n", {}, {}, true});
        v.push_back({"bar zones: close box, the steel data's close box", zones + "close P91_data\nclose P9_data\n", {}, {}, true});
        v.push_back({"bar zones: typed, 返回 asks", zones + "text " + Z + "Text3(0) \".7\"\nanswer yes\nclick " + Z + "Command2\nclose P9_data\n", {},
                     {kDropQuestion}});
        v.push_back({"bar zones: typed, close box asks", zones + "text " + Z + "Text3(0) \".7\"\nanswer yes\nclose P91_data\nclose P9_data\n", {},
                     {kDropQuestion}});
        v.push_back({"bar zones: confirmed, the steel data's close box asks",
                     zones + "text " + Z + "Text3(0) \".7\"\nclick " + Z + "Command1\nclick " + Z + "Command2\nanswer yes\nclose P9_data\n", {},
                     {kDropQuestion}});
        v.push_back({"bar zones: confirmed, the steel data confirmed",
                     zones + "text " + Z + "Text3(0) \".7\"\nclick " + Z + "Command1\nclick " + Z + "Command2\nclick " + G + "Command1\nclick " + G +
                         "Command2\n",
                     changed({".0P9", ".PRE"})});
        v.push_back({"bar zones: refused, 确定",
                     zones + "text " + Z + "Text3(0) \".7x\"\nclick " + Z + "Command1\nclick " + Z + "Command2\nclose P9_data\n", {},
                     {kIllegalCharacter}, true});
    }

    // The shape dialog of the current tendon (spline or polyline, as the example's tendons were
    // entered) and the check dialog that a faulty tendon opens.
    const bool spline = e.name == "CU01" || e.name == "Ho1" || e.name == "T02" || e.name == "WK";
    const std::string shape = spline ? "p3_cable" : "p4_cable";
    const std::string P = shape + ".";
    const std::string ordinate = spline ? "Text2(0)" : "Text4";
    const std::string shown = tendons + "click " + T + "Command10\n";
    v.push_back({"tendon shape: close box, the editor's close box", shown + "close " + shape + "\nclose p2_cable\n", {}, hollow, true});
    v.push_back({spline ? "tendon shape: 确定, the editor's close box" : "tendon shape: 返回, the editor's close box",
                 shown + "click " + P + (spline ? "Command3" : "Command4") + "\nclose p2_cable\n", {}, hollow, true});
    v.push_back({"tendon shape: typed, close box asks", shown + "text " + P + ordinate + " \".77\"\nanswer yes\nclose " + shape + "\nclose p2_cable\n",
                 {}, with(hollow, {kDropQuestion})});
    v.push_back({"tendon shape: refused, 确定",
                 shown + "text " + P + ordinate + " \".7x\"\nclick " + P + (spline ? "Command3" : "Command1(0)") + "\nclose " + shape +
                     "\nclose p2_cable\n",
                 {}, with(hollow, {kIllegalCharacter})});
    v.push_back({"tendons: typed force, 上一钢索 asks",
                 tendons + "click " + T + "Command5\ntext " + T + "Text5 \"2000\"\nanswer no\nclick " + T +
                     "Command7\nanswer yes\nclose p2_cable\n",
                 {}, with(hollow, {kDropQuestion, kDropQuestion})});
    v.push_back({"tendons: typed end node, 下一钢索 asks",
                 tendons + "text " + T + "Text4(0) \"2\"\nanswer no\nclick " + T + "Command5\nanswer yes\nclose p2_cable\n", {},
                 with(hollow, {kDropQuestion, kDropQuestion})});
    if (!spline) return v;
    // End nodes in the wrong order, confirmed in the end-data frame: 下一钢索 opens the check
    // (of a spline tendon; a polyline tendon is refused as incomplete before).
    const std::string faulty =
        tendons + "text " + T + "Text4(0) \"2\"\ntext " + T + "Text4(1) \"1\"\nclick " + T + "Command2\nclick " + T + "Command5\n";
    const std::string C = "p21_cable.";
    v.push_back({"tendon check: close box, the editor's close box asks", faulty + "close p21_cable\nanswer yes\nclose p2_cable\n", {},
                 with(hollow, {kDropQuestion})});
    v.push_back({"tendon check: 确定 without a choice, then 修改该钢索",
                 faulty + "click " + C + "Command1\nclick " + C + "Option1(0)\nclick " + C + "Command1\nanswer yes\nclose p2_cable\n", {},
                 with(hollow, {"MSGBOX dalmetorn | 对于指出的钢索错误，必须作处选择处理！", kDropQuestion})});
    v.push_back({"tendon check: 删除该钢索, the editor's close box asks",
                 faulty + "click " + C + "Option1(1)\nanswer yes\nclick " + C + "Command1\nanswer yes\nclose p2_cable\n", {},
                 with(hollow, {"MSGBOX", kDropQuestion})});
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

// Runs the way out on the laid-out example: the run must end cleanly with the expected message
// boxes, and exactly the expected files may differ. The tendon file never loses a tendon.
void expect_exit(const std::string& name, const Exit& exit) {
    SCOPED_TRACE(exit.name);
    process::testing::ProgramFolder program;
    examples::lay_out_example(program, name, {".000", ".PRE"});
    const auto before = project_files(program);
    const auto times = write_times(program);
    const auto run = program.run(program.copy_program("dalmetorn"), {.script = exit.script});
    if (exit.untouched) {
        EXPECT_EQ(write_times(program), times) << run.out;
    }
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
    EXPECT_EQ(shown_messages(run.out, exit.messages), exit.messages) << run.out;
    const auto after = project_files(program);
    EXPECT_EQ(changed_files(before, after), exit.changed) << run.out;
    const std::string title = cp936::encode("号钢索形状特征");
    auto tendons = [&](const std::map<std::string, std::string>& files) {
        const auto it = files.find(name + ".02P");
        size_t count = 0;
        for (size_t at = 0; it != files.end() && (at = it->second.find(title, at)) != std::string::npos; at += title.size()) ++count;
        return count;
    };
    EXPECT_EQ(tendons(after), tendons(before));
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
    std::string page_take{};              // the button that takes the page as it opens, when not
                                          // the first of `take`
};

std::string typed(const std::string& ref, const std::string& text) { return "text " + ref + " \"" + text + "\"\n"; }

// The number of values of each list of the example's diaphragms (the gaps between girders),
// of its box webs and cells.
int diaphragm_gaps(const Layout& e) {
    const std::map<std::string, int> gaps = {{"T01", 3}, {"T02", 4}, {"Ho1", 23}, {"WK3", 3}, {"WK", 7}};
    const auto it = gaps.find(e.name);
    return it == gaps.end() ? 2 : it->second;
}
int arc_cells(const Layout& e) { return e.name == "WK" ? 7 : 3; }

std::vector<Window> qorvi_windows(const Layout& e) {
    const std::string L = "e_截面沿纵向变化规律.";
    const std::string D = "i_桥面恒载.";
    const std::string C = "c_桥梁立面.";
    const std::string H = "i0_HGB.";
    const std::string V = "j_可变荷载.";
    std::vector<Window> w;
    // The elevation walked to its support diaphragms; on to the mid-span diaphragm page.
    const std::string to_diaphragms = "click " + C + "Command4\nclick " + C + e.depth_law + "\n";
    const std::string to_question = "click " + C + "Command5\n" + repeated("click " + C + "Command1\n", 3);
    w.push_back({"elevation", "click b_menu.Command1\n", "c_桥梁立面", false, to_diaphragms + typed(C + "Text13", "4*.5"),
                 to_question + "click " + C + "Command21\n",
                 to_diaphragms + to_question + "click " + C + "Option2(0)\nclick " + C + "Command21\n" +
                     typed(C + "Text12", "1.5") + "key " + C + "Text12 Enter\nanswer no\nclick " + C + "Command17\n",
                 {}, "click " + C + "Command4\n"});
    // 返回 before the last segment keeps the stored plan: it asks before the edit is dropped.
    w.push_back({"plan", "click b_menu.Command2\n", "d_平面线型", false, typed("d_平面线型.Text1", "2"),
                 "click d_平面线型.Command3\n",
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
    else if (e.name == "PLAT")
        w.push_back({"solid slab", "click b_menu.Command4\n", "h_plat", false, typed("h_plat.Text1", "5"),
                     "click h_plat.Command4\n",
                     typed("h_plat.Text1", "4a") + "key h_plat.Text1 Enter\nanswer no\nclick h_plat.Command4\n"});
    else if (e.name == "Ho1")
        w.push_back({"hollow slab", "click b_menu.Command4\n", "h0_plat0", false, typed("h0_plat0.Text2(0)", ".3"),
                     "click h0_plat0.Command2\n",
                     typed("h0_plat0.Text2(0)", "-1") + "click h0_plat0.Command1\nanswer no\nclick h0_plat0.Command2\n"});
    else
        w.push_back({"arc-bottom box", "click b_menu.Command4\n", "fcb_box", false,
                     typed("fcb_box.Text1(11)", std::to_string(arc_cells(e) + 1) + "*.45"), "click fcb_box.Command4\n",
                     typed("fcb_box.Text1(11)", "x") + "click fcb_box.Command5\nanswer yes\nclick fcb_box.Command4\n"});
    // The first diaphragm confirmed as shown, then typed in; taken on by 下一个 and the walk to 下页.
    if (e.name != "PLAT")
        w.push_back({"diaphragms", "click b_menu.Command5\n", "i0_HGB", false,
                     "click " + H + "Command3\n" + typed(H + "Text1", std::to_string(diaphragm_gaps(e)) + "*.4"),
                     "click " + H + "Command1\n" + repeated("click " + H + "Command3\nclick " + H + "Command1\n", 2) +
                         "click " + H + "Command3\nclick " + H + "Command4\n",
                     typed(H + "Text1", "x") + "click " + H + "Command3\nanswer no\nclick " + H + "Command4\n",
                     {}, "click " + H + "Command3\n"});
    w.push_back({"dead load", "click b_menu.Command6\n", "i_桥面恒载", false, typed(D + "Text6(0)", "9"), "click " + D + "Command1\n",
                 typed(D + "Text6(15)", "C30") + "click " + D + "Command1\n" + typed(D + "Text6(15)", "61") + "click " + D +
                     "Command1\n" + typed(D + "Text6(0)", "1,5") + "click " + D + "Command1\n"});
    // The special vehicle (F03 only) and the temperature curves open before the live load window.
    const std::string T = "j_竖向温度.";
    const std::string to_curves = "click b_menu.Command7\n" + std::string(e.name == "F03" ? "click j_特种车辆.Command2\n" : "");
    if (e.name == "F03")
        w.push_back({"special vehicle", "click b_menu.Command7\n", "j_特种车辆", false, typed("j_特种车辆.Text1", "5"),
                     "click j_特种车辆.Command1\nclick j_特种车辆.Command2\n",
                     typed("j_特种车辆.Text1", "4a") + "click j_特种车辆.Command1\nclick j_特种车辆.Command2\n"});
    w.push_back({"temperature curves", to_curves, "j_竖向温度", false, typed(T + "Text4(0)", "21"),
                 "click " + T + "Command1\n",
                 typed(T + "Text4(0)", "99") + "click " + T + "Command1\nanswer no\nclose j_竖向温度\n"});
    w.push_back({"live load", live_load_open(e), "j_可变荷载", true, typed(V + "Text8", "77"), "click " + V + "Command2\n",
                 typed(V + "Text8", "6o") + "click " + V + "Command2\n"});
    w.push_back({"settlement", "click b_menu.Command8\n", "k_沉降组合", false, typed("k_沉降组合.Text2", "7")});
    w.push_back({"piers", "click b_menu.Command9\n", "L_墩台", true, typed("L_墩台.Text12", "0.5") + "click L_墩台.Command1\n",
                 pier_walk(e), typed("L_墩台.Text9", "C30") + "click L_墩台.Command4\n"});
    return w;
}

const std::string kQorviDropQuestion(forms::kDropEditsQuestion.substr(0, forms::kDropEditsQuestion.find('\r')));
const std::string kOpenWindowsQuestion = "下列输入窗口尚未关闭";

// Runs the script on the laid-out example: the run must end cleanly and change no file, nor
// write one when `unwritten` (a script that ends the input writes the bundle); gives the
// message boxes shown.
std::vector<std::string> run_changing_nothing(const std::string& name, const std::string& script, bool unwritten = true) {
    process::testing::ProgramFolder program;
    examples::lay_out_example(program, name,
                              has_prestress_bundle(name) ? std::vector<std::string>{".000", ".PRE"} : std::vector<std::string>{".000"});
    const auto before = project_files(program);
    const auto times = write_times(program);
    const auto run = program.run(program.copy_program("qorvi"), {.script = script});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
    EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{}) << run.out;
    // Not even written again with the same bytes (a bundle written again takes full paths).
    if (unwritten) {
        EXPECT_EQ(write_times(program), times) << run.out;
    }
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
        EXPECT_FALSE(asked(closed, kQorviDropQuestion)) << testing::PrintToString(closed);
        if (!w.beside_menu) continue;
        const std::vector<std::string> ended =
            run_changing_nothing(e.name, w.open + "answer no\nclick b_menu.Command10\nanswer yes\nclick b_menu.Command10\n", false);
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
        // The buttons that go on may confirm the window's other data again, as they were.
        const std::vector<std::string> shown = run_changing_nothing(e.name, w.open + w.refused_then_on, false);
        EXPECT_GT(shown.size(), w.notices.size()) << testing::PrintToString(shown);
    }
}

TEST_P(ExampleForms, ConfirmedWithoutAnEditChangeNoFile) {
    const Layout& e = GetParam();
    for (const Visit& visit : qorvi_visits(e)) expect_nothing_changed(e.name, visit);
    if (e.tendon_girders > 0)
        for (const Visit& visit : dalmetorn_visits(e)) expect_nothing_changed(e.name, visit);
}

class PrestressedExampleForms : public ::testing::TestWithParam<Layout> {};

TEST_P(PrestressedExampleForms, EveryWayOutTakesOrAsksAndARefusalWritesNothing) {
    const Layout& e = GetParam();
    for (const Exit& exit : dalmetorn_exits(e)) expect_exit(e.name, exit);
}

std::vector<Layout> prestressed_layouts() {
    std::vector<Layout> out;
    std::copy_if(kLayouts.begin(), kLayouts.end(), std::back_inserter(out), [](const Layout& e) { return e.tendon_girders > 0; });
    return out;
}

// Record `line` (from 1) of a CR LF file replaced, or the file cut after it when `cut`.
std::string with_record(const std::string& bytes, size_t line, const std::string& record, bool cut = false) {
    size_t begin = 0;
    for (size_t i = 1; i < line; ++i) begin = bytes.find("\r\n", begin) + 2;
    const size_t end = bytes.find("\r\n", begin);
    return cut ? bytes.substr(0, end + 2) : bytes.substr(0, begin) + record + bytes.substr(end);
}

// Damaged step files on T02: a count beyond the Integer range, a file cut short. Opening the
// step names the file as unusable and the program goes on; the end of input names it and
// packs nothing; no file changes.
TEST(ExamplePrestressForms, DamagedStepFilesAreNamedAndNeverPacked) {
    struct Case {
        std::string extension;
        size_t line;
        std::string record;   // empty: the file is cut after the line
        std::string script;
        std::string message;
    };
    const std::vector<Case> cases = {
        {".05P", 2, " 9999999    10    8    --- 计算阶段数", "click p0.Command3\n", "MSGBOX dalmetorn |  各施工、使用阶段数据文件 "},
        {".05P", 2, " 9999999    10    8    --- 计算阶段数", "click p0.Command5\n", "MSGBOX dalmetorn |  各施工、使用阶段数据文件 "},
        {".0P9", 2, "9999999           -- 纵向抗弯钢筋的级号", "click p0.Command4\nclose P9_data\n", "MSGBOX dalmetorn |  钢筋材料数据文件 "},
        {".0P9", 12, "", "click p0.Command5\n", "MSGBOX dalmetorn |  钢筋材料数据文件 "},
        {".0P1", 9, "", "click p0.Command1\nclose P1_data\n", "MSGBOX dalmetorn |  预应力计算基本数据文件 "},
        {".0P1", 9, "", "click p0.Command5\n", "MSGBOX dalmetorn |  预应力计算基本数据文件 "},
        {".02P", 40, "", "click p0.Command5\n", "MSGBOX dalmetorn |  预应力钢索几何数据文件 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension + " " + c.script);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, "T02", {".000", ".PRE"});
        const std::string file = "EXAMPLE/T02" + c.extension;
        program.write(file, with_record(program.read(file), c.line, cp936::encode(c.record), c.record.empty()));
        const auto before = project_files(program);
        const auto run = program.run(program.copy_program("dalmetorn"), {.script = c.script});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.message + (program / file)), std::string::npos) << run.out;
        EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{}) << run.out;
    }
}

// The stage editor on T02: the installed tendon count of girder 1 in stage 1 raised from 9 to
// 10 with its list of nine left (typed again, or as the editor offers it) is refused by every way
// on, naming both numbers, and nothing is written.
TEST(ExamplePrestressForms, ATendonCountWithoutItsListIsRefusedOnEveryWayOn) {
    const std::string S = "P5_stage.";
    const std::string raise = "click p0.Command3\ntext " + S + "Text8 \"10\"\nkey " + S + "Text8 Enter\n";
    for (const std::string& way : {"text " + S + "Text9 \"1-9\"\nclick " + S + "Command1\nclick " + S + "Command3\n",
                                   "text " + S + "Text9 \"1-9\"\nclose P5_stage\n", "key " + S + "Text9 Enter\nclose P5_stage\n"}) {
        SCOPED_TRACE(way);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, "T02", {".000", ".PRE"});
        const auto before = project_files(program);
        const auto run = program.run(program.copy_program("dalmetorn"), {.script = raise + way});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("钢索编号有 9 个，不等于"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("钢索根数 10"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("钢索号 0 不存在"), std::string::npos) << run.out;
        EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{}) << run.out;
    }
}

// Another project's tendon and stage files put into an example: T02's into F03, A01's into
// CU01. Each step that opens them, and the end of input, names the file and what does not fit
// it; nothing is adapted or written.
TEST(ExamplePrestressForms, AnotherProjectsTendonAndStageFilesAreRefused) {
    for (const auto& [from, into] : {std::pair{"T02", "F03"}, std::pair{"A01", "CU01"}}) {
        process::testing::ProgramFolder other;
        examples::lay_out_example(other, from, {".000", ".PRE"});
        const std::string tendons = "click p0.Command2\nclose p2_cable\nclick p0.Command5\n";
        const std::string stages = "click p0.Command3\nclose P5_stage\nclick p0.Command5\n";
        for (const auto& [ext, script] : {std::pair{".02P", tendons}, std::pair{".02P", stages}, std::pair{".05P", stages}}) {
            {
                SCOPED_TRACE(std::string(from) + ext + " in " + into + ": " + script);
                process::testing::ProgramFolder program;
                examples::lay_out_example(program, into, {".000", ".PRE"});
                const std::string file = "EXAMPLE/" + std::string(into) + ext;
                program.write(file, other.read("EXAMPLE/" + std::string(from) + ext));
                const auto before = project_files(program);
                const auto run = program.run(program.copy_program("dalmetorn"), {.script = script});
                EXPECT_EQ(run.status, 0) << run.out << run.err;
                EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
                const std::vector<std::string> shown = shown_messages(run.out, {});
                const size_t named = std::count_if(shown.begin(), shown.end(), [&](const std::string& m) {
                    return m.find(program / file) != std::string::npos;
                });
                EXPECT_GE(named, 2u) << run.out;
                EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{}) << run.out;
            }
        }
    }
}

// T02's stage file with the data of a stage pier no longer those of the pier file (the pier of
// node 9 made higher in the stages): the stage editor names the pier and asks before it takes the
// pier file's data. Its default reads nothing and writes nothing, and the end of input refuses
// to pack the file; yes takes the pier file's data, which 返回 saves.
TEST(ExamplePrestressForms, StagePiersThatDifferFromThePierFileAreTakenOnlyOnAYes) {
    const std::string question = "MSGBOX 墩台数据已经改变 |  阶段数据文件 ";
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, "T02", {".000", ".PRE"});
        const std::string file = "EXAMPLE/T02.05P";
        const std::string good = program.read(file);
        std::string bytes = good;
        const std::string pier = "1.4  3.0  7.0  1.0";
        ASSERT_NE(bytes.find(pier), std::string::npos);
        bytes.replace(bytes.find(pier), pier.size(), "1.4  3.0  8.0  1.0");
        program.write(file, bytes);
        const auto before = project_files(program);
        // The precast girders' notice comes first.
        const std::string script = yes ? "answer ok\nanswer yes\nclick p0.Command3\nclick P5_stage.Command3\n"
                                       : "click p0.Command3\nclose P5_stage\nclick p0.Command5\n";
        const auto run = program.run(program.copy_program("dalmetorn"), {.script = script});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
        std::vector<std::string> shown = shown_messages(run.out, {});
        ASSERT_FALSE(shown.empty()) << run.out;
        shown.erase(shown.begin());
        ASSERT_FALSE(shown.empty()) << run.out;
        EXPECT_EQ(shown[0].rfind(question + (program / file), 0), 0u) << run.out;
        EXPECT_NE(shown[0].find("节点 9 处的墩台：第 3 个数据在阶段数据中为 8 ，现为 7"), std::string::npos) << shown[0];
        if (!yes) {
            ASSERT_EQ(shown.size(), 2u) << run.out;
            EXPECT_NE(shown[1].find(program / file), std::string::npos) << shown[1];
            EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{}) << run.out;
        } else {
            EXPECT_EQ(program.read(file), good);
        }
    }
}

// T02's prestress bundle cut in half (the step files whole): the end of input writes the bundle
// of the step files and keeps the damaged one beside it, as it was, and says so.
TEST(ExamplePrestressForms, ABundleThatCannotBeReadIsKeptBesideTheNewOne) {
    process::testing::ProgramFolder program;
    examples::lay_out_example(program, "T02", {".000", ".PRE"});
    const std::string bundle = "EXAMPLE/T02.PRE";
    const auto before = project_files(program);
    const std::string half = program.read(bundle).substr(0, program.read(bundle).size() / 2);
    program.write(bundle, half);
    const auto run = program.run(program.copy_program("dalmetorn"), {.script = "click p0.Command5\n"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("T02.PRE.damaged"), std::string::npos) << run.out;
    EXPECT_EQ(program.read(bundle + ".damaged"), half);
    EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{"T02.PRE.damaged made"}) << run.out;
}

// dalmetorn's tendon and stage editors open on T02 while the structure input ends with another
// girder (the general data file rewritten): what they then save was entered on the old girder,
// and is refused, naming the rewritten file; nothing is written.
TEST(ExamplePrestressForms, AnEditorDoesNotWriteOverTheStructureInputsNewGirder) {
    struct Case {
        std::string name, open, trace, edit;
    };
    const std::vector<Case> cases = {
        {"tendons", "click p0.Command2\n", "p2_cable  m+1=",
         "text p2_cable.Text5 \"2000\"\nclick p2_cable.Command5\nanswer yes\nclose p2_cable\n"},
        {"stages", "click p0.Command3\n", "P5_stage  M=", "text P5_stage.Text1 \"95\"\nclick P5_stage.Command3\nanswer no\nclose P5_stage\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, "T02", {".000", ".PRE"});
        const std::string go = program.script_folder() + "/structure-ended";
        const std::string general = "EXAMPLE/T02.0AA";
        std::string girder = program.read(general);
        const std::string length = "4.6667";
        ASSERT_NE(girder.find(length), std::string::npos);
        girder.replace(girder.find(length), length.size(), "5.3333");
        auto before = project_files(program);
        before[text::ascii_upper("T02.0AA")] = girder;
        // The structure input ends while the editor is open: the general data file rewritten,
        // then the editor goes on.
        std::thread structure_input([&] {
            for (int i = 0; i < 3000; ++i) {
                if (std::filesystem::exists(program / "EXAMPLE/p.dat") &&
                    program.read("EXAMPLE/p.dat").find(c.trace) != std::string::npos)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            program.write(general, girder);
            std::ofstream(go).close();
        });
        const auto run = program.run(program.copy_program("dalmetorn"),
                                     {.script = c.open + "wait file " + go + " 30000\n" + c.edit});
        structure_input.join();
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("结构数据文件 " + (program / general) + " 在本次"), std::string::npos) << run.out;
        EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{}) << run.out;
    }
}

// A dalmetorn on T02 whose design data form stands open while another program saves the design
// data with another anchor set, or the steel data with another stirrup (a second dalmetorn is
// refused on a project the first holds, saving nothing: the file is written as one from outside
// the suite would, with what the second would have saved): the first's confirmation is refused,
// naming that file, and the design data file keeps the other program's values. Saved by a second
// dalmetorn before the form opens, the same data leave the first's confirmation to write.
TEST(ExamplePrestressForms, ASecondRunsSavedDataAreNotWrittenOver) {
    struct Case {
        std::string name, second, saved;  // the second run's script and the file it saves
        bool while_open;
    };
    const std::vector<Case> cases = {
        {"design data saved meanwhile", "click p0.Command1\ntext P1_data.Text6 \"6.4\"\nclick P1_data.Command1\nclick P1_data.Command2\n",
         "T02.0P1", true},
        {"steel data saved meanwhile", "click p0.Command4\ntext P9_data.Text1 \"14\"\nclick P9_data.Command1\nclick P9_data.Command2\n",
         "T02.0P9", true},
        {"steel data saved before", "click p0.Command4\ntext P9_data.Text1 \"14\"\nclick P9_data.Command1\nclick P9_data.Command2\n",
         "T02.0P9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, "T02", {".000", ".PRE"});
        const std::string steel_before = program.read("EXAMPLE/T02.0P9");
        const std::string dalmetorn = program.copy_program("dalmetorn");
        const std::string go = program.script_folder() + "/saved";
        const std::string design = "EXAMPLE/T02.0P1";
        // What the second saves, made on a copy of the example.
        process::testing::ProgramFolder elsewhere;
        examples::lay_out_example(elsewhere, "T02", {".000", ".PRE"});
        EXPECT_EQ(elsewhere.run(elsewhere.copy_program("dalmetorn"), {.script = c.second}).out.find("FAIL"), std::string::npos);
        const std::string saved_elsewhere = elsewhere.read("EXAMPLE/" + c.saved);
        auto second = [&] {
            const std::string saved_before = program.read("EXAMPLE/" + c.saved);
            const auto r = program.run(dalmetorn, {.script = c.while_open ? "" : c.second});
            EXPECT_EQ(r.out.find("FAIL"), std::string::npos) << r.out;
            if (c.while_open) {
                EXPECT_NE(r.out.find("）正在本项目上输入数据"), std::string::npos) << r.out;
                EXPECT_EQ(program.read("EXAMPLE/" + c.saved), saved_before);
                files::replace_file(program / ("EXAMPLE/" + c.saved), saved_elsewhere);
            }
            std::ofstream(go).close();
        };
        if (!c.while_open) second();
        std::thread other;
        if (c.while_open)
            other = std::thread([&] {
                // The design form has read its files when it traces the general data file's path.
                for (int i = 0; i < 3000; ++i) {
                    if (std::filesystem::exists(program / "EXAMPLE/p.dat") &&
                        program.read("EXAMPLE/p.dat").find("T02.0AA") != std::string::npos)
                        break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                second();
            });
        const auto first = program.run(dalmetorn, {.script = "click p0.Command1\nwait file " + go + " 30000\n" +
                                                             "text P1_data.Text9 \".0004\"\nclick P1_data.Command1\n"});
        if (other.joinable()) other.join();
        EXPECT_EQ(first.status, 0) << first.out << first.err;
        EXPECT_EQ(first.out.find("FAIL"), std::string::npos) << first.out;
        const std::string refusal = " 数据文件 " + (program / ("EXAMPLE/" + c.saved)) + " 在本次预应力计算基本数据输入期间已被另一程序改写";
        const std::string design_now = cp936::decode(program.read(design));
        if (c.while_open) {
            EXPECT_NE(first.out.find(refusal), std::string::npos) << first.out;
            EXPECT_EQ(design_now.find(".00040 "), std::string::npos) << design_now;
        } else {
            EXPECT_EQ(first.out.find("另一程序"), std::string::npos) << first.out;
            EXPECT_NE(design_now.find(".00040 "), std::string::npos) << design_now;
        }
        if (c.saved == "T02.0P1") {
            EXPECT_NE(design_now.find("6.40 "), std::string::npos) << design_now;
        }
        if (c.saved == "T02.0P9") {
            EXPECT_NE(cp936::decode(program.read("EXAMPLE/T02.0P9")).find("14 "), std::string::npos);
        } else {
            EXPECT_EQ(program.read("EXAMPLE/T02.0P9"), steel_before);
        }
    }
}

// One step of a walk through a window of qorvi, as a user confirming its data goes: a step that
// goes on takes the page's data, so a malformed text left in a box must be refused by it; a
// step that only opens or leaves a dialog, or picks an option, takes nothing.
struct WalkStep {
    std::string script;
    bool takes = true;
};

// A window of qorvi walked through its pages and the dialogs it opens.
struct Walk {
    std::string name;   // letters only: part of the test's name
    std::string open;
    std::vector<WalkStep> steps{};
    // The button that takes a box's data where it is not the next step of the walk that goes on
    // (a dialog left by its 返回, a frame with its own 确定), by box (without index) or by form;
    // pressed only with a malformed text in the box.
    std::map<std::string, std::string> takes_by{};
    // A confirmation button that a refused Enter switches off, Enter then confirming nothing
    // until the page is chosen again (the plan's segment pages): with it off, a text is not
    // taken at Enter.
    std::string off_after_refusal{};
    // Forms of rows alike (a row a force, each column's boxes taken by the same checks): typed
    // in the first and the last row of each column only, which keeps the run short.
    std::vector<std::string> alike_rows{};
};

void PrintTo(const Walk& w, std::ostream* out) { *out << w.name; }

std::vector<WalkStep> steps_of(const std::string& script, bool takes = true) {
    std::vector<WalkStep> out;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) out.push_back({line + "\n", takes});
    return out;
}

// Every window of qorvi walked as the example's data is confirmed without an edit (the walks of
// the visits), with the dialogs the pages open, and the pages shown only after a choice.
std::vector<Walk> qorvi_walks(const Layout& e) {
    const std::vector<std::string> names = {"elevation", "plan", "sectionlaws", "section", "diaphragms", "deadload",
                                            "liveload", "settlement", "piers"};
    std::vector<Walk> walks;
    for (const Visit& v : qorvi_visits(e)) {
        if (v.form == "end of input") continue;
        Walk walk;
        const auto name = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
            std::string letters = v.form;
            letters.erase(std::remove(letters.begin(), letters.end(), ' '), letters.end());
            return letters.rfind(n, 0) == 0;
        });
        walk.name = name == names.end() ? "window" + std::to_string(walks.size()) : *name;
        walk.open = v.script.substr(0, v.script.find('\n') + 1);
        walk.steps = steps_of(v.script.substr(walk.open.size()));
        walks.push_back(walk);
    }
    const auto named = [&](const std::string& name) -> Walk& {
        return *std::find_if(walks.begin(), walks.end(), [&](const Walk& w) { return w.name == name; });
    };
    // The section form's dialogs, each confirmed as shown and left by 返回 (the confirmation
    // shows the dialog's later frames), and its section types after the first (下一个).
    Walk& section = named("section");
    const auto dialog = [](Walk& walk, size_t at, const std::string& open, const std::vector<std::string>& confirms,
                           const std::string& leave) {
        std::vector<WalkStep> steps = {{open, false}};
        for (const std::string& c : confirms) steps.push_back({c, true});
        steps.push_back({leave, false});
        walk.steps.insert(walk.steps.begin() + static_cast<std::ptrdiff_t>(at), steps.begin(), steps.end());
    };
    // The section types after the first: as many 下一个 as the example's script confirms, and
    // two at least.
    const auto next_types = [&](const std::string& form) {
        const std::string script = files::read_file(examples::folder + e.name + ".script");
        const std::string next = "click " + form + ".Command2\n";
        int types = 1;
        for (size_t at = script.find(next); at != std::string::npos; at = script.find(next, at + 1)) ++types;
        for (int k = 1; k < std::max(types, 3); ++k) section.steps.insert(section.steps.end() - 1, {next, true});
    };
    if (e.section == kBox) {
        dialog(section, 0, "click f_BOX.Command6\n", {"click f_box1.Command3\n", "click f_box1.Command1\n"},
               "click f_box1.Command2\n");
        next_types("f_BOX");
    } else if (e.section == kArcBox) {
        dialog(section, 0, "click fcb_box.Command6\n", {"click fcb_box1.Command1\n", "click fcb_box1.Command3\n"},
               "click fcb_box1.Command2\n");
        section.takes_by["fcb_box1.Text8"] = "click fcb_box1.Command3\n";
        // A refused width list is followed by the rest of the confirmation, with the widths
        // stored before, which 下一个 then takes on: the list is taken by the confirmation.
        section.takes_by["fcb_box.Text1"] = "click fcb_box.Command5\n";
        dialog(section, 0, "click fcb_box.Command7\n", {}, "click fcb_box2.Command2\n");
        next_types("fcb_box");
    } else if (e.name == "PLAT") {
        dialog(section, 0, "click h_plat.Command6\n", {"click h_plat1.Command3\n", "click h_plat1.Command1\n"},
               "click h_plat1.Command2\n");
        section.takes_by["h_plat1.Text2"] = "click h_plat1.Command1\n";
    } else if (e.name == "Ho1") {
        dialog(section, section.steps.size() - 1, "click h0_plat01.Command6\n", {}, "click h0_plat0.Command2\n");
        section.takes_by["h0_plat0"] = "click h0_plat0.Command1\n";
    }
    named("plan").off_after_refusal = "d_平面线型.Command1";
    // The first segment's page with each of the segment kinds chosen in turn and its boxes
    // filled (circle: radius, length; circle to straight: radius, spiral, length; straight to
    // circle: spiral, radius, length; straight: length), never confirmed: the boxes of the
    // kinds the example does not use, each taken by the page's 确定 with the others sound.
    Walk kinds = {"plankinds", "click b_menu.Command2\n"};
    const std::vector<std::vector<int>> kind_boxes = {{0, 1}, {2, 3, 4}, {5, 6, 7}, {8}};
    for (size_t kind = 0; kind < kind_boxes.size(); ++kind) {
        std::string choose = "click d_平面线型.Option1(" + std::to_string(kind) + ")\n";
        for (int box : kind_boxes[kind]) choose += typed("d_平面线型.Text2(" + std::to_string(box) + ")", "100");
        kinds.steps.push_back({choose, false});
    }
    kinds.takes_by["d_平面线型"] = "click d_平面线型.Command1\n";
    kinds.off_after_refusal = "d_平面线型.Command1";
    walks.push_back(kinds);
    // The special vehicle is left by 返回, which takes nothing; its 确定 takes it.
    Walk& live = named("liveload");
    for (WalkStep& step : live.steps)
        if (step.script == "click j_特种车辆.Command2\n") step.takes = false;
    live.takes_by["j_特种车辆"] = "click j_特种车辆.Command1\n";
    // The deck's point forces: one more than a page holds is entered as their count, which
    // opens the first page of forces and, when it is left, the second; the new rows filled
    // and each page confirmed by its 确定 (which takes a box's text) and left by its 返回. The
    // example's count is then entered again (its own forces confirmed on their page once
    // more), so that the window's confirmation writes what it read.
    const std::string count = "j_可变荷载.Text12";
    const auto fill_page = [](const std::string& page, int from, int rows) {
        std::string fill;
        for (int r = from; r < rows; ++r)
            for (const auto& [column, value] : {std::pair{"Text1", "1"}, std::pair{"Text2", "0"}, std::pair{"Text3", "10"}})
                fill += typed(page + "." + column + "(" + std::to_string(r) + ")", value);
        return fill + "key " + page + ".Text3(" + std::to_string(rows - 1) + ") Enter\n";
    };
    const std::string again = typed(count, std::to_string(e.deck_forces)) + "key " + count + " Enter\n" +
                              (e.deck_forces > 0 ? "click j_集中力.Command1\nclick j_集中力.Command2\n" : "");
    const std::vector<WalkStep> forces = {
        {typed(count, "31") + "key " + count + " Enter\n" + fill_page("j_集中力", e.deck_forces, 30) +
             "click j_集中力.Command1\n",
         false},
        {"click j_集中力.Command2\n" + fill_page("j_集中力1", 0, 1) + "click j_集中力1.Command1\n", false},
        {"click j_集中力1.Command2\n" + again, false},
    };
    live.steps.insert(live.steps.end() - 1, forces.begin(), forces.end());
    live.takes_by["j_集中力"] = "click j_集中力.Command1\n";
    live.takes_by["j_集中力1"] = "click j_集中力1.Command1\n";
    live.alike_rows = {"j_集中力", "j_集中力1"};
    Walk& piers = named("piers");
    // Every support's pier page (下一个墩台, which shows the next support's data and takes
    // nothing of the page: its 确定 does) before the end of the piers.
    for (size_t k = 1; k < e.bearings.size(); ++k) piers.steps.insert(piers.steps.begin(), {"click L_墩台.Command2\n", false});
    piers.takes_by["L_墩台"] = "click L_墩台.Command1\n";
    // The bearing positions of each support with a bearing count, opened by Enter on the count
    // at the start of the support's bearings (after the pier window's 确定, then after each
    // 下一个).
    for (size_t k = e.bearings.size(); k-- > 0;) {
        if (e.bearings[k] > '2') continue;
        const std::string start = k == 0 ? "click L_墩台.Command4\n" : "click L_支座.Command2\n";
        size_t at = 0;
        for (size_t seen = 0; at < piers.steps.size(); ++at)
            if (piers.steps[at].script == start && ++seen == std::max<size_t>(k, 1)) break;
        dialog(piers, at + 1, "key L_支座.Text1 Enter\n", {}, "click L_支座1.Command2\n");
    }
    piers.takes_by["L_支座1"] = "click L_支座1.Command1\n";
    // The first support's page with each of the twelve pier shapes chosen in turn, the hollow
    // body chosen where the shape offers it (all but the V/Y column, 4, and the abutment, 11),
    // and the shape's dimensions typed (the column count and the centre distances of the
    // columns 3 and "2 2"), never confirmed: the boxes of the shapes the example does not use,
    // each taken by the page's 确定 with the others sound.
    Walk shapes = {"piershapes", "click b_menu.Command9\n"};
    const std::vector<std::vector<int>> shape_fields = {
        {1, 2, 3, 4, 7}, {1, 2, 3, 4, 7, 8}, {1, 2, 3, 4, 7, 8}, {1, 2, 3, 4, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8},
        {1, 2, 3, 4},    {1, 2, 3, 4, 7},    {1, 2, 4},          {1, 2, 4, 7},       {1, 2, 3, 4, 7},
        {1, 2, 3, 4, 7, 8}, {}};
    for (size_t shape = 0; shape < shape_fields.size(); ++shape) {
        std::string choose = "click L_墩台.Option1(" + std::to_string(shape) + ")\n";
        if (shape != 4 && shape != 11) choose += "click L_墩台.Option2(1)\n" + typed("L_墩台.Text10", "0.3");
        const bool columns = shape >= 7 && shape <= 10;
        for (int field : shape_fields[shape])
            choose += typed("L_墩台.Text" + std::to_string(field), columns && field == 1 ? "3" : "1");
        if (shape == 7 || shape == 8) choose += typed("L_墩台.Text11", "2 2");
        shapes.steps.push_back({choose, false});
    }
    shapes.takes_by["L_墩台"] = "click L_墩台.Command1\n";
    walks.push_back(shapes);
    // The mid-span diaphragm page of the elevation, shown after its question is answered 有,
    // with one diaphragm announced in the first span.
    Walk midspan = named("elevation");
    midspan.name = "elevationmidspan";
    midspan.steps.pop_back();
    midspan.steps.push_back({"click c_桥梁立面.Option2(0)\n", false});
    midspan.steps.push_back({"click c_桥梁立面.Command21\n", true});
    midspan.steps.push_back({typed("c_桥梁立面.Text12", "1") + "key c_桥梁立面.Text12 Enter\n", false});
    midspan.takes_by["c_桥梁立面.Text14"] = "click c_桥梁立面.Command16\n";
    walks.push_back(midspan);
    return walks;
}

// The forms the user can act on at each line "DUMP b_menu" of a transcript: the modal form on
// top, else every form shown beside the step menu.
std::vector<std::vector<std::string>> forms_at_markers(const std::string& out) {
    std::vector<std::vector<std::string>> at;
    std::vector<std::string> shown, modal;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::string word = line.substr(0, line.find(' '));
        const std::string rest = line.substr(std::min(line.size(), word.size() + 1));
        const std::string form = rest.substr(0, rest.find(' '));
        if (word == "SHOW") {
            if (std::find(shown.begin(), shown.end(), form) == shown.end()) shown.push_back(form);
            if (rest.size() > form.size() && rest.substr(form.size()) == " modal") modal.push_back(form);
        } else if (word == "HIDE" || word == "UNLOAD") {
            shown.erase(std::remove(shown.begin(), shown.end(), form), shown.end());
            modal.erase(std::remove(modal.begin(), modal.end(), form), modal.end());
        } else if (word == "DUMP" && form == "b_menu") {
            std::vector<std::string> usable = modal.empty() ? shown : std::vector<std::string>{modal.back()};
            usable.erase(std::remove(usable.begin(), usable.end(), "b_menu"), usable.end());
            at.push_back(usable);
        }
    }
    return at;
}

// A form's dump in a transcript, and the transcript before it since the dump before.
struct Dumped {
    std::string form;
    std::vector<std::string> lines;   // one a control
    std::string before;
};

std::vector<Dumped> dumps_of(const std::string& out) {
    std::vector<Dumped> dumps;
    std::string before;
    bool in_dump = false;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("DUMP ", 0) == 0) {
            dumps.push_back({line.substr(5, line.find(' ', 5) - 5), {}, before});
            before.clear();
            in_dump = true;
        } else if (in_dump && line.rfind(dumps.back().form + ".", 0) == 0) {
            dumps.back().lines.push_back(line);
        } else {
            in_dump = false;
            before += line + "\n";
        }
    }
    return dumps;
}

// The text of a control's dump line, and its reference.
std::string ref_of(const std::string& line) { return line.substr(0, line.find(' ')); }
std::string text_of(const std::string& line) {
    const size_t text = line.find(" Text=\"");
    if (text == std::string::npos) return "";
    return line.substr(text + 7, line.find('"', text + 7) - text - 7);
}

// The boxes of a dump that hold a number or a list of numbers, by their text. A box that holds a
// name or a title (a concrete grade, a caption) is no number box and is left out by its text.
std::vector<std::pair<std::string, std::string>> number_boxes(const Dumped& dump) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& line : dump.lines) {
        if (line.find(" TextBox ") == std::string::npos) continue;
        const std::string value = text_of(line);
        // An empty box shown on the page waits for a number as well.
        const bool shown_empty = value.empty() && line.find(" Visible=\"True\"") != std::string::npos;
        const bool number = shown_empty || (value.find_first_of("0123456789") != std::string::npos &&
                                            value.find_first_not_of("0123456789,.*-+eE ") == std::string::npos);
        if (number) out.push_back({ref_of(line), value});
    }
    return out;
}

// The lines of the dump that differ from the baseline, the box's own line left out.
std::vector<std::string> changed_lines(const Dumped& dump, const Dumped& baseline, const std::string& box) {
    std::vector<std::string> out;
    for (size_t i = 0; i < std::max(dump.lines.size(), baseline.lines.size()); ++i) {
        const std::string now = i < dump.lines.size() ? dump.lines[i] : "";
        const std::string was = i < baseline.lines.size() ? baseline.lines[i] : "";
        // A timer runs on (a frame that flashes) whatever is typed, and a sketch drawn again is
        // no value.
        const auto drawn = [&](const char* kind) {
            return now.find(kind) != std::string::npos && was.find(kind) != std::string::npos;
        };
        // Nor is a control the user never sees (hidden before and after).
        const bool unseen = drawn(" Visible=\"False\"");
        if (now != was && ref_of(now) != box && !drawn(" Timer ") && !drawn(" PictureBox ") && !unseen)
            out.push_back(was + "  ->  " + now);
    }
    return out;
}

bool unreachable(const std::string& transcript) {
    for (const char* why : {" is hidden", " is disabled", " is not shown", " is behind the modal form"})
        if (transcript.find(why) != std::string::npos) return true;
    return false;
}

// A box of a form of rows alike that stands in neither the first nor the last row of its column.
bool inner_row(const Walk& walk, const Dumped& page, const std::string& box) {
    const size_t open = box.find('(');
    if (open == std::string::npos ||
        std::find(walk.alike_rows.begin(), walk.alike_rows.end(), page.form) == walk.alike_rows.end())
        return false;
    const auto row = [](const std::string& ref) { return std::stoi(ref.substr(ref.find('(') + 1)); };
    int last = 0;
    for (const auto& [other, shown] : number_boxes(page))
        if (other.compare(0, open + 1, box, 0, open + 1) == 0) last = std::max(last, row(other));
    return row(box) != 0 && row(box) != last;
}

class QorviNumberBoxes : public ::testing::TestWithParam<std::tuple<Layout, Walk>> {};

// Every number box of every page of a window of qorvi, and of the dialogs the window opens,
// found in the forms' dumps as the example shows them: each malformed number typed in it is
// refused (a message box) at its Enter, the page as it was, or, in a box that takes its text with
// the page's data, by the button that goes on; never taken for another number. One run walks the
// window and types every malformed text into every box of each page in turn, the box's text put
// back after each.
TEST_P(QorviNumberBoxes, MalformedNumbersAreRefused) {
    const auto& [e, walk] = GetParam();
    const std::vector<std::string> malformed = {"--5", "-", ".", "e5", "*3", "1.2.3", "1e", "3*", "13 13 1.3.0"};
    process::testing::ProgramFolder program;
    examples::lay_out_example(program, e.name, has_prestress_bundle(e.name) ? std::vector<std::string>{".000", ".PRE"}
                                                                            : std::vector<std::string>{".000"});
    const std::string qorvi = program.copy_program("qorvi");
    const auto before = project_files(program);
    const auto run = [&](const std::string& script) {
        const auto r = program.run(qorvi, {.script = walk.open + script});
        EXPECT_TRUE(r.status == 0 || r.status == 1) << r.out << r.err;
        EXPECT_EQ(r.out.find("run-time error"), std::string::npos) << r.out;
        EXPECT_EQ(changed_files(before, project_files(program)), std::vector<std::string>{}) << r.out;
        return r.out;
    };
    const size_t stops = walk.steps.size() + 1;
    // The forms at each stop of the walk, then their dumps there.
    std::string marked = "dump b_menu\n";
    for (const WalkStep& step : walk.steps) marked += step.script + "dump b_menu\n";
    const std::vector<std::vector<std::string>> forms = forms_at_markers(run(marked));
    ASSERT_EQ(forms.size(), stops);
    std::string dumping;
    for (size_t i = 0; i < stops; ++i) {
        for (const std::string& f : forms[i]) dumping += "dump " + f + "\n";
        if (i < walk.steps.size()) dumping += walk.steps[i].script;
    }
    const std::vector<Dumped> dumped = dumps_of(run(dumping));
    std::vector<std::vector<Dumped>> pages(stops);
    size_t next = 0;
    for (size_t i = 0; i < stops; ++i)
        for (size_t k = 0; k < forms[i].size() && next < dumped.size(); ++k) pages[i].push_back(dumped[next++]);
    ASSERT_EQ(next, dumped.size());
    // Every malformed text typed into every box of each page, with Enter; a box that stays on
    // the pages after (the earlier panels of the elevation) is typed in where it first shows.
    struct Attempt {
        size_t stop;
        const Dumped* page;
        std::string box, shown, text;
    };
    // A box shown empty before the page has its data (the girder count comes first) is typed
    // in where it holds a number, if it ever does.
    std::vector<std::string> holding;
    for (size_t i = 0; i < stops; ++i)
        for (const Dumped& page : pages[i])
            for (const auto& [box, shown] : number_boxes(page))
                if (!shown.empty()) holding.push_back(box);
    std::vector<Attempt> attempts;
    std::vector<std::string> tested;
    std::string typing;
    for (size_t i = 0; i < stops; ++i) {
        for (const Dumped& page : pages[i])
            for (const auto& [box, shown] : number_boxes(page)) {
                if (std::find(tested.begin(), tested.end(), box) != tested.end()) continue;
                if (shown.empty() && std::find(holding.begin(), holding.end(), box) != holding.end()) continue;
                if (inner_row(walk, page, box)) continue;
                tested.push_back(box);
                for (const std::string& text : malformed) {
                    typing += typed(box, text) + "key " + box + " Enter\ndump " + page.form + "\n";
                    attempts.push_back({i, &page, box, shown, text});
                }
                typing += typed(box, shown);
            }
        if (i < walk.steps.size()) typing += walk.steps[i].script;
    }
    EXPECT_FALSE(tested.empty());
    const std::vector<Dumped> typed_dumps = dumps_of(run(typing));
    ASSERT_EQ(typed_dumps.size(), attempts.size());
    // What went wrong, a line for each text in a box.
    std::vector<std::string> faults;
    const auto fault = [&](const Attempt& t, const std::string& what, const std::vector<std::string>& changed) {
        faults.push_back(t.box + " \"" + t.text + "\": " + what +
                         (changed.empty() ? "" : " (" + std::to_string(changed.size()) + " controls changed, first " +
                                                     changed.front().substr(0, changed.front().find(' ')) + ")"));
    };
    // Texts not refused at Enter, the page unchanged: typed again and taken by the button that goes on.
    std::vector<std::pair<Attempt, std::string>> left;
    std::string box_out;
    for (size_t a = 0; a < attempts.size(); ++a) {
        const Attempt& t = attempts[a];
        if (unreachable(typed_dumps[a].before) || t.box == box_out) {
            box_out = t.box;   // a box the user cannot reach on the page (a frame not shown)
            continue;
        }
        std::vector<std::string> changed = changed_lines(typed_dumps[a], *t.page, t.box);
        bool refused = typed_dumps[a].before.find("MSGBOX") != std::string::npos;
        if (!walk.off_after_refusal.empty()) {
            const std::string off = walk.off_after_refusal + " ";
            changed.erase(std::remove_if(changed.begin(), changed.end(),
                                         [&](const std::string& c) { return c.rfind(off, 0) == 0; }),
                          changed.end());
            refused = refused || std::any_of(typed_dumps[a].lines.begin(), typed_dumps[a].lines.end(), [&](const std::string& l) {
                return l.rfind(off, 0) == 0 && l.find(" Enabled=\"False\"") != std::string::npos;
            });
        }
        if (!changed.empty()) fault(t, refused ? "refused, yet the page changed" : "taken at Enter", changed);
        if (refused || !changed.empty()) continue;
        // The button that takes the box: its own or its form's, else the next step that goes on
        // from the page.
        std::string take;
        for (const std::string& key : {t.box.substr(0, t.box.find('(')), t.page->form})
            if (take.empty() && walk.takes_by.count(key)) take = walk.takes_by.at(key);
        for (size_t j = t.stop; j < walk.steps.size() && take.empty(); ++j)
            if (walk.steps[j].takes && walk.steps[j].script.find(" " + t.page->form + ".") != std::string::npos)
                take = walk.steps[j].script;
        if (take.empty()) fault(t, "not refused at Enter, and no button goes on from the page", {});
        else left.push_back({t, take});
    }
    if (!left.empty()) {
        std::string taking;
        size_t l = 0;
        for (size_t i = 0; i < stops; ++i) {
            for (; l < left.size() && left[l].first.stop == i; ++l) {
                const Attempt& t = left[l].first;
                taking += typed(t.box, t.text) + left[l].second + "dump " + t.page->form + "\n" + typed(t.box, t.shown);
            }
            if (i < walk.steps.size()) taking += walk.steps[i].script;
        }
        const std::vector<Dumped> taken = dumps_of(run(taking));
        ASSERT_EQ(taken.size(), left.size());
        for (size_t a = 0; a < left.size(); ++a) {
            const Attempt& t = left[a].first;
            const std::vector<std::string> changed = changed_lines(taken[a], *t.page, t.box);
            const bool refused = taken[a].before.find("MSGBOX") != std::string::npos;
            if (!refused || !changed.empty())
                fault(t, (refused ? "refused by " : "taken by ") + left[a].second.substr(0, left[a].second.size() - 1), changed);
        }
    }
    std::string listed;
    for (const std::string& f : faults) listed += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " malformed texts not refused in " << tested.size() << " boxes:" << listed;
}

std::vector<std::tuple<Layout, Walk>> qorvi_window_walks() {
    std::vector<std::tuple<Layout, Walk>> out;
    for (const Layout& e : kLayouts)
        for (const Walk& w : qorvi_walks(e)) out.push_back({e, w});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Examples, QorviNumberBoxes, ::testing::ValuesIn(qorvi_window_walks()),
                         [](const ::testing::TestParamInfo<std::tuple<Layout, Walk>>& info) {
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(Examples, ExampleForms, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Examples, PrestressedExampleForms, ::testing::ValuesIn(prestressed_layouts()),
                         [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

}  // namespace
