#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The competition the end-to-end test runs: ten suppliers who each come
// twice with three samples, the varieties they bring, and what the rules of
// numbering and crates give for every sample.
namespace competitionplan {

inline constexpr int wineYear = 2024;
inline constexpr int crateSize = 6;
inline constexpr int firstSpecial = 1001;
inline constexpr int tables = 3;
inline const QString newVariety = QStringLiteral("Solaris");
inline const QString newVarietyLetter = QStringLiteral("ZC");
inline const QString newNote = QStringLiteral("archivní");

struct Supplier {
    QString surname;
    QString firstName;
    QString address;
    QString municipality;
};

struct Sample {
    int code = 0;                  // 1, 2, 3 ... in the order of registration
    int supplier = 0;              // index into suppliers(); its code is index + 1
    bool typedSupplier = false;    // the first sample of a visit; the others keep the fields
    bool sameSupplierNext = false; // saved with "the same supplier"
    QString variety;               // the name typed
    QString letter;
    int vintage = wineYear;
    QString note;
    bool special = false;
    // What the rules give.
    int number = 0;
    int crate = 0;
};

const QList<Supplier>& suppliers();
// The sixty samples in the order of registration, numbered and packed.
QList<Sample> samples();

// "A 12": how a sample is shown on every document.
inline QString mark(const QString& letter, int number) {
    return letter + QLatin1Char(' ') + QString::number(number);
}

// The points the three judges give a sample: p, p + 1 and p + 2, whose
// average is p + 1.
QStringList judgesPoints(const QString& mark);
double expectedResult(const QString& mark);

// The table each crate goes to.
inline int tableOfCrate(int crate) {
    return (crate - 1) % tables + 1;
}

} // namespace competitionplan
