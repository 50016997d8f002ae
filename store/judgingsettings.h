#pragma once

#include "kvstore_export.h"

#include <QString>

#include <optional>

// How an exhibition combines its judges' points and when a sheet warns, kept in
// the section "Judging" of Kvasnik.ini. An exhibition without the section uses
// what the scoring entry always did: the average chosen for each table.
namespace judging {

enum class Rule {
    AsChosen = 0, // the plain average, or the one without extremes, chosen at the table
    Median = 1,
    WithoutOutliers = 2, // scores far from the mean of the others are left out
};

// 7 on the 100-point scale, 1,4 on the 20-point one, 0,35 on the 5-point one.
KVSTORE_EXPORT double defaultOutlierDistance(int scale);
// 2 on the 20-point scale, 10 on the 100-point one, 0,5 on the 5-point one.
KVSTORE_EXPORT double defaultSpread(int scale);

struct KVSTORE_EXPORT Settings {
    Rule rule = Rule::AsChosen;
    std::optional<double> outlierDistance; // none: the default of the scale
    bool spreadWarning = false;
    std::optional<double> spread; // none: the default of the scale

    double distance(int scale) const { return outlierDistance.value_or(defaultOutlierDistance(scale)); }
    double spreadLimit(int scale) const { return spread.value_or(defaultSpread(scale)); }

    // Missing keys give the defaults.
    static Settings read(const QString& settingsFile);
    // Writes the section; a file without it that would get only defaults is
    // left as it is. False when the file cannot be written.
    bool write(const QString& settingsFile) const;
};

inline const QString section = QStringLiteral("Judging");

// A number of points with the decimal comma and no more decimals than it has
// (at most two): "7", "1,4", "0,35".
KVSTORE_EXPORT QString pointsText(double value);
// Reads such a number, a decimal point accepted too; nothing when it is not one.
KVSTORE_EXPORT std::optional<double> readPointsText(const QString& text);

} // namespace judging
