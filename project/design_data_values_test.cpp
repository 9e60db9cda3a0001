#include "project/design_data_values.h"

#include <gtest/gtest.h>

#include <string>

#include "project/bundle.h"
#include "project/records.h"
#include "project/stage_agreement.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"

namespace project {
namespace {

// A record of the design data of T02 (full prestress, no travellers) damaged as a hand edit
// leaves it: the record and the item are named, wherever the engines' files are checked before
// they are packed or run; every value of the example is read as it is written.
TEST(DesignDataValues, AValueNotWrittenAsOneNumberIsNamed) {
    struct Case {
        size_t line;
        const char* record;
        const char* named;
    };
    const Case cases[] = {
        {4, "nan .0015  预应力钢筋与管道壁间摩擦系数", "第 4 行应以 2 个数开始，第 1 个不是数"},
        {4, ".2500   inf  预应力钢筋与管道壁间摩擦系数", "第 4 行应以 2 个数开始，第 2 个不是数"},
        {3, "2q0    -2.10  混凝土的许可压应力和许可拉应力( Mpa )", "第 3 行应以 2 个数开始，第 1 个不是数"},
        {5, "1,5         单个张拉端锚具变形", "第 5 行只应有 1 个数，其后又有数 5（数中有逗号或空格？）"},
        {6, ".0 250         预应力钢筋的松弛系数", "第 6 行只应有 1 个数，其后又有数 250（数中有逗号或空格？）"},
        {14, "nan      挂蓝前支点重(kn)", "第 14 行应以 1 个数开始，第 1 个不是数"},
        {18, "1 0        左行挂篮总数", "第 18 行只应有 1 个数，其后又有数 0（数中有逗号或空格？）"},
    };
    const files::TempFolder folder("design");
    const std::string path = folder / "T02.0P1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        files::replace_file(folder / "T02.PRE", files::read_file(std::string(SUITE_SOURCE_DIR) + "/examples/T02.PRE"));
        ASSERT_TRUE(split_pre_bundle(folder.path(), "T02").empty());
        std::vector<std::string> records = records_of(cp936::decode(files::read_file(path)));
        ASSERT_EQ(records.size(), 19u);
        EXPECT_EQ(design_data_unreadable(records), std::nullopt);
        EXPECT_EQ(engine_files_disagree(folder.path(), "T02"), std::nullopt);
        records[c.line - 1] = c.record;
        files::replace_file(path, cp936::encode(join_records(records)));
        const std::string named = std::string(c.named) + "：\r\n " + c.record;
        EXPECT_EQ(design_data_unreadable(records), named);
        EXPECT_EQ(engine_files_disagree(folder.path(), "T02"), " 预应力计算基本数据文件 " + path + " 无法使用：\r\n " + named);
    }
}

// An older file ends at record 10, or has an empty record 11: what follows is not read.
TEST(DesignDataValues, AnOlderFileEndsWithRecordTen) {
    std::vector<std::string> records = {"Y", ".5  .7  值", "14  -1.4  值", ".25  .0015  值"};
    records.resize(10, "1.0  值");
    EXPECT_EQ(design_data_unreadable(records), std::nullopt);
    records.push_back("");
    records.push_back("nan");
    EXPECT_EQ(design_data_unreadable(records), std::nullopt);
    records[10] = " 0     ------ 0 = 全预应力";
    EXPECT_EQ(design_data_unreadable(records), "第 12 行应以 1 个数开始，第 1 个不是数：\r\n nan");
    EXPECT_EQ(design_record_values(records, 4).values, (std::vector<double>{.25, .0015}));
}

}  // namespace
}  // namespace project
