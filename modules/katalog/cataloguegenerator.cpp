/*
 * Turns the catalogue records into the lines of the catalogue file. write reads Katalog once in
 * rowid order into one or two passes. writePass sorts each pass with catalogueorder for the chosen
 * order, then sends each record's heading lines, if it opens a group, and its tab-separated line
 * to the caller's sink. A new group is found by comparing each record with the one before it. In
 * order 1 a variety heading also fixes the thresholds that per-letter percentages use until the
 * next heading. Score texts and descriptions are cached for the generator's lifetime, and a false
 * from the sink stops the whole write.
 */
#include "cataloguegenerator.h"

#include "catalogueorder.h"
#include "decimaltext.h"
#include "inifile.h"
#include "progress.h"
#include "rowreader.h"

namespace {

// The record's fields and its kind: 1 ordinary, 0 special, -1 neither.
const QString records = QStringLiteral(
    "SELECT Pismeno, Cislo, Jmeno, Adresa, Obec, Kod_Vina, Poznamka, Rocnik, COALESCE(Body, 0), Stul, "
    "Odruda, "
    "CASE WHEN Prirodni = 1 THEN 1 WHEN Prirodni = 0 THEN 0 ELSE -1 END FROM Katalog ORDER BY rowid");

const QString passTitle = QStringLiteral("Ukládání souboru ...");

} // namespace

CatalogueGenerator::CatalogueGenerator(TableFile& katalog, const CatalogueOptions& options,
                                       const MarkThresholds& thresholds)
    : katalog_(katalog), options_(options), thresholds_(thresholds),
      currentVintage_(QLatin1Char('\'') + QString::number(options.wineYear).mid(2, 2)) {}

QString CatalogueGenerator::fileName(int order) {
    return QStringLiteral("Katalog%1.txt").arg(order);
}

bool CatalogueGenerator::write(const LineSink& out, Progress& progress) {
    // The table is read once; in order 1 its ordinary wines (Prirodni = 1)
    // come first, then the special ones (Prirodni = 0), each pass with its
    // own headings, and a record of neither kind in no pass.
    RowReader query(katalog_, records);
    Passes passes;
    while (query.next()) {
        // Outside order 1 the kind column is ignored, and every record, even one of neither kind,
        // goes into the ordinary pass.
        const qint64 kind = options_.order == 1 ? query.integer(11) : 1;
        if (kind < 0)
            continue;
        (kind == 1 ? passes.ordinary : passes.special)
            .append({query.text(0), query.text(1), query.text(2), query.text(3), query.text(4), query.text(5),
                     query.text(6), query.text(7), query.real(8), int(query.integer(9)), query.text(10)});
    }
    // A read error surfaces only after the loop, and returns false before any line is written.
    if (!query.ok())
        return false;
    return write(passes, out, progress);
}

bool CatalogueGenerator::write(const Passes& passes, const LineSink& out, Progress& progress) {
    // The special pass runs only in order 1, and only once the ordinary pass succeeded.
    return writePass(passes.ordinary, out, progress) &&
           (options_.order != 1 || writePass(passes.special, out, progress));
}

bool CatalogueGenerator::writePass(const QList<Record>& records, const LineSink& out, Progress& progress) {
    progress.start(passTitle, int(records.size()));

    // Before the first record the remembered group is empty, so a first
    // record without a variety or municipality gets no heading; in order 1
    // the thresholds of its letter are not known before a heading either.
    const Record none;
    const Record* previous = &none;
    // Each pass restarts from zero thresholds, so a record before the pass's first heading is
    // compared with zeros.
    headingScores_ = {0, 0, 0};
    for (const Record* record : catalogueorder::sorted(records, options_.order)) {
        progress.step();
        const QStringList heading = headingOf(*record, *previous);
        // Thresholds come from the record that opens the group. A variety that continues from one
        // letter into the next without a heading keeps the first letter's thresholds.
        if (!heading.isEmpty() && options_.order == 1)
            headingScores_ = thresholds_.forLetter(record->letter);
        for (const QString& line : heading) {
            if (!out(line))
                return false;
        }
        // A municipality keeps its heading when none of its samples is printed.
        if (!(options_.order == 3 && options_.onlyMarked && !marked(*record)) && !out(lineOf(*record)))
            return false;
        // previous advances past an unprinted record too, so a later record of the same
        // municipality gets no second heading.
        previous = record;
    }
    return true;
}

QString CatalogueGenerator::lineOf(const Record& record) const {
    const QChar tab = QLatin1Char('\t');
    // The vintage is left blank when it equals the current one, unless printing it is asked for.
    const bool vintage = options_.printCurrentVintage || record.vintage != currentVintage_;
    QString line;
    line.reserve(128);
    line.append(record.letter).append(QLatin1Char(' ')).append(record.number).append(tab);
    line.append(record.name).append(tab).append(address(record)).append(tab);
    line.append(record.varietyCode).append(tab).append(record.note).append(tab);
    if (vintage)
        line.append(record.vintage);
    line.append(tab).append(scoreText(record)).append(tab).append(QString::number(record.table));
    return line;
}

QStringList CatalogueGenerator::headingOf(const Record& record, const Record& previous) const {
    switch (options_.order) {
    // Order 1 heads each variety with two empty lines, "letter<TAB>variety" and its description.
    // Orders 2 and 3 head each municipality the same way without a letter, and order 4 has no
    // headings.
    case 1: {
        if (record.variety == previous.variety)
            return {};
        const QString text =
            options_.descriptionsFile.isEmpty() ? QString() : description(record.varietyCode);
        return {QString(), QString(), record.letter + QLatin1Char('\t') + record.variety, text};
    }
    case 2:
    case 3:
        if (record.municipality == previous.municipality)
            return {};
        return {QString(), QString(), record.municipality, QString()};
    default:
        return {};
    }
}

QString CatalogueGenerator::scoreText(const Record& record) const {
    // Below the minimum the substitute replaces both the score and its mark.
    if (options_.minimum > record.score)
        return options_.substitute;
    // Scores repeat: each is written out once.
    auto known = scoreTexts_.constFind(record.score);
    if (known == scoreTexts_.cend())
        known = scoreTexts_.insert(record.score, decimaltext::fixed(record.score, options_.decimals));
    QString text = *known;
    switch (options_.marking) {
    case CatalogueOptions::Marking::None:
        break;
    case CatalogueOptions::Marking::Points:
        // The double star is tested first, so a score reaching both gets only "**". With star 18.5
        // and double star 19.0, 18.7 gets "*" and 19.2 gets "**".
        if (record.score >= options_.doubleStar)
            text += QStringLiteral("**");
        else if (record.score >= options_.star)
            text += QStringLiteral("*");
        break;
    case CatalogueOptions::Marking::Percent: {
        const MarkThresholds::Scores scores = scoresOf(record);
        // The highest mark is tried first. With scores {17.5, 18.0, 18.5}, a record of 18.2 gets
        // markTexts[1] only.
        for (int k = 2; k >= 0; --k) {
            if (record.score >= scores[k]) {
                text += options_.markTexts[k];
                break;
            }
        }
        break;
    }
    }
    return text;
}

MarkThresholds::Scores CatalogueGenerator::scoresOf(const Record& record) const {
    return options_.order == 1 && options_.perLetter ? headingScores_ : thresholds_.forLetter(record.letter);
}

QString CatalogueGenerator::address(const Record& record) const {
    // An empty municipality occurs in no address.
    const bool inAddress = !record.municipality.isEmpty() && record.address.contains(record.municipality);
    if (options_.order == 2 || options_.order == 3) {
        // The municipality stands in the heading; the address keeps the house number.
        if (!inAddress)
            return record.address;
        // An address that is only the municipality leaves the column empty.
        if (record.address == record.municipality)
            return QString();
        QString rest = record.address;
        // Only the first occurrence is removed. "Obec 12" without "Obec" leaves " 12", printed as
        // "č.p. 12".
        rest.remove(rest.indexOf(record.municipality), record.municipality.size());
        return QStringLiteral("č.p.") + rest;
    }
    // Orders 1 and 4 put the municipality in the address column, joined by a comma when the
    // address lacks it: "Obec" and "12" give "Obec,12".
    return inAddress ? record.address : record.municipality + QLatin1Char(',') + record.address;
}

bool CatalogueGenerator::marked(const Record& record) const {
    switch (options_.marking) {
    case CatalogueOptions::Marking::Points:
        return record.score >= options_.star;
    case CatalogueOptions::Marking::Percent:
        return record.score >= scoresOf(record)[0];
    case CatalogueOptions::Marking::None:
        break;
    }
    // Without marking, every non-negative score counts as marked.
    return record.score >= 0;
}

QString CatalogueGenerator::description(const QString& varietyCode) const {
    // Blank codes are never looked up. Any other code reads the descriptions file once, and its
    // result is cached even when empty.
    if (varietyCode.trimmed().isEmpty())
        return {};
    const auto known = descriptions_.constFind(varietyCode);
    if (known != descriptions_.cend())
        return *known;
    const QString text =
        IniFile(options_.descriptionsFile).readString(QStringLiteral("Popisy"), varietyCode, QString());
    descriptions_.insert(varietyCode, text);
    return text;
}
