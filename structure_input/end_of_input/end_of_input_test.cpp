// The end button of the step menu as the user meets it: qorvi run under the script desktop on
// a project whose steps are all entered, or some of them.
#include "structure_input/end_of_input/end_of_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "project/bundle.h"
#include "runtime/files/temp_folder.h"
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

// Tendons entered on the girder before are not laid anew by the end of input: when the tendon
// file was entered on other elements, the end says so and leaves the file as it is.
TEST_F(EndButton, TendonsEnteredOnAnotherGirderAreReported) {
    test::BridgeProject p({}, qorvi.project);
    const struct {
        std::string head, said;
    } cases[] = {
        {" 18   2   1.800    --- M NG HMAX", "原来的主梁有 18 个单元，现在有 20 个"},
        {" 20   2   1.800    --- M NG HMAX", "以下单元的长度已经改变：\\n 单元 1 ：钢索按 99 m 输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        std::string lengths;
        for (int i = 0; i < 20; ++i) lengths += " 99";
        p.put(".02P", {c.head, lengths, " 1      钢索输入方式"});
        const std::string tendons = p.file(".02P");
        const test::QorviProgram::Run r = qorvi.run("click b_menu.Command10\n");
        EXPECT_EQ(r.status, 0);
        ASSERT_EQ(r.messages().size(), 1u) << testing::PrintToString(r.lines);
        EXPECT_NE(r.messages()[0].find("A01.02P 是按原来的主梁输入的"), std::string::npos) << r.messages()[0];
        EXPECT_NE(r.messages()[0].find(c.said), std::string::npos) << r.messages()[0];
        EXPECT_EQ(p.file(".02P"), tendons);
    }
}

// Links placed in the project folder under the names of the trace file and of the derived
// files' temporary names are replaced, never written through: the files they point at keep
// their content and every project file is a file of its own. The opening, which never removes
// a link, names those of the temporary names.
TEST_F(EndButton, LinksInTheProjectFolderAreNeverWrittenThrough) {
    test::BridgeProject p({}, qorvi.project);
    const files::TempFolder outside("end_of_input_outside");
    const std::vector<std::string> names = {"a.dat", "A01.0AA.tmp", "A01.GRD.tmp", "A01.Bm4.tmp", "A01.HA4.tmp"};
    for (const std::string& name : names) {
        outside.write(name, "the user's " + name);
        std::filesystem::create_symlink(outside / name, qorvi.project + "/" + name);
    }
    const test::QorviProgram::Run r = qorvi.run("click b_menu.Command10\n");
    EXPECT_EQ(r.status, 0);
    // The opening names the links under the staged copies' names, which it does not remove.
    ASSERT_EQ(r.messages().size(), 1u) << testing::PrintToString(r.messages());
    for (const std::string& name : names)
        EXPECT_EQ(r.messages()[0].find(qorvi.project + "/" + name + "（是链接）") != std::string::npos, name != "a.dat") << name;
    for (const std::string& name : names) EXPECT_EQ(outside.read(name), "the user's " + name) << name;
    for (const char* ext : {".0AA", ".GRD", ".Bm4", ".HA4"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(p.path(ext)))) << ext;
    }
    EXPECT_EQ(p.file(".0AA").rfind(cp936::encode("A01   示例"), 0), 0u);
    EXPECT_FALSE(std::filesystem::is_symlink(qorvi.project + "/a.dat"));
    EXPECT_NE(test::read_file(qorvi.project + "/a.dat").find(" 1  7  15  21 \r\n"), std::string::npos);
}

// The derived files go in place all together or not at all: with the last of them unable to
// take its name (a folder stands under it), the general data and the slab files written before
// it stay as they were, no bundle is packed, no temporary file stays, and the message names the
// file and says that the project's files are unchanged. Once the name is free the end writes
// them all.
TEST_F(EndButton, DerivedFilesThatCannotAllBeWrittenChangeNothing) {
    test::BridgeProject p({}, qorvi.project);
    const std::vector<std::string> derived = {".0AA", ".GRD", ".Bm4"};
    for (const std::string& ext : derived) p.put_bytes(ext, "old " + ext + "\r\n");
    std::filesystem::create_directory(p.path(".HA4"));
    test::QorviProgram::Run r = qorvi.run("click b_menu.Command10\n");
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.messages().size(), 1u) << testing::PrintToString(r.lines);
    EXPECT_NE(r.messages()[0].find("A01.HA4 不能写入，结束输入没有完成，项目中的文件都未改变。"), std::string::npos)
        << r.messages()[0];
    for (const std::string& ext : derived) EXPECT_TRUE(p.file(ext) == "old " + ext + "\r\n") << ext;
    EXPECT_FALSE(exists(".000"));
    for (const auto& entry : std::filesystem::directory_iterator(qorvi.project))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    std::filesystem::remove(p.path(".HA4"));
    r = qorvi.run("click b_menu.Command10\n");
    EXPECT_TRUE(r.messages().empty()) << testing::PrintToString(r.messages());
    for (const std::string& ext : derived) EXPECT_FALSE(p.file(ext) == "old " + ext + "\r\n") << ext;
    EXPECT_TRUE(std::filesystem::is_regular_file(p.path(".HA4")));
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
    EXPECT_EQ(r.messages(), std::vector<std::string>{question + " | 否"});
    for (const char* ext : {".0AA", ".GRD", ".Bm4", ".HA4", ".000"}) EXPECT_FALSE(exists(ext)) << ext;

    r = qorvi.run("answer yes\nclick b_menu.Command10\n");
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.lines);
    EXPECT_EQ(r.messages(), std::vector<std::string>{question + " | 是"});
    for (const char* ext : {".0AA", ".Bm4"}) EXPECT_FALSE(exists(ext)) << ext;
    for (const char* ext : {".GRD", ".HA4", ".000"}) EXPECT_TRUE(exists(ext)) << ext;
}

// Step files left from another girder layout are refused with a message that names the step to
// enter again; nothing is written. A multi-column pier of one column is read as it is written.
TEST_F(EndButton, StepFilesOfAnotherGirderLayoutAreRefused) {
    auto settlements_for_two_spans = [](const test::BridgeProject& p) {
        RealTable subside;
        subside.redim(0, 26, 0, 30);
        subside(2, 1) = 0.01;
        p.put_bytes(".0A8", test::written(p.path(".0A8"), 9, [&] { write_settlements(2, 1, subside, true, 9); }));
    };
    auto pier_file = [](const std::string& record, const std::string& replacement) {
        std::string text = cp936::decode(test::source("piers/testdata/three_spans.0A9"));
        text.replace(text.find(record), record.size(), replacement);
        return cp936::encode(text);
    };
    struct Case {
        const char* name;
        std::function<void(const test::BridgeProject&)> stale;
        std::string message;  // empty: read and ended
    };
    const std::vector<Case> cases = {
        {"dead load of 19 elements",
         [](const test::BridgeProject& p) {
             p.put_bytes(".0A6", test::written(p.path(".0A6"), 9, [] {
                 size_dead_load_arrays(20);
                 write_dead_load(DeadLoad{.DP = 20, .DG = 26, .MC = 40, .FC = 0.85}, 19, data(), 9);
             }));
         },
         "桥面静荷载数据是按 19 个单元输入的，而桥梁现有 20 个单元。\r\n请点击 [ 输入桥面静荷载 ] 重新输入！"},
        {"diaphragms of another girder line",
         [](const test::BridgeProject& p) {
             std::string text = p.file(".0A5");
             text.replace(text.find(" 7 "), 3, " 6 ");
             p.put_bytes(".0A5", text);
         },
         "横隔板数据是按 6 道横隔板、 4 根主梁输入的，而桥梁现有 7 道横隔板、 4 根主梁。\r\n请点击 [ 输入横隔板横向厚度变化 ] 重新输入！"},
        {"settlements of 2 spans", settlements_for_two_spans,
         "墩台沉降组合数据是按 2 跨输入的，而桥梁现有 3 跨。\r\n请点击 [ 输入墩台沉降组合 ] 重新输入！"},
        {"piers of 2 spans",
         [&](const test::BridgeProject& p) { p.put_bytes(".0A9", pier_file(" 3 \r\nMark", " 2 \r\nMark")); },
         "墩台支座数据是按 3 个墩台输入的，而桥梁现有 4 个墩台。\r\n请点击 [ 输入墩台支座数据 ] 重新输入！"},
        {"a pier at another section",
         [&](const test::BridgeProject& p) { p.put_bytes(".0A9", pier_file(" 7  7 ", " 7  9 ")); },
         "墩台支座数据的第 2 个墩台位于截面 9，而桥梁现在的第 2 个墩台位于截面 7。\r\n请点击 [ 输入墩台支座数据 ] 重新输入！"},
        // 5225 typed for 52.25 puts the force beyond the 100 m girder, out of the analysis.
        {"a deck force beyond the girder",
         [](const test::BridgeProject& p) {
             std::string text = p.file(".0A7");
             text.replace(text.find(" 52.25 "), 7, " 5225 ");
             p.put_bytes(".0A7", text);
         },
         "集中力纵坐标 5225 不在 0 至 100 之间\r\n请点击 [ 输入可变荷载 ] 重新输入！"},
        {"a pier of one column",
         [](const test::BridgeProject& p) { p.put_bytes(".0A9", test::source("piers/testdata/one_column.0A9")); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BridgeProject p({}, qorvi.project);
        for (const char* ext : {".0AA", ".GRD", ".Bm4", ".HA4", ".000"}) std::filesystem::remove(p.path(ext));
        c.stale(p);
        std::map<std::string, std::string> inputs;
        for (const char* ext : {".0A5", ".0A6", ".0A8", ".0A9"}) inputs[ext] = p.file(ext);
        test::MessageCapture messages;
        const EndOfInputResult result = end_structure_input();
        if (c.message.empty()) {
            EXPECT_TRUE(result.ended && result.general_data);
            EXPECT_TRUE(messages.take().empty());
            continue;
        }
        EXPECT_FALSE(result.ended);
        const std::vector<std::string> shown = messages.take();
        ASSERT_EQ(shown.size(), 1u);
        std::string text = c.message;
        text.replace(text.find("\r\n"), 2, "\\n");
        // The file is named first, then what it was entered for.
        EXPECT_NE(shown[0].find("A01.0A"), std::string::npos) << shown[0];
        EXPECT_TRUE(shown[0].ends_with(text)) << shown[0];
        for (const char* ext : {".0AA", ".GRD", ".Bm4", ".HA4", ".000"}) EXPECT_FALSE(exists(ext)) << ext;
        for (const auto& [ext, bytes] : inputs) EXPECT_EQ(p.file(ext), bytes) << ext;
    }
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
