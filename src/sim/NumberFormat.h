#pragma once

#include "sim/Real.h"

#include <string>
#include <string_view>

namespace tavrel {

/**
 * fixed(P, D): D digits after the separator, at least one before it, a minus sign when
 * negative; the scientific form of formatGeneral(value, P, D) when the integer part needs
 * more than P digits.
 */
std::string formatFixed(Real value, int precision, int digits, std::string_view separator);

/**
 * general(P, D): shortest form with at most P significant digits, trailing zeros and an
 * unneeded separator removed; fixed notation when the number has at most P digits before
 * the separator and |value| ≥ 0.00001 (or is 0), otherwise scientific with at least D
 * exponent digits ("1.5E+20", "-2E-6").
 */
std::string formatGeneral(Real value, int precision, int digits, std::string_view separator);

}  // namespace tavrel
