#pragma once

#include <QString>
#include <QStringList>

class Progress;
class Results;

// Writes the published outputs into a directory (the texts directory); the
// window and the command-line tool call the same functions.
namespace publishing {

struct Written {
    QStringList files; // the paths written
    QString error;     // empty on success
};

// Vysledky.pdf and Vysledky.htm (with its chart images).
Written book(const Results& results, const QString& dir, Progress& progress);
// Dopisy.pdf, or Dopisy/Dopis-<supplier code>.pdf for every supplier.
Written letters(const Results& results, const QString& dir, bool perSupplier, Progress& progress);
// "Uloženo v souboru " + the files, or for many files their number and directory.
QString savedText(const Written& written);
// Vysledky.xlsx
Written spreadsheet(const Results& results, const QString& dir, Progress& progress);

} // namespace publishing
