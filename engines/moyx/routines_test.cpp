// The routines of moyx on their own: the effective stress and its check, the record plan of .MO1
// and .STR, the installed-tendon lists, the service-action stress at a tendon, the section
// blocks of a node, and the readers of .ACT and .STR on small files made here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/moyx/moyx.h"
#include "engines/shared/testing/scratch_project.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace moyx {
namespace {

// A project MY in a temporary folder with the log open.
struct Scratch : engine::testing::ScratchProject {
    Common c;
    Scratch() : ScratchProject("MY", "MOYX.DAT", kLog) { c.project = project(); }
};

TEST(MoyxRoutines, EffectiveStressAndItsCheckByHand) {
    // TE 1000 kN on 14 cm2: 714.29 MPa, within Ry = 0.65 * 1860 = 1209 MPa.
    EXPECT_NEAR(effective_stress(1000, 14), 714.2857f, 1e-3f);
    EXPECT_LE(effective_stress(1000, 14), 0.65f * 1860);
    EXPECT_FLOAT_EQ(0.65f * 1860, 1209);
}

TEST(MoyxRoutines, RecordPlan) {
    // MAXNT 21: tendon numbers take two records of twenty, stresses four of six.
    EXPECT_EQ(number_records(21), 2);
    EXPECT_EQ(stress_records(21), 4);
    EXPECT_EQ(number_records(20), 1);
    EXPECT_EQ(stress_records(6), 1);
    // A tendon block: its heading and the stresses eight to a record, with one spare.
    EXPECT_EQ(tendon_block_records(9), 3);
    EXPECT_EQ(tendon_block_records(8), 3);
    EXPECT_EQ(tendon_block_records(0), 2);

    // .STR: 7 heading records; a stage, a girder and a node each begin with two records.
    Common c;
    c.M = 2, c.NG_TRUE = 2, c.nsn1 = 2, c.nsn2 = 4;
    c.calendar.NSTD2 = 1;
    const int32_t node = 3 + 2 + 4, girder = 3 * node + 2, stage = 2 * girder + 2;
    EXPECT_EQ(stress_record(c, 2, 1, 1), 11);  // its count on record 14 after 7 + 2 + 2 + 2
    EXPECT_EQ(stress_record(c, 2, 1, 3), 11 + 2 * node);
    EXPECT_EQ(stress_record(c, 2, 2, 1), 11 + girder);
    EXPECT_EQ(stress_record(c, 3, 1, 1), 11 + stage);
}

TEST(MoyxRoutines, InstalledTendonLists) {
    struct Case {
        const char* name;
        std::vector<int32_t> before, tensioned, removed, after;
    };
    const std::vector<Case> cases = {
        {"ascending", {}, {1, 2, 3}, {}, {1, 2, 3}},
        {"into its place", {1, 4}, {2, 3}, {}, {1, 2, 3, 4}},
        {"descending goes behind", {}, {3, 1}, {}, {3, 1}},
        {"removed", {1, 2, 3}, {}, {2}, {1, 3}},
        {"tensioned again", {1, 3}, {2}, {1}, {2, 3}},
        {"removed but not installed", {1, 3}, {}, {2}, {1, 3}},
    };
    for (const Case& k : cases) {
        std::vector<int32_t> list = k.before;
        update_installed(list, k.tensioned, k.removed, 1, 1, false);
        EXPECT_EQ(list, k.after) << k.name;
    }

    Scratch s;
    std::vector<int32_t> list = {1};
    update_installed(list, {}, {5}, 3, 2, true);
    EXPECT_EQ(s.log(), (std::vector<std::string>{" 计算时段   3 主梁   2 拆除的钢索   5 尚未安装, 不予考虑"}));
}

TEST(MoyxRoutines, ServiceStressAtATendon) {
    const ServiceValues v{.FMIN = -100, .MMAX = 250, .MMIN = -150, .M0 = 50};
    struct Case {
        const char* name;
        float Y;
        ServiceValues values;
        float SC;
    };
    const std::vector<Case> cases = {
        // GAA 5, GIU 2, VCI 0.8: axial part 100 / 5 = 20.
        {"above the centroid, hogging", 0.3f, v, 20 + 0.5f / 2 * 200},
        {"below the centroid, sagging", 1.3f, v, 20 + 0.5f / 2 * 200},
        {"at the centroid", 0.8f, v, 20},
        {"no axial tension", 1.3f, {.FMIN = 100, .MMAX = 250, .MMIN = -150, .M0 = 50}, 50},
        {"above, sagging only", 0.3f, {.FMIN = 0, .MMAX = 250, .MMIN = 60, .M0 = 50}, 0},
        {"below, hogging only", 1.3f, {.FMIN = 0, .MMAX = 40, .MMIN = -150, .M0 = 50}, 0},
    };
    for (const Case& k : cases) EXPECT_NEAR(service_stress(k.Y, 0.8f, 2, 5, k.values), k.SC, 1e-3f) << k.name;
}

TEST(MoyxRoutines, SectionBlocksOfANode) {
    Ints ISEC{"ISEC", kMaxSections};
    const std::vector<int32_t> listed = {2, 3, 6, 8};  // supports at the unlisted nodes 4 and 5, and node 7
    for (std::size_t i = 0; i < listed.size(); ++i) ISEC(static_cast<int32_t>(i) + 1) = listed[i];
    const int32_t M = 8;
    struct Case {
        int32_t k;
        std::vector<int32_t> positions;
    };
    const std::vector<Case> cases = {
        {3, {2}},     // listed
        {7, {3, 4}},  // between two listed neighbours
        {4, {2, 3}},  // two adjacent unlisted nodes: the nearest listed on either side
        {5, {2, 3}},
        {1, {1}},  // the ends fall back to the first and the last block
        {9, {4}},
    };
    for (const Case& k : cases) EXPECT_EQ(section_positions(ISEC, 4, M, k.k), k.positions) << k.k;
}

// A hollow slab whose girder numbers skip (1, 3, 5): the stage losses of the girder in row 2
// (girder 3) are those of the second row of each stage of .ACT, the tendons of earlier stages
// and, in the stage that tensions it, the loss of the tendon tensioned in turn with others.
TEST(MoyxRoutines, StageLossesOfARowByItsPosition) {
    Scratch s;
    s.c.NG_TRUE = 3;
    s.c.G_NUMBER(1) = 1, s.c.G_NUMBER(2) = 3, s.c.G_NUMBER(3) = 5;
    std::string act = " 分阶段输出每根钢索的:弹性压缩和收缩徐变张力损失 (KN)\n";
    for (int stage = 1; stage <= 2; ++stage) {
        act += "\n#########  施工阶段     " + std::to_string(stage) + "  ###\n";
        act += "1\n1\n1 3\n-1 -1\n0\n";                                        // row 1
        act += "1\n1\n1 3\n-20 -40\n" + std::string(stage == 1 ? "1\n1\n1 3\n-6 -8\n" : "0\n");  // row 2
        act += "0\n1\n1\n1 3\n-3 -3\n";                                        // row 3
    }
    s.file(".ACT", act);
    prestress::Table TABLE{"TABLE", 1, 4};
    TABLE(1, 1) = 1, TABLE(1, 2) = 3;
    Vec DT{"DT", 3};
    FLOSS(s.c, 2, 2, TABLE, 1, DT);
    EXPECT_FLOAT_EQ(DT(1), -46);
    EXPECT_FLOAT_EQ(DT(2), -67);
    EXPECT_FLOAT_EQ(DT(3), -88);
    FLOSS(s.c, 1, 3, TABLE, 1, DT);
    EXPECT_FLOAT_EQ(DT(2), -3);
}

// READSTRESS takes the stress of the tendon asked for; a tendon the node block does not list
// gives 0 and a log line, not the value of the read before.
TEST(MoyxRoutines, StressReadBackFromTheScratchFile) {
    Scratch s;
    Common& c = s.c;
    c.M = 0, c.NG_TRUE = 1, c.nsn1 = 1, c.nsn2 = 1;
    c.calendar.NSTD2 = 1;
    ftn::open(kSTR, c.project.file(".STR"), ftn::Status::Replace, {.access = ftn::Access::Direct});
    write_scratch_heading();
    for (const char* text : {"STAGE ------", "JJG=G_NUMBER(JJ) ------", "SECTION ------"}) {
        ftn::write_list(kSTR, text);
        ftn::write_list(kSTR, 1);
    }
    ftn::write(kSTR, "(1I4,'   ------ 本截面钢索数,下为钢索号')", 2);
    ftn::write(kSTR, "(20I4)", std::vector<int32_t>{3, 7});
    ftn::write(kSTR, "(6E13.6)", std::vector<float>{12.5f, -4});
    EXPECT_FLOAT_EQ(READSTRESS(c, 2, 1, 7, 1), -4);
    EXPECT_FLOAT_EQ(READSTRESS(c, 2, 1, 3, 1), 12.5f);
    EXPECT_FLOAT_EQ(READSTRESS(c, 1, 1, 3, 1), 0);  // up to the deck stage
    EXPECT_FLOAT_EQ(READSTRESS(c, 2, 1, 5, 1), 0);
    EXPECT_EQ(s.log(), (std::vector<std::string>{" 计算阶段   2 主梁行   1 节点    1 钢索   5 在 .STR 中无记录, 使用荷载应力取 0"}));
}

}  // namespace
}  // namespace moyx
