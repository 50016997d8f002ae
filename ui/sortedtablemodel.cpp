/*
 * Wraps a QSqlTableModel around one table, naming it in lower case on a PostgreSQL server. Rows
 * are ordered by chosen or primary-key fields, with Czech collation on text keys and rowid last.
 * Edits given as text are parsed by the field's declared kind. Once widths are loaded from the
 * table's definition, text edits are also checked for length. A refused edit emits a signal and
 * stores nothing. findRow scans only rows already fetched, so selectAll() should run before it.
 */
#include "sortedtablemodel.h"

#include "tabledefs.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>

namespace {

// A server folds the names of tables and fields to lower case; the model's
// statements quote them, so they are given in that case there.
bool onServer(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QPSQL");
}

QString nameFor(const QSqlDatabase& db, const QString& name) {
    return onServer(db) ? name.toLower() : name;
}

// Appended to every order as the final tie-breaker. It is hidden from the columns when the table
// has a field of that name.
const QString insertionOrder = QStringLiteral("rowid");

} // namespace

SortedTableModel::SortedTableModel(const QSqlDatabase& db, const QString& table, QObject* parent)
    : QSqlTableModel(parent, db), declared_(db.record(nameFor(db, table))),
      definition_(tabledefs::find(table + QStringLiteral(".db"))) {
    setTable(nameFor(db, table));
    // The server's insertion-order column is no field of the system's.
    const int hidden = record().indexOf(insertionOrder);
    if (hidden >= 0)
        removeColumn(hidden);
    for (int column = 0; column < columnCount(); ++column)
        setHeaderData(column, Qt::Horizontal, fieldSpelling(record().fieldName(column)));
    setEditStrategy(QSqlTableModel::OnRowChange);
    // Must follow setTable, because an empty order reads primaryKey(), which setTable fills. A
    // table without a primary key is ordered by rowid alone.
    setOrder({});
}

QString SortedTableModel::fieldSpelling(const QString& field) const {
    if (definition_) {
        for (const tabledefs::Field& defined : definition_->fields) {
            // Matches regardless of case, so a server's "prijmeni" is shown and looked up in the
            // definition's spelling. A field the definition lacks keeps the database's name.
            if (defined.name.compare(field, Qt::CaseInsensitive) == 0)
                return defined.name;
        }
    }
    return field;
}

void SortedTableModel::setOrder(const QStringList& fields) {
    QStringList keys = fields;
    if (keys.isEmpty()) {
        const QSqlIndex primary = primaryKey();
        for (int i = 0; i < primary.count(); ++i)
            keys.append(primary.fieldName(i));
    }
    QStringList terms;
    for (const QString& key : keys) {
        // Example: the text key Prijmeni on a server becomes the driver-quoted prijmeni followed
        // by COLLATE CZECH, and the clause ends with ", rowid".
        QString term = database().driver()->escapeIdentifier(nameFor(database(), key), QSqlDriver::FieldName);
        if (kindOf(key) == fieldvalue::Kind::Text)
            term += QStringLiteral(" COLLATE CZECH");
        terms.append(term);
    }
    // Without a key the rows keep the order in which they were stored.
    terms.append(insertionOrder);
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

void SortedTableModel::limitTextWidths() {
    if (!definition_)
        return;
    for (const tabledefs::Field& field : definition_->fields) {
        // Zero or negative widths set no limit. Keys use the definition's spelling, the same
        // spelling setData looks them up by.
        if (field.width > 0)
            widths_.insert(field.name, field.width);
    }
}

int SortedTableModel::findRow(const QString& field, const QVariant& value) const {
    const int column = fieldIndex(field);
    if (column < 0)
        return -1;
    const QString wanted = value.toString();
    for (int row = 0; row < rowCount(); ++row) {
        // Compares string forms, so an int 5 matches a stored 5. NULL cells never match.
        const QVariant present = data(index(row, column), Qt::EditRole);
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
    // Only string edits are parsed. Values already typed, other roles and invalid indexes go
    // straight to the base class unchecked.
    if (role != Qt::EditRole || !index.isValid() || value.metaType().id() != QMetaType::QString)
        return QSqlTableModel::setData(index, value, role);
    const QString field = fieldSpelling(record().fieldName(index.column()));
    const fieldvalue::Kind kind = kindOf(field);
    const std::optional<QVariant> typed = fieldvalue::parse(value.toString(), kind);
    if (!typed) {
        emit valueRefused(field, value.toString(), kind);
        return false;
    }
    const int width = widths_.value(field);
    // The limit counts the characters of the text as typed. A field with no entry in widths_ gets
    // 0 and has no limit.
    if (kind == fieldvalue::Kind::Text && width > 0 && value.toString().size() > width) {
        emit textTooLong(field, width);
        return false;
    }
    return QSqlTableModel::setData(index, *typed, role);
}

fieldvalue::Kind SortedTableModel::kindOf(const QString& field) const {
    return fieldvalue::kindOf(declared_.field(field).metaType());
}
