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

/**
 * Least-squares fit of the n points (x[i], y[i]). Each result is stored as soon as it is
 * computed, so a FloatError thrown by a zero denominator leaves the later fields as they were.
 */
void fitStraightLine(std::span<const Real> x, std::span<const Real> y, R2Form form,
                     RegressionResult& result);

}  // namespace tavrel
