#pragma once

#include "kvoutput_export.h"

#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>

// The printer that the shell form prints on: the printing system's current
// printer, never chosen by the user. A test replaces it by a PDF printer.
namespace printing {

// Returns the printer to print on, or nullptr when none is installed.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
// An empty factory restores the system's current printer.
KVOUTPUT_EXPORT void setPrinterFactory(PrinterFactory factory);

// A new printer object for the current printer; nullptr without a printer.
KVOUTPUT_EXPORT std::unique_ptr<QPrinter> currentPrinter();
KVOUTPUT_EXPORT bool printerInstalled();
// The current printer's name; empty without a printer.
KVOUTPUT_EXPORT QString printerName();
// The printer's font resolution (pixels per inch); 0 without a printer.
KVOUTPUT_EXPORT int fontResolution();

// A printer writing a PDF file, at the resolution of a real printer.
KVOUTPUT_EXPORT std::unique_ptr<QPrinter> pdfPrinter(const QString& path);

} // namespace printing
