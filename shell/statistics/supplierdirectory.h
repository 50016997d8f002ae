#pragma once

#include <QHash>
#include <QString>

#include <optional>

class TableFile;

// The suppliers of Osoba.db by code, read once. Where several records share a
// code the last one in table order wins, as a walk of the whole table finds it.
struct SupplierRecord {
    QString surname;      // Prijmeni
    QString firstName;    // Jmeno
    QString address;      // Adresa
    QString municipality; // Obec
};

class SupplierDirectory {
public:
    // Empty when the table cannot be read.
    explicit SupplierDirectory(TableFile& suppliers);

    // nullptr when no supplier has the code.
    const SupplierRecord* find(int code) const;

    // One supplier read by its code, where a few are wanted of many.
    static std::optional<SupplierRecord> lookUp(TableFile& suppliers, int code);

private:
    QHash<int, SupplierRecord> byCode_;
};
