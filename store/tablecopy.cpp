/*
 * Copies exhibition files in two steps. copyToPartial writes all the bytes to "<to>.kvpart" and
 * flushes them; replaceWithPartial renames that file over the target and flushes the directory;
 * copy runs both. When a file starts with SQLite's header, a CommittedTable holds a read
 * transaction on it for the whole step. That rolls back a hot journal first and keeps writers from
 * committing during the copy or the rename. removePartials clears what an unfinished step left
 * behind.
 */
#include "tablecopy.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace tablecopy {

namespace {

const QString partialSuffix = QStringLiteral(".kvpart");

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool isTable(const QString& path) {
    QFile file(path);
    // SQLite's 16-byte header is "SQLite format 3" plus its closing NUL, and the 16-byte
    // QByteArray includes that NUL. A shorter or unreadable file counts as a plain file.
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// Holds a table at its last commit while it lives: opening and reading it
// rolls back a journal left by a crash, and the read lock keeps every other
// program from committing a change until it is released.
class CommittedTable {
public:
    explicit CommittedTable(const QString& path) {
        // Connection names come from a shared atomic counter, so copies running on different
        // threads never share a name.
        static QAtomicInt counter;
        connection_ = QStringLiteral("kv-copy-%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path);
        // Waits up to 10000 ms for a writer that holds the file, instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        QSqlQuery query(db);
        if (!db.open())
            error_ = db.lastError().text();
        else if (!query.exec(QStringLiteral("BEGIN")) ||
                 !query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !query.next())
            error_ = query.lastError().text();
    }
    ~CommittedTable() {
        {
            // The handle lives in its own block so no copy of it is alive when removeDatabase
            // runs; removal happens even when open failed.
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            if (db.isOpen()) {
                QSqlQuery(db).exec(QStringLiteral("COMMIT"));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection_);
    }
    CommittedTable(const CommittedTable&) = delete;
    CommittedTable& operator=(const CommittedTable&) = delete;

    const QString& error() const { return error_; }

private:
    QString connection_;
    QString error_;
};

QString tableError(const QString& path, const QString& error) {
    return QStringLiteral("tabulku %1 nelze otevřít: %2").arg(QFileInfo(path).fileName(), error);
}

// Plain byte copy into a new file, flushed to disk.
QString writeCopy(const QString& from, const QString& to) {
    const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return systemError();
    const int target =
        ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (target < 0) {
        const QString error = systemError();
        ::close(source);
        return error;
    }
    QString error;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        // An interrupted read is retried, and a result of 0 means end of file.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = systemError();
            break;
        }
        if (got == 0)
            break;
        // write may put fewer bytes than asked, so the loop continues from done until the whole 64
        // KiB chunk is out or an error stops it.
        for (ssize_t done = 0; done < got && error.isEmpty();) {
            const ssize_t put = ::write(target, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                error = systemError();
            else
                done += put;
        }
        if (!error.isEmpty())
            break;
    }
    // fsync runs before close, so the bytes are on disk before a rename can point at them. A close
    // error is reported only when nothing failed earlier.
    if (error.isEmpty() && ::fsync(target) != 0)
        error = systemError();
    if (::close(target) != 0 && error.isEmpty())
        error = systemError();
    ::close(source);
    // On any failure the half-written target is deleted.
    if (!error.isEmpty())
        QFile::remove(to);
    return error;
}

// A rename is durable only once its directory is flushed.
void syncDirectory(const QString& path) {
    const int dir =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (dir < 0)
        return;
    ::fsync(dir);
    ::close(dir);
}

} // namespace

QString partialName(const QString& to) {
    return to + partialSuffix;
}

QString copyToPartial(const QString& from, const QString& to) {
    const QString partial = partialName(to);
    // A stale partial from an earlier run is removed before anything else.
    QFile::remove(partial);
    if (!isTable(from))
        return writeCopy(from, partial);
    // source lives until writeCopy returns, so its read lock covers the whole copy.
    const CommittedTable source(from);
    if (!source.error().isEmpty())
        return tableError(from, source.error());
    return writeCopy(from, partial);
}

QString replaceWithPartial(const QString& to) {
    const QString partial = partialName(to);
    QString error;
    {
        // The table replaced is settled first, so that no journal of it can
        // later be played back into the new file.
        std::optional<CommittedTable> replaced;
        // The old target's lock is taken before the rename and released only after it, when the
        // optional leaves the block.
        if (isTable(to))
            replaced.emplace(to);
        // rename replaces the target in one step within one file system; on failure the partial is
        // removed below.
        if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(to).constData()) != 0)
            error = systemError();
    }
    if (!error.isEmpty()) {
        QFile::remove(partial);
        return error;
    }
    QFile::remove(to + QStringLiteral("-journal"));
    syncDirectory(to);
    return {};
}

QString copy(const QString& from, const QString& to) {
    const QString error = copyToPartial(from, to);
    return error.isEmpty() ? replaceWithPartial(to) : error;
}

void removePartials(const QString& dir) {
    const QDir directory(dir);
    // Hidden files are listed too, so partials of dot-named files are cleared as well.
    for (const QString& name :
         directory.entryList({QStringLiteral("*") + partialSuffix}, QDir::Files | QDir::Hidden))
        QFile::remove(directory.filePath(name));
}

} // namespace tablecopy
