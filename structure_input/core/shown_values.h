// Values as a box shows them, kept at full precision: a box shows a value rounded to a few
// decimals, and a confirmation of the box as it was shown takes the kept value, not the
// rounded text. Only an edited text is read anew.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/forms/forms.h"

namespace qorvi {

class ShownValues {
public:
    // Shows the text in the box and keeps the values it stands for.
    void show(forms::TextBox& box, const std::string& text, std::vector<double> values) {
        box.set_text(text);
        kept_[&box] = {text, std::move(values)};
    }
    // The kept values when the box still holds the text it was given, else nothing.
    const std::vector<double>* unedited(const forms::TextBox& box) const {
        auto it = kept_.find(&box);
        if (it == kept_.end() || it->second.text != box.text()) return nullptr;
        return &it->second.values;
    }
    // One value: the kept one when unedited, else the number the text begins with.
    double value(const forms::TextBox& box) const;
    // The values of a list box: the kept values when unedited, else the number list of its
    // text. False after input_real refused the text (count and values then unchanged).
    bool list(const forms::TextBox& box, int16_t& count, std::vector<double>& values) const;

private:
    struct Kept {
        std::string text;
        std::vector<double> values;
    };
    std::map<const forms::TextBox*, Kept> kept_;
};

}  // namespace qorvi
