#pragma once

#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// Controls that the master-data windows build alike.
namespace masterwidgets {

// A read-only grid that selects whole rows, one at a time.
QTableView* browseGrid(QWidget* parent, const QString& name, const QString& hint);
// Makes `row` the current row of the grid and brings it into view.
void goToRow(QTableView* grid, int row);
// The current row of the grid; -1 when there is none.
int currentRow(const QTableView* grid);

QLabel* label(QWidget* parent, const QString& caption, const QString& name = QString());
QLineEdit* edit(QWidget* parent, const QString& name, int maxLength, const QString& hint);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint);
// The white group " Informace " with its lines in blue.
QGroupBox* informationGroup(QWidget* parent, const QStringList& lines);

} // namespace masterwidgets
