#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TableFile;

// The rows of one table for a look-up grid, read once and put in order in
// memory: the texts of the key fields are ranked once in Czech order, so that
// the order of thousands of suppliers costs a sort of integers, where an
// ORDER BY ... COLLATE CZECH would call the collation at every comparison.
// A missing value (NULL) comes first, and rows equal in every key keep the
// order in which they were stored, as that ORDER BY gives them. Read only.
class LookupModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Every field of the table's definition is a column; `filter` is an SQL
    // condition on the rows (none when empty). Reads nothing yet.
    LookupModel(const TableFile& table, const QStringList& order, const QString& filter,
                QObject* parent = nullptr);

    // Reads the rows anew; false when the table cannot be read (the rows read
    // before stay).
    bool selectAll();

    int fieldIndex(const QString& field) const { return int(fields_.indexOf(field)); }
    // The first row, in the shown order, whose field equals the value exactly; -1 when none.
    int findRow(const QString& field, const QVariant& value) const;
    // The value of a field of a row.
    QVariant value(int row, const QString& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

private:
    const TableFile& table_;
    QStringList fields_;
    QList<bool> textFields_;
    QStringList order_;
    QString filter_;
    QStringList headers_;
    // A value by its row in the shown order.
    const QVariant& at(int row, int column) const;

    QList<QVariant> values_; // row by row, as read
    std::vector<int> shown_; // the rows read, in the shown order
};
