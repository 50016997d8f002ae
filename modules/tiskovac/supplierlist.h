#pragma once

#include <QString>
#include <QStringList>

class TableFile;

// The supplier list "Osoba1.dtb" (by name) or "Osoba2.dtb" (by municipality).
class SupplierList {
public:
    enum class Order { Name, Municipality };

    struct Options {
        Order order = Order::Name;
        bool activeOnly = false;
        bool withCode = false;
    };

    explicit SupplierList(const Options& options) : options_(options) {}

    QString fileName() const;
    // How the saved message spells the file: "OSOBA1.DTB", "OSOBA2.DTB".
    QString shownName() const;
    // The lines that follow the program line and the blank line: the title,
    // the rule line and one line per supplier.
    QStringList lines(TableFile& osoba) const;

private:
    Options options_;
};
