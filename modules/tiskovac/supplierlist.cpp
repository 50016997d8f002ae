/*
 * Builds the supplier list's file name and its text lines from the options. The lines come from
 * querying the Osoba table, sorted with Czech collation and, when asked, limited to active
 * suppliers.
 */
#include "supplierlist.h"

#include "reportlines.h"
#include "tablefile.h"

QString SupplierList::fileName() const {
    return options_.order == Order::Name ? QStringLiteral("Osoba1.dtb") : QStringLiteral("Osoba2.dtb");
}

QString SupplierList::shownName() const {
    return fileName().toUpper();
}

QStringList SupplierList::lines(TableFile& osoba) const {
    // The four head lines are the title, a blank line, the rule line and another blank line.
    QStringList result{options_.activeOnly ? QStringLiteral("\tAktivní dodavatelé vín :")
                                           : QStringLiteral("\tDodavatelé vín :"),
                       QString(), report::ruleLine(), QString()};
    const QString order =
        options_.order == Order::Name
            ? QStringLiteral("Prijmeni COLLATE CZECH, Jmeno COLLATE CZECH")
            : QStringLiteral("Obec COLLATE CZECH, Prijmeni COLLATE CZECH, Jmeno COLLATE CZECH");
    // An unset flag is not true: such a supplier is not active.
    const QString where = options_.activeOnly ? QStringLiteral(" WHERE Aktivni <> 0") : QString();
    // The trailing rowid keeps suppliers whose sort fields are all equal in their table order.
    QSqlQuery query = osoba.prepare(QStringLiteral("SELECT Kod, Prijmeni, Jmeno, Adresa, Obec FROM Osoba") +
                                    where + QStringLiteral(" ORDER BY ") + order + QStringLiteral(", rowid"));
    query.exec();
    const QChar tab = QLatin1Char('\t');
    while (query.next()) {
        QString line = tab;
        // With the code, each line runs: tab, code, tab, surname and first name, tab, address,
        // tab, municipality.
        if (options_.withCode)
            line += query.value(0).toString() + tab;
        line += query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString() + tab +
                query.value(3).toString() + tab + query.value(4).toString();
        result.append(line);
    }
    return result;
}
