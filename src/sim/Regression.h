#pragma once

#include <span>

#include "sim/Real.h"

namespace tavrel {

/** Results of a straight-line fit; every fit overwrites the fields in computation order. */
struct RegressionResult {
    Real penteX = 0;  ///< slope of the regression of Y on X
    Real ordX = 0;    ///< intercept of that line
    Real penteY = 0;  ///< slope, as dy/dx, of the regression of X on Y
    Real ordY = 0;    ///< intercept computed with penteY
    Real r2 = 0;      ///< square of the correlation coefficient
    Real pente = 0;   ///< slope of the least-squares line through the origin
    Real d = 0;       ///< squared uncentred correlation of that line
};

/** How r² is formed, and when it is stored. */
enum class R2Form {
    SlopeRatio,  ///< r2 = penteX / penteY, stored before pente and d
    Covariance,  ///< r2 = cov² / (vx·vy), stored after pente and d
};

/** Width of the running sums Σx, Σy, Σxy, Σx², Σy² of a fit. */
enum class SumWidth {
    Extended,  ///< extended reals, as the rest of the fit
    Double,    ///< 64-bit doubles: each sum is rounded to a double after every term
};

/** The variant of the fit a window uses. */
struct FitPolicy {
    R2Form r2Form = R2Form::SlopeRatio;
    SumWidth sums = SumWidth::Extended;
    /** An empty point set divides its (zero) sums by n = 1 instead of failing at 0/0. */
    bool emptyCountsAsOne = false;
};

/** The fits of the time-interval analysis: sums in doubles, n = 1 when no point enters. */
inline constexpr FitPolicy kIntervalFitPolicy{R2Form::Covariance, SumWidth::Double, true};

/**
 * Least-squares fit of the n points (x[i], y[i]). Each result is stored as soon as it is
 * computed, so a FloatError thrown by a zero denominator leaves the later fields as they were.
 * Points that all share one x fail at penteX with InvalidOperation (0/0), whatever residue
 * the rounding of the means leaves in the variance of x. Throws RangeCheck when x and y
 * differ in length.
 */
void fitStraightLine(std::span<const Real> x, std::span<const Real> y, const FitPolicy& policy,
                     RegressionResult& result);

/** The fit with extended sums and the given form of r². */
void fitStraightLine(std::span<const Real> x, std::span<const Real> y, R2Form form,
                     RegressionResult& result);

}  // namespace tavrel
