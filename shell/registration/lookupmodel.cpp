/*
 * Loads the rows of one table into memory and serves them as a read-only table model, in an order
 * computed here rather than by the database. The constructor takes the columns, and which of them
 * are text, from the table's definition. selectAll reads every column plus rowid, builds one
 * integer key per row for each order field, and sorts a permutation of row indexes. values_ stays
 * in read order, and shown_ maps each displayed row to its read position. at() combines the two
 * for data, value and findRow.
 */
#include "lookupmodel.h"

#include "czechcollation.h"
#include "rowreader.h"
#include "tabledefs.h"
#include "tablefile.h"

#include <algorithm>
#include <numeric>
#include <vector>

LookupModel::LookupModel(const TableFile& table, const QStringList& order, const QString& filter,
                         QObject* parent)
    : QAbstractTableModel(parent), table_(table), order_(order), filter_(filter) {
    // fields_ and textFields_ are filled in step, so index c of one always describes index c of
    // the other. Every later lookup relies on that.
    if (const tabledefs::Table* definition = tabledefs::find(table.name() + QStringLiteral(".db"))) {
        for (const tabledefs::Field& field : definition->fields) {
            fields_.append(field.name);
            textFields_.append(field.type == tabledefs::FieldType::Text);
        }
    }
    // Headers start as the field names. setHeaderData can replace them without touching fields_,
    // which is what fieldIndex searches.
    headers_ = fields_;
}

bool LookupModel::selectAll() {
    QString sql = QStringLiteral("SELECT ") + fields_.join(QStringLiteral(", ")) +
                  QStringLiteral(", rowid FROM ") + table_.name();
    if (!filter_.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter_;
    RowReader query(table_, sql);
    const qsizetype columns = fields_.size();
    QList<QVariant> values;
    QList<qint64> insertion;
    while (query.next()) {
        for (qsizetype column = 0; column < columns; ++column) {
            // A NULL stays a null QVariant of the column's type, so data() returns a typed null
            // and the key pass below can detect it with isNull().
            if (query.isNull(int(column)))
                values.append(textFields_.at(column) ? QVariant(QMetaType::fromType<QString>())
                                                     : QVariant(QMetaType::fromType<qlonglong>()));
            else
                values.append(textFields_.at(column) ? QVariant(query.text(int(column)))
                                                     : QVariant(qlonglong(query.integer(int(column)))));
        }
        // The rowid is each row's place of insertion, used only to break ties in the sort.
        insertion.append(query.integer(int(columns)));
    }
    // A failed read returns before the reset, so the previously read values_ and shown_ are still
    // shown.
    if (!query.ok())
        return false;
    // There is one rowid per row read, so values holds rows × columns entries, with row r's column
    // c at r * columns + c.
    const int rows = int(insertion.size());

    // Each row's key: per key field the rank of its text (-1 for NULL) or its
    // number, then its place of insertion.
    QList<int> keyColumns;
    for (const QString& field : std::as_const(order_))
        keyColumns.append(fieldIndex(field));
    czech::Ranking texts;
    // The keys are stored flat, row by row, with one slot per order field.
    std::vector<qint64> keys(size_t(rows) * size_t(keyColumns.size()));
    for (int row = 0; row < rows; ++row) {
        for (qsizetype k = 0; k < keyColumns.size(); ++k) {
            const int column = keyColumns.at(k);
            const QVariant& value = column < 0 ? QVariant() : values.at(row * columns + column);
            qint64& key = keys[size_t(row) * size_t(keyColumns.size()) + size_t(k)];
            // The minimum qint64 marks NULL and sorts below any rank or number, so missing values
            // come first.
            if (value.isNull())
                key = std::numeric_limits<qint64>::min();
            else
                key = textFields_.at(column) ? texts.add(value.toString()) : value.toLongLong();
        }
    }
    // rank() must run after every add and before any rankOf.
    texts.rank();
    for (int row = 0; row < rows; ++row) {
        for (qsizetype k = 0; k < keyColumns.size(); ++k) {
            qint64& key = keys[size_t(row) * size_t(keyColumns.size()) + size_t(k)];
            const int column = keyColumns.at(k);
            // Skipping the NULL marker keeps the minimum value from ever reaching rankOf.
            if (column >= 0 && textFields_.at(column) && key != std::numeric_limits<qint64>::min())
                key = texts.rankOf(int(key));
        }
    }
    // Only the index permutation is sorted; the values themselves never move.
    std::vector<int> shown(static_cast<size_t>(rows));
    std::iota(shown.begin(), shown.end(), 0);
    const size_t width = size_t(keyColumns.size());
    std::sort(shown.begin(), shown.end(), [&](int a, int b) {
        const qint64* first = keys.data() + size_t(a) * width;
        const qint64* second = keys.data() + size_t(b) * width;
        // mismatch finds the first differing key. For example, keys (3, 7) against (3, 9) stop at
        // 7, and 7 < 9 puts row a first. When all keys are equal, the rowids decide, so the
        // ordering is total even though std::sort is not stable.
        const auto [at, bt] = std::mismatch(first, first + width, second);
        if (at != first + width)
            return *at < *bt;
        return insertion.at(a) < insertion.at(b);
    });

    // The reset brackets the swap, so attached views refetch every row.
    beginResetModel();
    values_ = std::move(values);
    shown_ = std::move(shown);
    endResetModel();
    return true;
}

// Scans in display order, so the first match shown wins. The comparison is by string form: the
// number 42 matches the text "42". A NULL cell never matches, not even an empty wanted value.
int LookupModel::findRow(const QString& field, const QVariant& value) const {
    const int column = fieldIndex(field);
    if (column < 0)
        return -1;
    const QString wanted = value.toString();
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant& present = at(row, column);
        if (!present.isNull() && present.toString() == wanted)
            return row;
    }
    return -1;
}

QVariant LookupModel::value(int row, const QString& field) const {
    // An unknown field gives column -1, for which index() returns an invalid index and data()
    // returns an empty QVariant.
    return data(index(row, fieldIndex(field)), Qt::EditRole);
}

int LookupModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

int LookupModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fields_.size());
}

QVariant LookupModel::data(const QModelIndex& index, int role) const {
    // The bounds are checked here because at() itself checks nothing.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return at(index.row(), index.column());
}

const QVariant& LookupModel::at(int row, int column) const {
    // Example: with 5 fields, display row 0 mapped to read row 3 and column 2 gives values_ index
    // 3 × 5 + 2 = 17.
    return values_.at(qsizetype(shown_[size_t(row)]) * fields_.size() + column);
}

QVariant LookupModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Accepts the display or edit role for an existing horizontal section only, and notifies views of
// just that one section.
bool LookupModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0 ||
        section >= headers_.size())
        return false;
    headers_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}
