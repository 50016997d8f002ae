/*
 * Builds the plain controls that the master-data windows share, and moves the current row of a
 * grid. Each factory creates a widget owned by the given parent, sets its object name and tooltip,
 * and returns it. goToRow and currentRow let a window pass plain row numbers to and from its grid
 * instead of model indexes. informationGroup builds one label per line through label.
 */
#include "masterwidgets.h"

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace masterwidgets {

QTableView* browseGrid(QWidget* parent, const QString& name, const QString& hint) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setToolTip(hint);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are the font height plus 6 pixels, so a 14-pixel font gives 20-pixel rows whatever the
    // style's default is.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    return grid;
}

void goToRow(QTableView* grid, int row) {
    const QModelIndex current = grid->currentIndex();
    // Keeps the column the cursor is already in, so moving to another row does not jump back to
    // the first column; with no current cell the column is 0.
    const QModelIndex target = grid->model()->index(row, current.isValid() ? current.column() : 0);
    grid->setCurrentIndex(target);
    grid->scrollTo(target);
}

int currentRow(const QTableView* grid) {
    const QModelIndex current = grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QLabel* label(QWidget* parent, const QString& caption, const QString& name) {
    auto* result = new QLabel(caption, parent);
    if (!name.isEmpty())
        result->setObjectName(name);
    return result;
}

QLineEdit* edit(QWidget* parent, const QString& name, int maxLength, const QString& hint) {
    auto* result = new QLineEdit(parent);
    result->setObjectName(name);
    // A length of 0 or below leaves the editor's default limit in place.
    if (maxLength > 0)
        result->setMaxLength(maxLength);
    result->setToolTip(hint);
    return result;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setToolTip(hint);
    return result;
}

QGroupBox* informationGroup(QWidget* parent, const QStringList& lines) {
    auto* group = new QGroupBox(QStringLiteral(" Informace "), parent);
    // The style sheet names QLabel too, so every line gets the white background and the blue text.
    group->setStyleSheet(QStringLiteral("QGroupBox, QLabel { background-color: white; color: blue; }"));
    auto* layout = new QVBoxLayout(group);
    for (const QString& line : lines) {
        QLabel* text = label(group, line);
        text->setWordWrap(true);
        layout->addWidget(text);
    }
    // The stretch keeps the lines at the top when the group is taller than its text.
    layout->addStretch();
    return group;
}

} // namespace masterwidgets
