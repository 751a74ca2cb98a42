/*
 * Keeps three parallel arrays indexed by slot. Calls for a single slot pass through index(), which
 * throws before anything is written. Calls over a range clamp their bound instead, so a count that
 * is negative or too large is no error.
 */
#include "sim/ResultTable.h"

#include <algorithm>

#include "sim/FloatError.h"

namespace tavrel {

std::size_t ResultTable::index(int slot) {
    if (slot < 0 || slot >= kSlots) throw FloatError(FloatError::Kind::RangeCheck);
    return static_cast<std::size_t>(slot);
}

void ResultTable::store(int slot, Real setting, Real mean, Real deviation) {
    const std::size_t i = index(slot);
    setting_[i] = setting;
    mean_[i] = mean;
    deviation_[i] = deviation;
}

void ResultTable::clear(int slot) {
    const std::size_t i = index(slot);
    mean_[i] = 0;
    deviation_[i] = 0;
}

void ResultTable::reset(int used) {
    // used = 30 visits slots 0..20; used = −2 visits none.
    const int last = std::clamp(used, 0, kSlots);
    for (int slot = 0; slot < last; ++slot) store(slot, 0, 0, 0);
}

bool ResultTable::isMeasured(int slot) const { return mean_[index(slot)] > kMeasuredAbove; }
Real ResultTable::setting(int slot) const { return setting_[index(slot)]; }
Real ResultTable::mean(int slot) const { return mean_[index(slot)]; }
Real ResultTable::deviation(int slot) const { return deviation_[index(slot)]; }

std::vector<ResultTable::Entry> ResultTable::measured(int used) const {
    std::vector<Entry> entries;
    const int last = std::clamp(used, 0, kSlots);
    for (int slot = 0; slot < last; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot);
        // The same strict test as isMeasured(): a mean of exactly 0.1L is left out, and so is NaN.
        if (mean_[i] > kMeasuredAbove)
            entries.push_back({slot, setting_[i], mean_[i], deviation_[i]});
    }
    return entries;
}

}  // namespace tavrel
