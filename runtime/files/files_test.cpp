#include "runtime/files/files.h"
#include "runtime/files/commit.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/chars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// What a commit list may touch: every file, or every file but the input files .000 and .0A1.
bool any_file(std::string_view) { return true; }
bool not_input(std::string_view extension) {
    return !text::equal_ignoring_case(extension, ".000") && !text::equal_ignoring_case(extension, ".0A1");
}

// A fresh folder for one test, removed with everything in it afterwards.
class FilesTest : public ::testing::Test {
protected:
    const files::TempFolder folder{"rt_files"};
    const std::string dir = folder.path();

    std::string at(const std::string& name) const { return dir + "/" + name; }

    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(at(name), std::ios::binary) << bytes;
    }

    std::string content(const std::string& name) const { return folder.read(name); }

    // Every entry of the folder by name: shows leftover temporary files too.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(NativePath, TurnsWindowsPathsIntoPlatformPaths) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"D:\\BRIDGE\\EXAMPLE\\A01", "/BRIDGE/EXAMPLE/A01"},
        {"c:/work\\x", "/work/x"},
        {"D:", "/"},
        {"/home/user\\A01.0A1", "/home/user/A01.0A1"},
        {"EXAMPLE\\WK.000", "EXAMPLE/WK.000"},
        {"D:rel", "D:rel"},         // no separator after the colon: not a drive
        {"AB:\\x", "AB:/x"},         // two letters: not a drive
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(files::native_path(c.in), c.out) << c.in;
}

TEST(NameMatches, WildcardsAndCase) {
    struct Case { const char* pattern; const char* name; bool match; };
    const Case cases[] = {
        {"hob.dat", "HOB.DAT", true},
        {"A01.Bm4", "a01.BM4", true},
        {"A01.*", "A01.000", true},
        {"A01.*", "A01", false},
        {"A01.*", "A011.000", false},
        {"A01c*.scr", "A01CMX01.SCR", true},
        {"A01c*.scr", "A01MX01.SCR", false},
        {"A01.jx*", "a01.JX7", true},
        {"*", "", true},
        {"?", "", false},
        {"?", "墩", true},            // one character, three bytes
        {"??", "墩", false},
        {"墩台?.dat", "墩台1.DAT", true},
        {"墩台", "墩合", false},
        {"a*b*c", "aXbYbc", true},     // the first "b" is the wrong one: backtracking
        {"a*b", "aXbY", false},
        {"**?", "x", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::name_matches(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST_F(FilesTest, PathExistsFindsOrdinaryFilesOnly) {
    for (const char* name : {"A01.000", "A01.Bm4", "A01CMX01.SCR", "b.dat", "墩台.txt"}) put(name, "x");
    fs::create_directory(at("sub.dat"));
    fs::create_directory(at("EMPTY"));
    fs::create_symlink(at("b.dat"), at("link.dat"));
    fs::create_symlink(at("nowhere"), at("broken.dat"));

    struct Case { std::string path; bool exists; };
    const Case cases[] = {
        {at("A01.000"), true},
        {at("a01.bm4"), true},
        {at("A01.*"), true},
        {at("a01c*.SCR"), true},
        {at("A01d*.scr"), false},
        {at("墩台.TXT"), true},
        {at("s*"), false},                          // only the folder "sub.dat" starts with s
        {at("sub.dat"), false},
        {at("EMPTY/*"), false},
        {at("link.DAT"), true},                     // a link to an ordinary file counts
        {at("broken.dat"), false},
        {at("missing/A01.000"), false},
        {at("A01.000/x"), false},                   // the folder part is a file
        {at(""), false},                            // no name at all
        {dir, false},                               // a folder given as the path
        {"D:" + dir + "\\A01.000", true},           // Windows style, with a drive
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(files::path_exists(c.path), c.exists) << c.path;
}

TEST_F(FilesTest, MatchingFilesKeepTheFolderAsGivenAndSortByName) {
    for (const char* name : {"A01CMX01.SCR", "A01.Bm4", "A01.000", "B01.000"}) put(name, "x");
    fs::create_directory(at("A01.DIR"));
    const std::vector<std::string> expected = {at("A01.000"), at("A01.Bm4"), at("A01CMX01.SCR")};
    EXPECT_EQ(files::matching_files(dir + "\\a01*"), expected);
    EXPECT_TRUE(files::matching_files(at("nothing/*")).empty());

    // A bare name is looked up in the current directory and comes back bare.
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    EXPECT_EQ(files::matching_files("b01.*"), std::vector<std::string>{"B01.000"});
    fs::current_path(here);
}

TEST_F(FilesTest, FindFilePrefersTheExactSpelling) {
    put("hob.dat", "lower");
    put("HOB.DAT", "upper");
    put("A01.Bm4", "x");
    fs::create_directory(at("A01.SE1"));

    struct Case { std::string path; std::optional<std::string> found; };
    const Case cases[] = {
        {at("hob.dat"), at("hob.dat")},
        {at("HOB.DAT"), at("HOB.DAT")},
        {at("Hob.Dat"), at("HOB.DAT")},           // neither exact: the first by name
        {at("a01.BM4"), at("A01.Bm4")},
        {dir + "\\A01.bm4", at("A01.Bm4")},
        {at("A01.*"), std::nullopt},              // wildcards are plain characters here
        {at("A01.se1"), std::nullopt},            // a folder is not a file
        {at("A01.0A1"), std::nullopt},
        {at("gone/A01.Bm4"), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(files::find_file(c.path), c.found) << c.path;
}

TEST_F(FilesTest, DeleteMatchingRemovesOnlyMatchingFiles) {
    for (const char* name : {"A01.000", "a01.pre", "A01CMX01.SCR", "A01DMX01.SCR", "A011.000", "HOB.DAT"})
        put(name, "x");
    fs::create_directory(at("A01.JX0"));

    EXPECT_EQ(files::delete_matching(dir + "\\A01.*"), (std::vector<std::string>{at("A01.000"), at("a01.pre")}));
    EXPECT_EQ(files::delete_matching(at("A01c*.scr")), std::vector<std::string>{at("A01CMX01.SCR")});
    EXPECT_EQ(files::delete_matching(at("hob.dat")), std::vector<std::string>{at("HOB.DAT")});
    EXPECT_TRUE(files::delete_matching(at("A01g*.scr")).empty());
    EXPECT_TRUE(files::delete_matching(at("missing/*")).empty());
    EXPECT_EQ(entries(), (std::vector<std::string>{"A01.JX0", "A011.000", "A01DMX01.SCR"}));
}

TEST_F(FilesTest, DeleteFileTakesTheNameAsItStands) {
    for (const char* name : {"A01.JX0", "a01.jx0", "T02.JX0", "WK.JX0", "A01.JX1"}) put(name, "x");
    fs::create_directory(at("B.JX0"));
    // Wildcards are characters of the name: no file is called so, none goes.
    EXPECT_TRUE(files::delete_file(at("*.JX0")).empty());
    EXPECT_TRUE(files::delete_file(at("?01.JX0")).empty());
    EXPECT_TRUE(files::delete_file(at("A01.JX*")).empty());
    EXPECT_TRUE(files::delete_file(at("B.JX0")).empty());   // a folder is no file
    // Every spelling of the one name goes.
    EXPECT_EQ(files::delete_file(dir + "\\A01.jX0"), (std::vector<std::string>{at("A01.JX0"), at("a01.jx0")}));
    put("*.JX0", "a name with a star");
    EXPECT_EQ(files::delete_file(at("*.JX0")), std::vector<std::string>{at("*.JX0")});
    EXPECT_EQ(entries(), (std::vector<std::string>{"A01.JX1", "B.JX0", "T02.JX0", "WK.JX0"}));
}

TEST_F(FilesTest, NewFileReplacesWhatHadTheNameAndNeverWritesThroughALink) {
    const files::TempFolder outside{"rt_files_outside"};
    outside.write("kept.txt", "the user's file");
    fs::create_symlink(outside / "kept.txt", at("a.dat"));
    put("KEL.DAT", "an older spelling");
    {
        files::NewFile trace(at("a.dat"));
        trace.write("FileName=PLAT\r\n");
        files::NewFile log(at("kel.dat"));
        log.write("run\r\n");
    }
    EXPECT_EQ(outside.read("kept.txt"), "the user's file");
    EXPECT_FALSE(fs::is_symlink(at("a.dat")));
    EXPECT_EQ(content("a.dat"), "FileName=PLAT\r\n");
    EXPECT_EQ(content("kel.dat"), "run\r\n");

    // A folder in the way or a missing folder: a FileError, and nothing is left behind.
    fs::create_directory(at("DIR.DAT"));
    EXPECT_THROW(files::NewFile in_the_way(at("DIR.DAT")), files::FileError);
    EXPECT_THROW(files::NewFile nowhere(at("missing/a.dat")), files::FileError);
    EXPECT_EQ(entries(), (std::vector<std::string>{"DIR.DAT", "a.dat", "kel.dat"}));
}

TEST_F(FilesTest, ReplaceFileWritesWholeContentUnderTheGivenName) {
    const std::string bytes = std::string("===000===0A1\r\n\xB6\xD5\xCC\xA8\r\n", 20) + std::string(1, '\0');
    files::replace_file(at("A01.000"), bytes);
    EXPECT_EQ(content("A01.000"), bytes);

    // Replacing keeps the permission bits, and an old spelling of the name goes away.
    put("a01.pre", "old");
    ::chmod(at("a01.pre").c_str(), 0640);
    files::replace_file(dir + "\\A01.PRE", "new");
    EXPECT_EQ(content("A01.PRE"), "new");
    EXPECT_EQ(fs::status(at("A01.PRE")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), (std::vector<std::string>{"A01.000", "A01.PRE"}));
}

TEST_F(FilesTest, MoveFileGivesAFinishedFileItsName) {
    put("a01.666", "old");
    put("A01.666.new", "new");
    files::move_file(at("A01.666.new"), at("A01.666"));
    EXPECT_EQ(content("A01.666"), "new");
    EXPECT_EQ(entries(), (std::vector<std::string>{"A01.666"}));
    // A missing source changes nothing.
    EXPECT_THROW(files::move_file(at("A01.663.new"), at("A01.663")), files::FileError);
    EXPECT_EQ(entries(), (std::vector<std::string>{"A01.666"}));
}

// A commit stopped at each of its points: before its list is complete every target is as it
// was (a list cut short while it was written is dropped); after, the list completes it, the
// other spellings of the targets removed and a deleted target gone under every spelling.
TEST_F(FilesTest, ACommitStoppedAtAnyPointIsAllOrNothing) {
    const std::vector<files::CommitStep> steps = {
        {at("A01.663.part"), at("A01.663")}, {at("A01.664.part"), at("A01.664")}, {"", at("A01.665")}};
    const std::vector<std::string> before = {"A01.663", "A01.665", "a01.664", "a01.665"};
    const std::vector<std::string> after = {"A01.663", "A01.664"};
    struct Stopped {};
    // Stopped at point n (1: the files synced, 2: the list written, 3 to 5: the steps, 6: the
    // list removed); 0: the list cut short while it was written.
    for (int stop = 0; stop <= 6; ++stop) {
        SCOPED_TRACE("stopped at point " + std::to_string(stop));
        for (const std::string& name : entries()) fs::remove(at(name));
        for (const std::string& name : before) put(name, "old");
        put("A01.663.part", "new 663");
        put("A01.664.part", "new 664");
        int point = 0;
        try {
            if (stop == 0) put("A01.1.commit", "COMMIT\nM\n" + at("A01.663.part") + "\n");
            else files::commit_files(at("A01.1.commit"), steps, [&](files::CommitPoint, std::size_t) {
                if (++point == stop) throw Stopped{};
            });
        } catch (const Stopped&) {
        }
        files::complete_commits(at("A01.*.commit"), any_file);
        for (const char* name : {"A01.663.part", "A01.664.part"}) fs::remove(at(name));  // stale parts
        if (stop <= 1) {
            EXPECT_EQ(entries(), before);
            EXPECT_EQ(content("A01.663"), "old");
        } else {
            EXPECT_EQ(entries(), after);
            EXPECT_EQ(content("A01.663"), "new 663");
            EXPECT_EQ(content("A01.664"), "new 664");
        }
    }
}

// Lists found in a project folder that are not the project's own: each is refused whole and
// named, nothing of it is done and nothing outside the project changes; the project's own list
// beside them (a step of a drawing among its steps) is still completed. A step names a file of
// the list's folder by its name alone: a path, even one that leads back into the folder through
// a link and "..", is refused, as is an input file of the project (here .000 and .0A1, which the
// caller keeps from every list) and a name whose process number is not a number. A list whose
// step cannot be made (a folder in the target's way) stays with its part files and is named too.
TEST_F(FilesTest, OnlyAProjectsOwnCommitListIsCarriedOut) {
    const files::TempFolder outside("rt_files_outside");
    const auto list = [](const std::vector<std::pair<std::string, std::string>>& steps) {
        std::string text = "COMMIT\n";
        for (const auto& [source, target] : steps) text += (source.empty() ? "D\n" : "M\n") + source + "\n" + target + "\n";
        return text + "END\n";
    };
    struct Case {
        const char* what;
        std::string name;
        std::vector<std::pair<std::string, std::string>> steps;
    };
    const std::string out_a = outside / "a", out_b = outside / "b";
    const Case planted[] = {
        {"outside files deleted and moved", "PLAT.4242.commit", {{"", outside / "c"}, {out_a, out_b}, {"", "PLAT.SE1"}}},
        {"an outside target with its own part", "PLAT.4243.commit", {{out_a + ".part", out_a}}},
        {"a foreign part moved over a project file", "PLAT.4244.commit", {{"PLAT.SE2.part", "PLAT.SE3"}}},
        {"a target of another project", "PLAT.4245.commit", {{"PLATX.SE1.part", "PLATX.SE1"}}},
        {"a way out of the folder", "PLAT.4246.commit", {{"", "sub/../../PLAT.SE1"}}},
        {"a part file that is a link", "PLAT.4247.commit", {{"PLAT.SE4.part", "PLAT.SE4"}}},
        {"a name that is no main name", "P*.4248.commit", {{"", "P*.SE1"}}},
        {"a drawing of another project", "PLA.4249.commit", {{"", "PLATMX01.SCR"}}},
        {"a link and .. back to a name of the folder", "PLAT.4250.commit",
         {{"", "lnk/../PLAT.SE1"}, {"lnk/../PLAT.SE3.part", "lnk/../PLAT.SE3"}}},
        {"the project's own file by its full path", "PLAT.4251.commit", {{"", at("PLAT.SE1")}}},
        {"the bundle and a step file", "PLAT.4252.commit", {{"", "PLAT.000"}, {"", "plat.0a1"}}},
        {"a process number that is no number", "PLAT.abc.commit", {{"", "PLAT.SE1"}}},
        {"no process number", "PLAT..commit", {{"", "PLAT.SE1"}}},
    };
    // The link leads to a folder elsewhere holding files of the same names, whose ".." is not
    // the project folder.
    fs::create_directories(outside / "sub");
    fs::create_symlink(outside / "sub", at("lnk"));
    for (const char* name : {"a", "b", "c", "a.part", "PLAT.SE1", "PLAT.SE3", "PLAT.SE3.part"})
        outside.write(name, std::string("outside ") + name);
    for (const char* name : {"PLAT.SE1", "PLAT.SE2.part", "PLAT.SE3", "PLATX.SE1", "PLATX.SE1.part", "PLAT.SE4", "P*.SE1",
                             "PLAT.000", "plat.0a1", "PLAT.SE3.part"})
        put(name, name);
    fs::create_symlink(out_a, at("PLAT.SE4.part"));
    for (const Case& c : planted) put(c.name, list(c.steps));
    // The project's own list: a result and a drawing moved, a file deleted.
    put("PLAT.TUZ.part", "new TUZ");
    put("PLATMX01.SCR.part", "new drawing");
    put("PLAT.PIL", "old PIL");
    put("PLAT.1.commit", list({{"PLAT.TUZ.part", "PLAT.TUZ"}, {"PLATMX01.SCR.part", "PLATMX01.SCR"}, {"", "PLAT.PIL"}}));
    const std::set<std::string> outside_before = outside.names();

    std::string error;
    try {
        files::complete_commits(at("*.commit"), not_input);
    } catch (const files::FileError& e) {
        error = e.what();
    }
    for (const Case& c : planted) {
        EXPECT_NE(error.find(at(c.name) + " 不能完成（拒绝执行："), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(fs::exists(at(c.name))) << c.what;
    }
    EXPECT_EQ(outside.names(), outside_before);
    for (const char* name : {"a", "b", "c", "a.part", "PLAT.SE1", "PLAT.SE3", "PLAT.SE3.part"})
        EXPECT_EQ(outside.read(name), std::string("outside ") + name);
    for (const char* name : {"PLAT.SE1", "PLAT.SE2.part", "PLAT.SE3", "PLATX.SE1", "PLATX.SE1.part", "PLAT.SE4", "P*.SE1",
                             "PLAT.000", "plat.0a1", "PLAT.SE3.part"})
        EXPECT_EQ(content(name), name);
    EXPECT_TRUE(fs::is_symlink(at("PLAT.SE4.part")));
    EXPECT_EQ(content("PLAT.TUZ"), "new TUZ");
    EXPECT_EQ(content("PLATMX01.SCR"), "new drawing");
    for (const char* gone : {"PLAT.1.commit", "PLAT.TUZ.part", "PLATMX01.SCR.part", "PLAT.PIL"})
        EXPECT_FALSE(fs::exists(at(gone))) << gone;

    // A list of the project whose step cannot be made: it stays, named, with the part files.
    for (const Case& c : planted) fs::remove(at(c.name));
    fs::create_directory(at("PLAT.SE6"));
    put("PLAT.SE5.part", "new SE5");
    put("PLAT.SE6.part", "new SE6");
    put("PLAT.2.commit", list({{"PLAT.SE5.part", "PLAT.SE5"}, {"PLAT.SE6.part", "PLAT.SE6"}}));
    try {
        files::complete_commits(at("PLAT.*.commit"), not_input);
        ADD_FAILURE() << "a commit that cannot be completed was passed over";
    } catch (const files::FileError& e) {
        EXPECT_NE(std::string(e.what()).find(at("PLAT.2.commit") + " 不能完成（cannot move"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::exists(at("PLAT.2.commit")));
    EXPECT_TRUE(fs::exists(at("PLAT.SE6.part")));
    // The launcher, ending an engine, names it the same way.
    const std::string why = files::complete_commits_when_alone(at("PLAT.*.commit"), not_input).value_or("");
    EXPECT_NE(why.find(at("PLAT.2.commit")), std::string::npos) << why;
    EXPECT_TRUE(fs::exists(at("PLAT.2.commit")));
}

// A step's name is a name of the list's own folder alone, without "/" or "..", by a check of its
// own on both sides: a list found with such a step is refused for that, whatever else it is,
// and commit_files writes no list with one. The names lead, through a folder of the project, to
// a file beside the project folder, or name the folder above.
TEST(CommitStepNames, ANameLeadingOutOfTheFolderIsRefusedOnBothSides) {
    const files::TempFolder outer("rt_files_outer");
    outer.write("victim", "the user's file");
    outer.write("p/PLAT.SE2.part", "new SE2");
    fs::create_directory(outer / "p/PLAT.SE1");
    const std::string project = outer / "p";
    const std::set<std::string> before = outer.names();
    const std::vector<std::string> names = {"PLAT.SE1/../../victim", "..", "PLAT.SE1/x", "PLAT..SE2"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Read: a planted list deleting the file, or moving a part file to it.
        for (const std::string& steps : {"D\n\n" + name + "\n", "M\nPLAT.SE2.part\n" + name + "\n",
                                         "M\n" + name + "\nPLAT.SE2\n"}) {
            outer.write("p/PLAT.1.commit", "COMMIT\n" + steps + "END\n");
            std::string error;
            try {
                files::complete_commits(project + "/PLAT.*.commit", any_file);
            } catch (const files::FileError& e) {
                error = e.what();
            }
            EXPECT_NE(error.find("（拒绝执行：它写有 " + name + "，这不是清单所在文件夹中的文件名）"),
                      std::string::npos)
                << error;
            EXPECT_TRUE(fs::exists(project + "/PLAT.1.commit"));
            fs::remove(project + "/PLAT.1.commit");
        }
        // Written: no list, no step made.
        const std::vector<std::vector<files::CommitStep>> written = {
            {{"", project + "/" + name}}, {{project + "/PLAT.SE2.part", project + "/" + name}}};
        for (const std::vector<files::CommitStep>& steps : written)
            EXPECT_THROW(files::commit_files(project + "/PLAT.2.commit", steps), files::FileError);
        EXPECT_EQ(outer.read("victim"), "the user's file");
        EXPECT_EQ(outer.read("p/PLAT.SE2.part"), "new SE2");
        EXPECT_EQ(outer.names(), before);
        EXPECT_TRUE(fs::is_empty(outer / "p/PLAT.SE1"));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(project), fs::directory_iterator()), 2) << "PLAT.SE1, PLAT.SE2.part";
}

using files::FileSizeLimit;

// A list far longer than the suite writes (a target line of 100 MB, held as a hole so that the
// test writes almost nothing) is refused unread, and a long name within a list is quoted cut
// short: the refusal stays a line or two however long the list's names are.
TEST_F(FilesTest, ARefusalQuotesALongListShort) {
    const std::string head = "COMMIT\nD\n\n";
    {
        std::ofstream(at("PLAT.7.commit"), std::ios::binary) << head;
        fs::resize_file(at("PLAT.7.commit"), head.size() + (100u << 20));
        std::ofstream(at("PLAT.7.commit"), std::ios::binary | std::ios::app) << "\nEND\n";
    }
    put("PLAT.8.commit", head + std::string(5000, 'S') + "\nEND\n");
    std::string error;
    try {
        files::complete_commits(at("PLAT.*.commit"), any_file);
    } catch (const files::FileError& e) {
        error = e.what();
    }
    EXPECT_NE(error.find(at("PLAT.7.commit") + " 不能完成（拒绝执行：它长 104857615 字节"), std::string::npos) << error;
    EXPECT_NE(error.find(at("PLAT.8.commit") + " 不能完成（拒绝执行：它写有 " + std::string(60, 'S') + "...（共 5000 字节）"),
              std::string::npos)
        << error;
    EXPECT_LT(error.size(), 600u);
    EXPECT_EQ(entries(), (std::vector<std::string>{"PLAT.7.commit", "PLAT.8.commit"}));
}

// Several files written as one: all new, or, whichever of them fails (a full disk while the
// contents are written, a folder in the way of a rename after the renames before it were
// made), all as they were at once, a target that was not there gone again, nothing left beside
// them (no part file, no old file kept, no list), and the file that failed named.
TEST_F(FilesTest, ReplaceFilesPutsAllInPlaceOrNone) {
    const std::vector<std::pair<std::string, std::string>> contents = {
        {at("A01.05P"), "new 05P"}, {at("A01.0P5"), "a longer new 0P5"}, {at("A01.NEW"), "new"}};
    struct Case {
        const char* what;
        std::function<void()> spoil, mend;
        std::string failed;
        std::string said;
    };
    std::optional<FileSizeLimit> limit;
    const auto renamed = [&](const std::string& name) { return "cannot move " + at(name) + ".part to " + at(name) + ":"; };
    const Case failures[] = {
        {"the disk full at the first content", [&] { limit.emplace(3); }, [&] { limit.reset(); }, "A01.05P",
         "cannot write " + at("A01.05P")},
        {"the disk full at the second content", [&] { limit.emplace(8); }, [&] { limit.reset(); }, "A01.0P5",
         "cannot write " + at("A01.0P5")},
        {"a folder in the way of the second rename",
         [&] {
             fs::remove(at("A01.0P5"));
             fs::create_directories(at("A01.0P5/x"));
         },
         [&] { fs::remove_all(at("A01.0P5")); }, "A01.0P5", renamed("A01.0P5")},
        {"a folder in the way of the last rename", [&] { fs::create_directories(at("A01.NEW/x")); },
         [&] { fs::remove_all(at("A01.NEW")); }, "A01.NEW", renamed("A01.NEW")},
        {"a target that was not there, and a folder in the way of the last rename",
         [&] {
             fs::remove(at("A01.0P5"));
             fs::create_directories(at("A01.NEW/x"));
         },
         [&] { fs::remove_all(at("A01.NEW")); }, "A01.NEW", renamed("A01.NEW")},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.what);
        put("A01.05P", "old 05P");
        put("A01.0P5", "old 0P5");
        c.spoil();
        const std::vector<std::string> before = entries();
        try {
            files::replace_files(contents);
            ADD_FAILURE() << "replaced";
        } catch (const files::ReplaceError& e) {
            EXPECT_EQ(e.failed(), at(c.failed));
            EXPECT_EQ(e.not_restored(), std::vector<std::string>{});
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
        EXPECT_EQ(content("A01.05P"), "old 05P");
        EXPECT_EQ(entries(), before);
        c.mend();
        fs::remove(at("A01.0P5"));
    }
    put("A01.0P5", "old 0P5");
    files::replace_files(contents);
    EXPECT_EQ(content("A01.05P"), "new 05P");
    EXPECT_EQ(content("A01.0P5"), "a longer new 0P5");
    EXPECT_EQ(content("A01.NEW"), "new");
    EXPECT_EQ(entries(), (std::vector<std::string>{"A01.05P", "A01.0P5", "A01.NEW"}));
}

TEST_F(FilesTest, ReplaceFileFailureLeavesTheOldFileAndNoTemporary) {
    put("A01.000", "old bundle");
    fs::create_directory(at("A01.PRE"));
    {
        files::FileSizeLimit limit(4);
        EXPECT_THROW(files::replace_file(at("A01.000"), "a new bundle longer than the limit"), files::FileError);
    }
    EXPECT_THROW(files::replace_file(at("A01.PRE"), "bytes"), files::FileError);  // a folder is in the way
    EXPECT_THROW(files::replace_file(at("missing/A01.000"), "bytes"), files::FileError);
    EXPECT_THROW(files::replace_file(dir + "/", "bytes"), files::FileError);

    EXPECT_EQ(content("A01.000"), "old bundle");
    EXPECT_EQ(entries(), (std::vector<std::string>{"A01.000", "A01.PRE"}));

    try {
        files::replace_file(at("missing/A01.000"), "bytes");
        ADD_FAILURE() << "a write into a missing folder succeeded";
    } catch (const files::FileError& e) {
        EXPECT_NE(std::string(e.what()).find(at("missing/A01.000")), std::string::npos) << e.what();
    }
}

TEST_F(FilesTest, CopyFileFindsTheSourceWithoutRegardToCase) {
    const std::string bytes("WK\r\n\x00\xFF\r\n", 8);
    put("WK.PRE", bytes);
    put("NEW.pre", "older copy");
    files::copy_file(at("wk.pre"), at("NEW.pre"));
    EXPECT_EQ(content("NEW.pre"), bytes);
    files::copy_file(at("WK.PRE"), at("WK.PRE"));  // onto itself: the content stays
    EXPECT_EQ(content("WK.PRE"), bytes);

    fs::create_directory(at("DIR.000"));
    EXPECT_THROW(files::copy_file(at("WK.000"), at("NEW.000")), files::FileError);
    EXPECT_THROW(files::copy_file(at("DIR.000"), at("NEW.000")), files::FileError);
    EXPECT_THROW(files::copy_file(at("WK.PRE"), at("missing/WK.PRE")), files::FileError);
    EXPECT_EQ(entries(), (std::vector<std::string>{"DIR.000", "NEW.pre", "WK.PRE"}));
}

TEST_F(FilesTest, CreateFolderMakesOneLevel) {
    put("A01.000", "x");
    files::create_folder(dir + "\\BRIDGE");
    EXPECT_TRUE(files::folder_exists(at("BRIDGE")));
    EXPECT_THROW(files::create_folder(at("BRIDGE")), files::FileError);       // exists already
    EXPECT_THROW(files::create_folder(at("A01.000")), files::FileError);      // a file of that name
    EXPECT_THROW(files::create_folder(at("NO/DEEPER")), files::FileError);    // parent missing
    EXPECT_FALSE(files::folder_exists(at("NO")));
    EXPECT_FALSE(files::folder_exists(at("A01.000")));
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    const std::string folder = files::program_folder();
    EXPECT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / "rt_files_tests"));
}

}  // namespace
