#include "chartfit.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace chartfit {

namespace {

// Room for the category labels inside the plot area: a line and a half of
// the labels' font for each name of a horizontal bar, the widest label and a
// character's width for each column.
QSizeF plotNeeds(const QChart* chart) {
    QSizeF needs;
    const QList<QAbstractAxis*> axes = chart->axes();
    for (QAbstractAxis* axis : axes) {
        auto* categories = qobject_cast<QBarCategoryAxis*>(axis);
        if (!categories || categories->count() == 0 || !axis->labelsVisible())
            continue;
        const QFontMetrics metrics(axis->labelsFont());
        if (axis->orientation() == Qt::Vertical) {
            needs.setHeight(std::max(needs.height(), categories->count() * metrics.height() * 1.5));
        } else {
            int widest = 0;
            for (const QString& label : categories->categories())
                widest = std::max(widest, metrics.horizontalAdvance(label));
            needs.setWidth(
                std::max(needs.width(), double(categories->count() * (widest + metrics.averageCharWidth()))));
        }
    }
    return needs;
}

// Where the chart cut a label short (it ends it with dots): more width for a
// label under the plot, more height for one beside it.
Qt::Orientations cutLabels(const QChart* chart) {
    Qt::Orientations grow;
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    const QList<QGraphicsItem*> items = chart->scene()->items();
    for (const QGraphicsItem* item : items) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || !text->toPlainText().endsWith(QLatin1String("...")))
            continue;
        const QPointF centre = text->sceneBoundingRect().center();
        grow |= centre.y() > plot.bottom() ? Qt::Horizontal : Qt::Vertical;
    }
    return grow;
}

// Asks for the whole chart and the scroll bars that a screen too small for it
// puts beside it, so that one scroll bar does not bring the other.
class ChartArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        const int around = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return widget()->minimumSize() + QSize(around, around);
    }
};

} // namespace

QSize neededSize(QChart* chart, QSize drawn) {
    // The chart lays itself out at once: the plot area left at the drawn size
    // tells how much the titles, legend and value axis take around it.
    chart->setGeometry(QRectF(QPointF(0, 0), drawn));
    const QRectF plot = chart->plotArea();
    const QSizeF needs = plotNeeds(chart);
    QSize size = drawn + QSize(int(std::ceil(std::max(0.0, needs.width() - plot.width()))),
                               int(std::ceil(std::max(0.0, needs.height() - plot.height()))));
    // The chart's own padding around a label decides the rest: grown by
    // steps until no label is cut.
    for (int step = 0; step < 40; ++step) {
        chart->setGeometry(QRectF(QPointF(0, 0), size));
        const Qt::Orientations grow = cutLabels(chart);
        if (!grow)
            break;
        if (grow & Qt::Horizontal)
            size.rwidth() += std::max(16, size.width() / 16);
        if (grow & Qt::Vertical)
            size.rheight() += std::max(16, size.height() / 16);
    }
    return size;
}

QWidget* view(QChart* chart, const QString& viewName, QSize drawn) {
    auto* chartView = new QChartView(chart);
    chartView->setObjectName(viewName);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumSize(neededSize(chart, drawn));
    auto* area = new ChartArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(chartView);
    return area;
}

} // namespace chartfit
