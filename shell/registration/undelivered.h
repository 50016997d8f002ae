#pragma once

#include "pendingtable.h"

#include <QHash>

class ShellListing;

namespace preregistration {

// The bottles applied for and not brought ("nedodáno"), for the organiser:
// each supplier with address, then the supplier's bottles by pending code,
// and the totals.
void addUndelivered(ShellListing& listing, const QList<PendingRow>& rows,
                    const QHash<QString, QString>& varietyNames, QChar specialMark);

// "Nedodáno : 12 (dodavatelů : 4)"
QString undeliveredCount(const QList<PendingRow>& rows);

} // namespace preregistration
