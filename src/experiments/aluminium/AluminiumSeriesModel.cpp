/*
 * Simulates a class measuring beta absorption behind three aluminium thicknesses and tallies how
 * the three means of each student rank. An inputs record becomes a plan, the plan gives one sum of
 * counts per student and thickness, and the analysis turns those sums into orders, ties and means
 * of means. A fresh run draws the counts, whereas a restored one takes stored sums; both end in
 * the same analysis, which reads the member sums and the counts per series, so these must be set
 * first. The observer is told of the start, the plan and each order as it is found.
 */
#include "experiments/aluminium/AluminiumSeriesModel.h"

#include "experiments/beta/BetaAbsorptionModel.h"
#include "sim/FloatError.h"
#include "sim/PoissonGenerator.h"
#include "sim/TickClock.h"

#include <algorithm>
#include <cmath>

namespace tavrel {

// Students are numbered from 1, hence the extra slot; slot 0 is never written afterwards and stays
// 0.
AluminiumSeriesModel::AluminiumSeriesModel() : counts_(kLastCount) {
    for (std::vector<std::int32_t>& sums : seriesSums_)
        sums.assign(static_cast<std::size_t>(kLastStudent) + 1, 0);
}

std::int32_t AluminiumSeriesModel::limitedStudents(std::int32_t n, std::int32_t students) {
    // The product is formed in 64 bits because two large 32-bit inputs could overflow before the
    // comparison.
    if (std::int64_t{n} * students < kCountLimit) return students;
    // Truncating keeps n times the result at or below 1000000: n = 300 gives 3333 students and
    // 999900 counts.
    return checkedInt32(Trunc(1000000.0L / static_cast<Real>(n)));
}

PracticalDuration AluminiumSeriesModel::practicalDuration(std::int32_t total,
                                                          std::int32_t durationMs) {
    PracticalDuration d;
    // The same duration is expressed whole in each unit, not split into parts: 500000 counts of
    // 100 ms are 50000 s, or about 833.3 min, or about 13.9 h.
    d.seconds = static_cast<Real>(total) * static_cast<Real>(durationMs) * 0.001L;
    d.minutes = d.seconds / 60;
    d.hours = d.minutes / 60;
    d.days = d.hours / 24;
    d.years = d.days / 365;
    return d;
}

Real AluminiumSeriesModel::estimatedSeconds(std::int32_t n, std::int32_t students) {
    // Fitted on the time a run used to take: 24 s for 500 counts per series and 1000
    // students, growing as n^0.7 and linearly with the class.
    const Real perCounts = PowerOf(10, 0.7L * std::log10(0.002L * static_cast<Real>(n)));
    const Real perStudents = PowerOf(10, std::log10(0.001L * static_cast<Real>(students)));
    // With n = 1000 and 500 students the factors are about 1.62 and 0.5, so the estimate is about
    // 21.5 s; the constant 2 s is added whatever the size.
    return 24 * perCounts * perStudents + 2;
}

AluminiumPlan AluminiumSeriesModel::plan(const AluminiumInputs& inputs) {
    // Zero or negative inputs must stop here, since the steps below divide by n and take
    // logarithms of n and of the class size.
    if (inputs.n < 1 || inputs.students < 1 || inputs.durationMs < 1)
        throw FloatError(FloatError::Kind::RangeCheck);
    AluminiumPlan p;
    p.durationMinutes = static_cast<Real>(inputs.durationMs) / 60000;
    p.students = limitedStudents(inputs.n, inputs.students);
    // Uses the limited class size, not the requested one, as do the duration and the estimate that
    // follow.
    p.total = checkedInt32(std::int64_t{inputs.n} * p.students);
    p.practical = practicalDuration(p.total, inputs.durationMs);
    p.estimatedSeconds = estimatedSeconds(inputs.n, p.students);
    return p;
}

// The letters of an order run from the smallest mean to the largest: a = 5, b = 4, c = 3 gives
// CBA.
std::optional<Order> AluminiumSeriesModel::orderOf(Real a, Real b, Real c) {
    if (c < b && b < a) return Order::CBA;
    if (c < a && a < b) return Order::CAB;
    if (b < a && a < c) return Order::BAC;
    if (b < c && c < a) return Order::BCA;
    if (a < b && b < c) return Order::ABC;
    if (a < c && c < b) return Order::ACB;
    return std::nullopt;  // two equal means: no strict order
}

std::size_t AluminiumSeriesModel::thicknessIndex(int thicknessMm) {
    if (thicknessMm < 1 || thicknessMm > 3) throw FloatError(FloatError::Kind::RangeCheck);
    return static_cast<std::size_t>(thicknessMm - 1);
}

Real AluminiumSeriesModel::seriesMean(int thicknessMm, std::int32_t s) const {
    if (s < 0 || s > kLastStudent) throw FloatError(FloatError::Kind::RangeCheck);
    return static_cast<Real>(seriesSum(thicknessMm, s)) / static_cast<Real>(countsPerSeries_);
}

std::int32_t AluminiumSeriesModel::seriesSum(int thicknessMm, std::int32_t s) const {
    if (s < 0 || s > kLastStudent) throw FloatError(FloatError::Kind::RangeCheck);
    return seriesSums_[thicknessIndex(thicknessMm)][static_cast<std::size_t>(s)];
}

std::int32_t AluminiumSeriesModel::betaMean(int thicknessMm) const {
    return betaMeans_[thicknessIndex(thicknessMm)];
}

AluminiumResult AluminiumSeriesModel::run(const AluminiumInputs& inputs,
                                          AluminiumObserver& observer) {
    const std::int64_t start = tickCountMs();
    observer.onStart();
    const AluminiumPlan p = plan(inputs);
    // The sums have slots only up to kLastStudent, so a larger class is refused before the
    // observer sees the plan or any sum is written.
    if (p.students > kLastStudent) throw FloatError(FloatError::Kind::RangeCheck);
    observer.onPlan(p);
    // Must precede the analysis, where seriesMean divides each sum by this value.
    countsPerSeries_ = inputs.n;
    for (int t = 1; t <= 3; ++t) countThickness(t, p, inputs.n, inputs.durationMs, observer);
    AluminiumResult result = analyse(p.students, observer);
    result.elapsedMs = tickCountMs() - start;
    return result;
}

AluminiumResult AluminiumSeriesModel::restore(const AluminiumInputs& inputs,
                                              const std::array<std::vector<std::int32_t>, 3>& sums,
                                              std::int64_t elapsedMs, AluminiumObserver& observer) {
    observer.onStart();
    const AluminiumPlan p = plan(inputs);
    if (p.students > kLastStudent) throw FloatError(FloatError::Kind::RangeCheck);
    // Each thickness needs exactly one sum per student of the limited class; the check comes
    // before any member changes, so a refused restore leaves the previous results intact.
    for (const std::vector<std::int32_t>& thickness : sums)
        if (thickness.size() != static_cast<std::size_t>(p.students))
            throw FloatError(FloatError::Kind::RangeCheck);
    observer.onPlan(p);
    countsPerSeries_ = inputs.n;
    gammaMean_ = BetaAbsorptionModel::gammaMean(inputs.durationMs);
    for (int t = 1; t <= 3; ++t) {
        const std::size_t k = thicknessIndex(t);
        betaMeans_[k] = BetaAbsorptionModel::betaMean(inputs.durationMs, static_cast<Real>(t));
        // The stored sums start at index 0 and the member sums at student 1, hence the shift by
        // one.
        std::copy(sums[k].begin(), sums[k].end(), seriesSums_[k].begin() + 1);
    }
    AluminiumResult result = analyse(p.students, observer);
    // Reports the duration passed in, not the time the restore took.
    result.elapsedMs = elapsedMs;
    return result;
}

void AluminiumSeriesModel::countThickness(int thicknessMm, const AluminiumPlan& plan,
                                          std::int32_t n, std::int32_t durationMs,
                                          AluminiumObserver& observer) {
    const std::size_t k = thicknessIndex(thicknessMm);
    observer.yield();
    gammaMean_ = BetaAbsorptionModel::gammaMean(durationMs);
    betaMeans_[k] = BetaAbsorptionModel::betaMean(durationMs, static_cast<Real>(thicknessMm));
    // Draws the counts for the whole class at once; each thickness overwrites the previous one's,
    // so they must be summed before the next call.
    counts_.generate({betaMeans_[k], gammaMean_}, plan.total);
    observer.yield();

    // One running index over the class's counts: student s has the next n of them.
    std::vector<std::int32_t>& sums = seriesSums_[k];
    // Not reset between students: with n = 500, student 1 sums counts 1 to 500 and student 2
    // counts 501 to 1000. Slots beyond the class keep values of earlier runs, which the analysis
    // does not read.
    std::int32_t i = 1;
    for (std::int32_t s = 1; s <= plan.students; ++s) {
        std::int64_t sum = 0;
        for (std::int32_t j = 1; j <= n; ++j, ++i) {
            sum += counts_.summed(i);
            observer.yield();
        }
        observer.yield();
        // At most 10000 counts of 1000 s, some 18100 each: well within 32 bits.
        sums[static_cast<std::size_t>(s)] = checkedInt32(sum);
    }
}

AluminiumResult AluminiumSeriesModel::analyse(std::int32_t students,
                                              AluminiumObserver& observer) const {
    AluminiumResult result;
    std::array<Real, 3> sums{};
    const Real classSize = students;
    for (std::int32_t s = 1; s <= students; ++s) {
        const Real a = seriesMean(1, s);
        const Real b = seriesMean(2, s);
        const Real c = seriesMean(3, s);
        sums[0] += a;
        sums[1] += b;
        sums[2] += c;
        const std::optional<Order> order = orderOf(a, b, c);
        if (!order) {
            // A tied student enters no order but still counts in the means and in the class size,
            // so with one tie in a class of 4 the final shares add up to 0.75.
            ++result.ties;
            continue;
        }
        Real& count = result.counts[static_cast<std::size_t>(*order)];
        count += 1;
        // The share is taken of the whole class, not of the students handled so far, so it climbs
        // towards its final value as the loop advances.
        observer.onOrder(*order, count, count / classSize);
    }
    for (std::size_t k = 0; k < 3; ++k) result.meanOfMeans[k] = checkedDiv(sums[k], classSize);
    return result;
}

}  // namespace tavrel
