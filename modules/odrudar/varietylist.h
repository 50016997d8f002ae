#pragma once

#include <QString>
#include <QStringList>

class TableFile;

// The variety list "Vina.txt": every variety in code order.
namespace varietylist {

inline const QString fileName = QStringLiteral("Vina.txt");

// The lines that follow the program line and the blank line: the title, the
// rule line and one line per variety (code, name, letter, type, abbreviation).
QStringList lines(TableFile& vino);

} // namespace varietylist
