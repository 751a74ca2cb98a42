/*
 * Raises C++ exceptions for arithmetic failures that the language would let pass as an infinity, a
 * NaN or a truncated integer. The checked functions test their operands first and throw a
 * FloatError whose Kind also selects its message. No state is shared, so calls may come in any
 * order.
 */
#include "sim/FloatError.h"

#include <cmath>
#include <limits>

// The core links no Qt: the translation catalogue's mark, defined as Qt defines it, so that
// lupdate finds these messages. They are shown through the interface's language.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace tavrel {

// text() is static, so it can run before the object exists.
FloatError::FloatError(Kind kind) : std::runtime_error(text(kind)), kind_(kind) {}

const char* FloatError::text(Kind kind) {
    switch (kind) {
        case Kind::DivisionByZero:
            return QT_TRANSLATE_NOOP("Tavrel", "Division flottante par zéro");
        case Kind::InvalidOperation:
            return QT_TRANSLATE_NOOP("Tavrel", "Opération flottante incorrecte");
        case Kind::IntegerOverflow:
            return QT_TRANSLATE_NOOP("Tavrel", "Débordement d'entier");
        case Kind::RangeCheck:
            return QT_TRANSLATE_NOOP("Tavrel", "Erreur de vérification d'étendue");
    }
    // Reached only by a value outside the enumerators; the base constructor needs a non-null
    // string.
    return QT_TRANSLATE_NOOP("Tavrel", "Opération flottante incorrecte");
}

Real checkedDiv(Real a, Real b) {
    if (b == 0) {
        // 5/0 is DivisionByZero, while 0/0 and NaN/0 are InvalidOperation; −0 counts as zero.
        throw FloatError(a == 0 || std::isnan(a) ? FloatError::Kind::InvalidOperation
                                                 : FloatError::Kind::DivisionByZero);
    }
    return a / b;
}

Real checkedLn(Real x) {
    if (x == 0) throw FloatError(FloatError::Kind::DivisionByZero);
    // NaN fails every ordering test, hence the separate check.
    if (x < 0 || std::isnan(x)) throw FloatError(FloatError::Kind::InvalidOperation);
    return std::log(x);
}

Real checkedSqrt(Real x) {
    if (x < 0 || std::isnan(x)) throw FloatError(FloatError::Kind::InvalidOperation);
    return std::sqrt(x);
}

void throwNoInt64Value(Real x) {
    throw FloatError(std::isfinite(x) ? FloatError::Kind::IntegerOverflow
                                      : FloatError::Kind::InvalidOperation);
}

std::int32_t checkedInt32(std::int64_t value) {
    // Compared in 64 bits before narrowing: 2147483647 passes, 2147483648 throws.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw FloatError(FloatError::Kind::IntegerOverflow);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace tavrel
