#pragma once

#include "kvstore_export.h"

#include <QString>
#include <QStringList>

// Copying one table between any two places of the store: a table file, or a
// table of an exhibition on a database server (file to server, server to file,
// server to server; a plain file copy is tablecopy's). The destination is
// created when missing and emptied otherwise, and filled in one transaction in
// the source's insertion order; the rows written are counted against the
// source. Empty on success, else why, in the store's words.
namespace tabletransfer {

KVSTORE_EXPORT QString copy(const QString& fromDir, const QString& toDir, const QString& fileName);

// The tables of an exhibition that are there, files or on its server, in the
// order of a new exhibition and then the tables added beside it.
KVSTORE_EXPORT QStringList tablesOf(const QString& exhibitionDir);

} // namespace tabletransfer
