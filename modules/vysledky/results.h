#pragma once

#include "katalog/catalogueentries.h"
#include "statovac/generalstatistics.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class Progress;

// The head of every published output: the list of exhibitions' Data.info and
// the exhibition's year (the wine year + 1).
struct ExhibitionHead {
    QString exhibition;
    QString municipality;
    QString organiser;
    int year = 0;

    static ExhibitionHead read(const QString& exhibitionDir, int wineYear);
};

// A best sample of a variety, young or older, as the general statistics find it.
struct BestWine {
    QString variety;
    QString age; // "Mladé" or "Starší"
    QString number;
    QString supplier;
    QString municipality;
    double points = 0;
};

// Everything the results are published from, gathered once: the catalogue of
// order 1 with its marks, and the general statistics of the exhibition.
class Results {
public:
    // Nothing when a table cannot be opened or read.
    static std::unique_ptr<Results> gather(const QString& exhibitionDir, int wineYear, int scale,
                                           const CatalogueOptions& options, Progress& progress);

    const ExhibitionHead& head() const { return head_; }
    const CatalogueOptions& options() const { return options_; }
    int scale() const { return scale_; }
    const QList<CatalogueEntry>& entries() const { return entries_; }
    const statovac::ExhibitionData& data() const { return data_; }
    const statovac::GeneralStatistics& statistics() const { return *statistics_; }

    // Captions of the marks 1..3, empty where the marking has none.
    const QStringList& medalNames() const { return medalNames_; }
    // Samples without a mark (index 0) and with marks 1..3.
    std::array<int, 4> medalCounts() const;
    // The scored best samples, variety by variety in the table's order.
    QList<BestWine> bestWines() const;
    // The score as printed without its mark (or the substitute text).
    static QString scoreWithoutMark(const CatalogueEntry& entry);

private:
    Results() = default;

    ExhibitionHead head_;
    CatalogueOptions options_;
    int scale_ = 20;
    QList<CatalogueEntry> entries_;
    statovac::ExhibitionData data_;
    std::unique_ptr<statovac::GeneralStatistics> statistics_;
    QStringList medalNames_;
};
