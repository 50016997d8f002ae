/*
 * Implements the file rules of backup and restore. plan() turns Install.db entries and added
 * tables into the files actually present. space() and megabytes() measure and format the room
 * needed. The description helpers read and write KvasZal2.inf. CopySet copies a set all or
 * nothing: plain files go to temporary names first, while server tables are only checked when
 * added and are transferred in finish() before the plain files replace their targets.
 */
#include "backupfiles.h"

#include "common/systemdatetime.h"
#include "exhibitionmove.h"
#include "inifile.h"
#include "paths.h"
#include "serverinfo.h"
#include "tablecopy.h"
#include "tabledefs.h"
#include "tablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>
#include <QStorageInfo>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace backupfiles {

namespace {

std::function<Space(const QString&)>& probe() {
    static std::function<Space(const QString&)> current;
    return current;
}

const QString section = QStringLiteral("Informace");
const QString dateKey = QStringLiteral("Datum zálohy");
const QString timeKey = QStringLiteral("Čas zálohy");
const QString fullKey = QStringLiteral("Plná záloha");

// A visible file of that name (any case) in the directory.
std::optional<FoundFile> find(const QString& dir, const QString& name) {
    const QFileInfo info(paths::resolve(dir, name));
    // Directories and hidden files count as absent, so a listed entry of that kind ends up in
    // Plan::missing.
    if (!info.isFile() || info.isHidden())
        return std::nullopt;
    return FoundFile{info.fileName(), info.size(), info.filePath()};
}

// A table that lives on the database server of its exhibition's list.
bool isServerTable(const QString& dir, const QString& name) {
    // Both conditions are needed: a known table definition and a server configured for that
    // exhibition directory.
    return tabledefs::find(name) && ServerInfo::forExhibition(dir).isSet();
}

// The digits of a formatted number from its first non-zero digit on.
int significantDigits(const QString& number) {
    int count = 0;
    for (const QChar c : number) {
        // Leading zeros are skipped and commas never count; for example "0,05" counts 1 digit and
        // "1234,56" counts 6.
        if (c.isDigit() && (count > 0 || c != QLatin1Char('0')))
            ++count;
    }
    return count;
}

} // namespace

QList<InstallEntry> installEntries(TableFile& install) {
    QList<InstallEntry> entries;
    QSqlQuery query = install.prepare(QStringLiteral("SELECT File, Copy FROM Install ORDER BY rowid"));
    query.exec();
    while (query.next())
        entries.append({query.value(0).toString(), query.value(1).toInt() == 1});
    return entries;
}

QList<InstallEntry> ofKind(const QList<InstallEntry>& entries, bool full) {
    QList<InstallEntry> chosen;
    for (const InstallEntry& entry : entries) {
        if (full || entry.standard)
            chosen.append(entry);
    }
    return chosen;
}

QStringList addedTables() {
    QStringList names;
    for (const tabledefs::Table& table : tabledefs::additions())
        names.append(table.fileName);
    return names;
}

Plan plan(const QList<InstallEntry>& entries, const QString& exhibitionDir, const QString& tablesDirOrEmpty) {
    // An empty tablesDir falls back to the exhibition directory, so tables and other files are
    // then read from one place.
    const QString tablesDir = tablesDirOrEmpty.isEmpty() ? exhibitionDir : tablesDirOrEmpty;
    Plan result;
    for (const InstallEntry& entry : entries) {
        // Only entries with a table definition are looked up in tablesDir; every other entry comes
        // from the exhibition directory.
        if (const auto found = find(tabledefs::find(entry.file) ? tablesDir : exhibitionDir, entry.file)) {
            result.listed.append(*found);
            result.totalBytes += found->size;
        } else {
            result.missing.append(entry.file);
        }
    }
    // Added tables are optional: one that is not found is skipped and never reported as missing.
    for (const QString& added : addedTables()) {
        if (const auto found = find(tablesDir, added)) {
            result.listed.append(*found);
            result.totalBytes += found->size;
        }
    }
    result.settings = find(exhibitionDir, QStringLiteral("Kvasnik.ini"));
    if (result.settings)
        result.totalBytes += result.settings->size;
    return result;
}

Space space(const QString& dir) {
    if (probe())
        return probe()(dir);
    const QStorageInfo storage(dir);
    return {storage.bytesAvailable(), storage.bytesTotal()};
}

void setSpaceProbe(std::function<Space(const QString&)> next) {
    probe() = std::move(next);
}

QString makeDirectory(const QString& dir, const QString& name) {
    // A name that differs only in letter case is the same name here.
    const QString path = paths::resolve(dir, name);
    // Checking existence first makes a name that matches only in case fail with EEXIST; otherwise
    // the result is mkdir's errno.
    const int result = QFileInfo::exists(path)                                   ? EEXIST
                       : ::mkdir(QFile::encodeName(path).constData(), 0777) != 0 ? errno
                                                                                 : 0;
    return result == 0 ? QString() : QString::fromLocal8Bit(std::strerror(result));
}

QString newSubdirectory(const QString& targetDir, int exhibitionYear) {
    // Counts up from 1 until a directory without KvasZal2.inf is found. For example, if -1 and -2
    // hold the file, -3 is returned; an existing directory without the file is reused.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Zaloha.%1-%2").arg(exhibitionYear).arg(n);
        if (!paths::fileExists(paths::resolve(targetDir, name), descriptionFile))
            return name;
    }
}

bool writeDescription(const QString& dir, bool full, const QDateTime& when) {
    IniFile file(paths::resolve(dir, descriptionFile));
    // The date and time use the system's short date and long time formats, and full is stored as 1
    // or 0.
    return file.writeSection(section, {{dateKey, systemdatetime::shortDate(when.date())},
                                       {timeKey, systemdatetime::longTime(when.time())},
                                       {fullKey, full ? QStringLiteral("1") : QStringLiteral("0")}});
}

Description readDescription(const QString& dir) {
    const IniFile file(paths::resolve(dir, descriptionFile));
    return {file.readString(section, dateKey, QStringLiteral("1.1.1900")),
            file.readString(section, timeKey, QStringLiteral("00:00:00")),
            file.readInt(section, fullKey, 0) == 1};
}

bool hasDescription(const QString& dir) {
    return paths::fileExists(dir, descriptionFile);
}

int backedUpFileCount(const QString& dir) {
    // The count less one for the description file; QDir::Files without QDir::Hidden leaves hidden
    // files out.
    return static_cast<int>(QDir(dir).entryList(QDir::Files).size()) - 1;
}

bool CopySet::add(const QString& name, const QString& from, const QString& to) {
    const QFileInfo source(from);
    const QFileInfo target(to);
    const QString toDir = paths::withSeparator(target.absolutePath());
    // Whether the copy targets a server table depends on the target directory's server setting.
    // The source is only opened here to check that it is readable, and the copy waits for
    // finish().
    if (isServerTable(toDir, target.fileName())) {
        TableFile table;
        if (!table.open(source.absolutePath(), source.fileName())) {
            fail(name, table.errorText());
            return false;
        }
        transfers_.append({name, paths::withSeparator(source.absolutePath()), toDir, source.fileName()});
        return true;
    }
    // Other files are copied under their temporary name now. name and target are appended
    // together, so names_ and targets_ stay index-aligned.
    const QString error = tablecopy::copyToPartial(from, to);
    if (!error.isEmpty()) {
        fail(name, error);
        return false;
    }
    names_.append(name);
    targets_.append(to);
    return true;
}

void CopySet::fail(const QString& name, const QString& reason) {
    failures_.append(name + QStringLiteral(": ") + reason);
}

// The server's tables go first, one transaction each; the first that fails
// ends the set, and the files then stay as they were.
bool CopySet::finishTransfers() {
    for (const Transfer& transfer : std::as_const(transfers_)) {
        const QString error = exhibitionmove::copyTable(transfer.fromDir, transfer.toDir, transfer.fileName);
        if (!error.isEmpty()) {
            fail(transfer.name, error);
            return false;
        }
        ++replaced_;
    }
    return true;
}

bool CopySet::finish() {
    // An earlier failure or a failed transfer removes every temporary copy; server tables already
    // transferred stay where they are.
    if (failed() || !finishTransfers()) {
        for (const QString& target : std::as_const(targets_))
            QFile::remove(tablecopy::partialName(target));
        return false;
    }
    // Each target is replaced in turn; an error is recorded and the loop goes on with the next
    // target.
    for (qsizetype i = 0; i < targets_.size(); ++i) {
        const QString error = tablecopy::replaceWithPartial(targets_.at(i));
        if (error.isEmpty())
            ++replaced_;
        else
            fail(names_.at(i), error);
    }
    return !failed();
}

QString megabytes(qint64 bytes) {
    const double value = static_cast<double>(bytes) / 1024.0 / 1024.0;
    QLocale czech(QLocale::Czech);
    czech.setNumberOptions(QLocale::OmitGroupSeparator);
    // Two decimals as long as the figure keeps to five significant digits.
    for (int decimals = 2; decimals >= 0; --decimals) {
        const QString text = czech.toString(value, 'f', decimals);
        if (significantDigits(text) <= 5)
            return text + QStringLiteral(" MB");
    }
    // More whole digits than five: the ones beyond are zeros.
    const double unit = std::pow(10.0, std::floor(std::log10(value)) + 1 - 5);
    return czech.toString(std::round(value / unit) * unit, 'f', 0) + QStringLiteral(" MB");
}

} // namespace backupfiles
