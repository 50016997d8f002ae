#pragma once

#include <QString>

// The catalogue settings kept in section "Catalog" of the exhibition's
// Kvasnik.ini, each with its default for a missing key.
struct CatalogSettings {
    int min = 0; // minimum score x 10
    QString specialText = QStringLiteral("***");
    int decimals = 0;
    bool printActualYear = false;
    QString commentsFile = noFile();
    bool printVarietyText = false;
    int markStar = 0;
    int star = 185;
    int doubleStar = 190;
    int bronze = 185;
    int silver = 190;
    int gold = 195;
    QString bronzeMark = QStringLiteral("*");
    QString silverMark = QStringLiteral("**");
    QString goldMark = QStringLiteral("***");
    bool allStars = true;

    // The text of the descriptions-file label when no file is chosen.
    static QString noFile() { return QStringLiteral("soubor není vybrán"); }

    static CatalogSettings read(const QString& settingsFile);
    // Writes the keys in the order of the catalogue window's save command;
    // the thresholds of the marking modes not in use are stored at the top of
    // their range. False when the file cannot be written.
    bool write(const QString& settingsFile) const;
};
