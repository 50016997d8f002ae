#pragma once

#include "kvstore_export.h"

#include <QSqlDatabase>
#include <QString>

// Czech alphabetical order without regard to case (Ch after H, Č after C),
// ties broken by case so that the order is total.
namespace czech {
KVSTORE_EXPORT int compare(const QString& a, const QString& b);
inline bool less(const QString& a, const QString& b) {
    return compare(a, b) < 0;
}
// Registers the collation CZECH on the connection, for ORDER BY ... COLLATE CZECH.
KVSTORE_EXPORT bool registerCollation(const QSqlDatabase& db);
} // namespace czech
