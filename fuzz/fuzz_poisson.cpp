// GeneratePoissonCounts on any mean and any count against an output of any capacity: it ends
// (libFuzzer's -timeout catches a draw loop that never does), fails only with a FloatError,
// leaves out untouched when it fails before drawing, and fills exactly out[1..count] with
// counts inside the acceptance window. Some inputs also build the sampling table both ways:
// the fast table must equal the reference one.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Check.h"
#include "FuzzInput.h"
#include "sim/PoissonGenerator.h"
#include "sim/UniformSource.h"

namespace {

using namespace tavrel;
using namespace tavrel::fuzz;

/** Fills the output so that every position the generator writes can be told apart. */
constexpr std::int32_t kUntouched = INT32_MIN + 7;

/** Means of every size the windows produce, and the ones they must not. */
std::int32_t mean(Input& in) {
    const std::uint8_t kind = in.byte();
    const auto raw = in.integer<std::int32_t>();
    const auto u = static_cast<std::uint32_t>(raw);
    switch (kind % 6) {
        case 0:
            return raw;  // anything, negatives too
        case 1:
            return static_cast<std::int32_t>(u % 400);  // short counts, 0 included
        case 2:
            return static_cast<std::int32_t>(u % 70000);  // up to past the table end
        case 3:
            return static_cast<std::int32_t>(u % 5'000'000);  // long runs, near source
        case 4:
            return INT32_MAX - static_cast<std::int32_t>(u % 2'000'000);  // window overflow
        default:
            return -static_cast<std::int32_t>(u % 1000);  // 0 and small negatives
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const std::int32_t m = mean(in);
    const std::uint8_t countKind = in.byte();
    const std::uint16_t capacity = in.integer<std::uint16_t>() % 20001;  // out[0..capacity-1]
    const auto rawCount = in.integer<std::int32_t>();
    const std::int32_t count =
        countKind % 4 == 0
            ? rawCount
            : static_cast<std::int32_t>(static_cast<std::uint32_t>(rawCount) % (capacity + 3u));
    const auto msOfDay = static_cast<std::int64_t>(in.integer<std::uint32_t>() % kMsPerDay);
    const bool compareTables = (in.byte() & 15) == 15;  // the reference table is slow

    const std::string context = "mean " + std::to_string(m) + ", count " + std::to_string(count) +
                                ", out of " + std::to_string(capacity) + " positions, clock " +
                                std::to_string(msOfDay) + " ms";

    // The seed comes from the fuzzer, not the wall clock, so that a failing input replays.
    // A first re-seed at another millisecond keeps the generator's own re-seed from waiting
    // for the clock to move.
    UniformSource& source = UniformSource::instance();
    source.setClock([t = (msOfDay + 1) % kMsPerDay] { return timeOfDayFromMs(t); });
    source.reseedFromClock();
    source.setClock([msOfDay] { return timeOfDayFromMs(msOfDay); });

    std::vector<std::int32_t> out(capacity, kUntouched);
    const auto failure = floatErrorOf(
        [&] { GeneratePoissonCounts(m, count, std::span<std::int32_t>(out)); }, context);

    const std::int64_t last = static_cast<std::int64_t>(capacity) - 1;
    const bool beyondOut = count > last && count > 0;
    if (m == 0) {
        check(failure == FloatError::Kind::DivisionByZero, "mean 0 is not a division by zero",
              context);
    } else if (m < 0) {
        check(failure == FloatError::Kind::InvalidOperation,
              "a negative mean is not an invalid operation", context);
    } else if (failure && *failure != FloatError::Kind::RangeCheck) {
        // The acceptance window of the largest means lies beyond the 32-bit counts.
        check(failure == FloatError::Kind::IntegerOverflow && m > INT32_MAX - 400'000,
              "unexpected failure for a valid mean", context);
    } else {
        check(failure.has_value() == beyondOut,
              beyondOut ? "a count beyond out did not fail with a range error"
                        : "range error without a count beyond out",
              context);
    }

    const std::int32_t filled =
        failure && *failure != FloatError::Kind::RangeCheck
            ? 0
            : static_cast<std::int32_t>(std::min<std::int64_t>(count, last));
    if (capacity > 0) check(out[0] == kUntouched, "out[0] was written", context);
    if (filled > 0) {
        // The acceptance window: m − 5√m (not below 0) to m + 7√m, m + 9√m under 3.
        const Real mean = m;
        const Real root = std::sqrt(mean);
        const Real lo = std::max(0.0L, std::nearbyint(mean - 5 * root));
        const Real hi = std::nearbyint(mean + (m < 3 ? 9 : 7) * root);
        for (std::int32_t i = 1; i <= filled; ++i) {
            const std::int32_t v = out[static_cast<std::size_t>(i)];
            if (v < lo || v > hi) {
                fail("out[" + std::to_string(i) + "] = " + std::to_string(v) +
                         " outside the acceptance window [" + show(lo) + ", " + show(hi) + "]",
                     context);
            }
        }
    }
    for (std::int64_t i = std::max<std::int64_t>(filled + 1, 1); i <= last; ++i) {
        if (out[static_cast<std::size_t>(i)] != kUntouched) {
            fail("out[" + std::to_string(i) + "] written beyond the count", context);
        }
    }

    if (compareTables && m >= 1 && !failure) {
        const PoissonSamplingTable fast = buildPoissonSamplingTable(m);
        const PoissonSamplingTable full = buildPoissonSamplingTableFull(m);
        check(fast.lo == full.lo && fast.hi == full.hi, "windows of the two tables differ",
              context);
        check(fast.values == full.values,
              "fast table (" + std::to_string(fast.values.size()) +
                  " entries) differs from the reference (" + std::to_string(full.values.size()) +
                  ")",
              context);
    }
    return 0;
}
