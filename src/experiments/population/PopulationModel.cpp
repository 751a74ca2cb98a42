#include "experiments/population/PopulationModel.h"

#include "sim/FloatError.h"
#include "sim/Real.h"
#include "sim/TickClock.h"
#include "sim/UniformSource.h"

#include <algorithm>

namespace tavrel {

namespace {

/** 2⁻³²: a state of the uniform source over 2³² is its value in [0, 1), exact in a double. */
constexpr double kUnitPerState = 0x1p-32;

}  // namespace

PopulationModel::PopulationModel()
    : flags_(static_cast<std::size_t>(kGridLastPosition + 1) * (kGridLastPosition + 1), 0) {}

double PopulationModel::probabilityFor(std::int32_t perMille) {
    // k × 0.001 is formed in extended precision and kept as a double: the draws are
    // compared with that double value.
    return static_cast<double>(static_cast<Real>(perMille) * 0.001L);
}

void PopulationModel::run(const PopulationInputs& inputs, PopulationObserver& observer) {
    const std::int32_t size = std::clamp(inputs.gridSize, 1, kGridLastPosition);
    const std::int32_t steps = inputs.steps;
    UniformSource& source = UniformSource::instance();
    source.reseedFromClock();  // once per run: two runs never repeat the same draws

    const std::int32_t n0 = size * size;
    const double p = probabilityFor(inputs.probabilityPerMille);
    n_ = n0;
    t_ = 0;
    std::fill(flags_.begin(), flags_.end(), 0);
    for (std::int32_t a = 1; a <= size; ++a)
        for (std::int32_t b = 1; b <= size; ++b) flags_[index(a, b)] = 1;

    observer.onStart(n0, p);
    for (std::int32_t a = 1; a <= size; ++a)
        for (std::int32_t b = 1; b <= size; ++b) observer.onPresent(a, b);
    observer.onInitialPoint(0, n0);

    const std::int64_t t0 = tickCountMs();
    for (std::int32_t t = 1; t <= steps; ++t) {
        // The sweep steps the shared source's generator on a local copy of its state, the
        // same sequence as UniformSource::next() at a fraction of the cost; the state is
        // handed back before the interface gets control.
        std::uint32_t state = source.seed();
        for (std::int32_t a = 1; a <= size; ++a) {
            std::int32_t* row = &flags_[index(a, 0)];
            for (std::int32_t b = 1; b <= size; ++b) {
                if (row[b] == 0) continue;  // a decayed nucleus draws nothing
                state = UniformSource::step(state);
                const double r = static_cast<double>(state) * kUnitPerState;
                if (r < p) {
                    row[b] = 0;
                    --n_;
                    source.setSeed(state);
                    observer.onDecay(a, b);
                }
            }
        }
        source.setSeed(state);
        t_ = t;
        observer.onStepEnd(t, n_);
    }
    observer.onElapsed(tickCountMs() - t0);
}

void PopulationModel::restore(std::int32_t gridSize, std::int32_t steps,
                              std::span<const std::int32_t> a, std::span<const std::int32_t> b) {
    if (gridSize < 1 || gridSize > kGridLastPosition || a.size() != b.size())
        throw FloatError(FloatError::Kind::RangeCheck);
    std::fill(flags_.begin(), flags_.end(), 0);
    for (std::int32_t i = 1; i <= gridSize; ++i)
        for (std::int32_t j = 1; j <= gridSize; ++j) flags_[index(i, j)] = 1;
    n_ = gridSize * gridSize;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] < 1 || a[k] > gridSize || b[k] < 1 || b[k] > gridSize ||
            flags_[index(a[k], b[k])] == 0)
            throw FloatError(FloatError::Kind::RangeCheck);
        flags_[index(a[k], b[k])] = 0;
        --n_;
    }
    t_ = steps;
}

}  // namespace tavrel
