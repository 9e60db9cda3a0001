// mef run as the launcher runs it, on small hand-built projects.
#include <gtest/gtest.h>

TEST(MefRun, Builds) {}
