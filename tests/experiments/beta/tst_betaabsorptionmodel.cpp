// The beta absorption model without a window: the count law, the series per thickness and
// its store, and the three analyses of the stored results.
#include <QtTest>

#include <cmath>
#include <vector>

#include "experiments/beta/BetaAbsorptionModel.h"
#include "sim/FloatError.h"
#include "sim/Regression.h"
#include "sim/UniformSource.h"

using namespace tavrel;
using Model = BetaAbsorptionModel;

namespace {

/** Moves on by a millisecond at every reading: every generator call gets a seed of its own. */
void tickingClock(int millisecond) {
    UniformSource::instance().setClock([ms = millisecond]() mutable {
        return TimeOfDay{9, 41, 7, ms++ % 1000};
    });
}

struct Silent : CountingObserver {
    int yields = 0;
    void yield() override { ++yields; }
};

const int kDefaultBeta[13] = {3020, 1357, 610, 274, 123, 55, 25, 11, 5, 2, 1, 1, 1};

/** Every slot measured with the means of the count law at the defaults, sd = √mean. */
void storeAllThirteen(Model& model) {
    for (int k = 0; k < 13; ++k) {
        const Real mean = kDefaultBeta[k] + 180 + (k == 12 ? 0.4L : 0.0L);
        model.store(k, mean, std::sqrt(mean));
    }
}

FloatError::Kind failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FloatError& e) {
        return e.kind();
    }
    return FloatError::Kind::IntegerOverflow;  // "no failure" stand-in, never expected here
}

}  // namespace

class TestBetaAbsorptionModel : public QObject {
    Q_OBJECT

private slots:
    void init() { tickingClock(321); }
    void cleanup() { UniformSource::instance().setClock({}); }

    // The count law: gamma 18 /s, beta 302 /s × exp(−8 t), each raised to 1 below 2; D is
    // used as read while the printed duration is D to the nearest 25 ms.
    void countLaw_data() {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("gamma");
        QTest::addColumn<QList<int>>("beta");
        QTest::addColumn<int>("rounded");
        QTest::addRow("defaults") << 10000 << 180
                                  << QList<int>(std::begin(kDefaultBeta), std::end(kDefaultBeta))
                                  << 10000;
        QTest::addRow("shortest") << 500 << 9
                                  << QList<int>{151, 68, 30, 14, 6, 3, 1, 1, 1, 1, 1, 1, 1} << 500;
        // 10013 ms: the means of 10013 ms exactly, the page shows 10025.
        QTest::addRow("between multiples of 25, up")
            << 10013 << 180 << QList<int>{3024, 1359, 611, 274, 123, 55, 25, 11, 5, 2, 1, 1, 1}
            << 10025;
        QTest::addRow("between multiples of 25, down")
            << 10012 << 180 << QList<int>{3024, 1359, 610, 274, 123, 55, 25, 11, 5, 2, 1, 1, 1}
            << 10000;
        QTest::addRow("longest") << 1000000 << 18000
                                 << QList<int>{302000, 135697, 60973, 27397, 12310, 5531, 2485,
                                               1117,   502,    225,   101,   1,     1}
                                 << 1000000;
    }
    void countLaw() {
        QFETCH(int, duration);
        QFETCH(int, gamma);
        QFETCH(QList<int>, beta);
        QFETCH(int, rounded);
        QCOMPARE(Model::gammaMean(duration), gamma);
        for (int k = 0; k < 13; ++k) {
            QCOMPARE(Model::betaMean(duration, Model::thicknessMm(k)), beta[k]);
        }
        QCOMPARE(tavrel::SettingSeriesRun::roundedDuration(duration), rounded);
    }

    // A series at slot k: n summed counts around mβ + mγ, stored with the thickness; the
    // deviation is that of the series itself.
    void measureStoresTheSeries_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("expectedMean");
        QTest::addRow("0 mm") << 0 << 3200;
        QTest::addRow("0.5 mm") << 5 << 235;
        QTest::addRow("1 mm") << 10 << 181;
        QTest::addRow("3 mm") << 12 << 181;
    }
    void measureStoresTheSeries() {
        QFETCH(int, k);
        QFETCH(int, expectedMean);
        Model model;
        Silent observer;
        const SeriesStatistics s = model.measure(k, {10000, 10000}, observer);
        QCOMPARE(observer.yields, 10001);
        QCOMPARE(model.table().setting(k), Model::thicknessMm(k));
        QCOMPARE(model.table().mean(k), s.mean);
        QCOMPARE(model.table().deviation(k), s.deviation);
        QCOMPARE(model.bench().lastRoundedDuration(), 10000);
        CountAccumulator expected;
        for (int i = 1; i <= 10000; ++i)
            expected.add(model.series().array(0)[i] + model.series().array(1)[i]);
        QCOMPARE(s.mean, expected.statistics().mean);
        QCOMPARE(s.deviation, expected.statistics().deviation);
        QVERIFY(std::fabs(s.mean - expectedMean) < 6 * std::sqrt(Real(expectedMean) / 10000));
        QVERIFY(std::fabs(s.deviation - std::sqrt(Real(expectedMean))) <
                0.05L * std::sqrt(Real(expectedMean)));
        QCOMPARE(model.table().measured(13).size(), std::size_t(1));
    }

    // Clearing keeps the thickness; a series that fails leaves its slot cleared; the reset of
    // an opening zeroes the thirteen slots and leaves the fit arrays.
    void clearFailAndReset() {
        Model model;
        Silent observer;
        model.measure(3, {5, 10000}, observer);
        model.clearEntry(3);
        QVERIFY(!model.table().isMeasured(3));
        QCOMPARE(model.table().setting(3), 0.3L);

        model.measure(3, {5, 10000}, observer);
        QCOMPARE(failureOf([&] {
                     model.measure(3, {0, 10000}, observer);
                 }),
                 FloatError::Kind::RangeCheck);
        QVERIFY(!model.table().isMeasured(3));

        storeAllThirteen(model);
        model.prepare();
        const auto regX = model.regX();
        model.resetEntries();
        QVERIFY(model.table().measured().empty());
        QVERIFY(model.regX() == regX);
        QVERIFY_THROWS_EXCEPTION(FloatError, model.clearEntry(13));
    }

    // The durations whose beta mean lies beyond the generator's old table run, and quickly.
    void longestDurationRuns() {
        Model model;
        Silent observer;
        const SeriesStatistics s = model.measure(0, {10000, 1000000}, observer);
        QVERIFY(std::fabs(s.mean - 320000) < 6 * std::sqrt(320000.0L / 10000));
    }

    // Only 0 mm: the point (0, 0), its bar ±2s/N, the smoothed point twice.
    void traceOfTheReferenceAlone() {
        Model model;
        model.store(0, 3200, 64);
        const BetaGammaTrace trace = model.traceBetaGamma();
        QCOMPARE(trace.points.size(), std::size_t(1));
        QCOMPARE(trace.points[0].y, Real(0));
        QCOMPARE(trace.bars.size(), std::size_t(1));
        QCOMPARE(trace.bars[0].lower, -2 * Real(64) / 3200);
        QCOMPARE(trace.bars[0].upper, 2 * Real(64) / 3200);
        QCOMPARE(trace.smoothed.size(), std::size_t(2));
        QCOMPARE(trace.smoothed[0].x, Real(0));
        QCOMPARE(trace.smoothed[1].y, Real(0));
    }

    // With 0.2 mm left out, the bars follow the rank and the smoothing interpolates between
    // the remaining neighbours, a third of the way to the point, clamped to its bar.
    void traceWithAThicknessLeftOut() {
        Model model;
        model.store(0, 3200, 64);
        model.store(1, 1600, 40);
        model.store(3, 1000, 30);
        model.store(4, 200, 0.2L);  // a bar too narrow for the smoothed value: clamped
        model.store(5, 150, 12);
        const BetaGammaTrace trace = model.traceBetaGamma();
        QCOMPARE(trace.bars.size(), std::size_t(5));
        QCOMPARE(trace.bars[2].rank, 2);
        QCOMPARE(trace.bars[2].x, 0.3L);
        const auto L = [](Real m) { return std::log(m / 3200); };
        const Real d1 = Real(64) / 3200;
        // x = 0.1 between 0 and 0.3.
        const Real i1 = (L(3200) * (0.3L - 0.1L) + L(1000) * (0.1L - 0)) / (0.3L - 0);
        Real s1 = i1 + (L(1600) - i1) * (1.0L / 3.0L);
        s1 = std::clamp(s1, L(1600) - (d1 + 40 / Real(1600)), L(1600) + (d1 + 40 / Real(1600)));
        QCOMPARE(trace.smoothed[1].x, 0.1L);
        QCOMPARE(trace.smoothed[1].y, s1);
        // x = 0.4 between 0.3 and 0.5: clamped to the top of its bar.
        const Real delta4 = d1 + 0.2L / 200;
        const Real i4 = (L(1000) * (0.5L - 0.4L) + L(150) * (0.4L - 0.3L)) / (0.5L - 0.3L);
        QVERIFY(i4 + (L(200) - i4) / 3 > L(200) + delta4);
        QCOMPARE(trace.smoothed[3].y, L(200) + delta4);
        QCOMPARE(trace.smoothed.back().y, L(150));
        QCOMPARE(trace.smoothed.size(), std::size_t(5));
    }

    // All thirteen with the means of the count law: the beta fit covers 0..0.6 mm, its slope
    // through the origin is close to the attenuation coefficient, the line reaches 0.7 mm.
    void betaFitOfAllThirteen() {
        Model model;
        storeAllThirteen(model);
        BetaOnlyTrace trace;
        model.traceBeta(trace);
        QCOMPARE(trace.points.size(), std::size_t(7));
        QCOMPARE(trace.points.back().x, 0.6L);
        QCOMPARE(trace.line.size(), std::size_t(8));
        QCOMPARE(trace.line.back().x, 0.7L);
        QVERIFY2(std::fabs(model.fit().pente + 8) < 0.2L,
                 qPrintable(QString::number(double(model.fit().pente))));
        QVERIFY(std::fabs(model.fit().penteX + 8) < 0.3L);
        QVERIFY(model.fit().r2 > 0.99L);
        QCOMPARE(trace.line.back().y, model.fit().pente * 0.7L);
        // The 0.6 mm point lies below the chart's −4.5.
        QVERIFY(trace.points.back().y < -4.5L);
    }

    // After a preparation of all thirteen, a later one of fewer points fits those points
    // alone, though the fit arrays still hold the earlier entries beyond them.
    void stalePointsStayOutOfTheFit() {
        Model model;
        storeAllThirteen(model);
        BetaOnlyTrace trace;
        model.traceBeta(trace);
        const RegressionResult all = model.fit();

        model.resetEntries();
        model.store(0, 3000, 55);
        model.store(1, 1500, 39);
        model.store(2, 800, 28);
        model.store(12, 200, 14);
        model.traceBeta(trace);
        QCOMPARE(model.regX()[5], 0.4L);  // left from the earlier preparation
        const std::vector<Real> x = {0, 0.1L, 0.2L};
        const std::vector<Real> y = {0, std::log(1300.0L / 2800), std::log(600.0L / 2800)};
        RegressionResult expected;
        fitStraightLine(x, y, R2Form::SlopeRatio, expected);
        QCOMPARE(model.fit().pente, expected.pente);
        QCOMPARE(model.fit().penteX, expected.penteX);
        QVERIFY(model.fit().pente != all.pente);
        QCOMPARE(trace.points.size(), std::size_t(3));  // 3 mm has no beta part left
        QCOMPARE(trace.line.size(), std::size_t(4));
        QCOMPARE(trace.line.back().x, Real(3));
    }

    // A beta-only mean at or below zero has no logarithm: left out of the points and the fit.
    void nonPositiveBetaMeanLeftOut() {
        Model model;
        storeAllThirteen(model);
        model.store(4, 150, 12);  // below the 3 mm background of 181.4
        BetaOnlyTrace trace;
        model.traceBeta(trace);
        QCOMPARE(trace.points.size(), std::size_t(6));
        for (const ChartPoint& p : trace.points) QVERIFY(p.x != 0.4L);
        QCOMPARE(model.regY()[5],
                 Real(150) - model.table().mean(12));  // kept as it is in the fit arrays
        QCOMPARE(trace.line.size(), std::size_t(8));
    }

    // 0 and 3 mm alone leave a single beta point, whose fit fails; the point stays for the
    // chart. A background at or above the 0 mm mean leaves no reference for the beta part.
    void betaFitFailures() {
        Model model;
        model.store(0, 3200, 57);
        model.store(12, 181, 13);
        BetaOnlyTrace trace;
        QCOMPARE(failureOf([&] { model.traceBeta(trace); }), FloatError::Kind::InvalidOperation);
        QCOMPARE(trace.points.size(), std::size_t(1));
        QCOMPARE(trace.points[0].y, Real(0));
        QVERIFY(trace.line.empty());

        model.store(0, 100, 10);
        model.store(1, 300, 17);
        model.store(12, 200, 14);
        QCOMPARE(failureOf([&] { model.traceBeta(trace); }), FloatError::Kind::InvalidOperation);
    }
};

QTEST_APPLESS_MAIN(TestBetaAbsorptionModel)
#include "tst_betaabsorptionmodel.moc"
