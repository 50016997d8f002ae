#pragma once

#include "kvstore_export.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TableFile;

// Many rows written by one statement, a hundred at a time: a statement a row
// would be a round trip each to a database server. The statement is `head`,
// the rows' list and `tail`, each row in the form `row`:
//   "INSERT INTO Bodovani (Bedna, Stul) VALUES " with rows "(?, ?)", or
//   "UPDATE Vzorek SET Stul = v.column2 FROM (VALUES " with rows
//   "(CAST(? AS BIGINT), CAST(? AS BIGINT))" and the tail
//   ") AS v WHERE Vzorek.Bedna = v.column1".
// A list of values names its columns column1, column2, ... on both back ends;
// a server takes an untyped value in such a list as text, hence the casts.
// The statement of a full batch is prepared once and used again.
class KVSTORE_EXPORT RowBatch {
public:
    static constexpr qsizetype rowsPerStatement = 100;

    RowBatch(const TableFile& table, const QString& head, const QString& row, const QString& tail = {});

    // Adds one row's values, as many as `row` has marks; writes the batch when
    // it is full. False on failure (then errorText()).
    bool add(const QVariantList& values);
    // Writes the rows not yet written.
    bool finish();
    // The rows written so far.
    qint64 written() const { return written_; }
    // The rows the statements changed so far: fewer than written where an
    // insert does nothing on a conflict.
    qint64 changed() const { return changed_; }
    const QString& errorText() const { return error_; }
    const QSqlError& lastError() const { return lastError_; }

private:
    QSqlQuery statementFor(qsizetype rows) const;
    bool write(QSqlQuery& statement);

    const TableFile& table_;
    QString head_;
    QString row_;
    QString tail_;
    qsizetype valuesPerRow_ = 0;
    mutable QStringList names_; // of the marks, in their order
    QSqlQuery fullBatch_;
    bool prepared_ = false;
    QVariantList pending_;
    qint64 written_ = 0;
    qint64 changed_ = 0;
    QString error_;
    QSqlError lastError_;
};
