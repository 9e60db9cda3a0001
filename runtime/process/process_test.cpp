#include "runtime/process/process.h"

#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directory(dir + "/work"); }
    const files::TempFolder folder{"rt_process"};
    const std::string dir = folder.path();

    // Writes a file into the test folder with the given permissions; returns its full path.
    std::string file(const std::string& name, const std::string& text, fs::perms perms) const {
        const std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        fs::permissions(path, perms);
        return path;
    }

    std::string script(const std::string& name, const std::string& body) const {
        return file(name, "#!/bin/sh\n" + body + "\n", fs::perms::owner_all | fs::perms::group_read);
    }

    static std::string content(const std::string& path) {
        try {
            return files::read_file(path);
        } catch (const files::FileError&) {
            return {};
        }
    }

    // The processes, running or ended (zombies), whose parent is this process: "pid state" each.
    static std::string children() {
        const std::string me = std::to_string(::getpid());
        std::string found;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
            std::istringstream rest(line.substr(line.rfind(')') + 2));
            std::string state, parent;
            rest >> state >> parent;
            if (parent == me) found += entry.path().filename().string() + " " + state + "\n";
        }
        return found;
    }

    // Waits up to ten seconds for a file to appear.
    static bool appears(const std::string& path) {
        for (int i = 0; i < 1000 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fs::exists(path);
    }

};

TEST_F(ProcessTest, StartRunsTheProgramInItsFolderWithoutWaiting) {
    // The program waits for a go-ahead that only comes after start has returned, then reports
    // its folder and what it sees of its environment.
    const std::string program = script("report",
                                       "i=0; while [ ! -f go ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
                                       "printf '%s|%s|%s|%s' \"$(pwd -P)\" \"${FORMS_SCRIPT-unset}\" "
                                       "\"$SUITE_WINDOW\" \"$PROJECT\" > result.tmp && mv result.tmp result");
    ::setenv("FORMS_SCRIPT", "desktop.txt", 1);
    ::setenv("PROJECT", "from the parent", 1);
    const struct { process::Window window; const char* seen; } cases[] = {
        {process::Window::Normal, "normal"},
        {process::Window::Hidden, "hidden"},
    };
    for (const auto& c : cases) {
        const std::string work = dir + "/work";
        fs::remove(work + "/go");
        fs::remove(work + "/result");
        process::start({program, work, c.window, {"FORMS_SCRIPT", "NOT_SET_ANYWAY"}, {{"PROJECT", "A01"}}, ""});
        EXPECT_FALSE(fs::exists(work + "/result"));
        std::ofstream(work + "/go") << "";
        ASSERT_TRUE(appears(work + "/result"));
        EXPECT_EQ(content(work + "/result"), work + "|unset|" + c.seen + "|A01");
    }
    EXPECT_STREQ(::getenv("FORMS_SCRIPT"), "desktop.txt");  // our own environment stays
    ::unsetenv("FORMS_SCRIPT");
    ::unsetenv("PROJECT");
}

TEST_F(ProcessTest, FailedStartIsReportedWithItsReason) {
    const std::string runnable = script("runnable", "exit 0");
    const std::string plain = file("plain", "#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write);
    const std::string garbage = file("garbage", "\x7F" "ELF not really", fs::perms::owner_all);
    using Cause = process::StartError::Cause;
    const struct {
        std::string program, folder, output, reason;
        Cause cause;
        int error;
        std::string input{};
    } cases[] = {
        {dir + "/missing", dir, "", std::strerror(ENOENT), Cause::Program, ENOENT},
        {plain, dir, "", std::strerror(EACCES), Cause::Program, EACCES},            // no execute permission
        {dir + "/work", dir, "", std::strerror(EACCES), Cause::Program, EACCES},    // a folder
        {garbage, dir, "", std::strerror(ENOEXEC), Cause::Program, ENOEXEC},        // not a program
        {runnable, dir + "/gone", "", dir + "/gone", Cause::WorkingFolder, ENOENT}, // the working folder is missing
        {runnable, dir, dir + "/gone/out.txt", dir + "/gone/out.txt", Cause::StreamFile, ENOENT},
        {runnable, dir, "", dir + "/gone/in.txt", Cause::StreamFile, ENOENT, dir + "/gone/in.txt"},
    };
    for (const auto& c : cases) {
        process::Launch launch{c.program, c.folder, process::Window::Hidden, {}, {}, c.output};
        launch.input_file = c.input;
        const std::function<void()> starts[] = {
            [&] { process::start(launch); },
            [&] { process::run_and_wait(launch); },
            [&] { process::start_followed(launch); },
        };
        for (const auto& start : starts) {
            try {
                start();
                ADD_FAILURE() << c.program << " in " << c.folder << " started";
            } catch (const process::StartError& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find(c.program), std::string::npos) << message;
                EXPECT_NE(message.find(c.reason), std::string::npos) << message;
                EXPECT_EQ(e.cause(), c.cause) << message;
                EXPECT_EQ(e.error(), c.error) << message;
            }
        }
    }
}

TEST_F(ProcessTest, StartLeavesNoChildBehind) {
    const std::string program = script("quick", "exit 0");
    for (int i = 0; i < 8; ++i) process::start({program, dir, process::Window::Hidden, {}, {}, ""});

    // Right after the starts, neither a running nor an ended (zombie) process has this one as
    // its parent: the programs are handed over before start returns.
    EXPECT_EQ(children(), "");
}

// A followed program runs until its go-ahead, which comes after start_followed has returned;
// once it has ended running() says so, and it leaves no zombie behind.
TEST_F(ProcessTest, AFollowedProgramIsRunningUntilItEnds) {
    const std::string program = script("engine",
                                       "i=0; while [ ! -f go ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
                                       "echo done > finished");
    const std::string work = dir + "/work";
    process::Followed followed = process::start_followed({program, work, process::Window::Hidden, {}, {}, ""});
    EXPECT_TRUE(followed.running());
    EXPECT_NE(children(), "");
    std::ofstream(work + "/go") << "";
    for (int i = 0; i < 1000 && followed.running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(followed.running());
    EXPECT_TRUE(fs::exists(work + "/finished"));
    EXPECT_EQ(children(), "");

    process::Followed moved = std::move(followed);
    EXPECT_FALSE(moved.running());
}

// A followed program that does not end of itself is ended on request, and has gone when the
// request returns, leaving no zombie behind; ending it again does nothing.
TEST_F(ProcessTest, AFollowedProgramIsEndedOnRequest) {
    const std::string program = script("engine", "echo started > started; while :; do sleep 0.05; done");
    const std::string work = dir + "/work";
    process::Followed followed = process::start_followed({program, work, process::Window::Hidden, {}, {}, ""});
    for (int i = 0; i < 1000 && !fs::exists(work + "/started"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(followed.running());
    followed.end();
    EXPECT_FALSE(followed.running());
    EXPECT_EQ(children(), "");
    followed.end();
}

TEST_F(ProcessTest, RunAndWaitGivesTheExitStatus) {
    const struct { const char* body; int status; const char* output; } cases[] = {
        {"sleep 0.2; echo done > finished; exit 0", 0, ""},
        {"echo out; echo err >&2; echo done > finished; exit 3", 3, "out\nerr\n"},
        {"echo done > finished; kill -KILL $$", 128 + SIGKILL, ""},
    };
    for (const auto& c : cases) {
        fs::remove(dir + "/work/finished");
        const std::string program = script("engine", c.body);
        const std::string output = dir + "/output.txt";
        EXPECT_EQ(process::run_and_wait({program, dir + "/work", process::Window::Hidden, {}, {}, output}), c.status)
            << c.body;
        EXPECT_TRUE(fs::exists(dir + "/work/finished")) << c.body;
        EXPECT_EQ(content(output), c.output) << c.body;
    }
}

// Standard input from a file, standard error apart from standard output.
TEST_F(ProcessTest, RunAndWaitWithFilesForEachStream) {
    file("input.txt", "first line\nsecond\n", fs::perms::owner_read | fs::perms::owner_write);
    const std::string program = script("engine", "read line; echo \"got $line\"; echo err >&2; exit 5");
    process::Launch launch{program, dir + "/work", process::Window::Hidden, {}, {}, dir + "/out.txt"};
    launch.error_file = dir + "/err.txt";
    launch.input_file = dir + "/input.txt";
    EXPECT_EQ(process::run_and_wait(launch), 5);
    EXPECT_EQ(content(dir + "/out.txt"), "got first line\n");
    EXPECT_EQ(content(dir + "/err.txt"), "err\n");
}

// A measured run gives the exit status, a wall time that covers the program's own waiting, and
// the program's peak memory (here a shell holding a 40 MB string).
TEST_F(ProcessTest, RunMeasuredGivesStatusTimeAndPeakMemory) {
    const std::string small = script("small", "sleep 0.1; exit 4");
    const process::Measured quick = process::run_measured({small, dir, process::Window::Hidden, {}, {}, ""});
    EXPECT_EQ(quick.status, 4);
    EXPECT_GE(quick.wall, std::chrono::milliseconds(100));

    const std::string large = script("large", "x=$(head -c 40000000 /dev/zero | tr '\\0' a); exit 0");
    const process::Measured big = process::run_measured({large, dir, process::Window::Hidden, {}, {}, ""});
    EXPECT_EQ(big.status, 0);
    EXPECT_GT(big.peak_kib, 40000);
    EXPECT_LT(quick.peak_kib, 40000);
}

TEST_F(ProcessTest, RunAndWaitEndsAProgramAtTheTimeLimit) {
    const std::string quick = script("quick", "exit 7");
    const std::string slow = script("slow", "echo started; exec sleep 30");
    const std::string output = dir + "/output.txt";
    EXPECT_EQ(process::run_and_wait({quick, dir, process::Window::Hidden, {}, {}, ""}, std::chrono::seconds(30)), 7);

    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(process::run_and_wait({slow, dir, process::Window::Hidden, {}, {}, output}, std::chrono::milliseconds(300)),
              std::nullopt);
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_GE(took, std::chrono::milliseconds(300));
    EXPECT_LT(took, std::chrono::seconds(10));
    EXPECT_EQ(content(output), "started\n");
}

}  // namespace
