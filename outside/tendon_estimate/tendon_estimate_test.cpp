// z_tresk1 run as the launcher runs it: the control force of one bundle from the steel data,
// the designer's .TRS kept, and the projects it refuses (a reason in the log, no stop line).
#include "outside/tendon_estimate/tendon_estimate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/project_list.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

const std::string kStop = " Stop - Program terminated";

// The steel data in the layout of the prestress input, with two zones of vertical bars.
std::string steel_data(const std::string& Ryb, int KSTEEL) {
    std::string s = std::string(27, '&') + "  普通钢筋计算数据  " + std::string(28, '&') + "\n";
    const char* values[] = {"2", "25", "5.0", "5.0", "1", "10", "3.0", "2", "16", "1260.0", "390.0"};
    for (const char* v : values) s += std::string(v) + "           -- 说明\n";
    s += Ryb + "           -- 预应力钢筋标准强度 Ryb (Mpa)\n195000.0          -- Ey\n.45   -- xi\n\n";
    s += std::string(27, '%') + "  竖向预应力钢筋数据  " + std::string(27, '%') + "\n";
    s += "500.0        -- 张拉力\n2        -- 区段数\n1  5  .5    -- 区段\n5  9  1.0    -- 区段\n";
    return s + std::to_string(KSTEEL) + "        -- 0 = 钢绞线、钢丝   1 = 精轧螺纹钢筋\n";
}

struct TrsRun {
    int status;
    std::vector<std::string> log, trs;
};

TrsRun run(const std::string& steel, const std::string& trs = "") {
    ProgramFolder folder;
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("P", "示例", folder.project())}));
    if (!steel.empty()) folder.write_text("project/P.0P9", steel);
    if (!trs.empty()) folder.write("project/P.TRS", trs);
    const auto r = folder.run(folder.copy_program("z_tresk1"));
    return {r.status, folder.read_lines("project/TRS1.DAT"), folder.read_lines("project/P.TRS")};
}

TEST(ZTresk1, ControlForceOfOneBundleFromTheSteelData) {
    struct Case {
        const char* name;
        std::string steel;
        double P;
    } cases[] = {
        {"no steel data: 1860 MPa strand", "", 0.75 * 1860 * 0.98},
        {"strand of 1570 MPa", steel_data("1570.0", 0), 0.75 * 1570 * 0.98},
        {"strand without a strength", steel_data("0", 0), 0.75 * 1860 * 0.98},
        {"screw bar of 785 MPa", steel_data("785.0", 1), 0.90 * 785 * 0.8042},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrsRun r = run(c.steel);
        EXPECT_EQ(r.status, 0);
        ASSERT_FALSE(r.log.empty());
        EXPECT_EQ(r.log.back(), kStop);
        ASSERT_FALSE(r.trs.empty());
        // tresk takes the first value of the first record.
        EXPECT_NEAR(std::stod(r.trs[0]), c.P, 0.005);
        EXPECT_EQ(r.trs[0].substr(0, 10).find_first_not_of(" 0123456789."), std::string::npos);
    }
}

TEST(ZTresk1, KeepsTheDesignersFileAndRefusesWhatTresksCannotUse) {
    {
        SCOPED_TRACE("kept");
        const TrsRun r = run(steel_data("1570.0", 0), "1000.0\r\n");
        EXPECT_EQ(r.log.back(), kStop);
        EXPECT_EQ(r.trs, std::vector<std::string>{"1000.0"});
    }
    struct Case {
        const char* name;
        std::string steel, trs, reason;
    } cases[] = {
        {"force of 0", "", "0.0  -- P\r\n", "控制张拉力应大于 0"},
        {"text for the force", "", "P\r\n", "读不出每束钢索的控制张拉力"},
        {"steel data without the vertical bars", std::string(27, '&') + "\n", "", "读不出预应力钢筋标准强度"},
        {"screw bar without a strength", steel_data("0", 1), "", "精轧螺纹钢筋的标准强度应大于 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrsRun r = run(c.steel, c.trs);
        EXPECT_NE(r.status, 0);
        ASSERT_EQ(r.log.size(), 1u);   // the launcher shows the first lines of the log
        EXPECT_NE(r.log[0].find(c.reason), std::string::npos) << r.log[0];
        if (c.trs.empty()) {
            EXPECT_TRUE(r.trs.empty());
        }
    }
}

}  // namespace
