#pragma once

#include "kvoutput_export.h"

#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>

// The current printer of the run, on which the shell form prints: the printer
// chosen in printer setup (remembered from an earlier run by its name), or the
// printing system's default when that one is gone. One printer object serves
// the whole run, so what printer setup sets on it stays for every print.
// A test replaces it by a PDF printer.
namespace printing {

// Returns the printer to print on, or nullptr when none is installed.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
// An empty factory restores the printing system's printers.
KVOUTPUT_EXPORT void setPrinterFactory(PrinterFactory factory);

// The printer to use when it is installed (the name remembered from printer
// setup); empty for the printing system's default.
KVOUTPUT_EXPORT void setPreferredPrinter(const QString& name);
KVOUTPUT_EXPORT QString preferredPrinter();

// The current printer, owned by the run; nullptr without a printer. A printer
// that has gone since it was chosen gives way to the default.
KVOUTPUT_EXPORT QPrinter* currentPrinter();
KVOUTPUT_EXPORT bool printerInstalled();
// The current printer's name; empty without a printer.
KVOUTPUT_EXPORT QString printerName();
// The printer's font resolution (pixels per inch); 0 without a printer.
KVOUTPUT_EXPORT int fontResolution();
// True for a queue of the printing system, whose jobs the print server can
// be asked about (false for a printer writing a file).
KVOUTPUT_EXPORT bool isServerQueue(const QPrinter& printer);

// A printer writing a PDF file, at the resolution of a real printer.
KVOUTPUT_EXPORT std::unique_ptr<QPrinter> pdfPrinter(const QString& path);

} // namespace printing
