#include "project/project_list.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "project/naming.h"
#include "runtime/files/files.h"
#include "runtime/files/held_file.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"

namespace project {
namespace {


std::string gbk(const std::string& utf8) { return cp936::encode(utf8); }

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(ProjectList, ExamplesAreWrittenByteForByteWhenTheListIsMissing) {
    files::TempFolder prog;
    const OpenedList opened = open_project_list(prog.path() + "/");
    EXPECT_TRUE(opened.messages.empty());
    const std::string f = prog.path() + "/EXAMPLE\r\n";
    const std::string expected =
        " 9 \r\n"
        "WK\r\nWK    单箱7室下圆弧箱形截面，双悬臂，预应力梁\r\n" + f +
        "WK3\r\nWK3   单箱3室下圆弧箱形截面，无悬臂\r\n" + f +
        "F03\r\nF03   实桥：箱形截面预应力梁, 内侧支座负反力\r\n" + f +
        "CU01\r\nCU01  实桥: 箱形截面预应力梁, 内侧支座负反力\r\n" + f +
        "A01\r\nA01   示例：40+60+40m 三跨变高度预应力连续曲梁\r\n" + f +
        "T01\r\nT01   示例：现浇 T 形普通混凝土截面梁\r\n" + f +
        "T02\r\nT02   示例：预制 T 形截面预应力梁\r\n" + f +
        "PLAT\r\nPLAT  示例：实心板截面三跨等高度普通混凝土连续梁\r\n" + f +
        "Ho1\r\nHo1   示例：预应力预制预应力空心板\r\n" + f;
    EXPECT_EQ(prog.read("GuestTitle"), gbk(expected));

    // Read back: the titles with commas and a colon survive, the folder is the EXAMPLE folder.
    ASSERT_EQ(opened.list.entries.size(), 9u);
    EXPECT_EQ(opened.list.count_read, 9);
    EXPECT_EQ(opened.list.entries[0].main_name, "WK");
    EXPECT_EQ(opened.list.entries[0].title(), "单箱7室下圆弧箱形截面，双悬臂，预应力梁");
    EXPECT_EQ(opened.list.entries[3].title(), "实桥: 箱形截面预应力梁, 内侧支座负反力");
    EXPECT_EQ(opened.list.entries[8].folder, prog.path() + "/EXAMPLE");
}

TEST(ProjectList, TitleRecordPadsTheMainNameToSixColumns) {
    EXPECT_EQ(make_title_record("A", "  桥  "), "A     桥");
    EXPECT_EQ(make_title_record("ABCD", "t"), "ABCD  t");
    EXPECT_EQ(make_entry("A", "桥", "/p").title(), "桥");
}

TEST(ProjectList, MainNameIsOneToFourLettersOrDigits) {
    for (const char* good : {"A", "a01", "CU01", "9"}) EXPECT_TRUE(valid_main_name(good)) << good;
    for (const char* bad : {"", "ABCDE", "A*", "A?", "A.B", "a/b", "a\\b", "A B", "桥", "..", "-1"}) {
        EXPECT_FALSE(valid_main_name(bad)) << bad;
    }
}

TEST(ProjectList, ReadingTakesEveryRecordWhole) {
    struct Case {
        const char* what;
        std::string file;
        int32_t count_read;
        size_t entries;
        bool damaged;
    };
    const std::string entry = "A\r\nA     t, with comma\r\n/p/q\r\n";
    const std::vector<Case> cases = {
        {"plain", " 1 \r\n" + entry, 1, 1, false},
        {"LF line ends", " 1 \nA\nA     t, with comma\n/p/q\n", 1, 1, false},
        {"no final line end", " 1 \r\nA\r\nA     t, with comma\r\n/p/q", 1, 1, false},
        {"empty list", " 0 \r\n", 0, 0, false},
        {"empty file", "", 0, 0, true},
        {"count not a number", "abc\r\n" + entry, 1, 1, true},
        {"fewer entries than the count", " 3 \r\n" + entry + "B\r\nB     u\r\n", 3, 1, true},
        {"blank records after the last entry", " 1 \r\n" + entry + "\r\n  \r\n", 1, 1, false},
    };
    for (const Case& c : cases) {
        const ProjectList list = parse_project_list(c.file);
        EXPECT_EQ(list.count_read, c.count_read) << c.what;
        EXPECT_EQ(list.entries.size(), c.entries) << c.what;
        EXPECT_EQ(list.damaged, c.damaged) << c.what;
        if (!list.entries.empty()) {
            EXPECT_EQ(list.entries[0], (ProjectEntry{"A", "A     t, with comma", "/p/q"})) << c.what;
        }
    }
    // Nothing is cut at a comma or a quote and no blank is taken away: every program reads
    // the same texts (and refuses them alike, see below).
    const ProjectList whole = parse_project_list(" 2 \r\n  N1\r\nN1    t\r\n /a,b\r\n\"N2\"\r\nN2    t\r\n\"/a\" \r\n");
    ASSERT_EQ(whole.entries.size(), 2u);
    EXPECT_EQ(whole.entries[0], (ProjectEntry{"  N1", "N1    t", " /a,b"}));
    EXPECT_EQ(whole.entries[1], (ProjectEntry{"\"N2\"", "N2    t", "\"/a\" "}));
}

TEST(ProjectList, AnEntryThatCannotBeReadCostsOnlyItself) {
    const std::string bad_title = "B     \xFF\r\n";   // not code page 936
    const std::string bytes = gbk(" 3 \r\nA\r\nA     桥一\r\n/p/a\r\nB\r\n") + bad_title + gbk("/p/b\r\nC\r\nC     桥三\r\n/p/c\r\n");
    const ProjectList list = parse_project_list(bytes);
    EXPECT_TRUE(list.damaged);
    EXPECT_EQ(list.count_read, 3);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].main_name, "A");
    EXPECT_EQ(list.entries[1], (ProjectEntry{"C", "C     桥三", "/p/c"}));
    EXPECT_EQ(list.unreadable, (std::vector<UnreadableEntry>{{2, "B"}}));

    // The launcher keeps every entry that reads and says which one did not.
    files::TempFolder prog;
    prog.write("GuestTitle", bytes);
    const OpenedList opened = open_project_list(prog.path());
    ASSERT_EQ(opened.messages.size(), 1u);
    EXPECT_NE(opened.messages[0].find("第 2 个（文件主名 B）含有代码页 936 以外的字节，不能读出"), std::string::npos)
        << opened.messages[0];
    EXPECT_EQ(prog.read("GuestTitle"), gbk(" 2 \r\nA\r\nA     桥一\r\n/p/a\r\nC\r\nC     桥三\r\n/p/c\r\n"));

    // Entry 1 unreadable: no program takes entry 2 for the current project.
    prog.write("GuestTitle", gbk(" 2 \r\n") + "\xFF\xFF\r\n" + gbk("X     桥一\r\n" + prog.path() + "\r\nC\r\nC     桥三\r\n" + prog.path() + "\r\n"));
    EXPECT_EQ(current_project(prog.path()), std::nullopt);
    EXPECT_EQ(start_project(prog.path()).refusal,
              " 项目列表文件 " + (prog / "GuestTitle") + " 的第 1 个项目含有代码页 936 以外的字节，不能读出，\r\n 请先在主控程序中检查项目！");
}

TEST(ProjectList, EntriesNoProgramMayWorkOnAreRefused) {
    struct Case {
        const char* main_name;
        std::string folder;
        bool refused;
    };
    for (const Case& c : std::vector<Case>{
             {"A01", "/p/q", false},
             {"A01", "\\BRIDGE\\A01", false},     // an older Windows path from the root
             {"A01", "/", false},
             {"A01", "D:\\BRIDGE\\A01", true},    // a drive: the programs took it for different folders
             {"A01", "C:/x", true},
             {"A01", "C:", true},
             {"A01", "C:\\", true},
             // The engines' field of 80 bytes holds the folder, "/", a main name of four and
             // an extension of four: 71 bytes at most.
             {"A01", "/" + std::string(70, 'x'), false},   // 71 bytes
             {"A01", "/" + std::string(71, 'x'), true},    // 72 bytes: no room for the file names
             {"A01", "/" + std::string(79, 'x'), true},    // 80 bytes: the engines' whole field
             {"A01", "/" + std::string(80, 'x'), true},    // 81 bytes: the engines would cut it
             {"A01", "/" + repeated("桥", 35), false},     // 71 bytes in code page 936
             {"A01", "/" + repeated("桥", 36), true},      // 73 bytes
             {"*", "/p/q", true},
             {"A?", "/p/q", true},
             {"", "/p/q", true},
             {"ABCDE", "/p/q", true},
             {"A01", "", true},
             {"A01", "p/q", true},             // relative: each program would take another folder
             {"A01", "/p/q,r", true},          // older lists were read as items cut at the comma
             {"A01", "/p/\"q\"", true},
             {"A01", " /p/q", true},
             {"A01", "/p/q ", true},           // the engines drop the blank, the others keep it
             {"A01", "/p/q\r", true},
             {"A01", "/p/\tq", true},
         }) {
        const std::optional<std::string> why = entry_refusal(ProjectEntry{c.main_name, "t", c.folder});
        EXPECT_EQ(why.has_value(), c.refused) << c.main_name << " " << c.folder << ": " << why.value_or("");
    }
    EXPECT_TRUE(has_control_character("桥\r\n"));
    EXPECT_FALSE(has_control_character("实桥: 箱形截面预应力梁, 内侧支座负反力"));
}

TEST(ProjectList, AtMost199EntriesAreRead) {
    std::vector<ProjectEntry> many;
    for (int i = 0; i < 200; ++i) many.push_back(make_entry("P" + std::to_string(i), "t", "/p"));
    const ProjectList list = parse_project_list(project_list_bytes(many));
    EXPECT_EQ(list.count_read, 200);
    EXPECT_EQ(list.entries.size(), 199u);
    EXPECT_FALSE(list.damaged);
    EXPECT_EQ(list.entries.back().main_name, "P198");
}

TEST(ProjectList, DamagedListIsReportedAndRewrittenWithWhatCouldBeRead) {
    files::TempFolder prog;
    prog.write("GuestTitle", gbk(" 3 \r\nA\r\nA     桥一\r\n/p/a\r\nB\r\nB     桥二\r\n"));
    const OpenedList opened = open_project_list(prog.path() + "/");
    ASSERT_EQ(opened.messages.size(), 1u);
    EXPECT_NE(opened.messages[0].find("已经损坏"), std::string::npos);
    ASSERT_EQ(opened.list.entries.size(), 1u);
    EXPECT_EQ(opened.list.count_read, 1);
    EXPECT_EQ(prog.read("GuestTitle"), gbk(" 1 \r\nA\r\nA     桥一\r\n/p/a\r\n"));
    EXPECT_EQ(prog.read("GuestTitle.damaged"), gbk(" 3 \r\nA\r\nA     桥一\r\n/p/a\r\nB\r\nB     桥二\r\n"));

    files::TempFolder empty;
    empty.write("GuestTitle", "");
    const OpenedList from_empty = open_project_list(empty.path());
    EXPECT_EQ(from_empty.messages.size(), 1u);
    EXPECT_TRUE(from_empty.list.entries.empty());
    EXPECT_EQ(empty.read("GuestTitle"), " 0 \r\n");
}

// A count record that is damaged, missing or wrong costs no entry: the entries are read while
// their records last, the disagreement is named, the list as it was is kept beside the new one,
// and the new one holds every entry with its true count.
TEST(ProjectList, ADamagedCountLosesNoEntry) {
    const std::string entries = gbk("A\r\nA     桥一\r\n/p/a\r\nB\r\nB     桥二\r\n/p/b\r\nC\r\nC     桥三\r\n/p/c\r\n");
    struct Case { const char* what; std::string count_record; std::string said; std::string tail = ""; };
    for (const Case& c : {
             Case{"0xFF", "\xFF\r\n", "第 1 行不是记录个数"},
             Case{"a letter", " x \r\n", "第 1 行不是记录个数"},
             Case{"no count record", "", "第 1 行不是记录个数"},
             Case{"no count record, blank records at the end", "", "第 1 行不是记录个数", "\r\n \r\n"},
             Case{"a count of 1 over three entries", " 1 \r\n", "第 1 行的记录个数为 1，而列表中有 3 个记录"},
             Case{"a count of 0 over three entries", " 0 \r\n", "第 1 行的记录个数为 0，而列表中有 3 个记录"},
         }) {
        SCOPED_TRACE(c.what);
        const ProjectList list = parse_project_list(c.count_record + entries + c.tail);
        EXPECT_TRUE(list.damaged);
        ASSERT_EQ(list.entries.size(), 3u);
        EXPECT_EQ(list.entries[2], (ProjectEntry{"C", "C     桥三", "/p/c"}));

        files::TempFolder prog;
        prog.write("GuestTitle", c.count_record + entries + c.tail);
        const OpenedList opened = open_project_list(prog.path());
        ASSERT_EQ(opened.messages.size(), 1u);
        EXPECT_NE(opened.messages[0].find(prog / "GuestTitle"), std::string::npos) << opened.messages[0];
        EXPECT_NE(opened.messages[0].find(c.said), std::string::npos) << opened.messages[0];
        EXPECT_NE(opened.messages[0].find("原列表已另存为 " + (prog / "GuestTitle.damaged")), std::string::npos)
            << opened.messages[0];
        EXPECT_EQ(opened.list.entries.size(), 3u);
        EXPECT_EQ(prog.read("GuestTitle.damaged"), c.count_record + entries + c.tail);
        EXPECT_EQ(prog.read("GuestTitle"), gbk(" 3 \r\n") + entries);
        // Read again, the rewritten list is whole.
        EXPECT_TRUE(open_project_list(prog.path()).messages.empty());
    }
}

TEST(ProjectList, CurrentProjectIsEntryOne) {
    struct Case {
        const char* name;
        const char* file;    // nullptr: no list
        const char* main_name;   // "": none
    };
    for (const Case& c : std::vector<Case>{
             {"two entries", " 2 \r\nA01\r\nA01   桥一\r\n/p/a\r\nB\r\nB     桥二\r\n/p/b\r\n", "A01"},
             {"LF records", " 1\nA01\nA01   桥一\n/p/a\n", "A01"},
             {"no entry", " 0 \r\n", ""},
             {"entry cut off", " 1 \r\nA01\r\n", ""},
             {"no list", nullptr, ""},
         }) {
        files::TempFolder prog;
        if (c.file) prog.write("guesttitle", gbk(c.file));   // found without regard to case
        const std::optional<ProjectEntry> entry = current_project(prog.path());
        EXPECT_EQ(entry ? entry->main_name : "", c.main_name) << c.name;
        if (entry) {
            EXPECT_EQ(entry->title(), "桥一") << c.name;
            EXPECT_EQ(entry->folder, "/p/a") << c.name;
        }
    }
}

TEST(ProjectList, AnInputProgramStartsOnlyOnAnExistingProjectFolder) {
    files::TempFolder prog;
    const std::string list = prog / "GuestTitle";
    EXPECT_EQ(start_project(prog.path()).refusal, " 找不到项目列表文件 " + list + "，\r\n 请先在主控程序中建立或选择项目！");
    prog.write("GuestTitle", gbk(" 0 \r\n"));
    EXPECT_EQ(start_project(prog.path()).refusal, " 项目列表文件 " + list + " 中没有项目，\r\n 请先在主控程序中建立或选择项目！");
    prog.write("GuestTitle", gbk(" 1 \r\nA01\r\nA01   桥一\r\n" + prog.path() + "/gone\r\n"));
    EXPECT_EQ(start_project(prog.path()).refusal, " 项目文件夹 " + prog.path() + "/gone 不存在，\r\n 请先在主控程序中检查项目！");
    prog.write("GuestTitle", gbk(" 1 \r\n*\r\n*     桥一\r\n" + prog.path() + "\r\n"));
    EXPECT_EQ(start_project(prog.path()).refusal, " 项目列表文件 " + list +
                                                      " 的第 1 个项目不能使用：文件主名“*”不是 1 至 4 个字母或数字，\r\n 请先在主控程序中检查项目！");
    prog.write("GuestTitle", gbk(" 1 \r\nA01\r\nA01   桥一\r\n" + prog.path() + "\r\n"));
    const StartProject start = start_project(prog.path());
    EXPECT_FALSE(start.refusal);
    EXPECT_EQ(start.entry.title(), "桥一");
}

// A program starts on the project under the spelling of the main name that its input files
// have, so that it writes them under the names they have: entry 1 reads "plat".
TEST(ProjectList, AProgramStartsOnTheProjectUnderTheSpellingItsFilesHave) {
    struct Case {
        std::vector<std::string> files;
        std::string main_name, title_record;
    };
    const Case cases[] = {
        {{}, "plat", "plat  桥一"},
        {{"PLAT.000", "PLAT.0A1"}, "PLAT", "PLAT  桥一"},
        {{"Plat.pre"}, "Plat", "Plat  桥一"},
        {{"PLAT.000", "plat.0A1"}, "plat", "plat  桥一"},
        {{"PLAT.DAT", "PLATX.000"}, "plat", "plat  桥一"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.files));
        files::TempFolder prog;
        prog.write("GuestTitle", gbk(" 1 \r\nplat\r\nplat  桥一\r\n" + prog.path() + "\r\n"));
        for (const std::string& name : c.files) prog.write(name, "");
        const StartProject start = start_project(prog.path());
        EXPECT_FALSE(start.refusal);
        EXPECT_EQ(start.entry.main_name, c.main_name);
        EXPECT_EQ(start.entry.title_record, c.title_record);
        EXPECT_EQ(start.entry.title(), "桥一");
    }
}

TEST(ProjectList, MakeCurrentMovesAFoundProjectOrInsertsIt) {
    const std::vector<ProjectEntry> list = example_entries("/prog/");
    const auto names = [](const std::vector<ProjectEntry>& l) {
        std::string s;
        for (const auto& e : l) s += e.main_name + " ";
        return s;
    };
    // Found at entry 1: nothing moves.
    EXPECT_EQ(make_current(list, make_entry("WK", list[0].title(), list[0].folder)), list);
    // Equal to entry 5: it becomes entry 1, the count stays.
    const auto moved = make_current(list, make_entry("A01", " " + list[4].title() + " ", list[4].folder));
    EXPECT_EQ(names(moved), "A01 WK WK3 F03 CU01 T01 T02 PLAT Ho1 ");
    // Differs only in its title: inserted, both remain.
    const auto inserted = make_current(list, make_entry("A01", "另一座桥", list[4].folder));
    EXPECT_EQ(names(inserted), "A01 WK WK3 F03 CU01 A01 T01 T02 PLAT Ho1 ");
    EXPECT_EQ(inserted[0].title_record, "A01   另一座桥");
    // A new project confirmed twice: inserted once.
    const ProjectEntry fresh = make_entry("NEW1", "新桥", "/b/new");
    EXPECT_EQ(make_current(make_current(list, fresh), fresh).size(), 10u);
    // Case differs: a different project (comparisons are exact).
    EXPECT_EQ(make_current(list, make_entry("wk", list[0].title(), list[0].folder)).size(), 10u);
}

TEST(ProjectList, ListNeverGrowsBeyond200) {
    std::vector<ProjectEntry> list;
    for (int i = 0; i < 199; ++i) list.push_back(make_entry("P" + std::to_string(i), "t", "/p"));
    list = make_current(list, make_entry("N1", "t", "/p"));
    EXPECT_EQ(list.size(), 200u);
    list = make_current(list, make_entry("N2", "t", "/p"));
    ASSERT_EQ(list.size(), 200u);
    EXPECT_EQ(list[0].main_name, "N2");
    EXPECT_EQ(list[1].main_name, "N1");
    EXPECT_EQ(list.back().main_name, "P197");
}

TEST(ProjectList, DropProjectRemovesOnlyThatProject) {
    const std::vector<ProjectEntry> list = {make_entry("A01", "t", "/b/x"), make_entry("B", "t", "/b/y"),
                                            make_entry("C", "t", "/b/z")};
    EXPECT_EQ(drop_project(list, "A01", "/b/x").size(), 2u);
    EXPECT_EQ(drop_project(list, "a01", "/b/x/")[0].main_name, "B");   // same files
    const auto second = drop_project(list, "B", "/b/y");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].main_name, "A01");   // entry 1 stays: it is another project
    EXPECT_EQ(drop_project(list, "A01", "/b/other"), list);
    EXPECT_EQ(drop_project({}, "A01", "/b/x").size(), 0u);
}

// A process that has ended: its number names no writer any more.
int ended_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A save killed at each point where it changes the folder or brings a file to the disk (its
// temporary file written, its rename, the staged copy's list and renames), as the saves of the
// programs make them: a step file or a bundle replaced whole (runtime/text's Replace at Close),
// the end of input's staged copy put in place, a step's draft compared and put in place. The
// next opening finds the project's file old or new and nothing beside it.
TEST(ProjectOpening, ASaveKilledAtAnyPointLeavesNothingAtTheNextOpening) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const files::TempFolder& folder)> save;
    };
    const Case cases[] = {
        {"a step file", "A01.0P1", [](const files::TempFolder& f) { files::replace_file(f / "A01.0P1", "new\r\n"); }},
        {"a bundle", "A01.PRE", [](const files::TempFolder& f) { files::replace_file(f / "A01.PRE", "new\r\n"); }},
        {"the end of input's staged copy", "A01.0AA",
         [](const files::TempFolder& f) {
             const std::string staged = f / ("A01.0AA" + std::string(kStagedSuffix));
             files::NewFile copy(staged);
             copy.write("new\r\n");
             copy.close();
             files::replace_files({{f / "A01.0AA", files::read_file(staged)}});
             std::filesystem::remove(staged);
         }},
        {"a step's draft", "A01.004",
         [](const files::TempFolder& f) {
             const std::string draft = f / ("A01.004" + std::string(kDraftSuffix));
             files::replace_file(draft, "new\r\n");
             files::replace_file(f / "A01.004", files::read_file(draft));
             std::filesystem::remove(draft);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<std::string> outcomes;
        for (std::size_t n = 1;; ++n) {
            SCOPED_TRACE("killed at call " + std::to_string(n));
            files::TempFolder folder("opening");
            folder.write(c.file, "old\r\n");
            folder.write("A01.0A1", "kept\r\n");
            const std::set<std::string> names = folder.names();
            const bool killed = files::killed_at_call([&] { c.save(folder); }, n);
            EXPECT_EQ(complete_input_writes(folder.path(), "A01").refusal, std::nullopt);
            EXPECT_EQ(folder.names(), names);
            const std::string now = folder.read(c.file);
            EXPECT_TRUE(now == "old\r\n" || now == "new\r\n") << now;
            EXPECT_EQ(folder.read("A01.0A1"), "kept\r\n");
            outcomes.insert(now);
            if (!killed) break;
            ASSERT_LT(n, 20u);
        }
        EXPECT_EQ(outcomes, (std::set<std::string>{"old\r\n", "new\r\n"}));
    }
}

// The opening removes the suite's own temporary names of the project's files alone (a mark's new
// file before its rename among them): a writer still alive keeps its file, and so does an input program holding the project its staged
// copies and drafts; a name the suite does not make, another project's, a folder and a link of
// such a name stay (the file the link leads to too), the folder and the links named.
TEST(ProjectOpening, OnlyTheTemporaryNamesOfTheProjectsStoppedSavesGo) {
    const std::string ended = std::to_string(ended_process());
    const std::string alive = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;   // when no input program holds the project
        bool removed_while_held;
    };
    const Case cases[] = {
        {".~A01.0P1." + ended + ".4.tmp", true, true},
        {".~a01.pre." + ended + ".17.tmp", true, true},
        {".~A01.0AA.tmp." + ended + ".2.tmp", true, true},
        {".~A01.004.new." + ended + ".1.tmp", true, true},
        {".~A01.SE1.part." + ended + ".1.tmp", true, true},
        {"A01.0AA.tmp", true, false},
        {"A01.Bm4.tmp", true, false},
        {"A01.004.new", true, false},
        {".~A01.0P1." + alive + ".4.tmp", false, false},
        {".~A01.0P1.notes.tmp", false, false},
        {".~A01.0P1." + ended + ".tmp", false, false},
        {".~A01.0P1.0" + ended + ".4.tmp", false, false},
        {".~A01.0P1." + ended + ".4.tmp.keep", false, false},
        {"~A01.0P1." + ended + ".4.tmp", false, false},
        {".~A02.0P1." + ended + ".4.tmp", false, false},
        {".~A011.0P1." + ended + ".4.tmp", false, false},
        {".~A01." + ended + ".4.tmp", false, false},
        {".~A01.0P1.x.tmp." + ended + ".4.tmp", false, false},
        {".~notes.txt." + ended + ".4.tmp", false, false},
        {"A01.DAT.tmp", false, false},
        {"A01.SE1.new", false, false},
        {"A01.0AA.tmp.keep", false, false},
        {"A02.0AA.tmp", false, false},
        {"A01.0AA.TMP", false, false},
        {"A01.RUN." + ended + ".new", true, true},
        {"a01.inp." + ended + ".new", true, true},
        {"A01.INP." + std::to_string(::getppid()) + ".new", false, false},   // a process alive, not this one, which holds marks here
        {"A01.INP.0" + ended + ".new", false, false},
        {"A01.INP." + ended + ".new.keep", false, false},
        {"A02.RUN." + ended + ".new", false, false},
        {"A01.0P1." + ended + ".new", false, false},
    };
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "an input program holds the project" : "no input program holds the project");
        files::TempFolder folder("opening");
        files::TempFolder outside("outside");
        for (const Case& c : cases) folder.write(c.name, "left\r\n");
        outside.write("A01.0P1", "elsewhere\r\n");
        const std::string link = ".~A01.0P1." + ended + ".9.tmp", staged_link = "A01.0A1.tmp",
                          mark_link = "A01.INP." + ended + ".new";
        for (const std::string& name : {link, staged_link, mark_link})
            std::filesystem::create_symlink(outside / "A01.0P1", folder / name);
        std::filesystem::create_directory(folder / (".~A01.0A2." + ended + ".1.tmp"));
        folder.write("A01.0P1", "the project's\r\n");
        files::HeldFile mark;   // held through a file of its own, as by another process
        if (held) {
            ASSERT_TRUE(mark.hold(input_mark_path(folder / "A01"), "qorvi\r\n"));
        }
        const InputWrites done = complete_input_writes(folder.path(), "A01");
        EXPECT_EQ(done.refusal, std::nullopt);
        std::vector<std::pair<std::string, std::string>> left;
        for (const LeftBehind& l : done.left) left.emplace_back(l.path, l.why);
        std::vector<std::pair<std::string, std::string>> named = {{folder / (".~A01.0A2." + ended + ".1.tmp"), "是文件夹"},
                                                                  {folder / link, "是链接"}};
        if (!held) named.emplace_back(folder / staged_link, "是链接");
        named.emplace_back(folder / mark_link, "是链接");
        EXPECT_EQ(left, named);
        for (const Case& c : cases) {
            EXPECT_EQ(!std::filesystem::exists(folder / c.name), held ? c.removed_while_held : c.removed) << c.name;
        }
        EXPECT_TRUE(std::filesystem::is_symlink(folder / link));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / staged_link));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / mark_link));
        EXPECT_TRUE(std::filesystem::is_directory(folder / (".~A01.0A2." + ended + ".1.tmp")));
        EXPECT_EQ(outside.read("A01.0P1"), "elsewhere\r\n");
        EXPECT_EQ(folder.read("A01.0P1"), "the project's\r\n");
        mark.release(true);
    }
}

// A program that starts on the project is told what the opening set aside: a replace list not
// whole as the suite writes it (removed, none of its steps made) and what a stopped save left
// that cannot be removed (a folder of such a name), each named.
TEST(ProjectOpening, AProgramStartingOnTheProjectIsToldWhatTheOpeningSetAside) {
    files::TempFolder prog;
    const std::string stopped = ".~A01.0A2." + std::to_string(ended_process()) + ".1.tmp";
    prog.write("GuestTitle", gbk(" 1 \r\nA01\r\nA01   桥一\r\n" + prog.path() + "\r\n"));
    prog.write("A01.0A1", "the user's\r\n");
    prog.write("A01.0A1.part", "a part file\r\n");
    prog.write("A01.4242.replace", "COMMIT\nM\nA01.0A1.part\nA01.0A1\n");   // cut short before its end
    std::filesystem::create_directory(prog / stopped);
    const StartProject start = start_project(prog.path());
    EXPECT_EQ(start.refusal, std::nullopt);
    EXPECT_EQ(start.notes, (std::vector<std::string>{
                               "项目文件夹中的原始数据写入清单 " + (prog / "A01.4242.replace") +
                                   " 不完整（写入清单时中断，或者不是本系统的程序写的），\r\n"
                                   "按它的写入尚未开始：没有按它改动任何文件，已将它删除",
                               left_behind_message({{prog / stopped, "是文件夹"}})}));
    EXPECT_EQ(prog.read("A01.0A1"), "the user's\r\n");
    EXPECT_FALSE(std::filesystem::exists(prog / "A01.4242.replace"));
}

}  // namespace
}  // namespace project
