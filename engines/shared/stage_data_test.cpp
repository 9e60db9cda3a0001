#include "engines/shared/stage_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/files/temp_folder.h"
#include "runtime/fortran/error.h"
#include "runtime/text/codepage.h"

namespace engine {
namespace {

TEST(StageData, SmoothAveragesThePlainInnerNodes) {
    struct Case {
        const char* what;
        std::vector<float> V;
        std::vector<int32_t> anchorage;
        std::vector<float> smoothed;
    };
    for (const Case& c : std::vector<Case>{
             {"10 and 20 at a plain node", {1, 10, 20, 3}, {0, 0, 0}, {1, 15, 15, 3}},
             {"an anchored node keeps its jump", {1, 10, 20, 3}, {0, 1, 0}, {1, 10, 20, 3}},
             {"one element: no inner node", {4, 8}, {0, 0}, {4, 8}},
             {"every inner node", {0, 2, 4, 6, 8, 10}, {1, 0, 0, 1}, {0, 3, 3, 7, 7, 10}},
         }) {
        const int32_t M = static_cast<int32_t>(c.V.size() / 2);
        ftn::Array<float, 1> V{"V", 500};
        ftn::Array<int32_t, 1> flags{"flags", 251};
        for (std::size_t i = 0; i < c.V.size(); ++i) V(static_cast<int32_t>(i + 1)) = c.V[i];
        for (std::size_t i = 0; i < c.anchorage.size(); ++i) flags(static_cast<int32_t>(i + 1)) = c.anchorage[i];
        for (int twice = 0; twice < 2; ++twice) {
            SMOOTH(V, M, flags);
            for (std::size_t i = 0; i < c.V.size(); ++i)
                EXPECT_EQ(V(static_cast<int32_t>(i + 1)), c.smoothed[i]) << c.what << " at " << i + 1;
        }
    }
}

std::string stage_block(int s, int days, const char* closing) {
    return "#########  计算时段   " + std::to_string(s) + "   ######\r\n " + std::to_string(days) +
           "          --- 从上部结构开始施工到本阶段末，是第几天\r\n 0  --- 墩台个数\r\n" + closing + "\r\n";
}

TEST(StageData, StagesDaysAndTheDeckStage) {
    struct Case {
        const char* what;
        std::vector<const char*> closing;
        int32_t NSTD2;
    };
    for (const Case& c : std::vector<Case>{
             {"no deck stage", {"****", "****", "****"}, 0},
             {"deck in stage 2", {"****", "本阶段施加二期恒载", "****"}, 2},
             {"several: the last", {"本阶段施加二期恒载", "****", "本阶段施加二期恒载"}, 3},
         }) {
        files::TempFolder folder("stage_data");
        std::string text = "$$$$  分阶段施工数据  $$$$\r\n 3    3    1    --- 计算阶段数\r\n";
        for (int s = 1; s <= 3; ++s) text += stage_block(s, 10 * s, c.closing[static_cast<std::size_t>(s - 1)]);
        folder.write("A01.0P5", cp936::encode(text));
        Project p;
        p.path = folder / "A01";
        p.LEN = static_cast<int32_t>(p.path.size());
        const Stages st = read_stages(p);
        EXPECT_EQ(st.NSTAGE, 3) << c.what;
        EXPECT_EQ(st.DAYS, (std::vector<int32_t>{10, 20, 30})) << c.what;
        EXPECT_EQ(st.NSTD2, c.NSTD2) << c.what;
    }
    // More stages announced than the file holds: the run ends.
    files::TempFolder folder("stage_data");
    folder.write("A01.0P5", cp936::encode("$$$$\r\n 2 2 0\r\n" + stage_block(1, 5, "****")));
    Project p;
    p.path = folder / "A01";
    p.LEN = static_cast<int32_t>(p.path.size());
    EXPECT_THROW(read_stages(p), ftn::RuntimeError);
}

}  // namespace
}  // namespace engine
