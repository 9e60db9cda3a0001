#include "engines/shared/vehicle_impact.h"

#include <cstdlib>

#include "runtime/fortran/io.h"

namespace engine {

namespace {

constexpr const char* kSagging = "正弯矩、剪力";
constexpr const char* kHogging = "负弯矩";
constexpr const char* kFactor = "1+μ";

// The number that follows `key` in the record (after blanks, '=' or ':'); 0 when the key is
// not there or no number follows.
float number_after(const std::string& record, const std::string& key, bool& found) {
    const std::size_t at = record.find(key);
    found = false;
    if (at == std::string::npos) return 0;
    std::size_t i = at + key.size();
    while (i < record.size() && (record[i] == ' ' || record[i] == '=' || record[i] == ':')) ++i;
    const char* start = record.c_str() + i;
    char* end = nullptr;
    const float v = std::strtof(start, &end);
    found = end != start;
    return v;
}

}  // namespace

std::string impact_record(const std::string& title, const VehicleImpact& i) {
    if (!i.by_frequency)
        return ftn::write_text("(A,'  汽车冲击系数 1+μ=',F7.4,' (跨径',F7.2,' M)')", title, i.sagging, i.L);
    if (i.one_span)
        return ftn::write_text("(A,'  汽车冲击系数 1+μ: 正弯矩、剪力',F7.4,' (简支梁基频 f1=',F7.3,' Hz), 负弯矩',F7.4,', 跨径',F7.2,' M')",
                               title, i.sagging, i.f1, i.hogging, i.L);
    return ftn::write_text("(A,'  汽车冲击系数 1+μ: 正弯矩、剪力',F7.4,' (基频 f1=',F7.3,' Hz), 负弯矩',F7.4,' (f2=',F7.3,' Hz), 跨径',F7.2,' M')",
                           title, i.sagging, i.f1, i.hogging, i.f2, i.L);
}

VehicleImpact impact_of_record(const std::string& record) {
    VehicleImpact i;
    bool sagging = false, hogging = false, one = false;
    const float s = number_after(record, kSagging, sagging), h = number_after(record, kHogging, hogging);
    if (sagging && hogging && s > 0 && h > 0) {
        i.sagging = s, i.hogging = h, i.by_frequency = true;
        return i;
    }
    const float f = number_after(record, kFactor, one);
    if (one && f > 0) i.sagging = i.hogging = f;
    return i;
}

VehicleImpact titled_impact(int unit) {
    std::string record;
    ftn::read(unit, "(A400)", record);
    return impact_of_record(record);
}

}  // namespace engine
