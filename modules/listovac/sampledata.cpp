/*
 * Reads the sample and variety tables. forwardQuery prepares a query, binds values in order and
 * runs it. loadSamples maps each ordered row to a SampleRow by column position. VarietyNames
 * caches code-to-name pairs.
 */
#include "sampledata.h"

#include "tablefile.h"

namespace listovac {

QSqlQuery forwardQuery(const TableFile& table, const QString& sql, const QVariantList& values) {
    QSqlQuery query = table.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    // Failure is left to the caller, who sees an inactive query or a next() that returns false.
    query.exec();
    return query;
}

QList<SampleRow> loadSamples(const TableFile& samples, const QString& orderBy) {
    QSqlQuery query = forwardQuery(
        samples, QStringLiteral("SELECT Stul, Bedna, Kod_Vina, Typ_Vina, Pismeno, Cislo, Rocnik, Poznamka "
                                "FROM %1 ORDER BY %2")
                     .arg(samples.name(), orderBy));
    QList<SampleRow> rows;
    // A failed query yields an empty list, so a listing built on it has no steps.
    if (!query.isActive())
        return rows;
    while (query.next()) {
        // A vintage left empty prints empty; a server gives its NULL as 0.
        const QString vintage = query.value(6).isNull() ? QString() : query.value(6).toString();
        // Indexes follow the SELECT list, 0 Stul to 7 Poznamka; a NULL table or number reads as 0
        // through toInt.
        rows.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                     query.value(3).toString(), query.value(4).toString(), query.value(5).toInt(), vintage,
                     query.value(7).toString()});
    }
    return rows;
}

VarietyNames::VarietyNames(const TableFile& varieties) {
    QSqlQuery query =
        forwardQuery(varieties, QStringLiteral("SELECT Kod, Odruda FROM %1").arg(varieties.name()));
    while (query.next())
        names_.insert(query.value(0).toString(), query.value(1).toString());
}

} // namespace listovac
