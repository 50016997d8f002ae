#pragma once

#include "resulttables.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace statovac::resultcharts {

// The distribution of points: one bar per bin, labelled by its lowest score.
QChart* points(const QList<PointsBin>& bins);
// Samples per variety, with a bar for each mark in use beside the samples.
QChart* varieties(const QList<GroupCount>& groups, const QStringList& medalNames);
// Samples per municipality, at most `shown` municipalities with the most samples.
QChart* municipalities(const QList<GroupCount>& groups, int shown = 25);

// The three charts with their captions, from the catalogue's samples.
QList<QPair<QString, QChart*>> all(const QList<CatalogueEntry>& entries, const QStringList& medalNames,
                                   int scale);
// Draws a chart (and deletes it) into an image of that size.
QImage render(QChart* chart, const QSize& size);

} // namespace statovac::resultcharts
