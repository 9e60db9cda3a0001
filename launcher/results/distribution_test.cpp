#include "launcher/results/distribution.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"

namespace launcher {
namespace {

TEST(NumberListReaders, ReadTheGivenCountWhereverTheRecordsEnd) {
    files::TempFolder folder("launcher_results");
    folder.write("items.txt", cp936::encode(
                      "1 2 3\n4\n5 6 7\n"                  // seven single items over three records
                      "1 2 3 4 5 6 7 8 9 10\n"               // one group of ten
                      "1,2,3,4,5,6,7,8,9,10,11,12\n13\n14 15 16 17 18 19 20 21 22 23\n"
                      "2.5 3.5 -1.5 9\n"));
    vb::TextFiles files;
    files.open(folder / "items.txt", vb::OpenMode::Input, 1);
    EXPECT_TRUE(read_real10(files, 1, 0).empty());
    EXPECT_EQ(read_real10(files, 1, 7), (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(read_real10(files, 1, 10), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const std::vector<float> two_groups_and_three = read_real10(files, 1, 23);
    EXPECT_EQ(two_groups_and_three.size(), 23u);
    EXPECT_EQ(two_groups_and_three.back(), 23);
    // Halves go to the even integer; the rest of the record stays unread.
    EXPECT_EQ(read_int10(files, 1, 3), (std::vector<int16_t>{2, 4, -2}));
    EXPECT_EQ(read_int10(files, 1, 1), (std::vector<int16_t>{9}));
}

TEST(NaturalSpline, PassesThroughItsPointsAndIsStraightOnAStraightLine) {
    const std::vector<float> x = {0, 1, 2, 3}, straight = {0, 2, 4, 6};
    for (const float u : UU(x, straight)) EXPECT_NEAR(u, 0, 1e-6);
    const std::vector<float> fy = SPRI(x, straight, 7, 0.5f);
    for (size_t c = 0; c < fy.size(); ++c) EXPECT_NEAR(fy[c], c * 1.0f, 1e-5) << c;
    // A bend: the samples meet the points and the curve is symmetric.
    const std::vector<float> bend = {0, 1, 1, 0};
    const std::vector<float> s = SPRI(x, bend, 7, 0.5f);
    EXPECT_NEAR(s[2], 1, 1e-5);
    EXPECT_NEAR(s[4], 1, 1e-5);
    EXPECT_NEAR(s[1], s[5], 1e-5);
    EXPECT_NEAR(s[3], 1.15f, 1e-5);   // second derivatives -1.2 at the inner points: the curve bulges
}

}  // namespace
}  // namespace launcher
