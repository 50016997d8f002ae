/*
 * Hands an open cell editor's text to the model on demand, and keeps confirming a cell from
 * submitting the model.
 */
#include "recordgrid.h"

#include <QLineEdit>

void RecordGrid::commitOpenEditor() {
    if (!isEditing())
        return;
    for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible()) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
}

// SubmitModelCache would make Qt submit the model at once, so it becomes NoHint.
void RecordGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(
        editor, hint == QAbstractItemDelegate::SubmitModelCache ? QAbstractItemDelegate::NoHint : hint);
}
