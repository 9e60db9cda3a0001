#include "structure_input/core/shown_values.h"

#include "structure_input/core/number_list.h"

namespace qorvi {

double ShownValues::value(const forms::TextBox& box) const {
    if (const std::vector<double>* kept = unedited(box); kept && kept->size() == 1) return kept->front();
    return leading_number(box.text());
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

}  // namespace qorvi
