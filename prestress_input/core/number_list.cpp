#include "prestress_input/core/number_list.h"

#include <algorithm>

#include "runtime/forms/app.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"

namespace dalmetorn {
namespace {

// The list, or nothing after its message box.
std::optional<std::vector<double>> parse(std::string_view text, vb::IllegalWording wording, bool integers, int capacity) {
    const vb::NumberList list = vb::parse_number_list(
        text, {.wording = wording, .capacity = std::clamp(capacity, 0, 32767), .min_repeat = 1, .integers = integers});
    if (!list.error.empty()) {
        forms::MsgBox(list.error);
        return std::nullopt;
    }
    return list.values;
}

template <class T>
bool take(const std::optional<std::vector<double>>& list, int16_t& count, vb::Array<T>& values) {
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) values(static_cast<int>(i + 1)) = static_cast<T>((*list)[i]);
    count = static_cast<int16_t>(list->size());
    return true;
}

// The value in the pattern "####", and "0" for 0.
std::string plain(int16_t v) { return v == 0 ? std::string("0") : vb::Format(int32_t{v}, "####"); }

template <class T>
std::vector<std::string> array10(int16_t count, const vb::Array<T>& values) {
    std::vector<std::string> items;
    for (int i = 1; i <= count; ++i) items.push_back(vb::print_number(values(i)));
    return records10(items);
}

}  // namespace

std::vector<std::string> records10(const std::vector<std::string>& items) {
    std::vector<std::string> records;
    std::string record;
    for (size_t i = 1; i <= items.size(); ++i) {
        record += items[i - 1];
        if (i % 10 == 0) records.push_back(std::move(record)), record.clear();
    }
    if (items.size() % 10 != 0) records.push_back(record);
    return records;
}

bool input_int_list(std::string_view text, int16_t& count, IntArray& values) {
    return take(parse(text, vb::IllegalWording::allowed_only, true, values.ubound()), count, values);
}

bool input_real_list(std::string_view text, int16_t& count, RealArray& values, int capacity) {
    return take(parse(text, vb::IllegalWording::without_code, false, std::min(capacity, values.ubound())), count, values);
}

bool input_real_list(std::string_view text, int16_t& count, RealArray& values) {
    return input_real_list(text, count, values, values.ubound());
}

std::string format_int_list(int16_t count, const IntArray& values) {
    std::string text;
    for (int b = 1; b <= count;) {
        const int16_t v = values(b);
        int equal = 1, rising = 1;
        if (b != count && count != 1) {
            while (b + equal <= count && values(b + equal) == v) ++equal;
            while (b + rising <= count && values(b + rising) == values(b + rising - 1) + 1) ++rising;
        }
        if (equal >= 2) {
            text += vb::Str(int32_t{equal}) + "*" + plain(v) + " ";
            b += equal;
        } else if (rising >= 2) {
            text += vb::Str(int32_t{v}) + "-" + plain(values(b + rising - 1)) + " ";
            b += rising;
        } else {
            text += vb::Str(int32_t{v}) + " ";
            b += 1;
        }
    }
    return text;
}

std::vector<std::string> real_array10(int16_t count, const RealArray& values) { return array10(count, values); }
std::vector<std::string> int_array10(int16_t count, const IntArray& values) { return array10(count, values); }

}  // namespace dalmetorn
