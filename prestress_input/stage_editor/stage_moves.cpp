#include "prestress_input/stage_editor/stage_moves.h"

namespace dalmetorn {
namespace {

using stages::StageData;

// Copies the data of stage `from` to stage `to`.
void move_stage(StageData& s, int from, int to) {
    auto last1 = [&](auto& a) { a(to) = a(from); };
    auto last2 = [&](auto& a) {
        for (int i = 1; i <= a.ubound(1); ++i) a(i, to) = a(i, from);
    };
    auto last3 = [&](auto& a) {
        for (int i = 1; i <= a.ubound(1); ++i)
            for (int j = 1; j <= a.ubound(2); ++j) a(i, j, to) = a(i, j, from);
    };
    auto first2 = [&](auto& a) {
        for (int t = 1; t <= a.ubound(2); ++t) a(to, t) = a(from, t);
    };
    auto first3 = [&](auto& a) {
        for (int i = 1; i <= a.ubound(2); ++i)
            for (int j = 1; j <= a.ubound(3); ++j) a(to, i, j) = a(from, i, j);
    };
    for (auto* a : {&s.DAY, &s.NDT, &s.NSEG, &s.NVLOAD, &s.NHLOAD, &s.NSCAFOUT}) last1(*a);
    for (auto* a : {&s.KPILESECT, &s.KPILETYPE, &s.KBERINGTYPE, &s.KBERINGNUMBER}) last2(*a);
    last2(s.KPILEECCENT);
    for (auto* a : {&s.KPILEDATA, &s.COLDIST, &s.KBERINGECCENT, &s.KBERINGABH}) last3(*a);
    for (auto* a : {&s.COLBEAR_, &s.KBERINGSECTION, &s.KBERINGSLIDE_, &s.KCIN, &s.KCOUT}) last3(*a);
    for (auto* a : {&s.KSEG, &s.AGE, &s.KSCAFOUT, &s.NCIN, &s.NCOUT}) last2(*a);
    first3(s.VLOAD);
    first3(s.HLOAD);
    for (auto* a : {&s.LBSK, &s.RBSK, &s.LBSK_SET, &s.RBSK_SET}) first2(*a);
}

// A stage number that names stage `at` or a later one moves by `by`.
void follow(int16_t& stage, int16_t at, int by) {
    if (stage >= at) stage = static_cast<int16_t>(stage + by);
}

}  // namespace

void insert_stage_after(StageData& s, int16_t k) {
    for (int i = s.NSTAGE; i >= k + 1; --i) move_stage(s, i, i + 1);
    const int16_t n = static_cast<int16_t>(k + 1);
    for (auto* a : {&s.DAY, &s.NDT, &s.NSEG, &s.NVLOAD, &s.NHLOAD, &s.NSCAFOUT}) (*a)(n) = 0;
    for (int jg = 1; jg <= s.NCIN.ubound(1); ++jg) s.NCIN(jg, n) = s.NCOUT(jg, n) = 0;
    // A traveller installed up to stage k keeps its place of stage k; the others are not there.
    auto travellers = [&](vb::Array<int16_t>& first, vb::Array<int16_t, 2>& at, vb::Array<int16_t, 2>& set) {
        for (int t = 1; t <= first.ubound(); ++t) {
            follow(first(t), n, 1);
            at(n, t) = first(t) > 0 && first(t) <= k ? at(k, t) : 0;
            set(n, t) = 0;
        }
    };
    travellers(s.LBsk_first, s.LBSK, s.LBSK_SET);
    travellers(s.RBsk_first, s.RBSK, s.RBSK_SET);
    // The new stage is complete (and counts as read from the stage file) when the one before is.
    if (k <= s.NDONE) ++s.NDONE;
    if (k <= s.NSTAGE_DONE) ++s.NSTAGE_DONE;
    follow(s.KDECK, n, 1);
    ++s.NSTAGE;
}

void delete_stage(StageData& s, int16_t k) {
    for (int i = k + 1; i <= s.NSTAGE; ++i) move_stage(s, i, i - 1);
    if (k <= s.NDONE) --s.NDONE;
    if (k <= s.NSTAGE_DONE) --s.NSTAGE_DONE;
    if (s.KDECK == k) s.KDECK = 0;
    follow(s.KDECK, static_cast<int16_t>(k + 1), -1);
    for (auto* first : {&s.LBsk_first, &s.RBsk_first})
        for (int t = 1; t <= first->ubound(); ++t) follow((*first)(t), static_cast<int16_t>(k + 1), -1);
    --s.NSTAGE;
}

}  // namespace dalmetorn
