#pragma once

#include "exhibitionbuilder.h"
#include "serverexhibition.h"
#include "testinstallation.h"
#include "testpostgres.h"

#include <QTest>

// A small exhibition of wine year 2008 (exhibition 2009): three suppliers,
// two varieties, seven samples, one of them special and one whose variety
// and supplier are missing.
//
//   sample  supplier            variety  vintage  score  table
//   A 1     Novák Jan, Kvasice  MT       2008     18,5   1   note "suché"
//   A 2     Černý Petr, Zlín    MT       2007     17,25  1
//   C 1     Novák Jan           RR       2008     19     2
//   C 10    Dvořák Karel        RR       2006     0      2
//   C 2     Černý Petr          RR       2008     18,45  2
//   A 1001  Dvořák Karel        MT       2008     18     3   special
//   A 3     (none)              XX       2008     16     0
inline ExhibitionBuilder::Sample sampleOf(int kod, int supplier, const QString& variety, int vintage,
                                          const QString& letter, int number) {
    ExhibitionBuilder::Sample s{};
    s.kod = kod;
    s.supplier = supplier;
    s.variety = variety;
    s.vintage = vintage;
    s.letter = letter;
    s.number = number;
    return s;
}

struct CatalogFixture {
    TestInstallation installation;
    QString exhibition;
    QString texts;
    static constexpr int wineYear = 2008;

    // On files, or with the tables on the server when one is given.
    bool build(const TestPostgres* server = nullptr) {
        if (!installation.isValid())
            return false;
        exhibition = installation.createExhibition(wineYear + 1);
        texts = exhibition + QStringLiteral("TEXTY/");
        if (server && !serverexhibition::create(*server, installation.dataRoot(), exhibition,
                                                {QStringLiteral("Vzorek.db"), QStringLiteral("Osoba.db"),
                                                 QStringLiteral("Vino.db"), QStringLiteral("Katalog.db")}))
            return false;
        ExhibitionBuilder b(exhibition);
        using S = ExhibitionBuilder::Sample;
        auto sample = [&](int kod, int supplier, const char* variety, int vintage, const char* letter,
                          int number, int table, double points, bool special = false, const char* note = "") {
            S s = sampleOf(kod, supplier, QString::fromUtf8(variety), vintage, QString::fromUtf8(letter),
                           number);
            s.table = table;
            s.points = points;
            s.special = special;
            s.note = QString::fromUtf8(note);
            return b.sample(s);
        };
        return b.clear(QStringLiteral("Vino.db")) &&
               b.variety(QStringLiteral("MT"), QStringLiteral("Müller Thurgau"), "A", "B", "Müller") &&
               b.variety(QStringLiteral("RR"), QStringLiteral("Ryzlink rýnský"), "C", "B", "Ryz.rýn") &&
               b.supplier(1, QStringLiteral("Novák"), QStringLiteral("Jan"), QStringLiteral("Kvasice 12"),
                          QStringLiteral("Kvasice")) &&
               b.supplier(2, QStringLiteral("Černý"), QStringLiteral("Petr"), QStringLiteral("Hlavní 5"),
                          QStringLiteral("Zlín")) &&
               b.supplier(3, QStringLiteral("Dvořák"), QStringLiteral("Karel"), QStringLiteral("Kroměříž"),
                          QStringLiteral("Kroměříž")) &&
               sample(1, 1, "MT", 2008, "A", 1, 1, 18.5, false, "suché") &&
               sample(2, 2, "MT", 2007, "A", 2, 1, 17.25) && sample(3, 1, "RR", 2008, "C", 1, 2, 19.0) &&
               sample(4, 3, "RR", 2006, "C", 10, 2, 0) && sample(5, 2, "RR", 2008, "C", 2, 2, 18.45) &&
               sample(6, 3, "MT", 2008, "A", 1001, 3, 18.0, true) &&
               sample(7, 99, "XX", 2008, "A", 3, 0, 16.0);
    }
};

// The program line and the empty line that open every catalogue file.
inline QStringList catalogueHead() {
    return {QStringLiteral("\tTisk z programu Kvasník™ v3 <> Kordamex®"), QString()};
}
