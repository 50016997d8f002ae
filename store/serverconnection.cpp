/*
 * Opens and pools PostgreSQL connections through Qt's QPSQL driver, and builds the statements that
 * give a server schema the file store's tables and indexes. open registers a named connection,
 * logs in with the remembered password and configures the session. acquire hands out an idle
 * pooled connection for the same server and schema, or opens a new one. release pools a connection
 * again only when no transaction is open, up to four per key. The pool is thread_local, so each
 * thread keeps its own idle connections. Connection uses either path and frees its name when
 * destroyed, and describe and isBusy sort errors by their SQLSTATE code.
 */
#include "serverconnection.h"

#include "tabledefs.h"

#include <QAtomicInt>
#include <QDir>
#include <QHash>
#include <QMultiHash>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

namespace serverconnection {

namespace {

QString literal(const QString& text) {
    // Single quotes are doubled, as in an SQL string literal: O'Hara becomes 'O''Hara'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// "user@host": other stations show from it who holds a table.
QString applicationName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    // A session started without a login (a service, a test runner) names
    // no user; its home directory still does.
    if (user.isEmpty())
        user = QDir::home().dirName();
    QString name = user + QLatin1Char('@') + QSysInfo::machineHostName();
    // Anything but letters, digits, '@', '.' and '-' becomes '_', so the name cannot break the
    // single-quoted application_name option it is placed in.
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('@') && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    // Cut to 63 characters, the longest name PostgreSQL keeps.
    return name.left(63);
}

bool asksForPassword(const QString& text) {
    // The test matches the text of the driver's error message, since that is all open() receives
    // from the failed login.
    return text.contains(QLatin1String("fe_sendauth")) || text.contains(QLatin1String("password"));
}

const char* sqlType(tabledefs::FieldType type) {
    switch (type) {
    case tabledefs::FieldType::Integer:
        return "bigint";
    case tabledefs::FieldType::Real:
        return "double precision";
    case tabledefs::FieldType::Text:
        break;
    }
    // SQLite's default order of texts is by bytes; so is "C".
    return "text COLLATE \"C\"";
}

QString tableName(const QString& schema, const QString& table) {
    // The schema is quoted as given and the table lower-cased before quoting, matching
    // createTable: table Vzorek in schema K2024 gives "K2024"."vzorek".
    return quoted(schema) + QLatin1Char('.') + quoted(table.toLower());
}

// The exhibition's tables and its collation are found by their plain
// names; a lock held by another station is waited for as long as SQLite
// waits for a file; the server's notices (a schema dropped with its tables)
// are not printed on the desk's terminal.
QString configure(const QSqlDatabase& db, const QString& schema) {
    QSqlQuery setup(db);
    // With false as the last argument each setting lasts for the whole session, not just one
    // transaction. search_path is given the quoted schema as a literal, such as '"K2024"'; an
    // empty schema leaves only pg_catalog on the path.
    if (!setup.exec(QStringLiteral("SELECT set_config('search_path', %1, false), "
                                   "set_config('lock_timeout', '5s', false), "
                                   "set_config('client_min_messages', 'warning', false)")
                        .arg(literal(schema.isEmpty() ? QStringLiteral("pg_catalog") : quoted(schema)))))
        return describe(setup.lastError());
    return {};
}

void removeConnection(const QString& name) {
    {
        // The handle lives in its own scope so that it is gone before removeDatabase, which would
        // otherwise find the connection still in use.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The connections of this thread that acquire() gave, and those of them
// handed back idle, by server and schema. A new connection costs the
// server's login and a process of its own there; a table opened and closed
// again and again (a backup, the checks whether a table is there) reuses one.
constexpr qsizetype idlePerServer = 4;

QString poolKey(const ServerInfo& server, const QString& schema) {
    // The parts are joined by the unit separator 0x1f, so ordinary punctuation in one field cannot
    // make two different servers share a key.
    return QStringList{server.host, QString::number(server.port), server.database, server.user, schema}.join(
        QChar(0x1f));
}

struct Pool {
    // keyOf maps each connection this thread opened through acquire to its key; idle holds, per
    // key, the names free to be handed out.
    QHash<QString, QString> keyOf;
    QMultiHash<QString, QString> idle;
    // Runs when the thread ends and closes only the idle connections.
    ~Pool() {
        for (const QString& name : std::as_const(idle))
            removeConnection(name);
    }
};

Pool& pool() {
    thread_local Pool connections;
    return connections;
}

bool run(QSqlQuery& query, const QString& sql, QString* error) {
    if (query.exec(sql))
        return true;
    if (error)
        *error = describe(query.lastError());
    return false;
}

} // namespace

QString quoted(const QString& identifier) {
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString open(const QString& name, const ServerInfo& server, const QString& schema, bool* needsPassword) {
    if (needsPassword)
        *needsPassword = false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (!db.isValid())
        return QStringLiteral("Ovladač databázového serveru PostgreSQL (balíček libqt6sql6-psql) není "
                              "nainstalován.");
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setDatabaseName(server.database);
    db.setUserName(server.user);
    db.setPassword(serverpassword::remembered(server));
    db.setConnectOptions(QStringLiteral("application_name='%1';connect_timeout=10").arg(applicationName()));
    if (!db.open()) {
        const QString text = db.lastError().databaseText().trimmed();
        if (asksForPassword(text)) {
            if (needsPassword)
                *needsPassword = true;
            return QStringLiteral("Server %1 nepřijal přihlášení uživatele %2 bez správného hesla.\n%3")
                .arg(server.host, server.user, text);
        }
        return QStringLiteral("Nelze se spojit s databázovým serverem %1 (databáze %2).\n%3")
            .arg(server.host, server.database, text);
    }
    return configure(db, schema);
}

QString acquire(const ServerInfo& server, const QString& schema, QString* error, bool* needsPassword) {
    const QString key = poolKey(server, schema);
    // Idle connections are tried in turn until one passes configure; each one that fails is
    // dropped from both maps.
    while (pool().idle.contains(key)) {
        const QString name = pool().idle.take(key);
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // Set again as a new connection has it; a connection the server
        // has dropped fails here and goes.
        if (configure(db, schema).isEmpty())
            return name;
        pool().keyOf.remove(name);
        removeConnection(name);
    }
    static QAtomicInt counter;
    // Connection names are global to Qt, so a shared atomic counter keeps them unique across
    // threads.
    const QString name = QStringLiteral("kv-server-%1").arg(counter.fetchAndAddRelaxed(1));
    const QString problem = open(name, server, schema, needsPassword);
    if (!problem.isEmpty()) {
        // addDatabase registered the name even though the login failed, so it is removed here.
        removeConnection(name);
        if (error)
            *error = problem;
        return {};
    }
    pool().keyOf.insert(name, key);
    return name;
}

void release(const QString& name) {
    const auto key = pool().keyOf.constFind(name);
    if (key == pool().keyOf.cend()) {
        // A name that is not in this thread's pool is simply closed.
        removeConnection(name);
        return;
    }
    bool idle = false;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        QSqlQuery state(db);
        // Outside a transaction each statement is a transaction of its own,
        // begun when the statement began; inside one (a lock still held, a
        // failed statement) the connection is closed, which ends it.
        idle = db.isOpen() && state.exec(QStringLiteral("SELECT now() = statement_timestamp()")) &&
               state.next() && state.value(0).toBool();
    }
    // Past idlePerServer idle connections for a key, or with a transaction still open, the name
    // leaves keyOf and is closed.
    if (idle && pool().idle.count(*key) < idlePerServer) {
        pool().idle.insert(*key, name);
        return;
    }
    pool().keyOf.erase(key);
    removeConnection(name);
}

Connection::Connection(const ServerInfo& server, const QString& schema, Reuse reuse) : reuse_(reuse) {
    // Only Reuse::Idle uses the pool; any other value opens a private kv-check connection, which
    // is removed when it is destroyed, even if its login failed.
    if (reuse == Reuse::Idle) {
        name_ = acquire(server, schema, &error_, &needsPassword_);
        return;
    }
    static QAtomicInt counter;
    name_ = QStringLiteral("kv-check-%1").arg(counter.fetchAndAddRelaxed(1));
    error_ = open(name_, server, schema, &needsPassword_);
}

Connection::~Connection() {
    // An empty name means acquire failed and there is nothing to free.
    if (name_.isEmpty())
        return;
    if (reuse_ == Reuse::Idle)
        release(name_);
    else
        removeConnection(name_);
}

QSqlDatabase Connection::database() const {
    return QSqlDatabase::database(name_, false);
}

QString describe(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    const QString text = error.text().trimmed();
    // Class 08 and the server going down; libpq's own failures carry no code.
    if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")) || code.isEmpty())
        return QStringLiteral("Spojení s databázovým serverem bylo přerušeno.\n") + text;
    return text;
}

bool isBusy(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    // lock_not_available (the lock timeout), deadlock, serialization failure
    return code == QLatin1String("55P03") || code == QLatin1String("40P01") || code == QLatin1String("40001");
}

bool ensureSchema(const QSqlDatabase& db, const QString& schema, QString* error) {
    QSqlQuery present(db);
    // One row holds both counts: whether the schema exists and whether it has its czech collation.
    present.prepare(
        QStringLiteral("SELECT (SELECT count(*) FROM pg_namespace WHERE nspname = ?), "
                       "(SELECT count(*) FROM pg_collation c JOIN pg_namespace n ON n.oid = c.collnamespace "
                       "WHERE n.nspname = ? AND c.collname = 'czech')"));
    present.addBindValue(schema);
    present.addBindValue(schema);
    if (!present.exec() || !present.next()) {
        if (error)
            *error = describe(present.lastError());
        return false;
    }
    QSqlQuery make(db);
    // Each is created only when missing, so calling this again on a prepared schema changes
    // nothing.
    if (present.value(0).toInt() == 0 &&
        !run(make, QStringLiteral("CREATE SCHEMA %1").arg(quoted(schema)), error))
        return false;
    // ICU's Czech rules, as the file store's collation CZECH uses them.
    return present.value(1).toInt() != 0 ||
           run(make,
               QStringLiteral("CREATE COLLATION %1.czech (provider = icu, locale = 'cs-CZ')")
                   .arg(quoted(schema)),
               error);
}

bool tableExists(const QSqlDatabase& db, const QString& schema, const QString& table) {
    QSqlQuery query(db);
    // to_regclass gives NULL for a missing table instead of raising an error.
    query.prepare(QStringLiteral("SELECT to_regclass(?) IS NOT NULL"));
    query.addBindValue(tableName(schema, table));
    return query.exec() && query.next() && query.value(0).toBool();
}

QString indexName(const QString& table, const QString& index) {
    return (table + QLatin1Char('_') + index).toLower();
}

bool createTable(const QSqlDatabase& db, const QString& schema, const tabledefs::Table& def, QString* error) {
    QStringList columns;
    QString keyType;
    for (const tabledefs::Field& field : def.fields) {
        QString column = quoted(field.name.toLower()) + QLatin1Char(' ') + QLatin1String(sqlType(field.type));
        if (field.name == def.primaryKey) {
            column += QStringLiteral(" PRIMARY KEY NOT NULL");
            // keyType holds the quoted key column only when the key is an integer; a text key
            // leaves it empty.
            keyType = field.type == tabledefs::FieldType::Integer ? quoted(field.name.toLower()) : QString();
        }
        columns.append(column);
    }
    // SQLite's rowid: the integer key itself where the table has one, else
    // the order of insertion.
    columns.append(keyType.isEmpty()
                       ? QStringLiteral("rowid bigint GENERATED BY DEFAULT AS IDENTITY")
                       : QStringLiteral("rowid bigint GENERATED ALWAYS AS (%1) STORED").arg(keyType));
    const QStringList statements =
        QStringList{QStringLiteral("CREATE TABLE %1 (%2)")
                        .arg(tableName(schema, def.name), columns.join(QStringLiteral(", ")))} +
        indexStatements(schema, def);
    QSqlDatabase connection = db;
    // The table and its indexes are made in one transaction, so a failed statement leaves nothing
    // behind. A copy is used because transaction() cannot be called through the const reference.
    if (!connection.transaction()) {
        if (error)
            *error = describe(connection.lastError());
        return false;
    }
    QSqlQuery query(db);
    for (const QString& statement : std::as_const(statements)) {
        if (!run(query, statement, error)) {
            connection.rollback();
            return false;
        }
    }
    if (connection.commit())
        return true;
    if (error)
        *error = describe(connection.lastError());
    return false;
}

QStringList indexStatements(const QString& schema, const tabledefs::Table& def) {
    QStringList statements;
    for (const tabledefs::Index& index : def.indexes) {
        QStringList keys;
        for (const QString& field : index.fields)
            keys.append(quoted(field.toLower()));
        // A unique index Klic on Vzorek gives CREATE UNIQUE INDEX "vzorek_klic" ON the schema's
        // "vzorek".
        statements.append(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                              .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
                                   quoted(indexName(def.name, index.name)), tableName(schema, def.name),
                                   keys.join(QStringLiteral(", "))));
    }
    return statements;
}

QStringList dropIndexStatements(const QString& schema, const tabledefs::Table& def) {
    QStringList statements;
    for (const tabledefs::Index& index : def.indexes)
        statements.append(QStringLiteral("DROP INDEX IF EXISTS %1.%2")
                              .arg(quoted(schema), quoted(indexName(def.name, index.name))));
    return statements;
}

QString structureProblem(const QSqlDatabase& db, const QString& schema, const tabledefs::Table& def) {
    QSqlQuery query(db);
    // attnum > 0 skips system columns and attisdropped skips dropped ones. Rows tagged 'c' are
    // columns and rows tagged 'i' are indexes.
    query.prepare(QStringLiteral(
        "SELECT 'c', attname::text FROM pg_attribute WHERE attrelid = to_regclass(?) AND attnum > 0 "
        "AND NOT attisdropped UNION ALL "
        "SELECT 'i', indexname::text FROM pg_indexes WHERE schemaname = ? AND tablename = ?"));
    query.addBindValue(tableName(schema, def.name));
    query.addBindValue(schema);
    query.addBindValue(def.name.toLower());
    if (!query.exec())
        return describe(query.lastError());
    QStringList columns;
    QStringList indexes;
    while (query.next())
        (query.value(0).toString() == QLatin1String("c") ? columns : indexes)
            .append(query.value(1).toString());
    // No columns at all means to_regclass found no table.
    if (columns.isEmpty())
        return QStringLiteral("tabulka %1 ve schématu %2 chybí").arg(def.name, schema);
    // Only presence is compared, and the first missing field or index is reported; column types
    // and extra columns or indexes are not checked.
    for (const tabledefs::Field& field : def.fields) {
        if (!columns.contains(field.name.toLower()))
            return QStringLiteral("pole %1 v tabulce %2 chybí").arg(field.name, def.name);
    }
    for (const tabledefs::Index& index : def.indexes) {
        if (!indexes.contains(indexName(def.name, index.name)))
            return QStringLiteral("index %1 tabulky %2 chybí").arg(index.name, def.name);
    }
    return {};
}

} // namespace serverconnection
