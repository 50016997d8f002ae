#pragma once

#include <QTableView>

// The grid of the direct table access: tells whether a cell is being edited,
// can hand an open cell editor's text to the model, and leaves storing to
// the window.
class RecordGrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Puts the text of an open cell editor into the model and closes it.
    void commitOpenEditor();

protected slots:
    // Confirming a cell keeps the change with its record: it is stored when
    // the record is left, not at once.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};
