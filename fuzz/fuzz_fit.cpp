// The straight-line fit on any points, with any of its policies: it fails only with a
// FloatError; a failure leaves the fields of the later steps as they were (so what is
// overwritten is always a prefix of the computation order); the failures the fit names
// (lengths that differ, no point, one common x) happen before any field changes; and for
// points of ordinary size every successful result is finite.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Check.h"
#include "FuzzInput.h"
#include "sim/Regression.h"

namespace {

using namespace tavrel;
using namespace tavrel::fuzz;

using Field = Real RegressionResult::*;

/** The fields in the order the fit stores them, for each form of r². */
constexpr std::array<Field, 7> kSlopeRatioOrder = {
    &RegressionResult::penteX, &RegressionResult::ordX, &RegressionResult::penteY,
    &RegressionResult::ordY,   &RegressionResult::r2,   &RegressionResult::pente,
    &RegressionResult::d};
constexpr std::array<Field, 7> kCovarianceOrder = {
    &RegressionResult::penteX, &RegressionResult::ordX,  &RegressionResult::penteY,
    &RegressionResult::ordY,   &RegressionResult::pente, &RegressionResult::d,
    &RegressionResult::r2};

/** The 80 bits of a real, the padding left out. */
bool sameBits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

RegressionResult filledWith(Real v) { return {v, v, v, v, v, v, v}; }

/**
 * Points whose squares, products and sums of up to 64 terms stay far inside the range of a
 * double, and whose differences stay far above the smallest one: every mean, variance,
 * covariance and ratio of the fit is then a finite real.
 */
bool ordinary(Real v) {
    const Real a = std::fabs(v);
    return a == 0 || (a >= 1e-100L && a <= 1e100L);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const std::uint8_t policyBits = in.byte();
    FitPolicy policy;
    policy.r2Form = policyBits & 1 ? R2Form::Covariance : R2Form::SlopeRatio;
    policy.sums = policyBits & 2 ? SumWidth::Double : SumWidth::Extended;
    policy.emptyCountsAsOne = (policyBits & 4) != 0;
    const std::uint8_t shape = in.byte();
    const std::size_t n = shape & 0x1F;
    const bool mismatch = (shape & 0xC0) == 0xC0;  // one y too many or too few
    const bool commonX = (shape & 0xC0) == 0x80;   // every x the first one

    std::vector<Real> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = commonX && i > 0 ? x[0] : in.real();
        y[i] = in.real();
    }
    if (mismatch) {
        if (n > 0 && (shape & 0x20)) {
            y.pop_back();
        } else {
            y.push_back(in.real());
        }
    }

    std::string context = "policy " + std::to_string(policyBits & 7) + ", points";
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        context += " (" + (i < x.size() ? show(x[i]) : "-") + ", " +
                   (i < y.size() ? show(y[i]) : "-") + ")";
    }

    // The fit runs twice, over results filled with two different values. A field it writes
    // holds the same bits after both runs; one it leaves holds each run's filling. (One
    // filling alone would not do: the fuzzer finds inputs whose results equal it.)
    const Real fillA = 0x1.5a5a5a5a5a5a5a5ap+4321L;
    const Real fillB = -0x1.a5a5a5a5a5a5a5a5p-4321L;
    RegressionResult result = filledWith(fillA);
    RegressionResult again = filledWith(fillB);
    const auto failure = floatErrorOf([&] { fitStraightLine(x, y, policy, result); }, context);
    const auto failureAgain = floatErrorOf([&] { fitStraightLine(x, y, policy, again); }, context);
    check(failure == failureAgain, "the same fit failed differently", context);

    context += "; penteX " + show(result.penteX) + ", ordX " + show(result.ordX) + ", penteY " +
               show(result.penteY) + ", ordY " + show(result.ordY) + ", r2 " + show(result.r2) +
               ", pente " + show(result.pente) + ", d " + show(result.d) +
               (failure ? std::string(", failed: ") + FloatError::text(*failure) : "");

    const auto& order = policy.r2Form == R2Form::Covariance ? kCovarianceOrder : kSlopeRatioOrder;
    std::array<bool, 7> written{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Real a = result.*order[i];
        const Real b = again.*order[i];
        written[i] = sameBits(a, b);
        check(written[i] || (sameBits(a, fillA) && sameBits(b, fillB)),
              "field " + std::to_string(i) + " of the order differs between two equal fits",
              context);
    }
    std::size_t prefix = 0;
    while (prefix < order.size() && written[prefix]) ++prefix;
    for (std::size_t i = prefix; i < order.size(); ++i) {
        check(!written[i],
              "field " + std::to_string(i) + " of the order written after an unwritten one",
              context);
    }
    check(failure.has_value() == (prefix < order.size()),
          failure ? "a failed fit wrote every field" : "a successful fit left a field unwritten",
          context);

    const bool sameX =
        std::adjacent_find(x.begin(), x.end(), [](Real a, Real b) { return a != b; }) == x.end();
    if (x.size() != y.size()) {
        check(failure == FloatError::Kind::RangeCheck && prefix == 0,
              "lengths that differ are not a range error before any field", context);
    } else if (x.empty() || sameX) {
        // No point (0/0, or 0/0 again once counted as one) or a common x: penteX is 0/0.
        check(failure == FloatError::Kind::InvalidOperation && prefix == 0,
              "no point or a common x is not an invalid operation before any field", context);
    }

    if (!failure && std::all_of(x.begin(), x.end(), ordinary) &&
        std::all_of(y.begin(), y.end(), ordinary)) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            check(std::isfinite(result.*order[i]),
                  "field " + std::to_string(i) + " of the order is " + show(result.*order[i]),
                  context);
        }
    }
    return 0;
}
