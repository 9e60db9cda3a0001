#include "project/bundle.h"
#include "project/naming.h"
#include "project/project_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <map>

#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/chars.h"
#include "runtime/text/codepage.h"

namespace project {
namespace {

TEST(Bundle, MarkersOfBothKinds) {
    EXPECT_EQ(bundle_marker(BundleKind::structure, ".0A1"),
              "===000===0A1===000===0A1===000===0A1===000===0A1===000===0A1===V5.0==");
    EXPECT_EQ(bundle_marker(BundleKind::structure, "BM4").size(), 69u);
    EXPECT_EQ(bundle_end(BundleKind::structure),
              "===000===END===000===END===000===END===000===END===000===END===000===END===000");
    EXPECT_EQ(bundle_marker(BundleKind::prestress, ".0P1"),
              "===pre===0P1===pre===0P1===pre===0P1===pre===0P1===pre===0P1===pre");
    EXPECT_EQ(bundle_end(BundleKind::prestress),
              "===pre===END===pre===END===pre===END===pre===END===pre===END===pre");
}

// A packed bundle splits back into its members byte for byte (CR LF records), for both kinds,
// and the members pack again to the same bundle: the empty record before .02P, .P2P and .05P of
// a prestress bundle is the packer's, not the member's before it; an empty last record of the
// member itself stays.
TEST(Bundle, PackedMembersSplitBack) {
    struct Case {
        BundleKind kind;
        std::string bundle_name;
        std::vector<BundleMember> members;
        std::vector<std::pair<std::string, std::string>> split;   // file, bytes after the split
    };
    const std::vector<Case> cases = {
        {BundleKind::structure, "A01.000",
         {{".0A3", "/p/A01.0A3", " 0   BOX \nNTS:\n 2 "}, {".0A1", "/p/A01.0A1", ""}, {".BM4", "/p/桥/A01.BM4", "x\r\n"}},
         {{"A01.0A3", " 0   BOX \r\nNTS:\r\n 2 \r\n"}, {"A01.0A1", ""}, {"A01.BM4", "x\r\n"}}},
        {BundleKind::prestress, "A01.PRE",
         {{".0P1", "/p/A01.0P1", "p1\r\n"}, {".02P", "/p/A01.02P", "p2\r\n"}, {".0P9", "/p/A01.0P9", "p9"}},
         {{"A01.0P1", "p1\r\n"}, {"A01.02P", "p2\r\n"}, {"A01.0P9", "p9\r\n"}}},
        {BundleKind::prestress, "A01.PRE",
         {{".02P", "/p/A01.02P", "p2\r\n\r\n"}, {".P2P", "/p/A01.P2P", "\r\n"}, {".05P", "/p/A01.05P", "p5\r\n"}},
         {{"A01.02P", "p2\r\n\r\n"}, {"A01.P2P", "\r\n"}, {"A01.05P", "p5\r\n"}}},
    };
    for (const Case& c : cases) {
        files::TempFolder folder("bundle");
        const std::string bytes = pack_bundle(c.kind, c.members);
        const std::string first_marker = bundle_marker(c.kind, c.members[0].extension) + "\r\n";
        EXPECT_TRUE(bytes.starts_with(first_marker) || bytes.starts_with("\r\n" + first_marker));
        EXPECT_TRUE(bytes.ends_with(bundle_end(c.kind) + "\r\n"));
        EXPECT_NE(bytes.find(cp936::encode(c.members.back().path) + "\r\n"), std::string::npos);
        folder.write(c.bundle_name, bytes);
        const auto messages = c.kind == BundleKind::structure ? split_000_bundle(folder.path(), "A01")
                                                              : split_pre_bundle(folder.path(), "A01");
        EXPECT_TRUE(messages.empty()) << c.bundle_name;
        std::vector<BundleMember> again;
        for (size_t i = 0; i < c.split.size(); ++i) {
            EXPECT_EQ(folder.read(c.split[i].first), c.split[i].second) << c.split[i].first;
            again.push_back({c.members[i].extension, c.members[i].path, folder.read(c.split[i].first)});
        }
        EXPECT_EQ(pack_bundle(c.kind, again), bytes) << c.bundle_name;
    }
}

// A bundle is read whole before any member is written: one that is cut short, has a member
// without its path record, or holds bytes that are no text of code page 936 is refused with
// the reason and leaves every member file as it was.
TEST(Bundle, ADamagedBundleSplitsNothing) {
    const std::vector<BundleMember> members = {
        {".0P1", "/p/A01.0P1", "p1\r\n"}, {".05P", "/p/A01.05P", " 9   ---- stages\r\nrow\r\n"}, {".SUO", "/p/A01.SUO", "s\r\n"}};
    const std::string good = pack_bundle(BundleKind::prestress, members);
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string b = good;
        b.replace(b.find(from), from.size(), to);
        return b;
    };
    struct Case {
        std::string name, bytes, said;
    };
    const std::vector<Case> cases = {
        {"half", good.substr(0, good.size() / 2), "没有结束标记"},
        {"path record dropped", changed("/p/A01.05P\r\n", ""), "应是 .05P 文件的路径"},
        {"0xFF", changed("s\r\n", "s\xFF\r\n"), "代码页 936 以外的字节"},
        {"NUL", changed("row", std::string("r\0w", 3)), "空字符"},
        {"long line", changed("row", std::string(5000, '1')), "长达 5000 个字节"},
        {"marker without extension", changed("===pre===SUO", "===pre===S?O"), "没有三个字母或数字组成的扩展名"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files::TempFolder folder("bundle");
        folder.write("A01.PRE", c.bytes);
        folder.write("A01.05P", "kept\r\n");
        const auto messages = split_pre_bundle(folder.path(), "A01");
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.front().find(c.said), std::string::npos) << messages.front();
        EXPECT_TRUE(messages.back().ends_with("没有分解该文件")) << messages.back();
        EXPECT_EQ(folder.read("A01.05P"), "kept\r\n");
        EXPECT_FALSE(files::path_exists(folder.path() + "/A01.0P1"));
        EXPECT_FALSE(files::path_exists(folder.path() + "/A01.SUO"));
    }
}

// The split puts every member file in place or none. A full disk at the write of any member,
// or a member that cannot take its name (a folder in the way), leaves every project file as it
// was and none of the split's own files behind, and the message names the file and says that
// the project is unchanged. Then, with room, every member is the bundle's.
TEST(Bundle, ASplitThatCannotWriteEveryMemberChangesNothing) {
    const std::vector<std::string> names = {"A01.0A1", "A01.0A2", "A01.GRD"};
    const std::string big(200, '9');
    for (size_t failing = 0; failing <= names.size(); ++failing) {
        SCOPED_TRACE(failing);
        files::TempFolder folder("bundle");
        std::vector<BundleMember> members;
        for (size_t i = 0; i < names.size(); ++i) {
            members.push_back({names[i].substr(3), folder / names[i], (i == failing ? big : "new " + names[i]) + "\r\n"});
            folder.write(names[i], "old\r\n");
        }
        folder.write("A01.000", pack_bundle(BundleKind::structure, members));
        const std::set<std::string> before = folder.names();
        std::vector<std::string> messages;
        {
            files::FileSizeLimit full_disk(100);
            messages = split_000_bundle(folder.path(), "A01");
        }
        if (failing == names.size()) {
            EXPECT_TRUE(messages.empty());
            for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(folder.read(names[i]), "new " + names[i] + "\r\n");
            EXPECT_EQ(folder.names(), before);
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with("文件 " + (folder / names[failing]) + " 不能写入，没有分解该文件，项目中的文件都未改变。\r\n"))
            << messages[0];
        for (const std::string& name : names) EXPECT_EQ(folder.read(name), "old\r\n") << name;
        EXPECT_EQ(folder.names(), before);
    }
    // The second member's name is taken by a folder: the first, already in place, goes back.
    files::TempFolder folder("bundle");
    folder.write("A01.0a1", "old\r\n");
    folder.write("A01.0A2/x", "");
    folder.write("A01.000", pack_bundle(BundleKind::structure, {{".0A1", "/p/A01.0A1", "new\r\n"}, {".0A2", "/p/A01.0A2", "new\r\n"}}));
    const std::set<std::string> before = folder.names();
    const auto messages = split_000_bundle(folder.path(), "A01");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("文件 " + (folder / "A01.0A2") + " 不能写入，没有分解该文件，项目中的文件都未改变。")) << messages[0];
    EXPECT_EQ(folder.read("A01.0a1"), "old\r\n");
    EXPECT_EQ(folder.names(), before);
}

// A write of input files as one, killed at each point where it changes the folder or brings a
// file to the disk (the part files made and synced, the list written, each rename, the list
// removed): the next opening of the project finds every file old or every file new, nothing
// beside them. The bundle split (five members), the stage pair and the four files of the end of
// input; a kill before the list is complete leaves the old files, one after it the new ones.
TEST(Bundle, AWriteOfInputFilesKilledAtAnyPointIsWholeAtTheNextOpening) {
    const std::vector<std::string> split = {".0A1", ".0A2", ".0A3", ".0A6", ".0A9"};
    const std::vector<std::string> pair = {".05P", ".0P5"};
    const std::vector<std::string> end_of_input = {".GRD", ".BM4", ".HA4", ".0AA"};
    struct Case {
        const char* what;
        std::vector<std::string> extensions;
        std::function<void(const std::string& folder)> write;
    };
    const auto new_files = [](const std::vector<std::string>& extensions) {
        return [extensions](const std::string& folder) {
            std::vector<std::pair<std::string, std::string>> contents;
            for (const std::string& ext : extensions) contents.push_back({folder + "/A01" + ext, "new" + ext + "\r\n"});
            files::replace_files(contents);
        };
    };
    const Case cases[] = {
        {"the bundle split", split, [](const std::string& folder) { split_000_bundle(folder, "A01"); }},
        {"the stage pair", pair, new_files(pair)},
        {"the end of input", end_of_input, new_files(end_of_input)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<std::string> outcomes;
        for (std::size_t n = 1;; ++n) {
            SCOPED_TRACE("killed at call " + std::to_string(n));
            files::TempFolder folder("bundle");
            std::vector<BundleMember> members;
            for (const std::string& ext : c.extensions) {
                folder.write("A01" + ext, "old" + ext + "\r\n");
                members.push_back({ext, "/p/A01" + ext, "new" + ext + "\r\n"});
            }
            folder.write("A01.000", pack_bundle(BundleKind::structure, members));
            const std::set<std::string> names = folder.names();
            const bool killed = files::killed_at_call([&] { c.write(folder.path()); }, n);
            EXPECT_EQ(complete_input_writes(folder.path(), "A01").refusal, std::nullopt);
            EXPECT_EQ(folder.names(), names);
            const std::string age = folder.read("A01" + c.extensions.front()).substr(0, 3);
            for (const std::string& ext : c.extensions) EXPECT_EQ(folder.read("A01" + ext), age + ext + "\r\n");
            outcomes.insert(age);
            if (!killed) break;
            ASSERT_LT(n, 40u);
        }
        EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"}));
    }
}

// A bundle holds only its own kind's step files, each once: a member tagged as a bundle (000,
// PRE in any case), as a file of the other bundle, or twice refuses the bundle, named, before
// anything is written; the bundles and every project file stay as they were.
TEST(Bundle, AMemberNotOfItsKindOrTwiceSplitsNothing) {
    const auto member = [](BundleKind kind, const std::string& tag, const std::string& line) {
        return bundle_marker(kind, tag) + "\r\n/p/T02." + tag + "\r\n" + line + "\r\n";
    };
    const BundleKind s = BundleKind::structure, p = BundleKind::prestress;
    struct Case {
        const char* what;
        BundleKind kind;
        std::string tag;   // the member after a good one
        std::string said;
    };
    const Case cases[] = {
        {"000 in the structure bundle", s, "000", "不是 000 文件所含的数据文件"},
        {"PRE in the structure bundle", s, "PRE", "不是 000 文件所含的数据文件"},
        {"pre in the structure bundle", s, "pre", "不是 000 文件所含的数据文件"},
        {"a prestress file in the structure bundle", s, "0P1", "不是 000 文件所含的数据文件"},
        {"PRE in the prestress bundle", p, "PRE", "不是 PRE 文件所含的数据文件"},
        {"000 in the prestress bundle", p, "000", "不是 PRE 文件所含的数据文件"},
        {"a structure file in the prestress bundle", p, "0A1", "不是 PRE 文件所含的数据文件"},
        {"a foreign file", p, "DAT", "不是 PRE 文件所含的数据文件"},
        {"the first member again", s, "0a2", "在该文件中重复出现"},
        {"the first member again", p, "0p9", "在该文件中重复出现"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files::TempFolder folder("bundle");
        const std::string first = c.kind == s ? "0A2" : "0P9";
        const std::string bundle_name = c.kind == s ? "T02.000" : "T02.PRE";
        const std::string bundle =
            member(c.kind, first, "new first") + member(c.kind, c.tag, "short") + bundle_end(c.kind) + "\r\n";
        folder.write(bundle_name, bundle);
        const std::string other_bundle = c.kind == s ? "T02.PRE" : "T02.000";
        const std::map<std::string, std::string> before = {
            {other_bundle, "the other bundle\r\n"}, {"T02." + first, "old first\r\n"}, {"T02.0A1", "structure\r\n"},
            {"T02.0P1", "prestress\r\n"}, {"T02.DAT", "log\r\n"}};
        for (const auto& [name, bytes] : before) folder.write(name, bytes);
        const auto messages = c.kind == s ? split_000_bundle(folder.path(), "T02") : split_pre_bundle(folder.path(), "T02");
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.front().find(folder / bundle_name), std::string::npos) << messages.front();
        EXPECT_NE(messages.front().find(c.said), std::string::npos) << messages.front();
        EXPECT_TRUE(messages.back().ends_with("没有分解该文件")) << messages.back();
        EXPECT_EQ(folder.read(bundle_name), bundle);
        for (const auto& [name, bytes] : before) EXPECT_EQ(folder.read(name), bytes) << name;
        EXPECT_EQ(folder.names().size(), before.size() + 1);
    }
}

// A bundle is written over one that reads; one that does not read is first kept beside it,
// under a name of its own that the message gives.
TEST(Bundle, WrittenOverOnlyABundleThatReads) {
    files::TempFolder folder("bundle");
    folder.write("A01.0P1", "p1\r\n");
    const std::string fresh = pack_bundle(BundleKind::prestress, {{".0P1", project_file(folder.path(), "A01", ".0P1"), "p1\r\n"}});
    BundleWrite w = write_bundle(folder.path(), "A01", BundleKind::prestress, {".0P1", ".05P"});
    EXPECT_TRUE(w.written);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(folder.read("A01.PRE"), fresh);
    w = write_bundle(folder.path(), "A01", BundleKind::prestress, {".0P1"});
    EXPECT_TRUE(w.messages.empty());

    const std::string damaged = fresh.substr(0, fresh.find(bundle_end(BundleKind::prestress)));
    for (const char* aside : {"A01.PRE.damaged", "A01.PRE.damaged1"}) {
        folder.write("A01.PRE", damaged);
        w = write_bundle(folder.path(), "A01", BundleKind::prestress, {".0P1"});
        EXPECT_TRUE(w.written);
        ASSERT_EQ(w.messages.size(), 1u);
        EXPECT_NE(w.messages[0].find("没有结束标记"), std::string::npos) << w.messages[0];
        EXPECT_NE(w.messages[0].find(aside), std::string::npos) << w.messages[0];
        EXPECT_EQ(folder.read(aside), damaged);
        EXPECT_EQ(folder.read("A01.PRE"), fresh);
    }
}

// Sets a file's time of last change to the given number of seconds after a fixed instant, so
// that the order of saves does not hang on the clock.
void set_time(const std::string& path, int seconds) {
    const auto base = std::filesystem::file_time_type(std::chrono::seconds(1'800'000'000));
    std::filesystem::last_write_time(path, base + std::chrono::seconds(seconds));
}

// A step saved while the disk was full: the step file is written, its bundle is not. At the next
// opening the step file is newer than the bundle and differs from the bundle's copy, so it is
// named (a file the split itself wrote, or one older than the bundle, is not); kept, it stays as
// saved, the other members come from the bundle, and the bundle is packed anew so that it holds
// the saved step and nothing is newer any more.
TEST(Bundle, AStepSavedAfterItsBundleIsNamedAndKept) {
    files::TempFolder folder("bundle");
    folder.write("A01.0A1", "span 2 = 30\r\n");
    folder.write("A01.0A2", "plan\r\n");
    ASSERT_TRUE(write_bundle(folder.path(), "A01", BundleKind::structure, bundle_members(BundleKind::structure)).written);
    EXPECT_TRUE(split_000_bundle(folder.path(), "A01").empty());
    set_time(folder / "A01.000", 0);
    set_time(folder / "A01.0A2", 10);   // written by the split: newer, but the bundle's copy
    EXPECT_TRUE(newer_than_bundle(folder.path(), "A01", BundleKind::structure).newer.empty());

    folder.write("A01.0A1", "span 2 = 32\r\n");
    folder.write("A01.0A2", "plan changed long ago\r\n");
    set_time(folder / "A01.0A2", -10);
    {
        files::FileSizeLimit full_disk(50);
        const BundleWrite w = write_bundle(folder.path(), "A01", BundleKind::structure, bundle_members(BundleKind::structure));
        EXPECT_FALSE(w.written);
        ASSERT_EQ(w.messages.size(), 1u);
        EXPECT_TRUE(w.messages[0].ends_with("下次打开该工程时，将询问是否用已经保存的较新数据文件更新 A01.000。")) << w.messages[0];
    }
    set_time(folder / "A01.0A1", 20);
    const BundleAge age = newer_than_bundle(folder.path(), "A01", BundleKind::structure);
    EXPECT_EQ(age.path, folder / "A01.000");
    ASSERT_EQ(age.newer.size(), 1u);
    EXPECT_EQ(age.newer[0].path, folder / "A01.0A1");
    const std::string question = newer_files_question(age);
    EXPECT_NE(question.find("\r\n    " + (folder / "A01.0A1") + "（保存于 " + age.newer[0].time + "）"), std::string::npos) << question;
    EXPECT_EQ(question.find("A01.0A2"), std::string::npos) << question;
    EXPECT_NE(age.newer[0].time, age.time);

    EXPECT_TRUE(split_keeping_newer(folder.path(), "A01", BundleKind::structure, age).empty());
    EXPECT_EQ(folder.read("A01.0A1"), "span 2 = 32\r\n");
    EXPECT_EQ(folder.read("A01.0A2"), "plan\r\n");
    EXPECT_TRUE(newer_than_bundle(folder.path(), "A01", BundleKind::structure).newer.empty());
    folder.write("A01.0A1", "other\r\n");
    EXPECT_TRUE(split_000_bundle(folder.path(), "A01").empty());
    EXPECT_EQ(folder.read("A01.0A1"), "span 2 = 32\r\n");
}

// A file the opening rewrites after the split (the main window brings .0P1 to its layout) is
// newer than the bundle and differs from its copy only by that layout: compared as the opening
// leaves both, it is not named, while a real change in it still is.
TEST(Bundle, AFileTheOpeningRewroteIsNotNewerData) {
    files::TempFolder folder("bundle");
    folder.write("A01.0A1", "span 2 = 30\r\n");
    ASSERT_TRUE(write_bundle(folder.path(), "A01", BundleKind::structure, bundle_members(BundleKind::structure)).written);
    set_time(folder / "A01.000", 0);
    const MemberAsOpened upper = [](const std::string& extension, const std::string& bytes) {
        return extension == "0A1" ? text::ascii_upper(bytes) : bytes;
    };
    const struct {
        const char* saved;
        bool newer;
    } cases[] = {
        {"SPAN 2 = 30\r\n", false},   // the opening's own layout of the bundle's copy
        {"SPAN 2 = 32\r\n", true},    // a change the user saved
    };
    for (const auto& c : cases) {
        folder.write("A01.0A1", c.saved);
        set_time(folder / "A01.0A1", 10);
        EXPECT_EQ(!newer_than_bundle(folder.path(), "A01", BundleKind::structure, upper).newer.empty(), c.newer) << c.saved;
        EXPECT_FALSE(newer_than_bundle(folder.path(), "A01", BundleKind::structure).newer.empty()) << c.saved;
    }
}

}  // namespace
}  // namespace project
