// The log-ratio points of an attenuation plot, their error half-widths and their bars by rank.
#include <QtTest>

#include <cmath>
#include <vector>

#include "sim/FloatError.h"
#include "sim/LogRatioPoints.h"

using namespace tavrel;
using Entry = ResultTable::Entry;

class TestLogRatioPoints : public QObject {
    Q_OBJECT

private slots:
    // y = Ln(m/N0), δⱼ = s₁/m₁ + sⱼ/mⱼ with the first entry's spread, so δ₁ = 2·s₁/m₁. N0 need
    // not be the first entry's mean.
    void pointsAndHalfWidths() {
        const std::vector<Entry> entries = {{0, 0, 3200, 64}, {3, 0.3L, 800, 20}, {12, 3, 100, 5}};
        const auto points = logRatioPoints(entries, 3200);
        QCOMPARE(points.size(), std::size_t(3));
        QCOMPARE(points[0].x, Real(0));
        QCOMPARE(points[0].y, Real(0));
        QCOMPARE(points[0].halfWidth, 2 * 64 / Real(3200));
        QCOMPARE(points[1].x, 0.3L);
        QCOMPARE(points[1].y, std::log(Real(800) / 3200));
        QCOMPARE(points[1].halfWidth, 64 / Real(3200) + 20 / Real(800));
        QCOMPARE(points[2].halfWidth, 64 / Real(3200) + 5 / Real(100));

        // A reference that is not point 1: the half-widths still start from point 1.
        const std::vector<Entry> withoutZero(entries.begin() + 1, entries.end());
        const auto shifted = logRatioPoints(withoutZero, 3200);
        QCOMPARE(shifted[0].y, std::log(Real(800) / 3200));
        QCOMPARE(shifted[0].halfWidth, 2 * 20 / Real(800));
        QCOMPARE(shifted[1].halfWidth, 20 / Real(800) + 5 / Real(100));

        QVERIFY(logRatioPoints({}, 3200).empty());
    }

    // The bar of the j-th point goes to the j-th series, whatever its setting.
    void barsByRank() {
        const std::vector<LogRatioPoint> points = {{0, 0, 0.04L}, {0.6L, -2, 0.1L}};
        const auto bars = errorBarsByRank(points);
        QCOMPARE(bars.size(), std::size_t(2));
        QCOMPARE(bars[1].rank, 1);
        QCOMPARE(bars[1].x, 0.6L);
        QCOMPARE(bars[1].lower, -2 - 0.1L);
        QCOMPARE(bars[1].centre, Real(-2));
        QCOMPARE(bars[1].upper, -2 + 0.1L);
        QCOMPARE(bars[0].rank, 0);
    }

    // Where the arithmetic has no value the points fail as the arithmetic does.
    void failures_data() {
        QTest::addColumn<double>("n0");
        QTest::addColumn<double>("firstMean");
        QTest::addColumn<int>("kind");
        QTest::addRow("N0 = 0") << 0.0 << 3200.0 << int(FloatError::Kind::DivisionByZero);
        QTest::addRow("negative N0")
            << -3200.0 << 3200.0 << int(FloatError::Kind::InvalidOperation);
        QTest::addRow("first mean 0") << 3200.0 << 0.0 << int(FloatError::Kind::InvalidOperation);
    }
    void failures() {
        QFETCH(double, n0);
        QFETCH(double, firstMean);
        QFETCH(int, kind);
        const std::vector<Entry> entries = {{0, 0, Real(firstMean), 0}, {1, 0.1L, 1357, 37}};
        try {
            logRatioPoints(entries, Real(n0));
            QFAIL("no failure");
        } catch (const FloatError& e) {
            QCOMPARE(int(e.kind()), kind);
        }
    }
};

QTEST_APPLESS_MAIN(TestLogRatioPoints)
#include "tst_logratiopoints.moc"
