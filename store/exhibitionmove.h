#pragma once

#include "kvstore_export.h"
#include "serverinfo.h"

#include <QString>
#include <QStringList>

#include <functional>

// Moving the exhibitions of a list between the file store and a database
// server. The list's Data.info decides for all its exhibitions at once, so a
// move takes every exhibition of the list: each table is copied in one
// transaction, the row counts of every table are compared once all are
// copied, and only then is Data.info switched and the old copy removed. A
// failure leaves the list where it was and names the exhibition, the table
// and the reason. Every result is empty on success.
namespace exhibitionmove {

// Called before each table is copied, with a line for the user.
using Progress = std::function<void(const QString& line)>;

// The exhibitions of a list, one directory each.
KVSTORE_EXPORT QStringList exhibitionsOf(const QString& dataRoot);

// The schemas on the server that already hold tables of an exhibition of the
// same year: moving the list there replaces them.
KVSTORE_EXPORT QStringList occupiedSchemas(const QString& dataRoot, const ServerInfo& server);

// Moves every exhibition of a list kept in files onto the server and points
// the list at it.
KVSTORE_EXPORT QString toServer(const QString& dataRoot, const ServerInfo& server,
                                const Progress& progress = {});

// Moves every exhibition of a list kept on a server back into table files in
// its directories and removes the list's server.
KVSTORE_EXPORT QString toFiles(const QString& dataRoot, const Progress& progress = {});

// Copies one table between any two places (a file or a server table), the
// destination replaced whole. Empty on success, else why.
KVSTORE_EXPORT QString copyTable(const QString& fromDir, const QString& toDir, const QString& fileName);

} // namespace exhibitionmove
