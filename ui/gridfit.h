#pragma once

#include "kvui_export.h"

class QTableView;

// Grid columns and rows sized from the font, not from pixels.
namespace gridfit {

enum class Width {
    ShowEveryColumn, // the grid asks for the width of all its columns
    Scroll,          // the grid may scroll sideways (tables of many fields)
};

// Widens each shown column to its heading and contents, never narrower than
// it was set, and makes every row as high as the font needs.
KVUI_EXPORT void fitColumns(QTableView* view, Width width = Width::ShowEveryColumn);
// The grid is at least as high as its heading and `rows` rows.
KVUI_EXPORT void showRows(QTableView* view, int rows);
// The width a grid needs to show all its shown columns whole.
KVUI_EXPORT int widthOfColumns(const QTableView* view);

} // namespace gridfit
