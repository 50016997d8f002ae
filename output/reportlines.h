#pragma once

#include "kvoutput_export.h"

#include <QString>

// The fixed lines and marks that every listing of the system shares.
namespace report {

// Where a listing goes: the printer (module form: an HTML page opened in the
// viewer) or a text file in the texts directory.
enum class Destination { Printer, File };

// The four print styles of the printer as a text device.
enum class Style { Title, Heading, ColumnHeader, Body };

// The main program's own title and maker.
inline const QString programTitle = QStringLiteral("Kvasník™ v3");
inline const QString programMaker = QStringLiteral("Kordamex®");

// "Tisk z programu " + title + " <> " + maker
KVOUTPUT_EXPORT QString programLine(const QString& title, const QString& maker);
// The main program's line: TAB + programLine(programTitle, programMaker).
KVOUTPUT_EXPORT QString shellProgramLine();
// TAB + 128 hyphens, under column headings.
KVOUTPUT_EXPORT QString ruleLine();

} // namespace report
