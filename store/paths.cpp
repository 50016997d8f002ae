/*
 * Builds the program's file paths so that each name is looked up in its directory without regard
 * to case, falling back to the name as written when nothing matches. resolve and withSeparator do
 * the work: resolvePath runs resolve over each component in turn, and each named helper resolves
 * one fixed name under a given directory, adding a separator where the result is a directory.
 * existingExhibitionYears probes each year's directory for its settings file.
 */
#include "paths.h"

#include <QDir>
#include <QFileInfo>

namespace paths {

QString withSeparator(const QString& path) {
    if (path.endsWith(separator))
        return path;
    return path + separator;
}

QString resolve(const QString& dir, const QString& name) {
    // An empty dir gives an empty base: the name is searched in the current directory (the "."
    // below) but returned with no prefix.
    const QString base = dir.isEmpty() ? QString() : withSeparator(dir);
    // The exact spelling is tried first, so a directory listing is needed only when it misses; an
    // empty name returns the base itself.
    if (name.isEmpty() || QFileInfo::exists(base + name))
        return base + name;
    const QDir directory(base.isEmpty() ? QStringLiteral(".") : base);
    const QStringList entries =
        directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        // When several entries differ only in case, the first one in the listing wins.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return base + entry;
    }
    return base + name;
}

QString resolvePath(const QString& path) {
    const bool trailing = path.endsWith(separator);
    const QStringList parts = path.split(separator);
    // An absolute path keeps its leading separator, and each later component is resolved inside
    // the result built so far: "/home/user/data.2024/" is looked up as "/" then "home", "user" and
    // "data.2024", and its trailing separator is restored at the end.
    QString result = path.startsWith(separator) ? QString(separator) : QString();
    for (const QString& part : parts) {
        // Empty parts come from leading, doubled or trailing separators and are skipped.
        if (part.isEmpty())
            continue;
        // The listing excludes "." and "..", so they could never match there and are appended as
        // written.
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            result = result.isEmpty() ? part : withSeparator(result) + part;
            continue;
        }
        result = resolve(result, part);
    }
    return trailing ? withSeparator(result) : result;
}

bool fileExists(const QString& dir, const QString& name) {
    return QFileInfo(resolve(dir, name)).isFile();
}

QString exhibitionDir(const QString& dataRoot, int year) {
    return withSeparator(resolve(dataRoot, QStringLiteral("DATA.") + QString::number(year)));
}

QString textsDir(const QString& exhibitionDir) {
    return withSeparator(resolve(exhibitionDir, QStringLiteral("TEXTY")));
}

QString settingsFile(const QString& exhibitionDir) {
    return resolve(exhibitionDir, QStringLiteral("Kvasnik.ini"));
}

QString dataInfoFile(const QString& dataRoot) {
    return resolve(dataRoot, QStringLiteral("Data.info"));
}

QString supportDir(const QString& programDir) {
    return withSeparator(resolve(programDir, QStringLiteral("Support")));
}

QString installDataDir(const QString& programDir) {
    return withSeparator(resolve(supportDir(programDir), QStringLiteral("Data")));
}

QString templateDir(const QString& dir) {
    return withSeparator(resolve(dir, QStringLiteral("Data.Tmpl")));
}

QList<int> existingExhibitionYears(const QString& dataRoot) {
    QList<int> years;
    // Each of the 110 years costs a lookup, and a directory listing whenever the exact spelling is
    // missing.
    for (int year = firstExhibitionYear; year <= lastExhibitionYear; ++year) {
        if (fileExists(exhibitionDir(dataRoot, year), QStringLiteral("Kvasnik.ini")))
            years.append(year);
    }
    return years;
}

} // namespace paths
