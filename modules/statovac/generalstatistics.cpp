/*
 * Computes the general exhibition figures from ExhibitionData in three phases that a caller runs
 * in order. countSamples sets the exhibitor count and whether any sample is scored. findBestWines
 * fills the best-wine list, and findCollections builds the supplier collections and picks the
 * winner of each criterion. The scored flag from countSamples decides whether the later phases use
 * scores at all, so it must run first. Each phase reports through a ProgressSink, and
 * writeCollections stores the collections as table rows.
 */
#include "generalstatistics.h"

#include "czechcollation.h"
#include "tablefile.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace statovac {

namespace {

using SampleList = QList<const Sample*>;

} // namespace

// Adds at most n scores, fewer when the collection keeps fewer; for scores 18, 17.5 and 17 with n
// = 5 it returns 52.5.
double Collection::sum(int n) const {
    double total = 0;
    for (int i = 0; i < n && i < points.size(); ++i)
        total += points.at(i);
    return total;
}

GeneralStatistics::GeneralStatistics(const ExhibitionData& data, int wineYear, const QString& whiteLetter,
                                     const QString& redLetter)
    : data_(data), wineYear_(wineYear), whiteLetter_(whiteLetter), redLetter_(redLetter) {}

void GeneralStatistics::countSamples(const ProgressSink& progress) {
    // One sample above 0 points is enough to treat the whole exhibition as scored.
    scored_ = std::any_of(data_.samples().cbegin(), data_.samples().cend(),
                          [](const Sample& sample) { return sample.points > 0; });
    progress.begin(QStringLiteral("Získání počtu dodavetelů ..."), sampleCount());
    QSet<int> suppliers;
    // Exhibitors are the distinct supplier codes among the samples; the gauge advances once per
    // new supplier, not once per sample.
    for (const Sample& sample : data_.samples()) {
        if (!suppliers.contains(sample.supplier)) {
            suppliers.insert(sample.supplier);
            progress.step();
        }
    }
    exhibitors_ = static_cast<int>(suppliers.size());
}

void GeneralStatistics::findBestWines(const ProgressSink& progress) {
    // Best-by-variety entries come first in the one list, then the oldest whites, then the oldest
    // reds; without scores only the oldest wines are found.
    if (scored_)
        findBestByVariety(progress);
    findOldest(whiteLetter_, oldestWhite, QStringLiteral("Získání nejstarších bílých vín ..."), progress);
    findOldest(redLetter_, oldestRed, QStringLiteral("Získání nejstarších červených vín ..."), progress);
}

void GeneralStatistics::findCollections(const ProgressSink& progress) {
    // Without scores, collections_ stays empty and the three winners keep their defaults.
    if (!scored_)
        return;
    gatherCollections(progress);
    findBestSuppliers(progress);
}

void GeneralStatistics::findBestByVariety(const ProgressSink& progress) {
    // Each variety's samples keep the order by score.
    QHash<QString, SampleList> byVariety;
    // samplesByScore is ascending, so each group ends with its highest score.
    for (const Sample* sample : data_.samplesByScore())
        byVariety[sample->variety].append(sample);

    // The best sample of a group and every sample tied with it, walking from
    // the highest score down.
    const auto addBest = [this](const SampleList& group, bool young) {
        // Walks back from the last, highest sample while scores equal it; a group scored 16, 18,
        // 18 appends both 18s, the later one first.
        for (auto it = group.crbegin(); it != group.crend() && (*it)->points == group.last()->points; ++it)
            bestWines_.append({(*it)->letter, (*it)->variety, (*it)->kod, young, (*it)->points});
    };

    progress.begin(QStringLiteral("Získání nejlepších vín v odrůdě ..."),
                   static_cast<int>(data_.varieties().size()));
    // Varieties are visited in table order, so entries come out grouped by variety, young before
    // older; samples whose variety code is not in the table are never reached.
    for (const Variety& variety : data_.varieties()) {
        progress.step();
        const SampleList samples = byVariety.value(variety.kod);
        if (samples.isEmpty())
            continue;
        // Counts each variety with at least one sample, even when no sample has a vintage up to
        // the wine year.
        ++varietyCount_;
        SampleList young;
        SampleList older;
        for (const Sample* sample : samples) {
            // A sample of the wine year is young and an earlier one older; a vintage after the
            // wine year falls in neither group.
            if (sample->vintage == wineYear_)
                young.append(sample);
            else if (sample->vintage < wineYear_)
                older.append(sample);
        }
        if (!young.isEmpty())
            addBest(young, true);
        if (!older.isEmpty())
            addBest(older, false);
    }
}

void GeneralStatistics::findOldest(const QString& letter, double mark, const QString& caption,
                                   const ProgressSink& progress) {
    // The samples are walked in the order left by the steps before: by score
    // when scored, else by supplier.
    SampleList ofType;
    if (scored_) {
        for (const Sample* sample : data_.samplesByScore()) {
            if (sample->type == letter)
                ofType.append(sample);
        }
    } else {
        for (const Sample& sample : data_.samples()) {
            if (sample.type == letter)
                ofType.append(&sample);
        }
        std::stable_sort(ofType.begin(), ofType.end(),
                         [](const Sample* a, const Sample* b) { return a->supplier < b->supplier; });
    }
    progress.begin(caption, static_cast<int>(ofType.size()));
    // The first entry is reserved even when the type has no samples.
    bestWines_.append(BestEntry{});
    // Any real vintage replaces the 9999 start; with no samples nothing replaces the reserved
    // entry, which keeps an empty letter, sample 0 and 0 points.
    int lowest = 9999;
    for (const Sample* sample : ofType) {
        progress.step();
        lowest = std::min(lowest, sample->vintage);
    }
    bool first = true;
    for (const Sample* sample : ofType) {
        if (sample->vintage != lowest)
            continue;
        // The points field carries the mark instead of a score, so it stays below 0 and the
        // best-wine report, which keeps only positive points, leaves it out.
        const BestEntry entry{sample->letter, sample->variety, sample->kod, false, mark};
        // The first oldest sample overwrites the reserved entry and every further sample of that
        // vintage is appended, so all ties are listed.
        if (first)
            bestWines_.last() = entry;
        else
            bestWines_.append(entry);
        first = false;
    }
}

void GeneralStatistics::gatherCollections(const ProgressSink& progress) {
    QHash<int, SampleList> bySupplier;
    for (const Sample& sample : data_.samples())
        bySupplier[sample.supplier].append(&sample);
    progress.begin(QStringLiteral("Plnění databáze dodavatelů nejlepších kolekcí vín ..."),
                   static_cast<int>(data_.suppliers().size()));
    // Suppliers are visited in code order, so collections_ is in that order, which decides the
    // first winner in findBestSuppliers.
    for (const Supplier& supplier : data_.suppliers()) {
        progress.step();
        SampleList samples = bySupplier.value(supplier.kod);
        // Suppliers with fewer than three samples get no collection, so every collection has at
        // least three scores.
        if (samples.size() < 3)
            continue;
        // Best first; equal scores in the order of registration.
        std::stable_sort(samples.begin(), samples.end(),
                         [](const Sample* a, const Sample* b) { return a->points > b->points; });
        // count is the full number of samples while only the best five are stored; a supplier with
        // 7 samples gets count 7 and five codes.
        Collection collection{supplier.kod, static_cast<int>(samples.size()), {}, {}};
        for (qsizetype i = 0; i < samples.size() && i < 5; ++i) {
            collection.samples.append(samples.at(i)->kod);
            collection.points.append(samples.at(i)->points);
        }
        collections_.append(collection);
    }
}

void GeneralStatistics::findBestSuppliers(const ProgressSink& progress) {
    const QString caption = QStringLiteral("Získání dodavatelů s nejlepší kolekcí vín ...");
    const int steps = static_cast<int>(collections_.size());
    progress.begin(caption, steps);
    for (const Collection& collection : collections_) {
        progress.step();
        // The first pass keeps the first collection with the greatest value, as only a strictly
        // greater value replaces it; values start at 0.
        if (collection.count > mostSamples_.value)
            mostSamples_ = {collection.supplier, static_cast<double>(collection.count), 0};
        if (collection.sum(3) > bestThree_.value)
            bestThree_ = {collection.supplier, collection.sum(3), 0};
        if (collection.count >= 5 && collection.sum(5) > bestFive_.value)
            bestFive_ = {collection.supplier, collection.sum(5), 0};
    }
    // Ties can only be counted once the maxima are known; the winner counts itself, so 1 means a
    // single winner, and scores are compared exactly.
    progress.begin(caption, steps);
    for (const Collection& collection : collections_) {
        progress.step();
        if (collection.count == mostSamples_.value)
            ++mostSamples_.ties;
        if (collection.sum(3) == bestThree_.value)
            ++bestThree_.ties;
        if (collection.count >= 5 && collection.sum(5) == bestFive_.value)
            ++bestFive_.ties;
    }
}

QString GeneralStatistics::tieWarning() const {
    // Any criterion with more than one winner is named, also when no
    // supplier has five samples.
    QString text;
    // Only a count above 1 adds a line, each preceded by a carriage return.
    const auto add = [&text](int ties, const QString& line) {
        if (ties > 1)
            text += QLatin1Char('\r') + line.arg(ties);
    };
    add(mostSamples_.ties, QStringLiteral(" - více dodavetelů s maximálním počtem dodaných vzorků! (%1)"));
    add(bestThree_.ties, QStringLiteral(" - více dodavetelů s nejlepší kolekcí tří vzorků! (%1)"));
    add(bestFive_.ties, QStringLiteral(" - více dodavetelů s nejlepší kolekcí pěti vzorků! (%1)"));
    // Two suppliers tied on most samples give "Pozor:", a carriage return and that criterion's
    // line ending in (2).
    return text.isEmpty() ? text : QStringLiteral("Pozor:") + text;
}

bool writeCollections(TableFile& body, const QList<Collection>& collections) {
    QList<QVariantList> rows;
    rows.reserve(collections.size());
    for (const Collection& collection : collections) {
        // Each row holds supplier code, sample count, five sample codes and five scores, in the
        // column order passed to replaceRows.
        QVariantList row{collection.supplier, collection.count};
        // Positions the supplier has no sample for stay empty.
        for (int i = 0; i < 5; ++i)
            row.append(i < collection.samples.size() ? QVariant(collection.samples.at(i)) : QVariant());
        for (int i = 0; i < 5; ++i)
            row.append(i < collection.points.size() ? QVariant(collection.points.at(i)) : QVariant());
        rows.append(row);
    }
    return body.replaceRows({QStringLiteral("Kod"), QStringLiteral("Pocet"), QStringLiteral("Kdo1"),
                             QStringLiteral("Kdo2"), QStringLiteral("Kdo3"), QStringLiteral("Kdo4"),
                             QStringLiteral("Kdo5"), QStringLiteral("Body1"), QStringLiteral("Body2"),
                             QStringLiteral("Body3"), QStringLiteral("Body4"), QStringLiteral("Body5")},
                            rows);
}

} // namespace statovac
