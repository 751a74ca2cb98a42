#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tavrel {

/** What the population window reads from its three spin fields when a run starts. */
struct PopulationInputs {
    std::int32_t gridSize = 40;             ///< n, 10..100: the grid holds n × n nuclei
    std::int32_t probabilityPerMille = 23;  ///< k, 1..1000: p = k × 0.001 per step
    std::int32_t steps = 100;               ///< D, 10..1000 steps of Δt
};

/**
 * How a run reports what happens on the grid, in this order: onStart, onPresent for every
 * position, onInitialPoint, then for each step the onDecay calls of that step followed by
 * onStepEnd, and last onElapsed. Every call happens on the caller's thread inside
 * PopulationModel::run(); onStepEnd is the point where the interface gets control back.
 */
class PopulationObserver {
public:
    virtual ~PopulationObserver() = default;
    /** Before any position is reported: N0 = n² and the probability per step. */
    virtual void onStart(std::int32_t n0, double p) = 0;
    /** The nucleus at (a, b) is present at the start (a = 1..n outer, b = 1..n inner). */
    virtual void onPresent(std::int32_t a, std::int32_t b) = 0;
    /** The curve's first point (0, N0), after every position was reported. */
    virtual void onInitialPoint(std::int32_t t, std::int32_t n) = 0;
    /** The nucleus at (a, b) decays during the current step, in sweep order. */
    virtual void onDecay(std::int32_t a, std::int32_t b) = 0;
    /** Step t has swept the whole grid: N nuclei are left. The interface may process events. */
    virtual void onStepEnd(std::int32_t t, std::int32_t n) = 0;
    /** Wall-clock duration of the steps, in ms of the tick counter. */
    virtual void onElapsed(std::int64_t ms) = 0;
};

/**
 * A square grid of identical radioactive nuclei, each of which decays with the same
 * probability p during every time step Δt. At each step every nucleus still present gets
 * one uniform draw r: it decays when r < p. The number of decays in a step is therefore
 * binomial, N(t−1) trials of probability p, and N(t) falls on average as N0 (1 − p)^t, the
 * exponential law the students see on the curve.
 *
 * The grid keeps the state of the last run until the next run starts from a full grid.
 */
class PopulationModel {
public:
    /** The presence grid holds positions 0..200 in each direction; a run uses 1..n. */
    static constexpr std::int32_t kGridLastPosition = 200;

    PopulationModel();

    /** The probability per step of k per mille, as the run compares the draws with it. */
    static double probabilityFor(std::int32_t perMille);

    /**
     * One run: re-seeds the shared uniform source from the clock, fills the grid, then makes
     * all D steps (also those after N has reached 0), reporting to `observer` as it goes.
     */
    void run(const PopulationInputs& inputs, PopulationObserver& observer);

    /**
     * Puts back the grid a run of an n × n grid left after `steps` steps, from the places of
     * its decays (`a[i]`, `b[i]`: the i-th nucleus to decay), without a draw. Throws FloatError
     * RangeCheck for a place outside 1..n, a nucleus that decays twice, or arrays of unequal
     * lengths.
     */
    void restore(std::int32_t gridSize, std::int32_t steps, std::span<const std::int32_t> a,
                 std::span<const std::int32_t> b);

    /** 1 when the nucleus at (a, b) is present, 0 when it decayed (or lies outside 1..n). */
    std::int32_t flag(std::int32_t a, std::int32_t b) const { return flags_[index(a, b)]; }
    /** Nuclei present after the last step made. */
    std::int32_t present() const { return n_; }
    /** Step reached by the last run (0 before its first step). */
    std::int32_t step() const { return t_; }

private:
    static std::size_t index(std::int32_t a, std::int32_t b) {
        return static_cast<std::size_t>(a) * (kGridLastPosition + 1) + static_cast<std::size_t>(b);
    }

    std::vector<std::int32_t> flags_;
    std::int32_t n_ = 0;
    std::int32_t t_ = 0;
};

}  // namespace tavrel
