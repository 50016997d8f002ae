#pragma once

#include "katalog/catalogueentries.h"

#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

// The results book's charts, sized from their names so that each name shows
// whole at a size that reads on paper. A chart whose names would not fit a
// page continues in parts of as many names as fit, each with its axes and
// all on one scale.
namespace bookcharts {

struct Part {
    QString caption;
    std::unique_ptr<QGraphicsScene> scene; // holds the chart, laid out at `size`
    QChart* chart = nullptr;
    QSize size;
};

// The charts' parts for a chart room of that size in points (as wide as
// a page, as tall as it leaves under a caption).
std::vector<Part> lay(const QList<CatalogueEntry>& entries, const QStringList& medalNames, int scale,
                      const QSizeF& room);
// The parts drawn, with their captions, sharp enough for print.
QList<QPair<QString, QImage>> images(std::vector<Part> parts);

} // namespace bookcharts
