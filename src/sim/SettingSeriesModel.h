#pragma once

#include "sim/CountingSeries.h"
#include "sim/CountingStatistics.h"
#include "sim/Real.h"
#include "sim/Regression.h"
#include "sim/ResultTable.h"
#include "sim/SettingSeriesRun.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tavrel {

/**
 * An experiment measured as a series of counts at each of a row of settings, as its window
 * sees it: the bench the series run on with its table of results, whether enough is measured
 * for the plot, and the figures of the last fit. Each experiment adds its law, its plot and
 * the way it fits.
 */
class SettingSeriesModel {
public:
    SettingSeriesModel(CountLaw law, std::vector<Real> settings, BackgroundLaw background = nullptr)
        : bench_(law, std::move(settings), background) {}
    virtual ~SettingSeriesModel() = default;

    /** Enough is measured for the plot; the window shows its warning otherwise. */
    virtual bool canPlot() const = 0;
    /** The figures of the last fit, as the window's result fields show them. */
    virtual const RegressionResult& fit() const = 0;

    SettingSeriesRun& bench() { return bench_; }
    const SettingSeriesRun& bench() const { return bench_; }
    const ResultTable& table() const { return bench_.table(); }
    /** The counts of the last series. */
    const CountingSeries& series() const { return bench_.series(); }

    /** Measures slot k (emptied first); a failure leaves it empty. */
    SeriesStatistics measure(int k, const SeriesInputs& inputs, CountingObserver& observer) {
        return bench_.measure(k, inputs, observer);
    }
    /** Shows again a series measured earlier at slot k, drawing nothing (the bench's replay()). */
    SeriesStatistics replay(int k, const SeriesInputs& inputs,
                            const std::vector<std::vector<std::int32_t>>& counts,
                            std::int64_t elapsedMs, CountingObserver& observer) {
        return bench_.replay(k, inputs, counts, elapsedMs, observer);
    }
    /** Stores a series' mean and deviation in slot k with its setting. */
    void store(int k, Real mean, Real deviation) { bench_.store(k, mean, deviation); }
    /** Empties slot k (mean and deviation 0; the setting stays). */
    void clearEntry(int k) { bench_.clear(k); }
    /** Every slot to zero, as opening the window does. */
    void resetEntries() { bench_.reset(); }

private:
    SettingSeriesRun bench_;
};

}  // namespace tavrel
