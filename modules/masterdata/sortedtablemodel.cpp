/*
 * Wraps QSqlTableModel with a fixed sort order, full fetching, lookup by field name and parsing of
 * typed text. setOrder builds an ORDER BY clause once, and the overridden orderByClause hands that
 * clause to every select. selectAll then fetches every row, so that rowCount and findRow see the
 * whole table. setData converts string edits to the column's kind through fieldvalue; when the
 * text cannot be converted, it emits valueRefused and does not store it.
 */
#include "sortedtablemodel.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>

SortedTableModel::SortedTableModel(const QSqlDatabase& db, const QString& table, QObject* parent)
    : QSqlTableModel(parent, db) {
    setTable(table);
    setEditStrategy(QSqlTableModel::OnRowChange);
    // An empty list falls back to the primary key, so the model has an order before any caller
    // sets one.
    setOrder({});
}

void SortedTableModel::setOrder(const QStringList& fields) {
    QStringList keys = fields;
    if (keys.isEmpty()) {
        const QSqlIndex primary = primaryKey();
        for (int i = 0; i < primary.count(); ++i)
            keys.append(primary.fieldName(i));
    }
    const QSqlRecord fieldsOfTable = record();
    QStringList terms;
    for (const QString& key : keys) {
        QString term = database().driver()->escapeIdentifier(key, QSqlDriver::FieldName);
        // Only text keys get the CZECH collation; keys of other kinds sort by their stored values.
        if (fieldvalue::kindOf(fieldsOfTable.field(key).metaType()) == fieldvalue::Kind::Text)
            term += QStringLiteral(" COLLATE CZECH");
        terms.append(term);
    }
    // Without a key the rows keep the order in which they were stored.
    terms.append(QStringLiteral("rowid"));
    // For a text field Name and a number field Year, the clause lists Name with COLLATE CZECH,
    // then Year, then rowid, each field name escaped by the driver.
    orderBy_ = QStringLiteral("ORDER BY ") + terms.join(QStringLiteral(", "));
}

QString SortedTableModel::orderByClause() const {
    return orderBy_;
}

bool SortedTableModel::selectAll() {
    if (!select())
        return false;
    while (canFetchMore())
        fetchMore();
    return true;
}

int SortedTableModel::findRow(const QString& field, const QVariant& value) const {
    const int column = fieldIndex(field);
    if (column < 0)
        return -1;
    const QString wanted = value.toString();
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant present = data(index(row, column), Qt::EditRole);
        // Null cells never match, and both sides compare as text, so a number 5 stored in the cell
        // matches the wanted value "5".
        if (!present.isNull() && present.toString() == wanted)
            return row;
    }
    return -1;
}

QVariant SortedTableModel::value(int row, const QString& field) const {
    return data(index(row, fieldIndex(field)), Qt::EditRole);
}

bool SortedTableModel::setValue(int row, const QString& field, const QVariant& value) {
    return setData(index(row, fieldIndex(field)), value, Qt::EditRole);
}

bool SortedTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only string edits in the edit role are parsed; other roles, invalid indexes and values that
    // already have a type go straight to the base class.
    if (role != Qt::EditRole || !index.isValid() || value.metaType().id() != QMetaType::QString)
        return QSqlTableModel::setData(index, value, role);
    const QSqlField field = record().field(index.column());
    const fieldvalue::Kind kind = fieldvalue::kindOf(field.metaType());
    const std::optional<QVariant> typed = fieldvalue::parse(value.toString(), kind);
    // Refused text leaves the cell unchanged and returns false, so setValue reports the failure to
    // its caller.
    if (!typed) {
        emit valueRefused(field.name(), value.toString(), kind);
        return false;
    }
    return QSqlTableModel::setData(index, *typed, role);
}
