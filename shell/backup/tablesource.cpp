/*
 * Gives a backup one directory to read tables from. After a failed read, dir() is the exhibition
 * directory. For a server exhibition, the named tables are first copied into a fresh temporary
 * directory, and dir() then returns that directory.
 */
#include "tablesource.h"

#include "exhibitionmove.h"
#include "paths.h"
#include "serverinfo.h"
#include "tablefile.h"

#include <QDir>

QString TableSource::read(const QString& exhibitionDir, const QStringList& names) {
    dir_ = exhibitionDir;
    // Dropping the previous temporary directory deletes it along with its copies.
    written_.reset();
    if (!ServerInfo::forExhibition(exhibitionDir).isSet())
        return {};
    written_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kvasnik-zaloha-XXXXXX"));
    if (!written_->isValid())
        return written_->errorString();
    const QString files = paths::withSeparator(written_->path());
    for (const QString& name : names) {
        if (!TableFile::exists(exhibitionDir, name))
            continue;
        const QString error = exhibitionmove::copyTable(exhibitionDir, files, name);
        if (!error.isEmpty())
            return name + QStringLiteral(": ") + error;
    }
    dir_ = files;
    return {};
}
