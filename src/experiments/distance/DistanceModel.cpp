/*
 * Computes the count expected at a distance, which falls with the distance squared, and fits the
 * measured means against 1/d². trace() takes its slope from the fit stored by regression(), so
 * regression() has to run first whenever the table has changed.
 */
#include "experiments/distance/DistanceModel.h"

#include "sim/FloatError.h"

namespace tavrel {

namespace {

constexpr Real kDistances[DistanceModel::kDistanceCount] = {0.03L, 0.0425L, 0.06L, 0.085L, 0.12L};
/** 8 × 0.04 counts per ms at the reference distance: 320 per second at 3 cm. */
constexpr Real kRate = 8;
constexpr Real kPerMs = 0.04L;
constexpr Real kReferenceM = 0.03L;

std::int32_t law(std::int32_t durationMs, Real distanceM) {
    return DistanceModel::expectedCount(durationMs, distanceM);
}

}  // namespace

DistanceModel::DistanceModel()
    : SettingSeriesModel(&law, std::vector<Real>(std::begin(kDistances), std::end(kDistances))) {}

Real DistanceModel::distanceM(int k) {
    if (k < 0 || k >= kDistanceCount) throw FloatError(FloatError::Kind::RangeCheck);
    return kDistances[k];
}

std::int32_t DistanceModel::expectedCount(std::int32_t durationMs, Real distanceM) {
    const Real h = static_cast<Real>(durationMs) * kRate * kPerMs;
    const Real q = checkedDiv(kReferenceM, distanceM);
    return checkedInt32(Round(h * q * q));
}

int DistanceModel::measuredCount() const {
    return static_cast<int>(table().measured(kDistanceCount).size());
}

void DistanceModel::regression() {
    std::vector<Real> x, y;
    for (const ResultTable::Entry& e : table().measured(kDistanceCount)) {
        x.push_back(checkedDiv(1, e.setting * e.setting));
        y.push_back(e.mean);
    }
    RegressionResult result = fit_;
    fitStraightLine(x, y, R2Form::Covariance, result);
    fit_ = result;
}

InverseSquareTrace DistanceModel::trace() const {
    InverseSquareTrace t;
    for (const ResultTable::Entry& e : table().measured(kDistanceCount)) {
        const Real x = checkedDiv(1, e.setting * e.setting);
        t.points.push_back({x, e.mean, e.deviation});
        // The line has a slope but no intercept, so it is evaluated only at the measured X values
        // and closed at the origin.
        t.line.push_back({x, fit_.pente * x, 0});
    }
    t.line.push_back({0, 0, 0});  // the fitted line ends at the origin
    return t;
}

}  // namespace tavrel
