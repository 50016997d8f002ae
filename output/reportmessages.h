#pragma once

#include "kvoutput_export.h"

#include <QString>

// The messages with which a listing ends. Success notices carry the caption
// "Informace", errors "Chyba".
namespace report {

// "Uloženo v souboru " + path
KVOUTPUT_EXPORT void announceSavedFile(const QString& path);
// "Uloženo do souborů " + directory + pattern (one file per table, e.g. "Bod-xxx.vys")
KVOUTPUT_EXPORT void announceSavedFiles(const QString& directory, const QString& pattern);
// "Vytištěno na tiskárně."
KVOUTPUT_EXPORT void announcePrinted();
// Without an installed printer the print goes into a PDF file that is opened
// in the viewer: "Není nainstalována žádná tiskárna. Tisk uložen v souboru " + path
KVOUTPUT_EXPORT void announcePrintedToPdf(const QString& path);

// A file that cannot be created or written, with the system's error text.
KVOUTPUT_EXPORT void reportCreateError(const QString& path, const QString& systemError);
KVOUTPUT_EXPORT void reportWriteError(const QString& path, const QString& systemError);
// The printer or its server refused the print job, for the given reason:
// "Na tiskárně " + name + " nelze tisknout : " + reason
KVOUTPUT_EXPORT void reportPrintError(const QString& printerName, const QString& reason);

} // namespace report
