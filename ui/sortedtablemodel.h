#pragma once

#include "fieldvalue.h"
#include "kvui_export.h"

#include <QHash>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStringList>

namespace tabledefs {
struct Table;
}

// A table shown in a grid in the order of one of its indexes (text keys in
// Czech order), with every row fetched so that a row can be looked up by
// value. A value typed for a number field must be a number; anything else is
// refused and reported through valueRefused, and nothing is stored. Once
// limitTextWidths() is called, a text longer than its field's width is refused
// the same way and reported through textTooLong.
class KVUI_EXPORT SortedTableModel : public QSqlTableModel {
    Q_OBJECT
public:
    SortedTableModel(const QSqlDatabase& db, const QString& table, QObject* parent = nullptr);

    // The key fields of the order; empty: the table's primary order.
    void setOrder(const QStringList& fields);
    // Selects and fetches every row.
    bool selectAll();
    // Text fields take at most the width the table's definition gives them.
    void limitTextWidths();

    // The first row, in the shown order, whose field equals the value exactly; -1 when none.
    int findRow(const QString& field, const QVariant& value) const;
    // The value of a field of a row.
    QVariant value(int row, const QString& field) const;
    // Sets a field of a row as an edit; false when the value is refused.
    bool setValue(int row, const QString& field, const QVariant& value);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void valueRefused(const QString& field, const QString& text, fieldvalue::Kind kind);
    void textTooLong(const QString& field, int width);

protected:
    QString orderByClause() const override;

private:
    // The kind of a field as the table declares it (the rows read may hold NULL).
    fieldvalue::Kind kindOf(const QString& field) const;
    // A field's name as the system spells it, whatever case the database gives.
    QString fieldSpelling(const QString& field) const;

    QSqlRecord declared_;
    const tabledefs::Table* definition_;
    QString orderBy_;
    QHash<QString, int> widths_; // field: the longest text it takes
};
