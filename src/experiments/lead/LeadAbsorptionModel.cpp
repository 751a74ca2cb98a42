/*
 * Gives the lead experiment its count law and turns the table of measured means into an
 * attenuation plot. The constructor hands the law and the five thicknesses to the base class.
 * regression() stores a fit of Ln(mean/N0), and trace() computes its line from whatever fit is
 * stored, so regression() has to run first.
 */
#include "experiments/lead/LeadAbsorptionModel.h"

#include "sim/FloatError.h"

#include <cmath>

namespace tavrel {

namespace {

/** Gamma counts per ms through the aluminium alone: 0.5 × 0.04, i.e. 20 per second. */
constexpr Real kRate = 0.5L;
constexpr Real kPerMs = 0.04L;
/** Linear attenuation coefficient of lead for the 662 keV line, per mm. */
constexpr Real kAttenuationPerMm = 0.09L;

std::int32_t law(std::int32_t durationMs, Real thicknessMm) {
    return LeadAbsorptionModel::expectedCount(durationMs, thicknessMm);
}

}  // namespace

LeadAbsorptionModel::LeadAbsorptionModel() : SettingSeriesModel(&law, {0, 5, 10, 15, 20}) {}

Real LeadAbsorptionModel::thicknessMm(int k) {
    if (k < 0 || k >= kThicknessCount) throw FloatError(FloatError::Kind::RangeCheck);
    return 5.0L * k;
}

// For D = 10000 ms and 5 mm this gives 200 × exp(−0.45) = 127.53, rounded to 128.
std::int32_t LeadAbsorptionModel::expectedCount(std::int32_t durationMs, Real thicknessMm) {
    // In this order: D × 0.5, then × 0.04, then the attenuation.
    return checkedInt32(Round(static_cast<Real>(durationMs) * kRate * kPerMs *
                              std::exp(-kAttenuationPerMm * thicknessMm)));
}

bool LeadAbsorptionModel::canTrace() const {
    const ResultTable& t = table();
    if (!t.isMeasured(0)) return false;
    for (int k = 1; k < kThicknessCount; ++k)
        if (t.isMeasured(k)) return true;
    return false;
}

void LeadAbsorptionModel::regression() {
    const std::vector<ResultTable::Entry> entries = table().measured(kThicknessCount);
    const Real n0 = table().mean(0);
    std::vector<Real> x, y;
    // The 0 mm entry yields Ln 1 = 0 and so takes part in the fit as the point (0, 0).
    for (const ResultTable::Entry& e : entries) {
        x.push_back(e.setting);
        y.push_back(checkedLn(checkedDiv(e.mean, n0)));
    }
    RegressionResult result = fit_;
    fitStraightLine(x, y, R2Form::SlopeRatio, result);
    fit_ = result;
}

AttenuationTrace LeadAbsorptionModel::trace() const {
    AttenuationTrace t;
    const std::vector<ResultTable::Entry> entries = table().measured(kThicknessCount);
    t.points = logRatioPoints(entries, table().mean(0));
    // The line has its vertices at the measured thicknesses alone, each at the height of the
    // through-origin slope.
    for (const LogRatioPoint& p : t.points) t.line.push_back({p.x, fit_.pente * p.x, 0});
    t.bars = errorBarsByRank(t.points);
    return t;
}

}  // namespace tavrel
