#include "structure_input/core/bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "structure_input/core/structure_data.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

const std::string kMarker0A1 = "===000===0A1===000===0A1===000===0A1===000===0A1===000===0A1===V5.0==";
const std::string kEnd = "===000===END===000===END===000===END===000===END===000===END===000===END===000";

class Bundle : public ::testing::Test {
protected:
    Bundle() {
        data().ProjectFolder = dir.path();
        data().MainName = "A01";
    }
    std::string member(const std::string& ext) const { return dir / ("A01" + ext); }
    std::string path_record(const std::string& ext) const { return dir.path() + "/A01" + ext + "\r\n"; }
    std::string bundle() const { return test::read_file(dir / "A01.000"); }

    files::TempFolder dir{"bundle"};
    test::MessageCapture messages;
};

TEST_F(Bundle, OneMember) {
    test::write_file(member(".0A1"), "  3   5 \r\n(span(i),i=1,nspan):\r\n");
    ASSERT_TRUE(write_000());
    EXPECT_EQ(bundle(), kMarker0A1 + "\r\n" + path_record(".0A1") + "  3   5 \r\n(span(i),i=1,nspan):\r\n" + kEnd + "\r\n");
    EXPECT_EQ(kMarker0A1.size(), 69u);
    EXPECT_EQ(kEnd.size(), 78u);
}

TEST_F(Bundle, SeveralMembersInTableOrderWithTheirRecordsEndedByCrLf) {
    test::write_file(member(".0A3"), " 0   BOX \nNTS:\n 2 ");              // LF records, last without an end
    test::write_file(member(".0A1"), "END0A1\r\n");
    test::write_file(member(".0A2"), "");                                 // empty member
    test::write_file(dir / "A01.Bm4", "\xBF\xED\xB6\xC8\r\n");                      // found without regard to case
    test::write_file(dir / "A02.0A4", "other project\r\n");               // not a member
    ASSERT_TRUE(write_000());
    EXPECT_EQ(bundle(),
              kMarker0A1 + "\r\n" + path_record(".0A1") + "END0A1\r\n" +
                  "===000===0A2===000===0A2===000===0A2===000===0A2===000===0A2===V5.0==\r\n" + path_record(".0A2") +
                  "===000===0A3===000===0A3===000===0A3===000===0A3===000===0A3===V5.0==\r\n" + path_record(".0A3") +
                  " 0   BOX \r\nNTS:\r\n 2 \r\n" +
                  "===000===BM4===000===BM4===000===BM4===000===BM4===000===BM4===V5.0==\r\n" + path_record(".BM4") +
                  "\xBF\xED\xB6\xC8\r\n" + kEnd + "\r\n");
}

TEST_F(Bundle, TheCallersLoopCounterStays) {
    test::write_file(member(".0A1"), "END0A1\r\n");
    data().LoopIJ(1) = 3;
    ASSERT_TRUE(write_000());
    EXPECT_EQ(data().LoopIJ(1), 3);
}

TEST_F(Bundle, AllNineteenMembers) {
    const std::vector<std::string> tags{"0A1", "0A2", "0A3", "0A4", "0A5", "0A6", "0A7", "0A8", "0A9", "03A",
                                        "0AA", "001", "002", "004", "HA4", "04A", "GRD", "HUL", "BM4"};
    for (const std::string& tag : tags) test::write_file(member("." + tag), tag + " data\r\n");
    ASSERT_TRUE(write_000());
    std::istringstream records(bundle());
    std::vector<std::string> lines;
    for (std::string line; std::getline(records, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 19u * 3 + 1);
    for (size_t i = 0; i < tags.size(); ++i) {
        const std::string& marker = lines[3 * i];
        EXPECT_EQ(marker.size(), 70u);  // 69 characters and the CR
        EXPECT_EQ(marker.substr(0, 12), "===000===" + tags[i]);
        EXPECT_EQ(lines[3 * i + 1], dir.path() + "/A01." + tags[i] + "\r");
        EXPECT_EQ(lines[3 * i + 2], tags[i] + " data\r");
    }
    EXPECT_EQ(lines.back(), kEnd + "\r");
}

TEST_F(Bundle, NoMemberGivesTheClosingRecordAlone) {
    ASSERT_TRUE(write_000());
    EXPECT_EQ(bundle(), kEnd + "\r\n");
}

TEST_F(Bundle, AnUnreadableMemberIsReportedAndTheBundleStays) {
    test::write_file(member(".0A1"), "END0A1\r\n");
    test::write_file(dir / "A01.000", "the good bundle\r\n");
    // A member whose content cannot be read (reading the memory file at offset 0 fails).
    std::filesystem::create_symlink("/proc/self/mem", member(".0A2"));
    EXPECT_FALSE(write_000());
    EXPECT_EQ(bundle(), "the good bundle\r\n");
    const std::vector<std::string> shown = messages.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "structure_core_tests |  文件 " + dir.path() + "/A01.0A2 无法读取，数据文件 A01.000 未更新！");
}

TEST_F(Bundle, ABundleThatCannotBeWrittenIsReported) {
    test::write_file(member(".0A1"), "END0A1\r\n");
    std::filesystem::create_directory(dir / "A01.000");
    EXPECT_FALSE(write_000());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "A01.000"));
    const std::vector<std::string> shown = messages.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("structure_core_tests |  数据文件 A01.000 无法写入：", 0), 0u) << shown[0];
}

}  // namespace
}  // namespace qorvi
