// Checked arithmetic, rounding, the uniform random source and the two clocks.
#include <QtTest>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include "sim/FloatError.h"
#include "sim/Real.h"
#include "sim/TickClock.h"
#include "sim/UniformSource.h"

using namespace tavrel;
using Kind = FloatError::Kind;

namespace {
/** An extended real in a test table (QVariant has no long double). */
struct RealValue {
    // Zero until a row sets it. The wrapper keeps the full extended precision, which a plain
    // double column would lose for values such as 2^63 - 1.
    Real v = 0;
};
}  // namespace

// QtTest stores each data column in a QVariant, so a type used in addColumn or QFETCH has to be
// known to the meta-type system. These declarations must come before the first such use.
Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(tavrel::FloatError::Kind)
Q_DECLARE_METATYPE(RealValue)

class TestArithmetic : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the slot of the same name plus _data: the data slot fills a table,
    // then the test slot runs once per row. Renaming one without the other breaks the pairing.
    void failuresCarryTheUserText_data();
    void failuresCarryTheUserText();
    void checkedOperationsPassValidInput();
    void roundHalvesToEven_data();
    void roundHalvesToEven();
    void roundAtTheEndsOfInt64_data();
    void roundAtTheEndsOfInt64();
    void generatorStep();
    void reseedFromInjectedClock_data();
    void reseedFromInjectedClock();
    void systemClockRestored();
    void timeOfDaySplit_data();
    void timeOfDaySplit();
    void reseedWaitsForTheNextMillisecond();
    void tickClockPinnedAndRestored();
    // QtTest runs this after every test function and every data row, even one that failed. The
    // clock and the tick source are shared by the whole process, so an injected one would
    // otherwise leak into the next test. The seed is not reset here, which is why the tests set or
    // reseed it before reading it.
    void cleanup() {
        UniformSource::instance().setClock({});
        TickClock::setSource({});
    }
};

// Each row holds a call that must throw, the kind it must throw with and the French text shown for
// that kind. The calls are wrapped in lambdas so that they throw inside the test's try block and
// not while the table is being built.
void TestArithmetic::failuresCarryTheUserText_data() {
    QTest::addColumn<std::function<void()>>("operation");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");

    const QString zeroDivide = QStringLiteral("Division flottante par zéro");
    const QString invalid = QStringLiteral("Opération flottante incorrecte");
    QTest::addRow("1/0") << std::function<void()>([] { checkedDiv(1, 0); }) << Kind::DivisionByZero
                         << zeroDivide;
    QTest::addRow("-3/0") << std::function<void()>([] { checkedDiv(-3, 0); })
                          << Kind::DivisionByZero << zeroDivide;
    QTest::addRow("0/0") << std::function<void()>([] { checkedDiv(0, 0); })
                         << Kind::InvalidOperation << invalid;
    // The divisor is negative zero, which compares equal to zero, so 0/-0 has to be classed like
    // 0/0 and not as an ordinary division.
    QTest::addRow("0/-0") << std::function<void()>([] { checkedDiv(0, -0.0L); })
                          << Kind::InvalidOperation << invalid;
    // Zero is the pole of the logarithm, so it counts as a division by zero, whereas a negative
    // argument lies outside the domain and is an invalid operation.
    QTest::addRow("ln 0") << std::function<void()>([] { checkedLn(0); }) << Kind::DivisionByZero
                          << zeroDivide;
    QTest::addRow("ln -1") << std::function<void()>([] { checkedLn(-1); }) << Kind::InvalidOperation
                           << invalid;
    // A tiny negative argument: it must be refused as negative, not taken for a rounded zero.
    QTest::addRow("sqrt -1e-30") << std::function<void()>([] { checkedSqrt(-1e-30L); })
                                 << Kind::InvalidOperation << invalid;
    // 2^31 = 2147483648 is one more than the largest 32-bit integer. The shift is done on a 64-bit
    // one, since the value would not fit in a 32-bit int.
    QTest::addRow("int32 overflow")
        << std::function<void()>([] { checkedInt32(std::int64_t{1} << 31); })
        << Kind::IntegerOverflow << QStringLiteral("Débordement d'entier");
    // -2^31 - 1 = -2147483649 is one below the smallest 32-bit integer.
    QTest::addRow("int32 underflow")
        << std::function<void()>([] { checkedInt32(-(std::int64_t{1} << 31) - 1); })
        << Kind::IntegerOverflow << QStringLiteral("Débordement d'entier");
    // Thrown directly and not by a checked operation, so this row tests just the link between the
    // kind and its text.
    QTest::addRow("range") << std::function<void()>([] { throw FloatError(Kind::RangeCheck); })
                           << Kind::RangeCheck
                           << QStringLiteral("Erreur de vérification d'étendue");
}

void TestArithmetic::failuresCarryTheUserText() {
    QFETCH(std::function<void()>, operation);
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    try {
        operation();
        // Reached when the operation returns normally. QFAIL records the failure and leaves the
        // function.
        QFAIL("no FloatError thrown");
    } catch (const FloatError& e) {
        QCOMPARE(e.kind(), kind);
        // The text has accented letters, so the bytes of what() are decoded as UTF-8 before the
        // comparison. The static lookup by kind has to agree with the text the exception carries.
        QCOMPARE(QString::fromUtf8(e.what()), text);
        QCOMPARE(QString::fromUtf8(FloatError::text(kind)), text);
    }
}

// The accepted side of each limit: ln at 1, the square root at exactly 0 and both ends of the
// 32-bit range must pass without an exception. The expected reals are exact in binary, so no
// tolerance is needed.
void TestArithmetic::checkedOperationsPassValidInput() {
    QCOMPARE(checkedDiv(7, 2), 3.5L);
    QCOMPARE(checkedDiv(0, 5), 0.0L);
    QCOMPARE(checkedLn(1), 0.0L);
    QCOMPARE(checkedSqrt(0), 0.0L);
    QCOMPARE(checkedSqrt(6.25L), 2.5L);
    QCOMPARE(checkedInt32(std::numeric_limits<std::int32_t>::max()),
             std::numeric_limits<std::int32_t>::max());
    QCOMPARE(checkedInt32(std::numeric_limits<std::int32_t>::min()),
             std::numeric_limits<std::int32_t>::min());
}

// A tie goes to the even neighbour: 1.5 and 2.5 both round to 2. Truncation drops the fraction
// towards zero, so -2.7 truncates to -2 and not to the floor, -3.
void TestArithmetic::roundHalvesToEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("rounded");
    QTest::addColumn<qint64>("truncated");
    QTest::addRow("0.5") << 0.5 << qint64(0) << qint64(0);
    QTest::addRow("1.5") << 1.5 << qint64(2) << qint64(1);
    QTest::addRow("2.5") << 2.5 << qint64(2) << qint64(2);
    // Just past the tie, so the nearest integer wins and the even rule no longer applies.
    QTest::addRow("2.5000001") << 2.5000001 << qint64(3) << qint64(2);
    QTest::addRow("-0.5") << -0.5 << qint64(0) << qint64(0);
    QTest::addRow("-1.5") << -1.5 << qint64(-2) << qint64(-1);
    QTest::addRow("-2.7") << -2.7 << qint64(-3) << qint64(-2);
    // A tie between 31999 and 32000 at a larger magnitude: the even one, 32000, is above.
    QTest::addRow("31999.5") << 31999.5 << qint64(32000) << qint64(31999);
}

void TestArithmetic::roundHalvesToEven() {
    QFETCH(double, x);
    QFETCH(qint64, rounded);
    QFETCH(qint64, truncated);
    QCOMPARE(qint64(Round(x)), rounded);
    QCOMPARE(qint64(Trunc(x)), truncated);
}

void TestArithmetic::roundAtTheEndsOfInt64_data() {
    QTest::addColumn<RealValue>("x");
    QTest::addColumn<bool>("roundFails");
    QTest::addColumn<bool>("truncFails");
    // The kind expected when a conversion fails. Rows where neither fails still fill it, but it is
    // not compared.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<qint64>("value");  // when it does not fail
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    const Real inf = std::numeric_limits<Real>::infinity();
    // Near 2^63, steps of 1 and of one half below it need a 64-bit significand. The rows therefore
    // rely on Real being wider than a double, whose 53 bits would round 2^63 - 1 up to 2^63.
    const Real two63 = 0x1p63L;

    QTest::addRow("NaN") << RealValue{std::numeric_limits<Real>::quiet_NaN()} << true << true
                         << Kind::InvalidOperation << qint64(0);
    QTest::addRow("+inf") << RealValue{inf} << true << true << Kind::InvalidOperation << qint64(0);
    QTest::addRow("-inf") << RealValue{-inf} << true << true << Kind::InvalidOperation << qint64(0);
    // The extremes of the range are whole extended reals and convert.
    QTest::addRow("2^63 - 1") << RealValue{two63 - 1} << false << false << Kind::IntegerOverflow
                              << kMax;
    QTest::addRow("-2^63") << RealValue{-two63} << false << false << Kind::IntegerOverflow << kMin;
    // 2^63 − ½ is a tie: to even is 2^63, one past the range, while its integer part fits.
    QTest::addRow("2^63 - 1/2") << RealValue{two63 - 0.5L} << true << false << Kind::IntegerOverflow
                                << kMax;
    QTest::addRow("2^63") << RealValue{two63} << true << true << Kind::IntegerOverflow << qint64(0);
    QTest::addRow("-2^63 - 1") << RealValue{-two63 - 1} << true << true << Kind::IntegerOverflow
                               << qint64(0);
    QTest::addRow("1e300") << RealValue{1e300L} << true << true << Kind::IntegerOverflow
                           << qint64(0);
    // Beyond the range of a double but finite as an extended real, so it must count as an overflow
    // and not as an infinity, which would be an invalid operation.
    QTest::addRow("-1e4000") << RealValue{-1e4000L} << true << true << Kind::IntegerOverflow
                             << qint64(0);
}

// A real with no 64-bit integer value raises the arithmetic error instead of an undefined
// cast: −ln U of the interval generators reaches Round with an infinity when U = 0.
void TestArithmetic::roundAtTheEndsOfInt64() {
    QFETCH(RealValue, x);
    QFETCH(bool, roundFails);
    QFETCH(bool, truncFails);
    QFETCH(Kind, kind);
    QFETCH(qint64, value);
    // Runs one conversion and checks it against its own flag, because Round and Trunc can differ
    // on the same input. A failed check macro returns from this lambda alone, so Trunc is still
    // tried after Round has failed.
    const auto check = [&](const char* name, std::int64_t (*convert)(Real), bool fails) {
        try {
            const std::int64_t got = convert(x.v);
            QVERIFY2(!fails, qPrintable(QStringLiteral("%1 gave %2").arg(name).arg(got)));
            QCOMPARE(qint64(got), value);
        } catch (const FloatError& e) {
            QVERIFY2(fails, qPrintable(QStringLiteral("%1 threw").arg(name)));
            QCOMPARE(e.kind(), kind);
        }
    };
    check("Round", Round, roundFails);
    check("Trunc", Trunc, truncFails);
}

// One step is seed = seed × 134775813 + 1 modulo 2^32, and the value returned is the new seed over
// 2^32. From 0 the seeds are 1, then 134775814.
void TestArithmetic::generatorStep() {
    UniformSource& source = UniformSource::instance();
    source.setSeed(0);
    QCOMPARE(source.next(), 1.0L / 4294967296.0L);
    QCOMPARE(source.seed(), 1u);
    QCOMPARE(source.next(), 134775814.0L / 4294967296.0L);
    QCOMPARE(source.seed(), 134775814u);

    // The product wraps modulo 2³²: 0xFFFFFFFF × 134775813 + 1 ≡ −134775813 + 1.
    source.setSeed(0xFFFF'FFFFu);
    source.next();
    // The expected seed is 4160191484.
    QCOMPARE(source.seed(), 4294967296u - 134775813u + 1u);

    // The value is the new state over 2³²: always in [0, 1).
    source.setSeed(12345);
    for (int i = 0; i < 1000; ++i) {
        const Real u = source.next();
        QVERIFY(u >= 0 && u < 1);
        // Multiplying by 2^32 changes just the exponent, so the product is exact and can be
        // compared for equality with the seed.
        QCOMPARE(u * 4294967296.0L, static_cast<Real>(source.seed()));
    }
}

void TestArithmetic::reseedFromInjectedClock_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("millisecond");
    QTest::addColumn<uint>("seed");
    QTest::addRow("midnight") << 0 << 0 << 0 << 0 << 0u;
    // 12 h 34 min 56 s is 45296 seconds, which with 789 ms gives 45296789.
    QTest::addRow("12:34:56.789") << 12 << 34 << 56 << 789 << 45296789u;
    QTest::addRow("last millisecond") << 23 << 59 << 59 << 999 << 86399999u;
}

void TestArithmetic::reseedFromInjectedClock() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, millisecond);
    QFETCH(uint, seed);
    UniformSource& source = UniformSource::instance();
    source.setClock([=] { return TimeOfDay{hour, minute, second, millisecond}; });
    // A seed that no row expects, so the comparison fails if reseeding leaves the old one in
    // place.
    source.setSeed(777);
    source.reseedFromClock();
    QCOMPARE(source.seed(), seed);
}

void TestArithmetic::systemClockRestored() {
    UniformSource& source = UniformSource::instance();
    source.setClock([] { return TimeOfDay{1, 2, 3, 4}; });
    // An empty function puts the system clock back. If the injected clock stayed, the seed would
    // be 3723004, the milliseconds of 01:02:03.004.
    source.setClock({});
    // Computed here separately from seedFromTimeOfDay, so that an error in that formula cannot
    // cancel itself out in the comparison.
    const auto msOfDay = [](const TimeOfDay& t) {
        return std::uint32_t(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
    };
    const TimeOfDay first = UniformSource::systemTimeOfDay();
    QVERIFY(first.hour >= 0 && first.hour < 24 && first.minute >= 0 && first.minute < 60);
    QVERIFY(first.second >= 0 && first.second < 60);
    QVERIFY(first.millisecond >= 0 && first.millisecond < 1000);
    // The real time cannot be predicted, so the seed is bracketed between a reading taken before
    // reseeding and one taken after. The order of these three steps matters.
    const std::uint32_t before = msOfDay(first);
    source.reseedFromClock();
    const std::uint32_t after = msOfDay(UniformSource::systemTimeOfDay());
    if (after >= before) {  // not across midnight
        QVERIFY(source.seed() >= before && source.seed() <= after);
    }
}

void TestArithmetic::timeOfDaySplit_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("millisecond");
    // Each row sits on one side of a carry, so that a divisor or modulus off by one moves it.
    QTest::addRow("midnight") << qint64(0) << 0 << 0 << 0 << 0;
    QTest::addRow("00:00:59.999") << qint64(59'999) << 0 << 0 << 59 << 999;
    QTest::addRow("00:01:00.000") << qint64(60'000) << 0 << 1 << 0 << 0;
    // One millisecond before the hour, where minutes, seconds and milliseconds are all at their
    // highest; the next row carries through all three.
    QTest::addRow("00:59:59.999") << qint64(3'599'999) << 0 << 59 << 59 << 999;
    QTest::addRow("01:00:00.000") << qint64(3'600'000) << 1 << 0 << 0 << 0;
    QTest::addRow("12:34:56.789") << qint64(45'296'789) << 12 << 34 << 56 << 789;
    QTest::addRow("23:59:59.999") << qint64(86'399'999) << 23 << 59 << 59 << 999;
}

// The split of the system's milliseconds into a time of day and the seed formula are
// inverse to each other: the seed is the number of milliseconds since midnight.
void TestArithmetic::timeOfDaySplit() {
    QFETCH(qint64, ms);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, millisecond);
    const TimeOfDay t = timeOfDayFromMs(ms);
    QCOMPARE(t.hour, hour);
    QCOMPARE(t.minute, minute);
    QCOMPARE(t.second, second);
    QCOMPARE(t.millisecond, millisecond);
    // Closes the round trip: the split time must give back the milliseconds it came from.
    QCOMPARE(qint64(seedFromTimeOfDay(t)), ms);
}

// Two re-seedings in the same clock millisecond would give the same seed; the second waits for
// the clock to move on. A clock that never moves (a test's pinned clock) keeps its seed.
void TestArithmetic::reseedWaitsForTheNextMillisecond() {
    UniformSource& source = UniformSource::instance();
    int reads = 0;
    // 07:08:09.010 for the first three readings, then the next millisecond.
    source.setClock([&reads] { return TimeOfDay{7, 8, 9, ++reads <= 3 ? 10 : 11}; });
    source.reseedFromClock();
    QCOMPARE(source.seed(), 25'689'010u);
    source.reseedFromClock();
    // The second reseeding meets .010 again, keeps reading and takes .011 from the fourth reading.
    // The count below shows that it stops there.
    QCOMPARE(source.seed(), 25'689'011u);
    QCOMPARE(reads, 4);

    source.setClock([] { return TimeOfDay{7, 8, 9, 500}; });
    source.reseedFromClock();
    // Overwrites the seed so that the last comparison proves the second reseeding wrote it again.
    // The clock stays at the same millisecond, so the wait has to give up by itself or this test
    // would hang.
    source.setSeed(1);
    source.reseedFromClock();
    QCOMPARE(source.seed(), 25'689'500u);
}

void TestArithmetic::tickClockPinnedAndRestored() {
    TickClock::setSource([] { return std::int64_t{123'456}; });
    QCOMPARE(tickCountMs(), std::int64_t{123'456});
    // An empty source goes back to the steady clock, which the bracket below checks.
    TickClock::setSource({});
    using namespace std::chrono;
    const auto steadyMs = [] {
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
    // The steady clock never runs backwards, so the bracket holds without the midnight exception
    // of the time-of-day test. All three values are cut to whole milliseconds and may be equal.
    const std::int64_t before = steadyMs();
    const std::int64_t tick = tickCountMs();
    const std::int64_t after = steadyMs();
    QVERIFY2(tick >= before && tick <= after,
             qPrintable(QStringLiteral("%1 outside %2..%3").arg(tick).arg(before).arg(after)));
}

// Runs the tests without creating an application object, as none of them needs an event loop.
QTEST_APPLESS_MAIN(TestArithmetic)
#include "tst_arithmetic.moc"
