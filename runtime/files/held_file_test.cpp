// A held mark file and the processes that hold a file or folder, across processes: a child
// process takes the locks here, as another launcher or an engine does.
#include "runtime/files/held_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/files/child_holding.h"
#include "runtime/files/commit.h"
#include "runtime/files/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The mark is made with its lines, grows by a line, and is seen as held by another process
// only while this one holds it; let go, it stays for the next holder to take over, and a holder
// that removes it leaves nothing.
TEST(HeldFile, MarksWorkForOtherProcessesWhileHeld) {
    const files::TempFolder folder("rt_held");
    const std::string mark = folder / "T01.RUN";
    files::HeldFile held;
    ASSERT_TRUE(held.hold(mark, "ServiceLoadRun\r\n0\r\n"));
    held.append("hob\r\n");
    EXPECT_EQ(folder.read("T01.RUN"), "ServiceLoadRun\r\n0\r\nhob\r\n");
    EXPECT_TRUE(held.holds(folder.path() + "//T01.RUN"));

    int status = 0;
    const pid_t checker = ::fork();
    if (checker == 0) ::_exit(files::held_elsewhere(mark) ? 0 : 1);
    ::waitpid(checker, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process sees it held";

    held.release(false);
    EXPECT_FALSE(files::held_elsewhere(mark));
    EXPECT_EQ(folder.read("T01.RUN"), "ServiceLoadRun\r\n0\r\nhob\r\n") << "left for the next start";

    files::HeldFile next;
    ASSERT_TRUE(next.hold(mark, "PressureLineRun\r\n1\r\n"));
    EXPECT_EQ(folder.read("T01.RUN"), "PressureLineRun\r\n1\r\n");
    next.release(true);
    EXPECT_TRUE(folder.names().empty());
}

// Whatever stands under a mark's name that no holder made: a hard link to a file elsewhere
// gives way to a new mark of its own, the file elsewhere unchanged; a link (to a file elsewhere
// or to nothing) or a folder is not followed, and the mark is not made: the hold fails, says
// why, and leaves what stood there as it was.
TEST(HeldFile, AMarkIsMadeAsAFileOfItsOwnOrNotAtAll) {
    const files::TempFolder folder("rt_held");
    const files::TempFolder outside("rt_held_outside");
    const std::string mark = folder / "PLAT.RUN";
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
        std::optional<std::string> not_made;
    };
    std::vector<Case> cases = {
        {"a folder", [](const std::string& name) { fs::create_directory(name); }, "是文件夹"}};
    for (const files::PlantedLink& link : files::links_elsewhere(outside / "victim", outside / "nothing"))
        cases.push_back({link.what, link.plant,
                         link.hard ? std::nullopt : std::optional<std::string>("是链接")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outside.write("victim", "the user's file");
        c.plant(mark);
        files::HeldFile held;
        EXPECT_EQ(held.hold(mark, "ServiceLoadRun\r\n0\r\n"), !c.not_made);
        EXPECT_EQ(held.not_made(), c.not_made);
        held.append("hob\r\n");
        EXPECT_EQ(outside.read("victim"), "the user's file");
        EXPECT_EQ(outside.names(), std::set<std::string>{"victim"});
        if (c.not_made) {
            EXPECT_FALSE(held.holding());
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(mark)));
        } else {
            EXPECT_TRUE(held.holding());
            EXPECT_EQ(folder.read("PLAT.RUN"), "ServiceLoadRun\r\n0\r\nhob\r\n");
            EXPECT_EQ(fs::hard_link_count(mark), 1u);
        }
        EXPECT_EQ(folder.names(), std::set<std::string>{"PLAT.RUN"}) << "nothing left beside it";
        held.release(false);
        fs::remove(mark);
    }
}

// A mark another process holds is not taken, and that process is named as its holder; the
// process that holds a folder shared (as an engine at work) is named too, this process never.
TEST(HeldFile, AnotherProcessesHoldIsRefusedAndNamed) {
    const files::TempFolder folder("rt_held");
    const std::string mark = folder / "T01.RUN";
    const pid_t launcher = files::child_holding([&] {
        static files::HeldFile theirs;
        theirs.hold(mark, "ServiceLoadRun\r\n0\r\n");
    });
    const pid_t engine = files::child_holding([&] {
        static files::FolderLock lock(folder.path());
        lock.share();
    });
    ASSERT_GT(launcher, 0);
    ASSERT_GT(engine, 0);
    files::HeldFile ours;
    EXPECT_FALSE(ours.hold(mark, "PressureLineRun\r\n0\r\n"));
    EXPECT_FALSE(ours.holding());
    EXPECT_EQ(folder.read("T01.RUN"), "ServiceLoadRun\r\n0\r\n");
    EXPECT_TRUE(files::held_elsewhere(mark));
    EXPECT_EQ(files::lock_holders(mark), std::vector<int>{launcher});
    EXPECT_EQ(files::lock_holders(folder.path()), std::vector<int>{engine});
    files::end_child(launcher);
    files::end_child(engine);
    EXPECT_FALSE(files::held_elsewhere(mark));
    EXPECT_TRUE(files::lock_holders(folder.path()).empty());
    files::FolderLock mine(folder.path());
    mine.share();
    EXPECT_TRUE(files::lock_holders(folder.path()).empty()) << "this process is left out";
}

// A mark is one mark whatever the capitals of its name: held by another process under one
// spelling, it refuses a hold under another (also where an ended holder left a mark under the
// spelling asked for) and is found as held under any; left by a process that has ended, it
// gives way to the new mark, which takes its spelling, so that the name holds one mark.
TEST(HeldFile, AMarkIsOneMarkWhateverTheCapitalsOfItsName) {
    struct Case {
        const char* what;
        const char* before;   // the mark there before, under this spelling; none when empty
        bool still_held;      // by the process that made it
        const char* left;     // a mark an ended holder left beside it; none when empty
        const char* taken;    // the spelling the hold is asked for
        bool held;
        const char* after;    // the mark there afterwards, beside the one left
    };
    const Case cases[] = {
        {"held in capitals, asked in small letters", "PLAT.INP", true, "", "plat.INP", false, "PLAT.INP"},
        {"held in small letters, asked in capitals", "plat.inp", true, "", "PLAT.INP", false, "plat.inp"},
        {"a chain's, held in capitals, asked in small letters", "PLAT.RUN", true, "", "plat.run", false, "PLAT.RUN"},
        {"held in capitals, one left as asked", "PLAT.INP", true, "plat.INP", "plat.INP", false, "PLAT.INP"},
        {"left by an ended holder", "PLAT.INP", false, "", "plat.INP", true, "PLAT.INP"},
        {"none there", "", false, "", "plat.INP", true, "plat.INP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const files::TempFolder folder("rt_held");
        pid_t holder = 0;
        if (*c.before) {
            holder = files::child_holding([&] {
                static files::HeldFile theirs;
                theirs.hold(folder / c.before, "qorvi\r\n");
            });
            ASSERT_GT(holder, 0);
            if (!c.still_held) files::end_child(holder);
        }
        if (*c.left) folder.write(c.left, "left\r\n");
        files::HeldFile ours;
        EXPECT_EQ(ours.hold(folder / c.taken, "VYM_6.2\r\n确定\r\n"), c.held);
        EXPECT_EQ(ours.not_made(), std::nullopt);
        std::set<std::string> names = {c.after};
        if (*c.left) names.insert(c.left);
        EXPECT_EQ(folder.names(), names);
        EXPECT_EQ(folder.read(c.after), c.held ? "VYM_6.2\r\n确定\r\n" : "qorvi\r\n");
        if (*c.left) {
            EXPECT_EQ(folder.read(c.left), "left\r\n");
        }
        const std::optional<std::string> other =
            c.still_held ? std::optional<std::string>(folder / c.before) : std::nullopt;
        EXPECT_EQ(files::held_spelling(folder / c.taken, &ours), other);
        EXPECT_EQ(files::held_spelling(folder / "Plat" + std::string(c.taken).substr(4), &ours), other);
        if (c.still_held) files::end_child(holder);
        ours.release(true);
    }
}

}  // namespace
