// ry4: the influence-line drawing engine, started from the launcher's menu outside the run
// chains. It turns the unit-load influence lines of .IN1 into drawing scripts, two items side
// by side in each: the actions at the top of every pier and abutment (SS01...), the forces of
// every computing section (MQ01...) and the deflection and twist at the middle of every span
// (DF01...). The drawings are laid out 72 units wide; x is stretched by 1.3888888 into the
// 100 units of the script frame.
#pragma once

#include <cstdint>
#include <string>

#include "engines/shared/frame.h"
#include "runtime/fortran/array.h"

namespace ry4 {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;

inline constexpr int kLog = engine::kLogUnit;  // RY4.DAT
inline constexpr int kInput = 5, kIN1 = 9, kScript = 29;

inline constexpr int kMaxElements = 250;
inline constexpr int kMaxSupports = 26;
inline constexpr int kMaxSpans = 25;
inline constexpr int kMaxSections = 200;  // the computing sections tuz allows

// Layout x to script x.
inline constexpr float kStretch = 1.3888888f;

// The influence lines of the three families, in the order of their blocks in .IN1.
enum Line { VSP, VST, MSP, MST, TSP, TST, FSP, FST, MXP, MXT, QYP, QYT, TZP, TZT, DEFP, DEFT, ROTP, ROTT, kLines };

// The greatest and least ordinate of one line over all items of its family.
struct Extremes {
    float high = -1.0e10f, low = 1.0e10f;
    // The largest magnitude: the scale maximum of the rows that share the line's scale.
    float magnitude() const;
};

struct Common {
    engine::Project project;
    int32_t M = 0, NS = 0, NS_2 = 0, NSPAN_2 = 0, LD3 = 0;
    Ints isup_2{"isup_2", kMaxSupports};
    Vec LL{"LL", kMaxElements};
    Vec X{"X", kMaxElements + 1};                                    // node abscissae, 0 to 30
    ftn::Array<float, 2> bending{"bending", 3, kMaxSupports};        // vertical, transverse axis, longitudinal axis
    ftn::Array<float, 2> horizontal{"horizontal", 3, kMaxSupports};  // radial, vertical axis, longitudinal
    int32_t NSEC = 0;                                                // computing sections drawn
    ftn::Array<int32_t, 2> INS{"INS", kMaxSupports, 2};
    ftn::Array<int32_t, 2> sections{"sections", kMaxSections, 2};
    Ints MID{"MID", kMaxSpans};
    // The four lines at the middle node of every span: DEFP, DEFT, ROTP and ROTT over the
    // nodes where the unit load stands.
    ftn::Array<float, 3> midspan{"midspan", kMaxElements + 1, 4, kMaxSpans};
    Extremes extremes[kLines];

    Common() = default;
    Common(const Common&) = delete;
    Common& operator=(const Common&) = delete;
};

// The program: inputs, scale maxima, the three families and the end of the log.
void run();

// The name of script k of a family ("SS", "MQ", "DF"): two letters and two digits, or for the
// sections from the hundredth script on "M" and three digits, so that every name has four
// characters.
std::string drawing_tag(const std::string& letters, int32_t k);

}  // namespace ry4
