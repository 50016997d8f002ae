#pragma once

#include <QString>

// One sample on the score sheet.
struct SheetRow {
    QString letter;
    int number = 0;
    QString description; // variety name, " - " note, " [" vintage "]"
    double points = 0;   // the result: stored, or computed on the sheet

    // How a sample is shown: letter, a blank, number.
    QString mark() const { return letter + QLatin1Char(' ') + QString::number(number); }
};
