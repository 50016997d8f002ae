#pragma once

#include "kvstore_export.h"

#include <QList>
#include <QString>

// Directory paths kept in memory always end with a separator; file and
// directory names are matched without regard to letter case.
namespace paths {

inline constexpr QChar separator = QLatin1Char('/');

// The path with a separator appended when its last character is not one;
// an empty path gives a lone separator.
KVSTORE_EXPORT QString withSeparator(const QString& path);

// The existing entry of `dir` whose name equals `name` without regard to
// case; `dir` + `name` as written when there is none.
KVSTORE_EXPORT QString resolve(const QString& dir, const QString& name);

// Every component of an absolute or relative path resolved as by resolve().
// A trailing separator is kept.
KVSTORE_EXPORT QString resolvePath(const QString& path);

KVSTORE_EXPORT bool fileExists(const QString& dir, const QString& name);

// data root + "DATA." + year + separator
KVSTORE_EXPORT QString exhibitionDir(const QString& dataRoot, int year);
// exhibition directory + "TEXTY" + separator
KVSTORE_EXPORT QString textsDir(const QString& exhibitionDir);
// exhibition directory + "Kvasnik.ini"
KVSTORE_EXPORT QString settingsFile(const QString& exhibitionDir);
// data root + "Data.info"
KVSTORE_EXPORT QString dataInfoFile(const QString& dataRoot);
// program directory + "Support/Data/"
KVSTORE_EXPORT QString installDataDir(const QString& programDir);
// program directory + "Support/"
KVSTORE_EXPORT QString supportDir(const QString& programDir);
// directory + "Data.Tmpl/" (program directory: master templates; data root: templates)
KVSTORE_EXPORT QString templateDir(const QString& dir);

inline constexpr int firstExhibitionYear = 1990;
inline constexpr int lastExhibitionYear = 2099;

// Years 1990 to 2099 whose exhibition directory holds a Kvasnik.ini, ascending.
KVSTORE_EXPORT QList<int> existingExhibitionYears(const QString& dataRoot);

} // namespace paths
