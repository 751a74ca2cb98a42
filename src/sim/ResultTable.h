#pragma once

#include <cstdint>
#include <vector>

#include "sim/Real.h"

namespace tavrel {

/**
 * The results of a window that measures one series per setting (a screen thickness, a
 * distance): per slot the setting, the mean and the standard deviation of the last series
 * measured there. A slot whose mean is above 0.1 counts as measured; a cleared slot has mean
 * and deviation 0 and keeps its setting. A series can also measure a mean of 0.1 or less
 * (the distance window's short counts far from the source): it is shown, and counts as not
 * measured, like a cleared slot.
 */
class ResultTable {
public:
    /** Slots 0..20; a window uses the first few. */
    static constexpr int kSlots = 21;
    /** A slot is measured when its mean is strictly above this. */
    static constexpr Real kMeasuredAbove = 0.1L;

    /** One slot, as the analyses read it. */
    struct Entry {
        int slot = 0;
        Real setting = 0;
        Real mean = 0;
        Real deviation = 0;
    };

    /** Stores a series' result in `slot`; throws FloatError(RangeCheck) outside 0..20. */
    void store(int slot, Real setting, Real mean, Real deviation);
    /** Mean and deviation of `slot` back to 0; the setting stays. */
    void clear(int slot);
    /** Setting, mean and deviation of slots 0..used−1 to 0 (what opening a window does). */
    void reset(int used = kSlots);

    bool isMeasured(int slot) const;
    Real setting(int slot) const;
    Real mean(int slot) const;
    Real deviation(int slot) const;

    /** The measured slots among 0..used−1, in slot order. */
    std::vector<Entry> measured(int used = kSlots) const;

private:
    static std::size_t index(int slot);

    Real setting_[kSlots] = {};
    Real mean_[kSlots] = {};
    Real deviation_[kSlots] = {};
};

}  // namespace tavrel
