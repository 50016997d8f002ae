#pragma once

#include "resulttables.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>

#include <functional>

QT_BEGIN_NAMESPACE
class QChart;
class QValueAxis;
QT_END_NAMESPACE

namespace statovac::resultcharts {

// The distribution of points: one bar per bin, labelled by its lowest score.
QChart* points(const QList<PointsBin>& bins);
// Samples per variety, with a bar for each mark in use beside the samples.
QChart* varieties(const QList<GroupCount>& groups, const QStringList& medalNames);
// Samples per municipality, at most `shown` municipalities with the most samples.
constexpr int shownMunicipalities = 25;
QChart* municipalities(const QList<GroupCount>& groups, int shown = shownMunicipalities);

// A chart that can be drawn in parts, each of a run of its categories: a
// printed page holds only so many names.
struct Figure {
    QString caption;
    qsizetype categories = 0;
    // The chart of `count` categories from `from`; the whole one from 0.
    std::function<QChart*(qsizetype from, qsizetype count)> part;
};

// The three charts with their captions, from the catalogue's samples.
QList<Figure> figures(const QList<CatalogueEntry>& entries, const QStringList& medalNames, int scale);
// The three charts whole.
QList<QPair<QString, QChart*>> all(const QList<CatalogueEntry>& entries, const QStringList& medalNames,
                                   int scale);
// Counts are whole: ticks one or more whole units apart from the axis's
// minimum, whatever its range (called again when the range changes).
void wholeTicks(QValueAxis* counts);
// Draws a chart (and deletes it) into an image of that size, in `pixelRatio`
// image pixels to each of the chart's.
QImage render(QChart* chart, const QSize& size, qreal pixelRatio = 1);

} // namespace statovac::resultcharts
