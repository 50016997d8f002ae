#include "winestatistics.h"

#include "common/progresssteps.h"
#include "czechcollation.h"
#include "pointsformat.h"
#include "rowreader.h"
#include "supplierdirectory.h"
#include "tablefile.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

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
    QString letter;
    int number;
    QString variety;
    QString note;
    QString vintage;
    int supplier;
    double points;
    bool scored;
};

// Best first: points (a NULL score last, as SQL orders it), then letter in
// Czech order and number, both descending. The sort compares keys made once
// per sample: the letters are ranked once instead of collated in every
// comparison, and only the keys move.
QList<const RankedSample*> bestFirst(const QList<RankedSample>& rows) {
    czech::Ranking letters;
    struct Key {
        bool scored;
        double points;
        int letter;
        int number;
        const RankedSample* row;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (const RankedSample& row : rows)
        keys.push_back({row.scored, row.points, letters.add(row.letter), row.number, &row});
    letters.rank();
    for (Key& key : keys)
        key.letter = letters.rankOf(key.letter);
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::tie(a.scored, a.points, a.letter, a.number) >
               std::tie(b.scored, b.points, b.letter, b.number);
    });
    QList<const RankedSample*> ordered;
    ordered.reserve(rows.size());
    for (const Key& key : keys)
        ordered.append(key.row);
    return ordered;
}

} // namespace

QStringList rankingLines(TableFile& samples, TableFile& varieties, TableFile& suppliers) {
    QStringList lines;
    const QHash<QString, QString> names = varietyNames(varieties);
    const SupplierDirectory directory(suppliers);
    RowReader query(
        samples,
        QStringLiteral("SELECT Pismeno, Cislo, Kod_Vina, Poznamka, Rocnik, Body, Kod_Osoby FROM Vzorek"));
    QList<RankedSample> rows;
    while (query.next()) {
        rows.append({query.text(0), int(query.integer(1)), query.text(2), query.text(3), query.text(4),
                     int(query.integer(6)), query.real(5), !query.isNull(5)});
    }
    if (!query.ok())
        return lines;
    const QString tab = QStringLiteral("\t");
    lines.reserve(rows.size());
    for (const RankedSample* ranked : bestFirst(rows)) {
        const RankedSample& row = *ranked;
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
