#pragma once

#include "preregistration.h"

#include <QList>
#include <QSet>
#include <QString>

class TableFile;

// The pending table of an exhibition: made at the first import, so that
// older exhibitions open as they were.
namespace preregistration {

QString pendingFile();

// The identities of every bottle the table holds, brought or not.
QSet<QString> identities(const TableFile& pending);

// Appends the rows whose identity the table does not hold yet, each with the
// next pending code, in one transaction: all of them or none. The number
// appended, or -1 (the table's errorText() tells why).
int append(TableFile& pending, const QList<PendingRow>& rows);

// The bottles not brought yet, by supplier in Czech order, then by code.
QList<PendingRow> notBrought(const TableFile& pending);

// Those of the rows whose code is the number typed (a scanner types it), or
// whose supplier's surname, or surname and first name, starts with the text,
// without regard to case and diacritics.
QList<PendingRow> matching(const QList<PendingRow>& rows, const QString& typed);

// The same supplier, all four fields equal.
bool sameSupplier(const SupplierEntry& a, const SupplierEntry& b);

} // namespace preregistration
