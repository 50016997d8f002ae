#include "samplenumbering.h"

#include "tablefile.h"

namespace {

// Prirodni holds 0 for a special sample and 1 for an ordinary one.
int prirodniOf(bool special) {
    return special ? 0 : 1;
}

} // namespace

std::optional<int> SampleNumbering::findSupplier(const SupplierEntry& entry, bool activeOnly) const {
    QString sql =
        QStringLiteral("SELECT Kod FROM Osoba WHERE Prijmeni = ? AND COALESCE(Jmeno, '') = COALESCE(?, '') "
                       "AND COALESCE(Adresa, '') = COALESCE(?, '') AND COALESCE(Obec, '') = COALESCE(?, '')");
    if (activeOnly)
        sql += QStringLiteral(" AND Aktivni = 1");
    sql += QStringLiteral(" ORDER BY Kod LIMIT 1");
    const QVariant code =
        suppliers_.scalar(sql, {entry.surname, entry.firstName, entry.address, entry.municipality});
    if (!code.isValid())
        return std::nullopt;
    return code.toInt();
}

int SampleNumbering::sampleNumber(const QString& letter, bool special) const {
    if (special) {
        const int highest =
            samples_.scalar(QStringLiteral("SELECT MAX(Cislo) FROM Vzorek WHERE Pismeno = ?"), {letter}, 0)
                .toInt();
        return std::max(firstSpecial_, highest) + 1;
    }
    const int below =
        samples_
            .scalar(QStringLiteral("SELECT MAX(Cislo) FROM Vzorek WHERE Pismeno = ? AND Cislo < ?"),
                    {letter, firstSpecial_}, 0)
            .toInt();
    return below + 1;
}

std::optional<SampleNumbering::LastOfKind> SampleNumbering::lastOfKind(const QString& letter,
                                                                       bool special) const {
    // Numbers rise with registration within the range of a kind, so the highest
    // number of the range is the last sample of that kind: one index lookup.
    QSqlQuery highest = samples_.prepare(
        special ? QStringLiteral("SELECT Kod, Bedna, Prirodni FROM Vzorek WHERE Pismeno = ? AND Cislo > ? "
                                 "ORDER BY Cislo DESC LIMIT 1")
                : QStringLiteral("SELECT Kod, Bedna, Prirodni FROM Vzorek WHERE Pismeno = ? AND Cislo <= ? "
                                 "ORDER BY Cislo DESC LIMIT 1"));
    highest.addBindValue(letter);
    highest.addBindValue(firstSpecial_);
    if (highest.exec() && highest.next() && highest.value(2).toInt() == prirodniOf(special))
        return LastOfKind{highest.value(0).toInt(), highest.value(1).toInt()};
    if (!samples_
             .scalar(QStringLiteral("SELECT 1 FROM Vzorek WHERE Pismeno = ? AND Prirodni = ? LIMIT 1"),
                     {letter, prirodniOf(special)})
             .isValid())
        return std::nullopt;
    // Numbers that do not follow their kind (the first special number changed
    // since, or edited by hand): the samples are walked from the last one back.
    QSqlQuery walk = samples_.prepare(QStringLiteral(
        "SELECT Kod, Bedna FROM Vzorek WHERE +Pismeno = ? AND +Prirodni = ? ORDER BY Kod DESC LIMIT 1"));
    walk.addBindValue(letter);
    walk.addBindValue(prirodniOf(special));
    if (walk.exec() && walk.next())
        return LastOfKind{walk.value(0).toInt(), walk.value(1).toInt()};
    return std::nullopt;
}

int SampleNumbering::crate(const QString& letter, bool special) const {
    const int newCrate = samples_.scalar(QStringLiteral("SELECT MAX(Bedna) FROM Vzorek"), {}, 0).toInt() + 1;
    const std::optional<LastOfKind> last = lastOfKind(letter, special);
    if (!last)
        return newCrate;
    const int filled = samples_
                           .scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek WHERE Bedna = ? AND Kod <= ?"),
                                   {last->crate, last->code}, 0)
                           .toInt();
    return filled < samplesPerCrate_ ? last->crate : newCrate;
}

int SampleNumbering::lastSampleCode() const {
    return samples_.scalar(QStringLiteral("SELECT MAX(Kod) FROM Vzorek"), {}, 0).toInt();
}

int SampleNumbering::scoredCount() const {
    return samples_.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek WHERE Body <> 0"), {}, 0).toInt();
}

bool SampleNumbering::numberTaken(const QString& letter, int number) const {
    return samples_
        .scalar(QStringLiteral("SELECT 1 FROM Vzorek WHERE Pismeno = ? AND Cislo = ?"), {letter, number})
        .isValid();
}

int SampleNumbering::appendSupplier(const SupplierEntry& entry, QString* error) {
    const int code = suppliers_.scalar(QStringLiteral("SELECT MAX(Kod) FROM Osoba"), {}, 0).toInt() + 1;
    if (!suppliers_.exec(
            QStringLiteral("INSERT INTO Osoba (Kod, Prijmeni, Jmeno, Adresa, Obec, Aktivni) "
                           "VALUES (?, ?, COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), 1)"),
            {code, entry.surname, entry.firstName, entry.address, entry.municipality})) {
        *error = QStringLiteral("Dodavatele nelze zapsat do databáze dodavatelů! Vzorek nebyl uložen.\n%1")
                     .arg(suppliers_.errorText());
        return 0;
    }
    return code;
}

SampleNumbering::Outcome SampleNumbering::registerSample(const SampleEntry& entry, int code) {
    Outcome outcome;
    RegisteredSample sample;
    sample.code = code;
    sample.number = sampleNumber(entry.letter, entry.special);
    // The ordinary rule only looks below the first special number, so once a
    // letter's series has reached it the same number would come again.
    if (!entry.special && numberTaken(entry.letter, sample.number)) {
        outcome.error =
            QStringLiteral(
                "Vzorky písmene %1 již dosáhly prvního speciálního čísla %2, další číslo nelze přidělit.\n"
                "Vzorek nebyl uložen. Zvyšte v nastavení programu hodnotu "
                "\u201EMaximální počet \"nespeciálních\" vzorků\u201C.")
                .arg(entry.letter)
                .arg(firstSpecial_);
        return outcome;
    }
    sample.crate = crate(entry.letter, entry.special);

    const std::optional<int> known = findSupplier(entry.supplier, entry.activeSuppliersOnly);
    sample.supplierCode = known ? *known : appendSupplier(entry.supplier, &outcome.error);
    sample.supplierAppended = !known;
    if (sample.supplierCode == 0)
        return outcome;

    if (!samples_.exec(
            QStringLiteral("INSERT INTO Vzorek (Kod, Kod_Osoby, Kod_Vina, Rocnik, Poznamka, Pismeno, "
                           "Typ_Vina, Cislo, Body, Bedna, Stul, Prirodni) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, ?)"),
            {sample.code, sample.supplierCode, entry.varietyCode, entry.vintage, entry.note, entry.letter,
             entry.wineType, sample.number, sample.crate, prirodniOf(entry.special)})) {
        outcome.error = QStringLiteral("Vzorek nebyl uložen!\n%1").arg(samples_.errorText());
        return outcome;
    }
    outcome.sample = sample;
    return outcome;
}
