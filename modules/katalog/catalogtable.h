#pragma once

#include <QString>

#include <functional>

class Progress;
class RowReader;
class TableFile;

// The catalogue's work table Katalog.db: one record per sample with the
// variety's name and the supplier's name and address, refilled at every
// opening of the catalogue window.
namespace catalogtable {

// Removes every record; false on failure.
bool empty(TableFile& katalog);

// Fills the emptied table from the samples in their primary order in one
// transaction, a few hundred samples per statement, looking up varieties and
// suppliers by a join. A sample whose
// variety or supplier is missing gets empty looked-up fields. False on
// failure, with nothing added.
bool fill(TableFile& katalog, const TableFile& vzorek, const TableFile& vino, const TableFile& osoba,
          Progress& progress);

// The statement that fills the table with the samples whose codes lie
// between its two bound values, the samples, varieties and suppliers
// attached to the work table as the schemas vz, vi and os.
QString fillStatement(const TableFile& katalog);

// The records the fill writes, in its order, read in one pass from the
// samples, varieties and suppliers beside the work table and written nowhere: the work table's columns
// (PisCis .. Stul), then the record's kind (1 ordinary, 0 special, -1 neither), the sample's code and its
// supplier's code. False when a table cannot be read.
bool readRecords(TableFile& katalog, const std::function<void(const RowReader& row)>& take);

// The number of records whose score is at least `threshold`; -1 on failure.
int countAtLeast(TableFile& katalog, double threshold);

} // namespace catalogtable
