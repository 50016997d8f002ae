#include "winestatistics.h"

#include "common/progresssteps.h"
#include "czechcollation.h"
#include "pointsformat.h"
#include "supplierdirectory.h"
#include "tablefile.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <utility>

namespace winestatistics {

namespace {

const QString white = QStringLiteral("B");
const QString red = QStringLiteral("Č");
const QString spiced = QStringLiteral("S");
const QString sparkling = QStringLiteral("Š");

// Variety names by code; the last record of a code wins, as a walk finds it.
QHash<QString, QString> varietyNames(TableFile& varieties) {
    QHash<QString, QString> names;
    QSqlQuery query =
        varieties.prepare(QStringLiteral("SELECT Kod, Odruda FROM Vino ORDER BY Kod COLLATE CZECH"));
    if (query.exec()) {
        while (query.next())
            names.insert(query.value(0).toString(), query.value(1).toString());
    }
    return names;
}

void count(WineCounts& counts, const QString& type, bool young) {
    if (type == white)
        ++(young ? counts.youngWhite : counts.olderWhite);
    else if (type == red)
        ++(young ? counts.youngRed : counts.olderRed);
    else if (type == spiced)
        ++counts.spiced;
    else if (type == sparkling)
        ++counts.sparkling;
}

BestCategory categoryOf(const QString& type, bool ofWineYear) {
    if (type == white)
        return ofWineYear ? BestCategory::YoungWhite : BestCategory::OlderWhite;
    return ofWineYear ? BestCategory::YoungRed : BestCategory::OlderRed;
}

} // namespace

WineStatistics compute(TableFile& samples, TableFile& varieties, TableFile& suppliers, int wineYear,
                       const Progress& progress) {
    WineStatistics result;
    const QHash<QString, QString> names = varietyNames(varieties);
    const SupplierDirectory directory(suppliers);
    const qint64 total = samples.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toLongLong();
    QSqlQuery query = samples.prepare(QStringLiteral(
        "SELECT Typ_Vina, Rocnik, Body, Kod_Vina, Kod_Osoby, Pismeno, Cislo FROM Vzorek ORDER BY Kod"));
    if (!query.exec())
        return result;
    ProgressSteps steps(progress);
    qint64 read = 0;
    while (query.next()) {
        const QString type = query.value(0).toString();
        const int vintage = query.value(1).toInt();
        const double points = query.value(2).toDouble();
        count(result.counts, type, vintage >= wineYear);

        BestTable& places = result.best[static_cast<int>(categoryOf(type, vintage == wineYear))];
        if (points > places[2].points) {
            BestPlace& place = places[2];
            place.label = QLatin1Char('(') + query.value(5).toString() + query.value(6).toString() +
                          QStringLiteral(") ") + names.value(query.value(3).toString());
            place.vintage = vintage;
            place.points = points;
            const SupplierRecord* supplier = directory.find(query.value(4).toInt());
            place.supplier = supplier ? supplier->firstName + QLatin1Char(' ') + supplier->surname +
                                            QStringLiteral(" , ") + supplier->municipality
                                      : QString();
        }
        if (places[1].points < places[2].points)
            std::swap(places[1], places[2]);
        if (places[0].points < places[1].points)
            std::swap(places[0], places[1]);
        steps.showShare(++read, total);
    }
    return result;
}

namespace {

struct RankedSample {
    bool scored; // a NULL score comes last, as SQL orders it
    double points;
    QString letter;
    int number;
    QString variety;
    QString note;
    QString vintage;
    int supplier;
};

// Best first: points, then letter in Czech order and number, both descending.
// The letters are few, so each is ranked once and the sort compares numbers
// only, instead of calling the collation for every comparison.
void sortBestFirst(QList<RankedSample>& rows) {
    QStringList letters;
    for (const RankedSample& row : rows)
        letters.append(row.letter);
    letters.removeDuplicates();
    std::sort(letters.begin(), letters.end(), czech::less);
    QHash<QString, int> rank;
    for (qsizetype i = 0; i < letters.size(); ++i)
        rank.insert(letters[i], static_cast<int>(i));
    std::sort(rows.begin(), rows.end(), [&rank](const RankedSample& a, const RankedSample& b) {
        if (a.scored != b.scored)
            return a.scored;
        if (a.points != b.points)
            return a.points > b.points;
        const int letterA = rank.value(a.letter);
        const int letterB = rank.value(b.letter);
        if (letterA != letterB)
            return letterA > letterB;
        return a.number > b.number;
    });
}

} // namespace

QStringList rankingLines(TableFile& samples, TableFile& varieties, TableFile& suppliers) {
    QStringList lines;
    const QHash<QString, QString> names = varietyNames(varieties);
    const SupplierDirectory directory(suppliers);
    QSqlQuery query = samples.prepare(
        QStringLiteral("SELECT Pismeno, Cislo, Kod_Vina, Poznamka, Rocnik, Body, Kod_Osoby FROM Vzorek"));
    if (!query.exec())
        return lines;
    QList<RankedSample> rows;
    while (query.next()) {
        rows.append({!query.value(5).isNull(), query.value(5).toDouble(), query.value(0).toString(),
                     query.value(1).toInt(), query.value(2).toString(), query.value(3).toString(),
                     query.value(4).toString(), query.value(6).toInt()});
    }
    sortBestFirst(rows);
    const QString tab = QStringLiteral("\t");
    lines.reserve(rows.size());
    for (const RankedSample& row : rows) {
        QString description = row.letter + QLatin1Char(' ') + QString::number(row.number) + QLatin1Char(' ') +
                              names.value(row.variety);
        if (!row.note.isEmpty())
            description += QStringLiteral(" - ") + row.note;
        const SupplierRecord* supplier = directory.find(row.supplier);
        const QString supplierPart = supplier ? supplier->surname + QLatin1Char(' ') + supplier->firstName +
                                                    tab + supplier->address + QStringLiteral(", ") +
                                                    supplier->municipality
                                              : QString();
        lines.append(tab + description + QStringLiteral(" - ' ") + row.vintage.mid(2, 2) + tab +
                     pointsformat::text(row.points) + tab + supplierPart);
    }
    return lines;
}

} // namespace winestatistics
