/*
 * Writes the undelivered bottles into a ShellListing and builds the count line that closes it.
 * addUndelivered prints a supplier heading whenever a row's supplier differs from the row before,
 * and supplierCount counts suppliers by the same rule. Both therefore expect each supplier's rows
 * to lie next to each other. A supplier whose rows are split appears, and is counted, once per
 * run.
 */
#include "undelivered.h"

#include "common/shelllisting.h"

namespace preregistration {

namespace {

// Counts runs of the same supplier, not distinct suppliers. For suppliers A, A, B, A the result is
// 3.
int supplierCount(const QList<PendingRow>& rows) {
    int count = 0;
    for (qsizetype at = 0; at < rows.size(); ++at) {
        if (at == 0 || !sameSupplier(rows.at(at - 1).supplier, rows.at(at).supplier))
            ++count;
    }
    return count;
}

} // namespace

void addUndelivered(ShellListing& listing, const QList<PendingRow>& rows,
                    const QHash<QString, QString>& varietyNames, QChar specialMark) {
    using report::Style;
    listing.add(Style::Heading, QStringLiteral("\tNedodáno - přihlášené vzorky, které nebyly přivezeny :"));
    listing.add(Style::ColumnHeader,
                {QString(), QStringLiteral("\tKód\tOdrůda\t\t\tRočník\tPoznámka"), report::ruleLine()});
    for (qsizetype at = 0; at < rows.size(); ++at) {
        const PendingRow& row = rows.at(at);
        if (at == 0 || !sameSupplier(rows.at(at - 1).supplier, row.supplier)) {
            const SupplierEntry& supplier = row.supplier;
            // Without a first name the heading shows only the surname, with no trailing space.
            const QString name = supplier.firstName.isEmpty()
                                     ? supplier.surname
                                     : supplier.surname + QLatin1Char(' ') + supplier.firstName;
            listing.add(Style::Heading,
                        QStringLiteral("\t%1, %2, %3").arg(name, supplier.address, supplier.municipality));
        }
        QString line = QStringLiteral("\t%1\t%2\t\t\t%3")
                           .arg(row.code)
                           .arg(varietyNames.value(row.varietyCode, row.varietyCode))
                           .arg(row.vintage);
        // For a special bottle the note column is written even when empty, so the mark lands in
        // the column after it.
        if (!row.note.isEmpty() || row.special)
            line += QLatin1Char('\t') + row.note;
        if (row.special)
            line += QLatin1Char('\t') + specialMark;
        listing.add(Style::Body, line);
    }
    listing.add(Style::ColumnHeader, {report::ruleLine(), QLatin1Char('\t') + undeliveredCount(rows)});
}

QString undeliveredCount(const QList<PendingRow>& rows) {
    return QStringLiteral("Nedodáno : %1 (dodavatelů : %2)").arg(rows.size()).arg(supplierCount(rows));
}

} // namespace preregistration
