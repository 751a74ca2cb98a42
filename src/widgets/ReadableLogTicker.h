#pragma once

#include <qcustomplot.h>

/**
 * The ticks of a logarithmic axis, readable whatever its range: over a decade or more, the
 * values 1, 2 and 5 × 10ⁿ (or the powers of ten alone, or every other one, when those would
 * crowd the axis), with the minor ticks at the other whole multiples of each power; over less
 * than that (a few hundred counts out of a few thousand), round values at an even step, as a
 * linear axis has them. Each label is the value written out in the axis' locale ("200",
 * "0,05"), in powers of ten ("1E+07") only far from 1, so that no two read the same.
 */
class ReadableLogTicker : public QCPAxisTicker {
public:
    /**
     * `minorCount` minor ticks at an even step between two labelled ones (0: none); -1: at
     * the other whole multiples of each power of ten (four between even steps).
     */
    explicit ReadableLogTicker(int minorCount = -1) : minorCount_(minorCount) {}

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override;

    /** The labelled ticks of `range` (positive), in increasing order. */
    static QVector<double> ticksOf(const QCPRange& range);
    /** How a tick at `value` reads. */
    static QString labelOf(double value, const QLocale& locale);

private:
    int minorCount_;
};
