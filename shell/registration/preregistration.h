#pragma once

#include "csvtext.h"
#include "samplenumbering.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

class TableFile;

// Pre-registrations: bottles that growers applied for before the exhibition,
// read from a file of the applications, checked row by row and kept in the
// pending table until the bottle is brought to the desk.
namespace preregistration {

// The columns of a file of applications, one bottle a row.
enum class Column { Surname, FirstName, Address, Municipality, Variety, Vintage, Note, Special };
inline constexpr int columnCount = 8;

// How the column is named in the mapping window ("Příjmení").
QString caption(Column column);
// A column the import cannot do without.
bool required(Column column);

// For each column the index of the file's column that holds it; -1: none.
using Mapping = std::array<int, columnCount>;

// The file's columns matched by their names, without regard to case and
// diacritics ("PRIJMENI", "Příjmení", "Ulice" for the address).
Mapping guessMapping(const QStringList& header);
// The mapping must be confirmed by the user: a column of the file has a name
// that is not expected, or a required column is missing.
bool needsConfirming(const QStringList& header, const Mapping& mapping);

// A bottle as the registration form takes it.
struct PendingRow {
    int code = 0; // the pending code, 0 before it is written
    SupplierEntry supplier;
    QString varietyCode;
    int vintage = 0;
    QString note;
    bool special = false;
    int occurrence = 1; // 1 for the first of identical bottles of a file, 2 for the next ...

    // What makes two bottles identical, and the bottle's identity in the
    // pending table: that and its place among identical bottles of its file.
    QString bottle() const;
    QString identity() const;
};

struct Refusal {
    int rowNumber = 0;
    QString supplier;
    QString variety;
    QString reason;
};

struct Rules {
    int wineYear = 2000;
    bool specialsApart = false;
    QString specialMark;
    QString specialName;
};

struct Variety {
    QString code;
    QString name;
    QString abbreviation;
};

struct CheckResult {
    QList<PendingRow> accepted; // every accepted row, in the file's order
    QList<PendingRow> newRows;  // those not yet in the pending table
    QList<Refusal> refused;
};

// The check of every row against the varieties, the exhibition's rules and
// what the pending table holds already; nothing is written.
class Checker {
public:
    Checker(QList<Variety> varieties, Rules rules, QSet<QString> existing);

    CheckResult check(const csv::Table& table, const Mapping& mapping) const;

    // The name of the variety written (name or code), or empty.
    QString varietyCode(const QString& written) const;
    // The variety name closest to an unknown one, or empty when none is close.
    QString proposal(const QString& written) const;

private:
    QStringList reasons(const QStringList& record, const Mapping& mapping, PendingRow* row) const;
    QString vintageReason(const QString& written, int* vintage) const;
    QString specialReason(const QString& written, bool* special) const;

    QList<Variety> varieties_;
    Rules rules_;
    QSet<QString> existing_;
    QHash<QString, QString> codes_; // a variety's name or code: its code
};

QList<Variety> readVarieties(const TableFile& varieties);
// Each variety's name by its code, for showing a bottle.
QHash<QString, QString> varietyNames(const TableFile& varieties);

} // namespace preregistration
