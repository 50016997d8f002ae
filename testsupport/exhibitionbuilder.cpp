/*
 * Writes fixture rows straight into an exhibition's table files. Each call opens a fresh TableFile
 * in the builder's directory and runs one statement with bound values. Success comes back as a
 * bool. The typed helpers only choose the file, the INSERT and the value list passed to exec.
 */
#include "exhibitionbuilder.h"

bool ExhibitionBuilder::exec(const QString& fileName, const QString& sql, const QVariantList& values) {
    TableFile table;
    // Short-circuits: when the file cannot be opened, the statement is never run and false comes
    // back.
    return table.open(dir_, fileName) && table.exec(sql, values);
}

bool ExhibitionBuilder::clear(const QString& fileName) {
    TableFile table;
    // The table name is taken from the opened file, so open has to succeed before the DELETE is
    // built.
    return table.open(dir_, fileName) && table.exec(QStringLiteral("DELETE FROM %1").arg(table.name()));
}

bool ExhibitionBuilder::supplier(int kod, const QString& surname, const QString& firstName,
                                 const QString& address, const QString& municipality, bool active) {
    // Aktivni is stored as the number 1 or 0, not as a bool.
    return exec(QStringLiteral("Osoba.db"),
                QStringLiteral(
                    "INSERT INTO Osoba (Kod, Prijmeni, Jmeno, Adresa, Obec, Aktivni) VALUES (?,?,?,?,?,?)"),
                {kod, surname, firstName, address, municipality, active ? 1 : 0});
}

bool ExhibitionBuilder::variety(const QString& kod, const QString& name, const QString& letter,
                                const QString& type, const QString& abbreviation) {
    return exec(QStringLiteral("Vino.db"),
                QStringLiteral("INSERT INTO Vino (Kod, Odruda, Pismeno, Typ, Zkratka) VALUES (?,?,?,?,?)"),
                {kod, name, letter, type, abbreviation});
}

// Values follow the column list, not the order of Sample's fields. Prirodni gets 0 for a special
// sample and 1 otherwise.
bool ExhibitionBuilder::sample(const Sample& s) {
    return exec(
        QStringLiteral("Vzorek.db"),
        QStringLiteral("INSERT INTO Vzorek (Kod, Kod_Osoby, Kod_Vina, Rocnik, Poznamka, Pismeno, Typ_Vina, "
                       "Cislo, Body, Bedna, Stul, Prirodni) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
        {s.kod, s.supplier, s.variety, s.vintage, s.note, s.letter, s.type, s.number, s.points, s.crate,
         s.table, s.special ? 0 : 1});
}
