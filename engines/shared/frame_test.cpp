#include "engines/shared/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "project/project_list.h"
#include "runtime/files/temp_folder.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using process::testing::ProgramFolder;

// MAIN_NAME with the log open on unit 40 in a temporary folder: the path, LEN, whether the
// engine was stopped, and the log lines.
struct Named {
    std::string path;
    int32_t LEN = -1;
    bool stopped = false;
    std::vector<std::string> log;
};

Named main_name(const std::string& folder, const std::string& name) {
    ProgramFolder scratch;
    ftn::open(kLogUnit, scratch.project() + "/LOG.DAT", ftn::Status::Replace);
    Named n;
    try {
        MAIN_NAME(folder, name, n.path, n.LEN);
    } catch (const ftn::Stop& s) {
        n.stopped = s.code() != 0;
    }
    ftn::close(kLogUnit);
    n.log = scratch.read_lines("project/LOG.DAT");
    return n;
}

TEST(MainName, PathLenAndFileNames) {
    std::string d71 = "/" + std::string(70, 'p');  // last character in column 71
    struct Case { std::string folder, name, path; int32_t len; };
    for (const Case& c : std::vector<Case>{
             {"/proj", "WK  ", "/proj/WK", 8},
             {"/", "A1  ", "/A1", 3},                      // a folder that already ends with a separator
             {"/proj/", "WK  ", "/proj/WK", 8},
             {"C:\\PROJ", "WK  ", "C:/PROJ/WK", 10},      // a Windows-style folder
             {"D:\\", "A1  ", "D:/A1", 5},               // ... that ends with its separator
             {"/proj" + std::string(67, ' ') + "xyz", "WK  ", "/proj/WK", 8},  // ends before the blank in column 72
             {"/proj", "ABCD", "/proj/ABCD", 10},
             {"/proj", "A B ", "/proj/A B", 9},           // an inner blank stays
             {"/proj", "  AB", "/proj/AB", 8},            // leading blanks are dropped
             {"/项目", "WK  ", "/项目/WK", 8},            // columns are bytes of code page 936
             {d71, "WKAB", d71 + "/WKAB", 76},
         }) {
        Named n = main_name(c.folder, c.name);
        EXPECT_FALSE(n.stopped) << c.folder;
        EXPECT_EQ(n.path, c.path);
        EXPECT_EQ(n.LEN, c.len) << c.folder;
        EXPECT_TRUE(n.log.empty());
    }
    std::string full;
    FNAME("/proj/WK", 8, ".0AA", full);
    EXPECT_EQ(full, "/proj/WK.0AA");
    FNAME("/proj/WKXYZ", 8, ".SE1", full);  // only the first LEN bytes of the path count
    EXPECT_EQ(full, "/proj/WK.SE1");
}

TEST(MainName, FolderTooLongOrBlankStopsWithoutTheStopLine) {
    std::string d72 = "/" + std::string(71, 'p');  // last character in column 72
    struct Case { std::string folder; const char* k; };
    for (const Case& c : std::vector<Case>{{d72, "72"}, {"", "73"}, {std::string(72, ' ') + "tail", "73"}}) {
        Named n = main_name(c.folder, "WK  ");
        EXPECT_TRUE(n.stopped);
        ASSERT_EQ(n.log.size(), 4u);
        EXPECT_EQ(n.log[0], "  DIR=" + c.folder + std::string(80 - c.folder.size(), ' '));
        EXPECT_EQ(n.log[1], "  K=" + std::string(12 - std::string(c.k).size(), ' ') + c.k);
        EXPECT_EQ(n.log[2], " 所选择的文件夹所在层次太深，路径总长超过76字符");
        EXPECT_EQ(n.log[3], " 建议重新选择层次较浅的文件夹");
    }
}

TEST(MainName, BlankNameWarnsAndGoesOn) {
    Named n = main_name("/proj", "    ");
    EXPECT_FALSE(n.stopped);
    EXPECT_EQ(n.path, "/proj/");
    EXPECT_EQ(n.LEN, 6);
    EXPECT_EQ(n.log, (std::vector<std::string>{"  所选择的文件主名为空！", "  请重新输入文件主名"}));
}

// ---------------------------------------------------------------------------------------
// The test engine through the harness

std::string test_engine() { return FRAME_TEST_ENGINE; }

// GuestTitle as the launcher writes it, with the one project WK.
void write_guest_title(const ProgramFolder& folder, const std::string& title, const std::string& project) {
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("WK", title, project)}));
}

struct EngineRun {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

EngineRun run_engine(ProgramFolder& folder, const std::string& command) {
    write_guest_title(folder, "示例：三跨连续梁", folder.project());
    if (!command.empty()) folder.write_text("project/WK.CMD", command + "\n");
    EngineRun r;
    r.result = folder.run(test_engine());
    r.log = folder.read_lines("project/TST.DAT");
    return r;
}

TEST(EngineFrame, NormalRunEndsTheLogWithTheStopLine) {
    ProgramFolder folder;
    folder.write_text("project/tst.dat", "left from an earlier run\n");
    EngineRun r = run_engine(folder, "");
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_EQ(r.log.size(), 2u);
    EXPECT_EQ(r.log[0], " NAME=WK   TITLE=示例：三跨连续梁" + std::string(16, ' '));
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    EXPECT_TRUE(fs::exists(folder / "project/TST.DAT"));
    EXPECT_FALSE(fs::exists(folder / "project/tst.dat"));
    std::vector<std::string> pda = folder.read_lines("project/WK.PDA");
    ASSERT_EQ(pda.size(), 2u);
    EXPECT_EQ(pda[0], " NTN=     1     2     3" + std::string(57, ' '));
    EXPECT_EQ(pda[1], ".12500E+02,.60000E+02" + std::string(59, ' '));
}

TEST(EngineFrame, FailuresEndWithoutTheStopLine) {
    struct Case { std::string command; int status; std::string err; std::string last_log; };
    for (const Case& c : std::vector<Case>{
             // A run-time error is told in the log too, which is what the launcher shows.
             {"bounds", 2, "index out of bounds: HH(1,252), bounds (1:48,1:251)",
              " run-time error: index out of bounds: HH(1,252), bounds (1:48,1:251)"},
             {"missing", 2, "file not found: ", " run-time error: file not found: "},
             {"divide", 2, "floating-point division by zero", " run-time error: floating-point division by zero"},
             {"stop", 4444 % 256, "STOP 4444", "  CALL IVSN() 高斯消去法对矩阵 A(N,N) 求逆出错"},
         }) {
        ProgramFolder folder;
        EngineRun r = run_engine(folder, c.command);
        EXPECT_EQ(r.result.status, c.status) << c.command << ": " << r.result.err;
        EXPECT_NE(r.result.err.find(c.err), std::string::npos) << c.command << ": " << r.result.err;
        ASSERT_FALSE(r.log.empty()) << c.command;
        for (const std::string& line : r.log) EXPECT_EQ(line.find("Stop - Program terminated"), std::string::npos);
        if (!c.last_log.empty()) {
            EXPECT_EQ(r.log.back().substr(0, c.last_log.size()), c.last_log) << c.command;
        }
    }
}

// The commit of a run is all or nothing. A second run killed at each point of its commit
// (the part files on the disk, the commit list written, each file renamed or removed, the list
// removed) leaves, once the next run has started, the results of one run, all of them: the
// first run's when the kill came before the commit list was complete, else the second's; no
// part file and no commit list is left.
TEST(EngineFrame, AKillAtAnyPointOfTheCommitLeavesTheResultsOfOneRun) {
    const std::vector<std::string> results = {"WK.RS1", "WK.RS2", "WK.RS3", "WK.RS4"};
    const auto run_results = [&](const ProgramFolder& folder) {
        std::vector<std::string> found;
        for (const std::string& name : results)
            found.push_back(fs::exists(folder / ("project/" + name)) ? folder.read("project/" + name) : "-");
        return found;
    };
    const std::vector<std::string> first = {"gen1.RS1\r\n", "gen1.RS2\r\n", "gen1.RS3\r\n", "gen1.RS4\r\n"};
    const std::vector<std::string> second = {"gen2.RS1\r\n", "gen2.RS2\r\n", "gen2.RS3\r\n", "-"};
    // Five files to commit (WK.PDA, WK.RS1 to WK.RS3, WK.RS4 removed): eight points.
    for (int point = 1; point <= 8; ++point) {
        SCOPED_TRACE("killed at point " + std::to_string(point));
        ProgramFolder folder;
        ASSERT_EQ(run_engine(folder, "gen1").result.status, 0);
        ASSERT_EQ(run_results(folder), first);
        ::setenv("ENGINE_FAIL_AT_COMMIT", std::to_string(point).c_str(), 1);
        ::setenv("ENGINE_FAIL_SIGNAL", std::to_string(SIGKILL).c_str(), 1);
        const EngineRun killed = run_engine(folder, "gen2");
        ::unsetenv("ENGINE_FAIL_AT_COMMIT");
        ::unsetenv("ENGINE_FAIL_SIGNAL");
        EXPECT_EQ(killed.result.status, 128 + SIGKILL);
        for (const std::string& line : killed.log) EXPECT_EQ(line.find("Stop - Program terminated"), std::string::npos);

        EXPECT_EQ(run_engine(folder, "stop").result.status, 4444 % 256);  // the next start
        EXPECT_EQ(run_results(folder), point == 1 ? first : second);
        for (const auto& entry : fs::directory_iterator(folder.project())) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(name.ends_with(".part")) << name;
            EXPECT_FALSE(name.ends_with(".commit")) << name;
        }
    }
}

TEST(EngineFrame, MissingGuestTitleOrFolderTooDeep) {
    ProgramFolder bare;
    process::testing::RunResult r = bare.run(test_engine());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("file not found: GuestTitle"), std::string::npos) << r.err;

    // A folder too deep for the project file names: the log is made there anyway and holds the
    // refusal without the stop line, so the launcher sees the failure instead of waiting.
    ProgramFolder deep;
    std::string folder = deep.project();
    folder += "/" + std::string(72 - folder.size(), 'd');  // the last character in column 72
    fs::create_directories(folder);
    write_guest_title(deep, "t", folder);
    r = deep.run(test_engine());
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> log = deep.read_lines("project/" + fs::path(folder).filename().string() + "/TST.DAT");
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], "  K=          72");
    EXPECT_EQ(log[2], " 所选择的文件夹所在层次太深，路径总长超过76字符");
    EXPECT_EQ(log[3], " 建议重新选择层次较浅的文件夹");

    // A blank folder names no log: the refusal goes to the console.
    ProgramFolder blank;
    write_guest_title(blank, "t", "");
    r = blank.run(test_engine());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("第 1 个项目不能使用：项目文件夹为空"), std::string::npos) << r.out;
}

// A folder longer than the engines' 80-byte field, or one with a drive letter: the engine
// refuses the project on the console and names no file, neither in the folder its field would
// cut the name to (another project's) nor under the name as typed.
TEST(EngineFrame, FoldersTheEnginesCannotHoldAreRefused) {
    ProgramFolder folder;
    const std::string cut = folder.project() + "/" + std::string(80 - folder.project().size() - 1, 'c');
    const std::string longer = cut + std::string(10, 'c');   // 90 bytes: its first 80 are `cut`
    ASSERT_EQ(cut.size(), 80u);
    for (const std::string& f : {cut, longer}) fs::create_directories(f);
    const std::string cut_name = "project/" + fs::path(cut).filename().string();
    folder.write_text(cut_name + "/TST.DAT", "another project's log");
    struct Case { std::string folder, said; };
    for (const Case& c : {Case{longer, "长达 90 个字节"}, Case{"C:" + folder.project(), "不是从根文件夹开始的完整路径"}}) {
        SCOPED_TRACE(c.folder);
        write_guest_title(folder, "t", c.folder);
        const std::set<std::string> before = folder.names();
        const process::testing::RunResult r = folder.run(test_engine());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
        EXPECT_EQ(folder.names(), before);
        EXPECT_EQ(folder.read_lines(cut_name + "/TST.DAT"), std::vector<std::string>{"another project's log"});
        EXPECT_TRUE(fs::is_empty(longer));
        EXPECT_FALSE(fs::exists(folder.project() + "/TST.DAT"));
    }
}

// The folder's length by the one limit of every program (71 bytes): the engine works in a
// folder of 71 bytes; one of 72 or 80 bytes gets MAIN_NAME's refusal in a log made there, one of
// 81 (beyond the engines' field) the refusal that names the limit, on the console alone.
TEST(EngineFrame, TheFolderLengthLimitIsTheOneEveryProgramApplies) {
    for (const std::size_t bytes : {71u, 72u, 80u, 81u}) {
        SCOPED_TRACE(bytes);
        ProgramFolder folder;
        const std::string name(bytes - folder.project().size() - 1, 'd');
        const std::string deep = folder.project() + "/" + name;
        fs::create_directories(deep);
        write_guest_title(folder, "t", deep);
        const process::testing::RunResult r = folder.run(test_engine());
        const std::vector<std::string> log =
            fs::exists(deep + "/TST.DAT") ? folder.read_lines("project/" + name + "/TST.DAT") : std::vector<std::string>{};
        if (bytes == 71) {
            EXPECT_EQ(r.status, 0) << r.err;
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back(), " Stop - Program terminated");
        } else if (bytes <= 80) {
            EXPECT_EQ(r.status, 1);
            ASSERT_EQ(log.size(), 4u);
            EXPECT_EQ(log[1], "  K=          72");
            EXPECT_EQ(log[2], " 所选择的文件夹所在层次太深，路径总长超过76字符");
        } else {
            EXPECT_EQ(r.status, 1);
            EXPECT_TRUE(log.empty());
            EXPECT_NE(r.out.find("长达 81 个字节，计算程序只能使用不超过 71 个字节的文件夹"), std::string::npos) << r.out;
        }
    }
}

// Commit lists found in the project folder: one that is not the project's own (outside files,
// a foreign part, a way through a link and ".." to a folder elsewhere, the project's bundle and
// a step file, a process number that is no number, the marks by which the launcher and the
// input programs hold the project) and one that cannot be completed (a folder in
// a target's way). The engine does none of it, names the list in its log without the stop line,
// says what the list is and what to do, and writes no result.
TEST(EngineFrame, ACommitListNotOwnOrThatCannotCompleteStopsTheStart) {
    const files::TempFolder outside("frame_outside");
    outside.write("a", "outside a");
    outside.write("b", "outside b");
    outside.write("sub/WK.SE1", "outside WK.SE1");
    struct Case { const char* name; std::string list; };
    const auto list = [](const std::string& steps) { return "COMMIT\n" + steps + "END\n"; };
    for (const Case& c : {
             Case{"WK.4242.commit", list("D\n\n" + (outside / "b") + "\nM\n" + (outside / "a") + "\n" + (outside / "b") + "\n")},
             Case{"WK.4243.commit", list("M\nWK.RS9.part\nWK.PDA\n")},
             Case{"WK.4244.commit", list("M\nWK.RS1.part\nWK.RS1\n")},
             Case{"WK.4245.commit", list("D\n\nlnk/../WK.SE1\n")},
             Case{"WK.4246.commit", list("D\n\nWK.000\nD\n\nWK.0A1\n")},
             Case{"WK.abc.commit", list("D\n\nWK.SE1\n")},
             Case{"WK.4247.commit", list("D\n\nWK.RUN\nD\n\nwk.inp\n")},
         }) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.write("project/" + std::string(c.name), c.list);
        folder.write("project/WK.RS9.part", "foreign");
        folder.write("project/WK.RS1.part", "cut short");
        folder.write("project/WK.SE1", "the project's WK.SE1");
        for (const char* name : {"WK.000", "WK.0A1", "WK.RUN", "WK.INP"}) folder.write("project/" + std::string(name), name);
        fs::create_directories(folder.project() + "/WK.RS1");
        fs::create_directory_symlink(outside / "sub", folder.project() + "/lnk");
        const EngineRun r = run_engine(folder, "gen1");
        EXPECT_EQ(r.result.status, 1);
        ASSERT_GE(r.log.size(), 5u);
        const std::string& first = r.log[r.log.size() - 5];
        EXPECT_NE(first.find("提交清单不能完成"), std::string::npos) << first;
        EXPECT_NE(first.find(folder.project() + "/" + c.name), std::string::npos) << first;
        EXPECT_NE(r.log[r.log.size() - 2].find("另存为 .refused 文件"), std::string::npos) << r.log[r.log.size() - 2];
        EXPECT_TRUE(fs::exists(folder.project() + "/" + c.name));
        EXPECT_FALSE(fs::exists(folder.project() + "/WK.PDA"));
        for (const char* name : {"WK.000", "WK.0A1", "WK.RUN", "WK.INP"}) EXPECT_EQ(folder.read("project/" + std::string(name)), name);
        EXPECT_EQ(folder.read("project/WK.SE1"), "the project's WK.SE1");
        EXPECT_EQ(outside.read("a"), "outside a");
        EXPECT_EQ(outside.read("b"), "outside b");
        EXPECT_EQ(outside.read("sub/WK.SE1"), "outside WK.SE1");
        EXPECT_EQ(outside.names(), (std::set<std::string>{"a", "b", "sub"}));
    }
}

// Lists that are not whole as the suite writes them, of each kind (an engine's commit list of
// its results, and the replace list of a write of input files): one cut short while it was
// written, one with CR LF line ends, one of other bytes. No commit of theirs had begun: the
// engine makes none of their steps, removes each list and says so in its log, naming it, and
// runs.
TEST(EngineFrame, AListNotWholeIsDroppedAndTheLogSaysSo) {
    struct Kind {
        const char* list;
        const char* file;   // the file its step would replace
        std::vector<std::string> told;   // %s the list
    };
    const Kind kinds[] = {
        {"WK.4242.commit", "WK.RS1",
         {"  提交清单 %s 不完整（写入清单时中断，或者不是计算程序写的），按它的提交尚未开始：本程序没有按它改动任何文件，已将它删除"}},
        {"WK.4242.replace", "WK.0A1",
         {"项目文件夹中的原始数据写入清单 %s 不完整（写入清单时中断，或者不是本系统的程序写的），",
          "按它的写入尚未开始：没有按它改动任何文件，已将它删除"}},
    };
    for (const Kind& k : kinds) {
        const std::string steps = "COMMIT\nM\n" + std::string(k.file) + ".part\n" + k.file + "\nEND\n";
        std::string crlf;
        for (const char c : steps) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        struct Case { const char* what; std::string list; };
        for (const Case& c : {Case{"cut short", steps.substr(0, steps.size() - 4)}, Case{"CR LF", crlf},
                              Case{"other bytes", std::string("\x7f" "ELF\0\1\2\n\xff\xfe", 11)}}) {
            SCOPED_TRACE(std::string(k.list) + ", " + c.what);
            ProgramFolder folder;
            folder.write("project/" + std::string(k.file), "the user's file");
            folder.write("project/" + std::string(k.file) + ".part", "a part file");
            folder.write("project/" + std::string(k.list), c.list);
            const EngineRun r = run_engine(folder, "");
            EXPECT_EQ(r.result.status, 0) << r.result.err;
            std::vector<std::string> told;
            for (std::string line : k.told) {
                const size_t at = line.find("%s");
                if (at != std::string::npos) line.replace(at, 2, folder.project() + "/" + k.list);
                told.push_back(line);
            }
            EXPECT_NE(std::search(r.log.begin(), r.log.end(), told.begin(), told.end()), r.log.end())
                << testing::PrintToString(r.log);
            for (const std::string& line : r.log) EXPECT_EQ(line.find("写完整"), std::string::npos) << line;
            EXPECT_EQ(folder.read("project/" + std::string(k.file)), "the user's file");
            EXPECT_FALSE(fs::exists(folder.project() + "/" + k.list));
        }
    }
}

// A main name that would be a wildcard in the file names: the engine touches no file of the
// project; its log says why.
TEST(EngineFrame, MainNameTheLauncherRefusesIsRefused) {
    ProgramFolder folder;
    folder.write_text("project/WK.JX0", "WK");
    folder.write_text("project/A01.JX0", "A01");
    folder.write("GuestTitle", project::project_list_bytes({{"*", "*     t", folder.project()}}));
    const process::testing::RunResult r = folder.run(test_engine());
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> log = folder.read_lines("project/TST.DAT");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], " 项目列表文件 ./GuestTitle 的第 1 个项目不能使用：文件主名“*”不是 1 至 4 个字母或数字，");
    EXPECT_EQ(log[1], " 请先在主控程序中检查项目！");
    EXPECT_EQ(r.out, log[0] + "\n" + log[1] + "\n");
    EXPECT_EQ(folder.read_lines("project/WK.JX0"), std::vector<std::string>{"WK"});
    EXPECT_EQ(folder.read_lines("project/A01.JX0"), std::vector<std::string>{"A01"});
}

}  // namespace
}  // namespace engine
