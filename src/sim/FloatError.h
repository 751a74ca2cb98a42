#pragma once

#include <stdexcept>
#include <string>

#include "sim/Real.h"

namespace tavrel {

/**
 * Failure of the arithmetic, carrying the French text the user sees in the message box.
 * C++ does not trap on x/0 or ln 0, so the core checks those points itself and throws this.
 */
class FloatError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, IntegerOverflow, RangeCheck };

    explicit FloatError(Kind kind);

    Kind kind() const { return kind_; }

    /** The user-facing text of a kind, e.g. "Division flottante par zéro". */
    static const char* text(Kind kind);

private:
    Kind kind_;
};

/** a / b; throws DivisionByZero for x/0 (x ≠ 0) and InvalidOperation for 0/0. */
Real checkedDiv(Real a, Real b);

/** ln x; throws DivisionByZero for x = 0 and InvalidOperation for x < 0. */
Real checkedLn(Real x);

/** √x; throws InvalidOperation for x < 0. */
Real checkedSqrt(Real x);

/** Narrows to 32 bits; throws IntegerOverflow when the value does not fit. */
std::int32_t checkedInt32(std::int64_t value);

}  // namespace tavrel
