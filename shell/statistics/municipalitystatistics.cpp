/*
 * Counts samples per municipality text and keeps the counts in the Obec table. aggregate walks the
 * sample table once, finds each sample's supplier through a SupplierDirectory and counts under
 * that supplier's municipality. store replaces the table with the result, and ranked and byName
 * read it back in two orders through the shared read helper. reportLine formats one record for a
 * listing.
 */
#include "municipalitystatistics.h"

#include "common/progresssteps.h"
#include "supplierdirectory.h"
#include "tablefile.h"

#include <QHash>
#include <QSqlQuery>

namespace municipalitystatistics {

namespace {

QList<MunicipalityCount> read(TableFile& municipalities, const QString& order, int limit) {
    QList<MunicipalityCount> records;
    // order is pasted into the SQL as it is; only the fixed orders of ranked and byName are passed
    // in.
    QString sql = QStringLiteral("SELECT Obec, Pocet_Vzorku FROM Obec ORDER BY ") + order;
    // A limit of 0 or below adds no LIMIT clause and reads all records.
    if (limit > 0)
        sql += QStringLiteral(" LIMIT ") + QString::number(limit);
    QSqlQuery query = municipalities.prepare(sql);
    // A failed query gives an empty list, the same as an empty table.
    if (!query.exec())
        return records;
    while (query.next())
        records.append({query.value(0).toString(), query.value(1).toInt()});
    return records;
}

} // namespace

QList<MunicipalityCount> aggregate(TableFile& samples, TableFile& suppliers, const Progress& progress) {
    QList<MunicipalityCount> counts;
    const SupplierDirectory directory(suppliers);
    // The count is only the denominator of the progress share; the walk itself decides the result.
    const qint64 total = samples.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toLongLong();
    QSqlQuery query = samples.prepare(QStringLiteral("SELECT Kod_Osoby FROM Vzorek ORDER BY Kod"));
    if (!query.exec())
        return counts;
    // Maps each name to its index in counts, so a name seen again adds to its first record and the
    // list keeps first-seen order: samples from A, B, A give A:2 then B:1.
    QHash<QString, qsizetype> positionOfName;
    ProgressSteps steps(progress);
    qint64 read = 0;
    while (query.next()) {
        const SupplierRecord* supplier = directory.find(query.value(0).toInt());
        // A missing supplier and a null municipality both count under the empty name.
        const QString name =
            supplier && !supplier->municipality.isNull() ? supplier->municipality : QStringLiteral("");
        const auto found = positionOfName.constFind(name);
        if (found == positionOfName.cend()) {
            positionOfName.insert(name, counts.size());
            counts.append({name, 1});
        } else {
            ++counts[*found].samples;
        }
        steps.showShare(++read, total);
    }
    return counts;
}

bool store(TableFile& municipalities, const QList<MunicipalityCount>& counts) {
    QList<QVariantList> rows;
    rows.reserve(counts.size());
    for (const MunicipalityCount& count : counts)
        rows.append({count.name, count.samples});
    return municipalities.replaceRows({QStringLiteral("Obec"), QStringLiteral("Pocet_Vzorku")}, rows);
}

QList<MunicipalityCount> ranked(TableFile& municipalities, int limit) {
    // Equal counts fall back to names in descending Czech order, then to later rows first.
    return read(municipalities, QStringLiteral("Pocet_Vzorku DESC, Obec COLLATE CZECH DESC, rowid DESC"),
                limit);
}

QList<MunicipalityCount> byName(TableFile& municipalities) {
    return read(municipalities, QStringLiteral("Obec COLLATE CZECH, rowid"), 0);
}

QString reportLine(const MunicipalityCount& count) {
    return QLatin1Char('\t') + QString::number(count.samples) + QStringLiteral("\t\t") + count.name;
}

} // namespace municipalitystatistics
