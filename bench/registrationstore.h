#pragma once

#include "benchoperations.h"
#include "exhibitionsettings.h"
#include "paths.h"
#include "registration/samplenumbering.h"
#include "tablefile.h"

namespace benchoperations {

inline const QString sampleInsert = QStringLiteral(
    "INSERT INTO Vzorek (Kod, Kod_Osoby, Kod_Vina, Rocnik, Poznamka, Pismeno, Typ_Vina, Cislo, "
    "Body, Bedna, Stul, Prirodni) VALUES (?, 1, 'MT', ?, '', 'A', 'B', ?, 0, -1, 0, 1)");

// The registration window keeps its tables open and the last sample code in
// the global state; every timed save registers one more sample.
struct Registration {
    explicit Registration(const Exhibition& exhibition)
        : settings(ExhibitionSettings::read(paths::settingsFile(exhibition.exhibitionDir))),
          samples(exhibition.exhibitionDir, QStringLiteral("Vzorek.db")),
          suppliers(exhibition.exhibitionDir, QStringLiteral("Osoba.db")),
          numbering(samples, suppliers, settings.firstSpecial, settings.bottlesPerCrate),
          generatedSamples(numbering.lastSampleCode()),
          generatedSuppliers(suppliers.scalar(QStringLiteral("SELECT MAX(Kod) FROM Osoba"), {}, 0).toInt()),
          wineYear(exhibition.wineYear) {
        QSqlQuery known = suppliers.prepare(
            QStringLiteral("SELECT Prijmeni, Jmeno, Adresa, Obec FROM Osoba WHERE Kod = ?"));
        known.addBindValue(generatedSuppliers / 2);
        if (known.exec() && known.next())
            knownSupplier = {known.value(0).toString(), known.value(1).toString(), known.value(2).toString(),
                             known.value(3).toString()};
    }

    bool save(const SupplierEntry& supplier) {
        SampleEntry entry;
        entry.supplier = supplier;
        entry.varietyCode = QStringLiteral("RR");
        entry.letter = QStringLiteral("C");
        entry.wineType = QStringLiteral("B");
        entry.vintage = wineYear;
        entry.note = QStringLiteral("pozdní sběr");
        return numbering.registerSample(entry).sample.has_value();
    }

    // The floor: one bare row appended and committed. Its codes, numbers and
    // crate lie below zero, where no save looks and none will ever come: a
    // floor row above the codes in use would take the code of the next save,
    // and every later floor would fail at once on the taken code.
    void bareInsert() {
        ++floorRows;
        if (!samples.exec(sampleInsert, {-floorRows, wineYear, -floorRows}))
            qFatal("floor insert failed: %s", qPrintable(samples.errorText()));
    }
    void bareSupplierInsert() {
        if (!suppliers.exec(QStringLiteral("INSERT INTO Osoba (Kod, Prijmeni, Jmeno, Adresa, Obec, Aktivni) "
                                           "VALUES (?, 'Mráz', 'Jan', 'Polní 1', 'Perná', 1)"),
                            {-floorRows - 1}))
            qFatal("floor insert failed: %s", qPrintable(suppliers.errorText()));
        bareInsert();
    }

    // Leaves the exhibition as it was generated.
    void restore() {
        samples.exec(QStringLiteral("DELETE FROM Vzorek WHERE Kod > ? OR Kod < 0"), {generatedSamples});
        suppliers.exec(QStringLiteral("DELETE FROM Osoba WHERE Kod > ? OR Kod < 0"), {generatedSuppliers});
    }

    ExhibitionSettings settings;
    TableFile samples;
    TableFile suppliers;
    SampleNumbering numbering;
    int generatedSamples;
    int generatedSuppliers;
    int wineYear;
    int floorRows = 0;
    int newSuppliers = 0;
    SupplierEntry knownSupplier;
};

} // namespace benchoperations
