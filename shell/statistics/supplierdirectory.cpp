#include "supplierdirectory.h"

#include "tablefile.h"

#include <QSqlQuery>

SupplierDirectory::SupplierDirectory(TableFile& suppliers) {
    QSqlQuery query = suppliers.prepare(
        QStringLiteral("SELECT Kod, Prijmeni, Jmeno, Adresa, Obec FROM Osoba ORDER BY Kod"));
    if (!query.exec())
        return;
    while (query.next()) {
        byCode_.insert(query.value(0).toInt(), {query.value(1).toString(), query.value(2).toString(),
                                                query.value(3).toString(), query.value(4).toString()});
    }
}

const SupplierRecord* SupplierDirectory::find(int code) const {
    const auto found = byCode_.constFind(code);
    return found == byCode_.cend() ? nullptr : &*found;
}
