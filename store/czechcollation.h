#pragma once

#include "kvstore_export.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Czech alphabetical order without regard to case (Ch after H, Č after C),
// ties broken by case so that the order is total.
namespace czech {
KVSTORE_EXPORT int compare(const QString& a, const QString& b);
inline bool less(const QString& a, const QString& b) {
    return compare(a, b) < 0;
}
// Texts ranked once in this order, so that a sort of many rows compares
// integers where it would call the collation at every comparison, with the
// same result. Each row adds its text and keeps the id it gets (equal texts
// get one id); after rank(), rankOf(id) is the text's place among the
// distinct texts, 0 for the first.
class KVSTORE_EXPORT Ranking {
public:
    int add(const QString& text);
    void rank();
    int rankOf(int id) const { return ranks_.at(id); }

private:
    QHash<QString, int> ids_;
    QList<QString> texts_;
    QList<int> ranks_;
};
// Registers the collation CZECH on the connection, for ORDER BY ... COLLATE CZECH.
KVSTORE_EXPORT bool registerCollation(const QSqlDatabase& db);
} // namespace czech
