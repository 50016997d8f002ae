#include "gridfit.h"
#include "widgethelpers.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVariant>

namespace gridfit {

namespace {

// Enough rows to know a column's texts; a grid's own measure sees only the
// rows that happen to be on the screen.
constexpr int measuredRows = 1000;

int contentsWidth(const QTableView* view, int column) {
    const QAbstractItemModel* model = view->model();
    const int rows = std::min(model->rowCount(), measuredRows);
    int width = 0;
    for (int row = 0; row < rows; ++row)
        width = std::max(width, view->sizeHintForIndex(model->index(row, column)).width());
    return width + (view->showGrid() ? 1 : 0);
}

void fitNow(QTableView* view, Width width) {
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    // The headers measure their texts in their own, polished font.
    view->ensurePolished();
    QHeaderView* header = view->horizontalHeader();
    header->ensurePolished();
    QHeaderView* rows = view->verticalHeader();
    rows->ensurePolished();
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(std::max(rows->defaultSectionSize(), view->fontMetrics().height() + 4));
    for (int column = 0; column < model->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        const int needed =
            std::max(contentsWidth(view, column), !header->isHidden() ? header->sectionSizeHint(column) : 0);
        if (needed > header->sectionSize(column))
            header->resizeSection(column, needed);
    }
    if (width == Width::ShowEveryColumn)
        view->setMinimumWidth(widthOfColumns(view));
}

} // namespace

int widthOfColumns(const QTableView* view) {
    int width = 2 * view->frameWidth() + view->horizontalHeader()->length();
    if (!view->verticalHeader()->isHidden())
        width += view->verticalHeader()->sizeHint().width();
    if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    return width;
}

void showRows(QTableView* view, int rows) {
    view->ensurePolished();
    int height = 2 * view->frameWidth() + view->verticalHeader()->defaultSectionSize() * rows;
    if (!view->horizontalHeader()->isHidden())
        height += view->horizontalHeader()->sizeHint().height();
    if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        height += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    view->setMinimumHeight(height);
}

void fitColumns(QTableView* view, Width width) {
    fitNow(view, width);
    static const char* const refits = "gridfitRefitsOnShow";
    if (!view->property(refits).toBool()) {
        view->setProperty(refits, true);
        // Grids filled after they were made are fitted again when they are
        // shown, before their window takes its size.
        widgets::onEveryShow(view, [view, width] { fitNow(view, width); });
    }
}

} // namespace gridfit
