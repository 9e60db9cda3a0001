#include "runtime/process/testing/program_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using process::testing::ProgramFolder;
using process::testing::RunResult;

// A stand-in for a built program: reports its current folder, its own folder, the script it
// was given and what standard input held; writes a line to standard error.
const char* const kReport = "#!/bin/sh\n"
                            "echo \"cwd=$(pwd -P)\"\n"
                            "echo \"own=$(dirname \"$0\")\"\n"
                            "if [ -n \"${FORMS_SCRIPT+set}\" ]; then echo \"script=$(cat \"$FORMS_SCRIPT\")\"; fi\n"
                            "echo \"input=$(cat)\"\n"
                            "echo problem >&2\n"
                            "exit 3\n";

// Built programs in a folder of their own, found through SUITE_BIN_DIR while it lives.
class BuiltPrograms {
public:
    BuiltPrograms() : saved_(std::getenv("SUITE_BIN_DIR") ? std::getenv("SUITE_BIN_DIR") : "") {
        ::setenv("SUITE_BIN_DIR", bin_.path().c_str(), 1);
    }
    ~BuiltPrograms() { ::setenv("SUITE_BIN_DIR", saved_.c_str(), 1); }
    void add(const std::string& name, const std::string& text) const {
        bin_.write(name, text);
        fs::permissions(bin_ / name, fs::perms::owner_all);
    }

private:
    ProgramFolder bin_;
    std::string saved_;
};

TEST(ProgramFolder, RunsACopyOfTheProgramInTheProgramFolder) {
    BuiltPrograms bin;
    bin.add("report", kReport);
    ProgramFolder folder;
    const std::string program = folder.copy_program("report");
    EXPECT_EQ(program, folder / "report");
    EXPECT_FALSE(fs::is_symlink(program));

    struct Case {
        const char* name;
        process::testing::RunOptions options;
        std::string cwd, script;
    };
    const Case cases[] = {
        {"no script", {}, folder.path(), ""},
        {"script", {.script = "click $PROG/x\n"}, folder.path(), "script=click " + folder.path() + "/x\n"},
        {"empty script", {.script = ""}, folder.path(), "script=\n"},
        {"other folder", {.script = "a", .working_folder = "/"}, "/", "script=a\n"},
    };
    for (const Case& c : cases) {
        const RunResult r = folder.run(program, c.options);
        EXPECT_EQ(r.status, 3) << c.name;
        EXPECT_FALSE(r.timed_out) << c.name;
        EXPECT_EQ(r.out, "cwd=" + c.cwd + "\nown=" + folder.path() + "\n" + c.script + "input=\n") << c.name;
        EXPECT_EQ(r.err, "problem\n") << c.name;
    }
    // The run's files stay outside the program folder.
    EXPECT_EQ(folder.names(), std::set<std::string>{"report"});
}

TEST(ProgramFolder, TimeLimitEndsTheProgram) {
    ProgramFolder folder;
    folder.write("slow", "#!/bin/sh\necho started\nexec sleep 30\n");
    fs::permissions(folder / "slow", fs::perms::owner_all);
    const RunResult r = folder.run(folder / "slow", {.time_limit = std::chrono::milliseconds(300)});
    EXPECT_TRUE(r.timed_out);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.out, "started\n");
}

TEST(ProgramFolder, TextFilesAreCodePage936WithCrLf) {
    ProgramFolder folder;
    EXPECT_EQ(folder.names(), std::set<std::string>{});
    folder.write_text("project/WK.0A1", "示例\n二\r\n\nlast");
    EXPECT_EQ(folder.project(), folder / "project");
    EXPECT_EQ(folder.read("project/WK.0A1"), "\xCA\xBE\xC0\xFD\r\n\xB6\xFE\r\n\r\nlast");
    EXPECT_EQ(folder.read_lines("project/WK.0A1"), (std::vector<std::string>{"示例", "二", "", "last"}));
    folder.write("LF.TXT", "a\nb\n");
    EXPECT_EQ(folder.read_lines("LF.TXT"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(folder.read_lines("MISSING"), std::vector<std::string>{});
    EXPECT_EQ(folder.read("MISSING"), "");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"LF.TXT", "project"}));
    EXPECT_EQ(folder.expand("$PROG/a $PROG"), folder.path() + "/a " + folder.path());
}

}  // namespace
