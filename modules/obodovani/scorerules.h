#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the score sheet, kept apart from the window: what a judge's
// cell may hold, which rows are incomplete, and each sample's result.
namespace scoring {

// Kept with each judge's points as the rule that combined them.
enum class Kind {
    Average = 1,                // the sum divided by the number of judges
    AverageWithoutExtremes = 2, // one lowest and one highest value left out
    Median = 3,                 // the middle value, or the mean of the two middle ones
    WithoutOutliers = 4,        // values far from the mean of the others left out
};

// A row's result and which judges' points it left out.
struct Combined {
    double value = 0;
    QList<bool> leftOut;
};

// Reads a judge's cell written with the decimal comma ("17", "17,5", "20,",
// ",5"); nothing for a text that is not such a number.
std::optional<double> readPoints(const QString& text);

// Whether a judge's cell may hold this text: a number from 0 to the scale.
bool acceptableCell(const QString& text, int scale);

// Rows whose judges' cells are partly empty, or hold a text that is not an
// acceptable value: those the validation empties.
QList<int> incompleteRows(const QList<QStringList>& judgesCells, int scale);

// The result of one row whose cells are all filled or all empty; nothing when
// no result is to be written (the sum or the result is not above 0).
// `distance`: how far from the mean of the others a value may lie before
// WithoutOutliers leaves it out; at least two values always remain.
std::optional<Combined> combine(const QStringList& judgesCells, Kind kind, double distance = 0);
std::optional<Combined> combine(const QList<double>& points, Kind kind, double distance = 0);
std::optional<double> result(const QStringList& judgesCells, Kind kind, double distance = 0);

// Two decimals, halves away from zero.
double roundToHundredths(double value);

// A result as the sheet shows it: two decimals rounded halves away from zero,
// at most five significant digits, decimal comma.
QString formatPoints(double value);

// Reads a value of the result column back; 0 for a text that is not a number.
double readResult(const QString& text);

} // namespace scoring
