#pragma once

#include "sortedtablemodel.h"
#include "tablefile.h"

#include <memory>

// A table file together with the grid model on its connection. The model
// goes before the connection, so no query outlives the file it reads.
class BoundTable {
public:
    BoundTable() = default;
    ~BoundTable() { close(); }
    BoundTable(const BoundTable&) = delete;
    BoundTable& operator=(const BoundTable&) = delete;

    // Opens the file and selects its rows in the order of `orderFields`
    // (empty: the primary order). False, with nothing kept open, on failure.
    bool open(const QString& dir, const QString& fileName, const QStringList& orderFields = {});
    void close();
    bool isOpen() const { return model_ != nullptr; }
    // Why the last open failed.
    const QString& errorText() const { return error_; }

    TableFile& file() { return file_; }
    SortedTableModel* model() const { return model_.get(); }

    // Whether a row has changes not yet stored.
    bool isChanged(int row) const;
    // Stores the pending change of a row; on failure the row is put back as
    // it is in the table and the database's reason is the result.
    QString store(int row);

private:
    TableFile file_;
    std::unique_ptr<SortedTableModel> model_;
    QString error_;
};
