#pragma once

#include "sim/Real.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tavrel {

/** exp(exponent × ln base), for base > 0; exponent 0 gives 1. */
Real PowerOf(Real base, Real exponent);

/**
 * The sampling table of one Poisson mean: value k repeated Round(64000 × p(k)) times,
 * in ascending order, plus the acceptance window [lo, hi] of the draws.
 */
struct PoissonSamplingTable {
    std::vector<std::int32_t> values;  ///< A[1..L] stored at values[0..L-1]
    std::int32_t lo = 0;
    std::int32_t hi = 0;
};

/**
 * Builds the sampling table of mean m ≥ 1 the fast way (only the entries that can round
 * to a count of one or more are evaluated). Throws FloatError for m = 0 or m < 0.
 */
PoissonSamplingTable buildPoissonSamplingTable(std::int32_t mean);

/** The same table by evaluating every one of the probability entries: the reference. */
PoissonSamplingTable buildPoissonSamplingTableFull(std::int32_t mean);

/**
 * Fills out[1..count] with Poisson counts of the given mean drawn from the sampling table;
 * out[0] is never written. Re-seeds the uniform source from the clock after building the
 * table. Throws FloatError: DivisionByZero for mean 0 (out untouched), RangeCheck when
 * count goes beyond the last position of out (the positions before it are filled).
 */
void GeneratePoissonCounts(std::int32_t mean, std::int32_t count, std::span<std::int32_t> out);

}  // namespace tavrel
