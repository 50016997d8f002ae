/*
 * Collects row values in pending_ and writes them as one statement whose row list repeats the row
 * pattern, with each '?' replaced by a named mark. add writes every full batch through a statement
 * prepared on first use and kept, and finish writes the remainder through a statement sized to it;
 * write binds, executes and updates the counters.
 */
#include "rowbatch.h"

#include "serverconnection.h"
#include "tablefile.h"

#include <QStringList>

RowBatch::RowBatch(const TableFile& table, const QString& head, const QString& row, const QString& tail)
    : table_(table), head_(head), row_(row), tail_(tail), valuesPerRow_(row.count(QLatin1Char('?'))) {
    Q_ASSERT(valuesPerRow_ > 0);
}

QSqlQuery RowBatch::statementFor(qsizetype rows) const {
    // Each mark gets a name and its value is bound by it: Qt names every
    // positional value anew, a text formatted, at each bind.
    while (names_.size() < rows * valuesPerRow_)
        names_.append(QStringLiteral(":v%1").arg(names_.size()));
    QString list;
    qsizetype mark = 0;
    for (qsizetype row = 0; row < rows; ++row) {
        if (row > 0)
            list += QStringLiteral(", ");
        for (const QChar c : row_) {
            if (c == QLatin1Char('?'))
                list += names_.at(mark++);
            else
                list += c;
        }
    }
    return table_.prepare(head_ + list + tail_);
}

bool RowBatch::add(const QVariantList& values) {
    pending_.append(values);
    // Values, not rows, are counted: with 2 per row the batch is written at the 200th value.
    if (pending_.size() < rowsPerStatement * valuesPerRow_)
        return true;
    if (!prepared_) {
        fullBatch_ = statementFor(rowsPerStatement);
        prepared_ = true;
    }
    return write(fullBatch_);
}

bool RowBatch::finish() {
    if (pending_.isEmpty())
        return true;
    // Only the remainder is sized here: after 250 rows of 2 values, two full batches are gone, and
    // 100 values make a 50-row statement, prepared anew.
    QSqlQuery last = statementFor(pending_.size() / valuesPerRow_);
    return write(last);
}

bool RowBatch::write(QSqlQuery& statement) {
    for (qsizetype i = 0; i < pending_.size(); ++i)
        statement.bindValue(names_.at(i), pending_.at(i));
    // On failure pending_ keeps its values, and written_ and changed_ are left unchanged.
    if (!statement.exec()) {
        lastError_ = statement.lastError();
        error_ = table_.isServer() ? serverconnection::describe(lastError_) : lastError_.text();
        return false;
    }
    written_ += pending_.size() / valuesPerRow_;
    changed_ += statement.numRowsAffected();
    pending_.clear();
    return true;
}
