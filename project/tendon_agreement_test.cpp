#include "project/tendon_agreement.h"

#include <gtest/gtest.h>

#include <string>

#include "project/bundle.h"
#include "project/naming.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"

namespace project {
namespace {

// The tendon files of the examples T02 (spline tendons, five girders of thirteen) and A01
// (polyline tendons), each damaged in one value the engines read: the file and the value are
// named. The ordinates of .YYY and .SUO between control points and turning points are checked
// against the spline or the legs and bends the tendon's points give.
TEST(TendonAgreement, EveryValueTheEnginesReadIsCompared) {
    struct Case {
        const char* example;
        const char* extension;
        const char* found;      // the first record holding it is changed
        const char* changed;
        const char* named;      // what the message says differs
    };
    const Case cases[] = {
        {"T02", ".0P2", "2125.2  .0  16.8 ", "2000.0  .0  16.8 ", "主梁  1 钢索  1 的左端初始张拉力在两个文件中不同： 2125.2 与 2000"},
        {"T02", ".0P2", "2125.2  .0  16.8 ", "2125.2  9.0  16.8 ", "主梁  1 钢索  1 的右端初始张拉力在两个文件中不同： 0 与 9"},
        {"T02", ".0P2", "2125.2  .0  16.8 ", "2125.2  .0  18.8 ", "主梁  1 钢索  1 的钢索面积在两个文件中不同： 16.8 与 18.8"},
        {"T02", ".0P2", "1  8  1  0  ", "1  9  1  0  ", "主梁  1 钢索  1 的右端节点号在两个文件中不同： 8 与 9"},
        {"T02", ".0P2", "1  8  1  0  ", "1  8  0  1  ", "主梁  1 钢索  1 的左端张拉代码在两个文件中不同： 1 与 0"},
        {"T02", ".0P2", "4  1.5500 ", "4  1.5600 ", "主梁  1 钢索  1 控制点  2 的竖座标在两个文件中不同： 1.55 与 1.56"},
        {"T02", ".0P2", "4  1.5500 ", "3  1.5500 ", "主梁  1 钢索  1 控制点  2 的节点号在两个文件中不同： 4 与 3"},
        {"T02", ".0P2", "13    钢索数", "12    钢索数", "主梁  1 的钢索数在两个文件中不同： 13 与 12"},
        {"T02", ".YYY", "0.4  0.5464  1.1713  1.55 ", "0.4  0.5464  1.1713  1.56 ",
         "主梁  1 钢索  1 在控制点  2 的竖座标在两个文件中不同： 1.55 与 1.56"},
        {"T02", ".YYY", " 1  1  1  8 ", " 1  1  2  8 ", "主梁  1 钢索  1 的左端节点号在两个文件中不同： 1 与 2"},
        {"T02", ".ATR", " 1  1  4 ", " 1  1  5 ", "主梁  1 钢索  1 的控制点个数在两个文件中不同： 4 与 5"},
        {"T02", ".SUO", "Z =     .000    1.000", "Z =     .100    1.000", "主梁  1 钢索  1 起点的纵座标在两个文件中不同： 0 与 .1"},
        {"T02", ".SUO", "Y1=     .400     .546", "Y1=     .300     .546", "主梁  1 钢索  1 起点的竖座标在两个文件中不同： .4 与 .3"},
        {"A01", ".0P2", "5468.4  5468.4  42.0 ", "5468.4  5000.0  42.0 ", "主梁  1 钢索  1 的右端初始张拉力在两个文件中不同： 5468.4 与 5000"},
        {"A01", ".0P2", "30.0         允许", "31.0         允许", "钢索竖向弯曲半径在两个文件中不同： 30 与 31"},
        {"A01", ".0P2", "1  38.5400  .5000  30.0000", "1  38.6400  .5000  30.0000", "主梁  1 钢索  3 导线转点  1 的纵座标在两个文件中不同： 38.54 与 38.64"},
        {"A01", ".0P2", "1  38.5400  .5000  30.0000", "1  38.5400  .6000  30.0000", "主梁  1 钢索  3 导线转点  1 的竖座标在两个文件中不同： .5 与 .6"},
        {"A01", ".0P2", "1  38.5400  .5000  30.0000", "1  38.5400  .5000  40.0000", "主梁  1 钢索  3 导线转点  1 的竖向弯曲半径在两个文件中不同： 30 与 40"},
        {"A01", ".0P2", "2.3000  2.3000  ", "2.3000  2.4000  ", "主梁  1 钢索  1 终点的竖座标在两个文件中不同： 2.3 与 2.4"},
        {"A01", ".ATR", "2.203  30.  0.577", "2.203  40.  0.577", "主梁  1 钢索  3 导线转点  1 的竖向弯曲半径在两个文件中不同： 30 与 40"},
        {"A01", ".YYY", " 1  1  8  10 \r\n2.3  2.3  2.3", " 1  1  8  10 \r\n2.4  2.3  2.3", "主梁  1 钢索  1 起点的竖座标在两个文件中不同： 2.3 与 2.4"},
        {"T02", ".YYY", "0.4  0.5464  1.1713  1.55 ", "0.4  0.6464  1.1713  1.55 ",
         "主梁  1 钢索  1 在节点  2 的竖座标在两个文件中不同： .546417213244118 与 .6464"},
        {"T02", ".SUO", "Y1=     .400     .546     .691", "Y1=     .400     .646     .691",
         "主梁  1 钢索  1 在纵座标 1 处的竖座标在两个文件中不同： .546446369616853 与 .646"},
        {"A01", ".YYY", "0.75  0.5125  0.5  0.5327  0.75", "0.75  0.6125  0.5  0.5327  0.75",
         "主梁  1 钢索  3 在节点  8 的竖座标在两个文件中不同： .512531224641404 与 .6125"},
        {"A01", ".SUO", "Y1=     .750     .713     .675", "Y1=     .750     .813     .675",
         "主梁  1 钢索  3 在纵座标 33 处的竖座标在两个文件中不同： .713132665466353 与 .813"},
        {"A01", ".SUO", "Y1=    2.300    2.300    2.300    2.300    2.300", "Y1=    2.300    2.300    2.300    2.300    2.200", "主梁  1 钢索  1 终点的竖座标在两个文件中不同： 2.3 与 2.2"},
    };
    const files::TempFolder folder("agreement");
    auto unpack = [&](const std::string& example = "T02") {
        files::replace_file(folder / (example + ".PRE"),
                            files::read_file(std::string(SUITE_SOURCE_DIR) + "/examples/" + example + ".PRE"));
        ASSERT_TRUE(split_pre_bundle(folder.path(), example).empty());
    };
    auto message = [&](const std::string& file, const std::string& named, const std::string& example = "T02") {
        return " 钢索数据文件 " + folder / (example + ".02P") + " 与供计算用的钢索数据文件 " + folder / (example + file) +
               " 不一致：\r\n " + named + "\r\n 请进入 [预应力钢索几何数据输入]，点击 [钢索输入结束] 保存钢索数据";
    };
    for (const char* example : {"T02", "A01"}) {
        unpack(example);
        EXPECT_EQ(tendon_files_disagree(folder.path(), example), std::nullopt) << example;
    }
    for (const Case& c : cases) {
        unpack(c.example);
        const std::string path = folder / (c.example + std::string(c.extension));
        std::string bytes = files::read_file(path);
        const std::string found = cp936::encode(c.found);
        const size_t at = bytes.find(found);
        ASSERT_NE(at, std::string::npos) << c.found;
        bytes.replace(at, found.size(), cp936::encode(c.changed));
        files::replace_file(path, bytes);
        EXPECT_EQ(tendon_files_disagree(folder.path(), c.example), message(c.extension, c.named, c.example)) << c.changed;
    }
    // A file the engines need that is missing or cut short is named as well.
    unpack();
    files::delete_file(folder / "T02.YYY");
    EXPECT_EQ(tendon_files_disagree(folder.path(), "T02"), message(".YYY", "文件不存在"));
    unpack();
    const std::string engine = files::read_file(folder / "T02.0P2");
    files::replace_file(folder / "T02.0P2", engine.substr(0, engine.find(cp936::encode("4  1.5500"))));
    EXPECT_EQ(tendon_files_disagree(folder.path(), "T02"), message(".0P2", "文件不能读出：文件在第 11 行之前结束"));
    // Without the engines' tendon file the tendon input was never ended: nothing to compare.
    files::delete_file(folder / "T02.0P2");
    EXPECT_EQ(tendon_files_disagree(folder.path(), "T02"), std::nullopt);
}

}  // namespace
}  // namespace project
