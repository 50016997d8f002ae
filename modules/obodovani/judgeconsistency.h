#pragma once

#include <QList>

#include <optional>

// How each judge of a table scores against the table's results, from the kept
// judges' points: no window, so that the figures can be checked by hand.
namespace consistency {

// One judge's points on one sample, with the sample's result.
struct Score {
    int table = 0;
    int judge = 0; // the place at the table, from 1
    int sample = 0;
    double points = 0;
    double result = 0;
    bool leftOut = false;
};

struct JudgeFigures {
    int table = 0;
    int judge = 0;
    int count = 0;
    double meanDeviation = 0; // of points − result; above 0: the judge scores higher
    double spread = 0;        // standard deviation of those deviations
    int leftOut = 0;          // how often the rule left the judge's points out
    // Spearman's rank correlation of the judge's points with the results of
    // the same samples; none below three samples or without differences.
    std::optional<double> rankAgreement;
    bool standsOut = false;
};

// Figures per table and judge, by table and judge. A judge stands out when the
// mean deviation is more than `deviationLimit` either way, or the rank
// agreement is below one half.
QList<JudgeFigures> figures(const QList<Score>& scores, double deviationLimit);

} // namespace consistency
