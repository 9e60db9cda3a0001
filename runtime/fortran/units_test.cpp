#include "runtime/fortran/io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/files/commit.h"
#include "runtime/files/temp_folder.h"
#include "runtime/fortran/error.h"
#include "runtime/text/codepage.h"

namespace fs = std::filesystem;

namespace ftn {
namespace {

class Units : public ::testing::Test {
protected:
    void TearDown() override { close_all(); }
    std::string path(const std::string& name) const { return folder_ / name; }
    std::string bytes_of(const std::string& name) const { return folder_.read(name); }
    void put(const std::string& name, const std::string& bytes) const { folder_.write(name, bytes); }
    // The error message of a statement that must fail.
    template <class F>
    std::string error_of(F&& f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no run-time error";
        return {};
    }
    const files::TempFolder folder_{"rt_fortran_units"};
    const fs::path dir_ = folder_.path();
};

TEST_F(Units, TextRecordsAreCodePage936WithCrLfAndReadWithCrLfOrLf) {
    open(8, path("WK.SE1"), Status::Unknown);
    write_list(8, "墩台 ", 1);
    write(8, "(6E13.6)", 1.0f);
    write_list(8);
    close(8);
    EXPECT_EQ(bytes_of("WK.SE1"), cp936::encode(" 墩台            1\r\n  .100000E+01\r\n \r\n"));

    put("LF.TXT", "1 2\n3\nlast without end");
    open(5, path("LF.TXT"), Status::Old);
    int32_t a, b, c;
    std::string t;
    read_list(5, a, b);
    read_list(5, c);
    read(5, "(A4)", t);
    EXPECT_EQ(a + b + c, 6);
    EXPECT_EQ(t, "last");
    std::string message = error_of([] { int32_t x; read_list(5, x); });
    EXPECT_NE(message.find("end of file on unit 5, file " + path("LF.TXT") + " after record 3"), std::string::npos)
        << message;
}

TEST_F(Units, OpenStatusesAndNamesWithoutRegardToCase) {
    // OLD: a missing file is a run-time error naming it.
    std::string message = error_of([&] { open(5, path("WK.0AA"), Status::Old); });
    EXPECT_NE(message.find("file not found: " + path("WK.0AA")), std::string::npos) << message;

    // OLD finds a file whatever the case of its name.
    put("wk.0aa", "7\r\n");
    EXPECT_TRUE(exists(path("WK.0AA")));
    open(5, path("WK.0AA"), Status::Old);
    int32_t m;
    read_list(5, m);
    EXPECT_EQ(m, 7);
    close(5);

    // NEW refuses an existing file.
    EXPECT_THROW(open(9, path("WK.0aa"), Status::New), RuntimeError);

    // UNKNOWN keeps an existing file until it is written, and gives it the name as written.
    open(9, path("WK.0AA"), Status::Unknown);
    read_list(9, m);
    EXPECT_EQ(m, 7);
    rewind(9);
    write_list(9, "new");
    close(9);
    EXPECT_TRUE(fs::exists(dir_ / "WK.0AA"));
    EXPECT_FALSE(fs::exists(dir_ / "wk.0aa"));
    EXPECT_EQ(bytes_of("WK.0AA"), " new\r\n");

    // REPLACE removes an old file of any case; CLOSE DELETE removes the file.
    put("hob.dat", "old text\r\n");
    open(40, path("HOB.DAT"), Status::Replace);
    write_list(40, "x");
    close(40);
    EXPECT_FALSE(fs::exists(dir_ / "hob.dat"));
    EXPECT_EQ(bytes_of("HOB.DAT"), " x\r\n");
    open(40, path("HOB.DAT"), Status::Old);
    close(40, Disposition::Delete);
    EXPECT_FALSE(exists(path("HOB.DAT")));

    // A scratch file leaves nothing behind.
    open(30, "", Status::Scratch);
    write_list(30, 1, 2);
    rewind(30);
    int32_t a, b;
    read_list(30, a, b);
    EXPECT_EQ(a + b, 3);
    close(30);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(Units, WritingAfterReadingEndsTheFileAppendRewindBackspace) {
    put("A.TXT", "1\r\n2\r\n3\r\n");
    open(7, path("A.TXT"), Status::Old);
    int32_t v;
    read_list(7, v);
    write_list(7, 9);  // replaces records 2 and 3
    close(7);
    EXPECT_EQ(bytes_of("A.TXT"), "1\r\n            9\r\n");

    // APPEND then REWIND, as the prestress readers open their files: reading from the start.
    open(7, path("A.TXT"), Status::Old, {.append = true});
    write_list(7, "end");
    rewind(7);
    read_list(7, v);
    EXPECT_EQ(v, 1);
    read_list(7, v);
    EXPECT_EQ(v, 9);
    backspace(7);
    read_list(7, v);
    EXPECT_EQ(v, 9);
    backspace(7);
    backspace(7);
    read_list(7, v);
    EXPECT_EQ(v, 1);
    close(7);

    // A record left open by "\" is continued by the next write and ended by CLOSE.
    open(7, path("B.TXT"), Status::Replace);
    write(7, "(A1\\)", "a");
    write(7, "(A1\\)", "b");
    close(7);
    EXPECT_EQ(bytes_of("B.TXT"), "ab\r\n");
}

// Written records are gathered, but a read of the file through another unit sees them, and a
// trap that ends the engine leaves them in the file.
TEST_F(Units, WrittenRecordsReachTheFileBeforeAReadAndAtATrap) {
    open(8, path("WK.CB1"), Status::Replace);
    open(9, path("WK.663"), Status::Replace, {.access = Access::Direct});
    write_list(8, 1);
    write_rec(9, 2, "(I3)", 2);
    open(10, path("WK.CB1"), Status::Old);
    int32_t one = 0;
    read_list(10, one);
    EXPECT_EQ(one, 1);
    EXPECT_EQ(bytes_of("WK.663").size(), 2u * 82u);
    close_all();

    const std::string log = path("TRAP.DAT");
    EXPECT_EXIT(
        {
            enable_floating_point_traps();
            open(40, log, Status::Replace);
            for (int32_t i = 1; i <= 3; ++i) write(40, "(I3)", i);
            volatile float zero = 0;
            volatile float broken = 1 / zero;
            (void)broken;
        },
        ::testing::ExitedWithCode(kRuntimeErrorStatus), "division by zero");
    EXPECT_EQ(bytes_of("TRAP.DAT"), "  1\r\n  2\r\n  3\r\n");
}

// Held results: nothing reaches a result file's name before the commit, the run reads back what
// it wrote, and a discard (or a trap) leaves every file as it was with no part file behind.
TEST_F(Units, HeldResultsReachTheirNamesOnlyAtTheCommit) {
    const std::vector<std::string> previous = {"old.SE1\r\n", "old.CB1\r\n", "old.555\r\n", "old.556\r\n"};
    const auto lay_out_previous = [&] {
        for (const std::string& p : previous) put("WK" + p.substr(3, 4), p);
    };
    const auto part_files = [&] {
        std::vector<std::string> parts;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().extension() == ".part") parts.push_back(e.path().filename().string());
        return parts;
    };
    const auto run = [&] {
        hold_results();
        open(8, path("wk.se1"), Status::Replace);          // found under another spelling
        write_list(8, 1);
        open(9, path("WK.CB1"), Status::Unknown);          // starts as the file was
        std::string line;
        read(9, "(A7)", line);
        EXPECT_EQ(line, "old.CB1");
        write_list(9, 2);
        open(10, path("WK.SE1"), Status::Old);             // reads back what the run wrote
        int32_t one = 0;
        read_list(10, one);
        EXPECT_EQ(one, 1);
        EXPECT_TRUE(exists(path("WK.SE1")));
        copy_file(path("WK.SE1"), path("WK.555"));         // a copy of what was written
        open(11, path("WK.556"), Status::Unknown);
        close(11, Disposition::Delete);                    // deleted by the run
        EXPECT_FALSE(exists(path("WK.556")));
        delete_file(path("wk.555"));                       // the copy deleted again
        EXPECT_FALSE(exists(path("WK.555")));
        copy_file(path("WK.SE1"), path("WK.555"));
        close_all();
        for (const std::string& p : previous) EXPECT_EQ(bytes_of("WK" + p.substr(3, 4)), p) << p;
    };

    lay_out_previous();
    run();
    discard_results();
    for (const std::string& p : previous) EXPECT_EQ(bytes_of("WK" + p.substr(3, 4)), p) << p;
    EXPECT_EQ(part_files(), std::vector<std::string>{});

    run();
    commit_results();
    EXPECT_EQ(bytes_of("wk.se1"), "            1\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "WK.SE1"));
    EXPECT_EQ(bytes_of("WK.CB1"), "old.CB1\r\n            2\r\n");
    EXPECT_EQ(bytes_of("WK.555"), "            1\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "WK.556"));
    EXPECT_EQ(part_files(), std::vector<std::string>{});

    // Made to fail at its third record. An end mark goes at the start, under its spelling on
    // disk, and does not come back with the discard.
    fs::remove(dir_ / "wk.se1");
    lay_out_previous();
    fs::rename(dir_ / "WK.CB1", dir_ / "wk.cb1");
    hold_results();
    fail_after_records(3);
    EXPECT_EQ(drop_on_failure(path("WK.CB1")), std::vector<std::string>{path("wk.cb1")});
    EXPECT_FALSE(fs::exists(dir_ / "wk.cb1"));
    open(8, path("WK.SE1"), Status::Replace);
    write_list(8, 1);
    write_list(8, 2);
    EXPECT_NE(error_of([] { write_list(8, 3); }).find("made to fail at record 3"), std::string::npos);
    close_all();
    discard_results();
    EXPECT_EQ(bytes_of("WK.SE1"), previous[0]);
    EXPECT_FALSE(fs::exists(dir_ / "wk.cb1"));
    EXPECT_EQ(part_files(), std::vector<std::string>{});
}

// A trap discards the held results as a run-time error does, or keeps their part files when
// asked to, and ends the log with its message and the records given for it.
TEST_F(Units, ATrapDiscardsTheHeldResultsAndSaysSoInTheLog) {
    for (const bool keep : {false, true}) {
        put("WK.SE1", "old\r\n");
        put("WK.JX0", "mark\r\n");
        EXPECT_EXIT(
            {
                open(40, path("TRAP.DAT"), Status::Replace);
                enable_floating_point_traps(40);
                hold_results({.stem = {}, .keep_parts = keep});
                drop_on_failure(path("wk.jx0"));
                add_trap_record(" removed WK.JX0");
                write_list(40, "log");
                open(8, path("WK.SE1"), Status::Replace);
                write_list(8, 1);
                volatile float zero = 0;
                volatile float broken = 1 / zero;
                (void)broken;
            },
            ::testing::ExitedWithCode(kRuntimeErrorStatus), "division by zero");
        EXPECT_EQ(bytes_of("WK.SE1"), "old\r\n");
        EXPECT_FALSE(fs::exists(dir_ / "WK.JX0"));
        EXPECT_EQ(fs::exists(dir_ / "WK.SE1.part"), keep);
        EXPECT_EQ(bytes_of("TRAP.DAT"), " log\r\n run-time error: floating-point division by zero\r\n  removed WK.JX0\r\n");
        fs::remove(dir_ / "WK.SE1.part");
        fs::remove(dir_ / "WK.JX0.part");
    }
}

// Where a name leads while results are held: a file only read stays untouched, a path spelled
// with "." reaches the file the run wrote, a file the run deleted cannot be copied, and a
// refused NEW open names the file, not its part file.
TEST_F(Units, HeldResultsAreFoundByTheFileTheyStandFor) {
    fs::create_directory(dir_ / "d");
    put("d/IN.TR2", " 7\r\n");
    put("d/OLD.556", "old\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(path("d/IN.TR2").c_str(), &before), 0);
    hold_results();
    open(5, path("d/in.tr2"), Status::Unknown);  // read only: not held, not renamed
    int32_t seven = 0;
    read_list(5, seven);
    EXPECT_EQ(seven, 7);
    close(5);
    EXPECT_FALSE(fs::exists(dir_ / "d/IN.TR2.part"));
    open(8, path("d/Z.CB1"), Status::Replace);
    write_list(8, 1);
    close(8);
    open(9, path("d/./z.cb1"), Status::Old);
    read_list(9, seven);
    EXPECT_EQ(seven, 1);
    close(9);
    EXPECT_TRUE(exists(path("d//Z.CB1")));
    const std::string refused = error_of([&] { open(10, path("d/../d/Z.CB1"), Status::New); });
    EXPECT_NE(refused.find("file already exists: " + path("d/Z.CB1") + " (unit 10"), std::string::npos) << refused;
    delete_file(path("d/old.556"));
    const std::string copy = error_of([&] { copy_file(path("d/OLD.556"), path("d/NEW.556")); });
    EXPECT_NE(copy.find("cannot copy " + path("d/OLD.556")), std::string::npos) << copy;
    commit_results();
    struct stat after {};
    ASSERT_EQ(::stat(path("d/IN.TR2").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(bytes_of("d/Z.CB1"), "            1\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "d/OLD.556"));
    EXPECT_FALSE(fs::exists(dir_ / "d/NEW.556"));
}

// A name with "*" or "?" (a main name no program should take) names one file, never a set:
// the end mark and the deleted file of the run reach no file of another project.
TEST_F(Units, DeletesTakeTheNameAsItStands) {
    for (const char* name : {"A01.JX0", "T02.JX0", "WK.556", "A01.663"}) put(name, "other project\r\n");
    hold_results();
    EXPECT_TRUE(drop_on_failure(path("*.JX0")).empty());
    delete_file(path("*.556"));
    delete_file(path("A0?.663"));
    commit_results();
    hold_results();
    drop_on_failure(path("?.JX0"));
    discard_results();
    delete_file(path("*.663"));   // not held
    for (const char* name : {"A01.JX0", "T02.JX0", "WK.556", "A01.663"}) EXPECT_EQ(bytes_of(name), "other project\r\n") << name;
}

// A commit that a failed rename cuts short keeps its list and its part files, the end mark
// (renamed last) without its name; completed later, every file has its name.
TEST_F(Units, ACommitCutShortIsCompletedLater) {
    fs::create_directory(dir_ / "A.JX1");  // its part file cannot take this name
    hold_results({.stem = path("A")});
    drop_on_failure(path("A.JX0"));
    const char* names[] = {"A.JX0", "A.JX1", "A.JX2"};
    for (const char* name : names) {
        open(8, path(name), Status::Replace);
        write_list(8, name);
        close(8);
    }
    EXPECT_NE(error_of([] { commit_results(); }).find("cannot move"), std::string::npos);
    discard_results();
    EXPECT_FALSE(fs::exists(dir_ / "A.JX0"));
    EXPECT_TRUE(fs::exists(dir_ / "A.JX0.part"));
    fs::remove(dir_ / "A.JX1");
    EXPECT_EQ(files::complete_commits(path("A.*.commit"), [](std::string_view) { return true; }).completed.size(), 1u);
    for (const char* name : names) {
        EXPECT_EQ(bytes_of(name), " " + std::string(name) + "\r\n");
        EXPECT_FALSE(fs::exists(dir_ / (std::string(name) + ".part")));
        fs::remove(dir_ / name);
    }
}

// Held files of some megabytes go to the disk a piece at a time while they are written: bytes
// changed after their piece went (a direct-access record written again, a sequential file
// rewound and written shorter) must still be the ones that take the file's name.
TEST_F(Units, HeldResultsSentToTheDiskWhileWrittenAreCommittedAsLastWritten) {
    put("A.CB1", "old\r\n");
    const auto record = [](int32_t i, int width) {
        char text[40];
        std::snprintf(text, sizeof text, "%*d\r\n", width, i);
        return std::string(text);
    };
    hold_results();
    open(8, path("A.CB1"), Status::Unknown);
    open(9, path("A.CRP"), Status::Replace, {.access = Access::Direct, .form = Form::Unformatted, .recl = 4});
    constexpr int32_t kRecords = 120000;  // 3.8 MB of text, 0.5 MB of numbers
    for (int32_t i = 1; i <= kRecords; ++i) write(8, "(I30)", i), write_raw(9, i, i);
    write_raw(9, 1, int32_t{-1});
    write_raw(9, kRecords / 2, int32_t{-2});
    rewind(8);
    std::string expected;
    for (int32_t i = 1; i <= kRecords / 3; ++i) write(8, "(I20)", -i), expected += record(-i, 20);
    close(8);
    close(9);
    EXPECT_EQ(bytes_of("A.CB1"), "old\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "A.CRP"));
    commit_results();
    EXPECT_EQ(bytes_of("A.CB1"), expected);
    const std::string raw = bytes_of("A.CRP");
    ASSERT_EQ(raw.size(), 4u * kRecords);
    const auto at = [&](int32_t r) {
        int32_t v = 0;
        std::memcpy(&v, raw.data() + 4 * (r - 1), 4);
        return v;
    };
    EXPECT_EQ(at(1), -1);
    EXPECT_EQ(at(2), 2);
    EXPECT_EQ(at(kRecords / 2), -2);
    EXPECT_EQ(at(kRecords), kRecords);
}

// A run that holds its results removes the part files that a run of the project ended by a
// signal left (its own files: the main name and an extension, and its drawings: the main name,
// a drawing of four characters and ".SCR"), but not while another run holds its results in the
// folder.
TEST_F(Units, StalePartFilesGoAtTheNextStartUnlessARunIsAtWork) {
    const char* others[] = {"WK3.SE1.part", "WK3MX01.SCR.part", "T1.SE1.part"};
    for (const char* name : others) put(name, "stale");
    put("WK.JX0.part", "stale");
    put("WKTZ00.SCR.part", "stale");
    hold_results({.stem = path("WK")});
    EXPECT_FALSE(fs::exists(dir_ / "WK.JX0.part"));
    EXPECT_FALSE(fs::exists(dir_ / "WKTZ00.SCR.part"));
    for (const char* name : others) EXPECT_TRUE(fs::exists(dir_ / name)) << name << " is not a file of WK";
    open(8, path("WK.SE1"), Status::Replace);
    write_list(8, 1);
    close(8);
    // Another program starting on the project now leaves this run's part file alone.
    EXPECT_EXIT(
        {
            hold_results({.stem = path("WK")});
            std::exit(fs::exists(dir_ / "WK.SE1.part") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    commit_results();
    EXPECT_EQ(bytes_of("WK.SE1"), "            1\r\n");
    for (const char* name : others) fs::remove(dir_ / name);
}

// The files in `folder` that this process holds open to write, as /proc tells its descriptors.
std::vector<std::string> descriptors_to_write_in(const std::string& folder) {
    std::vector<std::string> held;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const fs::path file = fs::read_symlink(fd.path(), error);
        if (error || !file.string().starts_with(folder + "/")) continue;
        std::ifstream info("/proc/self/fdinfo/" + fd.path().filename().string());
        for (std::string field; info >> field;) {
            if (field != "flags:") continue;
            long flags = 0;
            info >> std::oct >> flags;
            if ((flags & O_ACCMODE) != O_RDONLY) held.push_back(file.string());
        }
    }
    return held;
}

// Links and FIFOs under every name a run writes: the log (REPLACE before the hold), the part
// files of results written new, copied or drawn, and the commit list. Each file is made new in
// the project folder; nothing outside is created or changed, and no FIFO is written.
TEST_F(Units, NoFileIsWrittenThroughALinkOrAFifo) {
    const files::TempFolder outside("rt_fortran_outside");
    outside.write("kept", "outside\r\n");
    const auto dangling = [&](const std::string& name) { fs::create_symlink(outside / ("made-" + name), dir_ / name); };
    const auto fifo = [&](const std::string& name) { ASSERT_EQ(::mkfifo(path(name).c_str(), 0600), 0) << name; };
    dangling("HOB.DAT");
    fifo("TUZ.DAT");
    put("WK.CB1", "old CB1\r\n");
    fs::create_symlink(outside / "kept", dir_ / "WKMX01.SCR");   // a drawing that is a link outside
    const std::string list = "WK." + std::to_string(::getpid()) + ".commit";
    for (const std::string& name : {std::string("WK.SE1.part"), std::string("WK.CB1.part"), list}) dangling(name);
    fifo("WK.SE2.part");

    for (const char* log : {"HOB.DAT", "TUZ.DAT"}) {
        open(40, path(log), Status::Replace);
        write_list(40, log);
        close(40);
    }
    hold_results({.stem = path("WK")});
    fs::create_symlink(outside / "made-late", dir_ / "WKQY01.SCR.part");   // placed after the start
    open(8, path("WK.SE1"), Status::Replace);
    write_list(8, 1);
    open(9, path("WK.SE2"), Status::Unknown);
    write_list(9, 2);
    std::string line;
    open(10, path("WK.CB1"), Status::Unknown);
    read(10, "(A7)", line);
    write_list(10, 3);
    for (const char* drawing : {"WKMX01.SCR", "WKQY01.SCR"}) {
        open(11, path(drawing), Status::Unknown);
        if (fs::exists(dir_ / drawing)) read(11, "(A7)", line);
        write_list(11, drawing);
        close(11);
    }
    // Files of the project that are links elsewhere, only read (OLD and UNKNOWN): the run holds
    // no descriptor there that could write.
    for (const auto& [unit, name, status] : {std::tuple{12, "WK.0A3", Status::Old}, std::tuple{13, "WK.TUZ", Status::Unknown}}) {
        fs::create_symlink(outside / "kept", dir_ / name);
        open(unit, path(name), status);
        read(unit, "(A7)", line);
        EXPECT_EQ(line, "outside");
    }
    EXPECT_EQ(descriptors_to_write_in(outside.path()), std::vector<std::string>{});
    close_all();
    commit_results();

    EXPECT_EQ(outside.names(), (std::set<std::string>{"kept"}));
    EXPECT_EQ(outside.read("kept"), "outside\r\n");
    for (const char* name : {"HOB.DAT", "TUZ.DAT", "WK.SE1", "WK.SE2", "WK.CB1", "WKMX01.SCR", "WKQY01.SCR"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / name))) << name;
    EXPECT_EQ(bytes_of("HOB.DAT"), " HOB.DAT\r\n");
    EXPECT_EQ(bytes_of("TUZ.DAT"), " TUZ.DAT\r\n");
    EXPECT_EQ(bytes_of("WK.SE1"), "            1\r\n");
    EXPECT_EQ(bytes_of("WK.SE2"), "            2\r\n");
    EXPECT_EQ(bytes_of("WK.CB1"), "old CB1\r\n            3\r\n");
    EXPECT_EQ(bytes_of("WKMX01.SCR"), "outside\r\n WKMX01.SCR\r\n");
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_NE(e.path().extension(), ".part") << e.path();
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / list)));
}

// A write to several units leaves each file as the same write to each unit in turn: a direct-
// access file from its next record, a sequential file after its last record, one with a record
// left open by "\\" going on in it; an unformatted unit is refused as in a write of its own.
TEST_F(Units, OneWriteToSeveralUnitsLeavesEachFileAsItsOwnWrite) {
    const auto write_all = [this](const std::string& tag, bool each) {
        open(20, path(tag + ".663"), Status::Replace, {.access = Access::Direct});
        open(21, path(tag + ".CB1"), Status::Replace);
        open(22, path(tag + ".LOG"), Status::Replace);
        write_rec(20, 3, "(A)", "three");
        write(22, "(A4\\)", "open");
        const int units[] = {20, 21, 22};
        if (each) {
            write_each(units, "(A10,2E13.6/' Fmax=',F12.4)", " 恒    载:", 1.5f, -2.25e-3f, 7.0);
            write_each(units, "(A)", "end");
        } else {
            for (int unit : units) write(unit, "(A10,2E13.6/' Fmax=',F12.4)", " 恒    载:", 1.5f, -2.25e-3f, 7.0);
            for (int unit : units) write(unit, "(A)", "end");
        }
        close_all();
    };
    write_all("EACH", true);
    write_all("TURN", false);
    for (const char* extension : {".663", ".CB1", ".LOG"})
        EXPECT_EQ(bytes_of(std::string("EACH") + extension), bytes_of(std::string("TURN") + extension)) << extension;
    EXPECT_EQ(bytes_of("EACH.CB1"), cp936::encode(" 恒    载:  .150000E+01 -.225000E-02\r\n Fmax=      7.0000\r\nend\r\n"));
    EXPECT_EQ(bytes_of("EACH.663").size(), 6u * 82u);

    open(23, path("WK.BIN"), Status::Replace, {.access = Access::Direct, .form = Form::Unformatted, .recl = 8});
    open(21, path("WK.CB1"), Status::Replace);
    const int units[] = {21, 23};
    EXPECT_NE(error_of([&] { write_each(units, "(I3)", 1); }).find("formatted write on unformatted"), std::string::npos);
    close_all();
    EXPECT_EQ(bytes_of("WK.CB1"), "  1\r\n");
}

// A long file is read record by record as it stands: records across the edges of what is read
// from the file at once, a record of 200 000 bytes, a last record without its LF, backspaces back
// over long stretches; a file that another unit changes meanwhile is read on as it was.
TEST_F(Units, LongFilesAreReadAsTheyStoodWhenTheReadingBegan) {
    std::vector<std::string> records;
    std::string bytes;
    for (int i = 0; i < 4000; ++i) records.push_back(std::string(1 + (i * 37) % 97, static_cast<char>('a' + i % 26)));
    records[1500] = std::string(200000, 'x');
    for (const std::string& r : records) bytes += r + "\r\n";
    bytes.resize(bytes.size() - 2);
    put("LONG.TXT", bytes);
    open(5, path("LONG.TXT"), Status::Old);
    std::string r;
    const auto next = [&r] {
        r.clear();
        read(5, "(A)", r);
        return r;
    };
    for (std::size_t i = 0; i < records.size(); ++i) ASSERT_EQ(next(), records[i]) << "record " << i + 1;
    EXPECT_NE(error_of([&] { next(); }).find("end of file"), std::string::npos);

    struct Step {
        int backspaces;
        std::size_t then_read;  // the record read next (from 0)
    };
    rewind(5);
    for (int i = 0; i < 3000; ++i) next();
    for (const Step& step : {Step{10, 2990}, Step{1490, 1501}, Step{2, 1500}, Step{1, 1500}, Step{1499, 2}}) {
        for (int b = 0; b < step.backspaces; ++b) backspace(5);
        EXPECT_EQ(next(), records[step.then_read]) << "after " << step.backspaces << " backspaces";
    }

    // Another unit rewrites the file: this one goes on with the records as they were.
    open(6, path("LONG.TXT"), Status::Unknown);
    write(6, "(A)", "changed");
    close(6);
    for (std::size_t i = 3; i < records.size(); ++i) ASSERT_EQ(next(), records[i]) << "record " << i + 1;
    close(5);
    EXPECT_EQ(bytes_of("LONG.TXT"), "changed\r\n");
}

TEST_F(Units, KeyScanComparesBytesOfAFixedWidthPrefix) {
    put("WK.001", cp936::encode("\r\n##########  墩台身\r\n墩台   1 ====\r\n 5 0.5\r\n墩台   2 ====\r\n 6 0.25\r\n"));
    open(5, path("WK.001"), Status::Old);
    EXPECT_EQ(scan_key(5, 5, "墩台 "), "墩台   1 ====");
    EXPECT_EQ(scan_key(5, 5, "墩台 "), "墩台   2 ====");
    int32_t node;
    float e;
    read_list(5, node, e);
    EXPECT_EQ(node, 6);
    rewind(5);
    // A key shorter than the width is padded with blanks; the list title's blank counts.
    scan_key(5, 6, "##########");
    EXPECT_THROW(scan_key(5, 3, "XYZ"), RuntimeError);
    close(5);

    put("WK.CB2", cp936::encode("ZELMAT  运行结果\r\n"));
    open(5, path("WK.CB2"), Status::Old);
    scan_key(5, 16, "ZELMAT  运行结果");
    rewind(5);
    std::string message = error_of([] { scan_key(5, 16, "YELMAT  运行结果"); });
    EXPECT_NE(message.find("while looking for the key \"YELMAT  运行结果\""), std::string::npos) << message;
}

TEST_F(Units, DirectAccessFormattedRecordsOf80CharactersAndCrLf) {
    open(20, path("WK.PDA"), Status::Replace, {.access = Access::Direct});
    write(20, "(' 截面',I4)", 1);  // record 1, in sequence
    write_rec(20, 4, "(I5/I5)", 4, 5);  // records 4 and 5; 2 and 3 are blank
    write(20, "(A3)", "six");  // the record after the last one written: 6
    int32_t v;
    read_rec(20, 5, "(I5)", v);
    EXPECT_EQ(v, 5);
    std::string s;
    read_rec(20, 1, "(A9)", s);
    EXPECT_EQ(s, " 截面   1");
    EXPECT_THROW(write_rec(20, 7, "(81X,A1)", "x"), RuntimeError);
    std::string message = error_of([] { int32_t x; read_rec(20, 9, "(I5)", x); });
    EXPECT_NE(message.find("record 9 does not exist"), std::string::npos) << message;
    close(20);

    std::string bytes = bytes_of("WK.PDA");
    ASSERT_EQ(bytes.size(), 6u * 82u);
    std::istringstream lines(bytes);
    std::vector<std::string> text;
    for (std::string line; std::getline(lines, line);) text.push_back(line);
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[0], cp936::encode(" 截面   1") + std::string(71, ' ') + "\r");
    EXPECT_EQ(text[1], std::string(80, ' ') + "\r");
    EXPECT_EQ(text[4], "    5" + std::string(75, ' ') + "\r");
    EXPECT_EQ(text[5], "six" + std::string(77, ' ') + "\r");
}

TEST_F(Units, DirectAccessUnformattedRecords) {
    open(31, path("WK.CRP"), Status::Replace, {.access = Access::Direct, .form = Form::Unformatted, .recl = 16});
    write_raw(31, 2, int32_t{7}, 2.5f, 1.25);
    write_raw(31, 1, 1.0f);
    int32_t i = 0;
    float x = 0, y = -1;
    double d = 0;
    read_raw(31, 2, i, x, d);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(x, 2.5f);
    EXPECT_EQ(d, 1.25);
    read_raw(31, 1, y);
    EXPECT_EQ(y, 1.0f);
    EXPECT_THROW(write_raw(31, 3, 1.0, 2.0, 3.0), RuntimeError);  // 24 bytes > 16
    EXPECT_THROW(read_raw(31, 1, d, d, d), RuntimeError);
    close(31);
    EXPECT_EQ(fs::file_size(dir_ / "WK.CRP"), 32u);
}

// Direct-access records are read a block ahead; what is read must still be what any unit
// wrote last, whether the write came through the reading unit or another one on the same file.
TEST_F(Units, DirectAccessReadsSeeEveryEarlierWrite) {
    open(31, path("WK.CRP"), Status::Replace, {.access = Access::Direct, .form = Form::Unformatted, .recl = 4});
    for (int32_t r = 1; r <= 3; ++r) write_raw(31, r, r);
    open(32, path("WK.CRP"), Status::Old, {.access = Access::Direct, .form = Form::Unformatted, .recl = 4});
    int32_t v = 0;
    read_raw(32, 1, v);
    EXPECT_EQ(v, 1);
    write_raw(31, 2, int32_t{20});  // through the other unit
    read_raw(32, 2, v);
    EXPECT_EQ(v, 20);
    write_raw(32, 3, int32_t{30});  // through the reading unit
    read_raw(32, 3, v);
    EXPECT_EQ(v, 30);
    write_raw(31, 4, int32_t{40});  // the file grows behind the block read
    read_raw(32, 4, v);
    EXPECT_EQ(v, 40);
    close(31);
    close(32);
}

TEST_F(Units, ReadErrorsNameFileAndRecord) {
    put("WK.0AA", "title\r\n 12\r\n 1x\r\n");
    open(5, path("WK.0AA"), Status::Old);
    std::string title;
    int32_t m, n;
    read(5, "(A5)", title);
    read_list(5, m);
    std::string message = error_of([&] { read_list(5, n); });
    EXPECT_NE(message.find("read error on unit 5, file " + path("WK.0AA") + ", record 3"), std::string::npos)
        << message;
    EXPECT_NE(error_of([] { write_list(77, 1); }).find("unit 77 is not connected"), std::string::npos);
}

// A value that does not fit its field ends the run naming the file, the record the field stands
// in, the field and the value; nothing of that write reaches the file. The console shows the
// asterisks.
TEST_F(Units, AFieldAValueDoesNotFitIsARunTimeErrorNamingFileRecordAndValue) {
    put("OLD.555", "1\r\n2\r\n");
    struct Case {
        std::string file;
        std::function<void()> write;
        std::string record, value, field, before;
    };
    const auto sequential = [&](const char* name) { open(8, path(name), Status::Replace); };
    const std::vector<Case> cases{
        {"WK.333", [&] { sequential("WK.333"); write(8, "(I6)", 1); write(8, "(2F10.3/E13.6)", 1.5f, 5.25e6, -1.5e-3); },
         "record 2", "5250000", "F10.3", "     1\r\n"},
        // A record left open goes with the write that fails.
        {"WK.111", [&] { sequential("WK.111"); write(8, "(A\\)", "a"); write(8, "(I2,'x'/I2)", 7, 100); },
         "record 2", "100", "I2", ""},
        {"WK.RY5", [&] { sequential("WK.RY5"); write(8, "(I2/F5.1,E8.1)", 1, 0.5f, -1e-3); write(8, "(D8.3)", -1.5e100); },
         "record 3", "-1.5e+100", "D8.3", " 1\r\n  0.5 -.1E-02\r\n"},
        {"WK.663", [&] { open(8, path("WK.663"), Status::Replace, {.access = Access::Direct}); write_rec(8, 4, "(I3/I3)", 1, -100); },
         "record 5", "-100", "I3", ""},
        {"OLD.555", [&] { open(8, path("OLD.555"), Status::Old, {.append = true}); write(8, "(F4.1)", -10.0f); },
         "record 3", "-10", "F4.1", "1\r\n2\r\n"},
        {"WK.CB1", [&] { sequential("WK.CB1"); const int units[] = {8, kConsole}; write_each(units, "(F4.1)", 100.0f); },
         "record 1", "100", "F4.1", ""},
    };
    for (const Case& c : cases) {
        const std::string message = error_of(c.write);
        EXPECT_EQ(message, "field overflow on unit 8, file " + path(c.file) + ", " + c.record + ": the value " + c.value +
                               " does not fit " + c.field)
            << c.file;
        close_all();
        EXPECT_EQ(bytes_of(c.file), c.before) << c.file;
    }
    // A write that fits after one that did not.
    open(8, path("WK.333"), Status::Replace);
    write(8, "(I3)", 100);
    close(8);
    EXPECT_EQ(bytes_of("WK.333"), "100\r\n");
    // The console is shown what does not fit as asterisks.
    testing::internal::CaptureStdout();
    write(kConsole, "(' 主梁',I3)", 1000);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " 主梁***\n");
}

TEST(InternalIo, TextRecords) {
    EXPECT_EQ(write_text("(I3,F6.2)", 5, 1.5f), "  5  1.50");
    // A text may become part of a result: a value that does not fit is a run-time error, unless
    // asked for as asterisks (a message quoting a value, a test whether a value fits).
    try {
        write_text("(I3,F6.2)", 5, 1000.0f);
        ADD_FAILURE() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "field overflow in an internal write of format \"(I3,F6.2)\": the value 1000 does not fit F6.2");
    }
    EXPECT_EQ(starred_text("(I3,F6.2)", 5, 1000.0f), "  5******");
    int32_t n = 0;
    read_text("                                       12", "(35X,I6)", n);
    EXPECT_EQ(n, 12);
    EXPECT_THROW(read_text("abc", "(I3)", n), RuntimeError);
}

}  // namespace
}  // namespace ftn
