#pragma once

#include <QTableView>

// The grid of the direct table access: tells whether a cell is being edited
// and can hand an open cell editor's text to the model.
class RecordGrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Puts the text of an open cell editor into the model and closes it.
    void commitOpenEditor();
};
