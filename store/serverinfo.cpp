/*
 * Reads and writes the Server section of a list's Data.info, derives an exhibition's schema from
 * the year in its DATA.<year> directory, keeps login passwords in process memory and runs one-off
 * schema tasks on a server. forExhibition ties these together: it finds the year, goes up to the
 * list's root and reads that root's section. The password map is shared by every thread under one
 * mutex. Each serverstore call opens its own Fresh connection and drops it on return.
 */
#include "serverinfo.h"

#include "inifile.h"
#include "paths.h"
#include "serverconnection.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

const QString section = QStringLiteral("Server");

// The password key holds user, host, port and database: user u on host h, port 5432, database d
// gives "u@h:5432/d". The schema prefix is not part of it, so every schema of one database shares
// one password.
QString key(const ServerInfo& server) {
    return QStringLiteral("%1@%2:%3/%4").arg(server.user, server.host).arg(server.port).arg(server.database);
}

// The year of an exhibition directory "DATA.<year>"; 0 for any other.
int exhibitionYear(const QString& exhibitionDir) {
    static const QRegularExpression name(QStringLiteral("^data\\.(\\d{4})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString dir = exhibitionDir;
    // Trailing separators go first, so "/x/DATA.2024/" yields the last component "DATA.2024" and
    // the year 2024. Matching ignores letter case, and "data.24" or "DATA.2024a" give 0.
    while (dir.endsWith(paths::separator))
        dir.chop(1);
    const QRegularExpressionMatch match = name.match(QFileInfo(dir).fileName());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString dataRootOf(const QString& exhibitionDir) {
    QString dir = exhibitionDir;
    while (dir.endsWith(paths::separator))
        dir.chop(1);
    // The parent of the trimmed directory: "/x/DATA.2024/" gives "/x", passed through
    // paths::withSeparator.
    return paths::withSeparator(QFileInfo(dir).path());
}

} // namespace

bool ServerInfo::isSet() const {
    return !host.isEmpty() && !database.isEmpty();
}

ServerInfo ServerInfo::read(const QString& dataRoot) {
    const IniFile file(paths::dataInfoFile(dataRoot));
    ServerInfo server;
    // Most lists keep their tables in files: one read of the file says so.
    if (!file.hasSection(section))
        return server;
    // A missing key reads as an empty string, so a section without Host or Database gives a server
    // that isSet() rejects. A missing Port or Schema keeps the struct's default.
    server.host = file.readString(section, QStringLiteral("Host"), {});
    server.port = file.readInt(section, QStringLiteral("Port"), server.port);
    server.database = file.readString(section, QStringLiteral("Database"), {});
    server.user = file.readString(section, QStringLiteral("User"), {});
    server.schemaPrefix = file.readString(section, QStringLiteral("Schema"), server.schemaPrefix);
    return server;
}

bool ServerInfo::write(const QString& dataRoot) const {
    IniFile file(paths::dataInfoFile(dataRoot));
    const QList<std::pair<QString, QString>> values = {{QStringLiteral("Host"), host},
                                                       {QStringLiteral("Port"), QString::number(port)},
                                                       {QStringLiteral("Database"), database},
                                                       {QStringLiteral("User"), user},
                                                       {QStringLiteral("Schema"), schemaPrefix}};
    // Our five keys come first, then every other key already in the section. Names are compared
    // without letter case, so a stored "host" is replaced rather than kept twice.
    QList<std::pair<QString, QString>> merged = values;
    for (const QString& other : file.keys(section)) {
        const bool ours = std::any_of(values.cbegin(), values.cend(), [&other](const auto& value) {
            return value.first.compare(other, Qt::CaseInsensitive) == 0;
        });
        if (!ours)
            merged.append({other, file.readString(section, other, {})});
    }
    return file.writeSection(section, merged);
}

bool ServerInfo::remove(const QString& dataRoot) {
    IniFile file(paths::dataInfoFile(dataRoot));
    return file.removeSection(section);
}

ServerInfo ServerInfo::forExhibition(const QString& exhibitionDir) {
    if (exhibitionYear(exhibitionDir) == 0)
        return {};
    return read(dataRootOf(exhibitionDir));
}

QString ServerInfo::schemaOf(const QString& exhibitionDir) const {
    // Prefix "Kvasnik" and "/x/DATA.2024" give "kvasnik_2024"; a directory with no year gives
    // "kvasnik_0".
    return (schemaPrefix + QLatin1Char('_') + QString::number(exhibitionYear(exhibitionDir))).toLower();
}

bool ServerInfo::sameDatabase(const ServerInfo& other) const {
    return host == other.host && port == other.port && database == other.database && user == other.user;
}

namespace serverpassword {

namespace {
// One lock for the whole map, because remember() and remembered() may run on different threads.
QMutex mutex;
QHash<QString, QString>& passwords() {
    static QHash<QString, QString> kept;
    return kept;
}
} // namespace

void remember(const ServerInfo& server, const QString& password) {
    const QMutexLocker lock(&mutex);
    passwords().insert(key(server), password);
}

QString remembered(const ServerInfo& server) {
    const QMutexLocker lock(&mutex);
    return passwords().value(key(server));
}

} // namespace serverpassword

namespace serverstore {

QString check(const ServerInfo& server, bool* needsPassword) {
    // Reuse defaults to Fresh, so this always logs in anew rather than taking an idle connection.
    // The empty schema leaves the search path alone.
    const serverconnection::Connection connection(server, {});
    if (needsPassword)
        *needsPassword = connection.needsPassword();
    return connection.errorText();
}

bool createSchema(const ServerInfo& server, const QString& exhibitionDir, QString* error) {
    const serverconnection::Connection connection(server, {});
    QString problem = connection.errorText();
    if (problem.isEmpty())
        serverconnection::ensureSchema(connection.database(), server.schemaOf(exhibitionDir), &problem);
    // The text is written even on success, when it is empty, so an old message in the caller's
    // string never remains.
    if (error)
        *error = problem;
    return problem.isEmpty();
}

bool dropSchema(const ServerInfo& server, const QString& exhibitionDir, QString* error) {
    const serverconnection::Connection connection(server, {});
    QString problem = connection.errorText();
    if (problem.isEmpty()) {
        QSqlQuery drop(connection.database());
        // CASCADE drops every table and index in the schema along with it, and IF EXISTS makes a
        // missing schema a success.
        if (!drop.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE")
                           .arg(serverconnection::quoted(server.schemaOf(exhibitionDir)))))
            problem = serverconnection::describe(drop.lastError());
    }
    if (error)
        *error = problem;
    return problem.isEmpty();
}

} // namespace serverstore
