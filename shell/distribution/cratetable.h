#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TableFile;

// One transport crate as the distribution sees it. Its first sample (in the
// order of registration) decides type, letter, special mark and, in an
// adjustment, its table.
struct Crate {
    int number = 0;
    int table = 0;
    QString varieties; // the codes of its samples, separated by ","
    QString letter;
    QString type;
    int samples = 0;
    QString specialMark; // empty for an ordinary crate

    bool operator==(const Crate&) const = default;
};

// A crate placed at a table, in the order the user placed it.
struct Placement {
    int table = 0;
    int crate = 0;
};

// The work table Bodovani.db and the tables of the samples it is built from
// and written back to. Every step reads or writes whole sets, so that a large
// exhibition costs one read and one update per crate.
namespace cratetable {

using Progress = std::function<void(int percent)>;

// "12 - B| (vzorků: 11) # RR,MT": the text that stands for a crate in the lists.
QString crateLine(const Crate& crate);

// The crates of the samples, in the order of their first samples. A variety
// code is added to a crate's list unless its text already occurs in the list.
// `keepTables` takes each crate's table from its first sample (adjustment),
// otherwise every crate starts unplaced. Progress is reported per sample read.
// Empty on a read error.
QList<Crate> collect(TableFile& samples, bool keepTables, const QString& specialMark,
                     const Progress& progress = {});

// Empties the crate table and writes the crates into it, in their order.
bool store(TableFile& crateTable, const QList<Crate>& crates);

// Sets the table of every placed crate in the crate table, in the order of the
// placements; crates not placed keep their table.
bool assign(TableFile& crateTable, const QList<Placement>& placements, const Progress& progress = {});

// Gives every sample the table of its crate's row in the crate table (the
// first row of that crate); a sample whose crate has no row gets 0.
bool applyToSamples(TableFile& crateTable, TableFile& samples, const Progress& progress = {});

// One item per variety of the variety table, in its table order: the code,
// " - ", its number of samples and " vzorků" (0 for a variety without samples).
// Progress moves by one percent per variety and falls back to 0 past 100.
QStringList varietyCounts(TableFile& varieties, TableFile& samples, const Progress& progress = {});

// The body lines of the distribution print: one per crate row in the order of
// table, then crate.
QStringList distributionLines(TableFile& crateTable);

} // namespace cratetable
