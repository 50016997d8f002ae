/*
 * A read-only grid that owns one LookupModel per load. load frees the previous model, builds a new
 * one, hides every column and then shows the configured columns with their titles and widths. Key
 * lookups go through firstRows, a per-field cache that maps each value to its first row. reload
 * and release clear that cache, so it never outlives the rows it indexes. field reads the current
 * row through the model.
 */
#include "lookupgrid.h"

#include "focusrefresh.h"
#include "gridfit.h"
#include "lookupmodel.h"

#include <QHeaderView>

LookupGrid::LookupGrid(const QString& objectName, QList<Column> columns, QWidget* parent)
    : QTableView(parent), columns_(std::move(columns)) {
    setObjectName(objectName);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Each row is the font height plus 4 pixels of padding.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->hide();
}

void LookupGrid::load(const TableFile& table, const QStringList& order, const QString& filter) {
    // The old model is dropped before the new one is made, so the view never points at a deleted
    // model.
    release();
    model_ = new LookupModel(table, order, filter, this);
    setModel(model_);
    model_->selectAll();
    // Every column is hidden first, so any field not listed in columns_ stays out of view.
    for (int column = 0; column < model_->columnCount(); ++column)
        setColumnHidden(column, true);
    for (const Column& shown : columns_) {
        const int column = model_->fieldIndex(shown.field);
        model_->setHeaderData(column, Qt::Horizontal, shown.title);
        setColumnHidden(column, shown.hidden);
        setColumnWidth(column, shown.width);
    }
    gridfit::fitColumns(this);
    // The cursor is placed in the first row of the first visible configured column; an empty table
    // leaves no current cell.
    for (const Column& shown : columns_) {
        if (!shown.hidden && model_->rowCount() > 0) {
            setCurrentIndex(model_->index(0, model_->fieldIndex(shown.field)));
            break;
        }
    }
}

void LookupGrid::reload(const QString& keyField) {
    if (!model_)
        return;
    // The cache is cleared because re-reading the rows can change the row numbers it holds.
    firstRows_.clear();
    focusrefresh::reselect(this, model_, keyField);
}

void LookupGrid::release() {
    // The view is detached before the model is deleted, so it drops its references first.
    setModel(nullptr);
    delete model_;
    model_ = nullptr;
    firstRows_.clear();
}

const QHash<QString, int>& LookupGrid::firstRows(const QString& field) {
    const auto made = firstRows_.constFind(field);
    if (made != firstRows_.cend())
        return *made;
    // operator[] inserts an empty map before the scan, so a field with no column caches an empty
    // map and later lookups return at once.
    QHash<QString, int>& rows = firstRows_[field];
    const int column = model_->fieldIndex(field);
    // From the last row up, so that the first row of a value is the one kept.
    for (int row = column < 0 ? -1 : model_->rowCount() - 1; row >= 0; --row) {
        const QVariant value = model_->data(model_->index(row, column), Qt::EditRole);
        // Null fields are not indexed, so they can never be found with moveTo.
        if (!value.isNull())
            rows.insert(value.toString(), row);
    }
    return rows;
}

bool LookupGrid::moveTo(const QString& field, const QString& text) {
    // With no model loaded, the row is −1 and nothing moves.
    const int row = model_ ? firstRows(field).value(text, -1) : -1;
    if (row < 0)
        return false;
    // The current column is kept so the horizontal position does not jump; without a current cell,
    // the searched field's own column is used.
    const int column = currentIndex().isValid() ? currentIndex().column() : model_->fieldIndex(field);
    setCurrentIndex(model_->index(row, column));
    scrollTo(currentIndex());
    return true;
}

QString LookupGrid::field(const QString& name) const {
    return model_ && currentIndex().isValid() ? model_->value(currentIndex().row(), name).toString()
                                              : QString();
}
