/*
 * Supplies the factorial part of the Poisson law as a table built on first call and as a closed
 * formula.
 */
#include "sim/PoissonLaw.h"

#include <cmath>

namespace tavrel {

const std::array<Real, kExactFactorialLast + 1>& exactFactorials() {
    static const auto table = [] {
        std::array<Real, kExactFactorialLast + 1> f{};
        // 200! is about 7.9e374, beyond a 64-bit double, so the product needs the extended range.
        Real product = 1;
        f[0] = product;
        for (std::int32_t k = 1; k <= kExactFactorialLast; ++k) {
            product = product * static_cast<Real>(k);
            f[static_cast<std::size_t>(k)] = product;
        }
        return f;
    }();
    return table;
}

// Needs k > 0: at k = 0 the term 0·ln 0 gives NaN.
Real stirlingLnFactorial(Real k) {
    static const Real pi = 4 * std::atan(1.0L);
    return k * std::log(k) - k + 0.5L * std::log(2 * k * pi);
}

}  // namespace tavrel
