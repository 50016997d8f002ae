#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TableFile;

// The rules of backup and restore, without windows: which files make up a
// backup, the room for it, the description file KvasZal2.inf and safe copying.
namespace backupfiles {

struct InstallEntry {
    QString file;
    bool standard; // Copy = 1: the file belongs to a standard backup
};

// The rows of Install.db in their primary order.
QList<InstallEntry> installEntries(TableFile& install);
// The entries of a backup kind: full takes all, standard those with Copy = 1.
QList<InstallEntry> ofKind(const QList<InstallEntry>& entries, bool full);

// The tables added beside Install.db ("Hodnoceni.db"). A backup of either kind
// copies those the exhibition has, and a restore brings back those the backup
// has; an exhibition without them (older data) backs up as it always did.
QStringList addedTables();

struct FoundFile {
    QString name; // the actual name in the exhibition directory
    qint64 size;
    QString path; // where it is read from
};

struct Plan {
    QList<FoundFile> listed;           // the listed files found
    std::optional<FoundFile> settings; // Kvasnik.ini, always copied besides
    QStringList missing;               // listed files not found in the exhibition directory
    qint64 totalBytes = 0;

    int fileCount() const { return static_cast<int>(listed.size()) + (settings ? 1 : 0); }
};

// The listed files and the added tables that the exhibition has; its tables
// are read from `tablesDir` (see TableSource; empty: its directory), its other
// files from its directory.
Plan plan(const QList<InstallEntry>& entries, const QString& exhibitionDir, const QString& tablesDir = {});

struct Space {
    qint64 freeBytes = 0;
    qint64 totalBytes = 0;
};
// Free space and size of the file system holding the directory.
Space space(const QString& dir);
// Tests replace the file system's figures; an empty probe restores them.
void setSpaceProbe(std::function<Space(const QString&)> probe);

// Creates a new directory `name` in `dir`; one that exists already (in any
// letter case) is a failure too. Empty result: success; else the system's reason.
QString makeDirectory(const QString& dir, const QString& name);

// "Zaloha." + year + "-" + n with the smallest n whose directory holds no KvasZal2.inf.
QString newSubdirectory(const QString& targetDir, int exhibitionYear);

inline const QString descriptionFile = QStringLiteral("KvasZal2.inf");

struct Description {
    QString date;
    QString time;
    bool full = false;
};
bool writeDescription(const QString& dir, bool full, const QDateTime& when);
// Missing values read as "1.1.1900", "00:00:00" and a standard backup.
Description readDescription(const QString& dir);
bool hasDescription(const QString& dir);
// Visible files of a backup directory, less the description file.
int backedUpFileCount(const QString& dir);

// The files of a backup or a restore, copied all or nothing: each is written
// under a temporary name, and only when every one is complete are they put in
// place, so that a failure leaves the old files, never a mix. A table whose
// place is on a database server is checked when added and copied there first
// when the set is finished, each in one transaction.
class CopySet {
public:
    // Writes one copy under its temporary name; false when it failed.
    bool add(const QString& name, const QString& from, const QString& to);
    // A file that could not be copied for another reason.
    void fail(const QString& name, const QString& reason);
    bool failed() const { return !failures_.isEmpty(); }
    // Puts every copy in place when none failed, otherwise removes them.
    // True when every file is in place.
    bool finish();
    // "name: reason" of every file that failed or was not put in place.
    const QStringList& failures() const { return failures_; }
    // Some files were put in place before one failed to be.
    bool partlyReplaced() const { return replaced_ > 0 && failed(); }

private:
    struct Transfer {
        QString name;
        QString fromDir;
        QString toDir;
        QString fileName;
    };
    bool finishTransfers();

    QList<Transfer> transfers_;
    QStringList targets_;
    QStringList names_;
    QStringList failures_;
    int replaced_ = 0;
};

// bytes / 1024 / 1024 with a decimal comma, to five significant digits of
// which at most two decimals: "1,50 MB", "1234,6 MB", "123460 MB".
QString megabytes(qint64 bytes);

} // namespace backupfiles
