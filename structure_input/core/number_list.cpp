#include "structure_input/core/number_list.h"

#include <algorithm>
#include <cmath>

#include "runtime/forms/app.h"
#include "runtime/text/number_list.h"
#include "runtime/text/numbers.h"

namespace qorvi {
namespace {

// Takes the list into values(1..count), or refuses it with a message box.
bool parse(std::string_view text, int16_t& count, RealArray& values, vb::IllegalWording wording) {
    const vb::NumberList list = vb::parse_number_list(
        text, {.wording = wording, .capacity = std::clamp(values.ubound(), 0, 32767)});
    if (!list.error.empty()) {
        forms::MsgBox(list.error);
        return false;
    }
    for (size_t i = 0; i < list.values.size(); ++i) values(static_cast<int>(i + 1)) = list.values[i];
    count = static_cast<int16_t>(list.values.size());
    return true;
}

}  // namespace

bool input_real(std::string_view text, int16_t& count, RealArray& values) {
    return parse(text, count, values, vb::IllegalWording::with_code);
}

bool input_real_v(std::string_view text, int16_t& count, RealArray& values) {
    return parse(text, count, values, vb::IllegalWording::compact_without_code);
}

std::string format_value_list(int16_t count, const RealArray& values) {
    std::string text;
    for (int i = 1; i <= count;) {
        int run = 1;
        while (i + run <= count && values(i + run) == values(i)) ++run;
        const double v = values(i);
        const std::string value_text = v == 0 ? std::string("0") : vb::Format(v, "########.####");
        if (run >= 2) text += vb::Str(static_cast<int32_t>(run)) + "*";
        text += value_text + "  ";
        i += run;
    }
    return text;
}

int16_t ceil_int(double x) {
    const double c = std::ceil(x);
    if (!(c >= -32768 && c <= 32767)) throw vb::OverflowError("溢出");
    return static_cast<int16_t>(c);
}

std::optional<double> typed_number(std::string_view text) {
    const vb::SingleNumber n = vb::parse_single_number(text);
    if (!n.error.empty()) return std::nullopt;
    return n.value;
}

int16_t typed_count(std::string_view text) {
    const std::optional<double> typed = typed_number(text);
    if (!typed) return 0;
    return static_cast<int16_t>(std::clamp(vb::round_half_even(*typed), -32768.0, 32767.0));
}

}  // namespace qorvi
