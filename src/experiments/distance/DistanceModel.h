#pragma once

#include "sim/Real.h"
#include "sim/Regression.h"
#include "sim/SettingSeriesModel.h"

#include <cstdint>
#include <vector>

namespace tavrel {

/** One point of the inverse-square plot: X = 1/d², the mean count and its deviation. */
struct InverseSquarePoint {
    Real x = 0;
    Real mean = 0;
    Real deviation = 0;
};

/** What "Trace" draws: the points, the fitted line ending at the origin, the bars by rank. */
struct InverseSquareTrace {
    std::vector<InverseSquarePoint> points;
    std::vector<InverseSquarePoint> line;  ///< (Xⱼ, pente·Xⱼ) for every point, then (0, 0)
};

/**
 * The distance experiment: the same caesium-137 source and counter without screens, the source
 * at 3 to 12 cm. The counter sees 320 counts per second at 3 cm and the count falls as 1/d²:
 * m = Round(h × q × q) with h = D × 8 × 0.04 and q = 0.03 / d (d in metres). At 3 cm and long
 * durations the counts reach 320000: the sums and squares are formed in 64 bits and the
 * generator builds its table around such means, so nothing overflows.
 *
 * One instance lives as long as the program (ProgramWide); opening the window empties it.
 */
class DistanceModel : public SettingSeriesModel {
public:
    static constexpr int kDistanceCount = 5;

    DistanceModel();

    /** Distance of slot k in metres: 0.03, 0.0425, 0.06, 0.085, 0.12. */
    static Real distanceM(int k);
    /** Expected count of one period of `durationMs` at `distanceM` metres. */
    static std::int32_t expectedCount(std::int32_t durationMs, Real distanceM);

    /** Number of measured distances (mean above 0.1); the plot needs two. */
    int measuredCount() const;
    /** A line needs two measured distances. */
    bool canPlot() const override { return measuredCount() >= 2; }

    /**
     * Fits the mean count against 1/d² with r² = cov²/(vx·vy). The result replaces fit() only
     * when every step succeeded: a failing fit (all means equal) throws FloatError and keeps
     * the last good one.
     */
    void regression();
    const RegressionResult& fit() const override { return fit_; }

    /** The points and the fitted line, from the table and the current fit. */
    InverseSquareTrace trace() const;

private:
    RegressionResult fit_;
};

}  // namespace tavrel
