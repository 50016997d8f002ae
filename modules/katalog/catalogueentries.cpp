/*
 * Builds the published catalogue entries of order 1 without writing the work table. storedOptions
 * turns the exhibition's stored settings into CatalogueOptions, clamped and coupled as the
 * window's bars would be. read pulls the records the fill would write through
 * catalogtable::readRecords, splits them into ordinary and special passes, runs a
 * CatalogueGenerator over them and parses each generated tab-separated line back into a
 * CatalogueEntry. Fields a line does not carry are looked up by the line's number in a hash filled
 * during the same read, and each variety heading sets the variety of the entries that follow it.
 */
#include "catalogueentries.h"

#include "catalogsettings.h"
#include "catalogtable.h"
#include "decimaltext.h"
#include "paths.h"
#include "progress.h"
#include "tablefile.h"

#include "rowreader.h"
#include <QHash>

#include <algorithm>
#include <array>

namespace catalogueentries {

namespace {

// Upper ends of the star bars and of the percentage bars; stored positions are clamped into
// 0..these.
constexpr int starTop = 200;
constexpr int percentTop = 100;

// The threshold a star bar's label shows for a position; other scales keep
// the label's design-time text.
double starThreshold(int position, int scale, double designed) {
    // On scale 20 a position counts tenths of a point, so 185 gives 18.5; on scale 100 it counts
    // half points, so 185 gives 92.5. Fixing to one decimal and reading back yields the value as
    // the label shows it, and the design-time value stays if that text does not read.
    if (scale == 20)
        return decimaltext::read(decimaltext::fixed(position / 10.0, 1)).value_or(designed);
    if (scale == 100)
        return decimaltext::read(decimaltext::fixed(position * 0.5, 1)).value_or(designed);
    return designed;
}

// What a work-table record holds beyond its catalogue line, keyed by the record's column 0.
struct KatalogRow {
    QString letter;
    QString municipality;
    double points = 0;
    bool special = false;
    int supplierCode = 0;
    int sample = 0;
};

// Recovers the mark number from the text appended to the score. By points "**" is 2 and any other
// non-empty mark is 1; by percent the highest k whose text matches wins, so equal mark texts give
// the higher medal.
int medalOf(const CatalogueOptions& options, const QString& mark) {
    if (mark.isEmpty())
        return 0;
    switch (options.marking) {
    case CatalogueOptions::Marking::Points:
        return mark == QLatin1String("**") ? 2 : 1;
    case CatalogueOptions::Marking::Percent:
        for (int k = 2; k >= 0; --k) {
            if (options.markTexts[k] == mark)
                return k + 1;
        }
        break;
    case CatalogueOptions::Marking::None:
        break;
    }
    return 0;
}

} // namespace

CatalogueOptions storedOptions(const QString& exhibitionDir, int wineYear, int scale) {
    const CatalogSettings s = CatalogSettings::read(paths::settingsFile(exhibitionDir));
    CatalogueOptions o;
    // Entries are always built in order 1, whatever order the window last used.
    o.order = 1;
    // The stored mode is clamped into 0..2, the enum's three values.
    o.marking = CatalogueOptions::Marking(std::clamp(s.markStar, 0, 2));
    // Loading the star bars: the double star follows the star upwards, then
    // the star follows the double star downwards.
    const int doubleStar = std::clamp(s.doubleStar, 0, starTop);
    // The star is capped at the double star: a stored star of 195 with a double star of 190
    // becomes 190.
    const int star = std::min(std::clamp(s.star, 0, starTop), doubleStar);
    o.star = starThreshold(star, scale, 18.5);
    o.doubleStar = starThreshold(doubleStar, scale, 19.0);
    const int gold = std::clamp(s.gold, 0, percentTop);
    // Each lower percentage is capped by the one above, keeping bronze ≤ silver ≤ gold.
    const int silver = std::min(std::clamp(s.silver, 0, percentTop), gold);
    const int bronze = std::min(std::clamp(s.bronze, 0, percentTop), silver);
    o.percents = {bronze, silver, gold};
    o.markTexts = {s.bronzeMark, s.silverMark, s.goldMark};
    o.perLetter = !s.allStars;
    // The stored minimum counts tenths: 150 gives 15.0.
    o.minimum = s.min / 10.0;
    o.substitute = s.specialText;
    o.decimals = std::clamp(s.decimals, 0, 2);
    o.printCurrentVintage = s.printActualYear;
    o.wineYear = wineYear;
    return o;
}

QStringList medalNames(const CatalogueOptions& options) {
    switch (options.marking) {
    case CatalogueOptions::Marking::Points:
        return {QStringLiteral("Hvězdička (*)"), QStringLiteral("Dvě hvězdičky (**)"), QString()};
    case CatalogueOptions::Marking::Percent:
        return {QStringLiteral("Bronz (") + options.markTexts[0] + QLatin1Char(')'),
                QStringLiteral("Stříbro (") + options.markTexts[1] + QLatin1Char(')'),
                QStringLiteral("Zlato (") + options.markTexts[2] + QLatin1Char(')')};
    case CatalogueOptions::Marking::None:
        break;
    }
    return {QString(), QString(), QString()};
}

std::optional<QList<CatalogueEntry>> read(const QString& exhibitionDir, const CatalogueOptions& options,
                                          Progress& progress) {
    // The samples, varieties and suppliers are read through the catalogue's
    // connection; the samples' own only for the percentage marks.
    const bool percent = options.marking == CatalogueOptions::Marking::Percent;
    TableFile katalog, vzorek;
    if (!katalog.open(exhibitionDir, QStringLiteral("Katalog.db")) ||
        (percent && !vzorek.open(exhibitionDir, QStringLiteral("Vzorek.db"))))
        return std::nullopt;
    // The records as the work table would hold them, read once and written
    // nowhere: the catalogue window refills the table itself when it opens.
    progress.start(QStringLiteral("Příprava databáze KATALOG ..."), 1);
    // Column indices follow readRecords: 13 is the kind, 14 the sample's code and 15 the
    // supplier's code.
    CatalogueGenerator::Passes passes;
    // What the catalogue line does not carry, by sample number.
    QHash<QString, KatalogRow> rows;
    const bool readAll = catalogtable::readRecords(katalog, [&](const RowReader& record) {
        // Column 0 must equal the number the catalogue line starts with, or the entry falls back
        // to an empty row. The special flag comes from column 11 being 0, apart from the kind.
        rows.insert(record.text(0),
                    {record.text(1), record.text(7), record.real(8), int(record.integer(11)) == 0,
                     int(record.integer(15)), int(record.integer(14))});
        const qint64 kind = record.integer(13);
        // A record of kind -1 enters no pass, and so yields no entry, though it is still stored in
        // rows.
        if (kind >= 0)
            (kind == 1 ? passes.ordinary : passes.special)
                .append({record.text(1), record.text(2), record.text(5), record.text(6), record.text(7),
                         record.text(3), record.text(9), record.text(10), record.real(8),
                         int(record.integer(12)), record.text(4)});
    });
    if (!readAll)
        return std::nullopt;
    progress.step();

    const MarkThresholds thresholds =
        !percent ? MarkThresholds()
                 : (options.perLetter ? MarkThresholds::perLetter(vzorek, options.percents, progress)
                                      : MarkThresholds::wholeCatalogue(vzorek, options.percents, progress));
    // The generator gets a copy forced to order 1, with no description lines and every sample
    // printed, so each sample yields exactly one 8-field line. The caller's options are left
    // unchanged.
    CatalogueOptions catalogue = options;
    catalogue.order = 1;
    catalogue.descriptionsFile.clear();
    catalogue.onlyMarked = false;
    CatalogueGenerator generator(katalog, catalogue, thresholds);

    QList<CatalogueEntry> entries;
    QString variety;
    // Fallback for a line whose number has no record: empty letter and municipality, zero points
    // and codes.
    const KatalogRow unknown{};
    QHash<double, QString> scoreTexts; // each score written out once
    const bool written = generator.write(
        passes,
        [&](const QString& line) {
            // The line's fields seen in place, a text made only of those kept.
            std::array<QStringView, 8> fields;
            qsizetype count = 0;
            // Empty fields are kept by the tokenizer, so column positions hold. Only the first
            // eight views are stored, while the count goes on.
            for (const QStringView field : QStringView(line).tokenize(QLatin1Char('\t'))) {
                if (count < qsizetype(fields.size()))
                    fields[size_t(count)] = field;
                ++count;
            }
            // A two-field line is a variety heading "letter<TAB>variety", whose variety applies to
            // the entries up to the next heading. Empty and description lines have fewer than 8
            // fields and are skipped.
            if (count == 2)
                variety = fields[1].toString();
            if (count < 8)
                return true;
            CatalogueEntry e;
            e.number = fields[0].toString();
            const auto found = rows.constFind(e.number);
            const KatalogRow& row = found == rows.cend() ? unknown : *found;
            e.letter = row.letter;
            e.supplier = fields[1].toString();
            e.address = fields[2].toString();
            e.municipality = row.municipality;
            e.varietyCode = fields[3].toString();
            e.variety = variety;
            e.note = fields[4].toString();
            e.vintage = fields[5].toString();
            e.scoreText = fields[6].toString();
            e.points = row.points;
            e.table = fields[7].toInt();
            e.supplierCode = row.supplierCode;
            e.sample = row.sample;
            e.special = row.special;
            // This is the generator's own minimum test, so both agree on which scores show the
            // substitute. Otherwise the mark is whatever follows the score's fixed text: with 1
            // decimal, 18.5 shown as "18.5*" yields the mark "*".
            if (!(options.minimum > row.points)) {
                auto score = scoreTexts.constFind(row.points);
                if (score == scoreTexts.cend())
                    score = scoreTexts.insert(row.points, decimaltext::fixed(row.points, catalogue.decimals));
                if (e.scoreText.startsWith(*score))
                    e.mark = e.scoreText.mid(score->size());
            }
            // The copy's marking matches the caller's, so medals follow the same mode that wrote
            // the marks.
            e.medal = medalOf(catalogue, e.mark);
            entries.append(std::move(e));
            return true;
        },
        progress);
    progress.finish();
    // A generator failure discards every entry built so far.
    if (!written)
        return std::nullopt;
    return entries;
}

} // namespace catalogueentries
