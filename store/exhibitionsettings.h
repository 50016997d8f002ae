#pragma once

#include "kvstore_export.h"

#include <QChar>
#include <QString>

// The settings of one exhibition as read from its Kvasnik.ini.
struct KVSTORE_EXPORT ExhibitionSettings {
    int wineYear = 2000;
    int bottlesPerCrate = 12;
    int tastingTables = 1;
    int state = 4; // internal code 0..4
    int firstSpecial = 10000;
    bool specialsApart = false;
    QString specialName;
    QChar specialMark = QLatin1Char('X');
    int scale = 20;
    int autoSaveSamples = 10;
    int autoSaveMinutes = 20;
    bool maximizeWindow = true;

    // Every key read with its default; a missing file gives the defaults.
    static ExhibitionSettings read(const QString& settingsFile);
};

namespace exhibitionstate {
// Internal codes 0..4 are stored as 1, 2, 3, 4, 0.
KVSTORE_EXPORT int toFile(int internal);
// A value outside 0..4 opens in internal state 0.
KVSTORE_EXPORT int fromFile(int stored);
} // namespace exhibitionstate

namespace kvasnikini {
inline const QString settings = QStringLiteral("Settings");
inline const QString programStates = QStringLiteral("Program states");
inline const QString catalog = QStringLiteral("Catalog");
inline const QString wineYear = QStringLiteral("Wine year");
inline const QString bottles = QStringLiteral("Bottles in transport box");
inline const QString tables = QStringLiteral("Degustation tables");
inline const QString state = QStringLiteral("State");
inline const QString firstSpecial = QStringLiteral("First Special");
inline const QString naturalWine = QStringLiteral("NaturalWine");
inline const QString whatSpec = QStringLiteral("WhatSpec");
inline const QString specSgn = QStringLiteral("SpecSgn");
inline const QString system = QStringLiteral("System");
inline const QString autoSave = QStringLiteral("AutoSave");
inline const QString autoSaveMin = QStringLiteral("AutoSaveMin");
inline const QString maximizeWindow = QStringLiteral("Maximize Window");

// Writes the settings file of a newly created exhibition, keys in the order of
// creation; false when the file cannot be written.
KVSTORE_EXPORT bool writeNew(const QString& settingsFile, int exhibitionYear);

// The special mark: the first character of SpecSgn, "X" when it is empty.
KVSTORE_EXPORT QChar specialMarkOf(const QString& specSgn);
} // namespace kvasnikini
