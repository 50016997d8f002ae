#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Directories into which a listing cannot be written.
namespace unwritable {

// A read-only directory; empty when this process may write into it anyway
// (running with privileges that ignore permissions).
inline QString readOnlyDir(const QTemporaryDir& root) {
    const QString dir = root.filePath(QStringLiteral("readonly"));
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(dir + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return {};
    }
    return dir + QLatin1Char('/');
}

// A "directory" that is a regular file: no one can create anything under it.
inline QString fileAsDir(const QTemporaryDir& root) {
    const QString path = root.filePath(QStringLiteral("notadir"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path + QLatin1Char('/');
}

} // namespace unwritable
