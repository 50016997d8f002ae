#include "samplenumbering.h"

#include "tablefile.h"
#include "tableuse.h"

#include <QFileInfo>

namespace {

// Prirodni holds 0 for a special sample and 1 for an ordinary one.
int prirodniOf(bool special) {
    return special ? 0 : 1;
}

// Inside a save the suppliers are reached through the samples' connection.
const QString supplierSchema = QStringLiteral("dodavatele");
QString attachedSuppliers(const TableFile& samples) {
    return samples.table(supplierSchema, QStringLiteral("Osoba"));
}
// A pre-registered bottle is marked brought through it too.
const QString pendingSchema = QStringLiteral("prihlasky");
QString attachedPending(const TableFile& samples) {
    return samples.table(pendingSchema, QStringLiteral("Prihlasky"));
}

} // namespace

std::optional<int> SampleNumbering::findSupplierIn(const TableFile& table, const QString& tableName,
                                                   const SupplierEntry& entry, bool activeOnly) const {
    QString sql =
        QStringLiteral("SELECT Kod FROM %1 WHERE Prijmeni = ? AND COALESCE(Jmeno, '') = COALESCE(?, '') "
                       "AND COALESCE(Adresa, '') = COALESCE(?, '') AND COALESCE(Obec, '') = COALESCE(?, '')")
            .arg(tableName);
    if (activeOnly)
        sql += QStringLiteral(" AND Aktivni = 1");
    sql += QStringLiteral(" ORDER BY Kod LIMIT 1");
    QSqlQuery query = table.prepare(sql);
    for (const QString& value : {entry.surname, entry.firstName, entry.address, entry.municipality})
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

std::optional<int> SampleNumbering::findSupplier(const SupplierEntry& entry, bool activeOnly) const {
    return findSupplierIn(suppliers_, QStringLiteral("Osoba"), entry, activeOnly);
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
    // A kind that a letter has never had would walk every sample: the index
    // on the letter answers that at once.
    if (!samples_
             .scalar(QStringLiteral("SELECT 1 FROM Vzorek WHERE Pismeno = ? AND Prirodni = ? LIMIT 1"),
                     {letter, prirodniOf(special)})
             .isValid())
        return std::nullopt;
    // Walked from the last sample back by code: the numbers do not tell the
    // order of registration once the first special number has been changed.
    // The bare expressions keep the engine off the letter's index and on the code's.
    QSqlQuery walk = samples_.prepare(QStringLiteral("SELECT Kod, Bedna FROM Vzorek WHERE Pismeno || '' = ? "
                                                     "AND Prirodni + 0 = ? ORDER BY Kod DESC LIMIT 1"));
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

QString SampleNumbering::failure(const QString& what) const {
    if (samples_.busy()) {
        // On a server the station that holds the tables says who it is; the
        // suppliers' own connection asks, as the save's may have failed.
        QString holder = tableuse::holder(suppliers_, samples_.name());
        if (holder.isEmpty())
            holder = tableuse::holder(suppliers_);
        if (!holder.isEmpty())
            return what + QStringLiteral("\nTabulky výstavy právě zapisuje jiná stanice (%1). Zkuste vzorek "
                                         "uložit znovu.")
                              .arg(holder);
        return what + QStringLiteral("\nTabulky výstavy právě zapisuje jiný program (jiná kopie programu "
                                     "Kvasník). Zkuste vzorek uložit znovu.");
    }
    return what + QLatin1Char('\n') + samples_.errorText();
}

int SampleNumbering::appendSupplier(const SupplierEntry& entry, QString* error) {
    const int code =
        samples_.scalar(QStringLiteral("SELECT MAX(Kod) FROM %1").arg(attachedSuppliers(samples_)), {}, 0)
            .toInt() +
        1;
    if (!samples_.exec(QStringLiteral("INSERT INTO %1 (Kod, Prijmeni, Jmeno, Adresa, Obec, Aktivni) "
                                      "VALUES (?, ?, COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), 1)")
                           .arg(attachedSuppliers(samples_)),
                       {code, entry.surname, entry.firstName, entry.address, entry.municipality})) {
        *error =
            failure(QStringLiteral("Dodavatele nelze zapsat do databáze dodavatelů! Vzorek nebyl uložen."));
        return 0;
    }
    return code;
}

bool SampleNumbering::attachSuppliers() {
    if (samples_.isAttached(supplierSchema))
        return true;
    const QFileInfo file(suppliers_.path());
    return samples_.attach(file.absolutePath(), file.fileName(), supplierSchema);
}

// Attached only for the save of a pre-registered bottle: a typed sample's
// save stays over the samples and suppliers alone.
bool SampleNumbering::attachPending(bool attach) {
    if (!attach)
        return samples_.detach(pendingSchema);
    const QFileInfo file(samples_.path());
    return samples_.attach(file.absolutePath(), QStringLiteral("Prihlasky.db"), pendingSchema);
}

bool SampleNumbering::markBrought(int pendingCode, int sampleCode, QString* error) {
    QSqlQuery mark =
        samples_.prepare(QStringLiteral("UPDATE %1 SET Kod_Vzorku = ? WHERE Kod = ? AND Kod_Vzorku = 0")
                             .arg(attachedPending(samples_)));
    mark.addBindValue(sampleCode);
    mark.addBindValue(pendingCode);
    if (!mark.exec()) {
        *error = failure(QStringLiteral("Vzorek nebyl uložen!"));
        return false;
    }
    if (mark.numRowsAffected() == 1)
        return true;
    // Another desk took the bottle meanwhile, or the row is gone.
    const QVariant taken = samples_.scalar(
        QStringLiteral("SELECT Kod_Vzorku FROM %1 WHERE Kod = ?").arg(attachedPending(samples_)),
        {pendingCode});
    *error = taken.isValid()
                 ? QStringLiteral("Přihláška %1 již byla převzata jako vzorek %2. Vzorek nebyl uložen.")
                       .arg(pendingCode)
                       .arg(taken.toInt())
                 : QStringLiteral("Přihláška %1 neexistuje. Vzorek nebyl uložen.").arg(pendingCode);
    return false;
}

SampleNumbering::Outcome SampleNumbering::appendSample(const SampleEntry& entry) {
    Outcome outcome;
    RegisteredSample sample;
    sample.code = lastSampleCode() + 1;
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

    const std::optional<int> known =
        findSupplierIn(samples_, attachedSuppliers(samples_), entry.supplier, entry.activeSuppliersOnly);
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
        outcome.error = failure(QStringLiteral("Vzorek nebyl uložen!"));
        return outcome;
    }
    if (entry.pendingCode != 0 && !markBrought(entry.pendingCode, sample.code, &outcome.error))
        return outcome;
    outcome.sample = sample;
    return outcome;
}

SampleNumbering::Outcome SampleNumbering::registerSample(const SampleEntry& entry) {
    if (inBatch_)
        return appendSample(entry);
    // The suppliers are locked only when one is to be appended: a save for a
    // known supplier then commits the samples alone, without SQLite's commit
    // across two files. Found or not, the supplier is looked up again inside.
    const bool newSupplier = !findSupplier(entry.supplier, entry.activeSuppliersOnly);
    const bool pending = entry.pendingCode != 0;
    if (!attachSuppliers() || (pending && !attachPending(true)))
        return {std::nullopt, failure(QStringLiteral("Vzorek nebyl uložen!"))};
    Outcome outcome = saveInTransaction(entry, newSupplier);
    if (pending)
        attachPending(false);
    return outcome;
}

SampleNumbering::Outcome SampleNumbering::saveInTransaction(const SampleEntry& entry, bool newSupplier) {
    if (!samples_.beginWrite())
        return {std::nullopt, failure(QStringLiteral("Vzorek nebyl uložen!"))};
    Outcome outcome;
    if (!newSupplier || samples_.lockForWriting(attachedSuppliers(samples_)))
        outcome = appendSample(entry);
    if (outcome.sample && samples_.exec(QStringLiteral("COMMIT")))
        return outcome;
    if (outcome.error.isEmpty())
        outcome = {std::nullopt, failure(QStringLiteral("Vzorek nebyl uložen!"))};
    samples_.rollback();
    return outcome;
}

bool SampleNumbering::beginBatch() {
    inBatch_ = attachSuppliers() && samples_.beginImmediate();
    return inBatch_;
}

bool SampleNumbering::commitBatch() {
    inBatch_ = false;
    return samples_.exec(QStringLiteral("COMMIT"));
}
