#pragma once

#include <span>
#include <vector>

#include "sim/Real.h"
#include "sim/ResultTable.h"

namespace tavrel {

/** One point of an attenuation plot: y = Ln(m / N0) at setting x, with its error half-width. */
struct LogRatioPoint {
    Real x = 0;
    Real y = 0;
    /** δⱼ = s₁/m₁ + sⱼ/mⱼ: the relative spreads of the reference point and of this one. */
    Real halfWidth = 0;
};

/**
 * The points (xⱼ, Ln(mⱼ / N0)) of the measured entries, in their order, with the half-widths
 * δⱼ = s₁/m₁ + sⱼ/mⱼ taken from the first entry (so δ₁ = 2·s₁/m₁). The deviations are those
 * of the series, not of the means. Throws FloatError where the arithmetic fails: N0 = 0,
 * a ratio whose logarithm does not exist, a zero mean in a half-width.
 */
std::vector<LogRatioPoint> logRatioPoints(std::span<const ResultTable::Entry> entries, Real n0);

/**
 * A vertical error bar at one point: (x, y − δ), (x, y), (x, y + δ). The bar of the j-th
 * point goes to the j-th error series, whatever the point's setting: with a setting left
 * unmeasured, the series named after it carries the bar of the next measured one.
 */
struct ErrorBar {
    int rank = 0;  ///< 0 for the first point, and so the first error series
    Real x = 0;
    Real lower = 0;
    Real centre = 0;
    Real upper = 0;
};

/** One bar per point, by rank. */
std::vector<ErrorBar> errorBarsByRank(std::span<const LogRatioPoint> points);

}  // namespace tavrel
