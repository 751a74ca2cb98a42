#include "sim/Regression.h"

#include "sim/FloatError.h"

namespace tavrel {

/*
 * From the means of x, y, xy, x² and y² over the n points:
 *   cov = mxy − mx·my,  vx = mxx − mx²,  vy = myy − my²
 *   penteX = cov / vx,  ordX = my − penteX·mx      (Y on X)
 *   penteY = vy / cov,  ordY = my − penteY·mx      (X on Y, written as dy/dx)
 *   r2 = penteX / penteY  or  cov² / (vx·vy)
 *   pente = mxy / mxx,  d = mxy² / (mxx·myy)       (line through the origin)
 * Denominators are not guarded beforehand: a zero one throws at the step that divides by it,
 * after the earlier results have been stored.
 */
void fitStraightLine(std::span<const Real> x, std::span<const Real> y, R2Form form,
                     RegressionResult& result) {
    if (x.size() != y.size()) throw FloatError(FloatError::Kind::RangeCheck);

    Real sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxy += x[i] * y[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
    }
    const Real n = static_cast<Real>(x.size());
    const Real mx = checkedDiv(sx, n);  // no point at all: 0/0
    const Real my = checkedDiv(sy, n);
    const Real mxy = checkedDiv(sxy, n);
    const Real mxx = checkedDiv(sxx, n);
    const Real myy = checkedDiv(syy, n);

    const Real cov = mxy - mx * my;
    const Real vx = mxx - mx * mx;
    const Real vy = myy - my * my;

    result.penteX = checkedDiv(cov, vx);
    result.ordX = my - result.penteX * mx;
    result.penteY = checkedDiv(vy, cov);
    result.ordY = my - result.penteY * mx;
    if (form == R2Form::SlopeRatio) result.r2 = checkedDiv(result.penteX, result.penteY);
    result.pente = checkedDiv(mxy, mxx);
    result.d = checkedDiv(mxy * mxy, mxx * myy);
    if (form == R2Form::Covariance) result.r2 = checkedDiv(cov * cov, vx * vy);
}

}  // namespace tavrel
