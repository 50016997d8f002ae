#pragma once

#include "exhibitiondata.h"

#include <QList>
#include <QString>

#include <functional>

class TableFile;

namespace statovac {

// An entry of the best-wine list: the best young and older samples of every
// variety with their ties, and the oldest white and red wines.
struct BestEntry {
    QString letter;
    QString variety;
    int sample = 0;
    bool young = true;
    double points = 0; // oldestWhite / oldestRed mark an oldest wine
};

inline constexpr double oldestWhite = -1;
inline constexpr double oldestRed = -2;

// A record of Body.db: a supplier with at least three samples and its best
// five of them by falling score.
struct Collection {
    int supplier = 0;
    int count = 0;
    QList<int> samples;   // at most five sample codes, best first
    QList<double> points; // their scores

    // The sum of the first n scores.
    double sum(int n) const;
};

// The winner of one criterion: the first supplier with the greatest value.
struct BestSupplier {
    int supplier = 0;
    double value = 0;
    int ties = 0; // collections sharing the greatest value
};

// Steps of a long computation: a new phase with its caption and number of
// steps, then one step per unit.
struct ProgressSink {
    std::function<void(const QString& caption, int steps)> begin;
    std::function<void()> step;
};

// The figures of the general statistics, computed from the exhibition's data
// at the opening of the window.
class GeneralStatistics {
public:
    GeneralStatistics(const ExhibitionData& data, int wineYear, const QString& whiteLetter,
                      const QString& redLetter);

    // Exhibitors, and whether any sample is scored.
    void countSamples(const ProgressSink& progress);
    // The best samples by variety (when scored) and the oldest wines.
    void findBestWines(const ProgressSink& progress);
    // The collections and their best suppliers (when scored).
    void findCollections(const ProgressSink& progress);

    int exhibitors() const { return exhibitors_; }
    int sampleCount() const { return static_cast<int>(data_.samples().size()); }
    bool scored() const { return scored_; }
    int varietyCount() const { return varietyCount_; }
    const QList<BestEntry>& bestWines() const { return bestWines_; }
    const QList<Collection>& collections() const { return collections_; }
    const BestSupplier& mostSamples() const { return mostSamples_; }
    const BestSupplier& bestThree() const { return bestThree_; }
    const BestSupplier& bestFive() const { return bestFive_; }

    // The tie warning, or an empty text when every criterion has one winner.
    QString tieWarning() const;

private:
    void findBestByVariety(const ProgressSink& progress);
    void findOldest(const QString& letter, double mark, const QString& caption, const ProgressSink& progress);
    void gatherCollections(const ProgressSink& progress);
    void findBestSuppliers(const ProgressSink& progress);

    const ExhibitionData& data_;
    int wineYear_;
    QString whiteLetter_;
    QString redLetter_;
    int exhibitors_ = 0;
    bool scored_ = false;
    int varietyCount_ = 0;
    QList<BestEntry> bestWines_;
    QList<Collection> collections_;
    BestSupplier mostSamples_;
    BestSupplier bestThree_;
    BestSupplier bestFive_;
};

// Empties Body.db and writes the collections into it, all in one transaction.
bool writeCollections(TableFile& body, const QList<Collection>& collections);

} // namespace statovac
