// The tendons of every girder as nagi reads them once per run: a hollow slab's girder that
// carries no ordinates of its own takes those of the represented girder before it, and only
// when its tendons are the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/nagi/nagi.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace nagi {
namespace {

// One polyline tendon per girder over the sections given (M1, M2).
std::string tendon_file(const std::vector<std::pair<int, int>>& spans) {
    std::string text = "@@@@\n3       钢索输入方式\n6.0\n1     最大钢索数\n";
    for (std::size_t g = 0; g < spans.size(); ++g)
        text += "主梁 " + std::to_string(g + 1) + " ===\n1    钢索数\n1       索号 ---\n" + std::to_string(spans[g].first) +
                "  " + std::to_string(spans[g].second) + "  1  1\n1000.0  1000.0  10.0\n0\n.5  .5\n";
    return text;
}

// .YYY as the tendon input writes it, one block per girder of the bridge, each with its tendon
// over sections 1 to 3: a represented girder's block carries its position and the depth of
// that position; a girder not in the girder list repeats another slab's data (position 1's
// number, ordinates 0.5 that must not be taken).
std::string ordinate_file(const std::vector<int32_t>& G_NUMBER, int NG, const std::vector<float>& depths) {
    std::string text;
    for (int g = 1; g <= NG; ++g) {
        std::size_t p = 0;
        while (p < G_NUMBER.size() && G_NUMBER[p] != g) ++p;
        const bool listed = p < G_NUMBER.size();
        const std::string d = std::to_string(listed ? depths[p] : .5f);
        text += std::string(88, '%') + "\n1    ------\nJg  K  M1  M2  ===\n " + std::to_string(listed ? p + 1 : 1) +
                "  1  1  3\n " + d + "  " + d + "  " + d + "\n";
    }
    return text;
}

struct Case {
    const char* name;
    std::vector<int32_t> G_NUMBER;
    std::vector<std::pair<int, int>> spans;
    std::string message;  // empty: the run goes on; "%" the project's folder
};

TEST(HollowSlabTendons, GirderWithoutOrdinatesTakesThoseOfTheRepresentedGirderBefore) {
    const std::vector<Case> cases = {
        {"same tendons", {1, 3}, {{1, 3}, {1, 3}, {1, 3}}, ""},
        {"other sections", {1, 3}, {{1, 3}, {2, 3}, {1, 3}},
         " 文件 HL.0A4 第 4 行: G_NUMBER=1,3 不含主梁2, 其钢索表与主梁1 不同, 无法借用其钢索竖座标: "
         "主梁2 的 1 根钢索 (文件 %/HL.0P2 第 15-18 行: 2--3), 主梁1 的 1 根钢索 (文件 %/HL.0P2 第 8-11 行: 1--3), "
         "程序无法计算"},
        {"none before", {2, 3}, {{1, 3}, {1, 3}, {1, 3}},
         " 文件 HL.0A4 第 4 行: G_NUMBER=2,3 不含主梁1, 其前又没有代表主梁, 无法取得钢索竖座标, 程序无法计算"},
    };
    for (const Case& k : cases) {
        process::testing::ProgramFolder folder;
        folder.write_text("project/HL.0P2", tendon_file(k.spans));
        folder.write_text("project/HL.YYY", ordinate_file(k.G_NUMBER, 3, {.7f, .9f}));
        Common c;
        c.project.path = folder.project() + "/HL";
        c.project.LEN = static_cast<int32_t>(c.project.path.size());
        c.M = c.girder.M = 2;
        c.NG = c.girder.NG = 3;
        c.NG_TRUE = 2;
        for (int p = 1; p <= 2; ++p) c.G_NUMBER(p) = k.G_NUMBER[static_cast<std::size_t>(p - 1)];
        c.G_NUMBER_at = {std::make_shared<const std::string>("HL.0A4"), 4, 4};
        c.Z(2) = 10, c.Z(3) = 20;
        int32_t KCMODE = 0;
        prestress::M1M2READ2(k0P2, c.project.file(".0P2"), c.NG, c.M + 1, KCMODE, c.MAXNT, c.M1M2, c.MAXDD);
        ftn::open(kLog, folder.project() + "/NAGI.DAT", ftn::Status::Replace);
        bool stopped = false;
        try {
            read_tendons(c);
        } catch (const ftn::Stop&) {
            stopped = true;
        }
        ftn::close_all();
        const std::vector<std::string> log = folder.read_lines("project/NAGI.DAT");
        if (k.message.empty()) {
            EXPECT_FALSE(stopped) << k.name;
            EXPECT_FLOAT_EQ(c.tendons[1][0].YTEN(2), .7f) << k.name;  // from girder 1
            EXPECT_FLOAT_EQ(c.tendons[2][0].YTEN(3), .9f) << k.name;  // its own
        } else {
            EXPECT_TRUE(stopped) << k.name;
            ASSERT_EQ(log.size(), 1u) << k.name;
            std::string message = k.message;
            for (std::size_t at; (at = message.find('%')) != std::string::npos;)
                message.replace(at, 1, folder.project());
            EXPECT_EQ(log[0], message) << k.name;
        }
    }
}

}  // namespace
}  // namespace nagi
