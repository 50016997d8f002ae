#include "boundtable.h"

#include <QSqlError>

bool BoundTable::open(const QString& dir, const QString& fileName, const QStringList& orderFields) {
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
    error_ = model_->lastError().text();
    close();
    return false;
}

void BoundTable::close() {
    model_.reset();
    file_.close();
}

QString BoundTable::store() {
    if (!model_ || !model_->isDirty() || model_->submitAll())
        return {};
    const QString reason = model_->lastError().text();
    model_->revertAll();
    return reason;
}
