/*
 * Keeps a fixed ORDER BY text for a QSqlTableModel and finds a row by a column's value after
 * loading every row.
 */
#include "orderedtablemodel.h"

#include <QSqlRecord>

OrderedTableModel::OrderedTableModel(QObject* parent, const QSqlDatabase& db, const QString& table,
                                     QString orderBy)
    : QSqlTableModel(parent, db), orderBy_(std::move(orderBy)) {
    setTable(table);
    setEditStrategy(QSqlTableModel::OnRowChange);
}

// An empty order gives no clause, so the rows come in whatever order the database returns.
QString OrderedTableModel::orderByClause() const {
    return orderBy_.isEmpty() ? QString() : QStringLiteral("ORDER BY ") + orderBy_;
}

int OrderedTableModel::findRow(const QString& column, const QVariant& value) const {
    const int field = record().indexOf(column);
    if (field < 0)
        return -1;
    // fetchMore is not const. Every row is loaded first so that rows beyond the first fetched
    // batch can be found.
    auto* self = const_cast<OrderedTableModel*>(this);
    while (self->canFetchMore())
        self->fetchMore();
    for (int row = 0; row < rowCount(); ++row) {
        if (data(index(row, field)) == value)
            return row;
    }
    return -1;
}
