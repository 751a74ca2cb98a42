// The Poisson count generator: sampling table, acceptance window, draws and failures.
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "sim/FloatError.h"
#include "sim/PoissonGenerator.h"
#include "sim/UniformSource.h"

using namespace tavrel;
using Kind = FloatError::Kind;

Q_DECLARE_METATYPE(tavrel::FloatError::Kind)

namespace {

/** Pins the seed that the generator takes from the clock. */
void pinClock(int millisecond) {
    UniformSource::instance().setClock([=] { return TimeOfDay{10, 20, 30, millisecond}; });
}

std::uint32_t pinnedSeed(int millisecond) {
    return std::uint32_t(((10 * 60 + 20) * 60 + 30) * 1000 + millisecond);
}

/** Counts drawn into positions 1..count of an output array of count + 1 positions. */
std::vector<std::int32_t> generate(std::int32_t mean, std::int32_t count) {
    std::vector<std::int32_t> out(static_cast<std::size_t>(count) + 1, -1);
    GeneratePoissonCounts(mean, count, out);
    return std::vector<std::int32_t>(out.begin() + 1, out.end());
}

struct Moments {
    double mean = 0;
    double variance = 0;
};

Moments moments(const std::vector<std::int32_t>& v) {
    double s = 0, q = 0;
    for (const std::int32_t c : v) {
        s += c;
        q += double(c) * c;
    }
    const double n = double(v.size());
    return {s / n, q / n - (s / n) * (s / n)};
}

}  // namespace

class TestPoissonGenerator : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { UniformSource::instance().setClock({}); }

    void powerOf_data();
    void powerOf();
    void powerOfOutsideDomain();

    void acceptanceWindow_data();
    void acceptanceWindow();
    void tableHoldsRoundedWeights_data();
    void tableHoldsRoundedWeights();
    void wholeTableIsRoundedScaledProbabilities_data();
    void wholeTableIsRoundedScaledProbabilities();
    void fastTableEqualsFullEvaluation_data();
    void fastTableEqualsFullEvaluation();

    void samplingPositionMatchesRealFormula();
    void drawsFollowTheTableWithClockSeed();

    void sampleMomentsMatchPoisson_data();
    void sampleMomentsMatchPoisson();
    void fractionAtModeMatchesProbability();
    void backToBackCallsDrawIndependentSeries();

    void invalidMeanLeavesOutputUntouched_data();
    void invalidMeanLeavesOutputUntouched();
    void positionZeroAndTailNeverWritten();
    void countBeyondOutputFillsThenFails();
    void emptyCountsWriteNothing();
};

void TestPoissonGenerator::powerOf_data() {
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("expected");
    QTest::addRow("2^10") << 2.0 << 10.0 << 1024.0;
    QTest::addRow("exponent 0") << 37.5 << 0.0 << 1.0;
    QTest::addRow("0.5^2") << 0.5 << 2.0 << 0.25;
    QTest::addRow("square root") << 9.0 << 0.5 << 3.0;
    QTest::addRow("100^100") << 100.0 << 100.0 << 1e200;
}

void TestPoissonGenerator::powerOf() {
    QFETCH(double, base);
    QFETCH(double, exponent);
    QFETCH(double, expected);
    const Real value = PowerOf(base, exponent);
    QVERIFY2(std::fabs(value / expected - 1) < 1e-15L, qPrintable(QString::number(double(value))));
}

void TestPoissonGenerator::powerOfOutsideDomain() {
    QVERIFY_THROWS_EXCEPTION(FloatError, PowerOf(0, 3));
    try {
        PowerOf(0, 0);
        QFAIL("ln 0 accepted");
    } catch (const FloatError& e) {
        QCOMPARE(e.kind(), Kind::DivisionByZero);
    }
    try {
        PowerOf(-2, 2);
        QFAIL("ln of a negative base accepted");
    } catch (const FloatError& e) {
        QCOMPARE(e.kind(), Kind::InvalidOperation);
    }
}

void TestPoissonGenerator::acceptanceWindow_data() {
    QTest::addColumn<int>("mean");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addRow("1") << 1 << 0 << 10;  // m < 3: m + 9√m
    QTest::addRow("2") << 2 << 0 << 15;
    QTest::addRow("3") << 3 << 0 << 15;  // 3 + 7√3 = 15.12
    QTest::addRow("10") << 10 << 0 << 32;
    QTest::addRow("80") << 80 << 35 << 143;
    QTest::addRow("320") << 320 << 231 << 445;
    // Beyond the 0..60000 table: the table covers the window itself.
    QTest::addRow("302000") << 302000 << 299252 << 305847;
}

void TestPoissonGenerator::acceptanceWindow() {
    QFETCH(int, mean);
    QFETCH(int, lo);
    QFETCH(int, hi);
    const PoissonSamplingTable table = buildPoissonSamplingTable(mean);
    QCOMPARE(table.lo, lo);
    QCOMPARE(table.hi, hi);

    pinClock(mean % 1000);
    const std::vector<std::int32_t> counts = generate(mean, 20000);
    const auto [min, max] = std::minmax_element(counts.begin(), counts.end());
    QVERIFY2(*min >= lo && *max <= hi, qPrintable(QStringLiteral("%1..%2").arg(*min).arg(*max)));
}

void TestPoissonGenerator::tableHoldsRoundedWeights_data() {
    QTest::addColumn<int>("mean");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("weight");  // 64000 × p(k), computed independently here
    const auto exact = [](int m, int k) {
        return 64000 * std::exp(k * std::log(double(m)) - m - std::lgamma(k + 1.0));
    };
    const auto stirling = [](int m, int k) {
        const double kk = k;
        return 64000 * std::exp(kk * std::log(double(m)) - m -
                                (kk * std::log(kk) - kk + 0.5 * std::log(2 * M_PI * kk)));
    };
    QTest::addRow("m=1 k=0") << 1 << 0 << exact(1, 0);
    QTest::addRow("m=1 k=1") << 1 << 1 << exact(1, 1);
    QTest::addRow("m=1 k=7") << 1 << 7 << exact(1, 7);  // 0.81: one entry
    QTest::addRow("m=1 k=8") << 1 << 8 << exact(1, 8);  // 0.10: none
    QTest::addRow("m=100 k=100") << 100 << 100 << exact(100, 100);
    QTest::addRow("m=190 k=200") << 190 << 200 << exact(190, 200);
    QTest::addRow("m=190 k=201") << 190 << 201 << stirling(190, 201);
    QTest::addRow("m=1000 k=1000") << 1000 << 1000 << stirling(1000, 1000);
    QTest::addRow("m=32000 k=32100") << 32000 << 32100 << stirling(32000, 32100);
    QTest::addRow("m=320000 k=320000") << 320000 << 320000 << stirling(320000, 320000);
}

void TestPoissonGenerator::tableHoldsRoundedWeights() {
    QFETCH(int, mean);
    QFETCH(int, k);
    QFETCH(double, weight);
    QVERIFY2(std::fabs(weight - std::floor(weight) - 0.5) > 1e-6, "test weight too near a tie");
    const PoissonSamplingTable table = buildPoissonSamplingTable(mean);
    QCOMPARE(std::count(table.values.begin(), table.values.end(), k),
             std::ptrdiff_t(std::llround(weight)));
}

void TestPoissonGenerator::wholeTableIsRoundedScaledProbabilities_data() {
    QTest::addColumn<int>("mean");
    for (const int mean : {1, 10, 100, 320, 1000, 5000, 32000}) QTest::addRow("%d", mean) << mean;
}

// The whole table, its length L included, is value k repeated Round(64000 × p(k)) times in
// ascending k, with p(k) computed here on its own: ln k! from lgamma up to k = 200, Stirling's
// form beyond, as the law is defined. A change of the scale by one part in 64000 moves the
// rounding of some entry for these means.
void TestPoissonGenerator::wholeTableIsRoundedScaledProbabilities() {
    QFETCH(int, mean);
    const long double m = mean;
    const long double pi = std::acos(-1.0L);
    std::vector<std::int32_t> expected;
    for (int k = 0; k <= 60000; ++k) {
        const long double kk = k;
        const long double lnFactorial =
            k <= 200 ? std::lgamma(kk + 1) : kk * std::log(kk) - kk + 0.5L * std::log(2 * pi * kk);
        const long double weight = 64000 * std::exp(kk * std::log(m) - m - lnFactorial);
        const long double fraction = weight - std::floor(weight);
        QVERIFY2(std::fabs(fraction - 0.5L) > 1e-9L,
                 qPrintable(QStringLiteral("k=%1 near a tie").arg(k)));
        expected.insert(expected.end(), std::size_t(std::llround(weight)), k);
    }
    const PoissonSamplingTable table = buildPoissonSamplingTable(mean);
    QCOMPARE(table.values.size(), expected.size());
    QVERIFY(table.values == expected);
}

void TestPoissonGenerator::fastTableEqualsFullEvaluation_data() {
    QTest::addColumn<int>("mean");
    for (const int mean : {1,   2,    3,    5,     10,    80,    100,   199,   200,    201,
                           320, 1000, 5000, 11400, 32000, 58310, 58311, 60000, 302000, 320000}) {
        QTest::addRow("%d", mean) << mean;
    }
    // A spread of further means, where a wrong shortcut would show as a single differing
    // entry: geometric steps over the 0..60000 table, regular ones beyond it.
    for (double m = 4; m < 58310; m *= 1.37) QTest::addRow("spread %d", int(m)) << int(m);
    for (int m = 58400; m <= 320000; m += 2617) QTest::addRow("wide %d", m) << m;
}

void TestPoissonGenerator::fastTableEqualsFullEvaluation() {
    QFETCH(int, mean);
    const PoissonSamplingTable fast = buildPoissonSamplingTable(mean);
    const PoissonSamplingTable full = buildPoissonSamplingTableFull(mean);
    QCOMPARE(fast.lo, full.lo);
    QCOMPARE(fast.hi, full.hi);
    QCOMPARE(fast.values.size(), full.values.size());
    QVERIFY(fast.values == full.values);

    // Ascending values, about 64000 of them (the tail classes that round to no entry make
    // up a few tens, about 150 for the widest distributions), and the window inside the table.
    QVERIFY(std::is_sorted(full.values.begin(), full.values.end()));
    const auto filled = std::int64_t(full.values.size());
    QVERIFY2(std::abs(filled - 64000) <= 200, qPrintable(QString::number(filled)));
    QVERIFY(full.values.front() <= std::max(full.lo, mean - 3));
    QVERIFY(full.values.back() >= std::min(full.hi, mean + 3));
}

void TestPoissonGenerator::samplingPositionMatchesRealFormula() {
    const auto byRealFormula = [](std::uint32_t state) {
        const Real u = static_cast<Real>(state) / 4294967296.0L;
        return std::int32_t(Round(u * 63999) + 1);
    };
    QCOMPARE(samplingPosition(0), 1);
    QCOMPARE(samplingPosition(0xFFFF'FFFFu), 64000);
    QCOMPARE(samplingPosition(0x8000'0000u), 32001);  // 31999.5 rounds to the even 32000
    QCOMPARE(byRealFormula(0x8000'0000u), 32001);
    std::uint32_t state = 99;
    for (int i = 0; i < 200000; ++i) {
        state = UniformSource::step(state);
        if (samplingPosition(state) != byRealFormula(state)) {
            QFAIL(qPrintable(QStringLiteral("state %1").arg(state)));
        }
    }
}

// With the seed pinned, the counts are the table values at the drawn positions, redrawn when
// the value is outside the window or the position lies beyond the filled part of the table.
void TestPoissonGenerator::drawsFollowTheTableWithClockSeed() {
    // A mean whose table is a little shorter than 64000 positions.
    int mean = 0;
    PoissonSamplingTable table;
    for (int m = 1; m < 400 && mean == 0; ++m) {
        table = buildPoissonSamplingTable(m);
        if (table.values.size() < 64000) mean = m;
    }
    QVERIFY(mean > 0);
    const auto filled = std::int32_t(table.values.size());

    // A clock value whose draws reach an unfilled position early in the series.
    constexpr int kCount = 20000;
    int millisecond = -1;
    for (int ms = 0; ms < 1000 && millisecond < 0; ++ms) {
        std::uint32_t s = pinnedSeed(ms);
        for (int i = 0; i < kCount; ++i) {
            s = UniformSource::step(s);
            if (samplingPosition(s) > filled) {
                millisecond = ms;
                break;
            }
        }
    }
    QVERIFY(millisecond >= 0);

    std::vector<std::int32_t> expected;
    std::int32_t beyondFilled = 0;
    std::uint32_t s = pinnedSeed(millisecond);
    while (expected.size() < kCount) {
        s = UniformSource::step(s);
        const std::int32_t j = std::int32_t(Round(s / 4294967296.0L * 63999) + 1);
        if (j > filled) {
            ++beyondFilled;
            continue;
        }
        const std::int32_t v = table.values[std::size_t(j - 1)];
        if (v >= table.lo && v <= table.hi) expected.push_back(v);
    }
    QVERIFY(beyondFilled > 0);

    pinClock(millisecond);
    UniformSource::instance().setSeed(0);
    QCOMPARE(generate(mean, kCount), expected);
    QCOMPARE(UniformSource::instance().seed(), s);
}

void TestPoissonGenerator::sampleMomentsMatchPoisson_data() {
    QTest::addColumn<int>("mean");
    QTest::addColumn<int>("count");
    QTest::addRow("1") << 1 << 10000;
    QTest::addRow("100") << 100 << 60000;
    QTest::addRow("302000") << 302000 << 2000;
}

// Within four standard errors: Var(x̄) = m/N, Var(s²) ≈ (m + 2m²)/N for a Poisson law.
void TestPoissonGenerator::sampleMomentsMatchPoisson() {
    QFETCH(int, mean);
    QFETCH(int, count);
    pinClock(123);
    const std::vector<std::int32_t> counts = generate(mean, count);
    const Moments mo = moments(counts);
    const double m = mean, n = count;
    QVERIFY2(std::fabs(mo.mean - m) < 4 * std::sqrt(m / n), qPrintable(QString::number(mo.mean)));
    QVERIFY2(std::fabs(mo.variance - m) < 4 * std::sqrt((m + 2 * m * m) / n),
             qPrintable(QString::number(mo.variance)));
}

void TestPoissonGenerator::fractionAtModeMatchesProbability() {
    constexpr int kCount = 60000;
    pinClock(456);
    const std::vector<std::int32_t> counts = generate(100, kCount);
    const double p = std::exp(100 * std::log(100.0) - 100 - std::lgamma(101.0));  // 0.03986
    const double fraction = double(std::count(counts.begin(), counts.end(), 100)) / kCount;
    QVERIFY2(std::fabs(fraction - p) < 4 * std::sqrt(p * (1 - p) / kCount),
             qPrintable(QString::number(fraction)));
}

// The beta and gamma windows draw two series one after the other on the real clock and sum
// them count by count. Independent series give a sum of deviation √(m1 + m2) ≈ 56.6 and no
// correlation. Series drawn from one seed stay equal, position by position, up to the first
// draw that only one of them rejects (about one in 3000 here), so they give about
// √m1 + √m2 ≈ 68 and a correlation near 1 over most of 2000 counts. With 2000 counts the
// standard error of the deviation is about 0.9 and that of the correlation 0.022: the bounds
// lie 5.6 and 6.7 of them away. A pair that falls by chance into two clock milliseconds, or
// whose series lose step early, would hide a shared seed: eight pairs, each starting in a
// millisecond of its own (pairs within one millisecond would also share their seeds).
void TestPoissonGenerator::backToBackCallsDrawIndependentSeries() {
    constexpr int kCount = 2000;
    constexpr int kBeta = 3020, kGamma = 180;
    for (int pair = 0; pair < 8; ++pair) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::vector<std::int32_t> beta = generate(kBeta, kCount);
        const std::vector<std::int32_t> gamma = generate(kGamma, kCount);
        std::vector<std::int32_t> sum(kCount);
        double sb = 0, sg = 0, sbg = 0;
        for (int i = 0; i < kCount; ++i) {
            sum[std::size_t(i)] = beta[std::size_t(i)] + gamma[std::size_t(i)];
            sb += beta[std::size_t(i)];
            sg += gamma[std::size_t(i)];
            sbg += double(beta[std::size_t(i)]) * gamma[std::size_t(i)];
        }
        const double deviation = std::sqrt(moments(sum).variance);
        const double covariance = sbg / kCount - (sb / kCount) * (sg / kCount);
        const double correlation =
            covariance / std::sqrt(moments(beta).variance * moments(gamma).variance);
        const QString seen = QStringLiteral("pair %1: deviation %2, correlation %3")
                                 .arg(pair)
                                 .arg(deviation)
                                 .arg(correlation);
        QVERIFY2(std::fabs(deviation - std::sqrt(double(kBeta + kGamma))) < 5, qPrintable(seen));
        QVERIFY2(std::fabs(correlation) < 0.15, qPrintable(seen));
    }

    // A pinned clock keeps its seed: two calls in a row repeat the same series.
    pinClock(321);
    QCOMPARE(generate(kGamma, 100), generate(kGamma, 100));
}

void TestPoissonGenerator::invalidMeanLeavesOutputUntouched_data() {
    QTest::addColumn<int>("mean");
    QTest::addColumn<Kind>("kind");
    QTest::addRow("0") << 0 << Kind::DivisionByZero;
    QTest::addRow("-5") << -5 << Kind::InvalidOperation;
}

void TestPoissonGenerator::invalidMeanLeavesOutputUntouched() {
    QFETCH(int, mean);
    QFETCH(Kind, kind);
    std::vector<std::int32_t> out(11, 42);
    try {
        GeneratePoissonCounts(mean, 10, out);
        QFAIL("no FloatError thrown");
    } catch (const FloatError& e) {
        QCOMPARE(e.kind(), kind);
    }
    QCOMPARE(out, std::vector<std::int32_t>(11, 42));
    QVERIFY_THROWS_EXCEPTION(FloatError, buildPoissonSamplingTableFull(mean));
}

void TestPoissonGenerator::positionZeroAndTailNeverWritten() {
    std::vector<std::int32_t> out(65001, -7);
    GeneratePoissonCounts(80, 1000, out);
    QCOMPARE(out[0], -7);
    QVERIFY(std::all_of(out.begin() + 1, out.begin() + 1001, [](int v) { return v >= 35; }));
    QVERIFY(std::all_of(out.begin() + 1001, out.end(), [](int v) { return v == -7; }));
}

void TestPoissonGenerator::countBeyondOutputFillsThenFails() {
    pinClock(789);
    const std::vector<std::int32_t> firstTen = generate(10, 10);

    std::vector<std::int32_t> out(11, -1);  // positions 0..10
    try {
        GeneratePoissonCounts(10, 15, out);
        QFAIL("no FloatError thrown");
    } catch (const FloatError& e) {
        QCOMPARE(e.kind(), Kind::RangeCheck);
    }
    QCOMPARE(out[0], -1);
    QCOMPARE(std::vector<std::int32_t>(out.begin() + 1, out.end()), firstTen);

    std::vector<std::int32_t> onlyZero(1, -1);
    QVERIFY_THROWS_EXCEPTION(FloatError, GeneratePoissonCounts(10, 1, onlyZero));
    QCOMPARE(onlyZero[0], -1);
}

void TestPoissonGenerator::emptyCountsWriteNothing() {
    for (const int count : {0, -3}) {
        std::vector<std::int32_t> out(5, 9);
        GeneratePoissonCounts(10, count, out);
        QCOMPARE(out, std::vector<std::int32_t>(5, 9));
    }
    std::vector<std::int32_t> none;
    GeneratePoissonCounts(10, 0, none);
}

QTEST_APPLESS_MAIN(TestPoissonGenerator)
#include "tst_poissongenerator.moc"
