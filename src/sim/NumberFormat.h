#pragma once

#include <string>
#include <string_view>

#include "sim/Real.h"

namespace tavrel {

/**
 * fixed(P, D): D digits after the separator, at least one before it, a minus sign when
 * negative; the scientific form of formatGeneral(value, P, D) when the integer part needs
 * more than P digits. Like the platform's conversion, the value is first rounded to at most
 * P significant digits (P ≤ 18), so decimals beyond the P-th digit print as zeros.
 * Exact decimal ties round away from zero; a value that rounds to zero prints without minus.
 */
std::string formatFixed(Real value, int precision, int digits, std::string_view separator);

/**
 * general(P, D): shortest form with at most P significant digits, trailing zeros and an
 * unneeded separator removed; fixed notation when the number has at most P digits before
 * the separator and |value| ≥ 0.00001 (or is 0), otherwise scientific with at least D
 * exponent digits, at most 4 ("1.5E+20", "-2E-6", "1.5E-007" for D = 3). Exact decimal ties
 * round away from zero; 0 and −0 print as "0"; NaN and infinities as "NAN", "INF", "-INF".
 */
std::string formatGeneral(Real value, int precision, int digits, std::string_view separator);

}  // namespace tavrel
