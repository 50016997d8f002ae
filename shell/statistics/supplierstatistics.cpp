/*
 * Totals the points of samples per supplier and keeps them in the Hodnoty table. aggregate walks
 * the samples once, finds each supplier through a SupplierDirectory and keeps a count, sum, lowest
 * points and average per key. store replaces the table, and ranked and byName read it back in
 * fixed orders through read. reportLine formats one record, with the average in pointsformat
 * notation.
 */
#include "supplierstatistics.h"

#include "common/progresssteps.h"
#include "pointsformat.h"
#include "supplierdirectory.h"
#include "tablefile.h"

#include <QHash>
#include <QSqlQuery>

namespace supplierstatistics {

namespace {

QList<SupplierTotals> read(TableFile& values, const QString& order, int limit) {
    QList<SupplierTotals> records;
    QString sql = QStringLiteral("SELECT Jmeno, Pocet, Soucet, Nej, Prumer FROM Hodnoty ORDER BY ") + order;
    // A limit of 0 or below reads all records.
    if (limit > 0)
        sql += QStringLiteral(" LIMIT ") + QString::number(limit);
    QSqlQuery query = values.prepare(sql);
    // A failed query gives an empty list, the same as an empty table.
    if (!query.exec())
        return records;
    while (query.next()) {
        records.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toDouble(),
                        query.value(3).toDouble(), query.value(4).toDouble()});
    }
    return records;
}

} // namespace

QList<SupplierTotals> aggregate(TableFile& samples, TableFile& suppliers, const Progress& progress) {
    QList<SupplierTotals> totals;
    const SupplierDirectory directory(suppliers);
    const qint64 count = samples.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toLongLong();
    QSqlQuery query = samples.prepare(QStringLiteral("SELECT Kod_Osoby, Body FROM Vzorek ORDER BY Kod"));
    if (!query.exec())
        return totals;
    QHash<QString, qsizetype> positionOfKey;
    ProgressSteps steps(progress);
    qint64 read = 0;
    while (query.next()) {
        const SupplierRecord* supplier = directory.find(query.value(0).toInt());
        // Suppliers are told apart by "surname firstName,municipality", not by code, so two codes
        // with the same text join one record; an unknown code gives the empty key.
        const QString key = supplier ? supplier->surname + QLatin1Char(' ') + supplier->firstName +
                                           QLatin1Char(',') + supplier->municipality
                                     : QStringLiteral("");
        const double points = query.value(1).toDouble();
        const auto found = positionOfKey.constFind(key);
        if (found == positionOfKey.cend()) {
            positionOfKey.insert(key, totals.size());
            // A first sample starts the sum, the lowest and the average at its own points.
            totals.append({key, 1, points, points, points});
        } else {
            SupplierTotals& record = totals[*found];
            ++record.samples;
            record.sum += points;
            if (points < record.lowest)
                record.lowest = points;
            // The average is recomputed at each sample: points 10, 16 and 13 give count 3, sum 39,
            // lowest 10 and average 13.
            record.average = record.sum / record.samples;
        }
        // count only scales the progress share; the walk decides the totals.
        steps.showShare(++read, count);
    }
    return totals;
}

bool store(TableFile& values, const QList<SupplierTotals>& totals) {
    QList<QVariantList> rows;
    rows.reserve(totals.size());
    for (const SupplierTotals& record : totals)
        rows.append({record.key, record.samples, record.sum, record.average, record.lowest});
    // The column names follow the order of the values in each row, with the average before the
    // lowest.
    return values.replaceRows({QStringLiteral("Jmeno"), QStringLiteral("Pocet"), QStringLiteral("Soucet"),
                               QStringLiteral("Prumer"), QStringLiteral("Nej")},
                              rows);
}

QList<SupplierTotals> ranked(TableFile& values, Ranking ranking, int limit) {
    return read(values,
                ranking == Ranking::Largest ? QStringLiteral("Pocet DESC, Prumer DESC, Nej DESC, rowid DESC")
                                            : QStringLiteral("Prumer DESC, Nej DESC, rowid DESC"),
                limit);
}

QList<SupplierTotals> byName(TableFile& values) {
    // Equal names are ordered by ascending count, then by row.
    return read(values, QStringLiteral("Jmeno COLLATE CZECH, Pocet, rowid"), 0);
}

QString reportLine(const SupplierTotals& totals) {
    return QLatin1Char('\t') + QString::number(totals.samples) + QStringLiteral("\t\t") +
           pointsformat::text(totals.average) + QStringLiteral("\t\t") + totals.key;
}

} // namespace supplierstatistics
