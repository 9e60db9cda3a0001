// The stage data moves of inserting and deleting stages, and the traveller positions:
// proposals and the automatic advance.
#include <gtest/gtest.h>

#include "prestress_input/stage_editor/stage_moves.h"
#include "prestress_input/stage_editor/travellers.h"

namespace dalmetorn {
namespace {

using stages::StageData;

// Four stages of ten segments with two girders; stage ks has day 10 ks, casts segment ks and
// installs tendon ks on girder 2; one traveller each way, both first installed in stage 2.
StageData four_stages() {
    StageData s;
    s.size({.stages = 9, .elements = 10, .piers = 2, .girders = 2, .tendons = 5, .left = 1, .right = 1});
    s.NSTAGE = 4, s.NDONE = 3, s.NSTAGE_DONE = 3, s.KDECK = 3;
    for (int16_t ks = 1; ks <= 4; ++ks) {
        s.DAY(ks) = static_cast<int16_t>(10 * ks);
        s.NSEG(ks) = 1, s.KSEG(1, ks) = ks, s.AGE(1, ks) = 7;
        s.NCIN(2, ks) = 1, s.KCIN(1, 2, ks) = ks;
        s.NVLOAD(ks) = 1, s.VLOAD(ks, 1, 3) = ks;
        s.LBSK(ks, 1) = static_cast<int16_t>(ks >= 2 ? 9 - ks : 0);
    }
    s.LBsk_first(1) = 2, s.RBsk_first(1) = 4;
    s.RBSK(4, 1) = 5;
    return s;
}

std::vector<int> days(const StageData& s) {
    std::vector<int> out;
    for (int ks = 1; ks <= s.NSTAGE; ++ks) out.push_back(s.DAY(ks));
    return out;
}

TEST(StageMoves, InsertShiftsTheLaterStagesAndTheStageNumbersThatNameThem) {
    struct Case {
        int16_t after;
        std::vector<int> days;
        int16_t NDONE, KDECK, left_first, right_first, new_left;
    };
    for (const Case& c : std::vector<Case>{
             {1, {10, 0, 20, 30, 40}, 4, 4, 3, 5, 0},   // before every traveller: none stands in the new stage
             {2, {10, 20, 0, 30, 40}, 4, 4, 2, 5, 7},   // the left traveller stays where it stood in stage 2
             {3, {10, 20, 30, 0, 40}, 4, 3, 2, 5, 6},
             {4, {10, 20, 30, 40, 0}, 3, 3, 2, 4, 5},   // after an incomplete stage: the complete count stays
         }) {
        StageData s = four_stages();
        insert_stage_after(s, c.after);
        EXPECT_EQ(days(s), c.days) << c.after;
        EXPECT_EQ(s.NSTAGE, 5);
        EXPECT_EQ(s.NDONE, c.NDONE) << c.after;
        EXPECT_EQ(s.NSTAGE_DONE, c.NDONE) << c.after;
        EXPECT_EQ(s.KDECK, c.KDECK) << c.after;
        EXPECT_EQ(s.LBsk_first(1), c.left_first) << c.after;
        EXPECT_EQ(s.RBsk_first(1), c.right_first) << c.after;
        const int n = c.after + 1;
        EXPECT_EQ(s.LBSK(n, 1), c.new_left) << c.after;
        EXPECT_EQ(s.NSEG(n) + s.NCIN(2, n) + s.NVLOAD(n), 0) << c.after;
        // The stage after the new one holds what the old stage had, loads and tendons included.
        if (n + 1 <= 5) {
            EXPECT_EQ(s.KSEG(1, n + 1), n) << c.after;
            EXPECT_EQ(s.KCIN(1, 2, n + 1), n) << c.after;
            EXPECT_EQ(s.VLOAD(n + 1, 1, 3), n) << c.after;
        }
    }
}

TEST(StageMoves, DeleteShiftsBackAndTheDeletedDeckLoadStageLeavesNone) {
    struct Case {
        int16_t stage;
        std::vector<int> days;
        int16_t NDONE, KDECK, left_first, right_first;
    };
    for (const Case& c : std::vector<Case>{
             {1, {20, 30, 40}, 2, 2, 1, 3},
             {2, {10, 30, 40}, 2, 2, 2, 3},   // the traveller installed in the deleted stage counts from the next
             {3, {10, 20, 40}, 2, 0, 2, 3},   // the deck load stage itself: no stage carries the deck load
             {4, {10, 20, 30}, 3, 3, 2, 4},   // an incomplete stage: the complete count stays
         }) {
        StageData s = four_stages();
        delete_stage(s, c.stage);
        EXPECT_EQ(days(s), c.days) << c.stage;
        EXPECT_EQ(s.NDONE, c.NDONE) << c.stage;
        EXPECT_EQ(s.KDECK, c.KDECK) << c.stage;
        EXPECT_EQ(s.LBsk_first(1), c.left_first) << c.stage;
        EXPECT_EQ(s.RBsk_first(1), c.right_first) << c.stage;
    }
}

TEST(Travellers, ProposalKeepsOrMovesOnToTheCastEnd) {
    struct Case {
        bool leftwards;
        int16_t p;
        std::vector<int> cast;   // segments cast once
        int16_t proposal;
    };
    for (const Case& c : std::vector<Case>{
             {true, 8, {7, 8}, 7},    // segment 7 cast, 6 not: moves on
             {true, 8, {8, 9}, 8},    // 7 not cast: stays
             {true, 8, {5, 6, 7, 8}, 0},
             {true, 2, {1, 2}, 0},    // never onto the first segment
             {false, 8, {7, 8}, 8},
             {false, 8, {8, 9}, 9},
             {false, 9, {9, 10}, 0},  // never onto the last segment
         }) {
        vb::Array<int16_t> cast;
        cast.redim(1, 10);
        for (int seg : c.cast) cast(seg) = 1;
        EXPECT_EQ(proposed_segment(c.leftwards, c.p, cast, 10), c.proposal) << c.leftwards << " " << c.p;
    }
}

TEST(Travellers, AdvanceUsesTheStagesOwnSegmentsAndLeavesEntriesTheUserSet) {
    StageData s;
    s.size({.stages = 8, .elements = 10, .piers = 1, .girders = 1, .tendons = 1, .left = 1, .right = 1});
    s.NSTAGE = 3;
    s.LBsk_first(1) = 1, s.LBSK(1, 1) = 8;
    s.RBsk_first(1) = 1, s.RBSK(1, 1) = 3;
    s.NSEG(1) = 2, s.KSEG(1, 1) = 8, s.KSEG(2, 1) = 3;
    s.NSEG(2) = 2, s.KSEG(1, 2) = 7, s.KSEG(2, 2) = 4;
    s.NSEG(3) = 1, s.KSEG(1, 3) = 6;   // stage 3 casts the segment beyond the left traveller's next one
    advance_travellers(s, 2, 10, 1, 1);
    EXPECT_EQ(s.LBSK(2, 1), 7);   // drawn before stage 3 is known: segment 6 is not cast by stage 2
    EXPECT_EQ(s.RBSK(2, 1), 4);
    // Casting 6 and 7 together: 6 counts as cast, the traveller does not advance.
    s.LBSK(2, 1) = 0;
    s.KSEG(2, 2) = 6;
    advance_travellers(s, 2, 10, 1, 1);
    EXPECT_EQ(s.LBSK(2, 1), 0);
    // A removal the user confirmed stays a removal.
    s.KSEG(2, 2) = 4;
    s.RBSK(2, 1) = 0, s.RBSK_SET(2, 1) = 1;
    advance_travellers(s, 2, 10, 1, 1);
    EXPECT_EQ(s.LBSK(2, 1), 7);
    EXPECT_EQ(s.RBSK(2, 1), 0);
}

}  // namespace
}  // namespace dalmetorn
