#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A variety-descriptions file: ini form, Windows-1250, CR LF, one section
// "Popisy" with one "code=description" line per variety.
namespace descriptionsfile {

struct Entry {
    QString code;
    QString description;
    bool operator==(const Entry&) const = default;
};

inline const QString section = QStringLiteral("Popisy");

// The entries of the file, codes sorted alphabetically without regard to
// case. A code without a readable description gets "neuvedeno".
QList<Entry> read(const QString& path);

// Replaces the file by the rows with a code, in their order; rows without a
// code are left out and no rows at all leave no file. Codes are written
// without surrounding blanks. An empty result means success, otherwise it is
// the system's error text.
QString write(const QString& path, const QList<Entry>& rows);

// True when two code cells name the same entry: codes are compared without
// regard to case and surrounding blanks, as every reader of the file looks
// them up, and two empty cells count as equal.
bool hasDuplicateCodes(const QStringList& codes);

// The codes of the varieties in the table Vino.db of `dir`, in the order of
// its code; false when the table cannot be opened.
bool varietyCodes(const QString& dir, QStringList& codes);

} // namespace descriptionsfile
