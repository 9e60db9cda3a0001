#include "engines/shared/general_data.h"

#include <gtest/gtest.h>

#include "runtime/process/testing/program_folder.h"

namespace engine {
namespace {

// The girders of .0A4 for any girder count: the table holds every girder, so that an engine
// can refuse a count beyond its own limit with its message rather than fail on the table.
TEST(RepresentedGirders, TheTableHoldsEveryGirderOfTheProject) {
    process::testing::ProgramFolder scratch;
    Project project;
    project.path = scratch.project() + "/WK";
    project.LEN = static_cast<int32_t>(project.path.size());
    struct Case {
        const char* what;
        std::string file;
        int32_t NG, NG_TRUE, last;
    };
    std::string numbers;
    for (int i = 1; i <= 51; ++i) numbers += " " + std::to_string(i);
    const Case cases[] = {
        {"a box of 60 girders", "BOX\n", 60, 60, 60},
        {"a hollow slab of 16 holes", "HOL\n slabs,nhol\n 5 16\n G_NUMBER\n" + numbers + "\n", 5, 51, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scratch.write_text("project/WK.0A4", c.file);
        const RepresentedGirders r = represented_girders(project, 9, c.NG);
        EXPECT_EQ(r.NG_TRUE, c.NG_TRUE);
        EXPECT_EQ(r.G_NUMBER(r.NG_TRUE), c.last);
    }
}

}  // namespace
}  // namespace engine
