#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// A read-only grid of text cells addressed as (column, row) from the top left,
// fixed rows and columns included, as the statistics windows show their tables.
namespace stringgrid {

QTableWidget* create(QWidget* parent, const QString& objectName, const QList<int>& columnWidths, int rows,
                     int fixedRows, int fixedColumns);
void setCell(QTableWidget* grid, int column, int row, const QString& text);
QString cell(const QTableWidget* grid, int column, int row);
// Writes the texts into one row from column 0.
void setRow(QTableWidget* grid, int row, const QStringList& texts);

} // namespace stringgrid
