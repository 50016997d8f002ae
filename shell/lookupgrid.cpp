/*
 * Wraps one SQL query in a read-only table view that selects one row at a time. load runs the
 * query and reads every row; moveTo and field then search and read that in-memory result, and
 * release clears the model. Column titles, widths and hidden flags come from the list given at
 * construction and are applied by position to the query's columns.
 */
#include "lookupgrid.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlQueryModel>

LookupGrid::LookupGrid(const QString& objectName, QList<Column> columns, QWidget* parent)
    : QTableView(parent), model_(new QSqlQueryModel(this)), columns_(std::move(columns)) {
    setObjectName(objectName);
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->hide();
}

void LookupGrid::load(const QSqlDatabase& db, const QString& sql) {
    model_->setQuery(sql, db);
    // Every row at hand, so that a search while typing needs no further reads.
    while (model_->canFetchMore())
        model_->fetchMore();
    // Columns are set up by position, so the list must follow the order of the columns in the
    // select.
    for (int column = 0; column < columns_.size(); ++column) {
        model_->setHeaderData(column, Qt::Horizontal, columns_.at(column).title);
        setColumnWidth(column, columns_.at(column).width);
        setColumnHidden(column, columns_.at(column).hidden);
    }
    // On an empty result no row is made current, so field(column) then returns an empty string.
    if (model_->rowCount() > 0)
        setCurrentIndex(model_->index(0, 1));
}

void LookupGrid::release() {
    model_->clear();
}

// Scans the fetched rows in order and stops at the first exact match. The current column is kept,
// and column 1 is used when nothing is current.
bool LookupGrid::moveTo(int column, const QString& text) {
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->data(model_->index(row, column)).toString() == text) {
            setCurrentIndex(model_->index(row, currentIndex().isValid() ? currentIndex().column() : 1));
            scrollTo(currentIndex());
            return true;
        }
    }
    return false;
}

QString LookupGrid::field(int column) const {
    return currentIndex().isValid() ? field(currentIndex().row(), column) : QString();
}

QString LookupGrid::field(int row, int column) const {
    return model_->data(model_->index(row, column)).toString();
}
