/*
 * Loads every supplier of the Osoba table into a hash by code for repeated lookups, and offers a
 * single-code query for occasional ones.
 */
#include "supplierdirectory.h"

#include "rowreader.h"
#include "tablefile.h"

SupplierDirectory::SupplierDirectory(TableFile& suppliers) {
    RowReader query(suppliers,
                    QStringLiteral("SELECT Kod, Prijmeni, Jmeno, Adresa, Obec FROM Osoba ORDER BY Kod"));
    while (query.next())
        byCode_.insert(int(query.integer(0)), {query.text(1), query.text(2), query.text(3), query.text(4)});
}

const SupplierRecord* SupplierDirectory::find(int code) const {
    const auto found = byCode_.constFind(code);
    // The pointer points into the hash and stays valid while the directory lives.
    return found == byCode_.cend() ? nullptr : &*found;
}

std::optional<SupplierRecord> SupplierDirectory::lookUp(TableFile& suppliers, int code) {
    RowReader query(suppliers,
                    QStringLiteral("SELECT Prijmeni, Jmeno, Adresa, Obec FROM Osoba WHERE Kod = ?"), {code});
    // No row gives nullopt; of several rows only the first is used.
    if (!query.next())
        return std::nullopt;
    return SupplierRecord{query.text(0), query.text(1), query.text(2), query.text(3)};
}
