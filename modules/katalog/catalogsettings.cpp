/*
 * Reads and writes the catalogue settings in the catalog section of an INI file. read starts from
 * the struct's defaults, so each missing key keeps its default. Flags are stored as the text Yes
 * or No, except AllStars, which is stored as 1 or 0. write stores every key in a fixed order and
 * stops at the first failed write. It also replaces the thresholds of the marking mode not in use
 * with the top of their range.
 */
#include "catalogsettings.h"

#include "exhibitionsettings.h"
#include "inifile.h"

namespace {

// The key names exactly as stored in the file. Des holds the decimals and DStar the double-star
// threshold.
const QString keyMin = QStringLiteral("Min");
const QString keySpecialText = QStringLiteral("Special text");
const QString keyDes = QStringLiteral("Des");
const QString keyPrintActualYear = QStringLiteral("Print actual year");
const QString keyCommentsFile = QStringLiteral("Variety comments file");
const QString keyPrintVarietyText = QStringLiteral("Print Variety Text");
const QString keyMarkStar = QStringLiteral("MarkStar");
const QString keyStar = QStringLiteral("Star");
const QString keyDStar = QStringLiteral("DStar");
const QString keyBronze = QStringLiteral("BronzeStar");
const QString keySilver = QStringLiteral("SilverStar");
const QString keyGold = QStringLiteral("GoldStar");
const QString keyBronzeMark = QStringLiteral("BronzeStarM");
const QString keySilverMark = QStringLiteral("SilverStarM");
const QString keyGoldMark = QStringLiteral("GoldStarM");
const QString keyAllStars = QStringLiteral("AllStars");

// The comparison with yes is exact, so any stored text other than "Yes", including "yes", reads as
// false.
const QString yes = QStringLiteral("Yes");
const QString no = QStringLiteral("No");

// The tops of the bars: what the settings of an unused marking mode are reset to.
constexpr int starTop = 200;
constexpr int percentTop = 100;

} // namespace

CatalogSettings CatalogSettings::read(const QString& settingsFile) {
    const IniFile ini(settingsFile);
    const QString& section = kvasnikini::catalog;
    CatalogSettings s;
    s.min = ini.readInt(section, keyMin, s.min);
    s.specialText = ini.readString(section, keySpecialText, s.specialText);
    s.decimals = ini.readInt(section, keyDes, s.decimals);
    // A missing key reads as "No", so the flag is false.
    s.printActualYear = ini.readString(section, keyPrintActualYear, no) == yes;
    s.commentsFile = ini.readString(section, keyCommentsFile, s.commentsFile);
    s.printVarietyText = ini.readString(section, keyPrintVarietyText, no) == yes;
    s.markStar = ini.readInt(section, keyMarkStar, s.markStar);
    s.star = ini.readInt(section, keyStar, s.star);
    s.doubleStar = ini.readInt(section, keyDStar, s.doubleStar);
    s.bronze = ini.readInt(section, keyBronze, s.bronze);
    s.silver = ini.readInt(section, keySilver, s.silver);
    s.gold = ini.readInt(section, keyGold, s.gold);
    s.bronzeMark = ini.readString(section, keyBronzeMark, s.bronzeMark);
    s.silverMark = ini.readString(section, keySilverMark, s.silverMark);
    s.goldMark = ini.readString(section, keyGoldMark, s.goldMark);
    // A missing key gives 1 and so true. Any stored number other than 1, for example 2, gives
    // false.
    s.allStars = ini.readInt(section, keyAllStars, 1) == 1;
    return s;
}

bool CatalogSettings::write(const QString& settingsFile) const {
    IniFile ini(settingsFile);
    const QString& section = kvasnikini::catalog;
    // With markStar 1 the point thresholds are kept, and with 2 the percent thresholds are kept.
    // Any other value, such as the default 0, resets both sets. For example, markStar 2 with star
    // 187 writes Star as 200, while Bronze keeps its 185.
    const bool byPoints = markStar == 1;
    const bool byPercent = markStar == 2;
    // Each write is chained behind ok, so after the first failure no later key is written and
    // false is returned.
    bool ok = ini.writeInt(section, keyMin, min);
    ok = ok && ini.writeInt(section, keyDes, decimals);
    ok = ok && ini.writeString(section, keySpecialText, specialText);
    ok = ok && ini.writeString(section, keyPrintActualYear, printActualYear ? yes : no);
    ok = ok && ini.writeString(section, keyPrintVarietyText, printVarietyText ? yes : no);
    ok = ok && ini.writeString(section, keyCommentsFile, commentsFile);
    ok = ok && ini.writeInt(section, keyMarkStar, markStar);
    ok = ok && ini.writeInt(section, keyBronze, byPercent ? bronze : percentTop);
    ok = ok && ini.writeInt(section, keySilver, byPercent ? silver : percentTop);
    ok = ok && ini.writeInt(section, keyGold, byPercent ? gold : percentTop);
    ok = ok && ini.writeInt(section, keyStar, byPoints ? star : starTop);
    ok = ok && ini.writeInt(section, keyDStar, byPoints ? doubleStar : starTop);
    // The mark texts are written whatever the marking mode.
    ok = ok && ini.writeString(section, keyBronzeMark, bronzeMark);
    ok = ok && ini.writeString(section, keySilverMark, silverMark);
    ok = ok && ini.writeString(section, keyGoldMark, goldMark);
    ok = ok && ini.writeInt(section, keyAllStars, allStars ? 1 : 0);
    return ok;
}
