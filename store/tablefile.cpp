#include "tablefile.h"

#include "czechcollation.h"
#include "paths.h"
#include "tabledefs.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

namespace {

QString newConnectionName(const QString& fileName) {
    static QAtomicInt counter;
    return QStringLiteral("kv-%1-%2").arg(counter.fetchAndAddRelaxed(1)).arg(fileName);
}

QString baseName(const QString& fileName) {
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// EXTRA makes the deletion of the journal durable too: with FULL a power cut
// right after a commit can still roll it back.
bool setDurability(const QSqlDatabase& db, const QString& schema) {
    QSqlQuery pragma(db);
    return pragma.exec(QStringLiteral("PRAGMA \"%1\".synchronous=EXTRA").arg(schema)) &&
           pragma.exec(QStringLiteral("PRAGMA \"%1\".journal_mode=DELETE").arg(schema));
}

bool configure(QSqlDatabase& db) {
    return czech::registerCollation(db) && setDurability(db, QStringLiteral("main"));
}

// SQLITE_BUSY and SQLITE_LOCKED: another connection holds the file.
bool isBusy(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

// The file holds the table with every defined field and named index.
QString checkStructure(const QSqlDatabase& db, const QString& tableName, const tabledefs::Table* def) {
    if (!db.tables().contains(tableName, Qt::CaseInsensitive))
        return QStringLiteral("tabulka %1 v souboru chybí").arg(tableName);
    if (!def)
        return {};
    const QSqlRecord record = db.record(tableName);
    for (const auto& field : def->fields) {
        if (record.indexOf(field.name) < 0)
            return QStringLiteral("pole %1 v tabulce %2 chybí").arg(field.name, tableName);
    }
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
    path_ = paths::resolve(dir, fileName);
    if (!QFileInfo(path_).isFile())
        return fail(QStringLiteral("soubor %1 neexistuje").arg(path_));
    const tabledefs::Table* def = tabledefs::find(fileName);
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

void TableFile::close() {
    if (connection_.isEmpty())
        return;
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

QSqlQuery TableFile::prepare(const QString& sql) const {
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(sql);
    return query;
}

void TableFile::noteError(const QSqlError& error) {
    error_ = error.text();
    busy_ = isBusy(error);
}

bool TableFile::exec(const QString& sql, const QVariantList& values) {
    QSqlQuery query = prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        noteError(query.lastError());
        return false;
    }
    return true;
}

QVariant TableFile::scalar(const QString& sql, const QVariantList& values, const QVariant& fallback) {
    QSqlQuery query = prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        noteError(query.lastError());
        return fallback;
    }
    return query.next() && !query.value(0).isNull() ? query.value(0) : fallback;
}

bool TableFile::replaceRows(const QStringList& columns, const QList<QVariantList>& rows) {
    if (!transaction())
        return false;
    bool ok = exec(QStringLiteral("DELETE FROM \"%1\"").arg(name_));
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(QLatin1Char('"') + column + QLatin1Char('"'));
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
    QSqlQuery insert = prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                   .arg(name_, quoted.join(QLatin1Char(',')), marks));
    for (qsizetype i = 0; ok && i < rows.size(); ++i) {
        for (const QVariant& value : rows.at(i))
            insert.addBindValue(value);
        ok = insert.exec();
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
    return database().commit();
}

void TableFile::rollback() {
    database().rollback();
}

bool TableFile::beginImmediate() {
    return exec(QStringLiteral("BEGIN IMMEDIATE"));
}

bool TableFile::beginWrite() {
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    if (lockForWriting(QLatin1Char('"') + name_ + QLatin1Char('"')))
        return true;
    rollback();
    return false;
}

bool TableFile::lockForWriting(const QString& table) {
    // A statement that deletes nothing still takes the write lock of its file.
    return exec(QStringLiteral("DELETE FROM %1 WHERE 0").arg(table));
}

bool TableFile::attach(const QString& dir, const QString& fileName, const QString& schema) {
    const QString path = paths::resolve(dir, fileName);
    if (!QFileInfo(path).isFile()) {
        error_ = QStringLiteral("soubor %1 neexistuje").arg(path);
        return false;
    }
    if (!exec(QStringLiteral("ATTACH DATABASE ? AS \"%1\"").arg(schema), {path}))
        return false;
    if (setDurability(database(), schema))
        return true;
    error_ = QStringLiteral("soubor %1 není tabulkou").arg(path);
    exec(QStringLiteral("DETACH DATABASE \"%1\"").arg(schema));
    return false;
}

bool TableFile::create(const QString& dir, const QString& fileName) {
    const tabledefs::Table* def = tabledefs::find(fileName);
    const QString path = paths::withSeparator(dir) + fileName;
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
    return QFileInfo(paths::resolve(dir, fileName)).isFile() || create(dir, fileName);
}
