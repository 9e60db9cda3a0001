#include "launcher/start/project_delete.h"

#include <gtest/gtest.h>

#include "launcher/start/test_folder.h"
#include "project/project_list.h"

namespace launcher {
namespace {

using Names = std::set<std::string>;

// Project A01 beside project A01C (whose name begins with the same letters), project A0, files
// of the user and A01's input mark, by which the deletion holds the project.
const Names kOthers = {"A01C.000", "A01C.0A1", "A01CMX01.SCR", "A01CFig1.SCR", "A0.000", "A0MX01.SCR",
                       "000000", "prepre", "notes.txt", "A01.INP"};
const Names kStructure = {"A01.000", "A01.0A1", "A01.0a9", "A01.SE1", "A01.CB2", "A01MX01.SCR",
                          "A01TZ00.SCR", "A01SS01.SCR", "A01DF13.SCR", "A01QY01.SCR"};
const Names kPrestress = {"a01.pre", "A01.0P1", "A01.02P", "A01.P2P", "A01.0P9", "A01.JX3", "A01.NAG",
                          "A01.crp", "A01.MIN", "A01.ACT", "A01Fig1.SCR", "A01CAB1.SCR", "A01GEL1.SCR",
                          "A01HIR1.SCR", "A01PMGG.SCR"};

Names unite(std::initializer_list<Names> sets) {
    Names all;
    for (const Names& s : sets) all.insert(s.begin(), s.end());
    return all;
}

TEST(ProjectDelete, EachKindLeavesExactlyTheExpectedFiles) {
    struct Case {
        DeleteKind kind;
        Names left;
    };
    const std::vector<Case> cases = {
        {DeleteKind::None, unite({kOthers, kStructure, kPrestress})},
        {DeleteKind::Everything, kOthers},
        {DeleteKind::Generated, unite({kOthers, {"A01.000", "a01.pre"}})},
        // The stage drawings (Fig1) are not among the prestress drawing patterns.
        {DeleteKind::Prestress, unite({kOthers, kStructure, {"A01.P2P", "A01Fig1.SCR"}})},
    };
    for (const Case& c : cases) {
        files::TempFolder project;
        for (const std::string& name : unite({kOthers, kStructure, kPrestress})) project.write(name, name);
        EXPECT_TRUE(delete_project_files(project.path(), "A01", c.kind).empty());
        EXPECT_EQ(project.names(), c.left) << static_cast<int>(c.kind);
        if (c.kind == DeleteKind::Generated) {
            EXPECT_EQ(project.read("A01.000"), "A01.000");
        }
    }
}

TEST(ProjectDelete, RefusesWhatWouldReachOtherFiles) {
    EXPECT_EQ(deletion_refusal("/b/x", "A01"), std::nullopt);
    const std::string choose_first =
        "请首先通过 [新建文件] 或 [已建文件] 按钮输入或选择文件名、工程名及文件存放位置！";
    EXPECT_EQ(deletion_refusal("", "A01"), choose_first);
    EXPECT_EQ(deletion_refusal("  ", "A01"), choose_first);
    EXPECT_EQ(deletion_refusal("/b/x", ""), choose_first);
    for (const char* bad : {"*", "A?", "A.B", "../x", "ABCDE"}) {
        EXPECT_EQ(deletion_refusal("/b/x", bad), project::main_name_message()) << bad;
    }
    // A folder that no program would take as it stands: the patterns would reach another one.
    for (const char* bad : {"b/x", "/b/q,r", "/b/\"q\"", " /b/x", "/b/x ", "/b/x\r\n/c"}) {
        EXPECT_NE(deletion_refusal(bad, "A01"), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace launcher
