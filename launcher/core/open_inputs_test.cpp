// An input program still open on the project is not started again; once it has ended, or on
// another project, it is.
#include "launcher/core/open_inputs.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

TEST(OpenInputs, AnInputProgramOpenOnTheProjectIsNotStartedAgain) {
    OpenInputs inputs;
    bool qorvi_runs = true;
    inputs.started("/suite/bin/qorvi", "/work/proj/T01", [&] { return qorvi_runs; });
    EXPECT_TRUE(inputs.open("qorvi.exe", "/work/proj/T01"));
    EXPECT_TRUE(inputs.open("/suite/bin/QORVI", "/work/proj/T01"));
    EXPECT_FALSE(inputs.open("dalmetorn.exe", "/work/proj/T01"));
    EXPECT_FALSE(inputs.open("qorvi.exe", "/work/proj/WK"));
    qorvi_runs = false;
    EXPECT_FALSE(inputs.open("qorvi.exe", "/work/proj/T01"));

    EXPECT_TRUE(OpenInputs::is_input("dalmetorn.exe"));
    EXPECT_TRUE(OpenInputs::is_input("/suite/bin/qorvi"));
    EXPECT_FALSE(OpenInputs::is_input("vostrigal.exe"));
}

}  // namespace
}  // namespace launcher
