#include "cratetable.h"

#include "common/progresssteps.h"
#include "tablefile.h"

#include <QHash>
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
    if (!crateTable.transaction())
        return false;
    QSqlQuery update = crateTable.prepare(QStringLiteral("UPDATE Bodovani SET Stul = ? WHERE rowid = ?"));
    ProgressSteps steps(progress);
    bool ok = true;
    for (qsizetype i = 0; ok && i < placements.size(); ++i) {
        const auto row = rowOfCrate.constFind(placements.at(i).crate);
        if (row != rowOfCrate.cend()) {
            update.addBindValue(placements.at(i).table);
            update.addBindValue(*row);
            ok = update.exec();
        }
        steps.showShare(i + 1, placements.size());
    }
    if (ok && crateTable.commit())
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

    QList<int> crates;
    QSqlQuery distinct = samples.prepare(QStringLiteral("SELECT DISTINCT Bedna FROM Vzorek"));
    if (!distinct.exec())
        return false;
    while (distinct.next())
        crates.append(distinct.value(0).toInt());

    // Every changed sample moves in six indexes that hold the table: keep the
    // whole file in the page cache while they change.
    samples.useLargeCache();
    if (!samples.transaction())
        return false;
    QSqlQuery update =
        samples.prepare(QStringLiteral("UPDATE Vzorek SET Stul = ? WHERE Bedna = ? AND Stul IS DISTINCT FROM ?"));
    ProgressSteps steps(progress);
    bool ok = true;
    for (qsizetype i = 0; ok && i < crates.size(); ++i) {
        const int table = tableOfCrate.value(crates.at(i), 0);
        update.addBindValue(table);
        update.addBindValue(crates.at(i));
        update.addBindValue(table);
        ok = update.exec();
        steps.showShare(i + 1, crates.size());
    }
    if (ok && samples.commit())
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
