// fixed(P, D) and general(P, D) on any real, any P and D, any separator: the text is well
// formed, the separator is only ever the one given and appears at most once, and a finite
// value reads back within half a unit of the last digit kept, exact ties beyond the value.
// The one failure allowed is a FloatError with its own text.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "Check.h"
#include "FuzzInput.h"
#include "sim/NumberFormat.h"

namespace {

using tavrel::Real;
using namespace tavrel::fuzz;

/** −?digits(.digits)?(E[+−]digits)?, with "." as the separator. */
struct Parsed {
    bool negative = false;
    std::string integer;
    std::string fraction;
    bool hasPoint = false;
    bool scientific = false;
    std::string exponentDigits;
    int exponent = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool parse(const std::string& s, Parsed& p) {
    std::size_t i = 0;
    const auto digits = [&](std::string& into) {
        while (i < s.size() && isDigit(s[i])) into.push_back(s[i++]);
        return !into.empty();
    };
    if (i < s.size() && s[i] == '-') {
        p.negative = true;
        ++i;
    }
    if (!digits(p.integer)) return false;
    if (i < s.size() && s[i] == '.') {
        p.hasPoint = true;
        ++i;
        if (!digits(p.fraction)) return false;
    }
    if (i < s.size() && s[i] == 'E') {
        p.scientific = true;
        ++i;
        if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
        const bool negativeExponent = s[i++] == '-';
        if (!digits(p.exponentDigits) || p.exponentDigits.size() > 6) return false;
        p.exponent = std::atoi(p.exponentDigits.c_str()) * (negativeExponent ? -1 : 1);
    }
    return i == s.size();
}

/** Decimal exponent of the digits shown: d.ddd × 10^E. */
int shownExponent(const Parsed& p) {
    if (p.scientific) return p.exponent;
    const std::size_t lead = p.integer.find_first_not_of('0');
    if (lead != std::string::npos) return static_cast<int>(p.integer.size() - lead) - 1;
    const std::size_t first = p.fraction.find_first_not_of('0');
    return first == std::string::npos ? 0 : -static_cast<int>(first) - 1;
}

/** Significant digits shown, leading zeros dropped. */
std::string significantDigits(const Parsed& p) {
    std::string all = p.integer + p.fraction;
    const std::size_t lead = all.find_first_not_of('0');
    return lead == std::string::npos ? std::string() : all.substr(lead);
}

/** Exponent of |x| as the C library writes it with `significant` digits. */
int libraryExponent(Real ax, int significant) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.*Le", significant - 1, ax);
    const char* e = std::strchr(buffer, 'e');
    return e ? std::atoi(e + 1) : 0;
}

/**
 * Whether |x| lies exactly halfway between two multiples of 10^place, read from the C
 * library's decimal expansion: a tie shows a 5 and nothing but zeros after it. A value only
 * close to a tie would need a 64-bit significand that the 60 digits below cannot show as
 * zeros.
 */
bool isTie(Real ax, int place) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.59Le", ax);
    std::string digits;
    const char* c = buffer;
    for (; *c && *c != 'e'; ++c) {
        if (isDigit(*c)) digits.push_back(*c);
    }
    const int exponent = *c ? std::atoi(c + 1) : 0;
    const long j = static_cast<long>(exponent) - place + 1;  // the digit of 10^(place − 1)
    if (j < 0 || j >= static_cast<long>(digits.size())) return false;
    return digits[static_cast<std::size_t>(j)] == '5' &&
           digits.find_first_not_of('0', static_cast<std::size_t>(j) + 1) == std::string::npos;
}

/**
 * The text read back is within half a rounding unit 10^place of the value, and beyond it in
 * magnitude when the value is an exact tie (ties round away from zero).
 */
void checkReadsBack(Real value, const std::string& text, int place, const std::string& context) {
    const Real back = std::strtold(text.c_str(), nullptr);
    const Real ax = std::fabs(value);
    if (std::isinf(back) && ax >= 1e4931L) return;  // rounded up beyond the largest real
    if (isTie(ax, place)) {
        check(std::fabs(back) > ax, "an exact tie not rounded away from zero", context);
    }
    const Real ulp = std::nextafter(ax, std::numeric_limits<Real>::infinity()) - ax;
    const Real tolerance =
        0.5L * std::pow(10.0L, static_cast<Real>(place)) * (1 + 0x1p-60L) + 2 * ulp;
    check(std::fabs(back - value) <= tolerance,
          "text reads back as " + show(back) + ", off by more than half a unit of 10^" +
              std::to_string(place),
          context);
}

std::string withoutTrailingZeros(std::string digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

/**
 * Away from exact ties, the digits shown are the C library's correctly rounded ones: P
 * significant digits, d.ddd × 10^E.
 */
void checkSignificantDigits(Real value, const Parsed& p, int precision,
                            const std::string& context) {
    const Real ax = std::fabs(value);
    const int exponent = libraryExponent(ax, precision);
    if (isTie(ax, exponent - precision + 1)) return;  // rounded away from zero, checked above
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, ax);
    std::string digits;
    for (const char* c = buffer; *c && *c != 'e'; ++c) {
        if (isDigit(*c)) digits.push_back(*c);
    }
    check(withoutTrailingZeros(significantDigits(p)) == withoutTrailingZeros(digits) &&
              shownExponent(p) == exponent,
          std::string("digits differ from the correctly rounded ") + buffer, context);
}

/** The scientific form of either format: d[.ddd]E±xx with P digits at most. */
void checkScientific(const Parsed& p, int precision, int exponentWidth,
                     const std::string& context) {
    check(p.integer.size() == 1 && p.integer[0] != '0', "scientific mantissa not d.ddd", context);
    check(!p.hasPoint || p.fraction.back() != '0', "trailing zero in the mantissa", context);
    check(1 + p.fraction.size() <= static_cast<std::size_t>(precision),
          "more significant digits than P", context);
    check(p.exponentDigits.size() >= static_cast<std::size_t>(exponentWidth),
          "exponent padded to fewer digits than D", context);
    check(p.exponentDigits.size() <= static_cast<std::size_t>(exponentWidth) ||
              p.exponentDigits[0] != '0',
          "exponent padded beyond D digits", context);
}

void checkGeneral(Real value, int precision, int digits, const std::string& text,
                  const std::string& context) {
    if (std::isnan(value)) return check(text == "NAN", "NaN not shown as NAN", context);
    if (std::isinf(value)) {
        return check(text == (value < 0 ? "-INF" : "INF"), "infinity misshown", context);
    }
    if (value == 0) return check(text == "0", "zero not shown as 0", context);

    Parsed p;
    check(parse(text, p), "malformed text", context);
    check(p.negative == (value < 0), "sign differs from the value's", context);
    const int exponent = shownExponent(p);
    if (p.scientific) {
        checkScientific(p, precision, std::clamp(digits, 0, 4), context);
        check(exponent >= precision || exponent < -5, "scientific although fixed notation fits",
              context);
    } else {
        check(p.integer == "0" || p.integer[0] != '0', "leading zero", context);
        check(!p.hasPoint || p.fraction.back() != '0', "trailing zero after the separator",
              context);
        check(significantDigits(p).size() <= static_cast<std::size_t>(precision),
              "more significant digits than P", context);
        check(exponent < precision && exponent >= -5, "fixed notation out of its range", context);
    }
    checkReadsBack(value, text, exponent - precision + 1, context);
    checkSignificantDigits(value, p, precision, context);
}

void checkFixed(Real value, int precision, int digits, const std::string& text,
                const std::string& context) {
    if (std::isnan(value)) return check(text == "NAN", "NaN not shown as NAN", context);
    if (std::isinf(value)) {
        return check(text == (value < 0 ? "-INF" : "INF"), "infinity misshown", context);
    }
    const int decimals = std::clamp(digits, 0, 18);
    const std::string zeros = decimals > 0 ? "." + std::string(decimals, '0') : "";
    if (value == 0) return check(text == "0" + zeros, "zero misshown", context);

    Parsed p;
    check(parse(text, p), "malformed text", context);
    if (p.scientific) {
        check(p.negative == (value < 0), "sign differs from the value's", context);
        checkScientific(p, precision, std::clamp(digits, 0, 4), context);
        check(p.exponent >= precision, "scientific although the integer part fits in P digits",
              context);
        checkReadsBack(value, text, p.exponent - precision + 1, context);
        checkSignificantDigits(value, p, precision, context);
        return;
    }
    check(p.integer == "0" || p.integer[0] != '0', "leading zero", context);
    check(p.integer.size() <= static_cast<std::size_t>(precision),
          "integer part longer than P digits", context);
    check(p.hasPoint == (decimals > 0) && p.fraction.size() == static_cast<std::size_t>(decimals),
          "not exactly D decimals", context);
    const std::string shown = significantDigits(p);
    check(shown.find_first_not_of('0', static_cast<std::size_t>(precision)) == std::string::npos,
          "a non-zero digit beyond the P-th", context);
    check(p.negative == (value < 0 && !shown.empty()),
          shown.empty() ? "minus sign on a value that rounds to zero" : "sign differs", context);
    const int place =
        std::max(-decimals, libraryExponent(std::fabs(value), precision + 1) - precision + 1);
    check(place <= 0, "fixed notation although the integer part needs more than P digits", context);
    checkReadsBack(value, text, place, context);

    // Away from exact ties the text is the C library's rounding at 10^place, padded with
    // zeros to D decimals.
    if (!isTie(std::fabs(value), place)) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%.*Lf", -place, std::fabs(value));
        std::string expected = buffer;
        if (decimals > 0 && -place == 0) expected += '.';
        expected.append(static_cast<std::size_t>(decimals + place), '0');
        if (p.negative) expected.insert(0, "-");
        check(text == expected, "differs from the correctly rounded " + expected, context);
    }
}

/**
 * A P or D: mostly 0..21, the windows' widths and a few beyond the largest kept, sometimes a
 * negative one or an end of int.
 */
int width(Input& in) {
    const std::uint8_t b = in.byte();
    if (b == 0xFF) return INT_MAX;
    if (b == 0xFE) return INT_MIN;
    if (b >= 0xF0) return 0xEF - b;  // −1 .. −14
    return b % 22;
}

std::string hex(const std::string& s) {
    std::string out;
    char buffer[4];
    for (unsigned char c : s) {
        std::snprintf(buffer, sizeof buffer, "%02x", c);
        out += buffer;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const Real value = in.real();
    const int precision = width(in);
    const int digits = width(in);
    const std::string separator = in.text(6);

    char valueText[128];
    std::snprintf(valueText, sizeof valueText, "%.21Lg (%La)", value, value);
    const int p = std::clamp(precision, 1, 18);

    for (const bool general : {false, true}) {
        const std::string context = std::string(general ? "general(" : "fixed(") + valueText +
                                    ", P " + std::to_string(precision) + ", D " +
                                    std::to_string(digits) + ", separator hex '" + hex(separator) +
                                    "')";
        std::string withPoint, withSeparator;
        const auto failure = floatErrorOf(
            [&] {
                withPoint = general ? tavrel::formatGeneral(value, precision, digits, ".")
                                    : tavrel::formatFixed(value, precision, digits, ".");
                withSeparator = general ? tavrel::formatGeneral(value, precision, digits, separator)
                                        : tavrel::formatFixed(value, precision, digits, separator);
            },
            context);
        if (failure) continue;  // a FloatError with its own text is the one failure allowed
        check(!withPoint.empty(), "empty text", context);

        // The separator given is the only thing that changes with it.
        std::string expected = withPoint;
        if (const std::size_t point = expected.find('.'); point != std::string::npos) {
            expected.replace(point, 1, separator);
        }
        check(withSeparator == expected,
              "with the separator: '" + withSeparator + "', with '.': '" + withPoint + "'",
              context);

        if (general) {
            checkGeneral(value, p, digits, withPoint, context + " -> " + withPoint);
        } else {
            checkFixed(value, p, digits, withPoint, context + " -> " + withPoint);
        }
    }
    return 0;
}
