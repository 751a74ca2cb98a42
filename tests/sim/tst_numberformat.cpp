// The display formats fixed(P, D) and general(P, D).
#include <QtTest>
#include <limits>

#include "sim/NumberFormat.h"

using namespace tavrel;

namespace {
// Checks the exact text that formatFixed and formatGeneral produce for a value, a precision P, a
// digit setting D and a decimal separator. Both _data slots fill the same five columns through
// addColumns and row, and both test slots fetch them by name, so names, types and order must stay
// in step. Value carries a Real through the test table unrounded, where a double column would
// round the long double literals before the formatter saw them.
struct Value {
    Real v = 0;
};
}  // namespace

Q_DECLARE_METATYPE(Value)

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void fixed_data();
    void fixed();
    void general_data();
    void general();
};

namespace {
void addColumns() {
    QTest::addColumn<Value>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
}
void row(const char* name, Real v, int p, int d, const char* sep, const char* text) {
    // The values must be streamed in the order in which addColumns declared the columns, and
    // addColumns must have run first.
    QTest::newRow(name) << Value{v} << p << d << QString::fromUtf8(sep) << QString::fromUtf8(text);
}
}  // namespace

void TestNumberFormat::fixed_data() {
    addColumns();
    row("pi", 3.14159265358979L, 10, 4, ".", "3.1416");
    row("comma", 3.14159265358979L, 10, 4, ",", "3,1416");
    row("negative", -0.0523L, 10, 4, ".", "-0.0523");
    row("pads zeros", 2, 7, 5, ",", "2,00000");
    row("no decimals", 1234.4L, 10, 0, ".", "1234");
    row("leading zero", 0.5L, 7, 3, ".", "0.500");
    // Exact ties round away from zero; values just beside one are not ties.
    row("tie 0.125", 0.125L, 7, 2, ".", "0.13");
    row("tie -0.125", -0.125L, 7, 2, ".", "-0.13");
    // These values are exact in binary, so they are true ties. Rounding half to even would print 2
    // here and 0.12 for 0.125, while 0.375 gives 0.38 under either rule.
    row("tie 2.5", 2.5L, 7, 0, ".", "3");
    row("tie -2.5", -2.5L, 7, 0, ".", "-3");
    row("tie 0.375", 0.375L, 10, 2, ".", "0.38");
    // The extended reals nearest to 1.005 and 2.675 lie just below them.
    row("near tie 1.005", 1.005L, 10, 2, ".", "1.00");
    row("near tie 2.675", 2.675L, 10, 2, ".", "2.67");
    row("beyond tie", 0.12500001L, 7, 2, ".", "0.13");
    row("below tie", -0.12499999L, 7, 2, ".", "-0.12");
    row("carry", 9.99996L, 10, 4, ".", "10.0000");
    // Zero and what rounds to it have no sign.
    row("zero", 0, 7, 5, ".", "0.00000");
    row("negative zero", -0.0L, 7, 5, ".", "0.00000");
    row("tiny negative", -0.00001L, 10, 4, ".", "0.0000");
    row("tiny", 1e-30L, 10, 4, ".", "0.0000");
    // At most P significant digits: the later decimals print as zeros.
    row("precision limit", 123456.789012L, 7, 4, ".", "123456.8000");
    // P = 4 takes effect before D = 2: 1234.5 is a tie at the fourth digit and becomes 1235, and
    // both decimals are padding.
    row("precision tie", 1234.5L, 4, 2, ".", "1235.00");
    // More than P digits before the separator: the scientific form of general(P, D).
    row("12 digits", 123456789012.0L, 12, 0, ".", "123456789012");
    row("13 digits", 1234567890123.0L, 12, 0, ".", "1.23456789012E+12");
    row("15 digits", 123456789012345.0L, 12, 0, ".", "1.23456789012E+14");
    // The form is chosen after rounding: 999.7 has three digits before the separator, but at P = 3
    // it becomes 1000, which has four.
    row("rounds to P+1", 999.7L, 3, 1, ",", "1E+3");
    row("negative huge", -2.5e20L, 10, 2, ",", "-2,5E+20");
    row("nan", std::numeric_limits<Real>::quiet_NaN(), 10, 4, ".", "NAN");
    row("infinity", -std::numeric_limits<Real>::infinity(), 10, 4, ".", "-INF");
}

void TestNumberFormat::fixed() {
    QFETCH(Value, value);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    const std::string sep = separator.toStdString();
    QCOMPARE(QString::fromStdString(formatFixed(value.v, precision, digits, sep)), text);
}

// Here D sets the least number of exponent digits, not decimals. With D = 0 the exponent is as
// short as it can be, as in 1E-6.
void TestNumberFormat::general_data() {
    addColumns();
    row("integer", 100, 15, 0, ".", "100");
    row("decimal", 0.1L, 15, 0, ".", "0.1");
    row("third", 1.0L / 3, 15, 0, ".", "0.333333333333333");
    row("two thirds", -2.0L / 3, 15, 0, ",", "-0,666666666666667");
    row("comma", 3.14159265358979323846L, 15, 0, ",", "3,14159265358979");
    row("trailing zeros", 2.5L, 15, 0, ".", "2.5");
    row("zero", 0, 15, 0, ".", "0");
    row("negative zero", -0.0L, 15, 0, ".", "0");
    row("tie away", -1234.5L, 4, 0, ".", "-1235");
    row("tie 0.125", 0.125L, 2, 0, ".", "0.13");
    // Ties at the tens and the hundreds, rounded in the scientific form.
    row("tie 125", 125, 2, 0, ",", "1,3E+2");
    // Four digits do not fit P = 2, so the mantissa 1.25 is rounded, and its tie goes away from
    // zero to 1.3.
    row("tie 1250", 1250, 2, 1, ",", "1,3E+3");
    row("15 digits", 123456789012345.0L, 15, 0, ".", "123456789012345");
    row("16 digits", 1234567890123456.0L, 15, 0, ".", "1.23456789012346E+15");
    row("1e15", 1e15L, 15, 0, ".", "1E+15");
    row("1e20", 1e20L, 15, 0, ".", "1E+20");
    row("smallest fixed", 0.00001L, 15, 0, ".", "0.00001");
    row("small fixed", 0.000123L, 15, 0, ".", "0.000123");
    // One decade below the smallest value that is still written in fixed form.
    row("below 1e-5", 0.000001L, 15, 0, ".", "1E-6");
    row("exponent digits", 1.5e-7L, 12, 3, ",", "1,5E-007");
    row("negative scientific", -2e-6L, 15, 2, ".", "-2E-06");
    // The exponent is padded to four digits at most, although D asks for nine.
    row("exponent cap", 1.5e20L, 15, 9, ".", "1.5E+0020");
    row("rounds into scientific", 99999.7L, 5, 0, ".", "1E+5");
    // Rounding to five digits lifts the value to 0.00001, so it is written in fixed form although
    // the input lies below that limit.
    row("rounds into fixed", 0.0000099999999L, 5, 0, ".", "0.00001");
}

void TestNumberFormat::general() {
    QFETCH(Value, value);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    const std::string sep = separator.toStdString();
    // Comparing as QString lets a failing row print both texts.
    QCOMPARE(QString::fromStdString(formatGeneral(value.v, precision, digits, sep)), text);
}

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
