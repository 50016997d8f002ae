#pragma once

#include "kvstore_export.h"

#include <QString>
#include <QStringList>

// A Windows-style settings file: Windows-1250 (unless said otherwise), CR LF, section and key names
// matched without regard to case, keys kept in their order. Every operation
// reads the file anew and every write saves it at once, so a written value is
// there for every later reader.
class KVSTORE_EXPORT IniFile {
public:
    // The machine settings are the program's own file, standing in for the
    // Unicode registry: UTF-8 (an older Windows-1250 file is still read), and
    // readable by its owner only, since they hold the password hashes.
    enum class Kind { SystemFile, MachineSettings };
    explicit IniFile(QString path, Kind kind = Kind::SystemFile);

    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    int readInt(const QString& section, const QString& key, int defaultValue) const;
    bool hasKey(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const;
    // The keys of a section in file order.
    QStringList keys(const QString& section) const;

    // False when the file cannot be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInt(const QString& section, const QString& key, int value);

    // Writes a whole section, replacing the file's section of that name (and
    // only it), keys in the given order.
    bool writeSection(const QString& section, const QList<std::pair<QString, QString>>& values);
    // Removes a section with its keys; true when it is not there afterwards.
    bool removeSection(const QString& section);

private:
    QStringList readLines() const;
    bool writeLines(const QStringList& lines) const;

    QString path_;
    Kind kind_;
};
