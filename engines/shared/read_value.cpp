#include "engines/shared/read_value.h"

#include <charconv>

#include "engines/shared/frame.h"
#include "runtime/fortran/io.h"

namespace engine {

ReadPlace ReadPlace::ended(int unit) const {
    ReadPlace place = *this;
    place.last = ftn::record_of(unit);
    return place;
}

const std::string& ReadPlace::file() const {
    static const std::string none;
    return file_name ? *file_name : none;
}

std::string ReadPlace::records() const {
    if (last <= first) return "第 " + std::to_string(last) + " 行";
    return "第 " + std::to_string(first) + "-" + std::to_string(last) + " 行";
}

std::string ReadPlace::text() const { return "文件 " + file() + " " + records(); }

ReadPlace record_place(int unit, long record) { return {ftn::file_named(unit), record, record}; }

ReadPlace next_read(int unit) {
    const long at = ftn::record_of(unit) + 1;
    return {ftn::file_named(unit), at, at};
}

ReadPlace last_read(int unit) {
    const long at = ftn::record_of(unit);
    return {ftn::file_named(unit), at, at};
}

ReadPlace record_read(int unit, long rec) { return {ftn::file_named(unit), rec, rec}; }

std::string value_text(int32_t value) { return std::to_string(value); }

std::string value_text(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string value_text(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

void refuse_value(const ReadPlace& place, const std::string& name, const std::string& value, const std::string& why) {
    refuse(place.text() + ": " + name + "=" + value + " " + why + ", 程序无法计算");
}

void refuse_at(const ReadPlace& place, const std::string& request) {
    refuse(place.text() + ": " + request);
}

void refuse_outside(const ReadPlace& place, const std::string& name, int32_t value, int32_t lo, int32_t hi) {
    if (value < lo || value > hi)
        refuse_value(place, name, value_text(value), "不在 " + std::to_string(lo) + "-" + std::to_string(hi) + " 之间");
}

void refuse_beyond(const ReadPlace& place, const std::string& name, float value, float limit, const std::string& unit) {
    if (beyond(value, limit))
        refuse_value(place, name, value_text(value), "超出 ±" + value_text(limit) + (unit.empty() ? "" : " " + unit));
}

void refuse_record_actions(int unit, long record, std::initializer_list<float> values) {
    int k = 0;
    for (float v : values) {
        ++k;
        if (beyond(v, kLargestSectionForce))
            refuse_beyond(record_place(unit, record), "第 " + std::to_string(k) + " 个数", v, kLargestSectionForce);
    }
}

}  // namespace engine
