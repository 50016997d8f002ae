#include "cratetable.h"

#include "common/progresssteps.h"
#include "rowbatch.h"
#include "tablefile.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace cratetable {

namespace {

// A text field as read, never null, so that an empty text is stored as "".
QString textOf(const QVariant& value) {
    const QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

QString crateLine(const Crate& crate) {
    return QString::number(crate.number) + QStringLiteral(" - ") + crate.type + QLatin1Char('|') +
           crate.specialMark + QStringLiteral(" (vzorků: ") + QString::number(crate.samples) +
           QStringLiteral(") # ") + crate.varieties;
}

QList<Crate> collect(TableFile& samples, bool keepTables, const QString& specialMark,
                     const Progress& progress) {
    const qint64 total = samples.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toLongLong();
    QSqlQuery query = samples.prepare(
        QStringLiteral("SELECT Bedna, Stul, Kod_Vina, Pismeno, Typ_Vina, Prirodni FROM Vzorek ORDER BY Kod"));
    if (!query.exec())
        return {};
    QList<Crate> crates;
    QHash<int, qsizetype> positionOfCrate;
    ProgressSteps steps(progress);
    qint64 read = 0;
    while (query.next()) {
        const int number = query.value(0).toInt();
        const QString variety = textOf(query.value(2));
        const auto found = positionOfCrate.constFind(number);
        if (found != positionOfCrate.cend()) {
            Crate& crate = crates[*found];
            // A test on the text: a code within a longer listed code counts as listed.
            if (!crate.varieties.contains(variety))
                crate.varieties += QLatin1Char(',') + variety;
            ++crate.samples;
        } else {
            Crate crate;
            crate.number = number;
            crate.table = keepTables ? query.value(1).toInt() : 0;
            crate.varieties = variety;
            crate.letter = textOf(query.value(3));
            crate.type = textOf(query.value(4));
            crate.samples = 1;
            const bool special = !query.value(5).isNull() && query.value(5).toInt() == 0;
            crate.specialMark = special ? specialMark : QStringLiteral("");
            positionOfCrate.insert(number, crates.size());
            crates.append(crate);
        }
        steps.showShare(++read, total);
    }
    return crates;
}

bool store(TableFile& crateTable, const QList<Crate>& crates) {
    QList<QVariantList> rows;
    rows.reserve(crates.size());
    for (const Crate& crate : crates) {
        rows.append({crate.number, crate.table, crate.varieties, crate.letter, crate.type, crate.samples,
                     crate.specialMark});
    }
    return crateTable.replaceRows({QStringLiteral("Bedna"), QStringLiteral("Stul"), QStringLiteral("Odruda"),
                                   QStringLiteral("Pismeno"), QStringLiteral("Typ_Vina"),
                                   QStringLiteral("Vzorku"), QStringLiteral("Prirodni")},
                                  rows);
}

namespace {

// Gives the rows of the table `name` whose `keyField` is a row's first value
// the table of its second value, a hundred such pairs a statement.
RowBatch tablesByKey(const TableFile& table, const QString& name, const QString& keyField,
                     const QString& condition = {}) {
    return RowBatch(table, QStringLiteral("UPDATE %1 SET Stul = v.column2 FROM (VALUES ").arg(name),
                    QStringLiteral("(CAST(? AS BIGINT), CAST(? AS BIGINT))"),
                    QStringLiteral(") AS v WHERE %1.%2 = v.column1%3").arg(name, keyField, condition));
}

} // namespace

bool assign(TableFile& crateTable, const QList<Placement>& placements, const Progress& progress) {
    // The crate table has no index on the crate alone: find each crate's first
    // row once, then update by row.
    QHash<int, qint64> rowOfCrate;
    QSqlQuery rows = crateTable.prepare(QStringLiteral("SELECT rowid, Bedna FROM Bodovani ORDER BY rowid"));
    if (!rows.exec())
        return false;
    while (rows.next()) {
        const int crate = rows.value(1).toInt();
        if (!rowOfCrate.contains(crate))
            rowOfCrate.insert(crate, rows.value(0).toLongLong());
    }
    // A crate placed twice keeps its last table; each row is set once.
    QHash<qint64, int> tableOfRow;
    QList<qint64> placedRows;
    for (const Placement& placement : placements) {
        const auto row = rowOfCrate.constFind(placement.crate);
        if (row == rowOfCrate.cend())
            continue;
        if (!tableOfRow.contains(*row))
            placedRows.append(*row);
        tableOfRow.insert(*row, placement.table);
    }
    if (!crateTable.transaction())
        return false;
    RowBatch update = tablesByKey(crateTable, QStringLiteral("Bodovani"), QStringLiteral("rowid"));
    ProgressSteps steps(progress);
    bool ok = true;
    for (qsizetype i = 0; ok && i < placedRows.size(); ++i) {
        ok = update.add({placedRows.at(i), tableOfRow.value(placedRows.at(i))});
        steps.showShare(i + 1, placedRows.size());
    }
    if (ok && update.finish() && crateTable.commit())
        return true;
    crateTable.rollback();
    return false;
}

bool applyToSamples(TableFile& crateTable, TableFile& samples, const Progress& progress) {
    QHash<int, int> tableOfCrate;
    QSqlQuery rows = crateTable.prepare(QStringLiteral("SELECT Bedna, Stul FROM Bodovani ORDER BY rowid"));
    if (!rows.exec())
        return false;
    while (rows.next()) { // the first row of a crate decides
        const int crate = rows.value(0).toInt();
        if (!tableOfCrate.contains(crate))
            tableOfCrate.insert(crate, rows.value(1).toInt());
    }

    // Only the crates with a sample away from the crate's table are written:
    // a confirmation that moves a few crates changes a few statements' worth.
    QList<int> crates;
    QSet<int> listed;
    QSqlQuery held = samples.prepare(QStringLiteral("SELECT DISTINCT Bedna, Stul FROM Vzorek"));
    if (!held.exec())
        return false;
    while (held.next()) {
        const int crate = held.value(0).toInt();
        const bool away = held.value(1).isNull() || held.value(1).toInt() != tableOfCrate.value(crate, 0);
        if (away && !listed.contains(crate)) {
            listed.insert(crate);
            crates.append(crate);
        }
    }

    // Every changed sample moves in six indexes that hold the table: keep the
    // whole file in the page cache while they change.
    samples.useLargeCache();
    // The samples' lock first, as every station that writes them takes it: rows
    // changed one by one while a score sheet is saved would wait for each other.
    if (!samples.beginWrite())
        return false;
    RowBatch update = tablesByKey(samples, QStringLiteral("Vzorek"), QStringLiteral("Bedna"),
                                  QStringLiteral(" AND Vzorek.Stul IS DISTINCT FROM v.column2"));
    ProgressSteps steps(progress);
    bool ok = true;
    for (qsizetype i = 0; ok && i < crates.size(); ++i) {
        ok = update.add({crates.at(i), tableOfCrate.value(crates.at(i), 0)});
        steps.showShare(i + 1, crates.size());
    }
    if (ok && update.finish() && samples.commit())
        return true;
    samples.rollback();
    return false;
}

QStringList varietyCounts(TableFile& varieties, TableFile& samples, const Progress& progress) {
    QHash<QString, int> countOfCode;
    QSqlQuery counts =
        samples.prepare(QStringLiteral("SELECT Kod_Vina, COUNT(*) FROM Vzorek GROUP BY Kod_Vina"));
    if (counts.exec()) {
        while (counts.next())
            countOfCode.insert(counts.value(0).toString(), counts.value(1).toInt());
    }
    QStringList items;
    QSqlQuery codes = varieties.prepare(QStringLiteral("SELECT Kod FROM Vino ORDER BY Kod COLLATE CZECH"));
    if (!codes.exec())
        return items;
    ProgressSteps steps(progress);
    while (codes.next()) {
        const QString code = codes.value(0).toString();
        items.append(code + QStringLiteral(" - ") + QString::number(countOfCode.value(code, 0)) +
                     QStringLiteral(" vzorků"));
        steps.show(items.size() % 101);
    }
    return items;
}

QStringList distributionLines(TableFile& crateTable) {
    QStringList lines;
    QSqlQuery rows = crateTable.prepare(
        QStringLiteral("SELECT Stul, Bedna, Typ_Vina, Pismeno FROM Bodovani ORDER BY Stul, Bedna"));
    if (!rows.exec())
        return lines;
    const QString tab = QStringLiteral("\t");
    const QString twoTabs = QStringLiteral("\t\t");
    while (rows.next()) {
        lines.append(tab + QString::number(rows.value(0).toInt()) + tab +
                     QString::number(rows.value(1).toInt()) + twoTabs + rows.value(2).toString() + twoTabs +
                     rows.value(3).toString());
    }
    return lines;
}

} // namespace cratetable
