/*
 * Converts measured entries into logarithmic plot points, then those points into error bars; both
 * steps keep the input order, which fixes each bar's rank.
 */
#include "sim/LogRatioPoints.h"

#include "sim/FloatError.h"

namespace tavrel {

std::vector<LogRatioPoint> logRatioPoints(std::span<const ResultTable::Entry> entries, Real n0) {
    std::vector<LogRatioPoint> points;
    points.reserve(entries.size());
    // front() of an empty span is undefined; n0 goes unchecked here.
    if (entries.empty()) return points;
    const ResultTable::Entry& first = entries.front();
    const Real firstSpread = checkedDiv(first.deviation, first.mean);
    for (const ResultTable::Entry& e : entries) {
        LogRatioPoint p;
        p.x = e.setting;
        // For a later entry of mean 0, ln 0 throws DivisionByZero before the half-width is formed.
        p.y = checkedLn(checkedDiv(e.mean, n0));
        p.halfWidth = firstSpread + checkedDiv(e.deviation, e.mean);
        points.push_back(p);
    }
    return points;
}

std::vector<ErrorBar> errorBarsByRank(std::span<const LogRatioPoint> points) {
    std::vector<ErrorBar> bars;
    bars.reserve(points.size());
    int rank = 0;
    for (const LogRatioPoint& p : points)
        bars.push_back({rank++, p.x, p.y - p.halfWidth, p.y, p.y + p.halfWidth});
    return bars;
}

}  // namespace tavrel
