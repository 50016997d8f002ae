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
#include <limits>
#include <optional>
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

// Best first: points (a NULL score last, as SQL orders it), then letter in
// Czech order and number, both descending. Each sample's key is made once,
// its letter ranked once instead of collated in every comparison, and the
// sort moves only the keys and the line each stands for.
struct RankKey {
    quint64 points; // 0 for no score, else the score's bits in the order of the scores
    quint64 letterAndNumber;
    qsizetype line;
};

quint64 orderedBits(double points) {
    // -0 and 0 are the same score.
    const quint64 bits = std::bit_cast<quint64>(points + 0.0);
    return bits >> 63 ? ~bits : bits | (quint64(1) << 63);
}

void sortBestFirst(std::vector<RankKey>& keys) {
    std::sort(keys.begin(), keys.end(), [](const RankKey& a, const RankKey& b) {
        if (a.points != b.points)
            return a.points > b.points;
        if (a.letterAndNumber != b.letterAndNumber)
            return a.letterAndNumber > b.letterAndNumber;
        return a.line < b.line;
    });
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

// A letter (its id, later its rank) and a number in one integer: the letter
// above, the number as an unsigned offset below, so that comparing the
// integers compares both.
quint64 letterAndNumber(int letter, int number) {
    return quint64(quint32(letter)) << 32 | quint32(qint64(number) - std::numeric_limits<int>::min());
}
int letterOf(quint64 letterAndNumber) {
    return int(letterAndNumber >> 32);
}
int numberOf(quint64 letterAndNumber) {
    return int(qint64(quint32(letterAndNumber)) + std::numeric_limits<int>::min());
}

} // namespace

QStringList rankingLines(TableFile& samples, TableFile& varieties, TableFile& suppliers) {
    const QHash<QString, QString> names = varietyNames(varieties);
    const SupplierDirectory directory(suppliers);
    RowReader query(
        samples,
        QStringLiteral("SELECT Pismeno, Cislo, Kod_Vina, Poznamka, Rocnik, Body, Kod_Osoby FROM Vzorek"));
    // Each line is written as its sample is read, in table order; the sort
    // then moves only keys, and the lines are put in its order at the end.
    QStringList lines;
    std::vector<RankKey> keys;
    czech::Ranking letters;
    // A supplier's part and a score recur on many lines: each is written out once.
    QHash<int, QString> supplierParts;
    QHash<quint64, QString> pointTexts;
    const QChar tab = QLatin1Char('\t');
    while (query.next()) {
        const QString letter = query.text(0);
        const int number = int(query.integer(1));
        const QString variety = names.value(query.text(2));
        const QString note = query.text(3);
        const QString vintage = query.text(4);
        const double points = query.real(5);
        const bool scored = !query.isNull(5);
        const int supplier = int(query.integer(6));

        auto part = supplierParts.constFind(supplier);
        if (part == supplierParts.cend())
            part = supplierParts.insert(supplier, supplierPart(directory.find(supplier)));
        auto pointText = pointTexts.constFind(std::bit_cast<quint64>(points));
        if (pointText == pointTexts.cend())
            pointText = pointTexts.insert(std::bit_cast<quint64>(points), pointsformat::text(points));
        QString line;
        line.reserve(32 + letter.size() + variety.size() + note.size() + pointText->size() + part->size());
        line.append(tab).append(letter).append(QLatin1Char(' '));
        appendNumber(line, number);
        line.append(QLatin1Char(' ')).append(variety);
        if (!note.isEmpty())
            line.append(QLatin1String(" - ")).append(note);
        line.append(QLatin1String(" - ' ")).append(yearDigits(vintage)).append(tab).append(*pointText);
        line.append(tab).append(*part);
        keys.push_back(
            {scored ? orderedBits(points) : 0, letterAndNumber(letters.add(letter), number), lines.size()});
        lines.append(std::move(line));
    }
    if (!query.ok())
        return {};
    letters.rank();
    for (RankKey& key : keys)
        key.letterAndNumber =
            letterAndNumber(letters.rankOf(letterOf(key.letterAndNumber)), numberOf(key.letterAndNumber));
    sortBestFirst(keys);
    QStringList ordered;
    ordered.reserve(lines.size());
    for (const RankKey& key : keys)
        ordered.append(std::move(lines[key.line]));
    return ordered;
}

} // namespace winestatistics
