/*
 * Keeps one printer for the whole run in function-local statics, beside an optional factory and a
 * preferred name. currentPrinter() builds the printer lazily: from the factory when one is
 * installed, otherwise from the printing system. It builds it again when a server queue it names
 * has disappeared. Setting a factory always drops the printer; setting a preferred name drops it
 * only when it names another printer.
 */
#include "printing.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace printing {

namespace {
PrinterFactory& installed() {
    static PrinterFactory factory;
    return factory;
}

QString& preferred() {
    static QString name;
    return name;
}

std::unique_ptr<QPrinter>& runPrinter() {
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// The order of choice is the preferred name if listed, then the system default, then the first
// listed name. For example, a preferred "A" that is not listed, with no default, gives
// names.first().
std::unique_ptr<QPrinter> systemPrinter() {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty())
        return nullptr;
    QPrinterInfo chosen;
    if (names.contains(preferred()))
        chosen = QPrinterInfo::printerInfo(preferred());
    if (chosen.isNull())
        chosen = QPrinterInfo::defaultPrinter();
    if (chosen.isNull())
        chosen = QPrinterInfo::printerInfo(names.first());
    return std::make_unique<QPrinter>(chosen, QPrinter::HighResolution);
}

// A queue removed (or a server gone) since the printer was made.
bool gone(const QPrinter& printer) {
    // Only server queues are checked; a printer writing a file never counts as gone.
    return isServerQueue(printer) && !QPrinterInfo::availablePrinterNames().contains(printer.printerName());
}
} // namespace

void setPrinterFactory(PrinterFactory factory) {
    installed() = std::move(factory);
    // Dropped so that the next currentPrinter() call builds a printer from the new factory.
    runPrinter().reset();
}

void setPreferredPrinter(const QString& name) {
    preferred() = name;
    // The printer just chosen in printer setup keeps what was set on it.
    if (runPrinter() && runPrinter()->printerName() != name)
        runPrinter().reset();
}

QString preferredPrinter() {
    return preferred();
}

QPrinter* currentPrinter() {
    std::unique_ptr<QPrinter>& printer = runPrinter();
    if (!printer || gone(*printer))
        printer = installed() ? installed()() : systemPrinter();
    return printer.get();
}

bool printerInstalled() {
    return currentPrinter() != nullptr;
}

QString printerName() {
    const QPrinter* printer = currentPrinter();
    return printer ? printer->printerName() : QString();
}

int fontResolution() {
    const QPrinter* printer = currentPrinter();
    return printer ? printer->resolution() : 0;
}

bool isServerQueue(const QPrinter& printer) {
    // The printer needs the native format, no output file and a non-empty name; a PDF printer
    // fails the first two.
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty() &&
           !printer.printerName().isEmpty();
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace printing
