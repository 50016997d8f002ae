#include "scorerules.h"

#include <QLocale>
#include <QRegularExpression>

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

std::optional<double> result(const QStringList& judgesCells, Kind kind) {
    double sum = 0;
    double lowest = 9999;
    double highest = 0;
    for (const QString& cell : judgesCells) {
        if (cell.isEmpty())
            continue;
        const double value = readPoints(cell).value_or(0);
        sum += value;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    if (sum <= 0)
        return std::nullopt;
    const qsizetype judges = judgesCells.size();
    // Leaving out the extremes needs more than two judges; the window offers
    // it from four.
    const double value = kind == Kind::AverageWithoutExtremes && judges > 2
                             ? (sum - lowest - highest) / static_cast<double>(judges - 2)
                             : sum / static_cast<double>(judges);
    if (value <= 0)
        return std::nullopt;
    return value;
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
