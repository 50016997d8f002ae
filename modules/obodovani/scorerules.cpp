#include "scorerules.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace scoring {

namespace {
const QLocale& czechLocale() {
    static const QLocale locale(QLocale::Czech);
    return locale;
}
} // namespace

std::optional<double> readPoints(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^(\\d+,?\\d*|,\\d+)$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    QString plain = text;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    if (plain.endsWith(QLatin1Char('.')))
        plain.chop(1);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool acceptableCell(const QString& text, int scale) {
    const std::optional<double> value = readPoints(text);
    return value && *value <= scale;
}

QList<int> incompleteRows(const QList<QStringList>& judgesCells, int scale) {
    QList<int> rows;
    for (int row = 0; row < judgesCells.size(); ++row) {
        const QStringList& cells = judgesCells.at(row);
        qsizetype empty = 0;
        bool faulty = false;
        for (const QString& cell : cells) {
            if (cell.isEmpty())
                ++empty;
            else if (!acceptableCell(cell, scale))
                faulty = true;
        }
        if (faulty || (empty > 0 && empty < cells.size()))
            rows.append(row);
    }
    return rows;
}

namespace {

// The first lowest and another highest value: the two that the average without
// extremes leaves out, even when several judges gave them.
QList<bool> extremes(const QList<double>& points) {
    QList<bool> leftOut(points.size(), false);
    const auto lowest = std::min_element(points.begin(), points.end()) - points.begin();
    leftOut[lowest] = true;
    qsizetype highest = -1;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (i != lowest && (highest < 0 || points.at(i) > points.at(highest)))
            highest = i;
    }
    leftOut[highest] = true;
    return leftOut;
}

double median(QList<double> points) {
    std::sort(points.begin(), points.end());
    const qsizetype middle = points.size() / 2;
    return points.size() % 2 ? points.at(middle) : (points.at(middle - 1) + points.at(middle)) / 2.0;
}

// Leaves out, one round at a time, the value furthest from the mean of the
// other values still in, while it lies further than `distance` and two values
// remain. Equally far values go out together or not at all, so that the order
// of the judges never decides.
QList<bool> outliers(const QList<double>& points, double distance) {
    const qsizetype count = points.size();
    QList<bool> leftOut(count, false);
    // Points have at most two decimals; the tolerance keeps a deviation of
    // exactly the distance inside.
    constexpr double tolerance = 1e-9;
    qsizetype remaining = count;
    while (remaining > 2) {
        double sum = 0;
        for (qsizetype i = 0; i < count; ++i)
            sum += leftOut.at(i) ? 0 : points.at(i);
        QList<double> deviation(count, -1);
        double furthest = -1;
        for (qsizetype i = 0; i < count; ++i) {
            if (leftOut.at(i))
                continue;
            deviation[i] = std::abs(points.at(i) - (sum - points.at(i)) / static_cast<double>(remaining - 1));
            furthest = std::max(furthest, deviation.at(i));
        }
        if (furthest <= distance + tolerance)
            break;
        QList<qsizetype> furthestOnes;
        for (qsizetype i = 0; i < count; ++i) {
            if (deviation.at(i) >= furthest - tolerance)
                furthestOnes.append(i);
        }
        if (remaining - furthestOnes.size() < 2)
            break;
        for (qsizetype i : furthestOnes)
            leftOut[i] = true;
        remaining -= furthestOnes.size();
    }
    return leftOut;
}

} // namespace

std::optional<Combined> combine(const QList<double>& points, Kind kind, double distance) {
    double sum = 0;
    for (double value : points)
        sum += value;
    if (points.isEmpty() || sum <= 0)
        return std::nullopt;
    const qsizetype judges = points.size();
    Combined combined{0, QList<bool>(judges, false)};
    switch (kind) {
    case Kind::Average:
        combined.value = sum / static_cast<double>(judges);
        break;
    case Kind::AverageWithoutExtremes:
        // Leaving out the extremes needs more than two judges; the window
        // offers it from four.
        if (judges > 2) {
            const double lowest = *std::min_element(points.begin(), points.end());
            const double highest = *std::max_element(points.begin(), points.end());
            combined.value = (sum - lowest - highest) / static_cast<double>(judges - 2);
            combined.leftOut = extremes(points);
        } else {
            combined.value = sum / static_cast<double>(judges);
        }
        break;
    case Kind::Median:
        combined.value = median(points);
        break;
    case Kind::WithoutOutliers: {
        combined.leftOut = outliers(points, distance);
        double kept = 0;
        qsizetype keptCount = 0;
        for (qsizetype i = 0; i < judges; ++i) {
            if (!combined.leftOut.at(i)) {
                kept += points.at(i);
                ++keptCount;
            }
        }
        combined.value = kept / static_cast<double>(keptCount);
        break;
    }
    }
    if (combined.value <= 0)
        return std::nullopt;
    return combined;
}

std::optional<Combined> combine(const QStringList& judgesCells, Kind kind, double distance) {
    QList<double> points;
    for (const QString& cell : judgesCells)
        points.append(cell.isEmpty() ? 0 : readPoints(cell).value_or(0));
    // All cells empty: nothing typed, nothing computed.
    if (std::all_of(judgesCells.begin(), judgesCells.end(),
                    [](const QString& cell) { return cell.isEmpty(); }))
        return std::nullopt;
    return combine(points, kind, distance);
}

std::optional<double> result(const QStringList& judgesCells, Kind kind, double distance) {
    if (const std::optional<Combined> combined = combine(judgesCells, kind, distance))
        return combined->value;
    return std::nullopt;
}

double roundToHundredths(double value) {
    // A half that the binary fraction puts just below .5 (17,665 as
    // 17,66499...) still goes away from zero.
    const double scaled = value * 100.0;
    return std::round(scaled + std::copysign(std::abs(scaled) * 1e-12, scaled)) / 100.0;
}

QString formatPoints(double value) {
    double rounded = roundToHundredths(value);
    if (std::abs(rounded) >= 1000.0) {
        const double magnitude = std::pow(10.0, std::floor(std::log10(std::abs(rounded))) - 4);
        rounded = std::round(rounded / magnitude) * magnitude;
    }
    return czechLocale().toString(rounded, 'f', 2);
}

double readResult(const QString& text) {
    bool ok = false;
    const double value = czechLocale().toDouble(text, &ok);
    return ok ? value : 0;
}

} // namespace scoring
