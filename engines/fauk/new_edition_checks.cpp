#include "engines/fauk/new_edition_checks.h"

#include <algorithm>

namespace fauk::new_edition {

Strengths CONCRETE(int32_t grade) {
    // The characteristic strengths of grades 15, 20, ..., 80 (C75 with its published 47.4).
    static const float fck[14] = {10.0f, 13.4f, 16.7f, 20.1f, 23.4f, 26.8f, 29.6f,
                                  32.4f, 35.5f, 38.5f, 41.5f, 44.5f, 47.4f, 50.2f};
    static const float ftk[14] = {-1.27f, -1.54f, -1.78f, -2.01f, -2.2f, -2.4f,  -2.51f,
                                  -2.65f, -2.74f, -2.85f, -2.93f, -3.0f, -3.05f, -3.1f};
    Strengths s;
    if (grade < 15 || grade > 80) {
        s.known = false;
        s.message = grade < 15 ? "错误! 桥规上查不到标号15以下混凝土数据, 请选用其它标号"
                               : "错误! 桥规上查不到标号80以上混凝土数据, 请选用其它标号";
        return s;
    }
    if (grade == 15) {
        s.fck = fck[0];
        s.ftk = ftk[0];
        return s;
    }
    // The column j with grade(j) < grade <= grade(j+1), linear between the two.
    const int j = (grade - 16) / 5;
    const float step = static_cast<float>(grade - (15 + 5 * j)) * 0.2f;
    s.fck = fck[j] + (fck[j + 1] - fck[j]) * step;
    s.ftk = ftk[j] + (ftk[j + 1] - ftk[j]) * step;
    return s;
}

Limits STANDARD(float fck, float ftk) {
    return {0, 0, 0, 0.7f * ftk, 0, 0.6f * ftk, 0.4f * ftk, 0.7f * ftk, 0.5f * ftk, 0.5f * fck, 0.6f * fck};
}

namespace {

// The normal-tension items (1 or 2, or 3 and 4) and the principal-tension item of the member.
std::vector<int32_t> tension_items(const Member& m) {
    if (m.full()) return {m.precast() ? 1 : 2, m.precast() ? 5 : 6};
    if (m.partial_a()) return {3, 4, m.precast() ? 7 : 8};
    return {m.precast() ? 7 : 8};
}

Clause below(float value, float limit) { return {value, value < limit}; }

// The prestress's stress at the fibre as the crack checks of a full-prestress member count it:
// the factor k reduces a precompression only; where the prestress puts the fibre in tension
// (beside a pier, where the tendons run high), that tension enters whole.
float counted_prestress(float spc, float k) { return spc > 0 ? k * spc : spc; }

}  // namespace

std::vector<int32_t> ITEM_EXA(const Member& member) {
    std::vector<int32_t> items = tension_items(member);
    items.push_back(9);
    items.push_back(10);
    return items;
}

Clause JTG631_1(float sst, float spc) { return below(sst + counted_prestress(spc, 0.85f), 0); }
Clause JTG631_2(float sst, float spc) { return below(sst + counted_prestress(spc, 0.80f), 0); }
Clause JTG631_3(float sst, float spc, float ftk) { return below(sst + spc, 0.7f * ftk); }
Clause JTG631_4(float slt, float spc) { return below(slt + spc, 0); }
Clause JTG631_5(float stp, float ftk) { return below(stp, 0.6f * ftk); }
Clause JTG631_6(float stp, float ftk) { return below(stp, 0.4f * ftk); }
Clause JTG631_7(float stp, float ftk) { return below(stp, 0.7f * ftk); }
Clause JTG631_8(float stp, float ftk) { return below(stp, 0.5f * ftk); }

float Verdict::value(int32_t item) const {
    if (item <= 3) return r1;
    if (item == 4) return r2;
    if (item <= 8) return r3;
    return item == 9 ? r4 : r5;
}

Verdict STRESS_EXA(const Envelope& e, const Member& member, float fck, float ftk) {
    Verdict v;
    if (member.full()) {
        const int item = member.precast() ? 1 : 2;
        const Clause c = member.precast() ? JTG631_1(e.sst, e.spc) : JTG631_2(e.sst, e.spc);
        v.fails[item] = c.fails;
        v.r1 = c.value;
    } else if (member.partial_a()) {
        const Clause c3 = JTG631_3(e.sst, e.spc, ftk);
        const Clause c4 = JTG631_4(e.slt, e.spc);
        v.fails[3] = c3.fails;
        v.fails[4] = c4.fails;
        v.r1 = c3.value;
        v.r2 = c4.value;
    }
    Clause principal;
    int item = 0;
    if (member.partial()) {
        item = member.precast() ? 7 : 8;
        principal = member.precast() ? JTG631_7(e.stps, ftk) : JTG631_8(e.stps, ftk);
    } else {
        item = member.precast() ? 5 : 6;
        principal = member.precast() ? JTG631_5(e.stps, ftk) : JTG631_6(e.stps, ftk);
    }
    v.fails[item] = principal.fails;
    v.r3 = e.stps;
    v.r4 = e.skc + e.spt;
    v.fails[9] = v.r4 > 0.5f * fck;
    v.r5 = e.scpk;
    v.fails[10] = e.scpk > 0.6f * fck;
    return v;
}

std::vector<int32_t> BAD(const std::vector<std::array<int32_t, kItems + 1>>& marks, int32_t item) {
    std::vector<int32_t> list;
    for (const auto& slot : marks)
        if (slot[item] > 0) list.push_back(slot[item]);
    return list;
}

}  // namespace fauk::new_edition
