#pragma once

#include <QList>
#include <QString>

#include <functional>

class TableFile;

// The samples of one supplier, as a record of Hodnoty.db. Suppliers are told
// apart by their key text alone: surname + " " + first name + "," + municipality,
// empty for samples whose supplier code has no supplier.
struct SupplierTotals {
    QString key;        // Jmeno
    int samples = 0;    // Pocet
    double sum = 0;     // Soucet
    double lowest = 0;  // Nej
    double average = 0; // Prumer

    bool operator==(const SupplierTotals&) const = default;
};

namespace supplierstatistics {

using Progress = std::function<void(int percent)>;

// "největších": most samples, then higher average, then higher lowest score;
// "nejlepších": higher average, then higher lowest score. Records equal in all
// of these come in the reverse of their order in the table.
enum class Ranking { Largest, Best };

// One read of the samples in registration order; suppliers in the order of
// their first samples. Unscored samples count with 0 points.
QList<SupplierTotals> aggregate(TableFile& samples, TableFile& suppliers, const Progress& progress = {});

// Replaces the records of Hodnoty.db.
bool store(TableFile& values, const QList<SupplierTotals>& totals);

// The records of Hodnoty.db in ranking order, at most `limit` of them (0: all).
QList<SupplierTotals> ranked(TableFile& values, Ranking ranking, int limit = 0);
// The records by key text, then number of samples, ascending.
QList<SupplierTotals> byName(TableFile& values);

// "\t" + samples + "\t\t" + average + "\t\t" + key
QString reportLine(const SupplierTotals& totals);

} // namespace supplierstatistics
