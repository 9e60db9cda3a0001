#include "structure_input/core/shown_values.h"

#include <algorithm>

#include "structure_input/core/number_list.h"

namespace qorvi {

std::optional<double> ShownValues::value(const forms::TextBox& box) const {
    if (const double* kept = unedited_value(box)) return *kept;
    return typed_number(box.text());
}

bool ShownValues::list(const forms::TextBox& box, int16_t& count, std::vector<double>& values) const {
    if (const std::vector<double>* kept = unedited(box)) {
        values = *kept;
        count = static_cast<int16_t>(values.size());
        return true;
    }
    RealArray& buffer = data().InputValues;
    if (!input_real(box.text(), count, buffer)) return false;
    values.assign(static_cast<size_t>(count), 0);
    for (int i = 1; i <= count; ++i) values[static_cast<size_t>(i - 1)] = buffer(i);
    return true;
}

bool typed_lists_confirmed(const ShownValues& shown, const std::vector<forms::TextBox*>& boxes,
                           std::string_view question, const std::string& title, const std::function<void()>& confirm,
                           const std::function<bool()>& confirmed) {
    auto unedited = [&] {
        return std::all_of(boxes.begin(), boxes.end(), [&](forms::TextBox* box) { return shown.unedited(*box); });
    };
    if (unedited()) return true;
    if (forms::MsgBox(std::string(question), forms::vbYesNo, title) != forms::vbYes) return false;
    confirm();
    return confirmed() && unedited();
}

}  // namespace qorvi
