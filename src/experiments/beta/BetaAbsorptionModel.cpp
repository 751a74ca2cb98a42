#include "experiments/beta/BetaAbsorptionModel.h"

#include "sim/FloatError.h"

#include <algorithm>
#include <cmath>

namespace tavrel {

namespace {

constexpr Real kThicknesses[BetaAbsorptionModel::kThicknessCount] = {
    0, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L, 1, 2, 3};

/** Counts per millisecond: 7.55 × 0.04 of beta rays (302 /s), 0.45 × 0.04 of gamma (18 /s). */
constexpr Real kBetaRate = 7.55L;
constexpr Real kGammaRate = 0.45L;
constexpr Real kPerMs = 0.04L;
/** Attenuation coefficient of aluminium for these beta rays, per mm. */
constexpr Real kAttenuationPerMm = 8.0L;

/** A mean below 2 counts becomes 1: the generator needs a mean of at least 1. */
std::int32_t atLeastOne(std::int64_t mean) { return mean < 2 ? 1 : checkedInt32(mean); }

}  // namespace

BetaAbsorptionModel::BetaAbsorptionModel()
    : SettingSeriesModel(&betaMean,
                         std::vector<Real>(std::begin(kThicknesses), std::end(kThicknesses)),
                         &gammaMean) {}

bool BetaAbsorptionModel::canPlot() const { return table().mean(0) > ResultTable::kMeasuredAbove; }

Real BetaAbsorptionModel::thicknessMm(int k) {
    if (k < 0 || k >= kThicknessCount) throw FloatError(FloatError::Kind::RangeCheck);
    return kThicknesses[k];
}

std::int32_t BetaAbsorptionModel::gammaMean(std::int32_t durationMs) {
    return atLeastOne(Round(static_cast<Real>(durationMs) * kGammaRate * kPerMs));
}

std::int32_t BetaAbsorptionModel::betaMean(std::int32_t durationMs, Real thicknessMm) {
    return atLeastOne(Round(static_cast<Real>(durationMs) * kBetaRate * kPerMs *
                            std::exp(-kAttenuationPerMm * thicknessMm)));
}

std::vector<ResultTable::Entry> BetaAbsorptionModel::prepare() {
    const std::vector<ResultTable::Entry> entries = table().measured(kThicknessCount);
    const Real background = table().mean(kBackgroundSlot);
    Real n0Beta = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t j = i + 1;
        regX_[j] = entries[i].setting;
        regY_[j] = entries[i].mean - background;
        if (j == 1) n0Beta = regY_[1];
        // A beta-only mean at or below zero has no logarithm: it stays as it is and the
        // beta traces leave it out.
        if (regY_[j] > 0) regY_[j] = checkedLn(checkedDiv(regY_[j], n0Beta));
    }
    return entries;
}

BetaGammaTrace BetaAbsorptionModel::traceBetaGamma() {
    const std::vector<ResultTable::Entry> entries = prepare();
    BetaGammaTrace trace;
    trace.points = logRatioPoints(entries, table().mean(0));
    trace.bars = errorBarsByRank(trace.points);
    trace.smoothed = smooth(trace.points);
    return trace;
}

std::vector<ChartPoint> BetaAbsorptionModel::smooth(const std::vector<LogRatioPoint>& points) {
    std::vector<ChartPoint> curve;
    if (points.empty()) return curve;
    const std::size_t last = points.size() - 1;
    curve.push_back({points[0].x, points[0].y});
    for (std::size_t j = 1; j < last; ++j) {
        const LogRatioPoint& before = points[j - 1];
        const LogRatioPoint& p = points[j];
        const LogRatioPoint& after = points[j + 1];
        // Linear interpolation of the neighbours at x, then a third of the way to the point.
        const Real interpolated =
            checkedDiv(before.y * (after.x - p.x) + after.y * (p.x - before.x), after.x - before.x);
        Real s = interpolated + (p.y - interpolated) * (1.0L / 3.0L);
        if (s > p.y + p.halfWidth) s = p.y + p.halfWidth;
        if (s < p.y - p.halfWidth) s = p.y - p.halfWidth;
        curve.push_back({p.x, s});
    }
    curve.push_back({points[last].x, points[last].y});  // a single point is added twice
    return curve;
}

void BetaAbsorptionModel::traceBeta(BetaOnlyTrace& trace) {
    trace = {};
    const std::vector<ResultTable::Entry> entries = prepare();
    const Real background = table().mean(kBackgroundSlot);
    const std::size_t measured = entries.size();
    // Only this trace's own measurements: the first seven measured points with a positive
    // beta-only mean, never what the fit arrays hold beyond them from an earlier preparation.
    std::vector<Real> x, y;
    for (std::size_t j = 1; j <= std::min<std::size_t>(measured, kFittedPoints); ++j) {
        if (entries[j - 1].mean - background <= 0) continue;
        x.push_back(regX_[j]);
        y.push_back(regY_[j]);
        trace.points.push_back({regX_[j], regY_[j]});
    }
    fitStraightLine(x, y, R2Form::SlopeRatio, fit_);
    for (std::size_t j = 1; j <= std::min<std::size_t>(measured, kFittedPoints + 1); ++j)
        trace.line.push_back({regX_[j], fit_.pente * regX_[j]});
}

}  // namespace tavrel
