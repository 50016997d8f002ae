/*
 * Builds the result charts from the result tables: the points distribution, samples per variety
 * with marks, and samples per municipality. figures wraps each chart in a function that draws any
 * run of its categories, so a long chart can be split over pages, while all draws each one whole.
 * chartOf gives every chart the same pair of axes. render draws a chart into an image and deletes
 * it.
 */
#include "resultcharts.h"

#include "exhibitiondata.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace statovac::resultcharts {

namespace {

// Categories go on the left for horizontal bars and at the bottom otherwise, with counts on the
// other axis from 0.
QChart* chartOf(QAbstractBarSeries* series, const QStringList& categories, bool horizontal) {
    auto* chart = new QChart;
    chart->addSeries(series);
    auto* names = new QBarCategoryAxis;
    names->append(categories);
    auto* counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%d"));
    counts->setMin(0);
    chart->addAxis(names, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(counts, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(names);
    series->attachAxis(counts);
    // A legend is shown only when marks add bar sets beside the samples.
    chart->legend()->setVisible(series->count() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Nice numbers come first because they set the range and tick count that wholeTicks divides.
    counts->applyNiceNumbers();
    wholeTicks(counts);
    return chart;
}

} // namespace

void wholeTicks(QValueAxis* counts) {
    // Keeps the gap count but rounds gap width up to a whole unit: a range of 0 to 7 with 5 ticks
    // gives 4 gaps of 1.75, so ticks every 2; 0 to 3 ticks every 1.
    const int gaps = std::max(1, counts->tickCount() - 1);
    counts->setTickType(QValueAxis::TicksDynamic);
    counts->setTickAnchor(counts->min());
    counts->setTickInterval(std::max(1.0, std::ceil((counts->max() - counts->min()) / gaps)));
}

QChart* points(const QList<PointsBin>& bins) {
    auto* samples = new QBarSet(QStringLiteral("Vzorků"));
    QStringList categories;
    for (const PointsBin& bin : bins) {
        samples->append(bin.samples);
        categories << texts::shortestPoints(bin.from);
    }
    auto* series = new QBarSeries;
    series->append(samples);
    return chartOf(series, categories, false);
}

namespace {

// A horizontal bar chart draws its first category at the bottom; a list is
// read from the top.
QList<GroupCount> fromTheTop(const QList<GroupCount>& groups) {
    return QList<GroupCount>(groups.crbegin(), groups.crend());
}

} // namespace

QChart* varieties(const QList<GroupCount>& listed, const QStringList& medalNames) {
    const QList<GroupCount> groups = fromTheTop(listed);
    auto* series = new QHorizontalBarSeries;
    auto* samples = new QBarSet(QStringLiteral("Vzorků"));
    QStringList categories;
    for (const GroupCount& group : groups) {
        samples->append(group.samples);
        categories << (group.name.isEmpty() ? QStringLiteral("(bez odrůdy)") : group.name);
    }
    series->append(samples);
    // Mark sets go from 3 down to 1, each only when its name at index medal - 1 exists and is not
    // empty; samples without a mark get no bar.
    for (int medal = 3; medal >= 1; --medal) {
        const QString name = medalNames.value(medal - 1);
        if (name.isEmpty())
            continue;
        auto* marked = new QBarSet(name);
        for (const GroupCount& group : groups)
            marked->append(group.medals[size_t(medal)]);
        series->append(marked);
    }
    return chartOf(series, categories, true);
}

QChart* municipalities(const QList<GroupCount>& groups, int shown) {
    auto* samples = new QBarSet(QStringLiteral("Vzorků"));
    QStringList categories;
    // The municipalities with most samples are taken before reversing, so the largest ends up at
    // the top.
    for (const GroupCount& group : fromTheTop(groups.mid(0, shown))) {
        samples->append(group.samples);
        categories << (group.name.isEmpty() ? QStringLiteral("(bez obce)") : group.name);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(samples);
    return chartOf(series, categories, true);
}

QList<Figure> figures(const QList<CatalogueEntry>& entries, const QStringList& medalNames, int scale) {
    const QString width =
        resulttables::binWidth(scale) < 1 ? QStringLiteral("po půl bodu") : QStringLiteral("po bodech");
    const QList<PointsBin> bins = resulttables::pointsDistribution(entries, scale);
    const QList<GroupCount> varietyGroups = resulttables::byVariety(entries);
    // The municipality figure holds at most shownMunicipalities categories, so its parts split
    // only those.
    const QList<GroupCount> municipalityGroups =
        resulttables::byMunicipality(entries).mid(0, shownMunicipalities);
    return {{QStringLiteral("Rozložení bodů (") + width + QLatin1Char(')'), bins.size(),
             [bins](qsizetype from, qsizetype count) { return points(bins.mid(from, count)); }},
            {QStringLiteral("Vzorky a ocenění podle odrůd"), varietyGroups.size(),
             [varietyGroups, medalNames](qsizetype from, qsizetype count) {
                 return varieties(varietyGroups.mid(from, count), medalNames);
             }},
            {QStringLiteral("Vzorky podle obcí"), municipalityGroups.size(),
             [municipalityGroups](qsizetype from, qsizetype count) {
                 return municipalities(municipalityGroups.mid(from, count));
             }}};
}

QList<QPair<QString, QChart*>> all(const QList<CatalogueEntry>& entries, const QStringList& medalNames,
                                   int scale) {
    QList<QPair<QString, QChart*>> charts;
    for (const Figure& figure : figures(entries, medalNames, scale))
        charts.append({figure.caption, figure.part(0, figure.categories)});
    return charts;
}

QImage render(QChart* chart, const QSize& size, qreal pixelRatio) {
    QGraphicsScene scene;
    scene.addItem(chart); // the scene owns and deletes the chart
    // Chart units span the given size and the painter scale maps them onto the larger image:
    // 400x300 with ratio 2 gives 800x600.
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart->setAnimationOptions(QChart::NoAnimation);
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    // RGB32 has no transparency, so the background is filled white.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelRatio, pixelRatio);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace statovac::resultcharts
