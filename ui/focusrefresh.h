#pragma once

#include "kvui_export.h"

#include <QString>

#include <functional>

class QAbstractItemView;
class QWidget;
class SortedTableModel;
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
// number or the last row.
KVUI_EXPORT void reselect(QAbstractItemView* grid, SortedTableModel* model, const QString& keyField);

} // namespace focusrefresh
