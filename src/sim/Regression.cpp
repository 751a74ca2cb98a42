#include "sim/Regression.h"

#include <algorithm>
#include <functional>

#include "sim/FloatError.h"

namespace tavrel {

namespace {

struct Sums {
    Real x = 0, y = 0, xy = 0, xx = 0, yy = 0;
};

/**
 * The five sums, kept in `Sum`: each term is added in extended precision and the running sum
 * rounded back to `Sum`, as a sum variable of that width holds it.
 */
template <typename Sum>
Sums accumulate(std::span<const Real> x, std::span<const Real> y) {
    Sum sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx = static_cast<Sum>(sx + x[i]);
        sy = static_cast<Sum>(sy + y[i]);
        sxy = static_cast<Sum>(sxy + x[i] * y[i]);
        sxx = static_cast<Sum>(sxx + x[i] * x[i]);
        syy = static_cast<Sum>(syy + y[i] * y[i]);
    }
    return {sx, sy, sxy, sxx, syy};
}

}  // namespace

/*
 * From the means of x, y, xy, x² and y² over the n points:
 *   cov = mxy − mx·my,  vx = mxx − mx²,  vy = myy − my²
 *   penteX = cov / vx,  ordX = my − penteX·mx      (Y on X)
 *   penteY = vy / cov,  ordY = my − penteY·mx      (X on Y, written as dy/dx)
 *   r2 = penteX / penteY  or  cov² / (vx·vy)
 *   pente = mxy / mxx,  d = mxy² / (mxx·myy)       (line through the origin)
 * Denominators are not guarded beforehand: a zero one throws at the step that divides by it,
 * after the earlier results have been stored. Only a common x is recognised as such, since
 * rounding can hide its zero variance.
 */
void fitStraightLine(std::span<const Real> x, std::span<const Real> y, const FitPolicy& policy,
                     RegressionResult& result) {
    if (x.size() != y.size()) throw FloatError(FloatError::Kind::RangeCheck);

    const Sums s =
        policy.sums == SumWidth::Double ? accumulate<double>(x, y) : accumulate<Real>(x, y);
    const Real n = x.empty() && policy.emptyCountsAsOne ? 1 : static_cast<Real>(x.size());
    const Real mx = checkedDiv(s.x, n);  // no point at all: 0/0
    const Real my = checkedDiv(s.y, n);
    const Real mxy = checkedDiv(s.xy, n);
    const Real mxx = checkedDiv(s.xx, n);
    const Real myy = checkedDiv(s.yy, n);

    const Real cov = mxy - mx * my;
    const Real vx = mxx - mx * mx;
    const Real vy = myy - my * my;

    // With one common x, vx and cov are 0 exactly (cov = x·my − x·my), but the rounding of
    // the means can leave residues of 1e-20 in both, whose ratio is a meaningless slope
    // (32 for seven points at x = 0.1). The fit fails here as the exact 0/0 does.
    const bool commonX = std::adjacent_find(x.begin(), x.end(), std::not_equal_to<>()) == x.end();
    if (commonX) throw FloatError(FloatError::Kind::InvalidOperation);

    const R2Form form = policy.r2Form;
    result.penteX = checkedDiv(cov, vx);
    result.ordX = my - result.penteX * mx;
    result.penteY = checkedDiv(vy, cov);
    result.ordY = my - result.penteY * mx;
    if (form == R2Form::SlopeRatio) result.r2 = checkedDiv(result.penteX, result.penteY);
    result.pente = checkedDiv(mxy, mxx);
    result.d = checkedDiv(mxy * mxy, mxx * myy);
    if (form == R2Form::Covariance) result.r2 = checkedDiv(cov * cov, vx * vy);
}

void fitStraightLine(std::span<const Real> x, std::span<const Real> y, R2Form form,
                     RegressionResult& result) {
    fitStraightLine(x, y, FitPolicy{form}, result);
}

}  // namespace tavrel
