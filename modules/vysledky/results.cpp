/*
 * Gathers once everything the results outputs need. The exhibition head comes from the Data.info
 * above the exhibition directory, the catalogue entries are read with the given options, the three
 * tables are loaded into the exhibition data, and the general statistics are computed over that
 * data. A missing entry list, table or load yields null. The other methods answer from this stored
 * state. bestWines joins the statistics' best entries back to their samples, suppliers and
 * varieties.
 */
#include "results.h"

#include "datainfo.h"
#include "katalog/progress.h"
#include "tablefile.h"

#include <QDir>

ExhibitionHead ExhibitionHead::read(const QString& exhibitionDir, int wineYear) {
    // Data.info is read from the parent of the exhibition directory.
    QDir root(exhibitionDir);
    root.cdUp();
    const DataInfo info = DataInfo::read(root.path() + QLatin1Char('/'));
    // The exhibition year is the wine year plus one, e.g. wine year 2023 gives 2024.
    return {info.nazev, info.obec, info.spolek, wineYear + 1};
}

std::unique_ptr<Results> Results::gather(const QString& exhibitionDir, int wineYear, int scale,
                                         const CatalogueOptions& options, Progress& progress) {
    std::unique_ptr<Results> results(new Results);
    results->head_ = ExhibitionHead::read(exhibitionDir, wineYear);
    results->options_ = options;
    // The stored options carry order 1. The medal names and entries below use the options as
    // passed in.
    results->options_.order = 1;
    results->scale_ = scale;
    results->medalNames_ = catalogueentries::medalNames(options);

    std::optional<QList<CatalogueEntry>> entries = catalogueentries::read(exhibitionDir, options, progress);
    if (!entries)
        return nullptr;
    results->entries_ = std::move(*entries);

    TableFile vzorek, osoba, vino;
    if (!vzorek.open(exhibitionDir, QStringLiteral("Vzorek.db")) ||
        !osoba.open(exhibitionDir, QStringLiteral("Osoba.db")) ||
        !vino.open(exhibitionDir, QStringLiteral("Vino.db")) || !results->data_.load(vzorek, osoba, vino))
        return nullptr;
    // The white and red letters that the main program passes to the general statistics.
    results->statistics_ = std::make_unique<statovac::GeneralStatistics>(
        results->data_, wineYear, QStringLiteral("B"), QStringLiteral("Č"));
    const statovac::ProgressSink sink{
        [&progress](const QString& caption, int steps) { progress.start(caption, steps); },
        [&progress] { progress.step(); }};
    // The statistics passes run only when samples exist, in this order; progress is finished
    // either way.
    if (!results->data_.samples().isEmpty()) {
        results->statistics_->countSamples(sink);
        results->statistics_->findBestWines(sink);
        results->statistics_->findCollections(sink);
    }
    progress.finish();
    return results;
}

std::array<int, 4> Results::medalCounts() const {
    std::array<int, 4> counts{0, 0, 0, 0};
    for (const CatalogueEntry& entry : entries_)
        ++counts[size_t(std::clamp(entry.medal, 0, 3))];
    return counts;
}

QList<BestWine> Results::bestWines() const {
    QList<BestWine> rows;
    // The outer loop over the variety table groups the rows variety by variety. Within a variety,
    // the statistics' order is kept. Entries with no points are left out.
    for (const statovac::Variety& variety : data_.varieties()) {
        for (const statovac::BestEntry& entry : statistics_->bestWines()) {
            if (entry.points <= 0 || entry.variety != variety.kod)
                continue;
            const statovac::Sample& sample = data_.sample(entry.sample);
            const statovac::Supplier& supplier = data_.supplier(sample.supplier);
            rows.append({variety.name, entry.young ? QStringLiteral("Mladé") : QStringLiteral("Starší"),
                         sample.letter + QLatin1Char(' ') + QString::number(sample.number),
                         supplier.surname + QLatin1Char(' ') + supplier.firstName, supplier.municipality,
                         sample.points});
        }
    }
    return rows;
}

QString Results::scoreWithoutMark(const CatalogueEntry& entry) {
    // Cuts the mark's length off the end of the score text, e.g. "17.5Z" with mark "Z" gives
    // "17.5".
    return entry.scoreText.left(entry.scoreText.size() - entry.mark.size());
}
