#include "project/bundle.h"

#include <gtest/gtest.h>

#include "runtime/files/temp_folder.h"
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

}  // namespace
}  // namespace project
