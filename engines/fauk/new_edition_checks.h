// The serviceability checks of "JTG D62-2004" that fauk_2 makes at a check point: the concrete
// strengths of a grade, the ten check items with their limits, the items that apply to the
// member, the verification of one point, and the gathering of the sections that fail an item.
// MPa, compression positive, tension negative; ftk is held negative, so a tension limit k·ftk is
// negative and a value below it fails. A value exactly at its limit passes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fauk::new_edition {

// The characteristic strengths of a concrete grade: fck (positive) and ftk (negative).
// `known` is false for a grade outside 15..80; `message` is then the console text.
struct Strengths {
    bool known = true;
    float fck = 0, ftk = 0;
    std::string message;
};
Strengths CONCRETE(int32_t grade);

// The member type of .0P1: Partial_p 0 full prestress, 1 partial prestress class A, 2 class B;
// PreCast 1 precast, anything else cast in place.
struct Member {
    int32_t Partial_p = 0, PreCast = 0;
    bool precast() const { return PreCast == 1; }
    bool full() const { return Partial_p == 0; }
    bool partial_a() const { return Partial_p == 1; }
    bool partial() const { return Partial_p != 0; }
};

inline constexpr int kItems = 10;
// STANDARD(1..10): the limits of the ten items, index 0 unused.
using Limits = std::array<float, kItems + 1>;
Limits STANDARD(float fck, float ftk);

// ITEM_EXA: the active items of the member in ascending order (four or five; three for class B).
std::vector<int32_t> ITEM_EXA(const Member& member);

// The clauses of 6.3.1: the value and whether the point fails. In items 1 and 2 the factor
// (0.85, 0.80) scales σpc only where the prestress compresses the fibre; a tension of the
// prestress (σpc < 0) is added whole.
struct Clause {
    float value = 0;
    bool fails = false;
};
Clause JTG631_1(float sst, float spc);
Clause JTG631_2(float sst, float spc);
Clause JTG631_3(float sst, float spc, float ftk);
Clause JTG631_4(float slt, float spc);
Clause JTG631_5(float stp, float ftk);
Clause JTG631_6(float stp, float ftk);
Clause JTG631_7(float stp, float ftk);
Clause JTG631_8(float stp, float ftk);

// The eight envelope values of a point of a slot.
struct Envelope {
    float sst = 10000, slt = 10000;    // smallest normal stress, short-term and long-term combination
    float spt = 10000, spc = -10000;   // smallest and largest normal stress under the prestress alone
    float stps = 10000, scps = -10000; // smallest and largest principal stress, short-term plus prestress
    float scpk = -10000;               // largest principal stress, standard combination plus prestress
    float skc = -10000;                // largest normal stress, standard combination
};

// STRESS_EXA: the verdict of one point. `fails`(i) for item i; r1 the normal-tension value of
// item 1, 2 or 3 (0 for class B, which has no normal-tension item), r2 that of item 4 (0 unless
// class A), r3 = σtps, r4 = σkc + σpt, r5 = σcpk.
struct Verdict {
    std::array<bool, kItems + 1> fails{};
    float r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0;
    // The value the report prints for item i.
    float value(int32_t item) const;
};
Verdict STRESS_EXA(const Envelope& e, const Member& member, float fck, float ftk);

// BAD: the marks of item i over the slots (the slot's node number where it fails, else 0), in
// slot order; a node can stand twice (both sides of an anchored section).
std::vector<int32_t> BAD(const std::vector<std::array<int32_t, kItems + 1>>& marks, int32_t item);

}  // namespace fauk::new_edition
