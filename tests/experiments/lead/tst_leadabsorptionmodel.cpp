// The gamma absorption model without a window: the count law, the predicted time, the series
// per thickness and its slot, and the fit of the attenuation plot.
#include <QtTest>

#include <cmath>

#include "experiments/lead/LeadAbsorptionModel.h"
#include "sim/FloatError.h"
#include "sim/UniformSource.h"

using namespace tavrel;
using Model = LeadAbsorptionModel;

namespace {

void tickingClock(int millisecond) {
    UniformSource::instance().setClock([ms = millisecond]() mutable {
        return TimeOfDay{9, 41, 7, ms++ % 1000};
    });
}

struct Recorder : CountingObserver {
    std::vector<std::int32_t> counts;
    void onCount(std::int32_t, std::int32_t c, Real) override { counts.push_back(c); }
    void yield() override {}
};

}  // namespace

class TestLeadAbsorptionModel : public QObject {
    Q_OBJECT

private slots:
    void init() { tickingClock(321); }
    void cleanup() { UniformSource::instance().setClock({}); }

    // m = Round(D × 0.5 × 0.04 × exp(−0.09 x)): 20 counts per second through the aluminium.
    void countLaw_data() {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("expected");
        const int defaults[5] = {200, 128, 81, 52, 33};
        for (int k = 0; k < 5; ++k)
            QTest::addRow("10 s, %d mm", 5 * k) << 10000 << k << defaults[k];
        QTest::addRow("0.5 s, 20 mm") << 500 << 4 << 2;
        QTest::addRow("1000 s, 0 mm") << 1000000 << 0 << 20000;
        QTest::addRow("D between multiples of 25") << 10010 << 0 << 200;
    }
    void countLaw() {
        QFETCH(int, duration);
        QFETCH(int, slot);
        QFETCH(int, expected);
        QCOMPARE(Model::expectedCount(duration, Model::thicknessMm(slot)), expected);
        Model model;
        QCOMPARE(model.bench().expectedCount(slot, duration), expected);
    }

    // (1.008 D + 13.7) N / 1000 s; the printed duration is D to the nearest 25 ms.
    void predictedTimeAndRoundedDuration() {
        QVERIFY(std::abs(double(SettingSeriesRun::predictedSeconds({5, 10000})) - 50.4685) < 1e-9);
        QCOMPARE(SettingSeriesRun::roundedDuration(10010), 10000);
        QCOMPARE(SettingSeriesRun::roundedDuration(10013), 10025);
        QCOMPARE(SettingSeriesRun::roundedDuration(512), 500);  // 20.48 → 20
    }

    // A series fills its slot with the mean and the population deviation of its own counts;
    // pressing the same thickness again replaces the slot; emptying keeps the thickness.
    void seriesFillsReplacesAndEmptiesASlot() {
        Model model;
        Recorder r;
        const SeriesStatistics s = model.measure(2, {50, 10000}, r);
        QCOMPARE(r.counts.size(), std::size_t(50));
        Real sum = 0, squares = 0;
        for (int c : r.counts) {
            sum += c;
            squares += Real(c) * c;
        }
        const Real mean = sum / 50;
        QCOMPARE(double(s.mean), double(mean));
        QVERIFY(std::abs(double(s.deviation - std::sqrt(squares / 50 - mean * mean))) < 1e-9);
        QCOMPARE(double(model.table().mean(2)), double(mean));
        QCOMPARE(double(model.table().setting(2)), 10.0);
        QVERIFY(std::abs(double(mean) - 81) < 4 * 9 / std::sqrt(50.0) + 1);
        QCOMPARE(model.bench().lastExpectedCount(), 81);
        QCOMPARE(model.bench().lastRoundedDuration(), 10000);

        Recorder again;
        model.measure(2, {5, 500}, again);
        QCOMPARE(model.bench().lastExpectedCount(), 4);
        QVERIFY(model.table().mean(2) < 20);
        QCOMPARE(model.bench().lastRoundedDuration(), 500);

        model.clearEntry(2);
        QVERIFY(!model.table().isMeasured(2));
        QCOMPARE(double(model.table().deviation(2)), 0.0);
        QCOMPARE(double(model.table().setting(2)), 10.0);
        model.resetEntries();
        QCOMPARE(double(model.table().setting(2)), 0.0);
    }

    // The plot needs 0 mm and another thickness, in any order of measurement.
    void canTrace() {
        Model model;
        QVERIFY(!model.canTrace());
        model.store(0, 200, 14);
        QVERIFY(!model.canTrace());
        model.store(4, 33, 5);
        QVERIFY(model.canTrace());
        model.clearEntry(0);
        QVERIFY(!model.canTrace());
    }

    // Two points lie on their line: r² = 1, slope Ln(m20/m0)/20; the bars go by rank.
    void fitOfTwoPoints() {
        Model model;
        model.store(0, 200, 14);
        model.store(4, 33, 6);
        model.regression();
        const RegressionResult& fit = model.fit();
        QVERIFY(std::abs(double(fit.penteX - std::log(33.0L / 200) / 20)) < 1e-12);
        QVERIFY(std::abs(double(fit.r2) - 1) < 1e-9);
        const AttenuationTrace t = model.trace();
        QCOMPARE(t.points.size(), std::size_t(2));
        QCOMPARE(double(t.points[0].halfWidth), double(2 * 14.0L / 200));
        QCOMPARE(double(t.points[1].halfWidth), double(14.0L / 200 + 6.0L / 33));
        QCOMPARE(t.bars[1].rank, 1);
        QCOMPARE(double(t.line[1].y), double(fit.pente * 20));
    }

    // The law itself, all five: slope −0.09 per mm, r² and d near 1; with 5 mm emptied the
    // other bars move up by one rank.
    void fitOfTheLawAndAnEmptiedSlot() {
        Model model;
        for (int k = 0; k < 5; ++k) {
            const Real m = 20000 * std::exp(-0.09L * 5 * k);
            model.store(k, m, std::sqrt(m));
        }
        model.regression();
        QVERIFY(std::abs(double(model.fit().penteX) + 0.09) < 1e-9);
        QVERIFY(std::abs(double(model.fit().r2) - 1) < 1e-9);
        QVERIFY(std::abs(double(model.fit().d) - 1) < 1e-9);
        model.clearEntry(1);
        const AttenuationTrace t = model.trace();
        QCOMPARE(t.bars.size(), std::size_t(4));
        QCOMPARE(t.bars[1].rank, 1);
        QCOMPARE(double(t.bars[1].x), 10.0);
    }

    // Every mean equal to N0: the fit fails and the last good fit is kept whole.
    void failingFitKeepsThePreviousOne() {
        Model model;
        model.store(0, 200, 14);
        model.store(4, 33, 6);
        model.regression();
        const RegressionResult before = model.fit();
        model.store(4, 200, 14);
        QVERIFY_THROWS_EXCEPTION(FloatError, model.regression());
        QCOMPARE(double(model.fit().penteX), double(before.penteX));
        QCOMPARE(double(model.fit().r2), double(before.r2));
        QCOMPARE(double(model.fit().pente), double(before.pente));
    }
};

QTEST_APPLESS_MAIN(TestLeadAbsorptionModel)
#include "tst_leadabsorptionmodel.moc"
