// The heading of a combination block on a direct-access result file.
#include "engines/shared/combination_table.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

TEST(CombinationTable, ThreeRecordsOnUnit66) {
    files::TempFolder folder;
    const std::string name = folder.path() + "/BR.666";
    ftn::open(66, name, ftn::Status::Replace, {.access = ftn::Access::Direct, .recl = 80});
    ftn::write(66, "(A)", "first");
    engine::TABLE(12, 105);
    ftn::close(66);
    const std::string expected =
        ftn::detail::to_cp936(ftn::pad("first", 80) + "\r\n" + std::string(80, '*') + "\r\n" +
                              ftn::pad("                         主梁号= 12    截面号=105", 80) + "\r\n" +
                              ftn::pad("        荷   载   最   不   利   组   合   结   果  ( 1989.11.24.版 本 )", 80) +
                              "\r\n");
    EXPECT_EQ(files::read_file(name), expected);
}
