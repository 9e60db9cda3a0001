#include "launcher/start/bundle_split.h"
#include "project/bundle.h"

#include <gtest/gtest.h>

#include "launcher/start/test_folder.h"
#include "runtime/text/codepage.h"

namespace launcher {
namespace {

using testing::fixture;

std::string gbk(const std::string& utf8) { return cp936::encode(utf8); }

std::string marker000(const std::string& t) {
    std::string m = "===000===";
    for (int i = 0; i < 5; ++i) m += t + (i < 4 ? "===000===" : "===V5.0==");
    return m;
}
const std::string kEnd000 = "===000===END===000===END===000===END===000===END===000===END===000===END===000";

TEST(BundleSplit, OldStructureBundleIsUpgradedAndSplitByteForByte) {
    files::TempFolder project;
    project.write("A01.000", fixture("old.000"));
    project.write("A01.0a1", "an older single file\r\n");   // replaced, under the marker's spelling

    EXPECT_TRUE(upgrade_pile_section(project / "A01").empty());
    EXPECT_EQ(project.read("A01.000"), fixture("upgraded.000"));
    EXPECT_TRUE(project::split_000_bundle(project.path(), "A01").empty());

    EXPECT_EQ(project.names(), (std::set<std::string>{"A01.000", "A01.0A1", "A01.0A9", "A01.001"}));
    EXPECT_EQ(project.read("A01.0A1"), fixture("expected.0A1"));
    EXPECT_EQ(project.read("A01.0A9"), fixture("expected.0A9"));
    EXPECT_EQ(project.read("A01.001"), fixture("expected.001"));
}

TEST(BundleSplit, CurrentBundleIsLeftAsItIs) {
    files::TempFolder project;
    project.write("A01.000", fixture("upgraded.000"));
    EXPECT_TRUE(upgrade_pile_section(project / "A01").empty());
    EXPECT_EQ(project.read("A01.000"), fixture("upgraded.000"));
    // A bundle without pier data is not touched either.
    const std::string no_piers = marker000("0A1") + "\r\n/p/A01.0A1\r\nx\r\n" + kEnd000 + "\r\n";
    project.write("B.000", no_piers);
    EXPECT_TRUE(upgrade_pile_section(project / "B").empty());
    EXPECT_EQ(project.read("B.000"), no_piers);
}

TEST(BundleSplit, PierDataThatDoNotAddUpAreReportedAndTheBundleStays) {
    const std::string old = fixture("old.000");
    struct Case {
        const char* what;
        std::string from, to;
    };
    const std::vector<Case> cases = {
        {"more than 50 supports", gbk("墩台支座数据\r\n 2 \r\n"), gbk("墩台支座数据\r\n 50 \r\n")},
        {"fewer pile records than supports", gbk("墩台支座数据\r\n 2 \r\n"), gbk("墩台支座数据\r\n 3 \r\n")},
        {"fewer .001 headers than supports", gbk("墩台  3   =======================================\r\n"),
         gbk("墩台  3\r\n")},
    };
    for (const Case& c : cases) {
        files::TempFolder project;
        std::string bundle = old;
        const size_t at = bundle.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        bundle.replace(at, c.from.size(), c.to);
        project.write("A01.000", bundle);
        const auto messages = upgrade_pile_section(project / "A01");
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_NE(messages[0].find("该文件保持原样"), std::string::npos) << c.what;
        EXPECT_EQ(project.read("A01.000"), bundle) << c.what;
    }
}

TEST(BundleSplit, PrestressBundleKeepsTheEmptyLineBeforeItsTendonMember) {
    files::TempFolder project;
    project.write("A01.pre", fixture("bundle.PRE"));
    EXPECT_TRUE(project::split_pre_bundle(project.path(), "A01").empty());
    EXPECT_EQ(project.names(), (std::set<std::string>{"A01.pre", "A01.0P1", "A01.02P", "A01.0P9"}));
    EXPECT_EQ(project.read("A01.0P1"), fixture("expected.0P1"));
    EXPECT_EQ(project.read("A01.02P"), fixture("expected.02P"));
    EXPECT_EQ(project.read("A01.0P9"), fixture("expected.0P9"));

    // A prestress bundle that begins with the empty line before .02P: the line belongs to no
    // member and is skipped.
    files::TempFolder second;
    const std::string pre = fixture("bundle.PRE");
    second.write("B.PRE", "\r\n" + pre.substr(pre.find("===pre===02P")));
    EXPECT_TRUE(project::split_pre_bundle(second.path(), "B").empty());
    EXPECT_EQ(second.names(), (std::set<std::string>{"B.PRE", "B.02P", "B.0P9"}));
}

TEST(BundleSplit, BundleWithoutEndMarkerIsReportedAndNothingIsWritten) {
    files::TempFolder project;
    std::string bundle = fixture("old.000");
    bundle.resize(bundle.find(kEnd000));
    project.write("A01.000", bundle);
    project.write("A01.0A1", "kept\r\n");
    const auto messages = project::split_000_bundle(project.path(), "A01");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("没有结束标记"), std::string::npos);
    EXPECT_EQ(project.names(), (std::set<std::string>{"A01.000", "A01.0A1"}));
    EXPECT_EQ(project.read("A01.0A1"), "kept\r\n");
}

// A member marker without an extension makes the bundle one that does not read: it is reported
// and no member is written.
TEST(BundleSplit, MemberWithoutAThreeCharacterExtensionSplitsNothing) {
    for (const std::string bad : {"/..", ".x/", "AB", "A B"}) {
        files::TempFolder project;
        const std::string bundle = marker000("0A1") + "\r\n/p/A01.0A1\r\none\r\n" + "===000===" + bad +
                                   "===\r\n/p/A01.bad\r\nstray\r\n" + marker000("0A2") +
                                   "\r\n/p/A01.0A2\r\ntwo\r\n" + kEnd000 + "\r\n";
        project.write("A01.000", bundle);
        const auto messages = project::split_000_bundle(project.path(), "A01");
        ASSERT_EQ(messages.size(), 1u) << bad;
        EXPECT_NE(messages[0].find("没有三个字母或数字组成的扩展名"), std::string::npos) << messages[0];
        EXPECT_TRUE(messages[0].ends_with("没有分解该文件")) << messages[0];
        EXPECT_EQ(project.names(), (std::set<std::string>{"A01.000"})) << bad;
    }
}

TEST(BundleSplit, MissingOrForeignFiles) {
    files::TempFolder project;
    EXPECT_EQ(project::split_000_bundle(project.path(), "A01"),
              std::vector<std::string>{"以 A01 为主名的 000 文件不在文件夹 " + project.path() + " 内"});
    EXPECT_EQ(project::split_pre_bundle(project.path(), "A01"),
              std::vector<std::string>{"以 A01 为主名的 pre 文件不在当前文件夹内"});
    EXPECT_EQ(upgrade_pile_section(project / "A01"),
              std::vector<std::string>{"文件 " + (project / "A01") + ".000 不存在\r\n请检查文件夹或文件名是否有错"});
    // A structure file whose first record is not a marker is not a bundle: no split, no message.
    project.write("A01.000", "plain text\r\n" + kEnd000 + "\r\n");
    EXPECT_TRUE(project::split_000_bundle(project.path(), "A01").empty());
    EXPECT_EQ(project.names(), (std::set<std::string>{"A01.000"}));
}

}  // namespace
}  // namespace launcher
