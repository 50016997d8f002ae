#pragma once

#include "katalog/catalogueentries.h"

#include <QList>
#include <QString>

#include <array>

namespace statovac {

// A row of a results table: samples of one variety or municipality and how
// many of them got each mark (index 0: no mark).
struct GroupCount {
    QString name;
    int samples = 0;
    std::array<int, 4> medals{0, 0, 0, 0};
    double pointsSum = 0;
};

// A bar of the distribution of points: scores from `from` below `from` + width.
struct PointsBin {
    double from = 0;
    int samples = 0;
};

// The tables the results are published and charted with, counted from the
// catalogue's samples with their marks.
namespace resulttables {

// Varieties in catalogue order, municipalities by falling number of samples
// (then in Czech order).
QList<GroupCount> byVariety(const QList<CatalogueEntry>& entries);
QList<GroupCount> byMunicipality(const QList<CatalogueEntry>& entries);

// The width of a bar: half a point on the 20-point scale, a point otherwise.
double binWidth(int scale);
// The scored samples (points above 0) in bars from the lowest to the highest
// score; unscored samples are left out.
QList<PointsBin> pointsDistribution(const QList<CatalogueEntry>& entries, int scale);

} // namespace resulttables

} // namespace statovac
