#pragma once

#include "serverinfo.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace tabledefs {
struct Table;
}

// The store's own dealings with the database server: connections, errors in
// the system's words, and the form of a table there. Not for other parts.
namespace serverconnection {

// An identifier quoted for SQL, inner quotes doubled.
QString quoted(const QString& identifier);

// Opens a new connection of that name with the exhibition's schema first in
// its search path (none when `schema` is empty). Empty on success, else why;
// the connection is left for the caller to remove either way.
QString open(const QString& name, const ServerInfo& server, const QString& schema,
             bool* needsPassword = nullptr);

// A connection of this thread for the server with the schema first in its
// search path: one handed back idle before, else a new one. Its name, or
// empty with the reason in `error`.
QString acquire(const ServerInfo& server, const QString& schema, QString* error,
                bool* needsPassword = nullptr);
// Hands a connection from acquire() back: kept for the next acquire() when
// no transaction is open on it, else closed and removed.
void release(const QString& name);

// A connection for one task. `Fresh` logs in anew (a check of the login);
// `Idle` reuses one through acquire() and hands it back when the object goes.
class Connection {
public:
    enum class Reuse { Fresh, Idle };
    Connection(const ServerInfo& server, const QString& schema, Reuse reuse = Reuse::Fresh);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    QSqlDatabase database() const;
    const QString& errorText() const { return error_; }
    bool needsPassword() const { return needsPassword_; }

private:
    Reuse reuse_;
    QString name_;
    QString error_;
    bool needsPassword_ = false;
};

// The server's failure in the system's words, followed by its own text.
QString describe(const QSqlError& error);
// Another station holds a lock that the statement waited for in vain.
bool isBusy(const QSqlError& error);

// The schema and its Czech collation, made when missing.
bool ensureSchema(const QSqlDatabase& db, const QString& schema, QString* error);
bool tableExists(const QSqlDatabase& db, const QString& schema, const QString& table);
// The table with its insertion-order column and its indexes, in one
// transaction; false when it exists.
bool createTable(const QSqlDatabase& db, const QString& schema, const tabledefs::Table& def, QString* error);
// The statements that make the table's named indexes.
QStringList indexStatements(const QString& schema, const tabledefs::Table& def);
// The statements that drop them where they are.
QStringList dropIndexStatements(const QString& schema, const tabledefs::Table& def);
// Empty when the table is there with every field and named index.
QString structureProblem(const QSqlDatabase& db, const QString& schema, const tabledefs::Table& def);
// The server's name of a table's named index: unique in the schema.
QString indexName(const QString& table, const QString& index);

} // namespace serverconnection
