// Values a text box shows rounded, kept at full precision: a form shows a stored value (or a
// list of them) in a box rounded to a few decimals, and the text as shown stands for the values
// kept behind it until the user edits it. A confirmation of the box as shown takes the kept
// values, not the rounded text; only an edited text is read anew.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/forms/forms.h"

namespace forms {

class ShownValues {
public:
    // Shows the text in the box and keeps the values it stands for.
    void show(TextBox& box, const std::string& text, std::vector<double> values) {
        box.set_text(text);
        kept_[&box] = {text, std::move(values)};
    }
    // The kept values while the box still holds the text it was given, else nothing.
    const std::vector<double>* unedited(const TextBox& box) const {
        const auto it = kept_.find(&box);
        if (it == kept_.end() || it->second.text != box.text()) return nullptr;
        return &it->second.values;
    }
    // The one kept value while the box is unedited and stands for one value, else nothing.
    const double* unedited_value(const TextBox& box) const {
        const std::vector<double>* kept = unedited(box);
        return kept && kept->size() == 1 ? &kept->front() : nullptr;
    }
    // The box stands for what it shows from now on (a text taken from it, or one it got
    // otherwise), even should it show the same text again.
    void forget(const TextBox& box) { kept_.erase(&box); }

private:
    struct Kept {
        std::string text;
        std::vector<double> values;
    };
    // Per box; the forms that show values live for the whole run, and so do their boxes.
    std::map<const TextBox*, Kept> kept_;
};

}  // namespace forms
