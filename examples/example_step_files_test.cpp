// qorvi on the shipped examples with step files that cannot be used: a damaged file, or one
// written for another girder line, stops the end of input before it writes anything and is
// named with the step to enter again; the form of every step, opened, walked and closed on a
// damaged file, ends nothing and writes nothing, and names the files it reads; the forms that read such files say what is wrong with
// them and delete nothing; the settlement and plan forms take what the user confirms. A bundle
// the launcher cannot split is refused whole, and the end of input keeps its bytes beside the
// bundle it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "examples/example_folder.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/codepage.h"

namespace {

namespace fs = std::filesystem;

// An example laid out in a scratch program folder, as the launcher leaves it, with qorvi.
class Example {
public:
    explicit Example(const std::string& name) : name_(name) {
        examples::lay_out_example(program_, name, {".000"});
        qorvi_ = program_.copy_program("qorvi");
    }
    std::string path(const std::string& ext) const { return program_ / ("EXAMPLE/" + name_ + ext); }
    std::string file(const std::string& ext) const { return files::read_file(path(ext)); }
    void put(const std::string& ext, const std::string& bytes) const { program_.write("EXAMPLE/" + name_ + ext, bytes); }
    // The file cut to the part before `at` (an offset, or the first place of a text).
    void cut(const std::string& ext, size_t at) const { put(ext, file(ext).substr(0, at)); }
    // Every file of the project but the trace file, by name, with the time it was last written
    // (a file written again with the same bytes has been written all the same).
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files_now() const {
        std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
        for (const auto& entry : fs::directory_iterator(program_ / "EXAMPLE"))
            if (entry.path().filename() != "a.dat")
                out[entry.path().filename().string()] = {files::read_file(entry.path().string()), entry.last_write_time()};
        return out;
    }
    // Runs qorvi with the script; the transcript.
    std::string run(const std::string& script) const {
        const auto r = program_.run(qorvi_, {.script = script});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(r.out.find("FAIL"), std::string::npos) << r.out;
        return r.out;
    }

private:
    std::string name_;
    process::testing::ProgramFolder program_;
    std::string qorvi_;
};

// The message boxes of a transcript.
std::vector<std::string> messages(const std::string& transcript) {
    std::vector<std::string> shown;
    for (size_t at = transcript.find("MSGBOX "); at != std::string::npos; at = transcript.find("MSGBOX ", at + 1))
        shown.push_back(transcript.substr(at, transcript.find('\n', at) - at));
    return shown;
}

std::string decoded(const std::string& bytes) { return cp936::decode(bytes); }

// The end of input on a project with one step file that cannot be used: one message, which
// names what is wrong and the step to enter again, and no file of the project changed (no
// temporary file left either).
TEST(ExampleEndOfInput, RefusesBeforeItWritesAnything) {
    const std::string elevation_step = "请点击 [ 输入上部结构立面 ] 重新输入！";
    const std::string plan_step = "请点击 [ 输入上部结构平面 ] 重新输入！";
    const std::string section_step = "请点击 [ 确定截面尺寸 ] 重新输入！";
    struct Case {
        std::string name, example;
        std::function<void(const Example&)> spoil;
        std::vector<std::string> told;  // parts of the message
    };
    auto half = [](const std::string& ext) { return [ext](const Example& e) { e.cut(ext, e.file(ext).size() / 2); }; };
    const std::vector<Case> cases = {
        {"outline file cut in half", "PLAT", half(".002"), {"PLAT.002 不完整或已损坏", section_step}},
        {"elevation file cut inside the depth list", "PLAT",
         [](const Example& e) { e.cut(".0A1", e.file(".0A1").find("(HH_M(i)") + 200); },
         {"PLAT.0A1 不完整或已损坏", elevation_step}},
        {"elevation file with a depth law its form does not offer", "PLAT",
         [](const Example& e) {
             std::string text = e.file(".0A1");
             text.replace(text.find("botton\r\n 0 ") + 8, 3, " 3 ");
             e.put(".0A1", text);
         },
         {"PLAT.0A1 不完整或已损坏", "梁底形状 3 不在 0 至 2 之间", elevation_step}},
        {"solid-slab parameters cut in half", "PLAT", half(".0A4"), {"PLAT.0A4 不完整或已损坏", section_step}},
        {"box parameters cut in half", "CU01", half(".0A4"), {"CU01.0A4 不完整或已损坏", section_step}},
        {"section law progress cut in half", "PLAT", half(".03A"),
         {"PLAT.03A 不完整或已损坏", "请点击 [ 输入截面沿纵向变化规律 ] 重新输入！"}},
        {"plan segments cut in half", "PLAT", half(".0A2"), {"PLAT.0A2 不完整或已损坏", plan_step}},
        {"pier element file cut in half", "PLAT", half(".001"),
         {"PLAT.001 不完整或已损坏", "请点击 [ 输入墩台支座数据 ] 重新输入！"}},
        {"the spans of the girder 22 50 22, the plan of 84 m", "CU01",
         [](const Example& e) {
             std::string text = decoded(e.file(".0A1"));
             for (const auto& [was, now] : {std::pair<std::string, std::string>{"22.0000  40.0000  22.0000", "22.0000  50.0000  22.0000"},
                                            {"6.3000", "7.9667"}})
                 for (size_t at; (at = text.find(was)) != std::string::npos;) text.replace(at, was.size(), now);
             // The depths at the 95 whole-metre points of the 94 m girder, as its form writes them.
             const size_t list = text.find("\n", text.find("(HH_M(i)")) + 1;
             std::string depths;
             for (int i = 1; i <= 95; ++i) depths += std::string("2.2000  ") + (i % 10 == 0 || i == 95 ? "\r\n" : "");
             text.replace(list, text.find("END0A1") - list, depths);
             text.replace(text.find(" 85 \r\n(HH_M"), 4, " 95 ");
             e.put(".0A1", cp936::encode(text));
         },
         {"平面线型数据的曲线段总长84.0000 米，而桥梁现长94.0000 米。", plan_step}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Example e(c.example);
        c.spoil(e);
        const auto before = e.files_now();
        const std::vector<std::string> shown = messages(e.run("click b_menu.Command10\nexpect b_menu.Visible \"True\"\n"));
        EXPECT_EQ(e.files_now(), before);
        EXPECT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
        std::string all;
        for (const std::string& message : shown) all += message + "\n";
        for (const std::string& part : c.told) EXPECT_NE(all.find(part), std::string::npos) << all;
    }
}

// A structure input that saves the dead load with the girder's unit weight changed to 25 kN/m3.
const std::string kSecondDeadLoad =
    "click b_menu.Command6\ntext i_桥面恒载.Text6(14) \"25\"\nclick i_桥面恒载.Command1\n";

// A structure input whose plan window stands open while another program saves the dead load with
// another girder unit weight (a second structure input is refused on a project the first holds:
// the file is written as one from outside the suite would) saves nothing: its message names the
// dead load file, and the plan file stays as it was. A dead load saved by a second structure
// input before the plan window opens leaves the plan saved as usual.
TEST(ExampleTwoStructureInputs, AStaleWindowSavesNothing) {
    // The dead load the second structure input saves, made on a copy of the example.
    process::testing::ProgramFolder elsewhere;
    examples::lay_out_example(elsewhere, "PLAT", {".000"});
    EXPECT_EQ(elsewhere.run(elsewhere.copy_program("qorvi"), {.script = kSecondDeadLoad}).out.find("FAIL"), std::string::npos);
    const std::string saved_elsewhere = elsewhere.read("EXAMPLE/PLAT.0A6");
    for (const bool while_open : {true, false}) {
        SCOPED_TRACE(while_open ? "saved while the plan window is open" : "saved before it opens");
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, "PLAT", {".000"});
        const std::string qorvi = program.copy_program("qorvi");
        const std::string go = program.script_folder() + "/dead-load-saved";
        const std::string plan = "EXAMPLE/PLAT.0A2", dead_load = "EXAMPLE/PLAT.0A6";
        const std::string dead_load_before = program.read(dead_load);
        // Before the plan window opens, a second structure input saves it; while it is open, the
        // second is refused, saving nothing, and the file is written from outside.
        auto second_input = [&] {
            const auto r = program.run(qorvi, {.script = while_open ? "" : kSecondDeadLoad});
            EXPECT_EQ(r.out.find("FAIL"), std::string::npos) << r.out;
            if (while_open) {
                EXPECT_NE(r.out.find("）正在本项目上输入数据"), std::string::npos) << r.out;
                EXPECT_EQ(program.read(dead_load), dead_load_before);
                files::replace_file(program / dead_load, saved_elsewhere);
            }
            std::ofstream(go).close();
        };
        if (!while_open) second_input();
        const std::string plan_before = program.read(plan);
        std::thread other;
        if (while_open)
            other = std::thread([&] {
                // The plan window has opened when its name is in the trace.
                for (int i = 0; i < 3000; ++i) {
                    if (fs::exists(program / "EXAMPLE/a.dat") &&
                        decoded(program.read("EXAMPLE/a.dat")).find("d_平面线型.Form") != std::string::npos)
                        break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                second_input();
            });
        const auto first = program.run(qorvi, {.script = "click b_menu.Command2\nwait file " + go + " 30000\n" +
                                                         "click d_平面线型.Command1\nclick d_平面线型.Command3\n"});
        if (other.joinable()) other.join();
        EXPECT_EQ(first.out.find("FAIL"), std::string::npos) << first.out;
        EXPECT_NE(program.read(dead_load), dead_load_before);
        std::string all;
        for (const std::string& message : messages(first.out)) all += message + "\n";
        if (while_open) {
            EXPECT_NE(all.find((program / dead_load) + " 在本窗口打开之后已被另一程序改写"), std::string::npos) << first.out;
            EXPECT_EQ(program.read(plan), plan_before);
        } else {
            EXPECT_EQ(all.find("另一程序"), std::string::npos) << first.out;
            EXPECT_FALSE(program.read(plan).empty());
        }
    }
}

// A truncated elevation file is reported when the elevation form opens, as other damage is.
TEST(ExampleElevation, ATruncatedFileIsReportedWhenTheFormOpens) {
    const Example e("PLAT");
    e.cut(".0A1", e.file(".0A1").find("(HH_M(i)") + 200);
    const std::vector<std::string> shown = messages(e.run("click b_menu.Command1\n"));
    ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
    EXPECT_NE(shown[0].find("PLAT.0A1 的数据不完整或有误"), std::string::npos) << shown[0];
}

// A damaged diaphragm file: the form says it is damaged and, closed without saving, leaves it.
TEST(ExampleDiaphragms, ADamagedFileStaysUntilTheFormSaves) {
    const Example e("CU01");
    e.cut(".0A5", e.file(".0A5").size() / 2);
    const std::string damaged = e.file(".0A5");
    const std::vector<std::string> shown = messages(e.run("click b_menu.Command5\nclose i0_HGB\n"));
    ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
    EXPECT_NE(shown[0].find("CU01.0A5 不完整或已损坏"), std::string::npos) << shown[0];
    EXPECT_EQ(shown[0].find("不符"), std::string::npos) << shown[0];
    EXPECT_EQ(e.file(".0A5"), damaged);
}

// The count of settlement cases: a count of 0 confirmed below the rows stores no case, as "返回"
// and the "确定" beside the box do, without calling the cases missing; a lower count drops the
// cases above it only on a yes; a count with a letter is refused and the file stays.
TEST(ExampleSettlements, TheCountInTheBoxIsWhatIsConfirmed) {
    const std::string open = "click b_menu.Command8\n";
    {
        const Example e("PLAT");
        const std::vector<std::string> shown =
            messages(e.run(open + "text k_沉降组合.Text2 \"0\"\nanswer yes\nclick k_沉降组合.Command1\n"
                                  "expect b_menu.Command9.Enabled \"True\"\n"));
        // The stored cases go only on the user's yes.
        ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
        EXPECT_NE(shown[0].find("组合数改为0 将删除"), std::string::npos) << shown[0];
        const std::string counts = " 3 " + std::string(11, ' ') + " 0 " + std::string(11, ' ') + "           ----跨数，沉降组合数";
        EXPECT_EQ(decoded(e.file(".0A8")), "沉降组合\r\n" + counts + "\r\n");
    }
    {
        // Two cases lowered to one: case 2 goes only on a yes (answered no, then yes).
        const Example e("PLAT");
        const std::string stored = e.file(".0A8");
        const std::vector<std::string> shown =
            messages(e.run(open + "text k_沉降组合.Text2 \"1\"\nanswer no\nkey k_沉降组合.Text2 Enter\nexpect k_沉降组合.Text2.Text \"2\"\n"
                                  "close k_沉降组合\n"));
        // The close box then asks before it drops the count typed.
        ASSERT_EQ(shown.size(), 2u) << testing::PrintToString(shown);
        EXPECT_NE(shown[1].find("尚未确定、保存"), std::string::npos) << shown[1];
        EXPECT_NE(shown[0].find("已输入2 种沉降情况，组合数改为1 将删除第2 种情况的数据"), std::string::npos) << shown[0];
        EXPECT_EQ(e.file(".0A8"), stored);
        const std::vector<std::string> taken = messages(
            e.run(open + "text k_沉降组合.Text2 \"1\"\nanswer yes\nkey k_沉降组合.Text2 Enter\nclick k_沉降组合.Command1\nclick k_沉降组合.Command2\nexpect b_menu.Command9.Enabled \"True\"\n"));
        ASSERT_EQ(taken.size(), 1u) << testing::PrintToString(taken);
        EXPECT_NE(decoded(e.file(".0A8")).find(" 1 " + std::string(11, ' ') + "           ----跨数，沉降组合数"), std::string::npos)
            << decoded(e.file(".0A8"));
    }
    const Example e("PLAT");
    const std::string stored = e.file(".0A8");
    const std::vector<std::string> shown = messages(
        e.run(open + "text k_沉降组合.Text2 \"2a\"\nkey k_沉降组合.Text2 Enter\nclick k_沉降组合.Command3\n"
                     "expect k_沉降组合.Text1(0).Visible \"False\"\nclose k_沉降组合\n"));
    // Both refusals name the letter; the close box then asks before it drops the typed count.
    ASSERT_EQ(shown.size(), 3u) << testing::PrintToString(shown);
    EXPECT_NE(shown[0].find(" a (ASCII= 97) 是非法字符"), std::string::npos) << shown[0];
    EXPECT_NE(shown[2].find("尚未确定、保存"), std::string::npos) << shown[2];
    EXPECT_EQ(e.file(".0A8"), stored);
}

// A plan that falls short of the bridge: the last segment corrected and confirmed by Enter, as
// the message offers, replaces the short one and completes the plan.
TEST(ExamplePlan, TheCorrectedLastSegmentReplacesTheShortOne) {
    const Example e("PLAT");
    const std::string stored = e.file(".0A2");
    const std::string page = "d_平面线型.";
    const std::vector<std::string> shown = messages(
        e.run("click b_menu.Command2\nclick " + page + "Option1(3)\ntext " + page + "Text2(8) \"30\"\nkey " + page +
              "Text2(8) Enter\nexpect " + page + "Command1.Enabled \"True\"\ntext " + page + "Text2(8) \"39\"\nkey " +
              page + "Text2(8) Enter\nexpect " + page + "Command1.Enabled \"False\"\nclick " + page + "Command3\n"));
    ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
    EXPECT_NE(shown[0].find("小于各单元长度之和39.0000"), std::string::npos) << shown[0];
    EXPECT_EQ(e.file(".0A2"), stored);
}

}  // namespace

namespace {

// Damaged copies of a step file (CR LF records of code page 936), each as an adversarial tester
// makes them; empty when the mode does not apply to the file (nothing to turn to UTF-8).
std::vector<std::string> records_of(const std::string& bytes) {
    std::vector<std::string> out;
    size_t begin = 0;
    for (size_t at; (at = bytes.find("\r\n", begin)) != std::string::npos; begin = at + 2) out.push_back(bytes.substr(begin, at - begin));
    if (begin < bytes.size()) out.push_back(bytes.substr(begin));
    return out;
}
std::string joined(const std::vector<std::string>& records) {
    std::string out;
    for (const std::string& r : records) out += r + "\r\n";
    return out;
}
// The first record that begins with a whole number, that number replaced by what `count` makes
// of it.
std::string count_replaced(const std::string& bytes, const std::function<std::string(const std::string&)>& count) {
    std::vector<std::string> records = records_of(bytes);
    for (std::string& r : records) {
        const size_t begin = r.find_first_not_of(' ');
        if (begin == std::string::npos || !std::isdigit(static_cast<unsigned char>(r[begin]))) continue;
        size_t end = begin;
        while (end < r.size() && std::isdigit(static_cast<unsigned char>(r[end]))) ++end;
        if (end < r.size() && r[end] != ' ' && r[end] != ',') continue;
        r.replace(begin, end - begin, count(r.substr(begin, end - begin)));
        return joined(records);
    }
    return "";
}

// The first record of numbers only that holds a value with a point, that value replaced.
std::string value_replaced(const std::string& bytes, const std::string& value) {
    std::vector<std::string> records = records_of(bytes);
    for (std::string& r : records) {
        size_t first_value = std::string::npos, end = 0;
        bool numbers_only = r.find_first_not_of(' ') != std::string::npos;
        for (size_t at = r.find_first_not_of(' '); at != std::string::npos && numbers_only; at = r.find_first_not_of(' ', end)) {
            end = std::min(r.find(' ', at), r.size());
            const std::string token = r.substr(at, end - at);
            char* stop = nullptr;
            std::strtod(token.c_str(), &stop);
            numbers_only = *stop == '\0';
            if (first_value == std::string::npos && token.find('.') != std::string::npos) first_value = at;
        }
        if (!numbers_only || first_value == std::string::npos) continue;
        r.replace(first_value, std::min(r.find(' ', first_value), r.size()) - first_value, value);
        return joined(records);
    }
    return "";
}

struct Damage {
    std::string mode;
    std::function<std::string(const std::string&)> spoil;
};

const std::vector<Damage> kDamages = {
    {"half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
    {"dropped record",
     [](const std::string& b) {
         std::vector<std::string> r = records_of(b);
         if (r.size() < 3) return std::string();
         r.erase(r.begin() + static_cast<std::ptrdiff_t>(r.size() / 2));
         return joined(r);
     }},
    {"huge count", [](const std::string& b) { return count_replaced(b, [](const std::string&) { return "9999999"; }); }},
    {"negative count", [](const std::string& b) { return count_replaced(b, [](const std::string&) { return "-3"; }); }},
    // A count is read as qorvi reads it, rounded to a whole number, so the fraction
    // is one whose whole number is not the count it replaces: 3.4, or 4.4 in place of a 3 (which
    // 3.4 would leave as it was).
    {"fraction in a count",
     [](const std::string& b) { return count_replaced(b, [](const std::string& n) { return n == "3" ? "4.4" : "3.4"; }); }},
    {"text in a number", [](const std::string& b) { return value_replaced(b, "2.0q00"); }},
    {"value out of range", [](const std::string& b) { return value_replaced(b, "-9999999"); }},
    {"bad GBK", [](const std::string& b) { return b.substr(0, b.find("\r\n")) + "\x81\x7F\xFF" + b.substr(b.find("\r\n")); }},
    {"UTF-8",
     [](const std::string& b) {
         const std::string utf8 = cp936::decode(b);
         return utf8 == b ? std::string() : utf8;
     }},
    {"BOM", [](const std::string& b) { return "\xEF\xBB\xBF" + b; }},
    {"NUL", [](const std::string& b) { return b.substr(0, b.find("\r\n") / 2) + std::string(1, '\0') + b.substr(b.find("\r\n") / 2); }},
    {"long line",
     [](const std::string& b) {
         std::vector<std::string> r = records_of(b);
         r.insert(r.begin() + static_cast<std::ptrdiff_t>(r.size() / 2), std::string(70000, '7'));
         return joined(r);
     }},
};

// The step files of an example that qorvi reads.
std::vector<std::string> step_files(const std::string& example) {
    std::vector<std::string> out = {".0A1", ".0A2", ".0A3", ".03A", ".0A4", ".002", ".0A6", ".0A7", ".0A8", ".0A9", ".001"};
    if (example != "PLAT") out.push_back(".0A5");
    if (example == "Ho1") out.push_back(".004");
    if (example == "WK" || example == "CU01") out.push_back(".04A");
    return out;
}

class DamagedStepFiles : public ::testing::TestWithParam<std::string> {};

// Every damaged-file mode of every step file: the end of input names the file in a message and
// neither changes nor writes any file.
TEST_P(DamagedStepFiles, AreNamedAndNothingIsWritten) {
    const std::string& example = GetParam();
    for (const std::string& extension : step_files(example))
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(example + extension + ", " + damage.mode);
            const Example e(example);
            const std::string spoiled = damage.spoil(e.file(extension));
            if (spoiled.empty()) continue;
            e.put(extension, spoiled);
            const auto before = e.files_now();
            const std::string ended = e.run("click b_menu.Command10\nexpect b_menu.Visible \"True\"\n");
            // By name only: a failure then prints the names, not every file's bytes.
            const auto after = e.files_now();
            std::vector<std::string> changed;
            for (const auto& [name, file] : after)
                if (!before.count(name) || before.at(name) != file) changed.push_back(name);
            for (const auto& [name, file] : before)
                if (!after.count(name)) changed.push_back(name + " removed");
            EXPECT_EQ(changed, std::vector<std::string>{});
            std::string all;
            for (const std::string& message : messages(ended)) all += message + "\n";
            EXPECT_NE(all.find(example + extension), std::string::npos) << all;
        }
}

INSTANTIATE_TEST_SUITE_P(Examples, DamagedStepFiles, ::testing::Values("PLAT", "T01", "Ho1", "WK", "CU01"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The walk of an input step as a user makes it without an edit: the step button, the buttons that
// go from page to page or from one item to the next (never the one that saves), and the close box
// of every window it opened.
struct Walk {
    int step;
    std::string script;
};

std::vector<Walk> step_walks(const std::string& example) {
    auto repeated = [](const std::string& line, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += line;
        return out;
    };
    const int supports = 4;   // every example: two abutments and two piers
    const int diaphragms = 4;  // every example with diaphragms
    const int segments = example == "CU01" ? 5 : 1;
    const int section_types = example == "CU01" ? 3 : example == "WK" ? 2 : 1;
    const std::string C = "c_桥梁立面.";
    std::string section;
    if (example == "PLAT") section = repeated("click h_plat.Command2\n", section_types - 1) + "close h_plat\n";
    else if (example == "Ho1") section = "click h0_plat0.Command2\nclose h0_plat01\n";
    else if (example == "WK") section = repeated("click fcb_box.Command2\n", section_types - 1) + "close fcb_box\n";
    else section = repeated("click f_BOX.Command2\n", section_types - 1) + "close f_BOX\n";
    std::vector<Walk> walks = {
        {1, "click b_menu.Command1\nclick " + C + "Command4\nclick " + C + "Command8\nclick " + C + "Command5\n" +
                repeated("click " + C + "Command1\n", 3) + "close c_桥梁立面\n"},
        {2, "click b_menu.Command2\n" + repeated("click d_平面线型.Command1\n", segments) + "close d_平面线型\n"},
        // Each page's 确定 keeps the laws confirmed so far (.03A): the window is only closed.
        {3, "click b_menu.Command3\nclose e_截面沿纵向变化规律\n"},
        {4, "click b_menu.Command4\n" + section},
        {6, "click b_menu.Command6\nclose i_桥面恒载\n"},
        {7, "click b_menu.Command7\nclick j_竖向温度.Command1\nclick j_竖向温度.Command2\nclose j_可变荷载\n"},
        {8, "click b_menu.Command8\nkey k_沉降组合.Text2 Enter\nclose k_沉降组合\n"},
        {9, "click b_menu.Command9\n" + repeated("click L_墩台.Command2\n", supports - 1) + "click L_墩台.Command4\n" +
                repeated("click L_支座.Command5\nclick L_支座.Command2\n", supports - 1) + "close L_支座\n"},
    };
    if (example != "PLAT")
        walks.push_back({5, "click b_menu.Command5\n" + repeated("click i0_HGB.Command3\nclick i0_HGB.Command1\n", diaphragms - 1) +
                                "close i0_HGB\n"});
    return walks;
}

// The step files the form of a step reads back (the outline file .002 and the pier element file
// .001 it only writes).
bool reads(int step, const std::string& extension) {
    static const std::map<int, std::set<std::string>> read = {
        {1, {".0A1"}}, {2, {".0A2"}}, {3, {".0A3", ".03A"}}, {4, {".0A4", ".04A", ".004"}},
        {5, {".0A5"}}, {6, {".0A6"}}, {7, {".0A7"}}, {8, {".0A8"}}, {9, {".0A9"}},
    };
    return read.at(step).count(extension) > 0;
}

// The step files the walk of a step opens, of those the example has: the section laws (.0A3),
// whose kind the step menu reads when the program starts, and what the step's form reads as it
// loads (the node and span counts of the elevation file in most of them). A file the walk never
// opens cannot change it; that is checked apart, once per step, with all of them damaged at once.
bool opens(int step, const std::string& extension) {
    static const std::map<int, std::set<std::string>> opened = {
        {1, {".0A1"}},
        {2, {".0A1", ".0A2"}},
        {3, {".0A1", ".03A"}},
        {4, {".0A1", ".0A4", ".04A", ".004"}},
        {5, {".0A1", ".0A4", ".04A", ".002", ".0A5"}},
        {6, {".0A1", ".0A6"}},
        {7, {".0A1", ".0A7"}},   // the girder length, on which the deck forces lie
        {8, {".0A1", ".0A8"}},
        {9, {".0A1", ".0A7", ".002", ".0A9"}},
    };
    return extension == ".0A3" || opened.at(step).count(extension) > 0 || reads(step, extension);
}

// The names of the files in the project folder with the time each was last written, but the
// trace file's.
std::map<std::string, fs::file_time_type> written_times(const process::testing::ProgramFolder& program) {
    std::map<std::string, fs::file_time_type> out;
    for (const auto& entry : fs::directory_iterator(program / "EXAMPLE"))
        if (entry.path().filename() != "a.dat") out[entry.path().filename().string()] = entry.last_write_time();
    return out;
}

// The files changed, written or removed between two looks at the project folder.
std::vector<std::string> changed_between(const std::map<std::string, fs::file_time_type>& before,
                                         const std::map<std::string, fs::file_time_type>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, time] : after)
        if (!before.count(name) || before.at(name) != time) changed.push_back(name);
    for (const auto& [name, time] : before)
        if (!after.count(name)) changed.push_back(name + " removed");
    return changed;
}

// The damages that turn the walk of a step aside, its script failing a line (a window that does not
// open, a button left disabled): the step, the damaged file, the examples (none: every one) and
// the damage modes (none: every one). A damaged elevation file stops every form that reads it, as
// the plan, live-load and pier files do theirs; a section-law file (.0A3) that cannot be read to
// its end stops the section, diaphragm and pier steps, and one that is no text the steps after the
// sections of a solid slab; other damages stop a form where its reader meets them. The forms of
// the section-law progress (.03A), the diaphragms (.0A5), the dead load (.0A6) and the settlements
// (.0A8) open on a damaged file with what they could read, naming it. Every other walk goes to its
// end (status 0).
struct TurnedAside {
    int step;
    std::string extension;
    std::set<std::string> examples, modes;
};

int expected_status(const std::string& example, int step, const std::string& extension, const std::string& mode) {
    static const std::vector<TurnedAside> turned_aside = {
        {1, ".0A1", {}, {}},
        {2, ".0A1", {}, {}},
        {2, ".0A2", {}, {}},
        {3, ".0A1", {}, {}},
        {4, ".004", {}, {}},
        {4, ".04A", {}, {}},
        {4, ".0A1", {}, {}},
        {4, ".0A3", {"PLAT", "Ho1"}, {"half", "dropped record", "bad GBK", "UTF-8", "BOM", "NUL", "long line"}},
        {4, ".0A3", {"WK", "CU01"}, {"half", "bad GBK", "UTF-8", "BOM", "NUL"}},
        {4, ".0A4", {"WK", "CU01"}, {}},
        {5, ".002", {"Ho1"}, {"text in a number", "value out of range", "bad GBK", "UTF-8", "BOM", "NUL"}},
        {5, ".002", {"WK", "CU01"},
         {"half", "text in a number", "value out of range", "bad GBK", "UTF-8", "BOM", "NUL"}},
        {5, ".04A", {"WK"}, {"half", "dropped record", "bad GBK", "BOM", "NUL", "long line"}},
        {5, ".0A1", {}, {}},
        {5, ".0A3", {"Ho1"}, {"half", "dropped record", "bad GBK", "UTF-8", "BOM", "NUL", "long line"}},
        {5, ".0A3", {"WK", "CU01"}, {"half", "bad GBK", "UTF-8", "BOM", "NUL"}},
        {5, ".0A4", {"Ho1"}, {}},
        {5, ".0A4", {"WK"}, {"huge count", "negative count", "fraction in a count", "bad GBK", "UTF-8", "BOM", "NUL"}},
        {5, ".0A4", {"CU01"}, {"huge count", "negative count", "fraction in a count", "bad GBK", "BOM", "NUL"}},
        {6, ".0A1", {}, {}},
        {6, ".0A3", {"PLAT"}, {"bad GBK", "UTF-8", "BOM", "NUL"}},
        {7, ".0A3", {"PLAT"}, {"bad GBK", "UTF-8", "BOM", "NUL"}},
        {7, ".0A7", {}, {}},
        {8, ".0A1", {}, {}},
        {8, ".0A3", {"PLAT"}, {"bad GBK", "UTF-8", "BOM", "NUL"}},
        {9, ".002", {"PLAT"},
         {"huge count", "negative count", "fraction in a count", "text in a number", "value out of range", "bad GBK",
          "UTF-8", "BOM", "NUL"}},
        {9, ".002", {"Ho1", "WK", "CU01"}, {"text in a number", "value out of range", "bad GBK", "UTF-8", "BOM", "NUL"}},
        {9, ".0A1", {}, {}},
        {9, ".0A3", {"PLAT", "Ho1"}, {"half", "dropped record", "bad GBK", "UTF-8", "BOM", "NUL", "long line"}},
        {9, ".0A3", {"WK", "CU01"}, {"half", "bad GBK", "UTF-8", "BOM", "NUL"}},
        {9, ".0A9", {}, {}},
    };
    for (const TurnedAside& t : turned_aside)
        if (t.step == step && t.extension == extension && (t.examples.empty() || t.examples.count(example)) &&
            (t.modes.empty() || t.modes.count(mode)))
            return 1;
    return 0;
}

class DamagedStepFilesWalked : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

// Every damaged-file mode of every step file the walk of an input step opens, with the form of
// the step opened, walked and closed: no run-time error or crash, no file changed or written, and
// the step whose form reads the file names it. The step files it does not open, all damaged at
// once, leave the walk as it goes on the intact example and are neither changed nor written.
TEST_P(DamagedStepFilesWalked, AreNamedAndNothingIsWritten) {
    const auto& [example, step] = GetParam();
    std::string walk;
    for (const Walk& w : step_walks(example))
        if (w.step == step) walk = w.script;
    if (walk.empty()) GTEST_SKIP() << example << " has no step " << step;
    for (const std::string& extension : step_files(example)) {
        if (!opens(step, extension)) continue;
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(example + extension + ", " + damage.mode);
            process::testing::ProgramFolder program;
            examples::lay_out_example(program, example, {".000"});
            const std::string path = "EXAMPLE/" + example + extension;
            const std::string spoiled = damage.spoil(program.read(path));
            if (spoiled.empty()) continue;
            program.write(path, spoiled);
            const auto before = written_times(program);
            const auto run = program.run(program.copy_program("qorvi"), {.script = walk});
            EXPECT_EQ(run.status, expected_status(example, step, extension, damage.mode)) << run.out << run.err;
            EXPECT_EQ(run.out.find("run-time error"), std::string::npos) << run.out;
            EXPECT_EQ(changed_between(before, written_times(program)), std::vector<std::string>{}) << run.out;
            if (!reads(step, extension)) continue;
            std::string all;
            for (const std::string& message : messages(run.out)) all += message + "\n";
            EXPECT_NE(all.find(example + extension), std::string::npos) << run.out;
        }
    }
    SCOPED_TRACE(example + ", step files the walk does not open, cut in half");
    process::testing::ProgramFolder program;
    examples::lay_out_example(program, example, {".000"});
    const std::string qorvi = program.copy_program("qorvi");
    const auto intact = program.run(qorvi, {.script = walk});
    EXPECT_EQ(intact.status, 0) << intact.out << intact.err;
    std::vector<std::string> damaged;
    for (const std::string& extension : step_files(example)) {
        if (opens(step, extension)) continue;
        const std::string path = "EXAMPLE/" + example + extension;
        program.write(path, kDamages.front().spoil(program.read(path)));
        damaged.push_back(extension);
    }
    ASSERT_FALSE(damaged.empty());
    const auto before = written_times(program);
    const auto run = program.run(qorvi, {.script = walk});
    EXPECT_EQ(run.status, intact.status) << run.out << run.err;
    EXPECT_EQ(run.out, intact.out) << testing::PrintToString(damaged);
    EXPECT_EQ(changed_between(before, written_times(program)), std::vector<std::string>{}) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Examples, DamagedStepFilesWalked,
                         ::testing::Combine(::testing::Values("PLAT", "Ho1", "WK", "CU01"), ::testing::Range(1, 10)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, int>>& info) {
                             return std::get<0>(info.param) + "_step" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace

namespace {

// The names of the files in the example's folder.
std::vector<std::string> names_in(const process::testing::ProgramFolder& program) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(program / "EXAMPLE")) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Record `n` (from 0) of a CR LF text removed, or bytes put in after its first blank.
std::string without_record(const std::string& bytes, size_t n) {
    std::vector<std::string> records = records_of(bytes);
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(n));
    return joined(records);
}
size_t record_index(const std::string& bytes, const std::string& begins) {
    const std::vector<std::string> records = records_of(bytes);
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].find(begins) != std::string::npos) return i;
    return records.size();
}

// A bundle the launcher cannot split: cut in half, a member without one record, bytes that are no
// text. Confirming the project in the start window refuses it with a message and writes no member
// of it; the structure input then says the data are incomplete, and its end of input, answered
// by default, keeps the damaged bundle beside the one it writes.
TEST(ExampleBundleSplit, ADamagedBundleIsRefusedAndItsBytesAreKept) {
    struct Case {
        std::string name, example, bundle;
        std::function<std::string(const std::string&)> spoil;
        std::string told;
    };
    const std::vector<Case> cases = {
        {"structure bundle cut in half", "PLAT", ".000", [](const std::string& b) { return b.substr(0, b.size() / 2); }, "没有结束标记"},
        {"structure bundle without the path record of .0A2", "PLAT", ".000",
         [](const std::string& b) { return without_record(b, record_index(b, "PLAT.0A2")); }, "PLAT.000"},
        {"structure bundle with 0xFF bytes", "PLAT", ".000",
         [](const std::string& b) { return b.substr(0, b.size() / 3) + "\xFF\xFF" + b.substr(b.size() / 3); }, "PLAT.000"},
        {"prestress bundle without the path record of .05P", "T02", ".PRE",
         [](const std::string& b) { return without_record(b, record_index(b, "T02.05P")); }, "T02.PRE"},
        {"prestress bundle with 0xFF bytes", "T02", ".PRE",
         [](const std::string& b) { return b.substr(0, b.size() / 3) + "\xFF\xFF" + b.substr(b.size() / 3); }, "T02.PRE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        process::testing::ProgramFolder program;
        examples::lay_out_example(program, c.example, {});
        const std::string bundle = "EXAMPLE/" + c.example + c.bundle;
        const std::string spoiled = c.spoil(files::read_file(examples::folder + c.example + c.bundle));
        ASSERT_NE(spoiled, files::read_file(examples::folder + c.example + c.bundle));
        program.write(bundle, spoiled);
        const auto started = program.run(program.copy_program("VYM_6.2"), {.script = "click form1.Command5\nclick form1.Command1(0)\n"});
        EXPECT_EQ(started.status, 0) << started.out << started.err;
        const std::vector<std::string> shown = messages(started.out);
        ASSERT_FALSE(shown.empty()) << started.out;
        EXPECT_NE(shown[0].find(c.told), std::string::npos) << shown[0];
        EXPECT_EQ(names_in(program), std::vector<std::string>{c.example + c.bundle}) << started.out;
        EXPECT_EQ(program.read(bundle), spoiled);
        if (c.bundle != ".000") continue;

        const auto ended = program.run(program.copy_program("qorvi"), {.script = "click b_menu.Command10\n"});
        EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
        EXPECT_NE(ended.out.find("数据不完整"), std::string::npos) << ended.out;
        EXPECT_EQ(program.read(bundle + ".damaged"), spoiled) << ended.out;
    }
}

}  // namespace
