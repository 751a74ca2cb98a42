// The time-interval model without any window: the two generators, the analysis of a run
// (summary, histogram, survival fractions, the two logarithmic fits) and the re-analysis of
// the stored intervals. The uniform source's clock is pinned so that every run of this test
// draws the same intervals.

#include "experiments/interval/IntervalModel.h"
#include "sim/FloatError.h"
#include "sim/UniformSource.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>

using tavrel::IntervalDistribution;
using tavrel::IntervalInputs;
using tavrel::IntervalModel;
using tavrel::Real;

namespace {

void pinClock(int millisecond) {
    tavrel::UniformSource::instance().setClock([millisecond] {
        return tavrel::TimeOfDay{10, 15, 30, millisecond};
    });
}

IntervalInputs inputs(int n, int tr, int distance,
                      IntervalDistribution distribution = IntervalDistribution::Theoretical) {
    IntervalInputs in;
    in.intervalCount = n;
    in.classWidthUs = tr;
    in.distanceIndex = distance;
    in.distribution = distribution;
    return in;
}

/** Least squares of y on x from scratch: the slope and r². */
std::pair<Real, Real> directFit(const std::vector<Real>& x, const std::vector<Real>& y) {
    const Real n = x.size();
    Real mx = 0, my = 0;
    for (std::size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
    mx /= n, my /= n;
    Real sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return {sxy / sxx, sxy * sxy / (sxx * syy)};
}

}  // namespace

class TestIntervalModel : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { tavrel::UniformSource::instance().setClock({}); }

    void rateLaw_data() {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("rate");
        QTest::addRow("3 cm") << 0 << 320;
        QTest::addRow("4.25 cm") << 1 << 160;
        QTest::addRow("6 cm") << 2 << 80;
        QTest::addRow("8.5 cm") << 3 << 40;
        QTest::addRow("12 cm") << 4 << 20;
    }
    void rateLaw() {
        QFETCH(int, distance);
        QFETCH(int, rate);
        QCOMPARE(IntervalModel::rateFor(distance), rate);
    }

    // Each waiting time is Round(−ln U / (A·10⁻⁶)) of the next uniform value after the
    // re-seed from the clock; out[0] and the positions after count stay as they were.
    void theoreticalDrawFollowsTheSource() {
        pinClock(417);
        std::vector<std::int32_t> out(12, -7);
        tavrel::generateTheoreticalIntervals(40, 10, out);
        std::uint32_t state = tavrel::seedFromTimeOfDay({10, 15, 30, 417});
        for (int i = 1; i <= 10; ++i) {
            state = tavrel::UniformSource::step(state);
            const Real u = static_cast<Real>(state) / 4294967296.0L;
            QCOMPARE(out[i], static_cast<std::int32_t>(tavrel::Round(-std::log(u) / (40 * 1e-6L))));
        }
        QCOMPARE(out[0], -7);
        QCOMPARE(out[11], -7);
        // The same clock gives the same drawing; another millisecond another one.
        std::vector<std::int32_t> again(12, -7), other(12, -7);
        tavrel::generateTheoreticalIntervals(40, 10, again);
        pinClock(418);
        tavrel::generateTheoreticalIntervals(40, 10, other);
        QVERIFY(again == out);
        QVERIFY(other != out);

        std::vector<std::int32_t> shortStore(5, 0);
        QVERIFY_THROWS_EXCEPTION(tavrel::FloatError,
                                 tavrel::generateTheoreticalIntervals(40, 5, shortStore));
    }

    // A uniform value of exactly 0 has no logarithm: it is drawn again, by both generators.
    // The seed of 15:24:01.993 meets one at the 39th draw, well inside a run of 100.
    void zeroUniformValueIsDrawnAgain_data() {
        QTest::addColumn<bool>("counter");
        QTest::addRow("theoretical") << false;
        QTest::addRow("counter") << true;
    }
    void zeroUniformValueIsDrawnAgain() {
        QFETCH(bool, counter);
        const tavrel::TimeOfDay meetsZero{15, 24, 1, 993};
        std::uint32_t state = tavrel::seedFromTimeOfDay(meetsZero);
        for (int draw = 1; draw <= 39; ++draw) state = tavrel::UniformSource::step(state);
        QCOMPARE(state, 0u);  // the fixture still shows the case

        tavrel::UniformSource::instance().setClock([meetsZero] { return meetsZero; });
        std::vector<std::int32_t> out(101, -1);
        if (counter)
            tavrel::generateCounterIntervals(320, 100, out);
        else
            tavrel::generateTheoreticalIntervals(320, 100, out);
        for (int i = 1; i <= 100; ++i)
            QVERIFY2(out[i] >= (counter ? 100 : 0), qPrintable(QString::number(i)));
    }

    // Both generators at every rate: the mean within five standard errors of its law
    // (10⁶/A, and 100 + 10⁶/A for the counter: the exponential law has no memory, so what
    // lies beyond the dead time is the same law shifted by it); the counter never gives
    // less than 100 µs, while the ideal law does give such intervals at high rates.
    void generatorLaws_data() {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("millisecond");
        for (int rate : {320, 160, 80, 40, 20})
            for (int ms : {5, 606}) QTest::addRow("A = %d, seed ms %d", rate, ms) << rate << ms;
    }
    void generatorLaws() {
        QFETCH(int, rate);
        QFETCH(int, millisecond);
        constexpr int n = 20000;
        std::vector<std::int32_t> ideal(n + 1), counter(n + 1);
        pinClock(millisecond);
        tavrel::generateTheoreticalIntervals(rate, n, ideal);
        tavrel::generateCounterIntervals(rate, n, counter);
        const Real mean = 1e6L / rate;
        const Real standardError = mean / std::sqrt(Real(n));
        const auto meanOf = [](const std::vector<std::int32_t>& v) {
            return std::accumulate(v.begin() + 1, v.end(), Real(0)) / (v.size() - 1);
        };
        QVERIFY2(std::fabs(meanOf(ideal) - mean) < 5 * standardError,
                 qPrintable(QString::number(double(meanOf(ideal)))));
        QVERIFY(std::fabs(meanOf(counter) - (mean + tavrel::kDeadTimeUs)) < 5 * standardError);
        QVERIFY(*std::min_element(counter.begin() + 1, counter.end()) >= tavrel::kDeadTimeUs);
        QVERIFY(*std::min_element(ideal.begin() + 1, ideal.end()) >= 0);
        // At 320/s about 3 % of the ideal intervals are shorter than the dead time.
        const auto shortOnes =
            std::count_if(ideal.begin() + 1, ideal.end(), [](int t) { return t < 100; });
        if (rate == 320) QVERIFY(shortOnes > n / 50 && shortOnes < n / 20);
    }

    // The analysis of a run: the summary and the histogram are those of the drawn
    // intervals, S[k] is the fraction of at least k·tr, the chart points follow from them,
    // and both slopes × 1000 estimate −A.
    void analysis_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tr");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("distribution");
        QTest::addColumn<int>("millisecond");
        // Tolerances of the slopes × 1000 around −A: five times their spread over 300 seeds.
        QTest::addColumn<double>("histogramTolerance");
        QTest::addColumn<double>("survivalTolerance");
        QTest::addRow("8.5 cm, N 4000, tr 100") << 4000 << 100 << 3 << 0 << 11 << 20.0 << 4.5;
        QTest::addRow("8.5 cm, N 4000, tr 100, other seed")
            << 4000 << 100 << 3 << 0 << 512 << 20.0 << 4.5;
        QTest::addRow("3 cm, N 64000, tr 25") << 64000 << 25 << 0 << 0 << 77 << 30.0 << 9.0;
        QTest::addRow("6 cm, counter, tr 100") << 4000 << 100 << 2 << 1 << 3 << 35.0 << 9.0;
        QTest::addRow("12 cm, N 100, tr 1000") << 100 << 1000 << 4 << 0 << 9 << 65.0 << 15.0;
        QTest::addRow("4.25 cm, counter, tr 25") << 10000 << 25 << 1 << 1 << 140 << 42.0 << 12.0;
    }
    void analysis() {
        QFETCH(int, n);
        QFETCH(int, tr);
        QFETCH(int, distance);
        QFETCH(int, distribution);
        QFETCH(int, millisecond);
        QFETCH(double, histogramTolerance);
        QFETCH(double, survivalTolerance);
        pinClock(millisecond);
        IntervalModel model;
        model.start(inputs(n, tr, distance, IntervalDistribution(distribution)));
        model.fitHistogram();
        model.fitSurvival();
        const int rate = IntervalModel::rateFor(distance);
        QCOMPARE(model.rate(), rate);
        QCOMPARE(model.drawnCount(), n);

        const auto& t = model.intervals();
        const auto first = t.begin() + 1, last = t.begin() + 1 + n;
        const auto s = model.summary();
        QCOMPARE(s.count, n);
        QCOMPARE(s.min, *std::min_element(first, last));
        QCOMPARE(s.max, *std::max_element(first, last));
        QCOMPARE(s.sum, std::accumulate(first, last, std::int64_t{0}));
        QCOMPARE(s.mean, Real(s.sum) / n);
        QCOMPARE(model.measuredRate(), 1e6L / s.mean);
        QVERIFY(std::equal(first, last, model.analysedCopy().begin() + 1));

        // Histogram and survival against a direct classification.
        std::vector<int> h(model.histogram().classCount(), 0);
        for (auto it = first; it != last; ++it) ++h[*it / tr];
        for (int e = 0; e < model.histogram().classCount(); ++e)
            QCOMPARE(model.histogram()[e], h[e]);
        const int nfit = model.fitClassCount();
        QCOMPARE(nfit, static_cast<int>(tavrel::Round(s.mean / tr)));
        QCOMPARE(model.lastShownClass(), static_cast<int>(tavrel::Round(Real(s.max) / tr)));
        QCOMPARE(model.survival()[0], 1.0);
        for (int k : {1, nfit / 2, nfit, model.lastShownClass()}) {
            const auto atLeast = std::count_if(first, last, [&](int v) { return v >= k * tr; });
            QCOMPARE(model.survival()[k], double(Real(atLeast) / n));
        }

        // The chart points.
        const auto list = model.intervalList();
        QCOMPARE(int(list.size()), n);
        QCOMPARE(list.back().x, double(n));
        QCOMPARE(list.back().y, double(t[n]));
        const auto histogram = model.histogramPoints();
        QCOMPARE(int(histogram.size()), model.lastShownClass() + 1);
        QCOMPARE(histogram[1].x, tr / 1000.0);
        const auto logH = model.logHistogramPoints();
        QCOMPARE(int(logH.size()),
                 int(std::count_if(h.begin(), h.begin() + nfit + 1, [](int v) { return v > 0; })));
        const auto logS = model.logSurvivalPoints();
        QCOMPARE(int(logS.size()), nfit + 1);
        QCOMPARE(logS[nfit].y, double(std::log(Real(model.survival()[nfit]))));

        // The fits against a direct least-squares computation over the same points: class 0
        // never enters the histogram fit, nor do empty classes.
        std::vector<Real> hx, hy, sx, sy;
        for (int i = 1; i <= nfit; ++i) {
            if (h[i] > 0) hx.push_back(Real(i) * tr / 1000), hy.push_back(std::log(Real(h[i])));
            sx.push_back(Real(i) * tr / 1000), sy.push_back(std::log(Real(model.survival()[i])));
        }
        const auto [hSlope, hR2] = directFit(hx, hy);
        const auto [sSlope, sR2] = directFit(sx, sy);
        const auto& hf = model.histogramFit();
        const auto& sf = model.survivalFit();
        QVERIFY(std::fabs(hf.penteX - hSlope) < 1e-9 * std::fabs(hSlope));
        QVERIFY(std::fabs(hf.r2 - hR2) < 1e-9);
        QVERIFY(std::fabs(sf.penteX - sSlope) < 1e-9 * std::fabs(sSlope));
        QVERIFY(std::fabs(sf.r2 - sR2) < 1e-9);

        // Slopes in ms⁻¹: × 1000 they estimate −A. The survival curve sums all later
        // classes and is far steadier than the histogram, whose top classes hold few counts.
        const Real histogramSlope = hf.penteX * 1000, survivalSlope = sf.penteX * 1000;
        QVERIFY2(std::fabs(histogramSlope + rate) < histogramTolerance,
                 qPrintable(QString::number(double(histogramSlope))));
        QVERIFY2(std::fabs(survivalSlope + rate) < survivalTolerance,
                 qPrintable(QString::number(double(survivalSlope))));
        QVERIFY(sf.r2 > 0.9L && sf.r2 <= 1);

        // The fitted lines at the class starts 0..nfit.
        const auto line = model.fittedLine(sf);
        QCOMPARE(int(line.size()), nfit + 1);
        QCOMPARE(line[0].y, double(sf.ordX));
        QVERIFY(std::fabs(line[nfit].y - double(nfit * sf.penteX * tr / 1000 + sf.ordX)) < 1e-12);
    }

    // tr = 25 at 3 cm: the mean is near 3125 µs, nfit near 125, and S[nfit] near e^(−1)
    // since the fitted classes reach the mean interval.
    void fitClassesReachTheMean() {
        pinClock(250);
        IntervalModel model;
        model.start(inputs(64000, 25, 0));
        QVERIFY2(model.fitClassCount() >= 122 && model.fitClassCount() <= 128,
                 qPrintable(QString::number(model.fitClassCount())));
        QVERIFY(std::fabs(model.survival()[model.fitClassCount()] - std::exp(-1.0)) < 0.02);
    }

    // The counter leaves class 0 empty at tr = 100: the logarithmic histogram starts at
    // class 1 (0.1 ms), and the fit is the same as without class 0 anyway.
    void counterLeavesClassZeroEmpty() {
        pinClock(31);
        IntervalModel model;
        model.start(inputs(4000, 100, 0, IntervalDistribution::Counter));
        QCOMPARE(model.histogram()[0], 0);
        QVERIFY(model.histogram()[1] > 0);
        QCOMPARE(model.logHistogramPoints().front().x, 0.1);
        QCOMPARE(model.histogramPoints().front().y, 0.0);
        QVERIFY(model.summary().min >= 100);
    }

    // 64000 intervals at 12 cm sum to about 3.2·10⁹ µs, beyond 32 bits: the run completes
    // with the true sum and mean.
    void largeSumAt12cm() {
        pinClock(808);
        IntervalModel model;
        model.start(inputs(64000, 25, 4));
        const auto& t = model.intervals();
        const std::int64_t sum = std::accumulate(t.begin() + 1, t.begin() + 64001, std::int64_t{0});
        QVERIFY(sum > std::int64_t{1} << 31);
        QCOMPARE(model.summary().sum, sum);
        QVERIFY(std::fabs(model.summary().mean - 50000) < 5 * 50000 / std::sqrt(64000.0L));
        model.fitHistogram();
        model.fitSurvival();
        QVERIFY(std::fabs(model.survivalFit().penteX * 1000 + 20) < 2);
    }

    // The reuse flag analyses the stored drawing again: with a new tr the same intervals
    // give a new histogram and new fits; N above the drawing analyses the drawing only
    // (never what an older, longer drawing left beyond it), N below it its first N.
    void reanalysis() {
        pinClock(600);
        IntervalModel model;
        model.start(inputs(8000, 100, 3));  // an older, longer drawing
        pinClock(601);
        model.start(inputs(4000, 100, 3));
        model.fitHistogram();
        model.fitSurvival();
        const auto drawing = model.intervals();
        const auto summary = model.summary();
        const auto histogramFit = model.histogramFit();
        const auto survivalFit = model.survivalFit();
        const auto list = model.intervalList();
        const int h1 = model.histogram()[1];

        model.setReuse(true);
        pinClock(602);
        model.start(inputs(4000, 50, 3));
        model.fitHistogram();
        model.fitSurvival();
        QVERIFY(model.intervals() == drawing);
        QCOMPARE(model.drawnCount(), 4000);
        QCOMPARE(model.summary().sum, summary.sum);
        QCOMPARE(model.summary().max, summary.max);
        QCOMPARE(model.classWidthUs(), 50);
        QVERIFY(model.intervalList().size() == list.size());
        QVERIFY(std::equal(list.begin(), list.end(), model.intervalList().begin(),
                           [](auto a, auto b) { return a.x == b.x && a.y == b.y; }));
        QCOMPARE(model.histogram()[2] + model.histogram()[3], h1);
        QVERIFY(model.fitClassCount() > 400);
        QVERIFY(model.histogramFit().penteX != histogramFit.penteX);
        QVERIFY(model.survivalFit().penteX != survivalFit.penteX);

        model.start(inputs(6000, 100, 3));
        QCOMPARE(model.summary().count, 4000);
        QCOMPARE(model.summary().sum, summary.sum);
        QCOMPARE(model.histogram()[1], h1);

        model.start(inputs(1000, 100, 3));
        QCOMPARE(model.summary().count, 1000);
        QCOMPARE(model.summary().sum,
                 std::accumulate(drawing.begin() + 1, drawing.begin() + 1001, std::int64_t{0}));
        QCOMPARE(model.drawnCount(), 4000);

        // Without the flag a run draws again.
        model.setReuse(false);
        model.start(inputs(4000, 100, 3));
        QVERIFY(model.intervals() != drawing);
    }

    // A drawing put back into another model is analysed as it was: the same summary, the same
    // fits to the last bit; intervals no generator can give change nothing.
    void restoredDrawing_data() {
        QTest::addColumn<std::vector<std::int32_t>>("intervals");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("as drawn") << std::vector<std::int32_t>{} << true;
        QTest::addRow("none") << std::vector<std::int32_t>{-1} << false;
        QTest::addRow("a negative interval") << std::vector<std::int32_t>{300, -1} << false;
        QTest::addRow("beyond the classes at 25 us")
            << std::vector<std::int32_t>{300, 25 * IntervalModel::kHistogramClasses} << false;
        QTest::addRow("more than the store holds")
            << std::vector<std::int32_t>(IntervalModel::kIntervalsLastPosition + 1, 300) << false;
    }
    void restoredDrawing() {
        QFETCH(std::vector<std::int32_t>, intervals);
        QFETCH(bool, accepted);
        pinClock(610);
        IntervalModel drawn;
        drawn.start(inputs(3000, 100, 3, IntervalDistribution::Counter));
        drawn.fitHistogram();
        drawn.fitSurvival();
        if (accepted)
            intervals.assign(drawn.intervals().begin() + 1, drawn.intervals().begin() + 3001);
        if (intervals == std::vector<std::int32_t>{-1}) intervals.clear();

        IntervalModel restored;
        pinClock(611);
        restored.start(inputs(500, 100, 0));  // what it held before
        const auto before = restored.intervals();
        bool thrown = false;
        try {
            restored.restoreDrawing(intervals);
        } catch (const tavrel::FloatError& e) {
            thrown = e.kind() == tavrel::FloatError::Kind::RangeCheck;
        }
        QCOMPARE(thrown, !accepted);
        if (!accepted) {
            QVERIFY(restored.intervals() == before);
            QCOMPARE(restored.drawnCount(), 500);
            return;
        }
        QCOMPARE(restored.drawnCount(), 3000);
        restored.setReuse(true);
        restored.start(inputs(3000, 100, 3));
        restored.fitHistogram();
        restored.fitSurvival();
        QCOMPARE(restored.summary().sum, drawn.summary().sum);
        QVERIFY(restored.summary().mean == drawn.summary().mean);
        for (const auto& [r, d] : {std::pair{restored.histogramFit(), drawn.histogramFit()},
                                   std::pair{restored.survivalFit(), drawn.survivalFit()}})
            QVERIFY(r.penteX == d.penteX && r.ordX == d.ordX && r.r2 == d.r2);
    }

    // Analysing again before anything has been drawn is refused with a message of its own,
    // and leaves the model as it was.
    void reanalysisBeforeAnyDrawing() {
        IntervalModel model;
        model.setReuse(true);
        try {
            model.start(inputs(4000, 100, 3));
            QFAIL("no error");
        } catch (const tavrel::NothingToAnalyse& error) {
            QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("Aucun intervalle")));
        }
        QCOMPARE(model.summary().count, 0);
        QCOMPARE(model.drawnCount(), 0);
        QCOMPARE(model.rate(), 0);
    }
};

QTEST_APPLESS_MAIN(TestIntervalModel)
#include "tst_intervalmodel.moc"
