#include "pendingtable.h"

#include "tablefile.h"

#include <map>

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

namespace {

// Rows written per statement: one statement (and on a server one round trip)
// for many rows.
constexpr qsizetype batchRows = 100;

// An insert of `count` rows, its values bound by name: Qt names every
// positional value anew at each bind. The unique identity leaves out what
// another import wrote meanwhile.
struct Insert {
    QSqlQuery query;
    QStringList placeholders;

    Insert(const TableFile& pending, qsizetype count) {
        const QStringList fields = (QStringLiteral("Kod, ") + columns).split(QStringLiteral(", "));
        QStringList rows;
        for (qsizetype row = 0; row < count; ++row) {
            QStringList names;
            for (const QString& field : fields)
                names.append(QStringLiteral(":%1_%2").arg(field).arg(row));
            placeholders += names;
            rows.append(QStringLiteral("(%1, 0)").arg(names.join(QStringLiteral(", "))));
        }
        query = pending.prepare(
            QStringLiteral("INSERT INTO Prihlasky (Kod, %1, Kod_Vzorku) VALUES %2 ON CONFLICT DO NOTHING")
                .arg(columns, rows.join(QStringLiteral(", "))));
    }

    // The rows from `first` with the codes from `code` on; the number of rows
    // inserted, or -1.
    int run(const QList<PendingRow>& rows, qsizetype first, int code) {
        qsizetype at = 0;
        const auto bind = [this, &at](const QVariant& value) {
            query.bindValue(placeholders.at(at++), value);
        };
        for (qsizetype row = first; at < placeholders.size(); ++row) {
            const PendingRow& r = rows.at(row);
            bind(code++);
            for (const QVariant& value :
                 {QVariant(r.supplier.surname), QVariant(r.supplier.firstName), QVariant(r.supplier.address),
                  QVariant(r.supplier.municipality), QVariant(r.varietyCode), QVariant(r.vintage),
                  QVariant(r.note), QVariant(r.special ? 0 : 1), QVariant(r.occurrence)})
                bind(value);
        }
        return query.exec() ? query.numRowsAffected() : -1;
    }
};

} // namespace

int append(TableFile& pending, const QList<PendingRow>& rows) {
    if (!pending.beginImmediate())
        return -1;
    int code = pending.scalar(QStringLiteral("SELECT MAX(Kod) FROM Prihlasky"), {}, 0).toInt();
    std::map<qsizetype, Insert> inserts; // by their number of rows
    const auto insertOf = [&inserts, &pending](qsizetype count) -> Insert& {
        auto known = inserts.find(count);
        if (known == inserts.end())
            known = inserts.try_emplace(count, pending, count).first;
        return known->second;
    };
    const QString savepoint = QStringLiteral("SAVEPOINT batch");
    int added = 0;
    bool ok = true;
    for (qsizetype first = 0; ok && first < rows.size(); first += batchRows) {
        const qsizetype count = std::min(batchRows, rows.size() - first);
        // A batch that meets a row written meanwhile goes again row by row,
        // so that the codes follow each other without a gap.
        ok = pending.exec(savepoint);
        const int inserted = ok ? insertOf(count).run(rows, first, code + 1) : -1;
        if (inserted == count) {
            code += int(count);
            added += int(count);
            ok = pending.exec(QStringLiteral("RELEASE batch"));
            continue;
        }
        ok = inserted >= 0 && pending.exec(QStringLiteral("ROLLBACK TO batch")) &&
             pending.exec(QStringLiteral("RELEASE batch"));
        for (qsizetype row = first; ok && row < first + count; ++row) {
            const int one = insertOf(1).run(rows, row, code + 1);
            ok = one >= 0;
            code += std::max(one, 0);
            added += std::max(one, 0);
        }
    }
    inserts.clear();
    if (ok && pending.exec(QStringLiteral("COMMIT")))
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
