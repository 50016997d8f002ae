/*
 * Reads and writes the pending table and searches its loaded rows in memory. columns lists the
 * nine fields that every query shares, and rowOf maps them back in the same order starting at an
 * offset. identities and notBrought read through it, while append writes new rows with consecutive
 * codes in batches of RowBatch::rowsPerStatement. matching and sameSupplier work only on rows
 * already loaded.
 */
#include "pendingtable.h"

#include "rowbatch.h"
#include "tablefile.h"

namespace preregistration {

namespace {

// This order must match both the offsets in rowOf and the placeholders of the insert in append.
const QString columns =
    QStringLiteral("Prijmeni, Jmeno, Adresa, Obec, Kod_Vina, Rocnik, Poznamka, Prirodni, Poradi");

PendingRow rowOf(const QSqlQuery& query, int first) {
    PendingRow row;
    row.supplier = {query.value(first).toString(), query.value(first + 1).toString(),
                    query.value(first + 2).toString(), query.value(first + 3).toString()};
    row.varietyCode = query.value(first + 4).toString();
    row.vintage = query.value(first + 5).toInt();
    row.note = query.value(first + 6).toString();
    // Prirodni 0 means special; append writes special ? 0 : 1 to match.
    row.special = query.value(first + 7).toInt() == 0;
    row.occurrence = query.value(first + 8).toInt();
    return row;
}

// NFD decomposition followed by dropping non-spacing marks removes diacritics. simplified() then
// collapses blanks, so "Dvořák  Jan" gives "dvorak jan".
QString searchable(const QString& text) {
    QString result;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            result.append(c.toLower());
    }
    return result.simplified();
}

} // namespace

QString pendingFile() {
    return QStringLiteral("Prihlasky.db");
}

QSet<QString> identities(const TableFile& pending) {
    QSet<QString> result;
    // No WHERE clause, so brought bottles count as well. A failed query yields an empty set.
    QSqlQuery query = pending.prepare(QStringLiteral("SELECT %1 FROM Prihlasky").arg(columns));
    if (query.exec()) {
        while (query.next())
            result.insert(rowOf(query, 0).identity());
    }
    return result;
}

int append(TableFile& pending, const QList<PendingRow>& rows) {
    // When the transaction cannot start, nothing is written and -1 is returned.
    if (!pending.beginImmediate())
        return -1;
    // The maximum code is read inside the transaction, and new rows continue from it.
    int code = pending.scalar(QStringLiteral("SELECT MAX(Kod) FROM Prihlasky"), {}, 0).toInt();
    // The unique identity leaves out what another import wrote meanwhile.
    const QString head = QStringLiteral("INSERT INTO Prihlasky (Kod, %1, Kod_Vzorku) VALUES ").arg(columns);
    const QString row = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
    // A row whose identity already exists is skipped without error, and the changed count does not
    // grow.
    const QString tail = QStringLiteral(" ON CONFLICT DO NOTHING");
    RowBatch batches(pending, head, row, tail);
    // Multi-row statements go through batches, and rows redone one at a time go through single.
    RowBatch single(pending, head, row, tail);
    const auto valuesOf = [](const PendingRow& r, int code) {
        return QVariantList{code,
                            r.supplier.surname,
                            r.supplier.firstName,
                            r.supplier.address,
                            r.supplier.municipality,
                            r.varietyCode,
                            r.vintage,
                            r.note,
                            r.special ? 0 : 1,
                            r.occurrence};
    };
    int added = 0;
    bool ok = true;
    for (qsizetype first = 0; ok && first < rows.size(); first += RowBatch::rowsPerStatement) {
        const qsizetype count = std::min(RowBatch::rowsPerStatement, rows.size() - first);
        // A hundred that meets a bottle written meanwhile goes again row by
        // row, so that the codes follow each other without a gap.
        ok = pending.exec(QStringLiteral("SAVEPOINT batch"));
        const qint64 before = batches.changed();
        for (qsizetype i = 0; ok && i < count; ++i)
            ok = batches.add(valuesOf(rows.at(first + i), code + 1 + int(i)));
        ok = ok && batches.finish();
        // Example: a batch given codes 41 to 140 in which one row conflicts inserts only 99,
        // leaving a gap. So it is undone and redone row by row, where a skipped row uses no code.
        if (ok && batches.changed() - before == count) {
            code += int(count);
            added += int(count);
            ok = pending.exec(QStringLiteral("RELEASE batch"));
            continue;
        }
        ok = ok && pending.exec(QStringLiteral("ROLLBACK TO batch")) &&
             pending.exec(QStringLiteral("RELEASE batch"));
        for (qsizetype i = first; ok && i < first + count; ++i) {
            const qint64 earlier = single.changed();
            ok = single.add(valuesOf(rows.at(i), code + 1)) && single.finish();
            // Each single insert changes 0 or 1 rows, and only an inserted row advances the code.
            const int one = int(single.changed() - earlier);
            code += one;
            added += one;
        }
    }
    if (ok && pending.exec(QStringLiteral("COMMIT")))
        return added;
    // Any failure rolls back the whole transaction, so no part of the rows stays.
    pending.rollback();
    return -1;
}

QList<PendingRow> notBrought(const TableFile& pending) {
    QList<PendingRow> result;
    QSqlQuery query = pending.prepare(
        QStringLiteral("SELECT Kod, %1 FROM Prihlasky WHERE Kod_Vzorku = 0 ORDER BY Prijmeni COLLATE CZECH, "
                       "Jmeno COLLATE CZECH, Obec COLLATE CZECH, Adresa COLLATE CZECH, Kod")
            .arg(columns));
    if (query.exec()) {
        while (query.next()) {
            // Kod is column 0, so the shared columns start at 1.
            PendingRow row = rowOf(query, 1);
            row.code = query.value(0).toInt();
            result.append(row);
        }
    }
    return result;
}

QList<PendingRow> matching(const QList<PendingRow>& rows, const QString& typed) {
    QList<PendingRow> result;
    const QString wanted = searchable(typed);
    // Empty input returns no rows, not every row.
    if (wanted.isEmpty())
        return result;
    bool isNumber = false;
    // Only a whole number counts as a code. "12" matches code 12, while "12a" is searched as a
    // name.
    const int code = wanted.toInt(&isNumber);
    for (const PendingRow& row : rows) {
        const bool found = isNumber
                               ? row.code == code
                               : searchable(row.supplier.surname + QLatin1Char(' ') + row.supplier.firstName)
                                     .startsWith(wanted);
        if (found)
            result.append(row);
    }
    return result;
}

bool sameSupplier(const SupplierEntry& a, const SupplierEntry& b) {
    // An exact comparison, unlike matching: case and diacritics count.
    return a.surname == b.surname && a.firstName == b.firstName && a.address == b.address &&
           a.municipality == b.municipality;
}

} // namespace preregistration
