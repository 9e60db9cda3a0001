#include "structure_input/core/shown_values.h"

#include "runtime/text/numbers.h"

namespace qorvi {

double ShownValues::value(const forms::TextBox& box) const {
    if (const std::vector<double>* kept = unedited(box); kept && kept->size() == 1) return kept->front();
    try {
        return vb::Val(box.text());
    } catch (const vb::OverflowError&) {
        return 0;
    }
}

}  // namespace qorvi
