#pragma once

#include "sim/CountingSeries.h"
#include "sim/Real.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavrel {

/** What the aluminium series window reads from its controls when a run starts. */
struct AluminiumInputs {
    std::int32_t n = 5;               ///< counts per series, 2..10000
    std::int32_t durationMs = 10000;  ///< D, duration of one count, 500..1000000
    std::int32_t students = 10;       ///< nS, series of measurements (students), 1..100000
};

/** How long the class's practical would really last: T in five units. */
struct PracticalDuration {
    Real seconds = 0;  ///< T = n·nS·D·0.001
    Real minutes = 0;
    Real hours = 0;
    Real days = 0;
    Real years = 0;
};

/** What a run settles before its first count, for the window to show. */
struct AluminiumPlan {
    Real durationMinutes = 0;   ///< D / 60000
    std::int32_t students = 0;  ///< nS after the size limit
    std::int32_t total = 0;     ///< n·nS counts per thickness
    PracticalDuration practical;
    Real estimatedSeconds = 0;  ///< E, the announced computing time
};

/**
 * The six strict orders of a student's three means A (1 mm), B (2 mm), C (3 mm), in the
 * sequence they are tested.
 */
enum class Order : int { CBA = 0, CAB, BAC, BCA, ABC, ACB };
inline constexpr int kOrderCount = 6;

/** What one run found. */
struct AluminiumResult {
    std::array<Real, kOrderCount> counts{};  ///< students per order, by Order
    std::int32_t ties = 0;                   ///< students with two equal means: no order
    std::array<Real, 3> meanOfMeans{};       ///< at 1, 2, 3 mm: Σ series means / nS
    std::int64_t elapsedMs = 0;              ///< tick counter, start to end of the run
};

/** How a run hands its progress to the window. All calls happen inside run(). */
class AluminiumObserver {
public:
    virtual ~AluminiumObserver() = default;
    /** The run has read its start time: the window empties its result fields. */
    virtual void onStart() {}
    /** The settings as the run uses them, before the first count. */
    virtual void onPlan(const AluminiumPlan& /*plan*/) {}
    /** One more student saw `order`: its count so far and that count / nS. */
    virtual void onOrder(Order /*order*/, Real /*count*/, Real /*fraction*/) {}
    /** The interface may process events (after every count, and around each thickness). */
    virtual void yield() = 0;
};

/**
 * A class of nS students, each measuring the count rate behind 1, 2 and 3 mm of aluminium:
 * n counts of D ms per thickness, with the count law of the beta absorption experiment
 * (gamma background 18 /s, beta rays 302 /s × exp(−8 per mm × t), either mean raised to 1
 * below 2). Behind a millimetre almost every beta ray is stopped, so the three true rates
 * barely differ and the order of a student's three means is decided mostly by counting
 * fluctuations. The model tabulates how many students saw each of the six orders.
 *
 * The counts of one thickness for the whole class are drawn at once: one generator call
 * for the beta array and one for the gamma array, n·nS counts each; student s has the counts
 * (s−1)·n+1 .. s·n. The series sums (whence the means) live as long as the program (one
 * instance, ProgramWide) and each run overwrites them; restore() puts back those of a run
 * the session kept, without drawing a count.
 */
class AluminiumSeriesModel {
public:
    /** Last position of the two count arrays. */
    static constexpr std::int32_t kLastCount = 1000002;
    /** From this many counts per thickness on, the class is made smaller. */
    static constexpr std::int64_t kCountLimit = 1000002;
    /** Last student whose series means can be kept. */
    static constexpr std::int32_t kLastStudent = 500000;

    AluminiumSeriesModel();

    /**
     * nS after the size limit: when n·nS would reach kCountLimit, Trunc(1000000 / n), so
     * that the class's counts fit the arrays.
     */
    static std::int32_t limitedStudents(std::int32_t n, std::int32_t students);
    /** T = total·D·0.001 s, then in minutes, hours, days and years (365 days). */
    static PracticalDuration practicalDuration(std::int32_t total, std::int32_t durationMs);
    /**
     * The announced computing time in s, E = 24·10^(0.7·log10(0.002·n))·10^(log10(0.001·nS))
     * + 2, an empirical fit of how long a run takes, with its two powers of ten as written.
     */
    static Real estimatedSeconds(std::int32_t n, std::int32_t students);
    /** What a run of these inputs settles before counting (size limit applied). */
    static AluminiumPlan plan(const AluminiumInputs& inputs);
    /** The strict order of the three means, or none when two of them are equal. */
    static std::optional<Order> orderOf(Real a, Real b, Real c);

    /**
     * "Départ": reads the tick counter, then the counting phase for 1, 2 and 3 mm and the
     * analysis of the orders, reporting to the observer as it goes. Throws FloatError:
     * RangeCheck for inputs below 1 or a class larger than kLastStudent.
     */
    AluminiumResult run(const AluminiumInputs& inputs, AluminiumObserver& observer);

    /**
     * Puts back a run of these inputs from its series sums (`sums[t − 1][s − 1]`: student s's
     * n counts at t mm added up, as run() formed them) and reports it to the observer as
     * run() did, from onStart to the orders: the same plan, series means and result, without
     * a count drawn. The count arrays are left as they are. `elapsedMs` is the run's own time.
     * Throws FloatError RangeCheck when an array does not hold one sum per student of the plan.
     */
    AluminiumResult restore(const AluminiumInputs& inputs,
                            const std::array<std::vector<std::int32_t>, 3>& sums,
                            std::int64_t elapsedMs, AluminiumObserver& observer);

    /** Series mean of student s (1..nS) at thickness t (1, 2 or 3 mm) of the last run. */
    Real seriesMean(int thicknessMm, std::int32_t s) const;
    /** The sum of the n counts of student s (1..nS) at thickness t of the last run (0 before). */
    std::int32_t seriesSum(int thicknessMm, std::int32_t s) const;
    /** Beta mean of one count used at thickness t (1..3 mm) by the last run (0 before). */
    std::int32_t betaMean(int thicknessMm) const;
    /** Gamma mean of one count used by the last run (0 before). */
    std::int32_t gammaMean() const { return gammaMean_; }
    /** The two count arrays, as the last thickness counted (3 mm) left them. */
    const CountingSeries& counts() const { return counts_; }

private:
    /** Counts and series means of one thickness, student after student. */
    void countThickness(int thicknessMm, const AluminiumPlan& plan, std::int32_t n,
                        std::int32_t durationMs, AluminiumObserver& observer);
    AluminiumResult analyse(std::int32_t students, AluminiumObserver& observer) const;
    static std::size_t thicknessIndex(int thicknessMm);

    CountingSeries counts_;
    /** Per thickness, each student's n counts added up (index s = 1..nS; 0 unused). */
    std::array<std::vector<std::int32_t>, 3> seriesSums_;
    std::int32_t countsPerSeries_ = 1;  ///< n of the last run: a mean is its sum / n
    std::array<std::int32_t, 3> betaMeans_{};
    std::int32_t gammaMean_ = 0;
};

}  // namespace tavrel
