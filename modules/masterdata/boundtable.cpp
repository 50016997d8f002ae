/*
 * Pairs a TableFile with a SortedTableModel on its connection. open() closes anything held, opens
 * the file, then builds and selects the model, keeping the error text of whichever step failed.
 * close() releases the model before the file, and store() submits a changed row or reverts it on
 * failure.
 */
#include "boundtable.h"

#include <QSqlError>

bool BoundTable::open(const QString& dir, const QString& fileName, const QStringList& orderFields) {
    // Closing first means a reopen never keeps the previous model, and a failure leaves nothing
    // open.
    close();
    error_.clear();
    if (!file_.open(dir, fileName)) {
        error_ = file_.errorText();
        return false;
    }
    model_ = std::make_unique<SortedTableModel>(file_.database(), file_.name());
    model_->setOrder(orderFields);
    if (model_->selectAll())
        return true;
    // The error text is read before close() destroys the model.
    error_ = model_->lastError().text();
    close();
    return false;
}

void BoundTable::close() {
    model_.reset();
    file_.close();
}

bool BoundTable::isChanged(int row) const {
    if (!model_)
        return false;
    // A changed record is dirty in the fields that changed only.
    for (int column = 0; column < model_->columnCount(); ++column) {
        if (model_->isDirty(model_->index(row, column)))
            return true;
    }
    return false;
}

QString BoundTable::store(int row) {
    // An unchanged row returns an empty reason without touching the database. An empty result also
    // means success.
    if (!isChanged(row) || model_->submitAll())
        return {};
    const QString reason = model_->lastError().text();
    // The row is reverted after its error has been read, because reverting could replace the last
    // error.
    model_->revertRow(row);
    return reason;
}
