#pragma once

#include <array>
#include <cstdint>

#include "sim/Real.h"

namespace tavrel {

/**
 * The two forms of ln k! that the Poisson law p(k) = e^(−m)·m^k / k! is evaluated with, shared
 * by the count generator and the reference curve so that both weigh a class the same way.
 */

/** Last count value whose probability uses the exact factorial; Stirling's form above. */
inline constexpr std::int32_t kExactFactorialLast = 200;

/** k! for k = 0..200 as the running product 1 × 2 × … × k of extended reals. */
const std::array<Real, kExactFactorialLast + 1>& exactFactorials();

/**
 * Stirling's form of ln k!: k·ln k − k + ½·ln(2πk), π = 4·arctan 1 (relative error of k!
 * below 1/(12k), under 0.05 % from k = 201 on).
 */
Real stirlingLnFactorial(Real k);

}  // namespace tavrel
