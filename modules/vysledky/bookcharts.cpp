#include "bookcharts.h"

#include "chartfit.h"
#include "statovac/resultcharts.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace bookcharts {

namespace {

// The size the charts' names print at, a little under the book's text. Names
// under columns that want more than the page's width print smaller, down to
// the smallest size, before the chart is parted: a histogram reads best whole.
constexpr double labelPoints = 7;
constexpr double smallestLabelPoints = 6;
// Image pixels to each of the chart's: about 250 dots per inch on paper.
constexpr qreal printRatio = 2;

template <typename Axis> Axis* axisOf(const QChart* chart) {
    const QList<QAbstractAxis*> axes = chart->axes();
    for (QAbstractAxis* axis : axes) {
        if (auto* found = qobject_cast<Axis*>(axis))
            return found;
    }
    return nullptr;
}

// The room on paper in the chart's pixels, its names' font at its size in print.
QSizeF roomIn(const QChart* chart, const QSizeF& pagePoints) {
    const auto* names = axisOf<QBarCategoryAxis>(chart);
    return pagePoints * (QFontInfo(names ? names->labelsFont() : chart->font()).pixelSize() / labelPoints);
}

// How many times the part overfills the room: its height, and its width where
// the names run under columns (a long name beside a bar only widens the
// chart, which fewer names would not help; it then prints a little smaller).
double overfill(const Part& part, const QSizeF& room) {
    const auto* names = axisOf<QBarCategoryAxis>(part.chart);
    const bool columns = names && names->orientation() == Qt::Horizontal;
    const double printedHeight = part.size.height() * std::min(1.0, room.width() / part.size.width());
    const double height = printedHeight / room.height();
    const double width = part.size.width() / room.width() * smallestLabelPoints / labelPoints;
    return columns ? std::max(height, width) : height;
}

// The figure in parts of at most `perPart` names, every count axis as long as
// the longest so that the parts compare.
std::vector<Part> layParts(const statovac::resultcharts::Figure& figure, qsizetype perPart,
                           const QSizeF& pagePoints) {
    std::vector<Part> parts;
    double longest = 0;
    for (qsizetype from = 0; from == 0 || from < figure.categories; from += perPart) {
        Part part;
        part.scene = std::make_unique<QGraphicsScene>();
        part.chart = figure.part(from, perPart);
        part.chart->setAnimationOptions(QChart::NoAnimation);
        part.scene->addItem(part.chart); // the scene owns the chart
        if (const auto* counts = axisOf<QValueAxis>(part.chart))
            longest = std::max(longest, counts->max());
        parts.push_back(std::move(part));
    }
    const QSizeF room = roomIn(parts.front().chart, pagePoints);
    // The proportions of a chart of few names; more names make it taller.
    const QSize drawn(int(room.width()), int(room.width() * 4 / 7));
    const int count = int(parts.size());
    for (int n = 0; n < count; ++n) {
        Part& part = parts[size_t(n)];
        if (auto* counts = axisOf<QValueAxis>(part.chart)) {
            counts->setMax(longest);
            statovac::resultcharts::wholeTicks(counts);
        }
        part.caption =
            count == 1 ? figure.caption : figure.caption + QStringLiteral(" (%1/%2)").arg(n + 1).arg(count);
        part.size = chartfit::neededSize(part.chart, drawn);
        part.chart->setGeometry(QRectF(QPointF(0, 0), part.size));
    }
    return parts;
}

std::vector<Part> layFigure(const statovac::resultcharts::Figure& figure, const QSizeF& pagePoints) {
    const qsizetype names = std::max<qsizetype>(1, figure.categories);
    std::vector<Part> parts;
    for (qsizetype count = 1;;) {
        const qsizetype perPart = (names + count - 1) / count;
        parts = layParts(figure, perPart, pagePoints);
        const QSizeF room = roomIn(parts.front().chart, pagePoints);
        double most = 0;
        for (const Part& part : parts)
            most = std::max(most, overfill(part, room));
        if (most <= 1 || perPart == 1)
            return parts;
        count = std::max(count + 1, qsizetype(std::ceil(count * most)));
    }
}

} // namespace

std::vector<Part> lay(const QList<CatalogueEntry>& entries, const QStringList& medalNames, int scale,
                      const QSizeF& room) {
    std::vector<Part> parts;
    for (const statovac::resultcharts::Figure& figure :
         statovac::resultcharts::figures(entries, medalNames, scale)) {
        for (Part& part : layFigure(figure, room))
            parts.push_back(std::move(part));
    }
    return parts;
}

QList<QPair<QString, QImage>> images(std::vector<Part> parts) {
    QList<QPair<QString, QImage>> drawn;
    for (Part& part : parts)
        drawn.append({part.caption, statovac::resultcharts::render(part.chart, part.size, printRatio)});
    return drawn;
}

} // namespace bookcharts
