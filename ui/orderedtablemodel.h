#pragma once

#include "kvui_export.h"

#include <QSqlTableModel>

// An editable table model whose rows come in a given order, such as the order
// of a named index with its text fields in Czech order
// ("Prijmeni COLLATE CZECH, Jmeno COLLATE CZECH").
class KVUI_EXPORT OrderedTableModel : public QSqlTableModel {
    Q_OBJECT

public:
    OrderedTableModel(QObject* parent, const QSqlDatabase& db, const QString& table, QString orderBy);

    // The row of the first record whose column equals the value; -1 when none.
    int findRow(const QString& column, const QVariant& value) const;

protected:
    QString orderByClause() const override;

private:
    QString orderBy_;
};
