#pragma once

#include "kvstore_export.h"

#include <QString>

class TableFile;

// Exclusive use of one table of an exhibition on a server, where several
// stations write at once. On files one program works alone: the table is
// nobody else's to take and nobody else holds it.
namespace tableuse {

// Opens a transaction on the table's connection that holds the table for
// it: other stations still read, none writes or takes it, until the
// transaction ends. `wait` false refuses at once when another station holds
// it. True on files.
KVSTORE_EXPORT bool takeExclusively(TableFile& table, bool wait);
// Ends that transaction, keeping what was written in it (nothing when a
// statement inside failed), and holds the table again.
KVSTORE_EXPORT bool keepAndRetake(TableFile& table);
// Ends it for good.
KVSTORE_EXPORT void release(TableFile& table);

// The station that holds the table exclusively: its user and machine, as its
// connection introduced itself; empty when none or on files. A desk's save
// holds the tables it numbers by only for a moment and is not named.
KVSTORE_EXPORT QString holder(const TableFile& table);
// The same for another table of the exhibition, asked on this table's
// connection (one whose transaction failed cannot ask).
KVSTORE_EXPORT QString holder(const TableFile& connection, const QString& tableName);

} // namespace tableuse
