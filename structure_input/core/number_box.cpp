#include "structure_input/core/number_box.h"

#include <algorithm>

#include "runtime/text/numbers.h"

namespace qorvi {
namespace {

void refuse(forms::TextBox& box, const std::string& message) {
    forms::MsgBox(message);
    if (box.can_focus()) box.set_focus();
}

}  // namespace

std::optional<double> box_number(forms::TextBox& box, const vb::NumberBounds& bounds) {
    const vb::SingleNumber n = vb::parse_single_number(box.text(), bounds);
    if (n.error.empty()) return n.value;
    refuse(box, n.error);
    return std::nullopt;
}

std::optional<double> box_number(forms::TextBox& box, const vb::NumberBounds& bounds, const ShownValues& shown) {
    if (const std::vector<double>* kept = shown.unedited(box); kept && kept->size() == 1) return kept->front();
    return box_number(box, bounds);
}

std::optional<int16_t> box_count(forms::TextBox& box) {
    const std::optional<double> typed = box_number(box, {});
    if (!typed) return std::nullopt;
    return static_cast<int16_t>(std::clamp(vb::round_half_even(*typed), -32768.0, 32767.0));
}

bool take_numbers(const std::vector<BoxValue>& boxes, const vb::NumberBounds& bounds, const ShownValues& shown) {
    std::vector<double> taken;
    for (const BoxValue& b : boxes) {
        const std::optional<double> n = box_number(b.box, bounds, shown);
        if (!n) return false;
        taken.push_back(*n);
    }
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i].value = taken[i];
    return true;
}

bool values_within(const RealArray& values, int count, const vb::NumberBounds& bounds, forms::TextBox& box) {
    std::vector<double> listed;
    for (int i = 1; i <= count; ++i) listed.push_back(values(i));
    return values_within(listed, bounds, box);
}

bool values_within(const std::vector<double>& values, const vb::NumberBounds& bounds, forms::TextBox& box) {
    for (double value : values) {
        if (value >= bounds.low && value <= bounds.high) continue;
        refuse(box, vb::range_message(bounds));
        return false;
    }
    return true;
}

}  // namespace qorvi
