// Refusing a value read from an input file that the engine cannot compute with (a length that
// is divided by, a node that indexes a node array, a width that overflows what it is multiplied
// into): the log names the file, the record and the value, and the run ends as engine::refuse
// ends it, without the stop line. The check is made where the value is read, never in the
// arithmetic that follows.
//
//     const engine::ReadPlace at = engine::next_read(k0AA);
//     ftn::read_list(k0AA, LL.section(1, M));
//     for (int i = 1; i <= M; ++i)
//         if (!(LL(i) > 0)) engine::refuse_value(at.ended(k0AA), "单元弧长 LL(" + std::to_string(i) + ")",
//                                                engine::value_text(LL(i)), "应大于 0");
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <initializer_list>
#include <string>

namespace engine {

// Metres of a cross-section (its outline's points, plates, girders, diaphragms and shear
// centre) reach at most this far from the deck centre: one beyond (or no number at all) is no
// cross-section, and its area moments, stiffness and lever arms would overflow.
inline constexpr float kSectionReach = 1.0E4f;

// Kilonewtons or kilonewton-metres of one action at one section (a live load's moment, shear or
// torque, a unit quantity's effect): no load a bridge carries comes near it, and the products
// the combinations make of such values stay well within a Float.
inline constexpr float kLargestAction = 1.0E9f;

// Metres of a deflection or radians of a rotation of the girder at a section (.555): no bridge
// comes near it, and the reports that copy the rows keep them to fields of two whole digits.
inline constexpr float kLargestDeflection = 10.0f;

// Degrees of a temperature or a temperature change of the bridge.
inline constexpr float kTemperatureReach = 1000.0f;

// A girder's share of a unit load standing at a point across the deck (an ordinate of its
// transverse influence line): a share of ten loads is no distribution of one, and the factors
// summed from such shares over a load's wheels keep to their fields of .CB1.
inline constexpr float kLargestShare = 10.0f;

// Kilonewtons of one girder's axial force at a section under one action (.222): far beyond the
// forces a continuous girder's in-plane bending gives, and the combinations of such forces keep
// to their fields of the combination files.
inline constexpr float kLargestAxialForce = 1.0E5f;

// Kilonewtons or kilonewton-metres of a girder's force at a computing section as the envelopes
// and the design checks take it: a value of a combination of actions (.663 to .667) or a force
// accumulated over the stages (.GEL). Twenty times the largest the examples give (A01's
// combinations reach 4.5E4), so that a girder of a longer span is not refused, and what is made
// of such a force keeps to its fields: the axial totals of the combination files (F12.4), the
// envelopes of .RY5 and .HIR (F12.2) and their drawings, the kern's least prestress and its
// tendon count (.MIN). The stresses made of it (.AU1, .MOY) depend on the girder's section as
// well: one its fields cannot hold is refused by name where it is written.
inline constexpr float kLargestSectionForce = 1.0E6f;

// Where a read took its values: the file of the unit and the first and last record it read.
struct ReadPlace {
    std::shared_ptr<const std::string> file_name;  // shared with the unit: no copy per read
    long first = 0, last = 0;

    // The file's name; empty for a place no read gave (a table made in memory).
    const std::string& file() const;

    // The place with its last record where the unit stands now (after the read).
    ReadPlace ended(int unit) const;
    // The place from this one's first record to the last of `end`, a later read of the same
    // file: the records a value made of both reads came from.
    ReadPlace through(const ReadPlace& end) const { return {file_name, first, end.last}; }
    // "第 31 行", or "第 45-47 行" for a read over several records.
    std::string records() const;
    // "文件 F 第 31 行": the place as a refusal names it.
    std::string text() const;
};

// The place of a record of a direct-access unit.
ReadPlace record_place(int unit, long record);

// The place of the next read on a sequential unit (call before the read; `ended` after it).
ReadPlace next_read(int unit);
// The record read last on a sequential unit.
ReadPlace last_read(int unit);
// Record `rec` of a direct-access unit.
ReadPlace record_read(int unit, long rec);

// A value as the log shows it: a whole number as it is, a real in its shortest form.
std::string value_text(int32_t value);
std::string value_text(float value);
std::string value_text(double value);
// Values of one name (several radii, a list) as the log shows them, joined by commas: "0,10,5".
template <class Values>
std::string values_text(const Values& values) {
    std::string text;
    for (const auto& v : values) text += (text.empty() ? "" : ",") + value_text(v);
    return text;
}

// Ends the run: the log says " 文件 FILE 第 R 行: NAME=VALUE WHY, 程序无法计算".
[[noreturn]] void refuse_value(const ReadPlace& place, const std::string& name, const std::string& value,
                               const std::string& why);
// Ends the run over data read at `place` that a line logged before has described: the log says
// " 文件 FILE 第 R 行: REQUEST" (what the user is to check there).
[[noreturn]] void refuse_at(const ReadPlace& place, const std::string& request);
// A whole number (a count, or a number that picks an entry of a table) outside lo..hi ends
// the run: "NAME=VALUE 不在 LO-HI 之间".
void refuse_outside(const ReadPlace& place, const std::string& name, int32_t value, int32_t lo, int32_t hi);
// A real beyond ±limit, or no number at all, ends the run: "NAME=VALUE 超出 ±LIMIT UNIT".
void refuse_beyond(const ReadPlace& place, const std::string& name, float value, float limit,
                   const std::string& unit = "");
// The same for a value of a table, whose name is made (`name()`) only when it is refused: a
// table read value by value costs no text for the values it takes.
//
//     engine::refuse_beyond(at, [&] { return "T(" + std::to_string(i) + ")"; }, T(i), kTemperatureReach);
inline bool beyond(float value, float limit) { return !(std::fabs(value) <= limit); }
template <std::invocable Name>
void refuse_beyond(const ReadPlace& place, const Name& name, float value, float limit, const char* unit = "") {
    if (beyond(value, limit)) refuse_beyond(place, name(), value, limit, unit);
}
// The values of one record of a combination file (the moments, shears and forces of an action or
// a combination at a section, .664 or .666): one beyond kLargestSectionForce (or no number) ends
// the run, named by its place in the record: "第 2 个数=1e+30 超出 ±1e+05".
void refuse_record_actions(int unit, long record, std::initializer_list<float> values);
// The same for a value of the record read last on a sequential unit:
//
//     ftn::read_list(unit, PL, PR, area);
//     if (!(area > 0)) engine::refuse_value(unit, "钢索 7 的钢索面积", area, "应大于 0");
template <typename Value>
[[noreturn]] void refuse_value(int unit, const std::string& name, Value value, const std::string& why) {
    refuse_value(last_read(unit), name, value_text(value), why);
}

}  // namespace engine
