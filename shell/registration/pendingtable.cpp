#include "pendingtable.h"

#include "tablefile.h"

namespace preregistration {

namespace {

const QString columns =
    QStringLiteral("Prijmeni, Jmeno, Adresa, Obec, Kod_Vina, Rocnik, Poznamka, Prirodni, Poradi");

PendingRow rowOf(const QSqlQuery& query, int first) {
    PendingRow row;
    row.supplier = {query.value(first).toString(), query.value(first + 1).toString(),
                    query.value(first + 2).toString(), query.value(first + 3).toString()};
    row.varietyCode = query.value(first + 4).toString();
    row.vintage = query.value(first + 5).toInt();
    row.note = query.value(first + 6).toString();
    row.special = query.value(first + 7).toInt() == 0;
    row.occurrence = query.value(first + 8).toInt();
    return row;
}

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
    QSqlQuery query = pending.prepare(QStringLiteral("SELECT %1 FROM Prihlasky").arg(columns));
    if (query.exec()) {
        while (query.next())
            result.insert(rowOf(query, 0).identity());
    }
    return result;
}

int append(TableFile& pending, const QList<PendingRow>& rows) {
    if (!pending.beginImmediate())
        return -1;
    int code = pending.scalar(QStringLiteral("SELECT MAX(Kod) FROM Prihlasky"), {}, 0).toInt();
    // Values bound by name: Qt names every positional value anew at each bind.
    QStringList placeholders;
    for (const QString& column : (QStringLiteral("Kod, ") + columns).split(QStringLiteral(", ")))
        placeholders.append(QLatin1Char(':') + column);
    // The unique identity leaves out what another import wrote meanwhile.
    QSqlQuery insert = pending.prepare(
        QStringLiteral("INSERT INTO Prihlasky (Kod, %1, Kod_Vzorku) VALUES (%2, 0) ON CONFLICT DO NOTHING")
            .arg(columns, placeholders.join(QStringLiteral(", "))));
    int added = 0;
    for (const PendingRow& row : rows) {
        const QVariantList values{code + 1,
                                  row.supplier.surname,
                                  row.supplier.firstName,
                                  row.supplier.address,
                                  row.supplier.municipality,
                                  row.varietyCode,
                                  row.vintage,
                                  row.note,
                                  row.special ? 0 : 1,
                                  row.occurrence};
        for (qsizetype i = 0; i < values.size(); ++i)
            insert.bindValue(placeholders.at(i), values.at(i));
        if (!insert.exec()) {
            pending.rollback();
            return -1;
        }
        if (insert.numRowsAffected() == 1) {
            ++code;
            ++added;
        }
    }
    if (pending.exec(QStringLiteral("COMMIT")))
        return added;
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
    if (wanted.isEmpty())
        return result;
    bool isNumber = false;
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
    return a.surname == b.surname && a.firstName == b.firstName && a.address == b.address &&
           a.municipality == b.municipality;
}

} // namespace preregistration
