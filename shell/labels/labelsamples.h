#pragma once

#include <QList>
#include <QString>

class TableFile;

// What one bottle label shows. No supplier: the tasting is blind.
struct SampleLabel {
    int code = 0; // Vzorek.Kod, carried by the label's code
    QString mark; // letter, a blank, number; the special mark after a blank
    int crate = 0;
    QString variety; // the variety's abbreviation, or its code without one
    int vintage = 0;
};

// Which samples get labels.
struct LabelChoice {
    enum class Kind { All, Codes, Supplier };
    Kind kind = Kind::All;
    int from = 0; // Codes: the first and last sample code
    int to = 0;
    int supplier = 0; // Supplier: the supplier's code
};

// A supplier who has brought samples, as the labels window offers them.
struct LabelSupplier {
    int code = 0;
    QString name; // surname, first name, municipality
};

// The samples' table with the varieties' and the suppliers' tables attached.
namespace labelsamples {

// Attaches Vino.db and Osoba.db of the exhibition to the samples' table.
bool attach(TableFile& samples, const QString& exhibitionDir);
int count(TableFile& samples, const LabelChoice& choice);
// The chosen samples in the order of their codes.
QList<SampleLabel> read(TableFile& samples, const LabelChoice& choice, const QString& specialMark);
// The suppliers with samples, in Czech order of their names.
QList<LabelSupplier> suppliers(TableFile& samples);

} // namespace labelsamples
