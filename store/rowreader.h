#pragma once

#include "kvstore_export.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

class QSqlQuery;
class TableFile;
struct sqlite3;
struct sqlite3_stmt;

// Reads the rows of one query on a table's connection straight from SQLite:
// a long read (a catalogue, the results) through the Qt driver copies every
// value into a cached QVariant and converts every text to UTF-16 inside
// SQLite first, several times the work of the read itself. The values come
// out as QSqlQuery::value() would give them: NULL as 0 or an empty text, a
// number asked for as text written as QVariant writes it. On a server the
// rows come through the Qt driver, with the same values.
class KVSTORE_EXPORT RowReader {
public:
    RowReader(const TableFile& table, const QString& sql, const QVariantList& values = {});
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The next row; false at the end and on failure (then ok() is false).
    bool next();
    bool ok() const { return ok_; }
    const QString& errorText() const { return error_; }

    QString text(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;

private:
    QVariant variant(int column) const;
    bool fail();

    // The texts of each column read so far: a column repeats its texts (a
    // grower's name and address in each of their samples, a variety, a
    // vintage), and a repeat shares the string made for it instead of
    // decoding and allocating it again. A column of mostly different texts
    // (numbers) stops keeping them.
    struct ColumnTexts {
        QHash<QByteArray, QString> known;
        qsizetype reads = 0;
        bool keeping = true;
    };
    mutable QList<ColumnTexts> columnTexts_;
    std::unique_ptr<QSqlQuery> serverQuery_;
    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    bool ok_ = false;
    QString error_;
};
