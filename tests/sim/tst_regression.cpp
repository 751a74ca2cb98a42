// The straight-line fits: results, both r² forms, and what a failing step leaves behind.
#include <QtTest>
#include <array>
#include <cmath>
#include <vector>

#include "sim/FloatError.h"
#include "sim/Regression.h"

using namespace tavrel;
using Kind = FloatError::Kind;

Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<tavrel::Real>)
Q_DECLARE_METATYPE(tavrel::FitPolicy)
Q_DECLARE_METATYPE(tavrel::FloatError::Kind)

namespace {

constexpr Real kUnset = 99;  // what the fields held before the failing fit

std::vector<Real> reals(const std::vector<double>& v) { return {v.begin(), v.end()}; }

/** The fields in the order the fit of the given form stores them. */
std::array<Real, 7> storeOrder(const RegressionResult& r, R2Form form) {
    if (form == R2Form::SlopeRatio) return {r.penteX, r.ordX, r.penteY, r.ordY, r.r2, r.pente, r.d};
    return {r.penteX, r.ordX, r.penteY, r.ordY, r.pente, r.d, r.r2};
}

RegressionResult unsetResult() { return {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset}; }

}  // namespace

class TestRegression : public QObject {
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
    void failingStepKeepsLaterFields_data();
    void failingStepKeepsLaterFields();
    void intervalFitSumsInDoubles();
    void mismatchedPointsRejected();
};

void TestRegression::fit_data() {
    QTest::addColumn<std::vector<double>>("x");
    QTest::addColumn<std::vector<double>>("y");
    QTest::addColumn<std::vector<double>>("expected");  // penteX ordX penteY ordY r2 pente d

    // Both r² forms are checked on every row.
    QTest::addRow("worked example") << std::vector<double>{0, 1, 2} << std::vector<double>{0, 2, 4}
                                    << std::vector<double>{2, 0, 2, 0, 1, 2, 1};
    QTest::addRow("two points") << std::vector<double>{1, 3} << std::vector<double>{5, 1}
                                << std::vector<double>{-2, 7, -2, 7, 1, 0.8, 16.0 / 65};
    // y = 1.5x exactly: the line through the origin is the line itself.
    QTest::addRow("y = 1.5x") << std::vector<double>{0.5, 1, 2, 4}
                              << std::vector<double>{0.75, 1.5, 3, 6}
                              << std::vector<double>{1.5, 0, 1.5, 0, 1, 1.5, 1};
    // Scattered points: the slopes differ and r² = penteX / penteY < 1.
    // mx = 2, my = 9/4, mxy = 59/12, mxx = 14/3, myy = 133/24: cov = 5/12, vx = 2/3, vy = 23/48.
    QTest::addRow("scattered") << std::vector<double>{1, 2, 3, 1, 2, 3}
                               << std::vector<double>{1, 3, 3, 2, 2, 2.5}
                               << std::vector<double>{5.0 / 8,   1,         23.0 / 20,    -1.0 / 20,
                                                      25.0 / 46, 59.0 / 56, 3481.0 / 3724};
}

void TestRegression::fit() {
    QFETCH(std::vector<double>, x);
    QFETCH(std::vector<double>, y);
    QFETCH(std::vector<double>, expected);
    const std::vector<Real> xs = reals(x), ys = reals(y);
    for (const R2Form form : {R2Form::SlopeRatio, R2Form::Covariance}) {
        RegressionResult r = unsetResult();
        fitStraightLine(xs, ys, form, r);
        const std::array<Real, 7> got{r.penteX, r.ordX, r.penteY, r.ordY, r.r2, r.pente, r.d};
        for (std::size_t i = 0; i < got.size(); ++i) {
            QVERIFY2(std::fabs(got[i] - expected[i]) <= 1e-15L * (1 + std::fabs(expected[i])),
                     qPrintable(QStringLiteral("field %1: %2").arg(i).arg(double(got[i]))));
        }
    }
}

void TestRegression::failingStepKeepsLaterFields_data() {
    QTest::addColumn<std::vector<Real>>("x");
    QTest::addColumn<std::vector<Real>>("y");
    QTest::addColumn<FitPolicy>("policy");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<std::vector<double>>("stored");  // fields stored before the failure

    for (const R2Form form : {R2Form::SlopeRatio, R2Form::Covariance}) {
        const char* name = form == R2Form::SlopeRatio ? "ratio" : "cov";
        // No point: the means are 0/0 and nothing is stored.
        QTest::addRow("no point, %s", name)
            << std::vector<Real>{} << std::vector<Real>{} << FitPolicy{form}
            << Kind::InvalidOperation << std::vector<double>{};
        // One common x: vx = 0 and cov = 0, penteX fails at once.
        QTest::addRow("common x, %s", name)
            << std::vector<Real>{2, 2, 2} << std::vector<Real>{1, 5, 3} << FitPolicy{form}
            << Kind::InvalidOperation << std::vector<double>{};
        // Seven points at x = 0.1: the means round so that vx and cov keep residues of
        // about 1e-20, which would give a slope; a common x fails at once all the same.
        QTest::addRow("rounded common x, %s", name)
            << std::vector<Real>(7, 0.1L)
            << std::vector<Real>{0, -0.31L, -0.52L, -0.93L, -1.18L, -1.42L, -1.87L}
            << FitPolicy{form} << Kind::InvalidOperation << std::vector<double>{};
        // A horizontal line: penteX = 0 and ordX = my are stored, then penteY is 0/0.
        QTest::addRow("horizontal, %s", name)
            << std::vector<Real>{1, 2, 6} << std::vector<Real>{3, 3, 3} << FitPolicy{form}
            << Kind::InvalidOperation << std::vector<double>{0, 3};
        // A symmetric V: cov = 0 with vy ≠ 0, penteY is x/0.
        QTest::addRow("symmetric, %s", name)
            << std::vector<Real>{-1, 0, 1} << std::vector<Real>{1, 0, 1} << FitPolicy{form}
            << Kind::DivisionByZero << std::vector<double>{0, 2.0 / 3};
        // A horizontal line at a height that is no binary fraction: mxy and mx·my round apart,
        // so cov is a residue of about 1e-20 while vy is exactly 0. penteY = 0 goes through and
        // the fit fails at r2 (x/0): before pente and d with the slope ratio, after them with
        // the covariance form.
        std::vector<double> stored{0, 0.1, 0, 0.1};
        if (form == R2Form::Covariance) stored.insert(stored.end(), {1.0 / 30, 7.0 / 9});
        QTest::addRow("rounded horizontal, %s", name)
            << std::vector<Real>{1, 2, 4} << std::vector<Real>{0.1, 0.1, 0.1} << FitPolicy{form}
            << Kind::DivisionByZero << stored;
    }
    // The interval analysis's fits store r2 after pente and d. Sums of binary fractions are
    // exact in doubles: only the means round, cov is a residue of about 3e-19, vy is 0.
    QTest::addRow("binary horizontal, interval")
        << std::vector<Real>{1, 2, 4} << std::vector<Real>{2.5, 2.5, 2.5} << kIntervalFitPolicy
        << Kind::DivisionByZero << std::vector<double>{0, 2.5, 0, 2.5, 5.0 / 6, 7.0 / 9};
    // No point counts as n = 1: the sums and means are 0, and penteX is 0/0.
    QTest::addRow("no point, interval")
        << std::vector<Real>{} << std::vector<Real>{} << kIntervalFitPolicy
        << Kind::InvalidOperation << std::vector<double>{};
}

void TestRegression::failingStepKeepsLaterFields() {
    QFETCH(std::vector<Real>, x);
    QFETCH(std::vector<Real>, y);
    QFETCH(FitPolicy, policy);
    QFETCH(Kind, kind);
    QFETCH(std::vector<double>, stored);
    RegressionResult r = unsetResult();
    try {
        fitStraightLine(x, y, policy, r);
        QFAIL("no FloatError thrown");
    } catch (const FloatError& e) {
        QCOMPARE(e.kind(), kind);
    }
    const std::array<Real, 7> fields = storeOrder(r, policy.r2Form);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Real expected = i < stored.size() ? Real(stored[i]) : kUnset;
        QVERIFY2(std::fabs(fields[i] - expected) <= 1e-15L,
                 qPrintable(QStringLiteral("field %1: %2").arg(i).arg(double(fields[i]))));
    }
}

// Two points (0, 1) and (1, 1 + 2⁻³⁰). The term (1 + 2⁻³⁰)² = 1 + 2⁻²⁹ + 2⁻⁶⁰ is exact in an
// extended sum but loses its 2⁻⁶⁰ in a double one, while every other sum is exact in both. So
// vy = myy − my² is 2⁻⁶² with extended sums and −2⁻⁶² with double sums: the interval fits,
// whose sums are doubles, give penteY = −2⁻³⁰ and r2 = −1 where extended sums give 2⁻³⁰ and 1.
void TestRegression::intervalFitSumsInDoubles() {
    const Real e = 0x1p-30L;
    const std::vector<Real> x{0, 1}, y{1, 1 + e};

    RegressionResult interval = unsetResult();
    fitStraightLine(x, y, kIntervalFitPolicy, interval);
    QCOMPARE(interval.penteX, e);
    QCOMPARE(interval.ordX, 1.0L);
    QCOMPARE(interval.penteY, -e);
    QCOMPARE(interval.ordY, 1 + e);
    QCOMPARE(interval.r2, -1.0L);
    QCOMPARE(interval.pente, 1 + e);
    QCOMPARE(interval.d, 0.5L + e / 2);

    RegressionResult extended = unsetResult();
    fitStraightLine(x, y, R2Form::Covariance, extended);
    QCOMPARE(extended.penteX, e);
    QCOMPARE(extended.penteY, e);
    QCOMPARE(extended.r2, 1.0L);
}

void TestRegression::mismatchedPointsRejected() {
    RegressionResult r = unsetResult();
    const std::vector<Real> x{1, 2, 3}, y{1, 2};
    QVERIFY_THROWS_EXCEPTION(FloatError, fitStraightLine(x, y, R2Form::Covariance, r));
    QCOMPARE(r.penteX, kUnset);
}

QTEST_APPLESS_MAIN(TestRegression)
#include "tst_regression.moc"
