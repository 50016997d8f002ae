#pragma once

#include "kvstore_export.h"
#include "serverinfo.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One table of the system, opened by directory and file name. Each open object
// has a connection of its own, closed and removed when the object goes.
// A table of an exhibition whose list names a database server (Data.info,
// section Server) is that server's table in the exhibition's schema; every
// other table is a file.
class KVSTORE_EXPORT TableFile {
public:
    TableFile() = default;
    TableFile(const QString& dir, const QString& fileName) { open(dir, fileName); }
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // Opens the file named without regard to case. A missing file, or one that
    // is not a table of that name with its fields and named indexes, is an
    // error: nothing is created. On a server: the table of that name in the
    // exhibition's schema, checked likewise.
    bool open(const QString& dir, const QString& fileName);
    void close();
    bool isOpen() const { return !connection_.isEmpty(); }
    bool isServer() const { return server_.isSet(); }

    QSqlDatabase database() const;
    const QString& path() const { return path_; }
    // The table's name inside the file, for SQL ("Vzorek").
    const QString& name() const { return name_; }
    const QString& errorText() const { return error_; }

    // A query on this table's connection, prepared with bound values.
    QSqlQuery prepare(const QString& sql) const;
    // Runs a statement with bound values; false (and errorText) on failure.
    bool exec(const QString& sql, const QVariantList& values = {});
    // First column of the first row, or `fallback` when there is none.
    QVariant scalar(const QString& sql, const QVariantList& values = {}, const QVariant& fallback = {});
    // The statement prepared once on this table's connection and kept until
    // the table is closed: run again and again, each run is one trip to a
    // server instead of three (prepare, run, release). A statement that
    // could not be prepared is not kept, so that it is prepared anew.
    QSqlQuery& prepared(const QString& sql);
    // Runs a query made by prepare() or prepared() with these values, as often
    // as needed. False (and errorText) on failure.
    bool execute(QSqlQuery& query, const QVariantList& values);

    // Empties the table and fills it with the rows (values in the order of
    // the columns), all in one transaction: on failure the old rows stay.
    bool replaceRows(const QStringList& columns, const QList<QVariantList>& rows);

    bool transaction();
    bool commit();
    void rollback();
    // A write transaction that takes the write lock of this file and of every
    // attached one at once, waiting while another program holds it, so that
    // what it reads stays true until it commits.
    bool beginImmediate();
    // A write transaction that takes the write lock of this file alone,
    // waiting while another program holds it. A commit that changed this
    // file alone then costs what a commit of one file costs.
    bool beginWrite();
    // Inside a transaction: takes the write lock of a table ("schema.Table"
    // for an attached file), waiting while another program holds it. Only
    // before anything is read from that file: a lock raised from reading to
    // writing is refused at once when another program writes, not waited for.
    bool lockForWriting(const QString& table);
    // Commits a write transaction and returns once the commit is on disk. On
    // a server its locks go as soon as its changes are committed, before the
    // server has written them to disk, and the wait for the disk follows
    // outside them: stations waiting for the locks wait no longer than the
    // statements take, and the server writes their commits to disk together.
    bool commitWrite();
    // The last failure was another program holding the table.
    bool busy() const { return busy_; }

    // Makes another table file reachable on this connection as `schema`, so
    // that one transaction changes both files or neither. Kept while open.
    // On a server every table of the database is reachable: this only checks
    // that the table is there, on the same server.
    bool attach(const QString& dir, const QString& fileName, const QString& schema);
    bool detach(const QString& schema);
    bool isAttached(const QString& schema) const { return attached_.contains(schema); }
    // How SQL names the table `name` attached as `schema`: "vz.Vzorek" on
    // files, the exhibition's schema and the table on a server.
    QString table(const QString& schema, const QString& name) const;

    // For a reader that goes over the whole table and its indexes at once:
    // a larger page cache on files, nothing on a server.
    void useLargeCache();
    // Inside a transaction that rewrites the whole table: its named indexes
    // dropped before and made again after, so that each is sorted once.
    bool dropIndexes();
    bool createIndexes();
    // The table has the named index (any letter case).
    bool hasIndex(const QString& name) const;

    // Creates a new, empty table file from its definition, replacing none:
    // false when the file exists or the name is unknown.
    static bool create(const QString& dir, const QString& fileName);
    // Creates the table file unless a file of that name (in any letter case)
    // is there; true when it is there afterwards.
    static bool createMissing(const QString& dir, const QString& fileName);
    // The table is there: a file (any letter case) or a table of the schema.
    static bool exists(const QString& dir, const QString& fileName);
    // Removes the table; true when it is not there afterwards.
    static bool remove(const QString& dir, const QString& fileName);

    // An identifier quoted for SQL, inner quotes doubled.
    static QString quotedIdentifier(const QString& identifier);

private:
    bool fail(const QString& message);
    void noteError(const QSqlError& error);
    QSqlQuery query() const;
    bool openOnServer(const QString& dir, const QString& fileName);
    // The table's own name for SQL on its back end.
    QString ownName() const;
    bool lockOnServer(const QStringList& tables);

    struct Attached {
        QString schema; // the server's schema; empty on files
        QString name;
    };

    QString connection_;
    QHash<QString, QSqlQuery> prepared_;
    QSqlQuery unprepared_; // the last statement that could not be prepared
    QString path_;
    QString name_;
    QString error_;
    bool busy_ = false;
    ServerInfo server_;
    QString schema_;
    QHash<QString, Attached> attached_;
};
