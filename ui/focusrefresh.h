#pragma once

#include "kvui_export.h"

#include <QAbstractItemView>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>

class QWidget;
class TableFile;

// Windows that show what other desks change: on a server several stations
// write one exhibition at once, so such a window reads its data again when
// the user comes back to it. On files one program works alone and nothing
// is read again.
namespace focusrefresh {

// Runs `refresh` each time the window gains the focus again after another
// window had it, when `table` lies on a server.
KVUI_EXPORT void install(QWidget* window, const TableFile& table, std::function<void()> refresh);

// Selects a grid's rows anew and puts the cursor back on the record it was
// on (the row whose `keyField` holds the same value), else on the same row
// number or the last row. The model reads its rows with selectAll() and
// offers value(row, field) and findRow(field, value).
template <typename Model> void reselect(QAbstractItemView* grid, Model* model, const QString& keyField) {
    const QModelIndex current = grid->currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    const QVariant key = current.isValid() ? model->value(current.row(), keyField) : QVariant();
    if (!model->selectAll())
        return;
    int row = key.isValid() ? model->findRow(keyField, key) : -1;
    if (row < 0 && current.isValid())
        row = std::min(current.row(), model->rowCount() - 1);
    if (row >= 0) {
        grid->setCurrentIndex(model->index(row, column));
        grid->scrollTo(grid->currentIndex());
    }
}

} // namespace focusrefresh
