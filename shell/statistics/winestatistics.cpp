#include "winestatistics.h"

#include "common/progresssteps.h"
#include "czechcollation.h"
#include "pointsformat.h"
#include "rowreader.h"
#include "supplierdirectory.h"
#include "tablefile.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <optional>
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

namespace {

// A sample holding a best place while the samples are read: only the places
// left at the end are written out, with their names looked up then.
struct Candidate {
    QString letter;
    QString number;
    QString varietyCode;
    int supplier = 0;
    int vintage = 0;
    double points = 0;
    bool filled = false;
};

BestPlace placeOf(const Candidate& candidate, const QHash<QString, QString>& names, TableFile& suppliers) {
    if (!candidate.filled)
        return {};
    const std::optional<SupplierRecord> supplier = SupplierDirectory::lookUp(suppliers, candidate.supplier);
    return {QLatin1Char('(') + candidate.letter + candidate.number + QStringLiteral(") ") +
                names.value(candidate.varietyCode),
            candidate.vintage, candidate.points,
            supplier ? supplier->firstName + QLatin1Char(' ') + supplier->surname + QStringLiteral(" , ") +
                           supplier->municipality
                     : QString()};
}

} // namespace

WineStatistics compute(TableFile& samples, TableFile& varieties, TableFile& suppliers, int wineYear,
                       const Progress& progress) {
    WineStatistics result;
    const qint64 total = samples.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toLongLong();
    RowReader query(samples, QStringLiteral("SELECT Typ_Vina, Rocnik, Body, Kod_Vina, Kod_Osoby, Pismeno, "
                                            "Cislo FROM Vzorek ORDER BY Kod"));
    std::array<std::array<Candidate, 3>, bestCategoryCount> best;
    ProgressSteps steps(progress);
    qint64 read = 0;
    while (query.next()) {
        const QString type = query.text(0);
        const int vintage = int(query.integer(1));
        const double points = query.real(2);
        count(result.counts, type, vintage >= wineYear);

        std::array<Candidate, 3>& places = best[static_cast<int>(categoryOf(type, vintage == wineYear))];
        if (points > places[2].points)
            places[2] = {query.text(5), query.text(6), query.text(3), int(query.integer(4)),
                         vintage,       points,        true};
        if (places[1].points < places[2].points)
            std::swap(places[1], places[2]);
        if (places[0].points < places[1].points)
            std::swap(places[0], places[1]);
        steps.showShare(++read, total);
    }
    if (!query.ok())
        return WineStatistics();
    const QHash<QString, QString> names = varietyNames(varieties);
    for (int category = 0; category < bestCategoryCount; ++category) {
        for (int place = 0; place < 3; ++place)
            result.best[category][place] = placeOf(best[category][place], names, suppliers);
    }
    return result;
}

namespace {

struct RankedSample {
    QString letter;
    int number;
    QString variety; // its name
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

namespace {

// A number as QString::number writes it, appended without a string of its own.
void appendNumber(QString& line, qint64 number) {
    std::array<char, 24> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    line.append(QLatin1String(digits.data(), end - digits.data()));
}

// The last two digits of a vintage, as mid(2, 2) takes them.
QStringView yearDigits(const QString& vintage) {
    return vintage.size() > 2 ? QStringView(vintage).sliced(2, std::min<qsizetype>(2, vintage.size() - 2))
                              : QStringView();
}

QString supplierPart(const SupplierRecord* supplier) {
    return supplier ? supplier->surname + QLatin1Char(' ') + supplier->firstName + QLatin1Char('\t') +
                          supplier->address + QStringLiteral(", ") + supplier->municipality
                    : QString();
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
        rows.append({query.text(0), int(query.integer(1)), names.value(query.text(2)), query.text(3),
                     query.text(4), int(query.integer(6)), query.real(5), !query.isNull(5)});
    }
    if (!query.ok())
        return lines;
    // A supplier's part and a score recur on many lines: each is written out once.
    QHash<int, QString> supplierParts;
    QHash<quint64, QString> pointTexts;
    const QChar tab = QLatin1Char('\t');
    lines.reserve(rows.size());
    for (const RankedSample* ranked : bestFirst(rows)) {
        const RankedSample& row = *ranked;
        auto part = supplierParts.constFind(row.supplier);
        if (part == supplierParts.cend())
            part = supplierParts.insert(row.supplier, supplierPart(directory.find(row.supplier)));
        auto points = pointTexts.constFind(std::bit_cast<quint64>(row.points));
        if (points == pointTexts.cend())
            points = pointTexts.insert(std::bit_cast<quint64>(row.points), pointsformat::text(row.points));
        QString line;
        line.reserve(32 + row.letter.size() + row.variety.size() + row.note.size() + points->size() +
                     part->size());
        line.append(tab).append(row.letter).append(QLatin1Char(' '));
        appendNumber(line, row.number);
        line.append(QLatin1Char(' ')).append(row.variety);
        if (!row.note.isEmpty())
            line.append(QLatin1String(" - ")).append(row.note);
        line.append(QLatin1String(" - ' ")).append(yearDigits(row.vintage)).append(tab).append(*points);
        line.append(tab).append(*part);
        lines.append(std::move(line));
    }
    return lines;
}

} // namespace winestatistics
