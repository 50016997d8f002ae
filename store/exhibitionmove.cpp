#include "exhibitionmove.h"

#include "paths.h"
#include "tablecopy.h"
#include "tabledefs.h"
#include "tablefile.h"
#include "tabletransfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace exhibitionmove {

namespace {

// The name of an exhibition directory for messages: "výstava 2025".
QString exhibitionName(const QString& exhibitionDir) {
    const QString name = QDir(exhibitionDir).dirName();
    return QStringLiteral("Výstava ") + name.mid(name.indexOf(QLatin1Char('.')) + 1);
}

QString tableFailure(const QString& exhibitionDir, const QString& table, const QString& reason) {
    return exhibitionName(exhibitionDir) + QStringLiteral(", tabulka ") + table + QStringLiteral(": ") +
           reason;
}

// The rows of a table, or -1 with the reason when it cannot be read.
qint64 rowCount(const QString& dir, const QString& fileName, QString* error) {
    TableFile table;
    if (!table.open(dir, fileName)) {
        *error = table.errorText();
        return -1;
    }
    const QVariant count = table.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table.name());
    if (!count.isValid()) {
        *error = table.errorText();
        return -1;
    }
    return count.toLongLong();
}

// A list's exhibitions are moved through a staging list beside it: a
// directory of the same exhibitions whose Data.info says where the copies go.
// The schema of an exhibition depends on its year only, so the staging
// directory of a year reaches the same schema as the list's own will.
class Staging {
public:
    explicit Staging(const QString& dataRoot)
        : dir_(paths::withSeparator(dataRoot) + QStringLiteral("presun-XXXXXX")) {}

    bool isValid() const { return dir_.isValid(); }
    QString root() const { return paths::withSeparator(dir_.path()); }
    // The staging twin of an exhibition directory of the list.
    QString twin(const QString& exhibitionDir) const {
        const QString twinDir = paths::withSeparator(root() + QDir(exhibitionDir).dirName());
        QDir().mkpath(twinDir);
        return twinDir;
    }

private:
    QTemporaryDir dir_;
};

// Copies every table of every exhibition of the list to its twin, and then
// compares the row counts of each pair.
QString copyAll(const QStringList& exhibitions, const Staging& staging, const Progress& progress) {
    for (const QString& exhibition : exhibitions) {
        const QString twin = staging.twin(exhibition);
        for (const QString& table : tabletransfer::tablesOf(exhibition)) {
            if (progress)
                progress(exhibitionName(exhibition) + QStringLiteral(": ") + table);
            const QString error = tabletransfer::copy(exhibition, twin, table);
            if (!error.isEmpty())
                return tableFailure(exhibition, table, error);
        }
    }
    // Counted again at the end: a desk that wrote into a table after it was
    // copied would otherwise lose its rows with the move.
    for (const QString& exhibition : exhibitions) {
        const QString twin = staging.twin(exhibition);
        for (const QString& table : tabletransfer::tablesOf(exhibition)) {
            QString error;
            const qint64 source = rowCount(exhibition, table, &error);
            const qint64 copy = source < 0 ? -1 : rowCount(twin, table, &error);
            if (source < 0 || copy < 0)
                return tableFailure(exhibition, table, error);
            if (source != copy)
                return tableFailure(
                    exhibition, table,
                    QStringLiteral("počet řádků se liší (%1, v kopii %2)").arg(source).arg(copy));
        }
    }
    return {};
}

void dropSchemas(const ServerInfo& server, const QStringList& exhibitionDirs) {
    for (const QString& dir : exhibitionDirs) {
        QString ignored;
        serverstore::dropSchema(server, dir, &ignored);
    }
}

void removeTableFiles(const QString& exhibitionDir, const QStringList& tables) {
    for (const QString& table : tables) {
        const QString path = paths::resolve(exhibitionDir, table);
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
}

} // namespace

QStringList exhibitionsOf(const QString& dataRoot) {
    QStringList dirs;
    for (int year : paths::existingExhibitionYears(dataRoot))
        dirs.append(paths::resolvePath(paths::exhibitionDir(dataRoot, year)));
    return dirs;
}

QStringList occupiedSchemas(const QString& dataRoot, const ServerInfo& server) {
    Staging staging(dataRoot);
    if (!staging.isValid() || !server.write(staging.root()))
        return {};
    QStringList schemas;
    for (const QString& exhibition : exhibitionsOf(dataRoot)) {
        if (!tabletransfer::tablesOf(staging.twin(exhibition)).isEmpty())
            schemas.append(server.schemaOf(exhibition));
    }
    return schemas;
}

QString toServer(const QString& dataRoot, const ServerInfo& server, const Progress& progress) {
    if (ServerInfo::read(dataRoot).isSet())
        return QStringLiteral("Seznam výstav již je na databázovém serveru.");
    const QString unreachable = serverstore::check(server);
    if (!unreachable.isEmpty())
        return unreachable;
    Staging staging(dataRoot);
    if (!staging.isValid() || !server.write(staging.root()))
        return QStringLiteral("V adresáři ") + dataRoot + QStringLiteral(" nelze zapisovat.");
    const QStringList exhibitions = exhibitionsOf(dataRoot);
    QStringList twins;
    for (const QString& exhibition : exhibitions) {
        twins.append(staging.twin(exhibition));
        QString error;
        if (!serverstore::createSchema(server, twins.last(), &error)) {
            dropSchemas(server, twins);
            return exhibitionName(exhibition) + QStringLiteral(": ") + error;
        }
    }
    QString error = copyAll(exhibitions, staging, progress);
    if (error.isEmpty() && !server.write(dataRoot))
        error = QStringLiteral("Soubor ") + paths::dataInfoFile(dataRoot) + QStringLiteral(" nelze zapsat.");
    if (!error.isEmpty()) {
        dropSchemas(server, twins);
        return error;
    }
    // The files go once the list is on the server: a desk still working on
    // them would otherwise write where nobody reads any more.
    for (const QString& exhibition : exhibitions)
        removeTableFiles(exhibition, tabletransfer::tablesOf(staging.twin(exhibition)));
    return {};
}

QString toFiles(const QString& dataRoot, const Progress& progress) {
    const ServerInfo server = ServerInfo::read(dataRoot);
    if (!server.isSet())
        return QStringLiteral("Seznam výstav není na databázovém serveru.");
    const QString unreachable = serverstore::check(server);
    if (!unreachable.isEmpty())
        return unreachable;
    Staging staging(dataRoot);
    if (!staging.isValid())
        return QStringLiteral("V adresáři ") + dataRoot + QStringLiteral(" nelze zapisovat.");
    const QStringList exhibitions = exhibitionsOf(dataRoot);
    // Into the twins first: while the list is on the server, its own
    // directories reach the server's tables.
    QString error = copyAll(exhibitions, staging, progress);
    if (!error.isEmpty())
        return error;
    // Each copy goes beside its table under the partial name, and all are put
    // in place only when every one is there.
    QStringList placed;
    for (const QString& exhibition : exhibitions) {
        const QString twin = staging.twin(exhibition);
        for (const QString& table : tabletransfer::tablesOf(twin)) {
            const QString target = paths::resolve(exhibition, table);
            const QString partial = tablecopy::partialName(target);
            QFile::remove(partial);
            if (!QFile::rename(paths::resolve(twin, table), partial))
                error = tablecopy::copyToPartial(paths::resolve(twin, table), target);
            if (!error.isEmpty()) {
                for (const QString& done : std::as_const(placed))
                    QFile::remove(tablecopy::partialName(done));
                QFile::remove(partial);
                return tableFailure(exhibition, table, error);
            }
            placed.append(target);
        }
    }
    for (const QString& target : std::as_const(placed)) {
        error = tablecopy::replaceWithPartial(target);
        if (!error.isEmpty())
            return QFileInfo(target).fileName() + QStringLiteral(": ") + error;
    }
    if (!ServerInfo::remove(dataRoot))
        return QStringLiteral("Soubor ") + paths::dataInfoFile(dataRoot) + QStringLiteral(" nelze zapsat.");
    dropSchemas(server, exhibitions);
    return {};
}

QString copyTable(const QString& fromDir, const QString& toDir, const QString& fileName) {
    const bool fromServer = ServerInfo::forExhibition(fromDir).isSet() && tabledefs::find(fileName);
    const bool toServer = ServerInfo::forExhibition(toDir).isSet() && tabledefs::find(fileName);
    if (fromServer || toServer)
        return tabletransfer::copy(fromDir, toDir, fileName);
    return tablecopy::copy(paths::resolve(fromDir, fileName), paths::resolve(toDir, fileName));
}

} // namespace exhibitionmove
