#pragma once

#include <QStringList>

class QWidget;

// What a user would see wrong in a shown window, one line per fault naming the
// control: a text or contents cut by the control's size, two visible controls
// over each other, a window larger than its screen's available area, a
// disabled control drawn like an enabled one.
namespace layoutfaults {

struct Allowances {
    // Grids whose columns may scroll sideways: those that show every field
    // of a table.
    QStringList sidewaysGrids;
};

QStringList find(QWidget* window, const Allowances& allowances = {});

} // namespace layoutfaults
