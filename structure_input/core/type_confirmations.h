// How far each section type of a section form has been confirmed. A type confirmed once holds
// the user's lists: when a later change of the data the whole bridge shares (the slope of the
// exposed webs, the bottom curve) no longer lets them fit, the type must be confirmed again
// but keeps its lists. A type never confirmed is filled with its defaults when it is paged to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qorvi {

class TypeConfirmations {
public:
    // Types 1..nts, every one confirmed (the data were taken from the project's files) or none.
    void reset(int16_t nts, bool confirmed) {
        confirmed_.assign(static_cast<size_t>(nts) + 1, confirmed);
        kept_.assign(static_cast<size_t>(nts) + 1, confirmed);
    }
    void confirm(int16_t k) { confirmed_.at(index(k)) = kept_.at(index(k)) = true; }
    // The type must be confirmed again; its lists stay as they are.
    void withdraw(int16_t k) { confirmed_.at(index(k)) = false; }
    // Withdraws every confirmed type k for which fits(k) is false: its lists no longer fit data
    // that changed since it was confirmed.
    template <class Fits>
    void withdraw_unfitting(Fits fits) {
        for (size_t k = 1; k < confirmed_.size(); ++k)
            if (confirmed_[k] && !fits(static_cast<int16_t>(k))) confirmed_[k] = false;
    }
    bool confirmed(int16_t k) const { return confirmed_.at(index(k)); }
    // The type's lists are the user's (it was confirmed once), so paging to it keeps them.
    bool keeps_lists(int16_t k) const { return kept_.at(index(k)); }
    // The first type that is not confirmed, 0 when every type is.
    int16_t first_unconfirmed() const {
        for (size_t k = 1; k < confirmed_.size(); ++k)
            if (!confirmed_[k]) return static_cast<int16_t>(k);
        return 0;
    }

private:
    static size_t index(int16_t k) { return static_cast<size_t>(k); }
    std::vector<bool> confirmed_, kept_;  // (1..NTS)
};

}  // namespace qorvi
