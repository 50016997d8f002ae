/*
 * Opens one table of an exhibition in one of two ways. If serverOf finds a server for it, the
 * table lives in the exhibition's schema and is reached over a pooled server connection; otherwise
 * it is an SQLite file with its own named Qt connection. isServer() picks the path in nearly every
 * method. close() runs from fail(), the destructor and every open(); it drops cached statements
 * and then gives back or removes the connection. Writes are bracketed by beginWrite or
 * beginImmediate and commitWrite. attach() records other tables so that table() can name them on
 * either path.
 */
#include "tablefile.h"

#include "czechcollation.h"
#include "paths.h"
#include "rowbatch.h"
#include "serverconnection.h"
#include "tabledefs.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

#include <utility>

namespace {

// The counter keeps names unique when one file is opened twice; the first open of Vzorek.db is
// named "kv-0-Vzorek.db".
QString newConnectionName(const QString& fileName) {
    static QAtomicInt counter;
    return QStringLiteral("kv-%1-%2").arg(counter.fetchAndAddRelaxed(1)).arg(fileName);
}

QString baseName(const QString& fileName) {
    // The name is cut at the first dot: "Vzorek.db" gives "Vzorek", "a.b.db" gives "a", and a name
    // with no dot stays whole.
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// EXTRA makes the deletion of the journal durable too: with FULL a power cut
// right after a commit can still roll it back.
bool setDurability(const QSqlDatabase& db, const QString& schema) {
    // schema is either "main" or an attach alias, so these settings apply to each attached file
    // too. DELETE mode keeps the rollback journal as the "-journal" file that remove() clears.
    QSqlQuery pragma(db);
    return pragma.exec(QStringLiteral("PRAGMA \"%1\".synchronous=EXTRA").arg(schema)) &&
           pragma.exec(QStringLiteral("PRAGMA \"%1\".journal_mode=DELETE").arg(schema));
}

bool configure(QSqlDatabase& db) {
    // SQLite collations belong to a connection, so each new connection registers the Czech
    // collation again.
    return czech::registerCollation(db) && setDurability(db, QStringLiteral("main"));
}

// SQLITE_BUSY and SQLITE_LOCKED: another connection holds the file.
bool isBusy(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

// The file holds the table with every defined field and named index.
QString checkStructure(const QSqlDatabase& db, const QString& tableName, const tabledefs::Table* def) {
    // Table names are compared without letter case. With no definition, only the table's presence
    // is checked.
    if (!db.tables().contains(tableName, Qt::CaseInsensitive))
        return QStringLiteral("tabulka %1 v souboru chybí").arg(tableName);
    if (!def)
        return {};
    const QSqlRecord record = db.record(tableName);
    for (const auto& field : def->fields) {
        if (record.indexOf(field.name) < 0)
            return QStringLiteral("pole %1 v tabulce %2 chybí").arg(field.name, tableName);
    }
    // Index names are read from the whole file, not only from this table's indexes.
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    query.exec();
    QStringList present;
    while (query.next())
        present.append(query.value(0).toString());
    for (const auto& idx : def->indexes) {
        if (!present.contains(idx.name, Qt::CaseInsensitive))
            return QStringLiteral("index %1 tabulky %2 chybí").arg(idx.name, tableName);
    }
    return {};
}

// The server that keeps a table of an exhibition, or none: Install.db, the
// templates and every list without a server stay files.
ServerInfo serverOf(const QString& dir, const QString& fileName) {
    // Unknown files and Install.db get an unset server. So def is never null wherever the result
    // isSet(), and openOnServer, create, exists and remove all rely on that.
    const tabledefs::Table* def = tabledefs::find(fileName);
    if (!def || def->name == QLatin1String("Install"))
        return {};
    return ServerInfo::forExhibition(dir);
}

} // namespace

TableFile::~TableFile() {
    close();
}

bool TableFile::fail(const QString& message) {
    error_ = message;
    close();
    return false;
}

bool TableFile::open(const QString& dir, const QString& fileName) {
    close();
    error_.clear();
    server_ = serverOf(dir, fileName);
    if (server_.isSet())
        return openOnServer(dir, fileName);
    path_ = paths::resolve(dir, fileName);
    if (!QFileInfo(path_).isFile())
        return fail(QStringLiteral("soubor %1 neexistuje").arg(path_));
    const tabledefs::Table* def = tabledefs::find(fileName);
    // With no definition, the table name comes from the file name ("Extra.db" gives "Extra").
    name_ = def ? def->name : baseName(QFileInfo(path_).fileName());
    connection_ = newConnectionName(fileName);
    QString problem;
    {
        // The handle must be gone before a failed connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path_);
        if (!db.open())
            problem = db.lastError().text();
        else if (!configure(db))
            problem = QStringLiteral("soubor %1 není tabulkou").arg(path_);
        else
            problem = checkStructure(db, name_, def);
    }
    if (!problem.isEmpty())
        return fail(problem);
    return true;
}

bool TableFile::openOnServer(const QString& dir, const QString& fileName) {
    const tabledefs::Table* def = tabledefs::find(fileName);
    // def cannot be null here, since serverOf sets a server only for a known file. path_ keeps the
    // defined file name, which dropIndexes and createIndexes look up again.
    path_ = paths::withSeparator(dir) + def->fileName;
    name_ = def->name;
    schema_ = server_.schemaOf(dir);
    QString problem;
    // acquire may hand back an idle connection of this thread whose search path already starts
    // with schema_.
    connection_ = serverconnection::acquire(server_, schema_, &problem);
    if (problem.isEmpty())
        problem = serverconnection::structureProblem(database(), schema_, *def);
    if (!problem.isEmpty())
        return fail(problem);
    return true;
}

void TableFile::close() {
    // Statements go before their connection does.
    prepared_.clear();
    unprepared_ = QSqlQuery();
    attached_.clear();
    if (connection_.isEmpty())
        return;
    // A server connection is only handed back; release() decides whether to keep it for the next
    // acquire().
    if (isServer()) {
        serverconnection::release(connection_);
        connection_.clear();
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    connection_.clear();
}

QSqlDatabase TableFile::database() const {
    return QSqlDatabase::database(connection_, false);
}

QSqlQuery TableFile::query() const {
    QSqlQuery query(database());
    // A forward-only query on a server reads row by row from the connection,
    // and the next statement on the connection drops its rows not yet read.
    query.setForwardOnly(!isServer());
    return query;
}

QSqlQuery TableFile::prepare(const QString& sql) const {
    QSqlQuery prepared = query();
    prepared.prepare(sql);
    return prepared;
}

QSqlQuery& TableFile::prepared(const QString& sql) {
    // Statements are cached by their exact SQL text, so repeated calls reuse one prepared
    // statement.
    auto found = prepared_.find(sql);
    if (found != prepared_.end())
        return *found;
    QSqlQuery statement = query();
    if (!statement.prepare(sql)) {
        // A failed statement is not cached, so the next call tries to prepare it again. Meanwhile
        // unprepared_ keeps it alive behind the returned reference until the next failure or
        // close().
        noteError(statement.lastError());
        unprepared_ = std::move(statement);
        return unprepared_;
    }
    return *prepared_.insert(sql, std::move(statement));
}

void TableFile::noteError(const QSqlError& error) {
    if (isServer()) {
        // On a server the message is put in the system's words and busy_ comes from
        // serverconnection::isBusy. For a file, the driver's text and the SQLite codes are used.
        error_ = serverconnection::describe(error);
        busy_ = serverconnection::isBusy(error);
        return;
    }
    error_ = error.text();
    busy_ = isBusy(error);
}

namespace {
// A statement without values runs as it is on a server: the server prepares
// only queries and changes of rows (not BEGIN, LOCK or DDL), and a prepared
// statement costs two more trips there.
bool run(QSqlQuery& query, const TableFile& table, const QString& sql, const QVariantList& values) {
    if (table.isServer() && values.isEmpty())
        return query.exec(sql);
    // Values bind in order to the ? marks. In a file, every statement is prepared whether or not
    // it has values.
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}
} // namespace

bool TableFile::exec(const QString& sql, const QVariantList& values) {
    QSqlQuery statement = query();
    if (!run(statement, *this, sql, values)) {
        noteError(statement.lastError());
        return false;
    }
    return true;
}

bool TableFile::execute(QSqlQuery& query, const QVariantList& values) {
    // Values bind by position starting at 0, so they must follow the order of the ? marks in the
    // statement from prepared().
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values.at(i));
    if (query.exec())
        return true;
    noteError(query.lastError());
    return false;
}

QVariant TableFile::scalar(const QString& sql, const QVariantList& values, const QVariant& fallback) {
    QSqlQuery statement = query();
    if (!run(statement, *this, sql, values)) {
        noteError(statement.lastError());
        return fallback;
    }
    // No row and a NULL first column both give fallback, as MAX over an empty table would.
    return statement.next() && !statement.value(0).isNull() ? statement.value(0) : fallback;
}

QString TableFile::ownName() const {
    // On a server the table name is lower-cased and unquoted after the quoted schema, so Vzorek
    // becomes the quoted kvasnik_2024 followed by .vzorek. In a file it is "Vzorek" in quotes.
    if (isServer())
        return quotedIdentifier(schema_) + QLatin1Char('.') + name_.toLower();
    return QLatin1Char('"') + name_ + QLatin1Char('"');
}

bool TableFile::replaceRows(const QStringList& columns, const QList<QVariantList>& rows) {
    if (!transaction())
        return false;
    // Old rows are deleted in the same transaction as the inserts, so any failure rolls back to
    // them.
    bool ok = exec(QStringLiteral("DELETE FROM %1").arg(ownName()));
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(quotedIdentifier(isServer() ? column.toLower() : column));
    // One ? per column: columns {"Kod", "Jmeno"} give the row pattern "(?,?)" after VALUES.
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
    RowBatch insert(
        *this, QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(ownName(), quoted.join(QLatin1Char(','))),
        QLatin1Char('(') + marks + QLatin1Char(')'));
    if (ok) {
        for (qsizetype i = 0; ok && i < rows.size(); ++i)
            ok = insert.add(rows.at(i));
        ok = ok && insert.finish();
        // A failed batch reports through its own lastError; a failed DELETE has already set error_
        // through exec().
        if (!ok)
            noteError(insert.lastError());
    }
    if (ok && commit())
        return true;
    rollback();
    return false;
}

bool TableFile::transaction() {
    return database().transaction();
}

bool TableFile::commit() {
    QSqlDatabase db = database();
    if (db.commit())
        return true;
    noteError(db.lastError());
    return false;
}

void TableFile::rollback() {
    database().rollback();
}

bool TableFile::beginImmediate() {
    // In a file, BEGIN IMMEDIATE takes the write lock at once. On a server, the table itself and
    // each attached table are locked, with table() giving their server names.
    if (!isServer())
        return exec(QStringLiteral("BEGIN IMMEDIATE"));
    QStringList tables{ownName()};
    for (auto it = attached_.cbegin(); it != attached_.cend(); ++it)
        tables.append(table(it.key(), it->name));
    return lockOnServer(tables);
}

bool TableFile::beginWrite() {
    if (isServer())
        return lockOnServer({ownName()});
    // BEGIN takes no lock by itself in SQLite, so lockForWriting takes the write lock at once. If
    // that fails, the rollback leaves no transaction open.
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    if (lockForWriting(ownName()))
        return true;
    rollback();
    return false;
}

// Writers wait for each other, readers go on: what a transaction reads stays
// true until it commits.
bool TableFile::lockOnServer(const QStringList& tables) {
    // PostgreSQL accepts LOCK TABLE only inside a transaction block, so BEGIN comes first. The
    // lock then lasts until commit or rollback.
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    if (exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE")
                 .arg(tables.join(QStringLiteral(", ")))))
        return true;
    rollback();
    return false;
}

bool TableFile::commitWrite() {
    if (!isServer())
        return exec(QStringLiteral("COMMIT"));
    // The commit returns without waiting for its log to reach disk. Both statements go as one
    // string, which run() sends unprepared because there are no values.
    if (!exec(QStringLiteral("SET LOCAL synchronous_commit TO OFF; COMMIT")))
        return false;
    // A change of its own that the server writes to disk before it answers:
    // the log is written in order, so every commit before it is on disk too.
    return exec(QStringLiteral("SELECT pg_logical_emit_message(true, 'kvasnik', '')"));
}

bool TableFile::lockForWriting(const QString& table) {
    if (isServer())
        return exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
    // A statement that deletes nothing still takes the write lock of its file.
    return exec(QStringLiteral("DELETE FROM %1 WHERE 0").arg(table));
}

bool TableFile::attach(const QString& dir, const QString& fileName, const QString& schema) {
    const ServerInfo other = serverOf(dir, fileName);
    // Both tables must be on a server and in the same database. A file paired with a server table
    // fails, whichever of the two is the file.
    if (isServer() || other.isSet()) {
        if (!isServer() || !other.sameDatabase(server_)) {
            error_ = QStringLiteral("tabulky %1 a %2 nejsou v téže databázi").arg(name_, fileName);
            return false;
        }
        const tabledefs::Table* def = tabledefs::find(fileName);
        if (!serverconnection::tableExists(database(), other.schemaOf(dir), def->name)) {
            error_ = QStringLiteral("tabulka %1 ve schématu %2 chybí").arg(def->name, other.schemaOf(dir));
            return false;
        }
        // Nothing is attached on the server: the alias is only mapped to the other schema and
        // table name, which table() and beginImmediate() read.
        attached_.insert(schema, {other.schemaOf(dir), def->name});
        return true;
    }
    const QString path = paths::resolve(dir, fileName);
    if (!QFileInfo(path).isFile()) {
        error_ = QStringLiteral("soubor %1 neexistuje").arg(path);
        return false;
    }
    if (!exec(QStringLiteral("ATTACH DATABASE ? AS \"%1\"").arg(schema), {path}))
        return false;
    if (setDurability(database(), schema)) {
        attached_.insert(schema, {QString(), baseName(QFileInfo(path).fileName())});
        return true;
    }
    error_ = QStringLiteral("soubor %1 není tabulkou").arg(path);
    exec(QStringLiteral("DETACH DATABASE \"%1\"").arg(schema));
    return false;
}

bool TableFile::detach(const QString& schema) {
    if (!attached_.remove(schema))
        return true;
    // On a server, removing the mapping is all that is needed. A file is detached using its quoted
    // alias.
    return isServer() || exec(QStringLiteral("DETACH DATABASE %1").arg(quotedIdentifier(schema)));
}

QString TableFile::table(const QString& schema, const QString& name) const {
    // In a file the result is the unquoted "alias.name". On a server an unknown alias falls back
    // to the own schema, so table("x", "Osoba") gives the quoted own schema followed by .osoba.
    if (!isServer())
        return schema + QLatin1Char('.') + name;
    const auto found = attached_.constFind(schema);
    return quotedIdentifier(found == attached_.cend() ? schema_ : found->schema) + QLatin1Char('.') +
           name.toLower();
}

void TableFile::useLargeCache() {
    // A negative cache_size is in KiB, so this is 64 MiB for this connection alone. Servers keep
    // their own settings.
    if (!isServer())
        exec(QStringLiteral("PRAGMA cache_size = -65536"));
}

namespace {
bool execAll(TableFile& table, const QStringList& statements) {
    for (const QString& statement : statements) {
        if (!table.exec(statement))
            return false;
    }
    return true;
}
} // namespace

bool TableFile::dropIndexes() {
    // The definition is found from the file name in path_, so an unknown table has nothing to drop
    // and returns false.
    const tabledefs::Table* def = tabledefs::find(QFileInfo(path_).fileName());
    if (!def)
        return false;
    if (isServer())
        return execAll(*this, serverconnection::dropIndexStatements(schema_, *def));
    QStringList statements;
    for (const tabledefs::Index& index : def->indexes)
        statements.append(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quotedIdentifier(index.name)));
    return execAll(*this, statements);
}

bool TableFile::createIndexes() {
    const tabledefs::Table* def = tabledefs::find(QFileInfo(path_).fileName());
    // Run after dropIndexes, this rebuilds exactly the defined indexes; on a server it uses the
    // names that serverconnection gives them.
    return def &&
           execAll(*this, isServer() ? serverconnection::indexStatements(schema_, *def) : def->indexSql());
}

bool TableFile::hasIndex(const QString& name) const {
    QSqlQuery query = prepare(
        isServer() ? QStringLiteral(
                         "SELECT 1 FROM pg_indexes WHERE schemaname = ? AND tablename = ? AND indexname = ?")
                   : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                    "AND name = ? COLLATE NOCASE"));
    if (isServer()) {
        query.addBindValue(schema_);
        query.addBindValue(name_.toLower());
        // On a server, index names are made unique per schema by indexName, so the defined name is
        // mapped first. schema_ is already lower case from schemaOf.
        query.addBindValue(serverconnection::indexName(name_, name));
    } else {
        query.addBindValue(name_);
        // In a file the index name matches without letter case (NOCASE), but the table name must
        // match exactly.
        query.addBindValue(name);
    }
    return query.exec() && query.next();
}

QString TableFile::quotedIdentifier(const QString& identifier) {
    return serverconnection::quoted(identifier);
}

bool TableFile::create(const QString& dir, const QString& fileName) {
    const tabledefs::Table* def = tabledefs::find(fileName);
    const ServerInfo server = serverOf(dir, fileName);
    if (server.isSet()) {
        // def is known here because serverOf set a server. createTable returns false when the
        // table exists, so nothing is recreated.
        const QString schema = server.schemaOf(dir);
        const serverconnection::Connection connection(server, schema,
                                                      serverconnection::Connection::Reuse::Idle);
        return connection.errorText().isEmpty() &&
               serverconnection::ensureSchema(connection.database(), schema, nullptr) &&
               serverconnection::createTable(connection.database(), schema, *def, nullptr);
    }
    const QString path = paths::withSeparator(dir) + fileName;
    // An existing file is never overwritten, and an unknown name cannot be created.
    if (!def || QFileInfo::exists(path))
        return false;
    const QString connection = newConnectionName(fileName);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            // The table and its indexes in one transaction: a file is never
            // left without the indexes its open checks for, and it syncs once.
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("BEGIN")) && query.exec(def->createSql());
            for (const QString& statement : def->indexSql())
                ok = ok && query.exec(statement);
            ok = ok && query.exec(QStringLiteral("COMMIT"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool TableFile::createMissing(const QString& dir, const QString& fileName) {
    // The result is true when the table was already there or was just made. On a server, exists()
    // and create() each take their own idle connection.
    return exists(dir, fileName) || create(dir, fileName);
}

bool TableFile::exists(const QString& dir, const QString& fileName) {
    const ServerInfo server = serverOf(dir, fileName);
    if (!server.isSet())
        return QFileInfo(paths::resolve(dir, fileName)).isFile();
    const QString schema = server.schemaOf(dir);
    const serverconnection::Connection connection(server, schema, serverconnection::Connection::Reuse::Idle);
    return connection.errorText().isEmpty() &&
           serverconnection::tableExists(connection.database(), schema, tabledefs::find(fileName)->name);
}

bool TableFile::remove(const QString& dir, const QString& fileName) {
    const ServerInfo server = serverOf(dir, fileName);
    if (!server.isSet()) {
        const QString path = paths::resolve(dir, fileName);
        // A journal left beside a removed file would be played into a new
        // file of the same name.
        QFile::remove(path + QStringLiteral("-journal"));
        // A missing file counts as removed. The journal is removed first in either case.
        return !QFileInfo::exists(path) || QFile::remove(path);
    }
    const QString schema = server.schemaOf(dir);
    const serverconnection::Connection connection(server, schema, serverconnection::Connection::Reuse::Idle);
    QSqlQuery drop(connection.database());
    return connection.errorText().isEmpty() &&
           drop.exec(QStringLiteral("DROP TABLE IF EXISTS %1.%2")
                         .arg(quotedIdentifier(schema),
                              quotedIdentifier(tabledefs::find(fileName)->name.toLower())));
}
