#pragma once

#include <cmath>
#include <cstdint>

namespace tavrel {

/** Extended real (80-bit on x86-64) used wherever the physics is computed. */
using Real = long double;

/** Nearest integer, halves to the even neighbour (the default rounding mode). */
inline std::int64_t Round(Real x) { return static_cast<std::int64_t>(std::nearbyint(x)); }

/** Integer part, fraction dropped towards zero. */
inline std::int64_t Trunc(Real x) { return static_cast<std::int64_t>(std::trunc(x)); }

}  // namespace tavrel
