#pragma once

#include "cataloguegenerator.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Progress;

// One sample of the catalogue of order 1 as the catalogue prints it, for the
// outputs that publish the results (book, letters, spreadsheet, charts).
struct CatalogueEntry {
    QString number; // letter, blank, number
    QString letter;
    QString supplier; // surname, blank, first name
    QString address;  // as the catalogue line shows it
    QString municipality;
    QString varietyCode;
    QString variety;
    QString note;
    QString vintage;   // as the catalogue line shows it ("'07", or empty)
    QString scoreText; // score with its mark, or the substitute text
    QString mark;      // the mark alone, empty when none
    int medal = 0;     // 0 none, 1 the lowest mark .. 3 the highest
    double points = 0;
    int table = 0;
    int supplierCode = 0;
    int sample = 0; // the sample's Kod
    bool special = false;
};

namespace catalogueentries {

// The catalogue of order 1 as the catalogue settings of the exhibition's
// Kvasnik.ini make it, read the way the catalogue window loads them (bars
// limited to their range and coupled, thresholds as their labels show them).
CatalogueOptions storedOptions(const QString& exhibitionDir, int wineYear, int scale);

// The captions of the marks 1..3 of these options (empty where the mode has
// no such mark): "Bronz (*)", "Stříbro (**)", "Zlato (***)" by percent,
// "Hvězdička (*)", "Dvě hvězdičky (**)" by points.
QStringList medalNames(const CatalogueOptions& options);

// The samples in catalogue order 1 with the generator's own headings, scores
// and marks, from the records the work table Katalog.db would hold, read in
// one pass without writing the table. Nothing when a table cannot be opened
// or read.
std::optional<QList<CatalogueEntry>> read(const QString& exhibitionDir, const CatalogueOptions& options,
                                          Progress& progress);

} // namespace catalogueentries
