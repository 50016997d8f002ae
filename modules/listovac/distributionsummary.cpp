/*
 * Answers the distribution summary questions with small queries on the sample table. texts() runs
 * a query whose %1 becomes the table name and collects the first column as text. count() counts
 * rows where a field or expression equals a bound value. Table numbers are read through tableOf,
 * so samples without a table count as table 0. The object holds references to the table and the
 * variety names, which must outlive it.
 */
#include "distributionsummary.h"

#include "czechcollation.h"
#include "sampledata.h"
#include "tablefile.h"

#include <algorithm>

namespace listovac {

namespace {
// Sorts the whole strings by Czech collation, so numbers compare as text.
QStringList sortedAsText(QStringList items) {
    std::sort(items.begin(), items.end(), czech::less);
    return items;
}
} // namespace

DistributionSummary::DistributionSummary(const TableFile& samples, const VarietyNames& names)
    : samples_(samples), names_(names) {}

QStringList DistributionSummary::texts(const QString& sql, const QVariantList& values) const {
    // arg fills only %1; the bound values replace the ? placeholders in order.
    QSqlQuery query = forwardQuery(samples_, sql.arg(samples_.name()), values);
    QStringList result;
    while (query.next())
        result.append(query.value(0).toString());
    return result;
}

// `where` goes into the SQL as written; here it is a fixed field name or tableOf. A query giving
// no row yields 0.
int DistributionSummary::count(const QString& where, const QVariant& value) const {
    QSqlQuery query = forwardQuery(
        samples_, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(samples_.name(), where),
        {value});
    return query.next() ? query.value(0).toInt() : 0;
}

bool DistributionSummary::hasSamples() const {
    return !texts(QStringLiteral("SELECT 1 FROM %1 LIMIT 1")).isEmpty();
}

QStringList DistributionSummary::wineTypes() const {
    // Grouped, not DISTINCT: a server orders distinct rows only by what they show.
    return texts(QStringLiteral("SELECT Typ_Vina FROM %1 GROUP BY Typ_Vina ORDER BY Typ_Vina COLLATE CZECH"));
}

QList<int> DistributionSummary::tables() const {
    QList<int> tables;
    // In the order of the index, where an empty table comes just before table 0 and joins it.
    for (const QString& text :
         texts(QStringLiteral("SELECT DISTINCT Stul FROM %1 ORDER BY Stul NULLS FIRST"))) {
        // DISTINCT can return both NULL and 0; both read as 0 and come out adjacent, so NULL, 0, 3
        // gives 0, 3.
        if (tables.isEmpty() || tables.last() != text.toInt())
            tables.append(text.toInt());
    }
    return tables;
}

QStringList DistributionSummary::varietyCodes() const {
    return texts(QStringLiteral("SELECT Kod_Vina FROM %1 GROUP BY Kod_Vina ORDER BY Kod_Vina COLLATE CZECH"));
}

int DistributionSummary::samplesOfType(const QString& type) const {
    return count(QStringLiteral("Typ_Vina"), type);
}

int DistributionSummary::samplesAtTable(int table) const {
    return count(tableOf, table);
}

QStringList DistributionSummary::varietiesAtTable(int table) const {
    QStringList items;
    for (const QString& code :
         texts(QStringLiteral("SELECT DISTINCT Kod_Vina FROM %1 WHERE ") + tableOf + QStringLiteral(" = ?"),
               {table}))
        items.append(code + QStringLiteral(" - ") + names_.name(code));
    return sortedAsText(items);
}

QStringList DistributionSummary::tablesOfVariety(const QString& code) const {
    // Table numbers come back as text and are sorted as text, so 10 comes before 9.
    return sortedAsText(
        texts(QStringLiteral("SELECT DISTINCT ") + tableOf + QStringLiteral(" FROM %1 WHERE Kod_Vina = ?"),
              {code}));
}

} // namespace listovac
