/*
 * Builds read-only QTableWidget grids and reads and writes their cells by (column, row), turning
 * that order into Qt's (row, column).
 */
#include "stringgrid.h"

#include "gridfit.h"

#include <QHeaderView>
#include <QTableWidget>

namespace stringgrid {

QTableWidget* create(QWidget* parent, const QString& objectName, const QList<int>& columnWidths, int rows,
                     int fixedRows, int fixedColumns) {
    auto* grid = new QTableWidget(rows, static_cast<int>(columnWidths.size()), parent);
    grid->setObjectName(objectName);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Nothing is typed into it: Tab goes on to the next control, the arrows
    // move within the grid.
    grid->setTabKeyNavigation(false);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int column = 0; column < columnWidths.size(); ++column)
        grid->setColumnWidth(column, columnWidths.at(column));
    const QBrush fixed = grid->palette().button();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columnWidths.size(); ++column) {
            auto* item = new QTableWidgetItem;
            // Cells in the first fixedRows rows or fixedColumns columns get the button colour and
            // only the enabled flag, so they cannot be selected; the others keep the default
            // flags.
            if (row < fixedRows || column < fixedColumns) {
                item->setBackground(fixed);
                item->setFlags(Qt::ItemIsEnabled);
            }
            // Every cell gets an item here because setCell and cell use the item directly.
            grid->setItem(row, column, item);
        }
    }
    // Fitting runs last, once the given widths and all the items are in place.
    gridfit::fitColumns(grid);
    return grid;
}

void setCell(QTableWidget* grid, int column, int row, const QString& text) {
    // The cell must lie inside the grid made by create, since item() returns no item outside it.
    grid->item(row, column)->setText(text);
}

QString cell(const QTableWidget* grid, int column, int row) {
    return grid->item(row, column)->text();
}

void setRow(QTableWidget* grid, int row, const QStringList& texts) {
    // texts must not be longer than the number of columns; a shorter list leaves the remaining
    // cells as they were.
    for (int column = 0; column < texts.size(); ++column)
        setCell(grid, column, row, texts.at(column));
}

} // namespace stringgrid
