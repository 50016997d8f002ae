/*
 * Computes how each judge's points compare with the results of the same samples. figures groups
 * the scores by table and judge. figuresOf turns each group into the mean and standard deviation
 * of points minus result and a count of left-out points. From three samples on, it also adds a
 * rank correlation built from ranks and correlation.
 */
#include "judgeconsistency.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace consistency {

namespace {

// Ranks from 1, equal values sharing the mean of their places.
QList<double> ranks(const QList<double>& values) {
    // Positions are sorted by value, then each run of equal values gets the mean of its places
    // counted from 1. Values 7, 5, 7, 9 get the ranks 2.5, 1, 2.5, 4.
    QList<qsizetype> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](qsizetype a, qsizetype b) { return values.at(a) < values.at(b); });
    QList<double> result(values.size());
    for (qsizetype start = 0; start < order.size();) {
        qsizetype end = start;
        while (end + 1 < order.size() && values.at(order.at(end + 1)) == values.at(order.at(start)))
            ++end;
        const double shared = (static_cast<double>(start + end) / 2.0) + 1.0;
        for (qsizetype i = start; i <= end; ++i)
            result[order.at(i)] = shared;
        start = end + 1;
    }
    return result;
}

// Pearson correlation of two lists of the same length; applied to ranks, it gives Spearman's
// coefficient. If either list has all its values equal, it has no spread, and the result is none.
std::optional<double> correlation(const QList<double>& x, const QList<double>& y) {
    const auto n = static_cast<double>(x.size());
    const double meanX = std::accumulate(x.begin(), x.end(), 0.0) / n;
    const double meanY = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double products = 0;
    double squaresX = 0;
    double squaresY = 0;
    for (qsizetype i = 0; i < x.size(); ++i) {
        products += (x.at(i) - meanX) * (y.at(i) - meanY);
        squaresX += (x.at(i) - meanX) * (x.at(i) - meanX);
        squaresY += (y.at(i) - meanY) * (y.at(i) - meanY);
    }
    if (squaresX <= 0 || squaresY <= 0)
        return std::nullopt;
    return products / std::sqrt(squaresX * squaresY);
}

JudgeFigures figuresOf(const QList<Score>& scores, double deviationLimit) {
    JudgeFigures judge;
    judge.table = scores.first().table;
    judge.judge = scores.first().judge;
    judge.count = static_cast<int>(scores.size());
    QList<double> deviations;
    QList<double> points;
    QList<double> results;
    for (const Score& score : scores) {
        deviations.append(score.points - score.result);
        points.append(score.points);
        results.append(score.result);
        judge.leftOut += score.leftOut ? 1 : 0;
    }
    // count is at least 1, because figures builds each group from at least one score.
    judge.meanDeviation = std::accumulate(deviations.begin(), deviations.end(), 0.0) / judge.count;
    double squares = 0;
    for (double deviation : deviations)
        squares += (deviation - judge.meanDeviation) * (deviation - judge.meanDeviation);
    // Divides by count, not count−1: deviations 1 and 3 have the mean 2, squares that sum to 2,
    // and a spread of 1.
    judge.spread = std::sqrt(squares / judge.count);
    if (judge.count >= 3)
        judge.rankAgreement = correlation(ranks(points), ranks(results));
    // The 1e-9 margin keeps a mean deviation that equals the limit, but is stored a hair above it,
    // from counting: with a limit of 1, a mean of 1 does not stand out.
    judge.standsOut = std::abs(judge.meanDeviation) > deviationLimit + 1e-9 ||
                      (judge.rankAgreement && *judge.rankAgreement < 0.5);
    return judge;
}

} // namespace

QList<JudgeFigures> figures(const QList<Score>& scores, double deviationLimit) {
    QMap<std::pair<int, int>, QList<Score>> byJudge;
    // The key is the pair (table, judge), so the QMap gives the groups by table and then by place
    // at the table, and each group is built from at least one score.
    for (const Score& score : scores)
        byJudge[{score.table, score.judge}].append(score);
    QList<JudgeFigures> result;
    for (const QList<Score>& judgeScores : byJudge)
        result.append(figuresOf(judgeScores, deviationLimit));
    return result;
}

} // namespace consistency
