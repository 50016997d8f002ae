/*
 * Ties a read-only grid to a BoundTable and keeps the window's own fields in step with the grid's
 * current row. bind sets the model, and from then on currentRowChanged drives recordChanged: it
 * stores the row being left through takeEdits and BoundTable::store, then showRecord fills the
 * fields for the new row. A focus-refresh hook rereads the rows when the user returns to the
 * window. done stores the current record, detaches the grid and closes the table before the dialog
 * finishes. Subclasses supply showRecord and takeEdits.
 */
#include "recordeditordialog.h"

#include "focusrefresh.h"
#include "gridfit.h"
#include "masterwidgets.h"
#include "messages.h"

#include <QItemSelectionModel>
#include <QSqlIndex>
#include <QTableView>

RecordEditorDialog::RecordEditorDialog(QWidget* owner, int clientWidth, int clientHeight)
    : FixedModuleDialog(owner, clientWidth, clientHeight) {}

void RecordEditorDialog::bind(QTableView* grid, BoundTable* table) {
    grid_ = grid;
    table_ = table;
    grid_->setModel(table_->model());
    gridfit::fitColumns(grid_, gridfit::Width::Scroll);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RecordEditorDialog::recordChanged);
    // An empty table has no row that can become current, so the fields are shown directly for no
    // record.
    if (model()->rowCount() > 0)
        goToRow(0);
    else
        showRecord(-1);
    focusrefresh::install(this, table_->file(), [this] { readOtherStationsChanges(); });
}

// An edit not yet stored stays as typed: the rows are read again once it is
// stored, at the next return to the window.
void RecordEditorDialog::readOtherStationsChanges() {
    if (!isBound())
        return;
    const int row = currentRow();
    if (row >= 0) {
        takeEdits(row);
        // The fields are copied into the model first, so a typed edit shows as a dirty model and
        // blocks the reread.
        if (model()->isDirty())
            return;
    }
    focusrefresh::reselect(grid_, model(), model()->primaryKey().fieldName(0));
    showRecord(currentRow());
}

int RecordEditorDialog::currentRow() const {
    return grid_ ? masterwidgets::currentRow(grid_) : -1;
}

void RecordEditorDialog::goToRow(int row) {
    masterwidgets::goToRow(grid_, row);
}

void RecordEditorDialog::goToFirst(const QString& field, const QString& text) {
    if (!isBound())
        return;
    const int row = model()->findRow(field, text);
    if (row >= 0)
        goToRow(row);
}

void RecordEditorDialog::storeCurrent() {
    if (!isBound())
        return;
    const int row = currentRow();
    store(row);
    showRecord(row);
}

void RecordEditorDialog::setIfChanged(int row, const QString& field, const QString& text) {
    if (model()->value(row, field).toString() != text)
        model()->setValue(row, field, text);
}

void RecordEditorDialog::recordChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!isBound())
        return;
    // The row being left is stored before the fields are refilled, because showRecord overwrites
    // what was typed there.
    if (previous.isValid())
        store(previous.row());
    showRecord(current.isValid() ? current.row() : -1);
}

void RecordEditorDialog::store(int row) {
    // Rows outside the model are ignored, and so is -1 for no current record.
    if (!isBound() || row < 0 || row >= model()->rowCount())
        return;
    takeEdits(row);
    const QString problem = table_->store(row);
    if (!problem.isEmpty())
        messages::error(QStringLiteral("Chyba"), QStringLiteral("Změnu nelze uložit: ") + problem);
}

void RecordEditorDialog::done(int result) {
    if (isBound()) {
        store(currentRow());
        // The grid is detached before the table closes, so it no longer reads from the model being
        // closed.
        grid_->setModel(nullptr);
        table_->close();
    }
    FixedModuleDialog::done(result);
}
