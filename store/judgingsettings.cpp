/*
 * Reads and writes the Judging section through IniFile, storing distances as points text with a
 * decimal comma. A number that is missing, not positive or unreadable comes back empty, so the
 * scale's default applies.
 */
#include "judgingsettings.h"

#include "inifile.h"

#include <cmath>

namespace judging {

namespace {
const QString ruleKey = QStringLiteral("Combination");
const QString distanceKey = QStringLiteral("Outlier distance");
const QString warningKey = QStringLiteral("Spread warning");
const QString spreadKey = QStringLiteral("Spread");

std::optional<double> readNumber(const IniFile& file, const QString& key) {
    const std::optional<double> value = readPointsText(file.readString(section, key, QString()));
    // Zero and negative values are treated like a missing key.
    if (value && *value > 0)
        return value;
    return std::nullopt;
}
} // namespace

double defaultOutlierDistance(int scale) {
    return scale * 0.07;
}

double defaultSpread(int scale) {
    return scale * 0.1;
}

QString pointsText(double value) {
    QString text = QString::number(std::round(value * 100.0) / 100.0, 'f', 2);
    // Only trailing zeros after the point are removed: 10 gives 10.00, then 10.0, then 10., and
    // the point stops the loop before the integer's own zero is reached.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<double> readPointsText(const QString& text) {
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Settings Settings::read(const QString& settingsFile) {
    const IniFile file(settingsFile);
    Settings settings;
    const int rule = file.readInt(section, ruleKey, 0);
    // Only 1 and 2 are taken, so any other number or unreadable text leaves the rule at AsChosen.
    if (rule == static_cast<int>(Rule::Median) || rule == static_cast<int>(Rule::WithoutOutliers))
        settings.rule = static_cast<Rule>(rule);
    settings.outlierDistance = readNumber(file, distanceKey);
    settings.spreadWarning = file.readString(section, warningKey, QStringLiteral("false"))
                                 .compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    settings.spread = readNumber(file, spreadKey);
    return settings;
}

bool Settings::write(const QString& settingsFile) const {
    IniFile file(settingsFile);
    const bool defaults = rule == Rule::AsChosen && !outlierDistance && !spreadWarning && !spread;
    // When the section exists, it is rewritten even if every value is a default. Optional values
    // are written only when set, so a value cleared here disappears from the section, because
    // writeSection replaces the whole body.
    if (defaults && !file.hasSection(section))
        return true;
    QList<std::pair<QString, QString>> values{{ruleKey, QString::number(static_cast<int>(rule))}};
    if (outlierDistance)
        values.append({distanceKey, pointsText(*outlierDistance)});
    values.append({warningKey, spreadWarning ? QStringLiteral("true") : QStringLiteral("false")});
    if (spread)
        values.append({spreadKey, pointsText(*spread)});
    return file.writeSection(section, values);
}

} // namespace judging
