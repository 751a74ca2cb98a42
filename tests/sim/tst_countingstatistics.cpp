// Series statistics, the histogram range and the Poisson and Gauss reference curves.
#include <QtTest>
#include <cmath>
#include <functional>
#include <vector>

#include "sim/CountingStatistics.h"
#include "sim/FloatError.h"
#include "sim/Histogram.h"
#include "sim/PoissonGenerator.h"

using namespace tavrel;
using Kind = FloatError::Kind;

// Checks the moments of a count series, the histogram's occupied range and the Poisson and Gauss
// curves, using inputs small enough to work by hand or a second calculation of the same values.
// The slots come in pairs: a _data slot declares columns and rows, then Qt Test calls its partner
// once per row, and QFETCH reads the columns by name and type. Count vectors are registered as a
// metatype so that they can be such a column. The Poisson curve is compared with an unshortened
// evaluation kept here, and its range form with the whole curve. Tests share no state and need no
// order.
Q_DECLARE_METATYPE(std::vector<std::int32_t>)

namespace {

/** Every class of the Poisson reference evaluated by its formula, with no shortcut. */
std::vector<Real> poissonReferenceByFormula(Real mean, std::int32_t n) {
    std::vector<Real> curve(kClassCount);
    const Real pi = 4 * std::atan(1.0L);
    Real factorial = 1;
    // The product needs a Real with a wider exponent range than double, since 200! is about
    // 7.9e374. Class 0 skips the multiplication and keeps 0! = 1.
    for (std::int32_t k = 0; k <= 200; ++k) {
        if (k > 0) factorial = factorial * static_cast<Real>(k);
        // The results are compared with != later, so even the order of these operations matters to
        // the last bit. The mean must be above 0, because PowerOf fails on base 0.
        curve[std::size_t(k)] = std::exp(-mean) * PowerOf(mean, k) / factorial * n;
    }
    // From 201 on, ln k! comes from Stirling's form, k·ln k − k + ½·ln(2πk). Subtracting
    // logarithms before the single exp() avoids ever forming the huge power and factorial.
    for (std::int32_t k = 201; k < kClassCount; ++k) {
        const Real kk = k;
        const Real a = kk * std::log(mean) - mean;
        const Real b = kk * std::log(kk) - kk + 0.5L * std::log(2 * kk * pi);
        curve[std::size_t(k)] = std::exp(a - b) * n;
    }
    return curve;
}

// The tolerance scales with the expected value, so an expected 0 demands exactly 0. A NaN on
// either side compares false and fails the check.
bool near(Real value, Real expected, Real relative = 1e-15L) {
    return std::fabs(value - expected) <= relative * std::fabs(expected);
}

}  // namespace

class TestCountingStatistics : public QObject {
    Q_OBJECT

private slots:
    void seriesStatistics_data();
    void seriesStatistics();
    void largeCountsSquareIn64Bits();
    void emptySeriesFails();

    void histogramRange_data();
    void histogramRange();
    void histogramRejectsClassesOutsideTheTable_data();
    void histogramRejectsClassesOutsideTheTable();

    void gaussReferenceOfEqualCounts();
    void poissonReferenceWorkedValue();
    void poissonReferenceOfMeanZero();
    void poissonReferenceEqualsFormulaEverywhere_data();
    void poissonReferenceEqualsFormulaEverywhere();
    void poissonReferenceOverRangeEqualsWholeCurve_data();
    void poissonReferenceOverRangeEqualsWholeCurve();
    void poissonReferenceRejectsNegativeMean();
};

void TestCountingStatistics::seriesStatistics_data() {
    QTest::addColumn<std::vector<std::int32_t>>("counts");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("deviation");
    QTest::addColumn<double>("theoretical");
    QTest::addColumn<double>("total");
    // The variance divides by n, not n − 1: the squares add up to 30, and 30/4 − 2.5² = 1.25. The
    // theoretical deviation is the square root of the mean.
    QTest::addRow("1 2 3 4") << std::vector<std::int32_t>{1, 2, 3, 4} << 2.5 << std::sqrt(1.25)
                             << std::sqrt(2.5) << 10.0;
    // Equal counts: the deviation is floored so that the Gauss curve stays finite.
    QTest::addRow("all 7") << std::vector<std::int32_t>{7, 7, 7} << 7.0 << 0.00001 << std::sqrt(7.0)
                           << 21.0;
    QTest::addRow("single 0") << std::vector<std::int32_t>{0} << 0.0 << 0.00001 << 0.0 << 0.0;
    // The variance is 4/2 − 1² = 1, so the floor plays no part here.
    QTest::addRow("0 and 2") << std::vector<std::int32_t>{0, 2} << 1.0 << 1.0 << 1.0 << 2.0;
}

void TestCountingStatistics::seriesStatistics() {
    QFETCH(std::vector<std::int32_t>, counts);
    QFETCH(double, mean);
    QFETCH(double, deviation);
    QFETCH(double, theoretical);
    QFETCH(double, total);
    const SeriesStatistics s = computeSeriesStatistics(counts);
    QVERIFY(near(s.mean, mean));
    // The expected deviations are doubles, either rounded square roots or a rounded 0.00001, so
    // they get a wider tolerance than the means, which are exact in binary.
    QVERIFY(near(s.deviation, deviation, 1e-12L));
    QVERIFY(near(s.theoreticalDeviation, theoretical, 1e-12L));
    QCOMPARE(s.total, Real(total));

    CountAccumulator acc;
    for (const std::int32_t c : counts) acc.add(c);
    QCOMPARE(acc.size(), std::int32_t(counts.size()));
    QCOMPARE(acc.statistics().deviation, s.deviation);
}

// 320000² overflows 32 bits; a series of such counts must still give the exact moments.
void TestCountingStatistics::largeCountsSquareIn64Bits() {
    // In millions the squares are 101761, 102400, 103041 and 102400, together 409602. A quarter of
    // that, less 320000², leaves a variance of 500000.
    const std::vector<std::int32_t> counts{319000, 320000, 321000, 320000};
    CountAccumulator acc;
    for (const std::int32_t c : counts) acc.add(c);
    QCOMPARE(acc.sum(), 1'280'000.0L);
    QCOMPARE(acc.sumOfSquares(), 409'602'000'000.0L);
    const SeriesStatistics s = acc.statistics();
    QCOMPARE(s.mean, 320000.0L);
    QVERIFY(near(s.deviation, std::sqrt(500000.0L), 1e-12L));
    QVERIFY(near(s.theoreticalDeviation, std::sqrt(320000.0L)));
}

// With no counts both the sum and the size are 0, which is reported as an invalid operation and
// not as a division by zero.
void TestCountingStatistics::emptySeriesFails() {
    try {
        computeSeriesStatistics({});
        QFAIL("no FloatError thrown");
    } catch (const FloatError& e) {
        QCOMPARE(e.kind(), Kind::InvalidOperation);  // 0/0
    }
}

// The expected range starts at the smallest occupied class, while lo and hi reach one empty class
// further on each side where the table has one. Counts from 9 to 30 give first 9, lo 8 and hi 31.
void TestCountingStatistics::histogramRange_data() {
    QTest::addColumn<int>("classes");
    QTest::addColumn<std::vector<std::int32_t>>("counts");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addRow("all 7") << kClassCount << std::vector<std::int32_t>{7, 7, 7} << 7 << 6 << 8;
    // There is no class below 0, so lo stays at 0 instead of becoming −1.
    QTest::addRow("0 and 1") << kClassCount << std::vector<std::int32_t>{1, 0, 1, 1} << 0 << 0 << 2;
    QTest::addRow("spread") << kClassCount << std::vector<std::int32_t>{12, 9, 30, 9} << 9 << 8
                            << 31;
    // No class 60001 to show after the last one.
    QTest::addRow("last class") << kClassCount << std::vector<std::int32_t>{59990, 60000} << 59990
                                << 59989 << 60000;
    // The 65537 classes of the interval histogram: one empty class after 60000, none after 65536.
    QTest::addRow("65537 classes, beyond 60000")
        << 65537 << std::vector<std::int32_t>{60000, 60005} << 60000 << 59999 << 60006;
    QTest::addRow("65537 classes, last class")
        << 65537 << std::vector<std::int32_t>{65536, 65530} << 65530 << 65529 << 65536;
}

void TestCountingStatistics::histogramRange() {
    QFETCH(int, classes);
    QFETCH(std::vector<std::int32_t>, counts);
    QFETCH(int, first);
    QFETCH(int, lo);
    QFETCH(int, hi);
    Histogram h(classes);
    QCOMPARE(h.classCount(), classes);
    // A histogram without counts has no range at all, which the empty optional expresses;
    // dereferencing it is only valid after a count has been added.
    QVERIFY(!h.range());
    for (const std::int32_t c : counts) h.add(c);
    const std::optional<HistogramRange> r = h.range();
    QVERIFY(r);
    QCOMPARE(r->first, first);
    QCOMPARE(r->lo, lo);
    QCOMPARE(r->hi, hi);
    QCOMPARE(h[counts.front()], std::int32_t(std::count(counts.begin(), counts.end(), counts[0])));

    // Clearing must forget the old extremes as well as the counts. After the row "spread", a
    // leftover minimum of 9 would show up as first = 9 instead of 40.
    h.clear();
    QVERIFY(!h.range());
    QCOMPARE(h[counts.front()], 0);
    h.add(40);
    QCOMPARE(h.range()->first, 40);
    QCOMPARE(h.range()->hi, 41);
}

void TestCountingStatistics::histogramRejectsClassesOutsideTheTable_data() {
    QTest::addColumn<int>("classes");
    QTest::addRow("activity, 60001 classes") << kClassCount;
    QTest::addRow("intervals, 65537 classes") << 65537;
}

void TestCountingStatistics::histogramRejectsClassesOutsideTheTable() {
    QFETCH(int, classes);
    Histogram h(classes);
    h.add(5);
    // The value equal to the class count is the first one past the end, so 60001 is refused by the
    // smaller table although the larger one has that class.
    for (const std::int32_t k : {-1, classes, std::numeric_limits<std::int32_t>::max()}) {
        try {
            h.add(k);
            QFAIL("no FloatError thrown");
        } catch (const FloatError& e) {
            QCOMPARE(e.kind(), Kind::RangeCheck);
        }
    }
    // The refused values must leave no trace: the range is still that of the single count in class
    // 5.
    QCOMPARE(h.range()->first, 5);
    QCOMPARE(h.range()->hi, 6);
    h.add(classes - 1);
    QCOMPARE(h[classes - 1], 1);
    QCOMPARE(Histogram().classCount(), kClassCount);  // the activity histogram by default
}

// Counts all equal to 7: s is floored at 0.00001, so the curve is a spike at 7.
void TestCountingStatistics::gaussReferenceOfEqualCounts() {
    const SeriesStatistics s = computeSeriesStatistics(std::vector<std::int32_t>{7, 7});
    const Real nPrime = 2;
    // One class away from the mean the exponent is −1/(2·0.00001²) = −5·10⁹, so exp() underflows
    // to exactly 0 and an exact comparison holds.
    QCOMPARE(gaussReference(s.mean, s.deviation, nPrime, 6), 0.0L);
    QCOMPARE(gaussReference(s.mean, s.deviation, nPrime, 8), 0.0L);
    QVERIFY(near(gaussReference(s.mean, s.deviation, nPrime, 7),
                 nPrime / (std::sqrt(6.28318L) * 0.00001L)));

    // An ordinary curve: the constant is 6.28318, not 2π.
    const Real g = gaussReference(10, 2, 500, 12);
    // The exponent is −(12 − 10)²/(2·2²) = −0.5, which gives about 60.5. A deviation of 0 has no
    // curve and throws, which is what the floor on the deviation prevents.
    QVERIFY(near(g, std::exp(-0.5L) / (std::sqrt(6.28318L) * 2) * 500));
    QVERIFY_THROWS_EXCEPTION(FloatError, gaussReference(10, 0, 500, 12));
}

void TestCountingStatistics::poissonReferenceWorkedValue() {
    const std::vector<Real> curve = poissonReference(2.5L, 1000);
    QCOMPARE(curve.size(), std::size_t(kClassCount));
    QVERIFY(near(curve[2], 1000 * std::exp(-2.5L) * 2.5L * 2.5L / 2, 1e-15L));  // ≈ 256.5
    // The literal guards against a mistake shared by the function and the expression above.
    QVERIFY(std::fabs(curve[2] - 256.5L) < 0.1L);
}

// All the probability lies in class 0, so it holds the full n = 2. PowerOf fails on base 0, so the
// general formula cannot supply this case.
void TestCountingStatistics::poissonReferenceOfMeanZero() {
    const std::vector<Real> curve = poissonReference(0, 2);
    QCOMPARE(curve[0], 2.0L);
    QVERIFY(std::all_of(curve.begin() + 1, curve.end(), [](Real v) { return v == 0; }));
}

void TestCountingStatistics::poissonReferenceEqualsFormulaEverywhere_data() {
    QTest::addColumn<double>("mean");
    QTest::addColumn<int>("n");
    QTest::addRow("0.5") << 0.5 << 2;
    QTest::addRow("2.5") << 2.5 << 1000;
    QTest::addRow("199.75") << 199.75 << 65000;
    QTest::addRow("1234.5") << 1234.5 << 500;
    QTest::addRow("32000.25") << 32000.25 << 65000;
    QTest::addRow("59000") << 59000.0 << 100;
    // Even the last class, 60000, has an exponent near −145000 here, far below what extended
    // precision can hold, so the whole curve is 0.
    QTest::addRow("302000") << 302000.0 << 100;
}

// The reference skips exp() where it underflows; every value must still be the formula's own.
void TestCountingStatistics::poissonReferenceEqualsFormulaEverywhere() {
    QFETCH(double, mean);
    QFETCH(int, n);
    const std::vector<Real> fast = poissonReference(mean, n);
    const std::vector<Real> full = poissonReferenceByFormula(mean, n);
    for (std::size_t k = 0; k < full.size(); ++k) {
        // Equality is exact on purpose, as a tolerance would hide a class wrongly skipped as 0.
        // The message narrows to double, so a tiny value may print as 0.
        if (fast[k] != full[k]) {
            QFAIL(qPrintable(QStringLiteral("class %1: %2 instead of %3")
                                 .arg(k)
                                 .arg(double(fast[k]))
                                 .arg(double(full[k]))));
        }
    }
}

void TestCountingStatistics::poissonReferenceOverRangeEqualsWholeCurve_data() {
    QTest::addColumn<double>("mean");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addRow("mean 0") << 0.0 << 0 << 3;
    QTest::addRow("mean 0, above 0") << 0.0 << 2 << 5;
    QTest::addRow("2.5, from 0") << 2.5 << 0 << 12;
    // The range starts in the factorial branch and ends in the Stirling branch. Class 150 still
    // needs the factors of 150! that belong to classes below lo.
    QTest::addRow("across 200/201") << 199.75 << 150 << 260;
    QTest::addRow("1234.5") << 1234.5 << 1120 << 1360;
    QTest::addRow("32000.25, drawn classes") << 32000.25 << 31390 << 32600;
    QTest::addRow("far tails are 0") << 80.5 << 59990 << 60000;
    QTest::addRow("one class") << 59000.0 << 59000 << 59000;
    // With hi = lo − 1 the length is 6 − 7 + 1 = 0, and an empty curve is expected rather than a
    // failure.
    QTest::addRow("empty") << 10.0 << 7 << 6;
}

// The range holds the whole curve's values exactly, element j being class lo + j.
void TestCountingStatistics::poissonReferenceOverRangeEqualsWholeCurve() {
    QFETCH(double, mean);
    QFETCH(int, lo);
    QFETCH(int, hi);
    constexpr std::int32_t kN = 65000;
    const std::vector<Real> part = poissonReference(mean, kN, lo, hi);
    const std::vector<Real> whole = poissonReference(mean, kN);
    QCOMPARE(int(part.size()), std::max(hi - lo + 1, 0));
    for (std::size_t j = 0; j < part.size(); ++j) {
        const std::size_t k = std::size_t(lo) + j;
        if (part[j] != whole[k]) {
            QFAIL(qPrintable(QStringLiteral("class %1: %2 instead of %3")
                                 .arg(k)
                                 .arg(double(part[j]))
                                 .arg(double(whole[k]))));
        }
    }
}

void TestCountingStatistics::poissonReferenceRejectsNegativeMean() {
    // Each lambda has its own type, so both are wrapped in std::function to share one list. The
    // whole-curve and the range form must refuse the mean alike.
    for (const auto& curve : {std::function<void()>([] { poissonReference(-1, 10); }),
                              std::function<void()>([] { poissonReference(-1, 10, 0, 5); })}) {
        try {
            curve();
            QFAIL("no FloatError thrown");
        } catch (const FloatError& e) {
            QCOMPARE(e.kind(), Kind::InvalidOperation);
        }
    }
    // A valid mean does not excuse a range that starts below class 0.
    QVERIFY_THROWS_EXCEPTION(FloatError, poissonReference(5, 10, -1, 5));
}

// No application object is created, as nothing here needs an event loop. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestCountingStatistics)
#include "tst_countingstatistics.moc"
