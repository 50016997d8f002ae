#pragma once

#include "kvstore_export.h"

#include <QList>
#include <QString>
#include <QStringList>

// The one definition of every table of an exhibition and of Install.db, from
// which table files are created and against which an opened file is checked.
namespace tabledefs {

enum class FieldType { Integer, Text, Real };

struct Field {
    QString name;
    FieldType type;
    int width = 0; // the longest text the system's entry fields accept; 0: not fixed
};

struct Index {
    QString name;
    QStringList fields;
    bool unique = false;
};

struct Table {
    QString fileName; // "Vzorek.db"
    QString name;     // "Vzorek": the table inside the file
    QList<Field> fields;
    QString primaryKey; // empty: insertion order
    QList<Index> indexes;

    // The width of a text field (any letter case); 0 when it has none or is unknown.
    int width(const QString& field) const;
    QString createSql() const;
    QStringList indexSql() const;
};

// Every table, exhibition tables first in the order of a new exhibition.
KVSTORE_EXPORT const QList<Table>& all();
// Tables added beside those of Install.db: an exhibition gets them when they
// are first needed, so older exhibitions open as they were; backup and restore
// carry them when they are there.
KVSTORE_EXPORT const QList<Table>& additions();
// The definition of a file name (case-insensitive), of all() or additions();
// nullptr when unknown.
KVSTORE_EXPORT const Table* find(const QString& fileName);

} // namespace tabledefs
