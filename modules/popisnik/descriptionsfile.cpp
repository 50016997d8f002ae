/*
 * Reads, writes and checks variety-descriptions files. read loads the ini section and sorts its
 * codes. write rebuilds the file from the editor's rows. hasDuplicateCodes guards a save against
 * clashing codes, and varietyCodes lists the codes of a variety table to seed a new file.
 */
#include "descriptionsfile.h"

#include "czechcollation.h"
#include "inifile.h"
#include "tablefile.h"
#include "textwriter.h"

#include <QFile>

#include <algorithm>

namespace descriptionsfile {

QList<Entry> read(const QString& path) {
    const IniFile ini(path);
    QStringList codes = ini.keys(section);
    std::sort(codes.begin(), codes.end(), czech::less);
    QList<Entry> entries;
    entries.reserve(codes.size());
    for (const QString& code : codes)
        entries.append({code, ini.readString(section, code, QStringLiteral("neuvedeno"))});
    return entries;
}

QString write(const QString& path, const QList<Entry>& rows) {
    QStringList lines;
    for (const Entry& row : rows) {
        const QString code = row.code.trimmed();
        if (!code.isEmpty())
            lines.append(code + QLatin1Char('=') + row.description);
    }
    // The old file is removed before emptiness is checked, which is why no rows leave no file; a
    // failed removal returns its error before anything is written.
    if (QFile::exists(path) && !QFile::remove(path))
        return QFile(path).errorString();
    if (lines.isEmpty())
        return {};
    lines.prepend(QLatin1Char('[') + section + QLatin1Char(']'));
    return textfile::write(path, lines);
}

bool hasDuplicateCodes(const QStringList& codes) {
    QStringList keys;
    keys.reserve(codes.size());
    for (const QString& code : codes)
        keys.append(code.trimmed().toCaseFolded());
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.cbegin(), keys.cend()) != keys.cend();
}

bool varietyCodes(const QString& dir, QStringList& codes) {
    TableFile vino;
    if (!vino.open(dir, QStringLiteral("Vino.db")))
        return false;
    QSqlQuery query = vino.prepare(QStringLiteral("SELECT Kod FROM Vino ORDER BY Kod COLLATE CZECH"));
    if (!query.exec())
        return false;
    // The list is cleared only after the query has run, so on any failure the caller's list is
    // left as it was.
    codes.clear();
    while (query.next())
        codes.append(query.value(0).toString());
    return true;
}

} // namespace descriptionsfile
