// The end button of the step menu as the user meets it: qorvi run under the script desktop on
// a project whose steps are all entered, or some of them.
#include "structure_input/end_of_input/end_of_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "project/bundle.h"
#include "structure_input/end_of_input/end_of_input_test_support.h"

namespace qorvi {
namespace {

class EndButton : public ::testing::Test {
public:
    EndButton() { qorvi.guest_title(qorvi.project); }
    bool exists(const std::string& ext) const { return std::filesystem::exists(qorvi.project + "/A01" + ext); }
    static bool holds(const std::string& bundle, const std::string& ext) {
        return bundle.find(project::bundle_marker(project::BundleKind::structure, ext)) != std::string::npos;
    }
    test::QorviProgram qorvi;
};

TEST_F(EndButton, WritesTheDerivedFilesAndTheBundleAndEnds) {
    test::BridgeProject p({}, qorvi.project);
    const test::QorviProgram::Run r = qorvi.run("expect b_menu.Command10.Enabled \"True\"\nclick b_menu.Command10\n");
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.lines);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    // The fixture's file with the title of this project.
    const std::string expected = test::source("end_of_input/testdata/bridge.0AA");
    EXPECT_EQ(p.file(".0AA"), cp936::encode("A01   示例") + expected.substr(expected.find("\r\n")));
    for (const char* ext : {".GRD", ".Bm4", ".HA4"}) EXPECT_TRUE(exists(ext)) << ext;
    const std::string bundle = p.file(".000");
    for (const char* ext : {".0A1", ".0A9", ".0AA", ".GRD", ".HA4", ".BM4", ".002"}) EXPECT_TRUE(holds(bundle, ext)) << ext;
    EXPECT_NE(bundle.find(p.file(".0AA")), std::string::npos);
    // The program supports go to the trace file.
    EXPECT_NE(test::read_file(qorvi.project + "/a.dat").find(" 1  7  15  21 \r\n"), std::string::npos);
}

// With the pier file missing the user is asked; No leaves everything as it was, Yes writes the
// files whose inputs are there: not the general data, nor the effective widths that need the
// program supports.
TEST_F(EndButton, WithAnInputMissingAsksFirst) {
    test::BridgeProject p({}, qorvi.project);
    std::filesystem::remove(p.path(".0A9"));
    const std::string question =
        test::msgbox(kEndIncompleteMessage, kEndTitle).substr(0, test::msgbox(kEndIncompleteMessage, kEndTitle).rfind(" | "));
    test::QorviProgram::Run r = qorvi.run("answer no\nclick b_menu.Command10\nexpect b_menu.Visible \"True\"\n");
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.lines);
    EXPECT_EQ(r.messages(), std::vector<std::string>{question + " | no"});
    for (const char* ext : {".0AA", ".GRD", ".Bm4", ".HA4", ".000"}) EXPECT_FALSE(exists(ext)) << ext;

    r = qorvi.run("answer yes\nclick b_menu.Command10\n");
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.lines);
    EXPECT_EQ(r.messages(), std::vector<std::string>{question + " | yes"});
    for (const char* ext : {".0AA", ".Bm4"}) EXPECT_FALSE(exists(ext)) << ext;
    for (const char* ext : {".GRD", ".HA4", ".000"}) EXPECT_TRUE(exists(ext)) << ext;
}

// Without the section files nothing of the section is derived; the bundle is still written.
TEST_F(EndButton, WithoutTheSectionFilesOnlyTheBundle) {
    test::BridgeProject p({}, qorvi.project);
    for (const char* ext : {".0A4", ".0A5", ".002"}) std::filesystem::remove(p.path(ext));
    const test::QorviProgram::Run r = qorvi.run("answer yes\nclick b_menu.Command10\n");
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.lines);
    EXPECT_EQ(r.messages().size(), 1u) << testing::PrintToString(r.messages());
    for (const char* ext : {".0AA", ".GRD", ".Bm4", ".HA4"}) EXPECT_FALSE(exists(ext)) << ext;
    EXPECT_TRUE(exists(".000"));
}

}  // namespace
}  // namespace qorvi

namespace qorvi {
namespace {

// The section-property engine reads what the end of input wrote, for every section kind, and
// ends its log with the stop line.
TEST_F(EndButton, TheSectionPropertyEngineReadsTheFiles) {
    const std::string hob = qorvi.program.copy_program("hob");
    for (const char* kind : {"BOX", "PLA", "TTT", "QAR", "HOL"}) {
        test::BridgeProject p({.kind = kind}, qorvi.project);
        {
            test::MessageCapture messages;
            ASSERT_TRUE(end_structure_input().ended) << kind;
            EXPECT_TRUE(messages.take().empty()) << kind;
        }
        const process::testing::RunResult r = qorvi.program.run(hob);
        const std::string log = test::read_file(qorvi.project + "/HOB.DAT");
        EXPECT_NE(log.find("Stop - Program terminated"), std::string::npos) << kind << "\n" << r.err << log.substr(0, 2000);
        std::filesystem::remove(qorvi.project + "/HOB.DAT");
    }
}

}  // namespace
}  // namespace qorvi
