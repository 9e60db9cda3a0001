// qorvi on the shipped examples with step files that cannot be used: a damaged file, or one
// written for another girder line, stops the end of input before it writes anything and is
// named with the step to enter again; the forms that read such files say what is wrong with
// them and delete nothing; the settlement and plan forms take what the user confirms.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <string>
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
// and the "确定" beside the box do, without calling the cases missing; a count with a letter is
// refused and the file stays.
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
