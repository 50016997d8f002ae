#pragma once

#include <QStringList>

class QWidget;

// What a user would see wrong in a shown window, one line per fault naming the
// control: a text or contents cut by the control's size (also a combo box's
// list narrower than its longest item, a memo line wrapped or scrolled
// sideways, a memo's lines out of view, chart category labels without their
// room), two visible controls over each other, a window larger than its
// screen's available area, a disabled control drawn like an enabled one.
namespace layoutfaults {

struct Allowances {
    // Grids whose columns may scroll sideways: those that show every field
    // of a table.
    QStringList sidewaysGrids;
    // Memos whose lines may scroll out of view upwards and downwards: lists
    // that grow with the exhibition. Their lines still show whole.
    QStringList scrollingMemos;
};

QStringList find(QWidget* window, const Allowances& allowances = {});

} // namespace layoutfaults
