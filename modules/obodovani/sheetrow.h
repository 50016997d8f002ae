#pragma once

#include <QList>
#include <QString>

// One sample on the score sheet.
struct SheetRow {
    QString letter;
    int number = 0;
    QString description; // variety name, " - " note, " [" vintage "]"
    double points = 0;   // the result: stored, or computed on the sheet

    int code = 0;  // Vzorek.Kod, which the judges' points are kept under
    int table = 0; // Stul
    // Every judge's points, by the judge's place; empty when none are kept.
    QList<double> judges = {};
    QList<bool> leftOut = {}; // the points that the rule left out
    int rule = 0;             // the computation kind that combined them
    // Set by the sheet: the judges' points are to be written with the result.
    bool writePoints = false;
    // Set by the sheet: a second, blind entry agreed with these points.
    bool verified = false;

    // How a sample is shown: letter, a blank, number.
    QString mark() const { return letter + QLatin1Char(' ') + QString::number(number); }
};
