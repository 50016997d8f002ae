#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Where a backup reads an exhibition's tables as files. A file exhibition's
// are in its directory; a server exhibition's are written out as table files
// first, so that its backup is the same set of files and restores anywhere,
// also on a machine without a server.
class TableSource {
public:
    // Reads the named tables that the exhibition has; empty on success, else
    // the table and why. Each call takes the tables as they are now.
    QString read(const QString& exhibitionDir, const QStringList& names);
    // The directory holding the tables as files.
    QString dir() const { return dir_; }

private:
    QString dir_;
    std::unique_ptr<QTemporaryDir> written_;
};
