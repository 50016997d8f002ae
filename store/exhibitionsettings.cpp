/*
 * Maps the exhibition state between its stored and internal codes, writes the Kvasnik.ini of a new
 * exhibition and reads one back into ExhibitionSettings. Reading goes key by key through IniFile,
 * and each call rereads the file. Every key has its own default, and the stored State goes through
 * exhibitionstate::fromFile on the way in.
 */
#include "exhibitionsettings.h"

#include "inifile.h"

namespace exhibitionstate {

int toFile(int internal) {
    // Shifts by one and wraps around: internal 0 is stored as 1, and internal 4 is stored as 0.
    return (internal + 1) % 5;
}

int fromFile(int stored) {
    if (stored < 0 || stored > 4)
        return 0;
    // Adding 4 modulo 5 undoes toFile: stored 1 gives 0, and stored 0 gives 4.
    return (stored + 4) % 5;
}

} // namespace exhibitionstate

namespace kvasnikini {

QChar specialMarkOf(const QString& specSgn) {
    return specSgn.isEmpty() ? QLatin1Char('X') : specSgn.front();
}

bool writeNew(const QString& settingsFile, int exhibitionYear) {
    IniFile file(settingsFile);
    const QString no = QStringLiteral("0");
    // The three sections are written one after another, and each write rereads and saves the file.
    // The && stops at the first failed write, so the sections already written stay in the file.
    // For year 2025 the wine year is 2024, and State 1 stands for internal state 0.
    return file.writeSection(programStates, {{maximizeWindow, QStringLiteral("No")}}) &&
           file.writeSection(settings, {{wineYear, QString::number(exhibitionYear - 1)},
                                        {bottles, QStringLiteral("12")},
                                        {tables, QStringLiteral("1")},
                                        {state, QStringLiteral("1")},
                                        {firstSpecial, QStringLiteral("1001")},
                                        {naturalWine, QStringLiteral("false")},
                                        {whatSpec, QString()},
                                        {specSgn, QStringLiteral("X")},
                                        {system, QStringLiteral("20")}}) &&
           file.writeSection(catalog, {{QStringLiteral("Min"), QStringLiteral("400")},
                                       {QStringLiteral("Des"), no},
                                       {QStringLiteral("Star"), QStringLiteral("185")},
                                       {QStringLiteral("DStar"), QStringLiteral("190")},
                                       {QStringLiteral("Special text"), QStringLiteral("Nedodán")},
                                       {QStringLiteral("Print actual year"), QStringLiteral("Ne")},
                                       {QStringLiteral("MarkStar"), no},
                                       {QStringLiteral("BronzeStar"), QStringLiteral("100")},
                                       {QStringLiteral("SilverStar"), QStringLiteral("150")},
                                       {QStringLiteral("GoldStar"), QStringLiteral("200")},
                                       {QStringLiteral("BronzeStarM"), QStringLiteral("*")},
                                       {QStringLiteral("SilverStarM"), QStringLiteral("**")},
                                       {QStringLiteral("GoldStarM"), QStringLiteral("***")},
                                       {QStringLiteral("AllStars"), QStringLiteral("1")}});
}

} // namespace kvasnikini

ExhibitionSettings ExhibitionSettings::read(const QString& settingsFile) {
    namespace ini = kvasnikini;
    const IniFile file(settingsFile);
    ExhibitionSettings s;
    s.wineYear = file.readInt(ini::settings, ini::wineYear, 2000);
    s.bottlesPerCrate = file.readInt(ini::settings, ini::bottles, 12);
    s.tastingTables = file.readInt(ini::settings, ini::tables, 1);
    // A missing State key means internal 4. A present key that is not a number reads as 0, and
    // fromFile also turns that into 4.
    s.state = file.hasKey(ini::settings, ini::state)
                  ? exhibitionstate::fromFile(file.readInt(ini::settings, ini::state, 0))
                  : 4;
    s.firstSpecial = file.readInt(ini::settings, ini::firstSpecial, 10000);
    // Only the exact lowercase text true sets it, so True or 1 read as false.
    s.specialsApart =
        file.readString(ini::settings, ini::naturalWine, QStringLiteral("false")) == QLatin1String("true");
    // The default applies only when the key is missing, so a WhatSpec written empty by writeNew
    // reads back as an empty name.
    s.specialName = file.readString(ini::settings, ini::whatSpec, QStringLiteral("speciální"));
    s.specialMark = ini::specialMarkOf(file.readString(ini::settings, ini::specSgn, QStringLiteral("X")));
    s.scale = file.readInt(ini::settings, ini::system, 20);
    s.autoSaveSamples = file.readInt(ini::settings, ini::autoSave, 10);
    s.autoSaveMinutes = file.readInt(ini::settings, ini::autoSaveMin, 20);
    // A missing key maximizes the window, but any text other than exactly Yes, such as No or yes,
    // does not.
    s.maximizeWindow = file.readString(ini::programStates, ini::maximizeWindow, QStringLiteral("Yes")) ==
                       QLatin1String("Yes");
    return s;
}
