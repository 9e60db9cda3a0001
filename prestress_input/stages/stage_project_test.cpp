// Rewriting the stage files after the design data changed: the project read again, the stage
// file carried over into the layout the new scaffold and traveller settings ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "prestress_input/core/test_support.h"
#include "prestress_input/stages/stage_project.h"
#include "project/records.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"

namespace dalmetorn::stages {
namespace {

std::string fixture(const std::string& name) {
    return qorvi::test::read_file(std::string(SUITE_SOURCE_DIR) + "/prestress_input/stages/testdata/" + name);
}

int lines_with(const std::string& bytes, const std::string& text) {
    const auto records = project::records_of(bytes);
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const std::string& r) {
        return cp936::decode(r).find(text) != std::string::npos;
    }));
}

TEST(StageProject, StageFilesFollowTheDesignData) {
    files::TempFolder folder{"dalmetorn"};
    qorvi::test::MessageCapture messages;
    for (const char* name : {"A01.0AA", "A01.0A4", "A01.002", "A01.0A9", "A01.001"}) folder.write(name, fixture(name));
    PrestressData d;
    d.ProjectFolder = folder.path();
    d.MainName = "A01";
    d.design.KSCAFFOLD = 1;
    EXPECT_FALSE(rewrite_stage_files(d));   // no stage file yet

    folder.write("A01.05P", fixture("stages.05P"));
    ASSERT_TRUE(rewrite_stage_files(d));
    EXPECT_TRUE(dalmetorn::test::shown(messages).empty());
    EXPECT_EQ(d.M, 0);   // the caller's data stay as they were
    const std::string engine = folder.read("A01.0P5");
    EXPECT_EQ(lines_with(engine, "挂篮荷载数"), 0);
    EXPECT_EQ(lines_with(folder.read("A01.05P"), "LBsk_first"), 0);
    EXPECT_EQ(lines_with(engine, "本阶段拆除支架的截面个数与截面号："), 2);
    EXPECT_EQ(lines_with(engine, "本阶段施加二期恒载"), 1);

    // Without a tendon file the stage file still announces room for its longest tendon list.
    EXPECT_EQ(cp936::decode(project::records_of(folder.read("A01.05P"))[2]), " 4    2    2    2       ---- 单元数  主梁数  台数  主梁最大索数");
    d.design.KGUALAN = 1, d.design.NLbsk = 1, d.design.GL_P1 = 600, d.design.GL_P2 = 400;
    ASSERT_TRUE(rewrite_stage_files(d));
    EXPECT_EQ(lines_with(folder.read("A01.0P5"), "挂篮荷载数"), 2);
    EXPECT_EQ(lines_with(folder.read("A01.05P"), "LBsk_first"), 2);
}

TEST(StageProject, StructureOfTheStages) {
    files::TempFolder folder{"dalmetorn"};
    for (const char* name : {"A01.0AA", "A01.0A4", "A01.002", "A01.0A9", "A01.001"}) folder.write(name, fixture(name));
    PrestressData d;
    d.ProjectFolder = folder.path();
    d.MainName = "A01";
    StructurePiers piers;
    int16_t t_method = -1;
    EXPECT_EQ(load_stage_structure(d, piers, t_method), std::nullopt);
    EXPECT_EQ(d.M, 4);
    EXPECT_EQ(d.XNODE(5), 40);
    EXPECT_EQ(d.RR0(3), 100);
    EXPECT_EQ(d.HGIRDER(1, 2), 2.1);
    EXPECT_EQ(d.G_NUMBER(2), 2);
    EXPECT_EQ(piers.PILESECT(2), 5);
    EXPECT_EQ(piers.PILE78CC(2, 2), 2);
    EXPECT_EQ(piers.PILE_BERING_78(2, 3, 1), 3);
    EXPECT_EQ(piers.BERINGABH(1, 3), 0.042);
    EXPECT_EQ(piers.NCOL(2), 3);
    EXPECT_EQ(piers.COLECCENT(2, 1), -2.5);
    EXPECT_EQ(t_method, -1);

    // A multi-column pier of one column: no centre distance, an empty record in their place.
    folder.write("A01.0A9", fixture("one_column.0A9"));
    EXPECT_EQ(load_stage_structure(d, piers, t_method), std::nullopt);
    EXPECT_EQ(piers.PILEDATA(2, 7), 1.2);
    EXPECT_EQ(piers.BERINGTYPE(2), 3);
    EXPECT_EQ(piers.BERINGNUMBER(2), 1);
    EXPECT_EQ(piers.BERINGSECTION(2, 1), 5);
    EXPECT_EQ(piers.PILE_BERING_78(2, 1, 1), 1);

    std::remove((folder / "A01.0A9").c_str());
    EXPECT_EQ(load_stage_structure(d, piers, t_method),
              " 找不到数据文件 " + folder / "A01.0A9" + "，请先完成结构数据的输入！");
}

}  // namespace
}  // namespace dalmetorn::stages
