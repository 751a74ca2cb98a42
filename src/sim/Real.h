#pragma once

#include <cmath>
#include <cstdint>

namespace tavrel {

/** Extended real (80-bit on x86-64) used wherever the physics is computed. */
using Real = long double;

/**
 * Throws the FloatError of a real that has no 64-bit integer value: InvalidOperation for NaN
 * or an infinity, IntegerOverflow for a finite value outside the int64 range.
 */
[[noreturn]] void throwNoInt64Value(Real x);

/** Whether a whole real r lies in the int64 range [−2⁶³, 2⁶³); false for NaN. */
inline bool fitsInt64(Real r) { return r >= -0x1p63L && r < 0x1p63L; }

/**
 * Nearest integer, halves to the even neighbour (the default rounding mode). Throws
 * FloatError for NaN, an infinity or a result outside int64 (a bare cast would be undefined).
 */
inline std::int64_t Round(Real x) {
    const Real r = std::nearbyint(x);
    if (!fitsInt64(r)) [[unlikely]] {
        throwNoInt64Value(r);
    }
    return static_cast<std::int64_t>(r);
}

/** Integer part, fraction dropped towards zero; throws FloatError as Round does. */
inline std::int64_t Trunc(Real x) {
    const Real r = std::trunc(x);
    if (!fitsInt64(r)) [[unlikely]] {
        throwNoInt64Value(r);
    }
    return static_cast<std::int64_t>(r);
}

}  // namespace tavrel
