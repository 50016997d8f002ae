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

// The code of the supplier whose four fields equal the entry's, the lowest first.
QString supplierSql(const QString& tableName, bool activeOnly) {
    return QStringLiteral(
               "SELECT Kod FROM %1 WHERE Prijmeni = ? AND COALESCE(Jmeno, '') = COALESCE(?, '') "
               "AND COALESCE(Adresa, '') = COALESCE(?, '') AND COALESCE(Obec, '') = COALESCE(?, '')%2 "
               "ORDER BY Kod LIMIT 1")
        .arg(tableName, activeOnly ? QStringLiteral(" AND Aktivni = 1") : QString());
}

QVariantList supplierValues(const SupplierEntry& entry) {
    return {entry.surname, entry.firstName, entry.address, entry.municipality};
}

} // namespace

QSqlQuery* SampleNumbering::run(const QString& sql, const QVariantList& values) {
    QSqlQuery& statement = samples_.prepared(sql);
    return samples_.execute(statement, values) ? &statement : nullptr;
}

QVariant SampleNumbering::value(const QString& sql, const QVariantList& values, const QVariant& fallback) {
    QSqlQuery* statement = run(sql, values);
    if (!statement)
        return fallback;
    const QVariant first =
        statement->next() && !statement->value(0).isNull() ? statement->value(0) : fallback;
    // A statement left unfinished keeps reading the table file.
    statement->finish();
    return first;
}

std::optional<int> SampleNumbering::findSupplierIn(const QString& tableName, const SupplierEntry& entry,
                                                   bool activeOnly) {
    const QVariant code = value(supplierSql(tableName, activeOnly), supplierValues(entry));
    return code.isValid() ? std::optional<int>(code.toInt()) : std::nullopt;
}

std::optional<int> SampleNumbering::findSupplier(const SupplierEntry& entry, bool activeOnly) const {
    QSqlQuery query = suppliers_.prepare(supplierSql(QStringLiteral("Osoba"), activeOnly));
    for (const QVariant& value : supplierValues(entry))
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

// Two statements at most: what every save needs, then the last sample of the
// letter and kind only when the letter has had one (a kind it never had would
// walk every sample).
std::optional<SampleNumbering::Reading> SampleNumbering::read(const QString& letter, bool special) {
    QSqlQuery* state =
        run(QStringLiteral("SELECT (SELECT MAX(Kod) FROM Vzorek), "
                           "(SELECT MAX(Cislo) FROM Vzorek WHERE Pismeno = ? AND Cislo < ?), "
                           "(SELECT MAX(Cislo) FROM Vzorek WHERE Pismeno = ?), "
                           "(SELECT MAX(Bedna) FROM Vzorek), "
                           "(SELECT 1 FROM Vzorek WHERE Pismeno = ? AND Prirodni = ? LIMIT 1)"),
            {letter, firstSpecial_, letter, letter, prirodniOf(special)});
    if (!state || !state->next())
        return std::nullopt;
    Reading reading;
    reading.lastCode = state->value(0).toInt();
    reading.below = state->value(1).toInt();
    reading.highest = state->value(2).toInt();
    reading.lastCrate = state->value(3).toInt();
    const bool kindSeen = !state->value(4).isNull();
    state->finish();
    if (!kindSeen)
        return reading;
    // Walked from the last sample back by code: the numbers do not tell the
    // order of registration once the first special number has been changed.
    // The bare expressions keep the engine off the letter's index and on the code's.
    QSqlQuery* last = run(QStringLiteral("SELECT Kod, Bedna, (SELECT COUNT(*) FROM Vzorek AS inCrate WHERE "
                                         "inCrate.Bedna = last.Bedna AND inCrate.Kod <= last.Kod) FROM "
                                         "(SELECT Kod, Bedna FROM Vzorek WHERE Pismeno || '' = ? "
                                         "AND Prirodni + 0 = ? ORDER BY Kod DESC LIMIT 1) AS last"),
                          {letter, prirodniOf(special)});
    if (!last)
        return std::nullopt;
    if (last->next()) {
        reading.lastOfKind = last->value(0).toInt();
        reading.crateOfLast = last->value(1).toInt();
        reading.filledUpToLast = last->value(2).toInt();
    }
    last->finish();
    return reading;
}

int SampleNumbering::numberOf(const Reading& reading, bool special) const {
    return special ? std::max(firstSpecial_, reading.highest) + 1 : reading.below + 1;
}

int SampleNumbering::crateOf(const Reading& reading) const {
    if (reading.lastOfKind && reading.filledUpToLast < samplesPerCrate_)
        return reading.crateOfLast;
    return reading.lastCrate + 1;
}

int SampleNumbering::lastSampleCode() const {
    return samples_.scalar(QStringLiteral("SELECT MAX(Kod) FROM Vzorek"), {}, 0).toInt();
}

int SampleNumbering::scoredCount() const {
    return samples_.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek WHERE Body <> 0"), {}, 0).toInt();
}

bool SampleNumbering::numberTaken(const QString& letter, int number) {
    return value(QStringLiteral("SELECT 1 FROM Vzorek WHERE Pismeno = ? AND Cislo = ?"), {letter, number})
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
        value(QStringLiteral("SELECT MAX(Kod) FROM %1").arg(attachedSuppliers(samples_)), {}, 0).toInt() + 1;
    QSqlQuery* insert =
        run(QStringLiteral("INSERT INTO %1 (Kod, Prijmeni, Jmeno, Adresa, Obec, Aktivni) "
                           "VALUES (?, ?, COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), 1)")
                .arg(attachedSuppliers(samples_)),
            {code, entry.surname, entry.firstName, entry.address, entry.municipality});
    if (!insert) {
        *error =
            failure(QStringLiteral("Dodavatele nelze zapsat do databáze dodavatelů! Vzorek nebyl uložen."));
        return 0;
    }
    insert->finish();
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

SampleNumbering::Outcome SampleNumbering::appendSample(const SampleEntry& entry,
                                                       std::optional<int> knownSupplier) {
    Outcome outcome;
    const std::optional<Reading> reading = read(entry.letter, entry.special);
    if (!reading) {
        outcome.error = failure(QStringLiteral("Vzorek nebyl uložen!"));
        return outcome;
    }
    RegisteredSample sample;
    sample.code = reading->lastCode + 1;
    sample.number = numberOf(*reading, entry.special);
    // The ordinary rule only looks below the first special number, so once a
    // letter's series has reached it the same number would come again; below
    // it the next number is free by its definition.
    if (!entry.special && sample.number >= firstSpecial_ && numberTaken(entry.letter, sample.number)) {
        outcome.error =
            QStringLiteral(
                "Vzorky písmene %1 již dosáhly prvního speciálního čísla %2, další číslo nelze přidělit.\n"
                "Vzorek nebyl uložen. Zvyšte v nastavení programu hodnotu "
                "\u201EMaximální počet \"nespeciálních\" vzorků\u201C.")
                .arg(entry.letter)
                .arg(firstSpecial_);
        return outcome;
    }
    sample.crate = crateOf(*reading);

    if (!knownSupplier)
        knownSupplier =
            findSupplierIn(attachedSuppliers(samples_), entry.supplier, entry.activeSuppliersOnly);
    sample.supplierCode = knownSupplier ? *knownSupplier : appendSupplier(entry.supplier, &outcome.error);
    sample.supplierAppended = !knownSupplier;
    if (sample.supplierCode == 0)
        return outcome;

    QSqlQuery* insert =
        run(QStringLiteral("INSERT INTO Vzorek (Kod, Kod_Osoby, Kod_Vina, Rocnik, Poznamka, Pismeno, "
                           "Typ_Vina, Cislo, Body, Bedna, Stul, Prirodni) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, ?)"),
            {sample.code, sample.supplierCode, entry.varietyCode, entry.vintage, entry.note, entry.letter,
             entry.wineType, sample.number, sample.crate, prirodniOf(entry.special)});
    if (!insert) {
        outcome.error = failure(QStringLiteral("Vzorek nebyl uložen!"));
        return outcome;
    }
    insert->finish();
    if (entry.pendingCode != 0 && !markBrought(entry.pendingCode, sample.code, &outcome.error))
        return outcome;
    outcome.sample = sample;
    return outcome;
}

SampleNumbering::Outcome SampleNumbering::registerSample(const SampleEntry& entry) {
    if (inBatch_)
        return appendSample(entry, std::nullopt);
    // The supplier is looked up before the tables are locked. The suppliers
    // are locked only when one is to be appended, and it is looked up again
    // inside, as another desk may have appended it meanwhile; a save for a
    // known supplier commits the samples alone, without SQLite's commit
    // across two files.
    const std::optional<int> known = findSupplier(entry.supplier, entry.activeSuppliersOnly);
    const bool pending = entry.pendingCode != 0;
    if (!attachSuppliers() || (pending && !attachPending(true)))
        return {std::nullopt, failure(QStringLiteral("Vzorek nebyl uložen!"))};
    Outcome outcome = saveInTransaction(entry, known);
    if (pending)
        attachPending(false);
    return outcome;
}

SampleNumbering::Outcome SampleNumbering::saveInTransaction(const SampleEntry& entry,
                                                            std::optional<int> knownSupplier) {
    if (!samples_.beginWrite())
        return {std::nullopt, failure(QStringLiteral("Vzorek nebyl uložen!"))};
    Outcome outcome;
    if (knownSupplier || samples_.lockForWriting(attachedSuppliers(samples_)))
        outcome = appendSample(entry, knownSupplier);
    if (outcome.sample && samples_.commitWrite())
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
