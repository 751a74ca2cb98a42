// The distance model without a window: the inverse-square count law, the series per
// distance with very large counts, and the fit of the mean count against 1/d².
#include <QtTest>

#include <cmath>

#include "experiments/distance/DistanceModel.h"
#include "sim/FloatError.h"
#include "sim/UniformSource.h"

using namespace tavrel;
using Model = DistanceModel;

namespace {

void tickingClock(int millisecond) {
    UniformSource::instance().setClock([ms = millisecond]() mutable {
        return TimeOfDay{9, 41, 7, ms++ % 1000};
    });
}

struct Silent : CountingObserver {
    void yield() override {}
};

}  // namespace

class TestDistanceModel : public QObject {
    Q_OBJECT

private slots:
    void init() { tickingClock(321); }
    void cleanup() { UniformSource::instance().setClock({}); }

    // m = Round(h q q), h = 0.32 D, q = 0.03 / d.
    void countLaw_data() {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("expected");
        const int defaults[5] = {320, 159, 80, 40, 20};
        for (int k = 0; k < 5; ++k) QTest::addRow("1 s, slot %d", k) << 1000 << k << defaults[k];
        QTest::addRow("1.025 s at 3 cm") << 1025 << 0 << 328;
        QTest::addRow("50 ms at 12 cm") << 50 << 4 << 1;
        QTest::addRow("1000 s at 3 cm") << 1000000 << 0 << 320000;
    }
    void countLaw() {
        QFETCH(int, duration);
        QFETCH(int, slot);
        QFETCH(int, expected);
        QCOMPARE(Model::expectedCount(duration, Model::distanceM(slot)), expected);
    }

    // Counts far above 46340 are squared without overflow: a long series at 3 cm has the
    // deviation of its Poisson law, √320000 ≈ 566, within sampling error.
    void largeCountsAtThreeCentimetres() {
        Model model;
        Silent observer;
        const SeriesStatistics s = model.measure(0, {400, 1000000}, observer);
        QVERIFY(std::abs(double(s.mean) - 320000) < 5 * 566 / std::sqrt(400.0));
        QVERIFY2(std::abs(double(s.deviation) / 566 - 1) < 0.15,
                 qPrintable(QString::number(double(s.deviation))));
        QVERIFY(std::abs(double(s.theoreticalDeviation) - std::sqrt(double(s.mean))) < 1e-6);
    }

    // 50 ms at 12 cm: expected count 1; a series of zero counts is stored but not measured.
    void zeroMeanIsNotMeasured() {
        Model model;
        model.store(4, 0, 0.00001L);
        model.store(0, 16, 4);
        QCOMPARE(model.measuredCount(), 1);
    }

    // Two points: r² = 1; the fitted line through the origin ends at (0, 0).
    void fitOfTwoPoints() {
        Model model;
        model.store(0, 320, 18);
        model.store(4, 20, 4.5L);
        model.regression();
        QVERIFY(std::abs(double(model.fit().r2) - 1) < 1e-9);
        const InverseSquareTrace t = model.trace();
        QCOMPARE(t.points.size(), std::size_t(2));
        QVERIFY(std::abs(double(t.points[0].x) - 1 / 0.0009) < 1e-9);
        QCOMPARE(t.line.size(), std::size_t(3));
        QCOMPARE(double(t.line[2].x), 0.0);
        QCOMPARE(double(t.line[2].mean), 0.0);
        QCOMPARE(double(t.line[1].mean), double(model.fit().pente * t.points[1].x));
    }

    // The law itself at all five: pente = 320 × 0.03², r² and d equal to 1.
    void fitOfTheLaw() {
        Model model;
        for (int k = 0; k < 5; ++k) {
            const Real d = Model::distanceM(k);
            model.store(k, 320 * 0.0009L / (d * d), 1);
        }
        model.regression();
        QVERIFY(std::abs(double(model.fit().pente) - 0.288) < 1e-12);
        QVERIFY(std::abs(double(model.fit().r2) - 1) < 1e-9);
        QVERIFY(std::abs(double(model.fit().d) - 1) < 1e-9);
    }

    // All means equal: the fit fails, the last good one stays.
    void failingFitKeepsThePreviousOne() {
        Model model;
        model.store(0, 320, 18);
        model.store(4, 20, 4.5L);
        model.regression();
        const Real pente = model.fit().pente;
        model.store(4, 320, 18);
        QVERIFY_THROWS_EXCEPTION(FloatError, model.regression());
        QCOMPARE(double(model.fit().pente), double(pente));
    }
};

QTEST_APPLESS_MAIN(TestDistanceModel)
#include "tst_distancemodel.moc"
