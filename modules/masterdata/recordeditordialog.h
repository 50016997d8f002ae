#pragma once

#include "boundtable.h"
#include "moduledialog.h"

class QTableView;

// A module window that browses a table in a read-only grid and edits the
// current record in fields of its own. The edits are stored when another
// record becomes current, when the window stores them on request, and when
// the window closes.
class RecordEditorDialog : public FixedModuleDialog {
    Q_OBJECT
public:
    void done(int result) override;

protected:
    RecordEditorDialog(QWidget* owner, int clientWidth, int clientHeight);

    // Binds the grid to the opened table and makes its first record current.
    void bind(QTableView* grid, BoundTable* table);
    bool isBound() const { return table_ && table_->isOpen(); }
    SortedTableModel* model() const { return table_->model(); }

    int currentRow() const;
    void goToRow(int row);
    // Makes the first record whose field equals the text exactly current; the
    // current record stays when there is none.
    void goToFirst(const QString& field, const QString& text);
    // Stores the edits of the current record and shows it as stored.
    void storeCurrent();

    // Fills the window's fields from a row (-1: no record).
    virtual void showRecord(int row) = 0;
    // Puts what the fields hold into the row of the model.
    virtual void takeEdits(int row) = 0;

    // Sets a field of a row to the text unless it holds it already.
    void setIfChanged(int row, const QString& field, const QString& text);

private:
    void recordChanged(const QModelIndex& current, const QModelIndex& previous);
    void store(int row);
    void readOtherStationsChanges();

    QTableView* grid_ = nullptr;
    BoundTable* table_ = nullptr;
};
