#include "sim/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tavrel {

namespace {

/** Significant digits an extended real carries; more would only show conversion noise. */
constexpr int kMaxPrecision = 18;
constexpr int kMaxDecimals = 18;
/** The exponent is padded to at most four digits, the width of an extended real's exponent. */
constexpr int kMaxExponentDigits = 4;

static_assert(std::numeric_limits<Real>::digits <= 64,
              "the tie test splits a Real into a 64-bit significand");

/**
 * Whether ax > 0 lies exactly halfway between two multiples of 10^p.
 *
 * Write ax = M·2^e with M odd. A tie is t = (2j + 1)·10^p / 2. For p ≤ 0 that is
 * (2j + 1)·5^p·2^(p − 1), a binary number only when 5^(−p) divides 2j + 1, which leaves
 * e = p − 1 as the whole condition. For p > 0, t = (2j + 1)·5^p·2^(p − 1): e = p − 1 and 5^p
 * divides M.
 */
bool isDecimalTie(Real ax, int p) {
    int binaryExponent = 0;
    const Real fraction = std::frexp(ax, &binaryExponent);  // ax = fraction·2^binaryExponent
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    int e = binaryExponent - 64;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    if (e != p - 1) return false;
    if (p <= 0) return true;
    if (p > 27) return false;  // 5^28 exceeds any 64-bit significand
    std::uint64_t power = 1;
    for (int i = 0; i < p; ++i) power *= 5;
    return m % power == 0;
}

/**
 * Rounding to the nearest with exact ties away from zero: the conversions below round exact
 * ties to even, so a tie is first moved one unit in the last place away from zero. That
 * never crosses another rounding boundary.
 */
Real awayOnTie(Real ax, int p) {
    return isDecimalTie(ax, p) ? std::nextafter(ax, std::numeric_limits<Real>::infinity()) : ax;
}

/** Decimal digits d0 d1 … and exponent E of d0.d1… × 10^E. */
struct Digits {
    std::string digits;
    int exponent = 0;
};

/** The correctly rounded scientific form of ax > 0 with the given significant digits. */
Digits scientificDigits(Real ax, int significant) {
    char buffer[64];
    const auto conversion = std::to_chars(buffer, buffer + sizeof buffer, ax,
                                          std::chars_format::scientific, significant - 1);
    Digits d;
    const char* c = buffer;
    for (; c != conversion.ptr && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') d.digits.push_back(*c);
    }
    if (c != conversion.ptr) ++c;  // 'e'
    if (c != conversion.ptr && *c == '+') ++c;
    std::from_chars(c, conversion.ptr, d.exponent);
    return d;
}

/**
 * ax > 0 rounded to `precision` significant digits, ties away from zero, trailing zeros
 * removed. The decimal exponent that places the rounding is read from one more digit than
 * kept: a tie has an exact expansion of precision + 1 digits, so that exponent is exact
 * whenever a tie is possible.
 */
Digits roundSignificant(Real ax, int precision) {
    const int exponent = scientificDigits(ax, precision + 1).exponent;
    Digits d = scientificDigits(awayOnTie(ax, exponent - precision + 1), precision);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string special(Real value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

/** d0[sep d1…]E±exponent, the exponent padded to at least `exponentDigits` digits. */
std::string scientificText(bool negative, const Digits& d, int exponentDigits,
                           std::string_view separator) {
    std::string text = negative ? "-" : "";
    text += d.digits.front();
    if (d.digits.size() > 1) {
        text += separator;
        text.append(d.digits, 1);
    }
    text += 'E';
    text += d.exponent < 0 ? '-' : '+';
    std::string exponent = std::to_string(std::abs(d.exponent));
    const int width = std::clamp(exponentDigits, 0, kMaxExponentDigits);
    if (static_cast<int>(exponent.size()) < width) {
        exponent.insert(0, static_cast<std::size_t>(width) - exponent.size(), '0');
    }
    return text + exponent;
}

/** Fixed layout of d0.d1… × 10^E without trailing zeros. */
std::string plainText(bool negative, const Digits& d, std::string_view separator) {
    std::string integer, fraction;
    if (d.exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        integer = d.digits.substr(0, std::min(integerDigits, d.digits.size()));
        integer.resize(integerDigits, '0');
        if (d.digits.size() > integerDigits) fraction = d.digits.substr(integerDigits);
    } else {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    std::string text = negative ? "-" : "";
    text += integer;
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    return text;
}

}  // namespace

/*
 * The value is rounded to at most P significant digits and at most D decimals, whichever is
 * coarser (digits beyond the P-th print as zeros), then written with exactly D decimals.
 */
std::string formatFixed(Real value, int precision, int digits, std::string_view separator) {
    precision = std::clamp(precision, 1, kMaxPrecision);
    digits = std::clamp(digits, 0, kMaxDecimals);
    if (!std::isfinite(value)) return special(value);

    std::string zeros = digits > 0 ? std::string(separator) + std::string(digits, '0') : "";
    if (value == 0) return "0" + zeros;  // also −0

    const bool negative = value < 0;
    const Real ax = std::fabs(value);
    const auto scientific = [&] {
        return scientificText(negative, roundSignificant(ax, precision), digits, separator);
    };
    const int exponent = scientificDigits(ax, precision + 1).exponent;
    if (exponent + 1 > precision) return scientific();

    const int place = std::max(-digits, exponent - precision + 1);  // rounding unit 10^place
    char buffer[64];
    const auto conversion = std::to_chars(buffer, buffer + sizeof buffer, awayOnTie(ax, place),
                                          std::chars_format::fixed, -place);
    std::string integer, fraction;
    bool inFraction = false;
    for (const char* c = buffer; c != conversion.ptr; ++c) {
        if (*c < '0' || *c > '9') {
            inFraction = true;
        } else {
            (inFraction ? fraction : integer).push_back(*c);
        }
    }
    if (static_cast<int>(integer.size()) > precision) return scientific();  // rounded up to 10^P
    fraction.resize(static_cast<std::size_t>(digits), '0');

    const bool allZero = (integer + fraction).find_first_not_of('0') == std::string::npos;
    std::string text = negative && !allZero ? "-" : "";
    text += integer;
    if (digits > 0) {
        text += separator;
        text += fraction;
    }
    return text;
}

std::string formatGeneral(Real value, int precision, int digits, std::string_view separator) {
    precision = std::clamp(precision, 1, kMaxPrecision);
    if (!std::isfinite(value)) return special(value);
    if (value == 0) return "0";  // also −0

    const bool negative = value < 0;
    const Digits d = roundSignificant(std::fabs(value), precision);
    // Fixed notation while the integer part has at most P digits and the rounded magnitude is
    // at least 0.00001 (exponent −5).
    if (d.exponent < precision && d.exponent >= -5) return plainText(negative, d, separator);
    return scientificText(negative, d, digits, separator);
}

}  // namespace tavrel
