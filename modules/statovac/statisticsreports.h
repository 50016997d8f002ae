#pragma once

#include "generalstatistics.h"
#include "reportlines.h"

#include <QStringList>

#include <functional>

namespace statovac {

// What the window shows and the general information repeats.
struct ShownFigures {
    QString exhibitors;
    QString samples;
    QString varieties;
    QString samplesPerExhibitor;
    QStringList oldestWhite; // lines of MemoNejB
    QStringList oldestRed;   // lines of MemoNejC
};

// The lines of the three reports of the general statistics, for a page (the
// lines after its nine head lines; the page adds "</body>" and "</html>") or
// for a text file (the lines after its head).
class StatisticsReports {
public:
    StatisticsReports(const ExhibitionData& data, const GeneralStatistics& statistics, ShownFigures figures);

    QStringList general(report::Destination destination) const;
    // Every supplier with a collection of n or more samples; `step` is called
    // once per supplier.
    QStringList allCollections(report::Destination destination, int n,
                               const std::function<void()>& step) const;
    int collectionCount(int n) const;

    static QString thresholdTitle(int threshold);
    // The samples scored at or above the threshold, the best first.
    QStringList threshold(report::Destination destination, int threshold) const;

    QStringList bestWines(report::Destination destination) const;

private:
    QString supplierWithAverage(const Collection& collection, int n) const;
    QString sampleText(int kod) const;
    QList<const Collection*> bestCollections(int n) const;

    const ExhibitionData& data_;
    const GeneralStatistics& statistics_;
    ShownFigures figures_;
};

} // namespace statovac
