#include "widgets/ReadableLogTicker.h"

#include <algorithm>
#include <cmath>

namespace {

/** At most this many labelled ticks: more would run into each other on a small chart. */
constexpr int kMostTicks = 10;

/** The step of about `span / count` among 1, 2 and 5 × 10ⁿ. */
double niceStep(double span, int count) {
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double mantissa : {1.0, 2.0, 5.0})
        if (mantissa * power >= raw) return mantissa * power;
    return 10 * power;
}

bool within(double value, const QCPRange& range) {
    // A tick at an end of the range counts, up to the rounding of the powers computed.
    const double slack = 1e-9 * std::max(std::abs(range.lower), std::abs(range.upper));
    return value >= range.lower - slack && value <= range.upper + slack;
}

/** Values d × 10ⁿ within the range for the mantissas `digits`, every `stride`-th power. */
QVector<double> multiplesOfPowers(const QCPRange& range, std::initializer_list<double> digits,
                                  int stride = 1) {
    QVector<double> values;
    const int first = static_cast<int>(std::floor(std::log10(range.lower)));
    const int last = static_cast<int>(std::ceil(std::log10(range.upper)));
    for (int n = first; n <= last; ++n) {
        if (((n % stride) + stride) % stride != 0) continue;
        for (const double d : digits) {
            const double value = d * std::pow(10.0, n);
            if (within(value, range)) values << value;
        }
    }
    return values;
}

}  // namespace

QVector<double> ReadableLogTicker::ticksOf(const QCPRange& range) {
    if (!(range.lower > 0) || !(range.upper > range.lower)) return {};
    QVector<double> ticks = multiplesOfPowers(range, {1, 2, 5});
    if (ticks.size() > kMostTicks) ticks = multiplesOfPowers(range, {1});
    for (int stride = 2; ticks.size() > kMostTicks; ++stride)
        ticks = multiplesOfPowers(range, {1}, stride);
    if (ticks.size() >= 3) return ticks;
    // Less than a decade or so: round values at an even step, as on a linear axis.
    const double step = niceStep(range.upper - range.lower, 5);
    QVector<double> linear;
    for (double k = std::ceil(range.lower / step); k * step <= range.upper * (1 + 1e-12); ++k)
        linear << k * step;
    return linear.size() >= 2 ? linear : ticks;
}

QString ReadableLogTicker::labelOf(double value, const QLocale& locale) {
    const double size = std::abs(value);
    if (size >= 1e-3 && size < 1e6) {
        // As many digits as the value has, up to six: 0.05, 250, 3400.
        QString text = locale.toString(value, 'f', 6);
        const QString point = locale.decimalPoint();
        if (text.contains(point)) {
            while (text.endsWith(QLatin1Char('0'))) text.chop(1);
            if (text.endsWith(point)) text.chop(point.size());
        }
        return text;
    }
    return locale.toString(value, 'E', 0);
}

void ReadableLogTicker::generate(const QCPRange& range, const QLocale& locale, QChar, int,
                                 QVector<double>& ticks, QVector<double>* subTicks,
                                 QVector<QString>* tickLabels) {
    ticks = ticksOf(range);
    if (subTicks) {
        subTicks->clear();
        // Ticks among 1, 2 and 5 × 10ⁿ, or at an even step (ticksOf's two ways).
        const bool decades = multiplesOfPowers(range, {1, 2, 5}).size() >= 3;
        if (minorCount_ < 0 && decades) {
            // The other whole multiples of each power of ten.
            for (double v : multiplesOfPowers(range, {1, 2, 3, 4, 5, 6, 7, 8, 9}))
                if (!std::any_of(ticks.begin(), ticks.end(),
                                 [v](double t) { return std::abs(t - v) <= 1e-9 * v; }))
                    *subTicks << v;
        } else if (minorCount_ != 0 && ticks.size() >= 2) {
            // At an even step between two labelled ticks, also before the first and after
            // the last (the step of the even ticks, or of the next pair of 1, 2, 5 × 10ⁿ).
            const int count = minorCount_ < 0 ? 4 : minorCount_;
            const auto between = [&](double from, double to) {
                for (int k = 1; k <= count; ++k) {
                    const double v = from + k * (to - from) / (count + 1);
                    if (within(v, range)) *subTicks << v;
                }
            };
            between(ticks[0] - (ticks[1] - ticks[0]), ticks[0]);
            for (int i = 1; i < ticks.size(); ++i) between(ticks[i - 1], ticks[i]);
            const qsizetype last = ticks.size() - 1;
            between(ticks[last], ticks[last] + (ticks[last] - ticks[last - 1]));
        }
    }
    if (tickLabels) {
        tickLabels->clear();
        for (double t : ticks) *tickLabels << labelOf(t, locale);
    }
}
