// The prestress bundle as the end of each input step writes it.
#include <gtest/gtest.h>

#include "prestress_input/core/pre_bundle.h"
#include "runtime/files/temp_folder.h"
#include "prestress_input/core/test_support.h"

namespace dalmetorn {
namespace {

const std::string kEnd = "===pre===END===pre===END===pre===END===pre===END===pre===END===pre\r\n";
std::string marker(const std::string& ext) {
    std::string m;
    for (int i = 0; i < 5; ++i) m += "===pre===" + ext;
    return m + "===pre\r\n";
}

TEST(PrestressBundle, MembersInOrderWithTheirPathsAndBlankLines) {
    qorvi::test::MessageCapture messages;
    files::TempFolder folder("dalmetorn");
    const std::string stem = folder.path() + "/A01";
    ASSERT_TRUE(assemble_pre_file(folder.path(), "A01"));
    EXPECT_EQ(folder.read("A01.PRE"), kEnd);

    folder.write("A01.02p", "a\r\n\r\nb");    // any case; a last line without its end
    ASSERT_TRUE(assemble_pre_file(folder.path(), "A01"));
    EXPECT_EQ(folder.read("A01.PRE"), "\r\n" + marker("02P") + stem + ".02P\r\na\r\n\r\nb\r\n" + kEnd);

    folder.write("A01.0P9", "s\n");
    folder.write("A01.0P1", "");
    folder.write("A01.TRS", "t\r\n");
    ASSERT_TRUE(assemble_pre_file(folder.path(), "A01"));
    EXPECT_EQ(folder.read("A01.PRE"), marker("0P1") + stem + ".0P1\r\n" + "\r\n" + marker("02P") + stem +
                                          ".02P\r\na\r\n\r\nb\r\n" + marker("0P9") + stem + ".0P9\r\ns\r\n" +
                                          marker("TRS") + stem + ".TRS\r\nt\r\n" + kEnd);
    EXPECT_TRUE(test::shown(messages).empty());
    EXPECT_EQ(folder.names(), (std::set<std::string>{"A01.PRE", "A01.02p", "A01.0P9", "A01.0P1", "A01.TRS"}));
}

}  // namespace
}  // namespace dalmetorn
