#pragma once

#include "sim/CountingSeries.h"
#include "sim/CountingStatistics.h"
#include "sim/LogRatioPoints.h"
#include "sim/Real.h"
#include "sim/Regression.h"
#include "sim/ResultTable.h"
#include "sim/SettingSeriesModel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavrel {

/** A point of a chart: what the window adds to a series. */
struct ChartPoint {
    Real x = 0;
    Real y = 0;
};

/** What "Trace Béta + Gamma" draws: the log-ratio points, their bars and the smoothed curve. */
struct BetaGammaTrace {
    std::vector<LogRatioPoint> points;
    std::vector<ErrorBar> bars;  ///< bar j goes to error series j
    std::vector<ChartPoint> smoothed;
};

/** What the beta traces draw and fit. */
struct BetaOnlyTrace {
    std::vector<ChartPoint> points;  ///< Ln(beta mean / N0β) of the fitted points
    std::vector<ChartPoint> line;    ///< y = pente·x at the first eight measured thicknesses
};

/**
 * The beta absorption experiment: a caesium-137 source 3 cm from a Geiger counter, with an
 * aluminium screen of one of thirteen thicknesses between them. The counter sees the beta
 * rays, 302 counts per second without aluminium, attenuated by exp(−8.0 per mm × t), on top
 * of a gamma background of 18 counts per second that this much aluminium does not stop.
 * A series at thickness t is n counts of D ms, each the sum of one beta count of mean
 * mβ = Round(D × 7.55 × 0.04 × exp(−8t)) and one gamma count of mean mγ = Round(D × 0.45 × 0.04),
 * either raised to 1 when below 2.
 *
 * The thirteen results and the fit arrays live as long as the program (one instance,
 * ProgramWide): the results are reset when the window opens, the fit arrays never.
 */
class BetaAbsorptionModel : public SettingSeriesModel {
public:
    static constexpr int kThicknessCount = 13;
    /** Slot of the 3 mm screen, whose mean is taken as the gamma background alone. */
    static constexpr int kBackgroundSlot = 12;
    /** Beta points fitted: 0 to 0.6 mm when every thickness is measured. */
    static constexpr int kFittedPoints = 7;

    /** Thickness of slot k in mm: 0, 0.1 … 1, 2, 3. */
    static Real thicknessMm(int k);
    /** Gamma background mean of one count of `durationMs`. */
    static std::int32_t gammaMean(std::int32_t durationMs);
    /** Beta mean of one count of `durationMs` behind `thicknessMm` of aluminium. */
    static std::int32_t betaMean(std::int32_t durationMs, Real thicknessMm);

    BetaAbsorptionModel();

    /** "Trace Béta + Gamma" needs the 0 mm reference N0. */
    bool canPlot() const override;

    /**
     * Gathers the measured slots and prepares the fit arrays: RegX[j] = xⱼ and
     * RegY[j] = Ln((Nⱼ − N₃ₘₘ) / N0β) for j = 1..J, with N0β the first beta-only mean
     * (nothing subtracted when 3 mm is not measured); a beta-only mean ≤ 0 has no logarithm
     * and stays as it is. Entries beyond J keep what an earlier preparation left.
     * Returns the measured entries. Throws FloatError for a non-positive N0β.
     */
    std::vector<ResultTable::Entry> prepare();
    /** The fit arrays, positions 0..20 (position 0 unused). */
    const std::array<Real, ResultTable::kSlots>& regX() const { return regX_; }
    const std::array<Real, ResultTable::kSlots>& regY() const { return regY_; }

    /**
     * "Trace Béta + Gamma", after the 0 mm precondition: prepares the fit arrays, then the
     * points Ln(N/N0), their bars and the smoothed curve: the end points as they are, each
     * inner point moved a third of the way from the interpolation of its neighbours towards
     * itself, kept within its error bar.
     */
    BetaGammaTrace traceBetaGamma();

    /**
     * The beta traces, after their precondition (0 and 3 mm measured): prepares, then fits the
     * first seven measured points whose beta-only mean is positive (never an entry left from
     * earlier preparations), and draws the line through the origin at the first eight
     * measured thicknesses. The fit's results go to fit() as each is computed; a FloatError
     * of the fit leaves `trace.points` filled for the window to draw.
     */
    void traceBeta(BetaOnlyTrace& trace);
    /** Results of the last beta fit, kept until the next one overwrites them. */
    const RegressionResult& fit() const override { return fit_; }

    /** Smoothed curve through points already computed (the rule of traceBetaGamma()). */
    static std::vector<ChartPoint> smooth(const std::vector<LogRatioPoint>& points);

private:
    std::array<Real, ResultTable::kSlots> regX_{};
    std::array<Real, ResultTable::kSlots> regY_{};
    RegressionResult fit_;
};

}  // namespace tavrel
