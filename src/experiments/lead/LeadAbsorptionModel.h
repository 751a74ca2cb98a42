#pragma once

#include "sim/LogRatioPoints.h"
#include "sim/Real.h"
#include "sim/Regression.h"
#include "sim/SettingSeriesModel.h"

#include <cstdint>
#include <vector>

namespace tavrel {

/** What "Trace" draws: the points Ln(N/N0), the line through the origin, the bars by rank. */
struct AttenuationTrace {
    std::vector<LogRatioPoint> points;
    std::vector<LogRatioPoint> line;  ///< (xⱼ, pente·xⱼ); halfWidth unused
    std::vector<ErrorBar> bars;
};

/**
 * The gamma absorption experiment: a caesium-137 source 3 cm from a Geiger counter, 3 mm of
 * aluminium always in the beam to stop the beta rays, and a lead screen of 0 to 20 mm. The
 * counter sees 20 gamma counts per second through the aluminium alone, attenuated by
 * exp(−0.09 per mm × x) in lead: m = Round(D × 0.5 × 0.04 × exp(−0.09 x)). The 0 mm series is
 * the reference N0 of the attenuation plot.
 *
 * One instance lives as long as the program (ProgramWide); opening the window empties it.
 */
class LeadAbsorptionModel : public SettingSeriesModel {
public:
    static constexpr int kThicknessCount = 5;

    LeadAbsorptionModel();

    /** Lead thickness of slot k in mm: 0, 5, 10, 15, 20. */
    static Real thicknessMm(int k);
    /** Expected count of one period of `durationMs` behind `thicknessMm` of lead. */
    static std::int32_t expectedCount(std::int32_t durationMs, Real thicknessMm);

    /** The plot is allowed: 0 mm measured, and at least one other thickness. */
    bool canTrace() const;
    /** The plot's precondition: canTrace(). */
    bool canPlot() const override { return canTrace(); }

    /**
     * Fits the measured thicknesses (x in mm, y = Ln(m/N0)) with r² as the ratio of the two
     * slopes. The results go to a fresh result that replaces fit() only when every step
     * succeeded: a failing fit (all means equal to N0) throws FloatError and leaves fit() as
     * it was.
     */
    void regression();
    const RegressionResult& fit() const override { return fit_; }

    /** The points, the line y = pente·x and the bars, from the table and the current fit. */
    AttenuationTrace trace() const;

private:
    RegressionResult fit_;
};

}  // namespace tavrel
